#pragma once
// The plant recognition test without its window: which plants of the bank
// take part and with which photos, which names a test offers for each, the
// hand-entered taxa, the countdown text and the evaluation. Chance comes
// from a function giving 0 .. n - 1, so a test can fix it.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "core/shared_types.h"

class tDreviny;
struct tDrevina;
struct tFotka;
struct tZdrojeFotek;

/// A random whole number 0 .. n - 1 (0 for n <= 0).
using tNahoda = std::function<int(int)>;
/// The program's generator, seeded once at start.
int NahodneCislo(int n);

/// What the user set up on the settings page.
struct tNastaveniZkouseni {
    bool Zkouseni = false;  ///< test mode; learning otherwise
    bool FotoQuv = true, FotoJehlicnany = true;
    tTypyFotekSet PovoleneTypyFotek = tTypyFotekSet::FromBits(0x1FF);
    bool OmezenyPocet = false;
    int MaxFotografii = 1;
    bool Listnate = true, Jehlicnate = true;
    /// "trvalky", "trávy", "cibuloviny, hlíznaté", "kapradiny", "vodní, bahenní"
    std::array<bool, 5> Trvalky{};
    bool OstatniRostliny = true;
    bool JenZadaneTaxony = false;
    QStringList VybraneTaxony;
    int Pocet = 20;
    int PocetVariant = 5;
    int Obtiznost = 2;
};

/// The scientific name passes the hand-entered taxa: always while they are
/// off; else some line equals the name, or its text before "*" begins it
/// (letter case and surrounding spaces do not count).
bool JeZadanyTaxon(const QString& aNazev, bool aJenZadaneTaxony, const QStringList& aTaxony);
/// The record's category (woody kind or perennial type) is included.
bool ProchaziKategorii(const tDrevina& aRostlina, const tNastaveniZkouseni& aNastaveni);
/// The allowed photos of the plant from the program's set and the conifer
/// atlas; with a limit, photos at random positions go until it is met.
void FotkyRostlinyKeZkouseni(const tDrevina& aRostlina, const tNastaveniZkouseni& aNastaveni,
                             const tZdrojeFotek& aZdroje, const tNahoda& aNahoda, std::vector<const tFotka*>& aFotky);

/// The plants of a run in random order, each with at least one photo: up
/// to 9999 when learning, the wanted number in a test.
struct tVyberZkouseni {
    std::vector<int> VybraneRostliny;
    std::vector<std::vector<const tFotka*>> Fotky;
};
tVyberZkouseni VyberRostlinyKeZkouseni(const tDreviny& aBanka, const tNastaveniZkouseni& aNastaveni,
                                       const tZdrojeFotek& aZdroje, const tNahoda& aNahoda);

/// The names offered for the asked plant in a random order, the plant among
/// them: the others drawn from the most similar share of the bank, the
/// smaller the higher the difficulty (0 .. 10).
std::vector<int> NabizeneNazvy(const tDreviny& aBanka, int aRostlina, int aPocetVariant, int aObtiznost,
                               const tNahoda& aNahoda);

/// "h:n:ss" from an hour on, else "n:ss"; "-" once the time is out.
QString TextZbyvajicihoCasu(qint64 aMilisekundy);
/// The items whose answer is the asked plant (-1: no answer, wrong).
int PocetSpravnychOdpovedi(const std::vector<int>& aVybrane, const std::vector<int>& aOdpovedi);
