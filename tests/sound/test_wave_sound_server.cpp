// Sounds through a real sound server that the test starts itself: each arrives whole, as the tests'
// own decoding of the sound files says it should, with the device at rest between sounds; the first
// fanfare after start is heard whole without being converted on the caller's thread; a server that
// hangs or dies neither stalls the player nor the end of the program; sound comes back with the server.
#include "AudioPlayer.h"
#include "ReferenceSound.h"
#include "SoundServer.h"
#include "UWave.h"
#include "WaveFixtures.h"

#include <QElapsedTimer>
#include <QtTest>

#include <time.h>

namespace {

constexpr qsizetype FrameBytes = 4;  // 16-bit stereo, as recorded and as the player plays

// The frames of Bytes that are not digital silence. A server fills with silence whenever a
// client is late or idle, so these alone can be compared sample by sample with what was played.
QByteArray Sounding(const QByteArray& Bytes)
{
    QByteArray sounding;
    sounding.reserve(Bytes.size());
    for (qsizetype at = 0; at + FrameBytes <= Bytes.size(); at += FrameBytes) {
        if (ReadLe32(Bytes, at) != 0)
            sounding.append(Bytes.constData() + at, FrameBytes);
    }
    return sounding;
}

// Silent frames at the end of Bytes.
qsizetype TrailingSilence(const QByteArray& Bytes)
{
    qsizetype frames = 0;
    for (qsizetype at = Bytes.size() / FrameBytes * FrameBytes - FrameBytes; at >= 0 && ReadLe32(Bytes, at) == 0;
         at -= FrameBytes)
        ++frames;
    return frames;
}

// Waits, within TimeoutMs, until what was recorded from byte From on holds at least SoundingBytes
// of sound followed by a quarter of a second of silence: a whole sound that has ended. The event
// loop runs meanwhile, as the game's does: a device at rest starts the sound from there.
bool AwaitWholeSound(TRecording& Recording, qsizetype From, qsizetype SoundingBytes, int TimeoutMs)
{
    QDeadlineTimer deadline(TimeoutMs);
    for (;;) {
        const QByteArray recorded = Recording.Bytes().mid(From);
        if (Sounding(recorded).size() >= SoundingBytes && TrailingSilence(recorded) >= TSoundServer::Rate / 4)
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
}

struct TGameSound {
    const char* Name;
    const char* File;
};

constexpr TGameSound GameSounds[] = {
    {"knock", "refused.wav"}, {"chime", "line-cleared.wav"}, {"fanfare", "high-score.wav"}};

std::unique_ptr<TWave> WaveOf(const QByteArray& Image)
{
    auto wave = std::make_unique<TWave>();
    wave->WaveData()->SetData(qint32(Image.size()), Image.constData());
    return wave;
}

std::unique_ptr<TWave> LoadedWave(const char* File)
{
    return WaveOf(SoundFile(File));
}

// The process's threads that SDL runs an open audio device on.
int AudioDeviceThreads()
{
    int threads = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name("/proc/self/task/" + task + "/comm");
        threads += name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudioP");
    }
    return threads;
}

// The sound file with a chunk no reader heeds after its sound: the same sound in bytes the shared
// player, which keeps what it converted, cannot have met in an earlier test.
std::unique_ptr<TWave> WaveNewToThePlayer(const char* File)
{
    QByteArray image = SoundFile(File) + "junk" + Le32(4) + QByteArray(4, '\0');
    image.replace(4, 4, Le32(quint32(image.size() - 8)));
    return WaveOf(image);
}

// The sound file as it should arrive, made without the player.
QByteArray Reference(const char* File)
{
    return ReferenceSound(QLatin1String(File), TSoundServer::Rate, TSoundServer::Channels);
}

// Plays Wave once and waits, within a bound, for it to have ended on the server: what was heard
// from the play on, or what went wrong.
QString PlayedAsReference(TRecording& Recording, TWave& Wave, const QByteArray& Reference)
{
    const qsizetype from = Recording.Bytes().size();
    Wave.Play();
    // Four fifths of the reference's sounding frames: a sound that lost more is waited for in vain,
    // and then told apart below.
    if (!AwaitWholeSound(Recording, from, Sounding(Reference).size() * 4 / 5, 15000))
        return QStringLiteral("the sound did not arrive and end; ") +
               ReferenceMismatch(Recording.Bytes().mid(from), Reference, TSoundServer::Rate, TSoundServer::Channels);
    return ReferenceMismatch(Recording.Bytes().mid(from), Reference, TSoundServer::Rate, TSoundServer::Channels);
}

// CPU time of the calling thread, which waits and a busy machine do not add to.
std::chrono::nanoseconds ThreadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

Q_DECLARE_METATYPE(TSoundServerKind)

class TestWaveSoundServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void soundsArriveWholeWhereTheyShould_data();
    void soundsArriveWholeWhereTheyShould();
    void firstFanfareAfterStartIsHeardWhole();
    void soundComesBackWithTheServer_data();
    void soundComesBackWithTheServer();
    void programEndsWhileTheServerIsFrozen();

private:
    void AddServerRows();
    // Starts Server, points the player at it and waits until the player's device is open there.
    bool UseServer(TSoundServer& Server);
};

void TestWaveSoundServer::initTestCase()
{
    // The PulseAudio protocol, whichever server speaks it; never a fallback to another driver.
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    // The player asks for a server buffer of a few hundredths of a second, which a machine busy
    // with builds overruns now and then: PulseAudio then plays silence until the sound comes, and
    // that would fail a sound the player handed over whole. The client library's own setting asks
    // for a buffer no stall of the suite comes near (PipeWire's long step, set where it starts,
    // does the same for it), so that every sound is played once and must arrive whole.
    qputenv("PULSE_LATENCY_MSEC", "500");
}

void TestWaveSoundServer::cleanup()
{
    TAudioPlayer::Shared().Close();
}

void TestWaveSoundServer::AddServerRows()
{
    QTest::addColumn<TSoundServerKind>("kind");
    QTest::newRow("PulseAudio") << TSoundServerKind::PulseAudio;
    QTest::newRow("PipeWire's PulseAudio service") << TSoundServerKind::PipeWire;
}

bool TestWaveSoundServer::UseServer(TSoundServer& Server)
{
    if (!Server.Missing().isEmpty() || !Server.Start())
        return false;
    TAudioPlayer::Shared().Close();
    qputenv("PULSE_SERVER", Server.Address().toLocal8Bit());
    return ReadyPlayer();
}

void TestWaveSoundServer::soundsArriveWholeWhereTheyShould_data()
{
    AddServerRows();
}

void TestWaveSoundServer::soundsArriveWholeWhereTheyShould()
{
    QFETCH(TSoundServerKind, kind);
    TSoundServer server(kind);
    QVERIFY2(UseServer(server), qPrintable(server.Missing() + server.Log()));
    TRecording recording;
    QVERIFY(recording.Start(server));

    // A silent sound first: a server starts its output, and with it the recording, only once
    // something plays, and may miss the very first moments.
    TAudioPlayer& player = TAudioPlayer::Shared();
    player.Play(PcmImage(48000, 16, 2, ConstantSamples16(2 * 4800, 0)));
    QDeadlineTimer running(15000);
    while (recording.Bytes().size() < TSoundServer::Rate / 4 * FrameBytes && !running.hasExpired())
        QThread::msleep(20);
    QVERIFY2(!running.hasExpired(), "the server's output did not start");

    // Each sound, played once after the one before has ended, arrives whole: its first play is
    // the one a player hears. An open device wakes its thread hundreds of times a second, sound or
    // not: between sounds it rests, closed, and each sound opens it again.
    for (const TGameSound& sound : GameSounds) {
        QTRY_VERIFY_WITH_TIMEOUT(!player.DeviceOpen(), 5000);
        QCOMPARE(AudioDeviceThreads(), 0);
        const auto wave = LoadedWave(sound.File);
        const QByteArray reference = Reference(sound.File);
        QVERIFY2(reference.size() > TSoundServer::Rate / 10 * FrameBytes, sound.Name);
        const QString mismatch = PlayedAsReference(recording, *wave, reference);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QString("%1: %2").arg(sound.Name, mismatch)));
    }
}

void TestWaveSoundServer::firstFanfareAfterStartIsHeardWhole()
{
    TSoundServer server(TSoundServerKind::PulseAudio);
    QVERIFY2(server.Missing().isEmpty() && server.Start(), qPrintable(server.Missing() + server.Log()));
    TRecording recording;
    QVERIFY(recording.Start(server));
    TAudioPlayer& player = TAudioPlayer::Shared();
    player.Close();
    qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
    const auto chime = WaveNewToThePlayer("line-cleared.wav");
    const auto knock = WaveNewToThePlayer("refused.wav");
    const auto fanfare = WaveNewToThePlayer("high-score.wav");

    // As the game starts: everything that takes time happens off the calling thread, and a sound
    // asked for meanwhile neither waits for the device nor converts (waiting would take the
    // opening's tens of milliseconds at least, converting as many of CPU; both bounds lie far
    // above what getting ready and a play cost the caller).
    std::chrono::nanoseconds cpu = ThreadCpuTime();
    player.Prepare({chime->WaveData()->Image(), knock->WaveData()->Image(), fanfare->WaveData()->Image()});
    QElapsedTimer call;
    call.start();
    chime->Play();
    const qint64 playMs = call.elapsed();
    cpu = ThreadCpuTime() - cpu;
    QVERIFY2(cpu < std::chrono::milliseconds(2), qPrintable(QString("%1 ms of CPU").arg(cpu.count() / 1e6)));
    QVERIFY2(playMs < 50, qPrintable(QString("%1 ms").arg(playMs)));
    QVERIFY2(ReadyPlayer(), qPrintable(server.Log()));
    // The device now plays silence; a server starts its output, and with it the recording, only
    // once something plays, and may miss the very first moments.
    QDeadlineTimer running(15000);
    while (recording.Bytes().size() < TSoundServer::Rate / 4 * FrameBytes && !running.hasExpired())
        QThread::msleep(20);
    QVERIFY2(!running.hasExpired(), "the server's output did not start");

    // The first fanfare: handed to the device at the cost of any play, and heard whole.
    const qsizetype from = recording.Bytes().size();
    cpu = ThreadCpuTime();
    fanfare->Play();
    cpu = ThreadCpuTime() - cpu;
    QVERIFY2(cpu < std::chrono::milliseconds(2), qPrintable(QString("%1 ms of CPU").arg(cpu.count() / 1e6)));
    const QByteArray reference = Reference("high-score.wav");
    QVERIFY(AwaitWholeSound(recording, from, Sounding(reference).size() * 4 / 5, 15000));
    const QString mismatch =
        ReferenceMismatch(recording.Bytes().mid(from), reference, TSoundServer::Rate, TSoundServer::Channels);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestWaveSoundServer::soundComesBackWithTheServer_data()
{
    AddServerRows();
}

void TestWaveSoundServer::soundComesBackWithTheServer()
{
    QFETCH(TSoundServerKind, kind);
    TSoundServer server(kind);
    QVERIFY2(UseServer(server), qPrintable(server.Missing() + server.Log()));
    auto recording = std::make_unique<TRecording>();
    QVERIFY(recording->Start(server));
    const auto knock = LoadedWave("refused.wav");
    const auto chime = LoadedWave("line-cleared.wav");
    const auto fanfare = LoadedWave("high-score.wav");

    // The device is ready (UseServer waited for it), so this one play is heard.
    fanfare->Play();
    QDeadlineTimer playing(15000);
    while (Sounding(recording->Bytes()).size() < TSoundServer::Rate / 10 * FrameBytes && !playing.hasExpired())
        QThread::msleep(20);
    QVERIFY2(!playing.hasExpired(), "the fanfare did not start");

    // A server that answers nothing: a play that waited for it would not return while it is
    // frozen. A play costs hundredths of a millisecond; the bound is far above that.
    server.Freeze(true);
    QElapsedTimer call;
    call.start();
    knock->Play();
    const qint64 frozenMs = call.elapsed();
    server.Freeze(false);
    QVERIFY2(frozenMs < 200, qPrintable(QString("a play took %1 ms while the server was frozen").arg(frozenMs)));

    // A server that dies while a sound plays: the next plays return and nothing plays.
    server.Kill();
    recording.reset();
    call.restart();
    knock->Play();
    QThread::msleep(200);
    knock->Play();
    QVERIFY2(call.elapsed() < 200 + 200, qPrintable(QString("%1 ms").arg(call.elapsed())));

    // Back again: a later play is heard, whole.
    QVERIFY2(server.Start(), qPrintable(server.Log()));
    recording = std::make_unique<TRecording>();
    QVERIFY(recording->Start(server));
    const QByteArray chimeReference = Reference("line-cleared.wav");
    QString mismatch = "not played";
    int plays = 0;
    QDeadlineTimer deadline(30000);
    while (!mismatch.isEmpty() && !deadline.hasExpired()) {
        const qsizetype from = recording->Bytes().size();
        chime->Play();
        ++plays;
        mismatch = AwaitWholeSound(*recording, from, Sounding(chimeReference).size() * 4 / 5, 1500)
                       ? ReferenceMismatch(recording->Bytes().mid(from), chimeReference, TSoundServer::Rate,
                                           TSoundServer::Channels)
                       : QStringLiteral("not heard");
    }
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + "\n" + server.Log()));
    qInfo("heard again at play %d after the server came back", plays);
    // The knocks played while the server was gone never come out late.
    const QByteArray knockStart =
        Sounding(TAudioPlayer::Shared().Convert(SoundFile("refused.wav"))).left(TSoundServer::Rate / 20 * FrameBytes);
    QVERIFY(!Sounding(recording->Bytes()).contains(knockStart));
}

void TestWaveSoundServer::programEndsWhileTheServerIsFrozen()
{
    // A process that plays the fanfare ends when told to; its server freezes meanwhile. Ending
    // takes milliseconds; one second is the most a player would wait for a game to quit.
    TSoundServer server(TSoundServerKind::PulseAudio);
    QVERIFY2(server.Missing().isEmpty() && server.Start(), qPrintable(server.Missing() + server.Log()));
    TRecording recording;
    QVERIFY(recording.Start(server));
    QProcess process;
    QProcessEnvironment environment = server.Environment();
    environment.insert("SDL_AUDIODRIVER", "pulseaudio");
    process.setProcessEnvironment(environment);
    process.start(ZENKLE_WAVE_PLAYER_PROCESS, QStringList());
    const auto stop = qScopeGuard([&] {
        server.Freeze(false);
        process.kill();
        process.waitForFinished(5000);
    });
    QVERIFY(process.waitForStarted(10000));
    QDeadlineTimer started(15000);
    while (!process.canReadLine() && !started.hasExpired())
        process.waitForReadyRead(100);
    QCOMPARE(process.readLine().trimmed(), QByteArray("playing"));
    QDeadlineTimer sounding(15000);
    while (Sounding(recording.Bytes()).size() < TSoundServer::Rate / 10 * FrameBytes && !sounding.hasExpired())
        QThread::msleep(20);
    QVERIFY2(!sounding.hasExpired(), "the fanfare did not start");

    server.Freeze(true);
    QElapsedTimer ending;
    ending.start();
    process.write("quit\n");
    process.closeWriteChannel();
#ifdef ZENKLE_SLOW_BUILD
    // The leak check at the end is the sanitizers' own time; a process held by its frozen server
    // would not end at all.
    constexpr int endingBound = 5000;
#else
    constexpr int endingBound = 1000;
#endif
    const bool ended = process.waitForFinished(endingBound);
    QVERIFY2(ended,
             qPrintable(QStringLiteral("the process still runs %1 ms after it was told to end").arg(endingBound)));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    qInfo("ended %lld ms after it was told to", qlonglong(ending.elapsed()));
}

QTEST_GUILESS_MAIN(TestWaveSoundServer)
#include "test_wave_sound_server.moc"
