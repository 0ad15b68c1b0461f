<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>%1 sayısı</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>bir liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>bir nesne</translation>
    </message>
    <message>
        <source>text</source>
        <translation>metin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>Zenkle&apos;nin boş bir nesne tuttuğu yerde “%1” %2</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>Zenkle&apos;nin yüksek skorlarına ait olmayan “%1” içeriyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>Zenkle&apos;nin üç metinden oluşan bir nesne tuttuğu yerde “%1” %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1”, Zenkle&apos;nin yüksek skorlarına ait olmayan “%2” içeriyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>Zenkle&apos;nin %4 tuttuğu yerde “%2” içindeki “%1” %3</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 bite sığan tam sayı bir puan</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>dosya UTF-16 metni içeriyor, Zenkle ise bu dosyayı UTF-8 olarak okur</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>geçerli bir JSON değil (%2. baytta %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>girdilerin nesnesinin olması gereken yerde bir JSON listesi var</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>%1 dosyası başka bir Zenkle tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>%1 dosyası kilitlenemedi: kilit dosyası %2 oluşturulamadı.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 bayttan yalnızca %1 bayt diske sığdı</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>dosya %1 bayt uzunluğunda, bir skor tablosundan çok daha büyük</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>%1 dosyası okunamadı (%2), bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Yüksek skor dosyası %1 okunamadı: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Dosya, %2 hedefine giden bir bağlantı; Zenkle hedefi değiştirmez. Bağlantı %3 olarak kenara taşındı ve Zenkle varsayılan yüksek skorlarla devam ediyor.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Dosya değiştirilmeden %2 olarak saklandı ve Zenkle varsayılan yüksek skorlarla devam ediyor.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Dosya %2 olarak kenara alınamadı (%3). Bu yüzden Zenkle dosyayı olduğu gibi bırakıyor ve bu oturum boyunca yüksek skor yazmıyor; varsayılan yüksek skorlarla devam ediyor.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>%1 dosyasına yazılamadı: %2.</translation>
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
        <translation>&amp;Zenkle&apos;ı şimdi oyna</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle çalışıyor. Zenkle&apos;ı kapatın, ardından “Yeniden Dene”yi seçin. “İptal” her şeyi olduğu gibi bırakır.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Uzman</translation>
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
        <translation>HKEY_CURRENT_USER\%1 açılamadı: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 anahtarı oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 anahtarı silinemedi: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>%1 değeri yazılamadı: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle yüksek skorları kaydedemedi.

%1

Daha önce kaydedilen yüksek skorlar değişmedi; bu oturumun skorları Zenkle kapanana kadar tabloda kalır.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle yüksek skorları okuyamadı.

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
        <translation>Zenkle, Zenkle ekibinin yaptığı kendi bulmaca oyunumuzdur.

Özgürdür: oynayın, kopyalayın, başkalarına verin.

Oynadığınız ve tüm fikirleriniz için teşekkürler!

Bize nasıl ulaşacağınızı oyunla birlikte gelen README dosyasında bulabilirsiniz.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle Hakkında</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Mor top</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Sürüm %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>satır %1, sütun %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>siyah top</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>mavi top</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>yeşil top</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>gri top</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>mor top</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>kırmızı top</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>sarı top</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gri</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mor</translation>
    </message>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Sıradaki toplar: henüz yok</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Sıradaki toplar: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Skor: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Yeni oyun.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Yeni toplar: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1, satır %2, sütun %3 konumundan satır %4, sütun %5 konumuna taşındı.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Seçili: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n top temizlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n puan, skor %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Satır %1, sütun %2 konumuna giden yol yok.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Seçili top yok: önce bir top seçin.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Oyun bitti. Son skor: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Kazandınız!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Yeşil top</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Tebrikler! Yüksek skor yaptınız!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Lütfen sonsuza dek kalması için adınızı aşağıya yazın!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Tamam!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>%n puan topladınız! “%2” yüksek skor tablosunda %1. sıradasınız!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Oyun bitti, dostum!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Bu oyunun kuralları çok basit. Topları birer birer taşıyarak aynı renkten beş veya daha fazla topla yatay, dikey ya da çapraz diziler oluşturmaya çalışırsınız. Başarırsanız dizi kaybolur ve puan kazanırsınız; başaramazsanız tahtaya üç top daha atılır. Uzun diziler size (biraz) bonus puan kazandırır. Dizi ne kadar uzunsa puan o kadar çoktur. Tahtaya atılan yeni topların renkleri ve yerleri rastgeledir. Tahta dolduğunda oyun biter. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Bir topu taşımak için fareyle tıklayarak topu seçin, ardından tahtada gideceği yere tıklayın. Bir top ancak hedef kareye giden ve başka toplarla kapanmamış bir yol varsa taşınabilir. Aynı anda ne kadar çok top kaldırırsanız o kadar çok bonus puan kazanırsınız. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Tahtanın altındaki üç top, tahtaya atılacak sıradaki topların renklerini gösterir.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Üç oyun seviyesi vardır: tahta ne kadar büyükse oluşturmanız gereken dizi de o kadar uzundur. Başlangıç seviyesinde beş, Orta seviyede altı, Uzman seviyesinde ise sekiz topluk diziler gerekir!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>İyi şanslar!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Nasıl Oynanır...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Yüksek &amp;Skorlar...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Başlangıç (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>O&amp;rta (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Uzman (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>En İyi On Zenkle Oyuncusu – Başlangıç Seviyesi:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>En İyi On Zenkle Oyuncusu – Orta Seviye:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>En İyi On Zenkle Oyuncusu – Uzman Seviyesi:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1. sıra: ad yok</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1. sıra, ad: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1. sıra, tarih: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1. sıra, skor: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Yüksek Skor Tabloları</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Yüksek skor tabloları</translation>
    </message>
</context>
</TS>
