#pragma once
// The photo strip of a plant: a row of thumbnails between two scroll
// arrows. The owner names a plant (a bank index) and the allowed photo
// sources and kinds, or hands over a ready list of photos; the strip loads
// them on a background reader and adds each thumbnail as it arrives, so the
// window never waits for the files. Clicks on a thumbnail go to the owner.
#include <QFrame>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "plantdb/plant_photo_sources.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class tDreviny;
class tDrevinyMale;
class tFotoReader;

/// TfrFotografieRostlinyFrame.
class TfrFotografieRostlinyFrame : public QFrame {
    Q_OBJECT
public:
    explicit TfrFotografieRostlinyFrame(QWidget* parent = nullptr);
    ~TfrFotografieRostlinyFrame() override;

    using tKliknuti = std::function<void(QLabel* aObrazek, const tFotka* aFotka)>;
    using tNastavOverlay = std::function<void(QLabel* aOverlay, const tFotka* aFotka)>;
    /// The callbacks (any may be empty) and the two options; once, after creation.
    void Nastav(tKliknuti aFotkyKliknuti, tKliknuti aFotkyKliknutiPravym, tNastavOverlay aFotkyNastavOverlay,
                bool aAutoKliknoutNaPrvni, bool aVytvoritOverlay);
    /// The photos of a plant from the allowed collections (an empty set: all kinds).
    void NechNacistFotky(int aRostlina, const tDrevinyMale* aProjekt, bool aVynutitNacteniStejneRostliny,
                         bool aPovolitVlastni, bool aPovolitQuv, bool aPovolitJehlicnany, tTypyFotekSet aPovoleneTypy);
    /// The given photos (copied) instead of gathering them.
    void NechNacistFotky(int aRostlina, const std::vector<const tFotka*>& aSeznamFotek);
    /// Empties the strip; with aNacistNove the load starts after the delay.
    void ObnovFotky(bool aNacistNove);
    /// Clicks the thumbnail aKrok places after (or before) the one given, wrapping round.
    void KlikniNaDalsiFotku(QLabel* aOd, int aKrok);
    /// Waits for a running reader and frees it.
    void ZastavCteni();

    const std::vector<QLabel*>& ImgFotky() const { return FotkyObj; }
    const std::vector<QLabel*>& ImgOverlay() const { return OverlayObj; }
    int FotkyNactenyProRostlinu() const { return FotkyNactenyPro; }
    bool NaciTaSe() const { return FotoReader != nullptr && FotkyNactenyPro < 0 && FotkySeNacitajiPro >= 0; }
    /// The photo of a thumbnail or overlay, nil for anything else.
    const tFotka* FotkaObrazku(const QObject* o) const;
    /// The copy to the clipboard of a thumbnail's photo.
    void KopirovatDoSchranky(const QObject* aObrazek);
    void PosunFotky(int d);

    /// The bank the plant indexes refer to (not owned).
    const tDreviny* Banka = nullptr;
    QAction* aFotkyDoleva = nullptr;
    QAction* aFotkyDoprava = nullptr;
    QAction* aKopirovat = nullptr;
    QToolButton* bFotkyDoleva = nullptr;
    QToolButton* bFotkyDoprava = nullptr;
    QWidget* pFoto = nullptr;
    QWidget* FotoAreaOuter = nullptr;
    QWidget* FotoArea = nullptr;
    QTimer* TimerFoto = nullptr;
    QMenu* mObrazek = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZacniNacitat(bool aVynutit);
    void PridejNactenouFotku(int aPoradi, int aId);
    void FotkyNacteny(int aId);
    void AktualizujSipky();
    void UvolniObrazky();
    int Krok() const;

    std::unique_ptr<tFotoReader> FotoReader;
    int32_t FotoReaderId = 0;
    int32_t FotkyNactenyPro = -1;
    int32_t FotkySeNacitajiPro = -1;
    int32_t FotkyX = 0;
    std::vector<QLabel*> FotkyObj;
    std::vector<QLabel*> OverlayObj;
    std::unique_ptr<std::vector<const tFotka*>> FotkyVstupniSeznam;
    std::vector<const tFotka*> fNacitane;  ///< the photos of the load, by queue index
    int32_t fRostlina = -1;
    const tDrevinyMale* fProjekt = nullptr;
    bool fPovolitVlastni = true;
    bool fPovolitQuv = true;
    bool fPovolitJehlicnany = true;
    tTypyFotekSet fPovoleneTypy;
    tKliknuti fFotkyKliknuti;
    tKliknuti fFotkyKliknutiPravym;
    tNastavOverlay fFotkyNastavOverlay;
    bool fFotkyAutoKliknoutNaPrvni = false;
    bool fVytvoritOverlay = false;
    int32_t OldPanelHeight = 0;
    int32_t fMezeraMeziFotkami = 10;
    const QObject* fMenuPro = nullptr;
};
