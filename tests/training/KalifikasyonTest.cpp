/*
 * Drives the qualification windows against a seeded database, with the user's part scripted. A
 * handler given to ui_->ekran runs while the window of that name is shown, so the checks inside it
 * see the live window, and it has to be registered before the call that shows the window. Both
 * tests start from the same three positions, two areas and two matrix rows. The first goes from
 * the areas window to the matrix window, which opens the areas window again as a picker; the
 * second changes an area code in SQL and reads the outcome through the comparison model.
 */
#include "EgitimTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/IzgaraSayfasi.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/TwoLevelGrid.h"
#include "training/TfrmEgitimKalifikasyonAlanlari.h"
#include "training/TfrmEgitimKalifikasyonKarsilatirma.h"
#include "training/TfrmEgitimKalifikasyonMaxHazirla.h"

#include <QTreeWidget>

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

// A chart: the manager (P1) over a quality engineer (P2) and an open position; two areas.
class KalifikasyonTest : public EgitimTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first: the chart rows below name P1 and P2, people it has to have
        // stored by then.
        EgitimTest::SetUp();
        sql(QStringLiteral("INSERT INTO ORGANIGRAM (ID, NAME, SICILNO) VALUES (1, 'Genel Müdür', 'P1')"));
        sql(QStringLiteral(
            "INSERT INTO ORGANIGRAM (ID, PARENTID, NAME, SICILNO) VALUES (2, 1, 'Kalite Mühendisi', "
            "'P2')"));
        // Without a SICILNO the position has no holder, so a label made of the holder alone comes
        // out blank. It also starts with no matrix rows, which makes the final count of 1
        // meaningful.
        sql(QStringLiteral("INSERT INTO ORGANIGRAM (ID, PARENTID, NAME) VALUES (3, 1, 'Boş Kadro')"));
        sql(QStringLiteral("INSERT INTO EGITIMKALIFIKASYONALANLARI VALUES ('ISO', 'ISO 9001 Bilgisi')"));
        sql(QStringLiteral("INSERT INTO EGITIMKALIFIKASYONALANLARI VALUES ('SPC', 'İstatistik')"));
        // Only this row sets KARISLIYOR; the comparison test later expects its check box to be
        // ticked.
        sql(QStringLiteral(
            "INSERT INTO EGITIMKALIFIKEMATRIS (ORGID, KALIFIKASYONKODU, KARISLIYOR) VALUES (2, 'ISO', 1)"));
        sql(QStringLiteral("INSERT INTO EGITIMKALIFIKEMATRIS (ORGID, KALIFIKASYONKODU) VALUES (2, 'SPC')"));
    }
};

// The tree is the chart; its labels follow the choice; a position's qualifications are listed and a
// new one belongs to it; a cancelled picker writes nothing; the picker stays read-only after the areas
// window was used for maintenance.
TEST_F(KalifikasyonTest, TreeLabelsAndMatrixRows)
{
    auto* alanlar = dmo_->form<TfrmEgitimKalifikasyonAlanlari>();
    // The same form object serves both uses. It is left in Bakim here on purpose: kalifikasyonSec
    // must switch it back, or the edit() check in the picker further down would succeed.
    alanlar->GirisModu = TfrmEgitimKalifikasyonAlanlari::Bakim;
    ui_->ekran(QStringLiteral("TfrmEgitimKalifikasyonAlanlari"), [&](QDialog*) {
        EXPECT_TRUE(alanlar->liste()->edit());
        alanlar->liste()->cancel();
    });
    dmo_->ui().showModal(alanlar);
    auto* w = dmo_->form<TfrmEgitimKalifikasyonMaxHazirla>();
    ui_->ekran(QStringLiteral("TfrmEgitimKalifikasyonMaxHazirla"), [&](QDialog*) {
        ASSERT_EQ(w->agac->topLevelItemCount(), 1);
        QTreeWidgetItem* kok = w->agac->topLevelItem(0);
        EXPECT_EQ(kok->text(0), QStringLiteral("Genel Müdür"));
        ASSERT_EQ(kok->childCount(), 2);
        // The root is fetched again after each etiketSec instead of through kok, so the checks do
        // not depend on the old items surviving a relabelling.
        w->etiketSec(TfrmEgitimKalifikasyonMaxHazirla::UnvanSorumlu);
        EXPECT_EQ(w->agac->topLevelItem(0)->text(0), QStringLiteral("Genel Müdür \\ P1 Ali Şahin"));
        w->etiketSec(TfrmEgitimKalifikasyonMaxHazirla::Sorumlu);
        EXPECT_EQ(w->agac->topLevelItem(0)->child(1)->text(0).trimmed(), QString());
        // Searching by sicil number selects the holder's position, and dtMatris follows the
        // selection: position 2 has the ISO and SPC rows, hence 2.
        EXPECT_TRUE(w->bul(QStringLiteral("P2")));
        EXPECT_EQ(w->seciliPozisyon(), 2);
        EXPECT_EQ(w->dtMatris->rowCount(), 2);

        ASSERT_TRUE(w->pozisyonSec(3));
        // Only the navigator's Insert is triggered; the test sets no ORGID itself, so the position
        // must come from the window.
        w->matrisSayfasi->gezgin()->trigger(DataNavigator::Insert);
        ASSERT_EQ(w->dtMatris->state(), DataSet::Insert);
        // Returning 0 is QDialog::Rejected, a picker closed without a choice. The inserted row
        // must still be pending with an empty code afterwards.
        ui_->pencereler[QStringLiteral("TfrmEgitimKalifikasyonAlanlari")] = [](QDialog*) { return 0; };
        EXPECT_EQ(w->kalifikasyonSec(), QString());
        EXPECT_TRUE(w->dtMatris->text(QStringLiteral("KALIFIKASYONKODU")).isEmpty());
        ui_->ekran(QStringLiteral("TfrmEgitimKalifikasyonAlanlari"), [&](QDialog*) {
            EXPECT_FALSE(alanlar->liste()->edit());
            enter(alanlar->izgara(), QStringLiteral("SPC"));
        });
        EXPECT_EQ(w->kalifikasyonSec(), QStringLiteral("SPC"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtMatris));
        // The test never writes this description; 'İstatistik' is the text stored for SPC in the
        // areas table.
        EXPECT_EQ(w->dtMatris->text(QStringLiteral("KALIFIKASYONTANIMI")), QStringLiteral("İstatistik"));
    });
    dmo_->ui().showModal(w);
    // Read from the database after the window has closed: 1 shows that the row was stored under
    // position 3 and that the cancelled pick added none.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMKALIFIKEMATRIS WHERE ORGID = 3")).toInt(), 1);
}

// The comparison lists every position with its holder and requirements; a changed area code follows
// into the matrix, and an area in use cannot be deleted.
TEST_F(KalifikasyonTest, ComparisonAndAreaReferences)
{
    // Only the areas table is updated here. The matrix row still gets its new code, since the
    // model below shows ISO9 for the engineer.
    sql(QStringLiteral(
        "UPDATE EGITIMKALIFIKASYONALANLARI SET KALIFIKASYONKODU = 'ISO9' WHERE KALIFIKASYONKODU = 'ISO'"));
    auto* w = dmo_->form<TfrmEgitimKalifikasyonKarsilatirma>();
    ui_->ekran(QStringLiteral("TfrmEgitimKalifikasyonKarsilatirma"), [&](QDialog*) {
        // Master rows are positions and detail rows their requirements: the manager has 0, the
        // engineer 2, and the open position an empty holder in column 1.
        ASSERT_EQ(w->model->rowCount(), 3);
        EXPECT_EQ(w->model->detailCount(0), 0);
        EXPECT_EQ(w->model->detailCount(1), 2);
        EXPECT_EQ(w->model->masterText(2, 1), QString());
        // Passing the engineer's master index as parent makes row 0 the first requirement, not the
        // first position.
        const QModelIndex ilk = w->model->index(0, 0, w->model->index(1, 0));
        EXPECT_EQ(ilk.data().toString(), QStringLiteral("ISO9"));
        EXPECT_EQ(w->model->index(0, 2, w->model->index(1, 0)).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        w->izgara->setCurrentIndex(w->model->index(1, 0));
        EXPECT_EQ(w->dtSecili->rowCount(), 2);
    });
    dmo_->ui().showModal(w);
    // A plain query is used because failure is the expected result: the matrix row (2, 'SPC')
    // still refers to the area.
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(
        q.exec(QStringLiteral("DELETE FROM EGITIMKALIFIKASYONALANLARI WHERE KALIFIKASYONKODU = 'SPC'")));
}
