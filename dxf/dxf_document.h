#pragma once
// One DXF drawing in memory: header, tables, blocks, model and paper space,
// draw order and dictionaries; read from ASCII or binary DXF or from the
// cache, written as ASCII DXF, drawn in the plan and in 3D.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "core/atomic_save.h"
#include "document/attached_dxf_list.h"
#include "dxf/dxf_blocks.h"
#include "dxf/dxf_draw_order.h"
#include "dxf/dxf_entity.h"
#include "dxf/dxf_extents.h"
#include "dxf/dxf_tables.h"
#include "dxf/group_codes.h"

class tPlatno;
class tPreruseniKresleni;

/// "$ACADVER" text and readable name of a version.
QString DxfAcadVer(tDxfVersion v);
QString DxfAcadName(tDxfVersion v);

/// The HEADER section: the version and the angle settings.
class tDxfHeader : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    const QString& AcadVer() const { return fAcadVer; }
    /// Stores the text and derives the version, its name and the encoding.
    void SetAcadVer(const QString& aText);
    const QString& AcadName() const { return fAcadName; }
    tDxfVersion DxfVersion() const { return fDxfVersion; }
    void SetDxfVersion(tDxfVersion v);
    /// Text in the file is UTF-8 (2007 and later).
    bool UseUtf8() const { return fUseUtf8; }
    double AngBase = 0;
    int16_t AngDir = 0;

    /// $ACADVER, $ANGDIR, $ANGBASE.
    void ProcessValue(tDxfReader& r) override;
    /// The whole HEADER section.
    void Save(tDxfWriter& w) override;

private:
    QString fAcadVer, fAcadName;
    tDxfVersion fDxfVersion = tDxfVersion::DxfR09;
    bool fUseUtf8 = false;
};

/// Hears how far a save has got: entities of model space written, and their number.
using tPrubehZapisuDxf = std::function<void(int aHotovo, int aCelkem)>;

/// A DXF drawing.
class tDxf : public tDxfObject, public tDxfZaznam {
public:
    tDxf();
    ~tDxf() override;

    bool Loaded() const { return fLoaded; }
    bool ErrorLoading() const { return fErrorLoading; }

    /// The next handle to give out. While a file is read there is none (0):
    /// the objects that the file gives no handle take theirs when it has been
    /// read, past every handle it uses.
    uint64_t NewHandle() { return fNacitaSe ? 0 : fHandSeed++; }
    uint64_t HandSeed() const { return fHandSeed; }
    /// A handle read from a file: later handles are given out past it.
    void HandleUsed(uint64_t h) {
        if (h >= fHandSeed && h != UINT64_MAX) fHandSeed = h + 1;
    }

private:
    uint64_t fHandSeed = 1024;
    bool fNacitaSe = false;
    bool fLoaded = false;
    bool fErrorLoading = false;
    std::unique_ptr<tDxfEntities> fEntitiesSorted;

public:
    tDxfHeader Header{nullptr, this};
    tDxfDimStyles DimStyles{this, this};
    tDxfLayers Layers{this, this};
    tDxfStyles Styles{this, this};
    tDxfLTypes LTypes{this, this};
    tDxfEmptyTable Views{this, this, "VIEW"};
    tDxfEmptyTable Ucss{this, this, "UCS"};
    tDxfBlockRecords BlockRecords{this, this};
    tDxfVPorts VPorts{this, this};
    tDxfAppIds AppIds{this, this};
    tDxfBlocks Blocks{this, this};
    tDxfEntities Entities{this, this, true};
    tDxfSortEntsTable SortEntsTable{this, this};
    bool SortEntsTableInUse = false;
    tDxfEntities PaperSpace{this, this, true};
    tDxfDictionaries Dictionaries{this, this};

    /// Empties everything read; header, handle counter and display settings stay.
    void Clear();
    /// The standard table entries and blocks a written drawing needs.
    void CreateStandardValues();
    void SetViewportsOrigin(double OriginX, double OriginY);
    /// Reads an ASCII or binary DXF file. aNeznameEntity receives the entity
    /// names met and skipped.
    void LoadFromFile(const QString& aFile, QStringList* aNeznameEntity, bool ObnovitViditelnostVrstev);
    /// Reads from bytes the caller keeps (no file).
    void LoadFromMemory(const char* aData, int64_t aSize, QStringList* aNeznameEntity = nullptr);
    /// Loads the file of pFile once.
    void NeedLoadedFile();
    /// Writes an ASCII DXF of the version (atomically, keeping the previous
    /// file as its backup unless aZaloha says otherwise), through the
    /// stream: the drawing's text is never held whole. aPrubeh, when given,
    /// hears every 1024th entity of model space written (how many of how
    /// many); an exception it throws stops the save with nothing changed.
    void SaveToFile(const QString& aFile, tDxfVersion aDxfVersion, tZaloha aZaloha = tZaloha::Ponechat,
                    const tPrubehZapisuDxf& aPrubeh = {});
    /// The same into memory.
    QByteArray SaveToBytes(tDxfVersion aDxfVersion);
    /// The same onto a stream, by pieces.
    void SaveToStream(tStream& aCil, tDxfVersion aDxfVersion, const tPrubehZapisuDxf& aPrubeh = {});
    void MarkUsedBlocks();
    void RemoveUnusedBlocks();
    /// Placement of the drawing in the plan.
    tDxfMatrix CreateMatrix() const;
    void GetLimits(tDxfLimitsWithSum& Limits);
    void GetLimitsWithSum(tDxfLimitsWithSum& Limits);
    /// Draws model space in the plan; a pending user input stops it.
    void Zobraz(tPlatno& Kde, double ax, double ay, double au, tPreruseniKresleni* HandlePreruseni, bool& Prerusil);
    /// Draws model space with OpenGL.
    void Zobraz_GL(tPlatno& Kde, tPreruseniKresleni* HandlePreruseni, bool& Prerusil);
    /// Model space in the order of the sort table.
    tDxfEntities& EntitiesSorted();
    /// Appends the pattern of every hatch of model space as hatch pattern text
    /// ("*name,name", its lines at the hatch's scale, an empty line).
    void ExportAllHatches(QStringList& aDest);
    /// The cache: read a file, write a file, and their records.
    void InternalLoadFromFile(const QString& aFileName);
    void InternalSaveToFile(const QString& aFileName, bool aCached = true);
    void InternalRead(tDxfInternalReader& r);
    void InternalWrite(tDxfInternalWriter& w);

    QString GetVisibilityString() const override;
    /// The stored part, and on a loaded drawing the layer visibility it names.
    void PrevezmiZaznam(const tDxfZaznam& aZaznam) override;

private:
    void NactiSekce(tDxfReader& r);
    /// Connects the inserts of the drawing and of its blocks to their blocks
    /// and breaks those the block list refuses.
    void PropojBloky();
    void PoNacteni(tDxfReader* r, QStringList* aNeznameEntity);
    /// Empties the document and reads it with the reader the function makes.
    void Nacti(const std::function<std::unique_ptr<tDxfReader>()>& aCtenar, QStringList* aNeznameEntity,
               bool ObnovitViditelnostVrstev);
    /// Handles for everything the file read gave none, the document's own parts first.
    void DoplnHandlyPoNacteni();
    /// The whole file of the version through the writer.
    void Zapis(tDxfWriter& w, tDxfVersion aDxfVersion, const tPrubehZapisuDxf& aPrubeh = {});
    /// The document's own parts in the order they take their handles.
    std::array<tDxfObject*, 15> Casti();
};
