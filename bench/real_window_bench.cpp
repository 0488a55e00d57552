// The program as a user meets it: start to first frame, headless and in a
// window on a virtual X server (Xvfb with openbox), and a tab switch
// presented in that window.  Targets: first frame within 100 ms, a switch
// between two tabs (with "Wind(1)" fully on) within 3 ms.
//
// The script is a named pipe: the program opens it when it first waits for
// input, right after presenting its first frame, so the moment the pipe can
// be opened for writing is the moment of the first frame.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Env = std::map<std::string, std::string>;

pid_t Spawn(const std::vector<std::string>& argv, const Env& extra, int keep_fd = -1)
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
    std::vector<std::string> strings;
    for (const auto& [k, v] : vars) strings.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (std::string& s : strings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    for (std::string& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    (void)keep_fd;
    pid_t pid = -1;
    if (posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits at most ms; kills it when it is still there.
bool Reap(pid_t pid, int ms)
{
    for (int waited = 0; waited <= ms; ++waited) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

bool Has_Program(const char* name)
{
    const std::string command = std::string("command -v ") + name + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// One virtual screen for all benchmarks of the run, ended at exit.
struct Bench_Screen {
    pid_t server = -1, manager = -1;
    std::string display;
    bool tried = false;

    static void Stop()
    {
        Bench_Screen& s = Get();
        if (s.manager > 0) {
            kill(s.manager, SIGTERM);
            Reap(s.manager, 3000);
        }
        if (s.server > 0) {
            kill(s.server, SIGTERM);
            Reap(s.server, 3000);
        }
        s.manager = s.server = -1;
    }
    static Bench_Screen& Get()
    {
        static Bench_Screen screen;
        return screen;
    }
    // The display, "" when there is no Xvfb or openbox.
    static const std::string& Display()
    {
        Bench_Screen& s = Get();
        if (s.tried) return s.display;
        s.tried = true;
        if (!Has_Program("Xvfb") || !Has_Program("openbox") || !Has_Program("xprop")) return s.display;
        int fds[2];
        if (pipe(fds) != 0) return s.display;
        s.server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1366x768x24", "-nolisten",
                          "tcp", "-noreset"},
                         {});
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (s.server > 0 && number.find('\n') == std::string::npos && poll(&p, 1, 10000) == 1) {
            char buffer[32];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        std::atexit(Stop);
        if (number.find('\n') == std::string::npos) return s.display;
        const std::string display = ":" + number.substr(0, number.find('\n'));
        s.manager = Spawn({"openbox", "--sm-disable"}, {{"DISPLAY", display}});
        const std::string check = "DISPLAY=" + display + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'";
        for (int i = 0; i < 200; ++i) {
            if (std::system(check.c_str()) == 0) {
                s.display = display;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return s.display;
    }
};

std::string Bench_Folder()
{
    const std::string folder = (std::filesystem::temp_directory_path() /
                                ("zolt-bench-window-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder + "/dram");
    std::filesystem::create_directories(folder + "/temp");
    std::filesystem::create_directories(folder + "/config");
    std::filesystem::permissions(folder + "/temp", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return folder;
}

Env Program_Env(const std::string& folder, const std::string& script, const std::string& display)
{
    Env env{{"EXEC", ZOLT_STAGE_DIR},
            {"DATA", std::string(ZOLT_STAGE_DIR) + "/DATA"},
            {"DRAM", folder + "/dram"},
            {"TEMP", folder + "/temp"},
            {"XDG_CONFIG_HOME", folder + "/config"},
            {"VKD_SCRIPT", script},
            {"VKD_WINDOW_SIZE", "-"},
            {"WAYLAND_DISPLAY", "-"}};
    if (display.empty()) {
        env["VKD_BACKEND"] = "headless";
        env["DISPLAY"] = "-";
    } else {
        env["VKD_BACKEND"] = "sdl";
        env["DISPLAY"] = display;
    }
    return env;
}

// Starts the program on the pipe script, waits until it opens the pipe,
// hands it the script text and waits for its end.  The seconds from the
// start to the opening, or a negative number on failure.
double Run_On_Pipe(const std::string& folder, const std::string& display, const std::string& script)
{
    const std::string pipe_path = folder + "/script.pipe";
    std::filesystem::remove(pipe_path);
    if (mkfifo(pipe_path.c_str(), 0600) != 0) return -1;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn({Q7_ZOLT_PATH}, Program_Env(folder, pipe_path, display));
    if (pid <= 0) return -1;
    int fd = -1;
    while (fd < 0 && Clock::now() - start < std::chrono::seconds(20)) {
        fd = open(pipe_path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (fd < 0) {
        Reap(pid, 0);
        return -1;
    }
    fcntl(fd, F_SETFL, 0);
    const std::string text = script + "close\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!Reap(pid, 60000) || !written) return -1;
    return seconds;
}

// Seconds of a whole run on a script written in advance.
double Run_Whole(const std::string& folder, const std::string& display, const std::string& script)
{
    const std::string path = folder + "/script.vks";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return -1;
    std::fputs((script + "close\n").c_str(), f);
    std::fclose(f);
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn({Q7_ZOLT_PATH}, Program_Env(folder, path, display));
    if (pid <= 0 || !Reap(pid, 60000)) return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void First_Frame(benchmark::State& state, bool window)
{
    const std::string display = window ? Bench_Screen::Display() : "";
    if (window && display.empty()) {
        state.SkipWithError("no Xvfb with openbox");
        return;
    }
    const std::string folder = Bench_Folder();
    for (auto _ : state) {
        const double seconds = Run_On_Pipe(folder, display, "");
        if (seconds < 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(folder);
}

void Start_To_First_Frame_Headless(benchmark::State& state) { First_Frame(state, false); }
void Start_To_First_Frame_Xvfb(benchmark::State& state) { First_Frame(state, true); }
BENCHMARK(Start_To_First_Frame_Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Start_To_First_Frame_Xvfb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A location and the building on "Wind(1)" (window pixels of the main
// sheet), then round trips through the four tabs.
const char* const WIND1_ON = "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\nclick 374 32\nclick 77 92\n";
const char* const FOUR_TABS = "click 296 32\nclick 443 32\nclick 510 32\nclick 374 32\n";

// A tab switch as the difference of two runs, one with many switches more,
// divided by their number: start and end cancel out.
void Tab_Switch_Presented_Xvfb(benchmark::State& state)
{
    const std::string display = Bench_Screen::Display();
    if (display.empty()) {
        state.SkipWithError("no Xvfb with openbox");
        return;
    }
    const std::string folder = Bench_Folder();
    constexpr int ROUNDS = 50;   // four switches each
    std::string many = WIND1_ON;
    for (int i = 0; i < ROUNDS; ++i) many += FOUR_TABS;
    for (auto _ : state) {
        const double base = Run_Whole(folder, display, WIND1_ON);
        const double all = Run_Whole(folder, display, many);
        if (base < 0 || all < 0) {
            state.SkipWithError("the program did not run");
            break;
        }
        state.SetIterationTime(std::max(0.0, all - base) / (4 * ROUNDS));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(Tab_Switch_Presented_Xvfb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
