/*
 * Gives the program one current clipboard, an in-memory one unless SetClipboard installs another.
 * Content is a list of blocks keyed by MIME type, and ClipboardFormat derives such a type from a
 * format's name. SetBlocks replaces the content first and then notifies, so listeners already read
 * the new blocks.
 */
#include "platform/clipboard.h"

#include <algorithm>

#include "platform/memory_clipboard.h"

namespace {

const QString kText = QStringLiteral("text/plain");

tMemoryClipboard gHeadlessClipboard;
tClipboard* gClipboard = nullptr;

// "Élément No. 2" gives "element-no-2": a run of other characters becomes one hyphen, and none is
// written at either end. Names differing only in case or accents share a suffix.
QString MimeSuffix(const QString& name) {
    QString out;
    bool gap = false;
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;  // the accents of a decomposed letter
        const QChar lower = c.toLower();
        if ((lower >= QLatin1Char('a') && lower <= QLatin1Char('z')) || (lower >= QLatin1Char('0') && lower <= QLatin1Char('9'))) {
            if (gap && !out.isEmpty()) out += QLatin1Char('-');
            out += lower;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

}  // namespace

tClipboardFormat ClipboardFormat(const QString& name) {
    return {name, QStringLiteral("application/x-florvane-") + MimeSuffix(name)};
}

int tClipboard::AddChangeListener(std::function<void()> listener) {
    const int id = fNextId++;
    fListeners.emplace(id, std::move(listener));
    return id;
}

void tClipboard::RemoveChangeListener(int id) { fListeners.erase(id); }

void tClipboard::NotifyChanged() {
    // A copy: a listener may add or remove listeners, itself included.
    const auto listeners = fListeners;
    // A listener removed by an earlier one in this round is skipped; one added waits for the next
    // change.
    for (const auto& [id, listener] : listeners)
        if (fListeners.count(id)) listener();
}

void tMemoryClipboard::SetBlocks(const QList<tClipboardBlock>& blocks) {
    fBlocks = blocks;
    NotifyChanged();
}

QByteArray tMemoryClipboard::Data(const QString& mimeType) const {
    for (const auto& [type, bytes] : fBlocks)
        if (type == mimeType) return bytes;
    // An absent type looks like an empty block; HasFormat tells them apart.
    return {};
}

bool tMemoryClipboard::HasFormat(const QString& mimeType) const {
    return std::any_of(fBlocks.begin(), fBlocks.end(), [&](const tClipboardBlock& b) { return b.first == mimeType; });
}

void tMemoryClipboard::SetText(const QString& text) { SetBlocks({{kText, text.toUtf8()}}); }

QString tMemoryClipboard::Text() const { return QString::fromUtf8(Data(kText)); }

// The pointer is not owned; nullptr brings back the in-memory clipboard.
void SetClipboard(tClipboard* clipboard) { gClipboard = clipboard; }
tClipboard& Clipboard() { return gClipboard ? *gClipboard : gHeadlessClipboard; }
