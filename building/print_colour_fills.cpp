// Colours of the print graphics: interpolation, solid quadrilaterals, the
// ten-band ramp and the zone rectangle coloured by its load.
#include <cmath>
#include <cstdint>

#include "building/print_graphic_line.h"
#include "building/print_graphics.h"

// Truncation toward zero, kept inside the int range so that a far
// extrapolation or a value that is not a number can not overflow.
static int32_t Truncate_Component(double value)
{
    if (!(value == value)) return 0;
    if (value > 2.0e9) return 2000000000;
    if (value < -2.0e9) return -2000000000;
    return static_cast<int32_t>(value);
}

void Interpolate_Print_Colour(double a, RGB_Colour c1, double b, RGB_Colour c2, double v,
                              RGB_Colour* result)
{
    if (!result) return;
    if (b == a) {
        *result = c1;
        return;
    }
    const double f = (v - a) / (b - a);
    result->red = Truncate_Component(c1.red + (c2.red - c1.red) * f);
    result->green = Truncate_Component(c1.green + (c2.green - c1.green) * f);
    result->blue = Truncate_Component(c1.blue + (c2.blue - c1.blue) * f);
}

void Print_Filled_Quad(FILE* fp, const double x[2], const double y[2], RGB_Colour colour)
{
    Print_Graphic_Line(fp, "50 %d %d %d\n", colour.red, colour.green, colour.blue);
    Print_Graphic_Line(fp, "20 10\n");
    Print_Graphic_Line(fp, "18 4 %f %f %f %f %f %f %f %f\n", x[0], y[0], x[1], y[0], x[1], y[1],
                       x[0], y[1]);
}

void Print_Colour_Ramp(FILE* fp, const double x[2], const double y[2], RGB_Colour bottom,
                       RGB_Colour top)
{
    // The step factor is the single-precision 0.1 of the colours' formula.
    const double tenth = static_cast<double>(0.1f);
    const double height = (y[1] - y[0]) * 0.1;
    for (int k = 0; k < 10; ++k) {
        const double f = (k + 0.5) * tenth;
        const RGB_Colour band = {
            Truncate_Component(bottom.red + (top.red - bottom.red) * f),
            Truncate_Component(bottom.green + (top.green - bottom.green) * f),
            Truncate_Component(bottom.blue + (top.blue - bottom.blue) * f),
        };
        const double band_y[2] = {y[0] + k * height, y[0] + k * height + height};
        Print_Filled_Quad(fp, x, band_y, band);
    }
}

static void Print_Zone_Rectangle(FILE* fp, const double x[2], const double y[2])
{
    Print_Graphic_Line(fp, " 18 4 %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", x[0], y[0], x[1], y[0],
                       x[1], y[1], x[0], y[1]);
}

void Print_Zone_Quad(FILE* fp, const double x[2], const double y[2], Zone_Colour_Scale scale,
                     double suction_value, double pressure_value)
{
    RGB_Colour suction{}, pressure{};
    Interpolate_Print_Colour(scale.suction_dark_value, SUCTION_COLOUR_DARK, scale.suction_light_value,
                             SUCTION_COLOUR_LIGHT, suction_value, &suction);
    Interpolate_Print_Colour(scale.pressure_dark_value, PRESSURE_COLOUR_DARK,
                             scale.pressure_light_value, PRESSURE_COLOUR_LIGHT, pressure_value,
                             &pressure);
    Print_Graphic_Line(fp, " 61\n");
    Print_Graphic_Line(fp, " 20 55\n");
    if (pressure_value > 0 && suction_value < 0) {
        Print_Graphic_Line(fp, " 20 35\n");
        Print_Graphic_Line(fp, " 50 %d %d %d\n", pressure.red, pressure.green, pressure.blue);
        Print_Graphic_Line(fp, " 51 %d %d %d\n", suction.red, suction.green, suction.blue);
        Print_Zone_Rectangle(fp, x, y);
        Print_Graphic_Line(fp, " 20 55\n");
        Print_Graphic_Line(fp, " 51 255 255 255\n");
    } else if (suction_value < 0) {
        Print_Graphic_Line(fp, " 20 55\n");
        Print_Graphic_Line(fp, " 50 %d %d %d\n", suction.red, suction.green, suction.blue);
        Print_Zone_Rectangle(fp, x, y);
    } else if (pressure_value > 0) {
        Print_Graphic_Line(fp, " 20 55\n");
        Print_Graphic_Line(fp, " 50 %d %d %d\n", pressure.red, pressure.green, pressure.blue);
        Print_Zone_Rectangle(fp, x, y);
    }
    Print_Graphic_Line(fp, " 50 0 0 0\n");
    Print_Graphic_Line(fp, " 60\n");
}
