/*
 * Tests the two picture windows against rows of DOKUMANLAR: opening files, storing on close, view
 * modes, a damaged picture and printing. A test writes a row, sets GirisModu and KayitID on the
 * window, registers a callback with ui_->ekran under the window's class name and calls showModal,
 * which runs the callback while the window is up. Checks inside the callback look at the live
 * window; checks after showModal read the row back, so they also cover what closing did. Mode,
 * record id and callback therefore have to be in place before showModal.
 */
#include "IcerikTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "documents/workflow/rules/EditorDevri.h"

#include "documents/content/ResimPenceresi.h"
#include "platform/imaging/PictureFile.h"
#include "platform/imaging/PictureView.h"
#include "platform/pdf/PdfDocument.h"

#include <QAction>
#include <QBuffer>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QSlider>
#include <QToolBar>

using namespace kivra::imaging;

namespace
{
// Takes the place of the step dialogs for as long as it lives. devret counts its calls and answers
// with what sonuc holds at that moment, so a test can change the answer between two attempts to
// close.
class AdimCevabi : public dokuman::AdimDiyaloglari
{
public:
    AdimCevabi() { dokuman::adimDiyaloglariniKur(this); }
    // The constructor installs a pointer to this local object, so it has to be taken back here; a
    // later close would otherwise call into a dead object.
    ~AdimCevabi() override { dokuman::adimDiyaloglariniKur(nullptr); }
    dokuman::DevirSonucu sonuc;
    int sayi = 0;
    dokuman::DevirSonucu devret(const dokuman::EditorDevri& d) override
    {
        ++sayi;
        EXPECT_EQ(d.format, 2);
        return sonuc;
    }
};

// The default 60 x 40 is the size the print test calculates with, so another default would move
// the picture's edges away from its sample points.
QByteArray resimVerisi(QColor renk, const char* bicim, QSize boyut = {60, 40})
{
    QImage im(boyut, QImage::Format_RGB32);
    im.fill(renk);
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    im.save(&b, bicim);
    return veri;
}

VectorObject kutu(int id)
{
    VectorObject o;
    o.id = id;
    o.kind = ObjectKind::Box;
    o.box = QRect(2, 2, 20, 10);
    return o;
}
} // namespace

class ResimBelgeTest : public IcerikTest
{
protected:
    // An empty optional means that the stored bytes do not decode as a picture.
    std::optional<PictureFile> kayitli(int id)
    {
        return decodePicture(
            deger(QStringLiteral("SELECT DIAGRAM FROM DOKUMANLAR WHERE ID = %1").arg(id)).toByteArray());
    }
    // The undecoded bytes, for checks that a row was not touched. They also show a re-encoding
    // that decodes to the same picture, and they can be compared when the picture is unreadable.
    QByteArray ham(int id)
    {
        return deger(QStringLiteral("SELECT DIAGRAM FROM DOKUMANLAR WHERE ID = %1").arg(id)).toByteArray();
    }
    // A picture row holding one box.
    void resimliDokuman(int id)
    {
        dokumanEkle(id, QStringLiteral("RS-%1").arg(id), {}, 2);
        PictureFile p;
        p.jpeg = resimVerisi(Qt::blue, "JPG");
        p.objects = {kutu(1)};
        yaz(QStringLiteral("UPDATE DOKUMANLAR SET DIAGRAM = ? WHERE ID = ?"), {encodePicture(p), id});
    }
    // Leaving the function destroys f, which flushes and closes the file, so the caller gets the
    // path of a complete file. A file of the same name is overwritten.
    QString dosya(const QString& ad, const QByteArray& veri)
    {
        const QString yol = evKlasoru() + QLatin1Char('/') + ad;
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(veri);
        return yol;
    }
};

TEST_F(ResimBelgeTest, OpeningAFileStoresItAtOnceAndAnUnreadableOneChangesNothing)
{
    resimliDokuman(80);
    auto* w = qobject_cast<TfrmFotoDokuman1*>(dmo_->formlar().instance(QStringLiteral("TfrmFotoDokuman1")));
    ASSERT_NE(w, nullptr);
    const QByteArray jpg = resimVerisi(Qt::green, "JPG", {30, 20});
    w->GirisModu = 1;
    w->KayitID = 80;
    ui_->ekran(QStringLiteral("TfrmFotoDokuman1"), [&](QDialog*) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Vektörel Dokuman"));
        EXPECT_EQ(w->resim()->objects().size(), 1);
        // Taken before the bad file is tried, so the comparison below covers the JPEG and the
        // vector objects together.
        const QByteArray once = ham(80);
        EXPECT_FALSE(w->dosyaAc(dosya(QStringLiteral("bozuk.png"), "png degil")));
        EXPECT_EQ(ham(80), once);
        EXPECT_EQ(w->resim()->objects().size(), 1);
        // The row is read while the window is still open, which shows that dosyaAc itself stores
        // and not the close. A failed ASSERT in here leaves just the lambda; the test goes on
        // after showModal.
        ASSERT_TRUE(w->dosyaAc(dosya(QStringLiteral("yeni.jpg"), jpg)));
        const auto p = kayitli(80);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->jpeg, jpg); // the JPEG file as it was
        // The box drawn on the old picture does not carry over to the new one.
        EXPECT_TRUE(p->objects.isEmpty());
        // Another kind of image is stored as a JPEG picture.
        ASSERT_TRUE(w->dosyaAc(dosya(QStringLiteral("yeni.png"), resimVerisi(Qt::yellow, "PNG", {16, 12}))));
        // 16 x 12 can only come from the PNG, as the JPEG stored just before is 30 x 20.
        EXPECT_EQ(QImage::fromData(kayitli(80)->jpeg, "JPG").size(), QSize(16, 12));
    });
    dmo_->ui().showModal(w);
}

// Shows one window three times over row 81: mode off, mode switched on, and mode still on from the
// show before. Each show reads the row anew, so a box left unstored by the first does not turn up
// in the second.
TEST_F(ResimBelgeTest, ChangeModeDecidesWhatClosingStores)
{
    resimliDokuman(81);
    AdimCevabi akis;
    auto* w = dmo_->form<TfrmFotoDokuman1>();
    w->GirisModu = 2;
    w->KayitID = 81;

    // Drawn while the mode is off: not stored by closing.
    ui_->ekran(QStringLiteral("TfrmFotoDokuman1"), [&](QDialog* p) {
        EXPECT_FALSE(w->degisiklikModuAcik());
        w->resim()->addObject(kutu(5));
        akis.sonuc = {true, false};
        p->reject();
    });
    dmo_->ui().showModal(w);
    // The one object is the box from resimliDokuman. Box 5 is gone although the step dialog was
    // confirmed.
    EXPECT_EQ(kayitli(81)->objects.size(), 1);

    // Switched on: a box drawn with the mouse and an ellipse are stored, also when the step dialog is not
    // confirmed (the window then stays open).
    ui_->temizle();
    // With false in the first field a reject leaves the window open; true lets it close.
    akis.sonuc = {false, false};
    bool acikKaldi = false;
    ui_->ekran(QStringLiteral("TfrmFotoDokuman1"), [&](QDialog* p) {
        w->degisiklikEylemi()->trigger();
        EXPECT_TRUE(w->degisiklikModuAcik());
        EXPECT_TRUE(w->degisiklikEylemi()->isChecked());
        w->cizim(QStringLiteral("Dörgen"))->trigger();
        // A scroll area gets its mouse events through the viewport, so the drags have to be sent
        // there.
        QWidget* alan = w->resim()->viewport();
        QTest::mousePress(alan, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(alan, QPoint(30, 25));
        QTest::mouseRelease(alan, Qt::LeftButton, {}, QPoint(30, 25));
        w->cizim(QStringLiteral("Dörgen"))->trigger(); // unticked: no drawing
        QTest::mousePress(alan, Qt::LeftButton, {}, QPoint(40, 10));
        QTest::mouseRelease(alan, Qt::LeftButton, {}, QPoint(50, 30));
        VectorObject e = kutu(0);
        e.kind = ObjectKind::Ellipse;
        w->resim()->addObject(e);
        w->resize(1100, 700);
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("icerik-resim")));
        p->reject();
        // Read between the two rejects, because after showModal the window is closed in either
        // case.
        acikKaldi = p->isVisible();
        akis.sonuc = {true, false};
        p->reject();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(acikKaldi);
    // One call from the first show and two from the second, one for each reject. The step dialog
    // is asked even when the mode is off.
    EXPECT_EQ(akis.sayi, 3);
    const auto p = kayitli(81);
    ASSERT_TRUE(p.has_value());
    // The stored box, the dragged one and the ellipse. A fourth object would mean that the drag
    // after unticking still drew.
    ASSERT_EQ(p->objects.size(), 3);
    EXPECT_EQ(p->objects[1].kind, ObjectKind::Box);
    // The drag from (10, 10) to (30, 25) gives the differences as size: 30 - 10 = 20 wide and 25 -
    // 10 = 15 high.
    EXPECT_EQ(p->objects[1].box, QRect(10, 10, 20, 15));
    EXPECT_EQ(p->objects[2].kind, ObjectKind::Ellipse);
    EXPECT_TRUE(gosterildi(QStringLiteral("Değişiklik Yapılabilir")));

    // The mode stays on for the next show; pressed again it says so and the button is released.
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmFotoDokuman1"), [&](QDialog*) {
        EXPECT_TRUE(w->degisiklikEylemi()->isChecked());
        w->degisiklikEylemi()->trigger();
        EXPECT_FALSE(w->degisiklikModuAcik());
        EXPECT_FALSE(w->degisiklikEylemi()->isChecked());
        // The zoom bar at its top end.
        w->zoomCubugu()->setValue(7000);
        EXPECT_EQ(w->zoomIpucu(), QStringLiteral("Zoom - 7000"));
        // A slider clamps to its range, so 7000 arriving here also shows that the maximum is not
        // below it.
        EXPECT_EQ(w->resim()->zoom(), 7000);
        EXPECT_EQ(w->zoomCubugu()->minimum(), 10);
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("Değişiklik Yaplamaz")));
}

TEST_F(ResimBelgeTest, ViewModesAndAnUnreadableStoredPicture)
{
    resimliDokuman(82);
    auto* w = dmo_->form<TfrmFotoDokuman1>();
    w->GirisModu = 3;
    w->KayitID = 82;
    ui_->ekran(QStringLiteral("TfrmFotoDokuman1"), [&](QDialog*) {
        EXPECT_FALSE(w->acEylemi()->isEnabled());
        EXPECT_FALSE(w->kaydetEylemi()->isEnabled());
        EXPECT_FALSE(w->degisiklikEylemi()->isEnabled());
        EXPECT_FALSE(w->araclar()->isEnabled());
        EXPECT_FALSE(w->resim()->isEmpty());
        // Calling kaydet directly is refused too, so view mode does not rest on the disabled
        // action alone.
        EXPECT_FALSE(w->kaydet());
    });
    dmo_->ui().showModal(w);

    // A stored picture whose vector block is cut short: said so, and never written over.
    const QByteArray kesik = ham(82).left(ham(82).size() - 4);
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DIAGRAM = ? WHERE ID = 82"), {kesik});
    w->GirisModu = 9;
    ui_->cevaplar = {QMessageBox::No};
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmFotoDokuman1"), [&](QDialog*) {
        // Mode on and one more box give the window something to store; without them an unchanged
        // row would prove nothing.
        w->degisiklikModu();
        w->resim()->addObject(kutu(9));
        EXPECT_FALSE(w->kaydet());
    });
    dmo_->ui().showModal(w);
    EXPECT_FALSE(ui_->hatalar().isEmpty());
    EXPECT_EQ(ham(82), kesik);
    w->degisiklikModu(); // off again for the next test's window
}

TEST_F(ResimBelgeTest, PrintingAndTheFirstGenerationViewer)
{
    resimliDokuman(83);
    auto* w = dmo_->form<TfrmFotoDokuman1>();
    w->GirisModu = 3;
    w->KayitID = 83;
    bool izin = false;
    int soruldu = 0;
    // The gate holds references to izin and soruldu, which are locals of this test, so it has to
    // be removed before they go out of scope.
    dokuman::yazdirmaKapisiniKur([&](const dokuman::YazdirmaBilgisi& b) {
        ++soruldu;
        EXPECT_EQ(b.format, QStringLiteral("2"));
        return izin;
    });
    const QString dosya = evKlasoru() + QStringLiteral("/resim.pdf");
    auto yazici = [&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(dosya);
        // At 72 dots per inch a printer pixel is one PDF point, and rendering at 72 below keeps
        // that, so positions on the page can be read as pixels.
        p->setResolution(72);
        return p;
    };
    bool onizlendi = false;
    ui_->ekran(QStringLiteral("QPrintPreviewDialog"), [&](QDialog* d) {
        onizlendi = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Baskı Önizleme"));
        EXPECT_TRUE(d->screen()->availableGeometry().contains(d->frameGeometry()));
    });
    // The preview opens from within this callback, while the picture window is still up, so its
    // own callback had to be registered first.
    ui_->ekran(QStringLiteral("TfrmFotoDokuman1"), [&](QDialog*) {
        // The program's one print preview of documents.
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Ön İzleme")) a->trigger();
        EXPECT_TRUE(onizlendi);
        auto p1 = yazici();
        EXPECT_FALSE(w->yazdir(p1.get()));
        izin = true;
        auto p2 = yazici();
        EXPECT_TRUE(w->yazdir(p2.get()));
    });
    dmo_->ui().showModal(w);
    dokuman::yazdirmaKapisiniKur(nullptr);
    // The refused and the allowed yazdir make two questions; the preview adds none.
    EXPECT_EQ(soruldu, 2);
    kivra::pdf::PdfDocument baski;
    ASSERT_TRUE(baski.loadFile(dosya));
    ASSERT_EQ(baski.pageCount(), 1);
    const QImage sayfa = baski.render(1, 72); // the 60 x 40 picture at 120 x 80 from the corner
    // (115, 75) lies just inside the 120 x 80 picture and outside the box, (125, 40) and (40, 85)
    // just beyond its right and lower edge. JPEG does not keep the blue exactly, hence limits
    // instead of an equal colour.
    EXPECT_LT(sayfa.pixelColor(115, 75).red(), 60);
    EXPECT_GT(sayfa.pixelColor(115, 75).blue(), 180);
    EXPECT_EQ(sayfa.pixelColor(125, 40), QColor(Qt::white));
    EXPECT_EQ(sayfa.pixelColor(40, 85), QColor(Qt::white));

    // The first generation: view mode 22 without toolbars and menu, no gate on printing.
    auto* f = qobject_cast<TfrmFotoDokuman*>(dmo_->formlar().instance(QStringLiteral("TfrmFotoDokuman")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->formKodu(), 10065);
    f->GirisModu = 22;
    f->KayitID = 83;
    ui_->ekran(QStringLiteral("TfrmFotoDokuman"), [&](QDialog*) {
        EXPECT_FALSE(f->cubuk()->isEnabled());
        EXPECT_FALSE(f->araclar()->isEnabled());
        EXPECT_FALSE(f->menu()->isVisible());
        EXPECT_FALSE(f->resim()->isEmpty());
    });
    dmo_->ui().showModal(f);
    // A row that is not there: the message, and the window stays open on no row, showing nothing.
    f->GirisModu = 11;
    f->KayitID = 999;
    ui_->temizle();
    // Proves that the callback ran; if the window never opened, the checks inside it would be
    // skipped without a failure.
    bool bosGosterildi = false;
    ui_->ekran(QStringLiteral("TfrmFotoDokuman"), [&](QDialog*) {
        bosGosterildi = true;
        EXPECT_FALSE(f->kayitAcik());
        EXPECT_TRUE(f->resim()->isEmpty());
    });
    dmo_->ui().showModal(f);
    EXPECT_TRUE(bosGosterildi);
    EXPECT_TRUE(gosterildi(QStringLiteral("Kayıt Bulunamadı...!")));
    f->KayitID = 83;
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmFotoDokuman"), [&](QDialog*) {
        EXPECT_TRUE(f->menu()->isVisible());
        f->degisiklikModu();
        f->resim()->addObject(kutu(7));
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(kayitli(83)->objects.size(), 2); // mode 11 stores what changed on close
    EXPECT_TRUE(gosterildi(QStringLiteral("Yeni Dokuman Yayınlanmaktadır")));
    EXPECT_TRUE(gosterildi(QStringLiteral("Değişiklik Yapılabilir")));
}
