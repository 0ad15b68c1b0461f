// The player's one output format: every sound the game can hold becomes 48 kHz 16-bit stereo with
// its pitch, loudness, length and channels kept, and a sound already in that format passes as it is.
#include "AudioPlayer.h"
#include "WaveFixtures.h"

#include <QtTest>

#include <SDL2/SDL.h>

#include <cmath>
#include <optional>

namespace {

using TSamples = QList<double>;

// One channel of 16-bit interleaved samples, scaled to -1..1.
TSamples Channel(const QByteArray& Samples, int Channels, int Index)
{
    TSamples channel;
    // Offsets count bytes, so the right channel of a stereo sound is read at 2, 6, 10 and so on.
    // The bound leaves out a last sample cut to one byte, and the cast to qint16 brings back the
    // sign: 0x8000 gives -1.
    for (qsizetype at = qsizetype(Index) * 2; at + 2 <= Samples.size(); at += qsizetype(Channels) * 2)
        channel.append(qint16(ReadLe16(Samples, at)) / 32768.0);
    return channel;
}

// One channel of 8-bit unsigned interleaved samples, scaled to -1..1.
TSamples Channel8(const QByteArray& Samples, int Channels, int Index)
{
    TSamples channel;
    // A sample is one byte here, so the step is the channel count itself. Silence lies at 128:
    // byte 0 gives -1, 128 gives 0 and 255 gives 127/128.
    for (qsizetype at = Index; at < Samples.size(); at += Channels)
        channel.append((quint8(Samples[at]) - 128) / 128.0);
    return channel;
}

// The middle four fifths of a sound, clear of any start-up and tail of a resampling filter.
TSamples Middle(const TSamples& Samples)
{
    // Both bounds are fractions of the length, so two versions of a sound at different rates are
    // cut to the same stretch of time. 100 samples give the 80 from index 10 on.
    return Samples.mid(Samples.size() / 10, Samples.size() * 8 / 10);
}

// Root mean square, the loudness measure of these tests: a sine at half of full scale gives about
// 0.354. An empty list gives 0 instead of dividing by zero.
double Rms(const TSamples& Samples)
{
    double sum = 0;
    for (double sample : Samples)
        sum += sample * sample;
    return Samples.isEmpty() ? 0 : std::sqrt(sum / double(Samples.size()));
}

// Cycles per second, counted by upward zero crossings.
double Pitch(const TSamples& Samples, int Rate)
{
    qsizetype first = -1;
    qsizetype last = -1;
    int crossings = 0;
    for (qsizetype i = 1; i < Samples.size(); ++i) {
        // The strict test on one side and the loose one on the other count a crossing once, even
        // when a sample is exactly 0.
        if (Samples[i - 1] < 0 && Samples[i] >= 0) {
            // The first crossing only starts the measurement; each later one closes a whole cycle.
            // Counting the first as well would make the pitch too high by one cycle.
            if (first < 0)
                first = i;
            else
                ++crossings;
            last = i;
        }
    }
    // Whole cycles over the time between the first and last crossing, so part cycles at the ends
    // do not matter: 175 cycles over 19,091 samples at 48,000 Hz give 440 Hz. With fewer than two
    // crossings there is no span to divide by, and the result is 0.
    return crossings > 0 ? crossings * double(Rate) / double(last - first) : 0;
}

// Sine tones, one pitch per channel, at half of full scale.
QByteArray Tones(int Rate, int Bits, const QList<double>& Pitches, double Seconds)
{
    QByteArray samples;
    // A part frame is dropped: half a second at 11,025 Hz is 5,512 frames, not 5,512.5.
    const int frames = int(Rate * Seconds);
    for (int frame = 0; frame < frames; ++frame) {
        for (double pitch : Pitches) {
            // The phase is worked out from the frame number each time, so rounding errors do not
            // add up over the sound. At 8 bits the samples stay between 65 and 192, clear of
            // clipping.
            const double value = 0.5 * std::sin(2 * M_PI * pitch * frame / Rate);
            if (Bits == 8)
                samples += char(quint8(std::lround(128 + 127 * value)));
            else
                samples += Le16(quint16(qint16(std::lround(32767 * value))));
        }
    }
    return samples;
}

// The samples SDL's decoder makes of a complete image, every whole frame of a short last block
// included, and their format. The hints are the process's, shared with the player: they go back to
// what they were.
QByteArray Decoded(const QByteArray& Image, SDL_AudioSpec& Format)
{
    const char* const names[] = {SDL_HINT_WAVE_TRUNCATION, SDL_HINT_WAVE_FACT_CHUNK};
    // An empty optional means that the hint was not set, which has to be undone by a reset and not
    // by setting an empty text.
    std::optional<QByteArray> before[2];
    // The text is copied because SDL owns the string and may release it when the hint is set
    // below.
    for (int i = 0; i < 2; ++i)
        if (const char* value = SDL_GetHint(names[i]))
            before[i] = QByteArray(value);
    // Runs on both ways out, the failed load included, so the player's own conversions do not see
    // these hints.
    const auto restoreHints = qScopeGuard([&] {
        for (int i = 0; i < 2; ++i)
            if (before[i])
                SDL_SetHint(names[i], before[i]->constData());
            else
                SDL_ResetHint(names[i]);
    });
    // The loader reads the hints while it parses the image, so they must be set before the load.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 hands the stream to SDL, which closes it whether or not the load succeeds. The stream
    // reads Image in place, without a copy.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(Image.constData(), int(Image.size())), 1, &Format, &samples, &length) ==
        nullptr)
        return QByteArray();
    // A deep copy, so SDL's buffer can be released at once.
    const QByteArray decoded(reinterpret_cast<const char*>(samples), length);
    SDL_FreeWAV(samples);
    return decoded;
}

constexpr int OutputRate = TAudioPlayer::OutputRate;
constexpr int OutputChannels = TAudioPlayer::OutputChannels;

}  // namespace

// The checks go from strict to loose: samples compared one by one where no resampling is needed,
// then pure tones whose pitch is known, then the game's own files measured against SDL's decoder.
// Qt Test calls each _data function first and then runs its test once for every row.
class TestWaveConversion : public QObject {
    Q_OBJECT
private slots:
    void sameRateKeepsEverySample_data();
    void sameRateKeepsEverySample();
    void resamplingKeepsPitchLoudnessAndLength_data();
    void resamplingKeepsPitchLoudnessAndLength();
    void gameSoundsKeepLengthAndLoudness_data();
    void gameSoundsKeepLengthAndLoudness();
};

void TestWaveConversion::sameRateKeepsEverySample_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("tolerance");  // in 16-bit steps

    const QByteArray stereo = NoiseSamples16(2 * 4800, 7);
    QTest::newRow("16-bit stereo, the output format, passes unchanged")
        << PcmImage(48000, 16, 2, stereo) << stereo << 0;

    const QByteArray mono = NoiseSamples16(4800, 8);
    QByteArray doubled;
    // Steps through whole two-byte samples and writes each twice, left then right.
    for (qsizetype at = 0; at < mono.size(); at += 2)
        doubled += mono.mid(at, 2) + mono.mid(at, 2);
    QTest::newRow("16-bit mono goes to both channels") << PcmImage(48000, 16, 1, mono) << doubled << 1;

    QByteArray ramp;
    QByteArray widened;
    // The ramp goes through every 8-bit value, 20 times over, which makes 5,120 frames.
    for (int repeat = 0; repeat < 20; ++repeat) {
        for (int value = 0; value < 256; ++value) {
            ramp += char(value);
            // Moves the midpoint to zero and scales by 256: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            widened += Le16(quint16(qint16((value - 128) * 256))) + Le16(quint16(qint16((value - 128) * 256)));
        }
    }
    QTest::newRow("8-bit mono widens to 16 bits, 128 silent") << PcmImage(48000, 8, 1, ramp) << widened << 2;
}

void TestWaveConversion::sameRateKeepsEverySample()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, expected);
    QFETCH(int, tolerance);

    const QByteArray converted = TAudioPlayer::Shared().Convert(image);
    // A wrong size ends the test here, so the loop below can read both arrays at the same offsets.
    QCOMPARE(converted.size(), expected.size());
    for (qsizetype at = 0; at < expected.size(); at += 2) {
        const int difference = qint16(ReadLe16(converted, at)) - qint16(ReadLe16(expected, at));
        QVERIFY2(std::abs(difference) <= tolerance,
                 qPrintable(QString("sample %1: %2 off").arg(at / 2).arg(difference)));
    }
}

void TestWaveConversion::resamplingKeepsPitchLoudnessAndLength_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QList<double>>("pitches");  // one a channel

    QTest::newRow("8-bit mono at 11,025 Hz, as the chime") << 11025 << 8 << QList<double>{440};
    QTest::newRow("16-bit mono at 22,050 Hz, as the knock") << 22050 << 16 << QList<double>{440};
    // The two channels differ in pitch so that swapped or mixed channels fail the pitch check.
    QTest::newRow("16-bit stereo at 22,050 Hz, as the fanfare") << 22050 << 16 << QList<double>{440, 660};
    QTest::newRow("16-bit mono at 8,000 Hz") << 8000 << 16 << QList<double>{1000};
    QTest::newRow("16-bit stereo at 44,100 Hz") << 44100 << 16 << QList<double>{660, 440};
    // The one row that lowers the rate; the others raise it.
    QTest::newRow("8-bit stereo at 96,000 Hz") << 96000 << 8 << QList<double>{880, 440};
}

void TestWaveConversion::resamplingKeepsPitchLoudnessAndLength()
{
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(QList<double>, pitches);

    const int channels = int(pitches.size());
    const QByteArray samples = Tones(rate, bits, pitches, 0.5);
    const QByteArray converted =
        TAudioPlayer::Shared().Convert(PcmImage(quint32(rate), quint16(bits), quint16(channels), samples));

    const qsizetype frames = samples.size() / (channels * bits / 8);
    // Rounds down: 5,512 frames at 11,025 Hz should become 23,997. The check below allows a
    // millisecond either way, 48 frames.
    const qsizetype expectedFrames = frames * OutputRate / rate;
    const qsizetype convertedFrames = converted.size() / TAudioPlayer::OutputBytesPerFrame;
    QVERIFY2(std::abs(convertedFrames - expectedFrames) <= OutputRate / 1000,
             qPrintable(QString("%1 frames, %2 expected").arg(convertedFrames).arg(expectedFrames)));
    for (int output = 0; output < OutputChannels; ++output) {
        // A mono sound plays the same on both channels; a stereo one keeps its channels apart.
        const int input = channels == 1 ? 0 : output;
        const TSamples original =
            Middle(bits == 8 ? Channel8(samples, channels, input) : Channel(samples, channels, input));
        const TSamples heard = Middle(Channel(converted, OutputChannels, output));
        // Half a percent is 2.2 Hz at 440 Hz, far less than the distance between the two pitches
        // of a stereo row.
        QVERIFY2(std::abs(Pitch(heard, OutputRate) - pitches[input]) < pitches[input] * 0.005,
                 qPrintable(QString("channel %1 at %2 Hz").arg(output).arg(Pitch(heard, OutputRate))));
        QVERIFY2(std::abs(Rms(heard) / Rms(original) - 1) < 0.02,
                 qPrintable(QString("channel %1 at %2 of its loudness").arg(output).arg(Rms(heard) / Rms(original))));
    }
}

void TestWaveConversion::gameSoundsKeepLengthAndLoudness_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("frames");  // that the decoder makes of it

    // MS ADPCM decodes to all 56,640 frames that the fact chunk counts, the short last block
    // included.
    const QByteArray fanfare = SoundFile("high-score.wav");
    // Checks the sound file itself, so that a changed fanfare is reported here and not as a fault
    // of the conversion.
    QCOMPARE(int(ReadLe32(fanfare, FindChunk(fanfare, "fact").Offset)), 56640);
    QTest::newRow("chime") << SoundFile("line-cleared.wav") << 1714;
    QTest::newRow("knock") << SoundFile("refused.wav") << 7846 / 2;
    QTest::newRow("fanfare") << fanfare << 56640;
}

void TestWaveConversion::gameSoundsKeepLengthAndLoudness()
{
    QFETCH(QByteArray, image);
    QFETCH(int, frames);

    SDL_AudioSpec format{};
    const QByteArray decoded = Decoded(image, format);
    // SDL keeps the sample width in the format value; 16-bit stereo comes to 4 bytes a frame.
    const int decodedBytesPerFrame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    QCOMPARE(decoded.size(), qsizetype(frames) * decodedBytesPerFrame);

    const QByteArray converted = TAudioPlayer::Shared().Convert(image);
    // The widening to qsizetype comes before the multiplication: 56,640 times 48,000 is
    // 2,718,720,000, more than a 32-bit int holds.
    const qsizetype expectedFrames = qsizetype(frames) * OutputRate / format.freq;
    const qsizetype convertedFrames = converted.size() / TAudioPlayer::OutputBytesPerFrame;
    QVERIFY2(std::abs(convertedFrames - expectedFrames) <= OutputRate / 1000,
             qPrintable(QString("%1 frames, %2 expected").arg(convertedFrames).arg(expectedFrames)));
    for (int output = 0; output < OutputChannels; ++output) {
        const int input = format.channels == 1 ? 0 : output;
        // The width comes from the decoder's format, not the file's, because compressed samples
        // are wider once decoded.
        const TSamples original = SDL_AUDIO_BITSIZE(format.format) == 8 ? Channel8(decoded, format.channels, input)
                                                                        : Channel(decoded, format.channels, input);
        // Compares the whole sounds, without Middle, as their loudness need not be steady. The
        // ends count too, and the tolerance is 5 percent where the tones have 2.
        const double ratio = Rms(Channel(converted, OutputChannels, output)) / Rms(original);
        QVERIFY2(std::abs(ratio - 1) < 0.05,
                 qPrintable(QString("channel %1 at %2 of its loudness").arg(output).arg(ratio)));
    }
}

QTEST_GUILESS_MAIN(TestWaveConversion)
#include "test_wave_conversion.moc"
