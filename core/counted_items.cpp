/*
 * Sums signed counts per text in a hash and hands the pairs to a list that sorts and prints them.
 * Pricti and PrictiZ fill the dictionary, DejSeznam copies its pairs to the list, and the
 * DejPolozky methods turn them into text. Sort the list before making the lines, because the hash
 * gives its pairs in no defined order.
 */
#include "core/counted_items.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <limits>

void tPocitanePolozkyInt64Dict::Pricti(const QString& aText, int64_t aHodnota) {
    // The lookup creates a missing text with 0, so adding 0 also leaves an entry until
    // OdstranSNulovouHodnotou runs.
    int64_t& count = fPolozky[aText];
    // Counts saturate rather than wrap.
    if (__builtin_add_overflow(count, aHodnota, &count))
        count = aHodnota > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

void tPocitanePolozkyInt64Dict::PrictiZ(const tPocitanePolozkyInt64Dict& aZdroj) {
    if (&aZdroj == this) {
        // Adding a dictionary to itself doubles its counts. The copy keeps the hash being walked
        // apart from the one that Pricti writes to.
        const tPocitanePolozkyInt64Dict copy = aZdroj;
        PrictiZ(copy);
        return;
    }
    for (auto it = aZdroj.fPolozky.cbegin(); it != aZdroj.fPolozky.cend(); ++it) Pricti(it.key(), it.value());
}

void tPocitanePolozkyInt64Dict::OdstranSNulovouHodnotou() {
    fPolozky.removeIf([](const auto& pair) { return pair.value() == 0; });
}

void tPocitanePolozkyInt64Dict::Assign(const tPocitanePolozkyInt64Dict& aZdroj) { fPolozky = aZdroj.fPolozky; }

void tPocitanePolozkyInt64Dict::DejSeznam(tPocitanePolozkyInt64List& aCil) const {
    aCil.Clear();
    for (auto it = fPolozky.cbegin(); it != fPolozky.cend(); ++it) aCil.Add(it.key(), it.value());
}

void tPocitanePolozkyInt64List::SeradPodleHodnotSestupne() {
    std::sort(fPolozky.begin(), fPolozky.end(),
              [](const tPocitanaPolozka& a, const tPocitanaPolozka& b) { return a.Hodnota > b.Hodnota; });
}

void tPocitanePolozkyInt64List::SeradPodleTextu() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::sort(fPolozky.begin(), fPolozky.end(), [&collator](const tPocitanaPolozka& a, const tPocitanaPolozka& b) {
        return collator.compare(a.Text, b.Text) < 0;
    });
}

void tPocitanePolozkyInt64List::DejPolozkySHodnotami(QStringList& aCil, const QString& aOddelovacHodnoty,
                                                     int64_t aNepridavatHodnotuProJednuPolozku) const {
    // Two or more pairs are printed with their counts. A single pair (Buxus, 3) with the separator
    // " x " gives "3 x Buxus" when the parameter is 1, but "Buxus" when it is 3 or -1.
    const bool sHodnotami =
        fPolozky.size() >= 2 || (fPolozky.size() == 1 && aNepridavatHodnotuProJednuPolozku >= 0 &&
                                 fPolozky.front().Hodnota != aNepridavatHodnotuProJednuPolozku);
    for (const tPocitanaPolozka& p : fPolozky)
        aCil.append(sHodnotami ? QString::number(p.Hodnota) + aOddelovacHodnoty + p.Text : p.Text);
}

QString tPocitanePolozkyInt64List::DejPolozkySHodnotamiJakoText(const QString& aOddelovacHodnoty,
                                                               int64_t aNepridavatHodnotuProJednuPolozku) const {
    QStringList lines;
    DejPolozkySHodnotami(lines, aOddelovacHodnoty, aNepridavatHodnotuProJednuPolozku);
    return lines.join(UserListSeparator() + QLatin1Char(' '));
}

QString UserListSeparator() {
    return QLocale().decimalPoint() == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
}
