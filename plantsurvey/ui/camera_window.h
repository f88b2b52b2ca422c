#pragma once
// "Fotografie": one photo from a web camera for an element's photo list. A
// live preview of the chosen device at the chosen resolution; OK hands back
// the last frame shown. The device and the resolution are remembered in the
// settings between uses. Without a camera the window says so.
#include <QDialog>
#include <QImage>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TCameraCaptureAsync;
class TCameraDeviceDetailsList;

class TFotoaparatForm : public QDialog {
    Q_OBJECT
public:
    /// aRegistryPathForSettings: the settings key ("SOFTWARE\QUV\Camera"); empty: none kept.
    TFotoaparatForm(QWidget* parent, const QString& aRegistryPathForSettings);
    ~TFotoaparatForm() override;

    /// The photo taken, null when none.
    QImage PorizenaFotografie;
    const QImage& MinulySnimek() const { return MinulySnimekBitmap; }
    TCameraCaptureAsync& Kamera() { return *fKamera; }

    QWidget* pxNahled = nullptr;
    QWidget* pNastaveni = nullptr;
    QComboBox* eZarizeni = nullptr;
    QComboBox* eRozliseni = nullptr;
    QPushButton* btnNastaveni = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;
    QAction* aOk = nullptr;
    QLabel* lBezKamery = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void OtevriZarizeni();
    void NaplnRozliseni();
    void PouzijRozliseni();
    void SpustCteni();
    void SnimekPrisel(QByteArray& aSoubor);
    void VymazNahled();
    void AktualizujOk();
    void UlozNastaveni();

    QString RegistryPathForSettings;
    QString VychoziZarizeni, VychoziRozliseni;
    std::unique_ptr<TCameraDeviceDetailsList> Zarizeni;
    std::unique_ptr<TCameraCaptureAsync> fKamera;
    QByteArray MinulySnimekStream;
    QImage MinulySnimekBitmap;
    bool fPlneni = false;
};
