// The orography and user-profile input sections of the base page: which
// verdict the topography area shows, how far it advances the page, and the
// point count the profile editor holds in the record.
#include "gust_fixture.h"

#include <cstring>
#include <string>

#include "cp437.h"
#include "sheetlib/view_area.h"

class Gust_Input_Areas : public Gust_Test {
protected:
    static constexpr int32_t AREA = MAX_VIEW_AREAS - 1;

    void SetUp() override
    {
        Gust_Test::SetUp();
        VIEW_AREAS[AREA] = Scrollable_View_Area{};
        VIEW_AREAS[AREA].handle = 1;   // in use, without a sheet
        Clear_View_Area(AREA);
    }
    void TearDown() override
    {
        Clear_View_Area(AREA);
        VIEW_AREAS[AREA].handle = -1;
        Gust_Test::TearDown();
    }

    int Count_Items(int32_t kind) const
    {
        int n = 0;
        for (const View_Item* it = VIEW_AREAS[AREA].first_item; it; it = it->next) n += it->kind == kind;
        return n;
    }
    bool Has_Text(const char* text) const
    {
        for (const View_Item* it = VIEW_AREAS[AREA].first_item; it; it = it->next)
            if (it->kind == ITEM_TEXT && it->text && std::strcmp(it->text, text) == 0) return true;
        return false;
    }
};

TEST_F(Gust_Input_Areas, TopographyVerdictsNameWhyTheTerrainHasNoEffect)
{
    struct Verdict_Case {
        const char* what;
        int32_t topo_case;
        double lu, ld, h, x;
        std::string verdict;   // "" when the terrain counts
        bool regelfall;        // the arrow to "Regelfall"
        int32_t advance;
    };
    const Verdict_Case cases[] = {
        {"none", TOPO_NONE, 800, 800, 80, 100, "", true, 80},
        {"upwind counts", TOPO_UPWIND, 800, 800, 80, 100, "", false, 220},
        {"upwind flat", TOPO_UPWIND, 800, 800, 32, 100, "Ñ = 0.04 < 0.05"_cp, true, 220},
        {"upwind Phi = 0.05", TOPO_UPWIND, 800, 800, 40, 100, "", false, 220},
        // A.3: a slope steeper than 0.3 acts with Le = H/0.3 up to X = 1.5 Lu.
        {"upwind steep", TOPO_UPWIND, 800, 800, 400, 100, "Ñ = 0.50 > 0.3: Le = H/0.3"_cp, false, 220},
        {"upwind steep far", TOPO_UPWIND, 800, 800, 400, 1201, "Ñ > 0.3 und X > 1.5*Lu"_cp, true, 220},
        {"upwind far", TOPO_UPWIND, 800, 800, 80, 401, "X > Lu/2", true, 220},
        {"upwind Lu = 0", TOPO_UPWIND, 0, 800, 80, 100, "", false, 220},
        {"cliff far", TOPO_CLIFF, 800, 800, 80, 1201, "Ñ < 0.3 und X > 1.5*Le"_cp, true, 200},
        {"steep cliff far", TOPO_CLIFF, 800, 800, 320, 1600, "Ñ >= 0.3 und X >= 5*H"_cp, true, 200},
        {"cliff counts", TOPO_CLIFF, 800, 800, 80, 100, "", false, 200},
        {"hill flat", TOPO_HILL, 2000, 2000, 80, 100, "Ñ = 0.04 < 0.05"_cp, true, 220},
        {"hill beyond", TOPO_HILL, 800, 800, 80, 500, "", true, 220},
        {"hill counts", TOPO_HILL, 800, 800, 80, 100, "", false, 220},
        {"unknown case", 7, 800, 800, 80, 100, "", true, 80},
    };
    for (const Verdict_Case& c : cases) {
        Clear_View_Area(AREA);
        Set_Topography(c.topo_case, c.lu, c.ld, c.h, c.x);
        int32_t y = 100;
        Build_Topography_Area(AREA, &y);
        EXPECT_EQ(y, 100 + c.advance) << c.what;
        if (!c.verdict.empty()) {
            EXPECT_TRUE(Has_Text(c.verdict.c_str())) << c.what;
        }
        EXPECT_EQ(Has_Text("ê Regelfall"_cp), c.regelfall) << c.what;
        // The heading and the verdict texts only.
        const int texts = 1 + (c.verdict.empty() ? 0 : 1) + (c.regelfall ? 1 : 0);
        EXPECT_EQ(Count_Items(ITEM_TEXT), texts) << c.what;
        EXPECT_EQ(Count_Items(ITEM_PICTURE_MENU), 1) << c.what;
    }
    // An unknown case is taken as the first cell, "Regelfall".
    EXPECT_EQ(CURRENT_PROJECT->topography_case, TOPO_NONE);
}

TEST_F(Gust_Input_Areas, ProfileEditorHoldsTheCountInTheRecord)
{
    const struct {
        double typed;
        double held;
        int rows;
    } cases[] = {{2.0, 3.0, 3}, {7.0, 6.0, 6}, {4.0, 4.0, 4}, {5.5, 5.5, 5}, {std::nan(""), 3.0, 3}, {-1.0, 3.0, 3}};
    for (const auto& c : cases) {
        Clear_View_Area(AREA);
        CURRENT_PROJECT->user_profile = 1;
        CURRENT_PROJECT->user_profile_count = c.typed;
        int32_t y = 50;
        Build_User_Profile_Editor(AREA, &y);
        EXPECT_EQ(CURRENT_PROJECT->user_profile_count, c.held) << c.typed;
        // The count field and two fields per point; y past the rows.
        EXPECT_EQ(Count_Items(ITEM_NUMBER_FIELD), 1 + 2 * c.rows) << c.typed;
        EXPECT_EQ(Count_Items(ITEM_DRAW_AREA), 1);
        EXPECT_EQ(y, 50 + 20 + 25 + 20 * c.rows + 20) << c.typed;
    }
}
