#pragma once
// A drawing pass on a raster picture kept as a compact list of painter calls
// in device pixels, then played into horizontal bands of the picture on
// several threads at once. Each band's painter works on the whole picture
// (the same device, so every shape is worked out as on the picture itself),
// clipped to the band's whole pixel rows; it plays, in their order, the calls
// that can reach those rows, with the state they were made in. The pixels are
// those the calls drawn directly make.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <array>
#include <memory>
#include <vector>

struct tRozlozenyText;

/// A text of the painter canvas drawn at its anchor: turned and stretched
/// about it, clipped to its box when asked (the part over the picture).
void KresliRozlozenyText(QPainter& p, const tRozlozenyText& aText, const QPointF& aKotva, double aUhelStupne,
                         double aMeritkoX, bool aOrez, const QSizeF& aBox, const QColor& aBarva);
/// A picture drawn into a device rectangle turned about the pivot, with the opacity.
void KresliObrazZarizeni(QPainter& p, const QImage& aObraz, const QRectF& r, const QPointF& aOsa, double aUhelStupne,
                         float aPruhlednost);

class tKresbaVPruzich {
public:
    /// The state the target's painter is in when a list starts: what the
    /// band painters are set to before they play it.
    struct tStav {
        QPen Pero;
        QBrush Stetec;
        bool Vyhlazovani = false;
        std::vector<QRect> OrezyPruchodu;    ///< the pass's clip rectangles
        std::vector<QPainterPath> Orezy;     ///< the nested clips, outermost first
    };

    /// The most bands a picture is played in (1 or less: the machine's
    /// threads, at most 4); tests set it.
    static int& NejvicePruhu();
    /// How many bands the picture is played in; 1: it is drawn directly (a
    /// picture of another kind, too low, or a machine of one thread).
    static int PocetPruhu(const QImage& aCil);

    /// A new list that starts from the state.
    void Zacni(tStav aStav);
    bool Prazdna() const { return fZaznamy.empty(); }
    /// Holds so much that it is played now (bounds the memory and what a
    /// picture of an unfinished pass would miss).
    bool Plna() const {
        return fZaznamy.size() >= kNejviceZaznamu || fCary.size() >= kNejviceCar || fBody.size() >= kNejviceCar;
    }

    void Pero(const QPen& aPero);
    void Stetec(const QBrush& aStetec);
    void Vyhlazovani(bool aZapnuto);
    void Cary(const QLineF* aCary, int aPocet);
    void Lomena(const QPointF* aBody, int aPocet);
    /// Polylines one after another, aPocty[i] points each (of two at least).
    void Retezce(const QPointF* aBody, const int32_t* aPocty, int aRetezcu);
    void Mnohouhelnik(const QPointF* aBody, int aPocet);
    void Elipsa(const QPointF& aStred, double rx, double ry);
    /// A path outlined with the pen given (the current pen stays).
    void TahCesty(const QPainterPath& aCesta, const QPen& aPero);
    /// A path filled with the brush and outlined with the pen.
    void Cesta(const QPainterPath& aCesta);
    void Obdelnik(const QRectF& r, const QBrush& aStetec);
    void Obraz(const QImage& aObraz, const QRectF& r, const QPointF& aOsa, double aUhelStupne, float aPruhlednost);
    /// A picture put unscaled at the point, opaque.
    void ObrazVBode(const QImage& aObraz, const QPointF& aBod);
    void Text(std::shared_ptr<const tRozlozenyText> aText, const QPointF& aKotva, double aUhelStupne, double aMeritkoX,
              bool aOrez, const QSizeF& aBox, const QColor& aBarva);
    /// The whole target filled with the colour, alpha included.
    void Smaz(const QColor& aBarva);
    void Orez(const QPainterPath& aCesta);
    void OrezZpet();
    void OrezPruchodu(const QRect& r);

    /// Plays the list into the picture and empties it; the state at its end
    /// is where the next list starts. False when the list held so many texts
    /// that bands do not pay (it was played on this thread alone).
    /// aMalir: the target's own painter, in the state the list ends in; a
    /// short list without clips is played on it.
    bool Prehraj(QImage& aCil, QPainter* aMalir = nullptr);

private:
    static constexpr size_t kNejviceZaznamu = 1 << 15, kNejviceCar = 1 << 17;
    enum class tDruh : uint8_t {
        Pero,
        Stetec,
        Vyhlazovani,
        Cary,
        Lomena,
        Retezce,
        Mnohouhelnik,
        Elipsa,
        TahCesty,
        Cesta,
        Obdelnik,
        Obraz,
        ObrazVBode,
        Text,
        Smaz,
        Orez,
        OrezZpet,
        OrezPruchodu
    };
    struct tZaznam {
        tDruh Druh;
        bool Nezavisle = false;  ///< lines or polylines each drawn on their own: a band plays those that reach it
        uint32_t Od = 0, Pocet = 0;
        uint32_t OdBodu = 0;                 ///< polylines: their first point
        int Y0 = INT32_MIN, Y1 = INT32_MAX;  ///< the rows it can reach
    };
    struct tTextZaznam {
        std::shared_ptr<const tRozlozenyText> Text;
        QPointF Kotva;
        double Uhel, MeritkoX;
        bool Orez;
        QSizeF Box;
        QColor Barva;
    };
    struct tObrazZaznam {
        QImage Obraz;
        QRectF Obdelnik;
        QPointF Osa;
        double Uhel;
        float Pruhlednost;
    };
    /// A new call; one with a margin reaches the rows of its device rectangle grown by it, any other every row.
    tZaznam& Pridej(tDruh d, const QRectF& aDosah = QRectF(), double aOkraj = 0);
    void Body(tDruh d, const QPointF* aBody, int aPocet);
    /// How far beyond its geometry the current pen draws (pixels).
    double DosahPera() const;
    /// Plays the list into a band of the picture through a painter of its own on the device.
    void PrehrajPruh(QImage& aObraz, const QRect& aPruh) const;
    /// Plays the list on the painter (clipped to what it is to draw, aUlozenych
    /// of its saved states the list's clips), starting with the list's pen, brush and mode.
    void PrehrajNa(QPainter& p, const QRect& aPruh, size_t aUlozenych) const;

    tStav fZacatek, fKonec;
    bool fMaOrezy = false;  ///< the list changes the clip
    /// The picture's pixels as a device for each band (the painters of the bands
    /// on the same picture may not share one).
    std::array<QImage, 4> fObrazyPruhu;
    std::vector<tZaznam> fZaznamy;
    std::vector<QLineF> fCary;
    std::vector<QPointF> fBody;
    std::vector<int32_t> fRetezce;  ///< the points of each of the polylines
    std::vector<QPen> fPera;
    std::vector<QBrush> fStetce;
    std::vector<QPainterPath> fCesty;
    std::vector<QColor> fBarvy;
    std::vector<tTextZaznam> fTexty;
    std::vector<tObrazZaznam> fObrazy;
};
