// Reading lines and finding keyword lines in text files (LF or CRLF).
#include <cstdio>
#include <cstring>

#include "sheetlib/text_utils.h"

char* Read_Line(char* buffer, int size, FILE* stream)
{
    if (!buffer || !stream || size <= 0) return nullptr;
    if (!std::fgets(buffer, size, stream)) return nullptr;
    std::size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = '\0';
        if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
    }
    return buffer;
}

int32_t Find_Keyword_Line(const char* keyword, FILE* stream, int32_t* value)
{
    if (!keyword || !stream) return 0;
    std::rewind(stream);
    const std::size_t length = std::strlen(keyword);
    char line[511];
    while (std::fgets(line, sizeof line, stream)) {
        if (std::strncmp(line, keyword, length) != 0) continue;
        int v = 0;
        if (value && std::sscanf(line + length, "%d", &v) == 1) *value = v;
        // Leave the stream after the found line, also when it was longer
        // than the buffer.
        const std::size_t n = std::strlen(line);
        if (n > 0 && line[n - 1] != '\n') {
            int c;
            do c = std::fgetc(stream);
            while (c != EOF && c != '\n');
        }
        return 1;
    }
    return 0;
}
