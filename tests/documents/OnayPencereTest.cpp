/*
 * Drives the windows of document approval (new document, inbox, step dialog, step log, history)
 * and checks what each leaves in the tables, on screen and in the recorded messages. A test first
 * writes its rows with plain SQL, then has a window opened and works on it in a lambda, and reads
 * the database back once the window is done. The session's person number in `dmo_` decides who is
 * acting, so tests change it between windows. `ui_` gathers the messages and holds the scripts for
 * dialogs that open inside another call; those scripts have to be registered before that call.
 */
#include "PencereTest.h"

#include "documents/workflow/TfrmDokumanYururluk.h"
#include "documents/workflow/TfrmGecmisSurec.h"
#include "documents/workflow/TfrmHistory.h"
#include "documents/workflow/TfrmKontrol.h"
#include "documents/workflow/TfrmYeniDokuman1.h"
#include "platform/widgets/BandedHeader.h"
#include "platform/widgets/DataGrid.h"
#include "tests/support/EkranGoruntusu.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

using kivra::db::DataSet;

// Signs P1 in for each test, after the base set-up because `dmo_` is used for it. P1 is the person
// of step 10 of PR/KAL, so he may create PR/KAL documents; a test that needs somebody else
// overwrites the number.
class OnayPencereTest : public PencereTest
{
protected:
    void SetUp() override
    {
        PencereTest::SetUp();
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    }
    // A document of PR/KAL with the given step fields (SQL literals).
    int dokuman(const QString& kod, const QString& surecNo, const QString& surecSicil,
                const QString& sonrakiNo, const QString& sonrakiSicil, int yururluk = 0, int iptal = 0)
    {
        // The four step fields go into the statement unquoted, so a text brings its own quotes
        // ("'P1'") and an absent value is the word NULL. The single `arg` calls fill %1 to %3 in
        // order, %1 in two places, and the last call fills %4 to %7 together; changing the order
        // of the calls would shift values into the wrong columns.
        sql(QStringLiteral(
                "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
                "FORMAT, YURURLUK, IPTAL, SURECNO, SURECSICILNO, SONRAKISURECNO, SONRAKISICILNO) VALUES "
                "('%1', 'PR', 'KAL', 'Ad %1', CURRENT_DATE, 0, %2, %3, %4, %5, %6, %7)")
                .arg(kod)
                .arg(yururluk)
                .arg(iptal)
                .arg(surecNo, surecSicil, sonrakiNo, sonrakiSicil));
        // The id is found again by code, so a code may be used only once within a test.
        return deger(QStringLiteral("SELECT ID FROM DOKUMANLAR WHERE DOKUMANKODU = '%1'").arg(kod)).toInt();
    }
};

// Every refusal of the new-document window leaves no row behind and says why.
// The bands over a grid's columns as "caption first-last"; the last band must end at the last column.
QStringList bantlar(kivra::widgets::DataGrid* g)
{
    // An empty list comes back when the grid has no banded header, so the caller's comparison
    // fails with a readable difference instead of a null pointer being followed.
    QStringList sonuc;
    auto* h = qobject_cast<kivra::widgets::BandedHeader*>(g->horizontalHeader());
    if (!h) return sonuc;
    for (const auto& b : h->bands())
        sonuc << QStringLiteral("%1 %2-%3").arg(b.caption).arg(b.first).arg(b.last);
    // Bands given as first-last leave columns uncovered if a column is added to the grid and the
    // bands are not. With a last band of 15-19 the header must have exactly 20 columns. `last()`
    // needs at least one band.
    EXPECT_EQ(h->bands().last().last, h->count() - 1);
    return sonuc;
}

TEST_F(OnayPencereTest, NewDocumentRefusalsLeaveNoRow)
{
    // The only row of the table during this test. The count therefore stays 1 after every refusal,
    // and its code VAR serves as the duplicate at the end.
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
        "FORMAT, YURURLUK, IPTAL) VALUES ('VAR', 'PR', 'KAL', 'Var olan', CURRENT_DATE, 0, 1, 0)"));
    // One refused attempt: the window's mode, the values typed and the complete list of messages
    // expected. A format of -1 means that no format button is pressed.
    struct Durum {
        const char* ad;
        int mod;
        QString tip, grup, kod, adi;
        int format;
        QStringList mesaj;
    };
    const QString eksik = QStringLiteral("Doldurulmamış Bölümler Mevcut.Eksik Bölümleri Lütfen Doldurunuz.");
    // PR/KAL with a code, a name and format 0 is accepted from P1, so a case departs from that
    // just where its refusal lies. Format 12 appears twice because both modes refuse it, each with
    // its own message. The last case expects two messages, in the order in which they are shown.
    const QList<Durum> durumlar{
        {"no name", 0, "PR", "KAL", "Y-1", "", 0, {eksik}},
        {"no format", 0, "PR", "KAL", "Y-1", "Ad", -1, {eksik}},
        {"no type", 1, "", "KAL", "Y-1", "Ad", 0, {eksik}},
        {"excel controlled",
         0,
         "PR",
         "KAL",
         "Y-1",
         "Ad",
         9,
         {"Yeni OLE.Excel Form Hazırlama Ancak Serbest Dokuman Hazırlama Bölümünden Yapılabilir..."}},
        {"word controlled",
         0,
         "PR",
         "KAL",
         "Y-1",
         "Ad",
         10,
         {"Yeni OLE.Word Form Hazırlama Ancak Serbest Dokuman Hazırlama Bölümünden Yapılabilir..."}},
        {"powerpoint controlled",
         0,
         "PR",
         "KAL",
         "Y-1",
         "Ad",
         12,
         {"Yeni OLE.Power Point Form Hazırlama Ancak Serbest Dokuman Hazırlama Bölümünden Yapılabilir..."}},
        {"powerpoint free",
         1,
         "PR",
         "KAL",
         "Y-1",
         "Ad",
         12,
         {"OLE P.Point Formatında Dokuman Hazırlanamaz..."}},
        {"no approval steps",
         0,
         "PR",
         "URT",
         "Y-1",
         "Ad",
         0,
         {"PR/URT Tip/Grup Dokuman Varyasyonu için Onay Süreci Tanımlanmamıştır..."}},
        {"not the first step's person",
         0,
         "TL",
         "KAL",
         "Y-1",
         "Ad",
         0,
         {" Bu Süreç İçin Yetkili Personel :P4 Sicil Nolu Kişi Görülmektedir.",
          "Bu Tipde ve Grupda Dokuman Hazırlamak İçin Yetkiniz Yoktur..."}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Messages pile up over the whole test, so they are cleared before each case; otherwise
        // the exact comparison below would also see those of the case before.
        ui_->temizle();
        ac<TfrmYeniDokuman1>(
            [&d](TfrmYeniDokuman1* w) {
                DataSet* ds = w->dtDokuman();
                // The window must already be on a new row when it shows, since the values are set
                // without an append here. A failed ASSERT leaves only this lambda; the checks
                // after the window still run.
                ASSERT_EQ(ds->state(), DataSet::Insert);
                ds->setValue(QStringLiteral("DOKUMANTIPI"), d.tip);
                ds->setValue(QStringLiteral("DOKUMANGRUBU"), d.grup);
                ds->setValue(QStringLiteral("DOKUMANKODU"), d.kod);
                ds->setValue(QStringLiteral("DOKUMANADI"), d.adi);
                // `button(-1)` would give a null pointer, so the case without a format skips the
                // call and leaves the group as the window showed it.
                if (d.format >= 0) w->formatSecimi()->button(d.format)->setChecked(true);
                w->tamam();
                EXPECT_TRUE(w->isVisible()) << "the window stays open";
                // A refusal must keep the typed row pending, so that the user can correct it and
                // press OK again.
                EXPECT_EQ(ds->state(), DataSet::Insert);
                w->iptal();
            },
            d.mod);
        EXPECT_EQ(mesajlar(), d.mesaj);
        // Counted after the cancel, so it covers both ways a row could slip in: the refused OK and
        // the closing of the window with a row still pending.
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR")).toInt(), 1);
    }
    // A code the database refuses keeps the row being edited and stores nothing.
    ui_->temizle();
    ac<TfrmYeniDokuman1>(
        [](TfrmYeniDokuman1* w) {
            // Everything is filled in validly here, so the window's own checks pass and the
            // refusal comes from storing the second VAR.
            DataSet* ds = w->dtDokuman();
            ds->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("PR"));
            ds->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
            ds->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("VAR"));
            ds->setValue(QStringLiteral("DOKUMANADI"), QStringLiteral("İkinci"));
            w->formatSecimi()->button(0)->setChecked(true);
            w->tamam();
            EXPECT_EQ(ds->state(), DataSet::Insert);
            w->iptal();
        },
        0);
    // A database refusal is recorded as an error, not as one of the window's messages; only its
    // presence is checked, not its wording.
    EXPECT_FALSE(ui_->hatalar().isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR")).toInt(), 1);
}

// A controlled document starts held by its creator; a free one starts in force without steps. The
// editor of the format opens on the new row in the mode of each.
TEST_F(OnayPencereTest, NewDocumentsAndTheirEditor)
{
    // Both are filled in later, when a window opens the editor, so they must outlive the windows.
    // -1 stands for an editor that was not opened.
    int editorModu = -1, editorKaydi = -1;
    editorYerine(editorModu, editorKaydi);
    // The two variables are not reset between the rounds. A stale value would still be noticed,
    // because mode 1 expects another editor mode and another id than mode 0 left behind.
    for (int mod : {0, 1}) {
        SCOPED_TRACE(mod);
        ac<TfrmYeniDokuman1>(
            [mod](TfrmYeniDokuman1* w) {
                EXPECT_EQ(w->windowTitle(), mod == 0 ? QStringLiteral("Yeni Dokuman Hazırlama")
                                                     : QStringLiteral("Serbest Dokuman Hazırlama"));
                DataSet* ds = w->dtDokuman();
                ds->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("PR"));
                ds->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
                ds->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("N-%1").arg(mod));
                ds->setValue(QStringLiteral("DOKUMANADI"), QStringLiteral("Yeni"));
                w->formatSecimi()->button(0)->setChecked(true);
                w->tamam();
                EXPECT_FALSE(w->isVisible());
            },
            mod);
        const int id =
            deger(QStringLiteral("SELECT ID FROM DOKUMANLAR WHERE DOKUMANKODU = 'N-%1'").arg(mod)).toInt();
        // A missing row reads as id 0; going on would only compare the fields of no document.
        ASSERT_GT(id, 0);
        // The editor has its own mode numbers: window mode 0 leads to editor mode 1, window mode 1
        // to editor mode 9.
        EXPECT_EQ(editorModu, mod == 0 ? 1 : 9);
        EXPECT_EQ(editorKaydi, id);
        // Six fields are compared as one text. COALESCE is needed because joining with a NULL
        // makes the whole text NULL. "0/10/P1/Hazırlayan/0/..." reads as: no step completed, step
        // 10 pending with P1 under that name, not in force. "0/0///1/..." has no pending step or
        // person and is in force.
        EXPECT_EQ(
            deger(QStringLiteral("SELECT COALESCE(SURECNO, 0) || '/' || COALESCE(SONRAKISURECNO, 0) || '/' "
                                 "|| COALESCE(SONRAKISICILNO, '') || '/' || COALESCE(SONRAKISURECTANIMI, '') "
                                 "|| '/' || YURURLUK || '/' || RENK FROM DOKUMANLAR WHERE ID = %1")
                      .arg(id))
                .toString(),
            mod == 0 ? QStringLiteral("0/10/P1/Hazırlayan/0/16777215") : QStringLiteral("0/0///1/16777215"));
    }
}

// The inbox lists what is pending, held drafts to everyone too (a document returned to its first step
// included), and opens a document only for the pending step's person, in the editor's approval mode.
TEST_F(OnayPencereTest, InboxFilterAndWhoMayOpen)
{
    // HELD has completed nothing and waits at step 10 for P1. PEND has step 10 done by P1 and
    // waits at 20 for P2. DONE has -1 as its next step and is in force. CANC has the same steps as
    // PEND, so only its cancel flag can keep it off the list.
    const int tutulan = dokuman(QStringLiteral("HELD"), "NULL", "NULL", "10", "'P1'");
    const int bekleyen = dokuman(QStringLiteral("PEND"), "10", "'P1'", "20", "'P2'");
    dokuman(QStringLiteral("DONE"), "35", "'P3'", "-1", "NULL", 1);
    dokuman(QStringLiteral("CANC"), "10", "'P1'", "20", "'P2'", 0, 1);
    int editorModu = -1, editorKaydi = -1;
    editorYerine(editorModu, editorKaydi);

    // P1 completed step 10 of PEND but is not the person of step 20, which shows that having
    // worked on a document earlier does not give the right to open it.
    ac<TfrmKontrol>([&](TfrmKontrol* w) {
        EXPECT_EQ(sutun(w->izgara(), 0), (QStringList{QStringLiteral("HELD"), QStringLiteral("PEND")}));
        EXPECT_EQ(bantlar(w->izgara()),
                  (QStringList{QStringLiteral("Dokuman 0-5"), QStringLiteral("Yayın-Revizyon 6-8"),
                               QStringLiteral("Tamamlanan Süreç 9-14"),
                               QStringLiteral("İşlem Görecek Süreç 15-19")}));
        satiraGit(w->izgara(), QStringLiteral("PEND"));
        w->dokumanAc();
    });
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Süreç Sorumlusu Tarafından İşleme Alınabilir...")});
    // Still -1: the refusal came before the editor was asked for, not after.
    EXPECT_EQ(editorModu, -1);

    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    ac<TfrmKontrol>([&](TfrmKontrol* w) {
        EXPECT_EQ(sutun(w->izgara(), 0), (QStringList{QStringLiteral("HELD"), QStringLiteral("PEND")}));
        // listed, but only its holder opens it
        ui_->temizle();
        satiraGit(w->izgara(), QStringLiteral("HELD"));
        w->dokumanAc();
        EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Süreç Sorumlusu Tarafından İşleme Alınabilir...")});
        satiraGit(w->izgara(), QStringLiteral("PEND"));
        // the pending step's name and the step completed, with the persons' names
        EXPECT_EQ(w->liste()->text(QStringLiteral("SONRAKISUREC")).trimmed(),
                  QStringLiteral("Kalite Kontrol Müdür"));
        EXPECT_EQ(w->liste()->text(QStringLiteral("SURECADI")).trimmed(), QStringLiteral("Ali"));
        // a cancel while the editor is open takes the row out when the list is read again
        sql(QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 1 WHERE ID = %1").arg(bekleyen));
        enter(w->izgara(), QStringLiteral("PEND"));
        EXPECT_EQ(sutun(w->izgara(), 0), QStringList{QStringLiteral("HELD")});
    });
    // Editor mode 2 is the approval mode, against 1 and 9 for the editor opened on a new document.
    EXPECT_EQ(editorModu, 2);
    EXPECT_EQ(editorKaydi, bekleyen);
    // its holder opens it
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    ac<TfrmKontrol>([&](TfrmKontrol* w) {
        satiraGit(w->izgara(), QStringLiteral("HELD"));
        w->dokumanAc();
    });
    // The id changes from PEND's to HELD's, which proves that this last window opened the editor
    // itself.
    EXPECT_EQ(editorKaydi, tutulan);
}

// The step dialog: Esc and "İptal" change nothing; a return at the first step keeps it open; a forward
// writes the content with the steps.
TEST_F(OnayPencereTest, StepDialog)
{
    // Must come before the first `devret`, since `adimDiyaloglari()` is followed as a pointer. The
    // test ends by setting it to null so that the dialogs do not stay installed.
    gecerlilikAdimlariniKur();
    const int id = dokuman(QStringLiteral("D-1"), "NULL", "NULL", "10", "'P1'");
    dokuman::EditorDevri devri;
    devri.tablo = QStringLiteral("DOKUMANLAR");
    devri.id = id;
    devri.girisModu = 1;
    devri.format = 0;
    devri.icerik.insert(QStringLiteral("DOKUMAN"), QStringLiteral("gövde"));
    // Stands in for the signing of the content: it appends the step number and the person, so
    // "gövde" signed at step 10 by P1 becomes "gövde|10:P1". It changes a copy, so `devri` keeps
    // the unsigned text and can be handed over again.
    devri.imzala = [](const QHash<QString, QVariant>& i, int no, const QString& sicil) {
        QHash<QString, QVariant> r = i;
        r[QStringLiteral("DOKUMAN")] =
            i.value(QStringLiteral("DOKUMAN")).toString() + QStringLiteral("|%1:%2").arg(no).arg(sicil);
        return r;
    };
    const auto adimlar = [this, id] {
        return deger(QStringLiteral("SELECT COALESCE(SURECNO, 0) || '/' || SONRAKISURECNO || '/' || "
                                    "COALESCE(DOKUMAN, '') FROM DOKUMANLAR WHERE ID = %1")
                         .arg(id))
            .toString();
    };
    // Reads "0/10/" here: nothing completed, step 10 pending, no content. Both abandoned dialogs
    // below must leave exactly this.
    const QString once = adimlar();

    // Esc
    ui_->ekran(QStringLiteral("TfrmDokumanYururluk"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanYururluk*>(d);
        // The flag is already 1 while the dialog shows and drops to 0 when it is left without OK,
        // so it means something only after the dialog has closed.
        EXPECT_EQ(w->OnayOK, 1);
        EXPECT_EQ(w->tamamDugmesi()->objectName(), QStringLiteral("cxEdit"));
        // Typed so that the next showing can prove that the memo is emptied.
        w->aciklama()->setPlainText(QStringLiteral("yazdım"));
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->OnayOK, 0);
    });
    // The same dialog object serves every showing; that is why its return choice survives to the
    // next one and why its flag can be read after `devret`.
    auto* pencere = dmo_->form<TfrmDokumanYururluk>();
    dokuman::DevirSonucu s = dokuman::adimDiyaloglari()->devret(devri);
    EXPECT_FALSE(s.onaylandi);
    EXPECT_EQ(adimlar(), once);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY")).toInt(), 0);

    // a return in mode 1 is refused and the dialog stays open; "İptal" then leaves it
    ui_->ekran(QStringLiteral("TfrmDokumanYururluk"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanYururluk*>(d);
        EXPECT_TRUE(w->aciklama()->toPlainText().isEmpty()) << "every showing starts with an empty memo";
        w->R->button(1)->setChecked(true);
        w->tamamDugmesi()->click();
        EXPECT_TRUE(w->isVisible());
        // The refused return leaves the dialog open, and `devret` comes back only when it is
        // closed.
        w->iptalDugmesi()->click();
    });
    s = dokuman::adimDiyaloglari()->devret(devri);
    EXPECT_FALSE(s.onaylandi);
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Ilk Süreç Olduğu İçin İade Edilemez....")});
    EXPECT_EQ(adimlar(), once);

    // the creator forwards: content, signature and steps in one go
    ui_->ekran(QStringLiteral("TfrmDokumanYururluk"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanYururluk*>(d);
        EXPECT_EQ(w->R->checkedId(), 1) << "the choice is kept between showings";
        // Forward has to be chosen again, as the return from the last showing is still selected.
        w->R->button(0)->setChecked(true);
        w->aciklama()->setPlainText(QStringLiteral("gönderiyorum"));
        w->tamamDugmesi()->click();
        EXPECT_FALSE(w->isVisible());
    });
    s = dokuman::adimDiyaloglari()->devret(devri);
    EXPECT_TRUE(s.onaylandi);
    EXPECT_TRUE(s.iletildi);
    EXPECT_EQ(pencere->OnayOK, 1);
    // From "0/10/" to "10/20/...": the pending step 10 has become the completed one, 20 is now
    // pending, and the content was signed with the step just completed, not with the next.
    EXPECT_EQ(adimlar(), QStringLiteral("10/20/gövde|10:P1"));
    EXPECT_EQ(deger(QStringLiteral("SELECT ACIKLAMA FROM DOKUMANHISTRORY")).toString(),
              QStringLiteral("gönderiyorum"));

    // the same hand-over again (a second window of the same person): refused, nothing written; the
    // creator's editor is told so and stays open with what he typed
    devri.okunanAdim = {{QStringLiteral("SURECNO"), QVariant()},
                        {QStringLiteral("SONRAKISURECNO"), 10},
                        {QStringLiteral("SONRAKISICILNO"), QStringLiteral("P1")},
                        {QStringLiteral("YURURLUK"), 0},
                        {QStringLiteral("IPTAL"), 0}};
    // `okunanAdim` still describes the document as first read, nothing completed and 10 pending,
    // while the row now stands at 10/20. The hand-over is refused because of this difference, even
    // though the dialog itself is confirmed.
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmDokumanYururluk"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanYururluk*>(d);
        w->R->button(0)->setChecked(true);
        w->tamamDugmesi()->click();
    });
    s = dokuman::adimDiyaloglari()->devret(devri);
    EXPECT_FALSE(s.onaylandi);
    EXPECT_FALSE(s.iletildi);
    EXPECT_EQ(mesajlar(), QStringList{dokuman::SurecMotoru::degismisMesaji()});
    // Had the content been written again, a signature would have been added or the steps moved on;
    // the text shows neither.
    EXPECT_EQ(adimlar(), QStringLiteral("10/20/gövde|10:P1"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY")).toInt(), 1);
    dokuman::adimDiyaloglariniKur(nullptr);
}

// The step-log viewer and the history select by document or by revision request, never mixing them.
TEST_F(OnayPencereTest, LogsByDocumentOrRevision)
{
    const int a = dokuman(QStringLiteral("A"), "10", "'P1'", "20", "'P2'");
    const int b = dokuman(QStringLiteral("B"), "10", "'P1'", "20", "'P2'");
    // a revision request whose id is the same number as document A's
    sql(QStringLiteral(
            "INSERT INTO DOKUMANREVIZYON (ID, DOKUMANID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, "
            "DOKUMANADI, FORMAT, SICILNO, TARIH, YURURLUK, IPTAL) VALUES (%1, %2, 'A', 'PR', 'KAL', 'Ad "
            "A', 0, 'P3', CURRENT_DATE, 0, 0)")
            .arg(a)
            .arg(b));
    // The column name is a parameter, so a log row belongs either to a document or to a revision
    // request and the other column is left unset.
    const auto log = [this](const QString& kolon, int id, const QString& satir) {
        sql(QStringLiteral(
                "INSERT INTO DOKUMANHISTRORY (%1, SICILNO, SURECACIKLAMA, SURECOK, BEKLEME, IADE) VALUES "
                "(%2, 'P1', '%3', 0, 0, 0)")
                .arg(kolon)
                .arg(id)
                .arg(satir));
    };
    log(QStringLiteral("DOKUMANID"), a, QStringLiteral("a1"));
    log(QStringLiteral("DOKUMANID"), a, QStringLiteral("a2"));
    log(QStringLiteral("DOKUMANID"), b, QStringLiteral("b1"));
    // Carries the same number as a1 and a2 but in the other column. A selection by number alone
    // would show all three together.
    log(QStringLiteral("REVIZYONID"), a, QStringLiteral("r1"));

    const auto goruntule = [this](int mod, int id) {
        QStringList satirlar;
        // The window object is reused, so the id of the other kind is set to 0 each time;
        // otherwise the one from the call before would remain.
        auto* g = dmo_->form<TfrmGecmisSurec>();
        g->DokumanKayitID = mod == 0 ? id : 0;
        g->RevizyonKayitID = mod == 1 ? id : 0;
        ac<TfrmGecmisSurec>(
            [&satirlar](TfrmGecmisSurec* w) {
                EXPECT_TRUE(w->liste()->isReadOnly());
                satirlar = sutun(w->izgara(), 5);
            },
            mod);
        return satirlar;
    };
    EXPECT_EQ(goruntule(0, a), (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
    EXPECT_EQ(goruntule(1, a), QStringList{QStringLiteral("r1")});
    // An id without log rows must give an empty list, not the whole log.
    EXPECT_EQ(goruntule(0, 999), QStringList{});

    ac<TfrmHistory>([&](TfrmHistory* w) {
        EXPECT_EQ(w->sekmeler()->currentIndex(), 0);
        const QStringList gecmisBantlari{QStringLiteral("Kimden 0-4"), QStringLiteral("Kime 5-7"),
                                         QStringLiteral("Hikaye 8-12")};
        EXPECT_EQ(bantlar(w->dokumanGecmisIzgarasi()), gecmisBantlari);
        EXPECT_EQ(bantlar(w->revizyonGecmisIzgarasi()), gecmisBantlari);
        EXPECT_EQ(bantlar(w->revizyonIzgarasi()),
                  (QStringList{QStringLiteral("Talep 0-3"), QStringLiteral("Dokuman 4-8"),
                               QStringLiteral("Revizyon 9-13"), QStringLiteral("Sonuç 14-17")}));
        // Nothing is reloaded by hand: moving to another document must by itself change the log
        // beside it.
        satiraGit(w->dokumanIzgarasi(), QStringLiteral("A"));
        EXPECT_EQ(sutun(w->dokumanGecmisIzgarasi(), 8),
                  (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
        satiraGit(w->dokumanIzgarasi(), QStringLiteral("B"));
        EXPECT_EQ(sutun(w->dokumanGecmisIzgarasi(), 8), QStringList{QStringLiteral("b1")});
        EXPECT_EQ(w->dtRevizyonlar()->rowCount(), 1);
        // The request belongs to document B, yet its log is r1 and not b1, because this grid
        // follows the request's own id.
        EXPECT_EQ(sutun(w->revizyonGecmisIzgarasi(), 8), QStringList{QStringLiteral("r1")});
        // Esc does not close the history
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
    });
}

// Pictures of the windows as a user sees them, kept in the build folder's artifacts.
TEST_F(OnayPencereTest, Screenshots)
{
    auto kaydet = [](QWidget* w, const char* ad) {
        w->move(0, 0);
        ekranVeGoruntusu(w, ad, 50);
    };
    const int a = dokuman(QStringLiteral("PR-001"), "10", "'P1'", "20", "'P2'");
    dokuman(QStringLiteral("PR-002"), "NULL", "NULL", "10", "'P1'");
    // A row with both persons, both steps and a remark, so that the columns of the log are filled
    // in the pictures.
    sql(QStringLiteral(
            "INSERT INTO DOKUMANHISTRORY (DOKUMANID, SICILNO, SUREC, SURECSIRANO, SONRAKISICILNO, "
            "SONRAKISUREC, SONRAKISURECNO, SURECACIKLAMA, ACIKLAMA, SURECOK, BEKLEME, IADE) VALUES (%1, "
            "'P1', 'Hazırlayan', 10, 'P2', 'Kalite Kontrol Müdür', 20, 'Kalite Kontrol Müdür SÜRECİNE "
            "İLETİLMİŞTİR...', 'İlk gönderim', 0, 0, 0)")
            .arg(a));
    ac<TfrmYeniDokuman1>(
        [&](TfrmYeniDokuman1* w) {
            w->dtDokuman()->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("PR"));
            w->dtDokuman()->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
            w->dtDokuman()->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("PR-003"));
            w->dtDokuman()->setValue(QStringLiteral("DOKUMANADI"), QStringLiteral("Satın Alma Prosedürü"));
            w->formatSecimi()->button(0)->setChecked(true);
            kaydet(w, "onay-yeni-dokuman");
            // Cancelled after the picture, so PR-003 is not stored and does not appear in the
            // inbox pictured next.
            w->iptal();
        },
        0);
    ac<TfrmKontrol>([&](TfrmKontrol* w) { kaydet(w, "onay-kontrol"); });
    auto* g = dmo_->form<TfrmGecmisSurec>();
    g->DokumanKayitID = a;
    ac<TfrmGecmisSurec>([&](TfrmGecmisSurec* w) { kaydet(w, "onay-gecmis-surec"); }, 0);
    ac<TfrmHistory>([&](TfrmHistory* w) { kaydet(w, "onay-history"); });
    gecerlilikAdimlariniKur();
    // Registered before `devret`, which shows the dialog and waits for it; the script takes the
    // picture and then cancels, so nothing is handed over.
    ui_->ekran(QStringLiteral("TfrmDokumanYururluk"), [&](QDialog* d) {
        kaydet(d, "onay-yururluk");
        static_cast<TfrmDokumanYururluk*>(d)->iptalDugmesi()->click();
    });
    // No content and no signing function are given, as the dialog is cancelled before either would
    // be needed.
    dokuman::EditorDevri devri;
    devri.tablo = QStringLiteral("DOKUMANLAR");
    devri.id = a;
    devri.girisModu = 2;
    dokuman::adimDiyaloglari()->devret(devri);
    dokuman::adimDiyaloglariniKur(nullptr);
}
