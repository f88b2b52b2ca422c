/*
 * Keeps the installed plant service in one program-wide holder, which the getter reads and the
 * installer changes.
 */
#include "plantdb/plant_services.h"

#include "platform/installed_services.h"

namespace {
tSluzba<const iSluzbyRostlin, iSluzbyRostlin> gSluzby("databanka rostlin pro prvky");
}  // namespace

const iSluzbyRostlin& SluzbyRostlin() { return gSluzby(); }
void InstalujSluzbyRostlin(const iSluzbyRostlin* aSluzba) { gSluzby.Instaluj(aSluzba); }
