#pragma once
#include "shell/KivraForm.h"

class IzgaraSayfasi;
class QLineEdit;
class QTabWidget;
class QToolButton;
namespace kivra::widgets
{
class CardBinding;
}

// "Eğitmen,Personel Değerlendirme Kriterleri": the lists the training definitions draw on, the persons
// responsible for requests, planning and certificates, and the approvers, planners and evaluators
// per location. Its records are guarded with the rights of 1040, the code that opens it; its
// position is kept under 200404.
class TfrmEgitimDegerlendirme : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 200404;
    static constexpr int YetkiKodu = 1040;
    explicit TfrmEgitimDegerlendirme(QWidget* parent = nullptr);

    // A tab of persons per location: the locations above, the persons of the current one below.
    struct LokasyonSayfasi {
        kivra::db::DataSet* lokasyon = nullptr;
        kivra::db::DataSet* kisi = nullptr;
        IzgaraSayfasi* kisiSayfasi = nullptr;
        kivra::widgets::DataGrid* lokasyonIzgara = nullptr;
        QWidget* sayfa = nullptr;
    };

    kivra::db::DataSet* dtKriter;
    kivra::db::DataSet* dtSonuc;
    kivra::db::DataSet* dtBasari;
    kivra::db::DataSet* dtParametre;
    kivra::db::DataSet* dtAciklama;
    kivra::db::DataSet* dtOzelTakip;
    LokasyonSayfasi onaylayanlar, planlayanlar, degerlendirenler; // tabs 5, 6 and 7
    QTabWidget* sayfalar;
    IzgaraSayfasi* kriterSayfasi;
    IzgaraSayfasi* ozelTakipSayfasi;
    kivra::widgets::CardBinding* parametreKarti;
    QLineEdit* edTalepSicil;
    QLineEdit* edOnaySicil;
    QLineEdit* edSertifikaSicil;
    QLineEdit* edIcFirma;

    // The "..." buttons: the three persons of the setup (0 requests, 1 planning, 2 certificates),
    // a person of a location tab, a specially followed training.
    void parametreKisisiSec(int hangisi);
    QString lokasyonKisisiSec(LokasyonSayfasi& sayfa);
    QString ozelTakipEgitimiSec();

    void done(int result) override;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void cikis() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    LokasyonSayfasi lokasyonSayfasi(const QString& tablo, const QString& baslik);
    Yetki yetki1040_;
};
