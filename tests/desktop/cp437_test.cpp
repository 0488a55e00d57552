#include <gtest/gtest.h>

#include "cp437.h"

TEST(Cp437, LiteralConvertsUmlautsAndSymbols)
{
    // Code page 437: ö 0x94, ü 0x81, ß 0xE1, « 0xAE, » 0xAF, ╬ 0xCE, ° 0xF8, ² 0xFD, μ 0xE6.
    EXPECT_STREQ("Höhe über"_cp, "H\x94he \x81" "ber");
    EXPECT_STREQ("Straße"_cp, "Stra\xE1" "e");
    EXPECT_STREQ("«x»"_cp, "\xAEx\xAF");
    EXPECT_STREQ("╬@"_cp, "\xCE@");
    EXPECT_STREQ("10° m² μ"_cp, "10\xF8 m\xFD \xE6");
}

TEST(Cp437, RoundTripThroughUtf8)
{
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8_To_Cp437(Cp437_To_Utf8(all)), all);
    EXPECT_EQ(Cp437_To_Utf8("Gr\x94\xE1" "e"), "Größe");
    EXPECT_EQ(Utf8_To_Cp437("€"), "?");
    EXPECT_EQ(Utf8_To_Cp437("\xFF" "a"), "?a");
}
