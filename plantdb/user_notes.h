#pragma once
// The user's own notes about plants, kept apart from the plant records in
// "Poznamky.dat" so that a replaced databank does not take them away.
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class tStream;

/// One note, keyed by the plant's group (10 perennial, 0 woody) and identity.
class tVlastniUdajORostline {
public:
    tVlastniUdajORostline();
    uint8_t Skupina = 0;
    int16_t Cislo = 0;
    int16_t Zadal = 0;
    QString Popis;

    void Get(tStream& s, uint16_t versionCode);
    void Put(tStream& s) const;
    /// Smallest stored form: group, identity and an empty text.
    static constexpr int kMinVelikost = 1 + 2 + 2 + 4;
};

/// All notes of the user, in file order; at most one per key.
class tVlastniUdajeORostlinach {
public:
    static constexpr uint16_t kVerze = 628;

    /// The note with exactly this key, nullptr when none.
    tVlastniUdajORostline* GetItem(uint8_t aSkupina, int16_t aCislo, int16_t aZadal) const;
    /// Replaces a note with the same key (or appends); takes ownership.
    void WriteItem(std::unique_ptr<tVlastniUdajORostline> note);
    void DeleteItem(uint8_t aSkupina, int16_t aCislo, int16_t aZadal);
    void Vymaz() { fList.clear(); }

    /// Reads the file; any failure is shown and leaves the list to be written
    /// anew (with the notes read before the damaged place).
    void Nacti(const QString& fileName);
    /// Writes the file after keeping a backup of the previous one. A file
    /// that was read damaged is first copied beside itself under a dated name
    /// (DatovanaKopie), so the notes after the damaged place are not lost;
    /// when it cannot be kept, nothing is written and the failure passes on.
    void Zapis(const QString& fileName);
    /// The name of the copy a damaged file is kept under at the time given:
    /// "Poznamky.dat" gives "Poznamky-poskozeny-2026-12-28-070630.dat".
    static QString DatovanaKopie(const QString& fileName, const QDateTime& aCas);
    /// The copy kept at the last write, empty when none was needed.
    const QString& UschovanaKopie() const { return fUschovanaKopie; }

    bool Zmeneno() const { return fZmeneno; }
    int Count() const { return static_cast<int>(fList.size()); }
    const tVlastniUdajORostline& Item(int i) const { return *fList[i]; }

private:
    int Najdi(uint8_t aSkupina, int16_t aCislo, int16_t aZadal) const;

    std::vector<std::unique_ptr<tVlastniUdajORostline>> fList;
    bool fZmeneno = false;
    /// The file as it was read, when it was read damaged: kept before the write.
    QString fPoskozeny;
    QString fUschovanaKopie;
};
