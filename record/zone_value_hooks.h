// The zone-derived values of the live project record (built with the
// location lookup in basedata/).
#pragma once

#include "record/zone_values.h"
