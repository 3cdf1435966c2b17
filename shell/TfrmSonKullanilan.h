#pragma once
#include "KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// The windows the user opened lately (F7), with the time of each visit; a double click opens one
// again through the form-code dispatcher. Shown beside other windows.
class TfrmSonKullanilan : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmSonKullanilan(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSonKullanilan = nullptr;
    kivra::widgets::DataGrid* izgara() const { return grid_; }
    QAction* temizleDugmesi() const { return temizle_; }

    // "Son Kullanılan Listesini Temizle": removes the user's rows, in one statement.
    void Temizle();
    void CiftTik(int row);

protected:
    void gosterilirken() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    kivra::widgets::DataGrid* grid_;
    QAction* temizle_;
};
