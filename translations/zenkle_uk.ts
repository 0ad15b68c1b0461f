<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>список</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>об’єкт</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>«%1» — це %2, а Zenkle зберігає там порожній об’єкт</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>він містить «%1», що не належить до рекордів Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>«%1» — це %2, а Zenkle зберігає там об’єкт із трьох текстів</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«%1» містить «%2», що не належить до рекордів Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>«%1» у «%2» — це %3, а Zenkle зберігає там %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>ціле число очок, що вміщується у 32 біти</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>він порожній</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>він містить текст UTF-16, а Zenkle читає цей файл як UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>це некоректний JSON (%1 на байті %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>він містить список JSON там, де має бути об’єкт із записами</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Файл %1 використовує інша копія Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Не вдалося заблокувати файл %1: не вдалося створити файл блокування %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>на диск вмістилося лише %1 з %2 байтів</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>його розмір — %1 байтів, набагато більше за таблицю рекордів</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Не вдалося прочитати файл %1 (%2), тому його залишено як є.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Не вдалося прочитати файл рекордів %1: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Це посилання на %2, яке Zenkle не змінює; посилання перейменовано на %3, і Zenkle продовжує зі стандартними рекордами.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Його збережено без змін як %2, і Zenkle продовжує зі стандартними рекордами.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Його не вдалося перейменувати на %2 (%3), тому Zenkle залишає його як є і під час цього запуску не записує рекордів; гра продовжується зі стандартними рекордами.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Не вдалося записати файл %1: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Аматор</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Експерт</translation>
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
        <translation>Не вдалося відкрити HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Не вдалося створити розділ %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Не вдалося видалити розділ %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Не вдалося записати параметр %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle не вдалося зберегти рекорди.

%1

Раніше збережені рекорди не змінено, а результати цього сеансу залишаться в таблиці, доки Zenkle не завершить роботу.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle не вдалося прочитати рекорди.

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
        <translation>Zenkle — наша власна гра-головоломка від команди Zenkle.

Це вільна програма: грайте, копіюйте, даруйте її іншим.

Дякуємо, що граєте, і за всі ваші ідеї!

Як з нами зв’язатися, написано у файлі README, що постачається з грою.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Про Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Фіолетова кулька</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Версія %1 — %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>рядок %1, стовпчик %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>чорна кулька</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>синя кулька</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>зелена кулька</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>сіра кулька</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>фіолетова кулька</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>червона кулька</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>жовта кулька</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чорна</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синя</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сіра</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фіолетова</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червона</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовта</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Наступні кульки: ще немає</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Наступні кульки: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Нова гра.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Нові кульки: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1: переміщено з рядка %2, стовпчика %3 до рядка %4, стовпчика %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Вибрано: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Прибрано %n кульку.</numerusform>
            <numerusform>Прибрано %n кульки.</numerusform>
            <numerusform>Прибрано %n кульок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n очко, разом %1.</numerusform>
            <numerusform>%n очки, разом %1.</numerusform>
            <numerusform>%n очок, разом %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Немає шляху до рядка %1, стовпчика %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Кульку не вибрано: спершу виберіть кульку.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Гру закінчено. Усього очок: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle — Ви переможець!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Зелена кулька</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Чудово! Ви встановили рекорд!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Будь ласка, введіть нижче своє ім’я, щоб воно залишилося назавжди!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Ви набрали %n очко! Ви на %1-му місці в таблиці рекордів «%2»!</numerusform>
            <numerusform>Ви набрали %n очки! Ви на %1-му місці в таблиці рекордів «%2»!</numerusform>
            <numerusform>Ви набрали %n очок! Ви на %1-му місці в таблиці рекордів «%2»!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Гру закінчено, друже!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Правила цієї гри дуже прості. Ви переміщуєте кульки, по одній, намагаючись скласти горизонтальні, вертикальні або діагональні лінії з п’яти чи більше кульок одного кольору. Якщо це вдається, лінія зникає, а ви отримуєте очки; якщо ні, на поле падають ще три кульки. Довші лінії дають (трохи) бонусних очок: що довша лінія, то більше очок. Кольори та місця нових кульок на полі випадкові. Гра закінчується, коли поле заповнене. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Щоб перемістити кульку, виберіть її клацанням миші, а потім клацніть місце призначення на полі. Кульку можна перемістити, лише якщо до клітинки призначення є шлях, не перекритий іншими кульками. Що більше кульок ви приберете за раз, то більше бонусних очок отримаєте. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Три кульки під полем показують кольори наступних кульок, які впадуть на поле.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>У грі три рівні: що більше поле, то довшу лінію треба скласти. На рівні «Новачок» потрібні лінії з п’яти кульок, на рівні «Аматор» — з шести, а на рівні «Експерт» — з восьми кульок!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Щасти вам!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>Гра (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Нова (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>Правила (&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Про гру (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Рекорди (&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Новачок (9x9) (&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Аматор (11x11) (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Експерт (15x15) (&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вихід (&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Десятка найкращих — рівень «Новачок»:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Десятка найкращих — рівень «Аматор»:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Десятка найкращих — рівень «Експерт»:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Місце %1: без імені</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Місце %1, ім’я: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Місце %1, дата: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Місце %1, очки: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! — Таблиці рекордів</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Гаразд (&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Таблиці рекордів</translation>
    </message>
</context>
</TS>
