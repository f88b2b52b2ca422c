#pragma once
// The latitude and longitude edits of an element (the plant dialog's
// inventory page) with their buttons: paste a position from the clipboard,
// take the computer's current position, show the position on either web map.
#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

class TfrGpsFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrGpsFrame(QWidget* aRodic = nullptr);

    /// Both values present: "degrees minutes' N" and "... E" (form 2); else both edits empty.
    void NastavPodleHodnot(std::optional<double> aSirka, std::optional<double> aDelka);
    /// Writes a value that the edit changed: a different number, or none when
    /// the edit was emptied; true when anything was written.
    bool ZapisDoHodnot(std::optional<double>& aSirka, std::optional<double>& aDelka) const;

    void aGpsVlozitExecute();
    void aGpsUkazatGoogleExecute();
    void aGpsUkazatMapyExecute();

    QWidget* pGps = nullptr;
    QLineEdit* eGpsSirka = nullptr;
    QLineEdit* eGpsDelka = nullptr;
    QToolButton* bGpsVlozit = nullptr;
    QToolButton *bGpsUkazatGoogle = nullptr, *bGpsUkazatMapy = nullptr;
};
