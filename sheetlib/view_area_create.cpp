// The table of view areas and their life: creation on the open sheet,
// clearing before a rebuild, finishing after it, freeing, background, frame
// and stepwise scrolling.
#include <cstdio>
#include <cstdlib>

#include "sheetlib/view_area.h"
#include "sheetlib/view_area_internal.h"

namespace {

constexpr int SLIDER_WIDTH = 17;

Scrollable_View_Area Free_Slots()
{
    Scrollable_View_Area a{};
    a.handle = -1;
    return a;
}

}  // namespace

Scrollable_View_Area VIEW_AREAS[MAX_VIEW_AREAS] = {
    Free_Slots(), Free_Slots(), Free_Slots(), Free_Slots(), Free_Slots(),
    Free_Slots(), Free_Slots(), Free_Slots(), Free_Slots(), Free_Slots(),
    Free_Slots(), Free_Slots(), Free_Slots(), Free_Slots(), Free_Slots(),
    Free_Slots(), Free_Slots(), Free_Slots(), Free_Slots(), Free_Slots()};
int32_t VIEW_AREA_BACKGROUND = 0;
int32_t VIEW_LIBRARY_READY = 0;

Scrollable_View_Area* View_Area_In_Use(int32_t area)
{
    if (area < 0 || area >= MAX_VIEW_AREAS) return nullptr;
    Scrollable_View_Area* a = &VIEW_AREAS[area];
    return a->handle < 0 ? nullptr : a;
}

void View_Area_Screen_Rect(const Scrollable_View_Area* a, int* X1, int* Y1, int* X2, int* Y2)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement_(&dx, &dy);
    *X1 = a->x1 + dx;
    *Y1 = a->y1 + dy;
    *X2 = a->x2 + dx;
    *Y2 = a->y2 + dy;
}

int32_t Create_View_Area(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t with_horizontal_slider, int32_t with_vertical_slider)
{
    if (!VIEW_LIBRARY_READY) {
        VIEW_AREA_BACKGROUND = Nearest_RGB_Color_(255, 251, 240);
        Read_Sheet_Short_Keys();
        VIEW_LIBRARY_READY = 1;
    }
    int slot = 0;
    while (slot < MAX_VIEW_AREAS && VIEW_AREAS[slot].handle >= 0) ++slot;
    if (slot == MAX_VIEW_AREAS) {
        std::puts("maximale Anzahl Scrollable_View_Areas erreicht");
        return -1;
    }
    Scrollable_View_Area* a = &VIEW_AREAS[slot];
    *a = Scrollable_View_Area{};
    a->x1 = x1;
    a->y1 = y1;
    a->x2 = with_vertical_slider ? x2 - SLIDER_WIDTH : x2;
    a->y2 = with_horizontal_slider ? y2 - SLIDER_WIDTH : y2;
    a->background = VIEW_AREA_BACKGROUND;
    a->frame = 1;
    const int handle = Add_Scrollable_Area_to_PS_(a->x1, a->y1, a->x2, a->y2, 1, 0, 10, 10,
                                                  Draw_View_Area, slot, 1);
    if (handle < 0) {
        a->handle = -1;
        return -1;
    }
    a->handle = handle;
    if (with_vertical_slider) {
        a->v_slider = Add_VSlider_to_Scrollable_Area_(handle, 5, 10, -1, 0);
        Set_VSlider_Speed_(a->v_slider, 0.1, 0, 0);
    }
    if (with_horizontal_slider) {
        a->h_slider = Add_HSlider_to_Scrollable_Area_(handle, 5, 10, -1, 0);
        Set_HSlider_Speed_(a->h_slider, 0.1, 0, 0);
    }
    return slot;
}

void Clear_View_Area(int32_t area)
{
    Scrollable_View_Area* a = View_Area_In_Use(area);
    if (!a) return;
    Inquire_Scrollable_Area_PS_(a->handle, &a->scroll_x, &a->scroll_y);
    View_Item* item = a->first_item;
    while (item) {
        View_Item* next = item->next;
        switch (item->kind) {
        case ITEM_TEXT_FIELD:           // the buffer is the caller's
            break;
        case ITEM_TEXT: case ITEM_PICTURE: case ITEM_ROTATED_TEXT: case ITEM_CHECK_BOX:
        case ITEM_RADIO_BUTTON: case ITEM_NUMBER_FIELD: case ITEM_PICTURE_MENU:
        case ITEM_BITMAP_BUTTON:
            std::free(item->text);
            break;
        default:
            break;
        }
        if (item->kind == ITEM_NUMBER_FIELD || item->kind == ITEM_TEXT_FIELD ||
            item->kind == ITEM_BITMAP_BUTTON || item->kind == ITEM_CLICK_AREA)
            std::free(item->hint);
        std::free(item);
        item = next;
    }
    a->first_item = a->last_item = nullptr;
    a->content_width = a->content_height = 0;
}

void Switch_View_Area_Sliders(Scrollable_View_Area* a)
{
    if (a->v_slider) Change_Activity_PS_(a->v_slider, a->content_height > a->y2 - a->y1 ? 1 : -1);
    if (a->h_slider) Change_Activity_PS_(a->h_slider, a->content_width > a->x2 - a->x1 ? 1 : -1);
}

void Finish_View_Area(int32_t area)
{
    Scrollable_View_Area* a = View_Area_In_Use(area);
    if (!a) return;
    Resize_Origin_of_Scrollable_Area_PS_(a->handle, a->content_width, a->content_height);
    // Restore the saved position; when the sheet already stands there, the
    // activation below is the only repaint needed.
    int sx = 0, sy = 0;
    Inquire_Scrollable_Area_PS_(a->handle, &sx, &sy);
    if (sx != a->scroll_x || sy != a->scroll_y) Set_Scrollable_Area_PS_(a->handle, a->scroll_x, a->scroll_y);
    Inquire_Scrollable_Area_PS_(a->handle, &a->scroll_x, &a->scroll_y);
    Switch_View_Area_Sliders(a);
    Change_Activity_PS_(a->handle, 1);
}

void Free_View_Area(int32_t area)
{
    Scrollable_View_Area* a = View_Area_In_Use(area);
    if (!a) return;
    Clear_View_Area(area);
    Forget_Field_Move(area);
    a->handle = -1;
}

int32_t Get_View_Area_Background(int32_t area)
{
    const Scrollable_View_Area* a = View_Area_In_Use(area);
    return a ? a->background : -1;
}

void Set_View_Area_Background(int32_t area, int32_t colour)
{
    if (Scrollable_View_Area* a = View_Area_In_Use(area)) a->background = colour;
}

void Set_View_Area_Frame(int32_t area, int32_t flag)
{
    Scrollable_View_Area* a = View_Area_In_Use(area);
    if (!a) return;
    a->frame = flag;
    Set_Scrollable_Area_PS_Frameflag_(a->handle, flag);
}

namespace {

// One axis of Scroll_View_Area: the new position, clamped first at 0 and
// then at the content less the visible size (0 when the content fits).
int32_t Clamp_Scroll(int32_t position, int32_t step, int32_t content, int32_t visible)
{
    int64_t p = int64_t(position) + step;
    if (p < 0) p = 0;
    const int64_t top = int64_t(content) - visible;
    if (p > top) p = top < 0 ? 0 : top;
    return static_cast<int32_t>(p);
}

}  // namespace

void Scroll_View_Area(int32_t area, int32_t* dx, int32_t* dy)
{
    Scrollable_View_Area* a = View_Area_In_Use(area);
    if (!a) return;
    Inquire_Scrollable_Area_PS_(a->handle, &a->scroll_x, &a->scroll_y);
    if (dx) {
        if (a->h_slider) {
            const int32_t p = Clamp_Scroll(a->scroll_x, *dx, a->content_width, a->x2 - a->x1);
            *dx = p - a->scroll_x;
            a->scroll_x = p;
        } else {
            *dx = 0;
        }
    }
    if (dy) {
        if (a->v_slider) {
            const int32_t p = Clamp_Scroll(a->scroll_y, *dy, a->content_height, a->y2 - a->y1);
            *dy = p - a->scroll_y;
            a->scroll_y = p;
        } else {
            *dy = 0;
        }
    }
}
