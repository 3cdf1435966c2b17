/*
 * Shows the order lines that a plan's worksheet will produce and, after confirmation, has them
 * opened as purchase orders. The caller sets PlanID first; gosterilirken() loads the read-only
 * list for it. siparisleriAc() leaves the writing to the purchase rules and ends with secimTamam()
 * on success, which is what the worksheet window waits for.
 */
#include "TfrmPlanicinSatinalma.h"

#include "commercial/rules/PlanSatinalma.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

TfrmPlanicinSatinalma::TfrmPlanicinSatinalma(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPlanicinSatinalma"));
    setWindowTitle(QStringLiteral("Plana Göre Açılacak Satınalma Siparişleri"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araCubugu();
    dtSiparisler = new kivra::db::DataSet(this);
    dtSiparisler->setSelectSql(satinalma::planSiparisSatirlariSorgusu());
    // The grid is a preview: corrections are made in the worksheet, and the orders are opened from
    // the plan number, not from these rows.
    dtSiparisler->setReadOnly(true);
    auto* kutu = new QGroupBox(QStringLiteral("Plana Göre Açılacak Satınalma Siparişleri"), this);
    auto* l = new QVBoxLayout(kutu);
    gridSiparisler = new kivra::widgets::DataGrid(kutu);
    gridSiparisler->setDataSet(dtSiparisler);
    gridSiparisler->setColumns({{QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
                                {QStringLiteral("UNVANI"), QStringLiteral("Tedarikçi Adı")},
                                {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                                {QStringLiteral("TARIH"), QStringLiteral("Sipariş Tarihi")},
                                {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")}});
    gridSiparisler->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(gridSiparisler, 1);
    auto* ac = new QPushButton(QStringLiteral("Satın Alma Siparişlerini Aç ve Kaydet..."), kutu);
    connect(ac, &QPushButton::clicked, this, &TfrmPlanicinSatinalma::siparisleriAc);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(ac);
    l->addLayout(dugmeler);
    govde()->addWidget(kutu, 1);
    resize(1100, 520);
}

void TfrmPlanicinSatinalma::gosterilirken()
{
    // The parameter must be set before opening, since the same form may be shown for another plan
    // later.
    dtSiparisler->setParam(QStringLiteral("PLANID"), PlanID);
    dtSiparisler->open();
}

void TfrmPlanicinSatinalma::kapanirken()
{
    dtSiparisler->close();
}

// The question defaults to No, so pressing Enter by habit opens no orders.
void TfrmPlanicinSatinalma::siparisleriAc()
{
    if (Dmo->ui().question(
            QStringLiteral("Dikkat Tablodaki Tüm Veriler İçin Satın Alma Talebinde Bulunulacaktır. "
                           "Devam Etmek İstediğinizden Eminmisiniz..?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    QString hata;
    const int acilan =
        satinalma::planSiparisleriniAc(QStringLiteral("pData"), PlanID, Dmo->Oturum.KullaniciSicilNo, &hata);
    // Zero and negative results are treated alike: no order was opened. A message appears if the
    // rules gave a reason, the list is read again in case the stored rows have changed meanwhile,
    // and the window stays open without a choice.
    if (acilan <= 0) {
        if (!hata.isEmpty()) Dmo->Mesaj(hata);
        dtSiparisler->refresh();
        return;
    }
    Dmo->Mesaj(QStringLiteral("Satın Alma Talepleri Açılmıştır...."));
    // Reached after at least one order was opened; grupla() in the worksheet window then finds
    // SecimOK set and closes too.
    secimTamam();
}
