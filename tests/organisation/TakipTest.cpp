/*
 * Tests who may follow whose notifications, and the window that grants this.
 * BILGILENDIRMEYETKILILER holds the followers and BILGILENDIRMEERISIM pairs a follower with a
 * followed person. The fixture gives four persons notifications; the helpers store such pairs and
 * read what TfrmGorevler shows for them. The remaining cases work in TfrmGorevYetki, through its
 * navigators and the personnel picker, and check both the grid and the stored rows.
 */
#include "BildirimTest.h"

#include "organisation/TfrmGorevYetki.h"
#include "organisation/TfrmGorevler.h"
#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/TwoLevelGrid.h"

#include <QCheckBox>

using kivra::widgets::DataNavigator;

class TakipTest : public BildirimTest
{
protected:
    void SetUp() override
    {
        BildirimTest::SetUp();
        kisiEkle(QStringLiteral("P4"), QStringLiteral("Zeynep"), QStringLiteral("Ağa"));
        // The repeats set the number of rows per person: P1 and P3 get one, P2 two and P4 three. A
        // wrong person in the follow-up list therefore mostly shows in the counts too.
        for (const char* s : {"P1", "P2", "P2", "P3", "P4", "P4", "P4"})
            bildirim(QLatin1String(s), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    }
    // Makes takipci a follower of kisiler. In an access row SICILNO is the followed person and
    // YETKISICILNO the follower, so the arguments go in as k, takipci. The follower row is written
    // first and may already exist, while the pairs are plain inserts, so a pair must not be given
    // twice. An empty list stores a follower who follows nobody.
    void takip(const QString& takipci, const QStringList& kisiler)
    {
        sql(QStringLiteral(
                "UPDATE OR INSERT INTO BILGILENDIRMEYETKILILER (SICILNO) VALUES ('%1') MATCHING (SICILNO)")
                .arg(takipci));
        for (const QString& k : kisiler)
            sql(QStringLiteral("INSERT INTO BILGILENDIRMEERISIM (SICILNO, YETKISICILNO) VALUES ('%1', '%2')")
                    .arg(k, takipci));
    }
    // What the follow-up list shows: "<sicil>:<rows>" per person, and the recipients of every row read.
    QStringList liste(QStringList* alicilar = nullptr)
    {
        auto* w = dmo_->form<TfrmGorevler>();
        QStringList gorulen;
        ui_->ekran(QStringLiteral("TfrmGorevler"), [&](QDialog*) {
            // The grid has two levels: a master row for the person and detail rows for the
            // notifications. P2 with two notifications is noted as "P2:2".
            auto* model = w->izgara()->twoLevelModel();
            for (int r = 0; r < model->rowCount(); ++r)
                gorulen << model->masterText(r, 0) + QLatin1Char(':') +
                               QString::number(model->detailCount(r));
            // Read from the dataset and not from the grid, so rows that were fetched but not
            // displayed would be noticed. Values are appended, so the caller should pass an empty
            // list.
            if (alicilar)
                for (int r = 0; r < w->dtGorevler->rowCount(); ++r)
                    *alicilar << w->dtGorevler->value(r, w->dtGorevler->fieldIndex(QStringLiteral("SICILNO")))
                                     .toString();
            w->listeyiAc();
            // With no persons listed there is no first row to expand.
            if (model->rowCount() > 0) {
                EXPECT_TRUE(w->izgara()->isExpanded(model->index(0, 0)));
            }
        });
        // gorulen is filled by the callback during this call, so it can be returned only
        // afterwards.
        dmo_->ui().showModal(w);
        return gorulen;
    }
};

TEST_F(TakipTest, FollowUpListReadsOnlyTheFollowedPersonsRows)
{
    EXPECT_TRUE(liste().isEmpty()); // not a follower
    takip(QStringLiteral("P1"), {QStringLiteral("P2"), QStringLiteral("P1")});
    // A second follower with a person of his own: P4 and his three rows must stay out of the list
    // below.
    takip(QStringLiteral("P3"), {QStringLiteral("P4")});
    QStringList alicilar;
    EXPECT_EQ(liste(&alicilar), (QStringList{QStringLiteral("P1:1"), QStringLiteral("P2:2")}));
    // P2 appears once for each of his two rows; what matters is which persons were read, not how
    // often.
    alicilar.removeDuplicates();
    EXPECT_EQ(alicilar, (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));

    // Access rows without the follower row give nothing.
    sql(QStringLiteral("DELETE FROM BILGILENDIRMEYETKILILER WHERE SICILNO = 'P1'"));
    // Deleting the follower takes his access rows with it, so the list below is empty on both
    // counts.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRMEERISIM WHERE YETKISICILNO = 'P1'")).toInt(),
        0);
    EXPECT_TRUE(liste().isEmpty());
}

TEST_F(TakipTest, AccessRowsBelongToTheirFollowerAndArePairedOnce)
{
    takip(QStringLiteral("P1"), {QStringLiteral("P2")});
    // A person listed twice for one follower is refused with its message.
    auto* w = dmo_->form<TfrmGorevYetki>();
    ui_->ekran(QStringLiteral("TfrmGorevYetki"), [&](QDialog*) {
        auto* ds = w->dtErisim;
        // Fatal if the one stored pair is not shown, since the duplicate entered below is measured
        // against it.
        ASSERT_EQ(ds->rowCount(), 1);
        // Inserting through the navigator fills in the follower, P1, so the user enters only the
        // followed person.
        w->erisimGezgin()->trigger(DataNavigator::Insert);
        EXPECT_EQ(ds->text(QStringLiteral("YETKISICILNO")), QStringLiteral("P1"));
        ds->setValue(QStringLiteral("SICILNO"), QStringLiteral("P2"));
        w->erisimGezgin()->trigger(DataNavigator::Post);
        EXPECT_EQ(ui_->hatalar(),
                  QStringList{QStringLiteral("Bu Personel Bu Yetkili İçin Zaten Tanımlıdır...")});
        // The refused row is still pending and has to be dropped before the window closes.
        ds->cancel();
    });
    dmo_->ui().showModal(w);
    // The follower's sicil number changes on the personnel card: the access rows follow.
    sql(QStringLiteral("UPDATE PERSONEL SET SICILNO = 'P9' WHERE SICILNO = 'P1'"));
    // One access row is left in the table, so the SELECT needs no filter. The personnel update
    // touched only PERSONEL, and the new number P9 arrived here by itself.
    EXPECT_EQ(deger(QStringLiteral("SELECT YETKISICILNO FROM BILGILENDIRMEERISIM")).toString(),
              QStringLiteral("P9"));
    // A followed person cannot be deleted from the personnel card.
    QSqlQuery q(dmo_->pData());
    // Run directly, because the refusal is what is expected. P2 is the followed side of the
    // remaining pair.
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM PERSONEL WHERE SICILNO = 'P2'")));
}

// The multi-selection adds one row per chosen person (skipping one already listed); a new access row
// posts the new follower first.
TEST_F(TakipTest, RightsWindowAddsChosenPersonsUnderANewFollower)
{
    // Queued now, but run only when erisimSec() opens the personnel list further down.
    ui_->ekran(QStringLiteral("TfrmPersonelListe"), [](QDialog* d) {
        auto* p = static_cast<TfrmPersonelListe*>(d);
        p->CB1->setChecked(true);
        auto* grid = p->izgara();
        // In this mode selectRow adds to the selection. With single selection, choosing P3 would
        // drop P2. The selection is cleared first so that a row selected on opening does not come
        // along.
        grid->setSelectionMode(QAbstractItemView::MultiSelection);
        grid->clearSelection();
        for (const char* s : {"P2", "P3"}) {
            // Rows are found by the sicil number in column 0, so the test does not depend on how
            // the list is sorted.
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                if (grid->model()->index(r, 0).data().toString() == QLatin1String(s)) grid->selectRow(r);
        }
        p->cokluSecimiAktar();
    });
    auto* w = dmo_->form<TfrmGorevYetki>();
    ui_->ekran(QStringLiteral("TfrmGorevYetki"), [&](QDialog*) {
        w->yetkiliGezgin()->trigger(DataNavigator::Insert);
        // The follower is left unposted on purpose, to see whether the next insert posts him.
        w->dtYetkili->setValue(QStringLiteral("SICILNO"), QStringLiteral("P1"));
        // Inserting an access row posts the follower first.
        w->erisimGezgin()->trigger(DataNavigator::Insert);
        EXPECT_EQ(w->dtYetkili->state(), kivra::db::DataSet::Browse);
        // P2 is entered by hand before the picker offers P2 and P3. Only P3 may be added, or the
        // pair P1 and P2 would be there twice.
        w->dtErisim->setValue(QStringLiteral("SICILNO"), QStringLiteral("P2"));
        w->erisimGezgin()->trigger(DataNavigator::Post);
        w->erisimSec();
        EXPECT_EQ(sutun(w->erisimIzgara(), 0), (QStringList{QStringLiteral("P2"), QStringLiteral("P3")}));
    });
    dmo_->ui().showModal(w);
    // The inner SELECT sorts the rows so that LIST joins them in a known order for the comparison.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT LIST(SICILNO, ',') FROM (SELECT SICILNO FROM BILGILENDIRMEERISIM WHERE "
                             "YETKISICILNO = 'P1' ORDER BY SICILNO)"))
            .toString(),
        QStringLiteral("P2,P3"));
    // Multiple choice must be off again once the windows are closed, or it would carry over to an
    // opening meant for one person.
    EXPECT_EQ(dmo_->form<TfrmPersonelListe>()->CokluSecim, 0);
}

// The chosen persons are added all or none: a refused person leaves none of the others behind, and the
// list shows only what is stored.
TEST_F(TakipTest, RightsWindowAddsAllChosenPersonsOrNone)
{
    // P1 is a follower without access rows, so whatever the grid shows later was added by the
    // window.
    takip(QStringLiteral("P1"), {});
    // The exception has to exist before the trigger that raises it. The trigger refuses P3 alone,
    // so P2 and P4 would be accepted if the persons were added one by one.
    sql(QStringLiteral("CREATE EXCEPTION E_TEST_RED 'reddedildi'"));
    sql(QStringLiteral("CREATE TRIGGER T_TEST_RED FOR BILGILENDIRMEERISIM BEFORE INSERT AS BEGIN IF "
                       "(NEW.SICILNO = 'P3') THEN EXCEPTION E_TEST_RED; END"));
    // Queues one choice for the next opening of the personnel list. The inner lambda copies
    // kisiler, because it runs after this call has returned and the caller's temporary list is
    // gone.
    auto secim = [this](const QStringList& kisiler) {
        ui_->ekran(QStringLiteral("TfrmPersonelListe"), [kisiler](QDialog* d) {
            auto* p = static_cast<TfrmPersonelListe*>(d);
            p->CB1->setChecked(true);
            auto* grid = p->izgara();
            grid->setSelectionMode(QAbstractItemView::MultiSelection);
            grid->clearSelection();
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                if (kisiler.contains(grid->model()->index(r, 0).data().toString())) grid->selectRow(r);
            p->cokluSecimiAktar();
        });
    };
    auto* w = dmo_->form<TfrmGorevYetki>();
    ui_->ekran(QStringLiteral("TfrmGorevYetki"), [&](QDialog*) {
        secim({QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4")});
        w->erisimSec();
        // One message for the whole choice, not one for each person.
        EXPECT_EQ(ui_->hatalar().size(), 1);
        // P2 and P4 had no fault of their own but must be missing as well. The dataset is back in
        // browse state, with no half-entered row in the way of the next attempt.
        EXPECT_TRUE(sutun(w->erisimIzgara(), 0).isEmpty());
        EXPECT_EQ(w->dtErisim->state(), kivra::db::DataSet::Browse);
        // After the refusal the next choice is stored.
        secim({QStringLiteral("P2"), QStringLiteral("P4")});
        w->erisimSec();
        EXPECT_EQ(sutun(w->erisimIzgara(), 0), (QStringList{QStringLiteral("P2"), QStringLiteral("P4")}));
    });
    dmo_->ui().showModal(w);
    // Confirms in the table what the grid showed: the second choice is stored, and nothing of the
    // first was added to it.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT LIST(SICILNO, ',') FROM (SELECT SICILNO FROM BILGILENDIRMEERISIM WHERE "
                             "YETKISICILNO = 'P1' ORDER BY SICILNO)"))
            .toString(),
        QStringLiteral("P2,P4"));
}
