<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>ਇਹ ਖ਼ਾਲੀ ਹੈ</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>ਇਹ UTF-16 ਟੈਕਸਟ ਹੈ, ਜਦਕਿ Zenkle ਇਸ ਫ਼ਾਈਲ ਨੂੰ UTF-8 ਵਜੋਂ ਪੜ੍ਹਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ਇਹ ਵੈਧ JSON ਨਹੀਂ ਹੈ (ਬਾਈਟ %2 ਉੱਤੇ %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>ਇਸ ਵਿੱਚ ਇੰਦਰਾਜਾਂ ਦੇ ਆਬਜੈਕਟ ਦੀ ਥਾਂ ਇੱਕ JSON ਸੂਚੀ ਹੈ</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>ਫ਼ੋਲਡਰ %1 ਬਣਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>ਫ਼ਾਈਲ %1 ਨੂੰ Zenkle ਦੀ ਕੋਈ ਹੋਰ ਕਾਪੀ ਵਰਤ ਰਹੀ ਹੈ।</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>ਫ਼ਾਈਲ %1 ਨੂੰ ਲਾਕ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਿਆ: ਇਸ ਦੀ ਲਾਕ ਫ਼ਾਈਲ %2 ਬਣਾਈ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2 ਵਿੱਚੋਂ ਸਿਰਫ਼ %1 ਬਾਈਟ ਡਿਸਕ ਉੱਤੇ ਸਮਾ ਸਕੇ</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ਇਹ ਕੋਈ ਆਮ ਫ਼ਾਈਲ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>ਇਹ %1 ਬਾਈਟ ਲੰਮੀ ਹੈ, ਸਕੋਰਾਂ ਦੀ ਇੱਕ ਸਾਰਣੀ ਤੋਂ ਕਿਤੇ ਵੱਧ</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>ਫ਼ਾਈਲ %1 ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ (%2), ਇਸ ਲਈ ਇਸ ਨੂੰ ਜਿਉਂ ਦੀ ਤਿਉਂ ਛੱਡ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>ਉੱਚ ਸਕੋਰ ਫ਼ਾਈਲ %1 ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ: %2।</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ਇਸ ਨੂੰ ਬਿਨਾਂ ਬਦਲੇ %2 ਨਾਂ ਹੇਠ ਰੱਖ ਲਿਆ ਗਿਆ ਹੈ, ਅਤੇ Zenkle ਮੂਲ ਉੱਚ ਸਕੋਰਾਂ ਨਾਲ ਅੱਗੇ ਚੱਲਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 ਇਸ ਨੂੰ %2 ਨਾਂ ਹੇਠ ਪਾਸੇ ਨਹੀਂ ਰੱਖਿਆ ਜਾ ਸਕਿਆ (%3), ਇਸ ਲਈ Zenkle ਇਸ ਨੂੰ ਜਿਉਂ ਦੀ ਤਿਉਂ ਛੱਡਦਾ ਹੈ ਅਤੇ ਇਸ ਵਾਰ ਕੋਈ ਉੱਚ ਸਕੋਰ ਨਹੀਂ ਲਿਖਦਾ; ਇਹ ਮੂਲ ਉੱਚ ਸਕੋਰਾਂ ਨਾਲ ਅੱਗੇ ਚੱਲਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ਫ਼ਾਈਲ %1 ਲਿਖੀ ਨਹੀਂ ਜਾ ਸਕੀ: %2।</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>ਸੰਖਿਆ %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>ਇੱਕ ਸੂਚੀ</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ਇੱਕ ਆਬਜੈਕਟ</translation>
    </message>
    <message>
        <source>text</source>
        <translation>ਟੈਕਸਟ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1” %2 ਹੈ, ਜਿੱਥੇ Zenkle ਇੱਕ ਖ਼ਾਲੀ ਆਬਜੈਕਟ ਰੱਖਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>ਇਸ ਵਿੱਚ “%1” ਹੈ, ਜੋ Zenkle ਦੇ ਉੱਚ ਸਕੋਰਾਂ ਦਾ ਹਿੱਸਾ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1” %2 ਹੈ, ਜਿੱਥੇ Zenkle ਤਿੰਨ ਟੈਕਸਟਾਂ ਦਾ ਇੱਕ ਆਬਜੈਕਟ ਰੱਖਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1” ਵਿੱਚ “%2” ਹੈ, ਜੋ Zenkle ਦੇ ਉੱਚ ਸਕੋਰਾਂ ਦਾ ਹਿੱਸਾ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%2” ਦਾ “%1” %3 ਹੈ, ਜਿੱਥੇ Zenkle %4 ਰੱਖਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>ਅੰਕਾਂ ਦੀ ਇੱਕ ਪੂਰਨ ਸੰਖਿਆ ਜੋ 32 ਬਿੱਟਾਂ ਵਿੱਚ ਸਮਾ ਜਾਵੇ</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 ਇਹ %2 ਦਾ ਇੱਕ ਲਿੰਕ ਹੈ, ਜਿਸ ਨੂੰ Zenkle ਨਹੀਂ ਬਦਲਦਾ; ਲਿੰਕ ਨੂੰ %3 ਨਾਂ ਹੇਠ ਪਾਸੇ ਕਰ ਦਿੱਤਾ ਗਿਆ ਹੈ, ਅਤੇ Zenkle ਮੂਲ ਉੱਚ ਸਕੋਰਾਂ ਨਾਲ ਅੱਗੇ ਚੱਲਦਾ ਹੈ।</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>ਸ਼ੁਰੂਆਤੀ</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>ਦਰਮਿਆਨਾ</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>ਮਾਹਰ</translation>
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
        <translation>HKEY_CURRENT_USER\%1 ਖੋਲ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ: %2।</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>ਕੁੰਜੀ %1 ਬਣਾਈ ਨਹੀਂ ਜਾ ਸਕੀ: %2।</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>ਕੁੰਜੀ %1 ਮਿਟਾਈ ਨਹੀਂ ਜਾ ਸਕੀ: %2।</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>ਮੁੱਲ %1 ਲਿਖਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: %2।</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle ਉੱਚ ਸਕੋਰ ਸੰਭਾਲ ਨਹੀਂ ਸਕਿਆ।

%1

ਪਹਿਲਾਂ ਸੰਭਾਲੇ ਗਏ ਉੱਚ ਸਕੋਰ ਨਹੀਂ ਬਦਲੇ, ਅਤੇ ਇਸ ਸੈਸ਼ਨ ਦੇ ਸਕੋਰ Zenkle ਦੇ ਬੰਦ ਹੋਣ ਤੱਕ ਸਾਰਣੀ ਵਿੱਚ ਰਹਿਣਗੇ।</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle ਉੱਚ ਸਕੋਰ ਪੜ੍ਹ ਨਹੀਂ ਸਕਿਆ।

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
        <translation>Zenkle ਸਾਡੀ ਆਪਣੀ ਬੁਝਾਰਤ ਖੇਡ ਹੈ, Zenkle ਟੀਮ ਵੱਲੋਂ।

ਇਹ ਮੁਕਤ ਹੈ: ਇਸ ਨੂੰ ਖੇਡੋ, ਇਸ ਦੀ ਕਾਪੀ ਕਰੋ, ਇਸ ਨੂੰ ਅੱਗੇ ਦਿਓ।

ਖੇਡਣ ਲਈ ਅਤੇ ਤੁਹਾਡੇ ਸਾਰੇ ਸੁਝਾਵਾਂ ਲਈ ਧੰਨਵਾਦ!

ਸਾਡੇ ਨਾਲ ਸੰਪਰਕ ਕਰਨ ਲਈ, ਖੇਡ ਦੇ ਨਾਲ ਆਉਣ ਵਾਲੀ README ਵੇਖੋ।</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle ਬਾਰੇ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>ਵਰਜਨ %1 - %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>ਬੈਂਗਣੀ ਗੇਂਦ</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>ਬੋਰਡ</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>ਕਤਾਰ %1, ਕਾਲਮ %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>ਕਾਲੀ ਗੇਂਦ</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>ਨੀਲੀ ਗੇਂਦ</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>ਹਰੀ ਗੇਂਦ</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>ਸਲੇਟੀ ਗੇਂਦ</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>ਜਾਮਨੀ ਗੇਂਦ</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>ਲਾਲ ਗੇਂਦ</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>ਪੀਲੀ ਗੇਂਦ</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>ਖ਼ਾਲੀ</translation>
    </message>
    <message>
        <source>black</source>
        <translation>ਕਾਲੀ</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>ਨੀਲੀ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ਹਰੀ</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>ਸਲੇਟੀ</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ਜਾਮਨੀ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>ਲਾਲ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>ਪੀਲੀ</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>ਅਗਲੀਆਂ ਗੇਂਦਾਂ: ਅਜੇ ਕੋਈ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>ਅਗਲੀਆਂ ਗੇਂਦਾਂ: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>ਸਕੋਰ: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>ਨਵੀਂ ਖੇਡ।</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>ਨਵੀਆਂ ਗੇਂਦਾਂ: %1।</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 ਕਤਾਰ %2, ਕਾਲਮ %3 ਤੋਂ ਕਤਾਰ %4, ਕਾਲਮ %5 ਉੱਤੇ ਲਿਜਾਈ ਗਈ।</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>ਚੁਣੀ ਗਈ: %1।</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n ਗੇਂਦ ਹਟਾਈ ਗਈ।</numerusform>
            <numerusform>%n ਗੇਂਦਾਂ ਹਟਾਈਆਂ ਗਈਆਂ।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n ਅੰਕ, ਸਕੋਰ %1।</numerusform>
            <numerusform>%n ਅੰਕ, ਸਕੋਰ %1।</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>ਕਤਾਰ %1, ਕਾਲਮ %2 ਤੱਕ ਕੋਈ ਰਾਹ ਨਹੀਂ।</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>ਕੋਈ ਗੇਂਦ ਨਹੀਂ ਚੁਣੀ ਗਈ: ਪਹਿਲਾਂ ਇੱਕ ਗੇਂਦ ਚੁਣੋ।</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>ਖੇਡ ਖ਼ਤਮ। ਅੰਤਿਮ ਸਕੋਰ: %1।</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - ਤੁਸੀਂ ਜੇਤੂ ਹੋ!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>ਸ਼ਾਬਾਸ਼! ਤੁਸੀਂ ਉੱਚ ਸਕੋਰ ਸਾਰਣੀ ਵਿੱਚ ਥਾਂ ਬਣਾ ਲਈ ਹੈ!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਹੇਠਾਂ ਆਪਣਾ ਨਾਂ ਲਿਖੋ, ਤਾਂ ਜੋ ਇਹ ਸਦਾ ਲਈ ਦਰਜ ਰਹੇ!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>ਹੋ ਗਿਆ!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>ਤੁਸੀਂ %n ਅੰਕ ਬਣਾਇਆ! ਤੁਸੀਂ “%2” ਉੱਚ ਸਕੋਰ ਸਾਰਣੀ ਵਿੱਚ ਸਥਾਨ %1 ਉੱਤੇ ਹੋ!</numerusform>
            <numerusform>ਤੁਸੀਂ %n ਅੰਕ ਬਣਾਏ! ਤੁਸੀਂ “%2” ਉੱਚ ਸਕੋਰ ਸਾਰਣੀ ਵਿੱਚ ਸਥਾਨ %1 ਉੱਤੇ ਹੋ!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>ਖੇਡ ਖ਼ਤਮ, ਯਾਰ!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ਜਾਣਕਾਰੀ</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>ਹਰੀ ਗੇਂਦ</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>ਤੁਹਾਡਾ ਨਾਂ</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>ਇਸ ਖੇਡ ਦੇ ਨਿਯਮ ਬਹੁਤ ਸੌਖੇ ਹਨ। ਤੁਸੀਂ ਗੇਂਦਾਂ ਨੂੰ ਇੱਕ-ਇੱਕ ਕਰਕੇ ਹਿਲਾਉਂਦੇ ਹੋ ਅਤੇ ਇੱਕੋ ਰੰਗ ਦੀਆਂ ਪੰਜ ਜਾਂ ਵੱਧ ਗੇਂਦਾਂ ਦੀਆਂ ਲੇਟਵੀਆਂ, ਖੜ੍ਹਵੀਆਂ ਜਾਂ ਤਿਰਛੀਆਂ ਲਕੀਰਾਂ ਬਣਾਉਣ ਦੀ ਕੋਸ਼ਿਸ਼ ਕਰਦੇ ਹੋ। ਕਾਮਯਾਬ ਹੋਣ ਉੱਤੇ ਉਹ ਲਕੀਰ ਗ਼ਾਇਬ ਹੋ ਜਾਂਦੀ ਹੈ ਅਤੇ ਤੁਹਾਨੂੰ ਕੁਝ ਅੰਕ ਮਿਲਦੇ ਹਨ; ਨਹੀਂ ਤਾਂ ਬੋਰਡ ਉੱਤੇ ਤਿੰਨ ਹੋਰ ਗੇਂਦਾਂ ਸੁੱਟ ਦਿੱਤੀਆਂ ਜਾਂਦੀਆਂ ਹਨ। ਲੰਮੀਆਂ ਲਕੀਰਾਂ ਤੁਹਾਨੂੰ (ਕੁਝ) ਬੋਨਸ ਅੰਕ ਦਿੰਦੀਆਂ ਹਨ। ਲਕੀਰ ਜਿੰਨੀ ਲੰਮੀ, ਅੰਕ ਓਨੇ ਵੱਧ। ਬੋਰਡ ਉੱਤੇ ਸੁੱਟੀਆਂ ਨਵੀਆਂ ਗੇਂਦਾਂ ਦੇ ਰੰਗ ਅਤੇ ਥਾਵਾਂ ਬੇਤਰਤੀਬ ਹੁੰਦੀਆਂ ਹਨ। ਬੋਰਡ ਭਰ ਜਾਣ ਉੱਤੇ ਖੇਡ ਖ਼ਤਮ ਹੋ ਜਾਂਦੀ ਹੈ। </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>ਕਿਸੇ ਗੇਂਦ ਨੂੰ ਹਿਲਾਉਣ ਲਈ ਮਾਊਸ ਨਾਲ ਕਲਿੱਕ ਕਰਕੇ ਉਸ ਨੂੰ ਚੁਣੋ ਅਤੇ ਫਿਰ ਬੋਰਡ ਉੱਤੇ ਉਸ ਦੀ ਮੰਜ਼ਿਲ ਉੱਤੇ ਕਲਿੱਕ ਕਰੋ। ਗੇਂਦ ਤਾਂ ਹੀ ਹਿੱਲ ਸਕਦੀ ਹੈ ਜੇ ਮੰਜ਼ਿਲ ਵਾਲੇ ਖ਼ਾਨੇ ਤੱਕ ਅਜਿਹਾ ਰਾਹ ਹੋਵੇ ਜਿਸ ਨੂੰ ਦੂਜੀਆਂ ਗੇਂਦਾਂ ਨੇ ਨਾ ਰੋਕਿਆ ਹੋਵੇ। ਤੁਸੀਂ ਇੱਕੋ ਵਾਰ ਵਿੱਚ ਜਿੰਨੀਆਂ ਵੱਧ ਗੇਂਦਾਂ ਹਟਾਓਗੇ, ਓਨੇ ਵੱਧ ਬੋਨਸ ਅੰਕ ਮਿਲਣਗੇ। </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>ਬੋਰਡ ਦੇ ਹੇਠਾਂ ਵਾਲੀਆਂ ਤਿੰਨ ਗੇਂਦਾਂ ਤੁਹਾਨੂੰ ਬੋਰਡ ਉੱਤੇ ਸੁੱਟੀਆਂ ਜਾਣ ਵਾਲੀਆਂ ਅਗਲੀਆਂ ਗੇਂਦਾਂ ਦੇ ਰੰਗ ਦਿਖਾਉਂਦੀਆਂ ਹਨ।</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>ਖੇਡ ਦੇ ਤਿੰਨ ਪੱਧਰ ਹਨ: ਬੋਰਡ ਜਿੰਨਾ ਵੱਡਾ, ਓਨੀ ਲੰਮੀ ਲਕੀਰ ਬਣਾਉਣੀ ਪੈਂਦੀ ਹੈ। ਸ਼ੁਰੂਆਤੀ ਪੱਧਰ ਉੱਤੇ ਪੰਜ ਗੇਂਦਾਂ ਦੀਆਂ, ਦਰਮਿਆਨੇ ਪੱਧਰ ਉੱਤੇ ਛੇ ਗੇਂਦਾਂ ਦੀਆਂ ਅਤੇ ਮਾਹਰ ਪੱਧਰ ਉੱਤੇ ਅੱਠ ਗੇਂਦਾਂ ਦੀਆਂ ਲਕੀਰਾਂ ਚਾਹੀਦੀਆਂ ਹਨ!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>ਸ਼ੁਭ ਕਾਮਨਾਵਾਂ!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ਖੇਡ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>ਨਵੀਂ ਖੇਡ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>ਹਦਾਇਤਾਂ(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Zenkle ਬਾਰੇ(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>ਉੱਚ ਸਕੋਰ(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>ਸ਼ੁਰੂਆਤੀ (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>ਦਰਮਿਆਨਾ (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>ਮਾਹਰ (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ਬਾਹਰ ਜਾਓ(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ਜਾਣਕਾਰੀ</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>ਸਿਖਰਲੇ ਦਸ Zenkle ਖਿਡਾਰੀ - ਸ਼ੁਰੂਆਤੀ ਪੱਧਰ:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>ਸਿਖਰਲੇ ਦਸ Zenkle ਖਿਡਾਰੀ - ਦਰਮਿਆਨਾ ਪੱਧਰ:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>ਸਿਖਰਲੇ ਦਸ Zenkle ਖਿਡਾਰੀ - ਮਾਹਰ ਪੱਧਰ:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ਨਾਂ</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>ਤਾਰੀਖ਼</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>ਸਕੋਰ</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - ਉੱਚ ਸਕੋਰ ਸਾਰਣੀਆਂ</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ਠੀਕ ਹੈ(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>ਉੱਚ ਸਕੋਰ ਸਾਰਣੀਆਂ</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>ਸਥਾਨ %1: ਕੋਈ ਨਾਂ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>ਸਥਾਨ %1, ਨਾਂ: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>ਸਥਾਨ %1, ਤਾਰੀਖ਼: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>ਸਥਾਨ %1, ਸਕੋਰ: %2</translation>
    </message>
</context>
</TS>
