#include "platform/text_translation.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kMaxPamet = 50000;

bool MaPismena(const QString& s) {
    int pismen = 0;
    for (QChar c : s)
        if (c.isLetter() && ++pismen >= 2) return true;
    return false;
}

/// A trailing part a text keeps untranslated around its core.
qsizetype DelkaKonce(const QString& s) {
    for (const char* konec : {"...", ":", " *", "*", "…", "?", "!", "."})
        if (s.endsWith(QLatin1String(konec)) && s.size() > qsizetype(strlen(konec))) return qsizetype(strlen(konec));
    return 0;
}

std::shared_ptr<const tTabulkaPrekladu>& VPlatnosti() {
    static std::shared_ptr<const tTabulkaPrekladu> t = std::make_shared<tTabulkaPrekladu>();
    return t;
}

}  // namespace

void tTabulkaPrekladu::Pridej(const QString& aCesky, const QString& aPreklad) {
    if (aCesky.isEmpty() || aPreklad.isEmpty()) return;
    fPresne.insert(aCesky, aPreklad);
    fPreklady.insert(aPreklad);
    static const QRegularExpression misto(QStringLiteral("%([1-9])"));
    if (!aCesky.contains(misto)) return;
    tVzor v;
    QString vyraz = QStringLiteral("^");
    qsizetype od = 0;
    for (auto m = misto.globalMatch(aCesky); m.hasNext();) {
        const QRegularExpressionMatch z = m.next();
        const QString pevne = aCesky.mid(od, z.capturedStart() - od);
        vyraz += QRegularExpression::escape(pevne) + QStringLiteral("(.*?)");
        v.Pevne += pevne.size();
        if (pevne.size() > v.Opora.size()) v.Opora = pevne;
        v.Cisla.push_back(z.captured(1).toInt());
        od = z.capturedEnd();
    }
    const QString zbytek = aCesky.mid(od);
    vyraz += QRegularExpression::escape(zbytek) + QStringLiteral("$");
    v.Pevne += zbytek.size();
    if (zbytek.size() > v.Opora.size()) v.Opora = zbytek;
    QString pevne = aCesky;
    pevne.remove(misto);
    if (!MaPismena(pevne)) return;  // "%1 (%2)" would match anything
    v.Vyraz = QRegularExpression(vyraz, QRegularExpression::DotMatchesEverythingOption);
    v.Preklad = aPreklad;
    // the most specific first
    const auto kam = std::find_if(fVzory.begin(), fVzory.end(), [&](const tVzor& o) { return o.Pevne < v.Pevne; });
    fVzory.insert(kam, std::move(v));
}

QString tTabulkaPrekladu::Preloz(const QString& aText) const {
    if (aText.isEmpty() || fPresne.isEmpty()) return aText;
    if (const auto i = fPresne.constFind(aText); i != fPresne.cend()) return *i;
    if (fPreklady.contains(aText)) return aText;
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
    if (aText.isEmpty() || aHloubka > 4) return aText;
    if (const auto i = fPresne.constFind(aText); i != fPresne.cend()) return *i;
    if (fPreklady.contains(aText)) return aText;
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
    const QString vzor = PodleVzoru(aText);
    if (!vzor.isNull()) return vzor;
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
    return aText;
}

QString tTabulkaPrekladu::PodleVzoru(const QString& aText) const {
    for (const tVzor& v : fVzory) {
        if (!v.Opora.isEmpty() && !aText.contains(v.Opora)) continue;
        const QRegularExpressionMatch m = v.Vyraz.match(aText);
        if (!m.hasMatch()) continue;
        QString p = v.Preklad;
        // the values as they were filled in (a Czech word among them translated)
        QString hodnoty[10];
        for (size_t i = 0; i < v.Cisla.size(); ++i) {
            const QString h = m.captured(int(i) + 1);
            const QString pres = fPresne.value(h);
            hodnoty[v.Cisla[i]] = pres.isNull() ? h : pres;
        }
        QString vysledek;
        for (qsizetype i = 0; i < p.size(); ++i) {
            if (p[i] == QLatin1Char('%') && i + 1 < p.size() && p[i + 1] >= QLatin1Char('1') && p[i + 1] <= QLatin1Char('9')) {
                vysledek += hodnoty[p[i + 1].unicode() - '0'];
                ++i;
            } else {
                vysledek += p[i];
            }
        }
        return vysledek;
    }
    return QString();
}

void NastavPrekladTextu(std::shared_ptr<const tTabulkaPrekladu> aTabulka) {
    VPlatnosti() = aTabulka ? std::move(aTabulka) : std::make_shared<tTabulkaPrekladu>();
}

const tTabulkaPrekladu& PrekladTextu() { return *VPlatnosti(); }

QString PrelozenyText(const QString& aText) { return VPlatnosti()->Preloz(aText); }
