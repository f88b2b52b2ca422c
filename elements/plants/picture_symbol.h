#pragma once
// A picture symbol ("Obrázek (např. naskenovaná značka)"): a plant drawn
// with a PNG picture, typically a scanned hand drawing made transparent. The
// user marks the circle on the picture that stands for the crown, and the
// drawing maps it onto the plant's crown. The pictures live in the symbols
// folder under names made from their content, so equal pictures are stored
// once and the library only holds the name.
#include <QByteArray>
#include <QImage>
#include <memory>

#include "elements/plants/plan_symbol.h"

class tObrazkovaZnacka final : public tZnacka {
public:
    tObrazkovaZnacka() : tZnacka(tTypZnacky::zn_Obrazkova) {}

    const QString& SouborSObrazkem() const { return fSouborSObrazkem; }
    /// A new name frees the cached picture; the same name keeps it.
    void SetSouborSObrazkem(const QString& aSoubor);
    /// The crown centre on the picture (0.5, 0.5 = the picture's centre).
    double StredX() const { return fStredX; }
    double StredY() const { return fStredY; }
    void SetStredX(double v) { fStredX = v; }
    void SetStredY(double v) { fStredY = v; }
    /// The crown radius; 0.5 touches the ends of the longer side.
    double Polomer() const { return fPolomer; }
    void SetPolomer(double v) { fPolomer = v; }
    bool PovolitOtaceni() const { return fPovolitOtaceni; }
    void SetPovolitOtaceni(bool v) { fPovolitOtaceni = v; }

    /// Takes the file name, centre, radius and turning flag; nothing for nullptr.
    void Assign(const tObrazkovaZnacka* aZdroj);

    void Put(tStream& s) const override;
    void Get(tStream& s, uint16_t Verze) override;
    /// The picture scaled so that its crown circle is the plant's, turned by
    /// UhelRad (plus a random angle when turning is allowed), in its own
    /// colours or tinted with the selection colour.
    void Zobraz(tPlatno& kde, double sx, double sy, double koef, bool NLQ, bool Listnac,
                tSrafovaniVPudoryseObj* Srafovani, bool PouzitVlastniBarvy, double UhelRad) override;
    bool VyzadujePrekresleni() const override { return true; }

    /// The decoded picture (nullptr before the first drawing or when it
    /// cannot be read) and the canvas's cached form of it.
    const QImage* PngObrazek() const { return fPngObrazek.get(); }
    const QImage* BmpCache() const { return fBmpCache.get(); }

private:
    /// Reads and decodes the picture from the symbols folder when it is not held.
    void NactiObrazek();
    void UvolniCache();

    QString fSouborSObrazkem;
    double fStredX = 0.5, fStredY = 0.5;
    double fPolomer = 0.5;
    bool fPovolitOtaceni = true;
    std::unique_ptr<QImage> fPngObrazek;
    QByteArray fPngRawData;
    std::unique_ptr<QImage> fBmpCache;
};

/// The name a picture takes in the symbols folder: the SHA-1 digest of its
/// bytes in upper-case hexadecimal, grouped by 10 digits with "-", and ".png".
QString JmenoObrazkuZnacky(const QByteArray& aData);
