#pragma once
// The plant numbers of a project, owned by the project
// (tProjekt::CislaRostlinProjektu): the numbering settings, the numbers
// the user fixed by hand and the numbers of the plants the plan uses,
// recomputed from the plan elements in the numbering order with their
// abbreviations. The elements read them through tProjektZaklad
// (CislovaniProjektu, CislaProjektu).
#include <cstdint>
#include <functional>
#include <vector>

#include "document/plant_numbering_settings.h"
#include "document/plant_numbers.h"

class tProjekt;
class tObjektQv;
class iTabulkaRostlinProjektu;

/// The project's plant numbering: settings, fixed numbers and the plan's numbers.
class tCislaRostlinProjektu {
public:
    explicit tCislaRostlinProjektu(tProjekt& aProjekt) : fP(aProjekt) {}
    tCislaRostlinProjektu(const tCislaRostlinProjektu&) = delete;
    tCislaRostlinProjektu& operator=(const tCislaRostlinProjektu&) = delete;

    /// Recomputes Cisla from the plants of the plan elements. aKazdyPrvek,
    /// when given, is called for every element on the same walk, after its
    /// plants are counted (the opening checks each element there).
    void PrepocitejCislaRostlin(const std::function<void(tObjektQv*)>& aKazdyPrvek = {});
    /// The same, given aDruhaPulka, with the halves of a large plan walked
    /// at once (tPrvky::PoPulkach): aPrvniPulka is called for the elements
    /// of the first half, aDruhaPulka, on a thread of its own, for the
    /// second's; each then touches only its element and what no other
    /// element's call changes. A plan walked whole calls aPrvniPulka alone.
    void PrepocitejCislaRostlin(const std::function<void(tObjektQv*)>& aPrvniPulka,
                                const std::function<void(tObjektQv*)>& aDruhaPulka);
    /// The plants one walk over plan elements counted: each plant in the
    /// order it first came, with how many the elements hold and how many of
    /// them are visible. Two countings may count on two threads at once,
    /// each reading only its elements, the layers and the plant table.
    class tPocitani {
    public:
        /// Counts the plants of p, a plan element not left out of the list.
        void Pocitej(tObjektQv* p);

    private:
        friend class tCislaRostlinProjektu;
        tPocitani(tProjekt& aProjekt, iTabulkaRostlinProjektu& aTabulka) : fP(&aProjekt), fTabulka(&aTabulka) {}
        struct tPocet {
            int16_t rost;
            int32_t celkem, viditelnych;
        };
        tProjekt* fP;
        iTabulkaRostlinProjektu* fTabulka;
        // each plant's position in fPocty by its number (-1: none yet), in
        // place of a search through the entries for each of a plan's plants
        std::vector<int32_t> fPoradi = std::vector<int32_t>(size_t(1) << 16, -1);
        std::vector<tPocet> fPocty;
    };
    /// A counting for this project, empty.
    tPocitani ZacniPocitani();
    /// Recomputes Cisla from what a walk over every plan element counted,
    /// given in two parts when its halves were counted apart (aPrvni the
    /// first half's).
    void PrepocitejZeSectenych(tPocitani& aPrvni, const tPocitani& aDruha);
    /// The numbering order of this project (databank names and categories).
    tPoradiCislovaniRostlin PoradiCislovani();
    /// Sorts a numbering list in the numbering order of this project.
    void SeradCislaRostlin(tCislaRostlin& aSeznam);
    /// Computes the abbreviation of every entry whose plant the databank holds.
    void PripravZkratkyRostlin(tCislaRostlin& L);

    /// The numbering settings (stored in the project file).
    tCislovaniRostlin Cislovani;
    /// The numbers the user fixed by hand.
    tCislaRostlin CislaVlastni;
    /// The numbers of the plants the plan uses.
    tCislaRostlin Cisla;

private:
    tProjekt& fP;
};
