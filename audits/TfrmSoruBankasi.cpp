/*
 * Maintains audit questions on two tabs: question sets per department with their questions, and
 * questions per process. Each tab is a master and detail pair of data sets, with the processes
 * read-only. Department questions are typed in or copied from the general bank by the two transfer
 * methods, which write through helper functions on the set's connection and then refresh
 * dtSorular. A parent row has to be stored before a question can hang on it; islemeIzinVar and
 * both transfer methods check this through ustKayitHazir.
 */
#include "TfrmSoruBankasi.h"
#include "DenetimSecimleri.h"
#include "TfrmTetkikGenelSorulari.h"
#include "rules/DenetimKurallari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

using denetim::kutu;
using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// Has no WHERE or ORDER BY, so that the list query and the single-row query can both extend it.
// The LEFT JOIN keeps a set whose department code is not in DEPARTMAN; its name is then null.
const QString kSetler =
    QStringLiteral("SELECT S.ID, S.DEPARTMANKODU, D.DEPARTMANTANIMI, S.ACIKLAMA FROM "
                   "TETKIKBOLUMSORU S LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = S.DEPARTMANKODU");
} // namespace

TfrmSoruBankasi::TfrmSoruBankasi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSoruBankasi"));
    setWindowTitle(QStringLiteral("Tetkik Soru Bankası"));
    yalnizCikistaSor();

    dtSetler = new DataSet(this);
    dtSetler->setSelectSql(kSetler + QStringLiteral(" ORDER BY S.DEPARTMANKODU"));
    // Reads one set by its key with the same join, so the department name comes along with the
    // row.
    dtSetler->setRefreshSql(kSetler + QStringLiteral(" WHERE S.ID = :ID"));
    dtSetler->setUpdateTable(QStringLiteral("TETKIKBOLUMSORU"), {QStringLiteral("ID")});
    dtSetler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKSORU_ID"));

    dtSorular = new DataSet(this);
    dtSorular->setSelectSql(
        QStringLiteral("SELECT ID, SORUID, BOLUM, STANDARTMADDESI, STANDARTTANIMI, SORUNO, SORU, "
                       "SORUNOTU FROM TETKIKSORUBANKASI WHERE SORUID = :ID ORDER BY SORUNO, ID"));
    dtSorular->setUpdateTable(QStringLiteral("TETKIKSORUBANKASI"), {QStringLiteral("ID")});
    // Sets, department questions and process questions draw their IDs from the same generator. The
    // numbers within one table can therefore have gaps, and resetting the generator for one table
    // would affect the other two.
    dtSorular->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKSORU_ID"));
    // The link feeds the set's ID to the parameter :ID, which the query compares with SORUID. For
    // the set with ID 12 the grid holds the questions whose SORUID is 12, whatever their own IDs
    // are.
    dtSorular->setMaster(dtSetler, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtSorular, &DataSet::newRecord, this, [this] {
        dtSorular->setValue(QStringLiteral("SORUID"), dtSetler->value(QStringLiteral("ID")));
        // TfrmTetkikBolumceSoru finds questions by this column and not by SORUID, so a row without
        // it would be absent there.
        dtSorular->setValue(QStringLiteral("BOLUM"), dtSetler->value(QStringLiteral("DEPARTMANKODU")));
    });

    dtSurecler = new DataSet(this);
    dtSurecler->setSelectSql(
        QStringLiteral("SELECT S.ID, S.SURECKODU, S.SURECGRUPKODU, T.SURECTANIMI FROM SURECLER S "
                       "LEFT JOIN SURECTANIMLARI T ON T.SURECKODU = S.SURECGRUPKODU "
                       "ORDER BY S.SURECKODU"));
    // Processes serve only as masters in this window, which is why their grid has no navigator and
    // is not editable.
    dtSurecler->setReadOnly(true);
    dtSurecSorulari = new DataSet(this);
    dtSurecSorulari->setSelectSql(QStringLiteral(
        "SELECT ID, SORUID, SURECKODU, SURECGRUPKODU, STANDARTMADDESI, STANDARTTANIMI, SORUNO, SORU FROM "
        "TETKIKSURECSORULARI WHERE SORUID = :ID ORDER BY SORUNO, ID"));
    dtSurecSorulari->setUpdateTable(QStringLiteral("TETKIKSURECSORULARI"), {QStringLiteral("ID")});
    dtSurecSorulari->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKSORU_ID"));
    dtSurecSorulari->setMaster(dtSurecler, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // The process codes are copied along with the link ID, because the select reads them from the
    // question's own row and not through a join.
    connect(dtSurecSorulari, &DataSet::newRecord, this, [this] {
        dtSurecSorulari->setValue(QStringLiteral("SORUID"), dtSurecler->value(QStringLiteral("ID")));
        dtSurecSorulari->setValue(QStringLiteral("SURECKODU"),
                                  dtSurecler->value(QStringLiteral("SURECKODU")));
        dtSurecSorulari->setValue(QStringLiteral("SURECGRUPKODU"),
                                  dtSurecler->value(QStringLiteral("SURECGRUPKODU")));
    });

    rapor_ = yaziciEkle({dtSetler, dtSorular});
    // The process tab has a report with a code of its own, so gosterilirken sets its rights apart
    // from those of the first report.
    surecRapor_ = new RaporMenusu(SurecRaporKodu, this);
    surecRapor_->setVeriKumeleri({dtSurecler, dtSurecSorulari});
    surecRapor_->baglan(dugmeEkle(QStringLiteral("Süreç Soruları Raporu")));

    gridSetler_ = new DataGrid(this);
    gridSetler_->setDataSet(dtSetler);
    gridSetler_->setColumns({{QStringLiteral("DEPARTMANKODU"), QStringLiteral("Departman Kodu")},
                             {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman Tanımı")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    // The name comes from DEPARTMAN through the join and not from the set's own table, so
    // departmanSec fills it and it cannot be typed.
    gridSetler_->setReadOnlyFields({QStringLiteral("DEPARTMANTANIMI")});
    // The callback returns the picked code, or an empty string when there is no pick to apply.
    gridSetler_->setFieldDelegate(QStringLiteral("DEPARTMANKODU"),
                                  new kivra::widgets::EllipsisDelegate(
                                      [this](const QModelIndex&) { return departmanSec(); }, gridSetler_));
    gridSorular_ = new DataGrid(this);
    gridSorular_->setDataSet(dtSorular);
    gridSorular_->setColumns({{QStringLiteral("STANDARTMADDESI"), QStringLiteral("Standart Maddesi")},
                              {QStringLiteral("STANDARTTANIMI"), QStringLiteral("Standart Tanımı")},
                              {QStringLiteral("SORUNO"), QStringLiteral("Soru No")},
                              {QStringLiteral("SORU"), QStringLiteral("Soru")},
                              {QStringLiteral("SORUNOTU"), QStringLiteral("Soru ile İlgili Notlar")}});
    gridSurecler_ = new DataGrid(this);
    gridSurecler_->setDataSet(dtSurecler);
    gridSurecler_->setColumns({{QStringLiteral("SURECKODU"), QStringLiteral("Süreç Kodu")},
                               {QStringLiteral("SURECGRUPKODU"), QStringLiteral("Süreç Grup Kodu")},
                               {QStringLiteral("SURECTANIMI"), QStringLiteral("Süreç Tanımı")}});
    gridSurecler_->setEditable(false);
    gridSurecler_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridSurecSorulari_ = new DataGrid(this);
    gridSurecSorulari_->setDataSet(dtSurecSorulari);
    gridSurecSorulari_->setColumns({{QStringLiteral("STANDARTMADDESI"), QStringLiteral("Standart Maddesi")},
                                    {QStringLiteral("STANDARTTANIMI"), QStringLiteral("Standart Tanımı")},
                                    {QStringLiteral("SORUNO"), QStringLiteral("Soru No")},
                                    {QStringLiteral("SORU"), QStringLiteral("Soru")}});
    for (DataGrid* g : {gridSetler_, gridSorular_, gridSurecSorulari_})
        g->setEditable(true);
    // A double click in any of the grids closes the window.
    for (DataGrid* g : {gridSetler_, gridSorular_, gridSurecler_, gridSurecSorulari_})
        connect(g, &QAbstractItemView::doubleClicked, this, [this] { close(); });

    auto* tumu = new QPushButton(QStringLiteral("Soru Bankasındaki Tüm Sorulaı Aktar"), this);
    auto* secili = new QPushButton(QStringLiteral("Sadece Seçili Soruları Aktar"), this);
    connect(tumu, &QPushButton::clicked, this, &TfrmSoruBankasi::tumSorulariAktar);
    connect(secili, &QPushButton::clicked, this, &TfrmSoruBankasi::seciliSorulariAktar);
    auto* soruKutusu =
        kutu(QStringLiteral("Tetkik Soru Bankası"), kayitGezgini(this, dtSorular), gridSorular_);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(tumu);
    dugmeler->addWidget(secili);
    dugmeler->addStretch(1);
    // The cast relies on kutu giving its box a QVBoxLayout; with another layout type this would be
    // undefined behaviour.
    static_cast<QVBoxLayout*>(soruKutusu->layout())->addLayout(dugmeler);

    auto* departman = new QSplitter(Qt::Horizontal);
    departman->addWidget(kutu(QStringLiteral("Bölümler"), kayitGezgini(this, dtSetler), gridSetler_));
    departman->addWidget(soruKutusu);
    departman->setStretchFactor(0, 2);
    departman->setStretchFactor(1, 5);
    departman->setSizes({420, 760});
    auto* surec = new QSplitter(Qt::Horizontal);
    surec->addWidget(kutu(QStringLiteral("Süreçler"), nullptr, gridSurecler_));
    surec->addWidget(
        kutu(QStringLiteral("Süreç Soruları"), kayitGezgini(this, dtSurecSorulari), gridSurecSorulari_));
    surec->setStretchFactor(0, 2);
    surec->setStretchFactor(1, 5);
    surec->setSizes({420, 760});
    sekmeler_ = new QTabWidget(this);
    sekmeler_->addTab(departman, QStringLiteral("Departman Bazında Sorular..."));
    sekmeler_->addTab(surec, QStringLiteral("Süreç Bazında Sorular..."));
    govde()->addWidget(sekmeler_, 1);
    resize(1200, 700);
}

void TfrmSoruBankasi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    Dmo->YetkiMenu(surecRapor_, SurecRaporKodu);
    // Each master stands before its detail in this list, since the detail query needs the master's
    // current row. kapanirken goes through the sets backwards.
    for (DataSet* ds : {dtSetler, dtSorular, dtSurecler, dtSurecSorulari})
        ds->open();
}

void TfrmSoruBankasi::kapanirken()
{
    for (DataSet* ds : {dtSurecSorulari, dtSurecler, dtSorular, dtSetler})
        ds->close();
}

bool TfrmSoruBankasi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (operation != DataSet::Operation::Insert) return true;
    // Finds the parent of the set being inserted into: dtSetler for dtSorular and dtSurecler for
    // dtSurecSorulari. A new department set has no parent, so it needs no further check.
    DataSet* ust = dataSet == dtSorular ? dtSetler : dataSet == dtSurecSorulari ? dtSurecler : nullptr;
    if (!ust) return true;
    // A question hangs on a stored set (or process): a set still being typed is posted first.
    return ustKayitHazir(ust, dataSet == dtSorular ? QStringLiteral("Önce Departmanı Kaydediniz...")
                                                   : QStringLiteral("Önce Süreci Seçiniz..."));
}

// Lets the user choose a department for the current set and returns its code, or an empty string
// when nothing was chosen or the row could not be changed. The code is also written to the data
// set here, not just returned to the editor.
QString TfrmSoruBankasi::departmanSec()
{
    const auto s = denetim::departman();
    if (!s.secildi) return {};
    // A set already being edited is used as it is. Otherwise the current row goes into edit, or a
    // row is appended when there is no current one; if that is refused, the choice is dropped.
    if (!dtSetler->isEditing() && !(dtSetler->currentRow() >= 0 ? dtSetler->edit() : dtSetler->append()))
        return {};
    dtSetler->setValue(QStringLiteral("DEPARTMANKODU"), s.kod);
    // The join supplies the name only when the row is read from the database, so it is set by hand
    // to match the new code at once.
    dtSetler->setValue(QStringLiteral("DEPARTMANTANIMI"), Dmo->DepartmanSicil(s.kod).DT);
    return s.kod;
}

// Copies the general bank into the current set. The set must be stored first, because its ID is
// handed to the copy; then come the user's consent, with No as the default, and the insert right.
// A failure at one of these steps ends the method before the copy.
void TfrmSoruBankasi::tumSorulariAktar()
{
    if (!ustKayitHazir(dtSetler)) return;
    if (Dmo->ui().question(
            QStringLiteral(
                "Tetkik Soru Bankasındaki Tüm Soruları Seçili Departman için Aktarmak İstermisiniz..?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Calling the base version checks the insert without repeating the parent check of the
    // override, which was done at the top. It is needed because the copy gets just a connection,
    // an ID and a code, and so does not insert through dtSorular.
    if (!KivraForm::islemeIzinVar(dtSorular, DataSet::Operation::Insert)) return;
    if (!denetim::genelBankayiAktar(dtSetler->connectionName(), dtSetler->value(QStringLiteral("ID")).toInt(),
                                    dtSetler->text(QStringLiteral("DEPARTMANKODU"))))
        return;
    // The rows were written outside the data set, so they appear in the grid only after it is read
    // again.
    dtSorular->refresh();
}

// Opens the general bank in transfer mode and copies the questions chosen there into the current
// set. The mode has to be set before the bank is opened, and the results are read after it
// returns.
void TfrmSoruBankasi::seciliSorulariAktar()
{
    if (!ustKayitHazir(dtSetler)) return;
    auto* banka = Dmo->form<TfrmTetkikGenelSorulari>();
    banka->GirisModu = TfrmTetkikGenelSorulari::Aktarim;
    yetkiyleAc(banka);
    QList<int> idler;
    // A choice counts only when SecimOK is 1. AktarimTuru 1 then takes the rows that pass the
    // filter, and another value takes the picked ones. With SecimOK 0 the list stays empty and the
    // method ends below without a change.
    if (banka->SecimOK == 1)
        idler = banka->AktarimTuru == 1 ? banka->filtreliSatirIdleri() : banka->secilenIdler();
    // Must stay after the ids are read, and runs even when nothing was chosen.
    banka->satirlariBirak();
    if (idler.isEmpty()) return;
    if (!KivraForm::islemeIzinVar(dtSorular, DataSet::Operation::Insert)) return;
    // A negative result means the copy failed, and the grid is left as it is. Zero or more leads
    // to the refresh.
    if (denetim::sorulariKopyala(dtSetler->connectionName(), dtSetler->value(QStringLiteral("ID")).toInt(),
                                 idler) < 0)
        return;
    dtSorular->refresh();
}
