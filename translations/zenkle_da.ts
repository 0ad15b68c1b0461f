<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>tallet %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>en liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>et objekt</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>»%1« er %2, hvor Zenkle gemmer et tomt objekt</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>den indeholder »%1«, som ikke hører til Zenkles highscorelister</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>»%1« er %2, hvor Zenkle gemmer et objekt med tre tekster</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>»%1« indeholder »%2«, som ikke hører til Zenkles highscorelister</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>»%1« i »%2« er %3, hvor Zenkle gemmer %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>et helt antal point, der kan være i 32 bit</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>den er tom</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>den indeholder UTF-16-tekst, men Zenkle læser filen som UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>den er ikke gyldig JSON (%1 ved byte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>den indeholder en JSON-liste, hvor objektet med posterne hører hjemme</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mappen %1 kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Filen %1 bruges af en anden kørende Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Filen %1 kunne ikke låses: dens låsefil %2 kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>kun %1 af %2 byte var der plads til på disken</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>den er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>den fylder %1 byte, langt mere end en highscoreliste</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Filen %1 kunne ikke læses (%2), så den bliver, som den er.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Highscorefilen %1 kunne ikke læses: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Den er et link til %2, som Zenkle lader være uændret; linket blev flyttet til side som %3, og Zenkle fortsætter med standard-highscorelisterne.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Den blev gemt uændret som %2, og Zenkle fortsætter med standard-highscorelisterne.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Den kunne ikke lægges til side som %2 (%3), så Zenkle lader den være, som den er, og skriver ingen highscores i denne kørsel; Zenkle fortsætter med standard-highscorelisterne.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Filen %1 kunne ikke skrives: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Begynder</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Øvet</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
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
        <translation>HKEY_CURRENT_USER\%1 kunne ikke åbnes: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nøglen %1 kunne ikke oprettes: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nøglen %1 kunne ikke slettes: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Værdien %1 kunne ikke skrives: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle kunne ikke gemme highscorelisterne.

%1

De highscores, der blev gemt før, er uændrede, og resultaterne fra denne session bliver i listen, indtil Zenkle afsluttes.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle kunne ikke læse highscorelisterne.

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
        <translation>Zenkle er vores eget tænkespil, lavet af Zenkle-holdet.

Det er frit: spil det, kopier det, giv det væk.

Tak, fordi du spiller, og tak for alle dine idéer!

Hvordan du kontakter os, står i README-filen, der følger med spillet.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Om Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Violet kugle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Version %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Spillebræt</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>række %1, kolonne %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>sort kugle</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blå kugle</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>grøn kugle</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>grå kugle</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>lilla kugle</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rød kugle</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gul kugle</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>tom</translation>
    </message>
    <message>
        <source>black</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grøn</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rød</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Næste kugler: ingen endnu</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Næste kugler: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Point: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nyt spil.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nye kugler: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 flyttet fra række %2, kolonne %3 til række %4, kolonne %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Valgt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n kugle fjernet.</numerusform>
            <numerusform>%n kugler fjernet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n point, i alt %1.</numerusform>
            <numerusform>%n point, i alt %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Ingen vej til række %1, kolonne %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Ingen kugle valgt: vælg først en kugle.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Spillet er slut. Point i alt: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Du er en vinder!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Grøn kugle</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Flot klaret! Du har fået en plads på highscorelisten!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Skriv dit navn herunder, så det bliver stående for altid!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Færdig!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Du fik %n point! Du er nummer %1 på highscorelisten »%2«!</numerusform>
            <numerusform>Du fik %n point! Du er nummer %1 på highscorelisten »%2«!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Spillet er slut, makker!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Reglerne for dette spil er meget enkle. Du flytter kuglerne, én ad gangen, og prøver at lave vandrette, lodrette eller diagonale linjer af fem eller flere kugler i samme farve. Lykkes det, forsvinder linjen, og du får point; hvis ikke, kommer der tre nye kugler på brættet. Længere linjer giver dig (nogle) bonuspoint: jo længere linje, jo flere point. Farverne og pladserne for de nye kugler på brættet er tilfældige. Spillet slutter, når brættet er fyldt. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Du flytter en kugle ved at vælge den med et museklik og derefter klikke på dens mål på brættet. En kugle kan kun flyttes, hvis der er en vej til målfeltet, som ikke er spærret af andre kugler. Jo flere kugler du fjerner på én gang, jo flere bonuspoint får du. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>De tre kugler under brættet viser dig farverne på de næste kugler, der kommer på brættet.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Der er tre niveauer: jo større bræt, jo længere linjer skal du lave. Niveauet Begynder kræver linjer af fem kugler, niveauet Øvet linjer af seks kugler, og niveauet Ekspert linjer af otte kugler!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Held og lykke!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spil</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Vejledning...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Highscores...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Begynder (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Øve&amp;t (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Ekspert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Top ti zenklere – niveau Begynder:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Top ti zenklere – niveau Øvet:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Top ti zenklere – niveau Ekspert:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Point</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Plads %1: intet navn</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Plads %1, navn: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Plads %1, dato: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Plads %1, point: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Highscorelister</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Highscorelister</translation>
    </message>
</context>
</TS>
