/*
 * Builds a two-column code list over one table whose key column bears the table's own name. Each
 * show sets it up for editing or picking before the rows are read.
 */
#include "DokumanKodListesi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

DokumanKodListesi::DokumanKodListesi(int formKodu, const QString& tablo, const QString& kodBasligi,
                                     QWidget* parent)
    : KivraListeForm(formKodu, parent)
{
    gezginEkle();
    auto* ara = araVeBulEkle();
    ara->setToolTip(QStringLiteral("Liste veya Ekleme Modu"));
    auto* ds = liste();
    // With DOKUMANTIPI as tablo every %1 becomes that name: SELECT DOKUMANTIPI, ACIKLAMA FROM
    // DOKUMANTIPI ORDER BY DOKUMANTIPI.
    ds->setSelectSql(QStringLiteral("SELECT %1, ACIKLAMA FROM %1 ORDER BY %1").arg(tablo));
    ds->setUpdateTable(tablo);
    izgara()->setColumns({{tablo, kodBasligi}, {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    resize(620, 480);
}

void DokumanKodListesi::gosterilirken()
{
    SecimOK = 0;
    seciciModu(GirisModu == Secim);
    if (raporMenusu_) Dmo->YetkiMenu(raporMenusu_, formKodu());
    liste()->open();
}
