/*
 * Shows the approved order lines in a read-only grid and edits the process plan of the selected
 * line below it. The ID of that line drives the plan query, the key of new steps and both buttons.
 * The buttons do not change rows through dtPlan: they pass the ID to functions in kivra::uretim
 * and then refresh the set. An unsaved step therefore has to be settled before those functions
 * run.
 */
#include "TfrmPlanlama.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/ProsesPlani.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/PersonelSecimi.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmPlanlama::TfrmPlanlama(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPlanlama"));
    setWindowTitle(QStringLiteral("Sipariş Planlama İşlemi"));
    dtSiparisler = new DataSet(this);
    // The customer is reached through the order header: SIPARISID leads to SIPARIS, whose
    // MUSTERIKODU leads to CARIKART. The left joins keep a line in the list even when its item,
    // header or customer is not found.
    dtSiparisler->setSelectSql(QStringLiteral(
        "SELECT L.ID, L.SIPARISNO, L.SERINO, L.TARIH, L.URUNTIPI, L.STOKKODU, S.STOKCINSI, C.UNVANI AS "
        "MUSTERIADI "
        "FROM SIPARISLER L LEFT JOIN STOKKART S ON S.STOKKODU = L.STOKKODU LEFT JOIN SIPARIS O ON O.ID = "
        "L.SIPARISID LEFT JOIN CARIKART C ON C.HESAPKODU = O.MUSTERIKODU WHERE L.OK = 1 ORDER BY L.ID"));
    dtSiparisler->setReadOnly(true);
    const QString planSql = QStringLiteral("SELECT P.ID, P.SIPARISID, P.SIRANO, P.PROSES, P.SORUMLU, "
                                           "TRIM(K.ADI || ' ' || K.SOYADI) AS SORUMLUADI, "
                                           "P.PLANBASLAMA, P.PLANLABITIS, P.GERCEKLESMEBASLAMA, "
                                           "P.GERCEKLESMEBITIS, P.ACIKLAMA FROM PLANLAMA P LEFT "
                                           "JOIN PERSONEL K ON K.SICILNO = P.SORUMLU");
    dtPlan = ekipman::tabloVerisi(
        this, planSql + QStringLiteral(" WHERE P.SIPARISID = :SIPARIS ORDER BY P.SIRANO, P.ID"),
        QStringLiteral("PLANLAMA"), planSql + QStringLiteral(" WHERE P.ID = :ID"));
    // PLANLAMA.SIPARISID holds the ID of the order line in SIPARISLER, not the header ID that
    // SIPARISLER keeps in its own SIPARISID column. A line with ID 50 under header 7 has its steps
    // stored with SIPARISID = 50.
    dtPlan->setMaster(dtSiparisler, {{QStringLiteral("SIPARIS"), QStringLiteral("ID")}});
    connect(dtPlan, &DataSet::newRecord, this, [this] {
        dtPlan->setValue(QStringLiteral("SIPARISID"), dtSiparisler->value(QStringLiteral("ID")));
    });
    rapor_ = raporMenusuEkle({dtSiparisler, dtPlan});

    auto* bolme = new QSplitter(Qt::Vertical, this);
    auto* ust = new QGroupBox(QStringLiteral("Onaylanmış Sipariş Listesi"), bolme);
    auto* ustDuzen = new QVBoxLayout(ust);
    auto* gridSiparis = new DataGrid(ust);
    gridSiparis->setDataSet(dtSiparisler);
    gridSiparis->setColumns({{QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                             {QStringLiteral("SERINO"), QStringLiteral("Seri No")},
                             {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                             {QStringLiteral("URUNTIPI"), QStringLiteral("Ürün Tipi")},
                             {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                             {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                             {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı")}});
    gridSiparis->setSelectionBehavior(QAbstractItemView::SelectRows);
    ustDuzen->addWidget(gridSiparis, 1);
    const auto plan =
        gezginliIzgara(QStringLiteral("Sipariş Proses Planlaması"), dtPlan,
                       {{QStringLiteral("SIRANO"), QStringLiteral("Proses Sıra No")},
                        {QStringLiteral("PROSES"), QStringLiteral("Proses")},
                        {QStringLiteral("SORUMLU"), QStringLiteral("Sorumlu")},
                        {QStringLiteral("SORUMLUADI"), QStringLiteral("Sorumlu Adı Soyadı")},
                        {QStringLiteral("PLANBASLAMA"), QStringLiteral("Planlanan Başlama")},
                        {QStringLiteral("PLANLABITIS"), QStringLiteral("Planlanan Bitiş")},
                        {QStringLiteral("GERCEKLESMEBASLAMA"), QStringLiteral("Gerçekleşen Başlama")},
                        {QStringLiteral("GERCEKLESMEBITIS"), QStringLiteral("Gerçekleşen Bitiş")},
                        {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                       bolme, 1);
    silmeSorusu(plan.gezgin);
    gridPlan = plan.izgara;
    gridPlan->setEditable(true);
    gridPlan->setReadOnlyFields({QStringLiteral("SORUMLUADI")});
    // sorumluSec writes to the row itself, so the picker just reports what the row holds
    // afterwards. After a cancelled choice that is the previous person.
    ekipman::hucreSecici(gridPlan, QStringLiteral("SORUMLU"), [this] {
        sorumluSec();
        return dtPlan->text(QStringLiteral("SORUMLU"));
    });
    auto* dugmeler = new QHBoxLayout;
    auto* al = new QPushButton(QStringLiteral("Proses Listesinden Al"));
    auto* sil = new QPushButton(QStringLiteral("Proses Listesini Sil"));
    connect(al, &QPushButton::clicked, this, &TfrmPlanlama::prosesListesindenAl);
    connect(sil, &QPushButton::clicked, this, &TfrmPlanlama::prosesListesiniSil);
    dugmeler->addWidget(al);
    dugmeler->addWidget(sil);
    dugmeler->addStretch(1);
    static_cast<QVBoxLayout*>(plan.kutu->layout())->addLayout(dugmeler);
    araVeBulEkle(gridSiparis);
    govde()->addWidget(bolme, 1);
    resize(1180, 680);
}

// Returns 0 when no order line is current, and a null ID also becomes 0 through toInt. Callers
// take values above 0 as a real line.
int TfrmPlanlama::seciliSatir() const
{
    return dtSiparisler->currentRow() < 0 ? 0 : dtSiparisler->value(QStringLiteral("ID")).toInt();
}

void TfrmPlanlama::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // The order lines open first, since the plan query needs the ID of the current one.
    dtSiparisler->open();
    dtPlan->open();
}

void TfrmPlanlama::kapanirken()
{
    dtPlan->close();
    dtSiparisler->close();
}

// A step can be inserted only while an order line is selected, because its SIPARISID comes from
// there. prosesListesindenAl asks the same question before copying steps.
bool TfrmPlanlama::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtPlan && operation == DataSet::Operation::Insert) return seciliSatir() > 0;
    return true;
}

// The name is a joined column, so it is filled in by hand to appear without reading the row again,
// and only after the number was written. Trimming removes the joining blank when first name or
// surname is empty.
void TfrmPlanlama::sorumluSec()
{
    // Gives up only when there is neither a current row nor one being edited, so a row in edit
    // without a current index still gets its person.
    if (dtPlan->currentRow() < 0 && !dtPlan->isEditing()) return;
    const PersonelSecimi p = personelSec();
    if (!p.secildi) return;
    // The person is kept by sicil number; the name is shown beside it.
    if (ekipman::satiraYaz(dtPlan, {{QStringLiteral("SORUMLU"), p.SicilNo}}))
        dtPlan->setValue(QStringLiteral("SORUMLUADI"), (p.Adi + QLatin1Char(' ') + p.Soyadi).trimmed());
}

// Copies the process steps for the selected order line. When the plan already has records, the
// user is told to delete the whole list first, and a failure shows its own text; other outcomes
// pass without a message.
void TfrmPlanlama::prosesListesindenAl()
{
    const int id = seciliSatir();
    if (id <= 0 || !islemeIzinVar(dtPlan, DataSet::Operation::Insert)) return;
    // The copy works on the database, so a step still being typed is saved first. If that fails,
    // nothing is copied and the edit stays open.
    if (dtPlan->isEditing() && !kivra::db::postAlone(dtPlan)) return;
    const kivra::uretim::ProsesAktarimi a = kivra::uretim::prosesListesindenAl(QStringLiteral("pData"), id);
    if (a.durum == kivra::uretim::ProsesAktarimi::KayitVar)
        Dmo->Mesaj(QStringLiteral("Planlama Dosyasında Kayıtlar Mevcuttur."),
                   QStringLiteral("Kayıtları Aktarmanız İçin Listenin Tamamı Silinmelidir..."));
    else if (a.durum == kivra::uretim::ProsesAktarimi::Hata)
        Dmo->ui().error(a.hata);
    // Runs after refusals and errors too, so the grid shows what the database holds in either
    // case.
    dtPlan->refresh();
}

// Deletes the whole plan of the selected order line, after a question whose default answer is No.
void TfrmPlanlama::prosesListesiniSil()
{
    const int id = seciliSatir();
    if (id <= 0 || dtPlan->isEmpty()) return;
    if (Dmo->ui().question(QStringLiteral("Seçili Siparişin Proses Planı Silinsin mi?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!islemeIzinVar(dtPlan, DataSet::Operation::Delete)) return;
    // A pending edit is dropped rather than saved, because its row is about to be deleted. This
    // comes after the question and the rights check, so a refusal leaves the typed values in
    // place.
    if (dtPlan->isEditing()) dtPlan->cancel();
    QString hata;
    // A negative result means failure, with the reason in hata. Zero is not treated as an error.
    if (kivra::uretim::prosesListesiniSil(QStringLiteral("pData"), id, &hata) < 0) Dmo->ui().error(hata);
    dtPlan->refresh();
}
