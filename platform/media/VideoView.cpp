/*
 * Plays a file through a media player whose frames go to a video sink instead of a ready-made
 * video widget. Each usable frame is turned into an image, handed to a painting widget inside a
 * scroll area and announced with frameShown(). The zoom decides who sizes that widget: the scroll
 * area when fitting, layoutFrame() otherwise. Playback calls do nothing until a source is loaded.
 */
#include "VideoView.h"

#include <QMediaPlayer>
#include <QPainter>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace kivra::media
{

class FrameWidget : public QWidget
{
public:
    explicit FrameWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    QImage image;
    bool fit = true;
    QRect target() const
    {
        if (image.isNull()) return {};
        if (!fit) return rect();
        QSize s = image.size();
        // A 640 by 480 frame in an 800 by 400 widget becomes 533 by 400 and starts at x = (800 -
        // 533) / 2 = 133.
        s.scale(size(), Qt::KeepAspectRatio);
        return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (!image.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target(), image);
        }
    }
};

VideoView::VideoView(QWidget* parent)
    : QWidget(parent), player_(new QMediaPlayer(this)), sink_(new QVideoSink(this)),
      scroll_(new QScrollArea(this)), picture_(new FrameWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_->setWidget(picture_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    layout->addWidget(scroll_);
    player_->setVideoSink(sink_);
    connect(sink_, &QVideoSink::videoFrameChanged, this, &VideoView::newFrame);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            // Rewinds before the signal, so a slot that calls play() on ended() is not undone by
            // it.
            stop();
            emit ended();
        }
    });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                if (error != QMediaPlayer::NoError) emit failed(text.isEmpty() ? path_ : text);
            });
    setZoom(Zoom::Fit);
}

VideoView::~VideoView()
{
    player_->stop();
}

void VideoView::load(const QString& path)
{
    if (player_->playbackState() != QMediaPlayer::StoppedState) player_->stop();
    path_ = path;
    player_->setSource(QUrl::fromLocalFile(path));
    player_->setPosition(0);
    player_->pause();
}

void VideoView::play()
{
    if (!player_->source().isEmpty()) player_->play();
}

void VideoView::pause()
{
    if (!player_->source().isEmpty()) player_->pause();
}

void VideoView::stop()
{
    if (player_->source().isEmpty()) return;
    player_->pause();
    player_->stop();
    player_->setPosition(0);
    player_->pause();
}

bool VideoView::isPlaying() const
{
    return player_->playbackState() == QMediaPlayer::PlayingState;
}

qint64 VideoView::position() const
{
    return player_->position();
}

void VideoView::newFrame(const QVideoFrame& frame)
{
    // An invalid or unconvertible frame is dropped, which leaves the last good picture on screen.
    if (!frame.isValid()) return;
    const QImage image = frame.toImage();
    if (image.isNull()) return;
    frame_ = image;
    picture_->image = image;
    layoutFrame();
    picture_->update();
    emit frameShown();
}

void VideoView::setZoom(Zoom zoom)
{
    zoom_ = zoom;
    layoutFrame();
}

void VideoView::layoutFrame()
{
    picture_->fit = zoom_ == Zoom::Fit;
    // A resizable scroll area sizes its widget itself, so this must be off before resize() can
    // take effect.
    scroll_->setWidgetResizable(zoom_ == Zoom::Fit);
    // Before the first frame there is no size to use; newFrame() lays out again once one arrives.
    // A 320 by 240 frame gets 640 by 480 at Double.
    if (zoom_ != Zoom::Fit && !frame_.isNull())
        picture_->resize(frame_.size() * (zoom_ == Zoom::Double ? 2 : 1));
}

QSize VideoView::shownSize() const
{
    return picture_->target().size();
}

} // namespace kivra::media
