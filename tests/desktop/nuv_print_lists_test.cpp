// Viewing and printing a print list: the PDF beside the list, the printing
// system's "lp" with an argument vector, and the message without one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "nuv_fixture.h"
#include "quibwin.h"
#include "sheet_fixture.h"

namespace {

struct Nuv_Print_Test : Sheet_Test {
    std::string dir, list;
    void SetUp() override
    {
        Sheet_Test::SetUp();
        dir = Make_Temp_Folder();
        ASSERT_FALSE(dir.empty());
        const char* source = std::getenv("ZOLT_SOURCE_DIR");
        setenv("EXEC", (std::string(source ? source : ".") + "/install").c_str(), 1);
        list = dir + "/Q7-ZOLT.NUV";
        Write_File(list, Sample_Print_List());
    }
    void TearDown() override
    {
        unsetenv("EXEC");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        Sheet_Test::TearDown();
    }
    // A stand-in "lp" that writes its arguments, one a line, to lp.args.
    std::string Fake_Lp()
    {
        const std::string bin = dir + "/bin";
        Write_File(bin + "/lp", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + dir + "/lp.args'\n");
        chmod((bin + "/lp").c_str(), 0755);
        return bin;
    }
};

}  // namespace

TEST_F(Nuv_Print_Test, ViewWritesThePdfBesideTheListAndOpensIt)
{
    std::string windows_path = list;
    std::replace(windows_path.begin(), windows_path.end(), '/', '\\');
    testing::internal::CaptureStderr();
    Quick_NUV_View_(0, windows_path.c_str());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::exists(dir + "/Q7-ZOLT.pdf"));
    EXPECT_NE(log.find("open: " + dir + "/Q7-ZOLT.pdf"), std::string::npos) << log;
}

TEST_F(Nuv_Print_Test, PrintHandsThePdfToLpAsOneArgument)
{
    {
        Scoped_Env path("PATH", Fake_Lp().c_str());
        const char* files[] = {list.c_str()};
        const char* headers[] = {"Projekt", "Bauteil", "Bibliothek", "Q7-ZOLT", "39"};
        Quick_NUV_Files_Print_Ex2_("Druckliste", files, 0, 1, headers, 0);
    }
    EXPECT_EQ(Read_File(dir + "/lp.args"), "-t\nDruckliste\n" + dir + "/Q7-ZOLT.pdf\n");
    if (Have_Poppler()) {
        EXPECT_NE(Pdf_Text(dir + "/Q7-ZOLT.pdf").find("Bibliothek"), std::string::npos);
    }
}

TEST_F(Nuv_Print_Test, PrintWithoutLpSaysSoAndKeepsThePdf)
{
    Scoped_Env path("PATH", (dir + "/none").c_str());
    Scoped_Env log_messages("VKD_LOG_MESSAGES", "1");
    Script("key Enter");
    const char* files[] = {list.c_str()};
    testing::internal::CaptureStderr();
    Quick_NUV_Files_Print_Ex2_("Druckliste", files, 0, 1, nullptr, 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("message: Es ist kein Druckdienst (lp) eingerichtet."), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(dir + "/Q7-ZOLT.pdf"));
}

// Without a viewer (missing, or xdg-open finding none) the message says so
// and where the PDF lies.
TEST_F(Nuv_Print_Test, ViewWithoutAViewerSaysWhereThePdfLies)
{
    const std::string bin = dir + "/bin";
    Write_File(bin + "/xdg-open", "#!/bin/sh\nexit 3\n");
    chmod((bin + "/xdg-open").c_str(), 0755);
    Scoped_Env real("VKD_SHELL", "1");
    Scoped_Env log_messages("VKD_LOG_MESSAGES", "1");
    for (const std::string& path : {bin, dir + "/none"}) {
        Scoped_Env tools("PATH", path.c_str());
        Script("key Enter");
        testing::internal::CaptureStderr();
        Quick_NUV_View_(0, list.c_str());
        // Told at once, or, when the opener took long to fail, at the next event.
        for (int i = 0; i < 1000 && Vkd_Openers_Watched() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Vkd_Tell_Late_Failures();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("message: Der PDF-Betrachter (xdg-open) konnte nicht gestartet"), std::string::npos) << log;
        EXPECT_NE(log.find("message: Die Druckliste liegt als PDF-Datei vor:\nmessage: " + dir + "/Q7-ZOLT.pdf\n"),
                  std::string::npos)
            << log;
        EXPECT_TRUE(std::filesystem::exists(dir + "/Q7-ZOLT.pdf"));
    }
}
