#pragma once
// The sky pictures of the perspective views: the program-wide picture object
// that loads the chosen picture from the textures folder and uploads it tile
// by tile, and the dome that maps it onto a quarter ellipsoid around the eye.
#include <QImage>
#include <QString>
#include <cstdint>

class tPlatno;
class tProjekt;
struct tSlunce;

/// The sky picture now loaded (RGB bytes for OpenGL).
class tObloha {
public:
    static constexpr int PocetSnimkuOblohy = 30;

    /// "Nebe01.jpg" for 0 ... "Nebe30.jpg" for 29.
    static QString DejJmenoSouboru(int n);
    /// The sun's azimuth in picture n in radians; 0 outside 0..29.
    static double DejPoziciSlunceX(int n);

    /// Loads the picture of the textures folder at least aNeedX x aNeedY
    /// pixels (0: full size); the one loaded is kept when it is big enough.
    void Load(const QString& aName, int aNeedX, int aNeedY);
    bool IsPrepared() const { return !fBitmap.isNull() && fBitmap.width() > 0 && fBitmap.height() > 0; }
    /// Uploads tile (AktX, AktY) of a TotalX x TotalY division as the current
    /// 2D texture; nothing unless the division fits the picture.
    void mglPriprav(int AktX, int AktY, int TotalX, int TotalY) const;
    void Clear();
    const QImage& Bitmap() const { return fBitmap; }
    int OrigX = 0, OrigY = 0;

private:
    QImage fBitmap;
    QString fAktFile;
};
/// The program's one sky picture.
tObloha& Obloha();

/// The dome of the sky picture: horizontal radius aSirka, height aVyska,
/// around the origin of the current model view.
struct tSkyDome {
    static void Draw(tPlatno& Kde, double aSirka, double aVyska, const tObloha* aObloha);
};

/// The sky picture n around the eye at (x, y, z), turned so that its sun
/// lies where the project's sun stands.
void GL_DrawSkyDome(tProjekt& aProjekt, tPlatno& Kde, const tSlunce& aSlunce, int n, double x, double y, double z);
