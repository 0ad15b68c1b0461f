// Stored properties of waves: payloads, round trips, the framing and the embedded forms.
#include "ComponentStream.h"
#include "UWave.h"

#include <QtTest>

class TestWaveStream : public QObject {
    Q_OBJECT
private slots:
    void embeddedFormsHoldTheirSounds();
};

void TestWaveStream::embeddedFormsHoldTheirSounds()
{
    QObject form;
    TWave wave1(&form);
    wave1.setObjectName("Wave1");
    QObject dialog;
    TWave fanfare(&dialog);
    fanfare.setObjectName("Wave1");
    ReadFormResource(":/forms/HighScoreForm", dialog);
    QCOMPARE(fanfare.WaveData()->Size(), 57402);
}

QTEST_GUILESS_MAIN(TestWaveStream)
#include "test_wave_stream.moc"
