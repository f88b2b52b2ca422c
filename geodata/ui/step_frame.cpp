/*
 * Builds wizard pages in a QStackedWidget and runs their steps. PridejStrankuPruvodce hands back a
 * frame with unconnected buttons for the caller to wire; a step run by ProvedKrok that throws is
 * cut off there, so a page change placed at its end does not happen.
 */
#include "geodata/ui/step_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <functional>

#include "platform/errors.h"
#include "platform/user_interaction.h"

TfrKrokyFrame::TfrKrokyFrame(QWidget* parent, bool aPosledni) : QWidget(parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 6, 0, 0);
    l->addStretch(1);
    Zpet = new QPushButton(QStringLiteral("<  &Zpět"), this);
    Dalsi = new QPushButton(aPosledni ? QStringLiteral("&Dokončit") : QStringLiteral("&Další  >"), this);
    Dalsi->setDefault(true);
    l->addWidget(Zpet);
    l->addWidget(Dalsi);
}

void ProvedKrok(const std::function<void()>& aKrok) {
    try {
        aKrok();
    } catch (const tAbort&) {
    } catch (const std::exception& e) {
        ShowError(ExceptionMessage(e));
    }
}

QVBoxLayout* PridejStrankuPruvodce(QStackedWidget* aPages, const QString& aNazev, const QString& aText,
                                   bool aPosledni, TfrKrokyFrame*& aKroky) {
    auto* s = new QWidget(aPages);
    auto* l = new QVBoxLayout(s);
    auto* nadpis = new QLabel(aNazev, s);
    QFont f = nadpis->font();
    f.setBold(true);
    nadpis->setFont(f);
    l->addWidget(nadpis);
    if (!aText.isEmpty()) {
        auto* t = new QLabel(aText, s);
        t->setWordWrap(true);
        l->addWidget(t);
    }
    auto* obsah = new QVBoxLayout;
    // The stretch factor gives the spare height to the page's controls, which keeps the step frame
    // at the bottom.
    l->addLayout(obsah, 1);
    l->addStretch(0);
    aKroky = new TfrKrokyFrame(s, aPosledni);
    l->addWidget(aKroky);
    // addWidget returns the page's index, so the first page, index 0, gets no way back.
    aKroky->Zpet->setEnabled(aPages->addWidget(s) != 0);
    return obsah;
}
