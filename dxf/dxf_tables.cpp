/*
 * Reads, writes and looks up the tables of a DXF document and the fonts its text styles are drawn
 * with. A record's ProcessValue keeps the groups it knows and hands the rest to tDxfObject; a
 * table's Save writes the table part and then lets its records write themselves. Layers,
 * viewports, application ids and dictionaries keep their order in a list, while text styles, line
 * types and dimension styles sit in maps keyed by the upper-cased name. The Create methods add the
 * standard entries, and layers and text styles can also go through the binary cache.
 */
#include "dxf/dxf_tables.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

#include "canvas/painter_resources.h"
#include "core/pixel_conversions.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_colours.h"
#include "dxf/dxf_document.h"
#include "dxf/group_codes.h"

namespace {

/// Table part: 2 name, handle and owner, marker, 70 count.
void UlozHlavickuTabulky(tDxfObject& t, tDxfWriter& w, const char* aName, int32_t aCount) {
    w.WriteString(2, QString::fromLatin1(aName));
    // The qualified call writes the base part only. A plain Save would dispatch to the table's own
    // override, which calls this function, and recurse without end.
    t.tDxfObject::Save(w);
    w.TryWriteSubclassMarker("AcDbSymbolTable");
    w.WriteInteger(70, aCount);
}

/// Record start: 0 name, handle and owner, the two markers.
void UlozZacatekZaznamu(tDxfObject& o, tDxfWriter& w, const char* aName, const char* aMarker) {
    w.WriteString(0, QString::fromLatin1(aName));
    // Qualified for the same reason as in the table part: the record's own Save is what called
    // this function.
    o.tDxfObject::Save(w);
    w.TryWriteSubclassMarker("AcDbSymbolTableRecord");
    w.TryWriteSubclassMarker(aMarker);
}

}  // namespace

// ---- layers ----

void tDxfLayer::ProcessValue(tDxfReader& r) {
    switch (r.GroupCode()) {
        case 2: Name = r.ValueAsString(); break;
        case 62:
            Color = int16_t(r.ValueAsInteger());
            // Groups 62 and 70 may come in either order. Here an earlier frozen flag is respected,
            // and group 70 hides the layer even if its colour came first, so a frozen layer ends
            // up hidden both ways.
            Visible2D = Color >= 0 && !IsFrozen;
            break;
        case 70:
            // Only the lowest bit is looked at; a value without it changes nothing.
            if (r.ValueAsInteger() & 1) {
                IsFrozen = true;
                Visible2D = false;
            }
            break;
        // A value that is not a number gives -3, the same as the field's default.
        case 370: LineWeight = r.ValueIsNumber() ? int16_t(r.ValueAsInteger()) : int16_t(-3); break;
        // The file has red in the highest of the three bytes, TColor in the lowest: 0xFF0000 is
        // stored as 0x0000FF. The mask drops everything above 24 bits.
        case 420: ColorRgb = TColor(ExchangeRedBlue(uint32_t(r.ValueAsInteger()) & 0xFFFFFFu)); break;
        default: tDxfObject::ProcessValue(r);
    }
}

void tDxfLayer::Save(tDxfWriter& w) {
    UlozZacatekZaznamu(*this, w, "LAYER", "AcDbLayerTableRecord");
    w.WriteString(2, Name);
    // The sign goes out with the colour, so a layer that is off is read back as off.
    w.WriteInteger(62, Color);
    w.WriteInteger(70, 0);
    w.WriteString(6, QStringLiteral("CONTINUOUS"));
    if (w.DxfVersion() > tDxfVersion::Dxf2000) w.WriteString(390, QStringLiteral("F"));
}

// Color2 is derived from Color and ColorRgb and is not updated by itself; this has to run again
// after either changes.
void tDxfLayer::PrepareColor2() { Color2 = AciToColor(Color, ColorRgb); }

// Each character that is not allowed is replaced singly, so the length stays the same up to the
// cut at 31: "A B/C" becomes "A_B_C". Two different names can end up equal.
QString tDxfLayer::NormalizeLayerName(const QString& aName) {
    static const QString zakazane = QString::fromUtf8(" !\"'()*,./:<=>?\\`|§");
    QString r = aName;
    for (QChar& c : r)
        if (c.unicode() < 32 || zakazane.contains(c)) c = QLatin1Char('_');
    return r.left(31);
}

void tDxfLayers::Save(tDxfWriter& w) {
    UlozHlavickuTabulky(*this, w, "LAYER", Count());
    for (auto& l : fList) l->Save(w);
}

// The name index holds positions in fList, so it has to be emptied together with the list.
void tDxfLayers::Clear() {
    fList.clear();
    fPodleJmena.clear();
    fZaindexovano = 0;
}

int tDxfLayers::GetLayerNr(const QString& SrName) const {
    // A reader looks up every layer an entity names, the cache every entity's
    // layer: through a table, since a search of the list for each made a
    // drawing of 100,000 layers take minutes.
    for (; fZaindexovano < fList.size(); ++fZaindexovano) {
        // Of several layers whose names differ only in case, the first stays in the index, which
        // keeps the result the same as a search from the front.
        const QString k = fList[fZaindexovano]->Name.toUpper();
        // a name that changes its length in upper case equals no name looked for
        if (k.size() == fList[fZaindexovano]->Name.size() && !fPodleJmena.contains(k))
            fPodleJmena.insert(k, int(fZaindexovano));
    }
    // The loop above has taken in every layer added since the last call, so Add needs no index
    // work of its own. If 3 of 5 layers were indexed, only the last 2 are visited.
    const auto it = fPodleJmena.constFind(SrName.toUpper());
    return it == fPodleJmena.cend() ? -1 : it.value();
}

// Compares addresses, not names, so it finds the exact layer even if another has the same name. It
// walks the whole list, unlike GetLayerNr.
int tDxfLayers::IndexOf(const tDxfLayer* aLayer) const {
    for (size_t i = 0; i < fList.size(); ++i)
        if (fList[i].get() == aLayer) return int(i);
    return -1;
}

// Does nothing if a layer "0" is present, so it can be called repeatedly. A new one goes to the
// end of the list.
void tDxfLayers::CreateLayer0() {
    if (GetLayerNr(QStringLiteral("0")) >= 0) return;
    auto l = std::make_unique<tDxfLayer>(this, RootDxf);
    l->Name = QStringLiteral("0");
    Add(std::move(l));
}

void tDxfLayers::PrepareColor2() {
    for (auto& l : fList) l->PrepareColor2();
}

// Changes only Visible2D; colour and frozen state stay as they are. An unknown name is ignored.
void tDxfLayers::SetVisibilityByName(const QString& aLayerName, bool aVisible) {
    const int i = GetLayerNr(aLayerName);
    if (i >= 0) fList[size_t(i)]->Visible2D = aVisible;
}

void tDxfLayers::SetVisibilityForAll_2D(bool aVisible) {
    for (auto& l : fList) l->Visible2D = aVisible;
}

void tDxfLayers::SetVisibilityForSelected_2D(const QStringList& aLayerNames, bool aVisible) {
    for (const QString& n : aLayerNames) SetVisibilityByName(n, aVisible);
}

QString tDxfLayers::GetVisibilityString() const {
    QStringList l;
    for (const auto& v : fList) l.append((v->Visible2D ? QStringLiteral("1") : QStringLiteral("0")) + v->Name);
    return l.join(QLatin1Char('\t'));
}

// Reverses GetVisibilityString. The first character is the state and the rest the name, so "10"
// switches on layer "0" and "0Walls" hides "Walls". Layers that are not mentioned keep their
// state, and names not in the table are skipped.
void tDxfLayers::UseVisibilityString(const QString& Visibility) {
    for (const QString& polozka : Visibility.split(QLatin1Char('\t'))) {
        if (polozka.isEmpty()) continue;
        const int i = GetLayerNr(polozka.mid(1));
        if (i >= 0) fList[size_t(i)]->Visible2D = polozka[0] == QLatin1Char('1');
    }
}

// Destroys the hidden layers, so pointers to them become invalid and numbers obtained earlier may
// no longer fit: with the middle one of three layers hidden, the last moves from 2 to 1. The index
// is dropped for that reason and GetLayerNr builds it anew.
void tDxfLayers::RemoveHiddenLayers_2D() {
    std::erase_if(fList, [](const auto& l) { return !l->Visible2D; });
    fPodleJmena.clear();
    fZaindexovano = 0;
}

void tDxfLayers::VynulujPocetEntit() {
    for (auto& l : fList) l->PocetEntit = 0;
}

// Replaces the present content. The fields follow one another without tags, so their order and
// types must stay in step with InternalWrite.
void tDxfLayers::InternalRead(tDxfInternalReader& r) {
    Clear();
    const int32_t n = r.ReadCount(4);
    for (int32_t i = 0; i < n; ++i) {
        auto l = std::make_unique<tDxfLayer>(this, r.fDxf);
        l->Name = r.ReadString();
        l->Color = r.ReadSmallint();
        l->IsFrozen = r.ReadBoolean();
        l->Visible2D = r.ReadBoolean();
        Add(std::move(l));
    }
}

void tDxfLayers::InternalWrite(tDxfInternalWriter& w) const {
    w.WriteInteger(Count());
    for (const auto& l : fList) {
        w.WriteString(l->Name);
        w.WriteSmallint(l->Color);
        w.WriteBoolean(l->IsFrozen);
        w.WriteBoolean(l->Visible2D);
    }
}

// ---- text styles ----

void tDxfStyle::ProcessValue(tDxfReader& r) {
    switch (r.GroupCode()) {
        case 2: Name = r.ValueAsString(); break;
        case 3: FontFile = r.ValueAsString(); break;
        case 40: Height = r.ValueAsDouble(); break;
        case 41: WidthFactor = r.ValueAsDouble(); break;
        case 50: ObliqueAngle = r.ValueAsDouble(); break;
        case 1000:
            FontName = r.ValueAsString();
            // FontName starts out as "Arial", so this flag is what tells a family given by the
            // file from the default.
            FontName_Nacteno = true;
            break;
        case 1071: {
            // Two bits of one number: 0x3000000 means bold and italic, 0x2000000 bold alone. Save
            // puts the number together from the same bits.
            const uint32_t v = uint32_t(r.ValueAsInteger());
            Bold = (v & 0x2000000u) != 0;
            Italic = (v & 0x1000000u) != 0;
            break;
        }
        default: tDxfObject::ProcessValue(r);
    }
}

void tDxfStyle::Save(tDxfWriter& w) {
    UlozZacatekZaznamu(*this, w, "STYLE", "AcDbTextStyleTableRecord");
    w.WriteString(2, Name);
    w.WriteInteger(70, 0);
    // Zero is the default of both fields, so leaving the group out reads back as the same value.
    if (Height != 0) w.WriteDouble(40, Height);
    if (ObliqueAngle != 0) w.WriteDouble(50, ObliqueAngle);
    if (w.DxfVersion() > tDxfVersion::DxfR12) {
        w.WriteString(1000, FontName);
        if (Bold || Italic) w.WriteInteger(1071, (Bold ? 0x2000000 : 0) + (Italic ? 0x1000000 : 0));
    }
    TRPainterFontMetrics m;
    // The file name comes from the font that is found for the family, weight and slant, without
    // its folder. If none is found, group 3 is left out.
    if (SharedFontData().GetMetrics(FontName, Bold ? 700 : 400, Italic, m) && !m.FileName.isEmpty())
        w.WriteString(3, QFileInfo(m.FileName).fileName());
}

namespace {

/// Fonts that drawings name and that are seldom installed here: the file
/// (upper case, without folder and extension) and the family that stands in.
/// The families are drawn through the font system's substitutes (metric
/// twins where they exist); the stroke fonts of CAD programs become a plain
/// sans-serif, their fixed-width and serif ones the usual fixed and serif.
struct tZnamyFont {
    // Compared exactly with an upper-cased name, so an entry in lower case would not be found.
    const char* Soubor;
    // JeZnamaRodina also searches this column, so adding a family here makes GetFontName_Pouzit
    // accept it by name even where it is not installed.
    const char* Rodina;
};
constexpr tZnamyFont kZnameFonty[] = {{"ARIAL", "Arial"},
                                      {"ARIALBD", "Arial"},
                                      {"ARIALI", "Arial"},
                                      {"ARIALBI", "Arial"},
                                      {"ARIALN", "Arial"},
                                      {"ARIALNB", "Arial"},
                                      {"ARIALNI", "Arial"},
                                      {"ARIALNBI", "Arial"},
                                      {"ARIBLK", "Arial"},
                                      {"TIMES", "Times New Roman"},
                                      {"TIMESBD", "Times New Roman"},
                                      {"TIMESI", "Times New Roman"},
                                      {"TIMESBI", "Times New Roman"},
                                      {"COUR", "Courier New"},
                                      {"COURBD", "Courier New"},
                                      {"COURI", "Courier New"},
                                      {"COURBI", "Courier New"},
                                      {"VERDANA", "Verdana"},
                                      {"TAHOMA", "Tahoma"},
                                      {"CALIBRI", "Calibri"},
                                      {"SEGOEUI", "Segoe UI"},
                                      {"TXT", "Arial"},
                                      {"SIMPLEX", "Arial"},
                                      {"ROMANS", "Arial"},
                                      {"ROMAND", "Arial"},
                                      {"ISOCP", "Arial"},
                                      {"ISOCP2", "Arial"},
                                      {"ISOCP3", "Arial"},
                                      {"ISOCT", "Arial"},
                                      {"ISOCT2", "Arial"},
                                      {"ISOCT3", "Arial"},
                                      {"ISOCPEUR", "Arial"},
                                      {"ISOCTEUR", "Arial"},
                                      {"GOTHICE", "Arial"},
                                      {"ITALIC", "Arial"},
                                      {"SCRIPTS", "Arial"},
                                      {"MONOTXT", "Courier New"},
                                      {"ROMANC", "Times New Roman"},
                                      {"ROMANT", "Times New Roman"},
                                      {"COMPLEX", "Times New Roman"}};

/// The stand-in family of a font file named in a drawing, or empty.
QString ZnamaRodina(const QString& aSoubor) {
    // lastIndexOf gives -1 for a missing separator, so a name without a folder starts at 0 and is
    // kept whole. Both slashes count: "C:\Fonts\romans.shx" becomes "ROMANS.SHX", then "ROMANS",
    // which gives "Arial".
    QString k = aSoubor.mid(std::max(aSoubor.lastIndexOf(QLatin1Char('/')), aSoubor.lastIndexOf(QLatin1Char('\\'))) + 1)
                    .toUpper();
    // Each of these extensions is four characters long with its dot, which is what chop(4) relies
    // on.
    for (const char* p : {".SHX", ".TTF", ".TTC", ".OTF", ".PFB"})
        if (k.endsWith(QLatin1String(p))) k.chop(4);
    for (const tZnamyFont& f : kZnameFonty)
        if (k == QLatin1String(f.Soubor)) return QString::fromLatin1(f.Rodina);
    return {};
}

/// A family of the table: the font system draws it through its stand-in.
bool JeZnamaRodina(const QString& aRodina) {
    return std::any_of(std::begin(kZnameFonty), std::end(kZnameFonty), [&aRodina](const tZnamyFont& f) {
        return aRodina.compare(QLatin1String(f.Rodina), Qt::CaseInsensitive) == 0;
    });
}

/// The family of a font file: an installed file of that name, else a known stand-in.
QString RodinaSouboru(const tPainterFontData& aFonty, const QString& aSoubor) {
    const QString r = aFonty.FamilyOfFontFile(aSoubor);
    return r.isEmpty() ? ZnamaRodina(aSoubor) : r;
}

}  // namespace

// Works from the most exact source to the least: the family read from the file, then the font
// file, then Arial. The result is kept, so changes to FontName or FontFile after the first call
// have no effect on it.
QString tDxfStyle::GetFontName_Pouzit() {
    if (!fFontName_Pouzit.isEmpty()) return fFontName_Pouzit;
    const tPainterFontData& fonty = SharedFontData();
    QString r;
    if (FontName_Nacteno && !FontName.isEmpty()) {
        // an installed family, or one the font system knows a stand-in for
        if (fonty.FontExists(FontName) || JeZnamaRodina(FontName))
            r = FontName;
        else if (!FontFile.isEmpty())
            r = RodinaSouboru(fonty, FontFile.toUpper());
    } else if (!FontFile.isEmpty()) {
        // Reached when the drawing gave no family but named a font file.
        QString f = FontFile.toUpper();
        // The length test keeps a bare ".SHX" from turning into an empty name.
        if (f.size() > 4 && f.endsWith(QLatin1String(".SHX"))) f.chop(4);
        // The bare name is tried as a family first. With "romans.shx", "ROMANS" is looked for
        // among the installed families, then as a font file, and last in the table, which gives
        // "Arial".
        r = fonty.FontExists(f) ? f : RodinaSouboru(fonty, f);
    }
    // The result is never empty, which lets an empty fFontName_Pouzit mean "not determined yet".
    if (r.isEmpty()) r = QStringLiteral("Arial");
    fFontName_Pouzit = r;
    return r;
}

void tDxfStyles::Save(tDxfWriter& w) {
    UlozHlavickuTabulky(*this, w, "STYLE", Count());
    for (auto& [k, s] : fMap) s->Save(w);
}

// The name must be final before this call, as the key is made from it here and does not follow
// later changes. Replacing a style destroys the earlier one, so pointers to it must not be used
// any more.
void tDxfStyles::Add(std::unique_ptr<tDxfStyle> aStyle) {
    const QString k = aStyle->Name.toUpper();
    fMap[k] = std::move(aStyle);
}

tDxfStyle* tDxfStyles::GetStyle(const QString& aStyleName) const {
    auto it = fMap.find(aStyleName.toUpper());
    return it == fMap.end() ? nullptr : it->second.get();
}

void tDxfStyles::CreateStandardStyle() {
    if (fMap.count(QStringLiteral("STANDARD"))) return;
    auto s = std::make_unique<tDxfStyle>(this, RootDxf);
    s->Name = QStringLiteral("Standard");
    s->FontName = QStringLiteral("Arial");
    Add(std::move(s));
}

// Finds the first match in the order of the keys; the font name is compared with regard to letter
// case. With creation allowed, a table holding one style gets "Style_2". The table owns the
// result, and without creation the result may be null.
tDxfStyle* tDxfStyles::GetStyleByParameters(const QString& aFontName, bool aBold, bool aItalic,
                                            bool aAllowToCreate) {
    for (auto& [k, s] : fMap)
        if (s->FontName == aFontName && s->Bold == aBold && s->Italic == aItalic) return s.get();
    if (!aAllowToCreate) return nullptr;
    auto s = std::make_unique<tDxfStyle>(this, RootDxf);
    s->Name = QStringLiteral("Style_%1").arg(Count() + 1);
    s->FontName = aFontName;
    s->Bold = aBold;
    s->Italic = aItalic;
    // Taken before the move, after which the local pointer is empty.
    tDxfStyle* r = s.get();
    Add(std::move(s));
    return r;
}

// The keys are not in the record; Add makes them again from the names. The fields must be read in
// the order in which InternalWrite puts them.
void tDxfStyles::InternalRead(tDxfInternalReader& r) {
    Clear();
    const int32_t n = r.ReadCount(11);
    for (int32_t i = 0; i < n; ++i) {
        auto s = std::make_unique<tDxfStyle>(this, r.fDxf);
        s->Name = r.ReadString();
        s->FontName = r.ReadString();
        s->Height = r.ReadNumber();
        s->ObliqueAngle = r.ReadNumber();
        s->Bold = r.ReadBoolean();
        s->Italic = r.ReadBoolean();
        Add(std::move(s));
    }
}

void tDxfStyles::InternalWrite(tDxfInternalWriter& w) const {
    w.WriteInteger(Count());
    for (const auto& [k, s] : fMap) {
        w.WriteString(s->Name);
        w.WriteString(s->FontName);
        w.WriteNumber(s->Height);
        w.WriteNumber(s->ObliqueAngle);
        w.WriteBoolean(s->Bold);
        w.WriteBoolean(s->Italic);
    }
}

// ---- line types ----

void tDxfLType::ProcessValue(tDxfReader& r) {
    switch (r.GroupCode()) {
        case 2: Name = r.ValueAsString(); break;
        case 3: Description = r.ValueAsString(); break;
        default: tDxfObject::ProcessValue(r);
    }
}

void tDxfLType::Save(tDxfWriter& w) {
    UlozZacatekZaznamu(*this, w, "LTYPE", "AcDbLinetypeTableRecord");
    w.WriteString(2, Name);
    w.WriteInteger(70, 0);
    w.WriteString(3, Description);
    // The record carries no dash pattern, just as ProcessValue keeps only the name and the
    // description.
    w.WriteInteger(72, 65);
    w.WriteInteger(73, 0);
    w.WriteDouble(40, 0.0);
}

void tDxfLTypes::Save(tDxfWriter& w) {
    UlozHlavickuTabulky(*this, w, "LTYPE", Count());
    for (auto& [k, t] : fMap) t->Save(w);
}

// As with the styles, the key comes from the name at this moment, and an earlier line type of that
// name is destroyed.
void tDxfLTypes::Add(std::unique_ptr<tDxfLType> aLType) {
    const QString k = aLType->Name.toUpper();
    fMap[k] = std::move(aLType);
}

tDxfLType* tDxfLTypes::GetLType(const QString& aLTypeName) const {
    auto it = fMap.find(aLTypeName.toUpper());
    return it == fMap.end() ? nullptr : it->second.get();
}

// Adds only what is missing, so line types read from a file are kept. The names are in upper case
// already and serve directly as keys for the check.
void tDxfLTypes::CreateStandardLTypes() {
    const char* jmena[3][2] = {{"BYBLOCK", ""}, {"BYLAYER", ""}, {"CONTINUOUS", "Solid line"}};
    for (const auto& j : jmena) {
        if (fMap.count(QString::fromLatin1(j[0]))) continue;
        auto t = std::make_unique<tDxfLType>(this, RootDxf);
        t->Name = QString::fromLatin1(j[0]);
        t->Description = QString::fromLatin1(j[1]);
        Add(std::move(t));
    }
}

// ---- viewports, application ids, dimension styles ----

void tDxfVPort::Save(tDxfWriter& w) {
    UlozZacatekZaznamu(*this, w, "VPORT", "AcDbViewportTableRecord");
    w.WriteString(2, Name);
    w.WriteInteger(70, 0);
    w.WriteDouble(10, LowerLeftCorner.x);
    w.WriteDouble(20, LowerLeftCorner.y);
    w.WriteDouble(11, UpperRightCorner.x);
    w.WriteDouble(21, UpperRightCorner.y);
    w.WriteDouble(12, Center.x);
    w.WriteDouble(22, Center.y);
}

void tDxfVPorts::Save(tDxfWriter& w) {
    UlozHlavickuTabulky(*this, w, "VPORT", Count());
    for (auto& v : fList) v->Save(w);
}

// Appends without looking for an existing "*ACTIVE", so each call adds another record.
void tDxfVPorts::CreateStandardVPort() {
    auto v = std::make_unique<tDxfVPort>(this, RootDxf);
    v->Name = QStringLiteral("*ACTIVE");
    Add(std::move(v));
}

void tDxfAppId::Save(tDxfWriter& w) {
    UlozZacatekZaznamu(*this, w, "APPID", "AcDbRegAppTableRecord");
    w.WriteString(2, Name);
    w.WriteInteger(70, 0);
}

void tDxfAppIds::Save(tDxfWriter& w) {
    UlozHlavickuTabulky(*this, w, "APPID", Count());
    for (auto& v : fList) v->Save(w);
}

// Like the viewport above, this adds a record on every call.
void tDxfAppIds::CreateStandardAppId() {
    auto v = std::make_unique<tDxfAppId>(this, RootDxf);
    v->Name = QStringLiteral("ACAD");
    Add(std::move(v));
}

void tDxfDimStyle::ProcessValue(tDxfReader& r) {
    if (r.GroupCode() == 2)
        Name = r.ValueAsString();
    else
        tDxfObject::ProcessValue(r);
}

// Does not use UlozZacatekZaznamu because a dimension style has its handle in group 105 where
// other records use 5. The owner and the markers therefore have to be written here too.
void tDxfDimStyle::Save(tDxfWriter& w) {
    w.WriteString(0, QStringLiteral("DIMSTYLE"));
    w.TryWriteHandle(105, Handle);
    if (Parent) w.TryWriteHandle(330, Parent->Handle);
    w.TryWriteSubclassMarker("AcDbSymbolTableRecord");
    w.TryWriteSubclassMarker("AcDbDimStyleTableRecord");
    w.WriteString(2, Name);
    w.WriteInteger(70, 0);
}

void tDxfDimStyles::Save(tDxfWriter& w) {
    UlozHlavickuTabulky(*this, w, "DIMSTYLE", Count());
    // An additional marker that belongs to this table alone, placed after the common table part
    // and before the first record.
    if (w.DxfVersion() > tDxfVersion::Dxf2000) w.WriteString(100, QStringLiteral("AcDbDimStyleTable"));
    for (auto& [k, d] : fMap) d->Save(w);
}

void tDxfDimStyles::Add(std::unique_ptr<tDxfDimStyle> v) {
    const QString k = v->Name.toUpper();
    fMap[k] = std::move(v);
}

tDxfDimStyle* tDxfDimStyles::GetDimStyle(const QString& aName) const {
    auto it = fMap.find(aName.toUpper());
    return it == fMap.end() ? nullptr : it->second.get();
}

// The check uses the upper-case key while the record keeps the name "Standard", so a style of that
// name in any letter case prevents a second one.
void tDxfDimStyles::CreateStandardStyle() {
    if (fMap.count(QStringLiteral("STANDARD"))) return;
    auto d = std::make_unique<tDxfDimStyle>(this, RootDxf);
    d->Name = QStringLiteral("Standard");
    Add(std::move(d));
}

// ---- tables without records, block records ----

void tDxfEmptyTable::Save(tDxfWriter& w) { UlozHlavickuTabulky(*this, w, fName, 0); }

void tDxfBlockRecords::Save(tDxfWriter& w) {
    UlozHlavickuTabulky(*this, w, "BLOCK_RECORD", 0);
    // The records come from the entity lists of the document, so without a document the table part
    // is all that is written.
    if (!RootDxf) return;
    RootDxf->Entities.SaveBlockRecord(w, QStringLiteral("*MODEL_SPACE"));
    RootDxf->PaperSpace.SaveBlockRecord(w, QStringLiteral("*PAPER_SPACE"));
}

// ---- dictionaries ----

void tDxfDictionary::Save(tDxfWriter& w) {
    w.WriteString(0, QStringLiteral("DICTIONARY"));
    // the owner is the dictionary naming this one, not the list that keeps it
    if (Handle != 0) w.TryWriteHandle(5, Handle);
    w.TryWriteHandle(330, Owner);
    w.TryWriteSubclassMarker("AcDbDictionary");
    if (!Name.isEmpty()) w.WriteString(3, Name);
    if (HandleOfEntryObject != 0) w.TryWriteHandle(350, HandleOfEntryObject);
}

// The owner is worked out anew at each save by searching for the dictionary whose entry is this
// one. The handles must therefore be assigned before. Handle 0 is left out of the comparison
// because 0 also stands for "no entry" and would match dictionaries without one. A dictionary
// nobody names keeps owner 0 and is the root.
void tDxfDictionaries::Save(tDxfWriter& w) {
    for (auto& d : fList) {
        d->Owner = 0;
        for (auto& o : fList)
            if (o != d && d->Handle != 0 && o->HandleOfEntryObject == d->Handle) d->Owner = o->Handle;
        d->Save(w);
    }
}

void tDxfDictionaries::CreateStandardDictionaries() {
    auto a = std::make_unique<tDxfDictionary>(this, RootDxf);
    a->Name = QStringLiteral("ACAD_GROUP");
    auto b = std::make_unique<tDxfDictionary>(this, RootDxf);
    // The second dictionary has to exist by now, since its handle is copied into the first. Save
    // uses this link to find the first as the owner of the second.
    a->HandleOfEntryObject = b->Handle;
    Add(std::move(a));
    Add(std::move(b));
}
