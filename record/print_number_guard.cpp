// The last guard of the print list: a number that is not finite never
// reaches the page as "inf" or "nan", and no number runs to ten or more
// digits (a value that escaped every bound, such as a division by a value
// too small to mean anything).
#include <algorithm>
#include <cctype>
#include <string>

#include "record/print_list.h"

namespace {

// A digit run this long is no measure of this program: no printed value
// reaches a thousand million in its unit.
constexpr std::size_t MAX_DIGIT_RUN = 9;

// Letters of a word: ASCII letters and every byte of code page 437 above 127.
bool Word_Byte(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

bool Is_Digit(unsigned char c) { return c >= '0' && c <= '9'; }

bool Is_Non_Finite_Word(const std::string& word)
{
    std::string lower;
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "inf" || lower == "infinity" || lower == "nan";
}

// printf's sign goes with the number it replaces: "-nan", "+inf".
void Put_Dashes(std::string* out)
{
    if (!out->empty() && (out->back() == '-' || out->back() == '+')) out->pop_back();
    *out += "---";
}

}  // namespace

std::string Guard_Printed_Numbers(const char* text, std::size_t size)
{
    std::string out;
    out.reserve(size);
    std::size_t i = 0;
    bool quoted = false;   // inside a «text» of a graphic command: the user's own text
    while (i < size) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == static_cast<unsigned char>(PRINT_TEXT_OPEN)) quoted = true;
        if (c == static_cast<unsigned char>(PRINT_TEXT_CLOSE) || c == '\n') quoted = false;
        if (Is_Digit(c) && !quoted) {
            // A number: digits with at most one decimal point.
            std::size_t end = i, run = 0, longest = 0;
            bool point = false;
            while (end < size) {
                const unsigned char d = static_cast<unsigned char>(text[end]);
                if (Is_Digit(d)) {
                    longest = std::max(longest, ++run);
                } else if (d == '.' && !point && end + 1 < size && Is_Digit(static_cast<unsigned char>(text[end + 1]))) {
                    point = true;
                    run = 0;
                } else {
                    break;
                }
                ++end;
            }
            if (longest > MAX_DIGIT_RUN) Put_Dashes(&out);
            else out.append(text + i, end - i);
            i = end;
            continue;
        }
        if (!Word_Byte(c)) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < size && Word_Byte(static_cast<unsigned char>(text[end]))) ++end;
        const std::string word(text + i, end - i);
        if (Is_Non_Finite_Word(word)) Put_Dashes(&out);
        else out += word;
        i = end;
    }
    return out;
}
