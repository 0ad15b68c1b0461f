// Termination signals close the application's windows through the event loop; a second one ends the program.
#include "TerminationSignals.h"

#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <QWidget>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RestoreDefaultActions()
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
}

}  // namespace

class TestTerminationSignals : public QObject {
    Q_OBJECT

private slots:
    void init() { RestoreDefaultActions(); }
    void cleanup()
    {
        // Bytes written by a forked child reach this process's socket too; let them be read now.
        QCoreApplication::processEvents();
        RestoreDefaultActions();
    }

    // A logout, kill or Ctrl+C must close the windows as their close boxes do, so the main window's
    // end saves the high scores, instead of killing the program with the scores unsaved. A signal
    // the program was started to ignore (nohup ignores SIGHUP) must stay ignored.
    void signalClosesEveryWindow_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("ignoredAtStart");
        QTest::newRow("SIGTERM from kill or a logout") << int(SIGTERM) << false;
        QTest::newRow("SIGINT from Ctrl+C") << int(SIGINT) << false;
        QTest::newRow("SIGHUP from a closed terminal") << int(SIGHUP) << false;
        QTest::newRow("SIGHUP under nohup") << int(SIGHUP) << true;
    }
    void signalClosesEveryWindow()
    {
        QFETCH(int, signal);
        QFETCH(bool, ignoredAtStart);
        if (ignoredAtStart)
            std::signal(signal, SIG_IGN);
        QWidget mainWindow;
        QWidget aboutBox;
        mainWindow.show();
        aboutBox.show();
        CloseWindowsOnTerminationSignals();

        QCOMPARE(std::raise(signal), 0);

        if (ignoredAtStart) {
            QCoreApplication::processEvents();
            QVERIFY(mainWindow.isVisible());
            QVERIFY(aboutBox.isVisible());
            // Still ignored once another signal has started the closing.
            QCOMPARE(std::raise(SIGTERM), 0);
            QTRY_VERIFY(!mainWindow.isVisible());
            struct sigaction action {};
            QCOMPARE(::sigaction(signal, nullptr, &action), 0);
            QVERIFY(action.sa_handler == SIG_IGN);
        } else {
            QTRY_VERIFY(!mainWindow.isVisible());
            QVERIFY(!aboutBox.isVisible());
        }
    }

    // With a modal box open (the rules, a high-score dialog) the program sits in the box's own event
    // loop; the signal must end that loop too, or the program would wait for a click nobody makes.
    void signalEndsAnOpenModalBox()
    {
        QWidget mainWindow;
        mainWindow.show();
        QDialog box(&mainWindow);
        CloseWindowsOnTerminationSignals();
        bool raised = false;
        QTimer::singleShot(0, &box, [&] { raised = std::raise(SIGTERM) == 0; });
        // The limit only keeps a failing run from hanging.
        bool stillOpen = false;
        QTimer::singleShot(10000, &box, [&] {
            stillOpen = true;
            box.reject();
        });

        box.exec();

        QVERIFY(raised);
        QVERIFY(!stillOpen);
        QTRY_VERIFY(!mainWindow.isVisible());
        QVERIFY(!box.isVisible());
    }

    // The game itself, asked to end by its session: it must close its window, so that the window's
    // end saves the high scores, and then exit normally. A handler that ended the process at once
    // would leave the store as the start made it, without a single entry.
    void signalEndsTheGameWithItsScoresSaved_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalEndsTheGameWithItsScoresSaved()
    {
        QFETCH(int, signal);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString store = config.filePath("zenkle/highscores.json");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(ZENKLE_PROGRAM, QStringList());
        QVERIFY(game.waitForStarted(30000));
        // The start has read the store once it holds the marker; the window is made just before.
        QTRY_VERIFY_WITH_TIMEOUT(QJsonDocument::fromJson(ReadAll(store)).object().contains("RegCleared"), 30000);

        QCOMPARE(::kill(static_cast<pid_t>(game.processId()), signal), 0);

        QVERIFY2(game.waitForFinished(30000), "the game did not end on the signal");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QVERIFY2(game.exitCode() == 0, game.readAll().constData());
        const QJsonObject saved = QJsonDocument::fromJson(ReadAll(store)).object();
        QCOMPARE(saved.size(), 31);
        QCOMPARE(saved.value("Player30").toObject().value("Score").toString(), QString("100"));
    }

    // A program that cannot close (a dialog refusing, a hang) must still end when asked again.
    void secondSignalEndsAtOnce_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("killed");
        QTest::newRow("one SIGTERM leaves the closing to the windows") << int(SIGTERM) << 1 << false;
        QTest::newRow("a second SIGTERM ends it") << int(SIGTERM) << 2 << true;
        QTest::newRow("a second SIGINT ends it") << int(SIGINT) << 2 << true;
        QTest::newRow("a second SIGHUP ends it") << int(SIGHUP) << 2 << true;
    }
    void secondSignalEndsAtOnce()
    {
        QFETCH(int, signal);
        QFETCH(int, times);
        QFETCH(bool, killed);
        CloseWindowsOnTerminationSignals();

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int i = 0; i < times; ++i)
                std::raise(signal);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (killed) {
            QVERIFY(WIFSIGNALED(status));
            QCOMPARE(WTERMSIG(status), signal);
        } else {
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
    }
};

QTEST_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
