/*
 * Reads two tab-separated tables: one of tree-model definitions by habit name, one of rules that
 * choose a habit for a plant. A static map pairs property names with functions that write the
 * property, and the habit loader feeds it the name=value pairs of a row's third column. Both
 * loaders take their rows from the same reader and raise an error on a row with too few columns.
 * The rule lookup then returns the habit name of the first fitting rule, which is a key for the
 * loaded habits.
 */
#include "plantlook/tree_model_habits.h"

#include <QFile>
#include <QStringList>
#include <functional>

#include "canvas/material.h"
#include "platform/errors.h"

namespace {

using tNastaveni = std::function<void(tModelStromuDefinice&, double)>;

// Built once, on the first call, and shared read-only afterwards. The keys are the words the habit
// table uses, so renaming one here also changes what the table may contain.
const std::map<QString, tNastaveni>& NastaveniParametru() {
    static const std::map<QString, tNastaveni> m = [] {
        std::map<QString, tNastaveni> n;
// FV_PAR(DosahMin) stores under "DosahMin" a call of d.SetDosahMin, with the number converted to
// the type of d.fDosahMin. An integral field therefore loses the fraction: 2.7 becomes 2.
#define FV_PAR(Nazev) n[QStringLiteral(#Nazev)] = [](tModelStromuDefinice& d, double v) { d.Set##Nazev(decltype(d.f##Nazev)(v)); };
        FV_PAR(KorunaNepravidelnost) FV_PAR(KorunaNepravidelnostVyhlazeni) FV_PAR(NahodnaChybaRustu) FV_PAR(KmenyPocet)
        FV_PAR(KmenyVariabilita) FV_PAR(KmenyTloustka) FV_PAR(AtraktoryPocet) FV_PAR(AtraktoryProbuzeniPodil)
        FV_PAR(AtraktoryProbuzeniMin) FV_PAR(AtraktoryProbuzeniMax) FV_PAR(DosahMin) FV_PAR(DosahMax)
        FV_PAR(OdumreniMin) FV_PAR(OdumreniMax) FV_PAR(VodorovneRozmisteni) FV_PAR(SvisleRozmisteni)
        FV_PAR(Prirustek) FV_PAR(TropismusZ) FV_PAR(PreferenceStredu) FV_PAR(OpravdovyRust)
        FV_PAR(PosunUzluZpetAKoef) FV_PAR(PosunUzluZpetAPocet) FV_PAR(PosunUzluZpetBKoef) FV_PAR(PosunUzluZpetBPocet)
        FV_PAR(SpojovaniVetviKoeficient) FV_PAR(OptimalizaceRovnych) FV_PAR(OptimalizaceBlizkych)
        FV_PAR(TexturuKmeneOpakovatMax) FV_PAR(VelikostListuMetry) FV_PAR(RozestupListuMetry) FV_PAR(MiraOlisteni)
        FV_PAR(OsaListuZplosteniVodorovnych) FV_PAR(OsaListuSvisleMin) FV_PAR(OsaListuSvisleMax)
        FV_PAR(OsaListuSmerVetveMin) FV_PAR(OsaListuSmerVetveMax) FV_PAR(NormalaListuSmerVetveMin)
        FV_PAR(NormalaListuSmerVetveMax) FV_PAR(NormalaListuSvisleMin) FV_PAR(NormalaListuSvisleMax)
        FV_PAR(NormalaListuOdKmeneMin) FV_PAR(NormalaListuOdKmeneMax)
#undef FV_PAR
        n[QStringLiteral("PouzitMaterialKmene")] = [](tModelStromuDefinice& d, double v) { d.PouzitMaterialKmene = v != 0; };
        n[QStringLiteral("MaterialKmene")] = [](tModelStromuDefinice& d, double v) { d.MaterialKmene->SetTextInt(int16_t(v)); };
        n[QStringLiteral("MaterialListu")] = [](tModelStromuDefinice& d, double v) { d.MaterialListu->SetTextInt(int16_t(v)); };
        n[QStringLiteral("OpravitMaterialKmene")] = [](tModelStromuDefinice& d, double v) { d.OpravitMaterialKmene = v != 0; };
        n[QStringLiteral("OpravitMaterialListu")] = [](tModelStromuDefinice& d, double v) { d.OpravitMaterialListu = v != 0; };
        return n;
    }();
    return m;
}

/// The rows of a tab-separated UTF-8 table without its header.
std::vector<QStringList> RadkyTabulky(const QString& aSoubor) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) RaiseError(QStringLiteral("Soubor %1 nelze otevřít.").arg(aSoubor));
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    std::vector<QStringList> v;
    for (int i = 1; i < radky.size(); ++i) {
        const QString r = radky[i].trimmed();
        // The untrimmed row is split, so empty leading or trailing columns keep their places. A
        // carriage return stays in the last field, which is why the loaders trim values.
        if (!r.isEmpty()) v.push_back(radky[i].split(QLatin1Char('\t')));
    }
    return v;
}

}  // namespace

bool NastavParametrModeluStromu(tModelStromuDefinice& d, const QString& aNazev, const QString& aHodnota) {
    const auto& m = NastaveniParametru();
    const auto it = m.find(aNazev);
    bool ok = false;
    const double v = aHodnota.toDouble(&ok);
    // Both checks come before the write, so a refused parameter leaves the definition as it was.
    if (it == m.end() || !ok) return false;
    it->second(d, v);
    return true;
}

std::map<QString, tModelStromuDefinice> NactiZvykyModeluStromu(const QString& aSoubor) {
    std::map<QString, tModelStromuDefinice> zvyky;
    for (const QStringList& r : RadkyTabulky(aSoubor)) {
        if (r.size() < 3) RaiseError(QStringLiteral("Řádek zvyku %1 nemá tři sloupce.").arg(r.value(0)));
        // A fresh definition per row: parameters the row doesn't name keep their defaults and
        // nothing carries over from the row before.
        tModelStromuDefinice d;
        // Spaces separate the pairs, as in "DosahMin=2 DosahMax=5", so none may stand around the
        // equals sign: "DosahMin = 2" falls into three parts and the first raises the error.
        for (const QString& p : r[2].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int rovno = p.indexOf(QLatin1Char('='));
            if (rovno < 0 || !NastavParametrModeluStromu(d, p.left(rovno), p.mid(rovno + 1).trimmed()))
                RaiseError(QStringLiteral("Zvyk %1: neznámý parametr %2.").arg(r[0], p));
        }
        // A later row with the same name replaces the earlier one.
        zvyky[r[0].trimmed()] = d;
    }
    return zvyky;
}

std::vector<tPravidloZvykuStromu> NactiPravidlaZvykuStromu(const QString& aSoubor) {
    std::vector<tPravidloZvykuStromu> v;
    for (const QStringList& r : RadkyTabulky(aSoubor)) {
        if (r.size() < 5) RaiseError(QStringLiteral("Pravidlo %1 nemá pět sloupců.").arg(r.join(QLatin1Char(' '))));
        v.push_back({r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), r[3].trimmed(), r[4].trimmed()});
    }
    return v;
}

QString ZvykStromuProRostlinu(const std::vector<tPravidloZvykuStromu>& aPravidla, const QString& aSkupina,
                              const QString& aVzrust, const QString& aKoruna, const QString& aBotanickyNazev) {
    // The genus is the text before the first space: "Betula pendula" gives "Betula".
    const QString rod = aBotanickyNazev.section(QLatin1Char(' '), 0, 0);
    auto sedi = [](const QString& vzor, const QString& hodnota) { return vzor == QLatin1String("*") || vzor == hodnota; };
    // The first fit wins, so a rule with more "*" patterns must stand below the specific ones it
    // would otherwise hide.
    for (const auto& p : aPravidla)
        if (sedi(p.Skupina, aSkupina) && sedi(p.Vzrust, aVzrust) && sedi(p.Koruna, aKoruna) && sedi(p.Rod, rod))
            return p.Zvyk;
    return {};
}
