<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>číslo %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>zoznam</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>objekt</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1“ je %2 tam, kde Zenkle ukladá prázdny objekt</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>obsahuje „%1“, čo nepatrí k&#xa0;najlepším výsledkom hry Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1“ je %2 tam, kde Zenkle ukladá objekt z&#xa0;troch textov</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1“ obsahuje „%2“, čo nepatrí k&#xa0;najlepším výsledkom hry Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1“ v&#xa0;„%2“ je %3 tam, kde Zenkle ukladá %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>celý počet bodov, ktorý sa zmestí do 32 bitov</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>je prázdny</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>obsahuje text v&#xa0;UTF-16, ale Zenkle číta tento súbor ako UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>nie je platný JSON (%1 na bajte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>obsahuje zoznam JSON tam, kam patrí objekt so záznamami</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Priečinok %1 sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Súbor %1 používa iná spustená kópia hry Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Súbor %1 sa nepodarilo zamknúť: jeho zámkový súbor %2 sa nedal vytvoriť.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>na disk sa zmestilo len %1 z&#xa0;%2 bajtov</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie je to bežný súbor</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>má %1 bajtov, oveľa viac, než zaberá tabuľka výsledkov</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Súbor %1 sa nepodarilo prečítať (%2), a&#xa0;preto zostáva tak, ako je.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Súbor najlepších výsledkov %1 sa nepodarilo prečítať: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Je to odkaz na %2; ten súbor Zenkle nemení, odkaz bol odložený bokom ako %3 a&#xa0;Zenkle pokračuje s&#xa0;predvolenými najlepšími výsledkami.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Bol bez zmeny odložený ako %2 a&#xa0;Zenkle pokračuje s&#xa0;predvolenými najlepšími výsledkami.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Nepodarilo sa ho odložiť ako %2 (%3), preto ho Zenkle ponecháva tak, ako je, a&#xa0;počas tohto spustenia nezapisuje žiadne najlepšie výsledky; pokračuje s&#xa0;predvolenými najlepšími výsledkami.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Súbor %1 sa nepodarilo zapísať: %2.</translation>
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
        <translation>&amp;Hrať Zenkle teraz</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle je spustený. Zatvorte Zenkle a potom zvoľte „Opakovať“. „Zrušiť“ ponechá všetko tak, ako je.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Začiatočník</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pokročilý</translation>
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
        <translation>HKEY_CURRENT_USER\%1 sa nepodarilo otvoriť: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Kľúč %1 sa nepodarilo vytvoriť: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Kľúč %1 sa nepodarilo odstrániť: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Hodnotu %1 sa nepodarilo zapísať: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle nemohol uložiť najlepšie výsledky.

%1

Predtým uložené najlepšie výsledky zostávajú bez zmeny a&#xa0;výsledky z&#xa0;tohto sedenia zostanú v&#xa0;tabuľke, kým Zenkle neukončíte.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle nemohol načítať najlepšie výsledky.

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
        <translation>Zenkle je naša vlastná logická hra od tímu Zenkle.

Je zadarmo: hrajte ju, kopírujte ju, darujte ju ďalej.

Ďakujeme, že hráte, a&#xa0;ďakujeme za všetky vaše nápady!

Ako sa s&#xa0;nami spojiť, nájdete v&#xa0;súbore README, ktorý je súčasťou hry.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>O&#xa0;hre Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Fialová guľôčka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Verzia %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>riadok %1, stĺpec %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>čierna guľôčka</translation>
    </message>
    <message>
        <source>black</source>
        <translation>čierna</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>modrá guľôčka</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zelená guľôčka</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>sivá guľôčka</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>sivá</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>fialová guľôčka</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>červená guľôčka</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>žltá guľôčka</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žltá</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>prázdne</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Ďalšie guľôčky: zatiaľ žiadne</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Ďalšie guľôčky: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Skóre: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nová hra.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nové guľôčky: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>Presunutá %1 z&#xa0;riadka %2, stĺpca %3 na riadok %4, stĺpec %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Vybrané: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Odstránila sa %n guľôčka.</numerusform>
            <numerusform>Odstránili sa %n guľôčky.</numerusform>
            <numerusform>Odstránilo sa %n guľôčok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n bod, skóre %1.</numerusform>
            <numerusform>%n body, skóre %1.</numerusform>
            <numerusform>%n bodov, skóre %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Na riadok %1, stĺpec %2 nevedie žiadna cesta.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Nie je vybraná žiadna guľôčka: najprv nejakú vyberte.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Koniec hry. Konečné skóre: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Vyhrali ste!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Zelená guľôčka</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Výborne! Dostali ste sa do tabuľky najlepších výsledkov!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Napíšte, prosím, nižšie svoje meno, nech tu zostane navždy!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Hotovo!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Získali ste %n bod! Ste na %1.&#xa0;mieste v&#xa0;tabuľke najlepších výsledkov „%2“!</numerusform>
            <numerusform>Získali ste %n body! Ste na %1.&#xa0;mieste v&#xa0;tabuľke najlepších výsledkov „%2“!</numerusform>
            <numerusform>Získali ste %n bodov! Ste na %1.&#xa0;mieste v&#xa0;tabuľke najlepších výsledkov „%2“!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Koniec hry, kamarát!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácia</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Začiatočník (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Pokročilý (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Expert (15x15)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Pravidlá tejto hry sú veľmi jednoduché. Presúvate guľôčky, jednu po druhej, a&#xa0;snažíte sa z&#xa0;nich zostaviť vodorovné, zvislé alebo šikmé rady piatich alebo viacerých guľôčok rovnakej farby. Ak sa vám to podarí, rad zmizne a&#xa0;získate body; ak nie, na hracej ploche pribudnú ďalšie tri guľôčky. Dlhšie rady vám prinesú (nejaké) body navyše: čím dlhší rad, tým viac bodov. Farby a&#xa0;miesta nových guľôčok na hracej ploche sú náhodné. Hra sa skončí, keď sa hracia plocha zaplní. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Guľôčku presuniete tak, že ju vyberiete kliknutím myšou a&#xa0;potom kliknete na jej cieľ na hracej ploche. Guľôčku možno presunúť, len ak k&#xa0;cieľovému políčku vedie cesta, ktorú neblokujú iné guľôčky. Čím viac guľôčok odstránite naraz, tým viac bodov navyše dostanete. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Tri guľôčky pod hracou plochou ukazujú farby ďalších guľôčok, ktoré pribudnú na hracej ploche.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Hra má tri úrovne: čím väčšia hracia plocha, tým dlhší rad musíte zostaviť. Úroveň Začiatočník vyžaduje rady piatich guľôčok, úroveň Pokročilý rady šiestich guľôčok a&#xa0;úroveň Expert dokonca rady ôsmich guľôčok!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Veľa šťastia!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Ako hrať...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O&#xa0;hre...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Najlepšie &amp;výsledky...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácia</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Desať najlepších hráčov – úroveň Začiatočník:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Desať najlepších hráčov – úroveň Pokročilý:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Desať najlepších hráčov – úroveň Expert:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1. miesto: bez mena</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1. miesto, meno: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1. miesto, dátum: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1. miesto, skóre: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Tabuľky najlepších výsledkov</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Tabuľky najlepších výsledkov</translation>
    </message>
</context>
</TS>
