<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>zawiera tekst UTF-16, a Zenkle czyta ten plik jako UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>nie jest poprawnym plikiem JSON (%1 w bajcie %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>zawiera listę JSON tam, gdzie powinien być obiekt z wpisami</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie udało się utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Plik %1 jest używany przez inną kopię Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Nie udało się zablokować pliku %1: nie można było utworzyć jego pliku blokady %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>na dysku zmieściło się tylko %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>ma rozmiar %1 B, znacznie więcej niż tabela wyników</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Nie udało się odczytać pliku %1 (%2), więc pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Nie udało się odczytać pliku najlepszych wyników %1: %2.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Zachowano go bez zmian jako %2, a Zenkle działa dalej z domyślnymi najlepszymi wynikami.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Nie udało się odłożyć go jako %2 (%3), więc Zenkle pozostawia go bez zmian i w tej sesji nie zapisuje wyników; gra działa dalej z domyślnymi najlepszymi wynikami.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Nie udało się zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>liczba %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>„%1” to %2 tam, gdzie Zenkle przechowuje pusty obiekt</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>zawiera „%1”, co nie należy do najlepszych wyników Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>„%1” to %2 tam, gdzie Zenkle przechowuje obiekt z trzema tekstami</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>„%1” zawiera „%2”, co nie należy do najlepszych wyników Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>„%1” w „%2” to %3, a Zenkle przechowuje tam %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>liczbę całkowitą punktów mieszczącą się w 32 bitach</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Jest dowiązaniem do %2; Zenkle pozostawia cel bez zmian, samo dowiązanie odłożono jako %3, a Zenkle działa dalej z domyślnymi najlepszymi wynikami.</translation>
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
        <translation>&amp;Zagraj teraz w Zenkle</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle jest uruchomiony. Zamknij Zenkle, a następnie wybierz „Ponów próbę”. „Anuluj” pozostawia wszystko bez zmian.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Średniozaawansowany</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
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
        <translation>Nie udało się otworzyć HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nie udało się utworzyć klucza %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nie udało się usunąć klucza %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Nie udało się zapisać wartości %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle nie może zapisać najlepszych wyników.

%1

Wcześniej zapisane wyniki pozostają bez zmian, a wyniki z tej sesji zostają w tabeli aż do zamknięcia Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle nie może odczytać najlepszych wyników.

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
        <translation>Zenkle to nasza własna gra logiczna, stworzona przez zespół Zenkle.

To wolne oprogramowanie: graj, kopiuj, rozdawaj innym.

Dziękujemy za grę i za wszystkie pomysły!

Jak się z nami skontaktować, przeczytasz w pliku README dołączonym do gry.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>O programie Zenkle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Wersja %1 – %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Fioletowa kulka</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>czarna kulka</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>niebieska kulka</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zielona kulka</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>szara kulka</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>fioletowa kulka</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>czerwona kulka</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>żółta kulka</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielona</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szara</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółta</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Następne kulki: jeszcze brak</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Następne kulki: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nowe kulki: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 przesunięta z wiersza %2, kolumny %3 do wiersza %4, kolumny %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Wybrano: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Usunięto %n kulkę.</numerusform>
            <numerusform>Usunięto %n kulki.</numerusform>
            <numerusform>Usunięto %n kulek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n punkt, wynik %1.</numerusform>
            <numerusform>%n punkty, wynik %1.</numerusform>
            <numerusform>%n punktów, wynik %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Brak drogi do wiersza %1, kolumny %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Nie wybrano kulki: najpierw wybierz kulkę.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Koniec gry. Wynik końcowy: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Wygrana!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Brawo! Masz wynik godny tabeli najlepszych!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Wpisz poniżej swoje imię, aby zostało zapamiętane na zawsze!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gotowe!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Twój wynik to %n punkt! Zajmujesz miejsce %1 w tabeli najlepszych wyników „%2”!</numerusform>
            <numerusform>Twój wynik to %n punkty! Zajmujesz miejsce %1 w tabeli najlepszych wyników „%2”!</numerusform>
            <numerusform>Twój wynik to %n punktów! Zajmujesz miejsce %1 w tabeli najlepszych wyników „%2”!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Koniec gry, stary!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Zielona kulka</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Twoje imię</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Zasady tej gry są bardzo proste. Przesuwasz kulki, po jednej naraz, starając się ułożyć poziome, pionowe lub ukośne linie z pięciu lub więcej kulek tego samego koloru. Jeśli ci się uda, linia znika, a ty dostajesz punkty; jeśli nie, na planszę trafiają trzy kolejne kulki. Dłuższe linie dają (trochę) punktów premiowych: im dłuższa linia, tym więcej punktów. Kolory i położenie nowych kulek są losowe. Gra kończy się, gdy plansza się zapełni. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Aby przesunąć kulkę, zaznacz ją kliknięciem myszy, a potem kliknij jej miejsce docelowe na planszy. Kulkę można przesunąć tylko wtedy, gdy do pola docelowego prowadzi droga niezablokowana przez inne kulki. Im więcej kulek usuniesz naraz, tym więcej punktów premiowych dostaniesz. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Trzy kulki pod planszą pokazują kolory kolejnych kulek, które trafią na planszę.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Gra ma trzy poziomy: im większa plansza, tym dłuższe linie trzeba układać. Poziom Początkujący wymaga linii z pięciu kulek, poziom Średniozaawansowany – z sześciu, a poziom Ekspert – aż z ośmiu kulek!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Powodzenia!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instrukcja...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Naj&amp;lepsze wyniki...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Początkujący (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Ś&amp;redniozaawansowany (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Ekspert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Dziesięciu najlepszych zenklerów – poziom Początkujący:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Dziesięciu najlepszych zenklerów – poziom Średniozaawansowany:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Dziesięciu najlepszych zenklerów – poziom Ekspert:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Tabele najlepszych wyników</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Tabele najlepszych wyników</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Miejsce %1: brak imienia</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Miejsce %1, imię: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Miejsce %1, data: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Miejsce %1, wynik: %2</translation>
    </message>
</context>
</TS>
