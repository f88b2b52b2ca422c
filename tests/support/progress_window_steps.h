#pragma once
// The user stopping long work with the progress window's "Přerušit".
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "core/ui/progress_message_form.h"

/// Once started, looks every 50 ms for a shown progress window with
/// "Přerušit" and clicks it once; Videno tells whether one showed.
class tKlikNaPrerusit {
public:
    tKlikNaPrerusit() {
        fCasovac.setInterval(50);
        QObject::connect(&fCasovac, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<THlaseniOPrubehuForm*>(w); f && f->isVisible() && f->btnPrerusit) {
                    Videno = true;
                    if (fPredKlikem) fPredKlikem(*f);
                    f->btnPrerusit->click();
                    fCasovac.stop();
                    return;
                }
        });
    }
    /// aPredKlikem sees the window before the click (a screenshot).
    void Spust(std::function<void(THlaseniOPrubehuForm&)> aPredKlikem = {}) {
        fPredKlikem = std::move(aPredKlikem);
        fCasovac.start();
    }
    bool Videno = false;

private:
    QTimer fCasovac;
    std::function<void(THlaseniOPrubehuForm&)> fPredKlikem;
};
