/*
 * Lets the user confirm or change a revision number and date. The caller fills RevizyonNo and
 * RevizyonTarihi before showing the form, and gosterilirken copies them into the boxes. Both
 * accept and reject copy the boxes back through oku before closing, so the caller reads the result
 * from the same two members.
 */
#include "TfrmRevizyonNo.h"

#include "platform/widgets/DateBox.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

TfrmRevizyonNo::TfrmRevizyonNo(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmRevizyonNo"));
    setWindowTitle(QStringLiteral("Revizyon No/Tarih"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Revizyon No Tarihi"), this);
    auto* form = new QFormLayout(kutu);
    no_ = new QSpinBox(kutu);
    no_->setObjectName(QStringLiteral("REVIZYONNO"));
    no_->setRange(0, 9999);
    tarih_ = new kivra::widgets::DateBox(kutu);
    tarih_->setObjectName(QStringLiteral("REVIZYONTARIHI"));
    form->addRow(QStringLiteral("Revizyon No"), no_);
    form->addRow(QStringLiteral("Revizyon Tarihi"), tarih_);
    govde()->addWidget(kutu);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    connect(tamam, &QPushButton::clicked, this, &TfrmRevizyonNo::accept);
    govde()->addWidget(tamam, 0, Qt::AlignRight);
    resize(320, 160);
}

void TfrmRevizyonNo::gosterilirken()
{
    no_->setValue(RevizyonNo);
    // A date the caller left unset is invalid and shows as today, so oku hands today back if the
    // user changes nothing.
    tarih_->setDate(RevizyonTarihi.isValid() ? RevizyonTarihi : QDate::currentDate());
}

void TfrmRevizyonNo::oku()
{
    RevizyonNo = no_->value();
    RevizyonTarihi = tarih_->date();
}

void TfrmRevizyonNo::reject()
{
    oku();
    KivraForm::reject();
}

void TfrmRevizyonNo::accept()
{
    oku();
    KivraForm::accept();
}
