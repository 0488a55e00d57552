// The user's sheet short-key settings, read once per run.
#include <cstdio>

#include "quibwin.h"
#include "sheetlib/view_area.h"

int32_t SHORT_KEY_BREAK = 0;
int32_t SHORT_KEY_OK = 0;
int32_t SHORT_KEY_HELP = 0;
int32_t SHORT_KEY_JUMP = 0;

namespace {

// A setting of at most 21 characters that reads as one decimal integer.
void Read_Short_Key(const char* name, int32_t* key)
{
    char text[22] = {};
    if (!VKDGetUserString_(name, text, sizeof text)) return;
    text[sizeof text - 1] = '\0';
    int value = 0, used = 0;
    if (std::sscanf(text, "%d %n", &value, &used) != 1 || text[used] != '\0') return;
    *key = value;
}

}  // namespace

void Read_Sheet_Short_Keys()
{
    Read_Short_Key("UseSheetBreakShortKey", &SHORT_KEY_BREAK);
    Read_Short_Key("UseSheetOkShortKey", &SHORT_KEY_OK);
    Read_Short_Key("UseSheetHelpShortKey", &SHORT_KEY_HELP);
    Read_Short_Key("UseSheetJumpShortKey", &SHORT_KEY_JUMP);
}
