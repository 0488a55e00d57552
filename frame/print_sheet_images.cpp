#include "frame/print_sheet_images.h"

#include <array>

#include "quibwin.h"

namespace {

constexpr int IMAGE_W = 16, IMAGE_H = 14, IMAGE_BPR = 2;
using Image_Rows = std::array<unsigned char, IMAGE_H * IMAGE_BPR>;

// Rows of characters to the bits of one plane: the characters `set` are set.
constexpr Image_Rows Plane_From_Art(const char* const (&art)[IMAGE_H], char set)
{
    Image_Rows rows{};
    for (int y = 0; y < IMAGE_H; ++y)
        for (int x = 0; x < IMAGE_W && art[y][x] != '\0'; ++x)
            if (art[y][x] == set) rows[y * IMAGE_BPR + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    return rows;
}

// '#' outline, '+' fill.
constexpr const char* ART_SCREEN[IMAGE_H] = {
    "################", "#++++++++++++++#", "#++++++++++++++#", "#++++++++++++++#",
    "#++++++++++++++#", "#++++++++++++++#", "#++++++++++++++#", "#++++++++++++++#",
    "################", "......####......", "......####......", "...##########...",
    "...##########...", "................",
};

constexpr const char* ART_FOLDER[IMAGE_H] = {
    "................", ".#####..........", "#+++++#.........", "#++++++#######..",
    "#++++++++++++#..", "#+++++++#++++#..", "#+++++++##+++#..", "#++########+++#.",
    "#++########++++#", "#+++++++##+++#..", "#+++++++#++++#..", "#++++++++++++#..",
    "##############..", "................",
};

constexpr Image_Rows ROWS[PRINT_IMAGE_COUNT][2] = {
    {Plane_From_Art(ART_SCREEN, '#'), Plane_From_Art(ART_SCREEN, '+')},
    {Plane_From_Art(ART_FOLDER, '#'), Plane_From_Art(ART_FOLDER, '+')},
};

constexpr int RGB[PRINT_IMAGE_COUNT][2][3] = {
    {{40, 40, 40}, {166, 202, 240}},   // screen: dark frame, light blue glass
    {{128, 96, 0}, {250, 214, 100}},   // folder: brown outline, yellow fill
};

}  // namespace

const Tree_View_Image* Print_Sheet_Image(int image)
{
    static Mask_Glyph planes[PRINT_IMAGE_COUNT][2];
    static const Mask_Glyph* plane_list[PRINT_IMAGE_COUNT][2];
    static int32_t palette[PRINT_IMAGE_COUNT][2];
    static Tree_View_Image images[PRINT_IMAGE_COUNT];
    if (image < 0 || image >= PRINT_IMAGE_COUNT) return nullptr;
    if (images[image].colour_count == 0) {
        for (int p = 0; p < 2; ++p) {
            planes[image][p] = Mask_Glyph{IMAGE_W, IMAGE_H, IMAGE_BPR, ROWS[image][p].data()};
            plane_list[image][p] = &planes[image][p];
            palette[image][p] = Nearest_RGB_Color_(RGB[image][p][0], RGB[image][p][1], RGB[image][p][2]);
        }
        images[image] = Tree_View_Image{2, palette[image], plane_list[image]};
    }
    return &images[image];
}
