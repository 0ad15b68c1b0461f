// A test helper run under Wine: lists the texts and places of the windows on the desktop, and clicks a button.
//
//   window-texts list <file>   each visible top-level window, then each window inside it, one a line (UTF-8):
//                              "top|<class>|<text>" and "child|<id>|<class>|<left>|<width>|<exstyle>|<text>",
//                              left and width in pixels of the top-level window's client area
//   window-texts click <id>    clicks (BM_CLICK) the button with that control id in the enabled top-level
//                              window that has one: a message box's Retry while its owner waits, disabled
//                              behind it
//   window-texts close <title> asks the visible top-level window with that title to close (WM_CLOSE), as
//                              its title bar's close button does
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    // One line a window: a text's own line breaks are shown as "\n".
    std::string flat;
    for (const char c : utf8) {
        if (c == '\r')
            continue;
        flat += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return flat;
}

std::wstring Text(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// Collects each visible window EnumWindows or EnumChildWindows hands it into the vector behind `found`.
BOOL CALLBACK CollectVisible(HWND window, LPARAM found)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> Descendants(HWND top)
{
    std::vector<HWND> windows;
    EnumChildWindows(top, CollectVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

int List(const char* path)
{
    FILE* out = std::fopen(path, "wb");
    if (!out)
        return 1;
    for (HWND top : TopLevelWindows()) {
        std::fprintf(out, "top|%s|%s\n", Utf8(ClassOf(top)).c_str(), Utf8(Text(top)).c_str());
        RECT client{};
        GetClientRect(top, &client);
        for (HWND child : Descendants(top)) {
            RECT place{};
            GetWindowRect(child, &place);
            // Mapped into the top-level window's client area; a mirrored window maps from its right edge,
            // so the left edge read back is the one the player sees on the left.
            POINT corners[2] = {{place.left, place.top}, {place.right, place.bottom}};
            MapWindowPoints(nullptr, top, corners, 2);
            const LONG left = corners[0].x < corners[1].x ? corners[0].x : corners[1].x;
            const LONG width = std::labs(corners[1].x - corners[0].x);
            std::fprintf(out, "child|%d|%s|%ld|%ld|%#lx|%s\n", GetDlgCtrlID(child), Utf8(ClassOf(child)).c_str(), left,
                         width, static_cast<unsigned long>(GetWindowLongW(child, GWL_EXSTYLE)),
                         Utf8(Text(child)).c_str());
        }
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

int Click(int id)
{
    for (HWND top : TopLevelWindows()) {
        if (!IsWindowEnabled(top))
            continue;
        for (HWND child : Descendants(top)) {
            if (GetDlgCtrlID(child) == id && ClassOf(child) == L"Button" && IsWindowEnabled(child)) {
                // Posted, not sent: a click that opens a message box would hold this program until it closes.
                PostMessageW(child, BM_CLICK, 0, 0);
                return 0;
            }
        }
    }
    return 1;
}

int Close(const std::wstring& title)
{
    for (HWND top : TopLevelWindows()) {
        if (Text(top) == title) {
            PostMessageW(top, WM_CLOSE, 0, 0);
            return 0;
        }
    }
    return 1;
}

std::wstring Wide(const char* text)
{
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), static_cast<int>(wide.size()));
    wide.resize(wide.size() - 1);
    return wide;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::string(argv[1]) == "list")
        return List(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "click")
        return Click(std::atoi(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "close")
        return Close(Wide(argv[2]));
    std::fprintf(stderr, "usage: window-texts list <file> | click <id> | close <title>\n");
    return 2;
}
