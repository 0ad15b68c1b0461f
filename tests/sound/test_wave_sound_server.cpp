// Sounds through a real sound server that the test starts itself: each arrives whole and where it
// should, and a server that hangs or dies neither stalls nor breaks the player; sound comes back
// with the server.
#include "AudioPlayer.h"
#include "SoundServer.h"
#include "UWave.h"
#include "WaveFixtures.h"

#include <QElapsedTimer>
#include <QtTest>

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

// Frame index of the first sounding frame of Bytes, or -1.
qsizetype FirstSounding(const QByteArray& Bytes)
{
    for (qsizetype at = 0; at + FrameBytes <= Bytes.size(); at += FrameBytes) {
        if (ReadLe32(Bytes, at) != 0)
            return at / FrameBytes;
    }
    return -1;
}

// Silent frames at the end of Bytes.
qsizetype TrailingSilence(const QByteArray& Bytes)
{
    qsizetype frames = 0;
    for (qsizetype at = Bytes.size() / FrameBytes * FrameBytes - FrameBytes; at >= 0 && ReadLe32(Bytes, at) == 0; at -= FrameBytes)
        ++frames;
    return frames;
}

// Waits, within TimeoutMs, until what was recorded from byte From on holds at least SoundingBytes
// of sound followed by a quarter of a second of silence: a whole sound that has ended.
bool AwaitWholeSound(TRecording& Recording, qsizetype From, qsizetype SoundingBytes, int TimeoutMs)
{
    QDeadlineTimer deadline(TimeoutMs);
    for (;;) {
        const QByteArray recorded = Recording.Bytes().mid(From);
        if (Sounding(recorded).size() >= SoundingBytes && TrailingSilence(recorded) >= TSoundServer::Rate / 4)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

// Where Needle lies in Haystack at a whole frame from From on, or -1.
qsizetype FrameIndexOf(const QByteArray& Haystack, const QByteArray& Needle, qsizetype From)
{
    qsizetype at = Haystack.indexOf(Needle, From);
    while (at >= 0 && at % FrameBytes != 0)
        at = Haystack.indexOf(Needle, at + 1);
    return at;
}

// Frames of Heard that are Played's own, in order. Where a server drops sound that comes late, or
// garbles a moment of it, the rest still lines up with what was played.
qsizetype FramesInPlace(const QByteArray& Heard, const QByteArray& Played)
{
    // A stretch long enough to be found in one place only.
    constexpr qsizetype Anchor = 64 * FrameBytes;
    qsizetype heard = 0;
    qsizetype played = 0;
    qsizetype inPlace = 0;
    while (heard + FrameBytes <= Heard.size() && played + FrameBytes <= Played.size()) {
        if (ReadLe32(Heard, heard) == ReadLe32(Played, played)) {
            ++inPlace;
            heard += FrameBytes;
            played += FrameBytes;
            continue;
        }
        qsizetype resumed = -1;
        for (; resumed < 0 && heard + Anchor <= Heard.size(); heard += FrameBytes)
            resumed = FrameIndexOf(Played, Heard.mid(heard, Anchor), played);
        if (resumed < 0)
            break;
        heard -= FrameBytes;
        played = resumed;
    }
    return inPlace;
}

// Whether Heard is the whole of Played or, where the server drops or garbles what comes late,
// mostly Played's own frames in order with little else.
bool HeardAsPlayed(const QByteArray& Heard, const QByteArray& Played, bool DropsLateSound)
{
    if (!DropsLateSound)
        return Heard == Played;
    const qsizetype inPlace = FramesInPlace(Heard, Played);
    const qsizetype played = Played.size() / FrameBytes;
    return inPlace >= played && Heard.size() / FrameBytes - inPlace <= played / 4;
}

// The sounding bytes to wait for before a sound can be whole.
qsizetype AtLeast(const QByteArray& Played, bool DropsLateSound)
{
    return DropsLateSound ? Played.size() / 2 : Played.size();
}

// Where two sounds first differ, for a failure message.
QString FirstDifference(const QByteArray& Heard, const QByteArray& Played)
{
    qsizetype at = 0;
    while (at < Heard.size() && at < Played.size() && Heard[at] == Played[at])
        ++at;
    return QString("%1 sounding frames heard, %2 played; they part at frame %3")
        .arg(Heard.size() / FrameBytes)
        .arg(Played.size() / FrameBytes)
        .arg(at / FrameBytes);
}

struct TGameSound {
    const char* Name;
    const char* File;
};

constexpr TGameSound GameSounds[] = {{"knock", "refused.wav"}, {"chime", "line-cleared.wav"}, {"fanfare", "high-score.wav"}};

std::unique_ptr<TWave> LoadedWave(const char* File)
{
    auto wave = std::make_unique<TWave>();
    const QByteArray image = SoundFile(File);
    wave->WaveData()->SetData(qint32(image.size()), image.constData());
    return wave;
}

} // namespace

Q_DECLARE_METATYPE(TSoundServerKind)

class TestWaveSoundServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void soundsArriveWholeWhereTheyShould_data();
    void soundsArriveWholeWhereTheyShould();
    void soundComesBackWithTheServer_data();
    void soundComesBackWithTheServer();

private:
    void AddServerRows();
    // Starts Server and points the player at it; the next play opens a device there.
    bool UseServer(TSoundServer& Server);
};

void TestWaveSoundServer::initTestCase()
{
    // The PulseAudio protocol, whichever server speaks it; never a fallback to another driver.
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
}

void TestWaveSoundServer::cleanup()
{
    TAudioPlayer::Shared().Close();
}

void TestWaveSoundServer::AddServerRows()
{
    QTest::addColumn<TSoundServerKind>("kind");
    // PulseAudio fills in silence for sound that comes late, and plays it all after; PipeWire's
    // service drops it, a few hundred frames at a time on a busy machine.
    QTest::addColumn<bool>("dropsLateSound");
    QTest::newRow("PulseAudio") << TSoundServerKind::PulseAudio << false;
    QTest::newRow("PipeWire's PulseAudio service") << TSoundServerKind::PipeWire << true;
}

bool TestWaveSoundServer::UseServer(TSoundServer& Server)
{
    if (!Server.Missing().isEmpty() || !Server.Start())
        return false;
    TAudioPlayer::Shared().Close();
    qputenv("PULSE_SERVER", Server.Address().toLocal8Bit());
    return true;
}

void TestWaveSoundServer::soundsArriveWholeWhereTheyShould_data()
{
    AddServerRows();
}

void TestWaveSoundServer::soundsArriveWholeWhereTheyShould()
{
    QFETCH(TSoundServerKind, kind);
    QFETCH(bool, dropsLateSound);
    TSoundServer server(kind);
    QVERIFY2(UseServer(server), qPrintable(server.Missing() + server.Log()));
    TRecording recording;
    QVERIFY(recording.Start(server));

    // A silent sound opens the device first: a server starts its output, and with it the
    // recording, only once something plays, and may miss the very first moments.
    TAudioPlayer& player = TAudioPlayer::Shared();
    player.Play(PcmImage(48000, 16, 2, ConstantSamples16(2 * 4800, 0)));
    QDeadlineTimer running(15000);
    while (recording.Bytes().size() < TSoundServer::Rate / 4 * FrameBytes && !running.hasExpired())
        QThread::msleep(20);
    QVERIFY2(!running.hasExpired(), "the server's output did not start");

    // Each sound plays after the one before has ended, and the recording from its play on holds it
    // whole, sample for sample, and nothing else. A server that drops late sound can lose a whole
    // device buffer when the machine stalls the player's thread once, which is more than a short
    // sound can spare: such a play is played again, a few times at most. A fault of the player spoils
    // every play alike.
    const int plays = dropsLateSound ? 3 : 1;
    for (const TGameSound& sound : GameSounds) {
        const auto wave = LoadedWave(sound.File);
        const QByteArray played = Sounding(player.Convert(SoundFile(sound.File)));
        QVERIFY2(played.size() > TSoundServer::Rate / 100 * FrameBytes, qPrintable(QString("%1 bytes").arg(played.size())));
        QByteArray heard;
        bool whole = false;
        for (int play = 1; play <= plays && !whole; ++play) {
            const qsizetype from = recording.Bytes().size();
            wave->Play();
            const bool ended = AwaitWholeSound(recording, from, AtLeast(played, dropsLateSound), 15000);
            heard = recording.Bytes().mid(from);
            whole = ended && HeardAsPlayed(Sounding(heard), played, dropsLateSound);
            if (!whole)
                qInfo("%s, play %d: %s", sound.Name, play, qPrintable(FirstDifference(Sounding(heard), played)));
        }
        QVERIFY2(whole, qPrintable(QString("%1: %2").arg(sound.Name, FirstDifference(Sounding(heard), played))));
        qInfo("%s: heard %.1f ms after its play, %lld of its %lld frames of sound in place", sound.Name,
              FirstSounding(heard) * 1000.0 / TSoundServer::Rate, qlonglong(FramesInPlace(Sounding(heard), played)),
              qlonglong(played.size() / FrameBytes));
    }
}

void TestWaveSoundServer::soundComesBackWithTheServer_data()
{
    AddServerRows();
}

void TestWaveSoundServer::soundComesBackWithTheServer()
{
    QFETCH(TSoundServerKind, kind);
    QFETCH(bool, dropsLateSound);
    TSoundServer server(kind);
    QVERIFY2(UseServer(server), qPrintable(server.Missing() + server.Log()));
    auto recording = std::make_unique<TRecording>();
    QVERIFY(recording->Start(server));
    TAudioPlayer& player = TAudioPlayer::Shared();
    const auto knock = LoadedWave("refused.wav");
    const auto chime = LoadedWave("line-cleared.wav");
    const auto fanfare = LoadedWave("high-score.wav");

    const auto fanfareStartsWithin = [&](int milliseconds) {
        QDeadlineTimer playing(milliseconds);
        while (Sounding(recording->Bytes()).size() < TSoundServer::Rate / 10 * FrameBytes && !playing.hasExpired())
            QThread::msleep(20);
        return !playing.hasExpired();
    };
    // The first sound waits only a bounded time for the device to open; on a slow machine (a sanitizer
    // build on busy cores) it may pass unheard, and the device it opened plays the next one.
    fanfare->Play();
    if (!fanfareStartsWithin(5000))
        fanfare->Play();
    QVERIFY2(fanfareStartsWithin(15000), "the fanfare did not start");

    // A server that answers nothing: a play that waited for it would never return.
    server.Freeze(true);
    QElapsedTimer call;
    call.start();
    knock->Play();
    qInfo("play with the server stopped: %.3f ms", call.nsecsElapsed() / 1e6);
    server.Freeze(false);

    // A server that dies while a sound plays: the next play returns and nothing plays.
    server.Kill();
    recording.reset();
    call.restart();
    knock->Play();
    qInfo("play with the server gone: %.3f ms", call.nsecsElapsed() / 1e6);
    QThread::msleep(200);
    call.restart();
    knock->Play();
    qInfo("play with the server gone, once more: %.3f ms", call.nsecsElapsed() / 1e6);

    // Back again: a later play is heard, whole.
    QVERIFY2(server.Start(), qPrintable(server.Log()));
    recording = std::make_unique<TRecording>();
    QVERIFY(recording->Start(server));
    const QByteArray chimePlayed = Sounding(player.Convert(SoundFile("line-cleared.wav")));
    bool heard = false;
    int plays = 0;
    QDeadlineTimer deadline(30000);
    while (!heard && !deadline.hasExpired()) {
        const qsizetype from = recording->Bytes().size();
        chime->Play();
        ++plays;
        heard = AwaitWholeSound(*recording, from, AtLeast(chimePlayed, dropsLateSound), 1500)
                && HeardAsPlayed(Sounding(recording->Bytes().mid(from)), chimePlayed, dropsLateSound);
    }
    QVERIFY2(heard, qPrintable(server.Log()));
    qInfo("heard again at play %d after the server came back", plays);
    // The knocks played while the server was gone never come out late.
    const QByteArray knockStart = Sounding(player.Convert(SoundFile("refused.wav"))).left(TSoundServer::Rate / 20 * FrameBytes);
    QVERIFY(!Sounding(recording->Bytes()).contains(knockStart));
}

QTEST_GUILESS_MAIN(TestWaveSoundServer)
#include "test_wave_sound_server.moc"
