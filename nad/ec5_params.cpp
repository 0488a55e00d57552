// EC5 block (timber), version 17.
#include <initializer_list>

#include "nad/nad_blocks.h"
#include "nad/nad_record.h"
#include "nad/nad_scan.h"

namespace {

void Set(double* target, std::initializer_list<double> values)
{
    for (double v : values) *target++ = v;
}

}  // namespace

void Default_EC5_Params(NAD_EC5_Block* b)
{
    b->annex = 0;
    b->version = EC5_WRITE_VERSION;
    b->line3 = 0;
    b->line5 = 0;
    Set(b->line6, {1.2, 1.3, 1.3, 1.3});
    Set(b->line7, {1.3, 1.3, 1.3, 1.25});
    Set(b->line8, {1.3, 1.3});
    b->line9 = b->line10 = b->line11 = 0;
    b->line12[0] = b->line12[1] = 0;
    b->line13_int = 0;
    Set(b->line13, {1.3, 1.3, 1.0});
    Set(b->line14, {0.6, 0.7, 0.8, 0.9, 1.1});
    Set(b->line15, {0.6, 0.7, 0.8, 0.9, 1.1});
    Set(b->line16, {0.5, 0.55, 0.65, 0.7, 0.9});
    Set(b->line17, {0.6, 0.8, 2.0});
    Set(b->line18, {300, 200, 300});
    Set(b->line19, {150, 100, 150});
    b->line20_int = 1;
    Set(b->line20, {0.67, 1.0});
    b->line21 = 1;
    b->line22_int = 1;
    b->line22_real = 1.0;
    b->line23 = b->line24 = b->line25 = b->line26 = 0;
    Set(b->line27, {0.15, 2.0, 1.0});
    b->line28 = 1.3;
}

void Read_EC5_Params(FILE* stream, NAD_EC5_Block* b, int new_format)
{
    Default_EC5_Params(b);
    if (!new_format && NAD_Spool_To_Key(stream, " EC5 Parameter", "#NAD", nullptr) != 1) return;
    NAD_Scan s{stream, true};
    int32_t v = 0;
    double dropped[3];
    int32_t dropped_int = 0;
    if (!NAD_Scan_Int(&s, &v) || !NAD_Scan_Int(&s, &b->annex)) return;
    b->version = v;
    if (v == 0) {
        NAD_Scan_Real(&s, &dropped[0]);
        return;
    }
    if (!NAD_Scan_Int(&s, &b->line3) || !NAD_Scan_Int(&s, &dropped_int) || !NAD_Scan_Reals(&s, dropped, 3))
        return;
    if (v > 1 && !NAD_Scan_Int(&s, &b->line5)) return;
    if (v > 2 && !(NAD_Scan_Reals(&s, dropped, 2) && NAD_Scan_Reals(&s, b->line6, 4) &&
                   NAD_Scan_Reals(&s, b->line7, 4) && NAD_Scan_Real(&s, &dropped[0]) &&
                   NAD_Scan_Reals(&s, b->line8, 2) && NAD_Scan_Int(&s, &b->line9)))
        return;
    if (v > 3 && !NAD_Scan_Int(&s, &b->line10)) return;
    if (v > 4 && !NAD_Scan_Int(&s, &b->line11)) return;
    if (v > 5 && !NAD_Scan_Ints(&s, b->line12, 2)) return;
    if (v > 6 && !(NAD_Scan_Int(&s, &b->line13_int) && NAD_Scan_Reals(&s, b->line13, 3) &&
                   NAD_Scan_Reals(&s, b->line14, 5) && NAD_Scan_Reals(&s, b->line15, 5) &&
                   NAD_Scan_Reals(&s, b->line16, 5) && NAD_Scan_Reals(&s, b->line17, 3) &&
                   NAD_Scan_Reals(&s, b->line18, 3) && NAD_Scan_Reals(&s, b->line19, 3)))
        return;
    if (v > 7 && !(NAD_Scan_Int(&s, &b->line20_int) && NAD_Scan_Reals(&s, b->line20, 2))) return;
    if (v > 8 && !NAD_Scan_Int(&s, &b->line21)) return;
    if (v > 9 && !(NAD_Scan_Int(&s, &b->line22_int) && NAD_Scan_Real(&s, &b->line22_real))) return;
    int32_t* const late[4] = {&b->line23, &b->line24, &b->line25, &b->line26};
    for (int i = 0; i < 4; ++i) {
        if (v > 10 + i) {
            if (!NAD_Scan_Int(&s, late[i])) return;
        } else {
            *late[i] = b->annex != 0 ? 1 : 0;
        }
    }
    if (v > 14) {
        if (!NAD_Scan_Reals(&s, b->line27, 2)) return;
    } else if (b->annex != 0) {
        Set(b->line27, {0.05, 1.3});
    } else {
        Set(b->line27, {0.15, 2.0});
    }
    if (v > 15 && !NAD_Scan_Real(&s, &b->line27[2])) return;
    if (v > 16) NAD_Scan_Real(&s, &b->line28);
}

void Write_EC5_Params(FILE* f, const NAD_EC5_Block* b)
{
    std::fprintf(f, " %d\n", EC5_WRITE_VERSION);
    std::fprintf(f, " %d\n", b->annex);
    std::fprintf(f, " %d\n", b->line3);
    std::fprintf(f, " %d %lf %lf %lf\n", b->line20_int == 0 ? 1 : 0, b->line20[0], b->line20[0], b->line20[1]);
    std::fprintf(f, " %d\n", b->line5);
    std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", b->line13[0], b->line13[1], b->line6[0], b->line6[1],
                 b->line6[2], b->line6[3]);
    std::fprintf(f, " %lf %lf %lf %lf %lf\n", b->line7[0], b->line7[1], b->line7[2], b->line7[3], b->line13[2]);
    std::fprintf(f, " %lf %lf\n", b->line8[0], b->line8[1]);
    std::fprintf(f, " %d\n", b->line9);
    std::fprintf(f, " %d\n", b->line10);
    std::fprintf(f, " %d\n", b->line11);
    std::fprintf(f, " %d %d\n", b->line12[0], b->line12[1]);
    std::fprintf(f, " %d %.2f %.2f %.2f\n", b->line13_int, b->line13[0], b->line13[1], b->line13[2]);
    for (const double* row : {b->line14, b->line15, b->line16})
        std::fprintf(f, " %.2f %.2f %.2f %.2f %.2f\n", row[0], row[1], row[2], row[3], row[4]);
    std::fprintf(f, " %.2f %.2f %.2f\n", b->line17[0], b->line17[1], b->line17[2]);
    std::fprintf(f, " %.0f %.0f %.0f", b->line18[0], b->line18[1], b->line18[2]);
    std::fprintf(f, " %.0f %.0f %.0f", b->line19[0], b->line19[1], b->line19[2]);
    std::fprintf(f, " %d %.2f %.2f", b->line20_int, b->line20[0], b->line20[1]);
    std::fprintf(f, " %d", b->line21);
    std::fprintf(f, " %d %.2f\n", b->line22_int, b->line22_real);
    for (int32_t v : {b->line23, b->line24, b->line25, b->line26}) std::fprintf(f, " %d  \n", v);
    std::fprintf(f, " %f %f %f\n", b->line27[0], b->line27[1], b->line27[2]);
    std::fprintf(f, " %lf \n", b->line28);
}
