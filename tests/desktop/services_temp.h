// Small helpers of the desktop-service tests: a private temporary folder,
// files written and read whole, and environment variables set for one test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Make_Temp_Folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vkd-services-XXXXXX").string();
    std::vector<char> text(pattern.begin(), pattern.end());
    text.push_back('\0');
    const char* made = mkdtemp(text.data());
    return made ? std::string(made) : std::string();
}

inline void Write_File(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Sets (value given) or unsets (nullptr) a variable and restores it on scope exit.
struct Scoped_Env {
    std::string name;
    bool had;
    std::string old;
    Scoped_Env(const char* n, const char* value) : name(n)
    {
        const char* was = std::getenv(n);
        had = was != nullptr;
        if (had) old = was;
        if (value) setenv(n, value, 1); else unsetenv(n);
    }
    ~Scoped_Env()
    {
        if (had) setenv(name.c_str(), old.c_str(), 1); else unsetenv(name.c_str());
    }
};

// A temporary folder removed after the test.
struct Temp_Folder_Test : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        dir = Make_Temp_Folder();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};
