/*
 * Routes both functions through one holder, so a service installed here is what later callers get.
 */
#include "elements/plants/symbol_services.h"

#include "platform/installed_services.h"

namespace {
tSluzba<const iSluzbyZnacek, iSluzbyZnacek> gSluzby("složka obrázků značek");
}  // namespace

const iSluzbyZnacek& SluzbyZnacek() { return gSluzby(); }
void InstalujSluzbyZnacek(const iSluzbyZnacek* aSluzba) { gSluzby.Instaluj(aSluzba); }
