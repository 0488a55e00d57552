// The parameter blocks of a NAD besides its EC1 block: load and combination
// factors (EC0), concrete (EC2), steel (EC3-1, EC3-8), timber (EC5), masonry
// (EC6) and aluminium (EC9).  No calculation of this program reads them; they
// are read from NAD files, given their defaults and written back.
//
// Items are named by the line of their section (EC2, EC5) or by group (EC0).
#pragma once

#include <cstdint>
#include <cstdio>

// Versions the writers write.
inline constexpr int EC0_WRITE_VERSION = 5;
inline constexpr int EC2_WRITE_VERSION = 19;
inline constexpr int EC3_1_WRITE_VERSION = 5;
inline constexpr int EC3_8_WRITE_VERSION = 4;
inline constexpr int EC5_WRITE_VERSION = 17;
inline constexpr int EC6_WRITE_VERSION = 1;
inline constexpr int EC9_WRITE_VERSION = 4;

struct NAD_EC0_Block {
    int32_t version;
    double a[7][2], b[7][2], c[7][2], d[7][2];
    double e[12][4];                 // the fourth column is written last
    double f[15][2], g[15][2], h[15][2], i[15][2];
    double j[14][3], k[7][3], l[31][3], m[1][3];
};

struct NAD_EC2_Block {
    int32_t annex;                   // the annex word (line 17, second item)
    int32_t version;
    int32_t line1_ints[9];           // items 1..9
    double line1_reals[5];           // items 10..14
    double line2[8];                 // items 15..22
    double line3[10];                // items 23..32
    double line4[10];                // items 33..42
    double line5[8];
    double line6[12];
    double line7[12];
    int32_t line9_int;
    double line9[2];
    int32_t line10_ints[2];          // line 10: int, real, int, real
    double line10_reals[2];
    int32_t line11_ints[2];          // line 11: int, real, int, real
    double line11_reals[2];
    double line12[5];
    double line13[3];
    double line14;
    double line15[8];
    double line16[8];
    int32_t line17_int;
    double line18[4];
    double line19[2];
    int32_t line20_int;
    double line20_real;
    double line21;
    double line22;
    int32_t line23_int;
    double line23_real;
    double line24;
    double line25[12];
    int32_t line26[3];
    double line27[5];
    double line28[8];
    double line29[4];
    double line30;
};

struct NAD_EC3_1_Part {
    int32_t version;
    double factors_a[3];             // item 2
    double factors_b[3];             // item 3
    int32_t choice;                  // item 4
    double factor;                   // item 5
    double line_reals1[2];           // item 6: real, real, int, real, int, real
    int32_t line_int1;
    double line_real2;
    int32_t line_int2;
    double line_real3;
    double limits_a[5];              // item 7
    double limits_b[5];              // item 8
};

struct NAD_EC3_8_Part {
    int32_t version;
    double factors[6];               // item 2
    int32_t count;                   // item 3
    double count_factor;
    double factors2[4];              // item 4
    double factor;                   // item 5
};

struct NAD_EC3_Block {
    int32_t annex;
    NAD_EC3_1_Part part1;
    NAD_EC3_8_Part part8;
};

struct NAD_EC5_Block {
    int32_t annex;
    int32_t version;
    int32_t line3;
    int32_t line5;
    double line6[4];                 // the four reals after the two skipped ones
    double line7[4];                 // the four reals before the skipped one
    double line8[2];
    int32_t line9, line10, line11;
    int32_t line12[2];
    int32_t line13_int;
    double line13[3];
    double line14[5], line15[5], line16[5];
    double line17[3], line18[3], line19[3];
    int32_t line20_int;
    double line20[2];
    int32_t line21;
    int32_t line22_int;
    double line22_real;
    int32_t line23, line24, line25, line26;
    double line27[3];
    double line28;
};

struct NAD_EC6_Block {
    int32_t annex;
    double reals[4];
};

struct NAD_EC9_Block {
    int32_t annex;
    int32_t version;
    double reals[10];
};

// Readers start right after the section's key line.  new_format 0 means the
// old NAD store, where each reader first seeks its keyword line (stop key
// "#NAD").
void Read_EC0_Params(FILE* stream, NAD_EC0_Block* block, int new_format);
void Write_EC0_Params(FILE* stream, const NAD_EC0_Block* block);
void Default_EC0_Params(NAD_EC0_Block* block);

int  Get_EC2_Default_Version();
void Fill_EC2_Defaults(NAD_EC2_Block* block);
void Default_EC2_Params(NAD_EC2_Block* block);
void Read_EC2_Params(FILE* stream, NAD_EC2_Block* block);
void Write_EC2_Params(FILE* stream, const NAD_EC2_Block* block);

void Default_EC3_1_Params(NAD_EC3_1_Part* part);
void Default_EC3_8_Params(NAD_EC3_8_Part* part);
void Default_EC3_Params(NAD_EC3_Block* block);
int  Read_EC3_1_Params(FILE* stream, NAD_EC3_1_Part* part);   // 0 read, 1 failed
int  Read_EC3_8_Params(FILE* stream, NAD_EC3_8_Part* part);   // 0 read, 1 failed
void Write_EC3_1_Params(FILE* stream, const NAD_EC3_1_Part* part);
void Write_EC3_8_Params(FILE* stream, const NAD_EC3_8_Part* part);
void Read_EC3_Params(FILE* stream, NAD_EC3_Block* block, int new_format);
void Write_EC3_Params(FILE* stream, const NAD_EC3_Block* block);

void Default_EC5_Params(NAD_EC5_Block* block);
void Read_EC5_Params(FILE* stream, NAD_EC5_Block* block, int new_format);
void Write_EC5_Params(FILE* stream, const NAD_EC5_Block* block);

void Clear_EC6_Params(NAD_EC6_Block* block);
void Fill_EC6_Defaults(NAD_EC6_Block* block);
void Default_EC6_Params(NAD_EC6_Block* block);
void Read_EC6_Params(FILE* stream, NAD_EC6_Block* block);
void Write_EC6_Params(FILE* stream, const NAD_EC6_Block* block);

void Clear_EC9_Params(NAD_EC9_Block* block);
void Default_EC9_Params(NAD_EC9_Block* block);
void Read_EC9_Params(FILE* stream, NAD_EC9_Block* block);
void Write_EC9_Params(FILE* stream, const NAD_EC9_Block* block);

// Stores the annex flag as the first word of an EC2, EC3, EC5, EC6 or EC9
// block.
void Set_Block_Annex_Flag(int32_t* first_word, int32_t annex);
