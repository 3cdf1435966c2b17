/*
 * Runs the company transfer window between two real databases: the fixture's own is the source,
 * and a second one, placed at the path of company HEDEF, is the target. Statements through sql
 * change the source, while hsql and satirlar work on the target over a separate connection named
 * "kontrol". pencere opens the window with the target filled in, and aktar picks skip or overwrite
 * and presses start. Results are then read from the target's rows, the page's log and the messages
 * recorded by ui_.
 */
#include "tests/support/TestDb.h"

#include "TestPencere.h"
#include "shell/TfrmSirket.h"
#include "shell/TfrmSirketTransfer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>

using transfer::Sekme;

// Keeps a second company database beside the one of DbTest, so a test can prepare both sides of a
// transfer and look at the target independently of the window.
class TransferTest : public DbTest
{
protected:
    // The session's connection, folder and file name are set before the target's path is asked
    // for, and the database is copied to that path before the check connection opens it.
    void SetUp() override
    {
        DbTest::SetUp();
        auto& o = dmo_->Oturum;
        o.SONBAGLANTI = QStringLiteral("YEREL");
        o.YEREL = evKlasoru();
        o.DataPath = QStringLiteral("/DATA");
        o.DataBaseName = QStringLiteral("KIVRA.FDB");
        // The path comes from the same function the data module offers for company codes, so the
        // code HEDEF typed into the window leads to this file.
        hedefYolu_ = dmo_->SirketVeriTabaniYolu(QStringLiteral("HEDEF"));
        ASSERT_TRUE(testdb::kopyala(VeritabaniOlusturucu::Tur::Sirket, hedefYolu_));
        kivra::db::ConnectionSettings s;
        s.path = hedefYolu_;
        // A connection of its own sees committed rows only, so a transfer that was left open or
        // rolled back cannot pass for a finished one.
        ASSERT_TRUE(kivra::db::openConnection(QStringLiteral("kontrol"), s).isOpen());
    }
    void TearDown() override
    {
        kivra::db::closeConnection(QStringLiteral("kontrol"), true);
        DbTest::TearDown();
    }

    // Looks the connection up by name on each call. No QSqlDatabase copy stays in the fixture,
    // which Qt requires before a connection can be removed.
    QSqlDatabase hedef() { return QSqlDatabase::database(QStringLiteral("kontrol")); }
    // Runs a statement on the target. A failure ends this helper and is recorded, but the calling
    // test goes on.
    void hsql(const QString& statement)
    {
        QSqlQuery q(hedef());
        ASSERT_TRUE(q.exec(statement))
            << statement.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Rows of a query as "a|b;c|d".
    static QString satirlar(QSqlDatabase db, const QString& query)
    {
        // A failed query comes back as a text starting with "HATA: ", so the comparison in the
        // test prints the database's reason. NULL becomes an empty column, as in "S1|Raf B|", and
        // a query without rows gives an empty string. Queries that return several rows need an
        // ORDER BY to compare reliably.
        QSqlQuery q(db);
        if (!q.exec(query)) return QStringLiteral("HATA: ") + q.lastError().text();
        QStringList rows;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.value(i).toString();
            rows << cols.join(u'|');
        }
        return rows.join(u';');
    }

    // Fetches the window from the data module and fills in the target after showing it. Tests that
    // need another target overwrite the box afterwards.
    TfrmSirketTransfer* pencere()
    {
        auto* w = dmo_->form<TfrmSirketTransfer>();
        w->show();
        w->hedefSirket()->setText(QStringLiteral("HEDEF"));
        return w;
    }
    // Chooses between skipping existing rows (atla true) and overwriting them, then clicks start.
    // The transfer runs within the click, so its result can be checked as soon as this returns.
    void aktar(TfrmSirketTransfer* w, Sekme sekme, bool atla)
    {
        const auto& s = w->sayfa(sekme);
        (atla ? s.atla : s.uzerineYaz)->setChecked(true);
        s.basla->click();
    }

    // Used both for copying the target file and for opening the check connection, so the two
    // cannot drift apart.
    QString hedefYolu_;
};

// Each case fills both databases, transfers one tab four times and compares the target after every
// run. Rows present only in the target, such as T9 or P9, appear in both expected results because
// neither mode may touch them.
TEST_F(TransferTest, EachTabTwiceWithSkipThenOverwriteLeavesNoDuplicateAndNoUnrelatedRowTouched)
{
    const QString birim = QStringLiteral("SELECT BIRIM, BIRIMTANIMI FROM STOKBIRIMLERI ORDER BY BIRIM");
    const QString stok = QStringLiteral("SELECT STOKKODU, STOKCINSI FROM STOKKART ORDER BY STOKKODU");
    const QString fiziki = QStringLiteral("SELECT STOKKODU, NETAGIRLIK FROM STOKFIZIKI ORDER BY STOKKODU");
    const QString yer = QStringLiteral(
        "SELECT STOKKODU, YERLESIMI, ACIKLAMA FROM STOKKARTYERLESIM ORDER BY STOKKODU, YERLESIMI");
    const QString per = QStringLiteral("SELECT SICILNO, ADI FROM PERSONEL ORDER BY SICILNO");
    const QString kimlik = QStringLiteral("SELECT SICILNO, UYRUK FROM PERSONELKIMLIK ORDER BY SICILNO");
    // A person can have several relatives, so the name takes part in the order. P1 has two in the
    // source, one of whom the target already knows with another occupation.
    const QString aile =
        QStringLiteral("SELECT SICILNO, ADISOYADI, MESLEK FROM PERSONELAILE ORDER BY SICILNO, ADISOYADI");
    const QString ikamet = QStringLiteral("SELECT SICILNO, IL FROM PERSONELIKAMETGAH ORDER BY SICILNO");
    const QString cari = QStringLiteral("SELECT HESAPKODU, UNVANI FROM CARIKART ORDER BY HESAPKODU");
    const QString tip = QStringLiteral("SELECT DOKUMANTIPI, ACIKLAMA FROM DOKUMANTIPI ORDER BY 1");
    const QString grup = QStringLiteral("SELECT DOKUMANGRUP, ACIKLAMA FROM DOKUMANGRUP ORDER BY 1");
    // FORMAT tells the two kinds of document apart: those inserted directly here carry 0 or 5,
    // while the mirror documents of report layouts are expected with 11.
    const QString dok = QStringLiteral("SELECT DOKUMANKODU, DOKUMANADI, FORMAT FROM DOKUMANLAR ORDER BY 1");
    const QString rap = QStringLiteral("SELECT RAPORKODU, RAPORTANIMI FROM RAPORLISTESI ORDER BY 1");

    // The third placeholder has no quotes because FORMAT is given as a number.
    const QString dokEkle = QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, FORMAT) "
        "VALUES ('%1', 'PR', 'KYS', '%2', '2024-01-01', %3)");
    // RAPORID is the same for all layouts here; they differ in their document code and report
    // code.
    const QString rapEkle = QStringLiteral(
        "INSERT INTO RAPORLISTESI (RAPORID, DOKUMANKODU, RAPORKODU, RAPORTANIMI, DOKUMANTIPI, DOKUMANGRUBU) "
        "VALUES (1000, '%1', '%2', '%3', 'PR', 'KYS')");
    // The type and the group come before the documents and layouts that name them.
    const QStringList dokTanimlari{
        QStringLiteral("INSERT INTO DOKUMANTIPI (DOKUMANTIPI, ACIKLAMA) VALUES ('PR', 'Prosedür')"),
        QStringLiteral("INSERT INTO DOKUMANGRUP (DOKUMANGRUP, ACIKLAMA) VALUES ('KYS', 'Kalite')")};
    // Only the type's description differs from the source. It therefore shows whether a definition
    // was overwritten, while the group reads the same in both modes.
    const QStringList hedefDokTanimlari{
        QStringLiteral("INSERT INTO DOKUMANTIPI (DOKUMANTIPI, ACIKLAMA) VALUES ('PR', 'Eski Tip')"),
        QStringLiteral("INSERT INTO DOKUMANGRUP (DOKUMANGRUP, ACIKLAMA) VALUES ('KYS', 'Kalite')")};

    // One case per tab. Statements run in the order given, so a row must be listed after the rows
    // it refers to, for example a unit before the stock card that uses it.
    const struct Durum {
        Sekme sekme;
        QStringList kaynak;
        QStringList hedef;
        // The expected lists below hold one text per query, in this same order.
        QStringList sorgular;
        // Target after skipping: a known key keeps its old text and a missing one is added. Unit
        // ADET stays "Eski Adet" while KG arrives as "Kilogram".
        QStringList atlaninca;
        // Target after overwriting: shared keys take the source's text, so ADET becomes "Adet".
        // The number of rows is the same as after skipping.
        QStringList yazilinca;
    } durumlar[] = {
        {Sekme::Stok,
         {QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('ADET', 'Adet')"),
          QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('KG', 'Kilogram')"),
          QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('S1', 'Vida', 'ADET')"),
          QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('S2', 'Somun', 'KG')"),
          QStringLiteral("INSERT INTO STOKFIZIKI (STOKKODU, NETAGIRLIK) VALUES ('S1', 1.5)"),
          QStringLiteral("INSERT INTO STOKFIZIKI (STOKKODU, NETAGIRLIK) VALUES ('S2', 2.5)"),
          QStringLiteral(
              "INSERT INTO STOKKARTYERLESIM (STOKKODU, YERLESIMI, ACIKLAMA) VALUES ('S1', 'Raf A', 'yeni')"),
          QStringLiteral("INSERT INTO STOKKARTYERLESIM (STOKKODU, YERLESIMI) VALUES ('S1', 'Raf B')"),
          QStringLiteral("INSERT INTO STOKKARTYERLESIM (STOKKODU, YERLESIMI) VALUES ('S2', 'Raf C')")},
         // The unrelated item's physical row has the ID of S1's row in the source.
         {QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('ADET', 'Eski Adet')"),
          QStringLiteral(
              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('S1', 'Eski Vida', 'ADET')"),
          QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('T9', 'Başka', 'ADET')"),
          QStringLiteral("INSERT INTO STOKFIZIKI (STOKKODU, NETAGIRLIK) VALUES ('T9', 9)"),
          QStringLiteral(
              "INSERT INTO STOKKARTYERLESIM (STOKKODU, YERLESIMI, ACIKLAMA) VALUES ('S1', 'Raf A', 'eski')"),
          QStringLiteral("INSERT INTO STOKKARTYERLESIM (STOKKODU, YERLESIMI) VALUES ('T9', 'Raf Z')")},
         {birim, stok, fiziki, yer},
         {QStringLiteral("ADET|Eski Adet;KG|Kilogram"), QStringLiteral("S1|Eski Vida;S2|Somun;T9|Başka"),
          QStringLiteral("S1|1.5;S2|2.5;T9|9"),
          QStringLiteral("S1|Raf A|eski;S1|Raf B|;S2|Raf C|;T9|Raf Z|")},
         {QStringLiteral("ADET|Adet;KG|Kilogram"), QStringLiteral("S1|Vida;S2|Somun;T9|Başka"),
          QStringLiteral("S1|1.5;S2|2.5;T9|9"),
          QStringLiteral("S1|Raf A|yeni;S1|Raf B|;S2|Raf C|;T9|Raf Z|")}},
        {Sekme::Personel,
         {QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                         "('1980-01-01', 'P1', 'Ali', 'Er', "
                         "'2020-01-01')"),
          QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                         "('1980-01-01', 'P2', 'Ece', 'Ak', "
                         "'2020-01-01')"),
          QStringLiteral("INSERT INTO PERSONELKIMLIK (SICILNO, UYRUK) VALUES ('P1', 'TC')"),
          QStringLiteral(
              "INSERT INTO PERSONELAILE (SICILNO, ADISOYADI, DERECE, MESLEK) VALUES ('P1', 'Ayşe Er', "
              "'Eşi', 'Öğretmen')"),
          QStringLiteral(
              "INSERT INTO PERSONELAILE (SICILNO, ADISOYADI, DERECE) VALUES ('P1', 'Can Er', 'Oğlu')"),
          QStringLiteral("INSERT INTO PERSONELIKAMETGAH (SICILNO, IL) VALUES ('P1', 'İzmir')")},
         {QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                         "('1980-01-01', 'P1', 'Eski', 'Er', "
                         "'2020-01-01')"),
          QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                         "('1980-01-01', 'P9', 'Başka', 'Kişi', "
                         "'2020-01-01')"),
          QStringLiteral("INSERT INTO PERSONELKIMLIK (SICILNO, UYRUK) VALUES ('P9', 'DE')"),
          QStringLiteral(
              "INSERT INTO PERSONELAILE (SICILNO, ADISOYADI, DERECE, MESLEK) VALUES ('P1', 'Ayşe Er', "
              "'Eşi', 'Mühendis')"),
          QStringLiteral("INSERT INTO PERSONELIKAMETGAH (SICILNO, IL) VALUES ('P9', 'Bursa')")},
         {per, kimlik, aile, ikamet},
         {QStringLiteral("P1|Eski;P2|Ece;P9|Başka"), QStringLiteral("P1|TC;P9|DE"),
          QStringLiteral("P1|Ayşe Er|Mühendis;P1|Can Er|"), QStringLiteral("P1|İzmir;P9|Bursa")},
         {QStringLiteral("P1|Ali;P2|Ece;P9|Başka"), QStringLiteral("P1|TC;P9|DE"),
          QStringLiteral("P1|Ayşe Er|Öğretmen;P1|Can Er|"), QStringLiteral("P1|İzmir;P9|Bursa")}},
        {Sekme::Cari,
         {QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Alfa')"),
          QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C2', 'Beta')")},
         {QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Eski Alfa')"),
          QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C9', 'Gama')")},
         {cari},
         {QStringLiteral("C1|Eski Alfa;C2|Beta;C9|Gama")},
         {QStringLiteral("C1|Alfa;C2|Beta;C9|Gama")}},
        // A report layout's mirror document is not copied with the documents.
        {Sekme::Dokuman,
         dokTanimlari +
             QStringList{dokEkle.arg(QStringLiteral("D1"), QStringLiteral("El Kitabı"), QStringLiteral("0")),
                         dokEkle.arg(QStringLiteral("D2"), QStringLiteral("Tablo"), QStringLiteral("5")),
                         rapEkle.arg(QStringLiteral("RD1"), QStringLiteral("R1"), QStringLiteral("Liste"))},
         hedefDokTanimlari +
             QStringList{dokEkle.arg(QStringLiteral("D1"), QStringLiteral("Eski Kitap"), QStringLiteral("0")),
                         dokEkle.arg(QStringLiteral("D9"), QStringLiteral("Başka"), QStringLiteral("0"))},
         {tip, grup, dok},
         {QStringLiteral("PR|Eski Tip"), QStringLiteral("KYS|Kalite"),
          QStringLiteral("D1|Eski Kitap|0;D2|Tablo|5;D9|Başka|0")},
         {QStringLiteral("PR|Prosedür"), QStringLiteral("KYS|Kalite"),
          QStringLiteral("D1|El Kitabı|0;D2|Tablo|5;D9|Başka|0")}},
        // The target's trigger keeps one mirror document per layout.
        {Sekme::Rapor,
         dokTanimlari +
             QStringList{rapEkle.arg(QStringLiteral("RD1"), QStringLiteral("R1"), QStringLiteral("Liste")),
                         rapEkle.arg(QStringLiteral("RD2"), QStringLiteral("R2"), QStringLiteral("Özet"))},
         hedefDokTanimlari +
             QStringList{
                 rapEkle.arg(QStringLiteral("RD1"), QStringLiteral("R1"), QStringLiteral("Eski Liste")),
                 rapEkle.arg(QStringLiteral("RD9"), QStringLiteral("R9"), QStringLiteral("Başka"))},
         {rap, dok},
         {QStringLiteral("R1|Eski Liste;R2|Özet;R9|Başka"),
          QStringLiteral("RD1|Eski Liste|11;RD2|Özet|11;RD9|Başka|11")},
         {QStringLiteral("R1|Liste;R2|Özet;R9|Başka"),
          QStringLiteral("RD1|Liste|11;RD2|Özet|11;RD9|Başka|11")}},
    };

    for (const Durum& d : durumlar) {
        // Adds the tab's number to failure messages, since the cases share the same assertions.
        SCOPED_TRACE(int(d.sekme));
        // Each case on fresh databases.
        for (const QString& t :
             {QStringLiteral("STOKKARTYERLESIM"), QStringLiteral("STOKFIZIKI"), QStringLiteral("STOKKART"),
              QStringLiteral("STOKBIRIMLERI"), QStringLiteral("PERSONELKIMLIK"),
              QStringLiteral("PERSONELAILE"), QStringLiteral("PERSONELIKAMETGAH"), QStringLiteral("PERSONEL"),
              QStringLiteral("CARIKART"), QStringLiteral("RAPORLISTESI"), QStringLiteral("DOKUMANLAR"),
              QStringLiteral("DOKUMANTIPI"), QStringLiteral("DOKUMANGRUP")}) {
            // The list runs from dependent tables to those they refer to, STOKFIZIKI before
            // STOKKART and DOKUMANLAR before DOKUMANTIPI, so no remaining reference blocks a
            // delete. A new table has to be put in with the same care.
            sql(QStringLiteral("DELETE FROM ") + t);
            hsql(QStringLiteral("DELETE FROM ") + t);
        }
        for (const QString& s : d.kaynak)
            sql(s);
        for (const QString& s : d.hedef)
            hsql(s);
        auto* w = pencere();
        // Reads the target afresh on every call, giving one text per query to match the expected
        // lists.
        const auto durum = [&] {
            QStringList l;
            for (const QString& q : d.sorgular)
                l << satirlar(hedef(), q);
            return l;
        };
        // Skipping has to come first, because an overwrite would replace the old texts it is meant
        // to preserve. The second run of each mode meets rows the first one wrote, and would
        // expose duplicates.
        for (bool atla : {true, true, false, false}) {
            // Without this, the completion message of an earlier run would satisfy the check
            // below.
            ui_->temizle();
            aktar(w, d.sekme, atla);
            EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(u'\n').toStdString();
            EXPECT_TRUE(ui_->gosterilenler.contains(
                QStringLiteral("mesaj: Veri Transfer İşlemi Tamamlanmıştır...||")));
            EXPECT_EQ(durum(), atla ? d.atlaninca : d.yazilinca) << (atla ? "skip" : "overwrite");
        }
        // The false argument keeps Qt from opening the connection during the lookup. With the
        // default, the question itself would open a closed connection and spoil the answer.
        EXPECT_FALSE(QSqlDatabase::database(QStringLiteral("pHedef"), false).isOpen());
        w->close();
    }
}

// The refused row shares its tab with rows that would be accepted, so the test can tell a full
// rollback from a transfer that merely leaves out the bad row.
TEST_F(TransferTest, ARefusedRowRollsTheWholeTabBack)
{
    // The second item names a document the target does not have: nothing of the tab stays.
    sql(QStringLiteral("INSERT INTO DOKUMANTIPI (DOKUMANTIPI) VALUES ('PR')"));
    sql(QStringLiteral("INSERT INTO DOKUMANGRUP (DOKUMANGRUP) VALUES ('KYS')"));
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI) "
        "VALUES ('KK-01', 'PR', 'KYS', 'Kullanım', '2024-01-01')"));
    sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('KG')"));
    sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, BIRIM) VALUES ('A1', 'KG')"));
    // The source has document KK-01, so it accepts A2 here. The target never gets that document,
    // and the same row fails there.
    sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, BIRIM, DOKUMANKODU) VALUES ('A2', 'KG', 'KK-01')"));
    sql(QStringLiteral("INSERT INTO STOKFIZIKI (STOKKODU, NETAGIRLIK) VALUES ('A1', 1)"));
    // The source's KG has no description, so an overwrite that survived the failure would show as
    // a lost "Eski".
    hsql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('KG', 'Eski')"));
    auto* w = pencere();
    // Both modes must fail alike. The second pass also starts from an unchanged target, as the
    // first one left nothing behind.
    for (bool atla : {true, false}) {
        ui_->temizle();
        aktar(w, Sekme::Stok, atla);
        // One error is reported for the refused row, apart from the closing message that the
        // transfer could not be done.
        EXPECT_EQ(ui_->hatalar().size(), 1);
        EXPECT_TRUE(
            ui_->gosterilenler.contains(QStringLiteral("mesaj: Transfer İşlemi Yapılamamıştır...||")));
        // The page's log also has to say that the work was taken back.
        EXPECT_TRUE(w->sayfa(Sekme::Stok).log->toPlainText().contains(QStringLiteral("geri alındı")));
        EXPECT_EQ(satirlar(hedef(), QStringLiteral("SELECT BIRIM, BIRIMTANIMI FROM STOKBIRIMLERI")),
                  QStringLiteral("KG|Eski"));
        // A1 has nothing wrong with it, so a count of zero means it was rolled back together with
        // A2.
        EXPECT_EQ(satirlar(hedef(), QStringLiteral("SELECT COUNT(*) FROM STOKKART")), QStringLiteral("0"));
        EXPECT_EQ(satirlar(hedef(), QStringLiteral("SELECT COUNT(*) FROM STOKFIZIKI")), QStringLiteral("0"));
    }
    w->close();
}

// Goes from the checks before copying, through the code range, to the user's rights. The three
// customer rows C1 to C3 built up on the way serve the later parts too.
TEST_F(TransferTest, TargetChecksRangeBoxesAndRights)
{
    auto* w = pencere();
    // The three target checks.
    const struct {
        QString kod;
        // The first message expected; the general one about the failed transfer must follow it.
        QString mesaj;
    } hedefler[] = {
        {QString(), QStringLiteral("mesaj: Hedef Veri Database Alanı Boş||")},
        {QStringLiteral("KAYNAK"),
         QStringLiteral("mesaj: Kaynak Veri ile Hedef Veri Aynı Şirkete/Firmaya Ait||")},
        {QStringLiteral("YOK"),
         QStringLiteral("mesaj: Dikkat HEDEF Veri Tabanı Dosyasına Ulaşılamamıştır...||")},
    };
    const QString kaynakYolu = dmo_->pDataAyarlari.path;
    // Only the recorded path changes, the open source connection does not. Company KAYNAK now
    // resolves to the source's own path, which is what the second check compares.
    dmo_->pDataAyarlari.path = dmo_->SirketVeriTabaniYolu(QStringLiteral("KAYNAK"));
    sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU) VALUES ('C1')"));
    for (const auto& h : hedefler) {
        ui_->temizle();
        w->hedefSirket()->setText(h.kod);
        w->sayfa(Sekme::Cari).basla->click();
        // Comparing the whole list also proves that a failed check stops the run: no further check
        // adds its message.
        EXPECT_EQ(ui_->gosterilenler,
                  (QStringList{h.mesaj, QStringLiteral("mesaj: Transfer İşlemi Yapılamamıştır...||")}));
    }
    // The real path returns before the transfers that are meant to succeed.
    dmo_->pDataAyarlari.path = kaynakYolu;
    EXPECT_EQ(satirlar(hedef(), QStringLiteral("SELECT COUNT(*) FROM CARIKART")), QStringLiteral("0"));

    // One filled box is an open bound; both a closed range. A column the target lacks is left behind.
    hsql(QStringLiteral("ALTER TABLE CARIKART DROP KARGO"));
    // C1 is the only customer so far, so it alone carries a value in the column the target has
    // just lost. It must still be copied.
    sql(QStringLiteral("UPDATE CARIKART SET KARGO = 'Yurtiçi'"));
    sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU) VALUES ('C2')"));
    sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU) VALUES ('C3')"));
    w->hedefSirket()->setText(QStringLiteral("HEDEF"));
    const auto& s = w->sayfa(Sekme::Cari);
    const struct {
        const char* bas;
        const char* bit;
        const char* sonuc;
    } araliklar[] = {{"C2", "", "C2;C3"}, {"", "C2", "C1;C2"}, {"C2", "C2", "C2"}, {"", "", "C1;C2;C3"}};
    // Both bounds are inclusive: C2 with an empty end gives "C2;C3", an empty start with C2 gives
    // "C1;C2", and C2 in both boxes gives C2 alone. Two empty boxes take everything.
    for (const auto& a : araliklar) {
        // Rows of the previous range would otherwise remain and hide one that is too narrow.
        hsql(QStringLiteral("DELETE FROM CARIKART"));
        s.baslangic->setText(QString::fromUtf8(a.bas));
        s.bitis->setText(QString::fromUtf8(a.bit));
        s.basla->click();
        EXPECT_EQ(satirlar(hedef(), QStringLiteral("SELECT HESAPKODU FROM CARIKART ORDER BY 1")),
                  QString::fromUtf8(a.sonuc))
            << a.bas << ".." << a.bit;
    }
    // Takes the first line of the log, where the copied table is reported.
    EXPECT_EQ(s.log->toPlainText().section(u'\n', 0, 0), QStringLiteral("Cari Kart... OK"));
    w->close();

    // A user without the rights of the window copies nothing; the insert right allows "Atla" only.
    hsql(QStringLiteral("DELETE FROM CARIKART"));
    sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                       "('1980-01-01', 'U1', 'Can', 'Ok', "
                       "'2020-01-01')"));
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("U1");
    s.baslangic->clear();
    s.bitis->clear();
    // The window is opened again after each change of user or rights, so it starts under the new
    // ones.
    w = pencere();
    ui_->temizle();
    aktar(w, Sekme::Cari, true);
    EXPECT_EQ(ui_->gosterilenler,
              QStringList{QStringLiteral("mesaj: Bu Pencereye Giriş Yetkiniz Bulunmamaktadır...||")});
    w->close();
    sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('U1', 'can', 'x')"));
    // Clears whatever row this user may already have for the form, leaving the one inserted next
    // as the only source of rights.
    sql(QStringLiteral("DELETE FROM KIVRAMASTERYETKI WHERE SICILNO = 'U1' AND FORMID = 1881"));
    // Grants entry and insert (OK and EKLE are 1) but neither change nor delete. The user's ID is
    // selected from KIVRAUSERS because the database assigned it.
    sql(QStringLiteral("INSERT INTO KIVRAMASTERYETKI (SICILNO, KIVRAUSERSID, FORMID, OK, EKLE, DUZELT, SIL) "
                       "SELECT 'U1', ID, 1881, 1, 1, 0, 0 FROM KIVRAUSERS WHERE SICILNO = 'U1'"));
    w = pencere();
    ui_->temizle();
    // Overwriting needs the change right, so it is refused as a whole, even though the target is
    // empty and each row would be an insert.
    aktar(w, Sekme::Cari, false);
    EXPECT_EQ(
        ui_->gosterilenler,
        QStringList{QStringLiteral("mesaj: Kayıt Üzerinde Değişiklik Yapma Hakkına Sahip Değilsiniz...||")});
    EXPECT_EQ(satirlar(hedef(), QStringLiteral("SELECT COUNT(*) FROM CARIKART")), QStringLiteral("0"));
    // The same user may skip existing rows, which only inserts, and all three customers arrive.
    aktar(w, Sekme::Cari, true);
    EXPECT_EQ(satirlar(hedef(), QStringLiteral("SELECT COUNT(*) FROM CARIKART")), QStringLiteral("3"));
    w->close();
}

// Covers the three outcomes of a picker: cancelled, picked, and not available. In the first and
// the last, the box must stay as it was.
TEST_F(TransferTest, PickersFillTheirBoxOnlyWhenSomethingWasPicked)
{
    auto* w = pencere();
    // pencere has already filled in HEDEF, which would make a pick of the same code invisible.
    w->hedefSirket()->clear();
    // The company list: a cancelled pick leaves the box, a pick fills it.
    QSqlQuery q(dmo_->pConfig());
    // Companies are listed in the configuration database, not in the source or the target.
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO SIRKETLER (SIRKETKODU, SIRKETTANIMI) VALUES ('HEDEF', 'Hedef')")));
    // No script is set for the company window yet, so this call counts as a cancelled pick.
    w->hedefSec();
    EXPECT_TRUE(w->hedefSirket()->text().isEmpty());
    // From here on, opening the company window picks its first row, the company just inserted.
    ui_->ekran(QStringLiteral("TfrmSirket"), [](QDialog* d) { static_cast<TfrmSirket*>(d)->sec(0); });
    w->hedefSec();
    EXPECT_EQ(w->hedefSirket()->text(), QStringLiteral("HEDEF"));

    // The stock picker of the commercial windows, reached by its name.
    dmo_->formlar().add(QStringLiteral("TfrmStokListesi"),
                        [] { return new TestPencere(QStringLiteral("stok")); });
    const auto& s = w->sayfa(Sekme::Stok);
    w->aralikSec(Sekme::Stok, true);
    EXPECT_TRUE(s.baslangic->text().isEmpty());
    ui_->ekran(QStringLiteral("TestPencere"), [](QDialog* d) {
        d->setProperty("StokKodu", QStringLiteral("S-100"));
        static_cast<KivraForm*>(d)->secimTamam();
    });
    // Goes through the button of the end box this time, and the start box must not change with it.
    s.bitisSec->click();
    EXPECT_EQ(s.bitis->text(), QStringLiteral("S-100"));
    EXPECT_TRUE(s.baslangic->text().isEmpty());
    // A picker that this installation lacks says so.
    ui_->temizle();
    // No customer picker has been registered in this test, which stands for an installation
    // without that module.
    w->aralikSec(Sekme::Cari, true);
    EXPECT_EQ(ui_->gosterilenler,
              QStringList{QStringLiteral("mesaj: Seçim Listesi Bu Kurulumda Bulunmamaktadır...||")});
    EXPECT_TRUE(w->sayfa(Sekme::Cari).baslangic->text().isEmpty());
    w->close();
}

// Saves a picture of each tab and checks its width on the way.
TEST_F(TransferTest, ScreenshotsOfTheTransferWindow)
{
    // The folder lies beside the test cache; mkpath also succeeds when it already exists.
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('ADET')"));
    sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, BIRIM) VALUES ('S1', 'ADET')"));
    auto* w = pencere();
    // A finished run puts text into the stock page's log, so the picture shows the page in use.
    aktar(w, Sekme::Stok, true);
    for (int i = 0; i < w->sekmeler()->count(); ++i) {
        w->sekmeler()->setCurrentIndex(i);
        // Lets the pending layout and paint events of the new tab run before its size is read and
        // its picture taken.
        QApplication::processEvents();
        // Checked for each tab in turn, since a page with wider contents could stretch the window
        // beyond 1366 pixels.
        EXPECT_LE(w->width(), 1366);
        EXPECT_TRUE(w->grab().toImage().save(dir + QStringLiteral("/transfer-%1.png").arg(i)));
    }
    w->close();
}
