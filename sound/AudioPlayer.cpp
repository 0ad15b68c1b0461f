// Converting WAV file images to one output format with SDL, and feeding them to one audio device
// that is opened, with the sounds converted ahead, off the calling thread and opened again when the
// sound server comes back.
#include "AudioPlayer.h"

#include "SdlAudioLibrary.h"
#include "WaveImage.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>

// The sound a device plays and how far it has got; read by the device thread, changed by Play,
// both under the device's lock.
struct TDeviceFeed {
    QByteArray Sound;
    qsizetype Position = 0;
};

namespace {

using namespace std::chrono_literals;

constexpr SDL_AudioFormat OutputFormat = AUDIO_S16SYS;
// Small device buffers keep the delay before a sound starts, and before a new sound cuts the old
// one off, at a few hundredths of a second.
constexpr Uint16 DeviceBufferFrames = 1024;
// While no device can be opened, a play tries again at most this often; a machine without audio
// then spends almost nothing on it.
constexpr auto RetryInterval = 1s;
// The game holds three sounds; a wave whose data changed has room beside them.
constexpr qsizetype RememberedConversions = 4;
// Closing a device whose sound server answers takes a few milliseconds. One whose server does not
// answer is left to the end of the process rather than waited for: the game must quit within a
// second whatever the server does, and a busy machine needs most of that for the rest of the end.
constexpr auto ClosingBound = 100ms;
// An open device wakes its thread a few hundred times a second, sound or not, so it is closed once
// its sound has ended. Closing drops what the server still holds, as much as half a second where
// the client library is told to buffer that much: the device rests this long after it has taken
// the sound's last byte. A play meanwhile keeps it open.
constexpr auto RestAfterSound = 1s;
// While the device opens again after a rest, how often the caller's thread looks whether it is
// open, to start the sound that waits for it.
constexpr auto ReopeningPoll = 2ms;
// A sound that waited longer than this for the device is dropped rather than heard late.
constexpr auto WaitingBound = 500ms;

// A final MS ADPCM block may be short; its whole frames are real sound. The "fact" chunk says how
// many frames the last block really holds.
void SetWaveHints(const TSdlAudioLibrary& sdl)
{
    sdl.SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    sdl.SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
}

// Runs on the device thread: the rest of the sound, then silence.
void SDLCALL FillDeviceBuffer(void* userData, Uint8* buffer, int length)
{
    TDeviceFeed& feed = *static_cast<TDeviceFeed*>(userData);
    const qsizetype taken = std::clamp<qsizetype>(feed.Sound.size() - feed.Position, 0, length);
    std::memcpy(buffer, feed.Sound.constData() + feed.Position, size_t(taken));
    std::memset(buffer + taken, 0, size_t(length - taken));
    feed.Position += taken;
}

// SDL with the settings every use of it needs, loaded once by whichever thread comes first. The
// hints are set before any thread can read them: SDL's hint list has no lock.
const TSdlAudioLibrary* LoadedSdl()
{
    static const TSdlAudioLibrary* const sdl = [] {
        const TSdlAudioLibrary* loaded = TSdlAudioLibrary::Load();
        if (loaded != nullptr) {
            // Audio brings up SDL's events, whose signal handlers would turn Ctrl+C and SIGTERM
            // into SDL quit events that nobody reads: the game would no longer stop on them.
            loaded->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            SetWaveHints(*loaded);
        }
        return loaded;
    }();
    return sdl;
}

QByteArray ConvertWave(const TSdlAudioLibrary& sdl, const QByteArray& image)
{
    if (!IsWellFormedWaveImage(image))
        return QByteArray();
    SDL_RWops* source = sdl.RWFromConstMem(image.constData(), int(image.size()));
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (source == nullptr || sdl.LoadWAV_RW(source, 1, &format, &decoded, &length) == nullptr)
        return QByteArray();
    const auto freeDecoded = qScopeGuard([&] { sdl.FreeWAV(decoded); });
    if (length == 0)
        return QByteArray();

    // One conversion of the whole sound: a streaming converter would hold back its last frames.
    SDL_AudioCVT conversion{};
    const int steps = sdl.BuildAudioCVT(&conversion, format.format, format.channels, format.freq, OutputFormat,
                                        TAudioPlayer::OutputChannels, TAudioPlayer::OutputRate);
    if (steps < 0)
        return QByteArray();
    QByteArray converted(qsizetype(length) * qMax(conversion.len_mult, 1), Qt::Uninitialized);
    std::copy_n(decoded, length, converted.data());
    conversion.buf = reinterpret_cast<Uint8*>(converted.data());
    conversion.len = int(length);
    if (steps > 0 && sdl.ConvertAudio(&conversion) != 0)
        return QByteArray();
    converted.truncate(steps > 0 ? conversion.len_cvt : int(length));
    converted.truncate(converted.size() - converted.size() % TAudioPlayer::OutputBytesPerFrame);
    // The conversion needed room for its widest step; what is kept is only the sound.
    converted.squeeze();
    return converted;
}

// Where Image stands among Conversions, or -1.
qsizetype IndexOfImage(const TConversions& conversions, const QByteArray& image)
{
    const auto known =
        std::find_if(conversions.cbegin(), conversions.cend(),
                     [&](const QPair<QByteArray, QByteArray>& conversion) { return conversion.first == image; });
    return known == conversions.cend() ? -1 : known - conversions.cbegin();
}

// What an opening works on: only what outlives the player or is the opening's own, so that an
// opening stuck on a sound server can be left behind at the program's end.
struct TOpeningJob {
    TAudioOutput Lost;
    QList<QByteArray> Images;
    // Whether a device is opened after the lost one is closed, and whether SDL's audio starts
    // afresh for it (a device reopened after a rest keeps the driver that served it).
    bool Open = true;
    bool Restart = true;
    TOpenedAudio Result;
};

// Runs on a thread of SDL's, which frees what SDL keeps for a thread when it ends (a thread of
// another kind would leave SDL's error text of that thread behind).
int SDLCALL OpenDevice(void* userData)
{
    TOpeningJob& job = *static_cast<TOpeningJob*>(userData);
    const TSdlAudioLibrary& sdl = *job.Result.Sdl;
    // Converted before the device opens, so that an open device means sounds ready to play.
    for (const QByteArray& image : job.Images)
        job.Result.Conversions.prepend({image, ConvertWave(sdl, image)});
    if (job.Lost.Device != 0)
        sdl.CloseAudioDevice(job.Lost.Device);
    job.Lost.Feed.reset();
    job.Result.Rested = !job.Open;
    if (!job.Open)
        return 0;
    // The audio subsystem starts afresh, so that SDL picks whichever driver works now: the sound
    // server may have come back after SDL fell back to another.
    const bool restart = job.Restart || sdl.WasInit(SDL_INIT_AUDIO) == 0;
    if (restart && sdl.WasInit(SDL_INIT_AUDIO) != 0)
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
    TAudioOutput& output = job.Result.Output;
    if (!restart || sdl.InitSubSystem(SDL_INIT_AUDIO) == 0) {
        output.Feed = std::make_unique<TDeviceFeed>();
        // The output format whatever the driver prefers: SDL converts where it must.
        SDL_AudioSpec wanted{};
        wanted.freq = TAudioPlayer::OutputRate;
        wanted.format = OutputFormat;
        wanted.channels = TAudioPlayer::OutputChannels;
        wanted.samples = DeviceBufferFrames;
        wanted.callback = FillDeviceBuffer;
        wanted.userdata = output.Feed.get();
        output.Device = sdl.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        // The device stays paused until the player adopts it: one left behind at the program's end
        // must never call back into a feed that has gone with its job.
        if (output.Device == 0)
            output.Feed.reset();
    }
    return 0;
}

// Loading SDL is most of the cost of the first sound, so it happens here too; SDL's own thread
// can only be started once it is loaded.
void RunOpening(std::unique_ptr<TOpeningJob> job, std::promise<TOpenedAudio> opened)
{
    job->Result.Sdl = LoadedSdl();
    if (job->Result.Sdl != nullptr) {
        if (SDL_Thread* worker = job->Result.Sdl->StartThread(OpenDevice, "ZenkleAudioOpen", job.get()))
            job->Result.Sdl->WaitThread(worker, nullptr);
    }
    opened.set_value(std::move(job->Result));
}

}  // namespace

TAudioPlayer& TAudioPlayer::Shared()
{
    static TAudioPlayer player;
    // An opening loads SDL through Qt's library loader, whose global state the process's end takes
    // apart in an order of its own, perhaps before this player: the player ends as the application
    // object goes, while all of Qt still stands.
    [[maybe_unused]] static const bool endsWithTheApplication = [] {
        qAddPostRoutine([] { Shared().End(); });
        return true;
    }();
    return player;
}

TAudioPlayer::~TAudioPlayer()
{
    End();
}

void TAudioPlayer::End()
{
    if (Ended)
        return;
    Ended = true;
    Watcher.reset();
    // An opening stuck on a sound server that does not answer must not hold up the program's end;
    // it keeps what it works on to itself. One still loading SDL is done in a moment and is waited
    // for, within the same bound as a closing.
    if (Opening) {
        if (Opening->Opened.wait_for(ClosingBound) != std::future_status::ready) {
            Opening->Worker.detach();
            return;
        }
        AdoptOpenedDevice(0ms);
    }
    if (Sdl == nullptr)
        return;
    // Closing waits for the device's thread, which may be waiting on the server: within a bound,
    // and past it the closing is left to the process's end, with the device and its feed.
    std::promise<void> closed;
    std::future<void> done = closed.get_future();
    std::thread closing(
        [sdl = Sdl, output = std::exchange(Output, TAudioOutput()), closed = std::move(closed)]() mutable {
            if (output.Device != 0)
                sdl->CloseAudioDevice(output.Device);
            output.Feed.reset();
            if (sdl->WasInit(SDL_INIT_AUDIO) != 0)
                sdl->QuitSubSystem(SDL_INIT_AUDIO);
            closed.set_value();
        });
    if (done.wait_for(ClosingBound) == std::future_status::ready)
        closing.join();
    else
        closing.detach();
}

QByteArray TAudioPlayer::Convert(const QByteArray& image)
{
    const TSdlAudioLibrary* const sdl = LoadedSdl();
    return sdl != nullptr ? ConvertWave(*sdl, image) : QByteArray();
}

void TAudioPlayer::Remember(QByteArray image, QByteArray sound)
{
    // Taken by value: either may be a conversion already in the list, which is about to move.
    if (const qsizetype known = IndexOfImage(Conversions, image); known >= 0)
        Conversions.removeAt(known);
    Conversions.prepend({std::move(image), std::move(sound)});
    if (Conversions.size() > RememberedConversions)
        Conversions.removeLast();
}

const QByteArray& TAudioPlayer::Converted(const QByteArray& image)
{
    const qsizetype known = IndexOfImage(Conversions, image);
    Remember(image, known >= 0 ? Conversions[known].second : ConvertWave(*Sdl, image));
    return Conversions.first().second;
}

void TAudioPlayer::StartOpening(bool open)
{
    if (Ended)
        return;
    auto job = std::make_unique<TOpeningJob>();
    job->Open = open;
    job->Restart = !Rested;
    if (!open)
        Rested = true;
    job->Lost = std::exchange(Output, TAudioOutput());
    for (const QByteArray& image : Ahead) {
        if (IndexOfImage(Conversions, image) < 0)
            job->Images.append(image);
    }
    std::promise<TOpenedAudio> opened;
    Opening.emplace();
    Opening->Opened = opened.get_future();
    Opening->Worker = std::thread(RunOpening, std::move(job), std::move(opened));
    LastOpeningStart = std::chrono::steady_clock::now();
    WatchAgainIn(ReopeningPoll);
}

void TAudioPlayer::AdoptOpenedDevice(std::chrono::milliseconds wait)
{
    if (!Opening || Opening->Opened.wait_for(wait) != std::future_status::ready)
        return;
    TOpenedAudio opened = Opening->Opened.get();
    Opening->Worker.join();
    Opening.reset();
    Sdl = opened.Sdl;
    SdlMissing = Sdl == nullptr;
    Output = std::move(opened.Output);
    Rested = opened.Rested;
    Retrying = Output.Device == 0 && !Rested;
    for (auto it = opened.Conversions.crbegin(); it != opened.Conversions.crend(); ++it)
        Remember(it->first, it->second);
    if (Output.Device == 0) {
        // An opening that failed: a sound that waited for it is not heard late, on a later one.
        if (!Rested)
            Waiting.clear();
        return;
    }
    if (!Waiting.isEmpty() && std::chrono::steady_clock::now() - WaitingSince < WaitingBound)
        Feed(Waiting);
    Waiting.clear();
    Sdl->PauseAudioDevice(Output.Device, 0);
    WatchAgainIn(0ms);
}

void TAudioPlayer::Feed(const QByteArray& sound)
{
    Sdl->LockAudioDevice(Output.Device);
    Output.Feed->Sound = sound;
    Output.Feed->Position = 0;
    Sdl->UnlockAudioDevice(Output.Device);
}

void TAudioPlayer::WatchAgainIn(std::chrono::milliseconds delay)
{
    // Without an event loop on the caller's thread nothing would ever fire: the device then stays
    // open, as it would without the watch.
    if (Ended || QCoreApplication::instance() == nullptr)
        return;
    if (!Watcher) {
        Watcher = std::make_unique<QTimer>();
        Watcher->setSingleShot(true);
        QObject::connect(Watcher.get(), &QTimer::timeout, [this] { Watch(); });
    }
    Watcher->start(delay);
}

void TAudioPlayer::Watch()
{
    AdoptOpenedDevice(0ms);
    if (Opening) {
        WatchAgainIn(ReopeningPoll);
        return;
    }
    // A play came while the device was closing: it opens again now.
    if (!Waiting.isEmpty()) {
        KeepDeviceOpen();
        return;
    }
    if (Output.Device == 0)
        return;
    if (const qint64 pending = PendingBytes(); pending > 0) {
        const auto playing = std::chrono::milliseconds(pending * 1000 / (OutputRate * OutputBytesPerFrame));
        WatchAgainIn(playing + RestAfterSound);
        return;
    }
    StartOpening(false);
}

void TAudioPlayer::KeepDeviceOpen()
{
    AdoptOpenedDevice(0ms);
    if (Opening || SdlMissing)
        return;
    if (Output.Device != 0) {
        // SDL stops a device whose server has gone; it never starts again, so a new one is opened.
        if (Sdl->GetAudioDeviceStatus(Output.Device) != SDL_AUDIO_STOPPED)
            return;
    } else if (Retrying && std::chrono::steady_clock::now() - LastOpeningStart < RetryInterval) {
        return;
    }
    StartOpening();
}

void TAudioPlayer::Prepare(const QList<QByteArray>& images)
{
    for (const QByteArray& image : images) {
        if (!Ahead.contains(image))
            Ahead.append(image);
    }
    KeepDeviceOpen();
}

bool TAudioPlayer::IsReady()
{
    AdoptOpenedDevice(0ms);
    // A device at rest opens again on the next play, which is then heard.
    return Rested || (!Opening && Output.Device != 0);
}

void TAudioPlayer::Play(const QByteArray& image)
{
    KeepDeviceOpen();
    // A device at rest opens again in a few milliseconds, and the sound starts once it is open.
    if (Rested && Opening) {
        Waiting = Converted(image);
        WaitingSince = std::chrono::steady_clock::now();
        return;
    }
    // A sound asked for while the device opens for the first time, or after its server was lost,
    // is dropped: that could take as long as the sound server likes.
    if (Opening || Output.Device == 0)
        return;
    // Only a reference changes hands, so a sound of any length starts at the same small cost.
    Feed(Converted(image));
    WatchAgainIn(0ms);
}

void TAudioPlayer::Stop()
{
    Waiting.clear();
    if (Output.Device == 0)
        return;
    Sdl->LockAudioDevice(Output.Device);
    Output.Feed->Sound = QByteArray();
    Output.Feed->Position = 0;
    Sdl->UnlockAudioDevice(Output.Device);
}

qint64 TAudioPlayer::PendingBytes() const
{
    if (Output.Device == 0)
        return 0;
    Sdl->LockAudioDevice(Output.Device);
    const qint64 pending = Output.Feed->Sound.size() - Output.Feed->Position;
    Sdl->UnlockAudioDevice(Output.Device);
    return pending;
}

void TAudioPlayer::Close()
{
    if (Opening) {
        Opening->Opened.wait();
        AdoptOpenedDevice(0ms);
    }
    if (Output.Device != 0)
        Sdl->CloseAudioDevice(Output.Device);
    Output = TAudioOutput();
    Retrying = false;
    Rested = false;
    Waiting.clear();
}
