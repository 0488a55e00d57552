#include <gtest/gtest.h>

#include <string>

#include "quibwin.h"
#include "services_temp.h"
#include "vkd_internal.h"

struct Data_Path_Test : Temp_Folder_Test {};

TEST_F(Data_Path_Test, InstallationFilesFoundInAnyCase)
{
    Write_File(dir + "/Inst/Q7-ZOLT/DATA/version", "version file");
    Write_File(dir + "/Inst/Q7-ZOLT/DATA/Pics/Basics.BMP", "picture");
    Write_File(dir + "/Inst/Q7-ZOLT/DATA/NAD/EuroFlags.bmp", "flags");
    Set_VKD_Data_Path_((dir + "\\inst\\q7-zolt\\DATA\\").c_str());
    struct Case { std::string name; const char* content; };   // content nullptr: not found
    const Case cases[] = {
        {"VERSION", "version file"},
        {"version", "version file"},
        {"pics\\basics.bmp", "picture"},
        {"PICS/BASICS.BMP", "picture"},
        {"NAD\\EuroFlags.bmp", "flags"},
        {dir + "/INST/Q7-ZOLT/data/Version", "version file"},   // absolute: not under the data path
        {"missing.bmp", nullptr},
        {"Pics/missing/Basics.BMP", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::string found = Vkd_Find_Data_File(c.name.c_str());
        if (c.content)
            EXPECT_EQ(Read_File(found), c.content) << c.name << " -> " << found;
        else
            EXPECT_EQ(found, "") << c.name;
    }
}
