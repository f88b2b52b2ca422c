#pragma once
// "Vložený objekt (DXF)": the property dialog of a catalogue product placed
// in the plan, with one form per manufacturer ("Herní prvky - Velmaro",
// "Herní prvky - Brisko"). The user filters the manufacturer's products by
// text, sees each one's name, description, properties, preview and product
// page, and chooses the product and the display switches.
#include <QTimer>

#include "document/ui/element_field_bindings.h"
#include "geodata/catalogue_dxf_element.h"

class QAction;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

class TVlozenyPrvekDxfForm : public tFormularVazanychPoli<tVlozenyPrvekDxf> {
    Q_OBJECT
public:
    explicit TVlozenyPrvekDxfForm(QWidget* parent = nullptr);
    ~TVlozenyPrvekDxfForm() override;

    /// The manufacturer of the form's element class; none in the base form.
    virtual QString Vyrobce() const { return {}; }
    /// Refills the product list from the filter, keeping the chosen product.
    virtual void ObnovSeznamVyrobku();
    /// Shows the chosen product's texts, preview and page.
    virtual void ZobrazDetailVyrobku();

    /// The chosen product code, empty for none.
    QString VybranyVyrobek() const;
    /// Chooses the product of the code (none when it is not listed).
    void VyberVyrobek(const QString& aKod);
    void aPredchoziVyrobekExecute();
    void aDalsiVyrobekExecute();
    void aZadatFiltrExecute();
    /// Opens the product page shown (http and https links only).
    void OtevriWebVyrobce();
    void aInformaceOVyrobciExecute();

    QComboBox* eIdVyrobce = nullptr;
    QLineEdit* eFiltr = nullptr;
    QLabel* eFiltrNalezeno = nullptr;
    QListWidget* eIdVyrobku = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* eNazev = nullptr;
    QLineEdit* ePopis = nullptr;
    QPlainTextEdit* eVlastnosti = nullptr;
    QLabel* eWebVyrobce = nullptr;
    QFrame* pNahled = nullptr;
    QLabel* imgNahled = nullptr;
    QCheckBox* eTisknoutVPudorysu = nullptr;
    QCheckBox* eZobrazit3D = nullptr;
    QComboBox* eDopadovaPlocha = nullptr;
    QAction *aPredchoziVyrobek = nullptr, *aDalsiVyrobek = nullptr, *aZadatFiltr = nullptr,
            *aInformaceOVyrobci = nullptr;
    QTimer tmObnovitSeznamVyrobku;
    const tDxfHotovyObjekt* NalezenyHotovyObjekt = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void PoNastaveni() override;
    void PoZapisu() override;
    /// Shows the manufacturer's picture and information action.
    void NastavVyrobce(const QString& aTitulek);

private:
    void AktualizujPosun();
    /// The common product of the selection, empty where the elements differ.
    QString fKodVyberu;
};

class TVlozenyPrvekDxf_VelmaroForm final : public TVlozenyPrvekDxfForm {
    Q_OBJECT
public:
    explicit TVlozenyPrvekDxf_VelmaroForm(QWidget* parent = nullptr);
    QString Vyrobce() const override { return QStringLiteral("Velmaro"); }
};

class TVlozenyPrvekDxf_BriskoForm final : public TVlozenyPrvekDxfForm {
    Q_OBJECT
public:
    explicit TVlozenyPrvekDxf_BriskoForm(QWidget* parent = nullptr);
    QString Vyrobce() const override { return QStringLiteral("Brisko"); }
};

/// The red "?" picture of a product without a preview.
QImage ObrazekBezNahledu(QSize aVelikost);

void InstalujDialogyPrvkuKatalogu();
