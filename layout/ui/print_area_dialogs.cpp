/*
 * Lets the user edit print areas drawn in the plan (TRamecForm) and their placements on a sheet
 * (TOblastTiskuForm), one or several at a time. Nastav fills the controls from the elements,
 * PrectiOvladace turns the texts into numbers with fMa flags and may raise an error, and
 * ZapisDoPrvku then puts the results into one element, so reading has to come before writing. A
 * value that differs between the edited elements appears as an empty field, a grey box or a pair
 * of unchecked radio buttons, and on writing that state leaves each element's own value alone. In
 * the sheet dialog, changes of the controls also run through AktualizujOvladace and
 * PrepocitejVysledky, which show the resulting scale or size. The last function registers the
 * dialogs by element code.
 */
#include "layout/ui/print_area_dialogs.h"

#include "layout/ui/legend_table_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/expression.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/layer_dialogs.h"
#include "layout/layout_print_area.h"
#include "layout/plan_print_areas.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

/// The program's general number format: the shortest form, no grouping.
QString Cislo(double v) {
    // The shortest format gives just the digits needed to read back the same double, so 0.1 shows
    // as 0.1 with its decimal sign from the locale, and a plan coordinate keeps its full precision
    // in the field. The overload with a count of decimals rounds instead.
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', QLocale::FloatingPointShortest);
}

/// A number with the decimals given and the locale's grouping.
QString Cislo(double v, int desetin) { return QLocale().toString(v, 'f', desetin); }

/// An empty field: no value (false). Otherwise the field's expression; a bad
/// one focuses the field and raises "Hodnota (desetinné číslo) je chybně zadána.".
bool CtiCislo(QLineEdit* e, double& v) {
    if (!Vyplneno(e->text())) return false;
    v = EditFloatOrZero(e);
    return true;
}

QLineEdit* PoleJenProCteni(QWidget* rodic, const char* napoveda) {
    // Besides being read-only the field takes no focus, so the Tab key passes it by on the way
    // between the real inputs.
    auto* e = new QLineEdit(rodic);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setToolTip(QString::fromUtf8(napoveda));
    return e;
}

void Zaskrtnuti(QCheckBox* c, bool shodne, bool hodnota) {
    // With mixed values the third argument is ignored and the box turns grey. Priznak is the
    // counterpart on writing: it skips a grey box, so a mixed flag survives the round trip in each
    // element.
    c->setCheckState(shodne ? (hodnota ? Qt::Checked : Qt::Unchecked) : Qt::PartiallyChecked);
}

void Priznak(QCheckBox* c, bool& pole) {
    if (c->checkState() != Qt::PartiallyChecked) pole = c->checkState() == Qt::Checked;
}

/// Radio buttons of one choice: the one of the shared value checked, none with mixed values.
void Volba(std::initializer_list<QRadioButton*> aTlacitka, int aVybrane) {
    int i = 0;
    for (QRadioButton* b : aTlacitka) {
        // Qt refuses to uncheck the checked button of an auto-exclusive set, so the exclusivity is
        // lifted around setChecked. An aVybrane of -1 matches no index and thus asks for every
        // button to be off, which is how mixed values are shown.
        b->setAutoExclusive(false);
        b->setChecked(i++ == aVybrane);
        b->setAutoExclusive(true);
    }
}

/// The choice of two radio buttons, unchanged when neither is checked.
void Volba(QRadioButton* aNe, QRadioButton* aAno, bool& pole) {
    if (aNe->isChecked()) pole = false;
    if (aAno->isChecked()) pole = true;
}

/// A group of two labelled fields, X and Y, under the caption.
QGroupBox* SkupinaXY(QWidget* rodic, const char* aNadpis, QLineEdit*& eX, QLineEdit*& eY) {
    auto* g = new QGroupBox(QString::fromUtf8(aNadpis), rodic);
    auto* f = new QFormLayout(g);
    eX = new QLineEdit(g);
    eY = new QLineEdit(g);
    f->addRow(QStringLiteral("&X:"), eX);
    f->addRow(QStringLiteral("&Y:"), eY);
    return g;
}

constexpr int kPredvolenaMeritka[] = {50, 100, 150, 200, 250, 500, 1000, 1500, 2000, 2500};

}  // namespace

// ---------------------------------------------------------------- plan areas

TRamecForm::TRamecForm(bool aObdelnik, QWidget* parent) : TVecForm(parent), fObdelnik(aObdelnik) {
    setWindowTitle(aObdelnik ? QString::fromUtf8("Oblast pro tisk") : QString::fromUtf8("Oblast pro tisk (nepravidelná)"));
    auto* f = new QFormLayout;
    eNazev = new QLineEdit(pHlavni);
    f->addRow(QString::fromUtf8("&Název oblasti:"), eNazev);
    fHlavniLayout->addLayout(f);
    auto* radek = new QHBoxLayout;
    // The size fields are made for the rectangle only. The other methods reach eSirka and eVyska
    // just behind fObdelnik or the flags derived from it, and new code has to do the same. X and Y
    // also differ in meaning: the upper left corner here, the centre in the irregular form.
    if (aObdelnik) {
        auto* rozmery = new QGroupBox(QString::fromUtf8("Rozměry:"), pHlavni);
        auto* rf = new QFormLayout(rozmery);
        eSirka = new QLineEdit(rozmery);
        eVyska = new QLineEdit(rozmery);
        rf->addRow(QString::fromUtf8("&Šířka:"), eSirka);
        rf->addRow(QString::fromUtf8("&Délka:"), eVyska);
        radek->addWidget(rozmery);
        radek->addWidget(SkupinaXY(pHlavni, "Levý horní roh:", eX, eY));
    } else {
        radek->addWidget(SkupinaXY(pHlavni, "Střed oblasti:", eX, eY));
    }
    fHlavniLayout->addLayout(radek);
}

void TRamecForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    std::vector<IRamecProTisk*> r;
    for (tObjektQv* p : *v)
        if (IRamecProTisk* x = JakoRamecProTisk(p)) r.push_back(x);
    if (r.empty()) return;
    // A field gets text only when all edited elements agree. For two areas with X 10 and 10 but Y
    // 5 and 7, eX shows 10 and eY stays empty; PrectiOvladace then leaves fMaY false and both
    // areas keep their own Y.
    eNazev->setText(VsechnyShodne(r, [](const IRamecProTisk& x) { return x.DejNazevRamce(); })
                        ? r.front()->DejNazevRamce()
                        : QString());
    const std::vector<tPrvekPudorysu*> p = PrvkyDruhu<tPrvekPudorysu>(v);
    if (p.empty()) return;
    eX->setText(VsechnyShodne(p, [](const tPrvekPudorysu& x) { return x.X; }) ? Cislo(p.front()->X) : QString());
    eY->setText(VsechnyShodne(p, [](const tPrvekPudorysu& x) { return x.Y; }) ? Cislo(p.front()->Y) : QString());
    if (!fObdelnik) return;
    const std::vector<tRamec*> o = PrvkyDruhu<tRamec>(v);
    if (o.empty()) return;
    eSirka->setText(VsechnyShodne(o, [](const tRamec& x) { return x.Sirka; }) ? Cislo(o.front()->Sirka) : QString());
    eVyska->setText(VsechnyShodne(o, [](const tRamec& x) { return x.Vyska; }) ? Cislo(o.front()->Vyska) : QString());
}

void TRamecForm::PrectiOvladace() {
    // The test of fObdelnik must stand first: it short-circuits, so the size fields that the
    // irregular form does not create are not touched. A bad expression in any field leaves this
    // method by an exception, before it has changed an element.
    fMaVysku = fObdelnik && CtiCislo(eVyska, fVyska);
    fMaSirku = fObdelnik && CtiCislo(eSirka, fSirka);
    fMaX = CtiCislo(eX, fX);
    fMaY = CtiCislo(eY, fY);
}

void TRamecForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    // An empty name is ambiguous with several elements, as it may stand for differing names, so it
    // is not written then. With a single element it is the user's text and clears the name.
    const bool nazev = Vyplneno(eNazev->text()) || !VicePrvku();
    if (auto* p = dynamic_cast<tPrvekPudorysu*>(&aPrvek)) {
        // the irregular area's vertices lie about its position: they move with it
        if (fMaX) p->X = fX;
        if (fMaY) p->Y = fY;
    }
    if (auto* r = dynamic_cast<tRamec*>(&aPrvek)) {
        if (nazev) r->Nazev = eNazev->text();
        // a negative size would turn the rectangle inside out: its magnitude is meant
        if (fMaSirku) r->Sirka = std::fabs(fSirka);
        if (fMaVysku) r->Vyska = std::fabs(fVyska);
    } else if (auto* n = dynamic_cast<tRamecNepravidelny*>(&aPrvek)) {
        if (nazev) n->Nazev = eNazev->text();
    }
}

// ---------------------------------------------------------------- print area on a sheet

TOblastTiskuForm::TOblastTiskuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Umístění oblasti pro tisk"));
    auto* sloupce = new QHBoxLayout;
    fHlavniLayout->addLayout(sloupce);

    // what is printed
    auto* zdroj = new QGroupBox(QString::fromUtf8("Zdroj dat pro tisk:"), pHlavni);
    auto* zl = new QVBoxLayout(zdroj);
    auto* zf = new QFormLayout;
    zl->addLayout(zf);
    eRamec = new QComboBox(zdroj);
    eRamec->setMaxVisibleItems(20);
    eRamec->setToolTip(QString::fromUtf8("Oblasti tisku je třeba nejprve definovat v půdoryse"));
    zf->addRow(QString::fromUtf8("Oblast pro &tisk:"), eRamec);
    eSirka = PoleJenProCteni(zdroj, "Šířka je převzata z půdorysu");
    eVyska = PoleJenProCteni(zdroj, "Výška je převzata z půdorysu");
    zf->addRow(QString::fromUtf8("Šířka [m]:"), eSirka);
    zf->addRow(QString::fromUtf8("Výška [m]:"), eVyska);
    auto* obsah = new QVBoxLayout;
    eObsahPudorys = new QRadioButton(QString::fromUtf8("půdorys"), zdroj);
    eObsahTeren = new QRadioButton(QString::fromUtf8("terénní modelace"), zdroj);
    obsah->addWidget(eObsahPudorys);
    obsah->addWidget(eObsahTeren);
    zf->addRow(QString::fromUtf8("Tisknout:"), obsah);

    // the frame's check box with the swatch of its colour beside it
    auto* ramecek = new QHBoxLayout;
    eRamecek = new QCheckBox(QString::fromUtf8("Tisknout &rámeček okolo"), zdroj);
    ramecek->addWidget(eRamecek, 1);
    eBarvaRamecku = new tBarva(zdroj);
    eBarvaRamecku->SetCaption(QString::fromUtf8("&Barva rámečku"));
    eBarvaRamecku->PrepniDoBgra();
    eBarvaRamecku->setMinimumSize(120, 21);
    ramecek->addWidget(eBarvaRamecku);
    zl->addLayout(ramecek);
    eRastr = new QCheckBox(QString::fromUtf8("Tisknout r&astr"), zdroj);
    eTisknoutWms = new QCheckBox(QString::fromUtf8("Tisknout &WMS podklady"), zdroj);
    eTisknoutDxf = new QCheckBox(QString::fromUtf8("Tisknout DXF podklady"), zdroj);
    eTisknoutCislovaniRostlin = new QCheckBox(QString::fromUtf8("Tisknout číslování rostlin"), zdroj);
    for (QCheckBox* c : {eRastr, eTisknoutWms, eTisknoutDxf, eTisknoutCislovaniRostlin}) zl->addWidget(c);
    // The handler hangs on clicked, not on a state signal, so that setCheckState in Nastav does
    // not trigger it. Marking the swatch as changed matters because ZapisDoPrvku asks Zmenil
    // before it writes the colour: with mixed frames, one click to checked gives all the edited
    // areas the black one.
    connect(eRamecek, &QCheckBox::clicked, this, [this] {
        // a frame switched on without a colour gets black, as if the user chose it
        if (eRamecek->checkState() == Qt::Checked && eBarvaRamecku->IsNoColour()) {
            eBarvaRamecku->SetBarvaBgra(0xFF000000);
            eBarvaRamecku->SetZmenil(true);
        }
    });

    auto* pozadi = new QGroupBox(QString::fromUtf8("Pozadí:"), zdroj);
    auto* pl = new QHBoxLayout(pozadi);
    ePozadiBarva = new tBarva(pozadi);
    ePozadiBarva->SetCaption(QString::fromUtf8("Barva pozadí"));
    ePozadiBarva->PrepniDoBgra();
    ePozadiBarva->SetSmiBezBarvy(true);
    ePozadiBarva->setMinimumSize(120, 21);
    pl->addWidget(ePozadiBarva);
    pl->addStretch();
    zl->addWidget(pozadi);

    auto* vrstvy = new QGroupBox(QString::fromUtf8("Vrstvy:"), zdroj);
    auto* vl = new QVBoxLayout(vrstvy);
    eVrstvyGlobalni = new QRadioButton(QString::fromUtf8("použít podle rozvržení nebo projektu"), vrstvy);
    eVrstvyIndividualni =
        new QRadioButton(QString::fromUtf8("nastavit viditelnost vrstev pro tuto oblast tisku"), vrstvy);
    aVrstvy = new QPushButton(QString::fromUtf8("Viditelnost vrstev..."), vrstvy);
    aVrstvy->setToolTip(QString::fromUtf8("Nastavit viditelnost vrstev"));
    vl->addWidget(eVrstvyGlobalni);
    vl->addWidget(eVrstvyIndividualni);
    vl->addWidget(aVrstvy, 0, Qt::AlignLeft);
    zl->addWidget(vrstvy);
    connect(aVrstvy, &QPushButton::clicked, this, Guarded([this] { UpravViditelnostVrstev(); }));

    auto* srafy = new QGroupBox(QString::fromUtf8("Šrafování:"), zdroj);
    auto* sl = new QVBoxLayout(srafy);
    eSrafovaniGlobalni = new QRadioButton(QString::fromUtf8("použít podle projektu"), srafy);
    eSrafovaniIndividualni = new QRadioButton(QString::fromUtf8("nastavit pro tuto oblast tisku"), srafy);
    eSrafovaniIndividualniHodnota = new QCheckBox(QString::fromUtf8("Tisknout šrafování"), srafy);
    eSrafovaniIndividualniHodnota->setContentsMargins(20, 0, 0, 0);
    sl->addWidget(eSrafovaniGlobalni);
    sl->addWidget(eSrafovaniIndividualni);
    sl->addWidget(eSrafovaniIndividualniHodnota);
    zl->addWidget(srafy);
    zl->addStretch();
    sloupce->addWidget(zdroj);

    // the scale and the size on the sheet
    auto* meritko = new QGroupBox(QString::fromUtf8("Měřítko a velikost:"), pHlavni);
    auto* ml = new QVBoxLayout(meritko);
    fSkupinaMeritka = new QButtonGroup(this);
    const char* typy[3] = {"zadat měřítko, velikost se automaticky přizpůsobí",
                           "zadat velikost, měřítko se automaticky přizpůsobí a zaokrouhlí",
                           "zadat velikost, měřítko se automaticky přizpůsobí (bez zaokrouhlení)"};
    for (int i = 0; i < 3; ++i) {
        eTypMeritka[i] = new QRadioButton(QString::fromUtf8(typy[i]), meritko);
        // The button's id is its index, and ZapisDoPrvku casts that id straight to tTypMeritka.
        // The order of the captions therefore has to follow the values of the enumeration. With no
        // button checked, checkedId gives -1.
        fSkupinaMeritka->addButton(eTypMeritka[i], i);
        ml->addWidget(eTypMeritka[i]);
    }
    auto* mf = new QFormLayout;
    fFormularMeritka = mf;
    ml->addLayout(mf);
    // Builds a row holding an input and a read-only result side by side, of which
    // AktualizujOvladace shows at most one. The common widget is kept in fRadkyMeritka because the
    // form layout needs it to hide the whole row with its label.
    const auto radek = [&](int aRadek, const char* aPopisek, QLineEdit*& aVstup, QLineEdit*& aVysledek,
                           const char* aNapovedaVstupu, const char* aNapovedaVysledku) {
        auto* w = new QWidget(meritko);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        aVstup = new QLineEdit(w);
        aVstup->setToolTip(QString::fromUtf8(aNapovedaVstupu));
        aVysledek = PoleJenProCteni(w, aNapovedaVysledku);
        h->addWidget(aVstup);
        h->addWidget(aVysledek);
        mf->addRow(QString::fromUtf8(aPopisek), w);
        fRadkyMeritka[aRadek] = w;
    };
    radek(0, "&Měřítko 1 : xxx", eMeritko, eVysledneMeritko, "Zadané měřítko",
          "Měřítko, které se použije v závislosti na dalším nastavení");
    auto* predvolby = new QGridLayout;
    int n = 0;
    for (int m : kPredvolenaMeritka) {
        auto* b = new QPushButton(QStringLiteral("1:%1").arg(m), meritko);
        b->setToolTip(QString::fromUtf8("Použít měřítko 1 : %1").arg(m));
        b->setObjectName(QStringLiteral("aMeritko%1").arg(m));
        // Five buttons to a row: 250 is the fifth (n = 4) and ends row 0, 500 has n = 5 and opens
        // row 1 at column 0.
        predvolby->addWidget(b, n / 5, n % 5);
        ++n;
        // The value m is captured by copy, since the loop variable is gone when the button is
        // clicked. Setting the text is enough to refresh the results, because textChanged of
        // eMeritko calls PrepocitejVysledky.
        connect(b, &QPushButton::clicked, this, [this, m] {
            eMeritko->setText(QString::number(m));
            eMeritko->selectAll();
            eMeritko->setFocus();
        });
        aMeritka.push_back(b);
    }
    mf->addRow(predvolby);
    radek(1, "Šířka [mm]:", eSirkaMm, eVyslednaSirkaMm,
          "Zadaná šířka; šířku je možné upravit i roztažením v rozvržení tisku",
          "Šířka, která se použije v závislosti na dalším nastavení");
    radek(2, "Výška [mm]:", eVyskaMm, eVyslednaVyskaMm,
          "Zadaná výška; výšku je možné upravit i roztažením v rozvržení tisku",
          "Výška, která se použije v závislosti na dalším nastavení");
    eX = new QLineEdit(meritko);
    eY = new QLineEdit(meritko);
    mf->addRow(QString::fromUtf8("&Vodorovné umístění [mm]:"), eX);
    mf->addRow(QString::fromUtf8("&Svislé umístění [mm]:"), eY);
    ml->addStretch();
    sloupce->addWidget(meritko);

    // These connections come after all the controls are built, since both handlers touch fields
    // from all over the dialog. A change of choice emits toggled for the button going off and for
    // the one going on, so AktualizujOvladace may run twice; it derives everything from the
    // current state, which makes the repetition harmless.
    for (QRadioButton* b : {eTypMeritka[0], eTypMeritka[1], eTypMeritka[2], eVrstvyGlobalni, eVrstvyIndividualni,
                            eSrafovaniGlobalni, eSrafovaniIndividualni})
        connect(b, &QRadioButton::toggled, this, [this] { AktualizujOvladace(); });
    for (QLineEdit* e : {eMeritko, eSirkaMm, eVyskaMm})
        connect(e, &QLineEdit::textChanged, this, [this] { PrepocitejVysledky(); });
    connect(eRamec, &QComboBox::currentIndexChanged, this, [this] { PrepocitejVysledky(); });
    connect(fSkupinaMeritka, &QButtonGroup::idToggled, this, [this] { PrepocitejVysledky(); });
    AktualizujOvladace();
}

void TOblastTiskuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tOblastTiskuVTisku*> o = PrvkyDruhu<tOblastTiskuVTisku>(v);
    // Row i of the combo box belongs to fIdRamcu[i], so the two are cleared and filled together.
    // Qt selects the first row as soon as it is added, before its id is in the list; the index
    // check in PrepocitejVysledky covers that moment.
    eRamec->clear();
    fIdRamcu.clear();
    if (tProjekt* projekt = CelyProjekt())
        for (tObjektQv* p : projekt->VsechnyPrvky)
            if (IRamecProTisk* r = JakoRamecProTisk(p)) {
                eRamec->addItem(QStringLiteral("%1 (%2 %3 m x %4 m)")
                                    .arg(r->DejNazevRamce(), r->DejDruhRamce(), Cislo(r->DejSirkuRamce(), 2),
                                         Cislo(r->DejVyskuRamce(), 2)));
                fIdRamcu.push_back(p->IdPrvku());
            }
    if (o.empty()) return;
    const tOblastTiskuVTisku& a = *o.front();
    const auto shodne = [&](auto pole) { return VsechnyShodne(o, pole); };
    // The layer dialog works on fVrstvy, not on the area itself. ZapisDoPrvku assigns it to the
    // area, and only when a single one is edited.
    fVrstvy.Assign(&a.ViditelneVrstvy);
    // Stays -1 when the areas refer to different plan areas or when the id is not in the list. The
    // combo box then shows no choice, and ZapisDoPrvku leaves CisloRamce as it is.
    int vybrany = -1;
    if (shodne([](const tOblastTiskuVTisku& x) { return x.CisloRamce; }))
        for (size_t i = 0; i < fIdRamcu.size(); ++i)
            if (fIdRamcu[i] == a.CisloRamce) vybrany = int(i);
    // a new area in a project with one plan area takes it
    if (vybrany < 0 && aNovy && fIdRamcu.size() == 1) vybrany = 0;
    {
        // Without the blocker the selection would start a calculation from fields that are not
        // filled yet. The call of AktualizujOvladace at the end does it once for this row.
        const QSignalBlocker ticho(eRamec);
        eRamec->setCurrentIndex(vybrany);
    }
    eX->setText(shodne([](const tOblastTiskuVTisku& x) { return x.X; }) ? Cislo(a.X, 3) : QString());
    eY->setText(shodne([](const tOblastTiskuVTisku& x) { return x.Y; }) ? Cislo(a.Y, 3) : QString());
    eMeritko->setText(shodne([](const tOblastTiskuVTisku& x) { return x.Meritko; }) ? Cislo(a.Meritko) : QString());
    eSirkaMm->setText(shodne([](const tOblastTiskuVTisku& x) { return x.SirkaMm; }) ? Cislo(a.SirkaMm, 3) : QString());
    eVyskaMm->setText(shodne([](const tOblastTiskuVTisku& x) { return x.VyskaMm; }) ? Cislo(a.VyskaMm, 3) : QString());
    Volba({eTypMeritka[0], eTypMeritka[1], eTypMeritka[2]},
          shodne([](const tOblastTiskuVTisku& x) { return x.TypMeritka; }) ? int(a.TypMeritka) : -1);
    // a shared frame colour is shown; with mixed colours the swatch shows none and the box is grey
    const bool barvaShodna = shodne([](const tOblastTiskuVTisku& x) { return x.BarvaRameckuBgra; });
    eBarvaRamecku->SetBarvaBgra(barvaShodna ? a.BarvaRameckuBgra : 0);
    // Cleared after the colour is set, so that only a later change counts as the user's. Otherwise
    // the 0 shown for mixed colours could pass for a choice; the background swatch below is
    // treated likewise.
    eBarvaRamecku->SetZmenil(false);
    Zaskrtnuti(eRamecek, barvaShodna, a.BarvaRameckuBgra != 0);
    Zaskrtnuti(eRastr, shodne([](const tOblastTiskuVTisku& x) { return x.TisknoutRastr; }), a.TisknoutRastr);
    Zaskrtnuti(eTisknoutWms, shodne([](const tOblastTiskuVTisku& x) { return x.TisknoutWms; }), a.TisknoutWms);
    Zaskrtnuti(eTisknoutDxf, shodne([](const tOblastTiskuVTisku& x) { return x.TisknoutDxf; }), a.TisknoutDxf);
    Zaskrtnuti(eTisknoutCislovaniRostlin,
               shodne([](const tOblastTiskuVTisku& x) { return x.TisknoutCislovaniRostlin; }),
               a.TisknoutCislovaniRostlin);
    const bool obsahShodny = shodne([](const tOblastTiskuVTisku& x) { return x.Obsah; });
    Volba({eObsahPudorys, eObsahTeren}, obsahShodny ? (a.Obsah == 1 ? 1 : 0) : -1);
    ePozadiBarva->SetBarvaBgra(shodne([](const tOblastTiskuVTisku& x) { return x.PozadiBarvaBgra; }) ? a.PozadiBarvaBgra
                                                                                                   : 0);
    ePozadiBarva->SetZmenil(false);
    Volba({eVrstvyGlobalni, eVrstvyIndividualni},
          shodne([](const tOblastTiskuVTisku& x) { return x.ViditelneVrstvyPouzit; }) ? int(a.ViditelneVrstvyPouzit)
                                                                                       : -1);
    Volba({eSrafovaniGlobalni, eSrafovaniIndividualni},
          shodne([](const tOblastTiskuVTisku& x) { return x.TisknoutSrafovaniVlastni; })
              ? int(a.TisknoutSrafovaniVlastni)
              : -1);
    // TisknoutSrafovani is a number, not a flag: zero and above count as printed, below zero as
    // not printed. ZapisDoPrvku writes 0 or -1 accordingly.
    Zaskrtnuti(eSrafovaniIndividualniHodnota,
               shodne([](const tOblastTiskuVTisku& x) { return x.TisknoutSrafovani >= 0; }), a.TisknoutSrafovani >= 0);
    // the grey state is the user's to choose only where several areas are edited
    for (QCheckBox* c : {eRamecek, eRastr, eTisknoutWms, eTisknoutDxf, eTisknoutCislovaniRostlin,
                         eSrafovaniIndividualniHodnota})
        c->setTristate(VicePrvku());
    AktualizujOvladace();
}

// Both tests are phrased by what is not checked, so that mixed types, with no button on, answer
// true to both. Type 0 gives scale yes and size no, types 1 and 2 the reverse, and no type offers
// the scale and the size together.
bool TOblastTiskuForm::MeritkoZadane() const { return !eTypMeritka[1]->isChecked() && !eTypMeritka[2]->isChecked(); }

bool TOblastTiskuForm::VelikostZadana() const { return !eTypMeritka[0]->isChecked(); }

void TOblastTiskuForm::AktualizujOvladace() {
    const bool meritko = MeritkoZadane(), velikost = VelikostZadana(), jedna = !VicePrvku();
    QLineEdit* vstupy[3] = {eMeritko, eSirkaMm, eVyskaMm};
    QLineEdit* vysledky[3] = {eVysledneMeritko, eVyslednaSirkaMm, eVyslednaVyskaMm};
    for (int i = 0; i < 3; ++i) {
        // Row 0 is the scale, rows 1 and 2 the size. One area of type 0 shows an input for the
        // scale and results for the size; several areas of type 0 show the scale row alone, since
        // results are worked out for a single area only.
        const bool vstup = i == 0 ? meritko : velikost;
        vstupy[i]->setVisible(vstup);
        vysledky[i]->setVisible(jedna && !vstup);
        // a row with neither its field nor its result shows no label either
        fFormularMeritka->setRowVisible(fRadkyMeritka[i], vstup || jedna);
    }
    for (QPushButton* b : aMeritka) b->setEnabled(meritko);
    aVrstvy->setEnabled(!eVrstvyGlobalni->isChecked() && jedna);
    eSrafovaniIndividualniHodnota->setEnabled(!eSrafovaniGlobalni->isChecked());
    PrepocitejVysledky();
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
    // Everything is cleared first, so each early return leaves blanks and not figures of an
    // earlier choice. These fields are not among those whose textChanged is connected to this
    // method, so writing to them does not call it again.
    for (QLineEdit* e : {eSirka, eVyska, eVysledneMeritko, eVyslednaSirkaMm, eVyslednaVyskaMm}) e->clear();
    const int i = eRamec->currentIndex();
    IRamecProTisk* r = nullptr;
    if (CelyProjekt() && i >= 0 && i < int(fIdRamcu.size()))
        r = JakoRamecProTisk(CelyProjekt()->VsechnyPrvky.NajdiPrvek(fIdRamcu[size_t(i)]));
    if (!r) return;  // the chosen plan area has gone meanwhile: no size, no result
    const double W = r->DejSirkuRamce(), H = r->DejVyskuRamce();
    eSirka->setText(Cislo(W, 3));
    eVyska->setText(Cislo(H, 3));
    if (VicePrvku()) return;
    const int typ = fSkupinaMeritka->checkedId();
    if (typ == int(tTypMeritka::tmZadane)) {
        // This runs at every keystroke, so an unfinished expression must not raise an error: it
        // counts as zero and the results stay blank. The test below also keeps zero out of the
        // division.
        const double m = EvaluateExpressionOrZero(eMeritko->text());
        if (m <= 0) return;
        // Plan sizes are in metres and sheet sizes in millimetres, hence the 1000: 12.5 m at a
        // scale of 1:200 gives 12.5 * 1000 / 200 = 62.5 mm.
        eVyslednaSirkaMm->setText(Cislo(W * 1000 / m, 1));
        eVyslednaVyskaMm->setText(Cislo(H * 1000 / m, 1));
    } else if (typ > 0) {
        double w = 0, h = 0;
        try {
            w = EvaluateExpression(eSirkaMm->text().trimmed());
            h = EvaluateExpression(eVyskaMm->text().trimmed());
        } catch (const tQuvError&) {
            w = h = 0;  // either one bad: no box
        }
        const bool zaokrouhlene = typ == int(tTypMeritka::tmAutomatickyZaokrouhlene);
        const double m = tOblastTiskuVTisku::DejMaximalniMeritko(W, H, w, h, zaokrouhlene);
        if (m > 0) eVysledneMeritko->setText(Cislo(m, 2));
    }
}

void TOblastTiskuForm::PrectiOvladace() {
    const int i = eRamec->currentIndex();
    fCisloRamce = i >= 0 && i < int(fIdRamcu.size()) ? fIdRamcu[size_t(i)] : -1;
    // A new area cannot be confirmed without a plan area. For existing ones -1 is allowed and
    // means that their reference stays. The focus is set before the error is raised, as nothing
    // after the raise would run.
    if (Novy && fCisloRamce < 0) {
        eRamec->setFocus();
        RaiseError(QString::fromUtf8("Oblast pro tisk musí být vybrána."));
    }
    fTypMeritka = fSkupinaMeritka->checkedId();
    fMaX = CtiCislo(eX, fX);
    fMaY = CtiCislo(eY, fY);
    // Only inputs belonging to the chosen type are read. Text left in a hidden field can therefore
    // neither raise an error nor overwrite the stored value.
    fMaMeritko = MeritkoZadane() && CtiCislo(eMeritko, fMeritko);
    fMaSirku = VelikostZadana() && CtiCislo(eSirkaMm, fSirkaMm);
    fMaVysku = VelikostZadana() && CtiCislo(eVyskaMm, fVyskaMm);
}

void TOblastTiskuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* o = dynamic_cast<tOblastTiskuVTisku*>(&aPrvek);
    if (!o) return;
    if (fMaX) o->X = fX;
    if (fMaY) o->Y = fY;
    if (fCisloRamce >= 0) o->CisloRamce = fCisloRamce;
    if (fTypMeritka >= 0) o->TypMeritka = tTypMeritka(fTypMeritka);
    // The stored scale is at least 1, so an entry of 0 or 0.5 becomes 1.
    if (fMaMeritko) o->Meritko = std::max(1.0, fMeritko);
    // a box of no size has no scale to fit: the least is a millimetre
    if (fMaSirku) o->SirkaMm = std::max(1.0, fSirkaMm);
    if (fMaVysku) o->VyskaMm = std::max(1.0, fVyskaMm);
    // The frame has no flag of its own: colour 0 means none. A checked box with an untouched
    // swatch keeps a red frame red and gives black to an area that had 0; a newly picked colour
    // goes to all edited areas; a grey box matches no branch and changes nothing.
    if (eRamecek->checkState() == Qt::Unchecked)
        o->BarvaRameckuBgra = 0;
    else if (eRamecek->checkState() == Qt::Checked && eBarvaRamecku->Zmenil() && !eBarvaRamecku->IsNoColour())
        o->BarvaRameckuBgra = eBarvaRamecku->BarvaBgra();
    else if (eRamecek->checkState() == Qt::Checked && o->BarvaRameckuBgra == 0)
        o->BarvaRameckuBgra = 0xFF000000;  // checked with no frame line: a black one
    Priznak(eRastr, o->TisknoutRastr);
    Priznak(eTisknoutWms, o->TisknoutWms);
    Priznak(eTisknoutDxf, o->TisknoutDxf);
    Priznak(eTisknoutCislovaniRostlin, o->TisknoutCislovaniRostlin);
    if (eObsahPudorys->isChecked()) o->Obsah = 0;
    if (eObsahTeren->isChecked()) o->Obsah = 1;
    Volba(eVrstvyGlobalni, eVrstvyIndividualni, o->ViditelneVrstvyPouzit);
    Volba(eSrafovaniGlobalni, eSrafovaniIndividualni, o->TisknoutSrafovaniVlastni);
    if (eSrafovaniIndividualniHodnota->checkState() != Qt::PartiallyChecked)
        o->TisknoutSrafovani = eSrafovaniIndividualniHodnota->checkState() == Qt::Checked ? 0 : -1;
    // Unlike the frame's colour, this one is written without asking IsNoColour, because this
    // swatch allows the choice of no colour.
    if (ePozadiBarva->Zmenil()) o->PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
    // fVrstvy was taken from the first area in Nastav. Written to several, it would replace the
    // layer settings of the others with those of the first.
    if (!VicePrvku()) o->ViditelneVrstvy.Assign(&fVrstvy);
}

void InstalujDialogyPrvkuRozvrzeni() {
    // Each factory makes a new, still empty dialog without a parent, so the caller has to see to
    // its deletion. Filling it is left to Nastav. One class serves both kinds of plan area, and
    // the constructor argument decides which fields exist.
    RegisterElementDialog(kKodRamec, []() -> QDialog* { return new TRamecForm(true); });
    RegisterElementDialog(kKodRamecNepravidelny, []() -> QDialog* { return new TRamecForm(false); });
    RegisterElementDialog(kKodOblastTiskuVTisku, []() -> QDialog* { return new TOblastTiskuForm(); });
    RegisterElementDialog(kKodVlozenaLegenda, []() -> QDialog* { return new TVlozenaLegendaForm(); });
}
