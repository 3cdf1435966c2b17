/*
 * Builds one tabbed window over a tree of linked tables, with the machine record at the root and
 * its work centres, periods, responsibles and products below it. The constructor wires the
 * datasets, fills new rows from their masters and builds the pages, but opens nothing. Showing the
 * window opens the tables and jumps to a requested record, and closing it shuts them in reverse
 * order. Grids and card boxes edit the same datasets, so a picker writes into the current row and
 * then marks the card as changed where boxes are bound to it. Inserts are refused until the master
 * row is ready, and pending edits are posted inside one transaction.
 */
#include "TfrmMakinaKarti.h"
#include "EkipmanParcalari.h"
#include "KaliteServisleri.h"
#include "TfrmProsesParametre.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "quality/rules/BakimPlani.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

using ekipman::satiraYaz;
using ekipman::Sutunlar;
using kivra::db::DataSet;
using kivra::widgets::CardBinding;
using kivra::widgets::DataGrid;

namespace
{
// Field names are plain ASCII and go through Latin-1, while captions carry Turkish letters and
// must be decoded as UTF-8. Swapping the two arguments would garble captions and ask for fields
// that don't exist.
QPair<QString, QString> s(const char* alan, const char* baslik)
{
    return {QString::fromLatin1(alan), QString::fromUtf8(baslik)};
}

// The wide range is needed because a QDoubleSpinBox stops at 99.99 and at zero by default, so a
// stored cost of 1500 would be clamped to 99.99. Values are rounded to two decimals, for instance
// 12.346 to 12.35.
QDoubleSpinBox* sayiKutusu()
{
    auto* d = new QDoubleSpinBox;
    d->setRange(-1e12, 1e12);
    d->setDecimals(2);
    d->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return d;
}
} // namespace

// The order inside matters: datasets first, then the two card bindings, then the pages that bind
// to them, and last the connections that need a finished grid.
TfrmMakinaKarti::TfrmMakinaKarti(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMakinaKarti"));
    setWindowTitle(QStringLiteral("Makina Bakım Kartı"));

    dtKart = ekipman::tabloVerisi(this, QStringLiteral("SELECT * FROM BAKIMMAKINALARI ORDER BY MAKINAKODU"),
                                  QStringLiteral("BAKIMMAKINALARI"));
    // Defaults of a new machine card. The check box on AKTIFPASIF is labelled as passive, so 0
    // means the machine is in use.
    connect(dtKart, &DataSet::newRecord, this, [this] {
        dtKart->setValue(QStringLiteral("URETIMPARABIRIMI"), QStringLiteral("TL"));
        dtKart->setValue(QStringLiteral("AKTIFPASIF"), 0);
        dtKart->setValue(QStringLiteral("KALIBRASYON"), 0);
    });
    // The key is the parameter name in the detail's SQL and the value is the master field that
    // feeds it. A pair such as KID and ID therefore fills :KID from the master's ID.
    const QHash<QString, QString> kod = {{QStringLiteral("MAKINAKODU"), QStringLiteral("MAKINAKODU")}};
    const QHash<QString, QString> id = {{QStringLiteral("ID"), QStringLiteral("ID")}};
    // A detail of `ust` whose new rows take the master's `ustAlan` into `alan`.
    const auto detay = [this](DataSet* ust, const QHash<QString, QString>& bag, const QString& secim,
                              const QString& tablo, const QString& alan, const QString& ustAlan,
                              const QString& yenile = {}) {
        // Selects that join another table for a display column also pass `yenile`, the same join
        // narrowed to one row by its own ID. The selects on a single table leave it empty.
        auto* ds = ekipman::tabloVerisi(this, secim, tablo, yenile);
        ds->setMaster(ust, bag);
        // The lambda captures by value because the parameters of this helper are gone when the
        // signal fires. The link value is read at insert time, so the master must already hold its
        // key by then; islemeIzinVar refuses the insert otherwise.
        connect(ds, &DataSet::newRecord, this,
                [ds, ust, alan, ustAlan] { ds->setValue(alan, ust->value(ustAlan)); });
        return ds;
    };
    // MAKINAKODU in this table is the card that owns the row, and KAYNAKMAKINAKODU is the machine
    // used as a work centre, whose name the join brings. The left join keeps a row whose machine
    // code has no match, with an empty name.
    const QString kaynak = QStringLiteral(
        "SELECT K.*, M.MAKINATANIMI FROM MAKINAKAYNAKLAR K LEFT JOIN BAKIMMAKINALARI M ON M.MAKINAKODU = "
        "K.KAYNAKMAKINAKODU");
    // Linked by machine code rather than by ID. Rows follow SIRANO, and ID settles the order of
    // rows sharing the same number.
    dtKaynak = detay(dtKart, kod,
                     kaynak + QStringLiteral(" WHERE K.MAKINAKODU = :MAKINAKODU ORDER BY K.SIRANO, K.ID"),
                     QStringLiteral("MAKINAKAYNAKLAR"), QStringLiteral("MAKINAKODU"),
                     QStringLiteral("MAKINAKODU"), kaynak + QStringLiteral(" WHERE K.ID = :ID"));
    // This second handler runs after the one from `detay`, since Qt calls slots in the order they
    // were connected. The currency starts as the card's own, so a card kept in TL gives a work
    // centre in TL.
    connect(dtKaynak, &DataSet::newRecord, this, [this] {
        dtKaynak->setValue(QStringLiteral("SAATLIKKAPASITE"), 1);
        dtKaynak->setValue(QStringLiteral("PARABIRIMI"), dtKart->value(QStringLiteral("URETIMPARABIRIMI")));
    });
    const QString parametre = QStringLiteral("SELECT P.*, S.PARAMETRETANIMI FROM MAKINAPARAMETRE P LEFT JOIN "
                                             "PROSPARAMS S ON S.PARAMETREKODU = P.PARAMETREKODU");
    // Hangs from the work centre and not from the card, so moving to another row of dtKaynak
    // changes which parameters are listed.
    dtParametre = detay(dtKaynak, {{QStringLiteral("KID"), QStringLiteral("ID")}},
                        parametre + QStringLiteral(" WHERE P.KAYNAKID = :KID ORDER BY P.ID"),
                        QStringLiteral("MAKINAPARAMETRE"), QStringLiteral("KAYNAKID"), QStringLiteral("ID"),
                        parametre + QStringLiteral(" WHERE P.ID = :ID"));
    const QString sorumlu =
        QStringLiteral("SELECT S.*, P.ADI, P.SOYADI FROM MAKINASORUMLU S LEFT JOIN PERSONEL P "
                       "ON P.SICILNO = S.SICILNO");
    dtSorumlu =
        detay(dtKart, kod, sorumlu + QStringLiteral(" WHERE S.MAKINAKODU = :MAKINAKODU ORDER BY S.ID"),
              QStringLiteral("MAKINASORUMLU"), QStringLiteral("MAKINAKODU"), QStringLiteral("MAKINAKODU"),
              sorumlu + QStringLiteral(" WHERE S.ID = :ID"));
    // Periods are tied to the card's numeric ID, unlike the work centres, responsibles and
    // products, which follow its code.
    dtPeriyot =
        detay(dtKart, {{QStringLiteral("KID"), QStringLiteral("ID")}},
              QStringLiteral("SELECT * FROM BAKIMPERIYODIKTANIMLARI WHERE KARTID = :KID ORDER BY ID"),
              QStringLiteral("BAKIMPERIYODIKTANIMLARI"), QStringLiteral("KARTID"), QStringLiteral("ID"));
    // A period code brings its day count; the user may still overwrite it.
    connect(dtPeriyot, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // Reacts to the period code alone, so writing GUN below doesn't start another lookup.
        // Changes outside an edit are ignored as well.
        if (alan != QLatin1String("PERIYODKODU") || !dtPeriyot->isEditing()) return;
        // Stays 0 when the lookup supplies no day count, and GUN is then left as it was. A code
        // defined with 30 days writes 30 over the earlier value.
        int gun = 0;
        kaliteAramalari().BakimPeriyodTanimi(dtPeriyot->text(alan).trimmed(), &gun);
        if (gun > 0) dtPeriyot->setValue(QStringLiteral("GUN"), gun);
    });
    dtBakim = detay(dtPeriyot, {{QStringLiteral("PID"), QStringLiteral("ID")}},
                    QStringLiteral("SELECT * FROM BAKIMTANIMLARI WHERE BAKIMID = :PID ORDER BY ID"),
                    QStringLiteral("BAKIMTANIMLARI"), QStringLiteral("BAKIMID"), QStringLiteral("ID"));
    // The joins supply the person's name and the firm's title, shown in the read-only boxes built
    // by planYapan. The plan row itself stores just the two codes.
    const QString plan = QStringLiteral(
        "SELECT B.*, P.ADI, P.SOYADI, C.UNVANI AS FIRMATANIMI FROM BAKIMPLANI B LEFT JOIN PERSONEL P ON "
        "P.SICILNO = B.BAKIMSORUMLU LEFT JOIN CARIKART C ON C.HESAPKODU = B.FIRMAKODU");
    // Plan rows belong to a period, not directly to the machine, and are listed by planned start
    // with ID as the tie-breaker.
    dtPlan = detay(dtPeriyot, {{QStringLiteral("PID"), QStringLiteral("ID")}},
                   plan + QStringLiteral(" WHERE B.BAKIMID = :PID ORDER BY B.BASLAMA, B.ID"),
                   QStringLiteral("BAKIMPLANI"), QStringLiteral("BAKIMID"), QStringLiteral("ID"),
                   plan + QStringLiteral(" WHERE B.ID = :ID"));
    // Copies the machine and period data into the plan row at the moment it is created. A period
    // of 90 days gives PERYOD 90, and this handler doesn't touch that value if the period's GUN is
    // changed later.
    connect(dtPlan, &DataSet::newRecord, this, [this] {
        dtPlan->setValue(QStringLiteral("MAKINAID"), dtKart->value(QStringLiteral("ID")));
        dtPlan->setValue(QStringLiteral("MAKINAKODU"), dtKart->value(QStringLiteral("MAKINAKODU")));
        dtPlan->setValue(QStringLiteral("PERIYODKODU"), dtPeriyot->value(QStringLiteral("PERIYODKODU")));
        dtPlan->setValue(QStringLiteral("PERYOD"), dtPeriyot->value(QStringLiteral("GUN")));
    });
    // A maintenance is done once it has started.
    connect(dtPlan, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan != QLatin1String("GERCEKBAS") || !dtPlan->isEditing()) return;
        // Clearing the start date puts the flag back to 0. The end date has no effect here, and
        // the flag can still be ticked by hand because the handler reacts to GERCEKBAS alone.
        dtPlan->setValue(QStringLiteral("GERCEKLESME"), dtPlan->value(alan).isNull() ? 0 : 1);
    });
    // Reads the same table as dtBakim, keyed by the plan row's BAKIMID, which is the period's ID.
    // Two plan rows of period 3 both select BAKIMID = 3 and so list the same items, and an edit
    // made here changes the period's own item list.
    dtPlanBakim =
        detay(dtPlan, {{QStringLiteral("PID"), QStringLiteral("BAKIMID")}},
              QStringLiteral("SELECT * FROM BAKIMTANIMLARI WHERE BAKIMID = :PID ORDER BY ID"),
              QStringLiteral("BAKIMTANIMLARI"), QStringLiteral("BAKIMID"), QStringLiteral("BAKIMID"));
    const QString maliyet = QStringLiteral("SELECT M.*, G.GRUPTANIMI FROM BAKIMARIZAMALIYET M LEFT JOIN "
                                           "BAKIMMALIYETGRUPTANIM G ON G.GRUPKODU = M.MALIYETKODU");
    // Costs are keyed by the plan row's own ID, so unlike the items above they belong to one
    // single maintenance.
    dtMaliyet = detay(dtPlan, {{QStringLiteral("PID"), QStringLiteral("ID")}},
                      maliyet + QStringLiteral(" WHERE M.PLANID = :PID ORDER BY M.ID"),
                      QStringLiteral("BAKIMARIZAMALIYET"), QStringLiteral("PLANID"), QStringLiteral("ID"),
                      maliyet + QStringLiteral(" WHERE M.ID = :ID"));
    const QString ureten = QStringLiteral(
        "SELECT U.*, S.STOKCINSI FROM BAKIMURETEN U LEFT JOIN STOKKART S ON S.STOKKODU = U.STOKKODU");
    dtUreten = detay(dtKart, kod, ureten + QStringLiteral(" WHERE U.MAKINAKODU = :MAKINAKODU ORDER BY U.ID"),
                     QStringLiteral("BAKIMURETEN"), QStringLiteral("MAKINAKODU"),
                     QStringLiteral("MAKINAKODU"), ureten + QStringLiteral(" WHERE U.ID = :ID"));
    const QString proses = QStringLiteral("SELECT B.*, P.PARAMETRETANIMI FROM BAKIMSTKPROSES B LEFT JOIN "
                                          "PROSPARAMS P ON P.PARAMETREKODU = B.PARAMETREKODU");
    // Third level of the product branch: the parameters follow the current product row, which in
    // turn follows the card.
    dtStkProses = detay(dtUreten, {{QStringLiteral("UID"), QStringLiteral("ID")}},
                        proses + QStringLiteral(" WHERE B.BAKIMURETENID = :UID ORDER BY B.ID"),
                        QStringLiteral("BAKIMSTKPROSES"), QStringLiteral("BAKIMURETENID"),
                        QStringLiteral("ID"), proses + QStringLiteral(" WHERE B.ID = :ID"));
    // A lookup list for the currency boxes with no master. It isn't part of veriler(), so
    // gosterilirken and kapanirken open and close it themselves, and being read-only it has
    // nothing to save.
    dtDoviz_ = new DataSet(this);
    dtDoviz_->setSelectSql(
        QStringLiteral("SELECT DOVIZKODU, DOVIZTANIMI FROM DOVIZKODLARI ORDER BY DOVIZKODU"));
    dtDoviz_->setReadOnly(true);

    // --- toolbar ---
    connect(dugmeEkle(QStringLiteral("Proses Parametre Tanımları")), &QAction::triggered, this,
            &TfrmMakinaKarti::parametreTanimlari);
    // Connected further down, because the grid it opens the filter for doesn't exist until
    // kartSayfasi has run.
    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));
    auto* filtre = dugmeEkle(QStringLiteral("Filtrele"));
    filtre->setToolTip(QStringLiteral("Seçili Tabloyu Filtrele"));
    connect(filtre, &QAction::triggered, this, &TfrmMakinaKarti::filtrele);
    // The captions follow the order of the datasets, so a dataset added in the middle needs its
    // caption at the same position. The last three captions have no dataset beside them.
    rapor_ = raporMenusuEkle(
        {dtKart, dtPeriyot, dtBakim, dtPlan, dtPlanBakim, dtUreten, dtStkProses, dtKaynak, dtParametre},
        {QStringLiteral("Makina Kartı"), QStringLiteral("Bakım Periyotları"),
         QStringLiteral("Bakım Periyot Detayları"), QStringLiteral("Makina Bakım Planı"),
         QStringLiteral("Makina Bakım Sonuçları"), QStringLiteral("Makinada Üretilen Ürünler"),
         QStringLiteral("Ürün Bazında Parametreler"), QStringLiteral("Beraber Çalışacağı Ekipmanlar"),
         QStringLiteral("Makina Genel Parametreleri"), QStringLiteral("Boş Data"), QStringLiteral("Boş Data"),
         QStringLiteral("Boş Data")});

    // Both bindings must exist before the pages are built, since kartAlanlari, planSonucu and
    // planYapan bind their boxes to them.
    kart_ = new CardBinding(dtKart, this);
    planKart_ = new CardBinding(dtPlan, this);
    // filtrele chooses its grid by tab index, so moving or inserting a tab here means changing the
    // switch there.
    sayfalar_ = new QTabWidget(this);
    sayfalar_->addTab(kartSayfasi(), QStringLiteral("Makina Kartı"));
    sayfalar_->addTab(periyotSayfasi(), QStringLiteral("Bakım Detay Bilgileri"));
    sayfalar_->addTab(planSayfasi(), QStringLiteral("Bakım Kayıtları"));
    sayfalar_->addTab(urunSayfasi(), QStringLiteral("Üretilen Ürünler"));
    govde()->addWidget(sayfalar_, 1);
    connect(ara, &QAction::triggered, izgara(dtKart), &DataGrid::showFilterDialog);
    // The plan boxes are refreshed on a row change and again after a post, when the joined person
    // and firm names may differ from those shown.
    connect(dtPlan, &DataSet::currentRowChanged, this, [this] { planAdlari(); });
    connect(dtPlan, &DataSet::posted, this, [this] { planAdlari(); });
    resize(1300, 720);
}

// Puts a grid into `kutu` and records it for izgara(). Without a navigator the grid becomes a list
// for choosing a row: not editable and selected by whole rows.
DataGrid* TfrmMakinaKarti::izgaraEkle(QWidget* kutu, DataSet* ds, const Sutunlar& sutunlar, bool gezginli)
{
    // `kutu` should have either no layout or a box layout. With another kind the cast gives null,
    // and Qt doesn't install a second layout on a widget that already has one.
    auto* l = qobject_cast<QBoxLayout*>(kutu->layout());
    if (!l) l = new QVBoxLayout(kutu);
    if (gezginli) l->addWidget(kayitGezgini(kutu, ds));
    auto* g = new DataGrid(kutu);
    g->setDataSet(ds);
    g->setColumns(sutunlar);
    if (!gezginli) {
        g->setEditable(false);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    l->addWidget(g, 1);
    // One grid is remembered for a dataset. A second grid on the same dataset would replace the
    // first in izgara(), and with it the target of the filter commands.
    izgaralar_.insert(ds, g);
    return g;
}

// Builds the grid inside a titled group box. The page builders reach that box through the grid's
// parentWidget() to place it in their layouts, so the grid has to stay a direct child of it.
DataGrid* TfrmMakinaKarti::kutuluIzgara(const QString& baslik, DataSet* ds, const Sutunlar& sutunlar,
                                        QWidget* parent)
{
    const auto k = gezginliIzgara(baslik, ds, sutunlar, parent, 1);
    izgaralar_.insert(ds, k.izgara);
    return k.izgara;
}

// The navigator on top works on dtKart, the list below it chooses the card, and the lower tabs
// show the details of that card.
QWidget* TfrmMakinaKarti::kartSayfasi()
{
    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(kayitGezgini(sayfa, dtKart));
    auto* dikey = new QSplitter(Qt::Vertical, sayfa);
    auto* ust = new QSplitter(Qt::Horizontal, dikey);
    auto* liste = new QWidget(ust);
    auto* kartlar = izgaraEkle(liste, dtKart,
                               {s("MAKINAKODU", "Makina Kodu"), s("MAKINATANIMI", "Makina Tanımı")}, false);
    kartlar->setLayoutKey(QStringLiteral("MakinaKarti"));
    // The cast can be used without a null check because izgaraEkle has just given `liste` a
    // vertical box layout.
    qobject_cast<QBoxLayout*>(liste->layout())->setContentsMargins(0, 0, 0, 0);
    ust->addWidget(kartAlanlari());
    // The factors share out later resizing at one to three, while setSizes gives the starting
    // widths.
    ust->setStretchFactor(0, 1);
    ust->setStretchFactor(1, 3);
    ust->setSizes({300, 960});

    // The three tabs are added in the order work centres, parameters, responsibles. filtrele lists
    // its datasets in the same order and must be kept in step.
    kartAltSayfalari_ = new QTabWidget(dikey);
    {
        auto* k = new QWidget;
        auto* g = izgaraEkle(k, dtKaynak,
                             {s("KAYNAKMAKINAKODU", "Makina Kodu"), s("MAKINATANIMI", "Makina Tanımı"),
                              s("SAATLIKKAPASITE", "Saatlik Kapasite"), s("PARABIRIMI", "Para Birimi"),
                              s("MALIYET", "Maliyet"), s("ACIKLAMA", "Açıklama"), s("SIRANO", "Sıra No")});
        // The machine name comes from the join and isn't a column of the edited table, so it is
        // changed by choosing another code.
        g->setReadOnlyFields({QStringLiteral("MAKINATANIMI")});
        ekipman::hucreSecici(g, QStringLiteral("KAYNAKMAKINAKODU"), [this] { return kaynakMakinaSec(); });
        // The cell stores the currency code and displays its description. The grid is passed as
        // parent so that the delegate is deleted along with it.
        g->setFieldDelegate(QStringLiteral("PARABIRIMI"),
                            new kivra::widgets::LookupComboDelegate(dtDoviz_, QStringLiteral("DOVIZKODU"),
                                                                    QStringLiteral("DOVIZTANIMI"), g));
        kartAltSayfalari_->addTab(k, QStringLiteral("İşlem Merkezleri"));
    }
    {
        auto* k = new QWidget;
        auto* g = izgaraEkle(k, dtParametre,
                             {s("PARAMETREKODU", "Parametre Kodu"), s("PARAMETRETANIMI", "Parametre Tanımı"),
                              s("BIRIM", "Birim"), s("ALT", "Alt Değer"), s("UST", "Üst Değer"),
                              s("ACIKLAMA", "Açıklama")});
        g->setReadOnlyFields({QStringLiteral("PARAMETRETANIMI")});
        ekipman::hucreSecici(g, QStringLiteral("PARAMETREKODU"),
                             [this] { return parametreSec(dtParametre); });
        kartAltSayfalari_->addTab(k, QStringLiteral("Proses Parametreleri"));
    }
    {
        auto* k = new QWidget;
        auto* g = izgaraEkle(
            k, dtSorumlu,
            {s("SICILNO", "Sicil No"), s("ADI", "Adı"), s("SOYADI", "Soyadı"), s("ACIKLAMA", "Açıklama")});
        g->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
        ekipman::hucreSecici(g, QStringLiteral("SICILNO"),
                             [this] { return TfrmPersonelListe::satiraSec(dtSorumlu); });
        kartAltSayfalari_->addTab(k, QStringLiteral("Makina Sorumluları"));
    }
    dikey->setStretchFactor(0, 3);
    dikey->setStretchFactor(1, 2);
    l->addWidget(dikey, 1);
    return sayfa;
}

// Fields sit in three pairs of label and box columns, at 0, 2 and 4. `satir` and `sutun` are the
// running position, and resetting `satir` to 0 starts the next pair.
QWidget* TfrmMakinaKarti::kartAlanlari()
{
    auto* kutu = new QWidget;
    auto* g = new QGridLayout(kutu);
    g->setVerticalSpacing(3);
    int satir = 0, sutun = 0;
    // An empty label leaves the label cell free, as the check boxes need because they carry their
    // own text. An empty `alan` means that the caller has bound the box already or will do so
    // itself.
    const auto ekle = [&](const QString& etiket, QWidget* w, const QString& alan = {}) {
        if (!etiket.isEmpty()) g->addWidget(new QLabel(etiket), satir, sutun);
        g->addWidget(w, satir++, sutun + 1);
        if (!alan.isEmpty()) kart_->bind(w, alan);
        return w;
    };
    const auto yazi = [&](const char* etiket, const char* alan) {
        ekle(QString::fromUtf8(etiket), new QLineEdit, QString::fromLatin1(alan));
    };
    yazi("Makina Kodu", "MAKINAKODU");
    yazi("Makina Tanımı", "MAKINATANIMI");
    yazi("Kullanıldığı Bölüm", "KULLANILANBOLUM");
    yazi("Kullanılan Proses", "KULLANILANPROSES");
    yazi("Makina/Ekipman Türü", "MAKINATURU");
    ekle({}, new QCheckBox(QStringLiteral("Pasif (Aktif Olarak Kullanılmıyor)")),
         QStringLiteral("AKTIFPASIF"));
    ekle({}, new QCheckBox(QStringLiteral("Kalibrasyon Gerektiriyor")), QStringLiteral("KALIBRASYON"));
    satir = 0;
    sutun = 2;
    yazi("Grup I", "GRUPI");
    yazi("Grup II", "GRUPII");
    yazi("Grup III", "GRUPIII");
    yazi("Özel Kod", "OZELKODI");
    {
        auto* pb = new QComboBox;
        // Code and display column are both DOVIZKODU, so this box shows the code, unlike the work
        // centre grid, which shows the description.
        kart_->bindLookup(pb, QStringLiteral("URETIMPARABIRIMI"), dtDoviz_, QStringLiteral("DOVIZKODU"),
                          QStringLiteral("DOVIZKODU"));
        ekle(QStringLiteral("Para Birimi"), pb);
    }
    ekle(QStringLiteral("Saatlik Maliyet"), sayiKutusu(), QStringLiteral("URETIMMALIYETI"));
    ekle(QStringLiteral("Saatlik Kapasite"), sayiKutusu(), QStringLiteral("SAATLIKKAPASITE"));
    satir = 0;
    sutun = 4;
    {
        auto* k = new QLineEdit;
        // The binding goes to the line edit and not to the wrapper from seciciKutu, which is what
        // gets placed in the grid.
        kart_->bind(k, QStringLiteral("TEDARIKCIKODU"));
        ekle(QStringLiteral("Tedarikçi Kodu"), ekipman::seciciKutu(k, this, [this] { tedarikciSec(); }));
    }
    yazi("Tedarikçi", "TEDARIKCI");
    {
        auto* a = new QPlainTextEdit;
        kart_->bind(a, QStringLiteral("ACIKLAMA"));
        g->addWidget(new QLabel(QStringLiteral("Açıklama")), satir, sutun, Qt::AlignTop);
        // Two rows are already filled in this column, so the memo starts at row 2 and covers rows
        // 2 to 6. That ends level with the other two columns, which also stop at row 6.
        g->addWidget(a, satir, sutun + 1, 5, 1);
    }
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    // Row 7 holds no widget and takes the spare height, which keeps the fields together at the
    // top.
    g->setRowStretch(7, 1);
    auto* k = new QScrollArea;
    k->setWidget(kutu);
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    return k;
}

QWidget* TfrmMakinaKarti::periyotSayfasi()
{
    auto* sayfa = new QWidget;
    auto* l = new QHBoxLayout(sayfa);
    auto* periyot = kutuluIzgara(
        QStringLiteral("Bakım Periyotları"), dtPeriyot,
        {s("PERIYODKODU", "Periyod Kodu"), s("PERIYODTANIMI", "Periyod Tanımı"), s("GUN", "Gün")}, sayfa);
    ekipman::hucreSecici(periyot, QStringLiteral("PERIYODKODU"), [this] { return periyotSec(); });
    {
        // The copy command is added to the navigator that kutuluIzgara created, which is found by
        // searching the group box since the helper returns just the grid.
        auto* kutu = qobject_cast<QGroupBox*>(periyot->parentWidget());
        auto* gezgin = kutu->findChild<kivra::widgets::DataNavigator*>();
        auto* kopya = gezgin->addAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder),
                                        QStringLiteral("Başka Makinadan Periyot Kopyala"));
        kopya->setObjectName(QStringLiteral("periyotKopyala"));
        connect(kopya, &QAction::triggered, this, &TfrmMakinaKarti::periyotKopyala);
        l->addWidget(kutu, 2);
    }
    auto* bakim = kutuluIzgara(QStringLiteral("Bakım Detay Verileri"), dtBakim,
                               {s("BAKIMKODU", "Bakim Kodu"), s("BAKIMTANIMI", "BakimTanımı")}, sayfa);
    // The same picker serves the item grid on the plan page; the dataset argument decides which
    // row receives the code.
    ekipman::hucreSecici(bakim, QStringLiteral("BAKIMKODU"), [this] { return bakimKoduSec(dtBakim); });
    l->addWidget(bakim->parentWidget(), 3);
    return sayfa;
}

// Upper half: the plan rows of the current period with their items. Lower half: result, performer
// and costs of the selected plan row. The period itself is chosen on the previous tab.
QWidget* TfrmMakinaKarti::planSayfasi()
{
    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    auto* ust = new QSplitter(Qt::Horizontal, sayfa);
    auto* plan = kutuluIzgara(QStringLiteral("Bakım Planı"), dtPlan,
                              {s("YIL", "Yıl"), s("GERCEKLESME", "OK"), s("BASLAMA", "Planlanan"),
                               s("GERCEKBAS", "Gerçekleşen"), s("PERIYODKODU", "Periyod Kodu"),
                               s("PERYOD", "Gün"), s("TANIM", "Tanım")},
                              ust);
    // Shows the 0 or 1 of GERCEKLESME as a check mark.
    plan->setCheckFields({QStringLiteral("GERCEKLESME")});
    ust->addWidget(plan->parentWidget());
    auto* kalem = kutuluIzgara(QStringLiteral("Bakım Detayları"), dtPlanBakim,
                               {s("BAKIMKODU", "Bakim Kodu"), s("BAKIMTANIMI", "BakimTanımı")}, ust);
    ekipman::hucreSecici(kalem, QStringLiteral("BAKIMKODU"), [this] { return bakimKoduSec(dtPlanBakim); });
    ust->addWidget(kalem->parentWidget());
    ust->setSizes({700, 500});
    l->addWidget(ust, 3);

    auto* alt = new QTabWidget(sayfa);
    alt->addTab(planSonucu(), QStringLiteral("Bakım Sonucu"));
    alt->addTab(planYapan(), QStringLiteral("Bakımı Gerçekleştiren"));
    auto* maliyet = new QWidget;
    auto* mg = kutuluIzgara(QStringLiteral("Periyodik Bakım Maliyetleri"), dtMaliyet,
                            {s("MALIYETKODU", "Maliyet Kodu"), s("GRUPTANIMI", "Maliyet Tanımı"),
                             s("TUTAR", "Tutar (TL)"), s("ACIKLAMA", "Açıklama")},
                            maliyet);
    mg->setReadOnlyFields({QStringLiteral("GRUPTANIMI")});
    ekipman::hucreSecici(mg, QStringLiteral("MALIYETKODU"), [this] { return maliyetKoduSec(); });
    (new QVBoxLayout(maliyet))->addWidget(mg->parentWidget());
    alt->addTab(maliyet, QStringLiteral("Bakım Maliyeti"));
    l->addWidget(alt, 2);
    return sayfa;
}

// The boxes edit the current plan row. Entering a start date also sets the completed flag, through
// the fieldChanged handler connected in the constructor.
QWidget* TfrmMakinaKarti::planSonucu()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    auto* bas = new kivra::widgets::DateBox;
    // A maintenance can start and end on the same day, so both boxes keep the time as well as the
    // date.
    bas->setWithTime(true);
    auto* bit = new kivra::widgets::DateBox;
    bit->setWithTime(true);
    g->addWidget(new QLabel(QStringLiteral("Bakım Başlama Tarihi")), 0, 0);
    g->addWidget(planKart_->bind(bas, QStringLiteral("GERCEKBAS")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Bakım Bitiş Tarihi")), 1, 0);
    g->addWidget(planKart_->bind(bit, QStringLiteral("GERCEKBIT")), 1, 1);
    g->addWidget(planKart_->bind(new QCheckBox(QStringLiteral("Bakım Tamam")), QStringLiteral("GERCEKLESME")),
                 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Açıklama")), 0, 2, Qt::AlignTop);
    g->addWidget(planKart_->bind(new QPlainTextEdit, QStringLiteral("ACIKLAMA")), 0, 3, 4, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(3, 1);
    return w;
}

QWidget* TfrmMakinaKarti::planYapan()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    // Makes a box for a joined column: it follows the row but can't be typed in, because the value
    // belongs to the person or firm table.
    const auto salt = [this](const QString& alan) {
        auto* k = new QLineEdit;
        k->setReadOnly(true);
        return planKart_->bind(k, alan);
    };
    auto* sicil = new QLineEdit;
    planKart_->bind(sicil, QStringLiteral("BAKIMSORUMLU"));
    g->addWidget(new QLabel(QStringLiteral("Bakımı Gerçekleştiren")), 0, 0);
    g->addWidget(ekipman::seciciKutu(sicil, this, [this] { plandaSorumluSec(); }), 0, 1);
    g->addWidget(salt(QStringLiteral("ADI")), 0, 2);
    g->addWidget(salt(QStringLiteral("SOYADI")), 0, 3);
    g->addWidget(planKart_->bind(new QCheckBox(QStringLiteral("Dış Kaynaklı Bakım")),
                                 QStringLiteral("DISKAYNAKLIBAKIM")),
                 1, 1);
    auto* firma = new QLineEdit;
    planKart_->bind(firma, QStringLiteral("FIRMAKODU"));
    g->addWidget(new QLabel(QStringLiteral("Dış Kaynaklı Firma Kodu")), 2, 0);
    g->addWidget(ekipman::seciciKutu(firma, this, [this] { firmaSec(); }), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Firma Tanımı")), 3, 0);
    g->addWidget(salt(QStringLiteral("FIRMATANIMI")), 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Açıklama")), 0, 4, Qt::AlignTop);
    // A note of its own about the performer, kept apart from the ACIKLAMA field of the result tab.
    g->addWidget(planKart_->bind(new QPlainTextEdit, QStringLiteral("SORUMLUFIRMAACIKLAMA")), 0, 5, 4, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 2);
    g->setRowStretch(4, 1);
    return w;
}

// Products made on the machine above, and below them the process parameters of the selected
// product.
QWidget* TfrmMakinaKarti::urunSayfasi()
{
    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    auto* urun = kutuluIzgara(
        QStringLiteral("Makinada Üretilen Yarımamuller"), dtUreten,
        {s("STOKKODU", "Stok Kodu"), s("STOKCINSI", "Stok Tanımı"), s("ACIKLAMA", "Açıklama")}, sayfa);
    urun->setReadOnlyFields({QStringLiteral("STOKCINSI")});
    ekipman::hucreSecici(urun, QStringLiteral("STOKKODU"), [this] { return stokSec(); });
    l->addWidget(urun->parentWidget(), 2);
    auto* proses = kutuluIzgara(
        QStringLiteral("Stok Kalemine Göre Proses Parametreleri"), dtStkProses,
        {s("PARAMETREKODU", "Paramere Kodu"), s("PARAMETRETANIMI", "Parametre Tanımı"), s("BIRIM", "Birim"),
         s("REFERANSDEGER", "Referans Değer"), s("REFERANSUSTDEGER", "Referans Üst Değer"),
         s("REFERANSALTDEGER", "Referans Alt Değer"), s("REFERANSTANIMI", "Referans Tanımı"),
         s("DOKUMAN", "Dokuman Kodu"), s("ACIKLAMA", "Açıklama")},
        sayfa);
    proses->setReadOnlyFields({QStringLiteral("PARAMETRETANIMI")});
    ekipman::hucreSecici(proses, QStringLiteral("PARAMETREKODU"),
                         [this] { return parametreSec(dtStkProses); });
    l->addWidget(proses->parentWidget(), 3);
    return sayfa;
}

// This one list drives opening, saving and closing. A dataset left out of it would be neither
// opened with the window nor posted by degisiklikleriKaydet.
QList<DataSet*> TfrmMakinaKarti::veriler() const
{
    // Masters before their details: the order changes are saved in.
    return {dtKart,   dtPeriyot,   dtBakim,   dtPlan,   dtPlanBakim, dtMaliyet,
            dtKaynak, dtParametre, dtSorumlu, dtUreten, dtStkProses};
}

void TfrmMakinaKarti::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // The currency list is opened before the card so that the lookup boxes have their rows when
    // the first record is shown.
    dtDoviz_->open();
    sayfalar_->setCurrentIndex(0);
    kartAltSayfalari_->setCurrentIndex(0);
    dtKart->open();
    for (DataSet* ds : veriler())
        if (!ds->isOpen()) ds->open();
    const int kayit = KayitID;
    // The request is used up at once, so showing the window again without a new one doesn't jump
    // to the old record. Zero or a negative value means no record was asked for.
    KayitID = 0;
    if (kayit > 0 && !dtKart->locate(QStringLiteral("ID"), kayit)) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        // Queued so that the window is closed from the event loop after this call has finished,
        // and not while it is still being shown.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    }
}

void TfrmMakinaKarti::kapanirken()
{
    // The list is held in a local because crbegin and crend must come from the same object, and
    // two calls of veriler() would return two lists. Going backwards closes details before their
    // masters.
    const auto hepsi = veriler();
    for (auto it = hepsi.crbegin(); it != hepsi.crend(); ++it)
        (*it)->close();
    dtDoviz_->close();
}

// The base class decides first, and its refusal is final. Checking one level up is enough for
// deeper rows: a parameter needs a ready work centre, which needed a ready card when it was
// inserted.
bool TfrmMakinaKarti::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // Edits and deletes act on rows that already have a master, so they need no further check.
    if (operation != DataSet::Operation::Insert) return true;
    // A detail row needs its master saved first.
    static const QString kart = QStringLiteral("Önce Makina Kartını Kaydediniz...");
    if (dataSet == dtKaynak || dataSet == dtSorumlu || dataSet == dtPeriyot || dataSet == dtUreten)
        return ustKayitHazir(dtKart, kart);
    if (dataSet == dtParametre)
        return ustKayitHazir(dtKaynak, QStringLiteral("Önce Bir İşlem Merkezi Seçiniz..."));
    if (dataSet == dtBakim || dataSet == dtPlan)
        return ustKayitHazir(dtPeriyot, QStringLiteral("Önce Bir Bakım Periyodu Seçiniz..."));
    if (dataSet == dtPlanBakim || dataSet == dtMaliyet)
        return ustKayitHazir(dtPlan, QStringLiteral("Önce Bir Bakım Kaydı Seçiniz..."));
    if (dataSet == dtStkProses)
        return ustKayitHazir(dtUreten, QStringLiteral("Önce Bir Stok Kalemi Seçiniz..."));
    // Reached by an insert into dtKart, which is the root and has no master to wait for.
    return true;
}

bool TfrmMakinaKarti::degisiklikleriKaydet()
{
    // One unit: the card, its periods, items, plan rows and the rest, masters first.
    kivra::db::TransactionScope birim(QStringLiteral("pData"));
    for (DataSet* ds : veriler())
        if (ds->isEditing() && !ds->post()) return false;
    return birim.commit();
}

void TfrmMakinaKarti::planAdlari()
{
    planKart_->refresh();
}

// Opens the filter of the grid that belongs to the visible tab. The first tab uses its lower grids
// here, since the card list has its own search button.
void TfrmMakinaKarti::filtrele()
{
    DataGrid* g = nullptr;
    switch (sayfalar_->currentIndex()) {
    case 0:
        // QList::value gives null for an index outside the list, such as -1 when no tab is
        // current. izgara() then finds no grid and no dialog opens.
        g = izgara(
            QList<DataSet*>{dtKaynak, dtParametre, dtSorumlu}.value(kartAltSayfalari_->currentIndex()));
        break;
    case 1:
        g = izgara(dtPeriyot);
        break;
    case 2:
        g = izgara(dtPlan);
        break;
    default:
        g = izgara(dtUreten);
        break;
    }
    if (g) g->showFilterDialog();
}

void TfrmMakinaKarti::parametreTanimlari()
{
    auto* w = Dmo->form<TfrmProsesParametre>();
    // The mode is set before the window is opened, so that it is in force when the window shows.
    w->GirisModu = TfrmProsesParametre::Duzenleme;
    yetkiyleAc(w);
    // Both datasets show parameter names through a join, so they are read again in case a
    // definition was changed. One that is being edited is left alone, because a refresh would
    // interfere with the unsaved row.
    for (DataSet* ds : {dtParametre, dtStkProses})
        if (!ds->isEditing()) ds->refresh();
}

void TfrmMakinaKarti::periyotKopyala()
{
    // The copy works on the connection and not through dtPeriyot, so the insert guard has to be
    // asked here by hand. It also makes sure that the card is saved and has an ID to copy to.
    if (!islemeIzinVar(dtPeriyot, DataSet::Operation::Insert)) return;
    const auto m = ekipman::makinaSec();
    // An empty code means that no source machine was chosen, and nothing is copied.
    if (m.kod.isEmpty()) return;
    QString hata;
    // A negative result signals failure and comes with a message. Zero passes as success, so a
    // source without periods raises no error.
    if (periyotlariKopyala(QStringLiteral("pData"), m.id, dtKart->value(QStringLiteral("ID")).toInt(),
                           &hata) < 0) {
        Dmo->ui().error(hata);
        return;
    }
    // The rows were written outside the dataset and don't appear in the grid until it is read
    // again.
    dtPeriyot->refresh();
}

QString TfrmMakinaKarti::kaynakMakinaSec()
{
    // A row must be current or under edit to receive the choice. The other cell pickers begin with
    // the same test, so the list isn't opened when there is nowhere to write.
    if (dtKaynak->currentRow() < 0 && !dtKaynak->isEditing()) return {};
    const auto m = ekipman::makinaSec();
    // The name is written together with the code so that the joined column matches at once,
    // without reading the row again.
    if (!satiraYaz(dtKaynak,
                   {{QStringLiteral("KAYNAKMAKINAKODU"), m.kod}, {QStringLiteral("MAKINATANIMI"), m.tanim}}))
        return {};
    return m.kod;
}

QString TfrmMakinaKarti::parametreSec(DataSet* ds)
{
    if (ds->currentRow() < 0 && !ds->isEditing()) return {};
    // The namespace is required: inside the class the plain name would find this method and not
    // the selection list.
    const QString kod = ekipman::parametreSec();
    if (kod.isEmpty() ||
        !satiraYaz(ds, {{QStringLiteral("PARAMETREKODU"), kod},
                        {QStringLiteral("PARAMETRETANIMI"), kaliteAramalari().MakinaParametreTanimi(kod)}}))
        return {};
    return kod;
}

// Writes just the code. The day count is left to the fieldChanged handler on dtPeriyot.
QString TfrmMakinaKarti::periyotSec()
{
    if (dtPeriyot->currentRow() < 0 && !dtPeriyot->isEditing()) return {};
    const QString kod = ekipman::kodListesindenSec("TfrmKazaParametreListeleri", 19);
    return satiraYaz(dtPeriyot, {{QStringLiteral("PERIYODKODU"), kod}}) ? kod : QString();
}

QString TfrmMakinaKarti::bakimKoduSec(DataSet* ds)
{
    if (ds->currentRow() < 0 && !ds->isEditing()) return {};
    const QString kod = ekipman::kodListesindenSec("TfrmKazaParametreListeleri", 20);
    if (kod.isEmpty()) return {};
    QList<QPair<QString, QVariant>> degerler{{QStringLiteral("BAKIMKODU"), kod}};
    // A description already typed for the item is kept, and the standard text is filled in only
    // when the field is empty or holds nothing but blanks. Choosing another code therefore changes
    // BAKIMKODU while a custom text stays.
    if (ds->text(QStringLiteral("BAKIMTANIMI")).trimmed().isEmpty())
        degerler.append({QStringLiteral("BAKIMTANIMI"), kaliteAramalari().BakimTanimi(kod)});
    return satiraYaz(ds, degerler) ? kod : QString();
}

QString TfrmMakinaKarti::maliyetKoduSec()
{
    if (dtMaliyet->currentRow() < 0 && !dtMaliyet->isEditing()) return {};
    const QString kod = ekipman::kodListesindenSec("TfrmKazaParametreListeleri", 18);
    if (kod.isEmpty()) return {};
    return satiraYaz(dtMaliyet, {{QStringLiteral("MALIYETKODU"), kod},
                                 {QStringLiteral("GRUPTANIMI"), kaliteAramalari().BakimMaliyetTanimi(kod)}})
               ? kod
               : QString();
}

QString TfrmMakinaKarti::stokSec()
{
    if (dtUreten->currentRow() < 0 && !dtUreten->isEditing()) return {};
    QString cinsi;
    // The present stock code is handed to the picker, and the description comes back through
    // `cinsi` for the joined column.
    const QString kod = ekipman::stokSec(dtUreten->text(QStringLiteral("STOKKODU")).trimmed(), &cinsi);
    if (kod.isEmpty()) return {};
    return satiraYaz(dtUreten, {{QStringLiteral("STOKKODU"), kod}, {QStringLiteral("STOKCINSI"), cinsi}})
               ? kod
               : QString();
}

QString TfrmMakinaKarti::plandaSorumluSec()
{
    if (dtPlan->currentRow() < 0) return {};
    const QString sicil = TfrmPersonelListe::satiraSec(dtPlan, QStringLiteral("BAKIMSORUMLU"));
    // The code was written straight into the dataset and not typed into a bound box, so the card
    // has to be told that it now holds a change.
    if (!sicil.isEmpty()) planKart_->setModified(true);
    return sicil;
}

QString TfrmMakinaKarti::firmaSec()
{
    if (dtPlan->currentRow() < 0) return {};
    QString unvan;
    const QString kod = ekipman::cariSec(&unvan);
    // A cancelled choice or a failed write returns before the card is marked as changed, so
    // neither leaves a false modified state.
    if (kod.isEmpty() ||
        !satiraYaz(dtPlan, {{QStringLiteral("FIRMAKODU"), kod}, {QStringLiteral("FIRMATANIMI"), unvan}}))
        return {};
    planKart_->setModified(true);
    return kod;
}

QString TfrmMakinaKarti::tedarikciSec()
{
    if (dtKart->currentRow() < 0) return {};
    QString unvan;
    const QString kod = ekipman::cariSec(&unvan);
    // Unlike the firm of a plan row, the supplier's title is stored on the card itself, cut to 50
    // characters: a title of 62 loses its last 12. It remains editable and doesn't follow later
    // changes of the account.
    if (kod.isEmpty() || !satiraYaz(dtKart, {{QStringLiteral("TEDARIKCIKODU"), kod},
                                             {QStringLiteral("TEDARIKCI"), unvan.left(50)}}))
        return {};
    kart_->setModified(true);
    return kod;
}
