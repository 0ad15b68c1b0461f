// TWave, a component that holds one sound as a WAV file image and plays it, and its TWaveData.
#pragma once

#include "ComponentStream.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <stdexcept>

// The assignment error: an object was asked to copy one of a kind it cannot copy.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of one WAV file image, stored in a form as the binary property "Data".
class TWaveData : public QObject, public TPersistent {
    Q_OBJECT
public:
    explicit TWaveData(QObject* parent = nullptr);
    ~TWaveData() override;

    bool IsEmpty() const;
    qint32 Size() const;
    // The wave bytes; meaningful only while Size is not 0.
    const char* Buffer() const;
    // The wave bytes as one value, empty for an empty wave.
    QByteArray Image() const;

    void Clear();
    void SetData(qint32 count, const char* source);

    // nullptr empties the wave, a TWaveData is copied; any other object raises EConvertError and
    // leaves the bytes as they are.
    virtual void Assign(const QObject* source);
    // The payload of "Data": a 32-bit little-endian count N, then N bytes. N of 0 or less gives an
    // empty wave; a payload shorter than N + 4 bytes empties the wave and raises EReadError.
    virtual void ReadData(QIODevice& stream);
    virtual void WriteData(QIODevice& stream) const;
    // A missing, unreadable or empty file leaves the wave empty, silently.
    virtual void LoadFromFile(const QString& fileName);
    // Starts the sound and returns at once; an empty or broken wave plays nothing.
    virtual void Play() const;

    void DefineProperties(TFiler& filer) override;

private:
    QByteArray FBuffer;
};

// A non-visual component that plays its wave on request. The objectName is the component's name
// in its form ("Wave1", "Wave2").
class TWave : public QObject {
    Q_OBJECT
    Q_PROPERTY(TWaveData* WaveData READ WaveData WRITE SetWaveData)
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TWave(QObject* owner = nullptr);
    ~TWave() override;

    TWaveData* WaveData() const;
    // Copies Value's bytes into the owned wave data; the owned object stays the same.
    void SetWaveData(TWaveData* value);

    const TNotifyEvent& OnPlay() const;
    void SetOnPlay(TNotifyEvent value);

    // Runs OnPlay (also for an empty wave), then starts the sound.
    void Play();

private:
    TWaveData* FWaveData;
    TNotifyEvent FOnPlay;
};
