#pragma once
// A short text shown over a window that hands the focus back, lets the
// mouse through, fades out and frees itself; the view windows report their
// drawing errors with it.
#include <QColor>
#include <QWidget>
#include <memory>

#include "core/vanishing_notice_timing.h"

class QLabel;
class tTimer;

/// The notice window. Created only by ZobrazHlaseni; deletes itself at its end.
class TMizejiciHlaseniForm : public QWidget {
    Q_OBJECT
public:
    /// Shows a notice on the client area of aZarovnatKFormulari (or at the
    /// screen's top-left corner without one) and returns at once.
    /// aSirkaTextu: text width in pixels at 96 dpi (0 or less keeps 320);
    /// aDolevaNahoru: the text aligned to the top left instead of centred.
    static TMizejiciHlaseniForm* ZobrazHlaseni(QWidget* aZarovnatKFormulari, const QString& aText,
                                               int32_t aDobaZobrazeniMs, uint8_t aZakladniKryti,
                                               const QColor& aBarvaPozadi, int32_t aSirkaTextu, bool aDolevaNahoru);
    ~TMizejiciHlaseniForm() override;

    const tCasovaniHlaseni& Casovani() const { return fCasovani; }
    QLabel* eText = nullptr;

private:
    explicit TMizejiciHlaseniForm(QWidget* aVlastnik);
    void AktualizujKryti();
    void Tik();

    tCasovaniHlaseni fCasovani;
    std::unique_ptr<tTimer> tmCasovac;
};
