/*
 * Shows the computer's data, runs an OpenGL and a 2D drawing test, and lets the user send the
 * report or decline. The constructor gathers the data, loads the schedule and builds the controls;
 * showing the window fills in the texts and starts a one-shot timer that sets up both tests, which
 * a second timer then steps. The radio buttons decide which action the OK button triggers. A
 * finished upload and a refusal both end in UlozPlanAZavri, which stores the next date and closes;
 * a failed or stopped upload leaves the window open. Texts, tests and upload share fInfo.
 */
#include "net/diagnostics/ui/computer_information_upload_form.h"

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "canvas/gl_diagnostics_context.h"
#include "core/number_format.h"
#include "core/ui/progress_message_form.h"
#include "document/project_services.h"
#include "net/diagnostics/computer_information.h"
#include "net/diagnostics/diagnostics_schedule.h"
#include "net/diagnostics/diagnostics_upload.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/opengl_windows.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// The program version the report names.
const QString kVerzeProgramu = QStringLiteral("6.28");

// Makes a value label owned by its parent. The "-" stays visible until a value is known, and the
// text can be selected with the mouse for copying.
QLabel* Udaj(QWidget* parent, const char* jmeno) {
    auto* l = new QLabel(QStringLiteral("-"), parent);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

/// Each label's text as its hint too (a long text cut at the window's edge
/// can be read whole).
void NastavHinty(std::initializer_list<QLabel*> aPopisky) {
    for (QLabel* l : aPopisky) l->setToolTip(l->text());
}

QWidget* CernyPanel(QWidget* aPanel, const char* jmeno, const QString& aHint) {
    aPanel->setObjectName(QString::fromLatin1(jmeno));
    aPanel->setFixedSize(200, 200);
    // Without this a child widget would not paint the palette's Window colour, and the panel would
    // not be black.
    aPanel->setAutoFillBackground(true);
    QPalette p = aPanel->palette();
    p.setColor(QPalette::Window, Qt::black);
    aPanel->setPalette(p);
    aPanel->setToolTip(aHint);
    return aPanel;
}

QString GiB(int64_t aBajty) {
    // 1073741824 is 2^30, so 17179869184 bytes give 16 with one decimal. The step through uint64_t
    // makes a count with the top bit set a large number and not a negative one.
    return FormatFloatValue(QStringLiteral("%.1n"), double(uint64_t(aBajty)) / 1073741824.0, UserNumberFormat());
}

}  // namespace

TPanel2DTestu::TPanel2DTestu(const tInformaceOPocitaci& aInfo, QWidget* parent) : QWidget(parent), fInfo(aInfo) {}

void TPanel2DTestu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The black fill covers what the picture leaves free, and the whole panel while there is no
    // picture.
    p.fillRect(rect(), Qt::black);
    if (!fInfo.PainterObraz().isNull()) p.drawImage(QPoint(0, 0), fInfo.PainterObraz());
}

QString TOdeslaniInformaciOPocitaciForm::SouborNastaveni() {
    const QString data = NastaveniProjektu().SlozkaDat();
    // An empty path stands for a missing data folder; JeNabidkaNaRade and UlozPlanAZavri both test
    // for it before using the file.
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("Diagnostika.dat"));
}

bool TOdeslaniInformaciOPocitaciForm::JeNabidkaNaRade() {
    const QString soubor = SouborNastaveni();
    if (soubor.isEmpty()) return false;  // without a data folder the choice could not be kept
    // A temporary schedule is enough here, so the question can be answered without creating the
    // window and gathering the computer's data.
    tInformaceOPocitaciNastaveni n;
    n.NactiNastaveni(soubor);
    return n.JeOdeslaniNaRade(Now());
}

TOdeslaniInformaciOPocitaciForm::TOdeslaniInformaciOPocitaciForm(QWidget* parent)
    : TVzorBezPaneluForm(parent),
      fInfo(std::make_unique<tInformaceOPocitaci>()),
      fNastaveni(std::make_unique<tInformaceOPocitaciNastaveni>()) {
    setObjectName(QStringLiteral("OdeslaniInformaciOPocitaciForm"));
    setWindowTitle(U("Odeslání diagnostických informací o počítači"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    // Gathered once here; the labels, both tests and the upload then work on this same object.
    fInfo->ZjistiInformace();
    fInfo->NastavProdukt(kVerzeProgramu);
    // The loaded date decides the first state of eDotazatPriste in FormShow and stays as it is
    // until UlozPlanAZavri replaces it.
    fNastaveni->NactiNastaveni(SouborNastaveni());

    auto* hlavni = new QVBoxLayout(pHlavni);
    Label2 = new QLabel(U("Pro vývoj nových verzí programu by nám velice pomohlo, kdybyste nám zaslali níže uvedené "
                          "diagnostické informace o Vašem počítači."),
                        pHlavni);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    hlavni->addWidget(Label2);
    Label3 = new QLabel(U("Získané údaje nám umožní program lépe přizpůsobit hardwaru a operačnímu systému, který "
                          "používáte."),
                        pHlavni);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setToolTip(U(
        "Získané údaje nám umožní program lépe přizpůsobit hardwaru, který uživatelé používají - ať už se jedná o "
        "využití moderních funkcí, nebo naopak zachování kompatibility se staršími verzemi operačního systému či méně "
        "výkonným hardwarem, pokud se ukáže, že je ještě hojně využívaný (dosud podporujeme i Windows XP, pokud se "
        "ale ukáže, že jej uživatelé už nepoužívají, budeme moci využít některé pokročilejší funkce novějších verzí "
        "Windows). Údaje o Vašem počítači obsahují informace o verzi operačního systému, velikost paměti, typ "
        "procesoru a počet procesorových jader, rozlišení monitoru, funkce, které podporuje grafická karta, apod."));
    hlavni->addWidget(Label3);

    auto* udaje = new QGridLayout;
    udaje->setColumnStretch(1, 1);
    int r = 0;
    // Adds a caption and its values, one grid row for each value. The processor takes rows 0 and 1
    // with its caption in row 0, so the memory starts at row 2.
    const auto radek = [&](const char* popis, std::initializer_list<QLabel*> hodnoty) {
        auto* l = new QLabel(U(popis), pHlavni);
        udaje->addWidget(l, r, 0, Qt::AlignTop);
        for (QLabel* h : hodnoty) udaje->addWidget(h, r++, 1);
    };
    eProcesor1 = Udaj(pHlavni, "eProcesor1");
    eProcesor2 = Udaj(pHlavni, "eProcesor2");
    radek("Procesor:", {eProcesor1, eProcesor2});
    ePamet = Udaj(pHlavni, "ePamet");
    radek("Paměť:", {ePamet});
    eMonitor = Udaj(pHlavni, "eMonitor");
    eMonitor->setWordWrap(true);
    radek("Monitor:", {eMonitor});
    eWindows = Udaj(pHlavni, "eWindows");
    radek("Systém:", {eWindows});
    hlavni->addLayout(udaje);

    // the two graphics tests side by side, each with its texts above its panel
    auto* testy = new QHBoxLayout;
    auto* gl = new QGridLayout;
    gl->addWidget(new QLabel(U("Open GL:"), pHlavni), 0, 0, Qt::AlignTop);
    eOpenGl1 = Udaj(pHlavni, "eOpenGl1");
    eOpenGl2 = Udaj(pHlavni, "eOpenGl2");
    eOpenGl3 = Udaj(pHlavni, "eOpenGl3");
    for (QLabel* l : {eOpenGl1, eOpenGl2, eOpenGl3}) l->setWordWrap(true);
    gl->addWidget(eOpenGl1, 0, 1);
    gl->addWidget(eOpenGl2, 1, 1);
    gl->addWidget(eOpenGl3, 2, 1);
    pOpenGl = CernyPanel(new QWidget(pHlavni), "pOpenGl", U("Zobrazení pomocí Open GL"));
    // Where such windows are not possible the black panel stays empty, and SpustGrafiku writes the
    // reason next to it.
    if (OknaOpenGLMozna()) {
        fOknoOpenGl = new QWindow;
        tGlPixelFormat pfd;
        rglSetPixelFormat(fOknoOpenGl, true, pfd);  // before the container makes the window
        // The container takes ownership of the window, so the form has no delete for it.
        QWidget* kontejner = QWidget::createWindowContainer(fOknoOpenGl, pOpenGl);
        // The container is in no layout, so it is sized by hand to fill the 200 x 200 panel.
        kontejner->setGeometry(0, 0, 200, 200);
        // The container covers the panel, so the hint has to be on it as well.
        kontejner->setToolTip(pOpenGl->toolTip());
    }
    gl->addWidget(pOpenGl, 3, 1, Qt::AlignLeft);
    gl->setRowStretch(4, 1);
    gl->setColumnStretch(1, 1);
    testy->addLayout(gl, 1);
    auto* d2 = new QGridLayout;
    d2->addWidget(new QLabel(U("Kreslení 2D:"), pHlavni), 0, 0, Qt::AlignTop);
    ePainter1 = Udaj(pHlavni, "ePainter1");
    ePainter1->setWordWrap(true);
    d2->addWidget(ePainter1, 0, 1);
    pPainter = new TPanel2DTestu(*fInfo, pHlavni);
    CernyPanel(pPainter, "pPainter", U("Zobrazení pomocí 2D kreslení programu"));
    d2->addWidget(pPainter, 3, 1, Qt::AlignLeft);
    d2->setRowStretch(4, 1);
    d2->setColumnStretch(1, 1);
    testy->addLayout(d2, 1);
    hlavni->addLayout(testy);

    grVyber = new QGroupBox(U("Prosím zvolte:"), pHlavni);
    grVyber->setObjectName(QStringLiteral("grVyber"));
    auto* v = new QGridLayout(grVyber);
    eOdeslat1 = new QRadioButton(U("Odeslat diagnostické informace"), grVyber);
    eOdeslat1->setObjectName(QStringLiteral("eOdeslat1"));
    eOdeslat0 = new QRadioButton(U("Nyní neodesílat diagnostické informace"), grVyber);
    eOdeslat0->setObjectName(QStringLiteral("eOdeslat0"));
    eDotazatPriste = new QCheckBox(U("Za rok se dotázat znovu"), grVyber);
    eDotazatPriste->setObjectName(QStringLiteral("eDotazatPriste"));
    eDotazatPriste->setToolTip(U("Necháte-li volbu zapnutou, požádáme Vás zhruba za rok o opětovné odeslání "
                                 "aktuálních informací (pravděpodobně budete již mít novější verzi operačního "
                                 "systému, ovladač grafické karty apod.)."));
    // Created without a text; NastavTlacitko gives it the text, hint and enabled state of the
    // current action.
    btnOk = new QPushButton(grVyber);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setMinimumWidth(140);
    v->addWidget(eOdeslat1, 0, 0);
    v->addWidget(eOdeslat0, 1, 0);
    v->addWidget(eDotazatPriste, 2, 0);
    v->addWidget(btnOk, 0, 1, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    v->setColumnStretch(0, 1);
    hlavni->addWidget(grVyber);

    aOkOdeslat = new QAction(U("&OK, odeslat"), this);
    aOkOdeslat->setObjectName(QStringLiteral("aOkOdeslat"));
    aOkOdeslat->setToolTip(U("Diagnostické informace budou odeslány"));
    connect(aOkOdeslat, &QAction::triggered, this, Guarded([this] { aOkOdeslatExecute(); }));
    aOkNeodesilat = new QAction(U("&OK, neodesílat"), this);
    aOkNeodesilat->setObjectName(QStringLiteral("aOkNeodesilat"));
    aOkNeodesilat->setToolTip(U("Diagnostické informace nebudou odeslány"));
    connect(aOkNeodesilat, &QAction::triggered, this, Guarded([this] { aOkNeodesilatExecute(); }));
    // before a choice the button does nothing: nothing is sent without a clear yes
    aNic = new QAction(U("&OK"), this);
    aNic->setObjectName(QStringLiteral("aNic"));
    aNic->setToolTip(U("Nejprve zvolte, zda diagnostické informace odeslat"));
    aNic->setEnabled(false);
    // Connected once to whatever fAkceTlacitka points to at the click, so a changed choice needs
    // no reconnecting.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (fAkceTlacitka && fAkceTlacitka->isEnabled()) fAkceTlacitka->trigger();
    });
    // The clicked signal comes from the user's clicks and not from setChecked, so setting the
    // check box in FormShow does not get here.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(eOdeslat1), static_cast<QAbstractButton*>(eOdeslat0),
                               static_cast<QAbstractButton*>(eDotazatPriste)})
        connect(b, &QAbstractButton::clicked, this, [this] { NastavTlacitko(); });
    // No radio button is checked yet, so this selects aNic and leaves the OK button disabled.
    NastavTlacitko();

    // Runs the set-up of the tests once: it stops itself before calling SpustGrafiku, which starts
    // the stepping timer.
    tmGrafikaInicializace = Clock().CreateTimer(Guarded([this] {
        tmGrafikaInicializace->Stop();
        SpustGrafiku();
    }));
    tmGrafikaKroky = Clock().CreateTimer(Guarded([this] { GrafikaKroky(); }));
    fDolniLayout->setContentsMargins(0, 0, 0, 0);
    pDolni->hide();
    // Taken after pDolni is hidden, so the height has no room for the bottom panel.
    resize(720, sizeHint().height());
}

TOdeslaniInformaciOPocitaciForm::~TOdeslaniInformaciOPocitaciForm() {
    // The timers go first, so no tick can reach the tests while they are being taken down. The
    // form's children, the OpenGL window among them, are deleted after this body, so UkonciGrafiku
    // still finds that window alive.
    tmGrafikaKroky.reset();
    tmGrafikaInicializace.reset();
    UkonciGrafiku();
}

void TOdeslaniInformaciOPocitaciForm::NastavTlacitko() {
    // With neither radio button checked the choice falls to aNic. The check box does not affect
    // the result; it is read when the plan is saved.
    fAkceTlacitka = eOdeslat1->isChecked() ? aOkOdeslat : eOdeslat0->isChecked() ? aOkNeodesilat : aNic;
    btnOk->setText(fAkceTlacitka->text());
    btnOk->setToolTip(fAkceTlacitka->toolTip());
    btnOk->setEnabled(fAkceTlacitka->isEnabled());
}

void TOdeslaniInformaciOPocitaciForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // they must not reset the check box or start the tests again.
    if (!e->spontaneous()) FormShow();
}

void TOdeslaniInformaciOPocitaciForm::FormShow() {
    // Checked when there is no date or an ordinary one, unchecked when the offer was refused for
    // good (a date in 2999 or later).
    eDotazatPriste->setChecked(!fNastaveni->JePristiOdeslaniZakazano());
    // Focus alone does not check the radio button, so the user still has to choose.
    eOdeslat1->setFocus();
    ZobrazInformace();
    // The delay lets the window appear before the set-up of the tests occupies the main thread.
    tmGrafikaInicializace->StartSingleShot(50);
}

void TOdeslaniInformaciOPocitaciForm::closeEvent(QCloseEvent* e) {
    // closing by the title bar changes nothing: the offer comes again
    tmGrafikaKroky->Stop();
    TVzorBezPaneluForm::closeEvent(e);
}

void TOdeslaniInformaciOPocitaciForm::ZobrazInformace() {
    const tInformaceOPocitaci& i = *fInfo;
    // The widths 3 and 4 pad short numbers with spaces on the left: level 6 is written as "  6".
    eProcesor1->setText(QStringLiteral("%1 x %2 (architektura %3), %4:%5 (%6)")
                            .arg(i.CpuPocet())
                            .arg(i.CpuArchitekturaText())
                            .arg(i.CpuArchitektura())
                            .arg(i.CpuUroven(), 3)
                            .arg(i.CpuRevize(), 4)
                            .arg(i.CpuJmeno()));
    eProcesor2->setText(QStringLiteral("%1bit, %2").arg(i.Cpu64bit() ? 64 : 32).arg(i.CpuIdentifikator()));
    // Both sizes go into a single arg call, which fills the two places in one pass.
    ePamet->setText(U("%1 GiB fyzická, %2 GiB virtuální").arg(GiB(i.PametFyzickaCelkem()), GiB(i.PametVirtualniCelkem())));
    QStringList monitory;
    for (const tMonitorData& m : i.Monitory()) {
        QString t = QStringLiteral("%1 x %2 @ %3 %")
                        .arg(m.Sirka)
                        .arg(m.Vyska)
                        .arg(FormatFloatValue(QStringLiteral("%.0n"), m.Ppi / 96.0 * 100, UserNumberFormat()));
        if (m.Primarni) t += U(" primární");
        monitory << t;
    }
    eMonitor->setText(monitory.join(QStringLiteral(", ")));
    eWindows->setText(QStringLiteral("%1, v. %2.%3 %4bit, build %5, platforma %6")
                          .arg(i.WindowsJmeno())
                          .arg(i.WindowsMajorVersion())
                          .arg(i.WindowsMinorVersion())
                          .arg(i.WindowsIs64bit() ? 64 : 32)
                          .arg(i.WindowsBuildNumber())
                          .arg(i.WindowsPlatform()));
    // Comes after the texts are set, because the hints are copies of them at this moment.
    NastavHinty({eProcesor1, eProcesor2, ePamet, eMonitor, eWindows});
}

void TOdeslaniInformaciOPocitaciForm::SpustGrafiku() {
    const tWaitCursor cekani;
    // Ends a previous run first, so the same method serves the first start and the restart after a
    // change of density.
    UkonciGrafiku();
    // Remembered for GrafikaKroky, which compares it with the current density at each tick.
    fHustota = devicePixelRatioF();
    if (fOknoOpenGl) {
        try {
            fInfo->OpenGlInicializace(fOknoOpenGl, QRect(QPoint(0, 0), pOpenGl->size()), 0, 0);
            // The texts are read after the initialisation and shown before the first step, so they
            // remain visible in the second and third labels even if that step fails.
            ZobrazOpenGl();
            fInfo->OpenGlKrok();
        } catch (const std::exception& e) {
            // the test cannot run here: say why, the rest of the window still works
            fInfo->OpenGlDeinicializace();
            eOpenGl1->setText(U("OpenGL nelze použít: %1").arg(ExceptionMessage(e)));
            NastavHinty({eOpenGl1});
        }
    } else {
        eOpenGl1->setText(U("OpenGL zde nelze zobrazit: zobrazení nepodporuje okna kreslená pomocí OpenGL."));
        NastavHinty({eOpenGl1});
    }
    // Runs whether or not the OpenGL test could start.
    fInfo->PainterInicializace(QRect(QPoint(0, 0), pPainter->size()));
    ZobrazPainter();
    fInfo->PainterKrok();
    pPainter->update();
    // One step every 50 ms, at most 20 a second.
    tmGrafikaKroky->Start(50);
}

void TOdeslaniInformaciOPocitaciForm::UkonciGrafiku() {
    // The destructor has already released the timer when it calls this, hence the test for null.
    if (tmGrafikaKroky) tmGrafikaKroky->Stop();
    fInfo->OpenGlDeinicializace();
    fInfo->PainterDeinicializace();
}

void TOdeslaniInformaciOPocitaciForm::ZobrazOpenGl() {
    eOpenGl1->setText(fInfo->OpenGlVersion());
    eOpenGl2->setText(fInfo->OpenGlVendor());
    eOpenGl3->setText(fInfo->OpenGlRenderer());
    NastavHinty({eOpenGl1, eOpenGl2, eOpenGl3});
}

void TOdeslaniInformaciOPocitaciForm::ZobrazPainter() {
    // The version is named just when the drawing is supported.
    ePainter1->setText(fInfo->PainterPodporovano() ? U("je podporováno (použito %1)").arg(fInfo->PainterVerze())
                                                   : U("není podporováno"));
    NastavHinty({ePainter1});
}

void TOdeslaniInformaciOPocitaciForm::GrafikaKroky() {
    // a move to a screen of another density: both tests start again with their counters
    if (isVisible() && fHustota != 0 && devicePixelRatioF() != fHustota) {
        SpustGrafiku();
        // SpustGrafiku has already made the first step of the new run.
        return;
    }
    // The OpenGL step is left out while its window is not exposed; the 2D test goes on, so the two
    // can get out of step.
    if (fInfo->OpenGlBezi() && fOknoOpenGl && fOknoOpenGl->isExposed()) fInfo->OpenGlKrok();
    fInfo->PainterKrok();
    pPainter->update();
}

void TOdeslaniInformaciOPocitaciForm::aOkOdeslatExecute() {
    tVysledekOdeslani vysledek = tVysledekOdeslani::Neprijato;
    // a server that does not answer is waited for up to its time-outs (half
    // a minute and more): the wait shows a window whose "Přerušit" ends it
    tPrubehSOknemPozdeji prubeh(U("Probíhá odesílání diagnostických informací, prosím počkejte..."));
    try {
        vysledek = OdesliInformace(fInfo.get(), &prubeh);
    } catch (const tQuvError& e) {
        // nothing was sent: the user learns why, and the schedule stays as it was
        ShowWarning(e.Message() + U("\n\nMůžete to zkusit znovu, nebo zvolit, že diagnostické informace nyní "
                                    "neodešlete."));
        // Leaves before UlozPlanAZavri, so the choice and the button stay ready for another try.
        return;
    }
    // stopped: nothing was sent, and the window stays for another choice
    if (vysledek == tVysledekOdeslani::Preruseno) return;
    QString dik = U("Děkujeme za odeslání diagnostických informací!");
    // An answer of Neprijato still gets the thanks, without the sentence about success, and the
    // plan is saved in both cases.
    if (vysledek == tVysledekOdeslani::Prijato) dik += U(" Odeslání proběhlo úspěšně.");
    ShowWarning(dik);
    UlozPlanAZavri();
}

// Declining saves a plan too: the check box decides between asking again in a year and not asking
// any more.
void TOdeslaniInformaciOPocitaciForm::aOkNeodesilatExecute() { UlozPlanAZavri(); }

void TOdeslaniInformaciOPocitaciForm::UlozPlanAZavri() {
    if (eDotazatPriste->isChecked())
        fNastaveni->NaplanujPristiOdeslani(Now().addDays(365));
    else
        fNastaveni->ZakazOdesilani();
    // Without a data folder the choice is not stored and the window still closes; JeNabidkaNaRade
    // makes no offer in that case.
    const QString soubor = SouborNastaveni();
    if (!soubor.isEmpty()) fNastaveni->ZapisNastaveni(soubor);  // a failure is shown; the window stays
    // Reached after the file is written; an exception from the save skips both the stop and the
    // closing, so the tests keep running in the open window.
    tmGrafikaKroky->Stop();
    accept();
}
