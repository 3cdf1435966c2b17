#pragma once
#include "production/rules/IhtiyacPlaniDeposu.h"

#include <QObject>
#include <functional>
#include <optional>

class KivraForm;
class QTabWidget;
class QPushButton;
namespace kivra::db
{
class DataSet;
}
namespace kivra::widgets
{
class DataGrid;
}

// What a netted column shows: the requirement less stock and awaited purchase when above 0 (else
// empty), or less stock alone when above 0 (else 0).
enum class IhtiyacNetKurali { StokVeBekleyen, YalnizStok };

// Calculated columns of a requirement grid over a dataset with STOKKODU and MIKTAR: "STOKBAKIYE" (the
// item's stock), "BEKLEYEN" (awaited purchase) and `netAlani`, netted by the rule, from `durum`.
void ihtiyacNetSutunlari(kivra::widgets::DataGrid* izgara, const kivra::uretim::StokDurumu* durum,
                         const QString& netAlani, IhtiyacNetKurali kural);

// The last three tabs of the material requirement plans, shared by the full plan over all open orders and
// the plan over the marked order lines: the explosion into a new plan ("Malzeme İhtiyaçları"), its
// totals netted against stock and awaited purchases, and the semi-finished inclusion with the road to the
// plan reports. Each tab has its calculate button and "Sonraki Adıma Geç", which moves on and runs the
// next tab's calculation.
class MalzemePlaniSekmeleri : public QObject
{
    Q_OBJECT
public:
    // The demand list of the explosion; nullopt while the window's demand tab is not open.
    using TalepKaynagi = std::function<std::optional<std::vector<kivra::uretim::Talep>>()>;
    MalzemePlaniSekmeleri(KivraForm* pencere, QTabWidget* sekmeler, TalepKaynagi talepler);

    kivra::db::DataSet* dtPlanDetay;
    kivra::db::DataSet* dtPlanToplam;
    kivra::db::DataSet* dtPlanYm;
    kivra::widgets::DataGrid* gridDetay;
    kivra::widgets::DataGrid* gridToplam;
    kivra::widgets::DataGrid* gridYm;
    QPushButton* raporDugmesi;
    // The index of the first of the three tabs.
    int ilkSekme = 0;
    // The plan made in this window since it was shown; 0 when none.
    int planId() const { return planId_; }

    // The tabs' calculations, as their buttons run them.
    void patlat();
    void toplamlariHesapla();
    void yariMamulDahilEt();
    void raporlaraGec();
    void tedarikciSec();

    // On show: no plan yet, the tabs' rows closed.
    void sifirla();
    void kapat();

private:
    KivraForm* pencere_;
    QTabWidget* sekmeler_;
    TalepKaynagi talepler_;
    int planId_ = 0;
    kivra::uretim::StokDurumu durum_;
};
