/*
 * Reads, writes, measures and draws the one-line, paragraph and attribute texts of a DXF drawing.
 * ProcessValue takes one group at a time from the reader, and text content passes through
 * DecodeDxfText before it is stored. Formatting codes left in a paragraph stay in the stored
 * string; ParseMtextFormatting reduces them when it is drawn or saved for an old version. Both
 * drawing methods find the angle by transforming the anchor and a point one text height above it,
 * then hand a layout to the canvas. Each InternalRead must mirror its InternalWrite.
 */
#include "dxf/dxf_texts.h"

#include <QLocale>
#include <QStringDecoder>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/painter_resources.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_tables.h"
#include "dxf/group_codes.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Reads n hexadecimal digits at od into v. False means too few characters or a bad digit, and v
// must not be used then.
bool CtiHex(const QString& s, qsizetype od, int n, uint32_t& v) {
    if (od + n > s.size()) return false;
    bool ok = false;
    v = s.mid(od, n).toUInt(&ok, 16);
    return ok;
}

// The two bytes go to the decoder high byte first, so 0x82A0 becomes 82 A0. stranka must be 1 to
// 5: entry 0 of the table is null. Without a converter for the name the result is the replacement
// character U+FFFD.
QString DekodujMBajty(int stranka, uint32_t v) {
    const char* nazvy[] = {nullptr, "Shift_JIS", "Big5", "windows-949", "Johab", "GBK"};
    const char b[2] = {char((v >> 8) & 0xFF), char(v & 0xFF)};
    QStringDecoder d(nazvy[stranka]);
    if (!d.isValid()) return QString(QChar(0xFFFD));
    return d.decode(QByteArrayView(b, 2));
}

}  // namespace

// Works in two passes, backslash escapes first and %% codes second, so a percent sign produced by
// a \U+ escape can still form a %% code.
QString DecodeDxfText(const QString& aText) {
    QString t = aText;
    if (t.contains(QLatin1Char('\\'))) {
        // The decoded text is built anew: codes replaced in place moved the
        // rest of the text each time, and a text of 200,000 codes in a line
        // of 1.4 MB took 7 s.
        const QString& s = aText;
        const qsizetype n = s.size();
        t.clear();
        t.reserve(n);
        qsizetype i = 0;
        while (i < n) {
            if (s[i] != QLatin1Char('\\')) {
                t += s[i++];
                continue;
            }
            // An escaped backslash is copied as a pair, so ParseMtextFormatting can still tell it
            // from the start of a code. Taking both characters at once also keeps the second from
            // starting an escape here.
            if (i + 1 < n && s[i + 1] == QLatin1Char('\\')) {
                t += s.mid(i, 2);
                i += 2;
                continue;
            }
            // Drops \A and \C codes with a one-character argument, such as \A1; whole. Longer ones
            // such as \C12; pass through and are left to ParseMtextFormatting.
            if (i + 3 < n && (s[i + 1] == QLatin1Char('A') || s[i + 1] == QLatin1Char('C')) &&
                s[i + 3] == QLatin1Char(';')) {
                i += 4;
                continue;
            }
            const QString tri = s.mid(i, 3).toUpper();
            uint32_t v;
            // Seven characters in all: \U+00B0 gives the degree sign. With bad digits just the
            // three-character prefix is copied, and the scan goes on right behind it.
            if (tri == QLatin1String("\\U+") && i + 7 <= n) {
                if (CtiHex(s, i + 3, 4, v)) {
                    t += QChar(char16_t(v));
                    i += 7;
                } else {
                    t += s.mid(i, 3);
                    i += 3;
                }
                continue;
            }
            // Eight characters: the prefix, one code page digit and four hex digits. A digit
            // outside 1 to 5 consumes the escape without output, which also keeps the table index
            // in DekodujMBajty valid.
            if (tri == QLatin1String("\\M+") && i + 8 <= n) {
                const QChar cislice = s[i + 3];
                if (cislice.isDigit() && CtiHex(s, i + 4, 4, v)) {
                    const int st = cislice.digitValue();
                    if (st >= 1 && st <= 5) t += DekodujMBajty(st, v);
                    i += 8;
                } else {
                    t += s.mid(i, 3);
                    i += 3;
                }
                continue;
            }
            t += s[i++];
        }
    }
    if (t.contains(QLatin1String("%%"))) {
        QString r;
        r.reserve(t.size());
        qsizetype i = 0;
        while (i < t.size()) {
            // A code needs a third character, so %% at the very end of the text is copied as it
            // stands.
            if (t[i] == QLatin1Char('%') && i + 2 < t.size() + 0 && t[i + 1] == QLatin1Char('%')) {
                const QChar c = t[i + 2].toLower();
                if (c == QLatin1Char('p')) r += QChar(0x00B1);
                else if (c == QLatin1Char('c')) r += QChar(0x00D8);
                else if (c == QLatin1Char('d')) r += QChar(0x00B0);
                else if (c == QLatin1Char('k') || c == QLatin1Char('o') || c == QLatin1Char('u')) {
                } else r += t[i + 2];
                i += 3;
                continue;
            }
            r += t[i++];
        }
        t = r;
    }
    return t;
}

// One pass without nesting: braces are dropped and do not limit a code's reach, so the first \f
// and the first valid \W count for the whole text even when they stand inside a group.
tDxfMtextFormat ParseMtextFormatting(const QString& aText) {
    tDxfMtextFormat f;
    QString& r = f.Text;
    r.reserve(aText.size());
    const qsizetype n = aText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = aText[i];
        if (c == QLatin1Char('{') || c == QLatin1Char('}')) continue;
        if (c == QLatin1Char('^')) {
            if (i + 1 >= n) continue;
            const QChar d = aText[++i];
            if (d == QLatin1Char('I')) r += QStringLiteral("        ");
            else if (d != QLatin1Char('J') && d != QLatin1Char('M')) r += d;
            continue;
        }
        if (c != QLatin1Char('\\')) {
            r += c;
            continue;
        }
        if (i + 1 >= n) break;
        const QChar d = aText[++i];
        switch (d.unicode()) {
            // Paragraph breaks become a carriage return, which the R12 branch of tDxfMtext::Save
            // looks for and turns into a space.
            case 'P': r += QLatin1Char('\r'); break;
            case '~': r += QChar(0x00A0); break;
            case 'K': case 'k': case 'L': case 'l': case 'O': case 'o': break;
            case 'C': case 'F': case 'H': case 'S': case 'W': case 'f': case 'p': {
                // These codes run to the next semicolon, or swallow the rest of the text if there
                // is none. Stacked text after \S is dropped along with its code.
                qsizetype k = aText.indexOf(QLatin1Char(';'), i + 1);
                if (k < 0) k = n;
                const QString arg = aText.mid(i + 1, k - i - 1);
                if (d == QLatin1Char('f') && !f.MaFont) {
                    // The font name comes first and flags follow: "Arial|b1|i0" gives Arial, bold,
                    // not italic.
                    const QStringList casti = arg.split(QLatin1Char('|'));
                    f.MaFont = true;
                    f.Font = casti.value(0);
                    for (qsizetype j = 1; j < casti.size(); ++j) {
                        if (casti[j] == QLatin1String("b1")) f.Bold = true;
                        if (casti[j] == QLatin1String("i1")) f.Italic = true;
                    }
                } else if (d == QLatin1Char('W') && !f.MaSirku) {
                    bool ok = false;
                    // The C locale keeps the decimal point independent of user settings. An
                    // argument that is not a number leaves MaSirku false, so a later \W can still
                    // set the factor.
                    const double v = QLocale::c().toDouble(arg, &ok);
                    if (ok) {
                        f.MaSirku = true;
                        f.WidthFactor = std::clamp(v, 0.01, 100.0);
                    }
                }
                // Stops on the semicolon itself; the loop's increment then steps past it.
                i = k;
                break;
            }
            default: r += d;
        }
    }
    return f;
}

namespace {

/// Font size and the offset metrics of a font at height 1.
bool Metriky(const QString& aFont, bool aBold, bool aItalic, TRPainterFontMetrics& m) {
    // The order matters: m is looked at only after GetMetrics succeeded. Callers divide by the cap
    // height coefficient, so 0 counts as failure and they use the text height as the font size
    // instead.
    return SharedFontData().GetMetrics(aFont, aBold ? 700 : 400, aItalic, m) && m.CoefficientForCapHeight != 0;
}

}  // namespace

// ---- TEXT ----

void tDxfText::ProcessValue(tDxfReader& r) {
    const int c = r.GroupCode();
    switch (c) {
        case 1: Text = DecodeDxfText(r.ValueAsString()); return;
        case 7: StyleName = r.ValueAsString(); return;
        case 40: Height = r.ValueAsDouble(); return;
        case 41: XScaleFactor = r.ValueAsDouble(); return;
        case 50: Rotation = r.ValueAsDouble(); return;
        case 72: JustHor = uint8_t(r.ValueAsInteger()); return;
        case 73: JustVert = uint8_t(r.ValueAsInteger()); return;
        default:
            // DXF keeps x, y and z ten codes apart: 10, 20, 30 fill St and 11, 21, 31 fill En.
            // Codes that neither point accepts go on to the base class.
            if (c >= 10 && c <= 31 &&
                (DxfSetCoordinate(St, c, 10, r.ValueAsDouble()) || DxfSetCoordinate(En, c, 11, r.ValueAsDouble())))
                return;
            tDxfEntity::ProcessValue(r);
    }
}

void tDxfText::Save(tDxfWriter& w) {
    SaveCommon(w, "TEXT");
    w.TryWriteSubclassMarker("AcDbText");
    DxfWritePoint(w, 10, St);
    w.WriteDouble(40, Height);
    w.WriteDouble(50, Rotation);
    DxfWritePoint(w, 11, En);
    w.WriteString(1, Text);
    if (!StyleName.isEmpty()) w.WriteString(7, StyleName);
    w.WriteInteger(72, JustHor);
    // DXF splits TEXT into two sections with the same marker, and the vertical justification
    // belongs to the second, hence the repeated line.
    w.TryWriteSubclassMarker("AcDbText");
    w.WriteInteger(73, JustVert);
}

// Spaces and control characters count as blank, and so does an empty string; a no-break space
// (U+00A0) does not.
static bool PrazdnyText(const QString& t) {
    for (QChar c : t)
        if (c.unicode() > 32) return false;
    return true;
}

// Counts anchor points alone, not the extent of the letters. Left baseline text adds St, and
// JustHor 5 adds both points.
void tDxfText::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0 || PrazdnyText(Text)) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    if ((JustHor == 0 && JustVert == 0) || JustHor == 5) L->PridejSouradnice(St, &E);
    if (JustHor != 0 || JustVert != 0) L->PridejSouradnice(En, &E);
}

void tDxfText::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M0, tPlatno& Kde) {
    if (!ZacniKresleni(aInfo, Kde, false)) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    const tDxfMatrix M = GetExtrudedMatrix(M0, 0);
    const tDxfVector kotva = (JustHor == 0 && JustVert == 0) || JustHor == 3 || JustHor == 5 ? St : En;
    const double rot = Rotation * kPi / 180;
    // Size and angle are measured on the transformed up direction: with Rotation 0, Height 2 and a
    // uniform scale of 3, U lies 6 from A, so h is 6. Taking off a right angle turns the up
    // direction into the baseline angle.
    const tDxfVector A = DxfTransformPoint(kotva, M);
    const tDxfVector U =
        DxfTransformPoint({kotva.x - Height * std::sin(rot), kotva.y + Height * std::cos(rot), kotva.z}, M);
    const double h = std::hypot(U.x - A.x, U.y - A.y);
    const double uhel = VectorAngle(U.x - A.x, U.y - A.y) - kPi / 2;
    const int zarovnani = JustHor == 1 || JustHor == 4 ? 1 : JustHor == 2 ? 2 : 0;
    // Replaces lower-case codes still present in Text, working on a copy so the stored value stays
    // unchanged. Here %%c becomes a plain letter O.
    QString t = Text;
    t.replace(QLatin1String("%%c"), QLatin1String("O"));
    t.remove(QLatin1String("%%u"));
    t.replace(QLatin1String("%%p"), QString(QChar(0x00B1)));
    t.replace(QLatin1String("%%d"), QString(QChar(0x00B0)));
    QString font = QStringLiteral("Arial");
    bool bold = false, italic = false;
    if (Kde.AktDxf)
        if (tDxfStyle* s = Kde.AktDxf->Styles.GetStyle(StyleName)) {
            font = s->GetFontName_Pouzit();
            bold = s->Bold;
            italic = s->Italic;
        }
    double velikost = h, v = 0;
    TRPainterFontMetrics m;
    if (Metriky(font, bold, italic, m)) {
        // Height means the height of capitals, so the font size is larger: h 7 with a coefficient
        // of 0.7 gives 10. The vertical offset v then scales with that size; without metrics it
        // stays 0.
        velikost = h / m.CoefficientForCapHeight;
        switch (JustVert) {
            case 0: v = JustHor == 4 ? velikost * 0.5 : velikost * m.OffsetForBaseline; break;
            case 1: v = velikost; break;
            case 2: v = velikost * m.OffsetForMiddle; break;
            default: v = velikost * m.OffsetForCapHeight; break;
        }
    }
    double ox = 0, oy = v;
    // The offset is turned with the text, so it moves the layout along the letters' own vertical
    // rather than the canvas's.
    RotatePoint(ox, oy, uhel);
    const tUniTextLayoutParams p =
        TextLayoutAt(A.x + ox, A.y + oy, velikost, uhel, zarovnani, 0, font, t, bold, italic);
    if (auto l = cv.CreateTextLayout(p)) cv.DrawTextLayout(*l, cv.XXPen.GetColor(), XScaleFactor);
}

// Fields have no names in this format: the order and types must match InternalWrite exactly, after
// the base class part.
void tDxfText::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    St = r.ReadVector();
    En = r.ReadVector();
    Height = r.ReadNumber();
    Text = r.ReadString();
    Rotation = r.ReadNumber();
    JustHor = r.ReadByte();
    JustVert = r.ReadByte();
}

void tDxfText::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(St);
    w.WriteVector(En);
    w.WriteNumber(Height);
    w.WriteString(Text);
    w.WriteNumber(Rotation);
    w.WriteByte(JustHor);
    w.WriteByte(JustVert);
}

// ---- MTEXT ----

void tDxfMtext::ProcessValue(tDxfReader& r) {
    const int c = r.GroupCode();
    switch (c) {
        case 1:
        // Appends, since a long text arrives as several code 3 pieces followed by code 1;
        // assigning would keep just the last piece.
        case 3: Text += DecodeDxfText(r.ValueAsString()); return;
        case 7: StyleName = r.ValueAsString(); return;
        case 40: Height = r.ValueAsDouble(); return;
        case 41: ReferenceRectangleWidth = r.ValueAsDouble(); return;
        case 44: LineSpacingFactor = r.ValueAsDouble(); return;
        // An angle in degrees becomes a unit vector, so 90 gives (0, 1, 0) up to rounding. Code 11
        // writes the same field, and whichever comes later in the input wins.
        case 50: {
            const double a = r.ValueAsDouble() * kPi / 180;
            AxisDirection = {std::cos(a), std::sin(a), 0};
            return;
        }
        case 71: AttachmentPoint = uint8_t(r.ValueAsInteger()); return;
        default:
            if (c >= 10 && c <= 31 && (DxfSetCoordinate(InsertionPoint, c, 10, r.ValueAsDouble()) ||
                                       DxfSetCoordinate(AxisDirection, c, 11, r.ValueAsDouble())))
                return;
            tDxfEntity::ProcessValue(r);
    }
}

void tDxfMtext::Save(tDxfWriter& w) {
    // The temporary keeps JustHor and JustVert at 0, which makes St the anchor. Its text is
    // flattened, so "A\PB" is written as "A B".
    if (w.DxfVersion() <= tDxfVersion::DxfR12) {
        // these versions have no paragraph text: its plain text as one line
        tDxfText t(Parent, nullptr);
        t.Layer = Layer;
        t.Color = Color;
        t.Handle = Handle;
        t.St = InsertionPoint;
        t.Height = Height;
        t.Rotation = std::atan2(AxisDirection.y, AxisDirection.x) * 180 / kPi;
        t.Text = ParseMtextFormatting(Text).Text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.StyleName = StyleName;
        t.Save(w);
        return;
    }
    SaveCommon(w, "MTEXT");
    w.TryWriteSubclassMarker("AcDbMText");
    DxfWritePoint(w, 10, InsertionPoint);
    w.WriteDouble(40, Height);
    w.WriteInteger(71, AttachmentPoint);
    DxfWritePoint(w, 11, AxisDirection);
    // pieces of 250 characters in codes 3, the rest in code 1; a piece does
    // not end between the two halves of a character outside the basic plane
    // (each half alone is no character the file's encoding can hold)
    qsizetype od = 0;
    // A text of 600 plain characters gives pieces of 250, 250 and 100. One of exactly 250 goes
    // into code 1 whole, and the strict comparison keeps the index od + 249 in range.
    while (Text.size() - od > 250) {
        const qsizetype n = Text[od + 249].isHighSurrogate() ? 249 : 250;
        w.WriteString(3, Text.mid(od, n));
        od += n;
    }
    w.WriteString(1, Text.mid(od));
    if (LineSpacingFactor != 1) w.WriteDouble(44, LineSpacingFactor);
}

void tDxfMtext::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0 || PrazdnyText(Text)) return;
    // The insertion point is already in world coordinates, so M is used without the extrusion step
    // that tDxfText needs.
    L->PridejSouradnice(InsertionPoint, &M);
}

void tDxfMtext::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!ZacniKresleni(aInfo, Kde, false)) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    const double d = DxfVectorLength(AxisDirection);
    // A zero axis means horizontal text. An axis along z has no direction in the drawing plane,
    // and nothing is drawn.
    double dx = 1, dy = 0;
    if (d != 0) dx = AxisDirection.x / d, dy = AxisDirection.y / d;
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12) return;
    const tDxfVector A = DxfTransformPoint(InsertionPoint, M);
    const tDxfVector U = DxfTransformPoint(
        {InsertionPoint.x - Height * dy, InsertionPoint.y + Height * dx, InsertionPoint.z}, M);
    const double uhel = VectorAngle(U.x - A.x, U.y - A.y) - kPi / 2;
    const int ap = AttachmentPoint;
    // Attachment points run row by row from top left: 5 gives hor 1 and ver 2 (centred both ways),
    // 9 gives hor 2 and ver 1 (bottom right). The unset value 0 falls to bottom left.
    const int hor = ap == 2 || ap == 5 || ap == 8 ? 1 : ap == 3 || ap == 6 || ap == 9 ? 2 : 0;
    const int ver = ap >= 1 && ap <= 3 ? 0 : ap >= 4 && ap <= 6 ? 2 : ap > 9 ? 0 : 1;
    const tDxfMtextFormat f = ParseMtextFormatting(Text);
    tDxfStyle* s = Kde.AktDxf ? Kde.AktDxf->Styles.GetStyle(StyleName) : nullptr;
    // The text's own \W wins over the style's factor. Values of 0 or less become 1 because the box
    // width is divided by it below.
    double sirka = f.MaSirku ? f.WidthFactor : s ? s->WidthFactor : 1;
    if (sirka <= 0) sirka = 1;
    QString font = QStringLiteral("Arial");
    bool bold = false, italic = false;
    // An inline font replaces the style's name, bold and italic together; they are never mixed.
    if (f.MaFont) {
        font = f.Font;
        bold = f.Bold;
        italic = f.Italic;
    } else if (s) {
        font = s->GetFontName_Pouzit();
        bold = s->Bold;
        italic = s->Italic;
    }
    // The first matrix row is the image of the x unit vector, so its length is the scale applied
    // to both height and box width.
    const tDxfVector radekX{M.m[0][0], M.m[0][1], M.m[0][2]};
    const double h = DxfScaledVectorLength(Height, radekX);
    TRPainterFontMetrics m;
    const double velikost = Metriky(font, bold, italic, m) ? h / m.CoefficientForCapHeight : h;
    tUniTextLayoutParams p = TextLayoutAt(A.x, A.y, velikost, uhel, hor, ver, font, f.Text, bold, italic);
    // The factor is applied when drawing, so the box is laid out inversely: width 100 at scale 1
    // with factor 0.5 gives a box of 200. A width of 0 or less leaves the wrapping mode as
    // TextLayoutAt set it.
    p.BoxWidth = ReferenceRectangleWidth * DxfVectorLength(radekX) / sirka;
    if (ReferenceRectangleWidth > 0) p.Zalamovani = ZalamovaniProDxf;
    if (auto l = cv.CreateTextLayout(p)) cv.DrawTextLayout(*l, cv.XXPen.GetColor(), sirka);
}

void tDxfMtext::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    InsertionPoint = r.ReadVector();
    AxisDirection = r.ReadVector();
    Height = r.ReadNumber();
    AttachmentPoint = r.ReadByte();
    Text = r.ReadString();
    LineSpacingFactor = r.ReadNumber();
}

void tDxfMtext::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(InsertionPoint);
    w.WriteVector(AxisDirection);
    w.WriteNumber(Height);
    w.WriteByte(AttachmentPoint);
    w.WriteString(Text);
    w.WriteNumber(LineSpacingFactor);
}

// ---- ATTRIB ----

void tDxfAttrib::ProcessValue(tDxfReader& r) {
    if (r.GroupCode() == 2)
        Tag = r.ValueAsString();
    else if (r.GroupCode() == 70)
        Flag = uint8_t(r.ValueAsInteger() & 255);
    else
        tDxfMtext::ProcessValue(r);
}

void tDxfAttrib::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    // Bit 1 marks an invisible attribute: flags 1 and 3 are skipped, 2 is drawn.
    if (Flag & 1) return;
    tDxfMtext::Zobraz(aInfo, M, Kde);
}

// The paragraph part comes first, then Tag and Flag, as InternalWrite lays them down.
void tDxfAttrib::InternalRead(tDxfInternalReader& r) {
    tDxfMtext::InternalRead(r);
    Tag = r.ReadString();
    Flag = r.ReadByte();
}

void tDxfAttrib::InternalWrite(tDxfInternalWriter& w) {
    tDxfMtext::InternalWrite(w);
    w.WriteString(Tag);
    w.WriteByte(Flag);
}
