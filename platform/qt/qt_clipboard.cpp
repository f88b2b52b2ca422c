/*
 * Moves data between the program and the system clipboard by MIME type, and passes the system's
 * change signal on through NotifyChanged().
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/exception_boundary.h"

namespace {
QClipboard* System() { return QGuiApplication::clipboard(); }
}  // namespace

tQtClipboard::tQtClipboard() {
    fChanged = QObject::connect(System(), &QClipboard::dataChanged, Guarded([this] { NotifyChanged(); }));
}

// The connection has no receiver object that would end it, and its callback captures this, so it
// must be cut here.
tQtClipboard::~tQtClipboard() { QObject::disconnect(fChanged); }

void tQtClipboard::SetBlocks(const QList<tClipboardBlock>& blocks) {
    auto* data = new QMimeData;  // the clipboard takes it over
    for (const auto& [type, bytes] : blocks) data->setData(type, bytes);
    // Replaces the whole clipboard content, which is why all blocks travel in one QMimeData.
    System()->setMimeData(data);
}

QByteArray tQtClipboard::Data(const QString& mimeType) const {
    const QMimeData* data = System()->mimeData();
    return data && data->hasFormat(mimeType) ? data->data(mimeType) : QByteArray();
}

bool tQtClipboard::HasFormat(const QString& mimeType) const {
    const QMimeData* data = System()->mimeData();
    return data && data->hasFormat(mimeType);
}

void tQtClipboard::SetText(const QString& text) { System()->setText(text); }

QString tQtClipboard::Text() const { return System()->text(); }
