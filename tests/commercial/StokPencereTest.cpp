/*
 * Opens the stock windows against the fixture database and checks what they show, hand back and
 * write. A test gets a form from dmo_, sets the fields it reads on opening, registers a callback
 * in ui_ under the form's class name, and calls showModal, which runs that callback as the user.
 * What the window leaves in its result fields or in the tables is then checked inside the callback
 * or after showModal. Messages gather in ui_->gosterilenler, so tests that read them clear the
 * list before the step they are about; otherwise an earlier message could satisfy the check.
 */
#include "StokTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "commercial/TfrmDepoTransfer.h"
#include "commercial/TfrmStokFoto.h"
#include "commercial/TfrmStokHareket.h"
#include "commercial/TfrmStokKart.h"
#include "commercial/TfrmStokListeRaporu.h"
#include "commercial/TfrmStokListesi.h"
#include "commercial/TfrmStokListesiMarka.h"
#include "commercial/rules/StokKurallari.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTabWidget>

// Multi-selection of both pickers: none hands back nothing, one and fifty transfer, fifty-one are refused
// with the picker left open and nothing written.
TEST_F(StokTest, PickersTransferUpToFiftyItems)
{
    // The sixty codes M00 to M59 join A1 and B1 from the fixture, so a picker has enough rows for
    // the selection of 51.
    for (int i = 0; i < 60; ++i)
        sql(QStringLiteral(
                "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('M%1', 'Malzeme %1', 'AD')")
                .arg(i, 2, 10, QLatin1Char('0')));
    for (const QString& sinif : {QStringLiteral("TfrmStokListesi"), QStringLiteral("TfrmStokListesiMarka")}) {
        // These are the values on both sides of each limit: 0 and 1 at the lower end, 50 and 51 at
        // the upper.
        for (int n : {0, 1, 50, 51}) {
            // The checks run eight times from the same lines, so the trace adds the class name and
            // the count to a failure.
            SCOPED_TRACE((sinif + QStringLiteral(" %1")).arg(n).toStdString());
            auto* p = qobject_cast<StokSecici*>(dmo_->formlar().instance(sinif));
            ASSERT_TRUE(p);
            // ESKI is no item's code. If it is still there at the end, the transfer did not write
            // the single-row result.
            p->StokKodu = QStringLiteral("ESKI");
            // Set on each round, because a successful transfer puts it back to 0, as checked
            // below.
            p->CokluSecim = 1;
            bool acikKaldi = false;
            ui_->temizle();
            ui_->ekran(sinif, [&](QDialog*) {
                p->cbCoklu->setChecked(true);
                auto* g = p->izgara();
                // A row already selected when the picker opens would add to n and turn the 50 case
                // into 51.
                g->selectionModel()->clearSelection();
                for (int r = 0; r < n; ++r)
                    g->selectionModel()->select(g->model()->index(r, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
                p->cokluSecimiAktar();
                // Read right after the call, while the callback still runs, because the question
                // is whether the transfer itself closed the picker.
                acikKaldi = p->isVisible();
            });
            dmo_->ui().showModal(p);
            const bool aktarildi = n >= 1 && n <= 50;
            EXPECT_EQ(p->SecimOK, aktarildi ? 1 : 0);
            // SonSecilen is the index of the last entry in Secilenler, not a count: 0 for one row,
            // 49 for fifty, and -1 when nothing was taken, which covers both 0 and 51.
            EXPECT_EQ(p->SonSecilen, aktarildi ? n - 1 : -1);
            EXPECT_EQ(p->StokKodu, QStringLiteral("ESKI")) << "a transfer hands back no single row";
            if (aktarildi) {
                EXPECT_EQ(p->Secilenler[0], QStringLiteral("A1"));
                EXPECT_EQ(p->CokluSecim, 0);
            }
            // With nothing selected the picker closes as well, just without a result; 51 is the
            // one case that leaves it open for the user to reduce the selection.
            EXPECT_EQ(acikKaldi, n == 51);
            EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("En Fazla 50")).size(), n == 51 ? 1 : 0);
        }
    }
}

// A double click picks one row; closing without a pick leaves SecimOK 0 and the results as they were.
TEST_F(StokTest, PickerDoubleClickPicksAndClosingPicksNothing)
{
    auto* p = dmo_->form<TfrmStokListesi>();
    // Has to be set before showModal, since the window looks for this code when it opens. B1 is
    // not the first item, so a picker that ignored the preset would fail the check in the
    // callback.
    p->StokKodu = QStringLiteral("B1");
    ui_->ekran(QStringLiteral("TfrmStokListesi"), [&](QDialog*) {
        EXPECT_EQ(p->liste()->text(QStringLiteral("STOKKODU")), QStringLiteral("B1"))
            << "positioned on the preset";
        // The grid's signal is emitted directly in place of a mouse event, with the row the
        // dataset stands on, so the pick is B1.
        emit p->izgara()->rowActivated(p->liste()->currentRow());
    });
    dmo_->ui().showModal(p);
    EXPECT_EQ(p->SecimOK, 1);
    EXPECT_EQ(p->StokCinsi, QStringLiteral("Somun M8"));
    EXPECT_EQ(p->Birim, QStringLiteral("AD"));
    // The same form object is shown again, still holding SecimOK 1 from the first pick. The 0
    // expected afterwards therefore proves that opening or closing resets it, while StokKodu keeps
    // B1.
    ui_->ekran(QStringLiteral("TfrmStokListesi"), [&](QDialog* d) { d->reject(); });
    dmo_->ui().showModal(p);
    EXPECT_EQ(p->SecimOK, 0);
    EXPECT_EQ(p->StokKodu, QStringLiteral("B1"));
}

// An item code that is not found is told and the card opens nothing.
TEST_F(StokTest, CardWithAnUnknownItemCodeOpensNothing)
{
    auto* k = dmo_->form<TfrmStokKart>();
    k->GirisModu = 1;
    k->StokKodu = QStringLiteral("YOK");
    // The callback stores 0 or 1, so -2 left in place means it never ran, and the check for 0
    // fails.
    int sonuc = -2;
    ui_->temizle();
    ui_->pencereler[QStringLiteral("TfrmStokKart")] = [&](QDialog* d) {
        d->show();
        // qWait runs the event loop for 50 ms, so a close that was only queued during opening has
        // taken effect before isVisible is read.
        QTest::qWait(50);
        sonuc = d->isVisible() ? 1 : 0;
        d->close();
        return 0;
    };
    dmo_->ui().showModal(k);
    EXPECT_EQ(sonuc, 0);
    EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("Kayıt Bulunamadı...")));
}

// A stored certificate that is not a picture is refused with a message, and the window still opens.
TEST_F(StokTest, CertificateThatIsNotAPictureIsRefused)
{
    // Written to the row by SQL, so the window meets the unreadable content while it loads the
    // item.
    sql(QStringLiteral("UPDATE STOKKART SET CEBELGESI = x'DEADBEEF00FFD8FF' WHERE STOKKODU = 'A1'"));
    auto* f = dmo_->form<TfrmStokFoto>();
    f->GirisModu = 1;
    f->StokKodu = QStringLiteral("A1");
    ui_->temizle();
    ui_->pencereler[QStringLiteral("TfrmStokFoto")] = [&](QDialog* d) {
        d->show();
        QTest::qWait(50);
        d->close();
        return 0;
    };
    dmo_->ui().showModal(f);
    EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("Resim Okunamıyor...")))
        << ui_->gosterilenler.join('\n').toStdString();
}

// The card: the code rule refuses a save; an item that is another item's group is not deleted; copying
// criteria appends the other item's rows; balance panel from the ledger and openings.
TEST_F(StokTest, CardRefusesBadCodesAndItemsWithSubCodes)
{
    // A1X serves two checks: having A1 as its group blocks the delete of A1, and the same group
    // code is the prefix its own code must start with.
    sql(QStringLiteral(
        "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM, GRUPKODU) VALUES ('A1X', 'Alt', 'AD', 'A1')"));
    sql(QStringLiteral(
        "INSERT INTO GIRISKONTROLTANIMLARI (KRITERKODU, KRITERTANIMI) VALUES ('K1', 'Boyut')"));
    // B1 gets one criterion and no other item has any, so a correct copy gives the target exactly
    // one row.
    sql(QStringLiteral("INSERT INTO KONTROLSTOKTANIMLARI (STOKKODU, KONTROLKODU) VALUES ('B1', 'K1')"));
    sql(QStringLiteral("INSERT INTO STOKREZERVASYON (STOKKODU, MIKTAR) VALUES ('A1', 3)"));
    devir("A1", "D1", 10);
    auto* k = dmo_->form<TfrmStokKart>();
    k->GirisModu = 1;
    k->StokKodu = QStringLiteral("A1");
    ui_->ekran(QStringLiteral("TfrmStokKart"), [&](QDialog*) {
        // The opening of 10 less the reservation of 3 leaves 7 available. The labels are compared
        // as text, so the decimal comma and the two decimals are part of the check.
        EXPECT_EQ(k->lblBakiye->text(), QStringLiteral("10,00"));
        EXPECT_EQ(k->lblRezerve->text(), QStringLiteral("3,00"));
        EXPECT_EQ(k->lblKullanilabilir->text(), QStringLiteral("7,00"));
        // Delete of an item that is the group of another.
        ui_->temizle();
        // Goes through the navigator, as the button does, and the count below reads the table
        // rather than the card's dataset.
        k->stokGezgini->trigger(kivra::widgets::DataNavigator::Delete);
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("Alt Kodu Mevcuttur")));
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKKART WHERE STOKKODU = 'A1'")).toInt(), 1);
        // Code rule on save.
        ASSERT_TRUE(k->dtStok->locate(QStringLiteral("STOKKODU"), QStringLiteral("A1X")));
        ASSERT_TRUE(k->dtStok->edit());
        // The group of this row is A1 and B2 does not start with it, so the post must fail.
        k->dtStok->setValue(QStringLiteral("STOKKODU"), QStringLiteral("B2"));
        ui_->temizle();
        EXPECT_FALSE(kivra::db::postAlone(k->dtStok));
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("Grup Kodu ile Başlaması")));
        // No new edit() is needed, because the refused post leaves the row in edit mode. A12
        // starts with A1 and passes.
        k->dtStok->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A12"));
        EXPECT_TRUE(kivra::db::postAlone(k->dtStok));
        // Criteria copied from B1.
        ui_->pencereler[QStringLiteral("TfrmStokListesi")] = [&](QDialog* d) {
            auto* p = static_cast<TfrmStokListesi*>(d);
            // Stands in for the user: the picker is never shown, but its result fields are filled
            // as after a pick of B1, and kriterleriAktar takes the code from them.
            p->StokKodu = QStringLiteral("B1");
            p->SecimOK = 1;
            return 1;
        };
        k->kriterleriAktar(stok::Kriter::Girdi);
        ui_->pencereler.remove(QStringLiteral("TfrmStokListesi"));
        // The rows go to A12 because the card still stands on the row that was A1X until the
        // rename was posted.
        EXPECT_EQ(
            deger(QStringLiteral("SELECT COUNT(*) FROM KONTROLSTOKTANIMLARI WHERE STOKKODU = 'A12'")).toInt(),
            1);
        // The card's own dataset is checked besides the table, so the copied row must also be
        // visible without reopening the window.
        EXPECT_EQ(k->dtKriter[0]->rowCount(), 1);
    });
    dmo_->ui().showModal(k);
}

// The transfer window: a line taking more than the source warehouse holds is refused with the message,
// the change form lets 10 -> 11 pass and refuses 10 -> 12 at a balance of 1; the same warehouse twice is
// refused.
TEST_F(StokTest, TransferWindowChecksTheSourceWarehouse)
{
    // The opening of 11 less the line of 10 leaves 1 in D1. Raising the line to 11 takes exactly
    // that 1, while 12 needs 2 and is refused.
    devir("A1", "D1", 11);
    const int t = transfer("D1", "D2");
    const int l = transferSatiri(t, "A1", 10);
    auto* w = dmo_->form<TfrmDepoTransfer>();
    ui_->ekran(QStringLiteral("TfrmDepoTransfer"), [&](QDialog*) {
        ASSERT_TRUE(w->dtTransfer->locate(QStringLiteral("ID"), t));
        ASSERT_TRUE(w->dtSatirlar->locate(QStringLiteral("ID"), l));
        // A refused post leaves the line in edit mode, so edit() is called only when needed.
        // Messages are cleared just before the post, so the checks see those of this attempt.
        auto miktar = [&](double m) {
            if (!w->dtSatirlar->isEditing()) w->dtSatirlar->edit();
            w->dtSatirlar->setValue(QStringLiteral("MIKTAR"), m);
            ui_->temizle();
            return kivra::db::postAlone(w->dtSatirlar);
        };
        EXPECT_FALSE(miktar(12));
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(stok::kEksiBakiye));
        EXPECT_EQ(w->dtSatirlar->value(QStringLiteral("MIKTAR")).toDouble(), 12.0) << "the typed value stays";
        EXPECT_TRUE(miktar(11));
        // 11 less 11 is 0: emptying the warehouse is allowed, going below zero is not.
        EXPECT_EQ(depoBakiye("D1", "A1"), 0.0);
        // Same warehouse on both sides.
        ASSERT_TRUE(w->dtTransfer->edit());
        w->dtTransfer->setValue(QStringLiteral("HEDEFDEPO"), QStringLiteral("D1"));
        ui_->temizle();
        EXPECT_FALSE(kivra::db::postAlone(w->dtTransfer));
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(stok::kAyniDepo));
        // Changing the source to an empty warehouse is refused: its lines would make it negative.
        w->dtTransfer->setValue(QStringLiteral("HEDEFDEPO"), QStringLiteral("D1"));
        // D2 holds only the 11 this transfer brought in. With the direction reversed it would have
        // to give 11 it never received, ending at -11.
        w->dtTransfer->setValue(QStringLiteral("KAYNAKDEPO"), QStringLiteral("D2"));
        ui_->temizle();
        EXPECT_FALSE(kivra::db::postAlone(w->dtTransfer));
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(stok::kEksiBakiye));
        // Both refused posts left the header in edit mode with the changed warehouses. Cancelling
        // drops them before the window closes, and the query after showModal confirms that the
        // stored source is still D1.
        w->dtTransfer->cancel();
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT KAYNAKDEPO FROM STOKDEPOTRANSFER WHERE ID = %1").arg(t)).toString(),
        QStringLiteral("D1"));
}

// The stock card and the stock balance list as a user sees them.
TEST_F(StokTest, CardAndBalanceListArePictured)
{
    sql(QStringLiteral(
        "UPDATE STOKKART SET GRUPKODU = 'A', MARKA = 'Kivra', STOKTIPI = 'Hammadde' WHERE STOKKODU = 'A1'"));
    devir("A1", "D1", 25);
    devir("B1", "D2", 8);
    transferSatiri(transfer("D1", "D2"), "A1", 5);
    // The transfer only moves 5 of the 25 pieces from D1 to D2, so the item stays below the level
    // of 30 set here.
    sql(QStringLiteral("UPDATE STOKKART SET SEVIYEUYARISI = 1, KRITIKSEVIYE = 30 WHERE STOKKODU = 'A1'"));
    // The loop below does not set StokKodu, so this relies on form<T>() and instance(name) giving
    // the same object.
    dmo_->form<TfrmStokFoto>()->StokKodu = QStringLiteral("A1");
    for (auto [sinif, ad] :
         {std::pair{"TfrmStokKart", "stok-karti"}, std::pair{"TfrmStokListeRaporu", "stok-bakiye"},
          std::pair{"TfrmDepoTransfer", "depo-transfer"}, std::pair{"TfrmStokListesiMarka", "stok-marka"},
          std::pair{"TfrmStokHareket", "stok-hareket"}, std::pair{"TfrmKritikStok", "kritik-stok"},
          std::pair{"TfrmStokFoto", "stok-sertifika"}}) {
        auto* w = qobject_cast<KivraForm*>(dmo_->formlar().instance(QLatin1String(sinif)));
        ASSERT_TRUE(w);
        // The certificate window is opened for the one item in its StokKodu, which goes with
        // GirisModu 1; the others open in mode 0.
        w->GirisModu = qobject_cast<TfrmStokFoto*>(w) ? 1 : 0;
        ui_->ekran(QLatin1String(sinif), [&](QDialog* d) {
            d->resize(1366, 740);
            if (auto* k = qobject_cast<TfrmStokKart*>(d)) k->sayfalar->setCurrentIndex(0);
            // This window's list is opened explicitly, before the picture is taken, so that its
            // rows appear in it.
            if (auto* h = qobject_cast<TfrmStokHareket*>(d)) h->listeyiAc(TfrmStokHareket::Tumu);
            EXPECT_TRUE(ekranGoruntusu(d, QLatin1String(ad)));
        });
        dmo_->ui().showModal(w);
    }
}
