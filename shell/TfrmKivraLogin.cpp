/*
 * Runs the login from the first field to the main window. Showing the window fills it from the
 * last login kept in QSettings, with the remembered password read from the protected store. tamam
 * then works in a fixed order: it saves the fields, makes sure the company database is open,
 * stores or deletes the password, puts the sicil number into Dmo->Oturum and lets
 * superKullaniciGirisi or kullaniciGirisi decide. Only a true result leads to anaPencereyeGec,
 * which hides this window and shows the main one. The two pickers fill read-only fields, so
 * company and user cannot be typed.
 */
#include "TfrmKivraLogin.h"
#include "Dmo.h"
#include "GeciciAnaPencere.h"
#include "PencereParcalari.h"
#include "TfrmSirket.h"
#include "TfrmSuperKullaniciTanimla.h"
#include "TfrmUserList.h"

#include "PencereAcici.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/security/GizliDepo.h"
#include "platform/security/ParolaOzeti.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The last login, kept per user under the organisation's key.
QSettings sonGiris()
{
    return QSettings(QStringLiteral("Norva"));
}

QLineEdit* salt(QWidget* parent, int width)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setMaxLength(width);
    return e;
}

// One text serves a wrong name and a wrong password alike, so the message does not tell which of
// the two failed.
const QString kSuperYanlis = QStringLiteral("Dikkat.. Süper Kullanıcı Adı/Parola Yanlış...");
const QString kKullaniciYanlis = QStringLiteral("Dikkat.. Kullanıcı Adı/Parola Yanlış...");
const QString kSicilYok = QStringLiteral(
    "Dikkat.. Sicil No Seçilmedi. Giriş için önce \"Sicil No\" kutusunun yanındaki \"...\" düğmesi ile "
    "kendinizi seçiniz, sonra Kullanıcı Adı ve Parolanızı yazınız...");

} // namespace

TfrmKivraLogin::TfrmKivraLogin(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kullanıcı Girişi"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    auto* sirketGrup = new QGroupBox(QStringLiteral("Aktif Şirket Seçiniz"), this);
    auto* sirketForm = new QFormLayout(sirketGrup);
    auto* sirketSatiri = new QHBoxLayout;
    sirket_ = salt(sirketGrup, 50);
    auto* sirketDugme = ucNoktaDugmesi(sirketGrup);
    sirketSatiri->addWidget(sirket_);
    sirketSatiri->addWidget(sirketDugme);
    sirketForm->addRow(QStringLiteral("Şirket"), sirketSatiri);
    connect(sirketDugme, &QToolButton::clicked, this, &TfrmKivraLogin::sirketSec);
    layout->addWidget(sirketGrup);

    auto* baglantiGrup = new QGroupBox(QStringLiteral("Bağlantı Tipini Seçiniz..."), this);
    auto* baglantiSatiri = new QHBoxLayout(baglantiGrup);
    baglanti_ = new QButtonGroup(this);
    const QStringList tipler{QStringLiteral("Yerel"), QStringLiteral("Uzak"), QStringLiteral("İnternet")};
    for (int i = 0; i < tipler.size(); ++i) {
        auto* r = new QRadioButton(tipler[i], baglantiGrup);
        // The button id is the position in tipler, and this id is what tamam saves as Baglanti: 0
        // for Yerel, 1 for Uzak, 2 for İnternet. Reordering the list would change the meaning of
        // values already saved.
        baglanti_->addButton(r, i);
        baglantiSatiri->addWidget(r);
    }
    baglanti_->button(0)->setChecked(true);
    layout->addWidget(baglantiGrup);

    auto* kullaniciGrup = new QGroupBox(QStringLiteral("Kullanıcıyı Seçiniz..."), this);
    auto* kullaniciForm = new QFormLayout(kullaniciGrup);
    auto* sicilSatiri = new QHBoxLayout;
    sicilNo_ = salt(kullaniciGrup, 15);
    auto* sicilDugme = ucNoktaDugmesi(kullaniciGrup);
    sicilSatiri->addWidget(sicilNo_);
    sicilSatiri->addWidget(sicilDugme);
    adi_ = salt(kullaniciGrup, 20);
    soyadi_ = salt(kullaniciGrup, 25);
    kullaniciForm->addRow(QStringLiteral("Sicil No"), sicilSatiri);
    kullaniciForm->addRow(QStringLiteral("Adı"), adi_);
    kullaniciForm->addRow(QStringLiteral("Soyadı"), soyadi_);
    connect(sicilDugme, &QToolButton::clicked, this, &TfrmKivraLogin::kullaniciSec);
    layout->addWidget(kullaniciGrup);

    auto* guvenlikGrup = new QGroupBox(QStringLiteral("Kullanıcı Güvenlik Bilgilerini Giriniz..."), this);
    auto* guvenlikForm = new QFormLayout(guvenlikGrup);
    kullaniciAdi_ = new QLineEdit(guvenlikGrup);
    kullaniciAdi_->setMaxLength(25);
    parola_ = new QLineEdit(guvenlikGrup);
    parola_->setEchoMode(QLineEdit::Password);
    supervisor_ = new QCheckBox(QStringLiteral("Supervisor"), guvenlikGrup);
    parolayiSakla_ = new QCheckBox(QStringLiteral("Parolayı Sakla"), guvenlikGrup);
    auto* kutular = new QHBoxLayout;
    kutular->addWidget(supervisor_);
    kutular->addWidget(parolayiSakla_);
    kutular->addStretch();
    guvenlikForm->addRow(QStringLiteral("Kullanıcı Adı"), kullaniciAdi_);
    guvenlikForm->addRow(QStringLiteral("Parola"), parola_);
    guvenlikForm->addRow(QString(), kutular);
    layout->addWidget(guvenlikGrup);

    auto* dugmeler = new QHBoxLayout;
    auto* tamam =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Tamam"), this);
    auto* iptal =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("İptal"), this);
    // Enter moves between the fields; the buttons take a click or the space bar.
    tamam->setAutoDefault(false);
    iptal->setAutoDefault(false);
    dugmeler->addStretch();
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    layout->addLayout(dugmeler);
    connect(tamam, &QPushButton::clicked, this, [this] { this->tamam(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::close);

    // The status line: the company database's file name.
    durum_ = new QLabel(this);
    durum_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    durum_->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(durum_);

    // The captions of all groups line up.
    int genislik = 0;
    const QList<QFormLayout*> formlar{sirketForm, kullaniciForm, guvenlikForm};
    // The first pass finds the widest caption, the second gives that width to all of them. The row
    // with the check boxes has an empty caption, so its label item may be missing and is tested
    // for.
    for (auto* f : formlar)
        for (int i = 0; i < f->rowCount(); ++i)
            if (auto* item = f->itemAt(i, QFormLayout::LabelRole); item && item->widget())
                genislik = qMax(genislik, item->widget()->sizeHint().width());
    for (auto* f : formlar)
        for (int i = 0; i < f->rowCount(); ++i)
            if (auto* item = f->itemAt(i, QFormLayout::LabelRole); item && item->widget())
                item->widget()->setMinimumWidth(genislik);

    // Every control gets the key handler: Enter moves on to the next control.
    for (auto* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    setMinimumWidth(520);
}

TfrmKivraLogin::~TfrmKivraLogin()
{
    // The placeholder has no parent, so nothing else frees it. The QPointer turns null if it is
    // already gone, and deleting null does nothing. A window taken from Dmo->formlar() is not
    // deleted here.
    delete gecici_;
}

QString TfrmKivraLogin::ParolaAnahtari()
{
    return QStringLiteral("giris/parola");
}

bool TfrmKivraLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps the key from the control and from QDialog, so Enter neither clicks
        // a button nor submits the login; focus just moves on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // QDialog would answer Esc by rejecting and closing the window, so the key is swallowed.
        if (key == Qt::Key_Escape) return true; // no other key has a meaning here
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmKivraLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; reloading then would overwrite what the user has typed.
    if (event->spontaneous()) return;
    sirket_->setText(Dmo->Oturum.DEFAULTSIRKET);
    durum_->setText(QFileInfo(Dmo->pDataAyarlari.path).fileName());
    ayarlariOku();
    parola_->setFocus();
}

void TfrmKivraLogin::ayarlariOku()
{
    QSettings s = sonGiris();
    const std::pair<const char*, QVariant> varsayilanlar[] = {
        {"User", QString()},        {"SicilNo", QString()}, {"Adi", QString()},
        {"Soyadi", QString()},      {"ParOK", false},       {"Parola", QString()},
        {"TraySicilNo", QString()}, {"KontrolSure", 1},     {"Baglanti", 0},
    };
    for (const auto& [key, value] : varsayilanlar)
        if (!s.contains(QLatin1String(key))) s.setValue(QLatin1String(key), value);
    s.sync();

    kullaniciAdi_->setText(s.value(QStringLiteral("User")).toString().left(25));
    sicilNo_->setText(s.value(QStringLiteral("SicilNo")).toString().left(15));
    adi_->setText(s.value(QStringLiteral("Adi")).toString().left(20));
    soyadi_->setText(s.value(QStringLiteral("Soyadi")).toString().left(25));
    // An id without a button gives null and leaves the current choice, which the constructor set
    // to Yerel.
    if (QAbstractButton* b = baglanti_->button(s.value(QStringLiteral("Baglanti")).toInt()))
        b->setChecked(true);
    // The remembered password comes from the protected store; without it nothing is filled in.
    std::optional<QString> saklanan;
    // The optional separates no stored password from an empty one. If ParOK is set but the store
    // returns nothing, the box ends up unticked and the field empty.
    if (s.value(QStringLiteral("ParOK")).toBool()) saklanan = Dmo->gizliDepo().oku(ParolaAnahtari());
    parola_->setText(saklanan.value_or(QString()));
    parolayiSakla_->setChecked(saklanan.has_value());
}

void TfrmKivraLogin::sirketSec()
{
    auto* sirketler = Dmo->form<TfrmSirket>();
    sirketler->GirisModu = 1;
    // Nobody is logged in yet: picking the company needs no entry right.
    yetkiyleAc(sirketler, 0);
    if (sirketler->SecimOK != 1) return;
    // The code becomes part of a path: only a plain folder name is taken.
    if (!TDmo::GecerliSirketKodu(sirketler->SirketKodu)) {
        Dmo->Mesaj(QStringLiteral("Şirket Kodu için Geçerli Bir Değer Tanımlayınız..."));
        return;
    }
    // The picked company is opened at once, so the user picker lists its accounts; when it cannot be
    // opened the company before stays.
    if (!Dmo->SirketAc(sirketler->SirketKodu)) return;
    sirket_->setText(sirketler->SirketKodu);
    durum_->setText(QFileInfo(Dmo->pDataAyarlari.path).fileName());
}

void TfrmKivraLogin::kullaniciSec()
{
    auto* liste = Dmo->form<TfrmUserList>();
    yetkiyleAc(liste);
    sicilNo_->setText(liste->SicilNo);
    adi_->setText(liste->Adi);
    soyadi_->setText(liste->Soyadi);
}

bool TfrmKivraLogin::tamam()
{
    {
        // The fields are saved before anything is checked, so they come back at the next start
        // even after a failed login.
        QSettings s = sonGiris();
        s.setValue(QStringLiteral("User"), kullaniciAdi_->text());
        s.setValue(QStringLiteral("SicilNo"), sicilNo_->text());
        s.setValue(QStringLiteral("Adi"), adi_->text());
        s.setValue(QStringLiteral("Soyadi"), soyadi_->text());
        s.setValue(QStringLiteral("Baglanti"), baglanti_->checkedId());
    }

    // sirketSec may already have opened a company, so connecting is needed only when no database
    // is open. The two data sets are opened here just when this method made the connection.
    if (!Dmo->pData().isOpen()) {
        if (!Dmo->pDataBaglan()) return false;
        Dmo->dtFrmPos->open();
        Dmo->dtICParametre->open();
    }

    {
        QSettings s = sonGiris();
        bool sakli = false;
        // ParOK records what the store really did, not what the box said: if writing fails, the
        // box is unticked and ParOK becomes false, so the next start does not ask the store. An
        // unticked box also deletes a password kept earlier.
        if (parolayiSakla_->isChecked()) {
            sakli = Dmo->gizliDepo().yaz(ParolaAnahtari(), parola_->text());
            if (!sakli) {
                parolayiSakla_->setChecked(false);
                Dmo->ui().information(
                    QStringLiteral("Güvenli parola deposuna ulaşılamadı; parola saklanmayacak."));
            }
        } else {
            Dmo->gizliDepo().sil(ParolaAnahtari());
        }
        s.setValue(QStringLiteral("ParOK"), sakli);
    }

    // kullaniciGirisi reads the sicil number from here, so it must be set before the check.
    // SuperKullanici goes back to 0 first and only a successful superKullaniciGirisi raises it to
    // 1, so an earlier super-user login does not carry over.
    Dmo->Oturum.KullaniciSicilNo = sicilNo_->text().left(30);
    Dmo->Oturum.SuperKullanici = 0;
    const bool ok = supervisor_->isChecked() ? superKullaniciGirisi() : kullaniciGirisi();
    if (!ok) return false;
    anaPencereyeGec();
    return true;
}

// Checks against the KIVRAMASTER row with the lowest ID in the pConfig database, which is opened
// on demand. Unlike kullaniciGirisi it does not look at the sicil number, so that may be empty.
bool TfrmKivraLogin::superKullaniciGirisi()
{
    if (!Dmo->pConfig().isOpen() && !Dmo->pConfigBaglan()) return false;
    QSqlQuery q(Dmo->pConfig());
    if (!q.exec(QStringLiteral("SELECT FIRST 1 KULLANICIADI, PAROLA FROM KIVRAMASTER ORDER BY ID"))) {
        Dmo->ui().error(q.lastError().text());
        return false;
    }
    if (!q.next()) {
        // No super-user yet: the first super-user login defines one.
        q.finish();
        auto* tanim = Dmo->form<TfrmSuperKullaniciTanimla>();
        tanim->temizle();
        if (yetkiyleAc(tanim) != QDialog::Accepted) return false;
        // The hash and the name are taken before temizle runs again, because the insert below
        // still needs them after the form is cleared.
        const QString ozet = kivra::security::parolaOzetiArkaPlanda(tanim->parola()->text());
        const QString ad = tanim->kullaniciAdi()->text();
        tanim->temizle();
        QString hata;
        // The row gets the hash, not the password itself; an empty hash is written as NULL. The
        // fixed ID of 1 fits because the table was just found empty.
        if (!kivra::db::execInUnit(
                Dmo->pConfig().connectionName(),
                QStringLiteral("INSERT INTO KIVRAMASTER (ID, KULLANICIADI, PAROLA) VALUES (1, ?, ?)"),
                {ad, ozet.isEmpty() ? QVariant() : QVariant(ozet)}, &hata)) {
            Dmo->ui().error(hata);
            return false;
        }
        kullaniciAdi_->setText(ad);
        parola_->clear();
        // tamam has already saved the name typed in the login window, so it is replaced by the
        // name just defined.
        sonGiris().setValue(QStringLiteral("User"), ad);
        Dmo->Oturum.SuperKullanici = 1;
        return true;
    }
    const QString ad = q.value(0).toString();
    const QString ozet = q.value(1).toString();
    q.finish();
    if (kullaniciAdi_->text() != ad || !kivra::security::parolaDogrulaArkaPlanda(parola_->text(), ozet)) {
        Dmo->Mesaj(kSuperYanlis);
        return false;
    }
    Dmo->Oturum.SuperKullanici = 1;
    return true;
}

bool TfrmKivraLogin::kullaniciGirisi()
{
    if (Dmo->Oturum.KullaniciSicilNo.trimmed().isEmpty()) {
        Dmo->Mesaj(kSicilYok);
        return false;
    }
    // SP_KULLANICI takes the sicil number as SN and answers with the user name in KA and the
    // password hash in PA. A failed call returns false without a message from this method.
    kivra::db::StoredProc proc(QStringLiteral("pData"), QStringLiteral("SP_KULLANICI"),
                               {QStringLiteral("SN")}, true);
    proc.setParam(QStringLiteral("SN"), Dmo->Oturum.KullaniciSicilNo);
    if (!proc.exec()) return false;
    const QString ka = proc.out(QStringLiteral("KA")).toString().left(20);
    const QString pa = proc.out(QStringLiteral("PA")).toString();
    // An unknown or empty sicil number has no hash, so nothing matches it.
    if (ka != kullaniciAdi_->text() || !kivra::security::parolaDogrulaArkaPlanda(parola_->text(), pa)) {
        Dmo->Mesaj(kKullaniciYanlis);
        return false;
    }
    return true;
}

void TfrmKivraLogin::anaPencereyeGec()
{
    hide();
    // The window is created once and kept, so a later login shows the same one again. The
    // placeholder goes into both pointers, and gecici_ marks it as the one the destructor must
    // delete.
    if (!anaPencere_) {
        if (Dmo->formlar().contains(QStringLiteral("TfrmKivraMenu")))
            anaPencere_ = Dmo->formlar().instance(QStringLiteral("TfrmKivraMenu"));
        else
            anaPencere_ = gecici_ = new GeciciAnaPencere;
    }
    if (anaPencere_) anaPencere_->show();
}
