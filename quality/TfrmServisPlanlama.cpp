/*
 * Runs a master-detail window: a read-only grid of the machines with AYLIKSERVIS = 1 above the
 * SERVISPLANI rows of the machine the cursor is on. The constructor wires datasets, grids and
 * buttons but opens nothing; gosterilirken resets the planning inputs and opens the datasets, and
 * kapanirken closes them. Bulk planning and deleting do not go through the grid: planla and sil
 * hand keys and inputs to the servisPlani functions on dtPlan's connection. Both therefore call
 * postAlone on dtPlan before the write and refresh it afterwards, so that the grid shows what the
 * table holds.
 */
#include "TfrmServisPlanlama.h"
#include "rules/ServisPlani.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>

using kivra::db::DataSet;

TfrmServisPlanlama::TfrmServisPlanlama(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmServisPlanlama"));
    setWindowTitle(QStringLiteral("Servis Planlama"));

    dtMakinalar = new DataSet(this);
    // The LEFT JOIN keeps a machine whose customer code has no CARIKART row; its MUSTERIADI is
    // then null. An inner join would drop it from the list and so from a run over all machines.
    dtMakinalar->setSelectSql(QStringLiteral(
        "SELECT M.ID, M.SERINO, M.MUSTERIKODU, C.UNVANI AS MUSTERIADI, M.URUNTIPI, M.MAKINAKODU, "
        "M.MAKINATANIMI, M.IMALATCIFIRMA, M.SERVISUCRETI, M.ADRES, M.MARKA, M.ACIKLAMA, M.IMALATYILI, M.IL, "
        "M.ILCE FROM SERVISMAKINALARI M LEFT JOIN CARIKART C ON C.HESAPKODU = M.MUSTERIKODU "
        "WHERE M.AYLIKSERVIS = 1 ORDER BY M.MUSTERIKODU, M.ID"));
    dtMakinalar->setReadOnly(true);

    dtPlan = new DataSet(this);
    dtPlan->setSelectSql(
        QStringLiteral("SELECT * FROM SERVISPLANI WHERE SERVISID = :ID ORDER BY YIL, PLANTARIHI, ID"));
    dtPlan->setUpdateTable(QStringLiteral("SERVISPLANI"), {QStringLiteral("ID")});
    dtPlan->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SERVISPLANI_ID"));
    // The current machine's ID feeds :ID in the select above, so the plan rows follow the machine
    // cursor.
    dtPlan->setMaster(dtMakinalar, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // A plan row added by hand gets its machine here. SERVISID is what the select filters on, so a
    // row without it would not come back under this machine after a refresh.
    connect(dtPlan, &DataSet::newRecord, this, [this] {
        for (const char* f : {"MUSTERIKODU", "SERINO"})
            dtPlan->setValue(QString::fromLatin1(f), dtMakinalar->value(QString::fromLatin1(f)));
        dtPlan->setValue(QStringLiteral("SERVISID"), dtMakinalar->value(QStringLiteral("ID")));
    });

    auto* bTumu = dugmeEkle(QStringLiteral("Teknik Servis Planındaki Tüm Verileri Sil"));
    connect(bTumu, &QAction::triggered, this, &TfrmServisPlanlama::tumunuSil);
    auto* bAcik = dugmeEkle(QStringLiteral("Plandaki Servis Yapılmayan Kayıtları Sil"));
    connect(bAcik, &QAction::triggered, this, &TfrmServisPlanlama::yapilmayanlariSil);
    raporMenusuEkle({dtPlan, dtMakinalar});

    auto* ayirici = new QSplitter(Qt::Vertical, this);
    auto* makinaKutusu = new QGroupBox(QStringLiteral("Servis Teçhizatın Listesi"), ayirici);
    auto* ml = new QVBoxLayout(makinaKutusu);
    izgaraMakina = new kivra::widgets::DataGrid(makinaKutusu);
    izgaraMakina->setDataSet(dtMakinalar);
    izgaraMakina->setColumns({{QStringLiteral("SERINO"), QStringLiteral("Seri No")},
                              {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                              {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Tanımı")},
                              {QStringLiteral("URUNTIPI"), QStringLiteral("Ürün Tipi")},
                              {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                              {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                              {QStringLiteral("IMALATCIFIRMA"), QStringLiteral("İmalatçı Firma")},
                              {QStringLiteral("SERVISUCRETI"), QStringLiteral("Servis Ücreti")},
                              {QStringLiteral("ADRES"), QStringLiteral("Adres")},
                              {QStringLiteral("MARKA"), QStringLiteral("Marka")},
                              {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                              {QStringLiteral("IMALATYILI"), QStringLiteral("İmalat Yılı")},
                              {QStringLiteral("IL"), QStringLiteral("İli")},
                              {QStringLiteral("ILCE"), QStringLiteral("İlçesi")}});
    izgaraMakina->setEditable(false);
    izgaraMakina->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgaraMakina->setLayoutKey(QStringLiteral("ServisPlanlamaMakina"));
    ml->addWidget(izgaraMakina);

    auto* alt = new QWidget(ayirici);
    auto* al = new QHBoxLayout(alt);
    al->setContentsMargins(0, 0, 0, 0);
    auto plan = gezginliIzgara(QStringLiteral("Aylık Planlama"), dtPlan,
                               {{QStringLiteral("YIL"), QStringLiteral("Yıl")},
                                {QStringLiteral("AY"), QStringLiteral("Ay")},
                                {QStringLiteral("PLANTARIHI"), QStringLiteral("Plan Tarihi")},
                                {QStringLiteral("GERCEKLEMETARIHI"), QStringLiteral("Gerçekleme Tarihi")},
                                {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                {QStringLiteral("OK"), QStringLiteral("OK")}},
                               alt, 1);
    izgaraPlan = plan.izgara;
    izgaraPlan->setEditable(true);
    izgaraPlan->setCheckFields({QStringLiteral("OK")});
    // Done and its date are the visit results' to write.
    izgaraPlan->setReadOnlyFields({QStringLiteral("OK"), QStringLiteral("GERCEKLEMETARIHI")});
    // The choices come from the same aylar() list as the start month box below, so both show the
    // same texts in the same order.
    izgaraPlan->setFieldDelegate(QStringLiteral("AY"),
                                 new kivra::widgets::ChoiceDelegate(servisPlani::aylar(), izgaraPlan));
    izgaraPlan->setLayoutKey(QStringLiteral("ServisPlanlamaPlan"));
    al->addWidget(plan.kutu, 1);

    auto* islem = new QGroupBox(QStringLiteral("Planlam İşlemi"), alt);
    auto* il = new QVBoxLayout(islem);
    il->addWidget(new QLabel(QStringLiteral("Bakım Planı Başlama Zamanı"), islem));
    cbBaslangicAyi = new QComboBox(islem);
    // planla uses the position plus one as the month number, so the list has to stay in calendar
    // order with nothing put before the first month.
    cbBaslangicAyi->addItems(servisPlani::aylar());
    il->addWidget(cbBaslangicAyi);
    il->addWidget(new QLabel(QStringLiteral("Plan Yılı"), islem));
    sbYil = new QSpinBox(islem);
    sbYil->setRange(1900, 2999);
    il->addWidget(sbYil);
    il->addWidget(new QLabel(QStringLiteral("Ayın Günü"), islem));
    sbGun = new QSpinBox(islem);
    // The day is not tied to the chosen month: 31 can be entered with any month and reaches
    // servisPlani::uret unchanged.
    sbGun->setRange(1, 31);
    il->addWidget(sbGun);
    cbSadeceSecilen =
        new QCheckBox(QStringLiteral("Sadece Seçilen Makinaların ServisPlanlamasını Yap"), islem);
    il->addWidget(cbSadeceSecilen);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), islem);
    connect(tamam, &QPushButton::clicked, this, &TfrmServisPlanlama::planla);
    il->addWidget(tamam);
    il->addStretch();
    al->addWidget(islem);
    ayirici->setStretchFactor(0, 1);
    ayirici->setStretchFactor(1, 1);
    govde()->addWidget(ayirici, 1);
    resize(1240, 700);
}

// Each showing starts from the same inputs: first month, current year, day 1, all machines. The
// year is taken from the server's time, not from the workstation's clock. The master opens before
// the detail, because the detail's :ID comes from it.
void TfrmServisPlanlama::gosterilirken()
{
    cbBaslangicAyi->setCurrentIndex(0);
    sbYil->setValue(Dmo->SunucuZamani().date().year());
    sbGun->setValue(1);
    cbSadeceSecilen->setChecked(false);
    dtMakinalar->open();
    dtPlan->open();
}

// Reverse order of opening: the detail closes while its master row still exists.
void TfrmServisPlanlama::kapanirken()
{
    dtPlan->close();
    dtMakinalar->close();
}

// Plans through servisPlani::uret, for the current machine when the box is ticked and otherwise
// for each row of the machine list. The single machine is planned without a question; the run over
// all of them has to be confirmed.
void TfrmServisPlanlama::planla()
{
    if (dtMakinalar->isEmpty() || !islemeIzinVar(dtPlan, DataSet::Operation::Insert)) return;
    // An edit open in the plan grid is settled first, since the new rows are written past dtPlan
    // and the refresh at the end reads it again. If that fails, nothing is planned.
    if (!kivra::db::postAlone(dtPlan)) return;
    // Reads by row number, so the machine cursor, and with it the plan shown below, stays where it
    // is while the list is collected.
    auto makina = [this](int r) {
        return servisPlani::Makina{
            dtMakinalar->value(r, dtMakinalar->fieldIndex(QStringLiteral("ID"))).toInt(),
            dtMakinalar->value(r, dtMakinalar->fieldIndex(QStringLiteral("MUSTERIKODU")))
                .toString()
                .trimmed(),
            dtMakinalar->value(r, dtMakinalar->fieldIndex(QStringLiteral("SERINO"))).toString().trimmed()};
    };
    QList<servisPlani::Makina> makinalar;
    if (cbSadeceSecilen->isChecked()) {
        // The list can hold rows without one being current; there is then no machine to plan.
        if (dtMakinalar->currentRow() < 0) return;
        makinalar << makina(dtMakinalar->currentRow());
    } else {
        if (Dmo->ui().question(QStringLiteral("Makinalar için Servis Planı Yapılacaktır.!"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
            return;
        for (int r = 0; r < dtMakinalar->rowCount(); ++r)
            makinalar << makina(r);
    }
    QString hata;
    // The combo index counts from 0 and months from 1: the first entry gives 0 + 1 = 1, the
    // twelfth 11 + 1 = 12. A negative result is a failure with its text in hata; zero is not an
    // error.
    if (servisPlani::uret(dtPlan->connectionName(), makinalar, cbBaslangicAyi->currentIndex() + 1,
                          sbYil->value(), sbGun->value(), &hata) < 0) {
        Dmo->Mesaj(hata);
        return;
    }
    dtPlan->refresh();
}

// Differs from yapilmayanlariSil in the question alone. Both end in sil, which deletes the open
// rows and keeps those a visit was recorded for.
void TfrmServisPlanlama::tumunuSil()
{
    sil(QStringLiteral("Bu Makina için Servis Planındeki Verileri Silmek İstediğinize Eminmisiniz... ?"));
}

void TfrmServisPlanlama::yapilmayanlariSil()
{
    sil(QStringLiteral("Bu Makina için Servis Yapılmayan Kayıtları Silmek İstediğinize Eminmisiniz... ?"));
}

// Deletes the current machine's open plan rows once soru is answered with Yes; No is the preset
// button, because the rows are removed from the table directly. The permission is checked before
// the question, so a user without it is not asked in vain.
void TfrmServisPlanlama::sil(const QString& soru)
{
    if (dtMakinalar->currentRow() < 0 || dtPlan->isEmpty()) return;
    if (!islemeIzinVar(dtPlan, DataSet::Operation::Delete)) return;
    if (Dmo->ui().question(soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Comes after the question, so that answering No leaves an edit in the plan grid as it was.
    if (!kivra::db::postAlone(dtPlan)) return;
    const auto s = servisPlani::acikSatirlariSil(dtPlan->connectionName(),
                                                 dtMakinalar->value(QStringLiteral("ID")).toInt());
    // A negative silinen marks a failed delete. The number of kept rows is looked at only after
    // this test.
    if (s.silinen < 0) {
        Dmo->Mesaj(s.hata);
        return;
    }
    // Refreshed before the message below, so the grid behind it already shows the rows that
    // stayed.
    dtPlan->refresh();
    // Rows a visit was recorded for stay with their results and charges.
    if (s.kalan > 0)
        Dmo->Mesaj(QStringLiteral("Servisi Yapılmış %1 Plan Kaydı Silinmemiştir.").arg(s.kalan),
                   QStringLiteral("Önce İlgili Servis Sonuçlarını Siliniz..."));
}
