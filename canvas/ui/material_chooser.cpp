/*
 * Lets the user choose a hatched colour, a built-in texture or a texture of their own as a
 * material. The frame edits a private copy, fPrac, and previews it through a second copy, fUkazka;
 * PrevezmiData writes the result to the caller's material when the dialog is confirmed, so
 * cancelling leaves that material as it was. The grids and hatch samples keep little state and
 * pass clicks to the frame. Programove marks changes made by code, so that handlers do not treat
 * them as the user's. A small sample frame opens the dialog from other windows.
 */
#include "canvas/ui/material_chooser.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/manufacturer_catalogues.h"
#include "canvas/material.h"
#include "canvas/texture_catalogue.h"
#include "canvas/ui/manufacturer_info_form.h"
#include "canvas/ui/user_texture_dialog.h"
#include "canvas/user_textures.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "core/program_collation.h"
#include "core/ui/colour_swatch.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {
// The grid of recent materials is 3 x 43 = 129 pixels wide and 20 x 43 = 860 high, and has room
// for 60 entries.
constexpr int kBunkaMinulych = 43;
constexpr int kSloupcuMinulych = 3;
constexpr int kRadkuMinulych = 20;

/// Lengths of the dialog scaled from 96 pixels per inch.
int Dpi() { return qApp && qApp->primaryScreen() ? int(qApp->primaryScreen()->logicalDotsPerInch()) : 96; }

QString Format2n(double v) { return FormatFloatValue(QStringLiteral("%.2n"), v, UserNumberFormat()); }

/// The catalogue index of a texture (a user texture's identity holds its uid only); -1 for none.
int IndexVKatalogu(const tTextura* t) {
    // Entries are compared by address, so the pointer must come from the current catalogue. A null
    // texture ends the loop at once and gives -1.
    for (int i = 0; t && i < Textury().Count(); ++i)
        if (Textury().Dej(i) == t) return i;
    return -1;
}

}  // namespace

// --- the grids -----------------------------------------------------------------

/// The textures of the selected category as a grid of previews.
class tMrizkaTextur : public QWidget {
public:
    // Created without a parent, because the scroll area it is put into takes ownership. The strong
    // focus policy is needed for the arrow keys and the dotted frame.
    tMrizkaTextur(TfrMaterialFrame* aFrame, bool aVlastni) : QWidget(nullptr), fFrame(aFrame), fVlastni(aVlastni) {
        setFocusPolicy(Qt::StrongFocus);
    }
    int Sloupcu = 1;
    int Bunka = 64;
    int Pozice = 0;  ///< the current cell's running position in the category

    // Without a selected category the count is 0, which makes the key handler refuse every move.
    int Pocet() const {
        const auto* k = fFrame->VybranaKategorie(fVlastni);
        return k ? int(k->size()) : 0;
    }
    /// Columns as fit the visible width, rows as the category needs.
    void Rozmer(int aSirka) {
        // With a visible width of 500 and cells of 81, (500 - 4) / 81 gives 6 columns. Thirteen
        // textures then need (13 - 1) / 6 + 1 = 3 rows, and twelve need 2. Both counts are at
        // least 1, so the divisions by Sloupcu elsewhere hold even in a very narrow window.
        Sloupcu = std::max(1, (aSirka - 4) / Bunka);
        const int radku = std::max(1, (Pocet() - 1) / Sloupcu + 1);
        setFixedSize(Sloupcu * Bunka, radku * Bunka);
        update();
    }
    // Cells run row by row: with 6 columns, position 7 is the second cell of the second row.
    // mousePressEvent does the reverse and must be changed together with this.
    QRect Obdelnik(int aPozice) const {
        return {(aPozice % Sloupcu) * Bunka, (aPozice / Sloupcu) * Bunka, Bunka, Bunka};
    }
    // Moves the current cell and scrolls to it, but leaves the working material alone;
    // VyberTexturu is the one that changes it.
    void UkazPozici(int aPozice) {
        Pozice = aPozice;
        // The direct parent is the scroll area's viewport, so the area itself is two levels up. A
        // margin of half a cell around the centre brings the whole cell into view.
        if (auto* s = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
            s->ensureVisible(Obdelnik(aPozice).center().x(), Obdelnik(aPozice).center().y(), Bunka / 2, Bunka / 2);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const auto* k = fFrame->VybranaKategorie(fVlastni);
        p.fillRect(rect(), palette().color(QPalette::Base));
        if (!k) return;
        const int okraj = fFrame->SirkaOkraje;
        for (int i = 0; i < int(k->size()); ++i) {
            const QRect r = Obdelnik(i);
            tTextura* t = Textury().Dej((*k)[size_t(i)]);
            // The highlight fills the whole cell and the preview then covers its middle, leaving a
            // coloured border of SirkaOkraje. It marks the texture of the working material, while
            // the dotted frame below marks the keyboard position; the two can be different cells.
            if (t && fFrame->Prac().JeTatoTextura(t)) p.fillRect(r, palette().color(QPalette::Highlight));
            const QRect ram = r.adjusted(okraj, okraj, -okraj, -okraj);
            p.setPen(QColor(128, 128, 128));
            p.setBrush(Qt::NoBrush);
            // drawRect with a one pixel pen covers one pixel more than the given width and height,
            // hence the shortening by one.
            p.drawRect(ram.adjusted(0, 0, -1, -1));
            if (t) t->FillRect(p, ram.adjusted(1, 1, -1, -1), 0, 0, 0);
            if (i == Pozice && hasFocus()) {
                p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
                p.drawRect(r.adjusted(1, 1, -2, -2));
            }
        }
    }
    // The button is not tested, so a right click also selects the cell and the context menu then
    // acts on the texture under the pointer. A click past the last texture gives a position that
    // VyberTexturu rejects.
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint b = e->position().toPoint();
        const int poz = (b.y() / Bunka) * Sloupcu + b.x() / Bunka;
        if (b.x() / Bunka >= Sloupcu) return;
        Guarded([this, poz] { fFrame->VyberTexturu(fVlastni, poz); })();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // Selects the cell first, so that the double click handler, which confirms the dialog,
        // takes the texture under the pointer.
        mousePressEvent(e);
        if (fFrame->fDblClick) Guarded(fFrame->fDblClick)();
    }
    void keyPressEvent(QKeyEvent* e) override {
        int poz = Pozice;
        switch (e->key()) {
        case Qt::Key_Left: --poz; break;
        case Qt::Key_Right: ++poz; break;
        case Qt::Key_Up: poz -= Sloupcu; break;
        case Qt::Key_Down: poz += Sloupcu; break;
        // Returning without passing the key on keeps it from the dialog, where Enter would press
        // the default button.
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: return;  // swallowed
        default: QWidget::keyPressEvent(e); return;
        }
        // A move off either end is dropped and does not wrap round: Up from position 2 with 6
        // columns gives -4 and nothing happens.
        if (poz >= 0 && poz < Pocet()) Guarded([this, poz] { fFrame->VyberTexturu(fVlastni, poz); })();
    }

private:
    TfrMaterialFrame* fFrame;
    bool fVlastni;
};

/// The recently used materials, 3 columns by 20 rows.
class tMrizkaMinulych : public QWidget {
public:
    explicit tMrizkaMinulych(TfrMaterialFrame* aFrame) : QWidget(nullptr), fFrame(aFrame) {
        setFixedSize(kSloupcuMinulych * kBunkaMinulych, kRadkuMinulych * kBunkaMinulych);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int r = 0; r < kRadkuMinulych; ++r)
            for (int c = 0; c < kSloupcuMinulych; ++c) {
                const QRect bunka(c * kBunkaMinulych, r * kBunkaMinulych, kBunkaMinulych, kBunkaMinulych);
                const QRect vzorek = bunka.adjusted(2, 2, -2, -2);
                // Slots without a material come back as null and are painted as plain grey
                // squares.
                const tMaterial* m = PouziteMaterialy().Dej(c + r * kSloupcuMinulych);
                p.setBrush(QColor(128, 128, 128));
                if (m)
                    m->FillRect(p, vzorek);
                else
                    p.fillRect(vzorek, QColor(128, 128, 128));
            }
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint b = e->position().toPoint();
        // A click at x 50, y 90 falls in column 1 and row 2, which gives entry 1 + 2 * 3 = 7.
        const int poradi = b.x() / kBunkaMinulych + (b.y() / kBunkaMinulych) * kSloupcuMinulych;
        // shown anew once the click has been handled
        QTimer::singleShot(0, fFrame, Guarded([f = fFrame, poradi] { f->VyberMinuly(poradi); }));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const QPoint b = e->position().toPoint();
        // Taken over directly and not through the timer, because the handler called next may
        // confirm the dialog and needs the material in fPrac already.
        fFrame->VyberMinuly(b.x() / kBunkaMinulych + (b.y() / kBunkaMinulych) * kSloupcuMinulych);
        if (fFrame->fDblClick) Guarded(fFrame->fDblClick)();
    }

private:
    TfrMaterialFrame* fFrame;
};

/// One of the eight hatch styles of a colour material.
class tVzorekSrafy : public QWidget {
public:
    // The style number is also the value stored in Srafy of the working material, so the order of
    // the samples is part of the stored data.
    tVzorekSrafy(TfrMaterialFrame* aFrame, int aStyl, QWidget* parent) : QWidget(parent), Styl(aStyl), fFrame(aFrame) {
        setFixedSize(44, 44);
        setCursor(Qt::PointingHandCursor);
    }
    const int Styl;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect vnitrek = rect().adjusted(3, 3, -3, -3);
        // Style 0 has no background step. For the others a background without colour is shown by
        // the checker pattern, and the foreground brush is laid over it.
        if (Styl != 0) {
            if (fFrame->tBarva2->IsNoColour())
                p.fillRect(vnitrek, QBrush(CheckerBitmap()));
            else
                p.fillRect(vnitrek, QColor::fromRgb(fFrame->tBarva2->BarvaBgra() & 0xFFFFFFu));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(QColor::fromRgb(fFrame->tBarva1->BarvaBgra() & 0xFFFFFFu), StylStetceSrafy(uint8_t(Styl))));
        p.drawRect(vnitrek);
        // The frame is redrawn in both states, so every sample has to be updated when the
        // selection moves, as KlikNaVzorek does.
        const bool vybrany = fFrame->Prac().Srafy == Styl;
        p.setPen(QPen(vybrany ? QColor(0, 0, 128) : palette().color(QPalette::Button), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    void mousePressEvent(QMouseEvent*) override { fFrame->KlikNaVzorek(Styl); }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        fFrame->KlikNaVzorek(Styl);
        if (fFrame->fDblClick) Guarded(fFrame->fDblClick)();
    }

private:
    TfrMaterialFrame* fFrame;
};

// Keeps the pointer and makes no copy: the material must stay alive as long as it is shown, and a
// change made inside it needs an update call to appear. Null shows the bare window colour.
void tVzorekMaterialu::NastavMaterial(const tMaterial* aMaterial) {
    fMaterial = aMaterial;
    update();
}

void tVzorekMaterialu::paintEvent(QPaintEvent*) {
    // drawn into an opaque bitmap of the widget's size, as the sample is
    QImage obraz(size(), QImage::Format_RGB888);
    obraz.fill(palette().color(QPalette::Window));
    {
        // The inner block ends this painter before the finished image is drawn onto the widget.
        QPainter p(&obraz);
        p.setBrush(palette().color(QPalette::Window));
        if (fMaterial) fMaterial->FillRect(p, QRect(QPoint(0, 0), size()));
    }
    QPainter(this).drawImage(0, 0, obraz);
}

// --- the frame -------------------------------------------------------------------

namespace {
/// A track bar with its number box and its "0" button in one row.
QSlider* RadekUpravy(QGridLayout* aMriz, int aRadek, const QString& aPopis, int aMin, int aMax, QSpinBox*& aHodnota,
                     QAction* aNula, QWidget* aRodic) {
    // The slider and the number box share one range, so a value can pass between them unchanged.
    // The slider is returned and the box goes out through aHodnota.
    aMriz->addWidget(new QLabel(aPopis, aRodic), aRadek, 0);
    auto* s = new QSlider(Qt::Horizontal, aRodic);
    s->setRange(aMin, aMax);
    aMriz->addWidget(s, aRadek, 1);
    aHodnota = new QSpinBox(aRodic);
    aHodnota->setRange(aMin, aMax);
    aMriz->addWidget(aHodnota, aRadek, 2);
    auto* b = new QToolButton(aRodic);
    b->setDefaultAction(aNula);
    aMriz->addWidget(b, aRadek, 3);
    return s;
}

QAction* Akce(QObject* aRodic, const QString& aText) {
    auto* a = new QAction(aText, aRodic);
    return a;
}

QToolButton* Tlacitko(QAction* a, QWidget* aRodic) {
    auto* b = new QToolButton(aRodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
}  // namespace

// The actions come first because the texture panels put them on buttons. The categories are filled
// at the end, when both trees, the grids and the handlers exist.
TfrMaterialFrame::TfrMaterialFrame(QWidget* parent)
    : QFrame(parent), fPrac(std::make_unique<tMaterial>()), fUkazka(std::make_unique<tMaterial>()) {
    setObjectName(QStringLiteral("TfrMaterialFrame"));
    // One twenty-fourth of an inch: 4 pixels at 96 dots per inch. UpravRozmery uses the same
    // formula for the cell size, so the two must stay in step.
    SirkaOkraje = std::max(1, Dpi() / 24);

    aPridat = Akce(this, QString::fromUtf8("Přidat"));
    aUpravit = Akce(this, QString::fromUtf8("Upravit"));
    aOdstranit = Akce(this, QString::fromUtf8("Odstranit"));
    aMeritko50 = Akce(this, QStringLiteral("50 %"));
    aMeritko100 = Akce(this, QStringLiteral("100 %"));
    aMeritko150 = Akce(this, QStringLiteral("150 %"));
    aOdstin0 = Akce(this, QStringLiteral("0"));
    aSytost0 = Akce(this, QStringLiteral("0"));
    aJas0 = Akce(this, QStringLiteral("0"));
    aZobrazitWeboveStranky = Akce(this, QString::fromUtf8("Zobrazit webové stránky výrobku"));
    aInformaceOVyrobci = Akce(this, QString::fromUtf8("Informace o výrobci"));
    aNahledyZvetsit = Akce(this, QString::fromUtf8("Zvětšit náhledy textur"));
    aNahledyZmensit = Akce(this, QString::fromUtf8("Zmenšit náhledy textur"));

    auto* hlavni = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    hlavni->addLayout(levy, 1);

    // kind
    auto* skupina = new QGroupBox(QString::fromUtf8("Materiál"), this);
    auto* prepinace = new QHBoxLayout(skupina);
    MatBarva = new QRadioButton(QString::fromUtf8("&Barvy"), skupina);
    MatTextInt = new QRadioButton(QString::fromUtf8("&Standardní textura"), skupina);
    MatTextExt = new QRadioButton(QString::fromUtf8("&Vlastní textura"), skupina);
    // The group keeps one button checked at a time; UkazMaterial lifts that rule for a moment to
    // show a material without a type.
    auto* skupinaPrepinacu = new QButtonGroup(this);
    for (QRadioButton* r : {MatBarva, MatTextInt, MatTextExt}) {
        prepinace->addWidget(r);
        skupinaPrepinacu->addButton(r);
        connect(r, &QRadioButton::toggled, this, [this](bool zapnut) {
            // A switch of kind sends two signals, one from the button going off and one from the
            // button going on; the second alone is handled.
            if (!zapnut || Programove) return;
            UkazPanelyPodlePrepinacu();
            AktualizujUkazku();
        });
    }
    prepinace->addStretch(1);
    levy->addWidget(skupina);

    // colours
    PanelBarva = new QWidget(this);
    auto* barvy = new QVBoxLayout(PanelBarva);
    auto* vzorky = new QHBoxLayout;
    for (int i = 0; i < 8; ++i) {
        auto* v = new tVzorekSrafy(this, i, PanelBarva);
        v->setObjectName(QStringLiteral("Sraf%1").arg(i, 2, 10, QLatin1Char('0')));
        Sraf.push_back(v);
        vzorky->addWidget(v);
    }
    vzorky->addStretch(1);
    barvy->addLayout(vzorky);
    auto* radekBarev = new QHBoxLayout;
    tBarva1 = new tBarva(PanelBarva);
    tBarva1->SetCaption(QString::fromUtf8("Barva popředí"));
    tBarva1->setMinimumSize(140, 28);
    tBarva2 = new tBarva(PanelBarva);
    tBarva2->SetCaption(QString::fromUtf8("Barva pozadí"));
    // The background may have no colour, which gives a hatch with transparent gaps; this
    // permission is not set for the foreground.
    tBarva2->SetSmiBezBarvy(true);
    tBarva2->setMinimumSize(140, 28);
    radekBarev->addWidget(tBarva1);
    radekBarev->addWidget(tBarva2);
    radekBarev->addStretch(1);
    barvy->addLayout(radekBarev);
    auto* pozn = new QLabel(
        QString::fromUtf8("Malé šedé čtverečky znázorňují průhlednost (když je barva pozadí \"bez barvy\")."), PanelBarva);
    pozn->setWordWrap(true);
    barvy->addWidget(pozn);
    barvy->addStretch(1);
    for (tBarva* b : {tBarva1, tBarva2})
        connect(b, &tBarva::OnChange, this, [this] {
            // Both colours are written whichever one changed, and all samples are repainted
            // because they draw with both.
            fPrac->Barva1Bgra = tBarva1->BarvaBgra();
            fPrac->Barva2Bgra = tBarva2->BarvaBgra();
            PanelBarva->update();
            for (auto* v : Sraf) v->update();
            AktualizujUkazku();
        });
    levy->addWidget(PanelBarva, 1);

    // the two texture panels
    auto panelTextur = [this](bool vlastni, QTreeWidget*& strom, tMrizkaTextur*& mrizka, QLabel*& nazev) {
        // Builds one texture panel and hands its tree, grid and name label back through the
        // reference parameters. It is called twice, and the flag decides between the buttons for
        // managing own textures and those for the web page and manufacturer.
        auto* panel = new QWidget(this);
        auto* svisle = new QVBoxLayout(panel);
        svisle->setContentsMargins(0, 0, 0, 0);
        auto* delic = new QSplitter(Qt::Horizontal, panel);
        strom = new QTreeWidget(delic);
        strom->setHeaderHidden(true);
        strom->setRootIsDecorated(false);
        strom->setMinimumWidth(150);
        auto* posuv = new QScrollArea(delic);
        // No horizontal bar is needed, as the number of columns is fitted to the visible width.
        posuv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        posuv->setBackgroundRole(QPalette::Base);
        mrizka = new tMrizkaTextur(this, vlastni);
        posuv->setWidget(mrizka);
        delic->addWidget(strom);
        delic->addWidget(posuv);
        delic->setStretchFactor(1, 1);
        delic->setSizes({180, 500});
        svisle->addWidget(delic, 1);
        nazev = new QLabel(panel);
        nazev->setTextInteractionFlags(Qt::TextSelectableByMouse);
        svisle->addWidget(nazev);
        auto* tlacitka = new QHBoxLayout;
        if (vlastni) {
            for (QAction* a : {aPridat, aUpravit, aOdstranit}) tlacitka->addWidget(Tlacitko(a, panel));
            mrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
            mrizka->addActions({aPridat, aUpravit, aOdstranit});
        } else {
            for (QAction* a : {aZobrazitWeboveStranky, aInformaceOVyrobci}) tlacitka->addWidget(Tlacitko(a, panel));
        }
        tlacitka->addStretch(1);
        for (QAction* a : {aNahledyZmensit, aNahledyZvetsit}) tlacitka->addWidget(Tlacitko(a, panel));
        svisle->addLayout(tlacitka);
        // The signal also comes when code selects a row. Without the guard, showing a material
        // would jump to the first texture of its category and overwrite the choice. The tree
        // pointer is captured by value, as the reference parameter ends with this call.
        connect(strom, &QTreeWidget::currentItemChanged, this, [this, vlastni, strom] {
            if (Programove) return;
            VyberKategorii(vlastni, strom->indexOfTopLevelItem(strom->currentItem()));
        });
        // A vertical bar that appears or vanishes changes the visible width, so the columns are
        // counted again.
        connect(posuv->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { UpravRozmery(); });
        return panel;
    };
    PanelTextInt = panelTextur(false, eKategorieInt, GridTextInt, eTextIntNazev);
    PanelTextExt = panelTextur(true, eKategorieExt, GridTextExt, eTextExtNazev);
    levy->addWidget(PanelTextInt, 1);
    levy->addWidget(PanelTextExt, 1);

    // adjustments of a texture
    PanelTextUpresneni = new QWidget(this);
    auto* upresneni = new QGridLayout(PanelTextUpresneni);
    eUpresneni = new QCheckBox(QString::fromUtf8("Použít upřesňující nastavení textury:"), PanelTextUpresneni);
    upresneni->addWidget(eUpresneni, 0, 0, 1, 4);
    eOdstin = RadekUpravy(upresneni, 1, QString::fromUtf8("Odstín:"), 0, 359, eOdstinHodnota, aOdstin0, PanelTextUpresneni);
    eSytost = RadekUpravy(upresneni, 2, QString::fromUtf8("Sytost:"), -100, 100, eSytostHodnota, aSytost0,
                          PanelTextUpresneni);
    eJas = RadekUpravy(upresneni, 3, QString::fromUtf8("Jas:"), -100, 100, eJasHodnota, aJas0, PanelTextUpresneni);
    eUkazka = new tVzorekMaterialu(PanelTextUpresneni);
    eUkazka->setMinimumSize(120, 90);
    upresneni->addWidget(eUkazka, 0, 4, 4, 1);
    upresneni->setColumnStretch(1, 1);
    upresneni->setColumnStretch(4, 1);
    levy->addWidget(PanelTextUpresneni);

    // scale and rotation
    auto* meritko = new QGridLayout;
    meritko->addWidget(new QLabel(QString::fromUtf8("Měřítko textury:"), this), 0, 0);
    eMeritko = new QSlider(Qt::Horizontal, this);
    // The slider works in steps, not percent; tMaterial converts between steps and the factor. The
    // range fits the int8_t in which the material stores it.
    eMeritko->setRange(-90, 90);
    meritko->addWidget(eMeritko, 0, 1);
    eMeritkoHodnota = new QLineEdit(this);
    eMeritkoHodnota->setMaximumWidth(70);
    meritko->addWidget(eMeritkoHodnota, 0, 2);
    meritko->addWidget(new QLabel(QStringLiteral("%"), this), 0, 3);
    xMeritko = new QLabel(this);
    xMeritko->setMinimumWidth(130);
    meritko->addWidget(xMeritko, 0, 4);
    auto* predvolby = new QHBoxLayout;
    for (QAction* a : {aMeritko50, aMeritko100, aMeritko150}) predvolby->addWidget(Tlacitko(a, this));
    meritko->addLayout(predvolby, 0, 5);
    meritko->addWidget(new QLabel(QString::fromUtf8("Natočení textury (°):"), this), 1, 0);
    eNatoceni = new QSlider(Qt::Horizontal, this);
    eNatoceni->setRange(0, 360);
    meritko->addWidget(eNatoceni, 1, 1);
    eNatoceniHodnota = new QLineEdit(this);
    eNatoceniHodnota->setMaximumWidth(70);
    meritko->addWidget(eNatoceniHodnota, 1, 2);
    meritko->setColumnStretch(1, 1);
    levy->addLayout(meritko);

    // recently used
    auto* minule = new QGroupBox(QString::fromUtf8("Naposledy použité:"), this);
    auto* minuleL = new QVBoxLayout(minule);
    auto* posuvMinulych = new QScrollArea(minule);
    grMinule = new tMrizkaMinulych(this);
    posuvMinulych->setWidget(grMinule);
    posuvMinulych->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    posuvMinulych->setFixedWidth(kSloupcuMinulych * kBunkaMinulych + posuvMinulych->verticalScrollBar()->sizeHint().width() + 6);
    minuleL->addWidget(posuvMinulych);
    hlavni->addWidget(minule);

    // behaviour
    auto upravy = [this](QSlider* s, QSpinBox* h) {
        connect(s, &QSlider::valueChanged, this, [this, h](int v) {
            if (h->value() != v) h->setValue(v);
            if (Programove) return;
            ZmenaUpravy();
        });
        connect(h, &QSpinBox::valueChanged, this, [s](int v) {
            if (s->value() != v) s->setValue(v);
        });
    };
    upravy(eOdstin, eOdstinHodnota);
    upravy(eSytost, eSytostHodnota);
    upravy(eJas, eJasHodnota);
    connect(aOdstin0, &QAction::triggered, this, [this] { eOdstin->setValue(0); });
    connect(aSytost0, &QAction::triggered, this, [this] { eSytost->setValue(0); });
    connect(aJas0, &QAction::triggered, this, [this] { eJas->setValue(0); });
    // The tick changes just the preview; the adjustments stay in fPrac until PrevezmiData decides
    // whether they count.
    connect(eUpresneni, &QCheckBox::toggled, this, [this] { AktualizujUkazku(); });
    // Typed text and the preset buttons all go through the slider, so this is where the scale
    // reaches the working material. The text box is left alone while it has the focus, otherwise
    // the user's half-written number would be reformatted under the cursor.
    connect(eMeritko, &QSlider::valueChanged, this, [this](int v) {
        if (!Programove) fPrac->Meritko = int8_t(v);
        if (!eMeritkoHodnota->hasFocus()) eMeritkoHodnota->setText(Format2n(tMaterial::Meritko2Koef(v) * 100));
        UkazMeritko();
        AktualizujUkazku();
    });
    connect(eMeritkoHodnota, &QLineEdit::textEdited, this, [this](const QString& text) {
        try {
            // Percent are turned into a factor, so 50 becomes 0.5. textEdited is sent for the
            // user's typing but not for setText, which keeps the slider's handler from coming back
            // here.
            eMeritko->setValue(tMaterial::Koef2Meritko(EvaluateExpression(text.trimmed()) / 100));
        } catch (const std::exception&) {
            // a text being typed is not a number yet
        }
    });
    connect(eNatoceni, &QSlider::valueChanged, this, [this](int v) {
        if (!Programove) fPrac->Natoceni = int16_t(v);
        if (!eNatoceniHodnota->hasFocus()) eNatoceniHodnota->setText(QString::number(v));
    });
    connect(eNatoceniHodnota, &QLineEdit::textEdited, this, [this](const QString& text) {
        try {
            // The result is rounded to whole degrees and the slider clamps it, so 400 becomes 360.
            // A text that cannot be evaluated leaves the last rotation in place.
            eNatoceni->setValue(int(std::nearbyint(EvaluateExpression(text.trimmed()))));
        } catch (const std::exception&) {
        }
    });
    connect(aMeritko50, &QAction::triggered, this, [this] { eMeritko->setValue(-10); });
    connect(aMeritko100, &QAction::triggered, this, [this] { eMeritko->setValue(0); });
    connect(aMeritko150, &QAction::triggered, this, [this] { eMeritko->setValue(5); });
    connect(aPridat, &QAction::triggered, this, Guarded([this] { aPridatExecute(); }));
    connect(aUpravit, &QAction::triggered, this, Guarded([this] { aUpravitExecute(); }));
    connect(aOdstranit, &QAction::triggered, this, Guarded([this] { aOdstranitExecute(); }));
    connect(aZobrazitWeboveStranky, &QAction::triggered, this, Guarded([this] {
                // A false result is reported to the user together with the address.
                if (!OtevriWebVyrobce(VybranaTexturaUrl))
                    ShowWarning(QString::fromUtf8("Webovou stránku výrobku „%1“ se nepodařilo otevřít.").arg(VybranaTexturaUrl));
            }));
    connect(aInformaceOVyrobci, &QAction::triggered, this, Guarded([this] { ZobrazInformaceOVyrobci(VybranaTexturaVyrobce); }));
    connect(aNahledyZvetsit, &QAction::triggered, this, [this] {
        // The preview size belongs to the shared catalogue, so both grids have to be laid out
        // again, not just the visible one.
        Textury().ZvetsiVelikostNahledu();
        GridTextInt->update();
        GridTextExt->update();
        UpravRozmery();
    });
    connect(aNahledyZmensit, &QAction::triggered, this, [this] {
        Textury().ZmensiVelikostNahledu();
        GridTextInt->update();
        GridTextExt->update();
        UpravRozmery();
    });

    // Neither call selects a category, so both grids stay empty until a material is shown or the
    // user picks a row.
    NaplnKategorie(false);
    NaplnKategorie(true);
    UkazPanelyPodlePrepinacu();
}

// The unique_ptr members need the complete tMaterial type to destroy it, and it is known here.
TfrMaterialFrame::~TfrMaterialFrame() = default;

void TfrMaterialFrame::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    UpravRozmery();
}

// Sorts the textures of one kind into categories and rebuilds the tree from them. The lists hold
// catalogue indexes, so this has to run again after the catalogue changes.
void TfrMaterialFrame::NaplnKategorie(bool aVlastni) {
    auto& kategorie = aVlastni ? fKategorieExt : fKategorieInt;
    QTreeWidget* strom = aVlastni ? eKategorieExt : eKategorieInt;
    const int8_t umisteni = aVlastni ? 1 : 0;
    QStringList nazvy;
    std::vector<std::vector<int>> seznamy;
    for (int i = 0; i < Textury().Count(); ++i) {
        const tTextura* t = Textury().Dej(i);
        if (!t || t->ID().Umisteni() != umisteni) continue;
        // nazvy and seznamy grow side by side: a name found at position n owns the list at
        // position n, and a new name adds one entry to each.
        int uzel = int(nazvy.indexOf(t->Kategorie()));
        if (uzel < 0) {
            nazvy << t->Kategorie();
            seznamy.emplace_back();
            uzel = int(seznamy.size()) - 1;
        }
        seznamy[size_t(uzel)].push_back(i);
    }
    auto podleNazvu = [](int a, int b) { return CompareTextProgram(Textury().Dej(a)->Nazev(), Textury().Dej(b)->Nazev()) < 0; };
    for (auto& s : seznamy) std::stable_sort(s.begin(), s.end(), podleNazvu);
    // Sorts positions instead of the names, so that names and lists keep matching. If the
    // categories came as Tráva, Beton, the order becomes 1, 0 and both are then read through it.
    std::vector<int> poradi(seznamy.size());
    for (size_t i = 0; i < poradi.size(); ++i) poradi[i] = int(i);
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](int a, int b) { return CompareTextProgram(nazvy[a], nazvy[b]) < 0; });
    // The old value is put back at the end, not simply false, so the method can be called while an
    // outer caller holds the flag. Tree rows and kategorie are filled in the same order, and
    // VybranaKategorie relies on that.
    const bool byloProgramove = std::exchange(Programove, true);
    kategorie.clear();
    strom->clear();
    for (int i : poradi) {
        kategorie.push_back(std::move(seznamy[size_t(i)]));
        strom->addTopLevelItem(new QTreeWidgetItem(QStringList{nazvy[i]}));
    }
    strom->setCurrentItem(nullptr);
    Programove = byloProgramove;
}

// The pointer leads into the frame's own vector and is good until the next NaplnKategorie. With no
// row selected the index is -1 and the result is null.
const std::vector<int>* TfrMaterialFrame::VybranaKategorie(bool aVlastni) const {
    const QTreeWidget* strom = aVlastni ? eKategorieExt : eKategorieInt;
    const auto& kategorie = aVlastni ? fKategorieExt : fKategorieInt;
    // The first grid can ask before both panels have been built.
    if (!strom) return nullptr;
    const int uzel = strom->indexOfTopLevelItem(strom->currentItem());
    return uzel >= 0 && uzel < int(kategorie.size()) ? &kategorie[size_t(uzel)] : nullptr;
}

// Remembers the caller's material as the target of PrevezmiData and works on a copy, so the caller
// must keep it alive until then.
void TfrMaterialFrame::Nastav(tMaterial* aMaterial) {
    fMaterial = aMaterial;
    fPrac->Assign(aMaterial);
    UkazMaterial();
}

void TfrMaterialFrame::NastavRezim(bool aJenVlastniTextury) {
    fJenVlastniTextury = aJenVlastniTextury;
    UkazPanelyPodlePrepinacu();
}

void TfrMaterialFrame::UkazMaterial() {
    // Held through the whole transfer, because the sliders and trees set below would otherwise
    // write intermediate values back into the very copy being shown.
    const bool bylo = std::exchange(Programove, true);
    const tMaterial& m = *fPrac;
    auto* skupina = MatBarva->group();
    // An exclusive group does not let its checked button be unchecked. With the rule off, all
    // three can be off, which is how a material of no definite type is shown.
    if (skupina) skupina->setExclusive(false);
    MatBarva->setChecked(m.Typ == tTypMaterialu::tmBarva);
    MatTextInt->setChecked(m.Typ == tTypMaterialu::tmTextInt);
    MatTextExt->setChecked(m.Typ == tTypMaterialu::tmTextExt);
    if (skupina) skupina->setExclusive(true);
    UkazPanelyPodlePrepinacu();
    tBarva1->SetBarvaBgra(m.Barva1Bgra);
    tBarva2->SetBarvaBgra(m.Barva2Bgra);
    eMeritko->setValue(m.Meritko);
    eMeritkoHodnota->setText(Format2n(tMaterial::Meritko2Koef(m.Meritko) * 100));
    UkazMeritko();
    // Brings any stored angle into 0 to 359: -90 becomes 270, -450 also 270, and 360 becomes 0.
    eNatoceni->setValue(((m.Natoceni % 360) + 360) % 360);
    eNatoceniHodnota->setText(QString::number(eNatoceni->value()));
    eOdstin->setValue(m.Odstin);
    eSytost->setValue(m.Sytost);
    eJas->setValue(m.Jas);
    // The box has no stored counterpart; it is derived from the adjustments, and it is ticked when
    // at least one differs from zero.
    eUpresneni->setChecked(m.Odstin != 0 || m.Sytost != 0 || m.Jas != 0);
    // A built-in texture is stored as its catalogue index and can be looked up directly, while a
    // user texture is stored by identity and its index must be found first.
    if (m.Typ == tTypMaterialu::tmTextInt) UkazTexturuVMrizce(false, m.TextInt);
    if (m.Typ == tTypMaterialu::tmTextExt) {
        const tTextura* t = Textury().DejExtTexturu(m.TextExt);
        if (t) UkazTexturuVMrizce(true, IndexVKatalogu(t));
    }
    for (auto* v : Sraf) v->update();
    Programove = bylo;
    UkazNazevTextury();
    AktualizujUkazku();
    GridTextInt->update();
    GridTextExt->update();
    grMinule->update();
}

// Selects the category and cell of a texture without changing the working material. An index found
// in no category, such as -1, leaves the tree and grid as they were.
void TfrMaterialFrame::UkazTexturuVMrizce(bool aVlastni, int aIndex) {
    const auto& kategorie = aVlastni ? fKategorieExt : fKategorieInt;
    QTreeWidget* strom = aVlastni ? eKategorieExt : eKategorieInt;
    tMrizkaTextur* mrizka = aVlastni ? GridTextExt : GridTextInt;
    for (size_t u = 0; u < kategorie.size(); ++u) {
        const auto it = std::find(kategorie[u].begin(), kategorie[u].end(), aIndex);
        if (it == kategorie[u].end()) continue;
        // Without the flag the tree's handler would run VyberKategorii, which picks the first
        // texture of the category.
        const bool bylo = std::exchange(Programove, true);
        strom->setCurrentItem(strom->topLevelItem(int(u)));
        Programove = bylo;
        // The columns must be right before the cell is scrolled to, since its place is computed
        // from them.
        UpravRozmery();
        mrizka->UkazPozici(int(it - kategorie[u].begin()));
        return;
    }
}

// Shows the panel of the checked button, and the adjustments for both kinds of texture. With no
// button checked all of these panels are hidden.
void TfrMaterialFrame::UkazPanelyPodlePrepinacu() {
    if (fJenVlastniTextury) {
        // The mode for own textures forces its button on; the flag keeps the toggled handler from
        // calling this method again.
        const bool bylo = std::exchange(Programove, true);
        MatTextExt->setChecked(true);
        Programove = bylo;
    }
    MatBarva->setEnabled(!fJenVlastniTextury);
    MatTextInt->setEnabled(!fJenVlastniTextury);
    PanelBarva->setVisible(MatBarva->isChecked());
    PanelTextInt->setVisible(MatTextInt->isChecked());
    PanelTextExt->setVisible(MatTextExt->isChecked());
    PanelTextUpresneni->setVisible(MatTextInt->isChecked() || MatTextExt->isChecked());
    UpravRozmery();
}

void TfrMaterialFrame::UpravRozmery() {
    const int dpi = Dpi();
    const int okraj = std::max(1, dpi / 24);
    // A cell is the preview scaled to the screen, four borders and one pixel. A preview of 64
    // gives 16 + 64 + 1 = 81 at 96 dots per inch and 24 + 96 + 1 = 121 at 144.
    const int bunka = 4 * okraj + Textury().VelikostNahleduPx() * dpi / 96 + 1;
    for (tMrizkaTextur* m : {GridTextInt, GridTextExt}) {
        // Signals from the first panel can arrive while the constructor has not yet made the
        // second grid.
        if (!m) continue;
        m->Bunka = bunka;
        auto* posuv = qobject_cast<QScrollArea*>(m->parentWidget() ? m->parentWidget()->parentWidget() : nullptr);
        const int sirka = posuv ? posuv->viewport()->width() : m->width();
        m->Rozmer(sirka);
        // A category that has become shorter must not leave the current cell beyond its end.
        if (m->Pozice >= m->Pocet()) m->Pozice = 0;
    }
}

void TfrMaterialFrame::VyberKategorii(bool aVlastni, int aUzel) {
    QTreeWidget* strom = aVlastni ? eKategorieExt : eKategorieInt;
    // From the tree's handler the row is already current and this step is skipped. Other callers
    // get the row selected quietly, so that the handler does not start a second pass.
    if (strom->indexOfTopLevelItem(strom->currentItem()) != aUzel) {
        const bool bylo = std::exchange(Programove, true);
        strom->setCurrentItem(strom->topLevelItem(aUzel));
        Programove = bylo;
    }
    if (Programove) return;
    // The new category may need another number of rows, so the grid is resized before it scrolls
    // to the first cell. The first texture then becomes the working material at once.
    UpravRozmery();
    (aVlastni ? GridTextExt : GridTextInt)->UkazPozici(0);
    VyberTexturu(aVlastni, 0);
}

void TfrMaterialFrame::VyberTexturu(bool aVlastni, int aPozice) {
    const auto* k = VybranaKategorie(aVlastni);
    // Positions come straight from mouse clicks, so those outside the category are dropped here,
    // as are calls made while code is setting the controls.
    if (Programove || !k || aPozice < 0 || aPozice >= int(k->size())) return;
    tMrizkaTextur* mrizka = aVlastni ? GridTextExt : GridTextInt;
    mrizka->UkazPozici(aPozice);
    const tTextura* t = Textury().Dej((*k)[size_t(aPozice)]);
    if (!t) return;
    if (!aVlastni) {
        // The texture already in use is not set again. Built-in textures go in by number and user
        // textures through the texture object.
        if (!fPrac->JeTatoTextura(t)) fPrac->SetTextInt(int16_t(t->ID().InterniTexturaId()));
    } else if (t->ID().Umisteni() == 1) {
        fPrac->SetText(t);
    }
    mrizka->update();
    UkazNazevTextury();
    AktualizujUkazku();
}

// Refreshes both name labels and the data of the two product buttons. The working material has one
// type, so at most one label gets a text and the other is cleared.
void TfrMaterialFrame::UkazNazevTextury() {
    VybranaTexturaUrl.clear();
    VybranaTexturaVyrobce.clear();
    for (bool vlastni : {false, true}) {
        QLabel* popis = vlastni ? eTextExtNazev : eTextIntNazev;
        const tTextura* t = nullptr;
        if (!vlastni && fPrac->Typ == tTypMaterialu::tmTextInt) t = Textury().Dej(fPrac->TextInt);
        if (vlastni && fPrac->Typ == tTypMaterialu::tmTextExt) t = Textury().DejExtTexturu(fPrac->TextExt);
        if (!t) {
            popis->clear();
            popis->setToolTip(QString());
            continue;
        }
        QString text = t->Nazev();
        // A texture that failed to load says so in place of its size, and one without known pixel
        // dimensions shows its bare name.
        if (t->ChybaPriNacitani())
            text += QString::fromUtf8(" (chyba při načítání)");
        else if (t->OrigSirkaPx() > 0)
            text += QString::fromUtf8(" (textura %1 x %2 m, %3 x %4 px)")
                        .arg(Format2n(t->SirkaM()), Format2n(t->VyskaM()))
                        .arg(t->OrigSirkaPx())
                        .arg(t->OrigVyskaPx());
        popis->setText(text);
        popis->setToolTip(QFileInfo(t->Soubor()).fileName());
        // The web address and manufacturer are taken from built-in textures alone, so both actions
        // are disabled for a user texture or a colour.
        if (!vlastni) {
            VybranaTexturaUrl = t->Url();
            VybranaTexturaVyrobce = t->Vyrobce();
        }
    }
    aZobrazitWeboveStranky->setEnabled(!VybranaTexturaUrl.isEmpty());
    aInformaceOVyrobci->setEnabled(!VybranaTexturaVyrobce.isEmpty());
}

void TfrMaterialFrame::ZmenaUpravy() {
    // The slider ranges fit the target types: a hue of up to 359 needs int16_t, while -100 to 100
    // fits int8_t.
    fPrac->Odstin = int16_t(eOdstin->value());
    fPrac->Sytost = int8_t(eSytost->value());
    fPrac->Jas = int8_t(eJas->value());
    // Moving a slider away from zero switches the adjustments on by itself. Moving it back to zero
    // does not switch them off.
    if (fPrac->Odstin != 0 || fPrac->Sytost != 0 || fPrac->Jas != 0) eUpresneni->setChecked(true);
    AktualizujUkazku();
}

void TfrMaterialFrame::UkazMeritko() {
    // Step 0 is the original scale, so the label then gives 100 percent and a factor of 1, in the
    // user's number format.
    const double k = tMaterial::Meritko2Koef(eMeritko->value());
    xMeritko->setText(QStringLiteral("%1 % (%2 x)").arg(Format2n(k * 100), Format2n(k)));
}

void TfrMaterialFrame::AktualizujUkazku() {
    if (!eUkazka) return;
    // The preview works on its own copy, so leaving out the adjustments here does not lose them
    // from fPrac; ticking the box again brings them back.
    fUkazka->Assign(fPrac.get());
    if (!eUpresneni->isChecked()) {
        fUkazka->Odstin = 0;
        fUkazka->Sytost = 0;
        fUkazka->Jas = 0;
    }
    // Switching the buttons does not change the type in fPrac before confirmation, so the colour
    // kind has to be put into the preview explicitly.
    if (MatBarva->isChecked()) fUkazka->Typ = tTypMaterialu::tmBarva;
    // The pointer is the same each time; the call is needed because it also repaints the sample.
    eUkazka->NastavMaterial(fUkazka.get());
}

void TfrMaterialFrame::KlikNaVzorek(int aStyl) {
    fPrac->Srafy = uint8_t(aStyl);
    for (auto* v : Sraf) v->update();
    AktualizujUkazku();
}

// Replaces the whole working material, type and adjustments included, and then sets every control
// from it. A click on an empty slot changes nothing.
void TfrMaterialFrame::VyberMinuly(int aPoradi) {
    const tMaterial* m = PouziteMaterialy().Dej(aPoradi);
    if (!m) return;
    fPrac->Assign(m);
    UkazMaterial();
}

// Collects the final state from the controls and copies it to the caller's material. If no kind is
// checked, the type in fPrac stays as it came.
void TfrMaterialFrame::PrevezmiData() {
    if (MatBarva->isChecked()) fPrac->Typ = tTypMaterialu::tmBarva;
    if (MatTextInt->isChecked()) fPrac->Typ = tTypMaterialu::tmTextInt;
    if (MatTextExt->isChecked()) fPrac->Typ = tTypMaterialu::tmTextExt;
    fPrac->Meritko = int8_t(eMeritko->value());
    fPrac->Natoceni = int16_t(eNatoceni->value());
    if (eUpresneni->isChecked()) {
        fPrac->Odstin = int16_t(eOdstin->value());
        fPrac->Sytost = int8_t(eSytost->value());
        fPrac->Jas = int8_t(eJas->value());
    } else {
        // With the box off the adjustments are dropped for good, even when the sliders stand
        // elsewhere.
        fPrac->Odstin = 0;
        fPrac->Sytost = 0;
        fPrac->Jas = 0;
    }
    // Leaving here skips the copy, so a material that came without a type and got none keeps all
    // its data.
    if (fPrac->Typ == tTypMaterialu::tmNezadany) return;  // mixed, nothing chosen
    fPrac->Barva1Bgra = tBarva1->BarvaBgra();
    fPrac->Barva2Bgra = tBarva2->BarvaBgra();
    if (fMaterial) fMaterial->Assign(fPrac.get());
}

// --- the user's own textures ---------------------------------------------------------

void TfrMaterialFrame::PoZmeneVlastnich(int aIndexKVyberu) {
    // Callers have checked that the list exists. The order matters: the list is saved, the
    // catalogue is brought up to date from it, and the tree is then built from the catalogue.
    tDefiniceVlastnichTextur* seznam = ProgramoveVlastniTextury();
    seznam->Uloz(QStringLiteral("Textury2.dat"));
    seznam->DoplnDoTextur();
    NaplnKategorie(true);
    // the working material's own texture stays selected when it is one
    if (fPrac->Typ == tTypMaterialu::tmTextExt)
        if (const tTextura* t = Textury().DejExtTexturu(fPrac->TextExt)) UkazTexturuVMrizce(true, IndexVKatalogu(t));
    // An index given by the caller is shown last and so wins over the texture of the working
    // material.
    if (aIndexKVyberu >= 0) UkazTexturuVMrizce(true, aIndexKVyberu);
    UpravRozmery();
    GridTextExt->update();
    UkazNazevTextury();
}

void TfrMaterialFrame::aPridatExecute() {
    tDefiniceVlastnichTextur* seznam = ProgramoveVlastniTextury();
    if (!seznam) {
        ShowNotAvailable();
        return;
    }
    auto d = std::make_unique<tDefiniceVlastniTextury>();
    TTexturaVlastniForm dialog(*seznam, this);
    dialog.Nastav(d.get(), true);
    if (dialog.exec() != QDialog::Accepted) return;
    // Taken before the definition is moved into the list, because d is empty afterwards.
    const QByteArray uid = d->Uid();
    seznam->Add(std::move(d));
    PoZmeneVlastnich(-1);
    // Finds the new texture by its identity, as its place in the catalogue is known only after the
    // update. Its cell is shown, but it does not become the working material until the user
    // selects it.
    if (const tTextura* t = Textury().DejExtTexturu(uid)) UkazTexturuVMrizce(true, IndexVKatalogu(t));
}

namespace {
/// The user texture of the selected cell of the user grid.
const tTextura* VybranaVlastni(const std::vector<int>* aKategorie, int aPozice) {
    // The stored position may not fit the category, for instance when nothing is selected, so it
    // is checked before use.
    if (!aKategorie || aPozice < 0 || aPozice >= int(aKategorie->size())) return nullptr;
    const tTextura* t = Textury().Dej((*aKategorie)[size_t(aPozice)]);
    return t && t->ID().Umisteni() == 1 ? t : nullptr;
}
}  // namespace

void TfrMaterialFrame::aUpravitExecute() {
    tDefiniceVlastnichTextur* seznam = ProgramoveVlastniTextury();
    if (!seznam || !MatTextExt->isChecked()) return;
    // Works on the current cell of the grid, which need not be the texture of the working
    // material.
    const tTextura* t = VybranaVlastni(VybranaKategorie(true), GridTextExt->Pozice);
    tDefiniceVlastniTextury* d = t ? seznam->NajdiPodleUid(t->ID().ExterniTexturaUid()) : nullptr;
    if (!d) return;
    // The identity is copied before editing, because the texture has to be looked up again once
    // the catalogue has been updated.
    const QByteArray uid = d->Uid();
    TTexturaVlastniForm dialog(*seznam, this);
    dialog.Nastav(d, false);
    if (dialog.exec() != QDialog::Accepted) return;
    PoZmeneVlastnich(-1);
    if (const tTextura* nova = Textury().DejExtTexturu(uid)) UkazTexturuVMrizce(true, IndexVKatalogu(nova));
}

void TfrMaterialFrame::aOdstranitExecute() {
    tDefiniceVlastnichTextur* seznam = ProgramoveVlastniTextury();
    if (!seznam || !MatTextExt->isChecked()) return;
    // The row is remembered now, since PoZmeneVlastnich rebuilds the tree and clears its
    // selection.
    const int uzel = eKategorieExt->indexOfTopLevelItem(eKategorieExt->currentItem());
    const tTextura* t = VybranaVlastni(VybranaKategorie(true), GridTextExt->Pozice);
    tDefiniceVlastniTextury* d = t ? seznam->NajdiPodleUid(t->ID().ExterniTexturaUid()) : nullptr;
    if (!d) return;
    // Any answer other than 1 leaves the texture and its file alone.
    if (AskYesNoCancel(QString::fromUtf8("Opravdu chcete odstranit vlastní texturu (soubor %1 bude smazán)? Textura je v "
                                         "kategorii \"%2\" pod názvem \"%3\".")
                           .arg(d->Soubor, d->Kategorie, d->Nazev)) != 1)
        return;
    // The working material is turned into a plain colour before the removal, so it no longer
    // refers to the texture that is about to go.
    fPrac->SetBarva(7, 0, 0);
    // only a plain name inside the user texture folder is ever deleted
    if (JeProstyNazevObrazku(d->Soubor)) QFile::remove(QDir(SlozkaVlastnichTextur()).filePath(d->Soubor));
    // The list deletes by position, so the definition is first found by its address. d must not be
    // used after this loop.
    for (int i = 0; i < seznam->Count(); ++i)
        if (seznam->GetItem(i) == d) {
            seznam->Delete(i);
            break;
        }
    PoZmeneVlastnich(-1);
    // The working material is a colour now, but the user stays among their own textures.
    const bool bylo = std::exchange(Programove, true);
    MatTextExt->setChecked(true);
    Programove = bylo;
    // If the category lost its last texture, the same row now holds the following category. When
    // there is no such row, nothing is selected.
    if (uzel >= 0 && uzel < eKategorieExt->topLevelItemCount()) VyberKategorii(true, uzel);
    UkazPanelyPodlePrepinacu();
}

// --- the dialog --------------------------------------------------------------------

namespace {
/// Where the dialog was last shown during this run.
struct tGeometrieDialogu {
    bool platna = false;
    bool maximalizovan = false;
    // The rectangle of the window when not maximised, so that leaving the maximised state returns
    // to a sensible size.
    QRect obdelnik;
    QString monitor;
};
tGeometrieDialogu& Geometrie() {
    // One record lives until the program ends and is shared by all dialogs of this kind; it is not
    // written to disk here.
    static tGeometrieDialogu g;
    return g;
}
}  // namespace

TMaterialVyberForm::TMaterialVyberForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("TMaterialVyberForm"));
    setWindowTitle(QString::fromUtf8("Výběr materiálu"));
    setSizeGripEnabled(true);
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    MatFrame = new TfrMaterialFrame(pHlavni);
    l->addWidget(MatFrame);
    aOK = new QAction(QStringLiteral("&OK"), this);
    aStorno = new QAction(QStringLiteral("Storno"), this);
    aZavrit = new QAction(QString::fromUtf8("Zavřít"), this);
    btnOk->setText(aOK->text());
    btnStorno->setText(aStorno->text());
    // Drops the connections from the button to this dialog made by the base class, so that
    // pressing OK runs aOKExecute alone and the dialog is not accepted before the data are taken
    // over.
    disconnect(btnOk, nullptr, this, nullptr);
    connect(btnOk, &QPushButton::clicked, this, Guarded([this] { aOKExecute(); }));
    connect(aOK, &QAction::triggered, this, Guarded([this] { aOKExecute(); }));
    // A double click in a grid or on a hatch sample thus does the same as OK.
    MatFrame->NastavDblClick([this] { aOKExecute(); });
    const tGeometrieDialogu& g = Geometrie();
    if (g.platna) {
        // The normal rectangle is set before maximising, so the window has it to return to.
        setGeometry(g.obdelnik);
        if (g.maximalizovan) setWindowState(Qt::WindowMaximized);
    } else {
        resize(1040, 720);
    }
}

void TMaterialVyberForm::Nastav(tMaterial* aMaterial) {
    // Kept here as well as in the frame, because aOKExecute records this material as recently
    // used.
    fMaterial = aMaterial;
    MatFrame->Nastav(aMaterial);
}

// In this mode the dialog manages the user's textures and returns no material: OK is hidden and
// the other button just closes.
void TMaterialVyberForm::NastavRezim(bool aJenVlastniTextury) {
    fJenVlastniTextury = aJenVlastniTextury;
    MatFrame->NastavRezim(aJenVlastniTextury);
    btnOk->setVisible(!aJenVlastniTextury);
    btnStorno->setText(aJenVlastniTextury ? aZavrit->text() : aStorno->text());
    setWindowTitle(aJenVlastniTextury ? QString::fromUtf8("Správa vlastních textur") : QString::fromUtf8("Výběr materiálu"));
}

void TMaterialVyberForm::aOKExecute() {
    // A double click still arrives here when OK is hidden; it must neither change the material nor
    // close the window.
    if (fJenVlastniTextury) return;
    // The frame has to write into fMaterial first, otherwise the old material would be added to
    // the recently used ones.
    MatFrame->PrevezmiData();
    PouziteMaterialy().PridejPouzity(fMaterial);
    accept();
}

void TMaterialVyberForm::ZapamatujGeometrii() {
    tGeometrieDialogu& g = Geometrie();
    g.platna = true;
    g.maximalizovan = isMaximized();
    g.obdelnik = isMaximized() ? normalGeometry() : geometry();
    g.monitor = screen() ? screen()->name() : QString();
}

// Closing the window and finishing through OK or the cancel button can take different paths, so
// both this and done store the geometry; a second call just overwrites the same record.
void TMaterialVyberForm::closeEvent(QCloseEvent* e) {
    ZapamatujGeometrii();
    TVzorBezPaneluOkForm::closeEvent(e);
}

void TMaterialVyberForm::done(int r) {
    ZapamatujGeometrii();
    TVzorBezPaneluOkForm::done(r);
}

// --- the sample frame ------------------------------------------------------------------

TfrMaterialUkazkaFrame::TfrMaterialUkazkaFrame(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TfrMaterialUkazkaFrame"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Ukazka = new tVzorekMaterialu(this);
    Ukazka->setMinimumSize(48, 24);
    Ukazka->setCursor(Qt::PointingHandCursor);
    // The filter makes the plain sample clickable, so it opens the dialog just like the button.
    Ukazka->installEventFilter(this);
    l->addWidget(Ukazka, 1);
    Button1 = new QPushButton(QString::fromUtf8("Materiál..."), this);
    l->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { ZmenMaterial(); }));
}

// The sample draws from the caller's object itself, so that object must outlive this frame or be
// replaced by another call.
void TfrMaterialUkazkaFrame::Nastav(tMaterial* aMaterial) {
    fMaterial = aMaterial;
    Ukazka->NastavMaterial(aMaterial);
}

bool TfrMaterialUkazkaFrame::eventFilter(QObject* o, QEvent* e) {
    if (o == Ukazka && e->type() == QEvent::MouseButtonRelease) {
        Guarded([this] { ZmenMaterial(); })();
        // The release is used up here and does not reach the sample.
        return true;
    }
    return QFrame::eventFilter(o, e);
}

void TfrMaterialUkazkaFrame::ZmenMaterial() {
    if (!fMaterial) return;
    // Declared outside the block so that the dialog outlives the wait cursor, which covers the
    // slow construction and is gone before the dialog is shown.
    std::unique_ptr<TMaterialVyberForm> dialog;
    {
        tWaitCursor kurzor;
        dialog = std::make_unique<TMaterialVyberForm>(this);
        dialog->Nastav(fMaterial);
    }
    // When the dialog is cancelled the material is unchanged, so there is no repaint and no
    // notice. After OK, PoZmene is called even if the user confirmed the same values.
    if (dialog->exec() != QDialog::Accepted) return;
    Prekresli();
    if (PoZmene) PoZmene();
}

// A repaint is enough, as the dialog has changed the same object that the sample points to.
void TfrMaterialUkazkaFrame::Prekresli() { Ukazka->update(); }
