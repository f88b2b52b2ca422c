#pragma once
// The text entities TEXT, MTEXT and ATTRIB, the decoding of their strings
// and the reduction of paragraph formatting to plain text.
#include <QString>

#include "dxf/dxf_entity.h"

/// Control codes, Unicode and code-page escapes of a text value as read.
QString DecodeDxfText(const QString& aText);

/// A paragraph text reduced to plain text and the first font and width codes.
struct tDxfMtextFormat {
    QString Text;
    bool MaFont = false;
    QString Font;
    bool Bold = false, Italic = false;
    bool MaSirku = false;
    double WidthFactor = 1;
};
tDxfMtextFormat ParseMtextFormatting(const QString& aText);

/// TEXT: one line.
class tDxfText : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    tDxfVector St, En;
    double Height = 0, XScaleFactor = 1;
    QString Text;
    double Rotation = 0;
    uint8_t JustHor = 0, JustVert = 0;
    QString StyleName = QStringLiteral("STANDARD");

    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfText; }
    int64_t Naklad() const override { return 1 + Text.size(); }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// MTEXT: a paragraph in world coordinates.
class tDxfMtext : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    tDxfVector InsertionPoint, AxisDirection;
    double Height = 0, ReferenceRectangleWidth = 0;
    uint8_t AttachmentPoint = 0;
    QString Text;
    QString StyleName = QStringLiteral("STANDARD");
    double LineSpacingFactor = 0;

    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfMtext; }
    int64_t Naklad() const override { return 1 + Text.size(); }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// ATTRIB: the value of one attribute of an INSERT. Never written.
class tDxfAttrib : public tDxfMtext {
public:
    using tDxfMtext::tDxfMtext;
    QString Tag;
    uint8_t Flag = 0;
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override {}
    int32_t GetInternalEntityType() const override { return dxfAttrib; }
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};
