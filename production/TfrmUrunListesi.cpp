/*
 * Shows a pick list of product cards that the user can narrow to products or semi-finished goods,
 * and hands the choice back through fields the caller reads. Each showing resets the choice,
 * reloads the list and moves to the row of the code passed in StokKodu. A single pick copies the
 * current row into the result fields, while a multiple pick, offered only when CokluSecim is 1,
 * fills Secilenler and sets SonSecilen to its last used index. CokluSecim must therefore be set
 * before the window is shown.
 */
#include "TfrmUrunListesi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

TfrmUrunListesi::TfrmUrunListesi(QWidget* parent) : KivraListeForm(10062, parent)
{
    setObjectName(QStringLiteral("frmUrunListesi"));
    setWindowTitle(QStringLiteral("Ürün Kalemlerinin Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    // A negative TIP makes the first condition true for every row, so one statement serves all
    // three filters. The left join keeps cards that have no STOKKART row; their STOKCINSI is then
    // null.
    liste()->setSelectSql(QStringLiteral(
        "SELECT V.STOKKODU, V.GRUPKODU, S.STOKCINSI, V.BIRIM, V.ID, V.URUNTIPI FROM URUNKARTVIEW V LEFT JOIN "
        "STOKKART S ON S.STOKKODU = V.STOKKODU WHERE :TIP < 0 OR V.URUNTIPI = :TIP ORDER BY V.STOKKODU"));
    izgara()->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")}});

    auto* ust = new QWidget(this);
    auto* tipDuzen = new QHBoxLayout(ust);
    tipDuzen->setContentsMargins(0, 0, 0, 0);
    rbTum = new QRadioButton(QStringLiteral("Tüm Liste"), ust);
    rbUrun = new QRadioButton(QStringLiteral("Ürün Listesi"), ust);
    rbYariMamul = new QRadioButton(QStringLiteral("Yarı Mamul Listesi"), ust);
    auto* grup = new QButtonGroup(this);
    int i = -1;
    for (auto* rb : {rbTum, rbUrun, rbYariMamul}) {
        grup->addButton(rb, i++);
        tipDuzen->addWidget(rb);
    }
    tipDuzen->addStretch(1);
    rbTum->setChecked(true);
    // idClicked comes from user clicks, not from setChecked, so gosterilirken can reset the filter
    // without running the query twice.
    connect(grup, &QButtonGroup::idClicked, this, [this] { filtrele(); });
    govde()->insertWidget(0, ust);

    cokluPanel_ = new QWidget(this);
    auto* panel = new QHBoxLayout(cokluPanel_);
    panel->setContentsMargins(0, 4, 0, 0);
    cbCoklu = new QCheckBox(QStringLiteral("Çoklu Seçime İzin Ver"), cokluPanel_);
    btnAktar = new QPushButton(QStringLiteral("Çoklu Seçimi Aktar...."), cokluPanel_);
    panel->addWidget(cbCoklu);
    panel->addStretch(1);
    panel->addWidget(btnAktar);
    govde()->addWidget(cokluPanel_);
    connect(cbCoklu, &QCheckBox::toggled, this, &TfrmUrunListesi::cokluSecimModu);
    connect(btnAktar, &QPushButton::clicked, this, &TfrmUrunListesi::cokluSecimiAktar);
    seciciModu(true);
    resize(640, 520);
}

void TfrmUrunListesi::gosterilirken()
{
    SecimOK = 0;
    // -1 means no multiple selection was transferred.
    SonSecilen = -1;
    cbCoklu->setChecked(false);
    rbTum->setChecked(true);
    seciciModu(true);
    filtrele();
    const QString on = StokKodu.trimmed();
    // The search follows filtrele because the row must be loaded, under the full list, before it
    // can be found.
    if (!on.isEmpty()) liste()->locate(QStringLiteral("STOKKODU"), on);
    cokluPanel_->setVisible(CokluSecim == 1);
    // Called directly because unticking a box that is already clear emits no toggled signal, while
    // CokluSecim may have changed since the last showing.
    cokluSecimModu();
}

void TfrmUrunListesi::kapanirken()
{
    liste()->close();
}

void TfrmUrunListesi::filtrele()
{
    const int tip = rbUrun->isChecked() ? 0 : rbYariMamul->isChecked() ? 1 : -1;
    liste()->setParam(QStringLiteral("TIP"), tip);
    if (liste()->isOpen())
        liste()->refresh();
    else
        liste()->open();
}

void TfrmUrunListesi::cokluSecimModu()
{
    const bool coklu = CokluSecim == 1 && cbCoklu->isChecked();
    izgara()->setSelectionMode(coklu ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    btnAktar->setEnabled(coklu);
}

void TfrmUrunListesi::secimiAl()
{
    StokKodu = sabit(liste()->value(QStringLiteral("STOKKODU")), 33);
    GrupKodu = sabit(liste()->value(QStringLiteral("GRUPKODU")), 33);
    StokCinsi = sabit(liste()->value(QStringLiteral("STOKCINSI")), 66);
    Birim = sabit(liste()->value(QStringLiteral("BIRIM")), 11);
    ReceteID = liste()->value(QStringLiteral("ID")).toInt();
}

void TfrmUrunListesi::cokluSecimiAktar()
{
    const QList<int> satirlar = izgara()->selectedDataSetRows();
    // More than the result holds is refused; the picker stays open with the selection.
    if (satirlar.size() > Kapasite) {
        Dmo->Mesaj(QStringLiteral("En Fazla %1 Ürün Seçilebilir. Lütfen Seçimi Azaltınız...").arg(Kapasite));
        return;
    }
    if (satirlar.isEmpty()) return;
    const int kod = liste()->fieldIndex(QStringLiteral("STOKKODU"));
    for (int s = 0; s < satirlar.size(); ++s)
        Secilenler[size_t(s)] = sabit(liste()->value(satirlar[s], kod), 30);
    // Three selected rows fill indexes 0 to 2 and leave 2 here; entries beyond it may be left from
    // an earlier selection.
    SonSecilen = int(satirlar.size()) - 1;
    // The request is used up here, so a caller must set it again for the next multiple pick.
    CokluSecim = 0;
    secimTamam();
}
