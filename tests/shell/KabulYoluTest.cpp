/*
 * Drives the application through its own windows, from an installation without a super-user to a
 * document in force, and checks each stage in the database, the session or the messages shown. One
 * test holds the whole run because each stage needs what an earlier one left: the account needs
 * the person, the login needs the account, the approval needs the steps. What happens inside a
 * window is registered beforehand with `ui_` under the window's class name and runs when the
 * window opens. Helpers press buttons and fill fields by the text on screen, so a changed caption
 * fails the test.
 */
#include "platform/db/TransactionScope.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestIzgara.h"

#include "app/AltSistemler.h"
#include "documents/workflow/TfrmDokumanServisi1.h"
#include "documents/workflow/TfrmDokumanYetki1.h"
#include "documents/workflow/TfrmDokumanYururluk.h"
#include "documents/workflow/TfrmKontrol.h"
#include "documents/workflow/TfrmYeniDokuman1.h"
#include "documents/workflow/rules/EditorDevri.h"
#include "organisation/TfrmPersonelKarti01.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/AltSistemKaydi.h"
#include "shell/ParolaBelirle.h"
#include "shell/TfrmKivraLogin.h"
#include "shell/TfrmKullanicilar.h"
#include "shell/TfrmSuperKullaniciTanimla.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// The first steps of the README, word for word, on a new installation: the super-user is defined,
// defines a person and his account with every right; the person logs in, sets up a document type,
// group and approval steps, writes a document and approves it; it is in force.
class KabulYoluTest : public DbTest, protected TestIzgara
{
protected:
    // The session is emptied after the base set-up, so a super-user flag of 1 later on can come
    // only from the login under test. Registering the subsystems fills the form codes that
    // formAc() opens windows by.
    void SetUp() override
    {
        DbTest::SetUp();
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
        altSistemleriKaydet(kayit);
        dmo_->Oturum.SuperKullanici = 0;
        dmo_->Oturum.KullaniciSicilNo.clear();
    }
    void TearDown() override
    {
        // Both hooks are set through free functions and not on an object of this fixture, so they
        // are emptied here, before the base class takes down what they might still use.
        dokuman::adimDiyaloglariniKur(nullptr);
        dokuman::yazdirmaKapisiniKur({});
        DbTest::TearDown();
    }
    // Opens a window by its form code as the macro menu (F10) and the ribbon do; `act` works in it.
    void formAc(int kod, const QString& sinif, std::function<void(QDialog*)> act)
    {
        // The callback writes to this local by reference, so it has to run inside FormAc(). If the
        // code opens a window of another class, the flag stays false and the failure names the
        // class that was expected.
        bool acildi = false;
        ui_->ekran(sinif, [&acildi, act](QDialog* d) {
            acildi = true;
            act(d);
        });
        dmo_->FormAc(kod);
        EXPECT_TRUE(acildi) << sinif.toStdString();
    }
    // The button of a window with this caption.
    static void bas(QWidget* w, const QString& yazi)
    {
        // Actions are searched before buttons because a tool button can carry the text of its
        // action; returning after the first visible match keeps the command from running twice.
        // The text must match exactly.
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == yazi && a->isVisible()) {
                a->trigger();
                return;
            }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->text() == yazi && b->isVisible()) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << yazi.toStdString();
    }
    // The field beside the label with this caption, typed into as a user does.
    static void yaz(QWidget* w, const QString& etiket, const QString& metin)
    {
        for (QLabel* l : w->findChildren<QLabel*>()) {
            auto* g = l->parentWidget() ? qobject_cast<QGridLayout*>(l->parentWidget()->layout()) : nullptr;
            // A label can have a parent with a grid layout and still sit in a nested one.
            // indexOf() is then -1, and getItemPosition() would leave the row and column unset.
            if (l->text() != etiket || !g || g->indexOf(l) < 0) continue;
            int satir, sutun, a, b;
            g->getItemPosition(g->indexOf(l), &satir, &sutun, &a, &b);
            // The field is expected one column to the right: a label at row 2, column 0 leads to
            // the cell (2, 1). That cell must hold a widget. The two spans are read because the
            // call demands them.
            QWidget* alan = g->itemAtPosition(satir, sutun + 1)->widget();
            // Focus by Tab selects the content of a line edit, so typing replaces what was there.
            alan->setFocus(Qt::TabFocusReason);
            for (const QChar c : metin) { // Turkish letters too, as the keyboard sends them
                // Key code 0 with the character as the event's text: line edits insert the text,
                // so "ş" arrives just as "a" does. sendEvent() delivers at once, which is why the
                // events can live on the stack.
                QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QKeyEvent birak(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(alan, &bas);
                QApplication::sendEvent(alan, &birak);
            }
            // Leaving the field makes it take over the typed text, as the date boxes need for
            // short forms such as "1.2.1990".
            QTest::keyClick(alan, Qt::Key_Tab);
            return;
        }
        ADD_FAILURE() << "no field " << etiket.toStdString();
    }
    QStringList mesajlar()
    {
        // Returns the messages since the last call, without the prefix of 7 characters and
        // whatever follows the first "|": "mesaj: Tamam|x" gives "Tamam". Emptying the record also
        // drops entries that are not messages, so each call starts a new stretch.
        QStringList m;
        for (const QString& s : ui_->gosterilenler)
            if (s.startsWith(QLatin1String("mesaj: "))) m << s.mid(7).section(QLatin1Char('|'), 0, 0);
        ui_->temizle();
        return m;
    }
};

// The static casts below rest on the class name each callback is registered under; a wrong name
// there would make the cast invalid.
TEST_F(KabulYoluTest, ANewUserFollowingTheFirstStepsPutsADocumentInForce)
{
    // The super-user is defined at the first login: "Supervisor" ticked, "Tamam".
    ui_->pencereler[QStringLiteral("TfrmSuperKullaniciTanimla")] = [](QDialog* d) {
        auto* t = static_cast<TfrmSuperKullaniciTanimla*>(d);
        t->kullaniciAdi()->setText(QStringLiteral("Yonetici"));
        t->parola()->setText(QStringLiteral("ust-parola"));
        t->parolaTekrari()->setText(QStringLiteral("ust-parola"));
        t->tamam();
        // This kind of callback answers for the window, so it passes on the result tamam() has
        // set.
        return t->result();
    };
    {
        TfrmKivraLogin giris;
        giris.show();
        giris.supervisor()->setChecked(true);
        ASSERT_TRUE(giris.tamam());
    }
    ASSERT_EQ(dmo_->Oturum.SuperKullanici, 1);

    // 1. "Personel Tanımları": a person with the navigator's insert and post buttons.
    const auto* kod = dmo_->FormKodlari.bul(1000);
    // A subsystem that did not register is caught here, before it could look like a window that
    // fails to open.
    ASSERT_NE(kod, nullptr);
    formAc(1000, QStringLiteral("TfrmPersonelKarti01"), [this](QDialog* d) {
        auto* w = static_cast<TfrmPersonelKarti01*>(d);
        w->gezgin->trigger(kivra::widgets::DataNavigator::Insert);
        yaz(w, QStringLiteral("Sicil No"), QStringLiteral("P1"));
        yaz(w, QStringLiteral("Adı"), QStringLiteral("Ayşe"));
        yaz(w, QStringLiteral("Soyadı"), QStringLiteral("Yılmaz"));
        yaz(w, QStringLiteral("Doğum Tarihi"), QStringLiteral("1.2.1990"));
        // The second date is typed without dots. Both are read day first: "1.2.1990" is stored as
        // 1990-02-01 and "01022027" as 2027-02-01.
        yaz(w, QStringLiteral("Başlama Tarihi"), QStringLiteral("01022027"));
        w->gezgin->trigger(kivra::widgets::DataNavigator::Post);
        EXPECT_EQ(mesajlar(),
                  QStringList{QStringLiteral("Personel Verileri Kayıt Edilmiş/Güncelleştirilmiştir..")});
    });
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ADI || ' ' || SOYADI || ' ' || DOGUMTARIHI || ' ' || BASLAMATARIHI "
                             "FROM PERSONEL WHERE SICILNO = 'P1'"))
            .toString(),
        QStringLiteral("Ayşe Yılmaz 1990-02-01 2027-02-01"));

    // 2. "Yetkiler": the account, its password and every right.
    formAc(3200, QStringLiteral("TfrmKullanicilar"), [this](QDialog* d) {
        auto* w = static_cast<TfrmKullanicilar*>(d);
        auto* ds = w->dtKullanicilar();
        // An ASSERT inside a callback leaves the callback only; the test itself goes on to the
        // checks after the window.
        ASSERT_TRUE(ds->append());
        ds->setValue(QStringLiteral("SICILNO"), QStringLiteral("P1"));
        ds->setValue(QStringLiteral("KULLANICIADI"), QStringLiteral("ayse"));
        // Registered before the button is pressed, because the password window opens while bas()
        // is still running.
        ui_->ekran(QStringLiteral("ParolaBelirle"), [](QDialog* p) {
            auto* pb = static_cast<ParolaBelirle*>(p);
            pb->edParola->setText(QStringLiteral("Gizli-1"));
            pb->edTekrar->setText(QStringLiteral("Gizli-1"));
            pb->tamam();
        });
        bas(w, QStringLiteral("Parola Belirle..."));
        ASSERT_TRUE(kivra::db::postAlone(ds));
        ui_->ekran(QStringLiteral("TfrmKullaniciYetkileri"),
                   [](QDialog* y) { bas(y, QStringLiteral("Tümünü Seç")); });
        bas(w, QStringLiteral("Kullanıcı Yetkileri"));
    });
    // Counting the rights not granted keeps the check independent of how many rights exist.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1' AND OK = 0"))
                  .toInt(),
              0);

    // 3. The person logs in: without his sicil number the login says what is missing.
    dmo_->Oturum.SuperKullanici = 0;
    // Takes the place of logging out; the super-user of the first step would otherwise still be in
    // the session.
    dmo_->Oturum.KullaniciSicilNo.clear();
    {
        TfrmKivraLogin giris;
        giris.show();
        giris.kullaniciAdi()->setText(QStringLiteral("ayse"));
        giris.parola()->setText(QStringLiteral("Gizli-1"));
        ui_->temizle();
        // The window stays the same for the second attempt, with name and password kept, so the
        // number added in between is what makes the login succeed.
        EXPECT_FALSE(giris.tamam());
        ASSERT_EQ(mesajlar().size(), 1);
        giris.sicilNo()->setText(QStringLiteral("P1")); // as the "..." picker fills it
        ASSERT_TRUE(giris.tamam());
    }
    // From here on the windows run as an ordinary user, so the rights given in step 2 are what
    // opens them.
    ASSERT_EQ(dmo_->Oturum.SuperKullanici, 0);
    ASSERT_EQ(dmo_->Oturum.KullaniciSicilNo, QStringLiteral("P1"));

    // 4. 25017: a type, a group and the step names.
    formAc(25017, QStringLiteral("TfrmDokumanServisi1"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanServisi1*>(d);
        // Pairs column i with value i, so both lists need the same length. Each row is posted
        // before the next is appended.
        const auto satir = [](kivra::db::DataSet* ds, const QStringList& alanlar,
                              const QStringList& degerler) {
            ASSERT_TRUE(ds->append());
            for (int i = 0; i < alanlar.size(); ++i)
                ds->setValue(alanlar[i], degerler[i]);
            ASSERT_TRUE(kivra::db::postAlone(ds));
        };
        satir(w->dtTip, {QStringLiteral("DOKUMANTIPI"), QStringLiteral("ACIKLAMA")},
              {QStringLiteral("PR"), QStringLiteral("Prosedür")});
        satir(w->dtGrup, {QStringLiteral("DOKUMANGRUP"), QStringLiteral("ACIKLAMA")},
              {QStringLiteral("KAL"), QStringLiteral("Kalite")});
        satir(w->dtSurecTanim, {QStringLiteral("SURECTANIMI")}, {QStringLiteral("Hazırlayan")});
        satir(w->dtSurecTanim, {QStringLiteral("SURECTANIMI")}, {QStringLiteral("Onaylayan")});
    });

    // 25018: the variation, its two steps (both the person's) and her reading right.
    formAc(25018, QStringLiteral("TfrmDokumanYetki1"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanYetki1*>(d);
        bas(w, QStringLiteral("Tüm Dokuman Tip,Gruplarının Varyasyonlarını Oluştur"));
        // One type and one group give 1 x 1 = 1 combination.
        ASSERT_EQ(w->dtVaryasyon->rowCount(), 1);
        // Two steps are needed so that the document first moves on from one and is then approved
        // in the last.
        for (const auto& [no, ad] : {std::pair{10, "Hazırlayan"}, std::pair{20, "Onaylayan"}}) {
            ASSERT_TRUE(w->dtSurec->append());
            w->dtSurec->setValue(QStringLiteral("SURECNO"), no);
            w->dtSurec->setValue(QStringLiteral("SICILNO"), QStringLiteral("P1"));
            w->dtSurec->setValue(QStringLiteral("SUREC"), QString::fromUtf8(ad));
            ASSERT_TRUE(kivra::db::postAlone(w->dtSurec));
        }
        w->anaSayfalar->setCurrentIndex(1);
        ASSERT_TRUE(w->dtYetki->append());
        w->dtYetki->setValue(QStringLiteral("SICILNO"), QStringLiteral("P1"));
        w->dtYetki->setValue(QStringLiteral("OKUMA"), 1);
        w->dtYetki->setValue(QStringLiteral("YAZDIR"), 1);
        ASSERT_TRUE(kivra::db::postAlone(w->dtYetki));
    });

    // The step dialog answers "forward" when the editor closes.
    const auto ilet = [this](const QString& not_) {
        // Both answers are registered for later, so the note is captured by value. Its name ends
        // in an underscore because `not` is a keyword in C++.
        ui_->ekran(QStringLiteral("TEditForm1"), [](QDialog* p) { p->reject(); });
        ui_->ekran(QStringLiteral("TfrmDokumanYururluk"), [not_](QDialog* d) {
            auto* w = static_cast<TfrmDokumanYururluk*>(d);
            w->R->button(0)->setChecked(true);
            w->aciklama()->setPlainText(not_);
            w->tamamDugmesi()->click();
        });
    };

    // 25005: a new document; its editor opens and on closing it goes to the approval step.
    ilet(QStringLiteral("hazırladım"));
    formAc(25005, QStringLiteral("TfrmYeniDokuman1"), [](QDialog* d) {
        auto* w = static_cast<TfrmYeniDokuman1*>(d);
        // No append() here, unlike in the windows before: the values go straight into the current
        // record.
        auto* ds = w->dtDokuman();
        ds->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("PR"));
        ds->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
        ds->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("PR-001"));
        ds->setValue(QStringLiteral("DOKUMANADI"), QStringLiteral("Satın Alma Prosedürü"));
        w->formatSecimi()->button(0)->setChecked(true);
        w->tamam();
    });
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")});

    // 25006: the inbox; the last approval puts the document in force.
    ilet(QStringLiteral("onaylandı"));
    formAc(25006, QStringLiteral("TfrmKontrol"), [](QDialog* d) {
        auto* w = static_cast<TfrmKontrol*>(d);
        // The document is in her inbox because the second step is hers as well.
        ASSERT_EQ(w->liste()->rowCount(), 1);
        enter(w->izgara(), QStringLiteral("PR-001"));
    });
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("YÜRÜRLÜĞE GİRMİŞTİR...")});
    EXPECT_EQ(deger(QStringLiteral("SELECT YURURLUK FROM DOKUMANLAR WHERE DOKUMANKODU = 'PR-001'")).toInt(),
              1);

    // "Dokuman Listesi" lists it.
    formAc(1110, QStringLiteral("TfrmDokumanlar"), [](QDialog* d) {
        // The list is used through its base class, which is enough to reach liste().
        auto* w = static_cast<KivraListeForm*>(d);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->liste()->rowCount(), 1);
        EXPECT_EQ(w->liste()->text(QStringLiteral("DOKUMANKODU")).trimmed(), QStringLiteral("PR-001"));
    });
}
