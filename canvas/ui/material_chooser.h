#pragma once
// The one dialog that edits every material of the program: a colour with a
// hatch style, a built-in texture chosen by category, or one of the user's
// own textures, with the texture's scale, rotation and hue, saturation and
// brightness adjustments, a sample, and the 60 materials used last. In its
// management mode the same dialog adds, edits and deletes the user's own
// textures. Property dialogs show a material through the small sample frame
// whose button opens the dialog.
#include <QFrame>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/base_dialogs.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTreeWidget;
class tBarva;
class tMaterial;
class tMrizkaTextur;
class tMrizkaMinulych;
class tVzorekSrafy;
class tVzorekMaterialu;

/// Edits a working copy of one material; written back by PrevezmiData.
class TfrMaterialFrame : public QFrame {
    Q_OBJECT
public:
    explicit TfrMaterialFrame(QWidget* parent = nullptr);
    ~TfrMaterialFrame() override;

    /// Shows the material (not owned) through a working copy.
    void Nastav(tMaterial* aMaterial);
    /// Writes the controls back into the material given to Nastav.
    void PrevezmiData();
    /// Management of the user's own textures only.
    void NastavRezim(bool aJenVlastniTextury);
    /// The handler of a double click on a texture, a hatch sample or a
    /// recently used material.
    void NastavDblClick(std::function<void()> aHandler) { fDblClick = std::move(aHandler); }
    void UkazPanelyPodlePrepinacu();
    void UpravRozmery();

    const tMaterial& Prac() const { return *fPrac; }
    bool JenVlastniTextury() const { return fJenVlastniTextury; }

    QRadioButton* MatBarva = nullptr;
    QRadioButton* MatTextInt = nullptr;
    QRadioButton* MatTextExt = nullptr;
    QWidget* PanelBarva = nullptr;
    QWidget* PanelTextInt = nullptr;
    QWidget* PanelTextExt = nullptr;
    QWidget* PanelTextUpresneni = nullptr;
    std::vector<QWidget*> Sraf;  ///< Sraf00 .. Sraf07, the hatch samples by style
    tBarva* tBarva1 = nullptr;
    tBarva* tBarva2 = nullptr;
    QTreeWidget* eKategorieInt = nullptr;
    QTreeWidget* eKategorieExt = nullptr;
    tMrizkaTextur* GridTextInt = nullptr;
    tMrizkaTextur* GridTextExt = nullptr;
    QLabel* eTextIntNazev = nullptr;
    QLabel* eTextExtNazev = nullptr;
    QCheckBox* eUpresneni = nullptr;
    QSlider* eOdstin = nullptr;
    QSlider* eSytost = nullptr;
    QSlider* eJas = nullptr;
    QSpinBox* eOdstinHodnota = nullptr;
    QSpinBox* eSytostHodnota = nullptr;
    QSpinBox* eJasHodnota = nullptr;
    tVzorekMaterialu* eUkazka = nullptr;
    QSlider* eMeritko = nullptr;
    QLineEdit* eMeritkoHodnota = nullptr;
    QLabel* xMeritko = nullptr;
    QSlider* eNatoceni = nullptr;
    QLineEdit* eNatoceniHodnota = nullptr;
    tMrizkaMinulych* grMinule = nullptr;

    QAction* aPridat = nullptr;
    QAction* aUpravit = nullptr;
    QAction* aOdstranit = nullptr;
    QAction* aMeritko50 = nullptr;
    QAction* aMeritko100 = nullptr;
    QAction* aMeritko150 = nullptr;
    QAction* aOdstin0 = nullptr;
    QAction* aSytost0 = nullptr;
    QAction* aJas0 = nullptr;
    QAction* aZobrazitWeboveStranky = nullptr;
    QAction* aInformaceOVyrobci = nullptr;
    QAction* aNahledyZvetsit = nullptr;
    QAction* aNahledyZmensit = nullptr;

    /// The web page and manufacturer key of the chosen built-in texture.
    QString VybranaTexturaUrl, VybranaTexturaVyrobce;

    void aPridatExecute();
    void aUpravitExecute();
    void aOdstranitExecute();
    /// Selects the category node (of the built-in tree or the user tree).
    void VyberKategorii(bool aVlastni, int aUzel);
    /// Picks entry aPoradi of the recently used list, as a click does.
    void VyberMinuly(int aPoradi);
    /// Picks the texture at aPozice of the selected category, as a click does.
    void VyberTexturu(bool aVlastni, int aPozice);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class tMrizkaTextur;
    friend class tMrizkaMinulych;
    friend class tVzorekSrafy;
    void NaplnKategorie(bool aVlastni);
    void UkazMaterial();
    void UkazNazevTextury();
    void AktualizujUkazku();
    void NastavMeritko(int aKrok);
    void UkazMeritko();
    void ZmenaUpravy();
    /// The catalogue indices of the selected category of a tree.
    const std::vector<int>* VybranaKategorie(bool aVlastni) const;
    /// Selects the node holding the texture and moves its grid there.
    void UkazTexturuVMrizce(bool aVlastni, int aIndex);
    void PoZmeneVlastnich(int aIndexKVyberu);
    void KlikNaVzorek(int aStyl);

    tMaterial* fMaterial = nullptr;
    std::unique_ptr<tMaterial> fPrac;
    /// The working copy as the sample shows it.
    std::unique_ptr<tMaterial> fUkazka;
    std::vector<std::vector<int>> fKategorieInt, fKategorieExt;
    bool Programove = false;
    bool fJenVlastniTextury = false;
    int SirkaOkraje = 3;
    std::function<void()> fDblClick;
};

class TMaterialVyberForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TMaterialVyberForm(QWidget* parent = nullptr);

    /// The material to edit (not owned); it changes only on OK.
    void Nastav(tMaterial* aMaterial);
    /// Management of the user's own textures: no OK, "Zavřít" instead of
    /// "Storno", the caption "Správa vlastních textur".
    void NastavRezim(bool aJenVlastniTextury);

    TfrMaterialFrame* MatFrame = nullptr;
    QAction* aOK = nullptr;
    QAction* aStorno = nullptr;
    QAction* aZavrit = nullptr;

    void aOKExecute();

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void ZapamatujGeometrii();
    tMaterial* fMaterial = nullptr;
    bool fJenVlastniTextury = false;
};

/// A small sample of a material with a button that opens the material dialog.
class TfrMaterialUkazkaFrame : public QFrame {
    Q_OBJECT
public:
    explicit TfrMaterialUkazkaFrame(QWidget* parent = nullptr);

    /// The material to show and edit (not owned).
    void Nastav(tMaterial* aMaterial);
    /// Opens the dialog; on OK repaints and calls PoZmene.
    void ZmenMaterial();
    void Prekresli();

    tVzorekMaterialu* Ukazka = nullptr;
    QPushButton* Button1 = nullptr;
    std::function<void()> PoZmene;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    tMaterial* fMaterial = nullptr;
};

/// Draws a material's sample (tMaterial::FillRect) over the whole widget.
class tVzorekMaterialu : public QWidget {
public:
    explicit tVzorekMaterialu(QWidget* parent = nullptr) : QWidget(parent) {}
    /// The material to draw (not owned); nullptr draws nothing.
    void NastavMaterial(const tMaterial* aMaterial);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const tMaterial* fMaterial = nullptr;
};
