#pragma once
#include "KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Kullanıcı Listesi": picks a user account. The result fields keep the last pick.
class TfrmUserList : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmUserList(QWidget* parent = nullptr);

    QString SicilNo;      // 15
    QString Adi;          // 20
    QString Soyadi;       // 25
    QString KullaniciAdi; // 30

    kivra::db::DataSet* dtKullanicilar() const { return dtKullanicilar_; }
    kivra::widgets::DataGrid* izgara() const { return grid_; }
    // Picks the dataset row (a double click on it).
    void sec(int row);

protected:
    void gosterilirken() override;

private:
    kivra::db::DataSet* dtKullanicilar_;
    kivra::widgets::DataGrid* grid_;
};
