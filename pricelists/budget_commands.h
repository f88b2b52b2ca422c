#pragma once
// The project's commands of the price side: "Podklady pro rozpočet"
// (command 1088), the budget window of the project, "Seznam prvků závlah"
// (command 1121) and the labelling of the irrigation (command 1120); their
// windows are the main window's.
#include <QByteArray>

#include "core/stream.h"

class tProjekt;
class iOknoProjektu;

/// The bytes a record of options stored with the project writes: a window
/// that keeps its options in the project changes the project when they differ.
template <class T>
QByteArray BajtyNastaveni(const T& aNastaveni) {
    tMemoryStream s;
    aNastaveni.Put(s);
    return s.Data();
}

class iDialogyRozpoctu {
public:
    virtual ~iDialogyRozpoctu() = default;
    /// Opens the project's budget window for the view window, or focuses the
    /// one that is open; the default says it is not available.
    virtual void OknoPodkladu(tProjekt& aProjekt, iOknoProjektu* aOkno) const;
    /// The irrigation report window (modal).
    virtual void SeznamZavlah(tProjekt& aProjekt) const;
    /// The irrigation labelling dialog; true on OK (the project's settings then changed).
    virtual bool OznaceniZavlah(tProjekt& aProjekt) const;
    /// The flowering overview window (modal).
    virtual void PrehledKveteni(tProjekt& aProjekt) const;
};
const iDialogyRozpoctu& DialogyRozpoctu();
void InstalujDialogyRozpoctu(const iDialogyRozpoctu* aSluzba);

void PodkladyProRozpocet(tProjekt& P, iOknoProjektu* aOkno);
void SeznamZavlah(tProjekt& P);
/// The labelling dialog; on OK the views are drawn again and the project is modified.
void NastavOznaceniZavlah(tProjekt& P);
/// The flowering overview; options kept on OK modify the project.
void ZobrazPrehledKveteni(tProjekt& P);
