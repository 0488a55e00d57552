// The list actions of the list cases: 3i+1 down, 3i+2 up, 3i+3 delete,
// 3·count+1 append, the count held to its capacity.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "building/load_case_module.h"

namespace {

std::vector<int> ROWS;

void Swap_Rows(int32_t i, int32_t j) { std::swap(ROWS[i], ROWS[j]); }
void Copy_Rows(int32_t to, int32_t from) { ROWS[to] = ROWS[from]; }

std::vector<int> After(std::vector<int> rows, int32_t action, int32_t* count, int32_t capacity = 10)
{
    ROWS = rows;
    ROWS.resize(capacity, -1);
    Apply_List_Action(&action, count, capacity, Swap_Rows, Copy_Rows);
    EXPECT_EQ(action, 0);
    return std::vector<int>(ROWS.begin(), ROWS.begin() + *count);
}

TEST(List_Actions, DeleteMoveAndAppend)
{
    int32_t count = 4;
    EXPECT_EQ(After({0, 1, 2, 3}, List_Action_Value(1, LIST_DELETE), &count), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(count, 3);
    count = 4;
    EXPECT_EQ(After({0, 1, 2, 3}, List_Action_Value(1, LIST_MOVE_DOWN), &count), (std::vector<int>{0, 2, 1, 3}));
    count = 4;
    EXPECT_EQ(After({0, 1, 2, 3}, List_Action_Value(1, LIST_MOVE_UP), &count), (std::vector<int>{1, 0, 2, 3}));
    count = 4;
    EXPECT_EQ(After({0, 1, 2, 3, 9}, 3 * 4 + 1, &count), (std::vector<int>{0, 1, 2, 3, 9}));
    EXPECT_EQ(count, 5);
}

// A delete moves the rows behind up by one place and leaves the former last
// place as it was: an append right after it brings back the former last
// row's values, never the deleted row's.
TEST(List_Actions, AppendAfterDeleteGivesTheFormerLastRow)
{
    int32_t count = 4;
    ROWS = {10, 11, 12, 13, -1, -1};
    int32_t action = List_Action_Value(1, LIST_DELETE);
    Apply_List_Action(&action, &count, 6, Swap_Rows, Copy_Rows);
    EXPECT_EQ(count, 3);
    action = 3 * count + 1;
    Apply_List_Action(&action, &count, 6, Swap_Rows, Copy_Rows);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(ROWS, (std::vector<int>{10, 12, 13, 13, -1, -1}));
}

TEST(List_Actions, ImpossibleActionsLeaveTheList)
{
    int32_t count = 1;
    EXPECT_EQ(After({5}, List_Action_Value(0, LIST_DELETE), &count), (std::vector<int>{5}));
    count = 3;
    EXPECT_EQ(After({0, 1, 2}, List_Action_Value(2, LIST_MOVE_DOWN), &count), (std::vector<int>{0, 1, 2}));
    count = 3;
    EXPECT_EQ(After({0, 1, 2}, List_Action_Value(0, LIST_MOVE_UP), &count), (std::vector<int>{0, 1, 2}));
    count = 3;   // append beyond the capacity
    EXPECT_EQ(After({0, 1, 2}, 3 * 3 + 1, &count, 3), (std::vector<int>{0, 1, 2}));
}

TEST(List_Actions, CountFromARecordIsHeldToItsCapacity)
{
    int32_t count = 40;
    After({}, 0, &count, 20);
    EXPECT_EQ(count, 20);
    count = -3;
    After({}, 0, &count, 20);
    EXPECT_EQ(count, 1);
}

}  // namespace
