// Tests of the high-score tables dialog: what each tab shows, where and how, and which tab opens.
#include "DialogTestKit.h"
#include "FileStore.h"
#include "StoreTestKit.h"
#include "uHighScores.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTestKit;
using namespace DialogTestKit;

namespace {

// Indexed by level - 1. Row builds the object names of the labels from these.
const QStringList Prefixes{"lblBegin", "lblInter", "lblExpert"};

// Every entry different, so that a label showing the wrong entry is seen.
HighScoreTable DistinctTable()
{
    HighScoreTable table;
    // Scores run from 993 for entry 1 down to 790 for entry 30. Names and dates carry the entry's
    // number, so no two entries share a field.
    for (int k = 1; k <= 30; ++k)
        table[k] = {QStringLiteral("Player %1").arg(k), QStringLiteral("%1-Dec-2026").arg(k), 1000 - 7 * k};
    return table;
}

// The labels belong to the dialog, so a row must not be used after its dialog is gone. A label
// that was not found is null.
struct RowLabels {
    QLabel* name;
    QLabel* date;
    QLabel* score;
};

// Level 3, row 10 gives lblExpert10, lblExpertDate10 and lblExpertScore10. Level and row both
// count from 1.
RowLabels Row(const QWidget& dialog, int level, int row)
{
    const QString prefix = Prefixes[level - 1];
    // Padded to two digits with a zero, because the labels of the first nine rows are named 01 to
    // 09.
    const QString number = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    return {dialog.findChild<QLabel*>(prefix + number), dialog.findChild<QLabel*>(prefix + "Date" + number),
            dialog.findChild<QLabel*>(prefix + "Score" + number)};
}

}  // namespace

// Each slot builds its own dialog from a table in memory, finds the controls by object name and
// compares them with that table. Geometry, texts and fonts are read without showing the dialog. It
// is shown where visibility, drawing or input matters.
class TestScoreBoard : public QObject {
    Q_OBJECT

private:
    QWidget owner_;

private slots:
    void frame()
    {
        TfrmScoreBoard dialog(&owner_, DistinctTable(), 1);
        QCOMPARE(dialog.windowTitle(), "Zenkle! - High Score Tables");
        QCOMPARE(dialog.size(), QSize(440, 310));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        auto* ok = dialog.findChild<QPushButton*>("OkBtn");
        QCOMPARE(ok->text(), "&Ok");
        // The button stands in the middle of the window: (440 - 75) / 2 is 182, rounded down.
        QCOMPARE(ok->geometry(), QRect(182, 280, 75, 25));
        QVERIFY(ok->isDefault());
        auto* pages = dialog.findChild<QTabWidget*>("PageControl1");
        QCOMPARE(pages->geometry(), QRect(8, 8, 425, 265));
        QCOMPARE(pages->count(), 3);
        QCOMPARE(QStringList({pages->tabText(0), pages->tabText(1), pages->tabText(2)}),
                 QStringList({"Beginner", "Intermediate", "Expert"}));
        QCOMPARE(pages->widget(1)->objectName(), "TabSheet2");
    }

    void tab_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("groupBox");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headings");
        // The order of the list matters: the headings of the name, date and score columns come
        // first, then the line under them, which the test reads as headings[3].
        QTest::newRow("Beginner") << 1 << "grbBeginner"
                                  << "Top Ten Zenklers - Beginner Level:"
                                  << QStringList{"Label3", "Label27", "Label6", "Bevel2"};
        QTest::newRow("Intermediate") << 2 << "grpbIntermediate"
                                      << "Top Ten Zenklers - Intermediate Level:"
                                      << QStringList{"Label1", "Label56", "Label2", "Bevel1"};
        QTest::newRow("Expert") << 3 << "grbExpert"
                                << "Top Ten Zenklers - Expert Level:"
                                << QStringList{"Label67", "Label89", "Label68", "Bevel3"};
    }
    // Each tab shows its own ten entries, at their places, under its own headings.
    void tab()
    {
        QFETCH(int, level);
        QFETCH(QString, groupBox);
        QFETCH(QString, title);
        QFETCH(QStringList, headings);
        const HighScoreTable table = DistinctTable();
        // Opened on the Beginner tab in every row, so the other two levels are checked while their
        // pages are not the current ones. All pages must be filled when the dialog is made.
        TfrmScoreBoard dialog(&owner_, table, 1);

        auto* group = dialog.findChild<QGroupBox*>(groupBox);
        QCOMPARE(group->title(), title);
        QCOMPARE(group->geometry(), QRect(8, 12, 401, 217));
        auto* pages = dialog.findChild<QTabWidget*>("PageControl1");
        // The group box must sit on its own level's page. Boxes on swapped pages would pass the
        // title and geometry checks.
        QCOMPARE(group->parentWidget(), pages->widget(level - 1));

        const QList<QPoint> headingAt{{16, 24}, {216, 24}, {302, 24}};
        const QStringList headingText{"Name", "Date", "Score"};
        for (int column = 0; column < 3; ++column) {
            auto* heading = group->findChild<QLabel*>(headings[column]);
            QCOMPARE(heading->text(), headingText[column]);
            QCOMPARE(heading->pos(), headingAt[column]);
            QVERIFY(heading->font().bold());
        }
        QCOMPARE(group->findChild<QWidget*>(headings[3])->geometry(), QRect(16, 40, 377, 9));

        for (int row = 1; row <= 10; ++row) {
            // Ten entries a level, counted from 1: Expert row 10 is 10 * 2 + 10, the last entry of
            // the table.
            const TBestplayer& entry = table[10 * (level - 1) + row];
            const RowLabels labels = Row(dialog, level, row);
            // Checked before the first use, so that a misnamed label fails the test instead of
            // crashing it.
            QVERIFY(labels.name && labels.date && labels.score);
            QCOMPARE(labels.name->parentWidget(), group);
            // Rows are 16 pixels apart and the labels 13 high, so they never touch. Row 1 is at 48
            // and row 10 at 192, which still ends inside the box's height of 217.
            const int y = 48 + 16 * (row - 1);
            QCOMPARE(labels.name->geometry(), QRect(16, y, 165, 13));
            QCOMPARE(labels.date->geometry(), QRect(188, y, 85, 13));
            QCOMPARE(labels.score->geometry(), QRect(292, y, 50, 13));
            QCOMPARE(labels.name->text(), entry.Name);
            QCOMPARE(labels.date->text(), entry.Date);
            QCOMPARE(labels.score->text(), QString::number(entry.Score));
            // Tested as flags, since the alignment also holds a vertical part that is not of
            // interest here.
            QVERIFY(labels.name->alignment() & Qt::AlignLeft);
            QVERIFY(labels.date->alignment() & Qt::AlignHCenter);
            QVERIFY(labels.score->alignment() & Qt::AlignHCenter);
        }
    }

    void opensOnTheLevelsTab_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("Beginner") << 1;
        QTest::newRow("Intermediate") << 2;
        QTest::newRow("Expert") << 3;
    }
    void opensOnTheLevelsTab()
    {
        QFETCH(int, level);
        TfrmScoreBoard dialog(&owner_, DistinctTable(), level);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* pages = dialog.findChild<QTabWidget*>("PageControl1");
        QCOMPARE(pages->currentIndex(), level - 1);
        // A widget is visible only if all its parents are, so this proves that the page itself is
        // in front and not just that the tab is marked.
        QVERIFY(Row(dialog, level, 1).name->isVisible());

        // The player may then look at any other tab.
        const int other = level % 3;
        // The level counts from 1 and the tabs from 0, so level % 3 is the next tab, going round
        // at the end: level 1 leads to tab 1, level 2 to tab 2 and level 3 back to tab 0.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(other).center());
        QCOMPARE(pages->currentIndex(), other);
        QVERIFY(Row(dialog, other + 1, 10).score->isVisible());
        QVERIFY(!Row(dialog, level, 10).score->isVisible());
    }

    void rowStyle_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("nameAndScore");  // invalid: the form's own text colour
        QTest::addColumn<QColor>("date");
        QTest::addColumn<bool>("bold");
        const QColor navy(0, 0, 128);
        const QColor black(0, 0, 0);
        QTest::newRow("row 1") << 1 << navy << navy << true;
        QTest::newRow("row 2") << 2 << navy << navy << false;
        QTest::newRow("row 3") << 3 << navy << navy << false;
        // Black is asked for outright here, while rows 5 to 10 take the form's text colour for
        // name and score. The two differ wherever the form's text isn't black.
        QTest::newRow("row 4") << 4 << black << black << false;
        for (int row = 5; row <= 10; ++row)
            QTest::addRow("row %d", row) << row << QColor() << black << false;
    }
    void rowStyle()
    {
        QFETCH(int, row);
        QFETCH(QColor, nameAndScore);
        QFETCH(QColor, date);
        QFETCH(bool, bold);
        TfrmScoreBoard dialog(&owner_, DistinctTable(), 1);
        // Taken from the dialog itself, so the expectation holds under any system colours.
        const QColor formText = dialog.palette().color(QPalette::WindowText);
        const QColor expectedNameAndScore = nameAndScore.isValid() ? nameAndScore : formText;
        // The styling depends on the row alone, so one row of data is checked on all three tabs.
        for (int level = 1; level <= 3; ++level) {
            const RowLabels labels = Row(dialog, level, row);
            for (QLabel* label : {labels.name, labels.date, labels.score}) {
                QCOMPARE(label->font().family(), "MS Sans Serif");
                QCOMPARE(label->font().pixelSize(), 11);
                QCOMPARE(label->font().bold(), bold);
            }
            QCOMPARE(labels.name->palette().color(QPalette::WindowText), expectedNameAndScore);
            QCOMPARE(labels.score->palette().color(QPalette::WindowText), expectedNameAndScore);
            // The date has a fixed colour in every row, even where the name and score beside it
            // follow the form.
            QCOMPARE(labels.date->palette().color(QPalette::WindowText), date);
        }
    }

    void freshStoreShowsDefaultsEverywhere()
    {
        QTemporaryDir folder;
        // Nothing has been written to this folder, so what is loaded is the default table.
        const HighScoreTable table = LoadedFrom(FileStore(folder.filePath("highscores.json")));
        TfrmScoreBoard dialog(&owner_, table, 1);
        for (int level = 1; level <= 3; ++level)
            for (int row = 1; row <= 10; ++row) {
                const RowLabels labels = Row(dialog, level, row);
                QCOMPARE(labels.name->text(), "Quib!");
                QCOMPARE(labels.date->text(), "29-Nov-2000");
                QCOMPARE(labels.score->text(), "100");
            }
    }

    void text_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::newRow("markup") << "<b>Ann</b>"
                                << "<i>1-Jan-2001</i>";
        QTest::newRow("a link") << "<a href=\"x\">click</a>"
                                << "1-Jan-2001";
        QTest::newRow("ampersand") << "Tom & Jerry"
                                   << "1-&Jan-2001";
        // A reading as mnemonics would drop the first ampersand here and draw the doubled one in
        // the date as a single one.
        QTest::newRow("mnemonic") << "&Ann"
                                  << "&&1-Jan-2001";
        // Read as markup, these would be drawn as <Ann> and &, though the stored text spells out
        // the entities.
        QTest::newRow("entity") << "&lt;Ann&gt;"
                                << "&amp;";
        QTest::newRow("empty name") << ""
                                    << "1-Jan-2001";
    }
    // Regression: names and dates were shown as markup, and an ampersand vanished as a mnemonic.
    // What shows must be exactly the stored text, as plain text draws it.
    void text()
    {
        QFETCH(QString, name);
        QFETCH(QString, date);
        HighScoreTable table = DistinctTable();
        // Row 3 stands for all rows. The negative score shows that the minus sign is kept.
        table[3] = {name, date, -5};
        TfrmScoreBoard dialog(&owner_, table, 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const RowLabels labels = Row(dialog, 1, 3);
        for (const auto& [label, stored] : {std::pair{labels.name, name}, std::pair{labels.date, date}}) {
            // text() returns the string as it was set, even when it is drawn as markup. This
            // comparison alone would miss the mistake, so the pictures are compared below.
            QCOMPARE(label->text(), stored);
            // The reference label is told to take its text as plain, and without a buddy it draws
            // an ampersand as it stands. Font, palette, alignment and size are copied so that only
            // a different reading of the text can change a pixel.
            QLabel plain;
            plain.setTextFormat(Qt::PlainText);
            plain.setText(stored);
            plain.setFont(label->font());
            plain.setPalette(label->palette());
            plain.setAlignment(label->alignment());
            plain.resize(label->size());
            QCOMPARE(Picture(label), Picture(&plain));
        }
        QCOMPARE(labels.score->text(), "-5");
    }

    // A long name is cut at the label's edge: never wrapped onto a second row, never shortened.
    void longNameIsClipped()
    {
        HighScoreTable table = DistinctTable();
        // Three times over, the name is far wider than the 165 pixels of its label.
        const QString longName = QString("Bartholomew Fitzgerald-Montgomery the Third of Zenkleshire").repeated(3);
        table[1].Name = longName;
        TfrmScoreBoard dialog(&owner_, table, 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const RowLabels labels = Row(dialog, 1, 1);
        // The whole name stays in the label and only the drawing is cut off. An ellipsis put into
        // the text would fail here.
        QCOMPARE(labels.name->text(), longName);
        // The label must not grow either, or it would run into the date that starts at 188.
        QCOMPARE(labels.name->size(), QSize(165, 13));
        QVERIFY(!labels.name->wordWrap());
        // The date beside it is still whole.
        QCOMPARE(labels.date->text(), table[1].Date);
    }

    void okCloses_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }
    void okCloses()
    {
        QFETCH(bool, byKey);
        TfrmScoreBoard dialog(&owner_, DistinctTable(), 2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The key goes to the dialog and not to the button, so this also shows that Enter reaches
        // the default button.
        if (byKey)
            QTest::keyClick(&dialog, Qt::Key_Return);
        else
            QTest::mouseClick(dialog.findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestScoreBoard)
#include "test_scoreboard.moc"
