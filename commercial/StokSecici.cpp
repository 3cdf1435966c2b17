/*
 * Shows the stock list as a picker and hands the result back through public fields that the caller
 * reads afterwards. The caller sets StokKodu and CokluSecim before showing; gosterilirken clears
 * the old result, opens the list and positions it. A single pick is copied by secimiAl, a multiple
 * one by cokluSecimiAktar into Secilenler, with SonSecilen marking its end.
 */
#include "StokSecici.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

StokSecici::StokSecici(int formKodu, const QString& ad, const QString& select, QWidget* parent)
    : KivraListeForm(formKodu, parent)
{
    setObjectName(ad);
    setWindowTitle(QStringLiteral("Stok Kalemlerinin Listesi"));
    if (formKodu == 0) konumSaklanmaz();
    yetkiDenetimiYok();
    girisSerbest(this);
    auto* filtre =
        dugmeEkle(QStringLiteral("Filtre"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(filtre, &QAction::triggered, izgara(), &kivra::widgets::DataGrid::showFilterDialog);

    cokluPanel_ = new QWidget(this);
    auto* panel = new QHBoxLayout(cokluPanel_);
    panel->setContentsMargins(0, 4, 0, 0);
    cbCoklu = new QCheckBox(QStringLiteral("Çoklu Seçime İzin Ver"), cokluPanel_);
    cbCoklu->setToolTip(QStringLiteral("Ctrl veya Shift ile birden çok satır seçilebilir"));
    btnAktar = new QPushButton(QStringLiteral("Çoklu Seçimi Aktar...."), cokluPanel_);
    panel->addWidget(cbCoklu);
    panel->addStretch(1);
    panel->addWidget(btnAktar);
    govde()->addWidget(cokluPanel_);
    connect(cbCoklu, &QCheckBox::toggled, this, &StokSecici::cokluSecimModu);
    connect(btnAktar, &QPushButton::clicked, this, &StokSecici::cokluSecimiAktar);

    liste()->setSelectSql(select);
    seciciModu(true);
}

void StokSecici::gosterilirken()
{
    // Old results are cleared on showing, but StokKodu stays because it is the input for locate
    // below.
    SecimOK = 0;
    SonSecilen = -1;
    cbCoklu->setChecked(false);
    seciciModu(true);
    liste()->open();
    const QString on = StokKodu.trimmed();
    if (!on.isEmpty()) liste()->locate(QStringLiteral("STOKKODU"), on);
    cokluPanel_->setVisible(CokluSecim == 1);
    // Called directly as well, since unticking a box that is already clear emits no toggled signal
    // and CokluSecim may have changed since the last showing.
    cokluSecimModu();
}

void StokSecici::kapanirken()
{
    liste()->close();
}

void StokSecici::cokluSecimModu()
{
    // Both the caller's permission and the user's tick are needed; otherwise the grid goes back to
    // single selection.
    const bool coklu = CokluSecim == 1 && cbCoklu->isChecked();
    izgara()->setSelectionMode(coklu ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    btnAktar->setEnabled(coklu);
}

void StokSecici::secimiAl()
{
    StokKodu = sabit(liste()->value(QStringLiteral("STOKKODU")), 33);
    GrupKodu = sabit(liste()->value(QStringLiteral("GRUPKODU")), 33);
    StokCinsi = sabit(liste()->value(QStringLiteral("STOKCINSI")), 66);
    Birim = sabit(liste()->value(QStringLiteral("BIRIM")), 11);
    IIBirim = sabit(liste()->value(QStringLiteral("IIBIRIM")), 11);
    GecerliParaBirimi = sabit(liste()->value(QStringLiteral("GECERLIPARABIRIMI")), 6);
    Marka = sabit(liste()->value(QStringLiteral("MARKA")), 20);
}

void StokSecici::cokluSecimiAktar()
{
    const QList<int> satirlar = izgara()->selectedDataSetRows();
    // Exactly 50 rows pass; with 51 the window stays open and the selection is kept for trimming.
    if (satirlar.size() > Kapasite) {
        Dmo->Mesaj(QStringLiteral("En Fazla %1 Stok Kalemi Aktarılabilir. Lütfen Seçimi Azaltınız...")
                       .arg(Kapasite));
        return;
    }
    SonSecilen = -1;
    if (satirlar.isEmpty()) {
        // Nothing selected: nothing is handed back.
        CokluSecim = 0;
        reject();
        return;
    }
    const int kod = liste()->fieldIndex(QStringLiteral("STOKKODU"));
    for (int i = 0; i < satirlar.size(); ++i)
        Secilenler[size_t(i)] = sabit(liste()->value(satirlar[i], kod), 30);
    // Index of the last valid entry: three rows give 2. Entries beyond it may hold codes from an
    // earlier transfer.
    SonSecilen = int(satirlar.size()) - 1;
    // Permission covers one transfer, so a caller sets CokluSecim again before the next showing.
    CokluSecim = 0;
    secimTamam();
}
