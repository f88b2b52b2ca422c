#pragma once
// The appearance models' part of the databank record editor: its pictures
// of the drawings, the drawing pickers and the 3D model editor, installed
// by the main window as the editor's iVzhledRostlinEditoru.
#include "plantdb/ui/record_editor_looks.h"

class tVzhledRostlinEditoruUi final : public iVzhledRostlinEditoru {
public:
    std::unique_ptr<tTarvelBitmap> NahledNoveKresby(const tDrevina& aRostlina, int aStrana,
                                                    TColor aPozadi) const override;
    bool MaKresbuTrvalky(int32_t aIdKresby) const override;
    void KresliKresbuTrvalky(int32_t aIdKresby, int aCast, uint8_t aListy, uint8_t aKvety) const override;
    void ZapomenKresbyRostliny(int32_t aPoradi) const override;
    QString SouborModelu3D(const tDrevina& aRostlina) const override;
    void UpravModel3D(QWidget* aRodic, const tDrevina* aRostlina) const override;
    bool KopirujModel3D(const tDrevina& aPuvodni, const tDrevina& aRostlina) const override;
    bool VyberNovouKresbu(QWidget* aRodic, const tDrevina& aNahled, int32_t aAktualni,
                          int32_t& aVybrano) const override;
    bool VyberStarouKresbu(QWidget* aRodic, const tDrevina& aRostlina, uint16_t& aVybrano) const override;
    bool VyberKresbuTrvalky(QWidget* aRodic, uint8_t aListy, uint8_t aKvety, int32_t aAktualni,
                            int32_t& aVybrano) const override;
};
