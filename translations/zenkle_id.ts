<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>angka %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>sebuah daftar</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>sebuah objek</translation>
    </message>
    <message>
        <source>text</source>
        <translation>teks</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” berisi %2, padahal di situ Zenkle menyimpan objek kosong</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>berkas berisi “%1”, yang bukan bagian dari skor tertinggi Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” berisi %2, padahal di situ Zenkle menyimpan objek berisi tiga teks</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” berisi “%2”, yang bukan bagian dari skor tertinggi Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%1” dari “%2” berisi %3, padahal di situ Zenkle menyimpan %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>bilangan bulat poin yang muat dalam 32 bit</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>berkas kosong</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>berkas berisi teks UTF-16, sedangkan Zenkle membaca berkas ini sebagai UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>berkas bukan JSON yang sah (%1 pada bita %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>berkas berisi daftar JSON di tempat objek entri seharusnya berada</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Folder %1 tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Berkas %1 sedang dipakai oleh salinan Zenkle lain.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Berkas %1 tidak dapat dikunci: berkas kuncinya %2 tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>hanya %1 dari %2 bita yang muat di disk</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>berkas bukan berkas biasa</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>berkas berukuran %1 bita, jauh lebih besar daripada sebuah tabel skor</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Berkas %1 tidak dapat dibaca (%2), jadi berkas dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Berkas skor tertinggi %1 tidak dapat dibaca: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Berkas itu adalah tautan ke %2, yang dibiarkan Zenkle tanpa perubahan; tautannya dipindahkan ke samping sebagai %3, dan Zenkle melanjutkan dengan skor tertinggi bawaan.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Berkas itu disimpan tanpa perubahan sebagai %2, dan Zenkle melanjutkan dengan skor tertinggi bawaan.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Berkas itu tidak dapat disisihkan sebagai %2 (%3), jadi Zenkle membiarkannya apa adanya dan tidak menulis skor tertinggi selama sesi ini; Zenkle melanjutkan dengan skor tertinggi bawaan.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Berkas %1 tidak dapat ditulis: %2.</translation>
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
        <translation>&amp;Main Zenkle sekarang</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle sedang berjalan. Tutup Zenkle, lalu pilih “Coba Lagi”. “Batal” membiarkan semuanya seperti semula.</translation>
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
        <translation>Menengah</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ahli</translation>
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
        <translation>Kunci %1 tidak dapat dihapus: %2.</translation>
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

Skor tertinggi yang tersimpan sebelumnya tidak berubah, dan skor dari sesi ini tetap ada di tabel sampai Zenkle ditutup.</translation>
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
        <translation>Zenkle adalah permainan teka-teki buatan kami sendiri, dari tim Zenkle.

Permainan ini bebas: mainkan, salin, dan bagikan.

Terima kasih telah bermain, dan atas semua ide Anda!

Cara menghubungi kami ada di berkas README yang menyertainya.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Tentang Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Bola ungu muda</translation>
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
        <translation>baris %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola hitam</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bola biru</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola hijau</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>bola abu-abu</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bola ungu</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola merah</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola kuning</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>kosong</translation>
    </message>
    <message>
        <source>black</source>
        <translation>hitam</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>biru</translation>
    </message>
    <message>
        <source>green</source>
        <translation>hijau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>abu-abu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ungu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>merah</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>kuning</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Bola berikutnya: belum ada</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Bola berikutnya: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Skor: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Permainan baru.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Bola baru: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 dipindahkan dari baris %2, kolom %3 ke baris %4, kolom %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Terpilih: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n bola dihapus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n poin, skor %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Tidak ada jalan ke baris %1, kolom %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Belum ada bola terpilih: pilih bola terlebih dahulu.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Permainan berakhir. Skor akhir: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Anda pemenangnya!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Bola hijau</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Hebat! Anda berhasil masuk tabel skor tertinggi!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Silakan ketik nama Anda di bawah agar tersimpan selamanya!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Selesai!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Anda mencetak %n poin! Anda berada di peringkat %1 pada tabel skor tertinggi “%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Permainan berakhir, kawan!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasi</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Aturan permainan ini sangat sederhana. Anda memindahkan bola satu per satu, berusaha membentuk deret mendatar, tegak, atau diagonal dari lima bola atau lebih yang berwarna sama. Jika berhasil, deret itu menghilang dan Anda mendapat poin; jika tidak, tiga bola baru akan dilemparkan ke papan. Deret yang lebih panjang memberi Anda (sedikit) poin bonus: makin panjang deretnya, makin banyak poinnya. Warna dan posisi bola baru yang dilemparkan ke papan bersifat acak. Permainan berakhir ketika papan penuh. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Anda dapat memindahkan bola dengan memilihnya lewat klik tetikus, lalu mengeklik tujuannya di papan. Bola hanya dapat dipindahkan jika ada jalan ke petak tujuan yang tidak terhalang bola lain. Makin banyak bola yang Anda hapus sekaligus, makin banyak poin bonus yang Anda dapat. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Tiga bola di bawah papan menunjukkan warna bola berikutnya yang akan dilemparkan ke papan.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Ada tiga tingkat permainan: makin besar papannya, makin panjang deret yang harus Anda bentuk. Tingkat Pemula membutuhkan deret lima bola, tingkat Menengah deret enam bola, dan tingkat Ahli deret delapan bola!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Semoga berhasil!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Permainan</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Permainan &amp;Baru</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Petunjuk...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Tentang...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Skor Tertinggi...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Pe&amp;mula (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Me&amp;nengah (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Ahli (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasi</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Sepuluh Pemain Zenkle Terbaik – Tingkat Pemula:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Sepuluh Pemain Zenkle Terbaik – Tingkat Menengah:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Sepuluh Pemain Zenkle Terbaik – Tingkat Ahli:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Peringkat %1: tanpa nama</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Peringkat %1, nama: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Peringkat %1, tanggal: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Peringkat %1, skor: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Tabel Skor Tertinggi</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Tabel skor tertinggi</translation>
    </message>
</context>
</TS>
