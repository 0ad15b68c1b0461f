<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>숫자 %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>객체</translation>
    </message>
    <message>
        <source>text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>“%1”이(가) %2입니다. Zenkle은 이 자리에 빈 객체를 저장합니다</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>Zenkle 최고 점수에 속하지 않는 “%1”이(가) 들어 있습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>“%1”이(가) %2입니다. Zenkle은 이 자리에 텍스트 세 개로 된 객체를 저장합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>“%1”에 Zenkle 최고 점수에 속하지 않는 “%2”이(가) 들어 있습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>“%2”의 “%1”이(가) %3입니다. Zenkle은 이 자리에 %4을(를) 저장합니다</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>32비트에 들어가는 정수 점수</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>UTF-16 텍스트인데, Zenkle은 이 파일을 UTF-8로 읽습니다</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>올바른 JSON이 아닙니다(%2바이트 위치에서 %1)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>항목 객체가 있어야 할 자리에 JSON 목록이 있습니다</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>다른 Zenkle이 파일 %1을(를) 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>파일 %1을(를) 잠글 수 없습니다. 잠금 파일 %2을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>%2바이트 중 %1바이트만 디스크에 기록되었습니다</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>크기가 %1바이트로, 점수표 하나보다 훨씬 큽니다</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>파일 %1을(를) 읽을 수 없어(%2) 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>최고 점수 파일 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 이 파일은 %2(으)로 연결된 링크입니다. Zenkle은 연결 대상을 바꾸지 않으며, 링크는 %3(으)로 옮겨 두었습니다. Zenkle은 기본 최고 점수로 계속합니다.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 이 파일은 바꾸지 않고 %2(으)로 보관했습니다. Zenkle은 기본 최고 점수로 계속합니다.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 이 파일을 %2(으)로 옮겨 둘 수 없어(%3) Zenkle은 파일을 그대로 두고, 이번 실행 동안에는 최고 점수를 기록하지 않습니다. 기본 최고 점수로 계속합니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>파일 %1에 쓸 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>초급</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>중급</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>고급</translation>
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
        <translation>HKEY_CURRENT_USER\%1을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>키 %1을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>키 %1을(를) 삭제할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>값 %1을(를) 쓸 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle이 최고 점수를 저장할 수 없습니다.

%1

전에 저장한 최고 점수는 그대로이며, 이번 세션의 점수는 Zenkle을 끝낼 때까지 점수표에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle이 최고 점수를 읽을 수 없습니다.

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
        <translation>Zenkle은 Zenkle 팀이 만든 우리만의 퍼즐 게임입니다.

무료입니다. 즐기고, 복사하고, 다른 사람에게 나눠 주세요.

플레이해 주셔서 감사합니다. 보내 주신 모든 아이디어에도 감사드립니다!

연락 방법은 함께 제공되는 README를 참고하세요.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Zenkle 정보</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>보라색 공</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>버전 %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>게임판</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1행 %2열: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>검은색 공</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>파란색 공</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>초록색 공</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>회색 공</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>보라색 공</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>빨간색 공</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>노란색 공</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>black</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>green</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>다음 공: 아직 없음</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>다음 공: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>점수: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>새 게임.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>새 공: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1을 %2행 %3열에서 %4행 %5열로 옮겼습니다.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>선택됨: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>공 %n개를 없앴습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n점, 점수 %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>%1행 %2열로 가는 길이 없습니다.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>선택한 공이 없습니다. 먼저 공을 고르세요.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>게임 오버. 최종 점수: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - 축하합니다!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>초록색 공</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>잘하셨습니다! 최고 점수표에 이름을 올렸습니다!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>아래에 이름을 입력해 영원히 남기세요!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>완료!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>%n점을 얻었습니다! “%2” 최고 점수표에서 %1위입니다!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>게임 오버!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>이 게임의 규칙은 아주 간단합니다. 공을 한 번에 하나씩 옮겨서 같은 색 공 다섯 개 이상을 가로, 세로 또는 대각선으로 한 줄로 만드세요. 성공하면 그 줄이 사라지고 점수를 얻습니다. 실패하면 게임판에 공 세 개가 더 놓입니다. 줄이 길면 보너스 점수를 (조금) 더 받습니다. 줄이 길수록 점수가 높습니다. 게임판에 새로 놓이는 공의 색과 위치는 무작위입니다. 게임판이 가득 차면 게임이 끝납니다. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>공을 옮기려면 마우스로 공을 클릭해 선택한 다음 게임판에서 옮길 곳을 클릭하세요. 목적지 칸까지 다른 공에 막히지 않은 길이 있을 때만 공을 옮길 수 있습니다. 한 번에 많은 공을 없앨수록 보너스 점수가 커집니다. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>게임판 아래의 공 세 개는 다음에 게임판에 놓일 공의 색을 보여 줍니다.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>레벨은 세 가지입니다. 게임판이 클수록 더 긴 줄을 만들어야 합니다. 초급은 공 다섯 개, 중급은 공 여섯 개, 고급은 공 여덟 개로 된 줄이 필요합니다!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>행운을 빕니다!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>게임 방법(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Zenkle 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>최고 점수(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>초급 (9x9)(&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>중급 (11x11)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>고급 (15x15)(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Zenkle 10위권 - 초급:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Zenkle 10위권 - 중급:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Zenkle 10위권 - 고급:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>점수</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1위: 이름 없음</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1위, 이름: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1위, 날짜: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1위, 점수: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - 최고 점수표</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>최고 점수표</translation>
    </message>
</context>
</TS>
