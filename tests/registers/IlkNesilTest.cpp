/*
 * Checks the document list and the windows reached from it: revision, edit, delete, cancel,
 * reading, archive follow-up, organisation chart and external documents. The fixture seeds four
 * documents and replaces the editor with a stub that only notes the mode and ID it was opened
 * with. Most list cases go through listedeYap, which opens the list in edit mode, moves to a
 * document and runs one action, with a second handler playing the user in the edit window. Results
 * are then read with SQL, chiefly from DOKUMANLAR and its archive DOKUMANREVIZE, and from the
 * messages and errors ui_ collected.
 */
#include "KayitTest.h"
#include "platform/db/TransactionScope.h"

#include "documents/registers/TfrmDisKaynak.h"
#include "documents/registers/TfrmDokRevizyonTakip.h"
#include "documents/registers/TfrmDokumanlar.h"
#include "documents/registers/TfrmRevizeDokuman.h"
#include "documents/registers/TfrmYeniDokuman.h"
#include "documents/workflow/TfrmDokumanGrup.h"
#include "documents/workflow/TfrmDokumanTip.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/RaporMenusu.h"

#include <QLineEdit>
#include <QMessageBox>

// Holds the four seeded documents and the log of editor openings that the cases compare against.
class IlkNesilTest : public KayitTest
{
protected:
    void SetUp() override
    {
        KayitTest::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so without this
        // check the inserts would run on a fixture that isn't ready.
        if (HasFatalFailure()) return;
        // The third argument is the document's format and decides how the list treats the row: 0
        // opens in the editor, 3 in TfrmCadDokuman and 8 in TfrmFlowHyper, while rows of format 8
        // and 11 can't be deleted from the list.
        belgeEkle(1, QStringLiteral("P-01"), 0, QStringLiteral("ilk metin"));
        belgeEkle(2, QStringLiteral("P-02"), 3, {}, QByteArray("cad"));
        belgeEkle(3, QStringLiteral("P-03"), 8, QStringLiteral("süreç"));
        belgeEkle(4, QStringLiteral("P-04"), 11);
        // The rows above were given their IDs by hand, so the generator is moved well past them;
        // otherwise a document added by a window could be given an ID already in use.
        sql(QStringLiteral("SET GENERATOR GEN_DOKUMANLAR_ID TO 100"));
        // The editor answers for itself; the test notes how it was opened.
        ui_->pencereler[QStringLiteral("TEditForm")] = [this](QDialog* d) {
            // An entry reads mode:ID, so "21:1" means the editor was opened in mode 21 on document
            // 1.
            editorAcilislari << QStringLiteral("%1:%2")
                                    .arg(d->property("GirisModu").toInt())
                                    .arg(d->property("KayitID").toInt());
            return 0;
        };
    }
    // Runs one action of the edit mode of the list on a document, with the edit window acting as given.
    void listedeYap(const QString& kod, const std::function<void(TfrmDokumanlar*)>& islem,
                    const std::function<void(TfrmRevizeDokuman*)>& revize = {})
    {
        // The handler is registered before the list opens, because the edit window opens from
        // inside the list's action. Callers leave it out when that window isn't expected.
        if (revize)
            ui_->ekran(QStringLiteral("TfrmRevizeDokuman"),
                       [revize](QDialog* d) { revize(static_cast<TfrmRevizeDokuman*>(d)); });
        // Mode 1 is the edit mode of the list. The row is found by its code in column 2, and the
        // action runs while the list is still open.
        ac<TfrmDokumanlar>(
            [&](TfrmDokumanlar* w) {
                satiraGit(w->izgara(), kod, 2);
                islem(w);
            },
            1);
    }
    // Filled by the editor stub in order of opening. Each case gets a new fixture, so it starts
    // empty.
    QStringList editorAcilislari;
};

TEST_F(IlkNesilTest, ReviseArchivesThePreEditRowAndCancelLeavesEverything)
{
    // Two revisions with a new name each, a third cancelled.
    for (const QString& ad : {QStringLiteral("Birinci"), QStringLiteral("İkinci")})
        listedeYap(
            QStringLiteral("P-01"), [](TfrmDokumanlar* w) { w->revizyon(); },
            [ad](TfrmRevizeDokuman* r) {
                // Typing through the widget, not the data set, also covers the path from the input
                // field to the row.
                klavyeyle(r->dokumanAdi, ad);
                r->tamam();
            });
    listedeYap(
        QStringLiteral("P-01"), [](TfrmDokumanlar* w) { w->revizyon(); },
        [](TfrmRevizeDokuman* r) {
            klavyeyle(r->dokumanAdi, QStringLiteral("Vazgeçilen"));
            r->iptal();
        });
    // "No" to the question opens nothing.
    ui_->cevaplar.push_back(QMessageBox::No);
    // The earlier calls queued no answer and went ahead, so the queued No is what stops this one.
    listedeYap(QStringLiteral("P-01"), [](TfrmDokumanlar* w) { w->revizyon(); });

    // The seeded document is at revision 2. Two accepted revisions take it to 4, while the
    // cancelled and the declined one leave the number alone.
    EXPECT_EQ(sayi(QStringLiteral("SELECT REVIZYONNO FROM DOKUMANLAR WHERE ID = 1")), 4);
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANADI FROM DOKUMANLAR WHERE ID = 1")).toString(),
              QStringLiteral("İkinci"));
    // Each archive row is the document as it stood before its revision.
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(REVIZYONNO || ':' || DOKUMANADI || ':' || DOKUMAN, '|') FROM "
                                   "(SELECT * FROM DOKUMANREVIZE WHERE REVIZEID = 1 ORDER BY ID)"))
                  .toString(),
              QStringLiteral("2:Doküman P-01:ilk metin|3:Birinci:ilk metin"));
    // The editor opens once for each accepted revision, so the cancelled and the declined attempt
    // leave no entry.
    EXPECT_EQ(editorAcilislari, (QStringList{QStringLiteral("21:1"), QStringLiteral("21:1")}));

    // An edit in place writes no archive row and opens the editor in mode 41.
    listedeYap(
        QStringLiteral("P-01"), [](TfrmDokumanlar* w) { w->duzenle(); },
        [](TfrmRevizeDokuman* r) {
            klavyeyle(r->dokumanAdi, QStringLiteral("Yerinde"));
            r->tamam();
        });
    // Still the two rows from the revisions above, and the revision number below stays at 4 as
    // well: an edit in place changes the live row only.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZE")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT REVIZYONNO FROM DOKUMANLAR WHERE ID = 1")), 4);
    EXPECT_EQ(editorAcilislari.last(), QStringLiteral("41:1"));
}

TEST_F(IlkNesilTest, ARevisionTheDatabaseRefusesLeavesNoArchiveRow)
{
    // Takes the code P-05, so that giving it to P-01 later breaks the unique key.
    belgeEkle(5, QStringLiteral("P-05"), 0, QStringLiteral("beşinci"));
    QStringList mesajlar;
    listedeYap(
        QStringLiteral("P-01"), [](TfrmDokumanlar* w) { w->revizyon(); },
        [&](TfrmRevizeDokuman* r) {
            // The code of another document: the unique key refuses the save.
            klavyeyle(r->findChild<QLineEdit*>(QStringLiteral("DOKUMANKODU")), QStringLiteral("P-05"));
            // The refused save leaves the window open, which is why the same handler can go on to
            // try an empty code and then cancel.
            r->tamam();
            // A missing required field is refused before anything is written.
            klavyeyle(r->findChild<QLineEdit*>(QStringLiteral("DOKUMANKODU")), QString());
            r->tamam();
            r->iptal();
        });
    // The archive row and the change to the document must stand or fall together. If the archive
    // row were kept after the refused update, this count would be 1.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZE")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT REVIZYONNO FROM DOKUMANLAR WHERE ID = 1")), 2);
    EXPECT_TRUE(
        gosterildi(QStringLiteral("Doldurulmamış Bölümler Mevcut.Eksik Bölümleri Lütfen Doldurunuz.")));
    // The editor may open only after a successful save, and neither attempt got that far.
    EXPECT_TRUE(editorAcilislari.isEmpty());
}

TEST_F(IlkNesilTest, DeleteAndCancelFollowTheRightsOfTheEditCode)
{
    // Both rights are withdrawn under DuzenlemeKodu, the code that governs the edit actions of the
    // list.
    kullanici(QStringLiteral("P1"), {{TfrmDokumanlar::DuzenlemeKodu, QStringLiteral("SIL = 0, DUZELT = 0")}});
    // This row names P-01, which is what later makes the database refuse to delete that document.
    sql(QStringLiteral("INSERT INTO DOKUMANDAGITIMLISTESI (DOKUMANKODU, DAGITIMTARIHI, SICILNO) "
                       "VALUES ('P-01', '2026-02-01', 'P2')"));
    struct Durum {
        QString kod;
        // Chooses the action: true cancels the document, false deletes it.
        bool iptal;
        QString mesaj;
    };
    // Without the rights of 1111 nothing happens.
    for (const Durum& d : {Durum{QStringLiteral("P-02"), false, QStringLiteral("Silme")},
                           Durum{QStringLiteral("P-02"), true, QStringLiteral("Düzeltme")}})
        listedeYap(d.kod, [&](TfrmDokumanlar* w) { d.iptal ? w->iptal() : w->sil(); });
    // Four rows with IPTAL = 0 show that P-02 was neither deleted nor cancelled.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE IPTAL = 0")), 4);
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Hakkına Sahip Değilsiniz")).size(), 2);

    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET SIL = 1, DUZELT = 1 WHERE SICILNO = 'P1'"));
    // Drops the two refusals collected so far, so the checks below see only messages from the
    // deletes that follow.
    ui_->temizle();
    // Mirror rows are refused; a document other rows name is refused by the database; the rest go.
    listedeYap(QStringLiteral("P-03"), [](TfrmDokumanlar* w) { w->sil(); });
    listedeYap(QStringLiteral("P-04"), [](TfrmDokumanlar* w) { w->sil(); });
    listedeYap(QStringLiteral("P-01"), [](TfrmDokumanlar* w) { w->sil(); });
    EXPECT_TRUE(gosterildi(QStringLiteral("ancak süreç bölümünde silinebilir")));
    EXPECT_TRUE(gosterildi(QStringLiteral("ancak rapor bölümünde silinebilir")));
    // The single error is the database's refusal for P-01. The refusals for P-03 and P-04 are
    // plain messages and don't count as errors.
    EXPECT_EQ(ui_->hatalar().size(), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR")), 4);

    // Gives P-02 an archived version, so the delete has to clear DOKUMANREVIZE too and not just
    // the live row.
    sql(QStringLiteral(
        "INSERT INTO DOKUMANREVIZE (DOKUMANKODU, REVIZEID, REVIZYONNO) VALUES ('P-02', 2, 0)"));
    listedeYap(QStringLiteral("P-02"), [](TfrmDokumanlar* w) { w->sil(); });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE ID = 2")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZE")), 0);

    // Cancelling stamps the server's date and leaves the row, out of the list.
    QStringList liste;
    // The column is read while the list is still open, right after the cancel, so it also shows
    // that the list refreshes itself.
    listedeYap(QStringLiteral("P-01"), [&](TfrmDokumanlar* w) {
        w->iptal();
        liste = sutun(w->izgara(), 2);
    });
    // P-01 couldn't be deleted because another row names it, but it can be cancelled, since the
    // row stays in place and the reference still holds.
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE ID = 1 AND IPTAL = 1 AND IPTALTARIHI = "
                            "CURRENT_DATE")),
        1);
    EXPECT_FALSE(liste.contains(QStringLiteral("P-01")));
}

// While a revision request is open on a document, an edit, a revision and a delete of the list are
// refused (the request's completion would overwrite them) and nothing is written.
TEST_F(IlkNesilTest, AnOpenRevisionRequestStopsEditReviseAndDelete)
{
    // With YURURLUK and IPTAL both 0, this row counts as an open request on document 1.
    sql(QStringLiteral("INSERT INTO DOKUMANREVIZYON (DOKUMANID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, "
                       "FORMAT, YURURLUK, IPTAL) VALUES (1, 'P-01', 'PR', 'KAL', 0, 0, 0)"));
    // false runs the edit in place and true the revision; both must stop when the edit window
    // tries to save.
    for (const bool revize : {false, true})
        listedeYap(
            QStringLiteral("P-01"), [revize](TfrmDokumanlar* w) { revize ? w->revizyon() : w->duzenle(); },
            [](TfrmRevizeDokuman* r) {
                klavyeyle(r->dokumanAdi, QStringLiteral("Üzerine"));
                r->tamam();
                EXPECT_TRUE(r->isVisible()); // the user's text stays on screen
                r->iptal();
            });
    // With a Yes waiting, a declined question can't be the reason the document survives the
    // delete.
    ui_->cevaplar.push_back(QMessageBox::Yes);
    listedeYap(QStringLiteral("P-01"), [](TfrmDokumanlar* w) { w->sil(); });
    // One error each for the edit, the revision and the delete.
    EXPECT_EQ(ui_->hatalar().filter(QStringLiteral("Tamamlanmamış Bir Revizyon Talebi")).size(), 3);
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANADI FROM DOKUMANLAR WHERE ID = 1")).toString(),
              QStringLiteral("Doküman P-01"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZE")), 0);
    EXPECT_TRUE(editorAcilislari.isEmpty());
}

TEST_F(IlkNesilTest, ListOpensByFormatAndTheFollowUpShowsArchivedVersions)
{
    // The content is shown under the read right of the in-force list.
    girisYap(QStringLiteral("P1"), 1);
    // This right is what separates this case from the one below, where the same openings are
    // refused.
    okumaYetkisi(QStringLiteral("P1"));
    QStringList acilan;
    // The stub runs long after the loop has moved on, so it copies the class name; the result list
    // outlives it and is captured by reference.
    for (const QString& sinif : {QStringLiteral("TfrmFlowHyper"), QStringLiteral("TfrmCadDokuman")})
        ui_->pencereler[sinif] = [&acilan, sinif](QDialog* d) {
            acilan << QStringLiteral("%1:%2:%3")
                          .arg(sinif)
                          .arg(d->property("GirisModu").toInt())
                          .arg(d->property("KayitID").toInt());
            return 0;
        };
    // Starts as true, so the false expected below can only come from the window itself.
    bool ikinciCubukGorunur = true;
    ac<TfrmDokumanlar>(
        [&](TfrmDokumanlar* w) {
            // isVisibleTo asks whether the bar would show inside its window, whatever the state of
            // the window on screen. Entry mode 0 is the reading list, where the edit bar stays
            // hidden.
            ikinciCubukGorunur = w->duzenlemeCubugu()->isVisibleTo(w);
            // The report popup prints every document by code, not the list as filtered on screen.
            const auto* rapor = w->findChild<RaporMenusu*>();
            EXPECT_TRUE(rapor && rapor->veriKumeleri() == QList<kivra::db::DataSet*>{w->dtRapor});
            // The three codes have formats 0, 3 and 8, so each takes a different way: the editor,
            // TfrmCadDokuman and TfrmFlowHyper.
            for (const QString& kod :
                 {QStringLiteral("P-01"), QStringLiteral("P-02"), QStringLiteral("P-03")}) {
                satiraGit(w->izgara(), kod, 2);
                w->ac(w->liste()->currentRow());
            }
        },
        0);
    EXPECT_FALSE(ikinciCubukGorunur);
    // Reading from the list uses mode 22, where a revision uses 21 and an edit in place 41.
    EXPECT_EQ(editorAcilislari, QStringList{QStringLiteral("22:1")});
    // The process form shows the process of its row.
    EXPECT_EQ(acilan,
              (QStringList{QStringLiteral("TfrmCadDokuman:22:2"), QStringLiteral("TfrmFlowHyper:22:3")}));

    sql(QStringLiteral(
        "INSERT INTO DOKUMANREVIZE (ID, DOKUMANKODU, DOKUMANADI, REVIZEID, REVIZYONNO, FORMAT) "
        "VALUES (70, 'P-01', 'Eski', 1, 1, 0)"));
    QStringList surumler;
    ac<TfrmDokRevizyonTakip>([&](TfrmDokRevizyonTakip* w) {
        // Moving to document 1 brings up its archived versions, so it must come before the version
        // grid is read or a version is opened.
        w->dtDokuman->locate(QStringLiteral("ID"), 1);
        surumler = sutun(w->izgaraRevizyon, 1);
        w->surumAc(0);
    });
    EXPECT_EQ(surumler, QStringList{QStringLiteral("Eski")});
    // The editor gets the ID of the archive row, 70, and not document 1; mode 23 marks an archived
    // version.
    EXPECT_EQ(editorAcilislari.last(), QStringLiteral("23:70"));
}

// Without the read right of the in-force list neither the list (1110) nor its archive (1180) shows a
// document's content: the user is told and no editor opens.
TEST_F(IlkNesilTest, WithoutTheReadRightNoContentShows)
{
    // P1 logs in but is not given the read right, the one thing this case leaves out.
    girisYap(QStringLiteral("P1"), 1);
    sql(QStringLiteral(
        "INSERT INTO DOKUMANREVIZE (ID, DOKUMANKODU, DOKUMANADI, REVIZEID, REVIZYONNO, FORMAT) "
        "VALUES (70, 'P-01', 'Eski', 1, 1, 0)"));
    ac<TfrmDokumanlar>(
        [&](TfrmDokumanlar* w) {
            satiraGit(w->izgara(), QStringLiteral("P-01"), 2);
            w->ac(w->liste()->currentRow());
        },
        0);
    ac<TfrmDokRevizyonTakip>([&](TfrmDokRevizyonTakip* w) {
        w->dtDokuman->locate(QStringLiteral("ID"), 1);
        w->surumAc(0);
    });
    // One message comes from the list and one from the archive window. On failure the collected
    // messages are printed to show what appeared instead.
    EXPECT_EQ(ui_->gosterilenler.filter(dokuman::okumaYetkisiYokMesaji()).size(), 2)
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(editorAcilislari.isEmpty());
}

TEST_F(IlkNesilTest, OrganisationChartIsRegisteredWithTheTypeTemplateOnlyWhenAgreed)
{
    // The template body belongs to type PR, which the stub below picks, so it is the text expected
    // when the user agrees.
    sql(QStringLiteral("UPDATE DOKUMANTIPI SET SAYFA = 'şablon sayfası' WHERE DOKUMANTIPI = 'PR'"));
    // The type list and the group list answer with a pick.
    ui_->pencereler[QStringLiteral("TfrmDokumanGrup")] = [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanGrup*>(d);
        // The window called TfrmDokumanGrup hands back a type and TfrmDokumanTip a group,
        // crosswise to their names, so the two stubs must not be swapped. A pick is reported by
        // SecimOK together with the return value 1.
        w->DokumanTipi = QStringLiteral("PR");
        w->SecimOK = 1;
        return 1;
    };
    ui_->pencereler[QStringLiteral("TfrmDokumanTip")] = [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanTip*>(d);
        w->DokumanGrup = QStringLiteral("URT");
        w->SecimOK = 1;
        return 1;
    };
    struct Durum {
        QMessageBox::StandardButton cevap;
        QString kod;
        // The body expected in the stored row; a null QVariant means the template was declined and
        // DOKUMAN must stay null.
        QVariant govde;
    };
    for (const Durum& d : {Durum{QMessageBox::Yes, QStringLiteral("ORG-1"), QStringLiteral("şablon sayfası")},
                           Durum{QMessageBox::No, QStringLiteral("ORG-2"), QVariant()}}) {
        // Queued before the window opens, because the question about the template comes up while
        // the handler runs.
        ui_->cevaplar.push_back(d.cevap);
        auto* w = dmo_->form<TfrmYeniDokuman>();
        w->KayitID = 0;
        ac<TfrmYeniDokuman>(
            [&](TfrmYeniDokuman* y) {
                y->tipSec();
                y->grupSec();
                klavyeyle(y->findChild<QLineEdit*>(QStringLiteral("DOKUMANKODU")), d.kod);
                y->tamam();
            },
            1);
        // After a successful save the form keeps the new row's ID in KayitID. If the save was
        // refused it isn't above 0, and the assert prints the messages shown.
        const int id = w->KayitID;
        ASSERT_GT(id, 0) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        // Format -1 and the name "Organizasyon Şeması" are filled in by the window, since the
        // handler enters neither; the group URT comes from the pick.
        EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANKODU || ':' || FORMAT || ':' || DOKUMANGRUBU || ':' || "
                                       "DOKUMANADI FROM DOKUMANLAR WHERE ID = %1")
                            .arg(id))
                      .toString(),
                  d.kod + QStringLiteral(":-1:URT:Organizasyon Şeması"));
        const QVariant govde = deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE ID = %1").arg(id));
        // Null is compared separately because a null and an empty value both turn into an empty
        // string, which the next check couldn't tell apart.
        EXPECT_EQ(govde.isNull(), d.govde.isNull());
        EXPECT_EQ(govde.toString(), d.govde.toString());
    }
    // An existing chart row is edited, not added; its type change does not touch the body; İptal writes
    // nothing.
    const int id = sayi(QStringLiteral("SELECT ID FROM DOKUMANLAR WHERE DOKUMANKODU = 'ORG-2'"));
    auto* w = dmo_->form<TfrmYeniDokuman>();
    w->KayitID = id;
    ac<TfrmYeniDokuman>(
        [](TfrmYeniDokuman* y) {
            y->tipSec();
            klavyeyle(y->findChild<QLineEdit*>(QStringLiteral("DOKUMANADI")), QStringLiteral("Vazgeçildi"));
            y->iptal();
        },
        1);
    // iptal resets KayitID to 0, which tells the caller that nothing was saved.
    EXPECT_EQ(w->KayitID, 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANADI FROM DOKUMANLAR WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("Organizasyon Şeması"));
    EXPECT_TRUE(deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE ID = %1").arg(id)).isNull());
}

TEST_F(IlkNesilTest, ExternalDocumentsTakeDatesPersonAndRefuseADuplicateCode)
{
    ui_->pencereler[QStringLiteral("TfrmPersonelListe")] = [](QDialog* d) {
        auto* w = static_cast<KivraForm*>(d);
        // The person list is answered through properties set by name, so its class needn't be
        // included here; SecimOK is reached through KivraForm.
        w->setProperty("SicilNo", QStringLiteral("P3"));
        w->setProperty("Adi", QStringLiteral("Şükrü"));
        w->setProperty("Soyadi", QStringLiteral("Öztürk"));
        w->SecimOK = 1;
        return 1;
    };
    QStringList adlar;
    ac<TfrmDisKaynak>([&](TfrmDisKaynak* w) {
        auto* d = w->liste();
        ASSERT_TRUE(d->append());
        d->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("ISO-9001"));
        // Storing the row takes it out of insert state, so the Edit state checked below can only
        // come from picking the person.
        ASSERT_TRUE(kivra::db::postAlone(d));
        // A picked person puts a browsed row into edit.
        w->sorumluSec();
        EXPECT_EQ(d->state(), kivra::db::DataSet::Edit);
        ASSERT_TRUE(kivra::db::postAlone(d));
        adlar << d->text(QStringLiteral("ADI")) << d->text(QStringLiteral("SOYADI"));
        // A second row with the same code is refused and stays being edited.
        ASSERT_TRUE(d->append());
        d->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("ISO-9001"));
        EXPECT_FALSE(kivra::db::postAlone(d));
        EXPECT_TRUE(d->isEditing());
        // The refused row is dropped before the window closes, so it can't be stored or asked
        // about on the way out.
        d->cancel();
    });
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Şükrü"), QStringLiteral("Öztürk")}));
    // No date is typed here, so both come with the new row, 360 days apart: a check on 1 January
    // 2026 puts the next one on 27 December 2026.
    EXPECT_EQ(deger(QStringLiteral("SELECT TAKIPSORUMLUSU || ':' || DATEDIFF(DAY FROM SONKONTROLTARIHI TO "
                                   "GELECEKKONTROLTARIHI) FROM DOKUMANDISKAYNAK"))
                  .toString(),
              QStringLiteral("P3:360"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANDISKAYNAK")), 1);
    // The one error belongs to the duplicate code, so the first row and the picked person were
    // stored without any.
    EXPECT_EQ(ui_->hatalar().size(), 1);
}
