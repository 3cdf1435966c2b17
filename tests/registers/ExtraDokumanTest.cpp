/*
 * Drives the extra document window and its list as a user would, then checks the stored rows with
 * SQL. Most cases open the window through ac, whose last argument is the entry mode: 1 starts a
 * new record, 2 opens the one named by KayitID. The handler passed to ac runs while the window is
 * open and must end by closing it with tamam or iptal where the window did open. The record is the
 * parent of its attachments, so it has to be stored before an attachment can be added.
 */
#include "KayitTest.h"
#include "platform/db/TransactionScope.h"

#include "documents/registers/TfrmExtraDokuman.h"
#include "documents/registers/TfrmExtraYeniDokuman.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/pdf/PdfView.h"
#include "platform/widgets/DataNavigator.h"
#include "tests/support/OrnekPdf.h"

#include <QFile>
#include <QLineEdit>

// Adds a helper that fills in a new record, so each case only chooses its code.
class ExtraDokumanTest : public KayitTest
{
protected:
    // Only sets values on the row being inserted and doesn't store it; the caller does that with
    // ekleriAc or postAlone.
    void yeniKayit(TfrmExtraYeniDokuman* w, const QString& kod)
    {
        auto* d = w->dtExtra;
        d->setValue(QStringLiteral("DOKUMANKODU"), kod);
        d->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("PR"));
        d->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
        d->setValue(QStringLiteral("YAYINTARIHI"), QDate(2026, 2, 1));
    }
};

TEST_F(ExtraDokumanTest, AttachmentIsStoredByteForByteOnItsJustTypedRecord)
{
    const QByteArray pdf = ornekPdf(3);
    const QString yol = evKlasoru() + QStringLiteral("/ek.pdf");
    {
        // The inner scope closes the file, which flushes it to disk before openFile reads it.
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
    }
    int sayfa = 0;
    ac<TfrmExtraYeniDokuman>(
        [&](TfrmExtraYeniDokuman* w) {
            // A failing ASSERT leaves only this lambda, so the checks after ac would still run.
            ASSERT_EQ(w->dtExtra->state(), kivra::db::DataSet::Insert);
            yeniKayit(w, QStringLiteral("X-01"));
            // The attachment list opens on the record, which is stored first.
            w->ekleriAc();
            EXPECT_FALSE(w->dtExtra->isEditing());
            // The attachment points to its parent through EXTRADOKUMANID, which is why the parent
            // had to be stored first.
            ASSERT_TRUE(w->dtEk->append());
            w->dtEk->setValue(QStringLiteral("EKTANIMI"), QStringLiteral("Sertifika"));
            ASSERT_TRUE(w->ekler->openFile(yol));
            ASSERT_TRUE(w->ekler->store());
            // The PDF has three pages: two calls go from page 1 to 3, and the third must change
            // nothing, so currentPage gives 3.
            w->ekler->view()->nextPage();
            w->ekler->view()->nextPage();
            w->ekler->view()->nextPage(); // stays on the last page
            sayfa = w->ekler->view()->currentPage();
            w->tamam();
        },
        1);
    EXPECT_EQ(sayfa, 3);
    // The window wasn't given an ID, so the new one is found through the code.
    const int id = sayi(QStringLiteral("SELECT ID FROM DOKUMANEXTRALISTESI WHERE DOKUMANKODU = 'X-01'"));
    EXPECT_EQ(deger(QStringLiteral("SELECT EK FROM EXTRADOKUMANEKLERI WHERE EXTRADOKUMANID = %1").arg(id))
                  .toByteArray(),
              pdf);
    // The attachments go with their record.
    sql(QStringLiteral("DELETE FROM DOKUMANEXTRALISTESI WHERE ID = %1").arg(id));
    // The statement deletes only the parent, so a count of 0 shows that the database removes the
    // attachments itself.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM EXTRADOKUMANEKLERI")), 0);
}

TEST_F(ExtraDokumanTest, CancelInNewModeRemovesOnlyTheRowItCreated)
{
    sql(QStringLiteral(
        "INSERT INTO DOKUMANEXTRALISTESI (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, YAYINTARIHI) "
        "VALUES ('A-00', 'PR', 'KAL', '2026-01-01')"));
    // Typed, saved, moved away to another row and changed there, then "İptal".
    ac<TfrmExtraYeniDokuman>(
        [&](TfrmExtraYeniDokuman* w) {
            yeniKayit(w, QStringLiteral("X-02"));
            // Storing X-02 first means iptal has a real row to delete, not just an unsaved insert
            // to drop.
            ASSERT_TRUE(kivra::db::postAlone(w->dtExtra));
            // The cursor now stands on A-00, so a cancel that deleted the current row would remove
            // the wrong one.
            ASSERT_TRUE(w->dtExtra->locate(QStringLiteral("DOKUMANKODU"), QStringLiteral("A-00")));
            ASSERT_TRUE(w->dtExtra->edit());
            w->dtExtra->setValue(QStringLiteral("DOKUMANADI"), QStringLiteral("Değişti"));
            w->iptal();
        },
        1);
    // A single entry proves X-02 is gone, and the '-' proves the name typed on A-00 was dropped,
    // since COALESCE gives '-' for a null name.
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(DOKUMANKODU || ':' || COALESCE(DOKUMANADI, '-')) FROM "
                                   "DOKUMANEXTRALISTESI"))
                  .toString(),
              QStringLiteral("A-00:-"));

    // Opening an existing one and cancelling keeps it; a missing record says so and opens nothing.
    const int id = sayi(QStringLiteral("SELECT ID FROM DOKUMANEXTRALISTESI"));
    auto* w = dmo_->form<TfrmExtraYeniDokuman>();
    // ac shows this same form instance, so the KayitID set here is the record it opens.
    w->KayitID = id;
    ac<TfrmExtraYeniDokuman>([](TfrmExtraYeniDokuman* y) { y->iptal(); }, 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANEXTRALISTESI")), 1);
    // No row has this ID, as the table holds just the one record.
    w->KayitID = id + 100;
    ac<TfrmExtraYeniDokuman>([](TfrmExtraYeniDokuman*) {}, 2);
    EXPECT_TRUE(gosterildi(QStringLiteral("Kayıt Bulunamadı...")));
}

TEST_F(ExtraDokumanTest, ListOpensTheRecordAndGuardsFollow25019)
{
    sql(QStringLiteral(
        "INSERT INTO DOKUMANEXTRALISTESI (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, YAYINTARIHI) "
        "VALUES (40, 'B-01', 'PR', 'KAL', '2026-01-01')"));
    // P1 may open the window but may neither change nor add, which the handler below tries in
    // turn.
    kullanici(QStringLiteral("P1"),
              {{TfrmExtraYeniDokuman::FormKodu, QStringLiteral("DUZELT = 0, EKLE = 0")}});
    int acilan = 0;
    QString kod;
    // Registered before the list is shown, because the record window opens from inside the list's
    // own handler.
    ui_->ekran(QStringLiteral("TfrmExtraYeniDokuman"), [&](QDialog* d) {
        auto* w = static_cast<TfrmExtraYeniDokuman*>(d);
        acilan = w->GirisModu;
        kod = w->dtExtra->text(QStringLiteral("DOKUMANKODU"));
        EXPECT_FALSE(w->dtExtra->edit());
        w->ekleriAc();
        EXPECT_FALSE(w->dtEk->append());
    });
    auto* liste = dmo_->form<TfrmExtraDokuman>();
    ui_->ekran(QStringLiteral("TfrmExtraDokuman"), [&](QDialog*) {
        satiraGit(liste->izgara(), QStringLiteral("B-01"));
        liste->ac(liste->liste()->currentRow());
    });
    dmo_->ui().showModal(liste);
    EXPECT_EQ(acilan, 2);
    EXPECT_EQ(kod, QStringLiteral("B-01"));
    // One refusal comes from the edit of the record and one from the append of an attachment;
    // opening the attachment list adds none.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Hakkına Sahip Değilsiniz")).size(), 2);
}

// Deleting an attachment or the record asks first, in the window's own words; "No" keeps the row.
TEST_F(ExtraDokumanTest, DeletesAskFirst)
{
    using kivra::widgets::DataNavigator;
    ac<TfrmExtraYeniDokuman>(
        [&](TfrmExtraYeniDokuman* w) {
            yeniKayit(w, QStringLiteral("X-02"));
            w->ekleriAc();
            ASSERT_TRUE(w->dtEk->append());
            w->dtEk->setValue(QStringLiteral("EKTANIMI"), QStringLiteral("Sertifika"));
            // The attachment is stored first, so the delete acts on a saved row.
            ASSERT_TRUE(kivra::db::postAlone(w->dtEk));
            // No has to come first, since the row must survive it to be there for Yes: rowCount is
            // 1, then 0.
            for (auto cevap : {QMessageBox::No, QMessageBox::Yes}) {
                ui_->cevaplar = {cevap};
                w->ekler->navigator()->trigger(DataNavigator::Delete);
                EXPECT_EQ(w->dtEk->rowCount(), cevap == QMessageBox::No ? 1 : 0);
            }
            ui_->cevaplar = {QMessageBox::No};
            w->gezgin->trigger(DataNavigator::Delete);
            EXPECT_EQ(w->dtExtra->rowCount(), 1);
            w->tamam();
        },
        1);
    // Attachment questions and the record question differ only in the capital S, so the two texts
    // must not be merged. The order is attachment No, attachment Yes, record No.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("soru: ")),
              (QStringList{QStringLiteral("soru: Kayıt Silinecektir.."),
                           QStringLiteral("soru: Kayıt Silinecektir.."),
                           QStringLiteral("soru: Kayıt silinecektir..")}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM EXTRADOKUMANEKLERI")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANEXTRALISTESI WHERE DOKUMANKODU = 'X-02'")), 1);
}
