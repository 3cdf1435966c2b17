#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// The currency codes: code, label as the central bank lists it, symbol.
class TfrmDovizGunlukKayit : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 4010;
    explicit TfrmDovizGunlukKayit(QWidget* parent = nullptr);

    kivra::db::DataSet* dtDoviz;
    kivra::widgets::DataGrid* izgara() const { return izgara_; }
    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::widgets::DataGrid* izgara_;
    kivra::widgets::DataNavigator* gezgin_;
};
