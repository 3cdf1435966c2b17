#pragma once
#include "SheetPageSetup.h"
#include "Workbook.h"

#include <QDialog>
#include <QToolButton>

class QUndoStack;
class QListWidget;
class QLabel;
class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QFontComboBox;
class QTabWidget;

namespace kivra::sheet
{

// Undo or redo with a drop-down list: the button undoes (redoes) one action; its list shows the recorded
// actions by description, newest first, highlights the first n under the mouse, reads
// "Undo %d Actions" ("Redo %d Actions") on its last line, and a click undoes (redoes) n actions.
class UndoHistoryButton : public QToolButton
{
    Q_OBJECT
public:
    UndoHistoryButton(QUndoStack* stack, bool redo, QWidget* parent = nullptr);
    // The descriptions the list shows, newest first.
    QStringList entries() const;
    // What a click on the n-th entry (from 1) does.
    void apply(int count);
    // The list as it is shown (for the tests): filled when the menu opens.
    QListWidget* list() const { return list_; }
    QLabel* footer() const { return footer_; }
    void highlight(int count);

private:
    void fill();
    QUndoStack* stack_;
    bool redo_;
    QListWidget* list_;
    QLabel* footer_;
};

// The format-cells dialog: number format, alignment, font, borders and protection of the selection.
// It starts from the active cell's style; OK applies only what was changed to every selected cell.
class FormatCellsDialog : public QDialog
{
    Q_OBJECT
public:
    FormatCellsDialog(const CellStyle& start, QWidget* parent = nullptr);
    // The style the dialog shows now.
    CellStyle style() const;
    // Applies the fields changed in the dialog to a style.
    void applyChanges(CellStyle& s) const;

    QTabWidget* tabs() const { return tabs_; }
    QComboBox* numberFormat() const { return format_; }
    QComboBox* horizontal() const { return hAlign_; }
    QComboBox* vertical() const { return vAlign_; }
    QCheckBox* wrap() const { return wrap_; }
    QFontComboBox* fontBox() const { return font_; }
    QComboBox* sizeBox() const { return size_; }
    QCheckBox* bold() const { return bold_; }
    QCheckBox* italic() const { return italic_; }
    QCheckBox* underline() const { return underline_; }
    QCheckBox* strikeOut() const { return strike_; }
    QComboBox* edge(int i) const { return edges_[i]; } // left, top, right, bottom
    QCheckBox* locked() const { return locked_; }

private:
    CellStyle start_;
    QTabWidget* tabs_;
    QComboBox* format_;
    QComboBox* hAlign_;
    QComboBox* vAlign_;
    QCheckBox* wrap_;
    QFontComboBox* font_;
    QComboBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strike_;
    QComboBox* edges_[4];
    QCheckBox* locked_;
};

// The page setup of a workbook's printing: paper, orientation, margins, header and footer.
class SheetPageSetupDialog : public QDialog
{
    Q_OBJECT
public:
    SheetPageSetupDialog(const SheetPageSetup& start, QWidget* parent = nullptr);
    SheetPageSetup setup() const;

    QComboBox* paper() const { return paper_; }
    QComboBox* orientation() const { return orientation_; }
    QDoubleSpinBox* margin(int i) const { return margins_[i]; } // left, top, right, bottom, header, footer
    QLineEdit* headerText() const { return header_; }
    QLineEdit* footerText() const { return footer_; }
    QCheckBox* gridLines() const { return grid_; }
    QCheckBox* headings() const { return headings_; }

private:
    SheetPageSetup start_;
    QComboBox* paper_;
    QComboBox* orientation_;
    QDoubleSpinBox* margins_[6];
    QLineEdit* header_;
    QLineEdit* footer_;
    QCheckBox* grid_;
    QCheckBox* headings_;
};

} // namespace kivra::sheet
