/*
 * Shows orders above their lines and keeps the two queries in step. A subclass sets the conditions
 * through kosullar before the window is shown; satirSorgusunuKur then builds the line query for
 * one of two modes, following the current order or covering the orders of the whole list. Showing
 * opens orders before lines and closing goes the other way. Activated rows become current and
 * reach the subclass through hooks, from which siparisiAc can open the order and have the lists
 * read again.
 */
#include "SiparisListesi.h"
#include "SiparisSorgulari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

SiparisListesi::SiparisListesi(int formKodu, const char* ad, const char* baslik, QWidget* parent)
    : KivraForm(formKodu, parent)
{
    setObjectName(QString::fromLatin1(ad));
    setWindowTitle(QString::fromUtf8(baslik));
    dtSiparis = new DataSet(this);
    dtSatir = new DataSet(this);
    TDmo::SaltOkunur(dtSiparis);
    TDmo::SaltOkunur(dtSatir);

    siparisKutusu = new QGroupBox(this);
    auto* k = new QVBoxLayout(siparisKutusu);
    siparisIzgarasi = new DataGrid(siparisKutusu);
    siparisIzgarasi->setDataSet(dtSiparis);
    siparisIzgarasi->setColumns(satis::baslikSutunlari());
    siparisIzgarasi->setCheckFields(satis::baslikKutulari());
    siparisIzgarasi->setEditable(false);
    siparisIzgarasi->setSelectionBehavior(QAbstractItemView::SelectRows);
    k->addWidget(siparisIzgarasi);
    auto* satirKutusu = new QGroupBox(QStringLiteral("Sipariş Detayları"), this);
    auto* s = new QVBoxLayout(satirKutusu);
    satirIzgarasi = new DataGrid(satirKutusu);
    satirIzgarasi->setDataSet(dtSatir);
    satirIzgarasi->setColumns(satis::satirSutunlari());
    satirIzgarasi->setCheckFields({QStringLiteral("OK"), QStringLiteral("KAPAT")});
    satirIzgarasi->setEditable(false);
    satirIzgarasi->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->addWidget(satirIzgarasi);
    auto* bolucu = new QSplitter(Qt::Vertical, this);
    bolucu->addWidget(siparisKutusu);
    bolucu->addWidget(satirKutusu);
    // Extra height is shared 3 to 2: of 500 more pixels, about 300 go to the orders.
    bolucu->setStretchFactor(0, 3);
    bolucu->setStretchFactor(1, 2);
    listeAlani = bolucu;
    govde()->addWidget(bolucu, 1);

    // The activated row becomes the current record first, so the hook can read the order from
    // dtSiparis.
    connect(siparisIzgarasi, &DataGrid::rowActivated, this, [this](int row) {
        if (row >= 0 && dtSiparis->setCurrentRow(row)) siparisSecildi();
    });
    connect(satirIzgarasi, &DataGrid::rowActivated, this, [this](int row) {
        if (row >= 0 && dtSatir->setCurrentRow(row)) satirSecildi();
    });
    resize(1280, 680);
}

// Both conditions are kept because switching modes rebuilds the line query. Neither may be empty:
// they are joined with AND, and an empty part would leave broken SQL.
void SiparisListesi::kosullar(const QString& siparis, const QString& satir)
{
    siparisKosulu_ = siparis;
    satirKosulu_ = satir;
    dtSiparis->setSelectSql(satis::baslikSorgusu(siparis));
    satirSorgusunuKur();
}

// With "S.OK = 0" and "L.KAPAT = 0" the whole-list query gets "S.OK = 0 AND L.KAPAT = 0". AND
// binds tighter than OR, so a condition containing OR must bring its own brackets.
void SiparisListesi::satirSorgusunuKur()
{
    if (tumListe_) {
        // This query has no :ID parameter, so the link to the current order is dropped.
        dtSatir->setMaster(nullptr, {});
        dtSatir->setSelectSql(satis::satirSorgusu(siparisKosulu_ + QStringLiteral(" AND ") + satirKosulu_,
                                                  QStringLiteral("SIPARISID, ID")));
    } else {
        dtSatir->setSelectSql(satis::satirSorgusu(QStringLiteral("L.SIPARISID = :ID AND ") + satirKosulu_));
        // The current order's ID feeds :ID, so the lines follow the selection.
        dtSatir->setMaster(dtSiparis, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    }
}

void SiparisListesi::parametre(const QString& ad, const QVariant& deger)
{
    // Both need the value, since the whole-list line query contains the order condition too.
    dtSiparis->setParam(ad, deger);
    dtSatir->setParam(ad, deger);
}

void SiparisListesi::listeDugmeleri()
{
    connect(dugmeEkle(QStringLiteral("Tüm Listeyi Aç"), style()->standardIcon(QStyle::SP_ArrowDown)),
            &QAction::triggered, this, [this] { tumListe(true); });
    connect(dugmeEkle(QStringLiteral("Tüm Listeyi Kapat"), style()->standardIcon(QStyle::SP_ArrowUp)),
            &QAction::triggered, this, [this] { tumListe(false); });
    auto* excel = dugmeEkle(QStringLiteral("Excel"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    excel->setToolTip(QStringLiteral("Listeyi Excel'e Aktar"));
    // The export takes the order grid, not the lines.
    connect(excel, &QAction::triggered, siparisIzgarasi, &DataGrid::exportExcelWithDialog);
}

void SiparisListesi::tumListe(bool ac)
{
    if (tumListe_ == ac) return;
    tumListe_ = ac;
    // The query is exchanged while closed and reopened only if it was open, so a call before the
    // window is shown loads nothing.
    const bool acik = dtSatir->isOpen();
    dtSatir->close();
    satirSorgusunuKur();
    if (acik) dtSatir->open();
}

void SiparisListesi::gosterilirken()
{
    // Orders come first because the line query may need the current order's ID; if they fail to
    // open, the lines stay closed.
    if (dtSiparis->open()) dtSatir->open();
}

void SiparisListesi::kapanirken()
{
    siparisIzgarasi->saveLayout();
    satirIzgarasi->saveLayout();
    dtSatir->close();
    dtSiparis->close();
}

void SiparisListesi::yenidenOku()
{
    // The ID is remembered so the same order can be found again after the refresh. Linked lines
    // follow the order, so only the whole-list query is refreshed separately.
    const QVariant id = dtSiparis->value(QStringLiteral("ID"));
    dtSiparis->refresh();
    dtSiparis->locate(QStringLiteral("ID"), id);
    if (tumListe_) dtSatir->refresh();
}

void SiparisListesi::siparisiAc(int girisModu)
{
    auto* f = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmSiparis")));
    // Without a window or a current order nothing is opened and the lists are not read again.
    if (!f || dtSiparis->currentRow() < 0) return;
    f->GirisModu = girisModu;
    f->KayitID = dtSiparis->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(f);
    yenidenOku();
}
