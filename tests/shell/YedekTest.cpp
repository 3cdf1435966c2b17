/*
 * Tests the folder backup end to end against a real test database, real files and command-line
 * tools. Each test registers source folders as rows of YEDEKYOLLARI or calls the backup class
 * directly, then checks the log rows in YEDEKLEME, the archives on disk and the messages captured
 * by ui_. Most of them drive the window, whose run goes through the registered folders and logs
 * one status per folder. Rows written by SQL after a window is open need a refresh of its data set
 * before the run can count on them.
 */
#include "platform/db/TransactionScope.h"
#include "tests/support/TestDb.h"

#include "platform/archive/ZipArchive.h"
#include "platform/db/DatabaseBackup.h"
#include "platform/widgets/DataGrid.h"
#include "shell/TfrmYedekTanim.h"
#include "shell/rules/Yedekleme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeWidget>

namespace
{

// Creates missing parent folders first, so nested paths can be passed directly. The ASSERT only
// leaves this helper, so a test goes on after a failed open with the failure recorded. The file is
// flushed and closed when f goes out of scope.
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// Runs a tool of the machine and returns its exit code (output goes to *cikti).
int calistir(const QString& program, const QStringList& argumanlar, QString* cikti = nullptr)
{
    // Returns -1 for a tool that could not be started, ran past two minutes or crashed, so a
    // comparison with 0 covers these cases too. In the first two cases *cikti is left as it was.
    QProcess p;
    // Error output is merged in, so that a failing check can print what the tool complained about.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumanlar);
    if (!p.waitForFinished(120000)) return -1;
    if (cikti) *cikti = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class YedekTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The path is only set here and the folder is not created. Tests of a refused run rely on
        // that when they expect the folder to be still missing afterwards.
        yedekKlasoru_ = evKlasoru() + QStringLiteral("/BACKUP");
        dmo_->Oturum.BACKUPPATH = yedekKlasoru_;
        dmo_->Oturum.KullaniciSicilNo.clear();
    }

    void klasorEkle(const QString& klasor)
    {
        // The path is bound as a value, so quotes or Turkish letters in it need no escaping. The
        // order of these calls is the order in which the tests expect the folders in the log.
        QSqlQuery q(dmo_->pData());
        q.prepare(QStringLiteral("INSERT INTO YEDEKYOLLARI (YEDEKYOL) VALUES (?)"));
        q.addBindValue(klasor);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    // The log as "status|archive" in order.
    QStringList kayitlar()
    {
        QStringList l;
        QSqlQuery q(dmo_->pData());
        q.exec(QStringLiteral("SELECT DURUM, YEDEKADL FROM YEDEKLEME ORDER BY ID"));
        while (q.next())
            l << q.value(0).toString() + u'|' + q.value(1).toString();
        return l;
    }

    // Hidden entries and folders are included on purpose, so that a leftover work file of any kind
    // makes the counts wrong. A backup folder that does not exist gives an empty list.
    QStringList arsivler() const
    {
        return QDir(yedekKlasoru_)
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    TfrmYedekTanim* pencere()
    {
        auto* w = dmo_->form<TfrmYedekTanim>();
        w->show();
        return w;
    }

    QString yedekKlasoru_;
};

TEST_F(YedekTest, ALiveCompanyDatabaseIsBackedUpConsistentlyAndRestoresToTheSameRows)
{
    // The folder holds the open company database itself, a text file, a nested file and an empty folder.
    const QString klasor = evKlasoru() + QStringLiteral("/db");
    // The Turkish letters are there to show that text survives backup and restore unchanged; the
    // row of ŞİŞE is looked up again after the restore.
    sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('KOLİ', 'Büyük Koli')"));
    sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('ŞİŞE', 'Cam Şişe')"));
    dosyaYaz(klasor + QStringLiteral("/not.txt"), "Kalite el kitabı\n");
    // 200000 equal bytes compress to almost nothing, which the ratio check on the window's list
    // further down depends on.
    dosyaYaz(klasor + QStringLiteral("/alt/ic/rapor.csv"), QByteArray(200000, 'x'));
    QDir().mkpath(klasor + QStringLiteral("/bos"));
    klasorEkle(klasor);

    auto* w = pencere();
    // Drops the messages gathered so far, because the next check compares the whole list, order
    // included: first the question, then the closing message.
    ui_->temizle();
    w->yedeklemeyeBasla();
    EXPECT_EQ(ui_->gosterilenler,
              (QStringList{QStringLiteral("soru: Yedekleme işlemi başlayacaktır. Devam edilsin mi ?"),
                           QStringLiteral("mesaj: Tüm Yedekleme İşlemi Tamamlanmıştır...||")}));
    const QStringList log = kayitlar();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(
        log.at(0).startsWith(QStringLiteral("TAMAMLANDI|") + yedekKlasoru_ + QStringLiteral("/Yedek.")));
    // Takes everything after the first bar, so the path is kept whole.
    const QString arsiv = log.at(0).section(u'|', 1);
    ASSERT_TRUE(QFile::exists(arsiv));
    // Only the archive is left in the backup folder (no half-written or scratch files).
    EXPECT_EQ(arsivler(), QStringList{QFileInfo(arsiv).fileName()});

    // A reader that is not ours accepts it.
    QString cikti;
    EXPECT_EQ(calistir(QStringLiteral("unzip"), {QStringLiteral("-t"), arsiv}, &cikti), 0)
        << cikti.toStdString();

    // Databases went in as backups of the engine, other files as they are.
    QList<kivra::archive::ZipItem> ogeler;
    ASSERT_TRUE(kivra::archive::listZip(arsiv, ogeler));
    QStringList adlar;
    for (const auto& o : ogeler)
        adlar << o.name;
    // Sorting makes the check independent of the order in which the folder was walked. Capitals
    // sort before small letters, so the two databases come first. The empty folder appears as an
    // item of its own with a trailing slash.
    adlar.sort();
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("CONFIG.FDB.fbk"), QStringLiteral("SIRKET.FDB.fbk"),
                                  QStringLiteral("alt/ic/rapor.csv"), QStringLiteral("bos/"),
                                  QStringLiteral("not.txt")}));

    // Restoring the company's backup gives the same rows.
    const QString acilan = evKlasoru() + QStringLiteral("/acilan");
    ASSERT_EQ(calistir(QStringLiteral("unzip"), {QStringLiteral("-q"), arsiv, QStringLiteral("-d"), acilan}),
              0);
    // The text has 16 letters and spaces plus a line end, but ı takes two bytes in UTF-8, which
    // makes 18. Any conversion of the text on the way would change the size.
    EXPECT_EQ(QFile(acilan + QStringLiteral("/not.txt")).size(), 18);
    const QString geri = evKlasoru() + QStringLiteral("/GERI.FDB");
    // gbak -c builds a new database file from the backup, so the rows are compared in GERI.FDB and
    // not in the live file.
    ASSERT_EQ(calistir(QStringLiteral("gbak"),
                       {QStringLiteral("-c"), acilan + QStringLiteral("/SIRKET.FDB.fbk"), geri}, &cikti),
              0)
        << cikti.toStdString();
    kivra::db::ConnectionSettings s;
    s.path = geri;
    {
        // The inner block makes db and its queries end before removeDatabase is called below; Qt
        // warns and leaves queries unusable if a connection is removed while a copy is still held.
        QSqlDatabase db = kivra::db::openConnection(QStringLiteral("geri"), s);
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        const auto satirlar = [](QSqlDatabase d) {
            QStringList l;
            QSqlQuery q(d);
            q.exec(QStringLiteral("SELECT BIRIM, BIRIMTANIMI FROM STOKBIRIMLERI ORDER BY BIRIM"));
            while (q.next())
                l << q.value(0).toString() + u'=' + q.value(1).toString();
            return l;
        };
        // The same query runs on both databases and sorts by BIRIM, so equal lists mean equal
        // rows. The next check rules out that both lists are merely empty.
        EXPECT_EQ(satirlar(db), satirlar(dmo_->pData()));
        EXPECT_TRUE(satirlar(db).contains(QStringLiteral("ŞİŞE=Cam Şişe")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("geri"));

    // A double click on the log row lists the archive's items.
    w->icerikListele(0);
    EXPECT_EQ(w->yedekTanimi()->text(), arsiv);
    ASSERT_EQ(w->icerik()->topLevelItemCount(), 5);
    // The first column holds only the file name, hence the search without a path; the folder part
    // is in column 5. value(0) gives a null pointer if nothing is found, which the ASSERT catches.
    QTreeWidgetItem* csv = w->icerik()->findItems(QStringLiteral("rapor.csv"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(csv);
    // Column 2 shows the unpacked size, and column 3 the space saved as a number followed by " %".
    // The number is cut off at the blank before it is compared.
    EXPECT_EQ(csv->text(2), QStringLiteral("200000"));
    EXPECT_TRUE(csv->text(3).endsWith(QStringLiteral(" %")));
    EXPECT_GT(csv->text(3).section(u' ', 0, 0).toDouble(), 90.0);
    EXPECT_EQ(csv->text(5), QStringLiteral("alt/ic/"));
    // Moving in the log clears the list.
    w->dtYedekler()->refresh();
    EXPECT_EQ(w->icerik()->topLevelItemCount(), 0);
    w->close();
}

TEST_F(YedekTest, CancelDuringTheSecondOfThreeFoldersStopsOnlyThatArchive)
{
    QStringList klasorler;
    for (int i = 1; i <= 3; ++i) {
        const QString k = evKlasoru() + QStringLiteral("/veri%1").arg(i);
        // Five files of 300000 bytes per folder, each filled with its own letter. A folder needs
        // several files so that a cancel can arrive while its archive is still being written.
        for (int j = 0; j < 5; ++j)
            dosyaYaz(k + QStringLiteral("/d%1.bin").arg(j), QByteArray(300000, char('a' + j)));
        klasorEkle(k);
        klasorler << k;
    }
    auto* w = pencere();
    int iptalEdilen = -1;
    // The slot runs inside yedeklemeyeBasla, so the click arrives in the middle of the run. The
    // index counts from 0, so 1 is the second folder. iptalEdilen lets the button be clicked once
    // only, as the signal can come repeatedly for the same folder.
    QObject::connect(w, &TfrmYedekTanim::ilerledi, w, [&](int klasor, const QString&) {
        EXPECT_TRUE(w->iptalDugmesi()->isEnabled());
        if (klasor == 1 && iptalEdilen < 0) {
            iptalEdilen = klasor;
            w->iptalDugmesi()->click();
        }
    });
    w->yedeklemeyeBasla();
    // The cancel button can be used only while a run is going on.
    EXPECT_FALSE(w->iptalDugmesi()->isEnabled());
    QStringList durumlar;
    for (const QString& k : kayitlar())
        durumlar << k.section(u'|', 0, 0);
    EXPECT_EQ(durumlar, (QStringList{QStringLiteral("TAMAMLANDI"), QStringLiteral("İPTAL EDİLDİ."),
                                     QStringLiteral("TAMAMLANDI")}));
    // The cancelled archive is removed; the other two are whole.
    const QStringList log = kayitlar();
    EXPECT_FALSE(QFile::exists(log.at(1).section(u'|', 1)));
    EXPECT_EQ(arsivler().size(), 2);
    // Log rows 0 and 2 belong to veri1 and veri3, hence i + 1. The test by unzip shows that the
    // cancel did not spoil the archive before or after it.
    for (int i : {0, 2}) {
        const QString arsiv = log.at(i).section(u'|', 1);
        EXPECT_TRUE(arsiv.contains(QStringLiteral(".veri%1").arg(i + 1)));
        EXPECT_EQ(calistir(QStringLiteral("unzip"), {QStringLiteral("-tq"), arsiv}), 0);
    }
    w->close();
}

TEST_F(YedekTest, NoFoldersNoAnswerAndAFailingFolder)
{
    auto* w = pencere();
    // "No" to the question: nothing happens.
    klasorEkle(evKlasoru() + QStringLiteral("/yok"));
    // Queues the answer for the next question. In the other runs nothing is queued and the backup
    // goes ahead.
    ui_->cevaplar.push_back(QMessageBox::No);
    w->yedeklemeyeBasla();
    EXPECT_TRUE(kayitlar().isEmpty());
    EXPECT_FALSE(QDir(yedekKlasoru_).exists());

    // A folder that cannot be backed up is logged as such and the run goes on with the next.
    const QString iyi = evKlasoru() + QStringLiteral("/iyi");
    dosyaYaz(iyi + QStringLiteral("/a.txt"), "a");
    klasorEkle(iyi);
    // The window was opened before this folder was inserted, so its list has to be read again for
    // the run to see it.
    w->dtYollar()->refresh();
    ui_->temizle();
    w->yedeklemeyeBasla();
    QStringList durumlar;
    for (const QString& k : kayitlar())
        durumlar << k.section(u'|', 0, 0);
    // The missing folder was registered first, so its HATALI comes first. It leaves one error
    // message naming the folder and no archive, which is why a single file is expected below.
    EXPECT_EQ(durumlar, (QStringList{QStringLiteral("HATALI"), QStringLiteral("TAMAMLANDI")}));
    ASSERT_EQ(ui_->hatalar().size(), 1);
    EXPECT_TRUE(ui_->hatalar().at(0).contains(evKlasoru() + QStringLiteral("/yok")));
    EXPECT_EQ(arsivler().size(), 1);

    // With no folders, no archive and no log row.
    sql(QStringLiteral("DELETE FROM YEDEKYOLLARI"));
    sql(QStringLiteral("DELETE FROM YEDEKLEME"));
    // Removes the archive of the previous run, which would otherwise be counted in the check
    // below.
    QDir(yedekKlasoru_).removeRecursively();
    w->dtYollar()->refresh();
    ui_->temizle();
    w->yedeklemeyeBasla();
    EXPECT_TRUE(kayitlar().isEmpty());
    EXPECT_TRUE(arsivler().isEmpty());
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Tüm Yedekleme İşlemi Tamamlanmıştır...||")));
    w->close();
}

TEST_F(YedekTest, ArchiveNamesNeverOverwriteAndAnEmptyFolderGivesAnEmptyArchive)
{
    // A fixed time makes the names predictable: 15 March 2024, 14:05:09 becomes 15.03.2024.140509.
    const QDateTime an(QDate(2024, 3, 15), QTime(14, 5, 9));
    const struct {
        const char* klasor;
        const char* ad;
    } durumlar[] = {
        {"C:\\DATA", "Yedek.C..DATA15.03.2024.140509.zip"},
        {"/home/u/DATA/X", "Yedek..home.u.DATA.X15.03.2024.140509.zip"},
    };
    // Every colon, slash and backslash of the source path becomes a dot. C:\DATA therefore turns
    // into C..DATA, and the leading slash of /home gives the two dots after Yedek.
    for (const auto& d : durumlar)
        EXPECT_EQ(yedek::arsivAdi(yedekKlasoru_, QString::fromUtf8(d.klasor), an),
                  yedekKlasoru_ + u'/' + QString::fromUtf8(d.ad));

    // Two runs within the same second: the second archive gets a counter, the first stays.
    const QString bos = evKlasoru() + QStringLiteral("/bos");
    QDir().mkpath(bos);
    yedek::YedeklemeIslemi islem;
    // Both calls get the same folder and time and so would yield the same name; the second one has
    // to find the first file and add -2 before the extension.
    const auto birinci = islem.klasorYedekle(bos, yedekKlasoru_, an);
    const auto ikinci = islem.klasorYedekle(bos, yedekKlasoru_, an);
    EXPECT_EQ(birinci.durum, yedek::Tamamlandi);
    EXPECT_EQ(ikinci.durum, yedek::Tamamlandi);
    EXPECT_TRUE(ikinci.arsiv.endsWith(QStringLiteral(".bos15.03.2024.140509-2.zip")))
        << ikinci.arsiv.toStdString();
    EXPECT_TRUE(QFile::exists(birinci.arsiv));
    // An empty folder: an archive without items.
    QList<kivra::archive::ZipItem> ogeler{{}};
    EXPECT_TRUE(kivra::archive::listZip(birinci.arsiv, ogeler));
    EXPECT_TRUE(ogeler.isEmpty());
    QString cikti;
    // Only the text is judged here and the exit code is ignored.
    calistir(QStringLiteral("zipinfo"), {birinci.arsiv}, &cikti);
    EXPECT_TRUE(cikti.contains(QStringLiteral("Empty zipfile"))) << cikti.toStdString();

    // A log row whose archive is gone says so when listed.
    sql(QStringLiteral("INSERT INTO YEDEKLEME (YEDEKADL, DURUM) VALUES ('") + evKlasoru() +
        QStringLiteral("/yok.zip', 'TAMAMLANDI')"));
    auto* w = pencere();
    ui_->temizle();
    w->icerikListele(0);
    EXPECT_EQ(ui_->hatalar().size(), 1);
    EXPECT_EQ(w->icerik()->topLevelItemCount(), 0);
    w->close();
}

TEST_F(YedekTest, TheRunAndTheFolderListFollowTheRightsOfTheWindow)
{
    sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                       "('1980-01-01', 'P1', 'Ayşe', 'Işık', "
                       "'2020-01-01')"));
    const QString klasor = evKlasoru() + QStringLiteral("/veri");
    dosyaYaz(klasor + QStringLiteral("/a.txt"), "a");
    klasorEkle(klasor);
    // Without super-user status the rights of P1 count. P1 has no account yet and so no rights
    // rows, which reads as no right at all.
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    auto* w = pencere();
    ui_->temizle();
    w->yedeklemeyeBasla();
    EXPECT_TRUE(kayitlar().isEmpty());
    EXPECT_FALSE(QDir(yedekKlasoru_).exists());
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")));
    // The folder browser needs the edit right too; the row stays as it was.
    w->klasorSecici = [](const QString&) { return QStringLiteral("/baska"); };
    w->dtYollar()->first();
    EXPECT_TRUE(w->klasorSec().isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT YEDEKYOL FROM YEDEKYOLLARI")).toString(), klasor);
    w->close();

    // With the rights the run writes the log row under the user's sicil number, and names come with it.
    sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P1', 'ayse', 'x')"));
    // Creating the account has already produced a rights row for this form, so it is removed
    // before the one with full rights goes in.
    sql(QStringLiteral("DELETE FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1' AND FORMID = 3910"));
    sql(QStringLiteral("INSERT INTO KIVRAMASTERYETKI (SICILNO, KIVRAUSERSID, FORMID, OK, EKLE, DUZELT, SIL) "
                       "SELECT 'P1', ID, 3910, 1, 1, 1, 1 FROM KIVRAUSERS WHERE SICILNO = 'P1'"));
    w = pencere();
    w->yedeklemeyeBasla();
    EXPECT_EQ(kayitlar().size(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT SICILNO FROM YEDEKLEME")).toString(), QStringLiteral("P1"));
    w->dtYedekler()->first();
    // The log row stores only the sicil number; the surname shown comes from PERSONEL.
    EXPECT_EQ(w->dtYedekler()->text(QStringLiteral("SOYADI")), QStringLiteral("Işık"));
    // A cancelled folder browser changes nothing; a chosen folder goes into the row.
    w->klasorSecici = [](const QString&) { return QString(); };
    w->dtYollar()->first();
    EXPECT_TRUE(w->klasorSec().isEmpty());
    kivra::db::postAlone(w->dtYollar());
    EXPECT_EQ(deger(QStringLiteral("SELECT YEDEKYOL FROM YEDEKYOLLARI")).toString(), klasor);
    w->klasorSecici = [](const QString&) { return QStringLiteral("/baska"); };
    // klasorSec only puts the path into the current row. It reaches the database with postAlone,
    // so the table is checked after that.
    EXPECT_EQ(w->klasorSec(), QStringLiteral("/baska"));
    ASSERT_TRUE(kivra::db::postAlone(w->dtYollar()));
    EXPECT_EQ(deger(QStringLiteral("SELECT YEDEKYOL FROM YEDEKYOLLARI")).toString(),
              QStringLiteral("/baska"));
    // A person with log rows cannot be deleted.
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM PERSONEL WHERE SICILNO = 'P1'")));
    w->close();
}

TEST_F(YedekTest, ScreenshotsOfTheBackupWindow)
{
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    const QString klasor = evKlasoru() + QStringLiteral("/Kalite Belgeleri");
    dosyaYaz(klasor + QStringLiteral("/Prosedürler/İç Tetkik Prosedürü.txt"), QByteArray(5000, 'p'));
    dosyaYaz(klasor + QStringLiteral("/El Kitabı.txt"), QByteArray(12000, 'e'));
    klasorEkle(klasor);
    klasorEkle(evKlasoru() + QStringLiteral("/db"));
    auto* w = pencere();
    w->yedeklemeyeBasla();
    w->icerikListele(0);
    // Lets pending layout and paint events run, so that the picture shows the filled list. The
    // same is needed after the change of tab.
    QApplication::processEvents();
    EXPECT_LE(w->width(), 1366);
    EXPECT_TRUE(w->grab().toImage().save(dir + QStringLiteral("/yedek-icerik.png")));
    w->sekmeler()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(dir + QStringLiteral("/yedek-parametreler.png")));
    w->close();
}
