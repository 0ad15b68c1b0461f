// A process that plays the fanfare and ends when a line arrives on its standard input, as the game
// does at its end: for a test of how quickly it ends while its sound server answers nothing.
#include "AudioPlayer.h"
#include "UWave.h"
#include "WaveFixtures.h"

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    const QByteArray fanfare = SoundFile("high-score.wav");
    if (fanfare.isEmpty() || !ReadyPlayer({fanfare}))
        return 2;
    TWave wave;
    wave.WaveData()->SetData(qint32(fanfare.size()), fanfare.constData());
    wave.Play();
    std::puts("playing");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    // The player's own end, when the process ends, is what is under test.
    return 0;
}
