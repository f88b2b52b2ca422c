#pragma once
// Every element kind of the program registered in the type registry, as the
// start does before any file is read; the sample generator and the tests
// that open whole projects do the same.
void InstalujVsechnyDruhyPrvku();
