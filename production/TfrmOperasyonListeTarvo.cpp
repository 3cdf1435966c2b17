/*
 * Edits the operations of one item, the machines and labour resources under the current operation,
 * and the by-products of the same item. StokKodu has to be set before the window is shown, because
 * gosterilirken binds it to the two item-level data sets and new rows copy it. The machine and
 * labour sets hang on the ID of the current operation, so moving in the operation grid changes
 * what both lower grids show. Codes are entered through cell pickers, two of which open another
 * list window and read the choice back when it returns.
 */
#include "TfrmOperasyonListeTarvo.h"
#include "TfrmOperasyonListesi.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

using kivra::db::DataSet;

// Data sets are built before the grids, pickers and buttons that use them. Nothing is opened here:
// the item is not known until gosterilirken reads StokKodu.
TfrmOperasyonListeTarvo::TfrmOperasyonListeTarvo(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmOperasyonListeTarvo"));
    setWindowTitle(QStringLiteral("Operasyon Tanımları"));
    konumSaklanmaz();
    girisSerbest(this);

    // One joined SELECT serves two queries, the list filtered by item and the single row filtered
    // by ID, so both carry the same columns. The blank at its end keeps the appended WHERE apart
    // from the join condition.
    const QString operasyon =
        QStringLiteral("SELECT O.ID, O.RECETEID, O.OPERASYONKODU, T.OPERASYONTANIMI, O.STOKKODU, O.MIKTAR "
                       "FROM OPERTARVOLISTE O "
                       "LEFT JOIN OPERASYONTANIM T ON T.OPERASYONKODU = O.OPERASYONKODU ");
    dtOperasyonlar = ekipman::tabloVerisi(
        this, operasyon + QStringLiteral("WHERE O.STOKKODU = :SK ORDER BY O.ID"),
        QStringLiteral("OPERTARVOLISTE"), operasyon + QStringLiteral("WHERE O.ID = :ID"));
    // The list is filtered on STOKKODU, so a row saved without it would be missing at the next
    // load. It is trimmed just as the SK parameter is, which keeps stored value and filter equal.
    connect(dtOperasyonlar, &DataSet::newRecord, this,
            [this] { dtOperasyonlar->setValue(QStringLiteral("STOKKODU"), StokKodu.trimmed()); });

    // Details of the current operation; a new one takes the operation's ID.
    const auto detay = [this](const QString& select, const QString& tablo) {
        auto* ds =
            ekipman::tabloVerisi(this, select + QStringLiteral("WHERE D.OPERID = :OPERID ORDER BY D.ID"),
                                 tablo, select + QStringLiteral("WHERE D.ID = :ID"));
        // Machines and labour resources, and the by-products further down, draw their IDs from
        // this one generator. Numbers within one table can therefore have gaps.
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_OPERMAKLISTE_ID"));
        // Fills the OPERID parameter from the current operation: with operation 12 current, the
        // query runs with OPERID = 12.
        ds->setMaster(dtOperasyonlar, {{QStringLiteral("OPERID"), QStringLiteral("ID")}});
        connect(ds, &DataSet::newRecord, this, [this, ds] {
            // The parent is checked before its ID is read, since that ID is what ties the new
            // detail to its operation.
            ustKayitHazir(dtOperasyonlar);
            ds->setValue(QStringLiteral("OPERID"), dtOperasyonlar->value(QStringLiteral("ID")));
        });
        return ds;
    };
    dtMakinalar = detay(
        QStringLiteral("SELECT D.ID, D.RECETEID, D.OPERID, D.MAKINAKODU, M.MAKINATANIMI FROM OPERMAKLISTE D "
                       "LEFT JOIN BAKIMMAKINALARI M ON M.MAKINAKODU = D.MAKINAKODU "),
        QStringLiteral("OPERMAKLISTE"));
    dtIkalar =
        detay(QStringLiteral("SELECT D.ID, D.KAYNAKKODU, D.OPERID, I.KAYNAKTANIMI AS IKATANIMI FROM "
                             "OPERIKALISTE D LEFT JOIN IKATANIMLARI I ON I.KAYNAKKODU = D.KAYNAKKODU "),
              QStringLiteral("OPERIKALISTE"));
    // Details being typed are saved before the operation moves.
    dtOperasyonlar->setBeforeMove([this] {
        // Machines are tried before labour resources. The first failed save returns false and the
        // loop ends there, so the operation stays where it is and the typed detail is not left
        // behind under another one.
        for (DataSet* d : {dtMakinalar, dtIkalar})
            if (d->isEditing() && !kivra::db::postAlone(d)) return false;
        return true;
    });

    const QString yanUrun = QStringLiteral("SELECT D.ID, D.RECETEID, D.STOKKODU, D.YANURUNSTOKKODU, "
                                           "S.STOKCINSI, D.BIRIM, D.MIKTAR FROM RECETEYANURUN D "
                                           "LEFT JOIN STOKKART S ON S.STOKKODU = D.YANURUNSTOKKODU ");
    dtYanUrunler =
        ekipman::tabloVerisi(this, yanUrun + QStringLiteral("WHERE D.STOKKODU = :SK ORDER BY D.ID"),
                             QStringLiteral("RECETEYANURUN"), yanUrun + QStringLiteral("WHERE D.ID = :ID"));
    // By-products have no master link to an operation. They belong to the item, so they are
    // filtered and stamped by STOKKODU like the operations themselves.
    dtYanUrunler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_OPERMAKLISTE_ID"));
    connect(dtYanUrunler, &DataSet::newRecord, this,
            [this] { dtYanUrunler->setValue(QStringLiteral("STOKKODU"), StokKodu.trimmed()); });
    // Changing the by-product code looks up the item's name and unit and writes both into the row.
    // The early return ignores changes to other fields, including the two set here, so the handler
    // does not feed itself.
    connect(dtYanUrunler, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan != QLatin1String("YANURUNSTOKKODU")) return;
        const QString kod = dtYanUrunler->text(alan).trimmed();
        dtYanUrunler->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(kod));
        dtYanUrunler->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(kod));
    });

    auto* sekmeler = new QTabWidget(this);
    // Operations with their two kinds of resources.
    auto* opSayfa = new QSplitter(Qt::Vertical);
    const auto op = gezginliIzgara(QString(), dtOperasyonlar,
                                   {{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
                                    {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
                                    {QStringLiteral("MIKTAR"), QStringLiteral("Miktar (Saat)")}},
                                   opSayfa, 1);
    gridOperasyonlar = op.izgara;
    auto* dugmeler = new QHBoxLayout;
    // Both buttons open a code list in mode 1, for editing, and then refresh the set behind the
    // grid. The grid shows descriptions joined from the tables just edited, so without the refresh
    // it would keep the old texts.
    for (const auto& [metin, islem] :
         QList<QPair<QString, std::function<void()>>>{{QStringLiteral("Operasyon Tanımla"),
                                                       [this] {
                                                           operasyonSec(1);
                                                           dtOperasyonlar->refresh();
                                                       }},
                                                      {QStringLiteral("IKA Tanımla"), [this] {
                                                           ikaSec(1);
                                                           dtIkalar->refresh();
                                                       }}}) {
        auto* b = new QPushButton(metin);
        connect(b, &QPushButton::clicked, this, islem);
        dugmeler->addWidget(b);
    }
    dugmeler->addStretch(1);
    // static_cast makes no check, so this relies on gezginliIzgara giving its box a QVBoxLayout.
    // Another layout type there would break this line without a compile error.
    static_cast<QVBoxLayout*>(op.kutu->layout())->addLayout(dugmeler);
    auto* kaynaklar = new QSplitter(Qt::Horizontal, opSayfa);
    const auto mak = gezginliIzgara(QStringLiteral("Makina Kaynak Kullanımı"), dtMakinalar,
                                    {{QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                                     {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")}},
                                    kaynaklar, 1);
    gridMakinalar = mak.izgara;
    const auto ika = gezginliIzgara(QStringLiteral("Personel Kaynak Kullanımı"), dtIkalar,
                                    {{QStringLiteral("KAYNAKKODU"), QStringLiteral("IKA Kodu")},
                                     {QStringLiteral("IKATANIMI"), QStringLiteral("IKA Tanımı")}},
                                    kaynaklar, 1);
    gridIkalar = ika.izgara;
    sekmeler->addTab(opSayfa, QStringLiteral("Operasyonlar"));

    const auto yan = gezginliIzgara(QString(), dtYanUrunler,
                                    {{QStringLiteral("YANURUNSTOKKODU"), QStringLiteral("Stok Kodu")},
                                     {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Tanımı")},
                                     {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                     {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")}});
    gridYanUrunler = yan.izgara;
    sekmeler->addTab(yan.kutu, QStringLiteral("Yan Ürünler"));

    for (auto* g : {gridOperasyonlar, gridMakinalar, gridIkalar, gridYanUrunler})
        g->setEditable(true);
    // The descriptions come from joined tables rather than from the table being saved, so they are
    // shown but cannot be typed over.
    gridOperasyonlar->setReadOnlyFields({QStringLiteral("OPERASYONTANIMI")});
    gridMakinalar->setReadOnlyFields({QStringLiteral("MAKINATANIMI")});
    gridIkalar->setReadOnlyFields({QStringLiteral("IKATANIMI")});
    // BIRIM is a column of the by-product row itself, yet it is locked too, because the
    // fieldChanged handler takes it from the chosen item.
    gridYanUrunler->setReadOnlyFields({QStringLiteral("STOKCINSI"), QStringLiteral("BIRIM")});
    // The pickers below share one pattern: choose a code, write it to the row with satiraYaz, and
    // return it if that succeeded. An empty string tells the grid that nothing was written.
    ekipman::hucreSecici(gridOperasyonlar, QStringLiteral("OPERASYONKODU"), [this] {
        const QString kod = operasyonSec(2);
        return ekipman::satiraYaz(dtOperasyonlar, {{QStringLiteral("OPERASYONKODU"), kod}}) ? kod : QString();
    });
    ekipman::hucreSecici(gridMakinalar, QStringLiteral("MAKINAKODU"), [this] {
        // A machine needs an operation to belong to, so the picker is not opened while the parent
        // is not ready. The labour picker has the same guard.
        if (!ustKayitHazir(dtOperasyonlar)) return QString();
        const auto m = ekipman::makinaSec();
        // makinaSec gives the description as well, so both fields are written and the name shows
        // at once. ikaSec returns just a code, so the labour picker writes one field.
        return ekipman::satiraYaz(dtMakinalar, {{QStringLiteral("MAKINAKODU"), m.kod},
                                                {QStringLiteral("MAKINATANIMI"), m.tanim}})
                   ? m.kod
                   : QString();
    });
    ekipman::hucreSecici(gridIkalar, QStringLiteral("KAYNAKKODU"), [this] {
        if (!ustKayitHazir(dtOperasyonlar)) return QString();
        const QString kod = ikaSec(2);
        return ekipman::satiraYaz(dtIkalar, {{QStringLiteral("KAYNAKKODU"), kod}}) ? kod : QString();
    });
    ekipman::hucreSecici(gridYanUrunler, QStringLiteral("YANURUNSTOKKODU"), [this] {
        // The present code is handed to the item picker. Name and unit are not written here but
        // left to the fieldChanged handler.
        const QString kod = ekipman::stokSec(dtYanUrunler->text(QStringLiteral("YANURUNSTOKKODU")));
        return ekipman::satiraYaz(dtYanUrunler, {{QStringLiteral("YANURUNSTOKKODU"), kod}}) ? kod : QString();
    });
    govde()->addWidget(sekmeler, 1);
    resize(900, 620);
}

// Mode 1 opens the list for editing, mode 2 for picking. GirisModu is set before opening because
// the list's kip() reads it. The result is read right after yetkiyleAc, so that call must not
// return before the user is done. Outside mode 2, or without a confirmed choice, the answer is an
// empty string.
QString TfrmOperasyonListeTarvo::operasyonSec(int mod)
{
    auto* o = Dmo->form<TfrmOperasyonListesi>();
    o->GirisModu = mod;
    o->cagiranFormKodu(FormKodu);
    yetkiyleAc(o);
    return mod == 2 && o->SecimOK == 1 ? o->OperasyonKodu() : QString();
}

// Works like operasyonSec, but finds the window by class name and talks to it through Qt
// properties. Those names are matched at run time, so renaming CagiranFormKodu or KaynakKodu on
// one side is not caught by the compiler. If no such form is found, the result is empty.
QString TfrmOperasyonListeTarvo::ikaSec(int mod)
{
    auto* w = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmIKATanimlari")));
    if (!w) return {};
    w->GirisModu = mod;
    w->setProperty("CagiranFormKodu", FormKodu);
    yetkiyleAc(w);
    return mod == 2 && w->SecimOK == 1 ? w->property("KaynakKodu").toString().trimmed() : QString();
}

// Parameters are set before opening, so a StokKodu of "M100 " is queried as "M100". Operations
// open before machines and labour resources, which take OPERID from the current operation.
void TfrmOperasyonListeTarvo::gosterilirken()
{
    for (DataSet* d : {dtOperasyonlar, dtYanUrunler}) {
        d->setParam(QStringLiteral("SK"), StokKodu.trimmed());
        d->open();
    }
    dtMakinalar->open();
    dtIkalar->open();
}

// Details close before the operations they follow, so they are not left tied to a closed master.
void TfrmOperasyonListeTarvo::kapanirken()
{
    for (DataSet* d : {dtMakinalar, dtIkalar, dtOperasyonlar, dtYanUrunler})
        d->close();
}
