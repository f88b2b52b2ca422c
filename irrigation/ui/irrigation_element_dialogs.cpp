/*
 * Builds the property dialogs of sprinklers, pipes and couplings, each of which edits one element
 * or several at once. Nastav fills the controls and leaves a box empty or undecided where the
 * elements differ. PrectiOvladace then turns the number boxes into members, and ZapisDoPrvku
 * writes those members and the other controls into one element, so the reading has to come before
 * the first write. Whatever is empty or undecided for several elements is left as each element has
 * it. The sprinkler dialog can also fill its controls from the catalogue, which changes no element
 * by itself.
 */
#include "irrigation/ui/irrigation_element_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/expression.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/ui/element_dialogs.h"
#include "plantdb/ui/plant_label_frame.h"
#include "irrigation/coupling.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"
#include "irrigation/sprinkler_catalogue.h"
#include "irrigation/ui/sprinkler_catalogue_dialogs.h"
#include "platform/errors.h"

namespace {

// Fifteen significant digits hide the binary rounding: 0.1 + 0.2 shows as 0.3 and not as
// 0.30000000000000004. The decimal mark follows the locale.
QString Cislo(double v) { return QLocale().toString(v, 'g', 15); }

/// The field's value when every element has the same one, else nothing.
template <class T, class F>
bool Shodne(const std::vector<T*>& t, F pole) {
    // The test for an empty list lets callers use t.front() whenever this returns true.
    return !t.empty() && VsechnyShodne(t, pole);
}

QLineEdit* Edit(QWidget* rodic) {
    auto* e = new QLineEdit(rodic);
    e->setMaximumWidth(90);
    return e;
}

/// Shows a check box for a Boolean field of all elements: ticked, clear, or undecided when they differ.
template <class T, class F>
void UkazZaskrtnuti(QCheckBox* c, const std::vector<T*>& t, F pole, bool vice) {
    // The third state is offered only for several elements, where it means "leave each as it is".
    // With one element the user can only choose yes or no.
    c->setTristate(vice);
    if (t.empty()) return;
    if (VsechnyShodne(t, pole))
        c->setCheckState(pole(*t.front()) ? Qt::Checked : Qt::Unchecked);
    else
        c->setCheckState(Qt::PartiallyChecked);
}

// A clear box is a decision too; only the partial state means that the elements keep their own
// values.
bool Rozhodnuto(const QCheckBox* c) { return c->checkState() != Qt::PartiallyChecked; }

/// The label frame with the hints these dialogs give.
TfrKotyFrame* RamecPopisku(QWidget* rodic) {
    auto* f = new TfrKotyFrame(rodic);
    f->PripojSpendliky(nullptr, false);
    f->eKotaVynesena->setToolTip(
        QString::fromUtf8("Zapněte, pokud chcete mít možnost ručně umístit popisek na "
                          "výkrese; v opačném případě je popisek umístěn automaticky"));
    f->eKotaBezVynaseci->setToolTip(QString::fromUtf8("Potlačit vynášecí čáru u popisku"));
    f->eKotaBezPodtrzeni->setToolTip(QString::fromUtf8("Nepodtrhávat popisek"));
    f->eKotaZobrazit->setToolTip(QString::fromUtf8("Pokud nechcete u tohoto prvku zobrazovat popisek, volbu vypněte"));
    return f;
}

/// Fills the label frame from the label fields of all elements.
template <class T>
void UkazPopisek(TfrKotyFrame* f, const std::vector<T*>& t, bool vice) {
    // This box is the reverse of its field: it is ticked when the label is not suppressed.
    // ZapisPopisek turns it back.
    UkazZaskrtnuti(
        f->eKotaZobrazit, t, [](const T& x) { return !x.PotlacitKotu; }, vice);
    UkazZaskrtnuti(
        f->eKotaVynesena, t, [](const T& x) { return x.VynesenaKota; }, vice);
    UkazZaskrtnuti(
        f->eKotaBezVynaseci, t, [](const T& x) { return bool(x.Kota.par & tKota::kBezVynasecoCary); }, vice);
    UkazZaskrtnuti(
        f->eKotaBezPodtrzeni, t, [](const T& x) { return bool(x.Kota.par & tKota::kBezPodtrzeni); }, vice);
    // Index -1 shows no alignment when the elements differ, and ZapisPopisek takes a negative
    // index as "do not change".
    f->eKotaZarovnani->setCurrentIndex(
        Shodne(t, [](const T& x) { return x.Kota.Zarovnani; }) ? int(t.front()->Kota.Zarovnani) : -1);
    f->PovolAkce();
}

/// Writes what the label frame decides into one element.
template <class T>
void ZapisPopisek(const TfrKotyFrame* f, T& x) {
    if (Rozhodnuto(f->eKotaZobrazit)) x.PotlacitKotu = f->eKotaZobrazit->checkState() == Qt::Unchecked;
    if (Rozhodnuto(f->eKotaVynesena)) x.VynesenaKota = f->eKotaVynesena->checkState() == Qt::Checked;
    // Taken from the box, not from the element. Both line options count only for a label placed by
    // hand: unless this box is ticked, a decided option clears its bit even when it is ticked
    // itself.
    const bool vynesena = f->eKotaVynesena->checkState() == Qt::Checked;
    const std::pair<const QCheckBox*, uint8_t> bity[] = {{f->eKotaBezVynaseci, tKota::kBezVynasecoCary},
                                                         {f->eKotaBezPodtrzeni, tKota::kBezPodtrzeni}};
    // Each option changes its own bit of par and leaves the others alone; an undecided one is
    // skipped, so the elements may go on differing in it.
    for (const auto& [c, bit] : bity) {
        if (!Rozhodnuto(c)) continue;
        if (c->checkState() == Qt::Checked && vynesena)
            x.Kota.par |= bit;
        else
            x.Kota.par &= uint8_t(~bit);
    }
    if (f->eKotaZarovnani->currentIndex() >= 0) x.Kota.Zarovnani = uint8_t(f->eKotaZarovnani->currentIndex());
}

/// The section names of the project (with the coloured ones) into the box.
void NaplnSekce(QComboBox* c, const tProjekt* p) {
    QStringList s;
    if (p) p->DejNazvySekciZavlah(s, true);
    // Elements without a section would otherwise put a blank line in the list.
    s.removeAll(QString());
    s.sort(Qt::CaseInsensitive);
    // The text is saved and put back because refilling an editable box makes its first item
    // current: an element with no section would seem to belong to the first one.
    const QString text = c->currentText();
    c->clear();
    c->addItems(s);
    c->setCurrentText(text);
}

}  // namespace

QComboBox* VytvorPoleSekce(QWidget* aRodic) {
    auto* c = new QComboBox(aRodic);
    // Editable, so that a section no element has yet can be typed. The names are filled in by
    // Nastav, once the project is known.
    c->setEditable(true);
    c->setToolTip(QString::fromUtf8("Napište nebo vyberte název sekce"));
    c->setObjectName(QStringLiteral("eSekce"));
    return c;
}

// ------------------------------------------------------------ the sprinkler

TZavlahaPostrikovacForm::TZavlahaPostrikovacForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Postřikovač"));
    setProperty("HelpContext", 255);
    auto* stranky = new QTabWidget(pHlavni);
    auto* zakladni = new QWidget(stranky);
    auto* l = new QHBoxLayout(zakladni);
    auto* vlevo = new QFormLayout;
    eVyrobce = new QComboBox(zakladni);
    eVyrobce->setEditable(true);
    eVyrobce->setObjectName(QStringLiteral("eVyrobce"));
    vlevo->addRow(QString::fromUtf8("Výrobce:"), eVyrobce);
    eModel = new QLineEdit(zakladni);
    eModel->setObjectName(QStringLiteral("eModel"));
    vlevo->addRow(QString::fromUtf8("Model:"), eModel);
    ePopis = new QPlainTextEdit(zakladni);
    ePopis->setMaximumHeight(54);
    vlevo->addRow(QString::fromUtf8("Popis:"), ePopis);
    auto* prevzit = new QPushButton(QString::fromUtf8("Načíst z databáze..."), zakladni);
    prevzit->setObjectName(QStringLiteral("aPrevzit"));
    prevzit->setToolTip(QString::fromUtf8("Načíst parametry z databáze postřikovačů..."));
    vlevo->addRow(QString(), prevzit);
    eTyp = new QGroupBox(QString::fromUtf8("Typ postřikovače:"), zakladni);
    auto* th = new QVBoxLayout(eTyp);
    // Neither button starts checked. As both share one parent, Qt lets only one of them be checked
    // at a time.
    eTypKruh = new QRadioButton(QString::fromUtf8("kruhový nebo kruhová výseč"), eTyp);
    eTypObdelnik = new QRadioButton(QString::fromUtf8("obdélník"), eTyp);
    th->addWidget(eTypKruh);
    th->addWidget(eTypObdelnik);
    vlevo->addRow(eTyp);
    eZavit = new QComboBox(zakladni);
    // The items follow the values of tZavlahyTypZavitu, 0 to 2, because the list index is
    // converted straight to the enum and back.
    eZavit->addItems({QString::fromUtf8("- nezadáno -"), QString::fromUtf8("vnitřní"), QString::fromUtf8("vnější")});
    vlevo->addRow(QString::fromUtf8("Závit:"), eZavit);
    eTlak = Edit(zakladni);
    vlevo->addRow(QString::fromUtf8("Pracovní tlak [bar]:"), eTlak);
    ePrutok = Edit(zakladni);
    vlevo->addRow(QString::fromUtf8("Průtok [m3/hod.]:"), ePrutok);
    eVysuv = Edit(zakladni);
    vlevo->addRow(QString::fromUtf8("Výsuv [m]:"), eVysuv);
    ePrumerPotrubi = Edit(zakladni);
    vlevo->addRow(QString::fromUtf8("Průměr potrubí [\"]:"), ePrumerPotrubi);
    eCena = Edit(zakladni);
    vlevo->addRow(QString::fromUtf8("Cena:"), eCena);
    auto* vpravo = new QVBoxLayout;
    auto* fv = new QFormLayout;
    eSekce = VytvorPoleSekce(zakladni);
    fv->addRow(QString::fromUtf8("Sekce:"), eSekce);
    eDosah = Edit(zakladni);
    eDosah->setObjectName(QStringLiteral("eDosah"));
    fv->addRow(QString::fromUtf8("Vzdálenost pro připojování potrubí [m]:"), eDosah);
    eVelikostVPudoryse = Edit(zakladni);
    fv->addRow(QString::fromUtf8("Velikost postřikovače v půdorysu [m]:"), eVelikostVPudoryse);
    vpravo->addLayout(fv);
    pgKruh = new QGroupBox(QString::fromUtf8("Vlastnosti kruhového postřikovače"), zakladni);
    auto* fk = new QFormLayout(pgKruh);
    RadekRozsahu(fk, pgKruh, "Možný poloměr [m]:", ePolomerOd, ePolomerDo);
    RadekRozsahu(fk, pgKruh, "Možný úhel [°]:", eUhelOd, eUhelDo);
    ePolomer = Edit(pgKruh);
    ePolomer->setObjectName(QStringLiteral("ePolomer"));
    fk->addRow(QString::fromUtf8("Poloměr [m]:"), ePolomer);
    eUhelPostrikovace = Edit(pgKruh);
    eUhelPostrikovace->setObjectName(QStringLiteral("eUhelPostrikovace"));
    fk->addRow(QString::fromUtf8("Úhel [°]:"), eUhelPostrikovace);
    pgObdelnik = new QGroupBox(QString::fromUtf8("Vlastnosti obdélníkového postřikovače"), zakladni);
    auto* fo = new QFormLayout(pgObdelnik);
    eSirka = Edit(pgObdelnik);
    eDelka = Edit(pgObdelnik);
    fo->addRow(QString::fromUtf8("Šířka [m]:"), eSirka);
    fo->addRow(QString::fromUtf8("Délka [m]:"), eDelka);
    vpravo->addWidget(pgKruh);
    vpravo->addWidget(pgObdelnik);
    vpravo->addStretch(1);
    l->addLayout(vlevo, 1);
    l->addLayout(vpravo, 1);
    stranky->addTab(zakladni, QString::fromUtf8("Základní vlastnosti"));
    auto* popisky = new QWidget(stranky);
    auto* lp = new QVBoxLayout(popisky);
    frKoty = RamecPopisku(popisky);
    lp->addWidget(frKoty);
    lp->addStretch(1);
    stranky->addTab(popisky, QString::fromUtf8("Popisky"));
    fHlavniLayout->addWidget(stranky);
    // Filling the box makes the first maker its text. Nastav then replaces it with the sprinklers'
    // own maker, or with nothing when they differ.
    eVyrobce->addItems(ZavlahyDb().DejVyrobce());
    connect(prevzit, &QPushButton::clicked, this, [this] { aPrevzitExecute(); });
    // The catalogue is opened through a lambda, which drops the button's checked argument. Both
    // radio buttons below lead to the same method, which reads both states anew, so the order of
    // their signals does not matter.
    connect(eTypKruh, &QRadioButton::toggled, this, [this] { UkazStranky(); });
    connect(eTypObdelnik, &QRadioButton::toggled, this, [this] { UkazStranky(); });
    UkazStranky();
}

// With sprinklers of both kinds neither button is checked and both groups are hidden. Hiding
// affects only the view: PrectiOvladace reads the boxes of a hidden group as well.
void TZavlahaPostrikovacForm::UkazStranky() {
    pgKruh->setVisible(eTypKruh->isChecked());
    pgObdelnik->setVisible(eTypObdelnik->isChecked());
}

void TZavlahaPostrikovacForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    // The base goes first, since v, from which the sprinklers are taken below, is not set in this
    // method.
    TVecForm::Nastav(av, aOkno, aNovy);
    NaplnSekce(eSekce, CelyProjekt());
    // Elements of other kinds are left out. With no sprinkler at all the remaining controls stay
    // as they were built.
    const std::vector<tZavlahaPostrikovac*> t = PrvkyDruhu<tZavlahaPostrikovac>(v);
    if (t.empty()) return;
    const tZavlahaPostrikovac& a = *t.front();
    const bool vice = t.size() > 1;
    // Gives the first sprinkler's text when all agree, else an empty one, which ZapisDoPrvku does
    // not write over several sprinklers.
    auto text = [&](auto pole) { return Shodne(t, pole) ? pole(a) : QString(); };
    eVyrobce->setCurrentText(text([](const tZavlahaPostrikovac& x) { return x.Vyrobce; }));
    eModel->setText(text([](const tZavlahaPostrikovac& x) { return x.Model; }));
    ePopis->setPlainText(text([](const tZavlahaPostrikovac& x) { return x.Popis; }));
    eSekce->setCurrentText(text([](const tZavlahaPostrikovac& x) { return x.Sekce; }));
    // Radio buttons have no mixed state, so for differing kinds the whole group is disabled.
    // ZapisDoPrvku and PrevzitZKatalogu test that to leave each sprinkler its kind.
    const bool typ = Shodne(t, [](const tZavlahaPostrikovac& x) { return x.Typ; });
    eTyp->setEnabled(typ);
    if (typ) (a.Typ == tpPostrikovacObdelnik ? eTypObdelnik : eTypKruh)->setChecked(true);
    // A value beyond the three items is shown as no choice, as differing values are.
    eZavit->setCurrentIndex(
        Shodne(t, [](const tZavlahaPostrikovac& x) { return x.Zavit; }) && a.Zavit <= 2 ? int(a.Zavit) : -1);
    // iZaporne tells how a negative value is shown. For most fields it stands for "unset" and
    // gives an empty box, so a Tlak of -1 shows nothing, while a Dosah of -1 is shown as a number.
    struct {
        QLineEdit* e;
        double tZavlahaPostrikovac::*pole;
        bool iZaporne;
    } const cisla[] = {{eDosah, &tZavlahaPostrikovac::Dosah, true},
                       {eVelikostVPudoryse, &tZavlahaPostrikovac::VelikostVPudoryse, true},
                       {eTlak, &tZavlahaPostrikovac::Tlak, false},
                       {ePrutok, &tZavlahaPostrikovac::Prutok, false},
                       {eVysuv, &tZavlahaPostrikovac::Vysuv, false},
                       {ePrumerPotrubi, &tZavlahaPostrikovac::PrumerPotrubi, false},
                       {eCena, &tZavlahaPostrikovac::Cena, false},
                       {ePolomerOd, &tZavlahaPostrikovac::PolomerOd, false},
                       {ePolomerDo, &tZavlahaPostrikovac::PolomerDo, false},
                       {ePolomer, &tZavlahaPostrikovac::Polomer, false},
                       {eUhelOd, &tZavlahaPostrikovac::UhelOd, false},
                       {eUhelDo, &tZavlahaPostrikovac::UhelDo, false},
                       {eUhelPostrikovace, &tZavlahaPostrikovac::UhelPostrikovace, false},
                       {eSirka, &tZavlahaPostrikovac::Sirka, false},
                       {eDelka, &tZavlahaPostrikovac::Delka, false}};
    for (const auto& c : cisla) {
        const auto pole = c.pole;
        const bool stejne = Shodne(t, [pole](const tZavlahaPostrikovac& x) { return x.*pole; });
        // Once all agree, the first sprinkler's value stands for all of them. An empty box thus
        // means either differing values or an unset one.
        c.e->setText(stejne && (c.iZaporne || a.*pole >= 0) ? Cislo(a.*pole) : QString());
    }
    UkazPopisek(frKoty, t, vice);
    // Called directly because setChecked sends no signal when the button already has that state,
    // or when differing kinds kept it from being called.
    UkazStranky();
}

void TZavlahaPostrikovacForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    // The flag is cleared before the catalogue is opened, so showing the dialog again does not
    // open it a second time. The zero timer lets this event finish first, since the catalogue runs
    // as a dialog of its own; with this form as context the call is dropped if the form is
    // destroyed before.
    if (NovyAkce) {
        NovyAkce = false;
        // A new sprinkler starts with the choice of its model.
        QTimer::singleShot(0, this, [this] { aPrevzitExecute(); });
    }
}

void TZavlahaPostrikovacForm::aPrevzitExecute() {
    TDbfZavlahyForm f(ZavlahyDb(), this);
    if (f.Vyber() == QDialog::Accepted) PrevzitZKatalogu(f.vyb_PostrikovacIndex);
    // Read after the takeover, so a maker just taken from the catalogue survives the refill. The
    // list is made again even after a cancel, because the catalogue dialog works on the shared
    // catalogue itself and may have changed it.
    const QString text = eVyrobce->currentText();
    eVyrobce->clear();
    eVyrobce->addItems(ZavlahyDb().DejVyrobce());
    eVyrobce->setCurrentText(text);
}

// Copies an entry into the controls only; the sprinklers change when ZapisDoPrvku runs. The index
// is checked here because the catalogue's operator[] does not check it.
void TZavlahaPostrikovacForm::PrevzitZKatalogu(int aIndex) {
    if (aIndex < 0 || aIndex >= ZavlahyDb().Count()) return;
    const tZavlahyDbPostrikovac& p = *ZavlahyDb()[aIndex];
    eVyrobce->setCurrentText(p.fVyrobce);
    eModel->setText(p.fModel);
    ePopis->setPlainText(p.fPopis);
    // A disabled group means the edited sprinklers differ in kind, and then the entry's kind is
    // not taken over.
    if (eTyp->isEnabled()) (p.fTyp == tpPostrikovacObdelnik ? eTypObdelnik : eTypKruh)->setChecked(true);
    // An unset value empties the box. For several sprinklers that leaves each its own number, as
    // PrectiOvladace marks an empty box as not to be written.
    auto nastav = [](QLineEdit* e, double h) { e->setText(h < 0 ? QString() : Cislo(h)); };
    nastav(ePolomerOd, p.fPolomerOd);
    nastav(ePolomerDo, p.fPolomerDo);
    // The radius starts in the middle of its range: bounds 4 and 8 give 6.
    nastav(ePolomer, p.Polomer());
    nastav(eUhelOd, p.fUhelOd);
    nastav(eUhelDo, p.fUhelDo);
    // The spray starts at the widest angle: bounds 40 and 360 give 360. With one bound unset at -1
    // the larger is the one that is set, and with both unset the box stays empty.
    nastav(eUhelPostrikovace, std::max(p.fUhelOd, p.fUhelDo));
    nastav(eSirka, p.fSirka);
    nastav(eDelka, p.fDelka);
    nastav(eTlak, std::max(p.fTlakOd, p.fTlakDo));
    nastav(ePrutok, std::max(p.fPrutokOd, p.fPrutokDo));
    nastav(eVysuv, std::max(p.fVysuvOd, p.fVysuvDo));
    nastav(ePrumerPotrubi, p.fPrumerPotrubi);
    nastav(eCena, p.fCena);
    eZavit->setCurrentIndex(p.fZavit <= 2 ? int(p.fZavit) : 0);
    UkazStranky();
}

namespace {
/// The sprinkler's numeric fields in the order of their boxes.
constexpr double tZavlahaPostrikovac::*kCislaPostrikovace[15] = {
    &tZavlahaPostrikovac::Dosah,     &tZavlahaPostrikovac::PrumerPotrubi, &tZavlahaPostrikovac::Tlak,
    &tZavlahaPostrikovac::Prutok,    &tZavlahaPostrikovac::Vysuv,         &tZavlahaPostrikovac::Polomer,
    &tZavlahaPostrikovac::PolomerOd, &tZavlahaPostrikovac::PolomerDo,     &tZavlahaPostrikovac::UhelPostrikovace,
    &tZavlahaPostrikovac::UhelOd,    &tZavlahaPostrikovac::UhelDo,        &tZavlahaPostrikovac::Sirka,
    &tZavlahaPostrikovac::Delka,     &tZavlahaPostrikovac::Cena,          &tZavlahaPostrikovac::VelikostVPudoryse};
}  // namespace

void TZavlahaPostrikovacForm::PrectiOvladace() {
    // The order must match kCislaPostrikovace: the number read from boxy[i] is later written to
    // the field at the same position, so swapping two boxes in one list alone would swap their
    // values.
    QLineEdit* const boxy[15] = {
        eDosah,  ePrumerPotrubi, eTlak,  ePrutok, eVysuv, ePolomer,          ePolomerOd, ePolomerDo, eUhelPostrikovace,
        eUhelOd, eUhelDo,        eSirka, eDelka,  eCena,  eVelikostVPudoryse};
    // Every box first: a bad one leaves all the sprinklers as they were.
    for (int i = 0; i < 15; ++i) {
        // A single sprinkler takes every box, an empty one included. For several with pressures 2,
        // 3 and 4 the box is empty, Zapsat is false and each keeps its own pressure.
        fCisla[i].Zapsat = !VicePrvku() || Vyplneno(boxy[i]->text());
        // The price has a limit of its own; the other 14 boxes share the one for sizes. The
        // catalogue uses the same two limits when it reads a file.
        fCisla[i].Hodnota =
            CtiCisloNeboNezadano(boxy[i], boxy[i] == eCena ? kNejvetsiCenaPostrikovace : kNejvetsiRozmerPrvku);
    }
}

void TZavlahaPostrikovacForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    // The method may be handed an element of another kind, which is left untouched.
    auto* p = dynamic_cast<tZavlahaPostrikovac*>(&aPrvek);
    if (!p) return;
    // Position 2, for example, carries the number from eTlak into Tlak.
    for (int i = 0; i < 15; ++i)
        if (fCisla[i].Zapsat) p->*kCislaPostrikovace[i] = fCisla[i].Hodnota;
    const QString sekce = eSekce->currentText().trimmed();
    // Emptying the box takes a single sprinkler out of its section; for several, an empty box may
    // only mean that their sections differ.
    if (!VicePrvku() || !sekce.isEmpty()) p->Sekce = sekce;
    const QString vyrobce = eVyrobce->currentText().trimmed(), model = eModel->text().trimmed();
    const QString popis = ePopis->toPlainText().trimmed();
    // Unlike the section, an empty maker, model or description keeps the old text even for a
    // single sprinkler.
    if (!vyrobce.isEmpty()) p->Vyrobce = vyrobce;
    if (!model.isEmpty()) p->Model = model;
    if (!popis.isEmpty()) p->Popis = popis;
    // The kind is written only when the group is enabled and a button is checked, so sprinklers of
    // differing kinds keep theirs.
    if (eTyp->isEnabled() && (eTypKruh->isChecked() || eTypObdelnik->isChecked()))
        p->Typ = eTypKruh->isChecked() ? tpPostrikovacKruh : tpPostrikovacObdelnik;
    if (eZavit->currentIndex() >= 0) p->Zavit = tZavlahyTypZavitu(eZavit->currentIndex());
    ZapisPopisek(frKoty, *p);
    // Comes last, when both the new limits and the new values are in the sprinkler. Run earlier,
    // it would hold the values against the old limits.
    p->ZkontrolujDataPodleLimitu();
}

// ------------------------------------------------------------ the pipe

TZavlahaPotrubiForm::TZavlahaPotrubiForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Závlahové potrubí"));
    setProperty("HelpContext", 256);
    auto* f = new QFormLayout;
    ePrumerPotrubi = Edit(pHlavni);
    ePrumerPotrubi->setObjectName(QStringLiteral("ePrumerPotrubi"));
    f->addRow(QString::fromUtf8("Průměr [\"]:"), ePrumerPotrubi);
    eSekce = VytvorPoleSekce(pHlavni);
    f->addRow(QString::fromUtf8("Sekce:"), eSekce);
    fHlavniLayout->addLayout(f);
    frKoty = RamecPopisku(pHlavni);
    fHlavniLayout->addWidget(frKoty);
    // The two boxes stand for elements 0 and 1 of Neprichytavat, the start and the end of the
    // pipe.
    eNeprichytavat0 = new QCheckBox(QString::fromUtf8("Nepropojovat na začátku"), pHlavni);
    eNeprichytavat1 = new QCheckBox(QString::fromUtf8("Nepropojovat na konci"), pHlavni);
    for (QCheckBox* c : {eNeprichytavat0, eNeprichytavat1}) {
        c->setToolTip(QString::fromUtf8("Vyberte, zda se potrubí smí připojovat k postřikovačům a spojkám"));
        fHlavniLayout->addWidget(c);
    }
    fHlavniLayout->addStretch(1);
}

void TZavlahaPotrubiForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    NaplnSekce(eSekce, CelyProjekt());
    const std::vector<tZavlahaPotrubi*> t = PrvkyDruhu<tZavlahaPotrubi>(v);
    if (t.empty()) return;
    const bool vice = t.size() > 1;
    // The diameter is shown even when negative, unlike in the sprinkler dialog, where a negative
    // one gives an empty box.
    ePrumerPotrubi->setText(Shodne(t, [](const tZavlahaPotrubi& x) { return x.PrumerPotrubi; })
                                ? Cislo(t.front()->PrumerPotrubi)
                                : QString());
    eSekce->setCurrentText(Shodne(t, [](const tZavlahaPotrubi& x) { return x.Sekce; }) ? t.front()->Sekce : QString());
    // Has to run before the alignment is set below, as it would put the list back to no choice for
    // pipes that differ.
    UkazPopisek(frKoty, t, vice);
    // The alignment list always shows the first pipe's.
    frKoty->eKotaZarovnani->setCurrentIndex(t.front()->Kota.Zarovnani);
    UkazZaskrtnuti(
        eNeprichytavat0, t, [](const tZavlahaPotrubi& x) { return x.Neprichytavat[0]; }, vice);
    UkazZaskrtnuti(
        eNeprichytavat1, t, [](const tZavlahaPotrubi& x) { return x.Neprichytavat[1]; }, vice);
}

void TZavlahaPotrubiForm::PrectiOvladace() {
    // Read before any pipe is written. ZapisDoPrvku uses the result only when the box holds text.
    fPrumer = EditFloatInRange(ePrumerPotrubi, -kNejvetsiRozmerPrvku, kNejvetsiRozmerPrvku, true);
}

void TZavlahaPotrubiForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* p = dynamic_cast<tZavlahaPotrubi*>(&aPrvek);
    if (!p) return;
    // An empty box keeps the diameter, for a single pipe as well as for several.
    if (Vyplneno(ePrumerPotrubi->text())) p->PrumerPotrubi = fPrumer;
    const QString sekce = eSekce->currentText().trimmed();
    if (!VicePrvku() || !sekce.isEmpty()) p->Sekce = sekce;
    ZapisPopisek(frKoty, *p);
    // Each end is decided separately, so several pipes can be given one setting at the start and
    // keep their own at the end.
    if (Rozhodnuto(eNeprichytavat0)) p->Neprichytavat[0] = eNeprichytavat0->isChecked();
    if (Rozhodnuto(eNeprichytavat1)) p->Neprichytavat[1] = eNeprichytavat1->isChecked();
}

// ------------------------------------------------------------ the coupling

TZavlahaSpojkaForm::TZavlahaSpojkaForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Spojka potrubí"));
    setProperty("HelpContext", 257);
    eZvyraznit2Potrubi =
        new QCheckBox(QString::fromUtf8("Zvýraznit v půdoryse, když jsou připojena jen 2 potrubí"), pHlavni);
    fHlavniLayout->addWidget(eZvyraznit2Potrubi);
    auto* vysvetleni = new QLabel(
        QString::fromUtf8("(Zvýraznění je užitečné v tom, že lze spojku snadno najít a napojit další potrubí.)"),
        pHlavni);
    vysvetleni->setWordWrap(true);
    fHlavniLayout->addWidget(vysvetleni);
    auto* f = new QFormLayout;
    eDosah = Edit(pHlavni);
    eDosah->setObjectName(QStringLiteral("eDosah"));
    f->addRow(QString::fromUtf8("Vzdálenost pro připojování potrubí [m]:"), eDosah);
    eSekce = VytvorPoleSekce(pHlavni);
    f->addRow(QString::fromUtf8("Sekce:"), eSekce);
    fHlavniLayout->addLayout(f);
    fHlavniLayout->addStretch(1);
}

void TZavlahaSpojkaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    NaplnSekce(eSekce, CelyProjekt());
    const std::vector<tZavlahaSpojka*> t = PrvkyDruhu<tZavlahaSpojka>(v);
    if (t.empty()) return;
    // Couplings that differ in reach give an empty box, which PrectiOvladace accepts only when
    // several are edited.
    eDosah->setText(Shodne(t, [](const tZavlahaSpojka& x) { return x.Dosah; }) ? Cislo(t.front()->Dosah) : QString());
    eSekce->setCurrentText(Shodne(t, [](const tZavlahaSpojka& x) { return x.Sekce; }) ? t.front()->Sekce : QString());
    UkazZaskrtnuti(
        eZvyraznit2Potrubi, t, [](const tZavlahaSpojka& x) { return x.Zvyraznit2Potrubi; }, t.size() > 1);
}

void TZavlahaSpojkaForm::PrectiOvladace() {
    // One coupling needs its reach; several keep theirs where the box is empty.
    if (VicePrvku() && !Vyplneno(eDosah->text())) {
        // The zero only fills the member and reaches no coupling: ZapisDoPrvku writes the reach on
        // exactly the opposite condition. The two tests must be changed together.
        fDosah = 0;
        return;
    }
    // The box is read twice for the sake of the messages: this call's result is dropped, and only
    // text that passes it gets to the range check, whose result is kept.
    EditFloat(eDosah, false);  // an empty or bad box: the decimal message
    fDosah = EditFloatInRange(eDosah, -kNejvetsiRozmerPrvku, kNejvetsiRozmerPrvku, false);
}

void TZavlahaSpojkaForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* k = dynamic_cast<tZavlahaSpojka*>(&aPrvek);
    if (!k) return;
    // With a single coupling the box has passed PrectiOvladace, so fDosah holds a number that was
    // really entered.
    if (!VicePrvku() || Vyplneno(eDosah->text())) k->Dosah = fDosah;
    const QString sekce = eSekce->currentText().trimmed();
    if (!VicePrvku() || !sekce.isEmpty()) k->Sekce = sekce;
    if (Rozhodnuto(eZvyraznit2Potrubi)) k->Zvyraznit2Potrubi = eZvyraznit2Potrubi->isChecked();
}

// Ties each element code to a function that makes its dialog. Every call makes a new one and
// passes no parent, so whoever calls the function has to see to its deletion.
void InstalujDialogyZavlah() {
    RegisterElementDialog(kKodZavlahaPostrikovac, []() -> QDialog* { return new TZavlahaPostrikovacForm(); });
    RegisterElementDialog(kKodZavlahaPotrubi, []() -> QDialog* { return new TZavlahaPotrubiForm(); });
    RegisterElementDialog(kKodZavlahaSpojka, []() -> QDialog* { return new TZavlahaSpojkaForm(); });
}
