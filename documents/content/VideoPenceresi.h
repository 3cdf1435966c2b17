#pragma once
#include "IcerikEditoru.h"

class QAction;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
namespace kivra::media
{
class VideoView;
}

// A video document window: the path of a video file kept on the file system and its description, the
// video played in the view beside them.
class VideoPenceresi : public IcerikEditoru
{
    Q_OBJECT
public:
    explicit VideoPenceresi(QWidget* parent = nullptr);
    kivra::media::VideoView* video() const { return video_; }
    QLineEdit* yol() const { return yol_; }
    QPlainTextEdit* aciklama() const { return aciklama_; }
    QAction* acEylemi() const { return ac_; }
    QAction* eylem(const QString& baslik) const;

    // "Aç" with a chosen file: loaded and its path taken into the row (stored on close). A path longer
    // than the column is refused and said so, never cut.
    bool dosyaAc(const QString& dosya);

protected:
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override;
    void saltOkunurYap(bool salt) override;
    void kapanirken() override;
    void done(int result) override;
    // Modes in which the video is loaded on show, and whether it plays at once.
    virtual bool yuklenir() const = 0;
    virtual bool oynar() const { return false; }

    kivra::media::VideoView* video_;
    QMenuBar* menu_;
    QLineEdit* yol_;
    QPlainTextEdit* aciklama_;
    QAction* ac_;
};

// The video document of the workflow (second generation): modes 1 to 9.
class TVideoForm : public VideoPenceresi
{
    Q_OBJECT
public:
    explicit TVideoForm(QWidget* parent = nullptr);

protected:
    bool yuklenir() const override { return GirisModu != 1 && GirisModu != 8 && GirisModu != 9; }
    bool oynar() const override { return GirisModu == 2; }
};

// The video viewer that links open: shows the document, stores nothing.
class TfrmVideoLink : public VideoPenceresi
{
    Q_OBJECT
public:
    explicit TfrmVideoLink(QWidget* parent = nullptr);

protected:
    QHash<QString, QVariant> icerik() const override { return {}; }
    void saltOkunurYap(bool salt) override;
    bool yuklenir() const override { return true; }
};
