/*
 * Shows a plant's photos side by side in a strip that scrolls sideways, reading them in a
 * background thread. NechNacistFotky stores what to show and ZacniNacitat clears the strip,
 * gathers the photos and starts a reader, whose queued signals append one label per picture and at
 * last mark the plant as loaded. Each reader has a number, and signals with another number than
 * FotoReaderId are ignored, so a stopped reader cannot add to a newer strip. FotkyX is the right
 * end of the laid out pictures, from which the arrows and the scroll limits are worked out. Clicks
 * on the labels arrive through the event filter and go to the callbacks set by Nastav.
 */
#include "plantdb/ui/plant_photo_strip.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "canvas/image_files.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/photo_reader.h"
#include "plantdb/plant_databank.h"

namespace {

// The name of the property in which a label carries its tFotka pointer; the event filter
// recognises photo labels by it.
constexpr char kFotka[] = "fotka";

QToolButton* Sipka(QWidget* rodic, QAction* a, Qt::ArrowType smer) {
    auto* b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setArrowType(smer);
    // Holding the button scrolls on: after 100 ms the action repeats every 50 ms.
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(100);
    b->setAutoRepeatInterval(50);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    b->setFixedWidth(23);
    return b;
}

}  // namespace

TfrFotografieRostlinyFrame::TfrFotografieRostlinyFrame(QWidget* parent) : QFrame(parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    pFoto = new QWidget(this);
    pFoto->setObjectName(QStringLiteral("pFoto"));
    l->addWidget(pFoto);
    auto* lf = new QHBoxLayout(pFoto);
    lf->setContentsMargins(0, 0, 0, 0);
    lf->setSpacing(2);
    aFotkyDoleva = new QAction(QString::fromUtf8("Zobrazit předchozí fotografie"), this);
    aFotkyDoleva->setToolTip(aFotkyDoleva->text());
    aFotkyDoprava = new QAction(QString::fromUtf8("Zobrazit další fotografie"), this);
    aFotkyDoprava->setToolTip(aFotkyDoprava->text());
    bFotkyDoleva = Sipka(pFoto, aFotkyDoleva, Qt::LeftArrow);
    bFotkyDoprava = Sipka(pFoto, aFotkyDoprava, Qt::RightArrow);
    FotoAreaOuter = new QWidget(pFoto);
    FotoAreaOuter->setObjectName(QStringLiteral("FotoAreaOuter"));
    FotoAreaOuter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    FotoAreaOuter->setMinimumHeight(40);
    FotoAreaOuter->installEventFilter(this);
    // FotoArea is in no layout on purpose: it is moved and widened by hand inside FotoAreaOuter,
    // which shows a part of it.
    FotoArea = new QWidget(FotoAreaOuter);
    FotoArea->setObjectName(QStringLiteral("FotoArea"));
    lf->addWidget(bFotkyDoleva);
    lf->addWidget(FotoAreaOuter, 1);
    lf->addWidget(bFotkyDoprava);
    pFoto->installEventFilter(this);
    // The left arrow moves the content to the right, hence the positive step.
    connect(aFotkyDoleva, &QAction::triggered, this, [this] { PosunFotky(Krok()); });
    connect(aFotkyDoprava, &QAction::triggered, this, [this] { PosunFotky(-Krok()); });

    TimerFoto = new QTimer(this);
    TimerFoto->setInterval(500);
    TimerFoto->setSingleShot(true);
    connect(TimerFoto, &QTimer::timeout, this, [this] { ZacniNacitat(false); });

    mObrazek = new QMenu(this);
    aKopirovat = mObrazek->addAction(QString::fromUtf8("&Kopírovat do schránky"));
    // The photo is taken from fMenuPro when the action is chosen, as one menu serves all the
    // labels.
    connect(aKopirovat, &QAction::triggered, this, [this] { KopirovatDoSchranky(fMenuPro); });
    OldPanelHeight = pFoto->height();
    AktualizujSipky();
}

// The reader thread has to end before the frame it reports to is gone.
TfrFotografieRostlinyFrame::~TfrFotografieRostlinyFrame() { ZastavCteni(); }

void TfrFotografieRostlinyFrame::Nastav(tKliknuti aFotkyKliknuti, tKliknuti aFotkyKliknutiPravym,
                                        tNastavOverlay aFotkyNastavOverlay, bool aAutoKliknoutNaPrvni,
                                        bool aVytvoritOverlay) {
    fFotkyKliknuti = std::move(aFotkyKliknuti);
    fFotkyKliknutiPravym = std::move(aFotkyKliknutiPravym);
    fFotkyNastavOverlay = std::move(aFotkyNastavOverlay);
    fFotkyAutoKliknoutNaPrvni = aAutoKliknoutNaPrvni;
    fVytvoritOverlay = aVytvoritOverlay;
}

void TfrFotografieRostlinyFrame::NechNacistFotky(int aRostlina, const tDrevinyMale* aProjekt,
                                                 bool aVynutitNacteniStejneRostliny, bool aPovolitVlastni,
                                                 bool aPovolitQuv, bool aPovolitJehlicnany,
                                                 tTypyFotekSet aPovoleneTypy) {
    // The old reader is asked to stop before the new request is stored, which shortens the wait in
    // ZacniNacitat. When the plant is already fully loaded and the load is not forced, that method
    // returns at once and the strip stays as it is.
    if (FotoReader) FotoReader->requestInterruption();
    fRostlina = aRostlina;
    fProjekt = aProjekt;
    fPovolitVlastni = aPovolitVlastni;
    fPovolitQuv = aPovolitQuv;
    fPovolitJehlicnany = aPovolitJehlicnany;
    fPovoleneTypy = aPovoleneTypy;
    FotkyVstupniSeznam.reset();
    ZacniNacitat(aVynutitNacteniStejneRostliny);
}

void TfrFotografieRostlinyFrame::NechNacistFotky(int aRostlina, const std::vector<const tFotka*>& aSeznamFotek) {
    if (FotoReader) FotoReader->requestInterruption();
    fRostlina = aRostlina;
    // The list is copied but its photos are not: the labels keep the pointers, so the photos must
    // live as long as they are shown. The allowed kinds stored by the other overload still apply
    // to this list.
    FotkyVstupniSeznam = std::make_unique<std::vector<const tFotka*>>(aSeznamFotek);
    ZacniNacitat(false);
}

// Forgetting the loaded plant lets the delayed load run for the same plant again. Each call starts
// the 500 ms anew, so a quick series of calls ends in a single load.
void TfrFotografieRostlinyFrame::ObnovFotky(bool aNacistNove) {
    TimerFoto->stop();
    FotkyNactenyPro = -1;
    FotkyX = 0;
    ZastavCteni();
    UvolniObrazky();
    AktualizujSipky();
    if (aNacistNove) TimerFoto->start();
}

void TfrFotografieRostlinyFrame::UvolniObrazky() {
    // Overlays and pictures are both direct children of FotoArea, so neither goes with the other
    // and both lists are deleted.
    for (QLabel* o : OverlayObj) delete o;
    for (QLabel* o : FotkyObj) delete o;
    OverlayObj.clear();
    FotkyObj.clear();
}

void TfrFotografieRostlinyFrame::ZastavCteni() {
    if (!FotoReader) return;
    FotoReader->requestInterruption();
    // The interruption is only a request, and a QThread object must not be destroyed while its
    // thread runs, so the caller is blocked here until it ends, for up to 60 seconds.
    FotoReader->wait(60000);
    FotoReader.reset();
    ++FotoReaderId;  // what the stopped reader has still queued is ignored
}

void TfrFotografieRostlinyFrame::ZacniNacitat(bool aVynutit) {
    if (!aVynutit && fRostlina == FotkyNactenyPro) return;
    ZastavCteni();
    UvolniObrazky();
    FotoArea->move(0, 0);
    FotkyX = 0;
    // The gap is a twelfth of the height, kept within 1 to 16: a height of 120 gives 10, 40 gives
    // 3, and 300 gives 16 instead of 25.
    fMezeraMeziFotkami = std::clamp(FotoAreaOuter->height() / 12, 1, 16);
    AktualizujSipky();
    // The plant counts as loaded only when FotkyNacteny reports the end, so a load that was broken
    // off is not taken for a finished one.
    FotkyNactenyPro = -1;
    FotkySeNacitajiPro = fRostlina;
    if (fRostlina < 0) return;

    std::vector<const tFotka*> seznam;
    // A list given by the caller goes before the photos of the databank.
    if (FotkyVstupniSeznam) {
        seznam = *FotkyVstupniSeznam;
    } else {
        const tDrevina* d = Banka ? Banka->RStrom_P(fRostlina, fProjekt) : nullptr;
        if (!d) return;
        SeberFotkyRostliny(*d, fPovolitVlastni, fPovolitQuv, fPovolitJehlicnany, seznam);
    }
    // An empty set of kinds lets all photos through. Otherwise kinds above 15 are dropped without
    // asking the set.
    if (!fPovoleneTypy.Empty())
        std::erase_if(seznam, [this](const tFotka* f) { return int(f->Typ) > 15 || !fPovoleneTypy.Contains(f->Typ); });
    if (seznam.empty()) return;

    ++FotoReaderId;
    auto r = std::make_unique<tFotoReader>(true, FotoReaderId);
    // The pictures are read for the present panel height, at least 16, and twice that width: a
    // panel 120 high asks for 240 x 120. This is why a change of height needs a new load.
    const int h = std::max(pFoto->height(), 16);
    r->PozadovaneRozmery(2 * h, h, true);
    for (const tFotka* f : seznam) r->PridejKNacteni(f->Soubor, const_cast<tFotka*>(f));
    fNacitane = seznam;
    // Queued, so that the labels are made in the frame's own thread. A signal may therefore arrive
    // after its reader was stopped, which the check of the number catches.
    connect(r.get(), &tFotoReader::FotkaNactena, this, &TfrFotografieRostlinyFrame::PridejNactenouFotku,
            Qt::QueuedConnection);
    connect(r.get(), &tFotoReader::FotkyNacteny, this, &TfrFotografieRostlinyFrame::FotkyNacteny, Qt::QueuedConnection);
    FotoReader = std::move(r);
    FotoReader->start(QThread::LowPriority);
}

void TfrFotografieRostlinyFrame::PridejNactenouFotku(int aPoradi, int aId) {
    if (aId != FotoReaderId || !FotoReader) return;
    const QImage b = FotoReader->DejNactenouFotku(aPoradi);
    // A picture that could not be read takes no place and leaves no gap.
    if (b.isNull()) return;
    const tFotka* f = static_cast<const tFotka*>(FotoReader->DejDataFotky(aPoradi));
    // The gap goes before every picture but the first. With a gap of 10 and widths 160 and 120 the
    // first lies at 0 and the second at 170, and FotkyX ends at 290.
    if (FotkyX > 0) FotkyX += fMezeraMeziFotkami;
    auto* img = new QLabel(FotoArea);
    img->setPixmap(QPixmap::fromImage(b));
    img->resize(b.size());
    img->move(FotkyX, (FotoArea->height() - b.height()) / 2);
    img->setProperty(kFotka, QVariant::fromValue(static_cast<void*>(const_cast<tFotka*>(f))));
    img->setCursor(Qt::PointingHandCursor);
    const QString hint = f && f->Fotky ? f->Fotky->Jmeno + QStringLiteral(" - ") + NazevTypuFotky(f->Typ)
                                       : NazevTypuFotky(f ? f->Typ : tTypyFotek::tfRuzne);
    img->setToolTip(hint);
    img->installEventFilter(this);
    img->show();
    FotkyObj.push_back(img);
    // The overlay covers the picture exactly and takes its mouse events, so it carries the same
    // photo and event filter. It is added in step with the picture, and KlikniNaDalsiFotku relies
    // on the equal indexes.
    if (fVytvoritOverlay) {
        auto* o = new QLabel(FotoArea);
        o->setGeometry(img->geometry());
        o->setAlignment(Qt::AlignCenter);
        o->setAttribute(Qt::WA_TranslucentBackground);
        o->setProperty(kFotka, img->property(kFotka));
        o->setCursor(Qt::PointingHandCursor);
        o->setToolTip(hint);
        o->installEventFilter(this);
        if (fFotkyNastavOverlay) fFotkyNastavOverlay(o, f);
        o->show();
        OverlayObj.push_back(o);
    }
    // The area grows in whole screen widths, so it is not resized for every photo: on a screen
    // 1920 wide a right edge at 500 needs 1920, and one at 2000 needs 3840. It is never narrowed
    // here.
    const int sirkaObrazovky = std::max(screen() ? screen()->size().width() : 1920, 1);
    const int w = sirkaObrazovky * ((img->x() + img->width()) / sirkaObrazovky + 1);
    if (FotoArea->width() < w) FotoArea->resize(w, FotoAreaOuter->height());
    FotkyX = img->x() + img->width();
    AktualizujSipky();
    // The size is 1 only just after the first picture was added, so the automatic click comes once
    // per load.
    if (fFotkyAutoKliknoutNaPrvni && FotkyObj.size() == 1 && fFotkyKliknuti) fFotkyKliknuti(img, f);
}

void TfrFotografieRostlinyFrame::FotkyNacteny(int aId) {
    if (aId != FotoReaderId || !FotoReader) return;
    // Takes the plant for which this load was started, which from now on spares an unforced load
    // of the same plant.
    FotkyNactenyPro = FotkySeNacitajiPro;
    AktualizujSipky();
}

void TfrFotografieRostlinyFrame::AktualizujSipky() {
    // An arrow is enabled only when the pictures are wider than the view and some are hidden on
    // its side. With a view of 300 and pictures up to 700, position 0 enables just the right arrow
    // and -400 just the left.
    const int w = FotoAreaOuter->width();
    aFotkyDoleva->setEnabled(w < FotkyX && FotoArea->x() < 0);
    aFotkyDoprava->setEnabled(w < FotkyX && FotoArea->x() + FotkyX > w);
}

// A fifth of the height, at least 5 pixels: 24 for a strip 120 high.
int TfrFotografieRostlinyFrame::Krok() const { return std::max(FotoArea->height() / 5, 5); }

// Moves the strip by d pixels and also fits its height to the view, so a call with 0 serves after
// a resize. The position stays between the one that shows the last picture's end and 0: for a view
// of 300 and pictures up to 700, a step of -24 from -390 stops at -400. Pictures that fit the view
// stay at 0.
void TfrFotografieRostlinyFrame::PosunFotky(int d) {
    FotoArea->setGeometry(FotoArea->x(), 0, std::max(FotoArea->width(), 1), FotoAreaOuter->height());
    const int x = std::clamp(FotoArea->x() + d, std::min(FotoAreaOuter->width() - FotkyX, 0), 0);
    FotoArea->move(x, 0);
    AktualizujSipky();
}

const tFotka* TfrFotografieRostlinyFrame::FotkaObrazku(const QObject* o) const {
    if (!o) return nullptr;
    const QVariant v = o->property(kFotka);
    return v.isValid() ? static_cast<const tFotka*>(v.value<void*>()) : nullptr;
}

void TfrFotografieRostlinyFrame::KlikniNaDalsiFotku(QLabel* aOd, int aKrok) {
    const int n = int(FotkyObj.size());
    if (n == 0 || !fFotkyKliknuti) return;
    // The label may be a picture or an overlay; the index of an overlay is carried over to the
    // pictures. A label found in neither list counts as the first photo.
    auto it = std::find(FotkyObj.begin(), FotkyObj.end(), aOd);
    if (it == FotkyObj.end())
        it = std::find(OverlayObj.begin(), OverlayObj.end(), aOd) - OverlayObj.begin() + FotkyObj.begin();
    const int i = it < FotkyObj.end() ? int(it - FotkyObj.begin()) : 0;
    // The remainder is taken twice because in C++ it is negative for a negative number: from the
    // first of 5 photos a step of -1 gives -1, then 4, the last photo.
    QLabel* dalsi = FotkyObj[size_t(((i + aKrok) % n + n) % n)];
    fFotkyKliknuti(dalsi, FotkaObrazku(dalsi));
}

void TfrFotografieRostlinyFrame::KopirovatDoSchranky(const QObject* aObrazek) {
    const tFotka* f = FotkaObrazku(aObrazek);
    // Also covers a nil label, for which FotkaObrazku returns nil.
    if (!f) return;
    try {
        const QString pripona = QFileInfo(f->Soubor).suffix().toUpper();
        QImage obraz;
        if (pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG")) {
            // The file is read again, because the label holds a picture only as large as the
            // strip. A JPEG is limited to 4000 pixels a side, so 6000 x 4500 ends as 4000 x 3000;
            // other formats keep their full size.
            obraz = LoadJpegFileScaled(f->Soubor, 4000, 4000).Bitmap;
            // the scaled decode keeps at least the wanted size: the rest is shrunk to fit
            if (obraz.width() > 4000 || obraz.height() > 4000)
                obraz = obraz.scaled(4000, 4000, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        } else {
            obraz.load(f->Soubor);
        }
        // When nothing could be read the clipboard keeps its old content.
        if (obraz.isNull()) return;
        QApplication::clipboard()->setImage(obraz);
    } catch (const std::exception& e) {
        ShowWarning(ExceptionMessage(e));
    }
}

bool TfrFotografieRostlinyFrame::eventFilter(QObject* o, QEvent* e) {
    if (o == FotoAreaOuter && e->type() == QEvent::Resize) {
        PosunFotky(0);
    } else if (o == pFoto && e->type() == QEvent::Resize) {
        // Only a new height calls for reading the pictures again; a new width merely changes what
        // part of the strip is seen.
        if (pFoto->height() != OldPanelHeight) {
            OldPanelHeight = pFoto->height();
            if (fRostlina >= 0) ZacniNacitat(true);
        }
    } else if (const tFotka* f = FotkaObrazku(o); f && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && fFotkyKliknuti) fFotkyKliknuti(static_cast<QLabel*>(o), f);
        // The release is used up here for every mouse button, though only the left one calls the
        // callback.
        return true;
    } else if (f && e->type() == QEvent::ContextMenu) {
        auto* c = static_cast<QContextMenuEvent*>(e);
        if (fFotkyKliknutiPravym) fFotkyKliknutiPravym(static_cast<QLabel*>(o), f);
        // Set just for the time the menu is open: exec returns after the choice, and the copy
        // action reads the label in between.
        fMenuPro = o;
        mObrazek->exec(c->globalPos());
        fMenuPro = nullptr;
        return true;
    }
    return QFrame::eventFilter(o, e);
}
