/*
 * Base for read-only lists whose rows open a record. The derived class passes the query and
 * columns to the constructor and supplies the record window through kayitPenceresi; activating a
 * row makes it current and runs satirAc, which opens that window and rereads the list.
 */
#include "SatirAcanListe.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

SatirAcanListe::SatirAcanListe(int formKodu, const QString& baslik, const QString& select,
                               const QList<QPair<QString, QString>>& sutunlar, const QString& duzenAnahtari,
                               QWidget* parent)
    : KivraListeForm(formKodu, parent)
{
    setWindowTitle(baslik);
    araVeBulEkle();
    excelEkle();
    rapor_ = yaziciEkle(false);
    liste()->setSelectSql(select);
    izgara()->setColumns(sutunlar);
    izgara()->setLayoutKey(duzenAnahtari);
    seciciModu(false);
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste()->setReadOnly(true);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        // The record window reads the current row, so a failed move opens nothing.
        if (liste()->setCurrentRow(row)) satirAc();
    });
    resize(1300, 620);
}

void SatirAcanListe::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, formKodu());
    liste()->open();
}

void SatirAcanListe::kapanirken()
{
    liste()->close();
}

void SatirAcanListe::satirAc()
{
    if (liste()->currentRow() < 0) return;
    if (QDialog* w = kayitPenceresi()) yetkiyleAc(w);
    // Runs even when no window was supplied.
    liste()->refresh();
}
