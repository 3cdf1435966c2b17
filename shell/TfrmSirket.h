#pragma once
#include "KivraForm.h"

class QAction;
class QToolBar;
namespace kivra::widgets
{
class DataGrid;
}

// "Şirket İşlemleri": the company list of the configuration database. GirisModu 1 picks a company
// (read-only), 0 maintains the list.
class TfrmSirket : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 3900;
    explicit TfrmSirket(QWidget* parent = nullptr);

    QString SirketKodu; // 50, the last pick

    kivra::db::DataSet* dtSirket() const { return dtSirket_; }
    kivra::widgets::DataGrid* izgara() const { return grid_; }
    QToolBar* gezgin() const { return navigator_; }
    QAction* yeniSirketDugmesi() const { return yeni_; }

    // Picks the dataset row (a double click on it in pick mode).
    void sec(int row);
    // "Yeni Şirket(DataBase) Oluştur...": a new row to fill in.
    void yeniSirket();
    // "(Default)Geçerli Şirket Ata...": the current company becomes the default of start-up.
    void varsayilanAta();
    // The navigator's delete: asks first.
    void sil();

protected:
    void gosterilirken() override;

private:
    kivra::db::DataSet* dtSirket_;
    bool yeniKayit_ = false; // the row being posted is a new company
    kivra::widgets::DataGrid* grid_;
    QToolBar* navigator_;
    QAction* yeni_;
};
