<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>ಅದು ಖಾಲಿ ಇದೆ</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>ಅದು UTF-16 ಪಠ್ಯ, ಆದರೆ Zenkle ಈ ಫೈಲ್ ಅನ್ನು UTF-8 ಆಗಿ ಓದುತ್ತದೆ</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ಅದು ಮಾನ್ಯ JSON ಅಲ್ಲ (ಬೈಟ್ %2ರಲ್ಲಿ %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>ನಮೂದುಗಳ ಆಬ್ಜೆಕ್ಟ್ ಇರಬೇಕಾದ ಜಾಗದಲ್ಲಿ ಅದು JSON ಪಟ್ಟಿಯನ್ನು ಹೊಂದಿದೆ</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 ಫೋಲ್ಡರ್ ಅನ್ನು ರಚಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>%1 ಫೈಲ್ ಅನ್ನು Zenkle ನ ಇನ್ನೊಂದು ಪ್ರತಿ ಬಳಸುತ್ತಿದೆ.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>%1 ಫೈಲ್ ಅನ್ನು ಲಾಕ್ ಮಾಡಲಾಗಲಿಲ್ಲ: ಅದರ ಲಾಕ್ ಫೈಲ್ %2 ಅನ್ನು ರಚಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 ಬೈಟ್‌ಗಳಲ್ಲಿ %1 ಮಾತ್ರ ಡಿಸ್ಕ್‌ನಲ್ಲಿ ಹಿಡಿಸಿದವು</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ಅದು ಸಾಮಾನ್ಯ ಫೈಲ್ ಅಲ್ಲ</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>ಅದು %1 ಬೈಟ್‌ಗಳಷ್ಟು ಉದ್ದವಿದೆ, ಸ್ಕೋರ್‌ಗಳ ಒಂದು ಕೋಷ್ಟಕಕ್ಕಿಂತ ಬಹಳ ಹೆಚ್ಚು</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>%1 ಫೈಲ್ ಅನ್ನು ಓದಲಾಗಲಿಲ್ಲ (%2), ಆದ್ದರಿಂದ ಅದನ್ನು ಇದ್ದಂತೆಯೇ ಬಿಡಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>ಉನ್ನತ ಸ್ಕೋರ್ ಫೈಲ್ %1 ಅನ್ನು ಓದಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ಅದನ್ನು ಬದಲಾಯಿಸದೆ %2 ಎಂಬ ಹೆಸರಿನಲ್ಲಿ ಇರಿಸಲಾಗಿದೆ, ಮತ್ತು Zenkle ಪೂರ್ವನಿಯೋಜಿತ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳೊಂದಿಗೆ ಮುಂದುವರಿಯುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 ಅದನ್ನು %2 ಎಂಬ ಹೆಸರಿನಲ್ಲಿ ಬದಿಗಿರಿಸಲಾಗಲಿಲ್ಲ (%3), ಆದ್ದರಿಂದ Zenkle ಅದನ್ನು ಇದ್ದಂತೆಯೇ ಬಿಡುತ್ತದೆ ಮತ್ತು ಈ ಬಾರಿ ಯಾವುದೇ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳನ್ನು ಬರೆಯುವುದಿಲ್ಲ; ಅದು ಪೂರ್ವನಿಯೋಜಿತ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳೊಂದಿಗೆ ಮುಂದುವರಿಯುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>%1 ಫೈಲ್ ಅನ್ನು ಬರೆಯಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>ಸಂಖ್ಯೆ %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>ಒಂದು ಪಟ್ಟಿ</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ಒಂದು ಆಬ್ಜೆಕ್ಟ್</translation>
    </message>
    <message>
        <source>text</source>
        <translation>ಪಠ್ಯ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>Zenkle ಖಾಲಿ ಆಬ್ಜೆಕ್ಟ್ ಇರಿಸುವಲ್ಲಿ “%1” %2 ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>ಅದರಲ್ಲಿ “%1” ಇದೆ, ಅದು Zenkle ನ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳ ಭಾಗವಲ್ಲ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>Zenkle ಮೂರು ಪಠ್ಯಗಳ ಆಬ್ಜೆಕ್ಟ್ ಇರಿಸುವಲ್ಲಿ “%1” %2 ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” ರಲ್ಲಿ “%2” ಇದೆ, ಅದು Zenkle ನ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳ ಭಾಗವಲ್ಲ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>Zenkle %4 ಇರಿಸುವಲ್ಲಿ “%2” ನ “%1” %3 ಆಗಿದೆ</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32 ಬಿಟ್‌ಗಳಲ್ಲಿ ಹಿಡಿಸುವ, ಅಂಕಗಳ ಒಂದು ಪೂರ್ಣ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ಅದು %2 ಗೆ ಒಂದು ಲಿಂಕ್, ಅದನ್ನು Zenkle ಬದಲಾಯಿಸುವುದಿಲ್ಲ; ಲಿಂಕ್ ಅನ್ನು %3 ಎಂಬ ಹೆಸರಿನಲ್ಲಿ ಬದಿಗೆ ಸರಿಸಲಾಗಿದೆ, ಮತ್ತು Zenkle ಪೂರ್ವನಿಯೋಜಿತ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳೊಂದಿಗೆ ಮುಂದುವರಿಯುತ್ತದೆ.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>ಆರಂಭಿಕ</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>ಮಧ್ಯಮ</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>ಪರಿಣತ</translation>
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
        <translation>HKEY_CURRENT_USER\%1 ಅನ್ನು ತೆರೆಯಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>ಕೀ %1 ಅನ್ನು ರಚಿಸಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>ಕೀ %1 ಅನ್ನು ಅಳಿಸಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>ಮೌಲ್ಯ %1 ಅನ್ನು ಬರೆಯಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle ಗೆ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳನ್ನು ಉಳಿಸಲಾಗಲಿಲ್ಲ.

%1

ಹಿಂದೆ ಉಳಿಸಿದ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳು ಬದಲಾಗಿಲ್ಲ, ಮತ್ತು ಈ ಅವಧಿಯ ಸ್ಕೋರ್‌ಗಳು Zenkle ಮುಚ್ಚುವವರೆಗೆ ಕೋಷ್ಟಕದಲ್ಲೇ ಇರುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle ಗೆ ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳನ್ನು ಓದಲಾಗಲಿಲ್ಲ.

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
        <translation>Zenkle ನಮ್ಮದೇ ಆದ ಒಗಟಿನ ಆಟ, Zenkle ತಂಡದಿಂದ.

ಇದು ಮುಕ್ತವಾಗಿದೆ: ಇದನ್ನು ಆಡಿ, ನಕಲು ಮಾಡಿ, ಇತರರಿಗೆ ಕೊಡಿ.

ಆಡಿದ್ದಕ್ಕೆ ಮತ್ತು ನಿಮ್ಮ ಎಲ್ಲಾ ಆಲೋಚನೆಗಳಿಗೆ ಧನ್ಯವಾದಗಳು!

ನಮ್ಮನ್ನು ಸಂಪರ್ಕಿಸಲು, ಆಟದೊಂದಿಗೆ ಬರುವ README ನೋಡಿ.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle ಕುರಿತು</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>ಆವೃತ್ತಿ %1 - %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>ಊದಾ ಚೆಂಡು</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>ಹಲಗೆ</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>ಸಾಲು %1, ಕಾಲಮ್ %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>ಕಪ್ಪು ಚೆಂಡು</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>ನೀಲಿ ಚೆಂಡು</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>ಹಸಿರು ಚೆಂಡು</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>ಬೂದು ಚೆಂಡು</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>ನೇರಳೆ ಚೆಂಡು</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>ಕೆಂಪು ಚೆಂಡು</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>ಹಳದಿ ಚೆಂಡು</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>ಖಾಲಿ</translation>
    </message>
    <message>
        <source>black</source>
        <translation>ಕಪ್ಪು</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>ನೀಲಿ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ಹಸಿರು</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>ಬೂದು</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ನೇರಳೆ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>ಕೆಂಪು</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>ಹಳದಿ</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>ಮುಂದಿನ ಚೆಂಡುಗಳು: ಇನ್ನೂ ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>ಮುಂದಿನ ಚೆಂಡುಗಳು: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>ಸ್ಕೋರ್: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>ಹೊಸ ಆಟ.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>ಹೊಸ ಚೆಂಡುಗಳು: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 ಅನ್ನು ಸಾಲು %2, ಕಾಲಮ್ %3ರಿಂದ ಸಾಲು %4, ಕಾಲಮ್ %5ಕ್ಕೆ ಸರಿಸಲಾಯಿತು.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>ಆಯ್ಕೆಯಾಗಿದೆ: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n ಚೆಂಡನ್ನು ತೆಗೆಯಲಾಯಿತು.</numerusform>
            <numerusform>%n ಚೆಂಡುಗಳನ್ನು ತೆಗೆಯಲಾಯಿತು.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n ಅಂಕ, ಸ್ಕೋರ್ %1.</numerusform>
            <numerusform>%n ಅಂಕಗಳು, ಸ್ಕೋರ್ %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>ಸಾಲು %1, ಕಾಲಮ್ %2ಕ್ಕೆ ದಾರಿ ಇಲ್ಲ.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>ಯಾವುದೇ ಚೆಂಡು ಆಯ್ಕೆಯಾಗಿಲ್ಲ: ಮೊದಲು ಒಂದು ಚೆಂಡನ್ನು ಆರಿಸಿ.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>ಆಟ ಮುಗಿಯಿತು. ಅಂತಿಮ ಸ್ಕೋರ್: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - ನೀವು ವಿಜೇತರು!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>ಶಭಾಷ್! ನೀವು ಉನ್ನತ ಸ್ಕೋರ್ ಕೋಷ್ಟಕವನ್ನು ಪ್ರವೇಶಿಸಿದ್ದೀರಿ!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>ನಿಮ್ಮ ಹೆಸರು ಶಾಶ್ವತವಾಗಿ ಉಳಿಯಲು, ದಯವಿಟ್ಟು ಅದನ್ನು ಕೆಳಗೆ ಟೈಪ್ ಮಾಡಿ!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>ಆಯಿತು!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>ನೀವು %n ಅಂಕ ಗಳಿಸಿದ್ದೀರಿ! “%2” ಉನ್ನತ ಸ್ಕೋರ್ ಕೋಷ್ಟಕದಲ್ಲಿ ನೀವು %1ನೇ ಸ್ಥಾನದಲ್ಲಿದ್ದೀರಿ!</numerusform>
            <numerusform>ನೀವು %n ಅಂಕಗಳನ್ನು ಗಳಿಸಿದ್ದೀರಿ! “%2” ಉನ್ನತ ಸ್ಕೋರ್ ಕೋಷ್ಟಕದಲ್ಲಿ ನೀವು %1ನೇ ಸ್ಥಾನದಲ್ಲಿದ್ದೀರಿ!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>ಆಟ ಮುಗಿಯಿತು, ಗೆಳೆಯಾ!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ಮಾಹಿತಿ</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>ಹಸಿರು ಚೆಂಡು</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>ನಿಮ್ಮ ಹೆಸರು</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>ಈ ಆಟದ ನಿಯಮಗಳು ತುಂಬಾ ಸರಳ. ನೀವು ಚೆಂಡುಗಳನ್ನು ಒಂದೊಂದಾಗಿ ಸರಿಸುತ್ತಾ, ಒಂದೇ ಬಣ್ಣದ ಐದು ಅಥವಾ ಹೆಚ್ಚು ಚೆಂಡುಗಳ ಅಡ್ಡ, ಲಂಬ ಅಥವಾ ಕರ್ಣೀಯ ರೇಖೆಗಳನ್ನು ರಚಿಸಲು ಪ್ರಯತ್ನಿಸುತ್ತೀರಿ. ಯಶಸ್ವಿಯಾದರೆ, ಆ ರೇಖೆ ಮಾಯವಾಗುತ್ತದೆ ಮತ್ತು ನಿಮಗೆ ಕೆಲವು ಅಂಕಗಳು ಸಿಗುತ್ತವೆ; ಇಲ್ಲದಿದ್ದರೆ, ಹಲಗೆಯ ಮೇಲೆ ಇನ್ನೂ ಮೂರು ಚೆಂಡುಗಳು ಬೀಳುತ್ತವೆ. ಉದ್ದವಾದ ರೇಖೆಗಳು ನಿಮಗೆ (ಕೆಲವು) ಬೋನಸ್ ಅಂಕಗಳನ್ನು ನೀಡುತ್ತವೆ. ರೇಖೆ ಎಷ್ಟು ಉದ್ದವೋ, ಅಂಕಗಳು ಅಷ್ಟು ಹೆಚ್ಚು. ಹಲಗೆಯ ಮೇಲೆ ಬೀಳುವ ಹೊಸ ಚೆಂಡುಗಳ ಬಣ್ಣಗಳು ಮತ್ತು ಸ್ಥಾನಗಳು ಯಾದೃಚ್ಛಿಕವಾಗಿರುತ್ತವೆ. ಹಲಗೆ ತುಂಬಿದಾಗ ಆಟ ಮುಗಿಯುತ್ತದೆ. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>ಚೆಂಡನ್ನು ಸರಿಸಲು, ಮೌಸ್ ಕ್ಲಿಕ್ ಮೂಲಕ ಅದನ್ನು ಆಯ್ಕೆಮಾಡಿ, ನಂತರ ಹಲಗೆಯ ಮೇಲೆ ಅದು ಹೋಗಬೇಕಾದ ಜಾಗದ ಮೇಲೆ ಕ್ಲಿಕ್ ಮಾಡಿ. ಗುರಿ ಚೌಕಕ್ಕೆ ಬೇರೆ ಚೆಂಡುಗಳು ತಡೆಯದ ದಾರಿ ಇದ್ದಾಗ ಮಾತ್ರ ಚೆಂಡನ್ನು ಸರಿಸಬಹುದು. ಒಮ್ಮೆಗೆ ನೀವು ಎಷ್ಟು ಹೆಚ್ಚು ಚೆಂಡುಗಳನ್ನು ತೆಗೆಯುತ್ತೀರೋ, ಅಷ್ಟು ಹೆಚ್ಚು ಬೋನಸ್ ಅಂಕಗಳು ನಿಮಗೆ ಸಿಗುತ್ತವೆ. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>ಹಲಗೆಯ ಕೆಳಗಿರುವ ಮೂರು ಚೆಂಡುಗಳು, ಮುಂದೆ ಹಲಗೆಯ ಮೇಲೆ ಬೀಳಲಿರುವ ಚೆಂಡುಗಳ ಬಣ್ಣಗಳನ್ನು ತೋರಿಸುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>ಆಟದಲ್ಲಿ ಮೂರು ಹಂತಗಳಿವೆ: ಹಲಗೆ ಎಷ್ಟು ದೊಡ್ಡದೋ, ನೀವು ರಚಿಸಬೇಕಾದ ರೇಖೆ ಅಷ್ಟು ಉದ್ದ. ಆರಂಭಿಕ ಹಂತಕ್ಕೆ ಐದು ಚೆಂಡುಗಳ, ಮಧ್ಯಮ ಹಂತಕ್ಕೆ ಆರು ಚೆಂಡುಗಳ ಮತ್ತು ಪರಿಣತ ಹಂತಕ್ಕೆ ಎಂಟು ಚೆಂಡುಗಳ ರೇಖೆಗಳು ಬೇಕು!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>ಶುಭವಾಗಲಿ!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ಆಟ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>ಹೊಸ ಆಟ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>ಸೂಚನೆಗಳು(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Zenkle ಕುರಿತು(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>ಉನ್ನತ ಸ್ಕೋರ್‌ಗಳು(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>ಆರಂಭಿಕ (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>ಮಧ್ಯಮ (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>ಪರಿಣತ (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ನಿರ್ಗಮಿಸಿ(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ಮಾಹಿತಿ</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>ಅಗ್ರ ಹತ್ತು Zenkle ಆಟಗಾರರು - ಆರಂಭಿಕ ಹಂತ:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>ಅಗ್ರ ಹತ್ತು Zenkle ಆಟಗಾರರು - ಮಧ್ಯಮ ಹಂತ:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>ಅಗ್ರ ಹತ್ತು Zenkle ಆಟಗಾರರು - ಪರಿಣತ ಹಂತ:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ಹೆಸರು</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>ಸ್ಕೋರ್</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - ಉನ್ನತ ಸ್ಕೋರ್ ಕೋಷ್ಟಕಗಳು</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ಸರಿ(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>ಉನ್ನತ ಸ್ಕೋರ್ ಕೋಷ್ಟಕಗಳು</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>ಸ್ಥಾನ %1: ಹೆಸರಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>ಸ್ಥಾನ %1, ಹೆಸರು: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>ಸ್ಥಾನ %1, ದಿನಾಂಕ: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>ಸ್ಥಾನ %1, ಸ್ಕೋರ್: %2</translation>
    </message>
</context>
</TS>
