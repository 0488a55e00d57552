// Where a sheet opens: at the centre it was left at when it last closed, the
// screen's centre the first time.
#pragma once

struct Sheet_Place {
    int centre_x = -1, centre_y = -1;
};

// The frame of a width x height sheet around the place's centre, moved
// onto the screen where it would leave it; the place takes its centre.
void Frame_Sheet_At_Place(Sheet_Place* place, int width, int height, int* x1, int* y1, int* x2, int* y2);
// Before the sheet ends: the place follows where the user moved the sheet.
void Keep_Sheet_Place(Sheet_Place* place);
