// Converting WAV file images to one output format with SDL, and feeding them to one audio device
// that is opened off the calling thread and opened again when the sound server comes back.
#include "AudioPlayer.h"

#include "SdlAudioLibrary.h"
#include "WaveImage.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>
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
// Long enough for any working sound server to accept the device, short enough that a server that
// does not answer costs the first sound rather than freezing the game.
constexpr auto FirstOpeningWait = 500ms;
// While no device can be opened, a play tries again at most this often; a machine without audio
// then spends almost nothing on it.
constexpr auto RetryInterval = 1s;
// The game holds three sounds.
constexpr qsizetype RememberedConversions = 4;

// A final MS ADPCM block may be short; its whole frames are real sound. The "fact" chunk says how
// many frames the last block really holds.
void SetWaveHints(const TSdlAudioLibrary& Sdl)
{
    Sdl.SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    Sdl.SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
}

// Runs on the device thread: the rest of the sound, then silence.
void SDLCALL FillDeviceBuffer(void* Feed, Uint8* Buffer, int Length)
{
    TDeviceFeed& feed = *static_cast<TDeviceFeed*>(Feed);
    const qsizetype taken = std::clamp<qsizetype>(feed.Sound.size() - feed.Position, 0, Length);
    std::memcpy(Buffer, feed.Sound.constData() + feed.Position, size_t(taken));
    std::memset(Buffer + taken, 0, size_t(Length - taken));
    feed.Position += taken;
}

} // namespace

TAudioPlayer& TAudioPlayer::Shared()
{
    static TAudioPlayer player;
    return player;
}

TAudioPlayer::~TAudioPlayer()
{
    // An opening stuck on a sound server that does not answer must not hold up the program's end;
    // it keeps what it works on to itself.
    if (Opening && Opening->Opened.wait_for(0s) != std::future_status::ready) {
        Sdl->DetachThread(Opening->Worker);
        return;
    }
    Close();
    if (Sdl != nullptr && Sdl->WasInit(SDL_INIT_AUDIO) != 0)
        Sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

bool TAudioPlayer::LoadSdl()
{
    // Loaded on the first sound rather than at start-up, which it would only slow down.
    if (SdlState == TSdlState::Untried) {
        Sdl = TSdlAudioLibrary::Load();
        SdlState = Sdl != nullptr ? TSdlState::Loaded : TSdlState::Missing;
        if (Sdl != nullptr) {
            // Audio brings up SDL's events, whose signal handlers would turn Ctrl+C and SIGTERM
            // into SDL quit events that nobody reads: the game would no longer stop on them.
            Sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            // Set once, before any opening thread reads hints: SDL's hint list has no lock.
            SetWaveHints(*Sdl);
        }
    }
    return SdlState == TSdlState::Loaded;
}

QByteArray TAudioPlayer::Convert(const QByteArray& Image)
{
    if (!IsWellFormedWaveImage(Image) || !LoadSdl())
        return QByteArray();
    SDL_RWops* source = Sdl->RWFromConstMem(Image.constData(), int(Image.size()));
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (source == nullptr || Sdl->LoadWAV_RW(source, 1, &format, &decoded, &length) == nullptr)
        return QByteArray();
    const auto freeDecoded = qScopeGuard([&] { Sdl->FreeWAV(decoded); });
    if (length == 0)
        return QByteArray();

    // One conversion of the whole sound: a streaming converter would hold back its last frames.
    SDL_AudioCVT conversion{};
    const int steps = Sdl->BuildAudioCVT(&conversion, format.format, format.channels, format.freq, OutputFormat,
                                         OutputChannels, OutputRate);
    if (steps < 0)
        return QByteArray();
    QByteArray converted(qsizetype(length) * qMax(conversion.len_mult, 1), Qt::Uninitialized);
    std::copy_n(decoded, length, converted.data());
    conversion.buf = reinterpret_cast<Uint8*>(converted.data());
    conversion.len = int(length);
    if (steps > 0 && Sdl->ConvertAudio(&conversion) != 0)
        return QByteArray();
    converted.truncate(steps > 0 ? conversion.len_cvt : int(length));
    converted.truncate(converted.size() - converted.size() % OutputBytesPerFrame);
    return converted;
}

const QByteArray& TAudioPlayer::Converted(const QByteArray& Image)
{
    const auto known = std::find_if(Conversions.begin(), Conversions.end(),
                                    [&](const QPair<QByteArray, QByteArray>& conversion) { return conversion.first == Image; });
    if (known != Conversions.end()) {
        Conversions.move(known - Conversions.begin(), 0);
    } else {
        Conversions.prepend({Image, Convert(Image)});
        if (Conversions.size() > RememberedConversions)
            Conversions.removeLast();
    }
    return Conversions.first().second;
}

namespace {

// What an opening thread works on: only what outlives the player or is the thread's own.
struct TOpeningJob {
    const TSdlAudioLibrary* Sdl;
    TAudioOutput Lost;
    std::promise<TAudioOutput> Opened;
};

int SDLCALL RunOpening(void* Job)
{
    const std::unique_ptr<TOpeningJob> job(static_cast<TOpeningJob*>(Job));
    const TSdlAudioLibrary& sdl = *job->Sdl;
    if (job->Lost.Device != 0)
        sdl.CloseAudioDevice(job->Lost.Device);
    job->Lost.Feed.reset();
    // The audio subsystem starts afresh, so that SDL picks whichever driver works now: the sound
    // server may have come back after SDL fell back to another.
    if (sdl.WasInit(SDL_INIT_AUDIO) != 0)
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
    TAudioOutput output;
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) == 0) {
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
    job->Opened.set_value(std::move(output));
    return 0;
}

} // namespace

void TAudioPlayer::StartOpening(TAudioOutput Lost)
{
    auto job = std::make_unique<TOpeningJob>(TOpeningJob{Sdl, std::move(Lost), {}});
    Opening.emplace();
    Opening->Opened = job->Opened.get_future();
    Opening->Worker = Sdl->StartThread(RunOpening, "ZenkleAudioOpen", job.get());
    if (Opening->Worker != nullptr)
        job.release();  // the thread's now
    else
        job->Opened.set_value(TAudioOutput());
    LastOpeningStart = std::chrono::steady_clock::now();
}

void TAudioPlayer::AdoptOpenedDevice(std::chrono::milliseconds Wait)
{
    if (!Opening || Opening->Opened.wait_for(Wait) != std::future_status::ready)
        return;
    Output = Opening->Opened.get();
    if (Output.Device != 0)
        Sdl->PauseAudioDevice(Output.Device, 0);
    if (Opening->Worker != nullptr)
        Sdl->WaitThread(Opening->Worker, nullptr);
    Opening.reset();
}

void TAudioPlayer::KeepDeviceOpen()
{
    AdoptOpenedDevice(0ms);
    if (Opening)
        return;
    if (Output.Device != 0) {
        // SDL stops a device whose server has gone; it never starts again, so a new one is opened.
        if (Sdl->GetAudioDeviceStatus(Output.Device) != SDL_AUDIO_STOPPED)
            return;
    } else if (!FirstOpening && std::chrono::steady_clock::now() - LastOpeningStart < RetryInterval) {
        return;
    }
    StartOpening(std::exchange(Output, TAudioOutput()));
}

void TAudioPlayer::Play(const QByteArray& Image)
{
    if (!LoadSdl())
        return;
    KeepDeviceOpen();
    // Converted while the first opening runs, so the first sound pays for the slower of the two.
    const QByteArray sound = Converted(Image);
    AdoptOpenedDevice(FirstOpening ? FirstOpeningWait : 0ms);
    FirstOpening = false;
    if (Output.Device == 0)
        return;
    // Only a reference changes hands, so a sound of any length starts at the same small cost.
    Sdl->LockAudioDevice(Output.Device);
    Output.Feed->Sound = sound;
    Output.Feed->Position = 0;
    Sdl->UnlockAudioDevice(Output.Device);
}

void TAudioPlayer::Stop()
{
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
    FirstOpening = true;
}
