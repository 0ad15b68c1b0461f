// Notes a program's peak resident memory at the moment it first loads SDL, preloaded by the start-up benchmark.
// The game loads SDL when it gets its sound ready, after its first paint: the peak up to that load is the
// window's memory before its sound, read at a moment that is before it by construction rather than by
// timing. The figure ("peak-KiB resident-KiB") goes to the file named by ZENKLE_RSS_AT_SDL_LOAD.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long StatusKiB(const char* status, const char* field)
{
    const char* line = std::strstr(status, field);
    return line != nullptr ? std::strtol(line + std::strlen(field), nullptr, 10) : -1;
}

void NoteMemory()
{
    const char* path = std::getenv("ZENKLE_RSS_AT_SDL_LOAD");
    const int in = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (path == nullptr || in < 0)
        return;
    char status[4096];
    const ssize_t length = read(in, status, sizeof status - 1);
    close(in);
    status[length > 0 ? length : 0] = '\0';
    if (FILE* out = std::fopen(path, "w")) {
        std::fprintf(out, "%ld %ld\n", StatusKiB(status, "VmHWM:"), StatusKiB(status, "VmRSS:"));
        std::fclose(out);
    }
}

}  // namespace

extern "C" void* dlopen(const char* file, int mode)
{
    static const auto next = reinterpret_cast<void* (*)(const char*, int)>(dlsym(RTLD_NEXT, "dlopen"));
    static std::atomic<bool> noted{false};
    if (file != nullptr && std::strstr(file, "libSDL2") != nullptr && !noted.exchange(true))
        NoteMemory();
    return next(file, mode);
}
