#include "core/colour_conversions.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

struct tSystemColourRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop palette roles that stand for the system colours, by index.
// Indices without a sensible counterpart (25 is unused) give black, as the
// system query does for an unknown index.
constexpr int kSystemColourCount = 31;
constexpr tSystemColourRole kSystemColourRoles[kSystemColourCount] = {
    {QPalette::Active, QPalette::Button},            // 0 scroll bar
    {QPalette::Active, QPalette::Dark},              // 1 desktop
    {QPalette::Active, QPalette::Highlight},         // 2 active caption
    {QPalette::Inactive, QPalette::Mid},             // 3 inactive caption
    {QPalette::Active, QPalette::Window},            // 4 menu
    {QPalette::Active, QPalette::Base},              // 5 window
    {QPalette::Active, QPalette::Shadow},            // 6 window frame
    {QPalette::Active, QPalette::WindowText},        // 7 menu text
    {QPalette::Active, QPalette::Text},              // 8 window text
    {QPalette::Active, QPalette::HighlightedText},   // 9 caption text
    {QPalette::Active, QPalette::Window},            // 10 active border
    {QPalette::Inactive, QPalette::Window},          // 11 inactive border
    {QPalette::Active, QPalette::Mid},               // 12 application work space
    {QPalette::Active, QPalette::Highlight},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},   // 14 highlighted text
    {QPalette::Active, QPalette::Button},            // 15 button face
    {QPalette::Active, QPalette::Mid},               // 16 button shadow
    {QPalette::Disabled, QPalette::Text},            // 17 grey text
    {QPalette::Active, QPalette::ButtonText},        // 18 button text
    {QPalette::Inactive, QPalette::WindowText},      // 19 inactive caption text
    {QPalette::Active, QPalette::Light},             // 20 button highlight
    {QPalette::Active, QPalette::Shadow},            // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},          // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},       // 23 tool tip text
    {QPalette::Active, QPalette::ToolTipBase},       // 24 tool tip background
    {QPalette::Active, QPalette::NoRole},            // 25 unused
    {QPalette::Active, QPalette::Link},              // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},         // 27 active caption gradient
    {QPalette::Inactive, QPalette::Mid},             // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},         // 29 menu highlight
    {QPalette::Active, QPalette::Window},            // 30 menu bar
};

}  // namespace

TColor ColorToRGB(TColor c) {
    if (c >= 0) return c;
    const int index = c & 0xFFFFFF;
    if (index >= kSystemColourCount) return 0;
    const tSystemColourRole& r = kSystemColourRoles[index];
    if (r.role == QPalette::NoRole) return 0;
    // Without a running application there is no desktop palette; Qt's
    // built-in light palette stands in.
    const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette(Qt::lightGray);
    const QColor q = palette.color(r.group, r.role);
    return RGBColor(uint8_t(q.red()), uint8_t(q.green()), uint8_t(q.blue()));
}

TAlphaColor ColorToBgra(TColor c) {
    return 0xFF000000u | SwapRedBlue(uint32_t(ColorToRGB(c)) & 0x00FFFFFFu);
}

TAlphaColor ColorToBgraWithOpacity(TColor c, float opacity) {
    const double alpha = std::clamp(std::nearbyint(double(opacity) * 255.0), 0.0, 255.0);
    return uint32_t(alpha) << 24 | SwapRedBlue(uint32_t(ColorToRGB(c)) & 0x00FFFFFFu);
}

TColor ContrastingTextColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    const int luminance = 299 * RedOf(rgb) + 587 * GreenOf(rgb) + 114 * BlueOf(rgb);
    return luminance >= 127500 ? 0 : 0xFFFFFF;
}
