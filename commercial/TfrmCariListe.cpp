/*
 * Lets a caller choose one account: the caller shows the window, then tests SecimOK and reads
 * HesapKodu and Unvani. Each showing starts by clearing these results, and secimiAl fills the code
 * and title from the current row.
 */
#include "TfrmCariListe.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"

#include <QCheckBox>
#include <QTimer>
#include <QVBoxLayout>

TfrmCariListe::TfrmCariListe(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmCariListe"));
    setWindowTitle(QStringLiteral("Müşteri Cari Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    // Multi-selection of the grid only: the picker hands back the one row chosen.
    cokluSecim_ = new QCheckBox(QStringLiteral("Çoklu Seçime İzin Ver"), this);
    govde()->insertWidget(0, cokluSecim_);
    connect(cokluSecim_, &QCheckBox::toggled, this, [this](bool acik) {
        izgara()->setSelectionMode(acik ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
    });
    liste()->setSelectSql(QStringLiteral("SELECT HESAPKODU, UNVANI FROM CARIKARTVIEW ORDER BY HESAPKODU"));
    izgara()->setColumns({{QStringLiteral("HESAPKODU"), QStringLiteral("Cari Kart Kodu")},
                          {QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")}});
    seciciModu(true);
    resize(640, 520);
}

void TfrmCariListe::gosterilirken()
{
    // Old results are wiped before the list opens, so a showing that ends without a choice cannot
    // hand back the account picked the time before.
    SecimOK = 0;
    HesapKodu.clear();
    Unvani.clear();
    seciciModu(true);
    liste()->open();
    izgara()->setFilterTitle(AramaIle ? QStringLiteral("Müşteri Arama") : QStringLiteral("Müşteri Listesi"));
    // The zero timer holds the search dialog back until the event loop runs again, so this method
    // finishes and the list is open before the dialog appears.
    if (AramaIle) QTimer::singleShot(0, izgara(), &kivra::widgets::DataGrid::showFilterDialog);
    AramaIle = false;
}

void TfrmCariListe::kapanirken()
{
    liste()->close();
}

void TfrmCariListe::secimiAl()
{
    HesapKodu = sabit(liste()->value(QStringLiteral("HESAPKODU")), 30);
    Unvani = sabit(liste()->value(QStringLiteral("UNVANI")), 60);
}
