#pragma once
// The table of a project's elements that the list window shows: one row per
// element with its kind, position (local, S-JTSK and GPS with the terrain
// height), information lines, layer, category, area, length, comment and
// purchase note, sorted by kind or by position.
#include <QString>
#include <memory>
#include <vector>

#include "document/project_settings.h"

class tObjektQv;
class tProjekt;

/// The headers of the table's 15 columns.
extern const char* const kZahlaviSeznamuVsechPrvku[15];

/// One row of the table.
class tSeznamVsechPrvkuZaznam {
public:
    tObjektQv* Prvek = nullptr;  ///< not owned
    double LokalniX = 0, LokalniY = 0;
    double Vyska = 0;
    bool GlobalniSouradnice = false;
    double JtskY = 0, JtskX = 0;
    double GpsSirka = 0, GpsDelka = 0;
    double Plocha = 0, Delka = 0;
    QString DruhPrvku, NazevVrstvy, Kategorie, Info1, Info2, KomentarKPrvku, NakupniSpecifikace;

    void NastavPrvek(tObjektQv* aPrvek) { Prvek = aPrvek; }
    /// Fills every field from the element and the project; without either
    /// all numbers are 0 and all texts empty.
    void DoplnUdajePodleProjektu(tProjekt* aProjekt);
};

/// Alphabetical order: kind, category, layer (case-insensitive, the user's
/// locale), then north to south, west to east, top to bottom, left to right.
struct tRazeniSeznamVsechPrvkuZaznamComparerAbecedne {
    int Compare(const tSeznamVsechPrvkuZaznam& L, const tSeznamVsechPrvkuZaznam& R) const;
};
/// The position keys alone.
struct tRazeniSeznamVsechPrvkuZaznamComparerPodleSouradnic {
    int Compare(const tSeznamVsechPrvkuZaznam& L, const tSeznamVsechPrvkuZaznam& R) const;
};

class tSeznamVsechPrvku : public std::vector<std::unique_ptr<tSeznamVsechPrvkuZaznam>> {
public:
    explicit tSeznamVsechPrvku(tProjekt* aProjekt) : fProjekt(aProjekt) {}
    /// Builds the rows of the elements the settings choose (the project's
    /// own settings for nullptr), completed and sorted.
    void SestavPrehled(const tSeznamPrvku_Nastaveni* aNastaveni = nullptr);
    void ZapisPrvek(tObjektQv* aPrvek);
    /// Sends the rows to the user's spreadsheet program (aSoubor empty) or
    /// saves them as a workbook; throws tQuvError in Czech on failure.
    void ExportDoExcelu(const QString& aSoubor = QString());

private:
    tProjekt* fProjekt;
};
