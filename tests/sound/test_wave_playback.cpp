// Sounds reaching the audio device, read back from SDL's disk driver: decoded samples, a second
// sound cutting the first off, and broken images that play nothing.
#include "AudioPlayer.h"
#include "UWave.h"
#include "WaveFixtures.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

QTemporaryDir& DeviceDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString DeviceFile()
{
    return DeviceDir().filePath("device.raw");
}

// The disk driver takes one device buffer per DelayMs; 0 leaves its pace to the sound's own. The
// device is ready when this returns.
[[nodiscard]] bool UseDiskDevice(int DelayMs)
{
    TAudioPlayer::Shared().Close();
    QFile::remove(DeviceFile());
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", DeviceFile().toLocal8Bit());
    if (DelayMs > 0)
        qputenv("SDL_DISKAUDIODELAY", QByteArray::number(DelayMs));
    else
        qunsetenv("SDL_DISKAUDIODELAY");
    return ReadyPlayer();
}

// Waits, within a bound, until the device has taken every queued byte, then closes it so that
// its file holds all it took.
QByteArray DrainDevice()
{
    TAudioPlayer& player = TAudioPlayer::Shared();
    QDeadlineTimer deadline(10000);
    while (player.PendingBytes() > 0 && !deadline.hasExpired())
        QThread::msleep(2);
    player.Close();
    QFile file(DeviceFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool AllSilence(const QByteArray& Bytes, char Silence)
{
    return std::all_of(Bytes.begin(), Bytes.end(), [&](char b) { return b == Silence; });
}

// The device got Samples whole and nothing but silence around them (a device that is still
// starting up, or has run dry, plays silence). The sound's first and last sounding bytes fix the one
// place it can stand, so the check reads each byte once: a search for a long, quiet-ended sound in
// a long silence would compare it at every byte, for minutes on a slow machine.
bool HoldsAmidSilence(const QByteArray& Device, const QByteArray& Samples, char Silence)
{
    const auto sounding = [&](char b) { return b != Silence; };
    const auto soundStart = std::find_if(Samples.begin(), Samples.end(), sounding);
    const auto deviceStart = std::find_if(Device.begin(), Device.end(), sounding);
    if (soundStart == Samples.end() || deviceStart == Device.end())
        return false;
    const qsizetype at = (deviceStart - Device.begin()) - (soundStart - Samples.begin());
    return at >= 0 && at + Samples.size() <= Device.size() && Device.mid(at, Samples.size()) == Samples &&
           AllSilence(Device.mid(at + Samples.size()), Silence);
}

QByteArray WithLe32At(QByteArray Image, qsizetype Offset, quint32 Value)
{
    Image.replace(Offset, 4, Le32(Value));
    return Image;
}

QByteArray WithLe16At(QByteArray Image, qsizetype Offset, quint16 Value)
{
    Image.replace(Offset, 2, Le16(Value));
    return Image;
}

}  // namespace

class TestWavePlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void soundsReachTheDeviceDecoded_data();
    void soundsReachTheDeviceDecoded();
    void soundOutlivesItsWave();
    void secondPlayCutsTheFirstOff();
    void brokenImagesPlayNothing_data();
    void brokenImagesPlayNothing();
    void fuzzedImagesNeverCrash();
    void deviceThatWillNotOpenStaysSilent();
};

void TestWavePlayback::initTestCase()
{
    QVERIFY(DeviceDir().isValid());
    QVERIFY(UseDiskDevice(1));
}

void TestWavePlayback::soundsReachTheDeviceDecoded_data()
{
    QTest::addColumn<QByteArray>("image");

    // Each reaches the device as the player converts it, whatever its own format.
    QTest::newRow("chime, 8-bit PCM") << SoundFile("line-cleared.wav");
    QTest::newRow("knock, 16-bit PCM with chunks after its data") << SoundFile("refused.wav");
    QTest::newRow("fanfare, MS ADPCM") << SoundFile("high-score.wav");
    QTest::newRow("a sound already in the device's format") << PcmImage(48000, 16, 2, NoiseSamples16(9600, 1));
}

void TestWavePlayback::soundsReachTheDeviceDecoded()
{
    QFETCH(QByteArray, image);

    QVERIFY(UseDiskDevice(1));
    TWave wave;
    wave.WaveData()->SetData(qint32(image.size()), image.constData());
    wave.Play();
    const QByteArray device = DrainDevice();

    const QByteArray samples = TAudioPlayer::Shared().Convert(image);
    QVERIFY(!AllSilence(samples, 0));
    QVERIFY2(HoldsAmidSilence(device, samples, 0),
             qPrintable(QString("%1 bytes reached the device").arg(device.size())));
}

void TestWavePlayback::soundOutlivesItsWave()
{
    // The device still reads a sound after its wave has gone: it plays from its own copy.
    QVERIFY(UseDiskDevice(1));
    const QByteArray knock = SoundFile("refused.wav");
    auto wave = std::make_unique<TWave>();
    wave->WaveData()->SetData(qint32(knock.size()), knock.constData());
    wave->Play();
    wave.reset();
    QVERIFY(HoldsAmidSilence(DrainDevice(), TAudioPlayer::Shared().Convert(knock), 0));
}

void TestWavePlayback::secondPlayCutsTheFirstOff()
{
    // At the sound's own pace, so the first sound is still playing when the second starts. Both are
    // in the device's format, so their samples reach it as they stand.
    QVERIFY(UseDiskDevice(0));
    const QByteArray first = ConstantSamples16(2 * 48000, 1000);  // one second
    const QByteArray second = ConstantSamples16(2 * 960, 2000);
    TWave long_;
    TWave short_;
    const QByteArray firstImage = PcmImage(48000, 16, 2, first);
    const QByteArray secondImage = PcmImage(48000, 16, 2, second);
    long_.WaveData()->SetData(qint32(firstImage.size()), firstImage.constData());
    short_.WaveData()->SetData(qint32(secondImage.size()), secondImage.constData());
    long_.Play();
    short_.Play();
    const QByteArray device = DrainDevice();
    QVERIFY(UseDiskDevice(1));

    // Apart from silence, the device got a beginning of the first sound (perhaps none), then the
    // whole second one.
    QList<QPair<qint16, int>> runs;  // value, number of samples in a row
    for (qsizetype i = 0; i + 1 < device.size(); i += 2) {
        const qint16 sample = qint16(ReadLe16(device, i));
        if (!runs.isEmpty() && runs.last().first == sample)
            ++runs.last().second;
        else
            runs.append({sample, 1});
    }
    runs.removeIf([](const QPair<qint16, int>& run) { return run.first == 0; });
    QVERIFY(!runs.isEmpty());
    QCOMPARE(runs.last(), qMakePair(qint16(2000), 2 * 960));
    QVERIFY(runs.size() <= 2);
    if (runs.size() == 2) {
        QCOMPARE(runs.first().first, qint16(1000));
        QVERIFY2(runs.first().second < 2 * 48000 / 4,
                 qPrintable(QString("%1 samples of the first sound").arg(runs.first().second)));
    }
}

void TestWavePlayback::brokenImagesPlayNothing_data()
{
    QTest::addColumn<QByteArray>("image");

    const QByteArray chime = SoundFile("line-cleared.wav");
    const QByteArray fanfare = SoundFile("high-score.wav");
    const qsizetype format = FindChunk(chime, "fmt ").Offset;
    const qsizetype data = FindChunk(chime, "data").Offset;
    const qsizetype adpcmFormat = FindChunk(fanfare, "fmt ").Offset;
    QTest::newRow("cut inside the header") << chime.left(30);
    QTest::newRow("cut inside the samples") << chime.left(1000);
    QTest::newRow("cut inside an ADPCM block") << fanfare.left(20000);
    QTest::newRow("RIFF size beyond the image") << WithLe32At(chime, 4, quint32(chime.size()));
    QTest::newRow("data size beyond the image") << WithLe32At(chime, data - 4, 5000);
    QTest::newRow("format size beyond the image") << WithLe32At(chime, format - 4, 0x7FFFFFF0);
    QTest::newRow("no data chunk") << QByteArray(chime).replace(data - 8, 4, "dat_");
    QTest::newRow("no format chunk") << QByteArray(chime).replace(format - 8, 4, "fmt_");
    QTest::newRow("no channels") << WithLe16At(chime, format + 2, 0);
    QTest::newRow("no sample rate") << WithLe32At(chime, format + 4, 0);
    QTest::newRow("unknown format tag") << WithLe16At(chime, format, 0x1234);
    QTest::newRow("ADPCM block of no bytes") << WithLe16At(fanfare, adpcmFormat + 12, 0);
    QTest::newRow("ADPCM of 3 bits a sample") << WithLe16At(fanfare, adpcmFormat + 14, 3);
    QTest::newRow("not RIFF") << QByteArray("RIFX") + chime.mid(4);
    QTest::newRow("only the word RIFF") << QByteArray("RIFF");
    QTest::newRow("no samples") << PcmImage(11025, 8, 1, QByteArray());
}

void TestWavePlayback::brokenImagesPlayNothing()
{
    QFETCH(QByteArray, image);

    QVERIFY(UseDiskDevice(1));
    QVERIFY(TAudioPlayer::Shared().Convert(image).isEmpty());
    TWave wave;
    wave.WaveData()->SetData(qint32(image.size()), image.constData());
    wave.Play();
    QCOMPARE(TAudioPlayer::Shared().PendingBytes(), 0);
    QVERIFY(AllSilence(DrainDevice(), 0));
}

void TestWavePlayback::fuzzedImagesNeverCrash()
{
    // Mutations of the three sounds and random bytes behind a RIFF header, from a fixed seed;
    // whatever they are, playing them returns and leaves the player usable.
    const QByteArrayList sounds{SoundFile("line-cleared.wav"), SoundFile("refused.wav"), SoundFile("high-score.wav")};
    QRandomGenerator random(20261215);
    TAudioPlayer& player = TAudioPlayer::Shared();
    QVERIFY(UseDiskDevice(1));
    for (int round = 0; round < 300; ++round) {
        QByteArray image = sounds[random.bounded(3)];
        switch (random.bounded(4)) {
        case 0:  // flipped bytes, mostly in the header and format chunk
            for (int i = random.bounded(1, 9); i > 0; --i)
                image[random.bounded(random.bounded(2) ? 120 : int(image.size()))] = char(random.bounded(256));
            break;
        case 1:  // a chunk size or count field set to anything
            image.replace(random.bounded(int(qMin<qsizetype>(image.size(), 120)) - 4), 4, Le32(random.generate()));
            break;
        case 2:  // cut anywhere
            image.truncate(random.bounded(int(image.size())));
            break;
        default: {  // noise behind a plausible header
            QByteArray noise(random.bounded(2000), '\0');
            for (char& b : noise)
                b = char(random.bounded(256));
            image = "RIFF" + Le32(quint32(noise.size() + 4)) + "WAVE" + noise;
        }
        }
        TWave wave;
        wave.WaveData()->SetData(qint32(image.size()), image.constData());
        wave.Play();
        player.Stop();
        QCOMPARE(player.PendingBytes(), 0);
    }
    player.Close();

    // Still plays a sound afterwards.
    QVERIFY(UseDiskDevice(1));
    const QByteArray chime = SoundFile("line-cleared.wav");
    TWave wave;
    wave.WaveData()->SetData(qint32(chime.size()), chime.constData());
    wave.Play();
    QVERIFY(HoldsAmidSilence(DrainDevice(), player.Convert(chime), 0));
}

void TestWavePlayback::deviceThatWillNotOpenStaysSilent()
{
    TAudioPlayer& player = TAudioPlayer::Shared();
    player.Close();
    qputenv("SDL_DISKAUDIOFILE", DeviceDir().filePath("no-such-directory/device.raw").toLocal8Bit());
    const QByteArray knock = SoundFile("refused.wav");
    TWave wave;
    wave.WaveData()->SetData(qint32(knock.size()), knock.constData());
    wave.Play();
    QCOMPARE(player.PendingBytes(), 0);

    // Once the device can open, the next sound plays.
    QVERIFY(UseDiskDevice(1));
    wave.Play();
    QVERIFY(HoldsAmidSilence(DrainDevice(), player.Convert(knock), 0));
}

QTEST_GUILESS_MAIN(TestWavePlayback)
#include "test_wave_playback.moc"
