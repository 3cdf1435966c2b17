/*
 * Edits the logged-in user's own settings, which live in four places: one PERSONELPARAMETRE row,
 * the mail password in the protected store, two values in KivraUser.ini and the assistant's
 * autostart entry. gosterilirken fills the window from all four and puts the data set into edit or
 * insert. The row and the password are written by degisiklikleriKaydet, which kayit runs in a unit
 * on pData. kapanirken writes the ini values and the autostart entry without looking at the state
 * of the row.
 */
#include "TfrmKisisel.h"
#include "Dmo.h"

#include "PencereAcici.h"
#include "platform/db/TransactionScope.h"
#include "platform/desktop/OtomatikBaslat.h"
#include "platform/security/GizliDepo.h"
#include "platform/widgets/CardBinding.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

QString kullaniciIni()
{
    // The path is joined without a separator, so BelgelerYolu must already end with one.
    return Dmo->Oturum.BelgelerYolu + QStringLiteral("KivraUser.ini");
}

} // namespace

TfrmKisisel::TfrmKisisel(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setWindowTitle(QStringLiteral("Kişisel Parametreler"));
    yetkiDenetimiYok();
    girisSerbest(this);
    konumSaklanmaz();

    dtParametre_ = new kivra::db::DataSet(this);
    dtParametre_->setSelectSql(
        QStringLiteral("SELECT ID, SICILNO, MAIL, HOST, GIRIS, PORT, SIRKETTANIMI, ADISOYADI, SURECKONTROL "
                       "FROM PERSONELPARAMETRE WHERE SICILNO = :SK ORDER BY ID"));
    // ID is the update key, so the query has to keep selecting it; new rows draw it from the
    // generator set below.
    dtParametre_->setUpdateTable(QStringLiteral("PERSONELPARAMETRE"), {QStringLiteral("ID")});
    dtParametre_->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_PERSONELPARAMETRE_ID"));

    kart_ = new kivra::widgets::CardBinding(dtParametre_, this);
    yalnizCikistaSor(); // closing drops what was not saved; only "Çıkış..." asks

    auto* mail = new QGroupBox(QStringLiteral("Mail"), this);
    auto* form = new QFormLayout(mail);
    const auto salt = [mail](int width) {
        auto* e = new QLineEdit(mail);
        e->setReadOnly(true);
        e->setMaxLength(width);
        return e;
    };
    sicilNo_ = salt(15);
    adi_ = salt(20);
    soyadi_ = salt(25);
    form->addRow(QStringLiteral("Sicil  No"), sicilNo_);
    form->addRow(QStringLiteral("Adı"), adi_);
    form->addRow(QStringLiteral("Soyadı"), soyadi_);
    const auto bagli = [&](const char* column) {
        return kart_->bind(new QLineEdit(mail), QLatin1String(column));
    };
    form->addRow(QStringLiteral("Host"), bagli("HOST"));
    form->addRow(QStringLiteral("Giriş"), bagli("GIRIS"));
    sifre_ = new QLineEdit(mail);
    sifre_->setEchoMode(QLineEdit::Password);
    sifre_->setMaxLength(30);
    // The password is no column of the query, so it cannot be bound like its neighbours; the card
    // only watches the field.
    kart_->watch(sifre_);
    form->addRow(QStringLiteral("Şifre"), sifre_);
    QLineEdit* port = bagli("PORT");
    port->setValidator(new QIntValidator(0, 65535, port));
    port->setMaximumWidth(90);
    form->addRow(QStringLiteral("Port"), port);
    form->addRow(QStringLiteral("Mail Adresi"), bagli("MAIL"));
    form->addRow(QStringLiteral("Adı Soyaı"), bagli("ADISOYADI"));
    form->addRow(QStringLiteral("Şirket Tanımı"), bagli("SIRKETTANIMI"));
    surecKontrol_ = kart_->bind(
        new QCheckBox(
            QStringLiteral("Sureç Kontrollerind Sonraki Sürece Gelindiğinde Diğer Süreçleri OKU işaretle"),
            mail),
        QStringLiteral("SURECKONTROL"));
    form->addRow(surecKontrol_);
    govde()->addWidget(mail);

    auto* tray = new QGroupBox(QStringLiteral("Bilgilendirme- Görevlendirme"), this);
    auto* trayForm = new QFormLayout(tray);
    trayOtoStart_ = new QCheckBox(tray);
    traySicilNo_ = new QLineEdit(tray);
    traySicilNo_->setMaxLength(15);
    traySure_ = new QLineEdit(tray);
    traySure_->setValidator(new QIntValidator(1, 1440, traySure_));
    traySure_->setMaximumWidth(90);
    trayForm->addRow(QStringLiteral("Tray Oto Start:"), trayOtoStart_);
    trayForm->addRow(QStringLiteral("Tray Sicil No:"), traySicilNo_);
    trayForm->addRow(QStringLiteral("Tray Kontrol Süre(Dakika):"), traySure_);
    govde()->addWidget(tray);
    govde()->addStretch();

    connect(dugmeEkle(QStringLiteral("Kayıt"), style()->standardIcon(QStyle::SP_DialogSaveButton)),
            &QAction::triggered, this, &TfrmKisisel::kayit);
    connect(dugmeEkle(QStringLiteral("Sil"), style()->standardIcon(QStyle::SP_TrashIcon)),
            &QAction::triggered, this, &TfrmKisisel::sil);
    resize(560, 560);
}

QLineEdit* TfrmKisisel::alan(const QString& column) const
{
    // The cast gives null when the control is not a line edit, so SURECKONTROL, which is bound to
    // a check box, yields null.
    return qobject_cast<QLineEdit*>(kart_->control(column));
}

QString TfrmKisisel::AsistanAdi()
{
    return QStringLiteral("KivraAssistant");
}

void TfrmKisisel::gosterilirken()
{
    const QString sicil = Dmo->Oturum.KullaniciSicilNo;
    const AdSoyad ad = Dmo->AdSoyadi(sicil); // also the login state's copies
    sicilNo_->setText(sicil);
    adi_->setText(ad.Adi);
    soyadi_->setText(ad.Soyadi);

    dtParametre_->setParam(QStringLiteral("SK"), sicil);
    dtParametre_->open();
    // The query sorts by ID, so a user with several rows gets the one with the lowest ID. With
    // none, a new row is started and tied to the user through SICILNO.
    if (!dtParametre_->isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Düzenleme İşlemi...."));
        dtParametre_->first();
        dtParametre_->edit();
    } else {
        Dmo->Mesaj(QStringLiteral("Yeni Personel Parametre Kayıt İşlemi..."));
        dtParametre_->append();
        dtParametre_->setValue(QStringLiteral("SICILNO"), sicil);
        dtParametre_->setValue(QStringLiteral("SURECKONTROL"), 0);
        // The first name and its space get at most 16 characters and the whole 35: a name of 15
        // letters keeps its space and leaves 19 for the surname.
        dtParametre_->setValue(QStringLiteral("ADISOYADI"),
                               ((ad.Adi + QLatin1Char(' ')).left(16) + ad.Soyadi).left(35));
    }
    sifre_->setText(Dmo->MailParolasi(sicil).left(30));
    trayOtoStart_->setChecked(kivra::desktop::otomatikBaslatVar(AsistanAdi()));
    QSettings ini(kullaniciIni(), QSettings::IniFormat);
    traySicilNo_->setText(ini.value(QStringLiteral("KivraUser/TraySicilNo")).toString());
    traySure_->setText(ini.value(QStringLiteral("KivraUser/Sure"), 5).toString());
}

bool TfrmKisisel::degisiklikleriKaydet()
{
    // A failed post stops here, before the password store is touched and before the card's changed
    // mark is cleared.
    if (!kivra::db::postAlone(dtParametre_)) return false;
    // The mail password goes to the protected store only.
    const QString key = TDmo::MailParolaAnahtari(Dmo->Oturum.KullaniciSicilNo);
    // An emptied field removes the stored password instead of storing an empty one. A store that
    // fails only brings a message: the row is already posted, so the method still reports success.
    const bool ok =
        sifre_->text().isEmpty() ? Dmo->gizliDepo().sil(key) : Dmo->gizliDepo().yaz(key, sifre_->text());
    if (!ok)
        Dmo->ui().information(
            QStringLiteral("Güvenli parola deposuna ulaşılamadı; mail şifresi saklanmadı."));
    kart_->setModified(false);
    return true;
}

void TfrmKisisel::kayit()
{
    if (kivra::db::inUnit(QStringLiteral("pData"), [this] { return degisiklikleriKaydet(); })) close();
}

void TfrmKisisel::sil()
{
    // A row still in insert state was never stored, so dropping it is enough. If deleting a stored
    // row fails, the method leaves before the password is removed and the window stays open.
    if (dtParametre_->state() == kivra::db::DataSet::Insert)
        dtParametre_->cancel();
    else if (!kivra::db::removeAlone(dtParametre_))
        return;
    // The mail password belongs to the record: it goes with it.
    Dmo->gizliDepo().sil(TDmo::MailParolaAnahtari(Dmo->Oturum.KullaniciSicilNo));
    close();
}

void TfrmKisisel::kapanirken()
{
    QSettings ini(kullaniciIni(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("KivraUser/TraySicilNo"), traySicilNo_->text());
    // toInt gives 0 for empty or non-numeric text, so such input is saved as 5 minutes, the same
    // default that gosterilirken uses.
    ini.setValue(QStringLiteral("KivraUser/Sure"),
                 traySure_->text().toInt() > 0 ? traySure_->text().toInt() : 5);
    const QString ad = AsistanAdi();
    // The entry must be written under the name gosterilirken asks for, or the check box would not
    // show what was set here. ProgramYolu has to end with a separator.
    const bool ok = trayOtoStart_->isChecked()
                        ? kivra::desktop::otomatikBaslatYaz(ad, Dmo->Oturum.ProgramYolu +
                                                                    QStringLiteral("KivraAssistant"))
                        : kivra::desktop::otomatikBaslatSil(ad);
    if (!ok) Dmo->ui().error(kivra::desktop::otomatikBaslatDosyasi(ad) + QStringLiteral(" yazılamadı."));
}
