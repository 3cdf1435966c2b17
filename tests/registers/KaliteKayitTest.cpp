/*
 * Drives the two quality record windows against the test database and then reads the tables to see
 * what they stored. The fixture seeds one document and one department, and answers the department
 * picker with a callback that fills in the picker's result fields. The tests work through a
 * window's datasets or controls inside the function given to ac, and most results are checked with
 * SQL after that call. They cover retention rows tied to their parent record, the insert right,
 * and a new record saved together with its file.
 */
#include "KayitTest.h"
#include "platform/db/TransactionScope.h"

#include "documents/content/OlePenceresi.h"
#include "documents/content/rules/OleAkisi.h"
#include "documents/registers/TfrmKaliteKaydiTanimlama.h"
#include "documents/registers/TfrmKaliteKayitlari.h"
#include "organisation/TfrmDepartmanlar.h"

#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

class KaliteKayitTest : public KayitTest
{
protected:
    void SetUp() override
    {
        KayitTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the seeding would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        belgeEkle(1, QStringLiteral("K-01"), 0, QStringLiteral("bir"));
        // The department is stored with P3 as its person, the same pair the picker callback below
        // hands back.
        sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('KK', "
                           "'Kalite Kontrol', 'P3')"));
        // Plays the user's choice in the picker. The cast is unchecked, so the key must name the
        // window whose type is used here. SecimOK and the return value 1 both report a choice.
        ui_->pencereler[QStringLiteral("TfrmDepartmanlar")] = [](QDialog* d) {
            auto* w = static_cast<TfrmDepartmanlar*>(d);
            w->DepartmanKodu = QStringLiteral("KK");
            w->DepartmanTanimi = QStringLiteral("Kalite Kontrol");
            w->SicilNo = QStringLiteral("P3");
            w->Adi = QStringLiteral("Şükrü");
            w->Soyadi = QStringLiteral("Öztürk");
            w->SecimOK = 1;
            return 1;
        };
    }
};

TEST_F(KaliteKayitTest, RetentionRowsLinkToTheirRecordAndGoWithIt)
{
    ac<TfrmKaliteKayitlari>([&](TfrmKaliteKayitlari* w) {
        // A system document's row: the department brings its responsible person.
        ASSERT_TRUE(w->dtDokuman->locate(QStringLiteral("ID"), 1));
        // The new row takes its DOKUMANID from the current row of dtDokuman, so the locate above
        // must come first. The stored row is later expected to start with 1.
        ASSERT_TRUE(w->dtYazilim->append());
        w->departmanSec(w->dtYazilim);
        w->dtYazilim->setValue(QStringLiteral("YERZAMANBIRIMI"), QStringLiteral("Ay"));
        w->dtYazilim->setValue(QStringLiteral("YERINDEKISURE"), 6);
        ASSERT_TRUE(kivra::db::postAlone(w->dtYazilim));

        // An extra record still being typed is stored first, and the new row hangs on it.
        ASSERT_TRUE(w->dtExtra->append());
        w->dtExtra->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
        w->dtExtra->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("PR"));
        w->dtExtra->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("EX-1"));
        ASSERT_TRUE(w->dtExtraSaklama->append());
        EXPECT_FALSE(w->dtExtra->isEditing());
        // P2 is stored first so that the later pick visibly changes the person: the row must end
        // with P3.
        w->dtExtraSaklama->setValue(QStringLiteral("SICILNO"), QStringLiteral("P2"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtExtraSaklama));
        // A browsed row picking a department goes into edit and takes department and person.
        w->departmanSec(w->dtExtraSaklama);
        // The row was just posted, so departmanSec itself has to open it for editing before it can
        // write the chosen values.
        EXPECT_EQ(w->dtExtraSaklama->state(), kivra::db::DataSet::Edit);
        ASSERT_TRUE(kivra::db::postAlone(w->dtExtraSaklama));
        EXPECT_EQ(w->dtExtraSaklama->text(QStringLiteral("ADI")), QStringLiteral("Şükrü"));

        // An extra record without its code is refused with its message.
        ASSERT_TRUE(w->dtExtra->append());
        w->dtExtra->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
        w->dtExtra->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("PR"));
        EXPECT_FALSE(kivra::db::postAlone(w->dtExtra));
        // Drops the refused row so that no half-typed record is pending when the window is left.
        w->dtExtra->cancel();
    });
    EXPECT_TRUE(gosterildi(QStringLiteral("Dokuman Kodu için Geçerli Bir Değer Tanımlayınız...")));
    // Joining the columns with || makes the whole result NULL if one of them is NULL, so a single
    // comparison proves that all five were filled. The cast keeps decimals of the duration out of
    // the text.
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT DOKUMANID || ':' || DEPARTMAN || ':' || SICILNO || ':' || YERZAMANBIRIMI "
                        "|| ':' || CAST(YERINDEKISURE AS INTEGER) FROM KAYITSAKLAMAYAZILIM"))
                  .toString(),
              QStringLiteral("1:KK:P3:Ay:6"));
    // The database gives the extra record its ID, so it is read back by code and put into the
    // expected text.
    const int extra = sayi(QStringLiteral("SELECT ID FROM KAYITEXTRALISTE WHERE DOKUMANKODU = 'EX-1'"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT DOKUMANID || ':' || DEPARTMAN || ':' || SICILNO FROM KAYITSAKLAMAEXTRA"))
            .toString(),
        QStringLiteral("%1:KK:P3").arg(extra));

    // Deleting the records takes their retention rows with them.
    sql(QStringLiteral("DELETE FROM KAYITEXTRALISTE"));
    // Both deletes bypass the windows, so the retention rows can only vanish through the
    // database's own rules.
    sql(QStringLiteral("DELETE FROM DOKUMANLAR WHERE ID = 1"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KAYITSAKLAMAEXTRA")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KAYITSAKLAMAYAZILIM")), 0);
}

TEST_F(KaliteKayitTest, RightsOf1190GuardEveryTable)
{
    // The user keeps every other right, so the two refusals below can only come from EKLE = 0 on
    // this form.
    kullanici(QStringLiteral("P1"), {{TfrmKaliteKayitlari::FormKodu, QStringLiteral("EKLE = 0")}});
    ac<TfrmKaliteKayitlari>([&](TfrmKaliteKayitlari* w) {
        ASSERT_TRUE(w->dtDokuman->locate(QStringLiteral("ID"), 1));
        EXPECT_FALSE(w->dtYazilim->append());
        EXPECT_FALSE(w->dtExtra->append());
    });
    // One message is expected for each refused append, hence two.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz")).size(),
              2);
}

TEST_F(KaliteKayitTest, DefinitionStartsOnShowStampsLoginAndServerAndStoresTheFile)
{
    kullanici(QStringLiteral("P2"));
    const QString dosyaYolu = evKlasoru() + QStringLiteral("/kayit.doc");
    const QByteArray icerik("\xD0\xCF\x11\xE0 word dosyası", 20);
    {
        // The inner scope closes the file, which flushes its bytes to disk before the window reads
        // it.
        QFile f(dosyaYolu);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    ui_->pencereler[QStringLiteral("TfrmOleWordForm")] = [&](QDialog* d) {
        auto* w = static_cast<OlePenceresi*>(d);
        d->show();
        EXPECT_EQ(w->GirisModu, 10);
        EXPECT_TRUE(w->dosyaEkle(dosyaYolu));
        // A second file replaces the first.
        EXPECT_TRUE(w->dosyaEkle(dosyaYolu));
        // Exports the attached file under another name. The copy is compared byte for byte with
        // the source at the end.
        EXPECT_TRUE(w->farkliKaydet(evKlasoru() + QStringLiteral("/disari.doc")));
        d->close();
        return 0;
    };
    struct Durum {
        int tip;
        bool kaydedildi;
    };
    // Type 2 is answered with a message and leaves the window open with nothing saved, while type
    // 0 saves and closes it. Together the two passes must therefore leave exactly one KALITEKAYDI
    // row.
    for (const Durum& d : {Durum{2, false}, Durum{0, true}}) {
        ac<TfrmKaliteKaydiTanimlama>([&](TfrmKaliteKaydiTanimlama* w) {
            EXPECT_EQ(w->dtKayit->state(), kivra::db::DataSet::Insert);
            klavyeyle(w->findChild<QLineEdit*>(QStringLiteral("KALITEKAYDITANIMI")),
                      QStringLiteral("Kalibrasyon"));
            // The user cannot type another recorder.
            EXPECT_TRUE(w->findChild<QLineEdit*>(QStringLiteral("KAYITEDENSICILNO"))->isReadOnly());
            w->kayitTipi->button(d.tip)->click();
            w->tamam();
            EXPECT_EQ(w->isVisible(), !d.kaydedildi);
        });
    }
    EXPECT_TRUE(gosterildi(QStringLiteral("Geliştirme Aşamasında...")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KALITEKAYDI")), 1);
    // The time must lie within the last minute by the server's own clock, so a missing, old or
    // future stamp fails. P2 was never typed in: it comes from the login.
    EXPECT_EQ(sayi(QStringLiteral(
                  "SELECT COUNT(*) FROM KALITEKAYDI WHERE KAYITEDENSICILNO = 'P2' AND KAYITTIPI = 0 "
                  "AND KAYITZAMANI BETWEEN DATEADD(-1 MINUTE TO CURRENT_TIMESTAMP) AND "
                  "CURRENT_TIMESTAMP")),
              1);
    const int id = sayi(QStringLiteral("SELECT ID FROM KALITEKAYDI"));
    // The file was attached twice in each pass, yet one row may remain for the saved record.
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM OLEKAYITLAR WHERE DOKUMANID = %1 AND OLETIP = 2").arg(id)),
        1);
    const QByteArray akis = deger(QStringLiteral("SELECT OLE FROM OLEKAYITLAR")).toByteArray();
    // The column does not hold the bare file: a BDOC mark comes first, and the reader below has to
    // unwrap the original bytes.
    EXPECT_EQ(akis.left(4), QByteArray("BDOC"));
    ::icerik::OleAkisi okunan;
    ASSERT_TRUE(::icerik::oleAkisiOku(akis, true, &okunan));
    EXPECT_EQ(okunan.dosya, icerik);
    QFile disari(evKlasoru() + QStringLiteral("/disari.doc"));
    ASSERT_TRUE(disari.open(QIODevice::ReadOnly));
    EXPECT_EQ(disari.readAll(), icerik);

    // Closed without "Tamam": nothing is written.
    ac<TfrmKaliteKaydiTanimlama>([](TfrmKaliteKaydiTanimlama* w) {
        // Typing first makes sure there is unsaved input to throw away. The count must stay at the
        // one row saved above.
        klavyeyle(w->findChild<QLineEdit*>(QStringLiteral("KALITEKAYDITANIMI")),
                  QStringLiteral("Vazgeçilen"));
        w->reject();
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KALITEKAYDI")), 1);
}
