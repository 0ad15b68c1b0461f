// TWaveData and TWave as a caller uses them: copying, loading files, and OnPlay ahead of the sound.
#include "AudioPlayer.h"
#include "UWave.h"
#include "WaveFixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <SDL2/SDL.h>

#include <csignal>

namespace {

QByteArray Bytes(const TWaveData& Wave)
{
    // The size is passed along, so zero bytes inside a sound do not cut it short. The result is a
    // copy that later changes to the wave do not reach.
    return QByteArray(Wave.Buffer(), Wave.Size());
}

void Load(TWaveData& Wave, const QByteArray& Bytes)
{
    Wave.SetData(qint32(Bytes.size()), Bytes.constData());
}

}  // namespace

// Qt Test runs the slots in the order of their declaration, and they share one process and one
// player. Tests that play a sound therefore stop the player before they end.
class TestWaveData : public QObject {
    Q_OBJECT
private slots:
    // First, while no sound has played in this process.
    void audioOpensOnTheFirstSoundAndLeavesSignalsAlone();
    void assignCopiesTheBytes_data();
    void assignCopiesTheBytes();
    void assignRefusesOtherKindsAndKeepsTheBytes_data();
    void assignRefusesOtherKindsAndKeepsTheBytes();
    void loadFromFile_data();
    void loadFromFile();
    void onPlayRunsBeforeTheSound_data();
    void onPlayRunsBeforeTheSound();
};

void TestWaveData::audioOpensOnTheFirstSoundAndLeavesSignalsAlone()
{
    // Loading SDL's audio must not take over Ctrl+C and SIGTERM, whatever handlers the program has
    // set (the game sets its own, which close the windows); the test runner's own come back afterwards.
    struct sigaction defaultAction {};
    // SDL puts its own handlers only where the default ones stand. With the runner's handlers left
    // in place, the checks at the end would pass whatever SDL did.
    defaultAction.sa_handler = SIG_DFL;
    struct sigaction runnerInterrupt {};
    struct sigaction runnerTerminate {};
    sigaction(SIGINT, &defaultAction, &runnerInterrupt);
    sigaction(SIGTERM, &defaultAction, &runnerTerminate);
    // A failed QVERIFY returns from the function at once, so the runner's handlers are put back by
    // a guard and not by the last lines.
    const auto restore = qScopeGuard([&] {
        sigaction(SIGINT, &runnerInterrupt, nullptr);
        sigaction(SIGTERM, &runnerTerminate, nullptr);
    });

    TWave wave;
    Load(*wave.WaveData(), SoundFile("line-cleared.wav"));
    // Filling a wave must not open the audio by itself, so this has to be checked before
    // ReadyPlayer is called.
    QVERIFY(!SDL_WasInit(SDL_INIT_AUDIO));
    QVERIFY(ReadyPlayer());
    QVERIFY(SDL_WasInit(SDL_INIT_AUDIO));
    wave.Play();
    TAudioPlayer::Shared().Stop();

    // They are still the handlers that were there before.
    struct sigaction interrupt {};
    struct sigaction terminate {};
    // With no new action given, sigaction only reports the one in force.
    sigaction(SIGINT, nullptr, &interrupt);
    sigaction(SIGTERM, nullptr, &terminate);
    QVERIFY(interrupt.sa_handler == SIG_DFL);
    QVERIFY(terminate.sa_handler == SIG_DFL);
}

void TestWaveData::assignCopiesTheBytes_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("throughTheProperty");
    QTest::newRow("a sound") << SoundFile("refused.wav") << false;
    QTest::newRow("a sound, through the WaveData property") << SoundFile("refused.wav") << true;
    // The target holds old bytes beforehand, so this row passes only if assigning an empty wave
    // clears them.
    QTest::newRow("an empty wave") << QByteArray() << false;
}

void TestWaveData::assignCopiesTheBytes()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, throughTheProperty);

    TWave from;
    Load(*from.WaveData(), source);
    TWave to;
    Load(*to.WaveData(), "old bytes");
    // Remembered to show that assignment, through the property too, fills the wave's own data
    // object and does not swap it for the source's.
    TWaveData* const owned = to.WaveData();
    if (throughTheProperty)
        QVERIFY(to.setProperty("WaveData", QVariant::fromValue(from.WaveData())));
    else
        to.WaveData()->Assign(from.WaveData());
    // Emptying the source before the comparison shows that the target has bytes of its own.
    from.WaveData()->Clear();

    QCOMPARE(Bytes(*to.WaveData()), source);
    QCOMPARE(to.WaveData(), owned);
}

void TestWaveData::assignRefusesOtherKindsAndKeepsTheBytes_data()
{
    QTest::addColumn<QString>("sourceKind");
    // An empty text means that no exception is expected.
    QTest::addColumn<QString>("error");
    QTest::newRow("a wave component") << "TWave"
                                      << "Cannot assign a TWave to a TWaveData";
    QTest::newRow("a plain object") << "QObject"
                                    << "Cannot assign a QObject to a TWaveData";
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("itself") << "self"
                            << "";
}

void TestWaveData::assignRefusesOtherKindsAndKeepsTheBytes()
{
    QFETCH(QString, sourceKind);
    QFETCH(QString, error);

    const QByteArray sound = SoundFile("line-cleared.wav");
    TWaveData wave;
    Load(wave, sound);
    TWave component;
    QObject plain;
    // The casts give the branches of the conditional one common type. Any kind not listed, the
    // empty one included, becomes a null source.
    const QObject* source = sourceKind == "TWave"     ? static_cast<QObject*>(&component)
                            : sourceKind == "QObject" ? &plain
                            : sourceKind == "self"    ? static_cast<QObject*>(&wave)
                                                      : nullptr;
    // Stays empty when nothing is raised, so one comparison serves refused and accepted sources
    // alike.
    QString raised;
    try {
        wave.Assign(source);
    } catch (const EConvertError& e) {
        raised = QString::fromStdString(e.what());
    }
    QCOMPARE(raised, error);
    // Nothing empties the wave; a refused assignment and a copy of itself keep its bytes.
    QCOMPARE(Bytes(wave), source == nullptr ? QByteArray() : sound);
}

void TestWaveData::loadFromFile_data()
{
    QTest::addColumn<QByteArray>("fileBytes");  // a null array: no file at all
    QTest::newRow("a sound file") << SoundFile("high-score.wav");
    QTest::newRow("missing file") << QByteArray();
    // Empty but not null, unlike the row above: the test tells a file of zero bytes from no file
    // by isNull.
    QTest::newRow("empty file") << QByteArray("");
}

void TestWaveData::loadFromFile()
{
    QFETCH(QByteArray, fileBytes);

    QTemporaryDir dir;
    const QString fileName = dir.filePath("sound.wav");
    if (!fileBytes.isNull()) {
        // The file object lives only in this block; its destructor flushes and closes the file
        // before the wave loads it.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes);
    }
    TWaveData wave;
    Load(wave, "old bytes");
    wave.LoadFromFile(fileName);
    // A missing file must leave the wave empty, not with its old bytes, and must not raise: an
    // exception here would fail the test.
    QCOMPARE(Bytes(wave), fileBytes.isNull() ? QByteArray() : fileBytes);
    QCOMPARE(wave.IsEmpty(), fileBytes.isEmpty());
}

void TestWaveData::onPlayRunsBeforeTheSound_data()
{
    QTest::addColumn<QByteArray>("sound");
    QTest::newRow("a new, empty wave") << QByteArray();
    QTest::newRow("the fanfare") << SoundFile("high-score.wav");
}

void TestWaveData::onPlayRunsBeforeTheSound()
{
    QFETCH(QByteArray, sound);

    TAudioPlayer& player = TAudioPlayer::Shared();
    QVERIFY(ReadyPlayer());
    // Empties the queue, so that bytes left from an earlier sound cannot be taken for this one's.
    player.Stop();
    TWave wave;
    Load(*wave.WaveData(), sound);
    QList<QObject*> senders;
    // No byte count is negative, so -1 still standing after Play would mean that the handler never
    // ran.
    qint64 pendingAtOnPlay = -1;
    wave.SetOnPlay([&](QObject* sender) {
        senders.append(sender);
        pendingAtOnPlay = player.PendingBytes();
    });
    wave.Play();

    // Exactly one entry: the handler ran once, with the wave itself as sender, and for an empty
    // wave as well.
    QCOMPARE(senders, QList<QObject*>{&wave});
    // Nothing was queued when the handler ran, so a handler can still act before its sound starts.
    QCOMPARE(pendingAtOnPlay, 0);
    // The fanfare's 2.6 seconds cannot have drained yet; an empty wave queues nothing.
    QCOMPARE(player.PendingBytes() > 0, !sound.isEmpty());
    player.Stop();
}

QTEST_GUILESS_MAIN(TestWaveData)
#include "test_wave_data.moc"
