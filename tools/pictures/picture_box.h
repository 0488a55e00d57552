// A filled box of the installation's pictures with a one-pixel frame.
#pragma once

void Draw_Framed_Box(int x1, int y1, int x2, int y2, int fill, int line);
