#include "shell/ui/saved_views_services.h"

#include <QScopeGuard>

#include "core/shared_types.h"
#include "document/project.h"
#include "planview/view.h"
#include "planview/view_3d.h"
#include "shell/config.h"
#include "view3d/saved_views.h"
#include "view3d/ui/saved_views_window.h"
#include "view3d/view_parameters.h"

bool OtevriUlozenePohledy(QWidget* aRodic, tProjekt& aProjekt, iOknoProjektu* aOkno) {
    auto* pohled = dynamic_cast<tPohled*>(aOkno);
    TPohledyForm d(aRodic);
    d.Nastav(&aProjekt, aOkno, aOkno ? aOkno->TypOkna() : tTypOkna::toPudorys);
    d.NastavNahledPovolen(Config().ZapnoutNahledPohledu);
    if (auto* p3d = dynamic_cast<tPohled3D*>(aOkno)) {
        if (const tParAxonometrieObj* a = p3d->Axon())
            d.NastavAktAxon(*a);
        else if (const tParPerspektivaObj* p = p3d->Persp())
            d.NastavAktPersp(*p);
    }
    const bool ok = d.exec() == QDialog::Accepted;
    if (pohled && d.vyb_Zobrazit) UkazPohled(aProjekt, *pohled, *d.vyb_Zobrazit);
    if (pohled && d.vyb_Prikaz) pohled->WmCommand(d.vyb_Prikaz);
    if (pohled && d.vyb_NovyPrvek) {
        // the view keeps the camera's place: the window's centre is not put on it
        tDalsiParametryPrvku parametry;
        parametry.Init();
        const auto uklid = qScopeGuard([&parametry] { parametry.Clear(); });
        parametry.NenastavovatSouradnice = true;
        pohled->InsertNewElement(d.vyb_NovyPrvek.release(), true, true, true, &parametry);
    }
    return ok;
}
