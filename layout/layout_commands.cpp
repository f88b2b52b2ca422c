/*
 * Runs the print layout commands on a sheet that comes from a window, from the caller or from the
 * properties dialog of a new one. The dialog service edits the sheet in place and answers true or
 * false; after true the project is marked changed and the operation ended, after false nothing is
 * marked. Printing and picture export from a window clear the selection and then go on to the
 * functions that serve a given sheet, where the checks are. Copy and paste use the sheet's own Put
 * and Get under one shared clipboard format.
 */
#include "layout/layout_commands.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "canvas/drawing_interruption.h"
#include "canvas/exported_picture.h"
#include "core/clipboard_streams.h"
#include "core/stream.h"
#include "core/work_progress.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_services.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "layout/print_layout_sheet.h"
#include "platform/errors.h"
#include "platform/installed_services.h"
#include "platform/sliced_jobs.h"
#include "platform/user_interaction.h"

namespace {

tSluzba<const iDialogyRozvrzeni, iDialogyRozvrzeni> gDialogy("dialogy rozvržení tisku");

/// The largest picture the export makes: 2 GiB of pixels.
constexpr int64_t kMaxPametObrazku = int64_t(2) << 30;

}  // namespace

// False reads as Cancel to the callers: NoveRozvrzeni drops its sheet and Edit_RT leaves the
// project unmarked.
bool iDialogyRozvrzeni::VlastnostiRozvrzeni(tRozvrzeniTisku&, tProjekt&, bool) const {
    ShowNotAvailable();
    return false;
}
void iDialogyRozvrzeni::TiskRozvrzeni(tRozvrzeniTisku&, tProjekt&, bool) const { ShowNotAvailable(); }
bool iDialogyRozvrzeni::ObrazekRozvrzeni(tRozvrzeniTisku&, tProjekt&, QString&, tExportovanyObrazekInfo&) const {
    ShowNotAvailable();
    return false;
}
// The one default without a notice, since a missing progress window does not stop the export; the
// caller then hands a null pointer on.
std::unique_ptr<iPrubehPrace> iDialogyRozvrzeni::PrubehObrazku(const QString&) const { return nullptr; }
bool iDialogyRozvrzeni::PrizpusobeniRozvrzeni(tRozvrzeniTisku&) const {
    ShowNotAvailable();
    return false;
}
tRozvrzeniTisku* iDialogyRozvrzeni::SpravceRozvrzeni(tProjekt&) const {
    ShowNotAvailable();
    return nullptr;
}

const iDialogyRozvrzeni& DialogyRozvrzeni() { return gDialogy(); }
void InstalujDialogyRozvrzeni(const iDialogyRozvrzeni* aSluzba) { gDialogy.Instaluj(aSluzba); }

tRozvrzeniTisku* RozvrzeniOkna(iOknoProjektu* aOkno) {
    return aOkno && aOkno->Prvky() ? aOkno->Prvky()->RozvrzeniTisku() : nullptr;
}

tRozvrzeniTisku* NoveRozvrzeni(tProjekt& P) {
    auto rt = std::make_unique<tRozvrzeniTisku>(&P);
    // Until OK the sheet belongs only to the unique_ptr, so Cancel destroys it and the project's
    // list has not been touched.
    if (!DialogyRozvrzeni().VlastnostiRozvrzeni(*rt, P, true)) return nullptr;
    // Starting at -1 gives the first sheet number 0. With orders 0 and 3 in the list the new one
    // gets 4; gaps are not filled.
    int32_t poradi = -1;
    for (tObjektQv* p : P.Rozvrzeni)
        if (auto* r = dynamic_cast<tRozvrzeniTisku*>(p)) poradi = std::max(poradi, r->Poradi);
    rt->Poradi = poradi + 1;
    rt->SetIdPrvku(P.Rozvrzeni.DejVolneIdPrvku());
    tRozvrzeniTisku* novy = rt.release();
    P.Rozvrzeni.Add(novy, true);
    P.SetZmeneno(true);
    P.EndOp();
    return novy;
}

// The windows are addressed by the sheet's id, and the name is read from the sheet, so Nazev must
// already hold the new name at the call.
void PojmenovanoRozvrzeni(tProjekt& P, const tRozvrzeniTisku& aRozvrzeni) {
    tInfoOknaObj info;
    info.NastavRozvrzeniTisku(uint32_t(aRozvrzeni.IdPrvku()));
    PojmenovanoZobrazene(P, info, aRozvrzeni.Nazev);
}

void Edit_RT(tProjekt& P, iOknoProjektu* aOkno) {
    tRozvrzeniTisku* rt = RozvrzeniOkna(aOkno);
    if (!rt || !DialogyRozvrzeni().VlastnostiRozvrzeni(*rt, P, false)) return;
    P.SetZmeneno(true);
    P.EndOp();
    // Redraws all windows, not just aOkno, because the change may show in others too.
    P.VyvolejPrekresleniVsech(tCastiObrazu::coPrazdnaPlocha);
}

void Prizpusob_RT(tProjekt& P, iOknoProjektu* aOkno) {
    tRozvrzeniTisku* rt = RozvrzeniOkna(aOkno);
    if (!rt || !DialogyRozvrzeni().PrizpusobeniRozvrzeni(*rt)) return;
    P.SetZmeneno(true);
    P.EndOp();
    P.VyvolejPrekresleniVsech(tCastiObrazu::coPrazdnaPlocha);
}

void RT_NastavZobrazeniPrvku(tProjekt& P, iOknoProjektu* aOkno, bool aZobrazit) {
    tRozvrzeniTisku* rt = RozvrzeniOkna(aOkno);
    // Setting the value the sheet already has leaves the project unmarked and the window as it is.
    // Past this line aOkno is not null, as RozvrzeniOkna gives no sheet without a window.
    if (!rt || rt->ZobrazitPrvkyVykresu == aZobrazit) return;
    rt->ZobrazitPrvkyVykresu = aZobrazit;
    P.SetZmeneno(true);
    aOkno->VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
}

bool RT_ZobrazujePrvky(iOknoProjektu* aOkno) {
    const tRozvrzeniTisku* rt = RozvrzeniOkna(aOkno);
    return rt && rt->ZobrazitPrvkyVykresu;
}

void Tisk_RT(tProjekt& P, iOknoProjektu* aOkno, bool aNahled) {
    tRozvrzeniTisku* rt = RozvrzeniOkna(aOkno);
    if (!rt) return;
    // the selection colour is the screen's, never the paper's
    P.Deselect(aOkno);
    TiskRozvrzeni(P, *rt, aNahled);
}

void TiskRozvrzeni(tProjekt& P, tRozvrzeniTisku& aRozvrzeni, bool aNahled) {
    tRozvrzeniTisku* rt = &aRozvrzeni;
    // Tested here and not in Tisk_RT, so a sheet handed in directly gets the same warning before
    // the dialog opens.
    if (rt->Prvky.Count() == 0) {
        ShowWarning(
            QString::fromUtf8("Rozvržení tisku je prázdné - není co tisknout.\r\rPřidejte prosím nejprve "
                              "jednotlivé oblasti tisku příkazem Rozvržení tisku, Přidat oblast tisku."));
        return;
    }
    DialogyRozvrzeni().TiskRozvrzeni(*rt, P, aNahled);
}

bool OverVelikostObrazku(int64_t w, int64_t h, QString& aChyba) {
    // The side limits are tested before the product, which therefore stays at or below 4e12 and
    // fits 64 bits. At 4 bytes a pixel 20000 × 20000 needs 1.6e9 bytes and passes; 30000 × 30000
    // needs 3.6e9 and is refused as 3433 MB against 2048 MB. aChyba is written only on refusal.
    if (w > 0 && h > 0 && w <= 1000000 && h <= 1000000 && w * h * 4 <= kMaxPametObrazku) return true;
    aChyba = QString::fromUtf8(
                 "Obrázek %1 × %2 bodů by potřeboval %3 MB paměti, víc než export obrázku umí "
                 "(nejvýše %4 MB). Zadejte menší rozměry.")
                 .arg(w)
                 .arg(h)
                 .arg(std::max<int64_t>(w, 0) * std::max<int64_t>(h, 0) * 4 / (1 << 20))
                 .arg(kMaxPametObrazku / (1 << 20));
    return false;
}

void ExportObrazku_RT(tProjekt& P, iOknoProjektu* aOkno) {
    tRozvrzeniTisku* rt = RozvrzeniOkna(aOkno);
    if (!rt) return;
    // As for printing: the selection colour is the screen's, and a selected
    // print area would leave its map and drawing underlays out of the picture.
    P.Deselect(aOkno);
    ExportObrazkuRozvrzeni(P, *rt);
}

void ExportObrazkuRozvrzeni(tProjekt& P, tRozvrzeniTisku& aRozvrzeni) {
    tRozvrzeniTisku* rt = &aRozvrzeni;
    QString soubor;
    tExportovanyObrazekInfo nastaveni;
    if (!DialogyRozvrzeni().ObrazekRozvrzeni(*rt, P, soubor, nastaveni)) return;
    const int w = nastaveni.SizeX, h = nastaveni.SizeY;
    // a transparent background only where the user asked for it, in a PNG
    const bool bile = !(nastaveni.PngPruhlednePozadi && QFileInfo(soubor).suffix().toLower() == QLatin1String("png"));
    QString chyba;
    // Must come before the QImage is made, so that an oversized request is refused without trying
    // to allocate it.
    if (!OverVelikostObrazku(w, h, chyba)) {
        ShowWarning(chyba);
        return;
    }
    const tWaitCursor kurzor;
    QImage obrazek(w, h, bile ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A size within the limit can still fail to allocate; QImage then comes back null instead of
    // throwing.
    if (obrazek.isNull()) {
        ShowWarning(QString::fromUtf8("Na obrázek %1 × %2 bodů není dost paměti.").arg(w).arg(h));
        return;
    }
    // A new QImage holds uninitialised pixels, so it needs filling even where the drawing will
    // cover most of it.
    obrazek.fill(bile ? Qt::white : Qt::transparent);
    {
        // A map server that keeps a print area waiting holds the drawing:
        // the user stops it in the progress window, and no file is written.
        const tSlicedJob uloha;
        const std::unique_ptr<iPrubehPrace> prubeh = DialogyRozvrzeni().PrubehObrazku(
            QString::fromUtf8("Probíhá export obrázku, prosím počkejte na jeho dokončení..."));
        // Works through the pointer that prubeh owns, so it is declared after it and destroyed
        // before it.
        tPreruseniPrubehem preruseni(prubeh.get());
        const bool ok = rt->ExportujNove(&P, obrazek, bile, chyba, preruseni.Kontrola());
        // Asked before ok: after the user's stop the export ends silently, whatever ExportujNove
        // returned.
        if (preruseni.Zastaveno()) return;
        if (!ok) {
            ShowWarning(chyba);
            return;
        }
    }
    // Runs after the block has closed the job and the progress window. An empty text means there
    // is nothing to report.
    const QString hlaseni = ZapisExportovanyObrazek(obrazek, soubor, nastaveni);
    if (!hlaseni.isEmpty()) ShowWarning(hlaseni);
}

tRozvrzeniTisku* PRACE_RT(tProjekt& P) {
    const tWaitCursor kurzor;
    return DialogyRozvrzeni().SpravceRozvrzeni(P);
}

void KopirujRozvrzeniDoSchranky(const tRozvrzeniTisku& aRozvrzeni) {
    tMemoryStream s;
    aRozvrzeni.Put(s);
    CopyStreamToClipboard(ClipboardFormat(QString::fromUtf8(kFormatSchrankyRozvrzeniTisku)), s);
}

bool VlozRozvrzeniZeSchranky(tRozvrzeniTisku& aRozvrzeni) {
    tMemoryStream s;
    // On false the sheet is left untouched, as Get has not started.
    if (!PasteStreamFromClipboard(ClipboardFormat(QString::fromUtf8(kFormatSchrankyRozvrzeniTisku)), s)) return false;
    aRozvrzeni.Get(s);
    return true;
}

bool SchrankaMaRozvrzeni() {
    return Clipboard().Holds(ClipboardFormat(QString::fromUtf8(kFormatSchrankyRozvrzeniTisku)));
}
