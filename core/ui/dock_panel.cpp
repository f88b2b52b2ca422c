#include "core/ui/dock_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QMainWindow>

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

void tDolniDokovaciPanel::Dokuj(QWidget* aOkno, int aVyska) {
    fOkno = aOkno;
    aOkno->setWindowFlags(Qt::Widget);
    fPanel->setWidget(aOkno);
    aOkno->show();
    fPanel->show();
    fHlavni->resizeDocks({fPanel}, {aVyska}, Qt::Vertical);
}

void tDolniDokovaciPanel::Uvolni(QWidget* aOkno, Qt::WindowFlags aFlags) {
    if (fOkno != aOkno) return;
    fOkno = nullptr;
    fPanel->setWidget(nullptr);          // out of the panel's layout (hidden)
    aOkno->setParent(fHlavni, aFlags);  // a floating window again; the caller places and shows it
    fPanel->hide();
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
