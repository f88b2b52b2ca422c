#pragma once
// The user's way to a sample project: the action shows the samples' screen
// and the n-th "Otevřít ukázku" button is pressed on it.
#include <QAction>
#include <QObject>
#include <QPushButton>

#include "shell/ui/welcome_screen.h"
#include "support/dialog_test_steps.h"

/// Triggers aOtevritUkazku and opens the sample of index aIndex from the
/// screen it shows; false when the screen did not come up.
inline bool OtevriUkazku(QAction& aOtevritUkazku, int aIndex) {
    QObject vlastnik;
    bool videno = false;
    PriModalnimDialogu<TUvodniObrazovkaForm>(
        vlastnik,
        [aIndex](TUvodniObrazovkaForm& f) {
            int n = 0;
            for (QPushButton* b : f.findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8("Otevřít ukázku") && n++ == aIndex) {
                    b->click();
                    break;
                }
        },
        videno);
    aOtevritUkazku.trigger();
    return videno;
}
