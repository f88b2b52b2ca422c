#pragma once
// The frame that edits one colour scheme of the work area: six swatches
// (background, selected elements, normal points, the selected point, points
// meant only for moving, guide lines) and the button that puts the factory
// colours of its dark or light variant back into the swatches. The settings
// dialog holds two of them, one per variant.
#include <QGroupBox>

#include "canvas/canvas_settings.h"

class QPushButton;
class tBarva;

class TfrBarevneSchemaFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TfrBarevneSchemaFrame(const QString& aTitulek, QWidget* parent = nullptr);

    /// Every swatch takes its colour of the scheme.
    void Nastav(const tConfigBarvy& aBarvy);
    /// Every colour of the scheme takes its swatch's colour.
    void Ziskej(tConfigBarvy& aBarvy) const;
    /// Which factory colours "Obnovit výchozí hodnoty" restores.
    void NastavVychoziSchema(bool aSvetle) { fVychoziSchemaSvetle = aSvetle; }
    /// The factory colours into the swatches (the configuration stays).
    void aTovarniNastaveniExecute();

    tBarva* eBarvaPlochy = nullptr;
    tBarva* eBarvaVybranych = nullptr;
    tBarva* eBarvaBodu = nullptr;
    tBarva* eBarvaAktBodu = nullptr;
    tBarva* eBarvaBodu1 = nullptr;
    tBarva* eBarvaVodicichCar = nullptr;
    QPushButton* btnTovarniNastaveni = nullptr;

private:
    bool fVychoziSchemaSvetle = false;
};
