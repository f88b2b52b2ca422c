/*
 * Builds a flowering overview for the plants of a project, with a separate row for each differing
 * set of flower colours of a plant, and lays it out as an export table. SestavPrehled clears the
 * list, hands itself to the project to be filled, completes and sorts the rows, then rebuilds the
 * index. Pridej drops duplicates by the hash from Otisk, confirmed by JeStejny. Rows hold the
 * plant's position in the bank, so they fit the bank only in the order it had when they were
 * built. DejTabulkuExportu reads the bank again for the flowering months.
 */
#include "plantdb/flowering_overview.h"

#include <QLocale>
#include <algorithm>

#include "plantdb/plant_databank.h"
#include "plantdb/plant_index_list.h"

// ---- one row

void tPrehledKveteniZaznam::NastavRostlinu(const tDreviny* bank, const tDrevinyMale* mala, int16_t aRost) {
    Nuluj();
    Rost = aRost;
    const tDrevina* d = bank ? bank->RStrom_P(aRost, mala) : nullptr;
    if (!d) return;
    TypPolozky = d->TypPolozky;
    Lat = DrevinaLatinName(*d);
    Ces = DrevinaNationalName(*d);
    if (d->JeTrvalka()) {
        VyskaOdCm = d->TrvCha.VyskaOd;
        VyskaDoCm = d->TrvCha.VyskaDo;
        TrvalkaStanoviste = d->TrvStan;
        TrvalkaKveteVMesicich = d->TrvCha.KvetyMesice;
    } else {
        // A woody plant has one height, so both ends get it; a perennial keeps its range.
        VyskaOdCm = VyskaDoCm = d->Cha.Vyska;
        for (int m = 0; m < 12; ++m) DrevinaBarvyKvetuProMesice[m] = ColourCodeBgra(d->Cha.kKvety[m]);
    }
}

// One colour takes the first of the five places at weight 100. Colour 0 leaves all weights at 0,
// and KveteVMesici then reports no flowering for the perennial.
void tPrehledKveteniZaznam::TrvalkaNastavBarvuKvetu(uint32_t aBarva) {
    TrvalkaBarvyKvetu.fill(0);
    TrvalkaVahyKvetu.fill(0);
    if (aBarva != 0) {
        TrvalkaBarvyKvetu[0] = aBarva;
        TrvalkaVahyKvetu[0] = 100;
    }
}

void tPrehledKveteniZaznam::DoplnUdajePodleProjektu(const tDreviny* bank, const tPrehledKveteniProjekt* projekt) {
    // Number, abbreviation and first month take no part in JeStejny or Otisk, so they can be
    // filled in after duplicates were dropped.
    if (projekt) {
        Cislo = projekt->DejCisloRostliny(Rost);
        Zkratka = projekt->DejZkratkuRostliny(Rost);
    }
    const tDrevina* d = bank ? bank->RStrom_P(Rost, projekt ? projekt->DrevinyMale() : nullptr) : nullptr;
    if (d) KveteOdMesice = d->JeTrvalka() ? d->TrvCha.KveteOdMesice() : d->Cha.KveteOdMesice();
}

bool tPrehledKveteniZaznam::JeStejny(const tPrehledKveteniZaznam& b) const {
    if (Rost != b.Rost || VyskaOdCm != b.VyskaOdCm || VyskaDoCm != b.VyskaDoCm || TypPolozky != b.TypPolozky)
        return false;
    if (JeTrvalka()) {
        for (int i = 0; i < 5; ++i)
            if (TrvalkaVahyKvetu[i] != b.TrvalkaVahyKvetu[i] ||
                (TrvalkaVahyKvetu[i] != 0 && TrvalkaBarvyKvetu[i] != b.TrvalkaBarvyKvetu[i]))
                return false;
        return TrvalkaStanoviste.IsEqual(b.TrvalkaStanoviste);
    }
    if (JeDrevina()) return DrevinaBarvyKvetuProMesice == b.DrevinaBarvyKvetuProMesice;
    return true;
}

// Rows equal by JeStejny must get the same hash, so a field added here must also be compared
// there. The reverse is not needed: TrvalkaStanoviste is compared but not hashed, which at worst
// puts different rows into one bucket.
uint64_t tPrehledKveteniZaznam::Otisk() const {
    uint64_t h = 14695981039346656037ull;
    const auto pridej = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    pridej(uint16_t(Rost));
    pridej(uint16_t(VyskaOdCm));
    pridej(uint16_t(VyskaDoCm));
    pridej(TypPolozky);
    if (JeTrvalka()) {
        for (int i = 0; i < 5; ++i) {
            pridej(TrvalkaVahyKvetu[i]);
            if (TrvalkaVahyKvetu[i] != 0) pridej(TrvalkaBarvyKvetu[i]);
        }
    } else if (JeDrevina()) {
        for (const uint32_t b : DrevinaBarvyKvetuProMesice) pridej(b);
    }
    return h;
}

uint32_t tPrehledKveteniZaznam::HlavniBarvaKvetuBgra(int aMesic) const {
    if (JeDrevina()) return aMesic >= 1 && aMesic <= 12 ? DrevinaBarvyKvetuProMesice[aMesic - 1] : 0;
    if (!JeTrvalka()) return 0;
    // A perennial's colour does not depend on the month. The heaviest coloured place wins, and the
    // earlier one on a tie: weights 20, 50, 50 give the second place.
    uint32_t barva = TrvalkaBarvyKvetu[0];
    int vaha = TrvalkaVahyKvetu[0];
    for (int i = 1; i < 5; ++i)
        if (TrvalkaBarvyKvetu[i] != 0 && TrvalkaVahyKvetu[i] > vaha) {
            barva = TrvalkaBarvyKvetu[i];
            vaha = TrvalkaVahyKvetu[i];
        }
    return barva;
}

bool tPrehledKveteniZaznam::KveteVMesici(int aMesic) const {
    if (aMesic < 1 || aMesic > 12) return false;
    // A perennial needs both a colour in the row and the month's flag from the bank.
    if (JeTrvalka()) return HlavniBarvaKvetuBgra(aMesic) != 0 && TrvalkaKveteVMesicich[aMesic - 1];
    if (JeDrevina()) return DrevinaBarvyKvetuProMesice[aMesic - 1] != 0;
    return false;
}

tMesiceBoolean tPrehledKveteniZaznam::DejMesiceKveteni() const {
    tMesiceBoolean m{};
    for (int i = 0; i < 12; ++i) m[i] = KveteVMesici(i + 1);
    return m;
}

QString tPrehledKveteniZaznam::VyskaProExport() const {
    if (JeTrvalka()) {
        // 30 and 50 give "30-50 cm"; equal ends or a single known one give one number, and 0
        // counts as unknown.
        if (VyskaOdCm != 0 && VyskaDoCm != 0 && VyskaOdCm != VyskaDoCm)
            return QStringLiteral("%1-%2 cm").arg(VyskaOdCm).arg(VyskaDoCm);
        if (VyskaOdCm != 0) return QStringLiteral("%1 cm").arg(VyskaOdCm);
        if (VyskaDoCm != 0) return QStringLiteral("%1 cm").arg(VyskaDoCm);
        return {};
    }
    // Centimetres become metres with the default locale's decimal sign: 250 gives 2.50 or 2,50.
    if (JeDrevina()) return QLocale().toString(VyskaOdCm / 100.0, 'f', 2) + QStringLiteral(" m");
    return {};
}

// ---- the overview

const tDrevinyMale* tPrehledKveteni::Mala() const { return fProjekt ? fProjekt->DrevinyMale() : nullptr; }

const tPrehledKveteni_Nastaveni* tPrehledKveteni::Nastaveni(const tPrehledKveteni_Nastaveni* aNastaveni) const {
    // Settings passed in win over the project's; without either the result is null, which callers
    // must handle.
    if (aNastaveni) return aNastaveni;
    return fProjekt ? fProjekt->PrehledKveteni() : nullptr;
}

void tPrehledKveteni::Pridej(std::unique_ptr<tPrehledKveteniZaznam> z) {
    // Creates an empty bucket for a new hash. Equal hashes are not enough to drop a row, so each
    // candidate is compared in full.
    std::vector<int>& stejne = fRejstrik[z->Otisk()];
    for (const int i : stejne)
        if (fList[size_t(i)]->JeStejny(*z)) return;
    // Count() is the index the row is about to get, so this must precede the push_back.
    stejne.push_back(Count());
    fList.push_back(std::move(z));
}

void tPrehledKveteni::ObnovRejstrik() {
    fRejstrik.clear();
    for (int i = 0; i < Count(); ++i) fRejstrik[fList[size_t(i)]->Otisk()].push_back(i);
}

void tPrehledKveteni::ZapisDataDreviny(int16_t aRostlina) {
    auto z = std::make_unique<tPrehledKveteniZaznam>();
    z->NastavRostlinu(fBanka, Mala(), aRostlina);
    Pridej(std::move(z));
}

void tPrehledKveteni::ZapisDataKvetiny(int16_t aRostlina, uint32_t aBarvaKvetuBgra) {
    auto z = std::make_unique<tPrehledKveteniZaznam>();
    z->NastavRostlinu(fBanka, Mala(), aRostlina);
    // Must follow NastavRostlinu, which resets the row first. The same plant written with two
    // colours gives two rows, with one colour twice a single row.
    z->TrvalkaNastavBarvuKvetu(aBarvaKvetuBgra);
    Pridej(std::move(z));
}

const tPrehledKveteniZaznam* tPrehledKveteni::DejZaznamProRostlinu(int16_t aRostlina) const {
    for (const auto& z : fList)
        if (z->Rost == aRostlina) return z.get();
    return nullptr;
}

int tPrehledKveteni::IndexStejnehoZaznam(const tPrehledKveteniZaznam& aZaznam) const {
    const auto it = fRejstrik.find(aZaznam.Otisk());
    if (it == fRejstrik.end()) return -1;
    for (const int i : it->second)
        if (fList[size_t(i)]->JeStejny(aZaznam)) return i;
    return -1;
}

void tPrehledKveteni::SestavPrehled(const tPrehledKveteni_Nastaveni* aNastaveni) {
    fList.clear();
    fRejstrik.clear();
    if (!fProjekt) return;
    const tPrehledKveteni_Nastaveni* n = Nastaveni(aNastaveni);
    if (!n) return;
    // Sorting the bank can move its records, so it must come before rows store positions in it.
    if (fBanka && fBanka->Seradit()) fBanka->Serad();
    fProjekt->ZapisBarvyKveteni(*this, n->Zpracovat, n->ZahrnoutDreviny, n->ZahrnoutKvetiny);
    // The sorts below compare Cislo and KveteOdMesice, which are filled here.
    for (auto& z : fList) z->DoplnUdajePodleProjektu(fBanka, fProjekt);

    // Names in the bank's language, case ignored.
    QCollator c = PlantCollator(fBanka ? fBanka->AktJazyk() : quvCestina);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    auto lat = [&c](const auto& a, const auto& b) { return c.compare(a->Lat, b->Lat) < 0; };
    switch (n->Razeni) {
        case tPrehledKveteni_Nastaveni::tRazeni::rPodleCisla:
            // Equal numbers fall back to the Latin name; stable sorting keeps rows of one plant in
            // the order they were written.
            std::stable_sort(fList.begin(), fList.end(), [&](const auto& a, const auto& b) {
                return a->Cislo != b->Cislo ? a->Cislo < b->Cislo : lat(a, b);
            });
            break;
        case tPrehledKveteni_Nastaveni::tRazeni::rPodlePocatku:
            std::stable_sort(fList.begin(), fList.end(), [&](const auto& a, const auto& b) {
                return a->KveteOdMesice != b->KveteOdMesice ? a->KveteOdMesice < b->KveteOdMesice : lat(a, b);
            });
            break;
        default:
            std::stable_sort(fList.begin(), fList.end(), lat);
    }
    // The index holds positions in fList, which the sort has changed.
    ObnovRejstrik();
}

tPrehledKveteniTabulka tPrehledKveteni::DejTabulkuExportu(const tPrehledKveteni_Nastaveni* aNastaveni) const {
    tPrehledKveteniTabulka t;
    const tPrehledKveteni_Nastaveni vychozi;
    const tPrehledKveteni_Nastaveni& n = Nastaveni(aNastaveni) ? *Nastaveni(aNastaveni) : vychozi;
    const bool zkratky = fProjekt && fProjekt->PouzivatZkratky();
    if (n.UvadetCislo) {
        if (!zkratky) t.SloupecCisla = 0;
        t.Hlavicka << (zkratky ? QStringLiteral("Zkratka") : QStringLiteral("Číslo"));
    }
    t.Hlavicka << QStringLiteral("Název");
    if (n.UvadetVysku) t.Hlavicka << QStringLiteral("Výška");
    if (n.UvadetStanovistniOkruhy) t.Hlavicka << QStringLiteral("Stanovištní okruhy");
    // Ranges from 1, with the name alone, to 4 with the number, height and site columns.
    t.PrvniMesic = static_cast<int>(t.Hlavicka.size());
    for (int m = 1; m <= 12; ++m) t.Hlavicka << QStringLiteral("%1.").arg(m);

    const tPrehledKveteniOkraj tenka{tPrehledKveteniOkraj::Tenka, n.BarvaTabulkyBgra};
    tMesiceBoolean nad{};  // flowering months of the row above
    for (const auto& z : fList) {
        std::vector<tPrehledKveteniBunka> radek(static_cast<size_t>(t.Hlavicka.size()));
        // s walks through the cells under the same conditions and in the same order as the
        // headings above; a new column must be added in both places.
        int s = 0;
        if (n.UvadetCislo) {
            if (zkratky) {
                radek[s].Text = z->Zkratka;
            } else if (z->Cislo > 0) {
                radek[s].Text = QString::number(z->Cislo);
                radek[s].Cislo = true;
            }
            ++s;
        }
        radek[s++].Text = z->Lat;
        if (n.UvadetVysku) radek[s++].Text = z->VyskaProExport();
        if (n.UvadetStanovistniOkruhy) radek[s++].Text = z->JeTrvalka() ? z->TrvalkaStanoviste.OkruhyZkratkami() : QString();

        const tDrevina* d = fBanka ? fBanka->RStrom_P(z->Rost, Mala()) : nullptr;
        tMesiceBoolean kvete{};
        if (d) {
            // The record decides: a perennial's month flag, a woody plant's
            // colour code (255 marks the month without a colour).
            for (int m = 0; m < 12; ++m) kvete[m] = d->JeTrvalka() ? d->TrvCha.KvetyMesice[m] : d->Cha.kKvety[m] != 0;
            for (int m = 0; m < 12; ++m) {
                tPrehledKveteniBunka& b = radek[t.PrvniMesic + m];
                const bool predtim = m > 0 && kvete[m - 1];
                if (kvete[m]) {
                    const tPrehledKveteniOkraj stredni{tPrehledKveteniOkraj::Stredni, n.BarvaOhraniceniBgra};
                    b.Text = n.ZnakKveteni;
                    b.BarvaBgra = z->HlavniBarvaKvetuBgra(m + 1);
                    b.Levy = b.Horni = b.Pravy = b.Dolni = stredni;
                    // Flowering from April to June gives April a medium left edge and May and June
                    // thin ones, so the run reads as one framed block.
                    if (predtim) b.Levy.Tloustka = tPrehledKveteniOkraj::Tenka;
                } else {
                    b.Dolni = b.Pravy = tenka;
                    // Top and left stay unset next to a flowering cell, whose medium edge already
                    // lies there.
                    if (!nad[m]) b.Horni = tenka;
                    if (!predtim) b.Levy = tenka;
                }
            }
        }
        // Taken over after the whole row, since the cells above test the previous row's months.
        nad = kvete;
        t.Radky.push_back(std::move(radek));
    }
    return t;
}
