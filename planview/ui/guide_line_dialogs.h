#pragma once
// The edit dialogs of the four guide-line kinds, shown when the user adds a
// line: the starting point and the kind's values; the inclined line's dialog
// also offers the angles of the grid's two axes and of the selected element
// (or of the sides at its active vertex). The line changes only on OK.
#include <QList>
#include <QImage>
#include <memory>

#include "core/ui/base_dialogs.h"
#include "planview/angle_reference.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QAction;
class tVodiciCara;
class tProjekt;

/// What every guide-line dialog offers its caller.
class iEditaceVodiciCary {
public:
    virtual ~iEditaceVodiciCary() = default;
    /// Binds the dialog to a line of its kind (another kind is an error) and shows its values.
    virtual void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) = 0;
};

/// The common part: the starting point.
class TVodiciCaraForm : public TVzorBezPaneluOkForm, public iEditaceVodiciCary {
    Q_OBJECT
public:
    explicit TVodiciCaraForm(QWidget* parent = nullptr);

    QLineEdit* eStredX = nullptr;
    QLineEdit* eStredY = nullptr;

    /// Reads every edit into a temporary line and copies it to the bound line; closes with OK.
    void aOkExecute();

protected:
    QWidget* fSkupina = nullptr;  ///< the group of the kind's own controls
    /// Reads the kind's own edits into a fresh line of the kind.
    virtual std::unique_ptr<tVodiciCara> Precti() = 0;
    tVodiciCara* fZdroj = nullptr;
    void NastavStred(const tVodiciCara& aCara);
};

/// Horizontal and vertical lines: distance and both sides.
class TVodiciCaraVodorovnaPrimkaForm : public TVodiciCaraForm {
    Q_OBJECT
public:
    explicit TVodiciCaraVodorovnaPrimkaForm(QWidget* parent = nullptr, bool aSvisla = false);
    QLineEdit* eVzdalenost = nullptr;
    QCheckBox* eObeStrany = nullptr;
    void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override;

protected:
    std::unique_ptr<tVodiciCara> Precti() override;
    bool fSvisla;
};

class TVodiciCaraSvislaPrimkaForm : public TVodiciCaraVodorovnaPrimkaForm {
    Q_OBJECT
public:
    explicit TVodiciCaraSvislaPrimkaForm(QWidget* parent = nullptr) : TVodiciCaraVodorovnaPrimkaForm(parent, true) {}
};

class TVodiciCaraSikmaPrimkaForm : public TVodiciCaraForm {
    Q_OBJECT
public:
    explicit TVodiciCaraSikmaPrimkaForm(QWidget* parent = nullptr);
    QLineEdit* eUhel = nullptr;
    QLineEdit* eVzdalenost = nullptr;
    QCheckBox* eObeStrany = nullptr;
    QLabel* lPodlePrvku = nullptr;
    QToolButton* btnOtoceni[4] = {};
    QAction* aPodleRastru0 = nullptr;
    QAction* aPodleRastru1 = nullptr;
    QAction* aPodlePrvku0 = nullptr;
    QAction* aPodlePrvku1 = nullptr;
    /// The button pictures, 48 x 48.
    QList<QImage> imgOtaceni;
    tProjekt* fProjekt = nullptr;
    tOtaceniPodlePrvku PodlePrvku;

    void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override;
    /// The pictures, the enabled buttons and the label, as the dialog shows them.
    void FormShow();
    /// The angle from a button: the grid's main (0) or secondary (1) axis, the element's (2, 3).
    void NastavUhelZTlacitka(int i);

protected:
    void showEvent(QShowEvent* e) override;
    std::unique_ptr<tVodiciCara> Precti() override;
};

class TVodiciCaraKruzniceForm : public TVodiciCaraForm {
    Q_OBJECT
public:
    explicit TVodiciCaraKruzniceForm(QWidget* parent = nullptr);
    QLineEdit* ePolomer = nullptr;
    void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override;

protected:
    std::unique_ptr<tVodiciCara> Precti() override;
};

/// The edit dialog of the line's kind, owned by the caller.
std::unique_ptr<TVodiciCaraForm> DejFormularProEditaci(const tVodiciCara& aCara, QWidget* parent = nullptr);
