// Small multi-colour images of trees and marks: one-bit planes, each painted
// in its palette colour through the public mask call, so the current
// viewport clips them like every other drawing.
#include "quibgrft.h"

void Draw_TreeViewImage_(const Tree_View_Image* image, int x, int y, int colour)
{
    (void)colour;   // unset pixels are left as they are
    if (!image || !image->palette || !image->planes) return;
    const int saved = pxQFgc_();
    for (int i = 0; i < image->colour_count; ++i) {
        const Mask_Glyph* plane = image->planes[i];
        if (!plane || !plane->rows || plane->width <= 0 || plane->height <= 0) continue;
        if (image->palette[i] == TREE_IMAGE_TRANSPARENT) continue;
        const int left = x - plane->width / 2;
        const int top = y - plane->height / 2;
        pxFgc_(image->palette[i]);
        pxMask_(left, top, left + plane->width - 1, top + plane->height - 1, plane->rows, plane->bytes_per_row);
    }
    pxFgc_(saved);
}
