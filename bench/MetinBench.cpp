// A 100-page rich-text document: open in the editor, paginate, save. Prints each time and the total;
// exit code 2 when the total is above one second.
#include "documents/content/MetinBelgesi.h"
#include "documents/content/MetinEditoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cstdio>

namespace
{
// Builds a long document as a saved string, then loads that string into a shown editor three times
// and times opening, counting pages and saving. The best of the three totals decides the exit
// code, so one slow round on a busy machine does not fail the run.
QString yuzSayfa()
{
    MetinBelgesi b;
    QTextCursor c(b.govde());
    QTextCharFormat kalin;
    kalin.setFontWeight(QFont::Bold);
    const QString paragraf = QStringLiteral(
        "Kalite yönetim sisteminin bu bölümü, dokümanların hazırlanması, gözden geçirilmesi, onaylanması ve "
        "dağıtılması için izlenecek yolu tanımlar. Her doküman sahibi, değişiklikleri kayıt altına alır. ");
    for (int s = 0; s < 100; ++s) {
        c.insertText(QStringLiteral("%1. Bölüm Başlığı").arg(s + 1), kalin);
        // The empty format matters: from the second chapter on, the heading sits in the block that
        // carries the page break, and insertBlock() without a format would hand that break on to
        // each paragraph.
        c.insertBlock(QTextBlockFormat());
        for (int p = 0; p < 6; ++p) {
            c.insertText(paragraf + paragraf, QTextCharFormat());
            c.insertBlock();
        }
        QTextTable* t = c.insertTable(4, 3);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 3; ++k)
                t->cellAt(r, k).firstCursorPosition().insertText(QStringLiteral("Hücre %1.%2").arg(r).arg(k));
        // insertTable leaves the cursor in the first cell; one past the table's last position is
        // the block after it, so the next chapter does not land inside the table.
        c.setPosition(t->lastPosition() + 1);
        QTextBlockFormat sonu;
        sonu.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.insertBlock(sonu);
    }
    QTextCursor(b.ustBilgi(true)).insertText(QStringLiteral("Kivra Kalite El Kitabı"));
    QTextCursor a(b.altBilgi(true));
    a.insertText(QStringLiteral("Hazırlayan / Onaylayan"));
    return b.kaydet();
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString icerik = yuzSayfa();
    MetinEditoru editor;
    editor.resize(1366, 768);
    editor.show();
    double enIyi = 1e9;
    {
        QElapsedTimer t;
        t.start();
        MetinBelgesi yalin;
        yalin.yukle(icerik);
        std::printf("reading the container alone: %lld ms\n", static_cast<long long>(t.elapsed()));
    }
    for (int tur = 0; tur < 3; ++tur) {
        QElapsedTimer t;
        t.start();
        editor.yukle(icerik);
        // Runs the events queued by loading, so that the layout and painting they bring count as
        // opening.
        QCoreApplication::processEvents();
        const qint64 acma = t.elapsed();
        const int sayfalar = editor.belge()->sayfaSayisi();
        const qint64 sayfalama = t.elapsed() - acma;
        const QString kayit = editor.kaydet();
        // One timer serves all three: readings of 300, 450 and 600 ms give 300 to open, 150 to
        // paginate and 600 - 300 - 150 = 150 to save.
        const qint64 kaydetme = t.elapsed() - acma - sayfalama;
        const double toplam = t.elapsed();
        std::printf("open %lld ms, paginate %lld ms (%d pages), save %lld ms (%lld KB), total %.0f ms\n",
                    static_cast<long long>(acma), static_cast<long long>(sayfalama), sayfalar,
                    static_cast<long long>(kaydetme), static_cast<long long>(kayit.size() / 1024), toplam);
        enIyi = std::min(enIyi, toplam);
    }
    std::printf("best total %.0f ms (limit 1000 ms)\n", enIyi);
    return enIyi > 1000 ? 2 : 0;
}
