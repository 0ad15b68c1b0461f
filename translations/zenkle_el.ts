<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>FileStore</name>
    <message>
        <source>the number %1</source>
        <translation>ο αριθμός %1</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>μια λίστα</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ένα αντικείμενο</translation>
    </message>
    <message>
        <source>text</source>
        <translation>κείμενο</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an empty object</source>
        <translation>Το «%1» είναι %2, εκεί όπου το Zenkle κρατά ένα κενό αντικείμενο</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>περιέχει το «%1», που δεν ανήκει στις υψηλές βαθμολογίες του Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where Zenkle keeps an object of three texts</source>
        <translation>Το «%1» είναι %2, εκεί όπου το Zenkle κρατά ένα αντικείμενο τριών κειμένων</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no part of Zenkle&apos;s high scores</source>
        <translation>Το «%1» περιέχει το «%2», που δεν ανήκει στις υψηλές βαθμολογίες του Zenkle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is %3, where Zenkle keeps %4</source>
        <translation>Το «%1» του «%2» είναι %3, εκεί όπου το Zenkle κρατά %4</translation>
    </message>
    <message>
        <source>a whole number of points that fits in 32 bits</source>
        <translation>έναν ακέραιο αριθμό πόντων που χωρά σε 32 bit</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>είναι κενό</translation>
    </message>
    <message>
        <source>it is UTF-16 text, and Zenkle reads this file as UTF-8</source>
        <translation>είναι κείμενο UTF-16, ενώ το Zenkle διαβάζει αυτό το αρχείο ως UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>δεν είναι έγκυρο JSON (%1 στο byte %2)</translation>
    </message>
    <message>
        <source>it holds a JSON list where the object of entries belongs</source>
        <translation>περιέχει μια λίστα JSON εκεί όπου ανήκει το αντικείμενο των εγγραφών</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of Zenkle.</source>
        <translation>Το αρχείο %1 χρησιμοποιείται από άλλο αντίγραφο του Zenkle.</translation>
    </message>
    <message>
        <source>The file %1 could not be locked: its lock file %2 could not be made.</source>
        <translation>Δεν ήταν δυνατό το κλείδωμα του αρχείου %1: δεν δημιουργήθηκε το αρχείο κλειδώματος %2.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes fitted on the disk</source>
        <translation>μόνο %1 από %2 byte χώρεσαν στον δίσκο</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far more than a table of scores</source>
        <translation>έχει μέγεθος %1 byte, πολύ περισσότερο από έναν πίνακα βαθμολογιών</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2), so it is left as it is.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου %1 (%2), οπότε μένει ως έχει.</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read: %2.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου υψηλών βαθμολογιών %1: %2.</translation>
    </message>
    <message>
        <source>%1 It is a link to %2, which Zenkle leaves unchanged; the link was moved aside as %3, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Είναι σύνδεσμος προς το %2, το οποίο το Zenkle αφήνει αμετάβλητο· ο σύνδεσμος μετακινήθηκε στην άκρη ως %3 και το Zenkle συνεχίζει με τις προεπιλεγμένες υψηλές βαθμολογίες.</translation>
    </message>
    <message>
        <source>%1 It was kept, unchanged, as %2, and Zenkle goes on with the default high scores.</source>
        <translation>%1 Φυλάχτηκε αμετάβλητο ως %2 και το Zenkle συνεχίζει με τις προεπιλεγμένες υψηλές βαθμολογίες.</translation>
    </message>
    <message>
        <source>%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and writes no high scores during this run; it goes on with the default high scores.</source>
        <translation>%1 Δεν ήταν δυνατό να μπει στην άκρη ως %2 (%3), οπότε το Zenkle το αφήνει ως έχει και δεν γράφει υψηλές βαθμολογίες σε αυτή την εκτέλεση· συνεχίζει με τις προεπιλεγμένες υψηλές βαθμολογίες.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Αρχάριος</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Μεσαίος</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Έμπειρος</translation>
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
        <translation>Δεν ήταν δυνατό να ανοίξει το HKEY_CURRENT_USER\%1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be created: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Δεν ήταν δυνατό να δημιουργηθεί το κλειδί %1: %2.</translation>
    </message>
    <message>
        <source>The key %1 could not be deleted: %2.</source>
        <extracomment>%1 is a registry key&apos;s name, %2 Windows&apos; own description of the error.</extracomment>
        <translation>Δεν ήταν δυνατό να διαγραφεί το κλειδί %1: %2.</translation>
    </message>
    <message>
        <source>The value %1 could not be written: %2.</source>
        <extracomment>%1 is a registry value&apos;s name (key\value), %2 Windows&apos; own description of the error.</extracomment>
        <translation>Δεν ήταν δυνατό να γραφτεί η τιμή %1: %2.</translation>
    </message>
</context>
<context>
    <name>StoreFailureBox</name>
    <message>
        <source>Zenkle could not save the high scores.

%1

The high scores saved before are unchanged, and this session&apos;s scores stay in the table until Zenkle ends.</source>
        <translation>Το Zenkle δεν μπόρεσε να αποθηκεύσει τις υψηλές βαθμολογίες.

%1

Οι υψηλές βαθμολογίες που αποθηκεύτηκαν πριν μένουν αμετάβλητες, και οι βαθμολογίες αυτής της συνεδρίας μένουν στον πίνακα μέχρι να κλείσει το Zenkle.</translation>
    </message>
    <message>
        <source>Zenkle could not read the high scores.

%1</source>
        <translation>Το Zenkle δεν μπόρεσε να διαβάσει τις υψηλές βαθμολογίες.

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
        <translation>Το Zenkle είναι το δικό μας παιχνίδι γρίφων, από την ομάδα του Zenkle.

Είναι ελεύθερο: παίξτε το, αντιγράψτε το, χαρίστε το.

Ευχαριστούμε που παίζετε, και για όλες τις ιδέες σας!

Για να επικοινωνήσετε μαζί μας, δείτε το README που το συνοδεύει.</translation>
    </message>
    <message>
        <source>About Zenkle</source>
        <translation>Σχετικά με το Zenkle</translation>
    </message>
    <message>
        <source>Violet ball</source>
        <extracomment>The About box&apos;s picture, for screen readers.</extracomment>
        <translation>Μωβ μπάλα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <extracomment>%1 is the version, %2 the build date, as in &quot;Version v1.14 - 29-Nov-2000&quot;.</extracomment>
        <translation>Έκδοση %1 - %2</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Board</source>
        <extracomment>The game&apos;s board of cells, as a screen reader names it.</extracomment>
        <translation>Ταμπλό</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <extracomment>A board cell: %1 its row, %2 its column (both from 1), %3 what it holds (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>σειρά %1, στήλη %2: %3</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>μαύρη μπάλα</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>μπλε μπάλα</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>πράσινη μπάλα</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>γκρι μπάλα</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>μωβ μπάλα</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>κόκκινη μπάλα</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>κίτρινη μπάλα</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell that holds no ball.</extracomment>
        <translation>κενό</translation>
    </message>
    <message>
        <source>black</source>
        <translation>μαύρη</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>green</source>
        <translation>πράσινη</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>γκρι</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>μωβ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>κόκκινη</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>κίτρινη</translation>
    </message>
    <message>
        <source>Next balls: none yet</source>
        <extracomment>The strip that shows the colours of the next balls, before any game has started.</extracomment>
        <translation>Επόμενες μπάλες: καμία ακόμη</translation>
    </message>
    <message>
        <source>Next balls: %1, %2, %3</source>
        <extracomment>The colours of the next three balls, in the order they are dealt.</extracomment>
        <translation>Επόμενες μπάλες: %1, %2, %3</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score display; %1 the score as shown.</extracomment>
        <translation>Βαθμολογία: %1</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Νέο παιχνίδι.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <extracomment>The balls just dealt onto the board; %1 lists each as its cell reads, &quot;row 2, column 3: red ball&quot;, apart by semicolons.</extracomment>
        <translation>Νέες μπάλες: %1.</translation>
    </message>
    <message>
        <source>%1 moved from row %2, column %3 to row %4, column %5.</source>
        <extracomment>A ball moved by the player: %1 the ball (&quot;red ball&quot;), %2 and %3 the row and column it left, %4 and %5 where it went.</extracomment>
        <translation>%1: μετακινήθηκε από τη σειρά %2, στήλη %3 στη σειρά %4, στήλη %5.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <extracomment>The ball the player picked up to move; %1 its cell as it reads, &quot;row 5, column 5: purple ball&quot;.</extracomment>
        <translation>Επιλογή: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n balls cleared.</source>
        <extracomment>The balls of the runs just completed, taken off the board.</extracomment>
        <translation>
            <numerusform>Εξαφανίστηκε %n μπάλα.</numerusform>
            <numerusform>Εξαφανίστηκαν %n μπάλες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points, score %1.</source>
        <extracomment>What the cleared runs earned; %1 the score now.</extracomment>
        <translation>
            <numerusform>%n πόντος, βαθμολογία %1.</numerusform>
            <numerusform>%n πόντοι, βαθμολογία %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No path to row %1, column %2.</source>
        <extracomment>A move refused: no way through empty cells leads from the selected ball to row %1, column %2.</extracomment>
        <translation>Δεν υπάρχει διαδρομή ως τη σειρά %1, στήλη %2.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <extracomment>A click on an empty cell refused, as no ball is selected to go there.</extracomment>
        <translation>Δεν έχει επιλεγεί μπάλα: επιλέξτε πρώτα μια μπάλα.</translation>
    </message>
    <message>
        <source>Game over. Final score: %1.</source>
        <extracomment>The board is full; %1 the game&apos;s score.</extracomment>
        <translation>Τέλος παιχνιδιού. Τελική βαθμολογία: %1.</translation>
    </message>
</context>
<context>
    <name>THighScoreForm</name>
    <message>
        <source>Zenkle - You&apos;re a winner!</source>
        <translation>Zenkle - Είστε νικητής!</translation>
    </message>
    <message>
        <source>Green ball</source>
        <extracomment>The dialog&apos;s picture, for screen readers.</extracomment>
        <translation>Πράσινη μπάλα</translation>
    </message>
    <message>
        <source>Well done! You have achieved a High Score!</source>
        <translation>Μπράβο! Πετύχατε υψηλή βαθμολογία!</translation>
    </message>
    <message>
        <source>Please, type in your name below to keep it forever!</source>
        <translation>Γράψτε το όνομά σας παρακάτω για να μείνει για πάντα!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>The name box&apos;s name for screen readers.</extracomment>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Έτοιμο!</translation>
    </message>
    <message numerus="yes">
        <source>You scored %n points! You are in position %1 in the &quot;%2&quot; high score table!</source>
        <extracomment>%n is the score, %1 the place from 1 to 10, %2 the level&apos;s name, quoted as the language quotes.</extracomment>
        <translation>
            <numerusform>Συγκεντρώσατε %n πόντο! Είστε στη θέση %1 του πίνακα υψηλών βαθμολογιών «%2»!</numerusform>
            <numerusform>Συγκεντρώσατε %n πόντους! Είστε στη θέση %1 του πίνακα υψηλών βαθμολογιών «%2»!</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over, man!</source>
        <translation>Τέλος παιχνιδιού, φίλε!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The rules for this game are very simple. You move the balls, one at a time, trying to create horizontal, vertical or diagonal lines of five or more balls of the same color. If you succeed, this line disappears and you get some points, if not, there will be three more balls thrown on the board. Longer lines will give you (some) bonus points. The longer the line, the more points. The colors and position of the new balls thrown on the board are random. The game ends when the board is filled up. </source>
        <translation>Οι κανόνες αυτού του παιχνιδιού είναι πολύ απλοί. Μετακινείτε τις μπάλες, μία τη φορά, προσπαθώντας να σχηματίσετε οριζόντιες, κάθετες ή διαγώνιες γραμμές από πέντε ή περισσότερες μπάλες του ίδιου χρώματος. Αν τα καταφέρετε, η γραμμή εξαφανίζεται και κερδίζετε πόντους· αν όχι, πέφτουν άλλες τρεις μπάλες στο ταμπλό. Οι μεγαλύτερες γραμμές δίνουν (μερικούς) πόντους μπόνους: όσο μεγαλύτερη η γραμμή, τόσο περισσότεροι οι πόντοι. Τα χρώματα και οι θέσεις των νέων μπαλών στο ταμπλό είναι τυχαία. Το παιχνίδι τελειώνει όταν γεμίσει το ταμπλό. </translation>
    </message>
    <message>
        <source>You can move a ball by selecting the ball via a mouse click and then clicking on its destination on the board. A ball can be moved only if there is a path to the destination cell not blocked by the other balls. The more balls you remove at once the more bonus points you get. </source>
        <translation>Για να μετακινήσετε μια μπάλα, την επιλέγετε με ένα κλικ του ποντικιού και μετά κάνετε κλικ στον προορισμό της στο ταμπλό. Μια μπάλα μετακινείται μόνο αν υπάρχει διαδρομή ως το τετράγωνο προορισμού που δεν κλείνουν άλλες μπάλες. Όσο περισσότερες μπάλες αφαιρείτε μονομιάς, τόσο περισσότερους πόντους μπόνους παίρνετε. </translation>
    </message>
    <message>
        <source>The three balls below the board show you the colors of the next balls to be thrown on the board.</source>
        <translation>Οι τρεις μπάλες κάτω από το ταμπλό σάς δείχνουν τα χρώματα των επόμενων μπαλών που θα πέσουν στο ταμπλό.</translation>
    </message>
    <message>
        <source>There are three levels of play: the larger the board, the longer line you need to create. The beginner level requires lines of five balls, the intermediate level requires lines of six balls, and the expert level requires lines of eight balls!</source>
        <translation>Υπάρχουν τρία επίπεδα: όσο μεγαλύτερο το ταμπλό, τόσο μεγαλύτερη γραμμή χρειάζεται να σχηματίσετε. Το επίπεδο Αρχάριος θέλει γραμμές των πέντε μπαλών, το Μεσαίος των έξι και το Έμπειρος των οκτώ μπαλών!</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Καλή τύχη!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>Παιχνίδι (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Νέο (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>Οδηγίες (&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Σχετικά (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Υψηλές βαθμολογίες (&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Beginner (9x9)</source>
        <translation>Αρχάριος (9x9) (&amp;B)</translation>
    </message>
    <message>
        <source>Inter&amp;mediate (11x11)</source>
        <translation>Μεσαίος (11x11) (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert (15x15)</source>
        <translation>Έμπειρος (15x15) (&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έξοδος (&amp;X)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>TfrmScoreBoard</name>
    <message>
        <source>Top Ten Zenklers - Beginner Level:</source>
        <translation>Οι δέκα καλύτεροι - Επίπεδο Αρχάριος:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Intermediate Level:</source>
        <translation>Οι δέκα καλύτεροι - Επίπεδο Μεσαίος:</translation>
    </message>
    <message>
        <source>Top Ten Zenklers - Expert Level:</source>
        <translation>Οι δέκα καλύτεροι - Επίπεδο Έμπειρος:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The date a high score was made.</extracomment>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The points of a high score.</extracomment>
        <translation>Βαθμολογία</translation>
    </message>
    <message>
        <source>Place %1: no name</source>
        <translation>Θέση %1: χωρίς όνομα</translation>
    </message>
    <message>
        <source>Place %1, name: %2</source>
        <translation>Θέση %1, όνομα: %2</translation>
    </message>
    <message>
        <source>Place %1, date: %2</source>
        <translation>Θέση %1, ημερομηνία: %2</translation>
    </message>
    <message>
        <source>Place %1, score: %2</source>
        <translation>Θέση %1, βαθμολογία: %2</translation>
    </message>
    <message>
        <source>Zenkle! - High Score Tables</source>
        <translation>Zenkle! - Πίνακες υψηλών βαθμολογιών</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Εντάξει (&amp;O)</translation>
    </message>
    <message>
        <source>High score tables</source>
        <extracomment>The three tabs of tables, as a screen reader names them.</extracomment>
        <translation>Πίνακες υψηλών βαθμολογιών</translation>
    </message>
</context>
</TS>
