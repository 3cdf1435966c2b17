/*
 * Drives the corrective action window and its follow-up list against a test database and checks
 * the outcome by SQL. A record is prepared with plain statements, the window is opened in a mode
 * with a lambda that acts while it is on screen, and the stored rows are read afterwards. Handlers
 * for windows and answers to questions are queued on ui_ before the step that needs them. Messages
 * collect there too, so a test clears them before it looks for a new one. The form instance
 * outlives its closing, which lets result fields be read later.
 */
#include "KaliteTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/FbStatement.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "quality/TfrmDuzelticiFaaliyet.h"
#include "quality/TfrmDuzelticiTakibi.h"
#include "quality/rules/BolumYetkisi.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using kivra::db::DataSet;
using Nav = kivra::widgets::DataNavigator;

namespace
{
// One key for two registries: the form instance is fetched by this name, and ui_ finds the handler
// for a shown window by it.
const QString kSinif = QStringLiteral("TfrmDuzelticiFaaliyet");

// The ids of a list in its order.
QStringList satirlarOf(KivraListeForm* w)
{
    QStringList idler;
    // The rows are read in the order the list holds them, so a comparison with the result checks
    // the sorting as well as the selection.
    for (int r = 0; r < w->liste()->rowCount(); ++r)
        idler << w->liste()->value(r, w->liste()->fieldIndex(QStringLiteral("ID"))).toString();
    return idler;
}
} // namespace

// The helpers write by plain SQL and leave out the report number, the date and the notifications.
// Where a test still finds these after dofEkle, they come from the database and not from the
// window.
class DuzelticiFaaliyetTest : public KaliteTest
{
protected:
    // Shows the action window in a mode for a record id, acts in it and closes it.
    TfrmDuzelticiFaaliyet* ac(int mod, int kayit, const std::function<void(TfrmDuzelticiFaaliyet*)>& act,
                              const std::function<void(TfrmDuzelticiFaaliyet*)>& hazirla = {})
    {
        // The same instance serves each opening of the window, so fields set in one showing are
        // still there at the next unless the window resets them.
        auto* w = qobject_cast<TfrmDuzelticiFaaliyet*>(dmo_->formlar().instance(kSinif));
        // KayitID has to be set before the window is shown. In mode 2 it is the ID of an action,
        // in the source modes the ID of the source record, and mode 1 is opened with 0.
        w->KayitID = kayit;
        // hazirla fills input fields while the window is still closed; act runs later, when the
        // record is loaded and on screen.
        if (hazirla) hazirla(w);
        return goster<TfrmDuzelticiFaaliyet>(kSinif, mod, act);
    }
    // A saved action: follow-up P2, opened to `acilan`, at a location, for a complaint.
    int dofEkle(const QString& acilan = QString(), const QString& lokasyon = QString(), int sikayet = 0)
    {
        // The scope covers the insert and the reading of its returned ID; without the commit at
        // the end the row would not be kept for the window to find.
        kivra::db::TransactionScope birim(dmo_->pData().connectionName());
        QSqlQuery q(dmo_->pData());
        q.prepare(
            QStringLiteral("INSERT INTO DOFALIYETLER (TAKIPSICILNO, ACILANSICILNO, LOKASYONKODU, "
                           "MUSTERISIKAYET_ID, TESPITSICILNO) VALUES ('P2', ?, ?, ?, 'P1') RETURNING ID"));
        // Empty arguments are bound as NULL and not as empty text, because the notifications
        // depend on whether a person is named at all.
        q.addBindValue(acilan.isEmpty() ? QVariant() : acilan);
        q.addBindValue(lokasyon.isEmpty() ? QVariant() : lokasyon);
        q.addBindValue(sikayet ? QVariant(sikayet) : QVariant());
        // EXPECT is used here because the ASSERT macros return without a value and do not compile
        // in a function that returns int. After a failed insert the ID is 0.
        EXPECT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        const int id = q.value(0).toInt();
        EXPECT_TRUE(birim.commit());
        return id;
    }
    // The last number the series has given. Tests compare it before and after a step, so they do
    // not depend on where the series starts.
    int seriSonNo()
    {
        return deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 4")).toInt();
    }
    // Notification rows of an action: "kind:person" for the opened-to and follow-up rows.
    QStringList bildirimler(int id)
    {
        // The kind is told by which of the two ID columns is filled. Sorting the joined text puts
        // the A row before the T row, which gives the tests a fixed order to compare with.
        return satirlar(
            QStringLiteral("SELECT IIF(DOF_ACILAN_ID IS NOT NULL, 'A', 'T') || ':' || SICILNO FROM "
                           "BILGILENDIRME WHERE DOF_ACILAN_ID = %1 OR DOF_TAKIP_ID = %1 ORDER BY 1")
                .arg(id));
    }
    // Gives a role the right to write a section. The ITEMNO column means two things here: in
    // DOFKAYITGRUP it picks the section, in the new row it holds the role. rolVer(60, 1) thus
    // opens section 60 to role 1; a section number that does not exist inserts nothing and raises
    // no error.
    void rolVer(int itemNo, int rol)
    {
        sql(QStringLiteral(
                "INSERT INTO DOFKAYITYETKILI (GRUPID, YETKITANIMI, ITEMNO) SELECT ID, 'x', %1 FROM "
                "DOFKAYITGRUP WHERE ITEMNO = %2")
                .arg(rol)
                .arg(itemNo));
    }
};

// The series gives the number once, at the insert; the notifications follow the two persons through
// insert, change, clearing, naming again and delete.
TEST_F(DuzelticiFaaliyetTest, NumbersOnceAndNotificationsFollowThePersons)
{
    const int once = seriSonNo();
    const int id = dofEkle(QStringLiteral("P3"));
    EXPECT_EQ(seriSonNo(), once + 1);
    const QString no =
        deger(QStringLiteral("SELECT RAPORNO FROM DOFALIYETLER WHERE ID = %1").arg(id)).toString();
    // The escaped pair is a single backslash, so in the year 2027 the number has to end with
    // \2027.
    EXPECT_TRUE(no.endsWith(QStringLiteral("\\") + QString::number(QDate::currentDate().year())))
        << no.toStdString();
    // The insert names no TARIH, so the value is filled in by the database, and it is compared
    // with the database's own date, not the test machine's.
    EXPECT_EQ(deger(QStringLiteral("SELECT TARIH FROM DOFALIYETLER WHERE ID = %1").arg(id)).toDate(),
              deger(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate());

    // One change to the action and the notification rows expected after it; a null change checks
    // the state the insert left.
    struct Adim {
        const char* degisiklik;
        QStringList beklenen;
    };
    // The steps build on one another and their order matters. The last but one changes the
    // follow-up person to P1 and leaves A:P3 from the step before it; the last one touches neither
    // person, so the same two rows must still be there.
    const QList<Adim> adimlar{
        {nullptr, {QStringLiteral("A:P3"), QStringLiteral("T:P2")}},
        {"ACILANSICILNO = 'P1'", {QStringLiteral("A:P1"), QStringLiteral("T:P2")}},
        {"ACILANSICILNO = NULL", {QStringLiteral("T:P2")}},
        {"ACILANSICILNO = 'P3'", {QStringLiteral("A:P3"), QStringLiteral("T:P2")}},
        {"TAKIPSICILNO = 'P1'", {QStringLiteral("A:P3"), QStringLiteral("T:P1")}},
        {"OZELKODI = 'X'", {QStringLiteral("A:P3"), QStringLiteral("T:P1")}},
    };
    for (const Adim& a : adimlar) {
        if (a.degisiklik) {
            // A failed update ends the test at once, since the later steps would compare against a
            // state that was not reached.
            ASSERT_TRUE(kivra::db::execInUnit(
                dmo_->pData().connectionName(),
                QStringLiteral("UPDATE DOFALIYETLER SET %1 WHERE ID = ?").arg(QLatin1String(a.degisiklik)),
                {id}));
        }
        EXPECT_EQ(bildirimler(id), a.beklenen) << (a.degisiklik ? a.degisiklik : "insert");
    }
    // Five updates have run by now, and the counter must still stand one above its start.
    EXPECT_EQ(seriSonNo(), once + 1); // updates take no number
    // The text names the report number; a changed person keeps one row.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ACIKLAMA FROM BILGILENDIRME WHERE DOF_ACILAN_ID = %1").arg(id))
            .toString(),
        no + QStringLiteral("nolu DÜzeltici Faaliyetin Tarafınızca İncelenerek,Aksiyonun Belirlenmesi ve "
                            "Kapatılması Gerekmektedir..."));
    // The notifications are not deleted here by hand; they have to go with the action.
    ASSERT_TRUE(kivra::db::execInUnit(dmo_->pData().connectionName(),
                                      QStringLiteral("DELETE FROM DOFALIYETLER WHERE ID = ?"), {id}));
    EXPECT_TRUE(bildirimler(id).isEmpty());
}

// A new action from the menu: the detector is the user, the date the server's, the follow-up person is
// required (D2 off); a previewed number that is cancelled burns nothing; the saved action takes the
// series' number.
TEST_F(DuzelticiFaaliyetTest, NewActionFromTheMenuSavesWithTheSeriesNumber)
{
    rolVer(50, 1); // the detector names the follow-up person
    const int once = seriSonNo();
    ac(1, 0, [&](TfrmDuzelticiFaaliyet* w) {
        ASSERT_EQ(w->dtDOF->state(), DataSet::Insert);
        EXPECT_EQ(w->dtDOF->text(QStringLiteral("TESPITSICILNO")), QStringLiteral("P1"));
        EXPECT_EQ(w->dtDOF->text(QStringLiteral("KAYNAK")), QStringLiteral("DÖF"));
        EXPECT_EQ(w->dtDOF->value(QStringLiteral("TARIH")).toDate(), dmo_->SunucuZamani().date());
        EXPECT_TRUE(w->raporNoDugmesi()->isEnabled());
        // The click fills RAPORNO with a preview only. The counter read after the window has
        // closed shows whether it took the number out of the series.
        w->raporNoDugmesi()->click();
        EXPECT_FALSE(w->dtDOF->text(QStringLiteral("RAPORNO")).isEmpty());
        w->gezgin()->trigger(Nav::Cancel);
    });
    EXPECT_EQ(seriSonNo(), once); // the preview took nothing

    ac(1, 0, [&](TfrmDuzelticiFaaliyet* w) {
        ASSERT_EQ(w->dtDOF->state(), DataSet::Insert);
        EXPECT_TRUE(w->dtDOF->text(QStringLiteral("TAKIPSICILNO")).isEmpty());
        w->dtDOF->setValue(QStringLiteral("GENELACIKLAMA"), QStringLiteral("Çatlak kapak"));
        // Messages of earlier steps are dropped, so that the text looked for below can only come
        // from this post.
        ui_->temizle();
        EXPECT_FALSE(kivra::db::postAlone(w->dtDOF));
        EXPECT_TRUE(
            ui_->gosterilenler.join(u'\n').contains(QStringLiteral("DÖF Takip Sorumlusu Seçilmelidir")))
            << ui_->gosterilenler.join(u'\n').toStdString();
        // The refused post leaves the record in insert state, so the missing person can be filled
        // in and the same record posted again.
        EXPECT_EQ(w->dtDOF->state(), DataSet::Insert);
        w->dtDOF->setValue(QStringLiteral("TAKIPSICILNO"), QStringLiteral("P2"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtDOF));
        EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(QStringLiteral("DÖF Verileri Kayıt Edilmiş")));
        // A saved action has its final number, so the preview button is closed.
        EXPECT_FALSE(w->raporNoDugmesi()->isEnabled());
    });
    EXPECT_EQ(seriSonNo(), once + 1);
    // The comparison is with a list of exactly one row, which also shows that the cancelled action
    // above left nothing in the table.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT RAPORNO || '|' || TESPITSICILNO || '|' || TAKIPSICILNO FROM "
                                      "DOFALIYETLER")),
              QStringList{deger(QStringLiteral("SELECT RAPORNO FROM DOFALIYETLER")).toString().trimmed() +
                          QStringLiteral("|P1|P2")});
}

// Each source mode: the first opening creates the action of the source record, the refresh saves it and
// reports it back; the second opening from the same source shows the same action and creates none.
TEST_F(DuzelticiFaaliyetTest, SourceModesCreateOnceAndFindTheSecondTime)
{
    // With D2 at 1 the action may be saved without a follow-up person. No step of this test names
    // one, so the saves below would be refused otherwise.
    sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET D2 = 1"));
    struct Durum {
        int mod;
        const char* kolon;
        QString kaynak;
    };
    // For each mode, the column that ties the action to its source and the text expected in
    // KAYNAK. GirdiKaynak is handed in for all modes, but only mode 20 expects that same text; the
    // others must keep their own.
    const QList<Durum> durumlar{
        {4, "MUSTERISIKAYET_ID", QStringLiteral("MÜŞTERİ ŞİKAYET")},
        {5, "ISG_ID", QStringLiteral("ISG RISK")},
        {9, "IHLAL_ID", QStringLiteral("IHLALLER")},
        {10, "RISK_ID", QStringLiteral("RISK ANALIZI")},
        {17, "RAMAKKALA_ID", QStringLiteral("RAMAK KALA")},
        {19, "ISKAZA_ID", QStringLiteral("İŞ KAZASI")},
        {20, "ARACKAZA_ID", QStringLiteral("ARAÇ")},
        {21, "DISKAYNAKDENETIM_ID", QStringLiteral("DIŞ DENETİM")},
    };
    for (const Durum& d : durumlar) {
        // Adds the mode to each failure message inside the loop, as the checks are the same for
        // all of them.
        SCOPED_TRACE(d.mod);
        // Each mode gets a source ID of its own, for example 704 for mode 4 and 710 for mode 10.
        // The checks after the loop use these two numbers again.
        const int kaynakId = 700 + d.mod;
        auto* w = ac(
            d.mod, kaynakId,
            [&](TfrmDuzelticiFaaliyet* w) {
                ASSERT_EQ(w->dtDOF->state(), DataSet::Insert);
                EXPECT_EQ(w->dtDOF->text(QStringLiteral("KAYNAK")), d.kaynak);
                w->gezgin()->action(Nav::Refresh)->trigger(); // the save button of a source mode
            },
            [](TfrmDuzelticiFaaliyet* w) { w->GirdiKaynak = QStringLiteral("ARAÇ"); });
        // Read after the window has closed: this is how the caller that opened it learns that an
        // action was saved, with its ID and report number.
        EXPECT_EQ(w->KaydedildiOK, 1);
        const int id = w->DOFID;
        EXPECT_GT(id, 0);
        EXPECT_FALSE(w->DOFRaporNo.isEmpty());
        EXPECT_EQ(deger(QStringLiteral("SELECT ID FROM DOFALIYETLER WHERE %1 = %2")
                            .arg(QLatin1String(d.kolon))
                            .arg(kaynakId))
                      .toInt(),
                  id);
        // The same source ID is passed again, not the ID of the action. The window has to find the
        // action through the source column and come up in browse state instead of insert.
        ac(d.mod, kaynakId, [&](TfrmDuzelticiFaaliyet* w) {
            EXPECT_EQ(w->dtDOF->state(), DataSet::Browse);
            EXPECT_EQ(w->dtDOF->value(QStringLiteral("ID")).toInt(), id);
            EXPECT_EQ(w->KaydedildiOK, 0); // cleared on show
        });
        // A second opening that inserted another action for this source would give 2 here.
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOFALIYETLER WHERE %1 = %2")
                            .arg(QLatin1String(d.kolon))
                            .arg(kaynakId))
                      .toInt(),
                  1);
    }
    // Mode 4 reduces the navigator; mode 10 does not; after a mode 2 showing a source mode still finds.
    const int sikayetDof =
        deger(QStringLiteral("SELECT ID FROM DOFALIYETLER WHERE MUSTERISIKAYET_ID = 704")).toInt();
    // Mode 2 expects the ID of the action itself, so it is looked up from the source ID 710 first.
    ac(2, deger(QStringLiteral("SELECT ID FROM DOFALIYETLER WHERE RISK_ID = 710")).toInt(),
       [](TfrmDuzelticiFaaliyet* w) { EXPECT_TRUE(w->gezgin()->action(Nav::Next)->isVisible()); });
    // Opened right after a mode 2 showing, so anything that showing left in the shared instance
    // must not keep the source search from finding 704.
    ac(4, 704, [&](TfrmDuzelticiFaaliyet* w) {
        EXPECT_EQ(w->dtDOF->value(QStringLiteral("ID")).toInt(), sikayetDof);
        EXPECT_FALSE(w->gezgin()->action(Nav::Next)->isVisible());
        EXPECT_TRUE(w->gezgin()->action(Nav::Delete)->isVisible());
        // The question is asked while the delete is running, so its answer has to be queued before
        // the trigger.
        ui_->cevaplar.push_back(QMessageBox::Yes);
        w->gezgin()->action(Nav::Delete)->trigger();
    });
    auto* w = qobject_cast<TfrmDuzelticiFaaliyet*>(dmo_->formlar().instance(kSinif));
    // The deletion is reported back through the instance in the same way as a save, and is read
    // after the window has closed.
    EXPECT_EQ(w->SilindiOK, 1);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM DOFALIYETLER WHERE MUSTERISIKAYET_ID = 704")).toInt(), 0);
}

// A mode 2 id that finds nothing says so and shows no other action.
TEST_F(DuzelticiFaaliyetTest, MissingIdOpensNothing)
{
    // An action must exist, or the empty window below would prove nothing: the check is that 999
    // does not fall back to some other record.
    dofEkle();
    ac(2, 999, [](TfrmDuzelticiFaaliyet* w) { EXPECT_EQ(w->dtDOF->rowCount(), 0); });
    EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(QStringLiteral("Bulunamamıştır")));
}

// Sections follow the user's roles on the action, and a post that changed a closed section is refused
// whatever road changed it; the approval stamps the user and the server time.
TEST_F(DuzelticiFaaliyetTest, SectionsOpenByRoleAndRefuseWritesWhenClosed)
{
    rolVer(30, 2); // nonconformity: the opened-to person
    rolVer(60, 1); // details: the detector
    // The detector is P1, the follow-up person P2 and the opened-to person P3.
    const int id = dofEkle(QStringLiteral("P3"));
    // The user is now P2, who is neither detector nor opened-to person of this action. The roles
    // given above therefore do not fit, and sections 30 and 60 must be closed.
    kullaniciP2({1200});
    ac(2, id, [&](TfrmDuzelticiFaaliyet* w) {
        EXPECT_TRUE(w->bolumKutusu(10)->isEnabled());
        EXPECT_FALSE(w->bolumKutusu(30)->isEnabled());
        EXPECT_FALSE(w->bolumKutusu(60)->isEnabled());
        EXPECT_FALSE(w->bolumKutusu(100)->isEnabled()); // no approval right
        // Editing the record as a whole is allowed. The value is set on the data set, past the
        // disabled box, so the check that refuses it has to sit in the post.
        ASSERT_TRUE(w->dtDOF->edit());
        w->dtDOF->setValue(QStringLiteral("UYGUNSUZLUK"), QStringLiteral("yazılmamalı"));
        ui_->temizle();
        EXPECT_FALSE(kivra::db::postAlone(w->dtDOF));
        EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(bolum::BolumDenetimi::retMesaji()));
        // Without the cancel the refused value would stay in the record and make the next post
        // fail too.
        w->dtDOF->cancel();
        // Section 1 is everybody's.
        ASSERT_TRUE(w->dtDOF->edit());
        w->dtDOF->setValue(QStringLiteral("GENELACIKLAMA"), QStringLiteral("genel"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtDOF));
    });
    // The later post of the permitted field must not have carried the refused value into the
    // database.
    EXPECT_TRUE(deger(QStringLiteral("SELECT UYGUNSUZLUK FROM DOFALIYETLER WHERE ID = %1").arg(id)).isNull());

    // Opened to P2: section 3 opens; the management representative approves.
    sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET YONETIMTEMSILCISICILNO = 'P2'"));
    // P2 becomes the opened-to person and so holds role 2, the one section 30 was given to. The
    // window is opened again to work with the new state.
    ASSERT_TRUE(kivra::db::execInUnit(
        dmo_->pData().connectionName(),
        QStringLiteral("UPDATE DOFALIYETLER SET ACILANSICILNO = 'P2' WHERE ID = ?"), {id}));
    ac(2, id, [&](TfrmDuzelticiFaaliyet* w) {
        EXPECT_TRUE(w->bolumKutusu(30)->isEnabled());
        EXPECT_TRUE(w->bolumKutusu(100)->isEnabled());
        ASSERT_TRUE(w->dtDOF->edit());
        w->dtDOF->setValue(QStringLiteral("UYGUNSUZLUK"), QStringLiteral("çapak"));
        // "Onay Verilmedi" stamps too.
        w->acmaOnayGrubu()->button(1)->click();
        EXPECT_TRUE(kivra::db::postAlone(w->dtDOF));
    });
    // The approval time cannot be known in advance, so the query only turns its presence into 1.
    // The expected row reads: text, choice 1, approver P2, time present.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT UYGUNSUZLUK, DOFACILMAONAYI, DOFACILMAONAYIVERENSICILNO, "
                                "IIF(DOFACILMAONAYZAMANI IS NOT NULL, 1, 0) FROM DOFALIYETLER WHERE ID = %1")
                     .arg(id)),
        QStringList{QStringLiteral("çapak|1|P2|1")});
}

// With D3 on, an action of another location is locked for a user without the unconditional right: the
// action, its persons and its attachments refuse every write; the unconditional right lifts the lock.
TEST_F(DuzelticiFaaliyetTest, LocationLockRefusesEveryWritePath)
{
    sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET D3 = 1"));
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('IST', 'İstanbul')"));
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('ANK', 'Ankara')"));
    // The user's location is IST and the action's is ANK; it is this difference that locks the
    // action.
    sql(QStringLiteral("UPDATE PERSONEL SET LOKASYONKODU = 'IST' WHERE SICILNO = 'P2'"));
    const int id = dofEkle(QString(), QStringLiteral("ANK"));
    kullaniciP2({1200});
    const QString mesaj = QStringLiteral("Lokasyon Müdahale Yetkiniz Yoktur..");
    ac(2, id, [&](TfrmDuzelticiFaaliyet* w) {
        EXPECT_TRUE(w->lokasyonKilidi());
        ui_->temizle();
        EXPECT_FALSE(w->dtDOF->edit());
        EXPECT_FALSE(w->dtKisiler->append());
        EXPECT_FALSE(w->dtDOF->remove());
        // Edit, append and remove are three refused attempts, and each must give the message once.
        // The list was cleared just before, so the count is exactly 3.
        EXPECT_EQ(ui_->gosterilenler.filter(mesaj).size(), 3) << ui_->gosterilenler.join(u'\n').toStdString();
    });
    // The locations stay different; the row in this table alone lifts the lock at the next
    // opening.
    sql(QStringLiteral("INSERT INTO DOFSORGUSUZYETKI (SICILNO) VALUES ('P2')"));
    ac(2, id, [&](TfrmDuzelticiFaaliyet* w) {
        EXPECT_FALSE(w->lokasyonKilidi());
        ASSERT_TRUE(w->dtKisiler->append());
        w->dtKisiler->setValue(QStringLiteral("SICILNO"), QStringLiteral("P3"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtKisiler));
    });
    // The test filled in the person only. DOFID must have come from the action shown in the
    // window.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT DOFID || '|' || SICILNO FROM DOFKISILER")),
              QStringList{QString::number(id) + QStringLiteral("|P3")});
}

// The result "DÖF Tekrarı" of an action that a follow-on action repeats cannot be changed.
TEST_F(DuzelticiFaaliyetTest, RepeatedResultIsLockedWhileAFollowOnExists)
{
    // The user is P1, the detector of an action made by dofEkle, so role 1 opens the result
    // section for the clicks below.
    rolVer(90, 1);
    const int id = dofEkle();
    // No action numbered DF99 exists in the table. A filled SONRAKIRAPORNO is enough to lock the
    // result.
    ASSERT_TRUE(kivra::db::execInUnit(
        dmo_->pData().connectionName(),
        QStringLiteral("UPDATE DOFALIYETLER SET SONUC = 1, OK = 0, SONRAKIRAPORNO = 'DF99' WHERE ID = ?"),
        {id}));
    ac(2, id, [&](TfrmDuzelticiFaaliyet* w) {
        ASSERT_TRUE(w->bolumKutusu(90)->isEnabled());
        ui_->temizle();
        QTest::mouseClick(w->sonucGrubu()->button(0), Qt::LeftButton);
        // The click on the other button must be taken back, leaving the stored result at 1.
        EXPECT_EQ(w->dtDOF->value(QStringLiteral("SONUC")).toInt(), 1);
        EXPECT_TRUE(
            ui_->gosterilenler.join(u'\n').contains(QStringLiteral("Bu DÖF'e bağlantılı başka bir DÖF")));
    });
    // With the link removed, the same click has to go through, which shows that the lock hung on
    // this field.
    ASSERT_TRUE(kivra::db::execInUnit(
        dmo_->pData().connectionName(),
        QStringLiteral("UPDATE DOFALIYETLER SET SONRAKIRAPORNO = NULL WHERE ID = ?"), {id}));
    ac(2, id, [&](TfrmDuzelticiFaaliyet* w) {
        QTest::mouseClick(w->sonucGrubu()->button(0), Qt::LeftButton);
        EXPECT_EQ(w->dtDOF->value(QStringLiteral("OK")).toInt(), 1);
        EXPECT_TRUE(kivra::db::postAlone(w->dtDOF));
    });
    // The result went from 1 to 0 and OK from 0 to 1, although the test set neither field itself:
    // one click changes both.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SONUC || '|' || OK FROM DOFALIYETLER")),
              QStringList{QStringLiteral("0|1")});
}

// Takes a picture of a new action with its sections open. In mode 1 the user P1 is the detector,
// so role 1 on sections 20 to 90 is enough, and naming P1 as management representative covers the
// approval.
TEST_F(DuzelticiFaaliyetTest, WindowIsPictured)
{
    for (int item = 20; item <= 90; item += 10)
        rolVer(item, 1);
    sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET YONETIMTEMSILCISICILNO = 'P1'"));
    ac(1, 0, [](TfrmDuzelticiFaaliyet* w) {
        w->resize(1366, 740);
        ekranVeGoruntusu(w, "kalite-duzeltici-faaliyet", 150);
    });
}

// The follow-up list: all, closed and open actions; a double click opens the chosen action and the list
// keeps its view; a filtered grid prints and exports what it shows.
TEST_F(DuzelticiFaaliyetTest, FollowUpListFiltersOpensAndExports)
{
    // The handler is only registered here. It runs when yetkiyleAc shows the window below, and the
    // checks inside it would not run without that call.
    ui_->ekran(QStringLiteral("TfrmDuzelticiTakibi"), [&](QDialog* d) {
        auto* w = qobject_cast<TfrmDuzelticiTakibi*>(d);
        EXPECT_EQ(w->liste()->rowCount(), 0); // an empty database
        w->goster(TfrmDuzelticiTakibi::Kapali);
        EXPECT_EQ(w->liste()->rowCount(), 0);
    });
    yetkiyleAc(qobject_cast<QDialog*>(dmo_->formlar().instance(QStringLiteral("TfrmDuzelticiTakibi"))));

    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('IST', 'İstanbul')"));
    const int a = dofEkle(QStringLiteral("P3"), QStringLiteral("IST"));
    const int b = dofEkle(QString(), QStringLiteral("ANK"));
    const int c = dofEkle(QStringLiteral("P1"), QStringLiteral("IST"));
    // Only b is closed, so the open view must hold a and c and the closed view b.
    ASSERT_TRUE(kivra::db::execInUnit(dmo_->pData().connectionName(),
                                      QStringLiteral("UPDATE DOFALIYETLER SET OK = 1 WHERE ID = ?"), {b}));
    int acilan = 0;
    // This handler waits for the action window, which dofAc opens from inside the list's own
    // handler further down.
    ui_->ekran(kSinif, [&](QDialog* d) {
        auto* f = qobject_cast<TfrmDuzelticiFaaliyet*>(d);
        EXPECT_EQ(f->GirisModu, 2);
        acilan = f->dtDOF->value(QStringLiteral("ID")).toInt();
    });
    const QString xls = QDir::temp().filePath(QStringLiteral("dof-listesi-test.xls"));
    // A file left by an earlier run would let the size check at the end pass without any export.
    QFile::remove(xls);
    ui_->ekran(QStringLiteral("TfrmDuzelticiTakibi"), [&](QDialog* d) {
        auto* w = qobject_cast<TfrmDuzelticiTakibi*>(d);
        EXPECT_EQ(w->liste()->rowCount(), 3);
        EXPECT_EQ(w->liste()->text(QStringLiteral("TESPITEDENADISOYADI")), QStringLiteral("Ali Şahin"));
        w->goster(TfrmDuzelticiTakibi::Acik);
        EXPECT_EQ(satirlarOf(w), (QStringList{QString::number(a), QString::number(c)}));
        w->goster(TfrmDuzelticiTakibi::Kapali);
        EXPECT_EQ(satirlarOf(w), QStringList{QString::number(b)});
        // Row 0 counts in the view now shown. In the closed view that is b; in the full list it
        // would have been a.
        w->dofAc(0);
        EXPECT_EQ(acilan, b);
        EXPECT_EQ(satirlarOf(w), QStringList{QString::number(b)}); // still the closed ones
        w->goster(TfrmDuzelticiTakibi::Tumu);
        // Without a filter the result is an empty optional, so callers can tell it from a filter
        // that lets no row through.
        EXPECT_FALSE(w->gorunenSatirlar().has_value());
        const int sutun = w->izgara()->dataModel()->columnOf(QStringLiteral("LOKASYONKODU"));
        ASSERT_GE(sutun, 0);
        w->izgara()->filterModel()->setColumnFilter(sutun, QStringLiteral("IST"));
        const auto gorunen = w->gorunenSatirlar();
        ASSERT_TRUE(gorunen.has_value());
        QStringList idler;
        // The numbers returned are rows of the list's data set and not positions in the filtered
        // grid, so they can be used to read it directly.
        for (int r : *gorunen)
            idler << w->liste()->value(r, w->liste()->fieldIndex(QStringLiteral("ID"))).toString();
        idler.sort();
        // The full view is shown, but b lies at ANK and the filter on IST must leave it out.
        EXPECT_EQ(idler, (QStringList{QString::number(a), QString::number(c)}));
        EXPECT_TRUE(w->excelAktar(xls));
        // The filter has to stay on until the export has run; it is cleared now so that the
        // picture shows all three actions.
        w->izgara()->filterModel()->clearFilters();
        ekranVeGoruntusu(w, "kalite-duzeltici-takibi", 150);
    });
    yetkiyleAc(qobject_cast<QDialog*>(dmo_->formlar().instance(QStringLiteral("TfrmDuzelticiTakibi"))));
    // The size is 0 for a file that does not exist, so this one check covers a missing and an
    // empty export.
    EXPECT_GT(QFileInfo(xls).size(), 0);
}
