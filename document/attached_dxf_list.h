#pragma once
// The DXF drawings a project carries as underlays of its plan: the list with
// its display switch and, per drawing, the stored part (display settings,
// file name and comment, the layer visibility last written). The DXF
// library's drawing derives from tDxfZaznam and adds the loaded content;
// it registers its factory so that the project reader creates full drawings.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"

class tStream;

/// How an attached drawing is placed and shown.
class tDxfZobrazeni {
public:
    /// Shifts in metres, subtracted after the division by Delitel.
    double PosunX = 0, PosunY = 0, PosunZ = 0;
    /// Drawing units per metre (1000 for a drawing in millimetres).
    double Delitel = 1;
    /// Degrees; the drawing is turned by minus this angle.
    double Rotace = 0;
    bool Zobrazovat2D = true;
    bool Zobrazovat3D = false;
    bool PotlacitBarvy2D = false;
    bool PotlacitBarvy3D = false;
    TAlphaColor Barva2DBgra;
    TAlphaColor Barva3DBgra = 0xFF000000u;
    /// Drawn in front of the plan elements.
    bool ZobrazitVPoprediVe2D = false;
    /// Width code 1..12 of every entity in the plan.
    uint8_t MinTloustkaCary2D = 3;

    tDxfZobrazeni();
    void Assign(const tDxfZobrazeni& aSource) { *this = aSource; }
    /// The project-file record: all 13 fields.
    void Put(tStream& s) const;
    /// Gates: 4030 colour switches and colours, 5092 colours as BGRA, 4870
    /// foreground, 6233 line width.
    void Get(tStream& s);
};

/// The file of an attached drawing and the user's comment.
class tDxfFile {
public:
    QString Soubor;
    QString Komentar;

    tDxfFile();
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// The stored part of one attached drawing (also its clipboard record).
class tDxfZaznam {
public:
    /// Out of line: the class's virtual table lives with its code.
    virtual ~tDxfZaznam();

    tDxfZobrazeni pZobrazeni;
    tDxfFile pFile;
    /// The layer visibility text last read or written.
    mutable QString pLastLayerVisibility;

    /// The visibility text of the drawing's current layers. A drawing that
    /// has not been loaded has no layers yet and keeps the text it was read with.
    virtual QString GetVisibilityString() const { return pLastLayerVisibility; }

    /// Display settings, file, then the visibility text (kept in pLastLayerVisibility).
    void Put(tStream& s) const;
    /// The visibility text is stored from code 3325 on.
    void Get(tStream& s);
    /// Takes the stored part of another drawing of the same file (an undo
    /// puts a drawing back as it was without reading its file again).
    virtual void PrevezmiZaznam(const tDxfZaznam& aZaznam);
};

/// The project's attached DXF drawings; owns them.
class tDxfList {
public:
    /// The display of all attached drawings is allowed.
    bool PovolitZobrazeni = true;

    int Count() const { return int(fList.size()); }
    tDxfZaznam* GetItem(int i) const { return fList[size_t(i)].get(); }
    void Add(std::unique_ptr<tDxfZaznam> aDxf);
    /// Removes the drawing without freeing it; nullptr when it is not in the list.
    std::unique_ptr<tDxfZaznam> Extract(tDxfZaznam* aDxf);
    void Clear() { fList.clear(); }

    void Put(tStream& s) const;
    /// The display byte from code 6197 on; clears, then reads each drawing.
    void Get(tStream& s);

    /// The whole list record, as the project file holds it.
    QByteArray Zaznam() const;
    /// Puts the list back as the record says: a drawing of the same file at
    /// the same place keeps its loaded content and takes the record's
    /// settings and layer visibility, any other is made from the record.
    void ObnovZeZaznamu(const QByteArray& aZaznam);


private:
    std::vector<std::unique_ptr<tDxfZaznam>> fList;
};

/// Makes the drawings the list's reader fills: the DXF subsystem's documents,
/// installed at start-up (InstalujPripojeneDxf); without it a drawing keeps
/// only its record and draws nothing.
class iTovarnaDxf {
public:
    virtual ~iTovarnaDxf() = default;
    virtual std::unique_ptr<tDxfZaznam> NovyDxf() const { return nullptr; }
};

/// The installed service (or the default).
const iTovarnaDxf& TovarnaDxf();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujTovarnuDxf(const iTovarnaDxf* aSluzba);
