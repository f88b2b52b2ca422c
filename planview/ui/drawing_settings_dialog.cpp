/*
 * Builds the project settings dialog and carries values between its widgets and a tVykres. Nastav
 * fills the widgets through NactiZVykresu; OK reads them through UlozDoVykresu into a local copy
 * and only then changes the project, while the factory and default buttons just refill the
 * widgets. The flag Programove silences handlers while code writes to widgets. The colour samples
 * are redrawn with a short delay, and the sky picture is loaded only when its page is on view.
 */
#include "planview/ui/drawing_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "canvas/ui/material_chooser.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_services.h"
#include "elements/plants/ui/plant_drawing_choice_frames.h"
#include "core/gps_text.h"
#include "core/jtsk_conversion.h"
#include "planview/command_codes.h"
#include "planview/ui/grid_dialog.h"
#include "platform/clipboard.h"
#include "platform/exception_boundary.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"
#include "view3d/sky_dome.h"
#include "view3d/ui/sky_chooser.h"

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }

/// The size of the sky preview: the pictures are twice as wide as high.
constexpr QSize kNahledOblohy(256, 128);

/// A picture that runs an action when clicked.
class tKlikaciObrazek : public QLabel {
public:
    tKlikaciObrazek(std::function<void()> aKlik, QWidget* aRodic) : QLabel(aRodic), fKlik(std::move(aKlik)) {}

protected:
    // Acting on release inside the label lets the user cancel a click by dragging the mouse away
    // before letting go.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Guarded(fKlik)();
    }

private:
    std::function<void()> fKlik;
};

// The index is not checked here; the callers in this file use palette entries from 16 to 246.
TAlphaColor BarvaPalety(int aIndex) { return PaletaBgra[size_t(aIndex)]; }

// A zero angle gives an empty text, so a coordinate that was not entered shows as a blank field.
// Otherwise the sign is expressed by the hemisphere letter, and the number is formatted from the
// absolute value.
QString GpsText(double aUhel, bool aSirka) {
    if (aUhel == 0) return {};
    const QString pismeno = aSirka ? GpsLatitudeHemisphere(aUhel) : GpsLongitudeHemisphere(aUhel);
    return pismeno + QLatin1Char(' ') + FormatGpsCoordinate(std::fabs(aUhel), 3);
}

// The file with the default settings for new projects. The result is empty when there is no data
// folder, which aNacistVychoziExecute tests before reading.
QString SouborVychozich() {
    const QString data = NastaveniProjektu().SlozkaDat();
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("Projekt.dat"));
}

// The page is the parent and so owns the box; the caller keeps the pointer only to read and set
// it.
QCheckBox* Zaskrtavatko(const char* aText, QWidget* aStranka, QLayout* aLayout) {
    auto* c = new QCheckBox(U(aText), aStranka);
    aLayout->addWidget(c);
    return c;
}

/// A label whose accelerator moves to its control.
QLabel* Popisek(const char* aText, QWidget* aPro, QWidget* aRodic) {
    auto* l = new QLabel(U(aText), aRodic);
    l->setBuddy(aPro);
    return l;
}

tBarva* Vzorek(const char* aPopis, QWidget* aRodic) {
    auto* b = new tBarva(aRodic);
    b->SetCaption(U(aPopis));
    b->setMinimumSize(140, 24);
    return b;
}

}  // namespace

// One pixel for each of the 216 palette entries from 16 to 231, in 12 rows of 18. It is the common
// source of the colour samples on the 3D page.
QImage VzorekBarevPalety() {
    QImage v(18, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 18; ++x) {
            // The palette part is taken as six blocks of 36: rows 0 to 5 show the first half of
            // each block, rows 6 to 11 the second half. For example x = 3, y = 7 gives 16 + 36 +
            // 18 + 3 = 73.
            const TAlphaColor c = BarvaPalety(16 + 36 * (y % 6) + 18 * (y / 6) + x);
            // The palette value has red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the
            // alpha byte is dropped.
            v.setPixel(x, y, qRgb(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
        }
    return v;
}

QImage PrepocitejVzorek(const QImage& aVzorek, int aMin, int aMax, tRezimBarev0 aRezim) {
    QImage b(aVzorek.size(), QImage::Format_RGB32);
    // The number of levels in the range. For 150 to 255 it is 106, so a channel of 0 becomes 150,
    // 128 becomes 150 + 53 = 203 and 255 becomes 255. The range 0 to 255 has 256 levels and
    // changes nothing.
    const auto g = int16_t(aMax - aMin + 1);
    auto kanal = [&](int c) { return uint8_t(aMin + (c * g) / 256); };
    for (int y = 0; y < aVzorek.height(); ++y)
        for (int x = 0; x < aVzorek.width(); ++x) {
            if (aRezim == tRezimBarev0::trbBila) {
                b.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            const QRgb p = aVzorek.pixel(x, y);
            const int r = kanal(qRed(p)), gg = kanal(qGreen(p)), bb = kanal(qBlue(p));
            if (aRezim == tRezimBarev0::trbSeda) {
                // The weights add up to 256, so three equal channels keep their value and the
                // result cannot exceed 255.
                const int s = (77 * r + 150 * gg + 29 * bb) / 256;
                b.setPixel(x, y, qRgb(s, s, s));
            } else {
                b.setPixel(x, y, qRgb(r, gg, bb));
            }
        }
    return b;
}

// Creates the pages in tab order, then the bottom buttons, and finally the parts that need
// finished widgets: samples, material frames, the timer and the page change handler. No project
// values are known here; they come with Nastav.
TNastaveniForm::TNastaveniForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Nastavení parametrů projektu"));
    setObjectName(QStringLiteral("TNastaveniForm"));
    auto* hl = new QVBoxLayout(this);
    Stranky = new QTabWidget(this);
    hl->addWidget(Stranky);
    // Adds an empty page to the tabs and returns it, so that the block that follows can fill it.
    auto stranka = [&](const char* aNazev, const char* aJmeno) {
        auto* w = new QWidget(Stranky);
        w->setObjectName(QString::fromLatin1(aJmeno));
        Stranky->addTab(w, U(aNazev));
        return w;
    };

    // ---- general ----
    pgObecne = stranka("Obecné", "pgObecne");
    {
        auto* l = new QVBoxLayout(pgObecne);
        auto* g = new QGroupBox(U("Velikost rostlin:"), pgObecne);
        auto* f = new QGridLayout(g);
        xRealna1 = new QRadioButton(U("&Reálná velikost rostlin dle stáří"), g);
        xRealna0 = new QRadioButton(U("&Poměrná velikost"), g);
        xStari = new QLineEdit(g);
        xPomerna = new QLineEdit(g);
        f->addWidget(xRealna1, 0, 0);
        f->addWidget(Popisek("&Stáří výsadby:", xStari, g), 0, 1);
        f->addWidget(xStari, 0, 2);
        f->addWidget(xRealna0, 1, 0);
        f->addWidget(Popisek("Po&měrná velikost (%):", xPomerna, g), 1, 1);
        f->addWidget(xPomerna, 1, 2);
        l->addWidget(g);
        // Typing an age also selects the option that uses it, and the percentage field below does
        // the same for its own option. Qt sends textEdited only for the user's typing, not for
        // setText, so loading does not disturb the choice.
        connect(xStari, &QLineEdit::textEdited, this, [this] {
            if (!Programove) xRealna1->setChecked(true);
        });
        connect(xPomerna, &QLineEdit::textEdited, this, [this] {
            if (!Programove) xRealna0->setChecked(true);
        });

        auto* d = new QGroupBox(U("Datum pro zobrazení:"), pgObecne);
        auto* df = new QHBoxLayout(d);
        xAktDen = new QSpinBox(d);
        xAktDen->setRange(1, 31);
        xAktMesic = new QComboBox(d);
        // month names as the status line shows them
        const QLocale loc(QLocale::Czech);
        for (int m = 1; m <= 12; ++m) xAktMesic->addItem(loc.standaloneMonthName(m, QLocale::LongFormat));
        df->addWidget(Popisek("&Den:", xAktDen, d));
        df->addWidget(xAktDen);
        df->addWidget(Popisek("&Měsíc:", xAktMesic, d));
        df->addWidget(xAktMesic);
        df->addStretch(1);
        l->addWidget(d);

        auto* gps =
            new QGroupBox(U("GPS souřadnice pozemku (počátku lokálních souřadnic), nadmořská výška:"), pgObecne);
        auto* gf = new QFormLayout(gps);
        eGpsPoziceSirka = new QLineEdit(gps);
        eGpsPoziceDelka = new QLineEdit(gps);
        eNadmorskaVyskaNuly = new QLineEdit(gps);
        eSouradniceJtsk = new QLineEdit(gps);
        // The JTSK fields are results: ObnovJtsk computes them from the two GPS fields, and they
        // are never read back into the drawing.
        eSouradniceJtsk->setReadOnly(true);
        eKonvergenceJtsk = new QLineEdit(gps);
        eKonvergenceJtsk->setReadOnly(true);
        gf->addRow(U("Zeměpisná šířka (N) [°]:"), eGpsPoziceSirka);
        gf->addRow(U("Zeměpisná délka (E) [°]:"), eGpsPoziceDelka);
        gf->addRow(U("Nadmořská výška \"nuly\" [m n. m.]:"), eNadmorskaVyskaNuly);
        gf->addRow(U("Souřadnice JTSK:"), eSouradniceJtsk);
        gf->addRow(U("Konvergence JTSK [°]:"), eKonvergenceJtsk);
        auto* formy = new QLabel(U("Souřadnice lze zadat jako desetinné stupně (49,1234 nebo 49,1234°), stupně a "
                                   "desetinné minuty (49° 7,404') nebo stupně, minuty a desetinné sekundy "
                                   "(49° 7' 24,24\")."),
                                 gps);
        formy->setWordWrap(true);
        gf->addRow(formy);
        auto* tl = new QHBoxLayout;
        auto* mapa1 = new QPushButton(QStringLiteral("OpenStreetMap"), gps);
        auto* mapa2 = new QPushButton(U("Mapy Google"), gps);
        auto* vlozit = new QPushButton(U("Vložit GPS souřadnice"), gps);
        vlozit->setObjectName(QStringLiteral("aVlozitSouradnice"));
        tl->addWidget(mapa1);
        tl->addWidget(mapa2);
        tl->addWidget(vlozit);
        tl->addStretch(1);
        gf->addRow(tl);
        l->addWidget(gps);
        l->addStretch(1);
        // This uses textChanged and not textEdited, because the JTSK values must follow
        // coordinates set by code too, as when they are pasted from the clipboard.
        connect(eGpsPoziceSirka, &QLineEdit::textChanged, this, [this] { ObnovJtsk(); });
        connect(eGpsPoziceDelka, &QLineEdit::textChanged, this, [this] { ObnovJtsk(); });
        // The argument selects the map service: false opens OpenStreetMap, true Google Maps.
        connect(mapa1, &QPushButton::clicked, this, Guarded([this] { OtevriMapu(false); }));
        connect(mapa2, &QPushButton::clicked, this, Guarded([this] { OtevriMapu(true); }));
        connect(vlozit, &QPushButton::clicked, this, Guarded([this] { aVlozitSouradniceExecute(); }));
    }

    // ---- plan display ----
    pgPudorys = stranka("Půdorysné zobrazení", "pgPudorys");
    {
        auto* l = new QVBoxLayout(pgPudorys);
        xNLQ_Pudorys = Zaskrtavatko("Používat &kvalitnější (ale pomalejší) zobrazení", pgPudorys, l);
        xNLQ_Tahne = Zaskrtavatko("Používat kvalitnější zobrazení &při přesouvání prvků", pgPudorys, l);
        xOdlisitChybne = Zaskrtavatko("Odlišit &chybné (porušují ochranná pásma)", pgPudorys, l);
        xDelkyPriNavrhu = Zaskrtavatko("Zobrazovat &délky při návrhu", pgPudorys, l);
        xPrubehTerenuTroj = Zaskrtavatko("Průběh &terénu - trojúhelníková síť", pgPudorys, l);
        xPrubehTerenuVrst = Zaskrtavatko("Průběh terénu - &vrstevnice", pgPudorys, l);
        xPrubehTerenuBody = Zaskrtavatko("Průběh terénu - body", pgPudorys, l);
        auto* v = new QGroupBox(U("Zobrazení vykácených rostlin:"), pgPudorys);
        auto* vl = new QVBoxLayout(v);
        const char* const kVykacene[3] = {"vůbec nezobrazovat", "zobrazit středovou značku", "plné zobrazení"};
        // The position in the array is the value stored in Vykacene, so the order of the texts
        // must not change. The common parent box makes the three buttons exclude each other.
        for (int i = 0; i < 3; ++i) vl->addWidget(xVykacene[size_t(i)] = new QRadioButton(U(kVykacene[i]), v));
        l->addWidget(v);
        xSilneCaryObr = Zaskrtavatko("&Silné čáry na obrazovce", pgPudorys, l);
        xSilneCaryPrn = Zaskrtavatko("S&ilné čáry na tiskárně", pgPudorys, l);
        auto* h = new QHBoxLayout;
        xSilneCaryNepouzivatPod = new QLineEdit(pgPudorys);
        h->addWidget(
            Popisek("&Nezvětšovat tloušťku čar u měřítek větších než 1 : ", xSilneCaryNepouzivatPod, pgPudorys));
        xSilneCaryNepouzivatPod->setMaximumWidth(80);
        h->addWidget(xSilneCaryNepouzivatPod);
        h->addStretch(1);
        l->addLayout(h);
        xSkupinyJednoduse = Zaskrtavatko("Řadové a skupinové výsadby zobrazovat jednoduchým obrysem", pgPudorys, l);
        xZobrazitSrafovani = Zaskrtavatko("Zobrazovat šrafování", pgPudorys, l);
        xZobrazitBezpecnostniZonu = Zaskrtavatko("Zobrazovat bezpečnostní zónu u prvků dětských hřišť", pgPudorys, l);
        l->addStretch(1);
    }

    // ---- 3D ----
    pg3D = stranka("Prostorová zobrazení (3D)", "pg3D");
    {
        auto* l = new QVBoxLayout(pg3D);
        auto* h = new QHBoxLayout;
        xDratene3D = new QCheckBox(U("Obtáhnout hrany prvků (ne plochy na terénu)"), pg3D);
        xBarvaObrysu3D = Vzorek("Barva čar", pg3D);
        xTloustkaObrysu3D = new QLineEdit(pg3D);
        xTloustkaObrysu3D->setMaximumWidth(70);
        h->addWidget(xDratene3D);
        h->addWidget(xBarvaObrysu3D);
        h->addWidget(new QLabel(U("Tloušťka [mm]:"), pg3D));
        h->addWidget(xTloustkaObrysu3D);
        h->addStretch(1);
        l->addLayout(h);
        xZobrazitKvety = Zaskrtavatko("Zob&razovat květy", pg3D, l);
        xZobrazitPlody = Zaskrtavatko("Zobr&azovat plody", pg3D, l);
        xVybarvitHranicePozemku = Zaskrtavatko("Povolit barevné &výplně hranic pozemku", pg3D, l);
        xNLQ_D3 = Zaskrtavatko("&Kvalitnější (pomalejší) zobrazení rostlin", pg3D, l);
        xTeren3D = Zaskrtavatko("Zobrazit modelace &terénu", pg3D, l);
        xTexturyBarvou = Zaskrtavatko("Textury nahrazovat jednou barvou", pg3D, l);
        auto* kf = new QFormLayout;
        frKreslitSolitery = new TfrKreslitVe3dVyberFrame(pg3D);
        frKreslitSkupiny = new TfrKreslitVe3dVyberFrame(pg3D);
        frKreslitSolitery->SetSmiDleNastaveni(false);
        frKreslitSkupiny->SetSmiDleNastaveni(false);
        kf->addRow(U("Solitéry ve 3D:"), frKreslitSolitery);
        kf->addRow(U("Skupiny ve 3D:"), frKreslitSkupiny);
        l->addLayout(kf);

        auto* gb = new QGroupBox(U("Nastavení barev:"), pg3D);
        auto* g = new QGridLayout(gb);
        g->addWidget(new QLabel(U("Nejtmavší barva:"), gb), 0, 2);
        g->addWidget(new QLabel(U("Nejsvětlejší barva:"), gb), 0, 3);
        const char* const kRadky[3] = {"Rostliny:", "Ostatní prvky:", "Modelace terénu:"};
        const char* const kProfily[5] = {"Standardní barvy", "Světlé barvy", "Odstíny šedé barvy",
                                         "Světlé odstíny šedé barvy", "Bílá barva"};
        // Rows 0, 1 and 2 are plants, other elements and terrain. NactiZVykresu and UlozDoVykresu
        // list the drawing's colour settings in the same order, so a change of order has to be
        // made in all three places.
        for (int i = 0; i < 3; ++i) {
            tRadekBarev& r = Barvy[size_t(i)];
            r.eRezim = new QComboBox(gb);
            // The position of an item is cast to and from tRezimBarev0, so the items must follow
            // the order of that enumeration.
            r.eRezim->addItems({U("barevně"), U("černobíle"), U("bíle")});
            r.eMin = new QSpinBox(gb);
            r.eMax = new QSpinBox(gb);
            r.eMin->setRange(0, 255);
            r.eMax->setRange(0, 255);
            r.xVzorekA = new QLabel(gb);
            r.xVzorekB = new QLabel(gb);
            auto* profil = new QPushButton(U("Vybrat profil..."), gb);
            auto* menu = new QMenu(profil);
            for (int p = 0; p < 5; ++p)
                menu->addAction(U(kProfily[p]), this, Guarded([this, i, p] { NastavProfil(i + 1, p + 1); }));
            profil->setMenu(menu);
            g->addWidget(new QLabel(U(kRadky[i]), gb), i + 1, 0);
            g->addWidget(r.eRezim, i + 1, 1);
            g->addWidget(r.eMin, i + 1, 2);
            g->addWidget(r.eMax, i + 1, 3);
            g->addWidget(r.xVzorekA, i + 1, 4);
            g->addWidget(r.xVzorekB, i + 1, 5);
            g->addWidget(profil, i + 1, 6);
            // The row number is captured by value, as the loop variable is gone when the signal
            // arrives. These signals also come when code sets the widgets; ZmenaBarev filters
            // those out by Programove.
            connect(r.eRezim, &QComboBox::currentIndexChanged, this, [this, i] { ZmenaBarev(i); });
            connect(r.eMin, &QSpinBox::valueChanged, this, [this, i] { ZmenaBarev(i); });
            connect(r.eMax, &QSpinBox::valueChanged, this, [this, i] { ZmenaBarev(i); });
        }
        l->addWidget(gb);
        auto* p = new QHBoxLayout;
        auto* dratene = new QPushButton(U("Drátěné 3D"), pg3D);
        auto* standardni = new QPushButton(U("Standardní 3D"), pg3D);
        auto* obloha = new QPushButton(U("Nastavení oblohy a země..."), pg3D);
        p->addWidget(dratene);
        p->addWidget(standardni);
        p->addStretch(1);
        p->addWidget(obloha);
        l->addLayout(p);
        l->addStretch(1);
        connect(dratene, &QPushButton::clicked, this, Guarded([this] { aDratene3DExecute(); }));
        connect(standardni, &QPushButton::clicked, this, Guarded([this] { aStandardni3DExecute(); }));
        // Switching the page already runs ZmenaStranky through the tab signal. The direct call
        // then finds PripravitNahledOblohy cleared and returns, so the picture is not loaded
        // twice.
        connect(obloha, &QPushButton::clicked, this, [this] {
            Stranky->setCurrentWidget(pgObloha);
            ZmenaStranky();
        });
    }

    // ---- sky and ground ----
    pgObloha = stranka("Obloha a země (3D)", "pgObloha");
    {
        auto* l = new QVBoxLayout(pgObloha);
        auto* o = new QGroupBox(U("Zobrazení oblohy:"), pgObloha);
        auto* og = new QGridLayout(o);
        eOblohaTyp0 = new QRadioButton(U("zobrazit jednu barvu:"), o);
        eOblohaTyp1 = new QRadioButton(U("zobrazit snímek oblohy:"), o);
        xOblohaBarva = Vzorek("Barva oblohy", o);
        xOblohaNebe = new QComboBox(o);
        xOblohaNebe->setMaxVisibleItems(32);
        // The labels count from 1, but the stored value OblohaNebe is the item index from 0: the
        // first picture is stored as 0.
        for (int i = 1; i <= tObloha::PocetSnimkuOblohy; ++i) xOblohaNebe->addItem(U("snímek č. %1").arg(i));
        og->addWidget(eOblohaTyp0, 0, 0);
        og->addWidget(xOblohaBarva, 0, 1);
        og->addWidget(eOblohaTyp1, 1, 0);
        og->addWidget(xOblohaNebe, 1, 1);
        auto* vyber = new QPushButton(U("Vybrat snímek oblohy..."), o);
        og->addWidget(vyber, 1, 2);
        // A click on the preview opens the same picture chooser as the button beside it.
        xOblohaNebePreview = new tKlikaciObrazek([this] { aOblohaVyberExecute(); }, o);
        xOblohaNebePreview->setObjectName(QStringLiteral("xOblohaNebePreview"));
        xOblohaNebePreview->setFixedSize(kNahledOblohy);
        xOblohaNebePreview->setFrameShape(QFrame::Box);
        xOblohaNebePreview->setCursor(Qt::PointingHandCursor);
        og->addWidget(Popisek("Náhled:", xOblohaNebePreview, o), 2, 0, Qt::AlignRight | Qt::AlignTop);
        og->addWidget(xOblohaNebePreview, 2, 1, 1, 2, Qt::AlignLeft);
        og->setColumnStretch(3, 1);
        connect(vyber, &QPushButton::clicked, this, Guarded([this] { aOblohaVyberExecute(); }));
        l->addWidget(o);
        // Choosing a colour also selects the single colour option. The Programove test keeps
        // loading from switching a drawing with a sky picture to plain colour.
        connect(xOblohaBarva, &tBarva::OnChange, this, [this] {
            if (!Programove) eOblohaTyp0->setChecked(true);
        });
        // Qt sends activated only for the user's choice, and also when the same item is chosen
        // again, so picking the current picture reloads its preview.
        connect(xOblohaNebe, &QComboBox::activated, this, [this] {
            if (Programove) return;
            eOblohaTyp1->setChecked(true);
            PripravNahledOblohy();
        });
        // Selecting the picture option loads the preview at once, since a drawing with a plain sky
        // was opened without one.
        connect(eOblohaTyp1, &QRadioButton::clicked, this, [this] {
            if (!Programove) PripravNahledOblohy();
        });

        auto* z = new QGroupBox(U("Zobrazení země:"), pgObloha);
        auto* zg = new QGridLayout(z);
        eZemeTyp0 = new QRadioButton(U("zobrazit vždy jednu barvu:"), z);
        eZemeTyp1 = new QRadioButton(U("zobrazit texturu (kromě terénu):"), z);
        xPodkladLeto = Vzorek("Barva země v létě", z);
        xPodkladZima = Vzorek("Barva země v zimě", z);
        MatLeto = new TfrMaterialUkazkaFrame(z);
        MatZima = new TfrMaterialUkazkaFrame(z);
        if (MatLeto->Button1) MatLeto->Button1->setText(U("Léto..."));
        if (MatZima->Button1) MatZima->Button1->setText(U("Zima..."));
        // When a frame reports a change of its material, the ground switches to the texture
        // option, so the chosen material is used.
        MatLeto->PoZmene = [this] { eZemeTyp1->setChecked(true); };
        MatZima->PoZmene = [this] { eZemeTyp1->setChecked(true); };
        zg->addWidget(eZemeTyp0, 0, 0);
        zg->addWidget(xPodkladLeto, 0, 1);
        zg->addWidget(xPodkladZima, 0, 2);
        zg->addWidget(eZemeTyp1, 1, 0);
        zg->addWidget(MatLeto, 1, 1);
        zg->addWidget(MatZima, 1, 2);
        l->addWidget(z);
        l->addStretch(1);
    }

    // ---- counting plants ----
    pgPocitaniRostlin = stranka("Počítání rostlin", "pgPocitaniRostlin");
    {
        auto* l = new QVBoxLayout(pgPocitaniRostlin);
        auto* g = new QGroupBox(U("Zaokrouhlování počtu rostlin u řadových a skupinových výsadeb a květinových "
                                  "záhonů:"),
                                pgPocitaniRostlin);
        auto* gl = new QGridLayout(g);
        eZaokrouhlovaniZaokrouhlovat = new QCheckBox(U("Zapnout zaokrouhlování počtu rostlin"), g);
        gl->addWidget(eZaokrouhlovaniZaokrouhlovat, 0, 0, 1, 3);
        // Three rounding rules, each with the plant count from which it applies. Index k here is
        // the index of the rule in ZaokrouhlovaniRostlin.Nastaveni; grid row 0 is taken by the
        // main switch.
        for (int k = 0; k < 3; ++k) {
            eZaokrouhlovaniHranice[size_t(k)] = new QLineEdit(g);
            eZaokrouhlovaniHranice[size_t(k)]->setMaximumWidth(80);
            frZaokrouhlovaniHranice[size_t(k)] = new TfrZaokrouhlovaniFrame(g);
            gl->addWidget(new QLabel(U("Pro počet >="), g), k + 1, 0);
            gl->addWidget(eZaokrouhlovaniHranice[size_t(k)], k + 1, 1);
            gl->addWidget(frZaokrouhlovaniHranice[size_t(k)], k + 1, 2);
        }
        gl->setColumnStretch(2, 1);
        l->addWidget(g);
        l->addStretch(1);
    }

    // ---- saving ----
    pgUkladani = stranka("Ukládání", "pgUkladani");
    {
        auto* l = new QVBoxLayout(pgUkladani);
        eVlastniTexturyUlozit = Zaskrtavatko(
            "Uložit k projektu i použité vlastní textury (větší soubor, jistota "
            "správného zobrazení na jiných počítačích)",
            pgUkladani, l);
        l->addStretch(1);
    }

    // ---- notes ----
    pgPoznamky = stranka("Poznámky", "pgPoznamky");
    {
        auto* l = new QVBoxLayout(pgPoznamky);
        ePoznamkyZobrazitPoOtevreni = Zaskrtavatko("Zobrazit poznámky vždy při otevření projektu", pgPoznamky, l);
        l->addWidget(new QLabel(U("Poznámky:"), pgPoznamky));
        ePoznamky = new QPlainTextEdit(pgPoznamky);
        l->addWidget(ePoznamky);
    }

    auto* dole = new QHBoxLayout;
    auto* tovarni = new QPushButton(U("Tovární nastavení"), this);
    auto* ulozit = new QPushButton(U("Uložit jako výchozí"), this);
    auto* nacist = new QPushButton(U("Načíst výchozí"), this);
    auto* ok = new QPushButton(U("&OK"), this);
    auto* storno = new QPushButton(U("Storno"), this);
    ok->setDefault(true);
    dole->addWidget(tovarni);
    dole->addWidget(ulozit);
    dole->addWidget(nacist);
    dole->addStretch(1);
    dole->addWidget(ok);
    dole->addWidget(storno);
    hl->addLayout(dole);
    connect(tovarni, &QPushButton::clicked, this, Guarded([this] { aTovarniNastaveniExecute(); }));
    connect(ulozit, &QPushButton::clicked, this, Guarded([this] { aUlozitVychoziExecute(); }));
    connect(nacist, &QPushButton::clicked, this, Guarded([this] { aNacistVychoziExecute(); }));
    connect(ok, &QPushButton::clicked, this, Guarded([this] { aOkExecute(); }));
    // Cancelling needs no undoing, because the widgets and working materials are separate from the
    // project until OK.
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumWidth(880);
    VzorekBarev = VzorekBarevPalety();
    // Enlarged three times in each direction, from 18 x 12 to 54 x 36 pixels. The left label keeps
    // this unchanged palette for comparison; the right one shows the converted sample.
    const QPixmap vzorek = QPixmap::fromImage(VzorekBarev.scaled(54, 36));
    for (tRadekBarev& r : Barvy) r.xVzorekA->setPixmap(vzorek);
    // The frames get pointers to the dialog's own working materials, not to those of the drawing.
    // NactiZVykresu fills these copies and UlozDoVykresu writes them back.
    MatLeto->Nastav(&PomMatLeto);
    MatZima->Nastav(&PomMatZima);
    Timer = new QTimer(this);
    Timer->setSingleShot(true);
    // Every further change restarts the 200 ms, so holding a spin box arrow recomputes the samples
    // once after the last step and not for each value.
    Timer->setInterval(200);
    connect(Timer, &QTimer::timeout, this, [this] { PrekresliVzorky(); });
    // Connected last, because adding the first tab already changes the current page, and the
    // handler would then compare with a page that does not exist yet.
    connect(Stranky, &QTabWidget::currentChanged, this, Guarded([this] { ZmenaStranky(); }));
}

TNastaveniForm::~TNastaveniForm() = default;

// To be called before the dialog is shown. aZobrazit is the code of the command that opened it,
// from which showEvent picks the page and the focus. Without a project the widgets are not filled
// and OK acts as cancel.
void TNastaveniForm::Nastav(tProjekt* aPr, int aZobrazit, tTypOkna aTypOkna) {
    pr = aPr;
    Zobrazit = aZobrazit;
    TypOkna = aTypOkna;
    if (pr) NactiZVykresu(pr->Vykres);
}

// Picks the starting page on each show. The general settings command goes by the window: plan and
// terrain windows open the plan page, axonometry and perspective the 3D page, other windows the
// general page. The commands for age and month stay on the general page and only move the focus.
void TNastaveniForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    QWidget* stranka = pgObecne;
    QWidget* fokus = nullptr;
    if (Zobrazit == int(kPrikazNastaveniProjektu)) {
        if (TypOkna == tTypOkna::toPudorys || TypOkna == tTypOkna::toTeren)
            stranka = pgPudorys;
        else if (TypOkna == tTypOkna::toAxonometrie || TypOkna == tTypOkna::toPerspektiva)
            stranka = pg3D;
    } else if (Zobrazit == int(kPrikazNastaveniStari)) {
        fokus = xStari;
    } else if (Zobrazit == int(kPrikazNastaveniMesice)) {
        fokus = xAktMesic;
    }
    // The page comes first: a field on a hidden page could not show the focus.
    Stranky->setCurrentWidget(stranka);
    if (fokus) fokus->setFocus();
}

// Fills all widgets from a drawing that may be the project's, the factory one or one read from a
// file, and therefore takes nothing from pr. The project itself is not changed.
void TNastaveniForm::NactiZVykresu(const tVykres& V) {
    // The former value is restored at the end and not simply cleared, so the function can also run
    // inside a block that has already set the flag.
    const bool bylo = Programove;
    Programove = true;
    xRealna1->setChecked(V.Realna);
    xRealna0->setChecked(!V.Realna);
    xStari->setText(QString::number(V.Stari));
    xPomerna->setText(QString::number(V.PomVelikost));
    xAktDen->setValue(V.AktDen);
    // Months are stored from 1, items count from 0: July is stored as 7 and shown by item 6.
    xAktMesic->setCurrentIndex(V.AktMesic - 1);
    eGpsPoziceSirka->setText(GpsText(V.GpsPoziceSirka, true));
    eGpsPoziceDelka->setText(GpsText(V.GpsPoziceDelka, false));
    eNadmorskaVyskaNuly->setText(V.NadmorskaVyskaNuly != 0 ? FloatToStr(V.NadmorskaVyskaNuly) : QString());
    // Called directly as well, because setText sends no signal when the text stays the same, as
    // with two fields that were blank and remain so.
    ObnovJtsk();

    xNLQ_Pudorys->setChecked(V.NLQ_Pudorys);
    xNLQ_Tahne->setChecked(V.NLQ_Tahne);
    xOdlisitChybne->setChecked(V.OdlisitChybne);
    xDelkyPriNavrhu->setChecked(V.DelkyPriNavrhu);
    xPrubehTerenuTroj->setChecked(V.PrubehTerenuTroj);
    xPrubehTerenuVrst->setChecked(V.PrubehTerenuVrst);
    xPrubehTerenuBody->setChecked(V.PrubehTerenuBody);
    // The test keeps a stored value above 2 from indexing past the three buttons; the buttons then
    // stay as they were.
    if (V.Vykacene < 3) xVykacene[V.Vykacene]->setChecked(true);
    xSilneCaryObr->setChecked(V.SilneCaryObr);
    xSilneCaryPrn->setChecked(V.SilneCaryPrn);
    xSilneCaryNepouzivatPod->setText(FloatToStr(V.SilneCaryNepouzivatPod));
    xSkupinyJednoduse->setChecked(V.SkupinyJednoduse);
    // Any value from 0 up means that hatching is shown, a negative one that it is hidden.
    xZobrazitSrafovani->setChecked(V.ZobrazeneSrafovaniXXX >= 0);
    xZobrazitBezpecnostniZonu->setChecked(V.ZobrazitBezpecnostniZony);

    xDratene3D->setChecked(V.Dratene3D);
    xBarvaObrysu3D->SetBarvaBgra(V.BarvaObrysu3DBgra);
    xTloustkaObrysu3D->setText(FloatToStr(V.TloustkaObrysu3D));
    xZobrazitKvety->setChecked(V.ZobrazitKvety);
    xZobrazitPlody->setChecked(V.ZobrazitPlody);
    xVybarvitHranicePozemku->setChecked(V.VybarvitHranicePozemku);
    xNLQ_D3->setChecked(V.NLQ_D3);
    xTeren3D->setChecked(V.Teren3D);
    xTexturyBarvou->setChecked(V.TexturyBarvou);
    frKreslitSolitery->SetHodnota(V.KreslitSolitery);
    frKreslitSkupiny->SetHodnota(V.KreslitSkupiny);
    const tRezimBarev* rezimy[3] = {&V.BarvyRostliny, &V.BarvyOstatni, &V.BarvyTeren};
    for (size_t i = 0; i < 3; ++i) {
        Barvy[i].eRezim->setCurrentIndex(int(rezimy[i]->Rezim));
        Barvy[i].eMin->setValue(rezimy[i]->Min);
        Barvy[i].eMax->setValue(rezimy[i]->Max);
    }

    // Only type 1 means a picture; every other stored value is shown as the plain colour. The
    // ground type below follows the same rule.
    eOblohaTyp1->setChecked(V.OblohaTyp == 1);
    eOblohaTyp0->setChecked(V.OblohaTyp != 1);
    xOblohaBarva->SetBarvaBgra(V.OblohaBarvaBgra);
    // A number beyond the list, which would leave the box without a selection, falls back to the
    // first picture.
    xOblohaNebe->setCurrentIndex(V.OblohaNebe < xOblohaNebe->count() ? V.OblohaNebe : 0);
    xPodkladLeto->SetBarvaBgra(V.PodkladLetoBarvaBgra);
    xPodkladZima->SetBarvaBgra(V.PodkladZimaBarvaBgra);
    eZemeTyp1->setChecked(V.PodkladTyp == 1);
    eZemeTyp0->setChecked(V.PodkladTyp != 1);
    PomMatLeto.Assign(&V.PodkladLetoMaterial);
    PomMatZima.Assign(&V.PodkladZimaMaterial);
    // The frames hold only pointers and do not notice that the materials behind them were
    // replaced, so they have to be redrawn explicitly.
    MatLeto->Prekresli();
    MatZima->Prekresli();

    eZaokrouhlovaniZaokrouhlovat->setChecked(V.ZaokrouhlovaniRostlin.Zaokrouhlovat);
    for (size_t k = 0; k < 3; ++k) {
        const auto& p = V.ZaokrouhlovaniRostlin.Nastaveni[k];
        // A limit of zero or less is shown as a blank field; UlozDoVykresu turns a blank field
        // back into 0.
        eZaokrouhlovaniHranice[k]->setText(p.HodnotaOd <= 0 ? QString() : FloatToStr(p.HodnotaOd));
        frZaokrouhlovaniHranice[k]->Nastav({uint8_t(p.Zaokrouhlovani.Smer), p.Zaokrouhlovani.Krok()});
        // a step the frame cannot show (0) stays as it is unless the user changes the frame
        fZaokrouhleni[k] = {p.Zaokrouhlovani, frZaokrouhlovaniHranice[k]->Dej()};
    }
    eVlastniTexturyUlozit->setChecked(V.VlastniTexturyUlozit);
    ePoznamkyZobrazitPoOtevreni->setChecked(V.PoznamkyZobrazitPoOtevreni);
    ePoznamky->setPlainText(V.Poznamky);
    // Loading the sky picture is put off until its page is opened, and it is not needed at all for
    // a plain sky.
    PripravitNahledOblohy = V.OblohaTyp == 1;
    // The colour signals were muted during the filling, so all three samples are marked and
    // redrawn here.
    ObnovVzorky();
    Programove = bylo;
    // filled while the sky page is on view: no page change will load it
    if (PripravitNahledOblohy && isVisible() && Stranky->currentWidget() == pgObloha) ZmenaStranky();
}

// Writes what the dialog shows into V and leaves its other fields alone, except Bleskove3D. The
// caller decides what those others hold: a copy of the project for OK, the initial values when
// saving defaults. The rounding part relies on NactiZVykresu having run before.
void TNastaveniForm::UlozDoVykresu(tVykres& V) {
    V.Realna = xRealna1->isChecked();
    V.Stari = int16_t(EditInteger(xStari, true));
    V.PomVelikost = int16_t(EditInteger(xPomerna, true));
    V.AktDen = int16_t(xAktDen->value());
    V.AktMesic = int16_t(xAktMesic->currentIndex() + 1);
    V.GpsPoziceSirka = ParseGpsCoordinate(eGpsPoziceSirka->text());
    V.GpsPoziceDelka = ParseGpsCoordinate(eGpsPoziceDelka->text());
    V.NadmorskaVyskaNuly = EditFloatOrZero(eNadmorskaVyskaNuly);

    V.NLQ_Pudorys = xNLQ_Pudorys->isChecked();
    V.NLQ_Tahne = xNLQ_Tahne->isChecked();
    V.OdlisitChybne = xOdlisitChybne->isChecked();
    V.DelkyPriNavrhu = xDelkyPriNavrhu->isChecked();
    V.PrubehTerenuTroj = xPrubehTerenuTroj->isChecked();
    V.PrubehTerenuVrst = xPrubehTerenuVrst->isChecked();
    V.PrubehTerenuBody = xPrubehTerenuBody->isChecked();
    // With no button selected the stored value stays, which preserves a value the dialog could not
    // show.
    for (uint8_t i = 0; i < 3; ++i)
        if (xVykacene[i]->isChecked()) V.Vykacene = i;
    V.SilneCaryObr = xSilneCaryObr->isChecked();
    V.SilneCaryPrn = xSilneCaryPrn->isChecked();
    V.SilneCaryNepouzivatPod = EditFloat(xSilneCaryNepouzivatPod, true);
    V.SkupinyJednoduse = xSkupinyJednoduse->isChecked();
    // The check box knows only on and off, so it writes 0 for shown and -1 for hidden.
    V.ZobrazeneSrafovaniXXX = xZobrazitSrafovani->isChecked() ? 0 : -1;
    V.ZobrazitBezpecnostniZony = xZobrazitBezpecnostniZonu->isChecked();

    V.Dratene3D = xDratene3D->isChecked();
    V.BarvaObrysu3DBgra = xBarvaObrysu3D->BarvaBgra();
    V.TloustkaObrysu3D = EditFloat(xTloustkaObrysu3D, true);
    V.ZobrazitKvety = xZobrazitKvety->isChecked();
    V.ZobrazitPlody = xZobrazitPlody->isChecked();
    V.VybarvitHranicePozemku = xVybarvitHranicePozemku->isChecked();
    V.NLQ_D3 = xNLQ_D3->isChecked();
    V.Teren3D = xTeren3D->isChecked();
    V.TexturyBarvou = xTexturyBarvou->isChecked();
    // A frame without a choice leaves the drawing's value as it was.
    if (frKreslitSolitery->JeNastaveno()) V.KreslitSolitery = frKreslitSolitery->Hodnota();
    if (frKreslitSkupiny->JeNastaveno()) V.KreslitSkupiny = frKreslitSkupiny->Hodnota();
    tRezimBarev* rezimy[3] = {&V.BarvyRostliny, &V.BarvyOstatni, &V.BarvyTeren};
    for (size_t i = 0; i < 3; ++i) {
        // A combo box without a selection has index -1; it is raised to 0 so that the cast gives a
        // valid mode.
        rezimy[i]->Rezim = tRezimBarev0(std::max(Barvy[i].eRezim->currentIndex(), 0));
        rezimy[i]->Min = uint8_t(Barvy[i].eMin->value());
        rezimy[i]->Max = uint8_t(Barvy[i].eMax->value());
    }

    V.OblohaTyp = eOblohaTyp1->isChecked() ? 1 : 0;
    V.OblohaBarvaBgra = xOblohaBarva->BarvaBgra();
    V.OblohaNebe = uint8_t(std::max(xOblohaNebe->currentIndex(), 0));
    V.PodkladLetoBarvaBgra = xPodkladLeto->BarvaBgra();
    V.PodkladZimaBarvaBgra = xPodkladZima->BarvaBgra();
    V.PodkladTyp = eZemeTyp1->isChecked() ? 1 : 0;
    // The working materials are copied out, so the drawing does not depend on the dialog's members
    // afterwards.
    V.PodkladLetoMaterial.Assign(&PomMatLeto);
    V.PodkladZimaMaterial.Assign(&PomMatZima);

    V.ZaokrouhlovaniRostlin.Zaokrouhlovat = eZaokrouhlovaniZaokrouhlovat->isChecked();
    for (size_t k = 0; k < 3; ++k) {
        auto& p = V.ZaokrouhlovaniRostlin.Nastaveni[k];
        const QString t = eZaokrouhlovaniHranice[k]->text().trimmed();
        // The field accepts an expression, not just a number, and its result is rounded to a whole
        // count. Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2.
        p.HodnotaOd = t.isEmpty() ? 0 : std::nearbyint(EvaluateExpression(t));
        const tZaokrouhleniVolba z = frZaokrouhlovaniHranice[k]->Dej();
        // Compared with what the frame returned right after loading. If the user did not touch it,
        // the loaded setting is written back exactly, including a step the frame could not show.
        if (z.Smer == fZaokrouhleni[k].second.Smer && z.NaNasobky == fZaokrouhleni[k].second.NaNasobky) {
            p.Zaokrouhlovani = fZaokrouhleni[k].first;
            continue;
        }
        p.Zaokrouhlovani.Smer = tSmerZaokrouhlovani(z.Smer);
        // The step is stored as a whole number of ten-thousandths: 0.5 becomes 5000. Rounding
        // before the cast matters, since a product slightly below 5000 would otherwise be cut to
        // 4999.
        p.Zaokrouhlovani.NaNasobky = int64_t(std::nearbyint(z.NaNasobky * 10000));
    }
    V.VlastniTexturyUlozit = eVlastniTexturyUlozit->isChecked();
    V.PoznamkyZobrazitPoOtevreni = ePoznamkyZobrazitPoOtevreni->isChecked();
    V.Poznamky = ePoznamky->toPlainText();
    // Not shown in the dialog: confirming or saving the settings turns this mode off.
    V.Bleskove3D = false;
}

void TNastaveniForm::aOkExecute() {
    if (!pr) return reject();
    // The widgets are read into a local drawing, so if reading a field ends in an exception, the
    // project keeps all its former settings.
    tVykres v;
    v.Assign(&pr->Vykres);
    // the fields the dialog does not show stay as the project has them
    v.FormatSouradnic = pr->Vykres.FormatSouradnic;
    v.AktTerenIndex = pr->Vykres.AktTerenIndex;
    v.VychoziTerenIndex = pr->Vykres.VychoziTerenIndex;
    v.StdZnacky = pr->Vykres.StdZnacky;
    UlozDoVykresu(v);
    // Must be compared before the next line overwrites the old rounding rules, otherwise they
    // would always look equal. The caller finds in AktualizovatPrvky whether the rules have
    // changed.
    AktualizovatPrvky = !pr->Vykres.ZaokrouhlovaniRostlin.JeStejny(v.ZaokrouhlovaniRostlin);
    pr->Vykres.Assign(&v);
    accept();
}

// A newly constructed tVykres supplies the factory values. They go only into the widgets, so the
// user can still cancel; the project changes with OK.
void TNastaveniForm::aTovarniNastaveniExecute() {
    if (AskYesNoCancel(U("Opravdu chcete obnovit všechna nastavení na hodnoty zadané autory programu?")) != 1) return;
    const tVykres v;
    NactiZVykresu(v);
}

void TNastaveniForm::aUlozitVychoziExecute() {
    if (AskYesNoCancel(U("Opravdu chcete toto nastavení uložit, takže bude v budoucnu automaticky použito pro "
                         "všechny nové projekty?")) != 1)
        return;
    // Starts from a new drawing and not from the project's, so fields the dialog does not show go
    // into the file with their initial values. The open project is not changed by saving defaults.
    tVykres v;
    UlozDoVykresu(v);
    v.SaveToFile(SouborVychozich());
}

void TNastaveniForm::aNacistVychoziExecute() {
    tVykres v;
    const QString soubor = SouborVychozich();
    // A missing data folder and a file that cannot be read end in the same message. The path is
    // tested first, so an empty one never reaches TryToRead.
    if (soubor.isEmpty() || !v.TryToRead(soubor)) {
        ShowWarning(U("Žádné výchozí nastavení dosud nebylo uloženo."));
        return;
    }
    NactiZVykresu(v);
}

// Recomputes the read-only JTSK fields from the texts of the GPS fields. It runs on every change
// of either text, so it must cope with half-written input: when the conversion fails, a question
// mark appears and the convergence is cleared.
void TNastaveniForm::ObnovJtsk() {
    JtskPoint b;
    if (!WgsToJtsk(ParseGpsCoordinate(eGpsPoziceSirka->text()), ParseGpsCoordinate(eGpsPoziceDelka->text()), b)) {
        eSouradniceJtsk->setText(QStringLiteral("?"));
        eKonvergenceJtsk->clear();
        return;
    }
    // Both coordinates are shown with the opposite sign to the one they have in JtskPoint.
    eSouradniceJtsk->setText(FormatCisla(QString::fromUtf8("Y=%.3f  X=%.3f"), {-b.Y, -b.X}));
    // The factor is 180 / pi and turns radians into degrees: 0.1 gives about 5.7296. The sign is
    // reversed for display here too.
    const float k = float(JtskMeridianConvergence(b) * 57.29577951308232);
    eKonvergenceJtsk->setText(FormatCisla(QString::fromUtf8("%.10f"), {double(-k)}));
}

// Loads the sky preview the first time its page comes up after a filling. The flag is cleared
// before loading, so returning to the page does not load the picture again, even if it could not
// be read.
void TNastaveniForm::ZmenaStranky() {
    if (Stranky->currentWidget() != pgObloha || !PripravitNahledOblohy) return;
    PripravitNahledOblohy = false;
    PripravNahledOblohy();
}

// Loads the selected picture in the size of the preview. It reads only the combo box, so the
// callers have to set the selection first.
void TNastaveniForm::PripravNahledOblohy() {
    tWaitCursor hodinky;
    tObloha& obloha = Obloha();
    obloha.Load(tObloha::DejJmenoSouboru(std::max(xOblohaNebe->currentIndex(), 0)), kNahledOblohy.width(),
                kNahledOblohy.height());
    if (!obloha.IsPrepared()) {
        // Without this, the previous picture would remain next to the name of one that failed to
        // load.
        xOblohaNebePreview->clear();
        return;
    }
    // The sky object holds its bytes in the order OpenGL reads them, red
    // first; the preview takes them as such, so its colours come out right.
    const QImage& b = obloha.Bitmap();
    // This image only borrows the pixels of the sky object and copies nothing, so it must not
    // outlive them; the scaled copy made below is independent. The row length is passed on because
    // rows may be padded to more than three bytes per pixel.
    const QImage rgb(b.constBits(), b.width(), b.height(), int(b.bytesPerLine()), QImage::Format_RGB888);
    xOblohaNebePreview->setPixmap(
        QPixmap::fromImage(rgb.scaled(kNahledOblohy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// The chooser starts from the current picture and returns the new number in n; when it is
// cancelled, nothing changes.
void TNastaveniForm::aOblohaVyberExecute() {
    int n = xOblohaNebe->currentIndex();
    if (!VyberSnimekOblohy(this, n)) return;
    const bool bylo = Programove;
    Programove = true;
    xOblohaNebe->setCurrentIndex(n);
    eOblohaTyp1->setChecked(true);
    Programove = bylo;
    // Called directly because setCurrentIndex does not send activated, the signal that otherwise
    // loads the preview.
    PripravNahledOblohy();
}

// Only marks the row and restarts the timer; PrekresliVzorky does the work. The row counts from 0
// here, unlike in NastavProfil.
void TNastaveniForm::ZmenaBarev(int aSkupina) {
    if (Programove) return;
    Barvy[size_t(aSkupina)].Obnovit = true;
    Timer->start();
}

// Redraws the marked rows only. It is called by the timer and also directly, so it stops the timer
// first: a pending tick would find nothing left to do.
void TNastaveniForm::PrekresliVzorky() {
    Timer->stop();
    for (tRadekBarev& r : Barvy) {
        if (!r.Obnovit) continue;
        r.Obnovit = false;
        const QImage b = PrepocitejVzorek(VzorekBarev, r.eMin->value(), r.eMax->value(),
                                          tRezimBarev0(std::max(r.eRezim->currentIndex(), 0)));
        r.xVzorekB->setPixmap(QPixmap::fromImage(b.scaled(54, 36)));
    }
}

// For changes made in bulk under Programove, which leave no row marked.
void TNastaveniForm::ObnovVzorky() {
    for (tRadekBarev& r : Barvy) r.Obnovit = true;
    PrekresliVzorky();
}

// Group and profile count from 1, as the menu passes them; anything outside 1..3 and 1..5 is
// ignored. Group 2 with profile 4 sets the row of other elements to grey from 150 to 255.
void TNastaveniForm::NastavProfil(int aSkupina, int aProfil) {
    struct tProfil {
        tRezimBarev0 Rezim;
        int Min, Max;
    };
    // The order must match the menu texts in the constructor, because only the position connects
    // them.
    static const tProfil kProfily[5] = {{tRezimBarev0::trbStandardni, 0, 255},
                                        {tRezimBarev0::trbStandardni, 150, 255},
                                        {tRezimBarev0::trbSeda, 0, 255},
                                        {tRezimBarev0::trbSeda, 150, 255},
                                        {tRezimBarev0::trbBila, 0, 255}};
    if (aSkupina < 1 || aSkupina > 3 || aProfil < 1 || aProfil > 5) return;
    tRadekBarev& r = Barvy[size_t(aSkupina - 1)];
    const tProfil& p = kProfily[aProfil - 1];
    const bool bylo = Programove;
    Programove = true;
    r.eRezim->setCurrentIndex(int(p.Rezim));
    r.eMin->setValue(p.Min);
    r.eMax->setValue(p.Max);
    Programove = bylo;
    // The handlers were muted above, so the row is marked by hand, and the sample is redrawn at
    // once without the delay.
    r.Obnovit = true;
    PrekresliVzorky();
}

namespace {
// The common part of the two 3D presets: all three rows in the first mode with the range aMin to
// 255, the outline switch and three palette colours. The caller must set Programove, otherwise the
// new sky colour could also switch the sky to the plain colour option, and must refresh the
// samples afterwards.
void NastavPredvolbu3D(TNastaveniForm& f, int aMin, bool aDratene, int aObloha, int aLeto, int aZima) {
    for (tRadekBarev& r : f.Barvy) {
        r.eRezim->setCurrentIndex(0);
        r.eMin->setValue(aMin);
        r.eMax->setValue(255);
    }
    f.xDratene3D->setChecked(aDratene);
    f.xOblohaBarva->SetBarvaBgra(BarvaPalety(aObloha));
    f.xPodkladLeto->SetBarvaBgra(BarvaPalety(aLeto));
    f.xPodkladZima->SetBarvaBgra(BarvaPalety(aZima));
}
}  // namespace

void TNastaveniForm::aDratene3DExecute() {
    if (AskYesNoCancel(U("Chcete nastavit parametry pro drátěné zobrazení (s obrysy, rostliny světlými barvami, "
                         "ostatní prvky světle šedé)?")) != 1)
        return;
    Programove = true;
    // Outlines on and colours lightened: with the minimum at 150, black is shown as 150.
    NastavPredvolbu3D(*this, 150, true, 195, 194, 246);
    Programove = false;
    ObnovVzorky();
}

void TNastaveniForm::aStandardni3DExecute() {
    if (AskYesNoCancel(U("Chcete nastavit standardní parametry pro prostorové zobrazení (kvalitní zobrazení "
                         "rostlin, bez obrysů, normální barvy)?")) != 1)
        return;
    Programove = true;
    // Outlines off and the full range from 0 to 255, which leaves colours unchanged.
    NastavPredvolbu3D(*this, 0, false, 116, 71, 245);
    Programove = false;
    ObnovVzorky();
}

// Both fields are written only after the whole text was split successfully, so a bad text leaves
// the old coordinates in place. An empty clipboard is ignored silently, and a failed split warns
// only when it gives a reason. Setting the texts also updates the JTSK fields.
void TNastaveniForm::aVlozitSouradniceExecute() {
    const QString text = Clipboard().Text();
    if (text.isEmpty()) return;
    QString sirka, delka, chyba;
    if (!SplitGpsText(text, sirka, delka, chyba)) {
        if (!chyba.isEmpty()) ShowWarning(chyba);
        return;
    }
    eGpsPoziceSirka->setText(sirka);
    eGpsPoziceDelka->setText(delka);
}

void TNastaveniForm::OtevriMapu(bool aDruha) {
    const double s = ParseGpsCoordinate(eGpsPoziceSirka->text());
    const double d = ParseGpsCoordinate(eGpsPoziceDelka->text());
    // QString::number writes a decimal point whatever the locale, as a web address needs: 49,1234
    // in the field becomes 49.1234000.
    const QString sirka = QString::number(s, 'f', 7), delka = QString::number(d, 'f', 7);
    // Each placeholder is replaced wherever it occurs, so in the second address the same pair sets
    // both the marker and the centre of the map.
    ShellOpen(aDruha ? QStringLiteral("https://www.google.com/maps/search/?api=1&query=%1,%2").arg(sirka, delka)
                     : QStringLiteral("https://www.openstreetmap.org/?mlat=%1&mlon=%2#map=18/%1/%2").arg(sirka, delka));
}
