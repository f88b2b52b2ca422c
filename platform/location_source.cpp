/*
 * Holds a pointer to the position source in use; it is never null, since a null argument selects
 * the sourceless default.
 */
#include "platform/location_source.h"

namespace {

class tZadnyZdroj final : public tZdrojPolohy {
public:
    bool Spust(std::function<void(const tHlaseniPolohy&)>, std::function<void(int)>) override { return false; }
    void Zastav() override {}
};

tZadnyZdroj gZadny;
tZdrojPolohy* gZdroj = &gZadny;

}  // namespace

void SetZdrojPolohy(tZdrojPolohy* aZdroj) { gZdroj = aZdroj ? aZdroj : &gZadny; }
tZdrojPolohy& ZdrojPolohy() { return *gZdroj; }
