#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "quibwin.h"
#include "services_temp.h"

struct Spawn_Test : Temp_Folder_Test {};

TEST_F(Spawn_Test, ExitStatusOrMinusOneWhenNotStarted)
{
    Write_File(dir + "/plain.txt", "not a program\n");
    std::filesystem::create_directories(dir + "/folder");
    Write_File(dir + "/Zolt-Db", "#!/bin/sh\nexit 5\n");
    chmod((dir + "/Zolt-Db").c_str(), 0700);
    struct Case { std::string program; std::vector<const char*> args; int expected; };
    const Case cases[] = {
        {"/bin/sh", {"sh", "-c", "exit 3"}, 3},
        {"/bin/sh", {"sh", "-c", "exit 0"}, 0},
        {"\\bin\\sh", {"sh", "-c", "exit 7"}, 7},        // Windows separators
        {"/bin/sh", {"sh", "-c", "kill -9 $$"}, 128 + 9},
        {dir + "\\ZOLT-DB", {"ZOLT-DB"}, 5},              // found in any case
        {dir + "/missing", {"missing"}, -1},
        {dir + "/plain.txt", {"plain.txt"}, -1},          // not executable
        {dir + "/folder", {"folder"}, -1},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = c.args;
        argv.push_back(nullptr);
        EXPECT_EQ(VKDSpawnv_(0, c.program.c_str(), argv.data()), c.expected) << c.program << ' ' << c.args.back();
    }
}

TEST_F(Spawn_Test, EachArgumentArrivesWhole)
{
    // A NAD name with blanks and quotes must reach the editor as one argument.
    const std::string script = dir + "/echo-args";
    Write_File(script, "#!/bin/sh\nout=$1\nshift\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$out\"\n");
    chmod(script.c_str(), 0700);
    const std::string out = dir + "/args.txt";
    const char* argv[] = {script.c_str(), out.c_str(), "NAD mit Blanks", "it's \"quoted\"",
                          "$HOME; rm -rf x", "", "*", nullptr};
    EXPECT_EQ(VKDSpawnv_(0, script.c_str(), argv), 0);
    EXPECT_EQ(Read_File(out), "[NAD mit Blanks]\n[it's \"quoted\"]\n[$HOME; rm -rf x]\n[]\n[*]\n");
}
