/*
 * Reduces a view kind and its project to the plain flags and small enums that the control-state
 * rules read, so that those rules need no document types. The two mapping functions translate
 * document enums one value at a time. NactiFaktaProjektu uses the kind mapping, counts the
 * selection and copies settings from the drawing, the guide lines, the snapping and the undo
 * history. It only reads the project.
 */
#include "shell/main_control_facts.h"

#include "core/shared_types.h"
#include "document/project.h"
#include "document/project_guide_lines.h"
#include "document/project_snapping.h"
#include "document/project_undo.h"
#include "document/snapping.h"

// A kind outside the switch falls back to the plan bit, the same kind the control state assumes
// without a window.
uint8_t DruhOknaMenu(tTypOkna aTyp) {
    switch (aTyp) {
    case tTypOkna::toPudorys: return kPudorys;
    case tTypOkna::toRozvrzeniTisku: return kRozvrzeni;
    case tTypOkna::toTeren: return kTeren;
    case tTypOkna::toAxonometrie: return kAxonometrie;
    case tTypOkna::toPerspektiva: return kPerspektiva;
    }
    return kPudorys;
}

tZadavaniTerenuMenu ZadavaniTerenuMenu(tZadavaniTerenu aZadavani) {
    switch (aZadavani) {
    case tZadavaniTerenu::ztBod: return tZadavaniTerenuMenu::Bod;
    case tZadavaniTerenu::ztUseckaHrana: return tZadavaniTerenuMenu::UseckaHrana;
    case tZadavaniTerenu::ztUseckaOblouk: return tZadavaniTerenuMenu::UseckaOblouk;
    case tZadavaniTerenu::ztNic: break;
    }
    return tZadavaniTerenuMenu::Jine;
}

// Okno is replaced as a whole and V becomes true, so call this only for an existing view. One
// selected element gives S without M; two give both.
void NactiFaktaProjektu(tFaktaOvladacich& aFakta, tTypOkna aTyp, const tProjekt& aProjekt) {
    const int vybrano = aProjekt.Vyber.Count();
    aFakta.Okno = {true, DruhOknaMenu(aTyp), vybrano >= 1, vybrano >= 2};
    aFakta.P = true;
    const tVykres& v = aProjekt.Vykres;
    switch (v.FormatSouradnic) {
    case tFormatSouradnic::souLokalni: aFakta.FormatSouradnic = tFormatSouradnicMenu::Lokalni; break;
    case tFormatSouradnic::souJtsk: aFakta.FormatSouradnic = tFormatSouradnicMenu::Jtsk; break;
    case tFormatSouradnic::souWgs84: aFakta.FormatSouradnic = tFormatSouradnicMenu::Wgs84; break;
    case tFormatSouradnic::souUtm: aFakta.FormatSouradnic = tFormatSouradnicMenu::Utm; break;
    }
    // This is the project's own flag; a caller that wants a sheet's flag must write it after this
    // call, or it is overwritten here.
    aFakta.PrichytavatVodiciCary = aProjekt.VodiciCaryProjektu().Cary.Prichytavat;
    const tPrichytavani& p = aProjekt.PrichytavaniProjektu().Nastaveni;
    aFakta.PrichytavaniVrchol = p.PrichytavatVrcholy();
    aFakta.PrichytavaniOblouk = p.PrichytavatOblouky();
    aFakta.PrichytavaniBodVlozeni = p.PrichytavatBodyVlozeni();
    aFakta.PrichytavaniCara = p.PrichytavatCaru();
    switch (aProjekt.VynutitTypAkce) {
    case tTypAkce::aPresun: aFakta.Vynutit = tVynucenaAkceMenu::Presun; break;
    case tTypAkce::aBodPresun: aFakta.Vynutit = tVynucenaAkceMenu::BodPresun; break;
    case tTypAkce::aBodNovy: aFakta.Vynutit = tVynucenaAkceMenu::BodNovy; break;
    default: aFakta.Vynutit = tVynucenaAkceMenu::Zadna; break;
    }
    aFakta.ZobrazeneSrafovani = v.ZobrazeneSrafovaniXXX >= 0;
    aFakta.BezpecnostniZony = v.ZobrazitBezpecnostniZony;
    aFakta.Teren3D = v.Teren3D;
    // AktPozice splits the history: with three records, position 3 allows only undo, 0 only redo,
    // and 1 both. An empty history allows neither.
    aFakta.LzeVratit = aProjekt.UndoProjektu().Zaznamy.AktPozice > 0;
    aFakta.LzeOpakovat = aProjekt.UndoProjektu().Zaznamy.AktPozice < aProjekt.UndoProjektu().Zaznamy.Count();
}
