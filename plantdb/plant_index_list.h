#pragma once
// The text rules of the databank's index list: sort keys of plant names, the
// collation of the bank's language, the word-by-word name comparison of the
// searches and the tidying of what the user types into the search box. The
// list itself (sorting, building, searching) is part of tDreviny.
#include <QCollator>
#include <QString>

#include "plantdb/national_names.h"

class tDreviny;

/// Apostrophes from the second character on become character 31 (so a
/// cultivar sorts right after its species), and " x " loses its " x" (the
/// hybrid sign is not sorted on).
QString LatinNameSortKey(const QString& name);

/// The collation of a bank language, Czech or Slovak ("ch" after "h"),
/// independent of the environment's locale.
QCollator PlantCollator(tQuvJazyk jazyk);
/// The text the collator compares for a sort key: character 31 is ignorable
/// in the collation tables, so it is compared as a line feed, which sorts
/// after the tab (the separator of the national order) and before every
/// visible character.
QString CollationText(const QString& sortKey);

/// -1, 0 (every word of the query begins the word at the same place of the
/// name, case ignored) or +1, in the collation's order.
int CompareNameWords(const QCollator& collator, const QString& query, const QString& name);

/// The search box's text tidied: spaces single, quotes made apostrophes with
/// a space before them, lower case except the first character (upper-cased
/// unless the list is in national order) and the character after a quote.
QString NormalizeSearchText(const QString& text, bool sortedByNational);

/// The search box's name search in the bank's order: a tidied text
/// (NormalizeSearchText) found by genus and species words, by cultivar after
/// an apostrophe, or as the beginning of a name; the list position, -1 when none.
int NajdiHledanyText(tDreviny& aBanka, const QString& aText);
