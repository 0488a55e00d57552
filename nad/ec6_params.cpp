// EC6 block (masonry), version 1.
#include "nad/nad_blocks.h"
#include "nad/nad_scan.h"

void Clear_EC6_Params(NAD_EC6_Block* block)
{
    block->annex = 0;
    for (double& v : block->reals) v = 0.0;
}

void Fill_EC6_Defaults(NAD_EC6_Block* block)
{
    block->annex = 0;
    block->reals[0] = 1.5;
    block->reals[1] = 1.5;
    block->reals[2] = 1.5;
    block->reals[3] = 1.0;
}

void Default_EC6_Params(NAD_EC6_Block* block) { Fill_EC6_Defaults(block); }

void Read_EC6_Params(FILE* stream, NAD_EC6_Block* block)
{
    Clear_EC6_Params(block);
    NAD_Scan s{stream, true};
    int32_t version = 0;
    if (!NAD_Scan_Int(&s, &version) || !NAD_Scan_Int(&s, &block->annex)) return;
    if (version < 1) return;
    NAD_Scan_Reals(&s, block->reals, 4);
}

void Write_EC6_Params(FILE* f, const NAD_EC6_Block* block)
{
    std::fprintf(f, " %d\n", EC6_WRITE_VERSION);
    std::fprintf(f, " %d\n", block->annex);
    NAD_Write_Reals(f, block->reals, 3);
    std::fprintf(f, " %lf\n", block->reals[3]);
}
