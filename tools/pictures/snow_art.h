// Drawing helpers shared by the snow sketch bitmaps.
#pragma once

namespace snow_art {

void Init_Colours();
extern int INK, ROOF, WALL, LOAD, LOAD_DARK, NOTE;

void Text(int x, int y, const char* text, int font = 0x1000);
// The pixel width of a text in a font.
int Text_Width(const char* text, int font = 0x1000);
// A text with a small index after it: "μ" "1".
int Text_With_Index(int x, int y, const char* text, const char* index, int font = 0x1000);
void Thick_Line(int x1, int y1, int x2, int y2);
void Polygon(int n, const int* xs, const int* ys, int colour);
// A load band on the segment (x1, y1)-(x2, y2) of the roof: a polygon of
// the heights h1 and h2 above it, outlined.
void Load_Band(int x1, int y1, int x2, int y2, int h1, int h2);
// A building section: walls from the ground y_ground up to the roof points.
void Building(int n, const int* xs, const int* ys, int y_ground);
void Ground(int x1, int x2, int y);
void Arrow_Down(int x, int y_top, int y_tip);
// A horizontal dimension line with end ticks and its text above the middle.
void Dimension(int x1, int x2, int y, const char* text, const char* index = nullptr);
// A vertical dimension line with its text to the left.
void Height_Dimension(int x, int y1, int y2, const char* text, const char* index = nullptr);

}  // namespace snow_art
