#pragma once
// The irrigation summaries of a project: sprinklers counted by section,
// maker, model and price; pipe lengths summed by section, diameter and price
// per metre; and per section the total flow, the number of sprinklers (and
// of those without a flow) and the pipe length. Each table is kept sorted by
// its key and can ignore sections, so that the whole project is one section.
#include <QString>
#include <memory>
#include <vector>

class tPrvky;

/// One row of the sprinkler table.
class tZavlahySouhrnPostrikovac {
public:
    QString Sekce, Vyrobce, Model;
    double Cena = -1;
    int32_t Pocet() const { return fPocet; }
    void Pripocitej(int32_t aKolik) { fPocet += aKolik; }
    int CompareWith(const tZavlahySouhrnPostrikovac* aJiny) const;

    int32_t fPocet = 1;
};

/// One row of the pipe table.
class tZavlahySouhrnPotrubi {
public:
    QString Sekce;
    double PrumerPotrubi = 0;
    double CenaZaMetr = -1;
    double Delka() const { return fDelka; }
    void Pripocitej(double aDelka) { fDelka += aDelka; }
    int CompareWith(const tZavlahySouhrnPotrubi* aJiny) const;

    double fDelka = 0;
};

/// One row of the section table.
class tZavlahySouhrnJednaSekce {
public:
    QString Sekce;
    double PrutokCelkem() const { return fPrutokCelkem; }
    int32_t PocetPostrikovacuCelkem() const { return fPocetPostrikovacuCelkem; }
    int32_t PocetPostrikovacuBezPrutoku() const { return fPocetPostrikovacuBezPrutoku; }
    double DelkaPotrubi() const { return fDelkaPotrubi; }
    /// Adds a sprinkler: its flow when positive, and counts it (as one without a flow when not positive).
    void PripocitejPostrikovac(double aPrutok);
    void PripocitejPotrubi(double aDelka) { fDelkaPotrubi += aDelka; }
    int CompareWith(const tZavlahySouhrnJednaSekce* aJina) const;

    double fPrutokCelkem = 0;
    int32_t fPocetPostrikovacuCelkem = 0;
    int32_t fPocetPostrikovacuBezPrutoku = 0;
    double fDelkaPotrubi = 0;
};

/// A sorted owning table of rows of one kind.
template <class T>
class tZavlahySouhrn {
public:
    bool IgnorovatSekce = false;

    int Count() const { return int(fRadky.size()); }
    const T& operator[](int i) const { return *fRadky[size_t(i)]; }
    /// The index of the row with the key (binary search), -1 when none.
    int Najdi(const T& aKlic) const;
    /// Sorts by the key order.
    void Serad();

protected:
    /// The row with the key, made in its place when there was none.
    T& Radek(const T& aKlic, bool& aNovy);
    std::vector<std::unique_ptr<T>> fRadky;
};

class tZavlahySouhrnPostrikovacu : public tZavlahySouhrn<tZavlahySouhrnPostrikovac> {
public:
    void Pridej(const QString& aSekce, const QString& aVyrobce, const QString& aModel, double aCena);
};

class tZavlahySouhrnVsechPotrubi : public tZavlahySouhrn<tZavlahySouhrnPotrubi> {
public:
    void Pridej(const QString& aSekce, double aPrumerPotrubi, double aCenaZaMetr, double aDelka);
};

class tZavlahySouhrnVsechSekci : public tZavlahySouhrn<tZavlahySouhrnJednaSekce> {
public:
    void PridejPostrikovac(const QString& aSekce, double aPrutok);
    void PridejPotrubi(const QString& aSekce, double aDelka);
    /// The largest total flow, 0 for an empty table.
    double DejMaxPrutok() const;
};

/// Which elements the summaries take: all, only visible ones, only those in the working layer.
enum class tViditelnostPrvkuSouhrnu : uint8_t { Vse = 0, Viditelne = 1, PracovniVrstva = 2 };

/// Fills the three tables from the sprinklers and pipes of the list (any table may be nil).
void SestavSouhrnZavlah(const tPrvky& aPrvky, tZavlahySouhrnPostrikovacu* aSouhrnPostrikovacu,
                        tZavlahySouhrnVsechPotrubi* aSouhrnPotrubi, tZavlahySouhrnVsechSekci* aSouhrnSekci,
                        tViditelnostPrvkuSouhrnu aViditelnostPrvku);
