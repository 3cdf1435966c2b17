#pragma once
#include "shell/KivraForm.h"

class QSpinBox;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "*Hedef Tespiti": the units of the organisation chart and, for the chosen unit and year, its goals.
class TfrmHedefTespiti : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2810;
    explicit TfrmHedefTespiti(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSurecler;
    kivra::db::DataSet* dtHedefler;
    RaporMenusu* raporMenusu;
    QSpinBox* yil() const { return yil_; }
    kivra::widgets::DataGrid* surecIzgara() const { return gridSurecler_; }
    kivra::widgets::DataGrid* hedefIzgara() const { return gridHedefler_; }
    kivra::widgets::DataNavigator* hedefGezgin() const { return navHedefler_; }

    // The "..." of "Hedef Kodu": the goal definitions as a picker.
    QString hedefKoduSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void yilDegisti();

    QSpinBox* yil_;
    kivra::widgets::DataGrid* gridSurecler_;
    kivra::widgets::DataGrid* gridHedefler_;
    kivra::widgets::DataNavigator* navHedefler_;
};
