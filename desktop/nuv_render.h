// The print-list renderer: a print list in the list mark-up becomes a PDF
// with the bookmarks as its outline.
#pragma once

// Renders the print list at nuv_path (a path of the programs: '\' or '/',
// code page 437) into the PDF at pdf_path (same kind of path).  The five
// header texts (project title, component title, library name, program name,
// program number; code page 437) fill the page mask; header_texts may be a
// null pointer, and so may each text.  Returns 1 when the PDF was written,
// 0 when the print list could not be read or the PDF not be created.
int Render_NUV_To_PDF(const char* nuv_path, const char* pdf_path, const char* const header_texts[5]);

// The desktop's drawing folder that "%FONT%" in a print list stands for:
// the folder FONT of the installation ($EXEC/FONT), or "FONT" in the
// current folder when EXEC is not set.  Without a trailing '/'.
const char* Nuv_Font_Folder();

// "#SETFLAGS" words of this renderer that keep blocks on one page: the
// blocks written between NUV_FLAG_KEEP_BEGIN and its NUV_FLAG_KEEP_END (a
// section: its drawings, the lines of its working and its results) are set
// on one page: a group that does not fit below the current position begins
// a new page whole.  Only a group higher than a whole page is broken, then
// between its blocks, where the groups it holds stay whole as far as they
// fit.  Groups nest.  Every other flag word leaves the layout as it is.
inline constexpr int NUV_FLAG_KEEP_BEGIN = 4096;
inline constexpr int NUV_FLAG_KEEP_END = 8192;
