<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>số %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>một danh sách</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>một đối tượng</translation>
    </message>
    <message>
        <source>text</source>
        <translation>văn bản</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” là %2 ở chỗ Zenkle lưu một đối tượng rỗng</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>tệp chứa “%1”, vốn không thuộc bảng điểm cao của Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” là %2 ở chỗ Zenkle lưu một đối tượng gồm ba văn bản</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” chứa “%2”, vốn không thuộc bảng điểm cao của Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%1” của “%2” là %3, ở chỗ Zenkle lưu %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>một số điểm nguyên vừa với 32 bit</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>tệp trống</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>tệp là văn bản UTF-16, còn Zenkle đọc tệp này theo UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>tệp không phải JSON hợp lệ (%1 tại byte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>tệp chứa một danh sách JSON ở chỗ dành cho đối tượng chứa các mục</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Không thể tạo thư mục %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Tệp %1 đang được một bản Zenkle khác sử dụng.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Không thể khóa tệp %1: không tạo được tệp khóa %2 của nó.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>chỉ %1 trên %2 byte được ghi vừa vào đĩa</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>tệp không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>tệp dài %1 byte, lớn hơn nhiều so với một bảng điểm</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Không thể đọc tệp %1 (%2), nên tệp được giữ nguyên.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Không thể đọc tệp điểm cao %1: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Tệp là một liên kết tới %2, thứ mà Zenkle để nguyên; liên kết đã được chuyển sang một bên thành %3, và Zenkle tiếp tục với bảng điểm cao mặc định.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Tệp đã được giữ nguyên, không thay đổi, dưới tên %2, và Zenkle tiếp tục với bảng điểm cao mặc định.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Không thể chuyển tệp sang một bên thành %2 (%3), nên Zenkle để nguyên tệp và không ghi điểm cao nào trong lần chạy này; Zenkle tiếp tục với bảng điểm cao mặc định.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Không thể ghi tệp %1: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Người mới</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Chuyên gia</translation>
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
        <translation>Không thể mở HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Không thể tạo khóa %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Không thể xóa khóa %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Không thể ghi giá trị %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle không thể lưu bảng điểm cao.

%1

Các điểm cao đã lưu trước đó vẫn giữ nguyên, và điểm của phiên này vẫn nằm trong bảng cho đến khi thoát Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle không thể đọc bảng điểm cao.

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
        <translation>Zenkle là trò chơi giải đố của riêng chúng tôi, do nhóm Zenkle làm ra.

Đây là phần mềm tự do: hãy chơi, sao chép và tặng nó cho người khác.

Cảm ơn bạn đã chơi, và cảm ơn mọi ý tưởng của bạn!

Để liên lạc với chúng tôi, hãy xem tệp README đi kèm trò chơi.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Giới thiệu Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Bóng tím</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Phiên bản %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Bàn chơi</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>hàng %1, cột %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bóng đen</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bóng xanh dương</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bóng xanh lá</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>bóng xám</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bóng tím</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bóng đỏ</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bóng vàng</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>trống</translation>
    </message>
    <message>
        <source>black</source>
        <translation>đen</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>xanh dương</translation>
    </message>
    <message>
        <source>green</source>
        <translation>xanh lá</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>xám</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>tím</translation>
    </message>
    <message>
        <source>red</source>
        <translation>đỏ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>vàng</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Bóng tiếp theo: chưa có</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Bóng tiếp theo: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Điểm: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Ván mới.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Bóng mới: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 đã di chuyển từ hàng %2, cột %3 tới hàng %4, cột %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Đã chọn: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Đã xóa %n quả bóng.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n điểm, tổng điểm %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Không có lối đi tới hàng %1, cột %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Chưa chọn bóng: hãy chọn một quả bóng trước.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Hết ván. Điểm cuối cùng: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Bạn là người chiến thắng!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Bóng xanh lá</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Giỏi lắm! Bạn đã lọt vào bảng điểm cao!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Hãy nhập tên của bạn bên dưới để lưu lại mãi mãi!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Xong!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Bạn đã ghi được %n điểm! Bạn đứng thứ %1 trong bảng điểm cao “%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Hết ván rồi, bạn ơi!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Luật chơi rất đơn giản. Bạn di chuyển từng quả bóng một, cố gắng xếp thành các đường ngang, dọc hoặc chéo gồm từ năm quả bóng cùng màu trở lên. Nếu thành công, đường đó biến mất và bạn được điểm; nếu không, ba quả bóng mới sẽ được thả lên bàn chơi. Các đường dài hơn mang lại cho bạn (một ít) điểm thưởng: đường càng dài, điểm càng nhiều. Màu và vị trí của các quả bóng mới thả lên bàn chơi là ngẫu nhiên. Ván chơi kết thúc khi bàn chơi đầy. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Bạn di chuyển một quả bóng bằng cách nhấp chuột chọn nó rồi nhấp vào ô đích trên bàn chơi. Chỉ di chuyển được bóng nếu có lối đi tới ô đích không bị các quả bóng khác chặn. Càng xóa được nhiều bóng cùng lúc, bạn càng được nhiều điểm thưởng. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Ba quả bóng bên dưới bàn chơi cho bạn biết màu của những quả bóng tiếp theo sẽ được thả lên bàn chơi.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Trò chơi có ba cấp độ: bàn chơi càng lớn, đường bạn cần xếp càng dài. Cấp Người mới cần đường gồm năm quả bóng, cấp Trung bình cần đường sáu quả bóng, còn cấp Chuyên gia cần đường tám quả bóng!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Chúc may mắn!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Trò chơi</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ván &amp;mới</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>Hướng &amp;dẫn...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Giới thiệu...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Bảng điểm &amp;cao...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Người mới (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>&amp;Trung bình (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Chuyên gi&amp;a (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Mười người chơi Zenkle giỏi nhất – cấp Người mới:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Mười người chơi Zenkle giỏi nhất – cấp Trung bình:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Mười người chơi Zenkle giỏi nhất – cấp Chuyên gia:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Điểm</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Hạng %1: không có tên</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Hạng %1, tên: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Hạng %1, ngày: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Hạng %1, điểm: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Bảng điểm cao</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Bảng điểm cao</translation>
    </message>
</context>
</TS>
