/*
 * Lists the extra document register in a read-only grid and passes a row the user activates to the
 * record window for viewing or editing. Each showing closes and reopens the query, so rows stored
 * since the last visit appear, and closing the window closes the query again. Nothing is written
 * from here: ac() moves the dataset to the activated row, hands that row's ID over, and re-reads
 * the list once the record window returns.
 */
#include "TfrmExtraDokuman.h"
#include "TfrmExtraYeniDokuman.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QVBoxLayout>

TfrmExtraDokuman::TfrmExtraDokuman(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmExtraDokuman"));
    setWindowTitle(QStringLiteral("Extra Dokuman Listesi"));
    araVeBulEkle();
    yaziciEkle();
    // Both the dataset and, further down, the grid refuse edits; changes to a record go through
    // TfrmExtraYeniDokuman, which holds the guards and the save logic.
    liste()->setReadOnly(true);
    liste()->setSelectSql(QStringLiteral("SELECT * FROM DOKUMANEXTRALISTESI ORDER BY DOKUMANKODU, ID"));
    izgara()->setColumns({{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                          {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tip")},
                          {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grup")},
                          {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                          {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                          {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                          {QStringLiteral("REVIZYONNO"), QStringLiteral("Revizyon No")},
                          {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                          {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("IPTALTARIHI"), QStringLiteral("İptal Tarihi")},
                          {QStringLiteral("SORUMLU"), QStringLiteral("Sorumlu")},
                          {QStringLiteral("ARSIVSURESI"), QStringLiteral("Arşiv Süresi")},
                          {QStringLiteral("SAKLAMASURESI"), QStringLiteral("Saklama Süresi")},
                          {QStringLiteral("ARSIVKODU"), QStringLiteral("Arşiv Kodu")},
                          {QStringLiteral("ARSIVYERI"), QStringLiteral("Arşiv Yeri")},
                          {QStringLiteral("GUNCELTARIH"), QStringLiteral("Güncel Tarih")},
                          {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")},
                          {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")}});
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int satir) { ac(satir); });
    auto* kutu = new QGroupBox(QStringLiteral("Extra Dokuman Listesi"), this);
    auto* l = new QVBoxLayout(kutu);
    // The grid already exists in the base form, so it is moved into the group box here instead of
    // being created.
    izgara()->setParent(kutu);
    l->addWidget(izgara());
    govde()->addWidget(kutu, 1);
    resize(1200, 560);
}

void TfrmExtraDokuman::gosterilirken()
{
    liste()->close();
    liste()->open();
}

void TfrmExtraDokuman::kapanirken()
{
    liste()->close();
}

void TfrmExtraDokuman::ac(int satir)
{
    // The row has to become current before ID is read below, because value() takes no row
    // argument. A negative row or a refused move opens nothing.
    if (satir < 0 || !liste()->setCurrentRow(satir)) return;
    auto* w = Dmo->form<TfrmExtraYeniDokuman>();
    // Mode and id are set before the window is shown, since its gosterilirken() reads both to
    // decide between appending a row and locating KayitID.
    w->GirisModu = 2;
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
    // What the record window changed shows at once.
    liste()->refresh();
}
