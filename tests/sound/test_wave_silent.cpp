// A machine without any audio: every sound stays silent, harmlessly, and OnPlay still runs.
#include "AudioPlayer.h"
#include "UWave.h"
#include "WaveFixtures.h"

#include <QtTest>

#include <SDL2/SDL.h>

class TestWaveSilent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void soundsPlayNothing_data();
    void soundsPlayNothing();
};

void TestWaveSilent::initTestCase()
{
    // No audio driver by this name exists, so SDL's audio cannot start.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
}

void TestWaveSilent::soundsPlayNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("chime") << "line-cleared.wav";
    QTest::newRow("knock") << "refused.wav";
    QTest::newRow("fanfare") << "high-score.wav";
}

void TestWaveSilent::soundsPlayNothing()
{
    QFETCH(QString, file);
    const QByteArray sound = SoundFile(file);
    TWave wave;
    wave.WaveData()->SetData(qint32(sound.size()), sound.constData());
    int onPlayRuns = 0;
    wave.SetOnPlay([&](QObject*) { ++onPlayRuns; });
    wave.Play();
    QCOMPARE(onPlayRuns, 1);
    QCOMPARE(TAudioPlayer::Shared().PendingBytes(), 0);
    QVERIFY(!SDL_WasInit(SDL_INIT_AUDIO));
}

QTEST_GUILESS_MAIN(TestWaveSilent)
#include "test_wave_silent.moc"
