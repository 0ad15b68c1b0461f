// A UI Automation client's first question, for tests under Wine: asks the window of the given title for its element.
//
// usage: ask_window.exe TITLE
// Sends the window WM_GETOBJECT for UiaRootObjectId and waits for its answer, as every client does
// before it reads a window; the game's UI Automation (the test's stand-in) has read the tree once this
// returns. Exit status 0 when answered, 1 without such a window, 2 when the window did not answer.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ask_window.exe TITLE\n");
        return 1;
    }
    const HWND window = FindWindowA(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "no window titled %s\n", argv[1]);
        return 1;
    }
    constexpr LPARAM RootObjectId = -25;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_GETOBJECT, 0, RootObjectId, SMTO_BLOCK, 20000, &answer)) {
        std::fprintf(stderr, "the window did not answer\n");
        return 2;
    }
    return 0;
}
