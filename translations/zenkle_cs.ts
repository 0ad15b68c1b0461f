<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>číslo %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>seznam</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>objekt</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1“ je %2 tam, kde Zenkle ukládá prázdný objekt</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>obsahuje „%1“, což nepatří k nejlepším výsledkům Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1“ je %2 tam, kde Zenkle ukládá objekt ze tří textů</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1“ obsahuje „%2“, což nepatří k nejlepším výsledkům Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1“ v „%2“ je %3 tam, kde Zenkle ukládá %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>celý počet bodů, který se vejde do 32 bitů</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>je prázdný</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>obsahuje text v UTF-16, ale Zenkle čte tento soubor jako UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>není platný JSON (%1 na bajtu %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>obsahuje seznam JSON tam, kam patří objekt se záznamy</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Složku %1 se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Soubor %1 používá jiná spuštěná kopie Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Soubor %1 se nepodařilo zamknout: jeho zámkový soubor %2 nešlo vytvořit.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>na disk se vešlo jen %1 z %2 bajtů</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>jeho velikost je %1 bajtů, což je mnohem víc než tabulka výsledků</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Soubor %1 se nepodařilo přečíst (%2), a proto zůstává tak, jak je.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Soubor nejlepších výsledků %1 se nepodařilo přečíst: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Je to odkaz na %2, který Zenkle ponechává beze změny; odkaz byl odložen stranou jako %3 a Zenkle pokračuje s výchozími nejlepšími výsledky.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Byl beze změny uschován jako %2 a Zenkle pokračuje s výchozími nejlepšími výsledky.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Nepodařilo se ho odložit jako %2 (%3), a proto ho Zenkle ponechává tak, jak je, a během tohoto spuštění nezapisuje žádné nejlepší výsledky; pokračuje s výchozími nejlepšími výsledky.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Soubor %1 se nepodařilo zapsat: %2.</translation>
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
        <translation>&amp;Hrát Zenkle hned</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle je spuštěn. Zavřete Zenkle a zvolte „Opakovat“. „Storno“ ponechá vše, jak je.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Začátečník</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pokročilý</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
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
        <translation>HKEY_CURRENT_USER\%1 se nepodařilo otevřít: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Klíč %1 se nepodařilo vytvořit: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Klíč %1 se nepodařilo odstranit: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Hodnotu %1 se nepodařilo zapsat: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle nemohl uložit nejlepší výsledky.

%1

Dříve uložené nejlepší výsledky zůstávají beze změny a výsledky z tohoto sezení zůstanou v tabulce, dokud Zenkle neukončíte.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle nemohl načíst nejlepší výsledky.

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
        <translation>Zenkle je naše vlastní logická hra od týmu Zenkle.

Je to svobodný software: hrajte, kopírujte, darujte dál.

Děkujeme, že hrajete, a děkujeme za všechny vaše nápady!

Jak se s námi spojit, najdete v souboru README, který ke hře patří.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>O hře Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Fialová kulička</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Verze %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>řádek %1, sloupec %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>černá kulička</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>modrá kulička</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zelená kulička</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>šedá kulička</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>fialová kulička</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>červená kulička</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>žlutá kulička</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>black</source>
        <translation>černá</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>šedá</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Další kuličky: zatím žádné</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Další kuličky: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Skóre: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nová hra.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nové kuličky: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>Přesunuta %1 z řádku %2, sloupce %3 na řádek %4, sloupec %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Vybráno: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Odstraněna %n kulička.</numerusform>
            <numerusform>Odstraněny %n kuličky.</numerusform>
            <numerusform>Odstraněno %n kuliček.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n bod, skóre %1.</numerusform>
            <numerusform>%n body, skóre %1.</numerusform>
            <numerusform>%n bodů, skóre %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Na řádek %1, sloupec %2 nevede žádná cesta.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Není vybrána žádná kulička: nejdřív nějakou vyberte.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Konec hry. Konečné skóre: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Jste vítěz!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Zelená kulička</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Výborně! Dostali jste se do tabulky nejlepších výsledků!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Napište prosím níže své jméno, ať tu zůstane navždy!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Hotovo!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Získali jste %n bod! Jste na %1. místě v tabulce nejlepších výsledků „%2“!</numerusform>
            <numerusform>Získali jste %n body! Jste na %1. místě v tabulce nejlepších výsledků „%2“!</numerusform>
            <numerusform>Získali jste %n bodů! Jste na %1. místě v tabulce nejlepších výsledků „%2“!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Konec hry, kamaráde!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Pravidla této hry jsou velmi jednoduchá. Přesouváte kuličky, jednu po druhé, a snažíte se z nich sestavit vodorovné, svislé nebo šikmé řady pěti nebo více kuliček stejné barvy. Když se to podaří, řada zmizí a získáte body; když ne, přibudou na hrací ploše tři další kuličky. Delší řady vám vynesou (nějaké) body navíc: čím delší řada, tím víc bodů. Barvy a místa nových kuliček na hrací ploše jsou náhodné. Hra končí, když se hrací plocha zaplní. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Kuličku přesunete tak, že ji vyberete kliknutím myši a pak kliknete na její cíl na hrací ploše. Kuličku lze přesunout, jen když k cílovému poli vede cesta, kterou nezatarasí jiné kuličky. Čím víc kuliček odstraníte najednou, tím víc bodů navíc dostanete. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Tři kuličky pod hrací plochou ukazují barvy dalších kuliček, které přibudou na hrací ploše.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Hra má tři úrovně: čím větší hrací plocha, tím delší řadu musíte sestavit. Úroveň Začátečník vyžaduje řady pěti kuliček, úroveň Pokročilý řady šesti kuliček a úroveň Expert dokonce řady osmi kuliček!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Hodně štěstí!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>Návo&amp;d...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O hře...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Nejlepší &amp;výsledky...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Začátečník (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Pokročilý (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Expert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Deset nejlepších hráčů – úroveň Začátečník:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Deset nejlepších hráčů – úroveň Pokročilý:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Deset nejlepších hráčů – úroveň Expert:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1. místo: bez jména</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1. místo, jméno: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1. místo, datum: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1. místo, skóre: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Tabulky nejlepších výsledků</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Tabulky nejlepších výsledků</translation>
    </message>
</context>
</TS>
