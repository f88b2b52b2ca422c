/*
 * Two modal dialogs let the user pick a plant drawing: each keeps its drawings in a vector whose
 * index is also the cell number of the grid, and the grid calls back into the dialog to paint a
 * cell. The shape picker fills its list once in the constructor, while the perennial picker reads
 * its files again whenever it is shown. Callers run Nastav, then exec, and read vyb_id or
 * VybralKresbu only after an accepted result. Both keep an off-screen OpenGL surface as a member,
 * so that it can serve many cells.
 */
#include "plantlook/ui/plant_drawing_pickers.h"

#include <GL/gl.h>

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QSurfaceFormat>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/gl_context.h"
#include "core/ui/colour_swatch.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/enlarged_shape_preview.h"
#include "plantdb/vector_plant_shapes.h"
#include "plantdb/vector_shape_preview.h"
#include "plantlook/ui/drawing_picker_grid.h"
#include "plantlook/vector_plant_drawings.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Takes red from bits 16 to 23, green from 8 to 15 and blue from the low byte, and drops the top
// byte: 0xFF66FF33 gives red 102, green 255, blue 51.
QColor ZBgra(uint32_t c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }

QPushButton* Tlacitko(QWidget* w, QHBoxLayout* l, const char* jmeno, const char* text) {
    auto* b = new QPushButton(U(text), w);
    b->setObjectName(QString::fromLatin1(jmeno));
    // Buttons in a QDialog are auto-default unless told otherwise, and then Enter would press
    // whichever has the focus instead of the button made default below.
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

}  // namespace

// ---- old vector shapes ------------------------------------------------------

TVzhledForm::TVzhledForm(QWidget* aRodic) : QDialog(aRodic) {
    setObjectName(QStringLiteral("VzhledForm"));
    setWindowTitle(U("Vzhled rostliny"));
    auto* l = new QVBoxLayout(this);
    Grid = new tMrizkaKreseb(this);
    // Null shapes are skipped, so a cell number is a position in Seznam and not an index into
    // VDFtvary(). The pointers are borrowed: the collection must keep its shapes alive as long as
    // the dialog uses them.
    for (int i = 0; i < VDFtvary().Count(); ++i)
        if (tVDFtvar* t = VDFtvary().DejTvar(i)) Seznam.push_back(t);
    Grid->NastavRozmery(kSloupcu, kBunka, kBunka);
    Grid->NastavPocet(int(Seznam.size()));
    Grid->KresliBunku = [this](QPainter& p, const QRect& r, int i, bool vybrana) {
        const QColor pozadi = vybrana ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base);
        p.fillRect(r, pozadi);
        if (const tVDFtvar* t = TvarBunky(i)) {
            tDrevinaVdfNahledDataObj n(const_cast<tVDFtvar*>(t), TvarKoruny, Sirka, Vyska, BarvaListu, BarvaKmene);
            // The preview gets the cell's own background as an opaque colour, so the 2 pixel
            // border left around it (96 of 100 pixels are drawn) does not show as a frame.
            const uint32_t bgra =
                0xFF000000u | uint32_t(pozadi.red()) << 16 | uint32_t(pozadi.green()) << 8 | uint32_t(pozadi.blue());
            n.ZobrazNahled(p, r.adjusted(2, 2, -2, -2), bgra, GlPlatno, GlPlatnoSirka, GlPlatnoVyska);
        }
    };
    l->addWidget(Grid->Oblast(), 1);
    auto* dole = new QHBoxLayout;
    aVelky = Tlacitko(this, dole, "aVelky", "Zobrazit vzhled rostliny ve větším okně");
    aVelky->setToolTip(aVelky->text());
    dole->addStretch(1);
    aPouzit = Tlacitko(this, dole, "aPouzit", "Po&užít");
    aPouzit->setDefault(true);
    aZavrit = Tlacitko(this, dole, "aZavrit", "Zavřít");
    l->addLayout(dole);
    auto povol = [this](int i) {
        aPouzit->setEnabled(TvarBunky(i) != nullptr);
        aVelky->setEnabled(TvarBunky(i) != nullptr);
    };
    // No cell is current yet and the signal reports only changes, so the two buttons are switched
    // off by hand here.
    povol(-1);
    connect(Grid, &tMrizkaKreseb::VybranaZmenena, this, povol);
    connect(Grid, &tMrizkaKreseb::Potvrzena, this, [this](int) { aPouzitExecute(); });
    connect(aPouzit, &QPushButton::clicked, this, &TVzhledForm::aPouzitExecute);
    connect(aVelky, &QPushButton::clicked, this, &TVzhledForm::aVelkyExecute);
    connect(aZavrit, &QPushButton::clicked, this, &QDialog::reject);
    resize(kSloupcu * kBunka + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24, 520);
}

// Defined here because the header only forward-declares tGlOffscreenSurface, and unique_ptr needs
// the complete type to delete it.
TVzhledForm::~TVzhledForm() = default;

// Maps a cell to its shape, giving nullptr for -1 (no current cell) and for anything past the
// list. The sign is tested before the cast, as -1 would turn into a huge size_t.
const tVDFtvar* TVzhledForm::TvarBunky(int i) const {
    return i >= 0 && size_t(i) < Seznam.size() ? Seznam[size_t(i)] : nullptr;
}

void TVzhledForm::Nastav(uint16_t aId, const tTvar& aTvarKoruny, float aSirka, float aVyska, uint8_t aBarvaListu,
                         uint8_t aBarvaKmene) {
    TvarKoruny = aTvarKoruny;
    Sirka = aSirka;
    Vyska = aVyska;
    BarvaListu = aBarvaListu;
    BarvaKmene = aBarvaKmene;
    for (size_t i = 0; i < Seznam.size(); ++i)
        if (Seznam[i]->id == aId) {
            Grid->Vyber(int(i));
            break;
        }
    // The look may have changed while the current cell stayed the same, so the repaint is asked
    // for in every case.
    Grid->update();
}

// Reached from the button and from the grid's confirmation alike. Without a current shape the
// dialog stays open and vyb_id keeps its value.
void TVzhledForm::aPouzitExecute() {
    const tVDFtvar* t = TvarBunky(Grid->Vybrana());
    if (!t) return;
    vyb_id = t->id;
    accept();
}

void TVzhledForm::aVelkyExecute() {
    if (const tVDFtvar* t = TvarBunky(Grid->Vybrana()))
        UkazVelkyNahled(const_cast<tVDFtvar*>(t), TvarKoruny, Sirka, Vyska, BarvaListu, BarvaKmene, this);
}

void TVzhledForm::closeEvent(QCloseEvent* e) {
    // Frees the surface at closing instead of holding it until the dialog is destroyed.
    GlPlatno.reset();
    QDialog::closeEvent(e);
}

// ---- vector drawings of perennials ----------------------------------------

TVzhledKvetinyForm::TVzhledKvetinyForm(QWidget* aRodic) : QDialog(aRodic) {
    setObjectName(QStringLiteral("VzhledKvetinyForm"));
    setWindowTitle(U("Vzhled květiny"));
    auto* l = new QVBoxLayout(this);
    grKresby = new tMrizkaKreseb(this);
    grKresby->setObjectName(QStringLiteral("grKresby"));
    grKresby->NastavRozmery(6, 100, 100, 1);
    grKresby->SmiVybrat = [this](int i) { return i >= 0 && size_t(i) < KresbyKDispozici.size(); };
    grKresby->KresliBunku = [this](QPainter& p, const QRect& r, int i, bool vybrana) {
        // The grid keeps at least one row even for an empty list, so cells without a drawing can
        // be asked for. NahledKresby indexes the list unchecked and relies on this test.
        if (i < 0 || size_t(i) >= KresbyKDispozici.size()) {
            p.fillRect(r, palette().color(QPalette::Base));
            return;
        }
        p.drawImage(r.topLeft(), NahledKresby(i, r.size(), vybrana));
        if (vybrana) {
            p.setPen(palette().color(QPalette::Highlight));
            // Four nested one-pixel frames make a border 4 pixels thick. The extra -1 is there
            // because drawRect covers one pixel more than the rectangle's width and height, which
            // would spill into the gap between cells.
            for (int k = 0; k < 4; ++k) p.drawRect(r.adjusted(k, k, -k - 1, -k - 1));
        }
    };
    l->addWidget(grKresby->Oblast(), 1);
    auto* pod = new QHBoxLayout;
    pod->addWidget(new QLabel(U("Náhledy:"), this));
    ePozadi = new tBarva(this);
    ePozadi->setObjectName(QStringLiteral("ePozadi"));
    ePozadi->SetCaption(U("Pozadí"));
    ePozadi->SetBarva(194);
    ePozadi->setFixedSize(90, 26);
    pod->addWidget(ePozadi);
    eVelikost = new QSlider(Qt::Horizontal, this);
    eVelikost->setObjectName(QStringLiteral("eVelikost"));
    eVelikost->setRange(50, 200);
    eVelikost->setSingleStep(10);
    eVelikost->setPageStep(50);
    eVelikost->setTickInterval(10);
    eVelikost->setTickPosition(QSlider::TicksBelow);
    eVelikost->setValue(100);
    pod->addWidget(eVelikost, 1);
    aOK = Tlacitko(this, pod, "aOK", "&OK");
    aOK->setDefault(true);
    aStorno = Tlacitko(this, pod, "aStorno", "Storno");
    l->addLayout(pod);
    connect(aOK, &QPushButton::clicked, this, &TVzhledKvetinyForm::aOKExecute);
    connect(aStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(grKresby, &tMrizkaKreseb::Potvrzena, this, [this](int) { aOKExecute(); });
    // A repaint is enough here, because NahledKresby reads the background colour each time it
    // draws a cell.
    connect(ePozadi, &tBarva::OnChange, grKresby, qOverload<>(&QWidget::update));
    // Connected after setValue(100), so that building the dialog does not start a layout.
    connect(eVelikost, &QSlider::valueChanged, this, [this] {
        GlPlatno.reset();  // its size changes
        Rozvrhni();
    });
    const int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize((1 + 100) * 6 + sb + 4 + 24, 520);
}

// Needs the complete types of the surface and of tVdf2Kresba, which the header only
// forward-declares.
TVzhledKvetinyForm::~TVzhledKvetinyForm() = default;

// Only stores the values; showEvent uses aVychoziKresba, so this has to run before the dialog is
// shown. 0 means no drawing to preselect.
void TVzhledKvetinyForm::Nastav(uint8_t aBarvaListu, uint8_t aBarvaKvetu, int32_t aVychoziKresba) {
    BarvaListu = aBarvaListu;
    BarvaKvetu = aBarvaKvetu;
    VychoziKresba = aVychoziKresba;
}

// Fills KresbyKDispozici and KresbyId in step: index i must mean the same drawing in both, so a
// number is added only after its file has loaded. Files that fail to load get no cell.
void TVzhledKvetinyForm::NactiKresby() {
    const tWaitCursor kurzor;
    KresbyKDispozici.clear();
    KresbyId.clear();
    const QDir slozka(Vdf2Cache().SlozkaSKresbami());
    for (const QFileInfo& f :
         slozka.entryInfoList({QStringLiteral("*.vd2")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase)) {
        // Eight hexadecimal digits and ".vd2" make 12 characters: "0000001A.vd2" is drawing 26. A
        // name like "drawing1.vd2" has the right length but fails the number conversion below.
        if (f.fileName().size() != 12) continue;  // also the "$" aliases with their 13 characters
        bool ok = false;
        const uint32_t cislo = f.fileName().left(8).toUInt(&ok, 16);
        if (!ok) continue;
        if (auto k = tVdf2Cache::NactiSoubor(f.filePath())) {
            KresbyKDispozici.push_back(std::move(k));
            KresbyId.push_back(int32_t(cislo));
        }
    }
}

// Setting up the grid again may lose the current cell, so its drawing number is noted first and
// looked up again at the end. 0 stands for nothing to restore.
void TVzhledKvetinyForm::Rozvrhni() {
    const int predtim = grKresby->Vybrana();
    const int32_t vybrane = predtim >= 0 && size_t(predtim) < KresbyId.size() ? KresbyId[size_t(predtim)] : 0;
    const int bunka = int(std::lround(eVelikost->value() * KoeficientZvetseni));
    const int sb = grKresby->Oblast()->verticalScrollBar()->sizeHint().width();
    const int sirka = grKresby->Oblast()->width();
    // Each column takes a cell and a 1 pixel gap, except that the last needs no gap, hence the +
    // 1. With a width of 640, a scroll bar of 16 and cells of 100 this is 621 / 101 = 6. At least
    // one column is kept, since the grid divides by the column count.
    const int sloupcu = std::max(1, (sirka + 1 - sb - 4) / (1 + bunka));
    grKresby->NastavRozmery(sloupcu, bunka, bunka, 1);
    grKresby->NastavPocet(int(KresbyKDispozici.size()));
    grKresby->Oblast()->verticalScrollBar()->setValue(0);
    // Vyber refuses cell 0 when the list is empty; the grid is then just repainted. Otherwise the
    // first cell is the fallback if the noted drawing is not found.
    if (!grKresby->Vyber(0)) grKresby->update();
    for (size_t i = 0; vybrane && i < KresbyId.size(); ++i)
        if (KresbyId[i] == vybrane) grKresby->Vyber(int(i));
    grKresby->update();
}

// The order matters: the files must be loaded before the grid can be laid out, and the grid must
// know its cell count before the initial drawing can be selected.
void TVzhledKvetinyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    NactiKresby();
    Rozvrhni();
    if (VychoziKresba != 0) {
        for (size_t i = 0; i < KresbyId.size(); ++i)
            if (KresbyId[i] == VychoziKresba) grKresby->Vyber(int(i));
        // Used up once, so a later show event does not override what the user has chosen since.
        VychoziKresba = 0;
    }
    grKresby->setFocus();
}

void TVzhledKvetinyForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Before the dialog is visible there is nothing loaded to lay out, and showEvent does it
    // anyway.
    if (isVisible()) Rozvrhni();
}

void TVzhledKvetinyForm::aOKExecute() {
    const int i = grKresby->Vybrana();
    if (i < 0 || size_t(i) >= KresbyId.size()) return;
    VybralKresbu = KresbyId[size_t(i)];
    accept();
}

// Renders one drawing off screen and returns it as an image. A drawing without a flowering part,
// an empty size, or a surface that cannot be made or activated gives the plain background instead.
QImage TVzhledKvetinyForm::NahledKresby(int i, QSize aVelikost, bool aVybrana) {
    const QColor pozadi = aVybrana ? QColor(102, 255, 102) : ZBgra(ColourCodeBgra(ePozadi->Barva()));
    QImage prazdny(aVelikost, QImage::Format_RGB32);
    prazdny.fill(pozadi);
    const tVdf2Kresba* k = KresbyKDispozici[size_t(i)].get();
    const tVdf2Tvar* t = k->Cast(tVdf2Kresba::cKvet);
    if (!t || aVelikost.isEmpty()) return prazdny;
    // The surface is reused while the cell size stays the same. The old one is released before the
    // new one is made, so two never exist together.
    if (!GlPlatno || GlPlatnoVelikost != aVelikost) {
        GlPlatno.reset();
        GlPlatno = VytvorPovrchNahledu(aVelikost);
        GlPlatnoVelikost = aVelikost;
    }
    if (!GlPlatno || !GlPlatno->Activate()) return prazdny;
    glViewport(0, 0, aVelikost.width(), aVelikost.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // the drawing's own bounds fitted into the cell with a small margin, standing on its foot
    const double w = std::max(1e-6f, t->MaxX - t->MinX), h = std::max(1e-6f, t->MaxY - t->MinY);
    // Drawing units per pixel, taken from the tighter direction so that the whole drawing fits
    // undistorted. A drawing of 50 x 100 units in a 100 x 100 cell gives max(0.5, 1) * 1.1 = 1.1,
    // so the view spans 110 units and the drawing is about 91 pixels high. The lower limit on w
    // and h keeps the view from collapsing to zero width.
    const double s = std::max(w / aVelikost.width(), h / aVelikost.height()) * 1.1;
    const double cx = (t->MinX + t->MaxX) / 2, cy = (t->MinY + t->MaxY) / 2;
    glOrtho(cx - s * aVelikost.width() / 2, cx + s * aVelikost.width() / 2, cy - s * aVelikost.height() / 2,
            cy + s * aVelikost.height() / 2, -5, 5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The surface is shared by successive cells, so state may be left over from the last drawing.
    // glClear obeys the scissor box and the write masks, so these are reset before it.
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(float(pozadi.redF()), float(pozadi.greenF()), float(pozadi.blueF()), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    k->GlVykresli(tVdf2Kresba::cKvet, BarvaListu, BarvaKvetu, true);
    glFinish();
    // The pixels must be read while the surface is still active, thus before Deactivate.
    const QImage obr = GlReadColourImage(aVelikost.width(), aVelikost.height());
    GlPlatno->Deactivate();
    return obr.isNull() ? prazdny : obr;
}
