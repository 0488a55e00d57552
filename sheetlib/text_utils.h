// Small text helpers shared by the file readers, the pages and the package
// service: «quoted» texts and keyword lines from text streams, one line,
// padding and trimming, code-page conversion, pixel widths, button looks.
//
// Pad_With_Blanks, Trim_Blanks and the two conversions return a static text
// of at most 511 characters that stays valid until the next call of the same
// function; results of different functions do not disturb each other.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr unsigned char QUOTE_OPEN = 0xAE;    // «
inline constexpr unsigned char QUOTE_CLOSE = 0xAF;   // »

// A text from a file, a package or the keyboard is cleaned before the
// program keeps it: control characters (line ends and tabs included) and the
// quote marks « » become blanks, so that no such text can end a «text» early
// or start a line of its own in a line-oriented file.  The result is the
// number of characters replaced.
bool Is_Clean_Text_Char(unsigned char c);
int32_t Clean_Text(char* text);

// Consumes blanks, tabs, line ends (carriage returns too) and returns the
// first other character (consumed as well), or EOF.
int Skip_Blanks(FILE* stream);

// A «text» of at most 99 characters into buffer[100], cleaned as by
// Clean_Text; the result is its length.  When the next character after blanks is not «, the buffer becomes
// empty and the result is 0.  A longer text is cut to 99 characters and the
// rest up to » is skipped, so that the stream never stays inside a text.
int32_t Read_Quoted_Text(FILE* stream, char* buffer);
// The same for at most 255 characters into buffer[256]; -1 (buffer left as
// it was) when the next character is not «.
int32_t Read_Long_Quoted_Text(FILE* stream, char* buffer);

// "%d" with a range check: blanks skipped, an optional sign and digits.
// 1 with *out set and *text after the digits; 0 (both unchanged) when no
// digit follows or the number does not fit an int32.
int32_t Read_Checked_Int(const char** text, int32_t* out);

// One line of at most size - 1 characters without its line end (LF or
// CRLF); none at end of file or without stream or buffer.
char* Read_Line(char* buffer, int size, FILE* stream);
// Rewinds and reads lines until one begins with keyword; 1 found (the stream
// stands after that line), 0 not found.  When value is given and an integer
// follows the keyword, *value receives it.
int32_t Find_Keyword_Line(const char* keyword, FILE* stream, int32_t* value);

const char* Pad_With_Blanks(const char* text, int32_t width);
const char* Trim_Blanks(const char* text);
// Program text (code page 437) to the text that leaves the program (UTF-8),
// and back.  Bytes that are no UTF-8 stay as they are on the way back.
const char* Convert_Dos_To_Ansi(const char* text);
const char* Convert_Ansi_To_Dos(const char* text);

int32_t Text_Pixel_Width(const char* text);            // current font
int32_t Text_Width_In_Font(const char* text, int32_t font);

void Set_Button_Look(int button, int coloured, const char* tooltip);
