// Captures what a print-list page writes, as UTF-8 lines.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/cp437.h"

// The lines the page writes; a last line without a line end counts too.
inline std::vector<std::string> Page_Lines(void (*page)(FILE*))
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* fp = open_memstream(&buffer, &size);
    page(fp);
    fclose(fp);
    const std::string text = Cp437_To_Utf8(std::string(buffer, size));
    free(buffer);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines joined again, for failure messages.
inline std::string All(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}
