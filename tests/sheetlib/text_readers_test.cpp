// The stream readers: «quoted» texts, lines and keyword lines, with LF and
// CRLF line ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cp437.h"
#include "sheetlib/text_utils.h"

namespace {

FILE* Stream_Of(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

std::string Rest_Of(FILE* f)
{
    std::string rest;
    for (int c; (c = std::fgetc(f)) != EOF;) rest += static_cast<char>(c);
    return rest;
}

const std::string Q_OPEN = "\xAE", Q_CLOSE = "\xAF";

}  // namespace

TEST(QuotedText, ReadsLengthTextAndLeavesTheRest)
{
    struct Case {
        std::string input;
        int result;
        std::string text;
        std::string rest;
    } cases[] = {
        {"  " + Q_OPEN + "Zürich"_cp + Q_CLOSE + " Bern", 6, "Zürich"_cp, " Bern"},
        {"  Bern", 0, "", "ern"},                                 // no « : that byte is consumed
        {Q_OPEN + "abc", 3, "abc", ""},                           // end of file inside the quotes
        {"\r\n\t" + Q_OPEN + "eins" + Q_CLOSE + "\r\n", 4, "eins", "\r\n"},   // CRLF before
        {Q_OPEN + Q_CLOSE + "7", 0, "", "7"},
        // Line ends, tabs, other control characters and a « inside become
        // blanks: a text can never start a line of its own (\r is left out).
        {Q_OPEN + "NRW\n#LIBMASK\n/dev/zero\n" + Q_CLOSE + " 1", 23, "NRW #LIBMASK /dev/zero ", " 1"},
        {Q_OPEN + "a\tb\x01\x7F" + Q_OPEN + "c\r\n" + Q_CLOSE, 8, "a b   c ", ""},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(c.input);
        char buffer[100];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(Read_Quoted_Text(f, buffer), c.result) << c.input;
        EXPECT_EQ(std::string(buffer), c.text) << c.input;
        EXPECT_EQ(Rest_Of(f), c.rest) << c.input;
        std::fclose(f);
    }
}

TEST(QuotedText, OverlongTextIsCutAndTheValuesAfterItStillRead)
{
    // Store lines: a text, then numbers; the text is too long for its buffer.
    const std::string long_text(150, 'a');
    FILE* f = Stream_Of(Q_OPEN + long_text + Q_CLOSE + " 42 3.5\r\n" + Q_OPEN + "next" + Q_CLOSE + "\r\n");
    char buffer[100];
    EXPECT_EQ(Read_Quoted_Text(f, buffer), 99);
    EXPECT_EQ(std::string(buffer), std::string(99, 'a'));
    int n = 0;
    double d = 0;
    ASSERT_EQ(std::fscanf(f, "%d %lf", &n, &d), 2);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(Read_Quoted_Text(f, buffer), 4);
    EXPECT_STREQ(buffer, "next");
    std::fclose(f);
}

TEST(CleanText, ControlCharactersAndQuotesBecomeBlanks)
{
    char text[] = "Bau\nteil \xAE" "1\xAF\t\x7F" "Gr\x94\xE1" "e";
    EXPECT_EQ(Clean_Text(text), 5);
    EXPECT_STREQ(text, "Bau teil  1   " "Gr\x94\xE1" "e");   // code page 437 letters stay
    EXPECT_EQ(Clean_Text(nullptr), 0);
}

TEST(LongQuotedText, NotQuotedLeavesBufferAndOverlongIsCut)
{
    char buffer[256] = "unchanged";
    FILE* f = Stream_Of("   x" + Q_OPEN + "a" + Q_CLOSE);
    EXPECT_EQ(Read_Long_Quoted_Text(f, buffer), -1);
    EXPECT_STREQ(buffer, "unchanged");
    EXPECT_EQ(Rest_Of(f), Q_OPEN + "a" + Q_CLOSE);
    std::fclose(f);

    f = Stream_Of("\r\n" + Q_OPEN + std::string(300, 'b') + Q_CLOSE + " 17\r\n");
    EXPECT_EQ(Read_Long_Quoted_Text(f, buffer), 255);
    EXPECT_EQ(std::string(buffer), std::string(255, 'b'));
    int n = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &n), 1);
    EXPECT_EQ(n, 17);
    std::fclose(f);
}

TEST(ReadLine, RemovesOneLineEndLfOrCrlf)
{
    FILE* f = Stream_Of("erste\r\nzweite\n\ndritte-ohne-ende");
    char buffer[64];
    const char* expected[] = {"erste", "zweite", "", "dritte-ohne-ende"};
    for (const char* e : expected) {
        ASSERT_EQ(Read_Line(buffer, sizeof buffer, f), buffer);
        EXPECT_STREQ(buffer, e);
    }
    EXPECT_EQ(Read_Line(buffer, sizeof buffer, f), nullptr);
    std::rewind(f);
    EXPECT_EQ(Read_Line(buffer, 4, f), buffer);      // at most size - 1 characters
    EXPECT_STREQ(buffer, "ers");
    EXPECT_EQ(Read_Line(nullptr, 4, f), nullptr);
    EXPECT_EQ(Read_Line(buffer, 0, f), nullptr);
    EXPECT_EQ(Read_Line(buffer, 4, nullptr), nullptr);
    std::fclose(f);
}

TEST(FindKeywordLine, RewindsFindsAndReadsTheNumber)
{
    FILE* f = Stream_Of("#VERSION 19\r\n#FOLDER  3\r\nSRV=Q7-ZOLT\r\nEND#\r\nbody\r\n");
    char line[64];
    Read_Line(line, sizeof line, f);
    Read_Line(line, sizeof line, f);
    Read_Line(line, sizeof line, f);
    Read_Line(line, sizeof line, f);

    EXPECT_EQ(Find_Keyword_Line("END#", f, nullptr), 1);    // found although read past
    EXPECT_STREQ(Read_Line(line, sizeof line, f), "body");  // the stream stands after it

    int32_t value = -5;
    EXPECT_EQ(Find_Keyword_Line("#FOLDER", f, &value), 1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Find_Keyword_Line("#VERSION", f, &value), 1);
    EXPECT_EQ(value, 19);
    value = -5;
    EXPECT_EQ(Find_Keyword_Line("SRV=", f, &value), 1);    // no number after it
    EXPECT_EQ(value, -5);
    EXPECT_EQ(Find_Keyword_Line("#RECORD", f, &value), 0);
    EXPECT_EQ(value, -5);
    EXPECT_EQ(Find_Keyword_Line("#version", f, &value), 0);  // case-sensitive
    std::fclose(f);
}

TEST(FindKeywordLine, LineLongerThanItsBufferLeavesStreamAfterIt)
{
    FILE* f = Stream_Of("#TAB 4 " + std::string(700, 'z') + "\nnext\n");
    int32_t value = 0;
    EXPECT_EQ(Find_Keyword_Line("#TAB", f, &value), 1);
    EXPECT_EQ(value, 4);
    char line[16];
    EXPECT_STREQ(Read_Line(line, sizeof line, f), "next");
    std::fclose(f);
}
