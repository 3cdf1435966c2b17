/*
 * Seeds the test database with 36 people, builds a chart of 60 units, then opens the personnel
 * card and the organisation chart in turn and saves two pictures of each. A window's steps are
 * registered under its class name through ui_->ekran before showModal is called, because they run
 * while that window is open. The fixture supplies the picture folder. Some checks on the windows'
 * state sit between the pictures, so the test is more than a picture maker.
 */
#include "OrgTest.h"

#include "organisation/TfrmOrgSema.h"
#include "organisation/TfrmPersonelKarti01.h"
#include "organisation/rules/OrgSemaKurallari.h"
#include "platform/diagram/NodeItem.h"
#include "platform/diagram/TreeDiagram.h"

#include <QDir>
#include <QTabWidget>

// Pictures of the card and the chart at the usual screen size, kept with the build's artefacts.
class GorunumTest : public OrgTest
{
protected:
    static QString klasor()
    {
        // The folder lies beside the test cache, and mkpath also succeeds when it is already
        // there, so each picture can ask for it again.
        const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
        QDir().mkpath(dir);
        return dir;
    }
};

TEST_F(GorunumTest, CardAndChartAtScreenSize)
{
    const QStringList adlar = {"Ayşe", "Mehmet", "Şükrü", "Gülşen", "İbrahim", "Özge", "Çağrı", "Ümit"};
    const QStringList soyadlar = {"Yılmaz", "Öztürk", "Çelik", "Şahin", "Doğan", "Kılıç", "Aydın", "Güneş"};
    // Numbers are padded to three digits and surnames change after eight people: i = 9 gives S009
    // with adlar[1] and soyadlar[1].
    for (int i = 0; i < 36; ++i)
        kisiEkle(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')), adlar[i % 8], soyadlar[(i / 8) % 8]);
    sql(QStringLiteral("UPDATE PERSONEL SET DOGUMTARIHI = '1985-04-12', GOREVI = 'Kalite Mühendisi', "
                       "KANGRUBU = 'A Rh+', MEZUNIYET = 'Lisans'"));
    org::OrgSema k;
    auto b = [](const QString& ad, const QString& sicil = {}) {
        org::Bolum x;
        x.name = ad;
        x.sicilNo = sicil;
        return x;
    };
    const int gm =
        k.bolumEkle(b(QStringLiteral("Genel Müdür"), QStringLiteral("S000")), 0, org::EklemeYeri::Once);
    // n counts units, the top one included. Six departments of 1 + 8 units bring it to 55, and the
    // loop after them adds five more to reach 60.
    int n = 1;
    for (int d = 0; d < 6; ++d) {
        const int dep = k.bolumEkle(b(QStringLiteral("Departman Müdürü %1").arg(d + 1)), gm,
                                    org::EklemeYeri::SonAltBolum);
        ++n;
        for (int t = 0; t < 8 && n < 60; ++t, ++n)
            k.bolumEkle(b(QStringLiteral("Şef %1.%2").arg(d + 1).arg(t + 1)), dep,
                        org::EklemeYeri::SonAltBolum);
    }
    while (n++ < 60)
        k.bolumEkle(b(QStringLiteral("Uzman")), gm, org::EklemeYeri::SonAltBolum);

    auto* kart = dmo_->form<TfrmPersonelKarti01>();
    kart->GirisModu = 1;
    kart->SicilNo = QStringLiteral("S005");
    ui_->ekran(QStringLiteral("TfrmPersonelKarti01"), [&](QDialog*) {
        kart->resize(1366, 768);
        kart->detayAcKapat(true);
        // Pending layout and paint events must run before the grab, or the picture could show the
        // state before the resize.
        QCoreApplication::processEvents();
        EXPECT_TRUE(kart->grab().toImage().save(klasor() + QStringLiteral("/personel-karti.png")));
        // Page indexes start at zero, so this is the fourth page.
        kart->sayfalar->setCurrentIndex(3);
        QCoreApplication::processEvents();
        EXPECT_TRUE(kart->grab().toImage().save(klasor() + QStringLiteral("/personel-karti-saglik.png")));
    });
    dmo_->ui().showModal(kart);

    auto* sema = dmo_->form<TfrmOrgSema>();
    sema->GirisModu = TfrmOrgSema::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmOrgSema"), [&](QDialog*) {
        sema->resize(1366, 768);
        EXPECT_TRUE(sema->sema->isRotated()); // "Döndür" is ticked at start
        sema->acDondur->setChecked(false);
        // Clearing the action must reach the diagram itself, not just the tick.
        EXPECT_FALSE(sema->sema->isRotated());
        sema->setEtiketModu(org::EtiketModu::UnvanSorumlu);
        sema->sema->setCurrentId(gm);
        QCoreApplication::processEvents();
        EXPECT_TRUE(sema->grab().toImage().save(klasor() + QStringLiteral("/organizasyon-semasi.png")));
        // At natural size, the top of the chart.
        sema->acBuyuk->setChecked(false);
        sema->sema->centerOn(sema->sema->item(gm));
        QCoreApplication::processEvents();
        EXPECT_TRUE(sema->grab().toImage().save(klasor() + QStringLiteral("/organizasyon-semasi-1x.png")));
    });
    dmo_->ui().showModal(sema);
}
