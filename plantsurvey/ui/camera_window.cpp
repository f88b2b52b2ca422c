#include "plantsurvey/ui/camera_window.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "plantsurvey/camera_capture.h"
#include "platform/exception_boundary.h"
#include "platform/settings_store.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// What a format is called after its pixel layout.
QString PopisFormatu(uint32_t f) {
    static const std::pair<uint32_t, const char*> kPopisy[] = {
        {FourCC('Y', 'U', 'Y', 'V'), "YUV 4:2:2"}, {FourCC('U', 'Y', 'V', 'Y'), "YUV 4:2:2"},
        {FourCC('Y', 'V', 'Y', 'U'), "YUV 4:2:2"}, {FourCC('N', 'V', '1', '2'), "YUV 4:2:0"},
        {FourCC('Y', 'U', '1', '2'), "YUV 4:2:0"}, {FourCC('Y', 'V', '1', '2'), "YUV 4:2:0"},
        {FourCC('A', 'Y', 'U', 'V'), "YUV 4:4:4"}, {FourCC('R', 'G', 'B', '3'), "RGB 24"},
        {FourCC('B', 'G', 'R', '3'), "RGB 24"},    {FourCC('B', 'G', 'R', '4'), "RGB 32"},
        {FourCC('X', 'R', '2', '4'), "RGB 32"},    {FourCC('A', 'R', '2', '4'), "ARGB 32"},
        {FourCC('R', 'G', 'B', 'P'), "RGB 565"},   {FourCC('R', 'G', 'B', 'O'), "RGB 555"},
        {FourCC('G', 'R', 'E', 'Y'), "Y 8"}};
    for (const auto& [k, t] : kPopisy)
        if (k == f) return QString::fromLatin1(t);
    return {};
}

/// The round picture buttons of the bottom panel.
QPushButton* KulateTlacitko(QWidget* rodic, QStyle::StandardPixmap obrazek, const QString& hint) {
    auto* b = new QPushButton(rodic);
    b->setFixedSize(37, 37);
    b->setIcon(rodic->style()->standardIcon(obrazek));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral("QPushButton { border-radius: 18px; border: 1px solid palette(mid); }"));
    return b;
}

}  // namespace

TFotoaparatForm::TFotoaparatForm(QWidget* parent, const QString& aRegistryPathForSettings)
    : QDialog(parent), RegistryPathForSettings(aRegistryPathForSettings) {
    setObjectName(QStringLiteral("TFotoaparatForm"));
    setWindowTitle(U("Fotografie"));
    resize(624, 441);
    if (!RegistryPathForSettings.isEmpty()) {
        VychoziZarizeni = SettingsStore().ReadString(RegistryPathForSettings, QStringLiteral("Device")).value_or(QString());
        VychoziRozliseni =
            SettingsStore().ReadString(RegistryPathForSettings, QStringLiteral("Resolution")).value_or(QString());
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    pxNahled = new QWidget(this);
    pxNahled->setObjectName(QStringLiteral("pxNahled"));
    pxNahled->setAttribute(Qt::WA_OpaquePaintEvent);
    pxNahled->installEventFilter(this);
    auto* ln = new QVBoxLayout(pxNahled);
    lBezKamery = new QLabel(U("K počítači není připojena žádná kamera."), pxNahled);
    lBezKamery->setAlignment(Qt::AlignCenter);
    lBezKamery->setStyleSheet(QStringLiteral("color: white;"));
    lBezKamery->hide();
    ln->addWidget(lBezKamery);
    l->addWidget(pxNahled, 1);

    pNastaveni = new QWidget(this);
    auto* g = new QGridLayout(pNastaveni);
    eZarizeni = new QComboBox(pNastaveni);
    eZarizeni->setObjectName(QStringLiteral("eZarizeni"));
    eRozliseni = new QComboBox(pNastaveni);
    eRozliseni->setObjectName(QStringLiteral("eRozliseni"));
    auto* l1 = new QLabel(U("Zařízení:"), pNastaveni);
    auto* l2 = new QLabel(U("Rozlišení:"), pNastaveni);
    l1->setBuddy(eZarizeni);
    l2->setBuddy(eRozliseni);
    g->addWidget(l1, 0, 0);
    g->addWidget(eZarizeni, 0, 1);
    g->addWidget(l2, 1, 0);
    g->addWidget(eRozliseni, 1, 1);
    g->setColumnStretch(1, 1);
    pNastaveni->hide();
    l->addWidget(pNastaveni);

    auto* pDolni = new QWidget(this);
    auto* ld = new QHBoxLayout(pDolni);
    ld->setContentsMargins(8, 4, 8, 6);
    btnNastaveni = KulateTlacitko(pDolni, QStyle::SP_FileDialogDetailedView, U("Nastavení"));
    btnOk = KulateTlacitko(pDolni, QStyle::SP_DialogApplyButton, U("Vyfotit"));
    btnStorno = KulateTlacitko(pDolni, QStyle::SP_DialogCancelButton, U("Storno"));
    ld->addWidget(btnNastaveni);
    ld->addStretch(1);
    ld->addWidget(btnOk);
    ld->addStretch(1);
    ld->addWidget(btnStorno);
    l->addWidget(pDolni);

    aOk = new QAction(U("&OK"), this);
    aOk->setShortcut(Qt::Key_F9);
    aOk->setToolTip(U("Vyfotit"));
    addAction(aOk);
    connect(aOk, &QAction::triggered, this, Guarded([this] {
                if (MinulySnimekBitmap.width() <= 0 || MinulySnimekBitmap.height() <= 0) return;
                PorizenaFotografie = MinulySnimekBitmap.copy();
                fKamera->StopBurst();
                accept();
            }));
    connect(btnOk, &QPushButton::clicked, aOk, &QAction::trigger);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNastaveni, &QPushButton::clicked, this, [this] { pNastaveni->setVisible(!pNastaveni->isVisible()); });

    Zarizeni = std::make_unique<TCameraDeviceDetailsList>();
    fKamera = std::make_unique<TCameraCaptureAsync>();
    fKamera->FOnFrameDataFound = [this](QByteArray& s) { SnimekPrisel(s); };
    Zarizeni->PopulateList();
    fPlneni = true;
    int vybrane = Zarizeni->Count() > 0 ? 0 : -1;
    for (int i = 0; i < Zarizeni->Count(); ++i) {
        eZarizeni->addItem((*Zarizeni)[i].sUniqueName);
        if (!VychoziZarizeni.isEmpty() && (*Zarizeni)[i].sSymbolicLink == VychoziZarizeni) vybrane = i;
    }
    VychoziZarizeni.clear();
    eZarizeni->setCurrentIndex(vybrane);
    fPlneni = false;
    lBezKamery->setVisible(Zarizeni->Count() == 0);
    connect(eZarizeni, &QComboBox::currentIndexChanged, this, Guarded([this] {
                if (!fPlneni) OtevriZarizeni();
            }));
    connect(eRozliseni, &QComboBox::currentIndexChanged, this, Guarded([this] {
                if (!fPlneni) PouzijRozliseni();
            }));
    OtevriZarizeni();
}

TFotoaparatForm::~TFotoaparatForm() {
    if (fKamera) fKamera->StopBurst();
    fKamera.reset();
}

void TFotoaparatForm::VymazNahled() {
    MinulySnimekBitmap = QImage();
    pxNahled->update();
}

void TFotoaparatForm::SpustCteni() {
    fKamera->FListenerReady = true;
    if (!fKamera->BurstEnabled()) fKamera->StartBurst();
}

void TFotoaparatForm::OtevriZarizeni() {
    fKamera->StopBurst();
    fKamera->CloseSource();
    QThread::msleep(200);  // frames on their way settle before the device closes
    VymazNahled();
    const int i = eZarizeni->currentIndex();
    if (i >= 0 && i < Zarizeni->Count()) {
        AktualizujOk();
        fKamera->OpenDeviceSource((*Zarizeni)[i].sSymbolicLink);
        NaplnRozliseni();
    }
    AktualizujOk();
    SpustCteni();
}

void TFotoaparatForm::NaplnRozliseni() {
    const QString chtene = !VychoziRozliseni.isEmpty() ? VychoziRozliseni : eRozliseni->currentText();
    VychoziRozliseni.clear();
    fPlneni = true;
    eRozliseni->clear();
    if (fKamera->GetSourceOpen())
        for (const TVideoFormat& f : fKamera->VideoFormats()) {
            // a layout without a name gets no line; the line keeps its format's index
            const QString popis = PopisFormatu(f.oSubType);
            if (popis.isEmpty()) continue;
            eRozliseni->addItem(QStringLiteral("(4CC: %1)  %2 x %3   (fps: %4)   %5 ")
                                    .arg(FourCCText(f.oSubType))
                                    .arg(f.iFrameWidth)
                                    .arg(f.iFrameHeigth)
                                    .arg(f.iFramesPerSecond)
                                    .arg(popis),
                                int(&f - fKamera->VideoFormats().data()));
        }
    eRozliseni->setCurrentIndex(-1);
    fPlneni = false;
    if (!chtene.isEmpty()) {
        const int r = eRozliseni->findText(chtene);
        if (r >= 0) {
            fPlneni = true;
            eRozliseni->setCurrentIndex(r);
            fPlneni = false;
            PouzijRozliseni();
        }
    }
}

void TFotoaparatForm::PouzijRozliseni() {
    if (fKamera->BurstEnabled()) {
        fKamera->StopBurst();
        QThread::msleep(200);
    }
    VymazNahled();
    AktualizujOk();
    if (eRozliseni->currentIndex() >= 0) fKamera->SetVideoFormat(eRozliseni->currentData().toInt());
    SpustCteni();
}

void TFotoaparatForm::SnimekPrisel(QByteArray& aSoubor) {
    fKamera->FListenerReady = false;
    MinulySnimekStream = std::move(aSoubor);
    aSoubor.clear();
    MinulySnimekBitmap = QImage::fromData(MinulySnimekStream, "BMP");
    AktualizujOk();
    pxNahled->update();
    // the next frame only after what this one caused has been worked off
    QTimer::singleShot(0, this, [this] {
        if (fKamera) fKamera->FListenerReady = true;
    });
}

void TFotoaparatForm::AktualizujOk() {
    const bool ok = MinulySnimekBitmap.width() > 0 && MinulySnimekBitmap.height() > 0;
    aOk->setEnabled(ok);
    btnOk->setEnabled(ok);
}

bool TFotoaparatForm::eventFilter(QObject* o, QEvent* e) {
    if (o == pxNahled && e->type() == QEvent::Paint) {
        QPainter p(pxNahled);
        p.fillRect(pxNahled->rect(), Qt::black);
        if (!MinulySnimekBitmap.isNull()) {
            const double k = std::min({1.0, double(pxNahled->width()) / MinulySnimekBitmap.width(),
                                       double(pxNahled->height()) / MinulySnimekBitmap.height()});
            const int w = int(std::lround(MinulySnimekBitmap.width() * k));
            const int h = int(std::lround(MinulySnimekBitmap.height() * k));
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect((pxNahled->width() - w) / 2, (pxNahled->height() - h) / 2, w, h), MinulySnimekBitmap);
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFotoaparatForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (pNastaveni->isVisible()) {
            pNastaveni->hide();
            return;
        }
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFotoaparatForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    PorizenaFotografie = QImage();
    AktualizujOk();
}

void TFotoaparatForm::done(int r) {
    fKamera->StopBurst();
    UlozNastaveni();
    QDialog::done(r);
}

void TFotoaparatForm::UlozNastaveni() {
    if (RegistryPathForSettings.isEmpty()) return;
    const int i = eZarizeni->currentIndex();
    SettingsStore().WriteString(RegistryPathForSettings, QStringLiteral("Device"),
                                i >= 0 && i < Zarizeni->Count() ? (*Zarizeni)[i].sSymbolicLink : QString());
    SettingsStore().WriteString(RegistryPathForSettings, QStringLiteral("Resolution"),
                                eRozliseni->currentIndex() >= 0 ? eRozliseni->currentText() : QString());
}
