#pragma once
// The tables of a DXF document: layers, text styles, line types, viewports,
// application ids, dimension styles, the empty tables written on export, and
// the dictionaries of the OBJECTS section.
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"
#include "dxf/dxf_object.h"
#include "dxf/dxf_transforms.h"

class tDxfInternalReader;
class tDxfInternalWriter;

/// A layer with its plan visibility and the count of its entities.
class tDxfLayer : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name;
    /// Colour index; negative: the layer is off.
    int16_t Color = 7;
    /// True colour, red in the lowest byte; -1 none.
    TColor ColorRgb = -1;
    /// The display colour (PrepareColor2).
    TColor Color2 = 0;
    bool IsFrozen = false;
    bool Visible2D = true;
    int16_t LineWeight = -3;
    int64_t PocetEntit = 0;

    /// Groups 2, 62, 70, 370, 420.
    void ProcessValue(tDxfReader& r) override;
    /// The LAYER record.
    void Save(tDxfWriter& w) override;
    void PrepareColor2();
    /// Characters a layer name may not hold become "_"; at most 31 characters.
    static QString NormalizeLayerName(const QString& aName);
};

/// The layer table in order; owns its layers.
class tDxfLayers : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    /// The table part and every record.
    void Save(tDxfWriter& w) override;
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fList, aDxf); }
    void Add(std::unique_ptr<tDxfLayer> aLayer) { fList.push_back(std::move(aLayer)); }
    void Clear();
    int Count() const { return int(fList.size()); }
    tDxfLayer* GetItem(int i) const { return fList.at(size_t(i)).get(); }
    /// The first layer whose name equals the given one ignoring letter case; -1 none.
    /// A layer's name is not changed once the layer is in the table.
    int GetLayerNr(const QString& SrName) const;
    int IndexOf(const tDxfLayer* aLayer) const;
    void CreateLayer0();
    void PrepareColor2();
    void SetVisibilityByName(const QString& aLayerName, bool aVisible);
    void SetVisibilityForAll_2D(bool aVisible);
    void SetVisibilityForSelected_2D(const QStringList& aLayerNames, bool aVisible);
    /// "1" or "0" and the name per layer, tab-separated.
    QString GetVisibilityString() const;
    void UseVisibilityString(const QString& Visibility);
    void RemoveHiddenLayers_2D();
    void VynulujPocetEntit();
    /// Cache record: count, then name, colour, frozen, visible per layer.
    void InternalRead(tDxfInternalReader& r);
    void InternalWrite(tDxfInternalWriter& w) const;

private:
    std::vector<std::unique_ptr<tDxfLayer>> fList;
    /// The first layer of each upper-cased name among the first fZaindexovano
    /// layers; GetLayerNr takes in the layers added since.
    mutable QHash<QString, int> fPodleJmena;
    mutable size_t fZaindexovano = 0;
};

/// A text style and the font it is drawn with.
class tDxfStyle : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name = QStringLiteral("Standard");
    QString FontFile;
    QString FontName = QStringLiteral("Arial");
    bool FontName_Nacteno = false;
    double Height = 0, WidthFactor = 1, ObliqueAngle = 0;
    bool Bold = false, Italic = false;

    /// Groups 2, 3, 40, 41, 50, 1000, 1071.
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    /// The installed family texts of the style are drawn with (computed once).
    QString GetFontName_Pouzit();

private:
    QString fFontName_Pouzit;
};

/// Text styles by upper-cased name; owns them.
class tDxfStyles : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Save(tDxfWriter& w) override;
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fMap, aDxf); }
    /// A style of a name present replaces the earlier one.
    void Add(std::unique_ptr<tDxfStyle> aStyle);
    void Clear() { fMap.clear(); }
    int Count() const { return int(fMap.size()); }
    tDxfStyle* GetStyle(const QString& aStyleName) const;
    void CreateStandardStyle();
    tDxfStyle* GetStyleByParameters(const QString& aFontName, bool aBold, bool aItalic, bool aAllowToCreate);
    void InternalRead(tDxfInternalReader& r);
    void InternalWrite(tDxfInternalWriter& w) const;

private:
    std::map<QString, std::unique_ptr<tDxfStyle>> fMap;
};

/// A line type.
class tDxfLType : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name, Description;
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
};

/// Line types by upper-cased name.
class tDxfLTypes : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Save(tDxfWriter& w) override;
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fMap, aDxf); }
    void Add(std::unique_ptr<tDxfLType> aLType);
    void Clear() { fMap.clear(); }
    int Count() const { return int(fMap.size()); }
    tDxfLType* GetLType(const QString& aLTypeName) const;
    void CreateStandardLTypes();

private:
    std::map<QString, std::unique_ptr<tDxfLType>> fMap;
};

/// A viewport (written only).
class tDxfVPort : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name;
    tDxfVector2 LowerLeftCorner{0, 0}, UpperRightCorner{1, 1}, Center{0, 0};
    void Save(tDxfWriter& w) override;
};

/// The viewports in order.
class tDxfVPorts : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Save(tDxfWriter& w) override;
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fList, aDxf); }
    void Add(std::unique_ptr<tDxfVPort> v) { fList.push_back(std::move(v)); }
    void Clear() { fList.clear(); }
    int Count() const { return int(fList.size()); }
    tDxfVPort* GetItem(int i) const { return fList.at(size_t(i)).get(); }
    /// Adds "*ACTIVE".
    void CreateStandardVPort();

private:
    std::vector<std::unique_ptr<tDxfVPort>> fList;
};

/// An application id (written only).
class tDxfAppId : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name;
    void Save(tDxfWriter& w) override;
};

/// The application ids in order.
class tDxfAppIds : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Save(tDxfWriter& w) override;
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fList, aDxf); }
    void Add(std::unique_ptr<tDxfAppId> v) { fList.push_back(std::move(v)); }
    void Clear() { fList.clear(); }
    int Count() const { return int(fList.size()); }
    void CreateStandardAppId();

private:
    std::vector<std::unique_ptr<tDxfAppId>> fList;
};

/// A dimension style (written only).
class tDxfDimStyle : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name;
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
};

/// Dimension styles by upper-cased name.
class tDxfDimStyles : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Save(tDxfWriter& w) override;
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fMap, aDxf); }
    void Add(std::unique_ptr<tDxfDimStyle> v);
    void Clear() { fMap.clear(); }
    int Count() const { return int(fMap.size()); }
    tDxfDimStyle* GetDimStyle(const QString& aName) const;
    void CreateStandardStyle();

private:
    std::map<QString, std::unique_ptr<tDxfDimStyle>> fMap;
};

/// A table written without records of its own (VIEW, UCS).
class tDxfEmptyTable : public tDxfObject {
public:
    tDxfEmptyTable(tDxfObject* aParent, tDxf* aRootDxf, const char* aName)
        : tDxfObject(aParent, aRootDxf), fName(aName) {}
    void Save(tDxfWriter& w) override;

private:
    const char* fName;
};

/// The block-record table: the records of model and paper space.
class tDxfBlockRecords : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Save(tDxfWriter& w) override;
};

/// A dictionary of the OBJECTS section.
class tDxfDictionary : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name;
    uint64_t HandleOfEntryObject = 0;
    /// The dictionary that holds this one as its entry; 0 for the root dictionary.
    uint64_t Owner = 0;
    void Save(tDxfWriter& w) override;
};

/// The dictionaries in order.
class tDxfDictionaries : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Save(tDxfWriter& w) override;
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fList, aDxf); }
    void Add(std::unique_ptr<tDxfDictionary> v) { fList.push_back(std::move(v)); }
    void Clear() { fList.clear(); }
    int Count() const { return int(fList.size()); }
    void CreateStandardDictionaries();

private:
    std::vector<std::unique_ptr<tDxfDictionary>> fList;
};
