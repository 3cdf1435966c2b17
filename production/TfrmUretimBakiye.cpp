/*
 * Picks an item to produce from the needs left after open orders are exploded. The base window
 * runs the calculation; this class supplies the demand query, the columns and, through talepler,
 * the demands. Activating a totals row fills StokKodu and Miktar and completes the pick.
 */
#include "TfrmUretimBakiye.h"

#include "platform/widgets/DataGrid.h"
#include "production/rules/IhtiyacPlani.h"

using kivra::db::DataSet;
namespace uretim = kivra::uretim;

TfrmUretimBakiye::TfrmUretimBakiye(QWidget* parent)
    : IhtiyacHesapPenceresi(uretim::IhtiyacTablosu::UretimIhtiyac, "frmUretimBakiye", parent)
{
    dtTalep->setSelectSql(QStringLiteral(
        "SELECT X.STOKKODU, S.STOKCINSI, X.SIPARISMIKTARI, X.SEVKMIKTARI, COALESCE(B.BAKIYE, 0) AS STOK FROM "
        "SP_SIPARISMALZEME X LEFT JOIN STOKKART S ON S.STOKKODU = X.STOKKODU LEFT JOIN V_STOKBAKIYE B ON "
        "B.STOKKODU = X.STOKKODU"));
    gridTalep->dataModel()->setCalculatedField(QStringLiteral("BAKIYEMIKTAR"), [this](int row) -> QVariant {
        const auto v = [this, row](const char* f) {
            return dtTalep->value(row, dtTalep->fieldIndex(QLatin1String(f))).toDouble();
        };
        // The braces fill SiparisBakiyesi by position: an empty first member, then ordered,
        // shipped and stock, so the order here must follow its members.
        return uretim::pozitifse(
            uretim::SiparisBakiyesi{{}, v("SIPARISMIKTARI"), v("SEVKMIKTARI"), v("STOK")}.bakiye());
    });
    netSutunu(QStringLiteral("URETILECEK"), false);
    yerlestir({}, QStringLiteral("Bakiye Sipariş Listesi"),
              {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
               {QStringLiteral("SIPARISMIKTARI"), QStringLiteral("Toplam Sipariş Miktarı")},
               {QStringLiteral("SEVKMIKTARI"), QStringLiteral("Sevk Edilen Miktar")},
               {QStringLiteral("STOK"), QStringLiteral("Stoktaki Bakiye Miktar")},
               {QStringLiteral("BAKIYEMIKTAR"), QStringLiteral("Üretime Esas Kalan Sipariş Miktarı")}},
              {{QStringLiteral("TIP"), QStringLiteral("Tip")},
               {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
               {QStringLiteral("MIKTAR"), QStringLiteral("Sipariş için Gereken Miktar")},
               {QStringLiteral("STOK"), QStringLiteral("Stokdaki Bakiye Miktar")},
               {QStringLiteral("URETILECEK"), QStringLiteral("Üretilecek Yarı Mamul Miktarı")}});
    connect(gridToplam, &kivra::widgets::DataGrid::rowActivated, this, &TfrmUretimBakiye::toplamSecildi);
}

// The second read takes the stock filled in by the first, so their order is fixed and a failed
// first read skips the second. On failure the caller's list is left untouched and false is
// returned; hata is handed to both reads for the reason.
bool TfrmUretimBakiye::talepler(std::vector<uretim::Talep>& talepler, QString* hata)
{
    uretim::StokDurumu durum;
    std::vector<uretim::SiparisBakiyesi> bakiyeler;
    if (!uretim::stokDurumuOku(QStringLiteral("pData"), durum, hata) ||
        !uretim::siparisBakiyeleriOku(QStringLiteral("pData"), durum, bakiyeler, hata))
        return false;
    talepler = uretim::siparisTalepleri(bakiyeler);
    return true;
}

// A negative row or one that cannot be made current is ignored. Both results are set before
// secimTamam, so they are ready when the pick completes; the item code is cut to 30 characters.
void TfrmUretimBakiye::toplamSecildi(int satir)
{
    if (satir < 0 || !dtToplam->setCurrentRow(satir)) return;
    StokKodu = dtToplam->text(QStringLiteral("STOKKODU")).left(30);
    Miktar = uretim::acilacakMiktar(dtToplam->value(QStringLiteral("MIKTAR")).toDouble(),
                                    dtToplam->value(QStringLiteral("STOK")).toDouble(), 0);
    secimTamam();
}
