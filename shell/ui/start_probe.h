#pragma once
// Measuring the start: when the environment variable FLORVANE_MERENI_STARTU
// holds the moment of the launch (nanoseconds of the monotonic clock, as the
// launcher read it), the first paint of a plan window that shows its drawing
// prints "prvni vykresleni <ms>" on the standard output and closes the main
// window. The start benchmark launches the program this way; without the
// variable nothing is watched.
class TMainForm;

/// Starts watching for the first paint when the variable is set.
void SledujPrvniVykresleni(TMainForm& aOkno);
