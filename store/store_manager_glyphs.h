// The pictures of the store manager: the glyphs of its eleven buttons and
// the tree-view images of its folder tree and sheet list.
#pragma once

#include "quibgrft.h"
#include "quibwin.h"

enum Manager_Glyph {
    GLYPH_NEW_FOLDER, GLYPH_DELETE_FOLDER, GLYPH_RENAME_FOLDER, GLYPH_IMPORT,
    GLYPH_NEW_SHEET, GLYPH_DELETE_SHEET, GLYPH_RENAME_SHEET, GLYPH_CUT, GLYPH_COPY,
    GLYPH_PASTE, GLYPH_EXPORT, MANAGER_GLYPH_COUNT
};
const Mask_Glyph* Manager_Button_Glyph(int glyph);

enum Manager_Tree_Image { TREE_ROOT, TREE_FOLDER, TREE_SHEET, TREE_CUT_SHEET, TREE_IMAGE_COUNT };
const Tree_View_Image* Manager_Tree_Image(int image);
