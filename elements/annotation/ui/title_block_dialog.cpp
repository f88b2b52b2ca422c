/*
 * Edits one or several title blocks in a dialog with a clickable preview, a grid of texts and an
 * editor for the chosen text. Nastav merges the selected blocks into q1 and q2: where the two
 * differ, the selection is mixed and the control is left blank. Text edits go to the working cells
 * BunkyPracovniObj, which UlozEditor fills from the editor before another text is chosen. On
 * confirmation PrectiOvladace has to parse the controls before ZapisDoPrvku writes filled or
 * changed values into a block. Programove marks changes made by the code, so that handlers skip
 * them.
 */
#include "elements/annotation/ui/title_block_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

#include "canvas/colour_mix.h"
#include "canvas/image_object.h"
#include "core/colour_conversions.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "elements/annotation/annotation_services.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

QString Cislo3(double v) { return FormatFloatValue(QStringLiteral("%.3n"), v, UserNumberFormat()); }

/// Line breaks shown on one grid line.
QString JedenRadek(QString t) {
    // The pair has to go first. Otherwise "a\r\nb" would get two marks, one for each character,
    // instead of "a ↵ b".
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" ↵ "));
    t.replace(QLatin1Char('\r'), QStringLiteral(" ↵ "));
    t.replace(QLatin1Char('\n'), QStringLiteral(" ↵ "));
    return t;
}

// TColor keeps red in the lowest byte, then green, then blue, so 0x0000FF is pure red. The top
// byte is ignored and the result is opaque.
QColor Barva(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

void Zaskrtni(QButtonGroup* g, int id) {
    if (id >= 0 && g->button(id)) {
        g->button(id)->setChecked(true);
        return;
    }
    // An exclusive group won't let its checked button be unchecked, so exclusivity is lifted while
    // the buttons are cleared. Afterwards checkedId gives -1, which the dialog reads as "kinds or
    // turns differ".
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(false);
    g->setExclusive(true);
}

/// The value of a text in the working copy as the block shows it at index (1 caption, 2 value).
bool Ukazuje(int aTyp, int aPole, int aPoradi) {
    // True when the layout of kind aTyp has a cell for this field and order. ObnovMrizku greys the
    // grid texts for which it is false.
    for (const tPopisovePole_DefiniceBunky& d : tPopisovePole::Rozlozeni(aTyp))
        if (d.Pole == aPole && d.Poradi == aPoradi) return true;
    return false;
}

}  // namespace

// ---- preview ----

tNahledPopisovehoPole::tNahledPopisovehoPole(TPopisovePoleForm* aForm, QWidget* parent)
    : QWidget(parent), fForm(aForm) {
    setObjectName(QStringLiteral("eNahled"));
    setMinimumSize(240, 90);
}

void tNahledPopisovehoPole::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    p.fillRect(r.adjusted(3, 3, -3, -3), QColor(0xD0, 0xD0, 0xD0));
    const TPopisovePoleForm& f = *fForm;
    for (const tPopisovePole_DefiniceBunky& d : f.Rozlozeni) {
        // Both corners go through the same grid mapping, so neighbouring cells meet without a gap
        // whatever the widget's size.
        const QPoint a = f.MrizkaNaPixel(d.PoziceX, d.PoziceY, r);
        const QPoint b = f.MrizkaNaPixel(d.PoziceX + d.RozsahX, d.PoziceY + d.RozsahY, r);
        const QRect o(a, QPoint(b.x(), b.y()));
        QColor vypln = Qt::white;
        // A cell whose field lies outside the text range has no entry in the working cells. The
        // test keeps Bunka from being asked for it, and the cell is drawn plain white.
        if (d.Pole >= 0 && d.Pole < kPocetPoliPopisovehoPole) {
            const tBunkaPopPoleNova0& t = f.BunkyPracovniObj.Bunka(d.Pole, d.Poradi);
            // The chosen text is red and the other text of the same field pink. Both take
            // precedence over the cell's own background, which counts only if its alpha byte isn't
            // zero.
            if (d.Pole == f.fEditorPole && d.Poradi == f.fEditorPoradi)
                vypln = Qt::red;
            else if (d.Pole == f.fEditorPole)
                vypln = QColor(0xFF, 0xD0, 0xD0);
            else if ((t.BarvaPozadiBgra >> 24) != 0)
                vypln = Barva(BgraToColor(t.BarvaPozadiBgra));
        }
        p.setPen(Qt::black);
        p.setBrush(vypln);
        p.drawRect(o);
        if (d.Pole == kPoleLogo) {
            fForm->fLogo.NakresliNahled(p, o.adjusted(1, 1, -1, -1), 1, 1);
        } else if (d.Pole == kPoleFirma && d.Poradi == 2) {
            const tBunkaPopPoleNova0& t = f.BunkyPracovniObj.Bunka(d.Pole, d.Poradi);
            // The logo stands in for the firm's value while that text is blank, spaces included.
            // The vertical alignment is mirrored on the way: 0 becomes 2, 1 stays 1 and 2 becomes
            // 0.
            if (t.Text.trimmed().isEmpty() && fForm->fLogo.MaObsah())
                fForm->fLogo.NakresliNahled(p, o.adjusted(2, 2, -1, -1), t.ObrazekAlignX(), 2 - t.ObrazekAlignY());
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(2, 2, -3, -3));
}

void tNahledPopisovehoPole::mousePressEvent(QMouseEvent* e) {
    // The click is turned into a grid position and matched against half-open cell ranges, so a
    // position on a shared border belongs to the right or lower cell. A cell from 4 with span 2
    // takes 4 and 5, not 6.
    const QPoint g = fForm->PixelNaMrizku(e->position().toPoint().x(), e->position().toPoint().y(), rect());
    for (const tPopisovePole_DefiniceBunky& d : fForm->Rozlozeni) {
        if (g.x() >= d.PoziceX && g.x() < d.PoziceX + d.RozsahX && g.y() >= d.PoziceY &&
            g.y() < d.PoziceY + d.RozsahY) {
            if (d.Pole >= 0 && d.Pole < kPocetPoliPopisovehoPole) fForm->VyberText(d.Pole, d.Poradi);
            return;
        }
    }
}

// ---- the dialog ----

TPopisovePoleForm::TPopisovePoleForm(QWidget* parent)
    : TVecForm(parent), q1(std::make_unique<tPopisovePole>()), q2(std::make_unique<tPopisovePole>()) {
    setWindowTitle(QStringLiteral("Popisové pole"));
    setObjectName(QStringLiteral("TPopisovePoleForm"));
    auto* hlavni = new QHBoxLayout();
    fHlavniLayout->addLayout(hlavni);

    // Left: sizes, kind, turn, colours, boundaries, logo.
    auto* vlevo = new QVBoxLayout();
    auto* rozmery = new QGridLayout();
    int radek = 0;
    // edit and swatch share the running counter radek, and each moves it on after placing its
    // widgets. The order of the calls is thus the order on screen, and the font box in between has
    // to advance it too.
    auto edit = [&](const QString& popis, const char* jmeno, const QString& napoveda = {}) {
        auto* l = new QLabel(popis, pHlavni);
        auto* e = new QLineEdit(pHlavni);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setToolTip(napoveda);
        l->setBuddy(e);
        rozmery->addWidget(l, radek, 0);
        rozmery->addWidget(e, radek++, 1);
        return e;
    };
    eSirka = edit(QStringLiteral("&Šířka:"), "eSirka");
    eVyska = edit(QStringLiteral("&Výška:"), "eVyska");
    eStdVelikost = edit(QStringLiteral("Std. ve&likost písma:"), "eStdVelikost",
                        QStringLiteral("Tato velikost se použije pro všechny položky, kde nezadáte velikost jinou."));
    auto* lPismo = new QLabel(QStringLiteral("Standardní &písmo:"), pHlavni);
    ePismo = new QComboBox(pHlavni);
    ePismo->setObjectName(QStringLiteral("ePismo"));
    ePismo->setEditable(true);
    ePismo->setMaxVisibleItems(20);
    ePismo->addItems(QFontDatabase::families());
    lPismo->setBuddy(ePismo);
    rozmery->addWidget(lPismo, radek, 0);
    rozmery->addWidget(ePismo, radek++, 1);
    eVnejsiOkrajSirka = edit(QStringLiteral("Šířka vnějšího okraje:"), "eVnejsiOkrajSirka",
                             QStringLiteral("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));
    auto swatch = [&](const QString& popis, const char* jmeno) {
        auto* b = new tBarva(pHlavni);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->SetSmiBezBarvy(true);
        b->SetCaption(popis);
        b->setMinimumHeight(22);
        rozmery->addWidget(b, radek++, 0, 1, 2);
        return b;
    };
    ePozadiBarva = swatch(QStringLiteral("Barva pozadí"), "ePozadiBarva");
    eVnejsiOkrajBarva = swatch(QStringLiteral("Barva vnějšího okraje"), "eVnejsiOkrajBarva");
    vlevo->addLayout(rozmery);

    eTyp = new QGroupBox(QStringLiteral("&Typ popisového pole:"), pHlavni);
    eTyp->setObjectName(QStringLiteral("eTyp"));
    auto* typL = new QGridLayout(eTyp);
    fTyp = new QButtonGroup(this);
    const QString typy[4] = {QStringLiteral("st&andardní A"), QStringLiteral("zj&ednodušené"),
                             QStringLiteral("zjednodušené s logem"), QStringLiteral("standardní B")};
    // The button id is the value stored in Typ, and ZapisDoPrvku writes checkedId straight into
    // it. Reordering the names would change the kind a choice stands for.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(typy[i], eTyp);
        fTyp->addButton(b, i);
        typL->addWidget(b, i / 2, i % 2);
    }
    vlevo->addWidget(eTyp);
    eNatoceni = new QGroupBox(QStringLiteral("Otočení popisového pole:"), pHlavni);
    eNatoceni->setObjectName(QStringLiteral("eNatoceni"));
    auto* natL = new QHBoxLayout(eNatoceni);
    fNatoceni = new QButtonGroup(this);
    // The id counts quarter turns, so id 3 is shown as 270° and Natoceni stores 3.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QStringLiteral("%1°").arg(i * 90), eNatoceni);
        fNatoceni->addButton(b, i);
        natL->addWidget(b);
    }
    vlevo->addWidget(eNatoceni);

    auto* hranice = new QGroupBox(QStringLiteral("Pozice sloupců:"), pHlavni);
    auto* hrL = new QGridLayout(hranice);
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QStringLiteral("%1.:").arg(i + 1), hranice);
        auto* e = new QLineEdit(hranice);
        e->setObjectName(QStringLiteral("ePoziceSloupcu%1").arg(i + 1));
        e->setToolTip(QStringLiteral("Pozice v procentech z celkové šířky"));
        e->setMinimumWidth(56);
        l->setBuddy(e);
        hrL->addWidget(l, i / 3, 2 * (i % 3));
        hrL->addWidget(e, i / 3, 2 * (i % 3) + 1);
        ePoziceSloupcu[size_t(i)] = e;
    }
    auto* bSloupce = new QToolButton(hranice);
    hrL->addWidget(bSloupce, 1, 4, 1, 2);
    vlevo->addWidget(hranice);
    pPoziceRadku = new QGroupBox(QStringLiteral("Pozice řádků:"), pHlavni);
    pPoziceRadku->setObjectName(QStringLiteral("pPoziceRadku"));
    auto* rdL = new QGridLayout(pPoziceRadku);
    // Nine edits serve up to ten rows. ObnovRadky makes the ones beyond the chosen kind's last
    // boundary read-only.
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(QStringLiteral("%1.:").arg(i + 1), pPoziceRadku);
        auto* e = new QLineEdit(pPoziceRadku);
        e->setObjectName(QStringLiteral("ePoziceRadku%1").arg(i + 1));
        e->setToolTip(QStringLiteral("Pozice v procentech z celkové výšky"));
        e->setMinimumWidth(56);
        l->setBuddy(e);
        rdL->addWidget(l, i / 3, 2 * (i % 3));
        rdL->addWidget(e, i / 3, 2 * (i % 3) + 1);
        ePoziceRadku[size_t(i)] = e;
    }
    auto* bRadky = new QToolButton(pPoziceRadku);
    rdL->addWidget(bRadky, 3, 0, 1, 6);
    vlevo->addWidget(pPoziceRadku);

    frLogo = new QGroupBox(QStringLiteral("Logo:"), pHlavni);
    frLogo->setObjectName(QStringLiteral("frLogo"));
    auto* logoL = new QHBoxLayout(frLogo);
    eLogoNahled = new QLabel(frLogo);
    eLogoNahled->setFixedSize(96, 48);
    eLogoNahled->setFrameShape(QFrame::StyledPanel);
    logoL->addWidget(eLogoNahled);
    auto* bLogo = new QPushButton(QStringLiteral("Vybrat &obrázek..."), frLogo);
    bLogo->setObjectName(QStringLiteral("bLogoVybrat"));
    auto* bBezLoga = new QPushButton(QStringLiteral("Bez loga"), frLogo);
    bBezLoga->setObjectName(QStringLiteral("bLogoOdebrat"));
    logoL->addWidget(bLogo);
    logoL->addWidget(bBezLoga);
    logoL->addStretch(1);
    vlevo->addWidget(frLogo);
    vlevo->addStretch(1);
    hlavni->addLayout(vlevo);

    // Right: preview, grid, editor.
    auto* vpravo = new QVBoxLayout();
    auto* grNahled = new QGroupBox(QStringLiteral("Náhled - umístění polí:"), pHlavni);
    auto* nahledL = new QVBoxLayout(grNahled);
    nahledL->addWidget(new QLabel(QStringLiteral("Kliknutím můžete pole vybrat:"), grNahled));
    eNahled = new tNahledPopisovehoPole(this, grNahled);
    eNahled->setMinimumHeight(130);
    nahledL->addWidget(eNahled, 1);
    vpravo->addWidget(grNahled, 1);
    Grid1 = new QTableWidget(kPocetPoliPopisovehoPole, 3, pHlavni);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setHorizontalHeaderLabels(
        {QStringLiteral("Pole"), QStringLiteral("Nadpis pole"), QStringLiteral("Obsah pole")});
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setColumnWidth(0, 100);
    Grid1->setColumnWidth(1, 175);
    Grid1->setColumnWidth(2, 175);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setMinimumSize(470, 260);
    // The items are created once here, because ObnovMrizku uses item(r, c) without a null test.
    // The name column is enabled but not selectable.
    for (int r = 0; r < kPocetPoliPopisovehoPole; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem();
            if (c == 0) it->setFlags(Qt::ItemIsEnabled);
            Grid1->setItem(r, c, it);
        }
    vpravo->addWidget(Grid1, 2);

    grEditor = new QGroupBox(QStringLiteral("Úprava označeného pole:"), pHlavni);
    auto* edL = new QVBoxLayout(grEditor);
    ePoleOznaceni = new QLabel(grEditor);
    ePoleOznaceni->setObjectName(QStringLiteral("ePoleOznaceni"));
    edL->addWidget(ePoleOznaceni);
    auto* lText = new QLabel(QStringLiteral("Text:"), grEditor);
    ePoleText = new QPlainTextEdit(grEditor);
    ePoleText->setObjectName(QStringLiteral("ePoleText"));
    ePoleText->setMaximumHeight(60);
    lText->setBuddy(ePoleText);
    edL->addWidget(lText);
    edL->addWidget(ePoleText);
    pFormatovani = new QGroupBox(QStringLiteral("Formátování:"), grEditor);
    pFormatovani->setObjectName(QStringLiteral("pFormatovani"));
    auto* fmL = new QGridLayout(pFormatovani);
    auto* lVel = new QLabel(QStringLiteral("Velikost písma:"), pFormatovani);
    ePoleVelikostPisma = new QLineEdit(pFormatovani);
    ePoleVelikostPisma->setObjectName(QStringLiteral("ePoleVelikostPisma"));
    ePoleVelikostPisma->setToolTip(QStringLiteral(
        "Velikost písma vybraného pole. Můžete napsat přímo velikost, nebo hodnotu v procentech (např. 150 "
        "%) oproti standardní velikosti písma."));
    ePoleVelikostPisma->setMaximumWidth(80);
    lVel->setBuddy(ePoleVelikostPisma);
    fmL->addWidget(lVel, 0, 0);
    fmL->addWidget(ePoleVelikostPisma, 0, 1);
    fmL->addWidget(new QLabel(QStringLiteral("(můžete použít %)"), pFormatovani), 0, 2);
    fmL->addWidget(new QLabel(QStringLiteral("Pozadí:"), pFormatovani), 0, 3);
    ePoleBarvaPozadi = new tBarva(pFormatovani);
    ePoleBarvaPozadi->setObjectName(QStringLiteral("ePoleBarvaPozadi"));
    ePoleBarvaPozadi->SetSmiBezBarvy(true);
    fmL->addWidget(ePoleBarvaPozadi, 0, 4);
    pMinulaBarva = new QPushButton(pFormatovani);
    pMinulaBarva->setObjectName(QStringLiteral("pMinulaBarva"));
    pMinulaBarva->setToolTip(QStringLiteral("Naposledy vybraná barva - kliknutím lze aplikovat na vybrané pole"));
    pMinulaBarva->setFixedSize(22, 22);
    fmL->addWidget(pMinulaBarva, 0, 5);

    auto* tlacitka = new QHBoxLayout();
    // the buttons show a short sign, the caption is their hint
    auto akce = [&](const QString& text, bool zaskrt, QActionGroup* g, const QString& znak) {
        auto* a = new QAction(text, this);
        a->setIconText(znak);
        a->setToolTip(text);
        a->setCheckable(zaskrt);
        if (g) g->addAction(a);
        auto* b = new QToolButton(pFormatovani);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(26);
        if (znak == QStringLiteral("B")) b->setStyleSheet(QStringLiteral("font-weight: bold"));
        if (znak == QStringLiteral("I")) b->setStyleSheet(QStringLiteral("font-style: italic"));
        if (znak == QStringLiteral("U")) b->setStyleSheet(QStringLiteral("text-decoration: underline"));
        if (znak == QStringLiteral("S")) b->setStyleSheet(QStringLiteral("text-decoration: line-through"));
        tlacitka->addWidget(b);
        return a;
    };
    // The four style toggles have no handler of their own. Their state reaches the working cell
    // the next time UlozEditor runs.
    aFormatovaniTucne = akce(QStringLiteral("Tučné písmo"), true, nullptr, QStringLiteral("B"));
    aFormatovaniKurziva = akce(QStringLiteral("Kurzíva"), true, nullptr, QStringLiteral("I"));
    aFormatovaniPodtrzene = akce(QStringLiteral("Podtržení"), true, nullptr, QStringLiteral("U"));
    aFormatovaniSkrtnute = akce(QStringLiteral("Přeškrtnuté písmo"), true, nullptr, QStringLiteral("S"));
    // Action groups are exclusive by default, so choosing one alignment releases the previous one
    // in the same direction.
    auto* skupinaX = new QActionGroup(this);
    auto* skupinaY = new QActionGroup(this);
    aZarovnaniX[0] = akce(QStringLiteral("Zarovnat doleva"), true, skupinaX, QStringLiteral("⇤"));
    aZarovnaniX[1] = akce(QStringLiteral("Zarovnat vodorovně na střed"), true, skupinaX, QStringLiteral("↔"));
    aZarovnaniX[2] = akce(QStringLiteral("Zarovnat doprava"), true, skupinaX, QStringLiteral("⇥"));
    aZarovnaniX[3] = akce(QStringLiteral("Zarovnat do bloku"), true, skupinaX, QStringLiteral("☰"));
    aZarovnaniY[0] = akce(QStringLiteral("Zarovnat nahoru"), true, skupinaY, QStringLiteral("⤒"));
    // The index is the value kept in AlignY, where 1 is bottom and 2 is middle. The creation order
    // differs from it so that the buttons read top, middle, bottom.
    aZarovnaniY[2] = akce(QStringLiteral("Zarovnat svisle na střed"), true, skupinaY, QStringLiteral("↕"));
    aZarovnaniY[1] = akce(QStringLiteral("Zarovnat dolů"), true, skupinaY, QStringLiteral("⤓"));
    tlacitka->addStretch(1);
    fmL->addLayout(tlacitka, 1, 0, 1, 6);
    edL->addWidget(pFormatovani);
    vpravo->addWidget(grEditor);
    aVychoziFormatPoli = new QAction(QStringLiteral("Výchozí formát polí"), this);
    aVychoziFormatPoli->setToolTip(
        QStringLiteral("Nastavit výchozí formát všech polí (výchozí zarovnání, bez zadané velikosti písma atd.)"));
    auto* bVychozi = new QToolButton(pHlavni);
    bVychozi->setDefaultAction(aVychoziFormatPoli);
    vpravo->addWidget(bVychozi, 0, Qt::AlignLeft);
    hlavni->addLayout(vpravo, 1);

    aSloupceStejneSiroke = new QAction(QStringLiteral("Sloupce stejně široké"), this);
    bSloupce->setDefaultAction(aSloupceStejneSiroke);
    aRadkyStejneVysoke = new QAction(QStringLiteral("Řádky stejně vysoké"), this);
    bRadky->setDefaultAction(aRadkyStejneVysoke);

    // behaviour
    for (QAction* a : {aZarovnaniX[0], aZarovnaniX[1], aZarovnaniX[2], aZarovnaniX[3], aZarovnaniY[0], aZarovnaniY[1],
                       aZarovnaniY[2]})
        connect(a, &QAction::triggered, this, [this] {
            if (Programove) return;
            try {
                // UlozEditor throws when the font size can't be evaluated. It has by then moved
                // the focus to the size edit, and no message is added for a mere click on an
                // alignment.
                UlozEditor();
            } catch (const tQuvError&) {
            }
            eNahled->update();
        });
    connect(aVychoziFormatPoli, &QAction::triggered, this, [this] { VychoziFormat(); });
    connect(aSloupceStejneSiroke, &QAction::triggered, this, [this] { SloupceStejneSiroke(); });
    connect(aRadkyStejneVysoke, &QAction::triggered, this, [this] { RadkyStejneVysoke(); });
    // idClicked comes from user clicks and not from setChecked, so code that checks a kind itself
    // has to make these three calls, as NastavLogoZeSouboru does.
    connect(fTyp, &QButtonGroup::idClicked, this, [this](int) {
        ObnovRozlozeni();
        ObnovMrizku();
        ObnovRadky();
    });
    connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        // Column 0 holds the field's name and has no text to edit. Programove stops VyberText from
        // being entered again when it moves the current cell itself.
        if (Programove || r < 0 || c < 1) return;
        VyberText(r, c);
    });
    auto ulozPriOdchodu = [this] {
        if (Programove) return;
        try {
            UlozEditor();
        } catch (const tQuvError& e) {
            ShowError(e.Message());
        }
        eNahled->update();
    };
    connect(ePoleText, &QPlainTextEdit::textChanged, this, [this] {
        fEditorMinulyEdit = 0;
        if (Programove || fEditorPole < 0) return;
        // The text goes into the working copy on each keystroke so that the grid follows the
        // typing. The size and the formatting wait for UlozEditor.
        BunkyPracovniObj.Bunka(fEditorPole, fEditorPoradi).Text = ePoleText->toPlainText();
        ObnovMrizku();
    });
    connect(ePoleVelikostPisma, &QLineEdit::editingFinished, this, [this, ulozPriOdchodu] {
        fEditorMinulyEdit = 1;
        ulozPriOdchodu();
    });
    connect(ePoleBarvaPozadi, &tBarva::OnChange, this, [this, ulozPriOdchodu] {
        if (Programove) return;
        // Choosing "no colour" isn't remembered, so the button for the last colour keeps offering
        // the last real one.
        if (!ePoleBarvaPozadi->IsNoColour()) MinulaBarva(ePoleBarvaPozadi->BarvaBgra());
        ulozPriOdchodu();
    });
    connect(pMinulaBarva, &QPushButton::clicked, this, [this] {
        // Zero means there is no colour to offer. Setting the alpha byte makes the value opaque,
        // as in 0x00112233 becoming 0xFF112233, because a zero alpha would count as no background.
        if (fMinulaBarva != 0) ePoleBarvaPozadi->SetBarvaBgra(fMinulaBarva | 0xFF000000u);
    });
    connect(bLogo, &QPushButton::clicked, this, [this] {
        const QString f =
            QFileDialog::getOpenFileName(this, QStringLiteral("Logo"), QString(), SupportedImagesFilter());
        if (!f.isEmpty()) NastavLogoZeSouboru(f);
    });
    connect(bBezLoga, &QPushButton::clicked, this, [this] {
        fLogo.Vyprazdni();
        fLogoZmeneno = true;
        ObnovLogoNahled();
        eNahled->update();
    });
}

TPopisovePoleForm::~TPopisovePoleForm() = default;

// Gives -1 when no kind is checked, which happens when the selected blocks are of different kinds.
int TPopisovePoleForm::ZvolenyTyp() const { return fTyp->checkedId(); }

QPoint TPopisovePoleForm::MrizkaNaPixel(int gx, int gy, const QRect& r) const {
    // The extents are zero when the layout is empty, and the division below needs them to be at
    // least 1.
    if (RozlozeniMaxX < 1 || RozlozeniMaxY < 1) return {0, 0};
    // The position is clamped to the grid, scaled and shifted past the two-pixel margin. With a
    // width of 245, an extent of 10 and left at 0, column 5 gives 240 * 5 / 10 + 2 = 122.
    const int x =
        int(std::lround((r.width() - 5) * double(std::clamp(gx, 0, RozlozeniMaxX)) / RozlozeniMaxX)) + r.left() + 2;
    const int y =
        int(std::lround((r.height() - 5) * double(std::clamp(gy, 0, RozlozeniMaxY)) / RozlozeniMaxY)) + r.top() + 2;
    return {x, y};
}

QPoint TPopisovePoleForm::PixelNaMrizku(int x, int y, const QRect& r) const {
    if (RozlozeniMaxX < 1 || RozlozeniMaxY < 1 || r.width() <= 4 || r.height() <= 4) return {0, 0};
    // Roughly the inverse of MrizkaNaPixel, cut to whole cells. With width 245 and extent 10,
    // pixel 123 gives 121 * 10 / 241 = 5.02, so column 5. Truncation towards zero puts the left
    // margin into column 0, while the far right gives 10, which lies past the last cell.
    return {int(std::trunc(double(x - r.left() - 2) * RozlozeniMaxX / (r.width() - 4))),
            int(std::trunc(double(y - r.top() - 2) * RozlozeniMaxY / (r.height() - 4)))};
}

// Row positions are kept separately for each kind. The row edits therefore mean something only
// while the blocks share one kind and that kind is still the chosen one.
bool TPopisovePoleForm::DruhySouhlasi() const { return q1->Typ == q2->Typ && q1->Typ == ZvolenyTyp(); }

void TPopisovePoleForm::ObnovRozlozeni() {
    const auto r = tPopisovePole::Rozlozeni(ZvolenyTyp());
    Rozlozeni.assign(r.begin(), r.end());
    // The extents are the furthest right and bottom cell ends, and both mapping functions scale by
    // them. A cell at 4 with span 2 asks for at least 6.
    RozlozeniMaxX = RozlozeniMaxY = 0;
    for (const tPopisovePole_DefiniceBunky& d : Rozlozeni) {
        RozlozeniMaxX = std::max(RozlozeniMaxX, d.PoziceX + d.RozsahX);
        RozlozeniMaxY = std::max(RozlozeniMaxY, d.PoziceY + d.RozsahY);
    }
    eNahled->update();
}

void TPopisovePoleForm::ObnovRadky() {
    const bool souhlasi = DruhySouhlasi();
    pPoziceRadku->setVisible(souhlasi);
    aRadkyStejneVysoke->setEnabled(souhlasi);
    const int n = tPopisovePole::DejPocetRadku(ZvolenyTyp());
    // A kind with n rows has n - 1 inner boundaries. For n = 4 the first three edits can be
    // changed and the fourth onwards is read-only.
    for (int i = 0; i < 9; ++i) ePoziceRadku[size_t(i)]->setReadOnly(i + 1 >= n);
}

void TPopisovePoleForm::ObnovMrizku() {
    // The flag is put back to its former value rather than to false, because Nastav calls this
    // while it still needs the flag raised.
    const bool p = Programove;
    Programove = true;
    const int typ = ZvolenyTyp();
    const QColor sede(0xD0, 0xD0, 0xD0);
    for (int r = 0; r < kPocetPoliPopisovehoPole; ++r) {
        Grid1->item(r, 0)->setText(DejNazevBunky(r, SluzbyAnotaci().JazykSestavy()));
        for (int k = 1; k <= 2; ++k) {
            QTableWidgetItem* it = Grid1->item(r, k);
            it->setText(JedenRadek(BunkyPracovniObj.Bunka(r, k).Text));
            // a text the kind does not show is greyed, but can still be edited
            if (Ukazuje(typ, r, k))
                it->setData(Qt::BackgroundRole, QVariant());
            else {
                // The grey is the average of the palette's base colour and 0xD0, so it follows the
                // theme. On a white base each channel becomes (255 + 208) / 2 = 231.
                const QColor okno = Grid1->palette().color(QPalette::Base);
                it->setBackground(QColor((okno.red() + sede.red()) / 2, (okno.green() + sede.green()) / 2,
                                         (okno.blue() + sede.blue()) / 2));
            }
        }
    }
    Programove = p;
}

void TPopisovePoleForm::ObnovLogoNahled() {
    QPixmap pm(eLogoNahled->size());
    pm.fill(Qt::white);
    QPainter p(&pm);
    fLogo.NakresliNahled(p, pm.rect(), 1, 1);
    // Painting has to be finished before the label takes the pixmap.
    p.end();
    eLogoNahled->setPixmap(pm);
}

void TPopisovePoleForm::NastavLogoZeSouboru(const QString& aSoubor) {
    // The file is loaded into a separate holder, and fLogo is replaced after both checks below
    // have passed. A file that can't be used thus leaves the present logo as it was.
    tVlozenyObrazek novy;
    novy.SetUlozitDoProjektu(false);
    novy.SetSoubor(aSoubor);
    novy.SetUlozitDoProjektu(true);
    // The setting is switched on after the file is known and then read back. If it is still off,
    // the picture wasn't taken into the project, and that is reported as a failed load.
    if (!novy.UlozitDoProjektu()) {
        ShowError(QStringLiteral("Soubor %1 nelze načíst.").arg(aSoubor));
        return;
    }
    tObrazek* o = novy.DejObrazekAZamkni(true, nullptr);
    // Validity and error text are copied while the image is locked, since o shouldn't be used
    // after OdemkniObrazek.
    const bool platny = o && o->JePlatny();
    const QString chyba = o ? o->ChybaText() : QString();
    novy.OdemkniObrazek(o);
    if (!platny) {
        ShowError(chyba.isEmpty() ? QStringLiteral("Soubor %1 nelze načíst.").arg(aSoubor) : chyba);
        return;
    }
    fLogo.Assign(novy);
    fLogoZmeneno = true;
    ObnovLogoNahled();
    // The plain simplified kind is switched to the simplified kind with a logo, so that the chosen
    // picture has a place to appear. The other kinds stay as they are.
    if (ZvolenyTyp() == 1) {
        fTyp->button(2)->setChecked(true);
        ObnovRozlozeni();
        ObnovMrizku();
        ObnovRadky();
    }
    eNahled->update();
}

void TPopisovePoleForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // Elements of other types are filtered out, and with no title block left the dialog keeps its
    // state. Programove is raised after that return, so it can't be left set.
    const std::vector<tPopisovePole*> t = PrvkyDruhu<tPopisovePole>(v);
    if (t.empty()) return;
    Programove = true;
    fJeden = t.size() == 1;
    q1->Assign(t[0]);
    BunkyPracovniObj.Assign(&q1->BunkyObj);
    // q1 holds the first block and q2 the second, or the first again when it is alone, in which
    // case no value can look mixed.
    q2->Assign(t.size() > 1 ? t[1] : t[0]);
    tPopisovePole& a = *q1;
    tPopisovePole& m = *q2;
    for (size_t i = 2; i < t.size(); ++i) {
        const tPopisovePole& x = *t[i];
#define MIX(pole) \
    if (x.pole != a.pole) m.pole = x.pole
        // A value in m ends up different from a exactly when some block differs from the first.
        // Widths 180, 170, 180 leave m at 170, because the third equals the first and changes
        // nothing. Widths 180, 180, 170 set m to 170 at the third block. Either way the edit is
        // left blank.
        MIX(Typ);
        MIX(Sirka);
        MIX(Vyska);
        MIX(Pismo);
        MIX(StdVelikost);
        MIX(StdPar);
        MIX(Natoceni);
        MIX(PozadiBarvaBgra);
        MIX(VnejsiOkrajBarvaBgra);
        MIX(VnejsiOkrajSirka);
#undef MIX
        for (int p = 0; p < kPocetPoliPopisovehoPole; ++p)
            for (int k = 1; k <= 2; ++k) {
                const tBunkaPopPoleNova0& bx = x.BunkyObj.Bunka(p, k);
                const tBunkaPopPoleNova0& ba = a.BunkyObj.Bunka(p, k);
                tBunkaPopPoleNova0& bm = m.BunkyObj.Bunka(p, k);
                if (bx.Text != ba.Text) bm.Text = bx.Text;
                if (bx.Velikost != ba.Velikost) bm.Velikost = bx.Velikost;
                if (bx.BarvaPozadiBgra != ba.BarvaPozadiBgra) bm.BarvaPozadiBgra = bx.BarvaPozadiBgra;
            }
        for (size_t j = 0; j < 5; ++j)
            if (x.PoziceSloupcu[j] != a.PoziceSloupcu[j]) m.PoziceSloupcu[j] = x.PoziceSloupcu[j];
        for (size_t k = 0; k < 4; ++k)
            for (size_t j = 0; j < 10; ++j)
                if (x.PoziceRadku[k][j] != a.PoziceRadku[k][j]) m.PoziceRadku[k][j] = x.PoziceRadku[k][j];
    }

    Zaskrtni(fTyp, a.Typ == m.Typ ? std::min<int>(a.Typ, 3) : -1);
    Zaskrtni(fNatoceni, a.Natoceni == m.Natoceni ? std::min<int>(a.Natoceni, 3) : -1);
    // An empty edit stands for differing values. ZapisDoPrvku passes over edits that aren't
    // filled, so such blocks keep their own sizes.
    eSirka->setText(a.Sirka == m.Sirka ? Cislo3(a.Sirka) : QString());
    eVyska->setText(a.Vyska == m.Vyska ? Cislo3(a.Vyska) : QString());
    eStdVelikost->setText(a.StdVelikost == m.StdVelikost ? FloatToStr(a.StdVelikost) : QString());
    eVnejsiOkrajSirka->setText(a.VnejsiOkrajSirka == m.VnejsiOkrajSirka ? FloatToStr(a.VnejsiOkrajSirka) : QString());
    // The index goes first because changing it also changes the edit text. Setting the text
    // afterwards shows a font name even when that font isn't in the list.
    ePismo->setCurrentIndex(a.Pismo == m.Pismo ? ePismo->findText(a.Pismo) : -1);
    ePismo->setEditText(a.Pismo == m.Pismo ? a.Pismo : QString());
    ePozadiBarva->SetBarvaBgra(a.PozadiBarvaBgra == m.PozadiBarvaBgra ? a.PozadiBarvaBgra : 0);
    eVnejsiOkrajBarva->SetBarvaBgra(a.VnejsiOkrajBarvaBgra == m.VnejsiOkrajBarvaBgra ? a.VnejsiOkrajBarvaBgra : 0);
    // The marks are cleared after the colours are loaded, so that just a later change by the user
    // is written to the blocks. Mixed colours are shown as no colour and would otherwise wipe the
    // real ones.
    ePozadiBarva->SetZmenil(false);
    eVnejsiOkrajBarva->SetZmenil(false);

    for (int p = 0; p < kPocetPoliPopisovehoPole; ++p)
        for (int k = 1; k <= 2; ++k) {
            // Texts, sizes and backgrounds that differ between the blocks are emptied in the
            // working copy, so the first block's value isn't shown as if it were common.
            tBunkaPopPoleNova0& w = BunkyPracovniObj.Bunka(p, k);
            const tBunkaPopPoleNova0& bm = m.BunkyObj.Bunka(p, k);
            if (w.Text != bm.Text) w.Text.clear();
            if (w.Velikost != bm.Velikost) w.Velikost = 0;
            if (w.BarvaPozadiBgra != bm.BarvaPozadiBgra) w.BarvaPozadiBgra = 0;
        }
    for (size_t i = 0; i < 5; ++i)
        ePoziceSloupcu[i]->setText(a.PoziceSloupcu[i] == m.PoziceSloupcu[i] ? Cislo3(a.PoziceSloupcu[i]) : QString());
    for (QLineEdit* e : ePoziceRadku) e->clear();
    if (a.Typ == m.Typ) {
        const size_t typ = std::min<size_t>(a.Typ, 3);
        const int n = tPopisovePole::DejPocetRadku(int(typ));
        // Boundary i is stored at index i - 1 of the set that belongs to the kind. With different
        // kinds there is no common set, and the edits stay empty.
        for (int i = 1; i < n && i <= 9; ++i)
            if (a.PoziceRadku[typ][size_t(i - 1)] == m.PoziceRadku[typ][size_t(i - 1)])
                ePoziceRadku[size_t(i - 1)]->setText(Cislo3(a.PoziceRadku[typ][size_t(i - 1)]));
    }
    ObnovRozlozeni();
    ObnovRadky();
    // The snapshot has to follow the emptying above. Texts "A" and "B" are then blank in both
    // copies, compare as unchanged and survive in their own blocks.
    BunkyPuvodniObj.Assign(&BunkyPracovniObj);

    frLogo->setVisible(fJeden);
    frLogo->setEnabled(fJeden);
    pFormatovani->setVisible(fJeden);
    // Logo and formatting can be edited for a single block. With more blocks their groups are
    // hidden, and ZapisDoPrvku leaves those values alone.
    if (fJeden) fLogo.Assign(t[0]->Logo);
    fLogoZmeneno = false;
    ObnovLogoNahled();
    ObnovMrizku();
    Programove = false;
}

void TPopisovePoleForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    // The first showing opens the caption of field 0. A text chosen earlier is kept.
    if (fEditorPole < 0) VyberText(0, 1);
}

void TPopisovePoleForm::VyberText(int aPole, int aPoradi) {
    if (aPole < 0 || aPole >= kPocetPoliPopisovehoPole || aPoradi < 1 || aPoradi > 2) return;
    try {
        // The editor still belongs to the previous text here, so it must be saved before
        // NaplnEditor loads the new one. If its size is invalid, the choice is refused and the
        // user stays with the text to be corrected.
        UlozEditor();
    } catch (const tQuvError& e) {
        ShowError(e.Message());
        return;
    }
    const bool p = Programove;
    Programove = true;
    Grid1->setCurrentCell(aPole, aPoradi);
    Programove = p;
    NaplnEditor(aPole, aPoradi);
    if (fEditorMinulyEdit == 1 && pFormatovani->isVisible()) {
        ePoleVelikostPisma->setFocus();
        ePoleVelikostPisma->setCursorPosition(int(ePoleVelikostPisma->text().size()));
    } else {
        ePoleText->setFocus();
        ePoleText->moveCursor(QTextCursor::End);
    }
    eNahled->update();
}

void TPopisovePoleForm::NaplnEditor(int aPole, int aPoradi) {
    const bool p = Programove;
    // Without the flag, setPlainText would trigger the textChanged handler, which writes to the
    // working cell and rebuilds the grid.
    Programove = true;
    fEditorPole = aPole;
    fEditorPoradi = aPoradi;
    if (aPole < 0 || aPole >= kPocetPoliPopisovehoPole || aPoradi < 1 || aPoradi > 2) {
        // Both indexes become -1, which turns UlozEditor into a no-op, so cleared controls aren't
        // written into any cell.
        fEditorPole = fEditorPoradi = -1;
        ePoleOznaceni->clear();
        ePoleText->clear();
        ePoleVelikostPisma->clear();
        for (QAction* a : {aFormatovaniTucne, aFormatovaniKurziva, aFormatovaniPodtrzene, aFormatovaniSkrtnute})
            a->setChecked(false);
        for (QAction* a : aZarovnaniX) a->setChecked(false);
        for (QAction* a : aZarovnaniY) a->setChecked(false);
        ePoleBarvaPozadi->SetBarvaBgra(0);
        Programove = p;
        return;
    }
    const tBunkaPopPoleNova0& b = BunkyPracovniObj.Bunka(aPole, aPoradi);
    ePoleOznaceni->setText(
        QStringLiteral("%1 (%2)").arg(DejNazevBunky(aPole, SluzbyAnotaci().JazykSestavy()),
                                      aPoradi == 1 ? QStringLiteral("nadpis pole") : QStringLiteral("obsah pole")));
    ePoleText->setPlainText(b.Text);
    if (fJeden) {
        // A size that isn't positive means the block's standard size and is shown as an empty
        // edit. A size of 150 with the percent flag is shown as "150 %", the form UlozEditor reads
        // back.
        if (!(b.Velikost > 0))
            ePoleVelikostPisma->clear();
        else
            ePoleVelikostPisma->setText(FloatToStr(b.Velikost) +
                                        (b.VelikostVProcentech ? QStringLiteral(" %") : QString()));
        aFormatovaniTucne->setChecked(b.Tucne);
        aFormatovaniKurziva->setChecked(b.Kurziva);
        aFormatovaniPodtrzene->setChecked(b.Podtrzene);
        aFormatovaniSkrtnute->setChecked(b.Skrtnute);
        // The stored alignment is used as an array index, so it is checked against the array
        // first.
        if (b.AlignX <= 3) aZarovnaniX[b.AlignX]->setChecked(true);
        if (b.AlignY <= 2) aZarovnaniY[b.AlignY]->setChecked(true);
        ePoleBarvaPozadi->SetBarvaBgra(b.BarvaPozadiBgra);
    }
    Programove = p;
}

void TPopisovePoleForm::UlozEditor() {
    if (fEditorPole < 0 || fEditorPoradi < 1) return;
    tBunkaPopPoleNova0& b = BunkyPracovniObj.Bunka(fEditorPole, fEditorPoradi);
    // The text is stored before the size is parsed. If the size then throws, the text is kept,
    // while the cell's size and formatting stay as they were.
    b.Text = ePoleText->toPlainText();
    if (fJeden) {
        QString t = ePoleVelikostPisma->text().trimmed();
        const bool procenta = t.endsWith(QLatin1Char('%'));
        // The percent sign is cut off before evaluation: "150 %" gives 150 with the percent flag,
        // "12" gives 12 without it. The rest may be an expression. An empty edit gives 0.
        if (procenta) t = t.chopped(1).trimmed();
        double velikost = 0;
        if (!t.isEmpty()) {
            try {
                velikost = EvaluateExpression(t);
            } catch (const tQuvError&) {
                ePoleVelikostPisma->setFocus();
                ePoleVelikostPisma->selectAll();
                throw;
            }
        }
        b.VelikostVProcentech = procenta;
        // Negative results are raised to 0, which again means the standard size.
        b.Velikost = std::max(velikost, 0.0);
        b.Tucne = aFormatovaniTucne->isChecked();
        b.Kurziva = aFormatovaniKurziva->isChecked();
        b.Podtrzene = aFormatovaniPodtrzene->isChecked();
        b.Skrtnute = aFormatovaniSkrtnute->isChecked();
        b.BarvaPozadiBgra = ePoleBarvaPozadi->BarvaBgra();
        // At most one action per direction is checked. If none is, the cell keeps its former
        // alignment.
        for (size_t i = 0; i < 4; ++i)
            if (aZarovnaniX[i]->isChecked()) b.AlignX = uint8_t(i);
        for (size_t i = 0; i < 3; ++i)
            if (aZarovnaniY[i]->isChecked()) b.AlignY = uint8_t(i);
    }
    ObnovMrizku();
}

void TPopisovePoleForm::MinulaBarva(TAlphaColor c) {
    fMinulaBarva = c;
    pMinulaBarva->setStyleSheet(QStringLiteral("background-color: %1").arg(Barva(BgraToColor(c)).name()));
}

void TPopisovePoleForm::VychoziFormat() {
    // An answer other than 1, cancel included, leaves the formatting alone.
    if (AskYesNoCancel(QStringLiteral("Opravdu chcete všem polím nastavit výchozí formátování? Vyplněné údaje zůstanou "
                                      "zachovány, změní se pouze formátování.")) != 1)
        return;
    try {
        // The editor is saved first because NaplnEditor reloads it from the working cells below,
        // which would lose unsaved input.
        UlozEditor();
    } catch (const tQuvError& e) {
        ShowError(e.Message());
        return;
    }
    // With no kind checked ZvolenyTyp gives -1, which would turn into 255 as a uint8_t. The lower
    // limit makes it kind 0.
    BunkyPracovniObj.NastavVychoziParametry(uint8_t(std::max(ZvolenyTyp(), 0)), false);
    NaplnEditor(fEditorPole, fEditorPoradi);
    eNahled->update();
}

void TPopisovePoleForm::SloupceStejneSiroke() {
    // Fills the edits with sixths of the width, about 16.667, 33.333, 50, 66.667 and 83.333
    // percent. The blocks change when the dialog is confirmed.
    for (int i = 1; i <= 5; ++i) ePoziceSloupcu[size_t(i - 1)]->setText(Cislo3(i * 100.0 / 6));
}

void TPopisovePoleForm::RadkyStejneVysoke() {
    if (!DruhySouhlasi()) return;
    const int n = tPopisovePole::DejPocetRadku(ZvolenyTyp());
    // Four rows give 25, 50 and 75 percent. The last row has no boundary of its own, hence i < n.
    for (int i = 1; i < n && i <= 9; ++i) ePoziceRadku[size_t(i - 1)]->setText(Cislo3(i * 100.0 / n));
}

void TPopisovePoleForm::PrectiOvladace() {
    // The text being edited is saved before anything else is read. An invalid size throws out of
    // this method, so the controls below are not read then.
    UlozEditor();
    fSirka = EditSizeOrZero(eSirka);
    fVyska = EditSizeOrZero(eVyska);
    fStdVelikost = EditSizeOrZero(eStdVelikost);
    fVnejsiOkrajSirka = EditSizeOrZero(eVnejsiOkrajSirka);
    // The limits leave at least 3 percent for each column on either side of the boundary: the
    // first may lie between 3 and 85, the fifth between 15 and 97.
    for (int i = 1; i <= 5; ++i)
        fSloupce[size_t(i - 1)] = EditFloatInRange(ePoziceSloupcu[size_t(i - 1)], 3.0 * i, 100 - 3.0 * (6 - i), true);
    if (DruhySouhlasi()) {
        const int n = tPopisovePole::DejPocetRadku(ZvolenyTyp());
        // Rows get 4 percent each in the same way. With five rows, the second boundary may lie
        // between 8 and 88.
        for (int i = 1; i < n && i <= 9; ++i)
            fRadky[size_t(i - 1)] = EditFloatInRange(ePoziceRadku[size_t(i - 1)], 4.0 * i, 100 - 4.0 * (n - i), true);
    }
}

void TPopisovePoleForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    // The selection may hold other element types, which are passed over.
    auto* q = dynamic_cast<tPopisovePole*>(&aPrvek);
    if (!q) return;
    if (Vyplneno(eSirka->text())) q->Sirka = fSirka;
    if (Vyplneno(eVyska->text())) q->Vyska = fVyska;
    if (Vyplneno(eStdVelikost->text())) q->StdVelikost = fStdVelikost;
    if (Vyplneno(ePismo->currentText())) q->Pismo = ePismo->currentText().trimmed();
    if (Vyplneno(eVnejsiOkrajSirka->text())) q->VnejsiOkrajSirka = fVnejsiOkrajSirka;
    // The kind is written before the rows, because further down q->Typ picks the set of row
    // positions to fill. With no kind checked, each block keeps its own.
    if (fTyp->checkedId() >= 0) q->Typ = uint8_t(fTyp->checkedId());
    if (fNatoceni->checkedId() >= 0) q->Natoceni = uint8_t(fNatoceni->checkedId());
    if (ePozadiBarva->Zmenil()) q->PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
    if (eVnejsiOkrajBarva->Zmenil()) q->VnejsiOkrajBarvaBgra = eVnejsiOkrajBarva->BarvaBgra();
    for (int p = 0; p < kPocetPoliPopisovehoPole; ++p)
        for (int k = 1; k <= 2; ++k) {
            const tBunkaPopPoleNova0& w = BunkyPracovniObj.Bunka(p, k);
            const tBunkaPopPoleNova0& puv = BunkyPuvodniObj.Bunka(p, k);
            tBunkaPopPoleNova0& b = q->BunkyObj.Bunka(p, k);
            // Comparing with the snapshot rather than with the block itself finds what the user
            // changed. A blank standing for mixed texts is equal in both copies and isn't written.
            if (w.Text != puv.Text) b.Text = w.Text;
            if (w.Velikost != puv.Velikost) b.Velikost = w.Velikost;
            if (fJeden) {
                // A single block takes the whole working cell with its formatting. The text was
                // settled above and is put aside, because the assignment would overwrite it.
                const QString text = b.Text;
                b = w;
                b.Text = text;
            }
        }
    for (size_t i = 0; i < 5; ++i)
        if (Vyplneno(ePoziceSloupcu[i]->text())) q->PoziceSloupcu[i] = fSloupce[i];
    // After a change of kind the edits still hold boundaries of the old kind, so they aren't
    // written into the new kind's set.
    if (DruhySouhlasi()) {
        const size_t typ = std::min<size_t>(q->Typ, 3);
        const int n = tPopisovePole::DejPocetRadku(int(typ));
        for (int i = 1; i < n && i <= 9; ++i)
            if (Vyplneno(ePoziceRadku[size_t(i - 1)]->text()))
                q->PoziceRadku[typ][size_t(i - 1)] = fRadky[size_t(i - 1)];
    }
    // These two calls come after the kind and the positions are written, so that they work on the
    // final values.
    q->ZkontrolujPoziceSloupcu();
    q->ZkontrolujPoziceRadku();
    // With several blocks fLogo isn't loaded from any of them, so copying it would replace their
    // logos.
    if (fJeden) q->Logo.Assign(fLogo);
}
