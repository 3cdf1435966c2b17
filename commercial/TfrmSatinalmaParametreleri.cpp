/*
 * Edits the purchasing parameters in one window: a single performance row bound to spin boxes, and
 * two editable grids for the evaluation criteria and the supplier classes. gosterilirken opens the
 * three data sets and puts the performance row into insert or edit, so spin box changes stay
 * pending until tamam posts them or iptal cancels them. Grid rows are posted separately, so iptal
 * does not take them back. Both buttons finish in done, which repeats the check of kriterlerTamam;
 * criteria whose weights do not add up to 100 keep the window open.
 */
#include "TfrmSatinalmaParametreleri.h"
#include "TfrmTedarikciPerformansi.h"
#include "rules/SatinalmaKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using kivra::db::DataSet;

TfrmSatinalmaParametreleri::TfrmSatinalmaParametreleri(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSatinalmaParametreleri"));
    setWindowTitle(QStringLiteral("Satınalma Parametreleri"));

    dtPerformans = new DataSet(this);
    dtPerformans->setSelectSql(QStringLiteral("SELECT * FROM TEDARIKCIPERFORMAN WHERE ID = 1"));
    dtPerformans->setUpdateTable(QStringLiteral("TEDARIKCIPERFORMAN"), {QStringLiteral("ID")});
    // Runs when gosterilirken appends the missing row. The values are suggestions in a pending
    // record and reach the table when tamam posts it.
    connect(dtPerformans, &DataSet::newRecord, this, [this] {
        // A new row starts from the performance list's figures.
        const auto a = satinalma::performansAyarlari(dtPerformans->connectionName(),
                                                     TfrmTedarikciPerformansi::iniYolu());
        // The select reads ID 1 and no generator is set, so the key is written by hand. A row
        // saved under another ID would not be found at the next opening, and a new one would be
        // appended again.
        dtPerformans->setValue(QStringLiteral("ID"), 1);
        dtPerformans->setValue(QStringLiteral("MIKTARPERFORMANS"), a.miktar);
        dtPerformans->setValue(QStringLiteral("KALITEPERFORMANS"), a.kalite);
        dtPerformans->setValue(QStringLiteral("TESLIMATPERFORMANS"), a.teslimat);
        dtPerformans->setValue(QStringLiteral("GECIKMEPERFORMANS"), a.gecikme);
        // minGun becomes the number of late days that is tolerated, maxGun the number of days at
        // which delivery performance drops to zero.
        dtPerformans->setValue(QStringLiteral("IZINLIGECIKMEGUN"), a.minGun);
        dtPerformans->setValue(QStringLiteral("TESLIMATGECIKMESIFIR"), a.maxGun);
        dtPerformans->setValue(QStringLiteral("MIKTARSAPMAYUZDE"), a.miktarSapma);
    });
    // The total is recomputed on a field change as well as on a row change, so it follows the spin
    // boxes while the row is still unsaved.
    connect(dtPerformans, &DataSet::fieldChanged, this, &TfrmSatinalmaParametreleri::toplamiYaz);
    connect(dtPerformans, &DataSet::currentRowChanged, this, &TfrmSatinalmaParametreleri::toplamiYaz);

    dtKriter = new DataSet(this);
    dtKriter->setSelectSql(QStringLiteral("SELECT * FROM TEDDEGKRIT ORDER BY KRITERKODU"));
    // The criterion code is the key and is typed by the user; the classes below take their ID from
    // a generator instead.
    dtKriter->setUpdateTable(QStringLiteral("TEDDEGKRIT"), {QStringLiteral("KRITERKODU")});
    dtSinif = new DataSet(this);
    dtSinif->setSelectSql(QStringLiteral("SELECT * FROM DEGSINIFLANDIRMA ORDER BY MINYUZDE, ID"));
    dtSinif->setUpdateTable(QStringLiteral("DEGSINIFLANDIRMA"), {QStringLiteral("ID")});
    dtSinif->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DEGSINIFLANDIRMA_ID"));

    auto* perf = new QGroupBox(QStringLiteral("Teslimat Performans Parametreleri"), this);
    auto* g = new QGridLayout(perf);
    kart_ = new kivra::widgets::CardBinding(dtPerformans, this);
    // Builds a spin box from 0 to ust and binds it to the named field. The upper limit is per
    // field: 100 for percentages, 365 for days.
    auto sayi = [&](const char* alan, int ust) {
        auto* s = new QSpinBox(perf);
        s->setRange(0, ust);
        return kart_->bind(s, QString::fromLatin1(alan));
    };
    auto* agirlik = new QGroupBox(QStringLiteral("Teslimat Ağırlık %'leri (Toplamı 100 Olmalı)"), perf);
    auto* a = new QGridLayout(agirlik);
    a->addWidget(new QLabel(QStringLiteral("Miktar Performansı"), agirlik), 0, 0);
    a->addWidget(sayi("MIKTARPERFORMANS", 100), 0, 1);
    a->addWidget(new QLabel(QStringLiteral("Kalite Performansı"), agirlik), 0, 2);
    a->addWidget(sayi("KALITEPERFORMANS", 100), 0, 3);
    a->addWidget(new QLabel(QStringLiteral("Teslimat Performansı"), agirlik), 1, 0);
    a->addWidget(sayi("TESLIMATPERFORMANS", 100), 1, 1);
    a->addWidget(new QLabel(QStringLiteral("Gecikme Performansı"), agirlik), 1, 2);
    a->addWidget(sayi("GECIKMEPERFORMANS", 100), 1, 3);
    a->addWidget(new QLabel(QStringLiteral("Ağırlıkların Toplamı % :"), agirlik), 2, 0);
    // toplamiYaz writes to this label without a null test, so dtPerformans must not be opened
    // before the label exists.
    toplam_ = kalinBaslik(QString(), agirlik);
    a->addWidget(toplam_, 2, 1);
    g->addWidget(agirlik, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("İzin verilen gecikme gün sayısı"), perf), 1, 0);
    g->addWidget(sayi("IZINLIGECIKMEGUN", 365), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Teslimat performansı %0 olması için max. gün"), perf), 2, 0);
    g->addWidget(sayi("TESLIMATGECIKMESIFIR", 365), 2, 1);
    g->addWidget(
        new QLabel(QStringLiteral("Miktar Performansı için izin verilen maksimum miktar sapma (%) "), perf),
        3, 0);
    g->addWidget(sayi("MIKTARSAPMAYUZDE", 100), 3, 1);
    g->setColumnStretch(2, 1);
    govde()->addWidget(perf);

    auto* alt = new QHBoxLayout;
    auto kriter = gezginliIzgara(QStringLiteral("Tedarikçi Değerlendirme Kriterleri"), dtKriter,
                                 {{QStringLiteral("KRITERKODU"), QStringLiteral("Kriter Kodu")},
                                  {QStringLiteral("KRITERTANIMI"), QStringLiteral("Kriter Tanımı")},
                                  {QStringLiteral("AGIRLIK"), QStringLiteral("Kriter Ağırlık")}},
                                 this, 1);
    kriter.izgara->setEditable(true);
    alt->addWidget(kriter.kutu, 1);
    auto sinif = gezginliIzgara(QStringLiteral("Tedarikçi Sınıflandırma"), dtSinif,
                                {{QStringLiteral("MINYUZDE"), QStringLiteral("Min % ")},
                                 {QStringLiteral("MAXYUZDE"), QStringLiteral("Max Yüzde")},
                                 {QStringLiteral("SINIF"), QStringLiteral("Tedarikçi Sınıfı")},
                                 {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                this, 1);
    sinif.izgara->setEditable(true);
    alt->addWidget(sinif.kutu, 1);
    govde()->addLayout(alt, 1);

    auto* dugmeler = new QDialogButtonBox(this);
    connect(dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole), &QPushButton::clicked,
            this, &TfrmSatinalmaParametreleri::tamam);
    connect(dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole), &QPushButton::clicked,
            this, &TfrmSatinalmaParametreleri::iptal);
    govde()->addWidget(dugmeler);
    resize(1000, 620);
}

void TfrmSatinalmaParametreleri::gosterilirken()
{
    // The grids open before the performance row is tried, so they are filled even when that open
    // fails and the method returns early.
    dtKriter->open();
    dtSinif->open();
    if (!dtPerformans->open()) return;
    // The one row: inserted when missing, otherwise edited.
    if (dtPerformans->isEmpty())
        dtPerformans->append();
    else
        dtPerformans->edit();
    toplamiYaz();
}

void TfrmSatinalmaParametreleri::toplamiYaz()
{
    // A null field converts to 0 and adds nothing. Weights of 40, 30, 20 and 10 show 100.
    int t = 0;
    for (const char* a : {"MIKTARPERFORMANS", "KALITEPERFORMANS", "TESLIMATPERFORMANS", "GECIKMEPERFORMANS"})
        t += dtPerformans->value(QLatin1String(a)).toInt();
    toplam_->setText(QString::number(t));
}

bool TfrmSatinalmaParametreleri::kriterlerTamam()
{
    // done can also run while the window is hidden; there is then nothing to hold open and no
    // message is wanted.
    if (!isVisible()) return true;
    // Pending grid rows are posted first because the sum below is read from the table, where an
    // unposted weight would be missing. A failed post stops the closing.
    for (DataSet* ds : {dtKriter, dtSinif})
        if (ds->isEditing() && !kivra::db::postAlone(ds)) return false;
    // COALESCE turns the null sum of an empty table into 0. Two criteria of 60 and 30 give count 2
    // and sum 90, which leads to the message.
    kivra::db::FbStatement q(dtKriter->connectionName(),
                             QStringLiteral("SELECT COUNT(*), COALESCE(SUM(AGIRLIK), 0) FROM TEDDEGKRIT"),
                             kivra::db::Access::ReadOnly);
    // A query that fails counts as a failed check, so the window stays open.
    if (!q.execute({}) || !q.hasRow()) return false;
    // No criteria at all is no evaluation yet; criteria must weigh 100 together.
    if (q.value(0).toInt() == 0 || q.value(1).toInt() == 100) return true;
    Dmo->Mesaj(
        QStringLiteral("Dikkat! Tedarikçi Değerlendirme Kriterleri Kriterlerin Ağırlıkların Toplamı 100 "
                       "Olmalıdır"));
    return false;
}

void TfrmSatinalmaParametreleri::tamam()
{
    if (!kriterlerTamam()) return;
    // When the post fails the method returns with the row still in edit, so the user can correct
    // it and try again.
    if (dtPerformans->isEditing() && !kivra::db::postAlone(dtPerformans)) return;
    accept();
}

void TfrmSatinalmaParametreleri::iptal()
{
    if (!kriterlerTamam()) return;
    // Drops the performance row alone. Criteria and class rows that kriterlerTamam has just posted
    // remain saved.
    dtPerformans->cancel();
    kart_->setModified(false);
    reject();
}

void TfrmSatinalmaParametreleri::done(int result)
{
    // accept and reject both arrive here, so closing by Esc or the title bar meets the same check
    // as the two buttons.
    if (!kriterlerTamam()) return;
    KivraForm::done(result);
}
