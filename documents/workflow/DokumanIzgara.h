#pragma once
#include "platform/db/DataSet.h"

#include <QString>
#include <functional>

class QWidget;
class QToolBar;
class QAction;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// A grid with its record navigator and a small toolbar, as the configuration windows of the document
// register place them on their tabs.
struct IzgaraPaneli {
    QWidget* panel = nullptr;
    kivra::widgets::DataGrid* grid = nullptr;
    kivra::widgets::DataNavigator* gezgin = nullptr;
    QToolBar* dugmeler = nullptr;
};

IzgaraPaneli izgaraPaneli(QWidget* parent, kivra::db::DataSet* dataSet,
                          const QList<QPair<QString, QString>>& sutunlar, const QString& baslik = {});

// Runs the personnel picker; when a person was picked, stores the sicil number and names in the current
// row of the dataset (put into edit state unless it is being inserted). Returns the sicil number
// picked, empty when none.
QString personelSec(kivra::db::DataSet* dataSet);

// The variations with the names of their type and group, writable into DOKUMANSUREC.
kivra::db::DataSet* varyasyonVeriKumesi(QObject* parent);

// A detail of the variations: its rows follow the selected variation, opened on first use; a new row
// takes the variation's type and group (into the detail's group column `grupSutunu`).
void varyasyonDetayiYap(kivra::db::DataSet* detay, kivra::db::DataSet* varyasyon, const QString& grupSutunu);
// Opens a detail the first time it is needed.
void detayiAc(kivra::db::DataSet* detay);

// Whether a picker window was closed with a pick.
bool secildi(QWidget* secici);
