// The "Wind(1)" page the benchmarks build, headless: a mono-pitch roof (all
// three wind directions with walls, roofs and sketches), overhangs, five
// load areas of walls and roofs, a constant gust pressure; the shipped EC1
// tables of the German annex and the pictures of the staged installation.
#pragma once

// Opens the page's view area and sets up the project once; returns the area.
int Open_Wind1_Bench_Page();
