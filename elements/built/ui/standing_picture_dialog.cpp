#include "elements/built/ui/standing_picture_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QImageReader>

#include "core/number_format.h"
#include "core/read_values.h"
#include "core/ui/number_edits.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/builtin_pictures.h"
#include "elements/built/ui/builtin_picture_chooser.h"
#include "platform/user_interaction.h"

using namespace vazby_poli;

namespace {

QString Tri(double v) { return FormatFloatValue(QStringLiteral("%.3f"), v, UserNumberFormat()); }

}  // namespace

TVlozenyObrazek3DForm::TVlozenyObrazek3DForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QGridLayout* g = NovaMrizka();
    QFormLayout* r = NovaSkupina(g, "Rozměry obrázku [m]:", 0, 0);
    // sizes as a project keeps them: none beyond any element
    constexpr tMez kVelikost{0, kNejvetsiRozmerPrvku};
    eSirka = PridejRealne(r, "Šířka:", &tVlozenyObrazek3D::Sirka, kVelikost);
    eVyska = PridejRealne(r, "Výška:", &tVlozenyObrazek3D::Vyska, kVelikost);
    ePuvodniSirka = PridejEditDoFormulare(r, "Původní šířka:");
    ePuvodniVyska = PridejEditDoFormulare(r, "Původní výška:");
    for (QLineEdit* e : {ePuvodniSirka, ePuvodniVyska}) e->setReadOnly(true);
    eZachovatProporce = PridejZaskrtnuti(r, "Zachovat původní proporce obrázku", &tVlozenyObrazek3D::ZachovatProporce);
    eNadZemi =
        PridejRealne(r, "Nad terénem:", &tVlozenyObrazek3D::NadZemi, {-kNejvetsiRozmerPrvku, kNejvetsiRozmerPrvku});
    frObrazek = new TfrVlozenyObrazekFrame(this);
    g->addWidget(frObrazek, 0, 1, 3, 1);
    QFormLayout* p = NovaSkupina(g, "V půdorysu:", 1, 0);
    ePotlacitPudorysPriTisku = PridejZaskrtnuti(p, "Při tisku vynechat půdorysnou značku tohoto obrázku",
                                                &tVlozenyObrazek3D::PotlacitPudorysPriTisku);
    QFormLayout* d = NovaSkupina(g, "Ve 3D:", 2, 0);
    eOtacetKPozorovateli =
        PridejZaskrtnuti(d, "Otáčet obrázek směrem k pozorovateli", &tVlozenyObrazek3D::OtacetKPozorovateli);
    eNezobrazovatPresOdklon =
        PridejRealne(d, "Nezobrazovat, pokud je odklon větší než [°]:", &tVlozenyObrazek3D::NezobrazovatPresOdklon,
                     {0, kNejvetsiOdklonObrazku3D});
    NastavFormular("Obrázek v prostorovém zobrazení", 0, eSirka);
    frObrazek->Vybral = [this] { NactiPuvodniVelikost(true); };
    connect(eVyska, &QLineEdit::textEdited, this, [this] { Proporce(eVyska, eSirka, OrigVyskaM, OrigSirkaM); });
    connect(eSirka, &QLineEdit::textEdited, this, [this] { Proporce(eSirka, eVyska, OrigSirkaM, OrigVyskaM); });
}

void TVlozenyObrazek3DForm::PoNastaveni() {
    Programove = true;
    // a size of 0 is no size: the picture's own size fills it on showing
    for (QLineEdit* e : {eSirka, eVyska})
        if (double x = 0; TryStrToFloat(e->text().trimmed(), UserNumberFormat(), x) && x == 0) e->clear();
    const std::vector<tVlozenyObrazek3D*> t = PrvkyDruhu<tVlozenyObrazek3D>(v);
    const bool shodne = !t.empty() && VsechnyShodne(t, [](auto& x) { return x.ObrazekInterniId; });
    frObrazek->Nastav(shodne ? t.front()->ObrazekInterniId : -1);
    Programove = false;
}

void TVlozenyObrazek3DForm::showEvent(QShowEvent* e) {
    tFormularVazanychPoli::showEvent(e);
    NactiPuvodniVelikost(false);
}

void TVlozenyObrazek3DForm::NactiPuvodniVelikost(bool aNovyObrazek) {
    OrigVyskaM = OrigSirkaM = 0;
    ePuvodniSirka->clear();
    ePuvodniVyska->clear();
    const vestavene_obrazky::tVlozenyObrazek* o =
        frObrazek->VybraneID() > 0 ? VlozeneObrazky().NajdiPodleIDPolozku(frObrazek->VybraneID()) : nullptr;
    if (!o) return;
    const auto kurzor = UserInteraction().BeginWaitCursor();
    const QSize s = QImageReader(o->fSoubor).size();
    UserInteraction().RestoreCursor(kurzor);
    OrigVyskaM = o->DoporucenaVelikostM();
    OrigSirkaM = s.height() > 0 ? OrigVyskaM * s.width() / s.height() : OrigVyskaM;
    ePuvodniSirka->setText(Tri(OrigSirkaM));
    ePuvodniVyska->setText(Tri(OrigVyskaM));
    if (aNovyObrazek || (!Vyplneno(eSirka->text()) && !Vyplneno(eVyska->text()))) {
        Programove = true;
        eSirka->setText(FloatToStr(OrigSirkaM));
        eVyska->setText(FloatToStr(OrigVyskaM));
        Programove = false;
    }
}

void TVlozenyObrazek3DForm::Proporce(QLineEdit* aZmeneny, QLineEdit* aDruhy, double aZ, double aDo) {
    if (Programove || !(aZ > 0 && aDo > 0) || !Vyplneno(aZmeneny->text()) ||
        eZachovatProporce->checkState() != Qt::Checked)
        return;
    double x = 0;
    if (!TryStrToFloat(aZmeneny->text().trimmed(), UserNumberFormat(), x)) return;
    Programove = true;
    aDruhy->setText(Tri(x * aDo / aZ));
    Programove = false;
}

void TVlozenyObrazek3DForm::ZapisNavic(tVlozenyObrazek3D& p) {
    if (frObrazek->VybraneID() > 0) p.ObrazekInterniId = frObrazek->VybraneID();
    p.UvolniObrazek();
}

void InstalujDialogStojicihoObrazku() {
    RegisterElementDialog(kKodVlozenyObrazek3D, []() -> QDialog* { return new TVlozenyObrazek3DForm(); });
}
