/*
 * Prepares and evaluates a plant recognition run. Choosing the plants draws records from the bank
 * at random and passes each through the taxon filter, the category filter and the photo search,
 * keeping those that have a photo left. For a chosen plant the offered names are then drawn from
 * the records most similar to it. The random choices in both steps come from the function passed
 * in, so a fixed function gives a repeatable run.
 */
#include "plantdb/recognition_test.h"

#include <QRandomGenerator>
#include <algorithm>

#include "plantdb/botanical_names.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/plant_record.h"

int NahodneCislo(int n) { return n <= 0 ? 0 : int(QRandomGenerator::global()->bounded(n)); }

bool JeZadanyTaxon(const QString& aNazev, bool aJenZadaneTaxony, const QStringList& aTaxony) {
    if (!aJenZadaneTaxony) return true;
    const QString nazev = aNazev.trimmed().toUpper();
    // With the filter on, an empty list lets nothing through.
    for (const QString& radek : aTaxony) {
        const QString t = radek.trimmed().toUpper();
        const qsizetype hvezda = t.indexOf(QLatin1Char('*'));
        // For the line "Acer*" the star is at 4, so the first four letters are compared and "Acer
        // campestre" passes. Text after the star is ignored, and a lone "*" admits every name.
        if (hvezda >= 0 ? nazev.left(hvezda) == t.left(hvezda) && nazev.size() >= hvezda : nazev == t) return true;
    }
    return false;
}

bool ProchaziKategorii(const tDrevina& d, const tNastaveniZkouseni& n) {
    if (d.TypPolozky == tDrevina::kTrvalka) {
        // Types 0 to 4 have their own switch; from 5 up the plant counts among the other plants.
        // Woody kinds above 2, in contrast, pass regardless of the settings.
        const uint8_t t = d.TrvCha.Typ;
        return t < n.Trvalky.size() ? n.Trvalky[t] : n.OstatniRostliny;
    }
    switch (d.Cha.Typ) {
        case 0: return n.Jehlicnate;
        case 1: return n.Listnate;
        case 2: return n.OstatniRostliny;
        default: return true;
    }
}

void FotkyRostlinyKeZkouseni(const tDrevina& d, const tNastaveniZkouseni& n, const tZdrojeFotek& z,
                             const tNahoda& aNahoda, std::vector<const tFotka*>& aFotky) {
    aFotky.clear();
    const uint8_t skupina = PlantRecordGroup(d);
    if (n.FotoQuv) z.Quv.DejFotografie(skupina, d.Cislo, d.Zadal, aFotky, false);
    if (n.FotoJehlicnany) z.Jehlicnany.DejFotografie(skupina, d.Cislo, d.Zadal, aFotky, false);
    std::erase_if(aFotky, [&](const tFotka* f) {
        // The range is tested first, so the set is asked only about types 0 to 15.
        return int(f->Typ) > 15 || !n.PovoleneTypyFotek.Contains(f->Typ);
    });
    if (!n.OmezenyPocet) return;
    // A limit of zero or less counts as 1, so the limit alone never leaves a plant without photos.
    // With five photos and a limit of 2, three are removed and the other two keep their order.
    const size_t nejvic = size_t(std::max(n.MaxFotografii, 1));
    while (aFotky.size() > nejvic) aFotky.erase(aFotky.begin() + aNahoda(int(aFotky.size())));
}

tVyberZkouseni VyberRostlinyKeZkouseni(const tDreviny& aBanka, const tNastaveniZkouseni& n,
                                       const tZdrojeFotek& z, const tNahoda& aNahoda) {
    tVyberZkouseni v;
    const size_t chci = size_t(n.Zkouseni ? std::max(n.Pocet, 1) : 9999);
    std::vector<int> kandidati(size_t(aBanka.PocetPolozekCelkem()));
    for (size_t i = 0; i < kandidati.size(); ++i) kandidati[i] = int(i);
    std::vector<const tFotka*> fotky;
    while (!kandidati.empty() && v.VybraneRostliny.size() < chci) {
        // The drawn position is clamped to the list. Each candidate is removed once drawn, whether
        // it is accepted or not, so no plant repeats and the loop ends even when too few qualify;
        // the result may then be shorter than wanted.
        const size_t k = size_t(std::clamp(aNahoda(int(kandidati.size())), 0, int(kandidati.size()) - 1));
        const int r = kandidati[k];
        kandidati.erase(kandidati.begin() + std::ptrdiff_t(k));
        const tDrevina* d = aBanka.RStrom_P(r);
        if (!d || !JeZadanyTaxon(DrevinaLatinName(*d), n.JenZadaneTaxony, n.VybraneTaxony) ||
            !ProchaziKategorii(*d, n))
            continue;
        FotkyRostlinyKeZkouseni(*d, n, z, aNahoda, fotky);
        if (fotky.empty()) continue;
        v.VybraneRostliny.push_back(r);
        // Added in step with the plant above: the photos at an index belong to the plant at the
        // same index.
        v.Fotky.push_back(fotky);
    }
    return v;
}

std::vector<int> NabizeneNazvy(const tDreviny& aBanka, int aRostlina, int aPocetVariant, int aObtiznost,
                               const tNahoda& aNahoda) {
    struct tVarianta {
        int Rostlina;
        int Podobnost;
    };
    const tDrevina* p = aBanka.RStrom_P(aRostlina);
    std::vector<tVarianta> kandidati;
    // If the asked plant has no record, the similarity is 0 throughout and the sort leaves the
    // bank's order.
    for (int j = 0; j < aBanka.PocetPolozekCelkem(); ++j)
        kandidati.push_back({j, p ? PlantSimilarity(p, aBanka.RStrom_P(j)) : 0});
    std::sort(kandidati.begin(), kandidati.end(), [](const tVarianta& a, const tVarianta& b) {
        // Equal similarity is decided by index, which keeps the order, and so the draw,
        // repeatable.
        return a.Podobnost != b.Podobnost ? a.Podobnost > b.Podobnost : a.Rostlina < b.Rostlina;
    });
    std::vector<int> seznam{aRostlina};
    // The draw covers the first 1/k of the sorted candidates. Difficulty 2 gives k = 10, so 200
    // candidates leave the 20 most similar; difficulty 0 gives k = 1 and the whole bank. When the
    // share rounds down to nothing, the most similar one left is taken.
    const int k = std::max(5 * aObtiznost, 1);
    while (int(seznam.size()) < aPocetVariant && !kandidati.empty()) {
        const int rozsah = int(kandidati.size()) / k;
        const size_t i = size_t(rozsah > 0 ? std::clamp(aNahoda(rozsah), 0, rozsah - 1) : 0);
        const int r = kandidati[i].Rostlina;
        // The asked plant is among the candidates as well and must not be offered twice. A skipped
        // candidate is still erased below, so the loop moves on.
        if (std::find(seznam.begin(), seznam.end(), r) == seznam.end()) seznam.push_back(r);
        kandidati.erase(kandidati.begin() + std::ptrdiff_t(i));
    }
    const int n = int(seznam.size());
    // Swaps random pairs so that the asked plant does not stay first; both positions may be the
    // same, which changes nothing.
    for (int i = 0; i < n; ++i) std::swap(seznam[size_t(aNahoda(n))], seznam[size_t(aNahoda(n))]);
    return seznam;
}

QString TextZbyvajicihoCasu(qint64 ms) {
    if (ms < 0) return QStringLiteral("-");
    // Part seconds are dropped: 65 999 ms shows as 1:05, and 3 725 000 ms as 1:02:05.
    const qint64 s = ms / 1000;
    const QString mmss = QStringLiteral("%1:%2").arg((s / 60) % 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    if (s < 3600) return mmss;
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s / 60) % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

int PocetSpravnychOdpovedi(const std::vector<int>& aVybrane, const std::vector<int>& aOdpovedi) {
    int n = 0;
    for (size_t i = 0; i < aVybrane.size(); ++i)
        if (i < aOdpovedi.size() && aOdpovedi[i] == aVybrane[i]) ++n;
    return n;
}
