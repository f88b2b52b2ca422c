/*
 * Fills the numbering, price, mulch and hatching pages by delegating to one frame per page. Plant
 * data goes in as a first and a combined plant and comes out through ZapisStrankyVlastnosti, one
 * plant per call. The pages have to be built before the other methods run, since those use the
 * frame pointers unchecked. Hatching stands apart: its frame is not filled or written with the
 * rest, only set by the flower colour command.
 */
#include "elements/plants/ui/plant_property_pages.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/hsv.h"
#include "document/area_hatching.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/hatching_by_flower_colour.h"
#include "document/ui/hatching_frame.h"
#include "document/ui/plant_numbering_frame.h"
#include "elements/plants/ui/mulch_frame.h"
#include "elements/plants/ui/plant_dialog_support.h"
#include "plantdb/plant_data.h"
#include "platform/user_interaction.h"
#include "plantdb/ui/plant_label_frame.h"
#include "pricelists/ui/price_frame.h"

void tStrankyVlastnostiRostliny::PostavStrankyVlastnosti(
    TVecForm& aDialog, QTabWidget* aPages, const tStrankyRostliny& aStranky,
    const std::function<void(QWidget*, QVBoxLayout*)>& aPoCislovani,
    const std::function<void()>& aSrafovaniPodleBarvy) {
    auto* cislovani = new QVBoxLayout(aStranky.Cislovani);
    frKoty = new TfrKotyFrame(aStranky.Cislovani);
    cislovani->addWidget(frKoty);
    frCislovaniUPrvku = new TfrCislovaniUPrvkuFrame(aStranky.Cislovani);
    frCislovaniUPrvku->Init();
    cislovani->addWidget(frCislovaniUPrvku);
    // An empty function is accepted and adds nothing. The stretch comes after this call, so that
    // the added controls stay directly below the number frames.
    if (aPoCislovani) aPoCislovani(aStranky.Cislovani, cislovani);
    cislovani->addStretch(1);

    auto* cena = new QVBoxLayout(aStranky.Cena);
    frCena = new TfrCenaFrame(aStranky.Cena);
    frCena->Priprav(CenikyRostlinDialogu());
    cena->addWidget(frCena);
    cena->addStretch(1);

    auto* mulc = new QVBoxLayout(aStranky.Mulcovani);
    frMulc = new TfrMulcovaniFrame(aStranky.Mulcovani);
    mulc->addWidget(frMulc);
    mulc->addStretch(1);

    auto* sraf = new QVBoxLayout(aStranky.Srafovani);
    frSrafovani = new TfrSrafovaniFrame(aStranky.Srafovani);
    sraf->addWidget(frSrafovani);
    aSrafovaniPodleBarvyKvetu = new QAction(QString::fromUtf8("Šrafování podle barvy květů..."), &aDialog);
    QObject::connect(aSrafovaniPodleBarvyKvetu, &QAction::triggered, &aDialog, aSrafovaniPodleBarvy);
    sraf->addWidget(TlacitkoAkce(aStranky.Srafovani, aSrafovaniPodleBarvyKvetu), 0, Qt::AlignLeft);
    sraf->addStretch(1);

    // Connected after frCena is created, because currentChanged also fires when code, not the
    // user, changes the page. The exception has to end inside the lambda: Qt does not support
    // throwing through a signal and slot connection.
    QObject::connect(aPages, &QTabWidget::currentChanged, &aDialog, [this] {
        try {
            frCena->VyhledejVCeniku();
        } catch (...) {
            // a price list that cannot be searched leaves the price empty
        }
    });
}

void tStrankyVlastnostiRostliny::NastavStrankyVlastnosti(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana,
                                                         bool aVicePrvku) {
    frKoty->NastavZRostliny(aPrvni, aKombinovana, aVicePrvku);
    frCislovaniUPrvku->Nastav(&aPrvni.DejKotaUpresneni(), &aKombinovana.DejKotaUpresneni(), aVicePrvku);
    frCena->NastavZRostliny(aPrvni, aKombinovana);
    frMulc->Nastav(aPrvni, aKombinovana);
}

void tStrankyVlastnostiRostliny::ZapisStrankyVlastnosti(tRostlinaObj& aCil, bool aJediny) const {
    frKoty->ZapisDoRostliny(aCil);
    frCislovaniUPrvku->ZapisNastaveniDoPrvku(&aCil.KotaUpresneniProZapis());
    frCena->ZapisDoRostliny(aCil);
    frMulc->ZapisDoRostliny(aCil, aJediny);
}

namespace {

/// The project's label pins while a new plant is edited; none otherwise.
tSpendlikyProjektu* SpendlikyNoveRostliny(const TVecForm& aDialog) {
    // Novy is tested first, so an existing plant gives null even when the dialog has a project.
    return aDialog.Novy && aDialog.ProjektDialogu() ? &aDialog.ProjektDialogu()->Spendliky() : nullptr;
}

}  // namespace

void tStrankyVlastnostiRostliny::PripojStrankyVlastnosti(const TVecForm& aDialog, int16_t* aRost, QLineEdit* aEdVyska,
                                                         bool aMenitVysku, const std::function<void()>& aZobrazTaxon) {
    frCena->Nastav(aDialog.Projekt(), aRost, aEdVyska, aMenitVysku, aZobrazTaxon);
    frKoty->PripojSpendliky(SpendlikyNoveRostliny(aDialog), aDialog.Novy);
}

void tStrankyVlastnostiRostliny::OdpojStrankyVlastnosti(const TVecForm& aDialog, bool aPotvrzeno) {
    // A new plant that was cancelled still passes its pins, but with false; an existing plant
    // passes null and false whatever aPotvrzeno says.
    frKoty->OdpojSpendliky(SpendlikyNoveRostliny(aDialog), aDialog.Novy && aPotvrzeno);
}

void tStrankyVlastnostiRostliny::SrafujPodleBarvyKvetu(TVecForm& aDialog, TAlphaColor aVzor,
                                                       const QString& aBezBarvy) {
    TSrafovaniPodleBarvyKvetuForm f(&aDialog);
    f.Nastav(aDialog.ProjektDialogu(), aVzor);
    if (f.exec() != QDialog::Accepted) return;
    // Tested only after OK, so cancelling brings no warning, and before the fill is made, because
    // 0 would otherwise be blended with white like a real colour.
    if (aVzor == 0) return ShowWarning(aBezBarvy);
    tSrafovaniVPudoryseObj s;
    s.NastavPlnouBarvu(InterpolateArgb(aVzor, 0xFFFFFFFFu, f.vyb_PomerBile), f.vyb_Kryti);
    // The same object serves as the first and the combined value, so the two cannot differ as they
    // might for several plants.
    frSrafovani->Nastav(&s, &s);
}
