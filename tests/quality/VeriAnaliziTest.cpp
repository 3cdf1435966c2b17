/*
 * Stores four corrective actions and checks how the analysis window counts them by root cause and
 * by follow-up person. The test sets the range on the form, calls sonuclariGoster for one page,
 * and compares the page's grid rows with the bars of its chart, each turned into short texts by a
 * helper. Setting the range alone does not refresh a page, so each change must be followed by that
 * call.
 */
#include "KaliteTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/db/FbStatement.h"
#include "quality/TfrmDuzelticiVeriAnalizi.h"

#include <QTabWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>

using Analiz = TfrmDuzelticiVeriAnalizi;

// Adds a writer for test actions and two readers that turn a page's grid and chart into comparable
// strings.
class VeriAnaliziTest : public KaliteTest
{
protected:
    void dof(const char* tarih, const char* kok, const char* takip = "P2")
    {
        // A null kok is bound as an empty QVariant and stored as NULL, which is how an action
        // without a root cause is made.
        ASSERT_TRUE(kivra::db::execInUnit(
            dmo_->pData().connectionName(),
            QStringLiteral("INSERT INTO DOFALIYETLER (TARIH, KOKMADDENO, TAKIPSICILNO) VALUES (?, ?, ?)"),
            {QDate::fromString(QLatin1String(tarih), Qt::ISODate),
             kok ? QVariant(QLatin1String(kok)) : QVariant(), QLatin1String(takip)}));
    }
    // "value:count:name" rows of a page, in the database's order.
    static QStringList paretoSatirlari(Analiz* w, Analiz::Sayfa s, const char* deger, const char* sayi,
                                       const char* ad)
    {
        QStringList r;
        auto* ds = w->veri(s);
        // Cells are read by row index, so the grid's current row does not move.
        for (int i = 0; i < ds->rowCount(); ++i)
            r << QStringLiteral("%1:%2:%3")
                     .arg(ds->value(i, ds->fieldIndex(QLatin1String(deger))).toString().trimmed(),
                          ds->value(i, ds->fieldIndex(QLatin1String(sayi))).toString(),
                          ds->value(i, ds->fieldIndex(QLatin1String(ad))).toString().trimmed());
        return r;
    }
    // The chart's bars: "label=height".
    static QStringList cubuklar(Analiz* w, Analiz::Sayfa s)
    {
        QStringList r;
        QChart* g = w->grafik(s);
        // A page without data has a chart without series, and first() must not be called on an
        // empty list.
        if (g->series().isEmpty()) return r;
        auto* seri = static_cast<QBarSeries*>(g->series().first());
        auto* x = static_cast<QBarCategoryAxis*>(g->axes(Qt::Horizontal).first());
        // Category i and bar i of the first set belong together. Both casts rely on the window
        // drawing a bar series over a category axis.
        for (int i = 0; i < x->count(); ++i)
            r << x->at(i) + QLatin1Char('=') + QString::number(seri->barSets().first()->at(i));
        return r;
    }
};

// The counts of a range by day, the empty value counted 0, names from their tables, bars in ascending
// order marked with their share; the list ignores the range; a range without actions is empty.
TEST_F(VeriAnaliziTest, ParetoCountsTheRangeByDay)
{
    sql(QStringLiteral("INSERT INTO DOFKOKTANIM (KOKNO, KOKTANIMI) VALUES ('K1', 'Eğitim eksikliği')"));
    dof("2026-03-03", "K1");
    dof("2026-03-05", "K1", "P3");
    dof("2026-03-20", nullptr);
    dof("2026-03-21", "K9"); // a code without a name
    ui_->ekran(QStringLiteral("TfrmDuzelticiVeriAnalizi"), [&](QDialog* d) {
        auto* w = qobject_cast<Analiz*>(d);
        EXPECT_EQ(w->sayfalar()->tabText(w->sayfalar()->currentIndex()), QStringLiteral("Veriler"));
        EXPECT_EQ(w->BaslangicTarihi.time(), QTime(0, 0));
        EXPECT_EQ(w->BitisTarihi.date().month(), 12);
        // Opening the window runs no count, so the page is empty until it is asked for.
        EXPECT_EQ(w->veri(Analiz::Kok)->rowCount(), 0); // never run
        w->BaslangicTarihi = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        // Ends on the 10th, which leaves out the actions of the 20th and 21st. K1 has both
        // remaining ones: 2 of 2 is 100,0 percent.
        w->BitisTarihi = QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59, 999));
        w->sonuclariGoster(Analiz::Kok);
        EXPECT_EQ(paretoSatirlari(w, Analiz::Kok, "KOKNOTANIMI", "KOKSAYISI", "KOKTANIMI"),
                  QStringList{QStringLiteral("K1:2:Eğitim eksikliği")});
        EXPECT_EQ(cubuklar(w, Analiz::Kok), QStringList{QStringLiteral("Eğitim eksikliği %100,0=2")});
        // A change of the range reruns nothing.
        w->BitisTarihi = QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59, 999));
        EXPECT_EQ(w->veri(Analiz::Kok)->rowCount(), 1);
        w->sonuclariGoster(Analiz::Kok);
        // The action without a cause gets a row with count 0, and K9 keeps its row with an empty
        // name.
        EXPECT_EQ(paretoSatirlari(w, Analiz::Kok, "KOKNOTANIMI", "KOKSAYISI", "KOKTANIMI"),
                  (QStringList{QStringLiteral(":0:"), QStringLiteral("K1:2:Eğitim eksikliği"),
                               QStringLiteral("K9:1:")}));
        // The empty value adds nothing to the total, which is 3: K9 has 1/3 or 33,3 percent, K1
        // 2/3 or 66,7. A missing name leaves only the space before the share.
        EXPECT_EQ(cubuklar(w, Analiz::Kok),
                  (QStringList{QStringLiteral(" %0,0=0"), QStringLiteral(" %33,3=1"),
                               QStringLiteral("Eğitim eksikliği %66,7=2")}));
        // The same day as start and end counts that day; the follow-up persons by sicil, no share marks.
        w->BaslangicTarihi = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
        // Both ends are midnight of the 5th, yet that day's action is counted, so the time of the
        // end does not cut the day off.
        w->BitisTarihi = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
        w->sonuclariGoster(Analiz::Takip);
        EXPECT_EQ(paretoSatirlari(w, Analiz::Takip, "TSICIL", "TSAYI", "ADI"),
                  QStringList{QStringLiteral("P3:1:Mehmet")});
        EXPECT_EQ(cubuklar(w, Analiz::Takip), QStringList{QStringLiteral("P3=1")});
        // A range without actions: empty grid and chart.
        w->BaslangicTarihi = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
        w->BitisTarihi = QDateTime(QDate(2025, 12, 31), QTime(0, 0));
        w->sonuclariGoster(Analiz::Kok);
        EXPECT_EQ(w->veri(Analiz::Kok)->rowCount(), 0);
        EXPECT_TRUE(cubuklar(w, Analiz::Kok).isEmpty());
        w->verileriGoster();
        // All four actions are listed although the range is still 2025.
        EXPECT_EQ(w->dtVeriler->rowCount(), 4);
        EXPECT_EQ(w->dtVeriler->text(QStringLiteral("FAALIYET")), QStringLiteral("Düzeltici"));
        // The picture: the root-cause page over March.
        w->BaslangicTarihi = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        w->BitisTarihi = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
        w->sonuclariGoster(Analiz::Kok);
        w->sayfalar()->setCurrentIndex(1);
        w->resize(1366, 720);
        ekranVeGoruntusu(w, "kalite-dof-veri-analizi", 200);
    });
    // Opens the window; the handler registered above runs while it is shown.
    yetkiyleAc(qobject_cast<QDialog*>(dmo_->formlar().instance(QStringLiteral("TfrmDuzelticiVeriAnalizi"))));
}
