/*
 * Base of the windows that work out material needs from a list of demands. Showing the window
 * opens the demands and runs hesapla(), which collects them through talepler(), loads the recipes,
 * writes the needs into the table chosen in the constructor, and then reads the result grids from
 * it. yerlestir() places the grids and netSutunu() adds a computed column to the totals. The
 * demand grid also drives the unit needs tab, which follows its current row.
 */
#include "IhtiyacHesapPenceresi.h"

#include "platform/widgets/DataGrid.h"
#include "production/rules/IhtiyacPlani.h"
#include "production/rules/ReceteDeposu.h"
#include "shell/Dmo.h"

#include <QGroupBox>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
namespace uretim = kivra::uretim;

namespace
{
// All four datasets are made here and are read-only: the results change only through hesapla(),
// and the parent owns them.
DataSet* ihtiyacVerisi(QObject* parent, const QString& sql)
{
    auto* d = new DataSet(parent);
    d->setReadOnly(true);
    d->setSelectSql(sql);
    return d;
}
} // namespace

IhtiyacHesapPenceresi::IhtiyacHesapPenceresi(uretim::IhtiyacTablosu tablo, const char* ad, QWidget* parent)
    : KivraForm(0, parent), tablo_(tablo)
{
    setObjectName(QLatin1String(ad));
    setWindowTitle(QStringLiteral("Üretim Bakiye"));
    // Without a form code of its own it keeps no position.
    konumSaklanmaz();
    araCubugu();
    // The name is used twice: as the table read by dtMalzeme and, after the SP_ prefix, as the
    // procedure read by dtToplam. It must stand for the same table as tablo_, which hesapla()
    // writes to.
    const QString ad_ = tablo == uretim::IhtiyacTablosu::UretimIhtiyac ? QStringLiteral("URETIMIHTIYAC")
                                                                       : QStringLiteral("PLANIHTIYAC");
    dtTalep = ihtiyacVerisi(this, {});
    dtBirim = ihtiyacVerisi(
        this, QStringLiteral("SELECT B.SKM AS STOKKODU, S.STOKCINSI, B.BIRIMMIKTAR AS MIKTAR FROM "
                             "SP_URETMRECETEBIRIMMALZEME(:SK) B LEFT JOIN STOKKART S ON "
                             "S.STOKKODU = B.SKM"));
    // The demand's STOKKODU fills :SK, so the demand query has to supply a field of that name.
    dtBirim->setMaster(dtTalep, {{QStringLiteral("SK"), QStringLiteral("STOKKODU")}});
    dtMalzeme = ihtiyacVerisi(
        this, QStringLiteral("SELECT I.STOKKODU, S.STOKCINSI, I.MIKTAR, I.TIP, I.KADEME FROM %1 I "
                             "LEFT JOIN STOKKART S ON S.STOKKODU = I.STOKKODU ORDER BY I.ID")
                  .arg(ad_));
    // The left joins keep items without a stock or purchase row, and COALESCE turns their missing
    // amounts into 0, so the arithmetic does not become null. With SIPMIKTAR 100 and GELMIKTAR 30,
    // BEKLEYEN is 70.
    dtToplam = ihtiyacVerisi(
        this, QStringLiteral(
                  "SELECT T.TIP, T.STOKKODU, S.STOKCINSI, T.MIKTAR, COALESCE(B.BAKIYE, 0) AS STOK, "
                  "COALESCE(W.SIPMIKTAR, 0) - COALESCE(W.GELMIKTAR, 0) AS BEKLEYEN FROM SP_%1 T LEFT JOIN "
                  "STOKKART S ON S.STOKKODU = T.STOKKODU LEFT JOIN V_STOKBAKIYE B ON B.STOKKODU = "
                  "T.STOKKODU LEFT JOIN V_SATINALMABEKLEYEN W ON W.STOKKODU = T.STOKKODU")
                  .arg(ad_));
    // The two grids and the tab widget have no parent yet; yerlestir() gives them one, so it must
    // be called, and only once, as a second call would add the tabs again.
    gridTalep = new DataGrid;
    gridTalep->setDataSet(dtTalep);
    gridToplam = new DataGrid;
    gridToplam->setDataSet(dtToplam);
    sekmeler = new QTabWidget;
}

void IhtiyacHesapPenceresi::yerlestir(const QString& kutu, const QString& talepSekmesi,
                                      const Sutunlar& talepSutunlari, const Sutunlar& toplamSutunlari)
{
    gridTalep->setColumns(talepSutunlari);
    gridToplam->setColumns(toplamSutunlari);
    const auto liste = [this](DataSet* ds, const Sutunlar& sutunlar, const QString& baslik) {
        auto* g = new DataGrid(sekmeler);
        g->setDataSet(ds);
        g->setColumns(sutunlar);
        sekmeler->addTab(g, baslik);
    };
    // Without a box caption the demands become the first tab, titled by talepSekmesi; with one
    // they stand in a box above the tabs and talepSekmesi is not used. ust_ is set only in the
    // second case.
    if (kutu.isEmpty()) {
        sekmeler->addTab(gridTalep, talepSekmesi);
        govde()->addWidget(sekmeler, 1);
    } else {
        auto* bolme = new QSplitter(Qt::Vertical, this);
        auto* k = new QGroupBox(kutu, bolme);
        ust_ = new QVBoxLayout(k);
        ust_->addWidget(gridTalep);
        bolme->addWidget(sekmeler);
        govde()->addWidget(bolme, 1);
    }
    liste(dtBirim,
          {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
           {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")}},
          QStringLiteral("Birim İhtiyaç"));
    liste(dtMalzeme,
          {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
           {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
           {QStringLiteral("TIP"), QStringLiteral("Tip")},
           {QStringLiteral("KADEME"), QStringLiteral("Kademe")}},
          QStringLiteral("Malzeme İhtiyacı"));
    sekmeler->addTab(gridToplam, QStringLiteral("Kümülatif İhtiyaç"));
    resize(1100, 660);
}

void IhtiyacHesapPenceresi::netSutunu(const QString& alan, bool bekleyenDahil)
{
    // The value is worked out from the row's fields whenever it is asked for, so it follows each
    // refresh of the totals. If bekleyenDahil is false, 0 is passed in place of BEKLEYEN.
    gridToplam->dataModel()->setCalculatedField(alan, [this, bekleyenDahil](int row) -> QVariant {
        const auto v = [this, row](const char* f) {
            return dtToplam->value(row, dtToplam->fieldIndex(QLatin1String(f))).toDouble();
        };
        return uretim::acilacakMiktar(v("MIKTAR"), v("STOK"), bekleyenDahil ? v("BEKLEYEN") : 0);
    });
}

void IhtiyacHesapPenceresi::gosterilirken()
{
    SecimOK = 0;
    // The demands open first because dtBirim takes its parameter from them. The two result
    // datasets are left to hesapla(), which must fill their table beforehand.
    dtTalep->open();
    dtBirim->open();
    hesapla();
}

void IhtiyacHesapPenceresi::kapanirken()
{
    // The unit needs close before the demands that are their master.
    for (DataSet* d : {dtToplam, dtMalzeme, dtBirim, dtTalep})
        d->close();
}

void IhtiyacHesapPenceresi::hesapla()
{
    QString hata;
    std::vector<uretim::Talep> liste;
    uretim::ReceteKitabi kitap;
    // The recipes are loaded only if the demands were collected. When either step fails, its
    // message is shown and the stored needs stay as they were; on a first showing the result grids
    // then stay closed.
    if (!talepler(liste, &hata) || !uretim::receteKitabiYukle(QStringLiteral("pData"), kitap, &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    const uretim::IhtiyacYazimi y =
        uretim::ihtiyacTablosunaYaz(QStringLiteral("pData"), tablo_, kitap, liste);
    // A failed write is reported but does not end the method: the warnings and the reading of the
    // grids still follow.
    if (!y.tamam) Dmo->ui().error(y.hata);
    const QString uyari =
        uretim::ihtiyacUyariMetni(y.patlatma, QSettings().value(QStringLiteral("DestekAdresi")).toString());
    if (!uyari.isEmpty()) Dmo->Mesaj(uyari);
    // Runs after the write so that the grids show the new needs. The first calculation opens the
    // datasets, and later ones in the same showing refresh them.
    for (DataSet* d : {dtMalzeme, dtToplam}) {
        if (d->isOpen())
            d->refresh();
        else
            d->open();
    }
}
