/*
 * Drives the company list form and the personal settings form through their own methods and
 * widgets, then checks the outcome in the databases, the settings file, the secret store and the
 * recorded messages. Both fixtures share dmo_, which creates the forms and holds the session
 * values, and ui_, which records what was shown and supplies queued answers. Messages pile up in
 * ui_, so a test clears it before a step whose exact message list it compares.
 */
#include "platform/db/TransactionScope.h"
#include "tests/support/TestDb.h"

#include "platform/desktop/OtomatikBaslat.h"
#include "platform/security/GizliDepo.h"
#include "platform/widgets/DataGrid.h"
#include "shell/TfrmKisisel.h"
#include "shell/TfrmSirket.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QToolBar>

class SirketTest : public DbTest
{
protected:
    // Returns the first column of the first row. A failed query and an empty result both give an
    // invalid QVariant, which toInt() reads as 0 and toString() as empty text.
    QVariant configDeger(const QString& query)
    {
        QSqlQuery q(dmo_->pConfig());
        if (!q.exec(query) || !q.next()) return {};
        return q.value(0);
    }
};

// Takes one row through its whole life: refused codes, a valid save, a duplicate, then deletion.
// The steps build on each other, as the duplicate and the deletion need the row saved under
// YENİ_1.
TEST_F(SirketTest, MaintainTheCompanyList)
{
    auto* w = dmo_->form<TfrmSirket>();
    w->GirisModu = 0;
    w->show();
    EXPECT_TRUE(w->gezgin()->isEnabled());
    EXPECT_TRUE(w->yeniSirketDugmesi()->isEnabled());
    auto* ds = w->dtSirket();

    // A new row takes its code by hand; a code that is no plain folder name is refused.
    w->yeniSirket();
    ASSERT_EQ(ds->state(), kivra::db::DataSet::Insert);
    auto* model = w->izgara()->dataModel();
    EXPECT_TRUE(model->flags(model->index(ds->currentRow(), 0)) & Qt::ItemIsEditable);
    // The cases are a parent path, a path separator, a dot and an empty code. The code has to be a
    // plain name because it becomes a folder in the path of the company's database.
    for (const QString& kod :
         {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a.b"), QString()}) {
        ui_->temizle();
        ds->setValue(QStringLiteral("SIRKETKODU"), kod);
        EXPECT_FALSE(kivra::db::postAlone(ds)) << kod.toStdString();
        // A refused post leaves the row in Insert, so the next code, and finally the valid one, go
        // into this same row.
        EXPECT_EQ(ds->state(), kivra::db::DataSet::Insert);
        EXPECT_FALSE(ui_->gosterilenler.isEmpty());
    }
    // The Turkish İ, the underscore and the digit are all accepted in a code.
    ds->setValue(QStringLiteral("SIRKETKODU"), QStringLiteral("YENİ_1"));
    ds->setValue(QStringLiteral("SIRKETTANIMI"), QStringLiteral("Yeni Şirket"));
    // The leading zero shows that the number is kept as text; stored as an integer it would come
    // back as 123456789.
    ds->setValue(QStringLiteral("VERGINO"), QStringLiteral("0123456789"));
    ASSERT_TRUE(kivra::db::postAlone(ds));
    EXPECT_EQ(
        configDeger(QStringLiteral("SELECT VERGINO FROM SIRKETLER WHERE SIRKETKODU = 'YENİ_1'")).toString(),
        QStringLiteral("0123456789"));
    // Once saved, the code is no longer edited in the grid.
    EXPECT_FALSE(model->flags(model->index(ds->currentRow(), 0)) & Qt::ItemIsEditable);
    // Only the code cell is locked after saving; column 1 of the same row still takes edits.
    EXPECT_TRUE(model->flags(model->index(ds->currentRow(), 1)) & Qt::ItemIsEditable);

    // The database refuses a duplicate code with its own message.
    w->yeniSirket();
    ui_->temizle();
    ds->setValue(QStringLiteral("SIRKETKODU"), QStringLiteral("YENİ_1"));
    EXPECT_FALSE(kivra::db::postAlone(ds));
    EXPECT_EQ(ui_->hatalar(),
              QStringList{QStringLiteral(
                  "Şirket Kodu Tekil Bir Değer Olmalıdır. Lütfen Başka Bir Şirket Kodu Seçiniz.")});
    // Drops the refused duplicate, which is still pending, before the cursor moves to the saved
    // row.
    ds->cancel();

    // Deleting asks first; "No" keeps the row.
    ASSERT_TRUE(ds->locate(QStringLiteral("SIRKETKODU"), QStringLiteral("YENİ_1")));
    ui_->temizle();
    // Queues one answer, which the first sil() uses up. The second sil() finds none queued and the
    // deletion goes through.
    ui_->cevaplar.push_back(QMessageBox::No);
    w->sil();
    EXPECT_EQ(ui_->gosterilenler, QStringList{QStringLiteral("soru: Kayıt silinecektir..")});
    EXPECT_EQ(configDeger(QStringLiteral("SELECT COUNT(*) FROM SIRKETLER")).toInt(), 1);
    w->sil();
    EXPECT_EQ(configDeger(QStringLiteral("SELECT COUNT(*) FROM SIRKETLER")).toInt(), 0);
    w->close();
}

TEST_F(SirketTest, SavedNewCompanyGetsItsDatabaseAndCanBeOpened)
{
    dmo_->Oturum.SONBAGLANTI = QStringLiteral("YEREL");
    dmo_->Oturum.YEREL = evKlasoru() + QStringLiteral("/kok");
    dmo_->Oturum.DataPath = QStringLiteral("/DATA");
    dmo_->Oturum.DataBaseName = QStringLiteral("K.FDB");
    // The path joins YEREL, DataPath, the company code and DataBaseName: <home>/kok + /DATA +
    // /YENI + /K.FDB. The four session values must be set before the save that creates the file.
    const QString yol = evKlasoru() + QStringLiteral("/kok/DATA/YENI/K.FDB");
    auto* w = dmo_->form<TfrmSirket>();
    w->GirisModu = 0;
    w->show();
    auto* ds = w->dtSirket();
    w->yeniSirket();
    ds->setValue(QStringLiteral("SIRKETKODU"), QStringLiteral("YENI"));
    ds->setValue(QStringLiteral("SIRKETTANIMI"), QStringLiteral("Yeni Şirket"));
    ASSERT_TRUE(kivra::db::postAlone(ds));
    EXPECT_TRUE(QFile::exists(yol)) << "the new company's database is created when it is saved";
    // An edit of the row creates nothing more and does not touch the database.
    ASSERT_TRUE(ds->edit());
    ds->setValue(QStringLiteral("SIRKETTANIMI"), QStringLiteral("Yeni Şirket A.Ş."));
    ASSERT_TRUE(kivra::db::postAlone(ds));
    w->close();
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(u'\n').toStdString();
    // The listed company opens.
    ASSERT_TRUE(dmo_->SirketAc(QStringLiteral("YENI")));
    EXPECT_EQ(dmo_->pData().databaseName(), yol);
    // The 13 currency rows show that the new database comes with its starting data, not just empty
    // tables.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOVIZKODLARI")).toInt(), 13);
}

TEST_F(SirketTest, DefaultCompanyIsWrittenToTheSettingsFileOfStartUp)
{
    // Inserted straight into the configuration database before the form opens, so that locate()
    // finds it in the list.
    QSqlQuery q(dmo_->pConfig());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO SIRKETLER (SIRKETKODU) VALUES ('FIRMA2')")));
    auto* w = dmo_->form<TfrmSirket>();
    w->GirisModu = 0;
    w->show();
    ASSERT_TRUE(w->dtSirket()->locate(QStringLiteral("SIRKETKODU"), QStringLiteral("FIRMA2")));

    ui_->temizle();
    w->varsayilanAta();
    EXPECT_EQ(ui_->gosterilenler, QStringList{QStringLiteral("bilgi: Norvi.ini dosyası bulunamamıştır...")});

    // Creates the settings file whose absence the first call reported; the same call then
    // succeeds.
    ASSERT_TRUE(dmo_->IniYaz());
    ui_->temizle();
    w->varsayilanAta();
    EXPECT_EQ(ui_->gosterilenler,
              QStringList{QStringLiteral("mesaj: Default Şirket Ataması Yapımıştır...:FIRMA2||")});
    // Reads the session values back from the file, so the checks below cover what was written to
    // disk.
    dmo_->IniOku();
    EXPECT_EQ(dmo_->Oturum.DEFAULTSIRKET, QStringLiteral("FIRMA2"));
    EXPECT_EQ(dmo_->Oturum.DataBaseName, QStringLiteral("KIVRA_DATA_TARVO.FDB")); // other keys kept
    w->close();
}

// Signs in an ordinary user, P1, who has a personnel record but no parameter row yet. The form
// therefore starts with a new record.
class KisiselTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it already use dmo_ and the
        // database.
        DbTest::SetUp();
        dmo_->Oturum.SuperKullanici = 0;
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                           "('1980-01-01', 'P1', 'Mehmet Can', "
                           "'Öztürk', '2020-01-01')"));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    }
    // The cast is unchecked, so dmo_ must hold a BellekDepo here; any other store type would make
    // it undefined behaviour.
    kivra::security::BellekDepo& depo()
    {
        return static_cast<kivra::security::BellekDepo&>(dmo_->gizliDepo());
    }
    int satir() { return deger(QStringLiteral("SELECT COUNT(*) FROM PERSONELPARAMETRE")).toInt(); }
    // Imitates typing. QLineEdit::setText() does not emit textEdited, so the signal is sent by
    // hand, after the text is set, for slots that read the field.
    void yaz(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        emit e->textEdited(text);
    }
};

TEST_F(KisiselTest, NewRecordThenEditAndThePasswordGoesToTheStore)
{
    auto* w = dmo_->form<TfrmKisisel>();
    w->show();
    EXPECT_EQ(ui_->gosterilenler,
              QStringList{QStringLiteral("mesaj: Yeni Personel Parametre Kayıt İşlemi...||")});
    EXPECT_EQ(w->sicilNo()->text(), QStringLiteral("P1"));
    EXPECT_EQ(w->adi()->text(), QStringLiteral("Mehmet Can"));
    EXPECT_EQ(w->alan(QStringLiteral("ADISOYADI"))->text(), QStringLiteral("Mehmet Can Öztürk"));
    // Closing with "Çıkış..." without typing asks nothing and saves nothing.
    ui_->temizle();
    // Finds "Çıkış..." by position, so it must stay the last action of the toolbar.
    w->findChild<QToolBar*>()->actions().last()->trigger();
    EXPECT_TRUE(ui_->gosterilenler.isEmpty());
    EXPECT_EQ(satir(), 0);

    w->show();
    yaz(w->alan(QStringLiteral("HOST")), QStringLiteral("smtp.ornek.com"));
    yaz(w->alan(QStringLiteral("PORT")), QStringLiteral("587"));
    yaz(w->sifre(), QStringLiteral("mail-şifre"));
    w->surecKontrol()->setChecked(true);
    w->kayit();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(deger(QStringLiteral("SELECT HOST FROM PERSONELPARAMETRE WHERE SICILNO = 'P1'")).toString(),
              QStringLiteral("smtp.ornek.com"));
    EXPECT_EQ(deger(QStringLiteral("SELECT PORT FROM PERSONELPARAMETRE")).toInt(), 587);
    EXPECT_EQ(deger(QStringLiteral("SELECT SURECKONTROL FROM PERSONELPARAMETRE")).toInt(), 1);
    // The password column stays NULL; the password is kept in the store under a key made from the
    // personnel number.
    EXPECT_TRUE(deger(QStringLiteral("SELECT SIFRE FROM PERSONELPARAMETRE")).isNull());
    EXPECT_EQ(depo().kayitlar.value(TDmo::MailParolaAnahtari(QStringLiteral("P1"))),
              QStringLiteral("mail-şifre"));

    ui_->temizle();
    w->show();
    EXPECT_EQ(ui_->gosterilenler, QStringList{QStringLiteral("mesaj: Düzenleme İşlemi....||")});
    EXPECT_EQ(w->alan(QStringLiteral("HOST"))->text(), QStringLiteral("smtp.ornek.com"));
    EXPECT_EQ(w->sifre()->text(), QStringLiteral("mail-şifre"));
    EXPECT_TRUE(w->surecKontrol()->isChecked());
    // A change dropped by Esc: nothing asked, nothing saved.
    yaz(w->alan(QStringLiteral("HOST")), QStringLiteral("baska"));
    ui_->temizle();
    // close() discards the change without a question, while the toolbar action below asks first.
    w->close();
    EXPECT_TRUE(ui_->gosterilenler.isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT HOST FROM PERSONELPARAMETRE")).toString(),
              QStringLiteral("smtp.ornek.com"));

    // "Çıkış..." after a change asks; Yes saves.
    w->show();
    yaz(w->alan(QStringLiteral("GIRIS")), QStringLiteral("mehmet"));
    ui_->temizle();
    w->findChild<QToolBar*>()->actions().last()->trigger();
    EXPECT_EQ(ui_->gosterilenler, QStringList{QStringLiteral(
                                      "soru: Kayıtda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?")});
    EXPECT_EQ(deger(QStringLiteral("SELECT GIRIS FROM PERSONELPARAMETRE")).toString(),
              QStringLiteral("mehmet"));

    // "Sil" removes the row and its mail password with it.
    ASSERT_TRUE(depo().kayitlar.contains(TDmo::MailParolaAnahtari(QStringLiteral("P1"))));
    w->show();
    w->sil();
    EXPECT_EQ(satir(), 0);
    EXPECT_FALSE(depo().kayitlar.contains(TDmo::MailParolaAnahtari(QStringLiteral("P1"))));
    // Empty only if neither the store nor the table still supplies a password.
    EXPECT_TRUE(dmo_->MailParolasi(QStringLiteral("P1")).isEmpty());
    // The next new record starts without a password.
    w->show();
    EXPECT_TRUE(w->sifre()->text().isEmpty());
    w->close();
}

// Reads the same password three times: with the store unreachable, on the first read once it is
// reachable, and after the move.
TEST_F(KisiselTest, LegacyPasswordMovesToTheStoreWhenFirstRead)
{
    sql(QStringLiteral("INSERT INTO PERSONELPARAMETRE (SICILNO, SIFRE) VALUES ('P1', 'eski')"));
    depo().ulasilamaz = true;
    EXPECT_EQ(dmo_->MailParolasi(QStringLiteral("P1")), QStringLiteral("eski"));
    // The column keeps its value while the store cannot take it, so the password is not lost.
    EXPECT_EQ(deger(QStringLiteral("SELECT SIFRE FROM PERSONELPARAMETRE")).toString(),
              QStringLiteral("eski"));
    depo().ulasilamaz = false;
    EXPECT_EQ(dmo_->MailParolasi(QStringLiteral("P1")), QStringLiteral("eski"));
    EXPECT_TRUE(deger(QStringLiteral("SELECT SIFRE FROM PERSONELPARAMETRE")).isNull());
    // The column is NULL by now, so this value can only come from the store.
    EXPECT_EQ(dmo_->MailParolasi(QStringLiteral("P1")), QStringLiteral("eski"));
}

// The box takes effect on close(), without a call to kayit(). Each show() reads the state back,
// including the personnel number entered for the assistant.
TEST_F(KisiselTest, AssistantAutostartFollowsTheBox)
{
    auto* w = dmo_->form<TfrmKisisel>();
    w->show();
    EXPECT_FALSE(w->trayOtoStart()->isChecked());
    w->trayOtoStart()->setChecked(true);
    w->traySicilNo()->setText(QStringLiteral("P1"));
    w->close();
    EXPECT_TRUE(kivra::desktop::otomatikBaslatVar(TfrmKisisel::AsistanAdi()));
    w->show();
    EXPECT_TRUE(w->trayOtoStart()->isChecked());
    EXPECT_EQ(w->traySicilNo()->text(), QStringLiteral("P1"));
    w->trayOtoStart()->setChecked(false);
    w->close();
    EXPECT_FALSE(kivra::desktop::otomatikBaslatVar(TfrmKisisel::AsistanAdi()));
    w->show();
    EXPECT_FALSE(w->trayOtoStart()->isChecked());
    w->close();
}
