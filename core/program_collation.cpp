/*
 * Keeps one function-local collator that both the direct comparison and the sort keys go through,
 * so the two agree on order. Keys made before a language change must not be compared with later
 * ones.
 */
#include "core/program_collation.h"

#include <QCollator>
#include <QCollatorSortKey>

namespace {
// main thread only, like every sorted list of the project
QCollator& Collator() {
    static QCollator c = [] {
        QCollator k{QLocale(QLocale::Czech)};
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}
}  // namespace

void SetProgramCollationLanguage(QLocale::Language aJazyk) {
    Collator().setLocale(QLocale(aJazyk));
    Collator().setCaseSensitivity(Qt::CaseInsensitive);
}

int CompareTextProgram(const QString& a, const QString& b) { return Collator().compare(a, b); }

QCollatorSortKey SortKeyProgram(const QString& a) { return Collator().sortKey(a); }
