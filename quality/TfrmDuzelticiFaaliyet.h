#pragma once
#include "quality/rules/BolumYetkisi.h"
#include "quality/rules/DofKaynaklari.h"
#include "shell/KivraForm.h"

#include <QHash>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
namespace kivra::pdf
{
class PdfAttachmentPane;
}
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Düzeltici/Önleyici Faaliyet": the corrective or preventive action in eleven numbered sections, its
// related persons and its PDF attachments. GirisModu 1 opens every action with a new one appended; 2 the
// action KayitID; a source mode (4 complaint and the other modes of the sources table) the action of the
// source record KayitID, or a new one for it. Which sections the user may fill follows from the user's
// roles on the action; the location lock, the approvals and the signatures are checked on every post.
class TfrmDuzelticiFaaliyet : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int DOFID MEMBER DOFID)
    Q_PROPERTY(QString DOFRaporNo MEMBER DOFRaporNo)
    Q_PROPERTY(int KaydedildiOK MEMBER KaydedildiOK)
    Q_PROPERTY(int SilindiOK MEMBER SilindiOK)
    // Inputs of the source modes, also properties so a caller can set them on either action window.
    Q_PROPERTY(QString GirdiSicilNo MEMBER GirdiSicilNo)
    Q_PROPERTY(QString GirdiAcilan MEMBER GirdiAcilan)
    Q_PROPERTY(QString GirdiDepartman MEMBER GirdiDepartman)
    Q_PROPERTY(QString GirdiStokKodu MEMBER GirdiStokKodu)
    Q_PROPERTY(QString GirdiLokasyon MEMBER GirdiLokasyon)
    Q_PROPERTY(QString GirdiMusteri MEMBER GirdiMusteri)
    Q_PROPERTY(QString GirdiKok MEMBER GirdiKok)
    Q_PROPERTY(QString GirdiKaynak MEMBER GirdiKaynak)
    Q_PROPERTY(QString GirdiGenel MEMBER GirdiGenel)
    Q_PROPERTY(QString GirdiDetay MEMBER GirdiDetay)
    Q_PROPERTY(QString GirdiKapat MEMBER GirdiKapat)
public:
    static constexpr int FormKodu = 1200;
    explicit TfrmDuzelticiFaaliyet(QWidget* parent = nullptr);

    // Results, written when the window closes.
    int DOFID = 0;
    QString DOFRaporNo;
    int KaydedildiOK = 0;
    int SilindiOK = 0;
    // Inputs of the source modes, set by the caller.
    QString GirdiSicilNo;   // the detector (modes 4, 17)
    QString GirdiAcilan;    // the opened-to person (mode 4)
    QString GirdiDepartman; // mode 4
    QString GirdiStokKodu;  // mode 4
    QString GirdiLokasyon;  // modes 9, 17, 19, 20
    QString GirdiMusteri;   // modes 9, 17
    QString GirdiKok;       // root-cause code (mode 20)
    QString GirdiKaynak;    // source text (mode 20)
    QString GirdiGenel;     // general text
    QString GirdiDetay;     // detail text
    QString GirdiKapat;     // closing text (mode 9)

    kivra::db::DataSet* dtDOF;
    kivra::db::DataSet* dtKisiler;
    kivra::db::DataSet* dtEkler;
    RaporMenusu* raporMenusu;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }
    kivra::widgets::DataNavigator* kisiGezgini() const { return kisiGezgini_; }
    kivra::pdf::PdfAttachmentPane* ekler() const { return ekPane_; }
    QPushButton* raporNoDugmesi() const { return raporNo_; }
    QButtonGroup* sonucGrubu() const { return sonuc_; }
    QButtonGroup* acmaOnayGrubu() const { return acmaOnay_; }
    // The group box of a section by its item number (10 for section 1 ... 110 for section 11).
    QGroupBox* bolumKutusu(int itemNo) const { return bolumler_.value(itemNo); }
    bool lokasyonKilidi() const { return kilit_; }

    // "Yeni DÖF Rapor No Al..": shows the next number of the series; the database takes it at the save.
    void raporNoAl();
    // "Ekleri Dosyalarını Aç...".
    void ekleriAc();
    // Pickers: each writes its fields only on a pick.
    void personelSec(const QString& alan);
    void departmanSec();
    void musteriSec(const QString& alan);
    void stokSec();
    void surecSec();
    void hizmetSec();
    void kodSec(int listeKodu, const QString& alan);
    void lokasyonSec(const QString& alan);
    void gorevGrupSec(const QString& alan);
    void kisiSicilSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void yukle();
    bool kaynakModu() const;
    dof::Girdiler girdiler() const;
    void yeniSatir();
    void satirDegisti();
    bool bolumAcik(int itemNo) const;
    void secimYaz(const QString& alan, const QVariant& deger);
    void onayDamgala(const QString& onayAlani);
    void sonucTiklandi(int id);

    kivra::widgets::CardBinding* kart_;
    kivra::widgets::DataNavigator* gezgin_;
    kivra::widgets::DataNavigator* kisiGezgini_;
    kivra::widgets::DataGrid* kisiIzgara_;
    kivra::pdf::PdfAttachmentPane* ekPane_;
    QTabWidget* sekmeler_;
    QPushButton* raporNo_;
    QButtonGroup* sonuc_;
    QButtonGroup* acmaOnay_;
    QButtonGroup* nihaiOnay_;
    QHash<int, QGroupBox*> bolumler_;
    QHash<int, QCheckBox*> imzalar_;
    QHash<int, bool> acik_;
    bolum::BolumDenetimi* denetim_ = nullptr;
    bolum::RolAnligi anlik_;
    bool onayAcma_ = false;
    bool onayNihai_ = false;
    bool kilit_ = false;
    bool kapatiliyor_ = false;
    int d2_ = 0;
    int d3_ = 0;
};
