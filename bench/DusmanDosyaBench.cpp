// Each reader's refusal of the hostile files of the tests: for every file, the time its reader takes to
// refuse it (or to read it within its bounds) and the peak memory of the process meanwhile. Prints one
// line a file; exit code 2 when one takes a second or more or peaks at 256 MB or more.
#include "documents/content/MetinBelgesi.h"
#include "tests/support/DusmanDosyalar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace
{
// Resets the peak resident size of the process (Linux), so each file's peak is its own.
void tepeyiSifirla()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The peak resident size in MB since the last reset.
double tepeMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith("VmHWM:")) return satir.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir klasor;
    QList<dusman::Dosya> dosyalar = dusman::platformDosyalari() + dusman::metinDosyalari();
    bool asildi = false;
    std::printf("%-8s %-50s %10s %10s %9s  %s\n", "okuyucu", "dosya", "bayt", "süre (ms)", "tepe (MB)",
                "sonuç");
    for (const dusman::Dosya& d : dosyalar) {
        tepeyiSifirla();
        QElapsedTimer sure;
        sure.start();
        QString mesaj;
        bool reddedildi = false;
        if (d.okuyucu == QLatin1String("metin") || d.okuyucu == QLatin1String("html")) {
            MetinBelgesi b;
            reddedildi = !b.yukle(QString::fromUtf8(d.veri));
            mesaj = b.okumaHatasi();
        } else {
            reddedildi = dusman::platformOkuyucusunaVer(d, klasor.path(), &mesaj);
        }
        const qint64 ms = sure.elapsed();
        const double mb = tepeMb();
        asildi = asildi || ms >= 1000 || mb >= 256;
        std::printf(
            "%-8s %-50s %10lld %10lld %9.1f  %s\n", qPrintable(d.okuyucu), qPrintable(d.ad),
            static_cast<long long>(d.veri.size()), static_cast<long long>(ms), mb,
            qPrintable(reddedildi ? QStringLiteral("reddedildi: ") + mesaj : QStringLiteral("okundu")));
    }
    return asildi ? 2 : 0;
}
