// TWaveData and TWave: holding, storing, loading and playing one WAV file image.
#include "UWave.h"

#include "AudioPlayer.h"

#include <QFile>
#include <QtEndian>

#include <limits>

TWaveData::TWaveData(QObject* Parent) : QObject(Parent)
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

void TWaveData::SetData(qint32 Count, const char* Source)
{
    Clear();
    if (Count > 0)
        FBuffer = QByteArray(Source, Count);
}

void TWaveData::Assign(const QObject* Source)
{
    if (Source == nullptr) {
        Clear();
        return;
    }
    if (const auto* wave = qobject_cast<const TWaveData*>(Source)) {
        // Assigning a wave to itself keeps its bytes, where clearing first would lose them.
        if (wave != this)
            SetData(wave->Size(), wave->Buffer());
        return;
    }
    throw EConvertError(
        QStringLiteral("Cannot assign a %1 to a %2")
            .arg(QLatin1String(Source->metaObject()->className()), QLatin1String(metaObject()->className()))
            .toStdString());
}

void TWaveData::ReadData(QIODevice& Stream)
{
    Clear();
    char countBytes[4];
    if (Stream.read(countBytes, 4) != 4)
        throw EReadError("Stream read error");
    const qint32 count = qFromLittleEndian<qint32>(countBytes);
    if (count <= 0)
        return;
    // Checked before reading, so a bad count cannot make us allocate what the stream lacks.
    if (!Stream.isSequential() && Stream.bytesAvailable() < count)
        throw EReadError("Stream read error");
    QByteArray bytes = Stream.read(count);
    if (bytes.size() != count)
        throw EReadError("Stream read error");
    FBuffer = std::move(bytes);
}

void TWaveData::WriteData(QIODevice& Stream) const
{
    char countBytes[4];
    qToLittleEndian(Size(), countBytes);
    Stream.write(countBytes, 4);
    Stream.write(FBuffer);
}

void TWaveData::LoadFromFile(const QString& FileName)
{
    Clear();
    QFile file(FileName);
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

void TWaveData::DefineProperties(TFiler& Filer)
{
    Filer.DefineBinaryProperty(
        "Data", [this](QIODevice& Stream) { ReadData(Stream); }, [this](QIODevice& Stream) { WriteData(Stream); },
        !IsEmpty());
}

TWave::TWave(QObject* Owner) : QObject(Owner), FWaveData(new TWaveData(this))
{
    FWaveData->setObjectName(QStringLiteral("WaveData"));
}

TWave::~TWave() = default;  // the owned wave data goes with its QObject parent

TWaveData* TWave::WaveData() const
{
    return FWaveData;
}

void TWave::SetWaveData(TWaveData* Value)
{
    FWaveData->Assign(Value);
}

const TWave::TNotifyEvent& TWave::OnPlay() const
{
    return FOnPlay;
}

void TWave::SetOnPlay(TNotifyEvent Value)
{
    FOnPlay = std::move(Value);
}

void TWave::Play()
{
    if (FOnPlay)
        FOnPlay(this);
    FWaveData->Play();
}
