#pragma once
// "WMS - podklady z webové mapové služby": one WMS underlay of a project.
// The address is typed or picked from the recommended and the user's own
// servers; to show the layers the dialog reads the capabilities into a
// working underlay of its own, so the edited underlay changes only on OK.
#include <QDialog>
#include <memory>
#include <pugixml.hpp>

#include "document/wms_underlays.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QGroupBox;
class QCheckBox;
class TfrKrytiFrame;
class tWmsServerInfo;
class tWmsVrstva;

class ToPripojeneWmsForm : public QDialog {
    Q_OBJECT
public:
    explicit ToPripojeneWmsForm(QWidget* parent = nullptr);
    ~ToPripojeneWmsForm() override;
    /// The deepest element of the server's document the information page
    /// shows; what is nested deeper is one "…" node (a capabilities
    /// document nests its layers at most 64 deep, see tWmsVrstvy).
    static constexpr int kNejviceUrovniDokumentu = 256;
    /// Binds the dialog to the underlay it edits.
    void Nastav(tWmsPodklad* aWmsPodklad);

    // the lines of the server list
    QStringList DoporuceneServeryAdresy, DoporuceneServeryPoznamky;
    QList<int> DoporuceneServeryIkony;
    QList<tWmsFormatDat> DoporuceneServeryFormat;
    QList<tWmsServerInfo*> DoporuceneServeryVlastni;

    tWmsPodklad* WmsPodklad = nullptr;
    QString WmsPodkladPuvodniVrstvy;
    std::unique_ptr<tWmsPodklad> PracovniPodklad;
    bool Programove = false;
    QString HledanyNazevVrstvy;

    QTabWidget* Pages = nullptr;
    QWidget *pgWmsServer = nullptr, *pgUpresneni = nullptr, *pgServerInfo = nullptr, *pgVrstvy = nullptr;
    QLineEdit* eWmsServer = nullptr;
    QPushButton* btnPripojit = nullptr;
    QListWidget* eDoporuceneServery = nullptr;
    QPlainTextEdit* eDoporucenyServerInformace = nullptr;
    QLineEdit *ePlatnostOnline = nullptr, *ePlatnostOffline = nullptr;
    QRadioButton *eFormatAutomaticky = nullptr, *eFormatPng = nullptr, *eFormatJpeg = nullptr;
    QGroupBox* grOpravaProporci = nullptr;
    QCheckBox* eOpravaProporcionality = nullptr;
    QSlider* eJas = nullptr;
    QLineEdit* eJasEdit = nullptr;
    TfrKrytiFrame* frKryti = nullptr;
    QLabel *eServerInfoAdresa = nullptr, *eWmsServerNazev = nullptr, *eWmsServerUrl = nullptr, *eVerzeWms = nullptr;
    QPlainTextEdit* eWmsServerKontakt = nullptr;
    QLabel *ePodporaPng = nullptr, *ePodporaJpeg = nullptr, *ePodporaEpsg4326 = nullptr, *ePodporaEpsg32633 = nullptr,
           *ePodporaEpsg102067 = nullptr, *ePodporaEpsg5514 = nullptr;
    QTreeWidget* eServerInfo = nullptr;
    QTreeWidget* eVrstvy2 = nullptr;
    QLineEdit* eHledanyNazevVrstvy = nullptr;
    QPushButton *bOK = nullptr, *bStorno = nullptr;

    QAction *aPripojit, *aPouzitDoporucenyServer, *aOK, *aStorno, *aVyprazdnitCache, *aVlastniWmsPridat,
        *aVlastniWmsOdebrat, *aVlastniWmsUpravit, *aKopirovatInformace, *aVrstvaNajitPredchozi,
        *aVrstvaNajitNasledujici, *aVse, *aNic, *aObratit;

    /// Reads the capabilities of the typed address into the working underlay.
    void Pripoj();
    /// Fills the server list again, keeping the selected line.
    void NaplnSeznamServeru();
    void AktualizujAkce();
    /// The text of the information tree as it is copied.
    QString TextInformaci() const;
    /// Whether a node text matches the search text.
    bool OdpovidaHledani(const QString& aText) const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void PouzijDoporucenyServer();
    void UkazPoznamku();
    void Potvrd();
    void NaplnVrstvy();
    void PridejVrstvy(QTreeWidgetItem* aRodic, class tWmsVrstvy* aVrstvy);
    void NajdiVrstvu(bool aDopredu);
    void ZmenVyberVrstev(int aJak);
    void VyprazdniCache();
    void PridejServer();
    void UpravServer();
    void OdeberServer();
    int VybranyRadek() const;

    pugi::xml_document fDokument;
    bool fStrankyPovoleny = true;
};
