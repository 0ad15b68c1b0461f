<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>המספר %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>רשימה</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>אובייקט</translation>
    </message>
    <message>
        <source>text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>&quot;%1&quot; הוא %2 במקום שבו Zenkle שומר אובייקט ריק</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>הוא מכיל את &quot;%1&quot;, שאינו חלק מהשיאים של Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>&quot;%1&quot; הוא %2 במקום שבו Zenkle שומר אובייקט של שלושה טקסטים</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>&quot;%1&quot; מכיל את &quot;%2&quot;, שאינו חלק מהשיאים של Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>&quot;%1&quot; של &quot;%2&quot; הוא %3, במקום שבו Zenkle שומר %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>מספר נקודות שלם שנכנס ב־32 סיביות</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>הוא ריק</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>הוא טקסט UTF-16, ו־Zenkle קורא את הקובץ הזה כ־UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>הוא אינו JSON תקין (%1 במיקום %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>הוא מכיל רשימת JSON במקום שבו אמור להיות אובייקט הרשומות</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>לא ניתן היה ליצור את התיקייה %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>הקובץ %1 נמצא בשימוש של עותק אחר של Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>לא ניתן היה לנעול את הקובץ %1: לא ניתן היה ליצור את קובץ הנעילה שלו %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>רק %1 מתוך %2 בתים נכנסו לדיסק</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>הוא אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>אורכו %1 בתים, הרבה יותר מטבלת ניקוד</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>לא ניתן היה לקרוא את הקובץ %1 (%2), ולכן הוא נשאר כפי שהוא.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>לא ניתן היה לקרוא את קובץ השיאים %1: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 זהו קישור אל %2, ש־Zenkle משאיר ללא שינוי; הקישור הועבר הצידה בשם %3, ו־Zenkle ממשיך עם שיאי ברירת המחדל.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 הוא נשמר ללא שינוי בשם %2, ו־Zenkle ממשיך עם שיאי ברירת המחדל.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 לא ניתן היה להעביר אותו הצידה בשם %2 (%3), ולכן Zenkle משאיר אותו כפי שהוא ולא כותב שיאים במהלך הריצה הזו; הוא ממשיך עם שיאי ברירת המחדל.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>לא ניתן היה לכתוב את הקובץ %1: %2.</translation>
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
        <translation>שחק ב-Zenkle עכשיו (&amp;P)</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle פועל. סגור את Zenkle ואז בחר „נסה שוב”. „ביטול” משאיר הכול כפי שהוא.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>מתחילים</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>ביניים</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>מומחים</translation>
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
        <translation>לא ניתן לפתוח את HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>לא ניתן ליצור את המפתח %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>לא ניתן למחוק את המפתח %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>לא ניתן לכתוב את הערך %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>‏Zenkle לא הצליח לשמור את השיאים.

%1

השיאים שנשמרו קודם לכן לא השתנו, והתוצאות של הפעלה זו נשארות בטבלה עד ש־Zenkle ייסגר.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>‏Zenkle לא הצליח לקרוא את השיאים.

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
        <translation>‏Zenkle הוא משחק חשיבה משלנו, מאת צוות Zenkle.

הוא חופשי: אפשר לשחק בו, להעתיק אותו ולתת אותו לאחרים.

תודה ששיחקת, ועל כל הרעיונות שלך!

כדי ליצור איתנו קשר, יש לעיין בקובץ README שמצורף למשחק.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>אודות Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>כדור סגול</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>גרסה %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>לוח</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>שורה %1, עמודה %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>כדור שחור</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>כדור כחול</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>כדור ירוק</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>כדור אפור</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>כדור סגול</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>כדור אדום</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>כדור צהוב</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>ריק</translation>
    </message>
    <message>
        <source>black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>אפור</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>הכדורים הבאים: עדיין אין</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>הכדורים הבאים: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>ניקוד: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>משחק חדש.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>כדורים חדשים: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 הוזז משורה %2, עמודה %3 לשורה %4, עמודה %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>נבחר: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>כדור אחד הוסר.</numerusform>
            <numerusform>%n כדורים הוסרו.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>נקודה אחת, ניקוד %1.</numerusform>
            <numerusform>%n נקודות, ניקוד %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>אין דרך לשורה %1, עמודה %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>לא נבחר כדור: יש לבחור כדור קודם.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>המשחק נגמר. ניקוד סופי: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>‏Zenkle - ניצחת!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>כדור ירוק</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>כל הכבוד! הגעת לשיא!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>נא להקליד את שמך למטה כדי שיישמר לעד!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>השם שלך</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>סיימתי!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>צברת נקודה אחת! הגעת למקום %1 בטבלת השיאים &quot;%2&quot;!</numerusform>
            <numerusform>צברת %n נקודות! הגעת למקום %1 בטבלת השיאים &quot;%2&quot;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>המשחק נגמר, חבר!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>חוקי המשחק פשוטים מאוד. מזיזים את הכדורים, אחד בכל פעם, ומנסים ליצור קווים אופקיים, אנכיים או אלכסוניים של חמישה כדורים או יותר באותו צבע. אם מצליחים, הקו נעלם ומקבלים נקודות; אם לא, שלושה כדורים נוספים נזרקים אל הלוח. קווים ארוכים יותר מעניקים (קצת) נקודות בונוס: ככל שהקו ארוך יותר, כך יש יותר נקודות. הצבעים והמקומות של הכדורים החדשים שנזרקים אל הלוח אקראיים. המשחק נגמר כשהלוח מתמלא. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>כדי להזיז כדור, בוחרים אותו בלחיצת עכבר ואז לוחצים על היעד שלו בלוח. אפשר להזיז כדור רק אם יש אל משבצת היעד דרך שכדורים אחרים אינם חוסמים. ככל שמסירים יותר כדורים בבת אחת, מקבלים יותר נקודות בונוס. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>שלושת הכדורים שמתחת ללוח מראים את הצבעים של הכדורים הבאים שייזרקו אל הלוח.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>יש שלוש רמות משחק: ככל שהלוח גדול יותר, כך הקו שצריך ליצור ארוך יותר. ברמת מתחילים צריך קווים של חמישה כדורים, ברמת ביניים קווים של שישה כדורים, וברמת מומחים קווים של שמונה כדורים!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>בהצלחה!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>משחק(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>חדש(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>הוראות(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>אודות(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>שיאים(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>מתחילים (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>ביניים (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>מומחים (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>עשרת השחקנים הטובים ביותר - רמת מתחילים:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>עשרת השחקנים הטובים ביותר - רמת ביניים:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>עשרת השחקנים הטובים ביותר - רמת מומחים:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>מקום %1: אין שם</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>מקום %1, שם: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>מקום %1, תאריך: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>מקום %1, ניקוד: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>‏Zenkle! - טבלאות שיאים</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>אישור(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>טבלאות שיאים</translation>
    </message>
</context>
</TS>
