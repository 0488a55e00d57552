// Stand-in for the snow chapter of the print list until it is built: it
// writes nothing.
#include "frame/print_list.h"

void Print_Snow_Chapter(FILE*) {}
