// The server road as the README tells it: a root on the server in Norva.ini, the folders the README
// names, the user with its role in the settings; Kivra builds both databases through the server.
#include "tests/support/OzelSunucu.h"
#include "tests/support/TestDb.h"

#include "platform/db/Connection.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QDir>
#include <QSettings>
#include <QSqlQuery>

namespace
{

class SunucuYoluTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        OZEL_SUNUCU_AL(sunucu);
        kivra::db::closeConnection(dmo_->pData().connectionName());
        kivra::db::closeConnection(dmo_->pConfig().connectionName());
        kok = sunucu->klasor() + QStringLiteral("/db/kivra-") +
              QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(QDir().mkpath(kok));
        // The README's settings: the user and its role, the server root, the server connection.
        const auto s = sunucu->ayarlar(QStringLiteral("x"));
        QSettings ayar(QStringLiteral("Norva"), QStringLiteral("Kivra"));
        ayar.setValue(QStringLiteral("Veritabani/Kullanici"), s.user);
        ayar.setValue(QStringLiteral("Veritabani/Parola"), s.password);
        ayar.setValue(QStringLiteral("Veritabani/Rol"), QStringLiteral("RDB$ADMIN"));
        ayar.sync();
        QDir().mkpath(evKlasoru() + QStringLiteral("/Documents"));
        QSettings ini(evKlasoru() + QStringLiteral("/Documents/Norva.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Norva/UZAK"),
                     s.path.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + kok);
        ini.setValue(QStringLiteral("Norva/SONBAGLANTI"), QStringLiteral("UZAK"));
    }

    int tabloSayisi(const QSqlDatabase& db)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0")) ||
            !q.next())
            return -1;
        return q.value(0).toInt();
    }
    bool listede(const QString& kod)
    {
        QSqlQuery q(dmo_->pConfig());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM SIRKETLER WHERE SIRKETKODU = ?"));
        q.addBindValue(kod);
        return q.exec() && q.next() && q.value(0).toInt() == 1;
    }
    QString sirketDosyasi() const { return kok + QStringLiteral("/DATA/VIDODIDED/KIVRA_DATA_TARVO.FDB"); }

    OzelSunucu* sunucu = nullptr;
    QString kok;
};

} // namespace

TEST_F(SunucuYoluTest, FirstStartBuildsBothDatabasesThroughTheServerAndListsTheCompany)
{
    // Without the company folder the server cannot create the file: the message names the folder.
    ui_->temizle();
    dmo_->DataModuleCreate();
    EXPECT_FALSE(dmo_->pData().isOpen());
    const QString hatalar = ui_->hatalar().join(QLatin1Char('\n'));
    EXPECT_TRUE(hatalar.contains(QStringLiteral("Sunucuda veritabanı klasörü yok: ") + kok +
                                 QStringLiteral("/DATA/VIDODIDED")))
        << hatalar.toStdString();
    EXPECT_FALSE(hatalar.contains(QLatin1String("No such file"))) << hatalar.toStdString();
    EXPECT_TRUE(dmo_->pConfig().isOpen()) << "the configuration sits in the root, which is there";

    // With the folder the README names, the next start builds the company and lists it.
    ASSERT_TRUE(QDir().mkpath(kok + QStringLiteral("/DATA/VIDODIDED")));
    ui_->temizle();
    dmo_->DataModuleCreate();
    ASSERT_TRUE(dmo_->pData().isOpen()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dmo_->pDataAyarlari.path.contains(QLatin1String(":") + sirketDosyasi()));
    const int tablolar = tabloSayisi(dmo_->pData());
    EXPECT_GT(tablolar, 100);
    EXPECT_TRUE(listede(QStringLiteral("VIDODIDED")));

    // A start cut short after the company's build but before the list: the next start lists it.
    {
        QSqlQuery q(dmo_->pConfig());
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM SIRKETLER")));
    }
    dmo_->DataModuleCreate();
    EXPECT_TRUE(listede(QStringLiteral("VIDODIDED")));
    EXPECT_TRUE(QFile::exists(sirketDosyasi()));
}

TEST_F(SunucuYoluTest, HalfBuiltDatabaseOnTheServerIsBuiltAgainNotAccepted)
{
    ASSERT_TRUE(QDir().mkpath(kok + QStringLiteral("/DATA/VIDODIDED")));
    // What a start killed during the build leaves: a database with synchronous writes off and only its
    // first script.
    kivra::db::ConnectionSettings yarim = sunucu->ayarlar(QStringLiteral("x"));
    yarim.path = yarim.path.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + sirketDosyasi();
    yarim.role = QStringLiteral("RDB$ADMIN");
    ASSERT_EQ(kivra::db::createDatabase(yarim), QString());
    ASSERT_EQ(kivra::db::setForcedWrites(yarim, false), QString());
    {
        QSqlDatabase db = kivra::db::openConnection(QStringLiteral("yarim"), yarim);
        QFile ilk(VeritabaniOlusturucu::scriptler(VeritabaniOlusturucu::Tur::Sirket).first());
        ASSERT_TRUE(ilk.open(QIODevice::ReadOnly));
        ASSERT_EQ(kivra::db::runScript(db, QString::fromUtf8(ilk.readAll())), QString());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("yarim"));
    EXPECT_TRUE(VeritabaniOlusturucu::yarimKalmis(yarim));

    dmo_->DataModuleCreate();
    ASSERT_TRUE(dmo_->pData().isOpen()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(tabloSayisi(dmo_->pData()), 100);
    EXPECT_EQ(kivra::db::forcedWrites(dmo_->pDataAyarlari), 1);
    EXPECT_FALSE(VeritabaniOlusturucu::yarimKalmis(dmo_->pDataAyarlari));
    EXPECT_TRUE(listede(QStringLiteral("VIDODIDED")));
}
