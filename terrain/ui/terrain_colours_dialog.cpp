/*
 * Edits a terrain's height ramp in a modal dialog. The form works on its own copy, Barvy with
 * Pocet stops in use, and writes it to the caller's ramp only on OK. The paint box keeps no state:
 * it passes painting and mouse events to the form, whose XIndexu and IndexX convert between stop
 * indexes and pixels. A drag runs from TlacitkoDolu through Pohyb to TlacitkoNahoru, which share
 * Tahne and ChceMazat. Zasah and MazatLim must use the same handle geometry as Kresli.
 */
#include "terrain/ui/terrain_colours_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/ui/colour_swatch.h"

namespace {

QColor Rgb(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Swaps red and blue on the way to the chooser and back: red, 0x0000FF, goes in as 0xFFFF0000. On
// cancel, or with no chooser, aRgb stays as it was.
bool VyberBarvuProgramu(uint32_t& aRgb) {
    tSwatchColourChooser* v = SwatchColourChooser();
    if (!v) return false;
    // BGRA: blue in the lowest byte, opaque
    TAlphaColor b = 0xFF000000u | ((aRgb & 0xFF) << 16) | (aRgb & 0xFF00) | ((aRgb >> 16) & 0xFF);
    if (v->VyberBarvuBgra(b, false) != kSwatchChooserOk) return false;
    aRgb = ((b >> 16) & 0xFF) | (b & 0xFF00) | ((b & 0xFF) << 16);
    return true;
}

}  // namespace

tPaintBoxBarev::tPaintBoxBarev(TNastaveniBarevTerenuForm& aForm, QWidget* parent) : QWidget(parent), fForm(aForm) {
    // Qt does not clear the background then, so paintEvent has to cover every pixel; Kresli begins
    // by filling the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pohyb also needs moves without a pressed button, to change the cursor over a handle.
    setMouseTracking(true);
    setMinimumSize(300, 100);
}

void tPaintBoxBarev::paintEvent(QPaintEvent*) {
    // drawn off screen, then copied
    QImage obraz(size(), QImage::Format_RGB32);
    {
        // This painter must end before the image is copied, hence the block.
        QPainter p(&obraz);
        fForm.Kresli(p);
    }
    QPainter(this).drawImage(0, 0, obraz);
}

void tPaintBoxBarev::mousePressEvent(QMouseEvent* e) { fForm.TlacitkoDolu(e->button(), e->position().toPoint()); }
void tPaintBoxBarev::mouseMoveEvent(QMouseEvent* e) { fForm.Pohyb(e->position().toPoint()); }
void tPaintBoxBarev::mouseReleaseEvent(QMouseEvent* e) { fForm.TlacitkoNahoru(e->position().toPoint()); }

TNastaveniBarevTerenuForm::TNastaveniBarevTerenuForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nastavení barev pro znázornění terénu"));
    setProperty("HelpContext", 10);
    VyberBarvu = &VyberBarvuProgramu;
    auto* l = new QVBoxLayout(this);
    PaintBox = new tPaintBoxBarev(*this, this);
    l->addWidget(PaintBox, 1);
    l->addWidget(
        new QLabel(QStringLiteral("Levým tlačítkem můžete přesunout stávající barvu nebo přidat barvu novou."), this));
    l->addWidget(new QLabel(QStringLiteral("Pravým tlačítkem je možné barvu změnit."), this));
    auto* tl = new QHBoxLayout;
    auto* rozmistit = new QPushButton(QStringLiteral("Rozmístit rovnoměrně"), this);
    rozmistit->setToolTip(QStringLiteral("Rozmístit body v rovnoměrných vzdálenostech"));
    auto* standardni = new QPushButton(QStringLiteral("Standardní nastavení"), this);
    standardni->setToolTip(QStringLiteral("Standardní nastavení barev pro znázornění výšek"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("bOK"));
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("bStorno"));
    tl->addWidget(rozmistit);
    tl->addWidget(standardni);
    tl->addStretch(1);
    tl->addWidget(ok);
    tl->addWidget(storno);
    l->addLayout(tl);
    connect(rozmistit, &QPushButton::clicked, this, [this] { RozmistitRovnomerne(); });
    connect(standardni, &QPushButton::clicked, this, [this] { StandardniNastaveni(); });
    connect(ok, &QPushButton::clicked, this, [this] { aOKExecute(); });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    SpocitejMetriky();
}

// Scales the 96 dpi sizes, halves rounded up: at 144 dpi k is 1.5 and cTahlo becomes 8. Drawing
// and hit testing read the same fields, so they scale together.
void TNastaveniBarevTerenuForm::SpocitejMetriky() {
    const double k = logicalDpiX() > 0 ? logicalDpiX() / 96.0 : 1.0;
    auto s = [k](int v) { return int(std::lround(v * k)); };
    cHorni = s(5), cLevy = s(15), cPravy = s(15), cDolni = s(40), cSipkaDelka = s(8), cSipkaSikme = s(4), cTahlo = s(5),
    cTahloVyska = s(12);
}

// Only the pointer to the caller's ramp is kept until OK, so that ramp must outlive the dialog's
// use of it.
void TNastaveniBarevTerenuForm::Nastav(tTeren* aTeren, tBarvyTerenu* aBarvy) {
    Teren = aTeren;
    OrigBarvy = aBarvy;
    if (aBarvy) Barvy = *aBarvy;
    Pocet = PocetBarevTerenu(Barvy);
    PaintBox->update();
}

void TNastaveniBarevTerenuForm::aOKExecute() {
    if (OrigBarvy) *OrigBarvy = Barvy;
    accept();
}

void TNastaveniBarevTerenuForm::RozmistitRovnomerne() {
    // The end stops keep their places, taken to be 0 and 254. With four stops the inner ones land
    // on 85 and 169; with two nothing moves.
    for (int i = 1; i + 1 < Pocet; ++i) Barvy[size_t(i)].ind = uint8_t(std::nearbyint(i * 254.0 / (Pocet - 1)));
    PaintBox->update();
}

void TNastaveniBarevTerenuForm::StandardniNastaveni() {
    Barvy = VychoziBarvyTerenu();
    Pocet = PocetBarevTerenu(Barvy);
    PaintBox->update();
}

int TNastaveniBarevTerenuForm::XIndexu(int aInd) const {
    const QRect r = PaintBox->rect();
    return r.left() + cLevy + (r.right() - r.left() - cLevy - cPravy) * aInd / 254;
}

// Both conversions truncate, so they are not exact inverses: in a box 420 wide at 96 dpi the span
// is 389, index 127 goes to x 209, and IndexX(209) gives 126.
int TNastaveniBarevTerenuForm::IndexX(int x) const {
    const QRect r = PaintBox->rect();
    const int w = r.right() - r.left() - cLevy - cPravy;
    return w > 0 ? (x - r.left() - cLevy) * 254 / w : 0;
}

// The lower edge of the handle row, at 96 dpi bottom + 8 + 12 - 40, that is 20 pixels above the
// bottom of the box.
int TNastaveniBarevTerenuForm::MazatLim() const {
    return PaintBox->rect().bottom() + cSipkaDelka + cTahloVyska - cDolni;
}

// Where handles overlap, the lower index wins.
int TNastaveniBarevTerenuForm::Zasah(QPoint p) const {
    const int horni = PaintBox->rect().bottom() + cSipkaDelka - cDolni;
    for (int i = 0; i < Pocet; ++i)
        if (std::abs(XIndexu(Barvy[size_t(i)].ind) - p.x()) <= cTahlo && p.y() >= horni && p.y() <= horni + cTahloVyska)
            return i;
    return -1;
}

// Callers pass room for 255 entries, one per index 0..254. With no terrain bound, a temporary one
// expands the ramp.
void TNastaveniBarevTerenuForm::Tabulka(uint32_t* aKam) const {
    std::array<uint32_t, 256> textura{};
    if (Teren)
        Teren->PripravPaletuTerenu(Barvy, aKam, textura, nullptr, nullptr);
    else
        tTeren().PripravPaletuTerenu(Barvy, aKam, textura, nullptr, nullptr);
}

void TNastaveniBarevTerenuForm::Kresli(QPainter& p) {
    const QRect r = PaintBox->rect();
    const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    p.fillRect(r, PaintBox->palette().color(QPalette::Window));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(L + cLevy - 1, T + cHorni), QPoint(R - cPravy + 2, B - cDolni + 1)));
    // the handles
    const int hy = B - cDolni + cSipkaDelka;
    for (int i = 0; i < Pocet; ++i) {
        const int x = XIndexu(Barvy[size_t(i)].ind);
        // Stop 0 is never dragged, which lets 0 in Tahne mean no drag.
        const bool tazena = Tahne > 0 && i == Tahne;
        const bool mazat = tazena && ChceMazat;
        const int y = mazat ? hy + cTahloVyska : hy;
        const QRect h(QPoint(x - cTahlo, y), QPoint(x + cTahlo + 1, y + cTahloVyska));
        p.setPen(mazat ? QColor(128, 128, 128) : QColor(Qt::black));
        p.setBrush(mazat ? QColor(192, 192, 192) : Rgb(Barvy[size_t(i)].Barva));
        p.drawRect(h);
        if (mazat) {
            p.drawLine(h.topLeft(), h.bottomRight());
            p.drawLine(h.topRight(), h.bottomLeft());
        }
        p.setPen(tazena && !mazat ? QColor(Qt::red) : QColor(Qt::black));
        if (mazat) {
            // an arrow pointing down below the handle
            const int y0 = h.bottom() + 1, y1 = y0 + cSipkaDelka;
            p.drawLine(x, y0, x, y1);
            p.drawLine(x - cSipkaSikme, y1 - cSipkaSikme, x, y1);
            p.drawLine(x + cSipkaSikme, y1 - cSipkaSikme, x, y1);
        } else {
            const int y0 = B - cDolni + 1;
            p.drawLine(x, y, x, y0);
            p.drawLine(x - cSipkaSikme, y0 + cSipkaSikme, x, y0);
            p.drawLine(x + cSipkaSikme, y0 + cSipkaSikme, x, y0);
        }
    }
    // the ramp
    uint32_t tabulka[255] = {};
    Tabulka(tabulka);
    const int W = R - L - cLevy - cPravy + 1;
    if (W <= 0) return;
    for (int x = L + cLevy; x <= R - cPravy + 1; ++x) {
        // With W = 390 the offset runs from 0 to 390, so the first column shows entry 0 and the
        // last entry 254.
        const int i = std::clamp(int(std::nearbyint((x - L - cLevy) * 254.0 / W)), 0, 254);
        p.setPen(Rgb(tabulka[i]));
        p.drawLine(x, T + cHorni + 1, x, B - cDolni);
    }
}

void TNastaveniBarevTerenuForm::TlacitkoDolu(Qt::MouseButton aTlacitko, QPoint p) {
    ChceZmenitBarvu = -1;
    if (Tahne > 0) return;
    const int zasah = Zasah(p);
    if (aTlacitko == Qt::RightButton) {
        // Only noted here; the chooser opens when the button is released.
        ChceZmenitBarvu = zasah;
        return;
    }
    if (aTlacitko != Qt::LeftButton) return;
    // Only inner stops can be dragged. A press on an end handle goes on to the adding of a stop,
    // like a press beside the handles.
    if (zasah > 0 && zasah < Pocet - 1) {
        Tahne = zasah;
    } else {
        if (Pocet >= int(Barvy.size())) return;
        int k = -1;
        // The comparisons are strict: k stays -1 for a press outside the ramp or exactly on a
        // stop's x.
        for (int i = 0; i + 1 < Pocet; ++i)
            if (XIndexu(Barvy[size_t(i)].ind) < p.x() && XIndexu(Barvy[size_t(i + 1)].ind) > p.x()) k = i;
        if (k < 0) return;
        const int i0 = Barvy[size_t(k)].ind, i1 = Barvy[size_t(k + 1)].ind;
        // The neighbours must be at least 11 apart: between 100 and 111 the new stop can take 105
        // or 106. This also keeps the clamp's lower bound below its upper one.
        if (i1 - i0 < 2 * cOdstupSousednichInd + 1) return;
        const int ind = std::clamp(IndexX(p.x()), i0 + cOdstupSousednichInd, i1 - cOdstupSousednichInd);
        uint32_t tabulka[255] = {};
        // The new stop takes the colour the ramp already has at its index, so the table is made
        // before the stops shift.
        Tabulka(tabulka);
        for (int i = Pocet; i > k + 1; --i) Barvy[size_t(i)] = Barvy[size_t(i - 1)];
        Barvy[size_t(k + 1)] = {uint8_t(ind), tabulka[ind]};
        ++Pocet;
        // At least 1, so the same press goes on as a drag of the new stop.
        Tahne = k + 1;
    }
    // The height is not tested before adding: a press below the row adds a stop already marked for
    // deletion, and the release removes it unless it is moved back up.
    ChceMazat = p.y() > MazatLim();
    PaintBox->update();
}

void TNastaveniBarevTerenuForm::Pohyb(QPoint p) {
    if (Tahne <= 0) {
        const int z = Zasah(p);
        PaintBox->setCursor(z > 0 && z < Pocet - 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    int ind = std::clamp(IndexX(p.x()), 0, 254);
    // Both neighbours exist, as the dragged stop is an inner one. Between stops at 100 and 140 it
    // moves within 105..135, so the order of stops holds.
    ind = std::max(ind, Barvy[size_t(Tahne - 1)].ind + cOdstupSousednichInd);
    ind = std::min(ind, Barvy[size_t(Tahne + 1)].ind - cOdstupSousednichInd);
    const bool mazat = p.y() > MazatLim();
    if (ind == Barvy[size_t(Tahne)].ind && mazat == ChceMazat) return;
    Barvy[size_t(Tahne)].ind = uint8_t(ind);
    ChceMazat = mazat;
    PaintBox->update();
}

void TNastaveniBarevTerenuForm::TlacitkoNahoru(QPoint) {
    if (Tahne > 0) {
        if (ChceMazat) {
            // Clearing the last entry matters when the array is full, as it would otherwise remain
            // twice. The end stops cannot be dragged, so at least two stops are left.
            for (int i = Tahne; i + 1 < int(Barvy.size()); ++i) Barvy[size_t(i)] = Barvy[size_t(i + 1)];
            Barvy.back() = {};
            --Pocet;
        }
        Tahne = 0;
        ChceMazat = false;
        PaintBox->update();
        return;
    }
    if (ChceZmenitBarvu >= 0 && ChceZmenitBarvu < Pocet) {
        const int i = ChceZmenitBarvu;
        // Cleared before the chooser opens, so a release handled meanwhile cannot start it again.
        ChceZmenitBarvu = -1;
        uint32_t c = Barvy[size_t(i)].Barva;
        if (VyberBarvu && VyberBarvu(c)) {
            Barvy[size_t(i)].Barva = c & 0x00FFFFFFu;
            PaintBox->update();
        }
    }
}

bool UpravBarvyTerenu(tTeren* aTeren, tBarvyTerenu& aBarvy, QWidget* aRodic) {
    TNastaveniBarevTerenuForm f(aRodic);
    f.Nastav(aTeren, &aBarvy);
    return f.exec() == QDialog::Accepted;
}
