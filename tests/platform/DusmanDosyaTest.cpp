#include "tests/support/DusmanDosyalar.h"

#include "platform/cad/Drawing.h"
#include "platform/sheet/Biff8.h"
#include "platform/sheet/Formula.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace
{

// Ends the test run with the case's name when a reader does not come back in time: a hang is a named
// failure, not a silent timeout of the whole binary.
class Bekci
{
public:
    Bekci(const QString& ad, int saniye) : ad_(ad.toStdString())
    {
        is_ = std::thread([this, saniye] {
            std::unique_lock<std::mutex> k(m_);
            if (!cv_.wait_for(k, std::chrono::seconds(saniye), [this] { return bitti_; })) {
                std::fprintf(stderr, "ASKIDA KALDI: %s\n", ad_.c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
        });
    }
    ~Bekci()
    {
        {
            std::lock_guard<std::mutex> k(m_);
            bitti_ = true;
        }
        cv_.notify_one();
        is_.join();
    }

private:
    std::string ad_;
    std::mutex m_;
    std::condition_variable cv_;
    bool bitti_ = false;
    std::thread is_;
};

} // namespace

// Every reader of outside files refuses its hostile files with its message for an unreadable file, or
// reads them within its bounds, in bounded time.
TEST(DusmanDosyaTest, EveryReaderRefusesItsHostileFilesInBoundedTime)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QHash<QString, QString> mesajlar{
        {QStringLiteral("xls"), QStringLiteral("Invalid data in file")},
        {QStringLiteral("dxf"), QStringLiteral("okunamadı")},
        {QStringLiteral("svgz"), QStringLiteral("Sıkıştırılmış SVG dosyası açılamadı")},
        {QStringLiteral("resim"), QStringLiteral("bozuk")},
        {QStringLiteral("xlsx"), QString()},
        {QStringLiteral("csv"), QStringLiteral("Excel dosyası okunamadı.")},
    };
    for (const dusman::Dosya& d : dusman::platformDosyalari()) {
        SCOPED_TRACE((d.okuyucu + QStringLiteral(": ") + d.ad).toStdString());
        Bekci bekci(d.ad, 60);
        QElapsedTimer sure;
        sure.start();
        QString mesaj;
        const bool reddedildi = dusman::platformOkuyucusunaVer(d, klasor.path(), &mesaj);
        EXPECT_LT(sure.elapsed(), 20000); // a second or less on an idle machine (see the benchmark)
        EXPECT_EQ(reddedildi, d.reddedilir) << mesaj.toStdString();
        if (reddedildi) {
            EXPECT_FALSE(mesaj.isEmpty());
            EXPECT_TRUE(mesaj.contains(mesajlar.value(d.okuyucu))) << mesaj.toStdString();
        } else {
            EXPECT_TRUE(mesaj.isEmpty()) << mesaj.toStdString(); // a PDF page stays within its pixels
        }
    }
}

// A chain of formulas longer than any call stack is calculated all the same: every cell gets the value
// at its end. The spreadsheet window's stored workbooks go through the same reader.
TEST(DusmanDosyaTest, ALongChainOfFormulasIsCalculatedWithoutDeepNesting)
{
    const auto dosyalar = dusman::platformDosyalari();
    const auto zincir = std::find_if(dosyalar.cbegin(), dosyalar.cend(), [](const dusman::Dosya& d) {
        return !d.reddedilir && d.okuyucu == QLatin1String("xls");
    });
    ASSERT_NE(zincir, dosyalar.cend());
    kivra::sheet::Workbook b;
    ASSERT_TRUE(kivra::sheet::readXls(zincir->veri, &b));
    kivra::sheet::recalculate(b);
    EXPECT_EQ(b.sheets[0].cell(0, 0)->value.toDouble(), 7.0);
    EXPECT_EQ(b.sheets[0].cell(5000, 0)->value.toDouble(), 7.0);
    // A formula typed deeper than a formula may nest is refused, one within the bound is read.
    EXPECT_FALSE(
        kivra::sheet::Formula::parse(QString(5000, QLatin1Char('(')) + u'1' + QString(5000, QLatin1Char(')')))
            .isValid());
    EXPECT_FALSE(kivra::sheet::Formula::parse(QString(100000, QLatin1Char('-')) + u'1').isValid());
    EXPECT_TRUE(
        kivra::sheet::Formula::parse(QString(200, QLatin1Char('(')) + u'1' + QString(200, QLatin1Char(')')))
            .isValid());
}

// Curves with angles of any size are reduced to one turn; the points stay few and finite.
TEST(DusmanDosyaTest, ArcsOfAnyAngleGiveAFewFinitePoints)
{
    using kivra::cad::arcPoints;
    const struct {
        double a, b;
        int enCok;
    } tablo[] = {{0, 360, 65}, {1e300, -1e300, 65}, {0, 1e21, 65}, {-90, 0, 17}, {0, 720, 65}};
    for (const auto& s : tablo) {
        const auto p = arcPoints({0, 0}, 1, s.a, s.b, 64);
        EXPECT_LE(p.size(), s.enCok) << s.a << " " << s.b;
        for (const QPointF& q : p)
            EXPECT_TRUE(std::isfinite(q.x()) && std::isfinite(q.y()));
    }
    EXPECT_TRUE(arcPoints({0, 0}, 1, qInf(), 0, 64).isEmpty());
    EXPECT_TRUE(arcPoints({0, 0}, 1, 0, qQNaN(), 64).isEmpty());
    EXPECT_TRUE(kivra::cad::ellipsePoints({0, 0}, {1, 0}, 0.5, 0, qInf(), 64).isEmpty());
    EXPECT_LE(kivra::cad::ellipsePoints({0, 0}, {1, 0}, 0.5, -1e300, 1e300, 64).size(), 65);
}
