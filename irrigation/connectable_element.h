#pragma once
// The point elements of an irrigation network to which pipes are connected
// (sprinklers and couplings): the list of the pipe ends connected to such an
// element, and the base that keeps the list and makes the connections again
// whenever the element changes. Connections are kept on both sides: the
// element holds (pipe id, pipe end) pairs, the pipe the id of the element at
// each of its ends.
#include <cstdint>
#include <vector>

#include "document/plan_element.h"

class tZavlahaPotrubi0;

/// One connected pipe end.
struct tPripojenePotrubi {
    int32_t Cislo = 0;  ///< id of the pipe element
    int8_t Konec = 0;   ///< 0 the first vertex, 1 the last

    /// aCislo - Cislo when the ids differ, else aKonec - Konec (0: the same).
    int32_t Porovnej(int32_t aCislo, int8_t aKonec) const {
        return aCislo != Cislo ? aCislo - Cislo : int32_t(aKonec) - int32_t(Konec);
    }
    void Precisluj(const tPrecislovaniId& aMapa) { Cislo = NoveId(aMapa, Cislo); }
};

/// The connections of one element, in the order they were made.
class tPripojenaPotrubi {
public:
    /// Int32 count, then per connection the Int32 id and the Int8 end.
    void Put(tStream& s) const;
    /// Clears the list first.
    void Get(tStream& s);
    /// The first connection of that pipe end, or nullptr.
    tPripojenePotrubi* NajdiPotrubi(int32_t aCislo, int8_t aKonec);
    void Precisluj(const tPrecislovaniId& aMapa);

    int Count() const { return int(fPolozky.size()); }
    const tPripojenePotrubi& operator[](int i) const { return fPolozky[size_t(i)]; }
    void Pridej(int32_t aCislo, int8_t aKonec) { fPolozky.push_back({aCislo, aKonec}); }
    void Odstran(int i) { fPolozky.erase(fPolozky.begin() + i); }
    void Clear() { fPolozky.clear(); }

private:
    std::vector<tPripojenePotrubi> fPolozky;
};

/// Admits sprinklers and couplings: the narrowed grid of the element list
/// in which a pipe end looks for the element it connects to.
bool JeNapojovanyPrvek(const tObjektQv& p);

/// The base of sprinklers and couplings.
class tZavlahaNapojovanyPrvek0 : public tPrvekPudorysu {
public:
    explicit tZavlahaNapojovanyPrvek0(tProjektZaklad* pr = nullptr) : tPrvekPudorysu(pr) {}

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// The plan element fields and the reach, not the connections.
    void Assign(const tObjektQv* source) override;
    /// Drops every connection to a pipe of the owner list and, unless the
    /// element is being deleted or starts changing, connects every free
    /// visible pipe end within the reach (a pasted copy starts with none).
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    /// The own id, then the pipe ids of the connections.
    void PrecislujPodle(const tPrecislovaniId& aMapa) override;
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    /// The box of what it draws grown to the square of the reach, so that
    /// a pipe end asks the list's spatial index for the few elements whose
    /// reach may hold it (a junction that draws nothing has that square).
    void PripravBBox2D() override;

    /// Connects end aKonec of the pipe with id Cislo; a pipe given as co records this element.
    void PripojPotrubi(int32_t Cislo, int8_t aKonec, tObjektQv* co, bool Propocist);
    /// Removes that connection; a pipe given as co frees its end.
    void OdpojPotrubi(int32_t Cislo, int8_t aKonec, tObjektQv* co, bool Propocist);
    /// Recalculation after a change of the connections; nothing yet.
    virtual void Propocti() {}

    tPripojenaPotrubi Potrubi;
    /// The largest distance of a pipe end from the position that still connects (m).
    static constexpr double kVychoziDosah = 1.5;
    double Dosah = kVychoziDosah;

protected:
    /// Draws the reach circle faintly (selected elements).
    void ZobrazDosah(tPlatno& Kde, double ax, double ay) const;
};
