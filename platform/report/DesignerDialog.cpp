/*
 * Lets the user edit a report's layout as bands with items on them, beside a list of data fields
 * and a property pane. The working state is layout_ plus the selection in band_ and item_. Edits
 * run through change(), which records the layout as JSON before and after for undo, then rebuilds
 * the scene and refills the properties. The graphics hold copies and indexes, and they report
 * finished drags through queued calls because a rebuild deletes them. The report receives the
 * layout in save(), and done() settles unsaved changes and bands that do not pair.
 */
#include "DesignerDialog.h"
#include "ColorButton.h"
#include "platform/widgets/DialogFolder.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QLinearGradient>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

namespace kivra::report
{

namespace
{

// Layout values are in millimetres and scene values in pixels: multiply by S on the way to the
// scene and divide by it on the way back. A 7 mm band is 25.2 pixels high.
constexpr double S = 3.6;       // scene pixels per millimetre
constexpr double captionH = 16; // height of a band's caption strip
constexpr double grid = 0.5;    // millimetres

// Rounds millimetres to the nearest half: 12.3 / 0.5 = 24.6, which rounds to 25 and gives 12.5.
double snap(double v)
{
    return std::round(v / grid) * grid;
}

// One undo step, holding the whole layout as JSON before and after the change. It needs no
// knowledge of what was edited, since both directions load a complete layout through the callback.
class SnapshotCommand : public QUndoCommand
{
public:
    SnapshotCommand(std::function<void(const QByteArray&)> apply, QByteArray before, QByteArray after)
        : apply_(std::move(apply)), before_(std::move(before)), after_(std::move(after))
    {
        setText(QStringLiteral("Değişiklik"));
    }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once, but the change has already been made by then.
        // The first call is therefore skipped, and later ones load the after state.
        if (first_)
            first_ = false;
        else
            apply_(after_);
    }
    void undo() override { apply_(before_); }

private:
    std::function<void(const QByteArray&)> apply_;
    QByteArray before_, after_;
    bool first_ = true;
};

} // namespace

// One item of a band on the design page.
class ItemGraphic : public QGraphicsObject
{
public:
    // The graphic works on its own copy of the item, so a later edit of the layout shows only once
    // rebuild() has made a new graphic. bandOrigin is the top left of the band's area in the scene
    // and turns the item's band-relative position into a scene position.
    ItemGraphic(DesignerDialog* designer, int band, int index, const Item& item, QPointF bandOrigin)
        : designer_(designer), band_(band), index_(index), item_(item), origin_(bandOrigin)
    {
        setFlags(ItemIsMovable | ItemIsSelectable);
        setPos(origin_ + item.rect.topLeft() * S);
        size_ = item.rect.size() * S;
        setAcceptHoverEvents(true);
        // Items lie above band areas (0), captions (1) and band handles (1.5), so an item that
        // covers a band's edge receives the mouse first.
        setZValue(2);
    }
    // One pixel is added on each side for the outline drawn around the item.
    QRectF boundingRect() const override { return QRectF(QPointF(-1, -1), size_ + QSizeF(2, 2)); }
    int band() const { return band_; }
    int index() const { return index_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF r(QPointF(0, 0), size_);
        const Item& it = item_;
        if (it.fill.isValid()) p->fillRect(r, it.fill);
        // Borders are drawn at scale but never thinner than one pixel: 0.5 mm gives 1.8 pixels,
        // while 0.1 mm would give 0.36 and is raised to 1.
        p->setPen(QPen(it.color, qMax(1.0, it.borderWidth * S)));
        switch (it.kind) {
        case Item::Line:
            // The longer side decides the direction. The line runs through the middle of the
            // rectangle, so the item can be thick enough to grab without changing how the line
            // looks.
            if (r.width() >= r.height())
                p->drawLine(QPointF(0, r.center().y()), QPointF(r.right(), r.center().y()));
            else
                p->drawLine(QPointF(r.center().x(), 0), QPointF(r.center().x(), r.bottom()));
            break;
        case Item::Rect:
            p->drawRect(r);
            break;
        case Item::Picture: {
            // The picture is decoded from its stored bytes on each paint; when that fails, as with
            // an empty picture, a caption takes its place.
            QImage image;
            if (image.loadFromData(it.picture))
                p->drawImage(r, image);
            else
                p->drawText(r, Qt::AlignCenter | Qt::TextWordWrap,
                            it.text.isEmpty() ? QStringLiteral("Resim")
                                              : QStringLiteral("Resim: ") + it.text);
            break;
        }
        case Item::CheckBox: {
            const double side = qMin(r.width(), r.height()) * 0.8;
            // The box is inset from the left by the same gap it has above and below in a wide
            // item. For a height of 21.6 pixels the side is 17.28 and the gap 2.16.
            const QRectF box(r.left() + (r.height() - side) / 2, r.center().y() - side / 2, side, side);
            p->drawRect(box);
            p->drawLine(box.topLeft(), box.bottomRight());
            p->drawLine(box.bottomLeft(), box.topRight());
            break;
        }
        case Item::Gradient: {
            QLinearGradient g(r.topLeft(), it.vertical ? r.bottomLeft() : r.topRight());
            g.setColorAt(0, it.color);
            g.setColorAt(1, it.endColor);
            p->fillRect(r, g);
            break;
        }
        case Item::Barcode:
        case Item::Chart:
        case Item::CrossTab: {
            // A sketch of the kind with its settings; the real thing shows in the preview.
            QColor tint = it.kind == Item::Barcode ? QColor(240, 240, 240) : QColor(232, 240, 250);
            p->fillRect(r, tint);
            // The bars are decoration and do not encode the text. Their widths follow from the
            // position: x = 4, 9 and 14 give 2, 1 and 3 pixels. The 18 pixels kept free below them
            // hold the caption.
            if (it.kind == Item::Barcode)
                for (double x = 4; x < r.width() - 4; x += 5)
                    p->fillRect(QRectF(x, 3, (int(x) % 3) + 1, qMax(2.0, r.height() - 18)), Qt::black);
            static const char* const charts[] = {"Sütun", "Çizgi", "Pasta"};
            // The caption shows the expressions as typed, since no data is evaluated on the design
            // page. The chart type is clamped to the three names, so an out-of-range value cannot
            // read past the array.
            const QString caption = it.kind == Item::Barcode ? it.barcode + QStringLiteral(": ") + it.text
                                    : it.kind == Item::Chart
                                        ? QStringLiteral("Grafik (%1): %2 / %3")
                                              .arg(QString::fromUtf8(charts[qBound(0, it.chartType, 2)]),
                                                   it.rowExpression, it.valueExpression)
                                        : QStringLiteral("Çapraz Tablo: %1 × %2 → %3")
                                              .arg(it.rowExpression, it.columnExpression, it.valueExpression);
            QFont font(it.fontFamily);
            font.setPixelSize(11);
            p->setFont(font);
            p->setPen(Qt::black);
            p->drawText(r.adjusted(3, 2, -3, -2), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                        caption);
            break;
        }
        case Item::RichText: {
            QTextDocument doc;
            QFont font(it.fontFamily);
            // The same point-to-pixel scale as for plain text: 10 pt * 0.3528 * 3.6 = 12.7,
            // rounded to 13 pixels. The lower limit of 1 matters because a pixel size must be
            // above zero.
            font.setPixelSize(qMax(1, qRound(it.fontSize * 0.3528 * S)));
            doc.setDefaultFont(font);
            doc.setDocumentMargin(1);
            doc.setHtml(it.text);
            // The text wraps at the item's width, and whatever falls outside the item's rectangle
            // is not drawn.
            doc.setTextWidth(r.width());
            p->save();
            doc.drawContents(p, r);
            p->restore();
            break;
        }
        default: {
            QFont font(it.fontFamily);
            // Fonts are drawn at the scene's scale: one point is 0.3528 mm.
            font.setPixelSize(qMax(1, qRound(it.fontSize * 0.3528 * S)));
            font.setBold(it.bold);
            font.setItalic(it.italic);
            font.setUnderline(it.underline);
            p->setFont(font);
            p->setPen(it.color);
            QString text = it.text;
            // An empty page number item shows a default text here; the item itself stays empty.
            if (it.kind == Item::PageNumber && text.isEmpty())
                text = QStringLiteral("Sayfa [Page] / [TotalPages]");
            // Text that may stretch is wrapped too, because an item can only grow in height when
            // its lines break at its width.
            p->drawText(r.adjusted(2, 0, -2, 0),
                        it.align | (it.wordWrap || it.stretch ? Qt::TextWordWrap : 0), text);
            if (it.borders) {
                p->setPen(QPen(it.color, qMax(1.0, it.borderWidth * S)));
                if (it.borders & Item::Left) p->drawLine(r.topLeft(), r.bottomLeft());
                if (it.borders & Item::Top) p->drawLine(r.topLeft(), r.topRight());
                if (it.borders & Item::Right) p->drawLine(r.topRight(), r.bottomRight());
                if (it.borders & Item::Bottom) p->drawLine(r.bottomLeft(), r.bottomRight());
            }
        }
        }
        // The outline comes last so that it stays visible over fills and pictures: dotted grey
        // normally, solid blue when selected, with a filled square at the corner used for
        // resizing.
        p->setPen(QPen(isSelected() ? QColor(0, 120, 215) : QColor(180, 180, 180), 1,
                       isSelected() ? Qt::SolidLine : Qt::DotLine));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r);
        if (isSelected())
            p->fillRect(QRectF(r.bottomRight() - QPointF(6, 6), QSizeF(6, 6)), QColor(0, 120, 215));
    }

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* e) override
    {
        setCursor(nearCorner(e->pos()) ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
    }
    // Records where the drag starts and whether it moves or resizes. The start values stay fixed
    // for the whole drag, so each move is computed from the total distance and no rounding adds
    // up.
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        resizing_ = nearCorner(e->pos());
        pressPos_ = e->scenePos();
        startPos_ = pos();
        startSize_ = size_;
        // With an item index of 0 or more, select() marks the graphics in place and does not
        // rebuild, which keeps this object alive while it is being dragged.
        designer_->select(band_, index_);
        // The designer rebuilt the scene on selection; this object stays until the release.
        QGraphicsObject::mousePressEvent(e);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override
    {
        const QPointF delta = e->scenePos() - pressPos_;
        if (resizing_) {
            // The scene must be told before size_ changes, because boundingRect() depends on it
            // and the scene would otherwise keep an outdated area for this item.
            prepareGeometryChange();
            size_ =
                QSizeF(qMax(2.0, startSize_.width() + delta.x()), qMax(2.0, startSize_.height() + delta.y()));
            update();
        } else {
            // The position is free during the drag; snapping and the limit at the band's top left
            // are applied on release.
            setPos(startPos_ + delta);
        }
    }
    // Turns the final scene geometry back into millimetres relative to the band. A position left
    // of or above the band becomes 0. The smallest size a drag allows, 2 pixels, is 0.56 mm and
    // snaps to 0.5, so the size cannot become zero.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        QGraphicsObject::mouseReleaseEvent(e);
        const QPointF topLeft = (pos() - origin_) / S;
        const QRectF rect(snap(qMax(0.0, topLeft.x())), snap(qMax(0.0, topLeft.y())), snap(size_.width() / S),
                          snap(size_.height() / S));
        // The call is queued because moveSelected() rebuilds the scene and so deletes this
        // graphic, which must not happen inside its own event handler. The lambda carries the
        // rectangle by value and does not touch this object. An unchanged rectangle makes no undo
        // step.
        if (rect != item_.rect)
            QMetaObject::invokeMethod(
                designer_, [d = designer_, rect] { d->moveSelected(rect); }, Qt::QueuedConnection);
    }

private:
    // The sensitive area is 7 pixels, one more than the square that marks it.
    bool nearCorner(QPointF p) const { return p.x() > size_.width() - 7 && p.y() > size_.height() - 7; }

    DesignerDialog* designer_;
    int band_, index_;
    Item item_;
    QPointF origin_;
    QSizeF size_;
    bool resizing_ = false;
    QPointF pressPos_, startPos_;
    QSizeF startSize_;
};

// The lower edge of a band: dragging it changes the band's height.
class BandHandle : public QGraphicsRectItem
{
public:
    // The strip is 6 pixels high and centred on the band's lower edge. top_ keeps the upper edge
    // in scene pixels, from which the new height is measured.
    BandHandle(DesignerDialog* designer, int band, const QRectF& area)
        : QGraphicsRectItem(area.left(), area.bottom() - 3, area.width(), 6), designer_(designer),
          band_(band), top_(area.top())
    {
        setPen(Qt::NoPen);
        setBrush(Qt::transparent);
        setCursor(Qt::SizeVerCursor);
        setZValue(1.5);
    }

protected:
    // Accepting the press makes this item the mouse grabber; without that it would receive no move
    // or release events.
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override
    {
        QRectF r = rect();
        // The edge stays at least S pixels, which is 1 mm, below the band's top. Subtracting 3
        // keeps the strip centred on the mouse.
        r.moveTop(qMax(top_ + S, e->scenePos().y()) - 3);
        setRect(r);
        setBrush(QColor(0, 120, 215, 120));
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        // With the band's top at 100 and a release at 129, the height is 29 / 3.6 = 8.06 mm and
        // snaps to 8.
        const double height = snap(qMax(S, e->scenePos().y() - top_) / S);
        // Queued because setBandHeight() rebuilds the scene and deletes this handle. The band's
        // index is copied into the lambda so that nothing is read from the handle later.
        QMetaObject::invokeMethod(
            designer_, [d = designer_, b = band_, height] { d->setBandHeight(b, height); },
            Qt::QueuedConnection);
    }

private:
    DesignerDialog* designer_;
    int band_;
    double top_;
};

// Turns clicks on the empty part of a band into a selection of that band. rebuild() fills areas
// along with the graphics, so its indexes match layout_.bands as long as each change of the bands
// is followed by a rebuild.
class DesignScene : public QGraphicsScene
{
public:
    explicit DesignScene(DesignerDialog* designer) : QGraphicsScene(designer), designer_(designer) {}
    struct BandArea {
        // The band's body in scene pixels, without the caption strip above it.
        QRectF rect;
        int band;
    };
    std::vector<BandArea> areas;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        QGraphicsScene::mousePressEvent(e);
        // Items and band edges handle their own presses (and must not be rebuilt away under the mouse).
        QGraphicsItem* hit = itemAt(e->scenePos(), QTransform());
        // Returning here matters because select() with item -1 rebuilds the scene and would delete
        // the graphic that has just taken the mouse.
        if (dynamic_cast<ItemGraphic*>(hit) || dynamic_cast<BandHandle*>(hit)) return;
        for (const BandArea& a : areas)
            if (a.rect.contains(e->scenePos())) {
                designer_->select(a.band, -1);
                return;
            }
    }

private:
    DesignerDialog* designer_;
};

// Builds the window from left to right, then connects the property fields, and fills everything
// from the layout at the end. The order matters: the fields' shared slot writes all of them back
// to the selection, so it is connected after they have been set up.
DesignerDialog::DesignerDialog(Report& report, QWidget* parent)
    : QDialog(parent), report_(report), layout_(report.layout()), original_(report.layout().toJson())
{
    setWindowTitle(QStringLiteral("Rapor Tasarımı"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(1280, 860);
    // Created before the toolbar because the undo and redo actions connect to it.
    undo_ = new QUndoStack(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    outer->addWidget(bar);

    auto* bandButton = new QToolButton(bar);
    bandButton->setText(QStringLiteral("Bant Ekle"));
    bandButton->setPopupMode(QToolButton::InstantPopup);
    bandButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* bandMenu = new QMenu(bandButton);
    // The menu lists each value from Title to PageFooter, so these two must stay the first and
    // last of the band types to be offered.
    for (int t = Band::Title; t <= Band::PageFooter; ++t)
        bandMenu->addAction(bandTypeName(Band::Type(t)), this, [this, t] { addBand(Band::Type(t)); });
    bandButton->setMenu(bandMenu);
    bar->addWidget(bandButton);
    auto* itemButton = new QToolButton(bar);
    itemButton->setText(QStringLiteral("Öğe Ekle"));
    itemButton->setPopupMode(QToolButton::InstantPopup);
    itemButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* itemMenu = new QMenu(itemButton);
    // The same holds here: item kinds are offered from Text to CrossTab in the order of their
    // values.
    for (int k = Item::Text; k <= Item::CrossTab; ++k)
        itemMenu->addAction(itemKindName(Item::Kind(k)), this, [this, k] { addItem(Item::Kind(k)); });
    itemButton->setMenu(itemMenu);
    bar->addWidget(itemButton);
    auto* removeAction = bar->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Sil"),
                                        this, &DesignerDialog::removeSelected);
    bar->addSeparator();
    // Undo and redo keep a fixed caption (the step they take is in the tooltip), so the toolbar does not
    // widen with every change.
    auto* undoAction =
        new QAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Geri Al"), this);
    undoAction->setShortcut(QKeySequence::Undo);
    undoAction->setEnabled(false);
    connect(undoAction, &QAction::triggered, undo_, &QUndoStack::undo);
    connect(undo_, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(undo_, &QUndoStack::undoTextChanged, undoAction, [undoAction](const QString& text) {
        undoAction->setToolTip(text.isEmpty() ? QStringLiteral("Geri Al")
                                              : QStringLiteral("Geri Al: ") + text);
    });
    auto* redoAction =
        new QAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Yinele"), this);
    redoAction->setShortcut(QKeySequence::Redo);
    redoAction->setEnabled(false);
    connect(redoAction, &QAction::triggered, undo_, &QUndoStack::redo);
    connect(undo_, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(undo_, &QUndoStack::redoTextChanged, redoAction, [redoAction](const QString& text) {
        redoAction->setToolTip(text.isEmpty() ? QStringLiteral("Yinele") : QStringLiteral("Yinele: ") + text);
    });
    bar->addAction(undoAction);
    bar->addAction(redoAction);
    bar->addSeparator();
    pageSize_ = new QComboBox(bar);
    pageSize_->addItems({QStringLiteral("A4 Dikey"), QStringLiteral("A4 Yatay"), QStringLiteral("A5 Dikey"),
                         QStringLiteral("A5 Yatay")});
    // The activated signal comes from a user's choice and not from setCurrentIndex(), so
    // showPage() can set the box without starting another change.
    connect(pageSize_, &QComboBox::activated, this, [this](int i) {
        change([this, i] {
            // Entries 0 and 1 are A4 (210 x 297 mm), 2 and 3 are A5 (148 x 210 mm); odd entries
            // swap the sides. Entry 3 therefore gives a width of 210 and a height of 148.
            const double w = i < 2 ? 210 : 148, h = i < 2 ? 297 : 210;
            layout_.pageWidth = (i % 2) ? h : w;
            layout_.pageHeight = (i % 2) ? w : h;
            // Margins that no longer fit the smaller page shrink to leave 20 mm of content.
            auto fit = [](double& a, double& b, double page) {
                const double over = a + b - (page - 20);
                if (over <= 0) return;
                // Half of the excess comes off the first margin and the second takes what remains.
                // Margins of 70 and 70 on a width of 148 exceed 128 by 12, so both become 64. With
                // 5 and 150 the first stops at 0 and the second becomes 128.
                a = qMax(0.0, a - over / 2);
                b = qMax(0.0, page - 20 - a);
            };
            fit(layout_.marginLeft, layout_.marginRight, layout_.pageWidth);
            fit(layout_.marginTop, layout_.marginBottom, layout_.pageHeight);
        });
    });
    bar->addWidget(pageSize_);
    bar->addSeparator();
    auto* marginBox = new QWidget(bar);
    auto* marginRow = new QHBoxLayout(marginBox);
    marginRow->setContentsMargins(4, 0, 4, 0);
    marginRow->setSpacing(4);
    marginRow->addWidget(new QLabel(QStringLiteral("Kenar Boşlukları:"), marginBox));
    const char* const marginNames[] = {"Sol", "Üst", "Sağ", "Alt"};
    for (int i = 0; i < 4; ++i) {
        margins_[i] = new QDoubleSpinBox(marginBox);
        margins_[i]->setRange(0, 100);
        margins_[i]->setDecimals(1);
        margins_[i]->setSingleStep(1);
        margins_[i]->setSuffix(QStringLiteral(" mm"));
        // Without keyboard tracking the value is reported when typing is finished, so entering 15
        // does not first apply a margin of 1 and leave an extra undo step.
        margins_[i]->setKeyboardTracking(false);
        margins_[i]->setToolTip(
            QStringLiteral("%1 kenar boşluğu (mm)").arg(QString::fromUtf8(marginNames[i])));
        auto* label = new QLabel(QString::fromUtf8(marginNames[i]), marginBox);
        label->setBuddy(margins_[i]);
        marginRow->addSpacing(i ? 6 : 2);
        marginRow->addWidget(label);
        marginRow->addWidget(margins_[i]);
        connect(margins_[i], &QDoubleSpinBox::valueChanged, this, [this, i](double value) {
            // showPage() sets these boxes from the layout, and that must not come back as an edit.
            if (updating_) return;
            change([this, i, value] {
                // The order left, top, right, bottom puts the opposite margin two places on, at (i
                // + 2) % 4, and makes odd indexes the vertical ones. On a 210 mm wide page with a
                // right margin of 15, the left one can reach 210 - 20 - 15 = 175.
                double* m[] = {&layout_.marginLeft, &layout_.marginTop, &layout_.marginRight,
                               &layout_.marginBottom};
                // At least 20 mm of the page stays for the content.
                const double page = i % 2 ? layout_.pageHeight : layout_.pageWidth;
                *m[i] = qBound(0.0, value, qMax(0.0, page - 20 - *m[(i + 2) % 4]));
            });
        });
    }
    bar->addWidget(marginBox);
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Kaydet"), this,
                   [this] { save(); });
    bar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Kapat"), this,
                   &QDialog::accept);

    auto* split = new QSplitter(this);
    outer->addWidget(split, 1);
    fields_ = new QTreeWidget(split);
    fields_->setHeaderLabel(QStringLiteral("Veri Alanları (çift tıklayınız)"));
    for (int s = 0; s < Report::SlotCount; ++s) {
        DataSource* source = report.source(s);
        // A slot without a source has no fields to offer and gets no heading.
        if (!source) continue;
        auto* top = new QTreeWidgetItem(fields_, {report.slotName(s)});
        for (const QString& f : source->fields())
            new QTreeWidgetItem(top, {f});
        top->setExpanded(s == 0);
    }
    auto* vars = new QTreeWidgetItem(fields_, {QStringLiteral("Değişkenler")});
    for (const QString& v :
         report.variables() + QStringList{QStringLiteral("Page"), QStringLiteral("TotalPages"),
                                          QStringLiteral("Date"), QStringLiteral("Line")})
        new QTreeWidgetItem(vars, {v});
    vars->setExpanded(true);
    // Top-level rows are headings and do nothing. A variable becomes a text item whose expression
    // is in square brackets; a field goes through addField(), which also looks for a band that
    // fits its data.
    connect(fields_, &QTreeWidget::itemDoubleClicked, this, [this, vars](QTreeWidgetItem* it) {
        if (!it->parent()) return;
        if (it->parent() == vars) {
            // addItem() leaves the new item selected, so the change that follows can reach it
            // through currentItem(). Without a selected band no item is added; if nothing else is
            // selected, that change then does nothing.
            addItem(Item::Text);
            change([this, name = it->text(0)] {
                if (Item* item = currentItem()) item->text = u'[' + name + u']';
            });
        } else {
            addField(it->parent()->text(0), it->text(0));
        }
    });

    scene_ = new DesignScene(this);
    view_ = new QGraphicsView(scene_, split);
    view_->setBackgroundBrush(QColor(96, 96, 96));
    view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_->setRenderHint(QPainter::Antialiasing, false);
    // Delete removes the selection while the page has the focus (not while a field is being typed).
    auto* deleteKey = new QAction(view_);
    deleteKey->setShortcut(QKeySequence::Delete);
    // The shortcut applies only while the view itself has the focus, so Delete in a text field
    // still deletes characters.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteKey, &QAction::triggered, removeAction, &QAction::trigger);
    view_->addAction(deleteKey);

    // The order of the pages is used by number in showProperties(): 0 is the hint, 1 the item and
    // 2 the band.
    pages_ = new QStackedWidget(split);
    pages_->addWidget(new QLabel(QStringLiteral("Bir bant ya da öğe seçiniz."), pages_));
    auto* itemPanel = new QWidget(pages_);
    auto* form = new QFormLayout(itemPanel);
    text_ = new QLineEdit(itemPanel);
    text_->setToolTip(
        QStringLiteral("Metin: [ifade] parçaları içerebilir. Alan: {Data-01.ALAN} gibi bir ifade."));
    format_ = new QLineEdit(itemPanel);
    format_->setPlaceholderText(QStringLiteral("#,##0.00  veya  dd.MM.yyyy"));
    font_ = new QFontComboBox(itemPanel);
    // Long font names do not widen the pane.
    font_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    font_->setMinimumContentsLength(14);
    fontSize_ = new QDoubleSpinBox(itemPanel);
    fontSize_->setRange(4, 96);
    fontSize_->setDecimals(1);
    bold_ = new QCheckBox(QStringLiteral("Kalın"), itemPanel);
    italic_ = new QCheckBox(QStringLiteral("İtalik"), itemPanel);
    underline_ = new QCheckBox(QStringLiteral("Altı Çizili"), itemPanel);
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(bold_);
    styleRow->addWidget(italic_);
    styleRow->addWidget(underline_);
    align_ = new QComboBox(itemPanel);
    // The alignment flags travel as the entry's data and propertyEdited() reads them back from
    // there, while showProperties() selects by position. A new entry has to be added in both
    // places.
    align_->addItem(QStringLiteral("Sola"), int(Qt::AlignLeft | Qt::AlignVCenter));
    align_->addItem(QStringLiteral("Ortaya"), int(Qt::AlignHCenter | Qt::AlignVCenter));
    align_->addItem(QStringLiteral("Sağa"), int(Qt::AlignRight | Qt::AlignVCenter));
    wrap_ = new QCheckBox(QStringLiteral("Satır kaydır"), itemPanel);
    stretch_ = new QCheckBox(QStringLiteral("Metne göre uzat"), itemPanel);
    auto* borderRow = new QHBoxLayout;
    const char* const borderNames[] = {"Sol", "Üst", "Sağ", "Alt"};
    // Box i stands for the bit 1 << i in the item's borders, both when it is shown and when it is
    // read back.
    for (int i = 0; i < 4; ++i) {
        borders_[i] = new QCheckBox(QString::fromUtf8(borderNames[i]), itemPanel);
        borderRow->addWidget(borders_[i]);
    }
    textColor_ = new ColorButton(false, itemPanel);
    textColor_->setObjectName(QStringLiteral("textColor"));
    fillColor_ = new ColorButton(true, itemPanel);
    fillColor_->setObjectName(QStringLiteral("fillColor"));
    auto* geometryRow = new QGridLayout;
    const char* const geometryNames[] = {"X", "Y", "Genişlik", "Yükseklik"};
    // The boxes hold x, y, width and height in this order, laid out two to a row; index 3 lands in
    // row 1 with its label in column 2 and its box in column 3.
    for (int i = 0; i < 4; ++i) {
        geometry_[i] = new QDoubleSpinBox(itemPanel);
        geometry_[i]->setRange(0, 1000);
        geometry_[i]->setDecimals(1);
        geometry_[i]->setSuffix(QStringLiteral(" mm"));
        geometryRow->addWidget(new QLabel(QString::fromUtf8(geometryNames[i]), itemPanel), i / 2,
                               (i % 2) * 2);
        geometryRow->addWidget(geometry_[i], i / 2, (i % 2) * 2 + 1);
    }
    form->addRow(QStringLiteral("Metin / İfade:"), text_);
    form->addRow(QStringLiteral("Biçim:"), format_);
    form->addRow(QStringLiteral("Yazı Tipi:"), font_);
    form->addRow(QStringLiteral("Boyut (pt):"), fontSize_);
    form->addRow(QString(), styleRow);
    form->addRow(QStringLiteral("Hizalama:"), align_);
    form->addRow(QString(), wrap_);
    form->addRow(QString(), stretch_);
    form->addRow(QStringLiteral("Yazı Rengi:"), textColor_);
    form->addRow(QStringLiteral("Dolgu Rengi:"), fillColor_);
    form->addRow(QStringLiteral("Kenarlık:"), borderRow);
    form->addRow(geometryRow);
    endColor_ = new ColorButton(false, itemPanel);
    endColor_->setObjectName(QStringLiteral("endColor"));
    vertical_ = new QCheckBox(QStringLiteral("Yukarıdan aşağı"), itemPanel);
    barcode_ = new QComboBox(itemPanel);
    barcode_->addItems({QStringLiteral("Code128"), QStringLiteral("Code39"), QStringLiteral("EAN13"),
                        QStringLiteral("EAN8"), QStringLiteral("UPCA"), QStringLiteral("ITF"),
                        QStringLiteral("QR"), QStringLiteral("DataMatrix")});
    chartType_ = new QComboBox(itemPanel);
    chartType_->addItems({QStringLiteral("Sütun"), QStringLiteral("Çizgi"), QStringLiteral("Pasta")});
    itemData_ = new QComboBox(itemPanel);
    // The blank first entry means that no data is named. It is also where an unknown name ends up,
    // because a failed search falls back to index 0.
    itemData_->addItem(QString());
    for (int s = 0; s < Report::SlotCount; ++s)
        itemData_->addItem(report.slotName(s));
    itemData_->setToolTip(QStringLiteral("Boş: bandın grubundaki ya da verisindeki satırlar"));
    rowExpression_ = new QLineEdit(itemPanel);
    rowExpression_->setPlaceholderText(QStringLiteral("{Data-01.BOLUM}"));
    columnExpression_ = new QLineEdit(itemPanel);
    columnExpression_->setPlaceholderText(QStringLiteral("{Data-01.YIL}"));
    valueExpression_ = new QLineEdit(itemPanel);
    valueExpression_->setPlaceholderText(QStringLiteral("{Data-01.TUTAR}"));
    form->addRow(QStringLiteral("Bitiş Rengi:"), endColor_);
    form->addRow(QString(), vertical_);
    form->addRow(QStringLiteral("Barkod Türü:"), barcode_);
    form->addRow(QStringLiteral("Grafik Türü:"), chartType_);
    form->addRow(QStringLiteral("Veri:"), itemData_);
    form->addRow(QStringLiteral("Satır / Kategori:"), rowExpression_);
    form->addRow(QStringLiteral("Sütun / Seri:"), columnExpression_);
    form->addRow(QStringLiteral("Değer:"), valueExpression_);
    // The item page has many rows, so it scrolls and does not force a minimum height on the
    // window.
    auto* itemScroll = new QScrollArea(pages_);
    itemScroll->setWidgetResizable(true);
    itemScroll->setFrameShape(QFrame::NoFrame);
    itemScroll->setWidget(itemPanel);
    pages_->addWidget(itemScroll);
    auto* bandPanel = new QWidget(pages_);
    auto* bandForm = new QFormLayout(bandPanel);
    bandHeight_ = new QDoubleSpinBox(bandPanel);
    bandHeight_->setRange(1, 280);
    bandHeight_->setDecimals(1);
    bandHeight_->setSuffix(QStringLiteral(" mm"));
    bandData_ = new QComboBox(bandPanel);
    bandData_->addItem(QString());
    for (int s = 0; s < Report::SlotCount; ++s)
        bandData_->addItem(report.slotName(s));
    bandCondition_ = new QLineEdit(bandPanel);
    bandCondition_->setPlaceholderText(QStringLiteral("{Data-01.GRUP}"));
    bandNewPage_ = new QCheckBox(QStringLiteral("Her grup yeni sayfada"), bandPanel);
    bandName_ = new QLineEdit(bandPanel);
    bandParent_ = new QComboBox(bandPanel);
    bandParent_->setToolTip(
        QStringLiteral("Detay: ana bandı; grup başlığı: grupladığı veri bandı ya da dış grup; "
                       "grup sonu: kapattığı grup başlığı"));
    bandForm->addRow(QStringLiteral("Bant Adı:"), bandName_);
    bandForm->addRow(QStringLiteral("Bağlı Olduğu Bant:"), bandParent_);
    bandForm->addRow(QStringLiteral("Yükseklik:"), bandHeight_);
    bandForm->addRow(QStringLiteral("Veri:"), bandData_);
    bandForm->addRow(QStringLiteral("Grup ifadesi:"), bandCondition_);
    bandForm->addRow(QString(), bandNewPage_);
    // Moving a band acts on the band shown here, so its buttons sit with the band's properties.
    auto* moveRow = new QHBoxLayout;
    auto* bandUp =
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Bandı Yukarı"), bandPanel);
    auto* bandDown = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown),
                                     QStringLiteral("Bandı Aşağı"), bandPanel);
    connect(bandUp, &QPushButton::clicked, this, [this] { moveBand(-1); });
    connect(bandDown, &QPushButton::clicked, this, [this] { moveBand(1); });
    moveRow->addWidget(bandUp);
    moveRow->addWidget(bandDown);
    moveRow->addStretch(1);
    bandForm->addRow(QStringLiteral("Sıra:"), moveRow);
    pages_->addWidget(bandPanel);
    split->addWidget(pages_);
    // The property pane keeps its width when the window grows or shrinks; the page takes the rest.
    pages_->setMinimumWidth(340);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setStretchFactor(2, 0);
    split->setSizes({190, 730, 360});

    auto edited = [this] { propertyEdited(); };
    // Line edits and number boxes report when editing is finished, by Enter or by leaving the
    // field, so a typed value becomes one undo step and not one for each key.
    for (QLineEdit* e : {text_, format_, bandCondition_, rowExpression_, columnExpression_, valueExpression_})
        connect(e, &QLineEdit::editingFinished, this, edited);
    connect(font_, &QFontComboBox::currentFontChanged, this, edited);
    for (QCheckBox* c : {bold_, italic_, underline_, wrap_, stretch_, borders_[0], borders_[1], borders_[2],
                         borders_[3], bandNewPage_})
        connect(c, &QCheckBox::toggled, this, edited);
    for (QDoubleSpinBox* s : {fontSize_, geometry_[0], geometry_[1], geometry_[2], geometry_[3], bandHeight_})
        connect(s, &QDoubleSpinBox::editingFinished, this, edited);
    connect(align_, &QComboBox::activated, this, edited);
    connect(textColor_, &ColorButton::colorPicked, this, edited);
    connect(fillColor_, &ColorButton::colorPicked, this, edited);
    connect(bandData_, &QComboBox::activated, this, edited);
    for (QComboBox* c : {barcode_, chartType_, itemData_})
        connect(c, &QComboBox::activated, this, edited);
    connect(vertical_, &QCheckBox::toggled, this, edited);
    connect(endColor_, &ColorButton::colorPicked, this, edited);
    // The parent has its own slot, and so does the name below, because propertyEdited() does not
    // write either of them.
    connect(bandParent_, &QComboBox::activated, this, [this] { setBandParent(bandParent_->currentText()); });
    connect(bandName_, &QLineEdit::editingFinished, this, [this] {
        if (updating_) return;
        Band* band = currentBand();
        const QString name = bandName_->text().trimmed();
        // Leaving the field without a new name ends here, so no message appears and nothing
        // changes.
        if (!band || name == band->name) return;
        if (name.isEmpty() || layout_.bandIndex(name) >= 0) {
            inform(QStringLiteral("Bant adı boş olamaz ve başka bantta olmamalı."));
            // Puts the old name back into the field after a refused one.
            showProperties();
            return;
        }
        change([this, name] {
            // Bands bound to the renamed one follow it.
            const QString old = layout_.bands[band_].name;
            for (Band& b : layout_.bands)
                if (b.parent.compare(old, Qt::CaseInsensitive) == 0) b.parent = name;
            layout_.bands[band_].name = name;
        });
    });

    if (layout_.isEmpty()) { // a new layout starts with the usual bands
        Band title;
        title.type = Band::PageHeader;
        title.height = 12;
        Band data;
        data.type = Band::MasterData;
        data.height = 7;
        data.dataSet = report.source(0) ? report.slotName(0) : QString();
        Band footer;
        footer.type = Band::PageFooter;
        footer.height = 8;
        Item pageNo;
        pageNo.kind = Item::PageNumber;
        // The page number sits at the right edge of the content: with a content width of 190 mm it
        // starts at 140.
        pageNo.rect = QRectF(layout_.contentWidth() - 50, 1, 50, 6);
        pageNo.align = Qt::AlignRight | Qt::AlignVCenter;
        footer.items << pageNo;
        layout_.bands = {title, data, footer};
        // The names are given once the bands are in layout_, one after another, so each call to
        // newBandName() sees the names given before it.
        for (Band& b : layout_.bands)
            b.name = layout_.newBandName(b.type);
        // The starting bands count as the unmodified state, so closing an untouched new layout
        // asks no question about saving.
        original_ = layout_.toJson();
    }
    // original_ moves forward with each successful save, while opened_ stays as it was when the
    // dialog opened and is what done() goes back to.
    opened_ = original_;
    rebuild();
    showProperties();
}

DesignerDialog::~DesignerDialog() = default;

// Compares the content and not the undo position, so an edit that is undone, or reversed by hand,
// leaves the layout unmodified.
bool DesignerDialog::isModified() const
{
    return layout_.toJson() != original_;
}

// Null when nothing is selected or the index no longer fits. The pointer leads into layout_.bands,
// so it must be fetched again after bands are added, removed or moved, or after a snapshot is
// loaded.
Band* DesignerDialog::currentBand()
{
    return band_ >= 0 && band_ < layout_.bands.size() ? &layout_.bands[band_] : nullptr;
}

// Null also when the band itself is selected, since item_ is then -1.
Item* DesignerDialog::currentItem()
{
    Band* band = currentBand();
    return band && item_ >= 0 && item_ < band->items.size() ? &band->items[item_] : nullptr;
}

// The way to edit the layout: the mutation may touch layout_, band_ and item_, and scene and
// properties are brought up to date afterwards. The selection is not part of the snapshot, so undo
// brings back the layout but not what was selected. Each call makes at most one undo step.
void DesignerDialog::change(const std::function<void()>& mutate)
{
    const QByteArray before = layout_.toJson();
    mutate();
    const QByteArray after = layout_.toJson();
    // A mutation without effect leaves no step, so leaving a field unchanged does not clear the
    // redo steps.
    if (before != after)
        undo_->push(
            new SnapshotCommand([this](const QByteArray& json) { applySnapshot(json); }, before, after));
    rebuild();
    showProperties();
}

// Used by undo and redo. It replaces the whole layout and makes no undo step of its own.
void DesignerDialog::applySnapshot(const QByteArray& json)
{
    Layout::fromJson(json, layout_);
    // The loaded layout may have fewer bands or items than the selection assumes. The band index
    // moves to the last band, or to -1 when there is none, and an item that does not exist falls
    // back to the band.
    if (band_ >= layout_.bands.size()) band_ = int(layout_.bands.size()) - 1;
    if (!currentItem()) item_ = -1;
    rebuild();
    showProperties();
}

// An item of -1 selects the band itself. Repeating the present selection returns early, so another
// click on the same band does not rebuild the scene.
void DesignerDialog::select(int band, int item)
{
    if (band == band_ && item == item_) return;
    band_ = band;
    item_ = item;
    if (item < 0) {
        // A selected band shows by the colour of its caption, which is set while the scene is
        // built.
        rebuild();
    } else {
        // The item may be under the mouse being dragged: select it in place instead of rebuilding.
        for (QGraphicsItem* g : scene_->items())
            if (auto* ig = dynamic_cast<ItemGraphic*>(g))
                ig->setSelected(ig->band() == band && ig->index() == item);
    }
    showProperties();
}

// Throws away all graphics and builds them again from layout_, so it must not run inside an event
// handler of one of them. Bands are stacked downwards with a caption, the body and a gap of 4
// pixels: a first band of 7 mm takes 16 + 25.2 + 4, and the next caption starts at 45.2.
void DesignerDialog::rebuild()
{
    scene_->clear();
    // The areas are cleared together with the graphics because they carry band indexes that may no
    // longer be right.
    scene_->areas.clear();
    const double width = layout_.contentWidth() * S;
    double y = 0;
    QFont captionFont = font();
    captionFont.setPointSizeF(8);
    for (int b = 0; b < layout_.bands.size(); ++b) {
        const Band& band = layout_.bands[b];
        // The caption is highlighted only when the band itself is selected, not when one of its
        // items is.
        const bool selected = b == band_ && item_ < 0;
        auto* caption = scene_->addRect(QRectF(0, y, width, captionH), Qt::NoPen,
                                        selected ? QColor(0, 120, 215) : QColor(210, 214, 222));
        caption->setZValue(1);
        QString title = bandTypeName(band.type) + QStringLiteral(" [") + band.name + u']';
        if (!band.parent.isEmpty()) title += QStringLiteral(" → ") + band.parent;
        if (!band.dataSet.isEmpty()) title += QStringLiteral(": ") + band.dataSet;
        if (!band.condition.isEmpty()) title += QStringLiteral("  (") + band.condition + u')';
        auto* label = scene_->addSimpleText(title, captionFont);
        label->setBrush(selected ? Qt::white : Qt::black);
        label->setPos(4, y + 2);
        label->setZValue(1);
        y += captionH;
        const QRectF area(0, y, width, band.height * S);
        auto* rect = scene_->addRect(area, QPen(QColor(200, 200, 200), 1, Qt::DashLine), Qt::white);
        rect->setZValue(0);
        // Stores the body's rectangle under the band's present index, which is how a click finds
        // its way back to the band.
        scene_->areas.push_back({area, b});
        scene_->addItem(new BandHandle(this, b, area));
        for (int i = 0; i < band.items.size(); ++i) {
            auto* g = new ItemGraphic(this, b, i, band.items[i], area.topLeft());
            scene_->addItem(g);
            // New graphics start unselected, so the selection is carried over from band_ and
            // item_.
            if (b == band_ && i == item_) g->setSelected(true);
        }
        y += area.height() + 4;
    }
    // Leaves 20 pixels around the stack on all sides: starting at -20, a width of width + 40 ends
    // 20 pixels beyond the content.
    scene_->setSceneRect(QRectF(-20, -20, width + 40, y + 40));
}

// Chooses the paper entry from the measures: wider than high means landscape, where more than 250
// mm is A4 and less is A5; upright, below 200 mm is A5. So 297 x 210 gives entry 1 and 210 x 148
// gives entry 3. Other sizes show as the entry on their side of these limits.
void DesignerDialog::showPage()
{
    pageSize_->setCurrentIndex(layout_.pageWidth > layout_.pageHeight ? (layout_.pageWidth > 250 ? 1 : 3)
                                                                      : (layout_.pageWidth < 200 ? 2 : 0));
    const double m[] = {layout_.marginLeft, layout_.marginTop, layout_.marginRight, layout_.marginBottom};
    for (int i = 0; i < 4; ++i)
        margins_[i]->setValue(m[i]);
}

// Copies the selected item or band into the property pane and shows the matching page; an item
// takes precedence over its band.
void DesignerDialog::showProperties()
{
    // Setting check boxes, the font or the margins fires their change signals. While this flag is
    // set the slots ignore them, so showing one item cannot write half-filled fields back into it.
    updating_ = true;
    showPage();
    const Item* item = currentItem();
    const Band* band = currentBand();
    if (item) {
        pages_->setCurrentIndex(1);
        text_->setText(item->text);
        format_->setText(item->format);
        font_->setCurrentFont(QFont(item->fontFamily));
        fontSize_->setValue(item->fontSize);
        bold_->setChecked(item->bold);
        italic_->setChecked(item->italic);
        underline_->setChecked(item->underline);
        // Only the horizontal part of the alignment is compared; the vertical flags would
        // otherwise keep the values from matching.
        const int h = item->align & Qt::AlignHorizontal_Mask;
        align_->setCurrentIndex(h == Qt::AlignHCenter ? 1 : (h == Qt::AlignRight ? 2 : 0));
        wrap_->setChecked(item->wordWrap);
        stretch_->setChecked(item->stretch);
        for (int i = 0; i < 4; ++i)
            borders_[i]->setChecked(item->borders & (1 << i));
        textColor_->setColor(item->color);
        fillColor_->setColor(item->fill);
        // Pictures take no colour; lines take no fill.
        textColor_->setEnabled(item->kind != Item::Picture);
        fillColor_->setEnabled(item->kind != Item::Picture && item->kind != Item::Line);
        const double g[] = {item->rect.x(), item->rect.y(), item->rect.width(), item->rect.height()};
        for (int i = 0; i < 4; ++i)
            geometry_[i]->setValue(g[i]);
        endColor_->setColor(item->endColor);
        vertical_->setChecked(item->vertical);
        // The search ignores letter case, and an unknown code type shows as the first entry.
        barcode_->setCurrentIndex(qMax(0, barcode_->findText(item->barcode, Qt::MatchFixedString)));
        chartType_->setCurrentIndex(item->chartType);
        itemData_->setCurrentIndex(qMax(0, itemData_->findText(item->dataSet)));
        rowExpression_->setText(item->rowExpression);
        columnExpression_->setText(item->columnExpression);
        valueExpression_->setText(item->valueExpression);
        // Charts and cross tables collect rows of their own, so the data choice and the three
        // expressions are open for these two kinds alone.
        const bool gathers = item->kind == Item::Chart || item->kind == Item::CrossTab;
        endColor_->setEnabled(item->kind == Item::Gradient);
        vertical_->setEnabled(item->kind == Item::Gradient);
        barcode_->setEnabled(item->kind == Item::Barcode);
        chartType_->setEnabled(item->kind == Item::Chart);
        for (QWidget* w :
             std::initializer_list<QWidget*>{itemData_, rowExpression_, columnExpression_, valueExpression_})
            w->setEnabled(gathers);
    } else if (band) {
        pages_->setCurrentIndex(2);
        // The enabled states set on this page also steer propertyEdited(), which clears data,
        // condition and page break where their field is disabled.
        bandHeight_->setValue(band->height);
        bandData_->setCurrentIndex(qMax(0, bandData_->findText(band->dataSet)));
        bandCondition_->setText(band->condition);
        bandNewPage_->setChecked(band->newPage);
        const bool data = band->type == Band::MasterData || band->type == Band::DetailData;
        bandData_->setEnabled(data);
        bandCondition_->setEnabled(band->type == Band::GroupHeader);
        bandNewPage_->setEnabled(band->type == Band::GroupHeader);
        bandName_->setText(band->name);
        bandParent_->clear();
        // Only these band types hang on another band. For the rest the list stays empty and
        // disabled.
        const bool bound = band->type == Band::GroupHeader || band->type == Band::GroupFooter ||
                           band->type == Band::DetailData;
        bandParent_->setEnabled(bound);
        if (bound) {
            bandParent_->addItem(QString());
            for (const Band& other : layout_.bands) {
                if (&other == band) continue;
                // A data band can be the parent of all three types. A group header can be one for
                // another group header or for a group footer, but not for detail data. The band
                // itself is left out above.
                const bool fits = isDataBand(other.type) ||
                                  (other.type == Band::GroupHeader && band->type != Band::DetailData);
                if (fits) bandParent_->addItem(other.name);
            }
            // A parent that is not among the offered bands shows as the blank entry.
            bandParent_->setCurrentIndex(qMax(0, bandParent_->findText(band->parent)));
        }
    } else {
        pages_->setCurrentIndex(0);
    }
    updating_ = false;
}

// One slot serves nearly all fields: it writes the whole visible page back to the selection, and
// change() finds out whether anything differs. A field added to the pane must therefore be filled
// in showProperties() too, or the next edit elsewhere would write its old content into the item.
void DesignerDialog::propertyEdited()
{
    if (updating_) return;
    change([this] {
        if (Item* item = currentItem()) {
            item->text = text_->text();
            item->format = format_->text();
            item->fontFamily = font_->currentFont().family();
            item->fontSize = fontSize_->value();
            item->bold = bold_->isChecked();
            item->italic = italic_->isChecked();
            item->underline = underline_->isChecked();
            item->align = align_->currentData().toInt();
            item->wordWrap = wrap_->isChecked();
            item->stretch = stretch_->isChecked();
            // The borders are built anew from the boxes; the first and last checked give 1 + 8 =
            // 9.
            item->borders = 0;
            for (int i = 0; i < 4; ++i)
                if (borders_[i]->isChecked()) item->borders |= 1 << i;
            if (textColor_->color().isValid()) item->color = textColor_->color();
            // For kinds that take no fill the button is disabled, and the item's stored fill is
            // left alone.
            if (fillColor_->isEnabled()) item->fill = fillColor_->color();
            // Settings that belong to one kind are written for that kind only, so an item of
            // another kind keeps its stored values.
            if (item->kind == Item::Gradient) {
                if (endColor_->color().isValid()) item->endColor = endColor_->color();
                item->vertical = vertical_->isChecked();
            }
            if (item->kind == Item::Barcode) item->barcode = barcode_->currentText();
            if (item->kind == Item::Chart) item->chartType = chartType_->currentIndex();
            if (item->kind == Item::Chart || item->kind == Item::CrossTab) {
                item->dataSet = itemData_->currentText();
                item->rowExpression = rowExpression_->text();
                item->columnExpression = columnExpression_->text();
                item->valueExpression = valueExpression_->text();
            }
            // Width and height are held at 0.5 mm or more, one step of the grid, so an item cannot
            // vanish from the page.
            item->rect = QRectF(geometry_[0]->value(), geometry_[1]->value(),
                                qMax(0.5, geometry_[2]->value()), qMax(0.5, geometry_[3]->value()));
        } else if (Band* band = currentBand()) {
            band->height = bandHeight_->value();
            // A band type that has no use for these settings gets them emptied, so values left
            // from elsewhere do not stay in the layout.
            band->dataSet = bandData_->isEnabled() ? bandData_->currentText() : QString();
            band->condition = bandCondition_->isEnabled() ? bandCondition_->text() : QString();
            band->newPage = bandNewPage_->isEnabled() && bandNewPage_->isChecked();
        }
    });
}

// Works out the data band and the parent first, and refuses before anything has changed; the
// insertion itself is one undo step. Returns false when a dependent band has no data band, or when
// no place for a footer is left.
bool DesignerDialog::addBand(Band::Type type)
{
    const auto& bands = layout_.bands;
    // Tells whether a band of the given type already names this parent.
    auto isChild = [&](const QString& parent, Band::Type t) {
        for (const Band& b : bands)
            if (b.type == t && b.parent.compare(parent, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    // The data band a band belongs to: itself, or the one its chain of groups ends at.
    auto dataOf = [&](int i) {
        // Parents are linked by name, so a layout could hold a loop of groups. Counting the steps
        // against the number of bands ends the walk in that case.
        for (int steps = 0; i >= 0 && steps <= bands.size(); ++steps) {
            if (isDataBand(bands[i].type)) return i;
            if (bands[i].type != Band::GroupHeader && bands[i].type != Band::GroupFooter) return -1;
            i = layout_.bandIndex(bands[i].parent);
        }
        return -1;
    };
    // Follows the group headers from the data band inwards, each naming the previous one as
    // parent, and returns the last name. Without groups that is the data band's own name. With G1
    // bound to the data band and G2 bound to G1, the answer is G2.
    auto innermost = [&](int data) {
        QString at = bands[data].name;
        for (int steps = 0; steps <= bands.size(); ++steps) {
            int next = -1;
            for (int i = 0; i < bands.size(); ++i)
                if (bands[i].type == Band::GroupHeader &&
                    bands[i].parent.compare(at, Qt::CaseInsensitive) == 0)
                    next = i;
            if (next < 0) break;
            at = bands[next].name;
        }
        return at;
    };
    // The data band of the selection is preferred; when the selection leads to none, the first
    // master data band is used.
    int data = band_ >= 0 && band_ < bands.size() ? dataOf(band_) : -1;
    if (data < 0)
        for (int i = 0; i < bands.size() && data < 0; ++i)
            if (bands[i].type == Band::MasterData) data = i;
    QString parent;
    if (type == Band::DetailData || type == Band::GroupHeader || type == Band::GroupFooter) {
        if (data < 0) {
            inform(QStringLiteral("Önce bir ana veri bandı ekleyiniz."));
            return false;
        }
        if (type == Band::DetailData) parent = bands[data].name;
        // A new group header hangs on the innermost group, so groups nest in the order in which
        // they are added.
        if (type == Band::GroupHeader) parent = innermost(data);
        if (type == Band::GroupFooter) {
            // The selected group header's footer; else the innermost group still without one.
            if (band_ >= 0 && band_ < bands.size() && bands[band_].type == Band::GroupHeader &&
                !isChild(bands[band_].name, Band::GroupFooter)) {
                parent = bands[band_].name;
            } else {
                // Walks from the innermost group outwards and takes the first name without a
                // footer. The data band itself is the last candidate, after which the walk stops.
                QString at = innermost(data);
                for (int steps = 0; steps <= bands.size() && parent.isEmpty(); ++steps) {
                    if (!isChild(at, Band::GroupFooter)) parent = at;
                    const int i = layout_.bandIndex(at);
                    if (i < 0 || i == data) break;
                    at = bands[i].parent;
                }
            }
            if (parent.isEmpty()) {
                inform(QStringLiteral("Bu veri bandının her grubunun sonu zaten var."));
                return false;
            }
        }
    }
    // The parent and the index are captured by value, because they were worked out on the list as
    // it was before the insertion.
    change([this, type, parent, data] {
        Band band;
        band.type = type;
        band.name = layout_.newBandName(type);
        band.parent = parent;
        band.height = isDataBand(type) ? 7 : 10;
        if (type == Band::MasterData && report_.source(0)) band.dataSet = report_.slotName(0);
        // Where it shows: a group header above its data band, footers and details below it, the
        // rest in the usual order of a page.
        auto& bands = layout_.bands;
        int at = int(bands.size());
        if (type == Band::GroupHeader) {
            // Inserting at the data band's index pushes that band down. The next, inner group
            // header goes to the data band's new index and so lands below the outer one: G1, G2,
            // data.
            at = data;
        } else if (type == Band::GroupFooter || type == Band::DetailData) {
            at = data + 1;
            // Skips the details and footers already there, so later ones follow earlier ones.
            // Since footers are by default handed out from the innermost group, the inner footer
            // ends up above the outer one.
            while (at < bands.size() &&
                   (bands[at].type == Band::DetailData || bands[at].type == Band::GroupFooter))
                ++at;
        } else if (type == Band::Title) {
            at = 0;
        } else if (type == Band::PageHeader) {
            at = 0;
            // A page header goes below the last title or page header, so the title stays on top.
            for (int i = 0; i < bands.size(); ++i)
                if (bands[i].type == Band::Title || bands[i].type == Band::PageHeader) at = i + 1;
        } else if (type != Band::PageFooter) {
            // Other bands go before the first page footer, and master data also before a summary.
            // When neither is found, the loop ends at the list's size and the band is appended, as
            // a page footer always is.
            for (at = 0; at < bands.size(); ++at)
                if (bands[at].type == Band::PageFooter ||
                    (type == Band::MasterData && bands[at].type == Band::Summary))
                    break;
        }
        bands.insert(qBound(0, at, int(bands.size())), band);
        // The new band becomes the selection, which addField() relies on.
        band_ = qBound(0, at, int(bands.size()) - 1);
        item_ = -1;
    });
    return true;
}

// Swaps the selected band with its neighbour for a delta of -1 or 1. It does nothing at the ends
// of the list or while an item is selected. Parents are kept by name, so the bindings survive the
// move.
void DesignerDialog::moveBand(int delta)
{
    const int to = band_ + delta;
    if (!currentBand() || item_ >= 0 || to < 0 || to >= layout_.bands.size()) return;
    change([this, to] {
        layout_.bands.move(band_, to);
        band_ = to;
    });
}

// The test for an unchanged parent spares a rebuild when the same entry is chosen again.
void DesignerDialog::setBandParent(const QString& parent)
{
    if (updating_ || !currentBand() || currentBand()->parent == parent) return;
    change([this, parent] { currentBand()->parent = parent; });
}

void DesignerDialog::addItem(Item::Kind kind)
{
    if (!currentBand()) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Önce öğenin ekleneceği bandı seçiniz."));
        return;
    }
    // The new item is placed, the band enlarged if needed and the item selected, all as one undo
    // step.
    change([this, kind] {
        Band& band = *currentBand();
        Item item;
        item.kind = kind;
        // Starts 1 mm to the right of the rightmost item, but no further than 40 mm before the
        // content's right edge. With 190 mm of content the limit is 150, so items added to a full
        // band overlap there.
        double x = 0;
        for (const Item& other : band.items)
            x = qMax(x, other.rect.right() + 1);
        x = qMin(x, qMax(0.0, layout_.contentWidth() - 40));
        // The height follows the band between 4 and 6 mm: a 7 mm band gives 6, while a 3 mm band
        // gives 4 and is enlarged below.
        const double h = qMax(4.0, qMin(6.0, band.height - 1));
        switch (kind) {
        case Item::Text:
            item.text = QStringLiteral("Metin");
            item.rect = QRectF(x, 0.5, 40, h);
            break;
        case Item::Field:
            item.rect = QRectF(x, 0.5, 35, h);
            break;
        case Item::Line:
            // The line lies along the band's lower edge over the full content width, whatever
            // items are already there.
            item.rect = QRectF(0, band.height - 1, layout_.contentWidth(), 1);
            break;
        case Item::Rect:
            item.rect = QRectF(x, 0.5, 40, qMax(4.0, band.height - 1));
            item.borders = Item::AllBorders;
            break;
        case Item::Picture: {
            const QString file = QFileDialog::getOpenFileName(
                this, QStringLiteral("Resim Seçiniz"), kivra::widgets::dialogFolder(),
                QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp)"));
            QImage image(file);
            // The picture is stored in the item as PNG bytes, so the layout does not depend on the
            // chosen file. Without a readable image the item is still added, and it shows its
            // caption.
            if (!image.isNull()) {
                QBuffer buffer(&item.picture);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "PNG");
            }
            item.rect = QRectF(x, 0.5, 30, qMax(4.0, band.height - 1));
            break;
        }
        case Item::PageNumber:
            item.rect = QRectF(x, 0.5, 50, h);
            break;
        case Item::CheckBox:
            item.text = QStringLiteral("1");
            item.rect = QRectF(x, 0.5, h, h);
            break;
        case Item::Gradient:
            item.color = QColor(0, 84, 147);
            item.rect = QRectF(0, 0, layout_.contentWidth(), qMax(4.0, band.height));
            break;
        case Item::Barcode:
            item.text = QStringLiteral("'0123456789'");
            item.rect = QRectF(x, 0.5, 50, qMax(10.0, band.height - 1));
            break;
        case Item::RichText:
            item.text = QStringLiteral("<b>Zengin</b> metin");
            item.rect = QRectF(x, 0.5, 80, qMax(h, band.height - 1));
            break;
        case Item::Chart:
            item.text = QStringLiteral("Grafik");
            item.rect = QRectF(0, 0.5, qMin(120.0, layout_.contentWidth()), qMax(30.0, band.height - 1));
            break;
        case Item::CrossTab:
            item.text = QStringLiteral("Çapraz Tablo");
            item.rect = QRectF(0, 0.5, layout_.contentWidth(), 6);
            break;
        }
        // Items taller than their band make the band taller.
        band.height = qMax(band.height, item.rect.bottom());
        band.items.append(item);
        item_ = int(band.items.size()) - 1;
    });
}

// Puts a field where its data is at hand: the selected band if it has no data or this slot's data,
// else the first data band of that slot, else a new master data band. Each stage goes through
// change(), so one field can leave several undo steps.
void DesignerDialog::addField(const QString& slot, const QString& field)
{
    int target = -1;
    if (Band* band = currentBand(); band && (band->dataSet.isEmpty() || band->dataSet == slot))
        target = band_;
    for (int b = 0; target < 0 && b < layout_.bands.size(); ++b)
        if ((layout_.bands[b].type == Band::MasterData || layout_.bands[b].type == Band::DetailData) &&
            layout_.bands[b].dataSet.compare(slot, Qt::CaseInsensitive) == 0)
            target = b;
    if (target < 0) {
        // Master data needs no parent, so this call cannot be refused and band_ is the new band
        // afterwards.
        addBand(Band::MasterData);
        target = band_;
        change([this, slot] { currentBand()->dataSet = slot; });
    }
    // The selection is set directly because addItem() works on the selected band and rebuilds the
    // scene anyway.
    band_ = target;
    item_ = -1;
    addItem(Item::Field);
    change([this, slot, field] {
        Band& band = *currentBand();
        // The item added just before is still selected, so it receives the expression: slot
        // Data-01 and field YIL give {Data-01.YIL}.
        currentItem()->text = QStringLiteral("{%1.%2}").arg(slot, field);
        // Only data bands take on the slot; a field placed in a page header, for example, leaves
        // that band without data.
        if ((band.type == Band::MasterData || band.type == Band::DetailData) && band.dataSet.isEmpty())
            band.dataSet = slot;
    });
}

// Removes the selected item, or the band with its items when no item is selected. After an item is
// removed its band stays selected; after a band nothing is.
void DesignerDialog::removeSelected()
{
    change([this] {
        if (currentItem()) {
            layout_.bands[band_].items.removeAt(item_);
            item_ = -1;
        } else if (currentBand()) {
            layout_.bands.removeAt(band_);
            band_ = -1;
        }
    });
}

// Called by the band handle after a drag. The index is checked because the call arrives through
// the event queue, and the height is held to the same 1 to 280 mm as the number box.
void DesignerDialog::setBandHeight(int band, double height)
{
    change([this, band, height] {
        if (band >= 0 && band < layout_.bands.size()) layout_.bands[band].height = qBound(1.0, height, 280.0);
        band_ = band;
        item_ = -1;
    });
}

// Takes no index: the press that started the drag has selected the item, so the selection names
// it.
void DesignerDialog::moveSelected(const QRectF& rect)
{
    change([this, rect] {
        if (Item* item = currentItem()) item->rect = rect;
    });
}

void DesignerDialog::inform(const QString& text)
{
    if (report_.message)
        report_.message(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

// Checks the bands, hands the layout to the report and, if the report has a file name, writes the
// file. The first failure ends it with false.
bool DesignerDialog::save()
{
    if (const QString problem = layout_.check(); !problem.isEmpty()) {
        inform(QStringLiteral("Rapor tasarımının bantları eşleşmiyor, kaydedilemez: ") + problem);
        return false;
    }
    report_.setLayout(layout_);
    if (!report_.fileName().isEmpty()) {
        QString error;
        if (!report_.saveToFile(report_.fileName(), &error)) {
            QMessageBox::critical(this, windowTitle(), error);
            return false;
        }
    }
    // Reached only when no step failed. After a failed write the old mark stays, so unsaved
    // changes still count as modified and closing asks again.
    original_ = layout_.toJson();
    return true;
}

// Accepting and rejecting the dialog both end here, so the questions are asked whichever way it is
// closed. Returning without QDialog::done() keeps the dialog open with the edits in place.
void DesignerDialog::done(int result)
{
    // A layout whose bands do not pair is never handed back: it would print wrong.
    if (const QString problem = layout_.check(); !problem.isEmpty() && changedSinceOpen()) {
        const QString text =
            QStringLiteral("Rapor tasarımının bantları eşleşmiyor: %1\nDeğişiklikler bırakılıp "
                           "çıkılsın mı?")
                .arg(problem);
        const bool yes = report_.ask ? report_.ask(text)
                                     : QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
        if (!yes) return;
        // The user gives up the edits, so the working layout goes back to its state at opening and
        // nothing is handed to the report here.
        Layout::fromJson(opened_, layout_);
        QDialog::done(result);
        return;
    }
    if (askOnClose && isModified()) {
        const QString text =
            QStringLiteral("Rapor Tasarımında Değişiklik Olmuştur...Değişilikler Kayıt Edilsin mi?...");
        const bool yes = report_.ask ? report_.ask(text)
                                     : QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
        // When saving fails the dialog stays open, so the edits are not lost. Answering no closes
        // it without saving.
        if (yes && !save()) return;
    }
    QDialog::done(result);
}

} // namespace kivra::report
