/*
 * Builds the five shape pages in code and turns the visible page's fields into a tZadaniTvaru,
 * from which VytvorPravidelnyTvar computes the outlines. The constructor sets the built-in
 * defaults and lets Obnov lay the remembered values over them; a successful OK writes the values
 * back through Zapamatuj. That memory is a single tPamet for the whole process, so it outlives the
 * dialog object, and a cancelled or refused dialog leaves it as it was. The order of the pages
 * carries meaning: the tab index is cast straight to tDruhTvaru and also decides which vertex kind
 * a page switch proposes.
 */
#include "planview/ui/regular_shape_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/number_format.h"
#include "core/ui/focus_and_keys.h"
#include "core/ui/number_edits.h"
#include "planview/regular_shapes.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The growth rate b of the golden spiral r = a * e^(b * angle) with the angle in radians:
// ln(1.618034) / (pi / 2) = 0.306349, so that the radius grows 1.618 times per quarter turn.
constexpr double kZlatyKoeficient = 0.30634896253;

/// What the dialog remembers between openings within one program run.
struct tPamet {
    int Stranka = 0;
    // Holds the raw text, not a number, so a field comes back exactly as it was typed.
    QMap<QString, QString> Texty;  ///< by the edit's object name
    int Kruznice = 0;
    // Empty until the first confirmed dialog, which lets Obnov keep the constructor's choice
    // (index 1). The other indexes need no such state, because 0 is their opening value anyway.
    std::optional<int> DruhSpiraly;
    // 1 stands for arcs, 0 for straight sides; the same coding goes into TypVrcholu.
    int Typ = 0;
};
tPamet& Pamet() {
    static tPamet p;
    return p;
}

/// The edits whose text is always restored (empty at the first opening).
const char* const kVzdyObnovene[] = {"eMnPocetVrcholu", "eMnPolomer",  "eObSirka",        "eObDelka", "eKrPolomer",
                                     "eElPolomer1",     "eElPolomer2", "eSpiralaPolomer", "eOtoceni"};

}  // namespace

// Only dialogs constructed afterwards start from the defaults; one that already exists keeps its
// fields, since Obnov runs just in the constructor.
void TMnohoUhelnikForm::Zapomen() { Pamet() = {}; }

TMnohoUhelnikForm::TMnohoUhelnikForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Pravidelný tvar prvku"));
    setObjectName(QStringLiteral("TMnohoUhelnikForm"));
    auto* hlavni = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    hlavni->addLayout(radek);
    Pages = new QTabWidget(this);
    Pages->setMinimumWidth(470);
    radek->addWidget(Pages, 1);
    // Tabs are numbered in the order of these calls, and aOKExecute casts that number to
    // tDruhTvaru. A page added or moved here needs the same place in the enum, and PagesChange
    // depends on the position too.
    auto stranka = [this](const char* aJmeno, const char* aNadpis) {
        auto* w = new QWidget(Pages);
        w->setObjectName(QString::fromLatin1(aJmeno));
        Pages->addTab(w, U(aNadpis));
        return new QFormLayout(w);
    };
    // The object name is the key under which the text is remembered. A name listed in
    // kVzdyObnovene has to match it letter for letter, because Obnov uses the result of findChild
    // directly.
    auto pole = [this](QFormLayout* f, const char* aJmeno, const char* aPopis, const char* aText = "") {
        auto* e = new QLineEdit(U(aText), f->parentWidget());
        e->setObjectName(QString::fromLatin1(aJmeno));
        f->addRow(U(aPopis), e);
        return e;
    };
    QFormLayout* mn = stranka("pgMnohouhelnik", "Mnohoúhelník");
    eMnPocetVrcholu = pole(mn, "eMnPocetVrcholu", "&Počet vrcholů:");
    eMnPolomer = pole(mn, "eMnPolomer", "Polo&měr:");
    eMnKruznice = new QComboBox(mn->parentWidget());
    eMnKruznice->addItems({U("opsané"), U("vepsané")});
    mn->addRow(U("Zadaný je poloměr kružnice:"), eMnKruznice);
    QFormLayout* ob = stranka("pgObdelnik", "Obdélník/čtverec");
    eObSirka = pole(ob, "eObSirka", "&Šířka (vodorovně):");
    eObDelka = pole(ob, "eObDelka", "Délka (svisle):");
    QFormLayout* kr = stranka("pgKruh", "Kruh/kružnice");
    eKrPocetVrcholu = pole(kr, "eKrPocetVrcholu", "&Počet vrcholů:", "36");
    eKrPolomer = pole(kr, "eKrPolomer", "Polo&měr:");
    QFormLayout* el = stranka("pgElipsa", "Elipsa");
    eElPocetVrcholu = pole(el, "eElPocetVrcholu", "&Počet vrcholů:", "48");
    eElPolomer1 = pole(el, "eElPolomer1", "Délka hlavní (velké) poloosy:");
    eElPolomer2 = pole(el, "eElPolomer2", "Délka vedlejší (malé) poloosy:");
    QFormLayout* sp = stranka("pgSpirala", "Spirála");
    eSpiralaDruh = new QComboBox(sp->parentWidget());
    eSpiralaDruh->addItems({U("Archimédova"), U("Logaritmická")});
    sp->addRow(U("Druh spirály:"), eSpiralaDruh);
    eSpiralaPocetVrcholu = pole(sp, "eSpiralaPocetVrcholu", "&Počet vrcholů:", "72");
    eSpiralaPocetVrcholu->setToolTip(U("Počet vrcholů na jednu otočku spirály"));
    eSpiralaPolomer = pole(sp, "eSpiralaPolomer", "Polo&měr:");
    eSpiralaPolomer->setToolTip(U("Maximální poloměr; po dosažení této vzdálenosti je spirála ukončena"));
    eSpiralaPrirustekPolomeru = pole(sp, "eSpiralaPrirustekPolomeru", "Přírůstek poloměru:");
    eSpiralaPrirustekPolomeru->setToolTip(U("Vzdálenost sousedních čar (u Archimédovy spirály)"));
    eSpiralaVzdalenostOdPolu = pole(sp, "eSpiralaVzdalenostOdPolu", "Vzdálenost od pólu:");
    eSpiralaVzdalenostOdPolu->setToolTip(U("Vzdálenost počátku spirály od pomyslného středu"));
    eSpiralaKoeficientStoupani = pole(sp, "eSpiralaKoeficientStoupani", "Koeficient stoupání:");
    aZlatyRez = new QAction(U("Zlatý řez"), this);
    auto* zlaty = new QPushButton(U("Zlatý řez"), sp->parentWidget());
    sp->addRow(QString(), zlaty);
    // The page offers its actions as a context menu, so the right click and the button both end in
    // aZlatyRezExecute.
    sp->parentWidget()->setContextMenuPolicy(Qt::ActionsContextMenu);
    sp->parentWidget()->addAction(aZlatyRez);
    connect(zlaty, &QPushButton::clicked, aZlatyRez, &QAction::trigger);
    connect(aZlatyRez, &QAction::triggered, this, [this] { aZlatyRezExecute(); });

    auto* vpravo = new QVBoxLayout;
    radek->addLayout(vpravo);
    auto* otoceni = new QFormLayout;
    vpravo->addLayout(otoceni);
    eOtoceni = new QLineEdit(this);
    eOtoceni->setObjectName(QStringLiteral("eOtoceni"));
    eOtoceni->setToolTip(U("Ponechte prázdné, pokud si má prvek zachovat současné otočení"));
    otoceni->addRow(U("Otočení prvku [°]:"), eOtoceni);
    auto* typ = new QGroupBox(U("Body vytvořit jako:"), this);
    auto* typL = new QVBoxLayout(typ);
    eTypRovne = new QRadioButton(U("vrcholy (&rovné strany)"), typ);
    eTypOblouky = new QRadioButton(U("o&blouky"), typ);
    typL->addWidget(eTypRovne);
    typL->addWidget(eTypOblouky);
    eTypRovne->setChecked(true);
    vpravo->addWidget(typ);
    vpravo->addStretch(1);

    auto* tlacitka = new QDialogButtonBox(this);
    auto* ok = tlacitka->addButton(U("&OK"), QDialogButtonBox::AcceptRole);
    auto* storno = tlacitka->addButton(U("Storno"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    hlavni->addWidget(tlacitka);
    aOK = new QAction(U("&OK"), this);
    aOK->setShortcut(Qt::Key_F9);
    addAction(aOK);
    aStorno = new QAction(U("Storno"), this);
    disconnect(tlacitka, nullptr, this, nullptr);
    // The buttons only trigger the actions, so a click on OK and F9 take the same path, and the
    // dialog is accepted solely by aOKExecute once a shape exists.
    connect(ok, &QPushButton::clicked, aOK, &QAction::trigger);
    connect(storno, &QPushButton::clicked, aStorno, &QAction::trigger);
    connect(aOK, &QAction::triggered, this, Guarded([this] { aOKExecute(); }));
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
    connect(eSpiralaDruh, &QComboBox::currentIndexChanged, this, [this] { eSpiralaDruhChange(); });

    // The golden spiral's defaults, then what was remembered.
    eSpiralaDruh->setCurrentIndex(1);
    eSpiralaKoeficientStoupani->setText(FloatToStr(kZlatyKoeficient));
    eSpiralaVzdalenostOdPolu->setText(FloatToStr(0.2));
    eSpiralaPrirustekPolomeru->setText(FloatToStr(0.5));
    // Has to follow the defaults above, because it replaces them only where a text was remembered.
    Obnov();
    // Connected after Obnov so that restoring the page does not count as a switch by the user,
    // which would propose a vertex kind.
    connect(Pages, &QTabWidget::currentChanged, this, [this] { PagesChange(); });
}

TMnohoUhelnikForm::~TMnohoUhelnikForm() = default;

// Works with two groups of edits. Those in kVzdyObnovene take whatever the memory gives, which is
// an empty text when nothing is stored; the others keep the constructor's default then. At the
// first opening eKrPolomer is thus empty while eKrPocetVrcholu still shows 36.
void TMnohoUhelnikForm::Obnov() {
    const tPamet& p = Pamet();
    Pages->setCurrentIndex(p.Stranka);
    for (const char* jmeno : kVzdyObnovene)
        findChild<QLineEdit*>(QString::fromLatin1(jmeno))->setText(p.Texty.value(QString::fromLatin1(jmeno)));
    // The test is for a stored entry, not for a non-empty text: a field that was confirmed empty
    // comes back empty instead of showing its default.
    for (QLineEdit* e : {eKrPocetVrcholu, eElPocetVrcholu, eSpiralaPocetVrcholu, eSpiralaPrirustekPolomeru,
                         eSpiralaVzdalenostOdPolu, eSpiralaKoeficientStoupani})
        if (p.Texty.contains(e->objectName())) e->setText(p.Texty.value(e->objectName()));
    eMnKruznice->setCurrentIndex(p.Kruznice);
    if (p.DruhSpiraly) eSpiralaDruh->setCurrentIndex(*p.DruhSpiraly);
    (p.Typ == 1 ? eTypOblouky : eTypRovne)->setChecked(true);
}

// Called only after the shape was computed. It stores the fields of all pages, not just the
// visible one, so values typed on another page survive as well.
void TMnohoUhelnikForm::Zapamatuj() {
    tPamet& p = Pamet();
    p.Stranka = Pages->currentIndex();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty()) p.Texty[e->objectName()] = e->text();
    p.Kruznice = eMnKruznice->currentIndex();
    p.DruhSpiraly = eSpiralaDruh->currentIndex();
    p.Typ = eTypOblouky->isChecked() ? 1 : 0;
}

void TMnohoUhelnikForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TMnohoUhelnikForm::keyPressEvent(QKeyEvent* e) {
    if (IsEscapeKey(e)) {
        reject();
        return;
    }
    // A true result ends the handling here, because QDialog would take Enter as a click on the
    // default button OK.
    if (EnterToNextControl(this, e)) return;
    QDialog::keyPressEvent(e);
}

void TMnohoUhelnikForm::FormShow() { eSpiralaDruhChange(); }

// The Archimedean spiral is given by the radius increment, the logarithmic one by the distance
// from the pole and the growth coefficient. A disabled edit keeps its text, and aOKExecute still
// hands it over together with Logaritmicka.
void TMnohoUhelnikForm::eSpiralaDruhChange() {
    const bool archimedova = eSpiralaDruh->currentIndex() == 0;
    eSpiralaPrirustekPolomeru->setEnabled(archimedova);
    eSpiralaVzdalenostOdPolu->setEnabled(!archimedova);
    eSpiralaKoeficientStoupani->setEnabled(!archimedova);
}

// Polygon and rectangle (pages 0 and 1) propose straight sides, the circle, ellipse and spiral (2
// to 4) arcs. Each switch overwrites an earlier choice, but the user can change it again before
// OK.
void TMnohoUhelnikForm::PagesChange() {
    const int i = Pages->currentIndex();
    (i <= 1 ? eTypRovne : eTypOblouky)->setChecked(true);
}

void TMnohoUhelnikForm::aZlatyRezExecute() {
    eSpiralaDruh->setCurrentIndex(1);
    eSpiralaKoeficientStoupani->setText(FloatToStr(kZlatyKoeficient));
    // Called directly because setCurrentIndex emits no signal when the logarithmic kind is already
    // selected.
    eSpiralaDruhChange();
}

void TMnohoUhelnikForm::aOKExecute() {
    // A blank field gives -1, while a typed angle is limited to 0..360, so the two cannot collide:
    // 400 becomes 360 and a typed -1 becomes 0.
    Otoceni = eOtoceni->text().trimmed().isEmpty() ? -1 : std::clamp(EditFloatOrZero(eOtoceni), 0.0, 360.0);
    tZadaniTvaru z;
    z.TypVrcholu = eTypOblouky->isChecked() ? 1 : 0;
    z.Druh = tDruhTvaru(Pages->currentIndex());
    switch (z.Druh) {
        case tDruhTvaru::Mnohouhelnik:
            z.PocetVrcholu = ControlIntOrZero(eMnPocetVrcholu);
            z.Polomer = EditFloatOrZero(eMnPolomer);
            z.Vepsane = eMnKruznice->currentIndex() == 1;
            break;
        case tDruhTvaru::Obdelnik:
            z.Sirka = EditFloatOrZero(eObSirka);
            z.Delka = EditFloatOrZero(eObDelka);
            break;
        case tDruhTvaru::Kruh:
            z.PocetVrcholu = ControlIntOrZero(eKrPocetVrcholu);
            z.Polomer = EditFloatOrZero(eKrPolomer);
            break;
        case tDruhTvaru::Elipsa:
            z.PocetVrcholu = ControlIntOrZero(eElPocetVrcholu);
            z.Poloosa1 = EditFloatOrZero(eElPolomer1);
            z.Poloosa2 = EditFloatOrZero(eElPolomer2);
            break;
        case tDruhTvaru::Spirala:
            z.Logaritmicka = eSpiralaDruh->currentIndex() == 1;
            z.Polomer = EditFloatOrZero(eSpiralaPolomer);
            z.PrirustekPolomeru = EditFloatOrZero(eSpiralaPrirustekPolomeru);
            // Vertices per turn, not in total, and read as a real number, unlike the integer
            // counts of the other shapes.
            z.SpiralaPocetVrcholu = EditFloatOrZero(eSpiralaPocetVrcholu);
            z.VzdalenostOdPolu = EditFloatOrZero(eSpiralaVzdalenostOdPolu);
            z.KoeficientStoupani = EditFloatOrZero(eSpiralaKoeficientStoupani);
            break;
    }
    tPravidelnyTvarHodnoty t;
    // The shape is built in the local t, so a refusal leaves Vysledek, the counts and the
    // remembered values untouched.
    if (!VytvorPravidelnyTvar(z, t)) RaiseError(U(kTvarNelzeVytvorit));
    t.Otoceni = Otoceni;
    Vysledek = std::move(t);
    // The spiral is reported with -1 closed vertices, which keeps it apart from a closed outline
    // that merely has a size.
    UzavrenyPocetVrcholu = z.Druh == tDruhTvaru::Spirala ? -1 : int32_t(Vysledek.UzavrenyNoveVrcholy.size());
    OtevrenyPocetVrcholu = int32_t(Vysledek.OtevrenyNoveVrcholy.size());
    Zapamatuj();
    accept();
}
