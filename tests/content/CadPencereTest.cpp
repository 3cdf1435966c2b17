/*
 * Drives the CAD document windows as a user would, against a database row and real DXF files. A
 * test picks a mode through GirisModu and the row through KayitID, registers a callback under the
 * dialog's class name with ui_->ekran, then calls showModal. The callback runs while the window is
 * open, so checks inside it see the live window, while checks after showModal see what was left in
 * the database. Answers to message boxes are queued in ui_->cevaplar before the question can come
 * up.
 */
#include "IcerikTest.h"
#include "documents/content/TfmLayers.h"
#include "documents/content/TfrmCadAktarim.h"
#include "documents/content/TfrmCadDokuman.h"
#include "documents/content/TfrmCadDokuman1.h"
#include "documents/content/rules/CadYolu.h"
#include "documents/workflow/rules/EditorDevri.h"
#include "platform/cad/DrawingView.h"
#include "shell/Uygulama.h"
#include "tests/support/EkranGoruntusu.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace
{

QString ornekCizim()
{
    return QStringLiteral(KIVRA_TESTS_DIR "/platform/data/her-varlik.dxf");
}

} // namespace

// The expected numbers belong to the sample drawing: two layouts, four layers, 17 top-level
// entities, extents of 100 by 50 units. Adding an entity to her-varlik.dxf or changing the order
// breaks the checks that index into it, such as the circle at position 3.
class CadPencereTest : public IcerikTest
{
protected:
    // The base SetUp runs before anything that uses the test database or the home folder. The
    // folder is made before the copy because QFile::copy creates no directories and would return
    // false.
    void SetUp() override
    {
        IcerikTest::SetUp();
        dokumanEkle(61, QStringLiteral("TR-061"), {}, 3);
        QDir().mkpath(evKlasoru() + QStringLiteral("/cizim"));
        cizim_ = evKlasoru() + QStringLiteral("/cizim/pafta.dxf");
        QFile::copy(ornekCizim(), cizim_);
    }
    // Reads the path straight from the table, so a check sees what was written and not what the
    // window remembers. The table name goes into the SQL text because it cannot be a bound
    // parameter.
    QString yol(int id, const QString& tablo = QStringLiteral("DOKUMANLAR"))
    {
        return deger(QStringLiteral("SELECT DOKUMANYOLU FROM %1 WHERE ID = %2").arg(tablo).arg(id))
            .toString();
    }
    QString cizim_;
};

TEST_F(CadPencereTest, OpeningStoresThePathAtOnceAndTheModesDecideWhatIsShown)
{
    // Stands in for the step dialog: it answers with sonuc and notes the handovers in devirler. It
    // is created before the window is shown so that the first close already finds it.
    AdimYerine akis;
    auto* w = dmo_->form<TfrmCadDokuman1>();
    ASSERT_EQ(dmo_->formlar().instance(QStringLiteral("TfrmCadDokuman1")), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("AutoCAD Dosyası(*.DWG)"));
    // Mode 1: no drawing on show; the opened one is stored before the step dialog, whose cancel keeps
    // the window open and the path stored.
    w->GirisModu = 1;
    w->KayitID = 61;
    bool acikKaldi = false;
    // Registered before showModal, which blocks until the window closes. An ASSERT inside the
    // callback returns from the lambda alone; the test body after showModal still runs.
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog* p) {
        EXPECT_FALSE(w->gorunum()->hasDrawing());
        EXPECT_TRUE(w->eylem(QStringLiteral("ac"))->isEnabled());
        EXPECT_FALSE(w->eylem(QStringLiteral("yazdir"))->isEnabled());
        ASSERT_TRUE(w->dosyaAc(cizim_));
        EXPECT_EQ(yol(61), cizim_);
        EXPECT_TRUE(w->gorunum()->isCad());
        // The capitals are for display: pafta.dxf is shown as PAFTA.DXF, while the column keeps
        // the path as it was chosen.
        EXPECT_EQ(w->dosyaMetni(), QStringLiteral("PAFTA.DXF"));
        EXPECT_TRUE(w->sureMetni().contains(QLatin1Char(':')));
        EXPECT_TRUE(w->eylem(QStringLiteral("yazdir"))->isEnabled());
        EXPECT_TRUE(w->sayfalar()->isTabVisible(1));
        // With the first value false the close is refused, so visibility is read right after that
        // reject. With true the next reject goes through and ends showModal. Both attempts hand
        // over to the step, hence the two entries expected in devirler.
        akis.sonuc = {false, false};
        p->reject();
        acikKaldi = p->isVisible();
        akis.sonuc = {true, false};
        p->reject();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(acikKaldi);
    ASSERT_EQ(akis.devirler.size(), 2);
    EXPECT_EQ(akis.devirler[0].format, 3);
    EXPECT_EQ(akis.devirler[0].girisModu, 1);
    EXPECT_EQ(yol(61), cizim_);

    // Mode 3 shows the stored drawing and opens nothing.
    w->GirisModu = 3;
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog*) {
        EXPECT_TRUE(w->gorunum()->isCad());
        EXPECT_FALSE(w->eylem(QStringLiteral("ac"))->isEnabled());
        EXPECT_FALSE(w->dosyaAc(cizim_));
        EXPECT_EQ(w->yerlesimler()->count(), 2);
    });
    dmo_->ui().showModal(w);

    // Mode 8 shows no drawing; closing without opening one keeps the old path.
    w->GirisModu = 8;
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"),
               [&](QDialog*) { EXPECT_FALSE(w->gorunum()->hasDrawing()); });
    dmo_->ui().showModal(w);
    EXPECT_EQ(yol(61), cizim_);
}

TEST_F(CadPencereTest, PathsAreRefusedWholeAndResolvedInsideTheDocumentFolder)
{
    QString hata;
    EXPECT_TRUE(icerik::cadYoluSigar(QString(121, QLatin1Char('a')), &hata));
    EXPECT_FALSE(icerik::cadYoluSigar(QString(122, QLatin1Char('a')), &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("121")));
    // A row gives a stored path, the document folder and the expected file; an empty result means
    // refused. alt/../a.dxf is tidied to /dok/a.dxf and stays inside the folder, while
    // alt/../../disari.dxf goes up once more than it went down, lands beside /dok and is refused.
    // An absolute path is returned as it stands although it lies outside /dok; a relative one
    // without a folder has nothing to rest on.
    const struct {
        const char* saklanan;
        const char* klasor;
        const char* beklenen;
    } durumlar[] = {
        {"/mutlak/a.dxf", "/dok", "/mutlak/a.dxf"},
        {"alt/a.dxf", "/dok", "/dok/alt/a.dxf"},
        {"alt/../a.dxf", "/dok", "/dok/a.dxf"},
        {"../disari.dxf", "/dok", ""},
        {"alt/../../disari.dxf", "/dok", ""},
        {"a.dxf", "", ""},
        {"", "/dok", ""},
    };
    for (const auto& d : durumlar) {
        hata.clear();
        EXPECT_EQ(icerik::cadDosyasi(QLatin1String(d.saklanan), QLatin1String(d.klasor), &hata),
                  QLatin1String(d.beklenen))
            << d.saklanan;
    }

    // A chosen path longer than the column is refused and the old path stays.
    const QString uzunKlasor = evKlasoru() + QLatin1Char('/') + QString(120, QLatin1Char('k'));
    // The name alone carries the path over the limit: a slash, 120 letters and /a.dxf make 127
    // characters before the home folder is counted. A single name of 120 letters is still short
    // enough for common file systems, so the folder can really be made.
    QDir().mkpath(uzunKlasor);
    const QString uzun = uzunKlasor + QStringLiteral("/a.dxf");
    QFile::copy(ornekCizim(), uzun);
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DOKUMANYOLU = ? WHERE ID = 61"), {cizim_});
    auto* w = dmo_->form<TfrmCadDokuman1>();
    w->GirisModu = 9;
    w->KayitID = 61;
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog*) {
        EXPECT_FALSE(w->dosyaAc(uzun));
        // A refused path must leave the view empty too, or the user would look at a drawing the
        // row does not point to.
        EXPECT_FALSE(w->gorunum()->hasDrawing());
        // A drawing family this system cannot read is refused with the way out.
        QFile dwg(evKlasoru() + QStringLiteral("/cizim/eski.dwg"));
        ASSERT_TRUE(dwg.open(QIODevice::WriteOnly));
        dwg.write("AC1015");
        dwg.close();
        EXPECT_FALSE(w->dosyaAc(dwg.fileName()));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(yol(61), cizim_);
    EXPECT_TRUE(gosterildi(QStringLiteral("121 karakterden uzun")));
    EXPECT_TRUE(gosterildi(QStringLiteral("DXF olarak kaydedip")));
}

TEST_F(CadPencereTest, LayersDialogCancelGivesEveryFlagBackAndOkKeepsThem)
{
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DOKUMANYOLU = ? WHERE ID = 61"), {cizim_});
    auto* w = dmo_->form<TfrmCadDokuman1>();
    w->GirisModu = 3;
    w->KayitID = 61;
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog*) {
        const int once = w->gorunum()->scene().items.size();
        // The pointer is kept through both showings of the layers window, which edits this drawing
        // in place. duvar is a copy by value, so it still holds the original flags after the
        // clicks.
        kivra::cad::Drawing* d = w->gorunum()->drawing();
        const kivra::cad::Layer duvar = *d->layer(QStringLiteral("DUVAR"));
        TfmLayers* k = w->katmanPenceresi();
        // A fixed answer in place of the colour picker, so a click on the colour cell does not
        // wait for input.
        k->renkSec = [](const QColor&) { return QColor(0x12, 0x34, 0x56); };
        ui_->ekran(QStringLiteral("TfmLayers"), [&](QDialog* p) {
            EXPECT_EQ(k->windowTitle(), QStringLiteral("Layers"));
            ASSERT_EQ(k->liste()->rowCount(), 4);
            EXPECT_EQ(k->liste()->item(1, TfmLayers::Ad)->text(), QStringLiteral("DUVAR"));
            k->hucreTikla(1, TfmLayers::Acik);
            k->hucreTikla(1, TfmLayers::Donuk);
            k->hucreTikla(1, TfmLayers::Cizim);
            k->hucreTikla(1, TfmLayers::Renk);
            k->hucreTikla(2, TfmLayers::Acik); // the hidden layer shown
            // Every change shows at once: the wall layer's line and block gone, the hidden circle back.
            EXPECT_EQ(w->gorunum()->scene().items.size(), once - 3 + 1);
            p->reject();
        });
        w->eylem(QStringLiteral("katmanlar"))->trigger();
        const kivra::cad::Layer geri = *d->layer(QStringLiteral("DUVAR"));
        EXPECT_EQ(geri.on, duvar.on);
        EXPECT_EQ(geri.frozen, duvar.frozen);
        EXPECT_EQ(geri.plot, duvar.plot);
        // Picking a colour also sets this flag, so a cancel that put back the colour alone would
        // not restore the layer.
        EXPECT_EQ(geri.hasTrueColor, duvar.hasTrueColor);
        EXPECT_EQ(geri.color, duvar.color);
        EXPECT_FALSE(d->layer(QStringLiteral("GIZLI"))->on);
        EXPECT_EQ(w->gorunum()->scene().items.size(), once);
        // OK keeps the colour, and the bounds stay for the next opening.
        k->move(37, 41);
        ui_->ekran(QStringLiteral("TfmLayers"), [&](QDialog* p) {
            // The renkSec set above is still in place, so the same colour comes back and is now
            // kept. The first scene item then takes it on, as it is drawn in its layer's colour.
            k->hucreTikla(1, TfmLayers::Renk);
            p->accept();
        });
        w->eylem(QStringLiteral("katmanlar"))->trigger();
        EXPECT_TRUE(d->layer(QStringLiteral("DUVAR"))->hasTrueColor);
        EXPECT_EQ(QColor(w->gorunum()->scene().items[0].color), QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(k->pos(), QPoint(37, 41));
    });
    dmo_->ui().showModal(w);
}

TEST_F(CadPencereTest, CurvePartsGridStructureAndKeys)
{
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DOKUMANYOLU = ? WHERE ID = 61"), {cizim_});
    auto* w = dmo_->form<TfrmCadDokuman1>();
    w->GirisModu = 3;
    w->KayitID = 61;
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog*) {
        QLineEdit* daire = w->daireParcalari();
        // Inside this callback the name hides the fixture's yaz, which writes to the database.
        // Selecting first makes the typed text replace the old one; keyClicks with an empty string
        // would send no key, so emptying the box needs a Backspace.
        auto yaz = [&](const QString& metin) {
            daire->selectAll();
            if (metin.isEmpty())
                QTest::keyClick(daire, Qt::Key_Backspace);
            else
                QTest::keyClicks(daire, metin);
        };
        // A circle drawn in n straight parts has n + 1 points: 8 parts give 9 and 2 give 3. The
        // scene is fetched anew on each call, so no reference to an earlier list is held.
        auto daireNoktalari = [&] { return w->gorunum()->scene().items[3].points.size(); };
        w->eylem(QStringLiteral("parcaliYay"))->trigger();
        yaz(QStringLiteral("8"));
        EXPECT_EQ(daireNoktalari(), 9);
        // Two parts is the lowest count, and 1 is replaced by 2 as it is typed. Keys arrive one by
        // one, so the 12 typed later passes through 1 as well. A letter also ends at 2.
        yaz(QStringLiteral("1"));
        EXPECT_EQ(daire->text(), QStringLiteral("2"));
        EXPECT_EQ(daireNoktalari(), 3);
        yaz(QStringLiteral("12"));
        yaz(QStringLiteral("x"));
        EXPECT_EQ(daire->text(), QStringLiteral("2"));
        EXPECT_EQ(daireNoktalari(), 3);
        yaz(QString());
        EXPECT_EQ(daire->text(), QString());
        EXPECT_EQ(daireNoktalari(), 3); // an empty box changes nothing

        // The grid follows the columns count while it is down.
        w->eylem(QStringLiteral("grid"))->setChecked(true);
        w->sutunSayisi()->setValue(4);
        EXPECT_TRUE(w->gorunum()->grid);
        EXPECT_EQ(w->gorunum()->gridColumns, 4);

        // Keypad keys zoom on the drawing page only.
        QApplication::setActiveWindow(w);
        w->gorunum()->setFocus();
        // Read and not assumed, so the check holds for whatever zoom the window opened with: plus
        // doubles it.
        const double z = w->gorunum()->zoom();
        QTest::keyClick(w->gorunum(), Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_DOUBLE_EQ(w->gorunum()->zoom(), 2 * z);
        // Ctrl with the asterisk goes to true size, where the zoom is 1 and the birebir action has
        // nothing left to do. Minus with Shift then changes nothing, so the modifiers are part of
        // what a key means here.
        QTest::keyClick(w->gorunum(), Qt::Key_Asterisk, Qt::KeypadModifier | Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(w->gorunum()->zoom(), 1);
        EXPECT_FALSE(w->eylem(QStringLiteral("birebir"))->isEnabled());
        QTest::keyClick(w->gorunum(), Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier);
        EXPECT_DOUBLE_EQ(w->gorunum()->zoom(), 1);

        // The structure: one row per entity, the vertices under their polyline, the source lines.
        w->sayfalar()->setCurrentIndex(1);
        QTreeWidget* agac = w->agac();
        ASSERT_EQ(agac->topLevelItemCount(), 17);
        EXPECT_EQ(agac->topLevelItem(2)->childCount(), 3);
        agac->setCurrentItem(agac->topLevelItem(3));
        EXPECT_TRUE(w->kaynak()->toPlainText().contains(QStringLiteral("CIRCLE")));
        agac->expandItem(agac->topLevelItem(9)); // the block's entities on demand
        EXPECT_EQ(agac->topLevelItem(9)->childCount(), 2);
        agac->setFocus();
        QTest::keyClick(agac, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_DOUBLE_EQ(w->gorunum()->zoom(), 1);

        // Closing comes last because it takes away the drawing, the structure tab and the actions
        // that need a drawing, which the steps above rely on.
        w->kapat();
        EXPECT_FALSE(w->gorunum()->hasDrawing());
        EXPECT_FALSE(w->sayfalar()->isTabVisible(1));
        EXPECT_FALSE(w->eylem(QStringLiteral("kapat"))->isEnabled());
        EXPECT_FALSE(w->eylem(QStringLiteral("yazdir"))->isEnabled());
        EXPECT_FALSE(w->eylem(QStringLiteral("gorunenKaydet"))->isEnabled());
    });
    dmo_->ui().showModal(w);
}

TEST_F(CadPencereTest, PrintingFitsThePageOrKeepsTrueSizeAndTheVisibleAreaIsExported)
{
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DOKUMANYOLU = ? WHERE ID = 61"), {cizim_});
    auto* w = dmo_->form<TfrmCadDokuman1>();
    w->GirisModu = 3;
    w->KayitID = 61;
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog*) {
        QPrinter yazici(QPrinter::HighResolution);
        // PDF output needs no printer on the machine. Resolution and orientation are set before
        // pageRect is asked, because the rectangle in device pixels follows from both.
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(evKlasoru() + QStringLiteral("/sigdir.pdf"));
        yazici.setResolution(600);
        yazici.setPageOrientation(QPageLayout::Landscape);
        const QSizeF sayfa = yazici.pageRect(QPrinter::DevicePixel).size();
        // The drawing measures 100 by 50 units and the smaller ratio wins, so neither side runs
        // off the page. A page of 6000 by 4000 dots would give 60 and 80, hence 60 dots per unit.
        EXPECT_DOUBLE_EQ(w->sayfayaSigdir(yazici), qMin(sayfa.width() / 100, sayfa.height() / 50));
        QPrinter birebir(QPrinter::HighResolution);
        birebir.setOutputFormat(QPrinter::PdfFormat);
        birebir.setOutputFileName(evKlasoru() + QStringLiteral("/birebir.pdf"));
        birebir.setResolution(600);
        EXPECT_DOUBLE_EQ(w->birebirYazdir(birebir), 600 / 25.4); // millimetres: dots per millimetre
        EXPECT_EQ(birebir.docName(), QStringLiteral("CAD Image VCL printing 1:1"));
        EXPECT_GT(QFileInfo(evKlasoru() + QStringLiteral("/birebir.pdf")).size(), 500);

        // The save writes the format chosen, and only those it offers.
        w->gorunum()->zoomIn();
        for (const char* ad : {"gorunen.svg", "gorunen.pdf", "gorunen.png", "gorunen.jpg"}) {
            const QString dosya = evKlasoru() + QLatin1Char('/') + QLatin1String(ad);
            EXPECT_TRUE(w->gorunenAlaniKaydet(dosya)) << ad;
            QFile f(dosya);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ad;
            // Eight bytes are enough to tell the formats apart by their signatures, so a file with
            // the right name but the wrong content fails.
            const QByteArray bas = f.read(8);
            if (QByteArray(ad).endsWith("svg")) {
                EXPECT_TRUE(bas.startsWith("<?xml"));
            }
            if (QByteArray(ad).endsWith("pdf")) {
                EXPECT_TRUE(bas.startsWith("%PDF"));
            }
            if (QByteArray(ad).endsWith("png")) {
                // The hex escape ends before P, which is no hex digit. A letter from A to F in
                // that place would be drawn into the escape, and the literal would have to be
                // split.
                EXPECT_TRUE(bas.startsWith("\x89PNG"));
            }
            if (QByteArray(ad).endsWith("jpg")) {
                EXPECT_TRUE(bas.startsWith("\xff\xd8"));
            }
        }
        // A name without an extension takes it from the chosen filter, so adsiz becomes adsiz.png.
        // For a format not on offer the call returns false and leaves no file behind.
        EXPECT_TRUE(
            w->gorunenAlaniKaydet(evKlasoru() + QStringLiteral("/adsiz"), QStringLiteral("PNG (*.png)")));
        EXPECT_TRUE(QFileInfo::exists(evKlasoru() + QStringLiteral("/adsiz.png")));
        EXPECT_FALSE(w->gorunenAlaniKaydet(evKlasoru() + QStringLiteral("/eski.emf")));
        EXPECT_FALSE(QFileInfo::exists(evKlasoru() + QStringLiteral("/eski.emf")));
    });
    dmo_->ui().showModal(w);
}

TEST_F(CadPencereTest, LoadingCanBeCancelledFromTheProgressWindow)
{
    // DXF text is pairs of lines, a group code and its value: 0 starts an entity, 8 names its
    // layer, 10 and 20 are x and y. The 30000 points, at x = 0 to 29999, make the load long enough
    // for a cancel to arrive while it is still running.
    QByteArray buyuk = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < 30000; ++i)
        buyuk += "  0\nPOINT\n  8\n0\n 10\n" + QByteArray::number(i) + "\n 20\n0\n";
    buyuk += "  0\nENDSEC\n  0\nEOF\n";
    const QString dosya = evKlasoru() + QStringLiteral("/cizim/buyuk.dxf");
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(buyuk);
    f.close();
    auto* w = dmo_->form<TfrmCadDokuman1>();
    w->GirisModu = 9;
    w->KayitID = 61;
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog*) {
        // dosyaAc blocks this callback, so the click has to come from within the load. The timer
        // is queued first and fires once the loading lets events through. With w as its context
        // object, it is dropped if the window is destroyed.
        QTimer::singleShot(0, w, [w] {
            ASSERT_NE(w->aktarimPenceresi(), nullptr);
            EXPECT_TRUE(w->aktarimPenceresi()->isVisible());
            w->aktarimPenceresi()->iptalDugmesi()->click();
        });
        EXPECT_FALSE(w->dosyaAc(dosya));
        EXPECT_FALSE(w->gorunum()->hasDrawing());
        EXPECT_FALSE(w->aktarimPenceresi()->isVisible());
        // No timer is pending now, so the load runs to its end; the earlier cancel must not be
        // remembered.
        EXPECT_TRUE(w->dosyaAc(dosya)); // a second try goes through
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("iptal")));
    EXPECT_EQ(yol(61), dosya);
}

TEST_F(CadPencereTest, FirstGenerationKeepsACopyShownWhenTheFileIsGone)
{
    // The viewer settings come from the user's configuration folder.
    {
        // The inner block closes the ini file, and so flushes it, before the window is made.
        QDir().mkpath(QFileInfo(CadPenceresi::ayarDosyasi()).absolutePath());
        QFile ini(CadPenceresi::ayarDosyasi());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nUse SHX=true\nSHX search paths=/yazi\nSHX default path=/yazi/v\n");
    }
    auto* w = dmo_->form<TfrmCadDokuman>();
    w->GirisModu = 41;
    w->KayitID = 61;
    ui_->ekran(QStringLiteral("TfrmCadDokuman"), [&](QDialog*) {
        EXPECT_TRUE(w->ayarlar().shxKullan);
        EXPECT_EQ(w->ayarlar().shxAramaYollari, QStringLiteral("/yazi"));
        // This name does not appear in the ini text above, so it is the value used when the
        // settings give none.
        EXPECT_EQ(w->ayarlar().shxVarsayilanYazi, QStringLiteral("simplex.shx"));
        ASSERT_TRUE(w->dosyaAc(cizim_));
        EXPECT_FALSE(w->onizleme().isNull());
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("Değişiklikler Kayıt Edilmiştir...")));
    // Its position is kept under 10004.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FORMPOSITION WHERE FORMNO = 10004")).toInt(), 1);
    // cizim_ is a byte copy of the sample, so the original can serve as the reference: RESIM keeps
    // the file itself, not a picture made from it.
    QFile asil(ornekCizim());
    ASSERT_TRUE(asil.open(QIODevice::ReadOnly));
    EXPECT_EQ(deger(QStringLiteral("SELECT RESIM FROM DOKUMANLAR WHERE ID = 61")).toByteArray(),
              asil.readAll());
    EXPECT_EQ(yol(61), cizim_);

    // The file gone: no message, the copy is what is shown; mode 22 opens nothing.
    ui_->temizle();
    // With the file removed, the copy in RESIM is what remains to show. It arrives as a picture:
    // hasDrawing is true while isCad is false.
    QFile::remove(cizim_);
    w->GirisModu = 22;
    ui_->ekran(QStringLiteral("TfrmCadDokuman"), [&](QDialog*) {
        EXPECT_FALSE(w->onizleme().isNull());
        EXPECT_TRUE(w->gorunum()->hasDrawing());
        EXPECT_FALSE(w->gorunum()->isCad());
        EXPECT_FALSE(w->eylem(QStringLiteral("ac"))->isEnabled());
        EXPECT_FALSE(w->dosyaAc(ornekCizim()));
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->hatalar().isEmpty());

    // A stored extension in capitals names no drawing type: no preview.
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DOKUMANYOLU = ? WHERE ID = 61"),
        {evKlasoru() + "/cizim/PAFTA.DXF"});
    // Mode 22, row 61 and the copy in RESIM are unchanged. What differs is the extension in the
    // stored path, so the type is decided by a case-sensitive look at it.
    ui_->ekran(QStringLiteral("TfrmCadDokuman"), [&](QDialog*) {
        EXPECT_TRUE(w->onizleme().isNull());
        EXPECT_FALSE(w->gorunum()->hasDrawing());
    });
    dmo_->ui().showModal(w);
}

// Pictures of the windows as a user sees them, kept in the build folder's artifacts.
TEST_F(CadPencereTest, Screenshots)
{
    uygulamayiHazirla(*qApp);
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DOKUMANYOLU = ? WHERE ID = 61"), {cizim_});
    auto* w = dmo_->form<TfrmCadDokuman1>();
    w->GirisModu = 3;
    w->KayitID = 61;
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog*) {
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("cad-cizim")));
        w->eylem(QStringLiteral("grid"))->setChecked(true);
        w->eylem(QStringLiteral("siyahZemin"))->trigger();
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("cad-izgara"), 40));
        w->sayfalar()->setCurrentIndex(1);
        w->agac()->setCurrentItem(w->agac()->topLevelItem(11));
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("cad-yapi"), 40));
        // The layers window is captured from its own callback, since the action below shows it
        // modally and returns after it has closed.
        TfmLayers* k = w->katmanPenceresi();
        ui_->ekran(QStringLiteral("TfmLayers"),
                   [&](QDialog*) { EXPECT_TRUE(ekranGoruntusu(k, QStringLiteral("cad-katmanlar"), 40)); });
        w->sayfalar()->setCurrentIndex(0);
        w->eylem(QStringLiteral("katmanlar"))->trigger();
    });
    dmo_->ui().showModal(w);
}

// The open dialogs of both windows start in the document folder, which a new installation has yet to
// make; a first-generation window without a row starts there too.
TEST_F(CadPencereTest, OpenDialogsStartInTheDocumentFolder)
{
    dmo_->Oturum.DOKUMANPATH = evKlasoru() + QStringLiteral("/RIDARi7/DOKUMAN");
    // Guards the premise: had the folder been there already, the later check that it exists would
    // say nothing about it being made.
    ASSERT_FALSE(QDir(dmo_->Oturum.DOKUMANPATH).exists());
    AdimYerine akis;
    akis.sonuc = {true, false};
    auto* ikinci = dmo_->form<TfrmCadDokuman1>();
    ikinci->GirisModu = 1;
    ikinci->KayitID = 61;
    ui_->ekran(QStringLiteral("TfrmCadDokuman1"), [&](QDialog* p) {
        EXPECT_EQ(ikinci->acmaYeri(), dmo_->Oturum.DOKUMANPATH);
        EXPECT_TRUE(QDir(dmo_->Oturum.DOKUMANPATH).exists());
        p->reject();
    });
    dmo_->ui().showModal(ikinci);
    auto* ilk = dmo_->form<TfrmCadDokuman>();
    ilk->GirisModu = 22;
    // The start folder has to come from the session's DOKUMANPATH here, as there is no record to
    // take a path from.
    ilk->KayitID = 999;
    ui_->ekran(QStringLiteral("TfrmCadDokuman"),
               [&](QDialog*) { EXPECT_EQ(ilk->acmaYeri(), dmo_->Oturum.DOKUMANPATH); });
    dmo_->ui().showModal(ilk);
}
