// Captures what a print-graphics writer puts into a stream, as lines.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

template <typename Writer>
std::vector<std::string> Capture_Print_Lines(Writer writer)
{
    FILE* fp = std::tmpfile();
    writer(fp);
    std::rewind(fp);
    std::vector<std::string> lines;
    std::string line;
    int c;
    while ((c = std::getc(fp)) != EOF) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    if (!line.empty()) lines.push_back(line);
    std::fclose(fp);
    return lines;
}

// Index of the first line equal to `text` at or after `from`, or -1.
inline int Find_Print_Line(const std::vector<std::string>& lines, const std::string& text, int from = 0)
{
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i] == text) return i;
    return -1;
}

// How many lines equal `text`.
inline int Count_Print_Lines(const std::vector<std::string>& lines, const std::string& text)
{
    int n = 0;
    for (const std::string& l : lines) n += l == text;
    return n;
}

// How many lines contain `part`.
inline int Count_Print_Lines_With(const std::vector<std::string>& lines, const std::string& part)
{
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}
