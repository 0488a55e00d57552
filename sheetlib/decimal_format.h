// Numbers as the pages and the print list write them.  A value is rounded
// from its decimal value (15 significant digits, which wipes out the last
// bits of a binary product), half away from zero: 0.585 gives "0.59" and
// -0.455 gives "-0.46", where the C library would round the binary values
// 0.58499999... and -0.45500000... to "0.58" and "-0.46".
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// v rounded half away from zero to `decimals` places of its decimal value;
// printing it with "%.<decimals>f" gives that text.  Infinities, NaN and
// decimals outside 0..15 leave v unchanged.
double Decimal_Rounded(double v, int decimals);

// v, or an unsigned 0 where v rounds to zero at `decimals` places: printed,
// "0.00" where v (a -0 or a -0.001) would give "-0.00".
double Unsigned_Zero(double v, int decimals);

// "%.<decimals>f" of Decimal_Rounded(v, decimals) into out.
void Format_Decimal(char* out, std::size_t size, double v, int decimals);

// The places of a coefficient or an area: two (c_f 1.80, A_ref 18.00 m²),
// and for a value below 0.1 in size as many as give it two significant
// digits (the c_f 0.033 of a flag), at most four.
int Coefficient_Decimals(double v);

// v as a mantissa with `decimals` places times a power of ten: 3226232.21
// with 2 decimals gives "3.23·10╬/6╬r" in the print mark-up (superscript
// exponent), "3.23·10^6" otherwise.  Values below 1000 in size keep the
// plain fixed form.
void Format_Power_Of_Ten(char* out, std::size_t size, double v, int decimals, bool markup);

// printf and snprintf whose %f conversions round like Decimal_Rounded; every
// other conversion is the C library's.
int Decimal_Fprintf(FILE* fp, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Decimal_Snprintf(char* out, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Decimal_Vsnprintf(char* out, std::size_t size, const char* format, va_list args);
int Decimal_Vfprintf(FILE* fp, const char* format, va_list args);
