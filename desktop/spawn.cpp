// Starting other programs: always posix_spawn with an argument vector, never
// a shell, so that an argument with blanks or quotes arrives as one argument.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "quibwin.h"
#include "vkd_internal.h"

extern char** environ;

int Vkd_Start_Process(const char* program, const char* const* argv, bool search_path)
{
    if (!program || !program[0]) return -1;
    std::vector<char*> args;
    if (argv)
        for (int i = 0; argv[i]; ++i) args.push_back(const_cast<char*>(argv[i]));
    if (args.empty()) args.push_back(const_cast<char*>(program));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int failed = search_path
        ? posix_spawnp(&pid, program, nullptr, nullptr, args.data(), environ)
        : posix_spawn(&pid, program, nullptr, nullptr, args.data(), environ);
    return failed ? -1 : static_cast<int>(pid);
}

int Vkd_Wait_Process(int pid)
{
    if (pid <= 0) return -1;
    int status = 0;
    while (waitpid(static_cast<pid_t>(pid), &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

void Vkd_Reap_Process_Later(int pid)
{
    if (pid <= 0) return;
    std::thread([pid] { Vkd_Wait_Process(pid); }).detach();
}

int Vkd_Try_Wait_Process(int pid)
{
    if (pid <= 0) return -1;
    int status = 0;
    pid_t done;
    while ((done = waitpid(static_cast<pid_t>(pid), &status, WNOHANG)) < 0)
        if (errno != EINTR) return -1;
    if (done == 0) return -2;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Every mode waits for the program to end (the programs only ever wait).
// The program's path is found in any case, like every installation file.
// Result: the program's exit status, 128 + the signal that ended it, or -1
// when it could not be started (missing, not an executable file).
int VKDSpawnv_(int mode, const char* program, const char* const* argv)
{
    (void)mode;
    if (!program || !program[0]) return -1;
    const std::string path = Vkd_Resolve_Any_Case(Vkd_Path_From_Windows(program));
    if (path.empty()) return -1;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || access(path.c_str(), X_OK) != 0)
        return -1;
    return Vkd_Wait_Process(Vkd_Start_Process(path.c_str(), argv, false));
}
