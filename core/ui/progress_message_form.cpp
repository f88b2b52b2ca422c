#include "core/ui/progress_message_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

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
    l->addWidget(Image1);
    l->addWidget(eText, 1);
    resize(420, 110);
}

std::unique_ptr<THlaseniOPrubehuForm> THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(const QString& aText) {
    try {
        QWidget* hlavni = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->isVisible() && !qobject_cast<QDialog*>(w)) {
                hlavni = w;
                break;
            }
        auto f = std::make_unique<THlaseniOPrubehuForm>(hlavni);
        f->NastavText(aText);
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

void THlaseniOPrubehuForm::NastavText(const QString& aText) { eText->setText(aText); }

void THlaseniOPrubehuForm::closeEvent(QCloseEvent* e) { e->ignore(); }

void THlaseniOPrubehuForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();  // Esc does not close it either
        return;
    }
    QDialog::keyPressEvent(e);
}
