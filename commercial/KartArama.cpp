/*
 * Gives an action a hidden grid over the card's records; a trigger shows that grid's filter dialog
 * and carries the first match back to the data set as its current row.
 */
#include "KartArama.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

#include <QAction>

void kartAramasiBagla(QAction* dugme, kivra::db::DataSet* kayitlar,
                      const QList<QPair<QString, QString>>& sutunlar, const QString& baslik)
{
    // The grid is never shown: it carries the filter over the records.
    auto* izgara = new kivra::widgets::DataGrid(qobject_cast<QWidget*>(kayitlar->parent()));
    izgara->hide();
    izgara->setDataSet(kayitlar);
    izgara->setColumns(sutunlar);
    if (!baslik.isEmpty()) izgara->setFilterTitle(baslik);
    QObject::connect(dugme, &QAction::triggered, izgara, [izgara, kayitlar] {
        if (!kayitlar->isOpen()) return;
        izgara->showFilterDialog();
        // Without a filter after the dialog, the card stays on its record and no message appears.
        if (!izgara->filterModel()->hasFilters()) return;
        if (izgara->filterModel()->rowCount() == 0) {
            Dmo->Mesaj(QStringLiteral("Aradığınız Kriterlere Uygun Kayıt Bulunamamıştır..."));
            return;
        }
        // Filtered rows are numbered apart from the records: if the first match is record 7, grid
        // row 0 has to be translated to 7.
        kayitlar->setCurrentRow(izgara->dataSetRow(0));
    });
}
