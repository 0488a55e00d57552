// Reading the print-list mark-up: blocks, frames, commands, texts with
// escapes, and damaged or cut input.
#include <gtest/gtest.h>

#include "nuv_fixture.h"
#include "nuv_internal.h"

namespace {

Nuv_Document Read(const std::string& text)
{
    Nuv_Reset_Reports();
    Nuv_Document doc;
    Nuv_Read_Document(text, &doc);
    return doc;
}

std::vector<int> Codes(const std::vector<Nuv_Command>& commands)
{
    std::vector<int> out;
    for (const Nuv_Command& c : commands) out.push_back(c.code);
    return out;
}

}  // namespace

TEST(Nuv_Reader, TablesWithAndWithoutBody)
{
    struct Case {
        const char* text;
        std::size_t titles;
        bool body;
        int heads, units;
        std::size_t stops, lines;
    } cases[] = {
        // Print_Heading: one heading line, no body, the empty line belongs to it.
        {"#SHOWTABLE\n 1 0 0\n 1. Basisdaten\n 0 0 0 0 0\n\n", 1, false, 0, 0, 0, 0},
        // The closing with four numbers.
        {"#SHOWTABLE\n 0 3 0\n a\n b\n c\n 0 0 0 0\n", 3, false, 0, 0, 0, 0},
        // A body with tab stops, heads, units and data.
        {"#SHOWTABLE\n 0 1 1\n t\n n\n 1 1 -1 -1 3\n 14.0 21.5 29.5 \n h\n u\n d1\n d2\n#END_OF_TEXT\n", 2, true, 1,
         1, 3, 4},
        // A body without tab stops (N = 0 has no stop line).
        {"#SHOWTABLE\n 0 0 1\n daraus folgt:\n 0 0 -1 -1 0\n q(h) = 1\n#END_OF_TEXT\n", 1, true, 0, 0, 0, 1},
        // A title that carried its own line end: the empty line is not counted.
        {"#SHOWTABLE\n 0 2 0\n erste\n\n zweite\n 0 0 0 0 0\n\n", 3, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Nuv_Document doc = Read(c.text);
        ASSERT_EQ(doc.blocks.size(), 1u) << c.text;
        const Nuv_Block& b = doc.blocks[0];
        EXPECT_EQ(b.kind, NUV_BLOCK_TABLE);
        EXPECT_EQ(b.titles.size(), c.titles) << c.text;
        EXPECT_EQ(b.has_body, c.body) << c.text;
        EXPECT_EQ(b.head_lines, c.heads) << c.text;
        EXPECT_EQ(b.unit_lines, c.units) << c.text;
        EXPECT_EQ(b.tab_stops.size(), c.stops) << c.text;
        EXPECT_EQ(b.lines.size(), c.lines) << c.text;
    }
    const Nuv_Document doc = Read(cases[2].text);
    EXPECT_EQ(doc.blocks[0].titles[0].style, 1);
    EXPECT_EQ(doc.blocks[0].titles[1].style, 2);
    EXPECT_EQ(doc.blocks[0].titles[0].text, "t");   // the leading blank is no part of the text
    EXPECT_DOUBLE_EQ(doc.blocks[0].tab_stops[1], 21.5);
}

TEST(Nuv_Reader, GraphicFramesAndCommands)
{
    struct Case {
        const char* frame_lines;
        bool pixel;
        double frame[4];
    } cases[] = {
        {"-1\n0.0 17.5 4.5 0.0\n", false, {0, 17.5, 4.5, 0}},
        {"-1\n0.0 18.0 0.0 7.3\n", false, {0, 18, 0, 7.3}},
        {"-2\n0 1500 400 0\n", true, {0, 1500, 400, 0}},
        {"0 1300 300 0\n", true, {0, 1300, 300, 0}},   // a pixel frame without its kind line
    };
    for (const Case& c : cases) {
        const Nuv_Document doc = Read(std::string("#SHOWGRAFIC\n0 0 0\n0 0 1\n caption\n") + c.frame_lines +
                                      " 1 0 0 1 1\n");
        ASSERT_EQ(doc.blocks.size(), 1u) << c.frame_lines;
        EXPECT_EQ(doc.blocks[0].pixel_frame, c.pixel) << c.frame_lines;
        for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(doc.blocks[0].frame[k], c.frame[k]) << c.frame_lines;
        EXPECT_EQ(doc.blocks[0].captions.size(), 1u);
    }
    // Commands with one or two leading blanks, a polygon whose pairs go on
    // over the next lines, texts, names; " -1" ends the block.
    const Nuv_Document doc = Read("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 18.0 0.0 7.3\n 4 2\n  7 3\n"
                                  " 18 3 1.000 1.000\n 2.000 1.000\n 2.000 2.000\n"
                                  " 9 1.0 1.0 2.0 1.0 210 «1.00»\n34 1.000000 1.000000 ML_DOT\n"
                                  "27 0.1 7.3 %FONT%\\Windrichtung.ocm\n 2 1 1 «x»\n -1\n 2 5 5 «after»\n"_cp);
    ASSERT_EQ(doc.blocks.size(), 1u);
    const std::vector<Nuv_Command>& cmd = doc.blocks[0].commands;
    EXPECT_EQ(Codes(cmd), (std::vector<int>{4, 7, 18, 9, 34, 27, 2}));
    EXPECT_EQ(cmd[2].numbers.size(), 7u);
    EXPECT_DOUBLE_EQ(cmd[2].numbers[6], 2.0);
    EXPECT_EQ(cmd[3].text, "1.00");
    EXPECT_DOUBLE_EQ(cmd[3].numbers[4], 210);
    EXPECT_EQ(cmd[4].text, "ML_DOT");
    EXPECT_EQ(cmd[5].text, "%FONT%\\Windrichtung.ocm");
}

TEST(Nuv_Reader, RemarkStripesEndAtZero)
{
    // The remarks block as the base-data chapter writes it for three lines.
    const Nuv_Document doc = Read("#STRIPEGRAFIC\n0 1 0\n wichtige Anmerkungen\n0 0 0\n-2\n0 2000 0 55\n"
                                  "7 3\n 2 0 10 «eins»\n0\n40 40\n7 3\n 2 0 10 «zwei»\n0\n"
                                  "40 40\n7 3\n 2 0 10 «drei»\n0\n#BOOKMARK 17\n"_cp);
    ASSERT_EQ(doc.blocks.size(), 2u);
    const Nuv_Block& b = doc.blocks[0];
    EXPECT_EQ(b.kind, NUV_BLOCK_STRIPES);
    ASSERT_EQ(b.stripes.size(), 3u);
    EXPECT_EQ(Codes(b.stripes[0]), (std::vector<int>{7, 2}));
    EXPECT_EQ(Codes(b.stripes[2]), (std::vector<int>{40, 7, 2}));
    EXPECT_EQ(b.stripes[2][2].text, "drei");
    EXPECT_EQ(doc.blocks[1].kind, NUV_BLOCK_BOOKMARK);
}

TEST(Nuv_Reader, SettingsBookmarksAndMask)
{
    const Nuv_Document doc = Read("\n#LIBMASK\n%%FONT%%\\MASKEN.NUV\n\n#BOOKMARK 14\n#SETYPOS\n257 -0.600\n"
                                  "#SETMARGINS\n257 6.000000 0\n#SETFLAGS\n 256\n#SETPRTPROPS\n1 2 3\n"
                                  "#BOOKMARK 16 «╬@2. Wind»\n#SETYPOS\n1024 1\n"_cp);
    EXPECT_EQ(doc.mask_name, "%%FONT%%\\MASKEN.NUV");
    struct Expect { int kind, mode; double value; } expect[] = {
        {NUV_BLOCK_BOOKMARK, 14, 0}, {NUV_BLOCK_YPOS, 257, -0.6}, {NUV_BLOCK_MARGINS, 257, 6.0},
        {NUV_BLOCK_BOOKMARK, 16, 0}, {NUV_BLOCK_YPOS, 1024, 1},
    };
    ASSERT_EQ(doc.blocks.size(), std::size(expect));
    for (std::size_t i = 0; i < std::size(expect); ++i) {
        EXPECT_EQ(doc.blocks[i].kind, expect[i].kind) << i;
        EXPECT_EQ(doc.blocks[i].mode, expect[i].mode) << i;
        if (expect[i].kind != NUV_BLOCK_BOOKMARK) {
            EXPECT_DOUBLE_EQ(doc.blocks[i].value, expect[i].value) << i;
        }
    }
    EXPECT_EQ(Nuv_Plain_Text(doc.blocks[3].text), "2. Wind");
}

// "#SETFLAGS" with the words that keep blocks on one page (written on the
// next line or on the command's own) becomes a block; any other word none.
TEST(Nuv_Reader, FlagsThatKeepBlocksTogetherBecomeBlocks)
{
    const Nuv_Document doc = Read("#SETFLAGS\n4096\n#SETFLAGS\n 256\n#SETFLAGS 8192\n#SETFLAGS\n768\n"
                                  "#SETFLAGS\n#BOOKMARK 17\n");
    ASSERT_EQ(doc.blocks.size(), 3u);
    EXPECT_EQ(doc.blocks[0].kind, NUV_BLOCK_KEEP);
    EXPECT_EQ(doc.blocks[0].mode, 1);
    EXPECT_EQ(doc.blocks[1].kind, NUV_BLOCK_KEEP);
    EXPECT_EQ(doc.blocks[1].mode, 0);
    EXPECT_EQ(doc.blocks[2].kind, NUV_BLOCK_BOOKMARK);
}

TEST(Nuv_Reader, UnknownAndDamagedInputIsSkippedWithOneConsoleLinePerKind)
{
    testing::internal::CaptureStderr();
    const Nuv_Document doc = Read("#NEWTHING\n1 2\n#NEWTHING\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 18 0 7\n"
                                  "77 1 2\n77 3 4\n 1 1 2\n 1 0 0 1 1\nkaputt\n 18 1000000000 1 2\n 1 0 nan 1 inf\n"
                                  " -1\n");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(doc.blocks.size(), 1u);
    EXPECT_EQ(Codes(doc.blocks[0].commands), (std::vector<int>{1}));   // only the whole line
    const std::string lines[] = {"unknown command #NEWTHING", "unknown graphic command 77",
                                 "damaged graphic command 1", "damaged graphic line", "damaged graphic command 18"};
    for (const std::string& l : lines) {
        const std::size_t first = log.find(l + ":");
        EXPECT_NE(first, std::string::npos) << l << "\n" << log;
        EXPECT_EQ(log.find(l + ":", first + 1), std::string::npos) << l << " reported twice\n" << log;
    }
}

TEST(Nuv_Reader, EveryCutOfTheSampleReadsWhatIsWhole)
{
    const std::string whole = Sample_Print_List();
    const std::size_t all_blocks = Read(whole).blocks.size();
    testing::internal::CaptureStderr();
    std::size_t previous = 0;
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        const Nuv_Document doc = Read(whole.substr(0, n));
        // A longer part never has fewer blocks than a shorter one has whole.
        EXPECT_GE(doc.blocks.size() + 1, previous) << n;
        previous = doc.blocks.size();
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(previous, all_blocks);
}

TEST(Nuv_Texts, EscapesSplitTheTextIntoRuns)
{
    struct Run { const char* utf8; int shift; bool bold; };
    struct Case { std::string text; bool heading; std::vector<Run> runs; } cases[] = {
        {"S╬\\aP,R╬r = 0.6 m/s²"_cp, false, {{"S", NUV_RUN_NORMAL, false}, {"aP,R", NUV_RUN_SUB, false},
                                              {" = 0.6 m/s²", NUV_RUN_NORMAL, false}}},
        {"kN/m╬/2╬r"_cp, false, {{"kN/m", NUV_RUN_NORMAL, false}, {"2", NUV_RUN_SUPER, false}}},
        {"╬@1. Basisdaten"_cp, true, {{"1. Basisdaten", NUV_RUN_NORMAL, false}}},
        {" ╬bDachüberstände╬r   vorne"_cp, false, {{" ", NUV_RUN_NORMAL, false}, {"Dachüberstände", NUV_RUN_NORMAL, true},
                                                  {"   vorne", NUV_RUN_NORMAL, false}}},
        {"ab╬"_cp, false, {{"ab", NUV_RUN_NORMAL, false}}},          // an escape cut off at the end
        {"a╬qb"_cp, false, {{"a", NUV_RUN_NORMAL, false}, {"b", NUV_RUN_NORMAL, false}}},   // unknown escape
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        const Nuv_Styled_Text t = Nuv_Parse_Text(c.text);
        EXPECT_EQ(t.heading, c.heading) << c.text;
        ASSERT_EQ(t.runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(t.runs[i].utf8, c.runs[i].utf8) << c.text;
            EXPECT_EQ(t.runs[i].shift, c.runs[i].shift) << c.text;
            EXPECT_EQ(t.runs[i].bold, c.runs[i].bold) << c.text;
        }
    }
    testing::internal::GetCapturedStderr();
    const Nuv_Styled_Text red = Nuv_Parse_Text("╬{╬R0xf00}rot"_cp);
    ASSERT_EQ(red.runs.size(), 1u);
    EXPECT_TRUE(red.runs[0].coloured);
    EXPECT_EQ(red.runs[0].utf8, "rot");
    EXPECT_DOUBLE_EQ(red.runs[0].rgb[0], 1.0);
    EXPECT_DOUBLE_EQ(red.runs[0].rgb[1], 0.0);
}

TEST(Nuv_Texts, BytesBecomeTheGlyphsOfTheProgramFonts)
{
    struct Case { unsigned char byte; const char* glyph; } cases[] = {
        {0xA5, "Φ"}, {0xCB, "ρ"}, {0xCC, "σ"}, {0xB0, "θ"}, {0xBA, "α"}, {0xB8, "ψ"}, {0xC5, "λ"},
        {0xDA, "φ"}, {0xD3, "z"}, {0xA3, "e"}, {0x8C, "⌀"}, {0x88, "→"}, {0xC6, "μ"},
        {0xE0, "α"}, {0xF8, "°"}, {0xFD, "²"}, {0xF3, "≤"}, {0x81, "ü"}, {0xE1, "ß"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Nuv_Plain_Text(std::string(1, static_cast<char>(c.byte))), c.glyph) << int(c.byte);
}
