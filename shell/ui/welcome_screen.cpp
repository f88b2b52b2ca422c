/*
 * Shows a scrolling list of large buttons and reports the one clicked through public result
 * fields. The constructor builds the fixed parts: the prompt, the new-project row and the bottom
 * bar. The recent and sample rows are made anew at each showing, from the group flags that must be
 * set beforehand, and are slotted in behind the new-project row. A click fills the result and then
 * accepts; accepting and rejecting both pass through done, which stores the start-up check box.
 */
#include "shell/ui/welcome_screen.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/exception_boundary.h"
#include "platform/settings_store.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"
#include "shell/recent_files.h"
#include "shell/ui/about_box.h"

namespace {

QString U(const char* a) { return QString::fromUtf8(a); }
const QString kKlic = QString::fromLatin1(kKlicUvodniObrazovky);

}  // namespace

TUvodniObrazovkaForm::TUvodniObrazovkaForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("UvodniObrazovkaForm"));
    setWindowTitle(QStringLiteral("Florvane"));
    // The order is a contract: Polozka receives an index into this vector, 0 for recent files, 1
    // for the new project and 2 for samples.
    imgObrazkyUvodni = {QIcon(QStringLiteral(":/icons/welcome-recent.svg")),
                        QIcon(QStringLiteral(":/icons/welcome-new.svg")),
                        QIcon(QStringLiteral(":/icons/welcome-sample.svg"))};
    auto* v = new QVBoxLayout(pHlavni);
    auto* vyzva = new QLabel(U("Prosím zvolte, co chcete udělat:"), pHlavni);
    QFont f = vyzva->font();
    f.setPointSizeF(f.pointSizeF() * 1.2);
    vyzva->setFont(f);
    v->addWidget(vyzva);
    auto* obal = new QScrollArea(pHlavni);
    obal->setObjectName(QStringLiteral("eNabidka"));
    obal->setWidgetResizable(true);
    fSeznam = new QWidget(obal);
    fSeznam->setObjectName(QStringLiteral("eNabidkaObsah"));
    fSeznam->setAutoFillBackground(true);
    QPalette pal = fSeznam->palette();
    pal.setColor(QPalette::Window, QColor(0xfb, 0xfc, 0xf8));
    fSeznam->setPalette(pal);
    fSeznamLayout = new QVBoxLayout(fSeznam);
    fSeznamLayout->setSpacing(6);
    obal->setWidget(fSeznam);
    v->addWidget(obal, 1);

    fNadpisNovy = Nadpis(U("Nový projekt"));
    // The one row that outlives a showing; showEvent only hides or shows it, while it deletes and
    // rebuilds the others.
    btnNovyProjekt = Polozka(U("Nový projekt"), U("Vytvořit nový (prázdný) projekt."), U("Nový projekt"), 1);
    btnNovyProjekt->setObjectName(QStringLiteral("btnNovyProjekt"));
    fPolozkaNovy = btnNovyProjekt->parentWidget();
    connect(btnNovyProjekt, &QPushButton::clicked, this, [this] {
        Vysledek = 0;
        accept();
    });
    // Must remain the last entry of the layout, so that spare height gathers below the rows.
    fSeznamLayout->addStretch(1);

    eZobrazovatPoSpusteni = new QCheckBox(U("Zobrazovat tuto obrazovku po spuštění programu"), pDolni);
    eWeb = new QLabel(QStringLiteral("<a href=\"https://%1/\">%1</a>").arg(QString::fromLatin1(kWebProgramu)), pDolni);
    eWeb->setTextFormat(Qt::RichText);
    connect(eWeb, &QLabel::linkActivated, eWeb, [](const QString& odkaz) { ShellOpen(odkaz); });
    btnZavrit = new QPushButton(U("Storno"), pDolni);
    btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    connect(btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    fDolniLayout->addWidget(eZobrazovatPoSpusteni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(eWeb);
    fDolniLayout->addSpacing(16);
    fDolniLayout->addWidget(btnZavrit);
    // the user's own toggle turns "Storno" into "Zavřít"; both close with Cancel
    connect(eZobrazovatPoSpusteni, &QCheckBox::toggled, this, [this] {
        if (!Programove) btnZavrit->setText(U("Zavřít"));
    });

    // 8/10 of the work area high, from 1/20 of it below its top
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        // A work area of 1920 x 1080 at the origin gives 760 x 864 at position 580, 54. The
        // horizontal place uses width() after resize, so it follows the size actually taken.
        const QRect r = s->availableGeometry();
        resize(std::min(760, r.width()), r.height() * 8 / 10);
        move(r.left() + (r.width() - width()) / 2, r.top() + r.height() / 20);
    }
}

void TUvodniObrazovkaForm::Nastav(bool aSmiNovy, bool aSmiNedavne, bool aSmiUkazky) {
    SmiNovy = aSmiNovy;
    SmiNedavne = aSmiNedavne;
    SmiUkazky = aSmiUkazky;
}

QWidget* TUvodniObrazovkaForm::Nadpis(const QString& aText) {
    auto* l = new QLabel(aText, fSeznam);
    QFont f = l->font();
    f.setPointSize(12);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #1f4f9a;"));
    l->setMinimumHeight(30 * logicalDpiY() / 96);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fSeznamLayout->addWidget(l);
    return l;
}

// Appends a framed row and returns its button; callers reach the row itself as the button's
// parent. The button is also entered in fTlacitka, from where NastavIkony later gives it the
// picture, so no icon is set here.
QPushButton* TUvodniObrazovkaForm::Polozka(const QString& aTitulek, const QString& aPopis, const QString& aTlacitko,
                                           int aObrazek) {
    auto* radek = new QFrame(fSeznam);
    radek->setFrameShape(QFrame::StyledPanel);
    radek->setStyleSheet(QStringLiteral("QFrame { background: #ffffff; border-radius: 4px; }"));
    auto* h = new QHBoxLayout(radek);
    h->setContentsMargins(8, 6, 8, 6);
    auto* b = new QPushButton(aTlacitko, radek);
    b->setFixedWidth(160);
    b->setMinimumHeight(44);
    b->setIconSize(QSize(32, 32));
    h->addWidget(b);
    auto* texty = new QVBoxLayout;
    auto* titulek = new QLabel(radek);
    QFont f = titulek->font();
    f.setPointSize(12);
    titulek->setFont(f);
    // a file's name and folder shown as they are, never as markup ("<b>…")
    titulek->setTextFormat(Qt::PlainText);
    // Needs the font set above, as the cut at 520 pixels is measured with it. The tool tip keeps
    // the whole title, escaped because the tip is rich text.
    titulek->setText(titulek->fontMetrics().elidedText(aTitulek, Qt::ElideRight, 520));
    titulek->setToolTip(QStringLiteral("<qt>%1</qt>").arg(aTitulek.toHtmlEscaped()));
    auto* popis = new QLabel(aPopis, radek);
    popis->setTextFormat(Qt::PlainText);
    popis->setStyleSheet(QStringLiteral("color: #555555;"));
    popis->setWordWrap(true);
    texty->addWidget(titulek);
    texty->addWidget(popis);
    h->addLayout(texty, 1);
    fSeznamLayout->addWidget(radek);
    fTlacitka.insert(b, aObrazek);
    return b;
}

void TUvodniObrazovkaForm::ZkusNacistUkazky() {
    fUkazkySeznam.clear();
    fUkazkyZip = ArchivUkazek();
    fUkazkySeznam = SeznamUkazek(fUkazkyZip);
}

void TUvodniObrazovkaForm::NastavIkony() {
    for (auto it = fTlacitka.cbegin(); it != fTlacitka.cend(); ++it)
        if (it.value() >= 0 && it.value() < int(imgObrazkyUvodni.size()))
            it.key()->setIcon(imgObrazkyUvodni[size_t(it.value())]);
}

void TUvodniObrazovkaForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    // setChecked emits toggled at once; the flag tells the handler that this is not the user, so
    // the button keeps its text. A missing setting leaves the box as it was.
    Programove = true;
    if (const std::optional<bool> zobrazit = SettingsStore().ReadBool(kKlic, QStringLiteral("Enabled")))
        eZobrazovatPoSpusteni->setChecked(*zobrazit);
    Programove = false;

    // Deleting a row deletes its button too, so fTlacitka then holds dead pointers and is emptied
    // before anything walks it. The permanent button is entered again.
    for (QWidget* w : fPridane) delete w;
    fPridane.clear();
    fTlacitka.clear();
    fTlacitka.insert(btnNovyProjekt, 1);
    // the items after the new project, before the closing stretch
    int kam = fSeznamLayout->indexOf(fPolozkaNovy) + 1;
    // Nadpis and Polozka append behind the stretch, so each widget is taken out and put back at
    // kam. With heading 0, new project 1 and stretch 2, the first addition goes to 2 and the
    // stretch moves to 3.
    auto pridej = [&](QWidget* w) {
        fSeznamLayout->removeWidget(w);
        fSeznamLayout->insertWidget(kam++, w);
        fPridane.push_back(w);
    };
    if (SmiNedavne) {
        tRecentFiles posledni(QStringLiteral("SOFTWARE\\QUV\\RecentFiles"), 5);
        posledni.Load();
        if (!posledni.isEmpty()) pridej(Nadpis(U("Nedávno otevřené projekty")));
        for (const QString& soubor : posledni) {
            QPushButton* b = Polozka(QFileInfo(soubor).fileName(), soubor, U("Otevřít projekt"), 0);
            pridej(b->parentWidget());
            // The path is captured by value, because the list it comes from ends with this block.
            connect(b, &QPushButton::clicked, this, [this, soubor] {
                Vysledek = 1;
                VysledekSoubor = soubor;
                accept();
            });
        }
    }
    fNadpisNovy->setVisible(SmiNovy);
    fPolozkaNovy->setVisible(SmiNovy);
    if (SmiUkazky) {
        ZkusNacistUkazky();
        if (!fUkazkySeznam.empty()) pridej(Nadpis(U("Ukázky projektů")));
        for (const tUvodniObrazovkaUkazka& u : fUkazkySeznam) {
            QPushButton* b = Polozka(QFileInfo(u.Soubor).fileName(), u.Popis.trimmed(), U("Otevřít ukázku"), 2);
            b->setProperty("Tag", u.PoradiVZipu);
            pridej(b->parentWidget());
            connect(b, &QPushButton::clicked, this, Guarded([this, b, soubor = u.Soubor] {
                        Vysledek = 2;
                        VysledekSoubor.clear();
                        VysledekUkazka = soubor;
                        if (fUkazkyZip.isEmpty()) return;
                        // Extracted before accept, so an exception here leaves the screen open.
                        // The Tag is the entry's position in the archive, set when the row was
                        // built.
                        VysledekData = DataUkazky(fUkazkyZip, b->property("Tag").toInt());
                        accept();
                    }));
        }
    }
    NastavIkony();
    // again on a monitor with another DPI
    if (QWindow* okno = windowHandle(); okno && !fSledujeObrazovku) {
        // showEvent can run many times for one window; the flag keeps the connection from being
        // made again at each.
        fSledujeObrazovku = true;
        connect(okno, &QWindow::screenChanged, this, [this] { NastavIkony(); });
    }
    btnZavrit->setFocus();
}

// accept and reject both end here, so the check box is saved for each of them. A failed save is
// reported but does not stop the closing.
void TUvodniObrazovkaForm::done(int r) {
    // the box's state is stored at every close, also after Esc
    SettingsStore().WriteBool(kKlic, QStringLiteral("Enabled"), eZobrazovatPoSpusteni->isChecked());
    if (!SettingsStore().Flush())
        ShowWarning(U("Nastavení úvodní obrazovky se nepodařilo uložit."));
    TVzorBezPaneluForm::done(r);
}
