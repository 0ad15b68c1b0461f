<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>عدد %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>یک فهرست</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>یک شیء</translation>
    </message>
    <message>
        <source>text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>«%1» %2 است، جایی که Zenkle یک شیء خالی نگه می‌دارد</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«%1» را در خود دارد که جزو امتیازهای برتر Zenkle نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>«%1» %2 است، جایی که Zenkle یک شیء از سه متن نگه می‌دارد</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«%1» «%2» را در خود دارد که جزو امتیازهای برتر Zenkle نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>«%1» در «%2» %3 است، جایی که Zenkle %4 نگه می‌دارد</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>عددی صحیح از امتیاز که در ۳۲ بیت جا شود</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>پرونده خالی است</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>متن UTF-16 است، ولی Zenkle این پرونده را به‌صورت UTF-8 می‌خواند</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>JSON معتبر نیست (%1 در بایت %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>فهرستی JSON دارد، جایی که باید شیء مدخل‌ها باشد</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>پوشهٔ %1 ساخته نشد.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>پروندهٔ %1 در دست نسخهٔ دیگری از Zenkle است.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>پروندهٔ %1 قفل نشد: پروندهٔ قفل آن، %2، ساخته نشد.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>فقط %1 بایت از %2 بایت روی دیسک جا شد</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>پروندهٔ معمولی نیست</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>اندازه‌اش %1 بایت است، بسیار بیشتر از یک جدول امتیاز</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>پروندهٔ %1 خوانده نشد (%2)، پس همان‌طور که هست رها شد.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>پروندهٔ امتیازهای برتر %1 خوانده نشد: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 این پرونده پیوندی به %2 است که Zenkle آن را تغییر نمی‌دهد؛ پیوند با نام %3 کنار گذاشته شد و Zenkle با امتیازهای برتر پیش‌فرض ادامه می‌دهد.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 پرونده بدون تغییر با نام %2 نگه داشته شد و Zenkle با امتیازهای برتر پیش‌فرض ادامه می‌دهد.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 پرونده با نام %2 کنار گذاشته نشد (%3)، پس Zenkle آن را همان‌طور که هست رها می‌کند و در این اجرا هیچ امتیاز برتری نمی‌نویسد؛ با امتیازهای برتر پیش‌فرض ادامه می‌دهد.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>پروندهٔ %1 نوشته نشد: %2.</translation>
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
        <translation>اکنون Zenkle را بازی کنید (&amp;P)</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle در حال اجراست. Zenkle را ببندید و سپس «تلاش مجدد» را انتخاب کنید. «لغو» همه چیز را همان‌طور که هست نگه می‌دارد.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>مبتدی</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>حرفه‌ای</translation>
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
        <translation>‏HKEY_CURRENT_USER\%1 باز نشد: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>کلید %1 ساخته نشد: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>کلید %1 حذف نشد: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>مقدار %1 نوشته نشد: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>‏Zenkle نتوانست امتیازهای برتر را ذخیره کند.

%1

امتیازهای برتری که پیش‌تر ذخیره شده‌اند تغییری نکرده‌اند و امتیازهای این نشست تا وقتی Zenkle بسته شود در جدول می‌مانند.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>‏Zenkle نتوانست امتیازهای برتر را بخواند.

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
        <translation>‏Zenkle بازی معمایی خود ماست، ساختهٔ گروه Zenkle.

آزاد است: بازی کنید، کپی کنید، به دیگران هدیه دهید.

از اینکه بازی می‌کنید و برای همهٔ ایده‌هایتان سپاسگزاریم!

برای تماس با ما، پروندهٔ README همراه بازی را ببینید.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>دربارهٔ Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>توپ بنفش</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>نگارش %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>صفحهٔ بازی</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>سطر %1، ستون %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>توپ سیاه</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>توپ آبی</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>توپ سبز</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>توپ خاکستری</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>توپ بنفش</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>توپ قرمز</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>توپ زرد</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>خالی</translation>
    </message>
    <message>
        <source>black</source>
        <translation>سیاه</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>آبی</translation>
    </message>
    <message>
        <source>green</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>خاکستری</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفش</translation>
    </message>
    <message>
        <source>red</source>
        <translation>قرمز</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>زرد</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>توپ‌های بعدی: هنوز هیچ</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>توپ‌های بعدی: %1، %2، %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>امتیاز: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>بازی جدید.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>توپ‌های تازه: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 از سطر %2، ستون %3 به سطر %4، ستون %5 رفت.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>انتخاب‌شده: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n توپ پاک شد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n امتیاز، امتیاز کل %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>راهی به سطر %1، ستون %2 نیست.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>توپی انتخاب نشده: اول یک توپ انتخاب کنید.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>بازی تمام شد. امتیاز نهایی: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>‏Zenkle - برنده شدید!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>توپ سبز</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>آفرین! به امتیاز برتر رسیدید!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>لطفاً نامتان را در پایین بنویسید تا برای همیشه بماند!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>نام شما</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>تمام!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>%n امتیاز گرفتید! در جدول امتیازهای برتر «%2» در رتبهٔ %1 هستید!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>بازی تمام شد، رفیق!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>قواعد این بازی بسیار ساده است. توپ‌ها را یکی‌یکی جابه‌جا می‌کنید و می‌کوشید خط‌های افقی، عمودی یا مورب از پنج توپ هم‌رنگ یا بیشتر بسازید. اگر موفق شوید، آن خط ناپدید می‌شود و امتیاز می‌گیرید؛ اگر نه، سه توپ دیگر روی صفحه می‌افتد. خط‌های بلندتر (کمی) امتیاز جایزه دارند: هرچه خط بلندتر، امتیاز بیشتر. رنگ و جای توپ‌های تازه روی صفحه تصادفی است. بازی وقتی تمام می‌شود که صفحه پر شود. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>برای جابه‌جا کردن یک توپ، با کلیک موش آن را انتخاب کنید و سپس روی مقصدش در صفحه کلیک کنید. توپ فقط وقتی جابه‌جا می‌شود که راهی تا خانهٔ مقصد باشد که توپ‌های دیگر آن را نبسته باشند. هرچه توپ‌های بیشتری را یک‌جا بردارید، امتیاز جایزهٔ بیشتری می‌گیرید. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>سه توپ زیر صفحه رنگ توپ‌های بعدی را که روی صفحه می‌افتند نشان می‌دهند.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>بازی سه سطح دارد: هرچه صفحه بزرگ‌تر، خطی که باید بسازید بلندتر. سطح مبتدی خط‌های پنج‌توپی می‌خواهد، سطح متوسط خط‌های شش‌توپی و سطح حرفه‌ای خط‌های هشت‌توپی!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>موفق باشید!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>بازی(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>بازی جدید(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>راهنما(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>درباره(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>امتیازهای برتر(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>مبتدی (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>متوسط (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>حرفه‌ای (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>ده بازیکن برتر Zenkle - سطح مبتدی:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>ده بازیکن برتر Zenkle - سطح متوسط:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>ده بازیکن برتر Zenkle - سطح حرفه‌ای:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>امتیاز</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>رتبهٔ %1: بی‌نام</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>رتبهٔ %1، نام: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>رتبهٔ %1، تاریخ: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>رتبهٔ %1، امتیاز: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>‏Zenkle! - جدول‌های امتیازهای برتر</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>تأیید(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>جدول‌های امتیازهای برتر</translation>
    </message>
</context>
</TS>
