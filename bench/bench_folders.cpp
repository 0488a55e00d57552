#include "bench_folders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "record/program_folders.h"

namespace {

struct Bench_Folder {
    std::filesystem::path path;
    ~Bench_Folder()
    {
        std::error_code ignored;
        if (!path.empty() && !std::getenv("ZOLT_BENCH_KEEP")) std::filesystem::remove_all(path, ignored);
    }
};

Bench_Folder BENCH_FOLDER;

}  // namespace

std::string Use_Bench_Folders()
{
    if (BENCH_FOLDER.path.empty()) {
        BENCH_FOLDER.path = std::filesystem::temp_directory_path() / ("zolt-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(BENCH_FOLDER.path / "dram");
        std::filesystem::permissions(BENCH_FOLDER.path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
    }
    const std::string folder = BENCH_FOLDER.path.string();
    setenv("DATA", ZOLT_BENCH_SOURCE_DIR "/install/DATA", 1);
    setenv("DRAM", (folder + "/dram").c_str(), 1);
    setenv("EXEC", ZOLT_BENCH_SOURCE_DIR "/install", 1);
    setenv("TEMP", folder.c_str(), 1);
    std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", ZOLT_BENCH_SOURCE_DIR "/install");
    std::snprintf(DATA_DIR, sizeof DATA_DIR, "%s", ZOLT_BENCH_SOURCE_DIR "/install/Q7-ZOLT/DATA");
    std::snprintf(DRAM_DIR, sizeof DRAM_DIR, "%s", (folder + "/dram").c_str());
    std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s", folder.c_str());
    return folder;
}
