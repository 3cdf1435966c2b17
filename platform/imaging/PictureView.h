#pragma once
#include "PictureFile.h"

#include <QGraphicsView>
#include <QImage>

class QGraphicsPixmapItem;
class QPainter;

namespace kivra::imaging
{

class ObjectItem;

// A raster picture with vector objects on it (lines, boxes, ellipses, text boxes): zoomed from 10 to 7000
// percent, scrolled, turned by quarter turns with undo and redo, objects drawn by dragging, selected and
// moved, the whole copied to the clipboard and printed.
class PictureView : public QGraphicsView
{
    Q_OBJECT
public:
    enum class Tool { Normal, Move, Zoom };
    enum class Drawing { None, Pixel, Line, Box, Ellipse, TextBox };

    explicit PictureView(QWidget* parent = nullptr);

    // Shows a stored picture; false (and nothing changed) when it cannot be read.
    bool setPictureFile(const QByteArray& bytes, QString* error = nullptr);
    // The picture and its objects in the stored form.
    QByteArray pictureFile() const;
    // Replaces the picture by an image file and removes every object; false when the file cannot be read
    // (the picture stays as it was). A JPEG file is kept byte for byte.
    bool loadImageFile(const QString& path);
    void clear();

    QImage raster() const { return raster_; }
    bool isEmpty() const { return raster_.isNull(); }
    QList<VectorObject> objects() const;
    void addObject(const VectorObject& object);
    void removeObjects();

    // Quarter turns of the raster; undo and redo step through them.
    void rotateLeft();
    void rotateRight();
    bool canUndo() const { return undo_.size() > 0; }
    bool canRedo() const { return redo_.size() > 0; }
    void undo();
    void redo();

    void setZoom(int percent); // clamped to 10..7000
    int zoom() const { return zoom_; }
    void setTool(Tool tool);
    Tool tool() const { return tool_; }
    void setDrawing(Drawing drawing);
    Drawing drawing() const { return drawing_; }
    void setEditable(bool editable);
    bool isEditable() const { return editable_; }

    QColor penColor = Qt::red;
    QColor brushColor = Qt::white;

    // The picture with its objects as one image (the selected object's area when one is selected).
    QImage composed(bool selectionOnly = false) const;
    void copyToClipboard() const;
    // Draws the raster from the page's top-left corner stretched to twice its size in printer pixels.
    static void printRaster(const QImage& raster, QPainter& painter);

signals:
    // Something was drawn, moved, turned or replaced.
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool loadPictureFile(const QByteArray& bytes, QString* error);
    struct RasterState {
        QImage image;
        QByteArray jpeg;
    };
    void showRaster(const QImage& image);
    void applyTransform();
    void rotate(int degrees);
    QByteArray jpegBytes() const;

    QGraphicsScene* scene_;
    QGraphicsPixmapItem* pixmap_ = nullptr;
    QImage raster_;
    QByteArray jpeg_; // the original JPEG, empty once the raster changed
    double scale_ = 1.0;
    QList<SharedBitmap> bitmaps_;
    QList<RasterState> undo_, redo_;
    int zoom_ = 100;
    Tool tool_ = Tool::Normal;
    Drawing drawing_ = Drawing::None;
    bool editable_ = true;
    qint32 nextId_ = 1;
    ObjectItem* drawn_ = nullptr;
    QPointF drawStart_;
};

} // namespace kivra::imaging
