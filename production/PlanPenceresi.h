#pragma once
#include "shell/KivraForm.h"

#include <QDate>

class QCheckBox;
class QTabWidget;
class TfrmUretimler;
namespace kivra::widgets
{
class DataGrid;
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets

// The window a planner makes production plans in (shipment plans and semi-finished plans alike): the plan
// grid with its record buttons, and under the current plan its materials and operations (written by the
// database from the recipe), the item's in-process criteria and the people assigned. "Üretimi Kapat"
// hands the current unproduced plan to the production window; "Planlama Raporu" lists all, the produced
// or the unproduced plans.
class PlanPenceresi : public KivraForm
{
    Q_OBJECT
public:
    using Sutunlar = QList<QPair<QString, QString>>;
    struct Tanim {
        int formKodu;
        const char* ad;
        const char* baslik;
        const char* sekme;
        const char* grup;
        QString planTablosu;
        QString tarihAlani; // the planned production date
        QString planSecimi; // select of the plans with their looked-up names, "P" the plan table
        QString planSirasi; // ORDER BY of the plan list
        Sutunlar planSutunlari;
        QString malzemeTablosu, malzemeBagi;
        QString malzemeSecimi; // select of a plan's materials, "M" the material table
        Sutunlar malzemeSutunlari;
        QString operasyonTablosu;
        Sutunlar operasyonSutunlari;
        QString personelTablosu;
        Sutunlar personelSutunlari;
        QStringList sekmeler; // captions of materials, operations, criteria, personnel
        int uretimModu;       // the production window's mode for these plans
    };
    PlanPenceresi(const Tanim& tanim, QWidget* parent = nullptr);

    // What the production window reads of the plan handed to it.
    QString StokKodu; // 30
    QString Birim;    // 5
    double Miktar = 0;
    QDate PlanUretimTarihi;
    int PlanID = 0;

    kivra::db::DataSet* dtPlan;
    kivra::db::DataSet* dtMalzeme;
    kivra::db::DataSet* dtOperasyon;
    kivra::db::DataSet* dtKontrol;
    kivra::db::DataSet* dtPersonel;
    kivra::widgets::DataGrid* gridPlan;
    kivra::widgets::DataGrid* gridMalzeme;
    kivra::widgets::DataGrid* gridPersonel;
    QCheckBox* cbStokKarti;
    QTabWidget* detaylar;

    // The buttons and pickers, as the user uses them.
    enum Rapor { TumPlanlar, Uretilenler, Uretilmeyenler };
    void planlamaRaporu(Rapor rapor);
    void uretimiKapat();
    virtual void stokKoduSec() = 0;
    void personelSec();
    void makinaOperasyonSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    // Fills the fields the production window reads beyond the common ones.
    virtual void uretimAlanlari(TfrmUretimler*) {}
    // Puts the current plan row into edit (posting nothing), or inserts one when there is none.
    bool planDuzenle();
    // A new plan row with its item, unit and quantity, in the unit of work open or one of its own.
    bool planEkle(const QList<QPair<QString, QVariant>>& degerler);
    void detaylariOku();
    QToolBar* cubuk() { return araCubugu(); }

private:
    void personelDakikasi();
    Tanim tanim_;
    RaporMenusu* rapor_;
    Rapor raporTuru_ = TumPlanlar;
};

// The plan lists: each plan with its materials under it; the current plan follows the row chosen, a plan or
// one of its materials.
struct PlanMalzemeAgaci {
    kivra::widgets::TwoLevelGrid* izgara;
    kivra::widgets::TwoLevelModel* model;
};
PlanMalzemeAgaci planMalzemeAgaci(QWidget* parent, kivra::db::DataSet* plan, kivra::db::DataSet* malzeme,
                                  const QString& bag, const PlanPenceresi::Sutunlar& planSutunlari,
                                  const PlanPenceresi::Sutunlar& malzemeSutunlari);
