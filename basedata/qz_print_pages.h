// The pages of the print list that document the gust velocity pressure q(z)
// of the section "Höhenabhängiger Böengeschwindigkeitsdruck": the user
// profile, the orography, the tables of the German-annex and the general EN
// method, and the graphics of the simplified constant and the normative
// profile.  Each writes into the open print list after the section heading
// the wind chapter has written; none keeps state or changes the record.
// An invalid q (Is_Valid_Gust_Pressure) is printed as "unzulässig".
#pragma once

#include <cstdio>

// The reference heights of the tables: the distinct values among b, d and h
// of the record that do not exceed h, ascending, always ending with h.
// Writes them into z and returns their number (1..3).
int Gust_Reference_Heights(double z[3]);

void Print_User_Profile_Page(FILE* fp);
void Print_Topography_Page(FILE* fp);
void Print_NA_Pressure_Table(FILE* fp);
void Print_EN_Pressure_Table(FILE* fp);
void Print_Simplified_Pressure_Graphic(FILE* fp);
void Print_Profile_Formula_Graphic(FILE* fp);
