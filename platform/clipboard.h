#pragma once
// The clipboard: plain text and the program's private formats. A private
// format keeps its display name ("Prvky Florvane") and travels under a MIME
// type made from it ("application/x-florvane-prvky-florvane"), so running
// copies of the program exchange it and other programs leave it alone.
// Main thread only.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <utility>

/// A private clipboard format.
struct tClipboardFormat {
    QString fName;      ///< the display name the program registers
    QString fMimeType;  ///< what the data travels under
};

/// The format of the name: the MIME type is "application/x-florvane-" and the
/// name in lower-case ASCII (diacritics dropped, any other run of characters
/// one "-"), the same in every running copy.
tClipboardFormat ClipboardFormat(const QString& name);

/// One block of clipboard data: a MIME type and its bytes.
using tClipboardBlock = std::pair<QString, QByteArray>;

/// The system clipboard. The Qt implementation uses QClipboard and QMimeData;
/// tests install a fake in memory.
class tClipboard {
public:
    virtual ~tClipboard() = default;
    /// Replaces the content by the blocks, all at once (several formats of one
    /// copy); "text/plain" as UTF-8 is the text.
    virtual void SetBlocks(const QList<tClipboardBlock>& blocks) = 0;
    /// The bytes under the MIME type; empty when the clipboard holds none.
    virtual QByteArray Data(const QString& mimeType) const = 0;
    virtual bool HasFormat(const QString& mimeType) const = 0;
    /// Replaces the content by plain text.
    virtual void SetText(const QString& text) = 0;
    /// The plain text; empty when there is none.
    virtual QString Text() const = 0;

    /// Replaces the content by the bytes in one private format.
    void SetBytes(const tClipboardFormat& format, const QByteArray& bytes) { SetBlocks({{format.fMimeType, bytes}}); }
    QByteArray Bytes(const tClipboardFormat& format) const { return Data(format.fMimeType); }
    bool Holds(const tClipboardFormat& format) const { return HasFormat(format.fMimeType); }

    /// Calls listener after every change of the content, by this program or
    /// another; returns the id that RemoveChangeListener takes.
    int AddChangeListener(std::function<void()> listener);
    void RemoveChangeListener(int id);

protected:
    /// Implementations call this when the content has changed. Listeners may
    /// add or remove listeners meanwhile.
    void NotifyChanged();

private:
    std::map<int, std::function<void()>> fListeners;
    int fNextId = 1;
};

/// Installs the clipboard (not owned); nullptr puts the headless default back,
/// a clipboard in memory.
void SetClipboard(tClipboard* clipboard);
tClipboard& Clipboard();
