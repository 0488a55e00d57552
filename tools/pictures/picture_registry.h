// The installation's pictures are drawn by code: each picture file of
// tools/pictures registers its drawing function, and make_pictures draws
// every registered picture with the desktop layer's pixel calls into a
// framebuffer of the picture's size and writes it as a 24-bit BMP file.
#pragma once

#include <vector>

typedef void (*Picture_Draw_Fn)(int width, int height);

// path: where the picture goes below the installation folder, with '/'
// ("Q7-ZOLT/DATA/ZOLT-Buts.bmp").  Returns 1, so that a picture file can
// register itself in a global's initialiser:
//     static const int REGISTERED = Register_Picture(...);
int Register_Picture(const char* path, int width, int height, Picture_Draw_Fn draw);

// The cells of a picture that the programs cut out one by one (left, top,
// width, height in pixels).  A text or line of the drawing that runs over
// a cell's edge shows cut in every cell it meets: make_pictures
// --check-cells names it and fails.
struct Picture_Cell {
    int x, y, width, height;
};
int Register_Picture_Cells(const char* path, const std::vector<Picture_Cell>& cells);

// The transparent colour most pictures are keyed on.
inline constexpr int PICTURE_KEY_GREY = 192;
