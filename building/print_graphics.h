// The drawing commands of the print list's graphic blocks and the drawing
// primitives that the roof plans and wall views share.
//
// Every command is one line: its number, then its arguments separated by
// blanks.  Coordinates are the world units of the enclosing block's frame.
// Each primitive writes complete lines into the open print-list stream it is
// given and keeps no state; the caller opens the graphic block before and
// closes it after.  x[0], x[1] and y[0], y[1] of a rectangle are its left and
// right, bottom and top coordinates.  Numbers are written in the C locale.
#pragma once

#include <cstdint>
#include <cstdio>

#include "building/zone_colours.h"   // RGB_Colour, Zone_Colour_Scale, the four load colours

// The numbered commands written inside graphic blocks.
enum : int32_t {
    GRAFIC_LINE = 1,              // x1 y1 x2 y2
    GRAFIC_TEXT = 2,              // x y «text»
    GRAFIC_LINE_STYLE = 4,        // 1 thin (dimensions, zone boxes), 2 outlines, ridges, bands
    GRAFIC_TEXT_SIZE = 7,         // 2, 3, 4 or 5
    GRAFIC_SEGMENT_TEXT = 9,      // x1 y1 x2 y2 k «text»
    GRAFIC_POLYGON = 18,          // n, then n vertex pairs
    GRAFIC_FILL_STYLE = 20,       // 0, 1, 2, 10, 29, 32, 35 or 55
    GRAFIC_TEXT_BACKGROUND = 23,  // always "1 15"
    GRAFIC_RECTANGLE = 24,        // x1 y1 x2 y2 (pixels)
    GRAFIC_DRAWING = 27,          // x y %%FONT%%\name.ocm
    GRAFIC_SYMBOL = 34,           // x y NAME (KRINGEL, ML_DOT)
    GRAFIC_STRIPE_SPACING = 40,   // always "40"
    GRAFIC_PEN_COLOUR = 50,       // r g b
    GRAFIC_FILL_COLOUR = 51,      // r g b, second colour of a two-colour fill
    GRAFIC_GROUP_MARK = 59,
    GRAFIC_GROUP_END = 60,
    GRAFIC_GROUP_BEGIN = 61,
    GRAFIC_HEADING_TEXT = 66,     // x y «text»
};

// Placement codes of GRAFIC_SEGMENT_TEXT.
enum : int32_t {
    SEGMENT_TEXT_ALONG = 210,     // along the segment (a dimension line)
    SEGMENT_TEXT_BESIDE = 212,    // beside a short segment
    SEGMENT_TEXT_UPRIGHT = 256,   // both points equal: a caption at the point
};

// Linear colour between (a, c1) and (b, c2) at v, each component truncated
// toward zero and not clamped; c1 when a equals b.
void Interpolate_Print_Colour(double a, RGB_Colour c1, double b, RGB_Colour c2, double v,
                              RGB_Colour* result);

// Ten solid bands from bottom to top, shading from `bottom` to `top`.
void Print_Colour_Ramp(FILE* fp, const double x[2], const double y[2], RGB_Colour bottom,
                       RGB_Colour top);

// A solid rectangle in one colour.
void Print_Filled_Quad(FILE* fp, const double x[2], const double y[2], RGB_Colour colour);

// A zone rectangle coloured by its load: suction from suction_value < 0, pressure
// from pressure_value > 0, both as a two-colour fill; nothing filled otherwise.
void Print_Zone_Quad(FILE* fp, const double x[2], const double y[2], Zone_Colour_Scale scale,
                     double suction_value, double pressure_value);

// Dimension line from (x, y1) to (x, y2) labelled with value (always written):
// on the line, or beside its upper end when the line is shorter than 0.5.
void Print_Dimension_Line_Vertical(FILE* fp, double x, double y1, double y2, double value);

// The same for the top line of a chain that ends at its drawing's frame: a
// short one has its value beside its lower end, inside the frame.
void Print_Dimension_Line_Vertical_Top(FILE* fp, double x, double y1, double y2, double value);

// Dimension line from (x1, y) to (x2, y) labelled with value; nothing unless value > 0.
// The value stands on the line, or beside it where the line is shorter than
// the value's width and 0.3 (at least 0.65).
void Print_Dimension_Line_Horizontal(FILE* fp, double y, double x1, double x2, double value);
// The least width of a horizontal dimension line whose value ("%.2f") stands
// between its ticks, clear of them (units).
double Dimension_Value_Least_Width(const char* text);
// Whether a horizontal dimension line `length` long has its value ("%.2f")
// raised beside it rather than on it: shorter than the value's width and
// 0.3, and than 0.65 (Print_Dimension_Line_Horizontal).
bool Dimension_Value_Raised(double length, const char* text);
// Where a value `width` wide raised 0.3 above a chain's line x1..x2 at y,
// clear of its ticks (a chain whose ticks hang below it), starts: in the
// line's middle, or a blank after the value raised over the line before it
// on the same chain where they would come closer.
double Raised_Value_Start(FILE* fp, double y, double x1, double x2, double width);

// A zone's box: outline; with a name, the diagonal, the centre mark, the name,
// an optional suffix ("u", "o") and the values main_value ("%+.2f", left out
// when zero) and alt_value ("(%+.2f)", left out when zero or equal to
// main_value); without a name (nullptr) the mark of a strip whose load varies.
// suffix nullptr means none.
void Print_Zone_Box(FILE* fp, const double x[2], const double y[2], const char* name,
                    const char* suffix, double main_value, double alt_value);
// The two parts of a zone's box, for a drawing whose rings may reach over
// a neighbouring box (a wall's low strip): every outline first, then every
// mark, so that no outline runs over a ring drawn before it.
void Print_Zone_Box_Outline(FILE* fp, const double x[2], const double y[2], bool named);
void Print_Zone_Box_Mark(FILE* fp, const double x[2], const double y[2], const char* name, const char* suffix,
                         double main_value, double alt_value);
// A zone's mark with its ring at (cx, cy): its values in the room from left
// to right, below the ring where the room under it (below) holds them, else
// beside it.
void Print_Zone_Mark_At(FILE* fp, double cx, double cy, double left, double right, double below, const char* name,
                        const char* suffix, double main_value, double alt_value);

// A break band 0.1 high across the drawing at height y.
void Print_Dash_Band_Horizontal(FILE* fp, double y, double x_left, double x_right);

// A break band 0.1 wide standing at x from y_bottom to y_top.
void Print_Dash_Band_Vertical(FILE* fp, double x, double y_bottom, double y_top);

// An outlined polygon of n vertices: flag 0 the outline polygon of a plan or
// wall (inside a group), otherwise a roof mark.
void Print_Outlined_Polygon(FILE* fp, int32_t n, const double* x, const double* y, int32_t flag);
