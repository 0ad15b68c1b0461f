<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>el nombre %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una llista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objecte</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>«%1» és %2 on Zenkle desa un objecte buit</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>conté «%1», que no forma part de les taules de rècords de Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>«%1» és %2 on Zenkle desa un objecte de tres textos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«%1» conté «%2», que no forma part de les taules de rècords de Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>«%1» de «%2» és %3, on Zenkle desa %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>un nombre enter de punts que càpiga en 32 bits</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>és buit</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>és text en UTF-16, i Zenkle llegeix aquest fitxer com a UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>no és JSON vàlid (%1 al byte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>conté una llista JSON on hi hauria d’haver l’objecte de les entrades</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No s’ha pogut crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Una altra còpia de Zenkle en execució està fent servir el fitxer %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>No s’ha pogut blocar el fitxer %1: no s’ha pogut crear el seu fitxer de bloqueig %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>només %1 de %2 bytes han cabut al disc</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no és un fitxer normal</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>fa %1 bytes, molt més que una taula de rècords</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>No s’ha pogut llegir el fitxer %1 (%2), així que es deixa tal com és.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>No s’ha pogut llegir el fitxer de rècords %1: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 És un enllaç a %2, que Zenkle deixa sense canvis; l’enllaç s’ha apartat com a %3, i Zenkle continua amb les taules de rècords per defecte.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 S’ha conservat sense canvis com a %2, i Zenkle continua amb les taules de rècords per defecte.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 No s’ha pogut apartar com a %2 (%3), així que Zenkle el deixa tal com és i no desa cap rècord durant aquesta execució; continua amb les taules de rècords per defecte.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>No s’ha pogut escriure el fitxer %1: %2.</translation>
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
        <translation>&amp;Juga a Zenkle ara</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle s’està executant. Tanqueu Zenkle i trieu «Torna-ho a provar». «Cancel·la» ho deixa tot com està.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Principiant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedi</translation>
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
        <translation>No s’ha pogut obrir HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>No s’ha pogut crear la clau %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>No s’ha pogut suprimir la clau %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>No s’ha pogut escriure el valor %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle no ha pogut desar les taules de rècords.

%1

Els rècords desats abans no canvien, i les puntuacions d’aquesta sessió es queden a la taula fins que es tanqui Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle no ha pogut llegir les taules de rècords.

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
        <translation>Zenkle és el nostre propi joc de trencaclosques, fet per l’equip de Zenkle.

És lliure: juga-hi, copia’l, regala’l.

Gràcies per jugar-hi i per totes les teves idees!

Per saber com contactar amb nosaltres, consulta el fitxer README que l’acompanya.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Quant a Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Bola violeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Versió %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Tauler</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola negra</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bola blava</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola verda</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>bola grisa</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bola morada</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola vermella</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola groga</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>buida</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negra</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blava</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verda</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grisa</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morada</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermella</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>groga</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Properes boles: encara cap</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Properes boles: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Puntuació: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Partida nova.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Boles noves: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 moguda de la fila %2, columna %3 a la fila %4, columna %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Seleccionada: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n bola eliminada.</numerusform>
            <numerusform>%n boles eliminades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n punt, puntuació %1.</numerusform>
            <numerusform>%n punts, puntuació %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>No hi ha cap camí fins a la fila %1, columna %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>No hi ha cap bola seleccionada: tria primer una bola.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Partida acabada. Puntuació final: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - Ets un guanyador!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Bola verda</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Molt bé! Has entrat a la taula de rècords!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Escriu el teu nom a sota perquè hi quedi per sempre!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>El teu nom</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fet!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Has aconseguit %n punt! Ets a la posició %1 de la taula de rècords «%2»!</numerusform>
            <numerusform>Has aconseguit %n punts! Ets a la posició %1 de la taula de rècords «%2»!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>S’ha acabat la partida, company!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informació</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Les regles d’aquest joc són molt senzilles. Mous les boles, una cada vegada, i intentes formar línies horitzontals, verticals o diagonals de cinc o més boles del mateix color. Si ho aconsegueixes, la línia desapareix i obtens punts; si no, apareixen tres boles més al tauler. Les línies més llargues et donen (alguns) punts extra: com més llarga és la línia, més punts. Els colors i les posicions de les boles noves del tauler són a l’atzar. La partida s’acaba quan el tauler és ple. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Per moure una bola, selecciona-la amb un clic del ratolí i després fes clic al seu destí al tauler. Una bola només es pot moure si hi ha un camí fins a la casella de destí que no estigui tallat per altres boles. Com més boles elimines de cop, més punts extra obtens. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Les tres boles de sota el tauler et mostren els colors de les properes boles que apareixeran al tauler.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Hi ha tres nivells de joc: com més gran és el tauler, més llarga ha de ser la línia que has de formar. El nivell Principiant demana línies de cinc boles, el nivell Intermedi, línies de sis boles, i el nivell Expert, línies de vuit boles!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Molta sort!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instruccions...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Quant a...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Rècords...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Principiant (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>In&amp;termedi (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Expert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informació</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Els deu millors jugadors de Zenkle - nivell Principiant:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Els deu millors jugadors de Zenkle - nivell Intermedi:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Els deu millors jugadors de Zenkle - nivell Expert:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Puntuació</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Posició %1: sense nom</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Posició %1, nom: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Posició %1, data: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Posició %1, puntuació: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - Taules de rècords</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;D’acord</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Taules de rècords</translation>
    </message>
</context>
</TS>
