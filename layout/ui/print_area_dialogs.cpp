#include "layout/ui/print_area_dialogs.h"

#include "layout/ui/legend_table_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/project.h"
#include "document/ui/element_dialogs.h"
#include "layout/layout_print_area.h"
#include "layout/plan_print_areas.h"
#include "platform/errors.h"

namespace {

QString Cislo(double v, int desetin = -1) {
    return desetin < 0 ? QLocale().toString(v, 'g', 10) : QLocale().toString(v, 'f', desetin);
}

/// An empty field: no value (false); a bad one raises the message.
bool CtiCislo(QLineEdit* e, double& v) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    v = QLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok) {
        e->setFocus();
        RaiseError(QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána."));
    }
    return true;
}

void Zaskrtnuti(QCheckBox* c, bool shodne, bool hodnota) {
    c->setTristate(!shodne);
    c->setCheckState(shodne ? (hodnota ? Qt::Checked : Qt::Unchecked) : Qt::PartiallyChecked);
}

void Priznak(QCheckBox* c, bool& pole) {
    if (c->checkState() != Qt::PartiallyChecked) pole = c->checkState() == Qt::Checked;
}

}  // namespace

// ---------------------------------------------------------------- plan areas

TRamecForm::TRamecForm(bool aObdelnik, QWidget* parent) : TVecForm(parent), fObdelnik(aObdelnik) {
    setWindowTitle(aObdelnik ? QString::fromUtf8("Obdélníková oblast pro tisk")
                             : QString::fromUtf8("Nepravidelná oblast pro tisk"));
    auto* f = new QFormLayout;
    eNazev = new QLineEdit(pHlavni);
    f->addRow(QString::fromUtf8("&Název:"), eNazev);
    if (aObdelnik) {
        eSirka = new QLineEdit(pHlavni);
        eVyska = new QLineEdit(pHlavni);
        f->addRow(QString::fromUtf8("Šíř&ka [m]:"), eSirka);
        f->addRow(QString::fromUtf8("&Délka [m]:"), eVyska);
    }
    fHlavniLayout->addLayout(f);
}

void TRamecForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    std::vector<IRamecProTisk*> r;
    for (tObjektQv* p : *v)
        if (IRamecProTisk* x = JakoRamecProTisk(p)) r.push_back(x);
    if (r.empty()) return;
    eNazev->setText(VsechnyShodne(r, [](const IRamecProTisk& x) { return x.DejNazevRamce(); })
                        ? r.front()->DejNazevRamce()
                        : QString());
    if (!fObdelnik) return;
    const std::vector<tRamec*> o = PrvkyDruhu<tRamec>(v);
    if (o.empty()) return;
    eSirka->setText(VsechnyShodne(o, [](const tRamec& x) { return x.Sirka; }) ? Cislo(o.front()->Sirka) : QString());
    eVyska->setText(VsechnyShodne(o, [](const tRamec& x) { return x.Vyska; }) ? Cislo(o.front()->Vyska) : QString());
}

void TRamecForm::PrectiOvladace() {
    fMaSirku = fObdelnik && CtiCislo(eSirka, fSirka);
    fMaVysku = fObdelnik && CtiCislo(eVyska, fVyska);
}

void TRamecForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    const bool nazev = Vyplneno(eNazev->text()) || !VicePrvku();
    if (auto* r = dynamic_cast<tRamec*>(&aPrvek)) {
        if (nazev) r->Nazev = eNazev->text();
        if (fMaSirku) r->Sirka = std::fabs(fSirka);
        if (fMaVysku) r->Vyska = std::fabs(fVyska);
    } else if (auto* n = dynamic_cast<tRamecNepravidelny*>(&aPrvek)) {
        if (nazev) n->Nazev = eNazev->text();
    }
}

// ---------------------------------------------------------------- print area on a sheet

TOblastTiskuForm::TOblastTiskuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Oblast tisku"));
    auto* f = new QFormLayout;
    eRamec = new QComboBox(pHlavni);
    f->addRow(QString::fromUtf8("&Oblast pro tisk:"), eRamec);
    fHlavniLayout->addLayout(f);
    auto* meritko = new QGroupBox(QString::fromUtf8("Měřítko"), pHlavni);
    auto* mf = new QFormLayout(meritko);
    fSkupinaMeritka = new QButtonGroup(this);
    const char* typy[3] = {"&zadané měřítko", "automaticky, zaokrouhlené", "automaticky, maximální"};
    for (int i = 0; i < 3; ++i) {
        eTypMeritka[i] = new QRadioButton(QString::fromUtf8(typy[i]), meritko);
        fSkupinaMeritka->addButton(eTypMeritka[i], i);
        mf->addRow(eTypMeritka[i]);
    }
    eMeritko = new QLineEdit(meritko);
    eSirkaMm = new QLineEdit(meritko);
    eVyskaMm = new QLineEdit(meritko);
    mf->addRow(QString::fromUtf8("Měřítko 1:"), eMeritko);
    mf->addRow(QString::fromUtf8("Šířka [mm]:"), eSirkaMm);
    mf->addRow(QString::fromUtf8("Výška [mm]:"), eVyskaMm);
    xVysledek = new QLabel(meritko);
    mf->addRow(QString::fromUtf8("Výsledek:"), xVysledek);
    fHlavniLayout->addWidget(meritko);
    eTisknoutRamecek = new QCheckBox(QString::fromUtf8("Tisknout &rámeček okolo"), pHlavni);
    eTisknoutRastr = new QCheckBox(QString::fromUtf8("Tisknout rastr"), pHlavni);
    eTisknoutWms = new QCheckBox(QString::fromUtf8("Tisknout mapové podklady WMS"), pHlavni);
    eTisknoutDxf = new QCheckBox(QString::fromUtf8("Tisknout podklady DXF"), pHlavni);
    eTisknoutCislovaniRostlin = new QCheckBox(QString::fromUtf8("Tisknout číslování rostlin"), pHlavni);
    for (QCheckBox* c : {eTisknoutRamecek, eTisknoutRastr, eTisknoutWms, eTisknoutDxf, eTisknoutCislovaniRostlin})
        fHlavniLayout->addWidget(c);
    eObsahPudorys = new QRadioButton(QString::fromUtf8("půdorys"), pHlavni);
    eObsahTeren = new QRadioButton(QString::fromUtf8("modelace terénu"), pHlavni);
    fHlavniLayout->addWidget(eObsahPudorys);
    fHlavniLayout->addWidget(eObsahTeren);
    for (QLineEdit* e : {eMeritko, eSirkaMm, eVyskaMm})
        connect(e, &QLineEdit::textChanged, this, [this] { PrepocitejVysledky(); });
    connect(eRamec, &QComboBox::currentIndexChanged, this, [this] { PrepocitejVysledky(); });
    connect(fSkupinaMeritka, &QButtonGroup::idClicked, this, [this] { PrepocitejVysledky(); });
}

void TOblastTiskuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tOblastTiskuVTisku*> o = PrvkyDruhu<tOblastTiskuVTisku>(v);
    eRamec->clear();
    fIdRamcu.clear();
    if (Projekt)
        for (tObjektQv* p : Projekt->VsechnyPrvky)
            if (IRamecProTisk* r = JakoRamecProTisk(p)) {
                eRamec->addItem(QStringLiteral("%1 (%2)").arg(r->DejNazevRamce(), r->DejDruhRamce()));
                fIdRamcu.push_back(p->IdPrvku());
            }
    if (o.empty()) return;
    const tOblastTiskuVTisku& a = *o.front();
    int vybrany = -1;
    if (VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.CisloRamce; }))
        for (size_t i = 0; i < fIdRamcu.size(); ++i)
            if (fIdRamcu[i] == a.CisloRamce) vybrany = int(i);
    // a new area in a project with one plan area takes it
    if (vybrany < 0 && aNovy && fIdRamcu.size() == 1) vybrany = 0;
    eRamec->setCurrentIndex(vybrany);
    if (VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.TypMeritka; }))
        eTypMeritka[int(a.TypMeritka)]->setChecked(true);
    eMeritko->setText(VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.Meritko; }) ? Cislo(a.Meritko)
                                                                                              : QString());
    eSirkaMm->setText(VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.SirkaMm; }) ? Cislo(a.SirkaMm)
                                                                                              : QString());
    eVyskaMm->setText(VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.VyskaMm; }) ? Cislo(a.VyskaMm)
                                                                                              : QString());
    Zaskrtnuti(eTisknoutRamecek, VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.BarvaRameckuBgra != 0; }),
               a.BarvaRameckuBgra != 0);
    Zaskrtnuti(eTisknoutRastr, VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.TisknoutRastr; }),
               a.TisknoutRastr);
    Zaskrtnuti(eTisknoutWms, VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.TisknoutWms; }),
               a.TisknoutWms);
    Zaskrtnuti(eTisknoutDxf, VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.TisknoutDxf; }),
               a.TisknoutDxf);
    Zaskrtnuti(eTisknoutCislovaniRostlin,
               VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.TisknoutCislovaniRostlin; }),
               a.TisknoutCislovaniRostlin);
    if (VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.Obsah; }))
        (a.Obsah == 1 ? eObsahTeren : eObsahPudorys)->setChecked(true);
    xVysledek->setVisible(!VicePrvku());
    PrepocitejVysledky();
}

void TOblastTiskuForm::PrepocitejVysledky() {
    xVysledek->clear();
    const int i = eRamec->currentIndex();
    IRamecProTisk* r = nullptr;
    if (Projekt && i >= 0 && i < int(fIdRamcu.size()))
        r = JakoRamecProTisk(Projekt->VsechnyPrvky.NajdiPrvek(fIdRamcu[size_t(i)]));
    if (!r) return;  // the chosen plan area has gone meanwhile: no result
    const double W = r->DejSirkuRamce(), H = r->DejVyskuRamce();
    bool ok = false;
    if (fSkupinaMeritka->checkedId() <= 0) {
        const double m = QLocale().toDouble(eMeritko->text().trimmed(), &ok);
        if (!ok || m <= 0) return;
        xVysledek->setText(QStringLiteral("%1 x %2 mm").arg(Cislo(W * 1000 / m, 1), Cislo(H * 1000 / m, 1)));
        return;
    }
    bool ok2 = false;
    const double w = QLocale().toDouble(eSirkaMm->text().trimmed(), &ok),
                 h = QLocale().toDouble(eVyskaMm->text().trimmed(), &ok2);
    if (!ok || !ok2) return;
    const double m = tOblastTiskuVTisku::DejMaximalniMeritko(W, H, w, h, fSkupinaMeritka->checkedId() == 1);
    if (m > 0) xVysledek->setText(QStringLiteral("1:%1").arg(Cislo(m, 2)));
}

void TOblastTiskuForm::PrectiOvladace() {
    const int i = eRamec->currentIndex();
    fCisloRamce = i >= 0 && i < int(fIdRamcu.size()) ? fIdRamcu[size_t(i)] : -1;
    if (Novy && fCisloRamce < 0) {
        eRamec->setFocus();
        RaiseError(QString::fromUtf8("Oblast pro tisk musí být vybrána."));
    }
    fTypMeritka = fSkupinaMeritka->checkedId();
    fMaMeritko = CtiCislo(eMeritko, fMeritko);
    fMaSirku = CtiCislo(eSirkaMm, fSirkaMm);
    fMaVysku = CtiCislo(eVyskaMm, fVyskaMm);
}

void TOblastTiskuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* o = dynamic_cast<tOblastTiskuVTisku*>(&aPrvek);
    if (!o) return;
    if (fCisloRamce >= 0) o->CisloRamce = fCisloRamce;
    if (fTypMeritka >= 0) o->TypMeritka = tTypMeritka(fTypMeritka);
    if (fMaMeritko) o->Meritko = std::max(1.0, fMeritko);
    if (fMaSirku) o->SirkaMm = std::max(1.0, fSirkaMm);
    if (fMaVysku) o->VyskaMm = std::max(1.0, fVyskaMm);
    if (eTisknoutRamecek->checkState() != Qt::PartiallyChecked) {
        const bool ramecek = eTisknoutRamecek->checkState() == Qt::Checked;
        if (!ramecek)
            o->BarvaRameckuBgra = 0;
        else if (o->BarvaRameckuBgra == 0)
            o->BarvaRameckuBgra = 0xFF000000;
    }
    Priznak(eTisknoutRastr, o->TisknoutRastr);
    Priznak(eTisknoutWms, o->TisknoutWms);
    Priznak(eTisknoutDxf, o->TisknoutDxf);
    Priznak(eTisknoutCislovaniRostlin, o->TisknoutCislovaniRostlin);
    if (eObsahPudorys->isChecked()) o->Obsah = 0;
    if (eObsahTeren->isChecked()) o->Obsah = 1;
}

void InstalujDialogyPrvkuRozvrzeni() {
    RegisterElementDialog(kKodRamec, []() -> QDialog* { return new TRamecForm(true); });
    RegisterElementDialog(kKodRamecNepravidelny, []() -> QDialog* { return new TRamecForm(false); });
    RegisterElementDialog(kKodOblastTiskuVTisku, []() -> QDialog* { return new TOblastTiskuForm(); });
    RegisterElementDialog(kKodVlozenaLegenda, []() -> QDialog* { return new TVlozenaLegendaForm(); });
}
