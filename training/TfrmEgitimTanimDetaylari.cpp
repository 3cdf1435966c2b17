/*
 * Shows and edits what hangs on one training code: exam questions, document attachments and
 * trainers, each in its own tab over its own dataset. The caller sets EgitimKodu before the window
 * is shown; gosterilirken then binds it to the three queries and opens questions and trainers,
 * while documents wait for the button. New rows get the same code, so they belong to the training
 * on screen. Edits are allowed or refused by the rights read at showing time.
 */
#include "TfrmEgitimTanimDetaylari.h"
#include "EgitimAraclari.h"

#include "organisation/IzgaraSayfasi.h"
#include "organisation/TfrmPersonelListe.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"
#include "shell/YetkiServisi.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using egitim::sutun;
using kivra::db::DataSet;

TfrmEgitimTanimDetaylari::TfrmEgitimTanimDetaylari(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimTanimDetaylari"));
    setWindowTitle(QStringLiteral("Eğitim Tanım Detayları"));

    dtSoru = new DataSet(this);
    dtSoru->setSelectSql(QStringLiteral(
        "SELECT * FROM EGITIMSORULARI WHERE EGITIMKODU = :EGITIMKODU ORDER BY SORUGRUP, SORUNO, ID"));
    dtSoru->setUpdateTable(QStringLiteral("EGITIMSORULARI"), {QStringLiteral("ID")});
    dtEk = new DataSet(this);
    dtEk->setSelectSql(
        QStringLiteral("SELECT * FROM EGITIMTANIMEKLERI WHERE EGITIMKODU = :EGITIMKODU ORDER BY ID"));
    dtEk->setUpdateTable(QStringLiteral("EGITIMTANIMEKLERI"), {QStringLiteral("ID")});
    dtEgitmen = new DataSet(this);
    // The LEFT JOIN keeps a trainer row even when its SICILNO has no match in PERSONEL; the names
    // are then null. The text is shared by two statements: the list filters by training code, the
    // refresh fetches a single row by its ID.
    const QString egitmenSql = QStringLiteral(
        "SELECT E.ID, E.EGITIMKODU, E.SICILNO, P.ADI, P.SOYADI FROM EGITIMCILER E LEFT JOIN PERSONEL P ON "
        "P.SICILNO = E.SICILNO");
    dtEgitmen->setSelectSql(egitmenSql + QStringLiteral(" WHERE E.EGITIMKODU = :EGITIMKODU ORDER BY E.ID"));
    dtEgitmen->setRefreshSql(egitmenSql + QStringLiteral(" WHERE E.ID = :ID"));
    dtEgitmen->setUpdateTable(QStringLiteral("EGITIMCILER"), {QStringLiteral("ID")});
    // The lambda reads EgitimKodu when a row is inserted, not when the window is built, so it uses
    // the code of the current showing. Without this stamp a new row would not match the WHERE of
    // its own query.
    for (DataSet* d : {dtSoru, dtEk, dtEgitmen})
        connect(d, &DataSet::newRecord, this,
                [this, d] { d->setValue(QStringLiteral("EGITIMKODU"), EgitimKodu); });

    raporMenusu = yaziciEkle({dtSoru, dtEgitmen}, false);

    sayfalar = new QTabWidget(this);
    soruSayfasi = new IzgaraSayfasi(
        dtSoru,
        {sutun("SORUTIPI", "Soru Tipi"), sutun("SORUGRUP", "Soru Grup"), sutun("SORUNO", "Soru No"),
         sutun("SORU", "Soru"), sutun("AGIRLIK", "Soru Ağırlığı / Puan"), sutun("SECENEK", "Seçenekler"),
         sutun("RESIM_1", "Resim 1"), sutun("RESIM_2", "Resim 2"), sutun("RESIM_3", "Resim 3")},
        sayfalar);
    auto* soruKutusu = new QWidget(sayfalar);
    auto* soruDuzen = new QVBoxLayout(soruKutusu);
    soruDuzen->addWidget(kalinBaslik(QStringLiteral("Uzaktan Eğitim Soru ve Cevap Tanımları"), soruKutusu));
    soruDuzen->addWidget(soruSayfasi, 1);
    egitim::notAlani(soruSayfasi->izgara(), QStringLiteral("SECENEK"), QStringLiteral("Seçenekler"));
    for (const char* f : {"RESIM_1", "RESIM_2", "RESIM_3"})
        egitim::resimAlani(soruSayfasi->izgara(), QString::fromLatin1(f));
    sayfalar->addTab(soruKutusu, QStringLiteral("Eğitim ile İlgili Sınav Soruları"));

    auto* ekSayfasi = new QWidget(sayfalar);
    auto* ekDuzen = new QVBoxLayout(ekSayfasi);
    btnEkleriAc = new QPushButton(QStringLiteral("Ekleri Dosyalarını Aç..."), ekSayfasi);
    connect(btnEkleriAc, &QPushButton::clicked, this, &TfrmEgitimTanimDetaylari::ekleriAc);
    ekler = new kivra::pdf::PdfAttachmentPane(dtEk, QStringLiteral("EKTANIMI"), QStringLiteral("EK"),
                                              QStringLiteral("Ek Tanımı"), ekSayfasi);
    // The pane knows nothing of the shell, so its errors and dialogs are routed through Dmo's user
    // interface here.
    ekler->showError = [](const QString& t) { Dmo->ui().error(t); };
    ekler->showDialog = [](QDialog* d) { return Dmo->ui().showModal(d); };
    silmeSorusu(ekler->navigator());
    ekDuzen->addWidget(btnEkleriAc, 0, Qt::AlignLeft);
    ekDuzen->addWidget(ekler, 1);
    sayfalar->addTab(ekSayfasi, QStringLiteral("Eğitim ile İlgili Dokumanları"));

    egitmenSayfasi = new IzgaraSayfasi(
        dtEgitmen, {sutun("SICILNO", "Sicil No"), sutun("ADI", "Adı"), sutun("SOYADI", "Soyadı")}, sayfalar);
    // ADI and SOYADI come from the join with PERSONEL, while updates go to EGITIMCILER, so they
    // change only through the choice of a SICILNO.
    egitmenSayfasi->izgara()->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    egitmenSayfasi->izgara()->setFieldDelegate(
        QStringLiteral("SICILNO"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return egitmenSec(); },
                                             egitmenSayfasi->izgara()));
    sayfalar->addTab(egitmenSayfasi, QStringLiteral("Eğitimin Eğitmen Tanımları"));

    araVeBulEkle(soruSayfasi->izgara());
    govde()->addWidget(sayfalar, 1);
    resize(1000, 600);
}

void TfrmEgitimTanimDetaylari::gosterilirken()
{
    yetki200401_ = Dmo->YetkiOku(YetkiKodu);
    Dmo->YetkiMenu(raporMenusu, YetkiKodu);
    // dtEk is closed and not reopened here, so showCurrent below runs without document rows until
    // ekleriAc is called.
    dtEk->close();
    for (DataSet* d : {dtSoru, dtEk, dtEgitmen})
        d->setParam(QStringLiteral("EGITIMKODU"), EgitimKodu);
    dtSoru->open();
    dtEgitmen->open();
    ekler->showCurrent();
}

void TfrmEgitimTanimDetaylari::kapanirken()
{
    dtSoru->close();
    dtEk->close();
    dtEgitmen->close();
}

// The one gate for all three datasets: they share the definitions' rights under YetkiKodu, not
// rights of FormKodu.
bool TfrmEgitimTanimDetaylari::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    return Dmo->yetkiler().izinVar(yetki200401_, dataSet, operation);
}

void TfrmEgitimTanimDetaylari::ekleriAc()
{
    dtEk->setParam(QStringLiteral("EGITIMKODU"), EgitimKodu);
    dtEk->open();
    ekler->showCurrent();
}

// Returns the text for the edited cell. A cancelled picker or an empty SicilNo gives an empty
// string and leaves dtEgitmen untouched; otherwise kisiyiYaz is given the current row's dataset
// and the picked person.
QString TfrmEgitimTanimDetaylari::egitmenSec()
{
    const TfrmPersonelListe* picker = egitim::personelSec(true);
    if (!picker || picker->SicilNo.isEmpty()) return {};
    return egitim::kisiyiYaz(dtEgitmen, *picker);
}
