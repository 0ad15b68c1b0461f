<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>в нём текст в UTF-16, а Zenkle читает этот файл как UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>это некорректный JSON (%1 в байте %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>в нём список JSON там, где должен быть объект с записями</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Файл %1 занят другой копией Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Не удалось заблокировать файл %1: не удалось создать его файл блокировки %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>на диск поместилось только %1 из %2 байт</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>его размер — %1 байт, гораздо больше, чем у таблицы рекордов</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Не удалось прочитать файл %1 (%2), поэтому он оставлен как есть.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Не удалось прочитать файл рекордов %1: %2.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Он сохранён без изменений как %2, а Zenkle продолжает работу с рекордами по умолчанию.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Его не удалось переименовать в %2 (%3), поэтому Zenkle оставляет его как есть и в этом сеансе не записывает рекорды; игра продолжается с рекордами по умолчанию.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Не удалось записать файл %1: %2.</translation>
    </message>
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
        <translation>объект</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>«%1» — %2 там, где Zenkle хранит пустой объект</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>в нём есть «%1», что не относится к рекордам Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>«%1» — %2 там, где Zenkle хранит объект из трёх текстов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>в «%1» есть «%2», что не относится к рекордам Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>«%1» в «%2» — %3, а Zenkle хранит там %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>целое число очков, умещающееся в 32 бита</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Это ссылка на %2; её цель Zenkle не меняет, саму ссылку переименовали в %3, а Zenkle продолжает работу с рекордами по умолчанию.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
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
        <translation>Не удалось открыть HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Не удалось создать раздел %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Не удалось удалить раздел %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Не удалось записать параметр %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle не удалось сохранить рекорды.

%1

Ранее сохранённые рекорды не изменились, а результаты этого сеанса остаются в таблице до закрытия Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle не удалось прочитать рекорды.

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
        <translation>Zenkle — наша собственная игра-головоломка от команды Zenkle.

Это свободная программа: играй, копируй, дари её другим.

Спасибо за игру и за все твои идеи!

Как с нами связаться, написано в файле README, который прилагается к игре.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>О программе Zenkle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Версия %1 — %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Фиолетовый шар</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Поле</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>чёрный шар</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>синий шар</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>зелёный шар</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>серый шар</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>фиолетовый шар</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>красный шар</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>жёлтый шар</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Следующие шары: пока нет</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Следующие шары: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Новые шары: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 перемещён из строки %2, столбца %3 в строку %4, столбец %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Выбрано: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Убран %n шар.</numerusform>
            <numerusform>Убрано %n шара.</numerusform>
            <numerusform>Убрано %n шаров.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n очко, всего %1.</numerusform>
            <numerusform>%n очка, всего %1.</numerusform>
            <numerusform>%n очков, всего %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Нет пути к строке %1, столбцу %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Шар не выбран: сначала выбери шар.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Игра окончена. Всего очков: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle — Победа!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Отлично! У тебя новый рекорд!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Введи своё имя ниже, чтобы оно осталось навсегда!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Твой результат — %n очко! Ты на %1-м месте в таблице рекордов «%2»!</numerusform>
            <numerusform>Твой результат — %n очка! Ты на %1-м месте в таблице рекордов «%2»!</numerusform>
            <numerusform>Твой результат — %n очков! Ты на %1-м месте в таблице рекордов «%2»!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Игра окончена, приятель!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Зелёный шар</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Твоё имя</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Правила этой игры очень просты. Ты передвигаешь шары по одному, стараясь выстроить горизонтальные, вертикальные или диагональные линии из пяти или более шаров одного цвета. Если это удаётся, линия исчезает и ты получаешь очки; если нет, на поле выбрасываются ещё три шара. Более длинные линии приносят (немного) бонусных очков: чем длиннее линия, тем больше очков. Цвета и места новых шаров на поле случайны. Игра заканчивается, когда поле заполнено. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Чтобы передвинуть шар, выбери его щелчком мыши, а затем щёлкни по клетке, куда он должен попасть. Шар можно передвинуть, только если к этой клетке ведёт путь, не перекрытый другими шарами. Чем больше шаров ты убираешь за раз, тем больше бонусных очков получаешь. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Три шара под полем показывают цвета следующих шаров, которые будут выброшены на поле.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>В игре три уровня: чем больше поле, тем длиннее нужна линия. На уровне «Новичок» нужны линии из пяти шаров, на уровне «Любитель» — из шести, а на уровне «Эксперт» — из восьми шаров!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Удачи!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>Игра (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Новая игра (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>Инструкция (&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О программе (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Рекорды (&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Новичок (9x9) (&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Любитель (11x11) (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Эксперт (15x15) (&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Выход (&amp;X)</translation>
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
        <translation>Десять лучших зенклеров — уровень «Новичок»:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Десять лучших зенклеров — уровень «Любитель»:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Десять лучших зенклеров — уровень «Эксперт»:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! — Таблицы рекордов</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Таблицы рекордов</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Место %1: без имени</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Место %1, имя: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Место %1, дата: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Место %1, очки: %2</translation>
    </message>
</context>
</TS>
