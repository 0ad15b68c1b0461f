<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>ตัวเลข %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>ลิสต์</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ออบเจกต์</translation>
    </message>
    <message>
        <source>text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” เป็น%2 ในตำแหน่งที่ Zenkle เก็บออบเจกต์ว่างไว้</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>ไฟล์มี “%1” ซึ่งไม่ใช่ส่วนหนึ่งของคะแนนสูงสุดของ Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” เป็น%2 ในตำแหน่งที่ Zenkle เก็บออบเจกต์ที่มีข้อความสามชิ้น</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” มี “%2” ซึ่งไม่ใช่ส่วนหนึ่งของคะแนนสูงสุดของ Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%1” ของ “%2” เป็น%3 ในตำแหน่งที่ Zenkle เก็บ%4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>คะแนนที่เป็นจำนวนเต็มซึ่งเก็บได้ใน 32 บิต</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ไฟล์ว่างเปล่า</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>ไฟล์เป็นข้อความ UTF-16 แต่ Zenkle อ่านไฟล์นี้เป็น UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ไฟล์ไม่ใช่ JSON ที่ถูกต้อง (%1 ที่ไบต์ %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>ไฟล์มีลิสต์ JSON อยู่ในตำแหน่งที่ควรเป็นออบเจกต์ของรายการคะแนน</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>สร้างโฟลเดอร์ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Zenkle อีกตัวหนึ่งที่เปิดอยู่กำลังใช้ไฟล์ %1</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>ล็อกไฟล์ %1 ไม่ได้: สร้างไฟล์ล็อก %2 ของไฟล์นั้นไม่ได้</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>ดิสก์รับได้เพียง %1 จาก %2 ไบต์</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ไม่ใช่ไฟล์ธรรมดา</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>ไฟล์มีขนาด %1 ไบต์ ใหญ่กว่าตารางคะแนนมาก</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>อ่านไฟล์ %1 ไม่ได้ (%2) จึงปล่อยไฟล์ไว้ตามเดิม</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>อ่านไฟล์คะแนนสูงสุด %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ไฟล์นี้เป็นลิงก์ไปยัง %2 ซึ่ง Zenkle จะไม่แก้ไข ลิงก์ถูกย้ายไปเก็บไว้เป็น %3 และ Zenkle จะทำงานต่อด้วยคะแนนสูงสุดตั้งต้น</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ไฟล์ถูกเก็บไว้เป็น %2 โดยไม่แก้ไข และ Zenkle จะทำงานต่อด้วยคะแนนสูงสุดตั้งต้น</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 ย้ายไฟล์ไปเก็บไว้เป็น %2 ไม่ได้ (%3) Zenkle จึงปล่อยไฟล์ไว้ตามเดิมและจะไม่บันทึกคะแนนสูงสุดในการเปิดครั้งนี้ แต่จะทำงานต่อด้วยคะแนนสูงสุดตั้งต้น</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>เขียนไฟล์ %1 ไม่ได้: %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>มือใหม่</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>เชี่ยวชาญ</translation>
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
        <translation>เปิด HKEY_CURRENT_USER\%1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>สร้างคีย์ %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>ลบคีย์ %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>เขียนค่า %1 ไม่ได้: %2</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle บันทึกคะแนนสูงสุดไม่ได้

%1

คะแนนสูงสุดที่บันทึกไว้ก่อนหน้านี้ยังคงเดิม และคะแนนของการเล่นครั้งนี้จะอยู่ในตารางจนกว่าจะปิด Zenkle</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle อ่านคะแนนสูงสุดไม่ได้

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
        <translation>Zenkle เป็นเกมปริศนาของเราเอง สร้างโดยทีม Zenkle

เกมนี้ใช้ได้อย่างเสรี: เล่น คัดลอก และแจกต่อได้

ขอบคุณที่เล่นเกมนี้ และขอบคุณสำหรับทุกไอเดียของคุณ!

หากต้องการติดต่อเรา ดูไฟล์ README ที่มาพร้อมกับเกม</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>เกี่ยวกับ Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>ลูกบอลสีม่วง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>เวอร์ชัน %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>กระดาน</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>แถว %1 คอลัมน์ %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>ลูกบอลสีดำ</translation>
    </message>
    <message>
        <source>black</source>
        <translation>สีดำ</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>ลูกบอลสีน้ำเงิน</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>สีน้ำเงิน</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>ลูกบอลสีเขียว</translation>
    </message>
    <message>
        <source>green</source>
        <translation>สีเขียว</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>ลูกบอลสีเทา</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>สีเทา</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>ลูกบอลสีม่วง</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>สีม่วง</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>ลูกบอลสีแดง</translation>
    </message>
    <message>
        <source>red</source>
        <translation>สีแดง</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>ลูกบอลสีเหลือง</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>สีเหลือง</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>ว่าง</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>ลูกบอลถัดไป: ยังไม่มี</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>ลูกบอลถัดไป: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>คะแนน: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>เกมใหม่</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>ลูกบอลใหม่: %1</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>ย้าย%1จากแถว %2 คอลัมน์ %3 ไปที่แถว %4 คอลัมน์ %5 แล้ว</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>เลือกแล้ว: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>ลูกบอลหายไป %n ลูก</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>ได้ %n คะแนน คะแนนรวม %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>ไม่มีทางไปแถว %1 คอลัมน์ %2</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>ยังไม่ได้เลือกลูกบอล: เลือกลูกบอลก่อน</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>เกมจบแล้ว คะแนนสุดท้าย: %1</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - คุณคือผู้ชนะ!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>ลูกบอลสีเขียว</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>เยี่ยมมาก! คุณได้เข้าสู่ตารางคะแนนสูงสุดแล้ว!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>กรุณาพิมพ์ชื่อของคุณด้านล่าง เพื่อบันทึกไว้ตลอดไป!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>ชื่อของคุณ</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>เสร็จแล้ว!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>คุณได้ %n คะแนน! คุณอยู่อันดับที่ %1 ในตารางคะแนนสูงสุดระดับ “%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>เกมจบแล้วเพื่อน!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>มือใหม่ (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>ปานกลาง (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>เชี่ยวชาญ (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>กติกาของเกมนี้ง่ายมาก คุณย้ายลูกบอลทีละลูก เพื่อเรียงลูกบอลสีเดียวกันตั้งแต่ห้าลูกขึ้นไปให้เป็นแนวนอน แนวตั้ง หรือแนวทแยง ถ้าทำได้ แนวนั้นจะหายไปและคุณจะได้คะแนน ถ้าทำไม่ได้ จะมีลูกบอลอีกสามลูกถูกโยนลงบนกระดาน แนวที่ยาวกว่าจะได้คะแนนโบนัส (เพิ่มอีกนิดหน่อย) แนวยิ่งยาว ก็ยิ่งได้คะแนนมาก สีและตำแหน่งของลูกบอลใหม่ที่ถูกโยนลงบนกระดานเป็นแบบสุ่ม เกมจะจบเมื่อกระดานเต็ม </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>คุณย้ายลูกบอลได้โดยคลิกเมาส์เพื่อเลือกลูกบอล แล้วคลิกที่จุดหมายบนกระดาน ลูกบอลจะย้ายได้ก็ต่อเมื่อมีทางไปถึงช่องที่เป็นจุดหมายโดยไม่มีลูกบอลอื่นขวางอยู่ ยิ่งคุณเอาลูกบอลออกได้มากในครั้งเดียว ก็ยิ่งได้คะแนนโบนัสมาก </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>ลูกบอลสามลูกใต้กระดานบอกสีของลูกบอลชุดถัดไปที่จะถูกโยนลงบนกระดาน</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>เกมนี้มีสามระดับ: กระดานยิ่งใหญ่ แนวที่ต้องสร้างก็ยิ่งยาว ระดับมือใหม่ต้องเรียงแนวละห้าลูก ระดับปานกลางต้องเรียงแนวละหกลูก และระดับเชี่ยวชาญต้องเรียงแนวละแปดลูก!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>ขอให้โชคดี!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>เกม(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>ใหม่(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>วิธีเล่น(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>เกี่ยวกับ(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>คะแนนสูงสุด(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>ยอดผู้เล่น Zenkle สิบอันดับแรก - ระดับมือใหม่:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>ยอดผู้เล่น Zenkle สิบอันดับแรก - ระดับปานกลาง:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>ยอดผู้เล่น Zenkle สิบอันดับแรก - ระดับเชี่ยวชาญ:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>คะแนน</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>อันดับที่ %1: ไม่มีชื่อ</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>อันดับที่ %1 ชื่อ: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>อันดับที่ %1 วันที่: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>อันดับที่ %1 คะแนน: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - ตารางคะแนนสูงสุด</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ตกลง(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>ตารางคะแนนสูงสุด</translation>
    </message>
</context>
</TS>
