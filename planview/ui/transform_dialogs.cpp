/*
 * Implements five dialogs that ask for a shift, a rotation, a resize factor, an alignment on the
 * sheet and a resize percentage. They do not change the elements: a confirmed OK leaves the values
 * in the dialog's fields for the caller. The first three also test the bounding box of the
 * selection fVyber, mapped by the entered values, against the coordinate limit before they accept.
 * Where one control writes into another, the flag Programove keeps the second one's handler from
 * answering. The alignment alone is remembered in process-wide storage.
 */
#include "planview/ui/transform_dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/bounding_boxes.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/read_values.h"
#include "core/ui/focus_and_keys.h"
#include "core/ui/number_edits.h"
#include "core/ui/track_bar.h"
#include "document/element_list.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// A group box with a form layout, added to the dialog's main panel.
QFormLayout* Skupina(QWidget* aPanel, const char* aNadpis) {
    // The panel must already have its layout, so HlavniPanel has to be called before the first
    // group is made.
    auto* g = new QGroupBox(U(aNadpis), aPanel);
    aPanel->layout()->addWidget(g);
    return new QFormLayout(g);
}

// The group box that carries the layout becomes the parent of the new widget, here and in the
// helpers below, and so deletes it along with the dialog.
QLineEdit* Pole(QFormLayout* aForm, const char* aPopis, const char* aText) {
    auto* e = new QLineEdit(QString::fromUtf8(aText), aForm->parentWidget());
    aForm->addRow(U(aPopis), e);
    return e;
}

QLabel* Poznamka(QFormLayout* aForm, const char* aText) {
    auto* l = new QLabel(U(aText), aForm->parentWidget());
    l->setWordWrap(true);
    aForm->addRow(l);
    return l;
}

QCheckBox* Zaskrtavatko(QFormLayout* aForm, const char* aText) {
    auto* c = new QCheckBox(U(aText), aForm->parentWidget());
    aForm->addRow(c);
    return c;
}

QPushButton* Tlacitko(QFormLayout* aForm, const char* aText, const char* aNapoveda) {
    auto* b = new QPushButton(U(aText), aForm->parentWidget());
    b->setToolTip(U(aNapoveda));
    // The empty label places the button in the column of the edits.
    aForm->addRow(QString(), b);
    return b;
}

void HlavniPanel(QWidget* aPanel) {
    auto* l = new QVBoxLayout(aPanel);
    l->setContentsMargins(0, 0, 0, 0);
}

/// The bounding box of the selection; none for an empty one.
std::optional<tObalka> Obalka(const tPrvky* aVyber) {
    // A missing list and an empty one are treated alike, so callers need just one test.
    if (!aVyber || aVyber->Count() == 0) return std::nullopt;
    return const_cast<tPrvky*>(aVyber)->DejObalkuVsech();
}

// Six decimals keep computed values readable in the edits: 12.3456789012 is shown as 12.345679.
QString Zaokrouhlene(double v) { return FloatToStr(std::round(v * 1e6) / 1e6); }

/// A shift, centre or factor that takes the selection beyond the plan's
/// reach (or to no number at all: 1e308 doubled is infinite) would merge its
/// elements into one point, and the project saved so would not open again:
/// its reader takes such a coordinate for a damaged record.
bool VDosahu(double x, double y) {
    return std::fabs(x) <= kNejvetsiSouradnice && std::fabs(y) <= kNejvetsiSouradnice;  // false for NaN too
}

/// Refuses the values, with the focus in aPole, when the point or a corner of
/// the selection's bounding box mapped by aZobraz leaves the coordinates'
/// reach.
template <class F>
void OverDosah(const tPrvky* aVyber, QLineEdit* aPole, bool aBodVDosahu, F&& aZobraz) {
    bool ok = aBodVDosahu;
    // Without a selection only aBodVDosahu decides, and aZobraz is not called when that has
    // already failed.
    if (const auto o = Obalka(aVyber); o && ok)
        for (const auto& [x, y] : {std::pair{o->x1, o->y1}, {o->x1, o->y2}, {o->x2, o->y1}, {o->x2, o->y2}}) {
            // Four corners are enough because a shift, a rotation and a scaling are affine:
            // whatever lies inside the box stays inside the mapped corners. A mapping that bends
            // lines could not be checked this way.
            const auto [u, v] = aZobraz(x, y);
            ok = ok && VDosahu(u, v);
        }
    if (ok) return;
    // The focus has to move first, since raising the error leaves the function.
    SafeSetFocus(aPole);
    RaiseError(CoordinateReachMessage());
}

}  // namespace

// ---- move ----

TPosunPrvkuForm::TPosunPrvkuForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Posun prvků"));
    setObjectName(QStringLiteral("TPosunPrvkuForm"));
    HlavniPanel(pHlavni);
    QFormLayout* f = Skupina(pHlavni, "Posun prvků:");
    ePosunX = Pole(f, "Posun X (vodorovně):", "0");
    Poznamka(f, "Kladné hodnoty posunou prvky doprava, záporné doleva.");
    ePosunY = Pole(f, "Posun Y (svisle):", "0");
    Poznamka(f, "Kladné hodnoty posunou prvky nahoru, záporné dolů.");
    bPosunAutomaticky =
        Tlacitko(f, "Posun k počátku", "Určí posun tak, aby prvky byly umístěny poblíž počátku souřadnic");
    connect(bPosunAutomaticky, &QPushButton::clicked, this, [this] { aPosunAutomatickyExecute(); });
    QFormLayout* d =
        Skupina(pHlavni, "Zároveň s prvky posunout i další objekty (posun nepůjde případně vrátit funkcí Zpět):");
    ePosunoutDxf = Zaskrtavatko(d, "Posunout připojené podklady z CADu (.DXF)");
    ePosunoutTeren = Zaskrtavatko(d, "Posunout všechny terénní modelace");
    // The confirmation runs inside Guarded because aOKExecute raises an error for a bad number or
    // a result out of reach.
    NastavPotvrzeni(Guarded([this] { aOKExecute(); }));
}

void TPosunPrvkuForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    FormShow();
}

// The automatic shift needs a bounding box, so its button is available only with a selection;
// fVyber must be set before the dialog is shown.
void TPosunPrvkuForm::FormShow() { bPosunAutomaticky->setEnabled(fVyber && fVyber->Count() > 0); }

// Proposes the shift that brings the centre of the selection's bounding box to the origin: a box
// from x = 100 to 300 gives -200. It only fills in the edits, so the user can still adjust the
// numbers before OK.
void TPosunPrvkuForm::aPosunAutomatickyExecute() {
    const auto o = Obalka(fVyber);
    if (!o) return;
    ePosunX->setText(Zaokrouhlene(-(o->x1 + o->x2) / 2));
    ePosunY->setText(Zaokrouhlene(-(o->y1 + o->y2) / 2));
}

// PosunX and PosunY are assigned before the reach is checked, so they are valid only once the
// dialog was accepted.
void TPosunPrvkuForm::aOKExecute() {
    btnOk->setFocus();
    PosunX = EditFloat(ePosunX, true);
    PosunY = EditFloat(ePosunY, true);
    // The larger of the two shifts is the likelier cause of a refusal and gets the focus. The
    // shift itself is not a point in the plan, hence the plain true; just the moved corners are
    // tested.
    OverDosah(fVyber, std::fabs(PosunX) >= std::fabs(PosunY) ? ePosunX : ePosunY, true, [this](double x, double y) {
        return std::pair{x + PosunX, y + PosunY};
    });
    PosunoutDxf = ePosunoutDxf->isChecked();
    PosunoutTeren = ePosunoutTeren->isChecked();
    accept();
}

// ---- rotate ----

TOtoceniPrvkuForm::TOtoceniPrvkuForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Otočení prvků"));
    setObjectName(QStringLiteral("TOtoceniPrvkuForm"));
    HlavniPanel(pHlavni);
    QFormLayout* f = Skupina(pHlavni, "Otočení vybraných prvků o zadaný úhel:");
    eUhel = Pole(f, "Úhel otočení [°]:", "0");
    Poznamka(f,
             "Kladné hodnoty otočí prvky doleva (proti směru hodinových ručiček), záporné hodnoty otočí "
             "prvky doprava (po směru hodinových ručiček).");
    QFormLayout* s = Skupina(pHlavni, "Střed otáčení:");
    eStredX = Pole(s, "Střed otáčení - souřadnice X:", "0");
    eStredY = Pole(s, "Střed otáčení - souřadnice Y:", "0");
    bStredDlePrvku = Tlacitko(s, "Střed otáčení podle prvků", "Určí střed otáčení podle označených prvků");
    connect(bStredDlePrvku, &QPushButton::clicked, this, [this] { aStredDlePrvkuExecute(); });
    QFormLayout* d = Skupina(pHlavni, "Zároveň s prvky otočit (nepůjde vrátit funkcí Zpět):");
    eOtocitTeren = Zaskrtavatko(d, "Otočit všechny terénní modelace");
    NastavPotvrzeni(Guarded([this] { aOKExecute(); }));
}

void TOtoceniPrvkuForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    FormShow();
}

// Each showing with a selection replaces the centre by that of the selected elements. Without one
// the edits keep their contents, and the centre has to be typed.
void TOtoceniPrvkuForm::FormShow() {
    const bool jsou = fVyber && fVyber->Count() > 0;
    bStredDlePrvku->setEnabled(jsou);
    if (jsou) aStredDlePrvkuExecute();
}

// Takes the middle of the bounding box, not an average over the elements: a box from (0, 20) to
// (10, 40) gives the centre (5, 30).
void TOtoceniPrvkuForm::aStredDlePrvkuExecute() {
    const auto o = Obalka(fVyber);
    if (!o) return;
    eStredX->setText(Zaokrouhlene((o->x1 + o->x2) / 2));
    eStredY->setText(Zaokrouhlene((o->y1 + o->y2) / 2));
}

void TOtoceniPrvkuForm::aOKExecute() {
    btnOk->setFocus();
    StredX = EditFloat(eStredX, true);
    StredY = EditFloat(eStredY, true);
    UhelStupnu = EditFloat(eUhel, true);
    // A centre beyond the reach turns nothing exactly, not even by 0 or 360 degrees.
    const double uhel = UhelStupnu * M_PI / 180, c = std::cos(uhel), s = std::sin(uhel);
    // The centre is tested as well as the turned corners, and the focus goes to its larger
    // coordinate.
    OverDosah(fVyber, std::fabs(StredX) >= std::fabs(StredY) ? eStredX : eStredY, VDosahu(StredX, StredY),
              [&](double x, double y) {
                  const double dx = x - StredX, dy = y - StredY;
                  // A positive angle turns counter-clockwise with y pointing up: around (0, 0), 90
                  // degrees take the point (1, 0) to (0, 1).
                  return std::pair{StredX + dx * c - dy * s, StredY + dy * c + dx * s};
              });
    OtocitTeren = eOtocitTeren->isChecked();
    accept();
}

// ---- resize by a factor ----

TZmenaVelikostiPrvkuForm::TZmenaVelikostiPrvkuForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Změna velikosti prvků"));
    setObjectName(QStringLiteral("TZmenaVelikostiPrvkuForm"));
    HlavniPanel(pHlavni);
    QFormLayout* f = Skupina(pHlavni, "Změna velikosti prvků:");
    eVelikostPuvodni = Pole(f, "Původní velikost:", "100");
    eVelikostNova = Pole(f, "Nová velikost:", "100");
    eKoeficient = Pole(f, "Koeficient:", "");
    eKoeficient->setToolTip(U("Koeficient se vypočítá z původní a nové velikosti, ale můžete ho zadat i ručne"));
    QFormLayout* d = Skupina(pHlavni,
                             "Zároveň s prvky změnit velikost i dalších objektů (změna velikosti nepůjde "
                             "případně vrátit funkcí Zpět):");
    eZmenaVelikostiDxf = Zaskrtavatko(d, "Změnit velikost připojených podkladů z CADu (.DXF)");
    eZmenaVelikostiTeren = Zaskrtavatko(d, "Změnit velikost všech terénních modelací");
    // Either size recomputes the coefficient, and a typed coefficient recomputes the new size. The
    // original size is never written by a handler.
    connect(eVelikostPuvodni, &QLineEdit::textChanged, this, [this] { eVelikostPuvodniChange(); });
    connect(eVelikostNova, &QLineEdit::textChanged, this, [this] { eVelikostPuvodniChange(); });
    connect(eKoeficient, &QLineEdit::textChanged, this, [this] { eKoeficientChange(); });
    NastavPotvrzeni(Guarded([this] { aOKExecute(); }));
    // The initial texts were set before the signals were connected, so the coefficient has to be
    // computed once by hand: 100 / 100 gives 1.
    eVelikostPuvodniChange();
}

void TZmenaVelikostiPrvkuForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    eVelikostPuvodniChange();
}

namespace {
/// Writes the text with the flag set, so the other handler stays quiet.
void ZapisProgramove(bool& aProgramove, QLineEdit* aEdit, const QString& aText) {
    // The previous state is put back rather than false, so a call made while the flag is already
    // set does not clear it too early for the outer caller.
    const bool bylo = std::exchange(aProgramove, true);
    aEdit->setText(aText);
    aProgramove = bylo;
}
}  // namespace

// Runs at each keystroke, so unfinished input must not raise anything: text that cannot be
// evaluated counts as zero, and an original size of zero leaves the coefficient empty.
void TZmenaVelikostiPrvkuForm::eVelikostPuvodniChange() {
    if (Programove) return;
    const double puvodni = EvaluateExpressionOrZero(eVelikostPuvodni->text());
    const double nova = EvaluateExpressionOrZero(eVelikostNova->text());
    // Dividing by zero is harmless in floating point; the infinite or undefined result is filtered
    // out in the next step. Sizes 100 and 250 give 2.5.
    const double k = nova / puvodni;
    ZapisProgramove(Programove, eKoeficient, puvodni != 0 && std::isfinite(k) ? FloatToStr(k) : QString());
}

// The reverse direction: an original size of 80 and a coefficient of 1.5 put 120 into the new
// size. A product that is not finite empties that edit.
void TZmenaVelikostiPrvkuForm::eKoeficientChange() {
    if (Programove) return;
    const double v = EvaluateExpressionOrZero(eVelikostPuvodni->text()) * EvaluateExpressionOrZero(eKoeficient->text());
    ZapisProgramove(Programove, eVelikostNova, std::isfinite(v) ? FloatToStr(v) : QString());
}

// The coefficient's edit is not read here. A typed coefficient counts through the new size it
// produced: 1.5 with an original size of 80 wrote 120, and 120 / 80 gives 1.5 again.
void TZmenaVelikostiPrvkuForm::aOKExecute() {
    btnOk->setFocus();
    const double nova = EditFloat(eVelikostNova, true);
    const double puvodni = EditFloat(eVelikostPuvodni, true);
    // A zero size on either side gives no usable factor: a division by zero,
    // or every element shrunk to a point.
    if (puvodni == 0 || nova == 0 || !std::isfinite(nova / puvodni)) {
        // With both sizes at zero the original one gets the focus; a factor that is not finite is
        // blamed on the new size.
        SafeSetFocus(puvodni == 0 ? eVelikostPuvodni : eVelikostNova);
        RaiseError(U("Původní i nová velikost musí být nenulové, jinak nelze velikost prvků změnit."));
    }
    Koeficient = nova / puvodni;
    // The corners are scaled about the origin of the coordinates, not about the selection, so
    // distance counts too: a corner at x = 1000 moves to 3000 with a factor of 3.
    OverDosah(fVyber, eVelikostNova, true, [this](double x, double y) {
        return std::pair{x * Koeficient, y * Koeficient};
    });
    ZmenaVelikostiDxf = eZmenaVelikostiDxf->isChecked();
    ZmenaVelikostiTeren = eZmenaVelikostiTeren->isChecked();
    accept();
}

// ---- align on the sheet ----

namespace {
// Holds the last confirmed alignment. Je stays false until the first OK, and FormShow then leaves
// the constructor's state alone: down and right, 5 from both edges, linked. A diagonal is kept as
// two flags, so down right is Doprava with Dolu.
struct tPamatovaneZarovnani {
    bool Je = false;
    double Vodorovne = 5, Svisle = 5;
    bool Doleva = false, Doprava = false, Nahoru = false, Dolu = false;
};
tPamatovaneZarovnani& Pamatovane() {
    static tPamatovaneZarovnani p;
    return p;
}
}  // namespace

void TZarovnaniPrvkuForm::Zapomen() { Pamatovane() = {}; }

TZarovnaniPrvkuForm::TZarovnaniPrvkuForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setWindowTitle(U("Zarovnání prvku v rozvržení tisku"));
    setObjectName(QStringLiteral("TZarovnaniPrvkuForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    auto* vzdalenosti = new QFormLayout;
    l->addLayout(vzdalenosti);
    eVodorovne = new QLineEdit(QStringLiteral("5"), pHlavni);
    eSvisle = new QLineEdit(QStringLiteral("5"), pHlavni);
    vzdalenosti->addRow(U("Vzdálenost od kraje &vodorovně:"), eVodorovne);
    vzdalenosti->addRow(U("Vzdálenost od kraje &svisle:"), eSvisle);
    l->addWidget(new QLabel(U("Směr zarovnání:"), pHlavni));

    // The arrow is the action's text, which the tool button shows; the tooltip carries the words.
    auto akce = [this](const char* aNapoveda, const char* aZnak) {
        auto* a = new QAction(QString::fromUtf8(aZnak), this);
        a->setToolTip(U(aNapoveda));
        a->setCheckable(true);
        return a;
    };
    aDolevaNahoru = akce("Zarovnat doleva nahoru", "↖");
    aNahoru = akce("Zarovnat nahoru", "↑");
    aDopravaNahoru = akce("Zarovnat doprava nahoru", "↗");
    aDoleva = akce("Zarovnat doleva", "←");
    aDoprava = akce("Zarovnat doprava", "→");
    aDolevaDolu = akce("Zarovnat doleva dolů", "↙");
    aDolu = akce("Zarovnat dolů", "↓");
    aDopravaDolu = akce("Zarovnat doprava dolů", "↘");
    aNaStredVodorovne = akce("Zarovnat vodorovně na střed", "↔");
    aNaStredSvisle = akce("Zarovnat svisle na střed", "↕");
    aProvazat = akce("Zapněte, pokud chcete zadat vzdálenosti od kraje vodorovně a svisle stejné", "Propojit");
    aProvazat->setText(U("Propojit"));
    auto* skupina = new QActionGroup(this);
    // At most one direction is checked, and clicking the checked one releases it. That release is
    // needed for centring on its own, with no direction at all.
    skupina->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    auto* mriz = new QGridLayout;
    l->addLayout(mriz);
    // Row by row as the buttons appear, so index 4, the vertical centring, sits in the middle of
    // the 3 x 3 block. The horizontal centring gets a row of its own below.
    const QList<QAction*> poradi = {aDolevaNahoru, aNahoru,     aDopravaNahoru, aDoleva,     aNaStredSvisle,
                                    aDoprava,      aDolevaDolu, aDolu,          aDopravaDolu};
    for (int i = 0; i < poradi.size(); ++i) {
        auto* b = new QToolButton(pHlavni);
        b->setDefaultAction(poradi[i]);
        b->setMinimumSize(36, 36);
        mriz->addWidget(b, i / 3, i % 3);
    }
    auto* stred = new QToolButton(pHlavni);
    stred->setDefaultAction(aNaStredVodorovne);
    stred->setMinimumSize(36, 36);
    mriz->addWidget(stred, 3, 1);
    auto* provazat = new QToolButton(pHlavni);
    provazat->setDefaultAction(aProvazat);
    l->addWidget(provazat);
    // Only the eight directions join the exclusive group. The two centring actions stay outside,
    // so that one of them can be combined with a direction along the other axis, such as left with
    // vertical centring.
    for (QAction* a : Smery()) {
        skupina->addAction(a);
        // Triggered fires for a click or trigger() but not for setChecked, so restoring a state in
        // code does not run the handler.
        connect(a, &QAction::triggered, this, [this] {
            if (Programove) return;
            aDolevaExecute(nullptr);
        });
    }
    aDopravaDolu->setChecked(true);
    aProvazat->setChecked(true);
    connect(aNaStredVodorovne, &QAction::triggered, this, [this] { aNaStredVodorovneExecute(); });
    connect(aNaStredSvisle, &QAction::triggered, this, [this] { aNaStredSvisleExecute(); });
    connect(aProvazat, &QAction::triggered, this, [this] { aProvazatExecute(); });
    // While the distances are linked, typing in one edit copies the text into the other. The flag
    // set during the copy stops the second edit from copying it back.
    auto kopiruj = [this](QLineEdit* aZ, QLineEdit* aDo) {
        if (Programove || !aProvazat->isChecked()) return;
        ZapisProgramove(Programove, aDo, aZ->text());
    };
    connect(eVodorovne, &QLineEdit::textChanged, this, [this, kopiruj] { kopiruj(eVodorovne, eSvisle); });
    connect(eSvisle, &QLineEdit::textChanged, this, [this, kopiruj] { kopiruj(eSvisle, eVodorovne); });

    aOK = new QAction(U("&OK"), this);
    aOK->setToolTip(U("OK, zarovnat"));
    aOK->setShortcut(Qt::Key_F9);
    addAction(aOK);
    aStorno = new QAction(U("Storno"), this);
    bOk = new QPushButton(U("&OK"), pDolni);
    bOk->setDefault(true);
    bStorno = new QPushButton(U("Storno"), pDolni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(bOk);
    fDolniLayout->addWidget(bStorno);
    connect(aOK, &QAction::triggered, this, Guarded([this] { aOKExecute(); }));
    // The button goes through the action, so click and F9 share one handler, and a disabled action
    // blocks them both.
    connect(bOk, &QPushButton::clicked, aOK, &QAction::trigger);
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
    connect(bStorno, &QPushButton::clicked, aStorno, &QAction::trigger);
    PovolOK();
}

// The centring actions are deliberately absent: the exclusive group, the test in PovolOK and the
// reset in FormShow rely on getting directions only.
QList<QAction*> TZarovnaniPrvkuForm::Smery() const {
    return {aDoleva, aDolevaNahoru, aNahoru, aDopravaNahoru, aDoprava, aDopravaDolu, aDolu, aDolevaDolu};
}

// Has two uses. With an action it acts like a click on it and returns, and the trigger signal then
// calls it again with null; with null it adapts the centring to the direction that is now checked.
void TZarovnaniPrvkuForm::aDolevaExecute(QAction* aSmer) {
    if (Programove) return;
    if (aSmer) {
        aSmer->trigger();  // toggles; the group unchecks the others; comes back here
        return;
    }
    const bool bylo = std::exchange(Programove, true);
    // A diagonal counts for both axes. Down right therefore releases both centrings, while plain
    // left releases the horizontal one and leaves the vertical one.
    const bool vodorovne = aDoleva->isChecked() || aDolevaNahoru->isChecked() || aDolevaDolu->isChecked() ||
                           aDoprava->isChecked() || aDopravaNahoru->isChecked() || aDopravaDolu->isChecked();
    const bool svisle = aNahoru->isChecked() || aDolevaNahoru->isChecked() || aDopravaNahoru->isChecked() ||
                        aDolu->isChecked() || aDolevaDolu->isChecked() || aDopravaDolu->isChecked();
    if (vodorovne) aNaStredVodorovne->setChecked(false);
    if (svisle) aNaStredSvisle->setChecked(false);
    Programove = bylo;
    PovolOK();
}

// Centring replaces the horizontal part of the chosen direction and keeps the vertical part: left
// or right is released, and up left or up right becomes up. Switching the centring off changes no
// direction.
void TZarovnaniPrvkuForm::aNaStredVodorovneExecute() {
    if (Programove) return;
    const bool bylo = std::exchange(Programove, true);
    if (aNaStredVodorovne->isChecked()) {
        if (aDoleva->isChecked()) aDoleva->setChecked(false);
        if (aDoprava->isChecked()) aDoprava->setChecked(false);
        // Checking the plain direction is enough, because the exclusive group then unchecks the
        // diagonal.
        if (aDolevaNahoru->isChecked() || aDopravaNahoru->isChecked()) aNahoru->setChecked(true);
        if (aDolevaDolu->isChecked() || aDopravaDolu->isChecked()) aDolu->setChecked(true);
    }
    Programove = bylo;
    PovolOK();
}

// The counterpart for the other axis: up or down is released, up left becomes left and down right
// becomes right.
void TZarovnaniPrvkuForm::aNaStredSvisleExecute() {
    if (Programove) return;
    const bool bylo = std::exchange(Programove, true);
    if (aNaStredSvisle->isChecked()) {
        if (aNahoru->isChecked()) aNahoru->setChecked(false);
        if (aDolu->isChecked()) aDolu->setChecked(false);
        if (aDolevaNahoru->isChecked() || aDolevaDolu->isChecked()) aDoleva->setChecked(true);
        if (aDopravaNahoru->isChecked() || aDopravaDolu->isChecked()) aDoprava->setChecked(true);
    }
    Programove = bylo;
    PovolOK();
}

void TZarovnaniPrvkuForm::aProvazatExecute() {
    // Turning the link on makes the vertical distance equal to the horizontal one; turning it off
    // leaves both texts as they are.
    if (!Programove && aProvazat->isChecked()) ZapisProgramove(Programove, eSvisle, eVodorovne->text());
    PovolOK();
}

// OK needs at least one direction or centring. The action and the button are switched separately,
// because the push button is joined to the action only by its click.
void TZarovnaniPrvkuForm::PovolOK() {
    bool nektery = aNaStredVodorovne->isChecked() || aNaStredSvisle->isChecked();
    for (QAction* a : Smery()) nektery = nektery || a->isChecked();
    aOK->setEnabled(nektery);
    bOk->setEnabled(nektery);
}

void TZarovnaniPrvkuForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    FormShow();
}

void TZarovnaniPrvkuForm::FormShow() {
    const tPamatovaneZarovnani& p = Pamatovane();
    if (p.Je) {
        // The flag keeps the linked edits apart during the restore. Otherwise remembered distances
        // of 3 and 8 would end as 8 and 8, since writing the second would copy it over the first.
        const bool bylo = std::exchange(Programove, true);
        eVodorovne->setText(FloatToStr(p.Vodorovne));
        eSvisle->setText(FloatToStr(p.Svisle));
        // The link itself is not stored but derived: equal distances come back linked, 3 and 8
        // come back separate.
        aProvazat->setChecked(p.Vodorovne == p.Svisle);
        for (QAction* a : Smery()) a->setChecked(false);
        QAction* smer = nullptr;
        // Rebuilds a single direction from the four flags, with the vertical part tested first:
        // Nahoru with Doprava gives the up right action, and Doprava without a vertical flag gives
        // plain right.
        if (p.Nahoru)
            smer = p.Doleva ? aDolevaNahoru : p.Doprava ? aDopravaNahoru : aNahoru;
        else if (p.Dolu)
            smer = p.Doleva ? aDolevaDolu : p.Doprava ? aDopravaDolu : aDolu;
        else if (p.Doleva)
            smer = aDoleva;
        else if (p.Doprava)
            smer = aDoprava;
        if (smer) smer->setChecked(true);
        Programove = bylo;
        PovolOK();
    }
    eVodorovne->setFocus();
    eVodorovne->selectAll();
}

void TZarovnaniPrvkuForm::aOKExecute() {
    bOk->setFocus();
    vyb_Vodorovne = EditFloatOrZero(eVodorovne);
    // With the link on, both values come from the same text, so they are exactly equal and the
    // next opening restores the link.
    vyb_Svisle = aProvazat->isChecked() ? vyb_Vodorovne : EditFloatOrZero(eSvisle);
    // A diagonal sets one flag on each axis: down right gives vyb_Doprava and vyb_Dolu.
    vyb_Doleva = aDoleva->isChecked() || aDolevaNahoru->isChecked() || aDolevaDolu->isChecked();
    vyb_VodorovneNaStred = aNaStredVodorovne->isChecked();
    vyb_Doprava = aDoprava->isChecked() || aDopravaNahoru->isChecked() || aDopravaDolu->isChecked();
    vyb_Nahoru = aNahoru->isChecked() || aDolevaNahoru->isChecked() || aDopravaNahoru->isChecked();
    vyb_SvisleNaStred = aNaStredSvisle->isChecked();
    vyb_Dolu = aDolu->isChecked() || aDolevaDolu->isChecked() || aDopravaDolu->isChecked();
    Pamatovane() = {true, vyb_Vodorovne, vyb_Svisle, vyb_Doleva, vyb_Doprava, vyb_Nahoru, vyb_Dolu};
    accept();
}

// ---- resize by a percentage ----

TZmenaVelikostiForm::TZmenaVelikostiForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Změna velikosti vybraných prvků"));
    setObjectName(QStringLiteral("TZmenaVelikostiForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(U("Zvětšení či zmenšení velikosti prvků [%]:"), pHlavni));
    auto* radek = new QHBoxLayout;
    l->addLayout(radek);
    eHodnotaPosuvnik = new QSlider(Qt::Horizontal, pHlavni);
    // The range limits only the slider. The edit may hold a percentage outside it, and aOkExecute
    // applies its own wider limits.
    eHodnotaPosuvnik->setRange(25, 400);
    eHodnotaPosuvnik->setPageStep(25);
    eHodnotaPosuvnik->setTickInterval(25);
    eHodnotaPosuvnik->setTickPosition(QSlider::TicksBelow);
    eHodnotaPosuvnik->setValue(100);
    eHodnotaPosuvnik->setMinimumWidth(320);
    eHodnotaCislo = new QLineEdit(pHlavni);
    eHodnotaCislo->setMaximumWidth(80);
    radek->addWidget(eHodnotaPosuvnik, 1);
    radek->addWidget(eHodnotaCislo);
    auto* popisky = new QHBoxLayout;
    l->addLayout(popisky);
    for (const char* t : {"25 %", "100 %", "200 %", "300 %", "400 %"}) {
        auto* p = new QLabel(U(t), pHlavni);
        if (QByteArray(t) == "100 %") {
            QFont f = p->font();
            f.setBold(true);
            p->setFont(f);
        }
        popisky->addWidget(p);
        popisky->addStretch(1);
    }
    // Reserves the width of the number edit, at most 80, so that the labels spread under the
    // slider alone.
    popisky->addSpacing(80);
    // The two controls follow each other, and both handlers stay quiet while Programove is set, so
    // one change does not bounce between them.
    connect(eHodnotaCislo, &QLineEdit::textChanged, this, [this] {
        if (!Programove) SyncTrackBarFromEdit(Programove, eHodnotaPosuvnik, eHodnotaCislo);
    });
    connect(eHodnotaPosuvnik, &QSlider::valueChanged, this, [this] {
        if (!Programove) SyncEditFromTrackBar(Programove, eHodnotaCislo, eHodnotaPosuvnik);
    });
    NastavPotvrzeni(Guarded([this] { aOkExecute(); }));
}

void TZmenaVelikostiForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    FormShow();
}

void TZmenaVelikostiForm::FormShow() {
    // The text is written with the handler silenced, and the slider is then set once explicitly.
    // Relying on the signal would not do, because setText emits none when the text stays the same.
    const bool bylo = std::exchange(Programove, true);
    eHodnotaCislo->setText(FloatToStr(ZmenaProcent));
    Programove = bylo;
    SyncTrackBarFromEdit(Programove, eHodnotaPosuvnik, eHodnotaCislo);
    eHodnotaCislo->setFocus();
}

// Reads the edit, not the slider, so fractions and values beyond 25 to 400 are kept. ZmenaProcent
// changes only after the check, so a refused value does not replace the previous one.
void TZmenaVelikostiForm::aOkExecute() {
    const double v = EvaluateExpression(eHodnotaCislo->text());
    // Zero and negative percentages are refused, and so is anything from 1000000 up.
    if (v <= 0 || v >= 1000000)
        ShowWarningAndAbort(
            FormatFloatValue(U("Zadanou hodnotu zvětšení/zmenšení (%f %%) nelze použít."), v, UserNumberFormat()));
    ZmenaProcent = v;
    accept();
}
