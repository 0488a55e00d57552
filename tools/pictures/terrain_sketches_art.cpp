// The terrain sketches: each cell shows, over a ground line, the wind's
// speed profile at the left (fuller the smoother the ground) and the ground
// it blows over, with its terrain category below.  White is transparent, so
// light fills use off-white.
#include "pictures/terrain_sketches_art.h"

#include <cmath>
#include <cstring>

#include "cp437.h"
#include "quibwin.h"

namespace {

int INK, WIND, SEA, WAVE, SAND, GRASS, TREE, WALL, ROOF, HALL, TOWER, WINDOW, HILL;

void Text(int x, int y, const char* text, int font = 0x1000)
{
    Pop_RFont_(font);
    pxFgc_(INK);
    pxText_(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont_();
}

void Filled_Box(int x1, int y1, int x2, int y2, int fill)
{
    pxFgc_(fill);
    pxRect_(x1, y1, x2, y2);
    pxFgc_(INK);
    pxLine_(x1, y1, x2, y1);
    pxLine_(x2, y1, x2, y2);
    pxLine_(x1, y1, x1, y2);
}

// A tree standing on the ground at (x, ground): trunk and round crown.
void Tree(int x, int ground, int size)
{
    pxFgc_(INK);
    pxLine_(x, ground, x, ground - size);
    int xs[12], ys[12];
    const int cy = ground - size - size / 2;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6.0;
        xs[i] = x + static_cast<int>(std::lround(size * 0.8 * std::cos(a)));
        ys[i] = cy + static_cast<int>(std::lround(size * 0.8 * std::sin(a)));
    }
    pxFgc_(TREE);
    pxFill_(12, xs, ys);
}

// A gabled house standing at x..x+w on the ground.
void House(int x, int ground, int w, int h)
{
    Filled_Box(x, ground - h, x + w, ground, WALL);
    const int xs[3] = {x - 2, x + w / 2, x + w + 2}, ys[3] = {ground - h, ground - h - w / 2, ground - h};
    pxFgc_(ROOF);
    pxFill_(3, xs, ys);
    pxFgc_(WINDOW);
    pxRect_(x + w / 2 - 1, ground - h / 2 - 1, x + w / 2 + 1, ground - h / 2 + 1);
}

// A flat-roofed block (town or industry) with rows of windows.
void Block(int x, int ground, int w, int h, int fill)
{
    Filled_Box(x, ground - h, x + w, ground, fill);
    pxFgc_(WINDOW);
    for (int y = ground - h + 4; y < ground - 4; y += 6)
        for (int wx = x + 3; wx + 2 < x + w - 1; wx += 5) pxRect_(wx, y, wx + 1, y + 2);
}

// Open water from x1 to x2 down to the ground line, with waves.
void Sea(int x1, int x2, int ground)
{
    pxFgc_(SEA);
    pxRect_(x1, ground - 5, x2, ground + 3);
    pxFgc_(WAVE);
    for (int x = x1 + 2; x + 6 < x2; x += 10) {
        pxLine_(x, ground - 6, x + 3, ground - 8);
        pxLine_(x + 3, ground - 8, x + 6, ground - 6);
    }
}

// The ground: a grass band under the line from x1 to x2.
void Ground(int x1, int x2, int ground, int fill)
{
    pxFgc_(fill);
    pxRect_(x1, ground, x2, ground + 3);
    pxFgc_(INK);
    pxLine_(x1, ground, x2, ground);
}

// The speed profile at x over the ground: u(z) ~ (z / top)^alpha, with
// arrows from the axis to the curve.
void Profile(int x, int ground, int top, double alpha)
{
    constexpr int LENGTH = 40;
    const int height = ground - top;
    pxFgc_(INK);
    pxLine_(x, ground, x, top);
    int last_x = x, last_y = ground;
    pxFgc_(WIND);
    for (int dz = 1; dz <= height; ++dz) {
        const int cx = x + static_cast<int>(std::lround(LENGTH * std::pow(double(dz) / height, alpha)));
        const int cy = ground - dz;
        pxLine_(last_x, last_y, cx, cy);
        last_x = cx;
        last_y = cy;
    }
    for (int i = 1; i <= 4; ++i) {
        const int dz = height * i / 4 - 2;
        const int tip = x + static_cast<int>(std::lround(LENGTH * std::pow(double(dz) / height, alpha)));
        const int y = ground - dz;
        pxLine_(x, y, tip, y);
        const int xs[3] = {tip - 4, tip, tip - 4}, ys[3] = {y - 2, y, y + 2};
        if (tip - x > 6) pxFill_(3, xs, ys);
    }
}

// A cell's frame: the profile, the ground line and the caption under it.
// Returns the ground line's y.
int Cell(int ox, int oy, int h, double alpha, const char* caption)
{
    const int ground = oy + h - 22;
    Profile(ox + 8, ground, oy + 14, alpha);
    Text(ox + 8, oy + h - 6, caption);
    return ground;
}

// Site profile 0: an island in the open sea (category I).
void Island(int ox, int oy, int w, int h)
{
    const int g = Cell(ox, oy, h, 0.12, "Geländekategorie I"_cp);
    Sea(ox + 60, ox + 150, g);
    const int dune_x[5] = {ox + 150, ox + 162, ox + 190, ox + 218, ox + 230};
    const int dune_y[5] = {g, g - 6, g - 8, g - 5, g};
    pxFgc_(SAND);
    pxFill_(5, dune_x, dune_y);
    pxFgc_(INK);
    for (int i = 0; i < 4; ++i) pxLine_(dune_x[i], dune_y[i], dune_x[i + 1], dune_y[i + 1]);
    Ground(ox + 150, ox + 230, g, SAND);
    House(ox + 186, g - 6, 12, 8);
    Sea(ox + 230, ox + w - 4, g);
}

// Site profile 1: the coast, sea first and then open land (mixed I / II).
void Coast(int ox, int oy, int w, int h)
{
    const int g = Cell(ox, oy, h, 0.15, "Mischprofil I / II");
    Sea(ox + 60, ox + 130, g);
    Ground(ox + 130, ox + 145, g, SAND);
    Ground(ox + 145, ox + w - 4, g, GRASS);
    Tree(ox + 170, g, 6);
    House(ox + 196, g, 14, 9);
    Tree(ox + 238, g, 7);
}

// Site profile 2: open country with hedges, farms and single trees (II).
void Open_Country(int ox, int oy, int w, int h)
{
    const int g = Cell(ox, oy, h, 0.18, "Geländekategorie II"_cp);
    Ground(ox + 60, ox + w - 4, g, GRASS);
    pxFgc_(TREE);
    pxRect_(ox + 70, g - 4, ox + 96, g - 1);   // hedge
    House(ox + 118, g, 18, 10);
    Filled_Box(ox + 140, g - 12, ox + 160, g, HALL);   // barn
    Tree(ox + 190, g, 8);
    pxFgc_(TREE);
    pxRect_(ox + 212, g - 4, ox + 244, g - 1);
}

// Site profile 3: inland, open land and villages (mixed II / III).
void Inland(int ox, int oy, int w, int h)
{
    const int g = Cell(ox, oy, h, 0.24, "Mischprofil II / III");
    Ground(ox + 60, ox + w - 4, g, GRASS);
    Tree(ox + 72, g, 7);
    House(ox + 92, g, 14, 9);
    Tree(ox + 122, g, 6);
    House(ox + 140, g, 16, 10);
    House(ox + 166, g, 14, 9);
    Tree(ox + 196, g, 8);
    Tree(ox + 210, g, 9);
    House(ox + 226, g, 14, 9);
}

// Site profile 4: suburbs, industry and forest (III).
void Suburbs(int ox, int oy, int w, int h)
{
    const int g = Cell(ox, oy, h, 0.30, "Geländekategorie III"_cp);
    Ground(ox + 60, ox + w - 4, g, GRASS);
    House(ox + 64, g, 14, 10);
    House(ox + 84, g, 14, 12);
    House(ox + 104, g, 14, 10);
    Block(ox + 124, g, 36, 16, HALL);   // hall
    pxFgc_(INK);
    pxRect_(ox + 150, g - 30, ox + 153, g - 16);   // chimney
    for (int x = ox + 172; x < ox + w - 10; x += 11) Tree(x, g, 9 + (x / 11) % 3);
}

// Site profile 5: town with tall buildings (IV).
void Town(int ox, int oy, int w, int h)
{
    const int g = Cell(ox, oy, h, 0.40, "Geländekategorie IV"_cp);
    Ground(ox + 60, ox + w - 4, g, HALL);
    static const int WIDTHS[8] = {22, 16, 26, 18, 24, 14, 22, 20};
    static const int HEIGHTS[8] = {32, 48, 40, 56, 36, 52, 44, 30};
    int x = ox + 62;
    for (int i = 0; i < 8 && x + WIDTHS[i] < ox + w - 4; ++i) {
        Block(x, g, WIDTHS[i], HEIGHTS[i], TOWER);
        x += WIDTHS[i] + 3;
    }
}

// A hill across the wind: the profile upwind and the faster one over the
// crest (the influence of the ground's form).
void Hill(int ox, int oy, int w, int h, const char* caption)
{
    const int g = oy + h - 22;
    Profile(ox + 8, g, oy + 30, 0.16);
    const int crest_x = ox + 150, crest_y = g - 30;
    int xs[42], ys[42];
    for (int i = 0; i <= 40; ++i) {
        const double t = (i - 20) / 20.0;
        xs[i] = crest_x + static_cast<int>(std::lround(t * 90));
        ys[i] = g - static_cast<int>(std::lround(30 * 0.5 * (1 + std::cos(t * 3.14159265358979))));
    }
    xs[41] = xs[0];
    ys[41] = g;
    pxFgc_(HILL);
    pxFill_(42, xs, ys);
    pxFgc_(INK);
    for (int i = 0; i < 40; ++i) pxLine_(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Ground(ox + 56, ox + w - 4, g, GRASS);
    // The speed-up over the crest: a longer profile from the crest up.
    Profile(crest_x, crest_y, oy + 4, 0.08);
    // The hill's height H beside its windward slope.
    pxFgc_(INK);
    pxLine_(ox + 96, g, ox + 96, crest_y);
    pxLine_(ox + 92, crest_y, crest_x, crest_y);
    Text(ox + 84, g - 12, "H");
    Text(ox + 8, oy + h - 6, caption);
}

// The five terrain categories side by side, 0 to IV.
void Categories(int ox, int oy, int w, int h)
{
    const int g = oy + h - 22;
    const int step = (w - 8) / 5;
    static const char* const NAMES[5] = {"0", "I", "II", "III", "IV"};
    for (int c = 0; c < 5; ++c) {
        const int x = ox + 4 + step * c;
        if (c == 0) Sea(x, x + step - 2, g);
        else Ground(x, x + step - 2, g, c == 4 ? HALL : GRASS);
        if (c == 1) {
            pxFgc_(TREE);
            pxRect_(x + 10, g - 3, x + 30, g - 1);
        } else if (c == 2) {
            Tree(x + 12, g, 6);
            House(x + 28, g, 12, 8);
        } else if (c == 3) {
            House(x + 4, g, 12, 9);
            House(x + 20, g, 12, 10);
            Tree(x + 42, g, 7);
        } else if (c == 4) {
            Block(x + 4, g, 12, 40, TOWER);
            Block(x + 18, g, 14, 56, TOWER);
            Block(x + 34, g, 12, 46, TOWER);
        }
        Text(x + step / 2 - 6, oy + h - 6, NAMES[c], 0x1002);
        if (c > 0) {
            pxFgc_(INK);
            pxLine_(x - 2, g + 5, x - 2, oy + h - 2);
        }
    }
}

}  // namespace

void Draw_Terrain_Sketches()
{
    INK = Nearest_RGB_Color_(40, 40, 40);
    WIND = Nearest_RGB_Color_(0, 150, 0);
    SEA = Nearest_RGB_Color_(150, 192, 228);
    WAVE = Nearest_RGB_Color_(40, 96, 168);
    SAND = Nearest_RGB_Color_(232, 216, 160);
    GRASS = Nearest_RGB_Color_(160, 200, 120);
    TREE = Nearest_RGB_Color_(70, 140, 70);
    WALL = Nearest_RGB_Color_(232, 222, 200);
    ROOF = Nearest_RGB_Color_(176, 84, 60);
    HALL = Nearest_RGB_Color_(196, 196, 190);
    TOWER = Nearest_RGB_Color_(204, 210, 222);
    WINDOW = Nearest_RGB_Color_(90, 110, 140);
    HILL = Nearest_RGB_Color_(196, 220, 160);

    Island(538, 178, 265, 96);
    Coast(270, 178, 265, 96);
    Open_Country(0, 997, 265, 96);
    Inland(0, 178, 265, 96);
    Suburbs(270, 997, 265, 96);
    Town(538, 997, 265, 96);
    Hill(0, 1106, 260, 93, "Geländeform: Hügel"_cp);
    Hill(270, 1106, 260, 93, "Geländeform: Hügel"_cp);
    Categories(538, 1106, 260, 93);
}
