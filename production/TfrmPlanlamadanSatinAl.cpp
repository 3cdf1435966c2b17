/*
 * Turns the material needs of planned production into purchase orders. The upper grid is read-only
 * and sets the need against stock and quantities already on order; the lower one is an editable
 * worksheet kept in YMPLANSATINALMA. gosterilirken has the worksheet built and then loads it, and
 * choosing a supplier on a row brings in that supplier's terms. emirleriAc finally saves a pending
 * row, checks the purchasing rights, asks for confirmation and has the orders opened from the
 * stored data.
 */
#include "TfrmPlanlamadanSatinAl.h"

#include "commercial/TfrmStokTedarikci.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/IhtiyacPlani.h"
#include "production/rules/PlanDeposu.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QSplitter>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
namespace uretim = kivra::uretim;

namespace
{
// Purchase orders are opened under the purchasing window's rights.
constexpr int kSatinalmaFormKodu = 200;
} // namespace

TfrmPlanlamadanSatinAl::TfrmPlanlamadanSatinAl(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmPlanlamadanSatinAl"));
    setWindowTitle(QStringLiteral("Planlamaya Göre Satınalma İhtiyaçlarını Aç"));
    // Without a form code of its own it keeps no position.
    konumSaklanmaz();
    dtIhtiyac = new DataSet(this);
    dtIhtiyac->setReadOnly(true);
    // BEKLEYEN is the ordered quantity less what has arrived: 100 ordered and 40 received leave
    // 60. COALESCE turns missing stock or order rows into 0, so the calculated column gets numbers
    // to work with.
    dtIhtiyac->setSelectSql(QStringLiteral(
        "SELECT T.TIP, T.STOKKODU, S.STOKCINSI, T.MIKTAR, COALESCE(B.BAKIYE, 0) AS STOK, "
        "COALESCE(W.SIPMIKTAR, 0) - "
        "COALESCE(W.GELMIKTAR, 0) AS BEKLEYEN FROM SP_PLANSATINIHTIYAC T LEFT JOIN STOKKART S ON S.STOKKODU "
        "= "
        "T.STOKKODU LEFT JOIN V_STOKBAKIYE B ON B.STOKKODU = T.STOKKODU LEFT JOIN V_SATINALMABEKLEYEN W ON "
        "W.STOKKODU = T.STOKKODU"));
    const QString cizelge =
        QStringLiteral("SELECT Y.*, S.STOKCINSI, C.UNVANI AS TEDARIKCIADI FROM YMPLANSATINALMA Y "
                       "LEFT JOIN STOKKART S ON S.STOKKODU = Y.STOKKODU LEFT JOIN CARIKART C ON "
                       "C.HESAPKODU = Y.TEDARIKCIKODU");
    // The list leaves out rows without a positive quantity and puts those with a NULL supplier at
    // the top, where the gap is easy to see. The query by ID has no quantity filter, so a row set
    // to 0 can still be read on its own.
    dtCizelge = ekipman::tabloVerisi(
        this, cizelge + QStringLiteral(" WHERE Y.MIKTAR > 0 ORDER BY Y.TEDARIKCIKODU NULLS FIRST, Y.ID"),
        QStringLiteral("YMPLANSATINALMA"), cizelge + QStringLiteral(" WHERE Y.ID = :ID"));
    // A new supplier brings its price-list terms.
    connect(dtCizelge, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan != QLatin1String("TEDARIKCIKODU") || !dtCizelge->isEditing()) return;
        // The price is looked up for this supplier and this item together, so the same supplier
        // can bring different terms on different rows.
        const uretim::TedarikciFiyati f = uretim::tedarikciFiyati(
            QStringLiteral("pData"), dtCizelge->text(alan), dtCizelge->text(QStringLiteral("STOKKODU")));
        const QDate tarih = dtCizelge->value(QStringLiteral("TARIH")).toDate();
        // Without a price-list entry the currency becomes TL and the other terms are emptied, so
        // those of the previous supplier do not stay on the row.
        dtCizelge->setValue(QStringLiteral("PARABIRIMI"), f.var ? f.paraBirimi : QStringLiteral("TL"));
        dtCizelge->setValue(QStringLiteral("BIRIMFIYAT"), f.var ? QVariant(f.fiyat) : QVariant());
        dtCizelge->setValue(QStringLiteral("VADE"), f.var ? QVariant(f.vade) : QVariant());
        dtCizelge->setValue(QStringLiteral("TERMINGUN"), f.var ? QVariant(f.gun) : QVariant());
        // The due date is counted from the row's own TARIH: 10 March with a TERMINGUN of 14 gives
        // 24 March. If TARIH is empty, addDays returns an invalid date.
        dtCizelge->setValue(QStringLiteral("TERMINTARIHI"),
                            f.var ? QVariant(tarih.addDays(f.gun)) : QVariant());
    });

    connect(dugmeEkle(QStringLiteral("Satınalma Emrini Tamamla...")), &QAction::triggered, this,
            &TfrmPlanlamadanSatinAl::emirleriAc);
    auto* bolme = new QSplitter(Qt::Vertical, this);
    // Builds a titled box with a grid for one data set. The box is a child of the splitter, and
    // grid and layout are children of the box, so Qt deletes them together with the window.
    const auto kutu = [bolme](DataSet* ds, const QList<QPair<QString, QString>>& sutunlar) {
        auto* k = new QGroupBox(QStringLiteral("Plana Alınmış Üretimi Gerçekleştirilmemiş "), bolme);
        auto* g = new DataGrid(k);
        g->setDataSet(ds);
        g->setColumns(sutunlar);
        (new QVBoxLayout(k))->addWidget(g);
        return g;
    };
    auto* gridIhtiyac =
        kutu(dtIhtiyac, {{QStringLiteral("TIP"), QStringLiteral("Tip")},
                         {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                         {QStringLiteral("MIKTAR"), QStringLiteral("Planlama için Gereken Miktar")},
                         {QStringLiteral("STOK"), QStringLiteral("Stokdaki Bakiye Miktar")},
                         {QStringLiteral("BEKLEYEN"), QStringLiteral("Satınalmada Bekleyen")},
                         {QStringLiteral("ACILACAK"), QStringLiteral("Satınalınacak Malzeme Miktarı")}});
    // ACILACAK is not in the query; it is worked out for the row asked for. The values are read by
    // row number because the grid also draws rows other than the current one.
    gridIhtiyac->dataModel()->setCalculatedField(QStringLiteral("ACILACAK"), [this](int row) -> QVariant {
        const auto v = [this, row](const char* f) {
            return dtIhtiyac->value(row, dtIhtiyac->fieldIndex(QLatin1String(f))).toDouble();
        };
        return uretim::acilacakMiktar(v("MIKTAR"), v("STOK"), v("BEKLEYEN"));
    });
    gridCizelge = kutu(dtCizelge, {{QStringLiteral("SAT"), QStringLiteral("OK")},
                                   {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                   {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                   {QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
                                   {QStringLiteral("TEDARIKCIADI"), QStringLiteral("Tedarikçi Tanımı")},
                                   {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                   {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                   {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                   {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                   {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                                   {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
                                   {QStringLiteral("VADE"), QStringLiteral("Vade")},
                                   {QStringLiteral("TERMINGUN"), QStringLiteral("Termin Gün")}});
    gridCizelge->setEditable(true);
    gridCizelge->setCheckFields({QStringLiteral("SAT")});
    // Price, currency, quantity and dates stay open for typing, so the terms a supplier brings can
    // still be changed by hand.
    gridCizelge->setReadOnlyFields(
        {QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"), QStringLiteral("TEDARIKCIADI")});
    ekipman::hucreSecici(gridCizelge, QStringLiteral("TEDARIKCIKODU"), [this] {
        tedarikciSec();
        return dtCizelge->text(QStringLiteral("TEDARIKCIKODU"));
    });
    govde()->addWidget(bolme, 1);
    resize(1180, 660);
}

// The worksheet is built before it is loaded; the other way round the grid would show the table's
// earlier content. If building fails, the error is shown and the rows already in the table are
// still loaded. The set may be open from an earlier showing, in which case it is refreshed.
void TfrmPlanlamadanSatinAl::gosterilirken()
{
    dtIhtiyac->open();
    QString hata;
    if (!uretim::satinalmaCizelgesiKur(QStringLiteral("pData"), QDate::currentDate(), &hata))
        Dmo->ui().error(hata);
    if (dtCizelge->isOpen())
        dtCizelge->refresh();
    else
        dtCizelge->open();
}

void TfrmPlanlamadanSatinAl::kapanirken()
{
    dtCizelge->close();
    dtIhtiyac->close();
}

// Offers suppliers for the item of the current row. An empty answer leaves the row alone.
void TfrmPlanlamadanSatinAl::tedarikciSec()
{
    if (dtCizelge->currentRow() < 0) return;
    const QString tedarikci = TfrmStokTedarikci::sec(dtCizelge->text(QStringLiteral("STOKKODU")));
    if (tedarikci.isEmpty()) return;
    // The code is cut to 15 characters, so one of 18 would lose its last three. The terms are not
    // set here; they follow from the fieldChanged handler on TEDARIKCIKODU.
    ekipman::satiraYaz(dtCizelge, {{QStringLiteral("TEDARIKCIKODU"), tedarikci.left(15)}});
}

void TfrmPlanlamadanSatinAl::emirleriAc()
{
    // The orders are opened from the database and not from this data set, so a row still being
    // typed is saved first. A failed save stops the whole run.
    if (dtCizelge->isEditing() && !kivra::db::postAlone(dtCizelge)) return;
    // Opening purchase orders needs the purchasing rights as well.
    if (!girisIzni(kSatinalmaFormKodu)) {
        Dmo->Mesaj(QStringLiteral("Bu Pencereye Giriş Yetkiniz Bulunmamaktadır..."));
        return;
    }
    // Entering the purchasing window is not enough: the user also needs its right to add records.
    // This window has no form code of its own to check.
    if (!Dmo->Ekleme(nullptr, Dmo->YetkiOku(kSatinalmaFormKodu).EKLE)) return;
    // Reloads before the question, so the user confirms the rows as they are stored at that
    // moment.
    dtCizelge->refresh();
    if (Dmo->ui().question(
            QStringLiteral("Dikkat Tablodaki Tüm Veriler İçin Satın Alma Talebinde Bulunulacaktır. "
                           "Devam Etmek İstediğinizden Eminmisiniz..?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const satinalma::TopluTalepSonucu sonuc =
        uretim::satinalmaEmirleriAc(QStringLiteral("pData"), Dmo->Oturum.KullaniciSicilNo);
    // On failure the window stays open with its rows, so the user can correct them and try again.
    if (sonuc.durum == satinalma::TopluTalepSonucu::Hata) {
        Dmo->ui().error(sonuc.hata);
        return;
    }
    // The result text is split into up to three message parts. value() returns an empty string for
    // a missing index, so a text of two lines leaves the third part empty.
    const QStringList metin = satinalma::topluTalepMetni(sonuc).split(QLatin1Char('\n'));
    Dmo->Mesaj(metin.value(0), metin.value(1), metin.value(2));
    // Closes only when orders were really opened; with another result the message is shown and the
    // worksheet stays on screen.
    if (sonuc.durum == satinalma::TopluTalepSonucu::Acildi) close();
}
