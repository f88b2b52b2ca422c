/*
 * Edits the windows, doors and bands on the sides of one element, in a working copy that reaches
 * the caller's list only through PrectiOvladace. Nastav2 fills the copy, VyberBod selects a side,
 * NaplnSeznam lists the objects and VyberPolozku makes one current in AktObjekt. NaplnOvladace
 * loads the controls from AktObjekt and Aplikuj writes them back, so code that changes the object
 * directly must reload the controls before the next Aplikuj. Programove is raised while code, not
 * the user, changes the controls. The three previews are painted and take their mouse input
 * through eventFilter.
 */
#include "elements/built/ui/wall_object_dialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <array>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "canvas/painter_canvas.h"
#include "canvas/ui/material_chooser.h"
#include "canvas/uni_canvas.h"
#include "core/clipboard_streams.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/ui/number_edits.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "document/project_base.h"
#include "document/ui/element_field_bindings.h"
#include "document/ui/preview_frame.h"
#include "elements/built/ui/wall_object_archive_picker.h"
#include "elements/built/wall_object_archive.h"
#include "elements/built/wall_object_placement.h"
#include "elements/built/wall_objects.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// Shown when an object is to be put on a side for which VyberBod found VybranyBodLze false, be it
// new, pasted or taken from the archive.
const char* kZaobleni = "K této straně není možné objekty připojit (kvůli zaoblení).";

/// The eleven materials of a wall object in the order of the dialog's frames.
std::vector<tMaterial*> MaterialyObjektu(tObjektNaZdi& o) {
    // Positions pair the materials up: the lists of two objects are copied element by element, and
    // the constructor binds the frames by the same index. The pointers belong to o, so a list is
    // good only as long as o lives and keeps its materials.
    return {o.VyplnMaterial.get(),         o.RamMaterialVlevo.get(),      o.RamMaterialVpravo.get(),
            o.RamMaterialNahore.get(),     o.RamMaterialDole.get(),       o.VnitrekMaterialVlevo.get(),
            o.VnitrekMaterialVpravo.get(), o.VnitrekMaterialNahore.get(), o.VnitrekMaterialDole.get(),
            o.PrickyMaterialVnejsi.get(),  o.PrickyMaterialVnitrni.get()};
}

/// Numbers as the dialog shows them: up to 10 significant digits in the user's format.
QString Cislo(double v) { return FloatToStr(double(QString::number(v, 'g', 10).toDouble())); }

/// A real edit with its pair of step buttons (the step in thousandths of a metre).
QLineEdit* RealEdit(QFormLayout* f, QWidget* rodic, const char* popisek, int aKrok,
                    const std::function<void(QLineEdit*, int)>& aKrokuj) {
    auto* radek = new QWidget(rodic);
    auto* l = new QHBoxLayout(radek);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    auto* e = new QLineEdit(radek);
    // Marks the edit as one that can be stepped: Krokuj reads the step from here, and wheelEvent
    // passes over edits without the property. A value of 100 means 0.1 m.
    e->setProperty("krok", aKrok);
    l->addWidget(e, 1);
    auto* sipky = new QWidget(radek);
    auto* sl = new QVBoxLayout(sipky);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    for (int smer : {1, -1}) {
        auto* b = new QToolButton(sipky);
        b->setArrowType(smer > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        // The edit is the context object of the connection, so the connection ends with the edit
        // that the lambda captures.
        QObject::connect(b, &QToolButton::clicked, e, [e, smer, aKrokuj] { aKrokuj(e, smer); });
        sl->addWidget(b);
    }
    l->addWidget(sipky);
    auto* popis = new QLabel(QString::fromUtf8(popisek), rodic);
    popis->setBuddy(e);
    f->addRow(popis, radek);
    return e;
}

QSpinBox* Pocet(QFormLayout* f, QWidget* rodic, const char* popisek, int od, int po) {
    auto* s = new QSpinBox(rodic);
    // QSpinBox clamps setValue to this range as well. A stored count outside it is therefore shown
    // as the nearest limit, and Aplikuj writes that limit to the object: with 0 to 20, a stored 25
    // becomes 20.
    s->setRange(od, po);
    auto* popis = new QLabel(QString::fromUtf8(popisek), rodic);
    popis->setBuddy(s);
    f->addRow(popis, s);
    return s;
}

QAction* Akce(QWidget* vlastnik, const char* popisek, const char* napoveda) {
    auto* a = new QAction(QString::fromUtf8(popisek), vlastnik);
    a->setToolTip(QString::fromUtf8(napoveda));
    return a;
}

QToolButton* Tlacitko(QWidget* rodic, QAction* a) {
    auto* b = new QToolButton(rodic);
    // The button takes its text, tooltip and enabled state from the action, so AktualizujAkce has
    // to switch only the actions.
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

/// Paints one preview frame through its drawing target.
template <class F>
void KresliNahled(TfrNahledFrame* fr, F kresli) {
    tPlatno& t = fr->PlatnoNahledu();
    // The canvas lives for one repaint: it is made for the paint box at its present size and
    // released after EndDraw. Painting on a widget is possible only during its paint event, which
    // is when eventFilter calls the drawing methods.
    t.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(fr->PaintBox, &t, fr->PaintBox->rect()));
    tUniCanvas& cv = *t.UniCanvas;
    cv.BeginDraw();
    try {
        kresli(t, cv);
    } catch (...) {
        // Ends and releases the canvas before the error travels on, so the next repaint does not
        // meet one left over from this one.
        cv.EndDraw();
        t.UvolniUniCanvas();
        throw;
    }
    cv.EndDraw();
    t.UvolniUniCanvas();
}

}  // namespace

// The working list owns the objects being edited. Pom is a scratch object whose materials the
// material frames edit for as long as the dialog lives; Aplikuj copies them to the current object
// and NaplnOvladace fills them from it.
TObjektNaZdiForm::TObjektNaZdiForm(QWidget* parent)
    : TVecForm(parent), PracObjektyNaZdi(std::make_unique<tObjektyNaZdi>()), Pom(std::make_unique<tObjektNaZdi>()) {
    setWindowTitle(QString::fromUtf8("Objekty spojené s prvkem (okna, dveře apod.)"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto krokuj = [this](QLineEdit* e, int smer) { Krokuj(e, smer); };

    // the actions
    aNoveOkno = Akce(this, "Okno", "Přidat nové okno");
    aNoveDvere = Akce(this, "Dveře", "Přidat nové dveře");
    aNovyPruh = Akce(this, "Pruh", "Přidat nový pruh na fasádě (dlaždičky apod.)");
    aOkno = Akce(this, "Okno", "Nastavit parametry objektu pro okno");
    aDvere = Akce(this, "Dveře", "Nastavit parametry objektu pro dveře");
    aPruh = Akce(this, "Pruh", "Nastavit parametry objektu pro pruh na fasádě (dlaždičky apod.)");
    aVyjmout = Akce(this, "Vyjmout", "Vyjmout do schránky");
    aKopirovat = Akce(this, "Kopírovat", "Kopírovat do schránky");
    aVlozit = Akce(this, "Vložit", "Vložit ze schránky");
    aOdstranitObj = Akce(this, "Odstranit", "Odstranit označený objekt");
    aZArchivu = Akce(this, "Z archivu...", "Vložit okno, dveře či pruh z archivu připravených objektů");
    aDoArchivu = Akce(this, "Do archivu...", "Přidat do archivu");
    aPredchoziStrana = Akce(this, "◀", "Přejít na předchozí stranu prvku");
    aDalsiStrana = Akce(this, "▶", "Přejít na následující stranu prvku");
    // The row number is the code handed to Zarovnej: 0 to 3 move, 4 to 7 stretch in the same order
    // of directions, 8 and 9 centre. Reordering the rows would change what the actions do.
    const char* zarovnani[10][2] = {
        {"Zarovnat doprava", "Posunout doprava k dalšímu objektu nebo ke kraji strany"},
        {"Zarovnat doleva", "Posunout doleva k dalšímu objektu nebo ke kraji strany"},
        {"Zarovnat nahoru", "Posunout nahoru k dalšímu objektu nebo ke kraji strany"},
        {"Zarovnat dolu", "Posunout dolů k dalšímu objektu nebo ke kraji strany"},
        {"Roztáhnout doprava", "Roztáhnout doprava k dalšímu objektu nebo ke kraji strany"},
        {"Roztáhnout doleva", "Roztáhnout doleva k dalšímu objektu nebo ke kraji strany"},
        {"Roztáhnout nahoru", "Roztáhnout nahoru k dalšímu objektu nebo ke kraji strany"},
        {"Roztáhnout dolů", "Roztáhnout dolů k dalšímu objektu nebo ke kraji strany"},
        {"Zarovnat vodorovně na střed", "Posunout vodorovně na střed vzhledem ke krajům strany"},
        {"Zarovnat svisle na střed", "Posunout svisle na střed vzhledem ke krajům strany"}};
    for (int i = 0; i < 10; ++i) {
        QAction* a = Akce(this, zarovnani[i][0], zarovnani[i][1]);
        connect(a, &QAction::triggered, this, [this, i] { Bezpecne([this, i] { Zarovnej(i); }); });
        aZarovnani.push_back(a);
    }
    connect(aNoveOkno, &QAction::triggered, this, [this] { Bezpecne([this] { NovyObjekt(0); }); });
    connect(aNoveDvere, &QAction::triggered, this, [this] { Bezpecne([this] { NovyObjekt(1); }); });
    connect(aNovyPruh, &QAction::triggered, this, [this] { Bezpecne([this] { NovyObjekt(2); }); });
    connect(aOkno, &QAction::triggered, this, [this] { Bezpecne([this] { StandardniParametry(0); }); });
    connect(aDvere, &QAction::triggered, this, [this] { Bezpecne([this] { StandardniParametry(1); }); });
    connect(aPruh, &QAction::triggered, this, [this] { Bezpecne([this] { StandardniParametry(2); }); });
    connect(aVyjmout, &QAction::triggered, this, [this] { Bezpecne([this] { Vyjmout(); }); });
    connect(aKopirovat, &QAction::triggered, this, [this] { Bezpecne([this] { Kopirovat(); }); });
    connect(aVlozit, &QAction::triggered, this, [this] { Bezpecne([this] { Vlozit(); }); });
    connect(aOdstranitObj, &QAction::triggered, this, [this] { Bezpecne([this] { Odstranit(); }); });
    connect(aZArchivu, &QAction::triggered, this, [this] { Bezpecne([this] { ZArchivu(); }); });
    // The edits are stored and the selection dropped while the old side is still current. Stepping
    // below the first side is left to VyberBod, which wraps around; the next action does the same
    // at the other end.
    connect(aPredchoziStrana, &QAction::triggered, this, [this] {
        Bezpecne([this] {
            UlozAktualni();
            VyberBod(VybranyBod - 1);
        });
    });
    connect(aDalsiStrana, &QAction::triggered, this, [this] {
        Bezpecne([this] {
            UlozAktualni();
            VyberBod(VybranyBod + 1);
        });
    });
    aDoArchivu->setEnabled(false);
    aDoArchivu->setVisible(false);

    // left: the element in plan, the side number and the list of objects
    auto* hlavni = new QHBoxLayout;
    auto* vlevo = new QVBoxLayout;
    auto* gRodic = new QGroupBox(QString::fromUtf8("Prvek v půdorysu:"), pHlavni);
    // Nastav2 finds the box by this name to write the element's kind into its title.
    gRodic->setObjectName(QStringLiteral("gRodic"));
    auto* lr = new QVBoxLayout(gRodic);
    frNahledRodic = new TfrNahledFrame(gRodic);
    frNahledRodic->setMinimumSize(260, 200);
    lr->addWidget(frNahledRodic);
    auto* strany = new QHBoxLayout;
    strany->addWidget(new QLabel(QString::fromUtf8("Změna strany:"), gRodic));
    strany->addWidget(Tlacitko(gRodic, aPredchoziStrana));
    eVybranyBod = new QLineEdit(gRodic);
    eVybranyBod->setReadOnly(true);
    eVybranyBod->setAlignment(Qt::AlignCenter);
    eVybranyBod->setMaximumWidth(50);
    eVybranyBod->setToolTip(QString::fromUtf8("Číslo strany, s níž právě pracujete"));
    strany->addWidget(eVybranyBod);
    strany->addWidget(Tlacitko(gRodic, aDalsiStrana));
    strany->addStretch(1);
    lr->addLayout(strany);
    vlevo->addWidget(gRodic, 1);

    auto* gSeznam = new QGroupBox(QString::fromUtf8("Seznam vytvořených objektů:"), pHlavni);
    auto* ls = new QVBoxLayout(gSeznam);
    auto* nove = new QHBoxLayout;
    nove->addWidget(new QLabel(QString::fromUtf8("Nový:"), gSeznam));
    for (QAction* a : {aNoveOkno, aNoveDvere, aNovyPruh, aZArchivu}) nove->addWidget(Tlacitko(gSeznam, a));
    nove->addStretch(1);
    ls->addLayout(nove);
    eObjekty = new QListWidget(gSeznam);
    eObjekty->setObjectName(QStringLiteral("eObjekty"));
    eObjekty->setContextMenuPolicy(Qt::CustomContextMenu);
    ls->addWidget(eObjekty, 1);
    auto* schranka = new QHBoxLayout;
    for (QAction* a : {aVyjmout, aKopirovat, aVlozit, aOdstranitObj}) schranka->addWidget(Tlacitko(gSeznam, a));
    schranka->addStretch(1);
    ls->addLayout(schranka);
    auto* filtr = new QHBoxLayout;
    eObjektyJenTato = new QCheckBox(QString::fromUtf8("Jen tato strana"), gSeznam);
    eObjektyJenTato->setToolTip(
        QString::fromUtf8("Zapněte, pokud se mají v seznamu zobrazovat jen objekty umístěné na vybrané straně"));
    // Set before the toggled signal is connected further down, so that the list is not filled in
    // the middle of the construction.
    eObjektyJenTato->setChecked(true);
    eObjektyInfo = new QLabel(gSeznam);
    filtr->addWidget(eObjektyJenTato);
    filtr->addStretch(1);
    filtr->addWidget(eObjektyInfo);
    ls->addLayout(filtr);
    vlevo->addWidget(gSeznam, 1);
    hlavni->addLayout(vlevo, 2);

    mObjekty = new QMenu(this);
    mObjekty->addActions({aNoveOkno, aNoveDvere, aNovyPruh});
    mObjekty->addSeparator();
    mObjekty->addActions({aVyjmout, aKopirovat, aVlozit, aOdstranitObj});
    mObjekty->addSeparator();
    mObjekty->addActions({aZArchivu, aDoArchivu});
    connect(eObjekty, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mObjekty->popup(eObjekty->mapToGlobal(p)); });
    // Refilling the list moves its current row too. Such moves happen under Programove and must
    // not be taken for a choice by the user, or VyberPolozku would start again from within itself.
    connect(eObjekty, &QListWidget::currentRowChanged, this, [this](int r) {
        if (!Programove) Bezpecne([this, r] { VyberPolozku(r); });
    });
    connect(eObjektyJenTato, &QCheckBox::toggled, this, [this] {
        if (!Programove) NaplnSeznam();
    });

    // right: the side in elevation, then the pages of the current object
    auto* vpravo = new QVBoxLayout;
    auto* gStrana = new QGroupBox(QString::fromUtf8("Náhled vybrané strany:"), pHlavni);
    auto* lst = new QVBoxLayout(gStrana);
    frNahledStrana = new TfrNahledFrame(gStrana);
    frNahledStrana->setMinimumSize(480, 220);
    frNahledStrana->NASTAV_MRIZKA(true);
    lst->addWidget(frNahledStrana);
    vpravo->addWidget(gStrana, 3);

    auto* gVlastnosti = new QGroupBox(QString::fromUtf8("Vlastnosti vybraného objektu:"), pHlavni);
    auto* lv = new QHBoxLayout(gVlastnosti);
    Pages = new QTabWidget(gVlastnosti);
    lv->addWidget(Pages, 3);
    auto* gObjekt = new QGroupBox(QString::fromUtf8("Náhled aktuálního objektu:"), gVlastnosti);
    auto* lo = new QVBoxLayout(gObjekt);
    frNahledObjekt = new TfrNahledFrame(gObjekt);
    frNahledObjekt->setMinimumSize(150, 150);
    lo->addWidget(frNahledObjekt);
    lv->addWidget(gObjekt, 1);
    vpravo->addWidget(gVlastnosti, 4);
    hlavni->addLayout(vpravo, 3);
    fHlavniLayout->addLayout(hlavni, 1);

    auto material = [this](QFormLayout* f, QWidget* rodic, const char* tlacitko) {
        auto* m = new TfrMaterialUkazkaFrame(rodic);
        m->Button1->setText(QString::fromUtf8(tlacitko));
        m->PoZmene = [this] { Aplikuj(); };
        f->addRow(m);
        // The index in this vector decides which material a frame edits, so the order in which the
        // pages call this helper matters: a frame inserted between two others would shift all the
        // later ones to a wrong material.
        Materialy.push_back(m);
        return m;
    };
    auto stranka = [this](const char* nazev) {
        auto* w = new QWidget(Pages);
        Pages->addTab(w, QString::fromUtf8(nazev));
        return w;
    };

    // "Základní vlastnosti"
    QWidget* p1 = stranka("Základní vlastnosti");
    auto* l1 = new QGridLayout(p1);
    auto* f1 = new QFormLayout;
    auto* f1b = new QFormLayout;
    eBod = new QLineEdit(p1);
    eBod->setReadOnly(true);
    f1->addRow(QString::fromUtf8("Strana číslo:"), eBod);
    eNazev = new QLineEdit(p1);
    f1->addRow(QString::fromUtf8("Název objektu:"), eNazev);
    eLevyDolniX = RealEdit(f1, p1, "Odsazení zleva:", 100, krokuj);
    eLevyDolniY = RealEdit(f1, p1, "Odsazení zdola:", 100, krokuj);
    eSirka = RealEdit(f1, p1, "Šířka:", 100, krokuj);
    eVyska = RealEdit(f1, p1, "Výška:", 100, krokuj);
    ePocetX = Pocet(f1b, p1, "Počet vodorovně:", 1, 100);
    ePocetY = Pocet(f1b, p1, "Počet svisle:", 1, 100);
    eKrokX = RealEdit(f1b, p1, "Krok vodorovně:", 100, krokuj);
    eKrokY = RealEdit(f1b, p1, "Krok svisle:", 100, krokuj);
    material(f1b, p1, "Výplň");
    l1->addLayout(f1, 0, 0);
    l1->addLayout(f1b, 0, 1);
    auto* zmenit = new QHBoxLayout;
    zmenit->addWidget(new QLabel(QString::fromUtf8("Změnit aktuální objekt na:"), p1));
    for (QAction* a : {aOkno, aDvere, aPruh}) zmenit->addWidget(Tlacitko(p1, a));
    zmenit->addStretch(1);
    l1->addLayout(zmenit, 1, 0, 1, 2);
    auto* posuny = new QGridLayout;
    // Filled column by column, i % 2 being the row and i / 2 the column. Opposites thus stand one
    // above the other: right (0) over left (1) in column 0, up (2) over down (3) in column 1.
    for (int i = 0; i < 10; ++i) posuny->addWidget(Tlacitko(p1, aZarovnani[size_t(i)]), i % 2, i / 2);
    l1->addLayout(posuny, 2, 0, 1, 2);
    l1->setRowStretch(3, 1);

    // "Rám"
    QWidget* p2 = stranka("Rám");
    auto* l2 = new QGridLayout(p2);
    auto* f2 = new QFormLayout;
    eRamSirkaVlevo = RealEdit(f2, p2, "Šířka rámu vlevo:", 10, krokuj);
    eRamSirkaNahore = RealEdit(f2, p2, "Šířka rámu nahoře:", 10, krokuj);
    eRamSirkaVpravo = RealEdit(f2, p2, "Šířka rámu vpravo:", 10, krokuj);
    eRamSirkaDole = RealEdit(f2, p2, "Šířka rámu dole:", 10, krokuj);
    eRamTloustka = RealEdit(f2, p2, "Tloušťka rámu:", 10, krokuj);
    auto* f2b = new QFormLayout;
    // Left, right, top, bottom, whereas the width edits above go left, top, right, bottom. The
    // frames need this order because they are bound to the materials by index.
    for (const char* s : {"Vlevo", "Vpravo", "Nahoře", "Dole"}) material(f2b, p2, s);
    l2->addLayout(f2, 0, 0);
    l2->addLayout(f2b, 0, 1);
    auto* pozn = new QLabel(
        QString::fromUtf8("Případný rám není zahrnut v šířce a výšce objektu - rozměry objektu se o něj zvětší."), p2);
    pozn->setWordWrap(true);
    l2->addWidget(pozn, 1, 0, 1, 2);
    l2->setRowStretch(2, 1);

    // "Zapuštění"
    QWidget* p3 = stranka("Zapuštění");
    auto* l3 = new QGridLayout(p3);
    auto* f3 = new QFormLayout;
    eVnitrekHloubka = RealEdit(f3, p3, "Zapuštění objektu:", 10, krokuj);
    l3->addLayout(f3, 0, 0, 1, 2);
    const char* ostenie[4] = {"Vlevo materiál dle prvku", "Vpravo materiál dle prvku", "Nahoře materiál dle prvku",
                              "Dole materiál dle prvku"};
    // Pointers to the members, so that one loop can create the four boxes and store them where
    // NaplnOvladace and Aplikuj read them.
    QCheckBox** boxy[4] = {&eVnitrekDleStavbyVlevo, &eVnitrekDleStavbyVpravo, &eVnitrekDleStavbyNahore,
                           &eVnitrekDleStavbyDole};
    for (int i = 0; i < 4; ++i) {
        auto* f = new QFormLayout;
        *boxy[i] = new QCheckBox(QString::fromUtf8(ostenie[i]), p3);
        (*boxy[i])->setToolTip(QString::fromUtf8(
            "Zapněte, pokud se má automaticky použít materiál, který je nastavený u rodičovského prvku pro stěny"));
        f->addRow(*boxy[i]);
        const char* strany[4] = {"Vlevo", "Vpravo", "Nahoře", "Dole"};
        TfrMaterialUkazkaFrame* m = material(f, p3, strany[i]);
        QCheckBox* box = *boxy[i];
        // Enabling the frame is not held back by Programove, because its state has to follow the
        // box also when an object is being loaded. Only the writing back is.
        connect(box, &QCheckBox::toggled, this, [this, box, m](bool zap) {
            m->setEnabled(!zap);
            if (!Programove) Aplikuj();
        });
        l3->addLayout(f, 1 + i / 2, i % 2);
    }
    l3->setRowStretch(3, 1);

    // "Příčky a okraje výplně"
    QWidget* p4 = stranka("Příčky a okraje výplně");
    auto* l4 = new QGridLayout(p4);
    auto* f4 = new QFormLayout;
    ePrickyTloustkaVlevo = RealEdit(f4, p4, "Šířka okraje vlevo:", 10, krokuj);
    ePrickyTloustkaVpravo = RealEdit(f4, p4, "Šířka okraje vpravo:", 10, krokuj);
    ePrickyTloustkaNahore = RealEdit(f4, p4, "Šířka okraje nahoře:", 10, krokuj);
    ePrickyTloustkaDole = RealEdit(f4, p4, "Šířka okraje dole:", 10, krokuj);
    auto* f4b = new QFormLayout;
    ePrickyTloustkaSvisle = RealEdit(f4b, p4, "Šířka svislých příček:", 10, krokuj);
    ePrickyTloustkaVodorovne = RealEdit(f4b, p4, "Šířka vodorovných příček:", 10, krokuj);
    ePrickyPocetSvislych = Pocet(f4b, p4, "Počet svislých příček:", 0, 20);
    ePrickyPocetVodorovnych = Pocet(f4b, p4, "Počet vodorovných příček:", 0, 20);
    ePrickyPoziceSvislych = new QLineEdit(p4);
    ePrickyPoziceVodorovnych = new QLineEdit(p4);
    const QString napoveda = QString::fromUtf8(
        "Zadejte pozice %1 příček (pokud je nezadáte, příčky budou rozmístěny rovnoměrně). Pozice se zadávají v "
        "procentech, např. \"33,3; 66,7\". Desetinný oddělovač a oddělovač jednotlivých hodnot je závislý na "
        "nastavení vašeho počítače.");
    ePrickyPoziceSvislych->setToolTip(napoveda.arg(QString::fromUtf8("svislých")));
    ePrickyPoziceVodorovnych->setToolTip(napoveda.arg(QString::fromUtf8("vodorovných")));
    f4b->addRow(QString::fromUtf8("Pozice svislých příček:"), ePrickyPoziceSvislych);
    f4b->addRow(QString::fromUtf8("Pozice vodorovných příček:"), ePrickyPoziceVodorovnych);
    material(f4, p4, "Vnější okraj");
    material(f4, p4, "Vnitřní příčky");
    l4->addLayout(f4, 0, 0);
    l4->addLayout(f4b, 0, 1);
    l4->setRowStretch(1, 1);

    // "Půdorys"
    QWidget* p5 = stranka("Půdorys");
    auto* l5 = new QHBoxLayout(p5);
    // The choices stand in the order of the enum's values: Aplikuj casts the index to the enum and
    // NaplnOvladace casts it back. The same holds for the two groups below, so a choice can be
    // added only together with its enum value.
    ePudorysZnazornit = new tSkupinaVoleb(QString::fromUtf8("Zobrazení v půdorysu:"),
                                          {QString::fromUtf8("automaticky (podle výšky)"),
                                           QString::fromUtf8("zobrazovat"), QString::fromUtf8("nezobrazovat")},
                                          p5);
    ePudorysSmerOteviraniDveri = new tSkupinaVoleb(QString::fromUtf8("Dveře - směr otevírání:"),
                                                   {QString::fromUtf8("dovnitř"), QString::fromUtf8("ven")}, p5);
    ePudorysZpusobOteviraniDveri = new tSkupinaVoleb(
        QString::fromUtf8("Dveře - způsob otevírání:"),
        {QString::fromUtf8("žádné"), QString::fromUtf8("otočné, levé dveře"), QString::fromUtf8("otočné, pravé dveře"),
         QString::fromUtf8("posuvné doleva"), QString::fromUtf8("posuvné doprava")},
        p5);
    for (tSkupinaVoleb* v : {ePudorysZnazornit, ePudorysSmerOteviraniDveri, ePudorysZpusobOteviraniDveri}) {
        l5->addWidget(v, 0, Qt::AlignTop);
        connect(v->Tlacitka, &QButtonGroup::idClicked, this, [this] {
            if (!Programove) Aplikuj();
        });
    }
    l5->addStretch(1);

    // the frames edit Pom's materials (in the order of MaterialyObjektu)
    const std::vector<tMaterial*> m = MaterialyObjektu(*Pom);
    // the frames were made in page order: fill, frame l/r/t/b, reveals l/r/t/b, outer, inner
    for (size_t i = 0; i < Materialy.size() && i < m.size(); ++i) Materialy[i]->Nastav(m[i]);

    // editingFinished comes with Enter or when the edit loses the focus, so a number still being
    // typed is not read.
    for (QLineEdit* e : RealneEdity())
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!Programove) Aplikuj();
        });
    for (QLineEdit* e : {eNazev, ePrickyPoziceSvislych, ePrickyPoziceVodorovnych})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!Programove) Aplikuj();
        });
    // valueChanged also comes from setValue, hence the test of Programove: without it, loading an
    // object would write the first count back while the other controls still show the previous
    // object.
    for (QSpinBox* s : {ePocetX, ePocetY, ePrickyPocetSvislych, ePrickyPocetVodorovnych})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (!Programove) Aplikuj();
        });
    // The paint boxes are drawn and their mouse input is handled in eventFilter. Tracking makes
    // moves arrive without a pressed button, which the cursor changes over sides and objects need.
    for (TfrNahledFrame* fr : {frNahledRodic, frNahledStrana, frNahledObjekt}) {
        fr->PaintBox->installEventFilter(this);
        fr->PaintBox->setMouseTracking(true);
    }
    connect(frNahledStrana->aMrizka, &QAction::toggled, frNahledStrana->PaintBox, qOverload<>(&QWidget::update));
    // No object is current yet, so this blanks the controls and disables the pages. It comes last
    // because it touches the controls of every page and the previews.
    NaplnOvladace();
    resize(1100, 760);
}

// Defined here, where the headers of the objects and their list are included, since unique_ptr can
// delete only a complete type.
TObjektNaZdiForm::~TObjektNaZdiForm() = default;

void TObjektNaZdiForm::Krokuj(QLineEdit* e, int aSmer) {
    if (Programove) return;
    // in whole units of 0.0001 m; a text that cannot be read counts as 0
    const double krok = e->property("krok").toInt() / 1000.0;
    const double h = EvaluateExpressionOrZero(e->text());
    // Counting in whole units keeps repeated steps from gathering rounding errors: 1.25 with a
    // step of 0.1 becomes 12500 + 1000 = 13500, that is 1.35. A value with finer digits is rounded
    // to the nearest unit first.
    const double u = std::nearbyint(h * 10000) + aSmer * std::nearbyint(krok * 10000);
    // setText does not emit editingFinished, so the new value has to be applied by the call at the
    // end.
    e->setText(FloatToStr(u / 10000));
    e->selectAll();
    e->setFocus();
    Aplikuj();
}

void TObjektNaZdiForm::wheelEvent(QWheelEvent* e) {
    // The widget under the pointer decides, whether or not it has the focus. Anything but an edit
    // with a step goes on to the base class.
    QWidget* pod = childAt(mapFromGlobal(e->globalPosition().toPoint()));
    auto* edit = qobject_cast<QLineEdit*>(pod);
    if (!edit || !edit->property("krok").isValid()) {
        TVecForm::wheelEvent(e);
        return;
    }
    e->accept();
    // One notch of a wheel reports 120, so 240 makes two steps and an event below 120 makes none.
    const int d = e->angleDelta().y();
    for (int i = 0; i < std::abs(d) / 120; ++i) Krokuj(edit, d > 0 ? 1 : -1);
}

// The order is shared with the field arrays in NaplnOvladace and Aplikuj and with the table of
// fields that may be negative. They are matched by index alone, so an edit has to be added at the
// same place in all four.
std::vector<QLineEdit*> TObjektNaZdiForm::RealneEdity() const {
    return {eLevyDolniX,
            eLevyDolniY,
            eSirka,
            eVyska,
            eKrokX,
            eKrokY,
            eRamSirkaVlevo,
            eRamSirkaNahore,
            eRamSirkaVpravo,
            eRamSirkaDole,
            eRamTloustka,
            eVnitrekHloubka,
            ePrickyTloustkaVlevo,
            ePrickyTloustkaVpravo,
            ePrickyTloustkaNahore,
            ePrickyTloustkaDole,
            ePrickyTloustkaSvisle,
            ePrickyTloustkaVodorovne};
}

// Wraps what the actions and the list start, because exceptions must not pass through Qt's signal
// delivery. tAbort means that the action was given up and ends it without a message; other
// standard exceptions are shown.
void TObjektNaZdiForm::Bezpecne(const std::function<void()>& aAkce) {
    try {
        aAkce();
    } catch (const tAbort&) {
    } catch (const std::exception& e) {
        ShowError(ExceptionMessage(e));
    }
}

void TObjektNaZdiForm::Nastav2(tProjektZaklad* aProjekt, tObjektQv* aPrvek, tObjektyNaZdi* aObjektyNaZdi,
                               double aVyskaStran, double aSnizenaVyskaStran, double aMaxHloubka) {
    // The pointers are kept but not owned: the project, the element and the list must stay alive
    // while the dialog works with them. Without an element the title shows a question mark and
    // there are no sides to select.
    ProjektObjektu = aProjekt;
    Prvek = aPrvek;
    ObjektyNaZdi = aObjektyNaZdi;
    VyskaStran = aVyskaStran;
    SnizenaVystaStran = aSnizenaVyskaStran;
    MaxHloubka = aMaxHloubka;
    auto* gRodic = findChild<QGroupBox*>(QStringLiteral("gRodic"));
    QString druh = aPrvek ? ElementKindDisplayName(int16_t(aPrvek->WhoAmI(nullptr, nullptr))) : QString();
    if (!druh.isEmpty()) druh[0] = druh[0].toLower();
    if (gRodic)
        gRodic->setTitle(QString::fromUtf8("Prvek v půdorysu (%1):").arg(druh.isEmpty() ? QStringLiteral("?") : druh));
    // From here on the dialog changes its own copy, so cancelling leaves the caller's list as it
    // was.
    if (aObjektyNaZdi) PracObjektyNaZdi->KopirujOd(*aObjektyNaZdi);
    if (aPrvek) frNahledRodic->NASTAV_PRVEK(aProjekt, aPrvek, 1);
    // No dimensions yet: VyberBod gives the side's preview its size and Aplikuj does so for the
    // object's.
    frNahledObjekt->NASTAV_ROZMERY(aProjekt, 0, 0, 0, 0, 1);
    frNahledStrana->NASTAV_ROZMERY(aProjekt, 0, 0, 0, 0, 1);
    VyberBod(0);
}

void TObjektNaZdiForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    Pages->setCurrentIndex(0);
    // An object that is still current keeps its selection when the dialog is shown. Otherwise the
    // controls are blanked and the side is selected again, with std::max turning a negative
    // number, meaning no side, into the first one.
    if (!AktObjekt) {
        NaplnOvladace();
        VyberBod(std::max(VybranyBod, 0));
    }
}

// Makes side k current and refills the list, wrapping the number: with 4 points -1 becomes 3 and 4
// becomes 0. AktObjekt is not touched here, so callers that leave an object run UlozAktualni
// first, and VyberPolozku sets the list's row again afterwards.
void TObjektNaZdiForm::VyberBod(int k) {
    PracObjektyNaZdi->Serad();
    const int n = Prvek ? Prvek->DejPocetBodu(0) : 0;
    if (k < 0) k = n - 1;
    if (k >= n) k = 0;
    // A side needs two points. With fewer, the side number, the length and the views stay as they
    // were.
    if (n >= 2) {
        VybranyBod = k;
        // The last side runs back to the first point: side 3 of 4 joins points 3 and 0.
        const int k2 = (k + 1) % n;
        // A side takes objects only when zp is 0 at both of its ends. If not, it can still be
        // selected and viewed, but its number gets a red background and new objects are refused.
        VybranyBodLze = Prvek->DejBodCary(0, k).v.zp == 0 && Prvek->DejBodCary(0, k2).v.zp == 0;
        const tBod a = Prvek->DejAbsBodCary(0, k), b = Prvek->DejAbsBodCary(0, k2);
        DelkaStrany = std::hypot(a.xx - b.xx, a.yy - b.yy);
        // The view reaches below the base line by the permitted depth, but by no more than 3, so
        // that a great depth does not make the side itself tiny.
        frNahledStrana->NASTAV_ROZMERY(ProjektObjektu, 0, -std::min(MaxHloubka, 3.0), DelkaStrany, VyskaStran, 0.5);
        frNahledRodic->PaintBox->update();
    }
    // Sides count from 0 in the code and from 1 on the screen.
    eVybranyBod->setText(QString::number(std::max(VybranyBod, 0) + 1));
    eVybranyBod->setStyleSheet(VybranyBod >= 0 && !VybranyBodLze ? QStringLiteral("background: rgb(255,192,192)")
                                                                 : QString());
    NaplnSeznam();
    // NaplnSeznam keeps the row number, which would point at an unrelated object on another side,
    // so the row is cleared. The earlier value of Programove is put back instead of a plain false,
    // so that an inner section cannot end an outer one too early.
    const bool p = Programove;
    Programove = true;
    eObjekty->setCurrentRow(-1);
    Programove = p;
    AktualizujAkce();
    frNahledStrana->PaintBox->update();
}

void TObjektNaZdiForm::NaplnSeznam() {
    const bool p = Programove;
    Programove = true;
    // Has to be read before clear(), which resets it.
    const int radek = eObjekty->currentRow();
    eObjekty->clear();
    int pocet = 0;
    for (int32_t i = 0; i < PracObjektyNaZdi->Count(); ++i) {
        tObjektNaZdi* o = PracObjektyNaZdi->Items(i);
        // With the filter on, a row number is not an index into the working list. This is why the
        // items carry the object's address and rows are translated by ObjektPolozky and
        // RadekObjektu.
        if (eObjektyJenTato->isChecked() && o->Bod != VybranyBod) continue;
        auto* it = new QListWidgetItem(QStringLiteral("%1: %2").arg(o->Bod + 1).arg(o->Nazev), eObjekty);
        // The address is good as long as the object stays in the working list. After a removal the
        // list must be refilled before its items are read again.
        it->setData(Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(o)));
        ++pocet;
    }
    // Goes to the last row when fewer are left than before, and to -1, no row, when the list is
    // empty.
    eObjekty->setCurrentRow(std::min(radek, eObjekty->count() - 1));
    eObjektyInfo->setText(QStringLiteral("%1/%2").arg(pocet).arg(PracObjektyNaZdi->Count()));
    Programove = p;
}

namespace {
tObjektNaZdi* ObjektPolozky(QListWidget* l, int r) {
    // item() gives null for a row outside the list, also for -1, so no selection comes out as a
    // null object.
    QListWidgetItem* it = l->item(r);
    return it ? reinterpret_cast<tObjektNaZdi*>(it->data(Qt::UserRole).value<quintptr>()) : nullptr;
}
int RadekObjektu(QListWidget* l, const tObjektNaZdi* o) {
    for (int r = 0; r < l->count(); ++r)
        if (ObjektPolozky(l, r) == o) return r;
    // Reached for a null object and for one that the filter hides. As a row, -1 means no
    // selection.
    return -1;
}
}  // namespace

void TObjektNaZdiForm::VyberPolozku(int aIndex) {
    // Looked up before UlozAktualni, which refills the list: the items are replaced and the row
    // number could then stand for something else.
    tObjektNaZdi* novy = ObjektPolozky(eObjekty, aIndex);
    UlozAktualni();
    AktObjekt = novy;
    // With the filter off the list also holds objects of other sides. Picking one of them moves
    // the dialog to its side.
    if (AktObjekt && AktObjekt->Bod != VybranyBod) VyberBod(AktObjekt->Bod);
    const bool p = Programove;
    Programove = true;
    // Both calls above may have rebuilt the list and lost the row, so it is found again by the
    // object's address.
    eObjekty->setCurrentRow(RadekObjektu(eObjekty, AktObjekt));
    Programove = p;
    NaplnOvladace();
}

// Stores the edits and leaves no object current. AktObjekt is cleared before NaplnOvladace so that
// the controls are blanked rather than loaded again. If a field could not be read, Aplikuj has
// shown the message and the selection is dropped all the same.
void TObjektNaZdiForm::UlozAktualni() {
    if (!AktObjekt) return;
    Aplikuj();
    AktObjekt = nullptr;
    NaplnOvladace();
    NaplnSeznam();
}

void TObjektNaZdiForm::NaplnOvladace() {
    const bool p = Programove;
    Programove = true;
    tObjektNaZdi* o = AktObjekt;
    auto text = [](QLineEdit* e, double v) { e->setText(Cislo(v)); };
    if (o) {
        eBod->setText(QString::number(o->Bod + 1));
        eNazev->setText(o->Nazev);
        // Listed in the order of RealneEdity, since value i goes to edit i.
        const double pole[18] = {o->LevyDolniX,
                                 o->LevyDolniY,
                                 o->Sirka,
                                 o->Vyska,
                                 o->KrokX,
                                 o->KrokY,
                                 o->RamSirkaVlevo,
                                 o->RamSirkaNahore,
                                 o->RamSirkaVpravo,
                                 o->RamSirkaDole,
                                 o->RamTloustka,
                                 o->VnitrekHloubka,
                                 o->PrickyTloustkaVlevo,
                                 o->PrickyTloustkaVpravo,
                                 o->PrickyTloustkaNahore,
                                 o->PrickyTloustkaDole,
                                 o->PrickyTloustkaSvisle,
                                 o->PrickyTloustkaVodorovne};
        const std::vector<QLineEdit*> e = RealneEdity();
        for (size_t i = 0; i < e.size(); ++i) text(e[i], pole[i]);
        ePocetX->setValue(o->PocetX);
        ePocetY->setValue(o->PocetY);
        ePrickyPocetSvislych->setValue(o->PrickyPocetSvislych);
        ePrickyPocetVodorovnych->setValue(o->PrickyPocetVodorovnych);
        ePrickyPoziceSvislych->setText(o->PrickyPoziceSvisleText());
        ePrickyPoziceVodorovnych->setText(o->PrickyPoziceVodorovneText());
        eVnitrekDleStavbyVlevo->setChecked(o->VnitrekDleStavbyVlevo);
        eVnitrekDleStavbyVpravo->setChecked(o->VnitrekDleStavbyVpravo);
        eVnitrekDleStavbyNahore->setChecked(o->VnitrekDleStavbyNahore);
        eVnitrekDleStavbyDole->setChecked(o->VnitrekDleStavbyDole);
        ePudorysZnazornit->SetItemIndex(int(o->PudorysZnazornit));
        ePudorysSmerOteviraniDveri->SetItemIndex(int(o->PudorysSmerOteviraniDveri));
        ePudorysZpusobOteviraniDveri->SetItemIndex(int(o->PudorysZpusobOteviraniDveri));
        const std::vector<tMaterial*> z = MaterialyObjektu(*o), k = MaterialyObjektu(*Pom);
        // Copied into Pom's existing materials, because the frames hold pointers to them. Putting
        // new materials into Pom would leave the frames editing the old ones.
        for (size_t i = 0; i < z.size(); ++i) k[i]->Assign(z[i]);
        Pages->setEnabled(true);
    } else {
        eBod->clear();
        eNazev->clear();
        for (QLineEdit* e : RealneEdity()) e->clear();
        ePocetX->setValue(1);
        ePocetY->setValue(1);
        ePrickyPocetSvislych->setValue(0);
        ePrickyPocetVodorovnych->setValue(0);
        ePrickyPoziceSvislych->clear();
        ePrickyPoziceVodorovnych->clear();
        for (QCheckBox* c :
             {eVnitrekDleStavbyVlevo, eVnitrekDleStavbyVpravo, eVnitrekDleStavbyNahore, eVnitrekDleStavbyDole})
            c->setChecked(false);
        // With -1 no choice is marked, and Aplikuj leaves a field alone whose group has no choice.
        for (tSkupinaVoleb* v : {ePudorysZnazornit, ePudorysSmerOteviraniDveri, ePudorysZpusobOteviraniDveri})
            v->SetItemIndex(-1);
        for (tMaterial* m : MaterialyObjektu(*Pom)) m->SetBarva(15, 0, 0);
        Pages->setEnabled(false);
    }
    // Pom's materials were changed without the frames' doing, so their samples are redrawn here.
    for (TfrMaterialUkazkaFrame* m : Materialy) m->Prekresli();
    Programove = p;
    AktualizujAkce();
    // Repaints the previews and, with an object, reads the controls straight back. Loaded values
    // thus pass the same limits as typed ones: a stored width of -0.2 becomes 0.
    Aplikuj();
}

// Returns false when a field could not be read, after showing why. The fields are written one by
// one, so those ahead of the failing one are already in the object while the later ones keep their
// old values. Without a current object it just repaints the previews and returns true.
bool TObjektNaZdiForm::Aplikuj() {
    bool dobre = true;
    if (AktObjekt) {
        tObjektNaZdi& o = *AktObjekt;
        try {
            o.Nazev = eNazev->text().trimmed();
            double* pole[18] = {&o.LevyDolniX,
                                &o.LevyDolniY,
                                &o.Sirka,
                                &o.Vyska,
                                &o.KrokX,
                                &o.KrokY,
                                &o.RamSirkaVlevo,
                                &o.RamSirkaNahore,
                                &o.RamSirkaVpravo,
                                &o.RamSirkaDole,
                                &o.RamTloustka,
                                &o.VnitrekHloubka,
                                &o.PrickyTloustkaVlevo,
                                &o.PrickyTloustkaVpravo,
                                &o.PrickyTloustkaNahore,
                                &o.PrickyTloustkaDole,
                                &o.PrickyTloustkaSvisle,
                                &o.PrickyTloustkaVodorovne};
            // the position, step and reveal depth as read; sizes and widths never below 0
            const bool smiZaporne[18] = {true,  true,  false, false, true,  true,  false, false, false,
                                         false, false, true,  false, false, false, false, false, false};
            // Entry i of the edits, of pole and of smiZaporne belong together. A width typed as
            // -0.5 is stored as 0, while a left offset of -0.5 stays as typed.
            const std::vector<QLineEdit*> e = RealneEdity();
            for (size_t i = 0; i < e.size(); ++i) {
                const double h = EditFloat(e[i], false);
                *pole[i] = smiZaporne[i] ? h : std::max(h, 0.0);
            }
            o.PocetX = ePocetX->value();
            o.PocetY = ePocetY->value();
            o.PrickyPocetSvislych = ePrickyPocetSvislych->value();
            o.PrickyPocetVodorovnych = ePrickyPocetVodorovnych->value();
            o.SetPrickyPoziceSvisleText(ePrickyPoziceSvislych->text());
            o.SetPrickyPoziceVodorovneText(ePrickyPoziceVodorovnych->text());
            o.VnitrekDleStavbyVlevo = eVnitrekDleStavbyVlevo->isChecked();
            o.VnitrekDleStavbyVpravo = eVnitrekDleStavbyVpravo->isChecked();
            o.VnitrekDleStavbyNahore = eVnitrekDleStavbyNahore->isChecked();
            o.VnitrekDleStavbyDole = eVnitrekDleStavbyDole->isChecked();
            const std::vector<tMaterial*> z = MaterialyObjektu(*Pom), k = MaterialyObjektu(o);
            for (size_t i = 0; i < z.size(); ++i) k[i]->Assign(z[i]);
            if (ePudorysZnazornit->ItemIndex() >= 0)
                o.PudorysZnazornit = tZobrazeniOtvoruVPudorysu(ePudorysZnazornit->ItemIndex());
            if (ePudorysSmerOteviraniDveri->ItemIndex() >= 0)
                o.PudorysSmerOteviraniDveri = tSmerOteviraniDveri(ePudorysSmerOteviraniDveri->ItemIndex());
            if (ePudorysZpusobOteviraniDveri->ItemIndex() >= 0)
                o.PudorysZpusobOteviraniDveri = tZpusobOteviraniDveri(ePudorysZpusobOteviraniDveri->ItemIndex());
        } catch (const tQuvError& chyba) {
            ShowError(chyba.Message());
            dobre = false;
        }
        // the list shows the name
        const bool p = Programove;
        Programove = true;
        // An object hidden by the filter has no row; item(-1) is then null and there is no text to
        // update.
        if (QListWidgetItem* it = eObjekty->item(RadekObjektu(eObjekty, &o)))
            it->setText(QStringLiteral("%1: %2").arg(o.Bod + 1).arg(o.Nazev));
        Programove = p;
        // Fits the preview to the object's total size. This is done after an error too, because
        // some dimensions may already have changed.
        frNahledObjekt->NASTAV_ROZMERY(ProjektObjektu, 0, 0, o.SirkaObjektuCelkem(), o.VyskaObjektuCelkem(), 0.2);
    }
    frNahledObjekt->PaintBox->update();
    frNahledStrana->PaintBox->update();
    frNahledRodic->PaintBox->update();
    return dobre;
}

void TObjektNaZdiForm::AktualizujAkce() {
    const bool akt = AktObjekt != nullptr;
    for (QAction* a : {aKopirovat, aVyjmout, aOdstranitObj, aOkno, aDvere, aPruh}) a->setEnabled(akt);
    for (int i = 0; i < 8; ++i) aZarovnani[size_t(i)]->setEnabled(akt);
    const bool lze = VybranyBod >= 0 && VybranyBodLze;
    for (QAction* a : {aNoveOkno, aNoveDvere, aNovyPruh}) a->setEnabled(lze);
    // Pasting needs a usable side and a clipboard that holds this dialog's own format. The
    // clipboard is looked at only when this method runs, which is why Kopirovat calls it after
    // filling the clipboard.
    aVlozit->setEnabled(lze && Clipboard().HasFormat(ClipboardFormat(QString::fromLatin1(kFormatOkna)).fMimeType));
    aDoArchivu->setEnabled(false);
    aDoArchivu->setVisible(false);
}

void TObjektNaZdiForm::PridejDoSeznamu(std::unique_ptr<tObjektNaZdi> aObjekt, int aDruh) {
    // Taken before the move, which empties aObjekt; the address is needed below to find the new
    // row.
    tObjektNaZdi* o = aObjekt.get();
    PracObjektyNaZdi->Pridej(std::move(aObjekt), aDruh);
    // The list must contain the object before its row can be looked up. The callers put the object
    // on the selected side, so the filter does not hide it.
    NaplnSeznam();
    VyberPolozku(RadekObjektu(eObjekty, o));
    Pages->setCurrentIndex(0);
    // The whole name is selected, so that typing replaces the suggested one.
    eNazev->selectAll();
    eNazev->setFocus();
}

namespace {

/// The kind's standard parameters (0 window, 1 door, 2 band); the name first.
void NastavStandard(tObjektNaZdi& o, int aDruh, const tObjektyNaZdi& aSeznam) {
    aSeznam.ZmenNazevPodleDruhu(o, aDruh);
    if (aDruh == 0) {
        o.Sirka = 1.2, o.Vyska = 1.4;
        // A window is raised to at least 0.8 above the base: 0 becomes 0.8, while 1.5 stays.
        o.LevyDolniY = std::max(o.LevyDolniY, 0.8);
        o.VyplnMaterial->SetBarva(152, 0, 0);
        o.RamTloustka = 0.01;
        o.VnitrekHloubka = 0.15;
        // Takes back the hatching that the door branch gives to the bottom reveal, as when a door
        // is turned into a window. A hatching with another pattern or second colour is kept.
        if (o.VnitrekMaterialDole->Srafy == 1 && o.VnitrekMaterialDole->Barva2Bgra == 0)
            o.VnitrekMaterialDole->Srafy = 0;
        o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0.08;
        o.PrickyPocetSvislych = 1, o.PrickyPocetVodorovnych = 0;
        o.PudorysZnazornit = tZobrazeniOtvoruVPudorysu::zopAutomaticky;
    } else if (aDruh == 1) {
        o.Sirka = 1.0, o.Vyska = 2.0;
        // A door starts at the base line, whatever height the object had before.
        o.LevyDolniY = 0;
        o.VyplnMaterial->SetBarva(179, 0, 0);
        o.RamTloustka = 0.01;
        o.VnitrekHloubka = 0.15;
        o.VnitrekMaterialDole->Barva2Bgra = 0;
        o.VnitrekMaterialDole->Srafy = 1;
        o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0;
        o.PrickyPocetSvislych = 0, o.PrickyPocetVodorovnych = 0;
        o.PudorysZnazornit = tZobrazeniOtvoruVPudorysu::zopAutomaticky;
    } else {
        // Width, height and position are left alone, so an object turned into a band keeps its
        // place and size. It loses its frame, recess and bars and is not drawn in plan.
        o.RamSirkaVlevo = o.RamSirkaVpravo = o.RamSirkaNahore = o.RamSirkaDole = 0;
        o.VnitrekHloubka = 0;
        o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0;
        o.PrickyPocetSvislych = 0, o.PrickyPocetVodorovnych = 0;
        o.PudorysZnazornit = tZobrazeniOtvoruVPudorysu::zopNezobrazit;
    }
    o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
}

}  // namespace

void TObjektNaZdiForm::NovyObjekt(int aDruh) {
    if (VybranyBod < 0) return;
    // The refusal comes before UlozAktualni, so the current object stays selected with its edits
    // still in the controls.
    if (!VybranyBodLze) ShowWarningAndAbort(QString::fromUtf8(kZaobleni));
    UlozAktualni();
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = VybranyBod;
    NastavStandard(*o, aDruh, *PracObjektyNaZdi);
    PridejDoSeznamu(std::move(o), aDruh);
}

void TObjektNaZdiForm::StandardniParametry(int aDruh) {
    tObjektNaZdi* o = ObjektPolozky(eObjekty, eObjekty->currentRow());
    if (!o) return;
    const char* otazky[3] = {"Opravdu chcete nastavit standardní parametry pro okno?",
                             "Opravdu chcete nastavit standardní parametry pro dveře?",
                             "Opravdu chcete nastavit standardní parametry pro pruh materiálu na fasádě?"};
    if (AskYesNoCancel(QString::fromUtf8(otazky[aDruh])) != 1) return;
    // Saves pending edits first, because fields that the standard leaves alone, such as the left
    // offset, are reloaded from the object below.
    Aplikuj();
    NastavStandard(*o, aDruh, *PracObjektyNaZdi);
    AktObjekt = o;
    NaplnSeznam();
    // The controls still show the old values. They have to be loaded from the object before
    // anything runs Aplikuj, which would otherwise overwrite the new parameters with them.
    NaplnOvladace();
}

void TObjektNaZdiForm::Kopirovat() {
    tObjektNaZdi* o = ObjektPolozky(eObjekty, eObjekty->currentRow());
    if (!o) return;
    // The record is written from the object, so edits still in the controls have to reach it
    // first.
    if (AktObjekt == o) Aplikuj();
    tMemoryStream s;
    o->Put(s);
    CopyStreamToClipboard(ClipboardFormat(QString::fromLatin1(kFormatOkna)), s);
    AktualizujAkce();
}

void TObjektNaZdiForm::OdeberPolozku(tObjektNaZdi* o) {
    // the list keeps its row: the object that moves up into it becomes current
    const int radek = eObjekty->currentRow();
    // Cleared before the removal, so that nothing called from here on writes through the pointer
    // of the removed object.
    AktObjekt = nullptr;
    PracObjektyNaZdi->Odeber(o);
    NaplnSeznam();
    const bool p = Programove;
    Programove = true;
    // Removing row 2 of three selects row 1, removing row 0 selects the object that followed it,
    // and removing the only one leaves -1.
    eObjekty->setCurrentRow(std::min(radek, eObjekty->count() - 1));
    Programove = p;
    // Set directly and not through VyberPolozku, which would begin by storing the edits of the
    // previous object.
    AktObjekt = ObjektPolozky(eObjekty, eObjekty->currentRow());
    NaplnOvladace();
}

void TObjektNaZdiForm::Vyjmout() {
    tObjektNaZdi* o = ObjektPolozky(eObjekty, eObjekty->currentRow());
    if (!o) return;
    // Copied while the object is still in the list; its pointer is not to be used after
    // OdeberPolozku.
    Kopirovat();
    OdeberPolozku(o);
}

void TObjektNaZdiForm::Vlozit() {
    if (!VybranyBodLze) ShowWarningAndAbort(QString::fromUtf8(kZaobleni));
    tMemoryStream s;
    if (!PasteStreamFromClipboard(ClipboardFormat(QString::fromLatin1(kFormatOkna)), s)) return;
    auto o = std::make_unique<tObjektNaZdi>();
    try {
        // outside bytes: every count and length is checked against what is left
        o->Get(s);
    } catch (const tStreamError&) {
        // The partly read object is dropped with its unique_ptr. Neither the working list nor the
        // selection has been touched at this point.
        RaiseError(QString::fromUtf8("Obsah schránky není platný objekt (okno, dveře apod.) a nelze ho vložit."));
    }
    // The record brings the side number of the place it was copied from, which means nothing here,
    // so the selected side replaces it.
    o->Bod = VybranyBod;
    UlozAktualni();
    PridejDoSeznamu(std::move(o), 0);
}

void TObjektNaZdiForm::Odstranit() {
    tObjektNaZdi* o = ObjektPolozky(eObjekty, eObjekty->currentRow());
    if (!o) return;
    if (AskYesNoCancel(QString::fromUtf8("Opravdu chcete odstranit označený objekt?")) != 1) return;
    OdeberPolozku(o);
}

void TObjektNaZdiForm::ZArchivu() {
    if (VybranyBod < 0) return;
    if (!VybranyBodLze) ShowWarningAndAbort(QString::fromUtf8(kZaobleni));
    const tObjektyNaZdiArchiv& archiv = ArchivObjektuNaZdi();
    TObjektyNaZdiArchivFrmForm picker(archiv, this);
    if (picker.exec() != QDialog::Accepted) return;
    const tObjektNaZdiArchiv* polozka = archiv.Items(picker.vyb_Index);
    if (!polozka || !polozka->fObjektNaZdi) return;
    UlozAktualni();
    // a copy through the record, never the archive's own object
    tMemoryStream s;
    polozka->fObjektNaZdi->Put(s);
    // Put leaves the position behind the record, so it goes back to the start for reading.
    s.SetPosition(0);
    auto o = std::make_unique<tObjektNaZdi>();
    o->Get(s);
    o->Bod = VybranyBod;
    // The position stored in the archive is replaced by a fixed one, 1.0 from the left and 0.8
    // above the base, whatever the length of the side.
    o->LevyDolniX = 1.0;
    o->LevyDolniY = 0.8;
    PridejDoSeznamu(std::move(o), 3);
}

std::vector<const tObjektNaZdi*> TObjektNaZdiForm::ObjektyStrany() const {
    // The pointers lead into the working list and must not be kept past a removal. The current
    // object is among them.
    std::vector<const tObjektNaZdi*> v;
    for (int32_t i = 0; i < PracObjektyNaZdi->Count(); ++i)
        if (PracObjektyNaZdi->Items(i)->Bod == VybranyBod) v.push_back(PracObjektyNaZdi->Items(i));
    return v;
}

void TObjektNaZdiForm::Zarovnej(int aAkce) {
    if (!AktObjekt || eObjekty->currentRow() < 0) return;
    // With an unreadable field the object would be moved by dimensions other than those shown, so
    // the action stops after the message.
    if (!Aplikuj()) return;
    if (aAkce == 8) {
        VycentrujObjektVodorovne(*AktObjekt, DelkaStrany);
    } else if (aAkce == 9) {
        VycentrujObjektSvisle(*AktObjekt, VyskaStran);
    } else {
        // The order matches the actions: code 5 gives 5 % 4 = 1, to the left, and because it is at
        // least 4 the object is stretched instead of moved.
        const tSmerZarovnani smery[4] = {tSmerZarovnani::Doprava, tSmerZarovnani::Doleva, tSmerZarovnani::Nahoru,
                                         tSmerZarovnani::Dolu};
        const tVysledekZarovnani v =
            ZarovnejObjektNaZdi(*AktObjekt, ObjektyStrany(), DelkaStrany, VyskaStran, smery[aAkce % 4], aAkce >= 4);
        // A message can come with or without a change, so it is shown before deciding whether
        // there is something to reload.
        if (!v.Zprava.isEmpty()) ShowWarning(v.Zprava);
        if (!v.Zmeneno) return;
    }
    // The object was changed directly, so the edits must take over its new position and size
    // before the next Aplikuj.
    NaplnOvladace();
}

void TObjektNaZdiForm::PrectiOvladace() {
    // the confirmation of this dialog: no selection is written, the opener's list is
    OK->setFocus();
    // Aplikuj has already shown the message; tAbort stops the confirmation before the caller's
    // list is written.
    if (AktObjekt && !Aplikuj()) throw tAbort();
    PracObjektyNaZdi->Serad();
    // The one place where the caller's list changes. It takes over the whole working copy,
    // removals included.
    if (ObjektyNaZdi) ObjektyNaZdi->KopirujOd(*PracObjektyNaZdi);
}

// ---- the previews ----

bool TObjektNaZdiForm::eventFilter(QObject* o, QEvent* e) {
    const bool mys = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                     e->type() == QEvent::MouseButtonRelease;
    // Errors are caught here because an exception must not leave an event filter into Qt's event
    // loop.
    try {
        if (o == frNahledRodic->PaintBox) {
            if (e->type() == QEvent::Paint) {
                KresliRodice();
                // True ends the handling, so the paint box does not paint over the preview. Mouse
                // events go on to the base class and the paint box after they have been used here.
                return true;
            }
            if (mys) MysRodic(e);
        } else if (o == frNahledStrana->PaintBox) {
            if (e->type() == QEvent::Paint) {
                KresliStranu();
                return true;
            }
            if (mys) MysStrana(e);
        } else if (o == frNahledObjekt->PaintBox) {
            if (e->type() == QEvent::Paint) {
                KresliObjekt();
                return true;
            }
            if (e->type() == QEvent::MouseButtonPress) eObjekty->setFocus();
        }
    } catch (const tAbort&) {
    } catch (const std::exception& x) {
        ShowError(ExceptionMessage(x));
    }
    return TVecForm::eventFilter(o, e);
}

void TObjektNaZdiForm::KresliRodice() {
    KresliNahled(frNahledRodic, [this](tPlatno& t, tUniCanvas& cv) {
        t.NastavBarvyBgra(0xFFFFFFFFu);
        cv.Clear(0xFFFFFFFFu);
        if (!Prvek) return;
        // The element is drawn as unselected. The guard puts the flag back even when Zobraz
        // throws, since this is the caller's element and not a copy.
        const bool sel = Prvek->Sel;
        Prvek->Sel = false;
        const auto zpet = qScopeGuard([&] { Prvek->Sel = sel; });
        Prvek->Zobraz(t, 0, 0, 0);
        const int n = Prvek->DejPocetBodu(0);
        if (VybranyBod >= 0 && VybranyBod < n && n >= 2) {
            const tBod a = Prvek->DejAbsBodCary(0, VybranyBod), b = Prvek->DejAbsBodCary(0, (VybranyBod + 1) % n);
            cv.XXPen.SetColorBgra(0xFFFF0000u);
            cv.XXPen.SetWidth(float(1.618 * 2));
            // A dashed line marks a side that takes no objects.
            cv.XXPen.SetStyle(VybranyBodLze ? tRPen::psSolid : tRPen::psDash);
            cv.Line(a.xx, a.yy, b.xx, b.yy);
            cv.XXPen.SetStyle(tRPen::psSolid);
        }
    });
}

void TObjektNaZdiForm::KresliStranu() {
    KresliNahled(frNahledStrana, [this](tPlatno&, tUniCanvas& cv) {
        cv.Clear(0xFFFFFFFFu);
        cv.XXPen.SetWidth(1);
        if (VybranyBod < 0) return;
        const double L = DelkaStrany, V = VyskaStran, M = MaxHloubka;
        if (frNahledStrana->aMrizka->isChecked()) {
            cv.XXPen.SetColor(0xE0E0E0);
            // Lines lie at whole units and run one unit past the rounded size: a length of 4.3
            // gives D = 4 and vertical lines from -1 to 5.
            const double D = std::nearbyint(L), Hh = std::nearbyint(V), Mm = std::nearbyint(M);
            for (double x = -1; x <= D + 1; ++x) cv.Line(x, -(Mm + 1.5), x, Hh + 1.5);
            for (double y = -(Mm + 1); y <= Hh + 1; ++y) cv.Line(-1.5, y, D + 1.5, y);
        }
        cv.XXPen.SetColor(0x000000);
        const std::vector<tBod> obrys = ObrysStrany();
        if (obrys.empty()) {
            // Without an outline from the element the side is a plain rectangle. Its bottom edge
            // is left to the base line drawn below.
            cv.Line(0, 0, 0, V);
            cv.Line(0, V, L, V);
            cv.Line(L, V, L, 0);
        } else {
            // The outline holds just the points above the base, so the two base corners are added
            // to make it start and end at height 0.
            std::vector<tVectorD2> b{{0, 0}};
            for (const tBod& p : obrys) b.push_back({p.xx, p.yy});
            b.push_back({L, 0});
            cv.PolyLine(b.data(), int32_t(b.size()));
        }
        cv.XXPen.SetColor(0x808080);
        // The dashed verticals show how far objects may reach below the base line.
        cv.XXPen.SetStyle(tRPen::psDash);
        cv.Line(0, -M, 0, 0);
        cv.Line(L, -M, L, 0);
        cv.XXPen.SetStyle(tRPen::psSolid);
        cv.XXPen.SetColor(0x008000);
        cv.Line(-1, 0, L + 1, 0);
        // Zero means that there is no reduced height to show.
        if (SnizenaVystaStran != 0) {
            cv.XXPen.SetColor(0xFF0000);
            cv.Line(-0.5, SnizenaVystaStran, L + 0.5, SnizenaVystaStran);
        }
        for (const tObjektNaZdi* o : ObjektyStrany()) {
            cv.XXPen.SetColor(o == AktObjekt ? 0x0000FF : 0x808080);
            o->ZobrazNahled(frNahledStrana->PlatnoNahledu(), o->LevyDolniX, o->LevyDolniY, true);
        }
    });
}

std::vector<tBod> TObjektNaZdiForm::ObrysStrany() const {
    // the element's own outline of the side: its first two points are the
    // side's start and end at the base, the others its top, each placed by
    // its position along the side and its height
    std::vector<tBod> v;
    if (!Prvek || VybranyBod < 0) return v;
    tMemoryStream s;
    Prvek->DejPopisStrany(0, VybranyBod, s, 0, 0, true);
    s.SetPosition(0);
    // Fewer than 4 bytes cannot hold the count. An empty result makes KresliStranu fall back to
    // the rectangle.
    if (s.Size() < 4) return v;
    // 24 bytes is the size of one point, three doubles, which lets the count be checked against
    // the bytes that are left.
    const int32_t n = s.ReadCount(24);
    // The first two points are the base, so it takes at least a third to have a top.
    if (n < 3) return v;
    std::vector<std::array<double, 3>> body(static_cast<size_t>(n));
    for (auto& b : body)
        for (double& d : b) d = s.ReadDouble();
    // The base runs from the second point to the first. The middle coordinate is the height, and
    // the third is negated to give the plan's y.
    const double ax = body[1][0], ay = -body[1][2], dx = body[0][0] - ax, dy = -body[0][2] - ay;
    const double d2 = dx * dx + dy * dy;
    for (int32_t i = 2; i < n; ++i) {
        // t is the point's share of the way along the base, by projection onto it. With the base
        // from (0, 0) to (4, 0), a point above x = 1 gives 1 * 4 / 16 = 0.25, which is 1.0 on a
        // side 4 long. A base of no length gives 0 instead of a division by zero.
        const double t = d2 > 0 ? ((body[size_t(i)][0] - ax) * dx + (-body[size_t(i)][2] - ay) * dy) / d2 : 0;
        v.push_back({t * DelkaStrany, body[size_t(i)][1]});
    }
    return v;
}

void TObjektNaZdiForm::KresliObjekt() {
    KresliNahled(frNahledObjekt, [this](tPlatno& t, tUniCanvas& cv) {
        cv.Clear(0xFFFFFFFFu);
        if (!AktObjekt) return;
        cv.XXPen.SetWidth(1);
        cv.XXPen.SetColor(0x000000);
        // Drawn at the origin, not at its place on the side; Aplikuj has set this preview's range
        // to the object's own size.
        AktObjekt->ZobrazNahled(t, 0, 0, false);
    });
}

void TObjektNaZdiForm::MysRodic(QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (!Prvek) return;
    const tPlatno& t = frNahledRodic->PlatnoNahledu();
    double px = 0, py = 0;
    t.TransPrjXyDouble(m->position().x(), m->position().y(), px, py);
    // the point in the element's own frame
    px -= Prvek->GetX();
    py -= Prvek->GetY();
    // Turning by the negative angle undoes the element's rotation, because DejBodCary gives points
    // in the element's own frame. At 90 degrees a point 2 above the origin becomes (2, 0).
    const double u = -Prvek->GetU() * M_PI / 180;
    const double lx = px * std::cos(u) - py * std::sin(u), ly = px * std::sin(u) + py * std::cos(u);
    // The catching distance is 6 pixels converted to the drawing's units, so it feels the same at
    // any scale.
    const double dosah = t.TransPrj(6);
    const int n = Prvek->DejPocetBodu(0);
    int strana = -1;
    double nejblize = dosah;
    for (int k = 0; k < n && n >= 2; ++k) {
        const tVrchol a = Prvek->DejBodCary(0, k).v, b = Prvek->DejBodCary(0, (k + 1) % n).v;
        const double d = std::abs(DistancePointToSegment(a.xx, a.yy, b.xx, b.yy, lx, ly, 0));
        // The first side may lie exactly at the limit; a later one has to be strictly closer. At a
        // corner shared by two sides the lower number therefore wins.
        if (d <= nejblize && (strana < 0 || d < nejblize)) {
            nejblize = d;
            strana = k;
        }
    }
    if (e->type() == QEvent::MouseMove) {
        frNahledRodic->PaintBox->setCursor(strana >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        eObjekty->setFocus();
        if (strana < 0) return;
        // The edits belong to an object of the old side and are stored before the side changes.
        UlozAktualni();
        VyberBod(strana);
    }
}

void TObjektNaZdiForm::MysStrana(QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    const tPlatno& t = frNahledStrana->PlatnoNahledu();
    double x = 0, y = 0;
    t.TransPrjXyDouble(m->position().x(), m->position().y(), x, y);
    if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        eObjekty->setFocus();
        if (!AktObjekt) return;
        // Brings typed but not yet applied values into the object, so that the drag starts from
        // the position shown in the edits.
        Aplikuj();
        // The start is kept twice: in pixels for telling a drag from a click, and in the side's
        // units for working out the shift.
        fStisk = m->position().toPoint();
        fStisklX = x, fStisklY = y;
        fPuvodniX = AktObjekt->LevyDolniX, fPuvodniY = AktObjekt->LevyDolniY;
        fStisknuto = true;
        fTahne = false;
    } else if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
        eObjekty->setFocus();
        // Found before the selection is dropped. UlozAktualni refills the list but removes no
        // object, so the pointer is still good when its row is looked up.
        const tObjektNaZdi* o = NajdiObjektNaZdiVBode(ObjektyStrany(), x, y);
        UlozAktualni();
        // A click beside the objects finds none, which gives row -1 and leaves nothing selected.
        VyberPolozku(RadekObjektu(eObjekty, o));
        frNahledStrana->PaintBox->setCursor(AktObjekt ? Qt::SizeAllCursor : Qt::ArrowCursor);
    } else if (e->type() == QEvent::MouseMove) {
        frNahledStrana->PaintBox->setCursor(AktObjekt ? Qt::SizeAllCursor : Qt::ArrowCursor);
        // The button state is tested as well, so a move without the left button does not drag even
        // if the release did not arrive here.
        if (!fStisknuto || !AktObjekt || !(m->buttons() & Qt::LeftButton)) return;
        const QPoint d = m->position().toPoint() - fStisk;
        // The object moves only after more than 4 pixels in one direction, so a slightly unsteady
        // click does not shift it. Once the drag has begun, small movements count too.
        if (!fTahne && std::abs(d.x()) <= 4 && std::abs(d.y()) <= 4) return;
        fTahne = true;
        // The position is worked out from the start of the drag and not from the last move, so
        // rounding does not add up. One decimal makes the object move in steps of 0.1: a start at
        // 1.23 shifted by 0.5 gives 1.73, shown and stored as 1.7. Going through the edits lets
        // Aplikuj treat the result like typed input.
        eLevyDolniX->setText(QLocale().toString(fPuvodniX + x - fStisklX, 'f', 1));
        eLevyDolniY->setText(QLocale().toString(fPuvodniY + y - fStisklY, 'f', 1));
        Aplikuj();
    } else if (e->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
        fStisknuto = false;
        fTahne = false;
    }
}
