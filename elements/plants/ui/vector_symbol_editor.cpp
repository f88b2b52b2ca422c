/*
 * Edits a hand-drawn plant symbol made of circles, lines and curves, with a drawing area on the
 * right and the element list on the left. Nastav loads a symbol into the working list Elem, mouse
 * and list actions change that list, and only OK assigns it back to the symbol. AktElem points at
 * the element being edited inside Elem, and AktBod is its point in hand, so whatever replaces or
 * erases elements has to reset them. Scale and offset come from fPosun and are recomputed before
 * painting and mouse work. A small second dialog sets one element's line colour and hatching.
 */
#include "elements/plants/ui/vector_symbol_editor.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/ui/colour_swatch.h"
#include "document/area_hatching.h"
#include "elements/plants/ui/symbol_editor_view.h"
#include "platform/user_interaction.h"

namespace {

// The saved form of the elements as bytes. Nastav keeps it as the starting state and Zmeneno
// compares against it, so a property that Put does not write would not count as a change.
QByteArray BajtyElementu(const tElementy& e) {
    tMemoryStream m;
    e.Put(m);
    return m.Data();
}

/// The list of the symbol's elements: a row dropped on another moves its
/// element; the list is then filled again from the elements.
class tSeznamPrvkuZnacky : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Arguments are the dragged row, the target row and whether the drop fell in the upper half of
    // the target. They are row numbers, not indexes into the element list.
    std::function<void(int, int, bool)> Presun;

protected:
    // Reports the drop instead of letting Qt move the row. IgnoreAction keeps the view from
    // removing the source row after the drag. Everything needed is read from the items before
    // Presun is called, because its handler clears and refills the list, which deletes both items.
    void dropEvent(QDropEvent* e) override {
        QTreeWidgetItem* cil = itemAt(e->position().toPoint());
        QTreeWidgetItem* zdroj = currentItem();
        if (cil && zdroj && cil != zdroj && topLevelItemCount() >= 2 && Presun) {
            const bool nad = e->position().y() < visualItemRect(cil).center().y();
            const int od = indexOfTopLevelItem(zdroj), kam = indexOfTopLevelItem(cil);
            e->setDropAction(Qt::IgnoreAction);
            e->accept();
            Presun(od, kam, nad);
            return;
        }
        e->ignore();
    }
};

QIcon IkonaTvaruPrvku(bool aUzavreny) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter q(&p);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(Qt::darkGreen, 1.5));
    if (aUzavreny)
        q.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    else
        q.drawPolyline(QPolygonF({QPointF(2, 13), QPointF(6, 4), QPointF(10, 11), QPointF(14, 3)}));
    return QIcon(p);
}

QIcon IkonaCary(TAlphaColor aBarva) {
    QPixmap p(28, 16);
    p.fill(Qt::transparent);
    QPainter q(&p);
    q.setPen(QPen(QColor::fromRgb(aBarva & 0xFFFFFF), 4));
    q.drawLine(3, 8, 25, 8);
    return QIcon(p);
}

// Colour 0 stands for "by the plan element" and is drawn dark green. The slanted lines run past
// the frame on both sides and the clip rectangle trims them. A red stroke across the icon marks an
// element that is not closed and so cannot be hatched.
QIcon IkonaSrafovani(TAlphaColor aBarva, bool aUzavreny) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter q(&p);
    const QColor c = aBarva ? QColor::fromRgb(aBarva & 0xFFFFFF) : QColor(Qt::darkGreen);
    q.setPen(c);
    q.drawRect(1, 1, 13, 13);
    q.setClipRect(1, 1, 14, 14);
    for (int i = -14; i < 16; i += 4) q.drawLine(1 + i, 15, 15 + i, 1);
    q.setClipping(false);
    if (!aUzavreny) {
        q.setPen(QPen(Qt::red, 2));
        q.drawLine(0, 0, 15, 15);
    }
    return QIcon(p);
}

// Palette entries have red in the lowest byte, while QColor::fromRgb expects it in the third,
// hence the swap: 0x0000FF becomes 0xFF0000, which is red in both notations.
QColor BarvaPalety(uint8_t kod) { return QColor::fromRgb(SwapRedBlue(uint32_t(Paleta[kod])) & 0xFFFFFF); }

}  // namespace

// ---- one element's line and hatching

TZnackaNormPrvekForm::TZnackaNormPrvekForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Součást ručně kreslené značky"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* n = new QHBoxLayout;
    n->addWidget(new QLabel(QString::fromUtf8("Součást značky:"), pHlavni));
    eNazev = new QLabel(pHlavni);
    n->addWidget(eNazev, 1);
    l->addLayout(n);
    // Builds one group box with two radio buttons and, when barva is given, a colour swatch beside
    // the second. The buttons share the group box as parent, so Qt makes them exclusive within the
    // group and the three groups stay independent.
    auto skupina = [&](const char* titulek, const char* prvni, const char* druha, QRadioButton*& a,
                       QRadioButton*& b, tBarva** barva) {
        auto* g = new QGroupBox(QString::fromUtf8(titulek), pHlavni);
        auto* gl = new QGridLayout(g);
        a = new QRadioButton(QString::fromUtf8(prvni), g);
        b = new QRadioButton(QString::fromUtf8(druha), g);
        gl->addWidget(a, 0, 0, 1, 2);
        gl->addWidget(b, 1, 0);
        if (barva) {
            *barva = new tBarva(g);
            (*barva)->SetSmiBezBarvy(true);
            (*barva)->PrepniDoBgra();
            (*barva)->setMinimumWidth(90);
            gl->addWidget(*barva, 1, 1);
            QRadioButton* bez = a;
            QRadioButton* s = b;
            tBarva* sw = *barva;
            // Picking a colour also moves the radio choice: "no colour" selects the first button,
            // a real colour the second. Otherwise a chosen colour would be dropped by OK while the
            // first button was still checked.
            connect(sw, &tBarva::OnChange, this, [sw, bez, s] { (sw->IsNoColour() ? bez : s)->setChecked(true); });
        }
        l->addWidget(g);
    };
    skupina("Barva čáry:", "podle prvku půdorysu", "vždy použít vybranou barvu:", xCaraPrvku, xCaraVlastni,
            &eBarvaCary);
    eBarvaCary->SetCaption(QString::fromUtf8("Barva čáry"));
    skupina("Šrafování:", "bez šrafování", "se šrafováním (podle prvku půdorysu)", xBezSrafovani, xSrafovat,
            nullptr);
    skupina("Barva šrafování:", "podle prvku půdorysu", "vždy použít vybranou barvu:", xSrafyPrvku, xSrafyVlastni,
            &eBarvaSrafovani);
    eBarvaSrafovani->SetCaption(QString::fromUtf8("Barva šrafování"));
    NastavPotvrzeni([this] { aOkExecute(); });
}

// Keeps the pointer to the element, which must outlive the dialog. Each radio button is set after
// its swatch, so the choice ends up following the stored value even if setting the colour fires
// OnChange. A colour of 0 selects "by the plan element".
void TZnackaNormPrvekForm::Nastav(tElementObecny* aCil) {
    Cil = aCil;
    eNazev->setText(aCil->DejNazevElementu());
    eBarvaCary->SetBarvaBgra(aCil->CaraBarva);
    (aCil->CaraBarva ? xCaraVlastni : xCaraPrvku)->setChecked(true);
    (aCil->Srafovat ? xSrafovat : xBezSrafovani)->setChecked(true);
    eBarvaSrafovani->SetBarvaBgra(aCil->SrafovaniBarva);
    (aCil->SrafovaniBarva ? xSrafyVlastni : xSrafyPrvku)->setChecked(true);
}

// Writes straight into the element, so nothing changes unless OK is pressed. The choice "by the
// plan element" is stored as colour 0, whatever the swatch still shows. The hatching colour is
// stored even when hatching itself is off.
void TZnackaNormPrvekForm::aOkExecute() {
    if (Cil) {
        Cil->CaraBarva = xCaraVlastni->isChecked() ? eBarvaCary->BarvaBgra() : 0;
        Cil->Srafovat = xSrafovat->isChecked() ? 1 : 0;
        Cil->SrafovaniBarva = xSrafyVlastni->isChecked() ? eBarvaSrafovani->BarvaBgra() : 0;
    }
    accept();
}

// ---- the editor

TZnackaNormForm::TZnackaNormForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Ručně kreslená značka"));
    auto* hlavni = new QHBoxLayout(this);
    auto* vlevo = new QVBoxLayout;
    hlavni->addLayout(vlevo);
    auto* f = new QFormLayout;
    eNovyElement = new QComboBox(this);
    // The order must match kDruhy in MysDolu, which turns the current index into the element type.
    // Index 1, the line, is the initial choice.
    eNovyElement->addItems({QString::fromUtf8("kružnice"), QString::fromUtf8("čára"), QString::fromUtf8("křivka")});
    eNovyElement->setCurrentIndex(1);
    f->addRow(QString::fromUtf8("&Co chcete kreslit:"), eNovyElement);
    vlevo->addLayout(f);
    auto box = [this, vlevo](const char* text, bool zapnuto) {
        auto* b = new QCheckBox(QString::fromUtf8(text), this);
        // Checked before the signal is connected: the handler uses Nahled, which is created only
        // later in this constructor. The swatches below get their first colour before connecting
        // for the same reason.
        b->setChecked(zapnuto);
        connect(b, &QCheckBox::toggled, this, [this] { Nahled->update(); });
        vlevo->addWidget(b);
        return b;
    };
    eRastr = box("Zobrazovat r&astr", true);
    eKeStredu = box("Zobrazovat čáru ke &středu", false);
    ePrichytavatKPrvkum = box("Přichytávat k čarám a kružnicím", true);
    ePrichytavatKeStredu = box("Přichytávat ke středu", true);
    // Left empty here to hold its place in the left column. Its only row, the scale, is added once
    // fPosun.Vytvor has made the Zoom control.
    auto* fz = new QFormLayout;
    vlevo->addLayout(fz);
    auto* barvy = new QGroupBox(QString::fromUtf8("Barvy zobrazení během editace:"), this);
    auto* lb = new QHBoxLayout(barvy);
    eBarvaZnacky = new tBarva(barvy);
    eBarvaZnacky->SetCaption(QString::fromUtf8("Barva &značky"));
    // An index into Paleta, as is the background below. Both affect only how Kresli shows the
    // symbol during editing and are not written into it.
    eBarvaZnacky->SetBarva(2);
    eBarvaPozadi = new tBarva(barvy);
    eBarvaPozadi->SetCaption(QString::fromUtf8("Barva poza&dí"));
    eBarvaPozadi->SetBarva(15);
    for (tBarva* b : {eBarvaZnacky, eBarvaPozadi}) {
        b->setMinimumSize(100, 24);
        lb->addWidget(b);
        connect(b, &tBarva::OnChange, this, [this] { Nahled->update(); });
    }
    vlevo->addWidget(barvy);
    vlevo->addWidget(new QLabel(QString::fromUtf8("Prvky, které tvoří značku:"), this));
    auto* seznam = new tSeznamPrvkuZnacky(this);
    seznam->Presun = [this](int od, int kam, bool nad) { PresunPrvek(od, kam, nad); };
    eElementy = seznam;
    eElementy->setObjectName(QStringLiteral("eElementy"));
    eElementy->setColumnCount(3);
    eElementy->setHeaderLabels({QString::fromUtf8("Prvek"), QString::fromUtf8("Čára"), QString::fromUtf8("Šrafovat")});
    eElementy->setRootIsDecorated(false);
    eElementy->setDragDropMode(QAbstractItemView::InternalMove);
    eElementy->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    eElementy->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    eElementy->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    vlevo->addWidget(eElementy, 1);

    // Adding the action to the window makes its shortcut work wherever the focus is inside it. An
    // action without a key gets no shortcut. PovolAkce disables Delete and Return while no element
    // is active, and the key is then handled as an ordinary key press.
    auto akce = [this](const char* text, QKeySequence klavesa, auto co) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        if (!klavesa.isEmpty()) {
            a->setShortcut(klavesa);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, co);
        addAction(a);
        return a;
    };
    aVymazat = akce("&Vymazat", QKeySequence(Qt::Key_Delete), [this] { aVymazatExecute(); });
    aPotvrdit = akce("&Potvrdit", QKeySequence(Qt::Key_Return), [this] { aPotvrditExecute(); });
    aOdstranitNeviditelne = akce("Odstranit neviditelné prvky", {}, [this] { aOdstranitNeviditelneExecute(); });
    aNastavitCaruASrafovani =
        akce("Nastavit čáru a šrafování...", {}, [this] { aNastavitCaruASrafovaniExecute(); });
    aOk = akce("&OK", {}, [this] { aOkExecute(); });
    aStorno = akce("Storno", {}, [this] { reject(); });
    auto* tl = new QHBoxLayout;
    tl->addWidget(TlacitkoAkceEditoru(aVymazat, this));
    tl->addWidget(TlacitkoAkceEditoru(aPotvrdit, this));
    vlevo->addLayout(tl);
    vlevo->addWidget(TlacitkoAkceEditoru(aNastavitCaruASrafovani, this));
    vlevo->addWidget(TlacitkoAkceEditoru(aOdstranitNeviditelne, this));

    auto* vpravo = new QVBoxLayout;
    hlavni->addLayout(vpravo, 1);
    auto* pozadi = new QWidget(this);
    pozadi->setObjectName(QStringLiteral("Pozadi"));
    auto* g = new QGridLayout(pozadi);
    g->setContentsMargins(0, 0, 0, 0);
    auto* plocha = new tPlochaEditoru(pozadi, QSize(360, 360));
    plocha->setFocusPolicy(Qt::ClickFocus);
    plocha->Kresli = [this](QPainter& p) { Kresli(p); };
    plocha->Dolu = [this](Qt::MouseButton t, QPoint b) { MysDolu(t, b); };
    plocha->Pohyb = [this](Qt::MouseButtons t, QPoint b) { MysPohyb(t, b); };
    plocha->Nahoru = [this](Qt::MouseButton t, QPoint b) { MysNahoru(t, b); };
    plocha->Kolecko = [this](int d) { Kolecko(d); };
    Nahled = plocha;
    fPosun.Vytvor(this, plocha, g);
    Zoom = fPosun.Zoom;
    eScrHor = fPosun.eScrHor;
    eScrVer = fPosun.eScrVer;
    fz->addRow(QString::fromUtf8("&Měřítko:"), Zoom);
    vpravo->addWidget(pozadi, 1);
    auto* napoveda = new QLabel(QString::fromUtf8("Otáčením kolečka na myši změníte měřítko, táhnutím prostředním "
                                                  "tlačítkem posunete zobrazení."),
                                this);
    napoveda->setWordWrap(true);
    vpravo->addWidget(napoveda);
    PridejOkStorno(vpravo, this, aOk, aStorno, btnOk, btnStorno);

    connect(eElementy, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        const int k = eElementy->indexOfTopLevelItem(it);
        // Rows run from the end of Elem: with 5 elements, row 0 is element 4 and row 4 is element
        // 0. Clicking the element already being edited leaves AktBod as it is.
        const int i = int(Elem.size()) - 1 - k;
        if (i < 0 || i >= int(Elem.size())) return;
        if (AktElem != Elem[size_t(i)].get()) {
            UkonciEditaci();
            AktElem = Elem[size_t(i)].get();
            AktBod = 0;
        }
        PovolAkce();
        Nahled->update();
    });
    // The first click of the pair has already made this row's element active through the handler
    // above, and the command works on AktElem.
    connect(eElementy, &QTreeWidget::itemDoubleClicked, this, [this] { aNastavitCaruASrafovaniExecute(); });
    PovolAkce();
}

TZnackaNormForm::~TZnackaNormForm() = default;

// Must be called before the window is shown. aZn is kept until OK writes into it, so it has to
// stay alive that long. AktElem is cleared because it could point to an element of the previous
// contents of Elem.
void TZnackaNormForm::Nastav(tNormalniZnacka* aZn) {
    ZnackaVysledek = aZn;
    PuvodniData = BajtyElementu(aZn->Elementy);
    Elem.Assign(&aZn->Elementy);
    AktElem = nullptr;
    AktBod = 0;
    CaraAkt = false;
    NaplnSeznam();
    Nahled->update();
}

bool TZnackaNormForm::Zmeneno() const { return BajtyElementu(Elem) != PuvodniData; }

// Runs on each showing. SmiZavrit must drop back to false here, or a form shown again after OK
// would close on Storno without asking about changes.
void TZnackaNormForm::showEvent(QShowEvent* e) {
    SmiZavrit = false;
    Programove = true;
    fPosun.Vychozi();
    Programove = false;
    UkonciEditaci();
    QDialog::showEvent(e);
    btnOk->setFocus();
}

// Escape works in two steps: the first press ends the editing of the active element, the next one
// closes the window through reject. Keypad Enter confirms the element and returns before QDialog
// could treat it as a press of the default button.
void TZnackaNormForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (AktElem)
            UkonciEditaci();
        else
            reject();
        return;
    }
    if (e->key() == Qt::Key_Enter) {
        aPotvrditExecute();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Storno, Escape and the window's close button all end up here. When SmiZahoditZmenyZnacky returns
// false, the window stays open with the edits intact. After OK the question is skipped.
void TZnackaNormForm::reject() {
    if (!SmiZavrit && !SmiZahoditZmenyZnacky(Zmeneno())) return;
    QDialog::reject();
}

void TZnackaNormForm::aOkExecute() {
    if (ZnackaVysledek) ZnackaVysledek->Elementy.Assign(&Elem);
    SmiZavrit = true;
    accept();
}

void TZnackaNormForm::PovolAkce() {
    const bool je = AktElem != nullptr;
    aVymazat->setEnabled(je);
    aPotvrdit->setEnabled(je);
    aNastavitCaruASrafovani->setEnabled(je);
}

// Rebuilds all rows from Elem, last element first. Later elements are painted over earlier ones,
// so the top row is the topmost in the drawing. Item pointers held from before the call are
// invalid afterwards. The row of AktElem becomes current again and the actions are refreshed.
void TZnackaNormForm::NaplnSeznam() {
    const bool bylo = Programove;
    Programove = true;
    eElementy->clear();
    const int n = int(Elem.size());
    for (int k = 0; k < n; ++k) {
        const tElementObecny& e = *Elem[size_t(n - 1 - k)];
        auto* it = new QTreeWidgetItem(eElementy);
        it->setText(0, e.DejNazevElementu());
        it->setIcon(0, IkonaTvaruPrvku(e.JeUzavreny()));
        if (e.CaraBarva) it->setIcon(1, IkonaCary(e.CaraBarva));
        if (e.Srafovat) {
            it->setIcon(2, IkonaSrafovani(e.SrafovaniBarva, e.JeUzavreny()));
            if (!e.JeUzavreny()) it->setToolTip(2, QString::fromUtf8("Prvek není uzavřený, nelze jej šrafovat."));
        }
        // Without this flag Qt offers places above or below a row rather than dropping onto it as
        // a child, which fits the upper or lower half test in dropEvent.
        it->setFlags(it->flags() & ~Qt::ItemIsDropEnabled);
        if (&e == AktElem) eElementy->setCurrentItem(it);
    }
    Programove = bylo;
    PovolAkce();
}

void TZnackaNormForm::PresunPrvek(int aOdRadek, int aKamRadek, bool aNad) {
    const int n = int(Elem.size());
    if (n < 2 || aOdRadek < 0 || aOdRadek >= n || aKamRadek < 0 || aKamRadek >= n || aOdRadek == aKamRadek) return;
    // rows show the list from its end
    const int od = n - 1 - aOdRadek;
    // The target is an index in the list after the moved element has been taken out. With elements
    // 0 to 3, dragging row 0 (element 3) onto the upper half of row 2 (element 1) gives od 3 and
    // kam 1, raised to 2. The order becomes 0, 1, 3, 2, shown as rows 2, 3, 1, 0, so the element
    // lies just above its target.
    int kam = n - 1 - aKamRadek;
    if (aKamRadek > aOdRadek && aNad) ++kam;   // dragged down the rows, dropped above the row
    if (aKamRadek < aOdRadek && !aNad) --kam;  // dragged up the rows, dropped below the row
    kam = std::clamp(kam, 0, n - 1);
    // Only the owning pointer moves, the element keeps its address. AktElem therefore stays valid
    // and NaplnSeznam can select its row again.
    std::unique_ptr<tElementObecny> e = std::move(Elem[size_t(od)]);
    Elem.erase(Elem.begin() + od);
    Elem.insert(Elem.begin() + kam, std::move(e));
    NaplnSeznam();
    Nahled->update();
}

// Forgets which element is active without changing the element itself. The next left click in the
// drawing then starts a new element instead of continuing this one.
void TZnackaNormForm::UkonciEditaci() {
    AktElem = nullptr;
    AktBod = 0;
    CaraAkt = false;
    eElementy->clearSelection();
    PovolAkce();
    Nahled->update();
}

void TZnackaNormForm::aPotvrditExecute() { UkonciEditaci(); }

void TZnackaNormForm::aVymazatExecute() {
    if (!AktElem) return;
    for (auto it = Elem.begin(); it != Elem.end(); ++it)
        if (it->get() == AktElem) {
            // Erasing destroys the element and invalidates the iterator, so the loop stops at
            // once. AktElem is then cleared before the list is filled again, since it would point
            // to freed memory.
            Elem.erase(it);
            break;
        }
    AktElem = nullptr;
    UkonciEditaci();
    NaplnSeznam();
}

// Editing ends first, because the active element may be among those removed.
void TZnackaNormForm::aOdstranitNeviditelneExecute() {
    UkonciEditaci();
    int pocet = 0;
    // Going from the end, an erase shifts only elements that were already checked, so none is
    // skipped.
    for (int i = int(Elem.size()) - 1; i >= 0; --i)
        if (!Elem[size_t(i)] || Elem[size_t(i)]->JeDegenerovany()) {
            Elem.erase(Elem.begin() + i);
            ++pocet;
        }
    NaplnSeznam();
    Nahled->update();
    if (pocet > 0)
        ShowWarning(QString::fromUtf8("Počet odstraněných neviditelných prvků: %1").arg(pocet));
    else
        ShowWarning(QString::fromUtf8("Značka žádné neviditelné prvky neobsahuje."));
}

void TZnackaNormForm::aNastavitCaruASrafovaniExecute() {
    if (!AktElem) return;
    const tCursorHandle kurzor = BeginWaitCursor();
    TZnackaNormPrvekForm d(this);
    // The dialog edits the active element directly, so after Cancel there is nothing to take back
    // or redraw.
    d.Nastav(AktElem);
    RestoreCursor(kurzor);
    if (d.exec() != QDialog::Accepted) return;
    NaplnSeznam();
    Nahled->update();
}

void TZnackaNormForm::Zoomuj(bool aZvetsit) { fPosun.Zoomuj(aZvetsit); }

void TZnackaNormForm::Kolecko(int aDelta) {
    // A zero delta has no direction and would otherwise count as zooming out.
    if (aDelta != 0) Zoomuj(aDelta > 0);
}

// ---- scale, painting and the mouse

void TZnackaNormForm::SpoctiMeritko() {
    // Called first by Kresli, MysDolu and MysPohyb, so that they agree on the current scale.
    // LimitTazeni is the square of 10 pixels in symbol units, ready to compare with squared
    // distances: at 100 pixels per unit it is 0.1 squared, or 0.01.
    fPosun.Spocti();
    AktKoef = fPosun.AktKoef;
    PlusX = fPosun.PlusX;
    PlusY = fPosun.PlusY;
    Matice = tMatrixD3::CreateScaling(AktKoef, AktKoef);
    LimitTazeni = (10.0 / AktKoef) * (10.0 / AktKoef);
}

void TZnackaNormForm::NaZnacku(QPoint aPixel, double& x, double& y) const { fPosun.NaZnacku(aPixel, x, y); }

QPoint TZnackaNormForm::NaPixel(double x, double y) const { return fPosun.NaPixel(x, y); }

void TZnackaNormForm::Kresli(QPainter& p) {
    SpoctiMeritko();
    const QColor pozadi = BarvaPalety(eBarvaPozadi->Barva());
    QImage obraz(Nahled->size(), QImage::Format_ARGB32_Premultiplied);
    obraz.fill(pozadi);
    const int w = obraz.width(), h = obraz.height();
    {
        // The block ends this painter before the image is handed to the next one, since a QImage
        // accepts only one active painter at a time.
        QPainter q(&obraz);
        if (eRastr->isChecked()) {
            const QColor kontrast = pozadi.lightness() > 127 ? Qt::black : Qt::white;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // The y axis of the symbol points up, so the lower left pixel gives the smallest
            // coordinates and the upper right the largest.
            NaZnacku(QPoint(0, h), x1, y1);
            NaZnacku(QPoint(w, 0), x2, y2);
            // Lines are counted by whole multiples of 0.2, which keeps them exactly on the grid
            // however the view is moved. For x from -1.3 to 1.3, k runs from -6 to 6, giving 13
            // lines. The axis, k = 0, is drawn stronger.
            for (int k = int(std::ceil(x1 / 0.2)); k <= int(std::floor(x2 / 0.2)); ++k) {
                q.setOpacity(k == 0 ? 0.6 : 0.2);
                q.setPen(kontrast);
                const int x = NaPixel(k * 0.2, 0).x();
                q.drawLine(x, 0, x, h);
            }
            for (int k = int(std::ceil(y1 / 0.2)); k <= int(std::floor(y2 / 0.2)); ++k) {
                q.setOpacity(k == 0 ? 0.6 : 0.2);
                q.setPen(kontrast);
                const int y = NaPixel(0, k * 0.2).y();
                q.drawLine(0, y, w, y);
            }
            q.setOpacity(1);
        }
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(QPen(QColor(0xFF, 0x00, 0xFF), 2, Qt::DotLine));
        q.setBrush(Qt::NoBrush);
        const QPoint s = NaPixel(0, 0);
        // The dotted circle has a radius of one symbol unit around the centre.
        q.drawEllipse(QPointF(s), AktKoef, AktKoef);
    }
    {
        tPlatno kde;
        kde.PripravProPainter(&obraz, obraz.rect(), true, true);
        kde.PlusX = PlusX;
        kde.PlusY = PlusY;
        tUniCanvas& c = *kde.UniCanvas;
        c.BeginDraw();
        const TColor znacka = Paleta[eBarvaZnacky->Barva()];
        // 1.5 pixels at 96 dpi, growing with the screen's density: 2.25 at 144 dpi.
        c.XXPen.SetWidth(float(1.5 * logicalDpiX() / 96));
        tSrafovaniVPudoryseObj vypln;
        for (const auto& e : Elem) {
            if (!e) continue;
            const bool akt = e.get() == AktElem;
            if (akt) {
                // The active element is red regardless of its own colours, and only it is given
                // AktBod; the others get -1. Elements with colour 0 use the symbol colour chosen
                // in the window.
                c.XXPen.SetColor(TColor(0x0000FF));
                vypln.NastavPlnouBarvu(ColorToBgra(TColor(0x0000FF)), 0.5f);
            } else {
                if (e->CaraBarva)
                    c.XXPen.SetColorBgra(e->CaraBarva);
                else
                    c.XXPen.SetColor(znacka);
                vypln.NastavPlnouBarvu(e->SrafovaniBarva ? e->SrafovaniBarva : ColorToBgra(znacka), 0.5f);
            }
            try {
                e->Zobraz(kde, Matice, true, &vypln, akt ? AktBod : -1);
            } catch (...) {
                // Closes the BeginDraw pair even when an element fails to draw, and then passes
                // the exception on.
                c.EndDraw();
                throw;
            }
        }
        c.EndDraw();
    }
    if (CaraAkt) {
        QPainter q(&obraz);
        q.setOpacity(0.5);
        q.setPen(QPen(QColor(0, 0, 0xFF), 1, Qt::DashLine));
        q.drawLine(NaPixel(0, 0), NaPixel(CaraX, CaraY));
    }
    p.drawImage(0, 0, obraz);
}

// The distance in pixels a press must exceed on either axis to count as a drag: 4 at 96 dpi, and
// at least 1.
int TZnackaNormForm::PixeluTazeni() const { return std::max(1, logicalDpiX() / 24); }

// Moves the point to the nearest candidate, the centre or a place on an element, if it lies within
// LimitTazeni; otherwise x and y stay unchanged. An element wins over the centre only when
// strictly closer. With a limit of 0.01, the point (0.05, 0) has squared distance 0.0025 and snaps
// to the centre, while (0.2, 0) has 0.04 and does not.
void TZnackaNormForm::Prichyt(double& x, double& y) const {
    bool je = false;
    double nejlepsi = std::numeric_limits<double>::max(), cx = 0, cy = 0;
    if (ePrichytavatKeStredu->isChecked()) {
        nejlepsi = x * x + y * y;
        je = true;
    }
    if (ePrichytavatKPrvkum->isChecked()) {
        double px = x, py = y;
        if (Elem.PrichytBod(px, py, AktElem, AktBod)) {
            const double d = (px - x) * (px - x) + (py - y) * (py - y);
            if (!je || d < nejlepsi) {
                nejlepsi = d;
                cx = px;
                cy = py;
                je = true;
            }
        }
    }
    // cx and cy start at zero, which is already the centre, so that candidate needs no assignment
    // of its own.
    if (je && nejlepsi <= LimitTazeni) {
        x = cx;
        y = cy;
    }
}

void TZnackaNormForm::MysDolu(Qt::MouseButton aTlacitko, QPoint aPixel) {
    SpoctiMeritko();
    double x = 0, y = 0;
    NaZnacku(aPixel, x, y);
    InitX = aPixel.x();
    InitY = aPixel.y();
    Pohnul = false;
    if (aTlacitko == Qt::RightButton) {
        UkonciEditaci();
        // The search starts from the limit itself, so a right click farther than 10 pixels from
        // everything leaves no element active. At equal distance the earlier element is kept.
        double nejlepsi = LimitTazeni;
        for (const auto& e : Elem) {
            int32_t bod = 0;
            const double d = e->DejVzdalenostSqr(x, y, false, bod);
            if (d < nejlepsi) {
                nejlepsi = d;
                AktElem = e.get();
                AktBod = bod;
            }
        }
        NaplnSeznam();
        Nahled->update();
        return;
    }
    if (aTlacitko == Qt::MiddleButton) {
        fPosun.ZacniPosun(aPixel);
        return;
    }
    if (aTlacitko != Qt::LeftButton) return;
    Prichyt(x, y);
    // A left click goes to the active element if there is one; otherwise it creates an element of
    // the chosen type at the snapped point and makes it active.
    if (AktElem) {
        AktElem->Kliknul(x, y, LimitTazeni, AktBod);
    } else {
        static const tTypElementu kDruhy[] = {tTypElementu::ElemKruznice, tTypElementu::ElemCara,
                                              tTypElementu::ElemKrivka};
        std::unique_ptr<tElementObecny> e = VytvorElement(kDruhy[std::clamp(eNovyElement->currentIndex(), 0, 2)]);
        if (!e) return;
        e->InitData(x, y, AktBod);
        // The address is taken before the move, which leaves e empty. The object itself does not
        // move, so AktElem remains valid.
        AktElem = e.get();
        Elem.push_back(std::move(e));
    }
    if (eKeStredu->isChecked()) {
        CaraAkt = true;
        CaraX = x;
        CaraY = y;
    }
    Nahled->setCursor(Qt::SizeAllCursor);
    NaplnSeznam();
    Nahled->update();
}

void TZnackaNormForm::MysPohyb(Qt::MouseButtons aTlacitka, QPoint aPixel) {
    SpoctiMeritko();
    const bool daleko = std::abs(aPixel.x() - InitX) > PixeluTazeni() || std::abs(aPixel.y() - InitY) > PixeluTazeni();
    if ((aTlacitka & Qt::MiddleButton) && fPosun.Posouva()) {
        fPosun.Posun(aPixel, PixeluTazeni());
        return;
    }
    double x = 0, y = 0;
    NaZnacku(aPixel, x, y);
    if ((aTlacitka & Qt::LeftButton) && AktElem) {
        // Small movements within the threshold are ignored so that a plain click does not shift
        // the point. Once Pohnul is set, the drag follows the mouse even back near its start.
        if (!daleko && !Pohnul) return;
        Pohnul = true;
        Prichyt(x, y);
        AktElem->Tahne(x, y, AktBod);
        if (CaraAkt) {
            CaraX = x;
            CaraY = y;
        }
        Nahled->update();
        return;
    }
    // With no button down, the hand cursor appears exactly where a right click would pick an
    // element, as both use the same distance and limit.
    if (aTlacitka == Qt::NoButton) {
        bool nad = false;
        for (const auto& e : Elem) {
            int32_t bod = 0;
            nad = nad || e->DejVzdalenostSqr(x, y, false, bod) < LimitTazeni;
        }
        Nahled->setCursor(nad ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

// Ends the drag but leaves AktElem active, so the next left click continues with the same element
// until editing is confirmed. It also runs after a click without movement. LimitTazeni is the
// value from the last press or move.
void TZnackaNormForm::MysNahoru(Qt::MouseButton aTlacitko, QPoint) {
    if (aTlacitko == Qt::MiddleButton) {
        fPosun.KonecPosunu();
        return;
    }
    if (aTlacitko != Qt::LeftButton || !AktElem) return;
    AktElem->DokoncilTazeni(AktBod, LimitTazeni);
    AktBod = 0;
    CaraAkt = false;
    Pohnul = false;
    Nahled->setCursor(Qt::ArrowCursor);
    NaplnSeznam();
    Nahled->update();
}
