// SDL's audio functions, loaded from the shared library off the GUI thread when the sound player first gets ready.
#include "SdlAudioLibrary.h"

#include <QLibrary>

namespace {

#ifdef Q_OS_WIN
constexpr const char* LibraryName = "SDL2";
constexpr int LibraryVersion = -1;
#else
constexpr const char* LibraryName = "SDL2-2.0";
constexpr int LibraryVersion = 0;
#endif

template <typename Function> bool Resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

TSdlAudioLibrary* LoadOnce()
{
    // Never destroyed: the program may end while the opening thread is still resolving here, and a
    // library object destroyed under it would be read half torn down.
    static QLibrary& library = *new QLibrary(QString::fromLatin1(LibraryName), LibraryVersion);
    static TSdlAudioLibrary sdl;
    if (!library.load())
        return nullptr;
    const bool complete =
        Resolve(library, "SDL_SetHint", sdl.SetHint) && Resolve(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
        Resolve(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) && Resolve(library, "SDL_WasInit", sdl.WasInit) &&
        Resolve(library, "SDL_CreateThread", sdl.CreateThread) && Resolve(library, "SDL_WaitThread", sdl.WaitThread) &&
        Resolve(library, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
        Resolve(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) && Resolve(library, "SDL_FreeWAV", sdl.FreeWAV) &&
        Resolve(library, "SDL_BuildAudioCVT", sdl.BuildAudioCVT) &&
        Resolve(library, "SDL_ConvertAudio", sdl.ConvertAudio) &&
        Resolve(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
        Resolve(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
        Resolve(library, "SDL_LockAudioDevice", sdl.LockAudioDevice) &&
        Resolve(library, "SDL_UnlockAudioDevice", sdl.UnlockAudioDevice) &&
        Resolve(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
        Resolve(library, "SDL_GetAudioDeviceStatus", sdl.GetAudioDeviceStatus);
    return complete ? &sdl : nullptr;
}

}  // namespace

SDL_Thread* TSdlAudioLibrary::StartThread(SDL_ThreadFunction function, const char* name, void* data) const
{
#ifdef SDL_PASSED_BEGINTHREAD_ENDTHREAD
    return CreateThread(function, name, data, pfnSDL_CurrentBeginThread(SDL_beginthread),
                        pfnSDL_CurrentEndThread(SDL_endthread));
#else
    return CreateThread(function, name, data);
#endif
}

const TSdlAudioLibrary* TSdlAudioLibrary::Load()
{
    static const TSdlAudioLibrary* const loaded = LoadOnce();
    return loaded;
}
