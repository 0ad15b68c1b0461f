// Fuzz target: bytes as a wave's data, through the structural check and the decoders to the samples the player is handed.
#include "AudioPlayer.h"
#include "FuzzCheck.h"
#include "WaveImage.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// What a wave's "fmt " and "data" chunks declare, found without the reader under test.
struct TDeclared {
    quint16 FormatTag = 0;
    quint16 Channels = 0;
    quint32 Rate = 0;
    quint16 BlockAlign = 0;
    quint16 FramesPerBlock = 0;  // of the ADPCM formats
    qint64 DataLength = 0;
    std::optional<quint32> FactFrames;  // what a "fact" chunk ahead of the data says
};

quint16 Le16(const QByteArray& Bytes, qint64 At)
{
    return qFromLittleEndian<quint16>(Bytes.constData() + At);
}
quint32 Le32(const QByteArray& Bytes, qint64 At)
{
    return qFromLittleEndian<quint32>(Bytes.constData() + At);
}

// The first "fmt " chunk and the first "data" chunk after it, whose body must lie in the image.
std::optional<TDeclared> Declared(const QByteArray& Image)
{
    std::optional<TDeclared> declared;
    for (qint64 at = 12; at + 8 <= Image.size();) {
        const QByteArray id = Image.mid(at, 4);
        const qint64 length = Le32(Image, at + 4);
        const qint64 body = at + 8;
        if (length > Image.size() - body)
            return std::nullopt;
        if (id == "fmt " && !declared && length >= 16) {
            declared =
                TDeclared{Le16(Image, body), Le16(Image, body + 2), Le32(Image, body + 4), Le16(Image, body + 12), 0, 0,
                          std::nullopt};
            // The frames a block holds stand after the size of the format's extra bytes, and only
            // where that size says they are there; past it, the bytes mean nothing to a decoder.
            if (length >= 20 && Le16(Image, body + 16) >= 2)
                declared->FramesPerBlock = Le16(Image, body + 18);
        } else if (id == "fact" && declared && length >= 4) {
            declared->FactFrames = Le32(Image, body);
        } else if (id == "data" && declared) {
            declared->DataLength = length;
            return declared;
        }
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

// The most frames the data chunk can hold: whole blocks of PCM frames, or for the ADPCM formats
// (MS 2, IMA 0x11) each block begun, a short last one included, counted whole, and no more than
// their "fact" chunk says (the player has the decoder stop there).
qint64 DeclaredFrames(const TDeclared& Declared)
{
    if (Declared.BlockAlign == 0)
        return 0;
    if (Declared.FormatTag == 0x0002 || Declared.FormatTag == 0x0011) {
        if (Declared.Channels == 0)
            return 0;
        // Where the header leaves out the frames a block holds, a bound: two 4-bit samples a byte
        // of each channel, and two frames more for those a block's header holds.
        const qint64 perBlock =
            Declared.FramesPerBlock != 0 ? Declared.FramesPerBlock : 2 * Declared.BlockAlign / Declared.Channels + 2;
        const qint64 blocks = (Declared.DataLength + Declared.BlockAlign - 1) / Declared.BlockAlign;
        return std::min<qint64>(blocks * perBlock, Declared.FactFrames.value_or(UINT32_MAX));
    }
    return Declared.DataLength / Declared.BlockAlign;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool wellFormed = IsWellFormedWaveImage(image);
    const QByteArray sound = TAudioPlayer::Shared().Convert(image);
    if (sound.isEmpty())
        return 0;

    Require(wellFormed, "only a well-formed image is decoded");
    const std::optional<TDeclared> declared = Declared(image);
    Require(declared.has_value(), "a decoded image has a format chunk and a data chunk within it");
    Require(sound.size() % TAudioPlayer::OutputBytesPerFrame == 0, "the sound is whole frames of the output format");
    // Resampling to the output rate may round up by a frame. In doubles, since frames times the
    // output rate can pass 64 bits.
    const double frames = double(sound.size() / TAudioPlayer::OutputBytesPerFrame);
    const double most =
        declared->Rate == 0 ? 0 : double(DeclaredFrames(*declared)) * TAudioPlayer::OutputRate / declared->Rate + 1;
    Require(frames <= most, "no more samples than the header declares");
    return 0;
}
