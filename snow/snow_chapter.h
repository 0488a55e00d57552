// The chapter "Schneelasten" of the print list.
#pragma once

#include <cstdio>

// The snow chapter (snow loads).
void Print_Snow_Chapter(FILE* stream);
