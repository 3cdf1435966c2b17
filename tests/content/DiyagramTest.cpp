/*
 * Exercises the diagram windows and the link rules behind them: flow charts, block diagrams, the
 * link viewer and the process form. Scenes are built in memory, saved to bytes and put in the
 * DIAGRAM column of a row; the helper ac then sets mode and id, shows the window modally and runs
 * the checks while it is open. Reading the row back during or after the showing tells windows that
 * store on confirmation from those that store on close. The link table at the end tests a plain
 * function and opens no window.
 */
#include "IcerikTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "documents/content/AkisPenceresi.h"
#include "documents/content/BlokPenceresi.h"
#include "documents/content/TfrmBagla.h"
#include "documents/content/TfrmFlowHyper.h"
#include "documents/content/TfrmHyper.h"
#include "documents/content/rules/DiyagramMetni.h"
#include "documents/content/rules/EditorProtokolu.h"
#include "platform/diagram/DiagramEditor.h"
#include "shell/Uygulama.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace kivra::diagram;

namespace
{
// Two blocks joined by a connector; the second links to a document.
QByteArray ornekSema(const QString& baglanti = {}, QColor zemin = Qt::white)
{
    // blocks() follows the order of adding, so index 1 is the block that tests link. With a link
    // given, the code serves as both text and link; without one the text is İşlem and the link is
    // empty.
    DiagramScene s;
    auto* a = s.addBlock(Shape::Terminator, QRectF(20, 20, 120, 50), QStringLiteral("Başla"));
    auto* b = s.addBlock(Shape::Rectangle, QRectF(20, 150, 120, 50),
                         baglanti.isEmpty() ? QStringLiteral("İşlem") : baglanti);
    b->link = baglanti;
    s.addConnector(a, b);
    s.setBackground(zemin);
    return s.save();
}
} // namespace

class DiyagramTest : public IcerikTest
{
protected:
    // renk goes into RENK beside the scene, which carries a background of its own; the two may
    // differ, so a test can tell which one a window uses. The scene is bound as a parameter, and
    // an empty array makes a row without a chart.
    void diyagramEkle(int id, const QString& kod, int format, const QByteArray& sema, int renk = 0xFFFFFF)
    {
        yaz(QStringLiteral(
                "INSERT INTO DOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                "YAYINTARIHI, FORMAT, DIAGRAM, RENK, IPTAL) VALUES (?, ?, 'PR', 'KAL', ?, '2026-01-05', "
                "?, ?, ?, 0)"),
            {id, kod, QStringLiteral("Şema ") + kod, format, sema, renk});
    }
    QByteArray sutun(const QString& alan, int id)
    {
        return deger(QStringLiteral("SELECT %1 FROM DOKUMANLAR WHERE ID = %2").arg(alan).arg(id))
            .toByteArray();
    }
    // W needs its own Q_OBJECT, because the name from metaObject() is the key under which ekran
    // finds the window; without it the base class's name would be registered. act may refer to the
    // caller's locals, as showModal returns after the window has closed.
    template <class W> void ac(W* w, int mod, int id, const std::function<void()>& act)
    {
        w->GirisModu = mod;
        w->KayitID = id;
        ui_->ekran(QString::fromLatin1(w->metaObject()->className()), [&](QDialog*) { act(); });
        dmo_->ui().showModal(w);
    }
};

TEST_F(DiyagramTest, FlowChartZoomStopsAtItsBoundsAndFitDisablesTheSteps)
{
    diyagramEkle(1, QStringLiteral("AK-1"), 1, ornekSema());
    auto* w = dmo_->form<TFlowForm1>();
    ac(w, 8, 1, [&] {
        ASSERT_EQ(w->sema()->blocks().size(), 2);
        // From 100 in steps of 10 it takes (490 - 100) / 10 = 39 presses. The cap of 100 presses
        // ends the loop should the zoom stop moving below 490.
        int adim = 0;
        while (w->zoom() < 490 && adim < 100) {
            w->buyult->trigger();
            ++adim;
        }
        EXPECT_EQ(adim, 39);
        EXPECT_TRUE(w->buyult->isEnabled());
        // The action turns off one press late: at 490 it is still enabled, and this further press
        // leaves the zoom alone and disables it.
        w->buyult->trigger();
        EXPECT_FALSE(w->buyult->isEnabled());
        EXPECT_EQ(w->zoom(), 490);
        w->normalBoyut->setEnabled(true);
        while (w->kucult->isEnabled())
            w->kucult->trigger();
        EXPECT_EQ(w->zoom(), 20);
        EXPECT_TRUE(w->buyult->isEnabled());
        // ayarla is a toggle. Fitted is reported as zoom 0, where the step actions have nothing to
        // count from, so the three are off. The second press returns to 100, not to the 20 in
        // force before.
        w->ayarla->trigger();
        EXPECT_EQ(w->zoom(), 0);
        EXPECT_TRUE(w->gorunum()->isFitted());
        for (QAction* a : {w->buyult, w->kucult, w->normalBoyut})
            EXPECT_FALSE(a->isEnabled());
        w->ayarla->trigger();
        EXPECT_EQ(w->zoom(), 100);
        EXPECT_TRUE(w->buyult->isEnabled());
    });
}

TEST_F(DiyagramTest, FlowChartDesignIsStoredOnlyWhenConfirmedAndLinksAreSetOnlyOnAPick)
{
    diyagramEkle(1, QStringLiteral("AK-1"), 1, ornekSema(), 0x00FF00);
    auto* w = dmo_->form<TFlowForm1>();
    const QByteArray ilk = sutun(QStringLiteral("DIAGRAM"), 1);
    ac(w, 8, 1, [&] {
        // The scene itself was saved with a white background, so this colour has to come from
        // RENK.
        EXPECT_EQ(w->sema()->background(), colourFromNumber(0x00FF00));
        EXPECT_EQ(w->sayfaAyari, PageSettings::flowDefaults()) << "no page settings stored yet";
        // Cancelled editor: nothing changes.
        ui_->ekran(QStringLiteral("kivra::diagram::DiagramEditorDialog"), [&](QDialog* d) {
            auto* e = static_cast<DiagramEditorDialog*>(d)->editor();
            // Edits go through view()->change so that the editor notices them. It works on a scene
            // of its own: until it is accepted, the chart in the window keeps its two blocks.
            e->view()->change([&] { e->diagram()->addBlock(Shape::Ellipse, QRectF(300, 20, 80, 40)); });
            d->reject();
        });
        w->dizaynDugmesi->trigger();
        EXPECT_EQ(sutun(QStringLiteral("DIAGRAM"), 1), ilk);
        EXPECT_EQ(w->sema()->blocks().size(), 2);
        // Confirmed: stored with its colour and page settings.
        ui_->ekran(QStringLiteral("kivra::diagram::DiagramEditorDialog"), [&](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("İş Akış Editörü"));
            auto* e = static_cast<DiagramEditorDialog*>(d)->editor();
            e->view()->change([&] { e->diagram()->addBlock(Shape::Ellipse, QRectF(300, 20, 80, 40)); });
            d->accept();
        });
        w->duzenleme->trigger();
        EXPECT_EQ(w->sema()->blocks().size(), 3);
        // Read back while the window is still open, because accepting the editor stores at once.
        // The three blocks are the two of the sample and the added ellipse.
        DiagramScene okunan;
        ASSERT_TRUE(okunan.load(sutun(QStringLiteral("DIAGRAM"), 1)));
        EXPECT_EQ(okunan.blocks().size(), 3);
        EXPECT_EQ(deger(QStringLiteral("SELECT RENK FROM DOKUMANLAR WHERE ID = 1")).toInt(), 0x00FF00);
        EXPECT_EQ(PageSettings::fromBytes(sutun(QStringLiteral("SETUP"), 1)), PageSettings::flowDefaults());

        // "Bağlantı Kur" without a selected shape does nothing; a cancelled pick leaves the shape.
        ui_->temizle();
        w->baglantiKur();
        EXPECT_FALSE(gosterildi(QStringLiteral("pencere: TfrmBagla")));
        BlockItem* sekil = w->sema()->blocks()[1];
        sekil->setSelected(true);
        ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog* d) { d->reject(); });
        w->baglantiKur();
        EXPECT_EQ(sekil->text, QStringLiteral("İşlem"));
        EXPECT_FALSE(sekil->font.underline());
        // secimTamam ends the dialog as a made pick with BaglantiKodu as its result. In a flow
        // chart the code replaces the shape's text, and underline and colour mark it as a link;
        // the block diagram window keeps the text and sets the link field instead.
        ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog* d) {
            auto* b = static_cast<TfrmBagla*>(d);
            b->BaglantiKodu = QStringLiteral("PR-9");
            b->secimTamam();
        });
        w->baglantiKur();
        EXPECT_EQ(sekil->text, QStringLiteral("PR-9"));
        EXPECT_TRUE(sekil->font.underline());
        EXPECT_EQ(sekil->textColour, kLinkColour);
        EXPECT_TRUE(
            icerik::diyagramMetni(sutun(QStringLiteral("DIAGRAM"), 1)).contains(QStringLiteral("PR-9")))
            << "the second generation stores the link at once";
    });
}

TEST_F(DiyagramTest, FlowChartFilesRoundTripAndFirstGenerationEditModesCannotDesign)
{
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("akis.flc"));
    diyagramEkle(1, QStringLiteral("AK-1"), 1, ornekSema());
    diyagramEkle(2, QStringLiteral("AK-2"), 1, QByteArray());
    auto* w = dmo_->form<TFlowForm1>();
    ac(w, 8, 1, [&] { EXPECT_TRUE(w->dosyayaKaydet(dosya)); });
    auto* eski = dmo_->form<TFlowForm>();
    // Row 2 starts without a chart. Mode 21 bars designing but not loading a file, so its bytes
    // end up equal to those of row 1. The missing file is tried first: a failed opening must not
    // stand in the way of the next.
    ac(eski, 21, 2, [&] {
        EXPECT_FALSE(eski->dizaynDugmesi->isEnabled());
        EXPECT_FALSE(eski->duzenleme->isEnabled());
        EXPECT_FALSE(eski->dosyaAc(dir.filePath(QStringLiteral("yok.flc"))));
        EXPECT_TRUE(eski->dosyaAc(dosya));
        EXPECT_EQ(eski->sema()->blocks().size(), 2);
    });
    EXPECT_EQ(sutun(QStringLiteral("DIAGRAM"), 2), sutun(QStringLiteral("DIAGRAM"), 1));
    EXPECT_FALSE(sutun(QStringLiteral("IMAGE"), 2).isEmpty())
        << "the first generation keeps its page settings in IMAGE";
    // The view mode of the first generation: no menu, no popup, no design; nothing is stored on close.
    const QByteArray once = sutun(QStringLiteral("DIAGRAM"), 2);
    // The text is changed directly in the scene, past the commands that mode 22 switches off, so
    // an unchanged row means that the close itself stores nothing.
    ac(eski, 22, 2, [&] {
        EXPECT_FALSE(eski->anaMenu()->isVisible());
        EXPECT_FALSE(eski->popup()->isEnabled());
        EXPECT_FALSE(eski->dizaynDugmesi->isEnabled());
        eski->sema()->blocks().first()->text = QStringLiteral("değişti");
    });
    EXPECT_EQ(sutun(QStringLiteral("DIAGRAM"), 2), once);
}

TEST_F(DiyagramTest, BlockDiagramIsStoredOnCloseWithItsFilePathAndViewModesChangeNothing)
{
    QTemporaryDir dir;
    diyagramEkle(5, QStringLiteral("BD-1"), 6, ornekSema(QStringLiteral("PR-1")));
    auto* w = dmo_->form<TfrmDiagram>();
    const QString dosya = dir.filePath(QStringLiteral("blok.dgr"));
    ac(w, 41, 5, [&] {
        auto* e = w->editor();
        EXPECT_TRUE(e->isEditable());
        EXPECT_TRUE(w->durum()->text().isEmpty());
        // The star becomes the third block, which is why last() stands for it in the steps below.
        // The status text follows the unsaved state: empty at first, set by this change, and empty
        // again after the save to a file.
        e->view()->change(
            [&] { e->diagram()->addBlock(Shape::Star, QRectF(300, 20, 60, 60), QStringLiteral("Yıldız")); });
        EXPECT_EQ(w->durum()->text(), QStringLiteral("Düzelendi"));
        // "Yapıştır" with no text on the clipboard empties the current block's text.
        QApplication::clipboard()->clear();
        // Pasting acts on the current block, so the star is made current before the first paste.
        e->view()->setCurrentBlock(e->diagram()->blocks().last());
        w->metniYapistir();
        EXPECT_TRUE(e->diagram()->blocks().last()->text.isEmpty());
        QApplication::clipboard()->setText(QStringLiteral("Satır 1\nSatır 2"));
        w->metniYapistir();
        EXPECT_EQ(e->diagram()->blocks().last()->text, QStringLiteral("Satır 1\nSatır 2"));
        // "Dokuman/Link" cancelled leaves the block; picked sets its hidden link.
        ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog* d) { d->reject(); });
        w->baglantiKur();
        EXPECT_TRUE(e->diagram()->blocks().last()->link.isEmpty());
        ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog* d) {
            auto* b = static_cast<TfrmBagla*>(d);
            b->BaglantiKodu = QStringLiteral("PR-2");
            b->secimTamam();
        });
        w->baglantiKur();
        EXPECT_EQ(e->diagram()->blocks().last()->link, QStringLiteral("PR-2"));
        EXPECT_EQ(e->diagram()->blocks().last()->text, QStringLiteral("Satır 1\nSatır 2"));
        EXPECT_TRUE(w->dosyayaKaydet(dosya));
        EXPECT_TRUE(w->durum()->text().isEmpty());
        // Nothing is in the row before the close.
        EXPECT_EQ(DiagramScene().load(sutun(QStringLiteral("DIAGRAM"), 5)), true);
        // A new diagram over unsaved changes is asked about; "No" keeps them.
        e->view()->change([&] { e->diagram()->addBlock(Shape::Circle, QRectF(400, 200, 40, 40)); });
        ui_->cevaplar.push_back(QMessageBox::No);
        w->yeniDiagram->trigger();
        EXPECT_EQ(e->diagram()->blocks().size(), 4);
        // Opening the saved file asks the same way; "Yes" loads it.
        ui_->cevaplar.push_back(QMessageBox::Yes);
        EXPECT_TRUE(w->dosyaAc(dosya));
        EXPECT_EQ(e->diagram()->blocks().size(), 3);
        EXPECT_FALSE(e->isModified());
    });
    // The close stored the three blocks loaded from the file although the editor was unmodified by
    // then, so storing does not depend on that flag.
    DiagramScene okunan;
    ASSERT_TRUE(okunan.load(sutun(QStringLiteral("DIAGRAM"), 5)));
    ASSERT_EQ(okunan.blocks().size(), 3);
    EXPECT_EQ(okunan.blocks().last()->link, QStringLiteral("PR-2"));
    EXPECT_EQ(QString::fromUtf8(sutun(QStringLiteral("PATH"), 5)), dosya);
    EXPECT_TRUE(gosterildi(QStringLiteral("Değişiklikler Kayıt Edilmiştir...")));

    // View mode: read-only, a click disables the palette, the close stores nothing.
    const QByteArray once = sutun(QStringLiteral("DIAGRAM"), 5);
    ac(w, 22, 5, [&] {
        auto* e = w->editor();
        EXPECT_FALSE(e->isEditable());
        EXPECT_FALSE(w->kayit->isEnabled());
        EXPECT_FALSE(w->popup()->isEnabled());
        // The point lies in the first block, which spans 20 to 140 by 20 to 70 in scene units. A
        // graphics view gets mouse events through its viewport, so the position is converted to
        // viewport coordinates and the click is sent there.
        const QPoint at = e->view()->mapFromScene(QPointF(60, 40));
        QTest::mouseClick(e->view()->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(e->paletteTabs()->isEnabled());
        EXPECT_FALSE(w->dosyayaKaydet(dir.filePath(QStringLiteral("x.dgr"))));
    });
    EXPECT_EQ(sutun(QStringLiteral("DIAGRAM"), 5), once);
}

TEST_F(DiyagramTest, DiagramLinkViewerShowsTheDiagramOfACode)
{
    diyagramEkle(5, QStringLiteral("BD-1"), 6, ornekSema(QStringLiteral("PR-1")));
    auto* d = dmo_->form<TfrmDiagramLink>();
    // This viewer goes by the code; neither mode nor id is set, so the text has to match the row's
    // DOKUMANKODU.
    d->DokumanKodu = QStringLiteral("BD-1");
    ui_->ekran(QStringLiteral("TfrmDiagramLink"), [&](QDialog*) {
        EXPECT_EQ(d->sema()->blocks().size(), 2);
        EXPECT_TRUE(d->gorunum()->isReadOnly());
        EXPECT_TRUE(d->bilgi()->text().startsWith(QStringLiteral("BD-1")));
    });
    dmo_->ui().showModal(d);
}

TEST_F(DiyagramTest, ProcessFormShowsTheProcessChartAndListsOrSaysWhatIsMissing)
{
    sql(QStringLiteral(
        "INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('D2', 'Depo', 'P2')"));
    yaz(QStringLiteral(
            "INSERT INTO SURECLER (ID, SURECKODU, DOKUMANADI, DOKUMANTIPI, DOKUMANGRUBU, YAYINTARIHI, "
            "DIAGRAM, RENK) VALUES (70, 'SR-1', 'Satış', 'PR', 'KAL', '2026-01-01', ?, ?)"),
        {ornekSema(QStringLiteral("PR-1")), 0xFF});
    sql(QStringLiteral("INSERT INTO SURECSORUMLU (SURECID, DEPARTMANKODU, ACIKLAMA) VALUES (70, 'D2', 'x')"));
    // No statement here adds a DOKUMANLAR row for process 70; the insert into SURECLER is expected
    // to bring one, and mode 22 below opens the process through it.
    const int kayit = deger(QStringLiteral("SELECT ID FROM DOKUMANLAR WHERE SURECID = 70")).toInt();
    auto* w = dmo_->form<TfrmFlowHyper>();
    // A static member, shared by the windows of this class and kept after they close, so the level
    // is set here and not taken from whatever ran before.
    TfrmFlowHyper::zoom = 100;
    w->DokumanKodu = QStringLiteral("SR-1");
    ac(w, 11, 0, [&] {
        EXPECT_EQ(w->sema()->blocks().size(), 2);
        // 0xFF fills the lowest byte of the number, and that byte is red.
        EXPECT_EQ(w->sema()->background(), QColor(255, 0, 0));
        EXPECT_TRUE(w->sayfalar()->isTabVisible(1));
        ASSERT_EQ(w->listeler[0]->rowCount(), 1);
        EXPECT_EQ(w->listeler[0]->text(QStringLiteral("DEPARTMANTANIMI")), QStringLiteral("Depo"));
        EXPECT_EQ(w->listeler[0]->text(QStringLiteral("ADI")), QStringLiteral("Ayşe"));
        // Nine steps of 10 bring 100 down to 10. The tenth press and the one after the loop change
        // nothing, so 10 is the floor.
        for (int i = 0; i < 10; ++i)
            w->kucult->trigger();
        EXPECT_EQ(TfrmFlowHyper::zoom, 10);
        w->kucult->trigger();
        EXPECT_EQ(TfrmFlowHyper::zoom, 10);
        w->gercekBoyut->trigger();
        EXPECT_TRUE(w->gorunum()->isFitted());
        // gercekBoyut has put the level back to 100 before this press: a step up from 10 would
        // give 20, not 110.
        w->buyult->trigger();
        EXPECT_EQ(TfrmFlowHyper::zoom, 110);
    });
    // The register row of the process (mode 22) shows the process's own chart; no list pages.
    ac(w, 22, kayit, [&] {
        EXPECT_EQ(w->sema()->blocks().size(), 2);
        EXPECT_FALSE(w->sayfalar()->isTabVisible(1));
        EXPECT_EQ(TfrmFlowHyper::zoom, 110) << "the zoom level outlives the showing";
    });
    ui_->temizle();
    // No process has this code. The window still opens, with an empty chart and a message; the
    // list may be closed or merely empty, and either is accepted.
    w->DokumanKodu = QStringLiteral("YOK");
    ac(w, 3, 0, [&] {
        EXPECT_TRUE(w->sema()->isEmptyDiagram());
        EXPECT_FALSE(w->listeler[0]->isOpen() && w->listeler[0]->rowCount() > 0);
    });
    EXPECT_TRUE(gosterildi(QStringLiteral("Kayıt Bulunamadı...")));
    // Word search reads the process without a window.
    const QString metin = icerik::surecMetni(70);
    // The text gathers the process's name, the code on its chart and the note on the responsible
    // department. An unknown id yields an empty text.
    EXPECT_TRUE(metin.contains(QStringLiteral("Satış")));
    EXPECT_TRUE(metin.contains(QStringLiteral("PR-1")));
    EXPECT_TRUE(metin.contains(QStringLiteral("x")));
    EXPECT_TRUE(icerik::surecMetni(9999).isEmpty());
}

// Pictures of the diagram windows as a user sees them, kept in the build folder's artifacts.
TEST_F(DiyagramTest, Screenshots)
{
    uygulamayiHazirla(*qApp);
    auto kaydet = [](QWidget* w, const char* ad) { EXPECT_TRUE(ekranGoruntusu(w, QLatin1String(ad))); };
    DiagramScene s;
    BlockItem* onceki = nullptr;
    int i = 0;
    // The shapes fill a grid six wide, with 30 units free between columns and 50 between rows.
    // Shape 7, for example, falls in column 1 of row 1, at (170, 130), with hue 7 * 29 = 203. The
    // remainder by 360 keeps the hue within the range fromHsv accepts.
    for (const ShapeKind& k : shapeKinds()) {
        auto* b = s.addBlock(k.shape, QRectF(20 + (i % 6) * 150, 20 + (i / 6) * 110, 120, 60), k.caption);
        b->fill = QColor::fromHsv((i * 29) % 360, 60, 250);
        if (i % 5 == 2) b->gradient = Gradient{Gradient::Vertical, Qt::white, QColor(120, 170, 230)};
        // The first shape of a row gets no connector, as the line would run back across the
        // picture from the end of the row above. 1 + i % 5 runs from 1 to 5 and so passes over
        // head number 0.
        if (onceki && i % 6) s.addConnector(onceki, b)->targetHead = ArrowHead(1 + i % 5);
        onceki = b;
        ++i;
    }
    s.blocks()[7]->link = QStringLiteral("PR-1");
    s.blocks()[7]->setLinkLook();
    diyagramEkle(5, QStringLiteral("BD-1"), 6, s.save());
    diyagramEkle(6, QStringLiteral("AK-1"), 1, s.save());
    auto* blok = dmo_->form<TfrmDiagram>();
    ac(blok, 22, 5, [&] { kaydet(blok, "diyagram-blok"); });
    auto* akis = dmo_->form<TFlowForm1>();
    ac(akis, 3, 6, [&] { kaydet(akis, "diyagram-akis"); });
    // Shown with show() and not modally, so the call returns at once and the picture is taken from
    // the test body without a callback.
    DiagramEditorDialog d(QStringLiteral("İş Akış Editörü"));
    d.editor()->load(s.save());
    d.show();
    kaydet(&d, "diyagram-editor");
}

TEST_F(DiyagramTest, FirstGenerationWindowsFollowLinksByTheFormatWord)
{
    using H = icerik::BaglantiHedefi;
    // A row gives the format word and whether the link sits in a block diagram, then the expected
    // target: its kind, window, mode, and whether it is opened by id, by document code or by both.
    // Format 8 is listed twice because the source matters: a flow chart opens it in mode 22 by id,
    // a block diagram in mode 11 by id and code.
    struct Satir {
        const char* format;
        bool blok;
        H::Tur tur;
        const char* pencere;
        int mod;
        bool id, kod;
    };
    const Satir tablo[] = {
        {"0", false, H::Goruntuleyici, "TfrmHyper", 0, false, true},
        {"1", false, H::Goruntuleyici, "TfrmFlowHyper", 22, true, false},
        {"2", true, H::Goruntuleyici, "TfrmFotoDokuman", 22, true, false},
        {"3", false, H::Hicbiri, "", 0, false, false},
        {"4", false, H::Hicbiri, "", 0, false, false},
        {"5", true, H::Hicbiri, "", 0, false, false},
        {"6", false, H::Goruntuleyici, "TfrmDiagramLink", 0, false, true},
        {"7", true, H::Goruntuleyici, "TfrmPDF", 22, true, false},
        {"8", false, H::Goruntuleyici, "TfrmFlowHyper", 22, true, false},
        {"8", true, H::Goruntuleyici, "TfrmFlowHyper", 11, true, true},
        {"11", false, H::Rapor, "", 0, false, false},
    };
    for (const Satir& s : tablo) {
        // Names the row in a failure message, since the rows share the same checks.
        SCOPED_TRACE(std::string(s.format) + (s.blok ? " blok" : " akis"));
        const H h =
            icerik::ilkNesilBaglantiHedefi(QStringLiteral("PR-1"), QString::fromLatin1(s.format), s.blok);
        EXPECT_EQ(h.tur, s.tur);
        EXPECT_EQ(h.pencere, QString::fromLatin1(s.pencere));
        EXPECT_EQ(h.girisModu, s.mod);
        EXPECT_EQ(h.kayitIdIle, s.id);
        EXPECT_EQ(h.dokumanKoduIle, s.kod);
    }
    // Form codes and texts that are no document go as in the second generation.
    EXPECT_EQ(icerik::ilkNesilBaglantiHedefi(QStringLiteral("?*?1100"), {}, true).tur, H::FormKodu);
    EXPECT_EQ(icerik::ilkNesilBaglantiHedefi(QStringLiteral("PR-X"), {}, false).tur, H::GecersizSayi);
}
