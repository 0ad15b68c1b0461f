// The process's one sound player: WAV file images from memory on one SDL audio device, one at a time.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

struct SDL_Thread;
struct TSdlAudioLibrary;
struct TDeviceFeed;

// An open device and the sound it is fed from, which its device thread reads under its lock.
// Each device has a feed of its own: a lost device still runs until it is closed.
struct TAudioOutput {
    quint32 Device = 0;
    std::unique_ptr<TDeviceFeed> Feed;
};

// An opening of the device on a thread of its own, so that a sound server that is slow or gone
// never holds up the caller. It closes the lost device it is given first.
struct TAudioOpening {
    SDL_Thread* Worker = nullptr;
    std::future<TAudioOutput> Opened;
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
    // without waiting for it to play. Image is converted to the output format on its first play and
    // the result kept for as long as Image is among the last few played, so later plays of the same
    // bytes, from the same wave or another one, only hand it to the device. A broken image, a sound
    // server that is gone, or no audio at all plays nothing; a device whose server has gone is
    // opened again in the background, and a later play is heard once the server is back.
    void Play(const QByteArray& Image);
    // Image decoded and converted to the output format; empty when it holds no playable sound or
    // SDL is missing.
    QByteArray Convert(const QByteArray& Image);
    // Silences the device at once.
    void Stop();
    // Bytes of the sound not yet taken by the device.
    qint64 PendingBytes() const;
    // Closes the device, so that all it took is out; the next Play opens it again as the first did.
    void Close();

private:
    TAudioPlayer() = default;
    ~TAudioPlayer();

    bool LoadSdl();
    const QByteArray& Converted(const QByteArray& Image);
    void KeepDeviceOpen();
    void StartOpening(TAudioOutput Lost);
    void AdoptOpenedDevice(std::chrono::milliseconds Wait);

    enum class TSdlState { Untried, Loaded, Missing };
    TSdlState SdlState = TSdlState::Untried;
    const TSdlAudioLibrary* Sdl = nullptr;
    TAudioOutput Output;
    std::optional<TAudioOpening> Opening;
    // The latest images played and what they became, most recent first. Keyed by the bytes, so a
    // wave whose data changes is converted again, and a wave made anew with the same bytes (a
    // dialog's, each time it opens) is not.
    QList<QPair<QByteArray, QByteArray>> Conversions;
    // The first opening is waited for, within a bound, so that the first sound is heard.
    bool FirstOpening = true;
    std::chrono::steady_clock::time_point LastOpeningStart;
};
