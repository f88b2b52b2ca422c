#include "view3d/ui/view_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/plane_geometry.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/ui/element_dialogs.h"
#include "platform/user_interaction.h"
#include "view3d/saved_views.h"
#include "view3d/view_in_layout.h"

namespace {

QString Cislo(double v) { return QLocale().toString(v, 'g', 10); }

void Zaskrtnuti(QCheckBox* c, bool shodne, bool hodnota, bool smiSedou) {
    c->setTristate(!shodne && smiSedou);
    c->setCheckState(shodne || !smiSedou ? (hodnota ? Qt::Checked : Qt::Unchecked) : Qt::PartiallyChecked);
}

/// A number typed into the edit; false for an empty edit (the reader's error for a bad one).
bool Precti(QLineEdit* e, double& v) {
    if (!Vyplneno(e->text())) return false;
    v = EditFloatOrZero(e);
    return true;
}

}  // namespace

// ------------------------------------------------------------------ saved views

template <class V>
TPohledForm<V>::TPohledForm(QWidget* parent) : TVecForm(parent) {
    auto* f = new QFormLayout;
    eJmeno = new QLineEdit(pHlavni);
    eDelkaSipky = new QLineEdit(pHlavni);
    f->addRow(QString::fromUtf8("&Jméno pohledu:"), eJmeno);
    f->addRow(QString::fromUtf8("&Délka šipky:"), eDelkaSipky);
    fHlavniLayout->addLayout(f);
    fDelka = {eDelkaSipky, [](const V& v) { return v.DelkaSipky; }, [](V& v, double d) { v.DelkaSipky = d; }};
}

template <class V>
QWidget* TPohledForm<V>::Skupina(const char* aNadpis) {
    auto* g = new QGroupBox(QString::fromUtf8(aNadpis), pHlavni);
    new QFormLayout(g);
    fHlavniLayout->addWidget(g);
    return g;
}

template <class V>
QLineEdit* TPohledForm<V>::PridejCislo(QWidget* aSkupina, const char* aPopisek, std::function<double(const V&)> aCti,
                                       std::function<void(V&, double)> aZapis) {
    auto* e = new QLineEdit(aSkupina);
    static_cast<QFormLayout*>(aSkupina->layout())->addRow(QString::fromUtf8(aPopisek), e);
    Cisla.push_back({e, std::move(aCti), std::move(aZapis)});
    return e;
}

template <class V>
QCheckBox* TPohledForm<V>::PridejPriznak(QWidget* aSkupina, const char* aPopisek, std::function<bool(const V&)> aCti,
                                         std::function<void(V&, bool)> aZapis) {
    auto* c = new QCheckBox(QString::fromUtf8(aPopisek), aSkupina);
    static_cast<QFormLayout*>(aSkupina->layout())->addRow(c);
    Priznaky.push_back({c, std::move(aCti), std::move(aZapis)});
    return c;
}

template <class V>
void TPohledForm<V>::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<V*> t = PrvkyDruhu<V>(v);
    if (t.empty()) return;
    eJmeno->setText(VsechnyShodne(t, [](const V& x) { return x.Jmeno; }) ? t.front()->Jmeno : QString());
    for (tCiselnePolePohledu<V>* p : {&fDelka})
        p->Edit->setText(VsechnyShodne(t, p->Cti) ? Cislo(p->Cti(*t.front())) : QString());
    for (tCiselnePolePohledu<V>& p : Cisla)
        p.Edit->setText(VsechnyShodne(t, p.Cti) ? Cislo(p.Cti(*t.front())) : QString());
    for (tPriznakPohledu<V>& p : Priznaky) Zaskrtnuti(p.Box, VsechnyShodne(t, p.Cti), p.Cti(*t.front()), t.size() > 1);
}

template <class V>
void TPohledForm<V>::PrectiOvladace() {
    fDelka.Drzeno = Precti(fDelka.Edit, fDelka.Hodnota);
    for (tCiselnePolePohledu<V>& p : Cisla) p.Drzeno = Precti(p.Edit, p.Hodnota);
}

template <class V>
void TPohledForm<V>::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* x = dynamic_cast<V*>(&aPrvek);
    if (!x) return;
    if constexpr (requires {
                      x->u1;
                      x->DataPohledu.Nadhled();
                  })
        x->u1 = x->DataPohledu.Nadhled();
    if (Vyplneno(eJmeno->text())) x->Jmeno = eJmeno->text().trimmed();
    if (fDelka.Drzeno) fDelka.Zapis(*x, fDelka.Hodnota);
    for (tCiselnePolePohledu<V>& p : Cisla)
        if (p.Drzeno) p.Zapis(*x, p.Hodnota);
    for (tPriznakPohledu<V>& p : Priznaky)
        if (p.Box->checkState() != Qt::PartiallyChecked) p.Zapis(*x, p.Box->checkState() == Qt::Checked);
}

template <class V>
void TPohledForm<V>::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    eJmeno->setFocus();
    eJmeno->selectAll();
}

template class TPohledForm<tPohledPerspektiva>;
template class TPohledForm<tPohledAxonometrie>;

TPohledPerspektivaForm::TPohledPerspektivaForm(QWidget* parent) : TPohledForm(parent) {
    setWindowTitle(QString::fromUtf8("Pohled v perspektivě"));
    using P = tPohledPerspektiva;
    QWidget* g = Skupina("Umístění pozorovatele:");
    PridejCislo(
        g, "Souřadnice &X:", [](const P& v) { return v.DataPohledu.StredX; },
        [](P& v, double d) { v.DataPohledu.StredX = d; });
    PridejCislo(
        g, "Souřadnice &Y:", [](const P& v) { return v.DataPohledu.StredY; },
        [](P& v, double d) { v.DataPohledu.StredY = d; });
    PridejCislo(
        g, "&Výška pozorování:", [](const P& v) { return v.DataPohledu.StredZ; },
        [](P& v, double d) { v.DataPohledu.StredZ = d; });
    PridejPriznak(
        g, "Výška je zadána vzhledem k terénu", [](const P& v) { return v.DataPohledu.VyskaDleTerenu; },
        [](P& v, bool b) { v.DataPohledu.VyskaDleTerenu = b; });
    g = Skupina("Směr pohledu:");
    PridejCislo(
        g, "O&točení (0° - 360°):", [](const P& v) { return v.DataPohledu.Otoceni; },
        [](P& v, double d) { v.DataPohledu.Otoceni = NormalizeAngleDeg(d); });
    PridejCislo(
        g, "&Sklon (-90° - 90°):", [](const P& v) { return v.DataPohledu.SklonPohledu(); },
        [](P& v, double d) { v.DataPohledu.SetSklonPohledu(d); });
    g = Skupina("Zorný úhel a umístění horizontu:");
    PridejCislo(
        g, "&Zorný úhel (15° - 120°):", [](const P& v) { return v.DataPohledu.ZornyUhel(); },
        [](P& v, double d) { v.DataPohledu.SetZornyUhel(d); });
    PridejCislo(
        g, "&Horizont (10 % - 90 %):", [](const P& v) { return v.DataPohledu.Horizont(); },
        [](P& v, double d) { v.DataPohledu.SetHorizont(d); });
    g = Skupina("Vzdušná perspektiva:");
    PridejPriznak(
        g, "Zapnout &vzdušnou perspektivu", [](const P& v) { return v.DataPohledu.MlhaObj.Zapnuta; },
        [](P& v, bool b) { v.DataPohledu.MlhaObj.Zapnuta = b; });
    PridejCislo(
        g, "Hustota (0 - 100):", [](const P& v) { return double(v.DataPohledu.MlhaObj.Hustota); },
        [](P& v, double d) { v.DataPohledu.MlhaObj.Hustota = int32_t(std::clamp(d, 0.0, 100.0)); });
    PridejPriznak(
        g, "Projekt zobrazit jako drátěný model", [](const P& v) { return v.DataPohledu.Rezim == 1; },
        [](P& v, bool b) { v.DataPohledu.Rezim = b ? 1 : 0; });
}

TPohledAxonometrieForm::TPohledAxonometrieForm(QWidget* parent) : TPohledForm(parent) {
    setWindowTitle(QString::fromUtf8("Pohled v axonometrii"));
    using A = tPohledAxonometrie;
    QWidget* g = Skupina("Střed pohledu:");
    PridejCislo(
        g, "Souřadnice &X:", [](const A& v) { return v.DataPohledu.StredX; },
        [](A& v, double d) { v.DataPohledu.StredX = d; });
    PridejCislo(
        g, "Souřadnice &Y:", [](const A& v) { return v.DataPohledu.StredY; },
        [](A& v, double d) { v.DataPohledu.StredY = d; });
    PridejCislo(
        g, "O&točení (0° - 360°):", [](const A& v) { return v.DataPohledu.Otoceni; },
        [](A& v, double d) { v.DataPohledu.Otoceni = NormalizeAngleDeg(d); });
    PridejCislo(
        g, "&Nadhled (0° - 90°):", [](const A& v) { return v.DataPohledu.Nadhled(); },
        [](A& v, double d) { v.DataPohledu.SetNadhled(d); });
    PridejCislo(
        g, "&Měřítko 1 : xxx:", [](const A& v) { return v.DataPohledu.Meritko(); },
        [](A& v, double d) { v.DataPohledu.SetMeritko(d); });
    g = Skupina("Řez:");
    PridejPriznak(
        g, "Z&apnout řez", [](const A& v) { return v.DataPohledu.RezZapnout; },
        [](A& v, bool b) { v.DataPohledu.RezZapnout = b; });
    PridejCislo(
        g, "Souřadnice 1. bodu řezu (X):", [](const A& v) { return v.DataPohledu.Rez[0].xx; },
        [](A& v, double d) { v.DataPohledu.Rez[0].xx = d; });
    PridejCislo(
        g, "Souřadnice 1. bodu řezu (Y):", [](const A& v) { return v.DataPohledu.Rez[0].yy; },
        [](A& v, double d) { v.DataPohledu.Rez[0].yy = d; });
    PridejCislo(
        g, "Souřadnice 2. bodu řezu (X):", [](const A& v) { return v.DataPohledu.Rez[1].xx; },
        [](A& v, double d) { v.DataPohledu.Rez[1].xx = d; });
    PridejCislo(
        g, "Souřadnice 2. bodu řezu (Y):", [](const A& v) { return v.DataPohledu.Rez[1].yy; },
        [](A& v, double d) { v.DataPohledu.Rez[1].yy = d; });
    PridejCislo(
        g, "&Délka čar v půdoryse:", [](const A& v) { return v.DataPohledu.RezDelka; },
        [](A& v, double d) { v.DataPohledu.RezDelka = d; });
}

// ------------------------------------------------------------------ a view on a sheet

TPohledVTiskuForm::TPohledVTiskuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("3D pohled v rozvržení tisku"));
    auto* f = new QFormLayout;
    ePohled = new QComboBox(pHlavni);
    ePohled->setMaxVisibleItems(16);
    ePohled->setToolTip(QString::fromUtf8(
        "Pohled musí již existovat - vytvořit jej můžete v půdorysu nebo během práce ve 3D zobrazení"));
    f->addRow(QString::fromUtf8("&Použít pohled:"), ePohled);
    eSirka = new QLineEdit(pHlavni);
    eVyska = new QLineEdit(pHlavni);
    eX = new QLineEdit(pHlavni);
    eY = new QLineEdit(pHlavni);
    f->addRow(QString::fromUtf8("&Šířka snímku [mm]:"), eSirka);
    f->addRow(QString::fromUtf8("Výšk&a snímku [mm]:"), eVyska);
    auto* rozmery = new QHBoxLayout;
    for (const auto& [s, v] : {std::pair{60, 40}, {90, 60}, {150, 100}, {180, 120}}) {
        auto* b = new QPushButton(QStringLiteral("%1 x %2 mm").arg(s).arg(v), pHlavni);
        connect(b, &QPushButton::clicked, this, [this, s, v] { NastavRozmery(s, v); });
        rozmery->addWidget(b);
    }
    f->addRow(rozmery);
    f->addRow(QString::fromUtf8("&Vodorovné umístění [mm]:"), eX);
    f->addRow(QString::fromUtf8("&Svislé umístění [mm]:"), eY);
    eRamecek = new QCheckBox(QString::fromUtf8("&Tisknout rámeček okolo"), pHlavni);
    eTisknoutBezPozadi = new QCheckBox(QString::fromUtf8("Pozadí ponechat &bílé"), pHlavni);
    f->addRow(eRamecek);
    f->addRow(eTisknoutBezPozadi);
    fHlavniLayout->addLayout(f);
    auto* axon = new QGroupBox(QString::fromUtf8("Axonometrický pohled:"), pHlavni);
    auto* al = new QVBoxLayout(axon);
    fMeritko = new QButtonGroup(this);
    const char* polozky[2] = {"tisknout tak, jak byl pohled zobrazen na monitoru (měřítko se změní)",
                              "dodržet přesně měřítko zadané u pohledu (může se vytisknout jen část)"};
    for (int i = 0; i < 2; ++i) {
        eDodrzetMeritkoAxon[i] = new QRadioButton(QString::fromUtf8(polozky[i]), axon);
        fMeritko->addButton(eDodrzetMeritkoAxon[i], i);
        al->addWidget(eDodrzetMeritkoAxon[i]);
    }
    fHlavniLayout->addWidget(axon);
    auto* m = new QFormLayout;
    eMesic = new QComboBox(pHlavni);
    eMesic->setMaxVisibleItems(16);
    eMesic->addItem(QString::fromUtf8("- podle nastavení projektu -"));
    for (int i = 1; i <= 12; ++i) eMesic->addItem(QLocale().standaloneMonthName(i, QLocale::LongFormat));
    m->addRow(QString::fromUtf8("&Měsíc:"), eMesic);
    fHlavniLayout->addLayout(m);
}

void TPohledVTiskuForm::NastavRozmery(int aSirka, int aVyska) {
    eSirka->setText(QString::number(aSirka));
    eVyska->setText(QString::number(aVyska));
}

void TPohledVTiskuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    ePohled->clear();
    if (Projekt)
        for (tObjektQv* p : Projekt->VsechnyPrvky)
            if (auto* pohled = dynamic_cast<tUlozenyPohled*>(p))
                ePohled->addItem(QStringLiteral("%1 - %2").arg(pohled->DejTypPohledu(), pohled->Jmeno),
                                 pohled->IdPrvku());
    ePohled->setCurrentIndex(-1);
    const std::vector<tPohledVTisku*> t = PrvkyDruhu<tPohledVTisku>(v);
    if (t.empty()) return;
    const tPohledVTisku& a = *t.front();
    if (VsechnyShodne(t, [](const tPohledVTisku& x) { return x.CisloPohledu; }))
        ePohled->setCurrentIndex(ePohled->findData(a.CisloPohledu));
    auto cislo = [&](QLineEdit* e, auto pole) { e->setText(VsechnyShodne(t, pole) ? Cislo(pole(a)) : QString()); };
    cislo(eSirka, [](const tPohledVTisku& x) { return x.Sirka; });
    cislo(eVyska, [](const tPohledVTisku& x) { return x.Vyska; });
    cislo(eX, [](const tPohledVTisku& x) { return x.X; });
    cislo(eY, [](const tPohledVTisku& x) { return x.Y; });
    const bool vice = t.size() > 1;
    Zaskrtnuti(eRamecek, VsechnyShodne(t, [](const tPohledVTisku& x) { return x.Ramecek; }), a.Ramecek, vice);
    Zaskrtnuti(eTisknoutBezPozadi, VsechnyShodne(t, [](const tPohledVTisku& x) { return x.TisknoutBezPozadi; }),
               a.TisknoutBezPozadi, vice);
    if (VsechnyShodne(t, [](const tPohledVTisku& x) { return x.DodrzetMeritkoAxon; }))
        eDodrzetMeritkoAxon[a.DodrzetMeritkoAxon ? 1 : 0]->setChecked(true);
    if (VsechnyShodne(t, [](const tPohledVTisku& x) { return x.VlastniMesic; }))
        eMesic->setCurrentIndex(std::clamp<int>(a.VlastniMesic, 0, 12));
    else
        eMesic->setCurrentIndex(-1);
}

void TPohledVTiskuForm::PrectiOvladace() {
    if (Novy && ePohled->currentIndex() < 0)
        ShowWarningAndAbort(
            QString::fromUtf8("Musíte vybrat pohled.\r\n\r\rJestliže je seznam prázdný, přepněte do "
                              "půdorysu nebo 3D a pohled(y) nejprve vytvořte."));
    QLineEdit* edity[4] = {eSirka, eVyska, eX, eY};
    for (int i = 0; i < 4; ++i) fDrzeno[i] = Precti(edity[i], fHodnoty[i]);
}

void TPohledVTiskuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* x = dynamic_cast<tPohledVTisku*>(&aPrvek);
    if (!x) return;
    if (fDrzeno[0]) x->Sirka = fHodnoty[0];
    if (fDrzeno[1]) x->Vyska = fHodnoty[1];
    if (fDrzeno[2]) x->X = fHodnoty[2];
    if (fDrzeno[3]) x->Y = fHodnoty[3];
    if (ePohled->currentIndex() >= 0) x->CisloPohledu = ePohled->currentData().toInt();
    if (eRamecek->checkState() != Qt::PartiallyChecked) x->Ramecek = eRamecek->isChecked();
    if (eTisknoutBezPozadi->checkState() != Qt::PartiallyChecked)
        x->TisknoutBezPozadi = eTisknoutBezPozadi->isChecked();
    if (fMeritko->checkedId() >= 0) x->DodrzetMeritkoAxon = fMeritko->checkedId() == 1;
    if (eMesic->currentIndex() >= 0) x->VlastniMesic = int16_t(eMesic->currentIndex());
    // the preview is made again from what was written
    x->ZrusNahled();
}

void RegisterView3DDialogs() {
    RegisterElementDialog(kKodPohledPerspektiva, []() -> QDialog* { return new TPohledPerspektivaForm(); });
    RegisterElementDialog(kKodPohledAxonometrie, []() -> QDialog* { return new TPohledAxonometrieForm(); });
    RegisterElementDialog(kKodPohledVTisku, []() -> QDialog* { return new TPohledVTiskuForm(); });
}
