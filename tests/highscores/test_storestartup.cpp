// Tests of the game's start with its store in trouble: one error box over the main window, and an
// exit that keeps every byte of a file it could not read.
#include "StoreTestKit.h"
#include "uMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace StoreTestKit;

namespace {

// Answers every modal message box as soon as it is up, as a player pressing OK, and keeps what it said
// and whose it was. An owner is held weakly: a watcher outlives the windows of several starts.
class BoxWatcher {
public:
    BoxWatcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                owners << QPointer<QWidget>(box->parentWidget());
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(10);
    }
    QStringList texts;
    QList<QPointer<QWidget>> owners;

private:
    QTimer timer_;
};

// The tree a fresh store holds after its first exit: the marker and thirty default entries.
QJsonObject DefaultTree()
{
    return TreeOf(QList<TBestplayer>(HighScoreTable::EntryCount, DefaultEntry()));
}

}  // namespace

class TestStoreStartup : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString config_;
    QString store_;

    // Starts the game, waits for its window, lets any box come, and ends it as the player does. Only the
    // boxes of this start count, and each must stand over this start's window.
    void RunGame(BoxWatcher& boxes, int boxesOfThisStart)
    {
        const qsizetype before = boxes.texts.size();
        const qsizetype expected = before + boxesOfThisStart;
        auto window = std::make_unique<TfrmMain>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), expected, 5000);
        QTest::qWait(100);  // room for a second box, which must not come
        QCOMPARE(boxes.texts.size(), expected);
        for (qsizetype i = before; i < expected; ++i)
            QVERIFY2(boxes.owners[i] == window.get(), "a box of this start does not stand over its window");
        window->close();
        window.reset();  // the exit save, which has nothing new to lose and so nothing to say
        QTest::qWait(50);
        QCOMPARE(boxes.texts.size(), expected);
    }

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        config_ = folder_.filePath(QStringLiteral("%1/%2").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
        store_ = config_ + "/zenkle/highscores.json";
        QVERIFY(QDir().mkpath(QFileInfo(store_).absolutePath()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
    }

    // A store in good order, or none at all, starts without a word.
    void healthyStoreShowsNoBox()
    {
        BoxWatcher boxes;
        RunGame(boxes, 0);
        QCOMPARE(ReadTree(store_), DefaultTree());
        RunGame(boxes, 0);
    }

    // Regression: a store file that could not be parsed was overwritten with defaults at start,
    // without a word. Its bytes must survive start and exit in the kept-aside file, the store must
    // start afresh, and the player must be told once, with both files named.
    void damagedStoreIsKeptAsideAndToldOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        AddDamagedStoreFileRows();
    }
    void damagedStoreIsKeptAsideAndToldOnce()
    {
        QFETCH(QByteArray, bytes);
        WriteBytes(store_, bytes);

        BoxWatcher boxes;
        RunGame(boxes, 1);

        const QDir folder(QFileInfo(store_).absolutePath());
        const QStringList aside = folder.entryList({"highscores.json.unreadable-*"});
        QCOMPARE(aside.size(), 1);
        const QString asidePath = folder.filePath(aside[0]);
        QVERIFY2(ReadBytes(asidePath) == bytes, "the kept-aside file differs from the original");
        QCOMPARE(ReadTree(store_), DefaultTree());
        QCOMPARE(folder.entryList(QDir::Files), (QStringList{"highscores.json", aside[0]}));

        const QString& said = boxes.texts[0];
        QVERIFY2(said.startsWith("Zenkle could not read the high scores.") &&
                     said.contains(store_ + " could not be read") && said.contains(asidePath),
                 qPrintable(said));

        // The next start finds a store in good order and says nothing.
        RunGame(boxes, 0);
    }

    // Any other trouble reading the store at start gets the same one box, and nothing is replaced.
    void startTroubleIsToldInOneBox_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::newRow("damaged, and its folder read-only") << "read-only";
        QTest::newRow("a folder where the file should be") << "folder";
        QTest::newRow("the config folder is a regular file") << "config is a file";
    }
    void startTroubleIsToldInOneBox()
    {
        QFETCH(QString, trouble);
        const QString storeFolder = QFileInfo(store_).absolutePath();
        const QByteArray damaged("{\"RegCleared\": {}, \"Player1\": {\"PlayerName\": \"Ann\",}}");
        std::unique_ptr<ReadOnlyLater> readOnly;
        QString expected;
        if (trouble == "read-only") {
            readOnly = std::make_unique<ReadOnlyLater>(storeFolder);
            if (!readOnly->Usable())
                QSKIP("cannot mount a tmpfs here");
            WriteBytes(store_, damaged);
            readOnly->MakeReadOnly();
            expected = store_ + " could not be read: it is not valid JSON";
        } else if (trouble == "folder") {
            QVERIFY(QDir().mkdir(store_));
            expected = "The file " + store_ + " could not be read";
        } else {
            const QString file = folder_.filePath(QStringLiteral("config-file-%1").arg(QTest::currentDataTag()));
            WriteBytes(file, "not a folder");
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(file));
            expected = "The folder " + file + "/zenkle could not be created.";
        }

        BoxWatcher boxes;
        RunGame(boxes, 1);
        const QString& said = boxes.texts[0];
        QVERIFY2(said.startsWith("Zenkle could not read the high scores.") && said.count(expected) == 1,
                 qPrintable(said));
        if (trouble == "read-only") {
            // Both files named, the promise made, and kept: the store is as it was, with nothing beside it.
            QVERIFY2(said.contains("could not be set aside as " + store_ + ".unreadable-") &&
                         said.contains("writes no high scores during this run"),
                     qPrintable(said));
            QVERIFY(ReadBytes(store_) == damaged);
            QCOMPARE(QDir(storeFolder).entryList(QDir::Files), QStringList{"highscores.json"});
        } else if (trouble == "folder") {
            QVERIFY(QFileInfo(store_).isDir());
        }
    }
};

QTEST_MAIN(TestStoreStartup)
#include "test_storestartup.moc"
