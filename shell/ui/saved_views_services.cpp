/*
 * Runs the saved-views dialog over a project and then carries out in the view window what was
 * picked there. Before exec the dialog gets the camera of a 3D window and two export callbacks;
 * these capture locals by reference, which holds because the dialog runs and dies inside this
 * function. Afterwards a picked view ends the work, otherwise a picked command and a new element
 * go to the view.
 */
#include "shell/ui/saved_views_services.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>

#include "core/shared_types.h"
#include "core/text_utils.h"
#include "document/project.h"
#include "planview/command_codes.h"
#include "planview/view.h"
#include "planview/view_3d.h"
#include "shell/config.h"
#include "view3d/saved_views.h"
#include "view3d/ui/batch_view_export.h"
#include "view3d/ui/saved_views_window.h"
#include "view3d/ui/view_picture_export.h"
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
    tExportovanyObrazekInfo info;
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    const QSize velikost = obrazovka ? obrazovka->size() : QSize(1920, 1080);
    d.fExportovat = [&](tUlozenyPohled& v) {
        tZadaniExportuObrazku z;
        const QFileInfo projekt(aProjekt.NazevSouboru);
        // A view "Jih" in the project "/p/zahrada.x" gives the name "zahrada - Jih" in the folder
        // "/p"; a project without a file name gives just "Jih" and no folder.
        const QString jmeno =
            aProjekt.NazevSouboru.isEmpty() ? v.Jmeno : projekt.completeBaseName() + QStringLiteral(" - ") + v.Jmeno;
        z.Soubor = (aProjekt.NazevSouboru.isEmpty() ? QString() : projekt.absolutePath() + QLatin1Char('/')) +
                   MakeValidFileName(jmeno);
        z.Popis = v.Jmeno;
        z.Sirka = velikost.width(), z.Vyska = velikost.height();
        ExportujObrazek3D(&d, z, info,
                          [&](QImage& obraz, bool bile) { v.Exportuj(aProjekt, obraz, bile, false, 0, nullptr); });
    };
    d.fHromadnyExport = [&] {
        THromadnyExportPohleduForm h(&d);
        h.Nastav(&aProjekt);
        h.exec();
    };
    d.NastavAkce();
    const bool ok = d.exec() == QDialog::Accepted;
    if (pohled && d.vyb_Zobrazit) {
        // opened from a 3D window: the view takes that window's place when the project has others
        const bool zavrit = dynamic_cast<tPohled3D*>(aOkno) && aProjekt.OtevrenaOkna().size() > 1;
        // The old window is told to close only when the view was really shown, so a failure leaves
        // the user's window open.
        if (UkazPohled(aProjekt, *pohled, *d.vyb_Zobrazit) && zavrit) pohled->WmCommand(kPrikazZavriOkno);
        return ok;
    }
    if (pohled && d.vyb_Prikaz) pohled->WmCommand(d.vyb_Prikaz);
    if (pohled && d.vyb_NovyPrvek) {
        // the view keeps the camera's place: the window's centre is not put on it
        tDalsiParametryPrvku parametry;
        parametry.Init();
        // Runs Clear on every way out of the block, also when the insertion throws.
        const auto uklid = qScopeGuard([&parametry] { parametry.Clear(); });
        parametry.NenastavovatSouradnice = true;
        pohled->InsertNewElement(d.vyb_NovyPrvek.release(), true, true, true, &parametry);
    }
    return ok;
}
