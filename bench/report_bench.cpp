// Prepares and writes 10,000 detail rows in two levels of groups with totals to PDF, then draws the
// same cells straight on QPdfWriter, and prints both times and their ratio.
#include "platform/report/Expression.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

using namespace kivra::report;

namespace
{

// Times one report made two ways from the same rows: through Report (prepare, then export to PDF)
// and through drawDirect, which paints the cells by hand. The columns table feeds both, so a
// change there reaches both sides; band heights, font sizes and texts are written out in each and
// must be changed in both. Each round runs the engine first, since drawDirect prints the page
// count it found. The ratio of the best times decides the exit code.
struct Column {
    const char* field;
    double x, w;
    const char* format;
};
// x and w are millimetres from the left margin; the last column ends at 160 + 25 = 185. The order
// must match the first six columns of the TableSource, because drawDirect reads them by index.
const Column columns[] = {{"NO", 0, 15, ""},       {"STOKKODU", 16, 30, ""},       {"STOKADI", 47, 70, ""},
                          {"MIKTAR", 118, 15, ""}, {"TUTAR", 134, 25, "#,##0.00"}, {"TARIH", 160, 25, ""}};

Item text(const QString& t, double x, double w, double size = 9, bool bold = false)
{
    Item i;
    i.text = t;
    i.rect = QRectF(x, 0.5, w, 5);
    i.fontSize = size;
    i.bold = bold;
    return i;
}

Band band(Band::Type type, const QString& name, const QString& parent, double height, QList<Item> items)
{
    Band b;
    b.type = type;
    b.name = name;
    b.parent = parent;
    b.height = height;
    b.items = std::move(items);
    return b;
}

Layout layout()
{
    Layout l;
    // Bands refer to each other by name: Depo has Ana as parent, Tur has Depo, and each group
    // footer names its header.
    Band master = band(Band::MasterData, QStringLiteral("Ana"), {}, 5, {});
    master.dataSet = QStringLiteral("Data-01");
    for (const Column& c : columns) {
        Item f = text(QStringLiteral("{Data-01.%1}").arg(QLatin1String(c.field)), c.x, c.w, 8);
        f.kind = Item::Field;
        f.format = QString::fromLatin1(c.format);
        master.items << f;
    }
    Band depot = band(Band::GroupHeader, QStringLiteral("Depo"), QStringLiteral("Ana"), 7,
                      {text(QStringLiteral("Depo [{DEPO}]"), 0, 100, 10, true)});
    depot.condition = QStringLiteral("{DEPO}");
    Band kind = band(Band::GroupHeader, QStringLiteral("Tur"), QStringLiteral("Depo"), 6,
                     {text(QStringLiteral("Tür [{TUR}]"), 5, 100, 9, true)});
    kind.condition = QStringLiteral("{TUR}");
    // The list holds copies of depot, kind and master, so their conditions and items have to be
    // complete by now.
    l.bands = {band(Band::PageHeader, QStringLiteral("SayfaBasi"), {}, 10,
                    {text(QStringLiteral("Stok Hareketleri"), 0, 120, 14, true)}),
               depot,
               kind,
               master,
               band(Band::GroupFooter, QStringLiteral("TurSonu"), QStringLiteral("Tur"), 6,
                    {text(QStringLiteral("Tür toplamı [Format(Sum({TUTAR}), '#,##0.00')]"), 100, 85)}),
               band(Band::GroupFooter, QStringLiteral("DepoSonu"), QStringLiteral("Depo"), 7,
                    {text(QStringLiteral("Depo toplamı [Format(Sum({TUTAR}), '#,##0.00')]"), 100, 85)}),
               band(Band::Summary, QStringLiteral("Ozet"), {}, 8,
                    {text(QStringLiteral("Toplam: [Format(Sum({Data-01.TUTAR}), '#,##0.00')]"), 100, 85)}),
               band(Band::PageFooter, QStringLiteral("SayfaSonu"), {}, 6, {})};
    Item page;
    page.kind = Item::PageNumber;
    page.rect = QRectF(140, 0, 50, 5);
    // Relies on the page footer being the last band in the list.
    l.bands.last().items << page;
    return l;
}

// The same cells drawn by hand: the same fonts, breaks, totals and page numbers, no engine.
qint64 drawDirect(const TableSource& data, const QString& path, int pagesExpected)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    // Dots per millimetre: 300 / 25.4 = 11.81. The writer's own margins are 0, so draw adds the 10
    // mm left margin itself.
    const double k = writer.resolution() / 25.4;
    auto font = [](double size, bool bold) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(size);
        f.setBold(bold);
        return f;
    };
    const QFont title = font(14, true), group = font(10, true), kind = font(9, true), cell = font(8, false),
                plain = font(9, false), footer = font(10, false);
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    double y = 10;
    int page = 1;
    auto draw = [&](const QFont& f, double x, double w, double h, const QString& s,
                    int align = Qt::AlignLeft) {
        painter.setFont(f);
        painter.drawText(QRectF((10 + x + 0.5) * k, (y + 0.5) * k, (w - 1) * k, h * k),
                         align | Qt::AlignVCenter, s);
    };
    auto endPage = [&] {
        // 297 - 10 - 6 = 281 mm is the top of the footer, the same limit that need checks. The
        // total page count comes from the caller, as it is not known while drawing.
        y = 297 - 10 - 6;
        draw(footer, 140, 50, 5, QStringLiteral("Sayfa %1 / %2").arg(page).arg(pagesExpected));
    };
    auto startPage = [&] {
        y = 10;
        draw(title, 0, 120, 5, QStringLiteral("Stok Hareketleri"));
        y += 10;
    };
    auto need = [&](double h) {
        // Called before drawing, with the height to come: at y = 278 a 5 mm row would reach 283,
        // past 281, so it goes to a new page under a fresh title.
        if (y + h > 297 - 10 - 6) {
            endPage();
            writer.newPage();
            ++page;
            startPage();
        }
    };
    startPage();
    QString depot, type;
    double depotSum = 0, typeSum = 0, total = 0;
    const int n = data.rowCount();
    // The extra pass with r == n closes the last groups and then leaves the loop. Footers are
    // written before the new headers, the inner group first, and a new depot closes the type group
    // even when the type name stays the same. Without rows the r > 0 tests skip the footers.
    for (int r = 0; r <= n; ++r) {
        const QString d = r < n ? data.value(r, 6).toString() : QString();
        const QString t = r < n ? data.value(r, 7).toString() : QString();
        if (r > 0 && (d != depot || t != type || r == n)) {
            need(6);
            draw(plain, 100, 85, 5, QStringLiteral("Tür toplamı ") + tr.toString(typeSum, 'f', 2));
            y += 6;
            typeSum = 0;
        }
        if (r > 0 && (d != depot || r == n)) {
            need(7);
            draw(plain, 100, 85, 5, QStringLiteral("Depo toplamı ") + tr.toString(depotSum, 'f', 2));
            y += 7;
            depotSum = 0;
        }
        if (r == n) break;
        if (r == 0 || d != depot) {
            need(7);
            draw(group, 0, 100, 5, QStringLiteral("Depo ") + d);
            y += 7;
        }
        if (r == 0 || d != depot || t != type) {
            need(6);
            draw(kind, 5, 100, 5, QStringLiteral("Tür ") + t);
            y += 6;
        }
        // Only now may the previous values be replaced; both header tests above compare with them.
        depot = d;
        type = t;
        need(5);
        for (int c = 0; c < 6; ++c)
            draw(cell, columns[c].x, columns[c].w, 5,
                 formatValue(data.value(r, c), QString::fromLatin1(columns[c].format)));
        y += 5;
        const double amount = data.value(r, 4).toDouble();
        depotSum += amount;
        typeSum += amount;
        total += amount;
    }
    need(8);
    draw(plain, 100, 85, 5, QStringLiteral("Toplam: ") + tr.toString(total, 'f', 2));
    endPage();
    // Finishes the PDF, so its writing is in the measured time and the caller can read the file
    // size.
    painter.end();
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

    TableSource data({QStringLiteral("NO"), QStringLiteral("STOKKODU"), QStringLiteral("STOKADI"),
                      QStringLiteral("MIKTAR"), QStringLiteral("TUTAR"), QStringLiteral("TARIH"),
                      QStringLiteral("DEPO"), QStringLiteral("TUR")});
    const QDate start(2026, 1, 1);
    // Rows must come in group order, as drawDirect sees a break only by comparing neighbours. With
    // 10,000 rows the depot changes every 2,500 (i = 2500 gives 2500 * 4 / 10000 + 1 = 2) and the
    // type every 250, so each depot holds ten type groups.
    for (int i = 0; i < rows; ++i)
        data.addRow({i + 1, QStringLiteral("STK-%1").arg(i, 6, 10, QLatin1Char('0')),
                     QStringLiteral("Çelik profil ölçü %1 mm").arg(i % 90 + 10), (i % 37) + 1,
                     (i % 1000) * 1.25, start.addDays(i % 365),
                     QStringLiteral("Depo %1").arg(i * 4 / rows + 1),
                     QStringLiteral("Tür %1").arg(i / 250 % 5 + 1)});

    Report report;
    report.setLayout(layout());
    report.setSource(0, &data);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    const QString direct = dir.filePath(QStringLiteral("direct.pdf"));

    // Both ways three times in turn (the machine is shared): the best time of each counts.
    qint64 engineMs = -1, directMs = -1, prepareMs = -1;
    PreparedReport prepared;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        prepared = report.prepare();
        const qint64 prepared_ms = timer.elapsed();
        QString error;
        if (!prepared.error.isEmpty() ||
            !Report::exportPrepared(prepared, Report::Export::Pdf, path, &error)) {
            std::fprintf(stderr, "%s%s\n", qPrintable(prepared.error), qPrintable(error));
            return 1;
        }
        // Counted from before prepare(), so it covers preparing and exporting together.
        const qint64 engine = timer.elapsed();
        const qint64 straight = drawDirect(data, direct, prepared.pageCount());
        // -1 means no time yet. The minimum is kept for each figure apart, so the three may come
        // from different rounds.
        if (engineMs < 0 || engine < engineMs) engineMs = engine;
        if (prepareMs < 0 || prepared_ms < prepareMs) prepareMs = prepared_ms;
        if (directMs < 0 || straight < directMs) directMs = straight;
    }
    // The divisor is at least 1 ms, so a direct time of 0 cannot divide by zero.
    const double ratio = double(engineMs) / double(qMax<qint64>(1, directMs));
    std::printf("%d satır, iki grup düzeyi ve toplamlar, %d sayfa: hazırlama %lld ms, motor ile PDF %lld ms "
                "(%lld KB); "
                "doğrudan QPdfWriter %lld ms (%lld KB); oran %.2f (sınır 1,30)\n",
                rows, prepared.pageCount(), prepareMs, engineMs, QFileInfo(path).size() / 1024, directMs,
                QFileInfo(direct).size() / 1024, ratio);
    // 520 against 400 ms is a ratio of 1.3 and still passes; above that the exit code is 2.
    return ratio <= 1.3 ? 0 : 2;
}
