/*
 * Previews of a woody plant in its raster drawings are composed here, for a picker dialog and for
 * a single label. When the dialog is shown it renders one finished image per usable drawing into
 * Nahledy, whose index is the grid's cell number; painting then only copies images. Selecting,
 * painting, enabling the button and confirming all look the cell up through NahledBunky, so they
 * agree on which cells count. Nastav must come before exec, and vyb_id holds the choice only after
 * an accepted result.
 */
#include "plantlook/ui/raster_drawing_picker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "canvas/tarvel_bitmap.h"
#include "core/ui/colour_swatch.h"
#include "plantdb/plant_services.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_databank.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/ui/drawing_picker_grid.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Centres a bitmap on a plain background of the given size. TColor keeps red in the low byte and
// blue in the third, so 0x0000FF is pure red.
QImage NaObrazek(const tTarvelBitmap& b, QSize aVelikost, TColor aPozadi) {
    QImage obr(aVelikost, QImage::Format_RGB32);
    obr.fill(QColor(int(aPozadi & 0xFF), int((aPozadi >> 8) & 0xFF), int((aPozadi >> 16) & 0xFF)));
    QPainter p(&obr);
    // A 190 pixel bitmap in a 192 pixel image starts at 1. A larger bitmap gets a negative start
    // and is cropped evenly on both sides.
    b.Draw(p, QRect((aVelikost.width() - b.Width()) / 2, (aVelikost.height() - b.Height()) / 2, b.Width(), b.Height()));
    return obr;
}

}  // namespace

TNoveKresbyVyberForm::TNoveKresbyVyberForm(QWidget* aRodic) : QDialog(aRodic) {
    setObjectName(QStringLiteral("NoveKresbyVyberForm"));
    setWindowTitle(U("Nové kresby rostlin"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    Grid = new tMrizkaKreseb(this);
    Grid->NastavRozmery(kSloupcu, kBunka, kBunka);
    Grid->NastavPocet(0);
    Grid->SmiVybrat = [this](int i) { return NahledBunky(i) != nullptr; };
    Grid->KresliBunku = [this](QPainter& p, const QRect& r, int i, bool vybrana) {
        p.fillRect(r, vybrana ? palette().color(QPalette::Highlight) : QColor(Qt::white));
        // The image is 8 pixels smaller than the cell (192 of 200), so an offset of 4 leaves an
        // even frame in which the highlight colour shows.
        if (const tNahled* n = NahledBunky(i)) p.drawImage(r.topLeft() + QPoint(4, 4), n->NahledBmp);
    };
    l->addWidget(Grid->Oblast(), 1);
    auto* dole = new QHBoxLayout;
    BarvaPozadi = new tBarva(this);
    BarvaPozadi->setObjectName(QStringLiteral("BarvaPozadi"));
    BarvaPozadi->SetCaption(U("Pozadí"));
    BarvaPozadi->setToolTip(U("Barva pozadí"));
    BarvaPozadi->SetBarva(245);
    BarvaPozadi->SetBarvaBgra(0xFFDDDDDDu);
    BarvaPozadi->PrepniDoBgra();
    BarvaPozadi->setFixedSize(90, 26);
    dole->addWidget(BarvaPozadi);
    dole->addStretch(1);
    aPouzit = new QPushButton(U("Po&užít"), this);
    aPouzit->setObjectName(QStringLiteral("aPouzit"));
    aPouzit->setDefault(true);
    aPouzit->setEnabled(false);
    aZavrit = new QPushButton(U("Zavřít"), this);
    aZavrit->setObjectName(QStringLiteral("aZavrit"));
    aZavrit->setAutoDefault(false);
    dole->addWidget(aPouzit);
    dole->addWidget(aZavrit);
    l->addLayout(dole);
    connect(aPouzit, &QPushButton::clicked, this, &TNoveKresbyVyberForm::aPouzitExecute);
    connect(aZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &tMrizkaKreseb::Potvrzena, this, [this](int) { aPouzitExecute(); });
    connect(Grid, &tMrizkaKreseb::VybranaZmenena, this,
            [this](int i) { aPouzit->setEnabled(NahledBunky(i) != nullptr); });
    // The background is part of the finished images, so a new colour means rendering all of them
    // again. While the dialog is hidden this is left to showEvent.
    connect(BarvaPozadi, &tBarva::OnChange, this, [this] {
        if (isVisible()) NaplnNahledy();
    });
    // the form as wide as the columns and a scroll bar, at most the screen
    const int sirka = kSloupcu * kBunka + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * 8 + 4;
    const QScreen* s = QApplication::primaryScreen();
    // Five columns of 200 with a 16 pixel scroll bar need 1036; a screen with 1024 available
    // limits that to 1009. Without a primary screen the full width is used.
    resize(std::min(sirka, s ? s->availableGeometry().width() - 15 : sirka), 661);
}

TNoveKresbyVyberForm::~TNoveKresbyVyberForm() = default;

// The record is only borrowed and is read at every rebuild, including after a colour change, so it
// must stay alive while the dialog is open.
void TNoveKresbyVyberForm::Nastav(int32_t aIdKresby, int32_t aCisloRostliny, const tDrevina* aDrevinap) {
    fIdKresby = aIdKresby;
    fCisloRostliny = aCisloRostliny;
    fDrevinap = aDrevinap;
}

// The pointer leads into Nahledy and becomes invalid at the next NaplnNahledy.
const tNahled* TNoveKresbyVyberForm::NahledBunky(int i) const {
    return i >= 0 && size_t(i) < Nahledy.size() ? &Nahledy[size_t(i)] : nullptr;
}

// Renders the list again but does not look for the current drawing; showEvent calls VyberAktualni
// for that. If neither the record nor the databank yields a plant, the list ends up empty.
void TNoveKresbyVyberForm::NaplnNahledy() {
    const tWaitCursor kurzor;
    Nahledy.clear();
    const tDrevina* d = fDrevinap;
    if (!d && SluzbyRostlin().Banka()) d = SluzbyRostlin().Banka()->RStrom_P(fCisloRostliny);
    const TColor pozadi = BgraToColor(BarvaPozadi->BarvaBgra());
    if (d && d->TypPolozky < 10) {
        tNoveKresbyCache& c = NoveKresbyCache();
        const QSize velikost(kBunka - 8, kBunka - 8);
        // With cells of 200 this is 192 - 2 = 190, a margin of one pixel on each side.
        const int strana = std::max(2, std::min(velikost.width(), velikost.height()) - 2);
        // A drawing that gives no preview gets no cell, so cell numbers can differ from cache
        // indexes; that is why each preview carries its IdKresby.
        for (int i = 0; i < c.Count(); ++i) {
            tNovaKresbaCache* e = c.Items(i);
            // the picker shows the plant's flowers and fruits as well
            if (auto b = NahledKresbyRostliny(*d, e->IdKresby(), strana, true, true, true, true, pozadi))
                Nahledy.push_back({e->IdKresby(), NaObrazek(*b, velikost, pozadi)});
        }
    }
    QPalette pal = Grid->palette();
    pal.setColor(QPalette::Window, QColor(int(pozadi & 0xFF), int((pozadi >> 8) & 0xFF), int((pozadi >> 16) & 0xFF)));
    Grid->setPalette(pal);
    Grid->NastavPocet(int(Nahledy.size()));
    // The new list may be shorter than the old one, so the current cell has to be checked again.
    aPouzit->setEnabled(NahledBunky(Grid->Vybrana()) != nullptr);
}

// Selects the drawing set by Nastav. If it has no preview, an existing selection is kept, or else
// the first cell is tried, which has no effect on an empty list.
void TNoveKresbyVyberForm::VyberAktualni() {
    for (size_t i = 0; i < Nahledy.size(); ++i)
        if (Nahledy[i].IdKresby == fIdKresby) {
            Grid->Vyber(int(i));
            return;
        }
    if (Grid->Vybrana() < 0) Grid->Vyber(0);
}

void TNoveKresbyVyberForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    NaplnNahledy();
    VyberAktualni();
    aPouzit->setEnabled(NahledBunky(Grid->Vybrana()) != nullptr);
    Grid->setFocus();
}

void TNoveKresbyVyberForm::aPouzitExecute() {
    const tNahled* n = NahledBunky(Grid->Vybrana());
    if (!n) return;
    vyb_id = n->IdKresby;
    accept();
}

void DrawRasterPlantDrawingPreview(const tDrevina* d, QLabel* aObrazek, bool aListy, bool aKura, bool aKvety,
                                   bool aPlody, TColor aPozadi) {
    if (!aObrazek) return;
    // At least 1 x 1, so a label that has no room yet still gets a valid image.
    const QSize velikost = aObrazek->contentsRect().size().expandedTo(QSize(1, 1));
    QImage obr(velikost, QImage::Format_RGB32);
    obr.fill(QColor(int(aPozadi & 0xFF), int((aPozadi >> 8) & 0xFF), int((aPozadi >> 16) & 0xFF)));
    // The plain background painted above remains when there is no record or no preview comes back.
    // The -1 is passed in place of a particular drawing number.
    if (d)
        if (auto b = NahledKresbyRostliny(*d, -1, std::min(velikost.width(), velikost.height()), aListy, aKura, aKvety,
                                          aPlody, aPozadi))
            obr = NaObrazek(*b, velikost, aPozadi);
    aObrazek->setPixmap(QPixmap::fromImage(obr));
}
