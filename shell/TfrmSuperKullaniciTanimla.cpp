/*
 * Asks for a name and a password with its repetition, and lets the dialog end with Accepted only
 * after three checks in tamam. It stores nothing itself: the caller reads the fields through the
 * accessors once the dialog was accepted. Cancelling goes straight to reject without a check.
 */
#include "TfrmSuperKullaniciTanimla.h"
#include "Dmo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSuperKullaniciTanimla::TfrmSuperKullaniciTanimla(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Süper Kullanıcı Tanımlama"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* info = new QLabel(QStringLiteral("Süper kullanıcı henüz tanımlanmamıştır.\n"
                                           "Süper kullanıcının adını ve parolasını belirleyiniz."),
                            this);
    layout->addWidget(info);
    auto* form = new QFormLayout;
    ad_ = new QLineEdit(this);
    // The name box takes at most 15 characters; further typing is ignored.
    ad_->setMaxLength(15);
    parola_ = new QLineEdit(this);
    parola_->setEchoMode(QLineEdit::Password);
    tekrar_ = new QLineEdit(this);
    tekrar_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Kullanıcı Adı"), ad_);
    form->addRow(QStringLiteral("Parola"), parola_);
    form->addRow(QStringLiteral("Parola Tekrarı"), tekrar_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    // The OK button leads to tamam and not to accept, so a failed check leaves the dialog open
    // with the typed text in place.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSuperKullaniciTanimla::tamam);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(500);
}

void TfrmSuperKullaniciTanimla::temizle()
{
    // The focus ends on the name, ready for a fresh entry.
    ad_->clear();
    parola_->clear();
    tekrar_->clear();
    ad_->setFocus();
}

void TfrmSuperKullaniciTanimla::tamam()
{
    // Trimming serves this test only, so a name of blanks is refused while the box keeps its text
    // as typed.
    if (ad_->text().trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Kullanıcı Adı için Geçerli Bir Değer Tanımlayınız..."));
        return;
    }
    if (parola_->text().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Parola için Geçerli Bir Değer Tanımlayınız..."));
        return;
    }
    // The comparison is exact: "Abc" and "abc" do not match.
    if (parola_->text() != tekrar_->text()) {
        Dmo->Mesaj(QStringLiteral("Parola ile Parola Tekrarı Aynı Değil..."));
        return;
    }
    accept();
}
