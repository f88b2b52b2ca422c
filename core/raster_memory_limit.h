#pragma once
// How large a raster the program may make at once: a PDF page rendered at a
// high resolution, the sheets of a PDF export. The size is checked before
// anything is allocated, so a resolution typed by mistake (an A4 page at
// 10,000 dpi needs about 29 GB) ends in a clear message instead of the
// program running out of memory.
#include <QString>
#include <cstdint>
#include <optional>

/// The bytes a raster of the given size takes; 0 for an empty size, the
/// largest value when the product does not fit.
int64_t PametRastru(int64_t aSirkaPx, int64_t aVyskaPx, int aBajtuNaPixel);

/// The most one raster may take now: half the memory the system has
/// available (its physical memory where it does not say), and no more than
/// a 32-bit build can address in one block (512 MB).
int64_t NejvetsiPametRastru();

/// True when the raster fits; otherwise false with the Czech message naming
/// the size, the memory it needs and the memory there is.
bool OverPametRastru(int64_t aSirkaPx, int64_t aVyskaPx, int aBajtuNaPixel, QString& aChyba);

/// Replaces the system's answer while it lives (tests).
class tOmezeniPametiRastru {
public:
    explicit tOmezeniPametiRastru(int64_t aBajtu);
    ~tOmezeniPametiRastru();
    tOmezeniPametiRastru(const tOmezeniPametiRastru&) = delete;
    tOmezeniPametiRastru& operator=(const tOmezeniPametiRastru&) = delete;

private:
    std::optional<int64_t> fPredchozi;
};
