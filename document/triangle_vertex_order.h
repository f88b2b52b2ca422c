#pragma once
// Ordering of a terrain triangle's three corners by height, for the contour
// and slope code of the terrain.

/// A triangle corner; compared by height.
struct tBodTrojuhelnikaD {
    double x = 0, y = 0, z = 0;
    bool operator>(const tBodTrojuhelnikaD& b) const { return z > b.z; }
};

struct tBodTrojuhelnikaD_RazeniPodleZ {
    /// Writes the indices 0-2 of the corners in ascending height into
    /// Indexy; equal heights keep their input order.
    static void Serad(const tBodTrojuhelnikaD Polozky[3], int Indexy[3]);
};
