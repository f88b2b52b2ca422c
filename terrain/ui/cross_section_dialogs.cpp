/*
 * Builds and registers two dialogs, one for a cross-section line in the plan and one for a
 * cross-section drawn on a sheet. Both can edit several elements at once: Nastav shows a value
 * only where the elements agree, and otherwise leaves the control blank, half-checked or
 * unselected. PrectiOvladace then parses the numeric fields into members, and ZapisDoPrvku copies
 * those and the remaining controls into one element per call, passing over what was left
 * undecided. PrectiOvladace therefore has to run before the first ZapisDoPrvku. In the sheet
 * dialog the Programove flag separates changes made by Nastav from those made by the user.
 */
#include "terrain/ui/cross_section_dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

#include "core/ui/colour_swatch.h"
#include "core/read_values.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/ui/element_dialogs.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "terrain/cross_section_elements.h"

namespace {

// Writes up to ten significant digits without trailing zeros, with the decimal sign of the current
// locale: 12.50 becomes 12.5 or 12,5.
QString Cislo(double v) { return QLocale().toString(v, 'g', 10); }

// The third state is offered only when the elements differ, so the user can go back to "leave as
// it is"; when they agree the box is just on or off, and hodnota is ignored in the other case.
void Zaskrtnuti(QCheckBox* c, bool shodne, bool hodnota) {
    c->setTristate(!shodne);
    c->setCheckState(shodne ? (hodnota ? Qt::Checked : Qt::Unchecked) : Qt::PartiallyChecked);
}

// Counterpart of Zaskrtnuti: a half-checked box leaves the field alone, so elements that differed
// keep their own values.
void Priznak(const QCheckBox* c, bool& pole) {
    if (c->checkState() != Qt::PartiallyChecked) pole = c->checkState() == Qt::Checked;
}

void NaplnPisma(QComboBox* c) { c->addItems(QFontDatabase::families()); }

/// The font's text and, when listed, its item.
void NastavPismo(QComboBox* c, bool shodne, const QString& pismo) {
    // A blank name stands for differing fonts; ZapisDoPrvku of either dialog does not write it
    // when several elements are edited.
    if (!shodne) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        return;
    }
    // findText gives -1 for a font that is not installed here. The text is set after the index,
    // because changing the index replaces the text; in this order the name of a missing font stays
    // in the box and survives the next write.
    const int i = c->findText(pismo);
    c->setCurrentIndex(i);
    c->setEditText(pismo);
}

QLineEdit* Edit(QWidget* rodic) { return new QLineEdit(rodic); }

// The minimum width follows the caption in the control's own font: a caption 80 pixels wide gives
// 104, so the layout can't squeeze the text away.
tBarva* Swatch(QWidget* rodic, const QString& popis) {
    auto* b = new tBarva(rodic);
    b->SetSmiBezBarvy(true);
    b->SetCaption(popis);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(popis) + 24);
    return b;
}

// Denominators offered in both scale lists, so 500 means 1 : 500. The lists are editable, so other
// values can be typed too.
constexpr int kMeritka[] = {10,   20,   25,   50,   100,   150,   200,   250,    500,    1000,   1500,
                            2000, 2500, 2880, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};

}  // namespace

// ---------------------------------------------------------------- section line

tPrurezTerenemForm::tPrurezTerenemForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Průřez terénem"));
    auto* f = new QFormLayout;
    // The controls get pHlavni as their parent, which deletes them; the members are only pointers
    // to them.
    eOznaceni = Edit(pHlavni);
    eOznaceni->setToolTip(QString::fromUtf8("Zadejte např. A pro vytvoření řezu A-A'"));
    eVelikostPisma = Edit(pHlavni);
    ePismo = new QComboBox(pHlavni);
    ePismo->setEditable(true);
    NaplnPisma(ePismo);
    // The letter after & becomes the Alt shortcut to the row's field, since addRow makes the field
    // the label's buddy. The letters have to differ within one dialog.
    f->addRow(QString::fromUtf8("O&značení průřezu:"), eOznaceni);
    f->addRow(QString::fromUtf8("&Velikost písma:"), eVelikostPisma);
    f->addRow(QString::fromUtf8("&Písmo:"), ePismo);
    fHlavniLayout->addLayout(f);
}

// The focus is set after the base class has handled the event, so that nothing done there takes it
// away again.
void tPrurezTerenemForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    eOznaceni->setFocus();
}

// The elements are read from v after the base call, not from av. With no element of this kind the
// controls stay as the constructor left them.
void tPrurezTerenemForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tPrurezTerenem*> p = PrvkyDruhu<tPrurezTerenem>(v);
    if (p.empty()) return;
    const tPrurezTerenem& a = *p.front();
    // The first element stands for all when they agree: sizes 3 and 3 show 3, while 3 and 5 show a
    // blank field, which ZapisDoPrvku then leaves unwritten.
    eOznaceni->setText(VsechnyShodne(p, [](const tPrurezTerenem& x) { return x.Oznaceni; }) ? a.Oznaceni : QString());
    eVelikostPisma->setText(
        VsechnyShodne(p, [](const tPrurezTerenem& x) { return x.VelikostPisma; }) ? Cislo(a.VelikostPisma) : QString());
    NastavPismo(ePismo, VsechnyShodne(p, [](const tPrurezTerenem& x) { return x.Pismo; }), a.Pismo);
}

// Parses the size once for all the elements. The result counts only when the field is not blank,
// which ZapisDoPrvku checks itself.
void tPrurezTerenemForm::PrectiOvladace() { fVelikost = EditSizeOrZero(eVelikostPisma); }

// An element of another kind is passed over by the cast.
void tPrurezTerenemForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* p = dynamic_cast<tPrurezTerenem*>(&aPrvek);
    if (!p) return;
    const bool jeden = !VicePrvku();
    // With one element an empty text is a real value, so a label can be cleared. With several it
    // may only mean that they differ: for A and B the field starts empty and both stay, but a
    // typed C goes to both.
    if (jeden || !eOznaceni->text().isEmpty()) p->Oznaceni = eOznaceni->text();
    // Unlike the label, a blank size is not written even for a single element, which keeps its
    // former size.
    if (!eVelikostPisma->text().trimmed().isEmpty()) p->VelikostPisma = fVelikost;
    if (jeden || !ePismo->currentText().isEmpty()) p->Pismo = ePismo->currentText();
}

// ---------------------------------------------------------------- cross-section on a sheet

tPrurezTerenemVTiskuForm::tPrurezTerenemVTiskuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Průřez terénem"));
    auto* horni = new QFormLayout;
    // Stays empty until Nastav lists the project's cross-sections. It is not editable, so one of
    // them can only be picked, not typed.
    ePrurezTerenem = new QComboBox(pHlavni);
    ePrurezTerenem->setToolTip(QString::fromUtf8("Průřezy terénem je třeba nejprve definovat v půdoryse"));
    horni->addRow(QString::fromUtf8("Průřez:"), ePrurezTerenem);
    eSirka = Edit(pHlavni);
    eVyska = Edit(pHlavni);
    horni->addRow(QString::fromUtf8("&Šířka:"), eSirka);
    horni->addRow(QString::fromUtf8("&Výška:"), eVyska);
    eRamecek = new QCheckBox(QString::fromUtf8("Zobrazit rámeček"), pHlavni);
    eRamecek->setToolTip(QString::fromUtf8("Rámeček kolem celého průřezu terénem"));
    horni->addRow(eRamecek);
    ePozadiBarva = Swatch(pHlavni, QString::fromUtf8("Barva pozadí"));
    horni->addRow(QString::fromUtf8("Pozadí:"), ePozadiBarva);
    eVnejsiOkrajBarva = Swatch(pHlavni, QString::fromUtf8("Barva vnějšího okraje"));
    eVnejsiOkrajSirka = Edit(pHlavni);
    eVnejsiOkrajSirka->setToolTip(QString::fromUtf8("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));
    auto* okraj = new QHBoxLayout;
    okraj->addWidget(eVnejsiOkrajBarva);
    okraj->addWidget(new QLabel(QString::fromUtf8("Šířka:"), pHlavni));
    okraj->addWidget(eVnejsiOkrajSirka);
    horni->addRow(QString::fromUtf8("Vnější okraj:"), okraj);
    eVnitrniOkraj = Edit(pHlavni);
    horni->addRow(QString::fromUtf8("Vnitřní okraj:"), eVnitrniOkraj);
    ePouzitNadmorskouVysku =
        new QCheckBox(QString::fromUtf8("Zobrazit nadmořskou výšku (místo relativní výšky)"), pHlavni);
    ePouzitNadmorskouVysku->setToolTip(
        QString::fromUtf8("Pokud volbu zapnete, použije se v modelacích terénu vyplněná hodnota udávající nadmořskou "
                          "výšku \"nuly\""));
    horni->addRow(ePouzitNadmorskouVysku);
    fHlavniLayout->addLayout(horni);

    // scales
    auto meritko = [&](const QString& nadpis, QRadioButton*& auto0, QRadioButton*& rucne1, QComboBox*& combo) {
        // Builds one scale group and hands its controls back through the pointer references. The
        // returned grid has rows 0 and 1 taken, which lets the caller add a row 2.
        auto* g = new QGroupBox(nadpis, pHlavni);
        auto* l = new QGridLayout(g);
        auto0 = new QRadioButton(QString::fromUtf8("automaticky podle prostoru k dispozici"), g);
        rucne1 = new QRadioButton(QString::fromUtf8("ručně zadané:"), g);
        // Nastav reaches this group through the radio button's group() to lift the exclusivity for
        // a moment, so the buttons can't do with the automatic exclusivity of siblings alone.
        auto* skupina = new QButtonGroup(g);
        skupina->addButton(auto0);
        skupina->addButton(rucne1);
        combo = new QComboBox(g);
        combo->setEditable(true);
        combo->setMaxVisibleItems(30);
        combo->setToolTip(QString::fromUtf8("Měřítko můžete vybrat ze seznamu nebo napsat ručně"));
        for (int m : kMeritka) combo->addItem(QString::number(m));
        l->addWidget(auto0, 0, 0, 1, 3);
        l->addWidget(rucne1, 1, 0);
        l->addWidget(new QLabel(QStringLiteral("1 :"), g), 1, 1);
        l->addWidget(combo, 1, 2);
        fHlavniLayout->addWidget(g);
        return l;
    };
    meritko(QString::fromUtf8("Měřítko délek:"), ePevneMeritkoDelka0, ePevneMeritkoDelka1, eMeritkoDelka);
    QGridLayout* vysky =
        meritko(QString::fromUtf8("Měřítko výšek:"), ePevneMeritkoVyska0, ePevneMeritkoVyska1, eMeritkoVyska);
    // The three arrays go together by index: multiple, tooltip and object name of one action. A
    // new multiple needs an entry in each, and the loop's bound has to follow.
    const int nasobky[6] = {1, 2, 3, 4, 5, 10};
    const char* napovedy[6] = {"Měřítko výšek stejné jako měřítko délek",  "Měřítko výšek 2x větší než měřítko délek",
                               "Měřítko výšek 3x větší než měřítko délek", "Měřítko výšek 4x větší než měřítko délek",
                               "Měřítko výšek 5x větší než měřítko délek", "Měřítko výšek 10x větší než měřítko délek"};
    const char* jmena[6] = {"aVMeritko1", "aVMeritko2", "aVMeritko3", "aVMeritko4", "aVMeritko5", "aVMeritko10"};
    auto* tlacitka = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        aVMeritko[i] = new QAction(QStringLiteral("x %1").arg(nasobky[i]), this);
        aVMeritko[i]->setObjectName(QString::fromLatin1(jmena[i]));
        aVMeritko[i]->setToolTip(QString::fromUtf8(napovedy[i]));
        aVMeritko[i]->setData(nasobky[i]);
        // The multiple is captured by value, since the array is local to the constructor and gone
        // by the time of a click.
        connect(aVMeritko[i], &QAction::triggered, this, [this, n = nasobky[i]] { VMeritku(n); });
        auto* b = new QToolButton(pHlavni);
        // The button takes its text, tooltip and enabled state from the action, so PovolMeritka
        // needs to switch only the actions.
        b->setDefaultAction(aVMeritko[i]);
        tlacitka->addWidget(b);
    }
    vysky->addLayout(tlacitka, 2, 0, 1, 3);
    // Connected after the lists are filled, so filling them does not come through here.
    connect(eMeritkoDelka, &QComboBox::editTextChanged, this, [this] {
        // Typing a length scale implies the manual choice. Values loaded by Nastav must not do so,
        // or an automatic scale would turn manual just by opening the dialog; with several
        // elements an undecided pair of buttons must stay undecided.
        if (!Programove && !VicePrvku()) ePevneMeritkoDelka1->setChecked(true);
        PovolMeritka();
    });
    // clicked comes only from the user, not from setChecked, so code that checks these buttons has
    // to call PovolMeritka itself.
    connect(ePevneMeritkoDelka0, &QRadioButton::clicked, this, [this] { PovolMeritka(); });
    connect(ePevneMeritkoDelka1, &QRadioButton::clicked, this, [this] { PovolMeritka(); });

    // texts
    auto* texty = new QFormLayout;
    ePismo = new QComboBox(pHlavni);
    ePismo->setEditable(true);
    NaplnPisma(ePismo);
    texty->addRow(QString::fromUtf8("Písmo:"), ePismo);
    eVelikostPisma = Edit(pHlavni);
    texty->addRow(QString::fromUtf8("Základní &velikost písma:"), eVelikostPisma);
    eTucne = new QCheckBox(QString::fromUtf8("Tučné"), pHlavni);
    eKurziva = new QCheckBox(QString::fromUtf8("Kurzíva"), pHlavni);
    eBarvaPismaBgra = Swatch(pHlavni, QString::fromUtf8("Barva písma"));
    auto* styl = new QHBoxLayout;
    styl->addWidget(eTucne);
    styl->addWidget(eKurziva);
    styl->addWidget(eBarvaPismaBgra);
    texty->addRow(styl);
    eNadpis = Edit(pHlavni);
    eNadpis->setToolTip(QString::fromUtf8("Hlavní nadpis; místo hvězdičky (*) se dosadí označení průřezu v půdorysu"));
    texty->addRow(QString::fromUtf8("Nadpis:"), eNadpis);
    eNadpisVelikostPisma = Edit(pHlavni);
    auto* nadpis = new QHBoxLayout;
    nadpis->addWidget(eNadpisVelikostPisma);
    fZarovnani = new QActionGroup(this);
    // At most one alignment is pressed, and none is allowed as well: that state stands for
    // elements that differ, and ZapisDoPrvku then leaves their alignment alone.
    fZarovnani->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Each row holds the object name, the tooltip and the button's text. The row's index is the
    // value stored in NadpisZarovnani: 0 left, 1 centre, 2 right, so the order must not change.
    const char* zarovnani[3][3] = {{"aNadpisZarovnaniVlevo", "Zarovnat nadpis vlevo", "vlevo"},
                                   {"aNadpisZarovnaniNaStred", "Zarovnat nadpis na střed", "na střed"},
                                   {"aNadpisZarovnaniVpravo", "Zarovnat nadpis vpravo", "vpravo"}};
    for (int i = 0; i < 3; ++i) {
        aNadpisZarovnani[i] = new QAction(QString::fromUtf8(zarovnani[i][2]), fZarovnani);
        aNadpisZarovnani[i]->setObjectName(QString::fromLatin1(zarovnani[i][0]));
        aNadpisZarovnani[i]->setToolTip(QString::fromUtf8(zarovnani[i][1]));
        aNadpisZarovnani[i]->setCheckable(true);
        auto* b = new QToolButton(pHlavni);
        b->setDefaultAction(aNadpisZarovnani[i]);
        nadpis->addWidget(b);
    }
    texty->addRow(QString::fromUtf8("Velikost písma nadpisu:"), nadpis);
    fHlavniLayout->addLayout(texty);

    // rows
    auto* rady = new QGridLayout;
    // Makes row r: the box that shows or hides an item of the drawing and, beside it, the caption
    // used for it. Both controls go back through the references.
    auto rada = [&](int r, const QString& popis, QCheckBox*& c, QLineEdit*& e) {
        c = new QCheckBox(popis, pHlavni);
        e = Edit(pHlavni);
        e->setToolTip(QString::fromUtf8("Popis, který se zobrazí u řezu"));
        rady->addWidget(c, r, 0);
        rady->addWidget(e, r, 1);
    };
    rada(0, QString::fromUtf8("Kóta terénu:"), eZobrazitKotyTerenu, ePopisKotaTerenu);
    rada(1, QString::fromUtf8("Srovnávací rovina:"), eZobrazitSrovnavaciRovinu, ePopisSrovnavaciRovina);
    rada(2, QString::fromUtf8("Staničení:"), eZobrazitStaniceni, ePopisStaniceni);
    rada(3, QString::fromUtf8("Sklon úseku:"), eZobrazitSklonVProcentech, ePopisSklonVProcentech);
    rada(4, QString::fromUtf8("Délka úseku:"), eZobrazitDelkyUseku, ePopisDelkaUseku);
    fHlavniLayout->addLayout(rady);
    eZobrazitVyskuNaKoncich =
        new QCheckBox(QString::fromUtf8("Zobrazit výšku na začátku, na konci a u srovnávací roviny"), pHlavni);
    eZobrazitBarevnyPrechod =
        new QCheckBox(QString::fromUtf8("Zobrazit barevné přechody pro znázornění výšek"), pHlavni);
    fHlavniLayout->addWidget(eZobrazitVyskuNaKoncich);
    fHlavniLayout->addWidget(eZobrazitBarevnyPrechod);
    auto* barvy = new QFormLayout;
    ePrechodKryti = Edit(pHlavni);
    ePrechodKryti->setToolTip(QString::fromUtf8("100 % = plně viditelné, 50 % = průsvitné apod."));
    barvy->addRow(QString::fromUtf8("Krytí barevných přechodů [%]:"), ePrechodKryti);
    eHlavniCaraBarvaBgra = Swatch(pHlavni, QString::fromUtf8("Barva hlavní čáry"));
    eOstatniCaryBarvaBgra = Swatch(pHlavni, QString::fromUtf8("Barva ostatních čar"));
    auto* cary = new QHBoxLayout;
    cary->addWidget(eHlavniCaraBarvaBgra);
    cary->addWidget(eOstatniCaryBarvaBgra);
    barvy->addRow(cary);
    fHlavniLayout->addLayout(barvy);
}

// PovolMeritka is called here too because Nastav returns before its own call when there is no
// element to load.
void tPrurezTerenemVTiskuForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    PovolMeritka();
    eSirka->setFocus();
}

// The height multiples are computed from the length scale, so they are available only while that
// scale is manual and filled in.
void tPrurezTerenemVTiskuForm::PovolMeritka() {
    const bool povolit = ePevneMeritkoDelka1->isChecked() && !eMeritkoDelka->currentText().isEmpty();
    for (QAction* a : aVMeritko) a->setEnabled(povolit);
}

// A larger height scale has a smaller denominator, hence the division. With lengths at 1 : 500, x2
// gives 250; with 1 : 1000, x3 gives 333.33, rounded to a tenth as 333.3.
void tPrurezTerenemVTiskuForm::VMeritku(int aNasobek) {
    if (eMeritkoDelka->currentText().trimmed().isEmpty()) return;
    const double d = ComboBoxFloatOrZero(eMeritkoDelka);
    // Covers a typed zero and a negative scale, from which no height scale can be derived.
    if (d <= 0) return;
    eMeritkoVyska->setEditText(Cislo(std::round(d / aNasobek * 10) / 10));
    // Editing the height scale has no handler that selects the manual choice, unlike the length
    // scale, so it is done here.
    ePevneMeritkoVyska1->setChecked(true);
}

void tPrurezTerenemVTiskuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    // Held for the whole loading so that the handler of eMeritkoDelka does not take it for typing.
    // Each way out has to clear it, the early return included.
    Programove = true;
    TVecForm::Nastav(av, aOkno, aNovy);
    // The list and fPrurezyTerenem run in parallel: item i has its element's id at position i.
    // They are cleared and filled together, since PrectiOvladace turns the index into an id.
    ePrurezTerenem->clear();
    fPrurezyTerenem.clear();
    if (tProjekt* projekt = CelyProjekt())
        for (tObjektQv* p : projekt->VsechnyPrvky)
            if (p->WhoAmI(nullptr, nullptr) == kKodPrurezTerenem) {
                ePrurezTerenem->addItem(static_cast<tPrurezTerenem*>(p)->Oznaceni);
                fPrurezyTerenem.push_back(p->IdPrvku());
            }
    // Adding the first item to an empty list selects it. Without this reset the first
    // cross-section would look chosen and would be written to the elements.
    ePrurezTerenem->setCurrentIndex(-1);
    const std::vector<tPrurezTerenemVTisku*> e = PrvkyDruhu<tPrurezTerenemVTisku>(v);
    if (e.empty()) {
        Programove = false;
        return;
    }
    using T = tPrurezTerenemVTisku;
    const T& a = *e.front();
    const tTerenPrurezParametryZobrazeni& pa = a.Parametry;
    if (VsechnyShodne(e, [](const T& x) { return x.CisloPrurezuTerenem; }))
        for (size_t i = 0; i < fPrurezyTerenem.size(); ++i)
            if (fPrurezyTerenem[i] == a.CisloPrurezuTerenem) ePrurezTerenem->setCurrentIndex(int(i));
    // pole is a small function that reads one field; it serves both to compare the elements and to
    // get the value of the first one.
    auto cislo = [&](QLineEdit* ed, auto pole) { ed->setText(VsechnyShodne(e, pole) ? Cislo(pole(a)) : QString()); };
    auto cisloCombo = [&](QComboBox* c, auto pole) {
        // Drops the current list item first, which also clears the text; the value then goes in as
        // free text, whether or not the list has it.
        c->setCurrentIndex(-1);
        c->setEditText(VsechnyShodne(e, pole) ? Cislo(pole(a)) : QString());
    };
    auto priznak = [&](QCheckBox* c, auto pole) { Zaskrtnuti(c, VsechnyShodne(e, pole), pole(a)); };
    auto barva = [&](tBarva* b, auto pole) {
        // The colour 0 shown for differing elements is only a placeholder. The changed mark is
        // cleared after the colour is set, so ZapisDoPrvku writes a colour only if it was changed
        // later.
        b->SetBarvaBgra(VsechnyShodne(e, pole) ? pole(a) : 0);
        b->SetZmenil(false);
    };
    auto text = [&](QLineEdit* ed, auto pole) { ed->setText(VsechnyShodne(e, pole) ? pole(a) : QString()); };
    auto dvojice = [&](QRadioButton* r0, QRadioButton* r1, auto pole) {
        if (VsechnyShodne(e, pole)) {
            (pole(a) ? r1 : r0)->setChecked(true);
        } else {
            // An exclusive group does not let its checked button be unchecked, so the exclusivity
            // is lifted while both are cleared. Neither being checked means that the elements
            // differ.
            r0->group()->setExclusive(false);
            r0->setChecked(false);
            r1->setChecked(false);
            r0->group()->setExclusive(true);
        }
    };
    cislo(eSirka, [](const T& x) { return x.Sirka; });
    cislo(eVyska, [](const T& x) { return x.Vyska; });
    priznak(eRamecek, [](const T& x) { return x.Ramecek; });
    barva(ePozadiBarva, [](const T& x) { return x.PozadiBarvaBgra; });
    barva(eVnejsiOkrajBarva, [](const T& x) { return x.VnejsiOkrajBarvaBgra; });
    cislo(eVnejsiOkrajSirka, [](const T& x) { return x.VnejsiOkrajSirka; });
    cislo(eVnitrniOkraj, [](const T& x) { return x.Parametry.VnitrniOkraj; });
    priznak(ePouzitNadmorskouVysku, [](const T& x) { return x.Parametry.PouzitNadmorskouVysku; });
    dvojice(ePevneMeritkoDelka0, ePevneMeritkoDelka1, [](const T& x) { return x.Parametry.PevneMeritkoDelka; });
    cisloCombo(eMeritkoDelka, [](const T& x) { return x.Parametry.MeritkoDelka; });
    dvojice(ePevneMeritkoVyska0, ePevneMeritkoVyska1, [](const T& x) { return x.Parametry.PevneMeritkoVyska; });
    cisloCombo(eMeritkoVyska, [](const T& x) { return x.Parametry.MeritkoVyska; });
    NastavPismo(ePismo, VsechnyShodne(e, [](const T& x) { return x.Parametry.Pismo; }), pa.Pismo);
    cislo(eVelikostPisma, [](const T& x) { return x.Parametry.VelikostPisma; });
    priznak(eTucne, [](const T& x) { return x.Parametry.Tucne; });
    priznak(eKurziva, [](const T& x) { return x.Parametry.Kurziva; });
    barva(eBarvaPismaBgra, [](const T& x) { return x.Parametry.BarvaPismaBgra; });
    text(eNadpis, [](const T& x) { return x.Parametry.Nadpis; });
    cislo(eNadpisVelikostPisma, [](const T& x) { return x.Parametry.NadpisVelikostPisma; });
    for (QAction* z : aNadpisZarovnani) z->setChecked(false);
    // The bound keeps the index within the three actions. Another stored value leaves none
    // pressed, and so it survives a write unless the user picks an alignment.
    if (VsechnyShodne(e, [](const T& x) { return x.Parametry.NadpisZarovnani; }) && pa.NadpisZarovnani <= 2)
        aNadpisZarovnani[pa.NadpisZarovnani]->setChecked(true);
    priznak(eZobrazitKotyTerenu, [](const T& x) { return x.Parametry.ZobrazitKotyTerenu; });
    text(ePopisKotaTerenu, [](const T& x) { return x.Parametry.PopisKotaTerenu; });
    priznak(eZobrazitSrovnavaciRovinu, [](const T& x) { return x.Parametry.ZobrazitSrovnavaciRovinu; });
    text(ePopisSrovnavaciRovina, [](const T& x) { return x.Parametry.PopisSrovnavaciRovina; });
    priznak(eZobrazitStaniceni, [](const T& x) { return x.Parametry.ZobrazitStaniceni; });
    text(ePopisStaniceni, [](const T& x) { return x.Parametry.PopisStaniceni; });
    priznak(eZobrazitSklonVProcentech, [](const T& x) { return x.Parametry.ZobrazitSklonVProcentech; });
    text(ePopisSklonVProcentech, [](const T& x) { return x.Parametry.PopisSklonVProcentech; });
    priznak(eZobrazitDelkyUseku, [](const T& x) { return x.Parametry.ZobrazitDelkyUseku; });
    text(ePopisDelkaUseku, [](const T& x) { return x.Parametry.PopisDelkaUseku; });
    priznak(eZobrazitVyskuNaKoncich, [](const T& x) { return x.Parametry.ZobrazitVyskuNaKoncich; });
    priznak(eZobrazitBarevnyPrechod, [](const T& x) { return x.Parametry.ZobrazitBarevnyPrechod; });
    cislo(ePrechodKryti, [](const T& x) { return x.Parametry.PrechodKryti; });
    barva(eHlavniCaraBarvaBgra, [](const T& x) { return x.Parametry.HlavniCaraBarvaBgra; });
    barva(eOstatniCaryBarvaBgra, [](const T& x) { return x.Parametry.OstatniCaryBarvaBgra; });
    // Needed explicitly, because checking the radio buttons from code emits no clicked and an
    // unchanged scale text emits no change either.
    PovolMeritka();
    Programove = false;
}

void tPrurezTerenemVTiskuForm::PrectiOvladace() {
    const int i = ePrurezTerenem->currentIndex();
    // -1 stands for no cross-section chosen: nothing picked, elements that differ, or an id that
    // is no longer in the list.
    fCisloPrurezu = i >= 0 && i < int(fPrurezyTerenem.size()) ? fPrurezyTerenem[size_t(i)] : -1;
    // Only a new element must have a cross-section picked. For existing ones -1 is accepted, and
    // ZapisDoPrvku keeps the reference they have.
    if (Novy && fCisloPrurezu < 0) {
        ePrurezTerenem->setFocus();
        ShowWarningAndAbort(QString::fromUtf8("Průřez terénem musí být vybrán."));
    }
    // A value beyond what the project keeps is refused with the range
    // message: it would come back as the default at the next opening.
    auto edit = [](QLineEdit* e, tCislo& c, double mez = kNejvetsiRozmerPrvku) {
        // ma tells a blank field from a typed 0: the blank leaves each element's value, while 0
        // overwrites it.
        c.ma = !e->text().trimmed().isEmpty();
        c.v = EditFloatInRange(e, -mez, mez, true);
    };
    edit(eSirka, fSirka);
    edit(eVyska, fVyska);
    edit(eVnejsiOkrajSirka, fVnejsiOkrajSirka);
    edit(eVnitrniOkraj, fVnitrniOkraj);
    edit(eVelikostPisma, fVelikostPisma);
    edit(eNadpisVelikostPisma, fNadpisVelikostPisma);
    // The opacity and the two scales have limits of their own; the other fields share the default
    // limit for sizes.
    edit(ePrechodKryti, fPrechodKryti, kNejvetsiKrytiPrurezu);
    // lineEdit() exists only because the constructor made the scale lists editable; for a plain
    // list it would be null.
    edit(eMeritkoDelka->lineEdit(), fMeritkoDelka, kNejvetsiMeritkoPrurezu);
    edit(eMeritkoVyska->lineEdit(), fMeritkoVyska, kNejvetsiMeritkoPrurezu);
}

// Called for one element at a time with what PrectiOvladace stored, so the numbers are parsed once
// and a refused value is found there, before anything is written.
void tPrurezTerenemVTiskuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* e = dynamic_cast<tPrurezTerenemVTisku*>(&aPrvek);
    if (!e) return;
    tTerenPrurezParametryZobrazeni& p = e->Parametry;
    auto cislo = [](const tCislo& c, double& pole) {
        if (c.ma) pole = c.v;
    };
    cislo(fSirka, e->Sirka);
    cislo(fVyska, e->Vyska);
    cislo(fVnejsiOkrajSirka, e->VnejsiOkrajSirka);
    cislo(fVnitrniOkraj, p.VnitrniOkraj);
    cislo(fMeritkoDelka, p.MeritkoDelka);
    cislo(fMeritkoVyska, p.MeritkoVyska);
    cislo(fVelikostPisma, p.VelikostPisma);
    cislo(fNadpisVelikostPisma, p.NadpisVelikostPisma);
    cislo(fPrechodKryti, p.PrechodKryti);
    if (fCisloPrurezu >= 0) {
        e->CisloPrurezuTerenem = fCisloPrurezu;
        // Follows the assignment, because the element's reference has to be looked up by the new
        // number.
        e->DohledejPrurezTerenem();
    }
    auto barva = [](const tBarva* b, TAlphaColor& pole) {
        // Compares no colours: a swatch the user did not change is skipped, so elements with
        // different colours keep them.
        if (b->Zmenil()) pole = b->BarvaBgra();
    };
    barva(ePozadiBarva, e->PozadiBarvaBgra);
    barva(eVnejsiOkrajBarva, e->VnejsiOkrajBarvaBgra);
    barva(eBarvaPismaBgra, p.BarvaPismaBgra);
    barva(eHlavniCaraBarvaBgra, p.HlavniCaraBarvaBgra);
    barva(eOstatniCaryBarvaBgra, p.OstatniCaryBarvaBgra);
    Priznak(eRamecek, e->Ramecek);
    Priznak(ePouzitNadmorskouVysku, p.PouzitNadmorskouVysku);
    Priznak(eTucne, p.Tucne);
    Priznak(eKurziva, p.Kurziva);
    Priznak(eZobrazitBarevnyPrechod, p.ZobrazitBarevnyPrechod);
    Priznak(eZobrazitVyskuNaKoncich, p.ZobrazitVyskuNaKoncich);
    Priznak(eZobrazitKotyTerenu, p.ZobrazitKotyTerenu);
    Priznak(eZobrazitSrovnavaciRovinu, p.ZobrazitSrovnavaciRovinu);
    Priznak(eZobrazitStaniceni, p.ZobrazitStaniceni);
    Priznak(eZobrazitSklonVProcentech, p.ZobrazitSklonVProcentech);
    Priznak(eZobrazitDelkyUseku, p.ZobrazitDelkyUseku);
    // Two separate tests instead of an else: with neither button checked, as for differing
    // elements, the flag stays as it was.
    if (ePevneMeritkoDelka0->isChecked()) p.PevneMeritkoDelka = false;
    if (ePevneMeritkoDelka1->isChecked()) p.PevneMeritkoDelka = true;
    if (ePevneMeritkoVyska0->isChecked()) p.PevneMeritkoVyska = false;
    if (ePevneMeritkoVyska1->isChecked()) p.PevneMeritkoVyska = true;
    // A blank font is not written even for a single element, unlike the captions below.
    if (!ePismo->currentText().isEmpty()) p.Pismo = ePismo->currentText();
    const bool jeden = !VicePrvku();
    auto text = [jeden](const QLineEdit* ed, QString& pole) {
        // For one element an emptied caption is stored as empty; for several an empty field may
        // just mean different captions, so it is left out.
        if (jeden || !ed->text().isEmpty()) pole = ed->text();
    };
    text(eNadpis, p.Nadpis);
    text(ePopisKotaTerenu, p.PopisKotaTerenu);
    text(ePopisSrovnavaciRovina, p.PopisSrovnavaciRovina);
    text(ePopisStaniceni, p.PopisStaniceni);
    text(ePopisDelkaUseku, p.PopisDelkaUseku);
    text(ePopisSklonVProcentech, p.PopisSklonVProcentech);
    // With no alignment pressed the loop writes nothing, and the element keeps its stored value.
    for (uint8_t z = 0; z < 3; ++z)
        if (aNadpisZarovnani[z]->isChecked()) p.NadpisZarovnani = z;
}

// Has to run before a dialog for either kind is asked for. The functions create a new dialog at
// each call and give it no parent here, so no state carries over from one opening to the next.
void InstalujDialogyRezu() {
    RegisterElementDialog(kKodPrurezTerenem, []() -> QDialog* { return new tPrurezTerenemForm(); });
    RegisterElementDialog(kKodPrurezTerenemVTisku, []() -> QDialog* { return new tPrurezTerenemVTiskuForm(); });
}
