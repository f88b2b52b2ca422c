/*
 * Binds each annotation kind code to a function that builds an element of the matching class for a
 * given project, so that code holding just the number can create the right object. Some kinds also
 * get a separate factory for reading or are entered as readable on any thread.
 */
#include "elements/annotation/register_annotation_elements.h"

#include <memory>

#include "document/element_types.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/scale_bar.h"
#include "elements/annotation/slope_hatching.h"
#include "elements/annotation/surveying_baseline.h"
#include "elements/annotation/title_block.h"

namespace {

// Each instantiation has the same function type although the classes differ, so all of them fit
// the same registry call. The result is handed over as the base class, and the caller owns it.
template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}

}  // namespace

void InstalujPopisnePrvky() {
    RegisterElementFactory(kKodSeverka, &Vytvor<tSeverka>);
    RegisterElementFactory(kKodVolnyText, &Vytvor<tVolnyText>);
    RegisterElementReadFactory(kKodVolnyText, VytvorPrvekKeCteni<tVolnyText>);
    RegisterElementFactory(kKodMeritko, &Vytvor<tMeritko>);
    RegisterElementFactory(kKodKotaVykresu, &Vytvor<tKotaVykresu>);
    RegisterElementReadFactory(kKodKotaVykresu, VytvorPrvekKeCteni<tKotaVykresu>);
    RegisterElementFactory(kKodKresleniUsecka, &Vytvor<tKresleniUsecka>);
    RegisterElementFactory(kKodKresleniKruznice, &Vytvor<tKresleniKruznice>);
    RegisterElementFactory(kKodKresleniKrivka, &Vytvor<tKresleniKrivka>);
    RegisterElementFactory(kKodKresleniKruhovyOblouk, &Vytvor<tKresleniKruhovyOblouk>);
    RegisterElementFactory(kKodSrafovaniSvahu, &Vytvor<tSrafovaniSvahu>);
    RegisterElementFactory(kKodPopisovePole, &Vytvor<tPopisovePole>);
    RegisterElementFactory(kKodObrazekVProjektu, &Vytvor<tObrazekVProjektu>);
    RegisterElementFactory(kKodMerickaPrimka, &Vytvor<tMerickaPrimka>);
    // This listing does not depend on a read factory: tKresleniUsecka is entered here with just
    // its ordinary one.
    RegisterElementReadOnAnyThread(kKodVolnyText);
    RegisterElementReadOnAnyThread(kKodKotaVykresu);
    RegisterElementReadOnAnyThread(kKodKresleniUsecka);
}
