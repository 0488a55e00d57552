// The EC1 tables the benchmarks compute with: those the installation ships,
// the standard parameters with the German annex's values read over them.
#pragma once

#include "nad/ec1_tables.h"

// Reads the tables into block and makes them current, with the annex's
// norm kind and rules.
void Use_Shipped_EC1_Tables(NAD_EC1_Block* block);
