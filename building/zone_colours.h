// The colours of zones by their load, shared by the print graphics and the
// sketches of the "Wind(1)" page: blue for pressure, red for suction, each
// from a dark (strongest) to a light (weakest) shade.
#pragma once

#include <cstdint>

struct RGB_Colour {
    int32_t red;     // 0..255
    int32_t green;
    int32_t blue;
};

inline constexpr RGB_Colour PRESSURE_COLOUR_DARK = {73, 132, 190};    // strongest pressure
inline constexpr RGB_Colour PRESSURE_COLOUR_LIGHT = {164, 193, 223};  // weakest pressure
inline constexpr RGB_Colour SUCTION_COLOUR_DARK = {198, 28, 28};      // strongest suction
inline constexpr RGB_Colour SUCTION_COLOUR_LIGHT = {242, 168, 168};   // weakest suction

// The zone values (kN/m²) that get the four colours; values between and
// beyond are interpolated linearly.  Filled by the caller.
struct Zone_Colour_Scale {
    double suction_dark_value;
    double suction_light_value;
    double pressure_dark_value;
    double pressure_light_value;
};
