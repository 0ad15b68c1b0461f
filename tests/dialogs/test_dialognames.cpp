// Every control of every dialog has a name that a screen reader can say, and the ones that no visible text names say what they are.
#include "uAbout.h"
#include "uHighScores.h"
#include "uNewHighScore.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Containers and fillers carry no name of their own; anything else a screen reader stops on must.
bool NeedsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Border:
    case QAccessible::Pane:
    case QAccessible::LayeredPane:
    case QAccessible::Grouping:
    case QAccessible::Separator:
    case QAccessible::TitleBar: return false;
    default: return true;
    }
}

// The unnamed ones among the interface and everything under it, as "role of objectName" texts.
QStringList Unnamed(QAccessibleInterface* node)
{
    QStringList unnamed;
    if (NeedsName(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << QStringLiteral("role %1 of %2")
                       .arg(int(node->role()))
                       .arg(node->object() ? node->object()->objectName() : QStringLiteral("(no object)"));
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            unnamed << Unnamed(child);
    return unnamed;
}

HighScoreTable TableWithAnEmptyName()
{
    HighScoreTable table;
    for (int k = 1; k <= HighScoreTable::EntryCount; ++k)
        table[k] = TBestplayer{QStringLiteral("Player %1").arg(k), QStringLiteral("1-Dec-2026"), 1000 - k};
    table[3].Name.clear();
    return table;
}

using DialogMaker = std::function<std::unique_ptr<QDialog>(QWidget* owner)>;

QString NameOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

Q_DECLARE_METATYPE(DialogMaker)

class TestDialogNames : public QObject {
    Q_OBJECT

private:
    QWidget owner_;

private slots:
    void everyControlIsNamed_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::newRow("new high score") << DialogMaker(
            [](QWidget* owner) { return std::make_unique<THighScoreForm>(owner); });
        for (int level = 1; level <= 3; ++level)
            QTest::newRow(qPrintable(QStringLiteral("high score tables at level %1").arg(level)))
                << DialogMaker([level](QWidget* owner) {
                       return std::make_unique<TfrmScoreBoard>(owner, TableWithAnEmptyName(), level);
                   });
        QTest::newRow("About box") << DialogMaker([](QWidget* owner) { return std::make_unique<TAboutBox>(owner); });
    }
    void everyControlIsNamed()
    {
        QFETCH(DialogMaker, make);
        const std::unique_ptr<QDialog> dialog = make(&owner_);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(Unnamed(QAccessible::queryAccessibleInterface(dialog.get())), QStringList());
    }

    // The name box's request above it is a sentence; the box itself says what goes in it.
    void nameBoxSaysWhatGoesIn()
    {
        THighScoreForm dialog(&owner_);
        QCOMPARE(NameOf(dialog.findChild<QLineEdit*>("PlayerName")), QString("Your name"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.findChild<QLineEdit*>("PlayerName"))->role(),
                 QAccessible::EditableText);
    }

    // A label read alone says its place and column, and an empty name is said to be empty.
    void tableCellsSayTheirPlace_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("first name") << "lblBegin01"
                                    << "Place 1, name: Player 1";
        QTest::newRow("empty name") << "lblBegin03"
                                    << "Place 3: no name";
        QTest::newRow("date") << "lblInterDate02"
                              << "Place 2, date: 1-Dec-2026";
        QTest::newRow("score") << "lblExpertScore10"
                               << "Place 10, score: 970";
    }
    void tableCellsSayTheirPlace()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        TfrmScoreBoard dialog(&owner_, TableWithAnEmptyName(), 1);
        QCOMPARE(NameOf(dialog.findChild<QLabel*>(label)), name);
    }
};

QTEST_MAIN(TestDialogNames)
#include "test_dialognames.moc"
