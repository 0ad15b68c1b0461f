// Names the game's sounds in a recording of a sound server's output, for the tests that record a program
// they cannot look into, such as the Windows program under Wine.
//
//   recognise_sounds RECORDING FILE.wav...
//
// RECORDING holds 16-bit stereo frames at 48 kHz, as recorded from the null output's monitor. Its sounds
// are the stretches between a quarter of a second or more of digital silence; they must be the given
// sound files of resources/sounds, each whole, in that order, and nothing else. Prints what it heard;
// exits 0 when it heard exactly that, 1 otherwise.
#include "ReferenceSound.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int Rate = 48000;
constexpr int Channels = 2;
constexpr qsizetype FrameBytes = 2 * Channels;
// Silence that parts two sounds: a sound's own pauses are far shorter, the game's sounds far apart.
constexpr qsizetype PartingFrames = Rate / 4;

struct Stretch {
    qsizetype First = 0;  // the first frame that is not silence
    qsizetype End = 0;    // one past the last
};

std::vector<Stretch> Sounds(const QByteArray& recording)
{
    std::vector<Stretch> sounds;
    const qsizetype frames = recording.size() / FrameBytes;
    qsizetype silent = PartingFrames;
    for (qsizetype frame = 0; frame < frames; ++frame) {
        if (ReadLe32(recording, frame * FrameBytes) == 0) {
            ++silent;
            continue;
        }
        if (silent >= PartingFrames)
            sounds.push_back({frame, frame + 1});
        sounds.back().End = frame + 1;
        silent = 0;
    }
    // A sound still playing at the end of the recording is not yet heard whole.
    if (!sounds.empty() && silent < PartingFrames)
        sounds.pop_back();
    return sounds;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: recognise_sounds RECORDING FILE.wav...\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("no recording %s\n", argv[1]);
        return 1;
    }
    const QByteArray recording = file.readAll();
    const std::vector<Stretch> sounds = Sounds(recording);
    const int expected = argc - 2;
    bool heardAll = int(sounds.size()) == expected;
    std::printf("%zu sounds in %.2f s of recording, %d expected\n", sounds.size(),
                double(recording.size() / FrameBytes) / Rate, expected);
    for (int i = 0; i < int(sounds.size()); ++i) {
        const Stretch& sound = sounds[std::size_t(i)];
        const double at = double(sound.First) / Rate;
        const double length = double(sound.End - sound.First) / Rate;
        if (i >= expected) {
            std::printf("  %.3f s: a sound of %.3f s that was not expected\n", at, length);
            continue;
        }
        const QString name = QString::fromLocal8Bit(argv[i + 2]);
        const QByteArray reference = ReferenceSound(name, Rate, Channels);
        if (reference.isEmpty()) {
            std::printf("  no sound file %s\n", qPrintable(name));
            heardAll = false;
            continue;
        }
        // From a little before its first sample to the next sound, as recorded from a play on.
        const qsizetype from = std::max<qsizetype>(0, sound.First - Rate / 100);
        const qsizetype to =
            i + 1 < int(sounds.size()) ? sounds[std::size_t(i + 1)].First : recording.size() / FrameBytes;
        const QString mismatch =
            ReferenceMismatch(recording.mid(from * FrameBytes, (to - from) * FrameBytes), reference, Rate, Channels);
        if (mismatch.isEmpty()) {
            std::printf("  %.3f s: %s, heard whole (%.3f s)\n", at, qPrintable(name), length);
        } else {
            std::printf("  %.3f s: not %s: %s\n", at, qPrintable(name), qPrintable(mismatch));
            heardAll = false;
        }
    }
    return heardAll ? 0 : 1;
}
