// Renders 10,000 detail rows to PDF and prints the time it took.
#include "platform/report/Report.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace kivra::report;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

    TableSource data({QStringLiteral("NO"), QStringLiteral("STOKKODU"), QStringLiteral("STOKADI"),
                      QStringLiteral("MIKTAR"), QStringLiteral("TUTAR"), QStringLiteral("TARIH")});
    const QDate start(2026, 1, 1);
    for (int i = 0; i < rows; ++i)
        data.addRow({i + 1, QStringLiteral("STK-%1").arg(i, 6, 10, QLatin1Char('0')),
                     QStringLiteral("Çelik profil ölçü %1 mm").arg(i % 90 + 10), (i % 37) + 1,
                     (i % 1000) * 1.25, start.addDays(i % 365)});

    Layout layout;
    Band header;
    header.type = Band::PageHeader;
    header.height = 10;
    Item title;
    title.text = QStringLiteral("Stok Hareketleri");
    title.fontSize = 14;
    title.bold = true;
    title.rect = QRectF(0, 0, 120, 8);
    header.items << title;
    Band master;
    master.type = Band::MasterData;
    master.dataSet = QStringLiteral("Data-01");
    master.height = 5;
    const struct {
        const char* field;
        double x, w;
        const char* format;
    } columns[] = {{"NO", 0, 15, ""},       {"STOKKODU", 16, 30, ""},       {"STOKADI", 47, 70, ""},
                   {"MIKTAR", 118, 15, ""}, {"TUTAR", 134, 25, "#,##0.00"}, {"TARIH", 160, 25, ""}};
    for (const auto& c : columns) {
        Item f;
        f.kind = Item::Field;
        f.text = QStringLiteral("{Data-01.%1}").arg(QLatin1String(c.field));
        f.format = QString::fromLatin1(c.format);
        f.rect = QRectF(c.x, 0, c.w, 5);
        f.fontSize = 8;
        master.items << f;
    }
    Band summary;
    summary.type = Band::Summary;
    summary.height = 8;
    Item total;
    total.text = QStringLiteral("Toplam: [Format(Sum({Data-01.TUTAR}), '#,##0.00')]");
    total.rect = QRectF(100, 1, 85, 6);
    total.align = Qt::AlignRight | Qt::AlignVCenter;
    summary.items << total;
    Band footer;
    footer.type = Band::PageFooter;
    footer.height = 6;
    Item page;
    page.kind = Item::PageNumber;
    page.rect = QRectF(140, 0, 50, 5);
    footer.items << page;
    layout.bands = {header, master, summary, footer};

    Report report;
    report.setLayout(layout);
    report.setSource(0, &data);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));

    QElapsedTimer timer;
    timer.start();
    const PreparedReport prepared = report.prepare();
    const qint64 prepareMs = timer.elapsed();
    QString error;
    if (!Report::exportPrepared(prepared, Report::Export::Pdf, path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 totalMs = timer.elapsed();
    std::printf("%d satır, %d sayfa: hazırlama %lld ms, PDF ile toplam %lld ms (%lld KB)\n", rows,
                prepared.pageCount(), prepareMs, totalMs, QFileInfo(path).size() / 1024);
    return 0;
}
