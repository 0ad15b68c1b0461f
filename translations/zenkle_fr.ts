<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FileStore</name>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>il contient du texte UTF-16, alors que Zenkle lit ce fichier en UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>il ne contient pas de JSON valide (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>il contient une liste JSON là où doit se trouver l’objet des entrées</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Le fichier %1 est utilisé par une autre copie de Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Le fichier %1 n’a pas pu être verrouillé&#xa0;: son fichier de verrou %2 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>seuls %1 octets sur %2 ont tenu sur le disque</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>il fait %1 octets, bien plus qu’un tableau de scores</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Le fichier %1 n’a pas pu être lu (%2)&#xa0;; il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Le fichier des meilleurs scores %1 n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Il a été conservé, inchangé, sous le nom %2, et Zenkle continue avec les meilleurs scores par défaut.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Il n’a pas pu être mis de côté sous le nom %2 (%3)&#xa0;; Zenkle le laisse donc tel quel et n’enregistre aucun score pendant cette session. Il continue avec les meilleurs scores par défaut.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Le fichier %1 n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>«&#xa0;%1&#xa0;» est %2 là où Zenkle garde un objet vide</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>il contient «&#xa0;%1&#xa0;», qui ne fait pas partie des meilleurs scores de Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>«&#xa0;%1&#xa0;» est %2 là où Zenkle garde un objet de trois textes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>«&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», qui ne fait pas partie des meilleurs scores de Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>«&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est %3, là où Zenkle garde %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>un nombre entier de points tenant sur 32 bits</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 C’est un lien vers %2&#xa0;; Zenkle laisse la cible inchangée, le lien a été mis de côté sous le nom %3, et Zenkle continue avec les meilleurs scores par défaut.</translation>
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
        <translation>&amp;Jouer à Zenkle maintenant</translation>
    </message>
    <message>
        <source>Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything as it is.</source>
        <extracomment>Shown by the installer and the uninstaller while the game runs from the folder they would change.</extracomment>
        <translation>Zenkle est en cours d’exécution. Fermez Zenkle, puis choisissez « Réessayer ». « Annuler » laisse tout en l’état.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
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
        <translation>Impossible d’ouvrir HKEY_CURRENT_USER\%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Impossible de créer la clé %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Impossible de supprimer la clé %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Impossible d’écrire la valeur %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Zenkle n’a pas pu enregistrer les meilleurs scores.

%1

Les meilleurs scores enregistrés auparavant sont inchangés, et ceux de cette session restent dans le tableau jusqu’à la fermeture de Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Zenkle n’a pas pu lire les meilleurs scores.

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
        <translation>Zenkle est notre propre jeu de réflexion, par l’équipe Zenkle.

Il est libre&#xa0;: jouez-y, copiez-le, donnez-le.

Merci de jouer, et merci pour toutes vos idées&#xa0;!

Pour nous joindre, consultez le fichier README fourni avec le jeu.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>À propos de Zenkle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Version %1 - %2</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Boule violette</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>rangée %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>boule noire</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>boule bleue</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>boule verte</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>boule grise</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>boule violette</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>boule rouge</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>boule jaune</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noire</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verte</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grise</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violette</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Prochaines boules&#xa0;: aucune pour l’instant</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Prochaines boules&#xa0;: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Nouvelles boules&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1 déplacée de la rangée %2, colonne %3 à la rangée %4, colonne %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Sélectionnée&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>%n boule retirée.</numerusform>
            <numerusform>%n boules retirées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n point, score %1.</numerusform>
            <numerusform>%n points, score %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Aucun chemin vers la rangée %1, colonne %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Aucune boule sélectionnée&#xa0;: choisissez d’abord une boule.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Partie terminée. Score final&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - Bravo, vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Bien joué&#xa0;! Vous avez réalisé un meilleur score&#xa0;!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Veuillez saisir votre nom ci-dessous pour le garder à jamais&#xa0;!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Vous avez marqué %n point&#xa0;! Vous êtes en position %1 dans le tableau des meilleurs scores «&#xa0;%2&#xa0;»&#xa0;!</numerusform>
            <numerusform>Vous avez marqué %n points&#xa0;! Vous êtes en position %1 dans le tableau des meilleurs scores «&#xa0;%2&#xa0;»&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Partie terminée, mon vieux&#xa0;!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Boule verte</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Votre nom</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Les règles de ce jeu sont très simples. Vous déplacez les boules, une à la fois, en essayant de former des lignes horizontales, verticales ou diagonales de cinq boules ou plus de la même couleur. Si vous y parvenez, la ligne disparaît et vous gagnez des points&#xa0;; sinon, trois nouvelles boules sont lancées sur le plateau. Les lignes plus longues vous rapportent des points de bonus&#xa0;: plus la ligne est longue, plus elle rapporte de points. La couleur et la position des nouvelles boules sont aléatoires. La partie se termine quand le plateau est plein. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Pour déplacer une boule, sélectionnez-la d’un clic de souris, puis cliquez sur sa destination sur le plateau. Une boule ne peut être déplacée que si un chemin libre, non bloqué par les autres boules, mène à la case de destination. Plus vous retirez de boules d’un coup, plus vous gagnez de points de bonus. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Les trois boules sous le plateau vous montrent les couleurs des prochaines boules qui seront lancées sur le plateau.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Il y a trois niveaux de jeu&#xa0;: plus le plateau est grand, plus les lignes à former sont longues. Le niveau Débutant demande des lignes de cinq boules, le niveau Intermédiaire des lignes de six boules, et le niveau Expert des lignes de huit boules&#xa0;!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instructions...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Meilleurs &amp;scores...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>&amp;Débutant (9x9)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Inter&amp;médiaire (11x11)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>&amp;Expert (15x15)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Les dix meilleurs Zenkleurs - niveau Débutant&#xa0;:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Les dix meilleurs Zenkleurs - niveau Intermédiaire&#xa0;:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Les dix meilleurs Zenkleurs - niveau Expert&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - Tableaux des meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Tableaux des meilleurs scores</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Position %1&#xa0;: aucun nom</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Position %1, nom&#xa0;: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Position %1, date&#xa0;: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Position %1, score&#xa0;: %2</translation>
    </message>
</context>
</TS>
