#pragma once
// The mulch frame of the plant dialogs: the thickness of the mulch layer,
// the radius of the mulched circle round a single plant, the name of the
// material (one of the built-in names, a name already used in the project,
// or typed) and the material that draws the mulched surface, which follows a
// built-in name when the user picks it. The owning dialog fills the frame
// from the selected plants (Nastav) and writes back what the user filled in
// (PrectiOvladace, then ZapisDoRostliny for each plant).
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QToolButton;
class TfrMaterialUkazkaFrame;
class tMaterial;
class iProjektDialoguPrvku;
class tRostlinaObj;

/// TfrMulcovaniFrame.
class TfrMulcovaniFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrMulcovaniFrame(QWidget* parent = nullptr);
    ~TfrMulcovaniFrame() override;

    /// Adds the mulch names used in the project's plants (each once, case
    /// ignored) and takes the project's last used name. Nothing without a project.
    void Init(iProjektDialoguPrvku* aProjekt);
    /// Adds the built-in names, each with its code 1 to 14, to the list (not cleared first).
    static void VyplnNazvyMulcovani(QComboBox* aSeznam);
    /// Adds a name with its code (0: none) in Czech alphabetical order.
    static void PridejNazevSerazene(QComboBox* aSeznam, const QString& aNazev, int aKod);
    /// Adds the mulch names used in the project's plants that the list does
    /// not hold yet (case ignored), keeping the typed text.
    static void PridejNazvyProjektu(QComboBox* aSeznam, iProjektDialoguPrvku& aProjekt);
    /// Selects the name in the list, or types it where the list lacks it.
    static void VyberNazev(QComboBox* aSeznam, const QString& aNazev);
    /// Sets the material by the code of the list's selected item (codes 1 to
    /// 14; any other code or no item leaves it), then repaints the sample.
    static void NastavTexturuPodleNazvu(QComboBox* aVyber, tMaterial* aMulcovaciMaterial,
                                        TfrMaterialUkazkaFrame* aMaterialFrame);
    /// NastavTexturuPodleNazvu on the frame's own list, material and sample.
    void DoplnTexturuPodleNazvuMulcovani();

    /// Fills the controls from the first and the combined plant data: each
    /// where they agree, empty where the selected plants differ; the material
    /// is the combined one (none where they differ).
    void Nastav(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana);
    /// Reads and checks the thickness (0 to 1 m) and the radius; a bad value
    /// focuses its edit and throws with the message. Before any write.
    void PrectiOvladace();
    /// Writes what is filled in into one plant's data; aJediny: one element
    /// is edited, so an empty name is written too.
    void ZapisDoRostliny(tRostlinaObj& aRostlina, bool aJediny) const;
    /// The trimmed material name.
    QString NazevMaterialu() const;
    /// After the write: a non-empty name becomes the project's last used one.
    void ZapamatujMaterial() const;

    QLineEdit* eMulcovaniTloustka = nullptr;
    QWidget* eMulcovaniTloustkaSpin = nullptr;
    QLineEdit* eMulcovaniPolomer = nullptr;
    QWidget* eMulcovaniPolomerSpin = nullptr;
    QComboBox* eMulcovaniNazevMaterialu = nullptr;
    TfrMaterialUkazkaFrame* MatMulcovani = nullptr;
    std::unique_ptr<tMaterial> mMulcovaciMaterial;
    QString MinulyMulcovaciMaterial;
    QAction* aMulc0 = nullptr;
    QAction* aMulc5 = nullptr;
    QAction* aMulc7 = nullptr;
    QAction* aMulc10 = nullptr;
    QAction* aPouzitMinulyMaterial = nullptr;

private:
    void Spin(QLineEdit* aEdit, double aKrok, double aMax, double aNahoruPriChybe);
    void aPouzitMinulyMaterialExecute();

    iProjektDialoguPrvku* fProjekt = nullptr;
    bool Programove = false;
    int16_t fTloustkaMm = 0;
    double fPolomer = 0;
};
