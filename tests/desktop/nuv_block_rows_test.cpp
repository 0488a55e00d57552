// Blocks set side by side (#SETYPOS 768, then 1024 before each block beside
// the first) stay side by side when the first of them moves to a new page:
// the row begins on the new page, and the block beside it is set at the
// same height there, not below it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "nuv_fixture.h"

namespace {

struct Word_At {
    int page = 0;
    double y_min = -1;
};

// Page and top of a word in the PDF (the first one of that text).
Word_At Find_Word(const std::string& pdf, const std::string& text)
{
    const std::string boxes = Run_Poppler("pdftotext", "-bbox", pdf);
    const std::regex any(R"re(<page |<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
    Word_At at;
    int page = 0;
    for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), any); m != std::sregex_iterator(); ++m) {
        if ((*m)[0].str().rfind("<page", 0) == 0) {
            ++page;
            continue;
        }
        if ((*m)[2] == text) return {page, std::stod((*m)[1])};
    }
    return at;
}

// A graphic block of 350 pixel units (about 3 cm) with one word in it.
std::string Graphic(const char* title, const char* word)
{
    return std::string("#SHOWGRAFIC\n 1 0 0\n ") + title + "\n0 0 0\n-2\n0 650 350 0\n7 4\n2 0 50 «" + word +
           "»\n-1\n";
}

}  // namespace

TEST_F(Nuv_Test, BlocksSideBySideMoveToTheNextPageTogether)
{
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext is missing";
    const std::string row = "#SETYPOS\n768 1\n" + Graphic("Zeichnung", "Links") +
                            "#SETMARGINS\n257 6.5 0\n#SETYPOS\n1024 1\n" + Graphic("", "Rechts") +
                            "#SETMARGINS\n257 0 0\n#SETYPOS\n4 1\n";
    for (double down : {2.0, 24.5}) {   // the row fits on the first page; it does not
        const std::string list = Utf8_To_Cp437("\n#LIBMASK\n%FONT%\\MASKEN.NUV\n\n#SHOWTABLE\n 0 1 0\n Oben\n 0 0 0 0 0\n\n"
                                               "#SETYPOS\n257 " + std::to_string(down) + "\n" + row);
        const std::string pdf = Render(list);
        ASSERT_FALSE(pdf.empty());
        const Word_At left = Find_Word(pdf, "Links"), right = Find_Word(pdf, "Rechts");
        ASSERT_GT(left.page, 0) << down;
        EXPECT_EQ(right.page, left.page) << down;
        EXPECT_NEAR(right.y_min, left.y_min, 1.0) << "moved down " << down << " cm";
        EXPECT_EQ(left.page, down > 20 ? 2 : 1) << down;
    }
}
