/*
 * Only lays out two text fields: the caller fills them before exec() and does the replacement
 * itself after the form is accepted.
 */
#include "plantdb/ui/atlas_folder_prefix_change.h"

#include <QFormLayout>
#include <QLineEdit>

TAdresareFotekZamenaForm::TAdresareFotekZamenaForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Hromadná změna umístění složek s fotografiemi"));
    auto* l = new QFormLayout(pHlavni);
    l->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // pHlavni owns the fields, so their texts stay readable after exec() until the form is
    // destroyed.
    Puvodni = new QLineEdit(pHlavni);
    Puvodni->setObjectName(QStringLiteral("Puvodni"));
    Novy = new QLineEdit(pHlavni);
    Novy->setObjectName(QStringLiteral("Novy"));
    l->addRow(QString::fromUtf8("Původní složka nebo disk s fotografiemi:"), Puvodni);
    l->addRow(QString::fromUtf8("Nová složka nebo disk s fotografiemi:"), Novy);
    setMinimumWidth(420);
}
