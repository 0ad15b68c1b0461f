// The process's one sound player: WAV file images from memory on one SDL audio device, one at a time.
#pragma once

#include <QByteArray>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

struct TSdlAudioLibrary;

// A sound in the player's output format, made from a WAV image on its first play and kept by its
// owner so that later plays only queue it. Samples is empty where the image holds no playable sound.
struct TPlayableSound {
    bool Made = false;
    QByteArray Samples;
};

class TAudioPlayer {
public:
    // Every sound is converted to this one format, and the device is opened in it once: a sound of
    // another format then needs no new device, which would cost a round trip to the sound server.
    static constexpr int OutputRate = 48000;
    static constexpr int OutputChannels = 2;
    static constexpr int OutputBytesPerFrame = OutputChannels * 2;  // 16-bit signed, native byte order

    // One audio device serves every wave, so that a new sound replaces the one still playing.
    static TAudioPlayer& Shared();

    TAudioPlayer(const TAudioPlayer&) = delete;
    TAudioPlayer& operator=(const TAudioPlayer&) = delete;

    // Stops the sound that is playing and starts Image, a RIFF WAVE file image (PCM or MS ADPCM),
    // without waiting for it to play. The first play of Sound fills it from Image; later plays
    // reuse it, so its owner keeps it until Image changes. A broken image, a sound server that is
    // gone, or no audio at all plays nothing; a lost device is opened again in the background.
    void Play(const QByteArray& Image, TPlayableSound& Sound);
    // The same, for a caller that keeps no converted sound.
    void Play(const QByteArray& Image);
    // Image decoded and converted to the output format; empty when it holds no playable sound or
    // SDL is missing.
    QByteArray Convert(const QByteArray& Image);
    // Silences the device at once.
    void Stop();
    // Bytes of output-format sound not yet taken by the device.
    qint64 PendingBytes() const;
    // Closes the device, so that all it took is out; the next Play opens it again as the first did.
    void Close();

private:
    TAudioPlayer() = default;
    ~TAudioPlayer();

    bool LoadSdl();
    void KeepDeviceOpen();
    void StartOpening(quint32 LostDevice);
    void AdoptOpenedDevice(std::chrono::milliseconds Wait);

    // An opening of the device on a thread of its own, so that a sound server that is slow or
    // gone never holds up the caller.
    struct TOpening {
        std::thread Worker;
        std::future<quint32> Device;
    };

    enum class TSdlState { Untried, Loaded, Missing };
    TSdlState SdlState = TSdlState::Untried;
    const TSdlAudioLibrary* Sdl = nullptr;
    quint32 Device = 0;
    std::optional<TOpening> Opening;
    // The first opening is waited for, within a bound, so that the first sound is heard.
    bool FirstOpening = true;
    std::chrono::steady_clock::time_point LastOpeningStart;
};
