// Walking the chunks of a RIFF WAVE file image.
#include "WaveImage.h"

#include <QtEndian>

namespace {

quint32 ReadLittleEndian32(const QByteArray& bytes, qint64 offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

}  // namespace

bool IsWellFormedWaveImage(const QByteArray& image)
{
    constexpr qint64 HeaderLength = 12;
    constexpr qint64 ChunkHeaderLength = 8;
    if (image.size() < HeaderLength || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return false;
    const qint64 end = qint64(ReadLittleEndian32(image, 4)) + 8;
    if (end > image.size())
        return false;
    bool format = false;
    bool data = false;
    qint64 offset = HeaderLength;
    while (offset < end) {
        if (end - offset < ChunkHeaderLength)
            return false;
        const QByteArray id = image.mid(offset, 4);
        const qint64 length = ReadLittleEndian32(image, offset + 4);
        const qint64 body = offset + ChunkHeaderLength;
        if (length > end - body)
            return false;
        if (id == "fmt ")
            format = true;
        else if (id == "data")
            data = data || format;
        // Chunks are padded to an even length; a last chunk may lack its pad byte.
        offset = qMin(end, body + length + (length & 1));
    }
    return format && data;
}
