// A program that loses the samples SDL decoded for it, as the game would by forgetting SDL_FreeWAV once.
#include "SdlAudioLibrary.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void PutLe(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(std::uint8_t(value >> (8 * i)));
}

// A mono 16-bit PCM wave of the given number of samples, with the plain 44-byte header.
std::vector<std::uint8_t> PcmImage(std::uint32_t sampleCount)
{
    constexpr std::uint32_t rate = 22050;
    const std::uint32_t dataBytes = sampleCount * 2;
    std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F'};
    PutLe(bytes, 36 + dataBytes, 4);
    for (const char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        bytes.push_back(std::uint8_t(c));
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);  // PCM
    PutLe(bytes, 1, 2);  // one channel
    PutLe(bytes, rate, 4);
    PutLe(bytes, rate * 2, 4);
    PutLe(bytes, 2, 2);
    PutLe(bytes, 16, 2);
    for (const char c : {'d', 'a', 't', 'a'})
        bytes.push_back(std::uint8_t(c));
    PutLe(bytes, dataBytes, 4);
    for (std::uint32_t i = 0; i < sampleCount; ++i)
        PutLe(bytes, 1000, 2);
    return bytes;
}

}  // namespace

// Not inlined, so that the leak's stack names a function of this program between SDL's frames and main.
[[gnu::noinline]] bool DecodeAndForgetSamples(const TSdlAudioLibrary& sdl)
{
    const std::vector<std::uint8_t> image = PcmImage(2048);
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // SDL loaded as the game loads it: its frames come from a library opened at run time.
    if (!sdl.LoadWAV_RW(sdl.RWFromConstMem(image.data(), int(image.size())), 1, &spec, &samples, &length))
        return false;
    std::printf("decoded %u bytes of samples, kept by no one\n", unsigned(length));
    return true;
}

int main()
{
    const TSdlAudioLibrary* sdl = TSdlAudioLibrary::Load();
    if (!sdl) {
        std::fprintf(stderr, "SDL could not be loaded\n");
        return 2;
    }
    return DecodeAndForgetSamples(*sdl) ? 0 : 3;
}
