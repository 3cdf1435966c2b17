#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Bakım Onarım Talebi": a maintenance request with its result, failure causes and costs. GirisModu 1
// opens a new request, 2 the request KayitID. Every write passes the record guards of 1420.
class TfrmBakimTalebi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1420;
    static constexpr int YeniTalep = 1;
    static constexpr int TalepGoster = 2;
    explicit TfrmBakimTalebi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtTalep;
    kivra::db::DataSet* dtAriza;
    kivra::db::DataSet* dtMaliyet;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    kivra::widgets::DataGrid* arizaIzgarasi() const { return arizaIzgarasi_; }
    kivra::widgets::DataGrid* maliyetIzgarasi() const { return maliyetIzgarasi_; }

    // "Bakım Talebini Kaydet": saves the request with its rows and closes; false keeps the window open.
    bool kaydet();
    // "Bakım Talebini Sil": asks, deletes the request (its rows and notifications go with it) and closes.
    bool sil();
    // The buttons beside the fields and in the grids; each returns the code written, empty when nothing was.
    QString makinaSec();
    QString talepEdenSec();
    QString bakimSorumlusuSec();
    QString lokasyonSec();
    QString arizaKoduSec();
    QString maliyetKoduSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    QWidget* talepSayfasi();
    QWidget* sonucSayfasi();
    QString kisiSec(const QString& alan, const QString& adi, const QString& soyadi);

    kivra::widgets::CardBinding* kart_;
    QTabWidget* sayfalar_;
    kivra::widgets::DataGrid* arizaIzgarasi_;
    kivra::widgets::DataGrid* maliyetIzgarasi_;
    RaporMenusu* rapor_;
};
