#include "elements/built/ui/register_built_dialogs.h"

#include "elements/built/ui/boulder_dialog.h"
#include "elements/built/ui/garden_equipment_dialogs.h"
#include "elements/built/ui/playground_dialogs.h"
#include "elements/built/ui/standing_picture_dialog.h"
#include "elements/built/ui/walkway_dialogs.h"
#include "elements/built/ui/water_feature_dialogs.h"

void InstalujDialogyStavebnichPrvku() {
    InstalujDialogyHrist();
    InstalujDialogyVodnichPrvku();
    InstalujDialogyZahradnihoVybaveni();
    InstalujDialogBalvanu();
    InstalujDialogyChodniku();
    InstalujDialogStojicihoObrazku();
}
