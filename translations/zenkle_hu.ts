<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>egy szám (%1)</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>egy lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>egy objektum</translation>
    </message>
    <message>
        <source>text</source>
        <translation>szöveg</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1” értéke %2, pedig a Zenkle ott egy üres objektumot tárol</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1” szerepel benne, ami nem tartozik a Zenkle dicsőséglistáihoz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1” értéke %2, pedig a Zenkle ott egy háromszöveges objektumot tárol</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1” tartalmazza ezt: „%2”, ami nem tartozik a Zenkle dicsőséglistáihoz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%2” „%1” mezőjének értéke %3, pedig a Zenkle ott ezt tárolja: %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>egész pontszám, amely elfér 32 biten</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>UTF-16 kódolású szöveg, a Zenkle viszont UTF-8-ként olvassa ezt a fájlt</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>nem érvényes JSON (%1 a(z) %2. bájtnál)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>egy JSON-listát tartalmaz ott, ahol a bejegyzések objektumának kellene lennie</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>A(z) %1 mappát nem sikerült létrehozni.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>A(z) %1 fájlt a Zenkle egy másik futó példánya használja.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>A(z) %1 fájlt nem sikerült zárolni: a(z) %2 zárolófájlt nem lehetett létrehozni.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 bájtból csak %1 fért el a lemezen</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nem szabályos fájl</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>%1 bájt hosszú, jóval több, mint egy pontszámtábla</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>A(z) %1 fájlt nem sikerült beolvasni (%2), ezért változatlanul marad.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>A(z) %1 dicsőséglista-fájlt nem sikerült beolvasni: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 A fájl egy hivatkozás erre: %2, amelyet a Zenkle változatlanul hagy; a hivatkozás félre lett téve %3 néven, és a Zenkle az alapértelmezett dicsőséglistákkal folytatja.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 A fájl változatlanul megmaradt %2 néven, és a Zenkle az alapértelmezett dicsőséglistákkal folytatja.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 A fájlt nem sikerült félretenni %2 néven (%3), ezért a Zenkle változatlanul hagyja, és ebben a futásban nem ír dicsőséglistát; az alapértelmezett dicsőséglistákkal folytatja.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>A(z) %1 fájlt nem sikerült írni: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Kezdő</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Haladó</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Szakértő</translation>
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
        <translation>A HKEY_CURRENT_USER\%1 nem nyitható meg: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>A(z) %1 kulcs nem hozható létre: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>A(z) %1 kulcs nem törölhető: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>A(z) %1 érték nem írható: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>A Zenkle nem tudta menteni a dicsőséglistákat.

%1

A korábban mentett dicsőséglisták változatlanok, és ennek a játékmenetnek az eredményei a Zenkle bezárásáig a listában maradnak.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>A Zenkle nem tudta beolvasni a dicsőséglistákat.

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
        <translation>A Zenkle a saját logikai játékunk, a Zenkle csapatától.

Szabad: játszd, másold, add tovább.

Köszönjük, hogy játszol, és köszönjük minden ötletedet!

Hogy hogyan érsz el minket, azt a játékhoz mellékelt README fájlban találod.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>A Zenkle névjegye</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Lila golyó</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Verzió: %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Játéktábla</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1. sor, %2. oszlop: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>fekete golyó</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>kék golyó</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zöld golyó</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>szürke golyó</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bíbor golyó</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>piros golyó</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>sárga golyó</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>üres</translation>
    </message>
    <message>
        <source>black</source>
        <translation>fekete</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szürke</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>bíbor</translation>
    </message>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Következő golyók: még nincsenek</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Következő golyók: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Pontszám: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Új játék.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Új golyók: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>A %1 új helye: %4. sor, %5. oszlop; a régi: %2. sor, %3. oszlop.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Kijelölve: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n golyó eltűnt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n pont, összesen %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Nincs út ide: %1. sor, %2. oszlop.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Nincs kijelölt golyó: előbb válassz egy golyót.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Vége a játéknak. Végső pontszám: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - Győztes vagy!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Zöld golyó</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Szép volt! Felkerültél a dicsőséglistára!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Írd be alább a neved, hogy örökre megmaradjon!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>A neved</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Kész!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>%n pontot szereztél! A „%2” dicsőséglistán %1. lettél!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Vége a játéknak, haver!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>A játék szabályai nagyon egyszerűek. A golyókat egyenként mozgatod, és megpróbálsz vízszintes, függőleges vagy átlós, legalább öt azonos színű golyóból álló vonalakat kirakni. Ha sikerül, a vonal eltűnik, és pontokat kapsz; ha nem, három újabb golyó kerül a táblára. A hosszabb vonalakért (némi) bónuszpont jár: minél hosszabb a vonal, annál több a pont. A táblára kerülő új golyók színe és helye véletlenszerű. A játék akkor ér véget, amikor a tábla megtelik. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Egy golyót úgy mozgathatsz, hogy egérkattintással kijelölöd, majd a táblán a célmezőjére kattintasz. Egy golyó csak akkor mozdítható, ha a célmezőig vezet olyan út, amelyet nem zárnak el más golyók. Minél több golyót tüntetsz el egyszerre, annál több bónuszpontot kapsz. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>A tábla alatti három golyó mutatja a következő, táblára kerülő golyók színét.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Három szint van: minél nagyobb a tábla, annál hosszabb vonalat kell kiraknod. A Kezdő szinten öt, a Haladó szinten hat, a Szakértő szinten pedig nyolc golyóból álló vonalak kellenek!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Sok sikert!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j játék</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Szabályok...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Dicsőséglista...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Kezdő (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Haladó (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>S&amp;zakértő (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Kilé&amp;pés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>A tíz legjobb Zenkle-játékos - Kezdő szint:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>A tíz legjobb Zenkle-játékos - Haladó szint:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>A tíz legjobb Zenkle-játékos - Szakértő szint:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Pontszám</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1. hely: nincs név</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1. hely, név: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1. hely, dátum: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1. hely, pontszám: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - Dicsőséglisták</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Dicsőséglisták</translation>
    </message>
</context>
</TS>
