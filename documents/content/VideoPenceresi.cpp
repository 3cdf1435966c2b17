/*
 * Common window of the video documents: path and description on one side, the player on the other,
 * with menus for opening, playback and zoom. icerikYukle fills the widgets from the row and loads
 * the video if the subclass allows it, dosyaAc replaces the path, and icerik gives the widgets'
 * values back to the base class. The widgets hold the pending changes; nothing here writes to the
 * row directly. The subclasses decide when the video loads and plays, and whether anything is
 * editable or stored.
 */
#include "VideoPenceresi.h"

#include "platform/media/VideoView.h"
#include "shell/Dmo.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>

using kivra::media::VideoView;

VideoPenceresi::VideoPenceresi(QWidget* parent)
    : IcerikEditoru(0, 4, parent), video_(new VideoView(this)), menu_(new QMenuBar(this))
{
    setWindowTitle(QStringLiteral("Video Dokuman"));
    layout()->setMenuBar(menu_);
    QMenu* dosya = menu_->addMenu(QStringLiteral("&Dosya"));
    ac_ = dosya->addAction(QStringLiteral("Aç"));
    // reject ends in the virtual done, so leaving through the menu stops the video like any other
    // way of closing the dialog.
    dosya->addAction(QStringLiteral("&Çıkış"), this, &QDialog::reject);
    QMenu* kontrol = menu_->addMenu(QStringLiteral("&Kontrol"));
    kontrol->addAction(QStringLiteral("&Yürüt"), video_, &VideoView::play);
    kontrol->addAction(QStringLiteral("D&urdur"), video_, &VideoView::pause);
    kontrol->addAction(QStringLiteral("Ka&pat"), video_, &VideoView::stop);
    QMenu* gorunum = menu_->addMenu(QStringLiteral("&Görünüm"));
    gorunum->addAction(QStringLiteral("1:1"), this, [this] { video_->setZoom(VideoView::Zoom::Actual); });
    gorunum->addAction(QStringLiteral("2:1"), this, [this] { video_->setZoom(VideoView::Zoom::Double); });
    gorunum->addAction(QStringLiteral("Ekraı Kapla"), this,
                       [this] { video_->setZoom(VideoView::Zoom::Fit); });
    connect(ac_, &QAction::triggered, this, [this] {
        const QString d = QFileDialog::getOpenFileName(this, QStringLiteral("Aç"));
        if (!d.isEmpty()) dosyaAc(d);
    });
    // A file the player cannot play shows no picture; the user hears why and the window stays open.
    connect(video_, &VideoView::failed, this, [](const QString& neden) { Dmo->ui().error(neden); });

    auto* kutu = new QGroupBox(QStringLiteral("Açıklama"), this);
    auto* l = new QVBoxLayout(kutu);
    yol_ = new QLineEdit(kutu);
    yol_->setReadOnly(true);
    aciklama_ = new QPlainTextEdit(kutu);
    l->addWidget(yol_);
    l->addWidget(aciklama_, 1);
    auto* ayir = new QSplitter(Qt::Horizontal, this);
    ayir->addWidget(kutu);
    ayir->addWidget(video_);
    // Only the video pane takes up the extra width when the window grows.
    ayir->setStretchFactor(1, 1);
    ayir->setSizes({300, 860});
    govde()->addWidget(ayir, 1);
    resize(1180, 760);
}

QAction* VideoPenceresi::eylem(const QString& baslik) const
{
    // Looks one level deep and compares the text as it was set, ampersand included: "&Yürüt" finds
    // the play action, "Yürüt" finds nothing.
    for (QAction* m : menu_->actions())
        if (m->menu())
            for (QAction* a : m->menu()->actions())
                if (a->text() == baslik) return a;
    return nullptr;
}

void VideoPenceresi::icerikYukle()
{
    // Path and description are shown in every mode, also in those that do not load the video.
    yol_->setText(dtDokuman->text(QStringLiteral("DOKUMANYOLU")));
    aciklama_->setPlainText(dtDokuman->text(QStringLiteral("VIDEOACIKLAMA")));
    // Without a video to load the view keeps the last frame shown.
    if (!yuklenir() || yol_->text().isEmpty()) return;
    video_->load(yol_->text());
    if (oynar()) video_->play();
}

bool VideoPenceresi::dosyaAc(const QString& dosya)
{
    // The enabled state of ac_ doubles as the edit flag that saltOkunurYap sets, so a direct call
    // is refused just like the menu entry.
    if (!kayitAcik() || !ac_->isEnabled() || dosya.isEmpty()) return false;
    const int uzunluk = dtDokuman->fieldLength(QStringLiteral("DOKUMANYOLU"));
    // The absolute path keeps the stored value independent of the working directory, and it is
    // this longer form that gets measured.
    const QString yol = QFileInfo(dosya).absoluteFilePath();
    // A length of 0 or less switches the check off. With a column of 121 characters, 121 pass and
    // 122 are refused, before the view or the path box has changed.
    if (uzunluk > 0 && yol.size() > uzunluk) {
        Dmo->ui().error(
            QStringLiteral(
                "Dosya Yolu %1 Karakterden Uzun Olamaz. Dosyayı Daha Kısa Bir Yola Taşıyınız...\n%2")
                .arg(uzunluk)
                .arg(yol));
        return false;
    }
    video_->load(yol);
    yol_->setText(yol);
    return true;
}

QHash<QString, QVariant> VideoPenceresi::icerik() const
{
    if (!kayitAcik() || dtDokuman->isReadOnly()) return {};
    return {{QStringLiteral("DOKUMANYOLU"), yol_->text()},
            {QStringLiteral("VIDEOACIKLAMA"), aciklama_->toPlainText()}};
}

void VideoPenceresi::saltOkunurYap(bool salt)
{
    ac_->setEnabled(!salt);
    aciklama_->setReadOnly(salt);
}

void VideoPenceresi::done(int result)
{
    // Closing stops the video on its first frame, also when the close is refused.
    if (kayitAcik()) video_->stop();
    IcerikEditoru::done(result);
}

void VideoPenceresi::kapanirken()
{
    // Stops without asking for an open record, unlike done, and does so before the base class does
    // its own closing work.
    video_->stop();
    IcerikEditoru::kapanirken();
}

TVideoForm::TVideoForm(QWidget* parent) : VideoPenceresi(parent)
{
    setObjectName(QStringLiteral("VideoForm"));
}

TfrmVideoLink::TfrmVideoLink(QWidget* parent) : VideoPenceresi(parent)
{
    setObjectName(QStringLiteral("frmVideoLink"));
}

void TfrmVideoLink::saltOkunurYap(bool)
{
    // The argument is ignored, so the viewer stays read-only whatever the base class asks for;
    // dosyaAc then refuses too, because ac_ is disabled.
    VideoPenceresi::saltOkunurYap(true);
}
