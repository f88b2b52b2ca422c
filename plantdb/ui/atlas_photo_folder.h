#pragma once
// "Složka s fotografiemi": one photo folder of the conifer atlas, its path
// and the kind of photos it holds.
#include <QString>

#include "core/ui/base_dialogs.h"

class QComboBox;
class QLineEdit;
struct tAdresarFotekObj;

/// The path as a folder: trimmed, with a delimiter at its end (the one the
/// path already uses, else '/'); an empty text stays empty.
QString CestaSlozkyFotek(const QString& aText);

/// TAdresarFotekForm.
class TAdresarFotekForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TAdresarFotekForm(QWidget* parent = nullptr);

    /// Shows the folder; OK writes the path and the kind into it.
    void Nastav(tAdresarFotekObj* pAdresar);

    tAdresarFotekObj* Adresar = nullptr;
    QLineEdit* eSlozka = nullptr;
    QComboBox* eTyp = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void OkClick();
};
