/*
 * Lets the user set the date, time, place and time system from which shadows are computed, and
 * shows the day as a coloured bar with the times of sunrise, sunset and the twilights. Nastav
 * copies the project's settings into the working copy Pom and fills the controls. Each later
 * change by the user passes through Zmena to Spocitej, which reads the controls back into Pom,
 * computes the sun's events and repaints the bar. Painting also stores the bar's geometry, and a
 * click on the bar is converted to a time with it. The project receives the new settings only in
 * aOkExecute, while Nastav already stops a running animation.
 */
#include "view3d/ui/shadow_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/palette.h"
#include "document/project.h"
#include "core/sun_position.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The index is not checked, so callers pass only valid entries of the palette table.
QColor Paletova(int i) { return QColor::fromRgb(PaletaBgra[size_t(i)]); }

QSpinBox* Cislo(QWidget* aRodic, int aMin, int aMax, const char* aTip = nullptr) {
    auto* s = new QSpinBox(aRodic);
    s->setRange(aMin, aMax);
    if (aTip) s->setToolTip(U(aTip));
    return s;
}

/// "hh:nn" of a time in hours, empty when the event is missing or outside 0..48 hours.
QString Cas(bool aExistuje, double aHodiny) {
    // Hours up to 48 are accepted because the clock correction can push an event past midnight;
    // the hour is then taken modulo 24. So 25.5 becomes 1530 minutes and prints as 01:30.
    if (!aExistuje || aHodiny < 0 || aHodiny > 48) return {};
    // The small addend keeps a rounding error from losing a minute: 365.9999999 minutes count as
    // 366 and print as 06:06, not 06:05.
    const int min = int(std::floor(aHodiny * 60 + 1e-6));
    return QStringLiteral("%1:%2").arg((min / 60) % 24, 2, 10, QLatin1Char('0')).arg(min % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TStinyForm::TStinyForm(QWidget* aRodic) : TVzorBezPaneluOkForm(aRodic) {
    setWindowTitle(U("Nastavení stínů"));
    setObjectName(QStringLiteral("StinyForm"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* horni = new QHBoxLayout;
    l->addLayout(horni);

    auto* gDatum = new QGroupBox(U("Datum a čas:"), pHlavni);
    auto* gd = new QGridLayout(gDatum);
    xDen = Cislo(gDatum, 1, 31), xMesic = Cislo(gDatum, 1, 12);
    xHodiny = Cislo(gDatum, 0, 23), xMinuty = Cislo(gDatum, 0, 59);
    gd->addWidget(new QLabel(U("Den:"), gDatum), 0, 0), gd->addWidget(xDen, 0, 1);
    gd->addWidget(new QLabel(U("Měsíc:"), gDatum), 0, 2), gd->addWidget(xMesic, 0, 3);
    gd->addWidget(new QLabel(U("Hodiny:"), gDatum), 1, 0), gd->addWidget(xHodiny, 1, 1);
    gd->addWidget(new QLabel(U("Minuty:"), gDatum), 1, 2), gd->addWidget(xMinuty, 1, 3);
    horni->addWidget(gDatum);

    auto* gPoloha = new QGroupBox(U("Zeměpisná poloha stanoviště:"), pHlavni);
    auto* gp = new QGridLayout(gPoloha);
    xDelkaSt = Cislo(gPoloha, -180, 180, "Stupně. Kladná hodnota - východní délka, záporná hodnota - západní délka");
    // the site is degrees + minutes / 60: west and south take negative minutes too
    xDelkaMin = Cislo(gPoloha, -59, 59, "Minuty");
    xSirkaSt = Cislo(gPoloha, -90, 90, "Stupně");
    xSirkaMin = Cislo(gPoloha, -59, 59, "Minuty");
    auto* lDelka = new QLabel(U("Zeměpisná dé&lka:"), gPoloha);
    lDelka->setBuddy(xDelkaSt);
    auto* lSirka = new QLabel(U("Zeměpisná šíř&ka:"), gPoloha);
    lSirka->setBuddy(xSirkaSt);
    gp->addWidget(lDelka, 0, 0), gp->addWidget(xDelkaSt, 0, 1), gp->addWidget(xDelkaMin, 0, 2);
    gp->addWidget(lSirka, 1, 0), gp->addWidget(xSirkaSt, 1, 1), gp->addWidget(xSirkaMin, 1, 2);
    lPoloha = new QLabel(U("Poloha je již vyplněna v nastavení projektu."), gPoloha);
    lPoloha->hide();
    gp->addWidget(lPoloha, 2, 0, 1, 3);
    horni->addWidget(gPoloha);

    auto* stredni = new QHBoxLayout;
    l->addLayout(stredni);
    // Builds one group of radio buttons and stores it in the member passed by reference. The ids
    // run from 0 in the order of the texts, and these ids are what Pom stores, so reordering the
    // texts would change the meaning of saved settings.
    auto skupina = [&](const char* aNadpis, std::initializer_list<const char*> aPolozky, QButtonGroup*& aSkupina) {
        auto* g = new QGroupBox(U(aNadpis), pHlavni);
        auto* v = new QVBoxLayout(g);
        aSkupina = new QButtonGroup(g);
        int i = 0;
        for (const char* p : aPolozky) {
            auto* r = new QRadioButton(U(p), g);
            aSkupina->addButton(r, i++);
            v->addWidget(r);
        }
        stredni->addWidget(g);
    };
    skupina("Nastavení le&tního času:", {"automaticky podle data", "letní čas vypnut", "letní čas zapnut"}, eLetniCas);
    skupina("Časový &systém:", {"místní pravý sluneční čas", "místní střední čas", "středoevropský čas"},
            eCasovySystem);
    auto* gAnimace = new QGroupBox(U("Animace stínů:"), pHlavni);
    auto* ga = new QGridLayout(gAnimace);
    // A negative step is allowed. These two boxes are not connected to Zmena, as they have no part
    // in the sun's position; Zapis picks them up later.
    xKrok = Cislo(gAnimace, -120, 120), xCekani = Cislo(gAnimace, 0, 60);
    auto* lKrok = new QLabel(U("K&rokování animace [min]:"), gAnimace);
    lKrok->setBuddy(xKrok);
    auto* lCekani = new QLabel(U("Č&ekání mezi snímky [s]:"), gAnimace);
    lCekani->setBuddy(xCekani);
    auto* bAnimace = new QPushButton(U("Spustit &animaci stínů"), gAnimace);
    bAnimace->setObjectName(QStringLiteral("aSpustitAnimaci"));
    ga->addWidget(lKrok, 0, 0), ga->addWidget(xKrok, 0, 1);
    ga->addWidget(lCekani, 1, 0), ga->addWidget(xCekani, 1, 1);
    ga->addWidget(bAnimace, 2, 0, 1, 2);
    stredni->addWidget(gAnimace);

    Nahled = new QWidget(pHlavni);
    Nahled->setMinimumSize(560, 70);
    Nahled->setCursor(Qt::PointingHandCursor);
    Nahled->setToolTip(U("Kliknutím nastavte denní dobu pro zobrazení stínů"));
    // NahledPaint covers the whole widget with its pixmap, so Qt need not erase the background
    // first, which avoids flicker.
    Nahled->setAttribute(Qt::WA_OpaquePaintEvent);
    // Nahled is a plain QWidget; its painting and mouse handling are done in eventFilter instead
    // of a subclass.
    Nahled->installEventFilter(this);
    l->addWidget(Nahled);

    // the legend: the morning events on the left, the evening ones on the right
    auto* legenda = new QGridLayout;
    const char* popisy[8] = {"Astronomický soumrak začíná v:",
                             "Nautický soumrak začíná v:",
                             "Občanský soumrak začíná v:",
                             "Východ slunce:",
                             "Západ slunce:",
                             "Občanský soumrak končí v:",
                             "Nautický soumrak končí v:",
                             "Astronomický soumrak končí v:"};
    // Palette indexes in the order of the texts above. The list is symmetrical because entries i
    // and 7 - i are the start and the end of the same phase.
    const int barvy[8] = {8, 7, 15, 14, 14, 15, 7, 8};
    auto panel = [&](int aBarva) {
        auto* p = new QLabel(pHlavni);
        p->setFixedSize(16, 16);
        // Without this a label does not paint the Window colour of its palette, and the swatch
        // would show no colour.
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, Paletova(aBarva));
        p->setPalette(pal);
        p->setFrameShape(QFrame::Box);
        return p;
    };
    for (int i = 0; i < 8; ++i) {
        // Each half takes three columns: swatch, text and time. Entry 5, for example, goes to row
        // 1 starting at column 3.
        const int sloupec = i < 4 ? 0 : 3, radek = i < 4 ? i : i - 4;
        legenda->addWidget(panel(barvy[i]), radek, sloupec);
        legenda->addWidget(new QLabel(U(popisy[i]), pHlavni), radek, sloupec + 1);
        Casy[size_t(i)] = new QLabel(pHlavni);
        Casy[size_t(i)]->setMinimumWidth(50);
        legenda->addWidget(Casy[size_t(i)], radek, sloupec + 2);
    }
    for (int sloupec : {0, 3}) {
        legenda->addWidget(panel(0), 4, sloupec);
        legenda->addWidget(new QLabel(U("Noc"), pHlavni), 4, sloupec + 1);
    }
    l->addLayout(legenda);
    eAkt = new QCheckBox(U("&Zobrazit stíny"), pHlavni);
    l->addWidget(eAkt);

    for (QSpinBox* s : {xDen, xMesic, xHodiny, xMinuty, xDelkaSt, xDelkaMin, xSirkaSt, xSirkaMin})
        connect(s, &QSpinBox::valueChanged, this, [this] { Zmena(); });
    // idClicked comes only from clicks of the user, not from setChecked, so Nastav can preset the
    // buttons without reaching Zmena.
    for (QButtonGroup* g : {eLetniCas, eCasovySystem}) connect(g, &QButtonGroup::idClicked, this, [this] { Zmena(); });
    connect(bAnimace, &QPushButton::clicked, this, [this] { aSpustitAnimaciExecute(); });
    NastavPotvrzeni([this] { aOkExecute(); });
}

// Fills the controls from the project, which must not be null. Spocitej is not called here; the
// first computation follows in showEvent.
void TStinyForm::Nastav(tProjekt* aProjekt) {
    Projekt = aProjekt;
    Projekt->AnimaceStinuAktivni = false;
    // The working copy: Projekt->Stiny keeps its old value until the dialog is confirmed.
    Pom = Projekt->Stiny;
    // Without this flag the first setValue would run Zmena, which would tick the shadow box and
    // overwrite Pom with controls that are only partly filled.
    Programove = true;
    const tVykres& v = Projekt->Vykres;
    // button() returns null for an unknown id, so a stored value outside 0 to 2 is forced into
    // range before it is dereferenced.
    eCasovySystem->button(std::clamp<int>(Pom.CasovySystem, 0, 2))->setChecked(true);
    eLetniCas->button(std::clamp<int>(Pom.LetniCas, 0, 2))->setChecked(true);
    xHodiny->setValue(Pom.Cas.Hodiny), xMinuty->setValue(Pom.Cas.Minuty);
    if (v.JeGpsPoziceZadana()) {
        // whole degrees and the rest in minutes, both with the position's
        // sign; minutes that round to 60 make a whole degree
        auto stupne = [](double x, QSpinBox* st, QSpinBox* mi) {
            // Rounding to whole minutes first carries 60 over: 14.9999 gives 900 minutes, so 15
            // and 0. Division and remainder both truncate towards zero, so -13.75 gives -825
            // minutes, so -13 and -45.
            const long minuty = std::lround(x * 60);
            st->setValue(int(minuty / 60)), mi->setValue(int(minuty % 60));
        };
        stupne(v.GpsPoziceSirka, xSirkaSt, xSirkaMin);
        stupne(v.GpsPoziceDelka, xDelkaSt, xDelkaMin);
    } else {
        xSirkaSt->setValue(Pom.ZSirka.Stupne), xSirkaMin->setValue(Pom.ZSirka.Minuty);
        xDelkaSt->setValue(Pom.ZDelka.Stupne), xDelkaMin->setValue(Pom.ZDelka.Minuty);
    }
    xKrok->setValue(Pom.AnimaceKrok), xCekani->setValue(Pom.AnimaceCekani);
    int16_t den = v.AktDen, mesic = v.AktMesic;
    // The day box accepts 31 with any month, so the pair goes through the same call here, in
    // Spocitej and in aOkExecute.
    OmezDatum2000(den, mesic);
    xDen->setValue(den), xMesic->setValue(mesic);
    eAkt->setChecked(Pom.Akt);
    Programove = false;
}

void TStinyForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // A position given in the project takes precedence: its boxes are locked and the note explains
    // why. The state is read again at each showing.
    const bool gps = Projekt && Projekt->Vykres.JeGpsPoziceZadana();
    for (QSpinBox* s : {xDelkaSt, xDelkaMin, xSirkaSt, xSirkaMin}) s->setEnabled(!gps);
    lPoloha->setVisible(gps);
    Spocitej();
}

// Any change made by the user switches the shadows on, on the assumption that settings are changed
// in order to see them. Changes made by code under Programove are ignored.
void TStinyForm::Zmena() {
    if (Programove) return;
    eAkt->setChecked(true);
    Spocitej();
}

void TStinyForm::Zapis() {
    // checkedId() is -1 when no button of the group is checked; that is stored as 0.
    Pom.CasovySystem = int8_t(std::max(eCasovySystem->checkedId(), 0));
    Pom.LetniCas = int8_t(std::max(eLetniCas->checkedId(), 0));
    Pom.Cas.Hodiny = int16_t(xHodiny->value()), Pom.Cas.Minuty = int16_t(xMinuty->value());
    Pom.ZSirka.Stupne = int16_t(xSirkaSt->value()), Pom.ZSirka.Minuty = int16_t(xSirkaMin->value());
    Pom.ZDelka.Stupne = int16_t(xDelkaSt->value()), Pom.ZDelka.Minuty = int16_t(xDelkaMin->value());
    Pom.AnimaceKrok = int16_t(std::clamp(xKrok->value(), -120, 120));
    Pom.AnimaceCekani = int16_t(std::clamp(xCekani->value(), 0, 60));
    Pom.Akt = eAkt->isChecked();
}

// Recomputes everything the bar and the legend show. It goes through Zapis first, so Pom always
// matches the controls when the sun is computed.
void TStinyForm::Spocitej() {
    Zapis();
    int16_t den = int16_t(xDen->value()), mesic = int16_t(xMesic->value());
    OmezDatum2000(den, mesic);
    // Degrees and minutes are simply added, so both need the same sign: -33 and -30 give -33.5,
    // while 50 and -30 would give 49.5.
    const double fi = Pom.ZSirka.Stupne + Pom.ZSirka.Minuty / 60.0;
    // Starts from the present member values, so an entry that the call leaves alone keeps its
    // earlier value. Whether an event takes place on this day is told by the flags, not by the
    // hours.
    std::array<double, 4> h{vv, oo, nn, aa};
    std::array<bool, 4> f{};
    TwilightHourAngles(fi, den, mesic, h, f);
    vv = h[0], oo = h[1], nn = h[2], aa = h[3];
    vych = f[0], obc = f[1], nau = f[2], ast = f[3];
    // The difference between solar and clock time, in hours. It is added to go from solar to clock
    // time and subtracted for the opposite direction.
    kor =
        SolarToClockMinutes(Pom.CasovySystem, Pom.ZDelka.Stupne + Pom.ZDelka.Minuty / 60.0, Pom.LetniCas, den, mesic) /
        60;
    // The clock time is turned into solar minutes: with a correction of 1 hour, 13:00 gives 780 -
    // 60 = 720, which is solar noon.
    ver = SunPositionAt(fi, den, mesic, Pom.Cas.Hodiny * 60 + Pom.Cas.Minuty - 60 * kor, hor);
    Spocitano = std::isfinite(ver) && std::isfinite(kor);
    const std::array<std::pair<bool, double>, 4> r = {{{ast, aa}, {nau, nn}, {obc, oo}, {vych, vv}}};
    // The day is symmetrical about solar noon, so the evening event is 24 minus the morning one. A
    // sunrise at 6.5 with a correction of 0.5 shows 07:00 in label 3 and 24 - 6.5 + 0.5 = 18:00 in
    // label 4. Events that do not occur leave their labels empty.
    for (int i = 0; i < 4; ++i) {
        Casy[size_t(i)]->setText(Spocitano ? Cas(r[size_t(i)].first, r[size_t(i)].second + kor) : QString());
        Casy[size_t(7 - i)]->setText(Spocitano ? Cas(r[size_t(i)].first, 24 - r[size_t(i)].second + kor) : QString());
    }
    Nahled->update();
}

// Draws the bar into a pixmap and copies it to the widget in one go. On the way it sets the Graf
// members, which eventFilter and NastavCasZBaru use to interpret clicks.
void TStinyForm::NahledPaint(QWidget* aKam) {
    QPixmap bmp(aKam->size());
    bmp.fill(palette().color(QPalette::Window));
    QPainter p(&bmp);
    p.setFont(font());
    const QFontMetrics fm(font());
    // A margin as wide as two digits leaves room for the labels centred on both ends of the scale.
    GrafX1 = fm.horizontalAdvance(QStringLiteral("00"));
    GrafX2 = bmp.width() - GrafX1;
    GrafY1 = 1;
    GrafY2 = bmp.height() - fm.height() - 6;
    const QColor modra(0, 0, 255), cervena(255, 0, 0);
    p.setPen(QPen(modra, 3));
    p.drawRect(QRect(QPoint(GrafX1, GrafY1), QPoint(GrafX2, GrafY2)));
    // Moves inside the thick frame. From here on GrafX1 stands for 0 hours and GrafX2 for 24
    // hours, for the drawing as well as for clicks.
    GrafX1 += 2, GrafX2 -= 2;
    const int sirka = GrafX2 - GrafX1;
    p.setPen(modra);
    for (int h = 0; h <= 24; ++h) {
        const int x = GrafX1 + h * sirka / 24;
        p.drawLine(x, GrafY2 + 1, x, GrafY2 + 5);
        if (h % 2 == 0) {
            const QString t = QString::number(h);
            p.drawText(x - fm.horizontalAdvance(t) / 2, GrafY2 + 6 + fm.ascent(), t);
        }
    }
    GrafY1 += 1, GrafY2 -= 1;
    if (Spocitano) {
        // Colour of the darkest phase the day reaches, as the bands cover the rest. If
        // astronomical twilight occurs there is real night; if only nautical twilight does, the
        // sun never gets below astronomical twilight, and so on up.
        int zaklad = 14;
        if (ast)
            zaklad = 0;
        else if (nau)
            zaklad = 8;
        else if (obc)
            zaklad = 7;
        else if (vych)
            zaklad = 15;
        else {
            // No event occurs, so the whole day lies in one phase and the sun's present height
            // decides it. At -8 degrees, for example, the tests for -18 and -12 fail and the one
            // for -6 holds, which gives 7.
            const double stupne = ver * 180 / M_PI;
            zaklad = stupne > -0.85 ? 14 : stupne < -18 ? 0 : stupne < -12 ? 8 : stupne < -6 ? 7 : 15;
        }
        const int vyska = GrafY2 - GrafY1 + 1;
        p.fillRect(GrafX1, GrafY1, sirka, vyska, Paletova(zaklad));
        // Ordered from the longest band to the shortest, because each is painted over the one
        // before. Another order would hide the daylight under the twilight.
        const std::array<std::tuple<bool, double, int>, 4> pasy = {
            {{ast, aa, 8}, {nau, nn, 7}, {obc, oo, 15}, {vych, vv, 14}}};
        for (const auto& [je, rano, barva] : pasy) {
            if (!je) continue;
            double od = rano + kor, po = 24 - rano + kor;
            auto x = [&](double h) { return GrafX1 + h * sirka / 24; };
            // a band past the right end continues from the left end
            while (od >= 24) od -= 24, po -= 24;
            while (od < 0) od += 24, po += 24;
            p.fillRect(QRectF(x(od), GrafY1, x(std::min(po, 24.0)) - x(od), vyska), Paletova(barva));
            if (po > 24) p.fillRect(QRectF(x(0), GrafY1, x(po - 24) - x(0), vyska), Paletova(barva));
        }
        p.setPen(cervena);
        // Solar noon in clock time. Adding 24 before the remainder keeps the value positive for a
        // negative correction; 0.5 gives 36.5 and so 12.5.
        const int poledne = GrafX1 + int(std::lround(std::fmod(12 + kor + 24, 24) * sirka / 24));
        p.drawLine(poledne, GrafY1, poledne, GrafY2);
    }
    // The marker is placed by minutes out of the 1440 in a day: 13:30 is 810 minutes, which on a
    // scale of 480 pixels lies 270 from the left.
    const int x = GrafX1 + (xHodiny->value() * 60 + xMinuty->value()) * sirka / 1440;
    const int t = int(std::lround((GrafY2 - GrafY1) / 12.0)), c = int(std::lround((GrafY2 - GrafY1) / 5.0));
    p.setPen(cervena);
    p.setBrush(cervena);
    const QPoint troj[3] = {{x - t, GrafY2}, {x + t, GrafY2}, {x, GrafY2 - t}};
    p.drawPolygon(troj, 3);
    p.drawLine(x, GrafY2, x, GrafY2 - c);
    // The painter has to be finished with the pixmap before the pixmap is drawn onto the widget.
    p.end();
    QPainter(aKam).drawPixmap(0, 0, bmp);
}

// Turns a horizontal position on the bar into hours and minutes. Positions outside the scale are
// ignored, and the first test also rules out a division by zero for a bar without width.
void TStinyForm::NastavCasZBaru(int x, bool aPravym) {
    if (GrafX2 <= GrafX1 || x < GrafX1 || x > GrafX2) return;
    double v = double(x - GrafX1) * 24 / (GrafX2 - GrafX1);
    // The right button snaps to quarters of an hour: 13.3 becomes 53 / 4 = 13.25, so 13:15.
    if (aPravym) v = std::round(v * 4) / 4;
    int hodina = int(std::floor(v));
    const int minuta = std::clamp(int(std::floor((v - hodina) * 60 + 1e-9)), 0, 59);
    // The right end of the scale is 24:00, which the hour box cannot hold, so it becomes 0:00.
    if (hodina >= 24) hodina = 0;
    // Both boxes are set quietly and Zmena runs once afterwards; otherwise a computation would run
    // with the new hour and the old minute.
    Programove = true;
    xHodiny->setValue(hodina), xMinuty->setValue(minuta);
    Programove = false;
    Zmena();
}

bool TStinyForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Nahled) {
        if (e->type() == QEvent::Paint) {
            NahledPaint(Nahled);
            return true;
        }
        // Only noted here. Closing waits for the release that follows, so that this release still
        // sets the time and does not reach a window beneath the closed dialog.
        if (e->type() == QEvent::MouseButtonDblClick) ZavritPoDvojkliku = true;
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint b = m->position().toPoint();
            // Only clicks at the height of the bar set the time, not those on the labels below it.
            if (b.y() >= GrafY1 && b.y() <= GrafY2) NastavCasZBaru(b.x(), m->button() == Qt::RightButton);
            if (ZavritPoDvojkliku) {
                ZavritPoDvojkliku = false;
                aOkExecute();
            }
            return true;
        }
    }
    return TVzorBezPaneluOkForm::eventFilter(o, e);
}

// Writes the settings back and closes the dialog. It serves the OK button, the double click on the
// bar and the start of the animation.
void TStinyForm::aOkExecute() {
    // Taking the focus from a spin box makes it accept text that is still being typed, before
    // Zapis reads the values.
    btnOk->setFocus();
    Zapis();
    if (Projekt) {
        Projekt->Stiny = Pom;
        int16_t den = int16_t(xDen->value()), mesic = int16_t(xMesic->value());
        OmezDatum2000(den, mesic);
        Projekt->Vykres.AktDen = den, Projekt->Vykres.AktMesic = mesic;
        Projekt->AnimaceStinuMinulyKrok = QDateTime::currentDateTime();
    }
    accept();
}

void TStinyForm::aSpustitAnimaciExecute() {
    // An animation needs visible shadows, so they are switched on before aOkExecute stores the
    // settings. The active flag, which Nastav cleared, is set last, when the project already holds
    // the new step and waiting time.
    eAkt->setChecked(true);
    aOkExecute();
    if (Projekt) Projekt->AnimaceStinuAktivni = true;
}
