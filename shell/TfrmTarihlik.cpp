/*
 * Asks for a date range, typed or filled in from the current year, month or week. A click on one
 * of the three choices goes to IcindeBulunanSec, which only fills the boxes, and the dates can
 * still be changed there. Tamam checks the boxes, copies them to the public fields and sets
 * OnayOK, while Iptal leaves the fields alone. gosterilirken clears OnayOK, so a confirmation from
 * an earlier use does not count again.
 */
#include "TfrmTarihlik.h"
#include "Dmo.h"

#include "PencereAcici.h"
#include "platform/widgets/DateBox.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

TfrmTarihlik::TfrmTarihlik(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTarihlik"));
    setWindowTitle(QStringLiteral("Tarih Aralığı"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araCubugu();

    auto* icinde = new QGroupBox(QStringLiteral("İçinde Bulunan...."), this);
    auto* il = new QVBoxLayout(icinde);
    auto* grup = new QButtonGroup(this);
    const char* const basliklar[] = {"Senenin Başı-Senenin Sonu", "Ayın Başı- Ayın Sonu",
                                     "Haftanın Başı-Haftanın Sonu"};
    // The loop index becomes the button's id and is cast to IcindeBulunan on a click, so the
    // captions must stay in the order of that enum.
    for (int i = 0; i < 3; ++i) {
        secenekler_[i] = new QRadioButton(QString::fromUtf8(basliklar[i]), icinde);
        grup->addButton(secenekler_[i], i);
        il->addWidget(secenekler_[i]);
    }
    connect(grup, &QButtonGroup::idClicked, this, [this](int id) { IcindeBulunanSec(IcindeBulunan(id)); });

    auto* aralik = new QGroupBox(QStringLiteral("Tarih Aralığını Seçiniz..."), this);
    auto* fl = new QFormLayout(aralik);
    baslangic_ = new kivra::widgets::DateBox(aralik);
    bitis_ = new kivra::widgets::DateBox(aralik);
    fl->addRow(QStringLiteral("Filtre Başlangıç Tarihi"), baslangic_);
    fl->addRow(QStringLiteral("Filtre Bitiş Tarihi"), bitis_);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    tamam->setDefault(true);
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    connect(tamam, &QPushButton::clicked, this, &TfrmTarihlik::Tamam);
    connect(iptal, &QPushButton::clicked, this, &TfrmTarihlik::Iptal);

    govde()->addWidget(icinde);
    govde()->addWidget(aralik);
    govde()->addStretch(1);
    govde()->addLayout(dugmeler);
    resize(400, 320);
}

void TfrmTarihlik::gosterilirken()
{
    OnayOK = 0;
}

void TfrmTarihlik::IcindeBulunanSec(IcindeBulunan secim)
{
    // The day comes from the server, so a wrong clock on this computer does not shift the range.
    const TarihAraligi a = icindeBulunanAralik(Dmo->SunucuZamani().date(), secim);
    baslangic_->setValue(a.baslangic.date());
    bitis_->setValue(a.bitis.date());
}

void TfrmTarihlik::Tamam()
{
    // Both failures return before any field is set, and the dialog stays open for a correction.
    switch (aralikHatasi(baslangic_->value(), bitis_->value())) {
    case AralikHatasi::BosTarih:
        Dmo->Mesaj(QStringLiteral("Lütfen Filtre Başlangıç ve Bitiş Tarihlerini Giriniz..."));
        return;
    case AralikHatasi::BaslangicBuyuk:
        Dmo->Mesaj(QStringLiteral("Dikkat Filtre Başlangıç Tarihi Bitiş Tarihinden Büyük Olamaz..."));
        return;
    case AralikHatasi::Yok:
        break;
    }
    OnayOK = 1;
    BaslangicTarihi = QDateTime(baslangic_->value(), QTime(0, 0));
    // Both ends carry the time 00:00. A range up to 31.03 ends as that day begins, which matters
    // to a caller that compares times.
    BitisTarihi = QDateTime(bitis_->value(), QTime(0, 0));
    accept();
}

void TfrmTarihlik::Iptal()
{
    reject();
}
