// Times programs from launch to a moment of their own, taking turns so that a machine that
// gets busier or quieter meanwhile weighs on each alike, and prints the median of each.
//
//   launch_timer RUNS window|exit INPUT COMMAND...
//
// window: until the program maps its first top-level window on the X server of $DISPLAY
// (with no window manager, a program's own top-level windows are the root's children, and
// Qt names its process on them); the program is then ended. exit: until the program ends by itself.
// INPUT becomes each run's standard input. Each COMMAND is one argument, its words separated by
// spaces. Last comes each program's time against the one before it, as the median of the
// runs' ratios.
#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> wordsOf(const std::string &command)
{
    std::istringstream stream(command);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

pid_t launch(const std::vector<std::string> &words, const char *input)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    const int in = open(input, O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0)
        _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    std::vector<char *> argv;
    for (const std::string &word : words)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// The connection watches the root for its children being mapped.
struct Display {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t processIdAtom = XCB_ATOM_NONE;
};

bool openDisplay(Display &display)
{
    display.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display.connection))
        return false;
    display.root = xcb_setup_roots_iterator(xcb_get_setup(display.connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(display.connection,
                              xcb_intern_atom(display.connection, 0, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (!atom)
        return false;
    display.processIdAtom = atom->atom;
    return true;
}

// A window mapped by an earlier run may still be announced after that run ended, so a
// window counts only when it names the launched process as its own.
bool belongsTo(const Display &display, xcb_window_t window, pid_t process)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        display.connection, 0, window, display.processIdAtom, XCB_ATOM_CARDINAL, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(display.connection, cookie, nullptr), &std::free);
    return reply && xcb_get_property_value_length(reply.get()) == 4 &&
           *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) ==
               static_cast<uint32_t>(process);
}

// Milliseconds until the launched program maps a window, or -1 when it ends first.
double timeToFirstWindow(Display &display, const std::vector<std::string> &words, const char *input)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = launch(words, input);
    double milliseconds = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(display.connection)) {
        const Clock::time_point seen = Clock::now();
        xcb_window_t mapped = XCB_WINDOW_NONE;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            mapped = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
        std::free(event);
        if (mapped != XCB_WINDOW_NONE && belongsTo(display, mapped, child)) {
            milliseconds = std::chrono::duration<double, std::milli>(seen - start).count();
            break;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return milliseconds;
}

double timeToExit(const std::vector<std::string> &words, const char *input)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = launch(words, input);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 126)
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS window|exit INPUT COMMAND...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const bool untilWindow = std::strcmp(argv[2], "window") == 0;
    const char *input = argv[3];
    std::vector<std::vector<std::string>> commands;
    for (int i = 4; i < argc; ++i)
        commands.push_back(wordsOf(argv[i]));

    Display display;
    if (untilWindow && !openDisplay(display)) {
        std::fprintf(stderr, "launch_timer: no X server at DISPLAY\n");
        return 1;
    }
    std::vector<std::vector<double>> times(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t c = 0; c < commands.size(); ++c) {
            const double ms = untilWindow ? timeToFirstWindow(display, commands[c], input)
                                          : timeToExit(commands[c], input);
            if (ms < 0) {
                std::fprintf(stderr, "launch_timer: \"%s\" failed\n", argv[4 + c]);
                return 1;
            }
            times[c].push_back(ms);
        }
    }
    for (size_t c = 0; c < commands.size(); ++c)
        std::printf("%8.2f ms  %s\n", median(times[c]), argv[4 + c]);
    // Each program against the one launched just before it, run by run: the two ran moments
    // apart, so a machine that gets busier or quieter between runs weighs on both of a pair.
    for (size_t c = 1; c < commands.size(); ++c) {
        std::vector<double> ratios;
        for (int run = 0; run < runs; ++run)
            ratios.push_back(times[c][run] / times[c - 1][run]);
        std::printf("%8.2f x   %s against %s\n", median(ratios), argv[4 + c], argv[3 + c]);
    }
    if (display.connection)
        xcb_disconnect(display.connection);
    return 0;
}
