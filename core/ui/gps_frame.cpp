/*
 * Holds a position as text in two edits and turns it into numbers only when asked.
 * NastavPodleHodnot formats the caller's values into the edits and ZapisDoHodnot parses them back,
 * reporting whether anything changed. The buttons work on the edits alone: pasting replaces their
 * text and the map buttons parse what stands there, so the caller's values stay as they are until
 * ZapisDoHodnot is called.
 */
#include "core/ui/gps_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

#include "core/web_map_links.h"
#include "core/gps_text.h"
#include "platform/clipboard.h"
#include "platform/user_interaction.h"

namespace {

// The button belongs to aRodic, which deletes it. Captions and hints are read as UTF-8 because
// they carry Czech accents; the object name is plain Latin-1.
QToolButton* Tlacitko(QWidget* aRodic, const char* aJmeno, const char* aText, const char* aTip) {
    auto* b = new QToolButton(aRodic);
    b->setObjectName(QString::fromLatin1(aJmeno));
    b->setText(QString::fromUtf8(aText));
    b->setToolTip(QString::fromUtf8(aTip));
    b->setAutoRaise(true);
    return b;
}

// The sign goes into the hemisphere letter, not the number: -14.5 is formatted as 14.5, and the
// letter is chosen from the signed value.
QString Text(double aHodnota, bool aSirka) {
    return FormatGpsCoordinate(std::abs(aHodnota), 2) + QLatin1Char(' ') +
           (aSirka ? GpsLatitudeHemisphere(aHodnota) : GpsLongitudeHemisphere(aHodnota));
}

/// The edit's value written when it differs from the held one, or the held
/// one cleared when the edit was emptied.
bool Zapis(const QLineEdit* e, std::optional<double>& aHodnota) {
    const QString t = e->text().trimmed();
    // The text was trimmed, so an edit with nothing but spaces counts as emptied.
    if (t.isEmpty()) {
        if (!aHodnota) return false;
        aHodnota.reset();
        return true;
    }
    const double v = ParseGpsCoordinate(t);
    // With no held value the test fails at once and the parsed number is written as a change.
    if (aHodnota && *aHodnota == v) return false;
    aHodnota = v;
    return true;
}

}  // namespace

TfrGpsFrame::TfrGpsFrame(QWidget* aRodic) : QWidget(aRodic) {
    setObjectName(QStringLiteral("frGps"));
    auto* vnejsi = new QHBoxLayout(this);
    vnejsi->setContentsMargins(0, 0, 0, 0);
    pGps = new QWidget(this);
    pGps->setObjectName(QStringLiteral("pGps"));
    vnejsi->addWidget(pGps);
    auto* g = new QGridLayout(pGps);
    g->setContentsMargins(0, 0, 0, 0);
    eGpsSirka = new QLineEdit(pGps);
    eGpsSirka->setObjectName(QStringLiteral("eGpsSirka"));
    eGpsDelka = new QLineEdit(pGps);
    eGpsDelka->setObjectName(QStringLiteral("eGpsDelka"));
    for (QLineEdit* e : {eGpsSirka, eGpsDelka}) e->setMinimumWidth(160);
    g->addWidget(new QLabel(QString::fromUtf8("Zeměpisná šířka (N) [°]:"), pGps), 0, 0);
    g->addWidget(eGpsSirka, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Zeměpisná délka (E) [°]:"), pGps), 1, 0);
    g->addWidget(eGpsDelka, 1, 1);
    // Created without a parent; addLayout below hands it to the grid, where it spans both columns.
    auto* tl = new QHBoxLayout;
    bGpsVlozit = Tlacitko(pGps, "aGpsVlozit", "Vložit",
                          "Vložit GPS souřadnice; program se pokusí šířku a délku rozpoznat sám");
    bGpsUkazatGoogle = Tlacitko(pGps, "aGpsUkazatGoogle", "Mapy Google", "Ukázat pozici v Mapách Google");
    bGpsUkazatMapy = Tlacitko(pGps, "aGpsUkazatMapy", "Mapy.cz", "Ukázat pozici na Mapy.cz");
    for (QToolButton* b : {bGpsVlozit, bGpsUkazatGoogle, bGpsUkazatMapy}) tl->addWidget(b);
    tl->addStretch(1);
    g->addLayout(tl, 2, 0, 1, 2);
    connect(bGpsVlozit, &QToolButton::clicked, this, &TfrGpsFrame::aGpsVlozitExecute);
    connect(bGpsUkazatGoogle, &QToolButton::clicked, this, &TfrGpsFrame::aGpsUkazatGoogleExecute);
    connect(bGpsUkazatMapy, &QToolButton::clicked, this, &TfrGpsFrame::aGpsUkazatMapyExecute);
}

void TfrGpsFrame::NastavPodleHodnot(std::optional<double> aSirka, std::optional<double> aDelka) {
    // A position needs both numbers: a latitude without a longitude shows as two empty edits.
    if (aSirka && aDelka) {
        eGpsSirka->setText(Text(*aSirka, true));
        eGpsDelka->setText(Text(*aDelka, false));
    } else {
        eGpsSirka->clear();
        eGpsDelka->clear();
    }
}

bool TfrGpsFrame::ZapisDoHodnot(std::optional<double>& aSirka, std::optional<double>& aDelka) const {
    // Both calls run before the results are joined; written as one || expression, a changed
    // latitude would keep the longitude from being written.
    const bool a = Zapis(eGpsSirka, aSirka);
    const bool b = Zapis(eGpsDelka, aDelka);
    return a || b;
}

void TfrGpsFrame::aGpsVlozitExecute() {
    const QString text = Clipboard().Text();
    if (text.isEmpty()) return;
    QString sirka, delka, chyba;
    // Each edit is checked for read-only by itself, so a paste may fill just one. When the split
    // fails the edits keep their text, and a warning appears if chyba has one.
    if (SplitGpsText(text, sirka, delka, chyba)) {
        if (!eGpsSirka->isReadOnly()) eGpsSirka->setText(sirka);
        if (!eGpsDelka->isReadOnly()) eGpsDelka->setText(delka);
    } else if (!chyba.isEmpty()) {
        ShowWarning(chyba);
    }
}

// Parses the edits at the click, so a position typed but not yet written to the values is the one
// shown.
void TfrGpsFrame::aGpsUkazatGoogleExecute() {
    OpenWebMapQuery(ParseGpsCoordinate(eGpsSirka->text()), ParseGpsCoordinate(eGpsDelka->text()));
}

void TfrGpsFrame::aGpsUkazatMapyExecute() {
    OpenWebMapXY(ParseGpsCoordinate(eGpsSirka->text()), ParseGpsCoordinate(eGpsDelka->text()));
}
