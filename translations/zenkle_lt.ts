<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>skaičius %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>sąrašas</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>objektas</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekstas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1“ yra %2, nors Zenkle ten saugo tuščią objektą</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>jame yra „%1“, o tai nėra Zenkle geriausių rezultatų dalis</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1“ yra %2, nors Zenkle ten saugo trijų tekstų objektą</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1“ turi „%2“, o tai nėra Zenkle geriausių rezultatų dalis</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1“ objekte „%2“ yra %3, nors ten turi būti %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>sveikasis taškų skaičius, telpantis į 32 bitus</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>jis tuščias</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>jame yra UTF-16 tekstas, o Zenkle šį failą skaito kaip UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>tai netinkamas JSON (%1 ties baitu %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>jame yra JSON sąrašas ten, kur turi būti įrašų objektas</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nepavyko sukurti aplanko %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Failą %1 naudoja kita paleista Zenkle kopija.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Nepavyko užrakinti failo %1: nepavyko sukurti jo užrakto failo %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>į diską tilpo tik %1&#xa0;B iš %2&#xa0;B</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>tai nėra įprastas failas</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>jis užima %1&#xa0;B – gerokai daugiau, nei reikia rezultatų lentelei</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Nepavyko perskaityti failo %1 (%2), todėl jis paliekamas toks, koks yra.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Nepavyko perskaityti geriausių rezultatų failo %1: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Tai nuoroda į %2; to failo Zenkle nekeičia, o nuoroda perkelta į %3, ir Zenkle toliau naudoja numatytuosius geriausius rezultatus.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Jis nepakeistas išsaugotas kaip %2, o Zenkle toliau naudoja numatytuosius geriausius rezultatus.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Jo nepavyko perkelti į %2 (%3), todėl Zenkle palieka jį tokį, koks yra, ir šio paleidimo metu nerašo geriausių rezultatų; toliau naudojami numatytieji geriausi rezultatai.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Nepavyko įrašyti failo %1: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Pradedantysis</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pažengusysis</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspertas</translation>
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
        <translation>Nepavyko atverti HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nepavyko sukurti rakto %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nepavyko ištrinti rakto %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nepavyko įrašyti reikšmės %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle nepavyko įrašyti geriausių rezultatų.

%1

Anksčiau įrašyti geriausi rezultatai nepakeisti, o šios sesijos rezultatai liks lentelėje, kol išjungsite Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle nepavyko nuskaityti geriausių rezultatų.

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
        <translation>Zenkle – mūsų pačių loginis žaidimas, sukurtas Zenkle komandos.

Jis nemokamas: žaiskite, kopijuokite, dovanokite kitiems.

Ačiū, kad žaidžiate, ir ačiū už visas jūsų idėjas!

Kaip su mumis susisiekti, rasite kartu su žaidimu pateikiamame README faile.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Apie Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Violetinis kamuoliukas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Versija %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Žaidimo laukas</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>eilutė %1, stulpelis %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>juodas kamuoliukas</translation>
    </message>
    <message>
        <source>black</source>
        <translation>juodas</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>mėlynas kamuoliukas</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mėlynas</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>žalias kamuoliukas</translation>
    </message>
    <message>
        <source>green</source>
        <translation>žalias</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>pilkas kamuoliukas</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>pilkas</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>violetinis kamuoliukas</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violetinis</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>raudonas kamuoliukas</translation>
    </message>
    <message>
        <source>red</source>
        <translation>raudonas</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>geltonas kamuoliukas</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geltonas</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>tuščias</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Kiti kamuoliukai: kol kas jokių</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Kiti kamuoliukai: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Rezultatas: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Naujas žaidimas.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nauji kamuoliukai: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>Perkeltas %1 iš eilutės %2, stulpelio %3 į eilutę %4, stulpelį %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Pasirinkta: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Pašalintas %n kamuoliukas.</numerusform>
            <numerusform>Pašalinti %n kamuoliukai.</numerusform>
            <numerusform>Pašalinta %n kamuoliukų.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n taškas, rezultatas %1.</numerusform>
            <numerusform>%n taškai, rezultatas %1.</numerusform>
            <numerusform>%n taškų, rezultatas %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Nėra kelio į eilutę %1, stulpelį %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Nepasirinktas joks kamuoliukas: pirmiausia pasirinkite kamuoliuką.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Žaidimas baigtas. Galutinis rezultatas: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Jūs laimėjote!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Žalias kamuoliukas</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Puiku! Patekote į geriausių rezultatų lentelę!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Žemiau įrašykite savo vardą, kad jis išliktų amžinai!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Jūsų vardas</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Baigta!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Surinkote %n tašką! Jūsų vieta geriausių rezultatų lentelėje „%2“: %1!</numerusform>
            <numerusform>Surinkote %n taškus! Jūsų vieta geriausių rezultatų lentelėje „%2“: %1!</numerusform>
            <numerusform>Surinkote %n taškų! Jūsų vieta geriausių rezultatų lentelėje „%2“: %1!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Žaidimas baigtas, drauge!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Pradedantysis (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Pažengu&amp;sysis (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Ekspertas (15x15)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Šio žaidimo taisyklės labai paprastos. Kamuoliukus perkeliate po vieną ir stengiatės sudaryti horizontalias, vertikalias ar įstrižas linijas iš penkių ar daugiau tos pačios spalvos kamuoliukų. Jei pavyksta, ta linija išnyksta ir gaunate taškų; jei ne, į lauką įmetami dar trys kamuoliukai. Už ilgesnes linijas gaunate (šiek tiek) papildomų taškų: kuo ilgesnė linija, tuo daugiau taškų. Naujų kamuoliukų spalvos ir vietos lauke parenkamos atsitiktinai. Žaidimas baigiasi, kai laukas prisipildo. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Norėdami perkelti kamuoliuką, spustelėkite jį pele, o tada spustelėkite lauko langelį, į kurį jis turi nukeliauti. Kamuoliuką galima perkelti tik tada, jei iki tikslinio langelio yra kelias, kurio neužstoja kiti kamuoliukai. Kuo daugiau kamuoliukų pašalinsite iš karto, tuo daugiau papildomų taškų gausite. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Trys kamuoliukai po lauku rodo, kokių spalvų bus kiti į lauką įmetami kamuoliukai.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Žaidime yra trys lygiai: kuo didesnis laukas, tuo ilgesnę liniją reikia sudaryti. Pradedančiojo lygyje reikia penkių kamuoliukų linijų, pažengusiojo lygyje – šešių kamuoliukų linijų, o eksperto lygyje – net aštuonių kamuoliukų linijų!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Sėkmės!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>Ž&amp;aidimas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Naujas žaidimas</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Taisyklės...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Apie žaidimą...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Geriausi rezultatai...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Baigti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Dešimt geriausių žaidėjų – pradedančiojo lygis:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Dešimt geriausių žaidėjų – pažengusiojo lygis:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Dešimt geriausių žaidėjų – eksperto lygis:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Vardas</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1 vieta: be vardo</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1 vieta, vardas: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1 vieta, data: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1 vieta, rezultatas: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Geriausių rezultatų lentelės</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Gerai</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Geriausių rezultatų lentelės</translation>
    </message>
</context>
</TS>
