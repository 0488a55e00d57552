// The last guard of the print list: a number that is not finite never
// reaches the page as "inf" or "nan".
#include <cctype>
#include <string>

#include "record/print_list.h"

namespace {

// Letters of a word: ASCII letters and every byte of code page 437 above 127.
bool Word_Byte(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

bool Is_Non_Finite_Word(const std::string& word)
{
    std::string lower;
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "inf" || lower == "infinity" || lower == "nan";
}

}  // namespace

std::string Guard_Non_Finite_Numbers(const char* text, std::size_t size)
{
    std::string out;
    out.reserve(size);
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!Word_Byte(c)) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < size && Word_Byte(static_cast<unsigned char>(text[end]))) ++end;
        const std::string word(text + i, end - i);
        if (Is_Non_Finite_Word(word)) {
            // printf's sign goes with it: "-nan", "+inf".
            if (!out.empty() && (out.back() == '-' || out.back() == '+')) out.pop_back();
            out += "---";
        } else {
            out += word;
        }
        i = end;
    }
    return out;
}
