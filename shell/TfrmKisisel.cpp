#include "TfrmKisisel.h"
#include "Dmo.h"

#include "platform/desktop/OtomatikBaslat.h"
#include "platform/security/GizliDepo.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QSqlQuery>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

QString kullaniciIni()
{
    return Dmo->Oturum.BelgelerYolu + QStringLiteral("KivraUser.ini");
}

} // namespace

TfrmKisisel::TfrmKisisel(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setWindowTitle(QStringLiteral("Kişisel Parametreler"));
    yetkiDenetimiYok();
    konumSaklanmaz();

    dtParametre_ = new kivra::db::DataSet(this);
    dtParametre_->setSelectSql(
        QStringLiteral("SELECT ID, SICILNO, MAIL, HOST, GIRIS, PORT, SIRKETTANIMI, ADISOYADI, SURECKONTROL "
                       "FROM PERSONELPARAMETRE WHERE SICILNO = :SK ORDER BY ID"));
    dtParametre_->setUpdateTable(QStringLiteral("PERSONELPARAMETRE"), {QStringLiteral("ID")});
    dtParametre_->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_PERSONELPARAMETRE_ID"));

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
    const auto bagli = [&](const QString& column, int width) {
        auto* e = new QLineEdit(mail);
        e->setMaxLength(width);
        fields_.insert(column, e);
        connect(e, &QLineEdit::textEdited, this, [this, column](const QString& text) {
            if (dolduruluyor_ || !dtParametre_->isEditing()) return;
            degisti_ = true;
            if (column == QLatin1String("PORT"))
                dtParametre_->setValue(column, text.isEmpty() ? QVariant() : QVariant(text.toInt()));
            else
                dtParametre_->setValue(column, text);
        });
        return e;
    };
    form->addRow(QStringLiteral("Host"), bagli(QStringLiteral("HOST"), 40));
    form->addRow(QStringLiteral("Giriş"), bagli(QStringLiteral("GIRIS"), 40));
    sifre_ = new QLineEdit(mail);
    sifre_->setEchoMode(QLineEdit::Password);
    sifre_->setMaxLength(30);
    connect(sifre_, &QLineEdit::textEdited, this, [this] { degisti_ = true; });
    form->addRow(QStringLiteral("Şifre"), sifre_);
    QLineEdit* port = bagli(QStringLiteral("PORT"), 5);
    port->setValidator(new QIntValidator(0, 65535, port));
    port->setMaximumWidth(90);
    form->addRow(QStringLiteral("Port"), port);
    form->addRow(QStringLiteral("Mail Adresi"), bagli(QStringLiteral("MAIL"), 40));
    form->addRow(QStringLiteral("Adı Soyaı"), bagli(QStringLiteral("ADISOYADI"), 35));
    form->addRow(QStringLiteral("Şirket Tanımı"), bagli(QStringLiteral("SIRKETTANIMI"), 50));
    surecKontrol_ = new QCheckBox(
        QStringLiteral("Sureç Kontrollerind Sonraki Sürece Gelindiğinde Diğer Süreçleri OKU işaretle"), mail);
    connect(surecKontrol_, &QCheckBox::toggled, this, [this](bool on) {
        if (dolduruluyor_ || !dtParametre_->isEditing()) return;
        degisti_ = true;
        dtParametre_->setValue(QStringLiteral("SURECKONTROL"), on ? 1 : 0);
    });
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

QString TfrmKisisel::AsistanAdi()
{
    return QStringLiteral("KivraAssistant");
}

void TfrmKisisel::gosterilirken()
{
    const QString sicil = Dmo->Oturum.KullaniciSicilNo;
    {
        QSqlQuery q(Dmo->pData());
        q.prepare(QStringLiteral("SELECT ADI, SOYADI FROM PERSONEL WHERE SICILNO = ?"));
        q.addBindValue(sicil);
        const bool found = q.exec() && q.next();
        Dmo->Oturum.Adi = found ? q.value(0).toString() : QString();
        Dmo->Oturum.Soyadi = found ? q.value(1).toString() : QString();
    }
    sicilNo_->setText(sicil);
    adi_->setText(Dmo->Oturum.Adi);
    soyadi_->setText(Dmo->Oturum.Soyadi);

    dtParametre_->setParam(QStringLiteral("SK"), sicil);
    dtParametre_->open();
    if (!dtParametre_->isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Düzenleme İşlemi...."));
        dtParametre_->first();
        dtParametre_->edit();
    } else {
        Dmo->Mesaj(QStringLiteral("Yeni Personel Parametre Kayıt İşlemi..."));
        dtParametre_->append();
        dtParametre_->setValue(QStringLiteral("SICILNO"), sicil);
        dtParametre_->setValue(QStringLiteral("SURECKONTROL"), 0);
        const QString ad = (Dmo->Oturum.Adi + QLatin1Char(' ')).left(16) + Dmo->Oturum.Soyadi;
        dtParametre_->setValue(QStringLiteral("ADISOYADI"), ad.left(35));
    }
    alanlariDoldur();

    sifre_->setText(Dmo->MailParolasi(sicil).left(30));
    degisti_ = false;
    trayOtoStart_->setChecked(kivra::desktop::otomatikBaslatVar(AsistanAdi()));
    QSettings ini(kullaniciIni(), QSettings::IniFormat);
    traySicilNo_->setText(ini.value(QStringLiteral("KivraUser/TraySicilNo")).toString());
    traySure_->setText(ini.value(QStringLiteral("KivraUser/Sure"), 5).toString());
}

void TfrmKisisel::alanlariDoldur()
{
    dolduruluyor_ = true;
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        it.value()->setText(dtParametre_->text(it.key()));
    surecKontrol_->setChecked(dtParametre_->value(QStringLiteral("SURECKONTROL")).toInt() == 1);
    dolduruluyor_ = false;
}

bool TfrmKisisel::kaydet()
{
    if (dtParametre_->isEditing() && !dtParametre_->post()) return false;
    // The mail password goes to the protected store only.
    const QString key = TDmo::MailParolaAnahtari(Dmo->Oturum.KullaniciSicilNo);
    const bool ok =
        sifre_->text().isEmpty() ? Dmo->gizliDepo().sil(key) : Dmo->gizliDepo().yaz(key, sifre_->text());
    if (!ok)
        Dmo->ui().information(
            QStringLiteral("Güvenli parola deposuna ulaşılamadı; mail şifresi saklanmadı."));
    degisti_ = false;
    return true;
}

void TfrmKisisel::kayit()
{
    if (kaydet()) close();
}

void TfrmKisisel::sil()
{
    if (dtParametre_->state() == kivra::db::DataSet::Insert)
        dtParametre_->cancel();
    else if (!dtParametre_->remove())
        return;
    // The mail password belongs to the record: it goes with it.
    Dmo->gizliDepo().sil(TDmo::MailParolaAnahtari(Dmo->Oturum.KullaniciSicilNo));
    close();
}

void TfrmKisisel::cikis()
{
    if (degisti_ &&
        Dmo->ui().question(QStringLiteral("Kayıtda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?")) ==
            QMessageBox::Yes &&
        !kaydet())
        return;
    close();
}

void TfrmKisisel::done(int result)
{
    // Closing drops what was not saved; only "Çıkış..." asks.
    if (dtParametre_->isEditing()) dtParametre_->cancel();
    KivraForm::done(result);
}

void TfrmKisisel::kapanirken()
{
    QSettings ini(kullaniciIni(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("KivraUser/TraySicilNo"), traySicilNo_->text());
    ini.setValue(QStringLiteral("KivraUser/Sure"),
                 traySure_->text().toInt() > 0 ? traySure_->text().toInt() : 5);
    const QString ad = AsistanAdi();
    const bool ok = trayOtoStart_->isChecked()
                        ? kivra::desktop::otomatikBaslatYaz(ad, Dmo->Oturum.ProgramYolu +
                                                                    QStringLiteral("KivraAssistant"))
                        : kivra::desktop::otomatikBaslatSil(ad);
    if (!ok) Dmo->ui().error(kivra::desktop::otomatikBaslatDosyasi(ad) + QStringLiteral(" yazılamadı."));
}
