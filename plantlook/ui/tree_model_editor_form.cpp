/*
 * Runs the editor of a plant's tree model, with parameter rows on the left and a turning OpenGL
 * preview on the right. The texts in the form are the source of truth: CtiFormular copies them
 * into AktModelDefinice before each paint, computation and save, and NaplnFormular goes the other
 * way. A change either repaints the preview or, after a pause, starts a computation in fVypocet,
 * which a timer polls and DokonciVypocet collects. NactenyModelHash remembers the last loaded or
 * saved state, so leaving a plant can ask about unsaved changes.
 */
#include "plantlook/ui/tree_model_editor_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <numbers>

#include "canvas/gl_tiled_renderer.h"
#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "core/random_generator.h"
#include "core/text_utils.h"
#include "core/ui/colour_swatch.h"
#include "document/project.h"
#include "document/ui/element_dialog_project.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "plantdb/growth_curves.h"
#include "plantdb/plant_databank.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/plant_services.h"
#include "plantlook/tree_growth.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_nodes.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

using D = tModelStromuDefinice;

/// A number in the user's format with up to n significant digits.
QString Cislo(double v, int n) {
    // The 'g' format writes a point whatever the locale, so it is swapped for the user's
    // separator; CtiCislo reads the text back by the same format.
    QString t = QString::number(v, 'g', n);
    const QString des = UserNumberFormat().decimalSeparator;
    if (des != QLatin1String(".")) t.replace(QLatin1Char('.'), des);
    return t;
}

bool CtiCislo(const QString& t, double& v) { return TryStrToFloat(t.trimmed(), UserNumberFormat(), v); }

/// A number for a property of type T: an integer beyond what T holds is its
/// end (65541 typed for the 16-bit count of bark repeats would otherwise
/// wrap round to 5).
template <typename T>
T Typu(double v) {
    // The clamp is done in double before the cast, since converting a double outside the integer's
    // range is undefined in C++. For an unsigned 16-bit property 65541 becomes 65535.
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(
            std::clamp(v, double(std::numeric_limits<T>::lowest()), double(std::numeric_limits<T>::max())));
    else
        return static_cast<T>(v);
}

// Strict reading of a whole number: a text such as "2,5" or an empty one is refused instead of
// rounded, and v then keeps its value.
bool CtiCeleCislo(const QString& t, double& v) {
    bool ok = false;
    const int i = t.trimmed().toInt(&ok);
    if (ok) v = i;
    return ok;
}

/// Green (0x008000) or red (0x0000FF in the Windows order) text.
void Barevne(QLabel* l, bool zelene) { l->setStyleSheet(zelene ? U("color: #008000") : U("color: #FF0000")); }

/// The small pictures of the preview's display buttons.
QIcon Ikona(int aDruh) {
    QPixmap px(20, 20);
    // A new QPixmap has undefined content, so it is cleared to transparent before the drawing.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor zelena(60, 140, 60), hneda(110, 80, 50);
    switch (aDruh) {
        case 0:  // crown outline
            p.setPen(QPen(zelena, 1.5));
            p.drawEllipse(QRectF(3, 2, 14, 12));
            p.setPen(QPen(hneda, 2));
            p.drawLine(10, 14, 10, 19);
            break;
        case 1:  // attractors
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(128, 128, 255));
            for (auto [x, y] : {std::pair{4, 5}, {11, 3}, {15, 9}, {7, 12}, {13, 15}, {4, 16}}) p.drawEllipse(QPoint(x, y), 2, 2);
            break;
        case 2:  // nodes
            p.setPen(QPen(hneda, 1.5));
            p.drawLine(10, 19, 10, 9), p.drawLine(10, 9, 4, 3), p.drawLine(10, 9, 16, 4);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::red);
            for (auto [x, y] : {std::pair{10, 9}, {4, 3}, {16, 4}, {10, 19}}) p.drawEllipse(QPoint(x, y), 2, 2);
            break;
        case 3: {  // foliage
            p.setPen(QPen(zelena.darker(), 1));
            p.setBrush(QColor(90, 170, 70));
            QPainterPath list;
            list.moveTo(3, 17);
            list.cubicTo(3, 5, 12, 2, 18, 2);
            list.cubicTo(18, 10, 12, 17, 3, 17);
            p.drawPath(list);
            break;
        }
        case 4:  // metre grid
            p.setPen(QPen(QColor(200, 120, 120), 1));
            // Runs over 2, 6, 10, 14 and 18, five lines in each direction.
            for (int i = 2; i <= 18; i += 4) p.drawLine(i, 2, i, 18), p.drawLine(2, i, 18, i);
            break;
        case 5:  // turning
            p.setPen(QPen(QColor(40, 80, 160), 2));
            // Qt counts arc angles in sixteenths of a degree: the arc starts at 30° and spans
            // 300°, leaving a gap of 60° for the arrow stroke.
            p.drawArc(QRectF(3, 5, 14, 10), 30 * 16, 300 * 16);
            p.drawLine(15, 5, 17, 8);
            break;
        // Both zoom pictures share the lens with a minus sign; number 6 adds the upright stroke
        // that makes it a plus.
        case 6:  // zoom in
        case 7:
            p.setPen(QPen(Qt::black, 1.5));
            p.drawEllipse(QRectF(2, 2, 11, 11));
            p.drawLine(12, 12, 18, 18);
            p.drawLine(5, 7, 10, 7);
            if (aDruh == 6) p.drawLine(7, 5, 7, 10);
            break;
    }
    return QIcon(px);
}

}  // namespace

// ---- the paint box ----

tNahledModeluStromuBox::tNahledModeluStromuBox(TModelStromuForm& aForm, QWidget* aRodic)
    : QWidget(aRodic), fForm(aForm) {
    setObjectName(QStringLiteral("pxNahled"));
    // Tells Qt not to erase the background first, which avoids flicker while the model turns. In
    // return KresliNahled has to cover the whole rectangle, with its image or with the plain fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 200);
}

void tNahledModeluStromuBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Exceptions must not travel through Qt's event dispatch, so a failed drawing is handled here
    // and the event ends normally.
    try {
        fForm.KresliNahled(p, rect());
    } catch (...) {
        HandleCurrentException();
    }
}

void tNahledModeluStromuBox::resizeEvent(QResizeEvent* e) {
    fForm.GlPlatno.reset();  // made again for the new size at the next paint
    QWidget::resizeEvent(e);
}

// Starts a drag: the left button moves the picture, the right one tilts and turns it. The position
// is stored as the base for the differences in mouseMoveEvent.
void tNahledModeluStromuBox::mousePressEvent(QMouseEvent* e) {
    fForm.pNahled->setFocus();
    fForm.MysPuvodneX = int(e->position().x());
    fForm.MysPuvodneY = int(e->position().y());
    if (e->button() == Qt::LeftButton) fForm.TahneNahled = true;
    else if (e->button() == Qt::RightButton) fForm.NaklapiNahled = true;
}

void tNahledModeluStromuBox::mouseMoveEvent(QMouseEvent* e) {
    if (!fForm.TahneNahled && !fForm.NaklapiNahled) return;
    const int x = int(e->position().x()), y = int(e->position().y());
    const int dx = x - fForm.MysPuvodneX, dy = y - fForm.MysPuvodneY;
    // Moving wins when both buttons are down. The base position is renewed after every event, so
    // dx and dy are just the step since the last one.
    if (fForm.TahneNahled) {
        fForm.PosunNahleduX += dx;
        fForm.PosunNahleduY += dy;
    } else {
        // One pixel up or down tilts by one degree, held between 0 and 90. Sideways it is half a
        // degree a pixel, so 100 pixels turn the model by 50°; dividing by 2.0 keeps the halves of
        // odd steps.
        fForm.NahledNaklon = std::clamp(fForm.NahledNaklon + dy, 0.0, 90.0);
        fForm.NahledOtoceni += dx / 2.0;
    }
    fForm.MysPuvodneX = x;
    fForm.MysPuvodneY = y;
    fForm.PozadujPrekresleni();
}

// Accepting the event keeps it from going on to the form's own wheelEvent, which would zoom a
// second time.
void tNahledModeluStromuBox::wheelEvent(QWheelEvent* e) {
    fForm.Kolecko(e->angleDelta().y());
    e->accept();
}

// Takes in the last stretch of movement while the flags still tell which drag it was. Releasing
// either button ends both kinds of drag.
void tNahledModeluStromuBox::mouseReleaseEvent(QMouseEvent* e) {
    mouseMoveEvent(e);
    fForm.TahneNahled = fForm.NaklapiNahled = false;
}

// ---- the form ----

TModelStromuForm::TModelStromuForm(QWidget* aRodic, tProjekt* aProjekt) : TVzorBezPaneluForm(aRodic), fProjekt(aProjekt) {
    setObjectName(QStringLiteral("ModelStromuForm"));
    setWindowTitle(U("Prostorový model dřeviny"));
    // The caller owns the form, on the stack in OtevriEditorModeluStromu, so Qt must not delete it
    // on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    AktModelDefinice = std::make_unique<tModelStromuDefinice>();
    AktModelJedinec = std::make_unique<tModelStromuJedinec>();
    // Both materials have to exist before Vytvor, because the texture page hands their raw
    // pointers to the sample frames.
    mKmen = std::make_unique<tMaterial>();
    mList = std::make_unique<tMaterial>();
    mKmen->SetTextInt(264);
    mList->SetTextInt(204);
    // A crown outline of two points, (20, 0) and (80, 85), serves until NastavRostlinu puts in the
    // plant's own.
    TvarKoruny.Pocet = 2;
    TvarKoruny.x = {20, 80, 0, 0, 0};
    TvarKoruny.y = {0, 85, 0, 0, 0};
    Vytvor();
    // The order matters: the rows must exist before they are filled. The hash then marks these
    // default values as the unchanged state.
    NaplnFormular(*AktModelDefinice);
    NactenyModelHash = AktModelDefinice->Hash();
    // The plant browser sits behind a function object, which aJinaRostlinaExecute calls; a
    // negative result means no choice. The project adapter lives only for the duration of the
    // browser call.
    fVyberRostliny = [this] {
        if (!fProjekt) return VyberRostlinu(nullptr, -1, true, false);
        tProjektDialoguPrvku projekt(*fProjekt);
        return VyberRostlinu(&projekt, -1, true, false);
    };
    // The filter is set on the application, not on this form, so that it sees input going to any
    // child widget. eventFilter uses it to interrupt a computation.
    qApp->installEventFilter(this);
    AktualizujAkce();
}

// The filter goes first, so no more events reach the form while it is taken down. ZrusVypocet runs
// here because it still needs the timer and the progress bar, which the base class destroys later.
TModelStromuForm::~TModelStromuForm() {
    qApp->removeEventFilter(this);
    tmOtocNahled->stop();
    ZrusVypocet();
}

// Finds an edit by its object name, first among the parameter rows, then among the other line
// edits such as the read-only ones. The result is null for an unknown name.
QLineEdit* TModelStromuForm::Edit(const char* aJmeno) const {
    for (const auto& [jmeno, i] : fJmena)
        if (jmeno == QLatin1String(aJmeno)) return fParametry[size_t(i)].Edit;
    return findChild<QLineEdit*>(QLatin1String(aJmeno));
}

// Null both for an unknown name and for a row that has no track bar, so callers must check it.
QSlider* TModelStromuForm::Lista(const char* aJmeno) const {
    for (const auto& [jmeno, i] : fJmena)
        if (jmeno == QLatin1String(aJmeno)) return fParametry[size_t(i)].Lista;
    return nullptr;
}

// Builds the whole window once. The actions come first, because the Editor page and the buttons
// are tied to them, and the timers come last. Signals are connected after the initial values are
// set, since several handlers touch widgets made further down.
void TModelStromuForm::Vytvor() {
    // actions
    auto akce = [this](QAction*& a, const char* jmeno, const char* text, const char* napoveda, auto obsluha) {
        a = new QAction(U(text), this);
        a->setObjectName(QLatin1String(jmeno));
        if (napoveda) a->setToolTip(U(napoveda));
        // The handlers are wrapped in Guarded because some of them throw, such as saving with a
        // value out of range.
        connect(a, &QAction::triggered, this, Guarded(obsluha));
    };
    akce(aUlozitDoPameti, "aUlozitDoPameti", "Uložit do paměti", "Uložit model do paměti", [this] { aUlozitDoPametiExecute(); });
    akce(aNacistZPameti, "aNacistZPameti", "Načíst z paměti", "Načíst model z paměti", [this] { aNacistZPametiExecute(); });
    akce(aVynulovat, "aVynulovat", "Nový model",
         "Založiz nový model se všemi parametry nastavenými na výchozí hodnoty", [this] { aVynulovatExecute(); });
    akce(aUlozitDoDatabanky, "aUlozitDoDatabanky", "Uložit do databanky", "Uložit aktuální model do databanky",
         [this] { aUlozitDoDatabankyExecute(); });
    akce(aNacistZDatabanky, "aNacistZDatabanky", "Načíst z databanky", "Načíst model z databanky",
         [this] { aNacistZDatabankyExecute(); });
    akce(aJinaRostlina, "aJinaRostlina", "Rostlina...", "Přejít na modelování jiné rostliny",
         [this] { aJinaRostlinaExecute(); });
    akce(aJinyExemplar, "aJinyExemplar", "Jiný",
         "Jiný exemplář (spočítat jiný exemplář založený na aktuálním modelu)", [this] { aJinyExemplarExecute(); });
    akce(aOK, "aOK", "&OK", nullptr, [this] { aOKExecute(); });
    akce(aStorno, "aStorno", "Storno", nullptr, [this] { reject(); });
    auto zobrazeni = [this](QAction*& a, const char* jmeno, const char* text, bool zapnuto, int ikona) {
        a = new QAction(Ikona(ikona), U(text), this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(U(text));
        a->setCheckable(true);
        // Checked before the connection is made: the handler would reach for aOtacetModel and
        // pxNahled, which do not exist yet.
        a->setChecked(zapnuto);
        connect(a, &QAction::toggled, this, [this] { PozadujPrekresleni(); });
    };
    zobrazeni(aZobrazitKorunu, "aZobrazitKorunu", "Zobrazit obrys koruny", false, 0);
    zobrazeni(aZobrazitAtraktory, "aZobrazitAtraktory", "Zobrazit atraktory", false, 1);
    zobrazeni(aZobrazitUzly, "aZobrazitUzly", "Zobrazit uzly", false, 2);
    zobrazeni(aZobrazitOlisteni, "aZobrazitOlisteni", "Zobrazit olistění", false, 3);
    zobrazeni(aZobrazitMrizku, "aZobrazitMrizku", "Zobrazit mřížku", false, 4);
    aOtacetModel = new QAction(Ikona(5), U("Otáčet model v náhledu"), this);
    aOtacetModel->setObjectName(QStringLiteral("aOtacetModel"));
    aOtacetModel->setToolTip(aOtacetModel->text());
    aOtacetModel->setCheckable(true);
    // Also set before connecting, as the handler starts tmOtocNahled, which is created at the end
    // of this method and started there.
    aOtacetModel->setChecked(true);
    connect(aOtacetModel, &QAction::toggled, this, [this](bool zapnuto) {
        if (zapnuto) tmOtocNahled->start();
        else tmOtocNahled->stop();
    });
    aZvetsit = new QAction(Ikona(6), U("Zvětšit zobrazení"), this);
    aZvetsit->setToolTip(aZvetsit->text());
    connect(aZvetsit, &QAction::triggered, this, [this] {
        // The same limits as in Kolecko, 0.1 to 10 times, so buttons and wheel cannot leave each
        // other's range.
        NahledZoom = std::min(NahledZoom * 1.2, 10.0);
        PozadujPrekresleni();
    });
    aZmensit = new QAction(Ikona(7), U("Zmenšit zobrazení"), this);
    aZmensit->setToolTip(aZmensit->text());
    connect(aZmensit, &QAction::triggered, this, [this] {
        NahledZoom = std::max(NahledZoom / 1.2, 0.1);
        PozadujPrekresleni();
    });

    // the settings panel on the left, the preview on the right
    auto* hlavni = new QHBoxLayout(pHlavni);
    hlavni->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Horizontal, pHlavni);
    hlavni->addWidget(delic);
    auto* nastaveni = new QWidget(delic);
    nastaveni->setMinimumWidth(470);
    nastaveni->setMaximumWidth(560);
    auto* sloupec = new QVBoxLayout(nastaveni);
    sloupec->setContentsMargins(4, 4, 4, 4);
    Stranky = new QTabWidget(nastaveni);
    sloupec->addWidget(Stranky, 1);
    const char* stranky[] = {"Textury", "Geometrie", "Atraktory", "Růst", "Olistění", "Editor"};
    // Each page appends its rows to fParametry as it is built. The tab order therefore sets the
    // order of storage, while reading goes by Poradi.
    for (int i = 0; i < 6; ++i) Stranky->addTab(VytvorStranku(i), U(stranky[i]));
    Stranky->setCurrentIndex(3);

    // memory panel
    auto* pamet = new QWidget(nastaveni);
    auto* pametLayout = new QGridLayout(pamet);
    pametLayout->setContentsMargins(0, 0, 0, 0);
    ePrubeh = new QProgressBar(pamet);
    ePrubeh->setObjectName(QStringLiteral("ePrubeh"));
    ePrubeh->setRange(0, 1000);
    ePrubeh->setTextVisible(false);
    ePrubeh->setMaximumHeight(10);
    ePrubeh->hide();
    pametLayout->addWidget(ePrubeh, 0, 0, 1, 3);
    ePamet = new QTableWidget(2, 5, pamet);
    ePamet->setObjectName(QStringLiteral("ePamet"));
    ePamet->horizontalHeader()->hide();
    ePamet->verticalHeader()->hide();
    ePamet->horizontalHeader()->setMinimumSectionSize(26);
    ePamet->verticalHeader()->setMinimumSectionSize(26);
    for (int c = 0; c < 5; ++c) ePamet->setColumnWidth(c, 26);
    for (int r = 0; r < 2; ++r) ePamet->setRowHeight(r, 26);
    // Five columns and two rows of 26 pixels plus 4 for the frame, 134 by 56, so the table needs
    // no scroll bars.
    ePamet->setFixedSize(5 * 26 + 4, 2 * 26 + 4);
    ePamet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ePamet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ePamet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ePamet->setSelectionMode(QAbstractItemView::SingleSelection);
    // Slots are numbered row by row from 1: i = 7 lands in row 1, column 2 and shows 8.
    // AktualniSlot does the reverse.
    for (int i = 0; i < 10; ++i) {
        auto* it = new QTableWidgetItem(QString::number(i + 1));
        it->setTextAlignment(Qt::AlignCenter);
        ePamet->setItem(i / 5, i % 5, it);
    }
    // The first cell is selected before the signal is connected, because AktualizujAkce also sets
    // tbZobrazitStari, which is made later.
    ePamet->setCurrentCell(0, 0);
    connect(ePamet, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });
    pametLayout->addWidget(ePamet, 1, 0, 3, 1);
    auto tlacitko = [&](QAction* a, int r, int c) {
        auto* b = new QToolButton(pamet);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pametLayout->addWidget(b, r, c);
    };
    tlacitko(aUlozitDoPameti, 1, 1);
    tlacitko(aNacistZPameti, 2, 1);
    tlacitko(aVynulovat, 3, 1);
    tlacitko(aUlozitDoDatabanky, 1, 2);
    tlacitko(aNacistZDatabanky, 2, 2);
    auto* obrazky = new QHBoxLayout;
    for (QAction* a : {aZobrazitKorunu, aZobrazitAtraktory, aZobrazitUzly, aZobrazitOlisteni, aZobrazitMrizku,
                       aOtacetModel, aZvetsit, aZmensit}) {
        auto* b = new QToolButton(pamet);
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        obrazky->addWidget(b);
    }
    obrazky->addStretch();
    pametLayout->addLayout(obrazky, 4, 0, 1, 3);
    sloupec->addWidget(pamet);
    eInfo = new QPlainTextEdit(nastaveni);
    eInfo->setObjectName(QStringLiteral("eInfo"));
    eInfo->setReadOnly(true);
    eInfo->setMaximumHeight(80);
    sloupec->addWidget(eInfo);

    pNahled = new QWidget(delic);
    pNahled->setObjectName(QStringLiteral("pNahled"));
    pNahled->setFocusPolicy(Qt::ClickFocus);
    pNahled->setAutoFillBackground(true);
    auto* n = new QVBoxLayout(pNahled);
    n->setContentsMargins(0, 0, 0, 0);
    pxNahled = new tNahledModeluStromuBox(*this, pNahled);
    n->addWidget(pxNahled);
    delic->addWidget(nastaveni);
    delic->addWidget(pNahled);
    // Extra width goes to the preview, while the settings panel stays between its limits of 470
    // and 560 pixels.
    delic->setStretchFactor(1, 1);
    delic->setSizes({470, 800});

    // bottom panel
    auto* dolni = new QGridLayout;
    fDolniLayout->addLayout(dolni, 1);
    auto* napoveda = new QLabel(U("Levým tlačítkem můžete náhled posunout, pravým naklopit, kolečkem zvětšit/zmenšit."), pDolni);
    dolni->addWidget(napoveda, 0, 0, 1, 3);
    pUkoncil = new QLabel(pDolni);
    pUkoncil->setObjectName(QStringLiteral("pUkoncil"));
    pUkoncil->setToolTip(U("V kolika krocích byl výpočet dokončen?"));
    pUkoncil->setMinimumWidth(40);
    pUkoncil->setAlignment(Qt::AlignCenter);
    eRostlinaNazev = new QLabel(pDolni);
    eRostlinaNazev->setObjectName(QStringLiteral("eRostlinaNazev"));
    QFont tucne = eRostlinaNazev->font();
    tucne.setBold(true);
    tucne.setItalic(true);
    eRostlinaNazev->setFont(tucne);
    eRostlinaInfo = new QLabel(pDolni);
    eRostlinaInfo->setObjectName(QStringLiteral("eRostlinaInfo"));
    eStavModelu = new QLabel(pDolni);
    eStavModelu->setObjectName(QStringLiteral("eStavModelu"));
    eCasVykresleni = new QLabel(pDolni);
    eCasVykresleni->setObjectName(QStringLiteral("eCasVykresleni"));
    eCasVykresleni->setToolTip(U("Vykreslení jednoho snímku [ms]"));
    eCasVykresleni->setMinimumWidth(80);
    eCasVykresleni->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dolni->addWidget(pUkoncil, 1, 0);
    dolni->addWidget(eRostlinaNazev, 1, 1);
    dolni->addWidget(eRostlinaInfo, 1, 2);
    dolni->addWidget(eStavModelu, 1, 3);
    dolni->addWidget(eCasVykresleni, 0, 4, Qt::AlignRight);
    // Adds one labelled track bar with a read-only edit beside it. The size bar counts tenths of a
    // percent, so its 1000 stands for the 100 shown in the edit.
    auto lista = [&](const char* popis, QLineEdit*& e, QSlider*& t, const char* je, const char* jt, int max, int r) {
        dolni->addWidget(new QLabel(U(popis), pDolni), r, 5);
        e = new QLineEdit(QStringLiteral("100"), pDolni);
        e->setObjectName(QLatin1String(je));
        e->setReadOnly(true);
        e->setMaximumWidth(60);
        dolni->addWidget(e, r, 6);
        t = new QSlider(Qt::Horizontal, pDolni);
        t->setObjectName(QLatin1String(jt));
        t->setRange(0, max);
        t->setValue(max);  // full age and full size, as the edit shows
        t->setMinimumWidth(160);
        dolni->addWidget(t, r, 7);
    };
    lista("Stáří [roky]:", eZobrazitStari, tbZobrazitStari, "eZobrazitStari", "tbZobrazitStari", 100, 0);
    lista("Velikost [%]:", eZobrazitVelikost, tbZobrazitVelikost, "eZobrazitVelikost", "tbZobrazitVelikost", 1000, 1);
    connect(tbZobrazitStari, &QSlider::valueChanged, this, Guarded([this] { tbZobrazitStariZmena(); }));
    connect(tbZobrazitVelikost, &QSlider::valueChanged, this, Guarded([this] { tbZobrazitVelikostZmena(); }));
    auto pridejTlacitko = [&](QPushButton*& b, QAction* a) {
        b = new QPushButton(a->text(), pDolni);
        b->setToolTip(a->toolTip());
        // In a QDialog an auto-default button is pressed by Enter, so without this Enter in a
        // parameter edit could set off one of these actions.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // A push button does not follow its action by itself, so its enabled state is copied at
        // every change; AktualizujAkce at the end of the constructor sets the first state.
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        fDolniLayout->addWidget(b);
    };
    pridejTlacitko(btnJiny, aJinyExemplar);
    pridejTlacitko(btnRostlina, aJinaRostlina);
    pridejTlacitko(btnOk, aOK);
    pridejTlacitko(btnStorno, aStorno);

    // timers
    tmOtocNahled = new QTimer(this);
    tmOtocNahled->setInterval(25);
    connect(tmOtocNahled, &QTimer::timeout, this, Guarded([this] { tmOtocNahledTimer(); }));
    tmOtocNahled->start();
    tmObnov = new QTimer(this);
    tmObnov->setInterval(400);
    // Each start() begins the 400 ms anew, so a burst of typing or dragging ends in a single
    // computation after the last change.
    tmObnov->setSingleShot(true);
    connect(tmObnov, &QTimer::timeout, this, Guarded([this] { tmObnovTimer(); }));
    tmVypocet = new QTimer(this);
    tmVypocet->setInterval(20);
    // The computation is polled from the window's own thread, so its result is taken over and
    // shown without locking in the form. Progress in percent times ten fits the bar's range of
    // 1000.
    connect(tmVypocet, &QTimer::timeout, this, Guarded([this] {
                if (!fProbihaVypocet) return;
                ePrubeh->setValue(int(std::lround(fVypocet.Postup() * 10)));
                if (fVypocet.Hotovo()) DokonciVypocet();
            }));
    PrekresliPamet();
}

// Builds one tab page and registers its parameters. radek is the next free row of the grid; the
// helpers below advance it, so the order of the calls is the order on the screen.
QWidget* TModelStromuForm::VytvorStranku(int aStranka) {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    auto* f = new QGridLayout;
    v->addLayout(f);
    int radek = 0;
    auto popisek = [&](const char* text, bool tucne = false) {
        auto* l = new QLabel(U(text), s);
        l->setWordWrap(true);
        if (tucne) {
            QFont font = l->font();
            font.setBold(true);
            l->setFont(font);
        }
        f->addWidget(l, radek++, 0, 1, 4);
    };
    // a parameter row; with aVedle the edit goes beside the previous row's after an "x"
    auto par = [&](const char* popis, const char* jmeno, const char* napoveda, tPrevod prevod, int poradi,
                   bool prepocitat, std::function<double(const D&)> dej, std::function<void(D&, double)> nastav,
                   tPravidloLisy pravidlo = tPravidloLisy::Zadne, int min = 0, int max = 0, double delitel = 1,
                   int cislic = 7, bool vedle = false) {
        // Prevod says how the text relates to the property: Procenta shows it a hundred times
        // larger, CeleCislo takes whole numbers only. Prepocitat tells whether a change needs a
        // new tree or just a repaint, and Poradi gives the place in the reading order.
        tParametr p;
        p.Prevod = prevod;
        p.Pravidlo = pravidlo;
        p.Delitel = delitel;
        p.Cislic = cislic;
        p.Prepocitat = prepocitat;
        p.Poradi = poradi;
        p.Dej = std::move(dej);
        p.Nastav = std::move(nastav);
        p.Edit = new QLineEdit(s);
        p.Edit->setObjectName(QLatin1String(jmeno));
        if (napoveda) p.Edit->setToolTip(U(napoveda));
        p.Edit->setMinimumWidth(64);
        p.Edit->setMaximumWidth(90);
        if (vedle) {
            // The previous row has already advanced radek, so the second edit goes to radek - 1.
            // This branch makes no track bar, whatever rule is given.
            f->addWidget(new QLabel(QStringLiteral("x"), s), radek - 1, 2, Qt::AlignRight);
            f->addWidget(p.Edit, radek - 1, 3);
        } else {
            f->addWidget(new QLabel(U(popis), s), radek, 0);
            f->addWidget(p.Edit, radek, 1);
            if (pravidlo != tPravidloLisy::Zadne) {
                p.Lista = new QSlider(Qt::Horizontal, s);
                // The bar's name comes from the edit's by changing the leading "e" to "tb":
                // eDosahMin gives tbDosahMin.
                p.Lista->setObjectName(QStringLiteral("tb") + QLatin1String(jmeno).mid(1));
                // The range is set before the signal is connected. A minimum above zero moves the
                // bar at once, which would otherwise count as the user's change.
                p.Lista->setRange(min, max);
                p.Lista->setMinimumWidth(150);
                f->addWidget(p.Lista, radek, 2, 1, 2);
            }
            ++radek;
        }
        // The handlers keep the index, not a reference, because fParametry reallocates as further
        // rows are added and a reference would dangle.
        const int i = int(fParametry.size());
        fJmena.emplace_back(QLatin1String(jmeno), i);
        connect(p.Edit, &QLineEdit::textChanged, this, Guarded([this, i] { EditZmenen(fParametry[size_t(i)]); }));
        if (p.Lista)
            connect(p.Lista, &QSlider::valueChanged, this, Guarded([this, i] { ListaPosunuta(fParametry[size_t(i)]); }));
        fParametry.push_back(std::move(p));
        return fParametry.back().Edit;
    };
// Makes the reader and writer of a property from its name N: the getter is called as N() and the
// setter as SetN(). Typu brings the number to the getter's type first, so a new property needs
// both methods under matching names.
#define FV_P(N) [](const D& d) { return double(d.N()); }, [](D& d, double v) { d.Set##N(Typu<decltype(d.N())>(v)); }
    using enum tPrevod;
    using enum tPravidloLisy;
    switch (aStranka) {
        case 0: {  // Textury
            auto* kmen = new QGroupBox(U("Kmen"), s);
            // a material group: the sample with its button and the check box "to be mended later"
            auto skupina = [&](QGroupBox* g, TfrMaterialUkazkaFrame*& frame, tMaterial* m, const char* tlacitko,
                               QCheckBox*& opravit, const char* jmeno, const char* text) {
                // The group box must have its QVBoxLayout before this is called, or the cast gives
                // null and addWidget crashes.
                auto* l = qobject_cast<QVBoxLayout*>(g->layout());
                frame = new TfrMaterialUkazkaFrame(g);
                // The frame works on the form's own material object. That is why NaplnFormular
                // assigns into mKmen and mList and asks for a redraw instead of creating new ones.
                frame->Nastav(m);
                frame->Button1->setText(U(tlacitko));
                frame->PoZmene = [this] { PozadujPrekresleni(); };
                l->addWidget(frame);
                opravit = new QCheckBox(U(text), g);
                opravit->setObjectName(QLatin1String(jmeno));
                l->addWidget(opravit);
                f->addWidget(g, radek++, 0, 1, 4);
            };
            auto* kl = new QVBoxLayout(kmen);
            ePouzitMaterialKmene = new QCheckBox(U("Pro zobrazení ve 3D použít zde zadaný materiál"), kmen);
            ePouzitMaterialKmene->setObjectName(QStringLiteral("ePouzitMaterialKmene"));
            ePouzitMaterialKmene->setToolTip(U("Pokud volbu vypnete, bude ve 3D použita barva kůry podle databanky"));
            kl->addWidget(ePouzitMaterialKmene);
            skupina(kmen, matKmen, mKmen.get(), "Kmen...", eOpravitMaterialKmene, "eOpravitMaterialKmene",
                    "V budoucnu je třeba vzhled kmene ještě upravit");
            par("Texturu opakovat max.:", "eTexturuKmeneOpakovatMax", "1-50", CeleCislo, 100, false,
                FV_P(TexturuKmeneOpakovatMax), Cela, 1, 50);
            auto* listy = new QGroupBox(U("Olistění"), s);
            new QVBoxLayout(listy);
            skupina(listy, matList, mList.get(), "Listy...", eOpravitMaterialListu, "eOpravitMaterialListu",
                    "V budoucnu je třeba vzhled olistění ještě upravit");
            popisek("Pokud v programu nenajdete texturu, která patří vybranému taxonu, zvolte prosím co nejpodobnější a "
                    "zapněte, že je třeba v budoucnu položku upravit.");
            // These boxes do not change the shape of the tree, so a repaint is enough; CtiFormular
            // picks up their state on the way.
            for (QCheckBox* c : {ePouzitMaterialKmene, eOpravitMaterialKmene, eOpravitMaterialListu})
                connect(c, &QCheckBox::toggled, this, [this] { PozadujPrekresleni(); });
            break;
        }
        case 1:  // Geometrie
            par("Nepravidelnost [%]:", "eKorunaNepravidelnost", "0-50", Procenta, 1, true, FV_P(KorunaNepravidelnost));
            par("Vyhlazování nepravidelností [%]:", "eKorunaNepravidelnostVyhlazeni", "0-100", Procenta, 2, true,
                FV_P(KorunaNepravidelnostVyhlazeni));
            par("Počet kmenů:", "eKmenyPocet", "1-100", CeleCislo, 4, true, FV_P(KmenyPocet));
            par("Variabilita kmenů [%]:", "eKmenyVariabilita", "0-100", Procenta, 5, true, FV_P(KmenyVariabilita));
            // Its bar runs from -900 to 900 and is turned into a thickness by TloustkaKmenePozice,
            // not by a plain divisor. This row is also the one that feeds the two boxes with the
            // shown trunk size.
            par("Tloušťka kmene:", "eKmenyTloustka", "0,01-10", JakZadano, 6, true, FV_P(KmenyTloustka), Tloustka, -900,
                900, 1, 5);
            {
                // read-only boxes: the trunk as it will be shown, and the crown grid's fixed counts
                auto ro = [&](const char* popis, const char* jmeno, const char* napoveda, const char* text) {
                    // These boxes stay out of fParametry: they are neither read into the model nor
                    // checked. The last two show fixed texts.
                    f->addWidget(new QLabel(U(popis), s), radek, 0);
                    auto* e = new QLineEdit(QLatin1String(text), s);
                    if (jmeno) e->setObjectName(QLatin1String(jmeno));
                    e->setReadOnly(true);
                    e->setToolTip(U(napoveda));
                    e->setMaximumWidth(90);
                    f->addWidget(e, radek++, 1);
                    return e;
                };
                eKmenMaxPrumer = ro("Zobrazený průměr:", "eKmenMaxPrumer", "Spočítaný průměr kmene tak, jak bude zobrazený", "");
                eKmenMaxObvod = ro("Zobrazený obvod:", "eKmenMaxObvod", "Spočítaný obvod kmene tak, jak bude zobrazený", "");
                // Shown after the trunk thickness but read before it, since its Poradi is 3 and
                // the thickness has 6.
                par("Náhodná chyba růstu [%]:", "eNahodnaChybaRustu", "0-90", Procenta, 3, true, FV_P(NahodnaChybaRustu));
                ro("Počet pásů:", nullptr, "1-500", "25");
                ro("Počet dílků:", nullptr, "1-500", "20");
            }
            break;
        case 2:  // Atraktory
            par("Počet atraktorů:", "eAtraktoryPocet", "1-100000", CeleCislo, 7, true, FV_P(AtraktoryPocet));
            par("Procento dodatečných:", "eAtraktoryProbuzeniProcent", "0-100", Procenta, 8, true,
                FV_P(AtraktoryProbuzeniPodil));
            par("Probuzení min.:", "eAtraktoryProbuzeniMin", "0-1000", CeleCislo, 9, true, FV_P(AtraktoryProbuzeniMin));
            par("Probuzení max.:", "eAtraktoryProbuzeniMax", "0-1000", CeleCislo, 10, true, FV_P(AtraktoryProbuzeniMax));
            // With the divisor 1000 the bar's 0 to 2000 covers 0 to 2, so position 350 writes
            // 0.35.
            par("Dosah min:", "eDosahMin", nullptr, JakZadano, 11, true, FV_P(DosahMin), Delitel, 0, 2000, 1000);
            par("Dosah max:", "eDosahMax", nullptr, JakZadano, 12, true, FV_P(DosahMax), Delitel, 0, 2000, 1000);
            par("Odumření min:", "eOdumreniMin", nullptr, JakZadano, 13, true, FV_P(OdumreniMin), Delitel, 0, 100, 1000);
            par("Odumření max:", "eOdumreniMax", nullptr, JakZadano, 14, true, FV_P(OdumreniMax), Delitel, 0, 100, 1000);
            par("Vodorovně:", "eVodorovneRozmisteni", "0,01-10", JakZadano, 15, true, FV_P(VodorovneRozmisteni), Delitel,
                -500, 500, 10);
            par("Svisle:", "eSvisleRozmisteni", nullptr, JakZadano, 16, true, FV_P(SvisleRozmisteni), Delitel, -50, 50, 10);
            break;
        case 3:  // Růst
            par("Přírůstek:", "ePrirustek", nullptr, JakZadano, 17, true, FV_P(Prirustek), Delitel, 10, 1000, 10000);
            par("Geotropismus:", "eTropismusZ", nullptr, JakZadano, 18, true, FV_P(TropismusZ), Delitel, -1000, 1000, 1000);
            par("Preference středu:", "ePreferenceStredu", nullptr, JakZadano, 19, true, FV_P(PreferenceStredu), Delitel, 0,
                1000, 100);
            // Not a parameter of the computation, unlike its neighbours: the flag is false, so a
            // change just repaints the tree already grown.
            par("Opravdový růst od [%]:", "eOpravdovyRust", nullptr, JakZadano, 20, false, FV_P(OpravdovyRust), Delitel, 0,
                1000, 10);
            par("Vyhlazení větví, varianta A:", "ePosunUzluZpetAKoef", "0-1", JakZadano, 21, true,
                FV_P(PosunUzluZpetAKoef));
            // The empty label and the final true put this edit beside the coefficient above, so
            // the two calls must stay next to each other.
            par("", "ePosunUzluZpetAPocet", "0-50", CeleCislo, 22, true, FV_P(PosunUzluZpetAPocet), Zadne, 0, 0, 1, 7, true);
            par("Vyhlazení větví, varianta B:", "ePosunUzluZpetBKoef", "0-1", JakZadano, 23, true,
                FV_P(PosunUzluZpetBKoef));
            par("", "ePosunUzluZpetBPocet", "0-50", CeleCislo, 24, true, FV_P(PosunUzluZpetBPocet), Zadne, 0, 0, 1, 7, true);
            par("Rozvětvení - tloušťky:", "eSpojovaniVetviKoeficient", "1,5-2,5", JakZadano, 25, true,
                FV_P(SpojovaniVetviKoeficient), Delitel, 1500, 2500, 1000, 5);
            par("Optimalizace rovných úseků [°]:", "eOptimalizaceRovnych", "0-50", JakZadano, 26, true,
                FV_P(OptimalizaceRovnych));
            par("Optimalizace blízkých uzlů [%]:", "eOptimalizaceBlizkych", "0-50", Procenta, 27, true,
                FV_P(OptimalizaceBlizkych));
            break;
        case 4:  // Olistění
            // Shown in centimetres, kept in metres: the divisor 10 and the percent conversion work
            // together. Position 125 writes 12.5 in the edit and 0.125 in the model.
            par("Velikost [cm]:", "eListVelikost", nullptr, Procenta, 200, false, FV_P(VelikostListuMetry), Delitel, 1,
                1000, 10);
            par("Rozestup [cm]:", "eListRozestup", nullptr, Procenta, 201, false, FV_P(RozestupListuMetry), Delitel, 1, 500,
                10);
            par("Míra olistění [%]:", "eListMiraOlisteni", "Kolik procent velikosti má mít listy", Procenta, 202, false,
                FV_P(MiraOlisteni), Delitel, 0, 1000, 10);
            par("Zploštění [%]:", "eListZplosteni", "Jak moc mají být listy na vodorovných větvích rozmístěny naplocho",
                Procenta, 203, false, FV_P(OsaListuZplosteniVodorovnych), Cela, 0, 100);
            popisek("Směr osy listu počítat podle:", true);
            par("Svislice min.:", "eListOsaSvisleMin", nullptr, JakZadano, 204, false, FV_P(OsaListuSvisleMin), Kubicka,
                -100, 100);
            par("Svislice max.:", "eListOsaSvisleMax", nullptr, JakZadano, 205, false, FV_P(OsaListuSvisleMax), Kubicka,
                -100, 100);
            par("Větev min.:", "eListOsaSmerVetveMin", nullptr, JakZadano, 206, false, FV_P(OsaListuSmerVetveMin), Kubicka,
                -100, 100);
            par("Větev max.:", "eListOsaSmerVetveMax", nullptr, JakZadano, 207, false, FV_P(OsaListuSmerVetveMax), Kubicka,
                -100, 100);
            popisek("Normálu listu (kolmici na plochu listu) počítat podle:", true);
            par("Svislice min.:", "eListNormalaSvisleMin", nullptr, JakZadano, 208, false, FV_P(NormalaListuSvisleMin),
                Kubicka, -100, 100);
            par("Svislice max.:", "eListNormalaSvisleMax", nullptr, JakZadano, 209, false, FV_P(NormalaListuSvisleMax),
                Kubicka, -100, 100);
            par("Větev min.:", "eListNormalaSmerVetveMin", nullptr, JakZadano, 210, false,
                FV_P(NormalaListuSmerVetveMin), Kubicka, -100, 100);
            par("Větev max.:", "eListNormalaSmerVetveMax", nullptr, JakZadano, 211, false,
                FV_P(NormalaListuSmerVetveMax), Kubicka, -100, 100);
            par("Od středu min.:", "eListNormalaOdKmeneMin", nullptr, JakZadano, 212, false,
                FV_P(NormalaListuOdKmeneMin), Kubicka, -100, 100);
            par("Od středu max.:", "eListNormalaOdKmeneMax", nullptr, JakZadano, 213, false,
                FV_P(NormalaListuOdKmeneMax), Kubicka, -100, 100);
            break;
        case 5: {  // Editor
            popisek("Tyto volby nejsou součástí modelu rostliny.");
            // Test is a plain field without getter and setter, so the macro cannot be used. It
            // takes part in the computation and therefore asks for a new tree.
            par("Test:", "eTest", nullptr, JakZadano, 300, true, [](const D& d) { return double(d.Test); },
                [](D& d, double v) { d.Test = float(v); }, Delitel, -1000, 1000, 1000);
            if (QSlider* t = fParametry.back().Lista) t->setObjectName(QStringLiteral("btTest"));
            auto* barvy = new QGroupBox(U("Barvy"), s);
            auto* bl = new QHBoxLayout(barvy);
            auto swatch = [&](tBarva*& b, const char* text, const char* jmeno, uint8_t kod) {
                b = new tBarva(barvy);
                b->setObjectName(QLatin1String(jmeno));
                b->SetCaption(U(text));
                // The colour is set before OnChange is connected, because the handler uses pNahled
                // and this page is built before it.
                b->SetBarva(kod);
                b->setMinimumWidth(70);
                bl->addWidget(b);
                connect(b, &tBarva::OnChange, this, [this] {
                    QPalette p = pNahled->palette();
                    // The background is renewed whichever swatch has changed, which does no harm.
                    // The colour holds red in the lowest byte, hence the order of the shifts.
                    const TColor c = Paleta[eBarvaPozadi->Barva()];
                    p.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
                    pNahled->setPalette(p);
                    PozadujPrekresleni();
                });
            };
            swatch(eBarvaPozadi, "Pozadí", "eBarvaPozadi", 194);
            swatch(eBarvaUzlu, "Uzly", "eBarvaUzlu", 11);
            swatch(eBarvaMrizky, "Mřížka", "eBarvaMrizky", 245);
            f->addWidget(barvy, radek++, 0, 1, 4);
            auto* velikosti = new QGroupBox(U("Velikost zobrazení pomocných prvků [px]:"), s);
            auto* vl = new QFormLayout(velikosti);
            auto spin = [&](QSpinBox*& e, const char* popis, const char* jmeno, int hodnota, const char* napoveda) {
                e = new QSpinBox(velikosti);
                e->setObjectName(QLatin1String(jmeno));
                e->setRange(1, 11);
                e->setValue(hodnota);
                e->setToolTip(U(napoveda));
                vl->addRow(U(popis), e);
                connect(e, &QSpinBox::valueChanged, this, [this] { PozadujPrekresleni(); });
            };
            spin(eVelikostAtraktoru0, "Atraktory:", "eVelikostAtraktoru0", 5, "Velikost atraktorů v náhledu");
            spin(eVelikostUzlu0, "Uzly:", "eVelikostUzlu0", 3, "Velikost bodů označujících uzly");
            f->addWidget(velikosti, radek++, 0, 1, 4);
            for (QAction* a : {aOtacetModel, aZobrazitOlisteni}) {
                auto* c = new QCheckBox(a->text(), s);
                c->setChecked(a->isChecked());
                // The check box and the action follow each other. This does not loop, because
                // setChecked with an unchanged state emits no signal.
                connect(c, &QCheckBox::toggled, a, &QAction::setChecked);
                connect(a, &QAction::toggled, c, &QCheckBox::setChecked);
                f->addWidget(c, radek++, 0, 1, 4);
            }
            eZobrazitPotvrzeniOUlozeni = new QCheckBox(U("Zobrazit potvrzení o uložení do databanky"), s);
            eZobrazitPotvrzeniOUlozeni->setObjectName(QStringLiteral("eZobrazitPotvrzeniOUlozeni"));
            eZobrazitPotvrzeniOUlozeni->setChecked(true);
            f->addWidget(eZobrazitPotvrzeniOUlozeni, radek++, 0, 1, 4);
            break;
        }
    }
#undef FV_P
    // Spare width goes to the column with the track bars.
    f->setColumnStretch(2, 1);
    v->addStretch();
    return s;
}

// ---- edits and track bars ----

void TModelStromuForm::NastavListuZEditu(tParametr& p) {
    // Moves the track bar to the number in the edit. An unreadable text leaves the bar where it
    // was, and a number past the bar's end stops the bar there while the edit keeps what was
    // typed.
    if (!p.Lista) return;
    double v = 0;
    if (!CtiParametr(p, v)) return;
    int pozice = 0;
    switch (p.Pravidlo) {
        // Rounded, not cut off: 0.29 * 100 is 28.999999999999996 in double, and a plain cast would
        // put the bar on 28 instead of 29.
        case tPravidloLisy::Delitel: pozice = int(std::nearbyint(v * p.Delitel)); break;
        case tPravidloLisy::Kubicka: pozice = KubickaPoziceHodnoty(v, p.Lista->minimum(), p.Lista->maximum()); break;
        case tPravidloLisy::Tloustka: pozice = PoziceTloustkyKmene(v); break;
        case tPravidloLisy::Cela: pozice = int(std::nearbyint(v)); break;
        case tPravidloLisy::Zadne: return;
    }
    // The old flag is put back instead of false, because NaplnFormular calls this with the flag
    // already set and needs it to stay so.
    const bool byl = std::exchange(Programove, true);
    p.Lista->setValue(pozice);
    Programove = byl;
}

// Answers the user's typing. Texts set by the program raise the same signal and are turned away by
// Programove, or filling the form would start computations.
void TModelStromuForm::EditZmenen(tParametr& p) {
    if (Programove) return;
    NastavListuZEditu(p);
    if (p.Edit == Edit("eKmenyTloustka")) AktualizujKmen();
    Ucinek(p);
}

// The reverse of NastavListuZEditu: writes the number of the bar's position into the edit. What
// the model takes is this text, not the position.
void TModelStromuForm::ListaPosunuta(tParametr& p) {
    if (Programove) return;
    const int q = p.Lista->value();
    QString text;
    switch (p.Pravidlo) {
        case tPravidloLisy::Delitel: text = Cislo(q / p.Delitel, p.Cislic); break;
        case tPravidloLisy::Kubicka: text = Cislo(KubickaHodnotaPozice(q, p.Lista->minimum(), p.Lista->maximum()), 7); break;
        case tPravidloLisy::Tloustka: text = Cislo(TloustkaKmenePozice(q), 5); break;
        case tPravidloLisy::Cela: text = QString::number(q); break;
        case tPravidloLisy::Zadne: return;
    }
    {
        // Without the flag, setText would run EditZmenen, which would move the bar again and
        // trigger the effect a second time.
        const bool byl = std::exchange(Programove, true);
        p.Edit->setText(text);
        Programove = byl;
    }
    if (p.Edit == Edit("eKmenyTloustka")) AktualizujKmen();
    Ucinek(p);
}

void TModelStromuForm::Ucinek(const tParametr& p) {
    if (p.Prepocitat) PozadujPrepocet();
    else PozadujPrekresleni();
}

// Shows the trunk's diameter and circumference from the typed thickness, a multiple of the plant's
// base diameter. With a base of 0.4 m and a thickness of 1.5 this gives 0.6 and 1.88. The boxes
// are cleared first, so they stay empty without a plant or a readable number.
void TModelStromuForm::AktualizujKmen() {
    eKmenMaxObvod->clear();
    eKmenMaxPrumer->clear();
    double t = 0;
    if (!Drevinap || !CtiCislo(Edit("eKmenyTloustka")->text(), t)) return;
    const double prumer = t * ZakladniPrumerKmene;
    eKmenMaxPrumer->setText(Cislo(prumer, 3));
    eKmenMaxObvod->setText(Cislo(prumer * std::numbers::pi, 3));
}

// Rows sorted by Poradi, which differs from their order on the pages. The pointers lead into
// fParametry and hold as long as no row is added, which happens only while the window is built.
std::vector<const TModelStromuForm::tParametr*> TModelStromuForm::VPoradiCteni() const {
    std::vector<const tParametr*> poradi;
    for (const tParametr& p : fParametry) poradi.push_back(&p);
    std::stable_sort(poradi.begin(), poradi.end(), [](auto* a, auto* b) { return a->Poradi < b->Poradi; });
    return poradi;
}

// Gives the number as it stands in the edit; percentages are still to be divided by 100 by the
// caller.
bool TModelStromuForm::CtiParametr(const tParametr& p, double& v) {
    return p.Prevod == tPrevod::CeleCislo ? CtiCeleCislo(p.Edit->text(), v) : CtiCislo(p.Edit->text(), v);
}

// Copies the form into d in the order of Poradi. The check boxes and materials have their place in
// it too, before the first row from 100 and from 200 on. An unreadable text ends the copying, so d
// keeps its former values for that row and for everything after it.
void TModelStromuForm::CtiFormular(tModelStromuDefinice& d) const {
    bool materialKmene = false, materialy = false;
    for (const tParametr* p : VPoradiCteni()) {
        if (!materialKmene && p->Poradi >= 100) {
            d.PouzitMaterialKmene = ePouzitMaterialKmene->isChecked();
            materialKmene = true;
        }
        if (!materialy && p->Poradi >= 200) {
            d.MaterialKmene->Assign(mKmen.get());
            d.MaterialListu->Assign(mList.get());
            d.OpravitMaterialKmene = eOpravitMaterialKmene->isChecked();
            d.OpravitMaterialListu = eOpravitMaterialListu->isChecked();
            materialy = true;
        }
        double v = 0;
        if (!CtiParametr(*p, v)) return;  // the first bad text ends the reading
        // A percentage of 35 in the edit is stored as 0.35.
        p->Nastav(d, p->Prevod == tPrevod::Procenta ? v / 100 : v);
    }
}

// Raises an error for the first number, in reading order, that the model would not take as typed.
// The limits are not listed here but found by trying, so they follow the setters when those
// change.
void TModelStromuForm::KontrolujRozsahy() const {
    for (const tParametr* p : VPoradiCteni()) {
        double v = 0;
        if (!CtiParametr(*p, v)) return;  // the reading ends there too
        // the property's range, as its setter clamps the farthest values
        tModelStromuDefinice d;
        // The extremes go into a fresh definition, which leaves the form's own one alone. Where a
        // setter clamps to 0 to 0.5, they come back as 0 and 0.5, and a percent row reports 0 -
        // 50.
        p->Nastav(d, -2e9);
        const double nejmene = p->Dej(d);
        p->Nastav(d, 2e9);
        const double nejvice = p->Dej(d);
        const double k = p->Prevod == tPrevod::Procenta ? 100 : 1;
        // Compared as float, because limits kept in float are not quite the decimal number: 0.9
        // becomes 0.89999998, and the double 0.9 would be refused at its own limit.
        const float hodnota = float(v / k);
        if (hodnota >= nejmene && hodnota <= nejvice) continue;
        // The page holding the edit is brought forward first, so the focus and the selected text
        // can be seen behind the message.
        for (int i = 0; i < Stranky->count(); ++i)
            if (Stranky->widget(i)->isAncestorOf(p->Edit)) Stranky->setCurrentIndex(i);
        p->Edit->setFocus();
        p->Edit->selectAll();
        const auto text = [p](double x) {
            return p->Prevod == tPrevod::CeleCislo ? QString::number(std::lround(x)) : Cislo(x, 7);
        };
        RaiseError(U("Vámi zadaná hodnota (%1) je mimo povolený rozsah (%2 - %3).")
                       .arg(text(v), text(nejmene * k), text(nejvice * k)));
    }
}

// Writes a definition into the form without setting off the handlers of the parameter rows. It
// starts no computation; callers whose model has changed ask for one themselves.
void TModelStromuForm::NaplnFormular(const tModelStromuDefinice& d) {
    const bool byl = std::exchange(Programove, true);
    for (tParametr& p : fParametry) {
        const double v = p.Dej(d);
        if (p.Prevod == tPrevod::CeleCislo) {
            p.Edit->setText(QString::number(std::lround(v)));
            continue;
        }
        // 7 significant digits, or as many more as the value needs to be read
        // back as it is: a model opened and closed again is unchanged
        const double k = p.Prevod == tPrevod::Procenta ? 100 : 1;
        QString text;
        // Example: a stored float 0.35 times 100 is 34.9999994, which 7 digits write as 35. Read
        // back, 35 / 100 gives the same float, so the loop ends in its first round.
        for (int cislic = 7; cislic <= 17; ++cislic) {
            text = Cislo(v * k, cislic);
            double zpet = 0;
            if (CtiCislo(text, zpet) && float(zpet / k) == float(v)) break;
        }
        p.Edit->setText(text);
    }
    ePouzitMaterialKmene->setChecked(d.PouzitMaterialKmene);
    eOpravitMaterialKmene->setChecked(d.OpravitMaterialKmene);
    eOpravitMaterialListu->setChecked(d.OpravitMaterialListu);
    mKmen->Assign(d.MaterialKmene.get());
    mList->Assign(d.MaterialListu.get());
    matKmen->Prekresli();
    matList->Prekresli();
    // The bars are set from the finished texts while Programove still holds. The trunk boxes need
    // their own call afterwards, as EditZmenen has returned early for every row.
    for (tParametr& p : fParametry) NastavListuZEditu(p);
    Programove = byl;
    AktualizujKmen();
}

// ---- plant ----

void TModelStromuForm::Nastav(const tDrevina* aDrevinap) {
    // Ties the editor to one plant, after which aJinaRostlina stays disabled. The plant is copied
    // into fDrevina and Drevinap points at that copy, so it does not depend on the caller's
    // object; null leaves the editor without a plant.
    NesmiZmenitRostlinu = true;
    if (aDrevinap) fDrevina = *aDrevinap;
    else fDrevina.reset();
    Drevinap = fDrevina ? &*fDrevina : nullptr;
    NastavRostlinu();
}

// Brings the form in line with Drevinap: crown, sizes, labels, age bar and the stored model.
// Drevinap and fDrevina must be set before the call.
void TModelStromuForm::NastavRostlinu() {
    if (Drevinap) {
        const tDrevina& d = *Drevinap;
        TvarKoruny = d.Cha.Koruna;
        MaxVelikostVRoce = DrevinaAgeOfFullSize(&d);
        ZakladniPrumerKmene = DrevinaSizeFactor(d.Cha.Vyska, d.Cha.Sirka);
        fRostlinaModelu = {d.Cha.Vyska, d.Cha.Sirka, d.Cha.Kura};
        eRostlinaNazev->setText(DrevinaLatinName(d));
        const QLocale l;
        eRostlinaInfo->setText(U("Výška %1 m, šířka %2 m, průměr kmene %3 m ve stáří %4.")
                                   .arg(l.toString(d.Cha.Vyska / 100.0, 'f', 2), l.toString(d.Cha.Sirka / 100.0, 'f', 2),
                                        l.toString(ZakladniPrumerKmene, 'f', 3), YearsText(MaxVelikostVRoce)));
        // Remembered before the maximum changes, so a bar at full age stays there. From 100 of 100
        // to a plant of 150 years it moves to 150, while a bar at 40 stays at 40.
        const bool naKonci = tbZobrazitStari->value() == tbZobrazitStari->maximum();
        tbZobrazitStari->setMaximum(std::max<int>(1, d.Cha.Vek));
        if (naKonci) tbZobrazitStari->setValue(tbZobrazitStari->maximum());
    } else {
        eRostlinaNazev->clear();
        eRostlinaInfo->clear();
        tbZobrazitStari->setMaximum(100);
    }
    tbZobrazitStari->setEnabled(Drevinap != nullptr);
    tbZobrazitStariZmena();
    // Taken before the loading, so that with a missing or unreadable file the definition on the
    // screen counts as unchanged for this plant.
    NactenyModelHash = AktModelDefinice->Hash();
    if (Drevinap) {
        // a damaged model file is reported and the editor still opens for
        // the plant, so a new model can take its place
        try {
            NactiDefiniciRostliny();
        } catch (...) {
            HandleCurrentException();
        }
    }
    AktualizujKmen();
    AktualizujAkce();
}

// Loads the plant's stored model and shows the outcome in eStavModelu. It returns false when there
// is no plant or no file, and throws when a file exists but cannot be read.
bool TModelStromuForm::NactiDefiniciRostliny() {
    if (!Drevinap) return false;
    tWaitCursor kurzor;
    const QString soubor = SouborModeluRostliny(Drevinap->Zadal & 0x7FFF, Drevinap->Cislo & 0x7FFF);
    if (soubor.isEmpty()) {
        eStavModelu->setText(U("Model nenalezen."));
        Barevne(eStavModelu, false);
        return false;
    }
    // Read into a separate object, so a failure halfway leaves the current definition whole.
    auto d = std::make_unique<tModelStromuDefinice>();
    try {
        d->NactiZeSouboru(soubor);
    } catch (...) {
        eStavModelu->setText(U("Model se nepodařilo načíst."));
        Barevne(eStavModelu, false);
        throw;
    }
    AktModelDefinice = std::move(d);
    eStavModelu->setText(U("Model úspěšně načten."));
    Barevne(eStavModelu, true);
    // The hash is of the loaded values, and NaplnFormular writes texts that read back to the same
    // floats. Opening and closing a plant thus does not look like a change.
    NactenyModelHash = AktModelDefinice->Hash();
    NaplnFormular(*AktModelDefinice);
    PozadujPrepocet();
    return true;
}

void TModelStromuForm::UlozDefiniciRostliny() {
    if (!Drevinap) return;
    tWaitCursor kurzor;
    const QString slozka = SlozkaDatModelu() + QStringLiteral("Modely01");
    // Checked before the folder is made or anything written; the error thrown leaves both the file
    // and the current definition as they were.
    KontrolujRozsahy();
    if (!QDir().mkpath(slozka)) RaiseError(U("Nelze vytvořit složku \"%1\".").arg(QDir::toNativeSeparators(slozka)));
    CtiFormular(*AktModelDefinice);
    AktModelDefinice->UlozDoSouboru(slozka + QLatin1Char('/') + tModelStromuDefinice::NazevSouboruSModelem(*Drevinap));
    // Updated only after the write has succeeded, so a failed save still leaves the model marked
    // as changed.
    NactenyModelHash = AktModelDefinice->Hash();
    // the views read the plant's definition again at their next drawing
    ModelyStromuDefiniceCache().ZapomenRostlinu(Drevinap->Zadal & 0x7FFF, Drevinap->Cislo & 0x7FFF);
    if (eZobrazitPotvrzeniOUlozeni->isChecked())
        ShowWarning(U("Model rostliny \"%1\" úspěšně uložen.").arg(DrevinaLatinName(*Drevinap)));
}

// Decides whether the current plant may be left: true when nothing has changed or the user
// answered yes or no, false on cancel. A failing save throws, so the callers do not go on either.
// Without a plant there is nowhere to save, and no question is asked.
bool TModelStromuForm::SmiOpustitRostlinu() {
    if (!Drevinap) return true;
    CtiFormular(*AktModelDefinice);
    if (AktModelDefinice->Hash() == NactenyModelHash) return true;
    const int odpoved = AskYesNoCancel(U("Model rostliny byl změněn. Chcete jej uložit do databanky k rostlině %1?")
                                           .arg(DrevinaLatinName(*Drevinap)));
    if (odpoved < 0) return false;
    if (odpoved > 0) UlozDefiniciRostliny();
    return true;
}

// ---- actions ----

int TModelStromuForm::AktualniSlot() const {
    // Turns the selected cell into a slot from 1 to 10: row 1, column 2 gives 1 * 5 + 2 + 1 = 8.
    // Zero means that no cell is selected.
    const int r = ePamet->currentRow(), c = ePamet->currentColumn();
    if (r < 0 || c < 0) return 0;
    return r * 5 + c + 1;
}

// Sets what can be used from the selected slot and the plant. It has to be called after a change
// of either; the push buttons at the bottom follow through the signal of their actions.
void TModelStromuForm::AktualizujAkce() {
    const int slot = AktualniSlot();
    aNacistZPameti->setEnabled(PametModeluStromu().Slot(slot) != nullptr);
    aUlozitDoPameti->setEnabled(slot >= 1 && slot <= 10);
    aUlozitDoDatabanky->setEnabled(Drevinap != nullptr);
    aNacistZDatabanky->setEnabled(Drevinap != nullptr);
    aZobrazitMrizku->setEnabled(Drevinap != nullptr);
    tbZobrazitStari->setEnabled(Drevinap != nullptr);
    aJinaRostlina->setEnabled(!NesmiZmenitRostlinu);
}

// A filled slot is green and bold, an empty one has the normal background, so the contents show
// without selecting each cell.
void TModelStromuForm::PrekresliPamet() {
    for (int i = 0; i < 10; ++i) {
        QTableWidgetItem* it = ePamet->item(i / 5, i % 5);
        const bool plny = PametModeluStromu().Slot(i + 1) != nullptr;
        it->setBackground(plny ? QBrush(QColor(0xD0, 0xFF, 0xD0)) : QBrush(palette().color(QPalette::Base)));
        QFont f = ePamet->font();
        f.setBold(plny);
        it->setFont(f);
    }
}

void TModelStromuForm::aUlozitDoPametiExecute() {
    const int slot = AktualniSlot();
    if (slot < 1 || slot > 10) return;
    KontrolujRozsahy();
    // Works on a copy, so the memory gets the form as it stands now without touching
    // AktModelDefinice.
    tModelStromuDefinice d(*AktModelDefinice);
    CtiFormular(d);
    PametModeluStromu().Uloz(slot, d);
    PrekresliPamet();
    AktualizujAkce();
}

void TModelStromuForm::aNacistZPametiExecute() {
    const tModelStromuDefinice* d = PametModeluStromu().Slot(AktualniSlot());
    if (!d) return;
    if (AskYesNoCancel(U("Opravdu chcete načíst model stromu z paměti a nahradit jím aktuální model?")) != 1) return;
    *AktModelDefinice = *d;
    // The form must be refilled right after the definition is replaced: the next paint reads the
    // edits back and would undo the load. NactenyModelHash stays as it was, so the new values
    // count as an unsaved change to the plant.
    NaplnFormular(*AktModelDefinice);
    PozadujPrepocet();
}

void TModelStromuForm::aVynulovatExecute() {
    // Goes on only for yes; no and cancel both leave the parameters as they are.
    if (AskYesNoCancel(U("Opravdu chcete nastavit všechny parametry na výchozí hodnoty?")) != 1) return;
    AktModelDefinice->Vynuluj();
    NaplnFormular(*AktModelDefinice);
    PozadujPrepocet();
}

void TModelStromuForm::aUlozitDoDatabankyExecute() { UlozDefiniciRostliny(); }

void TModelStromuForm::aNacistZDatabankyExecute() {
    if (!Drevinap) return;
    if (AskYesNoCancel(U("Opravdu chcete načíst model stromu z databanky a nahradit jím aktuální model?")) != 1) return;
    // False here means a missing file, since the plant was checked above. A file that cannot be
    // read throws and goes past this message.
    if (!NactiDefiniciRostliny())
        ShowWarning(U("Nepodařilo se načíst model z databanky (pravděpodobně dosud neexistuje)."));
}

void TModelStromuForm::aJinaRostlinaExecute() {
    if (NesmiZmenitRostlinu) return;
    const int i = fVyberRostliny ? fVyberRostliny() : -1;
    if (i < 0) return;
    // the browser offers the plants of the project's own bank too
    const tDreviny* banka = SluzbyRostlin().Banka();
    const tDrevina* vybrana =
        banka ? banka->RStrom_P(i, fProjekt ? fProjekt->DrevinyMaleProjektu() : nullptr) : nullptr;
    if (!vybrana) return;
    // Asked only once a valid new plant is in hand, so cancelling the browser brings up no
    // question about saving. Up to here the old plant is untouched.
    if (!SmiOpustitRostlinu()) return;
    // The choice is copied, like in Nastav, so the editor does not depend on the bank's own entry.
    // Drevinap is set again to point at the stored copy.
    fDrevina = *vybrana;
    Drevinap = &*fDrevina;
    NastavRostlinu();
    aJinyExemplarExecute();
}

// A new random seed gives another tree from the same parameters. Changes of parameters come this
// way too, through tmObnovTimer, so each of them also shows a new specimen.
void TModelStromuForm::aJinyExemplarExecute() {
    Seminko = RandomInt(1000000000);
    SpustVypocet();
}

void TModelStromuForm::aOKExecute() {
    // Saved without a question. The save renews the hash, so done() finds nothing changed and does
    // not ask; if it throws, accept() is not reached and the window stays open.
    if (Drevinap) UlozDefiniciRostliny();
    accept();
}

// Both accept() and reject() end here, so this is the one place that asks about unsaved changes.
// Cancelling, or a save that fails, returns before the base class is called and keeps the window
// open.
void TModelStromuForm::done(int r) {
    // The question runs its own event loop, in which closing could be asked for again; the flag
    // drops such a second call. The guard clears it on every way out, so the user can try again
    // after cancelling.
    if (fZavirani) return;
    fZavirani = true;
    const auto konec = qScopeGuard([this] { fZavirani = false; });
    try {
        if (!SmiOpustitRostlinu()) return;
    } catch (...) {
        HandleCurrentException();
        return;
    }
    ZrusVypocet();
    tmOtocNahled->stop();
    TVzorBezPaneluForm::done(r);
}

void TModelStromuForm::closeEvent(QCloseEvent* e) {
    // the close box runs the question of done(); a cancelled one keeps the window
    e->ignore();
    reject();
}

void TModelStromuForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window, and must not maximise the form or grow a new tree.
    if (!e->spontaneous()) {
        setWindowState(windowState() | Qt::WindowMaximized);
        PozadujPrepocet();
        AktualizujAkce();
    }
}

// ---- computation ----

void TModelStromuForm::PozadujPrepocet() { tmObnov->start(); }

void TModelStromuForm::tmObnovTimer() {
    tmObnov->stop();
    aJinyExemplarExecute();
}

void TModelStromuForm::SpustVypocet() {
    // The previous computation has to be ended first, because fVypocet is used again for the new
    // one.
    ZrusVypocet();
    CtiFormular(*AktModelDefinice);
    eInfo->clear();
    ePrubeh->setValue(0);
    ePrubeh->show();
    fProbihaVypocet = true;
    setCursor(Qt::BusyCursor);
    // The plant's sizes are in centimetres and go in as metres, so 850 becomes 8.5. Without a
    // plant the tree grows in a space of 1 by 1 m.
    const float w = Drevinap ? Drevinap->Cha.Sirka / 100.0f : 1, h = Drevinap ? Drevinap->Cha.Vyska / 100.0f : 1;
    // The old preparation is dropped at once. Until the new result comes, KresliNahled has neither
    // it nor the old tree to draw.
    AktModelPripravaJedince.reset();
    fVypocet.Spust(*AktModelDefinice, TvarKoruny, w, h, Seminko);
    tmVypocet->start();
    pxNahled->update();
}

// Interrupts a running computation and throws its result away. Does nothing when none runs, so it
// can be called freely before a start, on closing and in the destructor.
void TModelStromuForm::ZrusVypocet() {
    if (!fProbihaVypocet) return;
    fVypocet.Prerus();
    try {
        (void)fVypocet.Vyzvedni();
    } catch (...) {
    }
    tmVypocet->stop();
    fProbihaVypocet = false;
    ePrubeh->hide();
    unsetCursor();
}

void TModelStromuForm::DokonciVypocet() {
    // The running state is taken down before the result is fetched, so a failure cannot leave the
    // form with a busy cursor and a ticking timer.
    tmVypocet->stop();
    fProbihaVypocet = false;
    ePrubeh->hide();
    unsetCursor();
    tVypocetModeluStromu::tVysledek v;
    try {
        v = fVypocet.Vyzvedni();
    } catch (...) {
        // shown by the exception boundary; not tried again by itself, or the
        // same failure would come back every 400 ms
        AktModelPripravaJedince.reset();
        throw;
    }
    AktModelPripravaJedince = std::move(v.Priprava);
    AktModelJedinec = std::move(v.Jedinec);
    const tModelStromuPripravaJedince& g = *AktModelPripravaJedince;
    if (g.ByloPreruseno) eInfo->appendPlainText(U("Výpočet přerušen!"));
    // The number of steps is green when the growth came to its own end and red otherwise.
    Barevne(pUkoncil, g.Ukoncil);
    pUkoncil->setText(QString::number(g.GenerovaniPoradi));
    for (const QString& r : g.StatistikaUzlu()) eInfo->appendPlainText(r);
    eInfo->appendPlainText(U("Čas: %1 s").arg(QLocale().toString(v.Sekundy, 'f', 3)));
    AktModelJedinec->MinulaVelikost = -1;
    if (g.ByloPreruseno) PozadujPrepocet();  // tried again once the input pauses
    pxNahled->update();
}

// Input to this window interrupts a running computation, so the controls stay quick. The event
// itself goes on as usual. DokonciVypocet then finds the result marked as interrupted and asks for
// a new one after the pause.
bool TModelStromuForm::eventFilter(QObject* o, QEvent* e) {
    if (fProbihaVypocet) {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                if (auto* w = qobject_cast<QWidget*>(o); w && (w == this || isAncestorOf(w))) fVypocet.Prerus();
                break;
            default: break;
        }
    }
    return TVzorBezPaneluForm::eventFilter(o, e);
}

// ---- preview ----

void TModelStromuForm::PozadujPrekresleni() {
    // While the model turns, its timer repaints the preview anyway and a further request would
    // only add work.
    if (!aOtacetModel->isChecked()) pxNahled->update();
}

void TModelStromuForm::tbZobrazitStariZmena() {
    if (Drevinap) {
        const int stari = tbZobrazitStari->value();
        eZobrazitStari->setText(QString::number(stari));
        // The growth at the chosen age moves the size bar. The handler is also called directly,
        // because setValue emits nothing when the size has not changed.
        tbZobrazitVelikost->setValue(DrevinaGrowthAtAge(*Drevinap, stari, true, nullptr));
        tbZobrazitVelikostZmena();
    }
}

void TModelStromuForm::tbZobrazitVelikostZmena() {
    eZobrazitVelikost->setText(Cislo(tbZobrazitVelikost->value() / 10.0, 7));
    PozadujPrekresleni();
}

void TModelStromuForm::Kolecko(int aKrok) {
    if (aKrok == 0) return;
    // Towards the user shrinks to nine tenths, away enlarges by the same ratio, so a step each way
    // returns to the old zoom. At the limits the value stays the same and no repaint is asked for.
    const double z = std::clamp(aKrok < 0 ? NahledZoom * 0.9 : NahledZoom / 0.9, 0.1, 10.0);
    if (z == NahledZoom) return;
    NahledZoom = z;
    PozadujPrekresleni();
}

void TModelStromuForm::wheelEvent(QWheelEvent* e) {
    Kolecko(e->angleDelta().y());
    e->accept();
}

void TModelStromuForm::tmOtocNahledTimer() {
    if (!AktModelJedinec->JeZadany() || !isActiveWindow()) return;
    // Stopped during the drawing and started again after it, so slow frames do not pile up and the
    // 25 ms is a pause between frames. At 0.4° a frame, one full turn takes 900 frames, at least
    // 22.5 s.
    tmOtocNahled->stop();
    // The model does not turn by itself while the user is tilting and turning it with the right
    // button.
    if (!NaklapiNahled) {
        NahledOtoceni += 0.4;
        if (NahledOtoceni > 360) NahledOtoceni -= 360;
    }
    pxNahled->repaint();
    if (aOtacetModel->isChecked()) tmOtocNahled->start();
}

// Draws one frame: takes over the form's texts, makes the canvas if needed, collects the display
// settings in n and renders into an image that goes to the widget. Since every paint reads the
// form, changes of mere appearance need nothing more than a repaint.
void TModelStromuForm::KresliNahled(QPainter& p, const QRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    {
        tModelStromuDefinice d(*AktModelDefinice);
        CtiFormular(d);
        *AktModelDefinice = d;
    }
    if (!GlPlatno) {
        if (fBezOpenGL) {
            // the warning came once; the preview stays empty
            p.fillRect(r, pNahled->palette().color(QPalette::Window));
            return;
        }
        tWaitCursor kurzor;
        // Set before the constructor and cleared after it, so the flag stays true only when the
        // constructor throws. Later paints then take the plain fill above instead of failing again
        // each time.
        fBezOpenGL = true;
        GlPlatno = std::make_unique<tGlCanvas>(r, 0);
        fBezOpenGL = false;
    }
    tNahledModeluStromu n;
    n.Definice = AktModelDefinice.get();
    // During a computation the old tree is hidden, as it no longer belongs to the values in the
    // form.
    n.Jedinec = fProbihaVypocet ? nullptr : AktModelJedinec.get();
    n.Priprava = AktModelPripravaJedince.get();
    n.Rostlina = Drevinap ? &fRostlinaModelu : nullptr;
    n.MaterialKmene = mKmen.get();
    n.MaterialListu = mList.get();
    n.ZakladniPrumerKmene = ZakladniPrumerKmene;
    double s = 100;
    if (!CtiCislo(eZobrazitVelikost->text(), s)) s = 100;
    n.VelikostProcent = float(s);
    n.VelikostAtraktoru = eVelikostAtraktoru0->value();
    n.VelikostUzlu = eVelikostUzlu0->value();
    n.BarvaPozadi = eBarvaPozadi->Barva();
    n.BarvaUzlu = eBarvaUzlu->Barva();
    n.BarvaMrizky = eBarvaMrizky->Barva();
    n.Koruna = aZobrazitKorunu->isChecked();
    n.Atraktory = aZobrazitAtraktory->isChecked();
    n.Uzly = aZobrazitUzly->isChecked();
    n.Olisteni = aZobrazitOlisteni->isChecked();
    // The grid needs a plant even when its button is still checked from an earlier one.
    n.Mrizka = aZobrazitMrizku->isChecked() && Drevinap;
    n.Otoceni = NahledOtoceni;
    n.Zoom = NahledZoom;
    n.Naklon = NahledNaklon;
    n.PosunX = PosunNahleduX;
    n.PosunY = PosunNahleduY;
    // Rendered into an image of its own first, so the widget changes in one step and SnimekNahledu
    // has something to return.
    QImage obraz(r.size(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        // The inner block ends this painter before the image is drawn on the widget and stored; an
        // image should not be copied while a painter is still active on it.
        QPainter po(&obraz);
        const QRect cely(QPoint(0, 0), r.size());
        GlPlatno->Vykresli(po, 0, 0, 1, cely, cely, {}, [&n](void*, const tGlDlazdice& t) { VykresliNahledModeluStromu(n, t); },
                           nullptr);
    }
    p.drawImage(r.topLeft(), obraz);
    fSnimek = obraz;
    // The time is not set here but comes back in n from the drawing; a negative one is not shown.
    if (n.CasVykresleniMs >= 0) eCasVykresleni->setText(QLocale().toString(n.CasVykresleniMs, 'f', 3));
}

// repaint() draws at once, unlike update(), so the image returned is of the present state. On a
// hidden widget Qt does not paint and the last image is returned.
QImage TModelStromuForm::SnimekNahledu() {
    pxNahled->repaint();
    return fSnimek;
}

// Opens the editor without calling Nastav, so it starts with no plant and the user may pick one.
// It returns after the window is closed.
void OtevriEditorModeluStromu(QWidget* aRodic, tProjekt* aProjekt, const QIcon& aIkona) {
    TModelStromuForm f(aRodic, aProjekt);
    f.setWindowIcon(aIkona);
    f.exec();
}
