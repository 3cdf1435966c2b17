/*
 * Lists the price list items of one supplier and hands back the chosen one with its currency and
 * price. TedarikciKodu has to be set before the form is shown, as it is the query's only filter.
 * The base picker does the common part of showing and choosing.
 */
#include "TfrmTedarikciStokListe.h"

#include "platform/widgets/DataGrid.h"

TfrmTedarikciStokListe::TfrmTedarikciStokListe(QWidget* parent)
    : StokSecici(
          FormKodu, QStringLiteral("frmTedarikciStokListe"),
          QStringLiteral("SELECT F.STOKKODU, F.GRUPKODU, S.STOKCINSI, F.BIRIM, F.PARABIRIMI, F.FIYAT, "
                         "F.TEDARIKCIMALZEMEKODU, F.VADEGUN, F.TESLIMATGUN FROM TEDARIKCIFIYATLISTESI F "
                         "LEFT JOIN STOKKART S ON S.STOKKODU = F.STOKKODU WHERE F.TEDARIKCIKODU = "
                         ":TEDARIKCIKODU ORDER BY F.STOKKODU"),
          parent)
{
    setWindowTitle(QStringLiteral("Tedarikçi Stok Listesi"));
    izgara()->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("TEDARIKCIMALZEMEKODU"), QStringLiteral("Tedarikçi Malzeme Kodu")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("FIYAT"), QStringLiteral("Birim Fiyat")},
                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                          {QStringLiteral("VADEGUN"), QStringLiteral("Vade (Gün)")},
                          {QStringLiteral("TESLIMATGUN"), QStringLiteral("Tedarik Süresi (Gün)")}});
    resize(900, 520);
}

void TfrmTedarikciStokListe::gosterilirken()
{
    // Set ahead of the base step, so the filter is in place before that step runs. Blanks around
    // the code are dropped to keep them out of the comparison.
    liste()->setParam(QStringLiteral("TEDARIKCIKODU"), TedarikciKodu.trimmed());
    StokSecici::gosterilirken();
}

void TfrmTedarikciStokListe::secimiAl()
{
    // The base step runs first, so the StokKodu written below is the value that stays. A row
    // without a price gives 0.
    StokSecici::secimiAl();
    StokKodu = sabit(liste()->value(QStringLiteral("STOKKODU")), 40);
    ParaBirimi = sabit(liste()->value(QStringLiteral("PARABIRIMI")), 6);
    Fiyat = liste()->value(QStringLiteral("FIYAT")).toDouble();
}
