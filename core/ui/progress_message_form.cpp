/*
 * Shows a window while long work runs and lets that work ask whether to go on. The work calls
 * Pokracovat repeatedly; the call moves the bar and now and then runs the event loop, where a
 * click or Esc reaches Prerus and sets a flag. The flag comes back as the return value, and the
 * work itself has to stop on false. tPrubehSOknemPozdeji passes the same calls on to a window it
 * creates late.
 */
#include "core/ui/progress_message_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

/// The bar of the window. While how far the work is cannot be told (a wait
/// for a server), it shows a block a fifth of its width running to and fro:
/// the style's own bar of unknown progress is a full bar, which reads as
/// work that is done.
class tPruhPrubehu final : public QProgressBar {
public:
    // The block's place follows from the time since construction, not from the number of repaints.
    explicit tPruhPrubehu(QWidget* aRodic) : QProgressBar(aRodic) { fOd.start(); }

protected:
    void paintEvent(QPaintEvent* e) override {
        // Equal limits mean unknown progress; Pokracovat sets them with setRange(0, 0).
        if (maximum() != minimum()) {
            QProgressBar::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionProgressBar o;
        initStyleOption(&o);
        // The range 0 to 1 replaces the equal limits, which a style would draw as its own busy
        // bar. Progress 0 gives an empty groove, and progress 1 below fills the block's small
        // rectangle.
        o.minimum = 0;
        o.maximum = 1;
        o.progress = 0;
        p.drawControl(QStyle::CE_ProgressBarGroove, o);
        const QRect r = style()->subElementRect(QStyle::SE_ProgressBarContents, &o, this);
        // there and back in 1.6 s
        constexpr int64_t kTam = 800;
        const int64_t t = fOd.elapsed() % (2 * kTam);
        // At t = 400 the part is 0.5 on the way there, and at t = 1200 it is (1600 - 1200) / 800 =
        // 0.5 on the way back.
        const double cast = double(t < kTam ? t : 2 * kTam - t) / kTam;
        const int sirka = std::max(1, r.width() / 5);
        // In contents 200 pixels wide the block is 40 wide and its left edge moves by 0 to 160.
        o.rect = QRect(r.left() + int((r.width() - sirka) * cast), r.top(), sirka, r.height());
        o.progress = 1;
        p.drawControl(QStyle::CE_ProgressBarContents, o);
    }

private:
    QElapsedTimer fOd;
};

}  // namespace

THlaseniOPrubehuForm::THlaseniOPrubehuForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HlaseniOPrubehuForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::NonModal);
    auto* l = new QHBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    eText = new QLabel(QStringLiteral("Prosím počkejte..."), this);
    eText->setWordWrap(true);
    fSloupec = new QVBoxLayout;
    fSloupec->addWidget(eText, 1);
    l->addWidget(Image1);
    l->addLayout(fSloupec, 1);
    resize(420, 110);
}

std::unique_ptr<THlaseniOPrubehuForm> THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(const QString& aText) {
    return Zobraz(aText, false);
}

std::unique_ptr<THlaseniOPrubehuForm> THlaseniOPrubehuForm::ZobrazSPrerusenim(const QString& aText) {
    return Zobraz(aText, true);
}

std::unique_ptr<THlaseniOPrubehuForm> THlaseniOPrubehuForm::Zobraz(const QString& aText, bool aSPrerusenim) {
    try {
        QWidget* hlavni = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->isVisible() && !qobject_cast<QDialog*>(w)) {
                hlavni = w;
                break;
            }
        // The window has both a Qt parent and an owning pointer, so the pointer must be released
        // before the parent window is destroyed.
        auto f = std::make_unique<THlaseniOPrubehuForm>(hlavni);
        f->NastavText(aText);
        // Must come before move and show: it changes the size used for centring, and modality set
        // on a visible window has no effect until it is shown again.
        if (aSPrerusenim) f->PridejPreruseni();
        const QRect kam =
            hlavni ? hlavni->frameGeometry()
                   : (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect());
        if (kam.isValid()) f->move(kam.center() - f->rect().center());
        f->show();
        // The work may not return to the event loop for a while, so the window is painted without
        // waiting for it.
        f->repaint();
        return f;
    } catch (...) {
        return nullptr;
    }
}

void THlaseniOPrubehuForm::PridejPreruseni() {
    ePrubeh = new tPruhPrubehu(this);
    ePrubeh->setRange(0, 1000);
    ePrubeh->setTextVisible(false);
    fSloupec->addWidget(ePrubeh);
    btnPrerusit = new QPushButton(QString::fromUtf8("Přerušit"), this);
    // Push buttons in a QDialog are auto-default, and Enter would then interrupt the work.
    btnPrerusit->setAutoDefault(false);
    connect(btnPrerusit, &QPushButton::clicked, this, [this] { Prerus(); });
    fSloupec->addWidget(btnPrerusit, 0, Qt::AlignRight);
    resize(420, 150);
    setWindowModality(Qt::ApplicationModal);
}

void THlaseniOPrubehuForm::NastavText(const QString& aText) { eText->setText(aText); }

bool THlaseniOPrubehuForm::Pokracovat(int aPromile) {
    if (ePrubeh) {
        ePrubeh->setRange(0, aPromile < 0 ? 0 : 1000);
        if (aPromile >= 0) ePrubeh->setValue(std::min(aPromile, 1000));
        else
            ePrubeh->update();  // the block moves on
    }
    // Often enough that the bar moves and the button answers at once, seldom
    // enough that the event loop costs the work nothing.
    if (!fOdevzdano.isValid() || fOdevzdano.elapsed() >= 50) {
        QApplication::processEvents(QEventLoop::AllEvents);
        // Restarted after the events are handled, so their own duration does not count towards the
        // 50 ms.
        fOdevzdano.start();
    }
    return !fPreruseno;
}

void THlaseniOPrubehuForm::Prerus() {
    // Nothing sets the flag back, so one window serves one run of work.
    fPreruseno = true;
    if (btnPrerusit) btnPrerusit->setEnabled(false);
}

tPrubehSOknemPozdeji::tPrubehSOknemPozdeji(const QString& aText) : fText(aText) { fOd.start(); }

bool tPrubehSOknemPozdeji::Pokracovat(int aPromile) {
    // The time is checked only when the work reports. If the window cannot be created, fOkno stays
    // empty, the work goes on and the next report tries again.
    if (!fOkno && fOd.elapsed() >= 400) fOkno = THlaseniOPrubehuForm::ZobrazSPrerusenim(fText);
    return fOkno ? fOkno->Pokracovat(aPromile) : true;
}

void tPrubehSOknemPozdeji::NastavText(const QString& aText) {
    // Kept for a window that does not exist yet.
    fText = aText;
    if (fOkno) fOkno->NastavText(aText);
}

void THlaseniOPrubehuForm::closeEvent(QCloseEvent* e) { e->ignore(); }

void THlaseniOPrubehuForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Without the button Esc is just swallowed; QDialog's own handling would reject the dialog
        // and hide it.
        if (btnPrerusit) Prerus();
        e->accept();  // Esc does not close it either
        return;
    }
    QDialog::keyPressEvent(e);
}
