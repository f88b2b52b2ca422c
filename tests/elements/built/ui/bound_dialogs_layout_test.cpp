// The dialogs of fences, walls, paths, areas, bins, lamps, north arrows,
// scale bars and utility lines shown for one new element of their kind:
// every control lies inside the window with its labels whole, and each
// window's picture is saved when FLORVANE_SCREENSHOTS names a folder.
#include <QDialog>
#include <gtest/gtest.h>
#include <memory>

#include "document/element_list.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/element_dialogs.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/annotation/ui/north_arrow_and_scale_bar_dialogs.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/ui/area_dialogs.h"
#include "elements/built/ui/bin_and_lamp_dialogs.h"
#include "elements/built/ui/fence_dialogs.h"
#include "elements/built/ui/garden_wall_dialogs.h"
#include "elements/built/ui/path_dialogs.h"
#include "irrigation/register_irrigation_elements.h"
#include "irrigation/ui/utility_line_dialog.h"
#include "support/dialog_test_steps.h"

namespace {

TEST(BoundDialogsLayout, EachDialogShowsItsControlsWholeForANewElement) {
    InstalujStavebniPrvky();
    InstalujPopisnePrvky();
    InstalujPrvkyZavlah();
    InstalujDialogyPlotu();
    InstalujDialogyZidek();
    InstalujDialogyCest();
    InstalujDialogyPloch();
    InstalujDialogyKosuALamp();
    InstalujDialogySeveruAMeritka();
    InstalujDialogSiti();
    const uint16_t kody[] = {kKodHranice, kKodPalisada,   kKodPlot,      kKodTrelaz, kKodZidka,
                             kKodPodezdenyPlot, kKodCesta, kKodKrizovatka, kKodPotok, kKodJezirko,
                             kKodZpevnenaPlocha, kKodKos,  kKodLampa,     kKodSeverka, kKodMeritko, kKodIngSite};
    for (uint16_t kod : kody) {
        std::unique_ptr<tObjektQv> prvek = CreateElementByType(kod, nullptr);
        ASSERT_NE(prvek, nullptr) << kod;
        std::unique_ptr<QDialog> d(CreateElementDialog(kod));
        auto* f = dynamic_cast<TVecForm*>(d.get());
        ASSERT_NE(f, nullptr) << kod;
        tPrvky v;
        v.Add(prvek.get(), false);
        f->Nastav(v, nullptr, true);
        f->show();
        QApplication::processEvents();
        SCOPED_TRACE(f->metaObject()->className());
        KontrolaRozvrzeni(*f);
        UlozSnimek(*f, QStringLiteral("florvane_dialog_%1.png").arg(QString::fromLatin1(f->metaObject()->className())));
        f->hide();
    }
}

}  // namespace
