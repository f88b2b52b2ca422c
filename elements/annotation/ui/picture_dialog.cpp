/*
 * Builds and runs the property dialog for inserted pictures and draws its zoomable preview with
 * two draggable points. Data goes from the selected elements into the controls in Nastav, and
 * comes back through PrectiOvladace, which parses the edits into fields, and ZapisDoPrvku, which
 * stores them in one element. The form and the preview share PoziceBodu, TahneBod and the picture
 * held by frObrazek: dragging a point recomputes the size edits, while a new zoom or picture
 * resizes the preview and drops its cached bitmap. The flag Programove keeps the zoom and distance
 * handlers quiet while code fills the controls. With several pictures selected, the source,
 * preview, brightness, colour and scale groups are hidden and not written.
 */
#include "elements/annotation/ui/picture_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/image_object.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "document/project_view_window.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/opacity_frames.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/ui/picture_source_frame.h"

namespace {

// Slider positions stand for 0 to 255 in the element. Nastav scales down and ZapisDoPrvku scales
// up with this same constant, for example 51 shows as 20 and 20 is stored as 51, so both follow a
// change here.
constexpr int kMaxJasPosuvniku = 100;
/// The zoom bar: 0 .. 1280, 1:1 at 1120 (seven eighths), 2x at the end.
constexpr int kZvetseniMax = 1280, kZvetseniStred = 1120;
/// Above this size the preview is drawn straight, without a cached bitmap.
constexpr int kNejvetsiNahled = 5000;

QString Cislo5(double v) { return FormatujHodnoty("%.5n", {v}); }
QString Nejkratsi(double v) { return FloatToStr(v); }

// The third state exists only when several elements are selected. It shows that they differ, and
// it also lets the user choose "leave as it is" even where they agree, because ZapisDoPrvku skips
// a partially checked box.
void NastavZaskrtnuti(QCheckBox* c, bool shodne, bool hodnota, bool vice) {
    c->setTristate(vice);
    c->setCheckState(!shodne && vice ? Qt::PartiallyChecked : hodnota ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

tNahledObrazkuVProjektu::tNahledObrazkuVProjektu(TObrazekVProjektuForm* aForm) : QWidget(aForm), fForm(aForm) {
    setObjectName(QStringLiteral("pNahled"));
    // Moves therefore arrive with no button held too, which is why mouseMoveEvent tests the
    // buttons itself.
    setMouseTracking(true);
}

// Points are stored as fractions of this rectangle, so drawing, hit testing and dragging must all
// take it from here. When the picture has no size, the rectangle is the whole widget.
QRect tNahledObrazkuVProjektu::ObdelnikObrazku() const {
    int32_t w = 0, h = 0;
    fForm->frObrazek->fVlozenyObrazek.DejPuvodniRozmery(w, h);
    // x2 and y2 are exclusive edges, so the plain differences below give the width and height that
    // QRect expects.
    int32_t x1 = 0, y1 = 0, x2 = width(), y2 = height();
    if (w > 0 && h > 0) FitIntRectToAspectRatio(x1, y1, x2, y2, w, h, 1, 1);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

void tNahledObrazkuVProjektu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The bitmap has the size of the whole zoomed widget, not of its visible part: at nearly 5000
    // by 5000 pixels it takes about 100 MB at four bytes a pixel. Larger previews are therefore
    // rendered anew on each paint.
    if (width() < kNejvetsiNahled && height() < kNejvetsiNahled) {
        // Only a change of size is noticed here. A different picture in a preview of the same size
        // needs ZahodNahled, otherwise the old rendering stays on screen.
        if (fBmpProNahled.size() != size()) {
            fBmpProNahled = QImage(size(), QImage::Format_RGB32);
            // This painter ends with the block, before the bitmap is drawn into the widget.
            QPainter b(&fBmpProNahled);
            fForm->frObrazek->fVlozenyObrazek.NakresliNahled(b, rect(), 1, 1);
        }
        p.drawImage(0, 0, fBmpProNahled);
    } else {
        fForm->frObrazek->fVlozenyObrazek.NakresliNahled(p, rect(), 1, 1);
    }
    const QRect r = ObdelnikObrazku();
    for (const tBod& b : fForm->PoziceBodu) {
        // A fraction of 0.2 in a rectangle starting at 10 and 500 wide gives pixel 110. Since
        // fractions are kept, the marks stay on the same spot of the picture at every zoom.
        const int px = r.left() + int(std::lround(b.xx * r.width())), py = r.top() + int(std::lround(b.yy * r.height()));
        // The wide white pass comes first and the thin red one on top, which leaves a white edge
        // that keeps the mark visible on dark and on red pictures. The arms stop 6 pixels short of
        // the centre so that the detail being aimed at stays uncovered.
        for (const auto& [barva, sirka] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::red), 1}}) {
            p.setPen(QPen(barva, sirka));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRect(QPoint(px - 20, py - 20), QPoint(px + 21, py + 21)));
            p.drawLine(px, py - 26, px, py - 6);
            p.drawLine(px, py + 27, px, py + 6);
            p.drawLine(px - 26, py, px - 6, py);
            p.drawLine(px + 27, py, px + 6, py);
            p.drawPoint(px, py);
        }
    }
}

// A left press either grabs a marked point or starts panning. TahneBod and fPosun record which
// one, and mouseReleaseEvent clears both.
void tNahledObrazkuVProjektu::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QRect r = ObdelnikObrazku();
    if (r.width() <= 0 || r.height() <= 0) return;
    int nejblizsi = -1;
    double nejmene = 0;
    for (int i = 0; i < 2; ++i) {
        const double dx = r.left() + fForm->PoziceBodu[i].xx * r.width() - e->position().x();
        const double dy = r.top() + fForm->PoziceBodu[i].yy * r.height() - e->position().y();
        const double d = dx * dx + dy * dy;
        // Squared distances are enough for the comparison. The strict test means that the first
        // point wins when both are equally far, for example when they lie on top of each other.
        if (nejblizsi < 0 || d < nejmene) nejblizsi = i, nejmene = d;
    }
    // The catch radius matches the drawn circle and is measured in screen pixels, so it does not
    // change with the zoom.
    if (std::lround(std::sqrt(nejmene)) <= 20) {
        fForm->TahneBod = nejblizsi;
        // Handling the press as a move makes the point jump under the cursor at once, without
        // waiting for the mouse to move.
        mouseMoveEvent(e);
    } else {
        fPosun = true;
        // Global coordinates are needed because panning moves this widget under the mouse, which
        // would falsify differences of local positions.
        fPosunMinule = e->globalPosition().toPoint();
    }
}

void tNahledObrazkuVProjektu::wheelEvent(QWheelEvent* e) {
    // the picture point under the mouse stays under it
    QScrollArea* s = fForm->scrNahled;
    // The position is remembered as a fraction because the widget is about to change its size; max
    // avoids dividing by zero.
    const double fx = std::clamp(e->position().x() / std::max(1, width()), 0.0, 1.0);
    const double fy = std::clamp(e->position().y() / std::max(1, height()), 0.0, 1.0);
    const QPoint predtim = e->position().toPoint();
    // A usual wheel notch of 120 gives 19 steps, a zoom of about 1.09. The slider's signal runs
    // PouzijZvetseni before setValue returns, so width() and height() below are already the new
    // ones.
    fForm->eZvetseni->setValue(fForm->eZvetseni->value() + e->angleDelta().y() * 64 / 400);
    const QPoint potom(int(std::lround(fx * width())), int(std::lround(fy * height())));
    // The scroll bars take up the shift of the point: if the width grows from 1000 to 1200 with
    // the mouse at 250, the point moves to 300 and the bar advances by 50.
    s->horizontalScrollBar()->setValue(s->horizontalScrollBar()->value() + potom.x() - predtim.x());
    s->verticalScrollBar()->setValue(s->verticalScrollBar()->value() + potom.y() - predtim.y());
    e->accept();
}

void tNahledObrazkuVProjektu::mouseMoveEvent(QMouseEvent* e) {
    if (fPosun && (e->buttons() & Qt::LeftButton)) {
        // Old minus new position: moving the mouse 10 pixels to the right lowers the scroll value
        // by 10, so the picture follows the hand.
        const QPoint d = fPosunMinule - e->globalPosition().toPoint();
        fPosunMinule = e->globalPosition().toPoint();
        fForm->scrNahled->horizontalScrollBar()->setValue(fForm->scrNahled->horizontalScrollBar()->value() + d.x());
        fForm->scrNahled->verticalScrollBar()->setValue(fForm->scrNahled->verticalScrollBar()->value() + d.y());
        return;
    }
    if (fForm->TahneBod < 0 || !(e->buttons() & Qt::LeftButton)) return;
    const QRect r = ObdelnikObrazku();
    if (r.width() <= 0 || r.height() <= 0) return;
    tBod& b = fForm->PoziceBodu[fForm->TahneBod];
    // Clamping holds the point on the edge of the picture when the mouse is dragged beyond it, so
    // the stored fractions stay within 0 to 1.
    b.xx = std::clamp((e->position().x() - r.left()) / r.width(), 0.0, 1.0);
    b.yy = std::clamp((e->position().y() - r.top()) / r.height(), 0.0, 1.0);
    // Recomputes the size on every step of the drag; it does nothing unless distance entry is
    // switched on.
    fForm->VelikostZeVzdalenosti();
    update();
}

void tNahledObrazkuVProjektu::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    fForm->TahneBod = -1;
    fPosun = false;
}

TObrazekVProjektuForm::TObrazekVProjektuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Vložený obrázek"));
    setObjectName(QStringLiteral("TObrazekVProjektuForm"));
    setMinimumSize(780, 555);
    resize(940, 720);
    auto* g = new QGridLayout;
    fHlavniLayout->addLayout(g, 1);
    frObrazek = new TfrObrazekFrame(pHlavni);
    frObrazek->setTitle(QString::fromUtf8("Vlastnosti obrázku:"));
    frObrazek->NastavFormaty(true, true);
    // ObrazekZmenen uses the preview, the slider and the resolution labels, which are created
    // further down, so the frame may call this only once the constructor has built them.
    frObrazek->PoZmene = [this] { ObrazekZmenen(); };
    g->addWidget(frObrazek, 0, 0);

    auto* gVelikost = new QGroupBox(QString::fromUtf8("Velikost obrázku, rámeček, úprava barev:"), pHlavni);
    auto* f = new QFormLayout(gVelikost);
    eVyska = new QLineEdit(gVelikost);
    eVyska->setObjectName(QStringLiteral("eVyska"));
    eSirka = new QLineEdit(gVelikost);
    eSirka->setObjectName(QStringLiteral("eSirka"));
    f->addRow(QString::fromUtf8("&Výška:"), eVyska);
    f->addRow(QString::fromUtf8("&Šířka:"), eSirka);
    eKreslitRamecek = new QCheckBox(QString::fromUtf8("Rámeček okolo obrázku"), gVelikost);
    eInverzeObrazovka = new QCheckBox(QString::fromUtf8("&Invertovat barvy na obrazovce"), gVelikost);
    eInverzeTiskarna = new QCheckBox(QString::fromUtf8("Invertovat barvy na tiskárně"), gVelikost);
    ePrebarvit = new QCheckBox(QString::fromUtf8("Přebarvit"), gVelikost);
    ePrebarvit->setToolTip(QString::fromUtf8("Zapněte, chcete-li obrázek zobrazit v odstínech jedné barvy"));
    for (QCheckBox* c : {eKreslitRamecek, eInverzeObrazovka, eInverzeTiskarna, ePrebarvit}) f->addRow(c);
    eNovaBarva = new tBarva(gVelikost);
    eNovaBarva->setObjectName(QStringLiteral("eNovaBarva"));
    eNovaBarva->setToolTip(QString::fromUtf8("Barva, do které se obrázek převede"));
    eNovaBarva->PrepniDoBgra();
    f->addRow(QString::fromUtf8("Nová barva"), eNovaBarva);
    frKryti = new TfrKrytiFrame(gVelikost);
    f->addRow(frKryti);
    g->addWidget(gVelikost, 1, 0);

    gJas = new QGroupBox(QString::fromUtf8("Úprava jasu:"), pHlavni);
    auto* fj = new QFormLayout(gJas);
    eJasMin = new QSlider(Qt::Horizontal, gJas);
    eJasMin->setObjectName(QStringLiteral("eJasMin"));
    eJasMax = new QSlider(Qt::Horizontal, gJas);
    eJasMax->setObjectName(QStringLiteral("eJasMax"));
    for (QSlider* s : {eJasMin, eJasMax}) s->setRange(0, kMaxJasPosuvniku);
    // A new slider stands at its minimum; the upper limit has to start at the other end for the
    // full brightness range.
    eJasMax->setValue(kMaxJasPosuvniku);
    fj->addRow(QString::fromUtf8("Nejtmavší barva:"), eJasMin);
    fj->addRow(QString::fromUtf8("Nejsvětlejší barva:"), eJasMax);
    g->addWidget(gJas, 2, 0);

    gNahled = new QGroupBox(QString::fromUtf8("Náhled:"), pHlavni);
    gNahled->setObjectName(QStringLiteral("gNahled"));
    auto* vn = new QVBoxLayout(gNahled);
    aZadaniVzdalenostiPanel = new QAction(QString::fromUtf8("Zadání vzdálenosti..."), this);
    aZadaniVzdalenostiPanel->setToolTip(QString::fromUtf8("Zadání vzdálenosti dvou bodů"));
    aZadaniVzdalenostiPanel->setCheckable(true);
    auto* bVzd = new QToolButton(gNahled);
    bVzd->setDefaultAction(aZadaniVzdalenostiPanel);
    auto* lista = new QHBoxLayout;
    eZvetseni = new QSlider(Qt::Horizontal, gNahled);
    eZvetseni->setObjectName(QStringLiteral("eZvetseni"));
    eZvetseni->setToolTip(QString::fromUtf8("Zvětšení náhledu"));
    eZvetseni->setRange(0, kZvetseniMax);
    eZvetseni->setSingleStep(64);
    eZvetseni->setPageStep(320);
    eZvetseni->setValue(kZvetseniStred);
    aZmensit = new QAction(QString::fromUtf8("Zmenšit zobrazení"), this);
    aZvetsit = new QAction(QString::fromUtf8("Zvětšit zobrazení"), this);
    aZobrazitCely = new QAction(QString::fromUtf8("Zobrazit celý obrázek"), this);
    // short button faces; the full captions are the hints
    aZmensit->setIconText(QString::fromUtf8("−"));
    aZvetsit->setIconText(QStringLiteral("+"));
    aZobrazitCely->setIconText(QString::fromUtf8("Celý"));
    for (QAction* a : {aZmensit, aZvetsit, aZobrazitCely}) a->setToolTip(a->text());
    eZvetseni->setMinimumWidth(140);
    lista->addWidget(eZvetseni, 1);
    for (QAction* a : {aZmensit, aZvetsit, aZobrazitCely}) {
        auto* b = new QToolButton(gNahled);
        b->setDefaultAction(a);
        lista->addWidget(b);
    }
    lista->addWidget(bVzd);
    vn->addLayout(lista);
    scrNahled = new QScrollArea(gNahled);
    scrNahled->setObjectName(QStringLiteral("scrNahled"));
    // PouzijZvetseni sets the size of the preview. A resizable widget would be stretched by the
    // scroll area and the zoom would be lost.
    scrNahled->setWidgetResizable(false);
    scrNahled->setAlignment(Qt::AlignCenter);
    scrNahled->setMinimumSize(320, 240);
    pNahled = new tNahledObrazkuVProjektu(this);
    scrNahled->setWidget(pNahled);
    vn->addWidget(scrNahled, 1);
    auto* lOznaceni = new QLabel(QString::fromUtf8("Označte dva body v obrázku. Můžete pak zadat jejich vzdálenost "
                                                   "nebo je použít na umístění obrázku v půdorysu."),
                                 gNahled);
    lOznaceni->setWordWrap(true);
    vn->addWidget(lOznaceni);
    pZadaniVzdalenosti = new QWidget(gNahled);
    auto* fz = new QFormLayout(pZadaniVzdalenosti);
    auto* lz = new QLabel(QString::fromUtf8("Zadejte vzdálenost označených bodů. Velikost obrázku se upraví "
                                            "automaticky."),
                          pZadaniVzdalenosti);
    lz->setWordWrap(true);
    fz->addRow(lz);
    // The text with its %s is kept as a template, because Nastav puts in the unit of the current
    // window each time and must start from the unfilled text.
    PuvodniPopisekVzdalenostBodu = QString::fromUtf8("Skutečná vzdálenost označených bodů [%s]:");
    lVzdalenostBodu = new QLabel(PuvodniPopisekVzdalenostBodu, pZadaniVzdalenosti);
    eVzdalenostBodu = new QLineEdit(pZadaniVzdalenosti);
    eVzdalenostBodu->setObjectName(QStringLiteral("eVzdalenostBodu"));
    fz->addRow(lVzdalenostBodu, eVzdalenostBodu);
    vn->addWidget(pZadaniVzdalenosti);
    g->addWidget(gNahled, 0, 1, 2, 1);

    gZmenaMeritka = new QGroupBox(QString::fromUtf8("Nastavení měřítka půdorysného podkladu:"), pHlavni);
    gZmenaMeritka->setObjectName(QStringLiteral("gZmenaMeritka"));
    auto* gm = new QGridLayout(gZmenaMeritka);
    gm->addWidget(new QLabel(QStringLiteral("DPI"), gZmenaMeritka), 0, 1);
    gm->addWidget(new QLabel(QStringLiteral("px/cm"), gZmenaMeritka), 0, 2);
    gm->addWidget(new QLabel(QString::fromUtf8("Původní rozlišení X:"), gZmenaMeritka), 1, 0);
    gm->addWidget(new QLabel(QString::fromUtf8("Původní rozlišení Y:"), gZmenaMeritka), 2, 0);
    eDpiX = new QLabel(QStringLiteral("-"), gZmenaMeritka);
    ePxCmX = new QLabel(QStringLiteral("-"), gZmenaMeritka);
    eDpiY = new QLabel(QStringLiteral("-"), gZmenaMeritka);
    ePxCmY = new QLabel(QStringLiteral("-"), gZmenaMeritka);
    gm->addWidget(eDpiX, 1, 1);
    gm->addWidget(ePxCmX, 1, 2);
    gm->addWidget(eDpiY, 2, 1);
    gm->addWidget(ePxCmY, 2, 2);
    auto* lText = new QLabel(QString::fromUtf8("Znáte-li původní měřítko obrázku, vyberte nebo zadejte měřítko a "
                                               "klikněte na tlačítko Nastavit velikost podle měřítka."),
                             gZmenaMeritka);
    lText->setWordWrap(true);
    gm->addWidget(lText, 3, 0, 1, 4);
    eMeritkoProVypocet = new QLineEdit(gZmenaMeritka);
    eMeritkoProVypocet->setObjectName(QStringLiteral("eMeritkoProVypocet"));
    eMeritkoProVypocet->setToolTip(QString::fromUtf8("Původní měřítko obrázku"));
    eUpravaVelikostiProVypocet = new QLineEdit(gZmenaMeritka);
    eUpravaVelikostiProVypocet->setObjectName(QStringLiteral("eUpravaVelikostiProVypocet"));
    eUpravaVelikostiProVypocet->setToolTip(
        QString::fromUtf8("Úprava velikosti - např. v případě, že obrázek byl zmenšený před skenováním"));
    gm->addWidget(new QLabel(QString::fromUtf8("Měřítko:  1:"), gZmenaMeritka), 4, 0);
    gm->addWidget(eMeritkoProVypocet, 4, 1);
    gm->addWidget(new QLabel(QString::fromUtf8("Úprava [%]:"), gZmenaMeritka), 4, 2);
    gm->addWidget(eUpravaVelikostiProVypocet, 4, 3);
    auto* radek = new QHBoxLayout();
    // These buttons only fill in the scale and select it for overtyping. The size changes when
    // aNastavitVelikostPodleMeritka is triggered.
    for (int m : {50, 100, 150, 200, 250, 500}) {
        auto* b = new QPushButton(QStringLiteral("1:%1").arg(m), gZmenaMeritka);
        // Push buttons in a dialog are auto-default, so Enter could otherwise press one of these
        // and overwrite the scale.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, m] {
            eMeritkoProVypocet->setText(QString::number(m));
            eMeritkoProVypocet->setFocus();
            eMeritkoProVypocet->selectAll();
        });
        radek->addWidget(b);
    }
    gm->addLayout(radek, 5, 0, 1, 4);
    aNastavitVelikostPodleMeritka = new QAction(QString::fromUtf8("Nastavit velikost podle měřítka"), this);
    aNastavitVelikostPodleMeritka->setToolTip(QString::fromUtf8(
        "Nastaví velikost obrázku tak, aby byl obrázek stejně velký jako originál. Pro výpočet je třeba, aby obrázek "
        "obsahoval správné údaje o rozlišení a abyste zadali, v jakém měřítku byl původně a k jaké úpravě velikosti "
        "došlo (např. zmenšení na kopírce na 70 %)."));
    auto* bMeritko = new QToolButton(gZmenaMeritka);
    bMeritko->setDefaultAction(aNastavitVelikostPodleMeritka);
    gm->addWidget(bMeritko, 6, 0, 1, 4);
    g->addWidget(gZmenaMeritka, 2, 1);
    g->setColumnStretch(1, 1);

    // The signals are connected last. The zoom slider was given its value above, and a handler
    // running at that moment would have reached for a scroll area and a preview that did not exist
    // yet.
    connect(aZadaniVzdalenostiPanel, &QAction::toggled, this, [this](bool b) {
        AktualizujPanelVzdalenosti();
        if (b) {
            eVzdalenostBodu->setFocus();
            eVzdalenostBodu->selectAll();
        }
        pNahled->update();
    });
    connect(eVzdalenostBodu, &QLineEdit::textEdited, this, [this] {
        if (!Programove) VelikostZeVzdalenosti();
    });
    connect(eZvetseni, &QSlider::valueChanged, this, [this] {
        if (!Programove) PouzijZvetseni();
    });
    // One click is 64 of the 160 steps that double the size, a factor of about 1.32. The slider
    // stops at its ends, so no check is needed here.
    connect(aZmensit, &QAction::triggered, this, [this] { eZvetseni->setValue(eZvetseni->value() - 64); });
    connect(aZvetsit, &QAction::triggered, this, [this] { eZvetseni->setValue(eZvetseni->value() + 64); });
    connect(aZobrazitCely, &QAction::triggered, this, &TObrazekVProjektuForm::ZobrazitCely);
    connect(aNastavitVelikostPodleMeritka, &QAction::triggered, this,
            &TObrazekVProjektuForm::NastavitVelikostPodleMeritka);
}

TObrazekVProjektuForm::~TObrazekVProjektuForm() = default;

// Fills the controls from the selected pictures. Values on which they differ appear as an empty
// edit or a partially checked box, which ZapisDoPrvku reads as "do not change"; other values are
// taken from the first picture.
void TObrazekVProjektuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    Programove = true;
    const bool rozvrzeni = aOkno && aOkno->ZaznamOkna() && aOkno->TypOkna() == tTypOkna::toRozvrzeniTisku;
    lVzdalenostBodu->setText(QString(PuvodniPopisekVzdalenostBodu).replace(QStringLiteral("%s"),
                                                                          rozvrzeni ? QStringLiteral("mm") : QStringLiteral("m")));
    const std::vector<tObrazekVProjektu*> t = PrvkyDruhu<tObrazekVProjektu>(v);
    if (t.empty()) {
        // The flag has to be lowered on this way out too, or the zoom slider and the distance edit
        // would stop responding.
        Programove = false;
        return;
    }
    const bool vice = t.size() > 1;
    const tObrazekVProjektu& p = *t.front();
    eSirka->setText(VsechnyShodne(t, [](auto& x) { return x.Sirka; }) ? Cislo5(p.Sirka) : QString());
    eVyska->setText(VsechnyShodne(t, [](auto& x) { return x.Vyska; }) ? Cislo5(p.Vyska) : QString());
    NastavZaskrtnuti(eKreslitRamecek, VsechnyShodne(t, [](auto& x) { return x.KreslitRamecek; }), p.KreslitRamecek, vice);
    NastavZaskrtnuti(eInverzeObrazovka, VsechnyShodne(t, [](auto& x) { return x.InverzeObrazovka; }),
                     p.InverzeObrazovka, vice);
    NastavZaskrtnuti(eInverzeTiskarna, VsechnyShodne(t, [](auto& x) { return x.InverzeTiskarna; }), p.InverzeTiskarna,
                     vice);
    NastavZaskrtnuti(ePrebarvit, VsechnyShodne(t, [](auto& x) { return x.Prebarvit; }), p.Prebarvit, vice);
    eMeritkoProVypocet->setText(VsechnyShodne(t, [](auto& x) { return x.ZadaneMeritko; }) ? Nejkratsi(p.ZadaneMeritko)
                                                                                            : QString());
    eUpravaVelikostiProVypocet->setText(
        VsechnyShodne(t, [](auto& x) { return x.ZadanaUprava; }) ? Nejkratsi(p.ZadanaUprava) : QString());
    const bool kryti = VsechnyShodne(t, [](auto& x) { return x.Kryti; });
    // The element holds opacity as a fraction and the frame as a percentage, so 0.7 shows as 70.
    // The "entered" mark is set after the value and tells ZapisDoPrvku whether to store it.
    frKryti->SetHodnota(int(std::lround(p.Kryti * 100)));
    frKryti->SetHodnotaZadana(kryti);
    eNovaBarva->SetBarvaBgra(p.NovaBarvaBgra);
    eJasMin->setValue(int(std::lround(p.JasMinimalni * double(kMaxJasPosuvniku) / 255)));
    eJasMax->setValue(int(std::lround(p.JasMaximalni * double(kMaxJasPosuvniku) / 255)));
    // The source, the points and the distance belong to a single picture, so for a multiple
    // selection they are neither loaded here nor written back.
    frObrazek->setVisible(!vice);
    frObrazek->Enable(!vice);
    if (!vice) {
        frObrazek->Nastav(p.VlozenyObrazek);
        PoziceBodu = {p.ZadanyBod1, p.ZadanyBod2};
        eVzdalenostBodu->setText(p.ZadanaDelka > 0 ? Nejkratsi(p.ZadanaDelka) : QString());
        aZadaniVzdalenostiPanel->setChecked(p.ZadanaDelka > 0);
    }
    for (QWidget* w : {static_cast<QWidget*>(eNovaBarva), static_cast<QWidget*>(gJas), static_cast<QWidget*>(gNahled),
                       static_cast<QWidget*>(gZmenaMeritka)})
        w->setVisible(!vice);
    Programove = false;
    AktualizujPanelVzdalenosti();
    ObnovRozliseni();
}

// A new element may bring its picture along, from the clipboard or as an image or raw bytes in
// TmpObject. The pointer form of any_cast gives null for another type, so at most one of the two
// casts succeeds.
void TObrazekVProjektuForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    frObrazek->SetAktualizovatPriZavreni(false);
    if (NovyAkce && DalsiParametryPrvku) {
        if (DalsiParametryPrvku->VlozitZeSchranky) frObrazek->VlozZeSchranky();
        if (const auto* img = std::any_cast<QImage>(&DalsiParametryPrvku->TmpObject))
            frObrazek->VlozGraphic(*img, DalsiParametryPrvku->PuvodniSirkaMm, DalsiParametryPrvku->PuvodniVyskaMm);
        if (const auto* data = std::any_cast<QByteArray>(&DalsiParametryPrvku->TmpObject))
            frObrazek->VlozGraphic(*data, DalsiParametryPrvku->PuvodniSirkaMm, DalsiParametryPrvku->PuvodniVyskaMm);
    }
    AktualizujPanelVzdalenosti();
    // Activating the layout gives the scroll area its real size now; the fit below depends on the
    // viewport.
    if (layout()) layout()->activate();
    ZobrazitCely();
}

// Copies the numbers out while the picture is locked and does not touch it after unlocking. Each
// DejObrazekAZamkni must be matched by OdemkniObrazek, so there is no early return between them.
// All outputs are zero without a valid picture, which lets callers test the sizes and ignore the
// result.
bool TObrazekVProjektuForm::RozmeryObrazku(int32_t& w, int32_t& h, double& pxCmX, double& pxCmY) {
    tVlozenyObrazek& o = frObrazek->fVlozenyObrazek;
    tObrazek* img = o.DejObrazekAZamkni(true, nullptr);
    const bool ma = img && img->JePlatny();
    w = ma ? img->WidthOriginal() : 0;
    h = ma ? img->HeightOriginal() : 0;
    pxCmX = ma ? img->OriginalResolutionPxNaCmX() : 0;
    pxCmY = ma ? img->OriginalResolutionPxNaCmY() : 0;
    o.OdemkniObrazek(img);
    return ma;
}

void TObrazekVProjektuForm::ObnovRozliseni() {
    int32_t w, h;
    double x, y;
    const bool ma = RozmeryObrazku(w, h, x, y);
    // An inch is 2.54 cm, so 40 px/cm is shown as 101.6 DPI.
    eDpiX->setText(ma ? FormatujHodnoty("%.2n", {x * 2.54}) : QStringLiteral("-"));
    ePxCmX->setText(ma ? FormatujHodnoty("%.2n", {x}) : QStringLiteral("-"));
    eDpiY->setText(ma ? FormatujHodnoty("%.2n", {y * 2.54}) : QStringLiteral("-"));
    ePxCmY->setText(ma ? FormatujHodnoty("%.2n", {y}) : QStringLiteral("-"));
    // Pictures without a resolution cannot be scaled this way, as NastavitVelikostPodleMeritka
    // divides by both values.
    aNastavitVelikostPodleMeritka->setEnabled(ma && x > 0 && y > 0);
}

// Distance entry needs exactly one picture with a known size. The check mark itself is left alone,
// so the panel returns when a usable picture is loaded.
void TObrazekVProjektuForm::AktualizujPanelVzdalenosti() {
    int32_t w = 0, h = 0;
    double x, y;
    RozmeryObrazku(w, h, x, y);
    const bool povoleno = !VicePrvku() && w > 0 && h > 0;
    aZadaniVzdalenostiPanel->setEnabled(povoleno);
    pZadaniVzdalenosti->setVisible(povoleno && aZadaniVzdalenostiPanel->isChecked());
}

void TObrazekVProjektuForm::ObrazekZmenen() {
    ObnovRozliseni();
    ZobrazitCely();
    AktualizujPanelVzdalenosti();
    pNahled->ZahodNahled();
    pNahled->update();
}

double TObrazekVProjektuForm::FaktorZvetseni() const {
    // Equal slider steps multiply the size equally: 960 gives 0.5, 1120 gives 1, and the lowest
    // position 1/128.
    return std::pow(2.0, double(eZvetseni->value() - kZvetseniStred) / (kZvetseniMax - kZvetseniStred));
}

void TObrazekVProjektuForm::PouzijZvetseni() {
    int32_t w = 0, h = 0;
    frObrazek->fVlozenyObrazek.DejPuvodniRozmery(w, h);
    const double f = FaktorZvetseni();
    if (w > 0 && h > 0)
        pNahled->resize(std::max(1, int(w * f)), std::max(1, int(h * f)));
    else
        pNahled->resize(scrNahled->viewport()->size());
    // Needed even if the size came out the same, because the picture may have been replaced.
    pNahled->ZahodNahled();
    pNahled->update();
}

void TObrazekVProjektuForm::ZobrazitCely() {
    int32_t w = 0, h = 0;
    frObrazek->fVlozenyObrazek.DejPuvodniRozmery(w, h);
    QSize plocha = scrNahled->viewport()->size();
    const int pruh = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A visible scroll bar takes space from the viewport. Once the picture fits, the bars are not
    // needed, so their width is counted as available.
    if (scrNahled->verticalScrollBar()->isVisible()) plocha.rwidth() += pruh;
    if (scrNahled->horizontalScrollBar()->isVisible()) plocha.rheight() += pruh;
    if (w > 0 && h > 0 && !plocha.isEmpty()) {
        const double f = std::min(double(plocha.width()) / w, double(plocha.height()) / h);
        Programove = true;
        // Inverse of FaktorZvetseni. A 1600 by 1200 picture in a 400 by 300 area needs 0.25, whose
        // log2 is -2, so the slider goes to 1120 - 320 = 800. The slider's range limits the
        // result, so small pictures are enlarged at most twice.
        eZvetseni->setValue(int(std::lround(kZvetseniStred + std::log2(f) * (kZvetseniMax - kZvetseniStred))));
        Programove = false;
    }
    // Called directly because the handler was muted above, and because the slider sends no signal
    // when its value stays the same.
    PouzijZvetseni();
}

void TObrazekVProjektuForm::resizeEvent(QResizeEvent* e) {
    TVecForm::resizeEvent(e);
    // Before the window is shown its viewport size is not final, and showEvent does the first fit.
    // Resizing a visible window replaces a zoom set by hand.
    if (isVisible()) ZobrazitCely();
}

// Finds the picture size at which the two marked points lie the entered distance apart, keeping
// the proportions in pixels. Without a positive distance, a picture and two different points the
// edits stay as they are.
void TObrazekVProjektuForm::VelikostZeVzdalenosti() {
    if (!aZadaniVzdalenostiPanel->isChecked()) return;
    const double d = EditFloatOrZero(eVzdalenostBodu);
    int32_t W = 0, H = 0;
    double x, y;
    RozmeryObrazku(W, H, x, y);
    const double dx = std::fabs(PoziceBodu[0].xx - PoziceBodu[1].xx), dy = std::fabs(PoziceBodu[0].yy - PoziceBodu[1].yy);
    if (d <= 0 || W <= 0 || H <= 0 || (dx == 0 && dy == 0)) return;
    double sirka, vyska;
    if (dx > dy) {
        // t is the distance of the points in units of the picture's width. For 1000 by 1500 pixels
        // with dx 0.4 and dy 0.2, it is the root of 0.16 + 0.09, so 0.5; a distance of 5 gives a
        // width of 10 and a height of 15. The other branch does the same in units of the height.
        const double t = std::sqrt(dx * dx + std::pow(dy * H / W, 2));
        sirka = d / t;
        vyska = sirka * H / W;
    } else {
        const double t = std::sqrt(std::pow(dx * W / H, 2) + dy * dy);
        vyska = d / t;
        sirka = vyska * W / H;
    }
    Programove = true;
    eSirka->setText(Nejkratsi(sirka));
    eVyska->setText(Nejkratsi(vyska));
    Programove = false;
}

void TObrazekVProjektuForm::NastavitVelikostPodleMeritka() {
    const double n = EditFloatOrZero(eMeritkoProVypocet), u = EditFloatOrZero(eUpravaVelikostiProVypocet) / 100;
    int32_t w, h;
    double x, y;
    if (!RozmeryObrazku(w, h, x, y) || n <= 0 || u <= 0 || x <= 0 || y <= 0) return;
    // Pixels divided by px/cm give centimetres on paper, 100 turns them into metres, and the scale
    // and the correction follow. With 2000 px at 40 px/cm, 1:100 and 50 %, that is 0.5 m, then 50
    // m, then 100 m.
    eSirka->setText(Cislo5(w / x / 100 * n / u));
    eVyska->setText(Cislo5(h / y / 100 * n / u));
}

// Parses the edits once into fields that ZapisDoPrvku then uses for each element, so it has to run
// first. An empty edit leaves a zero here, which is why the writing step checks the text again.
void TObrazekVProjektuForm::PrectiOvladace() {
    fSirka = EditSizeOrZero(eSirka);
    fVyska = EditSizeOrZero(eVyska);
    fMeritko = EditFloatOrZero(eMeritkoProVypocet);
    fUprava = EditFloatOrZero(eUpravaVelikostiProVypocet);
    fVzdalenost = VicePrvku() ? 0 : EditSizeOrZero(eVzdalenostBodu);
}

void TObrazekVProjektuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    // Elements of another kind are passed over.
    auto* p = dynamic_cast<tObrazekVProjektu*>(&aPrvek);
    if (!p) return;
    // An empty edit means that the pictures differ or the user cleared it, and each keeps its own
    // size. The lower limit prevents a zero or negative size.
    if (Vyplneno(eSirka->text())) p->Sirka = std::max(0.01, fSirka);
    if (Vyplneno(eVyska->text())) p->Vyska = std::max(0.01, fVyska);
    if (Vyplneno(eMeritkoProVypocet->text())) p->ZadaneMeritko = fMeritko;
    if (Vyplneno(eUpravaVelikostiProVypocet->text())) p->ZadanaUprava = fUprava;
    const auto zapis = [](QCheckBox* c, bool& pole) {
        if (c->checkState() != Qt::PartiallyChecked) pole = c->isChecked();
    };
    zapis(eKreslitRamecek, p->KreslitRamecek);
    zapis(eInverzeObrazovka, p->InverzeObrazovka);
    zapis(eInverzeTiskarna, p->InverzeTiskarna);
    zapis(ePrebarvit, p->Prebarvit);
    if (frKryti->HodnotaZadana()) p->Kryti = float(frKryti->Hodnota() / 100.0);
    if (!VicePrvku()) {
        // The frame's settings go into the element first, since the update on the next line works
        // on the element's own picture.
        frObrazek->ZiskejNastaveni(p->VlozenyObrazek);
        if (frObrazek->fAktualizovatPriZavreni) p->VlozenyObrazek.Aktualizuj();
        const int a = eJasMin->value(), b = eJasMax->value();
        // The two sliders can be moved past each other, so they are sorted here: positions 70 and
        // 30 are stored as minimum 77 and maximum 179.
        p->JasMinimalni = uint8_t(std::lround(std::min(a, b) * 255.0 / kMaxJasPosuvniku));
        p->JasMaximalni = uint8_t(std::lround(std::max(a, b) * 255.0 / kMaxJasPosuvniku));
        p->NovaBarvaBgra = eNovaBarva->BarvaBgra();
        p->ZadanaDelka = fVzdalenost;
        p->ZadanyBod1 = PoziceBodu[0];
        p->ZadanyBod2 = PoziceBodu[1];
    }
    // Comes last so that the refresh sees all the values written above.
    p->ObnovObrazek();
}

void InstalujDialogyObrazku() {
    // The dialog is created without a parent, so no parent widget will delete it for the code that
    // asked for it.
    RegisterElementDialog(kKodObrazekVProjektu, []() -> QDialog* { return new TObrazekVProjektuForm(); });
}
