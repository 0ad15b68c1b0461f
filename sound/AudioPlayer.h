// The process's one sound player: WAV file images from memory on one SDL audio device, one at a time.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

class QTimer;

struct TSdlAudioLibrary;
struct TDeviceFeed;

// An open device and the sound it is fed from, which its device thread reads under its lock.
// Each device has a feed of its own: a lost device still runs until it is closed.
struct TAudioOutput {
    quint32 Device = 0;
    std::unique_ptr<TDeviceFeed> Feed;
};

// Images and what they became in the output format, most recent first.
using TConversions = QList<QPair<QByteArray, QByteArray>>;

// What an opening hands over: SDL (nullptr where it is missing), the device (none where it would
// not open) and the sounds it converted ahead.
struct TOpenedAudio {
    const TSdlAudioLibrary* Sdl = nullptr;
    TAudioOutput Output;
    TConversions Conversions;
    // The device was closed on purpose, idle, and none opened: the next play opens one at once.
    bool Rested = false;
};

// Loading SDL, opening the device and converting sounds, on a thread of its own, so that neither a
// sound server that is slow or gone nor the work itself ever holds up the caller. It closes the
// lost device it is given first.
struct TAudioOpening {
    std::thread Worker;
    std::future<TOpenedAudio> Opened;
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

    // Loads SDL, opens the device and converts Images to the output format, all off the calling
    // thread, and returns at once. Every later opening (after the sound server was lost) converts
    // them too, where they are not converted already.
    void Prepare(const QList<QByteArray>& images);
    // Whether the device is open and the sounds given to Prepare are converted; never waits.
    bool IsReady();
    // Stops the sound that is playing and starts Image, a RIFF WAVE file image (PCM or MS ADPCM),
    // without waiting for it to play or for the device. Before the device is ready it plays nothing
    // (and starts the opening, where none has started). A device at rest after its last sound opens
    // again off the calling thread, and the sound starts from the caller's event loop once it is open. Image is converted on its first play unless
    // Prepare converted it, and the result kept for as long as Image is among the last few played,
    // so later plays of the same bytes, from the same wave or another one, only hand it to the
    // device. A broken image, a sound server that is gone, or no audio at all plays nothing; a device
    // whose server has gone is opened again in the background, and a later play is heard once the
    // server is back.
    void Play(const QByteArray& image);
    // Image decoded and converted to the output format; empty when it holds no playable sound or
    // SDL is missing.
    QByteArray Convert(const QByteArray& image);
    // Silences the device at once.
    void Stop();
    // Bytes of the sound not yet taken by the device.
    qint64 PendingBytes() const;
    // Closes the device, so that all it took is out; the next Play or Prepare opens it again.
    void Close();
    // Whether a device is open (or opening) now; the player closes it once its last sound has
    // ended, while the caller's event loop runs, so that no thread wakes while nothing plays.
    bool DeviceOpen() const { return Output.Device != 0 || Opening.has_value(); }

private:
    TAudioPlayer() = default;
    ~TAudioPlayer();
    // Waits a moment for an opening still under way, then closes the device within a bound; after
    // it the player opens nothing more.
    void End();

    const QByteArray& Converted(const QByteArray& image);
    void Remember(QByteArray image, QByteArray sound);
    void KeepDeviceOpen();
    // An opening that only closes the device in hand, when Open is false.
    void StartOpening(bool open = true);
    void AdoptOpenedDevice(std::chrono::milliseconds wait);
    // Feeds Sound to the open device from its start.
    void Feed(const QByteArray& sound);
    // Runs on the caller's thread, from its event loop: takes an opening that has finished, starts
    // the sound that waited for it, and closes the device once nothing is left to play.
    void Watch();
    void WatchAgainIn(std::chrono::milliseconds delay);

    // Set by the first opening that finished; SDL itself is loaded by the opening.
    const TSdlAudioLibrary* Sdl = nullptr;
    bool SdlMissing = false;
    TAudioOutput Output;
    std::optional<TAudioOpening> Opening;
    // The sounds to convert ahead, given to Prepare.
    QList<QByteArray> Ahead;
    // Keyed by the bytes, so a wave whose data changes is converted again, and a wave made anew with
    // the same bytes (a dialog's, each time it opens) is not.
    TConversions Conversions;
    // An opening that failed is tried again on a later play, but not on every one.
    bool Retrying = false;
    // Closed because nothing played, rather than lost: a play opens it again at once.
    bool Rested = false;
    // A sound asked for while the device reopened after a rest, and when.
    QByteArray Waiting;
    std::chrono::steady_clock::time_point WaitingSince;
    // Wakes the caller's thread for Watch: while an opening is under way, and when the sound playing
    // should have ended; never while nothing plays.
    std::unique_ptr<QTimer> Watcher;
    bool Ended = false;
    std::chrono::steady_clock::time_point LastOpeningStart;
};
