#pragma once
// The clipboard on QClipboard and QMimeData.
#include <QMetaObject>

#include "platform/clipboard.h"

class tQtClipboard final : public tClipboard {
public:
    /// Create after the application object; listens to the clipboard's
    /// changes from then on.
    tQtClipboard();
    ~tQtClipboard() override;

    void SetBlocks(const QList<tClipboardBlock>& blocks) override;
    QByteArray Data(const QString& mimeType) const override;
    bool HasFormat(const QString& mimeType) const override;
    void SetText(const QString& text) override;
    QString Text() const override;

private:
    QMetaObject::Connection fChanged;
};
