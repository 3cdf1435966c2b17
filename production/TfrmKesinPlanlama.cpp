/*
 * Fits the shared planning window to shipment plans: a definition record names its tables, queries
 * and columns, and the class adds where a plan's product comes from. Choosing a stock code opens
 * either the product list or the customer order picker, depending on cbStokKarti. A single choice
 * is written into the plan being edited, while a multiple choice adds new plans in one
 * transaction. The order line kept in the plan is later resolved to its order and passed to the
 * production window.
 */
#include "TfrmKesinPlanlama.h"

#include "TfrmUretimRecetesi.h"
#include "TfrmUretimler.h"
#include "TfrmUrunListesi.h"
#include "commercial/TfrmMusteriSiparisPlani.h"
#include "commercial/TfrmStokKart.h"
#include "commercial/TicariServisleri.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QCheckBox>
#include <QMenu>

using kivra::db::DataSet;

namespace
{

// Builds the definition the base class constructor receives. It is a free function because it runs
// before the object exists, so it can use constants such as FormKodu but no members.
PlanPenceresi::Tanim kesinPlanTanimi()
{
    PlanPenceresi::Tanim t;
    t.formKodu = TfrmKesinPlanlama::FormKodu;
    t.ad = "frmKesinPlanlama";
    t.baslik = "Sevkiyat Planlama";
    t.sekme = "Sevkiyat-Üretim Planı";
    t.grup = "Sevkiyat Planlaması";
    t.planTablosu = QStringLiteral("SEVKIYATPLANLAMA");
    t.tarihAlani = QStringLiteral("PLANURETIMRARIHI");
    // IIMIKTAR is the quantity in the second unit: MIKTAR 120 with BIRIMORANI 12 gives 10. A zero
    // or null ratio gives null instead of a division by zero. The text ends without WHERE or ORDER
    // BY; the sort order is kept apart in planSirasi and has to come last.
    t.planSecimi = QStringLiteral(
        "SELECT P.*, S.STOKCINSI, S.BIRIMORANI, S.IIBIRIM, IIF(COALESCE(S.BIRIMORANI, 0) <> 0, P.MIKTAR / "
        "S.BIRIMORANI, NULL) AS IIMIKTAR, C.UNVANI AS MUSTERIADI FROM SEVKIYATPLANLAMA P LEFT JOIN STOKKART "
        "S ON "
        "S.STOKKODU = P.STOKKODU LEFT JOIN CARIKART C ON C.HESAPKODU = P.MUSTERIKODU");
    t.planSirasi = QStringLiteral("ORDER BY P.PLANSEVKTARIHI, P.ID");
    t.planSutunlari = {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                       {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                       {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                       {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                       {QStringLiteral("BIRIMORANI"), QStringLiteral("Birim Oranı")},
                       {QStringLiteral("IIBIRIM"), QStringLiteral("Birim II")},
                       {QStringLiteral("IIMIKTAR"), QStringLiteral("Birim II Miktarı")},
                       {QStringLiteral("PLANURETIMRARIHI"), QStringLiteral("Plan Üretim Tarihi")},
                       {QStringLiteral("PLANSEVKTARIHI"), QStringLiteral("Plan Sevk Tarihi")},
                       {QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                       {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                       {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Tanımı")},
                       {QStringLiteral("URETIM"), QStringLiteral("Uret ?")},
                       {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                       {QStringLiteral("BITIS"), QStringLiteral("Bitiş")}};
    t.malzemeTablosu = QStringLiteral("SEVKPLANLAMAMALZEME");
    t.malzemeBagi = QStringLiteral("SEVKID");
    // BAKIYE is read by a subquery for each material, and an item without a balance row counts as
    // 0. Firebird rejects a subquery used as a value when it yields several rows, so V_STOKBAKIYE
    // has to give at most one row per stock code.
    t.malzemeSecimi =
        QStringLiteral("SELECT M.*, S.STOKCINSI, COALESCE((SELECT BAKIYE FROM V_STOKBAKIYE V WHERE "
                       "V.STOKKODU = M.STOKKODU), 0) AS BAKIYE "
                       "FROM SEVKPLANLAMAMALZEME M LEFT JOIN STOKKART S ON S.STOKKODU = M.STOKKODU");
    t.malzemeSutunlari = {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("BAKIYE"), QStringLiteral("Stok Miktarı")}};
    t.operasyonTablosu = QStringLiteral("SEVKPLANLAMAOPERASYON");
    t.operasyonSutunlari = {{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
                            {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
                            {QStringLiteral("SAATLIKKAPASITE"), QStringLiteral("Saatlik Kapasite")},
                            {QStringLiteral("HEDEFSURE"), QStringLiteral("Hedef Süre")},
                            {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                            {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                            {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                            {QStringLiteral("BIRIMALIYET"), QStringLiteral("Birim Maliyet")},
                            {QStringLiteral("MALIYET"), QStringLiteral("Maliyet")},
                            {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")}};
    t.personelTablosu = QStringLiteral("SEVKPLANPERSONEL");
    t.personelSutunlari = {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                           {QStringLiteral("ADI"), QStringLiteral("Adı")},
                           {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                           {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                           {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar (Dak.)")},
                           {QStringLiteral("SAATLIKKAPASITE"), QStringLiteral("Saatlik Kapasite")},
                           {QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")}};
    t.sekmeler = {QStringLiteral("Malzeme İhtiyacı"), QStringLiteral("Operasyonlar"),
                  QStringLiteral("Proses Kontrolleri"), QStringLiteral("Personel")};
    t.uretimModu = 22;
    return t;
}

} // namespace

TfrmKesinPlanlama::TfrmKesinPlanlama(QWidget* parent) : PlanPenceresi(kesinPlanTanimi(), parent)
{
    // A new plan starts with today as its shipping date, which is also the first sort key of the
    // plan list.
    connect(dtPlan, &DataSet::newRecord, this,
            [this] { dtPlan->setValue(QStringLiteral("PLANSEVKTARIHI"), QDate::currentDate()); });
    gridPlan->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gridPlan, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(QStringLiteral("Üretim Reçetesine Git.."), this, [this] { kartaGit(true); });
        m.addAction(QStringLiteral("Stok Kartına Git..."), this, [this] { kartaGit(false); });
        m.exec(gridPlan->viewport()->mapToGlobal(p));
    });
}

// Opens the recipe or the stock card of the current plan's product. The two windows use different
// entry modes, 3 for the recipe and 1 for the card, and both get their mode and code before they
// open.
void TfrmKesinPlanlama::kartaGit(bool recete)
{
    if (dtPlan->currentRow() < 0) return;
    const QString kod = dtPlan->text(QStringLiteral("STOKKODU")).trimmed();
    if (recete) {
        auto* r = Dmo->form<TfrmUretimRecetesi>();
        r->GirisModu = 3;
        r->StokKodu = kod;
        yetkiyleAc(r);
        return;
    }
    auto* k = Dmo->form<TfrmStokKart>();
    k->GirisModu = 1;
    k->StokKodu = kod;
    yetkiyleAc(k);
}

// Fills the plan's product from the product list when cbStokKarti is checked, otherwise from a
// customer order. The picker's fields are read right after yetkiyleAc() returns, so that call has
// to last until the choice is made.
void TfrmKesinPlanlama::stokKoduSec()
{
    if (!cbStokKarti->isChecked()) {
        siparistenSec();
        return;
    }
    auto* u = Dmo->form<TfrmUrunListesi>();
    u->StokKodu = dtPlan->text(QStringLiteral("STOKKODU"));
    u->CokluSecim = 1;
    yetkiyleAc(u);
    if (u->SecimOK != 1) return;
    if (u->SonSecilen >= 0) {
        // Several recipes: one plan of 1 each, all or none.
        QStringList kodlar;
        // SonSecilen is the index of the last chosen entry, not a count: 2 means the three entries
        // 0 to 2, and -1 means no multiple choice.
        for (int i = 0; i <= u->SonSecilen; ++i)
            kodlar << u->Secilenler[size_t(i)];
        // The codes are already copied, so the marker can go back to -1; left set, it would make a
        // later single choice look like a multiple one.
        u->SonSecilen = -1;
        // The new plans are separate rows, so an edit still pending on the current one is dropped,
        // along with its unsaved values.
        if (dtPlan->isEditing()) dtPlan->cancel();
        kivra::db::TransactionScope birim;
        // A failed insert returns before commit(), and the plans already added in this scope are
        // then not kept.
        for (const QString& kod : kodlar)
            if (!planEkle({{QStringLiteral("STOKKODU"), kod},
                           {QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(kod)},
                           {QStringLiteral("MIKTAR"), 1}}))
                return;
        birim.commit();
        return;
    }
    if (!planDuzenle()) return;
    dtPlan->setValue(QStringLiteral("STOKKODU"), u->StokKodu.left(30));
    dtPlan->setValue(QStringLiteral("BIRIM"), u->Birim.left(5));
    // A product taken from the list belongs to no order, so the traces of an earlier order choice
    // are emptied. The null SIPARISID later reads as 0 in uretimAlanlari(), which then looks up no
    // order.
    for (const char* alan : {"SIPARISID", "SIPARISNO", "MUSTERIKODU"})
        dtPlan->setValue(QLatin1String(alan), QVariant());
}

// Takes plans from customer order lines in three ways: a whole order, several marked lines or a
// single line. All three go through the satir helper, so the same plan fields are filled whichever
// way is used.
void TfrmKesinPlanlama::siparistenSec()
{
    auto* p = Dmo->form<TfrmMusteriSiparisPlani>();
    p->MusteriKodu = dtPlan->text(QStringLiteral("MUSTERIKODU"));
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    // Turns one order line into field and value pairs for a plan. It shortens only the order
    // number, to 15 characters; the other values go through as given, so callers shorten them
    // where needed.
    const auto satir = [](const QVariant& kod, const QVariant& birim, const QVariant& no,
                          const QVariant& miktar, const QVariant& id,
                          const QVariant& musteri) -> QList<QPair<QString, QVariant>> {
        return {{QStringLiteral("STOKKODU"), kod},
                {QStringLiteral("BIRIM"), birim},
                {QStringLiteral("SIPARISNO"), no.toString().left(15)},
                {QStringLiteral("MIKTAR"), miktar},
                {QStringLiteral("SIPARISID"), id},
                {QStringLiteral("MUSTERIKODU"), musteri}};
    };
    // TumSiparis is tested again inside and wins over SonSecilen, so a whole-order choice ignores
    // marked lines.
    if (p->SonSecilen >= 0 || p->TumSiparis == 1) {
        // Several lines, or every open line of one order: one plan each, all or none.
        QList<QList<QPair<QString, QVariant>>> yeniler;
        if (p->TumSiparis == 1) {
            // The chosen order's open lines (the picker closed its lists when it closed; its parameter
            // stays).
            DataSet* l = p->dtTumSiparis;
            if (!l->isOpen() && !l->open()) return;
            // The order lines carry no customer here, so it is asked from the database. One
            // statement serves the whole loop and is executed again with each line's order ID.
            kivra::db::FbStatement musteri(QStringLiteral("pData"),
                                           QStringLiteral("EXECUTE PROCEDURE SP_SIPARISLERMUSTERI(?)"),
                                           kivra::db::Access::ReadOnly);
            for (int r = 0; r < l->rowCount(); ++r) {
                const auto v = [l, r](const char* alan) {
                    return l->value(r, l->fieldIndex(QLatin1String(alan)));
                };
                musteri.execute({v("SIPARISID")});
                // Two IDs are in play: the line's SIPARISID serves only to find the customer,
                // while the line's own ID is what the plan stores in its field SIPARISID.
                yeniler << satir(v("STOKKODU"), v("BIRIM"), v("SIPARISNO"), v("MIKTAR"), v("ID"),
                                 musteri.value(0));
            }
            // The values have been copied into yeniler, so the list can be closed and the flag
            // cleared before any plan is written.
            l->close();
            p->TumSiparis = 0;
        } else {
            // The picker's arrays run in parallel: index s has to mean the same order line in each
            // of them.
            for (int i = 0; i <= p->SonSecilen; ++i) {
                const size_t s = size_t(i);
                yeniler << satir(p->SecilenStokKodu[s], p->SecilenBirim[s], p->SecilenSiparisNo[s],
                                 p->SecilenMiktar[s].toDouble(), p->SecilenSiparislerID[s].toInt(),
                                 p->SecilenMusteriKodu[s]);
            }
            p->SonSecilen = -1;
        }
        if (dtPlan->isEditing()) dtPlan->cancel();
        // The scope opens only after the rows are collected, so it covers just the inserts;
        // leaving before commit() gives up the whole set.
        kivra::db::TransactionScope birim;
        for (const auto& degerler : yeniler)
            if (!planEkle(degerler)) return;
        birim.commit();
        return;
    }
    // A single line overwrites the current plan instead of adding one, so the plan must first be
    // brought into edit state; if that is refused, nothing is changed.
    if (!planDuzenle()) return;
    for (const auto& [alan, deger] : satir(p->StokKodu.left(30), p->Birim.left(5), p->SiparisNo, p->Miktar,
                                           p->SiparislerID, p->MusteriKodu))
        dtPlan->setValue(alan, deger);
}

// Copies the order side of the current plan into this window's fields and from there to the
// production window, so both hold the same values.
void TfrmKesinPlanlama::uretimAlanlari(TfrmUretimler* uretim)
{
    SiparisNo = dtPlan->text(QStringLiteral("SIPARISNO")).left(20);
    MusteriKodu = dtPlan->text(QStringLiteral("MUSTERIKODU")).left(20);
    SiparislerID = dtPlan->value(QStringLiteral("SIPARISID")).toInt();
    // The plan knows only the order line, so the order's ID is looked up from it. It is reset
    // first: a plan without an order, or a failed lookup, passes 0 and not the ID of the plan
    // handled before.
    SiparisIDsi = 0;
    if (SiparislerID != 0) {
        kivra::db::FbStatement s(QStringLiteral("pData"),
                                 QStringLiteral("EXECUTE PROCEDURE SP_SIPARISIDSI(?)"),
                                 kivra::db::Access::ReadOnly);
        if (s.execute({SiparislerID})) SiparisIDsi = s.value(0).toInt();
    }
    uretim->SiparisNo = SiparisNo;
    uretim->MusteriKodu = MusteriKodu;
    uretim->SiparislerID = SiparislerID;
    uretim->SiparisID = SiparisIDsi;
}
