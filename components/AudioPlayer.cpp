// Decoding WAV file images with SDL and queueing them on one audio device.
#include "AudioPlayer.h"

#include "WaveImage.h"

#include <SDL2/SDL.h>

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
    SDL_FreeWAV(Samples);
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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TAudioPlayer::InitialiseAudio()
{
    // Opened on the first sound rather than at start-up, which it would only slow down.
    if (AudioState == TAudioState::Untried) {
        // A final MS ADPCM block may be short; its whole frames are real sound. The "fact" chunk
        // says how many frames the last block really holds.
        SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
        SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
        // Audio brings up SDL's events, whose signal handlers would turn Ctrl+C and SIGTERM into
        // SDL quit events that nobody reads: the game would no longer stop on them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        AudioState = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? TAudioState::Ready : TAudioState::Unavailable;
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
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &DeviceFormat, 0);
    return Device != 0;
}

bool TAudioPlayer::Decode(const QByteArray& Image, TDecodedSound& Sound)
{
    if (!IsWellFormedWaveImage(Image) || !InitialiseAudio())
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(Image.constData(), int(Image.size()));
    return source != nullptr && SDL_LoadWAV_RW(source, 1, &Sound.Format, &Sound.Samples, &Sound.Length) != nullptr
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
    SDL_LockAudioDevice(Device);
    SDL_ClearQueuedAudio(Device);
    SDL_QueueAudio(Device, sound.Samples, sound.Length);
    SDL_UnlockAudioDevice(Device);
    SDL_PauseAudioDevice(Device, 0);
}

void TAudioPlayer::Stop()
{
    if (Device != 0)
        SDL_ClearQueuedAudio(Device);
}

qint64 TAudioPlayer::PendingBytes() const
{
    return Device != 0 ? qint64(SDL_GetQueuedAudioSize(Device)) : 0;
}

void TAudioPlayer::Close()
{
    if (Device != 0)
        SDL_CloseAudioDevice(Device);
    Device = 0;
}
