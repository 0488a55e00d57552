// The NAD list: the two built-ins, then the user NADs DRAM/NADS/1.NAD,
// 2.NAD, ... up to the first missing number.
#include <cstdlib>
#include <cstring>

#include "nad/nad_list.h"
#include "nad/nad_migration.h"
#include "nad/nad_record.h"
#include "nad/nad_text.h"

int32_t NAD_COUNT = 0;
char* NAD_NAMES[NAD_LIST_CAPACITY];
int32_t NAD_CODES[NAD_LIST_CAPACITY];
int32_t NAD_FILE_NUMBERS[NAD_LIST_CAPACITY];
char* ACTIVE_NAD_NAME = nullptr;
int32_t ACTIVE_NAD_CODE = NAD_CODE_GERMANY;
char* NAD_LIST_CLICKED = nullptr;

namespace {

void Add_NAD_Entry(const char* name, int32_t code, int32_t file_number)
{
    if (NAD_COUNT >= NAD_LIST_CAPACITY) return;
    char* copy = NAD_Duplicate(name);
    if (!copy) return;
    NAD_NAMES[NAD_COUNT] = copy;
    NAD_CODES[NAD_COUNT] = code;
    NAD_FILE_NUMBERS[NAD_COUNT] = file_number;
    ++NAD_COUNT;
}

}  // namespace

void Build_NAD_List()
{
    Safeguard_Proper_Version();
    if (NAD_COUNT < 2) {
        for (int i = 0; i < NAD_COUNT; ++i) std::free(NAD_NAMES[i]);
        NAD_COUNT = 0;
        Add_NAD_Entry("EC-Standardparameter", NAD_CODE_EC_STANDARD, 0);
        Add_NAD_Entry("Deutschland", NAD_CODE_GERMANY, 0);
    } else {
        for (int i = 2; i < NAD_COUNT; ++i) {
            std::free(NAD_NAMES[i]);
            NAD_NAMES[i] = nullptr;
        }
        NAD_COUNT = 2;
    }
    char path[1024];
    void* numbers = NAD_Use_C_Numbers();
    for (int n = 1; NAD_COUNT < NAD_LIST_CAPACITY; ++n) {
        if (!Make_User_NAD_Path(path, sizeof path, n)) break;
        FILE* stream = std::fopen(path, "rb");
        if (!stream) break;
        char line[300];
        char name[100];
        int code = 0;
        NAD_Read_Line(stream, line, sizeof line);
        if (std::fscanf(stream, " %d", &code) != 1) code = 0;
        NAD_Read_Quoted(stream, name, sizeof name);
        Add_NAD_Entry(name, code, n);
        std::fclose(stream);
    }
    NAD_Restore_Numbers(numbers);
    if (!ACTIVE_NAD_NAME) ACTIVE_NAD_NAME = NAD_Duplicate("Deutschland");
}
