<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>எண் %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>ஒரு பட்டியல்</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ஓர் ஆப்ஜெக்ட்</translation>
    </message>
    <message>
        <source>text</source>
        <translation>உரை</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>Zenkle வெற்று ஆப்ஜெக்டை வைக்கும் இடத்தில் “%1” என்பது %2</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>அதில் “%1” உள்ளது, அது Zenkle-இன் உயர் மதிப்பெண்களின் பகுதி அல்ல</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>Zenkle மூன்று உரைகள் கொண்ட ஆப்ஜெக்டை வைக்கும் இடத்தில் “%1” என்பது %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1”-இல் “%2” உள்ளது, அது Zenkle-இன் உயர் மதிப்பெண்களின் பகுதி அல்ல</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%2”-இன் “%1” என்பது %3, ஆனால் அந்த இடத்தில் Zenkle வைப்பது %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 பிட்டுகளில் அடங்கும் முழு எண்ணான புள்ளிகள்</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>அது காலியாக உள்ளது</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>அது UTF-16 உரை, ஆனால் Zenkle இந்தக் கோப்பை UTF-8 ஆகப் படிக்கிறது</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>அது சரியான JSON அல்ல (பைட் %2-இல் %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>பதிவுகளின் ஆப்ஜெக்ட் இருக்க வேண்டிய இடத்தில் அதில் ஒரு JSON பட்டியல் உள்ளது</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>கோப்புறை %1-ஐ உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>கோப்பு %1-ஐ Zenkle-இன் மற்றொரு நகல் பயன்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>கோப்பு %1-ஐப் பூட்ட முடியவில்லை: அதன் பூட்டுக் கோப்பு %2-ஐ உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 பைட்டுகளில் %1 மட்டுமே வட்டில் அடங்கின</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>அது வழக்கமான கோப்பு அல்ல</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>அது %1 பைட்டுகள் நீளம், ஒரு மதிப்பெண் அட்டவணையை விட மிக அதிகம்</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>கோப்பு %1-ஐப் படிக்க முடியவில்லை (%2), எனவே அது அப்படியே விடப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>உயர் மதிப்பெண் கோப்பு %1-ஐப் படிக்க முடியவில்லை: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 அது %2-க்கான ஓர் இணைப்பு, அதை Zenkle மாற்றாது; இணைப்பு %3 என ஒதுக்கி வைக்கப்பட்டது, Zenkle முன்னிருப்பு உயர் மதிப்பெண்களுடன் தொடர்கிறது.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 அது மாற்றமின்றி %2 என வைக்கப்பட்டது, Zenkle முன்னிருப்பு உயர் மதிப்பெண்களுடன் தொடர்கிறது.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 அதை %2 என ஒதுக்கி வைக்க முடியவில்லை (%3), எனவே Zenkle அதை அப்படியே விட்டுவிடுகிறது, இந்த முறை இயங்கும்போது எந்த உயர் மதிப்பெண்ணையும் எழுதாது; முன்னிருப்பு உயர் மதிப்பெண்களுடன் தொடர்கிறது.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>கோப்பு %1-இல் எழுத முடியவில்லை: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>தொடக்கநிலை</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>இடைநிலை</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>நிபுணர்நிலை</translation>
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
        <translation>HKEY_CURRENT_USER\%1-ஐத் திறக்க முடியவில்லை: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>விசை %1-ஐ உருவாக்க முடியவில்லை: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>விசை %1-ஐ நீக்க முடியவில்லை: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>மதிப்பு %1-ஐ எழுத முடியவில்லை: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle-ஆல் உயர் மதிப்பெண்களைச் சேமிக்க முடியவில்லை.

%1

முன்பு சேமித்த உயர் மதிப்பெண்கள் மாறவில்லை; இந்த அமர்வின் மதிப்பெண்கள் Zenkle மூடப்படும் வரை அட்டவணையில் இருக்கும்.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle-ஆல் உயர் மதிப்பெண்களைப் படிக்க முடியவில்லை.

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
        <translation>Zenkle எங்கள் சொந்தப் புதிர் விளையாட்டு, Zenkle குழு உருவாக்கியது.

இது கட்டற்றது: விளையாடுங்கள், நகலெடுங்கள், பிறருக்குக் கொடுங்கள்.

விளையாடியதற்கும் உங்கள் எல்லா யோசனைகளுக்கும் நன்றி!

எங்களைத் தொடர்புகொள்ள, இதனுடன் வரும் README-ஐப் பாருங்கள்.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle பற்றி</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>ஊதா நிறப் பந்து</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>பதிப்பு %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>பலகை</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>வரிசை %1, நெடுவரிசை %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>கருப்புப் பந்து</translation>
    </message>
    <message>
        <source>black</source>
        <translation>கருப்பு</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>நீலப் பந்து</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>நீலம்</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>பச்சைப் பந்து</translation>
    </message>
    <message>
        <source>green</source>
        <translation>பச்சை</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>சாம்பல் நிறப் பந்து</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>சாம்பல்</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>ஊதா நிறப் பந்து</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ஊதா</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>சிவப்புப் பந்து</translation>
    </message>
    <message>
        <source>red</source>
        <translation>சிவப்பு</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>மஞ்சள் பந்து</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>மஞ்சள்</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>காலி</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>அடுத்த பந்துகள்: இன்னும் இல்லை</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>அடுத்த பந்துகள்: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>மதிப்பெண்: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>புதிய விளையாட்டு.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>புதிய பந்துகள்: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 வரிசை %2, நெடுவரிசை %3-இலிருந்து வரிசை %4, நெடுவரிசை %5-க்கு நகர்ந்தது.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>தேர்ந்தெடுக்கப்பட்டது: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n பந்து அகற்றப்பட்டது.</numerusform>
            <numerusform>%n பந்துகள் அகற்றப்பட்டன.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n புள்ளி, மதிப்பெண் %1.</numerusform>
            <numerusform>%n புள்ளிகள், மதிப்பெண் %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>வரிசை %1, நெடுவரிசை %2 வரை வழி இல்லை.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>எந்தப் பந்தும் தேர்ந்தெடுக்கப்படவில்லை: முதலில் ஒரு பந்தைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>விளையாட்டு முடிந்தது. இறுதி மதிப்பெண்: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - நீங்கள் வெற்றியாளர்!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>பச்சைப் பந்து</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>அருமை! நீங்கள் உயர் மதிப்பெண் பெற்றுள்ளீர்கள்!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>இதை என்றென்றும் நினைவில் வைத்திருக்க, கீழே உங்கள் பெயரை உள்ளிடுங்கள்!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>உங்கள் பெயர்</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>முடிந்தது!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>நீங்கள் %n புள்ளி பெற்றீர்கள்! “%2” உயர் மதிப்பெண் அட்டவணையில் நீங்கள் %1-ஆம் இடத்தில் உள்ளீர்கள்!</numerusform>
            <numerusform>நீங்கள் %n புள்ளிகள் பெற்றீர்கள்! “%2” உயர் மதிப்பெண் அட்டவணையில் நீங்கள் %1-ஆம் இடத்தில் உள்ளீர்கள்!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>விளையாட்டு முடிந்தது, நண்பா!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>தகவல்</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>தொடக்கநிலை (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>இடைநிலை (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>நிபுணர்நிலை (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>இந்த விளையாட்டின் விதிகள் மிக எளிமையானவை. ஒரே நிறத்திலான ஐந்து அல்லது அதற்கு மேற்பட்ட பந்துகளைக் கொண்டு கிடைமட்ட, செங்குத்து அல்லது மூலைவிட்டக் கோடுகளை உருவாக்க முயன்று, பந்துகளை ஒவ்வொன்றாக நகர்த்துவீர்கள். வெற்றி பெற்றால் அந்தக் கோடு மறைந்து, உங்களுக்குச் சில புள்ளிகள் கிடைக்கும்; இல்லையெனில் பலகையில் மேலும் மூன்று பந்துகள் போடப்படும். நீளமான கோடுகளுக்கு (சில) போனஸ் புள்ளிகள் கிடைக்கும். கோடு எவ்வளவு நீளமோ, அவ்வளவு அதிகப் புள்ளிகள். பலகையில் போடப்படும் புதிய பந்துகளின் நிறங்களும் இடங்களும் தற்செயலானவை. பலகை நிரம்பியதும் விளையாட்டு முடியும். </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>ஒரு பந்தை நகர்த்த, அதைச் சுட்டியால் சொடுக்கித் தேர்ந்தெடுத்து, பிறகு பலகையில் அது சேர வேண்டிய இடத்தைச் சொடுக்குங்கள். சேருமிடக் கட்டம் வரை மற்ற பந்துகளால் அடைக்கப்படாத ஒரு பாதை இருந்தால் மட்டுமே பந்தை நகர்த்த முடியும். ஒரே முறையில் எவ்வளவு அதிகப் பந்துகளை அகற்றுகிறீர்களோ, அவ்வளவு அதிக போனஸ் புள்ளிகள் கிடைக்கும். </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>பலகைக்குக் கீழே உள்ள மூன்று பந்துகள், அடுத்து பலகையில் போடப்படும் பந்துகளின் நிறங்களைக் காட்டுகின்றன.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>விளையாட்டில் மூன்று நிலைகள் உள்ளன: பலகை எவ்வளவு பெரியதோ, அவ்வளவு நீளமான கோட்டை உருவாக்க வேண்டும். தொடக்கநிலையில் ஐந்து பந்துகளின் கோடுகளும், இடைநிலையில் ஆறு பந்துகளின் கோடுகளும், நிபுணர்நிலையில் எட்டுப் பந்துகளின் கோடுகளும் தேவை!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>நல்வாழ்த்துகள்!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>விளையாட்டு(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>புதியது(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>விளையாடும் முறை(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>பற்றி(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>உயர் மதிப்பெண்கள்(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>வெளியேறு(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>தகவல்</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>முதல் பத்து Zenkle வீரர்கள் - தொடக்கநிலை:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>முதல் பத்து Zenkle வீரர்கள் - இடைநிலை:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>முதல் பத்து Zenkle வீரர்கள் - நிபுணர்நிலை:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>தேதி</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>மதிப்பெண்</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>இடம் %1: பெயர் இல்லை</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>இடம் %1, பெயர்: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>இடம் %1, தேதி: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>இடம் %1, மதிப்பெண்: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - உயர் மதிப்பெண் அட்டவணைகள்</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>சரி(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>உயர் மதிப்பெண் அட்டவணைகள்</translation>
    </message>
</context>
</TS>
