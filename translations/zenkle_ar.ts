<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>العدد %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>كائن</translation>
    </message>
    <message>
        <source>text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>«%1» هو %2 في موضع يحفظ فيه Zenkle كائنًا فارغًا</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>يحتوي على «%1»، وهو ليس جزءًا من أفضل نتائج Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>«%1» هو %2 في موضع يحفظ فيه Zenkle كائنًا من ثلاثة نصوص</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«%1» يحتوي على «%2»، وهو ليس جزءًا من أفضل نتائج Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>«%1» في «%2» هو %3، في موضع يحفظ فيه Zenkle %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>عددًا صحيحًا من النقاط يتسع له 32 بت</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>الملف نص بترميز UTF-16، بينما يقرأ Zenkle هذا الملف بترميز UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ليس JSON صالحًا (%1 عند البايت %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>يحتوي على قائمة JSON في موضع كائن الإدخالات</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>الملف %1 مستخدم من نسخة أخرى من Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>تعذّر قفل الملف %1: تعذّر إنشاء ملف القفل %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>لم يُكتب على القرص إلا %1 من %2 بايت</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>حجمه %1 بايت، وهذا أكبر بكثير من جدول نتائج</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>تعذّرت قراءة الملف %1 (%2)، لذا تُرك كما هو.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>تعذّرت قراءة ملف أفضل النتائج %1: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 إنه رابط إلى %2، ولا يغيّر Zenkle الهدف؛ نُقل الرابط جانبًا باسم %3، ويتابع Zenkle بأفضل النتائج الافتراضية.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 حُفظ دون تغيير باسم %2، ويتابع Zenkle بأفضل النتائج الافتراضية.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 تعذّر وضعه جانبًا باسم %2 (%3)، لذا يتركه Zenkle كما هو ولا يكتب أي نتائج خلال هذا التشغيل؛ ويتابع بأفضل النتائج الافتراضية.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>تعذّرت الكتابة في الملف %1: %2.</translation>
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
        <translation>العب Zenkle الآن (&amp;P)</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle قيد التشغيل. أغلق Zenkle ثم اختر «إعادة المحاولة». يُبقي «إلغاء الأمر» كل شيء كما هو.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>مبتدئ</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>خبير</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>HKEY_CURRENT_USER\%1 could not be opened: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>تعذّر فتح HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>تعذّر إنشاء المفتاح %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>تعذّر حذف المفتاح %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>تعذّرت كتابة القيمة %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>تعذّر على Zenkle حفظ أفضل النتائج.

%1

أفضل النتائج المحفوظة سابقًا لم تتغير، وتبقى نتائج هذه الجلسة في الجدول حتى يُغلق Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>تعذّر على Zenkle قراءة أفضل النتائج.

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
        <translation>‏Zenkle لعبة ألغاز من صنعنا، من فريق Zenkle.

إنها حرة: العبها، وانسخها، وأهدها لغيرك.

شكرًا لك على اللعب، وعلى كل أفكارك!

لتتواصل معنا، انظر ملف README المرفق باللعبة.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>حول Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>كرة بنفسجية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>الإصدار %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>الصف %1، العمود %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>كرة سوداء</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>كرة زرقاء</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>كرة خضراء</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>كرة رمادية</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>كرة أرجوانية</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>كرة حمراء</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>كرة صفراء</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>black</source>
        <translation>سوداء</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>زرقاء</translation>
    </message>
    <message>
        <source>green</source>
        <translation>خضراء</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>رمادية</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>أرجوانية</translation>
    </message>
    <message>
        <source>red</source>
        <translation>حمراء</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>صفراء</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>الكرات التالية: لا شيء بعد</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>الكرات التالية: %1، %2، %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>النتيجة: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>لعبة جديدة.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>كرات جديدة: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>نُقلت %1 من الصف %2، العمود %3 إلى الصف %4، العمود %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>المحدَّدة: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>أُزيلت %n كرة.</numerusform>
            <numerusform>أُزيلت كرة واحدة.</numerusform>
            <numerusform>أُزيلت كرتان.</numerusform>
            <numerusform>أُزيلت %n كرات.</numerusform>
            <numerusform>أُزيلت %n كرة.</numerusform>
            <numerusform>أُزيلت %n كرة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n نقطة، النتيجة %1.</numerusform>
            <numerusform>نقطة واحدة، النتيجة %1.</numerusform>
            <numerusform>نقطتان، النتيجة %1.</numerusform>
            <numerusform>%n نقاط، النتيجة %1.</numerusform>
            <numerusform>%n نقطة، النتيجة %1.</numerusform>
            <numerusform>%n نقطة، النتيجة %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>لا طريق إلى الصف %1، العمود %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>لا كرة محددة: اختر كرة أولًا.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>انتهت اللعبة. النتيجة النهائية: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>‏Zenkle - أنت فائز!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>كرة خضراء</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>أحسنت! لقد حققت نتيجة عالية!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>من فضلك، اكتب اسمك أدناه ليبقى إلى الأبد!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>تم!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>أحرزت %n نقطة! أنت في المركز %1 في جدول أفضل النتائج «%2»!</numerusform>
            <numerusform>أحرزت نقطة واحدة! أنت في المركز %1 في جدول أفضل النتائج «%2»!</numerusform>
            <numerusform>أحرزت نقطتين! أنت في المركز %1 في جدول أفضل النتائج «%2»!</numerusform>
            <numerusform>أحرزت %n نقاط! أنت في المركز %1 في جدول أفضل النتائج «%2»!</numerusform>
            <numerusform>أحرزت %n نقطة! أنت في المركز %1 في جدول أفضل النتائج «%2»!</numerusform>
            <numerusform>أحرزت %n نقطة! أنت في المركز %1 في جدول أفضل النتائج «%2»!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>انتهت اللعبة يا صاح!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>قواعد هذه اللعبة بسيطة جدًا. تحرّك الكرات، واحدة في كل مرة، محاولًا تكوين خطوط أفقية أو رأسية أو قطرية من خمس كرات أو أكثر من اللون نفسه. إن نجحت، يختفي الخط وتحصل على بعض النقاط، وإن لم تنجح، تُلقى ثلاث كرات أخرى على اللوحة. الخطوط الأطول تمنحك (بعض) النقاط الإضافية: كلما طال الخط زادت النقاط. ألوان الكرات الجديدة ومواضعها على اللوحة عشوائية. تنتهي اللعبة حين تمتلئ اللوحة. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>لتحريك كرة، اخترها بنقرة من الفأرة ثم انقر على وجهتها في اللوحة. لا يمكن تحريك الكرة إلا إذا كان هناك طريق إلى الخانة المقصودة لا تسدّه كرات أخرى. كلما أزلت كرات أكثر دفعة واحدة، حصلت على نقاط إضافية أكثر. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>تُريك الكرات الثلاث أسفل اللوحة ألوان الكرات التالية التي ستُلقى على اللوحة.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>في اللعبة ثلاثة مستويات: كلما كبرت اللوحة، طال الخط الذي عليك تكوينه. يتطلب مستوى المبتدئ خطوطًا من خمس كرات، والمستوى المتوسط خطوطًا من ست كرات، ومستوى الخبير خطوطًا من ثماني كرات!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>حظًا سعيدًا!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>اللعبة(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>جديدة(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>التعليمات(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>حول(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>أفضل النتائج(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>مبتدئ (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>متوسط (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>خبير (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>أفضل عشرة لاعبين - مستوى مبتدئ:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>أفضل عشرة لاعبين - مستوى متوسط:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>أفضل عشرة لاعبين - مستوى خبير:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>المركز %1: بلا اسم</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>المركز %1، الاسم: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>المركز %1، التاريخ: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>المركز %1، النتيجة: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>‏Zenkle! - جداول أفضل النتائج</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>موافق(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>جداول أفضل النتائج</translation>
    </message>
</context>
</TS>
