/*
 * Registers the element kinds of the modules by calling each one's own registration function. The
 * calls take no arguments and return nothing, so a module that gains its first kinds needs its own
 * call in this list.
 */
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

void InstalujVsechnyDruhyPrvku() {
    InstalujPopisnePrvky();
    InstalujPrvkyRozvrzeni();
    InstalujPrvky3D();
    InstalujStavebniPrvky();
    InstalujPrvkyRostlin();
    InstalujPrvkyTerenu();
    InstalujPrvkyGeodat();
    InstalujPrvkyRezu();
    InstalujPrvkyZavlah();
}
