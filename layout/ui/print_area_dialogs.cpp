#include "layout/ui/print_area_dialogs.h"

#include "layout/ui/legend_table_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/colour_swatch.h"
#include "document/project.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/layer_dialogs.h"
#include "layout/layout_print_area.h"
#include "layout/plan_print_areas.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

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

/// Two exclusive radio buttons: the one of the shared value checked, neither with mixed values.
void Volba(QRadioButton* aNe, QRadioButton* aAno, bool shodne, bool hodnota) {
    aNe->setAutoExclusive(false);
    aAno->setAutoExclusive(false);
    aNe->setChecked(shodne && !hodnota);
    aAno->setChecked(shodne && hodnota);
    aNe->setAutoExclusive(true);
    aAno->setAutoExclusive(true);
}

/// The choice of two radio buttons, unchanged when neither is checked.
void Volba(QRadioButton* aNe, QRadioButton* aAno, bool& pole) {
    if (aNe->isChecked()) pole = false;
    if (aAno->isChecked()) pole = true;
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
    // the frame's check box with the swatch of its colour beside it
    auto* ramecek = new QHBoxLayout;
    ramecek->addWidget(eTisknoutRamecek, 1);
    eBarvaRamecku = new tBarva(pHlavni);
    ramecek->addWidget(eBarvaRamecku);
    fHlavniLayout->addLayout(ramecek);
    for (QCheckBox* c : {eTisknoutRastr, eTisknoutWms, eTisknoutDxf, eTisknoutCislovaniRostlin})
        fHlavniLayout->addWidget(c);
    eObsahPudorys = new QRadioButton(QString::fromUtf8("půdorys"), pHlavni);
    eObsahTeren = new QRadioButton(QString::fromUtf8("modelace terénu"), pHlavni);
    fHlavniLayout->addWidget(eObsahPudorys);
    fHlavniLayout->addWidget(eObsahTeren);

    eBarvaRamecku->SetCaption(QString::fromUtf8("&Barva rámečku"));
    eBarvaRamecku->PrepniDoBgra();
    eBarvaRamecku->setMinimumSize(120, 21);
    connect(eTisknoutRamecek, &QCheckBox::clicked, this, [this] {
        // a frame switched on without a colour gets black, as if the user chose it
        if (eTisknoutRamecek->checkState() == Qt::Checked && eBarvaRamecku->IsNoColour()) {
            eBarvaRamecku->SetBarvaBgra(0xFF000000);
            eBarvaRamecku->SetZmenil(true);
        }
    });

    auto* pozadi = new QGroupBox(QString::fromUtf8("Pozadí:"), pHlavni);
    auto* pl = new QHBoxLayout(pozadi);
    ePozadiBarva = new tBarva(pozadi);
    ePozadiBarva->SetCaption(QString::fromUtf8("Barva pozadí"));
    ePozadiBarva->PrepniDoBgra();
    ePozadiBarva->SetSmiBezBarvy(true);
    ePozadiBarva->setMinimumSize(120, 21);
    pl->addWidget(ePozadiBarva);
    pl->addStretch();
    fHlavniLayout->addWidget(pozadi);

    auto* vrstvy = new QGroupBox(QString::fromUtf8("Vrstvy:"), pHlavni);
    auto* vl = new QVBoxLayout(vrstvy);
    eVrstvyGlobalni = new QRadioButton(QString::fromUtf8("použít podle rozvržení nebo projektu"), vrstvy);
    eVrstvyIndividualni =
        new QRadioButton(QString::fromUtf8("nastavit viditelnost vrstev pro tuto oblast tisku"), vrstvy);
    aVrstvy = new QPushButton(QString::fromUtf8("Viditelnost vrstev..."), vrstvy);
    aVrstvy->setToolTip(QString::fromUtf8("Nastavit viditelnost vrstev"));
    vl->addWidget(eVrstvyGlobalni);
    vl->addWidget(eVrstvyIndividualni);
    vl->addWidget(aVrstvy, 0, Qt::AlignLeft);
    fHlavniLayout->addWidget(vrstvy);
    for (QRadioButton* b : {eVrstvyGlobalni, eVrstvyIndividualni})
        connect(b, &QRadioButton::toggled, this, [this] { AktualizujVrstvy(); });
    connect(aVrstvy, &QPushButton::clicked, this, Guarded([this] { UpravViditelnostVrstev(); }));

    auto* srafy = new QGroupBox(QString::fromUtf8("Šrafování:"), pHlavni);
    auto* sl = new QVBoxLayout(srafy);
    eSrafovaniGlobalni = new QRadioButton(QString::fromUtf8("použít podle projektu"), srafy);
    eSrafovaniIndividualni = new QRadioButton(QString::fromUtf8("nastavit pro tuto oblast tisku"), srafy);
    eSrafovaniIndividualniHodnota = new QCheckBox(QString::fromUtf8("Tisknout šrafování"), srafy);
    eSrafovaniIndividualniHodnota->setContentsMargins(20, 0, 0, 0);
    sl->addWidget(eSrafovaniGlobalni);
    sl->addWidget(eSrafovaniIndividualni);
    sl->addWidget(eSrafovaniIndividualniHodnota);
    fHlavniLayout->addWidget(srafy);
    connect(eSrafovaniIndividualni, &QRadioButton::toggled, eSrafovaniIndividualniHodnota, &QWidget::setEnabled);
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
    if (tProjekt* projekt = CelyProjekt())
        for (tObjektQv* p : projekt->VsechnyPrvky)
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
    // a shared frame colour is shown; with mixed colours the swatch shows none
    eBarvaRamecku->SetBarvaBgra(
        VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.BarvaRameckuBgra; }) ? a.BarvaRameckuBgra : 0);
    eBarvaRamecku->SetZmenil(false);
    ePozadiBarva->SetBarvaBgra(
        VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.PozadiBarvaBgra; }) ? a.PozadiBarvaBgra : 0);
    ePozadiBarva->SetZmenil(false);
    fVrstvy.Assign(&a.ViditelneVrstvy);
    Volba(eVrstvyGlobalni, eVrstvyIndividualni,
          VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.ViditelneVrstvyPouzit; }),
          a.ViditelneVrstvyPouzit);
    Volba(eSrafovaniGlobalni, eSrafovaniIndividualni,
          VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.TisknoutSrafovaniVlastni; }),
          a.TisknoutSrafovaniVlastni);
    Zaskrtnuti(eSrafovaniIndividualniHodnota,
               VsechnyShodne(o, [](const tOblastTiskuVTisku& x) { return x.TisknoutSrafovani >= 0; }),
               a.TisknoutSrafovani >= 0);
    eSrafovaniIndividualniHodnota->setEnabled(!eSrafovaniGlobalni->isChecked());
    AktualizujVrstvy();
    xVysledek->setVisible(!VicePrvku());
    PrepocitejVysledky();
}

void TOblastTiskuForm::AktualizujVrstvy() {
    aVrstvy->setEnabled(!eVrstvyGlobalni->isChecked() && !VicePrvku());
}

void TOblastTiskuForm::UpravViditelnostVrstev() {
    if (!CelyProjekt() || VicePrvku()) return;
    TVrstvyForm d(this);
    {
        tWaitCursor cekej;
        d.Nastav(CelyProjekt(), nullptr, false, false, -1, &fVrstvy, QString::fromUtf8("Oblast tisku"));
    }
    d.exec();
}

void TOblastTiskuForm::PrepocitejVysledky() {
    xVysledek->clear();
    const int i = eRamec->currentIndex();
    IRamecProTisk* r = nullptr;
    if (CelyProjekt() && i >= 0 && i < int(fIdRamcu.size()))
        r = JakoRamecProTisk(CelyProjekt()->VsechnyPrvky.NajdiPrvek(fIdRamcu[size_t(i)]));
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
        else if (eBarvaRamecku->Zmenil() && !eBarvaRamecku->IsNoColour())
            o->BarvaRameckuBgra = eBarvaRamecku->BarvaBgra();
        else if (o->BarvaRameckuBgra == 0)
            o->BarvaRameckuBgra = 0xFF000000;
    }
    if (ePozadiBarva->Zmenil()) o->PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
    Volba(eVrstvyGlobalni, eVrstvyIndividualni, o->ViditelneVrstvyPouzit);
    if (!VicePrvku()) o->ViditelneVrstvy.Assign(&fVrstvy);
    Volba(eSrafovaniGlobalni, eSrafovaniIndividualni, o->TisknoutSrafovaniVlastni);
    if (eSrafovaniIndividualniHodnota->checkState() != Qt::PartiallyChecked)
        o->TisknoutSrafovani = eSrafovaniIndividualniHodnota->checkState() == Qt::Checked ? 0 : -1;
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
