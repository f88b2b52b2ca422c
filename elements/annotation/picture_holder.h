#pragma once
// The picture an element carries (the logo of a title block): a file name,
// the picture's bytes kept in the project, or both. The picture is decoded
// on demand from the kept bytes (or from a file the user chose
// in this program) and kept as a cache, handed out under a lock so that a
// caller's picture is never replaced while it draws. A project makes the
// program read only a file the user chose here (the user's settings list
// them), never one it merely names.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "canvas/image_object.h"
#include "core/shared_types.h"

class tStream;
class tPlatnoChybyPriVykreslovani;
class QPainter;
class QRect;

// The content's kind (tTypVlozenehoObrazku): from the file (its bytes may be
// kept in the project), raster bytes or Windows metafile bytes kept only in
// the project.

/// Remembers in the user's settings that the user chose this picture file in
/// the program; only such files are read again when a project names them.
void ZapamatujZvolenySoubor(const QString& aSoubor);
bool JeSouborZvolenyUzivatelem(const QString& aSoubor);

class tVlozenyObrazek {
public:
    tVlozenyObrazek();
    ~tVlozenyObrazek();
    tVlozenyObrazek(const tVlozenyObrazek&) = delete;
    tVlozenyObrazek& operator=(const tVlozenyObrazek&) = delete;

    /// Copies the content, the file name and the flags; the cache and the lock stay.
    void Assign(const tVlozenyObrazek& source);
    /// A holder without kept bytes writes its store flag as false.
    void Put(tStream& s) const;
    void Get(tStream& s);

    /// Reloads the kept bytes from the file (when they are kept and the file
    /// may be read) and frees the decoded picture.
    void Aktualizuj();
    /// Frees the decoded picture; the next request decodes again.
    void Obnov() { fObrazek.reset(); }
    /// Takes a copy of the bytes as the content of that kind; no file.
    void NastavRawData(tTypVlozenehoObrazku aTyp, const QByteArray& aData);
    /// The entered physical size of the source picture (hundredths of a mm).
    void NastavPuvodniRozmery(int32_t aSirka, int32_t aVyska) {
        fZadanaPuvodniSirka = aSirka;
        fZadanaPuvodniVyska = aVyska;
    }
    /// A picture file the user chose: its name, and its bytes when they are
    /// to be kept in the project (a file that cannot be read keeps the old bytes).
    void SetSoubor(const QString& aSoubor);
    void SetUlozitDoProjektu(bool aHodnota);
    /// No content at all.
    void Vyprazdni();

    /// The decoded raster picture with these options (null while locked, for
    /// a metafile or without content); the lock is set whatever the result.
    /// With aDalsiParametryNepodstatne any decoded picture will do.
    tObrazek* DejObrazekAZamkni(bool aDalsiParametryNepodstatne, tPlatnoChybyPriVykreslovani* aChyby,
                                double aSirkaNeproporcniho = 0, double aVyskaNeproporcniho = 0,
                                bool aInvertovat = false, uint8_t aMinJas = 0, uint8_t aMaxJas = 255,
                                bool aPrebarvit = false, TColor aNovaBarva = 0xFFFFFF, bool aPremultiply = false);
    /// Releases the lock when given what DejObrazekAZamkni handed out.
    void OdemkniObrazek(const tObrazek* aPuvodniObrazek);
    /// A white rectangle with the picture fitted in it (modes: 1 centre,
    /// 2 keep the far side, otherwise the near side).
    void NakresliNahled(QPainter& aCanvas, const QRect& aRect, int aZarovnaniX, int aZarovnaniY);
    /// The source picture's pixel size (0 without one).
    void DejPuvodniRozmery(int32_t& aSirka, int32_t& aVyska);

    const QString& Soubor() const { return fSoubor; }
    bool UlozitDoProjektu() const { return fUlozitDoProjektu; }
    tTypVlozenehoObrazku TypVlozenehoObrazku() const { return fTypVlozenehoObrazku; }
    int32_t ZadanaPuvodniSirka() const { return fZadanaPuvodniSirka; }
    int32_t ZadanaPuvodniVyska() const { return fZadanaPuvodniVyska; }
    const std::optional<QByteArray>& RawData() const { return fRawData; }
    /// Whether there is anything to decode.
    bool MaObsah() const;

    bool AktualizovatPriOtevreni = false;
    bool DodrzetProporce = true;

private:
    struct tVolbyDekodovani {
        double Sirka = 0, Vyska = 0;
        bool Invertovat = false;
        uint8_t MinJas = 0, MaxJas = 255;
        bool Prebarvit = false;
        TColor NovaBarva = 0;
        bool Premultiply = false;
        bool operator==(const tVolbyDekodovani& o) const;
    };
    void PripravObrazek(bool aDalsiParametryNepodstatne, tPlatnoChybyPriVykreslovani* aChyby,
                        const tVolbyDekodovani& aVolby);
    void NactiRawDataZeSouboru();

    std::unique_ptr<tObrazek> fObrazek;
    tVolbyDekodovani fPripraveno;
    std::optional<QByteArray> fRawData;
    QString fSoubor;
    bool fUlozitDoProjektu = false;
    bool fSouborZvolenUzivatelem = false;  ///< the file may be read (chosen in this session)
    tTypVlozenehoObrazku fTypVlozenehoObrazku = tTypVlozenehoObrazku::tvoZadny;
    int32_t fZadanaPuvodniSirka = 0, fZadanaPuvodniVyska = 0;
    bool fZamceno = false;
};
