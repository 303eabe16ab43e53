// What a person sees on a real X display (Xvfb with a window manager): the
// built viewer is started on the real data and used through the X server's
// test input, and each figure runs from the input event to the first frame
// the X server receives that shows the result (a damage event on the list's
// part of the main window, on the map window, on a new window). Memory is
// the process's own peak (VmHWM), read from /proc.
//   bench_display <viewer> [rounds]
// prints the figures in the table of `make bench`, each beside its baseline
// from the same run.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void printFigure(const std::string &name, double value, double baseline, const std::string &goal,
                 const char *unit = "ms")
{
    std::printf("%-44s %10.2f %-2s %10.2f %-2s %7.2fx  %s\n", name.c_str(), value, unit, baseline, unit,
                baseline > 0 ? value / baseline : 0.0, goal.c_str());
    std::fflush(stdout);
}

// A line of the process's status in kilobytes: VmHWM, its peak resident
// memory, or VmRSS, what it holds now.
long statusKB(pid_t pid, const std::string &key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return 0;
}

long peakKB(pid_t pid)
{
    return statusKB(pid, "VmHWM");
}

// Windows come and go while they are looked at: a window gone is no error here.
int ignoreErrors(::Display *, XErrorEvent *)
{
    return 0;
}

class XSession
{
public:
    XSession()
    {
        XSetErrorHandler(ignoreErrors);
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        int error = 0, testEvent = 0, major = 0, minor = 0;
        m_ok = XDamageQueryExtension(m_display, &m_damageEvent, &error)
                && XTestQueryExtension(m_display, &testEvent, &error, &major, &minor);
        // New top-level windows are reported, so that a window's first frame is never missed.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    }
    ~XSession()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display && m_ok; }
    ::Display *x() const { return m_display; }

    std::string name(Window window) const
    {
        char *text = nullptr;
        std::string result;
        if (XFetchName(m_display, window, &text) && text)
            result = text;
        XFree(text);
        return result;
    }

    // The client window whose name starts with `prefix`, anywhere below the root.
    Window find(const std::string &prefix, Window from = 0) const
    {
        if (!from)
            from = DefaultRootWindow(m_display);
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, from, &root, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            if (name(children[i]).rfind(prefix, 0) == 0)
                found = children[i];
            else
                found = find(prefix, children[i]);
        }
        XFree(children);
        return found;
    }

    void watch(Window window)
    {
        if (!m_damages.count(window))
            m_damages[window] = XDamageCreate(m_display, window, XDamageReportRawRectangles);
    }

    // Waits for damage that `wanted` accepts; watches every window made
    // meanwhile. The time of its arrival, or nothing after `timeoutMs`.
    template <typename Wanted>
    std::optional<Clock::time_point> waitDamage(Wanted wanted, double timeoutMs = 3000)
    {
        const auto start = Clock::now();
        XFlush(m_display);
        while (msSince(start) < timeoutMs) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == CreateNotify) {
                    watch(event.xcreatewindow.window);
                } else if (event.type == m_damageEvent + XDamageNotify) {
                    const auto *damage = reinterpret_cast<XDamageNotifyEvent *>(&event);
                    if (std::getenv("BENCH_DISPLAY_TRACE"))
                        std::fprintf(stderr, "damage %lx %d,%d %dx%d at %.1f\n", damage->drawable, damage->area.x,
                                     damage->area.y, damage->area.width, damage->area.height, msSince(start));
                    if (wanted(damage->drawable, damage->area))
                        return Clock::now();
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return std::nullopt;
    }

    // Reads what has arrived, for the given time.
    void drain(double ms)
    {
        waitDamage([](Window, const XRectangle &) { return false; }, ms);
    }

    void click(Window window, int x, int y)
    {
        Window child = 0;
        int rootX = 0, rootY = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

    void key(KeySym symbol, std::vector<KeySym> modifiers = {})
    {
        for (KeySym modifier : modifiers)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, modifier), True, CurrentTime);
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, *it), False, CurrentTime);
        XFlush(m_display);
    }

    XWindowAttributes attributes(Window window) const
    {
        XWindowAttributes result{};
        XGetWindowAttributes(m_display, window, &result);
        return result;
    }

private:
    ::Display *m_display = nullptr;
    bool m_ok = false;
    int m_damageEvent = 0;
    std::map<Window, Damage> m_damages;
};

// Waits up to `seconds` for `found` to give a window.
template <typename Find>
Window waitFor(Find found, double seconds)
{
    const auto start = Clock::now();
    while (msSince(start) < seconds * 1000) {
        if (Window window = found())
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <viewer> [rounds]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    XSession display;
    if (!display.ok()) {
        std::printf("(the display figures are skipped: no X display with the DAMAGE and XTEST extensions)\n");
        return 0;
    }
    const pid_t viewer = fork();
    if (viewer == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(argv[1], argv[1], static_cast<char *>(nullptr));
        _exit(127);
    }
    const auto stop = [viewer] {
        kill(viewer, SIGTERM);
        waitpid(viewer, nullptr, 0);
    };
    const std::string mainPrefix = "Pellwick Kartavia - [";
    const Window main = waitFor([&] { return display.find(mainPrefix); }, 20);
    if (!main) {
        std::printf("(the display figures are skipped: the viewer showed no main window)\n");
        stop();
        return 0;
    }
    display.watch(main);
    display.drain(1500);
    const long startKB = peakKB(viewer);
    const int width = display.attributes(main).width;
    // The tree takes the window's left fifth from its edge; the page lies
    // right of it (the progress bar below both is not the page).
    const int pageLeft = width / 5;

    // The tree's rows, below the menu bar: where clicks first pick the
    // second and the third country.
    const auto boundary = [&](int from) {
        const std::string before = display.name(main);
        for (int y = from; y < from + 60; y += 2) {
            display.click(main, 40, y);
            display.drain(150);
            if (display.name(main) != before)
                return y;
        }
        return 0;
    };
    const int second = boundary(34);
    const int third = second ? boundary(second + 2) : 0;
    if (!third) {
        std::printf("(the display figures are skipped: no click picked another country)\n");
        stop();
        return 0;
    }
    const int rowHeight = third - second;
    const int treeTop = second - rowHeight;
    int next = 0;
    // Clicks the next of the first twelve countries; the time until the
    // page shows it and, when `map` is given, until the map window does.
    const auto clickCountry = [&](std::vector<double> &page, Window map, std::vector<double> *mapTimes) {
        const int row = next++ % 12;
        const auto start = Clock::now();
        display.click(main, 40, treeTop + row * rowHeight + rowHeight / 2);
        // The page and the map may come in either order: both are awaited.
        std::optional<Clock::time_point> shown, drawn;
        display.waitDamage([&](Window window, const XRectangle &area) {
            if (!shown && window == main && area.x >= pageLeft)
                shown = Clock::now();
            if (!drawn && map && window == map)
                drawn = Clock::now();
            return shown && (drawn || !map);
        });
        if (shown)
            page.push_back(std::chrono::duration<double, std::milli>(*shown - start).count());
        if (drawn && mapTimes)
            mapTimes->push_back(std::chrono::duration<double, std::milli>(*drawn - start).count());
        if (std::getenv("BENCH_DISPLAY_TRACE"))
            std::fprintf(stderr, "click %d: page %.1f, map %.1f\n", row,
                         shown ? std::chrono::duration<double, std::milli>(*shown - start).count() : -1.0,
                         drawn ? std::chrono::duration<double, std::milli>(*drawn - start).count() : -1.0);
        display.drain(150);
    };
    // View > Map by its key; the time until its window's first frame.
    const auto openMap = [&](std::vector<double> &times) -> Window {
        const auto start = Clock::now();
        display.key(XK_M, {XK_Control_L, XK_Shift_L});
        Window map = 0;
        const auto drawn = display.waitDamage(
                [&](Window window, const XRectangle &) {
                    if (window == main || display.name(window).rfind("Map", 0) != 0)
                        return false;
                    map = window;
                    return true;
                },
                5000);
        if (drawn)
            times.push_back(std::chrono::duration<double, std::milli>(*drawn - start).count());
        if (std::getenv("BENCH_DISPLAY_TRACE"))
            std::fprintf(stderr, "map opened: %lx\n", map);
        display.drain(300);
        return map;
    };
    const auto closeMap = [&](Window map) {
        if (!map)
            return;
        XSetInputFocus(display.x(), map, RevertToParent, CurrentTime);
        display.key(XK_Escape);
        waitFor([&] { return display.find("Map") ? Window(0) : Window(1); }, 5);
        display.drain(300);
    };

    // Interleaved rounds: clicks with the map closed, the map opened, clicks
    // with it following, the map closed.
    std::vector<double> closedPage, openPage, mapFollow, firstOpen, laterOpen;
    long mapOpenKB = 0, heldKB = 0;
    const long startHeldKB = statusKB(viewer, "VmRSS");
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 6; ++i)
            clickCountry(closedPage, 0, nullptr);
        const Window map = openMap(round == 0 ? firstOpen : laterOpen);
        if (round == 0) {
            mapOpenKB = peakKB(viewer);
            heldKB = statusKB(viewer, "VmRSS");
        }
        for (int i = 0; i < 6; ++i)
            clickCountry(openPage, map, &mapFollow);
        closeMap(map);
    }
    // Fifty selections with the map following, from a fresh opening.
    std::vector<double> unused, unusedMap;
    const Window map = openMap(laterOpen);
    for (int i = 0; i < 50; ++i)
        clickCountry(unused, map, &unusedMap);
    const long fiftyKB = peakKB(viewer);
    const long fiftyHeldKB = statusKB(viewer, "VmRSS");
    closeMap(map);
    stop();

    printFigure("display: click-to-list painted, map open", median(openPage), median(closedPage),
                "baseline: map closed; goal <= 1.10x");
    printFigure("display: click-to-map painted (following)", median(mapFollow), median(closedPage),
                "baseline: click-to-list, map closed");
    printFigure("display: map key-to-painted, first opening", median(firstOpen), median(closedPage),
                "baseline: click-to-list; goal < 70 ms");
    printFigure("display: map key-to-painted, later openings", median(laterOpen), median(closedPage),
                "baseline: click-to-list; goal < 70 ms");
    printFigure("display: peak memory, map open", double(mapOpenKB) / 1024, double(startKB) / 1024,
                "baseline: after start; goal <= +6 MiB", "MB");
    printFigure("display: peak memory, + 50 selections", double(fiftyKB) / 1024, double(startKB) / 1024,
                "baseline: after start; goal <= +7 MiB", "MB");
    std::printf("  (display: resident now %.1f MB after start, %.1f with the map open, %.1f after 50 selections)\n",
                double(startHeldKB) / 1024, double(heldKB) / 1024, double(fiftyHeldKB) / 1024);
    std::printf("  (display: %zu clicks with the map closed, %zu open, %zu map frames, %d rounds)\n",
                closedPage.size(), openPage.size(), mapFollow.size(), rounds);
    return 0;
}
