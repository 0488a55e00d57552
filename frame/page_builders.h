// The page builders of the four tabs.  Each clears the main view area, adds
// its items bound to the live project record, performs the action stored by
// the previous build, and finishes the area.
#pragma once

void Build_Base_Data_Page(int area);   // "Basisdaten"
void Build_Wind1_Page(int area);       // "Wind(1)"
void Build_Wind2_Page(int area);       // "Wind(2)"
void Build_Snow_Page(int area);        // "Schnee"
