// Q7-ZOLT in a real window: the SDL backend on a virtual X server (Xvfb)
// with a window manager (openbox), driven by real X input (xdotool) and
// photographed by the X server (ImageMagick's import).  Skipped when those
// programs are not installed; every wait is bounded and the servers are
// ended on every path.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/cp437.h"
#include "program_run.h"

extern char** environ;

namespace {

constexpr int SCREEN_W = 1366, SCREEN_H = 768;
const std::string TITLE = "Wind- und Schneelasten";

// Window pixels of the main sheet (the same at every height).
struct Point {
    int x, y;
};
constexpr Point TAB_BASE{296, 32}, TAB_WIND1{374, 32}, TAB_WIND2{443, 32}, TAB_SNOW{510, 32};
constexpr Point BUTTON_INFO{153, 20}, BUTTON_END{186, 20};
constexpr Point BUILDING_BOX{77, 92};   // "Wind(1)": the building's check box

std::string Find_On_Path(const char* name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

using Env = std::map<std::string, std::string>;

std::vector<std::string> Environment_With(const Env& extra)
{
    Env vars;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string kv = *e;
        const auto eq = kv.find('=');
        if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& [k, v] : extra) {
        if (v == "-") vars.erase(k);
        else vars[k] = v;
    }
    std::vector<std::string> out;
    for (const auto& [k, v] : vars) out.push_back(k + "=" + v);
    return out;
}

// A started program, ended (TERM, then KILL) when it goes out of scope.
struct Child {
    pid_t pid = -1;
    int status = -1;   // exit status once it ended by itself
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Stop(); }

    bool Start(const std::vector<std::string>& argv, const Env& env, const std::string& output,
               int keep_fd = -1)
    {
        std::vector<std::string> strings = Environment_With(env);
        std::vector<char*> envp;
        for (std::string& s : strings) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = argv;
        std::vector<char*> arg_pointers;
        for (std::string& a : args) arg_pointers.push_back(a.data());
        arg_pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        (void)keep_fd;   // inherited: not close-on-exec
        const int failed = posix_spawnp(&pid, arg_pointers[0], &actions, nullptr, arg_pointers.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) pid = -1;
        return pid > 0;
    }

    // True when it ended within ms; its exit status is kept.
    bool Wait(int ms)
    {
        if (pid <= 0) return true;
        for (int waited = 0;; waited += 10) {
            int st = 0;
            const pid_t done = waitpid(pid, &st, WNOHANG);
            if (done == pid || (done < 0 && errno != EINTR)) {
                status = done == pid && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
                pid = -1;
                return true;
            }
            if (waited >= ms) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void Stop()
    {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        if (Wait(3000)) return;
        kill(pid, SIGKILL);
        Wait(3000);
    }
};

std::string Read_Text(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs a tool to its end (at most 10 s) and gives its output; ok false when
// it failed or did not end in time.
std::string Tool(const std::vector<std::string>& argv, const Env& env, const std::string& folder, bool* ok = nullptr)
{
    const std::string out = folder + "/tool-output.txt";
    std::remove(out.c_str());
    Child c;
    bool good = c.Start(argv, env, out) && c.Wait(10000) && c.status == 0;
    if (ok) *ok = good;
    return Read_Text(out);
}

// Polls what until it gives true, at most ms.
template <class F>
bool Within(int ms, F what)
{
    for (int waited = 0; waited <= ms; waited += 50) {
        if (what()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

long Number_After(const std::string& text, const std::string& label)
{
    const auto at = text.find(label);
    return at == std::string::npos ? -1 : std::strtol(text.c_str() + at + label.size(), nullptr, 10);
}

// The X server with its window manager.
struct Virtual_Screen {
    Child server, manager;
    std::string display;
    std::string folder;
    Env env;
    int width = SCREEN_W, height = SCREEN_H;   // the screen's size, set before Start

    // False (with the reason) when it could not be brought up.
    bool Start(const std::string& run_folder, std::string* why)
    {
        folder = run_folder;
        int fds[2];
        if (pipe(fds) != 0) {
            *why = "no pipe";
            return false;
        }
        // Xvfb writes the display number it took to the descriptor it is given.
        const bool started = server.Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                           std::to_string(width) + "x" + std::to_string(height) + "x24",
                                           "-nolisten", "tcp", "-noreset"},
                                          {}, folder + "/xvfb.txt", fds[1]);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (started && number.find('\n') == std::string::npos && poll(&p, 1, 10000) == 1) {
            char buffer[32];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            *why = "Xvfb did not start: " + Read_Text(folder + "/xvfb.txt");
            return false;
        }
        display = ":" + number.substr(0, number.find('\n'));
        env = {{"DISPLAY", display}, {"WAYLAND_DISPLAY", "-"}, {"XDG_CONFIG_HOME", folder + "/config"}};
        if (!manager.Start({"openbox", "--sm-disable"}, env, folder + "/openbox.txt")) {
            *why = "openbox did not start";
            return false;
        }
        // The manager is up once it has named itself on the root window.
        const bool managed = Within(10000, [&] {
            bool ok = false;
            const std::string out = Tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env, folder, &ok);
            return ok && out.find("window id") != std::string::npos;
        });
        if (!managed) *why = "openbox did not take the screen: " + Read_Text(folder + "/openbox.txt");
        return managed;
    }

    ~Virtual_Screen()
    {
        manager.Stop();
        server.Stop();
    }
};

struct Geometry {
    long x = -1, y = -1, width = -1, height = -1;      // the client area on the screen
    long left = -1, right = -1, top = -1, bottom = -1; // the manager's frame around it
};

Geometry Window_Geometry(const std::string& id, const Virtual_Screen& screen)
{
    Geometry g;
    const std::string info = Tool({"xwininfo", "-id", id}, screen.env, screen.folder);
    g.x = Number_After(info, "Absolute upper-left X:");
    g.y = Number_After(info, "Absolute upper-left Y:");
    g.width = Number_After(info, "Width:");
    g.height = Number_After(info, "Height:");
    const std::string extents = Tool({"xprop", "-id", id, "_NET_FRAME_EXTENTS"}, screen.env, screen.folder);
    const auto eq = extents.find('=');
    if (eq != std::string::npos &&
        std::sscanf(extents.c_str() + eq + 1, " %ld, %ld, %ld, %ld", &g.left, &g.right, &g.top, &g.bottom) != 4)
        g.left = g.right = g.top = g.bottom = -1;
    return g;
}

// The window id of the program's window, "" when none shows within 15 s.
std::string Find_Window(const Virtual_Screen& screen, const std::string& name)
{
    std::string id;
    Within(15000, [&] {
        bool ok = false;
        const std::string out = Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + name + "$"}, screen.env,
                                     screen.folder, &ok);
        id = ok ? out.substr(0, out.find('\n')) : "";
        return !id.empty();
    });
    return id;
}

void Click(const Virtual_Screen& screen, const std::string& id, Point p)
{
    Tool({"xdotool", "mousemove", "--window", id, std::to_string(p.x), std::to_string(p.y), "click", "1"},
         screen.env, screen.folder);
}

// The client area as the X server shows it, once it stopped changing (at
// most a few seconds); the pointer is moved off the window first.
Picture Screen_Shot(const Virtual_Screen& screen, const std::string& id, const std::string& png)
{
    Tool({"xdotool", "mousemove", "5", std::to_string(screen.height - 5)}, screen.env, screen.folder);
    Picture last;
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Tool({"import", "-window", id, "png:" + png}, screen.env, screen.folder);
        Picture now = Read_Picture(png);
        if (!now.rgb.empty() && now.rgb == last.rgb) return now;
        last = std::move(now);
    }
    return last;
}

// Pixels that differ between two pictures of the same size (-1: sizes differ).
long Differing_Pixels(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size()) return -1;
    long n = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3)
        if (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]) ++n;
    return n;
}

std::string Script_Click(Point p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

struct Real_Window : testing::Test {
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "import", "xwininfo", "xprop", "xmessage"})
            if (Find_On_Path(tool).empty()) GTEST_SKIP() << tool << " is not installed";
    }
};

Env Program_Env(const Program_Run& run, const Virtual_Screen& screen)
{
    Env env = screen.env;
    env["EXEC"] = ZOLT_STAGE_DIR;
    env["DATA"] = std::string(ZOLT_STAGE_DIR) + "/DATA";
    env["DRAM"] = run.dram;
    env["TEMP"] = run.temp;
    env["VKD_BACKEND"] = "sdl";
    env["VKD_SCRIPT"] = "-";
    env["VKD_WINDOW_SIZE"] = "-";
    env["VKD_LOG_MESSAGES"] = "1";
    env["XDG_CONFIG_HOME"] = run.folder + "/config";
    // An opener that finds no viewer, as on a machine without one.
    env["PATH"] = run.folder + "/bin:" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    return env;
}

// An opener that finds no viewer: at once, or after a pause (body).
void Put_Failing_Opener(const Program_Run& run, const char* body = "exit 3\n")
{
    std::filesystem::create_directories(run.folder + "/bin");
    const std::string opener = run.folder + "/bin/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\n" << body;
    chmod(opener.c_str(), 0700);
}

// The screen with Q7-ZOLT started on it in its own window, at the size a
// user gets: the window's id and geometry.  False, with the reason, when
// either did not come up.
struct Program_Window {
    std::string id;
    Geometry g;
};

bool Start_Q7_Zolt_Window(const Program_Run& run, Virtual_Screen* screen, Child* program, Program_Window* window,
                          std::string* why)
{
    if (!screen->Start(run.folder, why)) return false;
    if (!program->Start({Q7_ZOLT_PATH}, Program_Env(run, *screen), run.folder + "/program.txt")) {
        *why = "Q7-ZOLT did not start";
        return false;
    }
    window->id = Find_Window(*screen, TITLE);
    if (window->id.empty()) {
        *why = "no window: " + Read_Text(run.folder + "/program.txt");
        return false;
    }
    // Placed: the frame stands on the screen's foot (a first start fits
    // the window to the screen's height).
    Within(5000, [&] {
        const Geometry& g = window->g = Window_Geometry(window->id, *screen);
        return g.height > 600 && g.bottom >= 0 && g.y + g.height + g.bottom == screen->height;
    });
    return true;
}

// The client area once it shows the expected picture (at most ms): what the
// program draws after real input may come a little later under load.
Picture Screen_Shot_Showing(const Virtual_Screen& screen, const std::string& id, const std::string& png,
                            const Picture& expected, int ms = 5000)
{
    Picture shot;
    Within(ms, [&] {
        shot = Screen_Shot(screen, id, png);
        return !expected.rgb.empty() && shot.rgb == expected.rgb;
    });
    return shot;
}

// How often the run asked "Datenzustand sichern?" so far.
size_t Save_Questions(const Program_Run& run)
{
    const std::string out = Read_Text(run.folder + "/program.txt");
    size_t n = 0;
    for (size_t at = out.find("gesichert werden?"); at != std::string::npos; at = out.find("gesichert werden?", at + 1))
        ++n;
    return n;
}

// "Hilfe-Index" of the program information, by real clicks.
void Click_Help_Index(const Virtual_Screen& screen, const std::string& id, long window_height)
{
    Click(screen, id, BUTTON_INFO);
    const int info_top = static_cast<int>(window_height) / 2 - 470 / 2;   // the 477 x 470 sheet, centred
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Click(screen, id, {36 + 5 + 393, info_top + 35 + 60});               // its help spot (343..442, 13..110)
}

}  // namespace

// A new user's first start on a small screen: the window fits (frame and
// title bar included), carries the program's title; the first click into
// the unfocused window switches the tab; every tab is reached by real
// clicks; the X server's picture equals the headless shot of the same page;
// the help of the program information without a viewer says so; "Ende" ends the program and the
// window's size is kept for the next start.
TEST_F(Real_Window, FitsTheSmallScreenAndAnswersRealInput)
{
    Program_Run run = New_Program_Run("real-window");
    Put_Failing_Opener(run);
    Virtual_Screen screen;
    std::string why;
    ASSERT_TRUE(screen.Start(run.folder, &why)) << why;

    Child program;
    ASSERT_TRUE(program.Start({Q7_ZOLT_PATH}, Program_Env(run, screen), run.folder + "/program.txt"));
    const std::string id = Find_Window(screen, TITLE);
    ASSERT_FALSE(id.empty()) << Read_Text(run.folder + "/program.txt");

    // 548 wide, as tall as the screen allows with the frame, frame on the screen.
    Geometry g;
    Within(5000, [&] {
        g = Window_Geometry(id, screen);
        return g.top > 0 && g.y - g.top == 0 && g.y + g.height + g.bottom == SCREEN_H;
    });
    EXPECT_EQ(g.width, 548);
    EXPECT_GT(g.top, 0) << "no title bar";
    EXPECT_GE(g.x - g.left, 0);
    EXPECT_LE(g.x + g.width + g.right, SCREEN_W);
    EXPECT_EQ(g.y - g.top, 0);
    EXPECT_EQ(g.y + g.height + g.bottom, SCREEN_H);
    ASSERT_GT(g.height, 600);

    // Another window takes the focus; the first click into ours still counts.
    Child other;
    ASSERT_TRUE(other.Start({"xmessage", "-geometry", "+1000+300", "anderes Fenster"}, screen.env,
                            run.folder + "/xmessage.txt"));
    const std::string other_id = Find_Window(screen, "xmessage");
    ASSERT_FALSE(other_id.empty());
    Tool({"xdotool", "windowactivate", "--sync", other_id}, screen.env, screen.folder);
    EXPECT_TRUE(Within(5000, [&] {
        return Tool({"xdotool", "getwindowfocus"}, screen.env, screen.folder).find(other_id) == 0;
    }));
    Click(screen, id, TAB_WIND1);
    const Picture first = Screen_Shot(screen, id, run.folder + "/x-wind1.png");

    for (Point tab : {TAB_WIND2, TAB_SNOW, TAB_BASE, TAB_WIND1, TAB_SNOW}) Click(screen, id, tab);
    const Picture snow = Screen_Shot(screen, id, run.folder + "/x-snow.png");
    Click(screen, id, TAB_WIND1);
    Click(screen, id, BUILDING_BOX);
    const Picture building = Screen_Shot(screen, id, run.folder + "/x-building.png");
    Tool({"import", "-window", "root", "png:" + run.folder + "/x-screen.png"}, screen.env, screen.folder);

    // "Hilfe-Index" of the program information without a viewer: a message
    // says which program could not be started.  (An opener failing late is
    // told at the next event: the pointer moves.)
    Click_Help_Index(screen, id, g.height);
    int step = 0;
    EXPECT_TRUE(Within(5000, [&] {
        Tool({"xdotool", "mousemove", "--window", id, "300", std::to_string(400 + (++step % 2))}, screen.env,
             screen.folder);
        return Read_Text(run.folder + "/program.txt").find("\"xdg-open\" konnte nicht gestartet") != std::string::npos;
    })) << Read_Text(run.folder + "/program.txt");
    Tool({"xdotool", "key", "Return"}, screen.env, screen.folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "key", "Escape"}, screen.env, screen.folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // "Ende" asks about the changed project state: Esc is "Abbrechen" and
    // goes back to the program, and so is the window's close request
    // through the manager (Alt+F4) on the question; "Ende" again, and the
    // key n answers "Nein".
    auto questions = [&] { return Save_Questions(run); };
    Click(screen, id, BUTTON_END);
    ASSERT_TRUE(Within(5000, [&] { return questions() == 1; })) << Read_Text(run.folder + "/program.txt");
    Tool({"xdotool", "key", "Escape"}, screen.env, screen.folder);
    EXPECT_FALSE(program.Wait(1000)) << "Esc on the question ended the program";
    Click(screen, id, BUTTON_END);
    ASSERT_TRUE(Within(5000, [&] { return questions() == 2; })) << Read_Text(run.folder + "/program.txt");
    Tool({"xdotool", "key", "alt+F4"}, screen.env, screen.folder);
    EXPECT_FALSE(program.Wait(1000)) << "the close request on the question ended the program";
    Click(screen, id, BUTTON_END);
    ASSERT_TRUE(Within(5000, [&] { return questions() == 3; })) << Read_Text(run.folder + "/program.txt");
    Tool({"xdotool", "key", "n"}, screen.env, screen.folder);
    EXPECT_TRUE(program.Wait(15000)) << "\"Ende\" did not end the program";
    EXPECT_EQ(program.status, 0) << Read_Text(run.folder + "/program.txt");
    const std::string settings = Read_Text(run.folder + "/config/vkd/settings");
    EXPECT_NE(settings.find("ZoltoWindowSize=548x" + std::to_string(g.height)), std::string::npos) << settings;

    // The same pages headless at the same size: the same pictures.
    Program_Run headless = New_Program_Run("real-window-headless");
    std::string script = Script_Click(TAB_WIND1) + "move 5 " + std::to_string(g.height - 5) + "\nshot h-wind1.png\n";
    for (Point tab : {TAB_WIND2, TAB_SNOW, TAB_BASE, TAB_WIND1, TAB_SNOW}) script += Script_Click(tab);
    script += "move 5 " + std::to_string(g.height - 5) + "\nshot h-snow.png\n";
    script += Script_Click(TAB_WIND1) + Script_Click(BUILDING_BOX);
    script += "move 5 " + std::to_string(g.height - 5) + "\nshot h-building.png\n";
    Run_Program(&headless, Q7_ZOLT_PATH, script, {{"VKD_WINDOW_SIZE", "548x" + std::to_string(g.height)}});
    ASSERT_EQ(headless.status, 0) << headless.output;
    EXPECT_EQ(Differing_Pixels(first, Read_Picture(headless.folder + "/h-wind1.png")), 0);
    EXPECT_EQ(Differing_Pixels(snow, Read_Picture(headless.folder + "/h-snow.png")), 0);
    EXPECT_EQ(Differing_Pixels(building, Read_Picture(headless.folder + "/h-building.png")), 0);
    // The shots stay for a look: ZOLT_SHOT_DIR names a folder to copy them to.
    if (const char* keep = std::getenv("ZOLT_SHOT_DIR")) {
        std::error_code error;
        std::filesystem::create_directories(keep, error);
        for (const std::string& f : {run.folder + "/x-wind1.png", run.folder + "/x-snow.png",
                                     run.folder + "/x-building.png", run.folder + "/x-screen.png",
                                     headless.folder + "/h-wind1.png", headless.folder + "/h-snow.png",
                                     headless.folder + "/h-building.png"})
            std::filesystem::copy_file(f, std::string(keep) + "/" + std::filesystem::path(f).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing, error);
    }
}

// A kept size is taken again, centred in the free height; the window's
// close request through the manager (Alt+F4) ends the program.
TEST_F(Real_Window, TakesTheKeptSizeAgain)
{
    Program_Run run = New_Program_Run("real-window-kept");
    Virtual_Screen screen;
    std::string why;
    ASSERT_TRUE(screen.Start(run.folder, &why)) << why;
    std::filesystem::create_directories(run.folder + "/config/vkd");
    std::ofstream(run.folder + "/config/vkd/settings") << "# kept by the desktop\nzoltowindowsize = 548x700\n";

    Child program;
    ASSERT_TRUE(program.Start({Q7_ZOLT_PATH}, Program_Env(run, screen), run.folder + "/program.txt"));
    const std::string id = Find_Window(screen, TITLE);
    ASSERT_FALSE(id.empty()) << Read_Text(run.folder + "/program.txt");
    Geometry g;
    Within(5000, [&] {
        g = Window_Geometry(id, screen);
        return g.top > 0 && g.height == 700;
    });
    EXPECT_EQ(g.width, 548);
    EXPECT_EQ(g.height, 700);
    const long free = SCREEN_H - g.top - g.bottom - 700;
    EXPECT_NEAR(g.y - g.top, free / 2, 1);
    // The key goes to the manager for the window that has the focus: the
    // window first takes it, as a user's click would give it.
    Tool({"xdotool", "windowactivate", "--sync", id}, screen.env, screen.folder);
    EXPECT_TRUE(Within(10000, [&] {
        if (Tool({"xdotool", "getwindowfocus"}, screen.env, screen.folder).find(id) == 0) return true;
        Tool({"xdotool", "windowactivate", id}, screen.env, screen.folder);
        return false;
    })) << "the window did not take the focus";
    Tool({"xdotool", "key", "alt+F4"}, screen.env, screen.folder);   // to the manager, as a user presses it
    EXPECT_TRUE(program.Wait(15000)) << "the close request did not end the program";
    EXPECT_EQ(program.status, 0) << Read_Text(run.folder + "/program.txt");
    const std::string settings = Read_Text(run.folder + "/config/vkd/settings");
    EXPECT_EQ(settings, "# kept by the desktop\nZoltoWindowSize=548x700\n");
}

// "Lage" in the real window, opened by a real click and left by a real
// click beside it, below it, above it and on a tab above it: the free
// pointer's press outside the open list closes it and keeps the value (the
// page as before), where a pointer confined to the list once chose its
// first or last row.  The pause after opening lets the list take the
// pointer onto its current row before the next click moves it away.
TEST_F(Real_Window, ListLeftByRealClicksKeepsItsValue)
{
    Program_Run run = New_Program_Run("real-window-lists");
    Virtual_Screen screen;
    std::string why;
    ASSERT_TRUE(screen.Start(run.folder, &why)) << why;
    Child program;
    ASSERT_TRUE(program.Start({Q7_ZOLT_PATH}, Program_Env(run, screen), run.folder + "/program.txt"));
    const std::string id = Find_Window(screen, TITLE);
    ASSERT_FALSE(id.empty()) << Read_Text(run.folder + "/program.txt");
    Within(5000, [&] { return Window_Geometry(id, screen).height > 600; });

    // A fresh record asks for the height (a line above the section).
    constexpr Point LAGE{165, 565};   // the list opens below it, (96, 574)-(240, 658)
    const Picture before = Screen_Shot(screen, id, run.folder + "/x-before.png");
    int n = 0;
    for (Point outside : {Point{300, 620}, Point{165, 710}, Point{165, 550}, TAB_WIND1}) {
        Click(screen, id, LAGE);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Click(screen, id, outside);
        const Picture after = Screen_Shot(screen, id, run.folder + "/x-after" + std::to_string(++n) + ".png");
        EXPECT_EQ(Differing_Pixels(before, after), 0) << "left by a click at " << outside.x << ", " << outside.y;
    }

    Click(screen, id, BUTTON_END);
    if (Within(3000, [&] { return Read_Text(run.folder + "/program.txt").find("gesichert werden?") != std::string::npos; }))
        Tool({"xdotool", "key", "Escape"}, screen.env, screen.folder);
    EXPECT_TRUE(program.Wait(15000)) << "\"Ende\" did not end the program";
}

namespace {

const std::string DB_TITLE = "DatenBasis: Wind- und Schneelastzonen";
constexpr Point DB_BUTTON_END{246, 12};
constexpr Point BUTTON_OPEN_DATABASE{388, 206};   // base page: "ZOLT-Datenbasis einsehen"

// The range of sizes the window manager was told (WM_NORMAL_HINTS).
struct Size_Hints {
    long min_w = -1, min_h = -1, max_w = -1, max_h = -1;
};

Size_Hints Window_Size_Hints(const std::string& id, const Virtual_Screen& screen)
{
    const std::string hints = Tool({"xprop", "-id", id, "WM_NORMAL_HINTS"}, screen.env, screen.folder);
    Size_Hints h;
    h.min_w = Number_After(hints, "minimum size: ");
    h.max_w = Number_After(hints, "maximum size: ");
    const auto min_at = hints.find("minimum size: "), max_at = hints.find("maximum size: ");
    if (min_at != std::string::npos) h.min_h = Number_After(hints.substr(min_at), " by ");
    if (max_at != std::string::npos) h.max_h = Number_After(hints.substr(max_at), " by ");
    return h;
}

// ZOLT-DB's window as a user meets it: 1098 wide, 750 high or as high as
// the screen allows with the frame; the frame wholly on the screen; the
// manager told the range 1098 x 750 (or what fits) to 1098 x 2500 while the
// main sheet waits; a wider or taller size asked for gives 1098 wide and the
// height asked for, within the screen.
void Expect_Zone_Database_Window(const std::string& id, const Virtual_Screen& screen)
{
    Geometry g;
    Within(5000, [&] {
        g = Window_Geometry(id, screen);
        return g.top > 0 && g.width == 1098;
    });
    const long fit_h = screen.height - g.top - g.bottom;
    EXPECT_EQ(g.width, 1098);
    EXPECT_EQ(g.height, std::min(750L, fit_h));
    EXPECT_GE(g.x - g.left, 0);
    EXPECT_LE(g.x + g.width + g.right, screen.width);
    EXPECT_GE(g.y - g.top, 0);
    EXPECT_LE(g.y + g.height + g.bottom, screen.height);
    Size_Hints h;
    Within(5000, [&] {
        h = Window_Size_Hints(id, screen);
        return h.max_h == 2500;
    });
    EXPECT_EQ(h.min_w, 1098);
    EXPECT_EQ(h.min_h, std::min(750L, fit_h));
    EXPECT_EQ(h.max_w, 1098);
    EXPECT_EQ(h.max_h, 2500);

    const long taller = std::min(900L, fit_h);
    Tool({"xdotool", "windowsize", id, "1400", std::to_string(taller)}, screen.env, screen.folder);
    Within(5000, [&] {
        g = Window_Geometry(id, screen);
        return g.height == taller;
    });
    EXPECT_EQ(g.width, 1098);
    EXPECT_EQ(g.height, taller);
}

}  // namespace

// ZOLT-DB started alone and from Q7-ZOLT's base page, each with a fresh
// settings folder, on a small and on a large screen: the window takes the
// program's own first size and range, never Q7-ZOLT's 548 width, and keeps
// that size for the next start; a kept size outside the range is not taken.
TEST_F(Real_Window, TheZoneDatabaseOpensAtItsOwnSizeAloneAndFromQ7Zolt)
{
    struct Screen_Size {
        int width, height;
    };
    for (const Screen_Size size : {Screen_Size{1366, 768}, Screen_Size{1920, 1080}}) {
        const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(tag);
        Program_Run run = New_Program_Run("real-window-zonedb-" + tag);
        Virtual_Screen screen;
        screen.width = size.width;
        screen.height = size.height;
        std::string why;
        ASSERT_TRUE(screen.Start(run.folder, &why)) << why;
        const Env env = Program_Env(run, screen);

        Child alone;
        ASSERT_TRUE(alone.Start({ZOLT_DB_PATH}, env, run.folder + "/zonedb.txt"));
        const std::string id = Find_Window(screen, DB_TITLE);
        ASSERT_FALSE(id.empty()) << Read_Text(run.folder + "/zonedb.txt");
        Expect_Zone_Database_Window(id, screen);
        Click(screen, id, DB_BUTTON_END);
        EXPECT_TRUE(alone.Wait(15000)) << "\"Ende\" did not end ZOLT-DB";
        EXPECT_EQ(alone.status, 0) << Read_Text(run.folder + "/zonedb.txt");
        const std::string settings = Read_Text(run.folder + "/config/vkd/settings");
        EXPECT_NE(settings.find("ZoltoDBWindowSize=1098x"), std::string::npos) << settings;

        std::filesystem::remove_all(run.folder + "/config");
        Child main_program;
        ASSERT_TRUE(main_program.Start({Q7_ZOLT_PATH}, env, run.folder + "/program.txt"));
        const std::string main_id = Find_Window(screen, TITLE);
        ASSERT_FALSE(main_id.empty()) << Read_Text(run.folder + "/program.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Click(screen, main_id, BUTTON_OPEN_DATABASE);
        const std::string started_id = Find_Window(screen, DB_TITLE);
        ASSERT_FALSE(started_id.empty()) << Read_Text(run.folder + "/program.txt");
        Expect_Zone_Database_Window(started_id, screen);
        Click(screen, started_id, DB_BUTTON_END);
        // Back in Q7-ZOLT once ZOLT-DB's window is gone; then "Ende", the
        // project state not kept.
        EXPECT_TRUE(Within(10000, [&] {
            bool found = false;
            Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + DB_TITLE + "$"}, screen.env, screen.folder,
                 &found);
            return !found;
        }));
        EXPECT_EQ(Read_Text(run.folder + "/program.txt").find("Gemeinde"), std::string::npos)
            << Read_Text(run.folder + "/program.txt");
        Click(screen, main_id, BUTTON_END);
        if (Within(5000, [&] { return Read_Text(run.folder + "/program.txt").find("gesichert werden?") != std::string::npos; }))
            Tool({"xdotool", "key", "Escape"}, screen.env, screen.folder);
        EXPECT_TRUE(main_program.Wait(15000)) << Read_Text(run.folder + "/program.txt");
        EXPECT_EQ(main_program.status, 0) << Read_Text(run.folder + "/program.txt");

        // A kept size counts only when it lies in the range: the 548 width
        // an earlier start kept is not taken, a kept 1098 x 820 is.
        if (size.height < 1080) continue;
        for (const auto& [kept, height] : {std::pair{"548x1000", 750L}, std::pair{"1098x820", 820L}}) {
            std::filesystem::create_directories(run.folder + "/config/vkd");
            std::ofstream(run.folder + "/config/vkd/settings") << "ZoltoDBWindowSize=" << kept << "\n";
            Child again;
            ASSERT_TRUE(again.Start({ZOLT_DB_PATH}, env, run.folder + "/zonedb.txt"));
            const std::string again_id = Find_Window(screen, DB_TITLE);
            ASSERT_FALSE(again_id.empty()) << Read_Text(run.folder + "/zonedb.txt");
            Geometry g;
            Within(5000, [&] {
                g = Window_Geometry(again_id, screen);
                return g.top > 0 && g.height == height;
            });
            EXPECT_EQ(g.width, 1098) << kept;
            EXPECT_EQ(g.height, height) << kept;
            Click(screen, again_id, DB_BUTTON_END);
            EXPECT_TRUE(again.Wait(15000));
        }
    }
}

// The map pick puts the real pointer on the map's centre, where its cross
// starts (under Xvfb it once stayed on the pick button); Esc ends the pick.
// The map lies from x 746 to the width less 6 and from the height less 399
// to the height less 6; the pick button stands 18 pixels above it.
TEST_F(Real_Window, TheMapPickPutsThePointerOnTheMapCentre)
{
    Program_Run run = New_Program_Run("real-window-pick");
    Virtual_Screen screen;
    std::string why;
    ASSERT_TRUE(screen.Start(run.folder, &why)) << why;
    Child program;
    ASSERT_TRUE(program.Start({ZOLT_DB_PATH}, Program_Env(run, screen), run.folder + "/zonedb.txt"));
    const std::string id = Find_Window(screen, DB_TITLE);
    ASSERT_FALSE(id.empty()) << Read_Text(run.folder + "/zonedb.txt");
    Geometry g;
    Within(5000, [&] {
        g = Window_Geometry(id, screen);
        return g.top > 0 && g.height > 600;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Click(screen, id, Point{980, int(g.height) - 399 - 18});
    const long centre_x = g.x + (746 + g.width - 6) / 2, centre_y = g.y + (g.height - 399 + g.height - 6) / 2;
    long x = -1, y = -1;
    Within(3000, [&] {
        const std::string where = Tool({"xdotool", "getmouselocation"}, screen.env, screen.folder);
        x = Number_After(where, "x:");
        y = Number_After(where, "y:");
        return std::labs(x - centre_x) <= 1 && std::labs(y - centre_y) <= 1;
    });
    EXPECT_NEAR(x, centre_x, 1);
    EXPECT_NEAR(y, centre_y, 1);
    Tool({"xdotool", "key", "Escape"}, screen.env, screen.folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Click(screen, id, DB_BUTTON_END);
    EXPECT_TRUE(program.Wait(15000)) << "\"Ende\" did not end ZOLT-DB";
}

// "Hilfe-Index" with an opener that fails a second later, the pointer left
// where it clicked and no key pressed: the message shows by itself in the
// window, at once, not at the user's next movement.
TEST_F(Real_Window, LateMessageShowsWithoutFurtherInput)
{
    Program_Run run = New_Program_Run("real-window-late");
    Put_Failing_Opener(run, "sleep 1\nexit 4\n");
    Virtual_Screen screen;
    Child program;
    Program_Window window;
    std::string why;
    ASSERT_TRUE(Start_Q7_Zolt_Window(run, &screen, &program, &window, &why)) << why;
    const std::string& id = window.id;
    const Geometry& g = window.g;
    Click_Help_Index(screen, id, g.height);
    const std::string before_png = run.folder + "/x-before.png";
    Tool({"import", "-window", id, "png:" + before_png}, screen.env, screen.folder);
    const Picture before = Read_Picture(before_png);
    const auto clicked = std::chrono::steady_clock::now();
    const bool shown = Within(4000, [&] {
        return Read_Text(run.folder + "/program.txt").find("\"xdg-open\" konnte nicht gestartet") != std::string::npos;
    });
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
    EXPECT_TRUE(shown) << Read_Text(run.folder + "/program.txt");
    EXPECT_LT(seconds, 3.0);
    // On the screen: the window's picture changed by the message box.
    const std::string after_png = run.folder + "/x-after.png";
    Picture after;
    Within(3000, [&] {
        Tool({"import", "-window", id, "png:" + after_png}, screen.env, screen.folder);
        after = Read_Picture(after_png);
        return Differing_Pixels(before, after) > 2000;
    });
    EXPECT_GT(Differing_Pixels(before, after), 2000);
}

// "Wind(1)" in the real window: the building's height typed and left by a
// real Return, then by Shift+Tab: the window shows what the headless run of
// the same input shows, the page of the new height (after Return with the
// editor of b open).
TEST_F(Real_Window, FieldLeftByRealKeysShowsThePageOfTheValueTyped)
{
    Program_Run run = New_Program_Run("real-window-keys");
    Virtual_Screen screen;
    Child program;
    Program_Window window;
    std::string why;
    ASSERT_TRUE(Start_Q7_Zolt_Window(run, &screen, &program, &window, &why)) << why;
    const std::string& id = window.id;
    const Geometry& g = window.g;
    constexpr Point HEIGHT_FIELD{130, 143};
    const std::string script_start = Script_Click(TAB_WIND1) + Script_Click(BUILDING_BOX) + Script_Click(HEIGHT_FIELD);
    Click(screen, id, TAB_WIND1);
    Click(screen, id, BUILDING_BOX);
    Click(screen, id, HEIGHT_FIELD);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "type", "--delay", "50", "20"}, screen.env, screen.folder);
    Tool({"xdotool", "key", "Return"}, screen.env, screen.folder);
    const Picture after_return = Screen_Shot(screen, id, run.folder + "/x-return.png");
    Tool({"xdotool", "type", "--delay", "50", "12"}, screen.env, screen.folder);
    Tool({"xdotool", "key", "shift+Tab"}, screen.env, screen.folder);
    const Picture after_shift_tab = Screen_Shot(screen, id, run.folder + "/x-shift-tab.png");

    Program_Run headless = New_Program_Run("real-window-keys-headless");
    const std::string away = "move 5 " + std::to_string(g.height - 5) + "\n";
    Run_Program(&headless, Q7_ZOLT_PATH,
                script_start + "type 20\nkey Enter\n" + away + "shot h-return.png\ntype 12\nkey ShiftTab\n" + away +
                    "shot h-shift-tab.png\n",
                {{"VKD_WINDOW_SIZE", "548x" + std::to_string(g.height)}});
    ASSERT_EQ(headless.status, 0) << headless.output;
    EXPECT_EQ(Differing_Pixels(after_return, Read_Picture(headless.folder + "/h-return.png")), 0);
    EXPECT_EQ(Differing_Pixels(after_shift_tab, Read_Picture(headless.folder + "/h-shift-tab.png")), 0);
}

// "Projekt" typed into by real keys, not left, and the window closed through
// the manager (Alt+F4): the question comes; Esc goes back to the page with
// the value taken into the field, as the headless run of the same input
// shows it; closed again, "Ja" opens the store manager, a real click into
// its name field and typing replace "unbenannt", and "speichern" saves the
// typed value and ends the program.
TEST_F(Real_Window, ClosedWhileAFieldIsOpenAsksAndSavesTheValueTyped)
{
    Program_Run run = New_Program_Run("real-window-close-typing");
    Virtual_Screen screen;
    Child program;
    Program_Window window;
    std::string why;
    ASSERT_TRUE(Start_Q7_Zolt_Window(run, &screen, &program, &window, &why)) << why;
    const std::string& id = window.id;
    const Geometry& g = window.g;
    ASSERT_LT(g.height, 900) << "the page is not scrolled: the field lies elsewhere";
    // "Basisdaten" scrolled to its end by the wheel: "Projekt" stands 71
    // pixels above the window's foot.
    const Point page{300, 400}, project{188, static_cast<int>(g.height) - 71};
    const std::string away = "move 5 " + std::to_string(g.height - 5) + "\n";
    auto questions = [&] { return Save_Questions(run); };
    Program_Run headless = New_Program_Run("real-window-close-typing-headless");
    Run_Program(&headless, Q7_ZOLT_PATH,
                "move 300 400\nwheel -12\n" + Script_Click(project) + "type Offen\nclose\nkey Esc\n" + away +
                    "shot h-back.png\nclick 186 20\ntype n\n",
                {{"VKD_WINDOW_SIZE", "548x" + std::to_string(g.height)}});
    EXPECT_EQ(headless.status, 0) << headless.output;
    const Picture h_back = Read_Picture(headless.folder + "/h-back.png");

    Tool({"xdotool", "mousemove", "--window", id, std::to_string(page.x), std::to_string(page.y), "click", "--repeat",
          "12", "5"},
         screen.env, screen.folder);
    Click(screen, id, project);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "type", "--delay", "50", "Offen"}, screen.env, screen.folder);
    Tool({"xdotool", "key", "alt+F4"}, screen.env, screen.folder);
    ASSERT_TRUE(Within(5000, [&] { return questions() == 1; })) << Read_Text(run.folder + "/program.txt");
    Tool({"xdotool", "key", "Escape"}, screen.env, screen.folder);
    EXPECT_FALSE(program.Wait(1000)) << "Esc on the question ended the program";
    const Picture back = Screen_Shot_Showing(screen, id, run.folder + "/x-back.png", h_back);
    EXPECT_EQ(Differing_Pixels(back, h_back), 0);

    // The store manager (488 x 389) stands centred: its name field and
    // "speichern" on the rows 365 and 364 below its top.
    const int manager_top = static_cast<int>(g.height) / 2 - 389 / 2;
    Tool({"xdotool", "key", "alt+F4"}, screen.env, screen.folder);
    ASSERT_TRUE(Within(5000, [&] { return questions() == 2; })) << Read_Text(run.folder + "/program.txt");
    Tool({"xdotool", "key", "Return"}, screen.env, screen.folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Click(screen, id, {300, manager_top + 365});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "type", "--delay", "50", "Offen-Blatt"}, screen.env, screen.folder);
    Tool({"xdotool", "key", "Return"}, screen.env, screen.folder);
    Click(screen, id, {395, manager_top + 364});
    EXPECT_TRUE(program.Wait(15000)) << "the save did not end the program";
    EXPECT_EQ(program.status, 0) << Read_Text(run.folder + "/program.txt");
    const std::string store = Read_Text(run.dram + "/Q7-ZOLT.DAT");
    EXPECT_NE(store.find("«Offen-Blatt»"_cp), std::string::npos) << store.substr(0, 400);
    EXPECT_NE(store.find("«Offen "_cp), std::string::npos) << store.substr(0, 400);
}

// "Wind(1)" in the real window, moved through by real keys: Return in d
// opens "Dachform", Down Down Return chooses "Satteldach" and opens α, 45
// and Return go on into the first overhang.  Each step shows what the
// headless run of the same keys shows.
TEST_F(Real_Window, RealKeysMoveFromAFieldIntoAListAndOnIntoTheNextField)
{
    Program_Run run = New_Program_Run("real-window-list-move");
    Virtual_Screen screen;
    Child program;
    Program_Window window;
    std::string why;
    ASSERT_TRUE(Start_Q7_Zolt_Window(run, &screen, &program, &window, &why)) << why;
    const std::string& id = window.id;
    const Geometry& g = window.g;
    constexpr Point DEPTH_FIELD{130, 191};
    Program_Run headless = New_Program_Run("real-window-list-move-headless");
    const std::string away = "move 5 " + std::to_string(g.height - 5) + "\n";
    Run_Program(&headless, Q7_ZOLT_PATH,
                Script_Click(TAB_WIND1) + Script_Click(BUILDING_BOX) + Script_Click(DEPTH_FIELD) +
                    "type 12\nkey Enter\nkey Down\nkey Down\nshot h-list.png\nkey Enter\n" + away +
                    "shot h-alpha.png\ntype 45\nkey Enter\n" + away + "shot h-overhang.png\n",
                {{"VKD_WINDOW_SIZE", "548x" + std::to_string(g.height)}});
    ASSERT_EQ(headless.status, 0) << headless.output;
    const Picture h_alpha = Read_Picture(headless.folder + "/h-alpha.png");
    const Picture h_overhang = Read_Picture(headless.folder + "/h-overhang.png");

    Click(screen, id, TAB_WIND1);
    Click(screen, id, BUILDING_BOX);
    Click(screen, id, DEPTH_FIELD);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "type", "--delay", "50", "12"}, screen.env, screen.folder);
    Tool({"xdotool", "key", "Return"}, screen.env, screen.folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "key", "--delay", "100", "Down", "Down"}, screen.env, screen.folder);
    // The open list, photographed with the pointer left where the list put
    // it (a pointer moved off the list would leave no row to choose).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"import", "-window", id, "png:" + run.folder + "/x-list.png"}, screen.env, screen.folder);
    const Picture list = Read_Picture(run.folder + "/x-list.png");
    Tool({"xdotool", "key", "Return"}, screen.env, screen.folder);
    const Picture alpha = Screen_Shot_Showing(screen, id, run.folder + "/x-alpha.png", h_alpha);
    Tool({"xdotool", "type", "--delay", "50", "45"}, screen.env, screen.folder);
    Tool({"xdotool", "key", "Return"}, screen.env, screen.folder);
    const Picture overhang = Screen_Shot_Showing(screen, id, run.folder + "/x-overhang.png", h_overhang);
    EXPECT_EQ(Differing_Pixels(alpha, h_alpha), 0);
    EXPECT_EQ(Differing_Pixels(overhang, h_overhang), 0);
    // The open list: its box holds the list's background, as headless.
    const Picture h_list = Read_Picture(headless.folder + "/h-list.png");
    ASSERT_FALSE(list.rgb.empty());
    ASSERT_FALSE(h_list.rgb.empty());
    int r, g_, b;
    list.At(190, 290, &r, &g_, &b);
    EXPECT_EQ((r << 16) | (g_ << 8) | b, 0xEBFFFF);
    h_list.At(190, 290, &r, &g_, &b);
    EXPECT_EQ((r << 16) | (g_ << 8) | b, 0xEBFFFF);
}

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(ZOLT_SANITIZED_BUILD)
constexpr bool PROGRAMS_UNDER_ADDRESS_SANITIZER = true;
#else
constexpr bool PROGRAMS_UNDER_ADDRESS_SANITIZER = false;
#endif

const std::string MEMORY_LINES = "Die Aktion erfordert eine Speicherkapazität, die\n"
                                 "vom Rechner zur Zeit nicht zur Verfügung gestellt\n"
                                 "wird. Die Sitzung muß leider abgebrochen werden.\n";

// Rows of a picture that hold a run of at least 200 pixels in the title
// colour of a message box (0, 80, 150): its title bar.
int Message_Title_Rows(const Picture& p)
{
    int rows = 0;
    for (int y = 0; y < p.height; ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < p.width; ++x) {
            int r, g, b;
            p.At(x, y, &r, &g, &b);
            run = r == 0 && g == 80 && b == 150 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 200) ++rows;
    }
    return rows;
}

enum Memory_End { NOT_LOADED, ON_CONSOLE, IN_WINDOW, RAN };

struct Memory_Ends {
    int on_console = 0;    // no window could be shown: the message on standard error
    int in_window = 0;     // the message in the window, the end after Return
    int ran = 0;           // memory enough: the program's own window, no message
    Memory_End last = NOT_LOADED;   // of the last start
};

// The visible window of the process pid ("" when none shows within ms): a
// window short of memory may have lost its title.
std::string Window_Of_Process(const Virtual_Screen& screen, pid_t pid, int ms)
{
    std::string id;
    Within(ms, [&] {
        bool ok = false;
        const std::string out =
            Tool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}, screen.env, screen.folder, &ok);
        id = ok ? out.substr(0, out.find('\n')) : "";
        return !id.empty();
    });
    return id;
}

// One start of program with at most limit bytes of address space on the
// screen, as a user starts it; what the user met is counted.
void Start_Short_Of_Memory(const char* program, const std::string& title, int status, long limit,
                           const Virtual_Screen& screen, Memory_Ends* met)
{
    const std::string at = "at " + std::to_string(limit) + " bytes";
    SCOPED_TRACE(at);
    met->last = NOT_LOADED;
    Program_Run run = New_Program_Run("real-window-memory");
    const std::string output = run.folder + "/program.txt";
    Child child;
    ASSERT_TRUE(child.Start({"sh", "-c", "ulimit -v " + std::to_string(limit / 1024) + " && exec \"$0\"", program},
                            Program_Env(run, screen), output));
    std::string id;
    int window_seen_ms = -1;
    bool message = false;
    for (int waited = 0; id.empty() || !message; waited += 100) {
        if (child.Wait(0)) {
            const std::string out = Read_Text(output);
            // Too little for the system to load the program at all.
            if (out.find("error while loading shared libraries") != std::string::npos) return;
            EXPECT_EQ(child.status, status) << out;
            EXPECT_NE(out.find(MEMORY_LINES), std::string::npos) << out;
            EXPECT_EQ(out.find("terminate called"), std::string::npos) << out;
            ++met->on_console;
            met->last = ON_CONSOLE;
            return;
        }
        ASSERT_LE(waited, 30000) << "neither its window with the message nor an end: " << Read_Text(output);
        message = Read_Text(output).find("message: Die Aktion erfordert") != std::string::npos;
        if (message && id.empty()) {
            // The message is on its way: the window it is drawn in shows.
            const pid_t pid = child.pid;
            id = Window_Of_Process(screen, pid, 15000);
            if (id.empty() && !child.Wait(0)) FAIL() << "the message but no window: " << Read_Text(output);
            continue;
        }
        if (waited % 500 == 0 && id.empty()) {
            bool found = false;
            const std::string out = Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"},
                                         screen.env, screen.folder, &found);
            if (found) {
                id = out.substr(0, out.find('\n'));
                window_seen_ms = waited;
            }
        }
        // Its own window for two seconds without a message: memory enough.
        if (!message && !id.empty() && waited - window_seen_ms >= 2000) {
            ++met->ran;
            met->last = RAN;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // On the screen: the message box with its title bar.
    Picture shot;
    bool ended = false;
    Within(5000, [&] {
        shot = Screen_Shot(screen, id, run.folder + "/x-memory.png");
        ended = child.Wait(0);
        return ended || Message_Title_Rows(shot) >= 10;
    });
    if (ended) {
        // A window that could not be drawn: the message on the console.
        EXPECT_EQ(child.status, status) << Read_Text(output);
        EXPECT_NE(Read_Text(output).find(MEMORY_LINES), std::string::npos) << Read_Text(output);
        ++met->on_console;
        met->last = ON_CONSOLE;
        return;
    }
    EXPECT_GE(Message_Title_Rows(shot), 10) << "the message is not on the screen: " << Read_Text(output);
    // Return takes note of it, and the program ends with its status.
    Tool({"xdotool", "key", "Return"}, screen.env, screen.folder);
    EXPECT_TRUE(child.Wait(3000)) << "no end after the message: " << Read_Text(output);
    EXPECT_EQ(child.status, status) << Read_Text(output);
    ++met->in_window;
    met->last = IN_WINDOW;
}

}  // namespace

// Both programs started short of memory (an address-space limit, every
// 2 MB from 20 MB until one has enough, and every quarter megabyte where
// the window's start gives out: between the last start that showed no
// window and the first that did), as a user starts them on a screen: where
// no window can be started (its libraries not loaded, the X connection not
// made, too little room left for the start), the message "Die Aktion
// erfordert eine Speicherkapazität, die ..." goes to standard error and the
// program ends with its status (ZOLT-DB 0, Q7-ZOLT 1); where the window
// opens, the message is drawn in it, however little was drawn before, and
// Return ends the program with its status.  Never a window no one sees,
// nor a crash.
TEST_F(Real_Window, ShortOfMemoryBothProgramsShowTheMessageThenEnd)
{
    if (PROGRAMS_UNDER_ADDRESS_SANITIZER) GTEST_SKIP() << "an address-space limit means nothing under AddressSanitizer";
    struct Case {
        const char* program;
        std::string title;
        int status;
    };
    for (const Case& c : {Case{ZOLT_DB_PATH, DB_TITLE, 0}, Case{Q7_ZOLT_PATH, TITLE, 1}}) {
        SCOPED_TRACE(c.title);
        Program_Run run = New_Program_Run("real-window-memory-screen");
        Virtual_Screen screen;
        std::string why;
        ASSERT_TRUE(screen.Start(run.folder, &why)) << why;
        Memory_Ends met;
        long last_on_console = 0, first_in_window = 0;
        for (long limit = 20'000'000; limit <= 120'000'000 && met.ran == 0; limit += 2'000'000) {
            Start_Short_Of_Memory(c.program, c.title, c.status, limit, screen, &met);
            if (met.last == ON_CONSOLE && first_in_window == 0) last_on_console = limit;
            if (met.last == IN_WINDOW && first_in_window == 0) first_in_window = limit;
        }
        ASSERT_GT(last_on_console, 0);
        ASSERT_GT(first_in_window, last_on_console);
        for (long limit = last_on_console + 250'000; limit < first_in_window; limit += 250'000)
            Start_Short_Of_Memory(c.program, c.title, c.status, limit, screen, &met);
        EXPECT_GT(met.on_console, 0);
        EXPECT_GT(met.in_window, 2);
        EXPECT_EQ(met.ran, 1);
    }
}
