#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Makina Bakım Kartı": the machine card with its work centres and their parameters, responsibles,
// maintenance periods and items, plan rows with their results and costs, and the products made on it with
// their process parameters. Every write passes the record guards of 1400.
class TfrmMakinaKarti : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1400;
    explicit TfrmMakinaKarti(QWidget* parent = nullptr);

    kivra::db::DataSet* dtKart;
    kivra::db::DataSet* dtKaynak;
    kivra::db::DataSet* dtParametre;
    kivra::db::DataSet* dtSorumlu;
    kivra::db::DataSet* dtPeriyot;
    kivra::db::DataSet* dtBakim;
    kivra::db::DataSet* dtPlan;
    kivra::db::DataSet* dtPlanBakim;
    kivra::db::DataSet* dtMaliyet;
    kivra::db::DataSet* dtUreten;
    kivra::db::DataSet* dtStkProses;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    kivra::widgets::CardBinding* planKart() const { return planKart_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    // The grid of a dataset of the window.
    kivra::widgets::DataGrid* izgara(kivra::db::DataSet* ds) const { return izgaralar_.value(ds); }

    // The copy button of the periods: periods and items of a picked machine under the current card.
    void periyotKopyala();
    // "Proses Parametre Tanımları".
    void parametreTanimlari();
    // The cell buttons (each writes into the current row of its grid; empty when nothing was picked).
    QString kaynakMakinaSec();
    QString parametreSec(kivra::db::DataSet* ds);
    QString periyotSec();
    QString bakimKoduSec(kivra::db::DataSet* ds);
    QString maliyetKoduSec();
    QString stokSec();
    QString plandaSorumluSec();
    QString firmaSec();
    QString tedarikciSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    QWidget* kartSayfasi();
    QWidget* periyotSayfasi();
    QWidget* planSayfasi();
    QWidget* urunSayfasi();
    QWidget* kartAlanlari();
    QWidget* planSonucu();
    QWidget* planYapan();
    kivra::widgets::DataGrid* izgaraEkle(QWidget* kutu, kivra::db::DataSet* ds,
                                         const QList<QPair<QString, QString>>& sutunlar,
                                         bool gezginli = true);
    kivra::widgets::DataGrid* kutuluIzgara(const QString& baslik, kivra::db::DataSet* ds,
                                           const QList<QPair<QString, QString>>& sutunlar, QWidget* parent);
    void planAdlari();
    void filtrele();
    QList<kivra::db::DataSet*> veriler() const;

    kivra::widgets::CardBinding* kart_;
    kivra::widgets::CardBinding* planKart_;
    kivra::db::DataSet* dtDoviz_;
    QTabWidget* sayfalar_;
    QTabWidget* kartAltSayfalari_;
    QHash<kivra::db::DataSet*, kivra::widgets::DataGrid*> izgaralar_;
    RaporMenusu* rapor_;
};
