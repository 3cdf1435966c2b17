/*
 * Lists stock items with opening, in, out and balance figures, either across all warehouses or for
 * one picked warehouse. The tick box and the warehouse picker both end in listeyiAc, which
 * rebuilds the query from what the controls hold at that moment, so they must be updated before it
 * is called. Each showing starts again from all warehouses, and a double click on a row opens that
 * item's card.
 */
#include "TfrmStokListeRaporu.h"
#include "StokAraclari.h"
#include "TfrmStokKart.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace
{
// Both queries select this same list, so both procedures must return every column named here.
// BAKIYE is computed: opening 10, in 25 and out 5 give 30. The grid finds it by that alias.
const QString kAlanlar =
    QStringLiteral("SK, SC, BR, DV, GM, CM, DV + GM - CM AS BAKIYE, OG, UG, DKI, DKII, DKIII, ST, "
                   "SATISPARABIRIMI, URETIMPARABIRIMI, SATINALMAPARABIRIMI, SATINALMAFIYATI, "
                   "URETIMFIYATI, SATISFIYATI");
}

TfrmStokListeRaporu::TfrmStokListeRaporu(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmStokListeRaporu"));
    setWindowTitle(QStringLiteral("Stok Bakiye Listesi"));
    araVeBulEkle();
    excelEkle();
    yaziciEkle(false);
    auto* hucre = dugmeEkle(QStringLiteral("Hücre Seçimi"));
    hucre->setCheckable(true);
    connect(hucre, &QAction::toggled, this, [this](bool on) {
        izgara()->setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    });

    auto* ust = new QHBoxLayout;
    cbTumDepolar = new QCheckBox(QStringLiteral("Tüm Depolar veya"), this);
    edDepo = new QLineEdit(this);
    // Read-only, so a code gets here only through the picker or from sonDepo_.
    edDepo->setReadOnly(true);
    edDepo->setMaximumWidth(140);
    auto* depo = ucNoktaDugmesi(this);
    connect(depo, &QToolButton::clicked, this, &TfrmStokListeRaporu::depoSec);
    ust->addWidget(cbTumDepolar);
    ust->addWidget(new QLabel(QStringLiteral("Depo Kodu"), this));
    ust->addWidget(edDepo);
    ust->addWidget(depo);
    ust->addStretch(1);
    govde()->insertLayout(0, ust);
    // Unticking brings back the last picked warehouse. If none was picked yet, the text stays
    // empty and listeyiAc leaves the list closed.
    connect(cbTumDepolar, &QCheckBox::toggled, this, [this, depo](bool tum) {
        edDepo->setEnabled(!tum);
        depo->setEnabled(!tum);
        edDepo->setText(tum ? QString() : sonDepo_);
        listeyiAc();
    });

    seciciModu(true);
    izgara()->setColumns({{QStringLiteral("SK"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("SC"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("BR"), QStringLiteral("Birim")},
                          {QStringLiteral("DV"), QStringLiteral("Devir")},
                          {QStringLiteral("GM"), QStringLiteral("Giren")},
                          {QStringLiteral("CM"), QStringLiteral("Çıkan")},
                          {QStringLiteral("BAKIYE"), QStringLiteral("Bakiye")},
                          {QStringLiteral("OG"), QStringLiteral("Özel Grup")},
                          {QStringLiteral("UG"), QStringLiteral("Ürün Grubu")},
                          {QStringLiteral("ST"), QStringLiteral("Stok Tipi")},
                          {QStringLiteral("DKI"), QStringLiteral("Detay Kod I")},
                          {QStringLiteral("DKII"), QStringLiteral("Detay Kod II")},
                          {QStringLiteral("DKIII"), QStringLiteral("Detay Kod III")},
                          {QStringLiteral("SATISFIYATI"), QStringLiteral("Satış Fiyatı")},
                          {QStringLiteral("SATISPARABIRIMI"), QStringLiteral("Satış P.B.")}});
    // A double click opens the item's card (the list is no picker).
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        // The card's code is read from the current row, so nothing opens if the row can't be made
        // current.
        if (!liste()->setCurrentRow(row)) return;
        auto* kart = Dmo->form<TfrmStokKart>();
        // Mode 1 makes the card open on StokKodu, so both are set before it is shown.
        kart->GirisModu = 1;
        kart->StokKodu = liste()->text(QStringLiteral("SK")).trimmed();
        yetkiyleAc(kart, 801);
    });
    resize(1180, 640);
}

void TfrmStokListeRaporu::gosterilirken()
{
    izgara()->setLayoutKey(QStringLiteral("StokKartListe"));
    // Without the blocker, ticking a cleared box would run the toggled handler and open the list
    // once more before the call below.
    const QSignalBlocker b(cbTumDepolar);
    cbTumDepolar->setChecked(true);
    edDepo->clear();
    edDepo->setEnabled(false);
    listeyiAc();
}

void TfrmStokListeRaporu::kapanirken()
{
    izgara()->saveLayout();
    liste()->close();
}

void TfrmStokListeRaporu::depoSec()
{
    const QString d = stokAraclari::depoSec();
    // An empty pick changes nothing: the earlier warehouse and the list stay.
    if (d.isEmpty()) return;
    sonDepo_ = d;
    edDepo->setText(d);
    listeyiAc();
}

void TfrmStokListeRaporu::listeyiAc()
{
    liste()->close();
    if (cbTumDepolar->isChecked()) {
        liste()->setSelectSql(QStringLiteral("SELECT %1 FROM PR_STOKBAKLISTE").arg(kAlanlar));
    } else {
        liste()->setSelectSql(QStringLiteral("SELECT %1 FROM PR_STOKBAKDEPOLISTE(:DK)").arg(kAlanlar));
        liste()->setParam(QStringLiteral("DK"), edDepo->text());
        // With no warehouse chosen there is nothing to query, so the dataset stays closed after
        // the close above.
        if (edDepo->text().isEmpty()) return;
    }
    liste()->open();
}
