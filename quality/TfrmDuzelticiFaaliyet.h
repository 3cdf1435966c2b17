#pragma once
#include "quality/DofFormu.h"
#include "quality/rules/BolumYetkisi.h"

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
class TfrmDuzelticiFaaliyet : public DofFormu
{
    Q_OBJECT
public:
    explicit TfrmDuzelticiFaaliyet(QWidget* parent = nullptr);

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
