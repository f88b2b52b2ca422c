#include "plantdb/ui/plant_record_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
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
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/tarvel_bitmap.h"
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
#include "view3d/ui/tree_model_editor_form.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "view3d/raster_plant_drawings.h"
#include "view3d/ui/plant_drawing_pickers.h"
#include "view3d/ui/raster_drawing_picker.h"
#include "view3d/vector_plant_drawings.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// A box that its owner paints and that reports a click.
class tKreslenyBox : public QWidget {
public:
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
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        fKresli(p, rect().adjusted(4, 4, -4, -4));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fKlik();
    }

private:
    std::function<void(QPainter&, QRect)> fKresli;
    std::function<void()> fKlik;
};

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
    c->setCheckState(v == 1 ? Qt::Unchecked : v == 2 ? Qt::Checked : Qt::PartiallyChecked);
}
uint8_t TriState(const QCheckBox* c) {
    return c->checkState() == Qt::Unchecked ? 1 : c->checkState() == Qt::Checked ? 2 : 0;
}

int16_t Centimetry(QLineEdit* e) { return int16_t(std::lround(EditFloat(e, true) * 100)); }
bool StejneBajty(const tDrevina& a, const tDrevina& b) { return a.Bajty() == b.Bajty(); }

}  // namespace

TDreviny1Form::TDreviny1Form(tDreviny* aBanka, tVlastniUdajeORostlinach* aPoznamky, QWidget* parent)
    : QDialog(parent), fBanka(aBanka), fPoznamky(aPoznamky) {
    setObjectName(QStringLiteral("Dreviny1Form"));
    setWindowTitle(U("Vlastnosti rostliny"));
    resize(760, 560);
    auto* hl = new QVBoxLayout(this);
    auto* jmena = new QFormLayout;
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
    rozm->addRow(aModel3D);
    zg->addLayout(rozm, 1, 0);

    auto* obrazky = new QHBoxLayout;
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
            pero.setWidth(std::max(1, int(std::lround(logicalDpiX() * 1.4 / 96))));
            p.setPen(pero);
            DrawGrowthCurveChart(w.Cha.Rust, p, r, 2, 7, 255, stari);  // no labels
        },
        [this] { UpravRust(); });
    pxTvar = new tKreslenyBox(
        "pxTvar", "Stará kresba", pgZakladni,
        [this](QPainter& p, QRect r) {
            const tVDFtvar* t = VDFtvary().DejTvar(w.Tva.Letni3D);
            p.setPen(QColor(80, 80, 80));
            p.drawText(
                r, Qt::AlignCenter | Qt::TextWordWrap,
                t && w.Tva.Letni3D ? U("Kresba č. %1\n(klepnutím zvětšit)").arg(w.Tva.Letni3D) : U("bez kresby"));
        },
        [this] { UkazVelkyTvar(); });
    pxNovaKresba = new tKreslenyBox(
        "pxNovaKresba", "Nová kresba (klepnutím vybrat)", pgZakladni,
        [this](QPainter& p, QRect r) {
            // leaves and bark on the white of the box, as the plant shows in 3D
            auto n = NahledKresbyRostliny(w, -1, std::max(1, std::min(r.width(), r.height()) - 4), true, true, false,
                                          false, TColor(0xFFFFFF));
            if (n) {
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

    // the monthly colours, edited together in the colour grid
    auto* mesice = new QFormLayout;
    auto pasek = [this, mesice](const char* jmeno, const char* popis, tMesice tCharakt::*pole) {
        auto* b = new tKreslenyBox(
            jmeno, "", pgZakladni,
            [this, pole](QPainter& p, QRect r) {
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
    connect(aPosunNahoru, &QPushButton::clicked, this, [this] { Potvrd(-1); });
    connect(aPosunDolu, &QPushButton::clicked, this, [this] { Potvrd(1); });
    connect(aOk, &QPushButton::clicked, this, [this] { Potvrd(0); });
    connect(aStorno, &QPushButton::clicked, this, &QWidget::close);
    connect(aVratitZmeny, &QPushButton::clicked, this, &TDreviny1Form::VratitZmeny);
    for (QLineEdit* e : {zVyska, zSirka, zVek}) e->installEventFilter(this);
}

void TDreviny1Form::VytvorStrankyDreviny() {
    // A list shows a code it has no item for as no choice and keeps it while nothing is chosen.
    auto seznam = [this](QWidget* strana, QFormLayout* l, const char* jmeno, const QString& popis,
                         const QStringList& hodnoty, std::function<uint8_t&(tDrevina&)> pole) {
        auto* c = new QComboBox(strana);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->addItems(hodnoty);
        l->addRow(popis, c);
        fPlneni.push_back([c, pole](const tDrevina& r) {
            const uint8_t v = pole(const_cast<tDrevina&>(r));
            c->setCurrentIndex(v < c->count() ? v : -1);
        });
        fSber.push_back([c, pole](tDrevina& r, const tDrevina& puvodni) {
            pole(r) = c->currentIndex() < 0 ? pole(const_cast<tDrevina&>(puvodni)) : uint8_t(c->currentIndex());
        });
    };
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
            if (v == 0 && dej(r) > 2) return;
            nastav(r, v);
        });
    };
    auto cislo = [this](QWidget* strana, QGridLayout* g, int radek, const char* popis, const char* jmenoOd,
                        const char* jmenoDo, std::function<int16_t&(tDrevina&, bool)> pole, int nasobek) {
        g->addWidget(new QLabel(U(popis), strana), radek, 0);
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
                pole(r, doHodnota) =
                    nasobek == 1 ? int16_t(ControlIntOrZero(e)) : int16_t(std::lround(EditFloatOrZero(e) * nasobek));
            });
        }
    };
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
    cislo(
        pgStanoviste, sg, 1, "Prům. roční teplota:", "nTeplOd", "nTeplDo",
        [](tDrevina& r, bool k) -> int16_t& { return k ? r.Nar.RocniTDo : r.Nar.RocniTOd; }, 100);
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
        const auto pole = v.Pole;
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
        if (i % 8 == 0) sloupce->addLayout(sloupec = new QVBoxLayout);
        trojstav(
            pgPouziti, sloupec, PouzitiPole()[size_t(i)].Jmeno, U(PouzitiPole()[size_t(i)].Popisek),
            [i](const tDrevina& r) { return r.Pou.Dej(i); }, [i](tDrevina& r, uint8_t v) { r.Pou.Nastav(i, v); });
    }
    if (sloupec) sloupec->addStretch(1);
    pg->addLayout(sloupce, 0, 0);
    pg->setRowStretch(1, 1);
    Pages->addTab(pgPouziti, U("Použití"));
}

void TDreviny1Form::VytvorStrankyTrvalky() {
    pgTrvZakladni = new QWidget(Pages);
    pgTrvZakladni->setObjectName(QStringLiteral("pgTrvZakladni"));
    auto* th = new QHBoxLayout(pgTrvZakladni);
    auto* tf = new QFormLayout;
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
            e->setText(delka ? QLocale().toString(r.TrvCha.*pole / 100.0) : QString::number(r.TrvCha.*pole));
        });
        fSberTrv.push_back([e, pole, delka](tDrevina& r, const tDrevina&) {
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
    auto* kombinovat = new QCheckBox(U("Barvy kombinovat dohromady"), pgTrvZakladni);
    kombinovat->setObjectName(QStringLiteral("eTrvKombinovatBarvy"));
    kombinovat->setToolTip(
        U("Pokud volbu necháte vypnutou, budete před zadáním rostliny do projektu dotázáni, "
          "jakou barvu chcete použít"));
    tf->addRow(kombinovat);
    aVzhledKvetiny = new QPushButton(U("Vzhled květiny..."), pgTrvZakladni);
    aVzhledKvetiny->setObjectName(QStringLiteral("aVzhledKvetiny"));
    aVzhledKvetiny->setToolTip(U("Vybrat kresbu květiny pro prostorové zobrazení"));
    aVzhledKvetiny->setAutoDefault(false);
    tf->addRow(aVzhledKvetiny);
    connect(aVzhledKvetiny, &QPushButton::clicked, this, &TDreviny1Form::VyberVzhledKvetiny);
    fPlneniTrv.push_back([kombinovat](const tDrevina& r) { kombinovat->setChecked(r.TrvCha.KvetyKombinovatBarvy); });
    fSberTrv.push_back(
        [kombinovat](tDrevina& r, const tDrevina&) { r.TrvCha.KvetyKombinovatBarvy = kombinovat->isChecked(); });
    th->addLayout(tf);
    auto* mesice = new QGroupBox(U("Kvete v měsících:"), pgTrvZakladni);
    auto* ml = new QVBoxLayout(mesice);
    static const char* const kMesice[12] = {"I. - leden",  "II. - únor",   "III. - březen",   "IV. - duben",
                                            "V. - květen", "VI. - červen", "VII. - červenec", "VIII. - srpen",
                                            "IX. - září",  "X. - říjen",   "XI. - listopad",  "XII. - prosinec"};
    for (int m = 0; m < 12; ++m) {
        auto* c = new QCheckBox(U(kMesice[m]), mesice);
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
    skupiny.insert(skupiny.end(), SkupinyOkruhu().begin(), SkupinyOkruhu().end());
    for (size_t k = 0; k < skupiny.size(); ++k) {
        auto* g = new QGroupBox(U(skupiny[k].Popisek), pgTrvStanoviste);
        auto* gl = new QVBoxLayout(g);
        const int konec = k + 1 < skupiny.size() ? skupiny[k + 1].Od : tStanovisteTrvalky::kPocet;
        for (int i = skupiny[k].Od; i < konec; ++i) {
            auto* c = new QCheckBox(tStanovisteTrvalky::Nazev(i), g);
            c->setObjectName(QString::fromLatin1(JmenoOkruhu(i)));
            gl->addWidget(c);
            fPlneniTrv.push_back([c, i](const tDrevina& r) { c->setChecked(r.TrvStan.Okruh[size_t(i)]); });
            fSberTrv.push_back([c, i](tDrevina& r, const tDrevina&) { r.TrvStan.Okruh[size_t(i)] = c->isChecked(); });
        }
        gl->addStretch(1);
        sl->addWidget(g, int(k / 3), int(k % 3));
    }
    Pages->addTab(pgTrvStanoviste, U("Stanovištní okruhy"));
}

void TDreviny1Form::Nastav(tDrevina* ad, int aPoradiVDatabance, int aPolozkaZkopirovanaZPoradi,
                           bool aUpravujemeNovouRostlinu) {
    d = ad;
    w = *ad;
    kopie = w;
    PoradiVDatabance = aPoradiVDatabance;
    PolozkaZkopirovanaZPoradi = aPolozkaZkopirovanaZPoradi;
    fUpravujemeNovouRostlinu = aUpravujemeNovouRostlinu;
    const tVlastniUdajORostline* p =
        fPoznamky ? fPoznamky->GetItem(PlantRecordGroup(w), int16_t(w.Cislo & 0x7FFF), int16_t(w.Zadal & 0x7FFF))
                  : nullptr;
    wPopis = p ? p->Popis : QString();
    KopiePopis = wPopis;
    frVlastniFotka->NASTAV(PlantRecordGroup(w), int16_t(w.Cislo & 0x7FFF), int16_t(w.Zadal & 0x7FFF),
                           DrevinaLatinName(w), DrevinaNationalName(w));
    JeDrevina = w.JeDrevina();
    setWindowTitle(U("Vlastnosti rostliny (") + (JeDrevina ? U("dřevina") : U("trvalka/tráva")) + U(")"));
    for (QWidget* strana : {pgZakladni, pgStanoviste, pgVlastnosti, pgPouziti})
        Pages->setTabVisible(Pages->indexOf(strana), JeDrevina);
    for (QWidget* strana : {pgTrvZakladni, pgTrvStanoviste}) Pages->setTabVisible(Pages->indexOf(strana), !JeDrevina);
    Pages->setCurrentWidget(JeDrevina ? pgZakladni : pgTrvZakladni);
    pgPoznamky->setEnabled(fPoznamky != nullptr);
    aPosunNahoru->setEnabled(!fUpravujemeNovouRostlinu);
    aPosunDolu->setEnabled(!fUpravujemeNovouRostlinu);
    PosunVDatabance = 0;
    fZavreno = false;
    fNastaveno = true;
    VyplnOvladace();
}

void TDreviny1Form::VyplnOvladace() {
    const bool byl = fNastavuje;
    fNastavuje = true;
    dLat->setText(DrevinaLatinName(w));
    dCes->setText(DrevinaNationalName(w));
    dAutor->setText(DrevinaAuthor(w));
    if (JeDrevina) {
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
        for (const auto& f : fPlneni) f(w);
    } else {
        for (const auto& f : fPlneniTrv) f(w);
    }
    ePopis->setPlainText(wPopis);
    for (QWidget* b : {pxKoruna0, pxKoruna1, pxRust, pxTvar, pxList, pxKvet, pxPlod}) b->update();
    fNastavuje = byl;
}

bool TDreviny1Form::Sesbirej(tDrevina& r) {
    if (!fNastaveno || fNastavuje) return true;
    try {
        SetDrevinaLatinName(r, dLat->text().left(50));
        SetDrevinaNationalName(r, dCes->text().left(50));
        SetDrevinaAuthor(r, dAutor->text().left(20));
        if (JeDrevina) {
            r.Cha.Typ = KodTypu(zTyp->checkedId(), d->Cha.Typ);
            r.Cha.Vzrust = KodVzrustu(zVzrust->checkedId(), d->Cha.Vzrust);
            r.Cha.Sortiment = KodSortimentu(zSortiment->checkedId(), d->Cha.Sortiment);
            r.Cha.Stalezel = TriState(zStalez);
            r.Cha.Vyska = Centimetry(zVyska);
            r.Cha.Sirka = Centimetry(zSirka);
            r.Cha.Vek = int16_t(EditInteger(zVek, true));
            r.Cha.KvetyOd = int16_t(EditInteger(zKveteOd, true));
            r.Cha.KorunaZlom = int16_t(EditInteger(zMalyDo, true));
            for (const auto& f : fSber) f(r, *d);
        } else {
            for (const auto& f : fSberTrv) f(r, *d);
        }
    } catch (const tQuvError& e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    }
    // trailing empty lines go, never the first line
    QStringList radky = ePopis->toPlainText().split(QLatin1Char('\n'));
    while (radky.size() > 1 && radky.last().trimmed().isEmpty()) radky.removeLast();
    wPopis = radky.join(QLatin1Char('\n'));
    return true;
}

void TDreviny1Form::Model3D() {
    if (Zmeneno()) {
        if (AskYesNoCancel(U("Než budete pokračovat, musí být uloženy právě provedené změny. Mohu změny uložit?")) != 1)
            return;
        if (!Uloz()) return;
    }
    TModelStromuForm f(this);
    f.Nastav(d);
    f.exec();
}

bool TDreviny1Form::Zmeneno() {
    tDrevina c = w;
    if (!Sesbirej(c)) return true;
    return !StejneBajty(c, *d);
}

bool TDreviny1Form::Uloz() {
    tDrevina c = w;
    if (!Sesbirej(c)) return false;
    if (!StejneBajty(c, *d) || wPopis != KopiePopis) {
        // The bank first: the caller's record and the note change only once it holds the record.
        try {
            fBanka->WStrom(PoradiVDatabance, c);
        } catch (const std::exception& e) {
            ShowError(QString::fromUtf8(e.what()));
            return false;
        }
        *d = *fBanka->RStrom_P(PoradiVDatabance);
        w = *d;
        // the 3D views find the plant's vector drawing anew
        Vdf2Cache().OdstranPolozkyProRostlinu(PoradiVDatabance, nullptr);
        if (fPoznamky) {
            const uint8_t skupina = PlantRecordGroup(w);
            const int16_t cislo = int16_t(w.Cislo & 0x7FFF), zadal = int16_t(w.Zadal & 0x7FFF);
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
    PolozkaZkopirovanaZPoradi = -1;
    return true;
}

void TDreviny1Form::Potvrd(int aKrok) {
    if (aKrok != 0 && fUpravujemeNovouRostlinu) return;
    tDrevina c = w;
    if (!Sesbirej(c)) return;
    PosunVDatabance = aKrok;
    if (StejneBajty(c, *d) && wPopis == KopiePopis) {
        setResult(QDialog::Rejected);
    } else {
        if (!Uloz()) return;  // stays open; the record at d is as in the bank
        setResult(QDialog::Accepted);
    }
    const int vysledek = result();
    if (ZpracujKonec()) done(vysledek);
}

bool TDreviny1Form::ZpracujKonec() {
    if (fZavreno) return true;
    if (Zmeneno() && AskYesNoCancel(U("Opravdu chcete zrušit provedené změny?")) != 1) return false;
    fUpravujemeNovouRostlinu = false;
    fNastaveno = false;
    fZavreno = true;
    return true;
}

void TDreviny1Form::closeEvent(QCloseEvent* e) {
    if (!ZpracujKonec()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TDreviny1Form::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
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
            w.Cha.Vek = int16_t(EditInteger(zVek, true));
            tGrowthAges nove{};
            DrevinaGrowthCurveAges(w, nove);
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
    return QDialog::eventFilter(o, e);
}

void TDreviny1Form::VratitZmeny() {
    if (AskYesNoCancel(U("Opravdu chcete vrátit všechny původní hodnoty?")) != 1) return;
    w = kopie;
    VyplnOvladace();
}

void TDreviny1Form::UpravKorunu(bool aDospela) {
    TDrevinyTvarForm f(this);
    tTvar& tvar = aDospela ? w.Cha.Koruna : w.Cha.Koruna0;
    f.NASTAV(&tvar, aDospela ? w.Cha.Koruna0 : w.Cha.Koruna, w.Cha.Vyska, w.Cha.Sirka);
    if (f.exec() == QDialog::Accepted) (aDospela ? pxKoruna1 : pxKoruna0)->update();
}

void TDreviny1Form::UpravBarvyMesicu() {
    const tWaitCursor kurzor;
    TDrevinyFrm2Form f(this);
    f.Nastav(&w);
    if (f.exec() == QDialog::Accepted)
        for (QWidget* b : {pxList, pxKvet, pxPlod, pxTvar}) b->update();
}

void TDreviny1Form::UpravRust() {
    eventFilter(zVyska, std::make_unique<QFocusEvent>(QEvent::FocusOut).get());
    TDrevinyRustForm f(this);
    f.NASTAV(&w.Cha.Rust, w.Cha.Vyska, w.Cha.Sirka, w.Cha.Vek, stari);
    if (f.exec() == QDialog::Accepted) pxRust->update();
}

void TDreviny1Form::VyberNovouKresbu() {
    // the picker is made once and kept; it shows the working copy with its current colours
    if (!fVyberNoveKresby) fVyberNoveKresby = new TNoveKresbyVyberForm(this);
    tDrevina nahled = w;
    Sesbirej(nahled);
    fVyberNoveKresby->Nastav(w.Tva.NovyLetni3D, -1, &nahled);
    const int vysledek = fVyberNoveKresby->exec();
    fVyberNoveKresby->Nastav(w.Tva.NovyLetni3D, -1, nullptr);
    if (vysledek != QDialog::Accepted) return;
    w.Tva.NovyLetni3D = uint8_t(std::clamp(fVyberNoveKresby->vyb_id, 0, 255));
    pxNovaKresba->update();
}

void TDreviny1Form::VyberStarouKresbu() {
    TVzhledForm f(this);
    f.Nastav(w.Tva.Letni3D, w.Cha.Koruna, w.Cha.Sirka / 100.0f, w.Cha.Vyska / 100.0f, w.Cha.kListy[5], w.Cha.Kura);
    if (f.exec() != QDialog::Accepted) return;
    w.Tva.Letni3D = uint8_t(f.vyb_id);
    pxTvar->update();
}

void TDreviny1Form::VyberVzhledKvetiny() {
    TVzhledKvetinyForm f(this);
    f.Nastav(w.TrvCha.BarvaOlisteni ? w.TrvCha.BarvaOlisteni : 2, w.TrvCha.KvetyBarvy[0] ? w.TrvCha.KvetyBarvy[0] : 14,
             int32_t(tDreviny::IdKresbyTrvalek(w)));
    if (f.exec() != QDialog::Accepted) return;
    w.TrvKresba.IdKresby = uint32_t(f.VybralKresbu);
}

void TDreviny1Form::UkazVelkyTvar() {
    tVDFtvar* t = w.Tva.Letni3D ? VDFtvary().DejTvar(w.Tva.Letni3D) : nullptr;
    if (!t) return;
    TVzhledVelkyForm f(this);
    f.Nastav(w.Cha.Koruna, t, w.Cha.Sirka / 100.0f, w.Cha.Vyska / 100.0f, w.Cha.kListy[5], w.Cha.Kura);
    f.exec();
}
