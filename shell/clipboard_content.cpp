#include "shell/clipboard_content.h"

#include "document/element_core_state.h"
#include "platform/clipboard.h"

tObsahSchranky ObsahSchrankyProgramu() {
    const tClipboard& c = Clipboard();
    tObsahSchranky s;
    // A picture from another program travels as Qt's image type or as PNG.
    s.Obrazek = c.HasFormat(QStringLiteral("application/x-qt-image")) || c.HasFormat(QStringLiteral("image/png")) ||
                c.HasFormat(QStringLiteral("image/bmp"));
    s.Text = c.HasFormat(QStringLiteral("text/plain"));
    s.Prvky = c.Holds(ClipboardFormat(QString::fromUtf8(kFormatSchrankyPrvky)));
    return s;
}
