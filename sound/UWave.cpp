// TWaveData and TWave: holding, storing, loading and playing one WAV file image.
#include "UWave.h"

#include "AudioPlayer.h"

#include <QFile>
#include <QtEndian>

#include <limits>

TWaveData::TWaveData(QObject* parent) : QObject(parent)
{
}

TWaveData::~TWaveData()
{
    Clear();
}

bool TWaveData::IsEmpty() const
{
    return FBuffer.isEmpty();
}

qint32 TWaveData::Size() const
{
    return qint32(FBuffer.size());
}

const char* TWaveData::Buffer() const
{
    return FBuffer.constData();
}

QByteArray TWaveData::Image() const
{
    return FBuffer;
}

void TWaveData::Clear()
{
    // Releases the memory rather than keeping it for reuse: a cleared wave holds nothing.
    FBuffer = QByteArray();
}

void TWaveData::SetData(qint32 count, const char* source)
{
    Clear();
    if (count > 0)
        FBuffer = QByteArray(source, count);
}

void TWaveData::Assign(const QObject* source)
{
    if (source == nullptr) {
        Clear();
        return;
    }
    if (const auto* wave = qobject_cast<const TWaveData*>(source)) {
        // Assigning a wave to itself keeps its bytes, where clearing first would lose them.
        if (wave != this)
            SetData(wave->Size(), wave->Buffer());
        return;
    }
    throw EConvertError(
        QStringLiteral("Cannot assign a %1 to a %2")
            .arg(QLatin1String(source->metaObject()->className()), QLatin1String(metaObject()->className()))
            .toStdString());
}

void TWaveData::ReadData(QIODevice& stream)
{
    Clear();
    char countBytes[4];
    if (stream.read(countBytes, 4) != 4)
        throw EReadError("Stream read error");
    const qint32 count = qFromLittleEndian<qint32>(countBytes);
    if (count <= 0)
        return;
    // Checked before reading, so a bad count cannot make us allocate what the stream lacks.
    if (!stream.isSequential() && stream.bytesAvailable() < count)
        throw EReadError("Stream read error");
    QByteArray bytes = stream.read(count);
    if (bytes.size() != count)
        throw EReadError("Stream read error");
    FBuffer = std::move(bytes);
}

void TWaveData::WriteData(QIODevice& stream) const
{
    char countBytes[4];
    qToLittleEndian(Size(), countBytes);
    stream.write(countBytes, 4);
    stream.write(FBuffer);
}

void TWaveData::LoadFromFile(const QString& fileName)
{
    Clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    // A read that stops short of the file's length is a failed read: the wave stays empty.
    if (file.error() == QFileDevice::NoError && bytes.size() == file.size() &&
        bytes.size() <= std::numeric_limits<qint32>::max())
        FBuffer = std::move(bytes);
}

void TWaveData::Play() const
{
    if (!IsEmpty())
        TAudioPlayer::Shared().Play(FBuffer);
}

void TWaveData::DefineProperties(TFiler& filer)
{
    filer.DefineBinaryProperty(
        "Data", [this](QIODevice& stream) { ReadData(stream); }, [this](QIODevice& stream) { WriteData(stream); },
        !IsEmpty());
}

TWave::TWave(QObject* owner) : QObject(owner), FWaveData(new TWaveData(this))
{
    FWaveData->setObjectName(QStringLiteral("WaveData"));
}

TWave::~TWave() = default;  // the owned wave data goes with its QObject parent

TWaveData* TWave::WaveData() const
{
    return FWaveData;
}

void TWave::SetWaveData(TWaveData* value)
{
    FWaveData->Assign(value);
}

const TWave::TNotifyEvent& TWave::OnPlay() const
{
    return FOnPlay;
}

void TWave::SetOnPlay(TNotifyEvent value)
{
    FOnPlay = std::move(value);
}

void TWave::Play()
{
    if (FOnPlay)
        FOnPlay(this);
    FWaveData->Play();
}
