// The section blocks: written and read back, and the version gates of the
// readers for old sections.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "nad/nad_blocks.h"
#include "nad_test_support.h"

namespace {

template <typename Block, typename Writer>
std::string Written(const Block& block, Writer write)
{
    FILE* f = std::tmpfile();
    write(f, &block);
    std::rewind(f);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
}

// Values that every format keeps exactly (two decimals, whole hundreds where
// a block writes "%.0f").
TEST(NadBlocks, EveryBlockComesBackAsWritten)
{
    NAD_EC0_Block ec0, ec0_back{};
    Default_EC0_Params(&ec0);
    ec0.a[3][1] = 0.55; ec0.e[11][3] = 0.45; ec0.f[14][0] = 1.15; ec0.l[30][2] = 0.25; ec0.m[0][1] = 0.35;
    FILE* f = Text_Stream(Written(ec0, Write_EC0_Params));
    Read_EC0_Params(f, &ec0_back, 1);
    std::fclose(f);
    ec0.version = EC0_WRITE_VERSION;
    EXPECT_EQ(0, std::memcmp(&ec0, &ec0_back, sizeof ec0));

    NAD_EC2_Block ec2, ec2_back;
    std::memset(&ec2, 0, sizeof ec2);
    std::memset(&ec2_back, 0, sizeof ec2_back);
    Default_EC2_Params(&ec2);
    ec2.line1_ints[8] = 7; ec2.line4[3] = 4.25; ec2.line11_reals[1] = 0.75; ec2.line15[5] = 0.5;
    ec2.line29[3] = 0.8; ec2.line30 = 150; ec2.annex = 1; ec2.line26[2] = 3;
    f = Text_Stream(Written(ec2, Write_EC2_Params));
    Read_EC2_Params(f, &ec2_back);
    std::fclose(f);
    ec2.version = EC2_WRITE_VERSION;
    EXPECT_EQ(0, std::memcmp(&ec2, &ec2_back, sizeof ec2));

    NAD_EC3_Block ec3, ec3_back;
    std::memset(&ec3, 0, sizeof ec3);
    std::memset(&ec3_back, 0, sizeof ec3_back);
    Default_EC3_Params(&ec3);
    ec3.part1.limits_b[4] = 90; ec3.part1.line_int2 = 3; ec3.part8.factor = 1.05; ec3.part8.count = 5;
    f = Text_Stream(Written(ec3, Write_EC3_Params));
    Read_EC3_Params(f, &ec3_back, 1);
    std::fclose(f);
    EXPECT_EQ(0, std::memcmp(&ec3, &ec3_back, sizeof ec3));

    NAD_EC5_Block ec5, ec5_back;
    std::memset(&ec5, 0, sizeof ec5);
    std::memset(&ec5_back, 0, sizeof ec5_back);
    Default_EC5_Params(&ec5);
    ec5.annex = 1; ec5.line6[3] = 1.4; ec5.line18[1] = 250; ec5.line20_int = 0; ec5.line26 = 1; ec5.line28 = 1.25;
    f = Text_Stream(Written(ec5, Write_EC5_Params));
    Read_EC5_Params(f, &ec5_back, 1);
    std::fclose(f);
    EXPECT_EQ(0, std::memcmp(&ec5, &ec5_back, sizeof ec5));

    NAD_EC6_Block ec6, ec6_back;
    std::memset(&ec6, 0, sizeof ec6);
    std::memset(&ec6_back, 0, sizeof ec6_back);
    Default_EC6_Params(&ec6);
    ec6.annex = 2; ec6.reals[3] = 1.2;
    f = Text_Stream(Written(ec6, Write_EC6_Params));
    Read_EC6_Params(f, &ec6_back);
    std::fclose(f);
    EXPECT_EQ(0, std::memcmp(&ec6, &ec6_back, sizeof ec6));

    NAD_EC9_Block ec9, ec9_back;
    Default_EC9_Params(&ec9);
    ec9.reals[1] = 1.2; ec9.reals[9] = 1.3;
    f = Text_Stream(Written(ec9, Write_EC9_Params));
    Read_EC9_Params(f, &ec9_back);
    std::fclose(f);
    EXPECT_EQ(0, std::memcmp(&ec9, &ec9_back, sizeof ec9));
}

TEST(NadBlocks, Ec0RoundsToTwoDecimals)
{
    NAD_EC0_Block ec0, back;
    Default_EC0_Params(&ec0);
    ec0.a[0][0] = 1.3456;
    FILE* f = Text_Stream(Written(ec0, Write_EC0_Params));
    Read_EC0_Params(f, &back, 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(1.35, back.a[0][0]);
}

// A version-3 EC0 section has 14 rows in groups F to I: the eighth row takes
// the seventh's values, and the fourth column of E keeps what it had.
TEST(NadBlocks, Ec0Version3HasFourteenRowsInGroupsFToI)
{
    std::string text;
    for (int r = 0; r < 28; ++r) text += " 1.10 1.20\n";            // A..D
    for (int r = 0; r < 12; ++r) text += " 0.10 0.20 0.30\n";       // E, three columns
    text += " 3\n";
    for (int g = 0; g < 4; ++g)
        for (int r = 0; r < 14; ++r) text += " " + std::to_string(g + 2) + "." + std::to_string(r % 10) + " 0.5\n";
    for (int r = 0; r < 53; ++r) text += " 0.40 0.50 0.60\n";       // J, K, L, M
    NAD_EC0_Block ec0;
    Default_EC0_Params(&ec0);
    FILE* f = Text_Stream(text);
    Read_EC0_Params(f, &ec0, 1);
    std::fclose(f);
    EXPECT_EQ(3, ec0.version);
    EXPECT_DOUBLE_EQ(ec0.f[6][0], ec0.f[7][0]);
    EXPECT_DOUBLE_EQ(2.6, ec0.f[7][0]);
    EXPECT_DOUBLE_EQ(2.7, ec0.f[8][0]);      // the file's eighth row is the block's ninth
    EXPECT_DOUBLE_EQ(5.6, ec0.i[7][0]);
    EXPECT_DOUBLE_EQ(0.3, ec0.e[0][3]);       // default kept
    EXPECT_DOUBLE_EQ(0.6, ec0.m[0][2]);
}

// Writes the given items of an EC2 section with one number per place.
std::string Ec2_Section(int version, int annex)
{
    std::string t;
    for (int i = 0; i < 9; ++i) t += " 3";
    for (int i = 0; i < 5; ++i) t += " 0.5";
    t += "\n";
    for (int i = 0; i < 8 + 10 + 10 + 8 + 12 + 12; ++i) t += " 0.25";   // lines 2..7
    t += "\n " + std::to_string(version) + "\n";
    t += " 4 0.7 X\n";                 // line 9 (version 12 skips the third token)
    t += " 5 0.2 6 0.003\n 7 0.6 8\n";  // lines 10, 11 (three items)
    t += " 1 1 1 1 1\n 1 1 1\n 2\n";   // lines 12, 13, 14
    t += " 0.1 0.2 0.3 0.4 Y Z 0.7 0.8\n";  // line 15
    for (int i = 0; i < 8; ++i) t += " 1.4";
    t += "\n 9 " + std::to_string(annex) + "\n 0.5 0.5 0.5 0.5\n 0.8 0.8\n";   // 16..19
    t += " 3 1.2\n 1.3\n 0.9\n 3 11\n 0.6\n";   // 20..24
    for (int i = 0; i < 12; ++i) t += " 0.9";      // 25 (version >= 15 only)
    t += "\n";
    return t;
}

TEST(NadBlocks, Ec2Version12SkipsItsOddTokens)
{
    NAD_EC2_Block ec2;
    std::memset(&ec2, 0, sizeof ec2);
    FILE* f = Text_Stream(Ec2_Section(12, 0));
    Read_EC2_Params(f, &ec2);
    std::fclose(f);
    EXPECT_EQ(12, ec2.version);
    EXPECT_DOUBLE_EQ(0, ec2.line4[3]);                     // item 36 keeps its default
    EXPECT_DOUBLE_EQ(0, ec2.line9[1]);                     // default, token X skipped
    EXPECT_DOUBLE_EQ(0.7, ec2.line9[0]);
    EXPECT_DOUBLE_EQ(0.7, ec2.line15[6]);                  // Y and Z skipped
    EXPECT_DOUBLE_EQ(1.0, ec2.line15[4]);                  // below 14: 1.0
    EXPECT_DOUBLE_EQ(0.6, ec2.line24);
    EXPECT_EQ(2, ec2.line26[2]);                            // annex 0: line 26 stays
    EXPECT_DOUBLE_EQ(1.2, ec2.line28[6]);                  // annex 0 below 17
    EXPECT_DOUBLE_EQ(1.0, ec2.line29[0]);
}

TEST(NadBlocks, Ec2BelowVersion16WithAnnexTakesTheAnnexLines)
{
    std::string text = Ec2_Section(16, 1);
    // Version 16 reads line 25 and 26, then line 27; give them.
    text += " 1 1 1\n 0.1 0.2 0.3 0.4 0.5\n";
    // Version 12 tokens X, Y, Z are not in a version 16 file.
    for (const char* bad : {" X\n", " Y Z "}) {
        const auto at = text.find(bad);
        text.replace(at, std::strlen(bad), std::strlen(bad) == 3 ? " 0.1\n" : " 0.5 0.6 ");
    }
    NAD_EC2_Block ec2;
    std::memset(&ec2, 0, sizeof ec2);
    FILE* f = Text_Stream(text);
    Read_EC2_Params(f, &ec2);
    std::fclose(f);
    EXPECT_EQ(16, ec2.version);
    EXPECT_EQ(1, ec2.annex);
    EXPECT_DOUBLE_EQ(0.25, ec2.line4[3]);
    EXPECT_DOUBLE_EQ(0.5, ec2.line27[4]);
    const double expected[8] = {1.5, 1.15, 1.5, 1.15, 1.5, 1.15, 1.3, 1.0};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(expected[i], ec2.line28[i]) << i;
    EXPECT_DOUBLE_EQ(0.95, ec2.line29[1]);
    EXPECT_DOUBLE_EQ(200, ec2.line30);                     // below 18: default
}

TEST(NadBlocks, Ec9Version2CopiesTheFirstReal)
{
    NAD_EC9_Block ec9;
    FILE* f = Text_Stream(" 2\n 1\n 1.5 1.6 1.7 1.8 1.9 2.0 2.1 2.2\n");
    Read_EC9_Params(f, &ec9);
    std::fclose(f);
    EXPECT_EQ(2, ec9.version);
    EXPECT_EQ(1, ec9.annex);
    EXPECT_DOUBLE_EQ(1.5, ec9.reals[0]);
    EXPECT_DOUBLE_EQ(1.5, ec9.reals[1]);
    EXPECT_DOUBLE_EQ(1.6, ec9.reals[2]);
    EXPECT_DOUBLE_EQ(2.2, ec9.reals[8]);
    EXPECT_DOUBLE_EQ(1.2, ec9.reals[9]);
}

// A section that ends early keeps what it read; the rest keep the reader's
// starting values (zero for EC6).
TEST(NadBlocks, ShortSectionsKeepWhatWasRead)
{
    NAD_EC6_Block ec6;
    Default_EC6_Params(&ec6);
    FILE* f = Text_Stream(" 1\n 0\n 1.3 1.4");
    Read_EC6_Params(f, &ec6);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(1.3, ec6.reals[0]);
    EXPECT_DOUBLE_EQ(1.4, ec6.reals[1]);
    EXPECT_DOUBLE_EQ(0.0, ec6.reals[2]);

    NAD_EC5_Block ec5;
    f = Text_Stream(" 17\n 1\n 4\n 1 0.5 0.5 1.0\n");
    Read_EC5_Params(f, &ec5, 1);
    std::fclose(f);
    EXPECT_EQ(4, ec5.line3);
    EXPECT_EQ(0, ec5.line5);
    EXPECT_DOUBLE_EQ(1.2, ec5.line6[0]);
}

}  // namespace
