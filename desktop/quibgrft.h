// The desktop list library as the programs use it: bookmarks of the print
// list and small multi-colour tree-view images.
#pragma once

#include <cstdint>
#include <cstdio>

#include "quibwin.h"

// Bookmark levels.
enum {
    BOOKMARK_ENTRY = 0,   // a heading without sub-headings
    BOOKMARK_START = 14,  // the start of the list (no text)
    BOOKMARK_OPEN = 16,   // a heading with sub-headings
    BOOKMARK_CLOSE = 17   // closes the last BOOKMARK_OPEN (no text)
};

// Writes a bookmark line into the open print list at its current position:
//     #BOOKMARK <level> «text»
// A line end inside the text is left out.
void NUV_setBookmark_(FILE* stream, int level, const char* text);

// A small picture of one-bit planes, plane i painted in palette[i] where its
// bits are set; a palette entry TREE_IMAGE_TRANSPARENT paints nothing.
inline constexpr int32_t TREE_IMAGE_TRANSPARENT = -1;
struct Tree_View_Image {
    int32_t colour_count;
    const int32_t* palette;
    const Mask_Glyph* const* planes;
};

// Draws the image centred on (x, y); colour is the background it stands on
// (unused: unset pixels are left alone).
void Draw_TreeViewImage_(const Tree_View_Image* image, int x, int y, int colour);
