// The look of a sheet's picture button.
#include "quibwin.h"
#include "sheetlib/text_utils.h"

void Set_Button_Look(int button, int coloured, const char* tooltip)
{
    Reset_Button_Frame_(button);
    Change_Action_State_PS_(button, 0);
    if (coloured) Snap_Colored_Layout_of_Single_Button_(button, coloured);
    if (tooltip) Set_Comment_to_Button_PS_(button, tooltip);
}
