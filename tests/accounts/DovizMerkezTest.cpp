#include "CariTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "commercial/TfrmDovizMerkezden.h"
#include "commercial/rules/DovizKurlari.h"
#include "platform/widgets/DateBox.h"
#include "shell/TfrmKivraMenu.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>

namespace
{

// A web server on 127.0.0.1 that answers each path with its page, 404 for others, and never answers the
// paths it is told to keep waiting.
class YerelSunucu : public QObject
{
public:
    YerelSunucu()
    {
        EXPECT_TRUE(sunucu_.listen(QHostAddress::LocalHost));
        QObject::connect(&sunucu_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = sunucu_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { istek(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(sunucu_.serverPort()); }

    struct Sayfa {
        QByteArray govde;
        QByteArray tur = "text/html; charset=utf-8";
        bool bekle = false;
    };
    QHash<QString, Sayfa> sayfalar;
    QStringList istenenler;

private:
    void istek(QTcpSocket* s)
    {
        const QByteArray ilk = s->readAll();
        if (!ilk.contains("\r\n\r\n")) return;
        const QString yol = QString::fromLatin1(ilk.split(' ').value(1));
        istenenler << yol;
        const auto it = sayfalar.constFind(yol);
        if (it != sayfalar.constEnd() && it->bekle) return;
        QByteArray cevap;
        if (it == sayfalar.constEnd()) {
            cevap = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else {
            cevap = "HTTP/1.1 200 OK\r\nContent-Type: " + it->tur +
                    "\r\nContent-Length: " + QByteArray::number(it->govde.size()) +
                    "\r\nConnection: close\r\n\r\n" + it->govde;
        }
        s->write(cevap);
        s->disconnectFromHost();
    }
    QTcpServer sunucu_;
};

struct Oran {
    const char* alis;
    const char* satis;
};

// A rate page laid out as the bank lays it out: one line per currency, the buying rate right after the
// label and the selling rate thirteen characters further.
QString kurSayfasi(const QList<QPair<QString, Oran>>& satirlar)
{
    QString p = QStringLiteral("<html><head><title>Kurlar</title></head><body><pre>\n"
                               "Döviz Cinsi                 Döviz Alış   Döviz Satış  Efektif Alış\n");
    for (const auto& [etiket, oran] : satirlar)
        p += QStringLiteral("XX  %1").arg(etiket, -26) +
             QStringLiteral("%1").arg(QLatin1String(oran.alis), -13) +
             QStringLiteral("%1").arg(QLatin1String(oran.satis), -13) + QStringLiteral("  31.9000\n");
    return p + QStringLiteral("</pre></body></html>\n");
}

QList<QPair<QString, Oran>> onikiKur()
{
    QList<QPair<QString, Oran>> s;
    int i = 0;
    for (const QString& e : doviz::merkezEtiketleri()) {
        ++i;
        static const char* alis[] = {"32.1234", "21.0500", "4.6100",  "34.9012", "40.1200", "36.0100",
                                     "3.0200",  "23.6500", "104.500", "3.0100",  "8.5600",  "21.8800"};
        static const char* satis[] = {"32.1812", "21.1900", "4.6300",  "34.9641", "40.3300", "36.2500",
                                      "3.0400",  "23.7600", "106.000", "3.0300",  "8.5800",  "22.0300"};
        s << qMakePair(e, Oran{alis[i - 1], satis[i - 1]});
    }
    return s;
}

} // namespace

class DovizMerkezTest : public CariTest
{
protected:
    void SetUp() override
    {
        CariTest::SetUp();
        QSettings ini(TfrmKivraMenu::kurulumDosyasi(), QSettings::IniFormat);
        ini.setValue(TfrmDovizMerkezden::kAdresAyari, sunucu_.adres());
    }

    // Shows the window, picks the date and fetches; returns what the grid shows, "label|buy|sell" a row.
    QStringList indir(TfrmDovizMerkezden* w, const QDate& gun)
    {
        w->tarih()->setValue(gun);
        QSignalSpy biten(w->indirici(), &kivra::net::PageFetch::finished);
        w->kurlariAl();
        EXPECT_EQ(w->durum()->text(), QStringLiteral("Merkez Bankasına Bağlanılıyor...."));
        EXPECT_FALSE(w->alDugmesi()->isEnabled());
        EXPECT_TRUE(w->iptalDugmesi()->isEnabled());
        EXPECT_TRUE(biten.wait(8000));
        return izgara(w);
    }
    static QStringList izgara(TfrmDovizMerkezden* w)
    {
        QStringList satirlar;
        for (int r = 0; r < w->izgara()->rowCount(); ++r) {
            QStringList h;
            for (int c = 0; c < 3; ++c)
                h << (w->izgara()->item(r, c) ? w->izgara()->item(r, c)->text() : QString());
            satirlar << h.join(QLatin1Char('|'));
        }
        return satirlar;
    }
    static bool isaretli(TfrmDovizMerkezden* w, int satir)
    {
        auto* h = w->izgara()->item(satir, 0);
        return h && h->background().style() != Qt::NoBrush;
    }
    void ac(const std::function<void(TfrmDovizMerkezden*)>& act)
    {
        ui_->ekran(QStringLiteral("TfrmDovizMerkezden"),
                   [&](QDialog* d) { act(static_cast<TfrmDovizMerkezden*>(d)); });
        dmo_->FormAc(4000);
    }
    QDate bugun() { return dmo_->SunucuZamani().date(); }
    QString yol(const QDate& gun) { return QLatin1Char('/') + doviz::sayfaYolu(gun, bugun()); }

    YerelSunucu sunucu_;
};

// The page of a date is fetched once from its path; all twelve currencies and the lira are read and saved;
// saving the same date again updates its rows.
TEST_F(DovizMerkezTest, ReadsTheTwelveCurrenciesAndSavesThemOncePerDate)
{
    const QDate gun(2026, 3, 2);
    EXPECT_EQ(doviz::sayfaYolu(gun, QDate(2026, 3, 3)), QStringLiteral("kurlar/202603/02032026.html"));
    EXPECT_EQ(doviz::sayfaYolu(gun, gun), QStringLiteral("kurlar/today.html"));
    sunucu_.sayfalar[yol(gun)] = {kurSayfasi(onikiKur()).toUtf8()};
    // The same page in the Turkish code page, named by no charset.
    QStringEncoder tr("windows-1254");
    sunucu_.sayfalar[yol(bugun())] = {tr.encode(kurSayfasi(onikiKur())), "text/html"};
    for (const QDate& d : {gun, bugun()}) {
        SCOPED_TRACE(d.toString().toStdString());
        sunucu_.istenenler.clear();
        ac([&](TfrmDovizMerkezden* w) {
            const QStringList g = indir(w, d);
            EXPECT_EQ(sunucu_.istenenler, QStringList{yol(d)});
            ASSERT_EQ(g.size(), 13);
            EXPECT_EQ(g.first(), QStringLiteral("1 ABD DOLARI|32,1234|32,1812"));
            EXPECT_EQ(g.at(8), QStringLiteral("1 KUVEYT DİNARI|104,500|106,000"));
            EXPECT_EQ(g.at(11), QStringLiteral("100 JAPON YENİ|21,8800|22,0300"));
            EXPECT_EQ(g.last(), QStringLiteral("1 TÜRK LİRASI|1|1"));
            EXPECT_EQ(w->durum()->text(), QStringLiteral("Merkez Bankasından Kurlar Alınmıştır...."));
            EXPECT_TRUE(w->alDugmesi()->isEnabled());
            ASSERT_TRUE(w->kayit());
            ekranVeGoruntusu(w, "TfrmDovizMerkezden", 80);
        });
    }
    EXPECT_TRUE(ui_->gosterilenler.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Merkez Bankasından Alınan Kurlar Dosyaya Kayıt Edilmiştir.")))
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    const QString oku =
        QStringLiteral("SELECT KURKODU, ALIS, SATIS FROM DOVIZKURLARI WHERE TARIH = '2026-03-02' "
                       "AND KURKODU IN ('USD', 'JPY', 'TL', 'KDI') ORDER BY KURKODU");
    const QStringList beklenen = {QStringLiteral("JPY|21.88|22.03"), QStringLiteral("KDI|104.5|106"),
                                  QStringLiteral("TL|1|1"), QStringLiteral("USD|32.1234|32.1812")};
    EXPECT_EQ(satirlar(oku), beklenen);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOVIZKURLARI WHERE TARIH = '2026-03-02'")).toInt(),
              13);

    // The bank corrects a rate: the second save updates the date's rows.
    auto duzeltilmis = onikiKur();
    duzeltilmis[0].second = Oran{"32.5000", "32.6000"};
    sunucu_.sayfalar[yol(gun)] = {kurSayfasi(duzeltilmis).toUtf8()};
    ac([&](TfrmDovizMerkezden* w) {
        indir(w, gun);
        ASSERT_TRUE(w->kayit());
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOVIZKURLARI WHERE TARIH = '2026-03-02'")).toInt(),
              13);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT ALIS, SATIS FROM DOVIZKURLARI WHERE TARIH = '2026-03-02' AND "
                                      "KURKODU = 'USD'")),
              QStringList{QStringLiteral("32.5|32.6")});
}

// A missing label leaves its row empty and the next ones are still read; a shifted layout yields cells that
// are not rates: those rows are emptied, marked and not saved.
TEST_F(DovizMerkezTest, MissingLabelAndShiftedLayout)
{
    const QDate gun(2026, 3, 4);
    auto eksik = onikiKur();
    eksik.removeAt(8); // "1 KUVEYT DİNARI"
    ac([&](TfrmDovizMerkezden* w) {
        sunucu_.sayfalar[yol(gun)] = {kurSayfasi(eksik).toUtf8()};
        const QStringList g = indir(w, gun);
        EXPECT_EQ(g.at(8), QStringLiteral("1 KUVEYT DİNARI||"));
        EXPECT_FALSE(isaretli(w, 8));
        EXPECT_EQ(g.at(9), QStringLiteral("1 NORVEÇ KRONU|3,0100|3,0300"));
        EXPECT_EQ(g.at(11), QStringLiteral("100 JAPON YENİ|21,8800|22,0300"));

        // The rates moved by a column: each label's cells are now text.
        QString kayik = kurSayfasi(onikiKur());
        kayik.replace(QStringLiteral("32.1234"), QStringLiteral("ALIŞ 32.1234"));
        kayik.replace(QStringLiteral("4.6100 "), QStringLiteral("-4.610 "));
        sunucu_.sayfalar[yol(gun)] = {kayik.toUtf8()};
        const QStringList k = indir(w, gun);
        EXPECT_EQ(k.at(0), QStringLiteral("1 ABD DOLARI||"));
        EXPECT_TRUE(isaretli(w, 0));
        EXPECT_EQ(k.at(2), QStringLiteral("1 DANİMARKA KRONU||"));
        EXPECT_TRUE(isaretli(w, 2));
        EXPECT_EQ(k.at(3), QStringLiteral("1 EURO|34,9012|34,9641"));
        EXPECT_FALSE(isaretli(w, 3));
        ASSERT_TRUE(w->kayit());

        // A page of another kind altogether (an error page, bytes that are no text): no currency is read.
        for (const QByteArray& govde : {QByteArray("<html><body>Sayfa bulunamadı</body></html>"),
                                        QByteArray("\x00\xff\xfe\x01 1 ABD DOLARI \xff\xfe", 20)}) {
            sunucu_.sayfalar[yol(gun.addDays(1))] = {govde};
            const QStringList bos = indir(w, gun.addDays(1));
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(bos.at(i).section(QLatin1Char('|'), 1), QStringLiteral("|")) << i;
            EXPECT_EQ(bos.last(), QStringLiteral("1 TÜRK LİRASI|1|1"));
        }
    });
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT KURKODU FROM DOVIZKURLARI WHERE TARIH = '2026-03-04' AND KURKODU "
                                "IN ('USD', 'DNK', 'EUR')")),
        QStringList{QStringLiteral("EUR")});
    // A cell is a rate only when it is a positive decimal.
    for (const char* h : {"0", "-1,5", "1,2,3", "", "1e5", "32,12 ", "abc"})
        EXPECT_EQ(doviz::sayi(QString::fromLatin1(h)).has_value(), QByteArray(h) == "32,12 ") << h;
}

// A date without a page, a server that never answers and a cancel: the grid stays empty, nothing is saved,
// "Kayıt" refuses; the holiday message for the first two.
TEST_F(DovizMerkezTest, FailedTimedOutAndCancelledFetchesSaveNothing)
{
    const QDate tatil(2026, 3, 7);
    const QDate yavas(2026, 3, 9);
    sunucu_.sayfalar[yol(yavas)] = {QByteArray(), "text/html", true};
    ac([&](TfrmDovizMerkezden* w) {
        ui_->temizle();
        EXPECT_FALSE(w->kayit());
        EXPECT_TRUE(
            ui_->gosterilenler.join(QLatin1Char('\n'))
                .contains(QStringLiteral(
                    "mesaj: Merkez Bankasından Kur Transfer İşlemi Yapılmadıığı için,|Kurların Dosyaya Kayıt "
                    "İşlemi İptal Edilmiştir...")))
            << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();

        // A first good page, then a failed one: the grid is emptied and nothing can be saved.
        sunucu_.sayfalar[yol(QDate(2026, 3, 6))] = {kurSayfasi(onikiKur()).toUtf8()};
        indir(w, QDate(2026, 3, 6));
        EXPECT_TRUE(w->indirildi());
        ui_->temizle();
        const QStringList g = indir(w, tatil);
        EXPECT_TRUE(
            ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("Tatil günü seçtiniz")))
            << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        for (const QString& s : g)
            EXPECT_EQ(s, QStringLiteral("||"));
        EXPECT_FALSE(w->indirildi());
        EXPECT_FALSE(w->kayit());

        // The server accepts and never answers: the time-out ends the fetch.
        w->setZamanAsimi(300);
        ui_->temizle();
        QElapsedTimer t;
        t.start();
        indir(w, yavas);
        EXPECT_LT(t.elapsed(), 5000);
        EXPECT_TRUE(
            ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("Tatil günü seçtiniz")));

        // Cancelled while waiting: no message, the buttons come back.
        w->setZamanAsimi(20000);
        ui_->temizle();
        w->tarih()->setValue(yavas);
        QSignalSpy biten(w->indirici(), &kivra::net::PageFetch::finished);
        w->kurlariAl();
        QTest::qWait(100);
        QTest::mouseClick(w->iptalDugmesi(), Qt::LeftButton);
        ASSERT_EQ(biten.size(), 1);
        EXPECT_EQ(biten.first().first().value<kivra::net::PageFetch::Result>(),
                  kivra::net::PageFetch::Result::Cancelled);
        EXPECT_TRUE(ui_->gosterilenler.isEmpty());
        EXPECT_TRUE(w->alDugmesi()->isEnabled());
        EXPECT_FALSE(w->iptalDugmesi()->isEnabled());
        ui_->temizle();
    });
    // Leaving without saving says so.
    EXPECT_TRUE(ui_->gosterilenler.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Kurlar Dosyaya Kayıt Edilmeden Çıkıyorsunuz...")))
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOVIZKURLARI")).toInt(), 0);
}

// Only https is fetched (plain http only on this machine); a base address of another kind is refused before
// any connection.
TEST_F(DovizMerkezTest, OnlySecureOrLocalAddressesAreFetched)
{
    struct Adres {
        const char* url;
        bool izin;
    };
    const Adres tablo[] = {{"https://kurlar.example/", true},   {"http://127.0.0.1:8080/", true},
                           {"http://localhost/", true},         {"http://kurlar.example/", false},
                           {"ftp://kurlar.example/", false},    {"file:///etc/passwd", false},
                           {"http://127.0.0.1.example/", false}};
    for (const Adres& a : tablo)
        EXPECT_EQ(kivra::net::PageFetch::allowed(QUrl(QString::fromLatin1(a.url))), a.izin) << a.url;
    QSettings(TfrmKivraMenu::kurulumDosyasi(), QSettings::IniFormat)
        .setValue(TfrmDovizMerkezden::kAdresAyari, QStringLiteral("http://kurlar.example/"));
    ac([&](TfrmDovizMerkezden* w) {
        ui_->temizle();
        w->kurlariAl();
        EXPECT_FALSE(w->indirici()->isRunning());
        EXPECT_TRUE(ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("https")));
    });
}
