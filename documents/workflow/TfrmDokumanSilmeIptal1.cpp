/*
 * Takes the reason for deleting or cancelling one document and, after a rights check and two
 * questions, hands the request to dokumanSilIptal. DokumanKodu, Islem and Asama are not set here,
 * so the opener must fill them in before tamam() runs. OnayOK tells the outcome: it is 0 from each
 * show on and becomes 1 only when the rules function reports success.
 */
#include "TfrmDokumanSilmeIptal1.h"
#include "KartParcalari.h"

#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "shell/Dmo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDokumanSilmeIptal1::TfrmDokumanSilmeIptal1(QWidget* parent) : KivraForm(25023, parent)
{
    setObjectName(QStringLiteral("frmDokumanSilmeIptal1"));
    setWindowTitle(QStringLiteral("Dokuman Silme/İptal Sebebi"));
    // The list of documents in force keeps its place under the same code; this dialog keeps none.
    konumSaklanmaz();
    araCubugu(); // "Yardım..." and "Çıkış..."
    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Silme/İptal İşlemi"), this);
    auto* duzen = new QVBoxLayout(kutu);
    auto* form = new QFormLayout;
    aciklama_ = new QLineEdit(kutu);
    aciklama_->setObjectName(QStringLiteral("IPTALACIKLAMA"));
    // Only this one-line text is limited, to 50 characters; the reason box below takes text of any
    // length and several lines.
    aciklama_->setMaxLength(50);
    form->addRow(QStringLiteral("Açıklama"), aciklama_);
    duzen->addLayout(form);
    auto* nedenKutusu = new QGroupBox(QStringLiteral("Dokuman Silme/İptal Açıklaması"), kutu);
    auto* nedenDuzen = new QVBoxLayout(nedenKutusu);
    neden_ = new QPlainTextEdit(nedenKutusu);
    neden_->setObjectName(QStringLiteral("NEDENI"));
    nedenDuzen->addWidget(neden_);
    duzen->addWidget(nedenKutusu, 1);
    govde()->addWidget(kutu, 1);
    const dokuman::TamamIptal dugmeler = dokuman::tamamIptalSatiri(this, govde());
    tamam_ = dugmeler.tamam;
    iptal_ = dugmeler.iptal;
    connect(tamam_, &QPushButton::clicked, this, &TfrmDokumanSilmeIptal1::tamam);
    // This "İptal" leaves the dialog, not the document: it goes to reject() and OnayOK stays 0.
    connect(iptal_, &QPushButton::clicked, this, &TfrmDokumanSilmeIptal1::reject);
    resize(480, 340);
}

void TfrmDokumanSilmeIptal1::gosterilirken()
{
    // Clears what an earlier use of the same window left, so an old approval or reason cannot pass
    // for this document's.
    OnayOK = 0;
    aciklama_->clear();
    neden_->clear();
}

void TfrmDokumanSilmeIptal1::tamam()
{
    // The delete right of the delete-and-cancel code, read on show.
    if (!Dmo->Silme(nullptr, yetki().SIL)) return;
    // Both questions have No as their default, and a No to either one returns with the dialog open
    // and the texts kept.
    if (Dmo->ui().question(QStringLiteral("Bu Dokumanı Silmek/İptal Etmek İstiyormusunuz...?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (Dmo->ui().question(QStringLiteral("Bu Dokumanı Siler veya İptal Ederseniz Arşivdeki ilgili "
                                          "Dokumanlar(Eski Revizyonlar) Silinir...?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    dokuman::SilmeTalebi t;
    t.dokumanKodu = DokumanKodu;
    // Only Islem 1 makes this true; every other value, 0 included, goes on as false.
    t.iptal = Islem == 1;
    t.asama = Asama;
    t.aciklama = aciklama_->text();
    t.neden = neden_->toPlainText();
    t.sicilNo = Dmo->Oturum.KullaniciSicilNo;
    const dokuman::IslemSonucu s = dokuman::dokumanSilIptal(t);
    // After a failure the dialog stays open with its texts, so the user can try again or leave.
    if (!s.tamam) {
        Dmo->Mesaj(s.mesaj);
        return;
    }
    // Set before accept(), so the result is in place when the dialog closes.
    OnayOK = 1;
    accept();
}
