#pragma once
#include <QImage>
#include <QWidget>

class QMediaPlayer;
class QVideoSink;
class QVideoFrame;
class QScrollArea;

namespace kivra::media
{
class FrameWidget;
}

namespace kivra::media
{

// A video played from a file, each decoded frame copied into the view and painted at 100 or 200 percent
// or fitted into the view. A video that plays to its end goes back to its first frame and pauses there.
class VideoView : public QWidget
{
    Q_OBJECT
public:
    enum class Zoom { Actual, Double, Fit };

    explicit VideoView(QWidget* parent = nullptr);
    ~VideoView() override;

    // Stops what was playing, loads the file, goes to its start and pauses, so that the first frame shows.
    void load(const QString& path);
    QString path() const { return path_; }
    void play();
    void pause();
    // Stops, goes back to the start and pauses there: the first frame stays visible.
    void stop();
    bool isPlaying() const;
    qint64 position() const;

    void setZoom(Zoom zoom);
    Zoom zoom() const { return zoom_; }
    // The last frame received (null before the first).
    QImage frame() const { return frame_; }
    // The size the frame is painted at.
    QSize shownSize() const;

signals:
    void frameShown();
    // The player could not open or play the file.
    void failed(const QString& message);
    // The video played to its end (and stands on its first frame again).
    void ended();

private:
    void newFrame(const QVideoFrame& frame);
    void layoutFrame();

    QMediaPlayer* player_;
    QVideoSink* sink_;
    QScrollArea* scroll_;
    FrameWidget* picture_;
    QImage frame_;
    QString path_;
    Zoom zoom_ = Zoom::Fit;
};

} // namespace kivra::media
