#pragma once
// The plant data of a selection of plant elements, merged the way the
// plant dialogs show them: the first element's data, and a combined copy
// in which every value where some selected element differs from the first
// is taken from that element. A value is common exactly where the two agree,
// and the frames of the plant dialogs fill their controls only there.
#include <memory>

class tObjektQv;
class tPrvky;
class tRostlinaObj;
struct tRostlinneCasti;

/// The plant parts of an element; nullptr for an element that is no plant.
tRostlinneCasti* RostlinneCasti(tObjektQv* aPrvek);

/// The first and the combined plant data of the selection's plant elements.
class tSloucenaRostlina {
public:
    /// Both stay at the defaults when the selection holds no plant element.
    explicit tSloucenaRostlina(const tPrvky& aVyber);
    ~tSloucenaRostlina();

    const tRostlinaObj& Prvni() const { return *fPrvni; }
    const tRostlinaObj& Kombinovana() const { return *fKombinovana; }
    /// How many plant elements were merged.
    int Pocet() const { return fPocet; }

private:
    std::unique_ptr<tRostlinaObj> fPrvni, fKombinovana;
    int fPocet = 0;
};
