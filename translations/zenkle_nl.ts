<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>het is leeg</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>het is UTF-16-tekst, en Zenkle leest dit bestand als UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>het is geen geldige JSON (%1 bij byte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>het bevat een JSON-lijst waar het object met de items hoort</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Het bestand %1 wordt gebruikt door een andere kopie van Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Het bestand %1 kon niet worden vergrendeld: het vergrendelbestand %2 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>slechts %1 van %2 bytes pasten op de schijf</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>het is %1 bytes groot, veel meer dan een scoretabel</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Het bestand %1 kon niet worden gelezen (%2) en blijft daarom zoals het is.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Het topscorebestand %1 kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Het is ongewijzigd bewaard als %2, en Zenkle gaat verder met de standaardtopscores.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Het kon niet opzij worden gezet als %2 (%3). Zenkle laat het daarom zoals het is en schrijft tijdens deze sessie geen topscores; het gaat verder met de standaardtopscores.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Het bestand %1 kon niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>het getal %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>een lijst</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>‘%1’ is %2 waar Zenkle een leeg object bewaart</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>het bevat ‘%1’, dat niet bij de topscores van Zenkle hoort</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>‘%1’ is %2 waar Zenkle een object van drie teksten bewaart</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>‘%1’ bevat ‘%2’, dat niet bij de topscores van Zenkle hoort</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>‘%1’ van ‘%2’ is %3, waar Zenkle %4 bewaart</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>een geheel aantal punten dat in 32 bits past</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Het is een koppeling naar %2; Zenkle laat het doel ongewijzigd, de koppeling is opzij gezet als %3, en Zenkle gaat verder met de standaardtopscores.</translation>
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
        <translation>Zenkle nu &amp;spelen</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle is actief. Sluit Zenkle en kies dan ‘Opnieuw’. ‘Annuleren’ laat alles zoals het is.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Gevorderd</translation>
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
        <translation>HKEY_CURRENT_USER\%1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>De sleutel %1 kon niet worden aangemaakt: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>De sleutel %1 kon niet worden verwijderd: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>De waarde %1 kon niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle kon de topscores niet opslaan.

%1

De eerder opgeslagen topscores zijn ongewijzigd, en de scores van deze sessie blijven in de tabel tot Zenkle wordt afgesloten.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle kon de topscores niet lezen.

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
        <translation>Zenkle is ons eigen puzzelspel, van het Zenkle-team.

Het is vrij: speel het, kopieer het, geef het weg.

Bedankt voor het spelen, en voor al je ideeën!

Hoe je ons bereikt, staat in de README die erbij zit.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Over Zenkle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Versie %1 - %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Violette bal</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>rij %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>zwarte bal</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blauwe bal</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>groene bal</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>grijze bal</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>paarse bal</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rode bal</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gele bal</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Volgende ballen: nog geen</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Volgende ballen: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nieuwe ballen: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 verplaatst van rij %2, kolom %3 naar rij %4, kolom %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Geselecteerd: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n bal verwijderd.</numerusform>
            <numerusform>%n ballen verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n punt, score %1.</numerusform>
            <numerusform>%n punten, score %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Geen pad naar rij %1, kolom %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Geen bal geselecteerd: kies eerst een bal.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Spel voorbij. Eindscore: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - Je bent een winnaar!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Goed gedaan! Je hebt een topscore behaald!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Typ hieronder je naam om hem voor altijd te bewaren!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Klaar!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Je hebt %n punt gescoord! Je staat op plaats %1 in de topscoretabel ‘%2’!</numerusform>
            <numerusform>Je hebt %n punten gescoord! Je staat op plaats %1 in de topscoretabel ‘%2’!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Spel voorbij, makker!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Groene bal</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Je naam</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>De regels van dit spel zijn heel eenvoudig. Je verplaatst de ballen, één tegelijk, en probeert horizontale, verticale of diagonale lijnen te maken van vijf of meer ballen van dezelfde kleur. Lukt dat, dan verdwijnt de lijn en krijg je punten; zo niet, dan worden er nog drie ballen op het bord gegooid. Langere lijnen leveren je (wat) bonuspunten op: hoe langer de lijn, hoe meer punten. De kleuren en plaatsen van de nieuwe ballen zijn willekeurig. Het spel eindigt wanneer het bord vol is. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Je verplaatst een bal door hem met een muisklik te selecteren en daarna op zijn bestemming op het bord te klikken. Een bal kan alleen worden verplaatst als er een pad naar het doelvak is dat niet door andere ballen wordt geblokkeerd. Hoe meer ballen je in één keer weghaalt, hoe meer bonuspunten je krijgt. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>De drie ballen onder het bord tonen je de kleuren van de volgende ballen die op het bord worden gegooid.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Er zijn drie spelniveaus: hoe groter het bord, hoe langer de lijn die je moet maken. Op niveau Beginner heb je lijnen van vijf ballen nodig, op niveau Gevorderd lijnen van zes ballen en op niveau Expert lijnen van acht ballen!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Veel succes!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instructies...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Topscores...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Beginner (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Ge&amp;vorderd (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Expert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>De tien beste Zenkelaars - niveau Beginner:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>De tien beste Zenkelaars - niveau Gevorderd:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>De tien beste Zenkelaars - niveau Expert:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - Topscoretabellen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Topscoretabellen</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Plaats %1: geen naam</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Plaats %1, naam: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Plaats %1, datum: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Plaats %1, score: %2</translation>
    </message>
</context>
</TS>
