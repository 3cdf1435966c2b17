#include "KaliteTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/widgets/DataGrid.h"
#include "quality/TfrmDOFKayitParametre.h"
#include "quality/TfrmMusteriKayitParametre.h"
#include "quality/rules/BolumYetkisi.h"

using bolum::Kayit;

namespace
{
// Lookups from fixed answers: the configured roles of each item, the subscribers of 220 and 320, the
// complaint responsibles per location.
bolum::Aramalar sabitAramalar(QHash<int, QList<int>> roller, QSet<QString> aboneler = {},
                              QSet<QString> sorumlular = {})
{
    bolum::Aramalar a;
    a.roller = [roller](int item) { return roller.value(item); };
    a.olayAbonesi = [aboneler](int olay, const QString& s) {
        return aboneler.contains(QString::number(olay) + QLatin1Char(':') + s);
    };
    a.lokasyonSorumlusu = [sorumlular](const QString& s, const QString& lok) {
        return sorumlular.contains(lok + QLatin1Char(':') + s);
    };
    return a;
}
} // namespace

// The role table × the configured items: a section opens to the user who holds any one configured role.
TEST(BolumYetkisi, RoleTableTimesConfiguredItems)
{
    const bolum::RolAnligi dof{
        QStringLiteral("U"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4"), {}};
    const bolum::RolAnligi sik{
        QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), {}, QStringLiteral("IST")};
    struct Durum {
        Kayit tur;
        QString kullanici;
        QList<int> roller;
        bool acik;
    };
    const auto D = Kayit::DOF;
    const auto S = Kayit::Sikayet;
    const QList<Durum> durumlar{
        {D, QStringLiteral("U"), {1}, true}, // detector
        {D, QStringLiteral("U"), {2, 3, 4}, false},
        {D, QStringLiteral("A2"), {2}, true}, // opened to
        {D, QStringLiteral("A3"), {3}, true}, // follow-up
        {D, QStringLiteral("A4"), {4}, true}, // closing
        {D, QStringLiteral("A4"), {3}, false},
        {D, QStringLiteral("E"), {5}, true},        // subscribed to 220
        {D, QStringLiteral("K"), {5}, false},       // subscribed to 320 only
        {D, QStringLiteral("U"), {}, false},        // no roles: closed to everybody
        {D, QStringLiteral("U"), {0, 6, 9}, false}, // numbers outside 1..5 are no role
        {D, QStringLiteral("U"), {7, 1}, true},
        {D, QString(), {1, 2, 3, 4, 5}, false}, // nobody logged in
        {S, QStringLiteral("A1"), {1}, true},   // recorder
        {S, QStringLiteral("A2"), {2}, true},   // evaluator
        {S, QStringLiteral("A3"), {3}, true},   // responsible
        {S, QStringLiteral("L"), {4}, true},    // responsible of the complaint's location
        {S, QStringLiteral("M"), {4}, false},   // responsible of another location
        {S, QStringLiteral("K"), {5}, true},    // subscribed to 320
        {S, QStringLiteral("E"), {5}, false},
        {S, QStringLiteral("A1"), {2, 3, 4, 5}, false},
    };
    const auto a = sabitAramalar({}, {QStringLiteral("220:E"), QStringLiteral("320:K")},
                                 {QStringLiteral("IST:L"), QStringLiteral("ANK:M")});
    for (const Durum& d : durumlar) {
        auto b = a;
        b.roller = [&d](int item) { return item == 30 ? d.roller : QList<int>{1, 2, 3, 4, 5}; };
        EXPECT_EQ(bolum::sectionEnabled(d.tur, 30, d.kullanici, d.tur == D ? dof : sik, b), d.acik)
            << (d.tur == D ? "DÖF " : "şikayet ") << d.kullanici.toStdString() << " roles "
            << d.roller.size();
    }
    // A complaint without a location grants nobody role 4.
    bolum::RolAnligi yersiz = sik;
    yersiz.lokasyon.clear();
    EXPECT_FALSE(bolum::rolVar(S, 4, QStringLiteral("L"), yersiz, a));
}

// The parameter window stores the chosen role's item number; the procedures and the database lookups give
// the evaluation what the windows configured; an item number outside 1..5 never reaches the table.
TEST_F(KaliteTest, ConfiguredRolesDriveTheSectionsThroughTheDatabase)
{
    goster<TfrmDOFKayitParametre>(QStringLiteral("TfrmDOFKayitParametre"), 0, [](TfrmDOFKayitParametre* w) {
        EXPECT_EQ(w->dtGruplar->rowCount(), 8);
        EXPECT_FALSE(w->dtGruplar->append()); // the sections are fixed
        ASSERT_TRUE(w->dtGruplar->locate(QStringLiteral("ITEMNO"), 30));
        for (const QString& rol : {bolum::rolMetinleri(Kayit::DOF)[2], bolum::rolMetinleri(Kayit::DOF)[4]}) {
            ASSERT_TRUE(w->dtYetkiler->append());
            w->dtYetkiler->setValue(QStringLiteral("YETKITANIMI"), rol);
            EXPECT_TRUE(kivra::db::postAlone(w->dtYetkiler));
        }
        // A text outside the list leaves no item number: the database refuses the row.
        ASSERT_TRUE(w->dtYetkiler->append());
        w->dtYetkiler->setValue(QStringLiteral("YETKITANIMI"), QStringLiteral("9. Herkes"));
        EXPECT_FALSE(kivra::db::postAlone(w->dtYetkiler));
        w->dtYetkiler->cancel();
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT ITM FROM SP_DOFKAYITYETKI(30)")),
              (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_TRUE(ui_->gosterilenler.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Listeden Bir Yetki Tanımı Seçiniz...")));
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO DOFKAYITYETKILI (GRUPID, ITEMNO) VALUES (1, 6)")));

    const auto db = bolum::veritabanindan(Kayit::DOF);
    const bolum::RolAnligi r{QStringLiteral("P1"), {}, QStringLiteral("P2"), {}, {}};
    EXPECT_TRUE(bolum::sectionEnabled(Kayit::DOF, 30, QStringLiteral("P2"), r, db));
    EXPECT_FALSE(bolum::sectionEnabled(Kayit::DOF, 30, QStringLiteral("P1"), r, db));
    EXPECT_FALSE(bolum::sectionEnabled(Kayit::DOF, 30, QStringLiteral("P3"), r, db));
    EXPECT_FALSE(bolum::sectionEnabled(Kayit::DOF, 40, QStringLiteral("P2"), r, db)); // no roles
    sql(QStringLiteral("INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) VALUES (22, 'P3')"));
    EXPECT_TRUE(bolum::sectionEnabled(Kayit::DOF, 30, QStringLiteral("P3"), r, db));

    // Complaints: role 4 through the location's responsibles; a new group takes roles, its item number stays.
    sql(QStringLiteral("INSERT INTO MUSKAYITYETKILI (GRUPID, YETKITANIMI, ITEMNO) VALUES (1, 'x', 4)"));
    const auto sdb = bolum::veritabanindan(Kayit::Sikayet);
    const bolum::RolAnligi s{{}, {}, {}, {}, QStringLiteral("IST")};
    EXPECT_FALSE(bolum::sectionEnabled(Kayit::Sikayet, 20, QStringLiteral("P2"), s, sdb));
    sql(QStringLiteral("INSERT INTO MUSSIKLOKASYON (LOKASYONKODU, SICILNO) VALUES ('IST', 'P2')"));
    EXPECT_TRUE(bolum::sectionEnabled(Kayit::Sikayet, 20, QStringLiteral("P2"), s, sdb));
    goster<TfrmMusteriKayitParametre>(
        QStringLiteral("TfrmMusteriKayitParametre"), 0, [](TfrmMusteriKayitParametre* w) {
            ASSERT_TRUE(w->dtGruplar->append());
            w->dtGruplar->setValue(QStringLiteral("GRUPTANIMI"), QStringLiteral("Ek Bölümler"));
            EXPECT_TRUE(kivra::db::postAlone(w->dtGruplar));
            ASSERT_TRUE(w->dtGruplar->locate(QStringLiteral("ITEMNO"), 20));
            ASSERT_TRUE(kivra::db::removeAlone(w->dtGruplar));
        });
    // Removing the group of item 20 takes its roles along: every complaint section closes.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM MUSKAYITYETKILI")).toInt(), 0);
    EXPECT_FALSE(bolum::sectionEnabled(Kayit::Sikayet, 20, QStringLiteral("P2"), s, sdb));
}

// The write road re-checks the section at the moment of the post, whatever control changed the field: a
// change in a closed section is refused with the message and nothing is written.
TEST_F(KaliteTest, WriteToAClosedSectionIsRefused)
{
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('IST', 'İstanbul')"));
    kivra::db::DataSet ds;
    ds.setSelectSql(
        QStringLiteral("SELECT ID, LOKASYONKODU, LOKASYONTANIMI, LOKASYONACIKLAMA FROM LOKASYON"));
    ds.setUpdateTable(QStringLiteral("LOKASYON"), {QStringLiteral("ID")});
    bool acik30 = false;
    QStringList mesajlar;
    new bolum::BolumDenetimi(
        &ds, {{QStringLiteral("LokasyonTanimi"), 30}, {QStringLiteral("LOKASYONACIKLAMA"), 40}},
        [&](int item) { return item == 40 || acik30; }, [&](const QString& m) { mesajlar << m; });
    ASSERT_TRUE(ds.open());
    ASSERT_TRUE(ds.edit());
    ds.setValue(QStringLiteral("LOKASYONACIKLAMA"), QStringLiteral("Merkez"));
    EXPECT_TRUE(kivra::db::postAlone(&ds)); // an open section
    ASSERT_TRUE(ds.edit());
    ds.setValue(QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Ankara"));
    EXPECT_FALSE(kivra::db::postAlone(&ds));
    EXPECT_TRUE(ds.isEditing());
    EXPECT_EQ(mesajlar, QStringList{bolum::BolumDenetimi::retMesaji()});
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONTANIMI FROM LOKASYON")).toString(),
              QStringLiteral("İstanbul"));
    // Opened meanwhile (a role granted): the same change goes through.
    acik30 = true;
    EXPECT_TRUE(kivra::db::postAlone(&ds));
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONTANIMI FROM LOKASYON")).toString(),
              QStringLiteral("Ankara"));
}

TEST_F(KaliteTest, ParameterWindowsArePictured)
{
    sql(QStringLiteral(
        "INSERT INTO DOFKAYITYETKILI (GRUPID, YETKITANIMI, ITEMNO) VALUES (1, '1. DÖF Açan/Kayıt Eden', 1)"));
    sql(QStringLiteral("INSERT INTO DOFKAYITYETKILI (GRUPID, YETKITANIMI, ITEMNO) VALUES (1, '5. Olayla "
                       "Bölümünde Tanımlı Sorumlu', 5)"));
    goster<TfrmDOFKayitParametre>(QStringLiteral("TfrmDOFKayitParametre"), 0, [](TfrmDOFKayitParametre* w) {
        ekranVeGoruntusu(w, "kalite-dof-kayit-parametre", 150);
    });
    sql(QStringLiteral("INSERT INTO MUSKAYITYETKILI (GRUPID, YETKITANIMI, ITEMNO) VALUES (1, '4. Lokasyon "
                       "Müşteri Sorumlusu', 4)"));
    goster<TfrmMusteriKayitParametre>(
        QStringLiteral("TfrmMusteriKayitParametre"), 0,
        [](TfrmMusteriKayitParametre* w) { ekranVeGoruntusu(w, "kalite-musteri-kayit-parametre", 150); });
}
