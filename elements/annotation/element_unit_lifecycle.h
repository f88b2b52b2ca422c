#pragma once
// The start-up and the shutdown of the element classes: the two crown
// outline tables the plants' plan symbols draw from are filled before the
// first plan is drawn, and the remembered last free text is freed at exit.
// Nested calls count: only the first start-up and the last shutdown act.

#include <cstdint>

/// The generator's state the start-up sets before it fills the outlines.
inline constexpr uint32_t kSeminkoStartu = 0xF9F9467Cu;

/// Seeds the program's generator with kSeminkoStartu and fills the regular
/// and then the irregular crown outline (36 points each).
void SpustJednotkuPrvku();
/// Frees the remembered free text.
void UkonciJednotkuPrvku();
