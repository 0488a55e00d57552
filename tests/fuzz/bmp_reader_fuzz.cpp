// Fuzzing the BMP reader of the desktop layer: the bytes are a picture file
// of the data folder, drawn once onto the headless screen.  The layer keeps
// each picture it read by name, so every input gets a name of its own.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "quibgrft.h"
#include "quibwin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static long runs = 0;
    static const std::string folder = [] {
        char made[] = "/tmp/bmp-fuzz-XXXXXX";
        if (mkdtemp(made) == nullptr) std::abort();
        setenv("VKD_BACKEND", "headless", 1);
        Init_Grafik_Mode_();
        Set_VKD_Data_Path_(made);
        return std::string(made);
    }();
    const std::string name = "p" + std::to_string(++runs) + ".bmp";
    const std::string path = folder + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    pxDrawTransparentDIB_(name.c_str(), 0, 0, -1, -1, 0, 0, 255, 255, 255);
    unlink(path.c_str());
    return 0;
}
