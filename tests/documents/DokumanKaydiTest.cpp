/*
 * Tests the document row, the copies made of it and the rules the database itself keeps around
 * both. Each test starts from the persons, types, groups and steps of ornekKur and one row from
 * doluDokuman, in which the copied columns all hold a value, so that a column lost on the way
 * shows up. dokumanKopyala writes that row into the working copy, archive and cancellation tables,
 * dokumanOku reads it into a record whose state is then checked, and plain SQL provokes the
 * cascades and refusals. Within a test the order counts: copies are made before renames and
 * deletes, so that those have rows to act on.
 */
#include "DokumanTest.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "documents/workflow/rules/DokumanKaydi.h"
#include "documents/workflow/rules/DokumanKopyalama.h"
#include "platform/db/DbErrors.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace dokuman;

class DokumanKaydiTest : public DokumanTest
{
protected:
    void SetUp() override
    {
        DokumanTest::SetUp();
        // Comes after the base set-up because it already writes to the database. It supplies the
        // type PR and the group KAL that doluDokuman puts into its row.
        ornekKur();
    }

    // A document row with every column filled, blobs with bytes of every value.
    int doluDokuman(const QString& kod = QStringLiteral("PR-001"))
    {
        // 3000 bytes run through 0 to 255 eleven times and a bit more. The zero bytes would expose
        // a copy that treats a blob as text and stops at the first of them.
        QByteArray bayt;
        for (int i = 0; i < 3000; ++i)
            bayt.append(char(i % 256));
        // A report layout for RAPORID (its mirror row in the register is not used here).
        sql(QStringLiteral(
            "INSERT INTO RAPORLISTESI (ID, DOKUMANKODU, RAPORTANIMI, DOKUMANTIPI, DOKUMANGRUBU) "
            "VALUES (900, 'RAPOR-' || GEN_ID(GEN_DOKUMANLAR_ID, 0), 'Rapor', 'PR', 'KAL')"));
        QSqlQuery q(dmo_->pData());
        EXPECT_TRUE(q.prepare(QStringLiteral(
            "INSERT INTO DOKUMANLAR (RAPORID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
            "YAYINTARIHI, REVIZYONTARIHI, "
            "REVIZYONNO, FORMAT, DOKUMAN, DIAGRAM, SETUP, IMAGE, RESIM, PATH, DOKUMANYOLU, FILENAME, FOTOID, "
            "VIDEOACIKLAMA, SURECKODU, OZELKODI, OZELKODII, ACIKLAMA, SECENEK, RENK, YURURLUK, IPTAL, "
            "IPTALTARIHI, "
            "DURUM, SUREC, SONRAKISUREC, SURECNO, SURECSICILNO, SURECTANIMI, SONRAKISURECNO, SONRAKISICILNO, "
            "SONRAKISURECTANIMI, ISAGODOKUMANI, ISAGOISAKISI) VALUES (900, ?, 'PR', 'KAL', 'Doküman Kontrol "
            "Prosedürü', "
            "'2024-01-15', '2024-06-30', 3, 1, ?, ?, ?, ?, ?, '/yol/şema.png', '/cad/çizim.dwg', "
            "'çizim.dwg', 77, "
            "'Video açıklaması ğüşiöç', 'SRC1', 'Özel1', 'Özel2', 'Kısa açıklama', 1, 255, 1, 1, "
            "'2024-07-01', "
            "'Onayda', 'Hazırla', 'Kontrol', 20, 'P2', 'Kalite Kontrol Müdür', 35, 'P3', 'Onaylayan', 1, 1) "
            "RETURNING ID")));
        // The values bind by position: the code first, then DOKUMAN, DIAGRAM, SETUP, IMAGE and
        // RESIM. A column with a placeholder added to the statement needs its bind at the same
        // place here.
        q.addBindValue(kod);
        q.addBindValue(QStringLiteral("Zengin metin gövdesi: İĞÜŞÖÇ ığüşöç"));
        q.addBindValue(bayt);
        // The four blobs differ in length (3000, 1000, 700 and 999 bytes), so two columns swapped
        // by a copy cannot compare equal.
        q.addBindValue(bayt.left(1000));
        q.addBindValue(bayt.right(700));
        q.addBindValue(bayt.mid(5, 999));
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        // RETURNING ID hands the new id back as a result row, which has to be fetched before it
        // can be read.
        EXPECT_TRUE(q.next());
        return q.value(0).toInt();
    }

    // Reads one row by id with all its columns. The record carries values only while the query
    // stands on a row, hence the next() before it; for a missing id the expectation fails and the
    // caller gets a record without values.
    QSqlRecord satir(const QString& tablo, int id)
    {
        QSqlQuery q(dmo_->pData());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 WHERE ID = %2").arg(tablo).arg(id)));
        EXPECT_TRUE(q.next());
        return q.record();
    }
};

TEST_F(DokumanKaydiTest, EveryCopyTakesItsColumnsByteForByte)
{
    const int id = doluDokuman();
    // Read once before the copies, so each of them is compared with the same state of the
    // document.
    const QSqlRecord kaynak = satir(QStringLiteral("DOKUMANLAR"), id);
    for (auto tablo :
         {KopyaTablosu::Revizyon, KopyaTablosu::Arsiv, KopyaTablosu::IlkNesilArsiv, KopyaTablosu::Iptal}) {
        QString hata;
        const int kopya = dokumanKopyala(tablo, id, {}, &hata);
        // Zero means that nothing was copied and hata says why. The test stops here, since the
        // comparisons below need the copied row.
        ASSERT_GT(kopya, 0) << hata.toStdString();
        const QSqlRecord r = satir(kopyaTablosuAdi(tablo), kopya);
        for (const QString& s : kopyaSutunlari(tablo)) {
            // A column that is in the list but not in the table gives index -1; without this check
            // its value would just look like an empty one.
            ASSERT_GE(r.indexOf(s), 0) << s.toStdString();
            const QVariant a = kaynak.value(s), b = r.value(s);
            EXPECT_FALSE(a.isNull()) << s.toStdString(); // the fixture fills every column
            // Blobs must match byte for byte. Everything else is compared as trimmed text, so
            // blanks that pad a fixed-length column do not count as a difference.
            if (a.typeId() == QMetaType::QByteArray)
                EXPECT_EQ(a.toByteArray(), b.toByteArray())
                    << kopyaTablosuAdi(tablo).toStdString() << "." << s.toStdString();
            else
                EXPECT_EQ(a.toString().trimmed(), b.toString().trimmed())
                    << kopyaTablosuAdi(tablo).toStdString() << "." << s.toStdString();
        }
        // The columns the copy has beyond the list are its own, and it points back at the document.
        const QString bag = kopyaBaglantiSutunu(tablo);
        // An empty name means the copy has no column of this kind pointing back at the document,
        // and there is nothing to compare.
        if (!bag.isEmpty()) {
            EXPECT_EQ(r.value(bag).toInt(), id);
        }
        // The check in the other direction: a column added to a copy table without being entered
        // in one of the two lists fails here, so the lists cannot fall behind the schema.
        for (int i = 0; i < r.count(); ++i) {
            const QString ad = r.fieldName(i);
            if (ad == QLatin1String("ID")) continue;
            EXPECT_TRUE(kopyaSutunlari(tablo).contains(ad) || kopyaOzelSutunlari(tablo).contains(ad))
                << kopyaTablosuAdi(tablo).toStdString() << " has an unlisted column " << ad.toStdString();
        }
    }
    // The working copy keeps the document's id in DOKUMANINIDSI too.
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANINIDSI FROM DOKUMANREVIZYON")).toInt(), id);
}

TEST_F(DokumanKaydiTest, CopyOwnColumnsUnknownNamesAndMissingDocuments)
{
    const int id = doluDokuman();
    QString hata;
    // The last map gives values for the copy's own columns, on top of those taken over from the
    // document.
    const int iptal =
        dokumanKopyala(KopyaTablosu::Iptal, id,
                       {{QStringLiteral("SILME"), 1},
                        {QStringLiteral("SICILNO"), QStringLiteral("P1")},
                        {QStringLiteral("ASAMA"), QStringLiteral("Yürürlükteki Dokuman Silinmiştir.")},
                        {QStringLiteral("NEDENI"), QStringLiteral("Uzun neden metni")}},
                       &hata);
    ASSERT_GT(iptal, 0) << hata.toStdString();
    // Joined with || a single NULL makes the whole text NULL, so one comparison proves that all
    // three columns were filled.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ASAMA || '|' || SICILNO || '|' || SILME FROM DOKUMANIPTAL")).toString(),
        QStringLiteral("Yürürlükteki Dokuman Silinmiştir.|P1|1"));
    // A column name that is not the copy's is refused before anything reaches the database.
    EXPECT_EQ(dokumanKopyala(KopyaTablosu::Arsiv, id, {{QStringLiteral("ID) VALUES (1); --"), 1}}, &hata), 0);
    // The return value alone would not show a row written before the refusal, so the table is
    // counted as well.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLREVIZE")).toInt(), 0);
    // A document that does not exist copies nothing and says so.
    EXPECT_EQ(dokumanKopyala(KopyaTablosu::Arsiv, id + 1000, {}, &hata), 0);
    EXPECT_EQ(hata, QStringLiteral("İlgili Dokuman Bulunamadı..."));
    // The working copy keeps the first 80 characters of a long description.
    sql(QStringLiteral("UPDATE DOKUMANLAR SET ACIKLAMA = '%1' WHERE ID = %2")
            .arg(QString(200, QLatin1Char('x')))
            .arg(id));
    // The source row now holds 200 characters. The copy has to succeed with a shortened text
    // instead of failing because the value is too long.
    const int rev = dokumanKopyala(KopyaTablosu::Revizyon, id, {}, &hata);
    ASSERT_GT(rev, 0) << hata.toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT ACIKLAMA FROM DOKUMANREVIZYON WHERE ID = %1").arg(rev)).toString(),
              QString(80, QLatin1Char('x')));
}

TEST_F(DokumanKaydiTest, RowStatesAndFormatTable)
{
    const int id = doluDokuman();
    auto k = dokumanOku(id);
    // Fatal, because the lines below dereference the result. An id without a row gives an empty
    // result, as the check with id + 99 shows.
    ASSERT_TRUE(k);
    EXPECT_EQ(k->dokumanKodu, QStringLiteral("PR-001"));
    // The text has 20 characters but 22 bytes in UTF-8, because each ü takes two. A limit counted
    // in bytes would cut it.
    EXPECT_EQ(k->surecTanimi, QStringLiteral("Kalite Kontrol Müdür")); // 20 characters kept whole
    EXPECT_EQ(k->diagram.size(), 3000);
    // The row is also in force (YURURLUK 1) and has a next step 35, so this shows that
    // cancellation takes precedence over the other states.
    EXPECT_EQ(k->durumu(), DokumanDurumu::IptalEdildi);
    EXPECT_FALSE(dokumanOku(id + 99));

    // A record built by hand, without the database, and changed step by step. Each check depends
    // on what the lines before it left in d.
    DokumanKaydi d;
    d.sonrakiSurecNo = 20;
    d.surecNo = 10;
    d.sonrakiSicilNo = QStringLiteral("P2");
    EXPECT_EQ(d.durumu(), DokumanDurumu::Bekliyor);
    // Only the person named for the next step may act: P2 may, P1 may not.
    EXPECT_TRUE(d.islemYapabilir(QStringLiteral("P2")));
    EXPECT_FALSE(d.islemYapabilir(QStringLiteral("P1")));
    // The next step 20 is still set; the missing current step alone turns Bekliyor into Beklemede.
    d.surecNo.reset();
    EXPECT_EQ(d.durumu(), DokumanDurumu::Beklemede);
    d.yururluk = true;
    // -1 stands for no further step, and together with yururluk the document counts as in force.
    d.sonrakiSurecNo = -1;
    d.sonrakiSicilNo.clear();
    EXPECT_EQ(d.durumu(), DokumanDurumu::Yururlukte);
    // Both person numbers are empty here and would compare equal. An empty one must still not give
    // anybody the right to act.
    EXPECT_FALSE(d.islemYapabilir(QString()));

    // One expected line of the format table: the code, its text, whether it is a controlled format
    // and the class name of its editor window.
    struct Satir {
        int kod;
        const char* metin;
        bool kontrollu;
        const char* editor;
    };
    // Codes 0 to 7 are controlled, 8 to 13 are not. An empty text means the format has no wording
    // of its own, and an empty editor, as for 11 to 13, that the table names no window.
    const Satir tablo[] = {{0, "Dokuman", true, "TEditForm1"},
                           {1, "Diagram", true, "TFlowForm1"},
                           {2, "Resim", true, "TfrmFotoDokuman1"},
                           {3, "Teknik", true, "TfrmCadDokuman1"},
                           {4, "Video", true, "TVideoForm"},
                           {5, "Tablo", true, "TfrmExcel1"},
                           {6, "Flow", true, "TfrmDiagramI1"},
                           {7, "PDF", true, "TfrmPDF1"},
                           {8, "Süreç", false, "TfrmFlowHyper"},
                           {9, "", false, "TfrmOleForm"},
                           {10, "", false, "TfrmOleWordForm"},
                           {11, "Rapor", false, ""},
                           {12, "", false, ""},
                           {13, "", false, ""}};
    for (const auto& s : tablo) {
        EXPECT_EQ(formatMetni(s.kod), QString::fromUtf8(s.metin)) << s.kod;
        EXPECT_EQ(kontrolluFormat(s.kod), s.kontrollu) << s.kod;
        EXPECT_EQ(formatBilgisi(s.kod).editor, QString::fromUtf8(s.editor)) << s.kod;
    }
    // The first generation names the flow chart "Flow" and the block diagram "Diagram".
    EXPECT_EQ(formatBilgisi(1).kelime, QStringLiteral("Flow"));
    EXPECT_EQ(formatBilgisi(1).ilkNesilEditor, QStringLiteral("TFlowForm"));
    EXPECT_EQ(formatBilgisi(6).kelime, QStringLiteral("Diagram"));
    EXPECT_EQ(formatBilgisi(6).ilkNesilEditor, QStringLiteral("TfrmDiagram"));
    // The list procedure gives the same texts as the table.
    sql(QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 0, SONRAKISURECNO = -1 WHERE ID = %1").arg(id));
    // A sample of the codes: controlled ones (0, 3), uncontrolled ones (8, 11) and one with an
    // empty text (9). The procedure's result is trimmed before comparing, so padding does not
    // matter.
    for (int kod : {0, 3, 8, 9, 11}) {
        sql(QStringLiteral("UPDATE DOKUMANLAR SET FORMAT = %1 WHERE ID = %2").arg(kod).arg(id));
        EXPECT_EQ(
            deger(QStringLiteral("SELECT FORMATTANIMI FROM SP_DOKUMANAKTIFLISTE('P1') WHERE ID = %1").arg(id))
                .toString()
                .trimmed(),
            formatMetni(kod));
    }
    // The entry mode decides which table an editor reads its record from. Mode 4, for example,
    // reads the working copy in DOKUMANREVIZYON and mode 7 the archive in DOKUMANLREVIZE, while
    // mode 5 has no source table and gives an empty name.
    const QList<QPair<int, const char*>> modlar{{1, "DOKUMANLAR"},      {2, "DOKUMANLAR"},
                                                {3, "DOKUMANLAR"},      {4, "DOKUMANREVIZYON"},
                                                {6, "DOKUMANREVIZYON"}, {7, "DOKUMANLREVIZE"},
                                                {8, "DOKUMANLAR"},      {9, "DOKUMANLAR"},
                                                {23, "DOKUMANREVIZE"},  {5, ""}};
    for (const auto& [mod, tablo2] : modlar)
        EXPECT_EQ(editorKaynakTablosu(mod), QLatin1String(tablo2)) << mod;
}

TEST_F(DokumanKaydiTest, CascadesAndRefusals)
{
    const int id = doluDokuman();
    QString hata;
    // One copy of each kind, so that the renames and deletes below have a row to reach in each
    // table.
    ASSERT_GT(dokumanKopyala(KopyaTablosu::Arsiv, id, {}, &hata), 0);
    ASSERT_GT(dokumanKopyala(KopyaTablosu::IlkNesilArsiv, id, {}, &hata), 0);
    ASSERT_GT(dokumanKopyala(KopyaTablosu::Revizyon, id, {}, &hata), 0);
    ASSERT_GT(dokumanKopyala(KopyaTablosu::Iptal, id, {}, &hata), 0);

    // A duplicate code is refused with its message.
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(
        q.exec(QStringLiteral("INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                              "YAYINTARIHI) VALUES ('PR-001', 'PR', 'KAL', 'x', CURRENT_DATE)")));
    // The query object is used again further down and keeps only the error of its latest
    // statement, so the message is read right after the failure.
    EXPECT_EQ(
        kivra::db::userMessage(q.lastError(), dmo_->pData()),
        QStringLiteral("Dokuman Kodu Tekil Bir Değer Olmalıdır. Lütfen Başka Bir Dokuman Kodu Seçiniz."));

    // Renaming a type and a group follows into documents, copies, variations and their steps.
    sql(QStringLiteral("UPDATE DOKUMANTIPI SET DOKUMANTIPI = 'PRS' WHERE DOKUMANTIPI = 'PR'"));
    sql(QStringLiteral("UPDATE DOKUMANGRUP SET DOKUMANGRUP = 'KLT' WHERE DOKUMANGRUP = 'KAL'"));
    // Each of these tables holds exactly one row at this point, so the query needs no condition.
    for (const char* t : {"DOKUMANLAR", "DOKUMANREVIZYON", "DOKUMANLREVIZE", "DOKUMANREVIZE", "DOKUMANIPTAL"})
        EXPECT_EQ(
            deger(QStringLiteral("SELECT DOKUMANTIPI || '/' || DOKUMANGRUBU FROM %1").arg(QLatin1String(t)))
                .toString(),
            QStringLiteral("PRS/KLT"))
            << t;
    // The three are the steps 10, 20 and 35 that ornekKur gave the variation PR/KAL.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANSURECLERI WHERE DOKUMANTIPI = 'PRS' AND "
                                   "DOKUMANGRUP = 'KLT'"))
                  .toInt(),
              3);
    // A type still used is not deleted.
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM DOKUMANTIPI WHERE DOKUMANTIPI = 'PRS'")));

    // A stock card that refers to the document by code blocks its delete, as a distribution row does.
    sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')"));
    sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, BIRIM, DOKUMANKODU) VALUES ('S1', 'AD', 'PR-001')"));
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM DOKUMANLAR WHERE ID = %1").arg(id)));
    // The refused delete must leave the archived version in place too; a cascade that had already
    // run would make this 0.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLREVIZE")).toInt(), 1);
    // With the stock card gone nothing holds the document any more, and the same delete goes
    // through.
    sql(QStringLiteral("DELETE FROM STOKKART"));
    // Deleting the document takes its archived versions with it; the deleted-documents register stays.
    sql(QStringLiteral("DELETE FROM DOKUMANLAR WHERE ID = %1").arg(id));
    // Both archives are emptied with the document, while the cancellation row stays as the record
    // that it once existed.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLREVIZE")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZE")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANIPTAL")).toInt(), 1);

    // Deleting a variation takes its steps; a duplicate variation is refused with its message.
    EXPECT_FALSE(
        q.exec(QStringLiteral("INSERT INTO DOKUMANSUREC (DOKUMANTIPI, DOKUMANGRUBU) VALUES ('PRS', 'KLT')")));
    EXPECT_EQ(kivra::db::userMessage(q.lastError(), dmo_->pData()),
              QStringLiteral(
                  "Bu Dokuman Tipi ve Dokuman Grubu İçin Bir Varyasyon Zaten Tanımlıdır. Lütfen Başka Bir "
                  "Dokuman Tipi veya Dokuman Grubu Seçiniz."));
    sql(QStringLiteral("DELETE FROM DOKUMANSUREC WHERE DOKUMANTIPI = 'PRS'"));
    // Counts the whole table, which works because ornekKur created steps for this one variation
    // only.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANSURECLERI")).toInt(), 0);
}

// The document id by code under its second name, the technical-file tables, and the department of a
// first-generation process responsible: known, renamed along, and kept from being deleted.
TEST_F(DokumanKaydiTest, TechnicalFilesLookupAndResponsibleDepartments)
{
    const int id = doluDokuman();
    // One code that exists and one that does not. The procedure returns a row in both cases, so an
    // unknown code shows as a NULL id and not as an empty result.
    for (const auto& [kod, beklenen] : {std::pair{"PR-001", QVariant(id)}, {"YOK-1", QVariant()}}) {
        QSqlQuery q(dmo_->pData());
        ASSERT_TRUE(
            q.exec(QStringLiteral("EXECUTE PROCEDURE SP_DOKUMANKODU_ID_BUL('%1')").arg(QLatin1String(kod))));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).isNull(), beklenen.isNull()) << kod;
        if (!beklenen.isNull()) {
            EXPECT_EQ(q.value(0).toInt(), id);
        }
    }
    for (const char* tablo : {"TEKNIKDOSYAHAVUZU", "TEKNIKDOSYA"}) {
        const QString t = QLatin1String(tablo);
        sql(QStringLiteral("INSERT INTO %1 (DOKUMANKODU, DOKUMANADI, FORMAT, DOKUMANYOLU) VALUES ('TD-1', "
                           "'Çizim', 3, '/cad/şema.dwg')")
                .arg(t));
        // The INSERT names no ID, so the database assigns it. Both tables give 1, which shows that
        // each numbers its rows by itself.
        EXPECT_EQ(deger(QStringLiteral("SELECT ID || '|' || DOKUMANYOLU FROM %1").arg(t)).toString(),
                  QStringLiteral("1|/cad/şema.dwg"))
            << tablo;
    }

    sql(QStringLiteral(
        "INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('KLT', 'Kalite', "
        "'P1')"));
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO DOKUMANSURECSORUMLU (DEPARTMANKODU, DOKUMANGRUPKODU, "
                                       "SICILNO) VALUES ('YOK', 'KAL', 'P1')")));
    // Only the beginning of the message is compared, so its remaining wording may change without
    // breaking the test.
    EXPECT_TRUE(kivra::db::userMessage(q.lastError(), dmo_->pData())
                    .startsWith(QStringLiteral("Departman Kodu, Departman Tanımlarında Tanımlı Geçerli")));
    sql(QStringLiteral("INSERT INTO DOKUMANSURECSORUMLU (DEPARTMANKODU, DOKUMANGRUPKODU, SICILNO) VALUES "
                       "('KLT', 'KAL', 'P1')"));
    // The new code has to arrive in the responsible person's row, and that row then keeps the
    // renamed department from being deleted.
    sql(QStringLiteral("UPDATE DEPARTMAN SET DEPARTMANKODU = 'KAL-D' WHERE DEPARTMANKODU = 'KLT'"));
    EXPECT_EQ(deger(QStringLiteral("SELECT DEPARTMANKODU FROM DOKUMANSURECSORUMLU")).toString(),
              QStringLiteral("KAL-D"));
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM DEPARTMAN WHERE DEPARTMANKODU = 'KAL-D'")));
}
