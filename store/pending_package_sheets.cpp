// The package sheets come with the package service; until then the
// manager's import and export buttons do nothing.
#include "store/package_sheet_calls.h"

void Run_Package_Load_Sheet() {}
void Run_Package_Export_Sheet(const char*) {}
