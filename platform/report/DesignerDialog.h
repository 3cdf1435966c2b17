#pragma once
#include "Report.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QUndoStack;

namespace kivra::report
{

class ColorButton;
class DesignScene;

// The layout designer: bands stacked on a page, items dragged and resized with the mouse, fields of
// the report's data slots added by double click, properties edited on the right, undo and redo.
class DesignerDialog : public QDialog
{
    Q_OBJECT
public:
    DesignerDialog(Report& report, QWidget* parent = nullptr);
    ~DesignerDialog() override;

    // The layout being edited and whether it differs from the one the designer opened with.
    const Layout& layout() const { return layout_; }
    bool isModified() const;
    // Whether the layout differs from the one shown when the designer opened, saved or not.
    bool changedSinceOpen() const { return layout_.toJson() != opened_; }
    // Asks on close whether to save a changed file layout (file reports only).
    bool askOnClose = false;

    // What the user does with the mouse and the panels, also reachable for tests.
    int selectedBand() const { return band_; }
    int selectedItem() const { return item_; }
    void select(int band, int item = -1);
    // Adds a band paired with the selected one (a group to the selected data band, a footer to the
    // selected group header); false with a message when there is nothing to pair it with.
    bool addBand(Band::Type type);
    // Moves the selected band up (-1) or down (+1) in the list.
    void moveBand(int delta);
    void setBandParent(const QString& parent);
    void addItem(Item::Kind kind);
    void addField(const QString& slot, const QString& field);
    void removeSelected();
    void moveSelected(const QRectF& rect);
    void setBandHeight(int band, double height);
    QLineEdit* textEditor() const { return text_; }
    QUndoStack* undoStack() const { return undo_; }
    // Writes the layout into the report (and its file when it has one); false when the file failed.
    bool save();

    void done(int result) override;

private:
    friend class DesignScene;
    void change(const std::function<void()>& mutate);
    void inform(const QString& text);
    void applySnapshot(const QByteArray& json);
    void rebuild();
    void showProperties();
    void propertyEdited();
    void showPage();
    Item* currentItem();
    Band* currentBand();

    Report& report_;
    Layout layout_;
    QByteArray original_;
    QByteArray opened_;
    int band_ = -1;
    int item_ = -1;
    bool updating_ = false;
    QUndoStack* undo_;
    DesignScene* scene_;
    QGraphicsView* view_;
    QTreeWidget* fields_;
    QStackedWidget* pages_;
    // Page size and margins (left, top, right, bottom).
    QComboBox* pageSize_;
    QDoubleSpinBox* margins_[4];
    // Item properties.
    QLineEdit* text_;
    QLineEdit* format_;
    QFontComboBox* font_;
    QDoubleSpinBox* fontSize_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QComboBox* align_;
    QCheckBox* wrap_;
    QCheckBox* stretch_;
    QCheckBox* borders_[4];
    ColorButton* textColor_;
    ColorButton* fillColor_;
    QDoubleSpinBox* geometry_[4];
    // Band properties.
    QDoubleSpinBox* bandHeight_;
    QComboBox* bandData_;
    QLineEdit* bandCondition_;
    QCheckBox* bandNewPage_;
    QLineEdit* bandName_;
    QComboBox* bandParent_;
    // Properties of the other item kinds.
    ColorButton* endColor_;
    QCheckBox* vertical_;
    QComboBox* barcode_;
    QComboBox* chartType_;
    QComboBox* itemData_;
    QLineEdit* rowExpression_;
    QLineEdit* columnExpression_;
    QLineEdit* valueExpression_;
};

} // namespace kivra::report
