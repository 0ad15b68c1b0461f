// The game's sounds as the tests make them, independently of the player and of SDL: each WAV file
// decoded here (PCM and MS ADPCM), resampled with a windowed sinc to the output format, and a
// comparison that allows what two good resamplers differ by and nothing a lost stretch would cause.
#pragma once

#include "WaveFixtures.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

// Samples in [-1, 1), Channels interleaved.
struct TDecodedSound {
    int Rate = 0;
    int Channels = 0;
    QList<float> Samples;
};

// MS ADPCM as its format defines it: a block opens with each channel's predictor index, step
// and two first samples (the older one played first); then nibbles, high one first, alternating
// over the channels.
inline void DecodeMsAdpcmBlock(const QByteArray& Image, qsizetype Block, qsizetype BlockEnd, int Channels,
                               const QList<QPair<int, int>>& Coefficients, QList<float>& Samples)
{
    static constexpr int Adaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614,
                                           768, 614, 512, 409, 307, 230, 230, 230};
    const qsizetype header = 7 * Channels;
    if (BlockEnd - Block < header)
        return;
    QList<int> predictor(Channels), step(Channels), newer(Channels), older(Channels);
    for (int c = 0; c < Channels; ++c) {
        predictor[c] = std::min<int>(quint8(Image[Block + c]), int(Coefficients.size()) - 1);
        step[c] = qint16(ReadLe16(Image, Block + Channels + 2 * c));
        newer[c] = qint16(ReadLe16(Image, Block + 3 * Channels + 2 * c));
        older[c] = qint16(ReadLe16(Image, Block + 5 * Channels + 2 * c));
    }
    for (int c = 0; c < Channels; ++c)
        Samples.append(float(older[c]) / 32768.0f);
    for (int c = 0; c < Channels; ++c)
        Samples.append(float(newer[c]) / 32768.0f);
    int channel = 0;
    const auto decode = [&](int nibble) {
        const int c = channel;
        channel = (channel + 1) % Channels;
        const int predicted =
            (newer[c] * Coefficients[predictor[c]].first + older[c] * Coefficients[predictor[c]].second) / 256;
        const int sample = std::clamp(predicted + (nibble >= 8 ? nibble - 16 : nibble) * step[c], -32768, 32767);
        older[c] = newer[c];
        newer[c] = sample;
        step[c] = std::max(16, Adaptation[nibble] * step[c] / 256);
        Samples.append(float(sample) / 32768.0f);
    };
    for (qsizetype at = Block + header; at < BlockEnd; ++at) {
        decode(quint8(Image[at]) >> 4);
        decode(quint8(Image[at]) & 0x0f);
    }
}

// The sound of a PCM (8 or 16 bits) or MS ADPCM image; nothing for any other.
inline std::optional<TDecodedSound> DecodeWave(const QByteArray& Image)
{
    const TChunk format = FindChunk(Image, "fmt ");
    const TChunk data = FindChunk(Image, "data");
    if (format.Offset < 0 || data.Offset < 0)
        return std::nullopt;
    const int tag = ReadLe16(Image, format.Offset);
    TDecodedSound sound;
    sound.Channels = ReadLe16(Image, format.Offset + 2);
    sound.Rate = int(ReadLe32(Image, format.Offset + 4));
    const int blockAlign = ReadLe16(Image, format.Offset + 12);
    const int bits = ReadLe16(Image, format.Offset + 14);
    const QByteArray bytes = Image.mid(data.Offset, data.Length);
    if (tag == 1 && bits == 8) {
        for (const char byte : bytes)
            sound.Samples.append(float(int(quint8(byte)) - 128) / 128.0f);
    } else if (tag == 1 && bits == 16) {
        for (qsizetype at = 0; at + 2 <= bytes.size(); at += 2)
            sound.Samples.append(float(qint16(ReadLe16(bytes, at))) / 32768.0f);
    } else if (tag == 2) {
        const int coefficientCount = ReadLe16(Image, format.Offset + 20);
        QList<QPair<int, int>> coefficients;
        for (int i = 0; i < coefficientCount; ++i) {
            coefficients.append({qint16(ReadLe16(Image, format.Offset + 22 + 4 * i)),
                                 qint16(ReadLe16(Image, format.Offset + 24 + 4 * i))});
        }
        for (qsizetype block = 0; block < bytes.size(); block += blockAlign)
            DecodeMsAdpcmBlock(bytes, block, std::min<qsizetype>(block + blockAlign, bytes.size()), sound.Channels,
                               coefficients, sound.Samples);
        // The last block is padded; "fact" says how many frames the sound really has.
        if (const TChunk fact = FindChunk(Image, "fact"); fact.Offset >= 0)
            sound.Samples.resize(
                std::min<qsizetype>(sound.Samples.size(), qsizetype(ReadLe32(Image, fact.Offset)) * sound.Channels));
    } else {
        return std::nullopt;
    }
    return sound;
}

// Sound resampled to Rate with a Lanczos kernel of 16 lobes, mono spread to both of two channels,
// as 16-bit little-endian frames.
inline QByteArray Resampled(const TDecodedSound& Sound, int Rate, int Channels)
{
    constexpr int Lobes = 16;
    const qsizetype inFrames = Sound.Samples.size() / Sound.Channels;
    const qsizetype outFrames = inFrames * Rate / Sound.Rate;
    const double ratio = double(Sound.Rate) / Rate;
    const auto kernel = [](double x) {
        if (x == 0.0)
            return 1.0;
        if (std::abs(x) >= Lobes)
            return 0.0;
        const double px = std::numbers::pi * x;
        return Lobes * std::sin(px) * std::sin(px / Lobes) / (px * px);
    };
    QByteArray out;
    out.reserve(outFrames * Channels * 2);
    for (qsizetype frame = 0; frame < outFrames; ++frame) {
        const double at = double(frame) * ratio;
        const qsizetype first = qsizetype(std::floor(at)) - Lobes + 1;
        for (int c = 0; c < Channels; ++c) {
            const int from = std::min(c, Sound.Channels - 1);
            double sum = 0.0;
            for (qsizetype i = std::max<qsizetype>(first, 0); i < std::min(first + 2 * Lobes, inFrames); ++i)
                sum += Sound.Samples[i * Sound.Channels + from] * kernel(at - double(i));
            out += Le16(quint16(qint16(std::clamp(std::lround(sum * 32768.0), -32768L, 32767L))));
        }
    }
    return out;
}

// The game's sound file Name as the output format should carry it.
inline QByteArray ReferenceSound(const QString& Name, int Rate, int Channels)
{
    const std::optional<TDecodedSound> decoded = DecodeWave(SoundFile(Name));
    return decoded ? Resampled(*decoded, Rate, Channels) : QByteArray();
}

namespace ReferenceDetail {

inline qint16 SampleAt(const QByteArray& Frames, qsizetype Sample)
{
    return Sample >= 0 && 2 * Sample + 2 <= Frames.size() ? qint16(ReadLe16(Frames, 2 * Sample)) : 0;
}

// Energy of Heard against Reference over Count samples, from their given starts.
inline double DifferenceEnergy(const QByteArray& Heard, qsizetype HeardStart, const QByteArray& Reference,
                               qsizetype ReferenceStart, qsizetype Count)
{
    double energy = 0.0;
    for (qsizetype i = 0; i < Count; ++i) {
        const double d = double(SampleAt(Heard, HeardStart + i)) - double(SampleAt(Reference, ReferenceStart + i));
        energy += d * d;
    }
    return energy;
}

inline double Energy(const QByteArray& Frames, qsizetype Start, qsizetype Count)
{
    return DifferenceEnergy(QByteArray(), 0, Frames, Start, Count);
}

}  // namespace ReferenceDetail

// Whether Heard (16-bit frames of Channels, as recorded from a play on) holds Reference whole.
// Two good resamplers differ by a few per cent of the level where a sound holds much near its
// Nyquist frequency, and place its onset and its last faint sample a few frames apart; a lost or
// dropped stretch changes the level of its 10 ms, or moves the sound's end. So: found where its
// sound begins, the whole within a tenth of the reference's level, every 10 ms that is not near
// silence within half to twice its level, and the last sample that is not silence within 2.5 ms of
// the reference's. Empty when it does; else what went wrong, for a failure message.
inline QString ReferenceMismatch(const QByteArray& Heard, const QByteArray& Reference, int Rate, int Channels)
{
    using namespace ReferenceDetail;
    const qsizetype window = qsizetype(Rate) / 100 * Channels;  // samples
    const qsizetype referenceSamples = Reference.size() / 2;
    const auto firstAbove = [](const QByteArray& Frames, int Level) {
        for (qsizetype i = 0; 2 * i + 2 <= Frames.size(); ++i) {
            if (std::abs(SampleAt(Frames, i)) > Level)
                return i;
        }
        return qsizetype(-1);
    };
    const auto lastSounding = [](const QByteArray& Frames, qsizetype From) {
        for (qsizetype i = Frames.size() / 2 - 1; i >= From; --i) {
            if (SampleAt(Frames, i) != 0)
                return i;
        }
        return qsizetype(-1);
    };
    const auto milliseconds = [&](qsizetype Samples) { return Samples / Channels * 1000 / Rate; };
    const qsizetype heardOnset = firstAbove(Heard, 64);
    const qsizetype referenceOnset = firstAbove(Reference, 64);
    if (heardOnset < 0 || referenceOnset < 0)
        return QStringLiteral("no sound heard");
    // The best match near the onset, from where the reference's own sound would begin.
    qsizetype start = -1;
    double best = 0.0;
    for (qsizetype shift = -64; shift <= 64; ++shift) {
        const qsizetype candidate = heardOnset - referenceOnset + shift * Channels;
        const double difference =
            DifferenceEnergy(Heard, candidate, Reference, 0, std::min<qsizetype>(referenceSamples, 8 * window));
        if (start < 0 || difference < best) {
            best = difference;
            start = candidate;
        }
    }
    const double whole = Energy(Reference, 0, referenceSamples);
    const double wholeDifference = DifferenceEnergy(Heard, start, Reference, 0, referenceSamples);
    if (wholeDifference > whole / 100.0)
        return QString("heard %1 % off the reference's level over the whole sound")
            .arg(100.0 * std::sqrt(wholeDifference / whole), 0, 'f', 1);
    double loudest = 0.0;
    for (qsizetype at = 0; at < referenceSamples; at += window)
        loudest = std::max(loudest, Energy(Reference, at, window));
    for (qsizetype at = 0; at + window <= referenceSamples; at += window) {
        const double level = Energy(Reference, at, window);
        const double heard = Energy(Heard, start + at, window);
        if (level >= loudest * 1e-4 && (heard < level / 4.0 || heard > level * 4.0))
            return QString("at %1 ms of %2 ms: heard at %3 % of the reference's level")
                .arg(milliseconds(at))
                .arg(milliseconds(referenceSamples))
                .arg(100.0 * std::sqrt(heard / level), 0, 'f', 0);
    }
    const qsizetype heardEnd = lastSounding(Heard, start);
    const qsizetype referenceEnd = lastSounding(Reference, 0);
    if (std::abs((heardEnd - start) - referenceEnd) > window / 4)
        return QString("the sound ends at %1 ms, the reference at %2 ms")
            .arg(milliseconds(heardEnd - start))
            .arg(milliseconds(referenceEnd));
    return QString();
}
