#pragma once
// The program settings dialog "Nastavení programu": twelve pages over the
// fields of the configuration. It never edits the configuration in place:
// confirming builds a whole new tConfig from a copy of the current one and
// the controls, installs it in one step and applies what cached state needs;
// cancelling changes nothing.
#include <QStringList>
#include <functional>
#include <memory>

#include "core/ui/base_dialogs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class TfrBarevneSchemaFrame;
class TfrKrytiFrame;
class tConfig;
class tSkupinaVoleb;  // document/ui/element_field_bindings.h

/// What the dialog needs of the rest of the program; every part may be empty.
struct tSluzbyNastaveni {
    /// The names of the price lists in their order (the standard price list).
    std::function<QStringList()> NazvyCeniku;
    /// The naming language of the plant databank: 0 Czech, 1 Slovak.
    std::function<int()> JazykDatabanky;
    std::function<void(int)> NastavJazykDatabanky;
    /// The configuration-changed step of every view window and command 1097.
    std::function<void()> PoZmeneKonfigurace;
    /// The main window's actions the "Nastavit propojení..." buttons run.
    std::function<void(const QString& aAkce)> SpustAkci;
    /// The cache clean-up, started at once with the settings in force.
    std::function<void()> UklidCache;
};

class TConfigForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TConfigForm(tSluzbyNastaveni aSluzby = {}, QWidget* parent = nullptr);
    ~TConfigForm() override;

    /// The confirmation: the new configuration from the controls, installed
    /// and applied; an invalid value keeps the dialog open (raises).
    void aOkExecute();
    /// The configuration the controls give, built on a copy of the current
    /// one; raises with the message of the first invalid value.
    std::unique_ptr<tConfig> Precti() const;

    bool Programove = false;
    uint8_t OldTexturyMaxSize = 0;
    uint8_t OldNoveKresbySize = 0;
    int16_t OldTexturyCacheSize = 0;

    QTabWidget* Stranky = nullptr;
    // Zobrazení
    QLineEdit* SirkaMonitoru = nullptr;
    tSkupinaVoleb* d2 = nullptr;
    tSkupinaVoleb* d3 = nullptr;
    QSpinBox* eDXF_VelikostBodu = nullptr;
    TfrKrytiFrame* frSrafyVybranychPrvkuKryti = nullptr;
    QCheckBox* eVyhlazovani2D = nullptr;
    QLineEdit* eNejmensiTloustkaCaryPx = nullptr;
    // Barvy
    QComboBox* eBarevneSchemaPudorys = nullptr;
    QComboBox* eBarevneSchemaRozvrzeni = nullptr;
    QComboBox* eBarevneSchemaTeren = nullptr;
    TfrBarevneSchemaFrame* frBarevneSchema0 = nullptr;
    TfrBarevneSchemaFrame* frBarevneSchema1 = nullptr;
    // Písma
    QComboBox* ePismoText = nullptr;
    QComboBox* ePismoMeritko = nullptr;
    QComboBox* ePismoPopisovePole = nullptr;
    QComboBox* ePismoPrurezTerenem = nullptr;
    // Úpravy
    QSpinBox* eTazeniLimit = nullptr;
    QLineEdit* eVzdalenostProVyberPrvkuPx = nullptr;
    QSlider* eVzdalenostProVyberPrvkuPxTracker = nullptr;
    QLineEdit* eVzdalenostProVyberBoduPx = nullptr;
    QSlider* eVzdalenostProVyberBoduPxTracker = nullptr;
    QLineEdit* eZakladniVelikostSymboluPx = nullptr;
    QSlider* eZakladniVelikostSymboluPxTracker = nullptr;
    QCheckBox* eKoleckoMeritko = nullptr;
    QCheckBox* eKoleckoStiskVzdyPosouva = nullptr;
    QCheckBox* eOrtoZohlednitOtoceniRastru = nullptr;
    QCheckBox* ePudorysOtaceniKot = nullptr;
    tSkupinaVoleb* eLevePudorys = nullptr;
    tSkupinaVoleb* eLeve3D = nullptr;
    // Vodicí čáry
    QSpinBox* eVodiciCaryMaxKruznic = nullptr;
    QSpinBox* eVodiciCaryMaxSvislychPrimek = nullptr;
    QSpinBox* eVodiciCaryMaxVodorovnychPrimek = nullptr;
    QSpinBox* eVodiciCaryMaxSikmychPrimek = nullptr;
    QSpinBox* eVodiciCaryVzdalenostPrichyceniPx = nullptr;
    // Různé
    QSpinBox* eDesMistaSouradnic = nullptr;
    QCheckBox* eAutoSave = nullptr;
    QLabel* eAutoSaveDelay0 = nullptr;
    QSpinBox* eAutoSaveDelay = nullptr;
    QCheckBox* eAutoSaveCfg = nullptr;
    QCheckBox* eBublinkovaNapoveda = nullptr;
    QCheckBox* eZapnoutNahledPohledu = nullptr;
    QComboBox* eStdCenik = nullptr;
    QCheckBox* eDatabankaStdSFotkami = nullptr;
    QCheckBox* eDatabankaStdSPoznamkami = nullptr;
    QComboBox* eTiskWmsRozliseni = nullptr;
    QComboBox* eTiskRozliseni = nullptr;
    QComboBox* ePdfRozliseni = nullptr;
    QCheckBox* eTiskRozliseniZmensovat = nullptr;
    QCheckBox* eZalozkyProPrepinaniOken = nullptr;
    // Umístění souborů
    QLineEdit* eSlozka_Projekty = nullptr;
    QLineEdit* eSlozka_AutoSave = nullptr;
    QLineEdit* eSlozka_Textury = nullptr;
    QLineEdit* eSlozka_Data = nullptr;
    QLabel* eSlozka_ProjektyAkt = nullptr;
    QLabel* eSlozka_AutoSaveAkt = nullptr;
    QLabel* eSlozka_TexturyAkt = nullptr;
    QLabel* eSlozka_DataAkt = nullptr;
    std::vector<QLabel*> Zamky;  ///< the lock images, in the order of the four folders
    QLineEdit* eProjekty_SlozkaFotografieKPrvku = nullptr;
    // Propojení
    QCheckBox* ePovolitJehlicnany = nullptr;
    QCheckBox* ePovolitOstrel = nullptr;
    QCheckBox* ePovolitOrvandis = nullptr;
    QCheckBox* ePropojeni_FotkyQuv = nullptr;
    // OpenGL
    QComboBox* eTexturyMaxSize = nullptr;
    QComboBox* eNoveKresbySize = nullptr;
    QSpinBox* eTexturyCacheSize = nullptr;
    QSpinBox* eOpenGL_TexturyCacheCount = nullptr;
    QComboBox* eOpenGL_Velikost3D = nullptr;
    QComboBox* eOpenGL_HwPripravaNpotMipmap = nullptr;
    QCheckBox* eOpenGL_Bitmap = nullptr;
    QCheckBox* eOpenGL_SmiPBuffer = nullptr;
    QCheckBox* eOpenGL_ScreenSw = nullptr;
    QCheckBox* eOpenGL_ScreenSingleBuf = nullptr;
    QCheckBox* eOpenGL_WrongPixelTransferSw = nullptr;
    QCheckBox* eOpenGL_WrongPixelTransferHw = nullptr;
    QCheckBox* eOpenGL_Mipmap = nullptr;
    // 3D
    QCheckBox* eSkryvatMys3D = nullptr;
    QSpinBox* eSnimkyMistoModeluOdVelikosti = nullptr;
    QSpinBox* eStinovaneMistoModeluOdVelikosti = nullptr;
    // Jazyky
    tSkupinaVoleb* eJazykDatabanka = nullptr;
    tSkupinaVoleb* eJazykSestavy = nullptr;
    // Web
    QLineEdit* eHttpProxyServer = nullptr;
    QLineEdit* eHttpProxyPort = nullptr;
    QLineEdit* eHttpProxyUser = nullptr;
    QLineEdit* eHttpProxyPassword = nullptr;
    QLineEdit* eHttpCacheVelikostMB = nullptr;
    QLineEdit* eHttpCacheMaxStariDni = nullptr;
    QLineEdit* eHttpCacheIntervalUkliduHodiny = nullptr;
    QCheckBox* eHttpCacheUklidPriPraciNaBaterii = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void VytvorStranky();
    void Napln();
    void NastavPovoleniAutoSave();
    /// Edit and tracker of a pick or size value, kept in step both ways.
    void SpojEditSTrackerem(QLineEdit* aEdit, QSlider* aTracker);

    tSluzbyNastaveni fSluzby;
};
