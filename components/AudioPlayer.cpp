// Converting WAV file images to one output format with SDL, and queueing them on one audio device
// that is opened off the calling thread and opened again when the sound server comes back.
#include "AudioPlayer.h"

#include "SdlAudioLibrary.h"
#include "WaveImage.h"

#include <QScopeGuard>

#include <algorithm>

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

// Runs on the opening thread. The audio subsystem starts afresh, so that SDL picks whichever
// driver works now (the sound server may have come back after SDL fell back to another), and
// the device opens in the output format whatever the driver prefers: SDL converts where it must.
quint32 OpenOutputDevice(const TSdlAudioLibrary& Sdl, quint32 LostDevice)
{
    if (LostDevice != 0)
        Sdl.CloseAudioDevice(LostDevice);
    if (Sdl.WasInit(SDL_INIT_AUDIO) != 0)
        Sdl.QuitSubSystem(SDL_INIT_AUDIO);
    if (Sdl.InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = TAudioPlayer::OutputRate;
    wanted.format = OutputFormat;
    wanted.channels = TAudioPlayer::OutputChannels;
    wanted.samples = DeviceBufferFrames;
    wanted.callback = nullptr;
    const SDL_AudioDeviceID device = Sdl.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0)
        Sdl.PauseAudioDevice(device, 0);
    return device;
}

} // namespace

TAudioPlayer& TAudioPlayer::Shared()
{
    static TAudioPlayer player;
    return player;
}

TAudioPlayer::~TAudioPlayer()
{
    // An opening stuck on a sound server that does not answer must not hold up the program's end.
    if (Opening && Opening->Device.wait_for(0s) != std::future_status::ready) {
        Opening->Worker.detach();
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
        // Audio brings up SDL's events, whose signal handlers would turn Ctrl+C and SIGTERM into
        // SDL quit events that nobody reads: the game would no longer stop on them.
        if (Sdl != nullptr)
            Sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    return SdlState == TSdlState::Loaded;
}

QByteArray TAudioPlayer::Convert(const QByteArray& Image)
{
    if (!IsWellFormedWaveImage(Image) || !LoadSdl())
        return QByteArray();
    // A final MS ADPCM block may be short; its whole frames are real sound. The "fact" chunk says
    // how many frames the last block really holds. Set for each sound, as hints are the process's.
    Sdl->SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    Sdl->SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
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

void TAudioPlayer::StartOpening(quint32 LostDevice)
{
    std::promise<quint32> opened;
    Opening.emplace();
    Opening->Device = opened.get_future();
    // The thread holds only what outlives the player: the library's function table.
    Opening->Worker = std::thread([sdl = Sdl, LostDevice, opened = std::move(opened)]() mutable {
        opened.set_value(OpenOutputDevice(*sdl, LostDevice));
    });
    LastOpeningStart = std::chrono::steady_clock::now();
}

void TAudioPlayer::AdoptOpenedDevice(std::chrono::milliseconds Wait)
{
    if (!Opening || Opening->Device.wait_for(Wait) != std::future_status::ready)
        return;
    Device = Opening->Device.get();
    Opening->Worker.join();
    Opening.reset();
}

void TAudioPlayer::KeepDeviceOpen()
{
    AdoptOpenedDevice(0ms);
    if (Opening)
        return;
    quint32 lost = 0;
    if (Device != 0) {
        // SDL stops a device whose server has gone; it never starts again, so a new one is opened.
        if (Sdl->GetAudioDeviceStatus(Device) != SDL_AUDIO_STOPPED)
            return;
        lost = Device;
        Device = 0;
    } else if (!FirstOpening && std::chrono::steady_clock::now() - LastOpeningStart < RetryInterval) {
        return;
    }
    StartOpening(lost);
}

void TAudioPlayer::Play(const QByteArray& Image, TPlayableSound& Sound)
{
    if (!LoadSdl())
        return;
    KeepDeviceOpen();
    // Converted while the first opening runs, so the first sound pays for the slower of the two.
    if (!Sound.Made)
        Sound = {true, Convert(Image)};
    AdoptOpenedDevice(FirstOpening ? FirstOpeningWait : 0ms);
    FirstOpening = false;
    if (Device == 0)
        return;
    // Under the device's lock the device thread cannot take a buffer between the old sound's end
    // and the new one's start.
    Sdl->LockAudioDevice(Device);
    Sdl->ClearQueuedAudio(Device);
    if (!Sound.Samples.isEmpty())
        Sdl->QueueAudio(Device, Sound.Samples.constData(), Uint32(Sound.Samples.size()));
    Sdl->UnlockAudioDevice(Device);
}

void TAudioPlayer::Play(const QByteArray& Image)
{
    TPlayableSound sound;
    Play(Image, sound);
}

void TAudioPlayer::Stop()
{
    if (Device != 0)
        Sdl->ClearQueuedAudio(Device);
}

qint64 TAudioPlayer::PendingBytes() const
{
    return Device != 0 ? qint64(Sdl->GetQueuedAudioSize(Device)) : 0;
}

void TAudioPlayer::Close()
{
    if (Opening) {
        Opening->Worker.join();
        AdoptOpenedDevice(0ms);
    }
    if (Device != 0)
        Sdl->CloseAudioDevice(Device);
    Device = 0;
    FirstOpening = true;
}
