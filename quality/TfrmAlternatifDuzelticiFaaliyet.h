#pragma once
#include "quality/DofAkisServisi.h"
#include "quality/DofFormu.h"
#include "quality/DofMailServisi.h"

#include <QHash>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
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

// "Düzeltici/Önleyici Faaliyet" as a workflow: the action advances by steps (notify the opened-to side,
// ready for verification, verified or not, completed, reviewed, result), each taken by ticking a box or
// choosing a radio item. A step asks, checks, writes its fields, tasks and history line in one unit of
// work and then sends its mails. Which controls are usable follows from the user's roles on the action
// and from its step fields. Entry modes as the classic window (1 new, 2 the action KayitID, the source
// modes); rights, position and reports under form code 1200.
class TfrmAlternatifDuzelticiFaaliyet : public DofFormu
{
    Q_OBJECT
public:
    explicit TfrmAlternatifDuzelticiFaaliyet(QWidget* parent = nullptr);
    kivra::db::DataSet* dtWebEkleri;

    // Mails and steps; tests may give the mail service its settings.
    DofMailServisi& mail() { return mail_; }
    DofAkisServisi& akis() { return akis_; }

    kivra::widgets::CardBinding* kart() const { return kart_; }
    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }
    kivra::widgets::DataNavigator* kisiGezgini() const { return kisiGezgini_; }
    QTabWidget* sekmeler() const { return sekmeler_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    // The controls of the steps.
    QCheckBox* bildirKutusu() const { return bildir_; }
    QCheckBox* hazirKutusu() const { return hazir_; }
    QCheckBox* gerekliDegilKutusu() const { return gerekliDegil_; }
    QCheckBox* tamamlandiKutusu() const { return tamamlandi_; }
    QButtonGroup* dogrulamaGrubu() const { return dogrulama_; }
    QButtonGroup* gozdenGrubu() const { return gozden_; }
    QButtonGroup* sonucGrubu() const { return sonuc_; }
    QPushButton* raporNoDugmesi() const { return raporNo_; }
    QPushButton* webDugmesi() const { return web_; }
    // A section's box by its number ("1.1" ... "3.2").
    QGroupBox* bolum(const QString& no) const { return bolumler_.value(no); }
    // Is the control of a field usable now (its section and the step rule both allow it)?
    bool alanKullanilir(const QString& alan) const;

    // A step taken by its control, as the user does.
    void adimAt(int adim);
    // "Veri Güncelle".
    void veriGuncelle();
    // "Yeni DÖF Rapor No Al..".
    void raporNoAl();
    // "WEB üzerindeki kayda git...".
    void webeGit();
    // "1.1 Açıklama Detayı...." ... "3.1 Açıklama Detayı....": 1 ... 6.
    void aciklamaDetayi(int hangi);
    // Pickers: each writes its fields only on a pick.
    void personelSec(const QString& alan);
    void departmanSec();
    void yoneticiSec();
    void hesapSec(const QString& alan);
    void kodSec(int listeKodu, const QString& alan);
    void lokasyonSec();
    void kisiSicilSec();
    void ekleriAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void yukle();
    void yeniSatir();
    void satirDegisti();
    // The step rule and the role rule on every control.
    void EnableDisable();
    void adimKontrolleriniDoldur();
    void alanKurali(const QString& alan);
    void secimYaz(const QString& alan, const QVariant& deger);
    void adSoyadYaz(const QString& alan, const QString& sicil);
    bool aksiyonKisisi() const;
    void kisiKaydedildi();

    DofMailServisi mail_;
    DofAkisServisi akis_;
    kivra::widgets::CardBinding* kart_;
    kivra::widgets::DataNavigator* gezgin_;
    kivra::widgets::DataNavigator* kisiGezgini_;
    kivra::widgets::DataGrid* kisiIzgara_;
    kivra::widgets::DataGrid* aksiyonIzgara_;
    kivra::pdf::PdfAttachmentPane* ekPane_;
    QTabWidget* sekmeler_;
    QTabWidget* sayfalar_;
    QPushButton* raporNo_;
    QPushButton* web_;
    QCheckBox* bildir_;
    QCheckBox* hazir_;
    QCheckBox* gerekliDegil_;
    QCheckBox* tamamlandi_;
    QButtonGroup* dogrulama_;
    QButtonGroup* gozden_;
    QButtonGroup* sonuc_;
    QHash<QString, QGroupBox*> bolumler_;
    // Controls by field, with the section and step group that allow them.
    struct Kontrol {
        QWidget* w;
        QString bolum;
        int grup; // dofakis::Grup; -1 the section alone, -2 never (filled by the window), -3 a new record
                  // only
    };
    QHash<QString, Kontrol> kontroller_;
    int kacGun_ = 0;
    int d2_ = 0;
    bool kapatiliyor_ = false;
    bool adimda_ = false;
    bool dolduruluyor_ = false;
    bool yeniKisi_ = false;
};
