// Main window: form-code dispatcher, ribbon handlers and sub-menu rights, look settings and shutdown.
#include "platform/desktop/QuitSignals.h"
#include "tests/shell/YetkiliHesapTest.h"
#include <csignal>

#include "app/AltSistemler.h"
#include "shell/AltSistemKaydi.h"

#include "platform/db/Connection.h"
#include "platform/ribbon/Ribbon.h"
#include "shell/KivraForm.h"
#include "shell/SeritSimgeleri.h"
#include "shell/TfrmKivraMenu.h"
#include "shell/Uygulama.h"
#include "tests/shell/TestPencere.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

namespace
{

// What a test window held at the moment it was opened. It is a copy because windows are reused and
// a later opening may overwrite their fields.
struct Acilis {
    QString sinif;
    int GirisModu;
    int KayitID;
    int IslemKaynagi;
};

// Runs the real menu with the real tables of codes and ribbon buttons, but with TestPencere
// objects in place of the subsystems' windows. A code passed to FormAc, directly or by a button,
// is looked up in dmo_->FormKodlari and its window is taken from dmo_->formlar(). The opening then
// reaches the handler set in SetUp, which adds an entry to acilislar, so the tests judge an
// opening by that list and by the messages kept in ui_.
class AnaMenuTest : public YetkiliHesapTest
{
protected:
    void SetUp() override
    {
        YetkiliHesapTest::SetUp();
        if (HasFatalFailure()) return;
        // Every subsystem's form codes and ribbon entries; the test puts stand-ins for the windows.
        FormRegistry pencereYok;
        // Windows are registered into the local pencereYok and dropped with it, while codes and
        // ribbon entries go into the tables of dmo_. A code is therefore known from the start, but
        // its window can be built only after a test has registered one under the class name.
        AltSistemKaydi kayit{pencereYok, dmo_->FormKodlari, dmo_->Serit};
        altSistemleriKaydet(kayit);
        dmo_->formlar().add(QStringLiteral("TfrmKivraMenu"), [] { return new TfrmKivraMenu; });
        // Takes the place of running the window and returns at once, so no test waits in a modal
        // loop. The fields are recorded before icinde runs, so whatever the callback does to the
        // window or opens from it cannot change the entry.
        ui_->pencereler.insert(QStringLiteral("TestPencere"), [this](QDialog* d) {
            auto* w = static_cast<TestPencere*>(d);
            acilislar.append({w->objectName(), w->GirisModu, w->KayitID, w->IslemKaynagi});
            if (icinde) icinde(w);
            return 0;
        });
    }

    // Registers a test window under every class name of the table (or only the given ones).
    void pencereleriKaydet(const QStringList& only = {})
    {
        // Several codes can share a class, as 2300 and 2310 do with TfrmHizmet_Tanim. Such a name
        // is added once for each code, each time with an equal factory.
        for (const auto& [kod, kayit] : dmo_->FormKodlari.kayitlar()) {
            const QString name = kayit.sinif;
            if (only.isEmpty() || only.contains(name))
                dmo_->formlar().add(name, [name] { return new TestPencere(name); });
        }
    }

    // Returns the one menu instance, building it on the first call. Its way of ending the program
    // is replaced, so that an exit only stores the code in cikisKodu and the test process goes on.
    TfrmKivraMenu* menu()
    {
        auto* m = static_cast<TfrmKivraMenu*>(dmo_->formlar().instance(QStringLiteral("TfrmKivraMenu")));
        m->programiBitir = [this](int code) { cikisKodu = code; };
        return m;
    }

    // Gives null when the window has not been built yet. The cast holds only for names that were
    // registered with a TestPencere.
    TestPencere* pencere(const QString& name)
    {
        return static_cast<TestPencere*>(dmo_->formlar().existing(name));
    }

    QList<Acilis> acilislar;
    // Optional callback that runs while a window counts as open, which lets a test call the menu
    // again from inside an opening.
    std::function<void(TestPencere*)> icinde;
    // -1 means that no exit was asked for; an orderly exit stores 0.
    int cikisKodu = -1;
};

TEST_F(AnaMenuTest, EveryCodeOpensItsWindowWithItsEntryFields)
{
    pencereleriKaydet();
    auto* m = menu();
    const auto& tablo = dmo_->FormKodlari.kayitlar();
    ASSERT_GT(tablo.size(), 100u) << "every subsystem registers its codes";
    constexpr int kEski = 77; // what an earlier opening left in the window
    for (const auto& [kod, kayit] : tablo) {
        SCOPED_TRACE(kod);
        // The window is built here if no earlier code has done so, because the old value must be
        // in all three fields before FormAc runs.
        if (auto* w = pencere(kayit.sinif)) {
            w->GirisModu = w->KayitID = w->IslemKaynagi = kEski;
        } else {
            auto* created = static_cast<TestPencere*>(dmo_->formlar().instance(kayit.sinif));
            created->GirisModu = created->KayitID = created->IslemKaynagi = kEski;
        }
        acilislar.clear();
        m->FormAc(kod);
        ASSERT_EQ(acilislar.size(), 1);
        const Acilis& a = acilislar.front();
        EXPECT_EQ(a.sinif, kayit.sinif);
        // Every expectation starts at 77 and is replaced only for the fields that the code
        // registers. An entry with just GirisModu = 3 thus expects 3, 77, 77, which proves that
        // FormAc leaves the other fields alone.
        int giris = kEski, kayitId = kEski, kaynak = kEski;
        for (const auto& alan : kayit.alanlar)
            (alan.ad == "GirisModu" ? giris : alan.ad == "KayitID" ? kayitId : kaynak) = alan.deger;
        EXPECT_EQ(a.GirisModu, giris);
        EXPECT_EQ(a.KayitID, kayitId);
        EXPECT_EQ(a.IslemKaynagi, kaynak);
    }
    // Codes that share a window share its one instance; entry fields other than the registered ones
    // keep what the window holds.
    ASSERT_NE(dmo_->FormKodlari.bul(730), nullptr);
    EXPECT_EQ(dmo_->FormKodlari.bul(730)->sinif, QStringLiteral("TfrmTicari"));
    EXPECT_EQ(dmo_->formlar().existing(QStringLiteral("TfrmTicari")), pencere(QStringLiteral("TfrmTicari")));
    EXPECT_TRUE(ui_->hatalar().isEmpty());
}

TEST_F(AnaMenuTest, UnknownCodesAndUnbuiltWindowsOpenNothing)
{
    bool makroOlustu = false;
    // The factory sets a flag, so the test can tell that the macro menu was built even though it
    // is never shown.
    dmo_->formlar().add(QStringLiteral("TfrmMakroMenu"), [&] {
        makroOlustu = true;
        return new QWidget;
    });
    // Only this window can be built, so every other code of the table stands for a window that is
    // not there.
    pencereleriKaydet({QStringLiteral("TfrmStokKart")});
    auto* m = menu();
    m->FormAc(1831); // not in the table
    EXPECT_TRUE(makroOlustu) << "the first call creates the macro menu, hidden";
    EXPECT_FALSE(dmo_->formlar().existing(QStringLiteral("TfrmMakroMenu"))->isVisible());
    m->FormAc(0);
    m->FormAc(1200); // in the table, window not in this program yet
    EXPECT_TRUE(acilislar.isEmpty());
    EXPECT_TRUE(ui_->gosterilenler.isEmpty()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    // After the calls that opened nothing, the same menu must still open a window that is
    // registered.
    m->FormAc(801);
    ASSERT_EQ(acilislar.size(), 1);
    EXPECT_EQ(acilislar.front().GirisModu, 1);
}

TEST_F(AnaMenuTest, WindowOnScreenGivesFormAktifAndKeepsItsState)
{
    pencereleriKaydet({QStringLiteral("TfrmDokumanlar"), QStringLiteral("TfrmOrgSema")});
    dmo_->formlar().add(QStringLiteral("TfrmMakroMenu"), [] { return new QWidget; });
    auto* m = menu();
    QWidget* makro = dmo_->formlar().instance(QStringLiteral("TfrmMakroMenu"));
    makro->show();
    int girisIcinde = -1;
    bool ilk = true;
    // Plays a modal window that is on screen while the menu is used again. FormAc(1110) runs this
    // callback, which calls FormAc(1111) for the same window. The flag ilk makes it act once: if
    // the second call did open the window, the callback would return at once instead of recursing,
    // and acilislar would hold 2 entries instead of 1.
    icinde = [&](TestPencere* w) {
        if (w->objectName() != QLatin1String("TfrmDokumanlar") || !ilk) return;
        ilk = false;
        EXPECT_FALSE(makro->isVisible()) << "the macro menu is closed before a window opens";
        w->show();       // showing, as a modal window is
        m->FormAc(1111); // the same window again, through another code
        girisIcinde = w->GirisModu;
        w->hide();
    };
    m->FormAc(1110);
    EXPECT_EQ(girisIcinde, 0) << "no field is written into a window on screen";
    EXPECT_EQ(acilislar.size(), 1);
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral(
        "mesaj: Şu anda bu Form Aktif Olarak Kullanılmaktadır.|Bu Formu Tekrar Çağıramassınız.....|")));

    // The link code of the organisation chart opens it in view mode whatever the last opening left.
    m->FormAc(2511);
    m->FormAc(-11);
    EXPECT_EQ(acilislar.back().GirisModu, 0);
}

TEST_F(AnaMenuTest, RibbonButtonsOpenTheirCodes)
{
    pencereleriKaydet();
    auto* m = menu();
    m->show();
    // One expected button. A null sinif means that pressing it opens nothing, and a giris of -1
    // means that the entry mode is not checked.
    struct Dugme {
        const char* altMenu;
        const char* baslik;
        int tag;
        const char* sinif;
        int giris;
    };
    // Buttons are looked up by sub-menu and caption together, because a caption alone is not
    // unique: "Kalite Kayıtları Listesi" stands under two sub-menus, where one opens
    // TfrmKaliteKayitlari and the other opens nothing.
    const Dugme dugmeler[] = {
        {"Kalibrasyon Yönetimi", "Cihaz Listesi", 1500, "TfrmKalCihazRapor", -1},
        {"Personel ve Eğitim Yönetimi", "Kalifikasyon  Listesi", 1030, "TfrmEgitimKalifikasyonMaxHazirla",
         -1},
        {"İç Tetkik Yönetimi", "Yetkili Tetkikçi Listesi", 1311, "TfrmTetkikciListesi", 1},
        {"Hizmetler", "Hizmet Tanım Listesi", 2300, "TfrmHizmet_Tanim", 1},
        {"Hizmetler", "Hizmet Tanımları", 2310, "TfrmHizmet_Tanim", 2},
        {"Dokuman Yönetimi", "Dokuman Tipleri", 1130, "TfrmDokumanGrup", 1},
        {"Dokuman Yönetimi", "Dokuman Grupları", 1120, "TfrmDokumanTip", 1},
        {"Organizasyon Yönetimi", "Pozisyon Tanımları", 2500, "TfrmDepartmanlar", 1},
        {"Organizasyon Yönetimi", "Lokasyon Tanımları", 2512, "TfrmServisGirisleri", 1},
        {"Dokuman Yönetimi", "Kalite Kayıtları Listesi", 1190, "TfrmKaliteKayitlari", -1},
        {"Kalite Kayıtları", "Kalite Kayıtları Listesi", 0, nullptr, 0},
        {"Parametreler", "Çalışma ve Dinlenme Zamanları", 1831, nullptr, 0},
        {"Bakım Yönetimi", "Proses Parametre Tanımları", 1440, "TfrmProsesParametre", 1},
    };
    for (const Dugme& d : dugmeler) {
        SCOPED_TRACE(d.baslik);
        QAction* a = m->dugme(QString::fromUtf8(d.altMenu), QString::fromUtf8(d.baslik));
        ASSERT_NE(a, nullptr);
        // Tag is the code whose right enables the button, and it can differ from the code that the
        // button opens: "Cihaz Listesi" carries 1500 but opens 1510.
        EXPECT_EQ(a->property("Tag").toInt(), d.tag);
        acilislar.clear();
        a->trigger();
        if (!d.sinif) {
            EXPECT_TRUE(acilislar.isEmpty());
            continue;
        }
        ASSERT_EQ(acilislar.size(), 1);
        EXPECT_EQ(acilislar.front().sinif, QLatin1String(d.sinif));
        if (d.giris >= 0) {
            EXPECT_EQ(acilislar.front().GirisModu, d.giris);
        }
    }

    // The ribbon's tabs and the hidden groups.
    auto* r = m->ribbon();
    ASSERT_EQ(r->count(), 4);
    EXPECT_EQ(r->tabText(0), QStringLiteral("Dokuman"));
    EXPECT_EQ(r->tabText(3), QStringLiteral("Servis"));
    // isHidden reads the widget's own flag. isVisible would not do here, since it is also false
    // for a shown group on a tab that is not in front.
    for (const char* hidden : {"rSurecYonetimi", "rHedefYonetimi", "rAnketYonetimi"})
        EXPECT_TRUE(m->findChild<QWidget*>(QLatin1String(hidden))->isHidden()) << hidden;
    EXPECT_FALSE(m->findChild<QWidget*>(QStringLiteral("rBakimYonetimi"))->isHidden());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Kivra Kalite Yönetim Yazılımı"));
    m->hide();

    // A sub-menu that several subsystems fill keeps its order, whoever registers first.
    QStringList parametreler, yetkiler;
    // Walks the registered entries rather than the widgets. Captions of mParametreler go into one
    // list and those of all other sub-menus on this tab into the second, where only two
    // neighbouring buttons are checked.
    for (const SeritGrubu* g : dmo_->Serit.gruplar(QStringLiteral("Servis")))
        for (const SeritAltMenusu* a : g->altMenuler())
            for (const SeritDugmesi& d : a->dugmeler())
                (a->kimlik == QLatin1String("mParametreler") ? parametreler : yetkiler) << d.baslik;
    // Only the first seven captions and the last one are fixed; buttons may be added between them
    // without breaking the test.
    EXPECT_EQ(parametreler.mid(0, 7),
              (QStringList{QStringLiteral("Çalışma ve Dinlenme Zamanları"),
                           QStringLiteral("Teknik Özellik Tanımları"),
                           QStringLiteral("Giriş Kalite Kontrol Kriterleri"),
                           QStringLiteral("Ara Kontrol Kriterleri"), QStringLiteral("Son Kontrol Kriterleri"),
                           QStringLiteral("Giriş Kalite Sonuç Parametreleri"),
                           QStringLiteral("Tanımlı Rapor Listesi")}));
    EXPECT_EQ(parametreler.last(), QStringLiteral("Setup Tanımları"));
    const qsizetype yetki = yetkiler.indexOf(QStringLiteral("Parola İşlemleri"));
    // indexOf gives -1 when the caption is absent, and yetki + 1 would then compare the first
    // caption of the list.
    ASSERT_GE(yetki, 0);
    EXPECT_EQ(yetkiler.value(yetki + 1), QStringLiteral("Personel Tanımları"));
}

TEST_F(AnaMenuTest, PersonalMenuAndDirectWindows)
{
    for (const QString& name : {QStringLiteral("TfrmKisisel"), QStringLiteral("TfrmPersonelPlani"),
                                QStringLiteral("TfrmKaliteKaydiTanimlama"), QStringLiteral("TfrmHakkinda")})
        dmo_->formlar().add(name, [name] { return new TestPencere(name); });
    auto* m = menu();
    m->show();
    bool ilk = true;
    // Presses the button of the personal window again while that window is on screen. Five presses
    // are made in all: four open a window, and this inner one brings the message instead. The flag
    // ilk keeps the callback from running twice.
    icinde = [&](TestPencere* w) {
        if (w->objectName() != QLatin1String("TfrmKisisel") || !ilk) return;
        ilk = false;
        w->show();
        m->dugme(QStringLiteral("Kişisel"), QStringLiteral("Kişisel Parametreler"))->trigger();
        w->hide();
    };
    m->dugme(QStringLiteral("Kişisel"), QStringLiteral("Kişisel Parametreler"))->trigger();
    m->dugme(QStringLiteral("Kişisel"), QStringLiteral("Bilgilendirme Listesi"))->trigger();
    m->dugme(QStringLiteral("Kalite Kayıtları"), QStringLiteral("Yeni Kalite Kaydı"))->trigger();
    m->dugme(QStringLiteral("Yardım"), QStringLiteral("Hakkında"))->trigger();
    QStringList acilan;
    for (const Acilis& a : acilislar)
        acilan << a.sinif;
    EXPECT_EQ(acilan,
              (QStringList{QStringLiteral("TfrmKisisel"), QStringLiteral("TfrmPersonelPlani"),
                           QStringLiteral("TfrmKaliteKaydiTanimlama"), QStringLiteral("TfrmHakkinda")}));
    EXPECT_EQ(
        ui_->gosterilenler.count(QStringLiteral(
            "mesaj: Şu anda bu Form Aktif Olarak Kullanılmaktadır.|Bu Formu Tekrar Çağıramassınız.....|")),
        1);

    // The answer must be in place before the button is triggered, because the question is asked
    // and answered inside that call.
    ui_->cevaplar = {QMessageBox::No};
    m->dugme(QStringLiteral("Kişisel"), QStringLiteral("Programdan Çıkış"))->trigger();
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("soru: Programdan Çıkmak İstiyormusunuz ?")));
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(cikisKodu, -1);
    m->hide();
}

TEST_F(AnaMenuTest, SubMenusAreEnabledByRightsOnceAndTheDispatcherChecksTheOpenedCode)
{
    pencereleriKaydet();
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    // Pairs of form code and right, where 0 refuses. 1500 is granted and 1510 refused, which gives
    // a button that is enabled by one code and opens another. 1410 is left out here so that it can
    // be granted later.
    yetkiVer(QStringLiteral("P1"), {{1500, 1}, {1510, 0}, {1530, 0}, {1540, 1}, {1520, 0}, {1400, 1}});
    auto* m = menu();
    m->show();
    EXPECT_FALSE(
        m->dugme(QStringLiteral("Yetkilendirmeler"), QStringLiteral("Personel Tanımları"))->isVisible());
    EXPECT_TRUE(m->altMenuDugmesi(QStringLiteral("Kalibrasyon Yönetimi"))->isEnabled());

    QMenu* kal = m->altMenu(QStringLiteral("Kalibrasyon Yönetimi"));
    // The sub-menu's Tag records whether its rights have been applied: 0 before the first opening,
    // 1 after it.
    EXPECT_EQ(kal->property("Tag").toInt(), 0);
    // Emitting the signal runs the rights check without popping up the menu, which would wait for
    // input.
    emit kal->aboutToShow();
    EXPECT_EQ(kal->property("Tag").toInt(), 1);
    const auto etkin = [&](const char* altMenu, const char* dugme) {
        return m->dugme(QString::fromUtf8(altMenu), QString::fromUtf8(dugme))->isEnabled();
    };
    EXPECT_TRUE(etkin("Kalibrasyon Yönetimi", "Cihaz Kartı"));
    EXPECT_TRUE(etkin("Kalibrasyon Yönetimi", "Cihaz Listesi")) << "enabled by the right of 1500";
    EXPECT_FALSE(etkin("Kalibrasyon Yönetimi", "Kalibrasyon Raporları"));
    EXPECT_TRUE(etkin("Kalibrasyon Yönetimi", "Kalibrasyon Rapor Listesi"));
    EXPECT_FALSE(etkin("Kalibrasyon Yönetimi", "Cihaz Tipleri"));

    QMenu* kk = m->altMenu(QStringLiteral("Kalite Kayıtları"));
    emit kk->aboutToShow();
    EXPECT_EQ(kk->property("Tag").toInt(), 0) << "Kalite Kayıtları is never tested";
    EXPECT_TRUE(etkin("Kalite Kayıtları", "Yeni Kalite Kaydı"));

    // A second opening reads no rights: a right granted meanwhile shows after the next start.
    QMenu* bakim = m->altMenu(QStringLiteral("Bakım Yönetimi"));
    emit bakim->aboutToShow();
    EXPECT_TRUE(etkin("Bakım Yönetimi", "Makina Kartı"));
    EXPECT_FALSE(etkin("Bakım Yönetimi", "Bakım Planı"));
    yetkiVer(QStringLiteral("P1"), {{1400, 1}, {1410, 1}, {1500, 1}});
    emit bakim->aboutToShow();
    EXPECT_FALSE(etkin("Bakım Yönetimi", "Bakım Planı"));

    // The dispatcher checks the code it opens, whichever road called it: the enabled "Cihaz Listesi"
    // opens code 1510, which this user may not enter.
    acilislar.clear();
    // The new right of 1410 already counts here, although "Bakım Planı" is still disabled: the
    // dispatcher sees rights as they are now, while the buttons keep the state of the first
    // opening.
    m->FormAc(1410);
    EXPECT_EQ(acilislar.size(), 1);
    m->dugme(QStringLiteral("Kalibrasyon Yönetimi"), QStringLiteral("Cihaz Listesi"))->trigger();
    // The count stays at 1, so the press was refused, and the message that follows is the only
    // sign the user gets.
    EXPECT_EQ(acilislar.size(), 1);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Bu Pencereye Giriş Yetkiniz Bulunmamaktadır...||")));
    // The link code of the organisation chart has a right of its own.
    m->FormAc(-11);
    EXPECT_EQ(acilislar.size(), 1);
    yetkiVer(QStringLiteral("P1"), {{-11, 1}});
    m->FormAc(-11);
    EXPECT_EQ(acilislar.size(), 2);
    // The flag is changed while the menu is alive and the next call already follows it: 1510,
    // refused above, now opens.
    dmo_->Oturum.SuperKullanici = 1;
    m->FormAc(1510);
    EXPECT_EQ(acilislar.size(), 3) << "the super-user passes";
    m->hide();
}

TEST_F(AnaMenuTest, SuperUserModeDisablesSubMenusAndShowsPersonnel)
{
    pencereleriKaydet();
    // The session fields are set before the menu is built and shown, since its first appearance
    // already depends on them.
    dmo_->Oturum.SuperKullanici = 1;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("ADMIN");
    auto* m = menu();
    m->show();
    for (const char* off : {"Dokuman Yönetimi", "Bakım Yönetimi", "Teknik Servis Yönetimi", "Parametreler",
                            "Yardım", "Olaylar", "Hizmetler", "Destek Tanımları", "Süreç Yönetimi"})
        EXPECT_FALSE(m->altMenuDugmesi(QString::fromUtf8(off))->isEnabled()) << off;
    for (const char* on : {"Yetkilendirmeler", "Şirketler", "Kalite Kayıtları", "Kişisel"})
        EXPECT_TRUE(m->altMenuDugmesi(QString::fromUtf8(on))->isEnabled()) << on;
    // The colour choice stays usable even though most of the listed sub-menus are closed.
    EXPECT_TRUE(m->findChild<QComboBox*>(QStringLiteral("Form Rengi"))->isEnabled());

    QMenu* yetki = m->altMenu(QStringLiteral("Yetkilendirmeler"));
    emit yetki->aboutToShow();
    EXPECT_EQ(yetki->property("Tag").toInt(), 0) << "no rights check for the super-user";
    for (QAction* a : yetki->actions())
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    QAction* personel = m->dugme(QStringLiteral("Yetkilendirmeler"), QStringLiteral("Personel Tanımları"));
    // The same button is invisible to the ordinary user P1 in the rights test above.
    EXPECT_TRUE(personel->isVisible());
    personel->trigger();
    ASSERT_EQ(acilislar.size(), 1);
    EXPECT_EQ(acilislar.front().sinif, QStringLiteral("TfrmPersonelKarti01"));
}

TEST_F(AnaMenuTest, SuperUserWithoutRightsRowsPassesSubMenuChecks)
{
    pencereleriKaydet();
    dmo_->Oturum.SuperKullanici = 1;
    // The missing rows matter: if rights were looked up for this user, every button of the
    // sub-menu would find none and be disabled.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("ADMIN"); // no rights rows at all
    auto* m = menu();
    m->show();
    QMenu* sirketler = m->altMenu(QStringLiteral("Şirketler"));
    ASSERT_TRUE(sirketler);
    emit sirketler->aboutToShow();
    for (QAction* a : sirketler->actions()) {
        // Separators and invisible buttons are passed over, as a user cannot press them whatever
        // their state.
        if (!a->isSeparator() && a->isVisible()) {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        }
    }
    m->hide();
}

TEST_F(AnaMenuTest, EscOnTheMainWindowLeavesNoCloseRequestBehind)
{
    pencereleriKaydet();
    auto* m = menu();
    m->show();
    QTest::keyClick(m, Qt::Key_Escape);
    EXPECT_TRUE(m->isVisible());
    // The request is kept in the session shared by all windows, not in the menu, so one left
    // behind here would reach the next form that handles a key.
    EXPECT_EQ(dmo_->Oturum.KapatmaIstegi, 0);
    KivraForm form(0);
    form.show();
    QTest::keyClick(&form, Qt::Key_A);
    EXPECT_TRUE(form.isVisible()) << "a plain key must not close the next window";
    form.close();
    m->hide();
}

TEST_F(AnaMenuTest, RibbonButtonsCarryPicturesOfTheIconTheme)
{
    uygulamayiHazirla(*qApp);
    pencereleriKaydet();
    auto* m = menu();
    m->resize(1366, 768);
    m->show();
    int sayi = 0;
    for (int t = 0; t < m->ribbon()->count(); ++t)
        for (auto* b : m->ribbon()->page(t)->findChildren<QToolButton*>()) {
            // Keeps the large buttons that open a sub-menu and passes over every other tool button
            // on the page.
            if (!b->property("ribbonLarge").toBool() || !b->menu()) continue;
            ++sayi;
            // An icon taken from a theme carries its name even when the theme holds no such
            // picture, so the pixmap is tested as well.
            EXPECT_FALSE(b->icon().name().isEmpty()) << b->toolTip().toStdString() << " has no theme picture";
            EXPECT_FALSE(b->icon().pixmap(32, 32).isNull()) << b->toolTip().toStdString();
        }
    // The checks above pass when the loop finds no button at all; this lower bound rules that out.
    EXPECT_GE(sayi, 20);
    // The pictures follow the meaning of the caption.
    EXPECT_EQ(seritSimgeAdi(QStringLiteral("Yardım")), QStringLiteral("help-contents"));
    EXPECT_EQ(seritSimgeAdi(QStringLiteral("Şirketler")), QStringLiteral("server-database"));
    EXPECT_EQ(seritSimgeAdi(QStringLiteral("Personel ve Eğitim Yönetimi")), QStringLiteral("system-users"));
    m->hide();
}

TEST_F(AnaMenuTest, FirstStartUsesDefaultsAndCloseWritesTwoKeys)
{
    // The menu takes the name from this row: S100, Ayşe and Yılmaz make up the text expected in
    // the status bar.
    sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                       "('1980-01-01', 'S100', 'Ayşe', "
                       "'Yılmaz', CURRENT_DATE)"));
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S100");
    const QString ini = TfrmKivraMenu::kurulumDosyasi();
    // A settings file left from before would be read by the menu, and the values below would no
    // longer be the defaults.
    ASSERT_FALSE(QFile::exists(ini));
    auto* m = menu();
    m->show();
    EXPECT_FALSE(QFile::exists(ini)) << "nothing is written before the close";
    EXPECT_EQ(dmo_->Oturum.RenkSemasi, QStringLiteral("Blue"));
    EXPECT_EQ(dmo_->GrupStil, QStringLiteral("Caramel"));
    EXPECT_EQ(dmo_->SayfaStil, QStringLiteral("Caramel"));
    EXPECT_EQ(dmo_->Oturum.SayfaStilAdi, QStringLiteral("Caramel"));
    EXPECT_EQ(dmo_->BarStyler, 3) << "bsOffice2003Classic";
    EXPECT_EQ(dmo_->Oturum.IzgaraDefault, 0);
    EXPECT_EQ(m->ribbon()->currentIndex(), 0);
    EXPECT_EQ(m->Adi, QStringLiteral("Ayşe"));
    EXPECT_EQ(m->durumCubugu(), QStringLiteral("S100 Ayşe Yılmaz"));

    // Queued before the close, which asks its question while it runs. With Yes the close is
    // accepted, the exit code 0 is stored and the company database is closed.
    ui_->cevaplar = {QMessageBox::Yes};
    EXPECT_TRUE(m->close());
    EXPECT_EQ(cikisKodu, 0);
    EXPECT_FALSE(dmo_->pData().isOpen());
    QSettings s(ini, QSettings::IniFormat);
    // The whole list is compared, so a further key written at the close fails the test as surely
    // as a missing one.
    EXPECT_EQ(s.allKeys(), (QStringList{QStringLiteral("KivraSetup/ActiveRibon"),
                                        QStringLiteral("KivraSetup/FormRengi")}));
    EXPECT_EQ(s.value(QStringLiteral("KivraSetup/FormRengi")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("KivraSetup/ActiveRibon")).toInt(), 0);
    EXPECT_TRUE(QFile::exists(TfrmKivraMenu::ribonDosyasi()));
}

TEST_F(AnaMenuTest, ChosenSchemeAndTabAreRestoredAndOddValuesFallBack)
{
    auto* m = menu();
    m->show();
    // The caption "Tema.22" selects the scheme Xmas2008Blue, and the close below writes 21 for it,
    // one less than the number in the caption.
    m->formRengiCombo()->setCurrentIndex(m->formRengiCombo()->findText(QStringLiteral("Tema.22")));
    EXPECT_EQ(dmo_->Oturum.RenkSemasi, QStringLiteral("Xmas2008Blue"));
    // Changed only to show that it is not remembered: the next start is back at index 0.
    m->styleCombo()->setCurrentIndex(1);
    EXPECT_EQ(m->ribbon()->gorunum(), kivra::ribbon::Ribbon::Gorunum2010);
    m->ribbon()->setCurrentIndex(3);
    ui_->cevaplar = {QMessageBox::Yes};
    ASSERT_TRUE(m->close());
    QSettings s(TfrmKivraMenu::kurulumDosyasi(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("KivraSetup/FormRengi")).toInt(), 21);
    EXPECT_EQ(s.value(QStringLiteral("KivraSetup/ActiveRibon")).toInt(), 3);
    s.sync();

    // The next start.
    ASSERT_TRUE(dmo_->pData().open());
    // Without the old instance, menu() builds a new window that starts from the settings file, as
    // after a restart. The pointer m is not used from here on.
    dmo_->formlar().destroyInstances();
    auto* next = menu();
    next->show();
    EXPECT_EQ(dmo_->Oturum.RenkSemasi, QStringLiteral("Xmas2008Blue"));
    EXPECT_EQ(next->ribbon()->currentIndex(), 3);
    EXPECT_EQ(next->styleCombo()->currentIndex(), 0) << "the ribbon style is not stored";
    next->hide();

    // Values outside the tables.
    {
        // The inner block matters: when w is destroyed the values are written to the file, which
        // the next menu then reads.
        QSettings w(TfrmKivraMenu::kurulumDosyasi(), QSettings::IniFormat);
        w.setValue(QStringLiteral("KivraSetup/FormRengi"), 40);
        w.setValue(QStringLiteral("KivraSetup/ActiveRibon"), 9);
        w.setValue(QStringLiteral("Still/SayfaStil"), 99);
        w.setValue(QStringLiteral("Still/GrupStil"), 19);
        w.setValue(QStringLiteral("Still/UstBarStil"), 42);
        w.setValue(QStringLiteral("Still/IzgaraDefault"), true);
    }
    dmo_->formlar().destroyInstances();
    // The session still holds Xmas2008Blue from the part above. Setting a different scheme makes
    // it visible that the unknown value 40 changes nothing.
    dmo_->Oturum.RenkSemasi = QStringLiteral("Blue");
    auto* third = menu();
    third->show();
    EXPECT_EQ(dmo_->Oturum.RenkSemasi, QStringLiteral("Blue")) << "an unknown scheme leaves it as it was";
    // The ribbon has 4 tabs, so the stored index 9 points at none of them and the first tab is
    // used.
    EXPECT_EQ(third->ribbon()->currentIndex(), 0);
    // Odd values do not all fall back alike: the page style ends with an empty name, the group
    // style with UserSkin, and the toolbar style keeps its former value.
    EXPECT_EQ(dmo_->Oturum.SayfaStilAdi, QString());
    EXPECT_EQ(dmo_->GrupStil, QStringLiteral("UserSkin"));
    EXPECT_EQ(dmo_->BarStyler, 3) << "an unknown toolbar style leaves it as it was";
    EXPECT_EQ(dmo_->Oturum.IzgaraDefault, 1);
    third->hide();
}

// An editing window with a location row typed in but not saved.
class KonumPenceresi : public KivraForm
{
public:
    // Ids come from GEN_LOKASYON_ID, so a test needs to fill only LOKASYONKODU to get a row that
    // can be saved.
    KonumPenceresi() : KivraForm(2512), ds(new kivra::db::DataSet(this))
    {
        ds->setSelectSql(QStringLiteral("SELECT * FROM LOKASYON"));
        ds->setUpdateTable(QStringLiteral("LOKASYON"));
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_LOKASYON_ID"));
    }
    kivra::db::DataSet* ds;
};

TEST_F(AnaMenuTest, ExitQuestionNoKeepsEverythingAndYesClosesWindowsInOrder)
{
    auto* m = menu();
    m->show();
    // Created directly and not through dmo_->formlar(), so the test owns the window and deletes it
    // at the end.
    auto* w = new KonumPenceresi;
    w->show();
    ASSERT_TRUE(w->ds->open());
    ASSERT_TRUE(w->ds->append());
    w->ds->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("DEPO9"));

    // A single answer is enough: No ends the exit at its first question, and the window is not
    // asked about its row.
    ui_->cevaplar = {QMessageBox::No};
    EXPECT_FALSE(m->close());
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ds->isOpen());
    // The currency dataset serves as a witness for the shared data: still open after No, closed
    // after Yes.
    EXPECT_TRUE(dmo_->dQDoviz->isOpen());
    EXPECT_EQ(cikisKodu, -1);

    // Yes: the open window asks about its unsaved row before anything closes.
    ui_->temizle();
    // The answers are used in the order of the questions: the first confirms the exit, the second
    // saves the row in the open window.
    ui_->cevaplar = {QMessageBox::Yes, QMessageBox::Yes};
    EXPECT_TRUE(m->close());
    EXPECT_EQ(
        ui_->gosterilenler,
        (QStringList{QStringLiteral("soru: Programdan Çıkmak İstiyormusunuz ?"),
                     QStringLiteral("soru: Kayıtda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?")}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(dmo_->dQDoviz->isOpen());
    EXPECT_EQ(cikisKodu, 0);
    // The exit closed the database. It is reopened to see from the table itself that the row was
    // saved.
    ASSERT_TRUE(dmo_->pData().open());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON WHERE LOKASYONKODU = 'DEPO9'")).toInt(), 1);
    delete w;
}

TEST_F(AnaMenuTest, FormCodeTreeHoldsEveryCodeTheDispatcherOpens)
{
    QSqlQuery q(dmo_->pData());
    // Reads the parent of a code, not the code itself. A section has no FORMID of its own, so a
    // null in the first column shows that the code hangs directly under one. A code whose PARENTID
    // matches no row gives no result and counts as missing, just like an absent code.
    ASSERT_TRUE(q.prepare(
        QStringLiteral("SELECT P.FORMID, P.IMAGEID FROM FORMID F JOIN FORMID P ON P.IDD = F.PARENTID"
                       " WHERE F.FORMID = :K")));
    // Every code the subsystems register, opened by the dispatcher or by name.
    QList<int> kodlar;
    // The dispatcher's table and the catalogue rows are both gathered. A code that stands in both
    // is only checked twice.
    for (const auto& [kod, kayit] : dmo_->FormKodlari.kayitlar())
        kodlar << kod;
    for (const auto& satir : dmo_->FormKodlari.katalogSatirlari())
        kodlar << satir.kod;
    ASSERT_GT(dmo_->FormKodlari.katalogSatirlari().size(), 50);
    QStringList missing;
    for (const int kod : kodlar) {
        q.bindValue(QStringLiteral(":K"), kod);
        ASSERT_TRUE(q.exec());
        if (!q.next()) {
            // Missing codes are collected rather than failing at the first, so that the message
            // names them all.
            missing << QString::number(kod);
            continue;
        }
        EXPECT_TRUE(q.value(0).isNull()) << kod << " hangs under a section";
        EXPECT_EQ(q.value(1).toInt(), 2) << kod;
    }
    EXPECT_TRUE(missing.isEmpty()) << "no rights can be granted for "
                                   << missing.join(QLatin1Char(' ')).toStdString();
    // Sections have a null FORMID and would form one group of many rows, so they are left out of
    // the search for duplicates.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM (SELECT FORMID FROM FORMID WHERE FORMID IS NOT NULL"
                                   " GROUP BY FORMID HAVING COUNT(*) > 1)"))
                  .toInt(),
              0);
    EXPECT_EQ(deger(QStringLiteral("SELECT GRUP FROM FORMID WHERE FORMID = 25014")).toString(),
              QStringLiteral("DOKUMAN"));
    // A difference of 0 means that 22004 and 5004 hang under the same parent, without naming that
    // parent's id.
    EXPECT_EQ(deger(QStringLiteral("SELECT F.PARENTID - K.PARENTID FROM FORMID F, FORMID K"
                                   " WHERE F.FORMID = 22004 AND K.FORMID = 5004"))
                  .toInt(),
              0);

    // A new account gets rights rows for the added codes too; running the script again adds nothing.
    yetkiVer(QStringLiteral("P9"), {{25001, 1}});
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P9' AND FORMID = 25001"
                             " AND OK = 1"))
            .toInt(),
        1);
    // Taken before the script runs a second time. The same count afterwards shows that it skips
    // rows that are already there.
    const int count = deger(QStringLiteral("SELECT COUNT(*) FROM FORMID")).toInt();
    QFile f(QStringLiteral(":/database/company/19-formid-extra.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QSqlDatabase db = dmo_->pData();
    ASSERT_EQ(kivra::db::runScript(db, QString::fromUtf8(f.readAll())), QString());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FORMID")).toInt(), count);
    EXPECT_EQ(deger(QStringLiteral("SELECT BOLUM FROM FORMID WHERE FORMID = 22007")).toString(),
              QStringLiteral("Müşteri Şikayet Kayıt Yetkilendirme"));

    // A caption is written as text, whatever it holds.
    FormKodTablosu yeni;
    // The apostrophe would end an SQL text literal early unless the generated script escapes it,
    // so this caption tests the quoting. The table is a local one, and the registered codes stay
    // as they are.
    yeni.ekle(99002, "TfrmYeni").katalog("Şef'in Listesi", 5004);
    ASSERT_EQ(kivra::db::runScript(db, yeni.katalogBetigi()), QString());
    EXPECT_EQ(deger(QStringLiteral("SELECT BOLUM FROM FORMID WHERE FORMID = 99002")).toString(),
              QStringLiteral("Şef'in Listesi"));
}

TEST_F(AnaMenuTest, ScreenshotAt1366x768)
{
    sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                       "('1980-01-01', 'S100', 'Ayşe', "
                       "'Yılmaz', CURRENT_DATE)"));
    dmo_->Oturum.SuperKullanici = 0; // an ordinary user after login
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S100");
    auto* m = menu();
    // A maximized window would not take the size asked for next, so the normal state is set first.
    m->setWindowState(Qt::WindowNoState);
    m->resize(1366, 768);
    m->show();
    m->ribbon()->setCurrentIndex(1);
    // grab() paints the widget itself instead of copying the screen, so other windows cannot cover
    // the picture.
    const QImage shot = m->grab().toImage();
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/kivra-menu.png")));
    m->ribbon()->setCurrentIndex(3);
    EXPECT_TRUE(m->grab().toImage().save(dir + QStringLiteral("/kivra-menu-servis.png")));
    // Every large button of the active page fits in the window.
    for (auto* b : m->ribbon()->page(1)->findChildren<QToolButton*>())
        if (b->isVisibleTo(m)) {
            EXPECT_LE(b->mapTo(m, QPoint(b->width(), 0)).x(), 1366) << b->text().toStdString();
        }
    m->hide();
}

} // namespace

TEST_F(AnaMenuTest, ANewSubsystemRegistersItsTabCodesAndButtonsWithoutTheShell)
{
    // What a new subsystem's registration function does, and nothing else.
    AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
    // The code carries its entry mode, so the opening at the end of the test must arrive with
    // GirisModu 3.
    kayit.formKodlari.ekle(99001, "TfrmYeniAltSistem", {{"GirisModu", 3}});
    kayit.pencereler.add(QStringLiteral("TfrmYeniAltSistem"),
                         [] { return new TestPencere(QStringLiteral("TfrmYeniAltSistem")); });
    // Puts a sub-menu into a new tab and marks it as closed to the super-user, so its button has
    // to be disabled below. The sub-menu registered after it lacks that mark and stays enabled for
    // the same user.
    kayit.serit.grup(QStringLiteral("Yeni"), QStringLiteral("rYeniGrup"), QStringLiteral("Yeni Grup"), 10)
        .altMenu(QStringLiteral("mYeniMenu"), QStringLiteral("Yeni Menü"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Yeni Pencere"), 99001, 99001);
    // A sub-menu of another group whose caption matches a closed one is closed only by its own identity.
    kayit.serit.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QString(), 0)
        .altMenu(QStringLiteral("mYeniParametreler"), QStringLiteral("Yeni Parametreler"), 70)
        .dugme(QStringLiteral("Yeni Parametre"), 99001, 99001);

    // The registration has to be complete before menu() is called, since the new window builds its
    // ribbon from those entries.
    dmo_->Oturum.SuperKullanici = 1;
    auto* m = menu();
    m->show();
    auto* r = m->ribbon();
    // The new tab comes last, so the existing ones keep their positions and Servis is still at
    // index 3.
    EXPECT_EQ(r->tabText(r->count() - 1), QStringLiteral("Yeni"));
    EXPECT_EQ(r->tabText(3), QStringLiteral("Servis"));
    EXPECT_FALSE(m->altMenuDugmesi(QStringLiteral("Yeni Menü"))->isEnabled());
    EXPECT_TRUE(m->altMenuDugmesi(QStringLiteral("Yeni Parametreler"))->isEnabled());
    // Goes the whole way of a ribbon press: the button gives code 99001, the code gives the class
    // name, and the name gives the window registered above.
    m->dugme(QStringLiteral("Yeni Parametreler"), QStringLiteral("Yeni Parametre"))->trigger();
    ASSERT_EQ(acilislar.size(), 1);
    EXPECT_EQ(acilislar.front().sinif, QStringLiteral("TfrmYeniAltSistem"));
    EXPECT_EQ(acilislar.front().GirisModu, 3);
    m->hide();
}

TEST_F(AnaMenuTest, TerminationSignalEndsTheProgramInOrderWithoutQuestions)
{
    auto* m = menu();
    m->show();
    auto* w = new KonumPenceresi;
    w->show();
    ASSERT_TRUE(w->ds->open());
    ASSERT_TRUE(w->ds->append());
    w->ds->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("DEPO9"));
    QObject baglam;
    // The handler must be in place before the signal is raised, because the default action of
    // SIGTERM would end the test process.
    kivra::desktop::onQuitSignal(
        &baglam, [m] { m->DisaridanKapat(); }, -1);
    // Empties the record of messages, so that anything found in it later was shown by the
    // shutdown.
    ui_->temizle();
    ::raise(SIGTERM); // the process lives on: the signal only wakes the event loop
    QElapsedTimer sure;
    sure.start();
    // The shutdown runs from the event loop, so the test has to process events itself. It does so
    // in turns of at most 50 ms and gives up after 5 seconds instead of hanging.
    while (cikisKodu != 0 && sure.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(cikisKodu, 0);
    EXPECT_TRUE(ui_->gosterilenler.isEmpty()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(dmo_->pData().isOpen());
    // The typed row is dropped, since nobody is there to answer a question about it. The count of
    // 0 below is the opposite of an exit confirmed with Yes, which leaves 1.
    EXPECT_FALSE(w->ds->isEditing());
    // The settings are written on this way out too, as on an ordinary close.
    EXPECT_TRUE(QFile::exists(TfrmKivraMenu::kurulumDosyasi()));
    ASSERT_TRUE(dmo_->pData().open());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON WHERE LOKASYONKODU = 'DEPO9'")).toInt(), 0);
    delete w;
    // Restores the default action, so that tests that run later in this process do not inherit the
    // handler.
    signal(SIGTERM, SIG_DFL);
}
