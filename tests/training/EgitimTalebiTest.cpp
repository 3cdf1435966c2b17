/*
 * Drives the training request window and the import, cloning and trainer windows that belong to
 * it, and checks both the messages shown and the rows stored. A test prepares its rows by SQL,
 * opens the request window through ac(), which runs the test's steps while the window is showing,
 * and mostly reads the tables again after it has closed. The person in dmo_->Oturum decides what
 * is allowed, so a test that changes him does so before opening the window. Answers to questions
 * are queued in ui_->cevaplar before the step that may ask them, because an empty queue answers
 * Yes.
 */
#include "EgitimTest.h"
#include "platform/db/TransactionScope.h"

#include "platform/widgets/DataNavigator.h"
#include "training/TfrmEgitimKlonlama.h"
#include "training/TfrmEgitimTalebi.h"
#include "training/TfrmEgitmenDegistir.h"
#include "training/TfrmKatilimciAktar.h"
#include "training/rules/EgitimKurallari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

// P1 approves requests of IST; P2 approves nothing.
class EgitimTalebiTest : public EgitimTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: sql() and form() below work on what it sets up.
        EgitimTest::SetUp();
        sql(QStringLiteral("INSERT INTO EGITIMLOKASYONSORUMLU (LOKASYONKODU, SICILNO) VALUES ('IST', 'P1')"));
        // P2 gets a user account but no row in EGITIMLOKASYONSORUMLU, so he can be the session's
        // user and still lack the approval right for IST.
        sql(QStringLiteral(
            "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P2', 'p2', 'x')"));
        w = dmo_->form<TfrmEgitimTalebi>();
    }
    // A stored request of ISG at IST by P2; returns its ID.
    int talep(int egitimOk = 0)
    {
        // The number is drawn before the INSERT so that it can be returned to the test.
        // RDB$DATABASE is Firebird's table with exactly one row, so the SELECT draws a single
        // value.
        const int id =
            deger(QStringLiteral("SELECT GEN_ID(GEN_EGITIMTALEBI_ID, 1) FROM RDB$DATABASE")).toInt();
        // The row is an internal refresher training of 8 hours that starts and ends on 10 March.
        // No plan date is given, so a plan date seen later was put there by the window. Passing 1
        // for egitimOk makes it a completed request.
        sql(QStringLiteral(
                "INSERT INTO EGITIMTALEBI (ID, SICILNO, TALEPTARIHI, EGITIMKODU, LOKASYONKODU, "
                "EGITIMTIPI, TEKRAREGITIM, ONGORUBASLAMATARIHI, ONGORUBITISTARIHI, ONGORUSURE, EGITIMOK) "
                "VALUES (%1, 'P2', CURRENT_DATE, 'ISG', 'IST', 0, 1, '2026-03-10', '2026-03-10', 8, %2)")
                .arg(id)
                .arg(egitimOk));
        return id;
    }
    void ac(int mod, int kayit, const std::function<void()>& act)
    {
        // Mode and record are set before the showing because act runs only after show(), when the
        // window has already opened with them. The lambda refers to act without copying it, which
        // holds because showModal runs it before ac returns; a further showing needs its own call
        // of ac.
        w->GirisModu = mod;
        w->KayitID = kayit;
        ui_->ekran(QStringLiteral("TfrmEgitimTalebi"), [&](QDialog*) { act(); });
        dmo_->ui().showModal(w);
    }
    TfrmEgitimTalebi* w = nullptr;
};

// A new request takes the user and the server's date; it is refused until its kind and type are
// chosen; ticking one kind clears the other and takes its hours; the proposed end follows the start.
TEST_F(EgitimTalebiTest, NewRequestRules)
{
    ac(TfrmEgitimTalebi::YeniTalep, 0, [&] {
        ASSERT_EQ(w->dtTalep->state(), DataSet::Insert);
        EXPECT_EQ(w->dtTalep->text(QStringLiteral("SICILNO")), QStringLiteral("P1"));
        EXPECT_EQ(w->dtTalep->text(QStringLiteral("LOKASYONKODU")), QStringLiteral("IST"));
        EXPECT_EQ(w->dtTalep->value(QStringLiteral("TALEPTARIHI")).toDate(), dmo_->SunucuZamani().date());
        // -1 means that no type has been chosen yet, which is what the second refusal below
        // depends on.
        EXPECT_EQ(w->dtTalep->value(QStringLiteral("EGITIMTIPI")).toInt(), -1);
        w->dtTalep->setValue(QStringLiteral("EGITIMKODU"), QStringLiteral("ISG"));
        EXPECT_FALSE(kivra::db::postAlone(w->dtTalep));
        // A message window is recorded as its lines joined by "|", so the two bars at the end
        // stand for an empty second and third line.
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("mesaj: Lütfen Eğitimin Temel mi ? Tazelememi Olduğunu Seçiniz..||")));
        w->cbTemel->click();
        EXPECT_EQ(w->dtTalep->value(QStringLiteral("ONGORUSURE")).toInt(), 16);
        // cbTemel is still ticked here, so this shows that the kinds exclude each other and that
        // the 16 hours are replaced by 4, not added to.
        w->cbTazeleme->click();
        EXPECT_TRUE(w->cbTazeleme->isChecked());
        EXPECT_FALSE(w->cbTemel->isChecked());
        EXPECT_EQ(w->dtTalep->value(QStringLiteral("ONGORUSURE")).toInt(), 4);
        EXPECT_EQ(w->dtTalep->value(QStringLiteral("PLANSURE")).toInt(), 4);
        EXPECT_FALSE(kivra::db::postAlone(w->dtTalep));
        EXPECT_TRUE(
            ui_->gosterilenler.contains(QStringLiteral("mesaj: Lütfen Eğitim Tipini Tanımlayınız..||")));
        w->rbDisEgitim->click();
        EXPECT_EQ(w->dtTalep->value(QStringLiteral("EGITIMTIPI")).toInt(), 1);
        // The hours are set before the start date because the proposed end is worked out from
        // both. 12 hours are 1.5 days, which round to the even 2, so a start on 10 March ends on
        // 11 March.
        w->dtTalep->setValue(QStringLiteral("ONGORUSURE"), 12);
        w->dtTalep->setValue(QStringLiteral("ONGORUBASLAMATARIHI"), QDate(2026, 3, 10));
        EXPECT_EQ(w->dtTalep->value(QStringLiteral("ONGORUBITISTARIHI")).toDate(), QDate(2026, 3, 11));
        EXPECT_TRUE(kivra::db::postAlone(w->dtTalep));
        ui_->cevaplar = {QMessageBox::Yes};
        w->close();
    });
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMTALEBI WHERE EGITIMTIPI = 1 AND TEKRAREGITIM = 1 "
                             "AND TEMELEGITIM = 0 AND ONGORUBITISTARIHI = '2026-03-11'"))
            .toInt(),
        1);
}

// Closing a new request: "No" and then "Yes" leaves no row behind, even once participants were stored,
// also for a planner who may not approve requests of the location; "No" twice keeps the window open.
TEST_F(EgitimTalebiTest, ClosingANewRequest)
{
    // The third case matters for the rights: P2 may not approve or delete requests of IST, yet
    // giving up his own new request must still clear it away.
    for (auto [kullanici, katilimciIle] : {std::pair{"P1", false}, {"P1", true}, {"P2", true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(kullanici)).arg(katilimciIle).toStdString());
        dmo_->Oturum.KullaniciSicilNo = QString::fromLatin1(kullanici);
        ac(TfrmEgitimTalebi::YeniTalep, 0, [&] {
            w->dtTalep->setValue(QStringLiteral("EGITIMKODU"), QStringLiteral("ISG"));
            w->cbTemel->click();
            w->rbIcEgitim->click();
            // With a participant posted, giving up the request has to remove rows that are already
            // in the database, not just drop an unsaved edit.
            if (katilimciIle) {
                w->listeGezgini->trigger(DataNavigator::Insert);
                ASSERT_EQ(w->dtListe->state(), DataSet::Insert);
                w->dtListe->setValue(QStringLiteral("SICILNO"), QStringLiteral("P3"));
                ASSERT_TRUE(kivra::db::postAlone(w->dtListe));
            }
            // Closing takes two answers. A second No keeps the window open, a second Yes discards
            // the request. Assigning the queue anew also drops any answer left from the step
            // before.
            ui_->cevaplar = {QMessageBox::No, QMessageBox::No};
            w->close();
            EXPECT_TRUE(w->isVisible());
            ui_->cevaplar = {QMessageBox::No, QMessageBox::Yes};
            w->close();
            EXPECT_FALSE(w->isVisible());
        });
        // Both tables are counted whole, so a row left behind by one case fails that case and the
        // ones after it.
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMTALEBI")).toInt(), 0);
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMTALEPLISTESI")).toInt(), 0);
    }
}

// Approve, cancel and delete by right and state: P1 approves requests of IST, P2 nothing; a completed
// request is refused to everyone. Approving takes the proposed dates, cancelling leaves them.
TEST_F(EgitimTalebiTest, ApproveCancelDeleteByRightAndState)
{
    const QString tamam = QStringLiteral("mesaj: Tamamlanmış Eğitimlerde Değişiklik Yapamassınız..||");
    const QString yetkisiz =
        QStringLiteral("mesaj: Dikkat Bu Eğitim için Onaylama veya İptal Etme Yetkiniz Yoktur...||");
    // Each entry points at one of the two strings above, and the loop tells the refusals apart by
    // that address. The last entry fixes the order of the checks: P2 lacks the right and the
    // request is completed, and the completed message wins.
    const struct {
        const char* kullanici;
        int egitimOk;
        const QString* mesaj; // null: allowed
    } durumlar[] = {{"P1", 0, nullptr}, {"P2", 0, &yetkisiz}, {"P1", 1, &tamam}, {"P2", 1, &tamam}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(QString::fromLatin1(d.kullanici)).arg(d.egitimOk).toStdString());
        dmo_->Oturum.KullaniciSicilNo = QString::fromLatin1(d.kullanici);
        const int id = talep(d.egitimOk);
        ac(TfrmEgitimTalebi::Talep, id, [&] {
            // Showing the window has itself recorded a "pencere:" line. The list is emptied before
            // each action so that it can be compared whole, which also proves that nothing else
            // was shown.
            ui_->temizle();
            w->onayla();
            if (d.mesaj) {
                EXPECT_EQ(ui_->gosterilenler, QStringList{*d.mesaj});
            } else {
                EXPECT_EQ(w->dtTalep->value(QStringLiteral("ONAY")).toInt(), 1);
                // The stored request had no plan date, so this value was taken over from the
                // proposed start.
                EXPECT_EQ(w->dtTalep->value(QStringLiteral("PLANBASLAMATARIHI")).toDate(),
                          QDate(2026, 3, 10));
                EXPECT_EQ(w->dtTalep->text(QStringLiteral("ONAYSICILNO")), QStringLiteral("P1"));
            }
            ui_->temizle();
            w->iptalEt();
            if (d.mesaj)
                EXPECT_EQ(ui_->gosterilenler, QStringList{*d.mesaj});
            else {
                // The request was approved a moment ago in the same showing, so cancelling has to
                // take the approval back while the plan date stays.
                EXPECT_EQ(w->dtTalep->value(QStringLiteral("IPTAL")).toInt(), 1);
                EXPECT_EQ(w->dtTalep->value(QStringLiteral("ONAY")).toInt(), 0);
                EXPECT_EQ(w->dtTalep->value(QStringLiteral("PLANBASLAMATARIHI")).toDate(),
                          QDate(2026, 3, 10));
            }
            // Delete: nothing at all without the right; the completed message on a completed request.
            ui_->temizle();
            // The Yes is queued for the refused cases too. Had a question been asked there, its
            // "soru:" line would break the comparisons below, so the refusal must come before any
            // question.
            ui_->cevaplar = {QMessageBox::Yes};
            w->talebiSil();
            if (!d.mesaj) {
                // Only the last line is compared, which leaves room for a question recorded before
                // it.
                EXPECT_EQ(ui_->gosterilenler.last(),
                          QStringLiteral("mesaj: Eğitim Talebi ve Eğitim Talep "
                                         "Listesindeki Personeller Silinmiştir....||"));
            } else if (d.mesaj == &yetkisiz) {
                EXPECT_TRUE(ui_->gosterilenler.isEmpty())
                    << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
                // Nor by the dataset's own road.
                EXPECT_FALSE(kivra::db::removeAlone(w->dtTalep));
            } else {
                EXPECT_EQ(ui_->gosterilenler, QStringList{tamam});
            }
        });
        // The count is limited to this round's ID because the refused requests of earlier rounds
        // are still in the table.
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMTALEBI WHERE ID = %1").arg(id)).toInt(),
                  d.mesaj ? 1 : 0);
    }
}

// A KayitID that finds nothing says so and opens nothing.
TEST_F(EgitimTalebiTest, UnknownRequestOpensNothing)
{
    // This test stores no request, so 999 cannot match. The steps still run, since the test side
    // shows the window in any case; what counts is that the dataset is empty.
    ac(TfrmEgitimTalebi::Talep, 999, [&] { EXPECT_EQ(w->dtTalep->rowCount(), 0); });
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Kayıt Bulunamadı...||")));
}

// The import takes the good rows of a file, each sicil number checked, at most the cap, and lists the
// rows it did not take; without a training code the import is not offered.
TEST_F(EgitimTalebiTest, ImportTakesGoodRowsAndListsTheRest)
{
    const int id = talep();
    // P6 is on the list beforehand so that his row in the file is a duplicate.
    sql(QStringLiteral("INSERT INTO EGITIMTALEPLISTESI (TALEPID, SICILNO) VALUES (%1, 'P6')").arg(id));
    const QString yol = evKlasoru() + QStringLiteral("/liste.csv");
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each row is one case: P2 is good, P99 is unknown, the blank row is passed over without being
    // listed, the fourth splits at its semicolons so that its number is a lone quote, P6 is
    // already there, P3 has a quoted semicolon that must stay inside one field, and P4 comes after
    // the cap is reached.
    f.write("Ad;Sicil No;A\xc3\xa7\xc4\xb1klama\n"
            "Ayşe;P2;ilk\n"
            "Yok;P99;x\n"
            ";;\n"
            "Kim;';DROP TABLE PERSONEL;--;y\n"
            "Eda;P6;zaten\n"
            "Mehmet;P3;\"noktalı; virgül\"\n"
            "Zeynep;P4;son\n");
    f.close();
    auto* a = dmo_->form<TfrmKatilimciAktar>();
    a->TalepID = id;
    // The cap counts accepted rows, not rows read: P3 is still taken although three rows before it
    // were refused, and P4 is the first one over.
    a->EnFazla = 2;
    ui_->ekran(QStringLiteral("TfrmKatilimciAktar"), [&](QDialog*) {
        ASSERT_TRUE(a->dosyaYukle(yol));
        // The columns are chosen from the header line and counted from zero, so "Sicil No" is 1
        // and the description is 2.
        EXPECT_EQ(a->cbSicilSutunu->currentData().toInt(), 1);
        EXPECT_EQ(a->cbAciklamaSutunu->currentData().toInt(), 2);
        ASSERT_TRUE(a->aktar());
        EXPECT_EQ(a->Eklenen, 2);
        // The item() calls below need these rows to exist, so a wrong count has to stop the steps
        // here.
        ASSERT_EQ(a->reddedilenler->rowCount(), 4);
        EXPECT_EQ(a->reddedilenler->item(0, 1)->text(), QStringLiteral("P99"));
        EXPECT_EQ(a->reddedilenler->item(1, 1)->text(), QStringLiteral("'"));
        EXPECT_EQ(a->reddedilenler->item(2, 2)->text(),
                  QStringLiteral("Personel talep listesinde zaten var"));
        EXPECT_EQ(a->reddedilenler->item(3, 2)->text(), QStringLiteral("Satır sınırı (2) aşıldı"));
    });
    dmo_->ui().showModal(a);
    // Ordered by ID, P6 comes first with the empty description he had before, followed by the two
    // accepted rows in the order of the file.
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(SICILNO || '=' || COALESCE(ACIKLAMA, ''), ',') FROM (SELECT "
                                   "SICILNO, ACIKLAMA FROM EGITIMTALEPLISTESI ORDER BY ID)"))
                  .toString(),
              QStringLiteral("P6=,P2=ilk,P3=noktalı; virgül"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt(), 6);

    // No training code: the message, and no import window.
    sql(QStringLiteral("UPDATE EGITIMTALEBI SET EGITIMKODU = NULL WHERE ID = %1").arg(id));
    // The handler above would repeat the import steps if the window opened. Without it an unwanted
    // showing is just recorded and closed, and the last check finds it.
    ui_->pencereler.remove(QStringLiteral("TfrmKatilimciAktar"));
    ui_->temizle();
    ac(TfrmEgitimTalebi::Talep, id, [&] { w->excelAl(); });
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Lütfen Öncelikle Eğitimi Tanımlayınız..||")));
    EXPECT_FALSE(ui_->gosterilenler.contains(QStringLiteral("pencere: TfrmKatilimciAktar")));
}

// Cloning copies the picked request's persons; the refresher list's persons come in as handed over.
TEST_F(EgitimTalebiTest, CloneAndRefresherPersons)
{
    const int kaynak = talep();
    sql(QStringLiteral("INSERT INTO EGITIMTALEPLISTESI (TALEPID, SICILNO) VALUES (%1, 'P2')").arg(kaynak));
    sql(QStringLiteral("INSERT INTO EGITIMTALEPLISTESI (TALEPID, SICILNO) VALUES (%1, 'P3')").arg(kaynak));
    // The location, the training and the persons are handed over before the showing, as the caller
    // of a refresher request would do.
    w->LokasyonKodu = QStringLiteral("IST");
    w->EgitimKodu = QStringLiteral("ISG");
    w->TekrarSiciller = {QStringLiteral("P6")};
    ac(TfrmEgitimTalebi::TekrarTalebi, 0, [&] {
        EXPECT_FALSE(w->btnEgitimSec->isEnabled());
        w->cbTazeleme->click();
        w->rbIcEgitim->click();
        // The first call lacks a start date, so it must give the message and add nobody. The same
        // call goes through once the date is set and adds P6.
        w->tekrarPersoneliniAktar();
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("mesaj: Lütfen Önerilen Başlama Tarihini Tanımlayınız...||")));
        EXPECT_EQ(w->dtListe->rowCount(), 0);
        ASSERT_TRUE(w->dtTalep->edit());
        w->dtTalep->setValue(QStringLiteral("ONGORUBASLAMATARIHI"), QDate(2026, 5, 4));
        w->tekrarPersoneliniAktar();
        EXPECT_EQ(w->dtListe->rowCount(), 1);

        // Handlers are kept by class name, so registering one for the cloning window leaves that
        // of the request window, which is running now, untouched.
        ui_->ekran(QStringLiteral("TfrmEgitimKlonlama"), [&](QDialog* d) {
            auto* k = static_cast<TfrmEgitimKlonlama*>(d);
            EXPECT_EQ(k->liste()->rowCount(), 1); // not the request itself
            // The source is the one request on offer, so choosing by the training code cannot hit
            // another.
            enter(k->izgara(), QStringLiteral("ISG"));
        });
        ui_->cevaplar = {QMessageBox::Yes};
        w->klonla();
        // P6 was there already and the source brings P2 and P3, which makes three.
        EXPECT_EQ(w->dtListe->rowCount(), 3);
        EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Klonlama İşlemi Tamamlanmıştır..||")));
        // This answer is meant for the close that the ekran handler performs after these steps.
        ui_->cevaplar = {QMessageBox::Yes};
    });
    // The source's own two persons are left out by its ID, so the three counted belong to the new
    // request and outlived the closing.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMTALEPLISTESI L JOIN EGITIMTALEBI T ON T.ID = "
                                   "L.TALEPID WHERE T.ID <> %1")
                        .arg(kaynak))
                  .toInt(),
              3);
}

// The request becomes a plan of the request workflow; the trainer is checked before anything is kept:
// a trainee as trainer gets only the warning and nothing is stored; a proper trainer stamps the planner.
TEST_F(EgitimTalebiTest, TrainerAssignmentChecksFirst)
{
    const int id = talep();
    // P3 is a trainee of this request, and talep() makes it an internal training, the type for
    // which a trainee may not be the trainer.
    sql(QStringLiteral("INSERT INTO EGITIMTALEPLISTESI (TALEPID, SICILNO) VALUES (%1, 'P3')").arg(id));
    // The approval and the plan date are written by SQL so that the test can begin at the transfer
    // to the plan.
    sql(QStringLiteral("UPDATE EGITIMTALEBI SET ONAY = 1, PLANBASLAMATARIHI = '2026-03-10' WHERE ID = %1")
            .arg(id));
    auto* d = dmo_->form<TfrmEgitmenDegistir>();
    ac(TfrmEgitimTalebi::Talep, id, [&] {
        // planaAktar opens the trainer window itself, so the steps for it are registered first and
        // run inside that call.
        ui_->ekran(QStringLiteral("TfrmEgitmenDegistir"), [&](QDialog*) {
            ui_->temizle();
            EXPECT_FALSE(d->aktar());
            EXPECT_EQ(ui_->gosterilenler,
                      QStringList{QStringLiteral("mesaj: Eğitim Planına Aktarmak İçin, Eğitmeni Tanımlamanız "
                                                 "Gerekmektedir...||")});
            // The pick has to be prepared before sicilSec, which opens the person list and takes
            // its result from there.
            personelSecilecek({QStringLiteral("P3")});
            EXPECT_EQ(d->sicilSec(), QStringLiteral("P3"));
            ui_->temizle();
            EXPECT_FALSE(d->aktar());
            EXPECT_EQ(ui_->gosterilenler, QStringList{QStringLiteral(
                                              "mesaj: Dikkat...Eğitmenin, Eğtimde, Eğitim alacak kişi olarak "
                                              "görülmektedir..||")});
            // A refusal leaves the window open, so another trainer can be chosen in the same
            // showing.
            EXPECT_TRUE(d->isVisible());
            personelSecilecek({QStringLiteral("P4")});
            d->sicilSec();
            ui_->temizle();
            EXPECT_TRUE(d->aktar());
            EXPECT_EQ(ui_->gosterilenler,
                      QStringList{QStringLiteral("mesaj: Değişiklikler Eğitim Planına Uygulanmıştır....||")});
        });
        w->planaAktar();
        EXPECT_EQ(w->dtTalep->value(QStringLiteral("PLANOK")).toInt(), 1);
        // The persons are in the plan now and stay as they are.
        EXPECT_FALSE(w->dtListe->edit());
    });
    // In Firebird a null operand makes the whole concatenation null, so this one comparison covers
    // both the trainer and the stamped planner.
    EXPECT_EQ(deger(QStringLiteral("SELECT EGITIMVERENSICILNO || '/' || EGITIMPLANSICILNO FROM EGITIMPLANII"))
                  .toString(),
              QStringLiteral("P4/P1"));
    // The trainee's row is now tied to the plan through EGITIMID.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMTALEPLISTESI WHERE EGITIMID > 0")).toInt(), 1);
}

// A refused trainee-trainer keeps nothing: the plan row holds the trainer it had.
TEST_F(EgitimTalebiTest, RefusedTrainerKeepsNothing)
{
    const int id = talep();
    sql(QStringLiteral("INSERT INTO EGITIMTALEPLISTESI (TALEPID, SICILNO) VALUES (%1, 'P3')").arg(id));
    // The plan is stored directly with trainer P4 and no planner, so a change to either field can
    // be seen afterwards. Type 0 makes it internal, which brings in the rule about trainees.
    sql(QStringLiteral("INSERT INTO EGITIMPLANII (ID, TALEPID, EGITIMKODU, EGITIMTIPI, EGITIMVERENSICILNO, "
                       "PLANLANANBASLAMATARIH) VALUES (7, %1, 'ISG', 0, 'P4', '2026-03-10 09:00')")
            .arg(id));
    auto* d = dmo_->form<TfrmEgitmenDegistir>();
    // This time the window is opened by itself and not from a request, so it is told beforehand
    // which plan it works on.
    d->PlanID = 7;
    ui_->ekran(QStringLiteral("TfrmEgitmenDegistir"), [&](QDialog*) {
        personelSecilecek({QStringLiteral("P3")});
        d->sicilSec();
        EXPECT_FALSE(d->aktar());
    });
    dmo_->ui().showModal(d);
    EXPECT_EQ(deger(QStringLiteral("SELECT EGITIMVERENSICILNO FROM EGITIMPLANII")).toString(),
              QStringLiteral("P4"));
    // The planner is stamped only with an accepted trainer, so the field must still be null after
    // the refusal.
    EXPECT_TRUE(deger(QStringLiteral("SELECT EGITIMPLANSICILNO FROM EGITIMPLANII")).isNull());
}
