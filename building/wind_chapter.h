// The chapter "Windlasten" of the print list: the location line, the
// section on the height-dependent gust velocity pressure, the closed
// building's input data and its three wind directions with the tables of
// external pressure coefficients and load ordinates, and then the page of
// every enabled load case in a fixed order.  The chapter recomputes every
// value it prints, leaves the project record as it found it and does not
// advance PRINT_CHAPTER_NUMBER (the driver does).
#pragma once

#include <cstdint>
#include <cstdio>

#include "record/project_record.h"

void Print_Wind_Chapter(FILE* fp);

// The location class ("Lage: ...") as a one-line table.
void Print_Location_Line(FILE* fp, double z);
// The same texts as graphic texts at (x, y).
void Print_Location_Labels(FILE* fp, double x, double y);

// One load case of the chapter's closing list: printed when the record flag
// and the print option are both set.  The internal-pressure pages take q(h)
// as well (page_with_q); every other page takes the section number only.
struct Wind_Load_Case_Page {
    int32_t Project_Record::*enabled;
    int32_t* print_option;
    void (*page)(FILE* fp, int32_t n);
    void (*page_with_q)(FILE* fp, double q_h, int32_t n);
};

inline constexpr int WIND_LOAD_CASE_COUNT = 16;
// The load cases in the order they are printed.
extern Wind_Load_Case_Page WIND_LOAD_CASE_PAGES[WIND_LOAD_CASE_COUNT];
