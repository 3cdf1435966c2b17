#pragma once
#include <QColor>
#include <QToolButton>

namespace kivra::report
{

// A colour choice: a swatch with the colour's code, a menu of common colours, "Diğer Renkler..." and,
// where allowed, "Yok" (no colour, transparent).
class ColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButton(bool allowNone, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    // Shows a colour without signalling (an invalid one is "Yok").
    void setColor(const QColor& color);

signals:
    // The user chose a colour (invalid for "Yok").
    void colorPicked(const QColor& color);

private:
    void pick(const QColor& color);

    bool allowNone_;
    QColor color_;
};

} // namespace kivra::report
