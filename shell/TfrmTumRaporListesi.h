/*
 * Declares a form with one dataset and one grid over the same rows; the constructor ties them
 * together, and gosterilirken loads the rows.
 */
#pragma once
#include "KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// Every layout of the catalogue, edited in place.
class TfrmTumRaporListesi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1880;
    explicit TfrmTumRaporListesi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtRapor() const { return dtRapor_; }
    kivra::widgets::DataGrid* grid() const { return grid_; }

protected:
    void gosterilirken() override;

private:
    kivra::db::DataSet* dtRapor_;
    kivra::widgets::DataGrid* grid_;
};
