/*
 * Tests customer returns from the database triggers up to the windows. belge() and satir() write a
 * document and a line with SQL, and defter() sums up what the line caused in the stock ledger and
 * the customer account as one short text. The first tests change lines with SQL and compare that
 * text; the later ones drive the list, entry and cumulative windows, with handlers registered in
 * ui_ standing in for the user in the windows that open from them. Such a handler must be
 * registered before the call that opens its window.
 */
#include "MusteriTest.h"

#include "commercial/TfrmCariListe.h"
#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "quality/TfrmMusIadeHataTanim.h"
#include "quality/TfrmMusteriIadeAnaliz.h"
#include "quality/TfrmMusteriIadeListesi.h"
#include "quality/TfrmMusteriKumulatif.h"

#include <QLineEdit>

namespace
{
// Aggregates without GROUP BY give exactly one row, even for a line without ledger entries: the
// count is then 0 and the MAX values are NULL. The LEFT JOIN keeps a ledger row that has no
// account row, and a doubled row on either side would show as a count above 1. The text holds
// Turkish letters, so its users convert it with fromUtf8.
constexpr const char* kDefter = "SELECT COUNT(*), MAX(H.GIRENMIKTAR), MAX(H.ISLEM), MAX(C.ALACAK), "
                                "MAX(H.ID) FROM STOKHAREKET H LEFT JOIN CARITICARIHAREKET C ON "
                                "C.STOKHAREKETID = H.ID WHERE H.MUSTERIIADEID = %1 AND H.KAYNAK = 'Müş.İade'";
}

// There is no SetUp() here, so the customer, item, fault and DEPOKODU codes that belge() and
// satir() write must already exist through MusteriTest.
class MusteriIadeTest : public MusteriTest
{
protected:
    // Both %1 markers are replaced by the same id, so document 7 gets the number E7 and documents
    // cannot clash in EVRAKNO.
    int belge(const char* musteri = "C1")
    {
        const int id = yeniId("GEN_MUSTERIIADE_ID");
        sql(QStringLiteral("INSERT INTO MUSTERIIADE (ID, MUSTERIKODU, TARIH, EVRAKNO) VALUES (%1, '%2', "
                           "'2026-03-02', 'E%1')")
                .arg(id)
                .arg(QLatin1String(musteri)));
        return id;
    }
    // Inserts a line of 10 pieces at 2.5, the basis of the amounts expected in the tests: 3 pieces
    // into stock give a credit of 7.5. teslim is pasted in as SQL text, not as a quoted value.
    // CARIKODU is written as C1 whichever customer the document has.
    int satir(int iade, const QString& teslim)
    {
        const int id = yeniId("GEN_MUSTERIIADEDETAY_ID");
        sql(QStringLiteral(
                "INSERT INTO MUSTERIIADEDETAY (ID, IADEID, STOKKODU, TARIH, MIKTAR, BIRIM, BIRIMFIYAT, "
                "CARIKODU, HATAKODU, STOKTESLIM, DEPOKODU) VALUES (%1, %2, 'A1', '2026-03-02', 10, "
                "'AD', 2.5, 'C1', 'H1', %3, 'D1')")
                .arg(id)
                .arg(iade)
                .arg(teslim));
        return id;
    }
    // Ledger rows of a line, its quantity, direction and the account row's credit: "n|qty|dir|credit".
    QString defter(int satirId)
    {
        // Fields 0 to 3 are kept and the ledger id in field 4 is cut off, because it differs from
        // run to run. A line with nothing posted gives "0|||": a count of 0 and three empty NULLs.
        return satirlar(QString::fromUtf8(kDefter).arg(satirId)).value(0).section(QLatin1Char('|'), 0, 3);
    }
};

// The stock-ledger row of a line (and with it the account credit) follows "Stok'a Teslim" through 0 and
// back, in place while it stays above 0, and goes with the line and with the document.
TEST_F(MusteriIadeTest, LedgerRowFollowsTheQuantityIntoStockThroughZeroAndBack)
{
    const int iade = belge();
    const int id = satir(iade, QStringLiteral("0"));
    EXPECT_EQ(defter(id), QStringLiteral("0|||")) << "nothing into stock, nothing posted";
    // The steps create the row (3 x 2.5 = 7.5), change it (5 x 2.5 = 12.5), remove it with 0, keep
    // it away with NULL, and create it again (2 x 2.5 = 5). NULL has to behave like 0.
    const struct {
        const char* teslim;
        const char* beklenen;
    } adimlar[] = {
        {"3", "1|3|G|7.5"}, {"5", "1|5|G|12.5"}, {"0", "0|||"}, {"NULL", "0|||"}, {"2", "1|2|G|5"}};
    QString ilkId;
    for (const auto& a : adimlar) {
        sql(QStringLiteral("UPDATE MUSTERIIADEDETAY SET STOKTESLIM = %1 WHERE ID = %2")
                .arg(QLatin1String(a.teslim))
                .arg(id));
        EXPECT_EQ(defter(id), QLatin1String(a.beklenen)) << a.teslim;
        // Field 4 of the same query is the ledger row's id, empty while nothing is posted.
        const QString ledgerId = satirlar(QString::fromUtf8(kDefter).arg(id)).value(0).section('|', 4, 4);
        // The step to 5 is the one place in the sequence where a row exists before and after the
        // change, so only there can the id be compared.
        if (QLatin1String(a.teslim) == QLatin1String("5")) {
            EXPECT_EQ(ledgerId, ilkId) << "changed in place";
        }
        // Despite its name, ilkId holds the id of the previous step, because it is overwritten on
        // every pass.
        ilkId = ledgerId;
    }
    // The credit must follow a price change as well: 2 x 4 = 8. Taking DEPOKODU away in the same
    // update must not remove the posting.
    sql(QStringLiteral("UPDATE MUSTERIIADEDETAY SET DEPOKODU = NULL, BIRIMFIYAT = 4 WHERE ID = %1").arg(id));
    EXPECT_EQ(defter(id), QStringLiteral("1|2|G|8"));
    sql(QStringLiteral("DELETE FROM MUSTERIIADEDETAY WHERE ID = %1").arg(id));
    EXPECT_EQ(defter(id), QStringLiteral("0|||"));

    // A new line with stock posted is needed here, because the first one is gone; only the
    // document is deleted, so line and ledger row must follow on their own.
    const int ikinci = satir(iade, QStringLiteral("3"));
    sql(QStringLiteral("DELETE FROM MUSTERIIADE WHERE ID = %1").arg(iade));
    EXPECT_EQ(defter(ikinci), QStringLiteral("0|||")) << "the document takes its lines and their rows";
    // defter() starts from the ledger and would miss account rows whose ledger row is gone, so the
    // account table is counted on its own.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM CARITICARIHAREKET")).toInt(), 0);
}

// Quantities are checked by the database: above 0 returned, none negative, delivered and scrap together
// within the quantity; a document needs its customer and date, a line its fault code and price; a fault
// code in use stays.
TEST_F(MusteriIadeTest, DatabaseRefusesImpossibleQuantitiesAndMissingFields)
{
    const int iade = belge();
    // The starting point is 10 returned and 4 into stock, with no scrap given. The cases below are
    // chosen against these numbers.
    const int id = satir(iade, QStringLiteral("4"));
    // ifade is a statement with %1 for the line's id, and kisit is the constraint whose name must
    // appear in the refusal.
    struct Durum {
        const char* ifade;
        const char* kisit;
    };
    // The statements aim at one rule at a time, so the constraint named in the error is
    // predictable. 6 + 5 = 11 exceeds the quantity of 10. The case with MIKTAR = 0 also sets
    // STOKTESLIM to 0, since the 4 already there would break the sum rule too. In the DELETE, "AND
    // %1 > 0" is true for a generated id and merely gives the id a place to go.
    const Durum durumlar[] = {
        {"UPDATE MUSTERIIADEDETAY SET STOKTESLIM = 6, HURDA = 5 WHERE ID = %1", "CHK7_MUSTERIIADEDETAY"},
        {"UPDATE MUSTERIIADEDETAY SET STOKTESLIM = -1 WHERE ID = %1", "CHK6_MUSTERIIADEDETAY"},
        {"UPDATE MUSTERIIADEDETAY SET HURDA = -2 WHERE ID = %1", "CHK6_MUSTERIIADEDETAY"},
        {"UPDATE MUSTERIIADEDETAY SET MIKTAR = 0, STOKTESLIM = 0 WHERE ID = %1", "CHK5_MUSTERIIADEDETAY"},
        {"UPDATE MUSTERIIADEDETAY SET HATAKODU = NULL WHERE ID = %1", "CHK3_MUSTERIIADEDETAY"},
        {"UPDATE MUSTERIIADEDETAY SET BIRIMFIYAT = NULL WHERE ID = %1", "CHK4_MUSTERIIADEDETAY"},
        {"UPDATE MUSTERIIADE SET TARIH = NULL WHERE ID = (SELECT IADEID FROM MUSTERIIADEDETAY WHERE ID = %1)",
         "CHK2_MUSTERIIADE"},
        {"DELETE FROM MUSTERIIADEHATATANIMI WHERE HATAKODU = 'H1' AND %1 > 0", "FK_MUSTERIIADEDETAY_3"},
    };
    for (const auto& d : durumlar)
        EXPECT_TRUE(reddedilir(QString::fromLatin1(d.ifade).arg(id)).contains(QLatin1String(d.kisit)))
            << d.ifade;
    // 4 x 2.5 = 10 is still the value from the insert, so the refused updates left the posting
    // alone as well as the line.
    EXPECT_EQ(defter(id), QStringLiteral("1|4|G|10")) << "nothing refused reached the ledger";
    // 6 + 4 = 10 is exactly the quantity returned. This is the permitted limit, the counterpart of
    // the refused 6 + 5, and it posts 6 x 2.5 = 15.
    sql(QStringLiteral("UPDATE MUSTERIIADEDETAY SET STOKTESLIM = 6, HURDA = 4 WHERE ID = %1").arg(id));
    EXPECT_EQ(defter(id), QStringLiteral("1|6|G|15")) << "delivered and scrap may fill the quantity";
}

// The return list opens the entry on its document; an id that is gone is told and opens nothing.
TEST_F(MusteriIadeTest, ListOpensTheEntryOnItsDocumentAndAMissingOneIsTold)
{
    // The first document stays without lines, so opening it by mistake would give another customer
    // and 0 lines instead of C2 and 1.
    belge();
    const int ikinci = belge("C2");
    satir(ikinci, QStringLiteral("1"));
    QString acilan;
    // The handler only collects what the entry shows; the comparison comes after the list is
    // closed. If the entry does not open, acilan stays empty and the comparison fails.
    ui_->ekran(QStringLiteral("TfrmMusteriIadeAnaliz"), [&](QDialog* d) {
        auto* w = static_cast<TfrmMusteriIadeAnaliz*>(d);
        acilan = w->edMusteriKodu->text() + QLatin1Char('|') + w->dtIade->text(QStringLiteral("MUSTERIADI")) +
                 QLatin1Char('|') + QString::number(w->dtSatirlar->rowCount());
    });
    goster<TfrmMusteriIadeListesi>(
        QStringLiteral("TfrmMusteriIadeListesi"), 0, [&](TfrmMusteriIadeListesi* l) {
            ASSERT_EQ(l->liste()->rowCount(), 2);
            EXPECT_EQ(l->liste()->value(1, l->liste()->fieldIndex(QStringLiteral("MUSTERIADI"))).toString(),
                      QStringLiteral("Beta A.Ş."));
            // belgeAc() takes no argument and opens the current row, so the second document has to
            // be made current first.
            l->liste()->setCurrentRow(1);
            l->belgeAc();
        });
    EXPECT_EQ(acilan, QStringLiteral("C2|Beta A.Ş.|1"));

    auto* w = dmo_->form<TfrmMusteriIadeAnaliz>();
    w->GirisModu = 2;
    w->KayitID = 9999;
    // The handler registered above is taken out before the missing id is tried, so it does not act
    // on this opening, and the old messages are cleared with it.
    ui_->pencereler.remove(QStringLiteral("TfrmMusteriIadeAnaliz"));
    ui_->temizle();
    yetkiyleAc(w);
    EXPECT_TRUE(ui_->gosterilenler.join('\n').contains(QStringLiteral("Kayıt Bulunamadı")));
}

// In the entry: a line is typed after its document is saved and takes the document's fields; the item
// pick fills the unit, the fault-code picker hands back a code of 15 characters whole, and a closed
// account picker leaves the customer as it was.
TEST_F(MusteriIadeTest, EntryWritesALineThroughThePickersAndACancelledPickChangesNothing)
{
    goster<TfrmMusteriIadeAnaliz>(QStringLiteral("TfrmMusteriIadeAnaliz"), 1, [&](TfrmMusteriIadeAnaliz* w) {
        ASSERT_TRUE(w->dtIade->append());
        // The handler is in place before musteriSec() opens the picker. Emitting rowActivated on
        // the located row is the pick a user makes on the grid.
        ui_->ekran(QStringLiteral("TfrmCariListe"), [&](QDialog* d) {
            auto* p = static_cast<TfrmCariListe*>(d);
            p->liste()->locate(QStringLiteral("HESAPKODU"), QStringLiteral("C1"));
            emit p->izgara()->rowActivated(p->liste()->currentRow());
        });
        w->musteriSec();
        EXPECT_EQ(w->edMusteriKodu->text(), QStringLiteral("C1"));
        // The document number is entered while the document is still unsaved; the line must carry
        // it later although the test does not write it there.
        w->dtIade->setValue(QStringLiteral("EVRAKNO"), QStringLiteral("IR-7"));

        ui_->ekran(QStringLiteral("TfrmStokListesi"), [&](QDialog* d) {
            // The handler uses just liste() and izgara(), so a cast to the common list form is
            // enough here.
            auto* p = static_cast<KivraListeForm*>(d);
            p->liste()->locate(QStringLiteral("STOKKODU"), QStringLiteral("A1"));
            emit p->izgara()->rowActivated(p->liste()->currentRow());
        });
        // One call does three things in order: it saves the open document, opens the item picker
        // and starts a line with the chosen item. The line needs the saved document to belong to.
        w->stokSec();
        EXPECT_EQ(w->dtIade->state(), kivra::db::DataSet::Browse) << "the document was saved first";
        ui_->ekran(QStringLiteral("TfrmMusIadeHataTanim"), [&](QDialog* d) {
            auto* p = static_cast<TfrmMusIadeHataTanim*>(d);
            EXPECT_TRUE(p->liste()->isReadOnly());
            // "HATAKODU1234567" has 8 + 7 = 15 characters. The final SQL check compares it in
            // full, so a code cut short in the picker or on the line would be noticed.
            p->liste()->locate(QStringLiteral("HATAKODU"), QStringLiteral("HATAKODU1234567"));
            emit p->izgara()->rowActivated(p->liste()->currentRow());
        });
        w->hataKoduSec();
        w->dtSatirlar->setValue(QStringLiteral("MIKTAR"), 4);
        w->dtSatirlar->setValue(QStringLiteral("BIRIMFIYAT"), 2);
        // 4 x 2 = 8 is read before the post, so the data set itself must keep the amount up to
        // date as quantity and price are typed.
        EXPECT_EQ(w->dtSatirlar->value(QStringLiteral("TUTAR")).toDouble(), 8);
        w->dtSatirlar->setValue(QStringLiteral("STOKTESLIM"), 3);
        EXPECT_TRUE(kivra::db::postAlone(w->dtSatirlar));

        // The same window name now gets a handler that rejects the dialog, in place of the earlier
        // one that picked C1.
        ui_->ekran(QStringLiteral("TfrmCariListe"), [&](QDialog* d) { d->reject(); });
        w->musteriSec();
        // Besides the unchanged customer, the state matters: a cancelled pick must not leave the
        // document in edit, where it would wait for a save.
        EXPECT_EQ(w->dtIade->state(), kivra::db::DataSet::Browse);
        EXPECT_EQ(w->edMusteriKodu->text(), QStringLiteral("C1"));
    });
    // BIRIM, EVRAKNO and CARIKODU were not set on the line by the test, so AD, IR-7 and C1 prove
    // they were filled in from the item and the document. The inner join gives no row at all if
    // the 3 pieces did not reach the stock ledger.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT D.STOKKODU, D.BIRIM, D.HATAKODU, D.EVRAKNO, D.CARIKODU, "
                                      "H.GIRENMIKTAR, H.MUSTERIKODU FROM MUSTERIIADEDETAY D JOIN STOKHAREKET "
                                      "H ON H.MUSTERIIADEID = D.ID")),
              QStringList{QStringLiteral("A1|AD|HATAKODU1234567|IR-7|C1|3|C1")});
}

// Without the insert right of 5001 no line is added, by the button or by the navigator.
TEST_F(MusteriIadeTest, LinesKeepTheRecordGuardsOfTheEntry)
{
    // The document is written before the change of user, so P2 has an existing document to work on
    // and just the line is refused.
    const int iade = belge();
    kullaniciP2({5001, 5004, 10005}, 5001, {QStringLiteral("EKLE")});
    goster<TfrmMusteriIadeAnaliz>(QStringLiteral("TfrmMusteriIadeAnaliz"), 1, [&](TfrmMusteriIadeAnaliz* w) {
        // Standing on a saved document rules out a missing one as the reason for the refusal.
        ASSERT_TRUE(w->dtIade->locate(QStringLiteral("ID"), iade));
        EXPECT_FALSE(w->dtSatirlar->append());
        // The picker route must end like the direct append above: no line left in edit that a
        // later post could store.
        w->stokSec();
        EXPECT_FALSE(w->dtSatirlar->isEditing());
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM MUSTERIIADEDETAY")).toInt(), 0);
}

// The cumulative list reads every line with its document's customer and the names in one query.
TEST_F(MusteriIadeTest, CumulativeListShowsEveryLineWithItsDocumentsCustomer)
{
    // satir() writes C1 on this line although its document belongs to C2. The list must show C2,
    // so the customer has to come from the document.
    satir(belge("C2"), QStringLiteral("1"));
    satir(belge("C1"), QStringLiteral("0"));
    goster<TfrmMusteriKumulatif>(QStringLiteral("TfrmMusteriKumulatif"), 0, [&](TfrmMusteriKumulatif* w) {
        ASSERT_EQ(w->liste()->rowCount(), 2);
        QStringList s;
        for (int r = 0; r < 2; ++r) {
            QStringList alanlar;
            // Columns are found by name, so their order in the list may change without breaking
            // the test; a renamed column would break it.
            for (const char* f : {"MUSTERIKODU", "MUSTERIADI", "STOKTANIMI", "HATATANIMI", "TUTAR"})
                alanlar << w->liste()->value(r, w->liste()->fieldIndex(QLatin1String(f))).toString();
            s << alanlar.join('|');
        }
        // Both amounts are 10 x 2.5 = 25: they rest on the quantity returned, not on the 1 and 0
        // pieces that went into stock. The rows are expected in the order they were entered.
        EXPECT_EQ(s, (QStringList{QStringLiteral("C2|Beta A.Ş.|Vida M8|Çizik|25"),
                                  QStringLiteral("C1|Acme Ltd.|Vida M8|Çizik|25")}));
    });
}
