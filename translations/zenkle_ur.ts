<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>عدد %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>ایک فہرست</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ایک آبجیکٹ</translation>
    </message>
    <message>
        <source>text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>‏”%1“ %2 ہے، جہاں Zenkle ایک خالی آبجیکٹ رکھتا ہے</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>اس میں ”%1“ ہے، جو Zenkle کے ہائی اسکور کا حصہ نہیں</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>‏”%1“ %2 ہے، جہاں Zenkle تین متنوں کا ایک آبجیکٹ رکھتا ہے</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>‏”%1“ میں ”%2“ ہے، جو Zenkle کے ہائی اسکور کا حصہ نہیں</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>‏”%2“ کا ”%1“ %3 ہے، جہاں Zenkle %4 رکھتا ہے</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>پوائنٹس کا ایک پورا عدد جو 32 بٹ میں سما جائے</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>یہ خالی ہے</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>یہ UTF-16 متن ہے، اور Zenkle اس فائل کو UTF-8 کے طور پر پڑھتا ہے</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>یہ درست JSON نہیں ہے (بائٹ %2 پر %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>اس میں اندراجات کے آبجیکٹ کی جگہ JSON فہرست ہے</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>فولڈر %1 نہیں بنایا جا سکا۔</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>فائل %1 کو Zenkle کی کوئی دوسری کاپی استعمال کر رہی ہے۔</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>فائل %1 کو لاک نہیں کیا جا سکا: اس کی لاک فائل %2 نہیں بنائی جا سکی۔</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 میں سے صرف %1 بائٹ ڈسک پر سما سکے</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>یہ عام فائل نہیں ہے</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>یہ %1 بائٹ لمبی ہے، اسکور کے جدول سے کہیں زیادہ</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>فائل %1 پڑھی نہیں جا سکی (%2)، اس لیے اسے جوں کا توں چھوڑ دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>ہائی اسکور کی فائل %1 پڑھی نہیں جا سکی: %2۔</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 یہ %2 کا لنک ہے، جسے Zenkle نہیں بدلتا؛ لنک کو %3 کے نام سے الگ رکھ دیا گیا ہے، اور Zenkle ڈیفالٹ ہائی اسکور کے ساتھ آگے چلتا ہے۔</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 اسے بغیر بدلے %2 کے نام سے رکھ لیا گیا ہے، اور Zenkle ڈیفالٹ ہائی اسکور کے ساتھ آگے چلتا ہے۔</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 اسے %2 کے نام سے الگ نہیں رکھا جا سکا (%3)، اس لیے Zenkle اسے جوں کا توں چھوڑ دیتا ہے اور اس بار کوئی ہائی اسکور نہیں لکھتا؛ وہ ڈیفالٹ ہائی اسکور کے ساتھ آگے چلتا ہے۔</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>فائل %1 لکھی نہیں جا سکی: %2۔</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>مبتدی</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>درمیانہ</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>ماہر</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>HKEY_CURRENT_USER\%1 could not be opened: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>‏HKEY_CURRENT_USER\%1 کھولی نہیں جا سکی: %2۔</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>کلید %1 نہیں بنائی جا سکی: %2۔</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>کلید %1 حذف نہیں کی جا سکی: %2۔</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>قدر %1 نہیں لکھی جا سکی: %2۔</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>‏Zenkle ہائی اسکور محفوظ نہیں کر سکا۔

%1

پہلے محفوظ کیے گئے ہائی اسکور نہیں بدلے، اور اس سیشن کے اسکور Zenkle بند ہونے تک جدول میں رہیں گے۔</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>‏Zenkle ہائی اسکور نہیں پڑھ سکا۔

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
        <translation>‏Zenkle ہمارا اپنا پہیلی کا کھیل ہے، Zenkle ٹیم کی طرف سے۔

یہ مفت ہے: اسے کھیلیے، اس کی نقل بنائیے، دوسروں کو دیجیے۔

کھیلنے کا اور آپ کے سب مشوروں کا شکریہ!

ہم سے رابطے کے لیے، کھیل کے ساتھ آنے والی README دیکھیے۔</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>‏Zenkle کے بارے میں</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>بنفشی گیند</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>ورژن %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>بورڈ</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>قطار %1، کالم %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>کالی گیند</translation>
    </message>
    <message>
        <source>black</source>
        <translation>کالی</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>نیلی گیند</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>نیلی</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>سبز گیند</translation>
    </message>
    <message>
        <source>green</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>سرمئی گیند</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>سرمئی</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>جامنی گیند</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>جامنی</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>سرخ گیند</translation>
    </message>
    <message>
        <source>red</source>
        <translation>سرخ</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>پیلی گیند</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>پیلی</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>خالی</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>اگلی گیندیں: ابھی کوئی نہیں</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>اگلی گیندیں: %1، %2، %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>اسکور: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>نیا کھیل۔</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>نئی گیندیں: %1۔</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 قطار %2، کالم %3 سے قطار %4، کالم %5 پر سرکائی گئی۔</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>منتخب: %1۔</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n گیند ہٹ گئی۔</numerusform>
            <numerusform>%n گیندیں ہٹ گئیں۔</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n پوائنٹ، اسکور %1۔</numerusform>
            <numerusform>%n پوائنٹس، اسکور %1۔</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>قطار %1، کالم %2 تک کوئی راستہ نہیں۔</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>کوئی گیند منتخب نہیں: پہلے ایک گیند منتخب کریں۔</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>کھیل ختم۔ حتمی اسکور: %1۔</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>‏Zenkle - آپ جیت گئے!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>سبز گیند</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>شاباش! آپ ہائی اسکور کے جدول میں آ گئے ہیں!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>براہِ کرم نیچے اپنا نام لکھیے تاکہ یہ ہمیشہ کے لیے محفوظ رہے!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>آپ کا نام</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>ہو گیا!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>آپ نے %n پوائنٹ حاصل کیا! آپ ”%2“ کے ہائی اسکور جدول میں مقام %1 پر ہیں!</numerusform>
            <numerusform>آپ نے %n پوائنٹس حاصل کیے! آپ ”%2“ کے ہائی اسکور جدول میں مقام %1 پر ہیں!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>کھیل ختم، دوست!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>مبتدی (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>درمیانہ (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>ماہر (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>اس کھیل کے اصول بہت سادہ ہیں۔ آپ گیندوں کو ایک ایک کر کے سرکاتے ہیں اور ایک ہی رنگ کی پانچ یا زیادہ گیندوں کی افقی، عمودی یا ترچھی لائنیں بنانے کی کوشش کرتے ہیں۔ کامیاب ہونے پر وہ لائن غائب ہو جاتی ہے اور آپ کو کچھ پوائنٹس ملتے ہیں؛ ورنہ بورڈ پر تین اور گیندیں ڈال دی جاتی ہیں۔ لمبی لائنوں پر آپ کو (کچھ) بونس پوائنٹس ملتے ہیں۔ لائن جتنی لمبی، پوائنٹس اتنے زیادہ۔ بورڈ پر ڈالی گئی نئی گیندوں کے رنگ اور جگہیں بے ترتیب ہوتی ہیں۔ بورڈ بھر جانے پر کھیل ختم ہو جاتا ہے۔ </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>کسی گیند کو سرکانے کے لیے ماؤس سے کلک کر کے اسے منتخب کریں اور پھر بورڈ پر وہاں کلک کریں جہاں اسے لے جانا ہے۔ گیند تبھی سرک سکتی ہے جب اس خانے تک ایسا راستہ ہو جسے دوسری گیندوں نے نہ روکا ہو۔ آپ ایک ساتھ جتنی زیادہ گیندیں ہٹائیں گے، اتنے زیادہ بونس پوائنٹس پائیں گے۔ </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>بورڈ کے نیچے کی تین گیندیں آپ کو ان اگلی گیندوں کے رنگ دکھاتی ہیں جو بورڈ پر ڈالی جائیں گی۔</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>کھیل کے تین درجے ہیں: بورڈ جتنا بڑا، اتنی لمبی لائن بنانی ہو گی۔ مبتدی درجے میں پانچ گیندوں کی، درمیانے درجے میں چھ گیندوں کی اور ماہر درجے میں آٹھ گیندوں کی لائنیں درکار ہیں!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>نیک تمنائیں!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>کھیل(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>نیا کھیل(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>ہدایات(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>تعارف(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>ہائی اسکور(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>باہر نکلیں(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>‏Zenkle کے دس بہترین کھلاڑی - مبتدی درجہ:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>‏Zenkle کے دس بہترین کھلاڑی - درمیانہ درجہ:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>‏Zenkle کے دس بہترین کھلاڑی - ماہر درجہ:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>اسکور</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>مقام %1: کوئی نام نہیں</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>مقام %1، نام: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>مقام %1، تاریخ: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>مقام %1، اسکور: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>‏Zenkle! - ہائی اسکور کے جدول</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ٹھیک ہے(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>ہائی اسکور کے جدول</translation>
    </message>
</context>
</TS>
