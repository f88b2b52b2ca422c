#pragma once
// What every plant element shares: its plant data and crown hatching, the
// plant record it shows (from the databank or the project's small bank),
// the placed number label exposed as one extra point chain, the plant
// table's conversion of its plant reference, and the text search that also
// looks at inventory codes.
#include <functional>
#include <memory>
#include <vector>

#include "core/shared_types.h"
#include "document/area_hatching.h"
#include "document/element_part.h"
#include "document/element_types.h"
#include "document/terrain_height_cache.h"
#include "plantdb/plant_data.h"

class tObjektQv;
class tPrevodDrevin;
class tPrvky;
class tStream;
struct tDrevina;
struct tNajitTextData;

/// The record of the plant reference in the databank or the element's
/// project's small bank; nullptr when neither holds it (or no databank).
const tDrevina* ZaznamRostliny(const tObjektQv& e, int16_t aRost);

/// The plant data a plant element holds in itself (a plan of a million
/// plants saves an allocation and a jump in memory per plant), reached as
/// through the pointer it once was.
using tRostlinaVPrvku = tCastPrvku<tRostlinaObj>;

/// A plant element's hatching, made on its first change: a plant that keeps
/// the default one (as most plants of a plan do) holds none.
class tSrafovaniRostliny {
public:
    /// The plant's hatching: its own, or the default one.
    const tSrafovaniVPudoryseObj& operator*() const { return fVlastni ? *fVlastni : Vychozi(); }
    const tSrafovaniVPudoryseObj* operator->() const { return &**this; }
    /// The plant's own hatching, made from the default one on the first call.
    tSrafovaniVPudoryseObj* ProZapis();
    /// The hatching for a drawing, which may change it for a moment and put
    /// it back: the plant's own, or a fresh copy of the default one.
    tSrafovaniVPudoryseObj* KKresleni();
    bool Vlastni() const { return fVlastni != nullptr; }

    void Put(tStream& s) const { (**this).Put(s); }
    /// Reads the record over the hatching as it is; a record that leaves the
    /// default values leaves nothing made (or the own one dropped).
    void Get(tStream& s);
    void Assign(const tSrafovaniRostliny& aZdroj);

private:
    static const tSrafovaniVPudoryseObj& Vychozi();
    std::unique_ptr<tSrafovaniVPudoryseObj> fVlastni;
};

/// The owned parts of a plant element.
struct tRostlinneCasti {
    tRostlinneCasti() = default;
    /// For the read of the element's record: the plant data wait for theirs.
    explicit tRostlinneCasti(tKeCteni) : r(tRostlinaObj::tKeCteni{}) {}

    tRostlinaVPrvku r;
    tSrafovaniRostliny Srafovani;
    tTrCache Tr;

    bool MaVynesenouKotu() const { return r->Par & tRostlinaObj::kVynesenaKota; }
    bool SkrytaKota() const { return r->Par & (tRostlinaObj::kNezahrnovatDoSeznamu | tRostlinaObj::kSkrytKotu); }
    /// The inventory code matches a search that covers them.
    bool InvKodVyhovuje(const tNajitTextData& h) const;
    void PridejKPrevodu(tPrevodDrevin* p) const;
    void Preved(tPrevodDrevin* p);
    /// The plant data and the hatching of aZdroj when it is a plant element
    /// of aJa's kind (aJa being the element these parts belong to); false,
    /// with nothing copied, for any other source.
    bool PrevezmiRostlinneCasti(const tObjektQv& aJa, const tObjektQv* aZdroj);
};

struct tGrowthSettings;
/// The growth settings of the element's project's drawing (none without a project).
bool RustProjektu(const tObjektQv& e, tGrowthSettings& g);
/// Height and width (m) of the plant at its age.
void VelikostRostliny(const tObjektQv& e, const tDrevina& d, const tRostlinaObj& r, float& vyska, float& sirka);
/// The protection-zone check of a plant element: when the plant takes part
/// in the check and the drawing marks faulty plants, every utility line of
/// the list (of all the project's elements when none is given) is asked
/// whether the plant's point, or its outline when aObrys gives one, breaks
/// its zone. The outline is made only when there is a line to ask. The
/// fault bit follows the result.
void ZkontrolujRostlinu(tObjektQv& e, tRostlinaObj& r, tPrvky* aSite,
                        const std::function<std::vector<tBod>()>& aObrys, bool& PuvodneChyba, bool& Chyba);

struct tWhoAmi;
class tPrvky;
class tProjektZaklad;
class tVykres;
/// What a plant element's plan drawing starts from.
struct tKresleniRostliny {
    const tProjektZaklad* Projekt = nullptr;  ///< the element's project (nullptr: none)
    const tVykres* Vykres = nullptr;          ///< its drawing settings (nullptr: the defaults)
    /// The record of the plant to draw; nullptr when it is not drawn (felled
    /// in the shown state with felled plants hidden, no plant, no record).
    const tDrevina* Drevina = nullptr;
    bool Koruna = true;  ///< false when felled plants show without their crown
};
/// The start of a plant element's plan drawing.
tKresleniRostliny KresleniRostliny(const tObjektQv& e, const tRostlinaObj& r);
/// The info of a woody plant: group new/existing, kind code with states,
/// Latin name and age, and the felled or faulty state.
void InfoDreviny(const tObjektQv& e, const tRostlinaObj& r, tWhoAmi& info);
