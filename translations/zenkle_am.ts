<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="am">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>ባዶ ነው</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>UTF-16 ጽሑፍ ነው፤ Zenkle ግን ይህን ፋይል እንደ UTF-8 ያነባል</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ትክክለኛ JSON አይደለም (%1 በባይት %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>የግቤቶቹ ኦብጀክት መሆን ባለበት ቦታ የJSON ዝርዝር ይዟል</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>አቃፊው %1 ሊፈጠር አልቻለም።</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>ፋይሉን %1 ሌላ የZenkle ቅጂ እየተጠቀመበት ነው።</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>ፋይሉ %1 ሊቆለፍ አልቻለም፦ የመቆለፊያ ፋይሉ %2 ሊፈጠር አልቻለም።</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>ከ%2 ባይት ውስጥ በዲስኩ ላይ የገቡት %1 ብቻ ናቸው</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>መደበኛ ፋይል አይደለም</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>ርዝመቱ %1 ባይት ነው፣ ከውጤቶች ሰንጠረዥ እጅግ የበለጠ</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>ፋይሉ %1 ሊነበብ አልቻለም (%2)፣ ስለዚህ እንዳለ ተትቷል።</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>የከፍተኛ ውጤቶች ፋይል %1 ሊነበብ አልቻለም፦ %2።</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ሳይለወጥ %2 ተብሎ ተቀምጧል፤ Zenkle ደግሞ በነባሪ ከፍተኛ ውጤቶች ይቀጥላል።</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 %2 ተብሎ ወደ ጎን ሊቀመጥ አልቻለም (%3)፤ ስለዚህ Zenkle እንዳለ ይተወዋል፣ በዚህ ክፍለ ጊዜም ምንም ከፍተኛ ውጤት አይጽፍም፤ በነባሪ ከፍተኛ ውጤቶች ይቀጥላል።</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ፋይሉ %1 ሊጻፍ አልቻለም፦ %2።</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>ቁጥሩ %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>ዝርዝር</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ኦብጀክት</translation>
    </message>
    <message>
        <source>text</source>
        <translation>ጽሑፍ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>Zenkle ባዶ ኦብጀክት በሚያስቀምጥበት «%1» %2 ነው</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«%1» ይዟል፣ ይህም የZenkle ከፍተኛ ውጤቶች አካል አይደለም</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>Zenkle የሦስት ጽሑፎች ኦብጀክት በሚያስቀምጥበት «%1» %2 ነው</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«%1» «%2» ይዟል፣ ይህም የZenkle ከፍተኛ ውጤቶች አካል አይደለም</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>Zenkle %4 በሚያስቀምጥበት የ«%2» «%1» %3 ነው</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>በ32 ቢት የሚገባ ሙሉ የነጥብ ቁጥር</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ወደ %2 የሚያመለክት አገናኝ ነው፤ Zenkle ያንን አይለውጥም፤ አገናኙ %3 ተብሎ ወደ ጎን ተወስዷል፣ Zenkle ደግሞ በነባሪ ከፍተኛ ውጤቶች ይቀጥላል።</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>ጀማሪ</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>መካከለኛ</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>ባለሙያ</translation>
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
        <translation>HKEY_CURRENT_USER\%1 ሊከፈት አልቻለም፦ %2።</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>ቁልፉ %1 ሊፈጠር አልቻለም፦ %2።</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>ቁልፉ %1 ሊሰረዝ አልቻለም፦ %2።</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>እሴቱ %1 ሊጻፍ አልቻለም፦ %2።</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle ከፍተኛ ውጤቶቹን ማስቀመጥ አልቻለም።

%1

ከዚህ በፊት የተቀመጡት ከፍተኛ ውጤቶች አልተለወጡም፤ የዚህ ክፍለ ጊዜ ውጤቶችም Zenkle እስኪዘጋ ድረስ በሰንጠረዡ ውስጥ ይቆያሉ።</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle ከፍተኛ ውጤቶቹን ማንበብ አልቻለም።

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
        <translation>Zenkle የራሳችን የእንቆቅልሽ ጨዋታ ነው፤ በZenkle ቡድን የተሠራ።

ነጻ ነው፦ ይጫወቱት፣ ይቅዱት፣ ለሌሎች ይስጡት።

ስለተጫወቱ እና ስለ ሐሳቦችዎ ሁሉ እናመሰግናለን!

እኛን ለማግኘት ከጨዋታው ጋር የሚመጣውን README ይመልከቱ።</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>ስለ Zenkle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>ስሪት %1 - %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>ወይን ጠጅ ኳስ</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>ሰሌዳ</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>ረድፍ %1፣ ዓምድ %2፦ %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>ጥቁር ኳስ</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>ሰማያዊ ኳስ</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>አረንጓዴ ኳስ</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>ግራጫ ኳስ</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>ሐምራዊ ኳስ</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>ቀይ ኳስ</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>ቢጫ ኳስ</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>ባዶ</translation>
    </message>
    <message>
        <source>black</source>
        <translation>ጥቁር</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>ሰማያዊ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>አረንጓዴ</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>ግራጫ</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ሐምራዊ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>ቀይ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>ቢጫ</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>ቀጣይ ኳሶች፦ ገና የለም</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>ቀጣይ ኳሶች፦ %1፣ %2፣ %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>ውጤት፦ %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>አዲስ ጨዋታ።</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>አዲስ ኳሶች፦ %1።</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 ከረድፍ %2፣ ዓምድ %3 ወደ ረድፍ %4፣ ዓምድ %5 ተንቀሳቅሷል።</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>ተመርጧል፦ %1።</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n ኳስ ተወግዷል።</numerusform>
            <numerusform>%n ኳሶች ተወግደዋል።</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n ነጥብ፣ ውጤት %1።</numerusform>
            <numerusform>%n ነጥብ፣ ውጤት %1።</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>ወደ ረድፍ %1፣ ዓምድ %2 መንገድ የለም።</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>ምንም ኳስ አልተመረጠም፦ መጀመሪያ ኳስ ይምረጡ።</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>ጨዋታው አልቋል። የመጨረሻ ውጤት፦ %1።</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - አሸናፊ ነዎት!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>ጎበዝ! ወደ ከፍተኛ ውጤቶች ሰንጠረዥ ገብተዋል!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>እባክዎ ለዘለዓለም እንዲቀመጥ ስምዎን ከታች ይጻፉ!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>ጨርሻለሁ!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>%n ነጥብ አስመዝግበዋል! በ«%2» የከፍተኛ ውጤቶች ሰንጠረዥ ውስጥ %1ኛ ቦታ ላይ ነዎት!</numerusform>
            <numerusform>%n ነጥብ አስመዝግበዋል! በ«%2» የከፍተኛ ውጤቶች ሰንጠረዥ ውስጥ %1ኛ ቦታ ላይ ነዎት!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>ጨዋታው አልቋል፣ ወዳጄ!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>መረጃ</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>አረንጓዴ ኳስ</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>ስምዎ</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>የዚህ ጨዋታ ሕጎች በጣም ቀላል ናቸው። ኳሶቹን አንድ በአንድ በማንቀሳቀስ ተመሳሳይ ቀለም ካላቸው አምስት ወይም ከዚያ በላይ ኳሶች አግድም፣ ቋሚ ወይም ሰያፍ መስመሮችን ለመሥራት ይሞክራሉ። ከተሳካልዎ ያ መስመር ይጠፋል፣ የተወሰኑ ነጥቦችንም ያገኛሉ፤ ካልተሳካ ደግሞ ሦስት ተጨማሪ ኳሶች ወደ ሰሌዳው ይወረወራሉ። ረዣዥም መስመሮች (ጥቂት) የጉርሻ ነጥቦችን ያስገኙልዎታል። መስመሩ በረዘመ ቁጥር ነጥቡ ይበዛል። ወደ ሰሌዳው የሚወረወሩት አዲስ ኳሶች ቀለሞችና ቦታዎች በዘፈቀደ ይወሰናሉ። ሰሌዳው ሲሞላ ጨዋታው ያበቃል። </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>ኳስን ለማንቀሳቀስ በመዳፊት ጠቅ አድርገው ይምረጡት፣ ከዚያም በሰሌዳው ላይ መድረሻውን ጠቅ ያድርጉ። ኳስ መንቀሳቀስ የሚችለው በሌሎች ኳሶች ያልተዘጋ መንገድ ወደ መድረሻው ሳጥን ካለ ብቻ ነው። በአንድ ጊዜ ብዙ ኳሶችን ባስወገዱ ቁጥር ብዙ የጉርሻ ነጥቦችን ያገኛሉ። </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>ከሰሌዳው በታች ያሉት ሦስት ኳሶች ቀጥለው ወደ ሰሌዳው የሚወረወሩትን ኳሶች ቀለሞች ያሳዩዎታል።</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>ጨዋታው ሦስት ደረጃዎች አሉት፦ ሰሌዳው በሰፋ ቁጥር መሥራት ያለብዎት መስመር ይረዝማል። የጀማሪ ደረጃ የአምስት ኳሶች መስመሮችን፣ መካከለኛው ደረጃ የስድስት ኳሶች መስመሮችን፣ የባለሙያ ደረጃ ደግሞ የስምንት ኳሶች መስመሮችን ይፈልጋል!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>መልካም ዕድል!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ጨዋታ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>አዲስ ጨዋታ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>መመሪያዎች(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>ስለ Zenkle(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>ከፍተኛ ውጤቶች(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>ጀማሪ (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>መካከለኛ (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>ባለሙያ (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ውጣ(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>መረጃ</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>ምርጥ አሥር የZenkle ተጫዋቾች - ጀማሪ ደረጃ፦</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>ምርጥ አሥር የZenkle ተጫዋቾች - መካከለኛ ደረጃ፦</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>ምርጥ አሥር የZenkle ተጫዋቾች - ባለሙያ ደረጃ፦</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ስም</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>ቀን</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>ውጤት</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - የከፍተኛ ውጤቶች ሰንጠረዦች</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>እሺ(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>የከፍተኛ ውጤቶች ሰንጠረዦች</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>ቦታ %1፦ ስም የለም</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>ቦታ %1፣ ስም፦ %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>ቦታ %1፣ ቀን፦ %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>ቦታ %1፣ ውጤት፦ %2</translation>
    </message>
</context>
</TS>
