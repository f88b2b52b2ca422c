#pragma once
// The frame a dialog takes a picture with, for a picture holder: the
// picture file, whether it is stored in the project, refreshed from its
// file when the project is opened and kept in proportion, and pasting a
// picture from the clipboard. The frame edits its own copy of the holder.
#include <QGroupBox>
#include <functional>

#include "elements/annotation/picture_holder.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;

/// TfrObrazekFrame.
class TfrObrazekFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TfrObrazekFrame(QWidget* parent = nullptr);
    ~TfrObrazekFrame() override;

    /// Copies the holder into the frame's own and shows it.
    void Nastav(const tVlozenyObrazek& aZdroj);
    /// Copies the frame's holder into the target.
    void ZiskejNastaveni(tVlozenyObrazek& aCil) const;
    void Enable(bool aPovolit);
    void NastavFormaty(bool aSmiMetafile, bool aSmiBitmapu);
    /// A picture object handed over by the inserting code (a QImage), with
    /// its physical size in millimetres.
    void VlozGraphic(const QImage& aObrazek, double aSirkaMm, double aVyskaMm);
    /// The same with a picture already encoded (JPEG or PNG), kept as it is.
    void VlozGraphic(const QByteArray& aData, double aSirkaMm, double aVyskaMm);
    void SetAktualizovatPriZavreni(bool aHodnota) { fAktualizovatPriZavreni = aHodnota; }
    /// The file the user chose in the open dialog (aOtevrit does this after it).
    void OtevriSoubor(const QString& aSoubor);
    /// Pastes the clipboard's picture (aVlozit).
    void VlozZeSchranky();
    /// The action states (also every 150 ms for the clipboard).
    void AktualizujAkce();

    bool fAktualizovatPriZavreni = false;
    tVlozenyObrazek fVlozenyObrazek;
    /// Called after the frame changed the picture.
    std::function<void()> PoZmene;

    QLineEdit* eSoubor = nullptr;
    QLineEdit* eSouborVlozeny = nullptr;
    QCheckBox* eUlozit = nullptr;
    QCheckBox* eDodrzetProporce = nullptr;
    QCheckBox* eAktualizovatPriOtevreni = nullptr;
    QAction* aOtevrit = nullptr;
    QAction* aVlozit = nullptr;
    QAction* aAktualizovat = nullptr;

private:
    void ObnovOvladace();
    void Zmeneno();
    bool IsEnabled = true;
    bool SmiVlozitMetafile = true;
    bool SmiVlozitBitmapu = true;
    bool Programove = false;
    QTimer* tmSchranka = nullptr;
};
