// The process's one sound player: WAV file images from memory on SDL's audio device, one at a time.
#pragma once

#include <QByteArray>

#include <SDL2/SDL_audio.h>

struct TSdlAudioLibrary;

// SDL's decoded copy of an image, released with SDL's own call.
struct TDecodedSound {
    SDL_AudioSpec Format{};
    Uint8* Samples = nullptr;
    Uint32 Length = 0;

    TDecodedSound() = default;
    TDecodedSound(const TDecodedSound&) = delete;
    TDecodedSound& operator=(const TDecodedSound&) = delete;
    ~TDecodedSound();
};

class TAudioPlayer {
public:
    // One audio device serves every wave, so that a new sound replaces the one still playing.
    static TAudioPlayer& Shared();

    TAudioPlayer(const TAudioPlayer&) = delete;
    TAudioPlayer& operator=(const TAudioPlayer&) = delete;

    // Stops the sound that is playing and starts Image, a RIFF WAVE file image (PCM or MS ADPCM),
    // without waiting for it. Image is decoded into a copy before this returns, so the caller may
    // release or change its bytes at once. A broken image, or no audio at all, plays nothing.
    void Play(const QByteArray& Image);
    // Silences the device at once.
    void Stop();
    // Bytes of decoded sound not yet taken by the device.
    qint64 PendingBytes() const;
    // Closes the device, so that all it took is out; the next Play opens it again.
    void Close();

private:
    TAudioPlayer() = default;
    ~TAudioPlayer();

    bool InitialiseAudio();
    bool Decode(const QByteArray& Image, TDecodedSound& Sound);
    bool OpenDevice(const SDL_AudioSpec& Format);

    enum class TAudioState { Untried, Ready, Unavailable };
    TAudioState AudioState = TAudioState::Untried;
    const TSdlAudioLibrary* Sdl = nullptr;
    SDL_AudioDeviceID Device = 0;
    SDL_AudioSpec DeviceFormat{};
};
