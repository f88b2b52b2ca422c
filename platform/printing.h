#pragma once
// A print job on the printer the user chose: what the model sees of the
// desktop's printing. The Qt implementation lives in platform/qt; the model
// draws the pages with the painter the job gives it.
#include <QString>
#include <cstdint>

class QPainter;

/// What a printer tells of its page: resolution, paper and printable area in
/// device pixels, and the colour depth.
struct tPopisTiskarny {
    int32_t DpiX = 0, DpiY = 0;
    int32_t StrSirkaPx = 0, StrVyskaPx = 0;
    int32_t PotisknutelnaSirkaPx = 0, PotisknutelnaVyskaPx = 0;
    int32_t xOffsetPx = 0, yOffsetPx = 0;
    int32_t BitsPerPixel = 24;
};

class iTiskovaUloha {
public:
    virtual ~iTiskovaUloha() = default;
    /// The chosen printer's page at its own resolution.
    virtual tPopisTiskarny Popis() const = 0;
    /// Starts the job with its name, the page in millimetres and the drawing
    /// resolution; the painter draws the first page in device pixels from the
    /// paper's top-left corner. nullptr when the job could not start.
    virtual QPainter* ZacniUlohu(const QString& aNazev, double aSirkaMm, double aVyskaMm, int32_t aDpi) = 0;
    /// Finishes the current page and starts the next one; false on failure.
    virtual bool DalsiStranka() = 0;
    /// Sends the job to the printer; false on failure.
    virtual bool DokonciUlohu() = 0;
    /// Drops a started job (nothing is printed).
    virtual void ZrusUlohu() = 0;
    /// What the last failure was, in the user's words (may be empty).
    virtual QString PopisChyby() const = 0;
};
