#pragma once
// The colour swatch `tBarva` that every dialog uses to show a colour and to
// let the user change it through the colour chooser.
//
// The swatch holds its colour both as a palette index and as BGRA. The
// setter used last decides the mode: in palette mode the index is the
// master, in BGRA mode the BGRA value is (the index then only follows as the
// nearest palette entry). A click (or the caption's accelerator key) opens
// the chooser in the swatch's mode.
#include <QFrame>
#include <QString>

#include "core/colour_conversions.h"

/// The colour chooser that swatches open. The chooser window registers
/// itself at start-up (SetSwatchColourChooser); while none is registered a
/// click on a swatch changes nothing.
class tSwatchColourChooser {
public:
    virtual ~tSwatchColourChooser() = default;
    /// Lets the user choose a BGRA colour (0 = no colour, offered only with
    /// smiBezBarvy); returns the modal result, kSwatchChooserOk on OK.
    virtual int VyberBarvuBgra(TAlphaColor& barva, bool smiBezBarvy) = 0;
    /// Lets the user choose a palette index (255 = no colour).
    virtual int VyberBarvu(uint8_t& barva, bool smiBezBarvy) = 0;
};

/// The modal result of a chooser that ended with OK.
inline constexpr int kSwatchChooserOk = 1;

/// Registers the chooser the swatches open (nullptr removes it); not owned.
void SetSwatchColourChooser(tSwatchColourChooser* chooser);
tSwatchColourChooser* SwatchColourChooser();

/// A panel filled with its colour; with `SmiBezBarvy` "no colour" shows as
/// the checker pattern. A user of the swatch must not take its click for
/// itself: the click opens the chooser.
class tBarva : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int Barva READ BarvaProperty WRITE SetBarvaProperty)
    Q_PROPERTY(uint BarvaBgra READ BarvaBgra WRITE SetBarvaBgra)
    Q_PROPERTY(bool SmiBezBarvy READ SmiBezBarvy WRITE SetSmiBezBarvy)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    /// The kinds of bevel of the panel's edge.
    enum class tBevel { None, Lowered, Raised };

    explicit tBarva(QWidget* owner = nullptr);

    /// The colour as a palette index (255 = no colour).
    uint8_t Barva() const { return fBarva; }
    /// Switches to palette mode and sets the colour; fires OnChange when it changed.
    void SetBarva(uint8_t v);
    /// The colour as BGRA (0 = no colour).
    TAlphaColor BarvaBgra() const { return fBarvaBgra; }
    /// Switches to BGRA mode and sets the colour; fires OnChange when it changed.
    void SetBarvaBgra(TAlphaColor v);
    /// Switches to BGRA mode without changing the colour.
    void PrepniDoBgra() { fNastavilBgra = true; }
    /// True in BGRA mode.
    bool NastavilBgra() const { return fNastavilBgra; }
    /// No colour in the current mode (BGRA 0, or palette index 255).
    bool IsNoColour() const;

    /// "No colour" may be chosen and is shown as the checker pattern.
    bool SmiBezBarvy() const { return fSmiBezBarvy; }
    void SetSmiBezBarvy(bool v);
    /// The user changed the colour through the chooser (also to the same colour).
    bool Zmenil() const { return fZmenil; }
    void SetZmenil(bool v) { fZmenil = v; }

    /// The colour the panel is filled with, and the contrasting caption colour.
    TColor Color() const { return fColor; }
    TColor FontColor() const { return fFontColor; }

    /// The caption drawn over the colour; "&" marks the accelerator letter.
    const QString& Caption() const { return fCaption; }
    void SetCaption(const QString& caption);
    /// Horizontal placement of the caption (centred by default).
    Qt::Alignment Alignment() const { return fAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    /// The panel's edge: bevels of `BevelWidth` pixels, then a border.
    void SetBevels(tBevel inner, tBevel outer, int bevelWidth, int borderWidth);

    /// A number for the dialog's own use.
    int Tag() const { return fTag; }
    void SetTag(int tag) { fTag = tag; }

    /// Opens the chooser for the swatch's colour (the click handler).
    void Click();

    QSize sizeHint() const override { return {40, 21}; }

Q_SIGNALS:
    /// The colour was set (by code or by the chooser) to a new value.
    void OnChange();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int BarvaProperty() const { return fBarva; }
    void SetBarvaProperty(int v) { SetBarva(uint8_t(v)); }
    void SetPanelColor(TColor c);
    void DrawBevel(class QPainter& painter, QRect& rect, tBevel bevel) const;
    QRect InnerRect() const;

    uint8_t fBarva = 255;
    TAlphaColor fBarvaBgra = 0;
    bool fNastavilBgra = false;
    bool fSmiBezBarvy = false;
    bool fZmenil = false;
    TColor fColor = 0xFFFFFF;
    TColor fFontColor = 0;
    QString fCaption;
    int fShortcutId = 0;
    bool fPressed = false;
    Qt::Alignment fAlignment = Qt::AlignHCenter;
    tBevel fBevelInner = tBevel::None;
    tBevel fBevelOuter = tBevel::Raised;
    int fBevelWidth = 1;
    int fBorderWidth = 0;
    int fTag = 0;
};
