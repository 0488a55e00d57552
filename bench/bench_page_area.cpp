// The page area the benchmarks build on (see bench_page_area.h).
#include "bench_page_area.h"

#include <cstdlib>
#include <filesystem>

#include "quibwin.h"
#include "sheetlib/view_area.h"

int Open_Bench_Page_Area()
{
    setenv("VKD_BACKEND", "headless", 1);
    Init_Grafik_Mode_();
    Init_RFont_();
    Init_Prop_Sheets_();
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) Set_VKD_Data_Path_((exe.parent_path().parent_path() / "install/Q7-ZOLT/DATA").c_str());
    Set_NoFrameFlag_to_Next_PropSheet_();
    Define_Prop_Sheet_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1, 0, 0, "", 100, -2);
    const int area = Create_View_Area(13, 54, _NPIXEL_X - 28, _NPIXEL_Y - 14, 0, 1);
    Activate_Prop_Sheet_();
    return area;
}
