// The stream functions handed to the desktop library at start.
#pragma once

#include "quibwin.h"

extern Stdio_Fct_Table STDIO_FCT_TABLE;

void Register_Stdio_Table();
void Init_Stdio_Bridge();
