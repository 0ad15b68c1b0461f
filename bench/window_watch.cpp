// Starts a program and times it to its first visible window with a given title, told by the X server itself; then its memory.
// usage: bench_window_watch TITLE SETTLE_MS PROGRAM [ARGUMENTS...]
// Prints "milliseconds-to-map resident-KiB-at-map peak-KiB" once the program has run SETTLE_MS more,
// then ends it with SIGTERM. Polling for the window from outside would share the processor with the
// program under test and miss the moment by as much as a poll takes; the map notice from the server
// costs the program nothing and carries the moment itself.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A line of /proc/PID/status ("VmRSS", "VmHWM") in KiB, or -1 once the process has gone.
long StatusKiB(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return {};
    std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                      size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int settleMs = std::atoi(argv[2]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    // Without a window manager a program's top-level windows are the root's children: their maps
    // are told to whoever listens on the root. Listening starts, and the server has taken it,
    // before the program does.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    double mapMs = -1;
    long mappedKiB = -1;
    while (mapMs < 0) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            if (xcb_connection_has_error(connection) || Clock::now() > deadline ||
                waitpid(child, nullptr, WNOHANG) == child)
                break;
            pollfd x{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&x, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const Clock::time_point mapped = Clock::now();
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (!map->override_redirect && (Property(connection, map->window, netWmName) == title ||
                                            Property(connection, map->window, XCB_ATOM_WM_NAME) == title)) {
                mappedKiB = StatusKiB(child, "VmRSS");
                mapMs = std::chrono::duration<double, std::milli>(mapped - start).count();
            }
        }
        std::free(event);
    }
    if (mapMs < 0) {
        std::fprintf(stderr, "no window \"%s\" from %s\n", title.c_str(), argv[3]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peakKiB = StatusKiB(child, "VmHWM");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    std::printf("%.1f %ld %ld\n", mapMs, mappedKiB, peakKiB);
    return 0;
}
