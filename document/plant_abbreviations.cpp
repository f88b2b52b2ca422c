// Abbreviations of the plant names of a numbering list: each name is
// cleaned, split into words and every word cut to the letter count of its
// position; where two names would get the same abbreviation, the clashing
// words are first lengthened (as often as the settings allow) and then made
// unique by replacing their last letter with a later letter of the word.
#include <algorithm>

#include "core/program_collation.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "document/project_services.h"

namespace {

// Sorting reorders these lines, so Index carries each result back to its entry; the list itself
// keeps its order.
struct tRadek {
    QString Text;
    int Index = 0;           ///< the entry of the list
    QStringList Slova;       ///< the words
    QStringList Zkratky;     ///< the abbreviated words, in word order
};

// Leaves only the words worth abbreviating. The result is also the sort key, so the double spaces
// left by removed marks are collapsed. A name that starts with a bracket becomes empty.
QString Vycisti(QString s, bool aPotlacitApostrofy) {
    const qsizetype zavorka = s.indexOf(u'(');
    if (zavorka >= 0) s = s.left(zavorka).trimmed();
    s.replace(QStringLiteral("´"), QStringLiteral("'"));
    // The order matters: removing "sp." before "ssp." would leave a stray "s".
    for (const char* pryc : {"var.", "ssp.", "sp."}) s.remove(QString::fromLatin1(pryc), Qt::CaseInsensitive);
    s.replace(QStringLiteral(" x "), QStringLiteral(" "), Qt::CaseInsensitive);
    if (aPotlacitApostrofy) s.replace(u'\'', u' ');
    while (s.contains(QStringLiteral("  "))) s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s.trimmed();
}

// Trimming the rest after each cut keeps a run of spaces from yielding empty words. An empty text
// gives one empty word, so the result is never an empty list.
QStringList RozdelNaSlova(const QString& aText) {
    QStringList slova;
    QString zbytek = aText;
    for (qsizetype mezera = zbytek.indexOf(u' '); mezera >= 0; mezera = zbytek.indexOf(u' ')) {
        slova << zbytek.left(mezera);
        zbytek = zbytek.mid(mezera + 1).trimmed().left(255);
    }
    slova << zbytek;
    return slova;
}

QString BezApostrofu(QString s) { return s.remove(u'\''); }

/// Words 0..k of two lines agree once apostrophes are left out.
bool StejnaSlova(const tRadek& a, const tRadek& b, int k) {
    // A missing word compares as empty, so lines with different word counts can be compared.
    for (int j = 0; j <= k; ++j) {
        const QString sa = j < a.Slova.size() ? BezApostrofu(a.Slova[j]) : QString();
        const QString sb = j < b.Slova.size() ? BezApostrofu(b.Slova[j]) : QString();
        if (sa != sb) return false;
    }
    return true;
}

// Both lines must have more than k abbreviations; the caller tests this first, as nothing here
// checks the bounds.
bool StejneZkratky(const tRadek& a, const tRadek& b, int k) {
    for (int j = 0; j <= k; ++j)
        if (a.Zkratky[j] != b.Zkratky[j]) return false;
    return true;
}

QString Slovo(const tRadek& r, int k) { return k < r.Slova.size() ? r.Slova[k] : QString(); }

/// Resolves the clashes of abbreviated word k over the sorted lines.
void VyresStretyPozice(std::vector<tRadek>& radky, int k, int aPridatZnaku) {
    // Works on runs i..m of neighbouring lines whose abbreviations 0..k are equal, so the lines
    // must be sorted.
    const int n = int(radky.size());
    int i = 0;
    while (i < n - 1) {
        if (radky[size_t(i)].Zkratky.size() <= k) {
            ++i;
            continue;
        }
        int extra = aPridatZnaku;
        int m = i;
        bool stop = false;
        // Each round finds the run anew, because lengthening may have split it; lines that drop
        // out are handled later as their own run. A round that starts with extra at 0 is the last.
        // With one extra letter allowed, platanoides and pseudoplatanus, both cut to "p", become
        // "pl" and "ps", and the next round finds no run.
        do {
            stop = extra < 1;
            m = i;
            while (m + 1 < n && radky[size_t(m + 1)].Zkratky.size() > k &&
                   StejneZkratky(radky[size_t(m + 1)], radky[size_t(i)], k))
                ++m;
            // Equal abbreviations clash only where the words differ: "Acer platanoides" and "Acer
            // platanoides 'Globosum'" may share theirs for the first two words.
            int strety = 0;
            for (int t = i + 1; t <= m; ++t)
                if (!StejnaSlova(radky[size_t(t)], radky[size_t(t - 1)], k)) ++strety;
            if (strety == 0) {
                extra = 0;
            } else if (extra >= 1) {
                --extra;
                for (int t = i; t <= m; ++t) {
                    tRadek& r = radky[size_t(t)];
                    if (k < r.Slova.size()) r.Zkratky[k] = r.Slova[k].left(r.Zkratky[k].size() + 1);
                }
            } else {
                // The first line keeps its abbreviation; a line that repeats the previous word
                // takes over zaklad.
                QString zaklad = radky[size_t(i)].Zkratky[k];
                QString predchozi = Slovo(radky[size_t(i)], k);
                for (int t = i + 1; t <= m; ++t) {
                    tRadek& r = radky[size_t(t)];
                    const QString slovo = Slovo(r, k);
                    if (slovo == predchozi) {
                        r.Zkratky[k] = zaklad;
                    } else {
                        QString w = slovo;
                        // A closing apostrophe must not be picked as the distinguishing letter.
                        if (w.endsWith(u'\'')) w.chop(1);
                        const QString cur = r.Zkratky[k];
                        // Tries the letters beyond the abbreviation as its last letter and takes
                        // the first result that no earlier line of the run has: for alba and
                        // alpina, both "al", the second becomes "ap". Without a free letter the
                        // abbreviation stays.
                        for (qsizetype j = cur.size(); j < w.size() && !cur.isEmpty(); ++j) {
                            QString kandidat = cur;
                            kandidat[kandidat.size() - 1] = w[j];
                            bool volny = true;
                            for (int u = i; u < t && volny; ++u) volny = radky[size_t(u)].Zkratky[k] != kandidat;
                            if (volny) {
                                r.Zkratky[k] = kandidat;
                                zaklad = kandidat;
                                break;
                            }
                        }
                    }
                    predchozi = slovo;
                }
            }
        } while (i < m && !stop);
        i = m + 1;
    }
}

QString Sestav(const tRadek& r, const tCislovaniRostlin& c) {
    QStringList casti;
    for (const QString& z : r.Zkratky) {
        QString s = z.trimmed();
        if (s.isEmpty()) continue;
        if (c.ZkratkyPotlacitMezery) {
            s = s.toLower();
            // With the spaces gone, the capital shows where a word begins; an opening apostrophe
            // is stepped over.
            const qsizetype prvni = s.startsWith(u'\'') ? 1 : 0;
            if (prvni < s.size()) s[prvni] = s[prvni].toUpper();
        }
        casti << s;
    }
    QString vysledek = casti.join(c.ZkratkyPotlacitMezery ? QString() : QStringLiteral(" "));
    // Cutting a quoted word loses its closing apostrophe, so it is put back: "Ac p 'G" becomes "Ac
    // p 'G'".
    if (!c.ZkratkyPotlacitApostrofy && !r.Slova.isEmpty() && r.Slova.last().trimmed().endsWith(u'\'') &&
        vysledek.contains(u'\'') && !vysledek.endsWith(u'\''))
        vysledek += u'\'';
    return vysledek;
}

}  // namespace

void tCislaRostlinProjektu::PripravZkratkyRostlin(tCislaRostlin& L) {
    iTabulkaRostlinProjektu& tabulka = TabulkaRostlinProjektu();
    const tCislovaniRostlin& c = Cislovani;
    std::vector<tRadek> radky;
    for (int i = 0; i < L.Count(); ++i) {
        const std::optional<QString> n = tabulka.NazevProZkratku(L.GetItem(i)->Rost, c, fP.DrevinyMale.get());
        if (!n) continue;  // not in the databank: the abbreviation stays
        // In this mode the name is stored as delivered, uncleaned, and no lines are collected.
        if (c.ZkratkyNezkracovat) {
            L.GetItem(i)->Zkratka = *n;
            continue;
        }
        radky.push_back({Vycisti(*n, c.ZkratkyPotlacitApostrofy), i, {}, {}});
    }
    if (c.ZkratkyNezkracovat) return;

    // The clash search looks only at neighbours, so names with the same leading words must stand
    // together.
    std::stable_sort(radky.begin(), radky.end(),
                     [](const tRadek& a, const tRadek& b) { return CompareTextProgram(a.Text, b.Text) < 0; });
    int maxSlov = 0;
    for (tRadek& r : radky) {
        r.Slova = RozdelNaSlova(r.Text);
        maxSlov = std::max(maxSlov, int(r.Slova.size()));
        for (int p = 0; p < r.Slova.size(); ++p) {
            const int delka = p == 0 ? c.ZkratkyDelka1 : p == 1 ? c.ZkratkyDelka2 : c.ZkratkyDelkaDalsi;
            if (delka == 0) continue;
            const QString& w = r.Slova[p];
            // An opening apostrophe does not count as a letter: "'Globosum'" cut to 1 gives "'G".
            QString z = w.startsWith(u'\'') ? w.left(delka + 1) : w.left(delka);
            if (c.ZkratkyPotlacitApostrofy && z.startsWith(u'\'')) z.remove(0, 1);
            r.Zkratky << z;
        }
    }
    // Positions go upwards because clashes at k are judged by the settled abbreviations before it.
    for (int k = 0; k < maxSlov; ++k) VyresStretyPozice(radky, k, c.ZkratkyPridatZnaku);
    for (const tRadek& r : radky) L.GetItem(r.Index)->Zkratka = Sestav(r, c);
}
