<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>nombor %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>senarai</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>objek</translation>
    </message>
    <message>
        <source>text</source>
        <translation>teks</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” ialah %2 di tempat Zenkle menyimpan objek kosong</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>ia mengandungi “%1”, yang bukan sebahagian daripada skor tertinggi Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” ialah %2 di tempat Zenkle menyimpan objek yang mengandungi tiga teks</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” mengandungi “%2”, yang bukan sebahagian daripada skor tertinggi Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%1” dalam “%2” ialah %3, sedangkan Zenkle menyimpan %4 di situ</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>bilangan mata berupa nombor bulat yang muat dalam 32 bit</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ia kosong</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>ia teks UTF-16, sedangkan Zenkle membaca fail ini sebagai UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ia bukan JSON yang sah (%1 pada bait %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>ia mengandungi senarai JSON di tempat objek entri sepatutnya berada</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Folder %1 tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Fail %1 sedang digunakan oleh salinan Zenkle yang lain.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Fail %1 tidak dapat dikunci: fail kuncinya, %2, tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>hanya %1 daripada %2 bait yang muat dalam cakera</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ia bukan fail biasa</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>saiznya %1 bait, jauh lebih besar daripada jadual skor</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Fail %1 tidak dapat dibaca (%2), jadi ia dibiarkan seperti sedia ada.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Fail skor tertinggi %1 tidak dapat dibaca: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Ia ialah pautan kepada %2, yang tidak diubah oleh Zenkle; pautan itu dialihkan ke tepi sebagai %3, dan Zenkle meneruskan permainan dengan skor tertinggi lalai.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Ia disimpan tanpa diubah sebagai %2, dan Zenkle meneruskan permainan dengan skor tertinggi lalai.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Ia tidak dapat dialihkan ke tepi sebagai %2 (%3), jadi Zenkle membiarkannya seperti sedia ada dan tidak menulis sebarang skor tertinggi sepanjang larian ini; Zenkle meneruskan permainan dengan skor tertinggi lalai.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Fail %1 tidak dapat ditulis: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Pemula</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pertengahan</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Pakar</translation>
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
        <translation>HKEY_CURRENT_USER\%1 tidak dapat dibuka: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Kunci %1 tidak dapat dibuat: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Kunci %1 tidak dapat dipadam: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nilai %1 tidak dapat ditulis: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle tidak dapat menyimpan skor tertinggi.

%1

Skor tertinggi yang disimpan sebelum ini tidak berubah, dan skor sesi ini kekal dalam jadual sehingga Zenkle ditutup.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle tidak dapat membaca skor tertinggi.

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
        <translation>Zenkle ialah permainan teka-teki kami sendiri, hasil kerja pasukan Zenkle.

Ia percuma: mainkannya, salinlah, berikannya kepada orang lain.

Terima kasih kerana bermain, dan terima kasih atas semua idea anda!

Untuk menghubungi kami, lihat fail README yang disertakan bersamanya.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Perihal Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Bola ungu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Versi %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Papan</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>baris %1, lajur %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola hitam</translation>
    </message>
    <message>
        <source>black</source>
        <translation>hitam</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bola biru</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>biru</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola hijau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>hijau</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>bola kelabu</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>kelabu</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bola ungu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ungu</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola merah</translation>
    </message>
    <message>
        <source>red</source>
        <translation>merah</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola kuning</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>kuning</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>kosong</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Bola seterusnya: belum ada</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Bola seterusnya: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Skor: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Permainan baharu.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Bola baharu: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>Anda mengalihkan %1 dari baris %2, lajur %3 ke baris %4, lajur %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Dipilih: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n bola dibuang.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n mata, skor %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Tiada laluan ke baris %1, lajur %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Tiada bola dipilih: pilih bola dahulu.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Permainan tamat. Skor akhir: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Anda menang!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Bola hijau</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Syabas! Anda berjaya masuk ke dalam jadual skor tertinggi!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Sila taip nama anda di bawah supaya ia kekal selama-lamanya!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Nama anda</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Selesai!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Anda mendapat %n mata! Anda berada di tempat ke-%1 dalam jadual skor tertinggi “%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Permainan tamat, kawan!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Maklumat</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Pe&amp;mula (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Per&amp;tengahan (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Pakar (15x15)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Peraturan permainan ini sangat mudah. Anda mengalihkan bola, satu demi satu, untuk membentuk garisan mendatar, menegak atau pepenjuru yang terdiri daripada lima bola atau lebih yang sama warna. Jika berjaya, garisan itu hilang dan anda mendapat mata; jika tidak, tiga lagi bola akan dilemparkan ke atas papan. Garisan yang lebih panjang memberi anda (sedikit) mata bonus: lebih panjang garisan, lebih banyak mata. Warna dan kedudukan bola baharu yang dilemparkan ke atas papan adalah rawak. Permainan tamat apabila papan penuh. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Untuk mengalihkan bola, pilih bola itu dengan klik tetikus, kemudian klik destinasinya di atas papan. Bola hanya boleh dialihkan jika ada laluan ke petak destinasi yang tidak dihalang oleh bola lain. Lebih banyak bola yang anda buang sekali gus, lebih banyak mata bonus yang anda peroleh. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Tiga bola di bawah papan menunjukkan warna bola seterusnya yang akan dilemparkan ke atas papan.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Terdapat tiga tahap permainan: lebih besar papan, lebih panjang garisan yang perlu anda bentuk. Tahap Pemula memerlukan garisan lima bola, tahap Pertengahan memerlukan garisan enam bola dan tahap Pakar memerlukan garisan lapan bola!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Semoga berjaya!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Permainan</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Permainan &amp;Baharu</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Arahan...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>P&amp;erihal...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Skor Tertinggi...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Maklumat</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Sepuluh Pemain Terbaik – Tahap Pemula:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Sepuluh Pemain Terbaik – Tahap Pertengahan:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Sepuluh Pemain Terbaik – Tahap Pakar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Tempat %1: tiada nama</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Tempat %1, nama: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Tempat %1, tarikh: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Tempat %1, skor: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Jadual Skor Tertinggi</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Jadual skor tertinggi</translation>
    </message>
</context>
</TS>
