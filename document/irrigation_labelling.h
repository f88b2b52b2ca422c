#pragma once
// How a project labels its irrigation elements: which parts of the sprinkler
// and pipe labels are shown, with which font, whether sprinkler areas are
// hatched, and the colour of each irrigation section. Sprinklers, couplings
// and pipes ask the project for these when they draw.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"
#include "document/area_hatching.h"
#include "document/line_style.h"

class QPainter;
class QRect;
class tStream;

/// The colour of one irrigation section.
class tOznaceniZavlahBarvaSekce {
public:
    QString Sekce;
    TAlphaColor BarvaBgra = kBarvaCerna;

    void Put(tStream& s) const;
    /// Files below 5085 hold the colour as a palette byte.
    void Get(tStream& s);
    /// Sekce against the name, case-insensitive in the program's language.
    int CompareWithSekce(const QString& aSekce) const;
    int CompareWith(const tOznaceniZavlahBarvaSekce& aJina) const { return CompareWithSekce(aJina.Sekce); }
};

class tOznaceniZavlah {
public:
    tOznaceniZavlah() { NastavVychoziParametry(); }

    bool PostrikovacSekce = false;
    bool PostrikovacModel;
    bool PostrikovacUhel = false;
    bool PostrikovacPrutok = false;
    /// The sprinkler's reach is shown.
    bool PostrikovacDosah;
    bool PostrikovacVysrafovat;
    tSrafovaniVPudoryseObj PostrikovacSrafovani;
    bool PotrubiSekce = false;
    bool PotrubiPrumer;
    bool PotrubiDelka;
    QString Pismo;
    double VelikostPisma;
    /// The label height of new settings, and the least the labelling dialog
    /// keeps (plan metres); it keeps at most kNejvetsiRozmerPrvku.
    static constexpr double kVychoziVelikostPisma = 0.7, kNejmensiVelikostPisma = 0.01;
    /// Elements are coloured by their section.
    bool ZobrazitBarvySekci;

    bool PostrikovacPopisky() const {
        return PostrikovacSekce || PostrikovacModel || PostrikovacUhel || PostrikovacPrutok;
    }
    bool PotrubiPopisky() const { return PotrubiSekce || PotrubiPrumer || PotrubiDelka; }

    /// The defaults of the model, reach, diameter, length, font, size,
    /// section colours and hatching; the other switches stay.
    void NastavVychoziParametry();
    /// Copies everything; nothing for nullptr.
    void Assign(const tOznaceniZavlah* aZdroj);
    void Put(tStream& s) const;
    void Get(tStream& s);

    /// The section colours, sorted by name (case-insensitive).
    int PocetBarevSekci() const { return int(fBarvySekci.size()); }
    const tOznaceniZavlahBarvaSekce& BarvaSekce(int i) const { return *fBarvySekci[size_t(i)]; }
    /// Binary search by name; -1 when absent.
    int32_t DejIndexSekce(const QString& aSekce) const;
    /// The section's colour, 0 when it has none.
    TAlphaColor DejBarvuSekceBgra(const QString& aSekce) const;
    /// Sets the section's colour (replacing an earlier one) and sorts.
    void PridejBarvuSekce(const QString& aSekce, TAlphaColor aBarvaBgra);
    void SeradBarvySekci();
    /// The names of the sections with a colour, in list order.
    QStringList DejJmenaSekciSBarvou() const;
    /// The preview of a section's colour in an owner-drawn list: nothing for
    /// a section without a colour, else the rectangle shrunk on every side by
    /// a sixth of its height, filled with the colour and outlined in black.
    void VykresliNahledBarvy(const QString& aSekce, QPainter& aCanvas, const QRect& aRect) const;

    /// The line style of a section's elements: the default style, coloured
    /// by the section when section colours are shown.
    tCaraBgra SekceZavlahCara(const QString& aSekce) const;
    /// The section's colour when section colours are shown, else 0.
    TAlphaColor BarvaSekceZavlahBgra(const QString& aSekce) const;

private:
    std::vector<std::unique_ptr<tOznaceniZavlahBarvaSekce>> fBarvySekci;
};
