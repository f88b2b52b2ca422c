/*
 * Keeps a swatch's palette index, BGRA value and panel colours in step, and paints them. A mouse
 * click or the caption's shortcut ends in Click, which runs the registered chooser on a local copy
 * and passes an accepted result to the setter of the current mode. That setter updates the other
 * form of the colour and the panel colours, then requests a repaint and emits OnChange. Painting
 * reads only this stored state.
 */
#include "core/ui/colour_swatch.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>

#include "core/palette.h"

namespace {

tSwatchColourChooser* gChooser = nullptr;

QColor ToQColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

}  // namespace

// The pointer is kept as is, so a chooser has to be replaced or removed with nullptr before it is
// destroyed; otherwise the next Click would call a dead object.
void SetSwatchColourChooser(tSwatchColourChooser* chooser) { gChooser = chooser; }
tSwatchColourChooser* SwatchColourChooser() { return gChooser; }

tBarva::tBarva(QWidget* owner) : QFrame(owner) {
    // The swatch paints its whole rectangle itself, never the parent's
    // background and never a style's colouring.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StyledBackground, false);
    // Set directly because the index already starts at 255: SetBarva(255) would return early and
    // leave the widget palette unset.
    SetPanelColor(Paleta[255]);
}

void tBarva::SetPanelColor(TColor c) {
    fColor = c;
    fFontColor = ContrastingTextColor(c);
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(fColor));
    p.setColor(QPalette::WindowText, ToQColor(fFontColor));
    setPalette(p);
}

void tBarva::SetBarva(uint8_t v) {
    // The mode switches before the equality test, so setting the same index still leaves BGRA
    // mode.
    fNastavilBgra = false;
    if (v == fBarva) return;
    fBarva = v;
    SetPanelColor(Paleta[v]);
    // One value for no colour everywhere: index 255 is BGRA 0 here as after
    // the chooser, never opaque white.
    fBarvaBgra = PaletaBgra[v];
    update();
    Q_EMIT OnChange();
}

void tBarva::SetBarvaBgra(TAlphaColor v) {
    fNastavilBgra = true;
    if (v == fBarvaBgra) return;
    fBarvaBgra = v;
    if (v != 0) {
        SetPanelColor(BgraToColor(v));
        // Reads fColor, which SetPanelColor has just updated, so the order of these two lines
        // matters.
        fBarva = NearestPaletteIndex(fColor);
    } else {
        SetPanelColor(0xFFFFFF);
        fBarva = 255;
    }
    update();
    Q_EMIT OnChange();
}

bool tBarva::IsNoColour() const { return fNastavilBgra ? fBarvaBgra == 0 : fBarva == 255; }

void tBarva::SetSmiBezBarvy(bool v) {
    if (v == fSmiBezBarvy) return;
    fSmiBezBarvy = v;
    update();
}

void tBarva::SetCaption(const QString& caption) {
    if (caption == fCaption) return;
    fCaption = caption;
    // The old shortcut is released first, or its key would still reach this widget. "&Barva" grabs
    // Alt+B; a caption without a mnemonic leaves the id at 0.
    if (fShortcutId != 0) releaseShortcut(fShortcutId);
    fShortcutId = 0;
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty()) fShortcutId = grabShortcut(key);
    update();
}

void tBarva::SetAlignment(Qt::Alignment alignment) {
    fAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void tBarva::SetBevels(tBevel inner, tBevel outer, int bevelWidth, int borderWidth) {
    fBevelInner = inner;
    fBevelOuter = outer;
    // A negative width would make InnerRect grow beyond the widget instead of shrinking.
    fBevelWidth = std::max(0, bevelWidth);
    fBorderWidth = std::max(0, borderWidth);
    update();
}

void tBarva::Click() {
    tSwatchColourChooser* chooser = SwatchColourChooser();
    if (!chooser) return;
    if (fNastavilBgra) {
        TAlphaColor chosen = fBarvaBgra;
        if (chooser->VyberBarvuBgra(chosen, fSmiBezBarvy) != kSwatchChooserOk) return;
        SetBarvaBgra(chosen);
        // The setter leaves the index alone when the colour did not change.
        fBarva = chosen != 0 ? NearestPaletteIndex(BgraToColor(chosen)) : 255;
    } else {
        uint8_t chosen = fBarva;
        if (chooser->VyberBarvu(chosen, fSmiBezBarvy) != kSwatchChooserOk) return;
        SetBarva(chosen);
        // SetBarva returns early for an unchanged index, when the BGRA value may still be an exact
        // colour set earlier that merely had this index as its nearest.
        fBarvaBgra = PaletaBgra[fBarva];  // no colour gives 0 here
    }
    fZmenil = true;
}

bool tBarva::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut && fShortcutId != 0 &&
        static_cast<QShortcutEvent*>(e)->shortcutId() == fShortcutId) {
        Click();
        return true;
    }
    return QFrame::event(e);
}

void tBarva::mousePressEvent(QMouseEvent* e) {
    fPressed = e->button() == Qt::LeftButton;
    e->accept();
}

void tBarva::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = fPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Cleared before Click, which may run a dialog, so no stale press survives into later events.
    fPressed = false;
    e->accept();
    if (click) Click();
}

// Shrinks the caller's rectangle by one pixel per side for each ring drawn, so the next bevel
// starts inside this one.
void tBarva::DrawBevel(QPainter& painter, QRect& r, tBevel bevel) const {
    if (bevel == tBevel::None) return;
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Mid);
    const QColor& topLeft = bevel == tBevel::Raised ? light : shadow;
    const QColor& bottomRight = bevel == tBevel::Raised ? shadow : light;
    for (int i = 0; i < fBevelWidth && r.width() > 0 && r.height() > 0; ++i) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

// Must match the steps in paintEvent: with both bevels 2 wide and a border of 3, each side loses 7
// pixels.
QRect tBarva::InnerRect() const {
    QRect r = rect();
    int shrink = fBorderWidth;
    if (fBevelInner != tBevel::None) shrink += fBevelWidth;
    if (fBevelOuter != tBevel::None) shrink += fBevelWidth;
    return r.adjusted(shrink, shrink, -shrink, -shrink);
}

void tBarva::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    painter.fillRect(r, ToQColor(fColor));
    DrawBevel(painter, r, fBevelOuter);
    r.adjust(fBorderWidth, fBorderWidth, -fBorderWidth, -fBorderWidth);
    DrawBevel(painter, r, fBevelInner);

    const QRect inner = InnerRect();
    if (fSmiBezBarvy && IsNoColour()) painter.fillRect(inner, QBrush(CreateCheckerBitmap()));
    if (fCaption.isEmpty()) return;

    // One text line high, centred vertically in the inner rectangle.
    painter.setFont(font());
    painter.setPen(ToQColor(fFontColor));
    const int lineHeight = QFontMetrics(font()).boundingRect(QStringLiteral("W")).height();
    // With an inner height of 19 and a line height of 13, the text starts 3 pixels below the inner
    // top.
    const QRect textRect(inner.left(), inner.top() + (inner.height() - lineHeight) / 2, inner.width(), lineHeight);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), fAlignment) | Qt::AlignVCenter;
    painter.drawText(textRect, int(align) | Qt::TextShowMnemonic | Qt::TextExpandTabs | Qt::TextSingleLine,
                     fCaption);
}
