/*
 * Lets the user pick a plant's plan symbol and previews it. The whole state is AktZnacka: above 0
 * it is the id of a user symbol, 0 the standard symbol, and -1 a selection whose plants differ.
 * Filling, the two actions and the library window all change it through SetAktZnacka, which also
 * repaints the preview; writing back reads it and skips -1.
 */
#include "elements/plants/ui/plant_symbol_frame.h"

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/area_hatching.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/ui/symbol_library_window.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_data.h"

namespace {

/// The 98 x 98 px preview; a click chooses a symbol.
class tNahledZnacky : public QWidget {
public:
    // The frame is kept in its own pointer because parentWidget() would not give it: adding the
    // preview to the group box's layout makes the box its parent.
    explicit tNahledZnacky(TZnackaRostlinyFrame* aFrame) : QWidget(aFrame), fFrame(aFrame) {
        setFixedSize(98, 98);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        fFrame->KresliNahled(p, rect(), devicePixelRatioF());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Releasing the button outside the preview cancels the click. Going through the action
        // gives the click the same path as the tool button and the context menu.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fFrame->aVybrat->trigger();
    }

private:
    TZnackaRostlinyFrame* fFrame;
};

}  // namespace

TZnackaRostlinyFrame::TZnackaRostlinyFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TZnackaRostlinyFrame"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(QString::fromUtf8("Uživatelská značka:"), this);
    l->addWidget(box);
    auto* h = new QHBoxLayout(box);
    pxZnacka = new tNahledZnacky(this);
    pxZnacka->setObjectName(QStringLiteral("pxZnacka"));
    pxZnacka->setToolTip(QString::fromUtf8("Půdorysná značka rostliny"));
    h->addWidget(pxZnacka, 0, Qt::AlignTop);

    aVybrat = new QAction(QString::fromUtf8("&Vybrat značku..."), this);
    aVybrat->setToolTip(QString::fromUtf8("Vybrat uživatelskou značku"));
    // A tool button shows the icon text, which would lose the dots that say a window opens.
    aVybrat->setIconText(aVybrat->text());
    aStandardni = new QAction(QString::fromUtf8("&Standardní"), this);
    aStandardni->setToolTip(QString::fromUtf8("Použít standardní značku"));
    aStandardni->setIconText(aStandardni->text());
    connect(aVybrat, &QAction::triggered, this, [this] { aVybratExecute(); });
    connect(aStandardni, &QAction::triggered, this, [this] { SetAktZnacka(0); });
    pxZnacka->setContextMenuPolicy(Qt::ActionsContextMenu);
    pxZnacka->addAction(aVybrat);
    pxZnacka->addAction(aStandardni);

    auto* tlacitka = new QVBoxLayout();
    for (QAction* a : {aVybrat, aStandardni}) {
        auto* b = new QToolButton(box);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch(1);
    h->addLayout(tlacitka);
}

void TZnackaRostlinyFrame::SetAktZnacka(int16_t aZnacka) {
    AktZnacka = aZnacka;
    pxZnacka->update();
}

void TZnackaRostlinyFrame::aVybratExecute() {
    // A mixed selection (-1) enters the library window as 0. If the choice is not confirmed,
    // AktZnacka keeps its -1 and the plants keep their own symbols.
    int16_t id = std::max<int16_t>(AktZnacka, 0);
    if (VyberUzivatelskouZnacku(this, id)) SetAktZnacka(id);
}

void TZnackaRostlinyFrame::KresliNahled(QPainter& aPainter, const QRect& aRect, qreal aDpr) {
    // The id is looked up at each paint, and an id the library does not find is drawn as plain
    // background, just like 0 and -1.
    tZnacka* z = AktZnacka > 0 ? UzivatelskeZnacky().NajdiZnacku(AktZnacka) : nullptr;
    if (!z) {
        aPainter.fillRect(aRect, palette().color(QPalette::Button));
        return;
    }
    // Drawn at the screen's pixel density, so that it is sharp at any scaling.
    QImage obraz(QSize(int(std::lround(aRect.width() * aDpr)), int(std::lround(aRect.height() * aDpr))),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled before the symbol is drawn.
    obraz.fill(Qt::white);
    tSrafovaniVPudoryseObj vypln;
    vypln.NastavPlnouBarvu(0x8000, 0.5f);
    z->ZobrazProNahled(&obraz, obraz.rect(), 0xFFFFFF, &vypln);
    // Set after drawing, which works in device pixels. At a ratio of 1.5 the 98 px preview is
    // drawn as 147 px, and the ratio brings it back to 98 on screen.
    obraz.setDevicePixelRatio(aDpr);
    aPainter.drawImage(aRect.topLeft(), obraz);
}

void TZnackaRostlinyFrame::NastavZRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana) {
    // Plants sharing symbol 7 give 7 in both and show it; if the combined value differs from the
    // first, the result is -1.
    SetAktZnacka(aPrvni.Znacka == aKombinovana.Znacka ? aPrvni.Znacka : int16_t(-1));
}

void TZnackaRostlinyFrame::ZapisDoRostliny(tRostlinaObj& aRostlina) const {
    // 0 is written too, as it is a real choice that resets the plant to the standard symbol.
    if (AktZnacka >= 0) aRostlina.Znacka = AktZnacka;
}
