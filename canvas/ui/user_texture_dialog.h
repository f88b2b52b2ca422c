#pragma once
// The dialog in which the user adds one of his own textures or edits one:
// the picture (chosen from a file for a new texture and stored in the user
// texture folder), its category and name, and the real width in metres of
// one tile, from which the height follows by the picture's proportions.
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

#include "core/ui/base_dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class tDefiniceVlastniTextury;
class tDefiniceVlastnichTextur;
class tObrazek;
class tNahledVlastniTextury;

class TTexturaVlastniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    /// aProgramove: the user's own list (categories, duplicates).
    explicit TTexturaVlastniForm(const tDefiniceVlastnichTextur& aProgramove, QWidget* parent = nullptr);
    ~TTexturaVlastniForm() override;

    /// The definition to fill (not owned) and whether it is a new texture.
    void Nastav(tDefiniceVlastniTextury* aVlastniTextura, bool aNovy);

    /// The open dialog for the picture; returns the file or "" (a file
    /// dialog titled "Otevření obrázku" by default).
    std::function<QString()> VyberObrazek;

    QLineEdit* ePuvodni = nullptr;  ///< "Původní umístění:"
    QLineEdit* eSoubor = nullptr;   ///< the file name in the user texture folder
    QComboBox* eFormat = nullptr;   ///< storage format (only the first is offered)
    QLineEdit* eNazev = nullptr;
    QComboBox* eKategorie = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eVyska = nullptr;
    QLabel* xVelikostZdroj = nullptr;
    QLabel* xVelikostNova = nullptr;
    tNahledVlastniTextury* Nahled = nullptr;

    /// The picture's start point in the preview (pixels).
    QPoint Pocatek{20, 20};
    const tObrazek* Obrazek() const { return fObrazek.get(); }

    /// Runs the picture selection of a new texture (FormShow posts it).
    void VyberObrazekANacti();
    void aOkExecute();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void UkazVysku();
    /// The picture file of the definition being edited, when its name is plain.
    QString SouborUpravovane() const;

    const tDefiniceVlastnichTextur& fProgramove;
    tDefiniceVlastniTextury* fDefinice = nullptr;
    bool fNovy = true;
    bool fPoprve = true;
    std::unique_ptr<tObrazek> fObrazek;
};
