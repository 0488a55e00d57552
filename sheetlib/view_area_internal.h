// Between the parts of the view-area library (not for pages).
#pragma once

#include <cstddef>
#include <cstdint>

#include "sheetlib/view_area.h"

// ---- built-in glyphs (view_area_glyphs.cpp) ---------------------------------
extern const Mask_Glyph GLYPH_UNCHECKED_BOX;
extern const Mask_Glyph GLYPH_CHECKED_BOX;
extern const Mask_Glyph GLYPH_RADIO_OFF;
extern const Mask_Glyph GLYPH_RADIO_ON;
extern const Mask_Glyph GLYPH_FIELD_ARROW;
extern const Mask_Glyph GLYPH_UP_ARROW;
extern const Mask_Glyph GLYPH_OPEN_LIST_MARKER;

// Draws a glyph with its top-left corner at (x, y) in the current colour.
void Draw_Mask_Glyph(const Mask_Glyph* glyph, int x, int y);

// ---- shared helpers (view_area_create.cpp, view_area_draw.cpp) --------------
// The slot of an index that is in use, else none.
Scrollable_View_Area* View_Area_In_Use(int32_t area);
// Switches each slider on when the content exceeds the visible size.
void Switch_View_Area_Sliders(Scrollable_View_Area* a);
// The area's visible rectangle on the screen (with the sheet displacement).
void View_Area_Screen_Rect(const Scrollable_View_Area* a, int* X1, int* Y1, int* X2, int* Y2);

// Working-buffer sizes: a formatted number stays below 100 characters, a
// text-field buffer, option text or hint below 500.
inline constexpr int NUMBER_TEXT_SIZE = 100;
inline constexpr int FIELD_TEXT_SIZE = 500;

inline int Round_Up_Even(int n) { return n + (n & 1); }

// The number field's value in its format, cut to fit the buffer; the result
// is the length written.
int Format_Number_Value(const char* format, double value, char* buffer, int size);
// Pixel width of the number field's value formatted, in its font.
int Number_Field_Width(const View_Item* item);
// Pixel width of a text-field's input box: ("X" + 1) x maximum characters.
int Text_Field_Box_Width(const View_Item* item);

// Palette colours of the drawing, obtained once per run.
struct Library_Colours {
    int32_t grey, black, white;
};
const Library_Colours& View_Library_Colours();

// Dotted frame (pattern 0xAAAAAAAA) in the current colour; solid lines after.
void Draw_Dotted_Frame(int x1, int y1, int x2, int y2);
// Draws one look (picture column) of a bitmap button at its screen place,
// clipped to the area.
void Draw_Bitmap_Button_Look(int32_t area, const View_Item* item, int column);

// Waits until the left mouse button is up (gives up when the sheet has an
// event of its own pending, so that a script that ends never hangs here).
void Wait_Left_Button_Release();

// A move to the next field still waiting for the area's event after the
// rebuild is dropped (the area is freed).
void Forget_Field_Move(int32_t area);

// ---- drop-downs (drop_down_list.cpp and its two users) ----------------------
struct Drop_Down_State {
    View_Item* item;
    int left, top, width, height;   // the box on the screen
    int pitch;                       // row height
    int rows;                        // rows shown
    int first;                       // first shown row
    int current;                     // current row
    int highlight;                   // 1: the current row is highlighted
    int count;
    int text_x;                      // option list: the field's text x
    int has_scroll_bar;
    int thumb_length;
    double scale;                    // pixels of thumb travel per row
};

// Palette colours of the drop-downs, obtained once per run.
struct Drop_Down_Colours {
    int32_t background, highlight, track, black, red, white;
};
const Drop_Down_Colours& Drop_Down_Palette();

void Draw_Option_Choices(const Drop_Down_State* s);
void Draw_Picture_Choices(const Drop_Down_State* s);
// Draws the scroll bar of a drop-down that shows fewer rows than it has.
void Draw_Drop_Down_Scroll_Bar(const Drop_Down_State* s);
// Lays out the scroll bar and the first shown row from rows and count.
void Prepare_Drop_Down(Drop_Down_State* s);
// The modal loop of both drop-downs: paints with paint, stores the choice in
// *item->value unless cancelled; 1 when confirmed with Enter.
int Run_Drop_Down(Drop_Down_State* s, void (*paint)(const Drop_Down_State*));
