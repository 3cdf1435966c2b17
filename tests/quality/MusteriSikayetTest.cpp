/*
 * Tests customer complaints from their numbering to their windows, against a real database and
 * with a scripted user. SetUp() stores the codes the tests refer to, sikayetEkle() commits a
 * complaint directly as another workstation would, and sikayetAc() opens the complaint window on a
 * given id. Windows and questions that come up during a test are answered by handlers and replies
 * placed in ui_ beforehand, and the messages shown are collected there and read through
 * gosterilen(). The tests usually act in a window first and then compare the stored rows with SQL,
 * so an outcome has to hold in both.
 */
#include "KaliteTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/db/FbStatement.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "quality/TfrmDuzelticiFaaliyet.h"
#include "quality/TfrmMusteriServis.h"
#include "quality/TfrmMusteriSikayet.h"
#include "quality/TfrmMusteriSikayetListesi.h"
#include "shell/RaporMenusu.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QTabWidget>

using kivra::db::DataSet;
using Nav = kivra::widgets::DataNavigator;

// KaliteTest must supply the persons P1 to P3, the department D1 and the role groups, because this
// class uses them without creating them.
class MusteriSikayetTest : public KaliteTest
{
protected:
    // The base set-up comes first since the inserts rely on its connection and tables. Codes that
    // others refer to are listed earlier: AD before the item that uses it, and service H before
    // its detail H1.
    void SetUp() override
    {
        KaliteTest::SetUp();
        for (const char* s :
             {"INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('AD', 'Adet')",
              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('A1', 'Vida M8', 'AD')",
              "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme Ltd.')",
              "INSERT INTO HIZMETANA (ANAHIZMETKODU, ANAHIZMETTANIMI) VALUES ('H', 'Bakım')",
              "INSERT INTO HIZMETDETAY (ANAHIZMETKODU, DETAYHIZMETKODU, DETAYHIZMETTANIMI) VALUES ('H', "
              "'H1', "
              "'Yağ Değişimi')",
              "INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('IST', 'İstanbul')",
              "INSERT INTO DOFMUSSIKGRUPTANIM (SIKAYETKODU, SIKAYETTANIMI, DOF) VALUES ('G1', 'Ambalaj', 1)",
              "INSERT INTO DOFMUSCOZUMTANIM (COZUMKODU, COZUMTANIMI) VALUES ('Z1', 'Değişim')",
              "INSERT INTO DOFMUSAKSIYONTANIM (AKSIYONKODU, AKSIYONTANIMI) VALUES ('X1', 'Eğitim')",
              "INSERT INTO DOFMUSPERSONELSIKAYETTANIMI (SIKAYETKODU, SIKAYETTANIMI) VALUES ('S1', 'Kabalık')",
              "INSERT INTO MUSSIKHATAKAYNAKTANIM (HATAKAYNAKKODU, HATAKAYNAKTANIMI) VALUES ('E1', 'Üretim')",
              "INSERT INTO MUSTERISIKAYETKONUTANIMLARI (SIKAYETKONUKODU, SIKAYETKONUTANIMI) VALUES ('K1', "
              "'Gecikme')"})
            sql(QString::fromUtf8(s));
        // The action's follow-up person is its opener.
        sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET D2 = 1"));
    }

    // A saved complaint (recorded by P1 at IST) with the given columns; returns its id.
    int sikayetEkle(const QString& sutunlar = {}, const QString& degerler = {})
    {
        // The unit is opened before the insert and committed after it, so the complaint is visible
        // to the windows, which read it later in transactions of their own.
        kivra::db::TransactionScope birim(dmo_->pData().connectionName());
        QSqlQuery q(dmo_->pData());
        // sutunlar and degerler must name the same number of items in the same order, as they are
        // pasted in side by side. Left empty, they add nothing, not even a comma. No complaint
        // number is passed: the database gives it. Both texts go in with one arg() call, so a
        // percent sign inside a value is not taken for a marker.
        EXPECT_TRUE(
            q.exec(QStringLiteral("INSERT INTO DOFMUSTERISIKAYETI (KAYITSICILNO, LOKASYONKODU%1) VALUES "
                                  "('P1', 'IST'%2) RETURNING ID")
                       .arg(sutunlar.isEmpty() ? QString() : QStringLiteral(", ") + sutunlar,
                            degerler.isEmpty() ? QString() : QStringLiteral(", ") + degerler)) &&
            q.next())
            << q.lastError().text().toStdString();
        // The id is read while the query still stands on its returned row, before the commit ends
        // the transaction it belongs to.
        const int id = q.value(0).toInt();
        EXPECT_TRUE(birim.commit());
        return id;
    }
    // Complaint sections 2 to 10 open to the roles given.
    void rolVer(std::initializer_list<int> roller)
    {
        // INSERT ... SELECT adds a row for every group whose ITEMNO is 20. Without such a group it
        // would add nothing and raise no error, and the sections would then stay closed.
        for (int r : roller)
            sql(QStringLiteral(
                    "INSERT INTO MUSKAYITYETKILI (GRUPID, YETKITANIMI, ITEMNO) SELECT ID, 'x', %1 FROM "
                    "MUSGRUPTANIMLARI WHERE ITEMNO = 20")
                    .arg(r));
    }
    // Opens the complaint window: mode 1 with id 0 for a new complaint, mode 2 for the stored one
    // in kayit. The id is set before goster(), because the window reads it while opening.
    TfrmMusteriSikayet* sikayetAc(int mod, int kayit, const std::function<void(TfrmMusteriSikayet*)>& act)
    {
        auto* w =
            qobject_cast<TfrmMusteriSikayet*>(dmo_->formlar().instance(QStringLiteral("TfrmMusteriSikayet")));
        w->KayitID = kayit;
        return goster<TfrmMusteriSikayet>(QStringLiteral("TfrmMusteriSikayet"), mod, act);
    }
    QString link(int id)
    {
        // Without COALESCE a single NULL would turn the whole concatenated text into NULL. A
        // complaint without an action therefore reads "0|", and one linked to action 5 reads "5|"
        // followed by its report number.
        return satirlar(QStringLiteral("SELECT COALESCE(DUZELTID, 0) || '|' || COALESCE(DOFRAPORNO, '') FROM "
                                       "DOFMUSTERISIKAYETI WHERE ID = %1")
                            .arg(id))
            .value(0);
    }
    QString gosterilen() const { return ui_->gosterilenler.join(u'\n'); }
};

// A new complaint previews the next number of series 12 and saves with the number the series gives then;
// the recorder and the recording time come from the login and the server, and never change afterwards.
TEST_F(MusteriSikayetTest, NewComplaintTakesItsNumberFromTheSeriesAtTheSave)
{
    // The number ends in the current year, so the expected text is built from today's date: 00001,
    // one backslash, then the year.
    const QString yil = QString::number(QDate::currentDate().year());
    int ilk = 0;
    sikayetAc(1, 0, [&](TfrmMusteriSikayet* w) {
        ASSERT_EQ(w->dtSikayet->state(), DataSet::Insert);
        EXPECT_EQ(w->dtSikayet->text(QStringLiteral("MUSTERISIKAYETNO")), QStringLiteral("00001\\") + yil);
        EXPECT_EQ(w->dtSikayet->text(QStringLiteral("KAYITSICILNO")), QStringLiteral("P1"));
        EXPECT_EQ(w->dtSikayet->text(QStringLiteral("KAYITADISOYADI")), QStringLiteral("Ali Şahin"));
        // OK must be 0 from the start, so that a new complaint is open without the user setting
        // anything.
        EXPECT_EQ(w->dtSikayet->value(QStringLiteral("OK")).toInt(), 0);
        // Another workstation saves one meanwhile: the preview is not kept.
        ilk = sikayetEkle();
        // A field is changed so that the post has something entered to save besides the values the
        // window filled in.
        w->dtSikayet->setValue(QStringLiteral("BILDIRMETARIHI"), QDate(2026, 3, 4));
        EXPECT_TRUE(kivra::db::postAlone(w->dtSikayet));
        // The preview said 00001, but the other complaint has taken that number, so the same field
        // must show 00002 after the save without the window being reopened.
        EXPECT_EQ(w->dtSikayet->text(QStringLiteral("MUSTERISIKAYETNO")).trimmed(),
                  QStringLiteral("00002\\") + yil);
    });
    // The directly inserted complaint and the one from the window must look alike: both have a
    // number, the recorder P1 and a recording time that no statement of this test supplied.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT MUSTERISIKAYETNO || '|' || KAYITSICILNO || '|' || "
                                "IIF(KAYITZAMANI IS NOT NULL, 1, 0) FROM DOFMUSTERISIKAYETI ORDER BY 1")),
        (QStringList{QStringLiteral("00001\\") + yil + QStringLiteral("|P1|1"),
                     QStringLiteral("00002\\") + yil + QStringLiteral("|P1|1")}));
    // A cancelled new complaint takes no number; number, recorder and time are fixed.
    sikayetAc(1, 0, [&](TfrmMusteriSikayet* w) { w->gezgin()->trigger(Nav::Cancel); });
    // Two complaints were saved and one was cancelled after its preview. A counter of 2 shows that
    // a preview does not use up a number.
    EXPECT_EQ(deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 12")).toInt(), 2);
    // The shared tail of the queries keeps the reads before and after the update on the same row.
    const QString kosul = QStringLiteral(" FROM DOFMUSTERISIKAYETI WHERE ID = %1").arg(ilk);
    // The recording time is kept before the update, as its value cannot be known in advance.
    const QVariant zaman = deger(QStringLiteral("SELECT KAYITZAMANI") + kosul);
    // The update itself has to succeed: the three columns are protected by quietly keeping their
    // old values, not by an error. That is why the test reads them back afterwards.
    ASSERT_TRUE(kivra::db::execInUnit(dmo_->pData().connectionName(),
                                      QStringLiteral("UPDATE DOFMUSTERISIKAYETI SET MUSTERISIKAYETNO = 'X', "
                                                     "KAYITSICILNO = 'P2', KAYITZAMANI = NULL WHERE ID = ?"),
                                      {ilk}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT MUSTERISIKAYETNO || '|' || KAYITSICILNO") + kosul),
              QStringList{QStringLiteral("00001\\") + yil + QStringLiteral("|P1")});
    EXPECT_EQ(deger(QStringLiteral("SELECT KAYITZAMANI") + kosul), zaman);
}

// Two workstations saving at once never share a number: the second waits for the first one's unit and
// is refused; saved again it gets the next number.
TEST_F(MusteriSikayetTest, TwoWorkstationsSavingAtOnceNeverShareANumber)
{
    // Failure comes back as text starting with "hata: ", so the caller can tell a refused insert
    // from a number without a second variable.
    const auto ekle = [](QSqlDatabase db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("INSERT INTO DOFMUSTERISIKAYETI (KAYITSICILNO) VALUES ('P1') RETURNING "
                                   "MUSTERISIKAYETNO")) ||
            !q.next())
            return QStringLiteral("hata: ") + q.lastError().text();
        return q.value(0).toString();
    };
    QString birinci, ikinci;
    // The two inserts overlap on separate connections. The macro stops the test if the helper
    // itself fails, since both results would then mean nothing.
    ASSERT_NO_FATAL_FAILURE(
        ikiIstasyon([&](QSqlDatabase a) { birinci = ekle(a); }, [&](QSqlDatabase b) { ikinci = ekle(b); }));
    const QString yil = QString::number(QDate::currentDate().year());
    EXPECT_EQ(birinci, QStringLiteral("00001\\") + yil);
    // Depending on timing, the second station is refused or gets 00002; both are correct. The test
    // forbids 00001 a second time.
    EXPECT_TRUE(ikinci.startsWith(QLatin1String("hata:")) || ikinci == QStringLiteral("00002\\") + yil)
        << ikinci.toStdString();
    sikayetEkle();
    // COUNT(DISTINCT) skips NULL and counts equal numbers once, so the two counts match only if
    // every complaint has a number and no two are the same.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(DISTINCT MUSTERISIKAYETNO) FROM DOFMUSTERISIKAYETI")),
              deger(QStringLiteral("SELECT COUNT(*) FROM DOFMUSTERISIKAYETI")));
}

// Starting an action: without a responsible nothing opens; with one the action window's complaint mode
// gets the complaint's item, persons and department, and saving the action writes its id and number onto
// the complaint in the same statement. A second start shows the same action; deleting it clears the link.
TEST_F(MusteriSikayetTest, ComplaintStartsItsActionAndKeepsTheLink)
{
    // The complaint gets an item and a department, which the action must take over later, but no
    // responsible, so the first start has to be turned down.
    const int id = sikayetEkle(QStringLiteral("STOKKODU, DEPARTMANKODU"), QStringLiteral("'A1', 'D1'"));
    sikayetAc(2, id, [&](TfrmMusteriSikayet* w) {
        ui_->temizle();
        w->dofBaslat();
        EXPECT_TRUE(gosterilen().contains(QStringLiteral("Müşteri Şikayet Yetkilisi Tanımlanmamıştır")));
        // Opened windows are recorded among the messages as "pencere: " and their name, so the
        // absence of this entry proves that the action window did not appear.
        EXPECT_FALSE(gosterilen().contains(QStringLiteral("pencere: TfrmDuzelticiFaaliyet")));
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOFALIYETLER")).toInt(), 0);

    ASSERT_TRUE(kivra::db::execInUnit(
        dmo_->pData().connectionName(),
        QStringLiteral("UPDATE DOFMUSTERISIKAYETI SET YONLENDIRILENSICILNO = 'P3' WHERE ID = ?"), {id}));
    int dofId = 0;
    // The handler runs while dofBaslat() is still waiting for the action window. It checks what
    // was carried over, saves, and hands the new id out through dofId.
    ui_->ekran(QStringLiteral("TfrmDuzelticiFaaliyet"), [&](QDialog* d) {
        auto* w = qobject_cast<TfrmDuzelticiFaaliyet*>(d);
        ASSERT_EQ(w->dtDOF->state(), DataSet::Insert);
        EXPECT_EQ(w->dtDOF->text(QStringLiteral("STOKKODU")), QStringLiteral("A1"));
        // P3 is the responsible named just before, and P1 is the person who recorded the
        // complaint. Swapping the two fields would be caught here.
        EXPECT_EQ(w->dtDOF->text(QStringLiteral("ACILANSICILNO")), QStringLiteral("P3"));
        EXPECT_EQ(w->dtDOF->text(QStringLiteral("TESPITSICILNO")), QStringLiteral("P1"));
        EXPECT_EQ(w->dtDOF->text(QStringLiteral("DEPARTMANKODU")), QStringLiteral("D1"));
        EXPECT_EQ(w->dtDOF->value(QStringLiteral("MUSTERISIKAYET_ID")).toInt(), id);
        w->gezgin()->action(Nav::Refresh)->trigger(); // the save of the complaint mode
        dofId = w->dtDOF->value(QStringLiteral("ID")).toInt();
    });
    sikayetAc(2, id, [&](TfrmMusteriSikayet* w) {
        // When this call returns, the handler has finished and dofId is set, which is what makes
        // the comparison two lines down possible.
        w->dofBaslat();
        // The window shows the link the action wrote.
        EXPECT_EQ(w->dtSikayet->value(QStringLiteral("DUZELTID")).toInt(), dofId);
        EXPECT_FALSE(w->dtSikayet->text(QStringLiteral("DOFRAPORNO")).isEmpty());
    });
    // If the handler did not run or the save failed, dofId is still 0 and the comparisons below
    // would be pointless.
    ASSERT_GT(dofId, 0);
    // The report number is trimmed, because it is compared with the text of another column and
    // trailing blanks must not count.
    const QString no = deger(QStringLiteral("SELECT RAPORNO FROM DOFALIYETLER WHERE ID = %1").arg(dofId))
                           .toString()
                           .trimmed();
    EXPECT_EQ(link(id), QString::number(dofId) + u'|' + no);

    // Again: the same action, no second one; the number stays.
    ui_->ekran(QStringLiteral("TfrmDuzelticiFaaliyet"), [&](QDialog* d) {
        auto* w = qobject_cast<TfrmDuzelticiFaaliyet*>(d);
        // Browse instead of Insert shows that the window found the stored action and did not begin
        // a new one.
        EXPECT_EQ(w->dtDOF->state(), DataSet::Browse);
        EXPECT_EQ(w->dtDOF->value(QStringLiteral("ID")).toInt(), dofId);
    });
    sikayetAc(2, id, [&](TfrmMusteriSikayet* w) { w->dofBaslat(); });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOFALIYETLER")).toInt(), 1);
    EXPECT_EQ(link(id), QString::number(dofId) + u'|' + no);

    // Deleted from the action window: the link goes with it.
    ui_->ekran(QStringLiteral("TfrmDuzelticiFaaliyet"), [&](QDialog* d) {
        auto* w = qobject_cast<TfrmDuzelticiFaaliyet*>(d);
        // The reply to the delete question is queued before the delete is triggered, because the
        // question is asked in the middle of that call.
        ui_->cevaplar.push_back(QMessageBox::Yes);
        w->gezgin()->action(Nav::Delete)->trigger();
    });
    sikayetAc(2, id, [&](TfrmMusteriSikayet* w) {
        w->dofBaslat();
        // An empty link reads as 0 through toInt(). The complaint window must show it without
        // being reopened, although the action was deleted in another window.
        EXPECT_EQ(w->dtSikayet->value(QStringLiteral("DUZELTID")).toInt(), 0);
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOFALIYETLER")).toInt(), 0);
    EXPECT_EQ(link(id), QStringLiteral("0|"));
}

// When the complaint refuses the link, the action's save fails whole: neither the action nor the link.
TEST_F(MusteriSikayetTest, ARefusedLinkLeavesNeitherActionNorLink)
{
    // With P3 as responsible the start passes the check for one, so the failure below can only
    // come from the link.
    const int id = sikayetEkle(QStringLiteral("YONLENDIRILENSICILNO"), QStringLiteral("'P3'"));
    sql(QStringLiteral("CREATE EXCEPTION E_SIKAYET_RED 'bağlantı reddedildi'"));
    // The trigger imitates a complaint that cannot take the link. It raises its exception only
    // when DUZELTID is being filled, so other updates still pass, and position 9 lets triggers
    // with a lower position run first. The exception has to be created before it, because the
    // trigger names it.
    sql(QStringLiteral("CREATE TRIGGER SIKAYET_RED FOR DOFMUSTERISIKAYETI BEFORE UPDATE POSITION 9 AS BEGIN "
                       "IF (NEW.DUZELTID IS NOT NULL) THEN EXCEPTION E_SIKAYET_RED; END"));
    ui_->ekran(QStringLiteral("TfrmDuzelticiFaaliyet"), [&](QDialog* d) {
        auto* w = qobject_cast<TfrmDuzelticiFaaliyet*>(d);
        ASSERT_EQ(w->dtDOF->state(), DataSet::Insert);
        ui_->temizle();
        w->gezgin()->action(Nav::Refresh)->trigger();
        // The text raised by the database must reach the user, so the cause of the failed save is
        // visible and not just its result.
        EXPECT_TRUE(gosterilen().contains(QStringLiteral("bağlantı reddedildi")))
            << gosterilen().toStdString();
        EXPECT_EQ(w->KaydedildiOK, 0);
        // The refused action is still being entered after the failed save, so it is dropped before
        // the window closes.
        w->dtDOF->cancel();
    });
    // The window opens only here; the handler above was registered first and runs within this
    // call.
    sikayetAc(2, id, [&](TfrmMusteriSikayet* w) { w->dofBaslat(); });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOFALIYETLER")).toInt(), 0);
    EXPECT_EQ(link(id), QStringLiteral("0|"));
}

// Sections 2 to 10 follow the roles configured for item 20: closed to a user without one, on every road
// (a field, a code row); open to the recorder, and to a location responsible once named.
TEST_F(MusteriSikayetTest, SectionsFollowTheRolesOnEveryRoad)
{
    // Role 1 stands for the recorder and role 4 for a responsible of the location. P2 is neither
    // at first: P1 recorded the complaint and MUSSIKLOKASYON has no row for P2 yet.
    rolVer({1, 4});
    const int id = sikayetEkle();
    kullaniciP2({22004});
    sikayetAc(2, id, [&](TfrmMusteriSikayet* w) {
        EXPECT_TRUE(w->bolumKutusu(1)->isEnabled());
        EXPECT_FALSE(w->bolumKutusu(4)->isEnabled());
        EXPECT_FALSE(w->bolumKutusu(9)->isEnabled());
        // Editing itself is permitted, because section 1 lies in the same record. A forbidden
        // field is therefore caught at the post and not when the edit begins.
        ASSERT_TRUE(w->dtSikayet->edit());
        w->dtSikayet->setValue(QStringLiteral("YONLENDIRILENSICILNO"), QStringLiteral("P2"));
        ui_->temizle();
        EXPECT_FALSE(kivra::db::postAlone(w->dtSikayet));
        EXPECT_TRUE(gosterilen().contains(bolum::BolumDenetimi::retMesaji()));
        // The refused change has to be thrown away first, or the permitted edit of section 1 below
        // would carry it along and be refused too.
        w->dtSikayet->cancel();
        // Code rows are stored in tables of their own and do not pass through the complaint's
        // post, so they need this separate check.
        EXPECT_FALSE(w->dtCozumler->append());
        // Section 1 is everybody's.
        ASSERT_TRUE(w->dtSikayet->edit());
        w->dtSikayet->setValue(QStringLiteral("BILDIRMETARIHI"), QDate(2026, 5, 6));
        EXPECT_TRUE(kivra::db::postAlone(w->dtSikayet));
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOFMUSCOZUM")).toInt(), 0);
    // The later save of the date succeeded on the same record, so an empty responsible here means
    // the refused value did not slip through with it.
    EXPECT_TRUE(deger(QStringLiteral("SELECT YONLENDIRILENSICILNO FROM DOFMUSTERISIKAYETI")).isNull());

    // Named a responsible of the complaint's location, P2 may fill the sections.
    sql(QStringLiteral("INSERT INTO MUSSIKLOKASYON (LOKASYONKODU, SICILNO) VALUES ('IST', 'P2')"));
    // The window is opened again after the role was granted, and the rights are expected to be
    // worked out anew for this opening.
    sikayetAc(2, id, [&](TfrmMusteriSikayet* w) {
        EXPECT_TRUE(w->bolumKutusu(9)->isEnabled());
        ASSERT_TRUE(w->dtCozumler->append());
        w->dtCozumler->setValue(QStringLiteral("COZUMKODU"), QStringLiteral("Z1"));
        // The description has to appear as soon as the code is set, before the row is posted.
        EXPECT_EQ(w->dtCozumler->text(QStringLiteral("COZUMTANIMI")), QStringLiteral("Değişim"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtCozumler));
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT DOFMUSTERIID || '|' || COZUMKODU FROM DOFMUSCOZUM")),
              QStringList{QString::number(id) + QStringLiteral("|Z1")});
}

// A code row of a new, unsaved complaint saves the complaint first; the group shows its "DÖF?" flag.
TEST_F(MusteriSikayetTest, ACodeRowOfANewComplaintSavesTheComplaintFirst)
{
    // Role 1 is enough here, because the login P1 is itself the recorder of the complaint being
    // entered.
    rolVer({1});
    sikayetAc(1, 0, [&](TfrmMusteriSikayet* w) {
        ASSERT_EQ(w->dtSikayet->state(), DataSet::Insert);
        EXPECT_TRUE(w->bolumKutusu(8)->isEnabled());
        // The code row needs the id of its complaint, so append() must first save the one still
        // being entered. The change from Insert to Browse shows that it did.
        ASSERT_TRUE(w->dtGruplar->append());
        EXPECT_EQ(w->dtSikayet->state(), DataSet::Browse);
        w->dtGruplar->setValue(QStringLiteral("SIKAYETKODU"), QStringLiteral("G1"));
        EXPECT_EQ(w->dtGruplar->value(QStringLiteral("DOF")).toInt(), 1);
        EXPECT_TRUE(kivra::db::postAlone(w->dtGruplar));
    });
    // The join returns the row only if its DOFMUSTERIID belongs to a stored complaint, so a code
    // row saved without its parent would give an empty result.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT G.SIKAYETKODU FROM DOFMUSSIKGRUP G JOIN DOFMUSTERISIKAYETI S ON "
                                "S.ID = G.DOFMUSTERIID")),
        QStringList{QStringLiteral("G1")});
}

// Every code list of the complaints: a renamed code follows into the rows that use it; deleting a code
// in use is refused with the stored message and the row stays.
TEST_F(MusteriSikayetTest, CodeRenameCascadesAndDeleteInUseIsRefused)
{
    // E1 and K1 are used by the complaint itself; the other four codes are used by rows hanging on
    // it, which the loop below inserts.
    const int id =
        sikayetEkle(QStringLiteral("HATAKAYNAKKODU, ANASIKAYETKODU"), QStringLiteral("'E1', 'K1'"));
    for (const QString& s :
         {QStringLiteral("INSERT INTO DOFMUSSIKGRUP (DOFMUSTERIID, SIKAYETKODU) VALUES (%1, 'G1')"),
          QStringLiteral("INSERT INTO DOFMUSCOZUM (DOFMUSTERIID, COZUMKODU) VALUES (%1, 'Z1')"),
          QStringLiteral("INSERT INTO DOFMUSAKSIYON (DOFMUSTERIID, AKSIYONKODU) VALUES (%1, 'X1')"),
          QStringLiteral(
              "INSERT INTO DOFMUSTERSIKSORUMLU (SIKAYETID, SICILNO, SIKAYETKODU) VALUES (%1, 'P2', "
              "'S1')")})
        sql(s.arg(id));
    // sekme is the tab that holds the code list, eski the code to rename, and kisit the foreign
    // key that must block the delete.
    struct Durum {
        int sekme;
        const char* eski;
        const char* kullanan; // the column that uses the code, read back
        const char* kisit;
    };
    // Tabs 3, 5 and 8 have no case here. The tab numbers are positions in the definitions window,
    // so moving a tab means changing this table too.
    const QList<Durum> durumlar{
        {0, "G1", "SELECT SIKAYETKODU FROM DOFMUSSIKGRUP", "FK_DOFMUSSIKGRUP_1"},
        {1, "Z1", "SELECT COZUMKODU FROM DOFMUSCOZUM", "FK_DOFMUSCOZUM_1"},
        {2, "X1", "SELECT AKSIYONKODU FROM DOFMUSAKSIYON", "FK_DOFMUSAKSIYON_1"},
        {4, "S1", "SELECT SIKAYETKODU FROM DOFMUSTERSIKSORUMLU", "FK_DOFMUSTERSIKSORUMLU_1"},
        {6, "E1", "SELECT HATAKAYNAKKODU FROM DOFMUSTERISIKAYETI", "FK_DOFMUSTERISIKAYETI_2"},
        {7, "K1", "SELECT ANASIKAYETKODU FROM DOFMUSTERISIKAYETI", "FK_DOFMUSTERISIKAYETI_1"},
    };
    goster<TfrmMusteriServis>(QStringLiteral("TfrmMusteriServis"), 0, [&](TfrmMusteriServis* w) {
        for (const Durum& d : durumlar) {
            // The trace adds the code to a failure message, since the same lines run for six
            // different lists.
            SCOPED_TRACE(d.eski);
            DataSet* ds = w->sekmeVerisi(d.sekme);
            // The loop relies on the code being the first field of each list, which lets one body
            // serve lists whose columns have different names.
            const QString kodAlani = ds->fieldNames().value(0);
            ASSERT_TRUE(ds->locate(kodAlani, QLatin1String(d.eski)));
            ASSERT_TRUE(ds->edit());
            // The new code is the old one with an N added: G1 becomes G1N. The row that uses it
            // must read G1N too, although only the list was edited.
            ds->setValue(kodAlani, QLatin1String(d.eski) + QStringLiteral("N"));
            ASSERT_TRUE(kivra::db::postAlone(ds));
            EXPECT_EQ(deger(QLatin1String(d.kullanan)).toString().trimmed(), QLatin1String(d.eski) + u'N');

            ui_->temizle();
            ui_->cevaplar.push_back(QMessageBox::Yes);
            // The tab is brought to the front before its navigator is used, as a user would have
            // to do.
            w->sekmeler()->setCurrentIndex(d.sekme);
            w->sekmeGezgini(d.sekme)->trigger(Nav::Delete);
            EXPECT_TRUE(gosterilen().contains(QStringLiteral("soru: Kayıt Silinecektir..")));
            // The expected message is read from the table that holds one text for each constraint,
            // so rewording it there does not break the test.
            const QString mesaj =
                deger(QStringLiteral(
                          "SELECT MESSAGE_STRING FROM FIB$ERROR_MESSAGES WHERE CONSTRAINT_NAME = '%1'")
                          .arg(QLatin1String(d.kisit)))
                    .toString();
            // A search for an empty text succeeds in any string, so a missing message would make
            // the next check pass without proving anything.
            ASSERT_FALSE(mesaj.isEmpty());
            EXPECT_TRUE(gosterilen().contains(mesaj)) << gosterilen().toStdString();
            // The refused delete must also leave the data set on the same row; otherwise the
            // window would show a code as gone while the database still has it.
            EXPECT_EQ(ds->text(kodAlani).trimmed(), QLatin1String(d.eski) + u'N');
        }
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOFMUSSIKGRUPTANIM")).toInt(), 1);
}

// The definitions window: nine tabs; a new group keeps its "DÖF ?" tick over a reopening; a location
// responsible shows the person's names and gives complaint role 4; the rights of 22006 guard every tab.
TEST_F(MusteriSikayetTest, DefinitionsKeepTheirRowsUnderTheirRights)
{
    goster<TfrmMusteriServis>(QStringLiteral("TfrmMusteriServis"), 0, [&](TfrmMusteriServis* w) {
        EXPECT_EQ(w->sekmeler()->count(), 9);
        EXPECT_EQ(w->sekmeler()->tabText(3), QStringLiteral("Lokasyon Bazında Müşteri Şikayet Yetkilileri"));
        DataSet* gruplar = w->sekmeVerisi(0);
        ASSERT_TRUE(gruplar->append());
        gruplar->setValue(QStringLiteral("SIKAYETKODU"), QStringLiteral("G2"));
        gruplar->setValue(QStringLiteral("SIKAYETTANIMI"), QStringLiteral("Renk"));
        gruplar->setValue(QStringLiteral("DOF"), 1);
        EXPECT_TRUE(kivra::db::postAlone(gruplar));

        // The location is chosen first and the new row is not told which one it belongs to. IST in
        // the final SQL check proves that it came from the current location.
        ASSERT_TRUE(w->dtLokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("IST")));
        ASSERT_TRUE(w->dtSorumlular->append());
        w->dtSorumlular->setValue(QStringLiteral("SICILNO"), QStringLiteral("P3"));
        // Both names follow from the personnel number as soon as it is set, before the post.
        EXPECT_EQ(w->dtSorumlular->text(QStringLiteral("ADI")), QStringLiteral("Mehmet"));
        EXPECT_EQ(w->dtSorumlular->text(QStringLiteral("SOYADI")), QStringLiteral("Öz"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtSorumlular));
    });
    // A second opening reads the lists again, so the tick found here comes from the stored row and
    // not from the data set edited above.
    goster<TfrmMusteriServis>(QStringLiteral("TfrmMusteriServis"), 0, [&](TfrmMusteriServis* w) {
        DataSet* gruplar = w->sekmeVerisi(0);
        ASSERT_TRUE(gruplar->locate(QStringLiteral("SIKAYETKODU"), QStringLiteral("G2")));
        EXPECT_EQ(gruplar->value(QStringLiteral("DOF")).toInt(), 1);
    });
    EXPECT_EQ(cikti(QStringLiteral("SP_MUSLOKYETKI('P3', 'IST')")).toInt(), 1);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT LOKASYONKODU || '|' || SICILNO FROM MUSSIKLOKASYON")),
              QStringList{QStringLiteral("IST|P3")});

    // EKLE and SIL are the rights taken from P2 on form 22006, so both adding and deleting must be
    // refused.
    kullaniciP2({22006}, 22006, {QStringLiteral("EKLE"), QStringLiteral("SIL")});
    goster<TfrmMusteriServis>(QStringLiteral("TfrmMusteriServis"), 0, [&](TfrmMusteriServis* w) {
        ui_->temizle();
        EXPECT_FALSE(w->sekmeVerisi(1)->append());
        EXPECT_FALSE(w->dtSorumlular->append());
        // The Yes is queued although the refusal should come before the question. If the delete
        // got that far it would be confirmed, and the final count would fall below 2.
        ui_->cevaplar.push_back(QMessageBox::Yes);
        w->sekmeGezgini(0)->trigger(Nav::Delete);
        // Three forbidden actions were tried, and at least two must have told the user about the
        // missing right; what matters for the data is the count below.
        EXPECT_GE(ui_->gosterilenler.filter(QStringLiteral("Hakkına Sahip Değilsiniz")).size(), 2)
            << gosterilen().toStdString();
    });
    // G1 from the set-up and G2 from this test are still there.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOFMUSSIKGRUPTANIM")).toInt(), 2);
}

// The list: one row per complaint with the names, item, service and customer texts computed in the one
// query; the picker hands back the number; the report items follow the user's rights of 22005.
TEST_F(MusteriSikayetTest, ListComputesItsColumnsAndPicks)
{
    // Different persons are put in the three roles (P1 recorder, P2 assessor, P3 responsible), so
    // names mixed up between the columns would show.
    const int id = sikayetEkle(
        QStringLiteral("STOKKODU, ANAHIZMETKODU, DETAYHIZMETKODU, MUSTERIKODU, DEGERLENDIRENSICILNO, "
                       "YONLENDIRILENSICILNO, OK"),
        QStringLiteral("'A1', 'H', 'H1', 'C1', 'P2', 'P3', 1"));
    const QString no =
        deger(QStringLiteral("SELECT MUSTERISIKAYETNO FROM DOFMUSTERISIKAYETI WHERE ID = %1").arg(id))
            .toString();
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT KAYITEDENADISOYADI, STOKTANIMI, DETAYHIZMETTANIMI, MUSTERITANIMI, "
                                "DEGERLENDIRENADISOYADI, YONLENDIRILENADISOYADI, OK FROM "
                                "SP_DOFMUSTERISIKAYELISTESI")),
        QStringList{QStringLiteral("Ali Şahin|Vida M8|Yağ Değişimi|Acme Ltd.|Ayşe Çelik|Mehmet Öz|1")});

    // In picker mode, activating a row ends the choice and leaves the result in the window object.
    // goster() returns that object, so SecimOK and MusteriSikayetNo can be read after the window
    // has closed.
    auto* liste = goster<TfrmMusteriSikayetListesi>(QStringLiteral("TfrmMusteriSikayetListesi"),
                                                    TfrmMusteriSikayetListesi::Secici,
                                                    [&](TfrmMusteriSikayetListesi* w) {
                                                        ASSERT_EQ(w->liste()->rowCount(), 1);
                                                        EXPECT_FALSE(w->izgara()->isSortingEnabled());
                                                        emit w->izgara()->rowActivated(0);
                                                    });
    EXPECT_EQ(liste->SecimOK, 1);
    EXPECT_EQ(liste->MusteriSikayetNo, no);

    // Mode 0 opens the complaint of the row.
    int acilan = 0;
    ui_->ekran(QStringLiteral("TfrmMusteriSikayet"), [&](QDialog* d) {
        acilan = qobject_cast<TfrmMusteriSikayet*>(d)->dtSikayet->value(QStringLiteral("ID")).toInt();
    });
    goster<TfrmMusteriSikayetListesi>(
        QStringLiteral("TfrmMusteriSikayetListesi"), 0,
        [&](TfrmMusteriSikayetListesi* w) { emit w->izgara()->rowActivated(0); });
    EXPECT_EQ(acilan, id);
    // liste still points to the window used for the pick. Opening it in mode 0 must leave SecimOK
    // at 0, or the earlier choice would look like a new one.
    EXPECT_EQ(liste->SecimOK, 0);

    // A plain user without report rights sees the report items disabled; the print right enables "Yazdır".
    kullaniciP2({22005, 22004});
    // Opens the list afresh on each call and reports whether the first report item is enabled. The
    // window must be new each time, because the right is changed between the two calls.
    const auto yazdir = [&] {
        bool acik = false;
        goster<TfrmMusteriSikayetListesi>(
            QStringLiteral("TfrmMusteriSikayetListesi"), 0,
            [&](TfrmMusteriSikayetListesi* w) { acik = w->raporMenusu->actions().value(0)->isEnabled(); });
        return acik;
    };
    EXPECT_FALSE(yazdir());
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET PRINT = 1 WHERE SICILNO = 'P2' AND FORMID = 22005"));
    EXPECT_TRUE(yazdir());
}

// Tens of thousands of complaints open at once: the list reads them in one pass.
TEST_F(MusteriSikayetTest, ListOpensManyComplaintsAtOnce)
{
    sql(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20000) DO BEGIN "
        "INSERT INTO DOFMUSTERISIKAYETI (KAYITSICILNO, STOKKODU, MUSTERIKODU, YONLENDIRILENSICILNO) "
        "VALUES ('P1', 'A1', 'C1', 'P2'); I = I + 1; END END"));
    // The clock starts after the inserts and measures the opening of the list, not the
    // preparation.
    QElapsedTimer saat;
    saat.start();
    goster<TfrmMusteriSikayetListesi>(
        QStringLiteral("TfrmMusteriSikayetListesi"), 0, [&](TfrmMusteriSikayetListesi* w) {
            EXPECT_EQ(w->liste()->rowCount(), 20000);
            // Reading the customer name in the last row, index 19999, makes sure the computed
            // columns reach the end of the list and not just the first screen.
            EXPECT_EQ(
                w->liste()->value(19999, w->liste()->fieldIndex(QStringLiteral("MUSTERITANIMI"))).toString(),
                QStringLiteral("Acme Ltd."));
        });
    // The limit is 15000 milliseconds. It is generous for reading in one pass, while extra queries
    // for each of the 20000 rows would add up against it.
    EXPECT_LT(saat.elapsed(), 15000);
}

// The windows as a user sees them, at the smallest screen they must fit.
TEST_F(MusteriSikayetTest, WindowsAsTheUserSeesThem)
{
    rolVer({1});
    // The complaint gets an item, customer, responsible and main code, so the picture shows filled
    // fields and their texts instead of an empty form.
    const int id = sikayetEkle(QStringLiteral("STOKKODU, MUSTERIKODU, YONLENDIRILENSICILNO, ANASIKAYETKODU"),
                               QStringLiteral("'A1', 'C1', 'P3', 'K1'"));
    sql(QStringLiteral("INSERT INTO DOFMUSSIKGRUP (DOFMUSTERIID, SIKAYETKODU) VALUES (%1, 'G1')").arg(id));
    // A second complaint gives the lists more than one row and makes the order checked below
    // meaningful.
    sikayetEkle(QStringLiteral("STOKKODU, MUSTERIKODU"), QStringLiteral("'A1', 'C1'"));
    sikayetAc(2, id, [&](TfrmMusteriSikayet* w) { ekranGoruntusu(w, QStringLiteral("MusteriSikayet")); });
    // Every complaint is listed in number order on the last tab, where "Ara ve Bul" finds one.
    sikayetAc(1, 0, [&](TfrmMusteriSikayet* w) {
        QTabWidget* t = w->sekmeler();
        // The tab is addressed as the last one, and its title is checked first, so a tab added
        // behind it stops the handler before a wrong picture is taken.
        ASSERT_EQ(t->tabText(t->count() - 1), QStringLiteral("Şikayet Listesi"));
        t->setCurrentIndex(t->count() - 1);
        // Row 0 must be the complaint stored first, which holds the lower number, even though the
        // window was opened to enter a new one.
        EXPECT_EQ(w->dtSikayet->value(0, w->dtSikayet->fieldIndex(QStringLiteral("ID"))).toInt(), id);
        ekranGoruntusu(w, QStringLiteral("MusteriSikayetListeSekmesi"));
    });
    goster<TfrmMusteriSikayetListesi>(
        QStringLiteral("TfrmMusteriSikayetListesi"), 0,
        [&](TfrmMusteriSikayetListesi* w) { ekranGoruntusu(w, QStringLiteral("MusteriSikayetListesi")); });
    goster<TfrmMusteriServis>(QStringLiteral("TfrmMusteriServis"), 0, [&](TfrmMusteriServis* w) {
        // The tab is selected by its named constant, and before the picture is taken, so the
        // picture shows the location responsibles.
        w->sekmeler()->setCurrentIndex(TfrmMusteriServis::LokasyonSekmesi);
        ekranGoruntusu(w, QStringLiteral("MusteriServis"));
    });
}
