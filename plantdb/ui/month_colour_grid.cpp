/*
 * Lets the user paint twelve monthly colour codes for three plant parts in a small drawn grid,
 * working on a copy of either a plant record or a filter. The grid holds no colours: it reads them
 * through Radek when painting and reports clicks to KlikNaBunku. The pointer f chooses the mode;
 * Nastav and NastavFiltr set one of d and f and clear the other. Changes stay in w or fw until
 * aOKExecute copies them to the caller's object, which must live until then.
 */
#include "plantdb/ui/month_colour_grid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/palette.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/track_bar.h"
#include "platform/user_interaction.h"

namespace {
constexpr int kSirka = 30, kVyska = 20, kPrvniSirka = 60;
}

/// The 13 x 4 grid of the form: the month numbers, the row names and the codes.
class tMrizkaMesicu : public QWidget {
public:
    // The extra pixel holds the last right and bottom lines, which drawRect puts just outside the
    // cell; the size is 421 x 81.
    explicit tMrizkaMesicu(TDrevinyFrm2Form* f) : QWidget(f), fForm(f) {
        setFixedSize(kPrvniSirka + 12 * kSirka + 1, 4 * kVyska + 1);
    }
    // Pixels 60..89 give column 1 and 90..119 column 2. Pixel 420, the closing line, gives 13,
    // which KlikNaBunku turns away.
    static int Sloupec(int x) { return x < kPrvniSirka ? 0 : 1 + (x - kPrvniSirka) / kSirka; }
    // The reverse of Sloupec: column 2, row 1 starts at 90, 20.
    static QRect Bunka(int c, int r) {
        const int x = c == 0 ? 0 : kPrvniSirka + (c - 1) * kSirka;
        return QRect(x, r * kVyska, c == 0 ? kPrvniSirka : kSirka, kVyska);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        static const char* const kRadky[] = {"", "Olistění", "Květy", "Plody"};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 13; ++c) {
                const QRect b = Bunka(c, r);
                if (r == 0 || c == 0) {
                    p.fillRect(b, palette().color(QPalette::Button));
                    p.setPen(palette().color(QPalette::ButtonText));
                    if (r == 0 && c >= 1)
                        p.drawText(b.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(c));
                    if (c == 0 && r >= 1)
                        p.drawText(b.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(kRadky[r]));
                } else {
                    // The stored code is an index into Paleta, and month c lies at index c - 1.
                    const TColor barva = Paleta[fForm->Radek(r)[size_t(c - 1)]];
                    // Red and blue are swapped into the order QColor expects, and the mask drops
                    // the top byte.
                    p.fillRect(b, QColor::fromRgb(SwapRedBlue(uint32_t(barva)) & 0xFFFFFF));
                }
                // The border follows the fill, because a cell's fill covers the line its left or
                // upper neighbour has drawn along the shared edge.
                p.setPen(palette().color(QPalette::Mid));
                p.drawRect(b);
            }
    }
    void mousePressEvent(QMouseEvent* e) override {
        fKlCol = Sloupec(int(e->position().x()));
        fKlRow = int(e->position().y()) / kVyska;
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const int c = Sloupec(int(e->position().x())), r = int(e->position().y()) / kVyska;
        // Sliding off the pressed cell before the release cancels the click.
        if (c != fKlCol || r != fKlRow) return;
        if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
            fForm->KlikNaBunku(c, r, e->button() == Qt::RightButton);
    }

private:
    TDrevinyFrm2Form* fForm;
    // The cell of the last press; -1 matches no column that Sloupec can return.
    int fKlCol = -1, fKlRow = -1;
};

TDrevinyFrm2Form::TDrevinyFrm2Form(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Nastavení barev"));
    auto* l = new QVBoxLayout(pHlavni);
    l->addWidget(new QLabel(QString::fromUtf8("Barvy olistění, květů a plodů v jednotlivých měsících roku:"), pHlavni));
    Grid = new tMrizkaMesicu(this);
    Grid->setParent(pHlavni);  // the form answers its clicks
    l->addWidget(Grid);
    l->addWidget(new QLabel(QString::fromUtf8("Klepnutím levým tlačítkem do tabulky barvu změníte."), pHlavni));
    l->addWidget(new QLabel(QString::fromUtf8("Pravým tlačítkem můžete barvu z tabulky \"nasát\"."), pHlavni));
    Vybrana = new tBarva(pHlavni);
    Vybrana->SetCaption(QString::fromUtf8("&Vybraná barva"));
    Vybrana->setMinimumWidth(120);
    l->addWidget(Vybrana, 0, Qt::AlignLeft);
    gSvetlost = new QGroupBox(QString::fromUtf8("Parametry pro stínované zobrazení:"), pHlavni);
    auto* fs = new QFormLayout(gSvetlost);
    eSvetlost = new tTrackBar(Qt::Horizontal, gSvetlost);
    eSvetlost->setRange(-60, 60);
    ePlnost = new tTrackBar(Qt::Horizontal, gSvetlost);
    ePlnost->setRange(0, 100);
    fs->addRow(QString::fromUtf8("&Světlost:"), eSvetlost);
    fs->addRow(QString::fromUtf8("&Plnost:"), ePlnost);
    l->addWidget(gSvetlost);
    auto* aObnovit = new QAction(QString::fromUtf8("O&bnovit"), this);
    connect(aObnovit, &QAction::triggered, this, [this] { aObnovitExecute(); });
    auto* bObnovit = new QPushButton(aObnovit->text(), pDolni);
    // The button goes through the action, so both run the same aObnovitExecute.
    connect(bObnovit, &QPushButton::clicked, aObnovit, &QAction::trigger);
    fDolniLayout->insertWidget(0, bObnovit);
    NastavPotvrzeni([this] { aOKExecute(); });
}

// Returns a reference into the working copy, so writing to it edits that copy. A row other than 1
// or 2 gives the fruit, so callers must keep to 1..3.
tMesice& TDrevinyFrm2Form::Radek(int aRadek) {
    if (f) return aRadek == 1 ? fw.Cha.kListy : aRadek == 2 ? fw.Cha.kKvety : fw.Cha.kPlody;
    return aRadek == 1 ? w.Cha.kListy : aRadek == 2 ? w.Cha.kKvety : w.Cha.kPlody;
}

// Takes the record twice: w is edited and kopie stays untouched for aObnovitExecute. The pointer
// must not be null, as it is read at once.
void TDrevinyFrm2Form::Nastav(tDrevina* ad) {
    f = nullptr;
    d = ad;
    w = kopie = *ad;
    // Index 5 is June: the chosen colour starts as that month's leaf colour.
    Vybrana->SetBarva(w.Cha.kListy[5]);
    eSvetlost->setValue(w.Cha.Svetlost);
    ePlnost->setValue(w.Cha.Plnost);
    // An earlier NastavFiltr may have hidden the group.
    gSvetlost->show();
    Grid->update();
}

void TDrevinyFrm2Form::NastavFiltr(tDrevinaFiltr* af) {
    d = nullptr;
    f = af;
    fw = fKopie = *af;
    Vybrana->SetBarva(fw.Cha.kListy[5]);
    // The shading bars are neither filled nor read in filter mode, so they are hidden.
    gSvetlost->hide();
    Grid->update();
}

void TDrevinyFrm2Form::KlikNaBunku(int aSloupec, int aRadek, bool aPrave) {
    // The headings and the pixel beyond the last column arrive here too and are ignored, which
    // also keeps the index within 0..11.
    if (aSloupec < 1 || aSloupec > 12 || aRadek < 1 || aRadek > 3) return;
    uint8_t& kod = Radek(aRadek)[size_t(aSloupec - 1)];
    if (aPrave) {
        Vybrana->SetBarva(kod);
    } else {
        kod = Vybrana->Barva();
        Grid->update();
    }
}

void TDrevinyFrm2Form::aObnovitExecute() {
    if (AskYesNoCancel(QString::fromUtf8("Chcete vrátit původní nastavení barev?")) != 1) return;
    if (f) {
        fw = fKopie;
    } else {
        w = kopie;
        // The bars hold their own values until OK, so restoring w alone would leave the edited
        // ones to be saved.
        eSvetlost->setValue(w.Cha.Svetlost);
        ePlnost->setValue(w.Cha.Plnost);
    }
    Grid->update();
}

void TDrevinyFrm2Form::aOKExecute() {
    // With neither mode set nothing is written and the form just closes.
    if (f) {
        *f = fw;
    } else if (d) {
        // The bars are read here for the first time; their ranges, -60..60 and 0..100, fit into
        // int16_t.
        w.Cha.Svetlost = int16_t(eSvetlost->value());
        w.Cha.Plnost = int16_t(ePlnost->value());
        *d = w;
    }
    accept();
}
