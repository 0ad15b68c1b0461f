<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>število %1</translation>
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
        <translation>besedilo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1“ je %2 tam, kjer Zenkle hrani prazen objekt</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>vsebuje „%1“, kar ne spada med najboljše rezultate igre Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1“ je %2 tam, kjer Zenkle hrani objekt iz treh besedil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1“ vsebuje „%2“, kar ne spada med najboljše rezultate igre Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1“ v „%2“ je %3 tam, kjer Zenkle hrani %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>celo število točk, ki ga je mogoče zapisati z 32 biti</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>je prazna</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>vsebuje besedilo v UTF-16, Zenkle pa to datoteko bere kot UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ni veljaven JSON (%1 pri bajtu %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>vsebuje seznam JSON tam, kamor spada objekt z vnosi</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mape %1 ni bilo mogoče ustvariti.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Datoteko %1 uporablja druga kopija igre Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Datoteke %1 ni bilo mogoče zakleniti: njene zaklepne datoteke %2 ni bilo mogoče ustvariti.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>na disk se je zapisalo le %1 od %2 bajtov</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to ni običajna datoteka</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>ima %1 bajtov, veliko več, kot jih zasede lestvica rezultatov</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Datoteke %1 ni bilo mogoče prebrati (%2), zato ostane takšna, kot je.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Datoteke z najboljšimi rezultati %1 ni bilo mogoče prebrati: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Gre za povezavo na %2; te datoteke Zenkle ne spreminja, povezava pa je bila umaknjena kot %3 in Zenkle nadaljuje s privzetimi najboljšimi rezultati.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Nespremenjena je bila shranjena kot %2 in Zenkle nadaljuje s privzetimi najboljšimi rezultati.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Ni je bilo mogoče umakniti kot %2 (%3), zato jo Zenkle pusti takšno, kot je, in med tem zagonom ne zapisuje najboljših rezultatov; nadaljuje s privzetimi najboljšimi rezultati.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati: %2.</translation>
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
        <translation>&amp;Igraj Zenkle zdaj</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle se izvaja. Zaprite Zenkle in izberite »Poskusi znova«. »Prekliči« pusti vse, kot je.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Začetnik</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Napredni</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Strokovnjak</translation>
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
        <translation>HKEY_CURRENT_USER\%1 ni bilo mogoče odpreti: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Ključa %1 ni bilo mogoče ustvariti: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Ključa %1 ni bilo mogoče izbrisati: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Vrednosti %1 ni bilo mogoče zapisati: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle ni mogel shraniti najboljših rezultatov.

%1

Prej shranjeni najboljši rezultati ostanejo nespremenjeni, rezultati te seje pa ostanejo na lestvici, dokler ne zaprete igre Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle ni mogel prebrati najboljših rezultatov.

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
        <translation>Zenkle je naša lastna miselna igra, ki jo je ustvarila ekipa Zenkle.

Je brezplačna: igrajte jo, kopirajte jo, podarite jo naprej.

Hvala, ker igrate, in hvala za vse vaše zamisli!

Kako nas doseči, preberite v datoteki README, ki je priložena igri.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>O igri Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Vijolična kroglica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Različica %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Igralna plošča</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>vrstica %1, stolpec %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>črna kroglica</translation>
    </message>
    <message>
        <source>black</source>
        <translation>črna</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>modra kroglica</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modra</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zelena kroglica</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>siva kroglica</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>siva</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>vijolična kroglica</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>vijolična</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rdeča kroglica</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rdeča</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>rumena kroglica</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>rumena</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>prazno</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Naslednje kroglice: še nobene</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Naslednje kroglice: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Rezultat: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nova igra.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nove kroglice: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>Premaknjena %1 iz vrstice %2, stolpca %3 v vrstico %4, stolpec %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Izbrano: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Odstranjena je %n kroglica.</numerusform>
            <numerusform>Odstranjeni sta %n kroglici.</numerusform>
            <numerusform>Odstranjene so %n kroglice.</numerusform>
            <numerusform>Odstranjenih je %n kroglic.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n točka, rezultat %1.</numerusform>
            <numerusform>%n točki, rezultat %1.</numerusform>
            <numerusform>%n točke, rezultat %1.</numerusform>
            <numerusform>%n točk, rezultat %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Do vrstice %1, stolpca %2 ni poti.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Nobena kroglica ni izbrana: najprej izberite kroglico.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Konec igre. Končni rezultat: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Zmagali ste!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Zelena kroglica</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Odlično! Uvrstili ste se na lestvico najboljših rezultatov!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Prosimo, spodaj vpišite svoje ime, da bo ostalo zapisano za vedno!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Končano!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Dosegli ste %n točko! Na lestvici najboljših rezultatov „%2“ ste na %1.&#xa0;mestu!</numerusform>
            <numerusform>Dosegli ste %n točki! Na lestvici najboljših rezultatov „%2“ ste na %1.&#xa0;mestu!</numerusform>
            <numerusform>Dosegli ste %n točke! Na lestvici najboljših rezultatov „%2“ ste na %1.&#xa0;mestu!</numerusform>
            <numerusform>Dosegli ste %n točk! Na lestvici najboljših rezultatov „%2“ ste na %1.&#xa0;mestu!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Konec igre, prijatelj!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Začetnik (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Na&amp;predni (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Strokovnjak (15x15)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Pravila te igre so zelo preprosta. Kroglice premikate eno za drugo in skušate sestaviti vodoravne, navpične ali diagonalne linije petih ali več kroglic iste barve. Če vam uspe, linija izgine in dobite nekaj točk; če ne, se na plošči pojavijo še tri kroglice. Daljše linije vam prinesejo (nekaj) dodatnih točk: daljša ko je linija, več je točk. Barve in položaji novih kroglic na plošči so naključni. Igra se konča, ko se plošča zapolni. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Kroglico premaknete tako, da jo izberete s klikom miške in nato kliknete njen cilj na plošči. Kroglico lahko premaknete le, če do ciljnega polja vodi pot, ki je ne zapirajo druge kroglice. Več kroglic ko odstranite naenkrat, več dodatnih točk dobite. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Tri kroglice pod ploščo kažejo barve naslednjih kroglic, ki se bodo pojavile na plošči.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Igra ima tri stopnje: večja ko je plošča, daljšo linijo morate sestaviti. Na stopnji Začetnik potrebujete linije petih kroglic, na stopnji Napredni linije šestih kroglic, na stopnji Strokovnjak pa kar linije osmih kroglic!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Veliko sreče!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Igra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova igra</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>Na&amp;vodila...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O igri...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Najboljši &amp;rezultati...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Iz&amp;hod</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Deset najboljših igralcev – stopnja Začetnik:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Deset najboljših igralcev – stopnja Napredni:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Deset najboljših igralcev – stopnja Strokovnjak:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1. mesto: brez imena</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1. mesto, ime: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1. mesto, datum: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1. mesto, rezultat: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Lestvice najboljših rezultatov</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;V redu</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Lestvice najboljših rezultatov</translation>
    </message>
</context>
</TS>
