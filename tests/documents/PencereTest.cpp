#include "PencereTest.h"
#include "platform/db/TransactionScope.h"

#include "documents/workflow/TfrmDokumanGrup.h"
#include "documents/workflow/TfrmDokumanImza.h"
#include "documents/workflow/TfrmDokumanServisi1.h"
#include "documents/workflow/TfrmDokumanTip.h"
#include "documents/workflow/TfrmDokumanTipGrupVaryasyon.h"
#include "documents/workflow/TfrmDokumanYetki.h"
#include "documents/workflow/TfrmDokumanYetki1.h"
#include "documents/workflow/TfrmGrupSec.h"
#include "documents/workflow/TfrmTipSec.h"
#include "organisation/TfrmPersonelListe.h"
#include "tests/support/EkranGoruntusu.h"

#include "documents/workflow/DokumanIzgara.h"

#include <QTabWidget>

using kivra::db::DataSet;

TEST_F(PencereTest, GroupAndTypeListsPickOnlyWithTheFlag)
{
    // Mode 11: a pick sets the flag and the code; a later showing closed without one clears the flag only.
    auto* gruplar = ac<TfrmDokumanTip>(
        [](TfrmDokumanTip* w) {
            EXPECT_TRUE(w->dtGrup()->isReadOnly());
            EXPECT_EQ(sutun(w->izgara(), 0), (QStringList{QStringLiteral("KAL"), QStringLiteral("URT")}));
            enter(w->izgara(), QStringLiteral("URT"));
        },
        TfrmDokumanTip::Secim);
    EXPECT_EQ(gruplar->SecimOK, 1);
    EXPECT_EQ(gruplar->DokumanGrup, QStringLiteral("URT"));
    ac<TfrmDokumanTip>([](TfrmDokumanTip*) {}, TfrmDokumanTip::Secim);
    EXPECT_EQ(gruplar->SecimOK, 0);
    EXPECT_EQ(gruplar->DokumanGrup, QStringLiteral("URT"));
    // Mode 1 edits and never picks.
    ac<TfrmDokumanTip>(
        [](TfrmDokumanTip* w) {
            EXPECT_FALSE(w->dtGrup()->isReadOnly());
            QTest::keyClick(w->izgara(), Qt::Key_Return);
            EXPECT_TRUE(w->isVisible());
        },
        TfrmDokumanTip::Duzenleme);
    EXPECT_EQ(gruplar->SecimOK, 0);

    auto* tipler = ac<TfrmDokumanGrup>([](TfrmDokumanGrup* w) { enter(w->izgara(), QStringLiteral("TL")); },
                                       TfrmDokumanGrup::Secim);
    EXPECT_EQ(tipler->SecimOK, 1);
    EXPECT_EQ(tipler->DokumanTipi, QStringLiteral("TL"));
    // Template buttons open nothing while there is no template window.
    ac<TfrmDokumanGrup>([](TfrmDokumanGrup* w) { w->dokumanSablonu(); }, TfrmDokumanGrup::Duzenleme);
    EXPECT_TRUE(ui_->hatalar().isEmpty());

    // Plain pickers: 0 on show, 1 after a pick.
    secimYap(QStringLiteral("TfrmTipSec"), QStringLiteral("PR"));
    auto* tipSec = dmo_->form<TfrmTipSec>();
    dmo_->ui().showModal(tipSec);
    EXPECT_EQ(tipSec->SecimOK, 1);
    EXPECT_EQ(tipSec->DokumanTipi, QStringLiteral("PR"));
    secimYap(QStringLiteral("TfrmGrupSec"), {});
    auto* grupSec = dmo_->form<TfrmGrupSec>();
    dmo_->ui().showModal(grupSec);
    EXPECT_EQ(grupSec->SecimOK, 0);
}

TEST_F(PencereTest, TypeListServiceAndRightsWindowsApplyTheirGuards)
{
    // P1 may do everything except insert in the window under test.
    kullanici(0, QStringLiteral("OK = 1"));
    const QString refused = QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||");
    auto hakKapat = [&](int kod) {
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET EKLE = 1 WHERE SICILNO = 'P1'"));
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET EKLE = 0 WHERE SICILNO = 'P1' AND FORMID = %1")
                .arg(kod));
        ui_->temizle();
    };
    hakKapat(1130);
    ac<TfrmDokumanGrup>([](TfrmDokumanGrup* w) { EXPECT_FALSE(w->dtTip()->append()); },
                        TfrmDokumanGrup::Duzenleme);
    EXPECT_TRUE(ui_->gosterilenler.contains(refused));
    // The group list is open to this user's insert right of 1120.
    ac<TfrmDokumanTip>(
        [](TfrmDokumanTip* w) {
            EXPECT_TRUE(w->dtGrup()->append());
            w->dtGrup()->cancel();
        },
        TfrmDokumanTip::Duzenleme);

    hakKapat(25017);
    ac<TfrmDokumanServisi1>([](TfrmDokumanServisi1* w) {
        EXPECT_FALSE(w->dtTip->append());
        EXPECT_FALSE(w->dtGrup->append());
        EXPECT_FALSE(w->dtSurecTanim->append());
        EXPECT_TRUE(w->dtTip->edit()); // the edit right stayed
        w->dtTip->cancel();
    });
    EXPECT_TRUE(ui_->gosterilenler.contains(refused));

    hakKapat(25018);
    ac<TfrmDokumanYetki1>([&](TfrmDokumanYetki1* w) {
        EXPECT_FALSE(w->dtVaryasyon->append());
        EXPECT_FALSE(w->dtSurec->append());
        // The buttons that write are guarded as well.
        w->tumVaryasyonlariOlustur();
        secimYap(QStringLiteral("TfrmDokumanTipGrupVaryasyon"), QStringLiteral("TL"));
        w->varyasyondanAktar(dokuman::VaryasyonDetayi::Surecler);
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANSUREC")).toInt(), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANSURECLERI")).toInt(), 4);

    hakKapat(1173);
    ac<TfrmDokumanYetki>([](TfrmDokumanYetki* w) { EXPECT_FALSE(w->dtBilgi->append()); });
    EXPECT_TRUE(ui_->gosterilenler.contains(refused));
}

TEST_F(PencereTest, StepsAndRightsFollowTheSelectedVariation)
{
    auto* w = ac<TfrmDokumanYetki1>([&](TfrmDokumanYetki1* w) {
        EXPECT_EQ(w->anaSayfalar->currentIndex(), 0);
        EXPECT_EQ(sutun(w->izgaraVaryasyon, 1),
                  (QStringList{QStringLiteral("Prosedür"), QStringLiteral("Talimat")}));
        EXPECT_EQ(sutun(w->izgaraSurec, 5),
                  (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("35")}));
        EXPECT_EQ(sutun(w->izgaraSurec, 3).first(), QStringLiteral("Ali"));
        // Lazy tabs: the people to inform are read when their tab is shown.
        EXPECT_FALSE(w->dtBilgi->isOpen());
        w->detaySayfalar->setCurrentIndex(1);
        EXPECT_TRUE(w->dtBilgi->isOpen());

        // Second variation: its own steps; a new step takes its type and group.
        w->dtVaryasyon->setCurrentRow(1);
        EXPECT_EQ(sutun(w->izgaraSurec, 5), QStringList{QStringLiteral("5")});
        ASSERT_TRUE(w->dtSurec->append());
        EXPECT_EQ(w->dtSurec->text(QStringLiteral("DOKUMANTIPI")), QStringLiteral("TL"));
        EXPECT_EQ(w->dtSurec->text(QStringLiteral("DOKUMANGRUP")), QStringLiteral("KAL"));
        w->dtSurec->setValue(QStringLiteral("SURECNO"), 5);
        // Closing the personnel picker without a pick changes nothing; a pick fills the row.
        secimYap(QStringLiteral("TfrmPersonelListe"), {});
        EXPECT_TRUE(w->dtSurec->text(QStringLiteral("SICILNO")).isEmpty());
        EXPECT_TRUE(personelSec(w->dtSurec).isEmpty());
        secimYap(QStringLiteral("TfrmPersonelListe"), QStringLiteral("P2"));
        EXPECT_EQ(personelSec(w->dtSurec), QStringLiteral("P2"));
        EXPECT_EQ(w->dtSurec->text(QStringLiteral("ADI")), QStringLiteral("Ayşe"));
        // Step 5 is taken in this variation: refused with its message, the row stays open.
        EXPECT_FALSE(kivra::db::postAlone(w->dtSurec));
        EXPECT_EQ(
            ui_->hatalar().last(),
            QStringLiteral("Bu Süreç Sıra No Bu Varyasyonda Zaten Tanımlıdır. Lütfen Başka Bir Süreç Sıra No "
                           "Giriniz."));
        w->dtSurec->setValue(QStringLiteral("SURECNO"), 15);
        EXPECT_TRUE(kivra::db::postAlone(w->dtSurec));

        // The step picker lists the steps of the variation selected now.
        auto* imza = dmo_->form<TfrmDokumanImza>();
        ui_->ekran(QStringLiteral("TfrmDokumanImza"), [imza](QDialog*) {
            EXPECT_EQ(sutun(imza->izgara(), 2), (QStringList{QStringLiteral("5"), QStringLiteral("15")}));
            enter(imza->izgara(), QStringLiteral("15"), 2);
        });
        dmo_->ui().showModal(imza);
        EXPECT_EQ(imza->SecimOK, 1);
        EXPECT_EQ(imza->SurecNo, 15);
        w->dtVaryasyon->setCurrentRow(0);
        ui_->ekran(QStringLiteral("TfrmDokumanImza"), [imza](QDialog*) {
            EXPECT_EQ(sutun(imza->izgara(), 2),
                      (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("35")}));
        });
        dmo_->ui().showModal(imza);
        EXPECT_EQ(imza->SecimOK, 0);

        // Copy the steps of PR/KAL into TL/KAL: a cancelled picker copies nothing, a pick appends the
        // steps whose numbers are free.
        w->dtVaryasyon->setCurrentRow(1);
        secimYap(QStringLiteral("TfrmDokumanTipGrupVaryasyon"), {});
        w->varyasyondanAktar(dokuman::VaryasyonDetayi::Surecler);
        EXPECT_EQ(w->dtSurec->rowCount(), 2);
        secimYap(QStringLiteral("TfrmDokumanTipGrupVaryasyon"), QStringLiteral("PR"));
        w->varyasyondanAktar(dokuman::VaryasyonDetayi::Surecler);
        EXPECT_EQ(sutun(w->izgaraSurec, 5),
                  (QStringList{QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                               QStringLiteral("20"), QStringLiteral("35")}));
        // Rights tab: copied rights arrive too.
        w->anaSayfalar->setCurrentIndex(1);
        EXPECT_TRUE(w->dtYetki->isOpen());
        EXPECT_EQ(w->dtYetki->rowCount(), 0);

        // All pairs get their variation.
        w->tumVaryasyonlariOlustur();
        EXPECT_EQ(w->dtVaryasyon->rowCount(), 4);
        // A template needs a variation with a type and a group.
        w->sablonHazirla();
    });
    Q_UNUSED(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANSURECLERI WHERE DOKUMANTIPI = 'TL'")).toInt(),
              5);
}

TEST_F(PencereTest, FirstGenerationMatrixPicksTypesAndGroupsWithTheFlag)
{
    ac<TfrmDokumanYetki>([&](TfrmDokumanYetki* w) {
        EXPECT_EQ(sutun(w->izgaraVaryasyon, 0), (QStringList{QStringLiteral("PR"), QStringLiteral("TL")}));
        // The type list closed without a pick leaves the variation as it was.
        ui_->ekran(QStringLiteral("TfrmDokumanGrup"), [](QDialog*) {});
        EXPECT_TRUE(w->tipSec().isEmpty());
        EXPECT_EQ(w->dtVaryasyon->state(), DataSet::Browse);
        // A new variation TL/URT from both lists.
        ASSERT_TRUE(w->dtVaryasyon->append());
        secimYap(QStringLiteral("TfrmDokumanGrup"), QStringLiteral("TL"));
        EXPECT_EQ(w->tipSec(), QStringLiteral("TL"));
        secimYap(QStringLiteral("TfrmDokumanTip"), QStringLiteral("URT"));
        EXPECT_EQ(w->grupSec(), QStringLiteral("URT"));
        // Adding a person to inform posts the variation first.
        ASSERT_TRUE(w->dtBilgi->append());
        EXPECT_EQ(w->dtVaryasyon->state(), DataSet::Browse);
        EXPECT_EQ(w->dtBilgi->text(QStringLiteral("DOKUMANTIPI")), QStringLiteral("TL"));
        secimYap(QStringLiteral("TfrmPersonelListe"), QStringLiteral("P3"));
        EXPECT_EQ(w->kisiSec(), QStringLiteral("P3"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtBilgi));
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT SICILNO FROM DOKUMANBILGILENDIRME WHERE DOKUMANTIPI = 'TL' AND "
                                   "DOKUMANGRUP = 'URT'"))
                  .toString(),
              QStringLiteral("P3"));
}

// Pictures of the windows as a user sees them, kept in the build folder's artifacts.
TEST_F(PencereTest, Screenshots)
{
    auto kaydet = [](QWidget* w, const char* ad) { ekranVeGoruntusu(w, ad, 50); };
    sql(QStringLiteral(
        "INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('PR', 'KAL', 'P4')"));
    ac<TfrmDokumanYetki1>([&](TfrmDokumanYetki1* w) {
        w->move(0, 0);
        kaydet(w, "dokuman-yetki1");
        w->anaSayfalar->setCurrentIndex(1);
        kaydet(w, "dokuman-yetki1-haklar");
    });
    ac<TfrmDokumanServisi1>([&](TfrmDokumanServisi1* w) { kaydet(w, "dokuman-servisi1"); });
    ac<TfrmDokumanYetki>([&](TfrmDokumanYetki* w) { kaydet(w, "dokuman-yetki"); });
    ac<TfrmDokumanTip>([&](TfrmDokumanTip* w) { kaydet(w, "dokuman-gruplari"); }, TfrmDokumanTip::Duzenleme);
    ac<TfrmDokumanTipGrupVaryasyon>([&](TfrmDokumanTipGrupVaryasyon* w) { kaydet(w, "varyasyon-secimi"); });
}
