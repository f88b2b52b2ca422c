/*
 * Keeps a list of the live checked services, which each joins on construction and leaves on
 * destruction, and names those not installed.
 */
#include "platform/installed_services.h"

#include <algorithm>
#include <vector>

namespace {
// Built on first use, so services defined at namespace scope elsewhere can register during static
// initialisation.
std::vector<const tKontrolovanaSluzba*>& Seznam() {
    static std::vector<const tKontrolovanaSluzba*> s;
    return s;
}
}  // namespace

tKontrolovanaSluzba::tKontrolovanaSluzba(const char* aNazev) : fNazev(aNazev) { Seznam().push_back(this); }

tKontrolovanaSluzba::~tKontrolovanaSluzba() {
    auto& s = Seznam();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

QStringList NeinstalovaneSluzby() {
    QStringList r;
    for (const tKontrolovanaSluzba* s : Seznam())
        if (!s->Instalovana()) r << QString::fromUtf8(s->Nazev());
    return r;
}
