#pragma once

class QObject;
class QSplitter;
class QWidget;
namespace kivra::db
{
class DataSet;
}
namespace kivra::widgets
{
class DataGrid;
}

// The open approved orders with their lines, one above the other, where only the material-plan marks
// ("Malz. Planı") are edited, each tick saved at once. Shared by the windows that plan over open orders.
struct AcikSiparisSekmesi {
    kivra::db::DataSet* dtSiparisler;
    kivra::db::DataSet* dtSatirlar;
    kivra::widgets::DataGrid* gridSiparisler;
    kivra::widgets::DataGrid* gridSatirlar;
    QSplitter* bolme;
};
// The datasets belong to `sahip` (the window), the grids to a splitter under `ebeveyn`.
AcikSiparisSekmesi acikSiparisSekmesiKur(QObject* sahip, QWidget* ebeveyn);
