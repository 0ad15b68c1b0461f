<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>talet %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>en lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ett objekt</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>”%1” är %2 där Zenkle sparar ett tomt objekt</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>den innehåller ”%1”, som inte hör till Zenkles topplistor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>”%1” är %2 där Zenkle sparar ett objekt med tre texter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>”%1” innehåller ”%2”, som inte hör till Zenkles topplistor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>”%1” i ”%2” är %3, där Zenkle sparar %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>ett helt antal poäng som ryms i 32 bitar</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>den är tom</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>den innehåller UTF-16-text, men Zenkle läser filen som UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>den är inte giltig JSON (%1 vid byte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>den innehåller en JSON-lista där objektet med posterna hör hemma</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Filen %1 används av en annan instans av Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Filen %1 kunde inte låsas: dess låsfil %2 kunde inte skapas.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>bara %1 av %2 byte fick plats på disken</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>den är inte en vanlig fil</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>den är %1 byte stor, långt mer än en topplista</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Filen %1 kunde inte läsas (%2), så den lämnas som den är.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Topplistefilen %1 kunde inte läsas: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Den är en länk till %2, som Zenkle lämnar orörd; länken flyttades undan som %3, och Zenkle fortsätter med standardtopplistorna.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Den sparades oförändrad som %2, och Zenkle fortsätter med standardtopplistorna.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Den kunde inte flyttas undan som %2 (%3), så Zenkle lämnar den som den är och skriver inga topplistor under den här körningen; Zenkle fortsätter med standardtopplistorna.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Filen %1 kunde inte skrivas: %2.</translation>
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
        <translation>&amp;Spela Zenkle nu</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle körs. Stäng Zenkle och välj sedan ”Försök igen”. ”Avbryt” lämnar allt som det är.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Nybörjare</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Medel</translation>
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
        <translation>HKEY_CURRENT_USER\%1 kunde inte öppnas: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nyckeln %1 kunde inte skapas: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nyckeln %1 kunde inte tas bort: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Värdet %1 kunde inte skrivas: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle kunde inte spara topplistorna.

%1

De topplistor som sparats tidigare är oförändrade, och resultaten från den här sessionen finns kvar i listan tills Zenkle avslutas.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle kunde inte läsa topplistorna.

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
        <translation>Zenkle är vårt eget pusselspel, gjort av Zenkle-teamet.

Det är fritt: spela det, kopiera det, ge bort det.

Tack för att du spelar, och för alla dina idéer!

Hur du når oss står i README-filen som följer med spelet.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Om Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Violett kula</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Version %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Spelplan</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>rad %1, kolumn %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>svart kula</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blå kula</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>grön kula</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>grå kula</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>lila kula</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>röd kula</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gul kula</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>tom</translation>
    </message>
    <message>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>röd</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Nästa kulor: inga än</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Nästa kulor: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Poäng: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nytt spel.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nya kulor: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 flyttades från rad %2, kolumn %3 till rad %4, kolumn %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Markerad: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n kula borttagen.</numerusform>
            <numerusform>%n kulor borttagna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n poäng, totalt %1.</numerusform>
            <numerusform>%n poäng, totalt %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Ingen väg till rad %1, kolumn %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Ingen kula markerad: välj en kula först.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Spelet är slut. Slutpoäng: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - Du är en vinnare!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Grön kula</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Bra gjort! Du har tagit dig in på topplistan!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Skriv ditt namn här nedanför så att det sparas för alltid!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Klar!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Du fick %n poäng! Du ligger på plats %1 i topplistan ”%2”!</numerusform>
            <numerusform>Du fick %n poäng! Du ligger på plats %1 i topplistan ”%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Spelet är slut, kompis!</translation>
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
        <translation>Reglerna för det här spelet är mycket enkla. Du flyttar kulorna, en i taget, och försöker bilda vågräta, lodräta eller diagonala linjer av fem eller fler kulor i samma färg. Om du lyckas försvinner linjen och du får poäng; om inte kastas tre nya kulor ut på spelplanen. Längre linjer ger dig (lite) bonuspoäng: ju längre linje, desto fler poäng. De nya kulornas färger och platser på spelplanen är slumpmässiga. Spelet är slut när spelplanen är full. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Du flyttar en kula genom att markera den med ett musklick och sedan klicka på dess mål på spelplanen. En kula kan bara flyttas om det finns en väg till målrutan som inte blockeras av andra kulor. Ju fler kulor du tar bort på en gång, desto fler bonuspoäng får du. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>De tre kulorna under spelplanen visar färgerna på nästa kulor som kastas ut på spelplanen.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Det finns tre nivåer: ju större spelplan, desto längre linjer måste du bilda. Nivån Nybörjare kräver linjer av fem kulor, nivån Medel linjer av sex kulor och nivån Expert linjer av åtta kulor!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Lycka till!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instruktioner...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om Zenkle...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Topplistor...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>N&amp;ybörjare (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Medel (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Expert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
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
        <translation>Tio bästa Zenklare - nivå Nybörjare:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Tio bästa Zenklare - nivå Medel:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Tio bästa Zenklare - nivå Expert:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Plats %1: inget namn</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Plats %1, namn: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Plats %1, datum: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Plats %1, poäng: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - Topplistor</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Topplistor</translation>
    </message>
</context>
</TS>
