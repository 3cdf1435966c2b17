/*
 * Shows how far stock covers an order line and reserves that stock on request. On opening, the
 * stored evaluation of the line in KayitID is loaded, or a new one is made if none exists; the
 * tree below follows the selected evaluation. rezerveEt turns the evaluation into a reservation,
 * and closing the window gives up one that is still unreserved. The REZERVE field links these
 * steps, so dtKontrol has to be reread after each write.
 */
#include "TfrmSiparisRezarvasyon.h"
#include "AgacGorunumu.h"

#include "commercial/TfrmSiparis.h"
#include "platform/db/DataTreeModel.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/SiparisRezervasyonu.h"
#include "shell/Dmo.h"

#include <QGroupBox>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmSiparisRezarvasyon::TfrmSiparisRezarvasyon(QWidget* parent) : KivraForm(TfrmSiparis::FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSiparisRezarvasyon"));
    setWindowTitle(QStringLiteral("Malzeme Ihtiyaç Hesapla"));
    konumSaklanmaz();

    dtKontrol = new DataSet(this);
    // The left joins keep an evaluation visible even if its stock card, order or customer record
    // is missing.
    dtKontrol->setSelectSql(QStringLiteral(
        "SELECT K.ID, K.SIPARISID, K.SIPARISLERID, K.STOKKODU, S.STOKCINSI, K.MIKTAR, K.TARIH, K.REZERVE, "
        "P.SIPARISNO, P.MUSTERIKODU, C.UNVANI FROM STOKREZERKONTOL K LEFT JOIN STOKKART S ON S.STOKKODU = "
        "K.STOKKODU LEFT JOIN SIPARIS P ON P.ID = K.SIPARISID LEFT JOIN CARIKART C ON C.HESAPKODU = "
        "P.MUSTERIKODU WHERE K.SIPARISLERID = :SIPARISLERID ORDER BY K.ID"));
    dtKontrol->setReadOnly(true);
    dtAgac = new DataSet(this);
    dtAgac->setSelectSql(QStringLiteral(
        "SELECT K.IDX, K.ID, K.PARENTID, K.STOKKODU, S.STOKCINSI, S.BIRIM, K.MIKTAR, K.KADEME, K.TIP, "
        "K.SIPARISICINGEREKENMIKTAR, K.STOKBAKIYE, K.IHTIYACMIKTARI, K.REZERVEMIKTARI FROM "
        "URETIMTARVOKONTROL K "
        "LEFT JOIN STOKKART S ON S.STOKKODU = K.STOKKODU WHERE K.STOKREZERKONTROL_ID = :ID ORDER BY K.IDX"));
    dtAgac->setReadOnly(true);
    // The tree query's :ID comes from the current dtKontrol row, so choosing another evaluation
    // changes the tree.
    dtAgac->setMaster(dtKontrol, {{QStringLiteral("ID"), QStringLiteral("ID")}});

    connect(dugmeEkle(QStringLiteral("Rezerve Edilebilen Fiili Kullanılabilir Stokları Revize Et..."),
                      style()->standardIcon(QStyle::SP_DialogApplyButton)),
            &QAction::triggered, this, &TfrmSiparisRezarvasyon::rezerveEt);

    auto* bolme = new QSplitter(Qt::Vertical, this);
    auto* ust = new QGroupBox(QStringLiteral("Sipariş Değerlendirmeleri"), bolme);
    auto* ustDuzen = new QVBoxLayout(ust);
    gridKontrol = new kivra::widgets::DataGrid(ust);
    gridKontrol->setDataSet(dtKontrol);
    gridKontrol->setColumns({{QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                             {QStringLiteral("UNVANI"), QStringLiteral("Müşteri")},
                             {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                             {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                             {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                             {QStringLiteral("TARIH"), QStringLiteral("Kontrol Tarihi")},
                             {QStringLiteral("REZERVE"), QStringLiteral("Rezerve")}});
    gridKontrol->setCheckFields({QStringLiteral("REZERVE")});
    ustDuzen->addWidget(gridKontrol);

    auto* alt = new QGroupBox(QStringLiteral("Sipariş Değerlendirme"), bolme);
    auto* altDuzen = new QVBoxLayout(alt);
    agac = new QTreeView(alt);
    auto* model =
        new kivra::db::DataTreeModel(dtAgac, QStringLiteral("ID"), QStringLiteral("PARENTID"), agac);
    model->setColumns(
        {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
         {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
         {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
         {QStringLiteral("KADEME"), QStringLiteral("Kademe")},
         {QStringLiteral("SIPARISICINGEREKENMIKTAR"), QStringLiteral("Sipariş İçin Gereken Miktar")},
         {QStringLiteral("STOKBAKIYE"), QStringLiteral("Kullanılabilir Stok Bakiye")},
         {QStringLiteral("IHTIYACMIKTARI"), QStringLiteral("Üretim İçin Gereken Miktar")},
         {QStringLiteral("REZERVEMIKTARI"), QStringLiteral("Rezerve Edilebilecek Miktar")}});
    model->setEditable(false);
    // Each pair is the first and last column index of a header group: 0 to 2 covers STOKKODU to
    // BIRIM, 5 to 8 covers the four evaluation figures. Adding or moving a column above means
    // shifting these numbers.
    agacGorunumuKur(agac, model,
                    {{QStringLiteral("Stok Tanımları"), 0, 2},
                     {QStringLiteral("Kullanım Miktarları"), 3, 4},
                     {QStringLiteral("Stok Değerlendirme"), 5, 8}});
    agac->setEditTriggers(QAbstractItemView::NoEditTriggers);
    altDuzen->addWidget(agac);
    bolme->setStretchFactor(0, 1);
    bolme->setStretchFactor(1, 3);
    govde()->addWidget(bolme, 1);
    resize(1200, 640);
}

// An existing evaluation is shown as it is; only an empty result starts a new one, so showing the
// window again does not pile up records. The parameter is set before the open because the query
// filters on it. If the Insert right is refused, the window stays empty.
void TfrmSiparisRezarvasyon::gosterilirken()
{
    dtKontrol->setParam(QStringLiteral("SIPARISLERID"), KayitID);
    dtKontrol->open();
    if (dtKontrol->isEmpty()) {
        // A new evaluation is a record the order's rights must allow.
        if (!islemeIzinVar(dtKontrol, DataSet::Operation::Insert)) return;
        const auto d = kivra::uretim::siparisSatiriniDegerlendir(dtKontrol->connectionName(), KayitID);
        // A zero kontrolId marks failure, with the reason in hata; dtKontrol is then left empty.
        if (d.kontrolId == 0) {
            Dmo->Mesaj(d.hata);
            return;
        }
        dtKontrol->refresh();
    }
}

// dtKontrol is read-only and the reservation is made by the rules code, so the Insert right is
// asked for here explicitly. The refresh runs whatever the outcome: birak later reads REZERVE, and
// a stale 0 would make it try to drop an evaluation that has just been reserved.
void TfrmSiparisRezarvasyon::rezerveEt()
{
    if (dtKontrol->currentRow() < 0 || !islemeIzinVar(dtKontrol, DataSet::Operation::Insert)) return;
    const int id = dtKontrol->value(QStringLiteral("ID")).toInt();
    const auto r = kivra::uretim::rezerveEt(dtKontrol->connectionName(), id);
    dtKontrol->refresh();
    switch (r.durum) {
    case kivra::uretim::RezervasyonSonucu::Tamam:
        Dmo->Mesaj(QStringLiteral("Rezervasyon İşlemi Tamamlanmıştır..."));
        break;
    case kivra::uretim::RezervasyonSonucu::ZatenRezerve:
        Dmo->Mesaj(QStringLiteral("Bu Sipariş Satırı İçin Rezervasyon Daha Önce Yapılmıştır..."));
        break;
    case kivra::uretim::RezervasyonSonucu::Hata:
        Dmo->Mesaj(r.hata);
        break;
    }
}

// Looks at the current row alone. No row or a nonzero REZERVE means there is nothing to drop; a
// failed drop is reported but does not stop the closing.
void TfrmSiparisRezarvasyon::birak()
{
    if (dtKontrol->currentRow() < 0 || dtKontrol->value(QStringLiteral("REZERVE")).toInt() != 0) return;
    QString hata;
    if (!kivra::uretim::degerlendirmeyiBirak(dtKontrol->connectionName(),
                                             dtKontrol->value(QStringLiteral("ID")).toInt(), &hata))
        Dmo->Mesaj(hata);
}

void TfrmSiparisRezarvasyon::kapanirken()
{
    // Has to come before the closes, since birak takes the ID and REZERVE from the open dtKontrol.
    birak();
    dtAgac->close();
    dtKontrol->close();
}
