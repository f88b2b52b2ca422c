#pragma once
// What the databank's record editor shows and edits of a plant's looks in
// 3D: the new drawing's picture, the perennial's drawing, the pickers of
// the drawings and the plant's own 3D model. The appearance models sit
// above the databank (they read its records), so the editor asks them
// through this interface, which the main window installs; without it the
// editor draws no pictures of the drawings and its buttons give the notice
// that the function is not there.
#include <QString>
#include <cstdint>
#include <memory>

#include "core/colour_conversions.h"

class QWidget;
class tTarvelBitmap;
struct tDrevina;

class iVzhledRostlinEditoru {
public:
    virtual ~iVzhledRostlinEditoru() = default;
    /// The record's new drawing with leaves and bark, fitting a square of
    /// aStrana pixels on aPozadi; none when it has none.
    virtual std::unique_ptr<tTarvelBitmap> NahledNoveKresby(const tDrevina& aRostlina, int aStrana,
                                                            TColor aPozadi) const;
    /// True when the perennial's drawing aIdKresby can be drawn.
    virtual bool MaKresbuTrvalky(int32_t aIdKresby) const { return false; }
    /// Draws the parts aCast (1..4) of the perennial's drawing into the
    /// current OpenGL context in the two colour codes.
    virtual void KresliKresbuTrvalky(int32_t aIdKresby, int aCast, uint8_t aListy, uint8_t aKvety) const {}
    /// Forgets the drawings made for the bank's plant aPoradi, after its record changed.
    virtual void ZapomenKresbyRostliny(int32_t aPoradi) const {}
    /// The file of the plant's own 3D model (it may not exist).
    virtual QString SouborModelu3D(const tDrevina& aRostlina) const { return QString(); }
    /// The 3D model editor of the record, modal.
    virtual void UpravModel3D(QWidget* aRodic, const tDrevina* aRostlina) const;
    /// Writes the own 3D model of aPuvodni, if it has one, as aRostlina's;
    /// false when it has none. Raises the reader's or the writer's error.
    virtual bool KopirujModel3D(const tDrevina& aPuvodni, const tDrevina& aRostlina) const { return false; }
    /// The picker of the new drawings over aNahled (made once per aRodic and
    /// kept); true with aVybrano on OK.
    virtual bool VyberNovouKresbu(QWidget* aRodic, const tDrevina& aNahled, int32_t aAktualni,
                                  int32_t& aVybrano) const;
    /// The picker of the old shapes; true with aVybrano on OK.
    virtual bool VyberStarouKresbu(QWidget* aRodic, const tDrevina& aRostlina, uint16_t& aVybrano) const;
    /// The picker of the perennials' drawings; true with aVybrano on OK.
    virtual bool VyberKresbuTrvalky(QWidget* aRodic, uint8_t aListy, uint8_t aKvety, int32_t aAktualni,
                                    int32_t& aVybrano) const;
};

/// The installed service (or the default).
const iVzhledRostlinEditoru& VzhledRostlinEditoru();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujVzhledRostlinEditoru(const iVzhledRostlinEditoru* aSluzba);
