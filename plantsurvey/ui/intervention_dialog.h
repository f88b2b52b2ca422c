#pragma once
// "Zásah - podrobnosti": one care intervention picked from the catalogue
// tree (its groups cannot be chosen), with its urgency and the user's note;
// the catalogue's own note of the selected intervention shows under the tree.
#include <QString>

#include "core/ui/base_dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

/// Fills a tree with the intervention catalogue: a bold node per group, under
/// it one node per intervention with its abbreviation and name; every node
/// keeps its catalogue number as data (-1 for a group).
void PripravZasahyTreeView(QTreeWidget* aStrom);
/// The catalogue number of a node of that tree, -1 for a group or none.
int CisloZasahuUzlu(const QTreeWidgetItem* aUzel);

class TInventarizaceZasahDetForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TInventarizaceZasahDetForm(QWidget* parent = nullptr);
    /// Prepares the dialog for one intervention: the catalogue collapsed with
    /// aZasah selected (none when it is not there), the urgency (-1 or a value
    /// off the scale: none) and the note.
    void Nastav(int aZasah, int aNalehavostZasahu, const QString& aPoznamkaKZasahu);

    int vyb_Zasah = -1;
    int vyb_NalehavostZasahu = -1;
    QString vyb_PoznamkaKZasahu;

    QTreeWidget* tvZasahy = nullptr;
    QLabel* ePoznamka = nullptr;
    QComboBox* eNalehavostZasahu = nullptr;
    QLineEdit* ePoznamkaKZasahu = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Aktualizuj();
    void Potvrd();
};
