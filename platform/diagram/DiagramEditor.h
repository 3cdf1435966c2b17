#pragma once
#include "DiagramView.h"

#include <QDialog>
#include <QWidget>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QTabBar;
class QToolBar;

namespace kivra::diagram
{

class Ruler;

// The diagram editor every diagram window uses: the palette of block kinds by category, the editing tools,
// rulers, grid, zoom steps, colours, gradients, pictures, arrow heads, fonts and texts, undo and redo,
// copy as picture, print and preview. The owning window puts the menus where it wants them and adds its
// own file and link commands.
class DiagramEditor : public QWidget
{
    Q_OBJECT
public:
    explicit DiagramEditor(QWidget* parent = nullptr);
    ~DiagramEditor() override;

    DiagramScene* diagram() const { return scene_; }
    DiagramView* view() const { return view_; }

    // Editing on or off: the tools, menus and palette follow; a read-only diagram still scrolls.
    void setEditable(bool editable);
    bool isEditable() const { return editable_; }
    // The palette tabs alone (a click in a view mode disables them).
    void setPaletteEnabled(bool enabled);
    QTabBar* paletteTabs() const { return tabs_; }

    // The modified flag: set by every change, cleared by loading or a new diagram.
    bool isModified() const { return modified_; }
    void setModified(bool modified);
    // Loads saved bytes and clears the modified flag and the undo history.
    bool load(const QByteArray& bytes);
    QByteArray save() const { return scene_->save(); }
    void newDiagram();

    // Commands, by menu.
    QAction *undo, *redo, *cut, *copy, *paste, *remove, *selectAll, *copyPicture;
    QAction *leftRuler, *topRuler, *grid, *autoNodes, *fit;
    QList<QAction*> zoomSteps; // 300, 150, 100, 75, 50, 25, 10 per cent
    QAction *shapeColour, *lineColour, *gradient, *picture, *font, *editText, *addText;
    QAction *bringFront, *sendBack, *background;
    QAction *selectTool, *connectTool;
    QList<QAction*> sourceHeads, targetHeads; // none, filled, line, ellipse, rectangle, diamond
    QAction *print, *preview;

    // The menus with these commands (captions as the block-diagram windows show them).
    QMenu* editMenu();
    QMenu* viewMenu();
    QMenu* objectMenu();
    QMenu* sourceHeadMenu() const { return sourceMenu_; }
    QMenu* targetHeadMenu() const { return targetMenu_; }
    QToolBar* toolBar() const { return tools_; }

    // Sets the text of the current block (the clipboard's "Yapıştır": empty text empties it).
    void setCurrentText(const QString& text);
    // The arrow heads of the selected connectors.
    void setArrowHeads(bool source, ArrowHead head);
    // Colours and pictures of the selected blocks (the commands ask the user; tests call these).
    void setFillColour(const QColor& colour);
    void setLineColour(const QColor& colour);
    void setGradient(const Gradient& gradient);
    bool setPictureFile(const QString& path);
    void setFontOfSelection(const QFont& font);
    // Prints through a printer dialog (false when cancelled) or shows a preview.
    bool printWithDialog();
    void showPreview();

signals:
    void modifiedChanged(bool modified);

private:
    void buildActions();
    void fillPalette(int tab);
    void updateCommands();
    QList<BlockItem*> targets() const;

    DiagramScene* scene_;
    DiagramView* view_;
    Ruler* hRuler_;
    Ruler* vRuler_;
    QWidget* corner_;
    QTabBar* tabs_;
    QToolBar* palette_;
    QToolBar* tools_;
    QMenu* editMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* objectMenu_ = nullptr;
    QMenu* sourceMenu_;
    QMenu* targetMenu_;
    bool editable_ = true;
    bool modified_ = false;
};

// The editor in a dialog of its own over a copy of a diagram: the caller loads the bytes, and takes them
// back only when the user confirms.
class DiagramEditorDialog : public QDialog
{
    Q_OBJECT
public:
    DiagramEditorDialog(const QString& caption, QWidget* parent = nullptr);
    DiagramEditor* editor() const { return editor_; }

private:
    DiagramEditor* editor_;
};

// A ruler along the top or the left side of a view, in scene units.
class Ruler : public QWidget
{
    Q_OBJECT
public:
    Ruler(Qt::Orientation orientation, DiagramView* view, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    DiagramView* view_;
};

} // namespace kivra::diagram
