<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>সংখ্যা %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>একটি লিস্ট</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>একটি অবজেক্ট</translation>
    </message>
    <message>
        <source>text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” হলো %2, যেখানে Zenkle একটি খালি অবজেক্ট রাখে</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>এতে “%1” আছে, যা Zenkle-এর সেরা স্কোরের অংশ নয়</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” হলো %2, যেখানে Zenkle তিনটি টেক্সটের একটি অবজেক্ট রাখে</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1”-এ “%2” আছে, যা Zenkle-এর সেরা স্কোরের অংশ নয়</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%2”-এর “%1” হলো %3, যেখানে Zenkle %4 রাখে</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 বিটে আঁটে এমন পূর্ণসংখ্যার পয়েন্ট</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>এটি খালি</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>এটি UTF-16 টেক্সট, অথচ Zenkle এই ফাইলটি UTF-8 হিসেবে পড়ে</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>এটি বৈধ JSON নয় (বাইট %2-এ %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>এতে এন্ট্রিগুলোর অবজেক্টের জায়গায় একটি JSON লিস্ট আছে</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>ফোল্ডার %1 তৈরি করা যায়নি।</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Zenkle-এর আরেকটি কপি ফাইল %1 ব্যবহার করছে।</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>ফাইল %1 লক করা যায়নি: এর লক ফাইল %2 তৈরি করা যায়নি।</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>ডিস্কে %2 বাইটের মধ্যে মাত্র %1 বাইট আঁটল</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>এটি সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>এটি %1 বাইট লম্বা, একটি স্কোরের তালিকার চেয়ে অনেক বেশি</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>ফাইল %1 পড়া যায়নি (%2), তাই এটি যেমন ছিল তেমনই রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>সেরা স্কোরের ফাইল %1 পড়া যায়নি: %2।</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 এটি %2-এর একটি লিংক, যা Zenkle বদলায় না; লিংকটি %3 নামে সরিয়ে রাখা হয়েছে, আর Zenkle ডিফল্ট সেরা স্কোর নিয়ে চলতে থাকে।</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 এটি না বদলে %2 নামে রেখে দেওয়া হয়েছে, আর Zenkle ডিফল্ট সেরা স্কোর নিয়ে চলতে থাকে।</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 এটি %2 নামে সরিয়ে রাখা যায়নি (%3), তাই Zenkle এটি যেমন আছে তেমনই রাখে এবং এবার চলার সময় কোনো সেরা স্কোর লেখে না; তবে ডিফল্ট সেরা স্কোর নিয়ে চলতে থাকে।</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ফাইল %1 লেখা যায়নি: %2।</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>শিক্ষানবিশ</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>মাঝারি</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>বিশেষজ্ঞ</translation>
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
        <translation>HKEY_CURRENT_USER\%1 খোলা যায়নি: %2।</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>কী %1 তৈরি করা যায়নি: %2।</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>কী %1 মোছা যায়নি: %2।</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>মান %1 লেখা যায়নি: %2।</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle সেরা স্কোর সংরক্ষণ করতে পারেনি।

%1

আগে সংরক্ষিত সেরা স্কোর বদলায়নি, আর এই সেশনের স্কোর Zenkle বন্ধ না হওয়া পর্যন্ত তালিকায় থাকবে।</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle সেরা স্কোর পড়তে পারেনি।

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
        <translation>Zenkle আমাদের নিজেদের ধাঁধার খেলা, Zenkle দলের তৈরি।

এটি মুক্ত: খেলুন, কপি করুন, অন্যকে দিন।

খেলার জন্য এবং আপনার সব ভাবনার জন্য ধন্যবাদ!

আমাদের সঙ্গে যোগাযোগ করতে খেলার সঙ্গে আসা README দেখুন।</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle পরিচিতি</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>বেগুনি বল</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>সংস্করণ %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>বোর্ড</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>সারি %1, কলাম %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>কালো বল</translation>
    </message>
    <message>
        <source>black</source>
        <translation>কালো</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>নীল বল</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>নীল</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>সবুজ বল</translation>
    </message>
    <message>
        <source>green</source>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>ধূসর বল</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>ধূসর</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>বেগুনি বল</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>বেগুনি</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>লাল বল</translation>
    </message>
    <message>
        <source>red</source>
        <translation>লাল</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>হলুদ বল</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>খালি</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>পরের বল: এখনও নেই</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>পরের বল: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>স্কোর: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>নতুন খেলা।</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>নতুন বল: %1।</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 সারি %2, কলাম %3 থেকে সারি %4, কলাম %5-এ সরানো হলো।</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>বেছে নেওয়া হয়েছে: %1।</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%nটি বল মুছে গেল।</numerusform>
            <numerusform>%nটি বল মুছে গেল।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n পয়েন্ট, স্কোর %1।</numerusform>
            <numerusform>%n পয়েন্ট, স্কোর %1।</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>সারি %1, কলাম %2 পর্যন্ত কোনো পথ নেই।</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>কোনো বল বেছে নেওয়া হয়নি: আগে একটি বল বেছে নিন।</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>খেলা শেষ। চূড়ান্ত স্কোর: %1।</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - আপনি বিজয়ী!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>সবুজ বল</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>দারুণ! আপনি সেরা স্কোরের তালিকায় জায়গা পেয়েছেন!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>অনুগ্রহ করে নিচে আপনার নাম লিখুন, যাতে এটি চিরকাল থেকে যায়!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>আপনার নাম</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>হয়ে গেছে!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>আপনি %n পয়েন্ট পেয়েছেন! “%2” সেরা স্কোরের তালিকায় আপনি %1 নম্বর স্থানে আছেন!</numerusform>
            <numerusform>আপনি %n পয়েন্ট পেয়েছেন! “%2” সেরা স্কোরের তালিকায় আপনি %1 নম্বর স্থানে আছেন!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>খেলা শেষ, বন্ধু!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>তথ্য</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>শিক্ষানবিশ (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>মাঝারি (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>বিশেষজ্ঞ (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>এই খেলার নিয়ম খুব সহজ। আপনি একবারে একটি করে বল সরাবেন, আর চেষ্টা করবেন একই রঙের পাঁচ বা তার বেশি বল দিয়ে অনুভূমিক, উল্লম্ব বা কোনাকুনি লাইন তৈরি করতে। সফল হলে সেই লাইনটি মুছে যায় এবং আপনি কিছু পয়েন্ট পান; না হলে বোর্ডে আরও তিনটি বল ফেলা হয়। লম্বা লাইনে আপনি (কিছু) বোনাস পয়েন্ট পাবেন। লাইন যত লম্বা, পয়েন্ট তত বেশি। বোর্ডে ফেলা নতুন বলগুলোর রং ও জায়গা এলোমেলো। বোর্ড ভরে গেলে খেলা শেষ হয়। </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>কোনো বল সরাতে মাউসে ক্লিক করে বলটি বেছে নিন, তারপর বোর্ডে তার গন্তব্যে ক্লিক করুন। গন্তব্যের ঘর পর্যন্ত অন্য বল দিয়ে আটকে নেই এমন একটি পথ থাকলে তবেই বলটি সরানো যায়। একবারে যত বেশি বল মুছে ফেলবেন, তত বেশি বোনাস পয়েন্ট পাবেন। </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>বোর্ডের নিচের তিনটি বল দেখায়, এরপর বোর্ডে কোন কোন রঙের বল ফেলা হবে।</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>খেলার তিনটি স্তর আছে: বোর্ড যত বড়, তত লম্বা লাইন তৈরি করতে হয়। শিক্ষানবিশ স্তরে পাঁচটি বলের, মাঝারি স্তরে ছয়টি বলের, আর বিশেষজ্ঞ স্তরে আটটি বলের লাইন লাগে!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>শুভকামনা!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>খেলা(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>নতুন(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>নির্দেশনা(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>পরিচিতি(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>সেরা স্কোর(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থান(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>তথ্য</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>সেরা দশ Zenkle খেলোয়াড় - শিক্ষানবিশ স্তর:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>সেরা দশ Zenkle খেলোয়াড় - মাঝারি স্তর:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>সেরা দশ Zenkle খেলোয়াড় - বিশেষজ্ঞ স্তর:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>স্কোর</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>স্থান %1: কোনো নাম নেই</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>স্থান %1, নাম: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>স্থান %1, তারিখ: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>স্থান %1, স্কোর: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - সেরা স্কোরের তালিকা</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ঠিক আছে(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>সেরা স্কোরের তালিকা</translation>
    </message>
</context>
</TS>
