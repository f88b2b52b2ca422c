#include "plantdb/botanical_names.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plantdb/plant_databank.h"

namespace {

/// Letters a-z upper-cased, every other character kept.
QString UpperAZ(const QString& text) {
    QString t = text;
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return t;
}

/// The first word of a rest (up to its first space) and the rest after that space.
QStringView TakeWord(QStringView& rest) {
    const qsizetype s = rest.indexOf(QLatin1Char(' '));
    const QStringView word = s < 0 ? rest : rest.left(s);
    rest = s < 0 ? QStringView() : rest.mid(s + 1);
    return word;
}

double PrefixSimilarityOfNames(const QString& a, const QString& b) {
    const QString x = a.toUpper(), y = b.toUpper();
    if (x.isEmpty() || y.isEmpty()) return x == y ? 1.0 : 0.0;
    qsizetype n = 0;
    while (n < x.size() && n < y.size() && x[n] == y[n]) ++n;
    return double(n) / double(std::max(x.size(), y.size()));
}

double SizeShare(int x, int y) { return x + y > 0 ? 2.0 * std::min(x, y) / (x + y) : 0.0; }

}  // namespace

QString NormalizeBotanicalName(const QString& text) {
    QString t = UpperAZ(text);
    t.replace(QLatin1Char('.'), QStringLiteral(". "));
    t.replace(QLatin1Char('*'), QStringLiteral(" * "));
    t.replace(QChar(0x00B4), QLatin1Char(' '));
    t.replace(QLatin1Char('\''), QLatin1Char(' '));
    for (const char* rank : {" V.", " F.", " X ", " SSP.", " VAR."}) t.replace(QLatin1String(rank), QStringLiteral(" "));
    for (;;) {
        const qsizetype open = t.indexOf(QLatin1Char('('));
        const qsizetype close = t.indexOf(QLatin1Char(')'));
        if (open < 0 || close < 0 || close < open) break;
        t.replace(open, close - open + 1, QStringLiteral(" "));
    }
    return t.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

bool BotanicalNamesMatch(const QString& a, const QString& b) {
    QStringView ra = a, rb = b;
    for (;;) {
        const QStringView wa = TakeWord(ra), wb = TakeWord(rb);
        if (wa == u"*" || wb == u"*") return true;
        const qsizetype p = wa.indexOf(QLatin1Char('.')), q = wb.indexOf(QLatin1Char('.'));
        bool equal;
        if (p < 0 && q < 0)
            equal = wa == wb;
        else {
            // Characters before the (first) dot of the abbreviation are compared.
            const qsizetype k = p < 0 ? q : (q < 0 ? p : std::min(p, q));
            equal = wa.left(k) == wb.left(k);
        }
        if (!equal) return false;
        if (ra.isEmpty() && rb.isEmpty()) return true;
    }
}

int32_t PlantSimilarity(const tDrevina* a, const tDrevina* b) {
    if (!a || !b) return 0;
    double s = 5.0 * PrefixSimilarityOfNames(DrevinaLatinName(*a), DrevinaLatinName(*b));
    double full;
    if (a->JeDrevina() && b->JeDrevina()) {
        if (a->Cha.Typ == b->Cha.Typ) s += 5;
        if (a->Cha.Stalezel == b->Cha.Stalezel) s += 1;
        s += SizeShare(a->Cha.Vyska, b->Cha.Vyska) + SizeShare(a->Cha.Sirka, b->Cha.Sirka) +
             SizeShare(a->Cha.Vek, b->Cha.Vek);
        full = 14;
    } else if (a->JeTrvalka() && b->JeTrvalka()) {
        if (a->TrvCha.Typ == b->TrvCha.Typ) s += 5;
        if (a->TrvCha.Stalezel == b->TrvCha.Stalezel) s += 1;
        s += SizeShare(a->TrvCha.VyskaOd + a->TrvCha.VyskaDo, b->TrvCha.VyskaOd + b->TrvCha.VyskaDo);
        full = 12;
    } else {
        return 0;
    }
    return static_cast<int32_t>(std::nearbyint(s / full * 1000000.0));
}

// ---- the bank's name services

namespace {

/// The first word of a normalised name.
QStringView FirstWord(const QString& name) {
    const qsizetype s = name.indexOf(QLatin1Char(' '));
    return s < 0 ? QStringView(name) : QStringView(name).left(s);
}

/// A first word that BotanicalNamesMatch compares other than for equality.
bool IsSpecialFirstWord(QStringView word) { return word == u"*" || word.contains(QLatin1Char('.')); }

}  // namespace

const tDreviny::tRejstrikNazvu& tDreviny::RejstrikNazvu() {
    ZajistiSerazeni();
    if (fRejstrikNazvu) return *fRejstrikNazvu;
    auto r = std::make_unique<tRejstrikNazvu>();
    const int n = PocetPolozekCelkem();
    r->Nazvy.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        r->Nazvy.push_back(NormalizeBotanicalName(DrevinaLatinName(*fList[fLatKey[i]])));
        const QString& name = r->Nazvy.back();
        if (name.isEmpty()) continue;  // matches nothing
        const QStringView word = FirstWord(name);
        if (IsSpecialFirstWord(word))
            r->Zvlastni.push_back(i);
        else
            r->PodlePrvnihoSlova.emplace_back(word.toString(), i);
    }
    std::sort(r->PodlePrvnihoSlova.begin(), r->PodlePrvnihoSlova.end());
    fRejstrikNazvu = std::move(r);
    return *fRejstrikNazvu;
}

int tDreviny::NajdiNejpodobnejsi(const QString& text) {
    const QString q = NormalizeBotanicalName(text);
    ZajistiSerazeni();
    const int n = PocetPolozekCelkem();
    if (n == 0 || q.isEmpty()) return -1;
    // Every matching name begins with the first word of the text (up to its
    // dot when abbreviated), so the search starts at the first name that
    // does not sort before that word. Starting at the whole text instead
    // would pass over a cultivar the text names without its quotes, which
    // sorts before the unquoted text.
    QString prvni = q.left(q.indexOf(QLatin1Char(' ')));
    if (const qsizetype dot = prvni.indexOf(QLatin1Char('.')); dot >= 0) prvni.truncate(dot);
    if (prvni == QLatin1String("*")) prvni.clear();
    int lo = 0, hi = n - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fCollator.compare(UpperAZ(DrevinaLatinName(*fList[fLatKey[mid]])), prvni) < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    lo = std::min(lo, n - 1);
    const tRejstrikNazvu& r = RejstrikNazvu();
    // The first name from there on that matches. A plain first word of the
    // text matches only the same word or a special one, an abbreviated one
    // only the words it begins or a special one; "*" matches every name.
    const QStringView slovo = FirstWord(q);
    if (slovo == u"*") {
        for (int i = lo; i < n; ++i)
            if (!r.Nazvy[size_t(i)].isEmpty() && BotanicalNamesMatch(q, r.Nazvy[size_t(i)])) return fLatKey[i];
        return -1;
    }
    const qsizetype tecka = slovo.indexOf(QLatin1Char('.'));
    const QStringView zacatek = tecka < 0 ? slovo : slovo.left(tecka);
    auto od =
        std::lower_bound(r.PodlePrvnihoSlova.begin(), r.PodlePrvnihoSlova.end(), zacatek,
                         [](const std::pair<QString, int>& a, QStringView b) { return QStringView(a.first) < b; });
    std::vector<int> kandidati;
    for (auto it = od; it != r.PodlePrvnihoSlova.end(); ++it) {
        if (tecka < 0 ? QStringView(it->first) != zacatek : !it->first.startsWith(zacatek)) break;
        if (it->second >= lo) kandidati.push_back(it->second);
    }
    // the same word's positions are in order already
    if (tecka >= 0) std::sort(kandidati.begin(), kandidati.end());
    const auto zvlastni = std::lower_bound(r.Zvlastni.begin(), r.Zvlastni.end(), lo);
    kandidati.insert(kandidati.end(), zvlastni, r.Zvlastni.end());
    std::inplace_merge(kandidati.begin(), kandidati.end() - (r.Zvlastni.end() - zvlastni), kandidati.end());
    for (const int i : kandidati)
        if (BotanicalNamesMatch(q, r.Nazvy[size_t(i)])) return fLatKey[i];
    return -1;
}

QString tDreviny::OdstranDruhovyNazev(const QString& name) {
    const QString t = name.trimmed();
    const qsizetype s = t.indexOf(QLatin1Char(' '));
    if (s < 0) return t;
    qsizetype c = t.indexOf(QLatin1Char('\''));
    if (c < 0) c = t.indexOf(QLatin1Char('"'));
    if (s < c) return t.left(s + 1) + t.mid(c);
    return t.left(s).trimmed();
}

QString tDreviny::DoplnKultivarKNarodnimuNazvu(const QString& lat, const QString& ces) {
    const qsizetype a = lat.indexOf(QLatin1Char('\'')), d = lat.indexOf(QLatin1Char('"'));
    const qsizetype c = a < 0 ? d : (d < 0 ? a : std::min(a, d));
    if (c < 0) return ces;
    return ces.trimmed() + QLatin1Char(' ') + lat.mid(c);
}

QString tDreviny::NazevBezKultivaru(const QString& name) {
    QString t = name;
    const qsizetype a = t.indexOf(QLatin1Char('\''));
    if (a >= 0) t.truncate(a);
    const qsizetype d = t.indexOf(QLatin1Char('"'));
    if (d >= 0) t.truncate(d);
    return t.trimmed();
}
