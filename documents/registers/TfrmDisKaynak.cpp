/*
 * Shows the register of externally sourced documents in one editable grid and writes changes back
 * to DOKUMANDISKAYNAK. The constructor sets up the query, the update target, the defaults of a new
 * row and the grid, all on the dataset and grid supplied by the base list form. Data is loaded
 * when the window is shown and released when it closes. The person in charge is chosen through a
 * picker that writes into the same dataset the grid displays.
 */
#include "TfrmDisKaynak.h"
#include "KayitYardimcisi.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmDisKaynak::TfrmDisKaynak(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDisKaynak"));
    setWindowTitle(QStringLiteral("Dış Kaynaklı Dokuman Listesi"));
    yalnizCikistaSor();
    araVeBulEkle();
    yaziciEkle();
    DataSet* d = liste();
    // The left join keeps a document in the list even when TAKIPSORUMLUSU is empty or matches no
    // SICILNO in PERSONEL; ADI and SOYADI are then null.
    d->setSelectSql(QStringLiteral(
        "SELECT K.ID, K.DOKUMANKODU, K.DOKUMANTANIMI, K.MENSEI, K.TAKIPSORUMLUSU, P.ADI, P.SOYADI, "
        "K.GELECEKKONTROLTARIHI, K.SONKONTROLTARIHI, K.YAYINTARIHI, K.REVIZYONNO, K.REVIZYONTARIHI, "
        "K.ACIKLAMA, "
        "K.KAYNAK FROM DOKUMANDISKAYNAK K LEFT JOIN PERSONEL P ON P.SICILNO = K.TAKIPSORUMLUSU ORDER BY "
        "K.ID"));
    // The query reads two tables, so the table to write and its key are named explicitly. Edits go
    // to DOKUMANDISKAYNAK by ID, and PERSONEL is only read.
    d->setUpdateTable(QStringLiteral("DOKUMANDISKAYNAK"), {QStringLiteral("ID")});
    d->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOKUMANDISKAYNAK_ID"));
    // A new row starts as checked today, with the next check 360 days later, not a calendar year:
    // a row added on 1 January of a non-leap year is due on 27 December. Both are ordinary values
    // the user can change before saving.
    connect(d, &DataSet::newRecord, this, [d] {
        const QDate bugun = QDate::currentDate();
        d->setValue(QStringLiteral("SONKONTROLTARIHI"), bugun);
        d->setValue(QStringLiteral("GELECEKKONTROLTARIHI"), bugun.addDays(360));
    });
    izgara()->setColumns({{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                          {QStringLiteral("DOKUMANTANIMI"), QStringLiteral("Dokuman Tanımı")},
                          {QStringLiteral("MENSEI"), QStringLiteral("Menşei")},
                          {QStringLiteral("TAKIPSORUMLUSU"), QStringLiteral("Takip Sorumlu")},
                          {QStringLiteral("ADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                          {QStringLiteral("GELECEKKONTROLTARIHI"), QStringLiteral("Gelecek Kontrol Tarihi")},
                          {QStringLiteral("SONKONTROLTARIHI"), QStringLiteral("Son Kontrol Tarihi")},
                          {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                          {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                          {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")}});
    izgara()->setEditable(true);
    // These two columns come from the joined PERSONEL row, not from the table being updated, so
    // they can't be edited here. They change by choosing another TAKIPSORUMLUSU.
    izgara()->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // The callback ignores the index and works on the dataset's current row. sorumluSec writes the
    // pick into the dataset, and the text is read back afterwards, so the editor gets the new
    // value, or the old one if nothing was picked.
    izgara()->setFieldDelegate(QStringLiteral("TAKIPSORUMLUSU"),
                               new kivra::widgets::EllipsisDelegate(
                                   [this](const QModelIndex&) {
                                       sorumluSec();
                                       return liste()->text(QStringLiteral("TAKIPSORUMLUSU"));
                                   },
                                   izgara()));
    auto* kutu = new QGroupBox(QStringLiteral("Dış Kaynaklı Dokuman Listesi"), this);
    auto* l = new QVBoxLayout(kutu);
    auto* gezgin = kayitGezgini(kutu, d);
    silmeSorusu(gezgin, kayitlar::silmeSorusu());
    l->addWidget(gezgin, 0, Qt::AlignHCenter);
    // The grid is created by the base form, so it is moved into the group box before being laid
    // out there.
    izgara()->setParent(kutu);
    l->addWidget(izgara());
    govde()->addWidget(kutu, 1);
    resize(1250, 560);
}

void TfrmDisKaynak::gosterilirken()
{
    // Closing first makes the query run again each time the window is shown, so changes made
    // elsewhere since the last time appear.
    liste()->close();
    liste()->open();
}

void TfrmDisKaynak::kapanirken()
{
    liste()->close();
}

void TfrmDisKaynak::sorumluSec()
{
    // The picker fills a row of the open dataset; with the dataset closed there is no row to
    // receive the pick.
    if (!liste()->isOpen()) return;
    TfrmPersonelListe::satiraSec(liste(), QStringLiteral("TAKIPSORUMLUSU"));
}
