/*
 * Tests the process editor window and the database rules behind it. Some cases write to SURECLER
 * with plain SQL and check the mirror row that appears in DOKUMANLAR; the others open
 * TfrmSurecTanimla in a mode and act on it through its pages, datasets and toolbar. The fixture
 * seeds the lookup rows those cases refer to, and goster runs the window with the test's steps
 * inside it. Answers and picks for nested windows are queued on ui_ before the call that opens
 * them, and stored results are mostly read back with SQL after the window has closed.
 */
#include "OrgTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/IzgaraSayfasi.h"
#include "organisation/SurecListeleri.h"
#include "organisation/TfrmDepartmanlar.h"
#include "organisation/TfrmSurecTanimla.h"
#include "organisation/TfrmSurecTanimlari.h"
#include "platform/widgets/CardBinding.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>

class SurecTanimlaTest : public OrgTest
{
protected:
    // Both departments name P001 as their responsible, which is how Ayşe Yılmaz turns up later in
    // rows that only store a department code. DK1 is the sole document seeded, so a count of
    // DOKUMANLAR starts at 1 and a rise means that a process added its mirror.
    void SetUp() override
    {
        OrgTest::SetUp();
        kisiEkle(QStringLiteral("P001"), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
        // The literals hold Turkish letters, hence fromUtf8 on the way to sql().
        for (const char* s : {
                 "INSERT INTO DOKUMANTIPI (DOKUMANTIPI) VALUES ('PR')",
                 "INSERT INTO DOKUMANGRUP (DOKUMANGRUP) VALUES ('KL')",
                 "INSERT INTO SURECTANIMLARI (SURECKODU, SURECTANIMI) VALUES ('YON', 'Yönetim')",
                 "INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('D1', 'Kalite', "
                 "'P001')",
                 "INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('D2', 'Depo', "
                 "'P001')",
                 "INSERT INTO SURECGIRDITANIM VALUES ('G1', 'Sipariş')",
                 "INSERT INTO SURECHEDEFTANIMLARI (HEDEFKODU, HEDEFTANIMI) VALUES ('H1', 'Memnuniyet')",
                 "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
                 "FORMAT) "
                 "VALUES ('DK1', 'PR', 'KL', 'Kalite El Kitabı', '2024-01-01', 0)",
             })
            sql(QString::fromUtf8(s));
    }
    // Adds a process by SQL, past the editor, and reads its generated ID back by code, so kod must
    // be new to the table. Both %1 marks take the same argument: "S-01" gives the code S-01 and
    // the name "S-01 Süreci". PR and KL must already be seeded.
    int surecEkle(const QString& kod)
    {
        sql(QStringLiteral(
                "INSERT INTO SURECLER (SURECKODU, DOKUMANADI, DOKUMANTIPI, DOKUMANGRUBU, YAYINTARIHI) "
                "VALUES ('%1', '%1 Süreci', 'PR', 'KL', '2024-02-01')")
                .arg(kod));
        return deger(QStringLiteral("SELECT ID FROM SURECLER WHERE SURECKODU = '%1'").arg(kod)).toInt();
    }
    // A value that is not a number converts to 0, which is why callers that need a real ID check
    // that it is above 0.
    int sayi(const QString& q) { return deger(q).toInt(); }
    // Presses "Çıkış..." on the window's toolbar.
    static void cikis(QWidget* w)
    {
        // The action is found by its visible text, anywhere below the window, so a changed caption
        // ends in the failure at the bottom. That failure is not fatal: the test goes on with the
        // window still open.
        for (auto* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Çıkış...")) {
                // Triggering may close the window, so the search stops here instead of going on
                // through the list.
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no exit button";
    }
    // Shows the editor in a mode, lets the test act, and closes it unless it closed.
    void goster(int mod, int kayit, const std::function<void(TfrmSurecTanimla*)>& act)
    {
        // Mode and record are set before showModal, which opens the window with them. The steps
        // have to be queued with ekran beforehand too, because showModal returns only once the
        // window is closed. The callback ignores its QDialog and uses w, which already has the
        // right type.
        auto* w = dmo_->form<TfrmSurecTanimla>();
        w->GirisModu = mod;
        w->KayitID = kayit;
        ui_->ekran(QStringLiteral("TfrmSurecTanimla"), [&](QDialog*) { act(w); });
        dmo_->ui().showModal(w);
    }
};

TEST_F(SurecTanimlaTest, MirrorDocumentFollowsItsProcessAndTakesItsTwelveListsAlongOnDelete)
{
    // The process is inserted by SQL alone, so the document row expected next can only come from
    // the database itself.
    const int id = surecEkle(QStringLiteral("S-01"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE SURECID = %1").arg(id)), 1);
    QSqlQuery q(dmo_->pData());
    // exec and next are joined so that a failed query or an empty result stops the test here; the
    // value() calls below need a current row. Their indexes follow the order of the columns in
    // this SELECT.
    ASSERT_TRUE(q.exec(QStringLiteral(
                           "SELECT DOKUMANKODU, DOKUMANADI, DOKUMANTIPI, DOKUMANGRUBU, YAYINTARIHI, "
                           "REVIZYONNO, YURURLUK, IPTAL, FORMAT, DOKUMANYOLU FROM DOKUMANLAR WHERE SURECID "
                           "= %1")
                           .arg(id)) &&
                q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("S-01"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("S-01 Süreci"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("PR"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("KL"));
    EXPECT_EQ(q.value(4).toDate(), QDate(2024, 2, 1));
    // The insert names no revision, validity, cancellation or format, so these four values are
    // filled in on the way to the mirror. The seeded DK1 has format 0, which tells the two kinds
    // of row apart.
    EXPECT_EQ(q.value(5).toInt(), 0);
    EXPECT_EQ(q.value(6).toInt(), 1);
    EXPECT_EQ(q.value(7).toInt(), 0);
    EXPECT_EQ(q.value(8).toInt(), 8);
    EXPECT_EQ(q.value(9).toString(), QString());

    // A rename carries code and name; dates and revision stay the register's.
    sql(QStringLiteral("UPDATE SURECLER SET SURECKODU = 'S-02', DOKUMANADI = 'Yeni Ad', REVIZYONNO = 4, "
                       "YAYINTARIHI = '2025-01-01' WHERE ID = %1")
            .arg(id));
    // Four columns are compared as one string. The process now has revision 4 and the date
    // 2025-01-01, yet the mirror must still read 0 and 2024-02-01. In SQL a null in one part makes
    // the whole string null, so a lost value fails as well.
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANKODU || '/' || DOKUMANADI || '/' || REVIZYONNO || '/' || "
                                   "YAYINTARIHI FROM DOKUMANLAR WHERE SURECID = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("S-02/Yeni Ad/0/2024-02-01"));

    // One row in each of the twelve lists; the delete takes them all and the mirror.
    for (const SurecListesi& l : surec::listeler())
        sql(QStringLiteral("INSERT INTO %1 (SURECID) VALUES (%2)").arg(l.tablo).arg(id));
    sql(QStringLiteral("DELETE FROM SURECLER WHERE ID = %1").arg(id));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE SURECID = %1").arg(id)), 0);
    // The tables are counted without a filter, which works because this process is the only one
    // with list rows. The table name is printed on failure, since the loop would not show which
    // list kept its row.
    for (const SurecListesi& l : surec::listeler())
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM %1").arg(l.tablo)), 0) << l.tablo.toStdString();
    // DK1 belongs to no process, so its survival shows that the delete is limited to the mirror.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE DOKUMANKODU = 'DK1'")), 1);
}

TEST_F(SurecTanimlaTest, CodeOfAnotherDocumentOrUnknownTypeIsRefusedAndNothingStays)
{
    // One refused insert: a label for the trace, the process code and the document type.
    struct Durum {
        const char* ad;
        const char* kod;
        const char* tip;
    };
    // Each case has a single fault. DK1 is taken by a document while its type PR exists; S-9 is
    // free while type XX is not seeded.
    for (const Durum& d :
         {Durum{"clash with a document code", "DK1", "PR"}, Durum{"unknown type", "S-9", "XX"}}) {
        SCOPED_TRACE(d.ad);
        QSqlQuery q(dmo_->pData());
        // The query is run directly because failure is the expected result here.
        EXPECT_FALSE(
            q.exec(QStringLiteral("INSERT INTO SURECLER (SURECKODU, DOKUMANADI, DOKUMANTIPI, DOKUMANGRUBU, "
                                  "YAYINTARIHI) VALUES ('%1', 'x', '%2', 'KL', '2024-01-01')")
                       .arg(QString::fromLatin1(d.kod), QString::fromLatin1(d.tip))));
        // No process and just the seeded DK1: neither the process nor a mirror without its process
        // is left. The second case therefore starts from the same state as the first.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SURECLER")), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR")), 1);
    }
}

TEST_F(SurecTanimlaTest, NewProcessIsStoredWhenTheHeaderPageIsLeftAndItsFirstRowCarriesItsId)
{
    // A new process has no record yet, so KayitID is 0 and the editor opens with its header
    // already in insert state.
    goster(TfrmSurecTanimla::Yeni, 0, [&](TfrmSurecTanimla* w) {
        EXPECT_EQ(w->dtSurec->state(), kivra::db::DataSet::Insert);
        // Four fields are typed into their widgets, which also tests their binding to the dataset;
        // the date is set on the dataset directly.
        QTest::keyClicks(w->surecKodu(), QStringLiteral("S-10"));
        QTest::keyClicks(w->dokumanAdi(), QStringLiteral("Satin Alma"));
        QTest::keyClicks(w->dokumanTipi(), QStringLiteral("PR"));
        QTest::keyClicks(w->dokumanGrubu(), QStringLiteral("KL"));
        w->dtSurec->setValue(QStringLiteral("YAYINTARIHI"), QDate(2024, 3, 1));
        // Changing the page is what posts the header. The list rows need the ID of a stored
        // process, so the header has to leave edit state before a row can be appended on the next
        // page.
        w->sayfalar()->setCurrentIndex(1); // "Süreç Sorumlusu"
        EXPECT_EQ(w->sayfalar()->currentIndex(), 1);
        EXPECT_FALSE(w->dtSurec->isEditing());
        auto* sorumlu = w->listeler[surec::Sorumlular];
        ASSERT_TRUE(sorumlu->append());
        sorumlu->setValue(QStringLiteral("DEPARTMANKODU"), QStringLiteral("D1"));
        // Only the department code was set. Posting brings in the department's name and, through
        // its SICILNO P001, the first name Ayşe.
        ASSERT_TRUE(kivra::db::postAlone(sorumlu));
        // The names come with the row.
        EXPECT_EQ(sorumlu->text(QStringLiteral("DEPARTMANTANIMI")), QStringLiteral("Kalite"));
        EXPECT_EQ(sorumlu->text(QStringLiteral("ADI")), QStringLiteral("Ayşe"));
        // A goal still being edited is stored by "OK".
        auto* hedef = w->listeler[surec::Hedefler];
        // This row is deliberately left unposted, so that tamam() has something to store.
        ASSERT_TRUE(hedef->append());
        hedef->setValue(QStringLiteral("HEDEFKODU"), QStringLiteral("H1"));
        EXPECT_TRUE(w->tamam());
    });
    // The ID exists only since the header was posted, so it is looked up by code. Counting the
    // list rows by this ID shows that they were tied to the new process, not to 0 or null.
    const int id = sayi(QStringLiteral("SELECT ID FROM SURECLER WHERE SURECKODU = 'S-10'"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SURECSORUMLU WHERE SURECID = %1").arg(id)), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SURECHEDEFLERI WHERE SURECID = %1").arg(id)), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT FORMAT FROM DOKUMANLAR WHERE DOKUMANKODU = 'S-10'")), 8);
}

TEST_F(SurecTanimlaTest, HeaderRefusedByTheDatabaseKeepsTheUserOnTheHeaderPage)
{
    goster(TfrmSurecTanimla::Yeni, 0, [&](TfrmSurecTanimla* w) {
        QTest::keyClicks(w->surecKodu(), QStringLiteral("S-11")); // no type, group or date
        // The refused post sends the user back to page 0 with the header still in edit state, so
        // what was typed can be completed. tamam() fails for the same reason.
        w->sayfalar()->setCurrentIndex(2);
        EXPECT_EQ(w->sayfalar()->currentIndex(), 0);
        EXPECT_TRUE(w->dtSurec->isEditing());
        EXPECT_FALSE(ui_->hatalar().isEmpty());
        EXPECT_FALSE(w->tamam());
        // "Çıkış..." asks, and "No" keeps the editor open.
        ui_->cevaplar.push_back(QMessageBox::No);
        ui_->temizle();
        cikis(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("soru: Değişiklikler Kayıt Edilmeden Devam Edilsin mi ....?")));
        // Same action, other answer: Yes discards the header and closes the window, so SURECLER
        // must be empty afterwards.
        ui_->cevaplar.push_back(QMessageBox::Yes);
        cikis(w);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SURECLER")), 0);
}

TEST_F(SurecTanimlaTest, ShowModeIsReadOnlyAllTheWayDownAndAMissingProcessIsSaid)
{
    const int id = surecEkle(QStringLiteral("S-01"));
    // A second process makes sure that the editor opens the one named by KayitID and not just
    // whichever row is there.
    surecEkle(QStringLiteral("S-02"));
    goster(TfrmSurecTanimla::Goster, id, [&](TfrmSurecTanimla* w) {
        EXPECT_EQ(w->dtSurec->text(QStringLiteral("SURECKODU")), QStringLiteral("S-01"));
        EXPECT_FALSE(w->dtSurec->edit());
        // Blocking the header is not enough, since the lists are datasets of their own; each must
        // refuse a new row.
        for (auto* ds : w->listeler)
            EXPECT_FALSE(ds->append());
        EXPECT_EQ(w->izgara(surec::Girdiler)->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(w->izgara(surec::Girdiler)->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_TRUE(w->kart()->isReadOnly());
        EXPECT_FALSE(w->ok()->isEnabled());
        // No answer is queued for a picker window here: in this mode the call has to come back
        // empty.
        EXPECT_TRUE(w->listeKoduSec(surec::Girdiler, QStringLiteral("GIRDIKODU")).isEmpty());
    });
    // Clears what the first window showed, so the message looked for below belongs to the next
    // opening.
    ui_->temizle();
    // No process has this ID, and the steps are empty because only the message matters.
    goster(TfrmSurecTanimla::Duzenle, 9999, [&](TfrmSurecTanimla*) {});
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Kayıt Bulunamadı...||")))
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SurecTanimlaTest, ExitAsksAboutListChangesTheGoalsIncluded)
{
    const int id = surecEkle(QStringLiteral("S-01"));
    // Only a goal changed: asked too; No keeps the window and the typed goal.
    goster(TfrmSurecTanimla::Duzenle, id, [&](TfrmSurecTanimla* w) {
        // Nothing on the header is touched; the only pending change is a goal row that was never
        // posted.
        w->sayfalar()->setCurrentIndex(6);
        ASSERT_TRUE(w->listeler[surec::Hedefler]->append());
        w->listeler[surec::Hedefler]->setValue(QStringLiteral("HEDEFKODU"), QStringLiteral("H1"));
        ui_->temizle();
        ui_->cevaplar.push_back(QMessageBox::No);
        cikis(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->listeler[surec::Hedefler]->text(QStringLiteral("HEDEFKODU")), QStringLiteral("H1"));
        // One question for the whole exit, not one for each list.
        EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("soru:")).size(), 1);
        ui_->cevaplar.push_back(QMessageBox::Yes);
        cikis(w);
        EXPECT_FALSE(w->isVisible());
    });
    // Yes dropped the pending goal: it was not stored on the way out.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SURECHEDEFLERI")), 0);
    // An input changed: asked; No stays, Yes drops it.
    goster(TfrmSurecTanimla::Duzenle, id, [&](TfrmSurecTanimla* w) {
        // The same exchange with an ordinary list, to show that goals and inputs are guarded
        // alike.
        w->sayfalar()->setCurrentIndex(2);
        ASSERT_TRUE(w->listeler[surec::Girdiler]->append());
        w->listeler[surec::Girdiler]->setValue(QStringLiteral("GIRDIKODU"), QStringLiteral("G1"));
        ui_->cevaplar.push_back(QMessageBox::No);
        cikis(w);
        EXPECT_TRUE(w->isVisible());
        ui_->cevaplar.push_back(QMessageBox::Yes);
        cikis(w);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("soru: Süreçte Yapılan Değişiklikler İptal Edilecektir. Devam Edilsin mi ?...")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SURECGIRDILER")), 0);
}

TEST_F(SurecTanimlaTest, PickersWriteOnlyOnAPick)
{
    const int id = surecEkle(QStringLiteral("S-01"));
    goster(TfrmSurecTanimla::Duzenle, id, [&](TfrmSurecTanimla* w) {
        // The group picker closed without a pick leaves the group as it was.
        ui_->ekran(QStringLiteral("TfrmSurecTanimlari"), [&](QDialog* d) { d->reject(); });
        w->surecGrubuSec();
        // Beyond the empty value, the header must not have entered edit state, or leaving the
        // window would ask about a change nobody made.
        EXPECT_TRUE(w->dtSurec->value(QStringLiteral("SURECGRUPKODU")).isNull());
        EXPECT_FALSE(w->dtSurec->isEditing());
        // A pick writes it, with its name.
        ui_->ekran(QStringLiteral("TfrmSurecTanimlari"), [&](QDialog* d) {
            auto* p = static_cast<TfrmSurecTanimlari*>(d);
            // Page 0 of the picker holds the groups; YON is the one seeded with the name Yönetim.
            enter(p->sayfa(0)->izgara(), QStringLiteral("YON"));
        });
        w->surecGrubuSec();
        EXPECT_EQ(w->dtSurec->text(QStringLiteral("SURECGRUPKODU")), QStringLiteral("YON"));
        EXPECT_EQ(w->dtSurec->text(QStringLiteral("SURECGRUPTANIMI")), QStringLiteral("Yönetim"));
        // The department picker of a list row, cancelled then picked.
        w->sayfalar()->setCurrentIndex(1);
        EXPECT_EQ(
            deger(QStringLiteral("SELECT SURECGRUPKODU FROM SURECLER WHERE ID = %1").arg(id)).toString(),
            QStringLiteral("YON"));
        auto* ds = w->listeler[surec::Sorumlular];
        ASSERT_TRUE(ds->append());
        // The row is posted without a department first. With the dataset at rest, the isEditing
        // check after the cancelled pick can tell whether that pick started an edit.
        ASSERT_TRUE(kivra::db::postAlone(ds));
        ui_->ekran(QStringLiteral("TfrmDepartmanlar"), [&](QDialog* d) { d->reject(); });
        EXPECT_TRUE(w->listeKoduSec(surec::Sorumlular, QStringLiteral("DEPARTMANKODU")).isEmpty());
        EXPECT_FALSE(ds->isEditing());
        ui_->ekran(QStringLiteral("TfrmDepartmanlar"), [&](QDialog* d) {
            auto* p = static_cast<TfrmDepartmanlar*>(d);
            // The choice is set on the picker directly and confirmed, without going through its
            // grid.
            p->DepartmanKodu = QStringLiteral("D2");
            p->secimTamam();
        });
        // The pick returns the code and leaves the row to be posted by the caller. After the post,
        // D2 gives the name Depo, and its SICILNO P001 gives the surname Yılmaz.
        EXPECT_EQ(w->listeKoduSec(surec::Sorumlular, QStringLiteral("DEPARTMANKODU")), QStringLiteral("D2"));
        EXPECT_TRUE(kivra::db::postAlone(ds));
        EXPECT_EQ(ds->text(QStringLiteral("DEPARTMANTANIMI")), QStringLiteral("Depo"));
        EXPECT_EQ(ds->text(QStringLiteral("SOYADI")), QStringLiteral("Yılmaz"))
            << "the department's responsible";
    });
}

TEST_F(SurecTanimlaTest, WritesAreGuardedByTheRightsOfProcessDesign)
{
    // Added before the session is switched to P1, whose rights do not include adding.
    const int id = surecEkle(QStringLiteral("S-01"));
    kisiEkle(QStringLiteral("P1"), QStringLiteral("Ali"), QStringLiteral("Kaya"));
    sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P1', 'p1', 'x')"));
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    // This is an UPDATE, so it relies on a rights row for P1 and this form being there once the
    // user has been inserted. EKLE = 0 with DUZELT = 1 separates the two rights: appending must
    // fail while editing works.
    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET OK = 1, EKLE = 0, SIL = 0, DUZELT = 1 WHERE SICILNO = 'P1' AND "
        "FORMID = 2911"));
    goster(TfrmSurecTanimla::Duzenle, id, [&](TfrmSurecTanimla* w) {
        EXPECT_FALSE(w->listeler[surec::Girdiler]->append());
        EXPECT_TRUE(w->dtSurec->edit());
        // Ends the edit, so the window closes with nothing pending.
        w->dtSurec->cancel();
    });
}
