<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>sie enthält UTF-16-Text, Zenkle liest diese Datei aber als UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>sie enthält kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>sie enthält eine JSON-Liste, wo das Objekt mit den Einträgen hingehört</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Die Datei %1 wird von einem anderen laufenden Zenkle benutzt.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Die Datei %1 konnte nicht gesperrt werden: Die Sperrdatei %2 ließ sich nicht anlegen.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>nur %1 von %2 Bytes passten auf den Datenträger</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>sie ist %1 Bytes groß, weit mehr als eine Rangliste</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden (%2), daher bleibt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Die Ranglisten-Datei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Sie wurde unverändert als %2 aufbewahrt, und Zenkle macht mit den voreingestellten Ranglisten weiter.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Sie konnte nicht als %2 beiseitegelegt werden (%3). Daher lässt Zenkle sie, wie sie ist, und schreibt in dieser Sitzung keine Ranglisten; es macht mit den voreingestellten Ranglisten weiter.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1“ ist %2, wo Zenkle ein leeres Objekt speichert</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>sie enthält „%1“, was nicht zu den Ranglisten von Zenkle gehört</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1“ ist %2, wo Zenkle ein Objekt aus drei Texten speichert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1“ enthält „%2“, was nicht zu den Ranglisten von Zenkle gehört</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1“ von „%2“ ist %3, wo Zenkle %4 speichert</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>eine ganze Punktzahl, die in 32 Bit passt</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Sie ist eine Verknüpfung auf %2; das Ziel lässt Zenkle unverändert, die Verknüpfung wurde als %3 beiseitegelegt, und Zenkle macht mit den voreingestellten Ranglisten weiter.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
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
        <translation>HKEY_CURRENT_USER\%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Der Schlüssel %1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Der Schlüssel %1 konnte nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Der Wert %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle konnte die Ranglisten nicht speichern.

%1

Die zuvor gespeicherten Ranglisten bleiben unverändert, und die Ergebnisse dieser Sitzung bleiben in der Liste, bis Zenkle beendet wird.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle konnte die Ranglisten nicht lesen.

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
        <translation>Zenkle ist unser eigenes Denkspiel, vom Zenkle-Team.

Es ist frei: Spiel es, kopier es, verschenk es.

Danke fürs Spielen und für all deine Ideen!

Wie du uns erreichst, steht in der README, die dem Spiel beiliegt.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Über Zenkle</translation>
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
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Violette Kugel</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>schwarze Kugel</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blaue Kugel</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>grüne Kugel</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>graue Kugel</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>lila Kugel</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rote Kugel</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gelbe Kugel</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Nächste Kugeln: noch keine</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Nächste Kugeln: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Neue Kugeln: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 von Zeile %2, Spalte %3 nach Zeile %4, Spalte %5 gezogen.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Ausgewählt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n Kugel entfernt.</numerusform>
            <numerusform>%n Kugeln entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n Punkt, insgesamt %1.</numerusform>
            <numerusform>%n Punkte, insgesamt %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Kein Weg zu Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Keine Kugel ausgewählt: Wähle zuerst eine Kugel.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Spiel aus. Punkte insgesamt: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Du bist spitze!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Gut gemacht! Du hast es in die Rangliste geschafft!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Gib unten deinen Namen ein, damit er für immer bleibt!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Du hast %n Punkt erzielt! Damit stehst du auf Platz %1 der Rangliste „%2“!</numerusform>
            <numerusform>Du hast %n Punkte erzielt! Damit stehst du auf Platz %1 der Rangliste „%2“!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Spiel aus, Kumpel!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Grüne Kugel</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Dein Name</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Die Regeln dieses Spiels sind ganz einfach. Du verschiebst die Kugeln, eine nach der anderen, und versuchst, waagerechte, senkrechte oder diagonale Reihen aus fünf oder mehr Kugeln derselben Farbe zu bilden. Gelingt dir das, verschwindet die Reihe und du bekommst Punkte; wenn nicht, kommen drei weitere Kugeln aufs Spielfeld. Längere Reihen bringen dir (einige) Bonuspunkte: Je länger die Reihe, desto mehr Punkte. Farben und Plätze der neuen Kugeln sind zufällig. Das Spiel endet, wenn das Spielfeld voll ist. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Um eine Kugel zu verschieben, wählst du sie mit einem Mausklick aus und klickst dann auf ihr Ziel auf dem Spielfeld. Eine Kugel lässt sich nur bewegen, wenn ein Weg zum Zielfeld frei ist, den keine anderen Kugeln versperren. Je mehr Kugeln du auf einmal abräumst, desto mehr Bonuspunkte bekommst du. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Die drei Kugeln unter dem Spielfeld zeigen dir die Farben der nächsten Kugeln, die aufs Spielfeld kommen.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Es gibt drei Spielstufen: Je größer das Spielfeld, desto länger müssen die Reihen sein. Auf der Stufe Anfänger brauchst du Reihen aus fünf Kugeln, auf der Stufe Fortgeschritten aus sechs und auf der Stufe Experte aus acht Kugeln!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Anleitung...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Ranglisten...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Anfän&amp;ger (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Fortgeschritten (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Ex&amp;perte (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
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
        <translation>Die zehn besten Zenkler – Stufe Anfänger:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Die zehn besten Zenkler – Stufe Fortgeschritten:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Die zehn besten Zenkler – Stufe Experte:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Ranglisten</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Ranglisten</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Platz %1: kein Name</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Platz %1, Name: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Platz %1, Datum: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Platz %1, Punkte: %2</translation>
    </message>
</context>
</TS>
