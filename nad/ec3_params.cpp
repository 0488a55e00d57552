// EC3 block (steel): the parts EC3-1 (version 5) and EC3-8 (version 4).
#include "nad/nad_blocks.h"
#include "nad/nad_record.h"
#include "nad/nad_scan.h"

void Default_EC3_1_Params(NAD_EC3_1_Part* p)
{
    p->version = EC3_1_WRITE_VERSION;
    p->factors_a[0] = 1.0; p->factors_a[1] = 1.0; p->factors_a[2] = 1.25;
    p->factors_b[0] = 1.0; p->factors_b[1] = 1.0; p->factors_b[2] = 1.25;
    p->choice = 0;
    p->factor = 1.0;
    p->line_reals1[0] = 0.4; p->line_reals1[1] = 0.75;
    p->line_int1 = 0;
    p->line_real2 = 1.0;
    p->line_int2 = 1;
    p->line_real3 = 1.0;
    for (int i = 0; i < 5; ++i) {
        p->limits_a[i] = 350 - 50 * i;
        p->limits_b[i] = 300 - 50 * i;
    }
}

void Default_EC3_8_Params(NAD_EC3_8_Part* p)
{
    static const double FACTORS[6] = {1.25, 1.0, 1.0, 1.0, 1.1, 1.1};
    static const double FACTORS2[4] = {1.0, 1.15, 1.15, 1.35};
    p->version = EC3_8_WRITE_VERSION;
    for (int i = 0; i < 6; ++i) p->factors[i] = FACTORS[i];
    p->count = 3;
    p->count_factor = 1.2;
    for (int i = 0; i < 4; ++i) p->factors2[i] = FACTORS2[i];
    p->factor = 1.0;
}

void Default_EC3_Params(NAD_EC3_Block* block)
{
    block->annex = 0;
    Default_EC3_1_Params(&block->part1);
    Default_EC3_8_Params(&block->part8);
}

int Read_EC3_1_Params(FILE* stream, NAD_EC3_1_Part* p)
{
    NAD_Scan s{stream, true};
    int32_t v = 0;
    if (!NAD_Scan_Int(&s, &v)) return 1;
    p->version = v;
    if (!NAD_Scan_Reals(&s, p->factors_a, 3)) return 1;
    if (v > 0 && !NAD_Scan_Reals(&s, p->factors_b, 3)) return 1;
    if (v > 1 && !NAD_Scan_Int(&s, &p->choice)) return 1;
    if (v > 2 && !NAD_Scan_Real(&s, &p->factor)) return 1;
    if (v > 3 && !(NAD_Scan_Reals(&s, p->line_reals1, 2) && NAD_Scan_Int(&s, &p->line_int1) &&
                   NAD_Scan_Real(&s, &p->line_real2) && NAD_Scan_Int(&s, &p->line_int2) &&
                   NAD_Scan_Real(&s, &p->line_real3)))
        return 1;
    if (v > 4 && !(NAD_Scan_Reals(&s, p->limits_a, 5) && NAD_Scan_Reals(&s, p->limits_b, 5))) return 1;
    return 0;
}

int Read_EC3_8_Params(FILE* stream, NAD_EC3_8_Part* p)
{
    NAD_Scan s{stream, true};
    int32_t v = 0;
    if (!NAD_Scan_Int(&s, &v)) return 1;
    p->version = v;
    if (!NAD_Scan_Reals(&s, p->factors, 6)) return 1;
    if (v >= 2 && !(NAD_Scan_Int(&s, &p->count) && NAD_Scan_Real(&s, &p->count_factor))) return 1;
    if (v >= 3 && !NAD_Scan_Reals(&s, p->factors2, 4)) return 1;
    if (v >= 4 && !NAD_Scan_Real(&s, &p->factor)) return 1;
    return 0;
}

void Write_EC3_1_Params(FILE* f, const NAD_EC3_1_Part* p)
{
    std::fprintf(f, " %d", EC3_1_WRITE_VERSION);
    NAD_Write_Reals(f, p->factors_a, 3);
    NAD_Write_Reals(f, p->factors_b, 3);
    std::fprintf(f, " %d", p->choice);
    std::fprintf(f, " %lf", p->factor);
    std::fputs("\n", f);
    std::fprintf(f, " %lf %lf %d %lf %d %lf\n", p->line_reals1[0], p->line_reals1[1], p->line_int1,
                 p->line_real2, p->line_int2, p->line_real3);
    NAD_Write_Reals(f, p->limits_a, 5);
    NAD_Write_Reals(f, p->limits_b, 5);
}

void Write_EC3_8_Params(FILE* f, const NAD_EC3_8_Part* p)
{
    std::fprintf(f, " %d", EC3_8_WRITE_VERSION);
    NAD_Write_Reals(f, p->factors, 6);
    std::fputs("\n", f);
    std::fprintf(f, " %d %lf\n", p->count, p->count_factor);
    NAD_Write_Reals(f, p->factors2, 4);
    std::fputs("\n", f);
    std::fprintf(f, " %lf\n", p->factor);
}

void Read_EC3_Params(FILE* stream, NAD_EC3_Block* block, int new_format)
{
    Default_EC3_Params(block);
    block->part1.version = 0;
    block->part8.version = 0;
    NAD_Scan s{stream, true};
    if (new_format) {
        block->annex = 0;
    } else if (NAD_Spool_To_Key(stream, " EC3 Parameter", "#NAD", nullptr) == 1) {
        if (!NAD_Scan_Int(&s, &block->annex)) return;
    } else {
        if (NAD_Spool_To_Key(stream, " EC3-8 Parameter", "#NAD", nullptr) != 1) return;
        if (!NAD_Scan_Int(&s, &block->annex)) return;
        if (Read_EC3_1_Params(stream, &block->part1) != 0) return;
        NAD_Scan_Reals(&s, block->part8.factors, 6);
        return;
    }
    if (NAD_Spool_To_Key(stream, " EC3-1 Parameter", "#NAD", nullptr) != 1) return;
    if (Read_EC3_1_Params(stream, &block->part1) != 0) return;
    if (NAD_Spool_To_Key(stream, " EC3-8 Parameter", "#NAD", nullptr) != 1) return;
    Read_EC3_8_Params(stream, &block->part8);
}

void Write_EC3_Params(FILE* f, const NAD_EC3_Block* block)
{
    std::fputs(" EC3-1 Parameter\n", f);
    Write_EC3_1_Params(f, &block->part1);
    std::fputs(" EC3-8 Parameter\n", f);
    Write_EC3_8_Params(f, &block->part8);
}
