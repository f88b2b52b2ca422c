/*
 * Shows which OpenGL implementation a view draws with and tests whether off-screen buffers work.
 * The constructor builds two groups and a hidden notice, Nastav copies a view's record into the
 * fields and sets fNastaveno, and showEvent passes control to FormShow. FormShow reads that flag
 * to choose between the information and the notice, runs TestPBufferu, and then fits the height.
 * Nastav therefore has to run before the window is shown.
 */
#include "canvas/ui/opengl_info_window.h"

#include <QGridLayout>
#include <QOpenGLContext>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "canvas/gl_context.h"
#include "core/text_utils.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

QLineEdit* Udaj(QWidget* parent, const char* jmeno) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setReadOnly(true);
    return e;
}

QCheckBox* Volba(QWidget* parent, const char* jmeno, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

QString Bity(int32_t n) { return QStringLiteral("%1 b").arg(n); }

}  // namespace

// A size with a zero side is raised to one pixel there, so 0 x 0 becomes 1 x 1 and 16 x 0 becomes
// 16 x 1. Both error paths return false, so the caller sees a failed test and a missing extension
// as the same answer.
bool TestPBufferu(QSize aVelikost) {
    try {
        tGlPixelFormat pfd;
        const QSurfaceFormat f = SetupGlPixelFormat(true, true, false, pfd);
        tGlOffscreenSurface povrch;
        // A failed creation is thrown, so it reaches the user through the same warning as other
        // errors below.
        if (!povrch.Create(aVelikost.expandedTo(QSize(1, 1)), f, nullptr))
            throw tQuvError(QString::fromUtf8("Chyba při použití OpenGL - nepodařilo se vytvořit \"rendering context\"."));
        // The answer is stored before Release, because the query needs the context that the
        // surface holds.
        const bool ano = LoadPbufferExtension();
        povrch.Release();
        return ano;
    } catch (const tAbort&) {
        return false;  // the warning was shown
    } catch (const std::exception& e) {
        ShowWarning(ExceptionMessage(e));
        return false;
    }
}

TOpenGLInfoForm::TOpenGLInfoForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("OpenGLInfoForm"));
    setWindowTitle(QString::fromUtf8("Informace o OpenGL zobrazení"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    auto* hlavni = new QVBoxLayout(pHlavni);
    ChybaGL = new QLabel(QString::fromUtf8("Informace o OpenGL nejsou nyní k dispozici - nejprve se přepněte do "
                                           "okna, kde bude OpenGL použito (axonometrie, perspektiva apod.), "
                                           "a\u00A0poté použijte tento příkaz znovu."),
                         pHlavni);
    ChybaGL->setObjectName(QStringLiteral("ChybaGL"));
    ChybaGL->setWordWrap(true);
    // The notice starts hidden; FormShow swaps it with GroupBox1 when no record came.
    ChybaGL->hide();
    hlavni->addWidget(ChybaGL);

    GroupBox1 = new QGroupBox(QString::fromUtf8("Všeobecné informace o implementaci OpenGL použité pro aktuální okno:"),
                              pHlavni);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* m = new QGridLayout(GroupBox1);
    int r = 0;
    // Adds a caption and its field on one row and moves r to the next. The widgets added without
    // this helper use the same counter but leave column 0 empty: eVendor takes row 1 with its
    // caption, and eRenderer continues below it in row 2 without one.
    const auto radek = [&](const char* popis, QWidget* w) {
        m->addWidget(new QLabel(QString::fromUtf8(popis), GroupBox1), r, 0);
        m->addWidget(w, r++, 1);
    };
    eVerze = Udaj(GroupBox1, "eVerze");
    radek("Verze:", eVerze);
    eVendor = Udaj(GroupBox1, "eVendor");
    radek("Poskytovatel:", eVendor);
    eRenderer = Udaj(GroupBox1, "eRenderer");
    m->addWidget(eRenderer, r++, 1);
    eVerzeGLSL = Udaj(GroupBox1, "eVerzeGLSL");
    radek("Verze GLSL:", eVerzeGLSL);
    eSeznamGLSL = new QLabel(GroupBox1);
    eSeznamGLSL->setObjectName(QStringLiteral("eSeznamGLSL"));
    eSeznamGLSL->setWordWrap(true);
    m->addWidget(eSeznamGLSL, r++, 1);
    eZpusob = new QComboBox(GroupBox1);
    eZpusob->setObjectName(QStringLiteral("eZpusob"));
    // The order matters: Nastav selects by index, 0 for hardware and 1 for software.
    eZpusob->addItems({QString::fromUtf8("hardwarově (rychlejší)"), QString::fromUtf8("softwarově (pomalejší)")});
    radek("Způsob zobrazení:", eZpusob);
    eGeneric = Volba(GroupBox1, "eGeneric", "Generic");
    m->addWidget(eGeneric, r++, 1);
    eGenericAccelerated = Volba(GroupBox1, "eGenericAccelerated", "Generic accelerated");
    m->addWidget(eGenericAccelerated, r++, 1);
    eDoubleBuffer = Volba(GroupBox1, "eDoubleBuffer",
                          "Zdvojená obrazová paměť (umožňuje přepínání obrazu bez problikávání)");
    m->addWidget(eDoubleBuffer, r++, 1);
    eColorBit = Udaj(GroupBox1, "eColorBit");
    radek("Velikost paměti pro barvy pro jeden obrazový bod:", eColorBit);
    eDepthBit = Udaj(GroupBox1, "eDepthBit");
    radek("Velikost paměti pro hloubku scény pro jeden obrazový bod:", eDepthBit);
    eStencilBit = Udaj(GroupBox1, "eStencilBit");
    radek("Velikost paměti pro šablony pro jeden obrazový bod:", eStencilBit);
    // the group only displays: its controls cannot be changed
    GroupBox1->setEnabled(false);
    hlavni->addWidget(GroupBox1);

    GroupBox3 = new QGroupBox(QString::fromUtf8("Podpora funkce PBuffer:"), pHlavni);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* p = new QGridLayout(GroupBox3);
    p->addWidget(new QLabel(QString::fromUtf8("Grafická karta podporuje PBuffer (využitelný při tisku/exportu):"),
                            GroupBox3),
                 0, 0);
    ePBuffer = Udaj(GroupBox3, "ePBuffer");
    ePBuffer->setMaximumWidth(60);
    p->addWidget(ePBuffer, 0, 1);
    hlavni->addWidget(GroupBox3);
    pPanel = new QWidget(pHlavni);
    pPanel->setObjectName(QStringLiteral("pPanel"));
    // This fixed size is what FormShow hands to TestPBufferu, so the test surface is asked for at
    // 16 x 16 pixels.
    pPanel->setFixedSize(16, 16);
    hlavni->addWidget(pPanel);

    aZavrit = new QAction(QString::fromUtf8("&Zavřít"), this);
    aZavrit->setObjectName(QStringLiteral("aZavrit"));
    connect(aZavrit, &QAction::triggered, this, &TOpenGLInfoForm::aZavritExecute);
    btnZavrit = new QPushButton(aZavrit->text(), pDolni);
    btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    btnZavrit->setDefault(true);
    // The click goes through the action, so the button and the action end in the same
    // aZavritExecute.
    connect(btnZavrit, &QPushButton::clicked, aZavrit, &QAction::trigger);
    fDolniLayout->addStretch();
    fDolniLayout->addWidget(btnZavrit);
    // Only the width of 640 lasts; FormShow computes the height again once it is known what shows.
    resize(640, sizeHint().height());
}

// Overwrites the fields with the record, so a later call replaces the earlier values. It does not
// change what is visible: a group that FormShow has already hidden stays hidden.
void TOpenGLInfoForm::Nastav(const tOpenGlInfo& aInfo) {
    eVerze->setText(aInfo.Verze);
    eVendor->setText(aInfo.Vendor);
    eRenderer->setText(aInfo.Renderer);
    eVerzeGLSL->setText(aInfo.GlslVerze);
    eSeznamGLSL->setText(aInfo.GlslSeznam);
    eSeznamGLSL->setToolTip(aInfo.GlslSeznam);
    // Our surfaces report whether the software renderer draws: that is the
    // generic, unaccelerated format; a hardware driver is neither flag.
    eGeneric->setChecked(aInfo.UsedPfd.Softwarove);
    eGenericAccelerated->setChecked(false);
    eDoubleBuffer->setChecked(aInfo.UsedPfd.DvojityBuffer);
    // Derived from the check box set above, so the two cannot disagree: a software renderer gives
    // index 1, a hardware one index 0.
    eZpusob->setCurrentIndex(eGeneric->isChecked() ? 1 : 0);
    // Bity appends the unit, so 24 shows as "24 b".
    eColorBit->setText(Bity(aInfo.UsedPfd.BarevneBity));
    eDepthBit->setText(Bity(aInfo.UsedPfd.HloubkoveBity));
    eStencilBit->setText(Bity(aInfo.UsedPfd.StencilBity));
    fNastaveno = true;
}

void TOpenGLInfoForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored; they must not repeat the test and the resizing.
    if (!e->spontaneous()) FormShow();
}

void TOpenGLInfoForm::FormShow() {
    const tWaitCursor cekani;
    if (!fNastaveno) {
        GroupBox1->hide();
        ChybaGL->show();
    }
    // The old answer goes first, so it does not stay in view while the test runs or its warning is
    // open.
    ePBuffer->clear();
    ePBuffer->setText(YesNoText(TestPBufferu(pPanel->size())));
    // the height follows what shows: the long list of language versions, or the notice alone
    pHlavni->layout()->activate();
    if (fNastaveno) {
        // a word-wrapped label in a grid gets one line's height: give it its lines
        eSeznamGLSL->setMinimumHeight(eSeznamGLSL->heightForWidth(eSeznamGLSL->width()));
        pHlavni->layout()->activate();
    }
    // The outer layout comes after the inner one, since its size hint depends on what pHlavni now
    // needs. The resize keeps the width and sets the height to the minimum.
    if (layout()) layout()->activate();
    resize(width(), minimumSizeHint().height());
}

void TOpenGLInfoForm::aZavritExecute() { accept(); }
