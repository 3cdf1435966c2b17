/*
 * Checks how a device card, its calibrations and its device type keep in step, first by plain SQL
 * and then through the windows. The fixture leaves one device, KUMPAS, and each test adds the
 * calibrations it needs; kart() then shows the card's dates and state as one line. For the window
 * tests a handler is registered under the class name, the form's mode and record ID are set, and
 * yetkiyleAc shows it. A window that opens another needs the inner handler registered before the
 * step that opens it.
 */
#include "EkipmanTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "quality/TfrmCihazListesi.h"
#include "quality/TfrmKalCihazKarti.h"
#include "quality/TfrmKalCihazRapor.h"
#include "quality/TfrmKalDeger.h"
#include "quality/TfrmKalibrasyonCihazTipleri.h"
#include "quality/TfrmKalibrasyonRaporListesi.h"
#include "quality/TfrmMakOpListe.h"
#include "quality/TfrmMakinaKarti.h"
#include "quality/TfrmMakinaTumListesi.h"

#include <QLineEdit>
#include <QTabWidget>

using kivra::db::postAlone;
using kivra::db::removeAlone;

// A department, a device type followed by P3 and a device KUMPAS calibrated every 180 days.
class KalibrasyonTest : public EkipmanTest
{
protected:
    // Runs before each test. The base set-up comes first, and the department and the type precede
    // the card because the card refers to both codes. No next calibration date is given, so what
    // the tests read there was worked out by the database.
    void SetUp() override
    {
        EkipmanTest::SetUp();
        sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('KK', "
                           "'Kalite Kontrol', 'P1')"));
        sql(QStringLiteral(
            "INSERT INTO CIHAZTIPLERI (CIHAZTIPI, CIHAZTANIMI, TAKIPSORUMLU) VALUES ('OLCU', 'Ölçü "
            "Aleti', 'P3')"));
        sql(QStringLiteral(
            "INSERT INTO CIHAZKARTI (CIHAZKODU, CIHAZTANIMI, CIHAZTIPI, KULLANILDIGIDEPARTMAN, "
            "KALIBRASYONSIKLIGI, SONKALIBRASYONTARIHI) VALUES ('KUMPAS', 'Kumpas', 'OLCU', 'KK', "
            "180, '2027-03-10')"));
    }
    // Writes a calibration past the window, so any change it causes on the card is made by the
    // database.
    void kalibrasyon(const QString& tarih, const QString& sonuc)
    {
        sql(QStringLiteral(
                "INSERT INTO KALIBRASYONLAR (CIHAZKODU, KALIBRASYONTARIHI, KALIBRASYONSONUCU, SICILNO) "
                "VALUES ('KUMPAS', '%1', '%2', 'P1')")
                .arg(tarih, sonuc));
    }
    // Returns the card as last date, next date and state of use, joined by bars. An unset state
    // shows as a dash, which keeps it apart from an empty text.
    QString kart()
    {
        return satirlar(QStringLiteral("SELECT SONKALIBRASYONTARIHI, GELECEKKALIBRASYONTARIHI, "
                                       "COALESCE(CIHAZKULLANIMSEKLI, '-') FROM CIHAZKARTI WHERE CIHAZKODU = "
                                       "'KUMPAS'"))
            .value(0);
    }
};

// The card follows its newest calibration, also after a backdated one and a delete; the next date is the
// last plus the period; a card without calibrations keeps what it holds.
TEST_F(KalibrasyonTest, CardFollowsTheNewestCalibration)
{
    // 10 March plus 180 days is 6 September. The state is still a dash, as no calibration has set
    // it.
    EXPECT_EQ(kart(), QStringLiteral("2027-03-10|2027-09-06|-"));
    kalibrasyon(QStringLiteral("2027-06-01"), QStringLiteral("Pasif"));
    // 1 June plus 180 days is 28 November, and the state is the result of this calibration.
    EXPECT_EQ(kart(), QStringLiteral("2027-06-01|2027-11-28|Pasif"));
    kalibrasyon(QStringLiteral("2027-04-01"), QStringLiteral("Aktif")); // backdated
    EXPECT_EQ(kart(), QStringLiteral("2027-06-01|2027-11-28|Pasif"));
    // Only the result of an existing calibration changes. It is the newest one, so its new text
    // must reach the card.
    sql(QStringLiteral("UPDATE KALIBRASYONLAR SET KALIBRASYONSONUCU = 'Kalibrasyon Dışı (Hurda Cihaz)' WHERE "
                       "KALIBRASYONTARIHI = '2027-06-01'"));
    EXPECT_EQ(kart(), QStringLiteral("2027-06-01|2027-11-28|Kalibrasyon Dışı (Hurda Cihaz)"));
    // With the June record gone, April is the newest. The card goes back to it in full: 1 April
    // plus 180 days is 28 September, and the state is Aktif again.
    sql(QStringLiteral("DELETE FROM KALIBRASYONLAR WHERE KALIBRASYONTARIHI = '2027-06-01'"));
    EXPECT_EQ(kart(), QStringLiteral("2027-04-01|2027-09-28|Aktif"));
    // There is no calibration left to follow, so the card must neither be emptied nor return to
    // the date it was created with.
    sql(QStringLiteral("DELETE FROM KALIBRASYONLAR"));
    EXPECT_EQ(kart(), QStringLiteral("2027-04-01|2027-09-28|Aktif"));
    // A new period alone moves the next date: 1 April plus 30 days is 1 May.
    sql(QStringLiteral("UPDATE CIHAZKARTI SET KALIBRASYONSIKLIGI = 30"));
    EXPECT_EQ(kart(), QStringLiteral("2027-04-01|2027-05-01|Aktif"));
}

// The database refuses a period of 0, a card without type or department and a type without follower,
// each with its message; a device with calibrations cannot be deleted.
TEST_F(KalibrasyonTest, RefusedCardsAndTypes)
{
    // Each case pairs a statement that must fail with the constraint that must stop it. The period
    // is tried with 0 and with NULL, because a check constraint lets a row pass when its condition
    // comes out unknown. The last case repeats the code KUMPAS and fails on the primary key.
    struct Durum {
        const char* sql;
        const char* kisit;
    } durumlar[] = {
        {"UPDATE CIHAZKARTI SET KALIBRASYONSIKLIGI = 0", "CHK2_CIHAZKARTI"},
        {"UPDATE CIHAZKARTI SET KALIBRASYONSIKLIGI = NULL", "CHK2_CIHAZKARTI"},
        {"UPDATE CIHAZKARTI SET CIHAZTIPI = NULL", "CHK1_CIHAZKARTI"},
        {"UPDATE CIHAZKARTI SET KULLANILDIGIDEPARTMAN = NULL", "CHK3_CIHAZKARTI"},
        {"INSERT INTO CIHAZTIPLERI (CIHAZTIPI) VALUES ('X')", "CHK1_CIHAZTIPLERI"},
        {"INSERT INTO CIHAZKARTI (CIHAZKODU, CIHAZTIPI, KULLANILDIGIDEPARTMAN, KALIBRASYONSIKLIGI) VALUES "
         "('KUMPAS', 'OLCU', 'KK', 5)",
         "PK_CIHAZKARTI_CIHAZKODU"},
    };
    QSqlQuery q(dmo_->pData());
    for (const Durum& d : durumlar) {
        EXPECT_FALSE(q.exec(QString::fromUtf8(d.sql))) << d.sql;
        // The name of the constraint is looked for, so a statement that fails for some other
        // reason, such as a mistyped column, does not pass as a refusal.
        EXPECT_TRUE(q.lastError().text().contains(QLatin1String(d.kisit)))
            << q.lastError().text().toStdString();
        // Each constraint also needs its row in the message table, so that the user gets a text
        // and not only the constraint's name.
        EXPECT_FALSE(
            deger(QStringLiteral("SELECT MESSAGE_STRING FROM FIB$ERROR_MESSAGES WHERE CONSTRAINT_NAME = '%1'")
                      .arg(QLatin1String(d.kisit)))
                .toString()
                .isEmpty())
            << d.kisit;
    }
    // The device needs a calibration first, as it is the reference from this row that blocks the
    // delete.
    kalibrasyon(QStringLiteral("2027-06-01"), QStringLiteral("Aktif"));
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM CIHAZKARTI")));
    EXPECT_TRUE(q.lastError().text().contains(QStringLiteral("FK_KALIBRASYONLAR_1")));
}

// The card window: a new card starts today with a year's period, the next date follows what is typed,
// a type brings its follower, and the code is typed on a new card only.
TEST_F(KalibrasyonTest, CardWindowRules)
{
    auto* w = dmo_->form<TfrmKalCihazKarti>();
    // Mode and record ID are set before the window is shown. The handler below runs only when
    // yetkiyleAc opens it.
    w->GirisModu = TfrmKalCihazKarti::KartGoster;
    w->KayitID = deger(QStringLiteral("SELECT ID FROM CIHAZKARTI")).toInt();
    ui_->ekran(QStringLiteral("TfrmKalCihazKarti"), [&](QDialog* d) {
        EXPECT_EQ(w->dtKart->text(QStringLiteral("CIHAZKODU")), QStringLiteral("KUMPAS"));
        EXPECT_TRUE(w->cihazKodu()->isReadOnly());
        ekranVeGoruntusu(d, "kal_cihaz_karti", 100);
        // From here on the window holds a new card, and the code field has to open for typing.
        ASSERT_TRUE(w->dtKart->append());
        EXPECT_FALSE(w->cihazKodu()->isReadOnly());
        const QDate bugun = dmo_->SunucuZamani().date();
        EXPECT_EQ(w->dtKart->value(QStringLiteral("SONKALIBRASYONTARIHI")).toDate(), bugun);
        EXPECT_EQ(w->dtKart->value(QStringLiteral("GELECEKKALIBRASYONTARIHI")).toDate(), bugun.addDays(365));
        w->dtKart->setValue(QStringLiteral("CIHAZKODU"), QStringLiteral("MIKROMETRE"));
        // Changing the date and the period must each be followed by the next date without a post;
        // 10 March 2027 and 180 days give 6 September.
        w->dtKart->setValue(QStringLiteral("SONKALIBRASYONTARIHI"), QDate(2027, 3, 10));
        w->dtKart->setValue(QStringLiteral("KALIBRASYONSIKLIGI"), 180);
        EXPECT_EQ(w->dtKart->value(QStringLiteral("GELECEKKALIBRASYONTARIHI")).toDate(), QDate(2027, 9, 6));
        // The picker's handler is registered before cihazTipiSec, which opens the picker and
        // returns the chosen code.
        ui_->ekran(QStringLiteral("TfrmKalibrasyonCihazTipleri"), [&](QDialog* t) {
            enter(static_cast<TfrmKalibrasyonCihazTipleri*>(t)->izgara(), QStringLiteral("OLCU"));
        });
        EXPECT_EQ(w->cihazTipiSec(), QStringLiteral("OLCU"));
        // The follower was not typed: P3 is the one stored with the type OLCU, and the pick copies
        // it into the card.
        EXPECT_EQ(w->dtKart->text(QStringLiteral("KALIBRSYONTAKIPSORUMLUSU")), QStringLiteral("P3"));
        EXPECT_EQ(w->dtKart->text(QStringLiteral("ADI")), QStringLiteral("Mehmet"));
        // The card must have a department, or the post below would be refused by the database.
        w->dtKart->setValue(QStringLiteral("KULLANILDIGIDEPARTMAN"), QStringLiteral("KK"));
        ASSERT_TRUE(postAlone(w->dtKart));
        EXPECT_TRUE(w->cihazKodu()->isReadOnly());
    });
    yetkiyleAc(w);
    // KUMPAS has the same type but no follower. It was written by SQL, so this shows that the
    // follower comes with the pick in the window and not from the database.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT CIHAZKODU, GELECEKKALIBRASYONTARIHI, KALIBRSYONTAKIPSORUMLUSU FROM "
                                "CIHAZKARTI ORDER BY CIHAZKODU")),
        (QStringList{"KUMPAS|2027-09-06|", "MIKROMETRE|2027-09-06|P3"}));
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join('\n').toStdString();
}

// A calibration recorded in its window: the assessor is the user logged in, the time the server's, the
// device's place comes with the pick; the card follows it. Deleting asks once and the card follows back.
TEST_F(KalibrasyonTest, RecordWindowWritesAndDeletes)
{
    // The place is set on the card first, so that the record can be seen to take it over when the
    // device is picked.
    sql(QStringLiteral("UPDATE CIHAZKARTI SET KALIBRASYONYERI = 'Firma Dışı'"));
    // An older calibration, so that the card has something to fall back to when the newer one is
    // deleted at the end.
    kalibrasyon(QStringLiteral("2027-04-01"), QStringLiteral("Aktif"));
    auto* w = dmo_->form<TfrmKalDeger>();
    w->GirisModu = 0;
    ui_->ekran(QStringLiteral("TfrmKalDeger"), [&](QDialog* d) {
        EXPECT_EQ(w->dtKayit->text(QStringLiteral("SICILNO")), QStringLiteral("P1"));
        ui_->ekran(QStringLiteral("TfrmCihazListesi"), [&](QDialog* l) {
            enter(static_cast<TfrmCihazListesi*>(l)->izgara(), QStringLiteral("KUMPAS"));
        });
        EXPECT_EQ(w->cihazSec(), QStringLiteral("KUMPAS"));
        EXPECT_EQ(w->dtKayit->text(QStringLiteral("CIHAZTANIMI")), QStringLiteral("Kumpas"));
        w->dtKayit->setValue(QStringLiteral("KALIBRASYONTARIHI"), QDate(2027, 6, 1));
        w->dtKayit->setValue(QStringLiteral("KALIBRASYONSONUCU"), QStringLiteral("Pasif"));
        // A false time is put in on purpose. The query below expects the server's year, so the
        // post has to overwrite it.
        w->dtKayit->setValue(QStringLiteral("ZAMAN"), QDateTime(QDate(2001, 1, 1), QTime(1, 0)));
        // The record is posted before its first result is added, because the result row refers to
        // it through KALIBRASYONID.
        ASSERT_TRUE(postAlone(w->dtKayit));
        ASSERT_TRUE(w->dtSonuc->append());
        w->dtSonuc->setValue(QStringLiteral("REFERANSKODU"), QStringLiteral("R1"));
        w->dtSonuc->setValue(QStringLiteral("SONUC"), 10.02);
        ASSERT_TRUE(postAlone(w->dtSonuc));
        ekranVeGoruntusu(d, "kal_deger", 100);
        w->sayfalar()->setCurrentIndex(2);
        w->ekleriAc();
        ekranVeGoruntusu(d, "kal_deger_ekler", 100);
    });
    yetkiyleAc(w);
    // The join leaves out the April calibration, which has no results, so exactly one row is
    // expected.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT K.SICILNO, K.KALIBRASYONYERI, EXTRACT(YEAR FROM K.ZAMAN), S.REFERANSKODU "
                  "FROM KALIBRASYONLAR K JOIN KALIBRASYONSONUCLARI S ON S.KALIBRASYONID = K.ID")),
              QStringList{QStringLiteral("P1|Firma Dışı|%1|R1").arg(dmo_->SunucuZamani().date().year())});
    EXPECT_EQ(kart(), QStringLiteral("2027-06-01|2027-11-28|Pasif"));

    const int id =
        deger(QStringLiteral("SELECT ID FROM KALIBRASYONLAR WHERE KALIBRASYONTARIHI = '2027-06-01'")).toInt();
    // The form is used a second time, now on a stored record, so both its mode and its record ID
    // are set anew.
    w->GirisModu = TfrmKalDeger::KayitGoster;
    w->KayitID = id;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmKalDeger"), [&](QDialog*) {
        EXPECT_EQ(w->dtKayit->value(QStringLiteral("ID")).toInt(), id);
        ASSERT_TRUE(removeAlone(w->dtKayit));
    });
    yetkiyleAc(w);
    EXPECT_EQ(sayi(QStringLiteral("KALIBRASYONLAR")), 1);
    // The result row was not deleted by the test; it must go together with its record.
    EXPECT_EQ(sayi(QStringLiteral("KALIBRASYONSONUCLARI")), 0);
    EXPECT_EQ(kart(), QStringLiteral("2027-04-01|2027-09-28|Aktif"));
}

// Without the rights of their form codes nothing is written through the device card (1500), the device
// types (1520) or the calibration record (1530).
TEST_F(KalibrasyonTest, WritesPassTheGuardsOfTheirForms)
{
    kalibrasyon(QStringLiteral("2027-04-01"), QStringLiteral("Aktif"));
    // The call names the three write rights for form 1500 only, so the loop takes the same rights
    // away for 1520 and 1530. The forms themselves stay granted, as the windows still have to
    // open.
    kullaniciP2({1500, 1520, 1530}, 1500,
                {QStringLiteral("EKLE"), QStringLiteral("DUZELT"), QStringLiteral("SIL")});
    for (int kod : {1520, 1530})
        sql(QStringLiteral(
                "UPDATE KIVRAMASTERYETKI SET EKLE = 0, DUZELT = 0, SIL = 0 WHERE SICILNO = 'P2' AND "
                "FORMID = %1")
                .arg(kod));
    auto* k = dmo_->form<TfrmKalCihazKarti>();
    ui_->ekran(QStringLiteral("TfrmKalCihazKarti"), [&](QDialog*) {
        EXPECT_FALSE(k->dtKart->append());
        EXPECT_FALSE(k->dtKart->edit());
        EXPECT_FALSE(k->dtKart->remove());
    });
    yetkiyleAc(k);
    auto* t = dmo_->form<TfrmKalibrasyonCihazTipleri>();
    // The editing mode is chosen so that a refusal comes from the missing rights and not from the
    // window being opened for picking.
    t->GirisModu = TfrmKalibrasyonCihazTipleri::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmKalibrasyonCihazTipleri"), [&](QDialog*) {
        EXPECT_FALSE(t->liste()->append());
        EXPECT_FALSE(t->liste()->edit());
    });
    yetkiyleAc(t);
    auto* d = dmo_->form<TfrmKalDeger>();
    d->GirisModu = TfrmKalDeger::KayitGoster;
    d->KayitID = deger(QStringLiteral("SELECT ID FROM KALIBRASYONLAR")).toInt();
    ui_->ekran(QStringLiteral("TfrmKalDeger"), [&](QDialog*) {
        EXPECT_FALSE(d->dtKayit->edit());
        // The results are a data set of their own and have to be guarded along with the record
        // they belong to.
        EXPECT_FALSE(d->dtSonuc->append());
        EXPECT_FALSE(d->dtKayit->remove());
    });
    yetkiyleAc(d);
    // One calibration, one device and one type were there at the start, which makes 3.
    EXPECT_EQ(sayi(QStringLiteral("KALIBRASYONLAR")) + sayi(QStringLiteral("CIHAZKARTI")) +
                  sayi(QStringLiteral("CIHAZTIPLERI")),
              3);
}

// The lists open their rows: the device list the card, the calibration list the record.
TEST_F(KalibrasyonTest, ListsOpenTheirRows)
{
    kalibrasyon(QStringLiteral("2027-04-01"), QStringLiteral("Aktif"));
    auto* r = dmo_->form<TfrmKalCihazRapor>();
    // This local hides the fixture's kart() for the rest of the test, as the local deger further
    // down hides deger().
    auto* kart = dmo_->form<TfrmKalCihazKarti>();
    ui_->ekran(QStringLiteral("TfrmKalCihazRapor"), [&](QDialog* d) {
        EXPECT_EQ(sutun(r->izgara(), 3), QStringList{"Kumpas"});
        ekranVeGoruntusu(d, "kal_cihaz_rapor", 80);
        // Registered inside the list's handler, since satirAc opens the card while the list is
        // still on screen.
        ui_->ekran(QStringLiteral("TfrmKalCihazKarti"), [&](QDialog*) {
            EXPECT_EQ(kart->dtKart->text(QStringLiteral("CIHAZKODU")), QStringLiteral("KUMPAS"));
            EXPECT_EQ(kart->dtKalibrasyon->rowCount(), 1);
        });
        r->satirAc();
    });
    yetkiyleAc(r);
    auto* l = dmo_->form<TfrmKalibrasyonRaporListesi>();
    auto* deger = dmo_->form<TfrmKalDeger>();
    ui_->ekran(QStringLiteral("TfrmKalibrasyonRaporListesi"), [&](QDialog*) {
        ui_->ekran(QStringLiteral("TfrmKalDeger"), [&](QDialog*) {
            EXPECT_EQ(deger->dtKayit->text(QStringLiteral("KALIBRASYONSONUCU")), QStringLiteral("Aktif"));
        });
        l->satirAc();
    });
    yetkiyleAc(l);
    // Two lists and the two windows they open make four. The count also proves that the inner
    // handlers ran, for a handler that is not called would leave its checks unnoticed.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("pencere: ")).size(), 4);
}

// Pictures of the equipment windows not pictured elsewhere, at the screen size they must fit.
TEST_F(KalibrasyonTest, WindowsFitTheScreen)
{
    // The machine gets a period with two items, and a product below, so that the pages pictured
    // later have rows to show.
    const int m = makina(QStringLiteral("PRES-01"));
    periyot(m, QStringLiteral("AYLIK"), 30, 2);
    sql(QStringLiteral(
        "INSERT INTO BAKIMURETEN (MAKINAKODU, STOKKODU, ACIKLAMA) VALUES ('PRES-01', 'YM-1', 'Gövde')"));
    kalibrasyon(QStringLiteral("2027-04-01"), QStringLiteral("Aktif"));
    // Shows a window under its own class name, prepares it with hazirla and takes its picture. The
    // handler must be registered before yetkiyleAc, which is why both steps are kept together
    // here.
    const auto resim = [this](QDialog* w, const char* ad, const std::function<void()>& hazirla = {}) {
        ui_->ekran(QString::fromLatin1(w->metaObject()->className()), [&](QDialog* d) {
            // A window is only made smaller, not larger. Qt does not shrink one below its minimum
            // size, so a layout that needs more room keeps it and fails the two checks after the
            // picture.
            d->resize(qMin(d->width(), 1366), qMin(d->height(), 740));
            if (hazirla) hazirla();
            ekranVeGoruntusu(d, ad, 80);
            EXPECT_LE(d->width(), 1366);
            EXPECT_LE(d->height(), 768);
        });
        yetkiyleAc(w);
    };
    auto* kart = dmo_->form<TfrmMakinaKarti>();
    kart->KayitID = m;
    resim(kart, "makina_karti_periyot", [&] { kart->sayfalar()->setCurrentIndex(1); });
    // The ID is given again before the second opening, which shows the same machine on another
    // page.
    kart->KayitID = m;
    resim(kart, "makina_karti_urun", [&] { kart->sayfalar()->setCurrentIndex(3); });
    resim(dmo_->form<TfrmMakinaTumListesi>(), "makina_tum_listesi");
    auto* cihaz = dmo_->form<TfrmKalCihazKarti>();
    // The preparation runs before the picture, which therefore shows the state after spcAc(true).
    // The first call must leave no rows; after the second the data set must have the field
    // SPCKRITERI.
    resim(cihaz, "kal_cihaz_karti_spc", [&] {
        cihaz->sayfalar()->setCurrentIndex(2);
        cihaz->spcAc(false);
        EXPECT_EQ(cihaz->dtSpc->rowCount(), 0);
        cihaz->spcAc(true);
        EXPECT_TRUE(cihaz->dtSpc->hasField(QStringLiteral("SPCKRITERI")));
    });
    auto* tipler = dmo_->form<TfrmKalibrasyonCihazTipleri>();
    tipler->GirisModu = TfrmKalibrasyonCihazTipleri::Duzenleme;
    resim(tipler, "kal_cihaz_tipleri");
    resim(dmo_->form<TfrmCihazListesi>(), "cihaz_listesi");
    resim(dmo_->form<TfrmKalibrasyonRaporListesi>(), "kalibrasyon_rapor_listesi");
    auto* op = dmo_->form<TfrmMakOpListe>();
    // The product written for PRES-01 above, set before the list of operations is opened.
    op->StokKodu = QStringLiteral("YM-1");
    resim(op, "makina_operasyon_listesi");
    // Checked once at the end, so an error reported by any of the windows opened in this test
    // fails it.
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join('\n').toStdString();
}
