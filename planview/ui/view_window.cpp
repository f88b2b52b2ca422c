#include "planview/ui/view_window.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>
#include <utility>

#include "canvas/ui/opengl_info_window.h"
#include "canvas/canvas_settings.h"
#include "canvas/painter_canvas.h"
#include "canvas/painter_resources.h"
#include "core/colour_conversions.h"
#include "core/ui/program_icons.h"
#include "core/ui/vanishing_notice.h"
#include "document/element_list.h"
#include "document/project.h"
#include "document/project_drawing.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/element_dialogs.h"
#include "planview/command_codes.h"
#include "planview/drag_state.h"
#include "planview/guide_line_drawing.h"
#include "planview/interaction_handlers.h"
#include "planview/ui/scale_chooser.h"
#include "platform/exception_boundary.h"
#include "platform/sliced_jobs.h"
#include "platform/user_interaction.h"


namespace {

/// Puts a rectangle of the picture drawn into the finished one (of the same
/// size; the finished one is made anew otherwise). The two never share
/// their pixels, so the next drawing does not copy the whole picture first.
void PrevezmiObraz(const QImage& aKresba, QImage& aObraz, const QRect& aOblast) {
    if (aObraz.size() != aKresba.size() || aObraz.format() != aKresba.format()) {
        aObraz = aKresba.copy();
        return;
    }
    const QRect r = aOblast & aKresba.rect();
    if (r.isEmpty()) return;
    const int bajtu = aKresba.depth() / 8;
    const size_t delka = size_t(r.width()) * size_t(bajtu);
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(aObraz.scanLine(y) + size_t(r.left()) * size_t(bajtu),
                    aKresba.constScanLine(y) + size_t(r.left()) * size_t(bajtu), delka);
}

}  // namespace

// ---------------------------------------------------------------- paint box

tPaintBox::tPaintBox(TZobrazeniForm* aForm) : QWidget(aForm), fForm(aForm) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void tPaintBox::paintEvent(QPaintEvent* e) {
    // The paint only shows what the drawing job finished; the job draws the
    // tool's feedback over the cache picture of the scene, so a moving rubber
    // band repaints only its own parts.
    QPainter p(this);
    const QImage& obraz = fForm->fObraz;
    const QRect r = e->rect();
    if (obraz.width() < width() || obraz.height() < height())
        p.fillRect(r, QColor::fromRgba(
                          NastaveniKresleni().DejBarevneSchema(fForm->fPohled->TypOkna()).BarvaPlochyBgra));
    p.drawImage(r.topLeft(), obraz, r);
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

void tPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
    tPohled& o = *fForm->fPohled;
    // The first click selected what lies under the pointer; any other double
    // click is a second press.
    if (e->button() == Qt::LeftButton && o.Projekt && o.Projekt->Vyber().Count() > 0) {
        // A second press may have begun a move that has not moved yet: it
        // ends here, so that the command is not dropped as during a drag.
        tTazeni& t = Tazeni();
        if (t.Probiha() && !t.Pohnul) t.Reset();
        Guarded([&] { o.WmCommand(kPrikazVlastnosti); })();
        return;
    }
    mousePressEvent(e);
}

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
    : TZobrazeniForm(std::make_unique<tPohled>(aProjekt, aPrvky), parent) {}

TZobrazeniForm::TZobrazeniForm(std::unique_ptr<tPohled> aPohled, QWidget* parent)
    : QWidget(parent), fPohled(std::move(aPohled)) {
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
    fUloha = new tUlohaKresleni(this);
    fUloha->Kresli = [this](tPreruseniKresleni& p) {
        bool prerusil = false;
        Guarded([&] { prerusil = Kresli(p); })();
        return prerusil;
    };
    // The errors are shown once the run is over and the input flows again.
    fUloha->Hotovo = Guarded([this] { UkazChyby(); });
    fCasovacObsluhy = new QTimer(this);
    fCasovacObsluhy->setSingleShot(true);
    // The tool's timer moves the view: never in the middle of a run.
    connect(fCasovacObsluhy, &QTimer::timeout, this,
            Guarded(WaitingForSlicedJobs([this] { fPohled->OnTimerObsluhy(); })));
}

void TZobrazeniForm::NahradPaintBox(QWidget* aBox) {
    auto* mriz = static_cast<QGridLayout*>(layout());
    mriz->removeWidget(PaintBox);
    PaintBox->hide();
    mriz->addWidget(aBox, 0, 0);
    setFocusProxy(aBox);
}

TZobrazeniForm* AktivniOkno = nullptr;

iHlavniOknoPohledu*& HlavniOknoPohledu() {
    static iHlavniOknoPohledu* okno = nullptr;
    return okno;
}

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
    // F1 opens the guide's page of the view's kind
    static constexpr int kKontexty[] = {145, 128, 120, 208, 217};  // plan, layout, terrain, axonometry, perspective
    const auto typ = size_t(fPohled->TypOkna());
    if (typ < std::size(kKontexty)) setProperty("HelpContext", kKontexty[typ]);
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
    // a window made active before its record was read showed the scale it had then
    if (AktivniOkno == this) UkazStav();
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
    if (fUloha->Bezi()) return false;
    fUloha->Preruseni().ZacniUlohu();
    if (!Kresli(fUloha->Preruseni())) {
        UkazChyby();
        return true;
    }
    fUloha->Spust();
    return false;
}

void TZobrazeniForm::UkazChyby() {
    if (fChyby.isEmpty()) return;
    // A notice over the window that fades by itself: the drawing goes on.
    TMizejiciHlaseniForm::ZobrazHlaseni(PaintBox, std::exchange(fChyby, QString()), 10000, 220,
                                        BgraToQColor(ColorToBgra(0x0099C4F0)), 400, true);
}

int TZobrazeniForm::VybranaVrstva() { return VybranaVrstvaBoxu ? VybranaVrstvaBoxu() : -1; }

void TZobrazeniForm::ShowNotAvailable(uint32_t, const char*) {
    TMizejiciHlaseniForm::ZobrazHlaseni(PaintBox, NotAvailableText(), 3000,
                                        220, BgraToQColor(ColorToBgra(0x0099F0CB)), 0, false);
}

bool TZobrazeniForm::Kresli(tPreruseniKresleni& aPreruseni) {
    tPohled& o = *fPohled;
    tProjekt* dokument = o.Projekt ? o.Projekt->Dokument() : nullptr;
    if (!dokument) return false;
    tPlatno& Kde = o.Platno;
    const QSize velikost(std::max(1, PaintBox->width()), std::max(1, PaintBox->height()));
    if (fPaintboxResized || fPlocha.size() != velikost) {
        // A new canvas on a new image: its cache picture starts empty, so the
        // parts before the first changed one are drawn into it again.
        fPaintboxResized = false;
        Kde.UvolniUniCanvas();
        fPlocha = QImage(velikost, QImage::Format_ARGB32_Premultiplied);
    }
    if (!Kde.UniCanvas) Kde.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(&fPlocha, &Kde, fPlocha.rect()));
    o.PrepocitejPlatno(false);
    Kde.ChybyPriVykreslovani.clear();
    Kde.Preruseni = &aPreruseni;
    tUniCanvas* c = Kde.UniCanvas;
    // Part of the window only, when the last picture is whole and the parts
    // before the changed one are in the cache as they were drawn: the rest
    // of the picture stays, and the project draws only what lies near.
    QRect oblast = o.PrekreslitOblast & fPlocha.rect();
    auto* malir = dynamic_cast<tQuvPainterCanvas*>(c);
    {
        const auto it = std::find(o.Casti.begin(), o.Casti.end(), o.PrekreslitOdCasti);
        const bool cacheJakByla = it != o.Casti.end() && it - o.Casti.begin() >= 2 && c->CacheContent() == *(it - 1);
        if (o.PrekreslitOblast.isNull() || oblast.isEmpty() || !malir || !cacheJakByla ||
            fObraz.size() != fPlocha.size())
            oblast = fPlocha.rect();
    }
    const bool castecne = oblast != fPlocha.rect();
    bool prerusil = false;
    {
        c->BeginDraw();
        const auto konec = qScopeGuard([&Kde] {
            if (Kde.UniCanvas) Kde.UniCanvas->EndDraw();
            Kde.Preruseni = nullptr;
        });
        if (castecne) malir->OrizniPruchod(oblast);
        c->VyhlazovaniNastavit(NastaveniKresleni().Vyhlazovani2D);
        c->Clear(NastaveniKresleni().DejBarevneSchema(o.TypOkna()).BarvaPlochyBgra);
        const QRect rect = oblast;
        switch (o.TypOkna()) {
            case tTypOkna::toRozvrzeniTisku:
                dokument->PrekresliRTNove(&Kde, o.PrekreslitOdCasti, rect,
                                          o.Prvky ? o.Prvky->RozvrzeniTisku() : nullptr, true, prerusil);
                break;
            case tTypOkna::toTeren:
                dokument->PrekresliTerenNove(&Kde, o.PrekreslitOdCasti, rect, TerenyKresleni().Teren(o.TerenOkna()),
                                             true, prerusil, nullptr, false, false, o.Meritko(), false, true);
                break;
            default:
                dokument->PrekresliNove(&Kde, o.PrekreslitOdCasti, rect, true, prerusil, nullptr, false, false,
                                        o.Meritko(), false, true);
                break;
        }
    }
    // Interrupted: the job starts again from the same part once the input is handled.
    if (prerusil) return true;
    PrevezmiObraz(fPlocha, fObraz, oblast);
    o.PrekresleniHotovo();
    fChyby = Kde.ChybyPriVykreslovani.TextProZobrazeni();
    if (castecne)
        PaintBox->update(oblast);
    else
        PaintBox->update();
    return false;
}

void TZobrazeniForm::Invalidate() { fUloha->Spust(); }

bool TZobrazeniForm::JeAktivni() const { return AktivniOkno == this; }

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

int TZobrazeniForm::UkazDialogNovehoPrvku(tObjektQv* aPrvek, tDalsiParametryPrvku* aParametry) {
    // The dialog edits a selection that holds only the new element.
    tVyber novy(nullptr, nullptr, nullptr);
    novy.Add(aPrvek, false);
    tProjekt* projekt = Pohled().Projekt ? Pohled().Projekt->Dokument() : nullptr;
    const int vysledek = OtevriDialogPrvku(projekt, &Pohled(), aPrvek->WhoAmI(nullptr, nullptr), novy, true,
                                           aParametry, window());
    // Without its dialog the new element stays as inserted; the fading
    // notice says so without stopping the user's work.
    if (vysledek < 0) ShowNotAvailable(0, "UkazDialogNovehoPrvku");
    return vysledek;
}

void TZobrazeniForm::UkazStav() {
    if (iHlavniOknoPohledu* h = HlavniOknoPohledu()) h->UkazStavOkna(*this);
}

void TZobrazeniForm::ObnovOvladaciPrvky() {
    // A window that is not the active one leaves the main window's controls alone.
    if (AktivniOkno != this) return;
    if (iHlavniOknoPohledu* h = HlavniOknoPohledu()) h->UpravMenu();
}

void TZobrazeniForm::UkazSouradnice(const QString& aText) {
    if (iHlavniOknoPohledu* h = HlavniOknoPohledu()) h->UkazSouradnice(aText);
}

bool TZobrazeniForm::GpsPanelViditelny() {
    const iHlavniOknoPohledu* h = HlavniOknoPohledu();
    return h && h->GpsPanelViditelny();
}

bool TZobrazeniForm::VytvorNoveOkno_Pudorys() {
    iHlavniOknoPohledu* h = HlavniOknoPohledu();
    return h && h->VytvorNoveOkno_Pudorys(*this);
}

bool TZobrazeniForm::OtevriOknoRozvrzeni(tRozvrzeniTisku* aRozvrzeni) {
    iHlavniOknoPohledu* h = HlavniOknoPohledu();
    return h && h->OtevriOknoRozvrzeni(*this, aRozvrzeni);
}

bool TZobrazeniForm::VytvorNoveOkno3D(bool aPerspektiva) {
    iHlavniOknoPohledu* h = HlavniOknoPohledu();
    return h && h->VytvorNoveOkno3D(*this, aPerspektiva);
}

bool TZobrazeniForm::UkazInformaceOpenGl() {
    TOpenGLInfoForm okno(window());
    NaplnInformaceOpenGl(okno);
    okno.exec();
    return true;
}

bool TZobrazeniForm::NastavBarevneSchema(bool aSvetle) {
    iHlavniOknoPohledu* h = HlavniOknoPohledu();
    return h && h->NastavBarevneSchema(*this, aSvetle);
}
