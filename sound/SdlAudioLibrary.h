// SDL's audio functions, loaded from the shared library off the GUI thread when the sound player first gets ready.
#pragma once

#include <SDL2/SDL.h>

// SDL brings a few dozen sound and display libraries with it; linking it would load them all
// before the window shows. Loaded on demand, the first paint never waits for them.
struct TSdlAudioLibrary {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_WasInit) WasInit = nullptr;
    decltype(&SDL_CreateThread) CreateThread = nullptr;
    decltype(&SDL_WaitThread) WaitThread = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;

    // Starts Function(Data) on a thread of SDL's, which frees what SDL keeps for a thread when it
    // ends (a thread of another kind would leave SDL's error text of that thread behind).
    SDL_Thread* StartThread(SDL_ThreadFunction function, const char* name, void* data) const;

    // The library with every function resolved, or nullptr where SDL is missing or too old.
    static const TSdlAudioLibrary* Load();
};
