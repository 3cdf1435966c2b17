/*
 * Shows the lines of the customer return documents in one read-only grid. The constructor gives
 * the base form's dataset its query and the grid its columns but reads nothing; the rows are
 * loaded when the form is shown and dropped when it closes, so a reopened window reads them
 * afresh. A line without its document is left out by the inner join, while a missing customer,
 * stock or defect record only leaves that text empty.
 */
#include "TfrmMusteriKumulatif.h"

#include "platform/widgets/DataGrid.h"

TfrmMusteriKumulatif::TfrmMusteriKumulatif(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMusteriKumulatif"));
    setWindowTitle(QStringLiteral("Kümülatif İade Listesi"));
    araVeBulEkle();
    raporMenusuEkle({liste()});
    // The customer is the document's (one join instead of a lookup per line).
    liste()->setSelectSql(QStringLiteral(
        "SELECT D.ID, I.MUSTERIKODU, C.UNVANI AS MUSTERIADI, D.STOKKODU, S.STOKCINSI AS STOKTANIMI, "
        "D.TARIH, D.MIKTAR, D.STOKTESLIM, D.HURDA, D.BIRIM, D.BIRIMFIYAT, "
        "COALESCE(D.MIKTAR, 0) * COALESCE(D.BIRIMFIYAT, 0) AS TUTAR, D.EVRAKNO, D.LOTNO, D.HATAKODU, "
        "H.HATATANIMI, D.DEGERLENDIRME, D.ACIKLAMA, D.PARABIRIMI FROM MUSTERIIADEDETAY D "
        "JOIN MUSTERIIADE I ON I.ID = D.IADEID LEFT JOIN CARIKART C ON C.HESAPKODU = I.MUSTERIKODU "
        "LEFT JOIN STOKKART S ON S.STOKKODU = D.STOKKODU "
        "LEFT JOIN MUSTERIIADEHATATANIMI H ON H.HATAKODU = D.HATAKODU ORDER BY D.IADEID, D.ID"));
    // Each name must match a column or alias of the query above. TUTAR exists only in that query,
    // where a null quantity or price counts as 0: 4 pieces at 2.5 give 10, and 4 pieces without a
    // price give 0.
    izgara()->setColumns({{QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                          {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Tanımı")},
                          {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKTANIMI"), QStringLiteral("Stok Tanımı")},
                          {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("STOKTESLIM"), QStringLiteral("Stok'a Teslim")},
                          {QStringLiteral("HURDA"), QStringLiteral("Hurda Ayrılan")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                          {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
                          {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
                          {QStringLiteral("LOTNO"), QStringLiteral("Lot No")},
                          {QStringLiteral("HATAKODU"), QStringLiteral("Hata Kodu")},
                          {QStringLiteral("HATATANIMI"), QStringLiteral("Hata Tanımı")},
                          {QStringLiteral("DEGERLENDIRME"), QStringLiteral("Değerlendirme")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")}});
    izgara()->setLayoutKey(QStringLiteral("MusteriKumulatif"));
    seciciModu(false);
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid's editing is off as well; this closes the dataset itself, which other controls
    // could reach without the grid.
    liste()->setReadOnly(true);
    resize(1300, 640);
}

void TfrmMusteriKumulatif::gosterilirken()
{
    liste()->open();
}

void TfrmMusteriKumulatif::kapanirken()
{
    liste()->close();
}
