// The renderer's own file reading: a print list names its mask and its
// drawings; only regular files below the drawing folder and TEMP are read,
// each up to a bounded size.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "nuv_fixture.h"
#include "nuv_internal.h"

using Nuv_Files = Nuv_Test;

TEST_F(Nuv_Files, Only_Regular_Files_Below_The_Drawing_Folder_Or_TEMP_Are_Read)
{
    const std::string temp = dir + "/temp";
    std::filesystem::create_directories(temp);
    Scoped_Env temp_env("TEMP", temp.c_str());
    Write_File(temp + "/own.ocm", " -1\n");
    Write_File(dir + "/outside.ocm", " -1\n");
    ASSERT_EQ(symlink((dir + "/outside.ocm").c_str(), (temp + "/link.ocm").c_str()), 0);
    Write_File(temp + "/big.ocm", std::string(NUV_FILE_SIZE_LIMIT + 1, ' '));

    std::string text;
    EXPECT_TRUE(Nuv_Read_Named_File("%FONT%\\MASKEN.NUV", &text));
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(Nuv_Read_Named_File(temp + "/own.ocm", &text));
    struct Refused {
        std::string name;
        const char* why;
    };
    const Refused refused[] = {
        {"/dev/zero", "a device"},
        {"/etc/passwd", "outside both folders"},
        {dir + "/outside.ocm", "outside both folders"},
        {temp + "/link.ocm", "a link out of TEMP"},
        {"%FONT%\\..\\..\\etc\\passwd", "climbing out of the drawing folder"},
        {temp + "/big.ocm", "larger than the bound"},
        {temp, "a folder"},
    };
    for (const Refused& r : refused) {
        EXPECT_FALSE(Nuv_Read_Named_File(r.name, &text)) << r.why;
        EXPECT_TRUE(text.empty()) << r.why;
    }
    EXPECT_FALSE(Nuv_Read_Bounded_File("/dev/zero", &text));
}

// A list that names /dev/zero as its mask and as a drawing renders with the
// default page and without those files (it once read /dev/zero until the
// memory ran out).
TEST_F(Nuv_Files, A_List_Naming_Dev_Zero_Renders_Without_It)
{
    const std::string list = "\n#LIBMASK\n/dev/zero\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 17.5 2.0 0.0\n"
                             " 2 0.1 0.3 «Ort»\n27 0.1 1.0 /dev/zero\n -1\n"_cp;
    const std::string pdf = Render(list);
    ASSERT_FALSE(pdf.empty());
    if (Have_Poppler()) {
        EXPECT_NE(Pdf_Text(pdf).find("Ort"), std::string::npos);
    }
}

// Numbers no int can hold, in every place the reader or the graphics turn
// one into an int or a page coordinate: the list renders (the sanitizer
// build checks that no conversion overflows).
TEST_F(Nuv_Files, Numbers_Beyond_Every_Range_Are_Held)
{
    const std::string list = "\n#SETYPOS\n1e30 1\n#SETMARGINS\n-1e300 0 0\n#SHOWTABLE\n 1e30 0 0\n"
                             "#SHOWTABLE\n 1 0 0\n Titel\n 1e20 1e20 -1 -1 1e20\n#END_OF_TEXT\n"
                             "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 17.5 2.0 0.0\n 4 1e30\n 7 -1e300\n 20 nan\n"
                             " 1 1e30 -1e30 nan 1e308\n 2 1e30 1e30 «weit»\n 24 -1e30 -1e30 1e30 1e30\n"
                             " 18 1e30 1 1 2 2\n 1e30 0 0\n -1\n"_cp;
    EXPECT_FALSE(Render(list).empty());
}
