// The terrain sketches of "ZOLT-SkizzenW.bmp" shown beside the q(z) preview
// of the base-data page.
#pragma once

// Draws the sketch cells, keyed on white: the site profiles (0, 178),
// (270, 178), (538, 178), (0, 997), (270, 997), (538, 997), each 265 x 96,
// and the cells (0, 1106), (270, 1106), (538, 1106), each 260 x 93.
void Draw_Terrain_Sketches();
