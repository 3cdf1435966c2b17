#pragma once
#include "shell/KivraForm.h"

#include <QDateTime>

class QTabWidget;
class QChart;
namespace kivra::widgets
{
class DataGrid;
}

// "Düzeltici ve Önleyici Faaliyetler Veri Analizi": the actions as a plain list and as Pareto counts of a
// date range (root cause, nonconformity, process, customer, item, service, and the persons who opened,
// detected and follow up the actions), each count as a grid and a bar chart. It reads only.
class TfrmDuzelticiVeriAnalizi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1250;
    // The Pareto pages in the order of their report slots' table.
    enum Sayfa { Kok, Uygunsuzluk, Proses, Musteri, Stok, Hizmet, Acilan, Tespit, Takip, SayfaSayisi };
    explicit TfrmDuzelticiVeriAnalizi(QWidget* parent = nullptr);

    QDateTime BaslangicTarihi;
    QDateTime BitisTarihi;

    // "Sonuçları Göster" of a page: its count over the current range.
    void sonuclariGoster(Sayfa s);
    // "Veriler Göster...": every action, whatever the range.
    void verileriGoster();
    // The date-range button: the range changes only when the dialog is confirmed.
    void tarihAraligi();

    kivra::db::DataSet* veri(Sayfa s) const { return veriler_[s]; }
    kivra::db::DataSet* dtVeriler;
    QChart* grafik(Sayfa s) const { return grafikler_[s]; }
    kivra::widgets::DataGrid* izgara(Sayfa s) const { return izgaralar_[s]; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    RaporMenusu* raporMenusu;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void grafigiCiz(Sayfa s);

    kivra::db::DataSet* veriler_[SayfaSayisi];
    kivra::widgets::DataGrid* izgaralar_[SayfaSayisi];
    QChart* grafikler_[SayfaSayisi];
    QTabWidget* sayfalar_;
};
