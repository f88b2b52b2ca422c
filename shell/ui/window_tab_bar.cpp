/*
 * Keeps a strip of tabs in step with the windows of an MDI area, with a drop-down menu listing
 * them all. Control runs both ways: picking or closing a tab acts on its window, while window
 * activation and filtered window events lead back to Obnov, which rewrites the tabs from the
 * area's list. The flag fObnovuji keeps these two directions apart, and the tabs are not refreshed
 * while the bar is switched off.
 */
#include "shell/ui/window_tab_bar.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {
constexpr int kNejmensiSirka = 100;
constexpr int kNejvetsiSirka = 300;
}  // namespace

TZalozkyOken::TZalozkyOken(QMdiArea* aPlocha, QWidget* aRodic) : QWidget(aRodic), fPlocha(aPlocha) {
    setObjectName(QStringLiteral("bZalozky"));
    fLista = new QTabBar(this);
    fLista->setObjectName(QStringLiteral("bZalozkyLista"));
    fLista->setTabsClosable(true);
    fLista->setMovable(false);
    fLista->setExpanding(false);
    fLista->setElideMode(Qt::ElideRight);
    fLista->setDocumentMode(true);
    fLista->setUsesScrollButtons(true);
    fLista->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; max-width: %2px; }")
                              .arg(kNejmensiSirka)
                              .arg(kNejvetsiSirka));
    fNabidka = new QToolButton(this);
    fNabidka->setObjectName(QStringLiteral("bZalozkyNabidka"));
    fNabidka->setArrowType(Qt::DownArrow);
    fNabidka->setAutoRaise(true);
    fNabidka->setPopupMode(QToolButton::InstantPopup);
    fNabidka->setToolTip(QString::fromUtf8("Všechna okna"));
    auto* menu = new QMenu(fNabidka);
    fNabidka->setMenu(menu);
    // The entries are rebuilt at each opening, so no other code has to keep the menu current.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const QMdiSubWindow* aktivni = fPlocha->activeSubWindow();
        for (QMdiSubWindow* w : fPlocha->subWindowList()) {
            QAction* a = menu->addAction(w->windowIcon(), w->windowTitle());
            a->setCheckable(true);
            a->setChecked(w == aktivni);
            connect(a, &QAction::triggered, this, [this, w] { fPlocha->setActiveSubWindow(w); });
        }
    });

    auto* rozlozeni = new QHBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->setSpacing(0);
    rozlozeni->addWidget(fLista, 1);
    rozlozeni->addWidget(fNabidka);

    connect(fLista, &QTabBar::currentChanged, this, [this](int i) {
        // Obnov changes tabs itself; without this test adding or removing one could activate
        // another window.
        if (fObnovuji) return;
        if (QMdiSubWindow* w = OknoZalozky(i)) fPlocha->setActiveSubWindow(w);
    });
    connect(fLista, &QTabBar::tabCloseRequested, this, [this](int i) {
        if (QMdiSubWindow* w = OknoZalozky(i)) w->close();
    });
    connect(fPlocha, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
        if (fPripojeno) Obnov();
    });
    hide();
}

void TZalozkyOken::Nastav(bool aZobrazit) {
    if (aZobrazit == fPripojeno) return;
    // Set before Obnov, which returns at once while the flag is false. Switching off takes the
    // filter from the windows, so their events stop reaching the bar.
    fPripojeno = aZobrazit;
    if (fPripojeno) {
        Obnov();
        show();
    } else {
        for (QMdiSubWindow* w : fPlocha->subWindowList()) w->removeEventFilter(this);
        hide();
    }
}

QMdiSubWindow* TZalozkyOken::OknoZalozky(int aIndex) const {
    if (aIndex < 0 || aIndex >= fLista->count()) return nullptr;
    // The stored number is only compared with the area's list until a match proves that the window
    // still exists; it is not dereferenced before.
    auto* w = reinterpret_cast<QMdiSubWindow*>(fLista->tabData(aIndex).value<quintptr>());
    // the window may have gone since the tab was made
    return fPlocha->subWindowList().contains(w) ? w : nullptr;
}

void TZalozkyOken::PripojOkno(QMdiSubWindow* aOkno) {
    // installing twice would only filter twice: remove first
    aOkno->removeEventFilter(this);
    aOkno->installEventFilter(this);
}

void TZalozkyOken::Obnov() {
    if (!fPripojeno) return;
    fObnovuji = true;
    const QList<QMdiSubWindow*> okna = fPlocha->subWindowList();
    while (fLista->count() > okna.size()) fLista->removeTab(fLista->count() - 1);
    const QFontMetrics fm(fLista->font());
    for (int i = 0; i < okna.size(); ++i) {
        QMdiSubWindow* w = okna[i];
        PripojOkno(w);
        // Tabs are reused by position: with three tabs and two windows the last tab is dropped and
        // the first two are rewritten in place.
        if (i >= fLista->count()) fLista->addTab(QString());
        const QString titulek = w->windowTitle();
        fLista->setTabText(i, titulek);
        fLista->setTabIcon(i, w->windowIcon());
        fLista->setTabData(i, QVariant::fromValue(quintptr(w)));
        // the whole caption as a hint only when the tab cuts it
        const int sirka = fm.horizontalAdvance(titulek) + fLista->iconSize().width() + 48;
        // With a 16 pixel icon, a 240 pixel caption counts as 304 and gets the hint; one of 236
        // counts as 300 and gets none.
        fLista->setTabToolTip(i, sirka > kNejvetsiSirka ? titulek : QString());
    }
    fLista->setCurrentIndex(int(okna.indexOf(fPlocha->activeSubWindow())));
    fNabidka->setEnabled(!okna.isEmpty());
    fObnovuji = false;
}

bool TZalozkyOken::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
    // Several events in a row each queue a refresh; Obnov can be repeated freely, and one that
    // arrives after switching off does nothing.
    switch (aUdalost->type()) {
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::Close:
    case QEvent::Destroy:
    case QEvent::Show:
        // after the area has taken the change in
        QTimer::singleShot(0, this, [this] { Obnov(); });
        break;
    default:
        break;
    }
    return QWidget::eventFilter(aObjekt, aUdalost);
}

void TZalozkyOken::NastavNejvetsiSirku(int aSirka) {
    // Requests are forced into the range: 50 becomes 100, 500 becomes 300. The new sheet replaces
    // the one set in the constructor.
    const int sirka = std::clamp(aSirka, 100, 300);
    fLista->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 100px; max-width: %1px; }").arg(sirka));
}
