#include "planview/ui/view_window.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "canvas/canvas_settings.h"
#include "canvas/painter_canvas.h"
#include "document/element_list.h"
#include "document/ui/element_dialogs.h"
#include "planview/drag_state.h"
#include "planview/guide_line_drawing.h"
#include "planview/interaction_handlers.h"
#include "planview/ui/scale_chooser.h"
#include "platform/exception_boundary.h"
#include "shell/ui/program_icons.h"

namespace {
int Poradi(const std::vector<tCastiObrazu>& aCasti, tCastiObrazu c) {
    const auto it = std::find(aCasti.begin(), aCasti.end(), c);
    return it == aCasti.end() ? -1 : int(it - aCasti.begin());
}
}  // namespace

// ---------------------------------------------------------------- paint box

tPaintBox::tPaintBox(TZobrazeniForm* aForm) : QWidget(aForm), fForm(aForm) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void tPaintBox::paintEvent(QPaintEvent*) {
    // The paint only shows what the drawing job finished.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, fForm->fObraz);
}

void tPaintBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fForm->fPaintboxResized = true;
    fForm->fPohled->SirkaPx = width();
    fForm->fPohled->VyskaPx = height();
    fForm->fPohled->PrepocitejPlatno(true);
}

void tPaintBox::mousePressEvent(QMouseEvent* e) {
    setFocus();
    PredejMys(e, 0);
}

void tPaintBox::mouseMoveEvent(QMouseEvent* e) { PredejMys(e, 1); }
void tPaintBox::mouseReleaseEvent(QMouseEvent* e) { PredejMys(e, 2); }

void tPaintBox::PredejMys(QMouseEvent* e, int aCo) {
    tPohled& o = *fForm->fPohled;
    const QPointF p = e->position();
    const Qt::MouseButton tlacitko = aCo == 1 ? Qt::NoButton : e->button();
    Guarded([&] {
        const tUdalostMysi u = o.UdalostVPixelu(p.x(), p.y(), tlacitko, e->buttons(), e->modifiers());
        if (aCo == 0) o.MouseDown(u);
        else if (aCo == 1) o.MouseMove(u);
        else o.MouseUp(u);
    })();
}

void tPaintBox::wheelEvent(QWheelEvent* e) {
    tPohled& o = *fForm->fPohled;
    const QPointF p = e->position();
    Guarded([&] { o.Kolecko(e->angleDelta().y(), p.x(), p.y(), e->modifiers()); })();
    e->accept();
}

void tPaintBox::keyPressEvent(QKeyEvent* e) {
    tPohled& o = *fForm->fPohled;
    bool pouzil = false;
    Guarded([&] {
        pouzil = o.KeyDown(e->key(), e->modifiers());
        if (!pouzil && e->text().size() == 1) pouzil = o.KeyPress(e->text()[0], e->modifiers());
    })();
    if (!pouzil) QWidget::keyPressEvent(e);
}

void tPaintBox::keyReleaseEvent(QKeyEvent* e) {
    tPohled& o = *fForm->fPohled;
    Guarded([&] { o.KeyUp(e->key(), e->modifiers()); })();
}

// ------------------------------------------------------------------- form

TZobrazeniForm::TZobrazeniForm(iProjektPohledu* aProjekt, tPrvky* aPrvky, QWidget* parent)
    : QWidget(parent), fPohled(std::make_unique<tPohled>(aProjekt, aPrvky)) {
    setWindowTitle(QStringLiteral("Okno"));
    fPohled->Ui = this;
    PaintBox = new tPaintBox(this);
    auto posuvnik = [this](Qt::Orientation o) {
        auto* s = new QScrollBar(o, this);
        s->setRange(-20000, 20000);
        s->setSingleStep(100);
        s->setPageStep(1000);
        s->setFocusPolicy(Qt::NoFocus);
        return s;
    };
    VertScroll = posuvnik(Qt::Vertical);
    HorizScroll = posuvnik(Qt::Horizontal);
    Centr = new QToolButton(this);
    Centr->setToolTip(
        QString::fromUtf8("Posunout zobrazení výkresu na počátek souřadnicového systému (na střed)"));
    auto* mriz = new QGridLayout(this);
    mriz->setContentsMargins(0, 0, 1, 1);
    mriz->setSpacing(1);
    mriz->addWidget(PaintBox, 0, 0);
    mriz->addWidget(VertScroll, 0, 1);
    mriz->addWidget(HorizScroll, 1, 0);
    mriz->addWidget(Centr, 1, 1);
    connect(HorizScroll, &QScrollBar::valueChanged, this,
            Guarded([this](int v) { fPohled->HorizScrollChange(v); }));
    connect(VertScroll, &QScrollBar::valueChanged, this, Guarded([this](int v) { fPohled->VertScrollChange(v); }));
    connect(Centr, &QToolButton::clicked, this, Guarded([this] { fPohled->CentrClick(); }));
    fPreruseni = new tPreruseniKresleni(this);
    fPreruseni->Sleduj(PaintBox);
    fCasovacObsluhy = new QTimer(this);
    fCasovacObsluhy->setSingleShot(true);
    connect(fCasovacObsluhy, &QTimer::timeout, this, Guarded([this] { fPohled->OnTimerObsluhy(); }));
}

TZobrazeniForm* AktivniOkno = nullptr;

TZobrazeniForm::~TZobrazeniForm() {
    if (AktivniOkno == this) AktivniOkno = nullptr;
    fPohled.reset();
}

QWidget* TZobrazeniForm::Ram() const {
    if (auto* ram = qobject_cast<QMdiSubWindow*>(parentWidget())) return ram;
    return const_cast<TZobrazeniForm*>(this);
}

void TZobrazeniForm::VytvorJmenoOkna(const QString& aNazevZobrazeneho) {
    Ram()->setWindowTitle(fPohled->VytvorJmenoOkna(aNazevZobrazeneho));
    // The icon of the view's kind goes with its caption (and to the tab bar).
    Ram()->setWindowIcon(IkonaOkna(fPohled->TypOkna()));
}

void TZobrazeniForm::Put(tZaznamOkna& aZaznam) const {
    fPohled->UlozDoZaznamu(aZaznam.Okno);
    const QWidget* w = Ram();
    aZaznam.StavOkna = w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
    const QRect r = w->normalGeometry().isValid() ? w->normalGeometry() : w->geometry();
    aZaznam.Left = r.left();
    aZaznam.Top = r.top();
    aZaznam.Width = r.width();
    aZaznam.Height = r.height();
}

void TZobrazeniForm::Get(const tZaznamOkna& aZaznam) {
    QWidget* w = Ram();
    if (aZaznam.StavOkna != 2 && aZaznam.Width > 0 && aZaznam.Height > 0)
        w->setGeometry(aZaznam.Left, aZaznam.Top, aZaznam.Width, aZaznam.Height);
    if (aZaznam.StavOkna == 1) w->showMinimized();
    else if (aZaznam.StavOkna == 2) w->showMaximized();
    fPohled->NactiZeZaznamu(aZaznam.Okno);
}

void TZobrazeniForm::FormActivate() {
    TZobrazeniForm* predchozi = AktivniOkno;
    AktivniOkno = this;
    fPohled->Aktivovano(predchozi && predchozi != this ? &predchozi->Pohled() : nullptr);
}

void TZobrazeniForm::FormDeactivate() {
    AktivniOkno = this;
    fPohled->Deaktivovano();
}

bool TZobrazeniForm::PrekresliObsah() {
    tPohled& o = *fPohled;
    if (!o.Projekt || fKresli) return true;
    fKresli = true;
    struct tKonec {
        bool& k;
        ~tKonec() { k = false; }
    } konec{fKresli};
    const QSize velikost(std::max(1, PaintBox->width()), std::max(1, PaintBox->height()));
    if (fPaintboxResized || fScena.size() != velikost) {
        fPaintboxResized = false;
        o.Platno.UvolniUniCanvas();
        fScena = QImage(velikost, QImage::Format_ARGB32_Premultiplied);
        o.Prekresli();
    }
    o.PrepocitejPlatno(false);
    // The tool's overlay is drawn over a copy of the scene, so a moving rubber
    // band repaints only itself.
    if (Poradi(o.Casti, o.PrekreslitOdCasti) < Poradi(o.Casti, tCastiObrazu::coObsluha) && !KresliScenu()) {
        // Interrupted: the input is handled first, then the job starts again from the same part.
        NaplanujKresleni();
        return false;
    }
    fObraz = fScena;
    KresliPopredi();
    o.PrekresleniHotovo();
    PaintBox->update();
    return true;
}

void TZobrazeniForm::NaplanujKresleni() {
    if (fKresleniNaplanovano) return;
    fKresleniNaplanovano = true;
    QTimer::singleShot(0, this, Guarded([this] {
                           fKresleniNaplanovano = false;
                           PrekresliObsah();
                       }));
}

bool TZobrazeniForm::KresliScenu() {
    tPohled& o = *fPohled;
    tPlatno& Kde = o.Platno;
    Kde.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(&fScena, &Kde, fScena.rect()));
    Kde.ChybyPriVykreslovani.clear();
    Kde.Preruseni = fPreruseni;
    fPreruseni->ZacniUlohu();
    tUniCanvas* c = Kde.UniCanvas;
    c->BeginDraw();
    struct tKonec {
        tPlatno& Kde;
        ~tKonec() {
            Kde.UniCanvas->EndDraw();
            Kde.Preruseni = nullptr;
        }
    } konec{Kde};
    c->VyhlazovaniNastavit(NastaveniKresleni().Vyhlazovani2D);
    c->Clear(NastaveniKresleni().DejBarevneSchema(o.TypOkna()).BarvaPlochyBgra);
    bool prerusil = false;
    if (o.Prvky) {
        tProjektZaklad* zaklad = o.Projekt->Zaklad();
        const int32_t maska = InterruptCheckMask(o.Prvky->Count());
        // Unselected elements first, the selected ones over them. The list is
        // read by index: input handled while the job yields may change it.
        for (int vybrane = 0; vybrane < 2 && !prerusil; ++vybrane)
            for (int i = 0; i < o.Prvky->Count(); ++i) {
                if ((i & maska) == 0 && UserInterruptPending(fPreruseni, prerusil)) break;
                tObjektQv* p = o.Prvky->Items(i);
                if (p->Sel == bool(vybrane) && p->JeViditelny(zaklad, nullptr))
                    p->Zobraz(Kde, p->GetX(), p->GetY(), 0);
            }
    }
    if (prerusil) return false;
    if (const tVodiciCary* cary = o.Projekt->VodiciCary(o)) ZobrazVodiciCary(*cary, Kde);
    return true;
}

void TZobrazeniForm::KresliPopredi() {
    tPohled& o = *fPohled;
    if (!o.Obsluha || !o.Obsluha->Aktivni) return;
    tPlatno& Kde = o.Platno;
    Kde.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(&fObraz, &Kde, fObraz.rect()));
    tUniCanvas* c = Kde.UniCanvas;
    c->BeginDraw();
    struct tKonec {
        tUniCanvas* c;
        ~tKonec() { c->EndDraw(); }
    } konec{c};
    o.Obsluha->Zobraz(Kde);
}

void TZobrazeniForm::Invalidate() { NaplanujKresleni(); }

void TZobrazeniForm::NastavKurzor(tKurzor k) {
    // The program's own cursors by their slots; 0 is the default arrow.
    if (k == tKurzor::Vychozi)
        PaintBox->unsetCursor();
    else
        PaintBox->setCursor(KurzorProgramu(int(k)));
}

void TZobrazeniForm::SpustCasovac(int aMs) { fCasovacObsluhy->start(aMs); }
void TZobrazeniForm::ZastavCasovac() { fCasovacObsluhy->stop(); }

void TZobrazeniForm::NastavPosuvniky() {
    const tPohled& o = *fPohled;
    const QSignalBlocker h(HorizScroll), v(VertScroll);
    HorizScroll->setSingleStep(o.Horiz.MalaZmena);
    HorizScroll->setPageStep(o.Horiz.VelkaZmena);
    HorizScroll->setValue(o.Horiz.Pozice);
    VertScroll->setSingleStep(o.Vert.MalaZmena);
    VertScroll->setPageStep(o.Vert.VelkaZmena);
    VertScroll->setValue(o.Vert.Pozice);
}

bool TZobrazeniForm::VyberMeritko(double& aMeritko) {
    TVyberMeritkaForm& f = TVyberMeritkaForm::Instance();
    f.mer = aMeritko;
    if (f.exec() != QDialog::Accepted) return false;
    aMeritko = f.mer;
    return true;
}

void TZobrazeniForm::Maximalizuj() { Ram()->showMaximized(); }

void TZobrazeniForm::ZmenVelikostOkna() {
    QWidget* w = Ram();
    if (w->isMaximized()) w->showNormal();
    else w->showMaximized();
}

void TZobrazeniForm::Zavri() { Ram()->close(); }

void TZobrazeniForm::AktivujAFocus() {
    auto* ram = qobject_cast<QMdiSubWindow*>(Ram());
    if (ram && ram->mdiArea()) ram->mdiArea()->setActiveSubWindow(ram);
    else Ram()->activateWindow();
    PaintBox->setFocus();
}

int TZobrazeniForm::UkazDialogNovehoPrvku(tObjektQv* aPrvek, tDalsiParametryPrvku*) {
    std::unique_ptr<QDialog> d(CreateElementDialog(aPrvek->WhoAmI(nullptr, nullptr)));
    if (!d) return -1;
    return d->exec() == QDialog::Accepted ? 1 : 0;
}
