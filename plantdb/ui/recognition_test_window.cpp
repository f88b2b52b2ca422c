/*
 * Runs a plant recognition session, either learning or a timed test, in a dialog with a settings
 * page and a work page. Faze drives everything: 0 is the settings, 1 learning, 2 a running test, 3
 * the viewing of its results. Start turns the controls into lists of plants, photos, offered names
 * and answers that share one index, AktPolozka, and each step through them shows its item after a
 * short delay. NastavStav derives the visible pages, panels and enabled actions from the phase and
 * the position, so it has to run after either changes. A test ends in Vyhodnot, by the countdown
 * or by the user, and closing the window asks first in phases 2 and 3.
 */
#include "plantdb/ui/recognition_test_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/image_files.h"
#include "core/number_format.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/ui/plant_photo_strip.h"
#include "plantdb/ui/recognition_photo_view.h"
#include "plantdb/ui/recognition_test_taxa.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Questions are compared with this value alone, so No and Cancel both count as a refusal.
constexpr int kAno = 1;  // Yes of a question

QLabel* Popis(const char* text, QWidget* rodic) { return new QLabel(S(text), rodic); }

// The button takes its text, tooltip and enabled state from the action and follows their changes,
// so other code sets only the action.
QToolButton* Tlacitko(QAction* a, QWidget* rodic) {
    auto* b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QSpinBox* Cislo(int od, int po, int vychozi, QWidget* rodic) {
    auto* e = new QSpinBox(rodic);
    e->setRange(od, po);
    e->setValue(vychozi);
    return e;
}

const char* const kTrvalky[5] = {"trvalky", "trávy", "cibuloviny, hlíznaté", "kapradiny", "vodní, bahenní"};

}  // namespace

TZkouseniForm::TZkouseniForm(const tDreviny* aBanka, QWidget* aHlavni)
    : QDialog(aHlavni), fBanka(aBanka), fHlavni(aHlavni) {
    setWindowTitle(S("Poznávání rostlin"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* l = new QVBoxLayout(this);
    Stranky = new QTabWidget(this);
    l->addWidget(Stranky);
    pgNastaveni = VytvorNastaveni();
    pgVyuka = VytvorVyuku();
    Stranky->addTab(pgNastaveni, S("Nastavení"));
    Stranky->addTab(pgVyuka, S("Výuka"));

    // PrejdiNa restarts this single shot at each step. Paging quickly through several plants
    // therefore loads the photos of the last one only, once 40 ms pass without another step.
    tmNactiPolozku = new QTimer(this);
    tmNactiPolozku->setInterval(40);
    tmNactiPolozku->setSingleShot(true);
    connect(tmNactiPolozku, &QTimer::timeout, this, [this] { ZobrazPolozku(); });
    // The tick only refreshes the display. The remaining time is computed from the clock against
    // KonecZkouseni, so late or lost ticks do not lengthen the test.
    tmOdpocetCasu = new QTimer(this);
    tmOdpocetCasu->setInterval(100);
    connect(tmOdpocetCasu, &QTimer::timeout, this, [this] { OdpocetCasu(); });
    // Comes last because it reads and sets widgets of both pages, as well as the photo strip.
    NastavStav();
}

TZkouseniForm::~TZkouseniForm() {
    // The strip is a child widget and is destroyed only after this destructor has run. Its reading
    // is stopped while the form, which the strip's callback uses, still exists.
    if (frFotky) frFotky->ZastavCteni();
}

QWidget* TZkouseniForm::VytvorNastaveni() {
    auto* pg = new QWidget(this);
    pg->setObjectName(QStringLiteral("pgNastaveni"));
    auto* g = new QGridLayout(pg);

    auto* gRezim = new QGroupBox(S("Způsob práce:"), pg);
    auto* lr = new QVBoxLayout(gRezim);
    eRezimVyuka = new QRadioButton(S("výuka"), gRezim);
    eRezimZkouseni = new QRadioButton(S("zkoušení"), gRezim);
    eRezimVyuka->setChecked(true);
    auto vysvetleni = [gRezim](const char* t) {
        auto* p = Popis(t, gRezim);
        p->setWordWrap(true);
        p->setIndent(20);
        return p;
    };
    lr->addWidget(eRezimVyuka);
    lr->addWidget(vysvetleni("Program Vám bude zobrazovat obrázky rostlin spolu s latinským a národním názvem."));
    lr->addWidget(eRezimZkouseni);
    lr->addWidget(vysvetleni("Program Vám bude zobrazovat obrázky rostlin a\u00A0Vy musíte vybrat správný název."));
    g->addWidget(gRezim, 0, 0);

    auto* gFoto = new QGroupBox(S("Fotografie používané pro učení / zkoušení:"), pg);
    auto* lf = new QGridLayout(gFoto);
    eFotoQuv = new QCheckBox(QStringLiteral("Florvane"), gFoto);
    eFotoJehlicnany = new QCheckBox(ZdrojeFotek().Jehlicnany.Jmeno, gFoto);
    // The linked collections give only the first state of the boxes; what the user ticks here
    // reaches the session through Nastaveni.
    eFotoQuv->setChecked(ZdrojeFotek().PropojeniFotkyQuv);
    eFotoJehlicnany->setChecked(ZdrojeFotek().PropojeniJehlicnany);
    // a collection with no photo is not offered, and says why
    const std::pair<QCheckBox*, const tPripojeneFotky*> sbirky[] = {{eFotoQuv, &ZdrojeFotek().Quv},
                                                                     {eFotoJehlicnany, &ZdrojeFotek().Jehlicnany}};
    for (const auto& [box, sbirka] : sbirky) {
        if (sbirka->Count() > 0) continue;
        // Unticked as well as disabled, since Nastaveni reads the tick without asking whether the
        // box is enabled.
        box->setChecked(false);
        box->setEnabled(false);
        box->setToolTip(S("Tato sbírka fotografií není nainstalována (neobsahuje žádnou fotografii)."));
    }
    lf->addWidget(eFotoQuv, 0, 0);
    lf->addWidget(eFotoJehlicnany, 0, 1);
    // The index is the value of tTypyFotek, and Nastaveni turns it back the same way, so the order
    // of the boxes must not change. Row 0 holds the collections; kind 4, for example, lands in row
    // 1 + 4 / 3 = 2, column 4 % 3 = 1.
    for (int i = 0; i < 9; ++i) {
        eTyp[i] = new QCheckBox(NazevTypuFotky(tTypyFotek(i)), gFoto);
        eTyp[i]->setObjectName(QStringLiteral("eTyp%1").arg(i));
        eTyp[i]->setChecked(true);
        lf->addWidget(eTyp[i], 1 + i / 3, i % 3);
    }
    // The two radio buttons exclude each other because they share the parent gFoto. Nastaveni
    // passes the number on even when all photos are wanted, together with the flag that says
    // whether it applies.
    eZobrazitVsechny = new QRadioButton(S("zobrazit všechny fotografie, které jsou k dispozici"), gFoto);
    eZobrazitOmezene = new QRadioButton(S("zobrazit jen omezený počet:"), gFoto);
    eZobrazitVsechny->setChecked(true);
    eMaxFotografii = Cislo(1, 999, 1, gFoto);
    eOptimalizace = new QCheckBox(S("Načítat fotografie zmenšené"), gFoto);
    eOptimalizace->setToolTip(S("Fotografie se načtou zmenšené - načítání může být rychlejší, ale fotografie pak "
                                "nelze při prohlížení tolik zvětšit"));
    lf->addWidget(eZobrazitVsechny, 4, 0, 1, 3);
    lf->addWidget(eZobrazitOmezene, 5, 0, 1, 2);
    lf->addWidget(eMaxFotografii, 5, 2);
    lf->addWidget(eOptimalizace, 6, 0, 1, 3);
    g->addWidget(gFoto, 1, 0, 2, 1);

    auto* gVyber = new QGroupBox(S("Do výběru zahrnout:"), pg);
    auto* lv = new QVBoxLayout(gVyber);
    eListnate = new QCheckBox(S("listnaté dřeviny"), gVyber);
    eJehlicnate = new QCheckBox(S("jehličnaté dřeviny"), gVyber);
    eListnate->setChecked(true);
    eJehlicnate->setChecked(true);
    lv->addWidget(eListnate);
    lv->addWidget(eJehlicnate);
    // Unlike the other groups, these boxes start unticked. Their order must match the index in
    // Trvalky, which Nastaveni fills by position.
    for (int i = 0; i < 5; ++i) {
        eTrvalky[i] = new QCheckBox(S(kTrvalky[i]), gVyber);
        eTrvalky[i]->setToolTip(S("V současné době fotografie nejsou součástí programu."));
        lv->addWidget(eTrvalky[i]);
    }
    eOstatniRostliny = new QCheckBox(S("jiné rostliny"), gVyber);
    eOstatniRostliny->setChecked(true);
    lv->addWidget(eOstatniRostliny);
    g->addWidget(gVyber, 0, 1);

    auto* gTaxony = new QGroupBox(S("Vybrané taxony:"), pg);
    auto* lt = new QHBoxLayout(gTaxony);
    eJenZadaneTaxony = new QCheckBox(S("ručně zadané taxony"), gTaxony);
    aZadatTaxony = new QAction(S("Taxony..."), this);
    aZadatTaxony->setToolTip(S("Zadat taxony ke zkoušení nebo učení"));
    lt->addWidget(eJenZadaneTaxony);
    auto* bTaxony = new QPushButton(aZadatTaxony->text(), gTaxony);
    bTaxony->setToolTip(aZadatTaxony->toolTip());
    connect(bTaxony, &QPushButton::clicked, aZadatTaxony, &QAction::trigger);
    // A plain push button does not follow an action by itself, so the enabled state is copied at
    // each change. NastavStav can then switch the action alone.
    connect(aZadatTaxony, &QAction::changed, bTaxony, [this, bTaxony] { bTaxony->setEnabled(aZadatTaxony->isEnabled()); });
    lt->addWidget(bTaxony);
    lt->addStretch(1);
    g->addWidget(gTaxony, 1, 1);
    // The dialog starts with the current list, and the list is replaced only after OK. The wait
    // cursor covers just the construction and is restored before exec, as otherwise it would stay
    // on while the user types.
    connect(aZadatTaxony, &QAction::triggered, this, [this] {
        tCursorHandle k = BeginWaitCursor();
        TZkouseniTaxonyForm f(this);
        f.Nastav(VybraneTaxony);
        RestoreCursor(k);
        if (f.exec() == QDialog::Accepted) VybraneTaxony = f.vyb_Taxony;
    });

    gZkouseni = new QGroupBox(S("Zkoušení:"), pg);
    auto* lz = new QGridLayout(gZkouseni);
    ePocet = Cislo(1, 999, 20, gZkouseni);
    eCas = Cislo(1, 999, 10, gZkouseni);
    ePocetVariant = Cislo(2, 10, 5, gZkouseni);
    eObtiznost = new QSlider(Qt::Horizontal, gZkouseni);
    eObtiznost->setRange(0, 10);
    eObtiznost->setValue(2);
    eObtiznost->setTickPosition(QSlider::TicksBelow);
    eObtiznost->setToolTip(S("Při nastavení větší obtížnosti bude program nabízet názvy podobnějších rostlin"));
    eObtiznostCislo = new QLabel(QStringLiteral("2"), gZkouseni);
    // Connected after the first value was set, so the label has to start with the same number 2 by
    // its own text.
    connect(eObtiznost, &QSlider::valueChanged, eObtiznostCislo, [this](int v) { eObtiznostCislo->setNum(v); });
    lz->addWidget(Popis("Počet rostlin ke zkoušení:", gZkouseni), 0, 0);
    lz->addWidget(ePocet, 0, 1);
    lz->addWidget(Popis("Čas na zpracování testu (minuty):", gZkouseni), 1, 0);
    lz->addWidget(eCas, 1, 1);
    lz->addWidget(Popis("Počet nabízených variant:", gZkouseni), 2, 0);
    lz->addWidget(ePocetVariant, 2, 1);
    auto* obtiznost = new QHBoxLayout;
    obtiznost->addWidget(Popis("lehčí...", gZkouseni));
    obtiznost->addWidget(eObtiznost, 1);
    obtiznost->addWidget(Popis("... těžší", gZkouseni));
    obtiznost->addWidget(eObtiznostCislo);
    lz->addWidget(Popis("Obtížnost:", gZkouseni), 3, 0);
    lz->addLayout(obtiznost, 3, 1);
    eZobrazitINarodniNazvy = new QCheckBox(S("Zobrazovat i národní názvy"), gZkouseni);
    eZobrazitINarodniNazvy->setChecked(true);
    eVyhodnotitOkamzite = new QCheckBox(S("Vyhodnotit odpověď hned po přechodu na další"), gZkouseni);
    eVyhodnotitOkamzite->setToolTip(
        S("Zapněte, chce-li mít odpověď ohodnocenou ihned po přechodu na další otázku; necháte-li vypnuto, dovíte se "
          "správné odpovědi až po zpracování celého testu"));
    lz->addWidget(eZobrazitINarodniNazvy, 4, 0, 1, 2);
    lz->addWidget(eVyhodnotitOkamzite, 5, 0, 1, 2);
    g->addWidget(gZkouseni, 2, 1);
    g->setRowStretch(3, 1);

    aStart = new QAction(S("&Start"), this);
    aStart->setShortcut(Qt::Key_F9);
    aStorno = new QAction(S("Storno"), this);
    // Added to the form itself so that F9 works wherever the focus is in the window; NastavStav
    // turns the action off outside phase 0.
    addAction(aStart);
    connect(aStart, &QAction::triggered, this, [this] { aStartExecute(); });
    connect(aStorno, &QAction::triggered, this, [this] { close(); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    auto* bStart = new QPushButton(aStart->text(), pg);
    bStart->setObjectName(QStringLiteral("bStart"));
    auto* bStorno = new QPushButton(aStorno->text(), pg);
    connect(bStart, &QPushButton::clicked, aStart, &QAction::trigger);
    connect(bStorno, &QPushButton::clicked, aStorno, &QAction::trigger);
    connect(aStart, &QAction::changed, bStart, [this, bStart] { bStart->setEnabled(aStart->isEnabled()); });
    tlacitka->addWidget(bStart);
    tlacitka->addWidget(bStorno);
    g->addLayout(tlacitka, 4, 0, 1, 2);

    // Connected only after the initial ticks were set. NastavStav uses widgets of the learning
    // page, which does not exist yet while this page is being built, so an earlier signal would
    // reach null or unset pointers.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{eRezimVyuka, eRezimZkouseni, eJenZadaneTaxony})
        connect(b, &QAbstractButton::toggled, this, [this] { NastavStav(); });
    return pg;
}

QWidget* TZkouseniForm::VytvorVyuku() {
    auto* pg = new QWidget(this);
    pg->setObjectName(QStringLiteral("pgVyuka"));
    auto* l = new QVBoxLayout(pg);
    Splitter = new QSplitter(Qt::Vertical, pg);
    l->addWidget(Splitter);
    auto* horni = new QWidget(Splitter);
    auto* lh = new QHBoxLayout(horni);
    lh->setContentsMargins(0, 0, 0, 0);
    imgVelkeFoto = new tVelkeFoto(horni);
    // The label of the scale is created further down, therefore the callback checks for it. Later
    // every zoom, fit or new picture updates the text this way, without a call from the code that
    // caused it.
    imgVelkeFoto->PriZmene = [this] {
        if (eLupa) eLupa->setText(imgVelkeFoto->TextLupy());
    };
    imgVelkeFoto->installEventFilter(this);
    lh->addWidget(imgVelkeFoto, 1);

    auto* pravy = new QScrollArea(horni);
    pravy->setWidgetResizable(true);
    pravy->setFrameShape(QFrame::NoFrame);
    pravy->setMinimumWidth(340);
    pravy->setMaximumWidth(420);
    auto* panel = new QWidget(pravy);
    pravy->setWidget(panel);
    auto* lp = new QVBoxLayout(panel);
    lh->addWidget(pravy);

    // Makes an action, adds it to the form and gives it a window-wide shortcut, so the key works
    // even for actions that have no button, such as the four arrow scrolls. The text also becomes
    // an explicit tooltip, which stays when the text is later replaced by a symbol.
    auto akce = [this](const char* text, QKeySequence klavesa, auto obsluha) {
        auto* a = new QAction(S(text), this);
        a->setToolTip(S(text));
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, obsluha);
        return a;
    };
    aPredchoziRostlina = akce("Přejít na předchozí položku", QKeySequence(Qt::Key_PageUp), [this] { PrejdiNa(-1); });
    aDalsiRostlina = akce("Přejít na následující položku", QKeySequence(Qt::Key_PageDown), [this] { PrejdiNa(1); });
    aKonecZkouseni = akce("Ukončit zkoušení, vyhodnotit odpovědi", QKeySequence(), [this] { aKonecZkouseniExecute(); });
    // The zoom steps multiply and divide by the same 1.2, so they cancel out unless a limit is
    // hit: 1.9 * 1.2 = 2.28 is cut to 2.0, and the step back gives about 1.67 instead of 1.9.
    aZvetsit = akce("Zvětšit zobrazení", QKeySequence(Qt::Key_Home),
                    [this] { imgVelkeFoto->NastavLupu(imgVelkeFoto->Meritko() * 1.2); });
    aZmensit = akce("Zmenšit zobrazení", QKeySequence(Qt::Key_End),
                    [this] { imgVelkeFoto->NastavLupu(imgVelkeFoto->Meritko() / 1.2); });
    aLupaAkorat = akce("Zobrazit celý snímek", QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { imgVelkeFoto->Prizpusob(); });
    aLupa100 = akce("Zobrazit ve 100 % velikosti", QKeySequence(Qt::CTRL | Qt::Key_End), [this] { imgVelkeFoto->NastavLupu(1); });
    aPosunVlevo = akce("", QKeySequence(Qt::Key_Left), [this] { imgVelkeFoto->PosunVelkeFoto(-1, 0); });
    aPosunVpravo = akce("", QKeySequence(Qt::Key_Right), [this] { imgVelkeFoto->PosunVelkeFoto(1, 0); });
    aPosunNahoru = akce("", QKeySequence(Qt::Key_Up), [this] { imgVelkeFoto->PosunVelkeFoto(0, -1); });
    aPosunDolu = akce("", QKeySequence(Qt::Key_Down), [this] { imgVelkeFoto->PosunVelkeFoto(0, 1); });
    aDalsiFotka = akce("Následující fotka aktuální rostliny", QKeySequence(Qt::CTRL | Qt::Key_Right),
                       [this] { frFotky->KlikniNaDalsiFotku(nullptr, 1); });
    aPredchoziFotka = akce("Předchozí fotka aktuální rostliny", QKeySequence(Qt::CTRL | Qt::Key_Left),
                           [this] { frFotky->KlikniNaDalsiFotku(nullptr, -1); });
    // the thumbnail of the photo in the large view
    for (QAction* a : {aDalsiFotka, aPredchoziFotka}) {
        // Removes the handler that akce connected, as with both in place one key press would step
        // twice. The replacement starts from the photo in the large view instead of from null.
        disconnect(a, &QAction::triggered, this, nullptr);
        const int krok = a == aDalsiFotka ? 1 : -1;
        connect(a, &QAction::triggered, this, [this, krok] {
            // MinulaFotka holds the photo last asked for, and the thumbnail that carries it is the
            // starting point. When no thumbnail matches, od stays null; with several matches the
            // last one is taken.
            QLabel* od = nullptr;
            for (QLabel* o : frFotky->ImgFotky())
                if (frFotky->FotkaObrazku(o) == MinulaFotka) od = o;
            frFotky->KlikniNaDalsiFotku(od, krok);
        });
    }
    imgVelkeFoto->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(imgVelkeFoto, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addActions({aZvetsit, aZmensit});
        m.addSeparator();
        m.addActions({aLupaAkorat, aLupa100});
        m.addSeparator();
        m.addActions({aDalsiFotka, aPredchoziFotka});
        m.exec(imgVelkeFoto->mapToGlobal(p));
    });

    auto* pozice = new QHBoxLayout;
    pozice->addWidget(Tlacitko(aPredchoziRostlina, panel));
    ePozice = new QLabel(panel);
    ePozice->setToolTip(S("Pořadí aktuálně zobrazené rostliny"));
    ePozice->setAlignment(Qt::AlignCenter);
    QFont tucne = ePozice->font();
    tucne.setBold(true);
    tucne.setPointSizeF(tucne.pointSizeF() * 1.3);
    ePozice->setFont(tucne);
    pozice->addWidget(ePozice, 1);
    pozice->addWidget(Tlacitko(aDalsiRostlina, panel));
    // Only the face of the buttons is shortened. The full sentences remain as tooltips, because
    // akce set them separately from the text.
    aPredchoziRostlina->setText(QStringLiteral("<"));
    aDalsiRostlina->setText(QStringLiteral(">"));
    lp->addLayout(pozice);
    eZbyvajiciCas = new QLabel(panel);
    eZbyvajiciCas->setToolTip(S("Čas zbývající do konce testu"));
    eZbyvajiciCas->setFont(tucne);
    eZbyvajiciCas->setStyleSheet(QStringLiteral("color: red"));
    eZbyvajiciCas->setAlignment(Qt::AlignCenter);
    lp->addWidget(eZbyvajiciCas);
    auto* bKonec = new QPushButton(aKonecZkouseni->text(), panel);
    connect(bKonec, &QPushButton::clicked, aKonecZkouseni, &QAction::trigger);
    // This button is hidden rather than greyed out while no test runs. The first NastavStav in the
    // constructor disables the action, and the resulting signal hides the button.
    connect(aKonecZkouseni, &QAction::changed, bKonec, [this, bKonec] {
        bKonec->setVisible(aKonecZkouseni->isEnabled());
    });
    lp->addWidget(bKonec);

    pUceni = new QWidget(panel);
    auto* lu = new QVBoxLayout(pUceni);
    lu->setContentsMargins(0, 0, 0, 0);
    eVedecky = new QLabel(pUceni);
    eVedecky->setToolTip(S("Vědecký název rostliny"));
    QFont f = eVedecky->font();
    f.setBold(true);
    f.setItalic(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    eVedecky->setFont(f);
    eVedecky->setWordWrap(true);
    eNarodni = new QLabel(pUceni);
    eNarodni->setToolTip(S("Národní název rostliny"));
    // The same font object is reused, so the national name keeps the enlarged size but loses the
    // bold italics.
    f.setItalic(false);
    f.setBold(false);
    eNarodni->setFont(f);
    eNarodni->setWordWrap(true);
    lu->addWidget(eVedecky);
    lu->addWidget(eNarodni);
    lp->addWidget(pUceni);

    fLupaPanel = new QWidget(panel);
    auto* ll = new QHBoxLayout(fLupaPanel);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(Popis("Lupa:", fLupaPanel));
    eLupa = new QLabel(QStringLiteral("-"), fLupaPanel);
    eLupa->setMinimumWidth(60);
    ll->addWidget(eLupa);
    for (auto [a, t] : {std::pair{aZvetsit, "+"}, std::pair{aZmensit, "−"}, std::pair{aLupaAkorat, "[ ]"},
                        std::pair{aLupa100, "1:1"}, std::pair{aPredchoziFotka, "◀"}, std::pair{aDalsiFotka, "▶"}}) {
        auto* b = new QToolButton(fLupaPanel);
        b->setDefaultAction(a);
        b->setText(S(t));
        ll->addWidget(b);
        // A tool button copies the text of its default action again at every change of the action,
        // for instance when NastavStav enables it. The symbol has to be put back each time, or the
        // long text would appear.
        connect(a, &QAction::changed, b, [b, t] { b->setText(S(t)); });
    }
    ll->addStretch(1);
    lp->addWidget(fLupaPanel);

    pZkouseni = new QWidget(panel);
    pZkouseni->setObjectName(QStringLiteral("pZkouseni"));
    // Stays empty until a test starts; aStartExecute then adds as many rows as there are names to
    // offer.
    fOdpovediLayout = new QVBoxLayout(pZkouseni);
    fOdpovediLayout->setContentsMargins(0, 0, 0, 0);
    fOdpovediLayout->setSpacing(0);
    lp->addWidget(pZkouseni);

    // Builds the frame used both for the previous answer during a test and for the results
    // afterwards, and returns the three labels through the references. It fills grid rows 0 to 3,
    // so the callers add their own items from row 4 on and may cast the layout back to
    // QGridLayout.
    auto hodnoceni = [panel](QLabel*& zadani, QLabel*& odpoved, QLabel*& znacka, const char* otazka) {
        auto* w = new QFrame(panel);
        w->setFrameShape(QFrame::StyledPanel);
        auto* g = new QGridLayout(w);
        zadani = new QLabel(w);
        odpoved = new QLabel(w);
        znacka = new QLabel(w);
        zadani->setWordWrap(true);
        odpoved->setWordWrap(true);
        g->addWidget(Popis(otazka, w), 0, 0, 1, 2);
        g->addWidget(zadani, 1, 0, 1, 2);
        g->addWidget(Popis("Vaše odpověď:", w), 2, 0, 1, 2);
        g->addWidget(odpoved, 3, 0);
        g->addWidget(znacka, 3, 1, Qt::AlignRight);
        g->setColumnStretch(0, 1);
        return w;
    };
    pHodnoceniMinuleho = hodnoceni(eMinuleZadani, eMinuleOdpoved, imgHodnoceni, "Na zadání byla rostlina:");
    pHodnoceniMinuleho->setToolTip(S("Klepnutím zobrazíte minule vyhodnocenou rostlinu"));
    static_cast<QGridLayout*>(pHodnoceniMinuleho->layout())->addWidget(Popis("Minulá odpověď:", pHodnoceniMinuleho), 4, 0);
    // A click on the frame is handled in eventFilter, which goes back to the question marked last.
    pHodnoceniMinuleho->installEventFilter(this);
    lp->addWidget(pHodnoceniMinuleho);
    pProhlizeniVysledku =
        hodnoceni(eProhlizeniZadani, eProhlizeniOdpoved, imgHodnoceniProhlizeni, "Na zadání je rostlina:");
    auto* gv = static_cast<QGridLayout*>(pProhlizeniVysledku->layout());
    pHodnoceniProcenta = new QLabel(pProhlizeniVysledku);
    pHodnoceniProcenta->setToolTip(S("Úspěšnost posledního zkoušení"));
    QFont fp = pHodnoceniProcenta->font();
    fp.setBold(true);
    fp.setPointSizeF(fp.pointSizeF() * 2);
    pHodnoceniProcenta->setFont(fp);
    pHodnoceniProcenta->setAlignment(Qt::AlignCenter);
    gv->addWidget(pHodnoceniProcenta, 4, 0, 1, 2);
    auto* nast = new QWidget(pProhlizeniVysledku);
    nast->setToolTip(S("Nastavení posledního zkoušení"));
    auto* ln = new QHBoxLayout(nast);
    ln->setContentsMargins(0, 0, 0, 0);
    eObtiznostVysl = new QLabel(nast);
    ePocetVysl = new QLabel(nast);
    eCasVysl = new QLabel(nast);
    for (auto [t, e] : {std::pair{"Obtížnost:", eObtiznostVysl}, std::pair{"Počet:", ePocetVysl}, std::pair{"Čas:", eCasVysl}}) {
        ln->addWidget(Popis(t, nast));
        ln->addWidget(e);
    }
    ln->addStretch(1);
    gv->addWidget(nast, 5, 0, 1, 2);
    lp->addWidget(pProhlizeniVysledku);
    lp->addStretch(1);

    frFotky = new TfrFotografieRostlinyFrame(Splitter);
    frFotky->Banka = fBanka;
    // Choosing a thumbnail leads to ZobrazVelkeFoto, so the strip decides which photo the large
    // view gets.
    frFotky->Nastav([this](QLabel* o, const tFotka*) { ZobrazVelkeFoto(o); }, {}, {}, true, false);
    Splitter->addWidget(horni);
    Splitter->addWidget(frFotky);
    // Only the upper part takes up extra height when the window grows; the strip keeps its own.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
    return pg;
}

// Ticking a button that is already ticked sends no signal, and a signal would come before the
// phase is set. NastavStav is therefore called here in any case.
void TZkouseniForm::Nastav(bool aZkouseni) {
    (aZkouseni ? eRezimZkouseni : eRezimVyuka)->setChecked(true);
    Faze = 0;
    NastavStav();
}

// Takes a snapshot of the controls, so the choice of plants and names does not depend on widgets.
// The time limit, the reduced loading, the national names and the immediate marking are not in it:
// they are read from their controls when needed, and the settings page is hidden during a session.
tNastaveniZkouseni TZkouseniForm::Nastaveni() const {
    tNastaveniZkouseni n;
    n.Zkouseni = eRezimZkouseni->isChecked();
    n.FotoQuv = eFotoQuv->isChecked();
    n.FotoJehlicnany = eFotoJehlicnany->isChecked();
    n.PovoleneTypyFotek = {};
    for (int i = 0; i < 9; ++i)
        if (eTyp[i]->isChecked()) n.PovoleneTypyFotek.Include(tTypyFotek(i));
    n.OmezenyPocet = eZobrazitOmezene->isChecked();
    n.MaxFotografii = eMaxFotografii->value();
    n.Listnate = eListnate->isChecked();
    n.Jehlicnate = eJehlicnate->isChecked();
    for (int i = 0; i < 5; ++i) n.Trvalky[size_t(i)] = eTrvalky[i]->isChecked();
    n.OstatniRostliny = eOstatniRostliny->isChecked();
    n.JenZadaneTaxony = eJenZadaneTaxony->isChecked();
    n.VybraneTaxony = VybraneTaxony;
    n.Pocet = ePocet->value();
    n.PocetVariant = ePocetVariant->value();
    n.Obtiznost = eObtiznost->value();
    return n;
}

void TZkouseniForm::ZrusOdpovedi() {
    // Deleting the row widget also deletes its line, button and label and takes it out of the
    // layout. Both lists are cleared right after, since their pointers are dead by then.
    for (QRadioButton* r : fOdpovediRadio) delete r->parentWidget();
    fOdpovediRadio.clear();
    fOdpovediLabel.clear();
}

void TZkouseniForm::PridejOdpoved() {
    // The row number is fixed at creation and is used by both the button's handler and the label's
    // property. Rows may thus only be appended, and are removed all at once by ZrusOdpovedi.
    const int i = int(fOdpovediRadio.size());
    auto* radek = new QWidget(pZkouseni);
    auto* lv = new QVBoxLayout(radek);
    lv->setContentsMargins(0, 3, 0, 3);
    auto* cara = new QFrame(radek);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    lv->addWidget(cara);
    auto* lh = new QHBoxLayout;
    auto* r = new QRadioButton(QString::number(i + 1), radek);
    // Automatic exclusion works among buttons with the same parent, and here each button has a row
    // of its own. Odpovez does it instead by setting every button; this also keeps the chosen one
    // ticked when it is clicked again, as the click alone would untick it.
    r->setAutoExclusive(false);
    r->setMinimumWidth(45);
    auto* t = new QLabel(radek);
    t->setWordWrap(true);
    t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The property marks the label as an answer for eventFilter, so a click on the name counts
    // like one on its button.
    t->setProperty("radek", i);
    t->installEventFilter(this);
    lh->addWidget(r, 0, Qt::AlignTop);
    lh->addWidget(t, 1);
    lv->addLayout(lh);
    fOdpovediLayout->addWidget(radek);
    connect(r, &QRadioButton::clicked, this, [this, i] {
        if (!Programove) Odpovez(i);
    });
    fOdpovediRadio.push_back(r);
    fOdpovediLabel.push_back(t);
}

void TZkouseniForm::aStartExecute() {
    // Start applies to the settings phase only; a running test must not have its lists replaced.
    if (Faze != 0) return;
    if (ZdrojeFotek().Quv.Count() == 0 && ZdrojeFotek().Jehlicnany.Count() == 0) {
        // nothing the settings could change: said as it is
        ShowWarning(S("Poznávání rostlin pracuje s fotografiemi rostlin, ale žádné nejsou nainstalovány: program "
                      "nemá fotografie Florvane ani fotografie atlasu jehličnanů. Po jejich instalaci a propojení "
                      "(Nástroje – Možnosti – Propojení) bude možné se učit i zkoušet."));
        return;
    }
    Faze = eRezimVyuka->isChecked() ? 1 : 2;
    const tNastaveniZkouseni n = Nastaveni();
    // The rows are built anew for each test, because the number of offered names may have changed.
    // The last marked question is forgotten too, so that its panel stays hidden at first.
    if (Faze == 2) {
        ZrusOdpovedi();
        for (int i = 0; i < n.PocetVariant; ++i) PridejOdpoved();
        PosledniVyhodnoceny = -1;
    }
    MinulaFotka = nullptr;
    PovoleneTypyFotek = n.PovoleneTypyFotek;
    tVyberZkouseni v;
    // Without a databank the choice stays empty. The loop over the plants below then does nothing
    // and never uses the null pointer, and the user gets the message that no plants were found.
    if (fBanka) v = VyberRostlinyKeZkouseni(*fBanka, n, ZdrojeFotek(), Nahoda);
    VybraneRostliny = std::move(v.VybraneRostliny);
    Fotky = std::move(v.Fotky);
    // In learning this list remains empty, which ZobrazPolozku allows for by comparing the index
    // with its size.
    Varianty.clear();
    if (Faze == 2)
        for (int r : VybraneRostliny) Varianty.push_back(NabizeneNazvy(*fBanka, r, n.PocetVariant, n.Obtiznost, Nahoda));
    // One answer per plant, holding a plant index, with -1 for a question not answered yet.
    OdpovediVybrane.assign(VybraneRostliny.size(), -1);
    if (VybraneRostliny.empty()) {
        ShowWarning(S("Bohužel nebyly nalezeny žádné rostliny, které by splnily Vaše podmínky. Prosím zadejte "
                      "podmínky jinak."));
        // The phase was raised before the search, so it has to go back to 0 to bring the settings
        // page back and allow another Start.
        Faze = 0;
        NastavStav();
        return;
    }
    // The window is sized first because the split below is derived from its height: 800 pixels ask
    // for 630 for the photo and 130 for the strip, and the photo is never asked to take less than
    // 100.
    UmistiOkno();
    Splitter->setSizes({std::max(height() - 170, 100), 130});
    NastavStav();
    imgVelkeFoto->setFocus();
    AktPolozka = 0;
    AktJizOdpovezena = false;
    // The first item is shown at once, without the delay of PrejdiNa. The end of the test is
    // computed only after that, so the time spent on choosing plants and filling the window is not
    // taken from the user.
    ZobrazPolozku();
    KonecZkouseni = QDateTime::currentDateTime().addSecs(qint64(eCas->value()) * 60);
    tmOdpocetCasu->start();
}

// Fills %1 with the scientific and %2 with the national name. The result is empty for a negative
// index or an unknown plant, and the results view relies on this: an unanswered question holds -1
// and shows an empty answer.
QString TZkouseniForm::NazvyRostliny(int aRostlina, const QString& aFormat) const {
    const tDrevina* d = fBanka && aRostlina >= 0 ? fBanka->RStrom_P(aRostlina) : nullptr;
    if (!d) return {};
    QString t = aFormat;
    return t.replace(QLatin1String("%1"), DrevinaLatinName(*d)).replace(QLatin1String("%2"), DrevinaNationalName(*d));
}

void TZkouseniForm::ZobrazHodnoceni(QLabel* aOdpoved, QLabel* aZnacka, bool aSpravne) const {
    aOdpoved->setStyleSheet(aSpravne ? QStringLiteral("color: green") : QStringLiteral("color: red"));
    // the mark: a green tick for a right answer, a red cross for a wrong or missing one
    QPixmap m(32, 32);
    // A new pixmap has undefined content, so it must be cleared before the mark is drawn.
    m.fill(Qt::transparent);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(aSpravne ? QColor(0, 150, 0) : QColor(210, 0, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (aSpravne)
        p.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(13, 26), QPointF(27, 6)}));
    else
        p.drawLines({QLineF(7, 7, 25, 25), QLineF(25, 7, 7, 25)});
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    aZnacka->setPixmap(m);
}

// Fills the whole work page for the item at AktPolozka: photos, names, position, offered answers
// and, in phase 3, the result. It changes neither the answers nor the position, so it can be
// repeated, as Vyhodnot does to show the current item again as a result.
void TZkouseniForm::ZobrazPolozku() {
    if (AktPolozka < 0 || AktPolozka >= int(VybraneRostliny.size())) return;
    const size_t i = size_t(AktPolozka);
    const int rostlina = VybraneRostliny[i];
    frFotky->NechNacistFotky(rostlina, Fotky[i]);
    eVedecky->setText(NazvyRostliny(rostlina, QStringLiteral("%1")));
    eNarodni->setText(NazvyRostliny(rostlina, QStringLiteral("%2")));
    ePozice->setText(QStringLiteral(" %1/%2 ").arg(AktPolozka + 1).arg(VybraneRostliny.size()));
    if ((Faze == 2 || Faze == 3) && i < Varianty.size()) {
        Programove = true;
        // With immediate marking an answered question is locked when it is shown again, because
        // its right answer may have been revealed already. Without it, answers can be changed
        // until the test ends. In phase 3 the rows are there to be read only.
        const bool povoleno =
            Faze == 2 && (!eVyhodnotitOkamzite->isChecked() || OdpovediVybrane[i] < 0);
        const std::vector<int>& v = Varianty[i];
        for (size_t r = 0; r < fOdpovediRadio.size(); ++r) {
            // There may be fewer names than rows: with 5 rows and 3 names, rows 3 and 4 are
            // emptied, disabled and hidden.
            const bool je = r < v.size();
            QString text;
            if (je)
                text = NazvyRostliny(v[r], eZobrazitINarodniNazvy->isChecked() ? QStringLiteral("%1\n%2")
                                                                              : QStringLiteral("%1"));
            fOdpovediLabel[r]->setText(text);
            fOdpovediLabel[r]->setToolTip(text);
            fOdpovediRadio[r]->setEnabled(povoleno && je);
            fOdpovediLabel[r]->setEnabled(povoleno && je);
            fOdpovediRadio[r]->parentWidget()->setVisible(je);  // a small bank offers fewer names
            fOdpovediRadio[r]->setChecked(je && v[r] == OdpovediVybrane[i]);
        }
        Programove = false;
    }
    if (Faze == 3) {
        const QString vzor = QStringLiteral("%1  (%2)");
        // The plant asked for and the chosen one are written in the same pattern, so they can be
        // compared at a glance.
        eProhlizeniZadani->setText(NazvyRostliny(rostlina, vzor));
        eProhlizeniOdpoved->setText(NazvyRostliny(OdpovediVybrane[i], vzor));
        const bool spravne = OdpovediVybrane[i] == rostlina;
        ZobrazHodnoceni(eProhlizeniOdpoved, imgHodnoceniProhlizeni, spravne);
    }
    NastavStav();
}

// Reached from the buttons and from clicks on the labels, hence the checks of the phase, the row
// and its enabled state. The rows are not locked here, so even with immediate marking the answer
// can be changed until the user moves on.
void TZkouseniForm::Odpovez(int aRadek) {
    const size_t i = size_t(AktPolozka);
    if (Faze != 2 || i >= Varianty.size() || aRadek < 0 || size_t(aRadek) >= Varianty[i].size()) return;
    if (!fOdpovediRadio[size_t(aRadek)]->isEnabled()) return;
    imgVelkeFoto->setFocus();
    Programove = true;
    for (size_t r = 0; r < fOdpovediRadio.size(); ++r) fOdpovediRadio[r]->setChecked(int(r) == aRadek);
    Programove = false;
    // Stores the plant, not the row. With the names of plants 14, 7 and 31 offered, row 2 stores
    // 31, which is compared directly with the plant that was asked for.
    OdpovediVybrane[i] = Varianty[i][size_t(aRadek)];
}

void TZkouseniForm::PrejdiNa(int aKrok) {
    if (Faze < 1 || VybraneRostliny.empty()) return;
    // The target is kept within the list, so with 20 plants a step of +1 from item 19 stays at 19
    // and ends here without marking anything or reloading the photos.
    const int cil = std::clamp(AktPolozka + aKrok, 0, int(VybraneRostliny.size()) - 1);
    if (cil == AktPolozka) return;
    const size_t i = size_t(AktPolozka);
    // An answer is marked when the user leaves the question where it was given. AktJizOdpovezena
    // tells that the question had an answer on arrival; passing through it again then does not
    // replace the panel of the last marked answer.
    if (Faze == 2 && eVyhodnotitOkamzite->isChecked() && OdpovediVybrane[i] >= 0 && !AktJizOdpovezena) {
        PosledniVyhodnoceny = AktPolozka;
        const QString vzor = QStringLiteral("%1  (%2)");
        eMinuleZadani->setText(NazvyRostliny(VybraneRostliny[i], vzor));
        eMinuleOdpoved->setText(NazvyRostliny(OdpovediVybrane[i], vzor));
        ZobrazHodnoceni(eMinuleOdpoved, imgHodnoceni, OdpovediVybrane[i] == VybraneRostliny[i]);
    }
    // Moved only now, as the marking above still needs the question being left.
    AktPolozka = cil;
    if (Faze == 2) AktJizOdpovezena = OdpovediVybrane[size_t(cil)] >= 0;
    MinulaFotka = nullptr;
    // The old photo is removed at once, so the previous plant's picture does not stay in view
    // while the new item waits for the timer.
    imgVelkeFoto->NastavObrazek({});
    NastavStav();
    tmNactiPolozku->start();
}

void TZkouseniForm::ZobrazVelkeFoto(const QLabel* aObrazek) {
    const tFotka* f = aObrazek ? frFotky->FotkaObrazku(aObrazek) : nullptr;
    // Remembered before loading and even if loading fails, so the next and previous photo actions
    // can go on from an unreadable photo.
    MinulaFotka = f;
    if (f) {
        tWaitCursor kurzor;
        const bool zmensene = eOptimalizace->isChecked();
        try {
            const tNactenyObrazek o = LoadImageFromFile(f->Soubor, zmensene ? imgVelkeFoto->width() : 10000,
                                                        zmensene ? imgVelkeFoto->height() : 10000);
            if (!o.Bitmap.isNull()) {
                QImage b = o.Bitmap;
                // The loaded picture may still be larger than the view, so it is reduced once more
                // with its proportions kept. A smaller one is left alone, since scaling it would
                // only enlarge it.
                if (zmensene && (b.width() > imgVelkeFoto->width() || b.height() > imgVelkeFoto->height()))
                    b = b.scaled(imgVelkeFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                imgVelkeFoto->NastavObrazek(b);
            }
        } catch (...) {
            // a photo that cannot be read leaves the view as it was
        }
    }
    // The zoom and scroll actions depend on whether the view holds a picture, which may have just
    // changed.
    NastavStav();
}

void TZkouseniForm::OdpocetCasu() {
    // The timer is started for learning as well, where there is nothing to count down.
    if (Faze != 2) return;
    const qint64 zbyva = QDateTime::currentDateTime().msecsTo(KonecZkouseni);
    eZbyvajiciCas->setText(TextZbyvajicihoCasu(zbyva));
    if (zbyva < 0) {
        tmOdpocetCasu->stop();
        Vyhodnot();
    }
}

void TZkouseniForm::aKonecZkouseniExecute() {
    // The countdown is not stopped for the question. If the time runs out meanwhile, the phase is
    // already 3 when the user agrees, and Vyhodnot returns without marking the test twice.
    if (Faze != 2) return;
    if (AskYesNoCancel(S("Opravdu chcete ukončit zkoušení a vyhodnotit výsledky?")) == kAno)
        Vyhodnot();
}

void TZkouseniForm::Vyhodnot() {
    tmOdpocetCasu->stop();
    if (Faze != 2) return;
    // The phase changes before ZobrazPolozku is called, because that method locks the answers and
    // fills the result panel according to it.
    Faze = 3;
    NastavStav();
    const int spravne = PocetSpravnychOdpovedi(VybraneRostliny, OdpovediVybrane);
    const int pocet = int(VybraneRostliny.size());
    ZobrazPolozku();
    // For example, 15 right answers of 20 give 15 * 100.0 / 20 = 75. The check of the count avoids
    // a division by zero.
    const double procenta = pocet > 0 ? spravne * 100.0 / pocet : 0;
    const QString p = FormatFloatValue(QStringLiteral("%.1n"), procenta, UserNumberFormat());
    pHodnoceniProcenta->setText(p + QStringLiteral(" %"));
    // The difficulty and the time are read from their controls, which still hold the values of
    // this test because the settings page has been hidden since Start.
    eObtiznostVysl->setNum(eObtiznost->value());
    ePocetVysl->setNum(pocet);
    eCasVysl->setNum(eCas->value());
    // Wrong answers are simply the rest of the questions, so unanswered ones are counted among
    // them.
    ShowWarning(S("Úspěšnost při poznávání rostlin: %1 %\n\nPočet správných odpovědí: %2\n\nPočet špatných odpovědí: %3")
                    .arg(p)
                    .arg(spravne)
                    .arg(pocet - spravne));
}

// Derives the whole look of the window from the phase, the position, the picture and a few
// settings. It keeps no state of its own and may be called at any time once both pages exist; a
// new control that depends on the phase belongs here.
void TZkouseniForm::NastavStav() {
    aStart->setEnabled(Faze == 0);
    // The pages are looked up by widget, so their order in the tab widget does not matter. One of
    // the two is visible at a time, and it is selected explicitly below because hiding a current
    // tab would otherwise leave the choice to the tab widget.
    const int vyuka = Stranky->indexOf(pgVyuka), nastaveni = Stranky->indexOf(pgNastaveni);
    Stranky->setTabVisible(vyuka, Faze >= 1);
    Stranky->setTabVisible(nastaveni, Faze == 0);
    if (Faze >= 1) {
        Stranky->setTabText(vyuka, Faze == 1 ? S("Výuka") : Faze == 2 ? S("Zkoušení") : S("Výsledky zkoušení"));
        Stranky->setCurrentIndex(vyuka);
    } else {
        Stranky->setCurrentIndex(nastaveni);
    }
    const bool obrazek = Faze >= 1 && imgVelkeFoto->MaObrazek();
    for (QAction* a : {aZvetsit, aZmensit, aLupaAkorat, aLupa100, aPosunVlevo, aPosunVpravo, aPosunNahoru, aPosunDolu})
        a->setEnabled(obrazek);
    aDalsiFotka->setEnabled(Faze >= 1);  // the strip wraps round its thumbnails
    aPredchoziFotka->setEnabled(Faze >= 1);
    // Both ends of the list switch off their step: with 20 plants, the next step is off at item 19
    // and the previous one at item 0.
    aDalsiRostlina->setEnabled(Faze >= 1 && AktPolozka + 1 < int(VybraneRostliny.size()));
    aPredchoziRostlina->setEnabled(Faze >= 1 && AktPolozka > 0);
    aZadatTaxony->setEnabled(eJenZadaneTaxony->isChecked());
    aKonecZkouseni->setEnabled(Faze == 2);
    // Appears only after a first answer has been marked, since until then its labels hold nothing.
    pHodnoceniMinuleho->setVisible(Faze == 2 && eVyhodnotitOkamzite->isChecked() && PosledniVyhodnoceny >= 0);
    pProhlizeniVysledku->setVisible(Faze == 3);
    pUceni->setVisible(Faze == 1 || Faze == 3);
    pZkouseni->setVisible(Faze == 2 || Faze == 3);
    eZbyvajiciCas->setVisible(Faze == 2);
    eLupa->setText(imgVelkeFoto->TextLupy());
    gZkouseni->setVisible(eRezimZkouseni->isChecked());
    // The strip may take half of the window at most, 400 of 800 pixels, but is always allowed 60.
    frFotky->setMaximumHeight(std::max(height() / 2, 60));
}

// Enlarges the window for the session. On another screen than the main window it fills that
// screen's free area; on the same one it grows to nearly the size of the main window and never
// shrinks.
void TZkouseniForm::UmistiOkno() {
    QWidget* h = fHlavni ? fHlavni->window() : nullptr;
    if (!h) return;
    QScreen* moje = screen();
    if (moje && h->screen() != moje) {
        setGeometry(moje->availableGeometry());
        return;
    }
    const QRect hg = h->frameGeometry();
    QRect g = geometry();
    if (g.width() >= hg.width() && g.height() >= hg.height()) return;
    // Each direction is treated separately. Over a main window 1200 by 700, a form of 800 by 900
    // becomes 1150 wide and starts 25 pixels from the main window's left edge, while its height
    // stays.
    if (g.width() < hg.width()) {
        g.moveLeft(hg.left() + 25);
        g.setWidth(hg.width() - 50);
    }
    if (g.height() < hg.height()) {
        g.moveTop(hg.top() + 25);
        g.setHeight(hg.height() - 50);
    }
    setGeometry(g);
    update();
}

// Decides for both ways of closing, reject and closeEvent. A running test never lets the window
// close: the attempt becomes the question about ending the test, and after a yes the results are
// shown and a further attempt is needed to leave.
bool TZkouseniForm::MuzeZavrit() {
    if (Faze == 2) {
        aKonecZkouseniExecute();
        return false;
    }
    if (Faze == 3) return AskYesNoCancel(S("Opravdu chcete zavřít okno s výsledky zkoušení?")) == kAno;
    return true;
}

void TZkouseniForm::reject() {
    if (MuzeZavrit()) QDialog::reject();
}

void TZkouseniForm::closeEvent(QCloseEvent* e) {
    if (!MuzeZavrit()) {
        e->ignore();
        return;
    }
    tmOdpocetCasu->stop();
    // The base method is called directly, because this class's own reject would ask the user a
    // second time.
    QDialog::reject();  // asked already
    e->accept();
}

// Handles clicks on widgets that have no click signal of their own, the panel of the last marked
// answer and the labels of the names.
bool TZkouseniForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == pHodnoceniMinuleho && Faze == 2 && PosledniVyhodnoceny >= 0) {
            // PrejdiNa takes a step, not a position: from item 7 with item 4 marked last, the step
            // is -3.
            PrejdiNa(PosledniVyhodnoceny - AktPolozka);
            return true;
        }
        const QVariant radek = o->property("radek");
        if (radek.isValid()) {
            const int r = radek.toInt();
            // A disabled row ignores the click, but the event is still consumed. The conversion to
            // size_t also turns a negative number into one far out of range.
            if (size_t(r) < fOdpovediRadio.size() && fOdpovediRadio[size_t(r)]->isEnabled()) Odpovez(r);
            return true;
        }
    }
    if (o == imgVelkeFoto && e->type() == QEvent::Resize) imgVelkeFoto->Prizpusob();
    return QDialog::eventFilter(o, e);
}

// Opens the form over the databank held by the browser form, and only reports that the function is
// not available when there is no such form.
void OtevriPoznavaniRostlin(QWidget* aHlavni, bool aZkouseni) {
    TDbfDrevinyForm* b = DbfDrevinyForm();
    if (!b) {
        ShowNotAvailable();
        return;
    }
    tCursorHandle k = BeginWaitCursor();
    auto* f = new TZkouseniForm(b->Banka(), aHlavni);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Nastav(aZkouseni);
    RestoreCursor(k);
    // Blocks until the window is closed. The form deletes itself on closing, so f must not be used
    // after this call.
    f->exec();
}
