#pragma once
// "Zkoušení - zadané taxony": the taxa a recognition run is limited to, one
// name per line, exact or a beginning ended with "*"; names can be picked
// from the databank.
#include <QStringList>

#include "core/ui/base_dialogs.h"

class QAction;
class QPlainTextEdit;

/// TZkouseniTaxonyForm.
class TZkouseniTaxonyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZkouseniTaxonyForm(QWidget* parent = nullptr);

    void Nastav(const QStringList& aSeznamTaxonu);
    /// Appends the plant's scientific name unless the memo holds it.
    void PridejTaxon(const QString& aNazev);

    QPlainTextEdit* eTaxony = nullptr;
    QAction* aPridatZDatabanky = nullptr;
    /// The lines after OK.
    QStringList vyb_Taxony;
};
