#include "core/ui/dock_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/ui/program_icons.h"

#include "platform/user_interaction.h"

namespace {
iDokovaciPanel* gPanel = nullptr;
}  // namespace

iDokovaciPanel* DokovaciPanel() { return gPanel; }
void InstalujDokovaciPanel(iDokovaciPanel* aPanel) { gPanel = aPanel; }

tDolniDokovaciPanel::tDolniDokovaciPanel(QMainWindow* aHlavni) : fHlavni(aHlavni), fPanel(new QDockWidget(aHlavni)) {
    fPanel->setObjectName(QStringLiteral("DockPanel"));
    fPanel->setFeatures(QDockWidget::NoDockWidgetFeatures);
    fPanel->setAllowedAreas(Qt::BottomDockWidgetArea);
    fPanel->setTitleBarWidget(new QWidget(fPanel));
    aHlavni->addDockWidget(Qt::BottomDockWidgetArea, fPanel, Qt::Vertical);  // the whole width, below the others
    fPanel->hide();
}

QWidget* tDolniDokovaciPanel::Dokovane() const { return fOkno.data(); }

void tDolniDokovaciPanel::Skryj() {
    fPanel->hide();
    // The panels that shared the bottom with it get their own heights back: the main window
    // would hand its room to them, an empty band under the views.
    QList<QDockWidget*> panely;
    QList<int> vysky;
    for (const auto& [panel, vyska] : fVyskyOstatnich)
        if (panel && panel->isVisible()) panely << panel.data(), vysky << vyska;
    fVyskyOstatnich.clear();
    if (!panely.isEmpty()) fHlavni->resizeDocks(panely, vysky, Qt::Vertical);
}

void tDolniDokovaciPanel::Dokuj(QWidget* aOkno, int aVyska) {
    if (!fOkno) {
        fVyskyOstatnich.clear();
        for (QDockWidget* d : fHlavni->findChildren<QDockWidget*>())
            if (d != fPanel && d->isVisible() && fHlavni->dockWidgetArea(d) == Qt::BottomDockWidgetArea)
                fVyskyOstatnich.emplace_back(d, d->height());
    }
    fOkno = aOkno;
    // a docked window freed without being taken out first leaves no empty band under the views
    QObject::disconnect(fKonecOkna);
    fKonecOkna = QObject::connect(aOkno, &QObject::destroyed, fPanel, [this] {
        fOkno = nullptr;
        Skryj();
    });
    aOkno->setWindowFlags(Qt::Widget);
    fPanel->setWidget(aOkno);
    aOkno->show();
    fPanel->show();
    fHlavni->resizeDocks({fPanel}, {aVyska}, Qt::Vertical);
}

void tDolniDokovaciPanel::Uvolni(QWidget* aOkno, Qt::WindowFlags aFlags) {
    if (fOkno != aOkno) return;
    QObject::disconnect(fKonecOkna);
    // The focus goes back to the active view window, never on along the focus chain to
    // another project's window, which would then take the commands.
    if (aOkno->isAncestorOf(QApplication::focusWidget()))
        if (auto* plocha = fHlavni->findChild<QMdiArea*>())
            if (QMdiSubWindow* aktivni = plocha->activeSubWindow())
                (aktivni->widget() ? aktivni->widget() : aktivni)->setFocus(Qt::OtherFocusReason);
    fOkno = nullptr;
    fPanel->setWidget(nullptr);          // out of the panel's layout (hidden)
    aOkno->setParent(fHlavni, aFlags);  // a floating window again; the caller places and shows it
    Skryj();
}

void tDokovani::Prepni(int aVyska) {
    iDokovaciPanel* panel = DokovaciPanel();
    if (!panel) return ShowNotAvailable();
    if (fDokovan) {
        fOkno->window()->activateWindow();  // the main window, which holds the panel
        Uvolni(true);
        return;
    }
    if (panel->Dokovane() && panel->Dokovane() != fOkno) {
        ShowWarning(QString::fromUtf8("Jako panel může být zobrazeno nejvýše jedno okno."));
        return;
    }
    fOldR = fOkno->geometry();
    fFlags = fOkno->windowFlags();
    panel->Dokuj(fOkno, aVyska);
    fDokovan = true;
    UkazStav();
}

void tDokovani::Uvolni(bool aUkazat) {
    if (!fDokovan) return;
    fDokovan = false;
    if (iDokovaciPanel* panel = DokovaciPanel()) panel->Uvolni(fOkno, fFlags);
    fOkno->setGeometry(fOldR);
    fOkno->move(fOldR.topLeft());
    if (aUkazat) fOkno->show();
    UkazStav();
}

void tDokovani::PripojAkci(QAction* aAkce, QAbstractButton* aTlacitko) {
    fAkce = aAkce;
    fTlacitko = aTlacitko;
    if (fTlacitko) fTlacitko->setText(QString());
    UkazStav();
}

void tDokovani::UkazStav() {
    const QIcon ikona = IkonaAkce(fDokovan ? QStringLiteral("dock-docked") : QStringLiteral("dock-float"));
    if (fAkce) fAkce->setIcon(ikona);
    if (fTlacitko) fTlacitko->setIcon(ikona);
}

bool tDokovani::LzePrepnout() const {
    const iDokovaciPanel* panel = DokovaciPanel();
    return fDokovan || (panel && !panel->Dokovane());
}
