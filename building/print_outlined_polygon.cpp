// An outlined polygon of the print graphics: the filled polygon (grouped
// for a plan's or wall's outline), then its closed outline.
#include "building/print_graphic_line.h"
#include "building/print_graphics.h"

void Print_Outlined_Polygon(FILE* fp, int32_t n, const double* x, const double* y, int32_t flag)
{
    if (n < 1 || !x || !y) return;
    Print_Graphic_Line(fp, " 4 2\n");
    if (flag == 0) {
        Print_Graphic_Line(fp, " 61\n");
        Print_Graphic_Line(fp, " 59\n");
    }
    Print_Graphic_Line(fp, flag != 0 ? " 20 2\n" : " 20 1\n");
    Print_Graphic_Line(fp, " 18 %d", n);
    for (int32_t i = 0; i < n; ++i) Print_Graphic_Line(fp, " %.3f %.3f", x[i], y[i]);
    Print_Graphic_Line(fp, "\n");
    if (flag == 0) Print_Graphic_Line(fp, " 60\n");
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = i + 1 < n ? i + 1 : 0;
        Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", x[i], y[i], x[j], y[j]);
    }
}
