// A headless 640 x 480 window with the sheets started; input comes from a
// script given to Script().  The close callback counts its calls and raises
// the return flag, so that a close on the bottom sheet ends Edit_Prop_Sheet_
// with 0 instead of ending the test program.
#pragma once

#include <gtest/gtest.h>

#include "quibwin.h"
#include "vkd_internal.h"

class Sheet_Test : public ::testing::Test {
protected:
    static inline int CLOSE_CALLS = 0;
    static inline int RAISED = 1;
    static int On_Close()
    {
        ++CLOSE_CALLS;
        RAISED = 1;
        Set_Prop_Sheet_ReturnFlag_(&RAISED);
        return 0;
    }
    void SetUp() override
    {
        Init_Grafik_Mode_();
        Init_RFont_();
        Vkd_Resize_Frame(640, 480);
        pxView_(0, 0, 639, 479);
        Init_Prop_Sheets_();
        VKDSetCloseFct_(On_Close);
        CLOSE_CALLS = 0;
        _M_SCROLL = 0;
        Script("");
    }
    void TearDown() override { Exit_Prop_Sheets_(); }
    static void Script(const char* text) { Vkd_Load_Script_Text(text); }
    // A framed sheet (100, 100)-(500, 400).
    static void Open_Sheet() { Define_Prop_Sheet_(100, 100, 500, 400, 1, 0, "Test", 1, 1); }
};
