/*
 * Edits one plant record through a working copy. Nastav loads the caller's record d into w,
 * VyplnOvladace puts w into the controls, and Sesbirej reads them back into a record the caller
 * passes. Most controls register a pair of functions, one to fill and one to collect, in separate
 * lists for woody plants and perennials, so a record meets just the controls of its own kind.
 * Picture boxes draw from w or from the controls, and their dialogs change w directly. Uloz writes
 * to the bank first and then refreshes d and w from it. fNastavuje mutes the change handlers
 * during a fill, and fNastaveno tells that a record is loaded, so Nastav has to run before the
 * form is used.
 */
#include "plantdb/ui/plant_record_editor.h"

#include <GL/gl.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/gl_context.h"
#include "canvas/mixture_swatches.h"
#include "canvas/tarvel_bitmap.h"
#include "core/expression.h"
#include "core/palette.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "plantdb/plant_databank.h"
#include "plantdb/record_display.h"
#include "plantdb/record_editor_fields.h"
#include "plantdb/record_value_lists.h"
#include "plantdb/ui/crown_outline_editor.h"
#include "plantdb/ui/enlarged_shape_preview.h"
#include "plantdb/ui/growth_curve_editor.h"
#include "plantdb/ui/month_colour_grid.h"
#include "plantdb/ui/own_plant_photos.h"
#include "plantdb/user_notes.h"
#include "plantdb/vector_plant_shapes.h"
#include "plantdb/vector_shape_preview.h"
#include "plantdb/ui/record_editor_looks.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// A box that its owner paints and that reports a click.
class tKreslenyBox : public QWidget {
public:
    // Both functions are called without a check, so neither may be empty; a box with nothing to do
    // on a click is given an empty lambda.
    tKreslenyBox(const char* aJmeno, const char* aHint, QWidget* parent, std::function<void(QPainter&, QRect)> aKresli,
                 std::function<void()> aKlik)
        : QWidget(parent), fKresli(std::move(aKresli)), fKlik(std::move(aKlik)) {
        setObjectName(QString::fromLatin1(aJmeno));
        setToolTip(U(aHint));
        setMinimumSize(110, 110);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(160, 160, 160));
        // drawRect paints its right and bottom lines one pixel beyond the rectangle's size, so it
        // is made one pixel smaller to keep the frame visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The owner draws inside a margin of 4 pixels, so a box 110 pixels wide leaves it 102.
        fKresli(p, rect().adjusted(4, 4, -4, -4));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The click counts on release and inside the box, so a press can be called off by moving
        // the mouse away.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fKlik();
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (Menu) Menu->exec(e->globalPos());
    }

public:
    // Not owned by the box. The form attaches a menu after creating it; a box without one ignores
    // the right click.
    QMenu* Menu = nullptr;

private:
    std::function<void(QPainter&, QRect)> fKresli;
    std::function<void()> fKlik;
};

// The button ids run from 0 in the order of the labels. VyplnOvladace and Sesbirej convert between
// these ids and the record's codes, so the labels cannot be reordered here alone. checkedId gives
// -1 while no button is chosen.
QButtonGroup* Volby(QWidget* parent, QLayout* aKam, std::initializer_list<const char*> aPopisy, const char* aJmeno) {
    auto* g = new QButtonGroup(parent);
    g->setObjectName(QString::fromLatin1(aJmeno));
    int i = 0;
    for (const char* p : aPopisy) {
        auto* b = new QRadioButton(U(p), parent);
        g->addButton(b, i++);
        aKam->addWidget(b);
    }
    return g;
}

void TriState(QCheckBox* c, uint8_t v) {
    // Code 1 is unchecked, 2 checked, and any other value shows as grayed.
    c->setCheckState(v == 1 ? Qt::Unchecked : v == 2 ? Qt::Checked : Qt::PartiallyChecked);
}
// A grayed box reads back as 0, so this does not restore a code above 2. The collecting function
// in VytvorStrankyDreviny handles that case itself.
uint8_t TriState(const QCheckBox* c) {
    return c->checkState() == Qt::Unchecked ? 1 : c->checkState() == Qt::Checked ? 2 : 0;
}

// Metres typed by the user become whole centimetres. Rounding matters, because 0.29 * 100 comes
// out slightly below 29 in floating point and a plain cast would store 28. An int16_t holds up to
// 327.67 m.
int16_t Centimetry(QLineEdit* e) { return int16_t(std::lround(EditFloat(e, true) * 100)); }
// The whole stored form is compared, so any byte that a round trip through the controls alters
// counts as a change by the user. Several collecting functions below keep unusual stored values
// for this reason.
bool StejneBajty(const tDrevina& a, const tDrevina& b) { return a.Bajty() == b.Bajty(); }

}  // namespace

// Builds the pages of both plant kinds once, and Nastav later shows those that fit the record. The
// tabs stand in the order in which they are added here and in the two VytvorStranky methods. No
// record is loaded yet, so the controls stay empty until Nastav.
TDreviny1Form::TDreviny1Form(tDreviny* aBanka, tVlastniUdajeORostlinach* aPoznamky, QWidget* parent)
    : QDialog(parent), fBanka(aBanka), fPoznamky(aPoznamky) {
    setObjectName(QStringLiteral("Dreviny1Form"));
    setWindowTitle(U("Vlastnosti rostliny"));
    resize(760, 560);
    auto* hl = new QVBoxLayout(this);
    auto* jmena = new QFormLayout;
    // The limits of 50, 50 and 20 characters are the same ones that Sesbirej applies when it cuts
    // the texts.
    auto edit = [this](const char* jmeno, int delka) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        return e;
    };
    jmena->addRow(U("Vědecký název:"), dLat = edit("dLat", 50));
    jmena->addRow(U("Národní název:"), dCes = edit("dCes", 50));
    jmena->addRow(U("Autor:"), dAutor = edit("dAutor", 20));
    hl->addLayout(jmena);

    Pages = new QTabWidget(this);
    pgZakladni = new QWidget(Pages);
    pgZakladni->setObjectName(QStringLiteral("pgZakladni"));
    auto* zg = new QGridLayout(pgZakladni);
    auto* typBox = new QGroupBox(pgZakladni);
    auto* typL = new QVBoxLayout(typBox);
    // Ids 0, 1 and 2 stand for the three labels; TlacitkoTypu and KodTypu translate them to and
    // from the record's code.
    zTyp = Volby(typBox, typL, {"&Jehličnan", "&Listnáč", "Jiná rostlina"}, "zTyp");
    zTyp->button(2)->setToolTip(U("Tuto volbu použijte, pokud do databanky dřevin provizorně přidáváte např. trvalky"));
    auto* vzrBox = new QGroupBox(pgZakladni);
    auto* vzrL = new QVBoxLayout(vzrBox);
    zVzrust = Volby(vzrBox, vzrL, {"Strom", "Keř", "Popínavá"}, "zVzrust");
    auto* sortBox = new QGroupBox(U("Sortiment:"), pgZakladni);
    auto* sortL = new QVBoxLayout(sortBox);
    zSortiment = Volby(sortBox, sortL, {"základní", "běžný", "vzácný"}, "zSortiment");
    zg->addWidget(typBox, 0, 0);
    zg->addWidget(vzrBox, 0, 1);
    zg->addWidget(sortBox, 0, 2);

    auto* rozm = new QFormLayout;
    auto cislo = [this](const char* jmeno) {
        auto* e = new QLineEdit(pgZakladni);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaximumWidth(90);
        return e;
    };
    zStalez = new QCheckBox(U("S&tálezelená r."), pgZakladni);
    zStalez->setObjectName(QStringLiteral("zStalez"));
    zStalez->setTristate(true);
    rozm->addRow(zStalez);
    rozm->addRow(U("Výška [m]:"), zVyska = cislo("zVyska"));
    rozm->addRow(U("Šířka [m]:"), zSirka = cislo("zSirka"));
    rozm->addRow(U("Věk [r]:"), zVek = cislo("zVek"));
    rozm->addRow(U("Kvete od roku:"), zKveteOd = cislo("zKveteOd"));
    rozm->addRow(U("Do:"), zMalyDo = cislo("zMalyDo"));
    aModel3D = new QPushButton(U("3D model"), pgZakladni);
    aModel3D->setObjectName(QStringLiteral("aModel3D"));
    aModel3D->setToolTip(U("Upravit či vytvořit 3D model rostliny"));
    aModel3D->setAutoDefault(false);
    connect(aModel3D, &QPushButton::clicked, this, Guarded([this] { Model3D(); }));
    aModel3DOdstranit = new QPushButton(U("Odstranit 3D model"), pgZakladni);
    aModel3DOdstranit->setObjectName(QStringLiteral("aModel3DOdstranit"));
    aModel3DOdstranit->setToolTip(U("Odstranit 3D model (je možné použít jen u vlastních 3D modelů)"));
    aModel3DOdstranit->setAutoDefault(false);
    connect(aModel3DOdstranit, &QPushButton::clicked, this, Guarded([this] { OdstranModel3D(); }));
    auto* modely = new QHBoxLayout;
    modely->addWidget(aModel3D);
    modely->addWidget(aModel3DOdstranit);
    rozm->addRow(modely);
    zg->addLayout(rozm, 1, 0);

    // origin, scent, attractiveness and bark
    auto* puvod = new QFormLayout;
    zPuvod = new QLineEdit(pgZakladni);
    zPuvod->setObjectName(QStringLiteral("zPuvod"));
    zPuvod->setMaxLength(20);
    puvod->addRow(U("Původ:"), zPuvod);
    // PridejSeznam also registers the fill and collect functions, so VyplnOvladace and Sesbirej
    // need no line of their own for this list. The lambda returns a reference, which lets one
    // function serve for both reading and writing the field.
    zRost = PridejSeznam(pgZakladni, puvod, "zRost", U("Rostlina:"), HodnotySeznamu(tSeznamHodnot::Puvod2),
                         [](tDrevina& r) -> uint8_t& { return r.Cha.Puvod2; });
    zKvety = PridejSeznam(pgZakladni, puvod, "zKvety", U("Květy:"), HodnotySeznamu(tSeznamHodnot::KvetyVune),
                          [](tDrevina& r) -> uint8_t& { return r.Cha.KvetyVune; });
    auto* atr = new QGroupBox(U("Atraktivita:"), pgZakladni);
    auto* atrL = new QFormLayout(atr);
    zAtrList = PridejSeznam(atr, atrL, "zAtrList", U("listů:"), HodnotySeznamu(tSeznamHodnot::Atraktivita),
                            [](tDrevina& r) -> uint8_t& { return r.Cha.aListy; });
    zAtrKvet = PridejSeznam(atr, atrL, "zAtrKvet", U("květů:"), HodnotySeznamu(tSeznamHodnot::Atraktivita),
                            [](tDrevina& r) -> uint8_t& { return r.Cha.aKvety; });
    zAtrPlod = PridejSeznam(atr, atrL, "zAtrPlod", U("plodů:"), HodnotySeznamu(tSeznamHodnot::Atraktivita),
                            [](tDrevina& r) -> uint8_t& { return r.Cha.aPlody; });
    puvod->addRow(atr);
    zKura = new tBarva(pgZakladni);
    zKura->setObjectName(QStringLiteral("zKura"));
    zKura->SetSmiBezBarvy(false);
    zKura->setToolTip(U("Barva kůry (klepnutím změnit)"));
    zKura->setMinimumWidth(80);
    zKura->setMaximumWidth(80);
    puvod->addRow(U("Kůra:"), zKura);
    connect(zKura, &tBarva::OnChange, this, [this] {
        // A colour set by VyplnOvladace is no edit and must not be written back. A real change
        // goes straight into w, since Sesbirej does not read this control, and both drawings use
        // the bark colour.
        if (fNastavuje || !fNastaveno) return;
        w.Cha.Kura = zKura->Barva();
        pxTvar->update();
        pxNovaKresba->update();
    });
    zg->addLayout(puvod, 2, 0, 2, 1);

    auto* obrazky = new QHBoxLayout;
    // Makes the paint function for the young or the mature crown. It reads w each time it paints,
    // so after a change an update() of the box is enough.
    auto koruna = [this](bool dospela) {
        return [this, dospela](QPainter& p, QRect r) {
            DrawCrownOutline(dospela ? w.Cha.Koruna : w.Cha.Koruna0, r.left(), r.top(), r.right(), r.bottom(), 2, 4,
                             &p);
        };
    };
    pxKoruna0 =
        new tKreslenyBox("pxKoruna0", "Tvar koruny v mládí", pgZakladni, koruna(false), [this] { UpravKorunu(false); });
    pxKoruna1 = new tKreslenyBox("pxKoruna1", "Tvar koruny v dospělosti", pgZakladni, koruna(true),
                                 [this] { UpravKorunu(true); });
    pxRust = new tKreslenyBox(
        "pxRust", "Růstová křivka", pgZakladni,
        [this](QPainter& p, QRect r) {
            QPen pero = p.pen();
            // The line keeps its visual weight on dense screens: 1.4 pixels at 96 dpi round to 1,
            // and at 192 dpi 2.8 round to 3. The lower limit of 1 keeps the pen from becoming zero
            // wide.
            pero.setWidth(std::max(1, int(std::lround(logicalDpiX() * 1.4 / 96))));
            p.setPen(pero);
            DrawGrowthCurveChart(w.Cha.Rust, p, r, 2, 7, 255, stari);  // no labels
        },
        [this] { UpravRust(); });
    pxTvar = new tKreslenyBox(
        "pxTvar", "Stará kresba", pgZakladni,
        [this](QPainter& p, QRect r) {
            // The state with the sizes as typed is used here, not w, so the drawing changes its
            // proportions while the user is still writing.
            const tDrevina c = AktualniStav();
            tVDFtvar* t = c.Tva.Letni3D ? VDFtvary().DejTvar(c.Tva.Letni3D) : nullptr;
            if (!t) {
                // Shown when no drawing is assigned (number 0) and also when the number has no
                // shape in the collection.
                p.setPen(QColor(80, 80, 80));
                p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, U("bez kresby"));
                return;
            }
            // The record holds centimetres and the preview takes metres, so a height of 250 goes
            // in as 2.5.
            tDrevinaVdfNahledDataObj n(t, c.Cha.Koruna, c.Cha.Sirka / 100.0f, c.Cha.Vyska / 100.0f, c.Cha.kListy[5],
                                       c.Cha.Kura);
            n.ZobrazNahled(p, r, 0xFFFFFFFFu, GlPlatnoDreviny, GlPlatnoDrevinySirka, GlPlatnoDrevinyVyska);
        },
        [this] { VyberStarouKresbu(); });
    pxNovaKresba = new tKreslenyBox(
        "pxNovaKresba", "Nová kresba (klepnutím vybrat)", pgZakladni,
        [this](QPainter& p, QRect r) {
            // leaves and bark on the white of the box, as the plant shows in 3D
            auto n = VzhledRostlinEditoru().NahledNoveKresby(
                AktualniStav(), std::max(1, std::min(r.width(), r.height()) - 4), TColor(0xFFFFFF));
            if (n) {
                // The picture is centred by taking half of its own size from the centre of the
                // box.
                n->Draw(p, QRect(r.center().x() - n->Width() / 2, r.center().y() - n->Height() / 2, n->Width(),
                                 n->Height()));
            } else {
                p.setPen(QColor(80, 80, 80));
                p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, U("bez nové kresby"));
            }
        },
        [this] { VyberNovouKresbu(); });
    for (QWidget* b : {pxKoruna0, pxKoruna1, pxRust, pxTvar, pxNovaKresba}) obrazky->addWidget(b);
    zg->addLayout(obrazky, 1, 1, 1, 2);
    auto* vzhled = new QHBoxLayout;
    aNovaKresba = new QPushButton(U("Nová kresba..."), pgZakladni);
    aNovaKresba->setObjectName(QStringLiteral("aNovaKresba"));
    aNovaKresba->setToolTip(U("Vybrat novou kresbu rostliny pro prostorové zobrazení"));
    aStaraKresba = new QPushButton(U("Stará kresba..."), pgZakladni);
    aStaraKresba->setObjectName(QStringLiteral("aStaraKresba"));
    aStaraKresba->setToolTip(U("Vybrat vzhled rostliny ze starých kreseb"));
    for (QPushButton* b : {aNovaKresba, aStaraKresba}) {
        b->setAutoDefault(false);
        vzhled->addWidget(b);
    }
    vzhled->addStretch(1);
    zg->addLayout(vzhled, 3, 1, 1, 2);
    connect(aNovaKresba, &QPushButton::clicked, this, &TDreviny1Form::VyberNovouKresbu);
    connect(aStaraKresba, &QPushButton::clicked, this, &TDreviny1Form::VyberStarouKresbu);
    // Takes a member function so that a menu entry and a push button can share the same method.
    auto akce = [this](QMenu* m, const char* jmeno, const char* text, void (TDreviny1Form::*co)()) {
        auto* a = m->addAction(U(text));
        a->setObjectName(QString::fromLatin1(jmeno));
        connect(a, &QAction::triggered, this, co);
        return a;
    };
    mStaraKresba = new QMenu(this);
    mStaraKresba->setObjectName(QStringLiteral("mStaraKresba"));
    aStaraKresbaVybrat = akce(mStaraKresba, "aStaraKresbaVybrat", "Vybrat jinou kresbu...",
                              &TDreviny1Form::VyberStarouKresbu);
    aStaraKresbaVelkeOkno = akce(mStaraKresba, "aStaraKresbaVelkeOkno", "Zobrazit &kresbu rostliny ve větším okně",
                                 &TDreviny1Form::UkazVelkyTvar);
    aStaraKresbaOdstranit =
        akce(mStaraKresba, "aStaraKresbaOdstranit", "&Odstranit kresbu", &TDreviny1Form::OdstranStarouKresbu);
    // The member is a plain widget pointer, but the object was created as a tKreslenyBox above,
    // which is what makes this cast valid. The menu can be attached this late because the box
    // looks at it only when a right click comes.
    static_cast<tKreslenyBox*>(pxTvar)->Menu = mStaraKresba;
    mNovaKresba = new QMenu(this);
    mNovaKresba->setObjectName(QStringLiteral("mNovaKresba"));
    aNovaKresbaVybrat =
        akce(mNovaKresba, "aNovaKresbaVybrat", "Vybrat jinou kresbu...", &TDreviny1Form::VyberNovouKresbu);
    aNovaKresbaOdstranit =
        akce(mNovaKresba, "aNovaKresbaOdstranit", "&Odstranit kresbu", &TDreviny1Form::OdstranNovouKresbu);
    static_cast<tKreslenyBox*>(pxNovaKresba)->Menu = mNovaKresba;
    // typing a size shows the drawings at once at the new size
    for (QLineEdit* e : {zVyska, zSirka})
        connect(e, &QLineEdit::textEdited, this, [this] {
            // textEdited comes from the user's typing and not from setText, so filling the form
            // does not pass through here. The repaint reads the new text through AktualniStav.
            pxTvar->update();
            pxNovaKresba->update();
        });

    // the monthly colours, edited together in the colour grid
    auto* mesice = new QFormLayout;
    // Makes one row of twelve months. With a member pointer the row shows those colours of w and a
    // click opens the common colour grid; with a null pointer it shows the month numbers and a
    // click does nothing.
    auto pasek = [this, mesice](const char* jmeno, const char* popis, tMesice tCharakt::*pole) {
        auto* b = new tKreslenyBox(
            jmeno, "", pgZakladni,
            [this, pole](QPainter& p, QRect r) {
                // Takes back 3 of the 4 pixels of margin that the box leaves. In a row 20 pixels
                // high the margin alone would leave 12 for the colours; this way they get 18.
                r = r.adjusted(-3, -3, 3, 3);
                if (pole)
                    PaintMonthColours(p, r, r, w.Cha.*pole);
                else
                    PaintMonthNumbers(p, r, r);
            },
            [this, pole] {
                if (pole) UpravBarvyMesicu();
            });
        b->setMinimumSize(240, 20);
        b->setMaximumHeight(20);
        if (!pole) b->setCursor(Qt::ArrowCursor);
        mesice->addRow(U(popis), b);
        return b;
    };
    pxMesice = pasek("pxMesice", "", nullptr);
    pxList = pasek("pxList", "Olistění:", &tCharakt::kListy);
    pxKvet = pasek("pxKvet", "Květy:", &tCharakt::kKvety);
    pxPlod = pasek("pxPlod", "Plody:", &tCharakt::kPlody);
    zg->addLayout(mesice, 2, 1, 1, 2);
    zg->setRowStretch(4, 1);
    Pages->addTab(pgZakladni, U("Základní vlastnosti"));
    // These calls add tabs and create controls that later code uses without checking, such as
    // pxVse and pgTrvZakladni, so they have to be finished before a record is loaded.
    VytvorStrankyDreviny();
    VytvorStrankyTrvalky();

    pgPoznamky = new QWidget(Pages);
    pgPoznamky->setObjectName(QStringLiteral("pgPoznamky"));
    auto* pl = new QVBoxLayout(pgPoznamky);
    auto* popis = new QLabel(U("Zde můžete zapsat vlastní poznámky k rostlině. Tyto poznámky mohou být později "
                               "tištěny spolu se seznamem rostlin."),
                             pgPoznamky);
    popis->setWordWrap(true);
    pl->addWidget(popis);
    ePopis = new QPlainTextEdit(pgPoznamky);
    ePopis->setObjectName(QStringLiteral("ePopis"));
    pl->addWidget(ePopis, 1);
    Pages->addTab(pgPoznamky, U("Vlastní poznámky"));
    pgFotografie = new QWidget(Pages);
    pgFotografie->setObjectName(QStringLiteral("pgFotografie"));
    auto* fl = new QVBoxLayout(pgFotografie);
    frVlastniFotka = new TfrVlastniFotkaFrame(pgFotografie);
    fl->addWidget(frVlastniFotka);
    Pages->addTab(pgFotografie, U("Vlastní fotografie"));
    hl->addWidget(Pages, 1);

    auto* tl = new QHBoxLayout;
    auto tlacitko = [this, tl](const char* jmeno, const char* text) {
        auto* b = new QPushButton(U(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // Without this each button would become the default one when focused, and Enter would
        // press it instead of OK.
        b->setAutoDefault(false);
        tl->addWidget(b);
        return b;
    };
    aPosunNahoru = tlacitko("aPosunNahoru", "&Předchozí rostlina");
    aPosunDolu = tlacitko("aPosunDolu", "&Následující rostlina");
    aVratitZmeny = tlacitko("aVratitZmeny", "Vrátit změny");
    aVratitZmeny->setToolTip(U("Vzít zpět provedené změny"));
    tl->addStretch(1);
    aOk = tlacitko("aOk", "&OK");
    aOk->setDefault(true);
    aStorno = tlacitko("aStorno", "Storno");
    hl->addLayout(tl);
    // A step to a neighbouring plant confirms the form just as OK does. The step is left in
    // PosunVDatabance for the code that opened the form.
    connect(aPosunNahoru, &QPushButton::clicked, this, [this] { Potvrd(-1); });
    connect(aPosunDolu, &QPushButton::clicked, this, [this] { Potvrd(1); });
    connect(aOk, &QPushButton::clicked, this, [this] { Potvrd(0); });
    // Goes through closeEvent, so unsaved changes are asked about before the form closes.
    connect(aStorno, &QPushButton::clicked, this, &QWidget::close);
    connect(aVratitZmeny, &QPushButton::clicked, this, &TDreviny1Form::VratitZmeny);
    // The filter copies sizes and age into w when one of these edits loses the focus, because the
    // growth curve and its editor read them from w.
    for (QLineEdit* e : {zVyska, zSirka, zVek}) e->installEventFilter(this);
    // Each plant kind remembers its own last tab, as the tabs of one kind are hidden for the
    // other. ZpracujKonec updates these two pointers, and Nastav reads them.
    LastPageDr = pgZakladni;
    LastPageTr = pgTrvZakladni;
}

TDreviny1Form::~TDreviny1Form() = default;

// Creates a combo box whose item index is the stored code and registers how to fill and collect
// it. The function pole returns a reference into a record; the casts away from const are there to
// let it serve for reading, and nothing is written through them.
QComboBox* TDreviny1Form::PridejSeznam(QWidget* strana, QFormLayout* l, const char* jmeno, const QString& popis,
                                       const QStringList& hodnoty, std::function<uint8_t&(tDrevina&)> pole) {
    // A list shows a code it has no item for as no choice and keeps it while nothing is chosen.
    auto* c = new QComboBox(strana);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems(hodnoty);
    l->addRow(popis, c);
    fPlneni.push_back([c, pole](const tDrevina& r) {
        const uint8_t v = pole(const_cast<tDrevina&>(r));
        // With four items a stored 7 gives index -1, an empty choice.
        c->setCurrentIndex(v < c->count() ? v : -1);
    });
    fSber.push_back([c, pole](tDrevina& r, const tDrevina& puvodni) {
        // The code for an empty choice comes from the original record that Sesbirej passes in. A
        // stored 7 therefore comes back as 7 until the user picks an item, and picking the third
        // one stores 2.
        pole(r) = c->currentIndex() < 0 ? pole(const_cast<tDrevina&>(puvodni)) : uint8_t(c->currentIndex());
    });
    return c;
}

// The helpers at the top each create a control and register its fill and collect functions for
// woody plants. The pages below are then plain lists of fields, so a new field needs one call here
// and no change in VyplnOvladace or Sesbirej.
void TDreviny1Form::VytvorStrankyDreviny() {
    auto seznam = [this](QWidget* strana, QFormLayout* l, const char* jmeno, const QString& popis,
                         const QStringList& hodnoty, std::function<uint8_t&(tDrevina&)> pole) {
        PridejSeznam(strana, l, jmeno, popis, hodnoty, std::move(pole));
    };
    // Takes a getter and a setter instead of a reference, because the two-bit codes of the usage
    // page are packed and no uint8_t& can point at them.
    auto trojstav = [this](QWidget* strana, QLayout* l, const char* jmeno, const QString& popis,
                           std::function<uint8_t(const tDrevina&)> dej,
                           std::function<void(tDrevina&, uint8_t)> nastav) {
        auto* c = new QCheckBox(popis, strana);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->setTristate(true);
        l->addWidget(c);
        fPlneni.push_back([c, dej](const tDrevina& r) { TriState(c, dej(r)); });
        fSber.push_back([c, dej, nastav](tDrevina& r, const tDrevina&) {
            // a code other than 0, 1, 2 shows grayed and stays while grayed
            const uint8_t v = TriState(c);
            // A stored 3 shows grayed and reads back as 0; storing that 0 would change the record
            // without any action by the user. Once the box is checked, the value is 2 and replaces
            // the 3.
            if (v == 0 && dej(r) > 2) return;
            nastav(r, v);
        });
    };
    // Adds a row with one edit or with two for a range. The multiplier nasobek says how the field
    // is stored: 1 for whole numbers, 100 for hundredths, so a soil reaction of 6.5 is kept as
    // 650. The flag given to pole selects the upper limit of the range.
    auto cislo = [this](QWidget* strana, QGridLayout* g, int radek, const char* popis, const char* jmenoOd,
                        const char* jmenoDo, std::function<int16_t&(tDrevina&, bool)> pole, int nasobek) {
        g->addWidget(new QLabel(U(popis), strana), radek, 0);
        // Without a name for the second edit the row has just one, and pole is then called with
        // false.
        for (int k = 0; k < (jmenoDo ? 2 : 1); ++k) {
            auto* e = new QLineEdit(strana);
            e->setObjectName(QString::fromLatin1(k ? jmenoDo : jmenoOd));
            e->setMaximumWidth(80);
            g->addWidget(e, radek, 1 + k);
            const bool doHodnota = k == 1;
            fPlneni.push_back([e, pole, nasobek, doHodnota](const tDrevina& r) {
                const int16_t v = pole(const_cast<tDrevina&>(r), doHodnota);
                if (nasobek == 1)
                    SetEditIntOrBlank(e, v);
                else
                    SetEditFloatOrBlank(e, v / double(nasobek));
            });
            fSber.push_back([e, pole, nasobek, doHodnota](tDrevina& r, const tDrevina&) {
                // Rounded rather than cut, since a product such as 0.29 * 100 lies slightly below
                // the whole number.
                pole(r, doHodnota) =
                    nasobek == 1 ? int16_t(ControlIntOrZero(e)) : int16_t(std::lround(EditFloatOrZero(e) * nasobek));
            });
        }
    };
    // Shows one byte as a group of check boxes, box k for bit k. A byte has eight bits, so a group
    // may hold at most eight boxes.
    auto bity = [this](QWidget* strana, QVBoxLayout* l, const tBitoveBoxy& b, std::function<uint8_t&(tDrevina&)> pole) {
        auto* g = new QGroupBox(U(b.Popisek), strana);
        auto* gl = new QVBoxLayout(g);
        for (int k = 0; k < b.Boxy.size(); ++k) {
            auto* c = new QCheckBox(b.Boxy[k], g);
            c->setObjectName(QString::fromLatin1(b.Jmeno) + QString::number(k));
            gl->addWidget(c);
            const uint8_t bit = uint8_t(1u << k);
            fPlneni.push_back(
                [c, pole, bit](const tDrevina& r) { c->setChecked(pole(const_cast<tDrevina&>(r)) & bit); });
            fSber.push_back([c, pole, bit](tDrevina& r, const tDrevina&) {
                // Each box changes its own bit and leaves the rest alone: with 0x81 stored,
                // clearing box 0 gives 0x80. Bits without a box thus keep their stored value.
                pole(r) = uint8_t(c->isChecked() ? pole(r) | bit : pole(r) & ~bit);
            });
        }
        l->addWidget(g);
    };

    // "Stanovištní nároky"
    pgStanoviste = new QWidget(Pages);
    pgStanoviste->setObjectName(QStringLiteral("pgStanoviste"));
    auto* sh = new QHBoxLayout(pgStanoviste);
    auto* sv = new QVBoxLayout;
    auto* sg = new QGridLayout;
    cislo(
        pgStanoviste, sg, 0, "Nadmořská výška:", "nNadmOd", "nNadmDo",
        [](tDrevina& r, bool k) -> int16_t& { return k ? r.Nar.NadmDo : r.Nar.NadmOd; }, 1);
    // Temperatures are kept in hundredths of a degree, so -12.5 is stored as -1250. The altitude
    // and rainfall rows use the multiplier 1.
    cislo(
        pgStanoviste, sg, 1, "Prům. roční teplota:", "nTeplOd", "nTeplDo",
        [](tDrevina& r, bool k) -> int16_t& { return k ? r.Nar.RocniTDo : r.Nar.RocniTOd; }, 100);
    // There is a single value and no upper limit, so the flag is ignored.
    cislo(
        pgStanoviste, sg, 2, "Minimální teplota:", "nMinTepl", nullptr,
        [](tDrevina& r, bool) -> int16_t& { return r.Nar.MinT; }, 100);
    cislo(
        pgStanoviste, sg, 3, "Prům. roční srážky:", "nSrazOd", "nSrazDo",
        [](tDrevina& r, bool k) -> int16_t& { return k ? r.Nar.RocniSDo : r.Nar.RocniSOd; }, 1);
    cislo(
        pgStanoviste, sg, 4, "Půdní reakce:", "nPhOd", "nPhDo",
        [](tDrevina& r, bool k) -> int16_t& { return k ? r.Nar.PhDo : r.Nar.PhOd; }, 100);
    sv->addLayout(sg);
    auto* sf = new QFormLayout;
    seznam(pgStanoviste, sf, "nVegOd", U("Vegetační stupeň od:"), HodnotySeznamu(tSeznamHodnot::VegSt),
           [](tDrevina& r) -> uint8_t& { return r.Nar.VegStOd; });
    seznam(pgStanoviste, sf, "nVegDo", U("do:"), HodnotySeznamu(tSeznamHodnot::VegSt),
           [](tDrevina& r) -> uint8_t& { return r.Nar.VegStDo; });
    seznam(pgStanoviste, sf, "nVapnik", U("Hodně vápníku:"), HodnotySeznamu(tSeznamHodnot::HodneCa),
           [](tDrevina& r) -> uint8_t& { return r.Nar.HodneCa; });
    seznam(pgStanoviste, sf, "nRez", U("Řez:"), HodnotySeznamu(tSeznamHodnot::Rez),
           [](tDrevina& r) -> uint8_t& { return r.Nar.Rez; });
    sv->addLayout(sf);
    auto* sp = new QVBoxLayout;
    trojstav(
        pgStanoviste, sp, "nPrikryvka", U("Zimní přikrývka"), [](const tDrevina& r) { return r.Nar.ZimniPrikr; },
        [](tDrevina& r, uint8_t v) { r.Nar.ZimniPrikr = v; });
    sv->addLayout(sp);
    sv->addStretch(1);
    sh->addLayout(sv);
    auto* b1 = new QVBoxLayout;
    bity(pgStanoviste, b1, BoxySvetlo(), [](tDrevina& r) -> uint8_t& { return r.Nar.Svetlo; });
    bity(pgStanoviste, b1, BoxyZiviny(), [](tDrevina& r) -> uint8_t& { return r.Nar.Ziviny; });
    b1->addStretch(1);
    auto* b2 = new QVBoxLayout;
    bity(pgStanoviste, b2, BoxyPuda(), [](tDrevina& r) -> uint8_t& { return r.Nar.Puda; });
    bity(pgStanoviste, b2, BoxyStanoviste(), [](tDrevina& r) -> uint8_t& { return r.Nar.Stanoviste; });
    b2->addStretch(1);
    sh->addLayout(b1);
    sh->addLayout(b2);
    Pages->addTab(pgStanoviste, U("Stanovištní nároky"));

    // "Vlastnosti"
    pgVlastnosti = new QWidget(Pages);
    pgVlastnosti->setObjectName(QStringLiteral("pgVlastnosti"));
    auto* vh = new QHBoxLayout(pgVlastnosti);
    auto* vf = new QFormLayout;
    auto* vb = new QVBoxLayout;
    for (const tVlastnostPole& v : VlastnostiPole()) {
        // The member pointer is copied so that the lambdas carry the field itself and do not refer
        // to the loop variable.
        const auto pole = v.Pole;
        // The table decides the control: a field with a list of values becomes a combo box on the
        // left, any other a three-state box on the right.
        if (v.MaSeznam)
            seznam(pgVlastnosti, vf, v.Jmeno, U(v.Popisek), HodnotySeznamu(v.Seznam),
                   [pole](tDrevina& r) -> uint8_t& { return r.Vla.*pole; });
        else
            trojstav(
                pgVlastnosti, vb, v.Jmeno, U(v.Popisek), [pole](const tDrevina& r) { return r.Vla.*pole; },
                [pole](tDrevina& r, uint8_t x) { r.Vla.*pole = x; });
    }
    vb->addStretch(1);
    vh->addLayout(vf);
    vh->addLayout(vb);
    Pages->addTab(pgVlastnosti, U("Vlastnosti"));

    // "Použití": 22 two-bit codes; the unused bits keep their value
    pgPouziti = new QWidget(Pages);
    pgPouziti->setObjectName(QStringLiteral("pgPouziti"));
    auto* pg = new QGridLayout(pgPouziti);
    auto* sloupce = new QHBoxLayout;
    QVBoxLayout* sloupec = nullptr;
    for (int i = 0; i < int(PouzitiPole().size()); ++i) {
        // A new column starts at every eighth entry, so 22 entries stand in columns of 8, 8 and 6.
        if (i % 8 == 0) sloupce->addLayout(sloupec = new QVBoxLayout);
        trojstav(
            pgPouziti, sloupec, PouzitiPole()[size_t(i)].Jmeno, U(PouzitiPole()[size_t(i)].Popisek),
            [i](const tDrevina& r) { return r.Pou.Dej(i); }, [i](tDrevina& r, uint8_t v) { r.Pou.Nastav(i, v); });
    }
    // The pointer is still null if the table is empty.
    if (sloupec) sloupec->addStretch(1);
    pg->addLayout(sloupce, 0, 0);
    pg->setRowStretch(1, 1);
    Pages->addTab(pgPouziti, U("Použití"));
}

// Works like the woody pages, but registers into fPlneniTrv and fSberTrv. Keeping the lists apart
// matters, because the controls of the hidden pages still hold values from other records, and
// collecting them would overwrite fields of the wrong kind.
void TDreviny1Form::VytvorStrankyTrvalky() {
    pgTrvZakladni = new QWidget(Pages);
    pgTrvZakladni->setObjectName(QStringLiteral("pgTrvZakladni"));
    auto* th = new QHBoxLayout(pgTrvZakladni);
    auto* tf = new QFormLayout;
    // The perennial counterpart of PridejSeznam. The index is the code here too, and an unlisted
    // code survives through the original record.
    auto seznam = [this, tf](const char* jmeno, const char* popis, tSeznamHodnot aSeznam,
                             uint8_t tCharaktTrvalky::*pole) {
        auto* c = new QComboBox(pgTrvZakladni);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->addItems(HodnotySeznamu(aSeznam));
        c->setMaximumWidth(260);
        tf->addRow(U(popis), c);
        fPlneniTrv.push_back([c, pole](const tDrevina& r) {
            const uint8_t v = r.TrvCha.*pole;
            c->setCurrentIndex(v < c->count() ? v : -1);
        });
        fSberTrv.push_back([c, pole](tDrevina& r, const tDrevina& puvodni) {
            r.TrvCha.*pole = c->currentIndex() < 0 ? puvodni.TrvCha.*pole : uint8_t(c->currentIndex());
        });
    };
    seznam("eTrvTyp", "Typ rostliny:", tSeznamHodnot::TrvTyp, &tCharaktTrvalky::Typ);
    seznam("eTrvStalezel", "Olistění:", tSeznamHodnot::TrvStalezel, &tCharaktTrvalky::Stalezel);
    auto cislo = [this, tf](const char* jmeno, const char* popis, int16_t tCharaktTrvalky::*pole, bool delka) {
        auto* e = new QLineEdit(pgTrvZakladni);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaximumWidth(90);
        tf->addRow(U(popis), e);
        fPlneniTrv.push_back([e, pole, delka](const tDrevina& r) {
            // Heights are stored in centimetres and shown in metres in the user's number format,
            // so 175 appears as 1.75 or 1,75. The counts per square metre are shown as they are.
            e->setText(delka ? QLocale().toString(r.TrvCha.*pole / 100.0) : QString::number(r.TrvCha.*pole));
        });
        fSberTrv.push_back([e, pole, delka](tDrevina& r, const tDrevina&) {
            // An invalid number raises an error here, which Sesbirej catches and reports. The
            // functions after this one are then not run.
            r.TrvCha.*pole = delka ? Centimetry(e) : int16_t(EditInteger(e, true));
        });
    };
    cislo("eTrvVyskaOd", "Výška od [m]:", &tCharaktTrvalky::VyskaOd, true);
    cislo("eTrvVyskaDo", "do:", &tCharaktTrvalky::VyskaDo, true);
    cislo("eTrvKsMOd", "Počet ks/m2 od:", &tCharaktTrvalky::KsMOd, false);
    cislo("eTrvKsMDo", "do:", &tCharaktTrvalky::KsMDo, false);
    auto* puvod = new QLineEdit(pgTrvZakladni);
    puvod->setObjectName(QStringLiteral("eTrvPuvod"));
    puvod->setMaxLength(20);
    puvod->setMaximumWidth(260);
    tf->addRow(U("Původ:"), puvod);
    fPlneniTrv.push_back([puvod](const tDrevina& r) { puvod->setText(DrevinaOrigin(r)); });
    fSberTrv.push_back(
        [puvod](tDrevina& r, const tDrevina&) { SetDrevinaOrigin(r, puvod->text().trimmed().left(20)); });
    // the colours of leaves and flowers and how they mix in 3D
    auto barva = [this](const char* jmeno, const QString& popis, QWidget* rodic) {
        auto* b = new tBarva(rodic);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->SetSmiBezBarvy(true);
        b->setToolTip(popis);
        b->setMinimumWidth(44);
        return b;
    };
    // a code of no colour shows as none; none is stored as 0 unless the record held 255
    auto kod = [](const tBarva* b, uint8_t puvodni) -> uint8_t {
        // With no colour chosen, a stored 0 stays 0, a stored 255 stays 255 and a stored 14
        // becomes 0. Keeping the 255 matters for StejneBajty, which would otherwise report a
        // change in a record nobody has touched.
        return b->Barva() != 255 ? b->Barva() : puvodni == 255 ? 255 : 0;
    };
    auto* barvy = new QGroupBox(U("Barvy:"), pgTrvZakladni);
    auto* bl = new QGridLayout(barvy);
    eTrvBarvaOlisteni = barva("eTrvBarvaOlisteni", U("Barva olistění"), barvy);
    bl->addWidget(new QLabel(U("Barva olistění"), barvy), 0, 0);
    bl->addWidget(eTrvBarvaOlisteni, 0, 1, Qt::AlignLeft);
    fPlneniTrv.push_back([this](const tDrevina& r) {
        // The record marks a missing colour with 0 and the swatch with 255, so 0 is translated on
        // the way in.
        eTrvBarvaOlisteni->SetBarva(r.TrvCha.BarvaOlisteni ? r.TrvCha.BarvaOlisteni : 255);
    });
    fSberTrv.push_back([this, kod](tDrevina& r, const tDrevina&) {
        r.TrvCha.BarvaOlisteni = kod(eTrvBarvaOlisteni, r.TrvCha.BarvaOlisteni);
    });
    connect(eTrvBarvaOlisteni, &tBarva::OnChange, this, [this] {
        // The colour itself is left in the swatch until Sesbirej reads it; here the pictures are
        // just painted again. The leaf colour appears in the mixture and in each of the four
        // drawings.
        if (fNastavuje) return;
        pxVse->update();
        for (QWidget* b : pxTrvalka) b->update();
    });
    auto* kvetyL = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        // The swatch is also kept in eTrvBarva, from which the mixture preview and
        // KresliCastTrvalky read the colours directly.
        tBarva* b = eTrvBarva[size_t(i)] =
            barva(QStringLiteral("eTrvBarva%1").arg(i).toLatin1().constData(), U("Barva %1").arg(i + 1), barvy);
        kvetyL->addWidget(b);
        fPlneniTrv.push_back([b, i](const tDrevina& r) {
            const uint8_t k = r.TrvCha.KvetyBarvy[size_t(i)];
            b->SetBarva(k ? k : 255);
        });
        fSberTrv.push_back([b, i, kod](tDrevina& r, const tDrevina&) {
            r.TrvCha.KvetyBarvy[size_t(i)] = kod(b, r.TrvCha.KvetyBarvy[size_t(i)]);
        });
        connect(b, &tBarva::OnChange, this, [this, i] {
            if (fNastavuje) return;
            // Remembers the flower colour changed last. While the colours are not combined, the
            // mixture preview shows this one.
            AktTrvBarva = i;
            pxVse->update();
            // The four drawings use the first flower colour alone, so a change of the others needs
            // no new 3D rendering.
            if (i == 0)
                for (QWidget* x : pxTrvalka) x->update();
        });
    }
    kvetyL->addStretch(1);
    bl->addWidget(new QLabel(U("Barvy květů"), barvy), 1, 0);
    bl->addLayout(kvetyL, 1, 1);
    eTrvKombinovatBarvy = new QCheckBox(U("Barvy kombinovat dohromady"), barvy);
    eTrvKombinovatBarvy->setObjectName(QStringLiteral("eTrvKombinovatBarvy"));
    eTrvKombinovatBarvy->setToolTip(
        U("Pokud volbu necháte vypnutou, budete před zadáním rostliny do projektu dotázáni, "
          "jakou barvu chcete použít"));
    bl->addWidget(eTrvKombinovatBarvy, 2, 0, 1, 2);
    fPlneniTrv.push_back([this](const tDrevina& r) { eTrvKombinovatBarvy->setChecked(r.TrvCha.KvetyKombinovatBarvy); });
    fSberTrv.push_back(
        [this](tDrevina& r, const tDrevina&) { r.TrvCha.KvetyKombinovatBarvy = eTrvKombinovatBarvy->isChecked(); });
    connect(eTrvKombinovatBarvy, &QCheckBox::clicked, this, [this] { pxVse->update(); });
    bl->addWidget(new QLabel(U("Intenzita barev (použita pro 3D zobrazení):"), barvy), 3, 0, 1, 2);
    auto* il = new QHBoxLayout;
    il->addWidget(new QLabel(U("nízká"), barvy));
    eTrvKvetyIntenzita = new QSlider(Qt::Horizontal, barvy);
    eTrvKvetyIntenzita->setObjectName(QStringLiteral("eTrvKvetyIntenzita"));
    // These limits fit the formula in BarvyNahleduTrvalky: at -40 the flowers have a share of 0
    // and the leaves 100, at 60 it is the other way round.
    eTrvKvetyIntenzita->setRange(-40, 60);
    eTrvKvetyIntenzita->setPageStep(10);
    eTrvKvetyIntenzita->setTickInterval(10);
    eTrvKvetyIntenzita->setTickPosition(QSlider::TicksBelow);
    il->addWidget(eTrvKvetyIntenzita, 1);
    il->addWidget(new QLabel(U("vysoká"), barvy));
    bl->addLayout(il, 4, 0, 1, 2);
    fPlneniTrv.push_back([this](const tDrevina& r) { eTrvKvetyIntenzita->setValue(r.TrvCha.KvetyIntenzita); });
    fSberTrv.push_back([this](tDrevina& r, const tDrevina&) {
        // a stored value beyond the slider's range stays while the slider is not moved
        const int v = eTrvKvetyIntenzita->value();
        // A stored 80 puts the slider at 60, and 60 equals the clamped 80, so the 80 stays. Moving
        // the slider to 50 stores 50.
        if (v != std::clamp<int>(r.TrvCha.KvetyIntenzita, -40, 60)) r.TrvCha.KvetyIntenzita = int8_t(v);
    });
    connect(eTrvKvetyIntenzita, &QSlider::valueChanged, this, [this] { pxVse->update(); });
    // The preview takes colours, combining and intensity from the controls and not from w, so it
    // follows changes that have not been collected yet.
    pxVse = new tKreslenyBox(
        "pxVse", "", barvy,
        [this](QPainter& p, QRect r) {
            std::array<uint8_t, 5> kvety{};
            // Back from the swatch's 255 to the record's 0, the value BarvyNahleduTrvalky takes as
            // no colour.
            for (size_t i = 0; i < 5; ++i) kvety[i] = eTrvBarva[i]->Barva() == 255 ? 0 : eTrvBarva[i]->Barva();
            const uint8_t listy = eTrvBarvaOlisteni->Barva() == 255 ? 0 : eTrvBarvaOlisteni->Barva();
            std::vector<uint32_t> b;
            std::vector<uint8_t> v;
            BarvyNahleduTrvalky(listy, kvety, eTrvKombinovatBarvy->isChecked(), eTrvKvetyIntenzita->value(),
                                AktTrvBarva, b, v);
            // DrawMixtureRect is given no colours, so the palette has to be built right before it.
            BuildMixturePalette(b, v);
            p.save();
            // The mixture is drawn from the origin, so the painter is moved to the corner of the
            // box; save and restore keep that shift from later drawing.
            p.translate(r.topLeft());
            DrawMixtureRect(&p, QRect(QPoint(0, 0), r.size()));
            p.restore();
        },
        [] {});
    pxVse->setCursor(Qt::ArrowCursor);
    pxVse->setMinimumSize(120, 60);
    bl->addWidget(new QLabel(U("Náhled:"), barvy), 5, 0, Qt::AlignTop);
    bl->addWidget(pxVse, 5, 1);
    tf->addRow(barvy);
    th->addLayout(tf);
    auto* mesice = new QGroupBox(U("Kvete v měsících:"), pgTrvZakladni);
    auto* ml = new QVBoxLayout(mesice);
    static const char* const kMesice[12] = {"I. - leden",  "II. - únor",   "III. - březen",   "IV. - duben",
                                            "V. - květen", "VI. - červen", "VII. - červenec", "VIII. - srpen",
                                            "IX. - září",  "X. - říjen",   "XI. - listopad",  "XII. - prosinec"};
    for (int m = 0; m < 12; ++m) {
        auto* c = new QCheckBox(U(kMesice[m]), mesice);
        // Object names are numbered from 01 to 12, while the index into KvetyMesice runs from 0 to
        // 11.
        c->setObjectName(QStringLiteral("eKvety%1").arg(m + 1, 2, 10, QLatin1Char('0')));
        ml->addWidget(c);
        fPlneniTrv.push_back([c, m](const tDrevina& r) { c->setChecked(r.TrvCha.KvetyMesice[size_t(m)]); });
        fSberTrv.push_back([c, m](tDrevina& r, const tDrevina&) { r.TrvCha.KvetyMesice[size_t(m)] = c->isChecked(); });
    }
    th->addWidget(mesice);
    Pages->addTab(pgTrvZakladni, U("Základní vlastnosti"));

    pgTrvStanoviste = new QWidget(Pages);
    pgTrvStanoviste->setObjectName(QStringLiteral("pgTrvStanoviste"));
    auto* sl = new QGridLayout(pgTrvStanoviste);
    // the woody groups G and GR stand before the first labelled group
    std::vector<tSkupinaOkruhu> skupiny = {{"", 0}};
    // Each group knows just where it starts. The unnamed group put in front begins at 0 and so
    // covers what precedes the first labelled one.
    skupiny.insert(skupiny.end(), SkupinyOkruhu().begin(), SkupinyOkruhu().end());
    for (size_t k = 0; k < skupiny.size(); ++k) {
        auto* g = new QGroupBox(U(skupiny[k].Popisek), pgTrvStanoviste);
        auto* gl = new QVBoxLayout(g);
        // A group ends where the next begins, and the last one runs to kPocet. The groups must
        // therefore be in ascending order of Od, or some boxes would be missing or doubled.
        const int konec = k + 1 < skupiny.size() ? skupiny[k + 1].Od : tStanovisteTrvalky::kPocet;
        for (int i = skupiny[k].Od; i < konec; ++i) {
            auto* c = new QCheckBox(tStanovisteTrvalky::Nazev(i), g);
            c->setObjectName(QString::fromLatin1(JmenoOkruhu(i)));
            gl->addWidget(c);
            fPlneniTrv.push_back([c, i](const tDrevina& r) { c->setChecked(r.TrvStan.Okruh[size_t(i)]); });
            fSberTrv.push_back([c, i](tDrevina& r, const tDrevina&) { r.TrvStan.Okruh[size_t(i)] = c->isChecked(); });
        }
        gl->addStretch(1);
        // Three groups to a row: the fifth, with k = 4, stands in row 1, column 1.
        sl->addWidget(g, int(k / 3), int(k % 3));
    }
    Pages->addTab(pgTrvStanoviste, U("Stanovištní okruhy"));
    VytvorVzhledTrvalky();
}

// Four boxes show the same drawing at successive stages, from leaves alone to the fruit. A click
// on any of them opens the same picker as the button below, since one drawing number covers the
// four stages.
void TDreviny1Form::VytvorVzhledTrvalky() {
    pgTrvVzhled = new QWidget(Pages);
    pgTrvVzhled->setObjectName(QStringLiteral("pgTrvVzhled"));
    auto* vl = new QVBoxLayout(pgTrvVzhled);
    auto* g = new QGroupBox(U("Kresba použitá pro 3D zobrazení:"), pgTrvVzhled);
    auto* gl = new QGridLayout(g);
    static const char* const kCasti[4] = {"Olistění", "Olistění, květní stonek, poupě",
                                          "Olistění, květní stonek, květ", "Olistění, květní stonek, plod"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new tKreslenyBox(
            QStringLiteral("pxTrvalka%1").arg(i + 1).toLatin1().constData(), kCasti[i], g,
            [this, i](QPainter& p, QRect r) { KresliCastTrvalky(p, r, i + 1); }, [this] { VyberVzhledKvetiny(); });
        // Inside the margins this leaves 172 by 172 pixels in each box, so KresliCastTrvalky can
        // use one surface for the four.
        b->setFixedSize(180, 180);  // the drawing's square view is not stretched
        pxTrvalka[size_t(i)] = b;
        gl->addWidget(new QLabel(QString::number(i + 1), g), 0, i, Qt::AlignHCenter);
        gl->addWidget(b, 1, i);
    }
    gl->setColumnStretch(4, 1);
    vl->addWidget(g);
    auto* tl = new QHBoxLayout;
    aVzhledKvetiny = new QPushButton(U("Vybrat vlastní vzhled pro 3D"), pgTrvVzhled);
    aVzhledKvetiny->setObjectName(QStringLiteral("aTrvalkyVybratVzhled"));
    aTrvalkyOdstranitVzhled = new QPushButton(U("Odstranit vlastní vzhled pro 3D"), pgTrvVzhled);
    aTrvalkyOdstranitVzhled->setObjectName(QStringLiteral("aTrvalkyOdstranitVzhled"));
    for (QPushButton* b : {aVzhledKvetiny, aTrvalkyOdstranitVzhled}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    tl->addStretch(1);
    vl->addLayout(tl);
    vl->addStretch(1);
    connect(aVzhledKvetiny, &QPushButton::clicked, this, &TDreviny1Form::VyberVzhledKvetiny);
    connect(aTrvalkyOdstranitVzhled, &QPushButton::clicked, this, &TDreviny1Form::OdstranVzhledKvetiny);
    Pages->addTab(pgTrvVzhled, U("Vzhled ve 3D"));
}

// Renders one stage of the perennial's drawing into an off-screen OpenGL surface, reads it back as
// an image and paints that into the box. When there is no drawing or no usable surface, it returns
// early and the box stays white. The stage aCast runs from 1 to 4.
void TDreviny1Form::KresliCastTrvalky(QPainter& p, QRect r, int aCast) {
    // The drawing number comes from w, which the picker changes directly, while the colours
    // further down come from the swatches.
    const int32_t kresba = int32_t(tDreviny::IdKresbyTrvalek(w));
    if (r.isEmpty() || !VzhledRostlinEditoru().MaKresbuTrvalky(kresba)) return;
    // The surface is kept between paints and made anew when the size differs. It is also missing
    // at the first paint and after ZpracujKonec has released it.
    if (!GlPlatnoTrvalky || GlPlatnoTrvalkyVelikost != r.size()) {
        const tWaitCursor kurzor;
        // The old surface is released first, so that two do not exist at the same time.
        GlPlatnoTrvalky.reset();
        GlPlatnoTrvalky = VytvorPovrchNahledu(r.size());
        GlPlatnoTrvalkyVelikost = r.size();
    }
    if (!GlPlatnoTrvalky || !GlPlatnoTrvalky->Activate()) return;
    glViewport(0, 0, r.width(), r.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view is 2 units wide and 2 high. Height runs from -0.5 to 1.5, so the zero level lies a
    // quarter of the way up the picture. Equal spans suit the square box and keep the plant's
    // proportions.
    glOrtho(-1, 1, -0.5, 1.5, -5, 5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_STENCIL_TEST);
    // The surface is reused, so settings from the previous drawing may still be in force. glClear
    // obeys the colour and depth masks and the scissor rectangle, so these have to be reset before
    // it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const TAlphaColor pozadi = PaletaBgra[194];
    // The packed colour holds red in bits 16 to 23, green in bits 8 to 15 and blue in the lowest
    // byte; OpenGL wants each as a fraction of 1.
    glClearColor(float((pozadi >> 16) & 0xFF) / 255, float((pozadi >> 8) & 0xFF) / 255, float(pozadi & 0xFF) / 255,
                 1.0f);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const uint8_t listy = eTrvBarvaOlisteni->Barva() == 255 ? 0 : eTrvBarvaOlisteni->Barva();
    const uint8_t kvety = eTrvBarva[0]->Barva() == 255 ? 0 : eTrvBarva[0]->Barva();
    VzhledRostlinEditoru().KresliKresbuTrvalky(kresba, aCast, listy, kvety);
    glFinish();
    // Reading back needs the context that is still active, so it has to come before Deactivate.
    const QImage obr = GlReadColourImage(r.width(), r.height());
    GlPlatnoTrvalky->Deactivate();
    if (!obr.isNull()) p.drawImage(r.topLeft(), obr);
}

// Fills two parallel lists, colours and their weights in percent, for the mixture preview.
// Intensity 0 gives the leaves 60 and the flowers 40; intensity 20 gives 40 and 60.
void TDreviny1Form::BarvyNahleduTrvalky(uint8_t aListy, const std::array<uint8_t, 5>& aKvety, bool aKombinovat,
                                        int aIntenzita, int aAktBarva, std::vector<uint32_t>& aBarvy,
                                        std::vector<uint8_t>& aVahy) {
    // the leaves take what the flowers leave: a + b = 100
    const int a = std::clamp(60 - aIntenzita, 0, 100), b = std::clamp(aIntenzita + 40, 0, 100);
    // The leaves come in two shades, the lighter one with about a twelfth of the weight of the
    // other. A leaf share of 60 is split into 55 and 5.
    aBarvy = {ColourCodeBgra(aListy), ColourCodeBgra(LighterColourCode(aListy))};
    aVahy = {uint8_t(std::lround(a * 0.92)), uint8_t(std::lround(a * 0.08))};
    if (aKombinovat) {
        // Counts the colours actually chosen, as the flower share is divided among those alone.
        int pocet = 0;
        for (uint8_t k : aKvety) pocet += k != 0;
        for (uint8_t k : aKvety) {
            aBarvy.push_back(ColourCodeBgra(k));
            // With a flower share of 40 and three colours each gets 13, the remainder being
            // dropped. A missing colour gets weight 0 but still takes its place, so the two lists
            // stay the same length. With no colour chosen the division is not reached, which
            // avoids dividing by zero.
            aVahy.push_back(k != 0 ? uint8_t(b / pocet) : 0);
        }
    } else {
        // The colour changed last is shown if it is set; otherwise the first one stands in for it.
        uint8_t kvet = aKvety[0];
        if (aAktBarva >= 1 && aAktBarva <= 4 && aKvety[size_t(aAktBarva)] != 0) kvet = aKvety[size_t(aAktBarva)];
        aBarvy.push_back(ColourCodeBgra(kvet));
        aVahy.push_back(uint8_t(b));
    }
}

// Loads a record and resets the form for it. The pointer ad is kept and written through in Uloz,
// so the record has to outlive the editing. The fields and flags have to be set before
// VyplnOvladace, which reads them.
void TDreviny1Form::Nastav(tDrevina* ad, int aPoradiVDatabance, int aPolozkaZkopirovanaZPoradi,
                           bool aUpravujemeNovouRostlinu) {
    d = ad;
    w = *ad;
    // The state for VratitZmeny. Uloz does not renew it, so reverting leads back to the record as
    // it was loaded here.
    kopie = w;
    PoradiVDatabance = aPoradiVDatabance;
    PolozkaZkopirovanaZPoradi = aPolozkaZkopirovanaZPoradi;
    fUpravujemeNovouRostlinu = aUpravujemeNovouRostlinu;
    // A note is found by the plant's group and two numbers, with the top bit of both masked off.
    // Uloz builds the same key, so the two places have to agree.
    const tVlastniUdajORostline* p =
        fPoznamky ? fPoznamky->GetItem(PlantRecordGroup(w), int16_t(w.Cislo & 0x7FFF), int16_t(w.Zadal & 0x7FFF))
                  : nullptr;
    wPopis = p ? p->Popis : QString();
    // Kept to recognise a changed note, as the note is not part of the record's bytes.
    KopiePopis = wPopis;
    frVlastniFotka->NASTAV(PlantRecordGroup(w), int16_t(w.Cislo & 0x7FFF), int16_t(w.Zadal & 0x7FFF),
                           DrevinaLatinName(w), DrevinaNationalName(w));
    JeDrevina = w.JeDrevina();
    setWindowTitle(U("Vlastnosti rostliny (") + (JeDrevina ? U("dřevina") : U("trvalka/tráva")) + U(")"));
    // Hiding the tabs keeps the controls alive, so the same form can be used for a woody plant and
    // then for a perennial.
    for (QWidget* strana : {pgZakladni, pgStanoviste, pgVlastnosti, pgPouziti})
        Pages->setTabVisible(Pages->indexOf(strana), JeDrevina);
    for (QWidget* strana : {pgTrvZakladni, pgTrvStanoviste, pgTrvVzhled})
        Pages->setTabVisible(Pages->indexOf(strana), !JeDrevina);
    // Done after the visibility has been set, so that the remembered page is already showing its
    // tab.
    Pages->setCurrentWidget(JeDrevina ? LastPageDr : LastPageTr);
    pgPoznamky->setEnabled(fPoznamky != nullptr);
    PosunVDatabance = 0;
    AktTrvBarva = 0;
    fZavreno = false;
    fNastaveno = true;
    VyplnOvladace();
    ObnovAkce();
}

// Called after each step that can change what is possible: loading, saving, choosing or removing a
// look, and work on the 3D model.
void TDreviny1Form::ObnovAkce() {
    aVzhledKvetiny->setEnabled(!JeDrevina);
    aTrvalkyOdstranitVzhled->setEnabled(!JeDrevina && w.TrvKresba.IdKresby != 0);
    // A plant just being added cannot be left for a neighbour. Potvrd makes the same check,
    // because the page keys reach it without these buttons.
    aPosunNahoru->setEnabled(!fUpravujemeNovouRostlinu);
    aPosunDolu->setEnabled(!fUpravujemeNovouRostlinu);
    // The test of d has to come first, since SouborModelu3D dereferences it.
    aModel3DOdstranit->setEnabled(d && QFileInfo::exists(SouborModelu3D()));
}

QString TDreviny1Form::SouborModelu3D() const {
    // The path belongs to the record at d and not to the working copy. A record must have been
    // loaded before this is called.
    return VzhledRostlinEditoru().SouborModelu3D(*d);
}

tDrevina TDreviny1Form::AktualniStav() {
    // The pictures follow the typed size at once; reading it must neither
    // rewrite the edit under the user's hands nor take the focus.
    tDrevina c = w;
    // While the form is being filled, or with no record loaded, the edits do not belong to w and
    // are left out.
    if (!JeDrevina || !fNastaveno || fNastavuje) return c;
    try {
        // The text is evaluated as an expression and turned from metres into centimetres, so 2.5
        // gives 250.
        const int16_t vyska = int16_t(std::lround(EvaluateExpression(zVyska->text().trimmed()) * 100));
        const int16_t sirka = int16_t(std::lround(EvaluateExpression(zSirka->text().trimmed()) * 100));
        c.Cha.Vyska = vyska;
        c.Cha.Sirka = sirka;
    } catch (const tQuvError&) {
        // A half-typed number is normal at this point, so there is no message; the pictures keep
        // the last sizes held in w.
        return w;
    }
    return c;
}

// Puts w into the controls of its own kind and repaints the picture boxes. Nastav and VratitZmeny
// use it, so both show a record in the same way.
void TDreviny1Form::VyplnOvladace() {
    // The former value is put back at the end rather than false, so that a call made during
    // another fill does not switch the handlers on too early.
    const bool byl = fNastavuje;
    fNastavuje = true;
    dLat->setText(DrevinaLatinName(w));
    dCes->setText(DrevinaNationalName(w));
    dAutor->setText(DrevinaAuthor(w));
    if (JeDrevina) {
        // The growth chart is painted from stari, so the ages have to match the record before the
        // repaint below.
        DrevinaGrowthCurveAges(w, stari);
        zTyp->button(TlacitkoTypu(w.Cha.Typ))->setChecked(true);
        zVzrust->button(TlacitkoVzrustu(w.Cha.Vzrust))->setChecked(true);
        zSortiment->button(PolozkaSortimentu(w.Cha.Sortiment))->setChecked(true);
        TriState(zStalez, w.Cha.Stalezel);
        zVyska->setText(QLocale().toString(w.Cha.Vyska / 100.0));
        zSirka->setText(QLocale().toString(w.Cha.Sirka / 100.0));
        zVek->setText(QString::number(w.Cha.Vek));
        zKveteOd->setText(QString::number(w.Cha.KvetyOd));
        zMalyDo->setText(QString::number(w.Cha.KorunaZlom));
        zPuvod->setText(DrevinaOrigin(w));
        zKura->SetBarva(w.Cha.Kura);
        // Runs the functions registered while the pages were built, in the order of their
        // creation.
        for (const auto& f : fPlneni) f(w);
    } else {
        for (const auto& f : fPlneniTrv) f(w);
    }
    ePopis->setPlainText(wPopis);
    fNastavuje = byl;
    // Needed because the change handlers that normally repaint were muted during the fill.
    for (QWidget* b : {pxKoruna0, pxKoruna1, pxRust, pxTvar, pxNovaKresba, pxList, pxKvet, pxPlod, pxVse}) b->update();
    for (QWidget* b : pxTrvalka) b->update();
}

// Reads the controls into r and the note into wPopis. On an invalid number it shows the error and
// returns false, with r possibly half filled; this is why callers pass a copy and not w itself.
// The note is taken just when the numbers were valid.
bool TDreviny1Form::Sesbirej(tDrevina& r) {
    // With no record loaded or during a fill there is nothing to collect, and r stays as it was
    // given.
    if (!fNastaveno || fNastavuje) return true;
    try {
        SetDrevinaLatinName(r, dLat->text().left(50));
        SetDrevinaNationalName(r, dCes->text().left(50));
        SetDrevinaAuthor(r, dAutor->text().left(20));
        if (JeDrevina) {
            // The stored code goes in next to the chosen button, so the conversion has both the
            // user's choice and the original value at hand.
            r.Cha.Typ = KodTypu(zTyp->checkedId(), d->Cha.Typ);
            r.Cha.Vzrust = KodVzrustu(zVzrust->checkedId(), d->Cha.Vzrust);
            r.Cha.Sortiment = KodSortimentu(zSortiment->checkedId(), d->Cha.Sortiment);
            r.Cha.Stalezel = TriState(zStalez);
            r.Cha.Vyska = Centimetry(zVyska);
            r.Cha.Sirka = Centimetry(zSirka);
            r.Cha.Vek = int16_t(EditInteger(zVek, true));
            r.Cha.KvetyOd = int16_t(EditInteger(zKveteOd, true));
            r.Cha.KorunaZlom = int16_t(EditInteger(zMalyDo, true));
            // the origin is rewritten only when its text changed, so a stored text keeps its bytes
            const QString puvod = zPuvod->text().left(20);
            if (puvod != DrevinaOrigin(r)) SetDrevinaOrigin(r, puvod);
            // r receives the values, while *d supplies the original codes for lists that have
            // nothing chosen.
            for (const auto& f : fSber) f(r, *d);
        } else {
            for (const auto& f : fSberTrv) f(r, *d);
        }
    } catch (const tQuvError& e) {
        ShowError(ExceptionMessage(e));
        return false;
    }
    // trailing empty lines go, never the first line
    QStringList radky = ePopis->toPlainText().split(QLatin1Char('\n'));
    while (radky.size() > 1 && radky.last().trimmed().isEmpty()) radky.removeLast();
    wPopis = radky.join(QLatin1Char('\n'));
    return true;
}

// The model editor is given the record at d, so changes still in the controls have to be saved
// first. Without consent, or when saving fails, the model is not opened.
void TDreviny1Form::Model3D() {
    if (Zmeneno()) {
        if (AskYesNoCancel(U("Než budete pokračovat, musí být uloženy právě provedené změny. Mohu změny uložit?")) != 1)
            return;
        if (!Uloz()) return;
    }
    VzhledRostlinEditoru().UpravModel3D(this, d);
    ObnovAkce();
}

bool TDreviny1Form::Zmeneno() {
    tDrevina c = w;
    // An invalid number counts as a change, so the form is not closed without a question while
    // something unusable is typed in.
    if (!Sesbirej(c)) return true;
    return !StejneBajty(c, *d);
}

// Returns false if a number is invalid or the bank refuses the record; the form then stays open
// with the user's input. On success d, w and the note match what was stored.
bool TDreviny1Form::Uloz() {
    tDrevina c = w;
    if (!Sesbirej(c)) return false;
    if (!StejneBajty(c, *d) || wPopis != KopiePopis) {
        // The bank first: the caller's record and the note change only once it holds the record.
        try {
            fBanka->WStrom(PoradiVDatabance, c);
        } catch (const std::exception& e) {
            ShowError(ExceptionMessage(e));
            return false;
        }
        *d = *fBanka->RStrom_P(PoradiVDatabance);
        // With w and d equal again, a following Zmeneno finds no difference unless the controls
        // are edited further.
        w = *d;
        // the 3D views find the plant's vector drawing anew
        VzhledRostlinEditoru().ZapomenKresbyRostliny(PoradiVDatabance);
        if (fPoznamky) {
            const uint8_t skupina = PlantRecordGroup(w);
            const int16_t cislo = int16_t(w.Cislo & 0x7FFF), zadal = int16_t(w.Zadal & 0x7FFF);
            // An empty note is removed from the store instead of being kept as an empty item.
            if (wPopis.trimmed().isEmpty()) {
                fPoznamky->DeleteItem(skupina, cislo, zadal);
            } else {
                auto p = std::make_unique<tVlastniUdajORostline>();
                p->Skupina = skupina;
                p->Cislo = cislo;
                p->Zadal = zadal;
                p->Popis = wPopis;
                fPoznamky->WriteItem(std::move(p));
            }
        }
        KopiePopis = wPopis;
    }
    // Stands outside the condition, so a copied plant gets its model even when its record needed
    // no writing.
    KopirujModel3D();
    return true;
}

void TDreviny1Form::KopirujModel3D() {
    // A record copied from a plant with its own 3D model gets that model
    // under its own identity, at its first save only.
    const int zdroj = PolozkaZkopirovanaZPoradi;
    // Cleared before the copying starts, so a failure is not tried again at the next save.
    PolozkaZkopirovanaZPoradi = -1;
    // A negative number means that the record was not copied from another plant; the upper limit
    // guards against a position the bank does not have.
    if (zdroj < 0 || zdroj >= fBanka->PocetPolozekCelkem()) return;
    tDrevina puvodni;
    fBanka->RStrom(zdroj, puvodni);
    try {
        // The model is stored under the identity of *d, so the record has to be saved before this.
        // When nothing was copied, the buttons need no refresh.
        if (!VzhledRostlinEditoru().KopirujModel3D(puvodni, *d)) return;
    } catch (const tAbort&) {
        // the model's reader has told the user already
    } catch (const std::exception& e) {
        ShowError(ExceptionMessage(e));
    }
    ObnovAkce();
}

void TDreviny1Form::OdstranModel3D() {
    const QString soubor = SouborModelu3D();
    // The file can have disappeared since the button was enabled, in which case there is nothing
    // to ask about.
    if (!QFileInfo::exists(soubor)) return;
    if (AskYesNoCancel(U("Opravdu chcete odstranit vlastní 3D model?")) != 1) return;
    if (!QFile::remove(soubor)) ShowError(U("Soubor \"%1\" nelze odstranit.").arg(soubor));
    // Runs after a failure too, so the button again reflects whether the file exists.
    ObnovAkce();
}

// The common end for OK (step 0) and for moving to the previous (-1) or next (1) plant. It saves
// if something changed, sets the dialog's result and closes.
void TDreviny1Form::Potvrd(int aKrok) {
    if (aKrok != 0 && fUpravujemeNovouRostlinu) return;
    tDrevina c = w;
    if (!Sesbirej(c)) return;
    PosunVDatabance = aKrok;
    if (StejneBajty(c, *d) && wPopis == KopiePopis) {
        // Rejected here means that nothing was written. The step is still set in PosunVDatabance,
        // so a move without changes differs from a plain cancel by that value.
        setResult(QDialog::Rejected);
    } else {
        if (!Uloz()) return;  // stays open; the record at d is as in the bank
        setResult(QDialog::Accepted);
    }
    // The result is read before the clean-up and handed to done, which ends the dialog with it.
    const int vysledek = result();
    if (ZpracujKonec()) done(vysledek);
}

// Closes the work on the record and returns false if the user wants to stay. Both Potvrd and
// closeEvent use it.
bool TDreviny1Form::ZpracujKonec() {
    // A close event that follows a finished Potvrd passes here without a second question or
    // clean-up.
    if (fZavreno) return true;
    // After a successful Uloz the record equals *d, so the question appears just when unsaved
    // edits would be lost.
    if (Zmeneno() && AskYesNoCancel(U("Opravdu chcete zrušit provedené změny?")) != 1) return false;
    (JeDrevina ? LastPageDr : LastPageTr) = Pages->currentWidget();
    fUpravujemeNovouRostlinu = false;
    // The off-screen surfaces are released while the form is unused; the next paint that needs one
    // makes it again.
    GlPlatnoDreviny.reset();
    GlPlatnoTrvalky.reset();
    GlPlatnoDrevinySirka = GlPlatnoDrevinyVyska = 0;
    // From here on, focus changes caused by the closing window no longer write into w, because
    // eventFilter checks this flag.
    fNastaveno = false;
    fZavreno = true;
    return true;
}

void TDreviny1Form::closeEvent(QCloseEvent* e) {
    if (!ZpracujKonec()) {
        // An ignored close event keeps the window open with its contents.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TDreviny1Form::keyPressEvent(QKeyEvent* e) {
    // QDialog would answer Escape with reject; going through close asks about unsaved changes
    // first.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // In the note the page keys have to scroll the text, so they are left to it. Combinations with
    // a modifier also go to the base class.
    if ((e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) && e->modifiers() == Qt::NoModifier &&
        !ePopis->hasFocus()) {
        Potvrd(e->key() == Qt::Key_PageUp ? -1 : 1);
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TDreviny1Form::eventFilter(QObject* o, QEvent* e) {
    // leaving a size edit takes the sizes and the age into the working copy
    if (e->type() == QEvent::FocusOut && JeDrevina && fNastaveno && !fNastavuje) {
        try {
            // The age goes first, because the ages along the growth curve are computed from w
            // right after it.
            w.Cha.Vek = int16_t(EditInteger(zVek, true));
            tGrowthAges nove{};
            DrevinaGrowthCurveAges(w, nove);
            // The chart is repainted just when its ages really changed, not at each change of
            // focus.
            if (nove != stari) {
                stari = nove;
                pxRust->update();
            }
            w.Cha.Vyska = Centimetry(zVyska);
            w.Cha.Sirka = Centimetry(zSirka);
        } catch (const tQuvError&) {
            // the number error is reported when the record is collected
        }
    }
    // The event is passed on, so the edit still handles the loss of focus itself.
    return QDialog::eventFilter(o, e);
}

void TDreviny1Form::VratitZmeny() {
    if (AskYesNoCancel(U("Opravdu chcete vrátit všechny původní hodnoty?")) != 1) return;
    // Puts back the state from loading, also after a save made on the way to the 3D model. The
    // bank is not touched until the form is confirmed.
    w = kopie;
    VyplnOvladace();
    ObnovAkce();
}

// The shape editor gets a pointer to the crown inside w, so its result needs no copying back. The
// other crown and the plant's size go along as well.
void TDreviny1Form::UpravKorunu(bool aDospela) {
    TDrevinyTvarForm f(this);
    tTvar& tvar = aDospela ? w.Cha.Koruna : w.Cha.Koruna0;
    f.NASTAV(&tvar, aDospela ? w.Cha.Koruna0 : w.Cha.Koruna, w.Cha.Vyska, w.Cha.Sirka);
    if (f.exec() != QDialog::Accepted) return;
    (aDospela ? pxKoruna1 : pxKoruna0)->update();
    // The old drawing is built from the mature crown, so a change of the young one needs no
    // repaint of the plant pictures.
    if (aDospela)
        for (QWidget* b : {pxTvar, pxNovaKresba}) b->update();
}

// The three rows of leaves, flowers and fruit share one dialog, which works directly on w.
// Clicking any of the rows leads here.
void TDreviny1Form::UpravBarvyMesicu() {
    const tWaitCursor kurzor;
    TDrevinyFrm2Form f(this);
    f.Nastav(&w);
    // The two plant drawings are repainted as well, since the leaf colours from the grid enter
    // into them.
    if (f.exec() == QDialog::Accepted)
        for (QWidget* b : {pxList, pxKvet, pxPlod, pxTvar, pxNovaKresba}) b->update();
}

void TDreviny1Form::UpravRust() {
    // A drawn box does not take the focus when clicked, so a size just typed may not have reached
    // w yet. Passing a made-up focus loss to the filter brings the sizes, the age and stari up to
    // date; the filter reads all three edits whichever object it is given.
    eventFilter(zVyska, std::make_unique<QFocusEvent>(QEvent::FocusOut).get());
    TDrevinyRustForm f(this);
    f.NASTAV(&w.Cha.Rust, w.Cha.Vyska, w.Cha.Sirka, w.Cha.Vek, stari);
    if (f.exec() == QDialog::Accepted) pxRust->update();
}

void TDreviny1Form::VyberNovouKresbu() {
    // the picker shows the working copy with its current colours
    tDrevina nahled = w;
    // Collected into a separate record, so the picker sees the colours and sizes as typed while w
    // keeps its values.
    Sesbirej(nahled);
    int32_t vybrano = 0;
    if (!VzhledRostlinEditoru().VyberNovouKresbu(this, nahled, w.Tva.NovyLetni3D, vybrano)) return;
    // The field is one byte, so the number is limited to it: 300 would be stored as 255 and not
    // wrap round to 44.
    w.Tva.NovyLetni3D = uint8_t(std::clamp(vybrano, 0, 255));
    pxNovaKresba->update();
}

void TDreviny1Form::VyberStarouKresbu() {
    const tDrevina c = AktualniStav();
    uint16_t vybrano = 0;
    // A cancelled choice leaves w and the picture as they are.
    if (!VzhledRostlinEditoru().VyberStarouKresbu(this, c, vybrano)) return;
    w.Tva.Letni3D = uint8_t(vybrano);
    pxTvar->update();
}

void TDreviny1Form::VyberVzhledKvetiny() {
    int32_t vybrano = 0;
    // A record without a leaf or flower colour has 0 there, so the picker is given colour codes 2
    // and 14 to draw with. They are not stored in the record.
    if (!VzhledRostlinEditoru().VyberKresbuTrvalky(this, w.TrvCha.BarvaOlisteni ? w.TrvCha.BarvaOlisteni : 2,
                                                   w.TrvCha.KvetyBarvy[0] ? w.TrvCha.KvetyBarvy[0] : 14,
                                                   int32_t(tDreviny::IdKresbyTrvalek(w)), vybrano))
        return;
    w.TrvKresba.IdKresby = uint32_t(vybrano);
    // With a look assigned, the button for removing it becomes available.
    ObnovAkce();
    for (QWidget* b : pxTrvalka) b->update();
}

void TDreviny1Form::OdstranVzhledKvetiny() {
    // 0 means that the plant has no look of its own, so there is nothing to remove and no question
    // is asked.
    if (w.TrvKresba.IdKresby == 0) return;
    if (AskYesNoCancel(U("Opravdu chcete odstranit přiřazený vzhled pro 3D?")) != 1) return;
    w.TrvKresba.IdKresby = 0;
    ObnovAkce();
    for (QWidget* b : pxTrvalka) b->update();
}

void TDreviny1Form::OdstranStarouKresbu() {
    // 0 stands for no drawing, and the box then shows its text. The change is in w alone, so
    // reverting or cancelling brings the drawing back.
    w.Tva.Letni3D = 0;
    pxTvar->update();
}

void TDreviny1Form::OdstranNovouKresbu() {
    // As with the old drawing, just the number in w is cleared, and no question is asked because
    // nothing is stored yet.
    w.Tva.NovyLetni3D = 0;
    pxNovaKresba->update();
}

void TDreviny1Form::UkazVelkyTvar() {
    // Uses the sizes as typed, like the small picture, so the two show the same plant.
    const tDrevina c = AktualniStav();
    tVDFtvar* t = c.Tva.Letni3D ? VDFtvary().DejTvar(c.Tva.Letni3D) : nullptr;
    // Without a drawing there is nothing to enlarge, so no window opens.
    if (!t) return;
    TVzhledVelkyForm f(this);
    // The arguments match those of the small picture: metres instead of centimetres, element 5 of
    // the leaf colours, and the bark.
    f.Nastav(c.Cha.Koruna, t, c.Cha.Sirka / 100.0f, c.Cha.Vyska / 100.0f, c.Cha.kListy[5], c.Cha.Kura);
    f.exec();
}
