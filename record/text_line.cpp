// Reading a text file line by line (text_line.h).
#include "record/text_line.h"

#include <cstring>

bool Read_Text_Line(FILE* stream, char* line, int size)
{
    if (std::fgets(line, size, stream) == nullptr) return false;
    std::size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n') {
        line[--n] = '\0';
    } else {
        int c;
        while ((c = std::fgetc(stream)) != EOF && c != '\n') {}
    }
    if (n > 0 && line[n - 1] == '\r') line[--n] = '\0';
    return true;
}
