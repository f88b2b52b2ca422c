/*
 * Edits a picture symbol: the user opens a PNG, then drags a circle's centre and radius over its
 * preview. The picture name lives in ZnackaPracovni and the circle in PracovniStredX,
 * PracovniStredY and PracovniPolomer, and the target symbol changes only in aOKExecute. The stored
 * circle uses a 0 to 1 scale while the mouse and drawing code uses -1 to 1, so values are
 * converted between the two throughout. Nastav has to be called first to set the target. Mouse
 * handling and painting refresh the scale with SpoctiMeritko before they convert pixels.
 */
#include "elements/plants/ui/picture_symbol_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "core/ui/colour_swatch.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/ui/symbol_editor_view.h"
#include "platform/user_interaction.h"

namespace {

// Compares with a tolerance of 1e-12, relative for values above 1 and absolute below. Dragging
// converts coordinates back and forth, so an exact comparison could report a change where only
// rounding differs.
bool Stejne(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max({1.0, std::abs(a), std::abs(b)}); }

}  // namespace

TZnackaObrazkovaForm::TZnackaObrazkovaForm(QWidget* parent)
    : QDialog(parent), ZnackaPracovni(std::make_unique<tObrazkovaZnacka>()) {
    setWindowTitle(QString::fromUtf8("Obrázková značka"));
    setProperty("HelpContext", 258);
    VyberObrazek = [this] {
        return QFileDialog::getOpenFileName(this, QString::fromUtf8("Otevřít obrázek"), QString(),
                                            QString::fromUtf8("Obrázky formátu PNG (*.png)"));
    };
    auto* hlavni = new QHBoxLayout(this);
    auto* vlevo = new QVBoxLayout;
    hlavni->addLayout(vlevo);
    auto akce = [this](const char* text, const char* napoveda, auto co) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        if (napoveda) a->setToolTip(QString::fromUtf8(napoveda));
        connect(a, &QAction::triggered, this, co);
        addAction(a);
        return a;
    };
    aOtevritObrazek = akce("Otevřít obrázek...", "Otevřít obrázek, který bude tvořit značku.",
                           [this] { aOtevritObrazekExecute(); });
    aOK = akce("&OK", nullptr, [this] { aOKExecute(); });
    aStorno = akce("Storno", nullptr, [this] { reject(); });
    eSouborSObrazkem = new QLineEdit(this);
    eSouborSObrazkem->setReadOnly(true);
    eSouborSObrazkem->setMinimumWidth(220);
    vlevo->addWidget(eSouborSObrazkem);
    btnOtevrit = TlacitkoAkceEditoru(aOtevritObrazek, this);
    vlevo->addWidget(btnOtevrit);
    auto* pozn = new QLabel(QString::fromUtf8("Obrázek musí být ve formátu PNG. Kresba nesmí obsahovat pozadí (např. "
                                              "bílý papír), tj. pozadí musí být průhledné."),
                            this);
    pozn->setWordWrap(true);
    vlevo->addWidget(pozn);
    ePovolitOtaceni = new QCheckBox(QString::fromUtf8("Povolit náhodné otáčení značky"), this);
    vlevo->addWidget(ePovolitOtaceni);
    auto* otaceni = new QLabel(
        QString::fromUtf8("Pokud otáčení značky povolíte, budou jednotlivé značky v půdorysu náhodně pootočené."), this);
    otaceni->setWordWrap(true);
    vlevo->addWidget(otaceni);
    auto* f = new QFormLayout;
    eBarvaPozadi = new tBarva(this);
    eBarvaPozadi->SetCaption(QString::fromUtf8("Barva poza&dí"));
    eBarvaPozadi->SetBarva(15);
    eBarvaPozadi->setMinimumSize(100, 24);
    f->addRow(eBarvaPozadi);
    vlevo->addLayout(f);
    vlevo->addStretch(1);
    auto* vpravo = new QVBoxLayout;
    hlavni->addLayout(vpravo, 1);
    auto* g = new QGridLayout;
    auto* plocha = new tPlochaEditoru(this, QSize(360, 360));
    // The preview widget has no logic of its own for the symbol: painting and mouse events are
    // handed to this dialog's methods through these callbacks, all of which capture this.
    plocha->Kresli = [this](QPainter& p) { Kresli(p); };
    plocha->Dolu = [this](Qt::MouseButton t, QPoint b) { MysDolu(t, b); };
    plocha->Pohyb = [this](Qt::MouseButtons t, QPoint b) { MysPohyb(t, b); };
    plocha->Nahoru = [this](Qt::MouseButton t, QPoint b) { MysNahoru(t, b); };
    plocha->Kolecko = [this](int d) {
        if (d != 0) fPosun.Zoomuj(d > 0);
    };
    Nahled = plocha;
    // fPosun creates the zoom slider and scroll bars and keeps the view state. The members below
    // are only further pointers to the same widgets.
    fPosun.Vytvor(this, plocha, g);
    Zoom = fPosun.Zoom;
    eScrHor = fPosun.eScrHor;
    eScrVer = fPosun.eScrVer;
    Zoom->setToolTip(QString::fromUtf8("Měřítko pro zobrazení značky"));
    f->insertRow(0, QString::fromUtf8("&Měřítko:"), Zoom);
    vpravo->addLayout(g, 1);
    PridejOkStorno(vpravo, this, aOK, aStorno, btnOk, btnStorno);
    connect(eBarvaPozadi, &tBarva::OnChange, this, [this] { Nahled->update(); });
    // OK stays disabled until Nastav or a successful opening supplies a picture name.
    aOK->setEnabled(false);
}

TZnackaObrazkovaForm::~TZnackaObrazkovaForm() = default;

// Loads a symbol for editing. aZn must not be null and has to outlive the editing, because the
// pointer is kept for Zmeneno and aOKExecute.
void TZnackaObrazkovaForm::Nastav(tObrazkovaZnacka* aZn) {
    ZnackaCil = aZn;
    ZnackaPracovni->Assign(aZn);
    // The working copy gets a neutral circle and no rotation, while the real values go to the
    // Pracovni fields and the check box. The previewed picture therefore stays still while the
    // circle is dragged over it.
    ZnackaPracovni->SetStredX(0.5);
    ZnackaPracovni->SetStredY(0.5);
    ZnackaPracovni->SetPolomer(0.5);
    ZnackaPracovni->SetPovolitOtaceni(false);
    eSouborSObrazkem->setText(aZn->SouborSObrazkem());
    ePovolitOtaceni->setChecked(aZn->PovolitOtaceni());
    PracovniStredX = aZn->StredX();
    PracovniStredY = aZn->StredY();
    PracovniPolomer = aZn->Polomer();
    aOK->setEnabled(!ZnackaPracovni->SouborSObrazkem().isEmpty());
    Nahled->update();
}

bool TZnackaObrazkovaForm::Zmeneno() const {
    // With no target there is nothing to compare with, so nothing counts as changed.
    if (!ZnackaCil) return false;
    return ZnackaPracovni->SouborSObrazkem() != ZnackaCil->SouborSObrazkem() ||
           !Stejne(PracovniStredX, ZnackaCil->StredX()) || !Stejne(PracovniStredY, ZnackaCil->StredY()) ||
           !Stejne(PracovniPolomer, ZnackaCil->Polomer()) ||
           ePovolitOtaceni->isChecked() != ZnackaCil->PovolitOtaceni();
}

void TZnackaObrazkovaForm::reject() {
    // Cancel, Escape and closing the window all come through here, so this one question covers
    // every way of leaving without OK. SmiZavrit skips it once the changes have been written.
    if (!SmiZavrit && !SmiZahoditZmenyZnacky(Zmeneno())) return;
    QDialog::reject();
}

void TZnackaObrazkovaForm::aOKExecute() {
    // Repeats the condition for enabling the action, since the method is public and can be called
    // directly.
    if (ZnackaPracovni->SouborSObrazkem().isEmpty() || !ZnackaCil) return;
    ZnackaCil->SetSouborSObrazkem(ZnackaPracovni->SouborSObrazkem());
    ZnackaCil->SetStredX(PracovniStredX);
    ZnackaCil->SetStredY(PracovniStredY);
    ZnackaCil->SetPolomer(PracovniPolomer);
    ZnackaCil->SetPovolitOtaceni(ePovolitOtaceni->isChecked());
    SmiZavrit = true;
    accept();
}

void TZnackaObrazkovaForm::showEvent(QShowEvent* e) {
    // The dialog can be shown again after an OK, so the permission to close without asking, the
    // view and the chosen handle are reset on each showing.
    SmiZavrit = false;
    fPosun.Vychozi();
    VybranyBod = -1;
    QDialog::showEvent(e);
    (aOK->isEnabled() ? btnOk : btnOtevrit)->setFocus();
}

void TZnackaObrazkovaForm::wheelEvent(QWheelEvent* e) {
    const int d = e->angleDelta().y();
    // Turning the wheel outside the preview zooms just as it does over it.
    if (d != 0) fPosun.Zoomuj(d > 0);
    e->accept();
}

void TZnackaObrazkovaForm::aOtevritObrazekExecute() {
    const QString soubor = VyberObrazek ? VyberObrazek() : QString();
    // A cancelled file dialog gives an empty name and ends here, with the current picture kept.
    if (soubor.isEmpty() || !QFileInfo::exists(soubor)) return;
    const tCursorHandle kurzor = BeginWaitCursor();
    QImageReader cteni(soubor, "png");
    const QImage obraz = cteni.read();
    // The normal cursor comes back before any message box can appear.
    RestoreCursor(kurzor);
    if (obraz.isNull()) {
        ShowError(QString::fromUtf8("Soubor %1 není platný obrázek formátu PNG.").arg(soubor));
        return;
    }
    // The test looks at whether the image format has an alpha channel, not at the pixels, so a
    // fully opaque picture saved with alpha raises no question. Only the answer 1 continues.
    if (!obraz.hasAlphaChannel() &&
        AskYesNoCancel(QString::fromUtf8("Vybraný obrázek není průhledný, tzn. bude se vždy zobrazovat jako "
                                         "obdélník, nebudou skrz něj vidět ostatní prvky. Chcete jej i přesto "
                                         "použít?")) != 1)
        return;
    const tCursorHandle k2 = BeginWaitCursor();
    // From here on the symbol refers to the returned name, not to the path the user chose. An
    // empty name means failure, and the previous picture then stays in place.
    const QString nove = tZnacky::PrevezmiObrazekDoSlozky(soubor);
    RestoreCursor(k2);
    if (nove.isEmpty()) {
        ShowWarning(QString::fromUtf8("Vložení souboru %1 se nezdařilo.").arg(soubor));
    } else {
        eSouborSObrazkem->setText(nove);
        ZnackaPracovni->SetSouborSObrazkem(nove);
        Nahled->update();
    }
    // Runs after a failure too: OK remains enabled if an earlier picture is still set.
    aOK->setEnabled(!ZnackaPracovni->SouborSObrazkem().isEmpty());
}

// ---- preview and handles

void TZnackaObrazkovaForm::SpoctiMeritko() {
    // The scale depends on the current view, so this must run before a pixel is converted or a
    // handle tested.
    fPosun.Spocti();
    AktKoef = fPosun.AktKoef;
    PlusX = fPosun.PlusX;
    PlusY = fPosun.PlusY;
    // Ten pixels at 96 dpi, expressed in picture units so that the grab distance looks the same at
    // any zoom. With AktKoef 150 it is 10 / 150, about 0.067; at 192 dpi it doubles to about
    // 0.133.
    LimitTazeni = 10.0 * logicalDpiX() / 96 / AktKoef;
}

void TZnackaObrazkovaForm::NaObrazek(QPoint aPixel, double& x, double& y) const { fPosun.NaZnacku(aPixel, x, y); }

QPoint TZnackaObrazkovaForm::NaPixel(double x, double y) const { return fPosun.NaPixel(x, y); }

int TZnackaObrazkovaForm::Zasah(double x, double y) const {
    // g is the distance to the centre and h the distance to the circle line, which can be grabbed
    // anywhere along its length. With the centre at 0.5 and radius 0.25 the line lies 0.5 from the
    // origin, so a mouse at (0.48, 0) has g 0.48 and h 0.02 and picks the radius. Equal distances
    // go to the centre.
    const double g = std::hypot(x - (PracovniStredX - 0.5) * 2, y - (PracovniStredY - 0.5) * 2);
    const double h = std::abs(g - 2 * PracovniPolomer);
    if (std::min(g, h) > LimitTazeni) return -1;
    return g > h ? 1 : 0;
}

void TZnackaObrazkovaForm::Uchop(double x, double y) {
    // Moves the chosen handle to the mouse, converting back to the stored scale: x 0.4 becomes a
    // centre of 0.7, and a mouse 0.6 away from the centre gives a radius of 0.3. With no handle
    // chosen, the values stay as they are.
    if (VybranyBod == 0) {
        PracovniStredX = x / 2 + 0.5;
        PracovniStredY = y / 2 + 0.5;
    } else if (VybranyBod == 1) {
        PracovniPolomer = std::hypot(x - (PracovniStredX - 0.5) * 2, y - (PracovniStredY - 0.5) * 2) / 2;
    }
    Nahled->update();
}

void TZnackaObrazkovaForm::Kresli(QPainter& p) {
    SpoctiMeritko();
    // Everything is composed in an off-screen image and copied to the widget at the end. The inner
    // block ends the life of kde before q starts painting on the same image.
    QImage obraz(Nahled->size(), QImage::Format_ARGB32_Premultiplied);
    {
        tPlatno kde;
        kde.PripravProPainter(&obraz, obraz.rect(), true, true);
        kde.PlusX = PlusX;
        kde.PlusY = PlusY;
        tUniCanvas& c = *kde.UniCanvas;
        c.BeginDraw();
        c.Clear(ColorToBgra(Paleta[eBarvaPozadi->Barva()]));
        KresliZnackuEditoruAUkonci(*ZnackaPracovni, kde, AktKoef);
    }
    QPainter q(&obraz);
    q.setBrush(Qt::NoBrush);
    q.setPen(QColor(0xC0, 0xC0, 0xC0));
    const QPoint s = NaPixel(0, 0);
    // AktKoef is the number of pixels per picture unit, so the grey square of side 2 * a marks the
    // range -1 to 1 on both axes.
    const int a = int(std::lround(AktKoef));
    q.drawRect(s.x() - a, s.y() - a, 2 * a, 2 * a);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(Qt::red, 1.5));
    const QPointF stred(NaPixel((PracovniStredX - 0.5) * 2, (PracovniStredY - 0.5) * 2));
    // The stored radius is doubled to picture units: 0.25 at 150 pixels per unit draws 75 pixels.
    // The small circle uses the same LimitTazeni as Zasah, so it shows exactly where the centre
    // can be grabbed.
    q.drawEllipse(stred, AktKoef * 2 * PracovniPolomer, AktKoef * 2 * PracovniPolomer);
    q.drawEllipse(stred, AktKoef * LimitTazeni, AktKoef * LimitTazeni);
    q.end();
    p.drawImage(0, 0, obraz);
}

void TZnackaObrazkovaForm::MysDolu(Qt::MouseButton aTlacitko, QPoint aPixel) {
    SpoctiMeritko();
    double x = 0, y = 0;
    NaObrazek(aPixel, x, y);
    InitX = aPixel.x();
    InitY = aPixel.y();
    Pohnul = false;
    if (aTlacitko == Qt::MiddleButton) {
        fPosun.ZacniPosun(aPixel);
        return;
    }
    if (aTlacitko != Qt::LeftButton) return;
    // A handle left chosen by an earlier click is kept, so this press may start anywhere in the
    // preview and still drag it.
    if (VybranyBod < 0) VybranyBod = Zasah(x, y);
    if (VybranyBod >= 0) Nahled->setCursor(Qt::SizeAllCursor);
}

void TZnackaObrazkovaForm::MysPohyb(Qt::MouseButtons aTlacitka, QPoint aPixel) {
    SpoctiMeritko();
    double x = 0, y = 0;
    NaObrazek(aPixel, x, y);
    // Panning takes precedence over dragging a handle when both buttons are down.
    if ((aTlacitka & Qt::MiddleButton) && fPosun.Posouva()) {
        fPosun.Posun(aPixel, 4);
        return;
    }
    if ((aTlacitka & Qt::LeftButton) && VybranyBod >= 0) {
        Pohnul = true;
        Uchop(x, y);
        return;
    }
    if (aTlacitka == Qt::NoButton) Nahled->setCursor(Zasah(x, y) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TZnackaObrazkovaForm::MysNahoru(Qt::MouseButton aTlacitko, QPoint aPixel) {
    if (aTlacitko == Qt::MiddleButton) {
        fPosun.KonecPosunu();
        return;
    }
    if (aTlacitko != Qt::LeftButton || VybranyBod < 0) return;
    // Catches a press and release more than 4 pixels apart with no move event in between, which
    // still counts as a drag.
    const bool daleko = std::abs(aPixel.x() - InitX) > 4 || std::abs(aPixel.y() - InitY) > 4;
    if (!Pohnul && !daleko) return;  // the handle stays chosen for the next drag
    SpoctiMeritko();
    double x = 0, y = 0;
    NaObrazek(aPixel, x, y);
    // The release position is applied before VybranyBod is cleared, because Uchop needs it to know
    // which handle to move.
    Uchop(x, y);
    VybranyBod = -1;
    Pohnul = false;
    Nahled->setCursor(Qt::ArrowCursor);
    Nahled->update();
}
