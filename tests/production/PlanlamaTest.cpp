#include "UretimTest.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "production/TfrmPlanListe.h"
#include "production/TfrmPlanlama.h"
#include "production/rules/ProsesPlani.h"

// Product types with templates, and an order of account C1 with three lines: two approved lines of type
// "Pompa" and "Fan" (the latter without a template), one line that is not approved.
class PlanlamaTest : public UretimTest
{
protected:
    void SetUp() override
    {
        UretimTest::SetUp();
        for (const char* s :
             {"INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme Ltd.')",
              "INSERT INTO URUNTIPLERI (ID, URUNTIPI) VALUES (1, 'Pompa')",
              "INSERT INTO URUNTIPLERI (ID, URUNTIPI) VALUES (2, 'Fan')",
              "INSERT INTO URUNTIPPROSESLERI (ID, SIRANO, PROSES, URUNTIPID) VALUES (11, 2, 'Kaynak', 1)",
              "INSERT INTO URUNTIPPROSESLERI (ID, SIRANO, PROSES, URUNTIPID) VALUES (12, 1, 'Kesim', 1)",
              "INSERT INTO URUNTIPPROSESLERI (ID, SIRANO, PROSES, URUNTIPID) VALUES (13, 3, 'Boya', 1)",
              "INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI, TARIH, SONTESLIMTARIHI, PARABIRIMI, "
              "SIPARISSICILNO) VALUES (50, 'C1', '2026-01-10', '2026-01-10', '2026-03-01', 'TL', 'P1')",
              "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, URUNTIPI) VALUES "
              "(501, 50, 'A1', 'AD', 5, 2, 'Pompa')",
              "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, URUNTIPI) VALUES "
              "(502, 50, 'A2', 'AD', 5, 2, 'Fan')",
              "INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI, TARIH, SONTESLIMTARIHI, PARABIRIMI, "
              "SIPARISSICILNO) VALUES (51, 'C1', '2026-01-11', '2026-01-11', '2026-03-01', 'TL', 'P1')",
              "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, URUNTIPI) VALUES "
              "(511, 51, 'A3', 'AD', 1, 2, 'Pompa')"})
            sql(QString::fromUtf8(s));
        ASSERT_TRUE(kivra::db::execInUnit(
            QStringLiteral("pData"), QStringLiteral("EXECUTE PROCEDURE SP_SIPARISONAYLA(50, 1, 'P1')"), {}));
    }
    QStringList plan(int satir)
    {
        // The SIPARISID column of PLANLAMA is matched with an order line's ID, such as 501, not
        // with the order's ID 50. Sorting by ID shows the rows in the order they were written, and
        // a null SORUMLU reads as "-".
        return satirlar(
            QStringLiteral("SELECT SIRANO, PROSES, COALESCE(SORUMLU, '-') FROM PLANLAMA WHERE SIPARISID "
                           "= %1 ORDER BY ID")
                .arg(satir));
    }
    void planlamada(const std::function<void(TfrmPlanlama*)>& act)
    {
        auto* w = dmo_->form<TfrmPlanlama>();
        // The callback must be registered before showModal. It captures locals of this call by
        // reference, so it may only run until this function returns.
        ui_->ekran(QStringLiteral("TfrmPlanlama"), [&](QDialog*) { act(w); });
        dmo_->ui().showModal(w);
    }
};

// Only approved lines are listed, with their customer; the template of the line's type is copied in its
// stored order, a second copy is refused with the two-line message, a type without a template copies
// nothing; the plan is deleted after a question, and with the order line.
TEST_F(PlanlamaTest, TemplateIsCopiedOnceAndDeletedOnRequest)
{
    planlamada([&](TfrmPlanlama* w) {
        // An ASSERT that fails inside the lambda leaves only the lambda; the checks after
        // planlamada still run.
        ASSERT_EQ(w->dtSiparisler->rowCount(), 2);
        EXPECT_EQ(w->dtSiparisler->text(QStringLiteral("MUSTERIADI")), QStringLiteral("Acme Ltd."));
        ASSERT_TRUE(w->dtSiparisler->locate(QStringLiteral("ID"), 501));
        w->prosesListesindenAl();
        EXPECT_EQ(w->dtPlan->rowCount(), 3);
        w->prosesListesindenAl();
        ASSERT_TRUE(w->dtSiparisler->locate(QStringLiteral("ID"), 502));
        w->prosesListesindenAl();
        EXPECT_TRUE(w->dtPlan->isEmpty());
    });
    // The template was inserted with SIRANO 2, 1, 3 under IDs 11, 12, 13, so this result proves a
    // copy by ID and not by SIRANO. Three rows instead of six also show that the second copy wrote
    // nothing.
    EXPECT_EQ(plan(501), (QStringList{QStringLiteral("2|Kaynak|-"), QStringLiteral("1|Kesim|-"),
                                      QStringLiteral("3|Boya|-")}));
    // Exactly one message is expected: the refused second copy gives it, while the type without a
    // template stays silent.
    EXPECT_EQ(
        ui_->gosterilenler.filter(QStringLiteral("mesaj:")),
        QStringList{QStringLiteral("mesaj: Planlama Dosyasında Kayıtlar Mevcuttur.|Kayıtları Aktarmanız İçin "
                                   "Listenin Tamamı Silinmelidir...|")});

    // One answer is used per question, in this order: the first deletion is declined and leaves
    // three rows, the second is confirmed and empties the plan.
    ui_->cevaplar = {QMessageBox::No, QMessageBox::Yes};
    const auto sil = [&] {
        planlamada([&](TfrmPlanlama* w) {
            ASSERT_TRUE(w->dtSiparisler->locate(QStringLiteral("ID"), 501));
            w->prosesListesiniSil();
        });
    };
    sil();
    EXPECT_EQ(plan(501).size(), 3);
    sil();
    EXPECT_TRUE(plan(501).isEmpty());

    // Deleting a type takes its template; deleting an order line takes its plan.
    ASSERT_EQ(kivra::uretim::prosesListesindenAl(QStringLiteral("pData"), 501).yazilan, 3);
    // The approval is withdrawn, with 0 in place of the 1 used in SetUp, before the line is
    // deleted.
    ASSERT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"),
                                      QStringLiteral("EXECUTE PROCEDURE SP_SIPARISONAYLA(50, 0, 'P1')"), {}));
    ASSERT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"),
                                      QStringLiteral("DELETE FROM SIPARISLER WHERE ID = 501"), {}));
    EXPECT_TRUE(plan(501).isEmpty());
    ASSERT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"),
                                      QStringLiteral("DELETE FROM URUNTIPLERI WHERE ID = 1"), {}));
    // Counting the whole table is enough, since all three template rows belong to type 1.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URUNTIPPROSESLERI")).toInt(), 0);
}

// The responsible person is picked from the personnel list: the plan keeps the sicil number and shows
// the name; a sicil number that is no person is refused.
TEST_F(PlanlamaTest, ResponsibleIsKeptBySicilNumber)
{
    // Stands in for the user's choice in the personnel list. The key must name the form's real
    // class, because the static_cast is not checked.
    ui_->pencereler[QStringLiteral("TfrmPersonelListe")] = [](QDialog* d) {
        auto* p = static_cast<TfrmPersonelListe*>(d);
        p->SicilNo = QStringLiteral("P1");
        p->Adi = QStringLiteral("Ayşe");
        p->Soyadi = QStringLiteral("Çelik");
        p->SecimOK = 1;
        return 1;
    };
    ASSERT_EQ(kivra::uretim::prosesListesindenAl(QStringLiteral("pData"), 501).yazilan, 3);
    planlamada([&](TfrmPlanlama* w) {
        ASSERT_TRUE(w->dtSiparisler->locate(QStringLiteral("ID"), 501));
        ASSERT_TRUE(w->dtPlan->locate(QStringLiteral("PROSES"), QStringLiteral("Kesim")));
        w->sorumluSec();
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("SORUMLUADI")), QStringLiteral("Ayşe Çelik"));
        // The row is posted before the cursor moves on to the next process.
        ASSERT_TRUE(kivra::db::postAlone(w->dtPlan));
        ASSERT_TRUE(w->dtPlan->locate(QStringLiteral("PROSES"), QStringLiteral("Boya")));
        ASSERT_TRUE(w->dtPlan->edit());
        w->dtPlan->setValue(QStringLiteral("SORUMLU"), QStringLiteral("YOK"));
        EXPECT_FALSE(kivra::db::postAlone(w->dtPlan));
        // Drops the refused edit, so Boya still reads "-" in the stored plan below.
        w->dtPlan->cancel();
    });
    EXPECT_EQ(plan(501), (QStringList{QStringLiteral("2|Kaynak|-"), QStringLiteral("1|Kesim|P1"),
                                      QStringLiteral("3|Boya|-")}));
    // value(0) yields an empty string when no error was recorded, so the check fails instead of
    // reading past the list.
    EXPECT_TRUE(ui_->hatalar().value(0).startsWith(QStringLiteral("Sorumlu Personel Kartında")));
}

// The template editor: a new step takes the selected type; a type entered twice is refused.
TEST_F(PlanlamaTest, TemplatesBelongToTheirType)
{
    auto* w = dmo_->form<TfrmPlanListe>();
    ui_->ekran(QStringLiteral("TfrmPlanListe"), [&](QDialog*) {
        ASSERT_TRUE(w->dtTipler->locate(QStringLiteral("ID"), 2));
        EXPECT_TRUE(w->dtProsesler->isEmpty());
        // The test never sets URUNTIPID; the stored "2|Montaj" shows it came from the selected
        // type 2.
        ASSERT_TRUE(w->dtProsesler->append());
        w->dtProsesler->setValue(QStringLiteral("SIRANO"), 1);
        w->dtProsesler->setValue(QStringLiteral("PROSES"), QStringLiteral("Montaj"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtProsesler));
        ASSERT_TRUE(w->dtTipler->append());
        w->dtTipler->setValue(QStringLiteral("URUNTIPI"), QStringLiteral("Pompa"));
        EXPECT_FALSE(kivra::db::postAlone(w->dtTipler));
        w->dtTipler->cancel();
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT URUNTIPID, PROSES FROM URUNTIPPROSESLERI WHERE PROSES = 'Montaj'")),
        QStringList{QStringLiteral("2|Montaj")});
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URUNTIPLERI")).toInt(), 2);
    // One error in total means the Montaj step was posted without complaint and only the duplicate
    // "Pompa" was refused.
    EXPECT_EQ(ui_->hatalar().size(), 1);
}
