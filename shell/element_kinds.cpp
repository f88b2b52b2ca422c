#include "shell/element_kinds.h"

#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/register_built_elements.h"
#include "elements/plants/register_plant_elements.h"
#include "geodata/cadastral_parcel.h"
#include "irrigation/register_irrigation_elements.h"
#include "layout/layout_services.h"
#include "terrain/cross_section_elements.h"
#include "terrain/register_terrain.h"
#include "view3d/saved_views.h"

void RegistrujVsechnyDruhyPrvku() {
    RegisterAnnotationElements();
    RegisterLayoutElements();
    RegisterView3DElements();
    RegisterBuiltElements();
    RegisterPlantElements();
    RegisterTerrainElements();
    RegisterGeodataElements();
    RegisterCrossSectionElements();
    RegisterIrrigationElements();
}
