<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>संख्या %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>एक सूची</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>एक ऑब्जेक्ट</translation>
    </message>
    <message>
        <source>text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” %2 है, जहाँ Zenkle एक खाली ऑब्जेक्ट रखता है</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>इसमें “%1” है, जो Zenkle के उच्च स्कोर का हिस्सा नहीं है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” %2 है, जहाँ Zenkle तीन टेक्स्ट का एक ऑब्जेक्ट रखता है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” में “%2” है, जो Zenkle के उच्च स्कोर का हिस्सा नहीं है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%2” का “%1” %3 है, जहाँ Zenkle %4 रखता है</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>अंकों की एक पूर्ण संख्या जो 32 बिट में समा जाए</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>यह खाली है</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>यह UTF-16 टेक्स्ट है, जबकि Zenkle इस फ़ाइल को UTF-8 के रूप में पढ़ता है</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>यह मान्य JSON नहीं है (बाइट %2 पर %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>इसमें प्रविष्टियों के ऑब्जेक्ट की जगह एक JSON सूची है</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>फ़ाइल %1 को Zenkle की कोई दूसरी प्रति इस्तेमाल कर रही है।</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>फ़ाइल %1 को लॉक नहीं किया जा सका: उसकी लॉक फ़ाइल %2 नहीं बनाई जा सकी।</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 में से केवल %1 बाइट डिस्क पर समा सके</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>यह सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>यह %1 बाइट लंबी है, स्कोर की एक तालिका से कहीं ज़्यादा</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>फ़ाइल %1 पढ़ी नहीं जा सकी (%2), इसलिए उसे जैसी है वैसी ही छोड़ दिया गया है।</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>उच्च स्कोर फ़ाइल %1 पढ़ी नहीं जा सकी: %2।</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 यह %2 का एक लिंक है, जिसे Zenkle नहीं बदलता; लिंक को %3 के नाम से अलग रख दिया गया है, और Zenkle डिफ़ॉल्ट उच्च स्कोर के साथ आगे चलता है।</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 इसे बिना बदले %2 के नाम से रख लिया गया है, और Zenkle डिफ़ॉल्ट उच्च स्कोर के साथ आगे चलता है।</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 इसे %2 के नाम से अलग नहीं रखा जा सका (%3), इसलिए Zenkle इसे जैसी है वैसी ही छोड़ देता है और इस बार कोई उच्च स्कोर नहीं लिखता; वह डिफ़ॉल्ट उच्च स्कोर के साथ आगे चलता है।</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>फ़ाइल %1 लिखी नहीं जा सकी: %2।</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Zenkle</source>
        <extracomment>The game&apos;s name as the installer, the Start menu and the list of apps show it.</extracomment>
        <translation>Zenkle</translation>
    </message>
    <message>
        <source>&amp;Play Zenkle now</source>
        <extracomment>The check box on the installer&apos;s last page that starts the game; &amp; marks the key that ticks it.</extracomment>
        <translation>अभी Zenkle खेलें (&amp;P)</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle चल रहा है। Zenkle बंद करें, फिर “पुनः प्रयास करें” चुनें। “रद्द करें” सब कुछ जैसा है वैसा ही छोड़ देता है।</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>शुरुआती</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>विशेषज्ञ</translation>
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
        <translation>HKEY_CURRENT_USER\%1 खोली नहीं जा सकी: %2।</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>कुंजी %1 बनाई नहीं जा सकी: %2।</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>कुंजी %1 हटाई नहीं जा सकी: %2।</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>मान %1 लिखा नहीं जा सका: %2।</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle उच्च स्कोर सहेज नहीं सका।

%1

पहले सहेजे गए उच्च स्कोर नहीं बदले हैं, और इस सत्र के स्कोर Zenkle बंद होने तक तालिका में बने रहेंगे।</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle उच्च स्कोर पढ़ नहीं सका।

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
        <translation>Zenkle हमारा अपना पहेली खेल है, Zenkle टीम की ओर से।

यह मुक्त है: इसे खेलिए, इसकी प्रति बनाइए, इसे दूसरों को दीजिए।

खेलने के लिए और आपके सभी सुझावों के लिए धन्यवाद!

हमसे संपर्क करने के लिए, खेल के साथ आने वाली README देखिए।</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle के बारे में</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>बैंगनी गेंद</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>संस्करण %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>पंक्ति %1, स्तंभ %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>काली गेंद</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>नीली गेंद</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>हरी गेंद</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>स्लेटी गेंद</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>जामुनी गेंद</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>लाल गेंद</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>पीली गेंद</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>खाली</translation>
    </message>
    <message>
        <source>black</source>
        <translation>काली</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>नीली</translation>
    </message>
    <message>
        <source>green</source>
        <translation>हरी</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>स्लेटी</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>जामुनी</translation>
    </message>
    <message>
        <source>red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पीली</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>अगली गेंदें: अभी कोई नहीं</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>अगली गेंदें: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>स्कोर: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>नया खेल।</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>नई गेंदें: %1।</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 पंक्ति %2, स्तंभ %3 से पंक्ति %4, स्तंभ %5 पर खिसकाई गई।</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>चुनी गई: %1।</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n गेंद हटी।</numerusform>
            <numerusform>%n गेंदें हटीं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n अंक, स्कोर %1।</numerusform>
            <numerusform>%n अंक, स्कोर %1।</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>पंक्ति %1, स्तंभ %2 तक कोई रास्ता नहीं।</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>कोई गेंद नहीं चुनी गई: पहले एक गेंद चुनें।</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>खेल ख़त्म। अंतिम स्कोर: %1।</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - आप विजेता हैं!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>हरी गेंद</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>शाबाश! आपने उच्च स्कोर बनाया है!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>कृपया नीचे अपना नाम लिखें, ताकि यह हमेशा के लिए दर्ज रहे!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>हो गया!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>आपने %n अंक बनाया! आप “%2” उच्च स्कोर तालिका में %1वें स्थान पर हैं!</numerusform>
            <numerusform>आपने %n अंक बनाए! आप “%2” उच्च स्कोर तालिका में %1वें स्थान पर हैं!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>खेल ख़त्म, दोस्त!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>इस खेल के नियम बहुत सरल हैं। आप गेंदों को एक-एक करके खिसकाते हैं और एक ही रंग की पाँच या अधिक गेंदों की क्षैतिज, ऊर्ध्वाधर या तिरछी रेखाएँ बनाने की कोशिश करते हैं। सफल होने पर वह रेखा ग़ायब हो जाती है और आपको कुछ अंक मिलते हैं; नहीं तो बोर्ड पर तीन और गेंदें डाल दी जाती हैं। लंबी रेखाओं पर आपको (कुछ) बोनस अंक मिलते हैं। रेखा जितनी लंबी, अंक उतने ज़्यादा। बोर्ड पर डाली गई नई गेंदों के रंग और स्थान बेतरतीब होते हैं। बोर्ड भर जाने पर खेल ख़त्म हो जाता है। </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>किसी गेंद को खिसकाने के लिए माउस से क्लिक करके उसे चुनें और फिर बोर्ड पर उसकी मंज़िल पर क्लिक करें। गेंद तभी खिसक सकती है जब मंज़िल वाले खाने तक ऐसा रास्ता हो जिसे दूसरी गेंदों ने न रोका हो। आप एक बार में जितनी ज़्यादा गेंदें हटाएँगे, उतने ज़्यादा बोनस अंक पाएँगे। </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>बोर्ड के नीचे की तीन गेंदें आपको बोर्ड पर डाली जाने वाली अगली गेंदों के रंग दिखाती हैं।</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>खेल के तीन स्तर हैं: बोर्ड जितना बड़ा, उतनी लंबी रेखा बनानी होगी। शुरुआती स्तर पर पाँच गेंदों की, मध्यम स्तर पर छह गेंदों की और विशेषज्ञ स्तर पर आठ गेंदों की रेखाएँ चाहिए!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>शुभकामनाएँ!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>खेल(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>नया(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>निर्देश(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>परिचय(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>उच्च स्कोर(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>शुरुआती (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>मध्यम (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>विशेषज्ञ (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>शीर्ष दस Zenkle खिलाड़ी - शुरुआती स्तर:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>शीर्ष दस Zenkle खिलाड़ी - मध्यम स्तर:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>शीर्ष दस Zenkle खिलाड़ी - विशेषज्ञ स्तर:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>तारीख़</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>स्कोर</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>स्थान %1: कोई नाम नहीं</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>स्थान %1, नाम: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>स्थान %1, तारीख़: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>स्थान %1, स्कोर: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - उच्च स्कोर तालिकाएँ</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ठीक है(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>उच्च स्कोर तालिकाएँ</translation>
    </message>
</context>
</TS>
