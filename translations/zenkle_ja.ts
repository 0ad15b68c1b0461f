<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>数値%1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>「%1」が%2になっています。Zenkleはここに空のオブジェクトを保存します</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>Zenkleのハイスコアにはない「%1」が含まれています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>「%1」が%2になっています。Zenkleはここに3つのテキストからなるオブジェクトを保存します</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>「%1」に、Zenkleのハイスコアにはない「%2」が含まれています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>「%2」の「%1」が%3になっています。Zenkleはここに%4を保存します</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32ビットに収まる整数の得点</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>UTF-16のテキストですが、ZenkleはこのファイルをUTF-8として読み込みます</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>有効なJSONではありません（バイト%2で%1）</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>エントリーのオブジェクトがあるべき場所にJSONのリストがあります</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダー%1を作成できませんでした。</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>ファイル%1は別のZenkleが使用中です。</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>ファイル%1をロックできませんでした。ロックファイル%2を作成できませんでした。</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2バイトのうち%1バイトしかディスクに書き込めませんでした</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>サイズが%1バイトあり、スコア表としては大きすぎます</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>ファイル%1を読み込めなかったため（%2）、そのままにしてあります。</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>ハイスコアのファイル%1を読み込めませんでした：%2。</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1このファイルは%2へのリンクです。リンク先は変更せず、リンクを%3として退避しました。Zenkleは初期状態のハイスコアで続行します。</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1このファイルは変更せずに%2として保存しました。Zenkleは初期状態のハイスコアで続行します。</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1このファイルを%2として退避できませんでした（%3）。そのためZenkleはファイルをそのままにし、今回の実行中はハイスコアを書き込みません。初期状態のハイスコアで続行します。</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ファイル%1に書き込めませんでした：%2。</translation>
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
        <translation>今すぐ Zenkle をプレイする(&amp;P)</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle が実行中です。Zenkle を終了してから［再試行］を選んでください。［キャンセル］を選ぶと何も変更しません。</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級</translation>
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
        <translation>HKEY_CURRENT_USER\%1を開けませんでした：%2。</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>キー%1を作成できませんでした：%2。</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>キー%1を削除できませんでした：%2。</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>値%1を書き込めませんでした：%2。</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkleはハイスコアを保存できませんでした。

%1

以前に保存したハイスコアはそのままです。今回のスコアはZenkleを終了するまで表に残ります。</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkleはハイスコアを読み込めませんでした。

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
        <translation>ZenkleはZenkleチームが作った、私たちオリジナルのパズルゲームです。

フリーソフトです。遊んで、コピーして、人に配ってください。

遊んでくれてありがとう。たくさんのアイデアにも感謝します！

連絡先は、同梱のREADMEをご覧ください。</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkleについて</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>紫のボール</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>バージョン%1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>盤面</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1行%2列：%3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>黒のボール</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>青のボール</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>緑のボール</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>灰色のボール</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>紫のボール</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>赤のボール</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>黄色のボール</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>空き</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>次のボール：まだありません</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>次のボール：%1、%2、%3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新しいゲーム。</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>新しいボール：%1。</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1を%2行%3列から%4行%5列へ動かしました。</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>選択中：%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n個のボールが消えました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n点、スコア%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>%1行%2列へ行く道がありません。</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>ボールが選ばれていません。先にボールを選んでください。</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>ゲームオーバー。最終スコア：%1。</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - おめでとうございます！</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>緑のボール</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>お見事！ハイスコアを達成しました！</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>下に名前を入力して、記録を永遠に残しましょう！</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完了！</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>%n点を獲得しました！「%2」のハイスコア表で%1位です！</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>ゲームオーバー！</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>このゲームのルールはとても簡単です。ボールを1つずつ動かして、同じ色のボールを縦、横、または斜めに5個以上一直線に並べましょう。並べられればそのラインが消えて得点になります。並べられなければ、盤面に新しいボールが3個置かれます。長いラインほどボーナス点がもらえます。ラインが長いほど得点も増えます。盤面に置かれる新しいボールの色と位置はランダムです。盤面がいっぱいになるとゲームオーバーです。 </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>ボールを動かすには、ボールをクリックして選び、盤面の移動先をクリックします。ボールを動かせるのは、移動先のマスまでほかのボールにふさがれていない道があるときだけです。一度にたくさんのボールを消すほど、ボーナス点が増えます。 </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>盤面の下にある3つのボールは、次に盤面に置かれるボールの色を示しています。</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>レベルは3つあります。盤面が大きいほど、長いラインを作る必要があります。初級では5個、中級では6個、上級では8個のボールを並べましょう！</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>幸運を祈ります！</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>遊び方(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Zenkleについて(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>ハイスコア(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>初級(9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>中級(11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>上級(15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Zenkleトップ10 - 初級：</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Zenkleトップ10 - 中級：</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Zenkleトップ10 - 上級：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1位：名前なし</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1位、名前：%2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1位、日付：%2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1位、スコア：%2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - ハイスコア表</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>ハイスコア表</translation>
    </message>
</context>
</TS>
