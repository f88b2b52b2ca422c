/*
 * Fills the element registry at start-up: for each built element it pairs the type's numeric code
 * with a function that makes an empty object of that type. All factories come from one template,
 * so they share one signature and differ just in the class they build. The path and the paved area
 * get extra entries for reading. This code itself keeps no state.
 */
#include "elements/built/register_built_elements.h"

#include "document/element_types.h"
#include "elements/built/boulder.h"
#include "elements/built/building.h"
#include "elements/built/fences.h"
#include "elements/built/flag.h"
#include "elements/built/bench.h"
#include "elements/built/lamp.h"
#include "elements/built/waste_bin.h"
#include "elements/built/clothes_dryer.h"
#include "elements/built/parasol.h"
#include "elements/built/footbridge.h"
#include "elements/built/garden_wall.h"
#include "elements/built/gazebo.h"
#include "elements/built/other_building.h"
#include "elements/built/path.h"
#include "elements/built/path_junction.h"
#include "elements/built/paved_area.h"
#include "elements/built/pergola.h"
#include "elements/built/plant_arch.h"
#include "elements/built/carousel.h"
#include "elements/built/climbing_frame.h"
#include "elements/built/seesaw.h"
#include "elements/built/plinth_fence.h"
#include "elements/built/standing_picture.h"
#include "elements/built/sandpit.h"
#include "elements/built/stairs.h"
#include "elements/built/stream.h"
#include "elements/built/trellis.h"
#include "elements/built/water.h"

namespace {
// Makes one T bound to the project and hands ownership over as a base pointer, which gives all
// types the same function type. T needs a constructor taking tProjektZaklad* and must derive from
// tObjektQv, else the instantiation does not compile.
template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}
}  // namespace

// A new type needs its header above and a line here with its code. The code has to be the one the
// type's own WhoAmI returns, as with the seesaw and kKodHoupacka.
void InstalujStavebniPrvky() {
    RegisterElementFactory(kKodCesta, Vytvor<tCesta>);
    RegisterElementFactory(kKodKrizovatka, Vytvor<tKrizovatka>);
    RegisterElementFactory(kKodZpevnenaPlocha, Vytvor<tZpevnenaPlocha>);
    RegisterElementReadFactory(kKodCesta, VytvorPrvekKeCteni<tCesta>);
    RegisterElementReadFactory(kKodZpevnenaPlocha, VytvorPrvekKeCteni<tZpevnenaPlocha>);
    // These two codes alone are marked here for reading on any thread, so a change to how either
    // type reads itself must not count on the main thread.
    RegisterElementReadOnAnyThread(kKodCesta);
    RegisterElementReadOnAnyThread(kKodZpevnenaPlocha);
    RegisterElementFactory(kKodPlot, Vytvor<tPlot>);
    RegisterElementFactory(kKodPalisada, Vytvor<tPalisada>);
    RegisterElementFactory(kKodZidka, Vytvor<tZidka>);
    RegisterElementFactory(kKodPodezdenyPlot, Vytvor<tPodezdenyPlot>);
    RegisterElementFactory(kKodTrelaz, Vytvor<tTrelaz>);
    RegisterElementFactory(kKodHranice, Vytvor<tHranice>);
    RegisterElementFactory(kKodPergola, Vytvor<tPergola>);
    RegisterElementFactory(kKodStavba, Vytvor<tStavba>);
    RegisterElementFactory(kKodPraporek, Vytvor<tPraporek>);
    RegisterElementFactory(kKodObloukProRostliny, Vytvor<tObloukProRostliny>);
    RegisterElementFactory(kKodAltan, Vytvor<tAltan>);
    RegisterElementFactory(kKodJinaStavba, Vytvor<tJinaStavba>);
    // The first entry is spelled out as std::pair because the element type of the list is deduced
    // from it; the bare braces after it convert to that type.
    for (const auto& [kod, tvorba] : {std::pair{kKodKos, &Vytvor<tKos>},
                                      {kKodLampa, Vytvor<tLampa>},
                                      {kKodLavicka, Vytvor<tLavicka>},
                                      {kKodKolotoc, Vytvor<tKolotoc>},
                                      {kKodHoupacka, Vytvor<tHoupacka>},
                                      {kKodProlezacka, Vytvor<tProlezacka>},
                                      {kKodSusak, Vytvor<tSusak>},
                                      {kKodSlunecnik, Vytvor<tSlunecnik>},
                                      {kKodVlozenyObrazek3D, Vytvor<tVlozenyObrazek3D>}})
        RegisterElementFactory(kod, tvorba);
    RegisterElementFactory(kKodPotok, Vytvor<tPotok>);
    RegisterElementFactory(kKodJezirko, Vytvor<tJezirko>);
    RegisterElementFactory(kKodBazen, Vytvor<tBazen>);
    RegisterElementFactory(kKodKasna, Vytvor<tKasna>);
    RegisterElementFactory(kKodPiskoviste, Vytvor<tPiskoviste>);
    RegisterElementFactory(kKodKamen, Vytvor<tKamen>);
    RegisterElementFactory(kKodMustek, Vytvor<tMustek>);
    RegisterElementFactory(kKodSchody, Vytvor<tSchody>);
}
