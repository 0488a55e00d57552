// The buttons of a section's list of profiles, drawn into its sprite sheet:
// four buttons, each in four looks side by side at x = look * width
// (inactive, normal, under the mouse, pressed): delete (a red cross) at y,
// delete_width x 19; append (a green plus) at y + 20, 14 x 14; move down
// at y + 35 and move up at y + 50 (triangles), 15 x 14.
#pragma once

void Draw_List_Buttons(int y, int delete_width);
