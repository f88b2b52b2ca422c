#pragma once
// Scientific plant names from outside the program (imported plant lists, the
// recognition test) brought to one comparable form and compared word by word
// with abbreviations and a wildcard, and a similarity score of two records.
// The bank's search for the matching plant and the name-part helpers are
// members of tDreviny.
#include <QString>
#include <cstdint>

struct tDrevina;

/// Upper-case words separated by single spaces, without author brackets,
/// rank words ("var.", "f.", "ssp.", "v.") and hybrid sign; a word ending
/// in "." is an abbreviation.
QString NormalizeBotanicalName(const QString& text);
/// Two normalised names match word by word; an abbreviation matches the
/// words it begins, "*" matches the rest.
bool BotanicalNamesMatch(const QString& a, const QString& b);
/// Similarity of two records in millionths (0..1000000); 0 when either is
/// missing or they are of different kinds.
int32_t PlantSimilarity(const tDrevina* a, const tDrevina* b);
