/*
 * Lists a project's visible plant elements for the overview window, filters and sorts them, and
 * serves the grid cells and the clipboard text. Sestav turns the filter's name lines into patterns
 * with VzoryNazvu, groups them in tVzoryNazvu and asks ProslaFiltrem about an element when
 * filtering is on. The items and fProjekt are plain pointers to elements, plant data, databank
 * records and the project, so the cells may be read only while those exist; after elements are
 * removed Sestav must run again before Bunka or TextProSchranku.
 */
#include "inventory/plant_overview.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "document/element_root.h"
#include "document/project.h"
#include "plantdb/botanical_names.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {

tSluzba<const iOknoPrehleduRostlin, iOknoPrehleduRostlin> gOknoPrehledu("okno přehledu rostlin");

// Built at the first call and kept, because sorting asks for it at every comparison of two names.
const QCollator& CeskyKolator() {
    static const QCollator kolator = [] {
        QCollator k(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        k.setCaseSensitivity(Qt::CaseSensitive);
        return k;
    }();
    return kolator;
}

// Sizes are stored in centimetres: 250 gives 2.50, with the decimal sign of the default locale.
QString Metry(int16_t cm) { return QLocale().toString(cm / 100.0, 'f', 2); }

// The numbers are the element kinds returned by WhoAmI; a kind not listed leaves the cell empty.
QString TypVysadby(uint16_t kod) {
    switch (kod) {
        case 19: return QString::fromUtf8("Ř");
        case 16: return QStringLiteral("S");
        case 21: return QStringLiteral("KZ");
        default: return {};
    }
}

}  // namespace

int PorovnejCesky(const QString& a, const QString& b) { return CeskyKolator().compare(a, b); }

QStringList tPrehledRostlinProjektu::VzoryNazvu(const QString& aNazvy) {
    QStringList vzory;
    for (const QString& radek : aNazvy.split(QLatin1Char('\n'))) {
        // Trimming also removes the CR of a CR LF line end, which would otherwise become part of
        // the pattern.
        const QString t = radek.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char(';'))) continue;
        vzory.append(NormalizeBotanicalName(t + QStringLiteral(".*")));
    }
    return vzory;
}

namespace {

/// The first word of a normalised name or pattern.
QStringView PrvniSlovo(const QString& aText) {
    // The result is a view into aText, so it is valid only while that string lives unchanged.
    const qsizetype s = aText.indexOf(QLatin1Char(' '));
    return s < 0 ? QStringView(aText) : QStringView(aText).left(s);
}

}  // namespace

// The groups hold indices into fVzory rather than copies, so the list must not change after
// construction.
tVzoryNazvu::tVzoryNazvu(QStringList aVzory) : fVzory(std::move(aVzory)) {
    // A plain first word matches the same word, an abbreviated one the words
    // its letters begin, "*" every word (BotanicalNamesMatch).
    for (int i = 0; i < fVzory.size(); ++i) {
        const QStringView slovo = PrvniSlovo(fVzory[i]);
        const qsizetype tecka = slovo.indexOf(QLatin1Char('.'));
        if (slovo == u"*")
            fVzdy.push_back(i);
        else if (tecka < 0)
            fCela[slovo.toString()].push_back(i);
        else {
            // Filed under the letters before the first dot: "A. platanoides" goes under "A" and
            // "Acer.*" under "Acer". A word that begins with a dot gets the empty key.
            fZkracena[slovo.left(tecka).toString()].push_back(i);
            fNejdelsiZkratka = std::max(fNejdelsiZkratka, tecka);
        }
    }
}

bool tVzoryNazvu::Splnuje(const QString& aNazev) const {
    // The groups only narrow down the candidates; BotanicalNamesMatch still decides on the whole
    // name.
    const auto shoda = [&](const QList<int>& aVzory) {
        return std::any_of(aVzory.begin(), aVzory.end(), [&](int i) { return BotanicalNamesMatch(fVzory[i], aNazev); });
    };
    const QStringView slovo = PrvniSlovo(aNazev);
    // a name abbreviated or "*" itself, or without a word, is matched by its patterns one by one
    if (slovo.isEmpty() || slovo == u"*" || slovo.contains(QLatin1Char('.')))
        return std::any_of(fVzory.begin(), fVzory.end(),
                           [&](const QString& v) { return BotanicalNamesMatch(v, aNazev); });
    if (shoda(fVzdy)) return true;
    if (const auto it = fCela.constFind(slovo.toString()); it != fCela.cend() && shoda(*it)) return true;
    // Tries the beginnings of the first word as keys, up to the longest abbreviation stored. For
    // "Acer" and a longest of 2 these are the empty text, "A" and "Ac".
    for (qsizetype k = 0; k <= std::min(slovo.size(), fNejdelsiZkratka); ++k)
        if (const auto it = fZkracena.constFind(slovo.left(k).toString()); it != fZkracena.cend() && shoda(*it))
            return true;
    return false;
}

// A limit of 0 means no limit, and the limits themselves pass. The stored sizes are compared, so a
// plant whose height was never entered (0) fails any positive lower limit.
bool tPrehledRostlinProjektu::ProslaFiltrem(const tRostlinyFiltr& f, const tVzoryNazvu& aVzory, const tRostlinaObj& r,
                                            const tDrevina* aDrevina) {
    if (f.VyskaOd != 0 && r.Vyska < f.VyskaOd) return false;
    if (f.VyskaDo != 0 && r.Vyska > f.VyskaDo) return false;
    if (f.SirkaOd != 0 && r.Sirka < f.SirkaOd) return false;
    if (f.SirkaDo != 0 && r.Sirka > f.SirkaDo) return false;
    if (f.VekOd != 0 && r.Vek < f.VekOd) return false;
    if (f.VekDo != 0 && r.Vek > f.VekDo) return false;
    // A set with nothing ticked sets no condition.
    if (f.SadHodnoty.any() && !f.SadHodnoty.test(r.DejInventarizaci().SadHodnota)) return false;
    if (f.DidHodnoty.any() && !f.DidHodnoty.test(r.DejInventarizaci().DidaktickaHodnota)) return false;
    if (aVzory.Prazdne()) return true;
    // A plant without a record has no name to compare, so it fails as soon as the filter holds a
    // pattern.
    if (!aDrevina) return false;
    return aVzory.Splnuje(NormalizeBotanicalName(DrevinaLatinName(*aDrevina)));
}

void tPrehledRostlinProjektu::Sestav(tProjekt& aProjekt, bool aFiltrovat, const tDreviny* aBanka) {
    fProjekt = &aProjekt;
    fPolozky.clear();
    fCelkem = 0;
    // Prepared once for the whole list, so the filter text is not split and normalised again for
    // each plant.
    const tVzoryNazvu vzory(VzoryNazvu(aProjekt.RostlinyFiltr.Nazvy));
    const tPrvky& prvky = aProjekt.VsechnyPrvky;
    for (int i = 0; i < prvky.Count(); ++i) {
        tObjektQv* p = prvky[i];
        if (!p || !p->JeViditelny(&aProjekt, nullptr)) continue;
        tPolozkaPrehleduRostlin pol;
        pol.Prvek = p;
        if (p->DejRostlinu(pol.Rostlina, pol.Pocet) < 0 || !pol.Rostlina) continue;
        if (pol.Rostlina->Par & tRostlinaObj::kNezahrnovatDoSeznamu) continue;
        pol.Drevina = aBanka ? aBanka->RStrom_P(pol.Rostlina->Rost, aProjekt.DrevinyMale.get()) : nullptr;
        // Counted before the filter, so Celkem() is the number of listable plants and
        // Polozky().size() the number shown.
        ++fCelkem;
        if (aFiltrovat && !ProslaFiltrem(aProjekt.RostlinyFiltr, vzory, *pol.Rostlina, pol.Drevina)) continue;
        fPolozky.push_back(pol);
    }
    // Elements without a record keep their place among themselves.
    std::stable_sort(fPolozky.begin(), fPolozky.end(),
                     [](const tPolozkaPrehleduRostlin& a, const tPolozkaPrehleduRostlin& b) {
                         if (a.Drevina && b.Drevina)
                             return PorovnejCesky(DrevinaLatinName(*a.Drevina), DrevinaLatinName(*b.Drevina)) < 0;
                         // False sorts before true, so elements with a record come first and those
                         // without one go to the end.
                         return !a.Drevina < !b.Drevina;
                     });
}

QString tPrehledRostlinProjektu::Bunka(int aRadek, int aSloupec) const {
    if (aRadek == 0) {
        static const char* const kHlavicka[kPocetSloupcu] = {
            "Číslo", "Vědecký název", "Národní název",       "Počet",   "Výška", "Šířka",
            "Typ",   "Vrstva",        "Nákupní specifikace", "Komentář"};
        return aSloupec >= 0 && aSloupec < kPocetSloupcu ? QString::fromUtf8(kHlavicka[aSloupec]) : QString();
    }
    if (aRadek < 1 || aRadek > int(fPolozky.size())) return {};
    // Grid rows count from 1 and items from 0. The number in the first cell is the place in the
    // current order, so it changes when the list is rebuilt differently.
    const tPolozkaPrehleduRostlin& p = fPolozky[size_t(aRadek - 1)];
    switch (aSloupec) {
        case 0: return QString::number(aRadek);
        case 1: return p.Drevina ? DrevinaLatinName(*p.Drevina) : QString();
        case 2: return p.Drevina ? DrevinaNationalName(*p.Drevina) : QString();
        case 3: return QString::number(p.Pocet);
        case 4: return Metry(p.Rostlina->Vyska);
        case 5: return Metry(p.Rostlina->Sirka);
        case 6: return TypVysadby(p.Prvek->WhoAmI(nullptr, fProjekt));
        case 7: {
            const int v = p.Prvek->Vrstva;
            // A layer index outside the project's layers gives an empty cell.
            return fProjekt && v >= 0 && v < fProjekt->Vrstvy.Count() ? fProjekt->Vrstvy.NazevVrstvy(v) : QString();
        }
        case 8: return p.Prvek->DejNakupniSpecifikaci();
        case 9: return p.Prvek->KomentarKPrvku;
        default: return {};
    }
}

QString tPrehledRostlinProjektu::TextProSchranku() const {
    QString text;
    // Row 0 is the header, hence "<=": an empty list still gives one line.
    for (int r = 0; r <= int(fPolozky.size()); ++r) {
        for (int s = 0; s < kPocetSloupcu; ++s) {
            if (s) text += QLatin1Char('\t');
            text += Bunka(r, s);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

void iOknoPrehleduRostlin::Otevri(tProjekt&, iOknoProjektu*) const { ShowNotAvailable(); }
void InstalujOknoPrehleduRostlin(const iOknoPrehleduRostlin* aSluzba) { gOknoPrehledu.Instaluj(aSluzba); }
void OtevriPrehledRostlin(tProjekt& aProjekt, iOknoProjektu* aOkno) { gOknoPrehledu().Otevri(aProjekt, aOkno); }
