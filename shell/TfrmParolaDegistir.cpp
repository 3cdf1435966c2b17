/*
 * Changes a user name and password, either of the logged-in user or of the super user. The
 * session's SuperKullanici flag picks one tab and one dataset, in gosterilirken() and again in
 * tamam(), and the two choices must match. The current name and password are checked against a
 * freshly read row before the new ones are hashed and posted. The window closes only after a
 * successful post or a cancel.
 */
#include "TfrmParolaDegistir.h"
#include "Dmo.h"
#include "ParolaBelirle.h"

#include "PencereAcici.h"
#include "platform/db/TransactionScope.h"
#include "platform/security/ParolaOzeti.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace
{

// Adds one captioned input to the form; with "parola" set, the typed text is masked. The fixed
// minimum widths keep the fields of both groups aligned.
QLineEdit* alan(QWidget* parent, QFormLayout* form, const QString& caption, bool parola)
{
    auto* edit = new QLineEdit(parent);
    auto* label = new QLabel(caption, parent);
    label->setMinimumWidth(110);
    if (parola) edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(220);
    form->addRow(label, edit);
    return edit;
}

} // namespace

TfrmParolaDegistir::TfrmParolaDegistir(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmParolaDegistir"));
    setWindowTitle(QStringLiteral("Kullanıcı Adı/Parola Değiştirme"));
    yetkiDenetimiYok(); // a user's own account
    girisSerbest(this);
    araCubugu();

    sekmeler = new QTabWidget(this);
    const QString basliklar[2] = {QStringLiteral("Süper Kullanıcı Parola Değiştirme İşlemi"),
                                  QStringLiteral("Kullanıcı Parola Değiştirme İşlemi")};
    // Pages are built in the order of enum Sekme, so one index serves both the tab and its entry
    // in alanlar: 0 for the super user, 1 for the user.
    for (int s = 0; s < 2; ++s) {
        auto* sayfa = new QWidget(sekmeler);
        auto* duzen = new QVBoxLayout(sayfa);
        auto* guncel = new QGroupBox(QStringLiteral("Güncel"), sayfa);
        auto* guncelForm = new QFormLayout(guncel);
        alanlar[s].guncelAd = alan(guncel, guncelForm, QStringLiteral("Kullanıcı Adı"), false);
        alanlar[s].guncelParola = alan(guncel, guncelForm, QStringLiteral("Parola"), true);
        auto* yeni = new QGroupBox(QStringLiteral("Yeni"), sayfa);
        auto* yeniForm = new QFormLayout(yeni);
        alanlar[s].yeniAd = alan(yeni, yeniForm, QStringLiteral("Kullanıcı Adı"), false);
        alanlar[s].yeniParola = alan(yeni, yeniForm, QStringLiteral("Parola"), true);
        alanlar[s].yeniParolaTekrar = alan(yeni, yeniForm, QStringLiteral("Parola Tekrarı"), true);
        duzen->addWidget(guncel);
        duzen->addWidget(yeni);
        duzen->addStretch(1);
        sekmeler->addTab(sayfa, basliklar[s]);
    }
    govde()->addWidget(sekmeler, 1);
    auto* dugmeler = new QDialogButtonBox(this);
    dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &TfrmParolaDegistir::tamam);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &TfrmParolaDegistir::iptal);
    govde()->addWidget(dugmeler);

    dtKullanici = new kivra::db::DataSet(this);
    dtKullanici->setSelectSql(
        QStringLiteral("SELECT ID, SICILNO, KULLANICIADI, PAROLA FROM KIVRAUSERS WHERE SICILNO = :SN"));
    dtKullanici->setUpdateTable(QStringLiteral("KIVRAUSERS"));
    dtSuper = new kivra::db::DataSet(this, QStringLiteral("pConfig"));
    // FIRST 1 with ORDER BY ID limits the result to a single row, the one with the lowest ID.
    dtSuper->setSelectSql(QStringLiteral("SELECT FIRST 1 * FROM KIVRAMASTER ORDER BY ID"));
    dtSuper->setUpdateTable(QStringLiteral("KIVRAMASTER"));
    resize(640, 400);
}

void TfrmParolaDegistir::gosterilirken()
{
    // Clears the fields of both tabs, so passwords typed at an earlier showing don't come back.
    for (const Alanlar& a : alanlar)
        for (QLineEdit* e : {a.guncelAd, a.guncelParola, a.yeniAd, a.yeniParola, a.yeniParolaTekrar})
            e->clear();
    const bool super = Dmo->Oturum.SuperKullanici == 1;
    // Exactly one tab is enabled, and only the dataset behind it is opened.
    sekmeler->setTabEnabled(SuperKullaniciSekmesi, super);
    sekmeler->setTabEnabled(KullaniciSekmesi, !super);
    sekmeler->setCurrentIndex(super ? SuperKullaniciSekmesi : KullaniciSekmesi);
    if (super) {
        dtSuper->open();
    } else {
        dtKullanici->setParam(QStringLiteral("SN"), Dmo->Oturum.KullaniciSicilNo);
        dtKullanici->open();
    }
    alanlar[sekmeler->currentIndex()].guncelAd->setFocus();
}

void TfrmParolaDegistir::tamam()
{
    const bool super = Dmo->Oturum.SuperKullanici == 1;
    const Alanlar& a = alanlar[super ? SuperKullaniciSekmesi : KullaniciSekmesi];
    kivra::db::DataSet* ds = super ? dtSuper : dtKullanici;
    // Reads the row again so that the check runs against what is stored now, not when the window
    // opened. If the read fails or finds no row, nothing is changed and the window stays open.
    if (!ds->refresh() || ds->isEmpty()) return;
    // The name must match exactly, including case. A wrong name and a wrong password give the same
    // message, which doesn't tell the user which of them was wrong.
    if (a.guncelAd->text() != ds->text(QStringLiteral("KULLANICIADI")) ||
        !kivra::security::parolaDogrulaArkaPlanda(a.guncelParola->text(),
                                                  ds->text(QStringLiteral("PAROLA")))) {
        Dmo->Mesaj(QStringLiteral("Yanlış Kullanıcı Adı/Parola...Tekrar Deneyiniz..."));
        return;
    }
    if (!yeniParolaUygun(a.yeniParola->text(), a.yeniParolaTekrar->text())) return;
    // The hash is made before edit(), so a failure, seen as an empty string, leaves the dataset
    // out of edit mode.
    const QString ozet = kivra::security::parolaOzetiArkaPlanda(a.yeniParola->text());
    if (ozet.isEmpty() || !ds->edit()) return;
    ds->setValue(QStringLiteral("KULLANICIADI"), a.yeniAd->text());
    // Only the hash goes into PAROLA, never the typed text.
    ds->setValue(QStringLiteral("PAROLA"), ozet);
    // If the post fails, the edit is undone and the window stays open with the typed values, ready
    // for another try.
    if (!kivra::db::postAlone(ds)) {
        ds->cancel();
        return;
    }
    if (super)
        Dmo->Mesaj(QStringLiteral("Süper Kullanıcı Adı/Parola Değişim İşlemi"),
                   QStringLiteral(" Başarı ile Gerçekleştirilmiştir..."));
    else
        Dmo->Mesaj(QStringLiteral("Kullanıcı Adı/Parola Değişim İşlemi Başarı ile Gerçekleştirilmiştir."));
    accept();
}

void TfrmParolaDegistir::iptal()
{
    Dmo->Mesaj(QStringLiteral("İşlem İptal Edilmiştir..."));
    reject();
}
