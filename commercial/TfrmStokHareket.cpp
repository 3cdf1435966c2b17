/*
 * Shows the stock ledger as six lists on tabs, five of single movements and one of shipped totals,
 * and leads from a movement to the record that caused it. Each tab has its own dataset and grid
 * under the same index, and its query runs when the tab's button is pressed. A double click makes
 * the row current; kaynagiAc() then reads its KAYNAK, finds the id of the source record and opens
 * the matching form on it.
 */
#include "TfrmStokHareket.h"

#include "platform/db/StoredProc.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
// Common start of the five movement lists; it ends in a blank so that a WHERE or ORDER BY can
// follow. TUTAR takes the incoming quantity unless it is 0 or NULL, else the outgoing one: in 0,
// out 5, price 20 gives 100. The left joins keep movements whose item or customer has no card.
const QString kHareket = QStringLiteral(
    "SELECT H.*, S.STOKCINSI, S.GRUPKODU AS STOKGRUPKODU, C.UNVANI, C.FIYATGRUBU, "
    "IIF(COALESCE(H.GIRENMIKTAR, 0) <> 0, H.GIRENMIKTAR, H.CIKANMIKTAR) * H.BIRIMFIYAT AS TUTAR "
    "FROM STOKHAREKET H LEFT JOIN STOKKART S ON S.STOKKODU = H.STOKKODU "
    "LEFT JOIN CARIKART C ON C.HESAPKODU = H.MUSTERIKODU ");

const QList<QPair<QString, QString>> kSutunlar = {
    {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
    {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")},
    {QStringLiteral("ISLEM"), QStringLiteral("İşlem")},
    {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
    {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
    {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
    {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
    {QStringLiteral("MUSTERIKODU"), QStringLiteral("Cari Kod")},
    {QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")},
    {QStringLiteral("GIRENMIKTAR"), QStringLiteral("Giren Miktar")},
    {QStringLiteral("CIKANMIKTAR"), QStringLiteral("Çıkan Miktar")},
    {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
    {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
    {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
    {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
    {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
    {QStringLiteral("LOTNO"), QStringLiteral("Lot No")},
    {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}};

// Runs a lookup procedure that turns the id on a movement into the id its form is opened with. A
// NULL id, a failed call and an empty result all come back as 0, which kaynagiAc() reports as not
// found.
int bul(const char* yordam, const QVariant& id)
{
    if (id.isNull()) return 0;
    kivra::db::StoredProc p(QStringLiteral("pData"), QString::fromLatin1(yordam), {QStringLiteral("IDX")},
                            true);
    p.setParam(QStringLiteral("IDX"), id);
    if (!p.exec()) return 0;
    // The procedures do not share one output name: TIP is used where it exists, otherwise TID.
    const QVariant v =
        p.out(QStringLiteral("TIP")).isValid() ? p.out(QStringLiteral("TIP")) : p.out(QStringLiteral("TID"));
    return v.toInt();
}
} // namespace

TfrmStokHareket::TfrmStokHareket(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmStokHareket"));
    setWindowTitle(QStringLiteral("Stok Hareketleri"));
    sayfalar = new QTabWidget(this);
    // The order follows the Liste enum, as does basliklar below: index i ties together query,
    // dataset, grid and tab title. A new list needs its entry at the same place in all three.
    const QString secimler[ListeSayisi] = {
        kHareket + QStringLiteral("ORDER BY H.TARIH, H.ID"),
        kHareket + QStringLiteral("WHERE H.KAYNAK = 'Siparis_Sevk' ORDER BY H.KAYNAK, H.TARIH, H.ID"),
        kHareket + QStringLiteral("WHERE H.KAYNAK = 'Satinalma' ORDER BY H.TARIH, H.ID"),
        kHareket +
            QStringLiteral("WHERE H.KAYNAK IN ('Uretim', 'Recete', 'Uretim_Hurda&Fire', 'Uretim_YanUrun', "
                           "'Hurda_Donusum') ORDER BY H.TARIH, H.ID"),
        kHareket + QStringLiteral("WHERE H.KAYNAK = 'Transfer' ORDER BY H.TARIH, H.ID"),
        QStringLiteral(
            "SELECT H.STOKKODU, H.DEPOKODU, MAX(S.STOKCINSI) AS STOKCINSI, SUM(H.CIKANMIKTAR) AS "
            "CIKANMIKTAR FROM STOKHAREKET H LEFT JOIN STOKKART S ON S.STOKKODU = H.STOKKODU WHERE "
            "H.KAYNAK = 'Siparis_Sevk' GROUP BY H.STOKKODU, H.DEPOKODU ORDER BY H.STOKKODU, H.DEPOKODU")};
    const char* basliklar[ListeSayisi] = {"Tüm Hareketler", "Satış Sevkiyatları", "Satınalmalar",
                                          "Üretim",         "Transferler",        "Sevk Toplamları"};
    for (int i = 0; i < ListeSayisi; ++i) {
        listeler[i] = new DataSet(this);
        listeler[i]->setSelectSql(secimler[i]);
        TDmo::SaltOkunur(listeler[i]);
        auto* sayfa = new QWidget(sayfalar);
        auto* v = new QVBoxLayout(sayfa);
        auto* h = new QHBoxLayout;
        auto* ac = new QPushButton(QStringLiteral("Listeyi Aç"), sayfa);
        auto* ara = new QPushButton(QStringLiteral("Ara ve Bul"), sayfa);
        auto* excel = new QPushButton(QStringLiteral("Excel"), sayfa);
        h->addWidget(ac);
        h->addWidget(ara);
        h->addWidget(excel);
        h->addStretch(1);
        v->addLayout(h);
        izgaralar[i] = new kivra::widgets::DataGrid(sayfa);
        izgaralar[i]->setDataSet(listeler[i]);
        izgaralar[i]->setColumns(
            i == SevkToplam
                ? QList<QPair<QString, QString>>{{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                                 {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                                 {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                                                 {QStringLiteral("CIKANMIKTAR"),
                                                  QStringLiteral("Sevk Miktarı")}}
                : kSutunlar);
        v->addWidget(izgaralar[i], 1);
        connect(ac, &QPushButton::clicked, this, [this, i] { listeyiAc(i); });
        connect(ara, &QPushButton::clicked, this, [this, i] {
            // The filter dialog is offered only once the list has been read.
            if (listeler[i]->isOpen()) izgaralar[i]->showFilterDialog();
        });
        connect(excel, &QPushButton::clicked, izgaralar[i], &kivra::widgets::DataGrid::exportExcelWithDialog);
        // A row of totals sums many movements and has no KAYNAK column, so it has no single source
        // to open.
        if (i != SevkToplam)
            connect(izgaralar[i], &kivra::widgets::DataGrid::rowActivated, this, [this, i](int row) {
                // kaynagiAc() reads the current row of the dataset, so the clicked row must become
                // current first.
                if (listeler[i]->setCurrentRow(row)) kaynagiAc(i);
            });
        sayfalar->addTab(sayfa, QString::fromUtf8(basliklar[i]));
    }
    raporMenusuEkle({listeler[Tumu]});
    govde()->addWidget(sayfalar, 1);
    resize(1180, 640);
}

void TfrmStokHareket::listeyiAc(int liste)
{
    listeler[liste]->open();
}

void TfrmStokHareket::kapanirken()
{
    for (DataSet* ds : listeler)
        ds->close();
}

bool TfrmStokHareket::kaynagiAc(int liste)
{
    DataSet* ds = listeler[liste];
    const QString kaynak = ds->text(QStringLiteral("KAYNAK"));
    QString sinif;
    // Mode 2 shows the record in the purchase and order movement forms; the production form is
    // opened with mode 3 instead.
    int mod = 2, id = 0;
    if (kaynak == QLatin1String("Satinalma")) {
        sinif = QStringLiteral("TfrmSatinalmaHareket");
        id = bul("SP_SATINALINAN_BUL", ds->value(QStringLiteral("SATINALINANID")));
    } else if (kaynak == QLatin1String("Siparis_Sevk")) {
        sinif = QStringLiteral("TfrmSiparisHareket");
        id = bul("SP_SIPARISID_BUL", ds->value(QStringLiteral("SIPARISLERID")));
    } else if (kaynak == QLatin1String("Recete")) {
        sinif = QStringLiteral("TfrmUretimler");
        mod = 3;
        id = bul("SP_URETIMRECETEID_BUL", ds->value(QStringLiteral("RECETEID")));
    } else if (kaynak == QLatin1String("Uretim") || kaynak == QLatin1String("Uretim_Hurda&Fire") ||
               kaynak == QLatin1String("Uretim_YanUrun") || kaynak == QLatin1String("Hurda_Donusum")) {
        // The production itself, by the row's production id.
        sinif = QStringLiteral("TfrmUretimler");
        mod = 3;
        id = ds->value(QStringLiteral("URETIMID")).toInt();
    } else {
        // Transfers and any other source have no form to open here; this is the one failure that
        // gives no message.
        return false;
    }
    // Catches a NULL id on the movement, a failed lookup and a production row without URETIMID,
    // since each of them gives 0.
    if (id <= 0) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        return false;
    }
    // The form is asked for by class name, so this unit needs none of their headers; the null test
    // covers a name that yields no form.
    auto* hedef = qobject_cast<KivraForm*>(Dmo->formlar().instance(sinif));
    if (!hedef) {
        Dmo->Mesaj(QStringLiteral("Bu Pencere Bu Kurulumda Bulunmamaktadır..."));
        return false;
    }
    // Mode and id must be in place before the form is opened, because it chooses what to show from
    // them.
    hedef->GirisModu = mod;
    hedef->KayitID = id;
    yetkiyleAc(hedef);
    return true;
}
