/*
 * Edits free text elements through a dialog with a rotation dial, and registers the dialogs of the
 * annotation elements by their codes. Nastav fills the controls with what the selected texts
 * share, PrectiOvladace parses the numbers into members and ZapisDoPrvku copies them into each
 * text, skipping what is empty, grayed or unselected. The dial and the angle edit drive each
 * other, and the Programove flag keeps one update from setting off the next. Angles are degrees in
 * the dialog and radians in the element, so they are converted on the way in and on the way out.
 */
#include "elements/annotation/ui/baseline_dialogs.h"
#include "elements/annotation/ui/picture_dialog.h"
#include "elements/annotation/ui/free_text_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "core/expression.h"
#include "core/shared_types.h"
#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/element_list.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/element_dialogs.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/ui/drawing_dimension_dialog.h"
#include "elements/annotation/ui/drawing_tool_dialogs.h"
#include "elements/annotation/ui/line_end_mark_picker.h"
#include "elements/annotation/ui/title_block_dialog.h"
#include "elements/annotation/line_end_marks.h"
#include "elements/annotation/slope_hatching.h"
#include "platform/clipboard.h"
#include "platform/user_interaction.h"

namespace {

// Multiplying by this turns degrees into radians (90 gives about 1.5708) and dividing turns
// radians into degrees.
constexpr double kStupen = std::numbers::pi / 180;

// The number of places goes into the format string, so 3 gives "%.3f"; the user's number format is
// applied to the result.
QString Pevne(double v, int mista) {
    return FormatFloatValue(QStringLiteral("%.") + QString::number(mista) + QStringLiteral("f"), v, UserNumberFormat());
}

/// The angle in degrees reduced to [0, 360).
double Redukuj(double a) {
    // trunc rounds towards zero, so a negative angle keeps a negative remainder that needs one
    // more turn: -450 becomes -90 and then 270, while 725 becomes 5 at once.
    a -= 360 * std::trunc(a / 360);
    if (a < 0) a += 360;
    return a;
}

// The items are only suggestions, since any text can be typed. The value therefore has to be read
// from the current text and not from the index.
QComboBox* SeznamCisel(QWidget* rodic, const QStringList& polozky) {
    auto* c = new QComboBox(rodic);
    c->setEditable(true);
    c->addItems(polozky);
    c->setMaxVisibleItems(20);
    return c;
}

/// Vertical alignment: item 0 top (0), item 1 centre (2), item 2 bottom (1).
constexpr int kZarovnaniYHodnota[3] = {0, 2, 1};
// The reverse lookup of kZarovnaniYHodnota: stored 2 gives item 1 and stored 1 gives item 2. An
// unknown value gives -1, which VyberTlacitko shows as no choice.
int PolozkaZarovnaniY(int hodnota) {
    for (int i = 0; i < 3; ++i)
        if (kZarovnaniYHodnota[i] == hodnota) return i;
    return -1;
}

// An exclusive group refuses to uncheck its last checked button, so exclusivity is lifted while
// the buttons are set. An id of -1 matches no button and leaves them all off, the state for texts
// that differ.
void VyberTlacitko(QButtonGroup* g, int id) {
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(g->id(b) == id);
    g->setExclusive(true);
}

}  // namespace

// ---- the dial ----

double tTextRotationDial::UhelZBodu(int x, int y) const {
    // The centre, the radius and the places of the marks must be computed as in paintEvent, or a
    // click would snap to marks other than those drawn. Integer division applies: a dial 96 pixels
    // wide and high has its centre at 48 and a radius of 38.
    const int cx = width() / 2, cy = height() / 2;
    const int r = (4 * std::min(cx, cy)) / 5;
    for (int i = 0; i < 24; ++i) {
        const int tx = cx + int(std::lround(r * std::cos(15 * i * kStupen)));
        const int ty = cy - int(std::lround(r * std::sin(15 * i * kStupen)));
        // A click within 5 pixels of a mark (squared distance up to 25) takes the exact multiple
        // of 15 degrees. On a very small dial several marks can qualify, and the one with the
        // lowest angle wins.
        if ((x - tx) * (x - tx) + (y - ty) * (y - ty) <= 25) return 15.0 * i;
    }
    // Straight above or below the centre the division would be by zero. The centre itself counts
    // as 90.
    if (x == cx) return y > cy ? 270 : 90;
    // Screen y grows downwards, hence cy - y. atan covers only the right half, so the left half
    // gets 180 more and the lower right quarter 360 more. From the centre 48, 48 the point 38, 58
    // gives 45 + 180 = 225, and the point 58, 58 gives -45 + 360 = 315.
    double a = std::atan(double(cy - y) / double(x - cx)) / kStupen;
    if (x < cx) a += 180;
    if (a < 0) a += 360;
    return a;
}

void tTextRotationDial::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The edit accepts angles outside one turn. Reduced, 405 lights the mark at 45, as the marks
    // run from 0 to 345.
    const double a = Redukuj(Uhel);
    const int cx = width() / 2, cy = height() / 2;
    const int r = (4 * std::min(cx, cy)) / 5;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        const int tx = cx + int(std::lround(r * std::cos(15 * i * kStupen)));
        const int ty = cy - int(std::lround(r * std::sin(15 * i * kStupen)));
        // Every third mark, a multiple of 45 degrees, is larger. At a width of 96 the radii are 2
        // and 1, and the lower bound keeps the marks visible on a narrower dial.
        const double rt = std::max(1.0, double(std::lround(width() / (i % 3 == 0 ? 50.0 : 100.0))));
        // Exact comparison is enough because a snapped angle is a whole number that survives the
        // rounding to hundredths. An angle between the marks colours none of them red.
        p.setBrush(15.0 * i == a ? Qt::red : Qt::black);
        p.drawEllipse(QPointF(tx, ty), rt, rt);
    }
    p.setPen(QColor(128, 128, 128));
    // The pointer reaches a little past the marks: 1.2 times the radius is 0.96 of half the dial,
    // so it still ends inside.
    p.drawLine(QPointF(cx, cy), QPointF(cx + 1.2 * r * std::cos(a * kStupen), cy - 1.2 * r * std::sin(a * kStupen)));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, int(std::lround(width() / 6.5))));
    p.setFont(f);
    p.setPen(Qt::blue);
    // The origin moves to the centre before the turn, so that the sample text rotates about it.
    // QPainter turns clockwise for positive angles, while the angle here grows anticlockwise,
    // hence the minus. Anything drawn after this would be turned as well.
    p.translate(cx, cy);
    p.rotate(-a);
    p.drawText(0, 0, QStringLiteral("Text"));
}

// The press is handled as a first move, so a plain click sets the angle without any dragging. The
// flag has to be set before the call, as mouseMoveEvent returns without it.
void tTextRotationDial::mousePressEvent(QMouseEvent* e) {
    tahne = true;
    mouseMoveEvent(e);
}

void tTextRotationDial::mouseMoveEvent(QMouseEvent* e) {
    if (!tahne) return;
    const QPoint b = e->position().toPoint();
    // Rounding to hundredths gives the angle the same two places that Nastav shows in the edit.
    // Uhel is set before the signal, so the dial already holds the value its listener writes to
    // the edit.
    Uhel = std::round(UhelZBodu(b.x(), b.y()) * 100) / 100;
    update();
    Q_EMIT UhelZmenen(Uhel);
}

void tTextRotationDial::mouseReleaseEvent(QMouseEvent*) { tahne = false; }

// ---- the dialog ----

TTextForm::TTextForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QStringLiteral("Text"));
    setObjectName(QStringLiteral("TTextForm"));
    auto* mrizka = new QGridLayout();
    fHlavniLayout->addLayout(mrizka);

    // Left: the text, the symbols, the font.
    auto* vlevo = new QVBoxLayout();
    auto* lText = new QLabel(QStringLiteral("Te&xt:"), pHlavni);
    eText = new QPlainTextEdit(pHlavni);
    eText->setObjectName(QStringLiteral("eText"));
    eText->setMinimumSize(320, 140);
    lText->setBuddy(eText);
    vlevo->addWidget(lText);
    vlevo->addWidget(eText, 1);
    auto* symboly = new QHBoxLayout();
    symboly->addWidget(new QLabel(QStringLiteral("Vložit:"), pHlavni));
    for (const QString& s :
         {QStringLiteral("²"), QStringLiteral("³"), QStringLiteral("½"), QStringLiteral("¼"), QStringLiteral("¾"),
          QStringLiteral("Ø"), QStringLiteral("‰"), QStringLiteral("≤"), QStringLiteral("≥"), QStringLiteral("±")}) {
        auto* b = new QToolButton(pHlavni);
        b->setText(s);
        b->setToolTip(QStringLiteral("Vložit symbol %1").arg(s));
        // Without focus of its own the button does not take the keyboard away from the text being
        // written.
        b->setFocusPolicy(Qt::NoFocus);
        // The symbol is captured by value, because the list the loop runs over is gone by the time
        // a button is clicked.
        connect(b, &QToolButton::clicked, this, [this, s] { VlozSymbol(s); });
        symboly->addWidget(b);
    }
    symboly->addStretch(1);
    vlevo->addLayout(symboly);

    auto* pismo = new QGridLayout();
    auto* lPismo = new QLabel(QStringLiteral("&Písmo:"), pHlavni);
    ePismo = new QComboBox(pHlavni);
    ePismo->setObjectName(QStringLiteral("ePismo"));
    ePismo->setEditable(true);
    ePismo->addItems(QFontDatabase::families());
    // Filling the list selects its first font. Clearing that keeps the dialog from showing a font
    // that no text has yet supplied.
    ePismo->setCurrentIndex(-1);
    lPismo->setBuddy(ePismo);
    auto* lVelikost = new QLabel(QStringLiteral("&Velikost písma:"), pHlavni);
    eVelikost = new QLineEdit(pHlavni);
    eVelikost->setObjectName(QStringLiteral("eVelikost"));
    lVelikost->setBuddy(eVelikost);
    pismo->addWidget(lPismo, 0, 0);
    pismo->addWidget(ePismo, 0, 1);
    pismo->addWidget(lVelikost, 1, 0);
    pismo->addWidget(eVelikost, 1, 1);
    pismo->setColumnStretch(1, 1);
    vlevo->addLayout(pismo);
    Ukazka = new QLabel(QStringLiteral("abcABCýřůÝŘŮ123+?!"), pHlavni);
    Ukazka->setToolTip(QStringLiteral("Ukázka písma, kontrola diakritiky"));
    Ukazka->setFrameShape(QFrame::StyledPanel);
    Ukazka->setAlignment(Qt::AlignCenter);
    Ukazka->setMinimumHeight(36);
    vlevo->addWidget(Ukazka);
    // The signal also comes while a name is being typed, so the sample follows each keystroke. It
    // shows the family alone, not the size or the style.
    connect(ePismo, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        QFont f = Ukazka->font();
        f.setFamily(t);
        Ukazka->setFont(f);
    });

    auto* styl = new QGroupBox(QStringLiteral("&Styl:"), pHlavni);
    auto* stylL = new QGridLayout(styl);
    eTucne = new QCheckBox(QStringLiteral("&Tučné"), styl);
    eKurziva = new QCheckBox(QStringLiteral("&Kurzíva"), styl);
    ePodtrzene = new QCheckBox(QStringLiteral("Po&dtržené"), styl);
    eSkrtnute = new QCheckBox(QStringLiteral("Př&eškrtnuté"), styl);
    eVsechnaVelka = new QCheckBox(QStringLiteral("Všech&na velká"), styl);
    stylL->addWidget(eTucne, 0, 0);
    stylL->addWidget(eKurziva, 0, 1);
    stylL->addWidget(ePodtrzene, 1, 0);
    stylL->addWidget(eSkrtnute, 1, 1);
    stylL->addWidget(eVsechnaVelka, 2, 0);
    vlevo->addWidget(styl);
    mrizka->addLayout(vlevo, 0, 0);

    // Middle: box, angle, spacing, alignment.
    auto* stred = new QVBoxLayout();
    auto* rozmery = new QGridLayout();
    // Making the control the buddy of its label lets the letter marked with "&" move the focus to
    // it.
    auto radek = [&](int r, const QString& popis, QWidget* w) {
        auto* l = new QLabel(popis, pHlavni);
        l->setBuddy(w);
        rozmery->addWidget(l, r, 0);
        rozmery->addWidget(w, r, 1);
    };
    eMaxSirka = new QLineEdit(pHlavni);
    eMaxSirka->setObjectName(QStringLiteral("eMaxSirka"));
    eMaxVyska = new QLineEdit(pHlavni);
    eMaxVyska->setObjectName(QStringLiteral("eMaxVyska"));
    eUhel = new QLineEdit(pHlavni);
    eUhel->setObjectName(QStringLiteral("eUhel"));
    eRadkovani = SeznamCisel(pHlavni, {"80", "100", "120", "150", "200", "250", "300"});
    eRadkovani->setObjectName(QStringLiteral("eRadkovani"));
    radek(0, QStringLiteral("&Šířka:"), eMaxSirka);
    radek(1, QStringLiteral("V&ýška:"), eMaxVyska);
    radek(2, QStringLiteral("Ú&hel:"), eUhel);
    radek(3, QStringLiteral("&Řádkování (%):"), eRadkovani);
    stred->addLayout(rozmery);
    Rotace = new tTextRotationDial(pHlavni);
    Rotace->setCursor(Qt::CrossCursor);
    Rotace->setMinimumSize(96, 96);
    stred->addWidget(Rotace, 0, Qt::AlignHCenter);
    // Typing turns the dial. While the program fills the edit this is skipped: either the dial set
    // the angle itself or Nastav redraws it at the end.
    connect(eUhel, &QLineEdit::textChanged, this, [this] {
        if (!Programove) PrekresliRotaci();
    });
    connect(Rotace, &tTextRotationDial::UhelZmenen, this, [this](double a) {
        // The flag covers just the setText call, whose textChanged signal arrives before the call
        // returns. Without it the angle would be parsed back from its own text into the dial.
        Programove = true;
        eUhel->setText(FloatToStr(a));
        Programove = false;
    });

    // Each button gets its position in the list as its id. For the horizontal group that id is
    // stored in the element as it is, so reordering or inserting items would change the meaning of
    // saved texts. The vertical group goes through kZarovnaniYHodnota instead.
    auto skupina = [&](const QString& titulek, const QStringList& polozky, QButtonGroup*& g) {
        auto* box = new QGroupBox(titulek, pHlavni);
        auto* l = new QVBoxLayout(box);
        g = new QButtonGroup(box);
        for (int i = 0; i < polozky.size(); ++i) {
            auto* r = new QRadioButton(polozky[i], box);
            g->addButton(r, i);
            l->addWidget(r);
        }
        return box;
    };
    eZarovnaniX =
        skupina(QStringLiteral("&Zarovnání vodorovně:"), {"doleva", "na střed", "doprava", "do bloku"}, fZarovnaniX);
    eZarovnaniY = skupina(QStringLiteral("&Zarovnání svisle:"), {"nahoru", "na střed", "dolů"}, fZarovnaniY);
    auto* zarovnani = new QHBoxLayout();
    zarovnani->addWidget(eZarovnaniX);
    zarovnani->addWidget(eZarovnaniY);
    stred->addLayout(zarovnani);
    stred->addStretch(1);
    mrizka->addLayout(stred, 0, 1);

    // Right: wrapping, frame, background, leader and colour.
    auto* vpravo = new QVBoxLayout();
    eZalomit = new QCheckBox(QStringLiteral("Zalomit dlouhý text"), pHlavni);
    eZalomit->setToolTip(
        QStringLiteral("Pokud volbu zapnete, budou dlouhé řádky automaticky rozděleny na více řádků."));
    eOriznout = new QCheckBox(QStringLiteral("Oříznout podle okraje"), pHlavni);
    eOriznout->setToolTip(
        QStringLiteral("Pokud volbu zapnete, nebude text, který se nevejde do zadaného prostoru, zobrazen."));
    eRamecek = new QCheckBox(QStringLiteral("Rámeček"), pHlavni);
    eRamecekTesneKolemTextu = new QCheckBox(QStringLiteral("Rámeček přizpůsobit textu"), pHlavni);
    eRamecekTesneKolemTextu->setToolTip(
        QStringLiteral("Zapnuto - rámeček obklopuje text; vypnuto - rámeček se nakreslí podle zadaných rohových bodů"));
    for (QCheckBox* c : {eZalomit, eOriznout, eRamecek, eRamecekTesneKolemTextu}) vpravo->addWidget(c);
    auto* dalsi = new QGridLayout();
    auto radek2 = [&](int r, const QString& popis, QWidget* w) {
        auto* l = new QLabel(popis, pHlavni);
        l->setBuddy(w);
        dalsi->addWidget(l, r, 0);
        dalsi->addWidget(w, r, 1);
    };
    eOdsazeniRameckuProcent = SeznamCisel(pHlavni, {"0", "5", "10", "15", "20", "25", "30", "40", "50", "75", "100"});
    eOdsazeniRameckuProcent->setObjectName(QStringLiteral("eOdsazeniRameckuProcent"));
    eOdsazeniRameckuProcent->setToolTip(QStringLiteral("Mezera mezi textem a rámečkem (v procentech velikosti písma)"));
    radek2(0, QStringLiteral("&Mezera (%):"), eOdsazeniRameckuProcent);
    ePozadiBarva = new tBarva(pHlavni);
    ePozadiBarva->setObjectName(QStringLiteral("ePozadiBarva"));
    ePozadiBarva->SetSmiBezBarvy(true);
    ePozadiBarva->SetBarvaBgra(0);
    ePozadiBarva->SetCaption(QStringLiteral("Barva pozadí"));
    ePozadiBarva->setMinimumHeight(24);
    dalsi->addWidget(ePozadiBarva, 1, 0, 1, 2);
    eVynaseci = new QCheckBox(QStringLiteral("Vynášecí čára"), pHlavni);
    dalsi->addWidget(eVynaseci, 2, 0, 1, 2);
    frZnackaNaKonciCary = NovyVyberZnacky(pHlavni);
    frZnackaNaKonciCary->setObjectName(QStringLiteral("frZnackaNaKonciCary"));
    radek2(3, QStringLiteral("Značka na konci čáry:"), frZnackaNaKonciCary);
    eVelikostZnacky = new QLineEdit(pHlavni);
    eVelikostZnacky->setObjectName(QStringLiteral("eVelikostZnacky"));
    radek2(4, QStringLiteral("Velikost značky:"), eVelikostZnacky);
    vpravo->addLayout(dalsi);
    bBarvaPismaACar = new QPushButton(QStringLiteral("Barva písma a čar..."), pHlavni);
    connect(bBarvaPismaACar, &QPushButton::clicked, this, [this] { aBarvaPismaACarExecute(); });
    vpravo->addWidget(bBarvaPismaACar);
    vpravo->addStretch(1);
    mrizka->addLayout(vpravo, 0, 2);
    mrizka->setColumnStretch(0, 1);

    // The activated signal comes from a choice by the user, even of the item already selected, and
    // not from setCurrentIndex. With several texts the leader box is left alone, as a tick there
    // would be written to all of them. The list is tested because the connection is made before
    // Nastav supplies it.
    connect(frZnackaNaKonciCary, &QComboBox::activated, this, [this](int i) {
        // A mark chosen for one text turns its leader on.
        if (!Programove && i >= 0 && v && v->Count() == 1) eVynaseci->setCheckState(Qt::Checked);
    });
}

// The boxes that may be grayed for several texts. A new check box has to be added here, to the
// calls in Nastav and to those in ZapisDoPrvku.
QList<QCheckBox*> TTextForm::Zaskrtavatka() const {
    return {
        eRamecek,     eRamecekTesneKolemTextu, eZalomit, eOriznout, eVynaseci, eTucne, eKurziva, ePodtrzene, eSkrtnute,
        eVsechnaVelka};
}

void TTextForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // Set while the controls are filled, so that their signals are not taken for the user's input.
    // Both ways out of the method have to clear it again.
    Programove = true;
    const std::vector<tVolnyText*> t = PrvkyDruhu<tVolnyText>(v);
    if (t.empty()) {
        Programove = false;
        return;
    }
    const tVolnyText& a = *t.front();
    // A working line of the dialog: it starts as that of the first text and is combined with those
    // of the others. The line dialog edits this object, and the elements receive it in
    // ZapisDoPrvku.
    CaraPracovni = a.CaraBgra;
    for (size_t i = 1; i < t.size(); ++i) CaraPracovni.Kombinuj(t[i]->CaraBgra);

    auto cislo = [&](QLineEdit* e, bool shodne, const QString& text) { e->setText(shodne ? text : QString()); };
    // The fields are compared, not the rounded texts, so widths 1.0001 and 1.0004 leave the edit
    // empty although both would print as 1.000. A shown value is read back from the edit on OK, so
    // the places chosen here decide how precisely it is kept.
    cislo(eMaxSirka, VsechnyShodne(t, [](const tVolnyText& x) { return x.MaxSirka; }), Pevne(a.MaxSirka, 3));
    cislo(eMaxVyska, VsechnyShodne(t, [](const tVolnyText& x) { return x.MaxVyska; }), Pevne(a.MaxVyska, 3));
    cislo(eVelikost, VsechnyShodne(t, [](const tVolnyText& x) { return x.Velikost; }), FloatToStr(a.Velikost));
    // From radians to degrees: 0.785398 is shown as 45.00. PrectiOvladace does the reverse.
    cislo(eUhel, VsechnyShodne(t, [](const tVolnyText& x) { return x.Uhel; }), Pevne(a.Uhel / kStupen, 2));
    cislo(eVelikostZnacky, VsechnyShodne(t, [](const tVolnyText& x) { return x.VelikostZnacky; }),
          Pevne(a.VelikostZnacky, 2));
    eRadkovani->setEditText(
        VsechnyShodne(t, [](const tVolnyText& x) { return x.Radkovani; }) ? QString::number(a.Radkovani) : QString());
    eOdsazeniRameckuProcent->setEditText(VsechnyShodne(t, [](const tVolnyText& x) { return x.OdsazeniRameckuProcent; })
                                             ? QString::number(a.OdsazeniRameckuProcent)
                                             : QString());
    // Differing texts leave the memo empty, which ZapisDoPrvku takes as "keep your own" when
    // several elements are edited.
    eText->setPlainText(VsechnyShodne(t, [](const tVolnyText& x) { return x.Text; }) ? a.Text : QString());
    const bool pismo = VsechnyShodne(t, [](const tVolnyText& x) { return x.Pismo; });
    // A font missing from the list gives index -1, yet its name must still be shown. The index is
    // set first because it replaces the edit text, which the next line then sets.
    ePismo->setCurrentIndex(pismo ? ePismo->findText(a.Pismo) : -1);
    ePismo->setEditText(pismo ? a.Pismo : QString());

    const bool vice = t.size() > 1;
    SetCheckBoxesAllowGrayed(Zaskrtavatka(), vice);
    // The pointer to member names one field for both the shown value and the comparison. When the
    // texts differ the box gets the first value and its opposite, which marks the disagreement.
    auto priznak = [&](QCheckBox* c, bool tVolnyText::*pole) {
        ShowCommonCheck(c, a.*pole,
                        VsechnyShodne(t, [pole](const tVolnyText& x) { return x.*pole; }) ? a.*pole : !(a.*pole));
    };
    priznak(eTucne, &tVolnyText::Tucne);
    priznak(eKurziva, &tVolnyText::Kurziva);
    priznak(ePodtrzene, &tVolnyText::Podtrzene);
    priznak(eSkrtnute, &tVolnyText::Skrtnute);
    priznak(eVsechnaVelka, &tVolnyText::VsechnaVelka);
    priznak(eZalomit, &tVolnyText::Zalomit);
    priznak(eOriznout, &tVolnyText::Oriznout);
    priznak(eRamecek, &tVolnyText::Ramecek);
    priznak(eRamecekTesneKolemTextu, &tVolnyText::RamecekTesneKolemTextu);
    priznak(eVynaseci, &tVolnyText::Vynaseci);

    // The horizontal value is used directly as the button id, while the vertical one is first
    // turned into its item number. -1 leaves the group without a choice.
    VyberTlacitko(fZarovnaniX, VsechnyShodne(t, [](const tVolnyText& x) { return x.ZarovnaniX; }) ? a.ZarovnaniX : -1);
    VyberTlacitko(fZarovnaniY, VsechnyShodne(t, [](const tVolnyText& x) { return x.ZarovnaniY; })
                                   ? PolozkaZarovnaniY(a.ZarovnaniY)
                                   : -1);
    const bool znacka = VsechnyShodne(t, [](const tVolnyText& x) { return x.ZnackaNaKonciCary; });
    const int iz = int(a.ZnackaNaKonciCary);
    frZnackaNaKonciCary->setCurrentIndex(znacka && iz < kPocetSipekKoty ? iz : -1);
    // Differing backgrounds show 0, but this is not written back: the changed flag is cleared
    // next, and ZapisDoPrvku writes the colour only when the flag is set.
    ePozadiBarva->SetBarvaBgra(
        VsechnyShodne(t, [](const tVolnyText& x) { return x.PozadiBarvaBgra; }) ? a.PozadiBarvaBgra : 0);
    ePozadiBarva->SetZmenil(false);
    // The handler of the angle edit was held back by Programove, so the dial has to be brought up
    // to date here.
    PrekresliRotaci();
    Programove = false;
}

// This has to come after Nastav, which fills the memo from the element and would overwrite the
// pasted text. The clipboard is used for a new element only, and an empty one leaves the memo as
// it is. The text reaches the element on OK.
void TTextForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku* aDalsiParametryPrvku) {
    TVecForm::NastavDalsiParametryPrvku(aDalsiParametryPrvku);
    if (Novy && aDalsiParametryPrvku && aDalsiParametryPrvku->VlozitZeSchranky) {
        const QString text = Clipboard().Text();
        if (!text.isEmpty()) eText->setPlainText(text);
    }
}

void TTextForm::PrekresliRotaci() {
    // This runs after each change of the edit, so it meets empty and half-typed input. Setting
    // Uhel directly sends no UhelZmenen, so the edit is not rewritten under the user's hands.
    Rotace->Uhel = EvaluateExpressionOrZero(eUhel->text().trimmed());
    Rotace->update();
}

void TTextForm::VlozSymbol(const QString& aSymbol) {
    // The symbol goes in at the cursor and replaces a selection, if there is one.
    eText->insertPlainText(aSymbol);
    eText->setFocus();
}

void TTextForm::aBarvaPismaACarExecute() {
    // The line dialog is opened through the project, so without one only a notice is shown.
    if (!ProjektDialogu()) {
        ShowNotAvailable();
        return;
    }
    const tWaitCursor kurzor;
    // Only the working line is passed for editing. The elements keep theirs until ZapisDoPrvku
    // runs. The wait cursor lasts until this method returns.
    ProjektDialogu()->DialogCary(CaraPracovni);
}

// All numbers are parsed here, before the first element is written, and every element then gets
// the same values.
void TTextForm::PrectiOvladace() {
    fMaxSirka = EditSizeOrZero(eMaxSirka);
    fMaxVyska = EditSizeOrZero(eMaxVyska);
    fVelikost = EditSizeOrZero(eVelikost);
    // Degrees from the edit become the radians the element stores, so 180 gives about 3.1416.
    fUhel = EditFloatOrZero(eUhel) * kStupen;
    fVelikostZnacky = EditSizeOrZero(eVelikostZnacky);
    // Whole percentages: anything else is the program's message with the focus in the list.
    fRadkovani = Vyplneno(eRadkovani->currentText()) ? ControlIntOrZero(eRadkovani) : 0;
    // The 0 for an empty list is a placeholder that is not stored, because ZapisDoPrvku tests the
    // same text. The gap is read as a 16-bit number, unlike the line spacing.
    fOdsazeni = Vyplneno(eOdsazeniRameckuProcent->currentText()) ? ControlInt16OrZero(eOdsazeniRameckuProcent) : 0;
}

void TTextForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* t = dynamic_cast<tVolnyText*>(&aPrvek);
    // An element of another kind is passed over, matching Nastav, which collects only the free
    // texts.
    if (!t) return;
    // The text is tested again because the parsed member holds a number even for an empty edit. An
    // empty edit thus keeps the old value, for a single text as well.
    if (Vyplneno(eMaxSirka->text())) t->MaxSirka = fMaxSirka;
    if (Vyplneno(eMaxVyska->text())) t->MaxVyska = fMaxVyska;
    if (Vyplneno(eVelikost->text())) t->Velikost = fVelikost;
    if (Vyplneno(eUhel->text())) t->Uhel = fUhel;
    if (Vyplneno(eRadkovani->currentText())) t->Radkovani = fRadkovani;
    if (Vyplneno(eOdsazeniRameckuProcent->currentText())) t->OdsazeniRameckuProcent = fOdsazeni;
    if (Vyplneno(eVelikostZnacky->text())) t->VelikostZnacky = fVelikostZnacky;
    // One text can be emptied; several keep their own texts when the memo is empty.
    if (!eText->toPlainText().isEmpty() || !VicePrvku()) t->Text = eText->toPlainText();
    // Spaces around a typed font name are dropped so that they do not become part of the stored
    // name.
    if (Vyplneno(ePismo->currentText())) t->Pismo = ePismo->currentText().trimmed();
    // A box still grayed means the texts differ and the user made no choice, so each one keeps its
    // own setting.
    auto priznak = [](QCheckBox* c, bool& pole) {
        if (c->checkState() != Qt::PartiallyChecked) pole = c->checkState() == Qt::Checked;
    };
    priznak(eTucne, t->Tucne);
    priznak(eKurziva, t->Kurziva);
    priznak(ePodtrzene, t->Podtrzene);
    priznak(eSkrtnute, t->Skrtnute);
    priznak(eVsechnaVelka, t->VsechnaVelka);
    priznak(eZalomit, t->Zalomit);
    priznak(eOriznout, t->Oriznout);
    priznak(eRamecek, t->Ramecek);
    priznak(eRamecekTesneKolemTextu, t->RamecekTesneKolemTextu);
    priznak(eVynaseci, t->Vynaseci);
    // The line is passed on even if the line dialog was not opened, so CaraPracovni must have been
    // prepared from these same texts in Nastav.
    t->CaraBgra.NastavPodleVzoru(CaraPracovni);
    // checkedId is -1 while no button of the group is chosen, and the alignment then stays as it
    // is.
    if (fZarovnaniX->checkedId() >= 0) t->ZarovnaniX = uint8_t(fZarovnaniX->checkedId());
    // The table turns the item back into the stored value: item 2, bottom, is stored as 1. The
    // test above also keeps -1 from being used as an index.
    if (fZarovnaniY->checkedId() >= 0) t->ZarovnaniY = uint8_t(kZarovnaniYHodnota[fZarovnaniY->checkedId()]);
    if (frZnackaNaKonciCary->currentIndex() >= 0)
        t->ZnackaNaKonciCary = tSipkaKoty(frZnackaNaKonciCary->currentIndex());
    if (ePozadiBarva->Zmenil()) t->PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
}

// Only a single edited text is remembered, as several would leave no clear choice of which one to
// take.
void TTextForm::PoZapisu() {
    const std::vector<tVolnyText*> t = PrvkyDruhu<tVolnyText>(v);
    if (t.size() == 1) t.front()->UlozMinulyText();
}

// Ties each element code to a function that makes a new dialog on every call. The dialogs are made
// without a parent, so no parent widget will delete them and whoever receives the pointer has to
// see to that. A new kind of annotation element needs its line here, while the pictures and the
// baselines register through their own functions.
void InstalujDialogyPopisnychPrvku() {
    RegisterElementDialog(kKodVolnyText, []() -> QDialog* { return new TTextForm(); });
    RegisterElementDialog(kKodKotaVykresu, []() -> QDialog* { return new TKotaVykresuForm(); });
    RegisterElementDialog(kKodKresleniUsecka, []() -> QDialog* { return new TKresleniUseckaForm(); });
    RegisterElementDialog(kKodKresleniKruznice, []() -> QDialog* { return new TKresleniKruzniceForm(); });
    RegisterElementDialog(kKodKresleniKruhovyOblouk, []() -> QDialog* { return new TKresleniKruhovyObloukForm(); });
    RegisterElementDialog(kKodKresleniKrivka, []() -> QDialog* { return new TKresleniKrivkaForm(); });
    RegisterElementDialog(kKodSrafovaniSvahu, []() -> QDialog* { return new TSrafovaniSvahuForm(); });
    RegisterElementDialog(kKodPopisovePole, []() -> QDialog* { return new TPopisovePoleForm(); });
    InstalujDialogyObrazku();
    InstalujDialogyMericiZakladny();
}
