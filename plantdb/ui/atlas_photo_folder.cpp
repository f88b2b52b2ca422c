/*
 * Edits one folder entry in place through a pointer, so the entry must outlive the dialog. Nastav
 * loads it into the two controls and OkClick writes them back before accept(); a cancelled dialog
 * leaves the entry as it was.
 */
#include "plantdb/ui/atlas_photo_folder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "plantdb/photo_atlas_files.h"
#include "plantdb/plant_photo_sources.h"

QString CestaSlozkyFotek(const QString& aText) {
    QString c = aText.trimmed();
    if (c.isEmpty() || c.endsWith(QLatin1Char('/')) || c.endsWith(QLatin1Char('\\'))) return c;
    // "D:\foto" gets a backslash, while "foto" or a path with both kinds of delimiter gets '/'.
    const bool zpetne = c.contains(QLatin1Char('\\')) && !c.contains(QLatin1Char('/'));
    return c + QLatin1Char(zpetne ? '\\' : '/');
}

TAdresarFotekForm::TAdresarFotekForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Složka s fotografiemi"));
    auto* l = new QFormLayout(pHlavni);
    l->setRowWrapPolicy(QFormLayout::WrapAllRows);
    eSlozka = new QLineEdit(pHlavni);
    eSlozka->setObjectName(QStringLiteral("eSlozka"));
    eTyp = new QComboBox(pHlavni);
    eTyp->setObjectName(QStringLiteral("eTyp"));
    eTyp->setMaxVisibleItems(20);
    // The item index equals the type code, so Nastav and OkClick convert by a plain cast.
    for (int i = 0; i <= int(tTypyFotek::tfPuvod); ++i) eTyp->addItem(NazevTypuFotky(tTypyFotek(i)));
    l->addRow(QString::fromUtf8("Složka s fotografiemi:"), eSlozka);
    l->addRow(QString::fromUtf8("Typ fotografií, které jsou v této složce uloženy:"), eTyp);
    setMinimumWidth(420);
    // The direct accept is replaced so that the entry is written before the dialog closes.
    disconnect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
}

void TAdresarFotekForm::Nastav(tAdresarFotekObj* pAdresar) {
    Adresar = pAdresar;
    if (!Adresar) return;
    eSlozka->setText(Adresar->Cesta);
    // A code beyond the list selects nothing, and OkClick then keeps the stored code.
    eTyp->setCurrentIndex(Adresar->Typ < eTyp->count() ? Adresar->Typ : -1);
}

void TAdresarFotekForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    eSlozka->selectAll();
    eSlozka->setFocus();
}

void TAdresarFotekForm::OkClick() {
    if (Adresar) {
        Adresar->Cesta = CestaSlozkyFotek(eSlozka->text());
        if (eTyp->currentIndex() >= 0) Adresar->Typ = uint8_t(eTyp->currentIndex());
    }
    accept();
}
