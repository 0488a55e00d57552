// Headings and vertical positions of the print list.
#include "record/print_list.h"

FILE* PRINT_LIST_STREAM = nullptr;
int32_t PRINT_CHAPTER_NUMBER = 1;

void Print_Heading(FILE* stream, const char* text)
{
    if (!stream) return;
    std::fprintf(stream, "#SHOWTABLE\n 1 0 0\n %s\n 0 0 0 0 0\n\n", text ? text : "");
    Print_Set_Y_Position(stream, 257, "-0.600");
}

void Print_Set_Y_Position(FILE* stream, int mode, const char* value)
{
    if (!stream) return;
    std::fprintf(stream, "#SETYPOS\n%d %s\n", mode, value);
}

void Print_Keep_Together(FILE* stream, bool begin)
{
    if (!stream) return;
    std::fprintf(stream, "#SETFLAGS\n%d\n", begin ? NUV_FLAG_KEEP_BEGIN : NUV_FLAG_KEEP_END);
}
