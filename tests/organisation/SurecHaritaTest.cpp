/*
 * Tests the process map, which shows one stored chart per process and follows the process data set
 * as it moves. The fixture stores two small charts, and the tests compare the stored bytes or
 * reload them to tell a change on screen from a saved one. In design mode the chart is written
 * when the map leaves it or when the editor is confirmed; in view mode it is not written at all.
 * Links are set through a picker and opened by the format of the document they name, and the last
 * test takes pictures of the windows.
 */
#include "OrgTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "app/AltSistemler.h"
#include "organisation/TfrmSurec.h"
#include "organisation/TfrmSurecTanimla.h"
#include "organisation/rules/SurecBaglanti.h"
#include "platform/diagram/DiagramEditor.h"
#include "shell/AltSistemKaydi.h"
#include "shell/Dmo.h"
#include "shell/Uygulama.h"

#include <QMenu>
#include <QSqlQuery>
#include <QTabWidget>

using namespace kivra::diagram;

namespace
{
// Builds a chart of two connected shapes and returns its saved form. The text goes on the first
// shape, so a test can tell by it which process is displayed; the second shape always carries the
// same text.
QByteArray sema(const QString& metin)
{
    DiagramScene s;
    auto* a = s.addBlock(Shape::Rectangle, QRectF(10, 10, 100, 50), metin);
    auto* b = s.addBlock(Shape::Diamond, QRectF(10, 120, 100, 60), QStringLiteral("Karar"));
    s.addConnector(a, b);
    return s.save();
}
} // namespace

// Adds two processes, A-1 and B-2, each with a chart that bears its own code.
class SurecHaritaTest : public OrgTest
{
protected:
    void SetUp() override
    {
        OrgTest::SetUp();
        // Registers the subsystems' forms, because linked shapes open their targets by form name.
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
        altSistemleriKaydet(kayit);
        // The type and the group are stored before the processes that name them.
        sql(QStringLiteral("INSERT INTO DOKUMANTIPI (DOKUMANTIPI) VALUES ('PR')"));
        sql(QStringLiteral("INSERT INTO DOKUMANGRUP (DOKUMANGRUP) VALUES ('KL')"));
        for (const char* kod : {"A-1", "B-2"}) {
            QSqlQuery q(dmo_->pData());
            // The chart is binary data, so it is bound as a parameter and not written into the SQL
            // text.
            q.prepare(QStringLiteral(
                "INSERT INTO SURECLER (SURECKODU, DOKUMANADI, DOKUMANTIPI, DOKUMANGRUBU, "
                "YAYINTARIHI, DIAGRAM, RENK) VALUES (?, ?, 'PR', 'KL', '2024-01-01', ?, 255)"));
            q.addBindValue(QString::fromLatin1(kod));
            q.addBindValue(QStringLiteral("Süreç ") + QString::fromLatin1(kod));
            q.addBindValue(sema(QString::fromLatin1(kod)));
            ASSERT_TRUE(q.exec());
        }
    }
    // Reads the chart from the table and not from the form, so a change that exists only on screen
    // does not show up here.
    QByteArray diyagram(const char* kod)
    {
        return deger(QStringLiteral("SELECT DIAGRAM FROM SURECLER WHERE SURECKODU = '%1'")
                         .arg(QLatin1String(kod)))
            .toByteArray();
    }
    // Sets the mode before the showing, and registers act before showModal, which returns only
    // after the form has closed.
    void goster(int mod, const std::function<void(TfrmSurec*)>& act)
    {
        auto* w = dmo_->form<TfrmSurec>();
        w->GirisModu = mod;
        ui_->ekran(QStringLiteral("TfrmSurec"), [&](QDialog*) { act(w); });
        dmo_->ui().showModal(w);
    }
    // Links the first shape of the current chart to a code through the picker.
    void bagla(TfrmSurec* w, const QString& kod)
    {
        // The link goes to the selected shape, so the selection must be made before the picker
        // opens.
        w->sema()->blocks().first()->setSelected(true);
        ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog* d) {
            // Stands in for a user's choice: the code is put on the picker as a property, and then
            // the picker is closed as confirmed.
            d->setProperty("BaglantiKodu", kod);
            static_cast<KivraForm*>(d)->secimTamam();
        });
        w->baglantiKur();
    }
};

TEST_F(SurecHaritaTest, DesignModeStoresTheChartItLeavesAndViewModeNever)
{
    const QByteArray ilkA = diyagram("A-1");
    goster(TfrmSurec::Izleme, [&](TfrmSurec* w) {
        EXPECT_FALSE(w->dizayn->isVisible());
        EXPECT_FALSE(w->sil->isVisible());
        EXPECT_EQ(w->dtSurecler->text(QStringLiteral("SURECKODU")), QStringLiteral("A-1"));
        EXPECT_EQ(w->sema()->blocks().size(), 2);
        // The colour is stored as a number with red in the lowest byte, so 255 means pure red.
        EXPECT_EQ(w->sema()->background(), QColor(255, 0, 0));
        // Nothing can be linked or written here, and moving on stores nothing.
        bagla(w, QStringLiteral("X"));
        // Changes the shape on screen directly, past the form's own guards, so that a store on
        // moving would show up in the comparison below.
        w->sema()->blocks().first()->text = QStringLiteral("ekranda değişti");
        w->dtSurecler->next();
        EXPECT_EQ(w->dtSurecler->text(QStringLiteral("SURECKODU")), QStringLiteral("B-2"));
        EXPECT_EQ(w->sema()->blocks().first()->text, QStringLiteral("B-2"));
    });
    // Compares the raw bytes, so even rewriting the chart with other content would be noticed.
    EXPECT_EQ(diyagram("A-1"), ilkA);

    goster(TfrmSurec::Tasarim, [&](TfrmSurec* w) {
        EXPECT_TRUE(w->dizayn->isVisible());
        // A cancelled pick leaves the shape as it was.
        w->sema()->blocks().first()->setSelected(true);
        ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog* d) { d->reject(); });
        w->baglantiKur();
        EXPECT_TRUE(w->sema()->blocks().first()->link.isEmpty());
        EXPECT_FALSE(w->sema()->blocks().first()->font.underline());
        bagla(w, QStringLiteral("DK-7"));
        EXPECT_EQ(w->sema()->blocks().first()->link, QStringLiteral("DK-7"));
        EXPECT_EQ(diyagram("A-1"), ilkA) << "stored when the map moves on";
        // Moving to the next process is what stores the chart being left.
        w->dtSurecler->next();
    });
    DiagramScene okunan;
    // Loads the stored bytes into a fresh scene, which proves that link and underline survive
    // saving and loading.
    ASSERT_TRUE(okunan.load(diyagram("A-1")));
    EXPECT_EQ(okunan.blocks().first()->link, QStringLiteral("DK-7"));
    EXPECT_TRUE(okunan.blocks().first()->font.underline());
    EXPECT_EQ(deger(QStringLiteral("SELECT RENK FROM SURECLER WHERE SURECKODU = 'A-1'")).toInt(), 255);
    // The fixture leaves this column unset, so its content must have been written together with
    // the chart.
    EXPECT_FALSE(
        deger(QStringLiteral("SELECT PRINT FROM SURECLER WHERE SURECKODU = 'A-1'")).toByteArray().isEmpty());
}

// Makes the same change in the editor twice, rejecting it first and accepting it then, so that
// only the way of closing decides what is stored.
TEST_F(SurecHaritaTest, DesignEditorStoresOnlyWhenConfirmedAndZoomStopsAtTen)
{
    const QByteArray ilk = diyagram("A-1");
    goster(TfrmSurec::Tasarim, [&](TfrmSurec* w) {
        ui_->ekran(QStringLiteral("kivra::diagram::DiagramEditorDialog"), [&](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Diagram Editörü"));
            auto* e = static_cast<DiagramEditorDialog*>(d)->editor();
            e->view()->change([&] { e->diagram()->addBlock(Shape::Star, QRectF(200, 10, 50, 50)); });
            d->reject();
        });
        w->dizayn->trigger();
        EXPECT_EQ(diyagram("A-1"), ilk);
        ui_->ekran(QStringLiteral("kivra::diagram::DiagramEditorDialog"), [&](QDialog* d) {
            auto* e = static_cast<DiagramEditorDialog*>(d)->editor();
            e->view()->change([&] { e->diagram()->addBlock(Shape::Star, QRectF(200, 10, 50, 50)); });
            d->accept();
        });
        w->dizayn->trigger();
        DiagramScene s;
        ASSERT_TRUE(s.load(diyagram("A-1")));
        // The two shapes of the fixture and the one added star; the star from the rejected round
        // must not be among them.
        EXPECT_EQ(s.blocks().size(), 3);

        // Each step is 10 points, so from 100 the ninth step reaches 10 and the tenth already has
        // to stay there.
        for (int i = 0; i < 10; ++i)
            w->kucult->trigger();
        EXPECT_EQ(w->zoom(), 10);
        w->kucult->trigger();
        EXPECT_EQ(w->zoom(), 10);
        w->gercekBoyut->trigger();
        EXPECT_EQ(w->zoom(), 100);
        EXPECT_TRUE(w->gorunum()->isFitted());
        w->buyult->trigger();
        EXPECT_EQ(w->zoom(), 110);
    });
}

// Answers the question with No and then with Yes, and afterwards repeats the attempts without the
// rights to delete and change.
TEST_F(SurecHaritaTest, DeleteIsAskedGoesWithItsMirrorAndIsGuardedByDesignRights)
{
    goster(TfrmSurec::Tasarim, [&](TfrmSurec* w) {
        ui_->cevaplar.push_back(QMessageBox::No);
        w->sil->trigger();
        EXPECT_EQ(w->dtSurecler->rowCount(), 2);
        ui_->cevaplar.push_back(QMessageBox::Yes);
        w->sil->trigger();
        EXPECT_EQ(w->dtSurecler->rowCount(), 1);
    });
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("soru: Süreci Silmek İstiyorsunuz.  Eminmisiniz ?")));
    // The fixture wrote only to SURECLER, so the document rows counted here are kept in step with
    // it; the one for A-1 must go and the one for B-2 must stay.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE DOKUMANKODU = 'A-1'")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE DOKUMANKODU = 'B-2'")).toInt(), 1);

    dmo_->Oturum.SuperKullanici = 0;
    // Takes away the delete and change rights on form 2911 only after the superuser flag is off.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET SIL = 0, DUZELT = 0 WHERE FORMID = 2911"));
    goster(TfrmSurec::Tasarim, [&](TfrmSurec* w) {
        // Yes is queued so that only the missing right, and not a negative answer, can keep the
        // row.
        ui_->cevaplar.push_back(QMessageBox::Yes);
        w->sil->trigger();
        EXPECT_EQ(w->dtSurecler->rowCount(), 1);
        ui_->temizle();
        w->dizayn->trigger();
        // The recorder notes opened windows as "pencere:" entries, so a missing entry proves that
        // the editor never appeared.
        EXPECT_FALSE(
            ui_->gosterilenler.contains(QStringLiteral("pencere: kivra::diagram::DiagramEditorDialog")));
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SURECLER")).toInt(), 1);
}

// Checks the mapping from format to target on its own first, and then follows real links through
// the form to see that the target gets the right code and mode.
TEST_F(SurecHaritaTest, LinkedShapesOpenWhatTheirDocumentsFormatSays)
{
    using H = surec::BaglantiHedefi;
    struct Satir {
        const char* format;
        H::Tur tur;
        const char* pencere;
        int mod;
        // Tell which key the target is opened with: the document's id, the process's id or the
        // document code.
        bool dokumanId, surecId, kod;
    };
    // Format 8 leads to the process form in mode 11, while 2, 6 and 7 open their forms by document
    // id in mode 22. The blanks after the 8 are intended: a padded value must be recognised too.
    const Satir tablo[] = {
        {"", H::Hicbiri, "", 0, false, false, false},
        {"-1", H::OrgSema, "", 0, false, false, false},
        {"0", H::Pencere, "TfrmHyper", 0, false, false, true},
        {"1", H::Hicbiri, "", 0, false, false, false},
        {"2", H::Pencere, "TfrmFotoDokuman", 22, true, false, false},
        {"3", H::Hicbiri, "", 0, false, false, false},
        {"4", H::Hicbiri, "", 0, false, false, false},
        {"5", H::Hicbiri, "", 0, false, false, false},
        {"6", H::Pencere, "TfrmFlowHyper", 22, true, false, false},
        {"7", H::Pencere, "TfrmPDF", 22, true, false, false},
        {"8      ", H::Pencere, "TfrmFlowHyper", 11, false, true, true},
        {"11", H::Rapor, "", 0, false, false, false},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.format);
        const H h = surec::baglantiHedefi(QString::fromLatin1(s.format));
        EXPECT_EQ(h.tur, s.tur);
        EXPECT_EQ(h.pencere, QString::fromLatin1(s.pencere));
        EXPECT_EQ(h.girisModu, s.mod);
        EXPECT_EQ(h.kayitDokumanId, s.dokumanId);
        EXPECT_EQ(h.kayitSurecId, s.surecId);
        EXPECT_EQ(h.dokumanKoduIle, s.kod);
    }

    // A shape linked to another process opens its process form with that process.
    goster(TfrmSurec::Tasarim, [&](TfrmSurec* w) {
        bagla(w, QStringLiteral("B-2"));
        ui_->temizle();
        QString kod;
        int mod = 0;
        ui_->ekran(QStringLiteral("TfrmFlowHyper"), [&](QDialog* d) {
            // Form values are read as properties by name, so the test needs no knowledge of the
            // target's class.
            kod = d->property("DokumanKodu").toString();
            mod = d->property("GirisModu").toInt();
        });
        w->baglantiyiIzle(w->sema()->blocks().first());
        EXPECT_EQ(kod, QStringLiteral("B-2"));
        // The same mode as in the table's row for format 8.
        EXPECT_EQ(mod, 11);
        // A shape without a link ignores the double click.
        ui_->temizle();
        // The last shape is the diamond, which bagla() never links because it always takes the
        // first one.
        w->baglantiyiIzle(w->sema()->blocks().last());
        EXPECT_TRUE(ui_->gosterilenler.isEmpty());
    });

    // The organisation chart's entry opens the chart in view mode, though it was last opened to edit.
    sql(QStringLiteral("INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                       "YAYINTARIHI, FORMAT) VALUES ('ORG', 'PR', 'KL', 'Organizasyon', '2024-01-01', -1)"));
    // Leaves edit mode behind on the shared chart form, so the 0 expected below has to be set by
    // whoever opens it.
    dmo_->formlar().instance(QStringLiteral("TfrmOrgSema"))->setProperty("GirisModu", 2);
    goster(TfrmSurec::Tasarim, [&](TfrmSurec* w) {
        bagla(w, QStringLiteral("ORG"));
        // Starts at a value no opening gives, so the check also fails if the chart is never shown.
        int mod = -1;
        ui_->ekran(QStringLiteral("TfrmOrgSema"),
                   [&](QDialog* d) { mod = d->property("GirisModu").toInt(); });
        w->baglantiyiIzle(w->sema()->blocks().first());
        EXPECT_EQ(mod, 0);
    });
}

// Pictures of the process windows as a user sees them, kept in the build folder's artifacts.
TEST_F(SurecHaritaTest, Screenshots)
{
    // Prepares the application object before the windows are shown, so that the pictures match
    // what a user sees.
    uygulamayiHazirla(*qApp);
    auto kaydet = [](QWidget* w, const char* ad) { EXPECT_TRUE(ekranGoruntusu(w, QLatin1String(ad))); };
    goster(TfrmSurec::Tasarim, [&](TfrmSurec* w) { kaydet(w, "surec-harita"); });
    // The definition form is opened by record id, so the id is looked up from the code.
    const int id = deger(QStringLiteral("SELECT ID FROM SURECLER WHERE SURECKODU = 'A-1'")).toInt();
    auto* e = dmo_->form<TfrmSurecTanimla>();
    e->GirisModu = TfrmSurecTanimla::Duzenle;
    e->KayitID = id;
    ui_->ekran(QStringLiteral("TfrmSurecTanimla"), [&](QDialog*) {
        kaydet(e, "surec-tanim");
        // Page numbers start at 0, so this is the third page.
        e->sayfalar()->setCurrentIndex(2);
        kaydet(e, "surec-tanim-girdiler");
    });
    dmo_->ui().showModal(e);
}
