// The parts of the "Schnee" page: shared placement helpers, the roof
// results and the five sections.
#pragma once

#include <cstdint>

#include "snow/snow_page.h"

inline constexpr int SNOW_X0 = 22;   // left margin of the page

extern int32_t SNOW_TITLE_COLOUR, SNOW_NOTE_COLOUR, SNOW_WHITE, SNOW_GREY, SNOW_COVER_COLOUR;

enum Snow_Missing_Input { SNOW_MISSING_S_K, SNOW_MISSING_H };

// A roof sketch of "ZOLT-SkizzenS.bmp" or a detail of "ZOLT-SkizzenS2.bmp"
// with its top-left corner at (x, y).
void Add_Snow_Picture(int area, int x, int y, int id);
void Add_Snow_Detail(int area, int x, int y, int id);
// A value formatted with format (one double), bold or plain; align as
// Add_Text.  A non-finite value shows "---".
void Snow_Value(int area, int x, int y, const char* format, double value, bool bold, int align = 0);
// "label" with a small index after its first glyph, e.g. "╞" "1" " =".
void Snow_Label(int area, int x, int y, const char* symbol, const char* index, const char* rest);
// Pixel width of a text in a font.
int Font_Text_Width(int font, const char* text);
// A note at the left margin from baseline y in font 0x1000, its words
// flowed into lines 16 pixels apart that end before the bars' right end;
// returns the y below.
int Add_Wrapped_Text(int area, int y, const char* text, int colour);
// The line that says why no results are shown; returns the y below.
int Add_Missing_Input_Line(int area, int y, Snow_Missing_Input which);

int Add_Snow_Roof_Results(int area, int y, Project_Record* p);
// Below the roof results: an undefined μ2 and the accidental situation of the
// North German Plain (s_Ad and μ_i · s_Ad).
int Add_Snow_Roof_Notes(int area, int y, Project_Record* p);
int Add_Snow_Sections(int area, int y, Project_Record* p);
