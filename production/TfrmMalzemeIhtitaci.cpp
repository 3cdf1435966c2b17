/*
 * Puts two tabs, open orders and the cumulative quantities per item, in front of the tabs of the
 * base form, and adds the two buttons that calculate the planning run. The run is the one
 * calisma() gives, and both calculations return at once while it is not above 0. The rules unit
 * does the work on the database, so hesapla() and satinalmaTamamla() reread the affected data
 * afterwards. Showing the form loads the lists and hiding it closes them.
 */
#include "TfrmMalzemeIhtitaci.h"
#include "AcikSiparisSekmesi.h"

#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/CalismaIhtiyaciDeposu.h"
#include "production/rules/IhtiyacPlani.h"
#include "shell/Dmo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmMalzemeIhtitaci::TfrmMalzemeIhtitaci(QWidget* parent) : TfrmUretimPlanlama(true, parent)
{
    auto* s0 = new QWidget;
    auto* d0 = new QVBoxLayout(s0);
    const AcikSiparisSekmesi acik = acikSiparisSekmesiKur(this, s0);
    dtSiparisler = acik.dtSiparisler;
    dtSatirlar = acik.dtSatirlar;
    gridSiparisler = acik.gridSiparisler;
    gridSatirlar = acik.gridSatirlar;
    d0->addWidget(acik.bolme, 1);
    sekmeler->insertTab(0, s0, QStringLiteral("Açık Sipariş Listesi"));

    dtKumulatif = new DataSet(this);
    // ESASMIKTAR is ordered minus shipped: 100 ordered and 30 shipped give 70. The left join keeps
    // an item that has no stock card, with an empty STOKCINSI.
    dtKumulatif->setSelectSql(
        QStringLiteral("SELECT M.STOKKODU, K.STOKCINSI, M.SIPARISMIKTARI, M.SEVKMIKTARI, M.SIPARISMIKTARI - "
                       "M.SEVKMIKTARI AS ESASMIKTAR FROM SP_SIPARISMALZEME M LEFT JOIN STOKKART K ON "
                       "K.STOKKODU = M.STOKKODU"));
    dtKumulatif->setReadOnly(true);
    gridKumulatif = new DataGrid;
    gridKumulatif->setDataSet(dtKumulatif);
    gridKumulatif->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                               {QStringLiteral("SIPARISMIKTARI"), QStringLiteral("Toplam Sipariş Miktarı")},
                               {QStringLiteral("SEVKMIKTARI"), QStringLiteral("Sevk Miktarı")},
                               {QStringLiteral("ESASMIKTAR"), QStringLiteral("Satınalmaya Esas Miktar")}});
    sekmeler->insertTab(1, gridKumulatif, QStringLiteral("Kümülatif Sipariş Listesi"));

    auto* hesap = new QPushButton(QStringLiteral("Malzeme İhtiyacını Hesapla"), hesapKutusu);
    connect(hesap, &QPushButton::clicked, this, &TfrmMalzemeIhtitaci::hesapla);
    hesapKutusu->layout()->addWidget(hesap);
    auto* tamamla = new QPushButton(QStringLiteral("Satınalma Emrini Tamamla..."), satinalmaKutusu);
    connect(tamamla, &QPushButton::clicked, this, &TfrmMalzemeIhtitaci::satinalmaTamamla);
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    satir->addWidget(tamamla);
    // The cast is unchecked, so the base form must give satinalmaKutusu a QVBoxLayout; plain
    // QLayout has no addLayout().
    static_cast<QVBoxLayout*>(satinalmaKutusu->layout())->addLayout(satir);
}

void TfrmMalzemeIhtitaci::gosterilirken()
{
    TfrmUretimPlanlama::gosterilirken();
    sekmeler->setCurrentIndex(0);
    for (DataSet* ds : {dtSiparisler, dtKumulatif}) {
        // Closed first, so that a list still open is queried again.
        ds->close();
        ds->open();
    }
    dtSatirlar->open();
}

void TfrmMalzemeIhtitaci::kapanirken()
{
    TfrmUretimPlanlama::kapanirken();
    for (DataSet* ds : {dtKumulatif, dtSatirlar, dtSiparisler})
        ds->close();
}

bool TfrmMalzemeIhtitaci::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Orders and lines are only marked here, never added or deleted.
    if (dataSet == dtSiparisler || dataSet == dtSatirlar)
        return operation == DataSet::Operation::Edit && KivraForm::islemeIzinVar(dataSet, operation);
    // The two order sets never get here: they ask KivraForm directly and so bypass the rules of
    // TfrmUretimPlanlama.
    return TfrmUretimPlanlama::islemeIzinVar(dataSet, operation);
}

void TfrmMalzemeIhtitaci::hesapla()
{
    if (calisma() <= 0) return;
    const kivra::uretim::CalismaHesabi h =
        kivra::uretim::calismaIhtiyaciHesapla(QStringLiteral("pData"), calisma());
    // On failure only the error is shown; the run and the cumulative list are not reread.
    if (!h.tamam) {
        Dmo->ui().error(h.hata);
        return;
    }
    calismayiOku();
    dtKumulatif->refresh();
    // The shared text builder expects an explosion result, so the warnings of this calculation are
    // wrapped in one. An empty text means there is nothing to tell.
    kivra::uretim::IhtiyacPatlatmasi uyari;
    uyari.uyarilar = h.uyarilar;
    const QString metin = kivra::uretim::ihtiyacUyariMetni(uyari, {});
    if (!metin.isEmpty()) Dmo->Mesaj(metin);
}

void TfrmMalzemeIhtitaci::satinalmaTamamla()
{
    if (calisma() <= 0) return;
    // A worksheet row still being edited is posted first; if that fails, nothing is filled.
    if (dtSatinalma->isEditing() && !kivra::db::postAlone(dtSatinalma)) return;
    QString hata;
    if (kivra::uretim::calismaSatinalmaDoldur(QStringLiteral("pData"), calisma(), &hata) < 0)
        Dmo->ui().error(hata);
    // Reopened after an error too, so the grid shows what the database holds.
    dtSatinalma->close();
    dtSatinalma->open();
}
