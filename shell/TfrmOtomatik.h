#pragma once
#include "KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Otomatik Rapor No": the numbering definitions, one row per series, edited in place.
class TfrmOtomatik : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1830;
    explicit TfrmOtomatik(QWidget* parent = nullptr);

    kivra::db::DataSet* dtOtomatik() const { return dataSet_; }
    kivra::widgets::DataGrid* izgara() const { return grid_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void sayfaKaydir(int yon);
    void sutunGenislikleri();
    void durumlariGuncelle();

    kivra::db::DataSet* dataSet_;
    kivra::widgets::DataGrid* grid_;
    QList<QAction*> gezinme_;
    QVariant isaret_; // FILEID of the bookmarked series
};
