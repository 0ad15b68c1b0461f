<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>број %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>листа</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>објекат</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1“ је %2 тамо где Zenkle чува празан објекат</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>садржи „%1“, што не припада најбољим резултатима игре Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1“ је %2 тамо где Zenkle чува објекат од три текста</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1“ садржи „%2“, што не припада најбољим резултатима игре Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1“ у „%2“ је %3 тамо где Zenkle чува %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>цео број поена који стаје у 32 бита</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>празна је</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>садржи текст у UTF-16, а Zenkle ову датотеку чита као UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>није исправан JSON (%1 код бајта %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>садржи JSON листу тамо где треба да буде објекат са уносима</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Фасциклу %1 није било могуће направити.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Датотеку %1 користи друга копија игре Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Датотеку %1 није било могуће закључати: није било могуће направити њену датотеку за закључавање %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>на диск је стало само %1 од %2 бајтова</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>то није обична датотека</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>велика је %1 бајтова, много више него што заузима табела резултата</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Датотеку %1 није било могуће прочитати (%2), па остаје онаква каква јесте.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Датотеку са најбољим резултатима %1 није било могуће прочитати: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 То је веза ка %2; ту датотеку Zenkle не мења, а веза је склоњена као %3 и Zenkle наставља са подразумеваним најбољим резултатима.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Сачувана је непромењена као %2 и Zenkle наставља са подразумеваним најбољим резултатима.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Није било могуће склонити је као %2 (%3), па Zenkle ту датотеку оставља онаквом каква јесте и током овог покретања не уписује најбоље резултате; наставља са подразумеваним најбољим резултатима.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Датотеку %1 није било могуће уписати: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Почетник</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Напредни</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Стручњак</translation>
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
        <translation>HKEY_CURRENT_USER\%1 није било могуће отворити: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Кључ %1 није било могуће направити: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Кључ %1 није било могуће обрисати: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Вредност %1 није било могуће уписати: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle није могао да сачува најбоље резултате.

%1

Раније сачувани најбољи резултати остају непромењени, а резултати из ове сесије остају у табели док не затворите Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle није могао да учита најбоље резултате.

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
        <translation>Zenkle је наша сопствена логичка игра, дело тима Zenkle.

Бесплатна је: играјте је, копирајте је, поклоните је даље.

Хвала што играте и хвала на свим вашим идејама!

Како да нам се јавите, прочитајте у датотеци README која долази уз игру.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>О игри Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Љубичаста куглица</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Верзија %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Табла</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>ред %1, колона %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>црна куглица</translation>
    </message>
    <message>
        <source>black</source>
        <translation>црна</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>плава куглица</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>плава</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>зелена куглица</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>сива куглица</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сива</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>љубичаста куглица</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>љубичаста</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>црвена куглица</translation>
    </message>
    <message>
        <source>red</source>
        <translation>црвена</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>жута куглица</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жута</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>празно</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Следеће куглице: још их нема</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Следеће куглице: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Резултат: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Нова игра.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Нове куглице: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>Померена је %1 из реда %2, колоне %3 у ред %4, колону %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Изабрано: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Уклоњена је %n куглица.</numerusform>
            <numerusform>Уклоњене су %n куглице.</numerusform>
            <numerusform>Уклоњено је %n куглица.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n поен, резултат %1.</numerusform>
            <numerusform>%n поена, резултат %1.</numerusform>
            <numerusform>%n поена, резултат %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>До реда %1, колоне %2 нема пута.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Ниједна куглица није изабрана: прво изаберите куглицу.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Крај игре. Коначни резултат: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Победили сте!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Зелена куглица</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Браво! Ушли сте у табелу најбољих резултата!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Молимо, упишите испод своје име да заувек остане забележено!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Ваше име</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Освојили сте %n поен! Заузели сте %1.&#xa0;место у табели најбољих резултата „%2“!</numerusform>
            <numerusform>Освојили сте %n поена! Заузели сте %1.&#xa0;место у табели најбољих резултата „%2“!</numerusform>
            <numerusform>Освојили сте %n поена! Заузели сте %1.&#xa0;место у табели најбољих резултата „%2“!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Крај игре, пријатељу!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Обавештење</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Почетник (9x9) (&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Напредни (11x11) (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Стручњак (15x15) (&amp;E)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Правила ове игре су врло једноставна. Померате куглице, једну по једну, и трудите се да сложите хоризонталне, вертикалне или дијагоналне низове од пет или више куглица исте боје. Ако успете, тај низ нестаје и добијате поене; ако не, на таблу стижу још три куглице. Дужи низови доносе (нешто) додатних поена: што је низ дужи, то је више поена. Боје и положаји нових куглица на табли су насумични. Игра се завршава када се табла попуни. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Куглицу померате тако што је изаберете кликом миша, а затим кликнете на њено одредиште на табли. Куглица може да се помери само ако до одредишног поља води пут који не затварају друге куглице. Што више куглица уклоните одједном, то више додатних поена добијате. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Три куглице испод табле показују боје следећих куглица које ће стићи на таблу.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Игра има три нивоа: што је табла већа, то дужи низ морате да сложите. На нивоу Почетник потребни су вам низови од пет куглица, на нивоу Напредни низови од шест куглица, а на нивоу Стручњак чак низови од осам куглица!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Срећно!</translation>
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
        <translation>Упутство (&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О игри (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Најбољи резултати (&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Излаз (&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Обавештење</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Десет најбољих играча – ниво Почетник:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Десет најбољих играча – ниво Напредни:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Десет најбољих играча – ниво Стручњак:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1. место: без имена</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1. место, име: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1. место, датум: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1. место, резултат: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Табеле најбољих резултата</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>У реду (&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Табеле најбољих резултата</translation>
    </message>
</context>
</TS>
