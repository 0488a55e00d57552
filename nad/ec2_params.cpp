// EC2 block (concrete): 30 lines of ints and reals, version 19.
#include <cstdlib>
#include <initializer_list>
#include <cstring>

#include "nad/nad_blocks.h"
#include "nad/nad_scan.h"

namespace {

void Set(double* target, std::initializer_list<double> values)
{
    for (double v : values) *target++ = v;
}

void Write_Pairs(FILE* stream, const double* values, int pairs)
{
    for (int i = 0; i < pairs; ++i) std::fprintf(stream, " %lf %lf", values[2 * i], values[2 * i + 1]);
}

}  // namespace

int Get_EC2_Default_Version() { return 1; }

void Fill_EC2_Defaults(NAD_EC2_Block* b)
{
    b->annex = 0;
    b->version = Get_EC2_Default_Version();
    for (int32_t& v : b->line1_ints) v = 2;
    Set(b->line1_reals, {1, 0, 0, 1, 1});
    Set(b->line2, {0.26, 0.08, 1, 1.2, 0.44, 1.25, 0.54, 1.25});
    Set(b->line3, {0.7, 0.8, 0.6, 0.18, 0.0525, 0.15, 0.6, 0.15, 0.042, 0.15});
    Set(b->line4, {0.5, 1, 2.5, 0, 0.6, 1, 0.4, 0.85, 3.4, 0.425});
    Set(b->line5, {0.5, 0.9, 0.4, 0.7, 0.2, 0.6, 0.05, 0.5});
    Set(b->line6, {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5});
    for (double& v : b->line7) v = 0;
    b->line9_int = 2;
    Set(b->line9, {0.5, 0});
    b->line10_ints[0] = 2; b->line10_reals[0] = 0.1; b->line10_ints[1] = 2; b->line10_reals[1] = 0.002;
    b->line11_ints[0] = 1; b->line11_reals[0] = 0.5; b->line11_ints[1] = 0; b->line11_reals[1] = 1;
    Set(b->line12, {1, 1.3, 1.5, 1.2, 0.4});
    Set(b->line13, {1, 0.8, 0.8});
    b->line14 = 1.5;
    Set(b->line15, {0.15, 0.5, 1, 0.25, 1, 1, 0.002, 0.0013});
    Set(b->line16, {1.5, 1.15, 1.5, 1.15, 1.5, 1.15, 1.2, 1});
    b->line17_int = 0;
    Set(b->line18, {0.6, 0.6, 0.6, 0.6});
    Set(b->line19, {0.85, 0.85});
    b->line20_int = 1; b->line20_real = 1.1;
    b->line21 = 1.2;
    b->line22 = 0.95;
    b->line23_int = 2; b->line23_real = 10.78;
    b->line24 = 0.7;
    Set(b->line25, {0.85, 1, 0.18, 0.0525, 0.15, 1, 2.5, 1, 0.6, 0.85, 0.1, 0.002});
    b->line26[0] = 2; b->line26[1] = 2; b->line26[2] = 2;
    Set(b->line27, {0.6, 0.45, 0.8, 1, 0.65});
    Set(b->line28, {1.5, 1.15, 1.5, 1.15, 1.5, 1.15, 1.2, 1});
    Set(b->line29, {1.05, 0.9, 1.1});   // the fourth real is not the filler's
    b->line30 = 200;
}

void Default_EC2_Params(NAD_EC2_Block* block) { Fill_EC2_Defaults(block); }

void Read_EC2_Params(FILE* stream, NAD_EC2_Block* b)
{
    Default_EC2_Params(b);
    NAD_Scan s{stream, true};
    char item36[64] = "";
    if (!NAD_Scan_Ints(&s, b->line1_ints, 9) || !NAD_Scan_Reals(&s, b->line1_reals, 5) ||
        !NAD_Scan_Reals(&s, b->line2, 8) || !NAD_Scan_Reals(&s, b->line3, 10) ||
        !NAD_Scan_Reals(&s, b->line4, 3) || !NAD_Scan_Token(&s, item36, sizeof item36) ||
        !NAD_Scan_Reals(&s, b->line4 + 4, 6) || !NAD_Scan_Reals(&s, b->line5, 8) ||
        !NAD_Scan_Reals(&s, b->line6, 12) || !NAD_Scan_Reals(&s, b->line7, 12))
        return;
    int32_t v = 0;
    if (!NAD_Scan_Int(&s, &v)) return;
    if (v != 12) b->line4[3] = std::strtod(item36, nullptr);
    char skipped[64];
    if (v >= 1) {
        if (!NAD_Scan_Int(&s, &b->line9_int) || !NAD_Scan_Real(&s, &b->line9[0])) return;
        if (v == 12 ? !NAD_Scan_Token(&s, skipped, sizeof skipped) : !NAD_Scan_Real(&s, &b->line9[1]))
            return;
    }
    if (v >= 2 && !(NAD_Scan_Int(&s, &b->line10_ints[0]) && NAD_Scan_Real(&s, &b->line10_reals[0]) &&
                    NAD_Scan_Int(&s, &b->line10_ints[1]) && NAD_Scan_Real(&s, &b->line10_reals[1])))
        return;
    if (v >= 3 && !(NAD_Scan_Int(&s, &b->line11_ints[0]) && NAD_Scan_Real(&s, &b->line11_reals[0]) &&
                    NAD_Scan_Int(&s, &b->line11_ints[1])))
        return;
    if (v >= 19 && !NAD_Scan_Real(&s, &b->line11_reals[1])) return;
    if (v >= 4 && !NAD_Scan_Reals(&s, b->line12, 5)) return;
    if (v >= 5 && !NAD_Scan_Reals(&s, b->line13, 3)) return;
    if (v >= 6 && !NAD_Scan_Real(&s, &b->line14)) return;
    if (v >= 7) {
        if (!NAD_Scan_Reals(&s, b->line15, 4)) return;
        if (v == 12) {
            if (!NAD_Scan_Token(&s, skipped, sizeof skipped) || !NAD_Scan_Token(&s, skipped, sizeof skipped))
                return;
        } else if (!NAD_Scan_Reals(&s, b->line15 + 4, 2)) {
            return;
        }
        if (!NAD_Scan_Reals(&s, b->line15 + 6, 2) || !NAD_Scan_Reals(&s, b->line16, 8) ||
            !NAD_Scan_Int(&s, &b->line17_int) || !NAD_Scan_Int(&s, &b->annex) ||
            !NAD_Scan_Reals(&s, b->line18, 4) || !NAD_Scan_Reals(&s, b->line19, 2))
            return;
    } else {
        b->line15[1] = b->line4[0];    // item 33
        b->line3[4] *= 1.5;            // item 27
        b->line3[2] = b->line3[6];     // item 25 := item 29
    }
    if (v >= 8 && !(NAD_Scan_Int(&s, &b->line20_int) && NAD_Scan_Real(&s, &b->line20_real))) return;
    if (v >= 9 && !NAD_Scan_Real(&s, &b->line21)) return;
    if (v >= 10 && !NAD_Scan_Real(&s, &b->line22)) return;
    if (v >= 11 && !(NAD_Scan_Int(&s, &b->line23_int) && NAD_Scan_Real(&s, &b->line23_real))) return;
    if (v >= 12 && !NAD_Scan_Real(&s, &b->line24)) return;
    if (v < 14) { b->line15[4] = 1.0; b->line15[5] = 1.0; }
    if (v >= 15) {
        if (!NAD_Scan_Reals(&s, b->line25, 12) || !NAD_Scan_Ints(&s, b->line26, 3)) return;
    } else if (b->annex != 0) {
        Set(b->line25, {0.85, 1.0, 0.15, 0.0525, 0.12, 1.0, 1.75, 1.0, 0.75, 1.0, 0.15, 0.003});
        b->line26[0] = 2; b->line26[1] = 2; b->line26[2] = 1;
    }
    if (v >= 16) {
        if (!NAD_Scan_Reals(&s, b->line27, 5)) return;
    } else if (b->annex != 0) {
        Set(b->line27, {0.6, 0.45, 0.8, 1.0, 0.65});
    }
    if (v >= 17) {
        if (!NAD_Scan_Reals(&s, b->line28, 8) || !NAD_Scan_Reals(&s, b->line29, 4)) return;
    } else if (b->annex != 0) {
        Set(b->line28, {1.5, 1.15, 1.5, 1.15, 1.5, 1.15, 1.3, 1.0});
        Set(b->line29, {1.05, 0.95, 1.1, 0.9});
    } else {
        Set(b->line28, {1.5, 1.15, 1.5, 1.15, 1.5, 1.15, 1.2, 1.0});
        Set(b->line29, {1.0, 1.0, 1.0});
    }
    if (v >= 18 && !NAD_Scan_Real(&s, &b->line30)) return;
    if (v != 0) b->version = v;
}

void Write_EC2_Params(FILE* f, const NAD_EC2_Block* b)
{
    for (int i = 0; i < 4; ++i) std::fprintf(f, " %d %d", b->line1_ints[2 * i], b->line1_ints[2 * i + 1]);
    std::fprintf(f, " %d %lf", b->line1_ints[8], b->line1_reals[0]);
    std::fprintf(f, " %lf %lf", b->line1_reals[1], b->line1_reals[2]);
    std::fprintf(f, " %lf %lf\n", b->line1_reals[3], b->line1_reals[4]);
    Write_Pairs(f, b->line2, 4);
    std::fputs("\n", f);
    Write_Pairs(f, b->line3, 5);
    std::fputs("\n", f);
    Write_Pairs(f, b->line4, 5);
    std::fputs("\n", f);
    Write_Pairs(f, b->line5, 4);
    std::fputs("\n", f);
    NAD_Write_Reals(f, b->line6, 12);
    std::fputs("\n", f);
    NAD_Write_Reals(f, b->line7, 12);
    std::fputs("\n", f);
    std::fprintf(f, " %d\n", EC2_WRITE_VERSION);
    std::fprintf(f, " %d %lf %lf\n", b->line9_int, b->line9[0], b->line9[1]);
    std::fprintf(f, " %d %lf %d %lf\n", b->line10_ints[0], b->line10_reals[0], b->line10_ints[1], b->line10_reals[1]);
    std::fprintf(f, " %d %lf %d %lf\n", b->line11_ints[0], b->line11_reals[0], b->line11_ints[1], b->line11_reals[1]);
    NAD_Write_Reals(f, b->line12, 5);
    std::fputs("\n", f);
    std::fprintf(f, " %lf %lf %lf\n", b->line13[0], b->line13[1], b->line13[2]);
    std::fprintf(f, " %lf\n", b->line14);
    NAD_Write_Reals(f, b->line15, 8);
    std::fputs("\n", f);
    Write_Pairs(f, b->line16, 4);
    std::fputs("\n", f);
    std::fprintf(f, " %d %d\n", b->line17_int, b->annex);
    NAD_Write_Reals(f, b->line18, 4);
    std::fputs("\n", f);
    std::fprintf(f, " %lf %lf\n", b->line19[0], b->line19[1]);
    std::fprintf(f, " %d %lf\n", b->line20_int, b->line20_real);
    std::fprintf(f, " %lf\n", b->line21);
    std::fprintf(f, " %lf\n", b->line22);
    std::fprintf(f, " %d %lf\n", b->line23_int, b->line23_real);
    std::fprintf(f, " %lf\n", b->line24);
    NAD_Write_Reals(f, b->line25, 12);
    std::fputs("\n", f);
    std::fprintf(f, " %d %d %d\n", b->line26[0], b->line26[1], b->line26[2]);
    std::fprintf(f, " %lf  %lf  %lf  %lf %lf\n", b->line27[0], b->line27[1], b->line27[2], b->line27[3], b->line27[4]);
    Write_Pairs(f, b->line28, 4);
    std::fputs("\n", f);
    Write_Pairs(f, b->line29, 2);
    std::fputs("\n", f);
    std::fprintf(f, " %lf\n", b->line30);
}
