// The yardstick for the game's memory with its sound ready: the least Qt window that loads SDL, opens an audio device and converts the game's three sounds.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace {

// Decodes and converts one sound to the device's format; what it becomes is kept, as a player must.
std::vector<Uint8> Converted(const QByteArray& image, const SDL_AudioSpec& device)
{
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(image.constData(), int(image.size())), 1, &format, &decoded, &length) ==
        nullptr)
        return {};
    SDL_AudioCVT conversion{};
    SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, device.format, device.channels,
                      device.freq);
    std::vector<Uint8> sound(std::size_t(length) * std::size_t(std::max(conversion.len_mult, 1)));
    std::copy_n(decoded, length, sound.begin());
    SDL_FreeWAV(decoded);
    conversion.buf = sound.data();
    conversion.len = int(length);
    if (conversion.needed)
        SDL_ConvertAudio(&conversion);
    sound.resize(conversion.needed ? std::size_t(conversion.len_cvt) : length);
    sound.shrink_to_fit();
    return sound;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.resize(261, 299);
    window.show();

    std::vector<std::vector<Uint8>> sounds;
    SDL_AudioDeviceID device = 0;
    // Once the window shows, as the game gets its sound ready after its first paint.
    QTimer::singleShot(0, [&] {
        // As in the game: SDL's signal handlers would keep the window from ending on SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        SDL_AudioSpec wanted{};
        wanted.freq = 48000;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        SDL_AudioSpec obtained{};
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        for (const char* name : {"line-cleared.wav", "refused.wav", "high-score.wav"}) {
            QFile file(QStringLiteral(ZENKLE_SOUNDS_DIR "/") + QLatin1String(name));
            if (file.open(QIODevice::ReadOnly))
                sounds.push_back(Converted(file.readAll(), wanted));
        }
    });
    const int result = application.exec();
    if (device != 0)
        SDL_CloseAudioDevice(device);
    SDL_Quit();
    return result;
}
