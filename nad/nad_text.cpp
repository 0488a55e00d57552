#include "nad/nad_text.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "quibwin.h"
#include "sheetlib/text_utils.h"

bool NAD_Read_Line(FILE* stream, char* buffer, int size)
{
    int n = 0;
    int c = 0;
    bool any = false;
    while ((c = fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (n < size - 1) buffer[n++] = static_cast<char>(c);
    }
    while (n > 0 && buffer[n - 1] == '\r') --n;
    if (size > 0) buffer[n] = '\0';
    return any;
}

int NAD_Read_Quoted(FILE* stream, char* buffer, int size)
{
    const int OPEN = 0xAE, CLOSE = 0xAF;
    int c = fgetc(stream);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n') c = fgetc(stream);
    int n = 0;
    if (c == OPEN) {
        while ((c = fgetc(stream)) != EOF && c != CLOSE)
            if (n < size - 1) buffer[n++] = static_cast<char>(c);
    }
    if (size > 0) buffer[n] = '\0';
    if (size > 0) Clean_Text(buffer);
    return n;
}

bool NAD_Begins_With(const char* text, const char* key)
{
    return std::strncmp(text, key, std::strlen(key)) == 0;
}

bool NAD_Find_Keyword_Line(FILE* stream, const char* key)
{
    char line[512];
    std::rewind(stream);
    while (NAD_Read_Line(stream, line, sizeof line))
        if (NAD_Begins_With(line, key)) return true;
    return false;
}

void NAD_Copy_Text(char* target, const char* source, int size)
{
    if (size <= 0) return;
    int n = 0;
    if (source)
        while (n < size - 1 && source[n]) { target[n] = source[n]; ++n; }
    target[n] = '\0';
}

char* NAD_Duplicate(const char* text)
{
    if (!text) return nullptr;
    const std::size_t n = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

bool NAD_Make_Path(char* path, int size, const char* variable, const char* format, ...)
{
    const char* folder = VKDGetEnv_(variable);
    if (!folder || !*folder) return false;
    int n = std::snprintf(path, size, "%s/", folder);
    if (n < 0 || n >= size) return false;
    va_list args;
    va_start(args, format);
    const int m = std::vsnprintf(path + n, size - n, format, args);
    va_end(args);
    return m >= 0 && m < size - n;
}

void* NAD_Use_C_Numbers()
{
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (!c_locale) return nullptr;
    return uselocale(c_locale);
}

void NAD_Restore_Numbers(void* previous)
{
    if (previous) uselocale(static_cast<locale_t>(previous));
}
