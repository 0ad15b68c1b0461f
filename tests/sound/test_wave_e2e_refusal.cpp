// End to end: in the real program under Xvfb, a refused click plays the knock on the audio device.
#include "AudioPlayer.h"
#include "WaveFixtures.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <optional>

namespace {

// Runs a helper program to its end within a bound; its standard output, or nothing when it failed.
std::optional<QByteArray> Run(const QString& Program, const QStringList& Arguments,
                              const QProcessEnvironment& Environment)
{
    QProcess process;
    process.setProcessEnvironment(Environment);
    process.start(Program, Arguments);
    if (!process.waitForFinished(15000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

void Stop(QProcess& Process)
{
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.terminate();
    // Room for the leak check the sanitizer build runs at the program's exit.
    if (!Process.waitForFinished(30000)) {
        Process.kill();
        Process.waitForFinished();
    }
}

}  // namespace

class TestWaveEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedClickPlaysTheKnock();

private:
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    QString XdoTool;
};

void TestWaveEndToEnd::initTestCase()
{
    // CTest runs this test inside the suite's private X server (tests/e2e/with-xvfb.sh).
    QVERIFY2(Environment.contains("DISPLAY"), "run under tests/e2e/with-xvfb.sh: no X server");
    XdoTool = QStandardPaths::findExecutable("xdotool");
    QVERIFY2(!XdoTool.isEmpty(), "xdotool is needed");
    Environment.insert("QT_QPA_PLATFORM", "xcb");
}

void TestWaveEndToEnd::refusedClickPlaysTheKnock()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString deviceFile = dir.filePath("device.raw");
    QProcessEnvironment environment = Environment;
    environment.insert("SDL_AUDIODRIVER", "disk");
    environment.insert("SDL_DISKAUDIOFILE", deviceFile);
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));

    QProcess game;
    game.setProcessEnvironment(environment);
    // What the game says, such as a sanitizer's report, shows in the test's output.
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(ZENKLE_PROGRAM, QStringList());
    QVERIFY(game.waitForStarted());
    const auto stopGame = qScopeGuard([&] { Stop(game); });

    const QByteArray window =
        Run(XdoTool, {"search", "--sync", "--onlyvisible", "--pid", QString::number(game.processId())}, environment)
            .value_or(QByteArray())
            .split('\n')
            .value(0);
    QVERIFY2(!window.isEmpty(), "the game's window did not appear");
    const QByteArray geometry =
        Run(XdoTool, {"getwindowgeometry", "--shell", window}, environment).value_or(QByteArray());
    int height = 0;
    for (const QByteArray& line : geometry.split('\n')) {
        if (line.startsWith("HEIGHT="))
            height = line.mid(7).toInt();
    }
    QVERIFY(height > 0);
    // Audio gets ready once the window stands, before any sound is asked for; the device opens
    // once the game's sounds are converted.
    QDeadlineTimer opened(15000);
    while (!QFile::exists(deviceFile) && !opened.hasExpired())
        QThread::msleep(20);
    QVERIFY2(QFile::exists(deviceFile), "the audio device did not open after the window showed");

    // The centre of the empty Beginner board, measured from the window's bottom edge (below the
    // board: a 4-pixel gap, the 41-pixel panel, a 2-pixel margin; the board is 244 pixels high).
    // A click on an empty cell with no ball selected is refused.
    const QString x = QString::number(8 + 244 / 2);
    const QString y = QString::number(height - 2 - 41 - 4 - 244 / 2);
    const auto click = [&] {
        return Run(XdoTool, {"mousemove", "--window", window, x, y, "click", "1"}, environment).has_value();
    };
    QVERIFY(click());

    // The knock as the player converts it for the device.
    const QByteArray samples = TAudioPlayer::Shared().Convert(SoundFile("refused.wav"));
    QVERIFY(!samples.isEmpty());
    QByteArray device;
    const auto heardWithin = [&](int milliseconds) {
        QDeadlineTimer deadline(milliseconds);
        while (!device.contains(samples) && !deadline.hasExpired()) {
            QThread::msleep(20);
            QFile file(deviceFile);
            if (file.open(QIODevice::ReadOnly))
                device = file.readAll();
        }
        return device.contains(samples);
    };
    // A sound asked for while the device is still being handed over plays nothing, so that a click
    // never waits for it; the device file appears a moment before that, and on a slow machine (a
    // sanitizer build on busy cores) a click may fall between. The next refused click is heard.
    if (!heardWithin(5000)) {
        QVERIFY(click());
    }
    QVERIFY2(heardWithin(10000), qPrintable(QString("%1 bytes reached the device").arg(device.size())));

    // Asked to end as a session asks it, the game ends cleanly: no fault on the way out, and in the
    // sanitizer build no leak.
    Stop(game);
    QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0,
             qPrintable(QString("the game ended with status %1 after SIGTERM").arg(game.exitCode())));
}

QTEST_GUILESS_MAIN(TestWaveEndToEnd)
#include "test_wave_e2e_refusal.moc"
