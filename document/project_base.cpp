/*
 * Holds the service slot through which elements find a window's project, behind two free
 * functions.
 */
#include "document/project_base.h"

#include "platform/installed_services.h"

namespace {
tSluzba<const iSluzbyPrvku, iSluzbyPrvku> gSluzby("projekty oken pro prvky");
}  // namespace

const iSluzbyPrvku& SluzbyPrvku() { return gSluzby(); }
void InstalujSluzbyPrvku(const iSluzbyPrvku* aSluzba) { gSluzby.Instaluj(aSluzba); }
