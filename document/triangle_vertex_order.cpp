#include "document/triangle_vertex_order.h"

#include <utility>

void tBodTrojuhelnikaD_RazeniPodleZ::Serad(const tBodTrojuhelnikaD Polozky[3], int Indexy[3]) {
    Indexy[0] = 0;
    Indexy[1] = 1;
    Indexy[2] = 2;
    // Three compare-and-swap steps; a swap only on "strictly higher" keeps ties in order.
    auto krok = [&](int a, int b) {
        if (Polozky[Indexy[a]] > Polozky[Indexy[b]]) std::swap(Indexy[a], Indexy[b]);
    };
    krok(0, 1);
    krok(1, 2);
    krok(0, 1);
}
