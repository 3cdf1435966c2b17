/*
 * Edits the exchange rates of one day. The date box drives everything: a change of date saves the
 * row being typed, then reloads dtKur for the new day. New rows take their date from the box, and
 * dovizTipAktar can prepare a row for each currency still missing on that day.
 */
#include "TfrmKurGiris.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using kivra::db::DataSet;

TfrmKurGiris::TfrmKurGiris(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmKurGiris"));
    setWindowTitle(QStringLiteral("Kur Girişi"));
    dtKur = new DataSet(this);
    dtKur->setSelectSql(QStringLiteral(
        "SELECT TARIH, KURKODU, ALIS, SATIS FROM DOVIZKURLARI WHERE TARIH = :TARIH ORDER BY TARIH, KURKODU"));
    // A row is identified by date and currency together, so a currency can have one row per day.
    dtKur->setUpdateTable(QStringLiteral("DOVIZKURLARI"),
                          {QStringLiteral("TARIH"), QStringLiteral("KURKODU")});
    // The date is filled in from the box so that a new row belongs to the day on display; with
    // another date it would drop out of the list on the next reload.
    connect(dtKur, &DataSet::newRecord, this,
            [this] { dtKur->setValue(QStringLiteral("TARIH"), tarih_->value()); });

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    tarih_ = new kivra::widgets::DateBox(this);
    ust->addWidget(tarih_);
    auto* aktar = new QPushButton(QStringLiteral("Döviz Tip Aktar"), this);
    ust->addWidget(aktar);
    ust->addStretch(1);
    govde()->addLayout(ust);
    connect(tarih_, &kivra::widgets::DateBox::dateChanged, this, [this] { tarihDegisti(); });
    connect(aktar, &QPushButton::clicked, this, [this] { dovizTipAktar(); });

    const auto g = gezginliIzgara(QStringLiteral("Kurlar"), dtKur,
                                  {{QStringLiteral("TARIH"), QStringLiteral("Tairh")},
                                   {QStringLiteral("KURKODU"), QStringLiteral("Kur Kodu")},
                                   {QStringLiteral("ALIS"), QStringLiteral("Alış")},
                                   {QStringLiteral("SATIS"), QStringLiteral("Satış")}},
                                  this, 1);
    gezgin_ = g.gezgin;
    izgara_ = g.izgara;
    silmeSorusu(gezgin_);
    govde()->addWidget(g.kutu, 1);
    resize(620, 520);
}

void TfrmKurGiris::gosterilirken()
{
    tarih_->setValue(Dmo->SunucuZamani().date());
    // Called directly so that the rows are loaded even if the box already held today's date and
    // had no change to report.
    tarihDegisti();
}

void TfrmKurGiris::kapanirken()
{
    dtKur->close();
}

void TfrmKurGiris::tarihDegisti()
{
    // Rows being typed for the previous date are saved first; a refusal keeps them on screen.
    if (dtKur->isEditing() && !kivra::db::postAlone(dtKur)) return;
    // The query is closed and reopened because the new :TARIH value only takes effect when it runs
    // again.
    dtKur->close();
    dtKur->setParam(QStringLiteral("TARIH"), tarih_->value());
    dtKur->open();
}

bool TfrmKurGiris::dovizTipAktar()
{
    const QDate gun = tarih_->value();
    if (!gun.isValid()) return false;
    if (!islemeIzinVar(dtKur, DataSet::Operation::Insert)) return false;
    // An open row is saved first, so that the insert below sees its currency as present and the
    // refresh does not meet a half-typed row.
    if (dtKur->isEditing() && !kivra::db::postAlone(dtKur)) return false;
    QString hata;
    // If A, B and C are defined and the day already has B, only A and C are added, and the rates
    // of B stay untouched. The new rows get no ALIS or SATIS, which are left to be typed. Running
    // it again adds nothing. The CAST gives the first parameter a type, which Firebird cannot
    // derive in a select list.
    const bool tamam = kivra::db::execInUnit(
        QStringLiteral("pData"),
        QStringLiteral("INSERT INTO DOVIZKURLARI (TARIH, KURKODU) SELECT CAST(? AS DATE), D.DOVIZKODU FROM "
                       "DOVIZKODLARI D WHERE NOT EXISTS (SELECT 1 FROM DOVIZKURLARI K WHERE K.TARIH = ? AND "
                       "K.KURKODU = D.DOVIZKODU)"),
        {gun, gun}, &hata);
    if (!tamam && !hata.isEmpty()) Dmo->Mesaj(hata);
    // Refreshes after a failure too, so the grid shows what the table really holds.
    dtKur->refresh();
    return tamam;
}
