// Desk: macro menu, shortcuts, recently used, function keys and the desk tools.
#include "documents/workflow/WorkflowKayit.h"
#include "shell/AltSistemKaydi.h"
#include "tests/shell/YetkiliHesapTest.h"

#include "platform/db/DataTreeModel.h"
#include "platform/units/UnitConverter.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "shell/KabukKayit.h"
#include "shell/TfrmBirimDonusum.h"
#include "shell/TfrmBulveDegistir.h"
#include "shell/TfrmHakkinda.h"
#include "shell/TfrmHesapMakinasi.h"
#include "shell/TfrmKivraMenu.h"
#include "shell/TfrmMakroMenu.h"
#include "shell/TfrmProgress.h"
#include "shell/TfrmSonKullanilan.h"
#include "shell/TfrmStil.h"
#include "shell/TfrmTarihlik.h"
#include "tests/shell/TestPencere.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QWindow>

namespace
{

// Every test starts with the shell and workflow windows registered, and with two document windows
// replaced by TestPencere. A test can then read from acilanlar which window was opened, and in
// which mode, without building the real one.
class MasaTest : public YetkiliHesapTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the lines below already use dmo_ and ui_. A
        // fatal failure inside it returns only from the base SetUp, so it is checked here before
        // anything is dereferenced.
        YetkiliHesapTest::SetUp();
        if (HasFatalFailure()) return;
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
        kabukKaydet(kayit);
        isAkisiKaydet(kayit);
        for (const char* name : {"TfrmDokumanlar", "TfrmYeniDokuman1"}) {
            const QString n = QString::fromLatin1(name);
            // The factory keeps its own copy of the name, since it is called long after this loop
            // has ended. Codes 1110 and 1100 open these two names, as the expected entries in the
            // tests show.
            dmo_->formlar().add(n, [n] { return new TestPencere(n); });
        }
        // Runs when a TestPencere is shown and returns at once, so no test waits for a user. The
        // entry is written as name and mode, for example "TfrmDokumanlar:0". The cast relies on
        // only TestPencere objects arriving under this key.
        ui_->pencereler.insert(QStringLiteral("TestPencere"), [this](QDialog* d) {
            auto* w = static_cast<TestPencere*>(d);
            acilanlar << QStringLiteral("%1:%2").arg(w->objectName()).arg(w->GirisModu);
            return 0;
        });
    }

    // An ordinary user with the entry right of the given codes only.
    void kullanici(const QString& sicil, const QList<int>& kodlar)
    {
        QList<std::pair<int, int>> haklar;
        for (int kod : kodlar)
            haklar.append({kod, 1});
        yetkiVer(sicil, haklar, QStringLiteral("k") + sicil);
        // The super user flag has to be off, or the refusal of a window could not be tested. The
        // session fields are overwritten by each call, so the last call decides who is logged in;
        // the tests with two users call this for S2 first and then for S1.
        dmo_->Oturum.SuperKullanici = 0;
        dmo_->Oturum.KullaniciSicilNo = sicil;
    }

    // Finds a tree node by its BOLUM text: the rows of dtMakro are searched from the top, and the
    // first match is translated into an index of the tree model. When no row has the text, an
    // invalid index comes back.
    QModelIndex dugum(TfrmMakroMenu* m, const QString& bolum)
    {
        auto* model = m->agacModeli();
        const int bolumCol = m->dtMakro->fieldIndex(QStringLiteral("BOLUM"));
        for (int r = 0; r < m->dtMakro->rowCount(); ++r)
            if (m->dtMakro->value(r, bolumCol).toString() == bolum) return model->indexOfRow(r);
        return {};
    }

    int sayi(const QString& query) { return deger(query).toInt(); }

    // Windows opened so far, in order. Nothing in the fixture empties it between steps, so a test
    // that wants to see only its last step has to clear it first.
    QStringList acilanlar;
};

} // namespace

TEST_F(MasaTest, MacroMenuOpensWindowsThroughTheDispatcherWithRights)
{
    // With the right for 1110 alone, the same tree offers all three cases tried below: a group
    // node, a window that is refused and a window that opens.
    kullanici(QStringLiteral("S1"), {1110});
    dmo_->TusKontrol(Qt::Key_F10);
    auto* m = static_cast<TfrmMakroMenu*>(dmo_->formlar().existing(QStringLiteral("TfrmMakroMenu")));
    // Stops the test here when F10 created no menu, since every later step goes through m.
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isVisible()) << "F10 shows the macro menu beside the other windows";
    EXPECT_FALSE(m->isModal());
    EXPECT_EQ(m->sayfalar()->currentIndex(), 0);
    EXPECT_EQ(m->sayfalar()->tabText(0), QStringLiteral("Kısa yol"));
    EXPECT_EQ(m->dtMakro->rowCount(), sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID")))
        << "every row of the tree, whatever the user's rights";

    // A group node opens nothing.
    m->AgacCiftTik(dugum(m, QStringLiteral("Dokumanlar")));
    EXPECT_TRUE(acilanlar.isEmpty());
    EXPECT_TRUE(m->isVisible());

    // A window the user may not enter is refused by the dispatcher.
    m->AgacCiftTik(dugum(m, QStringLiteral("Yeni Dokumanlar")));
    EXPECT_TRUE(acilanlar.isEmpty());
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Bu Pencereye Giriş Yetkiniz Bulunmamaktadır...||")));
    // Counted before any permitted window is opened, so the table must still be empty. A refusal
    // that wrote a row would show up here and not be hidden by the later visit.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SONKULLANILAN")), 0)
        << "a refused window is no visit";

    // "Dokuman Listesi" opens 1110 with its entry fields; the macro menu is closed before.
    m->AgacCiftTik(dugum(m, QStringLiteral("Dokuman Listesi")));
    EXPECT_EQ(acilanlar, QStringList{QStringLiteral("TfrmDokumanlar:0")});
    EXPECT_FALSE(m->isVisible());

    // The visit is recorded: code, caption, server time, user.
    QSqlQuery q(dmo_->pData());
    // The age of the visit is computed by the database from its own clock, so a different clock on
    // the test machine does not matter. Five seconds either way are allowed.
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT FORMID, TANIM, SICILNO, DATEDIFF(SECOND, ZAMAN, CURRENT_TIMESTAMP) "
                              "FROM SONKULLANILAN")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1110);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Dokuman Listesi"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("S1"));
    EXPECT_LE(std::abs(q.value(3).toInt()), 5);
    // There is exactly one row: neither the group node nor the refused window has left a visit
    // behind.
    EXPECT_FALSE(q.next());

    // A second visit updates the same row.
    m->show();
    // The menu closed itself on the first opening, so it is shown again before the second double
    // click. The count has to stay at 1, which means a repeated visit must find the row of the
    // same user and window instead of adding one.
    m->AgacCiftTik(dugum(m, QStringLiteral("Dokuman Listesi")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SONKULLANILAN WHERE SICILNO = 'S1'")), 1);
}

TEST_F(MasaTest, ShortcutsArePerUserAndOpenThroughTheDispatcher)
{
    // S2 logs in only to own a shortcut. Its row makes the empty list of S1 meaningful, and it is
    // counted again after S1 has removed one of its own.
    kullanici(QStringLiteral("S2"), {1110});
    sql(QStringLiteral(
        "INSERT INTO KIVRAKISAYOL (FORMID, FORMTANIM, SICILNO) VALUES (1100, 'Başkasının', 'S2')"));
    kullanici(QStringLiteral("S1"), {1110});
    auto* m = dmo_->form<TfrmMakroMenu>();
    m->show();
    EXPECT_EQ(m->dtKisayol->rowCount(), 0) << "another user's shortcuts never appear";

    // Removing from an empty list says so.
    m->KisaYolMenudenSil();
    EXPECT_EQ(ui_->hatalar(), QStringList{QStringLiteral("Kısa Yol Listesi Boş...")});

    // "Aktar" is off on group nodes.
    m->sayfalar()->setCurrentIndex(1);
    m->agac()->setCurrentIndex(dugum(m, QStringLiteral("Dokumanlar")));
    EXPECT_FALSE(m->aktarDugmesi()->isEnabled());
    // Called directly although the button is disabled: the method has to refuse a group node by
    // itself and not rely on the state of the button.
    m->KisaYolMenuyeAktar();
    EXPECT_EQ(m->dtKisayol->rowCount(), 0);

    // The same node twice gives two shortcuts, with the node's caption.
    m->agac()->setCurrentIndex(dugum(m, QStringLiteral("Dokuman Listesi")));
    EXPECT_TRUE(m->aktarDugmesi()->isEnabled());
    // Two clicks, two rows, with no check for duplicates. The caption in FORMTANIM is the text of
    // the tree node, so the query matches on code, caption and user together.
    m->aktarDugmesi()->trigger();
    m->aktarDugmesi()->trigger();
    EXPECT_EQ(m->dtKisayol->rowCount(), 2);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAKISAYOL WHERE SICILNO = 'S1' AND FORMID = 1110 AND "
                            "FORMTANIM = 'Dokuman Listesi'")),
        2);

    // A double click on a shortcut opens its window; the list stays for the next showing.
    m->KisayolCiftTik(0);
    EXPECT_EQ(acilanlar, QStringList{QStringLiteral("TfrmDokumanlar:0")});
    m->show();
    EXPECT_EQ(m->dtKisayol->rowCount(), 2);
    // The two shortcuts of S1 are equal in code, caption and user, yet only one may go. The
    // removal therefore has to aim at a single row; a delete by those values would take both and
    // leave 0 instead of 1.
    m->KisaYolMenudenSil();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAKISAYOL WHERE SICILNO = 'S1'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAKISAYOL WHERE SICILNO = 'S2'")), 1);

    // The database refuses a shortcut without a window.
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(
        QStringLiteral("INSERT INTO KIVRAKISAYOL (FORMID, FORMTANIM, SICILNO) VALUES (0, 'x', 'S1')")));

    // Esc closes it.
    m->show();
    QTest::keyClick(m, Qt::Key_Escape);
    EXPECT_FALSE(m->isVisible());
}

TEST_F(MasaTest, RecentlyUsedListsTheUsersVisitsAndClearsOnlyThem)
{
    // S2 visits a window before S1 logs in. That row must not appear in the list of S1, and it
    // must survive the clearing at the end.
    kullanici(QStringLiteral("S2"), {1110});
    dmo_->FormAc(1110);
    kullanici(QStringLiteral("S1"), {1110, 1100});
    // The form is fetched before the key is pressed, and F7 then shows this same object, so s
    // stays valid through all the showings below.
    auto* s = dmo_->form<TfrmSonKullanilan>();
    dmo_->TusKontrol(Qt::Key_F7);
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->dtSonKullanilan->rowCount(), 0);
    s->Temizle();
    EXPECT_EQ(ui_->hatalar(), QStringList{QStringLiteral("Son Kullanılan Listesi Boş...")});
    s->close();

    dmo_->FormAc(1110);
    dmo_->FormAc(1100);
    // Drops the entries of the three direct openings, so that the check after the double click
    // sees only the window opened from the list.
    acilanlar.clear();
    dmo_->TusKontrol(Qt::Key_F7);
    ASSERT_EQ(s->dtSonKullanilan->rowCount(), 2) << "re-read at every showing";
    EXPECT_EQ(s->izgara()->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Son Ziyaret Edilen "));
    EXPECT_EQ(s->izgara()->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Ziyaret Zamanı"));

    // A double click closes the list and opens the window.
    s->dtSonKullanilan->locate(QStringLiteral("FORMID"), 1100);
    s->CiftTik(s->dtSonKullanilan->currentRow());
    EXPECT_FALSE(s->isVisible());
    // Window 1100 opens in mode 1, while 1110 opens in mode 0. The mode comes with the code, so
    // the list needs to hand over nothing but the code.
    EXPECT_EQ(acilanlar, QStringList{QStringLiteral("TfrmYeniDokuman1:1")});

    // The double click closed the list, so it is called up again before its clear button is used.
    // The clearing has to reach the table as well as the grid, which is why both are counted.
    dmo_->TusKontrol(Qt::Key_F7);
    s->temizleDugmesi()->trigger();
    EXPECT_EQ(s->dtSonKullanilan->rowCount(), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SONKULLANILAN WHERE SICILNO = 'S1'")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SONKULLANILAN WHERE SICILNO = 'S2'")), 1)
        << "another user's list is left alone";
    s->close();
}

TEST_F(MasaTest, FunctionKeysCallUpTheDeskTools)
{
    dmo_->TusKontrol(Qt::Key_F8);
    auto* b = dmo_->formlar().existing(QStringLiteral("TfrmBirimDonusum"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    // The double space in the middle and the space at the end belong to the title and are compared
    // as they stand.
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Birimler Arası  Dönüşüm "));
    QTest::keyClick(b, Qt::Key_Escape);
    EXPECT_FALSE(b->isVisible());

    // The steps are registered before F9 is pressed because the calculator is shown modally: they
    // run while it is open, in place of a user.
    ui_->ekran(QStringLiteral("TfrmHesapMakinasi"), [](QDialog* d) {
        auto* h = static_cast<TfrmHesapMakinasi*>(d);
        EXPECT_EQ(h->windowTitle(), QStringLiteral("Hesap Makinası"));
        QTest::keyClicks(h, QStringLiteral("12*3"));
        QTest::keyClick(h, Qt::Key_Return);
        EXPECT_EQ(h->ekran()->text(), QStringLiteral("36"));
        // The sum goes on from the result on the display: 12*3 gives 36, and + 4 = turns it into
        // 40. Keyboard and buttons therefore have to feed the same calculation.
        h->dugme(QStringLiteral("+"))->click();
        h->dugme(QStringLiteral("4"))->click();
        h->dugme(QStringLiteral("="))->click();
        EXPECT_EQ(h->ekran()->text(), QStringLiteral("40"));
        QTest::keyClick(h, Qt::Key_Escape);
        EXPECT_FALSE(h->isVisible());
    });
    dmo_->TusKontrol(Qt::Key_F9);
    // Shows that the calculator really came up. Had it not, the checks inside the handler would
    // not have run and nothing would have failed.
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("pencere: TfrmHesapMakinasi")));
}

TEST_F(MasaTest, DeskWindowsCalledUpFromAModalWindowTakeTheMouse)
{
    // Counts the presses that reach a window through the window system (a blocked window gets none).
    struct Basilar : QObject {
        int sayi = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Adds 1 for a press and 0 for any other event. Returning false lets the event travel
            // on to the window, so counting does not change what the click does.
            sayi += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    };
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    // Opened with show() and not exec(), so the test keeps running in this function while the
    // application is already blocked by the modal window.
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    const struct {
        int tus;
        const char* pencere;
    } masalar[] = {
        {Qt::Key_F10, "TfrmMakroMenu"}, {Qt::Key_F8, "TfrmBirimDonusum"}, {Qt::Key_F7, "TfrmSonKullanilan"}};
    for (const auto& m : masalar) {
        dmo_->TusKontrol(m.tus);
        QWidget* w = dmo_->formlar().existing(QString::fromLatin1(m.pencere));
        ASSERT_NE(w, nullptr) << m.pencere;
        ASSERT_TRUE(w->isVisible()) << m.pencere;
        Basilar basilar;
        // The filter sits on the native window, which exists only once the widget has been shown;
        // hence the visibility check above. It is taken off again before basilar goes out of scope
        // at the end of the turn.
        w->windowHandle()->installEventFilter(&basilar);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        EXPECT_EQ(basilar.sayi, 1) << m.pencere;
        w->windowHandle()->removeEventFilter(&basilar);
        // Each desk window is closed before the next key, so that every click meets one desk
        // window beside the modal one.
        w->close();
    }
    // The converter's tabs answer a real click beside the modal window.
    dmo_->TusKontrol(Qt::Key_F8);
    auto* b = dmo_->form<TfrmBirimDonusum>();
    QTabBar* sekmeler = b->kategoriler();
    // The click goes to the window and not to the tab bar, so the centre of the second tab is
    // translated into window coordinates. Its index is 1, which is the category expected next.
    QTest::mouseClick(b->windowHandle(), Qt::LeftButton, {},
                      sekmeler->mapTo(b, sekmeler->tabRect(1).center()));
    EXPECT_EQ(b->kategori(), 1);
    b->close();
    modal.close();
    // Without a modal window the desk windows stand on their own again.
    dmo_->TusKontrol(Qt::Key_F8);
    // Checked on the showing after the modal window has closed: the desk window must no longer be
    // attached to another window.
    EXPECT_EQ(b->windowHandle()->transientParent(), nullptr);
    b->close();
}

TEST(TarihAraligi, PresetsAroundADay)
{
    struct Durum {
        QDate gun;
        IcindeBulunan secim;
        QDate bas, bit;
    };
    // A week runs from Monday to Sunday. Sunday 20 December 2026 therefore belongs to the week
    // that began six days earlier, and Thursday 31 December to the one from the 28th to 3 January
    // of the next year.
    const Durum durumlar[] = {
        {QDate(2026, 12, 20), IcindeBulunan::Hafta, QDate(2026, 12, 14), QDate(2026, 12, 20)}, // a Sunday
        {QDate(2026, 12, 14), IcindeBulunan::Hafta, QDate(2026, 12, 14), QDate(2026, 12, 20)}, // a Monday
        {QDate(2026, 12, 31), IcindeBulunan::Hafta, QDate(2026, 12, 28),
         QDate(2027, 1, 3)},                                                            // across the year
        {QDate(2024, 2, 10), IcindeBulunan::Ay, QDate(2024, 2, 1), QDate(2024, 2, 29)}, // leap year
        {QDate(2026, 7, 15), IcindeBulunan::Sene, QDate(2026, 1, 1), QDate(2026, 12, 31)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.gun.toString(Qt::ISODate).toStdString());
        const TarihAraligi a = icindeBulunanAralik(d.gun, d.secim);
        // The start has to be midnight exactly. For the end only the day is compared, so this test
        // leaves its time of day open.
        EXPECT_EQ(a.baslangic, QDateTime(d.bas, QTime(0, 0)));
        EXPECT_EQ(a.bitis.date(), d.bit);
    }
    // Only a start later than the end is refused; equal days are a range of one day. A missing
    // date is reported as such and not as a wrong order.
    EXPECT_EQ(aralikHatasi(QDate(2026, 1, 2), QDate(2026, 1, 1)), AralikHatasi::BaslangicBuyuk);
    EXPECT_EQ(aralikHatasi(QDate(2026, 1, 2), QDate(2026, 1, 2)), AralikHatasi::Yok);
    EXPECT_EQ(aralikHatasi(QDate(), QDate(2026, 1, 2)), AralikHatasi::BosTarih);
}

TEST_F(MasaTest, DateRangeDialogTakesPresetsFromTheServerAndRefusesBadRanges)
{
    auto* t = dmo_->form<TfrmTarihlik>();
    // The presets count from the date of the server, so the expected values are taken from there
    // too and not from the clock of this machine.
    const QDate bugun = deger(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate();
    // These steps run inside showModal() below, on the same object as t. Each step starts from
    // what the one before left in the boxes, so their order matters.
    ui_->ekran(QStringLiteral("TfrmTarihlik"), [&](QDialog*) {
        EXPECT_EQ(t->OnayOK, 0);
        EXPECT_TRUE(t->baslangic()->isEmpty());
        t->Tamam(); // empty boxes are no range
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("mesaj: Lütfen Filtre Başlangıç ve Bitiş Tarihlerini Giriniz...||")));
        t->secenek(IcindeBulunan::Ay)->click();
        EXPECT_EQ(t->baslangic()->value(), QDate(bugun.year(), bugun.month(), 1));
        EXPECT_EQ(t->bitis()->value(), QDate(bugun.year(), bugun.month(), bugun.daysInMonth()));
        t->secenek(IcindeBulunan::Hafta)->click();
        // The date differs from run to run, so the week is checked by its shape: it starts on a
        // Monday (1) and the last day lies six days later.
        EXPECT_EQ(t->baslangic()->value().dayOfWeek(), 1);
        EXPECT_EQ(t->baslangic()->value().daysTo(t->bitis()->value()), 6);
        t->secenek(IcindeBulunan::Sene)->click();
        EXPECT_EQ(t->baslangic()->value(), QDate(bugun.year(), 1, 1));

        // Start after end: the dialog stays open and nothing is confirmed.
        t->baslangic()->setValue(QDate(2026, 5, 2));
        t->bitis()->setValue(QDate(2026, 5, 1));
        t->Tamam();
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->OnayOK, 0);
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("mesaj: Dikkat Filtre Başlangıç Tarihi Bitiş Tarihinden Büyük Olamaz...||")));
        t->bitis()->setValue(QDate(2026, 5, 2)); // equal dates are a range
        t->Tamam();
        EXPECT_FALSE(t->isVisible());
    });
    ui_->showModal(t);
    // The results are read after the window has closed. The form object lives on, and OnayOK is
    // how the caller tells a confirmed range from a cancelled one.
    EXPECT_EQ(t->OnayOK, 1);
    EXPECT_EQ(t->BaslangicTarihi, QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
    EXPECT_EQ(t->BitisTarihi.date(), QDate(2026, 5, 2));

    // Reopened: the dates of the last use, nothing confirmed; "İptal" confirms nothing.
    ui_->ekran(QStringLiteral("TfrmTarihlik"), [&](QDialog*) {
        // OnayOK was 1 after the first use and must be back at 0 on opening. Otherwise a caller
        // would take the old dates as newly confirmed when the user cancels.
        EXPECT_EQ(t->OnayOK, 0);
        EXPECT_EQ(t->baslangic()->value(), QDate(2026, 5, 2));
        t->Iptal();
    });
    ui_->showModal(t);
    EXPECT_EQ(t->OnayOK, 0);
}

TEST_F(MasaTest, ProgressCancelStopsTheCallersLoop)
{
    auto* p = dmo_->form<TfrmProgress>();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("İlerleme Durumu"));
    // The progress window is shown without blocking: control returns at once and the caller runs
    // its own loop, asking at every step whether to go on.
    p->Baslat(1000);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->isModal());
    int i = 0;
    for (; i < 1000; ++i) {
        // The click is queued and not carried out here. It waits in the event queue until
        // Ilerle(10) lets events through; that call returns false and the loop breaks before i is
        // raised, so i stays 10.
        if (i == 10) QMetaObject::invokeMethod(p->iptalDugmesi(), &QPushButton::click, Qt::QueuedConnection);
        if (!p->Ilerle(i)) break;
    }
    EXPECT_EQ(i, 10) << "the click is seen at the next progress point";
    EXPECT_TRUE(p->IptalEdildi());
    EXPECT_FALSE(p->isVisible());

    // A new job starts uncancelled; finishing is no cancel; closing the window is.
    p->Baslat(5);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(p->Ilerle(k));
    p->Bitir();
    EXPECT_FALSE(p->IptalEdildi());
    p->Baslat(5);
    // Closed without Bitir, as a user would close it in the middle of the job. The next Ilerle has
    // to report this like a press of the cancel button.
    p->close();
    EXPECT_FALSE(p->Ilerle(1));
}

TEST_F(MasaTest, FindDialogShowsThePageOfItsModeAndReportsTheChoice)
{
    auto* f = dmo_->form<TfrmBulveDegistir>();
    // The mode is set before the window is shown: 0 leaves only the first page usable, 1 only the
    // second. The same object serves both, so the second showing also proves that page and OnayOK
    // are set afresh.
    f->GirisModu = 0;
    ui_->ekran(QStringLiteral("TfrmBulveDegistir"), [f](QDialog*) {
        EXPECT_EQ(f->sayfalar()->currentIndex(), 0);
        EXPECT_FALSE(f->sayfalar()->isTabEnabled(1));
        f->bulAranan()->setText(QStringLiteral("kalibrasyon"));
        f->Tamam();
    });
    ui_->showModal(f);
    EXPECT_EQ(f->OnayOK, 1);
    EXPECT_EQ(f->ArananKelime(), QStringLiteral("kalibrasyon"));

    f->GirisModu = 1;
    const QDate bugun = deger(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate();
    ui_->ekran(QStringLiteral("TfrmBulveDegistir"), [&](QDialog*) {
        EXPECT_EQ(f->OnayOK, 0);
        EXPECT_EQ(f->sayfalar()->currentIndex(), 1);
        EXPECT_FALSE(f->sayfalar()->isTabEnabled(0));
        EXPECT_FALSE(f->arsivKutusu()->isEnabled());
        EXPECT_FALSE(f->revizyonTarihiKutusu()->isEnabled());
        // The archive box and the revision date belong to this check box: they are enabled with it
        // and disabled again when it is cleared. The date is already filled with the day of the
        // server.
        f->revizyonArtirKutusu()->setChecked(true);
        EXPECT_TRUE(f->arsivKutusu()->isEnabled());
        EXPECT_TRUE(f->revizyonTarihiKutusu()->isEnabled());
        EXPECT_EQ(f->revizyonTarihiKutusu()->date(), bugun);
        f->revizyonArtirKutusu()->setChecked(false);
        EXPECT_FALSE(f->arsivKutusu()->isEnabled());
        f->Iptal();
    });
    ui_->showModal(f);
    EXPECT_EQ(f->OnayOK, 0);
}

TEST_F(MasaTest, UnitConverterConvertsWithinTheChosenCategory)
{
    auto* b = dmo_->form<TfrmBirimDonusum>();
    b->show();
    EXPECT_EQ(b->kategoriler()->count(), 25);
    EXPECT_EQ(b->kategoriler()->tabText(24), QStringLiteral("Bilgisayar Depo"));
    EXPECT_EQ(b->kategori(), 0);
    EXPECT_EQ(b->ondalik()->value(), 8);
    // Choosing an item in code does not send itemClicked, so the signal is sent by hand as a mouse
    // click would. A failed ASSERT leaves only this lambda and not the whole test.
    const auto sec = [](QListWidget* l, const QString& name) {
        const auto items = l->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        l->setCurrentItem(items.first());
        emit l->itemClicked(items.first());
    };
    b->deger()->setText(QStringLiteral("100"));
    sec(b->baslamaBirimi(), QStringLiteral("Celsius (°C)"));
    sec(b->sonucBirimi(), QStringLiteral("Fahrenheit (°F)"));
    // 100 * 9 / 5 + 32 = 212, written with a decimal comma and the eight places set at the start.
    // Changing the places to 2 has to rewrite the result without another click on a unit.
    EXPECT_EQ(b->sonuc()->text(), QStringLiteral("212,00000000"));
    b->ondalik()->setValue(2);
    EXPECT_EQ(b->sonuc()->text(), QStringLiteral("212,00"));

    // Another category: both lists hold its units, the first of each chosen.
    b->baslamaBirimi()->setCurrentRow(3);
    b->kategoriler()->setCurrentIndex(2);
    EXPECT_EQ(b->kategori(), 2);
    EXPECT_EQ(b->baslamaBirimi()->currentRow(), 0);
    EXPECT_EQ(b->sonucBirimi()->currentRow(), 0);
    EXPECT_EQ(b->baslamaBirimi()->count(), kivra::units::unitNames(2).size());
    sec(b->baslamaBirimi(), QStringLiteral("Kilogram (kg)"));
    sec(b->sonucBirimi(), QStringLiteral("Libre (lb)"));
    b->deger()->setText(QStringLiteral("2,5"));
    // setText() does not send editingFinished, so it is sent here to start the calculation. 2,5 kg
    // are about 5,5116 lb, shown as 5,51 because the two decimal places are still set.
    emit b->deger()->editingFinished();
    EXPECT_EQ(b->sonuc()->text(), QStringLiteral("5,51"));
    b->deger()->setText(QStringLiteral("abc"));
    emit b->deger()->editingFinished();
    // Input that is no number empties the result. The 5,51 of the previous value must not stay
    // beside it.
    EXPECT_TRUE(b->sonuc()->text().isEmpty());
    b->close();
}

TEST_F(MasaTest, StyleWindowWritesItsDefaultsAndSavesOnlyOnTemaKayit)
{
    const QString dosya = TfrmKivraMenu::kurulumDosyasi();
    // Without the file the window has to start from its built-in defaults, and nothing saved by an
    // earlier run can slip in.
    QFile::remove(dosya);
    auto* s = dmo_->form<TfrmStil>();
    ui_->ekran(QStringLiteral("TfrmStil"), [&](QDialog*) {
        EXPECT_EQ(s->grupStil()->currentIndex(), 1);
        EXPECT_EQ(s->ustBarStil()->count(), 10);
        EXPECT_EQ(s->grupStil()->count(), 21);
        EXPECT_EQ(s->grupStil()->currentText(), TfrmKivraMenu::SkinAdi(1)); // skins by name
        EXPECT_FALSE(s->izgaraDefault()->isChecked());
        EXPECT_FALSE(s->grupOrnegi()->styleSheet().isEmpty()) << "the sample shows the skin";
        // Keeps the look of the sample before the change: choosing another skin has to repaint the
        // sample at once, without saving.
        const QString once = s->sayfaOrnegi()->styleSheet();
        s->sayfaStil()->setCurrentIndex(5);
        EXPECT_NE(s->sayfaOrnegi()->styleSheet(), once);
        s->close(); // "Çıkış..." saves nothing
    });
    ui_->showModal(s);
    {
        QSettings ini(dosya, QSettings::IniFormat);
        // Showing the window has written the defaults to the file. The page style was changed to 5
        // before closing, yet 1 is stored: the change was dropped.
        for (const char* k : {"GrupStil", "SayfaStil", "IzgaraStil", "UstBarStil"})
            EXPECT_EQ(ini.value(QLatin1String("Still/") + QLatin1String(k)).toInt(), 1) << k;
        EXPECT_FALSE(ini.value(QStringLiteral("Still/IzgaraDefault")).toBool());
    }
    ui_->ekran(QStringLiteral("TfrmStil"), [&](QDialog*) {
        EXPECT_EQ(s->sayfaStil()->currentIndex(), 1);
        s->sayfaStil()->setCurrentIndex(5);
        // Index 9 is the last of the ten styles of the top bar. Page style, top bar and grid
        // option are all changed, so each is seen to be saved on its own.
        s->ustBarStil()->setCurrentIndex(9);
        s->izgaraDefault()->setChecked(true);
        s->TemaKayit();
        EXPECT_FALSE(s->isVisible());
    });
    ui_->showModal(s);
    QSettings ini(dosya, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Still/SayfaStil")).toInt(), 5);
    EXPECT_EQ(ini.value(QStringLiteral("Still/UstBarStil")).toInt(), 9);
    EXPECT_TRUE(ini.value(QStringLiteral("Still/IzgaraDefault")).toBool());
}

TEST_F(MasaTest, AboutBoxLinksComeFromTheSettings)
{
    {
        // The block matters: at the latest, QSettings writes its values to the file when it is
        // destroyed, so the address is on disk before the about box is created.
        QSettings ini(TfrmKivraMenu::kurulumDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("KivraSetup/ForumAdresi"), QStringLiteral("https://forum.example.org"));
    }
    auto* h = dmo_->form<TfrmHakkinda>();
    ui_->ekran(QStringLiteral("TfrmHakkinda"), [h](QDialog*) {
        EXPECT_EQ(h->windowTitle(), QStringLiteral("Hakkında..."));
        EXPECT_TRUE(h->forumBaglantisi()->text().contains(QStringLiteral("https://forum.example.org")));
        EXPECT_FALSE(h->tamamDugmesi()->isVisible());
        QTest::keyClick(h, Qt::Key_Escape);
        EXPECT_FALSE(h->isVisible());
    });
    ui_->showModal(h);
}

TEST_F(MasaTest, ScreenshotsOfTheDeskWindows)
{
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    // Shows the window, lets pending events run so that layout and painting are done, then saves
    // the picture and closes it. The size check keeps each window within a screen of 1366 x 768.
    const auto resim = [&](QWidget* w, const QString& name) {
        w->show();
        QApplication::processEvents();
        EXPECT_LE(w->width(), 1366) << name.toStdString();
        EXPECT_LE(w->height(), 768) << name.toStdString();
        EXPECT_TRUE(w->grab().toImage().save(dir + QStringLiteral("/desk-") + name + QStringLiteral(".png")));
        w->close();
    };
    sql(QStringLiteral(
        "INSERT INTO KIVRAKISAYOL (FORMID, FORMTANIM, SICILNO) VALUES (1110, 'Dokuman Listesi', 'S1')"));
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S1");
    dmo_->FormAc(1110);
    auto* m = dmo_->form<TfrmMakroMenu>();
    resim(m, QStringLiteral("makro-kisayol"));
    // Taking the first picture closed the menu. It is shown again and prepared before the next
    // one; the show() inside resim does nothing to a window already visible, so the chosen page
    // and the opened tree stay.
    m->show();
    m->sayfalar()->setCurrentIndex(1);
    m->TumunuAc();
    resim(m, QStringLiteral("makro-agac"));
    resim(dmo_->form<TfrmSonKullanilan>(), QStringLiteral("son-kullanilan"));
    resim(dmo_->form<TfrmHesapMakinasi>(), QStringLiteral("hesap-makinasi"));
    resim(dmo_->form<TfrmBirimDonusum>(), QStringLiteral("birim-donusum"));
    auto* t = dmo_->form<TfrmTarihlik>();
    t->show();
    t->secenek(IcindeBulunan::Hafta)->click();
    resim(t, QStringLiteral("tarihlik"));
    auto* p = dmo_->form<TfrmProgress>();
    // Four steps of ten, so that the picture shows a bar partly filled.
    p->Baslat(10);
    p->Ilerle(4);
    resim(p, QStringLiteral("progress"));
    auto* f = dmo_->form<TfrmBulveDegistir>();
    f->GirisModu = 1;
    resim(f, QStringLiteral("bul-degistir"));
    resim(dmo_->form<TfrmStil>(), QStringLiteral("stil"));
    resim(dmo_->form<TfrmHakkinda>(), QStringLiteral("hakkinda"));
}
