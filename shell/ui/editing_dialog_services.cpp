// The main window's editing and project dialogs, as the commands open them.
#include <QApplication>
#include <QListWidget>
#include <memory>

#include "document/project.h"
#include "platform/user_interaction.h"
#include "geodata/gis_export.h"
#include "geodata/ui/attached_dxf_window.h"
#include "geodata/ui/attached_wms_window.h"
#include "geodata/ui/import_pdf_form.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_manager_window.h"
#include "layout/ui/plant_numbering_dialog.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "document/project_view_window.h"
#include "planview/command_codes.h"
#include "planview/ui/drawing_settings_dialog.h"
#include "planview/ui/element_list_dialog.h"
#include "planview/ui/grid_dialog.h"
#include "planview/ui/layer_checklist.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/layer_dialogs.h"
#include "planview/ui/line_dialogs.h"
#include "planview/ui/project_dialogs.h"
#include "planview/ui/project_display_dialogs.h"
#include "planview/ui/regular_shape_dialog.h"
#include "planview/ui/transform_dialogs.h"
#include "shell/ui/main_form.h"
#include "shell/ui/main_window_services.h"
#include "shell/ui/saved_views_services.h"
#include "view3d/ui/shadow_settings_dialog.h"

namespace {

/// The value grade of the last selected element when it is a plant, a row
/// planting or a plant group; -1 otherwise.
int SadHodnotaPoslednihoVybraneho(tProjekt& P) {
    // Also keeps the index Count() - 1 below from becoming -1.
    if (P.Vyber.Count() == 0) return -1;
    tWhoAmi info;
    const uint16_t typ = P.Vyber[P.Vyber.Count() - 1]->WhoAmI(&info, &P);
    // WhoAmI returns the kind of element and fills info; the grade is read just for the three
    // kinds that carry one here.
    return typ == 1 || typ == 16 || typ == 19 ? info.SadHodn : -1;
}

}  // namespace

// aProcent goes both ways: it presets the dialog and is overwritten after OK. On cancel the
// caller's value is untouched, and false tells it to do nothing.
bool tDialogyHlavnihoOkna::ZmenaVelikosti(double& aProcent) {
    TZmenaVelikostiForm d(&fOkno);
    d.ZmenaProcent = aProcent;
    if (d.exec() != QDialog::Accepted) return false;
    aProcent = d.ZmenaProcent;
    return true;
}

// h is output alone and does not preset the dialog. The elements are passed by address, which is
// fine because the modal dialog ends before this call returns.
bool tDialogyHlavnihoOkna::ZmenaVelikostiPrvku(tProjekt&, const tPrvky& aPrvky, tZmenaVelikostiPrvkuHodnoty& h) {
    TZmenaVelikostiPrvkuForm d(&fOkno);
    d.Nastav(&aPrvky);
    if (d.exec() != QDialog::Accepted) return false;
    // The values are assigned by position, so their order must match the fields of
    // tZmenaVelikostiPrvkuHodnoty.
    h = {d.Koeficient, d.ZmenaVelikostiDxf, d.ZmenaVelikostiTeren};
    return true;
}

bool tDialogyHlavnihoOkna::PosunPrvku(tProjekt&, const tPrvky& aPrvky, tPosunPrvkuHodnoty& h) {
    TPosunPrvkuForm d(&fOkno);
    d.Nastav(&aPrvky);
    if (d.exec() != QDialog::Accepted) return false;
    // By position again: the two shifts first, then the switches for DXF and terrain.
    h = {d.PosunX, d.PosunY, d.PosunoutDxf, d.PosunoutTeren};
    return true;
}

bool tDialogyHlavnihoOkna::OtoceniPrvku(tProjekt&, const tPrvky& aPrvky, tOtoceniPrvkuHodnoty& h) {
    TOtoceniPrvkuForm d(&fOkno);
    d.Nastav(&aPrvky);
    if (d.exec() != QDialog::Accepted) return false;
    // Unlike scaling and moving, rotation carries a switch for the terrain but none for DXF.
    h = {d.UhelStupnu, d.StredX, d.StredY, d.OtocitTeren};
    return true;
}

bool tDialogyHlavnihoOkna::PravidelnyTvar(tPravidelnyTvarHodnoty& aHodnoty) {
    TMnohoUhelnikForm d(&fOkno);
    if (d.exec() != QDialog::Accepted) return false;
    aHodnoty = d.Vysledek;
    return true;
}

// Copies the choices one by one; a new alignment option needs a line here, or it is lost without
// notice.
bool tDialogyHlavnihoOkna::ZarovnaniVRozvrzeni(tZarovnaniVRozvrzeniHodnoty& h) {
    TZarovnaniPrvkuForm d(&fOkno);
    if (d.exec() != QDialog::Accepted) return false;
    h.vyb_Doleva = d.vyb_Doleva;
    h.vyb_VodorovneNaStred = d.vyb_VodorovneNaStred;
    h.vyb_Doprava = d.vyb_Doprava;
    h.vyb_Nahoru = d.vyb_Nahoru;
    h.vyb_SvisleNaStred = d.vyb_SvisleNaStred;
    h.vyb_Dolu = d.vyb_Dolu;
    h.vyb_Vodorovne = d.vyb_Vodorovne;
    h.vyb_Svisle = d.vyb_Svisle;
    return true;
}

bool tDialogyHlavnihoOkna::NajitText(tNajitTextData& aData) {
    TNajitTextForm d(&fOkno);
    // The last search data preset the dialog, and the edited data return to the caller after OK.
    d.vyb_Data = aData;
    if (d.exec() != QDialog::Accepted) return false;
    aData = d.vyb_Data;
    return true;
}

bool tDialogyHlavnihoOkna::TextKPrvkum(QString& aText, double& aVelikostPisma) {
    TTextKPrvkumForm d(&fOkno);
    if (d.exec() != QDialog::Accepted) return false;
    aText = d.vyb_Text;
    aVelikostPisma = d.vyb_VelikostPisma;
    return true;
}

// Opens the dialog that belongs to a command code and returns whether the caller should treat the
// project as changed. Depending on the dialog, that answer comes from OK, from a change flag of
// the dialog or from a helper. In this switch aAktualizovatPrvky is set just by the project
// settings, so the caller has to initialise it.
bool tDialogyHlavnihoOkna::DialogNastaveni(tProjekt& aProjekt, iOknoProjektu* aOkno, int aKodPrikazu,
                                           bool& aAktualizovatPrvky) {
    // The terrain commands get the first try. The function's return value says whether it took the
    // code, and vysledek holds the outcome, so the switch below sees just the codes it declined.
    if (bool vysledek = false; DialogNastaveniTerenu(fOkno, aProjekt, aOkno, aKodPrikazu, vysledek)) return vysledek;
    switch (aKodPrikazu) {
        case kPrikazInfoOProjektu: {
            TInfoOProjektuForm d(&fOkno);
            d.Nastav(aProjekt);
            d.exec();
            // Reports true however the dialog was closed, since the result of exec() is not used.
            return true;
        }
        case kPrikazZmenVrstvy: {
            // The manager changes the layers in place and has no OK in this
            // mode: any change counts, so the project is marked modified.
            TVrstvyForm d(&fOkno);
            d.Nastav(&aProjekt, aOkno, false, true, -1, nullptr, QString());
            d.exec();
            return d.MaPrekreslit;
        }
        case kPrikazZmenRastr: {
            TRastrForm d(&fOkno);
            d.Nastav(&aProjekt);
            return d.exec() == QDialog::Accepted;
        }
        case kPrikazImportovatPodkladyRuian: return DialogyGeodat().ImportRuian(aProjekt, aOkno);
        case kPrikazEditPodkladyWms: {
            TPripojeneWmsFrmForm d(&fOkno);
            // This window is judged by its OK, while the DXF window below reports through its own
            // flag.
            d.Nastav(&aProjekt, aOkno);
            return d.exec() == QDialog::Accepted;
        }
        case kPrikazEditPodkladyGis: return DialogyGeodat().PripojenePodkladyGis(aProjekt, aOkno);
        case kPrikazEditPodkladyDxf: {
            TPripojeneDxfFrmForm d(&fOkno);
            d.Nastav(&aProjekt, aOkno);
            d.exec();
            // Changes count even if the window was not closed with OK, so the flag decides and not
            // the result of exec().
            return d.Zmeneno;
        }
        case kPrikazZmenBarvyCary: {
            TKategorieForm d(&fOkno);
            d.Nastav(&aProjekt, 0);
            return d.exec() == QDialog::Accepted;
        }
        // Three commands share one dialog; the code is passed on so that the dialog knows which of
        // them opened it.
        case kPrikazNastaveniProjektu:
        case kPrikazNastaveniStari:
        case kPrikazNastaveniMesice: {
            TNastaveniForm d(&fOkno);
            // aOkno may be null here; the dialog is then set up as for a plan view window.
            d.Nastav(&aProjekt, aKodPrikazu, aOkno ? aOkno->TypOkna() : tTypOkna::toPudorys);
            if (d.exec() != QDialog::Accepted) return false;
            // Set after OK alone, so a cancelled dialog leaves the caller's value as it was.
            aAktualizovatPrvky = d.AktualizovatPrvky;
            return true;
        }
        case kPrikazZobrazSeznamVsechPrvku: {
            TSeznamVsechPrvkuForm d(&fOkno);
            d.Nastav(&aProjekt);
            return d.exec() == QDialog::Accepted;
        }
        case kPrikazZmenOchrannaPasma: {
            TOchrannaPasmaForm d(&fOkno);
            // This dialog gets just the protection zones of the drawing, not the whole project.
            d.Nastav(&aProjekt.Vykres.OchrannaPasma);
            return d.exec() == QDialog::Accepted;
        }
        case kPrikazZmenSadHodnoty: {
            TSadHodnotyForm d(&fOkno);
            // The grade of the last selected element is handed over as a starting value, or -1
            // when there is none to offer.
            d.Nastav(&aProjekt, SadHodnotaPoslednihoVybraneho(aProjekt));
            return d.exec() == QDialog::Accepted;
        }
        case kPrikazNastavStdZnacky: {
            TZnackyStandardniForm d(&fOkno);
            d.Nastav(&aProjekt);
            return d.exec() == QDialog::Accepted;
        }
        case kPrikazZmenPohledy: return OtevriUlozenePohledy(&fOkno, aProjekt, aOkno);
        case kPrikazNastavCislovani: return OtevriCislovaniRostlin(&fOkno, aProjekt);
        case kPrikazNastavStiny: {
            TStinyForm d(&fOkno);
            d.Nastav(&aProjekt);
            return d.exec() == QDialog::Accepted;
        }
        // Codes without a case here go to the base class, which decides the result.
        default: return iDialogyPrikazu::DialogNastaveni(aProjekt, aOkno, aKodPrikazu, aAktualizovatPrvky);
    }
}

int16_t tDialogyHlavnihoOkna::VyberRostlinu(tProjekt& aProjekt) {
    tProjektDialoguPrvku projekt(aProjekt);
    // The leading :: is needed: without it the name would find this method and not the free
    // function. The adapter projekt must live until the call returns, and the index is narrowed to
    // 16 bits.
    return int16_t(::VyberRostlinu(&projekt, -1, true, true));
}

// Uses the same form as the layer manager, but as a picker with an OK. Returns true just when a
// layer was really chosen.
bool tDialogyHlavnihoOkna::VyberVrstvu(tProjekt& aProjekt, int aOznacena, int& aVybrana) {
    TVrstvyForm d(&fOkno);
    d.Nastav(&aProjekt, nullptr, true, true, int16_t(aOznacena), nullptr, QString());
    const bool ok = d.exec() == QDialog::Accepted;
    // Stands before the test for OK because layers may have been edited in the form even if the
    // choice is then cancelled. The manager command leaves this marking to its caller through the
    // return value; here the result means something else, so the project is marked directly.
    if (d.MaPrekreslit) aProjekt.SetZmeneno(true);
    if (!ok) return false;
    aVybrana = d.vyb_Vrstva;
    // A negative index means that OK came without a layer; aVybrana is overwritten in that case
    // too, so the caller must look at the result first.
    return aVybrana >= 0;
}

// The caller supplies the rows and the codes to preselect; the dialog returns the selected codes
// and layers. aVysledek is not touched on cancel.
bool tDialogyHlavnihoOkna::VyberKategorie(tProjekt& aProjekt, const tVyberKategorieVstup& aVstup,
                                          tVyberKategorieVysledek& aVysledek) {
    TVyberKategoriiPrvkuForm d(&fOkno);
    d.Nastav(&aProjekt, aVstup.VolbaVrstev, aVstup.ViditelneVrstvy);
    for (const auto& [text, kod] : aVstup.Radky) {
        auto* i = new QListWidgetItem(text, d.eSeznam);
        // The code travels with the row as user data, so the visible text need not be unique or
        // parsed.
        i->setData(Qt::UserRole, kod);
        // The item must already be in the list, since selection is kept by the view. The count is
        // 0 or 1 for a set, so codes missing from Zaskrtnute stay unselected.
        i->setSelected(aVstup.Zaskrtnute.count(kod) > 0);
    }
    if (d.exec() != QDialog::Accepted) return false;
    aVysledek.Kody = d.fVybraneKategorie;
    // Going through a set sorts the layers and drops duplicates: 3, 1, 3 would become 1, 3.
    aVysledek.Vrstvy = std::set<int>(d.fVybraneVrstvy.begin(), d.fVybraneVrstvy.end());
    return true;
}

// Nothing is copied back here: the dialog gets the address of aCara, and the result reaches the
// caller through it.
bool tDialogyHlavnihoOkna::DialogCary(tProjekt&, tCaraBgra& aCara) {
    TNastaveniCaryForm d(&fOkno);
    d.Nastav(&aCara, true, true, true);
    return d.exec() == QDialog::Accepted;
}

bool tDialogyHlavnihoOkna::DialogCaryVrstvy(tProjekt&, tCaraBgra& aCara) {
    // When another modal dialog is open, it becomes the parent, so that the line dialog stacks
    // above it and not behind it. Otherwise the main window is the parent.
    TNastaveniCaryForm d(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &fOkno);
    d.Nastav(&aCara, false, true, false);
    return d.exec() == QDialog::Accepted;
}

// Takes the layer visibility over from a print layout that the user picks. aViditelnost is written
// at the very end, so cancelling or picking an unsuitable item leaves it alone.
bool tDialogyHlavnihoOkna::ViditelnostRozvrzeni(tProjekt& aProjekt, tViditelnostVrstev& aViditelnost) {
    // Held by pointer so that the form can be created inside the block below and still live after
    // it.
    std::unique_ptr<TRozvrzeniForm> f;
    {
        // Covers creating and filling the form; the block ends before exec(), so the user does not
        // work under a wait cursor.
        tWaitCursor cekej;
        f = std::make_unique<TRozvrzeniForm>(nullptr);
        f->Nastav(&aProjekt, true);
    }
    if (f->exec() != QDialog::Accepted) return false;
    const int32_t vybrane = f->vyb_Rozvrzeni;
    // Guards the lookup against an index of -1 and one past the end: with three layouts, 0 to 2
    // pass.
    if (vybrane < 0 || vybrane >= aProjekt.Rozvrzeni.Count()) return false;
    // The collection returns a more general type; an item that is not a print layout gives null
    // and counts as no choice.
    const auto* rt = dynamic_cast<const tRozvrzeniTisku*>(aProjekt.Rozvrzeni.Items(vybrane));
    if (!rt) return false;
    // Such a layout follows the project's visibility, so its own set of layers says nothing worth
    // copying.
    if (!rt->ViditelneVrstvyPouzit)
        ShowWarningAndAbort(
            "Vybrané rozvržení tisku nemá nastaveno, které vrstvy jsou viditelné (používá nastavení platné pro "
            "celý projekt).");
    aViditelnost.Assign(&rt->ViditelneVrstvy);
    return true;
}

// There is no result: whatever the user does with the notes is between the form and the project.
void tDialogyHlavnihoOkna::UkazPoznamky(tProjekt& aProjekt) {
    TPoznamkyKProjektuForm d(&fOkno);
    d.Nastav(&aProjekt);
    d.exec();
}

bool tDialogyHlavnihoOkna::StrankaZPdf(tProjekt&, QByteArray& aObrazek, double& aSirkaMm, double& aVyskaMm) {
    TImportPdfForm f(&fOkno);
    // OK with an empty output counts as a cancel, so a caller that gets true has image data.
    if (f.exec() != QDialog::Accepted || f.vyb_Vystup.isEmpty()) return false;
    aObrazek = f.vyb_Vystup;
    aSirkaMm = f.vyb_PuvodniSirkaMm;
    aVyskaMm = f.vyb_PuvodniVyskaMm;
    return true;
}
