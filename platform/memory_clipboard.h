#pragma once
// A clipboard in memory: the headless default, and the test fake.
#include "platform/clipboard.h"

class tMemoryClipboard : public tClipboard {
public:
    void SetBlocks(const QList<tClipboardBlock>& blocks) override;
    QByteArray Data(const QString& mimeType) const override;
    bool HasFormat(const QString& mimeType) const override;
    void SetText(const QString& text) override;
    QString Text() const override;

    /// Empties the clipboard without telling the listeners.
    void Clear() { fBlocks.clear(); }

private:
    QList<tClipboardBlock> fBlocks;
};
