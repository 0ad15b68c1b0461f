<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>સંખ્યા %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>એક યાદી</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>એક ઑબ્જેક્ટ</translation>
    </message>
    <message>
        <source>text</source>
        <translation>લખાણ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” %2 છે, જ્યાં Zenkle ખાલી ઑબ્જેક્ટ રાખે છે</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>તેમાં “%1” છે, જે Zenkle ના ઉચ્ચ સ્કોરનો ભાગ નથી</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” %2 છે, જ્યાં Zenkle ત્રણ લખાણનો ઑબ્જેક્ટ રાખે છે</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” માં “%2” છે, જે Zenkle ના ઉચ્ચ સ્કોરનો ભાગ નથી</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%2” નું “%1” %3 છે, જ્યાં Zenkle %4 રાખે છે</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 બિટમાં સમાય એવી ગુણની પૂર્ણ સંખ્યા</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>તે ખાલી છે</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>તેમાં UTF-16 લખાણ છે, અને Zenkle આ ફાઇલને UTF-8 તરીકે વાંચે છે</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>તે માન્ય JSON નથી (બાઇટ %2 પર %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>તેમાં પ્રવિષ્ટિઓના ઑબ્જેક્ટની જગ્યાએ JSON યાદી છે</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>ફોલ્ડર %1 બનાવી શકાયું નહીં.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Zenkle ની બીજી નકલ ફાઇલ %1 વાપરી રહી છે.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>ફાઇલ %1 લૉક કરી શકાઈ નહીં: તેની લૉક ફાઇલ %2 બનાવી શકાઈ નહીં.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 માંથી માત્ર %1 બાઇટ ડિસ્ક પર સમાઈ શક્યા</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>તે સામાન્ય ફાઇલ નથી</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>તેનું કદ %1 બાઇટ છે, સ્કોરના કોષ્ટક કરતાં ઘણું વધારે</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>ફાઇલ %1 વાંચી શકાઈ નહીં (%2), તેથી તેને જેમ છે તેમ રહેવા દીધી છે.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>ઉચ્ચ સ્કોરની ફાઇલ %1 વાંચી શકાઈ નહીં: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 તે %2 ની લિંક છે, જેને Zenkle બદલતું નથી; લિંકને %3 તરીકે અલગ ખસેડી છે, અને Zenkle મૂળભૂત ઉચ્ચ સ્કોર સાથે આગળ ચાલે છે.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 તેને બદલ્યા વિના %2 તરીકે રાખી છે, અને Zenkle મૂળભૂત ઉચ્ચ સ્કોર સાથે આગળ ચાલે છે.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 તેને %2 તરીકે અલગ મૂકી શકાઈ નહીં (%3), તેથી Zenkle તેને જેમ છે તેમ રહેવા દે છે અને આ વખતે કોઈ ઉચ્ચ સ્કોર લખતું નથી; તે મૂળભૂત ઉચ્ચ સ્કોર સાથે આગળ ચાલે છે.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ફાઇલ %1 લખી શકાઈ નહીં: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>પ્રારંભિક</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>મધ્યમ</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>અદ્યતન</translation>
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
        <translation>HKEY_CURRENT_USER\%1 ખોલી શકાઈ નહીં: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>કી %1 બનાવી શકાઈ નહીં: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>કી %1 કાઢી શકાઈ નહીં: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>મૂલ્ય %1 લખી શકાયું નહીં: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle ઉચ્ચ સ્કોર સાચવી શક્યું નહીં.

%1

પહેલાં સાચવેલા ઉચ્ચ સ્કોર બદલાયા નથી, અને આ સત્રના સ્કોર Zenkle બંધ થાય ત્યાં સુધી કોષ્ટકમાં રહેશે.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle ઉચ્ચ સ્કોર વાંચી શક્યું નહીં.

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
        <translation>Zenkle અમારી પોતાની કોયડાની રમત છે, Zenkle ટીમ તરફથી.

તે મુક્ત છે: તેને રમો, તેની નકલ કરો, બીજાને આપો.

રમવા બદલ અને તમારા બધા વિચારો બદલ આભાર!

અમારો સંપર્ક કરવા માટે, રમત સાથે આવતી README જુઓ.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle વિશે</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>જાંબલી દડો</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>બરાબર</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>આવૃત્તિ %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>બોર્ડ</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>હરોળ %1, સ્તંભ %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>કાળો દડો</translation>
    </message>
    <message>
        <source>black</source>
        <translation>કાળો</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>વાદળી દડો</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>વાદળી</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>લીલો દડો</translation>
    </message>
    <message>
        <source>green</source>
        <translation>લીલો</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>રાખોડી દડો</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>રાખોડી</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>જાંબલી દડો</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>જાંબલી</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>લાલ દડો</translation>
    </message>
    <message>
        <source>red</source>
        <translation>લાલ</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>પીળો દડો</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>પીળો</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>ખાલી</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>આગળના દડા: હજી એક પણ નહીં</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>આગળના દડા: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>સ્કોર: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>નવી રમત.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>નવા દડા: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 હરોળ %2, સ્તંભ %3 થી હરોળ %4, સ્તંભ %5 પર ખસેડાયો.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>પસંદ કરેલો: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n દડો હટ્યો.</numerusform>
            <numerusform>%n દડા હટ્યા.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n ગુણ, સ્કોર %1.</numerusform>
            <numerusform>%n ગુણ, સ્કોર %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>હરોળ %1, સ્તંભ %2 સુધી કોઈ રસ્તો નથી.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>કોઈ દડો પસંદ કરેલો નથી: પહેલાં એક દડો પસંદ કરો.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>રમત પૂરી. અંતિમ સ્કોર: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - તમે વિજેતા છો!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>લીલો દડો</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>શાબાશ! તમે ઉચ્ચ સ્કોરના કોષ્ટકમાં પહોંચ્યા છો!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>કૃપા કરીને નીચે તમારું નામ લખો, જેથી તે હંમેશાં માટે રહે!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>તમારું નામ</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>થઈ ગયું!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>તમે %n ગુણ મેળવ્યો! તમે “%2” ઉચ્ચ સ્કોર કોષ્ટકમાં ક્રમાંક %1 પર છો!</numerusform>
            <numerusform>તમે %n ગુણ મેળવ્યા! તમે “%2” ઉચ્ચ સ્કોર કોષ્ટકમાં ક્રમાંક %1 પર છો!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>રમત પૂરી, દોસ્ત!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>માહિતી</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>પ્રારંભિક (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>મધ્યમ (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>અદ્યતન (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>આ રમતના નિયમો ખૂબ સરળ છે. તમે એક વખતે એક દડો ખસેડો છો અને એક જ રંગના પાંચ કે વધુ દડાની આડી, ઊભી કે ત્રાંસી રેખાઓ બનાવવાનો પ્રયાસ કરો છો. સફળ થાઓ તો તે રેખા અદૃશ્ય થાય છે અને તમને થોડા ગુણ મળે છે; નહીં તો બોર્ડ પર વધુ ત્રણ દડા નાખવામાં આવે છે. લાંબી રેખાઓ તમને (થોડા) બોનસ ગુણ આપે છે. રેખા જેટલી લાંબી, તેટલા વધુ ગુણ. બોર્ડ પર નખાતા નવા દડાના રંગ અને સ્થાન યાદૃચ્છિક હોય છે. બોર્ડ ભરાઈ જાય ત્યારે રમત પૂરી થાય છે. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>દડો ખસેડવા માટે માઉસથી ક્લિક કરીને તેને પસંદ કરો અને પછી બોર્ડ પર જ્યાં લઈ જવો હોય ત્યાં ક્લિક કરો. તે ખાના સુધી બીજા દડાઓએ ન રોકેલો રસ્તો હોય તો જ દડો ખસેડી શકાય છે. તમે એક સાથે જેટલા વધુ દડા દૂર કરો, તેટલા વધુ બોનસ ગુણ મળે છે. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>બોર્ડની નીચેના ત્રણ દડા બોર્ડ પર હવે પછી નખાનારા દડાના રંગ બતાવે છે.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>રમતના ત્રણ સ્તર છે: બોર્ડ જેટલું મોટું, તેટલી લાંબી રેખા બનાવવી પડે. પ્રારંભિક સ્તરે પાંચ દડાની, મધ્યમ સ્તરે છ દડાની અને અદ્યતન સ્તરે આઠ દડાની રેખાઓ જોઈએ!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>શુભેચ્છા!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>રમત(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>નવી રમત(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>સૂચનાઓ(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Zenkle વિશે(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>ઉચ્ચ સ્કોર(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>બહાર નીકળો(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>માહિતી</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>ટોચના દસ Zenkle ખેલાડીઓ - પ્રારંભિક સ્તર:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>ટોચના દસ Zenkle ખેલાડીઓ - મધ્યમ સ્તર:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>ટોચના દસ Zenkle ખેલાડીઓ - અદ્યતન સ્તર:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>નામ</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>તારીખ</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>સ્કોર</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>સ્થાન %1: કોઈ નામ નથી</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>સ્થાન %1, નામ: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>સ્થાન %1, તારીખ: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>સ્થાન %1, સ્કોર: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - ઉચ્ચ સ્કોરનાં કોષ્ટકો</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>બરાબર(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>ઉચ્ચ સ્કોરનાં કોષ્ટકો</translation>
    </message>
</context>
</TS>
