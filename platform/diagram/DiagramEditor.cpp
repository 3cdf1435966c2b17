/*
 * Assembles the diagram editor widget: one scene and one view between two rulers, with a tool bar,
 * category tabs and a shape palette above them. Commands are actions built once and shared by the
 * tool bar and the menus, so their enabled and checked states agree wherever they appear. An edit
 * of the diagram is handed to the view's change() as a lambda that works on the selected items or,
 * where no block is selected, on the view's current block. The scene's diagramChanged sets the
 * modified mark, and load() resets that mark together with the undo history. A dialog with OK and
 * Cancel wraps the editor, and the rulers derive their ticks from the view's transform at each
 * paint.
 */
#include "DiagramEditor.h"
#include "platform/widgets/PagePreview.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace kivra::diagram
{

namespace
{
// Clipboard format shared by copy and paste. Paste ignores a clipboard that does not carry it, so
// text or pictures from elsewhere are not taken for a diagram.
const QString kMime = QStringLiteral("application/x-kivra-diagram");

// Draws a palette button with shapePath(). A text block gets the letter A instead of an outline.
// The 18 x 14 rectangle at (2, 4) leaves 2 pixels free left and right and 4 above and below in the
// 22 x 22 picture.
QIcon shapeIcon(Shape shape)
{
    QPixmap pm(22, 22);
    // A new pixmap has undefined contents, so it has to be cleared before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 235, 250));
    if (shape == Shape::Text) {
        p.setFont(QFont(QStringLiteral("Sans"), 11, QFont::Bold));
        p.drawText(QRectF(1, 1, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
    } else {
        p.drawPath(shapePath(shape, QRectF(2, 4, 18, 14)));
    }
    return QIcon(pm);
}

// Indexed by the value of ArrowHead: entry 5 is Diamond. The order must follow the enum, because
// buildActions() casts the index straight back. The strings are UTF-8 and are read with
// fromUtf8().
const char* const kHeadNames[] = {"Yok", "Dolgun OK", "Çizgi OK", "Ellips", "Dörtgen", "Baklava"};
} // namespace

// The order matters: buildActions() connects to the view and fills tools_, so both must exist
// before it runs, and fillPalette() needs the tabs and the palette.
DiagramEditor::DiagramEditor(QWidget* parent)
    : QWidget(parent), scene_(new DiagramScene(this)), view_(new DiagramView(scene_, this))
{
    hRuler_ = new Ruler(Qt::Horizontal, view_, this);
    vRuler_ = new Ruler(Qt::Vertical, view_, this);
    corner_ = new QWidget(this);
    corner_->setFixedSize(vRuler_->sizeHint().width(), hRuler_->sizeHint().height());
    tabs_ = new QTabBar(this);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    // Index 0 is the tab for all shapes; fillPalette() relies on it being first and takes the
    // other tabs' captions as category names.
    tabs_->addTab(QStringLiteral("Tüm Objeler"));
    for (const QString& c : shapeCategories())
        tabs_->addTab(c);
    palette_ = new QToolBar(this);
    palette_->setIconSize(QSize(22, 22));
    tools_ = new QToolBar(this);
    tools_->setIconSize(QSize(18, 18));
    buildActions();
    fillPalette(0);
    // Connected after the tabs are filled and the palette is built, so adding the first tab does
    // not already trigger a fill.
    connect(tabs_, &QTabBar::currentChanged, this, &DiagramEditor::fillPalette);

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(corner_, 0, 0);
    grid->addWidget(hRuler_, 0, 1);
    grid->addWidget(vRuler_, 1, 0);
    grid->addWidget(view_, 1, 1);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    lay->addWidget(tools_);
    lay->addWidget(tabs_);
    lay->addWidget(palette_);
    lay->addLayout(grid, 1);

    connect(scene_, &DiagramScene::diagramChanged, this, [this] { setModified(true); });
    connect(scene_, &QGraphicsScene::selectionChanged, this, &DiagramEditor::updateCommands);
    // setChecked() emits toggled but not triggered, so the handler of selectTool does not run
    // here; the exclusive group just unchecks connectTool to show that the tool is done.
    connect(view_, &DiagramView::toolFinished, this, [this] { selectTool->setChecked(true); });
    // update() is overloaded; the empty qOverload picks the version without arguments, which
    // repaints the whole ruler after scrolling or zooming.
    connect(view_, &DiagramView::viewChanged, hRuler_, qOverload<>(&QWidget::update));
    connect(view_, &DiagramView::viewChanged, vRuler_, qOverload<>(&QWidget::update));
    // The block in the signal is ignored: editText works on view_->currentBlock().
    connect(view_, &DiagramView::blockDoubleClicked, this, [this](BlockItem*) {
        if (editable_) editText->trigger();
    });
    // With this policy the view leaves context menu requests to its parent widget.
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    updateCommands();
}

DiagramEditor::~DiagramEditor()
{
    // The children go before this object: nothing they signal on their way out reaches us.
    disconnect(view_->undoStack(), nullptr, this, nullptr);
    // A scene that loses selected items while it is destroyed can emit selectionChanged, and
    // updateCommands() would then read view_ and its undo stack in the middle of the teardown.
    disconnect(scene_, nullptr, this, nullptr);
    disconnect(view_, nullptr, this, nullptr);
}

// Creates the actions, sets their starting states, connects them and fills the tool bar. Called
// once from the constructor; the menu methods and updateCommands() use what is made here.
void DiagramEditor::buildActions()
{
    // Makes an action owned by the editor. The shortcut context limits a key to the time when the
    // focus is in the editor or a child of it, and this works only because the action is also
    // added to the widget.
    auto act = [this](const QString& text, const QKeySequence& key = {}) {
        auto* a = new QAction(text, this);
        if (!key.isEmpty()) a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    undo = act(QStringLiteral("Geri Al"), QKeySequence::Undo);
    redo = act(QStringLiteral("İleri al"), QKeySequence::Redo);
    cut = act(QStringLiteral("Kes"), QKeySequence::Cut);
    copy = act(QStringLiteral("&Kopyala"), QKeySequence::Copy);
    paste = act(QStringLiteral("&Yapıştır"), QKeySequence::Paste);
    remove = act(QStringLiteral("&Sil"), QKeySequence::Delete);
    selectAll = act(QStringLiteral("&Tümünü Seç"), QKeySequence::SelectAll);
    copyPicture = act(QStringLiteral("Resi&m Olarak Kopyala"));
    leftRuler = act(QStringLiteral("&Sol Cetvel"));
    topRuler = act(QStringLiteral("&Üst Cetvel"));
    grid = act(QStringLiteral("Izgara"));
    autoNodes = act(QStringLiteral("Otomatik Düğüm"));
    fit = act(QStringLiteral("Sayfaya Sığdır"));
    for (QAction* a : {leftRuler, topRuler, grid, autoNodes})
        a->setCheckable(true);
    // The starting states match the visible rulers and the scene's defaults (automatic nodes on,
    // grid off). They are set before the connections below, so no handler runs yet.
    leftRuler->setChecked(true);
    topRuler->setChecked(true);
    autoNodes->setChecked(true);
    for (int z : {300, 150, 100, 75, 50, 25, 10}) {
        QAction* a = act(QStringLiteral("%1%").arg(z));
        connect(a, &QAction::triggered, this, [this, z] { view_->setZoomPercent(z); });
        zoomSteps << a;
    }
    shapeColour = act(QStringLiteral("Şekil Rengi..."));
    lineColour = act(QStringLiteral("Çizgi Rengi..."));
    gradient = act(QStringLiteral("Gradient Ayarları ..."));
    picture = act(QStringLiteral("Resim..."));
    font = act(QStringLiteral("Font..."));
    editText = act(QStringLiteral("Yazı Düzen&le"));
    addText = act(QStringLiteral(" &Text Ekle"));
    bringFront = act(QStringLiteral("Öne Getir"));
    sendBack = act(QStringLiteral("Arkaya Gönder"));
    background = act(QStringLiteral("Zemin Rengi..."));
    print = act(QStringLiteral("&Yazdır..."));
    preview = act(QStringLiteral("Ö&nizleme..."));
    selectTool = act(QStringLiteral("Seç"));
    connectTool = act(QStringLiteral("Bağlantı Çiz"));
    selectTool->setCheckable(true);
    connectTool->setCheckable(true);
    selectTool->setChecked(true);
    // An action group is exclusive by default: checking one tool unchecks the other.
    auto* toolGroup = new QActionGroup(this);
    toolGroup->addAction(selectTool);
    toolGroup->addAction(connectTool);
    sourceMenu_ = new QMenu(QStringLiteral("Kaynak &OK"), this);
    targetMenu_ = new QMenu(QStringLiteral("&Hedef OK..."), this);
    // Source and target menus get separate actions for the same six heads; i is captured by value
    // and becomes the ArrowHead.
    for (int i = 0; i < 6; ++i) {
        QAction* s = sourceMenu_->addAction(QString::fromUtf8(kHeadNames[i]));
        QAction* t = targetMenu_->addAction(QString::fromUtf8(kHeadNames[i]));
        connect(s, &QAction::triggered, this, [this, i] { setArrowHeads(true, ArrowHead(i)); });
        connect(t, &QAction::triggered, this, [this, i] { setArrowHeads(false, ArrowHead(i)); });
        sourceHeads << s;
        targetHeads << t;
    }

    connect(undo, &QAction::triggered, view_->undoStack(), &QUndoStack::undo);
    connect(redo, &QAction::triggered, view_->undoStack(), &QUndoStack::redo);
    // Not wired directly to setEnabled(): undo and redo also depend on editable_, and
    // updateCommands() combines both conditions.
    connect(view_->undoStack(), &QUndoStack::canUndoChanged, this, [this] { updateCommands(); });
    connect(view_->undoStack(), &QUndoStack::canRedoChanged, this, [this] { updateCommands(); });
    // Stores the selection as saved diagram bytes. A connector goes along only if both of its
    // blocks are selected. The clipboard takes ownership of the mime data.
    connect(copy, &QAction::triggered, this, [this] {
        auto* mime = new QMimeData;
        mime->setData(kMime, scene_->saveItems(scene_->selectedItems()));
        QApplication::clipboard()->setMimeData(mime);
    });
    // The copy has to come first, as the items are gone after the removal. trigger() runs the copy
    // handler at once, before the next line.
    connect(cut, &QAction::triggered, this, [this] {
        copy->trigger();
        view_->change([this] { scene_->removeDiagramItems(scene_->selectedItems()); });
    });
    // Pasted items replace the selection, so they can be moved or edited right away. The offset
    // keeps a copy from hiding its original: a block at (100, 50) comes back at (120, 70).
    connect(paste, &QAction::triggered, this, [this] {
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        if (!mime || !mime->hasFormat(kMime)) return;
        view_->change([&] {
            scene_->clearSelection();
            for (auto* it : scene_->paste(mime->data(kMime), QPointF(20, 20)))
                it->setSelected(true);
        });
    });
    connect(remove, &QAction::triggered, this,
            [this] { view_->change([this] { scene_->removeDiagramItems(scene_->selectedItems()); }); });
    connect(selectAll, &QAction::triggered, this, [this] {
        for (auto* it : scene_->items())
            it->setSelected(true);
    });
    // Takes the picture of the whole diagram, whatever is selected.
    connect(copyPicture, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setImage(scene_->toImage()); });
    // Uses toggled, so a change made in code moves the ruler as well. The corner fills the gap
    // where the rulers meet and is shown only while both are on.
    connect(leftRuler, &QAction::toggled, this, [this](bool on) {
        vRuler_->setVisible(on);
        corner_->setVisible(on && topRuler->isChecked());
    });
    connect(topRuler, &QAction::toggled, this, [this](bool on) {
        hRuler_->setVisible(on);
        corner_->setVisible(on && leftRuler->isChecked());
    });
    connect(grid, &QAction::toggled, scene_, &DiagramScene::setGridVisible);
    // Uses triggered, unlike the grid: load() and updateCommands() call setChecked() to mirror the
    // scene, and with toggled that mirroring would come back as an edit.
    connect(autoNodes, &QAction::triggered, this,
            [this](bool on) { view_->change([&] { scene_->setAutoNodes(on); }); });
    connect(fit, &QAction::triggered, view_, &DiagramView::fitToWindow);
    // A cancelled colour dialog returns an invalid colour, which leaves the diagram as it is. The
    // line and background colours below work the same way.
    connect(shapeColour, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(Qt::white, this, shapeColour->text());
        if (c.isValid()) setFillColour(c);
    });
    connect(lineColour, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(Qt::black, this, lineColour->text());
        if (c.isValid()) setLineColour(c);
    });
    connect(gradient, &QAction::triggered, this, [this] {
        QDialog d(this);
        d.setWindowTitle(QStringLiteral("Gradient Ayarları"));
        auto* form = new QFormLayout(&d);
        auto* kind = new QComboBox(&d);
        // The entries stand in the order of Gradient::Kind, since the index is set from the enum
        // and cast back after the dialog: index 3 is Diagonal.
        kind->addItems({QStringLiteral("Yok"), QStringLiteral("Yatay"), QStringLiteral("Dikey"),
                        QStringLiteral("Çapraz"), QStringLiteral("Dairesel")});
        // A working copy, starting from the current block's gradient or the defaults. The blocks
        // are touched only after OK; on Cancel the copy is dropped.
        Gradient g;
        if (auto* b = view_->currentBlock()) g = b->gradient;
        kind->setCurrentIndex(int(g.kind));
        // The button shows a colour as its background and writes a new choice straight through the
        // pointer into g. This holds because exec() keeps the function, and so g, alive while the
        // buttons can be clicked.
        auto colourButton = [&d](QColor* colour) {
            auto* btn = new QPushButton(&d);
            auto paint = [btn, colour] {
                btn->setStyleSheet(QStringLiteral("background:%1").arg(colour->name()));
            };
            paint();
            // paint is captured by copy, because the local one is gone by the time the button is
            // clicked.
            QObject::connect(btn, &QPushButton::clicked, &d, [btn, colour, paint] {
                const QColor c = QColorDialog::getColor(*colour, btn);
                if (c.isValid()) *colour = c;
                paint();
            });
            return btn;
        };
        form->addRow(QStringLiteral("Tür:"), kind);
        form->addRow(QStringLiteral("Başlangıç Rengi:"), colourButton(&g.from));
        form->addRow(QStringLiteral("Bitiş Rengi:"), colourButton(&g.to));
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        form->addRow(box);
        if (d.exec() != QDialog::Accepted) return;
        g.kind = Gradient::Kind(kind->currentIndex());
        setGradient(g);
    });
    connect(picture, &QAction::triggered, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QStringLiteral("Resim"), {}, QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp *.gif)"));
        if (!file.isEmpty()) setPictureFile(file);
    });
    connect(font, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont start = view_->currentBlock() ? view_->currentBlock()->font : QFont();
        const QFont f = QFontDialog::getFont(&ok, start, this, QStringLiteral("Font"));
        if (ok) setFontOfSelection(f);
    });
    // ok tells Cancel from an emptied text: confirming an empty field clears the block's text,
    // cancelling keeps it.
    connect(editText, &QAction::triggered, this, [this] {
        BlockItem* b = view_->currentBlock();
        if (!b) return;
        bool ok = false;
        const QString t = QInputDialog::getMultiLineText(this, QStringLiteral("Yazı Düzenle"),
                                                         QStringLiteral("Yazı:"), b->text, &ok);
        if (ok) setCurrentText(t);
    });
    connect(addText, &QAction::triggered, this, [this] {
        view_->change([this] {
            const QPointF c = view_->mapToScene(view_->viewport()->rect().center());
            // Shifting by half the size puts the middle of the block at the middle of the visible
            // part: a centre of (300, 200) gives a rectangle from (240, 185) to (360, 215).
            auto* b = scene_->addBlock(Shape::Text, QRectF(c - QPointF(60, 15), QSizeF(120, 30)),
                                       QStringLiteral("Yazı"));
            scene_->clearSelection();
            b->setSelected(true);
            // Makes the new block current too, so that a following text edit goes to it.
            view_->setCurrentBlock(b);
        });
    });
    // Raises the targets above the highest item, connectors included. Counting up gives each block
    // its own value: with a highest value of 3, two targets get 4 and 5, the later one in the list
    // on top.
    connect(bringFront, &QAction::triggered, this, [this] {
        view_->change([this] {
            qreal top = 0;
            for (auto* it : scene_->items())
                top = std::max(top, it->zValue());
            for (auto* b : targets())
                b->setZValue(++top);
        });
    });
    // The mirror of bringFront: with a lowest value of -1, two targets get -2 and -3, so the later
    // one in the list ends up at the very back.
    connect(sendBack, &QAction::triggered, this, [this] {
        view_->change([this] {
            qreal low = 0;
            for (auto* it : scene_->items())
                low = std::min(low, it->zValue());
            for (auto* b : targets())
                b->setZValue(--low);
        });
    });
    connect(background, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(scene_->background(), this, background->text());
        if (c.isValid()) view_->change([&] { scene_->setBackground(c); });
    });
    connect(print, &QAction::triggered, this, &DiagramEditor::printWithDialog);
    connect(preview, &QAction::triggered, this, &DiagramEditor::showPreview);
    // Leaves both drawing modes; -1 takes the place of a shape number when nothing is to be
    // inserted.
    connect(selectTool, &QAction::triggered, this, [this] {
        view_->setConnectMode(false);
        view_->setInsertShape(-1);
    });
    connect(connectTool, &QAction::triggered, this, [this] { view_->setConnectMode(true); });

    tools_->addAction(selectTool);
    tools_->addAction(connectTool);
    tools_->addSeparator();
    undo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    redo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    tools_->addAction(undo);
    tools_->addAction(redo);
    tools_->addSeparator();
    tools_->addAction(shapeColour);
    tools_->addAction(lineColour);
    tools_->addAction(font);
    tools_->addAction(background);
}

// Rebuilds the palette for a tab. Index 0, and also -1 for no current tab, shows the shapes of all
// categories; otherwise a shape's category must equal the tab's caption exactly. A click hands the
// shape number to the view, which does the inserting.
void DiagramEditor::fillPalette(int tab)
{
    palette_->clear();
    const QString category = tab <= 0 ? QString() : tabs_->tabText(tab);
    for (const ShapeKind& k : shapeKinds()) {
        if (!category.isEmpty() && k.category != category) continue;
        QAction* a = palette_->addAction(shapeIcon(k.shape), k.caption);
        a->setEnabled(editable_);
        const int shape = int(k.shape);
        connect(a, &QAction::triggered, this, [this, shape] { view_->setInsertShape(shape); });
    }
}

// Built on the first call and returned again later, owned by the editor. As it holds the shared
// actions, it needs no state of its own. viewMenu() and objectMenu() follow the same pattern.
QMenu* DiagramEditor::editMenu()
{
    if (!editMenu_) {
        editMenu_ = new QMenu(QStringLiteral("&Düzenle"), this);
        editMenu_->addActions({redo, undo});
        editMenu_->addSeparator();
        editMenu_->addActions({cut, copy, paste, remove});
        editMenu_->addSeparator();
        editMenu_->addActions({selectAll, copyPicture});
    }
    return editMenu_;
}

QMenu* DiagramEditor::viewMenu()
{
    if (!viewMenu_) {
        viewMenu_ = new QMenu(QStringLiteral("&Görünüm"), this);
        viewMenu_->addActions({leftRuler, topRuler, grid});
        QMenu* zoom = viewMenu_->addMenu(QStringLiteral("&Büyült"));
        zoom->addActions(zoomSteps);
        zoom->addAction(fit);
        viewMenu_->addAction(autoNodes);
    }
    return viewMenu_;
}

QMenu* DiagramEditor::objectMenu()
{
    if (!objectMenu_) {
        objectMenu_ = new QMenu(QStringLiteral("&Obje"), this);
        objectMenu_->addActions({shapeColour, lineColour, gradient, picture});
        // Both arrow menus already exist from buildActions(), so updateCommands() can enable or
        // disable them before this menu is ever asked for.
        objectMenu_->addMenu(sourceMenu_);
        objectMenu_->addMenu(targetMenu_);
        objectMenu_->addActions({font, editText, background});
    }
    return objectMenu_;
}

// Switches between editing and reading. Copying, selecting, zoom, rulers, grid and printing stay
// available when reading. editable_ must be set first, as setPaletteEnabled() and updateCommands()
// read it.
void DiagramEditor::setEditable(bool editable)
{
    editable_ = editable;
    view_->setReadOnly(!editable);
    tools_->setEnabled(editable);
    setPaletteEnabled(editable);
    // Undo and redo are missing from this list on purpose of their second condition:
    // updateCommands() below also asks the undo stack.
    for (QAction* a : {cut, paste, remove, shapeColour, lineColour, gradient, picture, font, editText,
                       addText, bringFront, sendBack, background, autoNodes})
        a->setEnabled(editable);
    updateCommands();
}

// The tabs follow the argument alone, while the palette also needs an editable diagram: with true
// on a read-only editor, the tabs can be browsed but no shape can be picked.
void DiagramEditor::setPaletteEnabled(bool enabled)
{
    tabs_->setEnabled(enabled);
    palette_->setEnabled(enabled && editable_);
}

// Returns early when nothing changes, so modifiedChanged marks a real switch: ten edits in a row
// emit it once.
void DiagramEditor::setModified(bool modified)
{
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

// The steps after the load run for rejected bytes too, so the history and the marks never belong
// to the diagram that was there before.
bool DiagramEditor::load(const QByteArray& bytes)
{
    const bool ok = view_->loadDiagram(bytes);
    // Cleared after the load, so that undo cannot lead back into the previous diagram.
    view_->undoStack()->clear();
    autoNodes->setChecked(scene_->autoNodes());
    grid->setChecked(scene_->gridVisible());
    // Comes after the toggles are matched to the scene, so the editor ends up unmodified whatever
    // those steps have emitted.
    setModified(false);
    updateCommands();
    return ok;
}

// Empty bytes stand for an empty diagram; going through load() also resets the history, the
// toggles and the modified mark.
void DiagramEditor::newDiagram()
{
    load({});
}

// Brings the commands in line with the scene, the undo stack and editable_. Runs after a change of
// selection, of the stack's state, of editability and after a load.
void DiagramEditor::updateCommands()
{
    undo->setEnabled(editable_ && view_->undoStack()->canUndo());
    redo->setEnabled(editable_ && view_->undoStack()->canRedo());
    // Arrow heads act on the selected links.
    const bool links = editable_ && !scene_->selectedConnectors().isEmpty();
    sourceMenu_->setEnabled(links);
    targetMenu_->setEnabled(links);
    // Undo or redo can switch the automatic nodes in the scene, so the check mark is read back
    // from there.
    autoNodes->setChecked(scene_->autoNodes());
}

// The blocks an edit applies to: the selected ones, or else the current block. The list is empty
// if there is neither, and the loops over it then do nothing.
QList<BlockItem*> DiagramEditor::targets() const
{
    QList<BlockItem*> list = scene_->selectedBlocks();
    if (list.isEmpty())
        if (auto* b = view_->currentBlock()) list << b;
    return list;
}

// Changes the current block alone, even when several are selected. Without one, or when read-only,
// it returns before change() is called.
void DiagramEditor::setCurrentText(const QString& text)
{
    BlockItem* b = view_->currentBlock();
    if (!b || !editable_) return;
    view_->change([&] {
        b->text = text;
        b->update();
    });
}

// The menu handlers pass true for the source end and false for the target end. Blocks in the
// selection are left alone.
void DiagramEditor::setArrowHeads(bool source, ArrowHead head)
{
    view_->change([&] {
        for (auto* c : scene_->selectedConnectors()) {
            (source ? c->sourceHead : c->targetHead) = head;
            c->update();
        }
    });
}

void DiagramEditor::setFillColour(const QColor& colour)
{
    view_->change([&] {
        for (auto* b : targets()) {
            b->fill = colour;
            // A plain colour replaces the gradient. Only the kind is reset; the two gradient
            // colours stay in the block, so the gradient dialog offers them again.
            b->gradient.kind = Gradient::None;
            b->update();
        }
    });
}

void DiagramEditor::setLineColour(const QColor& colour)
{
    view_->change([&] {
        for (auto* b : targets()) {
            b->line = colour;
            b->update();
        }
        // Connectors have a line colour of their own and are not part of targets(), so the
        // selected ones are handled separately.
        for (auto* c : scene_->selectedConnectors()) {
            c->line = colour;
            c->update();
        }
    });
}

// Leaves the plain fill colour untouched, so choosing the kind None later brings it back into use.
void DiagramEditor::setGradient(const Gradient& g)
{
    view_->change([&] {
        for (auto* b : targets()) {
            b->gradient = g;
            b->update();
        }
    });
}

// False if the file cannot be opened or does not decode as an image.
bool DiagramEditor::setPictureFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    // A trial decode before change(), so that a bad file leaves the diagram alone. The blocks are
    // given the file's original bytes, not this decoded image.
    if (QImage::fromData(bytes).isNull()) return false;
    view_->change([&] {
        for (auto* b : targets())
            b->setPicture(bytes);
    });
    return true;
}

void DiagramEditor::setFontOfSelection(const QFont& f)
{
    view_->change([&] {
        for (auto* b : targets()) {
            b->font = f;
            b->update();
        }
    });
}

bool DiagramEditor::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    // Applied before the dialog opens, so it starts from the diagram's page settings and the
    // user's choices there come on top.
    scene_->pageSettings.applyTo(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    scene_->print(&printer);
    return true;
}

void DiagramEditor::showPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    scene_->pageSettings.applyTo(printer);
    // The preview is drawn by the same scene_->print() as the paper output, so both follow one
    // layout.
    widgets::showPagePreview(&printer, this, [this](QPrinter* p) { scene_->print(p); });
}

// ---- DiagramEditorDialog ----

DiagramEditorDialog::DiagramEditorDialog(const QString& caption, QWidget* parent)
    : QDialog(parent), editor_(new DiagramEditor(this))
{
    // The dialog only frames the editor. OK and Cancel just end it with a result code; nothing is
    // saved or restored here, so the caller has to act on that code.
    setWindowTitle(caption);
    auto* lay = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    bar->addMenu(editor_->editMenu());
    bar->addMenu(editor_->viewMenu());
    bar->addMenu(editor_->objectMenu());
    // Set as the layout's menu bar, which places it along the top edge outside the layout's
    // margins.
    lay->setMenuBar(bar);
    lay->addWidget(editor_, 1);
    auto* box = new QDialogButtonBox(this);
    // Own captions instead of standard buttons; the roles are what makes the box emit accepted and
    // rejected.
    box->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    box->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(box);
    resize(1000, 700);
}

// ---- Ruler ----

Ruler::Ruler(Qt::Orientation orientation, DiagramView* view, QWidget* parent)
    : QWidget(parent), orientation_(orientation), view_(view)
{
    // Fixes only the thickness; the length is left to the grid layout, which stretches the ruler
    // along the view.
    if (orientation == Qt::Horizontal)
        setFixedHeight(sizeHint().height());
    else
        setFixedWidth(sizeHint().width());
}

// One size serves both directions: a horizontal ruler uses the height of 20, a vertical one the
// width of 24, and the editor's corner takes both.
QSize Ruler::sizeHint() const
{
    return QSize(24, 20);
}

// Walks over scene coordinates in steps, maps each one to a pixel of the ruler and draws a tick
// there, with a number at the long ones.
void Ruler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(240, 240, 240));
    p.setPen(Qt::darkGray);
    QFont f = font();
    f.setPointSizeF(7);
    p.setFont(f);
    const bool h = orientation_ == Qt::Horizontal;
    // The view's viewport sits at an offset inside the view; the ruler follows the viewport.
    const QPoint off = view_->viewport()->mapTo(view_, QPoint(0, 0));
    const int length = h ? width() : height();
    const qreal scale = view_->transform().m11();
    // Wider steps at small scales keep the ticks apart: at scale 0.5 a step of 10 is 5 pixels, at
    // 0.25 a step of 50 is 12.5 pixels.
    const qreal step = scale >= 0.5 ? 10 : scale >= 0.1 ? 50 : 100;
    const QPointF first = view_->mapToScene(QPoint(0, 0));
    const qreal start = h ? first.x() : first.y();
    // Starts at the multiple of step at or before the visible edge: 37 gives 30 and -37 gives -40.
    // The loop has no end condition of its own; it stops when a tick falls beyond the ruler's
    // length.
    for (qreal s = std::floor(start / step) * step;; s += step) {
        const QPoint vp = view_->mapFromScene(QPointF(h ? s : 0, h ? 0 : s));
        // Adds up the pixel in the viewport, the viewport's offset in the view and the distance
        // between view and ruler. The last part works because both are children of the same
        // editor.
        const int at = (h ? vp.x() + off.x() : vp.y() + off.y()) + (h ? view_->x() - x() : view_->y() - y());
        if (at > length) break;
        if (at < 0) continue;
        // Every tenth step is long and labelled: at a step of 10 these are 0, 100, 200, at 50 they
        // are 0, 500, 1000. Negative values work too, as -100 % 100 is 0.
        const bool major = qRound(s) % qRound(step * 10) == 0;
        const int len = major ? 10 : 4;
        if (h) {
            // Ticks grow from the edge that touches the view: the bottom here, the right edge for
            // the vertical ruler.
            p.drawLine(at, height() - len, at, height());
            if (major) p.drawText(at + 2, 9, QString::number(qRound(s)));
        } else {
            p.drawLine(width() - len, at, width(), at);
            if (major) p.drawText(1, at - 2, QString::number(qRound(s)));
        }
    }
}

} // namespace kivra::diagram
