<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>namba %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>orodha</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>kitu</translation>
    </message>
    <message>
        <source>text</source>
        <translation>maandishi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” ni %2 mahali ambapo Zenkle huweka kitu kitupu</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>ina “%1”, ambayo si sehemu ya alama za juu za Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” ni %2 mahali ambapo Zenkle huweka kitu cha maandishi matatu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” ina “%2”, ambayo si sehemu ya alama za juu za Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%1” ya “%2” ni %3, mahali ambapo Zenkle huweka %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>namba kamili ya alama inayotosha katika biti 32</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ni tupu</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>ni maandishi ya UTF-16, na Zenkle husoma faili hii kama UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>si JSON halali (%1 kwenye baiti %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>ina orodha ya JSON mahali ambapo panapaswa kuwa na kitu cha maingizo</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Folda %1 haikuweza kuundwa.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Faili %1 inatumiwa na nakala nyingine ya Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Faili %1 haikuweza kufungwa: faili yake ya kufuli %2 haikuweza kuundwa.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>ni baiti %1 tu kati ya %2 zilizotosha kwenye diski</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>si faili ya kawaida</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>ina urefu wa baiti %1, zaidi sana kuliko jedwali la alama</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Faili %1 haikuweza kusomwa (%2), kwa hiyo imeachwa kama ilivyo.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Faili ya alama za juu %1 haikuweza kusomwa: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Ni kiungo kinachoelekeza kwa %2, ambacho Zenkle haikibadilishi; kiungo kimehamishwa kando kama %3, na Zenkle inaendelea na alama za juu za chaguo-msingi.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Imehifadhiwa bila kubadilishwa kama %2, na Zenkle inaendelea na alama za juu za chaguo-msingi.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Haikuweza kuwekwa kando kama %2 (%3), kwa hiyo Zenkle inaiacha kama ilivyo na haiandiki alama zozote za juu katika kipindi hiki; inaendelea na alama za juu za chaguo-msingi.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Faili %1 haikuweza kuandikwa: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Mwanzo</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Kati</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ustadi</translation>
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
        <translation>HKEY_CURRENT_USER\%1 haikuweza kufunguliwa: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Ufunguo %1 haukuweza kuundwa: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Ufunguo %1 haukuweza kufutwa: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Thamani %1 haikuweza kuandikwa: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle haikuweza kuhifadhi alama za juu.

%1

Alama za juu zilizohifadhiwa awali hazijabadilika, na alama za kipindi hiki zinabaki kwenye jedwali hadi Zenkle itakapofungwa.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle haikuweza kusoma alama za juu.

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
        <translation>Zenkle ni mchezo wetu wenyewe wa fumbo, kutoka kwa timu ya Zenkle.

Ni bure: uucheze, uunakili, uwape wengine.

Asante kwa kucheza, na kwa mawazo yako yote!

Ili kuwasiliana nasi, soma faili ya README inayokuja pamoja nao.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Kuhusu Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Mpira wa urujuani</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Toleo %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Ubao</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>safu mlalo %1, safu wima %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>mpira mweusi</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nyeusi</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>mpira wa buluu</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>buluu</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>mpira wa kijani</translation>
    </message>
    <message>
        <source>green</source>
        <translation>kijani</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>mpira wa kijivu</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>kijivu</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>mpira wa zambarau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>zambarau</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>mpira mwekundu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>nyekundu</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>mpira wa manjano</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>manjano</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>tupu</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Mipira inayofuata: bado hakuna</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Mipira inayofuata: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Alama: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Mchezo mpya.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Mipira mipya: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 umesogezwa kutoka safu mlalo %2, safu wima %3 hadi safu mlalo %4, safu wima %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Umechagua: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Mpira %n umeondolewa.</numerusform>
            <numerusform>Mipira %n imeondolewa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>Alama %n, jumla ya alama %1.</numerusform>
            <numerusform>Alama %n, jumla ya alama %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Hakuna njia ya kufika safu mlalo %1, safu wima %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Hakuna mpira uliochaguliwa: chagua mpira kwanza.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Mchezo umekwisha. Alama za mwisho: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - Umeshinda!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Mpira wa kijani</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Hongera! Umeingia kwenye jedwali la alama za juu!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Tafadhali andika jina lako hapa chini ili lihifadhiwe milele!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Jina lako</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Tayari!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Umepata alama %n! Uko katika nafasi ya %1 kwenye jedwali la alama za juu la “%2”!</numerusform>
            <numerusform>Umepata alama %n! Uko katika nafasi ya %1 kwenye jedwali la alama za juu la “%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Mchezo umekwisha, rafiki!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Taarifa</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>M&amp;wanzo (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Ka&amp;ti (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Ustadi (15x15)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Sheria za mchezo huu ni rahisi sana. Unasogeza mipira, mmoja baada ya mwingine, ukijaribu kuunda mistari ya mlalo, wima au mshazari ya mipira mitano au zaidi ya rangi moja. Ukifaulu, mstari huo hutoweka na unapata alama kadhaa; usipofaulu, mipira mitatu zaidi hutupwa ubaoni. Mistari mirefu zaidi itakupa alama (kadhaa) za ziada. Kadiri mstari unavyokuwa mrefu, ndivyo alama zinavyoongezeka. Rangi na mahali pa mipira mipya inayotupwa ubaoni huchaguliwa kwa nasibu. Mchezo huisha ubao unapojaa. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Unaweza kusogeza mpira kwa kuuchagua kwa kubofya kipanya, kisha kubofya mahali unapoupeleka ubaoni. Mpira unaweza kusogezwa tu ikiwa kuna njia hadi kisanduku unakoupeleka ambayo haijazuiwa na mipira mingine. Kadiri unavyoondoa mipira mingi kwa mara moja, ndivyo unavyopata alama nyingi zaidi za ziada. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Mipira mitatu iliyo chini ya ubao inakuonyesha rangi za mipira itakayotupwa ubaoni baadaye.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Kuna viwango vitatu vya mchezo: kadiri ubao unavyokuwa mkubwa, ndivyo mstari unaopaswa kuunda unavyokuwa mrefu. Kiwango cha Mwanzo kinahitaji mistari ya mipira mitano, kiwango cha Kati kinahitaji mistari ya mipira sita, na kiwango cha Ustadi kinahitaji mistari ya mipira minane!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Kila la heri!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Mchezo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Mchezo m&amp;pya</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Maelekezo...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Kuhusu...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Alama za juu...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ondoka</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Taarifa</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Wachezaji Kumi Bora wa Zenkle - Kiwango cha Mwanzo:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Wachezaji Kumi Bora wa Zenkle - Kiwango cha Kati:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Wachezaji Kumi Bora wa Zenkle - Kiwango cha Ustadi:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Tarehe</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Alama</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Nafasi ya %1: hakuna jina</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Nafasi ya %1, jina: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Nafasi ya %1, tarehe: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Nafasi ya %1, alama: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - Majedwali ya Alama za Juu</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Sawa</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Majedwali ya alama za juu</translation>
    </message>
</context>
</TS>
