#pragma once
// The frame "Číslování - vlastní formát:" of the plant dialogs: an element's
// own style of its number label (pattern, colours, font size and name, bold,
// italic, underline, strike-out), for one element or several at once. With
// several, a control shows empty (grey, "- neměnit -", no colour) where the
// elements differ, and writing keeps each element's own value of what the
// user left so.
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class tBarva;
class tCislovaniRostlinUPrvku;

class TfrCislovaniUPrvkuFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrCislovaniUPrvkuFrame(QWidget* parent = nullptr);
    ~TfrCislovaniUPrvkuFrame() override;

    /// Fills the font list and the style pictures (once, by the host).
    void Init();
    /// aData2 holds the values where the elements differ from aData1 (nil: as aData1).
    void Nastav(const tCislovaniRostlinUPrvku* aData1, const tCislovaniRostlinUPrvku* aData2, bool aVicePrvku);
    /// Writes the frame into one element's settings; an unreadable size
    /// raises its message with the focus in the size edit.
    void ZapisNastaveniDoPrvku(tCislovaniRostlinUPrvku* aCil) const;
    /// The size edit reads as a number (empty is 0); otherwise its message, the focus in it.
    void OverVelikostPisma() const;

    QCheckBox* eZapnuto = nullptr;
    QLineEdit* eOznaceni = nullptr;
    tBarva* eBarvaPisma = nullptr;
    tBarva* eBarvaCary = nullptr;
    QLineEdit* eVelikostPisma = nullptr;
    QComboBox* ePismo = nullptr;
    QComboBox* eTucne = nullptr;
    QComboBox* eKurziva = nullptr;
    QComboBox* ePodtrzene = nullptr;
    QComboBox* eSkrtnute = nullptr;

protected:
    bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
    void NactiDoZaznamu(tCislovaniRostlinUPrvku& aCil) const;

    bool fVicePrvku = false;
    std::unique_ptr<tCislovaniRostlinUPrvku> fPrvniNastaveni;
    std::unique_ptr<tCislovaniRostlinUPrvku> fDruheNastaveni;
    std::array<QLabel*, 4> fObrazkyStylu{};
};
