/*
 * Lists the customer return documents read-only and opens the chosen one in the return entry
 * window. Activating a grid row makes it current in the data set, and belgeAc then passes its ID
 * to TfrmMusteriIadeAnaliz and refreshes the list.
 */
#include "TfrmMusteriIadeListesi.h"
#include "TfrmMusteriIadeAnaliz.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

TfrmMusteriIadeListesi::TfrmMusteriIadeListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMusteriIadeListesi"));
    setWindowTitle(QStringLiteral("Müşteri İade Listesi"));
    araVeBulEkle();
    raporMenusuEkle({liste()});
    liste()->setSelectSql(QStringLiteral(
        "SELECT I.ID, I.MUSTERIKODU, C.UNVANI AS MUSTERIADI, I.TARIH, I.OZELKODI, I.OZELKODII, I.ACIKLAMA, "
        "I.EVRAKNO FROM MUSTERIIADE I LEFT JOIN CARIKART C ON C.HESAPKODU = I.MUSTERIKODU ORDER BY I.ID"));
    izgara()->setColumns({{QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                          {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Tanımı")},
                          {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                          {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                          {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")}});
    izgara()->setLayoutKey(QStringLiteral("MusteriIadeListesi"));
    seciciModu(false);
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste()->setReadOnly(true);
    // belgeAc reads from the data set and not from the grid, so the activated row has to become
    // current first. If that fails, nothing is opened.
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        if (liste()->setCurrentRow(row)) belgeAc();
    });
    resize(1100, 600);
}

void TfrmMusteriIadeListesi::gosterilirken()
{
    liste()->open();
}

void TfrmMusteriIadeListesi::kapanirken()
{
    liste()->close();
}

void TfrmMusteriIadeListesi::belgeAc()
{
    // An empty list has no current row. The method is public, so it checks this itself and does
    // not rely on a row having been activated.
    if (liste()->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmMusteriIadeAnaliz>();
    // Mode and ID must be set before the window opens, because it reads both while being shown to
    // find the document.
    w->GirisModu = 2;
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
    // This list has its own copy of the data, so changes made in the document appear here only
    // after it is read again.
    liste()->refresh();
}
