/*
 * Loads a DXF drawing from a text, binary or internal file, keeps its parts, draws it in 2D and 3D
 * and writes it out again. Loading a DXF runs through Nacti: a reader is made, NactiSekce fills
 * the parts section by section, and PoNacteni links block references and drops what is not used.
 * The flags fLoaded and fErrorLoading record the outcome, and drawing calls NeedLoadedFile first,
 * so a file is read when it is first needed. Writing goes through Zapis, which puts the sections
 * out in a fixed order. The internal format has its own pair, InternalRead and InternalWrite,
 * which must agree step by step.
 */
#include "dxf/dxf_document.h"

#include <GL/gl.h>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cmath>
#include <numbers>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "core/atomic_save.h"
#include "core/stream.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_hatch.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_splines.h"
#include "dxf/dxf_texts.h"

// ---- versions ----

namespace {

struct tVerze {
    const char* AcadVer;
    const char* AcadName;
};

// The position of a row is the numeric value of its tDxfVersion: the code casts both ways, so rows
// and enumerators must keep the same order.
constexpr tVerze kVerze[] = {{"AC1004", "AutoCAD R9"},        {"AC1006", "AutoCAD R10"},
                             {"AC1009", "AutoCAD R11/12"},    {"AC1012", "AutoCAD R13"},
                             {"AC1014", "AutoCAD R14"},       {"AC1015", "AutoCAD 2000-2002"},
                             {"AC1018", "AutoCAD 2004-2006"}, {"AC1021", "AutoCAD 2007-2009"},
                             {"AC1024", "AutoCAD 2010-2012"}, {"AC1027", "AutoCAD 2013-2017"},
                             {"AC1032", "AutoCAD 2018-2019"}};
constexpr int kPocetVerzi = int(sizeof kVerze / sizeof kVerze[0]);

}  // namespace

QString DxfAcadVer(tDxfVersion v) {
    // A version beyond the table is described by the last row instead of reading past the end.
    const int i = std::min(int(v), kPocetVerzi - 1);
    return QString::fromLatin1(kVerze[i].AcadVer);
}

QString DxfAcadName(tDxfVersion v) {
    const int i = std::min(int(v), kPocetVerzi - 1);
    return QString::fromLatin1(kVerze[i].AcadName);
}

// Derives the version, its name and the text encoding from the code in the file. An unknown code
// is kept as both code and name, and its version is estimated by text order: "AC1002" sorts before
// "AC1004" and counts as DxfR12, while "AC1099" counts as Dxf2018.
void tDxfHeader::SetAcadVer(const QString& aText) {
    fAcadVer = aText;
    for (int i = 0; i < kPocetVerzi; ++i)
        if (aText == QLatin1String(kVerze[i].AcadVer)) {
            fDxfVersion = tDxfVersion(i);
            fAcadName = QString::fromLatin1(kVerze[i].AcadName);
            fUseUtf8 = fDxfVersion > tDxfVersion::Dxf2004;
            return;
        }
    fDxfVersion = aText < QLatin1String("AC1004") ? tDxfVersion::DxfR12 : tDxfVersion::Dxf2018;
    fAcadName = aText;
    fUseUtf8 = fDxfVersion > tDxfVersion::Dxf2004;
}

// The opposite direction of SetAcadVer: the version is given and the other three fields follow
// from it, so the four stay in step.
void tDxfHeader::SetDxfVersion(tDxfVersion v) {
    fDxfVersion = v;
    fUseUtf8 = v > tDxfVersion::Dxf2004;
    fAcadVer = DxfAcadVer(v);
    fAcadName = DxfAcadName(v);
}

// A header variable takes two pairs: its name under code 9, then its value. The value is read
// here, which moves the shared reader on, and the section loop in NactiSekce continues behind it.
// A value with another group code than expected is passed over and the field keeps what it had.
void tDxfHeader::ProcessValue(tDxfReader& r) {
    tDxfObject::ProcessValue(r);
    if (r.GroupCode() != 9) return;
    if (r.ValueIs("$ACADVER")) {
        r.ReadNextValue();
        if (r.GroupCode() == 1) SetAcadVer(r.ValueAsString());
    } else if (r.ValueIs("$ANGDIR")) {
        r.ReadNextValue();
        if (r.GroupCode() == 70) AngDir = int16_t(r.ValueAsInteger());
    } else if (r.ValueIs("$ANGBASE")) {
        r.ReadNextValue();
        if (r.GroupCode() == 50) AngBase = r.ValueAsDouble();
    }
}

void tDxfHeader::Save(tDxfWriter& w) {
    w.Kod_Section();
    w.WriteString(2, QStringLiteral("HEADER"));
    try {
        w.WriteString(9, QStringLiteral("$ACADVER"));
        w.WriteString(1, fAcadVer);
        if (w.DxfVersion() < tDxfVersion::Dxf2007) {
            // the 8-bit texts of the file are Windows-1250: other readers must know
            w.WriteString(9, QStringLiteral("$DWGCODEPAGE"));
            w.WriteString(3, QStringLiteral("ANSI_1250"));
        }
        // Files of DxfR12 and older get no handle seed.
        if (w.DxfVersion() > tDxfVersion::DxfR12) {
            // never below a handle the drawing uses
            const uint64_t seed = std::max<uint64_t>(10000000, RootDxf ? RootDxf->HandSeed() : 0);
            w.WriteString(9, QStringLiteral("$HANDSEED"));
            // Handles are written in hexadecimal, so the lowest seed of 10000000 appears as
            // 989680.
            w.WriteString(5, QString::number(qulonglong(seed), 16).toUpper());
        }
    } catch (...) {
        // Closes the section even when a write fails, then lets the error go on to the caller.
        w.Kod_EndSec();
        throw;
    }
    w.Kod_EndSec();
}

// ---- reader: entity factory ----

std::unique_ptr<tDxfEntity> tDxfReader::CreateEntity(tDxfObject* aParent) {
    // Makes an empty entity for the name in the current pair; the caller fills it with
    // ReadWholeObject. Null means there is nothing to fill: the value is no string, the section
    // ends, or the name is unknown. Unknown names are noted, and PoNacteni hands them to the
    // caller of the load.
    const std::string_view n = RawValue();
    if (fKind != tDxfValueKind::String) return nullptr;
    if (n == "LINE") return std::make_unique<tDxfLine>(aParent, Dxf);
    if (n == "LWPOLYLINE") return std::make_unique<tDxfLwPolyLine>(aParent, Dxf);
    if (n == "CIRCLE") return std::make_unique<tDxfCircle>(aParent, Dxf);
    if (n == "ARC") return std::make_unique<tDxfArc>(aParent, Dxf);
    if (n == "TEXT") return std::make_unique<tDxfText>(aParent, Dxf);
    if (n == "INSERT") return std::make_unique<tDxfInsert>(aParent, Dxf);
    if (n == "POLYLINE") return std::make_unique<tDxfPolyLine>(aParent, Dxf);
    if (n == "ELLIPSE") return std::make_unique<tDxfEllipse>(aParent, Dxf);
    if (n == "SOLID") return std::make_unique<tDxfSolid>(aParent, Dxf);
    if (n == "POINT") return std::make_unique<tDxfPoint>(aParent, Dxf);
    if (n == "3DFACE") return std::make_unique<tDxf3DFace>(aParent, Dxf);
    if (n == "MTEXT") return std::make_unique<tDxfMtext>(aParent, Dxf);
    if (n == "ATTRIB") return std::make_unique<tDxfAttrib>(aParent, Dxf);
    if (n == "SPLINE") return std::make_unique<tDxfSpline>(aParent, Dxf);
    if (n == "HATCH") return std::make_unique<tDxfHatch>(aParent, Dxf);
    if (n == "MESH") return std::make_unique<tDxfMesh>(aParent, Dxf);
    // The end of the section is no entity and must not be listed among the unknown ones.
    if (n == "ENDSEC") return nullptr;
    AddUnknownEntity(ValueAsString());
    return nullptr;
}

// ---- document ----

tDxf::tDxf() : tDxfObject(nullptr, nullptr) {}

tDxf::~tDxf() {
    // the entities refer to layers and blocks: free them first
    fEntitiesSorted.reset();
    Entities.Clear();
    PaperSpace.Clear();
    Blocks.Clear();
}

// Empties the drawing and resets both state flags, so NeedLoadedFile may load again. The display
// settings and the file name in pFile stay, so a reloaded drawing keeps its placement.
void tDxf::Clear() {
    SortEntsTableInUse = false;
    SortEntsTable.Clear();
    fEntitiesSorted.reset();
    Dictionaries.Clear();
    DimStyles.Clear();
    Entities.Clear();
    PaperSpace.Clear();
    Blocks.Clear();
    Layers.Clear();
    LTypes.Clear();
    AppIds.Clear();
    Styles.Clear();
    VPorts.Clear();
    fLoaded = false;
    fErrorLoading = false;
}

void tDxf::CreateStandardValues() {
    VPorts.CreateStandardVPort();
    AppIds.CreateStandardAppId();
    Styles.CreateStandardStyle();
    LTypes.CreateStandardLTypes();
    DimStyles.CreateStandardStyle();
    Blocks.CreateStandardBlocks();
    Dictionaries.CreateStandardDictionaries();
}

void tDxf::SetViewportsOrigin(double OriginX, double OriginY) {
    for (int i = 0; i < VPorts.Count(); ++i) VPorts.GetItem(i)->Center = {OriginX, OriginY};
}

namespace {

/// Reads the records of one table (LAYER, STYLE, LTYPE) up to ENDTAB.
template <class tZaznam, class tTabulka>
void CtiZaznamy(tDxfReader& r, tTabulka& t, tDxf& d, const char* aJmeno) {
    for (;;) {
        r.ReadNextValue();
        // Eof can already hold while the last pair still waits to be handled, so it ends the loop
        // here just together with code 10000; the plain test comes after the pair has been
        // handled.
        if (r.Eof() && r.GroupCode() == 10000) return;
        if (r.GroupCode() == 0) {
            if (r.ValueIs("ENDTAB") || r.ValueIs("ENDSEC")) {
                // The end mark is handed back so that the loops in NactiSekce see it themselves.
                // Without this, a table cut off by ENDSEC would make them run on into the next
                // section.
                r.Back();
                return;
            }
            if (r.ValueIs(aJmeno)) {
                auto z = std::make_unique<tZaznam>(&t, &d);
                try {
                    r.ReadWholeObject(*z);
                    t.Add(std::move(z));
                } catch (const std::exception&) {
                    // a record that fails is dropped; reading goes on after it
                }
            }
        }
        if (r.Eof()) return;
    }
}

bool KonecDat(const tDxfReader& r) { return r.Eof() && r.GroupCode() == 10000; }

}  // namespace

// Walks the pairs, looks for SECTION and lets the section's name, the pair that follows with code
// 2, choose how the content is read. Sections may come in any order, since links between parts are
// made later in PoNacteni.
void tDxf::NactiSekce(tDxfReader& r) {
    r.ReadNextValue();
    while (!r.Eof() || (r.GroupCode() == 0 && !KonecDat(r) && false)) {
        if (r.GroupCode() == 0 && r.ValueIs("SECTION")) {
            r.ReadNextValue();
            const bool ma2 = r.GroupCode() == 2;
            // Copied because the reader moves on while the name is still being compared.
            const std::string nazev = ma2 ? std::string(r.RawValue()) : std::string();
            // Calls the handler for each pair up to ENDSEC or the end of the data. A handler may
            // read further pairs itself, but when it meets ENDSEC it has to give it back with
            // Back, or this loop would miss the end of the section.
            auto doEndSec = [&r](auto&& kazdy) {
                while (!r.Eof()) {
                    r.ReadNextValue();
                    if (KonecDat(r)) return;
                    if (r.GroupCode() == 0 && r.ValueIs("ENDSEC")) return;
                    kazdy();
                }
            };
            if (nazev == "HEADER") {
                doEndSec([&] { Header.ProcessValue(r); });
            } else if (nazev == "TABLES") {
                doEndSec([&] {
                    if (r.GroupCode() != 0 || !r.ValueIs("TABLE")) return;
                    // Reads one table up to its ENDTAB. Tables other than the three below are
                    // passed over pair by pair.
                    while (!r.Eof()) {
                        r.ReadNextValue();
                        if (KonecDat(r)) return;
                        if (r.GroupCode() == 0 && (r.ValueIs("ENDTAB") || r.ValueIs("ENDSEC"))) {
                            if (r.ValueIs("ENDSEC")) r.Back();
                            return;
                        }
                        // The name of the table comes under code 2. CtiZaznamy returns with the
                        // end mark given back, so the next turn of this loop reads it and leaves.
                        if (r.GroupCode() == 2) {
                            if (r.ValueIs("LAYER")) CtiZaznamy<tDxfLayer>(r, Layers, *this, "LAYER");
                            else if (r.ValueIs("STYLE")) CtiZaznamy<tDxfStyle>(r, Styles, *this, "STYLE");
                            else if (r.ValueIs("LTYPE")) CtiZaznamy<tDxfLType>(r, LTypes, *this, "LTYPE");
                        }
                    }
                });
            } else if (nazev == "BLOCKS") {
                doEndSec([&] {
                    if (r.GroupCode() != 0 || !r.ValueIs("BLOCK")) return;
                    auto b = std::make_unique<tDxfBlock>(&Blocks, this);
                    while (!r.Eof()) {
                        r.ReadNextValue();
                        if (KonecDat(r)) break;
                        // The block sees each pair first, including the closing one, and the end
                        // is tested afterwards. A block cut off by the end of the data is still
                        // added with what it has.
                        b->ProcessValue(r);
                        if (r.GroupCode() == 0 && (r.ValueIs("ENDBLK") || r.ValueIs("ENDSEC"))) {
                            if (r.ValueIs("ENDSEC")) r.Back();
                            break;
                        }
                    }
                    Blocks.Add(std::move(b));
                });
            } else if (nazev == "ENTITIES") {
                doEndSec([&] {
                    // An entity starts with code 0. This test also passes over the remaining pairs
                    // of an entity that CreateEntity did not recognise.
                    if (r.GroupCode() != 0) return;
                    std::unique_ptr<tDxfEntity> e = r.CreateEntity(&Entities);
                    if (!e) return;
                    try {
                        r.ReadWholeObject(*e);
                        Entities.Add(std::move(e));
                    } catch (const std::exception&) {
                        // an entity that fails is dropped; reading goes on
                    }
                });
            } else if (nazev == "OBJECTS") {
                r.ReadNextValue();
                while (!r.Eof() && !(r.GroupCode() == 0 && r.ValueIs("ENDSEC"))) {
                    // The drawing order is the one object taken from this section; the others are
                    // skipped.
                    if (r.GroupCode() == 0 && r.ValueIs("SORTENTSTABLE")) {
                        SortEntsTableInUse = true;
                        r.ReadNextValue();
                        while (!r.Eof() && r.GroupCode() != 0) {
                            SortEntsTable.ProcessValue(r);
                            r.ReadNextValue();
                        }
                        // The inner loop stopped on a code 0 pair that nobody has examined yet.
                        // Reading another pair here would lose the next object or the ENDSEC.
                        continue;
                    }
                    r.ReadNextValue();
                }
            } else if (ma2 || r.GroupCode() != 0 || !r.ValueIs("ENDSEC")) {
                // A section of another name is skipped to its ENDSEC. If the pair after SECTION
                // was itself ENDSEC, the section is already over, and skipping would swallow the
                // one behind it.
                doEndSec([] {});
            }
        }
        if (r.Eof()) break;
        r.ReadNextValue();
    }
}

// Links block references to the blocks, both in the drawing and inside the blocks, and then limits
// how far they unfold. Both ways of loading call it, because references have to be linked after
// all blocks are present.
void tDxf::PropojBloky() {
    {
        // Lives just for the two linking calls and is gone before the limit is applied.
        const tDxfBlocks::tJmenaBloku jmena(Blocks);
        Entities.ConnectBlocks(Blocks);
        Blocks.ConnectBlocks(Blocks);
    }
    Blocks.OmezRozvinuti(Entities);
}

// Finishes a drawing after reading, in an order that matters: paper space entities go before the
// linking, the counts of refused references exist after it, and blocks are marked before the
// unused ones are removed. The entity counts of the layers start from zero and come last. It also
// runs after a failed read, on whatever was read until then.
void tDxf::PoNacteni(tDxfReader* r, QStringList* aNeznameEntity) {
    if (r && aNeznameEntity) *aNeznameEntity = r->UnknownEntities();
    Entities.RemovePaperSpaceEntities();
    PropojBloky();
    // the parts of the drawing left out are listed with what was not read
    if (aNeznameEntity && Blocks.RefusedReferences() > 0)
        aNeznameEntity->append(QStringLiteral("INSERT: %1× vynecháno (blok by vkládal sám sebe nebo by bloky byly "
                                              "vnořeny hlouběji než %2 úrovní)")
                                   .arg(Blocks.RefusedReferences())
                                   .arg(tDxfBlocks::kNejviceUrovni));
    if (aNeznameEntity && Blocks.RefusedForSize() > 0)
        aNeznameEntity->append(
            QStringLiteral("INSERT: %1× vynecháno (bloky by se rozvinuly do více než půl milionu entit a vrcholů)")
                .arg(Blocks.RefusedForSize()));
    Layers.PrepareColor2();
    MarkUsedBlocks();
    Blocks.RemoveUnusedBlocks();
    Layers.VynulujPocetEntit();
    Entities.SpocitejEntityVHladinach();
}

// The parts that carry handles, in the order in which DoplnHandlyPoNacteni visits them. Nacti
// clears the handles of the same list, so a part missing here would keep its old handle through a
// load.
std::array<tDxfObject*, 15> tDxf::Casti() {
    return {&Header, &DimStyles, &Layers, &Styles,   &LTypes,        &Views,      &Ucss,        &BlockRecords,
            &VPorts, &AppIds,    &Blocks, &Entities, &SortEntsTable, &PaperSpace, &Dictionaries};
}

void tDxf::Nacti(const std::function<std::unique_ptr<tDxfReader>()>& aCtenar, QStringList* aNeznameEntity,
                 bool ObnovitViditelnostVrstev) {
    // The old content goes before the reader is made, so a load from a file that does not exist
    // leaves an empty drawing.
    Clear();
    fLoaded = false;
    // Failure is assumed until the end is reached. However the load is left early, the flag stays
    // set and NeedLoadedFile does not try the file again at each drawing.
    fErrorLoading = true;
    // The file decides the handles: the document's own parts and whatever it
    // creates while reading take theirs afterwards, past the file's.
    for (tDxfObject* o : Casti()) o->Handle = 0;
    fHandSeed = 1024;
    fNacitaSe = true;
    // Runs on each way out, exceptions included, so the parts get their handles even when the file
    // could not be opened. The reader is declared later and is therefore destroyed before this
    // runs.
    const auto konec = qScopeGuard([this] {
        fNacitaSe = false;
        DoplnHandlyPoNacteni();
    });
    // Stands outside the try block: an error in opening has no position in the input and passes on
    // with its own text.
    const std::unique_ptr<tDxfReader> r = aCtenar();
    QString chyba;
    try {
        // Failed table records and entities are dropped inside. An error that gets out of here
        // ends the reading, and its message gains the position and the line.
        NactiSekce(*r);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Při načítání DXF došlo k chybě (%1). Pozice ve vstupním souboru: %2 B, řádek %3.")
                    .arg(ExceptionMessage(e))
                    .arg(r->Position())
                    .arg(r->GetCurrentLine());
    }
    PoNacteni(r.get(), aNeznameEntity);
    // Thrown after the finishing work, so the part of the drawing that was read stays linked, but
    // fLoaded remains false.
    if (!chyba.isEmpty()) throw tDxfError(chyba);
    fLoaded = true;
    fErrorLoading = false;
    // The layers must exist before their stored visibility can be applied to them.
    if (ObnovitViditelnostVrstev) Layers.UseVisibilityString(pLastLayerVisibility);
}

void tDxf::DoplnHandlyPoNacteni() {
    for (tDxfObject* o : Casti()) o->DoplnHandly(*this);
}

void tDxf::LoadFromFile(const QString& aFile, QStringList* aNeznameEntity, bool ObnovitViditelnostVrstev) {
    Nacti(
        [&aFile, this]() -> std::unique_ptr<tDxfReader> {
            // A name from a project or the clipboard may point anywhere: only
            // a plain file is opened (a device or a pipe would never end).
            const QFileInfo info(aFile);
            if (!info.exists())
                throw tDxfError(QStringLiteral("Soubor \"%1\" neexistuje.").arg(aFile));
            if (!info.isFile())
                throw tDxfError(QStringLiteral("\"%1\" není soubor s podkladem ve formátu DXF.").arg(aFile));
            // Zero-filled, so a file shorter than the mark, or one that cannot be opened here,
            // does not match and goes to the text reader.
            char sentinel[DxfBinarySentinelLength] = {};
            {
                // The inner block closes this handle before a reader opens the file again.
                QFile f(aFile);
                if (f.open(QIODevice::ReadOnly)) f.read(sentinel, DxfBinarySentinelLength);
            }
            if (std::memcmp(sentinel, DxfBinarySentinel, DxfBinarySentinelLength) == 0)
                return std::make_unique<tDxfBinaryReader>(aFile, this);
            return std::make_unique<tDxfAsciiReader>(aFile, this);
        },
        aNeznameEntity, ObnovitViditelnostVrstev);
}

void tDxf::LoadFromMemory(const char* aData, int64_t aSize, QStringList* aNeznameEntity) {
    Nacti(
        [=, this]() -> std::unique_ptr<tDxfReader> {
            // The size is tested first, so the comparison does not read past a short buffer.
            if (aSize >= DxfBinarySentinelLength && std::memcmp(aData, DxfBinarySentinel, DxfBinarySentinelLength) == 0)
                return std::make_unique<tDxfBinaryReader>(aData, aSize, this);
            return std::make_unique<tDxfAsciiReader>(aData, aSize, this);
        },
        aNeznameEntity, false);
}

// Loads the file on first use. After a failure the first caller gets the exception, and later
// calls return at once with what the drawing holds, until Clear resets the flags.
void tDxf::NeedLoadedFile() {
    // a drawing made in memory (an export, a cache) has no file to load
    if (fLoaded || fErrorLoading || pFile.Soubor.isEmpty()) return;
    try {
        LoadFromFile(pFile.Soubor, nullptr, true);
    } catch (const std::exception& e) {
        throw tDxfError(QStringLiteral("%1: %2").arg(QStringLiteral("Chyba při otevírání souboru ve formátu DXF"),
                                                     ExceptionMessage(e)));
    }
}

QByteArray tDxf::SaveToBytes(tDxfVersion aDxfVersion) {
    tAsciiDxfWriter w(QString(), this, aDxfVersion);
    Zapis(w, aDxfVersion);
    return w.Bytes();
}

void tDxf::SaveToStream(tStream& aCil, tDxfVersion aDxfVersion, const tPrubehZapisuDxf& aPrubeh) {
    tAsciiDxfWriter w(aCil, this, aDxfVersion);
    Zapis(w, aDxfVersion, aPrubeh);
    w.Vyprazdni();
}

// Writes HEADER, TABLES, BLOCKS, ENTITIES, OBJECTS and the final EOF. The writer must have been
// made for the same version as aDxfVersion, because Header.Save asks the writer while the choice
// of tables uses the argument.
void tDxf::Zapis(tDxfWriter& w, tDxfVersion aDxfVersion, const tPrubehZapisuDxf& aPrubeh) {
    // entities without a layer are written on layer "0", which the table must hold
    Layers.CreateLayer0();
    Header.Save(w);
    w.Kod_Section();
    w.WriteString(2, QStringLiteral("TABLES"));
    // Frames one table. If Save throws, ENDTAB is written here and ENDSEC by the outer handler
    // before the error reaches the caller.
    auto tabulka = [&w](tDxfObject& t) {
        w.WriteString(0, QStringLiteral("TABLE"));
        try {
            t.Save(w);
        } catch (...) {
            w.WriteString(0, QStringLiteral("ENDTAB"));
            throw;
        }
        w.WriteString(0, QStringLiteral("ENDTAB"));
    };
    try {
        // The oldest versions get two tables, the later ones all nine in the order listed.
        if (aDxfVersion <= tDxfVersion::DxfR12) {
            // the text styles too: every TEXT names its style
            tabulka(Layers);
            tabulka(Styles);
        } else {
            for (tDxfObject* t : std::initializer_list<tDxfObject*>{&VPorts, &LTypes, &Layers, &Styles, &Views, &Ucss,
                                                                     &AppIds, &DimStyles, &BlockRecords})
                tabulka(*t);
        }
    } catch (...) {
        w.Kod_EndSec();
        throw;
    }
    w.Kod_EndSec();
    // Frames one section in the same way as tabulka does a table, with ENDSEC written on failure
    // too.
    auto sekce = [&w](const char* aJmeno, const std::function<void()>& obsah) {
        w.Kod_Section();
        w.WriteString(2, QString::fromLatin1(aJmeno));
        try {
            obsah();
        } catch (...) {
            w.Kod_EndSec();
            throw;
        }
        w.Kod_EndSec();
    };
    sekce("BLOCKS", [&] { Blocks.Save(w); });
    sekce("ENTITIES", [&] {
        const std::vector<tDxfEntity*>& entity = Entities.Items();
        const int n = int(entity.size());
        for (int i = 0; i < n; ++i) {
            // Progress is reported at every 1024th entity and once at the end: for 2500 entities
            // at 0, 1024, 2048 and 2500. An exception thrown by the callback ends the export.
            if (aPrubeh && (i & 1023) == 0) aPrubeh(i, n);
            entity[size_t(i)]->Save(w);
        }
        if (aPrubeh) aPrubeh(n, n);
    });
    sekce("OBJECTS", [&] { Dictionaries.Save(w); });
    w.WriteString(0, QStringLiteral("EOF"));
}

void tDxf::SaveToFile(const QString& aFile, tDxfVersion aDxfVersion, tZaloha aZaloha, const tPrubehZapisuDxf& aPrubeh) {
    SaveFileAtomically(
        aFile, [&](tStream& s) { SaveToStream(s, aDxfVersion, aPrubeh); }, aZaloha);
}

void tDxf::MarkUsedBlocks() {
    // The old marks are cleared first, or a block whose last reference is gone would still count
    // as used.
    Blocks.ClearIsUsedFlag();
    Entities.MarkUsedBlocks();
}

void tDxf::RemoveUnusedBlocks() { Blocks.RemoveUnusedBlocks(); }

// Builds the placement from the display settings: division by Delitel, the shift back by PosunX,
// PosunY and PosunZ, then the turn back by Rotace, given in degrees. A Delitel of 1000 gives the
// scale 0.001. The product depends on the order of the factors, so the steps cannot be swapped.
tDxfMatrix tDxf::CreateMatrix() const {
    tDxfMatrix m;
    const tDxfZobrazeni& z = pZobrazeni;
    if (z.Delitel != 1) m = DxfMultiplyMatrix(m, DxfScaleMatrix(1 / z.Delitel, 1 / z.Delitel, 1 / z.Delitel));
    m = DxfMultiplyMatrix(m, DxfTranslationMatrix(-z.PosunX, -z.PosunY, -z.PosunZ));
    if (z.Rotace != 0) m = DxfMultiplyMatrix(m, DxfRotationZMatrix(-z.Rotace * std::numbers::pi / 180));
    return m;
}

// Measures in the drawing's own coordinates: the identity matrix leaves out the placement from
// CreateMatrix. It does not load the file, so the caller has to see to that.
void tDxf::GetLimits(tDxfLimitsWithSum& Limits) {
    Limits.Clear();
    tDxfLimits l(false);
    const tDxfMatrix I;
    for (tDxfEntity* e : Entities.Items()) e->GetLimits(&l, I);
    Limits.x1 = l.x1(), Limits.y1 = l.y1(), Limits.z1 = l.z1();
    Limits.x2 = l.x2(), Limits.y2 = l.y2(), Limits.z2 = l.z2();
}

void tDxf::GetLimitsWithSum(tDxfLimitsWithSum& Limits) {
    Limits.Clear();
    tDxfLimits l(true);
    const tDxfMatrix I;
    for (tDxfEntity* e : Entities.Items()) e->GetLimits(&l, I);
    Limits.x1 = l.x1(), Limits.y1 = l.y1(), Limits.z1 = l.z1();
    Limits.x2 = l.x2(), Limits.y2 = l.y2(), Limits.z2 = l.z2();
    // Without a counted point there is nothing to divide by, and the averages stay as Clear left
    // them.
    if (l.Pocet() > 0) {
        l.VydelSouradnicePoctem();
        Limits.xx = l.SouradniceX(), Limits.yy = l.SouradniceY(), Limits.zz = l.SouradniceZ();
    }
    const tDxfVector m = l.DejMedian();
    Limits.MedianX = m.x, Limits.MedianY = m.y, Limits.MedianZ = m.z;
}

// Gives the entities in drawing order. The sorted list is made at the first request and kept until
// it is reset, so entities added to the drawing later do not show up in it. If sorting fails, the
// order of the file is used and the next call tries again.
tDxfEntities& tDxf::EntitiesSorted() {
    if (SortEntsTableInUse && !fEntitiesSorted) {
        try {
            auto l = std::make_unique<tDxfEntities>(nullptr, nullptr, false);
            l->CopyFrom(Entities);
            l->Sort(&SortEntsTable);
            fEntitiesSorted = std::move(l);
        } catch (const std::exception&) {
        }
    }
    return fEntitiesSorted ? *fEntitiesSorted : Entities;
}

void tDxf::ExportAllHatches(QStringList& aDest) {
    NeedLoadedFile();
    for (tDxfEntity* e : Entities.Items()) {
        // The type test is what makes the cast below valid. Hatches inside blocks are not reached,
        // since just the drawing's own entities are walked.
        if (e->GetInternalEntityType() != dxfHatch) continue;
        const tDxfHatch& h = *static_cast<const tDxfHatch*>(e);
        aDest.append(QLatin1Char('*') + h.PatternName + QLatin1Char(',') + h.PatternName);
        // a hatch that gives no scale is taken at the pattern's own size
        h.Patterns.ZapisDefinici(aDest, h.PatternScale != 0 ? 1 / h.PatternScale : 1);
        aDest.append(QString());
    }
}

void tDxf::Zobraz(tPlatno& Kde, double ax, double ay, double au, tPreruseniKresleni* HandlePreruseni,
                  bool& Prerusil) {
    // Tested before the load, so a drawing that is not shown in 2D does not cause its file to be
    // read.
    if (!pZobrazeni.Zobrazovat2D) return;
    NeedLoadedFile();
    // Lets code that gets just the canvas find the settings of this drawing, as DxfEntityColor3D
    // does.
    Kde.AktDxf = this;
    tDxfMatrix m = CreateMatrix();
    // The caller's turn and shift come after the drawing's own placement. Here the angle is in
    // radians, unlike Rotace, which CreateMatrix converts from degrees.
    if (au != 0) m = DxfMultiplyMatrix(m, DxfRotationZMatrix(au));
    if (ax != 0 || ay != 0) m = DxfMultiplyMatrix(m, DxfTranslationMatrix(ax, ay, 0));
    const tDxfEntities& l = EntitiesSorted();
    tDxfPrubehKresleni prubeh{HandlePreruseni, &Prerusil};
    tDxfDisplayInfo info;
    info.Prubeh = &prubeh;
    const int32_t maska = InterruptCheckMask(l.Count());
    for (int32_t i = 0; i < l.Count(); ++i) {
        l.Items()[size_t(i)]->Zobraz(&info, m, Kde);
        // Set when the drawing was stopped inside an entity; the test below asks between entities.
        // With a mask of 15 it would ask after entities 0, 16, 32 and so on.
        if (prubeh.Zastaveno) break;
        if ((i & maska) == 0 && HandlePreruseni && UserInterruptPending(HandlePreruseni, Prerusil)) break;
    }
}

void tDxf::Zobraz_GL(tPlatno& Kde, tPreruseniKresleni* HandlePreruseni, bool& Prerusil) {
    if (!pZobrazeni.Zobrazovat3D) return;
    NeedLoadedFile();
    Kde.AktDxf = this;
    const tDxfMatrix m = CreateMatrix();
    // Saves the state changed below: culling, the lighting model and the current normal and
    // colour. It comes after the load and the matrix, so an exception from those leaves nothing to
    // restore.
    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    // Together with culling turned off, this lets faces be seen and lit from both sides, whichever
    // way their corners run.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glNormal3d(1, 0, 0);
    glDisable(GL_CULL_FACE);
    // a drawing is coloured as the settings colour everything but plants and terrain
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    tDxfPrubehKresleni prubeh{HandlePreruseni, &Prerusil};
    tDxfDisplayInfo info;
    info.Prubeh = &prubeh;
    const int32_t maska = InterruptCheckMask(Entities.Count());
    try {
        // Unlike the 2D drawing, this takes the entities in their stored order and ignores
        // SortEntsTable.
        for (int32_t i = 0; i < Entities.Count(); ++i) {
            Entities.Items()[size_t(i)]->Zobraz_GL(&info, Kde, m);
            if (prubeh.Zastaveno) break;
            if ((i & maska) == 0 && HandlePreruseni && UserInterruptPending(HandlePreruseni, Prerusil)) break;
        }
    } catch (...) {
        // The attribute stack has to be balanced on failure too, or the changed state would stay
        // in force for whatever is drawn next.
        glPopAttrib();
        throw;
    }
    glPopAttrib();
}

// Reads the parts in exactly the order InternalWrite puts them out; a change on one side needs the
// same change on the other. The links to blocks are made anew here after blocks and entities have
// been read.
void tDxf::InternalRead(tDxfInternalReader& r) {
    r.ReadAndCheckFileSignature();
    Layers.InternalRead(r);
    Blocks.InternalRead(r);
    Entities.InternalRead(r);
    DxfZobrazeniInternalRead(pZobrazeni, r);
    PropojBloky();
    Layers.PrepareColor2();
}

void tDxf::InternalWrite(tDxfInternalWriter& w) {
    w.WriteFileSignature();
    Layers.InternalWrite(w);
    Blocks.InternalWrite(w);
    Entities.InternalWrite(w);
    DxfZobrazeniInternalWrite(pZobrazeni, w);
}

void tDxf::InternalLoadFromFile(const QString& aFileName) {
    fLoaded = false;
    fErrorLoading = true;
    try {
        tFileStream f(aFileName, tFileStream::tMode::Read);
        // Files over 99999999 bytes are read straight from the stream; smaller ones are first
        // taken whole into memory.
        if (f.Size() > 99999999) {
            tSingleDxfInternalReader r(f, this);
            InternalRead(r);
        } else {
            QByteArray b(qsizetype(f.Size()), Qt::Uninitialized);
            qsizetype hotovo = 0;
            while (hotovo < b.size()) {
                const int64_t n = f.ReadSome(b.data() + hotovo, std::min<int64_t>(1048576, b.size() - hotovo));
                // A read that brings nothing ends the loop early.
                if (n <= 0) break;
                hotovo += qsizetype(n);
            }
            // Cuts off the part of the uninitialised buffer that was not filled, so the reader
            // meets the end of the data instead of random bytes.
            b.truncate(hotovo);
            tMemoryStream m(std::move(b));
            tSingleDxfInternalReader r(m, this);
            InternalRead(r);
        }
    } catch (const std::exception& e) {
        throw tDxfError(QStringLiteral("%1 (%2)").arg(ExceptionMessage(e), aFileName));
    }
    fLoaded = true;
    fErrorLoading = false;
}

void tDxf::InternalSaveToFile(const QString& aFileName, bool aCached) {
    try {
        // The cached way builds the whole content in memory first, so an error while composing it
        // comes before the target file is touched. The other way writes directly into the stream
        // and needs no memory for the whole.
        if (aCached) {
            tMemoryStream m;
            tSingleDxfInternalWriter w(m, this);
            InternalWrite(w);
            SaveFileAtomically(aFileName, m.Data());
        } else {
            SaveFileAtomically(aFileName, [this](tStream& s) {
                tSingleDxfInternalWriter w(s, this);
                InternalWrite(w);
            });
        }
    } catch (const std::exception& e) {
        throw tDxfError(QStringLiteral("%1 (%2)").arg(ExceptionMessage(e), aFileName));
    }
}

// Before the load there are no layers to ask, so the remembered text is returned; a drawing that
// was not opened thus keeps its layer visibility.
QString tDxf::GetVisibilityString() const {
    return fLoaded ? Layers.GetVisibilityString() : pLastLayerVisibility;
}

void tDxf::PrevezmiZaznam(const tDxfZaznam& aZaznam) {
    tDxfZaznam::PrevezmiZaznam(aZaznam);
    // A loaded drawing takes the visibility over at once. Otherwise NeedLoadedFile applies it when
    // it loads the file.
    if (fLoaded) Layers.UseVisibilityString(pLastLayerVisibility);
}
