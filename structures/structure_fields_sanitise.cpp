// The ranges of the load-case fields, one step for all six cases.
#include "structures/structure_fields_sanitise.h"

#include "structures/building_resultant.h"
#include "structures/canopy.h"
#include "structures/curved_roof.h"
#include "structures/free_roof_loads.h"
#include "structures/sphere_cylinder.h"

void Sanitise_Wind_Structure_Fields(Project_Record* p)
{
    Sanitise_Building_Resultant_Fields(p);
    Sanitise_Free_Roof_Fields(p);
    Sanitise_Curved_Roof_Fields(p);
    Sanitise_Cylinder_Fields(p);
    Sanitise_Sphere_Fields(p);
    Sanitise_Canopy_Fields(p);
}
