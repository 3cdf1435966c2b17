/*
 * Fills the shared requirement window for semi-finished plans: the constructor supplies the demand
 * query, the columns of both grids and two extra actions, while talepler() hands the base class
 * the demands to work on. One action leads on to the purchasing worksheet; the other writes the
 * requirements into planning and then recalculates, so that the figures on show follow the new
 * state. Both actions are checked against the rights of the semi-finished planning window.
 */
#include "TfrmYMIhtiyacHesapla.h"

#include "TfrmPlanlamadanSatinAl.h"
#include "TfrmYariMamulPlanlama.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/PlanDeposu.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

namespace uretim = kivra::uretim;

TfrmYMIhtiyacHesapla::TfrmYMIhtiyacHesapla(QWidget* parent)
    : IhtiyacHesapPenceresi(uretim::IhtiyacTablosu::PlanIhtiyac, "frmYMIhtiyacHesapla", parent)
{
    dtTalep->setSelectSql(
        QStringLiteral("SELECT L.STOKKODU, S.STOKCINSI, L.MIKTAR, L.STOKMIKTARI, L.PLANURETIMTARIHI "
                       "FROM PLANLAMALISTESI L LEFT JOIN STOKKART S ON S.STOKKODU = L.STOKKODU "
                       "ORDER BY L.PLANURETIMTARIHI, L.STOKKODU"));
    netSutunu(QStringLiteral("URETILECEK"), true);
    connect(dugmeEkle(QStringLiteral("Satınalma Talebini  Aç..")), &QAction::triggered, this,
            &TfrmYMIhtiyacHesapla::satinalmaTalebiAc);
    connect(dugmeEkle(QStringLiteral("İhtiyaçların Tümünü Planlamaya Al")), &QAction::triggered, this,
            &TfrmYMIhtiyacHesapla::tumunuPlanlamayaAl);
    yerlestir(QStringLiteral("Plana Alınmış Üretimi Gerçekleştirilmemiş "), {},
              {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
               {QStringLiteral("MIKTAR"), QStringLiteral("Planlanan Miktar")},
               {QStringLiteral("STOKMIKTARI"), QStringLiteral("Planlanan Tarihteki Stok Miktarı")},
               {QStringLiteral("PLANURETIMTARIHI"), QStringLiteral("Planlanan Üretim Tarihi")}},
              {{QStringLiteral("TIP"), QStringLiteral("Tip")},
               {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
               {QStringLiteral("MIKTAR"), QStringLiteral("Planlama için Gereken Miktar")},
               {QStringLiteral("STOK"), QStringLiteral("Stokdaki Bakiye Miktar")},
               {QStringLiteral("BEKLEYEN"), QStringLiteral("Satınalmada Bekleyen")},
               {QStringLiteral("URETILECEK"), QStringLiteral("Üretilecek/ Satınalınacak Mamul Miktarı")}});
    // Activating a row of the totals closes the window whichever row it is; the row number is
    // ignored and nothing is handed back.
    connect(gridToplam, &kivra::widgets::DataGrid::rowActivated, this, [this](int) { close(); });
}

bool TfrmYMIhtiyacHesapla::talepler(std::vector<uretim::Talep>& talepler, QString* hata)
{
    return uretim::planTalepleri(QStringLiteral("pData"), talepler, hata);
}

void TfrmYMIhtiyacHesapla::satinalmaTalebiAc()
{
    // The worksheet leads to purchase orders: it opens for those who may plan.
    yetkiyleAc(Dmo->form<TfrmPlanlamadanSatinAl>(), TfrmYariMamulPlanlama::FormKodu);
}

void TfrmYMIhtiyacHesapla::tumunuPlanlamayaAl()
{
    // The right to add comes before any work: without it the method ends with nothing written.
    if (!Dmo->Ekleme(nullptr, Dmo->YetkiOku(TfrmYariMamulPlanlama::FormKodu).EKLE)) return;
    QString hata;
    // A negative count means failure, with the reason in hata; zero is a success and still goes on
    // to the reload and the message.
    const int sayi = uretim::ihtiyaclariPlanlamayaAl(QStringLiteral("pData"), QDate::currentDate(), &hata);
    if (sayi < 0) {
        Dmo->ui().error(hata);
        return;
    }
    // The demand list and the totals were read before the write, so both are brought up to date
    // before the count is reported.
    dtTalep->refresh();
    hesapla();
    Dmo->Mesaj(QStringLiteral("%1 Yarı Mamul İhtiyacı Planlamaya Alınmıştır...").arg(sayi));
}
