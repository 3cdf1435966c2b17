/*
 * Checks how the data module starts, finds its databases and recovers when a connection is broken
 * or lost. The start tests build a YeniMakine, which points the home folder at a temporary
 * directory; most seed Norva.ini there, then call DataModuleCreate or a single step of it and
 * inspect settings, paths and open connections. The DbTest cases begin with a ready module and
 * answer modal dialogs with functions stored in ui_->pencereler under the dialog's class name.
 * Messages are recorded by the test UI, so gosterilenler and hatalar() tell what a user would have
 * seen.
 */
#include "tests/support/TestDb.h"

#include "platform/db/Connection.h"
#include "shell/TfrmBaglantiKoptu.h"
#include "shell/TfrmYolTanimlari.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace
{

// A data module on an empty home folder, as on a new machine.
struct YeniMakine {
    // Declared first and therefore destroyed last: the data module lets go of its files before the
    // temporary folder is removed.
    QTemporaryDir home;
    // Borrowed pointer. The object belongs to dmo after the constructor, so it must not be deleted
    // here or used once dmo is gone.
    TestUi* ui = nullptr;
    std::unique_ptr<TDmo> dmo;

    YeniMakine()
    {
        // Both variables are set before the data module exists, so the paths it derives from the
        // home folder land in the temporary directory. They hold for the whole process, and a
        // later YeniMakine points them at its own folder.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
        auto u = std::make_unique<TestUi>();
        // The address is taken before the move, because u is null afterwards and the tests still
        // need to read the recorded messages.
        ui = u.get();
        dmo = std::make_unique<TDmo>(std::move(u));
    }
    // Ends in a slash, so callers append a file name directly. It only forms the path; the folder
    // itself is not created here.
    QString documents() const { return home.path() + QStringLiteral("/Documents/"); }
    // Writes just the keys it is given. A key left out stays absent from the file, which lets a
    // test see the default that the module reads in its place.
    void norvaYaz(const QHash<QString, QString>& values) const
    {
        // A local object on purpose: its destructor writes the values to disk before the module
        // reads the file.
        QSettings ini(documents() + QStringLiteral("Norva.ini"), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ini.setValue(QStringLiteral("Norva/") + it.key(), it.value());
    }
};

} // namespace

TEST(Baslangic, FirstStartWritesBothSettingsFilesAndCreatesBothDatabases)
{
    YeniMakine m;
    // Only the copies of the real scripts are built here, so the first start is as slow as on a user's
    // machine.
    const QString root = m.home.path() + QStringLiteral("/RIDARi7");
    m.dmo->DataModuleCreate();

    EXPECT_EQ(m.dmo->Oturum.BelgelerYolu, m.documents());
    QSettings norva(m.documents() + QStringLiteral("Norva.ini"), QSettings::IniFormat);
    const QHash<QString, QString> written = {
        {QStringLiteral("DataBaseName"), QStringLiteral("KIVRA_DATA_TARVO.FDB")},
        {QStringLiteral("DataPath"), QStringLiteral("/DATA")},
        {QStringLiteral("CONFIG"), QString()},
        {QStringLiteral("DEFAULTSIRKET"), QStringLiteral("VIDODIDED")},
        {QStringLiteral("YEREL"), root},
        // Server roots end where the local one does: the data folder is not named twice.
        {QStringLiteral("UZAK"), QStringLiteral("192.168.1.100:") + root},
        {QStringLiteral("INTERNET"), QStringLiteral("xx.xxx.xxx.xxx:") + root},
        {QStringLiteral("SONBAGLANTI"), QStringLiteral("YEREL")},
        {QStringLiteral("RAPORPATH"), QStringLiteral("/RAPOR")},
        {QStringLiteral("BACKUPPATH"), QStringLiteral("/BACKUP")},
        {QStringLiteral("DOKUMANPATH"), QStringLiteral("/RAPOR")},
        {QStringLiteral("TEKNIKPATH"), QStringLiteral("/TEKNIK")},
    };
    // Streaming the key into the failure text names the setting that differs, which the two
    // compared values alone would not tell.
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        EXPECT_EQ(norva.value(QStringLiteral("Norva/") + it.key()).toString(), it.value())
            << it.key().toStdString();
    EXPECT_EQ(norva.childGroups(), QStringList{QStringLiteral("Norva")});
    // One more than the twelve keys in the table, so the count also catches a key that is dropped
    // or added without being listed above.
    EXPECT_EQ(norva.allKeys().size(), 13);

    QSettings user(m.documents() + QStringLiteral("KivraUser.ini"), QSettings::IniFormat);
    EXPECT_EQ(user.value(QStringLiteral("KivraUser/Sure")).toInt(), 5);
    EXPECT_EQ(user.value(QStringLiteral("KivraUser/ParOK")).toInt(), 0);
    // Only the presence of this key is checked, whatever value it holds.
    EXPECT_TRUE(user.contains(QStringLiteral("KivraUser/TraySicilNo")));

    // The parts are local root, DataPath, company code and file name: root + /DATA + /VIDODIDED +
    // /KIVRA_DATA_TARVO.FDB.
    const QString company = root + QStringLiteral("/DATA/VIDODIDED/KIVRA_DATA_TARVO.FDB");
    EXPECT_EQ(m.dmo->pDataAyarlari.path, company);
    EXPECT_EQ(m.dmo->pConfigAyarlari.path, root + QStringLiteral("/CONFIG.FDB"));
    EXPECT_TRUE(QFile::exists(company));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/CONFIG.FDB")));
    EXPECT_TRUE(m.dmo->pData().isOpen());
    EXPECT_TRUE(m.dmo->pConfig().isOpen());
    // Rows in the currency query show that the new database carries its seed data and not just
    // empty tables.
    EXPECT_EQ(m.dmo->dQDoviz->rowCount(), 13);
    // A first start has to be silent. If it is not, the recorded messages are printed with the
    // failure.
    EXPECT_TRUE(m.ui->gosterilenler.isEmpty()) << m.ui->gosterilenler.join(QLatin1Char('\n')).toStdString();
}

TEST(Baslangic, ConfigurationOpensWhenTheDefaultCompanyCannotBeOpened)
{
    YeniMakine m;
    QDir().mkpath(m.documents());
    const QString root = m.home.path() + QStringLiteral("/kok");
    // DataPath and DataBaseName are left out, so the broken file below must lie exactly where
    // their defaults lead: /DATA and KIVRA_DATA_TARVO.FDB.
    m.norvaYaz({{QStringLiteral("YEREL"), root}, {QStringLiteral("DEFAULTSIRKET"), QStringLiteral("BOZUK")}});
    QDir().mkpath(root + QStringLiteral("/DATA/BOZUK"));
    {
        // The inner block closes the file, so its text is on disk before the module tries to open
        // it. The file is not empty, which sets this case apart from the empty leftover that is
        // built again.
        QFile f(root + QStringLiteral("/DATA/BOZUK/KIVRA_DATA_TARVO.FDB"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no database");
    }
    // A ready configuration database is put in place, so the company file is the one thing that
    // can fail and the single error below must come from it.
    ASSERT_TRUE(testdb::kopyala(VeritabaniOlusturucu::Tur::Config, root + QStringLiteral("/CONFIG.FDB")));
    m.dmo->DataModuleCreate();
    EXPECT_FALSE(m.dmo->pData().isOpen());
    EXPECT_TRUE(m.dmo->pConfig().isOpen()) << "the company list must still be reachable";
    EXPECT_EQ(m.ui->hatalar().size(), 1);
}

TEST(Baslangic, FirstStartListsTheCompanyItCreated)
{
    YeniMakine m;
    QDir().mkpath(m.documents());
    const QString root = m.home.path() + QStringLiteral("/kok");
    m.norvaYaz({{QStringLiteral("YEREL"), root}, {QStringLiteral("DEFAULTSIRKET"), QStringLiteral("ILK")}});
    // This copy is made before the start, so the company row found below was added by
    // DataModuleCreate to a configuration database that already existed.
    ASSERT_TRUE(testdb::kopyala(VeritabaniOlusturucu::Tur::Config, root + QStringLiteral("/CONFIG.FDB")));
    m.dmo->DataModuleCreate();
    ASSERT_TRUE(m.dmo->pConfig().isOpen());
    QSqlQuery q(m.dmo->pConfig());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SIRKETKODU FROM SIRKETLER")));
    QStringList kodlar;
    while (q.next())
        kodlar << q.value(0).toString().trimmed();
    // Comparing the whole list also fails if the company were entered twice or if the copied
    // database brought companies of its own.
    EXPECT_EQ(kodlar, QStringList{QStringLiteral("ILK")});
}

TEST(Baslangic, DatabasePathsAreJoinedLiterallyByConnectionType)
{
    // One connection type with the two paths expected from it. Empty paths stand for a type that
    // is not recognised.
    struct Case {
        QString type;
        QString company;
        QString config;
    };
    // For UZAK the parts are srv:/x/DATA + /DATA + /F + /K.FDB, giving srv:/x/DATA/DATA/F/K.FDB: a
    // folder name that repeats is not folded into one. The last case, yerel in small letters,
    // shows that the type is matched with regard to case.
    const QList<Case> cases = {
        {QStringLiteral("YEREL"), QStringLiteral("/r/DATA/F/K.FDB"), QStringLiteral("/r/C/CONFIG.FDB")},
        {QStringLiteral("UZAK"), QStringLiteral("srv:/x/DATA/DATA/F/K.FDB"),
         QStringLiteral("srv:/x/DATA/C/CONFIG.FDB")},
        // An internet connection is a server root like the others, so its configuration database can
        // open and a picked company opens that company.
        {QStringLiteral("INTERNET"), QStringLiteral("srv:/db/DATA/F/K.FDB"),
         QStringLiteral("srv:/db/C/CONFIG.FDB")},
        {QStringLiteral("yerel"), QString(), QString()},
    };
    for (const Case& c : cases) {
        // A new module for each case, so a path left by the previous type cannot pass for the
        // result of this one. The unknown type depends on this, since it expects empty paths.
        YeniMakine m;
        // DataModuleCreate is not run here, so the folder in which Norva.ini is looked up has to
        // be set by hand before VeriTabaniSec.
        m.dmo->Oturum.BelgelerYolu = m.documents();
        QDir().mkpath(m.documents());
        m.norvaYaz({{QStringLiteral("SONBAGLANTI"), c.type},
                    {QStringLiteral("YEREL"), QStringLiteral("/r")},
                    {QStringLiteral("UZAK"), QStringLiteral("srv:/x/DATA")},
                    {QStringLiteral("INTERNET"), QStringLiteral("srv:/db")},
                    {QStringLiteral("DataPath"), QStringLiteral("/DATA")},
                    {QStringLiteral("DEFAULTSIRKET"), QStringLiteral("F")},
                    {QStringLiteral("DataBaseName"), QStringLiteral("K.FDB")},
                    {QStringLiteral("CONFIG"), QStringLiteral("/C")}});
        m.dmo->VeriTabaniSec();
        EXPECT_EQ(m.dmo->pDataAyarlari.path, c.company) << c.type.toStdString();
        EXPECT_EQ(m.dmo->pConfigAyarlari.path, c.config) << c.type.toStdString();
    }
}

TEST(Baslangic, UnknownConnectionTypeOpensNothingAndStartGoesOn)
{
    YeniMakine m;
    QDir().mkpath(m.documents());
    m.norvaYaz({{QStringLiteral("SONBAGLANTI"), QStringLiteral("yerel")}});
    m.dmo->DataModuleCreate();
    EXPECT_FALSE(m.dmo->pData().isOpen());
    // Each database tells that it could not be opened.
    ASSERT_EQ(m.ui->hatalar().size(), 2);
    // The start ran to its end without a database, so there was nothing from which report data
    // names could be filled.
    EXPECT_TRUE(m.dmo->Oturum.RaporVeriAdlari.isEmpty());
}

TEST(Baslangic, MissingDocumentFolderKeyReadsItsOwnDefault)
{
    YeniMakine m;
    m.dmo->Oturum.BelgelerYolu = m.documents();
    QDir().mkpath(m.documents());
    m.norvaYaz({{QStringLiteral("RAPORPATH"), QStringLiteral("/RAPOR")}});
    m.dmo->IniOku();
    // The first start writes /RAPOR under this key, but a file without the key reads as /DOKUMAN.
    // The written value and the reading default are two different things, and RAPORPATH being
    // present must not influence this one.
    EXPECT_EQ(m.dmo->Oturum.DOKUMANPATH, QStringLiteral("/DOKUMAN"));
    EXPECT_EQ(m.dmo->Oturum.SONBAGLANTI, QStringLiteral("YEREL"));
}

TEST_F(DbTest, SetupPathsEditorRewritesAllTwelveKeys)
{
    QDir().mkpath(dmo_->Oturum.BelgelerYolu);
    // Puts a complete settings file in place for the editor to read.
    dmo_->IniYaz();
    auto* editor = dmo_->form<TfrmYolTanimlari>();
    // Runs in place of the user when showModal reaches this dialog. Its return value becomes the
    // result of showModal, so the editor's own result is passed on.
    ui_->pencereler[QStringLiteral("TfrmYolTanimlari")] = [](QDialog* d) {
        auto* e = static_cast<TfrmYolTanimlari*>(d);
        e->show();
        EXPECT_TRUE(e->alan(QStringLiteral("YEREL"))->isReadOnly());
        EXPECT_FALSE(e->alan(QStringLiteral("UZAK"))->isReadOnly());
        EXPECT_EQ(e->alan(QStringLiteral("DOKUMANPATH"))->text(), QStringLiteral("/RAPOR"));
        e->alan(QStringLiteral("UZAK"))->setText(QStringLiteral("sunucu:/veri"));
        e->tamam();
        return e->result();
    };
    // A key missing from the file shows the editor's own default and is written back with the rest.
    QSettings(TDmo::NorvaIniYolu(dmo_->Oturum), QSettings::IniFormat).remove(QStringLiteral("Norva/CONFIG"));
    EXPECT_EQ(ui_->showModal(editor), QDialog::Accepted);
    QSettings ini(TDmo::NorvaIniYolu(dmo_->Oturum), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Norva/UZAK")).toString(), QStringLiteral("sunucu:/veri"));
    EXPECT_EQ(ini.value(QStringLiteral("Norva/CONFIG")).toString(), QStringLiteral("/KIVRA"));
    EXPECT_EQ(ini.value(QStringLiteral("Norva/SONBAGLANTI")).toString(), QStringLiteral("YEREL"));
    // The count is again the one a first start leaves: the removed key is back and saving has
    // added nothing else.
    EXPECT_EQ(ini.allKeys().size(), 13);
}

TEST_F(DbTest, LostConnectionChoicesMapToActionsAndMessages)
{
    struct Case {
        int choice;
        TDmo::BaglantiEylemi action;
        QStringList shown;
    };
    // -1 means that the dialog was left without a choice. Only choice 1 tells the user something,
    // because the program is about to close.
    const QList<Case> cases = {
        {0, TDmo::BaglantiEylemi::YenidenDene, {}},
        {1,
         TDmo::BaglantiEylemi::UygulamayiKapat,
         {QStringLiteral("bilgi: Bağlandı Koptu. Uygulama Kapatılacak!")}},
        {2, TDmo::BaglantiEylemi::Bekle, {}},
        {-1, TDmo::BaglantiEylemi::Yoksay, {}},
    };
    for (const Case& c : cases) {
        ui_->temizle();
        // Replaced in each round because it refers to that round's c. It returns Accepted for all
        // choices, so the action can depend on secim() alone and not on how the dialog was closed.
        ui_->pencereler[QStringLiteral("TfrmBaglantiKoptu")] = [&](QDialog* d) {
            EXPECT_EQ(static_cast<TfrmBaglantiKoptu*>(d)->secim(), -1); // nothing chosen at first
            static_cast<TfrmBaglantiKoptu*>(d)->sec(c.choice);
            return int(QDialog::Accepted);
        };
        auto action = TDmo::BaglantiEylemi::Yoksay;
        dmo_->pDataLostConnect(action);
        EXPECT_EQ(action, c.action) << c.choice;
        // The opening of the dialog is recorded too. Taking it out leaves just the messages, which
        // are what the case lists.
        ui_->gosterilenler.removeAll(QStringLiteral("pencere: TfrmBaglantiKoptu"));
        EXPECT_EQ(ui_->gosterilenler, c.shown) << c.choice;
    }
    dmo_->pDataAfterRestoreConnect();
    EXPECT_EQ(ui_->gosterilenler.last(), QStringLiteral("bilgi: Database Bağlantısı Kuruldu."));
}

TEST_F(DbTest, EmptyFileLeftByACrashedFirstStartIsBuiltAgain)
{
    const QString yol = evKlasoru() + QStringLiteral("/db/YENI.FDB");
    {
        // Opening for writing and closing at the end of the block leaves a file of zero bytes,
        // which exists but holds no database.
        QFile bos(yol);
        ASSERT_TRUE(bos.open(QIODevice::WriteOnly));
    }
    QFile(yol + QStringLiteral(".yapiliyor")).open(QIODevice::WriteOnly); // an unfinished build
    dmo_->pDataAyarlari.path = yol;
    ASSERT_TRUE(dmo_->pDataBaglan()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    // The path is the same as before, so a size above zero means that the empty file was replaced
    // and not merely tolerated.
    EXPECT_GT(QFileInfo(yol).size(), 0);
    EXPECT_FALSE(QFile::exists(yol + QStringLiteral(".yapiliyor")));
    // Rows in this table show that the script ran with its data; a database that was only created
    // would have none.
    EXPECT_GT(deger(QStringLiteral("SELECT COUNT(*) FROM OTOMATIKSAYILANDIRMA")).toInt(), 0);
}

// An earlier version built the file in place, synchronous writes off until its last step: a file cut
// short there is kept aside and built again, never opened as good.
TEST_F(DbTest, FileLeftHalfBuiltInPlaceByAnEarlierVersionIsKeptAsideAndBuiltAgain)
{
    kivra::db::ConnectionSettings eski = dmo_->pDataAyarlari;
    eski.path = evKlasoru() + QStringLiteral("/db/ESKI.FDB");
    QDir().mkpath(QFileInfo(eski.path).absolutePath());
    // These calls return an error text, so an empty string means success.
    ASSERT_EQ(kivra::db::createDatabase(eski), QString());
    // Switched-off forced writes are the mark by which yarimKalmis recognises the file below. A
    // complete build ends with them on, which is why the same check is false at the end of this
    // test.
    ASSERT_EQ(kivra::db::setForcedWrites(eski, false), QString());
    EXPECT_TRUE(VeritabaniOlusturucu::yarimKalmis(eski));
    dmo_->pDataAyarlari.path = eski.path;
    ASSERT_TRUE(dmo_->pDataBaglan()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(eski.path + QStringLiteral(".yarim")));
    // The message has to name the new location, since the user would otherwise not know where the
    // old file went.
    EXPECT_TRUE(ui_->gosterilenler.last().contains(eski.path + QStringLiteral(".yarim")))
        << ui_->gosterilenler.last().toStdString();
    EXPECT_GT(deger(QStringLiteral("SELECT COUNT(*) FROM OTOMATIKSAYILANDIRMA")).toInt(), 0);
    // The new file is whole: the next start opens it as it is.
    EXPECT_FALSE(VeritabaniOlusturucu::yarimKalmis(eski));
}

TEST_F(DbTest, RetryAfterALostConnectionOpensTheCompanyDatabaseAgain)
{
    // Carries texts but no native error code and no specific error type, so nothing but the
    // wording marks it as a lost connection.
    const QSqlError kopuk(QStringLiteral("connection lost to database"), QStringLiteral("connection lost"));
    QList<int> secimler{0};
    ui_->pencereler[QStringLiteral("TfrmBaglantiKoptu")] = [&](QDialog* d) {
        // When the prepared answers run out, the dialog is answered with 2, wait. An unexpected
        // extra question thus gets a harmless answer instead of taking from an empty list.
        static_cast<TfrmBaglantiKoptu*>(d)->sec(secimler.isEmpty() ? 2 : secimler.takeFirst());
        return int(QDialog::Accepted);
    };
    dmo_->VeriTabaniHatasi(QStringLiteral("x"), kopuk, dmo_->pData());
    EXPECT_TRUE(dmo_->pData().isOpen());
    EXPECT_EQ(ui_->gosterilenler.last(), QStringLiteral("bilgi: Database Bağlantısı Kuruldu."));
    // RDB$DATABASE is a system table with one row. A real query proves that the connection works,
    // which isOpen alone does not.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE")).toInt(), 1);

    // While the database does not answer, "retry" asks again; "Programı Kapat" then ends the program.
    ui_->temizle();
    const QString yol = dmo_->pDataAyarlari.path;
    // The folder does not exist, so the retry must fail. The first answer, 0, leads to a second
    // question, and the second answer, 1, ends the loop: two dialogs in all.
    dmo_->pDataAyarlari.path = evKlasoru() + QStringLiteral("/yok/YOK.FDB");
    secimler = {0, 1};
    dmo_->VeriTabaniHatasi(QStringLiteral("x"), kopuk, dmo_->pData());
    EXPECT_EQ(ui_->gosterilenler.count(QStringLiteral("pencere: TfrmBaglantiKoptu")), 2);
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("bilgi: Bağlandı Koptu. Uygulama Kapatılacak!")));
    // The end of the program is recorded by the test UI with its exit code, so the test process
    // itself goes on.
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("program biter: 1")));
    // The real path is put back for whatever still uses the module after this test.
    dmo_->pDataAyarlari.path = yol;
}
