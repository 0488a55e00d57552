// Fuzzing the print-list renderer: the bytes are at once the print list,
// the page mask and a drawing of the drawing folder, so that the mutations
// of each reach its reader.  The list is turned into a PDF in a private
// work folder; the renderer must neither crash nor read outside its folders.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "nuv_render.h"

namespace {

std::string FOLDER;

void Write_Bytes(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

void Start_Once()
{
    if (!FOLDER.empty()) return;
    char folder[] = "/tmp/print-list-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr) std::abort();
    FOLDER = folder;
    // A drawing folder of its own: the installation's drawings, with the
    // mask and one drawing replaced by the input on every run.
    namespace fs = std::filesystem;
    const char* source = std::getenv("ZOLT_SOURCE_DIR");
    fs::create_directories(FOLDER + "/exec/FONT");
    fs::create_directories(FOLDER + "/temp");
    std::error_code ignored;
    fs::copy(std::string(source != nullptr ? source : ".") + "/install/FONT", FOLDER + "/exec/FONT",
             fs::copy_options::overwrite_existing, ignored);
    setenv("EXEC", (FOLDER + "/exec").c_str(), 1);
    setenv("TEMP", (FOLDER + "/temp").c_str(), 1);
    setenv("VKD_BACKEND", "headless", 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Start_Once();
    const std::string list = FOLDER + "/temp/Q7-ZOLT.NUV";
    Write_Bytes(list, data, size);
    Write_Bytes(FOLDER + "/exec/FONT/MASKEN.NUV", data, size);
    Write_Bytes(FOLDER + "/exec/FONT/Windrichtung.ocm", data, size);
    const char* const headers[5] = {"Projekt", "Bauteil", "Bibliothek", "Q7-ZOLT", "39"};
    Render_NUV_To_PDF(list.c_str(), (FOLDER + "/temp/Q7-ZOLT.pdf").c_str(), headers);
    return 0;
}
