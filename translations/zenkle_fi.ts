<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>luku %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>objekti</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekstiä</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>”%1” on %2, vaikka Zenkle tallentaa siihen tyhjän objektin</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>siinä on ”%1”, joka ei kuulu Zenklen ennätyslistoihin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>”%1” on %2, vaikka Zenkle tallentaa siihen kolmen tekstin objektin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>”%1” sisältää kohdan ”%2”, joka ei kuulu Zenklen ennätyslistoihin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>”%1” kohdassa ”%2” on %3, vaikka Zenkle tallentaa siihen %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>kokonaisen pistemäärän, joka mahtuu 32 bittiin</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>se on tyhjä</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>se on UTF-16-tekstiä, mutta Zenkle lukee tämän tiedoston UTF-8:na</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>se ei ole kelvollista JSONia (%1 tavun %2 kohdalla)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>siinä on JSON-lista paikassa, johon kuuluu merkintöjen objekti</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Kansiota %1 ei voitu luoda.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Tiedosto %1 on toisen käynnissä olevan Zenklen käytössä.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Tiedostoa %1 ei voitu lukita: sen lukkotiedostoa %2 ei voitu luoda.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>levylle mahtui vain %1/%2 tavua</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>sen koko on %1 tavua, paljon enemmän kuin ennätyslistalle tarvitaan</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Tiedostoa %1 ei voitu lukea (%2), joten se jätetään ennalleen.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Ennätystiedostoa %1 ei voitu lukea: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Se on linkki kohteeseen %2, jonka Zenkle jättää ennalleen; linkki siirrettiin syrjään nimellä %3, ja Zenkle jatkaa oletusennätyslistoilla.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Se säilytettiin muuttamattomana nimellä %2, ja Zenkle jatkaa oletusennätyslistoilla.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Sitä ei voitu siirtää syrjään nimellä %2 (%3), joten Zenkle jättää sen ennalleen eikä tallenna ennätyksiä tämän käyttökerran aikana; Zenkle jatkaa oletusennätyslistoilla.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Tiedostoon %1 ei voitu kirjoittaa: %2.</translation>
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
        <translation>&amp;Pelaa Zenkleä nyt</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle on käynnissä. Sulje Zenkle ja valitse sitten ”Yritä uudelleen”. ”Peruuta” jättää kaiken ennalleen.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Aloittelija</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Edistynyt</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Mestari</translation>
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
        <translation>Kohdetta HKEY_CURRENT_USER\%1 ei voitu avata: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Avainta %1 ei voitu luoda: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Avainta %1 ei voitu poistaa: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Arvoa %1 ei voitu kirjoittaa: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle ei voinut tallentaa ennätyslistoja.

%1

Aiemmin tallennetut ennätyslistat ovat ennallaan, ja tämän pelikerran tulokset pysyvät listalla, kunnes Zenkle suljetaan.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle ei voinut lukea ennätyslistoja.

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
        <translation>Zenkle on oma pulmapelimme, Zenkle-tiimin tekemä.

Se on vapaa ohjelma: pelaa sitä, kopioi sitä, anna se eteenpäin.

Kiitos, että pelaat, ja kiitos kaikista ideoistasi!

Yhteystietomme löydät pelin mukana tulevasta README-tiedostosta.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Tietoja Zenklestä</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Violetti pallo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Versio %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Pelilauta</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>rivi %1, sarake %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>musta pallo</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>sininen pallo</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>vihreä pallo</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>harmaa pallo</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>violetti pallo</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>punainen pallo</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>keltainen pallo</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>black</source>
        <translation>musta</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>sininen</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vihreä</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>harmaa</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violetti</translation>
    </message>
    <message>
        <source>red</source>
        <translation>punainen</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>keltainen</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Seuraavat pallot: ei vielä yhtään</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Seuraavat pallot: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Pisteet: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Uusi peli.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Uudet pallot: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 siirretty riviltä %2, sarakkeesta %3 riville %4, sarakkeeseen %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Valittu: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n pallo poistettu.</numerusform>
            <numerusform>%n palloa poistettu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n piste, yhteensä %1.</numerusform>
            <numerusform>%n pistettä, yhteensä %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Ei reittiä riville %1, sarakkeeseen %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Palloa ei ole valittu: valitse ensin pallo.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Peli päättyi. Lopulliset pisteet: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Olet voittaja!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Vihreä pallo</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Hienoa! Pääsit ennätyslistalle!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Kirjoita nimesi alle, niin se säilyy ikuisesti!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Valmis!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Sait %n pisteen! Olet sijalla %1 ennätyslistalla ”%2”!</numerusform>
            <numerusform>Sait %n pistettä! Olet sijalla %1 ennätyslistalla ”%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Peli päättyi, kaveri!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Ilmoitus</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Tämän pelin säännöt ovat hyvin yksinkertaiset. Siirrät palloja yksi kerrallaan ja yrität muodostaa vaakasuoria, pystysuoria tai vinoja vähintään viiden samanvärisen pallon suoria. Jos onnistut, suora katoaa ja saat pisteitä; jos et, laudalle heitetään kolme uutta palloa. Pidemmistä suorista saat (hieman) lisäpisteitä: mitä pidempi suora, sitä enemmän pisteitä. Laudalle heitettävien uusien pallojen värit ja paikat ovat satunnaisia. Peli päättyy, kun lauta on täynnä. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Siirrät palloa valitsemalla sen hiiren napsautuksella ja napsauttamalla sitten sen määränpäätä laudalla. Palloa voi siirtää vain, jos kohderuutuun johtaa reitti, jota muut pallot eivät tuki. Mitä useampia palloja poistat kerralla, sitä enemmän lisäpisteitä saat. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Laudan alla olevat kolme palloa näyttävät seuraavaksi laudalle heitettävien pallojen värit.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Pelissä on kolme tasoa: mitä suurempi lauta, sitä pidempi suora sinun on muodostettava. Aloittelija-tasolla tarvitaan viiden pallon suoria, Edistynyt-tasolla kuuden pallon suoria ja Mestari-tasolla peräti kahdeksan pallon suoria!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Onnea peliin!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Peli</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Ohjeet...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Tietoja...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Ennätykset...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Aloittelija (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>E&amp;distynyt (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Mestari (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Ilmoitus</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Kymmenen parasta zenkleläistä – taso Aloittelija:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Kymmenen parasta zenkleläistä – taso Edistynyt:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Kymmenen parasta zenkleläistä – taso Mestari:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Päiväys</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Sija %1: ei nimeä</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Sija %1, nimi: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Sija %1, päiväys: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Sija %1, pisteet: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Ennätyslistat</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Ennätyslistat</translation>
    </message>
</context>
</TS>
