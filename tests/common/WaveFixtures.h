// Fixtures for the wave tests: little-endian fields, WAV images, and a player made ready.
#pragma once

#include "AudioPlayer.h"
#include "SoundFiles.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>
#include <QThread>

inline QByteArray Le32(quint32 Value)
{
    char bytes[4];
    qToLittleEndian(Value, bytes);
    return QByteArray(bytes, 4);
}

inline QByteArray Le16(quint16 Value)
{
    char bytes[2];
    qToLittleEndian(Value, bytes);
    return QByteArray(bytes, 2);
}

inline quint32 ReadLe32(const QByteArray& Bytes, qsizetype Offset)
{
    return qFromLittleEndian<quint32>(Bytes.constData() + Offset);
}

inline quint16 ReadLe16(const QByteArray& Bytes, qsizetype Offset)
{
    return qFromLittleEndian<quint16>(Bytes.constData() + Offset);
}

struct TChunk {
    QByteArray Id;
    qsizetype Offset;  // of the chunk's body
    quint32 Length;
};

// The chunks of a well-formed RIFF WAVE image, in order.
inline QList<TChunk> Chunks(const QByteArray& Image)
{
    QList<TChunk> chunks;
    qsizetype offset = 12;
    while (offset + 8 <= Image.size()) {
        const quint32 length = ReadLe32(Image, offset + 4);
        chunks.append({Image.mid(offset, 4), offset + 8, length});
        offset += 8 + length + (length & 1);
    }
    return chunks;
}

inline TChunk FindChunk(const QByteArray& Image, const QByteArray& Id)
{
    for (const TChunk& chunk : Chunks(Image)) {
        if (chunk.Id == Id)
            return chunk;
    }
    return {Id, -1, 0};
}

// A PCM WAV image with the plain 44-byte header.
inline QByteArray PcmImage(quint32 Rate, quint16 Bits, quint16 Channels, const QByteArray& Samples)
{
    const quint16 frameBytes = quint16(Channels * Bits / 8);
    return "RIFF" + Le32(quint32(36 + Samples.size())) + "WAVE" + "fmt " + Le32(16) + Le16(1) + Le16(Channels) +
           Le32(Rate) + Le32(Rate * frameBytes) + Le16(frameBytes) + Le16(Bits) + "data" +
           Le32(quint32(Samples.size())) + Samples;
}

// Count 16-bit samples that all hold Value.
inline QByteArray ConstantSamples16(qsizetype Count, qint16 Value)
{
    QByteArray samples;
    for (qsizetype i = 0; i < Count; ++i)
        samples += Le16(quint16(Value));
    return samples;
}

// Count 16-bit samples of noise from a fixed seed.
inline QByteArray NoiseSamples16(qsizetype Count, quint32 Seed)
{
    QRandomGenerator random(Seed);
    QByteArray samples;
    for (qsizetype i = 0; i < Count; ++i)
        samples += Le16(quint16(random.bounded(-20000, 20000)));
    return samples;
}

// Has the shared player open its device (and convert Ahead), and waits, within a bound, until it is
// ready: a play that comes before plays nothing.
inline bool ReadyPlayer(const QList<QByteArray>& Ahead = {})
{
    TAudioPlayer& player = TAudioPlayer::Shared();
    player.Prepare(Ahead);
    const QDeadlineTimer deadline(15000);
    while (!player.IsReady()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}
