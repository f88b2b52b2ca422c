#pragma once
// Steps of the tests that drive the program's modal dialogs: a step run on
// the next modal dialog of a class once it is up (a dialog the step leaves
// open is closed, so the test never hangs), a dialog whose write fails on
// the second element, the check that every control of a shown window lies
// inside it with its labels whole, and the screenshot saved when
// FLORVANE_SCREENSHOTS names a folder.
#include <QImage>
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "platform/errors.h"

class QWidget;
class tObjektQv;

/// Runs aKrok on the next modal dialog of the class D; aVideno is set when
/// it ran. The timer belongs to aVlastnik and goes with it.
template <class D>
void PriModalnimDialogu(QObject& aVlastnik, std::function<void(D&)> aKrok, bool& aVideno) {
    auto* casovac = new QTimer(&aVlastnik);
    casovac->setInterval(5);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, aKrok, &aVideno] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) return;
        casovac->stop();
        aVideno = true;
        aKrok(*d);
        if (d->isVisible()) d->reject();
    });
    casovac->start();
}

/// Answers the next file dialog with aSoubor, as the user choosing it would.
void PriDialoguSouboru(QObject& aVlastnik, const QString& aSoubor, bool& aVideno);

/// The property dialog F whose write fails on the second element, after it
/// wrote into it.
template <class F>
class tSelhavajiciZapis : public F {
protected:
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override {
        F::ZapisDoPrvku(aPrvek, aPoradi);
        if (aPoradi == 1) RaiseError(QStringLiteral("Zápis se nezdařil."));
    }
};

/// Every visible control of the shown window lies inside it and no label
/// (without word wrap) is narrower than its text.
void KontrolaRozvrzeni(QWidget& aOkno);
/// The labels of the window that show a literal "&": a mnemonic without the
/// buddy that takes it (plain-text labels; "&&" is an ampersand on purpose),
/// each as "class: text".
QStringList PopiskySAmpersandem(QWidget& aOkno);
/// Saves the window's picture as aSoubor in the folder FLORVANE_SCREENSHOTS
/// names; nothing when it is not set.
void UlozSnimek(QWidget& aOkno, const QString& aSoubor);
/// The same for a picture the test made.
void UlozSnimek(const QImage& aObrazek, const QString& aSoubor);
