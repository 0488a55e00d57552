// Holds the record fields of the resultant force, free-standing and curved
// roofs, cylinder, sphere and canopy to the ranges of their sections: each
// dimension to its page range, each choice and flag to its values, a
// non-finite number to the field's default.  For sheets opened from the
// store or imported from a package.
#pragma once

struct Project_Record;

void Sanitise_Wind_Structure_Fields(Project_Record* p);
