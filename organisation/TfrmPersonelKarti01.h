#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class QPushButton;
class QLineEdit;
class QLabel;
class QComboBox;
class QButtonGroup;
class KartBaglayici;
class IzgaraSayfasi;
class RaporMenusu;
class ResimAlani;
namespace kivra::widgets
{
class DataNavigator;
}

// "Personel Bilgi Bankası": the one window that creates and edits persons, with their identity,
// family, residence, schooling, trainings, attendance, health, accidents, equipment and photo, and
// what other modules recorded about them. GirisModu 1 opens it on the person SicilNo.
class TfrmPersonelKarti01 : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString SicilNo MEMBER SicilNo)
public:
    static constexpr int FormKodu = 1000;
    explicit TfrmPersonelKarti01(QWidget* parent = nullptr);

    // Input: the person to open with GirisModu 1 (up to 30 characters).
    QString SicilNo;

    kivra::db::DataSet* dtPersonel;
    kivra::db::DataSet* dtImza;
    kivra::db::DataSet* dtKimlik;
    kivra::db::DataSet* dtAile;
    kivra::db::DataSet* dtIkamet;
    kivra::db::DataSet* dtDevam;
    kivra::db::DataSet* dtOgrenim;
    kivra::db::DataSet* dtEgitim;
    kivra::db::DataSet* dtKalifikasyon;
    kivra::db::DataSet* dtSaglik;
    kivra::db::DataSet* dtVizite;
    kivra::db::DataSet* dtTedavi;
    kivra::db::DataSet* dtKaza;
    kivra::db::DataSet* dtPeriyodik;
    kivra::db::DataSet* dtDevamsizlik;
    kivra::db::DataSet* dtVerim;
    kivra::db::DataSet* dtSikayet;
    kivra::db::DataSet* dtMemnuniyet;
    kivra::db::DataSet* dtIhlal;
    kivra::db::DataSet* dtResim;
    kivra::db::DataSet* dtZimmet;

    kivra::widgets::DataNavigator* gezgin;
    QPushButton* btnDetay;     // "Detay Personel Bilgilerini Aç/Kapat"
    QPushButton* btnDuzenleme; // "Düzenleme Modu Aç/Kapat" of the trainings
    QTabWidget* sayfalar;
    RaporMenusu* raporMenusu;
    IzgaraSayfasi* egitimSayfasi;
    IzgaraSayfasi* verimSayfasi;
    QComboBox* cbKanGrubu;
    QLineEdit* edSicilNo;
    QLineEdit* edAdi;
    QLineEdit* edSoyadi;
    ResimAlani* imza;
    ResimAlani* foto;

    // The detail lists follow the toggle.
    void detayAcKapat(bool acik);
    // "Devamsızlık Nedenleri...": maintains the reasons attendance rows choose from.
    void devamsizlikNedenleri();
    bool detayAcik() const;
    // The pickers of the header and of the training rows.
    void lokasyonSec();
    void pozisyonSec();
    void gorevGrupSec();
    QString egitimSec();
    void personelListesi();
    // Posts every detail list holding an unsaved change; false when one was refused.
    bool detaylariKaydet();
    QList<kivra::db::DataSet*> detayListeleri() const;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::db::DataSet* detay(const QString& select, const QString& tablo, bool sadeceDuzenleme = false);
    void egitimDegisti(const QString& alan);
    void kodSecildi(const QString& alan, const QString& kod);
    void secimYaz(const QString& alan, const QString& deger);
    QWidget* kimlikSayfasi();
    QWidget* aileSayfasi();
    QWidget* ikametSayfasi();
    QWidget* saglikGenelSayfasi();
    QWidget* saglikYapiSayfasi();
    QWidget* viziteSayfasi();

    KartBaglayici* bPersonel;
    KartBaglayici* bImza;
    KartBaglayici* bKimlik;
    KartBaglayici* bIkamet;
    KartBaglayici* bSaglik;
    KartBaglayici* bResim;
    QList<kivra::db::DataSet*> detaylar_;
    QList<KartBaglayici*> birSatirlar_;
};
