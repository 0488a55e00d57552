// libFuzzer target for the package reader: the bytes are a received package
// file, enveloped or plain.  They go through the envelope decoder, the
// header display and the import into a folder of the store, as the load
// sheet takes them.
//
// With clang and libFuzzer, outside the CMake build, against a configured
// build tree (here build-periphery, whose libraries provide what is not
// compiled in instrumented), as one command line:
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
//     -I. -Idesktop tests/fuzz/package_reader_fuzz.cpp
//     store/package_*.cpp store/record_reader.cpp store/store_stream.cpp
//     sheetlib/quoted_text.cpp sheetlib/line_reading.cpp
//     -Wl,--start-group build-periphery/*/lib*.a -Wl,--end-group
//     $(pkg-config --libs sdl2 freetype2 cairo libpng) -lpthread
//     -o package_reader_fuzz
//   mkdir -p corpus && ./package_reader_fuzz corpus   (seeds: copy tests/fuzz/seeds/package_reader_fuzz into corpus)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "record/program_folders.h"
#include "quibwin.h"
#include "sheetlib/view_area.h"
#include "store/package_file.h"
#include "store/project_store.h"
#include "store/store_stream.h"

namespace {

int32_t INFO_AREA = -1;
std::string INPUT_PATH;

void Start_Once()
{
    static bool started = false;
    if (started) return;
    started = true;
    setenv("VKD_BACKEND", "headless", 1);
    char folder[] = "/tmp/package-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr) std::abort();
    std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s", folder);
    std::snprintf(DRAM_DIR, sizeof DRAM_DIR, "%s", folder);
    INPUT_PATH = std::string(folder) + "/input.zpk";
    Init_Grafik_Mode_();
    Init_RFont_();
    Init_Prop_Sheets_();
    Define_Prop_Sheet_(0, 0, 639, 479, 0, 0, "", 100, -2);
    INFO_AREA = Create_View_Area(10, 10, 400, 400, 1, 1);
    Sheet_Folder* folder_record = Allocate_Folder();
    Set_Fixed_Text(folder_record->name, STORE_NAME_SIZE, "Fuzz");
    CURRENT_FOLDER = folder_record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Start_Once();
    // One line as the decoder sees it.
    const std::string line = size > 0 ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
    unsigned char bytes[ENVELOPE_LINE_BYTES];
    Decode_Envelope_Line(line.c_str(), bytes);

    FILE* input = std::fopen(INPUT_PATH.c_str(), "wb");
    if (input == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, input);
    std::fclose(input);
    std::remove(Package_Work_Path(PACKAGE_WORK_FILE));
    int damaged_line = 0;
    const int unwrapped = Unwrap_Package(INPUT_PATH.c_str(), &damaged_line);
    if (unwrapped == UNWRAP_DAMAGED) return 0;
    const char* package = unwrapped == UNWRAP_DONE ? Package_Work_Path(PACKAGE_WORK_FILE) : INPUT_PATH.c_str();
    const std::string shown = package;
    Show_Package_Info(INFO_AREA, shown.c_str());
    if (PACKAGE_LOADABLE) Import_Package(shown.c_str());
    // The store keeps no more than one imported sheet at a time.
    while (SHEET_LIST_HEAD != nullptr) Free_Sheet(SHEET_LIST_HEAD);
    return 0;
}
