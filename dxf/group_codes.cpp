/*
 * Turns the bytes of a DXF drawing into group-code/value pairs and turns pairs back into text. A
 * reader holds the whole file in memory; ReadNextValue decodes one pair into shared fields (code,
 * kind, string view or number), and the ValueAs methods convert from those fields until the next
 * read replaces them. The kind comes from one table indexed by group code, which both readers use,
 * so the table decides how a value is parsed. ReadWholeObject drives the loop for one object and
 * puts the group 0 behind it back for the next. The ASCII writer collects pairs in a buffer that
 * ends up either in a stream, piece by piece, or in a file saved in one go by Finish.
 */
#include "dxf/group_codes.h"

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/atomic_save.h"
#include "core/code_pages.h"
#include "core/stream.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_tables.h"
#include "platform/error_causes.h"

// ---- value kinds ----

namespace {

// Fills the table for codes 0 to 1071, hence 1072 entries. Codes outside the ranges below, such as
// 80 or 150, keep the kind One, whose value is 1 whatever the file holds.
std::array<tDxfValueKind, 1072> SestavDruhy() {
    std::array<tDxfValueKind, 1072> t;
    t.fill(tDxfValueKind::One);
    // Both ends of a range are included, so pas(1071, 1071, ...) sets a single entry. A later call
    // overrides an earlier one where they overlap.
    auto pas = [&](int a, int b, tDxfValueKind k) {
        for (int i = a; i <= b; ++i) t[size_t(i)] = k;
    };
    using K = tDxfValueKind;
    pas(0, 9, K::String);
    pas(10, 59, K::Double);
    pas(60, 79, K::Int16);
    pas(90, 99, K::Int32);
    pas(100, 101, K::String);
    pas(102, 102, K::String);
    pas(105, 105, K::String);
    pas(110, 149, K::Double);
    pas(160, 169, K::Int64);
    pas(170, 179, K::Int16);
    pas(210, 239, K::Double);
    pas(270, 289, K::Int16);
    pas(290, 299, K::Boolean);
    pas(300, 309, K::String);
    pas(310, 319, K::Bytes);
    pas(320, 369, K::String);
    pas(370, 389, K::Int16);
    pas(390, 399, K::String);
    pas(400, 409, K::Int16);
    pas(410, 419, K::String);
    pas(420, 429, K::Int32);
    pas(430, 439, K::String);
    pas(440, 459, K::Int32);
    pas(460, 469, K::Double);
    pas(470, 481, K::String);
    pas(999, 999, K::String);
    pas(1000, 1009, K::String);
    pas(1010, 1059, K::Double);
    pas(1060, 1070, K::Int16);
    pas(1071, 1071, K::Int32);
    return t;
}

const std::array<tDxfValueKind, 1072> kDruhy = SestavDruhy();

inline bool JeMezera(char c) { return c == ' ' || c == '\t'; }

/// A decimal number with blanks around it; 0 (and aOk false) for anything else.
template <class T>
T CtiCeleCislo(const char* s, int32_t n, bool& aOk) {
    const char* e = s + n;
    while (s < e && JeMezera(*s)) ++s;
    while (e > s && JeMezera(e[-1])) --e;
    // from_chars accepts a minus sign but no plus sign, so the plus is skipped by hand: "+5" gives
    // 5.
    if (s < e && *s == '+') ++s;
    T v = 0;
    const auto r = std::from_chars(s, e, v);
    // The number has to use up the whole text: "12.0" stops at the point and an overflowing value
    // sets an error, and both give 0 with aOk false.
    aOk = r.ec == std::errc() && r.ptr == e && s < e;
    return aOk ? v : 0;
}

// Parses strictly first and tries the decimal comma only after that fails. "12,5" stops at the
// comma, is copied as "12.5" and gives 12.5; "1,234.5" becomes "1.234.5", stops at the second
// point and gives 0.
double CtiRealneCislo(const char* s, int32_t n) {
    const char* e = s + n;
    while (s < e && JeMezera(*s)) ++s;
    while (e > s && JeMezera(e[-1])) --e;
    if (s < e && *s == '+') ++s;
    double v = 0;
    auto r = std::from_chars(s, e, v);
    if (r.ec == std::errc() && r.ptr == e && s < e) return v;
    // the decimal comma of a Czech locale is accepted as well
    if (e - s < 64 && std::memchr(s, ',', size_t(e - s))) {
        // The text is changed in a copy because the file's bytes are only read, never written. A
        // text of 64 or more characters skips this attempt and gives 0.
        char b[64];
        const size_t m = size_t(e - s);
        std::memcpy(b, s, m);
        for (size_t i = 0; i < m; ++i)
            if (b[i] == ',') b[i] = '.';
        r = std::from_chars(b, b + m, v);
        if (r.ec == std::errc() && r.ptr == b + m) return v;
    }
    return 0;
}

}  // namespace

tDxfValueKind DxfValueKind(int32_t aGroupCode) {
    // Negative codes and codes past the table are legal input here and must not index the array.
    if (aGroupCode < 0 || aGroupCode >= int32_t(kDruhy.size())) return tDxfValueKind::One;
    return kDruhy[size_t(aGroupCode)];
}

// ---- reader ----

tDxfReader::tDxfReader(const QString& aSoubor, tDxf* aParentDXF) : Dxf(aParentDXF) {
    // The QFile stays a member because the mapping lasts no longer than the object that made it.
    fFile = std::make_unique<QFile>(aSoubor);
    if (!fFile->open(QIODevice::ReadOnly))
        throw tDxfError(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(aSoubor, PricinaChybySouboru(*fFile)));
    const qint64 velikost = fFile->size();
    // Below 2^31 bytes the length of a single value fits the int32_t fields that hold it, such as
    // fStrLen.
    if (velikost >= (qint64(1) << 31))
        throw tDxfError(QStringLiteral("Soubor %1 je příliš velký (%2 B): načíst lze jen soubory menší než 2 GiB.")
                            .arg(aSoubor)
                            .arg(velikost));
    // The drawing is parsed from one piece of memory; a 32-bit process has
    // room for about 1 GiB of it beside everything else.
    if (sizeof(void*) < 8 && velikost >= (qint64(1) << 30))
        throw tDxfError(QStringLiteral("Soubor %1 je příliš velký (%2 B): 32bitová verze programu načte jen soubory "
                                       "menší než 1 GiB.")
                            .arg(aSoubor)
                            .arg(velikost));
    if (velikost > 0) {
        uchar* m = fFile->map(0, velikost);
        if (!m) {
            // a file system without mappings: read it whole instead
            fKopie = fFile->readAll();
            // A short read would leave fEnd, which is computed from the size, pointing past the
            // bytes in fKopie.
            if (fKopie.size() != velikost)
                throw tDxfError(QStringLiteral("Chyba při mapování souboru s podkladem do paměti."));
            fStart = fKopie.constData();
        } else {
            fStart = reinterpret_cast<const char*>(m);
        }
    } else {
        // An empty file has nothing to map; a valid pointer with fPtr equal to fEnd makes the
        // first read report the end.
        fStart = "";
    }
    fPtr = fStart;
    fEnd = fStart + velikost;
}

tDxfReader::tDxfReader(const char* aData, int64_t aSize, tDxf* aParentDXF) : Dxf(aParentDXF) {
    // With null data the size is ignored too, so the reader sees an empty file.
    fStart = aData ? aData : "";
    fPtr = fStart;
    fEnd = fStart + (aData ? aSize : 0);
}

tDxfReader::~tDxfReader() = default;

void tDxfReader::SetEndOfData() {
    fEof = true;
    // 10000 together with fEof marks the end. The code alone is not enough, since a file may
    // contain that number as a group code.
    fGroupCode = 10000;
    fKind = tDxfValueKind::String;
    fStr = "";
    fStrLen = 0;
}

// The pair put back is checked before the end. After "0 / EOF" has been read and Back called, fEof
// is already true, yet the next read must still deliver EOF; the read after that gives 10000.
bool tDxfReader::NicNovehoKeCteni() {
    if (fNemusiCist) {
        fNemusiCist = false;
        return true;
    }
    // Past the last value comes the end of the data, never the last value
    // again (a loop over values would repeat it for ever).
    if (fEof) {
        SetEndOfData();
        return true;
    }
    return false;
}

// Pure ASCII needs no encoding and takes the short way. Other bytes depend on the document's
// header at the moment of the call, so the header has to be known before such text is decoded;
// without a document Windows-1250 applies.
QString tDxfReader::Decode(std::string_view b) const {
    bool ascii = true;
    for (char c : b)
        if (uint8_t(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return QString::fromLatin1(b.data(), qsizetype(b.size()));
    if (Dxf && Dxf->Header.UseUtf8()) return QString::fromUtf8(b.data(), qsizetype(b.size()));
    return Windows1250ToString(b.data(), qsizetype(b.size()));
}

QString tDxfReader::ValueAsString() const {
    switch (fKind) {
        case tDxfValueKind::String:
        case tDxfValueKind::Bytes: return Decode(RawValue());
        case tDxfValueKind::Double: return QString::number(fDouble, 'g', 15);
        default: return QString::number(fInt);
    }
}

double tDxfReader::ValueAsDouble() const {
    switch (fKind) {
        case tDxfValueKind::Double: return fDouble;
        case tDxfValueKind::String:
        case tDxfValueKind::Bytes: return CtiRealneCislo(fStr, fStrLen);
        default: return double(fInt);
    }
}

int64_t tDxfReader::ValueAsInt64() const {
    switch (fKind) {
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3. Infinities, NaN
        // and values from 9e18 up give 0, because llround has no defined result for what does not
        // fit.
        case tDxfValueKind::Double: return std::isfinite(fDouble) && std::fabs(fDouble) < 9e18 ? std::llround(fDouble) : 0;
        case tDxfValueKind::String:
        case tDxfValueKind::Bytes: {
            bool ok;
            return CtiCeleCislo<int64_t>(fStr, fStrLen, ok);
        }
        default: return fInt;
    }
}

int32_t tDxfReader::ValueAsInteger() const {
    const int64_t v = ValueAsInt64();
    // A value outside 32 bits becomes 0 and is not clamped: 3000000000 gives 0.
    return v < INT32_MIN || v > INT32_MAX ? 0 : int32_t(v);
}

bool tDxfReader::ValueAsBoolean() const { return ValueAsInt64() != 0; }

uint64_t tDxfReader::ValueAsHandle() const {
    // Declared outside the branch because t is only a view into it and is used until the end of
    // the method.
    std::string cislo;
    std::string_view t;
    if (fKind == tDxfValueKind::String || fKind == tDxfValueKind::Bytes) {
        t = RawValue();
    } else {
        // The decimal digits of an integer value are read again as hexadecimal: the text 10 in an
        // integer group is stored as ten, written back as "10" and gives 16.
        cislo = std::to_string(fInt);
        t = cislo;
    }
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || uint8_t(t[i]) < 32)) ++i;
    uint64_t v = 0;
    // Stops at the first character that is no hexadecimal digit: "1F" gives 1 * 16 + 15 = 31.
    // Beyond 16 digits the upper ones are shifted out.
    for (; i < t.size(); ++i) {
        const char c = t[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        v = v * 16 + uint64_t(d);
    }
    return v;
}

QStringList tDxfReader::UnknownEntities() const {
    QStringList l;
    for (const QString& s : fUnknown) l.append(s);
    return l;
}

void tDxfReader::ReadWholeObject(tDxfObject& aObject) {
    const int64_t zacatek = Position();
    bool vnoreny = false;
    for (;;) {
        ReadNextValue();
        // The end marker is no pair of the file, so the object must not see it.
        if (fGroupCode == 10000 && fEof) break;
        if (fGroupCode == 101) vnoreny = true;
        // This comes before the test for group 0, so ProcessValue also receives the group 0 that
        // closes the object, unless a group 101 came earlier.
        if (!vnoreny) aObject.ProcessValue(*this);
        if (fGroupCode == 0) {
            Back();
            break;
        }
        // The last pair of the data can arrive with fEof already set, so it is processed first and
        // the loop left afterwards.
        if (fEof) break;
    }
    // Back does not move the read position, so the span reported here includes the group 0 pair
    // that follows the object.
    aObject.AllValuesRead(zacatek, Position());
}

tDxfLayer* tDxfReader::LayerByRawName(std::string_view aName) {
    // The key is the undecoded name, so repeated names cost neither decoding nor a search in the
    // document. The stored pointers are not owned: a layer must not be deleted while the reader
    // still serves its name.
    auto it = fVrstvy.find(aName);
    if (it != fVrstvy.end()) return it->second;
    tDxfLayer* v = nullptr;
    if (Dxf) {
        const QString jmeno = Decode(aName);
        const int i = Dxf->Layers.GetLayerNr(jmeno);
        if (i >= 0) {
            v = Dxf->Layers.GetItem(i);
        } else {
            auto nova = std::make_unique<tDxfLayer>(&Dxf->Layers, Dxf);
            nova->Name = jmeno;
            // The pointer is taken before the move, after which nova is empty and the document's
            // layer list is the owner.
            v = nova.get();
            Dxf->Layers.Add(std::move(nova));
        }
    }
    fVrstvy.emplace(std::string(aName), v);
    return v;
}

// ---- ASCII reader ----

bool tDxfAsciiReader::CtiRadek(const char*& s, int32_t& n, std::string& scratch) {
    // Returns a view straight into the file's bytes unless the line contains control bytes. For
    // "AB", byte 1, "CD" the first run "AB" is copied to scratch, usek moves behind the control
    // byte, and the line end appends "CD", giving "ABCD". Tabs are dropped in the same way.
    const char* p = fPtr;
    const char* const e = fEnd;
    const char* const start = p;
    const char* usek = p;
    bool kopie = false;
    while (p < e) {
        // Compared as unsigned, since bytes from 0x80 up would be negative in a signed char and
        // count as control bytes.
        const unsigned char c = uint8_t(*p);
        if (c >= 32) {
            ++p;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (kopie) {
                scratch.append(usek, p);
                s = scratch.data();
                n = int32_t(scratch.size());
            } else {
                s = start;
                n = int32_t(p - start);
            }
            // CR LF is one line end; a lone CR or a lone LF is one as well. Counting CR LF twice
            // would swap codes and values from there on.
            p += (c == '\r' && p + 1 < e && p[1] == '\n') ? 2 : 1;
            fPtr = p;
            ++fCurrentLine;
            return true;
        }
        // Byte 26 is the old DOS end-of-file mark; whatever follows it is ignored.
        if (c == 26) break;
        // other control bytes are dropped
        if (!kopie) {
            scratch.clear();
            kopie = true;
        }
        scratch.append(usek, p);
        ++p;
        usek = p;
    }
    // No line end was found: the unfinished line is not delivered, and with fPtr at the end
    // ReadNextValue reports the end of the data.
    fPtr = e;
    return false;
}

void tDxfAsciiReader::ReadNextValue() {
    if (NicNovehoKeCteni()) return;
    const char* ks;
    int32_t kn;
    const char* hs;
    int32_t hn;
    // Both lines are in use at once, so each has its own scratch string; one shared string would
    // let the value overwrite the code.
    if (!CtiRadek(ks, kn, fScratchKod) || !CtiRadek(hs, hn, fScratchHodnota)) {
        SetEndOfData();
        return;
    }
    // the group code, trimmed of blanks and control characters
    const char* a = ks;
    const char* b = ks + kn;
    while (a < b && uint8_t(*a) <= 32) ++a;
    while (b > a && uint8_t(b[-1]) <= 32) --b;
    int32_t kod = 0;
    const auto r = std::from_chars(a, b, kod);
    // The code is parsed as 32 bits and then limited to 16, so 70000 is refused here instead of
    // being cut to another code below.
    if (r.ec != std::errc() || r.ptr != b || a == b || kod < INT16_MIN || kod > INT16_MAX) {
        fPtr -= 0;  // the position stays after the offending pair
        // A short word of plain characters is named, so the user can find it;
        // anything else (the bytes of a file that is no drawing at all) is
        // not echoed into the message.
        const std::string_view slovo(a, size_t(b - a));
        const bool citelne = !slovo.empty() && slovo.size() <= 24 &&
                             std::all_of(slovo.begin(), slovo.end(), [](char z) { return z >= 32 && z < 127; });
        if (!citelne)
            throw tDxfError(
                QString::fromUtf8("Soubor není výkres ve formátu DXF: místo kódu skupiny obsahuje "
                                  "nečitelná data."));
        throw tDxfError(QStringLiteral("„%1“ není platná celočíselná hodnota").arg(Decode(slovo)));
    }
    fGroupCode = int16_t(kod);
    fKind = DxfValueKind(kod);
    // Reset for each pair; the integer and Boolean cases replace it with the outcome of their
    // parsing.
    fCisloOk = true;
    switch (fKind) {
        case tDxfValueKind::String:
        case tDxfValueKind::Bytes:
            // Points into the file or into fScratchHodnota. The scratch is reused by the next
            // read, so a consumer that keeps the value has to copy it.
            fStr = hs;
            fStrLen = hn;
            // The EOF pair itself is still delivered; only the read after it returns the end
            // marker.
            if (kod >= 0 && kod <= 9 && hn == 3 && std::memcmp(hs, "EOF", 3) == 0) fEof = true;
            break;
        case tDxfValueKind::Double:
            fStrLen = 0;
            fDouble = CtiRealneCislo(hs, hn);
            break;
        case tDxfValueKind::Int16:
        case tDxfValueKind::Int32:
            fStrLen = 0;
            // A 16-bit group is parsed with the 32-bit range, so 40000 survives as 40000 in an
            // ASCII file.
            fInt = CtiCeleCislo<int32_t>(hs, hn, fCisloOk);
            break;
        case tDxfValueKind::Int64:
            fStrLen = 0;
            fInt = CtiCeleCislo<int64_t>(hs, hn, fCisloOk);
            break;
        case tDxfValueKind::Boolean:
            fStrLen = 0;
            fInt = CtiCeleCislo<int64_t>(hs, hn, fCisloOk) != 0 ? 1 : 0;
            break;
        case tDxfValueKind::One:
            fStrLen = 0;
            fInt = 1;
            break;
    }
}

// ---- binary reader ----

tDxfBinaryReader::tDxfBinaryReader(const QString& aSoubor, tDxf* aParentDXF) : tDxfReader(aSoubor, aParentDXF) {
    Zacni();
}

tDxfBinaryReader::tDxfBinaryReader(const char* aData, int64_t aSize, tDxf* aParentDXF)
    : tDxfReader(aData, aSize, aParentDXF) {
    Zacni();
}

void tDxfBinaryReader::Zacni() {
    // Skips the sentinel, or the whole data when it is shorter, so that fPtr never passes fEnd.
    fPtr = fStart + std::min<int64_t>(DxfBinarySentinelLength, fEnd - fStart);
    // The width is told from the first pair, normally group 0 with the text SECTION. Two-byte
    // codes start 00 00 'S', one-byte codes 00 'S', so a zero second byte means two.
    Groupcode2B = fEnd - fPtr > 2 && fPtr[1] == 0;
}

namespace {

/// A little-endian value of the type at p; 0 when fewer bytes are left,
/// which are consumed then.
template <class T>
T CtiBinarne(const char*& p, const char* e) {
    T v{};
    if (e - p < int64_t(sizeof(T))) {
        p = e;
        return v;
    }
    // Copied instead of read through a cast pointer, because values in the file lie at any
    // address, aligned or not.
    std::memcpy(&v, p, sizeof(T));
    p += sizeof(T);
    return v;
}

}  // namespace

void tDxfBinaryReader::ReadNextValue() {
    if (NicNovehoKeCteni()) return;
    const char* p = fPtr;
    const char* const e = fEnd;
    // Reached when nothing follows the sentinel. It delivers an empty group 0 with fEof set, and
    // the next read gives the end marker.
    if (p >= e) {
        fGroupCode = 0;
        fKind = tDxfValueKind::String;
        fStr = "";
        fStrLen = 0;
        fEof = true;
        return;
    }
    int32_t kod;
    if (Groupcode2B) {
        kod = CtiBinarne<int16_t>(p, e);
    } else {
        kod = uint8_t(*p++);
        // With one-byte codes 255 is an escape: the real code follows in two bytes, so FF E8 03 is
        // 1000.
        if (kod == 255) kod = CtiBinarne<int16_t>(p, e);
    }
    fGroupCode = int16_t(kod);
    fKind = DxfValueKind(kod);
    fStrLen = 0;
    switch (fKind) {
        case tDxfValueKind::String: {
            // The search is bounded by the end of the data; a string without its zero byte takes
            // everything that is left.
            const void* z = std::memchr(p, 0, size_t(e - p));
            const char* konec = z ? static_cast<const char*>(z) : e;
            fStr = p;
            fStrLen = int32_t(konec - p);
            p = z ? konec + 1 : e;
            if (kod >= 0 && kod <= 9 && fStrLen == 3 && std::memcmp(fStr, "EOF", 3) == 0) fEof = true;
            break;
        }
        case tDxfValueKind::Bytes: {
            // One length byte precedes the data, so a chunk has at most 255 bytes; the length is
            // cut to what the file still holds.
            const int n = p < e ? uint8_t(*p++) : 0;
            const int m = int(std::min<int64_t>(n, e - p));
            fStr = p;
            fStrLen = m;
            p += m;
            break;
        }
        case tDxfValueKind::Double: fDouble = CtiBinarne<double>(p, e); break;
        case tDxfValueKind::Int16: fInt = CtiBinarne<int16_t>(p, e); break;
        case tDxfValueKind::Int32: fInt = CtiBinarne<int32_t>(p, e); break;
        case tDxfValueKind::Int64: fInt = CtiBinarne<int64_t>(p, e); break;
        case tDxfValueKind::Boolean: fInt = CtiBinarne<uint8_t>(p, e) != 0 ? 1 : 0; break;
        // No value bytes are consumed, so the next code is read directly behind this one. A code
        // that does carry a value needs its kind in SestavDruhy, or its value would be taken for
        // the next pair.
        case tDxfValueKind::One: fInt = 1; break;
    }
    fPtr = p;
    // Set together with the last pair, which is still valid: callers must use the pair before they
    // act on Eof.
    if (p >= e) fEof = true;
}

// ---- writers ----

void tDxfWriter::TryWriteHandle(int16_t GroupCode, uint64_t Value) {
    if (fDxfVersion <= tDxfVersion::DxfR12) return;
    WriteString(GroupCode, QString::number(qulonglong(Value), 16).toUpper());
}

void tDxfWriter::TryWriteSubclassMarker(const char* Value) {
    if (fDxfVersion <= tDxfVersion::DxfR12) return;
    WriteString(100, QString::fromLatin1(Value));
}

void tDxfWriter::TryWriteSubclassMarker_2004(const char* Value) {
    if (fDxfVersion <= tDxfVersion::Dxf2000) return;
    WriteString(100, QString::fromLatin1(Value));
}

tAsciiDxfWriter::tAsciiDxfWriter(const QString& aSoubor, tDxf* aParentDXF, tDxfVersion aDxfVersion)
    : tDxfWriter(aParentDXF, aDxfVersion), fSoubor(aSoubor) {
    fData.reserve(32768);
}

tAsciiDxfWriter::tAsciiDxfWriter(tStream& aCil, tDxf* aParentDXF, tDxfVersion aDxfVersion)
    : tDxfWriter(aParentDXF, aDxfVersion), fCil(&aCil) {
    // A piece is written only after the pair that brings it to kKus, so the extra 64 KiB take the
    // overhang of that pair without a reallocation.
    fData.reserve(kKus + 65536);
}

void tAsciiDxfWriter::Vyprazdni() {
    // Without a stream the text must stay in the buffer, because Finish saves it from there.
    if (!fCil || fData.empty()) return;
    fCil->Write(fData.data(), int64_t(fData.size()));
    fData.clear();  // (the room stays for the next piece)
}

// Writes only the first half of a pair. It does not call Dopsano, so a piece sent to the stream
// ends with a complete pair.
void tAsciiDxfWriter::Kod(int16_t GroupCode) {
    char b[16];
    const auto r = std::to_chars(b, b + sizeof b, int(GroupCode));
    fData.append(b, size_t(r.ptr - b));
    fData.append("\r\n", 2);
}

void tAsciiDxfWriter::WriteInteger(int16_t GroupCode, int32_t Value) {
    Kod(GroupCode);
    char b[16];
    const auto r = std::to_chars(b, b + sizeof b, Value);
    fData.append(b, size_t(r.ptr - b));
    fData.append("\r\n", 2);
    Dopsano();
}

void tAsciiDxfWriter::FormatDouble(double v, std::string& out) {
    char b[64];
    out.assign(b, FormatujDouble(v, b));
}

char* tAsciiDxfWriter::FormatujDouble(double v, char* b) {
    const double a = std::fabs(v);
    std::to_chars_result r;
    // The general format switches to an exponent below 1e-4, so this decade is written in fixed
    // form. Its first significant digit is the fifth decimal, and 19 decimals therefore give 15
    // digits. 0.00005 becomes "0.0000500000000000000" and is trimmed to "0.00005".
    if (a >= 1e-5 && a < 1e-4) {
        r = std::to_chars(b, b + 64, v, std::chars_format::fixed, 19);
        char* e = r.ptr;
        while (e > b && e[-1] == '0') --e;
        if (e > b && e[-1] == '.') --e;
        r.ptr = e;
    } else {
        r = std::to_chars(b, b + 64, v, std::chars_format::general, 15);
    }
    for (char* c = b; c < r.ptr; ++c)
        if (*c == 'e') *c = 'E';
    return r.ptr;
}

void tAsciiDxfWriter::WriteDouble(int16_t GroupCode, double Value) {
    Kod(GroupCode);
    char b[64];
    fData.append(b, FormatujDouble(Value, b));
    fData.append("\r\n", 2);
    Dopsano();
}

namespace {

/// For each UTF-16 unit its Windows-1250 byte, or -1 where the code page lacks it.
const std::array<int16_t, 65536>& Tabulka1250() {
    // Built once, on first use, by decoding each of the 256 byte values with the function the
    // reader uses, so writing and reading agree on the code page.
    static const std::array<int16_t, 65536> t = [] {
        std::array<int16_t, 65536> r;
        r.fill(-1);
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString s = Windows1250ToString(&c, 1);
            if (s.size() == 1) r[s[0].unicode()] = int16_t(b);
        }
        return r;
    }();
    return t;
}

}  // namespace

QByteArray tAsciiDxfWriter::EncodeText(const QString& aText, bool aUtf8) {
    if (aUtf8) return aText.toUtf8();
    const auto& t = Tabulka1250();
    QByteArray r;
    r.reserve(aText.size());
    for (QChar ch : aText) {
        const int16_t b = t[ch.unicode()];
        // The zero character has a table entry but is escaped as well. Characters beyond 16 bits
        // are two units in a QString and give two escapes: U+1F33F becomes "\U+D83C\U+DF3F".
        if (b >= 0 && ch.unicode() != 0) {
            r.append(char(b));
        } else {
            char e[12];
            std::snprintf(e, sizeof e, "\\U+%04X", unsigned(ch.unicode()));
            r.append(e);
        }
    }
    return r;
}

void tAsciiDxfWriter::WriteString(int16_t GroupCode, const QString& Value) {
    Kod(GroupCode);
    QString s = Value;
    if (s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'))) {
        // A line break inside a value would shift every later code and value by a line. The pair
        // CR LF goes first so that it leaves one blank, not two.
        s.replace(QLatin1String("\r\n"), QLatin1String(" "));
        s.replace(QLatin1Char('\r'), QLatin1Char(' '));
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    const QByteArray t = EncodeText(s, fDxfVersion >= tDxfVersion::Dxf2007);
    fData.append(t.constData(), size_t(t.size()));
    fData.append("\r\n", 2);
    Dopsano();
}

// Meant for a writer made with a file name; one made with a stream has none and is ended by
// Vyprazdni.
void tAsciiDxfWriter::Finish() { SaveFileAtomically(fSoubor, Bytes()); }
