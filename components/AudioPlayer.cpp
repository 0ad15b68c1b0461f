// Decoding WAV file images with SDL and queueing them on one audio device.
#include "AudioPlayer.h"

#include "SdlAudioLibrary.h"
#include "WaveImage.h"

namespace {

// Small device buffers keep the delay before a sound starts, and before a new sound cuts the old
// one off, at a few hundredths of a second.
constexpr Uint16 DeviceBufferFrames = 512;

bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b)
{
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

} // namespace

TDecodedSound::~TDecodedSound()
{
    if (Samples != nullptr)
        TSdlAudioLibrary::Load()->FreeWAV(Samples);
}

TAudioPlayer& TAudioPlayer::Shared()
{
    static TAudioPlayer player;
    return player;
}

TAudioPlayer::~TAudioPlayer()
{
    Close();
    if (AudioState == TAudioState::Ready)
        Sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

bool TAudioPlayer::InitialiseAudio()
{
    // Opened on the first sound rather than at start-up, which it would only slow down.
    if (AudioState == TAudioState::Untried) {
        Sdl = TSdlAudioLibrary::Load();
        if (Sdl == nullptr) {
            AudioState = TAudioState::Unavailable;
            return false;
        }
        // A final MS ADPCM block may be short; its whole frames are real sound. The "fact" chunk
        // says how many frames the last block really holds.
        Sdl->SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
        Sdl->SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
        // Audio brings up SDL's events, whose signal handlers would turn Ctrl+C and SIGTERM into
        // SDL quit events that nobody reads: the game would no longer stop on them.
        Sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        AudioState = Sdl->InitSubSystem(SDL_INIT_AUDIO) == 0 ? TAudioState::Ready : TAudioState::Unavailable;
    }
    return AudioState == TAudioState::Ready;
}

bool TAudioPlayer::OpenDevice(const SDL_AudioSpec& Format)
{
    if (Device != 0 && SameFormat(DeviceFormat, Format))
        return true;
    Close();
    // The device takes each sound's own format, so its samples reach the device as they were
    // decoded; SDL converts for the hardware where it has to.
    SDL_AudioSpec wanted{};
    wanted.freq = Format.freq;
    wanted.format = Format.format;
    wanted.channels = Format.channels;
    wanted.samples = DeviceBufferFrames;
    wanted.callback = nullptr;
    Device = Sdl->OpenAudioDevice(nullptr, 0, &wanted, &DeviceFormat, 0);
    return Device != 0;
}

bool TAudioPlayer::Decode(const QByteArray& Image, TDecodedSound& Sound)
{
    if (!IsWellFormedWaveImage(Image) || !InitialiseAudio())
        return false;
    SDL_RWops* source = Sdl->RWFromConstMem(Image.constData(), int(Image.size()));
    return source != nullptr && Sdl->LoadWAV_RW(source, 1, &Sound.Format, &Sound.Samples, &Sound.Length) != nullptr
           && Sound.Length > 0;
}

void TAudioPlayer::Play(const QByteArray& Image)
{
    TDecodedSound sound;
    if (!Decode(Image, sound) || !OpenDevice(sound.Format)) {
        Stop();
        return;
    }
    // Under the device's lock the device thread cannot take a buffer between the old sound's end
    // and the new one's start.
    Sdl->LockAudioDevice(Device);
    Sdl->ClearQueuedAudio(Device);
    Sdl->QueueAudio(Device, sound.Samples, sound.Length);
    Sdl->UnlockAudioDevice(Device);
    Sdl->PauseAudioDevice(Device, 0);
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
    if (Device != 0)
        Sdl->CloseAudioDevice(Device);
    Device = 0;
}
