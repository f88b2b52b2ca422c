/*
 * Shows a plant's vector shape in a resizable modal window. UkazVelkyNahled builds the dialog,
 * passes the data through Nastav and blocks until the window closes. The drawing widget keeps no
 * plant data of its own: it reads the form's fields at each paint, so changed fields show only
 * after that widget is updated.
 */
#include "plantdb/ui/enlarged_shape_preview.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "canvas/gl_context.h"
#include "core/ui/colour_swatch.h"
#include "plantdb/vector_shape_preview.h"

namespace {

class tPlochaVzhledu : public QWidget {
public:
    explicit tPlochaVzhledu(TVzhledVelkyForm* f, QWidget* rodic) : QWidget(rodic), fForm(f) {
        setObjectName(QStringLiteral("pxVzhled"));
        // Qt then skips clearing the background, so paintEvent has to cover the whole rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        tDrevinaVdfNahledDataObj n(fForm->VDFTvar, fForm->TvarKoruny, fForm->Sirka, fForm->Vyska, fForm->BarvaListu,
                                   fForm->BarvaKmene);
        // The offscreen surface and its size live in the form, so they outlast a single paint.
        n.ZobrazNahled(p, rect(), fForm->Pozadi->BarvaBgra(), fForm->GlPlatnoDreviny, fForm->GlPlatnoSirka,
                       fForm->GlPlatnoVyska);
    }

private:
    TVzhledVelkyForm* fForm;
};

}  // namespace

TVzhledVelkyForm::TVzhledVelkyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Zvětšený vzhled rostliny"));
    setMinimumSize(100, 100);
    resize(365, 400);
    auto* l = new QVBoxLayout(this);
    Panel = new QWidget(this);
    Panel->setAutoFillBackground(true);
    auto* lp = new QVBoxLayout(Panel);
    Nahled = new tPlochaVzhledu(this, Panel);
    lp->addWidget(Nahled);
    l->addWidget(Panel, 1);
    auto* dole = new QHBoxLayout;
    Pozadi = new tBarva(this);
    Pozadi->SetCaption(QString::fromUtf8("Barva pozadí"));
    Pozadi->SetBarvaBgra(0xFFFFFFFFu);
    Pozadi->setMinimumSize(110, 24);
    dole->addWidget(Pozadi);
    dole->addStretch(1);
    auto* zavrit = new QPushButton(QString::fromUtf8("&Zavřít"), this);
    zavrit->setDefault(true);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    dole->addWidget(zavrit);
    l->addLayout(dole);
    auto barvaPanelu = [this] {
        QPalette pal = Panel->palette();
        const TAlphaColor c = Pozadi->BarvaBgra();
        // Splits 0xAARRGGBB and drops the alpha: 0xFFFF8000 gives 255, 128, 0.
        pal.setColor(QPalette::Window, QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
        Panel->setPalette(pal);
        Nahled->update();
    };
    connect(Pozadi, &tBarva::OnChange, this, barvaPanelu);
    // The starting white was set before the connection existed, so the panel is coloured once by
    // hand.
    barvaPanelu();
}

// Defined here because the header only forward-declares tGlOffscreenSurface, and unique_ptr needs
// the complete type to delete it.
TVzhledVelkyForm::~TVzhledVelkyForm() = default;

void TVzhledVelkyForm::Nastav(const tTvar& aTvarKoruny, tVDFtvar* aVDFTvar, float aSirka, float aVyska,
                              uint8_t aBarvaListu, uint8_t aBarvaKmene) {
    TvarKoruny = aTvarKoruny;
    // Only the pointer is kept, so the shape must live as long as the form may paint.
    VDFTvar = aVDFTvar;
    Sirka = aSirka;
    Vyska = aVyska;
    BarvaListu = aBarvaListu;
    BarvaKmene = aBarvaKmene;
    Nahled->update();
}

void TVzhledVelkyForm::closeEvent(QCloseEvent* e) {
    GlPlatnoDreviny.reset();
    // Cleared together with the surface, so the size never describes one that is gone.
    GlPlatnoSirka = GlPlatnoVyska = 0;
    QDialog::closeEvent(e);
}

void UkazVelkyNahled(tVDFtvar* aTvar, const tTvar& TvarKoruny, float aSirka, float aVyska, uint8_t BarvaListu,
                     uint8_t BarvaKmene, QWidget* aOwner) {
    TVzhledVelkyForm f(aOwner);
    f.Nastav(TvarKoruny, aTvar, aSirka, aVyska, BarvaListu, BarvaKmene);
    // An owner window at 100, 100 sized 800 x 600 has its centre at 499, 399; less 182, 199 for a
    // 365 x 400 dialog, this moves it to 317, 200.
    if (aOwner && aOwner->window()) f.move(aOwner->window()->geometry().center() - f.rect().center());
    f.exec();
}
