#include <gtest/gtest.h>

#include "quibgrft.h"
#include "quibwin.h"
#include "vkd_internal.h"

// A 5 x 3 image: plane 0 all set (red), plane 1 only the middle pixel (blue),
// plane 2 all set but transparent.
namespace {
const unsigned char FULL_ROWS[3] = {0xF8, 0xF8, 0xF8};
const unsigned char MIDDLE_ROWS[3] = {0x00, 0x20, 0x00};
const Mask_Glyph FULL = {5, 3, 1, FULL_ROWS};
const Mask_Glyph MIDDLE = {5, 3, 1, MIDDLE_ROWS};
const Mask_Glyph* const PLANES[3] = {&FULL, &MIDDLE, &FULL};
}  // namespace

TEST(Tree_Images, DrawnCentredInPaletteColoursAndClipped)
{
    Vkd_Resize_Frame(30, 20);
    const int red = Nearest_RGB_Color_(255, 0, 0), blue = Nearest_RGB_Color_(0, 0, 255);
    const int32_t palette[3] = {red, blue, TREE_IMAGE_TRANSPARENT};
    const Tree_View_Image image = {3, palette, PLANES};
    const uint32_t white = 0xFFFFFF;
    pxView_(0, 0, 29, 19);
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    pxRect_(0, 0, 29, 19);
    const int before = Nearest_RGB_Color_(1, 2, 3);
    pxFgc_(before);

    // Centre (10, 10): top-left (10 - 5/2, 10 - 3/2) = (8, 9), bottom-right (12, 11).
    Draw_TreeViewImage_(&image, 10, 10, red);
    auto at = [](int x, int y) { return VKD_FRAME[y * VKD_FRAME_W + x]; };
    EXPECT_EQ(at(8, 9), 0xFF0000u);
    EXPECT_EQ(at(12, 11), 0xFF0000u);
    EXPECT_EQ(at(10, 10), 0x0000FFu);
    for (const auto& [x, y] : {std::pair{7, 10}, {13, 10}, {10, 8}, {10, 12}}) EXPECT_EQ(at(x, y), white) << x << ',' << y;
    EXPECT_EQ(pxQFgc_(), before);

    // A viewport ending at x = 10 cuts the right two columns off.
    pxView_(0, 0, 10, 19);
    Draw_TreeViewImage_(&image, 10, 3, red);
    pxView_(0, 0, 29, 19);
    EXPECT_EQ(at(10, 3), 0x0000FFu);
    EXPECT_EQ(at(11, 3), white);
    EXPECT_EQ(at(12, 3), white);
}
