// The face of a button of the installation's button pictures, drawn in one of
// the four looks the pictures hold side by side: 0 disabled, 1 enabled,
// 2 hovered, 3 pressed (the light and dark edges swapped).
#pragma once

// Fills x1..x2, y1..y2 with the look's colour and draws its edges.
void Draw_Button_Face(int x1, int y1, int x2, int y2, int look);
