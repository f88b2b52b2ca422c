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
#include <QVBoxLayout>
#include <algorithm>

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
        auto f = std::make_unique<THlaseniOPrubehuForm>(hlavni);
        f->NastavText(aText);
        if (aSPrerusenim) f->PridejPreruseni();
        const QRect kam =
            hlavni ? hlavni->frameGeometry()
                   : (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect());
        if (kam.isValid()) f->move(kam.center() - f->rect().center());
        f->show();
        f->repaint();
        return f;
    } catch (...) {
        return nullptr;
    }
}

void THlaseniOPrubehuForm::PridejPreruseni() {
    ePrubeh = new QProgressBar(this);
    ePrubeh->setRange(0, 1000);
    ePrubeh->setTextVisible(false);
    fSloupec->addWidget(ePrubeh);
    btnPrerusit = new QPushButton(QString::fromUtf8("Přerušit"), this);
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
    }
    // Often enough that the bar moves and the button answers at once, seldom
    // enough that the event loop costs the work nothing.
    if (!fOdevzdano.isValid() || fOdevzdano.elapsed() >= 50) {
        QApplication::processEvents(QEventLoop::AllEvents);
        fOdevzdano.start();
    }
    return !fPreruseno;
}

void THlaseniOPrubehuForm::Prerus() {
    fPreruseno = true;
    if (btnPrerusit) btnPrerusit->setEnabled(false);
}

tPrubehSOknemPozdeji::tPrubehSOknemPozdeji(const QString& aText) : fText(aText) { fOd.start(); }

bool tPrubehSOknemPozdeji::Pokracovat(int aPromile) {
    if (!fOkno && fOd.elapsed() >= 400) fOkno = THlaseniOPrubehuForm::ZobrazSPrerusenim(fText);
    return fOkno ? fOkno->Pokracovat(aPromile) : true;
}

void tPrubehSOknemPozdeji::NastavText(const QString& aText) {
    fText = aText;
    if (fOkno) fOkno->NastavText(aText);
}

void THlaseniOPrubehuForm::closeEvent(QCloseEvent* e) { e->ignore(); }

void THlaseniOPrubehuForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (btnPrerusit) Prerus();
        e->accept();  // Esc does not close it either
        return;
    }
    QDialog::keyPressEvent(e);
}
