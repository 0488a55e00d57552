// The private work folder: a link, a folder others may enter, a file, or a
// missing path is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "work_files.h"

TEST(Work_Folder_Check, OnlyAPrivateFolderOfTheUserPasses)
{
    char tmpl[] = "/tmp/zolt-work-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string top = tmpl;
    const std::string own = top + "/own";
    const std::string open = top + "/open";
    const std::string link = top + "/link";
    const std::string file = top + "/file";
    ASSERT_EQ(mkdir(own.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(open.c_str(), 0700), 0);
    ASSERT_EQ(chmod(open.c_str(), 0755), 0);
    ASSERT_EQ(symlink(own.c_str(), link.c_str()), 0);
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    EXPECT_TRUE(Is_Private_Work_Folder(own.c_str()));
    EXPECT_FALSE(Is_Private_Work_Folder(open.c_str()));
    EXPECT_FALSE(Is_Private_Work_Folder(link.c_str()));
    EXPECT_FALSE(Is_Private_Work_Folder(file.c_str()));
    EXPECT_FALSE(Is_Private_Work_Folder((top + "/missing").c_str()));
    EXPECT_FALSE(Is_Private_Work_Folder(""));
    EXPECT_FALSE(Is_Private_Work_Folder(nullptr));
    std::filesystem::remove_all(top);
}
