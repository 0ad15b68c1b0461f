// Tests of the end-of-game check and the new-high-score dialog, driven as a player would.
#include "DialogTestKit.h"
#include "FileStore.h"
#include "SoundFiles.h"
#include "StoreTestKit.h"
#include "uNewHighScore.h"
#include "UWave.h"

#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTestKit;
using namespace DialogTestKit;

// The ways a scripted player can end the dialog. A test passes one to PlayerWho, whose RunDialog
// hook turns it into a single mouse click or key press on the open dialog.
enum class Closing { DoneClicked, EnterPressed, EscapePressed };
// Lets closing_data use Closing as a column type and QFETCH read it back by that type.
Q_DECLARE_METATYPE(Closing)

namespace {

// A fixed date, handed out by the Today hook in place of the real clock, so the date in a placed
// entry can be compared exactly. TodayText is the same day as the entry must store it, with no
// leading zero, which holds while the default locale gives English month names.
const QDate Today(2026, 11, 1);
const QString TodayText = QStringLiteral("1-Nov-2026");

// What a test saw of one end-of-game check.
struct Seen {
    QStringList messages;
    int dialogs = 0;
    QString scoreText;
    QString nameAtOpen;
    // Filled just before the dialog is shown, and only if PlayerWho was given a table; otherwise
    // it stays as constructed.
    HighScoreTable tableWhileOpen;
    int sounds = 0;
    QStringList saveFailures;
};

// Hooks that record everything and play the dialog by typing the name and closing it as told.
GameOverHooks PlayerWho(const QString& name, Seen& seen, const HighScoreTable* table = nullptr,
                        Closing closing = Closing::EnterPressed)
{
    // The hooks hold seen by reference and keep the bare table pointer, so both must outlive the
    // hooks. The name and the closing are copied, because the hooks are called after PlayerWho has
    // returned.
    GameOverHooks hooks;
    hooks.PlayWave1 = [&seen] { ++seen.sounds; };
    hooks.ShowGameOver = [&seen](QWidget*, const QString& text) { seen.messages << text; };
    hooks.ShowSaveFailure = [&seen](QWidget*, const QString& failure) { seen.saveFailures << failure; };
    hooks.Today = [] { return Today; };
    hooks.RunDialog = [&seen, name, table, closing](THighScoreForm& dialog) {
        ++seen.dialogs;
        if (table)
            seen.tableWhileOpen = *table;
        dialog.show();
        // A failed QVERIFY or QCOMPARE in here returns from this lambda, not from the test. The
        // failure is recorded, but CheckHighScore still carries on with whatever state the dialog
        // was left in.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* edit = dialog.findChild<QLineEdit*>("PlayerName");
        seen.scoreText = dialog.findChild<QLabel*>("ScoreLbl")->text();
        seen.nameAtOpen = edit->text();
        // Nothing has clicked the box yet, so this proves that a player can start typing as soon
        // as the dialog opens.
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, name);
        switch (closing) {
        case Closing::DoneClicked: QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton); break;
        // The key goes to the edit box, not to the button, as it would for a player who has just
        // finished typing.
        case Closing::EnterPressed: QTest::keyClick(edit, Qt::Key_Return); break;
        case Closing::EscapePressed: QTest::keyClick(edit, Qt::Key_Escape); break;
        }
        // Whichever way was chosen, the dialog must already be closed when the hook returns to
        // CheckHighScore.
        QVERIFY(!dialog.isVisible());
    };
    return hooks;
}

QList<int> ScoresOf(const HighScoreTable& table, int level)
{
    QList<int> scores;
    // The table counts from 1 and each level owns one stretch of it, starting just after
    // Bottom(level). For level 1 that makes table[1] the first place.
    for (int k = HighScoreTable::Bottom(level) + 1; k <= HighScoreTable::Top(level); ++k)
        scores << table[k].Score;
    return scores;
}

// A store whose level holds these scores (named by score), the other levels defaults.
QJsonObject StoreWithScores(int level, const QList<int>& scores)
{
    // This list counts from 0 while the table counts from 1, hence the - 1 below: place 1 of level
    // 1 is table[1] but entries[0]. A list longer than a level would run on into the entries after
    // it, so callers pass ten scores.
    QList<TBestplayer> entries(30, DefaultEntry());
    for (int p = 1; p <= scores.size(); ++p)
        entries[HighScoreTable::Bottom(level) + p - 1] = {QString::number(scores[p - 1]), "1-Jan-2020", scores[p - 1]};
    return TreeOf(entries);
}

}  // namespace

class TestNewHighScore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    // Set anew by init before each test row; the folder around it lives as long as the test
    // object.
    QString path_;
    QWidget owner_;

private slots:
    void init()
    {
        // Qt Test runs init before each data row as well as each plain test. With the function and
        // the row in the path, no row loads scores that an earlier one saved.
        path_ = folder_.filePath(
            QStringLiteral("%1/%2/highscores.json").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
        // Creates just the folders. A test that writes no tree therefore starts without a stored
        // file and loads the default table, whose scores are 100.
        QDir().mkpath(QFileInfo(path_).absolutePath());
    }

    void gameOver_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place");  // 0: "Game over, man!"
        QTest::addColumn<QList<int>>("after");
        const QList<int> defaults(10, 100);
        const QList<int> falling{900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
        // A score must beat the 10th place, not equal it, so 100 against ten entries of 100 gets
        // no place.
        QTest::newRow("equal to the defaults") << 1 << defaults << 100 << 0 << defaults;
        QTest::newRow("one above the defaults")
            << 1 << defaults << 101 << 1 << QList<int>{101, 100, 100, 100, 100, 100, 100, 100, 100, 100};
        QTest::newRow("zero against a 10th of zero") << 1 << QList<int>(10, 0) << 0 << 0 << QList<int>(10, 0);
        // A tie goes below the scores it equals: 400 does not pass the 500 or the two 400s but
        // beats the 300, so it takes place 4. The rest move down one and the 60 drops out.
        QTest::newRow("tie 500 400 400 300") << 1 << QList<int>{500, 400, 400, 300, 200, 100, 90, 80, 70, 60} << 400
                                             << 4 << QList<int>{500, 400, 400, 400, 300, 200, 100, 90, 80, 70};
        QTest::newRow("beats only the 10th")
            << 1 << falling << 51 << 10 << QList<int>{900, 800, 700, 600, 500, 400, 300, 200, 100, 51};
        QTest::newRow("Intermediate") << 2 << falling << 650 << 4
                                      << QList<int>{900, 800, 700, 650, 600, 500, 400, 300, 200, 100};
        QTest::newRow("Expert") << 3 << falling << 5000 << 1
                                << QList<int>{5000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
        // 99 beats the 50 in place 10 but not the 100 in place 9, so it replaces the last entry
        // and nothing else moves.
        QTest::newRow("Expert place 10") << 3 << falling << 99 << 10
                                         << QList<int>{900, 800, 700, 600, 500, 400, 300, 200, 100, 99};
    }
    void gameOver()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, scores);
        QFETCH(int, score);
        QFETCH(int, place);
        QFETCH(QList<int>, after);
        // Must come before the load, so that the table in memory and the stored file start out
        // equal.
        WriteTree(path_, StoreWithScores(level, scores));
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        const HighScoreTable before = table;
        Seen seen;

        // The hook gets the address of the very table that CheckHighScore works on, so its
        // snapshot shows whether that table was touched before the dialog closed.
        CheckHighScore(&owner_, table, score, level, store, PlayerWho("Ann", seen, &table));

        QCOMPARE(ScoresOf(table, level), after);
        for (int other = 1; other <= 3; ++other)
            if (other != level)
                QCOMPARE(ScoresOf(table, other), ScoresOf(before, other));
        // Without a place, neither the dialog nor the store may be touched. The return matters
        // too: the checks below index by place, and Bottom(level) + 0 lies just before this
        // level's first entry.
        if (place == 0) {
            QCOMPARE(seen.messages, QStringList{"Game over, man!"});
            QCOMPARE(seen.dialogs, 0);
            QCOMPARE(LoadedFrom(store), before);
            return;
        }
        const QString levelName = QStringList{"Beginner", "Intermediate", "Expert"}[level - 1];
        QCOMPARE(seen.messages, QStringList());
        QCOMPARE(seen.dialogs, 1);
        QCOMPARE(seen.scoreText,
                 QStringLiteral("You scored %1 points! You are in position %2 in the \"%3\" high score table!")
                     .arg(score)
                     .arg(place)
                     .arg(levelName));
        // The table changes only once the dialog has closed.
        QCOMPARE(seen.tableWhileOpen, before);
        const int index = HighScoreTable::Bottom(level) + place;
        QCOMPARE(table[index], (TBestplayer{"Ann", TodayText, score}));
        // Saved at once, not only at exit.
        QCOMPARE(LoadedFrom(store), table);
    }

    // Both the default message box and the dialog are what the player sees when nothing is replaced.
    void gameOverMessageBox()
    {
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        // Has to be set up before CheckHighScore, because the box is answered while that call is
        // still running. The starting values above match no correct box, so the comparisons also
        // fail if none appears.
        AnswerNextMessageBox([&](QMessageBox& box) {
            text = box.text();
            icon = box.icon();
            buttons = box.buttons().size();
        });
        // No hooks are passed, so the built-in box is used. 100 only ties the default scores,
        // which leads to the game-over message and not to the dialog.
        CheckHighScore(&owner_, table, 100, 1, store);
        QCOMPARE(text, "Game over, man!");
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(buttons, 1);
    }

    void dialogLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");  // an empty size: sized to its text
        QTest::addColumn<QString>("text");
        QTest::newRow("Panel1") << "Panel1" << QRect(8, 8, 377, 137) << "";
        QTest::newRow("Label1") << "Label1" << QRect(46, 9, 284, 16) << "Well done! You have achieved a High Score!";
        QTest::newRow("ScoreLbl") << "ScoreLbl" << QRect(43, 34, 241, 31)
                                  << "You scored 123 points! You are in position 7 in the \"Expert\" high score table!";
        QTest::newRow("Label5") << "Label5" << QRect(43, 68, 0, 0)
                                << "Please, type in your name below to keep it forever!";
        QTest::newRow("PlayerName") << "PlayerName" << QRect(40, 100, 249, 21) << "";
        QTest::newRow("Button1") << "Button1" << QRect(302, 96, 59, 25) << "Done!";
    }
    void dialogLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        THighScoreForm dialog(&owner_);
        dialog.SetScoreText(THighScoreForm::ScoreText(123, 7, "Expert"));
        QCOMPARE(dialog.windowTitle(), "Zenkle - You're a winner!");
        QCOMPARE(dialog.size(), QSize(393, 153));
        // The mask makes this fail if either flag is set, so the title bar must offer neither a
        // close button nor a system menu.
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));

        auto* widget = dialog.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->pos(), geometry.topLeft());
        // QSize counts as empty when its width or height is zero, so the Label5 row checks the
        // position alone.
        if (!geometry.size().isEmpty())
            QCOMPARE(widget->size(), geometry.size());
        // qobject_cast gives null for a widget of another class, so each row runs just the text
        // checks that fit its widget.
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), text);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(edit->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
            QVERIFY(button->isDefault());
        }
    }

    void headlineIsBoldBlueArial()
    {
        THighScoreForm dialog(&owner_);
        auto* headline = dialog.findChild<QLabel*>("Label1");
        // QFont reports the family that was asked for, not the one the system put in its place, so
        // this passes on machines without Arial.
        QCOMPARE(headline->font().family(), "Arial");
        QCOMPARE(headline->font().pixelSize(), 13);
        QVERIFY(headline->font().bold());
        QCOMPARE(headline->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(dialog.font().family(), "MS Sans Serif");
        QCOMPARE(dialog.font().pixelSize(), 11);
    }

    // The name box starts empty in every game, even after a name was typed in the game before.
    void freshDialogForEveryGame()
    {
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        Seen first;
        CheckHighScore(&owner_, table, 500, 1, store, PlayerWho("Ann", first));
        Seen second;
        // 600 beats Ann's 500, so Bob takes place 1 and Ann moves to 2. nameAtOpen is read before
        // any typing and would show a name left over from the first game.
        CheckHighScore(&owner_, table, 600, 1, store, PlayerWho("Bob", second));
        QCOMPARE(second.nameAtOpen, "");
        QCOMPARE(table[1].Name, "Bob");
        QCOMPARE(table[2].Name, "Ann");
        // The dialogs must be destroyed and not just hidden, or the owner would gather one more
        // with each high score.
        QVERIFY(owner_.findChildren<THighScoreForm*>().isEmpty());
    }

    void soundPlaysOnceAsTheDialogOpens()
    {
        int sounds = 0;
        THighScoreForm dialog(&owner_);
        // Set after construction and before show, so the count of 0 below shows that setting up
        // the dialog plays nothing.
        dialog.PlayWave1 = [&sounds] { ++sounds; };
        QCOMPARE(sounds, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(sounds, 1);
        // Coming back to the dialog is not a new opening.
        dialog.hide();
        dialog.show();
        QCOMPARE(sounds, 1);
    }

    // The dialog's fanfare is the sound file, as its form stores it. (That the game converts this same
    // fanfare ahead, read from the form without making the dialog, the main window's tests check.)
    void storedFanfareIsTheSoundFile()
    {
        const QByteArray fanfare = SoundFile("high-score.wav");
        // Two empty arrays would compare equal, so a sound file that could not be read has to fail
        // here.
        QVERIFY(!fanfare.isEmpty());
        const THighScoreForm dialog(&owner_);
        QCOMPARE(dialog.findChild<TWave*>(QStringLiteral("Wave1"))->WaveData()->Image(), fanfare);
    }

    void closing_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Done! clicked") << Closing::DoneClicked << "Ann";
        QTest::newRow("Enter pressed") << Closing::EnterPressed << "Ann";
        QTest::newRow("Enter on an empty name") << Closing::EnterPressed << "";
        // Escape does not cancel: the entry is still placed with what was typed.
        QTest::newRow("Escape pressed") << Closing::EscapePressed << "Ann";
        QTest::newRow("blanks kept") << Closing::EnterPressed << "  Ann  ";
    }
    // However the dialog ends, the entry is placed with the name exactly as typed.
    void closing()
    {
        QFETCH(Closing, closing);
        QFETCH(QString, typed);
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        Seen seen;
        CheckHighScore(&owner_, table, 250, 1, store, PlayerWho(typed, seen, nullptr, closing));
        QCOMPARE(table[1], (TBestplayer{typed, TodayText, 250}));
        // Loads the file again, so the name must survive the save unchanged as well as the
        // placing.
        QCOMPARE(LoadedFrom(store)[1], (TBestplayer{typed, TodayText, 250}));
    }

    void dateInTheUsersLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("one-digit day") << QLocale(QLocale::English) << QDate(2026, 11, 1) << "1-Nov-2026";
        QTest::newRow("two-digit day") << QLocale(QLocale::English) << QDate(2000, 11, 29) << "29-Nov-2000";
        // The French short month ends in a dot of its own, which therefore stands right before the
        // second dash.
        QTest::newRow("French months") << QLocale(QLocale::French) << QDate(2027, 2, 3) << "3-févr.-2027";
    }
    void dateInTheUsersLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        // A default-constructed QLocale is a copy of the current default, kept here so that it can
        // be put back.
        const QLocale before;
        QLocale::setDefault(locale);
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        Seen seen;
        GameOverHooks hooks = PlayerWho("Ann", seen);
        hooks.Today = [date] { return date; };
        CheckHighScore(&owner_, table, 300, 1, store, hooks);
        // Put back before the comparison, since a failed QCOMPARE returns at once and would leave
        // the changed locale, which is process-wide, to the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(table[1].Date, text);
    }

    // Regression: a copy of the game ranked the final score against the table it read at start,
    // and ignored what another copy had saved since.
    void anotherCopysScoresCountBeforeRanking()
    {
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        // Written after the load, so memory still holds scores of 100 while the file holds ten of
        // 1000. 500 would win a place in the first but not in the second.
        WriteTree(path_, StoreWithScores(1, QList<int>(10, 1000)));
        Seen seen;
        CheckHighScore(&owner_, table, 500, 1, store, PlayerWho("Ann", seen));
        QCOMPARE(seen.messages, QStringList{"Game over, man!"});
        QCOMPARE(ScoresOf(table, 1), QList<int>(10, 1000));
    }

    // Regression: an entry another copy saved while this copy's dialog was open was overwritten.
    void entrySavedWhileTheDialogIsOpenIsKept()
    {
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        Seen seen;
        GameOverHooks hooks = PlayerWho("Ann", seen);
        // A copy taken before the hook is replaced. If the new hook called hooks.RunDialog
        // instead, it would call itself without end.
        const auto playAnn = hooks.RunDialog;
        hooks.RunDialog = [&](THighScoreForm& dialog) {
            HighScoreTable otherCopy = LoadedFrom(store);
            // Bob's 700 reaches the file while Ann's dialog is open. Her 500 must then be placed
            // in that newer table, giving 700, 500 and eight of the default 100s. AddHighScore's
            // result tests as false when the save worked.
            QVERIFY(!AddHighScore(store, otherCopy, 1, {"Bob", "2-Feb-2002", 700}));
            playAnn(dialog);
        };
        CheckHighScore(&owner_, table, 500, 1, store, hooks);
        QCOMPARE(ScoresOf(LoadedFrom(store), 1), (QList<int>{700, 500, 100, 100, 100, 100, 100, 100, 100, 100}));
        QCOMPARE(table[1].Name, "Bob");
        QCOMPARE(table[2].Name, "Ann");
    }

    // Regression: a save that failed went unnoticed. It must show one error box, keep the entry
    // in the table in memory and leave the stored file as it was.
    void failedSaveShowsOneErrorBox()
    {
        const FileStore store(path_, std::chrono::milliseconds(0));
        HighScoreTable table = LoadedFrom(store);
        // Gives the store a file whose bytes can be compared later. It must come before the lock
        // below is taken, or this save would fail as well.
        QVERIFY(!SaveHighScores(store, table));
        const QByteArray storedBefore = ReadBytes(path_);
        QLockFile otherCopy(path_ + ".lock");
        // The test itself plays the other copy by holding the lock file, which stays locked until
        // the end of the function.
        QVERIFY(otherCopy.tryLock(0));

        Seen seen;
        GameOverHooks hooks = PlayerWho("Ann", seen);
        // Drops the recording hook so that the real error box appears, for the handler below to
        // read.
        hooks.ShowSaveFailure = nullptr;
        QStringList boxes;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        AnswerNextMessageBox([&](QMessageBox& box) {
            boxes << box.text();
            icon = box.icon();
        });
        CheckHighScore(&owner_, table, 500, 1, store, hooks);

        // Checked first, because boxes[0] is read next and a failed QCOMPARE leaves the test
        // before that.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY2(boxes[0].contains(QDir::toNativeSeparators(path_)), qPrintable(boxes[0]));
        QVERIFY(boxes[0].contains("could not save"));
        QCOMPARE(table[1], (TBestplayer{"Ann", TodayText, 500}));
        QCOMPARE(ReadBytes(path_), storedBefore);
    }
};

// Runs the tests under a QApplication, which the widgets need.
QTEST_MAIN(TestNewHighScore)
#include "test_newhighscore.moc"
