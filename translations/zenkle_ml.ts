<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>അത് ശൂന്യമാണ്</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>അത് UTF-16 ടെക്സ്റ്റാണ്, എന്നാൽ Zenkle ഈ ഫയൽ UTF-8 ആയാണ് വായിക്കുന്നത്</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>അത് സാധുവായ JSON അല്ല (ബൈറ്റ് %2-ൽ %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>എൻട്രികളുടെ ഒബ്ജക്റ്റ് വരേണ്ടിടത്ത് അതിൽ ഒരു JSON ലിസ്റ്റാണുള്ളത്</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 എന്ന ഫോൾഡർ സൃഷ്ടിക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>%1 എന്ന ഫയൽ Zenkle-ന്റെ മറ്റൊരു പകർപ്പ് ഉപയോഗിക്കുകയാണ്.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>%1 എന്ന ഫയൽ ലോക്ക് ചെയ്യാനായില്ല: അതിന്റെ ലോക്ക് ഫയലായ %2 സൃഷ്ടിക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 ബൈറ്റുകളിൽ %1 എണ്ണം മാത്രമേ ഡിസ്കിൽ ഒതുങ്ങിയുള്ളൂ</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>അത് ഒരു സാധാരണ ഫയലല്ല</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>അതിന് %1 ബൈറ്റ് വലുപ്പമുണ്ട്, സ്കോറുകളുടെ ഒരു പട്ടികയെക്കാൾ വളരെ കൂടുതൽ</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>%1 എന്ന ഫയൽ വായിക്കാനായില്ല (%2), അതിനാൽ അത് അതേപടി വിട്ടിരിക്കുന്നു.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>ഉയർന്ന സ്കോർ ഫയലായ %1 വായിക്കാനായില്ല: %2.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 അത് മാറ്റമൊന്നും കൂടാതെ %2 എന്ന പേരിൽ സൂക്ഷിച്ചിരിക്കുന്നു, Zenkle സ്ഥിരസ്ഥിതി ഉയർന്ന സ്കോറുകളുമായി തുടരുന്നു.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 അത് %2 എന്ന പേരിൽ മാറ്റിവയ്ക്കാനായില്ല (%3), അതിനാൽ Zenkle അത് അതേപടി വിടുന്നു, ഇത്തവണ ഉയർന്ന സ്കോറുകളൊന്നും എഴുതുകയുമില്ല; സ്ഥിരസ്ഥിതി ഉയർന്ന സ്കോറുകളുമായി അത് തുടരുന്നു.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>%1 എന്ന ഫയൽ എഴുതാനായില്ല: %2.</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>%1 എന്ന സംഖ്യ</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>ഒരു ലിസ്റ്റ്</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ഒരു ഒബ്ജക്റ്റ്</translation>
    </message>
    <message>
        <source>text</source>
        <translation>ടെക്സ്റ്റ്</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>Zenkle ഒരു ശൂന്യ ഒബ്ജക്റ്റ് സൂക്ഷിക്കുന്നിടത്ത് “%1” %2 ആണ്</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>അതിൽ “%1” ഉണ്ട്, അത് Zenkle-ന്റെ ഉയർന്ന സ്കോറുകളുടെ ഭാഗമല്ല</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>Zenkle മൂന്ന് ടെക്സ്റ്റുകളുള്ള ഒരു ഒബ്ജക്റ്റ് സൂക്ഷിക്കുന്നിടത്ത് “%1” %2 ആണ്</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1”-ൽ “%2” ഉണ്ട്, അത് Zenkle-ന്റെ ഉയർന്ന സ്കോറുകളുടെ ഭാഗമല്ല</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>Zenkle %4 സൂക്ഷിക്കുന്നിടത്ത് “%2”-ന്റെ “%1” %3 ആണ്</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 ബിറ്റിൽ ഒതുങ്ങുന്ന, പോയിന്റുകളുടെ ഒരു പൂർണ്ണസംഖ്യ</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 അത് %2-ലേക്കുള്ള ഒരു ലിങ്കാണ്, അതിനെ Zenkle മാറ്റുന്നില്ല; ലിങ്ക് %3 എന്ന പേരിൽ മാറ്റിവച്ചിരിക്കുന്നു, Zenkle സ്ഥിരസ്ഥിതി ഉയർന്ന സ്കോറുകളുമായി തുടരുന്നു.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>പ്രാരംഭ</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>ഇടത്തരം</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>വിദഗ്ദ്ധ</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>HKEY_CURRENT_USER\%1 could not be opened: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>HKEY_CURRENT_USER\%1 തുറക്കാനായില്ല: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 എന്ന കീ സൃഷ്ടിക്കാനായില്ല: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 എന്ന കീ ഇല്ലാതാക്കാനായില്ല: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 എന്ന മൂല്യം എഴുതാനായില്ല: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle-ന് ഉയർന്ന സ്കോറുകൾ സംരക്ഷിക്കാനായില്ല.

%1

മുമ്പ് സംരക്ഷിച്ച ഉയർന്ന സ്കോറുകൾക്ക് മാറ്റമില്ല, ഈ സെഷനിലെ സ്കോറുകൾ Zenkle അടയ്ക്കുന്നതുവരെ പട്ടികയിൽ ഉണ്ടാകും.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle-ന് ഉയർന്ന സ്കോറുകൾ വായിക്കാനായില്ല.

%1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Zenkle is our own puzzle game, by the Zenkle team.

It is free: play it, copy it, give it away.

Thank you for playing, and for all your ideas!

To reach us, see the README that comes with it.</source>
        <translation>Zenkle ഞങ്ങളുടെ സ്വന്തം പസിൽ കളിയാണ്, Zenkle ടീമിൽ നിന്ന്.

ഇത് സ്വതന്ത്രമാണ്: കളിക്കൂ, പകർത്തൂ, മറ്റുള്ളവർക്ക് നൽകൂ.

കളിച്ചതിനും നിങ്ങളുടെ എല്ലാ ആശയങ്ങൾക്കും നന്ദി!

ഞങ്ങളെ ബന്ധപ്പെടാൻ, കളിയോടൊപ്പം വരുന്ന README കാണുക.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle-നെക്കുറിച്ച്</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>പതിപ്പ് %1 - %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>വയലറ്റ് പന്ത്</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>ബോർഡ്</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>വരി %1, നിര %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>കറുത്ത പന്ത്</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>നീല പന്ത്</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>പച്ച പന്ത്</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>ചാരനിറമുള്ള പന്ത്</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>പർപ്പിൾ പന്ത്</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>ചുവന്ന പന്ത്</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>മഞ്ഞ പന്ത്</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>ശൂന്യം</translation>
    </message>
    <message>
        <source>black</source>
        <translation>കറുപ്പ്</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>നീല</translation>
    </message>
    <message>
        <source>green</source>
        <translation>പച്ച</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>ചാരനിറം</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>പർപ്പിൾ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>ചുവപ്പ്</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>മഞ്ഞ</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>അടുത്ത പന്തുകൾ: ഇതുവരെ ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>അടുത്ത പന്തുകൾ: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>സ്കോർ: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>പുതിയ കളി.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>പുതിയ പന്തുകൾ: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 വരി %2, നിര %3-ൽ നിന്ന് വരി %4, നിര %5-ലേക്ക് നീക്കി.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>തിരഞ്ഞെടുത്തത്: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n പന്ത് നീക്കം ചെയ്തു.</numerusform>
            <numerusform>%n പന്തുകൾ നീക്കം ചെയ്തു.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n പോയിന്റ്, സ്കോർ %1.</numerusform>
            <numerusform>%n പോയിന്റ്, സ്കോർ %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>വരി %1, നിര %2-ലേക്ക് വഴിയില്ല.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>ഒരു പന്തും തിരഞ്ഞെടുത്തിട്ടില്ല: ആദ്യം ഒരു പന്ത് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>കളി കഴിഞ്ഞു. അന്തിമ സ്കോർ: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - നിങ്ങൾ വിജയിയാണ്!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>കൊള്ളാം! നിങ്ങൾ ഉയർന്ന സ്കോർ പട്ടികയിൽ ഇടം നേടി!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>നിങ്ങളുടെ പേര് എന്നെന്നും നിലനിൽക്കാൻ, ദയവായി അത് താഴെ ടൈപ്പ് ചെയ്യുക!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>ശരി!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>നിങ്ങൾ %n പോയിന്റ് നേടി! “%2” തലത്തിലെ ഉയർന്ന സ്കോർ പട്ടികയിൽ നിങ്ങളുടെ സ്ഥാനം %1 ആണ്!</numerusform>
            <numerusform>നിങ്ങൾ %n പോയിന്റ് നേടി! “%2” തലത്തിലെ ഉയർന്ന സ്കോർ പട്ടികയിൽ നിങ്ങളുടെ സ്ഥാനം %1 ആണ്!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>കളി കഴിഞ്ഞു, സുഹൃത്തേ!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>വിവരം</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>പച്ച പന്ത്</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>നിങ്ങളുടെ പേര്</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>ഈ കളിയുടെ നിയമങ്ങൾ വളരെ ലളിതമാണ്. നിങ്ങൾ പന്തുകൾ ഓരോന്നായി നീക്കി, ഒരേ നിറത്തിലുള്ള അഞ്ചോ അതിലധികമോ പന്തുകൾ ചേർന്ന തിരശ്ചീനമോ ലംബമോ കോണോടുകോണോ ആയ രേഖകൾ ഉണ്ടാക്കാൻ ശ്രമിക്കുന്നു. വിജയിച്ചാൽ, ആ രേഖ അപ്രത്യക്ഷമാകുകയും നിങ്ങൾക്ക് കുറച്ച് പോയിന്റ് ലഭിക്കുകയും ചെയ്യും; ഇല്ലെങ്കിൽ, ബോർഡിലേക്ക് മൂന്ന് പന്തുകൾ കൂടി വീഴും. നീളമുള്ള രേഖകൾക്ക് (കുറച്ച്) ബോണസ് പോയിന്റ് ലഭിക്കും. രേഖയ്ക്ക് നീളം കൂടുന്തോറും പോയിന്റും കൂടും. ബോർഡിലേക്ക് വീഴുന്ന പുതിയ പന്തുകളുടെ നിറങ്ങളും സ്ഥാനങ്ങളും ക്രമരഹിതമാണ്. ബോർഡ് നിറയുമ്പോൾ കളി അവസാനിക്കും. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>ഒരു പന്ത് നീക്കാൻ, മൗസ് ക്ലിക്കിലൂടെ അത് തിരഞ്ഞെടുത്ത്, ബോർഡിൽ അത് എത്തേണ്ട സ്ഥലത്ത് ക്ലിക്ക് ചെയ്യുക. ലക്ഷ്യ കളത്തിലേക്ക് മറ്റ് പന്തുകൾ തടയാത്ത ഒരു വഴിയുണ്ടെങ്കിൽ മാത്രമേ പന്ത് നീക്കാനാകൂ. ഒറ്റയടിക്ക് നിങ്ങൾ എത്ര കൂടുതൽ പന്തുകൾ നീക്കം ചെയ്യുന്നുവോ, അത്രയും കൂടുതൽ ബോണസ് പോയിന്റ് ലഭിക്കും. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>ബോർഡിന് താഴെയുള്ള മൂന്ന് പന്തുകൾ, അടുത്തതായി ബോർഡിലേക്ക് വീഴാനുള്ള പന്തുകളുടെ നിറങ്ങൾ കാണിക്കുന്നു.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>കളിക്ക് മൂന്ന് തലങ്ങളുണ്ട്: ബോർഡ് എത്ര വലുതാണോ, അത്രയും നീളമുള്ള രേഖ ഉണ്ടാക്കണം. പ്രാരംഭ തലത്തിൽ അഞ്ച് പന്തുകളുടെയും ഇടത്തരം തലത്തിൽ ആറ് പന്തുകളുടെയും വിദഗ്ദ്ധ തലത്തിൽ എട്ട് പന്തുകളുടെയും രേഖകൾ വേണം!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>എല്ലാ ആശംസകളും!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>കളി(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>പുതിയ കളി(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>നിർദ്ദേശങ്ങൾ(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Zenkle-നെക്കുറിച്ച്(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>ഉയർന്ന സ്കോറുകൾ(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>പ്രാരംഭ (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>ഇടത്തരം (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>വിദഗ്ദ്ധ (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>പുറത്തുകടക്കുക(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>വിവരം</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>മികച്ച പത്ത് Zenkle കളിക്കാർ - പ്രാരംഭ തലം:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>മികച്ച പത്ത് Zenkle കളിക്കാർ - ഇടത്തരം തലം:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>മികച്ച പത്ത് Zenkle കളിക്കാർ - വിദഗ്ദ്ധ തലം:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>സ്കോർ</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - ഉയർന്ന സ്കോർ പട്ടികകൾ</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ശരി(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>ഉയർന്ന സ്കോർ പട്ടികകൾ</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>സ്ഥാനം %1: പേരില്ല</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>സ്ഥാനം %1, പേര്: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>സ്ഥാനം %1, തീയതി: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>സ്ഥാനം %1, സ്കോർ: %2</translation>
    </message>
</context>
</TS>
