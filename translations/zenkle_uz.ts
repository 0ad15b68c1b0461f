<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>u boʻsh</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>u UTF-16 matni, Zenkle esa bu faylni UTF-8 sifatida oʻqiydi</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>u yaroqli JSON emas (%2-baytda %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>unda yozuvlar obyekti turishi kerak boʻlgan joyda JSON roʻyxati bor</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 jildini yaratib boʻlmadi.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>%1 faylidan Zenklening boshqa nusxasi foydalanmoqda.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>%1 faylini qulflab boʻlmadi: uning qulf fayli %2 yaratilmadi.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>diskka %2 baytdan faqat %1 tasi sigʻdi</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>u oddiy fayl emas</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>uning hajmi %1 bayt, bu natijalar jadvalidan ancha katta</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>%1 faylini oʻqib boʻlmadi (%2), shuning uchun u oʻz holicha qoldirildi.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Eng yaxshi natijalar saqlanadigan %1 faylini oʻqib boʻlmadi: %2.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 U oʻzgarishsiz %2 nomi bilan saqlab qoʻyildi, Zenkle esa standart eng yaxshi natijalar bilan davom etadi.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Uni %2 nomi bilan chetga olib qoʻyib boʻlmadi (%3), shuning uchun Zenkle uni oʻz holicha qoldiradi va bu safar eng yaxshi natijalarni yozmaydi; u standart eng yaxshi natijalar bilan davom etadi.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>%1 fayliga yozib boʻlmadi: %2.</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>%1 soni</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>roʻyxat</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obyekt</translation>
    </message>
    <message>
        <source>text</source>
        <translation>matn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>Zenkle boʻsh obyekt saqlaydigan “%1” oʻrnida %2 turibdi</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>unda “%1” bor, u Zenkle eng yaxshi natijalariga tegishli emas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>Zenkle uchta matndan iborat obyekt saqlaydigan “%1” oʻrnida %2 turibdi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” ichida “%2” bor, u Zenkle eng yaxshi natijalariga tegishli emas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>Zenkle %4 saqlaydigan “%2” ichidagi “%1” oʻrnida %3 turibdi</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 bitga sigʻadigan butun sonli ball</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Bu %2 manziliga havola, uni Zenkle oʻzgartirmaydi; havola %3 nomi bilan chetga olindi, Zenkle esa standart eng yaxshi natijalar bilan davom etadi.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Boshlangʻich</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Oʻrta</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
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
        <translation>HKEY_CURRENT_USER\%1 kalitini ochib boʻlmadi: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 kalitini yaratib boʻlmadi: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 kalitini oʻchirib boʻlmadi: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 qiymatini yozib boʻlmadi: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle eng yaxshi natijalarni saqlay olmadi.

%1

Avval saqlangan eng yaxshi natijalar oʻzgarmadi, bu seans natijalari esa Zenkle yopilguncha jadvalda qoladi.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle eng yaxshi natijalarni oʻqiy olmadi.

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
        <translation>Zenkle — Zenkle jamoasi yaratgan oʻzimizning boshqotirma oʻyinimiz.

U erkin: uni oʻynang, nusxalang, boshqalarga ulashing.

Oʻynaganingiz va barcha gʻoyalaringiz uchun rahmat!

Biz bilan bogʻlanish uchun oʻyin bilan birga keladigan README faylini koʻring.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle haqida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Versiya %1 - %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Binafsharang toʻp</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Oʻyin maydoni</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1-qator, %2-ustun: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>qora toʻp</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>koʻk toʻp</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>yashil toʻp</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>kulrang toʻp</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>siyohrang toʻp</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>qizil toʻp</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>sariq toʻp</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>boʻsh</translation>
    </message>
    <message>
        <source>black</source>
        <translation>qora</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>koʻk</translation>
    </message>
    <message>
        <source>green</source>
        <translation>yashil</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>kulrang</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>siyohrang</translation>
    </message>
    <message>
        <source>red</source>
        <translation>qizil</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sariq</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Keyingi toʻplar: hali yoʻq</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Keyingi toʻplar: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Natija: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Yangi oʻyin.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Yangi toʻplar: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 %2-qator, %3-ustundan %4-qator, %5-ustunga surildi.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Tanlandi: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n ta toʻp olib tashlandi.</numerusform>
            <numerusform>%n ta toʻp olib tashlandi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n ball, natija %1.</numerusform>
            <numerusform>%n ball, natija %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>%1-qator, %2-ustunga yoʻl yoʻq.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Toʻp tanlanmagan: avval biror toʻpni tanlang.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Oʻyin tugadi. Yakuniy natija: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - Siz gʻolibsiz!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Barakalla! Siz eng yaxshi natijalar jadvaliga kirdingiz!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Iltimos, ismingiz abadiy saqlanib qolishi uchun uni quyida yozing!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Tayyor!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Siz %n ball toʻpladingiz! Siz “%2” darajasidagi eng yaxshi natijalar jadvalida %1‑oʻrindasiz!</numerusform>
            <numerusform>Siz %n ball toʻpladingiz! Siz “%2” darajasidagi eng yaxshi natijalar jadvalida %1‑oʻrindasiz!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Oʻyin tugadi, doʻstim!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Maʼlumot</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Yashil toʻp</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Ismingiz</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Bu oʻyinning qoidalari juda oddiy. Siz toʻplarni birma-bir surib, bir xil rangdagi beshta yoki undan koʻp toʻpdan gorizontal, vertikal yoki diagonal chiziqlar hosil qilishga harakat qilasiz. Agar uddalasangiz, bu chiziq yoʻqoladi va siz bir necha ball olasiz; aks holda maydonga yana uchta toʻp tashlanadi. Uzunroq chiziqlar sizga (biroz) qoʻshimcha ball beradi. Chiziq qancha uzun boʻlsa, ball shuncha koʻp. Maydonga tashlanadigan yangi toʻplarning ranglari va joylari tasodifiy. Maydon toʻlganda oʻyin tugaydi. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Toʻpni surish uchun uni sichqoncha bilan bosib tanlang, soʻngra maydonda u borishi kerak boʻlgan joyni bosing. Toʻpni faqat manzil katagigacha boshqa toʻplar toʻsmagan yoʻl boʻlsagina surish mumkin. Bir yoʻla qancha koʻp toʻp olib tashlasangiz, shuncha koʻp qoʻshimcha ball olasiz. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Maydon ostidagi uchta toʻp maydonga keyin tashlanadigan toʻplarning ranglarini koʻrsatadi.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Oʻyinning uchta darajasi bor: maydon qancha katta boʻlsa, shuncha uzun chiziq hosil qilish kerak. Boshlangʻich darajada beshta, oʻrta darajada oltita, ekspert darajasida esa sakkizta toʻpdan iborat chiziqlar kerak!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Omad tilaymiz!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oʻyin</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yangi oʻyin</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>Yoʻ&amp;riqnoma...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Oʻyin &amp;haqida...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Eng yaxshi &amp;natijalar...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Boshlangʻich (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Oʻrta (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Ekspert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Chiqish</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Maʼlumot</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Zenklening eng yaxshi oʻn oʻyinchisi - Boshlangʻich daraja:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Zenklening eng yaxshi oʻn oʻyinchisi - Oʻrta daraja:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Zenklening eng yaxshi oʻn oʻyinchisi - Ekspert darajasi:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ism</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Sana</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Natija</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - Eng yaxshi natijalar jadvallari</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Eng yaxshi natijalar jadvallari</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1-oʻrin: ism yoʻq</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1-oʻrin, ism: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1-oʻrin, sana: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1-oʻrin, natija: %2</translation>
    </message>
</context>
</TS>
