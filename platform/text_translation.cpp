#include "platform/text_translation.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kMaxPamet = 50000;

/// A trailing part a text keeps untranslated around its core.
qsizetype DelkaKonce(const QString& s) {
    for (const char* konec : {"...", ":", " *", "*", "…", "?", "!", "."})
        if (s.endsWith(QLatin1String(konec)) && s.size() > qsizetype(strlen(konec))) return qsizetype(strlen(konec));
    return 0;
}

/// A text without its mnemonic and its trailing "...".
QString Holy(QString aText) {
    aText.remove(QLatin1Char('&'));
    if (aText.endsWith(QLatin1String("..."))) aText.chop(3);
    else if (aText.endsWith(QChar(0x2026))) aText.chop(1);
    return aText;
}

std::shared_ptr<const tTabulkaPrekladu>& VPlatnosti() {
    static std::shared_ptr<const tTabulkaPrekladu> t = std::make_shared<tTabulkaPrekladu>();
    return t;
}

}  // namespace

std::vector<tTabulkaPrekladu::tMisto> tTabulkaPrekladu::Mista(const QString& aText) {
    // "%1" ... "%9", a format's conversion ("%d", "%.2f", "%.2n", "%s": the k-th
    // of them numbered 10 + k in both texts) and its "%%"
    static const QRegularExpression misto(QStringLiteral("%(?:([1-9])|%|[-+0#]*\\d*(?:\\.\\d+)?[dfsgiuxn])"));
    std::vector<tMisto> v;
    int formatu = 0;
    for (auto i = misto.globalMatch(aText); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        const int cislo = m.capturedLength(1) ? m.captured(1).toInt() : m.captured() == QLatin1String("%%") ? 0 : 10 + formatu++;
        v.push_back({m.capturedStart(), m.capturedLength(), cislo});
    }
    return v;
}

void tTabulkaPrekladu::Pridej(const QString& aCesky, const QString& aPreklad) {
    if (aCesky.isEmpty() || aPreklad.isEmpty()) return;
    fPresne.insert(aCesky, aPreklad);
    fPreklady.insert(aPreklad);
    // a part the program appends to another text (" primární", " (chyba při načítání)")
    if (aCesky.size() > 3 && aCesky[0].isSpace() && !aCesky.trimmed().isEmpty() && !aCesky.contains(QLatin1Char('%')))
        fKonce.push_back(aCesky);
    // a text with a line break or a space at its end is shown without it, too
    if (const QString cs = aCesky.trimmed(); cs != aCesky && !cs.isEmpty() && !fPresne.contains(cs)) {
        fPresne.insert(cs, aPreklad.trimmed());
        fPreklady.insert(aPreklad.trimmed());
    }
    // the text as an action's tip shows it: no mnemonic, no "..."
    if (const QString holy = Holy(aCesky); holy != aCesky && !fHole.contains(holy)) {
        fHole.insert(holy, Holy(aPreklad));
    }
    const std::vector<tMisto> mista = Mista(aCesky);
    if (mista.empty()) return;
    tVzor v;
    v.Printf = std::any_of(mista.begin(), mista.end(), [](const tMisto& m) { return m.Cislo > 9; });
    QString vyraz = QStringLiteral("^");
    QString pevne;  // the fixed text since the last placeholder
    qsizetype od = 0, pismen = 0;
    const auto uzavri = [&] {
        vyraz += QRegularExpression::escape(pevne);
        v.Pevne += pevne.size();
        if (pevne.size() > v.Opora.size()) v.Opora = pevne;
        for (QChar c : pevne) pismen += c.isLetter();
        pevne.clear();
    };
    for (const tMisto& m : mista) {
        pevne += aCesky.mid(od, m.Od - od);
        od = m.Od + m.Delka;
        if (m.Cislo == 0) {  // "%%" of a format: a "%" in the text
            if (v.Printf) pevne += QLatin1Char('%');
            else pevne += QStringLiteral("%%");
            continue;
        }
        uzavri();
        vyraz += QStringLiteral("(.*?)");
        v.Cisla.push_back(m.Cislo);
    }
    pevne += aCesky.mid(od);
    uzavri();
    vyraz += QStringLiteral("$");
    if (v.Cisla.empty() || pismen < 2) return;  // "%1 (%2)" would match anything
    v.Vyraz = QRegularExpression(vyraz, QRegularExpression::DotMatchesEverythingOption);
    v.Preklad = aPreklad;
    // the most specific first
    const auto kam = std::find_if(fVzory.begin(), fVzory.end(), [&](const tVzor& o) { return o.Pevne < v.Pevne; });
    fVzory.insert(kam, std::move(v));
}

QString tTabulkaPrekladu::Preloz(const QString& aText) const {
    if (aText.isEmpty() || fPresne.isEmpty() || fPreklady.contains(aText)) return aText;
    if (const auto i = fPresne.constFind(aText); i != fPresne.cend()) return *i;
    QMutexLocker zamek(&fZamek);
    if (const auto i = fPamet.constFind(aText); i != fPamet.cend()) return *i;
    zamek.unlock();
    const QString p = PrelozNove(aText, 0);
    zamek.relock();
    if (fPamet.size() >= kMaxPamet) fPamet.clear();
    fPamet.insert(aText, p);
    return p;
}

QString tTabulkaPrekladu::PrelozNove(const QString& aText, int aHloubka) const {
    if (aText.isEmpty() || aHloubka > 8 || fPreklady.contains(aText)) return aText;
    if (const auto i = fPresne.constFind(aText); i != fPresne.cend()) return *i;
    // white space around the text
    qsizetype z = 0, k = aText.size();
    while (z < k && aText[z].isSpace()) ++z;
    while (k > z && aText[k - 1].isSpace()) --k;
    if (z > 0 || k < aText.size()) {
        if (z == k) return aText;
        const QString jadro = aText.mid(z, k - z);
        const QString p = PrelozNove(jadro, aHloubka + 1);
        return p == jadro ? aText : aText.left(z) + p + aText.mid(k);
    }
    // a text of several lines, line by line
    if (aText.contains(QLatin1Char('\n'))) {
        QStringList radky = aText.split(QLatin1Char('\n'));
        bool zmena = false;
        for (QString& r : radky) {
            const QString p = PrelozNove(r, aHloubka + 1);
            zmena |= p != r;
            r = p;
        }
        if (zmena) return radky.join(QLatin1Char('\n'));
    }
    if (const QString vzor = PodleVzoru(aText, aHloubka); !vzor.isNull() && vzor != aText) return vzor;
    // the core without its trailing colon, "..." and the like
    if (const qsizetype d = DelkaKonce(aText)) {
        const QString jadro = aText.left(aText.size() - d);
        const QString p = PrelozNove(jadro, aHloubka + 1);
        if (p != jadro) return p + aText.right(d);
    }
    // the text as it would read without its mnemonic
    if (aText.count(QLatin1Char('&')) == 1) {
        QString bez = aText;
        bez.remove(QLatin1Char('&'));
        if (const auto i = fPresne.constFind(bez); i != fPresne.cend()) return *i;
    }
    // a text that ends with a part the table has ("... 100 % primární")
    for (const QString& konec : fKonce)
        if (aText.endsWith(konec) && aText.size() > konec.size())
            return PrelozNove(aText.left(aText.size() - konec.size()), aHloubka + 1) + fPresne.value(konec);
    // a text of the table as a tip shows it ("Uložit jako" of "Uložit j&ako...")
    if (const auto i = fHole.constFind(aText); i != fHole.cend()) return *i;
    // an item of a numbered list ("1. Základní vrstva")
    static const QRegularExpression cislovani(QStringLiteral("^(\\d+[.)]\\s+)(\\S.*)$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = cislovani.match(aText); m.hasMatch()) {
        const QString zbytek = m.captured(2);
        if (const QString p = PrelozNove(zbytek, aHloubka + 1); p != zbytek) return m.captured(1) + p;
    }
    // a text joined of parts ("Projekt 1 - půdorys", "Florvane - [%1]", "%1 (nadpis pole)"), part by part
    static const QRegularExpression oddelovac(QStringLiteral("\\s+-\\s+|\\s*[\\[\\]()]\\s*|[:;,]\\s+"));
    // (the first part, then the rest as a whole: "5 - negativní, esteticky nefunkční")
    if (const QRegularExpressionMatch m = oddelovac.match(aText); m.hasMatch()) {
        const QString prvni = aText.left(m.capturedStart()), zbytek = aText.mid(m.capturedEnd());
        const QString p1 = PrelozNove(prvni, aHloubka + 1), p2 = PrelozNove(zbytek, aHloubka + 1);
        if (p1 != prvni || p2 != zbytek) return p1 + m.captured() + p2;
    }
    return aText;
}

QString tTabulkaPrekladu::PodleVzoru(const QString& aText, int aHloubka) const {
    for (const tVzor& v : fVzory) {
        if (!v.Opora.isEmpty() && !aText.contains(v.Opora)) continue;
        const QRegularExpressionMatch m = v.Vyraz.match(aText);
        if (!m.hasMatch()) continue;
        // the values as they were filled in (a Czech word among them translated)
        QHash<int, QString> hodnoty;
        for (size_t i = 0; i < v.Cisla.size(); ++i) {
            const QString h = m.captured(int(i) + 1);
            hodnoty.insert(v.Cisla[i], PrelozNove(h, aHloubka + 1));
        }
        QString vysledek;
        qsizetype od = 0;
        for (const tMisto& z : Mista(v.Preklad)) {
            vysledek += v.Preklad.mid(od, z.Od - od);
            od = z.Od + z.Delka;
            if (z.Cislo == 0) vysledek += v.Printf ? QStringLiteral("%") : QStringLiteral("%%");
            else vysledek += hodnoty.value(z.Cislo);
        }
        return vysledek + v.Preklad.mid(od);
    }
    return QString();
}

void NastavPrekladTextu(std::shared_ptr<const tTabulkaPrekladu> aTabulka) {
    VPlatnosti() = aTabulka ? std::move(aTabulka) : std::make_shared<tTabulkaPrekladu>();
}

const tTabulkaPrekladu& PrekladTextu() { return *VPlatnosti(); }

QString PrelozenyText(const QString& aText) { return VPlatnosti()->Preloz(aText); }
