// Decimal rounding of the numbers the pages and the print list write.
#include "sheetlib/decimal_format.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/cp437.h"

double Decimal_Rounded(double v, int decimals)
{
    if (!std::isfinite(v) || decimals < 0 || decimals > 15 || v == 0.0) return v;
    // The 15 significant digits of v: "d.dddddddddddddde±X".
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(v));
    char digits[16];
    int n = 0;
    const char* c = text;
    for (; *c != 'e' && *c != '\0'; ++c)
        if (*c >= '0' && *c <= '9') digits[n++] = *c;
    const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    // Digit i stands for 10^(exponent - i); the digits kept are those with
    // exponent - i >= -decimals.
    const int keep = exponent + decimals + 1;
    if (keep >= n) return v;   // no digit beyond the places asked for
    if (keep < 0) return std::copysign(0.0, v);
    std::string kept(digits, static_cast<std::size_t>(keep));
    if (digits[keep] >= '5') {   // half or more: away from zero
        int i = keep - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) kept[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) ++kept[static_cast<std::size_t>(i)];
        else kept.insert(kept.begin(), '1');
    }
    if (kept.empty()) return std::copysign(0.0, v);
    const std::string number = kept + "e" + std::to_string(-decimals);
    return std::copysign(std::strtod(number.c_str(), nullptr), v);
}

double Unsigned_Zero(double v, int decimals)
{
    return Decimal_Rounded(v, decimals) == 0.0 ? 0.0 : v;
}

void Format_Decimal(char* out, std::size_t size, double v, int decimals)
{
    if (size == 0) return;
    std::snprintf(out, size, "%.*f", decimals, Decimal_Rounded(v, decimals));
}

int Coefficient_Decimals(double v)
{
    const double a = std::fabs(v);
    if (!std::isfinite(a) || a == 0.0 || Decimal_Rounded(a, 2) >= 0.1) return 2;
    return Decimal_Rounded(a, 3) >= 0.01 ? 3 : 4;
}

void Format_Power_Of_Ten(char* out, std::size_t size, double v, int decimals, bool markup)
{
    if (size == 0) return;
    if (!std::isfinite(v) || std::fabs(v) < 1000.0) {
        Format_Decimal(out, size, v, decimals);
        return;
    }
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    double mantissa = Decimal_Rounded(v / std::pow(10.0, exponent), decimals);
    if (std::fabs(mantissa) >= 10.0) {   // 9.999·10^6 rounds to 10.00
        mantissa /= 10.0;
        ++exponent;
    }
    if (markup) std::snprintf(out, size, "%.*f·10╬/%d╬r"_cp, decimals, mantissa, exponent);
    else std::snprintf(out, size, "%.*f·10^%d"_cp, decimals, mantissa, exponent);
}

int Decimal_Vsnprintf(char* out, std::size_t size, const char* format, va_list args)
{
    std::string text;
    char piece[512];
    for (const char* f = format; *f != '\0';) {
        if (*f != '%') {
            text.push_back(*f++);
            continue;
        }
        // One conversion: %[flags][width][.precision][length]conversion.
        const char* start = f++;
        if (*f == '%') {
            text.push_back('%');
            ++f;
            continue;
        }
        while (*f != '\0' && std::strchr("-+ #0'", *f) != nullptr) ++f;
        int stars[2] = {0, 0};
        int star_count = 0;
        if (*f == '*') {
            stars[star_count++] = va_arg(args, int);
            ++f;
        }
        while (*f >= '0' && *f <= '9') ++f;
        int precision = -1;
        if (*f == '.') {
            ++f;
            if (*f == '*') {
                precision = va_arg(args, int);
                stars[star_count++] = precision;
                ++f;
            } else {
                precision = std::atoi(f);
                while (*f >= '0' && *f <= '9') ++f;
            }
        }
        int longs = 0;
        bool size_t_length = false;
        while (*f != '\0' && std::strchr("hlLqjzt", *f) != nullptr) {
            if (*f == 'l') ++longs;
            if (*f == 'z' || *f == 'j' || *f == 't') size_t_length = true;
            ++f;
        }
        const char conversion = *f;
        if (conversion == '\0') break;
        ++f;
        const std::string spec(start, static_cast<std::size_t>(f - start));
        // One conversion into the text, however long its result.
        const auto emit = [&](auto value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            const auto print = [&](char* out, std::size_t size) {
                return star_count == 2   ? std::snprintf(out, size, spec.c_str(), stars[0], stars[1], value)
                       : star_count == 1 ? std::snprintf(out, size, spec.c_str(), stars[0], value)
                                         : std::snprintf(out, size, spec.c_str(), value);
            };
#pragma GCC diagnostic pop
            const int n = print(piece, sizeof piece);
            if (n <= 0) return;
            if (static_cast<std::size_t>(n) < sizeof piece) {
                text.append(piece, static_cast<std::size_t>(n));
                return;
            }
            std::string big(static_cast<std::size_t>(n) + 1, '\0');
            print(big.data(), big.size());
            text.append(big.data(), static_cast<std::size_t>(n));
        };
        switch (conversion) {
        case 'd':
        case 'i':
            if (size_t_length || longs == 1) emit(va_arg(args, long));
            else if (longs >= 2) emit(va_arg(args, long long));
            else emit(va_arg(args, int));
            break;
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            if (size_t_length || longs == 1) emit(va_arg(args, unsigned long));
            else if (longs >= 2) emit(va_arg(args, unsigned long long));
            else emit(va_arg(args, unsigned));
            break;
        case 'c': emit(va_arg(args, int)); break;
        case 's': emit(va_arg(args, const char*)); break;
        case 'p': emit(va_arg(args, void*)); break;
        case 'f':
        case 'F': {
            const double v = va_arg(args, double);
            emit(Decimal_Rounded(v, precision < 0 ? 6 : precision));
            break;
        }
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': emit(va_arg(args, double)); break;
        default: break;
        }
    }
    if (size > 0) {
        const std::size_t copied = text.size() < size ? text.size() : size - 1;
        std::memcpy(out, text.data(), copied);
        out[copied] = '\0';
    }
    return static_cast<int>(text.size());
}

int Decimal_Snprintf(char* out, std::size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = Decimal_Vsnprintf(out, size, format, args);
    va_end(args);
    return n;
}

int Decimal_Vfprintf(FILE* fp, const char* format, va_list args)
{
    std::string text;
    va_list copy;
    va_copy(copy, args);
    char small[1024];
    const int n = Decimal_Vsnprintf(small, sizeof small, format, args);
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(n));
    } else if (n > 0) {
        text.resize(static_cast<std::size_t>(n) + 1);
        Decimal_Vsnprintf(text.data(), text.size(), format, copy);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(copy);
    return fp != nullptr ? static_cast<int>(std::fwrite(text.data(), 1, text.size(), fp)) : n;
}

int Decimal_Fprintf(FILE* fp, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = Decimal_Vfprintf(fp, format, args);
    va_end(args);
    return n;
}
