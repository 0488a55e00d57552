// The one-time conversion of the old NAD store "NADs-EC2.DEF" (DRAM) into
// numbered user NAD files in DRAM/NADS.
#pragma once

// Does nothing once the folder DRAM/NADS exists; otherwise creates it and
// writes every NAD of the old store as user NAD 1, 2, ...
void Safeguard_Proper_Version();
