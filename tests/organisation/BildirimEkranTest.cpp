/*
 * Fills the notification tables with sample rows, opens the main window and the notification
 * windows one by one and saves a PNG of each. The checks cover little more than that the panel
 * exists and that the pictures could be written; how they look is left to the eye. Modal windows
 * are pictured from inside the callback given to ui_->ekran, while they are showing.
 */
#include "BildirimTest.h"

#include "organisation/BilgilendirmePaneli.h"
#include "organisation/TfrmGorevYetki.h"
#include "organisation/TfrmGorevim.h"
#include "organisation/TfrmGorevler.h"
#include "organisation/TfrmPersonelPlani.h"
#include "platform/widgets/Scheduler.h"
#include "shell/TfrmKivraMenu.h"

#include <QDir>

// Pictures of the notification windows at 1366x768, kept in build/test/artifacts for a look.
class BildirimEkranTest : public BildirimTest
{
protected:
    void SetUp() override
    {
        BildirimTest::SetUp();
        dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
        QDir().mkpath(dir);
        const QList<QStringList> satirlar{
            {"DOF", "DOF Faaliyeti Acildi", "Üretim hattında uygunsuzluk için düzeltici faaliyet açıldı"},
            {"Bakim", "Bakim Talebi", "Pres makinası için bakım talebi"},
            {"Bilgilendirme", "Bilgilendirme Atamasi",
             "BI\\2026\\00001 nolu  Bilgilendirme Atanmıştır........"},
            {"Toplanti", "Toplantı Faaliyeti", "Yönetim gözden geçirme toplantısı gündem maddesi"},
            {"Egitim", "Eğitim Planı", "Eğitim Planında: İş Güvenliği eğitimi planlanmıştır."},
            {"Tetkik", "Tetkik Plani", "Satınalma bölümü iç tetkik planı"},
        };
        int i = 0;
        for (const auto& s : satirlar) {
            for (const char* kisi : {"P1", "P2"}) {
                // The two flags are done and read. For i from 0 to 3 they come out as 1/0, 0/1,
                // 0/0 and 1/1, so the pictures contain all four combinations.
                const int id = bildirim(QLatin1String(kisi), s[0], s[1], i % 3 == 0, i % 2);
                // Places the notices on today's date at full hours, from 8:00 for the first to
                // 13:00 for the sixth, so that their times do not coincide for one person.
                sql(QStringLiteral(
                        "UPDATE BILGILENDIRME SET ACIKLAMA = '%1', BILGIZAMANI = DATEADD(%2 HOUR TO "
                        "CAST(CURRENT_DATE AS TIMESTAMP)) WHERE ID = %3")
                        .arg(s[2])
                        .arg(8 + i)
                        .arg(id));
            }
            ++i;
        }
        sql(QStringLiteral("INSERT INTO BILGILENDIRMEYETKILILER (SICILNO) VALUES ('P1')"));
        sql(QStringLiteral("INSERT INTO BILGILENDIRMEERISIM (SICILNO, YETKISICILNO) VALUES ('P2', 'P1')"));
        sql(QStringLiteral("INSERT INTO BILGILENDIRMEERISIM (SICILNO, YETKISICILNO) VALUES ('P3', 'P1')"));
    }
    void kaydet(QWidget* w, const QString& ad)
    {
        EXPECT_TRUE(w->grab().toImage().save(dir + QLatin1Char('/') + ad + QStringLiteral(".png")));
    }
    // Shows one window and saves its picture. The callback must be registered before showModal,
    // which does not return while the window is open. hazirla runs after the resize, and pending
    // events are handled before the grab so that the layout and contents are up to date.
    template <class T> void pencere(const QString& ad, std::function<void(T*)> hazirla = {})
    {
        auto* w = dmo_->form<T>();
        ui_->ekran(QString::fromLatin1(T::staticMetaObject.className()), [&](QDialog*) {
            w->resize(1366, 768);
            if (hazirla) hazirla(w);
            QCoreApplication::processEvents();
            kaydet(w, ad);
        });
        dmo_->ui().showModal(w);
    }
    QString dir;
};

TEST_F(BildirimEkranTest, ScreenshotsAt1366x768)
{
    auto* m = new TfrmKivraMenu;
    // Clears a maximised or full-screen state, which would otherwise win over the fixed size set
    // next.
    m->setWindowState(Qt::WindowNoState);
    m->resize(1366, 768);
    m->show();
    auto* panel = m->findChild<BilgilendirmePaneli*>();
    ASSERT_NE(panel, nullptr);
    panel->setOpen(true);
    QCoreApplication::processEvents();
    kaydet(m, QStringLiteral("bildirim-panel"));
    m->hide();
    delete m;

    pencere<TfrmGorevim>(QStringLiteral("bildirim-gorevim"));
    pencere<TfrmGorevler>(QStringLiteral("bildirim-gorevler"), [](TfrmGorevler* w) { w->listeyiAc(); });
    pencere<TfrmGorevYetki>(QStringLiteral("bildirim-gorevyetki"));
    // The names are matched to the view buttons by position, so this list must keep the order of
    // gorunumDugmeleri; otherwise pictures are saved under the wrong name.
    const char* adlar[] = {"gunluk", "haftalik", "haftalar", "yillik", "zaman"};
    for (int v = 0; v < 5; ++v)
        pencere<TfrmPersonelPlani>(QStringLiteral("bildirim-plan-") + QLatin1String(adlar[v]),
                                   [v](TfrmPersonelPlani* w) { w->gorunumDugmeleri()[v]->trigger(); });
}
