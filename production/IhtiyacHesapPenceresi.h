#pragma once
#include "production/rules/IhtiyacPlaniDeposu.h"
#include "shell/KivraForm.h"

class QTabWidget;
class QVBoxLayout;
namespace kivra::widgets
{
class DataGrid;
}

// The requirement views of production planning: a demand list on top, and under it the per-unit recipe
// lines of the chosen demand, the exploded requirement rows of a work table and their totals with stock
// (and awaited purchases). Every show runs the explosion again into the connection's own work table.
class IhtiyacHesapPenceresi : public KivraForm
{
    Q_OBJECT
public:
    using Sutunlar = QList<QPair<QString, QString>>;
    IhtiyacHesapPenceresi(kivra::uretim::IhtiyacTablosu tablo, const char* ad, QWidget* parent = nullptr);

    kivra::db::DataSet* dtTalep;
    kivra::db::DataSet* dtBirim;
    kivra::db::DataSet* dtMalzeme;
    kivra::db::DataSet* dtToplam;
    kivra::widgets::DataGrid* gridTalep;
    kivra::widgets::DataGrid* gridToplam;
    QTabWidget* sekmeler;

    // Runs the explosion of the demands into the work table and re-reads the lists.
    void hesapla();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    // The demands of this view.
    virtual bool talepler(std::vector<kivra::uretim::Talep>& talepler, QString* hata) = 0;
    // Builds the layout once the subclass has set its columns: the demand list in a box titled `kutu`
    // (or as the first tab when `kutu` is empty), and the totals with `toplamSutunlari`.
    void yerlestir(const QString& kutu, const QString& talepSekmesi, const Sutunlar& talepSutunlari,
                   const Sutunlar& toplamSutunlari);
    // Net of a total row: total - stock (- awaited purchase when `bekleyenDahil`).
    void netSutunu(const QString& alan, bool bekleyenDahil);
    QVBoxLayout* ustDuzen() const { return ust_; }

private:
    kivra::uretim::IhtiyacTablosu tablo_;
    QVBoxLayout* ust_ = nullptr;
};
