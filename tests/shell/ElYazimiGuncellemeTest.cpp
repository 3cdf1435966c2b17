// Datasets whose update statement is written by hand keep the promise of generated ones: four
// workstations raising one field each in turn lose no save, and a change to another field stays.
#include "tests/support/BirimDenetimi.h"
#include "tests/support/TestDb.h"

#include "documents/registers/TfrmTaslkaGorus.h"
#include "organisation/BilgilendirmePaneli.h"
#include "organisation/TfrmGorevim.h"
#include "organisation/TfrmHedefler.h"
#include "organisation/TfrmOrgSema.h"
#include "organisation/TfrmPersonelKarti01.h"
#include "platform/db/DataSet.h"
#include "quality/KaliteParametreleri.h"
#include "shell/TfrmKullanicilar.h"
#include "shell/TfrmYazilimParemetreleri.h"

#include <QDateTime>
#include <QSqlQuery>

using kivra::db::DataSet;

namespace
{

// One case of kDurumlar. The table is built before a test has set up dmo_, so kume is a function
// and the window is reached only when the case runs.
struct Durum {
    const char* ad;
    std::function<DataSet*(TDmo&)> kume;
    // Run in order before kume is called, so that the row with ID 1 is there when the copies open.
    QStringList hazirlik;
    // Set after the values taken over from the window's dataset, so these win where both hold the
    // same parameter.
    QHash<QString, QVariant> parametreler;
    // Names as the dataset knows them; they may differ from the columns in okuma, as M1 does from
    // "1". An empty digerAlan leaves out the part of the test that changes a second field.
    QString alan, digerAlan;
    QString okuma; // the raised field as stored, then the other field
};

// Raises a value by one step within its own type, so that the result can go straight back into the
// field: 10:00:00 becomes 10:00:01, the text "0" becomes "1". A null number counts as 0 and
// becomes 1.
QVariant sonraki(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().addSecs(1);
    // Text that is no number reads as 0, so 'Not' or 'Kurum' becomes "1". That is still a change,
    // which is enough for the second field.
    if (v.typeId() == QMetaType::QString) return QString::number(v.toLongLong() + 1);
    if (v.typeId() == QMetaType::Double) return v.toDouble() + 1;
    return v.toLongLong() + 1;
}

// Several cases run this in the same database. MATCHING lets the first insert the person and the
// later ones find him again, where a plain insert would add him twice.
const QString kP1 = QStringLiteral(
    "UPDATE OR INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES ('1980-01-01', "
    "'P1', 'Ayşe', 'Kaya', '2020-01-01') MATCHING (SICILNO)");

// The cases run one after the other in one database and leave their rows behind, so rows that
// several of them need are written with MATCHING. In each case the row under test has ID 1,
// because the tests locate it by that number. A text field that is to be raised starts as '0', so
// that it can be counted.
const Durum kDurumlar[] = {
    {"yazılım parametreleri",
     [](TDmo& d) {
         // The pages are registered before the form is fetched and asked for its DOGGOREV table.
         kaliteParametreSayfalariniKaydet(d.ParametreSayfalari);
         return d.form<TfrmYazilimParemetreleri>()->tablo(QStringLiteral("DOGGOREV"));
     },
     {QStringLiteral("UPDATE DOGGOREV SET TERMINGUN = 0, DOGRULAMAGUN = 0 WHERE ID = 1")},
     {},
     QStringLiteral("TERMINGUN"),
     QStringLiteral("DOGRULAMAGUN"),
     QStringLiteral("SELECT TERMINGUN, DOGRULAMAGUN FROM DOGGOREV WHERE ID = 1")},
    {"kullanıcılar",
     [](TDmo& d) { return d.form<TfrmKullanicilar>()->dtKullanicilar(); },
     {kP1, QStringLiteral(
               "INSERT INTO KIVRAUSERS (ID, SICILNO, KULLANICIADI, PAROLA) VALUES (1, 'P1', '0', 'x')")},
     {},
     QStringLiteral("KULLANICIADI"),
     {},
     QStringLiteral("SELECT KULLANICIADI FROM KIVRAUSERS WHERE ID = 1")},
    {"hedefler",
     [](TDmo& d) { return d.form<TfrmHedefler>()->dtHedefler; },
     {QStringLiteral("INSERT INTO SURECHEDEFTANIMLARI (HEDEFKODU, HEDEFTANIMI) VALUES ('H1', 'Hedef')"),
      QStringLiteral("UPDATE OR INSERT INTO ORGANIGRAM (ID, NAME) VALUES (1, 'Süreç') MATCHING (ID)"),
      QStringLiteral("INSERT INTO HEDEFYILLIK (ID, HEDEFGRUPKODU, \"1\", \"2\", YIL, HEDEF, HEDEFBIRIMI, "
                     "AYLIKTAKIP, SURECID) VALUES (1, 'H1', 0, 0, 2024, 1, 'Adet', 'Aylık', 1)")},
     {{QStringLiteral("YIL"), 2024}},
     QStringLiteral("M1"),
     QStringLiteral("M2"),
     QStringLiteral("SELECT \"1\", \"2\" FROM HEDEFYILLIK WHERE ID = 1")},
    {"personel kartı, kalifikasyonlar",
     [](TDmo& d) { return d.form<TfrmPersonelKarti01>()->dtKalifikasyon; },
     {kP1,
      QStringLiteral("UPDATE OR INSERT INTO ORGANIGRAM (ID, NAME, SICILNO) VALUES (1, 'Genel Müdür', 'P1') "
                     "MATCHING (ID)"),
      QStringLiteral("INSERT INTO EGITIMKALIFIKASYONALANLARI VALUES ('ISO', 'ISO 9001 Bilgisi')"),
      QStringLiteral("INSERT INTO EGITIMKALIFIKEMATRIS (ID, ORGID, KALIFIKASYONKODU, SURE, EGITIMKURUMU) "
                     "VALUES (1, 1, 'ISO', 0, 'Kurum')")},
     {{QStringLiteral("SICILNO"), QStringLiteral("P1")}},
     QStringLiteral("SURE"),
     QStringLiteral("EGITIMKURUMU"),
     QStringLiteral("SELECT SURE, EGITIMKURUMU FROM EGITIMKALIFIKEMATRIS WHERE ID = 1")},
    {"personel kartı, memnuniyetler",
     [](TDmo& d) { return d.form<TfrmPersonelKarti01>()->dtMemnuniyet; },
     {kP1, QStringLiteral("INSERT INTO MUSMEMPERSONEL (ID, SICILNO, MEMNUNIYETKODU, ACIKLAMA) VALUES (1, "
                          "'P1', 'M', '0')")},
     {{QStringLiteral("SICILNO"), QStringLiteral("P1")}},
     QStringLiteral("ACIKLAMA"),
     QStringLiteral("MEMNUNIYETKODU"),
     QStringLiteral("SELECT ACIKLAMA, MEMNUNIYETKODU FROM MUSMEMPERSONEL WHERE ID = 1")},
    {"organizasyon şeması",
     [](TDmo& d) { return d.form<TfrmOrgSema>()->dtOrg; },
     {QStringLiteral("UPDATE OR INSERT INTO ORGANIGRAM (ID, NAME, YUKSEKLIK, ACIKLAMA) VALUES (1, 'Genel "
                     "Müdür', 0, 'Not') MATCHING (ID)")},
     {},
     QStringLiteral("YUKSEKLIK"),
     QStringLiteral("ACIKLAMA"),
     QStringLiteral("SELECT YUKSEKLIK, ACIKLAMA FROM ORGANIGRAM WHERE ID = 1")},
    {"görevlerim",
     [](TDmo& d) { return d.form<TfrmGorevim>()->dtGorevim(); },
     {QStringLiteral(
         "UPDATE OR INSERT INTO BILGILENDIRME (ID, SICILNO, BILGI, OKU, CLICKZAMANI, CIKISZAMANI) "
         "VALUES (1, 'P1', 'Bilgi', 0, '2024-01-01 10:00:00', '2024-01-01 11:00:00') MATCHING (ID)")},
     {{QStringLiteral("SSNN"), QStringLiteral("P1")}},
     QStringLiteral("CLICKZAMANI"),
     QStringLiteral("CIKISZAMANI"),
     QStringLiteral("SELECT CLICKZAMANI, CIKISZAMANI FROM BILGILENDIRME WHERE ID = 1")},
    {"bildirim paneli",
     [](TDmo&) { return (new BilgilendirmePaneli)->dtGorev(); },
     {QStringLiteral(
         "UPDATE OR INSERT INTO BILGILENDIRME (ID, SICILNO, BILGI, OKU, CLICKZAMANI, CIKISZAMANI) "
         "VALUES (1, 'P1', 'Bilgi', 0, '2024-01-01 10:00:00', '2024-01-01 11:00:00') MATCHING (ID)")},
     {{QStringLiteral("SK"), QStringLiteral("P1")}},
     QStringLiteral("CLICKZAMANI"),
     QStringLiteral("CIKISZAMANI"),
     QStringLiteral("SELECT CLICKZAMANI, CIKISZAMANI FROM BILGILENDIRME WHERE ID = 1")},
    {"taslak görüşü",
     [](TDmo& d) { return d.form<TfrmTaslkaGorus>()->dtTaslak; },
     {kP1,
      QStringLiteral("INSERT INTO TASLAKDOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                     "FORMAT) VALUES (1, 'T-1', 'PR', 'KAL', 'Taslak', 0)"),
      QStringLiteral(
          "INSERT INTO TASLAKDOKUMAN (ID, TASLAKDOKUMANID, SICILNO, SONUC, ACIKLAMA) VALUES (1, 1, "
          "'P1', 0, 'Görüş')")},
     {{QStringLiteral("TASLAK"), 1}, {QStringLiteral("SICIL"), QStringLiteral("P1")}},
     QStringLiteral("SONUC"),
     QStringLiteral("ACIKLAMA"),
     QStringLiteral("SELECT SONUC, ACIKLAMA FROM TASLAKDOKUMAN WHERE ID = 1")},
};

class ElYazimiGuncellemeTest : public DbTest
{
protected:
    // A workstation's copy of a window's dataset on a connection of its own.
    DataSet* istasyon(const DataSet* kaynak, const QString& baglanti, const QHash<QString, QVariant>& p)
    {
        // sahip_ owns the copy. The tests delete their copies themselves; one left over by a
        // failed ASSERT goes with the fixture.
        auto* ds = new DataSet(&sahip_, baglanti);
        // Only the statements are taken over, not the rows: the copy reads for itself and posts
        // with the very update statement of the window.
        ds->setSelectSql(kaynak->selectSql());
        if (!kaynak->updateTable().isEmpty()) ds->setUpdateTable(kaynak->updateTable(), kaynak->keyFields());
        ds->setInsertSql(kaynak->insertSql());
        ds->setUpdateSql(kaynak->updateSql());
        ds->setDeleteSql(kaynak->deleteSql());
        ds->setRefreshSql(kaynak->refreshSql());
        // A parameter may occur in only one of the statements, so all three are searched. Those
        // without a value are passed over and left to the case.
        for (const QString& sql : {kaynak->selectSql(), kaynak->updateSql(), kaynak->refreshSql()})
            for (const QString& ad : kivra::db::statementParams(sql))
                if (kaynak->param(ad).isValid()) ds->setParam(ad, kaynak->param(ad));
        for (auto it = p.begin(); it != p.end(); ++it)
            ds->setParam(it.key(), it.value());
        // Refused posts are part of these tests, which read the reason from lastError().
        ds->setSilent(true);
        return ds;
    }

    // Reads the stored value past the datasets, over the fixture's own connection. Column 0 is the
    // raised field, column 1 the other one; a failed query or a missing row gives an invalid
    // value.
    QVariant okunan(const QString& sorgu, int sutun)
    {
        QSqlQuery q(dmo_->pData());
        if (!q.exec(sorgu) || !q.next()) return {};
        return q.value(sutun);
    }

    QObject sahip_;
    // The workstations are bare datasets posting one row each, as the data layer's own tests do.
    testdb::BirimDisiYazmaSerbest serbest_;
};

} // namespace

// With a field at 0, all four write 1 in the first round and only one save counts. The refused
// ones read the 1 and go on from there, so after three rounds the field holds 3, one step for each
// accepted save.
TEST_F(ElYazimiGuncellemeTest, FourWorkstationsRaisingOneFieldLoseNoSaveAndKeepOtherFields)
{
    const QStringList adlar = {QStringLiteral("pData"), QStringLiteral("istasyonB"),
                               QStringLiteral("istasyonC"), QStringLiteral("istasyonD")};
    // The fixture holds pData already; the other three are opened with the same settings and so
    // reach the same database.
    for (const QString& ad : adlar.mid(1))
        ASSERT_TRUE(kivra::db::openConnection(ad, dmo_->pDataAyarlari).isOpen());
    for (const Durum& d : kDurumlar) {
        SCOPED_TRACE(d.ad);
        for (const QString& s : d.hazirlik)
            sql(s);
        DataSet* kaynak = d.kume(*dmo_);
        ASSERT_NE(kaynak, nullptr);
        // Guards the case itself: with no statement of its own the dataset would not test a
        // hand-written update.
        ASSERT_FALSE(kaynak->updateSql().isEmpty());
        QList<DataSet*> istasyonlar;
        for (const QString& ad : adlar) {
            istasyonlar << istasyon(kaynak, ad, d.parametreler);
            ASSERT_TRUE(istasyonlar.back()->open()) << istasyonlar.back()->lastError().toStdString();
            // Edits go to the current row, and the list may hold others.
            ASSERT_TRUE(istasyonlar.back()->locate(QStringLiteral("ID"), 1));
        }
        const QVariant ilk = okunan(d.okuma, 0);
        // Each round every workstation raises the value it read; the first save wins, the others are
        // refused in Turkish and read the row again.
        constexpr int kTur = 3;
        for (int tur = 0; tur < kTur; ++tur) {
            // All four set their value before the first one posts, so every save rests on the same
            // reading.
            for (DataSet* ds : istasyonlar) {
                ASSERT_TRUE(ds->edit());
                ASSERT_TRUE(ds->setValue(d.alan, sonraki(ds->value(d.alan))));
            }
            int kaydedilen = 0;
            for (DataSet* ds : istasyonlar) {
                // The second workstation posts 1 to a row that already holds 1. It must be refused
                // all the same, because it had read 0.
                if (ds->post()) {
                    ++kaydedilen;
                    EXPECT_TRUE(ds->lastError().isEmpty());
                    continue;
                }
                EXPECT_TRUE(
                    ds->lastError().contains(QStringLiteral("başka bir kullanıcı tarafından değiştirildi")))
                    << ds->lastError().toStdString();
                // A refused dataset has left editing and shows the winner's value. The next round
                // depends on both: edit() starts afresh and sonraki() counts from the stored
                // value.
                EXPECT_FALSE(ds->isEditing());
                EXPECT_EQ(ds->value(d.alan), okunan(d.okuma, 0)) << "read again";
            }
            // None would mean that the row can no longer be saved, more than one that a save was
            // overwritten.
            EXPECT_EQ(kaydedilen, 1) << "round " << tur;
        }
        // Steps once for each round, as one save is accepted in each: "0" gives "3", 10:00:00
        // gives 10:00:03.
        QVariant beklenen = ilk;
        for (int i = 0; i < kTur; ++i)
            beklenen = sonraki(beklenen);
        // Compared as text, since sonraki() may return a wider number type than the query does.
        EXPECT_EQ(okunan(d.okuma, 0).toString(), beklenen.toString());

        // A changes the field, B another one from the same reading: both stay.
        if (!d.digerAlan.isEmpty()) {
            DataSet *a = istasyonlar[0], *b = istasyonlar[1];
            // Both start from the row as it is stored now, whichever of them won the last round.
            ASSERT_TRUE(a->refresh());
            ASSERT_TRUE(b->refresh());
            const QVariant diger = b->value(d.digerAlan);
            ASSERT_TRUE(a->edit() && a->setValue(d.alan, sonraki(a->value(d.alan))));
            ASSERT_TRUE(b->edit() && b->setValue(d.digerAlan, sonraki(diger)));
            // When b posts, the row has changed since b read it, but not in the field b sets, so
            // the save must pass.
            EXPECT_TRUE(a->post()) << a->lastError().toStdString();
            EXPECT_TRUE(b->post()) << b->lastError().toStdString();
            // An update that wrote every field would have put the old value back here: YUKSEKLIK
            // must be 4, not 3, next to the ACIKLAMA that b wrote.
            EXPECT_EQ(okunan(d.okuma, 0).toString(), sonraki(beklenen).toString());
            EXPECT_EQ(okunan(d.okuma, 1).toString(), sonraki(diger).toString());
        }
        // The copies go before their connections are closed below.
        qDeleteAll(istasyonlar);
    }
    for (const QString& ad : adlar.mid(1)) {
        kivra::db::closeConnection(ad, true);
    }
}

// The row changes its owner after the list has read it. The post must then find no row of the
// user's own and fail.
TEST_F(ElYazimiGuncellemeTest, ANoticeMovedToAnotherUserIsNotWrittenFromTheFormerOwnersList)
{
    // The lists write only the user's own rows: their update says so, and a statement made for the rows
    // they insert must not replace it.
    for (const Durum& d : kDurumlar) {
        // The cases are chosen by their label, so a label changed in the table must be changed
        // here too, or the case is passed over in silence.
        if (QString::fromUtf8(d.ad) != QStringLiteral("görevlerim") &&
            QString::fromUtf8(d.ad) != QStringLiteral("bildirim paneli"))
            continue;
        SCOPED_TRACE(d.ad);
        // For the second case this also gives the row back to P1, after the first has moved it to
        // P2.
        for (const QString& s : d.hazirlik)
            sql(s);
        DataSet* ds = istasyon(d.kume(*dmo_), QStringLiteral("pData"), d.parametreler);
        ASSERT_TRUE(ds->open()) << ds->lastError().toStdString();
        ASSERT_TRUE(ds->locate(QStringLiteral("ID"), 1));
        const QVariant once = okunan(d.okuma, 0);
        // Leaves the raised field alone, so the refusal cannot come from a changed value of that
        // field, only from the new owner.
        sql(QStringLiteral("UPDATE BILGILENDIRME SET SICILNO = 'P2' WHERE ID = 1"));
        ASSERT_TRUE(ds->edit());
        ASSERT_TRUE(ds->setValue(d.alan, sonraki(ds->value(d.alan))));
        EXPECT_FALSE(ds->post());
        EXPECT_EQ(okunan(d.okuma, 0), once);
        delete ds;
    }
}
