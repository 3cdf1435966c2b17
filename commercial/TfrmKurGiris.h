#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
class DateBox;
} // namespace kivra::widgets

// The buying and selling rates of one date, typed in.
class TfrmKurGiris : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 4020;
    explicit TfrmKurGiris(QWidget* parent = nullptr);

    kivra::db::DataSet* dtKur;
    kivra::widgets::DateBox* tarih() const { return tarih_; }
    kivra::widgets::DataGrid* izgara() const { return izgara_; }
    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }
    // "Döviz Tip Aktar": a rate row for every currency that has none on the date, in one unit of work.
    bool dovizTipAktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void tarihDegisti();

    kivra::widgets::DateBox* tarih_;
    kivra::widgets::DataGrid* izgara_;
    kivra::widgets::DataNavigator* gezgin_;
};
