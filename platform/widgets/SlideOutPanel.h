#pragma once
#include <QWidget>

class QAbstractButton;

namespace kivra::widgets
{

// A panel on the edge of a window that slides out and back in: a narrow tab with a vertical caption
// stays visible; pressing it shows or hides the content beside it.
class SlideOutPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SlideOutPanel(const QString& caption, QWidget* parent = nullptr);

    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    QAbstractButton* tab() const { return tab_; }
    bool isOpen() const { return open_; }
    void setOpen(bool open);
    // Width of the content while the panel is out.
    void setContentWidth(int width);

signals:
    void slidOut();
    void slidIn();

private:
    QAbstractButton* tab_;
    QWidget* content_ = nullptr;
    int contentWidth_ = 560;
    bool open_ = false;
};

} // namespace kivra::widgets
