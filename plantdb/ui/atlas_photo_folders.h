#pragma once
// "Složky s fotografiemi rostlin": the photo folders of the conifer atlas,
// each with the kind of photos it holds. The dialog works on a copy of the
// atlas's list; OK copies it back. Its row opens the editor of one folder,
// "Z&měnit všechny složky..." replaces the beginning of every path.
#include <QString>

#include "core/ui/base_dialogs.h"
#include "plantdb/photo_atlas_files.h"

class QAction;
class QTableWidget;

/// The beginning of the path up to and including its first path delimiter
/// after the root (a drive "E:\", a top folder "/media/"); empty without one.
QString ZacatekCestyFotek(const QString& aCesta);
/// Every path whose beginning equals aPuvodni (ignoring letter case) gets
/// aNovy in its place, taken as typed.
void ZamenZacatkyCest(tAdresareFotek& aAdresare, const QString& aPuvodni, const QString& aNovy);

/// TAdresareFotekForm.
class TAdresareFotekForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TAdresareFotekForm(QWidget* parent = nullptr);

    /// Edits a copy of the list; OK writes it back.
    void Nastav(tAdresareFotek* aAdresare);
    /// Fills the rows from the working copy.
    void Obnov();

    tAdresareFotek* OrigAdresare = nullptr;
    tAdresareFotek Adresare;

    QTableWidget* Grid = nullptr;
    QAction* aUpravit = nullptr;
    QAction* aZmenitSlozky = nullptr;
    QAction* aOK = nullptr;
    QAction* aStorno = nullptr;

    void aUpravitExecute();
    void aZmenitSlozkyExecute();

private:
    int VybranyAdresar() const;
};

/// Opens the folder list of the conifer atlas (with the hour-glass while it
/// is made); after OK the atlas's photos follow their new folders and the
/// list is written when the program ends.
void UpravAdresareAtlasu(QWidget* aRodic);
