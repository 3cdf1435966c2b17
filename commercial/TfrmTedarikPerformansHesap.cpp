/*
 * Collects the start and end date for the supplier performance list, then copies them into that
 * list's form and opens it.
 */
#include "TfrmTedarikPerformansHesap.h"
#include "TfrmTedarikciPerformansi.h"

#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

TfrmTedarikPerformansHesap::TfrmTedarikPerformansHesap(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTedarikPerformansHesap"));
    setWindowTitle(QStringLiteral("*Tedarikçi Performans Hesabı"));
    auto* f = new QFormLayout;
    baslama = new kivra::widgets::DateBox(this);
    bitis = new kivra::widgets::DateBox(this);
    // One reading of the clock serves both boxes, so the range starts on 1 January of the same
    // year it ends in: 14 March 2024 offers 1 January 2024 to 14 March 2024.
    const QDate bugun = Dmo->SunucuZamani().date();
    baslama->setDate(QDate(bugun.year(), 1, 1));
    bitis->setDate(bugun);
    f->addRow(QStringLiteral("Performans Hesaplaması İçin Başlama Tarihi"), baslama);
    f->addRow(QStringLiteral("Performans Hesaplaması İçin Bitiş Tarihi"), bitis);
    govde()->addLayout(f);
    auto* dugmeler = new QDialogButtonBox(this);
    connect(dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole), &QPushButton::clicked,
            this, &TfrmTedarikPerformansHesap::tamam);
    connect(dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole), &QPushButton::clicked,
            this, &QDialog::reject);
    govde()->addWidget(dugmeler);
    resize(520, 170);
}

void TfrmTedarikPerformansHesap::tamam()
{
    auto* liste = Dmo->form<TfrmTedarikciPerformansi>();
    // The dates go in before yetkiyleAc because the list turns them into query parameters while it
    // is being shown; an invalid date becomes an open end there.
    liste->Baslama = baslama->date();
    liste->Bitis = bitis->date();
    yetkiyleAc(liste);
}
