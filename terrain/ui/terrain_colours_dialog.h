#pragma once
// "Nastavení barev pro znázornění terénu": the colour ramp of a terrain's
// heights, two to eight colour stops on the index scale 0..254, edited in a
// paint box: stops dragged along the ramp, added by a click, deleted by
// dragging them below the handle row, recoloured by a right click.
#include <QDialog>
#include <QImage>
#include <functional>

#include "terrain/terrain_model.h"

class TNastaveniBarevTerenuForm;

/// The paint box of the ramp and its stop handles.
class tPaintBoxBarev : public QWidget {
    Q_OBJECT
public:
    explicit tPaintBoxBarev(TNastaveniBarevTerenuForm& aForm, QWidget* parent);
    QSize sizeHint() const override { return {420, 110}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TNastaveniBarevTerenuForm& fForm;
};

class TNastaveniBarevTerenuForm : public QDialog {
    Q_OBJECT
public:
    explicit TNastaveniBarevTerenuForm(QWidget* parent = nullptr);

    /// Binds the dialog to the terrain (whose routine expands the ramp) and
    /// to the caller's ramp, which OK overwrites.
    void Nastav(tTeren* aTeren, tBarvyTerenu* aBarvy);
    void aOKExecute();
    /// Inner stops at equal distances.
    void RozmistitRovnomerne();
    /// The default ramp.
    void StandardniNastaveni();

    // the paint box's geometry (pixels at the form's dpi)
    int cHorni = 5, cLevy = 15, cPravy = 15, cDolni = 40, cSipkaDelka = 8, cSipkaSikme = 4, cTahlo = 5,
        cTahloVyska = 12;
    static constexpr int cOdstupSousednichInd = 5;
    void SpocitejMetriky();
    int XIndexu(int aInd) const;
    int IndexX(int x) const;
    int MazatLim() const;
    /// The stop whose handle holds the point, -1 when none.
    int Zasah(QPoint p) const;

    // mouse handling of the paint box
    void TlacitkoDolu(Qt::MouseButton aTlacitko, QPoint p);
    void Pohyb(QPoint p);
    void TlacitkoNahoru(QPoint p);
    void Kresli(QPainter& p);

    /// The colour chooser (RGB, red in the lowest byte); true on OK. Tests
    /// put in their own; by default the program's colour chooser.
    std::function<bool(uint32_t& aRgb)> VyberBarvu;

    tPaintBoxBarev* PaintBox = nullptr;
    tTeren* Teren = nullptr;
    tBarvyTerenu* OrigBarvy = nullptr;
    tBarvyTerenu Barvy{};
    int Pocet = 0;
    int Tahne = 0;  ///< the dragged stop, 0 for none
    bool ChceMazat = false;
    int ChceZmenitBarvu = -1;

private:
    void Tabulka(uint32_t* aKam) const;
};

/// Edits the ramp in the dialog; true (and the ramp changed) on OK.
bool UpravBarvyTerenu(tTeren* aTeren, tBarvyTerenu& aBarvy, QWidget* aRodic);
