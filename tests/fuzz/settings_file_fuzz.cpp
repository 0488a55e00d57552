// Fuzzing the reader of the desktop layer's settings file: any file gives
// each key a terminated value within its buffer, or none.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "quibwin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        char folder[] = "/tmp/settings-fuzz-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        setenv("XDG_CONFIG_HOME", folder, 1);
        std::filesystem::create_directories(std::string(folder) + "/vkd");
        return std::string(folder) + "/vkd/settings";
    }();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    for (const char* key : {"ZoltPackageSenderId", "ZoltPackageSenderOrg", "NAME", "", "="}) {
        char value[16];
        std::memset(value, 'x', sizeof value);
        if (VKDGetUserString_(key, value, sizeof value) && std::memchr(value, 0, sizeof value) == nullptr) std::abort();
    }
    return 0;
}
