#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cp437.h"
#include "quibgrft.h"

TEST(Bookmarks, LinesWrittenInPlaceBetweenOtherOutput)
{
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    std::fprintf(stream, "#LIBMASK\n");
    NUV_setBookmark_(stream, BOOKMARK_START, nullptr);
    NUV_setBookmark_(stream, BOOKMARK_OPEN, "╬@1. Basisdaten"_cp);
    NUV_setBookmark_(stream, BOOKMARK_ENTRY, "Höhe «über»\r\n Grund"_cp);   // quotes and line end left out
    NUV_setBookmark_(stream, BOOKMARK_ENTRY, "");
    NUV_setBookmark_(stream, BOOKMARK_CLOSE, "ignored");
    NUV_setBookmark_(nullptr, BOOKMARK_CLOSE, nullptr);                   // no stream: nothing
    std::fputs("  2 0 10 «Text»\n"_cp, stream);
    std::rewind(stream);
    std::string all;
    for (int ch; (ch = std::fgetc(stream)) != EOF;) all += static_cast<char>(ch);
    std::fclose(stream);
    EXPECT_EQ(all, std::string("#LIBMASK\n"
                               "#BOOKMARK 14\n"
                               "#BOOKMARK 16 «╬@1. Basisdaten»\n"
                               "#BOOKMARK 0 «Höhe über Grund»\n"
                               "#BOOKMARK 0\n"
                               "#BOOKMARK 17\n"
                               "  2 0 10 «Text»\n"_cp));
}
