/*
 * Shows the print log in a read-only grid in a maximized window. The constructor sets the query
 * and the columns; the rows are read when the window is shown and released when it closes.
 */
#include "TfrmDokumanYaziciListesi.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"

TfrmDokumanYaziciListesi::TfrmDokumanYaziciListesi(QWidget* parent) : KivraListeForm(25015, parent)
{
    setObjectName(QStringLiteral("frmDokumanYaziciListesi"));
    setWindowTitle(QStringLiteral("Dokuman Yazdırma Listesi"));
    araVeBulEkle();
    yaziciEkle();
    liste()->setReadOnly(true);
    // The LEFT JOINs keep a print in the list after its document has left DOKUMANLAR or when its
    // person has no PERSONEL record; the name columns are then empty. The document's name is the
    // present one, not the one at the time of printing. A format or reason number outside the CASE
    // lists, such as format 8, gets no text.
    liste()->setSelectSql(QStringLiteral(
        "SELECT Y.ID, Y.DOKUMANKODU, Y.DOKUMANTIPI, Y.DOKUMANGRUBU, Y.FORMAT, CAST(CASE Y.FORMAT WHEN 0 THEN "
        "'Dokuman' WHEN 1 THEN 'Diagram' WHEN 2 THEN 'Resim' WHEN 3 THEN 'Teknik' WHEN 4 THEN 'Video' WHEN 5 "
        "THEN 'Tablo' WHEN 6 THEN 'Flow' WHEN 7 THEN 'PDF' WHEN 11 THEN 'Rapor' ELSE NULL END AS "
        "VARCHAR(15)) "
        "AS FORMATTANIMI, D.DOKUMANADI, Y.SICILNO, P.ADI, P.SOYADI, Y.YAYINTARIHI, Y.REVNO, Y.REVTARIHI, "
        "Y.TARIH, Y.ZAMAN, Y.ACIKLAMA, Y.YAZDIRMANEDENI, CAST(CASE Y.YAZDIRMANEDENI WHEN 0 THEN 'Dağıtım' "
        "WHEN "
        "1 THEN 'Kontrol Etmek' WHEN 2 THEN 'Orjinal İmza İçin' WHEN 3 THEN 'Calışma İçin' ELSE NULL END AS "
        "VARCHAR(20)) AS YAZDIRMANEDENIACIKLAMA, Y.KAYNAK, Y.IMAGE FROM DOKUMANYAZICI Y LEFT JOIN DOKUMANLAR "
        "D "
        "ON D.DOKUMANKODU = Y.DOKUMANKODU LEFT JOIN PERSONEL P ON P.SICILNO = Y.SICILNO"));
    // ID, FORMAT, ZAMAN, KAYNAK and IMAGE are read but have no column; the format appears by its
    // text, while the reason is shown both as number and as text.
    izgara()->setColumns(
        {{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
         {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
         {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
         {QStringLiteral("FORMATTANIMI"), QStringLiteral("Format Tanımı")},
         {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
         {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
         {QStringLiteral("ADI"), QStringLiteral("Adı")},
         {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
         {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
         {QStringLiteral("REVNO"), QStringLiteral("Rev. No")},
         {QStringLiteral("REVTARIHI"), QStringLiteral("Rev. Tarihi")},
         {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
         {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
         {QStringLiteral("YAZDIRMANEDENI"), QStringLiteral("Yazdırma Nedeni")},
         {QStringLiteral("YAZDIRMANEDENIACIKLAMA"), QStringLiteral("Yazdırma Nedeni Açıklama")}});
    izgara()->setEditable(false);
    // The remarks open whole in a drop-down under their cell.
    izgara()->setFieldDelegate(QStringLiteral("ACIKLAMA"),
                               new kivra::widgets::MemoDropDownDelegate(izgara()));
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    resize(1200, 560);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmDokumanYaziciListesi::gosterilirken()
{
    // Closing first makes each showing read the log afresh, even if the list is still open.
    liste()->close();
    liste()->open();
}

void TfrmDokumanYaziciListesi::kapanirken()
{
    liste()->close();
}
