<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>संख्या %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>एक यादी</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>एक ऑब्जेक्ट</translation>
    </message>
    <message>
        <source>text</source>
        <translation>मजकूर</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” %2 आहे, जिथे Zenkle रिकामा ऑब्जेक्ट ठेवतो</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>तिच्यात “%1” आहे, जे Zenkle च्या उच्च गुणसंख्यांचा भाग नाही</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” %2 आहे, जिथे Zenkle तीन मजकुरांचा ऑब्जेक्ट ठेवतो</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” मध्ये “%2” आहे, जे Zenkle च्या उच्च गुणसंख्यांचा भाग नाही</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%2” मधील “%1” %3 आहे, जिथे Zenkle %4 ठेवतो</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 बिटमध्ये मावणारी गुणांची पूर्ण संख्या</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ती रिकामी आहे</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>तिच्यातील मजकूर UTF-16 आहे, आणि Zenkle ही फाइल UTF-8 म्हणून वाचतो</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ती वैध JSON नाही (बाइट %2 वर %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>तिच्यात नोंदींच्या ऑब्जेक्टच्या जागी JSON यादी आहे</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>फोल्डर %1 तयार करता आले नाही.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Zenkle ची दुसरी प्रत फाइल %1 वापरत आहे.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>फाइल %1 लॉक करता आली नाही: तिची लॉक फाइल %2 तयार करता आली नाही.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 पैकी फक्त %1 बाइट डिस्कवर मावले</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ती नेहमीची फाइल नाही</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>तिचा आकार %1 बाइट आहे, गुणसंख्यांच्या तक्त्यापेक्षा कितीतरी जास्त</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>फाइल %1 वाचता आली नाही (%2), म्हणून ती आहे तशीच ठेवली आहे.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>उच्च गुणसंख्यांची फाइल %1 वाचता आली नाही: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ती %2 ची लिंक आहे, आणि Zenkle ती बदलत नाही; लिंक %3 म्हणून बाजूला ठेवली आहे, आणि Zenkle पूर्वनिर्धारित उच्च गुणसंख्यांसह पुढे चालू राहतो.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ती न बदलता %2 म्हणून ठेवली आहे, आणि Zenkle पूर्वनिर्धारित उच्च गुणसंख्यांसह पुढे चालू राहतो.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 ती %2 म्हणून बाजूला ठेवता आली नाही (%3), म्हणून Zenkle ती आहे तशीच सोडतो आणि या वेळी कोणतीही उच्च गुणसंख्या लिहीत नाही; तो पूर्वनिर्धारित उच्च गुणसंख्यांसह पुढे चालू राहतो.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>फाइल %1 लिहिता आली नाही: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>प्राथमिक</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>प्रगत</translation>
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
        <translation>HKEY_CURRENT_USER\%1 उघडता आली नाही: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>की %1 तयार करता आली नाही: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>की %1 हटवता आली नाही: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>मूल्य %1 लिहिता आले नाही: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle उच्च गुणसंख्या जतन करू शकला नाही.

%1

आधी जतन केलेल्या उच्च गुणसंख्या बदललेल्या नाहीत, आणि या सत्रातील गुणसंख्या Zenkle बंद होईपर्यंत तक्त्यात राहतील.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle उच्च गुणसंख्या वाचू शकला नाही.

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
        <translation>Zenkle हा आमचा स्वतःचा कोड्यांचा खेळ आहे, Zenkle चमूकडून.

तो मुक्त आहे: तो खेळा, त्याच्या प्रती काढा, इतरांना द्या.

खेळल्याबद्दल आणि तुमच्या सर्व कल्पनांबद्दल धन्यवाद!

आमच्याशी संपर्क साधण्यासाठी, खेळासोबत येणारी README पाहा.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle विषयी</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>जांभळा चेंडू</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>आवृत्ती %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>पट</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>पंक्ती %1, स्तंभ %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>काळा चेंडू</translation>
    </message>
    <message>
        <source>black</source>
        <translation>काळा</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>निळा चेंडू</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>निळा</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>हिरवा चेंडू</translation>
    </message>
    <message>
        <source>green</source>
        <translation>हिरवा</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>राखाडी चेंडू</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>राखाडी</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>जांभळा चेंडू</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>जांभळा</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>लाल चेंडू</translation>
    </message>
    <message>
        <source>red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>पिवळा चेंडू</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पिवळा</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>रिकामे</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>पुढचे चेंडू: अजून एकही नाही</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>पुढचे चेंडू: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>गुणसंख्या: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>नवा खेळ.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>नवे चेंडू: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 पंक्ती %2, स्तंभ %3 वरून पंक्ती %4, स्तंभ %5 वर हलवला.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>निवडलेला: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n चेंडू हटला.</numerusform>
            <numerusform>%n चेंडू हटले.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n गुण, गुणसंख्या %1.</numerusform>
            <numerusform>%n गुण, गुणसंख्या %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>पंक्ती %1, स्तंभ %2 पर्यंत मार्ग नाही.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>एकही चेंडू निवडलेला नाही: आधी एक चेंडू निवडा.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>खेळ संपला. अंतिम गुणसंख्या: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - तुम्ही विजेते आहात!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>हिरवा चेंडू</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>शाब्बास! तुम्ही उच्च गुणसंख्यांच्या तक्त्यात पोहोचलात!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>कृपया तुमचे नाव खाली लिहा, म्हणजे ते कायमचे राहील!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>तुमचे नाव</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>झाले!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>तुम्ही %n गुण मिळवला! तुम्ही “%2” उच्च गुणसंख्या तक्त्यात क्रमांक %1 वर आहात!</numerusform>
            <numerusform>तुम्ही %n गुण मिळवले! तुम्ही “%2” उच्च गुणसंख्या तक्त्यात क्रमांक %1 वर आहात!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>खेळ संपला, मित्रा!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>माहिती</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>प्राथमिक (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>मध्यम (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>प्रगत (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>या खेळाचे नियम अगदी सोपे आहेत. तुम्ही एका वेळी एक चेंडू हलवता आणि एकाच रंगाच्या पाच किंवा अधिक चेंडूंच्या आडव्या, उभ्या किंवा तिरप्या रेषा बनवण्याचा प्रयत्न करता. जमले तर ती रेषा नाहीशी होते आणि तुम्हाला काही गुण मिळतात; नाही तर पटावर आणखी तीन चेंडू टाकले जातात. लांब रेषांसाठी तुम्हाला (काही) बोनस गुण मिळतात. रेषा जितकी लांब, तितके जास्त गुण. पटावर टाकलेल्या नव्या चेंडूंचे रंग आणि जागा यादृच्छिक असतात. पट भरला की खेळ संपतो. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>चेंडू हलवण्यासाठी माउसने क्लिक करून तो निवडा आणि मग पटावर तो जिथे न्यायचा आहे तिथे क्लिक करा. त्या घरापर्यंत इतर चेंडूंनी न अडवलेला मार्ग असेल तरच चेंडू हलवता येतो. एका वेळी तुम्ही जितके जास्त चेंडू काढाल, तितके जास्त बोनस गुण मिळतील. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>पटाखालचे तीन चेंडू पटावर पुढे टाकल्या जाणाऱ्या चेंडूंचे रंग दाखवतात.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>खेळाचे तीन स्तर आहेत: पट जितका मोठा, तितकी लांब रेषा बनवावी लागते. प्राथमिक स्तरावर पाच चेंडूंच्या, मध्यम स्तरावर सहा चेंडूंच्या आणि प्रगत स्तरावर आठ चेंडूंच्या रेषा लागतात!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>शुभेच्छा!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>खेळ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>नवा खेळ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>सूचना(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Zenkle विषयी(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>उच्च गुणसंख्या(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहेर पडा(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>माहिती</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>अव्वल दहा Zenkle खेळाडू - प्राथमिक स्तर:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>अव्वल दहा Zenkle खेळाडू - मध्यम स्तर:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>अव्वल दहा Zenkle खेळाडू - प्रगत स्तर:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>गुणसंख्या</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>स्थान %1: नाव नाही</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>स्थान %1, नाव: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>स्थान %1, दिनांक: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>स्थान %1, गुणसंख्या: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - उच्च गुणसंख्यांचे तक्ते</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ठीक आहे(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>उच्च गुणसंख्यांचे तक्ते</translation>
    </message>
</context>
</TS>
