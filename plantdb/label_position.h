#pragma once
// Where the number label of a plant (or of a sprinkler or pipe) is placed by
// hand: the start of the leader line and the anchor of the text, both as
// offsets in metres from the element's position in its own rotated frame.
#include <cstdint>

class tStream;

struct tKota {
    /// par: no leader line.
    static constexpr uint8_t kBezVynasecoCary = 0x01;
    /// par: no underline.
    static constexpr uint8_t kBezPodtrzeni = 0x02;
    /// Size of the stored record.
    static constexpr int kVelikost = 34;

    double x1 = 0.5;
    double y1 = 0.5;
    double x2 = 2;
    double y2 = 2;
    uint8_t par = 0;
    /// 0 automatic, 1 left, 2 centre, 3 right.
    uint8_t Zarovnani = 0;

    void Vynuluj() { *this = tKota(); }
    /// Writes all six fields.
    void Put(tStream& s) const;
    /// Files before 6191 lack the alignment; it then stays as it was.
    void Get(tStream& s);
};
