/*
 * Checks the distribution lists of documents to persons: picking a document into a row, copying
 * another person's list, and the rights of the two windows that share this work. The document and
 * person pickers are replaced by small functions that fill the picker's result fields and return
 * 1, or return 0 for a cancel. A test registers such a function just before it calls the form's
 * method, then reads the grid or the table.
 */
#include "KayitTest.h"
#include "platform/db/TransactionScope.h"

#include "documents/content/TfrmBagla.h"
#include "documents/registers/TfrmDokumanDagitim.h"
#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/DataGrid.h"

class DagitimTest : public KayitTest
{
protected:
    void SetUp() override
    {
        KayitTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it is tested here
        // before more rows are written.
        if (HasFatalFailure()) return;
        belgeEkle(1, QStringLiteral("D-01"), 0, QStringLiteral("bir"));
        belgeEkle(2, QStringLiteral("D-02"), 0, QStringLiteral("iki"));
        sql(QStringLiteral("UPDATE DOKUMANLAR SET REVIZYONTARIHI = '2026-03-04' WHERE ID = 2"));
    }
    void belgeSecilir(const QString& kod)
    {
        // Registering again replaces the earlier answer, so each call decides the next pick. The
        // code is captured by value because the function runs after this method has returned.
        ui_->pencereler[QStringLiteral("TfrmBagla")] = [kod](QDialog* d) {
            auto* b = static_cast<TfrmBagla*>(d);
            // An empty code plays the cancel: it returns before any field of the picker is set.
            if (kod.isEmpty()) return 0;
            b->DokumanKodu = kod;
            b->DokumanAdi = QStringLiteral("Doküman ") + kod;
            b->RevizyonNo = 2;
            // A null QTime with a valid date means midnight.
            b->RevizyonTarihi = QDateTime(QDate(2026, 3, 4), QTime());
            b->YayinTarihi = QDateTime(QDate(2026, 1, 5), QTime());
            b->SecimOK = 1;
            return 1;
        };
    }
    void kisiSecilir(const QString& sicil)
    {
        ui_->pencereler[QStringLiteral("TfrmPersonelListe")] = [sicil](QDialog* d) {
            auto* p = static_cast<TfrmPersonelListe*>(d);
            if (sicil.isEmpty()) return 0;
            p->SicilNo = sicil;
            p->SecimOK = 1;
            return 1;
        };
    }
    QString dagitim(const QString& sicil)
    {
        // The inner query sorts by ID, so the rows are joined in the order they were added. A NULL
        // in one of the fields makes the whole text NULL and LIST skips it, so an incomplete row
        // would be missing from the result.
        return deger(QStringLiteral(
                         "SELECT LIST(DOKUMANKODU || '/' || REVIZYONNO || '/' || REVIZYONTARIHI || '/' || "
                         "YAYINTARIHI, ' ') FROM (SELECT * FROM DOKUMANDAGITIMLISTESI WHERE SICILNO = "
                         "'%1' ORDER BY ID)")
                         .arg(sicil))
            .toString();
    }
};

// Builds a list of two rows for P2 through the picker, then copies it to P3.
TEST_F(DagitimTest, PickingADocumentFillsTheRowAndCopyingTakesAnotherPersonsList)
{
    ac<TfrmDokumanDagitim>([&](TfrmDokumanDagitim* w) {
        // The distribution rows belong to the current person, so P2 is chosen before a row is
        // added.
        ASSERT_TRUE(w->dtPersonel->locate(QStringLiteral("SICILNO"), QStringLiteral("P2")));
        // A new row keeps its insert state; a cancelled pick changes nothing.
        ASSERT_TRUE(w->dtDagitim->append());
        belgeSecilir(QString());
        w->dokumanSec();
        EXPECT_TRUE(w->dtDagitim->value(QStringLiteral("DOKUMANKODU")).isNull());
        belgeSecilir(QStringLiteral("D-02"));
        w->dokumanSec();
        EXPECT_EQ(w->dtDagitim->state(), kivra::db::DataSet::Insert);
        // The pick also fills the distribution date, with today.
        EXPECT_EQ(w->dtDagitim->value(QStringLiteral("DAGITIMTARIHI")).toDate(), QDate::currentDate());
        ASSERT_TRUE(kivra::db::postAlone(w->dtDagitim));
        // A browsed row goes into edit.
        belgeSecilir(QStringLiteral("D-01"));
        // The saved D-02 row is current, so this pick changes it to D-01. The next append brings
        // D-02 back as a second row.
        w->dokumanSec();
        EXPECT_EQ(w->dtDagitim->state(), kivra::db::DataSet::Edit);
        ASSERT_TRUE(kivra::db::postAlone(w->dtDagitim));
        ASSERT_TRUE(w->dtDagitim->append());
        belgeSecilir(QStringLiteral("D-02"));
        w->dokumanSec();
        ASSERT_TRUE(kivra::db::postAlone(w->dtDagitim));
        EXPECT_EQ(sutun(w->izgaraDagitim, 1),
                  (QStringList{QStringLiteral("Doküman D-01"), QStringLiteral("Doküman D-02")}));

        // Copying: a cancelled picker and a person without rows add nothing; P2 into P3, then P3 into itself.
        ASSERT_TRUE(w->dtPersonel->locate(QStringLiteral("SICILNO"), QStringLiteral("P3")));
        kisiSecilir(QString());
        w->personelListesindenAktar();
        kisiSecilir(QStringLiteral("P4"));
        w->personelListesindenAktar();
        EXPECT_EQ(w->dtDagitim->rowCount(), 0);
        // P3 goes from 0 rows to 2. Copying P3 into itself then gives 4: only the rows present at
        // the start are copied, not those added on the way.
        kisiSecilir(QStringLiteral("P2"));
        w->personelListesindenAktar();
        EXPECT_EQ(w->dtDagitim->rowCount(), 2);
        kisiSecilir(QStringLiteral("P3"));
        w->personelListesindenAktar();
        EXPECT_EQ(w->dtDagitim->rowCount(), 4);
    });
    EXPECT_EQ(dagitim(QStringLiteral("P2")),
              QStringLiteral("D-01/2/2026-03-04/2026-01-05 D-02/2/2026-03-04/2026-01-05"));
    // The list of P3 is that of P2 twice, in the same order, so each copy keeps all four fields.
    EXPECT_EQ(dagitim(QStringLiteral("P3")),
              dagitim(QStringLiteral("P2")) + QLatin1Char(' ') + dagitim(QStringLiteral("P2")));
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('|')).toStdString();
}

// Each window is opened by a user who lacks the rights under its own code but has them under the
// other's. A window that asked for the wrong code would let the changes through and fail here.
TEST_F(DagitimTest, BothWindowsApplyTheGuardsOfTheirOwnCode)
{
    sql(QStringLiteral("INSERT INTO DOKUMANDAGITIMLISTESI (DOKUMANKODU, DAGITIMTARIHI, SICILNO) "
                       "VALUES ('D-01', '2026-02-01', 'P2')"));
    for (int kod : {TfrmDokumanDagitim::FormKodu, TfrmDokumanDagitim1::FormKodu}) {
        SCOPED_TRACE(kod);
        const int diger = kod == TfrmDokumanDagitim::FormKodu ? TfrmDokumanDagitim1::FormKodu
                                                              : TfrmDokumanDagitim::FormKodu;
        kullanici(kod == TfrmDokumanDagitim::FormKodu ? QStringLiteral("P1") : QStringLiteral("P4"),
                  {{kod, QStringLiteral("EKLE = 0, SIL = 0")}, {diger, QStringLiteral("EKLE = 1, SIL = 1")}});
        // Clears the messages of the previous pass, so the count below is for one window.
        ui_->temizle();
        // Tries three ways to change the list: add, delete and copy. P2 has one row, so the copy
        // would have something to add if it were allowed.
        auto islem = [this](TfrmDokumanDagitim* w) {
            ASSERT_TRUE(w->dtPersonel->locate(QStringLiteral("SICILNO"), QStringLiteral("P2")));
            EXPECT_FALSE(w->dtDagitim->append());
            EXPECT_FALSE(kivra::db::removeAlone(w->dtDagitim));
            kisiSecilir(QStringLiteral("P2"));
            w->personelListesindenAktar();
        };
        // The window's type must be known at compile time, so the code is turned into a type by
        // this branch. The second window converts to the first one's type, which lets both use the
        // same steps.
        if (kod == TfrmDokumanDagitim::FormKodu)
            ac<TfrmDokumanDagitim>(islem);
        else
            ac<TfrmDokumanDagitim1>([&](TfrmDokumanDagitim1* w) { islem(w); });
        // The one row is still there and alone, and each of the three attempts gave its own
        // refusal.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANDAGITIMLISTESI")), 1);
        EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Hakkına Sahip Değilsiniz")).size(), 3);
    }
    // The database refuses a row without a document or a date with its own messages.
    girisYap(QString(), 1);
    ac<TfrmDokumanDagitim>([&](TfrmDokumanDagitim* w) {
        ASSERT_TRUE(w->dtPersonel->locate(QStringLiteral("SICILNO"), QStringLiteral("P2")));
        ASSERT_TRUE(w->dtDagitim->append());
        w->dtDagitim->setValue(QStringLiteral("DAGITIMTARIHI"), QDate(2026, 1, 1));
        // The date is set and the document missing, so the first message is due. The row stays
        // open after the refusal, and the same row is then changed to lack only the date.
        EXPECT_FALSE(kivra::db::postAlone(w->dtDagitim));
        w->dtDagitim->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("D-01"));
        w->dtDagitim->setValue(QStringLiteral("DAGITIMTARIHI"), QVariant());
        EXPECT_FALSE(kivra::db::postAlone(w->dtDagitim));
        // Neither attempt was stored; cancel drops the row before the window closes.
        w->dtDagitim->cancel();
    });
    EXPECT_TRUE(gosterildi(QStringLiteral("Dokuman Kodu için  Geçerli Bir Değer Tanımlayınız...")));
    EXPECT_TRUE(gosterildi(QStringLiteral("Dağıtım Tarihi için Geçerli Bir Değer Tanımlayınız....")));
}
