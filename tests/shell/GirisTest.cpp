/*
 * Checks the way into the program: password hashes, the login of users and of the super user, the
 * remembered login, and the pickers for user and company. The fixture stores one person, P1, with
 * the account "ali" and a hashed password; giris() fills the login window and presses its button.
 * Dialogs opened on the way are played by functions placed in ui_->pencereler under the dialog's
 * name, and messages are read back from ui_->gosterilenler. Results are then looked up in
 * dmo_->Oturum, the two databases, the settings and the password store. Some tests open several
 * login windows in turn, because each starts from what the one before left behind.
 */
#include "tests/support/TestDb.h"

#include "platform/db/StoredProc.h"
#include "platform/security/GizliDepo.h"
#include "platform/security/ParolaOzeti.h"
#include "shell/TfrmKivraLogin.h"
#include "shell/TfrmSirket.h"
#include "shell/TfrmSuperKullaniciTanimla.h"
#include "shell/TfrmUserList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <sodium.h>

using kivra::security::parolaDogrula;
using kivra::security::parolaOzeti;

namespace
{
// As ui_ records a message, with its kind in front. A wrong name and a wrong password give the
// same text, so the refusal does not tell which of them was wrong.
const QString kYanlis = QStringLiteral("mesaj: Dikkat.. Kullanıcı Adı/Parola Yanlış...||");
const QString kSuperYanlis = QStringLiteral("mesaj: Dikkat.. Süper Kullanıcı Adı/Parola Yanlış...||");
} // namespace

class GirisTest : public DbTest
{
protected:
    void SetUp() override
    {
        // Comes first, because dmo_ and its databases are used right after it.
        DbTest::SetUp();
        // Starts as an ordinary user, so that a later 1 can only come from a super-user login.
        dmo_->Oturum.SuperKullanici = 0;
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                           "('1980-01-01', 'P1', 'Ali', 'Veli', "
                           "'2020-01-01')"));
        QSqlQuery q(dmo_->pData());
        q.prepare(
            QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P1', 'ali', ?)"));
        // The salt makes the hash different in every run, so it is bound as a value.
        q.addBindValue(parolaOzeti(QStringLiteral("Gizli-Parola1")));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // The cast is not checked: it holds as long as the test's dmo_ is given a BellekDepo. Through
    // it the tests see the stored entries and can make the store unreachable.
    kivra::security::BellekDepo& depo()
    {
        return static_cast<kivra::security::BellekDepo&>(dmo_->gizliDepo());
    }
    // Reads the first value from the configuration database, where deger() is used for the
    // company's. A failed query or an empty result gives an invalid value.
    QVariant configDeger(const QString& query)
    {
        QSqlQuery q(dmo_->pConfig());
        if (!q.exec(query) || !q.next()) return {};
        return q.value(0);
    }
    // Fills the window as the user would and presses "Tamam".
    bool giris(TfrmKivraLogin& w, const QString& sicil, const QString& ad, const QString& parola,
               bool super = false)
    {
        w.sicilNo()->setText(sicil);
        w.kullaniciAdi()->setText(ad);
        w.parola()->setText(parola);
        // Set on every call, so a tick from an earlier attempt does not stay.
        w.supervisor()->setChecked(super);
        // Cleared just before the button, so gosterilenler holds only what this attempt showed and
        // can be compared as a whole list.
        ui_->temizle();
        return w.tamam();
    }
};

TEST(ParolaOzeti, SaltedHashesVerifyOnlyTheirPassword)
{
    const QString a = parolaOzeti(QStringLiteral("şifre-ĞÜ"));
    const QString b = parolaOzeti(QStringLiteral("şifre-ĞÜ"));
    EXPECT_NE(a, b); // salted
    EXPECT_GT(a.size(), 15);
    EXPECT_TRUE(parolaDogrula(QStringLiteral("şifre-ĞÜ"), a));
    // Upper and lower case count, for Turkish letters too.
    EXPECT_FALSE(parolaDogrula(QStringLiteral("şifre-ğü"), a));
    // An account without a stored hash must not open with an empty password.
    EXPECT_FALSE(parolaDogrula(QString(), QString()));
    // A password stored as plain text is not taken for a hash, even if the two are equal.
    EXPECT_FALSE(parolaDogrula(QStringLiteral("x"), QStringLiteral("x")));
}

TEST(ParolaOzeti, CheckingRunsOffTheWindowThreadAndOlderHashesStillVerify)
{
    // Hashes stored with other cost settings carry them inside and still verify.
    char eski[crypto_pwhash_STRBYTES];
    const QByteArray p = QStringLiteral("eski-parola").toUtf8();
    // Both costs differ from the interactive ones, three passes instead of two and twice the
    // memory. Checking works only if the costs are read from the hash string itself.
    ASSERT_EQ(crypto_pwhash_str(eski, p.constData(), quint64(p.size()), crypto_pwhash_OPSLIMIT_MODERATE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE * 2),
              0);
    // The string gives the memory in KiB, hence the division by 1024: 64 MiB is written as
    // m=65536. The comma in the searched text keeps t=2 from matching t=20.
    const QString ozet = parolaOzeti(QStringLiteral("yeni"));
    // New hashes use the interactive limits.
    EXPECT_TRUE(ozet.contains(QStringLiteral("m=%1,").arg(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024)));
    EXPECT_TRUE(ozet.contains(QStringLiteral("t=%1,").arg(crypto_pwhash_OPSLIMIT_INTERACTIVE)));

    // While the hash is checked the window thread keeps serving its events.
    int tik = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++tik; });
    // With an interval of 0 the timer fires whenever the event loop runs. tik can therefore rise
    // during a call only if that call lets events through.
    timer.start(0);
    EXPECT_TRUE(
        kivra::security::parolaDogrulaArkaPlanda(QStringLiteral("eski-parola"), QString::fromLatin1(eski)));
    EXPECT_GT(tik, 0);
    // From here tik covers the next three calls together, so the check after them shows that
    // events were served during at least one, not during each.
    tik = 0;
    EXPECT_FALSE(kivra::security::parolaDogrulaArkaPlanda(QStringLiteral("başka"), ozet));
    EXPECT_TRUE(kivra::security::parolaDogrulaArkaPlanda(QStringLiteral("yeni"), ozet));
    const QString arka = kivra::security::parolaOzetiArkaPlanda(QStringLiteral("x"));
    EXPECT_GT(tik, 0);
    // A hash made in the background is checked by the plain function, so both ways must share one
    // format.
    EXPECT_TRUE(parolaDogrula(QStringLiteral("x"), arka));
}

TEST_F(GirisTest, UserLoginIsCheckedAgainstTheStoredHash)
{
    // Only the rows without a sicil number name a message of their own; the others expect kYanlis.
    struct Durum {
        QString sicil, ad, parola;
        bool gecer;
        QString mesaj = kYanlis;
    };
    // Without a sicil number the refusal says what is missing.
    const QString sicilYok = QStringLiteral(
        "mesaj: Dikkat.. Sicil No Seçilmedi. Giriş için önce \"Sicil No\" kutusunun yanındaki \"...\" "
        "düğmesi ile kendinizi seçiniz, sonra Kullanıcı Adı ve Parolanızı yazınız...||");
    // The accepted login must stay last: it closes the window that all rows share. Each of the
    // first four rows differs from it in one thing only: the password, the case of the name, the
    // case of the password, or the sicil number.
    const std::vector<Durum> durumlar = {
        {QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("yanlis"), false},
        {QStringLiteral("P1"), QStringLiteral("Ali"), QStringLiteral("Gizli-Parola1"), false},
        {QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("gizli-parola1"), false},
        {QStringLiteral("X9"), QStringLiteral("ali"), QStringLiteral("Gizli-Parola1"), false},
        {QString(), QString(), QString(), false, sicilYok},
        {QString(), QStringLiteral("ali"), QStringLiteral("Gizli-Parola1"), false, sicilYok},
        {QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("Gizli-Parola1"), true},
    };
    TfrmKivraLogin w;
    w.show();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.sicil.toStdString() + "/" + d.ad.toStdString() + "/" + d.parola.toStdString());
        EXPECT_EQ(giris(w, d.sicil, d.ad, d.parola), d.gecer);
        if (!d.gecer) {
            // The whole list is compared, so a second message would fail as well.
            EXPECT_EQ(ui_->gosterilenler, QStringList{d.mesaj});
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.kullaniciAdi()->text(), d.ad); // fields stay as typed
        }
    }
    EXPECT_FALSE(w.isVisible());
    // A successful login hides its own window and opens the main one.
    ASSERT_TRUE(w.anaPencere());
    EXPECT_TRUE(w.anaPencere()->isVisible());
    EXPECT_EQ(dmo_->Oturum.KullaniciSicilNo, QStringLiteral("P1"));
    EXPECT_EQ(dmo_->Oturum.SuperKullanici, 0);
    // The stored value is the whole hash, returned whole by the procedure.
    kivra::db::StoredProc proc(QStringLiteral("pData"), QStringLiteral("SP_KULLANICI"),
                               {QStringLiteral("SN")}, true);
    // A hash cut short on its way through the table or the procedure would no longer verify.
    proc.setParam(QStringLiteral("SN"), QStringLiteral("P1"));
    ASSERT_TRUE(proc.exec());
    EXPECT_TRUE(parolaDogrula(QStringLiteral("Gizli-Parola1"), proc.out(QStringLiteral("PA")).toString()));
}

// While no super user is stored, a super-user login with empty fields opens the window that
// defines one, and that counts as the login. Afterwards the stored name and password are asked
// for.
TEST_F(GirisTest, FirstSuperUserLoginDefinesTheSuperUser)
{
    // Counts how often the defining window opens. It must still be 1 at the end, after the later
    // logins.
    int gosterim = 0;
    // Runs in place of the dialog's own loop, and what it returns is taken as the dialog's result.
    // It holds gosterim by reference, so the counter must outlive the logins below.
    ui_->pencereler[QStringLiteral("TfrmSuperKullaniciTanimla")] = [&](QDialog* d) {
        auto* t = static_cast<TfrmSuperKullaniciTanimla*>(d);
        ++gosterim;
        t->kullaniciAdi()->setText(QStringLiteral("Yonetici"));
        t->parola()->setText(QStringLiteral("ust-parola"));
        t->parolaTekrari()->setText(QStringLiteral("ust-parolx"));
        t->tamam(); // refused: the two differ
        // Rejected is also the result a dialog starts with, so this shows that the refused attempt
        // did not accept it. The same window then takes the corrected entry.
        EXPECT_EQ(t->result(), QDialog::Rejected);
        t->parolaTekrari()->setText(QStringLiteral("ust-parola"));
        t->tamam();
        return t->result();
    };
    {
        // This window ends with the block, and the checks further down begin with a new one.
        TfrmKivraLogin w;
        w.show();
        EXPECT_TRUE(giris(w, QStringLiteral("P1"), QString(), QString(), true));
        EXPECT_EQ(gosterim, 1);
        EXPECT_TRUE(
            ui_->gosterilenler.contains(QStringLiteral("mesaj: Parola ile Parola Tekrarı Aynı Değil...||")));
        EXPECT_EQ(dmo_->Oturum.SuperKullanici, 1);
        EXPECT_EQ(dmo_->Oturum.KullaniciSicilNo, QStringLiteral("P1"));
    }
    // The super user lives in the configuration database, unlike the accounts in KIVRAUSERS, which
    // belong to a company.
    EXPECT_EQ(configDeger(QStringLiteral("SELECT KULLANICIADI FROM KIVRAMASTER")).toString(),
              QStringLiteral("Yonetici"));
    const QString ozet = configDeger(QStringLiteral("SELECT PAROLA FROM KIVRAMASTER")).toString();
    EXPECT_TRUE(parolaDogrula(QStringLiteral("ust-parola"), ozet));
    // Only one super-user row can exist.
    QSqlQuery ikinci(dmo_->pConfig());
    // The table itself refuses a second row, whichever way it is written.
    EXPECT_FALSE(
        ikinci.exec(QStringLiteral("INSERT INTO KIVRAMASTER (KULLANICIADI, PAROLA) VALUES ('b', 'c')")));

    // From now on the stored account is checked.
    TfrmKivraLogin w;
    w.show();
    EXPECT_FALSE(giris(w, QStringLiteral("P1"), QStringLiteral("Yonetici"), QStringLiteral("yanlis"), true));
    EXPECT_EQ(ui_->gosterilenler, QStringList{kSuperYanlis});
    // The password is right here; only the case of the name differs.
    EXPECT_FALSE(
        giris(w, QStringLiteral("P1"), QStringLiteral("yonetici"), QStringLiteral("ust-parola"), true));
    EXPECT_EQ(ui_->gosterilenler, QStringList{kSuperYanlis});
    // The first login had set this to 1, so a refused attempt must also take the right away again.
    EXPECT_EQ(dmo_->Oturum.SuperKullanici, 0);
    // Unlike a user, the super user gets in without a sicil number.
    EXPECT_TRUE(giris(w, QString(), QStringLiteral("Yonetici"), QStringLiteral("ust-parola"), true));
    EXPECT_EQ(dmo_->Oturum.SuperKullanici, 1);
    EXPECT_EQ(gosterim, 1);
}

// Three windows in turn: the first stores the login, the second finds it and gives up remembering,
// the third starts without a password.
TEST_F(GirisTest, LastLoginAndRememberedPasswordComeBack)
{
    {
        TfrmKivraLogin w;
        w.show();
        // First start: every value is written, the fields are empty and "Yerel" is chosen.
        QSettings s(QStringLiteral("Norva"));
        for (const char* key : {"User", "SicilNo", "Adi", "Soyadi", "ParOK", "Parola", "TraySicilNo",
                                "KontrolSure", "Baglanti"})
            EXPECT_TRUE(s.contains(QLatin1String(key))) << key;
        EXPECT_TRUE(w.kullaniciAdi()->text().isEmpty());
        EXPECT_TRUE(w.parola()->text().isEmpty());
        EXPECT_EQ(w.baglantiTipi()->checkedId(), 0);
        EXPECT_EQ(w.sirket()->text(), dmo_->Oturum.DEFAULTSIRKET);

        w.parolayiSakla()->setChecked(true);
        // Differs from the default 0, so finding 2 in the next window proves that the choice was
        // stored.
        w.baglantiTipi()->button(2)->setChecked(true);
        EXPECT_TRUE(giris(w, QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("Gizli-Parola1")));
        // The password must never reach the settings; it goes to the password store only.
        EXPECT_TRUE(QSettings(QStringLiteral("Norva")).value(QStringLiteral("Parola")).toString().isEmpty());
    }
    // Kept as typed and not as a hash, because the window has to put it back into its field.
    EXPECT_EQ(depo().kayitlar.value(TfrmKivraLogin::ParolaAnahtari()), QStringLiteral("Gizli-Parola1"));
    {
        TfrmKivraLogin w;
        w.show();
        EXPECT_EQ(w.kullaniciAdi()->text(), QStringLiteral("ali"));
        EXPECT_EQ(w.sicilNo()->text(), QStringLiteral("P1"));
        EXPECT_EQ(w.parola()->text(), QStringLiteral("Gizli-Parola1"));
        EXPECT_TRUE(w.parolayiSakla()->isChecked());
        EXPECT_EQ(w.baglantiTipi()->checkedId(), 2);
        w.parolayiSakla()->setChecked(false);
        // Pressed directly, since giris() would fill the fields again: the restored values alone
        // must be enough. With the box cleared, this login also removes the stored entry.
        EXPECT_TRUE(w.tamam());
    }
    EXPECT_FALSE(depo().kayitlar.contains(TfrmKivraLogin::ParolaAnahtari()));
    {
        TfrmKivraLogin w;
        w.show();
        EXPECT_TRUE(w.parola()->text().isEmpty());
        EXPECT_FALSE(w.parolayiSakla()->isChecked());
        // Without a reachable store nothing is remembered, and the user is told so.
        depo().ulasilamaz = true;
        // The login itself must still succeed; only the remembering fails.
        w.parolayiSakla()->setChecked(true);
        EXPECT_TRUE(giris(w, QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("Gizli-Parola1")));
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("bilgi: Güvenli parola deposuna ulaşılamadı; parola saklanmayacak.")));
        // Stays false although the box is ticked, so the next start does not count on a password
        // that was never stored.
        EXPECT_FALSE(QSettings(QStringLiteral("Norva")).value(QStringLiteral("ParOK")).toBool());
    }
}

TEST_F(GirisTest, LongRememberedPasswordIsRestoredWhole)
{
    const QString uzun = QStringLiteral("Çok-uzun-bir-parola-ğüşiöç-0123456789-son");
    // Guards the test's own data: a short password would not show that the end was cut off.
    ASSERT_GT(uzun.size(), 25);
    QSqlQuery q(dmo_->pData());
    // Gives the account this password, so that the login further down really checks it.
    q.prepare(QStringLiteral("UPDATE KIVRAUSERS SET PAROLA = ? WHERE SICILNO = 'P1'"));
    q.addBindValue(parolaOzeti(uzun));
    ASSERT_TRUE(q.exec());
    {
        TfrmKivraLogin w;
        w.show();
        w.parolayiSakla()->setChecked(true);
        ASSERT_TRUE(giris(w, QStringLiteral("P1"), QStringLiteral("ali"), uzun));
    }
    TfrmKivraLogin w;
    w.show();
    EXPECT_EQ(w.parola()->text(), uzun);
    // Pressed without typing anything. One lost character, or one changed on the way through the
    // store, would fail against the hash.
    EXPECT_TRUE(w.tamam()) << "the remembered login must succeed";
}

TEST_F(GirisTest, EnterMovesToTheNextField)
{
    TfrmKivraLogin w;
    w.show();
    // Qt reports a focus widget only for the active window, so without this the check below could
    // find none.
    QApplication::setActiveWindow(&w);
    w.kullaniciAdi()->setFocus();
    QTest::keyClick(w.kullaniciAdi(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.parola());
    // Enter in this field only moves on; it must not log in.
    EXPECT_TRUE(w.isVisible());
}

TEST_F(GirisTest, UserPickerFillsTheUserFields)
{
    TfrmKivraLogin w;
    w.show();
    // An old value, so that its clearing can be seen.
    w.sicilNo()->setText(QStringLiteral("ESKI"));
    // Closed without a pick the first time: the picker's empty fields are copied.
    w.kullaniciSec();
    EXPECT_TRUE(w.sicilNo()->text().isEmpty());
    EXPECT_TRUE(w.adi()->text().isEmpty());

    ui_->pencereler[QStringLiteral("TfrmUserList")] = [](QDialog* d) {
        auto* list = static_cast<TfrmUserList*>(d);
        list->show();
        // One row, as the fixture stores a single account.
        EXPECT_EQ(list->dtKullanicilar()->rowCount(), 1);
        // Picks the first row as the user would and sets the result that is returned.
        list->sec(0);
        return list->result();
    };
    w.kullaniciSec();
    EXPECT_EQ(w.sicilNo()->text(), QStringLiteral("P1"));
    EXPECT_EQ(w.adi()->text(), QStringLiteral("Ali"));
    EXPECT_EQ(w.soyadi()->text(), QStringLiteral("Veli"));
    // The picker belongs to dmo_ and keeps its choice after closing, so it can be read here.
    // SecimOK is 1 after a pick.
    EXPECT_EQ(dmo_->form<TfrmUserList>()->KullaniciAdi, QStringLiteral("ali"));
    EXPECT_EQ(dmo_->form<TfrmUserList>()->SecimOK, 1);
}

TEST_F(GirisTest, PickedCompanyOpensByTheStartUpPathRule)
{
    QSqlQuery q(dmo_->pConfig());
    ASSERT_TRUE(q.exec(
        QStringLiteral("INSERT INTO SIRKETLER (SIRKETKODU, SIRKETTANIMI) VALUES ('FIRMA2', 'İkinci')")));
    // The path is put together from the root of the connection in use, DataPath, the company code
    // and the file name: /kok, /DATA, /FIRMA2, /K.FDB. YEREL is the root here.
    dmo_->Oturum.SONBAGLANTI = QStringLiteral("YEREL");
    dmo_->Oturum.YEREL = evKlasoru() + QStringLiteral("/kok");
    dmo_->Oturum.DataPath = QStringLiteral("/DATA");
    dmo_->Oturum.DataBaseName = QStringLiteral("K.FDB");
    const QString yol = evKlasoru() + QStringLiteral("/kok/DATA/FIRMA2/K.FDB");
    // The file must be there before the pick, because picking opens it at once.
    ASSERT_TRUE(testdb::kopyala(VeritabaniOlusturucu::Tur::Sirket, yol));

    TfrmKivraLogin w;
    w.show();
    // Closed without a pick: nothing changes.
    w.sirketSec();
    // No function is set for the dialog yet, so it closes without a pick, and the open database
    // must stay as it is.
    EXPECT_EQ(dmo_->form<TfrmSirket>()->SecimOK, 0);
    EXPECT_TRUE(dmo_->pData().isOpen());

    ui_->pencereler[QStringLiteral("TfrmSirket")] = [](QDialog* d) {
        auto* s = static_cast<TfrmSirket*>(d);
        s->show();
        // From the login window companies can be chosen, but not edited or added.
        EXPECT_FALSE(s->gezgin()->isEnabled());
        EXPECT_FALSE(s->yeniSirketDugmesi()->isEnabled());
        // sec() is given the current row, so the cursor has to stand on the company first.
        EXPECT_TRUE(s->dtSirket()->locate(QStringLiteral("SIRKETKODU"), QStringLiteral("FIRMA2")));
        s->sec(s->dtSirket()->currentRow());
        return s->result();
    };
    w.sirketSec();
    EXPECT_EQ(w.sirket()->text(), QStringLiteral("FIRMA2"));
    // The picked company is open at once: the user picker lists its accounts.
    EXPECT_TRUE(dmo_->pData().isOpen());
    EXPECT_EQ(dmo_->pData().databaseName(), yol);
    // The settings must follow the connection: whoever opens another connection from them has to
    // reach the same company.
    EXPECT_EQ(dmo_->pDataAyarlari.path, yol);
    EXPECT_EQ(w.durum()->text(), QStringLiteral("K.FDB"));
    // The new company has no accounts, while the fixture's has "ali". A count of 0 shows that
    // queries now go to the new file.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM KIVRAUSERS")).toInt(), 0);
    // Starts at -1, so a dialog that never opened cannot pass for an empty list.
    int listelenen = -1;
    ui_->pencereler[QStringLiteral("TfrmUserList")] = [&](QDialog* d) {
        d->show();
        listelenen = static_cast<TfrmUserList*>(d)->findChild<kivra::db::DataSet*>()->rowCount();
        d->close();
        return 0;
    };
    w.kullaniciSec();
    EXPECT_EQ(listelenen, 0);
    // A second pick works as the first did.
    w.sirketSec();
    // The function for the dialog is still set, so FIRMA2 was picked again while already open.
    EXPECT_TRUE(dmo_->pData().isOpen());
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(u'\n').toStdString();

    // A company that cannot be opened leaves the one before open.
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO SIRKETLER (SIRKETKODU, SIRKETTANIMI) VALUES ('BOZUK', 'Bozuk')")));
    // Opening a file for writing does not create its folder.
    QDir().mkpath(evKlasoru() + QStringLiteral("/kok/DATA/BOZUK"));
    {
        // The block closes the file, so its text is on disk before the pick. The path exists but
        // holds no database, so the failure comes from opening it and not from a missing file.
        QFile f(evKlasoru() + QStringLiteral("/kok/DATA/BOZUK/K.FDB"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no database");
    }
    ui_->pencereler[QStringLiteral("TfrmSirket")] = [](QDialog* d) {
        auto* s = static_cast<TfrmSirket*>(d);
        s->show();
        EXPECT_TRUE(s->dtSirket()->locate(QStringLiteral("SIRKETKODU"), QStringLiteral("BOZUK")));
        s->sec(s->dtSirket()->currentRow());
        return s->result();
    };
    // Earlier messages go, so the one error counted below belongs to this pick.
    ui_->temizle();
    w.sirketSec();
    EXPECT_EQ(ui_->hatalar().size(), 1);
    // The name in the window, the open connection and its path must still agree after the failure.
    EXPECT_EQ(w.sirket()->text(), QStringLiteral("FIRMA2"));
    EXPECT_TRUE(dmo_->pData().isOpen());
    EXPECT_EQ(dmo_->pData().databaseName(), yol);

    // "Tamam" keeps the picked company; it has no such user.
    EXPECT_FALSE(giris(w, QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("Gizli-Parola1")));
    EXPECT_TRUE(dmo_->pData().isOpen());
    EXPECT_EQ(dmo_->pData().databaseName(), yol);
    // The same login works in the fixture's company. Its refusal here shows that "Tamam" did not
    // go back to that one.
    EXPECT_EQ(ui_->gosterilenler, QStringList{kYanlis});

    // A server connection keeps its own root.
    dmo_->Oturum.SONBAGLANTI = QStringLiteral("UZAK");
    // Only the path is worked out here, nothing is opened. The root changes with SONBAGLANTI while
    // the rest stays: srv:/veri, then /DATA, /FIRMA2 and /K.FDB.
    dmo_->Oturum.UZAK = QStringLiteral("srv:/veri");
    EXPECT_EQ(dmo_->SirketVeriTabaniYolu(QStringLiteral("FIRMA2")),
              QStringLiteral("srv:/veri/DATA/FIRMA2/K.FDB"));
    dmo_->Oturum.SONBAGLANTI = QStringLiteral("INTERNET");
    dmo_->Oturum.INTERNET = QStringLiteral("uzak:/kok");
    EXPECT_EQ(dmo_->SirketVeriTabaniYolu(QStringLiteral("FIRMA2")),
              QStringLiteral("uzak:/kok/DATA/FIRMA2/K.FDB"));
}
