/*
 * Builds a page for the scored answers and one for the yes/no answers of a survey, each a grid
 * bound to its own dataset, and stacks them so that one shows at a time. The constructor does the
 * wiring; ac() then points both datasets at a survey but opens just the one whose page is shown.
 * Which page is current is the sole record of the survey type, and gorunen() derives the dataset
 * from it. The total label follows the scored dataset through its signals.
 */
#include "AnketCevaplari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/KivraForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

AnketCevaplari::AnketCevaplari(const QString& soruBasligi, bool kayitDugmeleri, QWidget* parent)
    : QWidget(parent)
{
    dtPuan = new DataSet(this);
    dtPuan->setSelectSql(
        QStringLiteral("SELECT * FROM ANKETMUSTERISORULARI WHERE ANKETID = :ID ORDER BY SIRANO, ID"));
    dtPuan->setUpdateTable(QStringLiteral("ANKETMUSTERISORULARI"), {QStringLiteral("ID")});
    dtPuan->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_ANKETMUSTERISORULARI_ID"));
    dtEvetHayir = new DataSet(this);
    dtEvetHayir->setSelectSql(
        QStringLiteral("SELECT * FROM ANKETMUSTERIEVETHAYIR WHERE ANKETID = :ID ORDER BY SIRANO, ID"));
    dtEvetHayir->setUpdateTable(QStringLiteral("ANKETMUSTERIEVETHAYIR"), {QStringLiteral("ID")});
    dtEvetHayir->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_ANKETMUSTERIEVETHAYIR_ID"));
    // Ticking one answer clears the other.
    connect(dtEvetHayir, &DataSet::fieldChanged, this, [this](const QString& alan) {
        const bool evet = alan == QLatin1String("EVET");
        // Clearing the other answer raises fieldChanged again, but that field now holds 0, so the
        // second call returns here and the two cannot loop. Ticking EVET sets HAYIR to 0;
        // unticking EVET changes nothing else, so both may be 0.
        if ((!evet && alan != QLatin1String("HAYIR")) || dtEvetHayir->value(alan).toInt() != 1) return;
        dtEvetHayir->setValue(evet ? QStringLiteral("HAYIR") : QStringLiteral("EVET"), 0);
    });
    connect(dtPuan, &DataSet::opened, this, [this] { toplamYaz(); });
    connect(dtPuan, &DataSet::posted, this, [this] { toplamYaz(); });
    connect(dtPuan, &DataSet::rowRemoved, this, [this] { toplamYaz(); });
    connect(dtPuan, &DataSet::fieldChanged, this, [this] { toplamYaz(); });

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    sayfalar_ = new QStackedWidget(this);
    // Builds one page. The order of the two calls below fixes the page indexes, 0 for scores and 1
    // for yes/no, which ac() and evetHayirGorunuyor() rely on.
    auto sayfa = [&](DataSet* ds, const QList<QPair<QString, QString>>& sutunlar) {
        auto* w = new QWidget(sayfalar_);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        if (kayitDugmeleri) v->addWidget(KivraForm::kayitGezgini(w, ds));
        auto* g = new kivra::widgets::DataGrid(w);
        g->setDataSet(ds);
        g->setColumns(sutunlar);
        g->setEditable(kayitDugmeleri);
        g->setReadOnlyFields({QStringLiteral("SORU")});
        // The question takes the spare width, not the last column.
        g->horizontalHeader()->setStretchLastSection(false);
        // Section 1 is SORU in both column lists; moving that column means changing this index.
        g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        v->addWidget(g, 1);
        sayfalar_->addWidget(w);
        return g;
    };
    izgaraPuan = sayfa(dtPuan, {{QStringLiteral("SIRANO"), QStringLiteral("Sıra No")},
                                {QStringLiteral("SORU"), soruBasligi},
                                {QStringLiteral("SONUC"), QStringLiteral("Sonuç")}});
    izgaraEvetHayir = sayfa(dtEvetHayir, {{QStringLiteral("SIRANO"), QStringLiteral("Sıra No")},
                                          {QStringLiteral("SORU"), QStringLiteral("Soru")},
                                          {QStringLiteral("EVET"), QStringLiteral("Evet")},
                                          {QStringLiteral("HAYIR"), QStringLiteral("Hayır")}});
    izgaraEvetHayir->setCheckFields({QStringLiteral("EVET"), QStringLiteral("HAYIR")});
    if (!kayitDugmeleri) {
        dtPuan->setReadOnly(true);
        dtEvetHayir->setReadOnly(true);
    }
    l->addWidget(sayfalar_, 1);
    lblToplam = new QLabel(this);
    lblToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(lblToplam);
}

void AnketCevaplari::ac(const QVariant& anketId, bool evetHayir)
{
    // Both are closed, so the page not shown keeps no rows of the previous survey.
    for (DataSet* ds : {dtPuan, dtEvetHayir}) {
        ds->close();
        ds->setParam(QStringLiteral("ID"), anketId.isNull() ? QVariant(-1) : anketId);
    }
    sayfalar_->setCurrentIndex(evetHayir ? 1 : 0);
    lblToplam->setVisible(!evetHayir);
    gorunen()->open();
    // Opening the yes/no dataset does not raise the signals of dtPuan, so the label is written
    // here as well.
    toplamYaz();
}

void AnketCevaplari::kapat()
{
    dtPuan->close();
    dtEvetHayir->close();
}

bool AnketCevaplari::evetHayirGorunuyor() const
{
    return sayfalar_->currentIndex() == 1;
}

DataSet* AnketCevaplari::gorunen() const
{
    return evetHayirGorunuyor() ? dtEvetHayir : dtPuan;
}

int AnketCevaplari::toplam() const
{
    // An unanswered question reads as 0: scores 4, 5 and null give 9.
    int t = 0;
    const int c = dtPuan->fieldIndex(QStringLiteral("SONUC"));
    for (int r = 0; r < dtPuan->rowCount(); ++r)
        t += dtPuan->value(r, c).toInt();
    return t;
}

void AnketCevaplari::toplamYaz()
{
    lblToplam->setText(QStringLiteral("Toplam: %1").arg(toplam()));
}
