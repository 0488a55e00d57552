// The page area the benchmarks build on: the headless graphics, fonts and
// sheets started, the pictures of the staged installation beside the
// benchmark program, one full-window sheet with one scrollable view area.
#pragma once

// Starts everything and returns the view area (call once).
int Open_Bench_Page_Area();
