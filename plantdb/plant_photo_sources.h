#pragma once
// The photo collections of the plants: each collection (the user's own
// photos, the program's photo set, the conifer atlas) names photo files and
// the plant each shows, identified by its record group, number and author.
// The photo strips and the databank ask these collections for the photos of
// one plant. The program holds one of each; they are empty until filled.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/shared_types.h"
#include "plantdb/own_photo_files.h"
#include "plantdb/photo_atlas_files.h"

/// The display name of a kind ("Různé" .. "Původ"); empty beyond them.
QString NazevTypuFotky(tTypyFotek aTyp);

class tPripojeneFotky;

/// One photo of a collection.
struct tFotka {
    QString Soubor;  ///< the full file name
    tTypyFotek Typ = tTypyFotek::tfRuzne;
    QString Popis;
    const tPripojeneFotky* Fotky = nullptr;  ///< the collection it belongs to
    /// The plant it shows: record group (0 woody, 10 perennial), 15-bit number and author.
    uint8_t RostlinaSkupina = 0;
    uint16_t RostlinaCislo = 0;
    uint16_t RostlinaZadal = 0;
};

/// A photo collection.
class tPripojeneFotky {
public:
    /// aKontrolovatSkupinu: the photo's record group must match too (the
    /// user's own photos); the other collections compare number and author only.
    explicit tPripojeneFotky(QString aJmeno, bool aKontrolovatSkupinu = false);

    QString Jmeno;
    int Count() const { return int(fFotky.size()); }
    const tFotka& GetItem(int i) const { return *fFotky[size_t(i)]; }
    /// Adds a photo (it is marked as the collection's own).
    void AddItem(const tFotka& aFotka);
    void Clear() { fFotky.clear(); }
    /// Removes one of the collection's photos (the file stays); marks the collection changed.
    void DeleteItem(const tFotka* aFotka);
    /// Sets a photo's file, description and kind; marks the collection changed.
    void NastavVlastnosti(const tFotka* aFotka, const QString& aSoubor, const QString& aPopis, tTypyFotek aTyp);
    /// Changed since its file was read; its owner writes it.
    bool Zmeneno = false;

    /// Appends the photos of the plant to the list (emptied first when
    /// asked); the list does not own them.
    void DejFotografie(uint8_t aSkupina, uint16_t aCislo, uint16_t aZadal, std::vector<const tFotka*>& aSeznam,
                       bool aVyprazdnitSeznam) const;
    int DejPocetFotografii(uint8_t aSkupina, uint16_t aCislo, uint16_t aZadal) const;

private:
    bool PatriKTaxonu(const tFotka& f, uint8_t aSkupina, uint16_t aCislo, uint16_t aZadal) const;
    bool fKontrolovatSkupinu;
    std::vector<std::unique_ptr<tFotka>> fFotky;
};

/// The program's photo collections and whether the two partner sets are
/// linked in (the settings of the program).
struct tZdrojeFotek {
    tPripojeneFotky Vlastni{QString::fromUtf8("Vlastní fotografie"), true};
    tPripojeneFotky Quv{QStringLiteral("Fotografie QUV")};
    tPripojeneFotky Jehlicnany{QString::fromUtf8("Atlas jehličnanů")};
    bool PropojeniFotkyQuv = true;
    bool PropojeniJehlicnany = true;
    /// The plant's pages of the two encyclopaedias are offered in the photo strip.
    bool PropojeniOstrel = false;
    bool PropojeniOrvandis = false;
    /// The files the two collections of named photo files were read from.
    tSouborFotek SouborVlastni, SouborQuv;
    /// The atlas's folders and photos, from which Jehlicnany is filled.
    tAtlasJehlicnanu Atlas;
    /// The two encyclopaedias: maples only, and all plants.
    tEncyklopedie Ostrel{QStringLiteral("Keltaro: Ostrel"), QStringLiteral("Fotky3"), QStringLiteral("acer")};
    tEncyklopedie Orvandis{QStringLiteral("Keltaro: Orvandis"), QStringLiteral("Fotky4"), QString()};
};
tZdrojeFotek& ZdrojeFotek();

struct tDrevina;
/// Appends the photos of a plant record from the allowed collections, in
/// this order: the user's own photos, the program's set and the conifer
/// atlas (each of the two only when it is linked in).
void SeberFotkyRostliny(const tDrevina& aRostlina, bool aVlastni, bool aQuv, bool aJehlicnany,
                        std::vector<const tFotka*>& aSeznam);

class tDrevinyMale;
/// Shows the photos of a plant (a bank index; the small bank resolves
/// indexes beyond the bank): the window the program installs with its
/// databank window; without one the notice that it is not available.
class iObrazkyRostliny {
public:
    virtual ~iObrazkyRostliny() = default;
    virtual void Ukaz(const tDrevinyMale* aMala, int aRostlina) const;
};
void UkazObrazkyRostliny(const tDrevinyMale* aMala, int aRostlina);
/// Installs the service (not owned); nullptr puts the default back.
void InstalujUkazObrazkyRostliny(const iObrazkyRostliny* aSluzba);
