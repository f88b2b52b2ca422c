/*
 * Holds the plants' photo collections and gathers the photos of one plant from them.
 * SeberFotkyRostliny reduces a record to group, number and author, and each permitted collection
 * appends its matches to one shared list. That list holds bare pointers to photos the collections
 * own, so it must not be used after a photo in it is deleted or its collection cleared.
 */
#include "plantdb/plant_photo_sources.h"

#include <algorithm>

#include "plantdb/plant_record.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"

QString NazevTypuFotky(tTypyFotek aTyp) {
    const int i = int(aTyp);
    static const char* const kNazvy[] = {"Různé", "Habitus", "Větvička", "Pupeny", "List / jehlice",
                                         "Květ",  "Plod",    "Kůra",     "Původ"};
    return i >= 0 && i < 9 ? QString::fromUtf8(kNazvy[i]) : QString();
}

tPripojeneFotky::tPripojeneFotky(QString aJmeno, bool aKontrolovatSkupinu)
    : Jmeno(std::move(aJmeno)), fKontrolovatSkupinu(aKontrolovatSkupinu) {}

void tPripojeneFotky::AddItem(const tFotka& aFotka) {
    // Each photo has its own heap object, so pointers handed out earlier stay valid when the
    // vector grows. Fotky is set on the copy, whatever the source held, and Zmeneno is left alone.
    auto f = std::make_unique<tFotka>(aFotka);
    f->Fotky = this;
    fFotky.push_back(std::move(f));
}

void tPripojeneFotky::DeleteItem(const tFotka* aFotka) {
    // Matched by address, not content: a pointer from another collection or an equal copy removes
    // nothing and leaves Zmeneno as it was.
    const auto it = std::find_if(fFotky.begin(), fFotky.end(), [aFotka](const auto& f) { return f.get() == aFotka; });
    if (it == fFotky.end()) return;
    fFotky.erase(it);
    Zmeneno = true;
}

void tPripojeneFotky::NastavVlastnosti(const tFotka* aFotka, const QString& aSoubor, const QString& aPopis,
                                       tTypyFotek aTyp) {
    // Callers hold const pointers, so the collection looks up its own object to write to.
    for (auto& f : fFotky)
        if (f.get() == aFotka) {
            f->Soubor = aSoubor;
            f->Popis = aPopis;
            f->Typ = aTyp;
            Zmeneno = true;
        }
}

bool tPripojeneFotky::PatriKTaxonu(const tFotka& f, uint8_t aSkupina, uint16_t aCislo, uint16_t aZadal) const {
    return f.RostlinaCislo == aCislo && f.RostlinaZadal == aZadal &&
           (!fKontrolovatSkupinu || f.RostlinaSkupina == aSkupina);
}

void tPripojeneFotky::DejFotografie(uint8_t aSkupina, uint16_t aCislo, uint16_t aZadal,
                                    std::vector<const tFotka*>& aSeznam, bool aVyprazdnitSeznam) const {
    if (aVyprazdnitSeznam) aSeznam.clear();
    for (const auto& f : fFotky)
        if (PatriKTaxonu(*f, aSkupina, aCislo, aZadal)) aSeznam.push_back(f.get());
}

int tPripojeneFotky::DejPocetFotografii(uint8_t aSkupina, uint16_t aCislo, uint16_t aZadal) const {
    int n = 0;
    // Uses the same test as DejFotografie, so the count agrees with the list it would give.
    for (const auto& f : fFotky) n += PatriKTaxonu(*f, aSkupina, aCislo, aZadal);
    return n;
}

tZdrojeFotek& ZdrojeFotek() {
    // Created at the first call and shared by all callers from then on.
    static tZdrojeFotek z;
    return z;
}

void SeberFotkyRostliny(const tDrevina& aRostlina, bool aVlastni, bool aQuv, bool aJehlicnany,
                        std::vector<const tFotka*>& aSeznam) {
    const uint8_t skupina = PlantRecordGroup(aRostlina);
    // Photos carry 15-bit values, so the record's top bits are masked off: 0x8005 is looked up as
    // 5.
    const uint16_t cislo = aRostlina.Cislo & 0x7FFF, zadal = aRostlina.Zadal & 0x7FFF;
    tZdrojeFotek& z = ZdrojeFotek();
    // Passing false makes each collection append, so whatever the caller already had in aSeznam
    // stays. The group matters for Vlastni alone; the other two are created without the group
    // check.
    if (aVlastni) z.Vlastni.DejFotografie(skupina, cislo, zadal, aSeznam, false);
    if (aQuv && z.PropojeniFotkyQuv) z.Quv.DejFotografie(skupina, cislo, zadal, aSeznam, false);
    if (aJehlicnany && z.PropojeniJehlicnany) z.Jehlicnany.DejFotografie(skupina, cislo, zadal, aSeznam, false);
}

namespace {
tSluzba<const iObrazkyRostliny, iObrazkyRostliny> gObrazkyRostliny("fotografie rostlin z databanky");
}  // namespace

// The base class has a working body, so it can stand in as the service itself until a derived one
// is installed.
void iObrazkyRostliny::Ukaz(const tDrevinyMale*, int) const { ShowNotAvailable(); }

void InstalujUkazObrazkyRostliny(const iObrazkyRostliny* aSluzba) { gObrazkyRostliny.Instaluj(aSluzba); }

void UkazObrazkyRostliny(const tDrevinyMale* aMala, int aRostlina) { gObrazkyRostliny().Ukaz(aMala, aRostlina); }
