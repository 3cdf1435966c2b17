/*
 * Creates a unit-cost run as a new MALZEMEMALIYET record, lets the user complete it on a card, and
 * saves and computes it on confirmation. The data set dtCalisma is shared by all the steps:
 * gosterilirken puts a new record in it, urunSec fills in the product, its recipe, unit and
 * quantity, and tamam posts it and runs the computation on the stored row. CalismaID goes back to
 * 0 on every show and takes the run's ID only once the commit has succeeded.
 */
#include "TfrmYeniMaliyetHesapla.h"
#include "MaliyetParcalari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "production/rules/MaliyetDeposu.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using kivra::db::DataSet;

TfrmYeniMaliyetHesapla::TfrmYeniMaliyetHesapla(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmYeniMaliyetHesapla"));
    setWindowTitle(QStringLiteral("Birim Malzeme Maliyet Hesaplama"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araCubugu();
    dtCalisma = new DataSet(this);
    dtCalisma->setSelectSql(QStringLiteral("SELECT * FROM MALZEMEMALIYET WHERE ID = :ID"));
    dtCalisma->setUpdateTable(QStringLiteral("MALZEMEMALIYET"));
    dtCalisma->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_MALZEMEMALIYET_ID"));
    kurIzle(dtCalisma);
    kart_ = new kivra::widgets::CardBinding(dtCalisma, this);

    auto* kutu = new QGroupBox(QStringLiteral("Yeni Birim Maliyet Hesaplama"), this);
    auto* f = new QFormLayout(kutu);
    auto* kod = new QLineEdit(kutu);
    kod->setReadOnly(true);
    kart_->bind(kod, QStringLiteral("URUNKODU"));
    f->addRow(QStringLiteral("Ürün Kodu"), ekipman::seciciKutu(kod, this, [this] { urunSec(); }));
    edUrunTanimi = new QLineEdit(kutu);
    edUrunTanimi->setReadOnly(true);
    f->addRow(QStringLiteral("Ürün Tanımı"), edUrunTanimi);
    donemAlanlari(kart_, f, kutu);
    f->addRow(QStringLiteral("Birim"), kart_->bind(new QLineEdit(kutu), QStringLiteral("BIRIM")));
    f->addRow(QStringLiteral("Birim Miktarı"), kart_->bind(new QLineEdit(kutu), QStringLiteral("MIKTAR")));

    govde()->addWidget(kutu, 1);
    govde()->addLayout(tamamIptalDugmeleri(
        this, [this] { tamam(); }, [this] { iptal(); }));
    resize(520, 520);
}

void TfrmYeniMaliyetHesapla::gosterilirken()
{
    SecimOK = 0;
    CalismaID = 0;
    // The description is not bound to the card, so the new record does not empty it; without this
    // the product of the previous run would still be shown.
    edUrunTanimi->clear();
    yeniDonemKaydi(dtCalisma);
    dtCalisma->setValue(QStringLiteral("SICILNO"), Dmo->Oturum.KullaniciSicilNo);
}

void TfrmYeniMaliyetHesapla::kapanirken()
{
    // Covers a close that did not pass through iptal: a run still being entered is dropped, not
    // left pending in the data set.
    if (dtCalisma->isEditing()) dtCalisma->cancel();
    dtCalisma->close();
}

void TfrmYeniMaliyetHesapla::urunSec()
{
    const UrunSecimi u = receteliUrunSec(dtCalisma->text(QStringLiteral("URUNKODU")));
    // A cancelled pick leaves the record as it was, and so does a record that cannot go into edit.
    if (!u.secildi || !dtCalisma->edit()) return;
    dtCalisma->setValue(QStringLiteral("URUNKODU"), u.kod);
    dtCalisma->setValue(QStringLiteral("RECETEID"), u.receteId);
    edUrunTanimi->setText(u.cinsi);
    // The recipe's own unit and quantity.
    kivra::db::FbStatement s(QStringLiteral("pData"), QStringLiteral("SELECT BR, MK FROM SP_RECETEBIRIM(?)"),
                             kivra::db::Access::ReadOnly);
    if (s.execute({u.kod}) && s.hasRow()) {
        dtCalisma->setValue(QStringLiteral("BIRIM"), s.value(0));
        dtCalisma->setValue(QStringLiteral("MIKTAR"), s.value(1));
    }
}

void TfrmYeniMaliyetHesapla::tamam()
{
    if (!dtCalisma->isEditing()) return;
    // A rate left empty reads as 0 and is refused too. The test comes before the post, so the
    // record stays in edit and the user can enter the rate and confirm again.
    if (dtCalisma->value(QStringLiteral("KURDEGERI")).toDouble() == 0) {
        Dmo->Mesaj(
            QStringLiteral("Dikkat Kur Değeri Sıfır olarak görülmektedir. Döviz Değerlerini Giriniz..."));
        return;
    }
    // The run and its computation are one unit: a refused computation leaves no run behind.
    kivra::db::TransactionScope birim(QStringLiteral("pData"));
    if (!dtCalisma->post()) return;
    // The computation gets only this ID and the connection name, so the run must be posted before
    // it is called.
    const int id = dtCalisma->value(QStringLiteral("ID")).toInt();
    QString hata;
    if (!kivra::uretim::birimMaliyetHesapla(QStringLiteral("pData"), id, &hata)) {
        // Rolled back before the message, so the transaction does not stay open while the user
        // reads it.
        birim.rollback();
        Dmo->ui().error(hata);
        return;
    }
    if (!birim.commit()) return;
    CalismaID = id;
    secimTamam();
}

void TfrmYeniMaliyetHesapla::iptal()
{
    if (dtCalisma->isEditing()) dtCalisma->cancel();
    close();
}
