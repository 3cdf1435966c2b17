/*
 * Tests the two video windows, TVideoForm and TfrmVideoLink, and the VideoView player on a small
 * generated clip whose first frame is red and the rest blue, so the colour on show tells whether
 * playback has moved on. The window tests insert a document row, set GirisModu and KayitID on the
 * form, hand ui_->ekran a callback and then call showModal, during which the callback works in the
 * window. What a window should have stored is read back from the database after it has closed.
 * AdimOnayi answers for the workflow's step dialogs in between and does the actual writing.
 */
#include "IcerikTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "documents/workflow/rules/EditorDevri.h"

#include "documents/content/VideoPenceresi.h"
#include "platform/media/VideoView.h"
#include "tests/support/OrnekVideo.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

using kivra::media::VideoView;

namespace
{
// Registers itself as the step dialogs while it lives and clears the registration when it goes. It
// must therefore be constructed before the window is shown and outlive it, and two of them should
// not overlap: the destructor sets nullptr whoever registered last.
class AdimOnayi : public dokuman::AdimDiyaloglari
{
public:
    explicit AdimOnayi(QSqlDatabase db) : db_(db) { dokuman::adimDiyaloglariniKur(this); }
    ~AdimOnayi() override { dokuman::adimDiyaloglariniKur(nullptr); }
    dokuman::DevirSonucu sonuc{true, false};
    QList<dokuman::EditorDevri> devirler;
    dokuman::DevirSonucu devret(const dokuman::EditorDevri& d) override
    {
        // Recorded before the answer is looked at, so a handover that is not confirmed would still
        // be counted.
        devirler << d;
        // Confirmed: the workflow writes the content with its step fields.
        for (auto it = d.icerik.cbegin(); sonuc.onaylandi && it != d.icerik.cend(); ++it) {
            QSqlQuery q(db_);
            // Table and column names cannot be bound as parameters, so they go into the text; the
            // value and the id are bound. Each field of the content gets its own UPDATE.
            q.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(d.tablo, it.key()));
            q.addBindValue(it.value());
            q.addBindValue(d.id);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        return sonuc;
    }

private:
    QSqlDatabase db_;
};

// Looks at the centre pixel with thresholds, because a decoded frame need not give back exactly
// 255,0,0. A null image counts as not red, so waiting for red also waits for a frame to arrive,
// but waiting for "not red" proves something only after a frame was seen.
bool kirmizi(const QImage& im)
{
    if (im.isNull()) return false;
    const QColor c = im.pixelColor(im.width() / 2, im.height() / 2);
    return c.red() > 180 && c.blue() < 80;
}
} // namespace

class VideoBelgeTest : public IcerikTest
{
protected:
    void SetUp() override
    {
        IcerikTest::SetUp();
        klip_ = evKlasoru() + QStringLiteral("/klip.avi");
        QList<QColor> kareler{Qt::red};
        for (int i = 0; i < 7; ++i)
            kareler << QColor(Qt::blue);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its clip.
        ASSERT_TRUE(ornekVideoYaz(klip_, kareler));
    }
    void videoDokumani(int id, const QString& yol, const QString& aciklama = {})
    {
        dokumanEkle(id, QStringLiteral("VD-%1").arg(id), {}, 4);
        // An empty description is stored as NULL, not as an empty text.
        yaz(QStringLiteral("UPDATE DOKUMANLAR SET DOKUMANYOLU = ?, VIDEOACIKLAMA = ? WHERE ID = ?"),
            {yol, aciklama.isEmpty() ? QVariant() : aciklama, id});
    }
    QString klip_;
};

TEST_F(VideoBelgeTest, ModesLoadPlayOrStandOnTheFirstFrame)
{
    videoDokumani(90, klip_, QStringLiteral("Montaj hattı"));
    auto* w = qobject_cast<TVideoForm*>(dmo_->formlar().instance(QStringLiteral("TVideoForm")));
    ASSERT_NE(w, nullptr);
    AdimOnayi akis(dmo_->pData());
    // Mode 3 loads the clip and stands still, mode 2 loads and plays it, and modes 1 and 9 are
    // only checked for an enabled open action.
    const struct {
        int mod;
        bool yuklenir, oynar, acilir;
    } modlar[] = {
        {3, true, false, false}, {2, true, true, true}, {1, false, false, true}, {9, false, false, true}};
    for (const auto& m : modlar) {
        SCOPED_TRACE(m.mod);
        w->GirisModu = m.mod;
        w->KayitID = 90;
        ui_->cevaplar = {QMessageBox::No};
        // Handed over before showModal, which returns only after the window has closed. Capturing
        // m by reference is fine because the callback runs within the same round.
        ui_->ekran(QStringLiteral("TVideoForm"), [&](QDialog*) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Video Dokuman"));
            EXPECT_EQ(w->yol()->text(), klip_);
            EXPECT_TRUE(w->yol()->isReadOnly());
            EXPECT_EQ(w->aciklama()->toPlainText(), QStringLiteral("Montaj hattı"));
            EXPECT_EQ(w->acEylemi()->isEnabled(), m.acilir);
            if (m.yuklenir) {
                EXPECT_EQ(w->video()->path(), klip_);
            }
            if (m.oynar) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return w->video()->isPlaying(); }, 5000));
            } else if (m.yuklenir) {
                // Frames arrive through the event loop, so the test waits for one. Still red and
                // not playing means the window shows the start without running on.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !w->video()->frame().isNull(); }, 5000));
                EXPECT_TRUE(kirmizi(w->video()->frame()));
                EXPECT_FALSE(w->video()->isPlaying());
                w->resize(1000, 600);
                EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("icerik-video")));
            }
        });
        dmo_->ui().showModal(w);
        EXPECT_FALSE(w->video()->isPlaying()); // closing stops it
    }
}

TEST_F(VideoBelgeTest, AVideoPlayedToItsEndStandsOnItsFirstFrameAndZoomModesSizeIt)
{
    VideoView v;
    v.resize(400, 300);
    v.show();
    // The spy is attached before loading, so an early end signal cannot be missed.
    QSignalSpy bitti(&v, &VideoView::ended);
    v.load(klip_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v.frame().isNull(); }, 5000));
    EXPECT_TRUE(kirmizi(v.frame()));
    v.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kirmizi(v.frame()); }, 5000)); // it moved on
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() == 1; }, 8000));
    // Waits again after the signal, since the return to the first frame may reach the view later
    // than ended does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return kirmizi(v.frame()); }, 5000));
    EXPECT_FALSE(v.isPlaying());
    EXPECT_EQ(v.position(), 0);

    // The clip's frames are 64x48, so Double must give 128x96.
    const struct {
        VideoView::Zoom zoom;
        QSize boyut;
    } durumlar[] = {{VideoView::Zoom::Actual, {64, 48}}, {VideoView::Zoom::Double, {128, 96}}};
    for (const auto& d : durumlar) {
        v.setZoom(d.zoom);
        EXPECT_EQ(v.shownSize(), d.boyut);
    }
    v.setZoom(VideoView::Zoom::Fit);
    QCoreApplication::processEvents();
    EXPECT_GT(v.shownSize().width(), 200); // fitted into the view, the shape kept
    // For a 4:3 picture width * 3 equals height * 4, for example 400 * 3 = 300 * 4. The tolerance
    // of 4 lets the height be one pixel off through rounding.
    EXPECT_LE(std::abs(v.shownSize().width() * 3 - v.shownSize().height() * 4), 4);
}

TEST_F(VideoBelgeTest, OpeningStoresPathAndDescriptionAndTheLinkViewerStoresNothing)
{
    videoDokumani(91, {});
    AdimOnayi akis(dmo_->pData());
    auto* w = dmo_->form<TVideoForm>();
    w->GirisModu = 1;
    w->KayitID = 91;
    const QString uzun =
        evKlasoru() + QLatin1Char('/') + QString(130, QLatin1Char('u')) + QStringLiteral(".avi");
    ui_->ekran(QStringLiteral("TVideoForm"), [&](QDialog*) {
        EXPECT_FALSE(w->dosyaAc(uzun)); // longer than the column: refused, never cut
        EXPECT_TRUE(w->yol()->text().isEmpty());
        EXPECT_TRUE(w->dosyaAc(klip_));
        w->aciklama()->setPlainText(QStringLiteral("Kalite kontrol eğitimi"));
    });
    dmo_->ui().showModal(w);
    // The refused long path accounts for the single error; opening the clip and storing it add
    // none.
    EXPECT_EQ(ui_->hatalar().size(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANYOLU FROM DOKUMANLAR WHERE ID = 91")).toString(), klip_);
    EXPECT_EQ(deger(QStringLiteral("SELECT VIDEOACIKLAMA FROM DOKUMANLAR WHERE ID = 91")).toString(),
              QStringLiteral("Kalite kontrol eğitimi"));
    // Path and description travel in one handover, not one each.
    ASSERT_EQ(akis.devirler.size(), 1);
    EXPECT_EQ(akis.devirler[0].format, 4);
    EXPECT_EQ(akis.devirler[0].icerik.value(QStringLiteral("DOKUMANYOLU")).toString(), klip_);

    auto* link = qobject_cast<TfrmVideoLink*>(dmo_->formlar().instance(QStringLiteral("TfrmVideoLink")));
    ASSERT_NE(link, nullptr);
    link->GirisModu = 22;
    link->KayitID = 91;
    ui_->ekran(QStringLiteral("TfrmVideoLink"), [&](QDialog*) {
        EXPECT_FALSE(link->acEylemi()->isEnabled());
        EXPECT_EQ(link->aciklama()->toPlainText(), QStringLiteral("Kalite kontrol eğitimi"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return kirmizi(link->video()->frame()); }, 5000));
        link->aciklama()->setPlainText(QStringLiteral("değişti"));
        // Mode 22 refuses even a path that TVideoForm accepted above, and the edited description
        // must not reach the row either.
        EXPECT_FALSE(link->dosyaAc(klip_));
    });
    dmo_->ui().showModal(link);
    EXPECT_EQ(deger(QStringLiteral("SELECT VIDEOACIKLAMA FROM DOKUMANLAR WHERE ID = 91")).toString(),
              QStringLiteral("Kalite kontrol eğitimi"));
}
