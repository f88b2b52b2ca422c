#pragma once
// The hatching frame of the property dialogs of area elements: a preview of
// the hatching of the selected elements and the button that opens the
// chooser. The frame keeps two hatchings: the first selected element's and
// the combined one, which differs from the first wherever the selected
// elements differ; only the settings in which the two agree are written to
// each element.
#include <QWidget>
#include <vector>

#include "document/area_hatching.h"

class QAction;
class QGroupBox;
class QPushButton;
class tUkazkaSrafovani;

/// TfrSrafovaniFrame: "Šrafování v půdoryse:".
class TfrSrafovaniFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrSrafovaniFrame(QWidget* parent = nullptr);

    /// Takes copies of the first and the combined hatching (aData2 nil: the
    /// first twice); nothing for a nil aData1.
    void Nastav(const tSrafovaniVPudoryseObj* aData1, const tSrafovaniVPudoryseObj* aData2);
    /// Nastav with the hatchings of the selected elements, in selection
    /// order: the first, and the merge of all of them.
    void NastavZVyberu(const std::vector<const tSrafovaniVPudoryseObj*>& aSrafovani);
    /// Writes into one element's hatching each setting the two hatchings
    /// agree on; the rest keeps the element's own value. Nothing for nil.
    void ZapisNastaveniDoPrvku(tSrafovaniVPudoryseObj* aCil) const;
    /// True when the preview shows the hatching (both look the same).
    bool StejneNastaveni() const;
    /// Opens the chooser; on OK what the user set becomes common to both.
    void aUpravitExecute();

    tSrafovaniVPudoryseObj fPrvniNastaveni, fDruheNastaveni;
    QGroupBox* gSrafovani = nullptr;
    tUkazkaSrafovani* eNahled = nullptr;
    QPushButton* bUpravit = nullptr;
    QAction* aUpravit = nullptr;

private:
    void KresliNahled(QImage& aObrazek) const;
};
