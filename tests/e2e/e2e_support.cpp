/*
 * Starts the game as a child process, drives it with xdotool and X events, and judges it by its
 * windows, the pixels on the screen, its standard output and its exit status. The X helpers open a
 * connection per call, so what they share is only the process-wide Xlib error handler. Waiting is
 * done by polling up to a deadline, and a missed deadline comes back as false or 0, not as an
 * exception. launchGame comes first and waitForExit last, since it reaps the process and closes
 * its pipe. RunningGame ties one server, one process and the current window id together.
 */
#include "e2e_support.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "../support/x_image.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Windows come and go while the tests look at them (F11 re-creates the game's
// window), so a window that vanished between two requests is not an error.
XErrorHandler defaultErrorHandler = nullptr;

// Swallowing BadWindow lets the failed request return its zero status to the caller, where Xlib's
// default handler would end the whole test process. Other errors still go to the handler that was
// there before.
int ignoreVanishedWindows(Display* d, XErrorEvent* e) {
    if (e->error_code == BadWindow) return 0;
    return defaultErrorHandler ? defaultErrorHandler(d, e) : 0;
}

Display* openDisplay(const XServer& x) {
    // Installed once only: a second XSetErrorHandler would return ignoreVanishedWindows itself as
    // the previous handler, and forwarding an error would then recurse without end.
    if (!defaultErrorHandler) defaultErrorHandler = XSetErrorHandler(ignoreVanishedWindows);
    Display* d = XOpenDisplay(x.display.c_str());
    if (!d) throw std::runtime_error("cannot open X display " + x.display);
    return d;
}

// Closes the connection on every way out, exceptions included. Copying is deleted because two
// copies would close the same Display twice.
struct DisplayConnection {
    Display* d;
    explicit DisplayConnection(const XServer& x) : d(openDisplay(x)) {}
    ~DisplayConnection() { XCloseDisplay(d); }
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
};

// The first mapped top-level window that has a name (the game's only window).
unsigned long findNamedWindow(Display* d) {
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned count = 0;
    unsigned long found = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
    // XQueryTree lists children from the bottom of the stack up, so the lowest match wins. A child
    // that vanished since the query fails XGetWindowAttributes or XFetchName and is passed over.
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        char* name = nullptr;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && XFetchName(d, children[i], &name) &&
            name) {
            found = children[i];
        }
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

// Where each thread of a stuck process waits, for the test's log.
void describeThreads(int pid) {
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    // With an error code given, a task folder that cannot be opened yields no rounds instead of an
    // exception.
    for (const auto& task : fs::directory_iterator(tasks, ec)) {
        std::ifstream comm(task.path() / "comm"), wchan(task.path() / "wchan"), syscall(task.path() / "syscall");
        std::ifstream status(task.path() / "status");
        std::string name, waiting, call, line, state;
        std::getline(comm, name);
        std::getline(wchan, waiting);
        std::getline(syscall, call);
        while (std::getline(status, line))
            if (line.rfind("State:", 0) == 0) state = line;
        std::fprintf(stderr, "stuck thread %s (%s) %s, waits in %s, syscall %s\n", task.path().filename().c_str(),
                     name.c_str(), state.c_str(), waiting.c_str(), call.c_str());
    }
}

// Samples a coarse grid rather than every pixel, as it runs in a polling loop: on 1920 x 1080 that
// is 11 rows of 22 points, 242 in all. One point that is not black settles it.
bool isBlack(const sf::Image& image) {
    for (unsigned y = 20; y < image.getSize().y; y += 97)
        for (unsigned x = 20; x < image.getSize().x; x += 89)
            if (image.getPixel({x, y}) != sf::Color::Black) return false;
    return true;
}

std::pair<int, int> pointerPosition(const XServer& x) {
    DisplayConnection c(x);
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(c.d, DefaultRootWindow(c.d), &root, &child, &rx, &ry, &wx, &wy, &mask);
    return {rx, ry};
}

// Takes what the pipe holds now and returns. The read end must be non-blocking: read then gives -1
// when the pipe is empty and 0 once the writers are gone, and both end the loop.
void drain(GameProcess& game) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(game.stdoutFd, buffer, sizeof buffer);
        if (n <= 0) return;
        game.output.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

bool samePixels(const sf::Image& a, const sf::Image& b) {
    const auto n = static_cast<std::size_t>(a.getSize().x) * a.getSize().y * 4;
    // The sizes are compared first, because n comes from the first image alone and memcmp would
    // otherwise run past a smaller second one.
    return a.getSize() == b.getSize() && std::memcmp(a.getPixelsPtr(), b.getPixelsPtr(), n) == 0;
}

fs::path linkedRunFolder(const std::string& name) {
    // The process id keeps test processes that run side by side out of each other's folders.
    // Within one process a repeated name replaces the earlier folder; remove_all deletes the
    // links, not the files they point to.
    const fs::path target = fs::temp_directory_path() / ("bralt-e2e-" + std::to_string(getpid())) / name;
    fs::remove_all(target);
    fs::create_directories(target);
    for (const auto& entry : fs::recursive_directory_iterator(BRALT_RUN_DIR)) {
        const fs::path rel = fs::relative(entry.path(), BRALT_RUN_DIR);
        if (entry.is_directory())
            fs::create_directories(target / rel);
        else
            fs::create_symlink(entry.path(), target / rel);
    }
    return target;
}

GameProcess launchGame(const XServer& x, const fs::path& runFolder, const std::string& preload) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    GameProcess game;
    game.pid = fork();
    // The child's standard output goes to the pipe and its standard error is dropped, so the
    // collected output holds standard output only. The environment is changed after the fork and
    // leaves the test's own untouched. Status 126 means the folder could not be entered, 127 that
    // the binary could not be started.
    if (game.pid == 0) {
        close(fds[0]);
        dup2(fds[1], 1);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        if (chdir(runFolder.c_str()) != 0) _exit(126);
        setenv("DISPLAY", x.display.c_str(), 1);
        if (!preload.empty()) setenv("LD_PRELOAD", preload.c_str(), 1);
        execl(BRALT_GAME_BINARY, BRALT_GAME_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Affects the reading end only; the game's own writes still block when the pipe is full.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    game.stdoutFd = fds[0];
    return game;
}

bool waitForExit(GameProcess& game, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        // Emptied on every round, since a game blocked on a full pipe would never end.
        drain(game);
        int status = 0;
        if (waitpid(game.pid, &status, WNOHANG) == game.pid) {
            pause(20ms);
            // Picks up what was written between the last drain and the exit.
            drain(game);
            close(game.stdoutFd);
            // A signal is reported as 128 plus its number, as shells do: SIGSEGV (11) gives 139.
            // An exit with -1 shows as 255, since only the low eight bits survive.
            game.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        pause(10ms);
    }
    describeThreads(game.pid);
    kill(game.pid, SIGKILL);
    // Reaps the killed process so that no zombie stays; exitStatus is left unset.
    waitpid(game.pid, nullptr, 0);
    close(game.stdoutFd);
    return false;
}

unsigned long waitForWindow(const XServer& x, std::chrono::milliseconds timeout) {
    DisplayConnection c(x);
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (const unsigned long w = findNamedWindow(c.d)) {
            // The window maps before its first frame is presented: wait for a picture.
            while (std::chrono::steady_clock::now() < end && isBlack(screenshot(x))) pause(50ms);
            // Also reached when the picture is still black at the deadline, so a nonzero id proves
            // a mapped window, not a drawn frame.
            return w;
        }
        pause(20ms);
    }
    return 0;
}

std::string titleOf(const XServer& x, unsigned long window) {
    DisplayConnection c(x);
    char* name = nullptr;
    std::string title;
    if (XFetchName(c.d, window, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}

std::pair<int, int> windowSize(const XServer& x, unsigned long window) {
    DisplayConnection c(x);
    XWindowAttributes a;
    XGetWindowAttributes(c.d, window, &a);
    return {a.width, a.height};
}

sf::IntRect windowArea(const XServer& x, unsigned long window) {
    DisplayConnection c(x);
    XWindowAttributes a;
    XGetWindowAttributes(c.d, window, &a);
    int left = 0, top = 0;
    Window child = 0;
    // The attributes give a position relative to the parent window, which may be a window
    // manager's frame; translating the window's own corner gives screen coordinates.
    XTranslateCoordinates(c.d, window, DefaultRootWindow(c.d), 0, 0, &left, &top, &child);
    return sf::IntRect({left, top}, {a.width, a.height});
}

bool windowHasIcon(const XServer& x, unsigned long window) {
    DisplayConnection c(x);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // One 32-bit item is enough to tell that the property has content; a missing property gives
    // zero items.
    XGetWindowProperty(c.d, window, XInternAtom(c.d, "_NET_WM_ICON", False), 0, 1, False, AnyPropertyType, &type,
                       &format, &items, &after, &data);
    if (data) XFree(data);
    if (items > 0) return true;
    XWMHints* hints = XGetWMHints(c.d, window);
    const bool pixmap = hints && (hints->flags & IconPixmapHint);
    if (hints) XFree(hints);
    return pixmap;
}

void requestClose(const XServer& x, unsigned long window) {
    DisplayConnection c(x);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(c.d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(c.d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(c.d, window, False, NoEventMask, &e);
    XFlush(c.d);
}

void xdotool(const XServer& x, const std::string& args) {
    const std::string command = "DISPLAY=" + x.display + " xdotool " + args;
    // Runs through the shell and returns once xdotool has ended, so a "sleep" among the arguments
    // holds up the caller too.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed: " + args);
}

sf::Image screenshot(const XServer& x) {
    DisplayConnection c(x);
    const Window root = DefaultRootWindow(c.d);
    XWindowAttributes a;
    XGetWindowAttributes(c.d, root, &a);
    const auto w = static_cast<unsigned>(a.width), h = static_cast<unsigned>(a.height);
    // The root window's image includes the windows shown on it, so this is the whole screen and
    // not just the game.
    XImage* shot = XGetImage(c.d, root, 0, 0, w, h, AllPlanes, ZPixmap);
    sf::Image image = imageOfXImage(shot);
    XDestroyImage(shot);
    return image;
}

// Adds the three channel differences per point, so the scale is 0 to 765: channels that differ by
// 2, 1 and 0 everywhere give 3.0. Both images must be at least 700 x 700 pixels.
double skyDifference(const sf::Image& a, const sf::Image& b) {
    double sum = 0;
    int n = 0;
    for (unsigned y = 300; y < 700; y += 7)
        for (unsigned px = 20; px < 700; px += 7) {
            const sf::Color p = a.getPixel({px, y}), q = b.getPixel({px, y});
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            ++n;
        }
    return sum / n;
}

void saveScreenshot(const sf::Image& image, const std::string& name) {
    fs::create_directories("screenshots");
    if (!image.saveToFile("screenshots/" + name + ".png")) throw std::runtime_error("cannot save screenshot " + name);
}

void pause(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

bool isOverrideRedirect(const XServer& x, unsigned long window) {
    DisplayConnection c(x);
    XWindowAttributes a;
    return XGetWindowAttributes(c.d, window, &a) && a.override_redirect;
}

bool waitForScreen(const XServer& x, const ScreenCheck& screen, const std::string& name,
                   std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const sf::Image image = screenshot(x);
        const bool shown = screen(image);
        // The deadline is tested after the picture, so at least one is judged even with a zero
        // timeout, and the saved one is the one judged.
        if (shown || std::chrono::steady_clock::now() > end) {
            saveScreenshot(image, name);
            return shown;
        }
        pause(50ms);
    }
}

void clickAt(const XServer& x, int px, int py) {
    // With the pointer already there a move would change nothing on the screen, and the wait below
    // would run its full 5 s.
    if (pointerPosition(x) != std::make_pair(px, py)) {
        const sf::Image before = screenshot(x);
        xdotool(x, "mousemove " + std::to_string(px) + " " + std::to_string(py));
        // Wait for the hover look; a point where nothing changes it is clicked after the deadline.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (samePixels(screenshot(x), before) && std::chrono::steady_clock::now() < end) pause(20ms);
    }
    xdotool(x, "click 1");
}

int keycodeOfF11(const XServer& x) {
    DisplayConnection c(x);
    return XKeysymToKeycode(c.d, XStringToKeysym("F11"));
}

RunningGame::RunningGame(const std::string& folder, sf::Vector2u screen, const std::string& preload)
    : x(screen.x, screen.y), game(launchGame(x, linkedRunFolder(folder), preload)) {
    window = waitForWindow(x, 30s);
    park();
}

void RunningGame::park() const { xdotool(x, "mousemove 960 1000"); }

void RunningGame::clickAt(int px, int py) const { ::clickAt(x, px, py); }

bool RunningGame::holdClickAt(int px, int py, const ScreenCheck& next, const std::string& name) const {
    xdotool(x, "mousemove " + std::to_string(px) + " " + std::to_string(py) + " mousedown 1");
    const bool shown = waitFor(next, name);
    // Released whether or not the screen was seen, so a failed wait does not leave the button held
    // for later steps.
    xdotool(x, "mouseup 1");
    return shown;
}

void RunningGame::key(const std::string& name) const { xdotool(x, "key " + name); }

void RunningGame::close() const { requestClose(x, window); }

bool RunningGame::stillOpen() {
    int status = 0;
    // waitpid gives 0 only while the process runs. The id comparison fails after a mode change
    // made without switchMode, which is what updates the stored id.
    return waitpid(game.pid, &status, WNOHANG) == 0 && waitForWindow(x, 2s) == window;
}

bool RunningGame::waitFor(const ScreenCheck& screen, const std::string& name, std::chrono::milliseconds timeout) const {
    return waitForScreen(x, screen, name, timeout);
}

unsigned long RunningGame::switchMode() {
    const unsigned long old = window;
    xdotool(x, "key " + std::to_string(keycodeOfF11(x)));
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
        const unsigned long w = waitForWindow(x, 1s);
        // The old window can still be found for a while after the key press, so only a different
        // id counts. On a timeout the stored id stays the old one.
        if (w != 0 && w != old) return window = w;
        pause(30ms);
    }
    return 0;
}

// False as well for a game that had to be killed after 20 s or died by a signal.
bool RunningGame::endsWithStatusZero() { return waitForExit(game, 20s) && game.exitStatus == 0; }
