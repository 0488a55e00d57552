// The package sheets the store manager opens: import a package file into the
// current folder, export a sheet into a package file.
#pragma once

void Run_Package_Load_Sheet();
void Run_Package_Export_Sheet(const char* sheet_name);
