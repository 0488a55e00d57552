// Bookmarks of the print list.  Each is one mark-up line at the stream's
// current position:
//     #BOOKMARK <level> «text»
// The start (14) and the close (17) carry no text: "#BOOKMARK 14".  Line
// ends and the quotes « and » inside the text are left out, so the line
// always reads back as one bookmark.
#include <cstdio>

#include "cp437.h"
#include "quibgrft.h"

void NUV_setBookmark_(FILE* stream, int level, const char* text)
{
    if (!stream) return;
    std::fprintf(stream, "#BOOKMARK %d", level);
    const bool has_text = level != BOOKMARK_START && level != BOOKMARK_CLOSE && text && text[0];
    if (has_text) {
        constexpr char OPEN_QUOTE = "«"_cp[0];
        constexpr char CLOSE_QUOTE = "»"_cp[0];
        std::fputc(' ', stream);
        std::fputc(OPEN_QUOTE, stream);
        for (const char* p = text; *p; ++p)
            if (*p != '\n' && *p != '\r' && *p != OPEN_QUOTE && *p != CLOSE_QUOTE) std::fputc(*p, stream);
        std::fputc(CLOSE_QUOTE, stream);
    }
    std::fputc('\n', stream);
}
