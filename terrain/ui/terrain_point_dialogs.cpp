#include "terrain/ui/terrain_point_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/form_helpers.h"
#include "core/number_format.h"
#include "core/ui/focus_and_keys.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "document/ui/element_dialogs.h"
#include "terrain/terrain_model.h"

namespace {

QString Cislo6g(double v) { return FormatCisla(QString::fromUtf8("%.6g"), {v}); }

}  // namespace

TBodTerenuForm::TBodTerenuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QStringLiteral("Bod terénu"));
    auto* g = new QGroupBox(QStringLiteral("Vlastnosti bodu terénu:"), pHlavni);
    auto* f = new QFormLayout(g);
    eX = new QLineEdit(g);
    eY = new QLineEdit(g);
    eVyska = new QLineEdit(g);
    eAkt = new QPushButton(QStringLiteral("V = %s"), g);
    eAkt->setToolTip(QStringLiteral("Dosadit výšku, která je nyní v daném bodě (vhodné při doplňování bodů)"));
    oEAktCaption = eAkt->text();
    eCisloBodu = new QLineEdit(g);
    ePomocny = new QCheckBox(
        QStringLiteral("Jen &pomocný bod (nelze jej propojit, ale nepřekáží při vytváření trojúhelníkové sítě)"), g);
    ePoznamka = new QLineEdit(g);
    f->addRow(QStringLiteral("Souřadnice &X:"), eX);
    f->addRow(QStringLiteral("Souřadnice &Y:"), eY);
    auto* vyska = new QHBoxLayout();
    vyska->addWidget(eVyska);
    vyska->addWidget(eAkt);
    f->addRow(LabelFor(QStringLiteral("&Výška:"), eVyska), vyska);
    auto* cislo = new QHBoxLayout();
    cislo->addWidget(eCisloBodu);
    cislo->addWidget(new QLabel(QStringLiteral("(např. podle geodetického zaměření)"), g));
    f->addRow(QStringLiteral("Číslo bodu:"), cislo);
    f->addRow(ePomocny);
    f->addRow(QStringLiteral("Poznámka:"), ePoznamka);
    fHlavniLayout->addWidget(g);

    auto* z = new QGroupBox(QStringLiteral("Volby ovlivňující zadávání bodů:"), pHlavni);
    auto* zl = new QVBoxLayout(z);
    ePtatNaVysku = new QCheckBox(QStringLiteral("Při zadání &nového bodu se ptát na výšku"), z);
    zl->addWidget(ePtatNaVysku);
    zl->addWidget(
        new QLabel(QStringLiteral("Pokud volbu vypnete, budou mít nové body stejnou výšku jako tento bod."), z));
    eAutoPropojit = new QCheckBox(
        QStringLiteral("&Automaticky propojit nový bod k minulému bodu (vhodné pro zadávání vrstevnic)"), z);
    zl->addWidget(eAutoPropojit);
    eAutoPropojitHrana = new QRadioButton(QStringLiteral("hrana - terénní zlom bude ve 3D více patrný"), z);
    eAutoPropojitVyhladit = new QRadioButton(QStringLiteral("oblý terén - terénní zlom bude ve 3D zaoblený"), z);
    zl->addWidget(eAutoPropojitHrana);
    zl->addWidget(eAutoPropojitVyhladit);
    fHlavniLayout->addWidget(z);

    connect(eAkt, &QPushButton::clicked, this, [this] { eAktClick(); });
    connect(eAutoPropojit, &QCheckBox::toggled, this, [this] { ObnovPovoleni(); });
}

tTeren* TBodTerenuForm::TerenOkna() const { return Okno ? dynamic_cast<tTeren*>(Okno->TerenOkna()) : nullptr; }

void TBodTerenuForm::ObnovPovoleni() {
    eAkt->setEnabled(AktVyskaEx);
    eAutoPropojitHrana->setEnabled(eAutoPropojit->isEnabled() && eAutoPropojit->isChecked());
    eAutoPropojitVyhladit->setEnabled(eAutoPropojit->isEnabled() && eAutoPropojit->isChecked());
}

void TBodTerenuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tBodTerenu*> b = PrvkyDruhu<tBodTerenu>(&av);
    if (b.empty()) return;
    const tBodTerenu& a = *b.front();
    auto cislo = [](const tBodTerenu& x) { return x.CisloBodu; };
    eCisloBodu->setText(VsechnyShodne(b, cislo) && a.CisloBodu != 0 ? QString::number(a.CisloBodu) : QString());
    eX->setText(VsechnyShodne(b, [](const tBodTerenu& x) { return x.X; }) ? Cislo6g(a.X) : QString());
    eY->setText(VsechnyShodne(b, [](const tBodTerenu& x) { return x.Y; }) ? Cislo6g(a.Y) : QString());
    eVyska->setText(VsechnyShodne(b, [](const tBodTerenu& x) { return x.Z; }) ? Cislo6g(a.Z) : QString());
    const bool pomocnyShodny = VsechnyShodne(b, [](const tBodTerenu& x) { return x.Pomocny; });
    SetCheckBoxesAllowGrayed({ePomocny}, b.size() > 1);
    ShowCommonCheck(ePomocny, a.Pomocny, pomocnyShodny ? a.Pomocny : !a.Pomocny);
    ePoznamka->setText(VsechnyShodne(b, [](const tBodTerenu& x) { return x.Poznamka; }) ? a.Poznamka : QString());

    AktVyskaEx = false;
    tTeren* t = TerenOkna();
    if (aNovy && t) {
        bool chyba = true;
        AktVyska = t->ZjistiVysku(a.X, a.Y, nullptr, false, chyba);
        AktVyskaEx = !chyba;
    }
    eAkt->setText(AktVyskaEx ? QString(oEAktCaption).replace(QStringLiteral("%s"), FloatToStr(AktVyska))
                             : QStringLiteral("V = ?"));
    if (t) {
        ePtatNaVysku->setChecked(t->PtatNaVysku);
        eAutoPropojit->setChecked(t->AutoPropojit);
        (t->AutoPropojitVyhladit ? eAutoPropojitVyhladit : eAutoPropojitHrana)->setChecked(true);
    } else {
        ePtatNaVysku->setEnabled(false);
        eAutoPropojit->setEnabled(false);
        eAutoPropojitHrana->setAutoExclusive(false);
        eAutoPropojitHrana->setChecked(false);
        eAutoPropojitVyhladit->setChecked(false);
    }
    ObnovPovoleni();
    SafeSetFocus(eVyska);
    eVyska->selectAll();
}

void TBodTerenuForm::eAktClick() {
    eVyska->setText(FloatToStr(AktVyska));
    eVyska->selectAll();
    SafeSetFocus(eVyska);
}

void TBodTerenuForm::PrectiOvladace() {
    fCislo = ControlIntOrZero(eCisloBodu);
    fX = EditFloatOrZero(eX);
    fY = EditFloatOrZero(eY);
    fZ = EditFloatOrZero(eVyska);
}

void TBodTerenuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* b = dynamic_cast<tBodTerenu*>(&aPrvek);
    if (!b) return;
    if (fCislo != 0 || !VicePrvku()) b->CisloBodu = fCislo;
    if (Vyplneno(eX->text())) b->X = fX;
    if (Vyplneno(eY->text())) b->Y = fY;
    if (Vyplneno(eVyska->text())) b->Z = fZ;
    if (ePomocny->checkState() != Qt::PartiallyChecked) b->Pomocny = ePomocny->checkState() == Qt::Checked;
    if (Vyplneno(ePoznamka->text()) || !VicePrvku()) b->Poznamka = ePoznamka->text().trimmed();
}

void TBodTerenuForm::PoZapisu() {
    tTeren* t = TerenOkna();
    if (!t) {
        for (tBodTerenu* b : PrvkyDruhu<tBodTerenu>(v))
            if (tTeren* vlastni = b->DejTeren()) vlastni->ZjistiMeze();
        return;
    }
    t->PtatNaVysku = ePtatNaVysku->isChecked();
    t->AutoPropojit = eAutoPropojit->isChecked();
    t->AutoPropojitVyhladit = eAutoPropojitVyhladit->isChecked();
    if (Vyplneno(eVyska->text())) t->LastZ = fZ;
    if (t->ZjistiMeze() && Projekt()) Projekt()->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
}

TUseckaTerenuForm::TUseckaTerenuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QStringLiteral("Úsečka terénu"));
    auto* g = new QGroupBox(QStringLiteral("Úsečka tvoří:"), pHlavni);
    auto* l = new QVBoxLayout(g);
    eVyhladitNe = new QRadioButton(QStringLiteral("ostrý zlom terénu (hranu)"), g);
    eVyhladitAno = new QRadioButton(QStringLiteral("oblý terén"), g);
    l->addWidget(eVyhladitNe);
    l->addWidget(eVyhladitAno);
    fHlavniLayout->addWidget(g);
}

void TUseckaTerenuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tUseckaTerenu*> u = PrvkyDruhu<tUseckaTerenu>(&av);
    if (u.empty()) return;
    const bool shodne = VsechnyShodne(u, [](const tUseckaTerenu& x) { return x.Vyhladit; });
    eVyhladitNe->setAutoExclusive(false);
    eVyhladitAno->setAutoExclusive(false);
    eVyhladitAno->setChecked(shodne && u.front()->Vyhladit);
    eVyhladitNe->setChecked(shodne && !u.front()->Vyhladit);
    eVyhladitNe->setAutoExclusive(true);
    eVyhladitAno->setAutoExclusive(true);
}

void TUseckaTerenuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* u = dynamic_cast<tUseckaTerenu*>(&aPrvek);
    if (!u) return;
    if (eVyhladitAno->isChecked()) u->Vyhladit = true;
    if (eVyhladitNe->isChecked()) u->Vyhladit = false;
}

void InstalujDialogyTerenu() {
    RegisterElementDialog(kKodBodTerenu, []() -> QDialog* { return new TBodTerenuForm(); });
    RegisterElementDialog(kKodUseckaTerenu, []() -> QDialog* { return new TUseckaTerenuForm(); });
}
