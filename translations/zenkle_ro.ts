<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>numărul %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>o listă</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un obiect</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1” este %2, acolo unde Zenkle păstrează un obiect gol</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>conține „%1”, care nu face parte din clasamentele Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1” este %2, acolo unde Zenkle păstrează un obiect cu trei texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1” conține „%2”, care nu face parte din clasamentele Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1” din „%2” este %3, acolo unde Zenkle păstrează %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>un număr întreg de puncte care încape în 32 de biți</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>este gol</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>conține text UTF-16, iar Zenkle citește acest fișier ca UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>nu este JSON valid (%1 la octetul %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>conține o listă JSON acolo unde trebuie să fie obiectul cu înregistrări</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Dosarul %1 nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Fișierul %1 este folosit de o altă instanță Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Fișierul %1 nu a putut fi blocat: fișierul său de blocare %2 nu a putut fi creat.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>doar %1 din %2 octeți au încăput pe disc</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>are %1 octeți, mult mai mult decât un clasament</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Fișierul %1 nu a putut fi citit (%2), așa că rămâne așa cum este.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Fișierul cu clasamente %1 nu a putut fi citit: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Este o legătură către %2, pe care Zenkle îl lasă neschimbat; legătura a fost mutată deoparte ca %3, iar Zenkle continuă cu clasamentele implicite.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 A fost păstrat neschimbat ca %2, iar Zenkle continuă cu clasamentele implicite.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Nu a putut fi pus deoparte ca %2 (%3), așa că Zenkle îl lasă așa cum este și nu scrie clasamente în această rulare; continuă cu clasamentele implicite.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Fișierul %1 nu a putut fi scris: %2.</translation>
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
        <translation>&amp;Joacă Zenkle acum</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle rulează. Închideți Zenkle, apoi alegeți „Reîncercare”. „Anulare” lasă totul așa cum este.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Începător</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediar</translation>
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
        <translation>HKEY_CURRENT_USER\%1 nu a putut fi deschisă: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Cheia %1 nu a putut fi creată: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Cheia %1 nu a putut fi ștearsă: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Valoarea %1 nu a putut fi scrisă: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle nu a putut salva clasamentele.

%1

Clasamentele salvate anterior rămân neschimbate, iar scorurile din această sesiune rămân în clasament până la închiderea Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle nu a putut citi clasamentele.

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
        <translation>Zenkle este propriul nostru joc de logică, făcut de echipa Zenkle.

Este liber: joacă-l, copiază-l, dă-l mai departe.

Îți mulțumim că joci și pentru toate ideile tale!

Cum ne poți contacta, afli din fișierul README care însoțește jocul.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Despre Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Bilă violetă</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Versiunea %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Tablă de joc</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>rândul %1, coloana %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bilă neagră</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bilă albastră</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bilă verde</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>bilă gri</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bilă mov</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bilă roșie</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bilă galbenă</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>gol</translation>
    </message>
    <message>
        <source>black</source>
        <translation>neagră</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>albastră</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gri</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roșie</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>galbenă</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Următoarele bile: încă niciuna</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Următoarele bile: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Scor: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Joc nou.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Bile noi: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 mutată de pe rândul %2, coloana %3 pe rândul %4, coloana %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Selectată: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n bilă eliminată.</numerusform>
            <numerusform>%n bile eliminate.</numerusform>
            <numerusform>%n de bile eliminate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n punct, scor %1.</numerusform>
            <numerusform>%n puncte, scor %1.</numerusform>
            <numerusform>%n de puncte, scor %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Niciun drum către rândul %1, coloana %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Nicio bilă selectată: alege mai întâi o bilă.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Joc terminat. Scor final: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Ești un câștigător!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Bilă verde</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Bravo! Ai intrat în clasament!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Scrie-ți numele mai jos, ca să rămână pentru totdeauna!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Numele tău</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gata!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Ai obținut %n punct! Ești pe locul %1 în clasamentul „%2”!</numerusform>
            <numerusform>Ai obținut %n puncte! Ești pe locul %1 în clasamentul „%2”!</numerusform>
            <numerusform>Ai obținut %n de puncte! Ești pe locul %1 în clasamentul „%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Jocul s-a terminat, prietene!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informație</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Regulile acestui joc sunt foarte simple. Muți bilele, câte una, și încerci să formezi linii orizontale, verticale sau diagonale de cinci sau mai multe bile de aceeași culoare. Dacă reușești, linia dispare și primești puncte; dacă nu, pe tablă mai sunt aruncate trei bile. Liniile mai lungi îți aduc (câteva) puncte bonus: cu cât linia e mai lungă, cu atât mai multe puncte. Culorile și pozițiile noilor bile aruncate pe tablă sunt întâmplătoare. Jocul se termină când tabla se umple. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Muți o bilă selectând-o cu un clic de mouse și apoi făcând clic pe destinația ei de pe tablă. O bilă poate fi mutată doar dacă spre căsuța de destinație există un drum neblocat de alte bile. Cu cât elimini mai multe bile deodată, cu atât primești mai multe puncte bonus. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Cele trei bile de sub tablă îți arată culorile următoarelor bile care vor fi aruncate pe tablă.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Există trei niveluri de joc: cu cât tabla e mai mare, cu atât linia pe care trebuie să o formezi e mai lungă. Nivelul Începător cere linii de cinci bile, nivelul Intermediar linii de șase bile, iar nivelul Expert linii de opt bile!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Succes!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Joc &amp;nou</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instrucțiuni...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Despre...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Clasamente...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Înce&amp;pător (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>In&amp;termediar (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Expert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ieși&amp;re</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informație</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Primii zece jucători Zenkle – nivelul Începător:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Primii zece jucători Zenkle – nivelul Intermediar:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Primii zece jucători Zenkle – nivelul Expert:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Scor</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Locul %1: fără nume</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Locul %1, nume: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Locul %1, data: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Locul %1, scor: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Clasamente</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Clasamente</translation>
    </message>
</context>
</TS>
