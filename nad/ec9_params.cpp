// EC9 block (aluminium), version 4.
#include "nad/nad_blocks.h"
#include "nad/nad_scan.h"

void Clear_EC9_Params(NAD_EC9_Block* block)
{
    block->annex = 0;
    block->version = 0;
    for (double& v : block->reals) v = 0.0;
}

void Default_EC9_Params(NAD_EC9_Block* block)
{
    static const double DEFAULTS[10] = {1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
    block->annex = 0;
    block->version = EC9_WRITE_VERSION;
    for (int i = 0; i < 10; ++i) block->reals[i] = DEFAULTS[i];
}

void Read_EC9_Params(FILE* stream, NAD_EC9_Block* block)
{
    Default_EC9_Params(block);
    NAD_Scan s{stream, true};
    int32_t v = 0;
    if (!NAD_Scan_Int(&s, &v) || !NAD_Scan_Int(&s, &block->annex)) return;
    block->version = v;
    if (v < 1) return;
    double* r = block->reals;
    if (v >= 4) {
        if (!NAD_Scan_Reals(&s, r, 3)) return;
    } else {
        if (!NAD_Scan_Real(&s, &r[0]) || !NAD_Scan_Real(&s, &r[2])) return;
        r[1] = r[0];
    }
    if (!NAD_Scan_Real(&s, &r[3])) return;
    if (v >= 2 && !NAD_Scan_Reals(&s, r + 4, 5)) return;
    if (v >= 3) NAD_Scan_Real(&s, &r[9]);
}

void Write_EC9_Params(FILE* f, const NAD_EC9_Block* block)
{
    std::fprintf(f, " %d\n", EC9_WRITE_VERSION);
    std::fprintf(f, " %d\n", block->annex);
    NAD_Write_Reals(f, block->reals, 8);
    std::fprintf(f, " %lf\n", block->reals[8]);
    std::fprintf(f, " %lf\n", block->reals[9]);
}

void Set_Block_Annex_Flag(int32_t* first_word, int32_t annex) { *first_word = annex; }
