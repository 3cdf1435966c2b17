/*
 * Drives the sales-order windows the way a user would and checks what they show, hand back and
 * store. A test seeds its rows by SQL through the helpers, registers a callback for a window by
 * name with ui_->ekran, and then calls showModal, which runs the callback while the window is
 * open. The callback therefore has to be registered before the window is shown, and also before a
 * window that opens another one. Once showModal returns, the test reads the form's result fields
 * or the database. Form objects are often shown several times in one test, so results of an
 * earlier opening must not leak into a later one.
 */
#include "SatisTest.h"

#include "tests/support/EkranGoruntusu.h"

#include "commercial/TfrmMusteriSiparisListesi.h"
#include "commercial/TfrmMusteriSiparisPlani.h"
#include "commercial/TfrmMusteriStokListesi.h"
#include "commercial/TfrmOnayBekleyenSiparis.h"
#include "commercial/TfrmSiparis.h"
#include "commercial/TfrmSiparisDetayi.h"
#include "commercial/TfrmSiparisListesi.h"
#include "commercial/TfrmTeknikOzellik.h"
#include "commercial/rules/SatisKurallari.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QTabWidget>

// The windows of sales orders over the order fixture: items with a unit II of 4 per box weighing 2.5 net.
class SiparisPencereTest : public SatisTest
{
protected:
    void SetUp() override
    {
        SatisTest::SetUp();
        sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('KT', 'Koli')"));
        // Without a WHERE this covers the whole stock card table, so A1 and B1 share the ratio 4
        // and the VAT rate 0.18 that the expected amounts below are built on.
        sql(QStringLiteral("UPDATE STOKKART SET IIBIRIM = 'KT', BIRIMORANI = 4, SATISKDVORANI = 0.18"));
        // Weights exist for A1 alone and count per box of unit II, not per piece.
        sql(QStringLiteral(
            "INSERT INTO STOKFIZIKI (STOKKODU, NETAGIRLIK, BRUTAGIRLIK, BRUTHACIM) VALUES ('A1', 2.5, 3, "
            "0.02)"));
    }
    // Ships `miktar` of line `satirId` (a shipment line posts the ledger).
    void sevket(int satirId, double miktar, int kapat = 0)
    {
        // Item and unit are copied from the order line, so an unknown satirId ships nothing
        // without an error. The customer, price 2 and warehouse D1 are fixed. kapat = 1 marks the
        // shipment as closing its order line, even if the quantity falls short.
        sql(QStringLiteral(
                "INSERT INTO SIPARISGIDENLER (TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, BIRIMFIYAT, ISLEM, "
                "PARABIRIMI, KAPATILDI, SIPARISLERID, DEPOKODU) SELECT CURRENT_DATE, STOKKODU, 'C1', BIRIM, "
                "%2, 2, 'C', 'TL', %3, ID, 'D1' FROM SIPARISLER WHERE ID = %1")
                .arg(satirId)
                .arg(miktar)
                .arg(kapat));
    }
    void uret(int satirId, double miktar)
    {
        // The recipe is added on the first call and found on later ones, so repeated calls leave a
        // single row.
        if (deger(QStringLiteral("SELECT COUNT(*) FROM URETIMRECETESI WHERE STOKKODU = 'A1'")).toInt() == 0)
            sql(QStringLiteral(
                "INSERT INTO URETIMRECETESI (STOKKODU, MIKTAR, BIRIM) VALUES ('A1', 1, 'AD')"));
        // The product is A1 whatever item the line holds, so pass lines of A1. The lot number
        // comes from the line id: a second call for the same line would repeat it.
        sql(QStringLiteral("INSERT INTO URETIM (LOTNO, OTOLOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, "
                           "SIPARISLERID, DEPOKODU) "
                           "VALUES ('L%1', 0, CURRENT_DATE, 'A1', 'AD', %2, %1, 'D1')")
                .arg(satirId)
                .arg(miktar));
    }
    void onayla(int id)
    {
        // Approval goes through the rule function, without opening a window. A failing ASSERT
        // leaves this helper but not the calling test, which is marked as failed and runs on.
        QString hata;
        ASSERT_TRUE(satis::onayYaz(QStringLiteral("pData"), id, true, QStringLiteral("P1"), &hata))
            << hata.toStdString();
    }
};

// A new order through the window: the number of the series, the loading-details row, a line whose unit-II
// quantity and weights follow the quantity typed, and the other way round.
TEST_F(SiparisPencereTest, NewOrderAndItsLineQuantities)
{
    auto* f = dmo_->form<TfrmSiparis>();
    f->GirisModu = 1;
    ui_->ekran(QStringLiteral("TfrmSiparis"), [&](QDialog*) {
        // An ASSERT inside a callback ends the callback alone; the checks after showModal still
        // run.
        ASSERT_TRUE(f->dtSiparis->append());
        f->dtSiparis->setValue(QStringLiteral("MUSTERIKODU"), QStringLiteral("C1"));
        // The header is saved before a line is added, since the line refers to the order's id.
        ASSERT_TRUE(kivra::db::postAlone(f->dtSiparis)) << f->dtSiparis->lastError().toStdString();
        ASSERT_TRUE(f->dtSatir->append());
        f->dtSatir->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A1"));
        // 12 pieces at 4 per box make 3 boxes, and 3 boxes at 2.5 net weigh 7.5.
        f->dtSatir->setValue(QStringLiteral("MIKTAR"), 12);
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("BIRIMIIMIKTARI")).toDouble(), 3);
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("NETAGIRLIK")).toDouble(), 7.5);
        EXPECT_EQ(f->dtSatir->text(QStringLiteral("BIRIMII")), QStringLiteral("KT"));
        // The other direction: 2.5 boxes times 4 are 10 pieces.
        f->dtSatir->setValue(QStringLiteral("BIRIMIIMIKTARI"), 2.5);
        EXPECT_EQ(f->dtSatir->value(QStringLiteral("MIKTAR")).toInt(), 10);
        ASSERT_TRUE(kivra::db::postAlone(f->dtSatir)) << f->dtSatir->lastError().toStdString();
        // The header's total follows once the line is posted: 2.5 boxes times 2.5 are 6.25.
        EXPECT_DOUBLE_EQ(f->dtSiparis->value(QStringLiteral("TOPLAMNETAGIRLIK")).toDouble(), 6.25);
        // A zero quantity derives nothing.
        ASSERT_TRUE(f->dtSatir->edit());
        f->dtSatir->setValue(QStringLiteral("MIKTAR"), 0);
        // The boxes keep their last value of 2.5 instead of dropping to 0.
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("BIRIMIIMIKTARI")).toDouble(), 2.5);
        // Drops the zero again, so the stored line remains 10 pieces and 2.5 boxes, as checked
        // after the window closes.
        f->dtSatir->cancel();
        ekranVeGoruntusu(f, "siparis", 150);
    });
    dmo_->ui().showModal(f);
    // The order was created inside the window, so its id is taken as the highest one in the table.
    const int id = deger(QStringLiteral("SELECT MAX(ID) FROM SIPARIS")).toInt();
    // The number is a five-digit counter, a backslash and the current year; the person stamped on
    // the order is the one logged in, not something typed.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SIPARISNO || '|' || SIPARISSICILNO FROM SIPARIS WHERE ID = %1").arg(id))
            .toString(),
        QStringLiteral("00001\\%1|P1").arg(QDate::currentDate().year()));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM SIPARISYUKLEME WHERE SIPARISID = %1").arg(id)).toInt(), 1);
    // The cast fixes one decimal place, so the compared text does not depend on the scale of the
    // column.
    EXPECT_EQ(deger(QStringLiteral("SELECT MIKTAR || '|' || CAST(BIRIMIIMIKTARI AS NUMERIC(9, 1)) FROM "
                                   "SIPARISLER WHERE SIPARISID = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("10|2.5"));
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
}

// The approval box: with S2 only for a subscriber of event 60; the won-tender and export boxes stamp no
// approval and reopen no line a shipment closed; an approved order refuses a new line.
TEST_F(SiparisPencereTest, ApprovalBoxOnlyForTheEntitled)
{
    // With S2 set, the approval right hangs on the subscription to event 60, which P1 does not
    // have yet.
    sql(QStringLiteral("UPDATE YAZPARAMETRE SET S2 = 1"));
    const int id = siparis({{"A1", 10}, {"B1", 5}});
    // Ships the whole B1 line and closes it, to show later that the export box leaves it closed.
    sevket(satir(id, "B1"), 5, 1);
    auto* f = dmo_->form<TfrmSiparis>();
    f->GirisModu = 3;
    f->KayitID = id;
    ui_->ekran(QStringLiteral("TfrmSiparis"), [&](QDialog*) {
        EXPECT_FALSE(f->cbOnay->isEnabled());
        // Called directly, past the disabled box: the refusal must come from the method too, not
        // just from the control.
        EXPECT_FALSE(f->onayla(true));
        EXPECT_TRUE(f->ihale(true));
        // Switched on and off again, because either change could touch the order's lines.
        EXPECT_TRUE(f->yurtDisi(true));
        EXPECT_TRUE(f->yurtDisi(false));
    });
    dmo_->ui().showModal(f);
    // COALESCE is needed because joining a null with || makes the whole text null. The result
    // reads: not approved, no approver, tender won.
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT KABULEDILDI || '|' || COALESCE(ONAYSICILNO, '-') || '|' || KAZANILANIHALE "
                        "FROM SIPARIS WHERE ID = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("0|-|1"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT KAPAT FROM SIPARISLER WHERE ID = %1").arg(satir(id, "B1"))).toInt(), 1);

    // The subscription arrives between two openings of the same form object, so the second opening
    // has to look up the right afresh.
    abone(60, "P1");
    ui_->ekran(QStringLiteral("TfrmSiparis"), [&](QDialog*) {
        EXPECT_TRUE(f->cbOnay->isEnabled());
        f->cbOnay->click();
        EXPECT_TRUE(f->cbOnaylandi->isChecked());
        // Clears the messages recorded so far, so that the count below sees just the one from the
        // refused line.
        ui_->temizle();
        EXPECT_FALSE(f->dtSatir->append());
        EXPECT_EQ(ui_->gosterilenler.filter(satis::kOnayliDegismez).size(), 1);
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT KABULEDILDI || '|' || ONAYSICILNO FROM SIPARIS WHERE ID = %1").arg(id))
            .toString(),
        QStringLiteral("1|P1"));
}

// An order that is not there is said so and nothing opens; the inbox rows open the order on its record.
TEST_F(SiparisPencereTest, UnknownOrderOpensNothingAndTheInboxOpensTheRecord)
{
    // The order to be opened is the older of two with different items. A window that ignored
    // KayitID and stood on the newest order would show B1.
    const int id = siparis({{"A1", 10}});
    siparis({{"B1", 3}});
    auto* f = qobject_cast<TfrmSiparis*>(dmo_->formlar().instance(QStringLiteral("TfrmSiparis")));
    ASSERT_TRUE(f);
    f->GirisModu = 2;
    // An id no order in the test has. No callback is registered, as the window is expected not to
    // open at all.
    f->KayitID = 987654;
    dmo_->ui().showModal(f);
    // The recorded entry starts with the kind of box, here mesaj; questions are recorded with
    // soru.
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Aradığınız Sipariş Bulunamamıştır...||")))
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(f->isVisible());

    QString gorulen;
    f->GirisModu = 3;
    f->KayitID = id;
    ui_->ekran(QStringLiteral("TfrmSiparis"),
               [&](QDialog*) { gorulen = f->dtSatir->text(QStringLiteral("STOKKODU")); });
    dmo_->ui().showModal(f);
    EXPECT_EQ(gorulen, QStringLiteral("A1"));
}

// The computed columns of the approved order list: shipped, remaining, produced; VAT 0 for export;
// the completed view shows only closed orders and lines; a picked line gives what production lacks.
TEST_F(SiparisPencereTest, ApprovedListComputesItsColumns)
{
    // This order carries the figures: 100 of A1 at 2 with 60 shipped and 30 produced, plus 10 of
    // B1. The shipment does not close the line, so it stays in the open view.
    const int id = siparis({{"A1", 100}, {"B1", 10}});
    const int a = satir(id, "A1");
    onayla(id);
    sevket(a, 60);
    uret(a, 30);
    const int ihracat = siparis({{"B1", 50}});
    // Same VAT rate on the item card as the first order; the export flag alone has to bring the
    // tax to 0.
    sql(QStringLiteral("UPDATE SIPARIS SET YURTDISI = 1 WHERE ID = %1").arg(ihracat));
    onayla(ihracat);
    const int kapali = siparis({{"B1", 7}});
    onayla(kapali);
    // Shipped in full with the closing mark, which moves this third order to the completed view.
    sevket(satir(kapali, "B1"), 7, 1);

    auto* f = dmo_->form<TfrmSiparisListesi>();
    f->GirisModu = 2;
    ui_->ekran(QStringLiteral("TfrmSiparisListesi"), [&](QDialog*) {
        // The first order and the export one; the closed order is left out.
        EXPECT_EQ(f->dtSiparis->rowCount(), 2);
        ASSERT_TRUE(f->dtSiparis->locate(QStringLiteral("ID"), id));
        ASSERT_TRUE(f->dtSatir->locate(QStringLiteral("ID"), a));
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("SEVKMIKTARI")).toDouble(), 60);
        // Remaining is ordered less shipped, 100 - 60; production does not enter into it.
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("BAKIYEMIKTAR")).toDouble(), 40);
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("URETIMMIKTARI")).toDouble(), 30);
        // 100 times 2 is 200, and 18% of that is 36.
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("TUTAR")).toDouble(), 200);
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("KDVTUTARI")).toDouble(), 36);
        // 200 for A1 plus 20 for B1; with 18% VAT, 220 becomes 259.6.
        EXPECT_DOUBLE_EQ(f->dtSiparis->value(QStringLiteral("TOPLAMTUTAR")).toDouble(), 220);
        EXPECT_DOUBLE_EQ(f->dtSiparis->value(QStringLiteral("KDVLITOPLAMTUTAR")).toDouble(), 259.6);
        // Moving to another order also moves dtSatir to that order's lines, so no second locate is
        // needed for its single line.
        ASSERT_TRUE(f->dtSiparis->locate(QStringLiteral("ID"), ihracat));
        EXPECT_EQ(f->dtSiparis->value(QStringLiteral("KDVTUTARI")).toDouble(), 0);
        EXPECT_EQ(f->dtSatir->value(QStringLiteral("KDVTUTARI")).toDouble(), 0);
        EXPECT_DOUBLE_EQ(f->dtSatir->value(QStringLiteral("KDVLITOPLAMTUTAR")).toDouble(), 100);

        f->durum(TfrmSiparisListesi::Durum::Tamamlanmis);
        EXPECT_EQ(f->siparisKutusu->title(), QStringLiteral("Kapatılmış Siparişlerin Listesi..."));
        EXPECT_EQ(f->dtSiparis->rowCount(), 1);
        EXPECT_EQ(f->dtSiparis->value(QStringLiteral("ID")).toInt(), kapali);
        // Switches dtSatir from the lines of the current order to those of the whole list. The
        // count of 1 shows that open lines of other orders stay out of the completed view.
        f->tumListe(true);
        EXPECT_EQ(f->dtSatir->rowCount(), 1);
        f->tumListe(false);
        f->durum(TfrmSiparisListesi::Durum::Tumu);
        EXPECT_EQ(f->dtSiparis->rowCount(), 3);
        // Back to the open orders, where the order and its line must be located again because the
        // view was changed in between.
        f->durum(TfrmSiparisListesi::Durum::Bakiye);
        ASSERT_TRUE(f->dtSiparis->locate(QStringLiteral("ID"), id));
        ASSERT_TRUE(f->dtSatir->locate(QStringLiteral("ID"), a));
        ekranVeGoruntusu(f, "siparis-listesi", 150);
        // Sends the signal of a row being activated in the grid, which picks the line and fills
        // the result fields read below.
        emit f->satirIzgarasi->rowActivated(f->dtSatir->currentRow());
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(f->SecimOK, 1);
    EXPECT_EQ(f->SiparislerID, a);
    // What production still owes: 100 ordered less 30 produced. The 60 shipped do not count here,
    // unlike in BAKIYEMIKTAR.
    EXPECT_DOUBLE_EQ(f->UretimdenKalan, 70);
    EXPECT_EQ(f->StokKodu, QStringLiteral("A1"));
}

// Orders awaiting approval leave the list once approved in the order window it opens.
TEST_F(SiparisPencereTest, AwaitingApprovalListLosesAnApprovedOrder)
{
    abone(60, "P1");
    // Created before the local variable siparis below, which hides the helper of the same name for
    // the rest of the test.
    const int id = siparis({{"A1", 10}});
    auto* f = dmo_->form<TfrmOnayBekleyenSiparis>();
    auto* siparis = dmo_->form<TfrmSiparis>();
    // Registered before the list is shown, since this window opens from within the list's own
    // callback. The mode checked here is set by the list, not by the test.
    ui_->ekran(QStringLiteral("TfrmSiparis"), [&](QDialog*) {
        EXPECT_EQ(siparis->GirisModu, 3);
        siparis->onayla(true);
    });
    ui_->ekran(QStringLiteral("TfrmOnayBekleyenSiparis"), [&](QDialog*) {
        ASSERT_EQ(f->dtSiparis->rowCount(), 1);
        // Opens the order window, whose callback approves the order. The emit returns after that
        // window has closed, so the next line already sees the refreshed list.
        emit f->siparisIzgarasi->rowActivated(0);
        EXPECT_EQ(f->dtSiparis->rowCount(), 0);
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(deger(QStringLiteral("SELECT KABULEDILDI FROM SIPARIS WHERE ID = %1").arg(id)).toInt(), 1);
}

// A customer's open lines: a line, or the whole order.
TEST_F(SiparisPencereTest, CustomerOrderPickerHandsBackALineOrTheOrder)
{
    const int id = siparis({{"A1", 100}, {"B1", 10}});
    onayla(id);
    // A partial shipment: 100 - 25 leaves the 75 that the picker has to hand back, not the ordered
    // quantity.
    sevket(satir(id, "A1"), 25);
    auto* f = dmo_->form<TfrmMusteriSiparisListesi>();
    f->MusteriKodu = QStringLiteral("C1");
    ui_->ekran(QStringLiteral("TfrmMusteriSiparisListesi"), [&](QDialog*) {
        ASSERT_TRUE(f->dtSatir->locate(QStringLiteral("STOKKODU"), QStringLiteral("A1")));
        emit f->satirIzgarasi->rowActivated(f->dtSatir->currentRow());
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(f->SecimOK, 1);
    EXPECT_EQ(f->SecimTuru, 1);
    EXPECT_DOUBLE_EQ(f->KalanMiktar, 75);
    EXPECT_DOUBLE_EQ(f->BirimFiyat, 2);
    // The whole order is told apart by SecimTuru 2 and hands back the header's id instead of a
    // line's quantity.
    ui_->ekran(QStringLiteral("TfrmMusteriSiparisListesi"), [&](QDialog*) { f->tumSiparisiSec(); });
    dmo_->ui().showModal(f);
    EXPECT_EQ(f->SecimTuru, 2);
    EXPECT_EQ(f->SiparisBaslikID, id);
    // Activating an order row, unlike a line row, is no choice. SecimOK must read 0 although the
    // first opening left it at 1.
    ui_->ekran(QStringLiteral("TfrmMusteriSiparisListesi"),
               [&](QDialog*) { emit f->siparisIzgarasi->rowActivated(0); });
    dmo_->ui().showModal(f);
    EXPECT_EQ(f->SecimOK, 0);
}

// The planning picker: a planned line asks first; the flat tab transfers up to fifty lines; closing
// reports no choice.
TEST_F(SiparisPencereTest, PlanningPickerAsksForPlannedLinesAndTransfersFifty)
{
    QList<QPair<const char*, int>> satirlar;
    // One line more than a transfer may hold; with the A1 order below, the flat tab has 52 lines
    // to select from.
    for (int i = 0; i < 51; ++i)
        satirlar << qMakePair("B1", 1);
    const int cok = siparis(satirlar);
    onayla(cok);
    const int id = siparis({{"A1", 100}});
    onayla(id);
    const int a = satir(id, "A1");
    // SIPARISID of the plan table takes the id of the order line here, not that of the order. 99
    // of the 100 are planned, so one unit is still free.
    sql(QStringLiteral(
            "INSERT INTO SEVKIYATPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMRARIHI, PLANSEVKTARIHI, "
            "SIPARISID) VALUES ('A1', 'AD', 99, CURRENT_DATE, CURRENT_DATE, %1)")
            .arg(a));
    auto* f = dmo_->form<TfrmMusteriSiparisPlani>();
    auto satiraTikla = [&] {
        ASSERT_TRUE(f->dtSiparis->locate(QStringLiteral("ID"), id));
        emit f->satirIzgarasi->rowActivated(0);
    };
    ui_->ekran(QStringLiteral("TfrmMusteriSiparisPlani"), [&](QDialog*) { satiraTikla(); });
    // Empties the recorded messages but keeps the callback registered just above, so the count of
    // questions covers this opening alone.
    ui_->temizle();
    dmo_->ui().showModal(f);
    EXPECT_EQ(f->SecimOK, 1);
    // A line with something left to plan is handed over without a question, with the rest of 100 -
    // 99 = 1.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("soru:")).size(), 0);
    EXPECT_DOUBLE_EQ(f->UretimdenKalan, 1);
    EXPECT_EQ(f->MusteriKodu, QStringLiteral("C1"));

    // Now the full 100 are planned, which brings up the question.
    sql(QStringLiteral("UPDATE SEVKIYATPLANLAMA SET MIKTAR = 100"));
    // Queued in advance, because the question is asked and answered while the callback is running.
    ui_->cevaplar.push_back(QMessageBox::No);
    ui_->ekran(QStringLiteral("TfrmMusteriSiparisPlani"), [&](QDialog*) {
        satiraTikla();
        // After a No the window stays open for another choice, and nothing counts as picked.
        EXPECT_TRUE(f->isVisible());
    });
    ui_->temizle();
    dmo_->ui().showModal(f);
    EXPECT_EQ(f->SecimOK, 0);
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Üretim Planına Alındığı")).size(), 1);

    // 51 rows must be refused and 50 accepted. The accepted run comes last, so its result is still
    // there for the check after the loop.
    for (int n : {51, 50}) {
        SCOPED_TRACE(n);
        bool acik = false;
        ui_->ekran(QStringLiteral("TfrmMusteriSiparisPlani"), [&](QDialog*) {
            f->sayfalar->setCurrentIndex(1);
            f->cbCoklu->setChecked(true);
            auto* g = f->stokIzgarasi;
            // The Select flag adds each row to those already selected, so the selection grows to n
            // rows.
            for (int r = 0; r < n; ++r)
                g->selectionModel()->select(g->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
            f->cokluSecimiAktar();
            // Read inside the callback: a refused transfer leaves the window open, and this could
            // no longer be told after showModal returns.
            acik = f->isVisible();
        });
        dmo_->ui().showModal(f);
        EXPECT_EQ(acik, n == 51);
        EXPECT_EQ(f->SecimOK, n == 50 ? 1 : 0);
        // SonSecilen is the index of the last filled entry, so 50 lines end at 49 and -1 means
        // none.
        EXPECT_EQ(f->SonSecilen, n == 50 ? 49 : -1);
    }
    EXPECT_EQ(f->SecilenStokKodu[0], QStringLiteral("A1"));
}

// The order-line detail and the customer's price-list picker hand back their rows.
TEST_F(SiparisPencereTest, LineDetailAndPriceListPicker)
{
    const int id = siparis({{"A1", 100}});
    const int a = satir(id, "A1");
    // 40 of the 100 are produced, so the detail window reports 60 remaining although nothing has
    // been shipped.
    uret(a, 40);
    auto* d = dmo_->form<TfrmSiparisDetayi>();
    d->SiparislerID = a;
    ui_->ekran(QStringLiteral("TfrmSiparisDetayi"), [&](QDialog*) { d->tamam(); });
    dmo_->ui().showModal(d);
    EXPECT_EQ(d->OnayOK, 1);
    EXPECT_DOUBLE_EQ(d->KalanMiktar, 60);
    EXPECT_EQ(d->SiparisBaslikID, id);
    // Closing by reject must bring OnayOK back to 0, not leave the 1 of the previous opening.
    ui_->ekran(QStringLiteral("TfrmSiparisDetayi"), [&](QDialog* w) { w->reject(); });
    dmo_->ui().showModal(d);
    EXPECT_EQ(d->OnayOK, 0);

    // The price 7.5 differs from the 2 used on the orders, so the picker's value must come from
    // the price list.
    sql(QStringLiteral(
        "INSERT INTO CARIFIYATLISTESI (MUSTERIKODU, STOKKODU, PARABIRIMI, FIYAT, SONFIYATTARIHI, BIRIM, "
        "VADEGUN) VALUES ('C1', 'B1', 'TL', 7.5, CURRENT_DATE, 'AD', 30)"));
    auto* p = dmo_->form<TfrmMusteriStokListesi>();
    p->MusteriKodu = QStringLiteral("C1");
    ui_->ekran(QStringLiteral("TfrmMusteriStokListesi"),
               [&](QDialog*) { emit p->izgara()->rowActivated(p->liste()->currentRow()); });
    dmo_->ui().showModal(p);
    EXPECT_EQ(p->SecimOK, 1);
    EXPECT_EQ(p->StokKodu, QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(p->Fiyat, 7.5);
}

// The technical-property pool: a picked group's definitions become the line's properties, in order.
TEST_F(SiparisPencereTest, TechnicalSpecificationsFromThePool)
{
    // The group gets a fixed id so that its two definitions can refer to it.
    sql(QStringLiteral("INSERT INTO TEKNIKGRUP (ID, TEKNIKGRUP) VALUES (5, 'Boya')"));
    sql(QStringLiteral("INSERT INTO TEKNIKTANIM (TEKNIKGRUPID, TEKNIKTANIM) VALUES (5, 'Renk')"));
    sql(QStringLiteral("INSERT INTO TEKNIKTANIM (TEKNIKGRUPID, TEKNIKTANIM) VALUES (5, 'Parlaklık')"));
    const int id = siparis({{"A1", 10}});
    auto* havuz = dmo_->form<TfrmTeknikOzellik>();
    // Prepared first, because the pool opens later from inside the order window. That window also
    // sets the pool's mode 2; the test does not.
    ui_->ekran(QStringLiteral("TfrmTeknikOzellik"), [&](QDialog*) {
        EXPECT_EQ(havuz->GirisModu, 2);
        EXPECT_EQ(havuz->dtTanim->rowCount(), 2);
        emit havuz->izgara()->rowActivated(0);
    });
    auto* f = dmo_->form<TfrmSiparis>();
    f->GirisModu = 2;
    f->KayitID = id;
    ui_->ekran(QStringLiteral("TfrmSiparis"), [&](QDialog*) {
        // Opens the pool, whose callback picks the group; on return both definitions stand as
        // properties of the line.
        f->teknikOzellikAl();
        EXPECT_EQ(f->dtTeknik->rowCount(), 2);
        // A single No is queued. It stops the first deletion; the second finds the queue empty,
        // goes through and removes both rows at once.
        ui_->cevaplar.push_back(QMessageBox::No);
        f->teknikOzellikSil();
        EXPECT_EQ(f->dtTeknik->rowCount(), 2);
        f->teknikOzellikSil();
        EXPECT_EQ(f->dtTeknik->rowCount(), 0);
    });
    dmo_->ui().showModal(f);
}

// The lists read tens of thousands of lines in one go.
TEST_F(SiparisPencereTest, ListsOpenAtOnceOnManyLines)
{
    // One block run by the server writes 5000 orders with 4 lines each, 20000 lines, without a
    // round trip per row. The orders are left unapproved, so the list of those awaiting approval
    // shows them.
    sql(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S INTEGER; BEGIN WHILE (I < 5000) DO BEGIN "
        "INSERT INTO SIPARIS (MUSTERIKODU, SIPARISTARIHI) VALUES ('C1', CURRENT_DATE) RETURNING ID INTO :S; "
        "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) VALUES (:S, 'A1', 'AD', 10, "
        "2); "
        "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) VALUES (:S, 'B1', 'AD', 10, "
        "2); "
        "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) VALUES (:S, 'A1', 'AD', 5, "
        "2); "
        "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) VALUES (:S, 'B1', 'AD', 5, "
        "2); "
        "I = I + 1; END END"));
    auto* f = dmo_->form<TfrmOnayBekleyenSiparis>();
    qint64 acilis = 0, tumu = 0;
    ui_->ekran(QStringLiteral("TfrmOnayBekleyenSiparis"), [&](QDialog*) {
        EXPECT_EQ(f->dtSiparis->rowCount(), 5000);
        QElapsedTimer t;
        t.start();
        // Loads the lines of the whole list instead of one order's; timed separately from the
        // opening.
        f->tumListe(true);
        tumu = t.elapsed();
        EXPECT_EQ(f->dtSatir->rowCount(), 20000);
    });
    QElapsedTimer t;
    t.start();
    dmo_->ui().showModal(f);
    // Covers the whole showModal call including the callback, so the time in tumu is contained in
    // it.
    acilis = t.elapsed();
    // A wide bound meant to catch a read that grows with the number of rows, such as a query per
    // order, not small differences between machines.
    EXPECT_LT(acilis, 15000);
    EXPECT_LT(tumu, 15000);
    std::cout << "orders " << acilis << " ms, 20000 lines " << tumu << " ms\n";
}

// The pool in its editing mode: a definition typed under a new group saves the group first.
TEST_F(SiparisPencereTest, PoolSavesANewGroupBeforeItsDefinition)
{
    auto* f = dmo_->form<TfrmTeknikOzellik>();
    f->GirisModu = 1;
    ui_->ekran(QStringLiteral("TfrmTeknikOzellik"), [&](QDialog*) {
        ASSERT_TRUE(f->liste()->append());
        f->liste()->setValue(QStringLiteral("TEKNIKGRUP"), QStringLiteral("Ambalaj"));
        // The group is still unsaved at this point, so it has no stored row yet for the definition
        // to refer to.
        ASSERT_TRUE(f->dtTanim->append());
        f->dtTanim->setValue(QStringLiteral("TEKNIKTANIM"), QStringLiteral("Koli Tipi"));
        // Posting the definition has to store the group first; the join after the window closes
        // finds the pair just if the definition got the group's id.
        ASSERT_TRUE(kivra::db::postAlone(f->dtTanim)) << f->dtTanim->lastError().toStdString();
        // An empty group name is refused with its message.
        ASSERT_TRUE(f->liste()->append());
        // Drops earlier messages, so the text looked for at the end can come only from the refused
        // nameless group or later.
        ui_->temizle();
        EXPECT_FALSE(kivra::db::postAlone(f->liste()));
        // The refused row would otherwise remain in edit when the window closes.
        f->liste()->cancel();
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT G.TEKNIKGRUP || '|' || T.TEKNIKTANIM FROM TEKNIKTANIM T JOIN TEKNIKGRUP G "
                        "ON G.ID = T.TEKNIKGRUPID"))
                  .toString(),
              QStringLiteral("Ambalaj|Koli Tipi"));
    EXPECT_TRUE(
        ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("Teknik Grup için Geçerli")))
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
}
