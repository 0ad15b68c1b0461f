<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>числото %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>списък</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>обект</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1“ е %2 там, където Zenkle пази празен обект</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>съдържа „%1“, което не е част от класациите на Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1“ е %2 там, където Zenkle пази обект от три текста</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1“ съдържа „%2“, което не е част от класациите на Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1“ в „%2“ е %3 там, където Zenkle пази %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>цял брой точки, който се побира в 32 бита</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>празен е</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>съдържа текст в UTF-16, а Zenkle чете този файл като UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>не е валиден JSON (%1 при байт %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>съдържа списък JSON там, където трябва да е обектът със записите</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Папката %1 не можа да бъде създадена.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Файлът %1 се използва от друго работещо копие на Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Файлът %1 не можа да бъде заключен: заключващият му файл %2 не можа да бъде създаден.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>само %1 от %2 байта се побраха на диска</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>не е обикновен файл</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>голям е %1 байта, много повече от една класация</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Файлът %1 не можа да бъде прочетен (%2), затова остава както си е.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Файлът с класациите %1 не можа да бъде прочетен: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Той е връзка към %2, който Zenkle оставя непроменен; връзката беше преместена настрани като %3 и Zenkle продължава с класациите по подразбиране.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Той беше запазен непроменен като %2 и Zenkle продължава с класациите по подразбиране.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Той не можа да бъде преместен настрани като %2 (%3), затова Zenkle го оставя както си е и не записва класации по време на тази сесия; продължава с класациите по подразбиране.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Файлът %1 не можа да бъде записан: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Начинаещ</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Напреднал</translation>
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
        <translation>HKEY_CURRENT_USER\%1 не можа да бъде отворен: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Ключът %1 не можа да бъде създаден: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Ключът %1 не можа да бъде изтрит: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Стойността %1 не можа да бъде записана: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle не успя да запише класациите.

%1

Записаните преди класации са непроменени, а резултатите от тази сесия остават в таблицата, докато Zenkle не бъде затворен.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle не успя да прочете класациите.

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
        <translation>Zenkle е нашата собствена логическа игра, от екипа на Zenkle.

Това е свободна програма: играй на нея, копирай я, подарявай я.

Благодарим ти, че играеш, и за всичките ти идеи!

Как да се свържеш с нас, ще намериш във файла README, който идва с играта.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>За Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Виолетова топка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Версия %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Игрално поле</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>ред %1, колона %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>черна топка</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>синя топка</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>зелена топка</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>сива топка</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>лилава топка</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>червена топка</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>жълта топка</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>празно</translation>
    </message>
    <message>
        <source>black</source>
        <translation>черна</translation>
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
        <translation>сива</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>лилава</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червена</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жълта</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Следващи топки: още няма</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Следващи топки: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Точки: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Нова игра.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Нови топки: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 е преместена от ред %2, колона %3 на ред %4, колона %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Избрана: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Премахната е %n топка.</numerusform>
            <numerusform>Премахнати са %n топки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n точка, общо %1.</numerusform>
            <numerusform>%n точки, общо %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Няма път до ред %1, колона %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Няма избрана топка: първо избери топка.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Играта свърши. Общо точки: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Ти си победител!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Зелена топка</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Браво! Попадна в класацията!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Напиши името си отдолу, за да остане завинаги!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Твоето име</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Събра %n точка! Ти си на място %1 в класацията „%2“!</numerusform>
            <numerusform>Събра %n точки! Ти си на място %1 в класацията „%2“!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Играта свърши, приятел!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Правилата на тази игра са много прости. Местиш топките една по една и се опитваш да подредиш хоризонтални, вертикални или диагонални редици от пет или повече топки с еднакъв цвят. Ако успееш, редицата изчезва и получаваш точки; ако не, на полето се появяват още три топки. По-дългите редици ти носят (малко) бонус точки: колкото по-дълга е редицата, толкова повече точки. Цветовете и местата на новите топки на полето са случайни. Играта свършва, когато полето се запълни. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>За да преместиш топка, избери я с щракване на мишката и после щракни върху целта ѝ на полето. Топка може да бъде преместена само ако до целевата клетка има път, който не е препречен от други топки. Колкото повече топки премахнеш наведнъж, толкова повече бонус точки получаваш. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Трите топки под полето ти показват цветовете на следващите топки, които ще се появят на полето.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Играта има три нива: колкото по-голямо е полето, толкова по-дълга редица трябва да подредиш. На ниво Начинаещ са нужни редици от пет топки, на ниво Напреднал – от шест топки, а на ниво Експерт – от осем топки!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Успех!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>Игра (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Нова игра (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>Инструкции (&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>За играта (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Класации (&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Начинаещ (9x9) (&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Напреднал (11x11) (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Експерт (15x15) (&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Изход (&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Десетте най-добри играчи на Zenkle – ниво Начинаещ:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Десетте най-добри играчи на Zenkle – ниво Напреднал:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Десетте най-добри играчи на Zenkle – ниво Експерт:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Място %1: без име</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Място %1, име: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Място %1, дата: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Място %1, точки: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Класации</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Класации</translation>
    </message>
</context>
</TS>
