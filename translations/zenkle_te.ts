<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>సంఖ్య %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>ఒక జాబితా</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ఒక ఆబ్జెక్ట్</translation>
    </message>
    <message>
        <source>text</source>
        <translation>పాఠ్యం</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>Zenkle ఖాళీ ఆబ్జెక్ట్ ఉంచే చోట “%1” %2గా ఉంది</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>అందులో “%1” ఉంది, అది Zenkle అధిక స్కోర్లలో భాగం కాదు</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>Zenkle మూడు పాఠ్యాల ఆబ్జెక్ట్ ఉంచే చోట “%1” %2గా ఉంది</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1”లో “%2” ఉంది, అది Zenkle అధిక స్కోర్లలో భాగం కాదు</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>Zenkle %4 ఉంచే చోట “%2”లోని “%1” %3గా ఉంది</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 బిట్లలో పట్టే పాయింట్ల పూర్ణ సంఖ్య</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>అది ఖాళీగా ఉంది</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>అది UTF-16 పాఠ్యం, కానీ Zenkle ఈ ఫైలును UTF-8గా చదువుతుంది</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>అది సరైన JSON కాదు (బైట్ %2 వద్ద %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>ఎంట్రీల ఆబ్జెక్ట్ ఉండాల్సిన చోట అందులో JSON జాబితా ఉంది</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>ఫోల్డర్ %1 సృష్టించబడలేదు.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>ఫైలు %1ను Zenkle యొక్క మరో ప్రతి ఉపయోగిస్తోంది.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>ఫైలు %1 లాక్ చేయబడలేదు: దాని లాక్ ఫైలు %2 సృష్టించబడలేదు.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 బైట్లలో %1 మాత్రమే డిస్కులో పట్టాయి</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>అది సాధారణ ఫైలు కాదు</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>దాని పరిమాణం %1 బైట్లు, స్కోర్ల పట్టిక కంటే చాలా ఎక్కువ</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>ఫైలు %1 చదవబడలేదు (%2), కాబట్టి అది ఉన్నది ఉన్నట్లే వదిలివేయబడింది.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>అధిక స్కోర్ల ఫైలు %1 చదవబడలేదు: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 అది %2కు లింక్, దాన్ని Zenkle మార్చదు; లింక్ %3 పేరుతో పక్కకు జరపబడింది, Zenkle డిఫాల్ట్ అధిక స్కోర్లతో కొనసాగుతుంది.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 అది మార్పు లేకుండా %2 పేరుతో ఉంచబడింది, Zenkle డిఫాల్ట్ అధిక స్కోర్లతో కొనసాగుతుంది.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 దాన్ని %2 పేరుతో పక్కన పెట్టడం కుదరలేదు (%3), కాబట్టి Zenkle దాన్ని ఉన్నది ఉన్నట్లే వదిలేస్తుంది, ఈసారి ఏ అధిక స్కోర్లనూ రాయదు; అది డిఫాల్ట్ అధిక స్కోర్లతో కొనసాగుతుంది.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ఫైలు %1 రాయబడలేదు: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>ప్రాథమిక</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>మధ్యస్థ</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>అధునాతన</translation>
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
        <translation>HKEY_CURRENT_USER\%1 తెరవబడలేదు: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>కీ %1 సృష్టించబడలేదు: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>కీ %1 తొలగించబడలేదు: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>విలువ %1 రాయబడలేదు: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle అధిక స్కోర్లను భద్రపరచలేకపోయింది.

%1

ఇంతకు ముందు భద్రపరచిన అధిక స్కోర్లు మారలేదు, ఈ సెషన్ స్కోర్లు Zenkle మూసే వరకు పట్టికలో ఉంటాయి.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle అధిక స్కోర్లను చదవలేకపోయింది.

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
        <translation>Zenkle మా సొంత పజిల్ ఆట, Zenkle బృందం రూపొందించినది.

ఇది ఉచితం: ఆడండి, కాపీ చేయండి, ఇతరులకు ఇవ్వండి.

ఆడినందుకు, మీ ఆలోచనలన్నింటికీ ధన్యవాదాలు!

మమ్మల్ని సంప్రదించడానికి, ఆటతో పాటు వచ్చే README చూడండి.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle గురించి</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>ఊదా బంతి</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>వెర్షన్ %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>బోర్డు</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>అడ్డు వరుస %1, నిలువు వరుస %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>నల్ల బంతి</translation>
    </message>
    <message>
        <source>black</source>
        <translation>నలుపు</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>నీలి బంతి</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>నీలం</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>ఆకుపచ్చ బంతి</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>బూడిద రంగు బంతి</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>బూడిద రంగు</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>ఊదా బంతి</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ఊదా</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>ఎర్ర బంతి</translation>
    </message>
    <message>
        <source>red</source>
        <translation>ఎరుపు</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>పసుపు బంతి</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>పసుపు</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>ఖాళీ</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>తదుపరి బంతులు: ఇంకా ఏవీ లేవు</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>తదుపరి బంతులు: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>స్కోరు: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>కొత్త ఆట.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>కొత్త బంతులు: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 అడ్డు వరుస %2, నిలువు వరుస %3 నుండి అడ్డు వరుస %4, నిలువు వరుస %5కు కదిలింది.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>ఎంచుకున్నది: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n బంతి తొలగించబడింది.</numerusform>
            <numerusform>%n బంతులు తొలగించబడ్డాయి.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n పాయింట్, స్కోరు %1.</numerusform>
            <numerusform>%n పాయింట్లు, స్కోరు %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>అడ్డు వరుస %1, నిలువు వరుస %2కు దారి లేదు.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>ఏ బంతీ ఎంచుకోలేదు: ముందుగా ఒక బంతిని ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>ఆట ముగిసింది. చివరి స్కోరు: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - మీరు విజేత!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>ఆకుపచ్చ బంతి</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>శభాష్! మీరు అధిక స్కోర్ల పట్టికలో చేరారు!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>దయచేసి మీ పేరును కింద టైప్ చేయండి, అది ఎప్పటికీ నిలిచి ఉంటుంది!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>మీ పేరు</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>అయింది!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>మీరు %n పాయింట్ సాధించారు! “%2” అధిక స్కోర్ల పట్టికలో మీరు %1వ స్థానంలో ఉన్నారు!</numerusform>
            <numerusform>మీరు %n పాయింట్లు సాధించారు! “%2” అధిక స్కోర్ల పట్టికలో మీరు %1వ స్థానంలో ఉన్నారు!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>ఆట ముగిసింది, మిత్రమా!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>సమాచారం</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>ప్రాథమిక (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>మధ్యస్థ (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>అధునాతన (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>ఈ ఆట నియమాలు చాలా సులభం. మీరు బంతులను ఒక్కొక్కటిగా కదుపుతూ, ఒకే రంగు గల ఐదు లేదా అంతకంటే ఎక్కువ బంతులతో అడ్డ, నిలువు లేదా ఏటవాలు రేఖలను ఏర్పరచడానికి ప్రయత్నిస్తారు. మీరు సఫలమైతే ఆ రేఖ మాయమై మీకు కొన్ని పాయింట్లు వస్తాయి; లేకపోతే బోర్డుపై మరో మూడు బంతులు పడతాయి. పొడవైన రేఖలు మీకు (కొన్ని) బోనస్ పాయింట్లను ఇస్తాయి. రేఖ ఎంత పొడవైతే, అన్ని ఎక్కువ పాయింట్లు. బోర్డుపై పడే కొత్త బంతుల రంగులు, స్థానాలు యాదృచ్ఛికంగా ఉంటాయి. బోర్డు నిండిపోయినప్పుడు ఆట ముగుస్తుంది. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>బంతిని కదపాలంటే మౌస్ క్లిక్‌తో దాన్ని ఎంచుకుని, ఆపై బోర్డుపై అది చేరాల్సిన చోట క్లిక్ చేయండి. ఆ గడి వరకు ఇతర బంతులు అడ్డుకోని దారి ఉంటేనే బంతిని కదపవచ్చు. ఒకేసారి ఎన్ని ఎక్కువ బంతులను తొలగిస్తే, అన్ని ఎక్కువ బోనస్ పాయింట్లు వస్తాయి. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>బోర్డు కింద ఉన్న మూడు బంతులు తర్వాత బోర్డుపై పడబోయే బంతుల రంగులను చూపుతాయి.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>ఆటలో మూడు స్థాయిలు ఉన్నాయి: బోర్డు ఎంత పెద్దదైతే, అంత పొడవైన రేఖను ఏర్పరచాలి. ప్రాథమిక స్థాయికి ఐదు బంతుల రేఖలు, మధ్యస్థ స్థాయికి ఆరు బంతుల రేఖలు, అధునాతన స్థాయికి ఎనిమిది బంతుల రేఖలు కావాలి!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>శుభాకాంక్షలు!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ఆట(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>కొత్త ఆట(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>సూచనలు(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Zenkle గురించి(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>అధిక స్కోర్లు(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>నిష్క్రమించు(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>సమాచారం</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>అగ్ర పది Zenkle ఆటగాళ్లు - ప్రాథమిక స్థాయి:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>అగ్ర పది Zenkle ఆటగాళ్లు - మధ్యస్థ స్థాయి:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>అగ్ర పది Zenkle ఆటగాళ్లు - అధునాతన స్థాయి:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>తేదీ</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>స్కోరు</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>స్థానం %1: పేరు లేదు</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>స్థానం %1, పేరు: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>స్థానం %1, తేదీ: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>స్థానం %1, స్కోరు: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - అధిక స్కోర్ల పట్టికలు</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>సరే(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>అధిక స్కోర్ల పట్టికలు</translation>
    </message>
</context>
</TS>
