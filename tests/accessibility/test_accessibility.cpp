// What assistive technology reads of the main window: the board as a table of named cells, the cell under a point, the preview and the score as text, the events that tell their changes, and each turn told in words.
#include "WindowFixture.h"

#include "DialogTestKit.h"
#include "GameAccessibility.h"
#include "LCDLabel.h"

#include <QAccessible>

namespace {

// One event as assistive technology would have received it, read at once. (Qt hands events to
// its own handlers only while a platform bridge is active, which the offscreen platform has not.)
struct TToldEvent {
    QAccessible::Event Type;
    QObject* Object;  // null for a cell
    QString Name;
    bool Selected;
    QString Inserted;        // a text update's inserted text, a value change's value
    bool Spoken = false;     // a value change whose value is text
    QAccessible::Id Id = 0;  // to ask the object again later, as a screen reader that lags does
};
std::vector<TToldEvent> Told;

// Only the kinds the window sends are read; others may come from widgets being made or destroyed.
void Record(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::TextUpdated:
    case QAccessible::StateChanged:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::TableModelChanged:
    case QAccessible::ValueChanged:
    case QAccessible::ObjectShow: break;
    default: return;
    }
    TToldEvent told{event->type(), event->object(), {}, false, {}};
    if (QAccessibleInterface* subject = event->accessibleInterface()) {
        told.Name = subject->text(QAccessible::Name);
        told.Selected = subject->state().selected;
        told.Id = QAccessible::uniqueId(subject);
    }
    if (event->type() == QAccessible::TextUpdated)
        told.Inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    if (event->type() == QAccessible::ValueChanged) {
        const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        told.Spoken = value.typeId() == QMetaType::QString;
        told.Inserted = value.toString();
    }
    Told.push_back(told);
}

// How a turn's words reach the platform's screen readers: on Windows a text value change of the
// window, which UI Automation raises as a notification; elsewhere a notification object, shown.
#ifdef Q_OS_WIN
constexpr bool SpokenAsText = true;
#else
constexpr bool SpokenAsText = false;
#endif

// The words of a told event that speaks a turn, of either kind; empty for any other event.
QString WordsOf(const TToldEvent& told)
{
    if (told.Type == QAccessible::ObjectShow && told.Object == nullptr)
        return told.Name;
    if (told.Type == QAccessible::ValueChanged && told.Spoken)
        return told.Inserted;
    return {};
}

QAccessibleInterface* Interface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Text(QObject* object)
{
    QAccessibleTextInterface* text = Interface(object)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text interface)");
}

// What the turns were told in words, in order, each told the platform's way from the window: a turn
// told both ways, or the wrong way, is not what the platform's screen readers hear once.
QStringList Spoken()
{
    QStringList messages;
    for (const TToldEvent& told : Told) {
        const QString words = WordsOf(told);
        if (words.isEmpty())
            continue;
        const bool asText = told.Type == QAccessible::ValueChanged;
        if (asText != SpokenAsText)
            messages << QStringLiteral("(told the other platform's way) ") + words;
        else if (asText && !qobject_cast<TfrmMain*>(told.Object))
            messages << QStringLiteral("(told from another object) ") + words;
        else
            messages << words;
    }
    return messages;
}

QStringList ToldOf(QObject* object, QAccessible::Event type)
{
    QStringList names;
    for (const TToldEvent& told : Told)
        if (told.Object == object && told.Type == type)
            names << (type == QAccessible::TextUpdated ? told.Inserted : told.Name);
    return names;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallGameAccessibility(); }
    void init() { Told.clear(); }

    void boardIsATableOfTheLevelsSize_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("n");
        QTest::newRow("Beginner") << 1 << 9;
        QTest::newRow("Intermediate") << 2 << 11;
        QTest::newRow("Expert") << 3 << 15;
    }
    void boardIsATableOfTheLevelsSize()
    {
        QFETCH(int, tag);
        QFETCH(int, n);
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        TfrmMain& w = *f.Window;
        QAccessibleInterface* board = Interface(w.pbGrid);
        QAccessibleInterface* oldCorner = board->tableInterface()->cellAt(8, 8);
        const QAccessible::Id oldCornerId = QAccessible::uniqueId(oldCorner);
        QAction* items[] = {w.mnuGameLevel[0], w.mnuGameLevel[1], w.mnuGameLevel[2]};
        items[tag - 1]->trigger();
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->text(QAccessible::Name), QString("Board"));
        QCOMPARE(board->tableInterface()->rowCount(), n);
        QCOMPARE(board->tableInterface()->columnCount(), n);
        QCOMPARE(board->childCount(), n * n);
        const QString last = QStringLiteral("row %1, column %1: empty").arg(n);
        QCOMPARE(board->tableInterface()->cellAt(n - 1, n - 1)->text(QAccessible::Name), last);
        QCOMPARE(board->child(n * n - 1)->text(QAccessible::Name), last);
        QVERIFY(!board->tableInterface()->cellAt(n, 0));
        QVERIFY(!board->child(n * n));
        // A board of another size is read anew: its table says so and the old cells are gone.
        const bool resized = n != 9;
        QCOMPARE(std::count_if(Told.begin(), Told.end(),
                               [&](const TToldEvent& e) {
                                   return e.Type == QAccessible::TableModelChanged && e.Object == w.pbGrid;
                               }),
                 resized ? 1 : 0);
        QCOMPARE(QAccessible::accessibleInterface(oldCornerId) == nullptr, resized);
    }

    void cellsNameTheirPlaceAndBall_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("name");
        QTest::newRow("black") << 0 << 0 << 0 << "row 1, column 1: black ball";
        QTest::newRow("blue") << 8 << 8 << 1 << "row 9, column 9: blue ball";
        QTest::newRow("green") << 3 << 0 << 2 << "row 1, column 4: green ball";
        QTest::newRow("grey") << 0 << 5 << 3 << "row 6, column 1: grey ball";
        QTest::newRow("purple") << 7 << 1 << 4 << "row 2, column 8: purple ball";
        QTest::newRow("red") << 4 << 2 << 5 << "row 3, column 5: red ball";
        QTest::newRow("yellow") << 2 << 6 << 6 << "row 7, column 3: yellow ball";
        QTest::newRow("empty") << 6 << 3 << -1 << "row 4, column 7: empty";
    }
    void cellsNameTheirPlaceAndBall()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, colour);
        QFETCH(QString, name);
        TWindowFixture f;
        f.Listener = Record;
        const int index = f.game().CellIndex(column, row);
        f.game().SetCell(index, colour);
        QAccessibleInterface* board = Interface(f.Window->pbGrid);
        QAccessibleInterface* cell = board->tableInterface()->cellAt(row, column);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(board->child(index), cell);
        QCOMPARE(board->indexOfChild(cell), index);
        QCOMPARE(cell->parent(), board);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
        QCOMPARE(cell->tableCellInterface()->table(), board);
        QCOMPARE(cell->rect(), QRect(f.Window->pbGrid->mapToGlobal(QPoint(column * 27, row * 27)), QSize(27, 27)));
        QCOMPARE(cell->state().selectable, colour >= 0);
    }

    // Press and release on a ball select it: the cell says so, and the change is told.
    void selectedBallIsMarkedSelected()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        f.newGame();
        QAccessibleInterface* board = Interface(f.Window->pbGrid);
        QAccessibleInterface* first = board->child(40);
        QAccessibleInterface* second = board->child(1);
        f.click(40);
        QVERIFY(first->state().selected);
        QVERIFY(first->tableCellInterface()->isSelected());
        QVERIFY(!second->state().selected);
        QCOMPARE(board->tableInterface()->selectedCellCount(), 1);
        QCOMPARE(board->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{first});
        QCOMPARE(ToldOf(nullptr, QAccessible::SelectionAdd), QStringList{"row 5, column 5: purple ball"});
        Told.clear();
        f.click(1);
        QVERIFY(!first->state().selected);
        QVERIFY(second->state().selected);
        QCOMPARE(ToldOf(nullptr, QAccessible::SelectionRemove), QStringList{"row 5, column 5: purple ball"});
        QCOMPARE(ToldOf(nullptr, QAccessible::SelectionAdd), QStringList{"row 1, column 2: blue ball"});
    }

    // Mouse review asks what lies under the pointer, from the window down.
    void cellUnderAPointIsTheChildThere_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cell");
        QTest::newRow("top-left grid line") << QPoint(0, 0) << 0;
        QTest::newRow("first cell's far corner") << QPoint(26, 26) << 0;
        QTest::newRow("second column") << QPoint(27, 0) << 1;
        QTest::newRow("last row") << QPoint(13, 230) << 72;
        QTest::newRow("last cell") << QPoint(242, 242) << 80;
        QTest::newRow("closing line at the right") << QPoint(243, 100) << -1;
        QTest::newRow("closing line at the bottom") << QPoint(100, 243) << -1;
    }
    void cellUnderAPointIsTheChildThere()
    {
        QFETCH(QPoint, point);
        QFETCH(int, cell);
        TWindowFixture f;
        f.Listener = Record;
        f.newGame();
        f.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Window.get()));
        const QPoint global = f.Window->pbGrid->mapToGlobal(point);
        QAccessibleInterface* board = Interface(f.Window->pbGrid);
        QAccessibleInterface* expected = cell < 0 ? nullptr : board->child(cell);
        QCOMPARE(board->childAt(global.x(), global.y()), expected);
        // A screen reader goes down to the cell's content, which reads as the cell does.
        QAccessibleInterface* found = Interface(f.Window.get());
        while (QAccessibleInterface* deeper = found->childAt(global.x(), global.y()))
            found = deeper;
        QCOMPARE(found, cell < 0 ? board : expected->child(0));
        if (cell >= 0) {
            QCOMPARE(found->parent(), expected);
            QCOMPARE(found->text(QAccessible::Name), expected->text(QAccessible::Name));
            QCOMPARE(found->rect(), expected->rect());
            QVERIFY(found->role() != QAccessible::Cell);
        }
    }

    // Every cell a board loses its ball from is told renamed "empty", or a reader following the change
    // events keeps the old names, however the board is emptied.
    void anEmptiedBoardTellsEachCellThatHeldABall_data()
    {
        QTest::addColumn<int>("level");  // index on the Game menu
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<QStringList>("emptied");
        // The fixture's deal lands on cells 1, 9, 10, 40 and 80 at either size.
        const QStringList beginner{"row 1, column 2: empty", "row 2, column 1: empty", "row 2, column 2: empty",
                                   "row 5, column 5: empty", "row 9, column 9: empty"};
        QTest::newRow("Beginner chosen again") << 0 << false << beginner;
        QTest::newRow("Intermediate chosen again")
            << 1 << false
            << QStringList{"row 1, column 2: empty", "row 1, column 10: empty", "row 1, column 11: empty",
                           "row 4, column 8: empty", "row 8, column 4: empty"};
        QTest::newRow("Game > New") << 0 << true << beginner;
    }
    void anEmptiedBoardTellsEachCellThatHeldABall()
    {
        QFETCH(int, level);
        QFETCH(bool, newGame);
        QFETCH(QStringList, emptied);
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        f.Window->mnuGameLevel[std::size_t(level)]->trigger();
        f.newGame();
        Told.clear();
        QStringList dealt;
        if (newGame) {
            // Blue, green, grey, purple and red on row 3 from its third column, clear of the old balls.
            f.Script = {1, 2, 3, 20, 4, 20, 5, 20, 6, 20, 0, 20, 1};
            f.Window->mnuGameNew->trigger();
            dealt =
                QStringList{"row 3, column 3: blue ball", "row 3, column 4: green ball", "row 3, column 5: grey ball",
                            "row 3, column 6: purple ball", "row 3, column 7: red ball"};
        } else {
            f.Window->mnuGameLevel[std::size_t(level)]->trigger();
        }
        QStringList renamed = ToldOf(nullptr, QAccessible::NameChanged);
        renamed.sort();
        QStringList expected = emptied + dealt;
        expected.sort();
        QCOMPARE(renamed, expected);
        // Asked again, the cells say the same.
        QAccessibleInterface* board = Interface(f.Window->pbGrid);
        QStringList names;
        for (int cell = 0; cell < board->childCount(); ++cell) {
            const QString name = board->child(cell)->text(QAccessible::Name);
            if (!name.endsWith(": empty") || emptied.contains(name))
                names << name;
        }
        names.sort();
        QCOMPARE(names, expected);
    }

    // A level changed while no listener is told of it: the cells of the larger board are let go
    // once the table is read again, not left registered to the end of the program.
    void cellsOfAnotherLevelAreLetGo()
    {
        TWindowFixture f;
        f.Window->mnuGameExpertClick(f.Window->mnuGameLevel[2]);
        QAccessibleInterface* board = Interface(f.Window->pbGrid);
        const QAccessible::Id lastOfExpert = QAccessible::uniqueId(board->child(224));
        QVERIFY(QAccessible::accessibleInterface(lastOfExpert));
        f.Window->mnuGameExpertClick(f.Window->mnuGameLevel[0]);
        QVERIFY(board->child(0));
        QCOMPARE(QAccessible::accessibleInterface(lastOfExpert), nullptr);
    }

    // Every colour by the same name in a cell and in the preview.
    void coloursAreNamedAlikeOnTheBoardAndInThePreview_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("name");
        const char* names[] = {"black", "blue", "green", "grey", "purple", "red", "yellow"};
        for (int colour = 0; colour < 7; ++colour)
            QTest::newRow(names[colour]) << colour << names[colour];
    }
    void coloursAreNamedAlikeOnTheBoardAndInThePreview()
    {
        QFETCH(int, colour);
        QFETCH(QString, name);
        TWindowFixture f;
        // Balls of two other colours in turn on cells 0 to 4, and the colour three times next.
        const int a = (colour + 1) % 7;
        const int b = (colour + 2) % 7;
        f.Script = {a, b, a, 0, b, 0, a, 0, colour, 0, colour, 0, colour};
        f.Window->mnuGameNewClick();
        QCOMPARE(Text(f.Window->pbTopBalls), QString("Next balls: %1, %1, %1").arg(name));
        f.game().SetCell(40, colour);
        QCOMPARE(Interface(f.Window->pbGrid)->child(40)->text(QAccessible::Name),
                 QString("row 5, column 5: %1 ball").arg(name));
    }

    void previewNamesTheNextColours()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        QWidget* preview = f.Window->pbTopBalls;
        QCOMPARE(Text(preview), QString("Next balls: none yet"));
        // The fixture's game leaves the queue at yellow, black, black.
        f.newGame();
        const QString next("Next balls: yellow, black, black");
        QCOMPARE(Text(preview), next);
        QCOMPARE(Interface(preview)->text(QAccessible::Name), next);
        QCOMPARE(ToldOf(preview, QAccessible::TextUpdated), QStringList{next});
        QCOMPARE(ToldOf(preview, QAccessible::NameChanged), QStringList{next});
    }

    // A move that completes a run changes the score: the text says what the display shows, and
    // the change and the emptied cells are told.
    void scoreReadsAsTextWithAnEventAtEveryChange()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        f.newGame();
        TfrmMain& w = *f.Window;
        QCOMPARE(Text(w.lblScore), QString("Score: 0"));
        // Four yellow balls at the bottom left and a fifth at the top.
        for (const int cell : {72, 73, 74, 75, 4})
            f.game().SetCell(cell, 6);
        f.game().Board.FreeCells -= 5;
        Told.clear();
        f.click(4);
        f.click(76);
        // A run of five scores 10.
        const QString score = "Score: 10";
        QCOMPARE(Text(w.lblScore), score);
        QCOMPARE(Interface(w.lblScore)->text(QAccessible::Name), score);
        QCOMPARE(ToldOf(w.lblScore, QAccessible::TextUpdated), QStringList{score});
        QCOMPARE(ToldOf(w.lblScore, QAccessible::NameChanged), QStringList{score});
        const QStringList cells = ToldOf(nullptr, QAccessible::NameChanged);
        for (const char* emptied : {"row 1, column 5: empty", "row 9, column 1: empty", "row 9, column 5: empty"})
            QVERIFY2(cells.contains(emptied), qPrintable(cells.join(" | ")));
    }

    // A moving ball is told by the cells it changed, each once with what it holds at the turn's end,
    // not at every step: the cells it crossed, where it landed, and the balls the move brought.
    void aMoveTellsEachCellItChangedOnce()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        f.newGame();
        f.click(40);
        Told.clear();
        f.click(44);
        QCOMPARE(ToldOf(nullptr, QAccessible::NameChanged),
                 (QStringList{"row 1, column 1: yellow ball", "row 1, column 3: black ball",
                              "row 1, column 4: black ball", "row 5, column 5: empty", "row 5, column 6: empty",
                              "row 5, column 7: empty", "row 5, column 8: empty", "row 5, column 9: purple ball"}));
        QCOMPARE(ToldOf(nullptr, QAccessible::SelectionRemove), QStringList{"row 5, column 5: empty"});
    }

    // A game told turn by turn, each turn once, in one notification: the deal, a selection, refusals,
    // a move with the balls it brings, a move that clears a run.
    void eachTurnIsToldOnceInWords()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        f.newGame();
        QCOMPARE(Spoken(),
                 QStringList{"New game. New balls: row 1, column 2: blue ball; row 2, column 1: green ball; "
                             "row 2, column 2: grey ball; row 5, column 5: purple ball; row 9, column 9: red ball. "
                             "Next balls: yellow, black, black."});
        const auto turn = [&](int cell) {
            Told.clear();
            f.click(cell);
            return Spoken();
        };
        QCOMPARE(turn(0), QStringList{"No ball selected: choose a ball first."});
        QCOMPARE(turn(1), QStringList{"Selected: row 1, column 2: blue ball."});
        QCOMPARE(turn(40), QStringList{"Selected: row 5, column 5: purple ball."});
        // Cell 0 is walled in by the balls at 1 and 9.
        QCOMPARE(turn(0), QStringList{"No path to row 1, column 1."});
        // The scripted random source is empty: the deal fills the first empty cells.
        QCOMPARE(turn(42),
                 QStringList{"purple ball moved from row 5, column 5 to row 5, column 7. New balls: row 1, column 1: "
                             "yellow ball; row 1, column 3: black ball; row 1, column 4: black ball. "
                             "Next balls: black, black, black."});
        // Four yellow balls at the bottom left and a fifth to complete their run.
        for (const int cell : {72, 73, 74, 75, 8})
            f.game().SetCell(cell, 6);
        f.game().Board.FreeCells -= 5;
        f.click(8);
        QCOMPARE(
            turn(76),
            QStringList{
                "yellow ball moved from row 1, column 9 to row 9, column 5. 5 balls cleared. 10 points, score 10."});
        // Two crossing runs: five across and five down, the moved ball in both.
        for (const int cell : {63, 64, 65, 66, 31, 40, 49, 58, 17})
            f.game().SetCell(cell, 2);
        f.game().Board.FreeCells -= 9;
        f.click(17);
        QCOMPARE(
            turn(67),
            QStringList{
                "green ball moved from row 2, column 9 to row 8, column 5. 9 balls cleared. 82 points, score 92."});
    }

    // A dealt ball that completes a run is told before the run it made, and the balls dealt after it
    // into the room the run left after that: never a ball already gone, or two in one cell.
    void aRunMadeByADealtBallIsToldAfterThatBall()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        // Yellow on the first four cells and purple on cell 40; yellow, black and blue come next.
        f.Script = {6, 6, 6, 0, 6, 0, 4, 0, 6, 0, 0, 36, 1};
        f.Window->mnuGameNew->trigger();
        QCOMPARE(Spoken(), QStringList{"New game. New balls: row 1, column 1: yellow ball; row 1, column 2: yellow "
                                       "ball; row 1, column 3: yellow ball; row 1, column 4: yellow ball; row 5, "
                                       "column 5: purple ball. Next balls: yellow, black, blue."});
        f.click(40);
        // The move clears nothing; the yellow dealt to the first empty cell completes the row, and black
        // and blue go to the first two of the cells it emptied.
        f.Script = {0, 2, 0, 3, 0, 5};
        Told.clear();
        f.click(41);
        QCOMPARE(Spoken(), QStringList{"purple ball moved from row 5, column 5 to row 5, column 6. New balls: row 1, "
                                       "column 5: yellow ball. 5 balls cleared. 10 points, score 10. New balls: row "
                                       "1, column 1: black ball; row 1, column 2: blue ball. Next balls: green, "
                                       "grey, red."});
    }

    // The end is told before the box that says it waits for the player.
    void theGamesEndIsToldBeforeItsBox()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        f.newGame();
        f.fillAllButCells41To43();
        f.game().Board.GameScore = 30;
        f.click(40);
        QStringList spokenAtTheBox;
        DialogTestKit::AnswerNextMessageBox([&](QMessageBox&) { spokenAtTheBox = Spoken(); });
        Told.clear();
        f.click(41);
        QCOMPARE(
            spokenAtTheBox,
            QStringList{
                "purple ball moved from row 5, column 5 to row 5, column 6. New balls: row 5, column 5: "
                "blue ball; row 5, column 7: green ball; row 5, column 8: grey ball. Game over. Final score: 30."});
        QCOMPARE(Spoken(), spokenAtTheBox);
    }

    // A screen reader asks for a notification's words when it comes to its event, which on a busy
    // desktop is many turns later: the words must still be there, not an empty notification, for a
    // reader as far as a hundred notifications behind. (Where the words travel in the event itself,
    // as on Windows, every turn must still be told with them.)
    void aLateReaderStillReadsEarlierTurns()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.Listening = true;
        f.newGame();
        // A hundred and twenty turns, each a ball picked up: the blue at 1 and the purple at 40 in turn.
        for (int turn = 0; turn < 60; ++turn) {
            f.click(1);
            f.click(40);
        }
        std::vector<const TToldEvent*> shown;
        for (const TToldEvent& told : Told) {
            if (!WordsOf(told).isEmpty())
                shown.push_back(&told);
        }
        QCOMPARE(shown.size(), std::size_t(121));
        // The reader comes to the earliest of the last hundred first.
        constexpr std::size_t lag = 100;
        for (auto it = shown.end() - lag; it != shown.end(); ++it) {
            const QString words = (it - shown.begin()) % 2 ? QStringLiteral("Selected: row 1, column 2: blue ball.")
                                                           : QStringLiteral("Selected: row 5, column 5: purple ball.");
            if ((*it)->Type != QAccessible::ObjectShow) {
                QCOMPARE((*it)->Inserted, words);
                continue;
            }
            QAccessibleInterface* notification = QAccessible::accessibleInterface((*it)->Id);
            QVERIFY2(notification,
                     qPrintable(QString("gone %1 notifications later: %2").arg(shown.end() - it - 1).arg((*it)->Name)));
            QCOMPARE(notification->text(QAccessible::Name), words);
        }
    }

    // A screen reader that starts mid-game hears the turns from its first on, each alone: nothing of
    // the turns played while no one listened is held back for it.
    void aListenerArrivingMidGameHearsOnlyItsTurn_data()
    {
        QTest::addColumn<int>("cell");  // clicked, or -1 for Game > New
        QTest::addColumn<QString>("told");
        QTest::newRow("a ball picked up") << 1 << "Selected: row 1, column 2: blue ball.";
        QTest::newRow("a press refused") << 50 << "No ball selected: choose a ball first.";
        QTest::newRow("Game > New") << -1
                                    << "New game. New balls: row 1, column 2: blue ball; row 2, column 1: green "
                                       "ball; row 2, column 2: grey ball; row 5, column 5: purple ball; row 9, "
                                       "column 9: red ball. Next balls: yellow, black, black.";
    }
    void aListenerArrivingMidGameHearsOnlyItsTurn()
    {
        QFETCH(int, cell);
        QFETCH(QString, told);
        TWindowFixture f;
        f.Listener = Record;
        // Three deals unheard: the new game's, and two moves'.
        f.newGame();
        f.click(40);
        f.click(42);
        f.click(80);
        f.click(70);
        f.Listening = true;
        if (cell < 0)
            f.newGame();
        else
            f.click(cell);
        QCOMPARE(Spoken(), QStringList{told});
    }

    // Nothing is told to assistive technology that does not listen, whatever happens.
    void silentWithoutAListener()
    {
        TWindowFixture f;
        f.Listener = Record;
        f.newGame();
        f.click(40);
        f.click(41);
        f.Window->mnuGameLevel[2]->trigger();
        QCOMPARE(Told.size(), std::size_t(0));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
