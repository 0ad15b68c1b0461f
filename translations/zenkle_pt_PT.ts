<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>o número %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>«%1» é %2 onde o Zenkle guarda um objeto vazio</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>contém «%1», que não faz parte dos recordes do Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>«%1» é %2 onde o Zenkle guarda um objeto de três textos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«%1» contém «%2», que não faz parte dos recordes do Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>«%1» de «%2» é %3, onde o Zenkle guarda %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>um número inteiro de pontos que caiba em 32 bits</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>é texto UTF-16 e o Zenkle lê este ficheiro como UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>não é JSON válido (%1 no byte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>contém uma lista JSON onde deveria estar o objeto das entradas</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>O ficheiro %1 está a ser usado por outra cópia do Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Não foi possível bloquear o ficheiro %1: não foi possível criar o respetivo ficheiro de bloqueio %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>só couberam no disco %1 de %2 bytes</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>tem %1 bytes, muito mais do que uma tabela de pontuações</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Não foi possível ler o ficheiro %1 (%2), pelo que fica como está.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Não foi possível ler o ficheiro de recordes %1: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 É uma ligação para %2, que o Zenkle deixa inalterado; a ligação foi posta de parte como %3 e o Zenkle continua com os recordes predefinidos.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Foi guardado, sem alterações, como %2, e o Zenkle continua com os recordes predefinidos.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Não foi possível pô-lo de parte como %2 (%3), pelo que o Zenkle o deixa como está e não escreve recordes durante esta execução; continua com os recordes predefinidos.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Não foi possível escrever o ficheiro %1: %2.</translation>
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
        <translation>&amp;Jogar Zenkle agora</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>O Zenkle está em execução. Feche o Zenkle e escolha «Repetir». «Cancelar» deixa tudo como está.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Perito</translation>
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
        <translation>Não foi possível abrir HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Não foi possível criar a chave %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Não foi possível eliminar a chave %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Não foi possível escrever o valor %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>O Zenkle não conseguiu guardar os recordes.

%1

Os recordes guardados anteriormente não foram alterados, e as pontuações desta sessão ficam na tabela até fechar o Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>O Zenkle não conseguiu ler os recordes.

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
        <translation>O Zenkle é o nosso próprio jogo de raciocínio, criado pela equipa Zenkle.

É gratuito: jogue-o, copie-o, ofereça-o.

Obrigado por jogar e por todas as suas ideias!

Para nos contactar, consulte o README que acompanha o jogo.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Acerca do Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Bola violeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Versão %1 – %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola preta</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preta</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>bola cinzenta</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinzenta</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bola roxa</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxa</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola vermelha</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola amarela</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarela</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Próximas bolas: ainda nenhuma</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Próximas bolas: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Pontuação: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Novo jogo.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Novas bolas: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>Moveu a %1 da linha %2, coluna %3 para a linha %4, coluna %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Selecionada: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Foi removida %n bola.</numerusform>
            <numerusform>Foram removidas %n bolas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n ponto, pontuação %1.</numerusform>
            <numerusform>%n pontos, pontuação %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Não há caminho até à linha %1, coluna %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Nenhuma bola selecionada: escolha primeiro uma bola.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Fim do jogo. Pontuação final: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle – Ganhou!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Bola verde</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Muito bem! Entrou na tabela de recordes!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Por favor, escreva o seu nome aqui em baixo para o guardar para sempre!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Feito!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Fez %n ponto! Está em %1.º&#xa0;lugar na tabela de recordes «%2»!</numerusform>
            <numerusform>Fez %n pontos! Está em %1.º&#xa0;lugar na tabela de recordes «%2»!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Fim do jogo, pá!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Principiante (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Inter&amp;médio (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>P&amp;erito (15x15)</translation>
    </message>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>As regras deste jogo são muito simples. Move as bolas, uma de cada vez, tentando formar fileiras horizontais, verticais ou diagonais de cinco ou mais bolas da mesma cor. Se conseguir, a fileira desaparece e ganha alguns pontos; se não, são lançadas mais três bolas no tabuleiro. Fileiras mais longas dão (alguns) pontos de bónus: quanto mais longa a fileira, mais pontos. As cores e as posições das novas bolas lançadas no tabuleiro são aleatórias. O jogo termina quando o tabuleiro fica cheio. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Para mover uma bola, selecione-a com um clique do rato e depois clique no seu destino no tabuleiro. Uma bola só pode ser movida se houver um caminho até à casa de destino que não esteja bloqueado por outras bolas. Quanto mais bolas remover de uma vez, mais pontos de bónus ganha. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>As três bolas por baixo do tabuleiro mostram as cores das próximas bolas a lançar no tabuleiro.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Há três níveis de jogo: quanto maior o tabuleiro, mais longa a fileira que tem de formar. O nível Principiante exige fileiras de cinco bolas, o nível Intermédio exige fileiras de seis bolas e o nível Perito exige fileiras de oito bolas!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Boa sorte!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instruções...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Recordes...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Os dez melhores jogadores – nível Principiante:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Os dez melhores jogadores – nível Intermédio:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Os dez melhores jogadores – nível Perito:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>%1.º lugar: sem nome</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>%1.º lugar, nome: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>%1.º lugar, data: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>%1.º lugar, pontuação: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! – Tabelas de recordes</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Tabelas de recordes</translation>
    </message>
</context>
</TS>
