/*
 * Shows the personnel beside the documents handed out to the selected person and lets those
 * handouts be edited. dtPersonel is the master of dtDagitim, so the person chosen on the left
 * determines both the rows shown and the owner of new ones. Rows come either from dokumanSec,
 * which fills a single row through the dataset, or from personelListesindenAktar, which copies
 * another person's list with direct SQL and then reloads. One class serves two form codes, and the
 * code passed to the constructor is handed on to the base form.
 */
#include "TfrmDokumanDagitim.h"
#include "KayitYardimcisi.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using kivra::db::DataSet;

// formKodu is 1150 by default, and TfrmDokumanDagitim1 passes 25003. Inside this class FormKodu
// always means 1150, so the comparison in the printer call below is true for the first window and
// false for the second.
TfrmDokumanDagitim::TfrmDokumanDagitim(QWidget* parent, int formKodu)
    : KivraForm(formKodu, parent), dtPersonel(new DataSet(this)), dtDagitim(new DataSet(this))
{
    setObjectName(QStringLiteral("frmDokumanDagitim"));
    setWindowTitle(QStringLiteral("Dokuman Dağıtım Listesi"));
    yalnizCikistaSor();
    // The first window's printer follows the printer switch; the second's follows only its rights.
    yaziciEkle({dtPersonel, dtDagitim}, formKodu == FormKodu);

    dtPersonel->setReadOnly(true);
    dtPersonel->setSelectSql(
        QStringLiteral("SELECT SICILNO, ADI, SOYADI, GOREVI FROM PERSONEL ORDER BY SICILNO"));
    // DOKUMANADI is looked up in DOKUMANLAR by document code. The left join keeps a handout whose
    // code has no match there and leaves its name null.
    dtDagitim->setSelectSql(QStringLiteral(
        "SELECT G.ID, G.DOKUMANKODU, G.DAGITIMTARIHI, G.REVIZYONNO, G.REVIZYONTARIHI, G.YAYINTARIHI, "
        "G.SICILNO, D.DOKUMANADI FROM DOKUMANDAGITIMLISTESI G LEFT JOIN DOKUMANLAR D ON "
        "D.DOKUMANKODU = G.DOKUMANKODU WHERE G.SICILNO = :SICILNO ORDER BY G.ID"));
    dtDagitim->setUpdateTable(QStringLiteral("DOKUMANDAGITIMLISTESI"), {QStringLiteral("ID")});
    dtDagitim->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOKUMANDAGITIMLISTESI_ID"));
    // Binds :SICILNO to the selected person, so the right-hand list follows the selection on the
    // left.
    dtDagitim->setMaster(dtPersonel, {{QStringLiteral("SICILNO"), QStringLiteral("SICILNO")}});
    // SICILNO has no column in the grid, so the user can't enter it. Without this line a new
    // handout would belong to nobody and would not match the query's SICILNO condition on the next
    // load.
    connect(dtDagitim, &DataSet::newRecord, this, [this] {
        dtDagitim->setValue(QStringLiteral("SICILNO"), dtPersonel->value(QStringLiteral("SICILNO")));
    });

    QWidget* solKutu = nullptr;
    izgaraPersonel = kayitlar::izgaraKutusu(this, QStringLiteral("Personel Listesi"), dtPersonel,
                                            {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                             {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                             {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                             {QStringLiteral("GOREVI"), QStringLiteral("Görevi")}},
                                            &solKutu);
    izgaraPersonel->setEditable(false);
    izgaraPersonel->setSelectionBehavior(QAbstractItemView::SelectRows);
    araVeBulEkle(izgaraPersonel);

    auto* sagKutu = new QGroupBox(QStringLiteral("Personele Dağıtılmış Dokuman Listesi"), this);
    auto* sl = new QVBoxLayout(sagKutu);
    auto* ust = new QHBoxLayout;
    auto* aktar = new QPushButton(QStringLiteral("Personel Listesinden Aktar"), sagKutu);
    auto* suz = new QPushButton(QStringLiteral("Süz"), sagKutu);
    gezgin = kayitGezgini(sagKutu, dtDagitim);
    silmeSorusu(gezgin, kayitlar::silmeSorusu());
    ust->addWidget(aktar);
    ust->addWidget(suz);
    ust->addWidget(gezgin);
    ust->addStretch(1);
    sl->addLayout(ust);
    izgaraDagitim = new kivra::widgets::DataGrid(sagKutu);
    izgaraDagitim->setDataSet(dtDagitim);
    izgaraDagitim->setColumns({{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                               {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Tanımı")},
                               {QStringLiteral("DAGITIMTARIHI"), QStringLiteral("Dağıtım Tarihi")},
                               {QStringLiteral("REVIZYONNO"), QStringLiteral("Revizyon No")},
                               {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                               {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")}});
    izgaraDagitim->setEditable(true);
    // The name belongs to DOKUMANLAR, not to the table updated here; it follows from the document
    // code.
    izgaraDagitim->setReadOnlyFields({QStringLiteral("DOKUMANADI")});
    // dokumanSec works on the dataset's current row and fills several fields at once. Only the
    // code is returned to the cell editor, read back from the dataset so that a cancelled pick
    // leaves the old code in place.
    izgaraDagitim->setFieldDelegate(QStringLiteral("DOKUMANKODU"),
                                    new kivra::widgets::EllipsisDelegate(
                                        [this](const QModelIndex&) {
                                            dokumanSec();
                                            return dtDagitim->text(QStringLiteral("DOKUMANKODU"));
                                        },
                                        izgaraDagitim));
    sl->addWidget(izgaraDagitim);
    connect(aktar, &QPushButton::clicked, this, [this] { personelListesindenAktar(); });
    connect(suz, &QPushButton::clicked, izgaraDagitim, &kivra::widgets::DataGrid::showFilterDialog);

    auto* bolen = new QSplitter(Qt::Horizontal, this);
    bolen->addWidget(solKutu);
    bolen->addWidget(sagKutu);
    bolen->setStretchFactor(0, 2);
    bolen->setStretchFactor(1, 3);
    govde()->addWidget(bolen, 1);
    resize(1200, 620);
}

void TfrmDokumanDagitim::gosterilirken()
{
    // Personnel is opened first, because the handout query needs the current person's SICILNO.
    // Reopening also picks up changes made since the window was last shown.
    dtPersonel->close();
    dtPersonel->open();
    dtDagitim->close();
    dtDagitim->open();
}

void TfrmDokumanDagitim::kapanirken()
{
    dtDagitim->close();
    dtPersonel->close();
}

void TfrmDokumanDagitim::dokumanSec()
{
    // A handout needs an owner, so nothing is offered while no person is selected.
    if (!dtDagitim->isOpen() || dtPersonel->currentRow() < 0) return;
    const kayitlar::SecilenBelge b = kayitlar::belgeSec();
    if (!b.secildi) return;
    // An empty list has no row to edit, so one is appended. In every other case the current row is
    // put into edit and the pick overwrites it; to add a document to a list that has rows, a new
    // row must be started first. If either step is refused, the pick is dropped.
    if (dtDagitim->isEmpty() && !dtDagitim->isEditing()) {
        if (!dtDagitim->append()) return;
    } else if (!dtDagitim->edit()) {
        return;
    }
    // Revision number and dates are copied into the handout, so it records the revision that was
    // given out and does not follow later revisions of the document. The name is set only for
    // display, as it comes from the join. The row is not posted here, so the user can still change
    // or cancel it.
    dtDagitim->setValue(QStringLiteral("DOKUMANKODU"), b.kodu);
    dtDagitim->setValue(QStringLiteral("DOKUMANADI"), b.adi);
    dtDagitim->setValue(QStringLiteral("REVIZYONNO"), b.revizyonNo);
    dtDagitim->setValue(QStringLiteral("REVIZYONTARIHI"), b.revizyonTarihi);
    dtDagitim->setValue(QStringLiteral("YAYINTARIHI"), b.yayinTarihi);
    dtDagitim->setValue(QStringLiteral("DAGITIMTARIHI"), QDate::currentDate());
}

void TfrmDokumanDagitim::personelListesindenAktar()
{
    // Copies every handout of a picked person to the selected one. The target's number is read
    // before the picker opens, so the copy goes to the person who was selected at the click. An
    // empty result from the picker means no one was chosen.
    if (dtPersonel->currentRow() < 0) return;
    const QString hedef = dtPersonel->text(QStringLiteral("SICILNO"));
    const QString kaynak = kayitlar::kisiSec();
    if (kaynak.isEmpty()) return;
    // A row still being edited has to be posted before the copy; if that fails, the copy does not
    // start. The refresh at the end would otherwise meet an unfinished edit.
    if (!kivra::db::postAlone(dtDagitim)) return;
    // The copy is written with direct SQL instead of going through the dataset, so the right to
    // insert is asked for explicitly.
    if (!islemeIzinVar(dtDagitim, DataSet::Operation::Insert)) return;
    // The whole copy is one statement: every row or none.
    kivra::db::TransactionScope birim;
    // The first placeholder stands in the select list and becomes the new SICILNO; the second
    // picks the source rows, so {hedef, kaynak} must keep that order. If the source has 3
    // handouts, the target gains 3 and keeps those it already had. ID is left out of the column
    // list, so the source keys are not reused.
    kivra::db::FbStatement kopya(
        QStringLiteral("pData"),
        QStringLiteral(
            "INSERT INTO DOKUMANDAGITIMLISTESI (DOKUMANKODU, DAGITIMTARIHI, REVIZYONNO, REVIZYONTARIHI, "
            "YAYINTARIHI, SICILNO) SELECT DOKUMANKODU, DAGITIMTARIHI, REVIZYONNO, REVIZYONTARIHI, "
            "YAYINTARIHI, ? FROM DOKUMANDAGITIMLISTESI WHERE SICILNO = ? ORDER BY ID"));
    if (!kopya.execute({hedef, kaynak})) {
        // The error text is fetched while the failed statement is the latest event, and it is
        // shown after the rollback, so the transaction is already over when the user reads it.
        const QString hata = kopya.lastUserMessage();
        birim.rollback();
        Dmo->ui().error(hata);
        return;
    }
    if (!birim.commit()) {
        Dmo->ui().error(birim.lastError());
        return;
    }
    // The dataset knows nothing of rows inserted by direct SQL, so it is reloaded to show them.
    dtDagitim->refresh();
}
