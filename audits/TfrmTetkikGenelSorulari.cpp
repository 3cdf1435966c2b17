/*
 * Lists the audit question bank for upkeep and, in transfer mode, lets a caller take questions
 * from it. Picked rows go into Secilenler, with SonSecilen as the last used index, while a
 * transfer of the filtered rows sets AktarimTuru to 1 and keeps their ids when the window closes.
 * The caller reads secilenIdler or filtreliSatirIdleri after the window is closed and calls
 * satirlariBirak when done.
 */
#include "TfrmTetkikGenelSorulari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>

TfrmTetkikGenelSorulari::TfrmTetkikGenelSorulari(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTetkikGenelSorulari"));
    setWindowTitle(QStringLiteral("Tetkik Genel Soru Bankası"));
    cbCoklu_ = new QCheckBox(QStringLiteral("Çoklu Seçim Açık"), this);
    aktar_ = dugmeEkle(QStringLiteral("Çoklu Seçilenleri Aktar"));
    filtreli_ = dugmeEkle(QStringLiteral("Filtrelenmiş Kayıtları Aktar..."));
    araVeBulEkle();
    rapor_ = yaziciEkle();
    gezginEkle();
    govde()->insertWidget(0, cbCoklu_);

    auto* ds = liste();
    // ID settles the order among questions with the same number.
    ds->setSelectSql(
        QStringLiteral("SELECT ID, SORUNO, STANDARTMADDESI, STANDARTTANIMI, SORU, SORUNOTLARI FROM "
                       "TETKIKSORULISTESI ORDER BY SORUNO, ID"));
    ds->setUpdateTable(QStringLiteral("TETKIKSORULISTESI"), {QStringLiteral("ID")});
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKSORU_ID"));
    izgara()->setColumns({{QStringLiteral("SORUNO"), QStringLiteral("Soru No")},
                          {QStringLiteral("STANDARTMADDESI"), QStringLiteral("Standart Maddesi")},
                          {QStringLiteral("STANDARTTANIMI"), QStringLiteral("Standart Tanımı")},
                          {QStringLiteral("SORU"), QStringLiteral("Soru")},
                          {QStringLiteral("SORUNOTLARI"), QStringLiteral("Soru ile İlgili Notlar")}});
    // The grid itself sets no upper limit; the cap in the message is applied by
    // cokluSecilenleriAktar.
    connect(cbCoklu_, &QCheckBox::toggled, this, [this](bool acik) {
        izgara()->setSelectionMode(acik ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
        if (acik) Dmo->Mesaj(QStringLiteral("Ctrl tuşuna basarak en fazla 30 tane seçim yapabilirsiniz..."));
    });
    connect(aktar_, &QAction::triggered, this, &TfrmTetkikGenelSorulari::cokluSecilenleriAktar);
    connect(filtreli_, &QAction::triggered, this, &TfrmTetkikGenelSorulari::filtrelenmisleriAktar);
    resize(980, 560);
}

void TfrmTetkikGenelSorulari::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    AktarimTuru = 0;
    SonSecilen = -1;
    Secilenler.fill(QString());
    cbCoklu_->setChecked(false);
    // Unticking the box emits toggled only if it was ticked, so single selection is also set here
    // directly.
    izgara()->setSelectionMode(QAbstractItemView::SingleSelection);
    const bool aktarim = GirisModu == Aktarim;
    seciciModu(aktarim);
    if (auto* nav = gezginEkle()) nav->setVisible(!aktarim);
    aktar_->setEnabled(aktarim);
    filtreli_->setEnabled(aktarim);
    liste()->close();
    liste()->open();
}

void TfrmTetkikGenelSorulari::kapanirken()
{
    // A transfer of the filtered rows keeps them for the caller, who walks them and then lets them go.
    filtreIdleri_.clear();
    // Has to run before the list is closed, because the ids are read from its rows.
    if (GirisModu == Aktarim && SecimOK == 1 && AktarimTuru == 1) filtreIdleri_ = gorunenIdler();
    liste()->close();
}

void TfrmTetkikGenelSorulari::secimiAl()
{
    // A double click in the transfer picker hands back the row it was made on.
    Secilenler.fill(QString());
    Secilenler[0] = liste()->text(QStringLiteral("ID"));
    SonSecilen = 0;
    AktarimTuru = 0;
}

void TfrmTetkikGenelSorulari::cokluSecilenleriAktar()
{
    if (GirisModu != Aktarim) return;
    Secilenler.fill(QString());
    const QList<int> satirlar = izgara()->selectedDataSetRows();
    int n = 0;
    // Only rows that map to a record use a slot: rows 4, -1, 7 fill slots 0 and 1.
    for (int satir : satirlar) {
        if (n == EnFazla) break; // only the first 30 are taken
        if (satir < 0) continue;
        Secilenler[size_t(n++)] = liste()->value(satir, liste()->fieldIndex(QStringLiteral("ID"))).toString();
    }
    // Index of the last filled slot, so 1 for two questions and -1 when nothing was selected.
    SonSecilen = n - 1;
    AktarimTuru = 0;
    secimTamam();
}

void TfrmTetkikGenelSorulari::filtrelenmisleriAktar()
{
    if (GirisModu != Aktarim) return;
    SecimOK = 1;
    AktarimTuru = 1;
}

QList<int> TfrmTetkikGenelSorulari::filtreliSatirIdleri() const
{
    // While the list is open this follows the present filter; afterwards it returns what
    // kapanirken kept.
    return liste()->isOpen() ? gorunenIdler() : filtreIdleri_;
}

QList<int> TfrmTetkikGenelSorulari::gorunenIdler() const
{
    QList<int> idler;
    const int sutun = liste()->fieldIndex(QStringLiteral("ID"));
    // Walks the grid's model, not the data set, so filtered-out rows are left out and the ids come
    // in displayed order. Rows without a record behind them give a negative index and are skipped.
    for (int r = 0; r < izgara()->model()->rowCount(); ++r) {
        const int satir = izgara()->dataSetRow(r);
        if (satir >= 0) idler << liste()->value(satir, sutun).toInt();
    }
    return idler;
}

QList<int> TfrmTetkikGenelSorulari::secilenIdler() const
{
    QList<int> idler;
    // SonSecilen is inclusive, and -1 skips the loop and gives an empty list.
    for (int i = 0; i <= SonSecilen && i < EnFazla; ++i)
        if (!Secilenler[size_t(i)].isEmpty()) idler << Secilenler[size_t(i)].toInt();
    return idler;
}

void TfrmTetkikGenelSorulari::satirlariBirak()
{
    // After this filtreliSatirIdleri returns nothing until the next transfer.
    filtreIdleri_.clear();
    liste()->close();
}
