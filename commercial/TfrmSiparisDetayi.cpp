/*
 * Shows one order line in read-only boxes and, on acceptance, copies its values into public
 * members for the opener. The opener sets SiparislerID before showing the window; gosterilirken
 * passes it to the query and opens the row, and tamam fills the results before it accepts.
 * SiparislerID serves as both request and answer, so it has to be read again after an accepted
 * window.
 */
#include "TfrmSiparisDetayi.h"
#include "SiparisSorgulari.h"

#include "platform/widgets/CardBinding.h"
#include "shell/Dmo.h"
#include "shell/KivraListeForm.h"
#include "shell/PencereAcici.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using kivra::db::DataSet;

TfrmSiparisDetayi::TfrmSiparisDetayi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSiparisDetayi"));
    setWindowTitle(QStringLiteral("Sipariş Detayı"));
    yetkiDenetimiYok();
    girisSerbest(this);
    dtSatir = new DataSet(this);
    TDmo::SaltOkunur(dtSatir);
    // The line asked for; the first line when there is no such line.
    dtSatir->setSelectSql(satis::satirSorgusu(QStringLiteral(
        "L.ID = COALESCE((SELECT ID FROM SIPARISLER WHERE ID = :SID), (SELECT MIN(ID) FROM SIPARISLER))")));

    auto* kutu = new QGroupBox(QStringLiteral("Sipariş Detayı"), this);
    auto* f = new QFormLayout(kutu);
    auto* kart = new kivra::widgets::CardBinding(dtSatir, this);
    for (const auto& [alan, etiket] :
         QList<QPair<const char*, const char*>>{{"SIPARISNO", "Sipariş No"},
                                                {"SIPARISTARIHI", "Sipariş Tarihi"},
                                                {"SIPARISONAYTARIHI", "Sipariş Onay Tarihi"},
                                                {"MUSTERIKODU", "Müşteri Kodu"},
                                                {"MUSTERIADI", "Müşteri Adı"},
                                                {"STOKKODU", "Stok Kodu"},
                                                {"STOKCINSI", "Stok Cinsi"},
                                                {"BIRIM", "Birim"},
                                                {"MIKTAR", "Sipariş Miktarı"},
                                                {"URETIMMIKTARI", "Şu ana Kadar Üretilen Miktar"},
                                                {"SEVKMIKTARI", "Şu ana Kadar Sevk Edilen Miktar"},
                                                {"URETIMDENKALAN", "Üretim İçin Kalan Miktar"},
                                                {"TERMINTARIHI", "Termin Tarihi"}}) {
        auto* e = new QLineEdit(kutu);
        e->setReadOnly(true);
        // The labels contain Turkish letters and are therefore read as UTF-8; the field names are
        // plain ASCII, for which Latin-1 is enough.
        f->addRow(QString::fromUtf8(etiket), kart->bind(e, QString::fromLatin1(alan)));
    }
    govde()->addWidget(kutu, 1);
    auto* dugmeler = new QDialogButtonBox(this);
    auto* tamamDugmesi = dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    auto* iptal = dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    connect(tamamDugmesi, &QPushButton::clicked, this, &TfrmSiparisDetayi::tamam);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    govde()->addWidget(dugmeler);
    resize(560, 520);
}

void TfrmSiparisDetayi::gosterilirken()
{
    // Cleared at each showing, so that a cancelled window does not report the acceptance of an
    // earlier one.
    OnayOK = 0;
    dtSatir->setParam(QStringLiteral("SID"), SiparislerID);
    dtSatir->open();
}

void TfrmSiparisDetayi::kapanirken()
{
    dtSatir->close();
}

void TfrmSiparisDetayi::tamam()
{
    // Without a row there is nothing to hand back: the window stays open and OnayOK stays 0.
    if (dtSatir->currentRow() < 0) return;
    SiparisNo = KivraListeForm::sabit(dtSatir->value(QStringLiteral("SIPARISNO")), 15);
    StokKodu = KivraListeForm::sabit(dtSatir->value(QStringLiteral("STOKKODU")), 25);
    GrupKodu = KivraListeForm::sabit(dtSatir->value(QStringLiteral("GRUPKODU")), 25);
    Birim = KivraListeForm::sabit(dtSatir->value(QStringLiteral("BIRIM")), 5);
    // Taken from the row shown, not from the request: when 900 was asked for and 12 is shown, the
    // opener gets 12.
    SiparislerID = dtSatir->value(QStringLiteral("ID")).toInt();
    SiparisBaslikID = dtSatir->value(QStringLiteral("SIPARISID")).toInt();
    Miktar = dtSatir->value(QStringLiteral("MIKTAR")).toDouble();
    KalanMiktar = dtSatir->value(QStringLiteral("URETIMDENKALAN")).toDouble();
    OnayOK = 1;
    accept();
}
