<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>broj %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>objekt</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1“ je %2 na mjestu gdje Zenkle čuva prazan objekt</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>sadrži „%1“, što ne pripada najboljim rezultatima igre Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1“ je %2 na mjestu gdje Zenkle čuva objekt od tri teksta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1“ sadrži „%2“, što ne pripada najboljim rezultatima igre Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1“ u „%2“ je %3 na mjestu gdje Zenkle čuva %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>cijeli broj bodova koji stane u 32 bita</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>prazna je</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>sadrži tekst u UTF-16, a Zenkle tu datoteku čita kao UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>nije valjan JSON (%1 na bajtu %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>sadrži JSON popis na mjestu gdje pripada objekt sa zapisima</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mapu %1 nije bilo moguće stvoriti.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Datoteku %1 koristi druga kopija igre Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Datoteku %1 nije bilo moguće zaključati: nije bilo moguće stvoriti njezinu datoteku zaključavanja %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>na disk je stalo samo %1 od %2 bajtova</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nije obična datoteka</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>velika je %1 bajtova, mnogo više nego što zauzima ljestvica rezultata</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Datoteku %1 nije bilo moguće pročitati (%2), pa ostaje kakva jest.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Datoteku s najboljim rezultatima %1 nije bilo moguće pročitati: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Riječ je o poveznici na %2; tu datoteku Zenkle ne mijenja, a poveznica je sklonjena kao %3 i Zenkle nastavlja sa zadanim najboljim rezultatima.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Sačuvana je nepromijenjena kao %2 i Zenkle nastavlja sa zadanim najboljim rezultatima.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Nije ju bilo moguće skloniti kao %2 (%3), pa ju Zenkle ostavlja kakva jest i tijekom ovog pokretanja ne zapisuje najbolje rezultate; nastavlja sa zadanim najboljim rezultatima.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Datoteku %1 nije bilo moguće zapisati: %2.</translation>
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
        <translation>&amp;Igraj Zenkle sada</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle je pokrenut. Zatvorite Zenkle, a zatim odaberite „Pokušaj ponovno”. „Odustani” ostavlja sve kako jest.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Početnik</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Napredni</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Stručnjak</translation>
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
        <translation>HKEY_CURRENT_USER\%1 nije bilo moguće otvoriti: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Ključ %1 nije bilo moguće stvoriti: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Ključ %1 nije bilo moguće izbrisati: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Vrijednost %1 nije bilo moguće zapisati: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle nije mogao spremiti najbolje rezultate.

%1

Prije spremljeni najbolji rezultati ostaju nepromijenjeni, a rezultati iz ove sesije ostaju na ljestvici dok ne zatvorite Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle nije mogao učitati najbolje rezultate.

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
        <translation>Zenkle je naša vlastita logička igra koju je napravio tim Zenkle.

Besplatna je: igrajte je, kopirajte je, poklonite je dalje.

Hvala što igrate i hvala na svim vašim idejama!

Kako nam se javiti, pročitajte u datoteci README koja dolazi s igrom.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>O igri Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Ljubičasta kuglica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Verzija %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Ploča</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>redak %1, stupac %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>crna kuglica</translation>
    </message>
    <message>
        <source>black</source>
        <translation>crna</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>plava kuglica</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>plava</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zelena kuglica</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>siva kuglica</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>siva</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>ljubičasta kuglica</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ljubičasta</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>crvena kuglica</translation>
    </message>
    <message>
        <source>red</source>
        <translation>crvena</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>žuta kuglica</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žuta</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>prazno</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Sljedeće kuglice: još ih nema</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Sljedeće kuglice: %1, %2, %3</translation>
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
        <translation>Nove kuglice: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>Premještena je %1 iz retka %2, stupca %3 u redak %4, stupac %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Odabrano: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Uklonjena je %n kuglica.</numerusform>
            <numerusform>Uklonjene su %n kuglice.</numerusform>
            <numerusform>Uklonjeno je %n kuglica.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n bod, rezultat %1.</numerusform>
            <numerusform>%n boda, rezultat %1.</numerusform>
            <numerusform>%n bodova, rezultat %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Do retka %1, stupca %2 nema puta.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Nijedna kuglica nije odabrana: najprije odaberite kuglicu.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Kraj igre. Konačni rezultat: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Pobijedili ste!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Zelena kuglica</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Bravo! Ušli ste na ljestvicu najboljih rezultata!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Molimo, upišite ispod svoje ime da zauvijek ostane zapisano!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gotovo!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Osvojili ste %n bod! Zauzeli ste %1.&#xa0;mjesto na ljestvici najboljih rezultata „%2“!</numerusform>
            <numerusform>Osvojili ste %n boda! Zauzeli ste %1.&#xa0;mjesto na ljestvici najboljih rezultata „%2“!</numerusform>
            <numerusform>Osvojili ste %n bodova! Zauzeli ste %1.&#xa0;mjesto na ljestvici najboljih rezultata „%2“!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Kraj igre, prijatelju!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obavijest</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Početnik (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Napre&amp;dni (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Stručnjak (15x15)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Pravila ove igre vrlo su jednostavna. Premještate kuglice, jednu po jednu, i nastojite složiti vodoravne, okomite ili dijagonalne nizove od pet ili više kuglica iste boje. Ako uspijete, taj niz nestaje i dobivate bodove; ako ne, na ploču stižu još tri kuglice. Dulji nizovi donose (nešto) dodatnih bodova: što je niz dulji, to je više bodova. Boje i položaji novih kuglica na ploči slučajni su. Igra završava kad se ploča popuni. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Kuglicu premještate tako da je odaberete klikom miša, a zatim kliknete njezino odredište na ploči. Kuglica se može premjestiti samo ako do odredišnog polja vodi put koji ne zatvaraju druge kuglice. Što više kuglica uklonite odjednom, to više dodatnih bodova dobivate. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Tri kuglice ispod ploče pokazuju boje sljedećih kuglica koje će stići na ploču.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Igra ima tri razine: što je ploča veća, to dulji niz morate složiti. Na razini Početnik trebaju vam nizovi od pet kuglica, na razini Napredni nizovi od šest kuglica, a na razini Stručnjak čak nizovi od osam kuglica!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Sretno!</translation>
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
        <translation>&amp;Upute...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O igri...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Najbolji &amp;rezultati...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obavijest</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Deset najboljih igrača – razina Početnik:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Deset najboljih igrača – razina Napredni:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Deset najboljih igrača – razina Stručnjak:</translation>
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
        <translation>%1. mjesto: bez imena</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1. mjesto, ime: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1. mjesto, datum: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1. mjesto, rezultat: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Ljestvice najboljih rezultata</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Ljestvice najboljih rezultata</translation>
    </message>
</context>
</TS>
