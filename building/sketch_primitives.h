// Pixel drawing operations shared by the zone sketches of the "Wind(1)" page.
// Coordinates are window pixels, y downward; colours are palette colours.
// Corner arrays of zone polygons and wall faces run lower left, lower right,
// upper right, upper left.
#pragma once

#include <cstdint>

// The palette colour nearest to c1 + (c2 - c1)·(p - p1)/(p2 - p1), per
// component in integer arithmetic (product first, the quotient truncated);
// c1 when p2 equals p1.  Positions outside p1..p2 extrapolate.
int32_t Interpolate_Screen_Colour(int32_t p1, int32_t c1, int32_t p2, int32_t c2, int32_t p);

// A zone: filled in colour, outlined in black, with a grey diagonal from the
// upper-left to the lower-right corner (corner 3 to corner 1).
void Draw_Sketch_Polygon(const int32_t* xs, const int32_t* ys, int32_t n, int32_t colour);

// A wall face whose load changes from its upper to its lower edge: a vertical
// gradient from c_top to c_bottom, a black outline, and two grey lines from
// the lower corners to the middle of the upper edge.
void Draw_Sketch_Arrow(const int32_t* xs, const int32_t* ys, int32_t n, int32_t c_top, int32_t c_bottom);

// A dimension dot: a black 3 x 3 square with a white centre.
void Draw_Sketch_Dot(int32_t x, int32_t y);

// The value of a dimension, centred on (x, y) on a box of the page's
// background.  width: pixels between the dimension's ends (0 or less: no
// limit); a text that does not fit with 4 pixels each side is raised by 8
// pixels and, by alignment -1 or +1, moved to the left or right.
void Draw_Sketch_Label(int32_t x, int32_t y, const char* text, int32_t width, int32_t alignment);
// The same, a raised text raised by a further raise pixels.
void Draw_Sketch_Label_Raised(int32_t x, int32_t y, const char* text, int32_t width, int32_t alignment,
                              int32_t raise);
// Where Draw_Sketch_Label puts a text centred on x: the left and right ends
// of its box, and whether it is raised.
struct Sketch_Label_Place {
    int32_t left, right;
    bool raised;
};
Sketch_Label_Place Place_Sketch_Label(int32_t x, const char* text, int32_t width, int32_t alignment);

// A zone name in a white badge with a black ring centred on (x, y): the first
// character of letter in bold, and the first character of subscript (none:
// null or empty) as a small index beside it.
void Draw_Sketch_Halo_Text(int32_t x, int32_t y, const char* letter, const char* subscript);
// The same for the layout check with the corners of the zone it names (n
// 0: none) and the end of its leader (null: none).
void Draw_Sketch_Zone_Badge(int32_t x, int32_t y, const char* letter, const char* subscript, const double* zone_x,
                            const double* zone_y, int32_t n, const double* leader_end);
