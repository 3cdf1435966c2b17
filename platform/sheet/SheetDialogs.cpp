/*
 * Drives three dialog-side widgets: a drop-down button over a QUndoStack, and two forms that edit
 * a copy of a value type. The button keeps no history of its own; it reads the stack each time its
 * menu opens and moves the stack's index on a click. Each form is filled from a start value in its
 * constructor and read back on demand, so nothing outside it changes until a caller asks for the
 * result. Controls and fields are matched by position through small parallel arrays, so the order
 * in the filling and the reading code must stay the same.
 */
#include "SheetDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace kivra::sheet
{

// The list and its footer sit in a plain widget that a QWidgetAction puts inside the menu. They
// are created without a parent and get one here, so they are deleted together with the menu. The
// stack is just pointed to and must outlive the button's use of it.
UndoHistoryButton::UndoHistoryButton(QUndoStack* stack, bool redo, QWidget* parent)
    : QToolButton(parent), stack_(stack), redo_(redo), list_(new QListWidget), footer_(new QLabel)
{
    setText(redo ? QStringLiteral("Redo") : QStringLiteral("Undo"));
    setToolTip(text());
    setIcon(QIcon::fromTheme(redo ? QStringLiteral("edit-redo") : QStringLiteral("edit-undo")));
    setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(this);
    auto* box = new QWidget(menu);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(2, 2, 2, 2);
    list_->setParent(box);
    // itemEntered is sent for a mouse without a pressed button only while tracking is on; without
    // this line the highlight would not follow the pointer.
    list_->setMouseTracking(true);
    // Several rows have to be selected at once, as the highlight covers everything from the top
    // down to the hovered row.
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setMinimumSize(220, 160);
    footer_->setParent(box);
    footer_->setAlignment(Qt::AlignCenter);
    l->addWidget(list_);
    l->addWidget(footer_);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(box);
    menu->addAction(action);
    setMenu(menu);
    // Filling on aboutToShow means the list matches the stack at the moment of opening and needs
    // no upkeep while the menu is closed.
    connect(menu, &QMenu::aboutToShow, this, &UndoHistoryButton::fill);
    connect(list_, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { highlight(list_->row(item) + 1); });
    connect(list_, &QListWidget::itemClicked, this, [this, menu](QListWidgetItem* item) {
        // Rows count from 0 and actions from 1, so the third row gives n = 3. The number is taken
        // before the menu closes and the stack moves.
        const int n = list_->row(item) + 1;
        menu->close();
        apply(n);
    });
    // A click on the main part of the button takes one step; MenuButtonPopup leaves the menu to
    // the arrow beside it.
    connect(this, &QToolButton::clicked, this, [this] { apply(1); });
    // Keeps the button greyed out while there is nothing to undo or redo. It is also run once by
    // hand below, because the stack may already hold commands when the button is made.
    auto sync = [this] { setEnabled(redo_ ? stack_->canRedo() : stack_->canUndo()); };
    connect(stack_, &QUndoStack::indexChanged, this, sync);
    connect(stack_, &QUndoStack::cleanChanged, this, sync);
    sync();
}

// The stack's index is the number of commands now applied, so commands below it can be undone and
// the rest redone. With 5 commands and index 3, undo lists 2, 1, 0 and redo lists 3, 4. The first
// entry is thus the next one to run in either direction, which is what lets apply() treat a row
// number as a count.
QStringList UndoHistoryButton::entries() const
{
    QStringList out;
    if (redo_)
        for (int i = stack_->index(); i < stack_->count(); ++i)
            out << stack_->text(i);
    else
        for (int i = stack_->index() - 1; i >= 0; --i)
            out << stack_->text(i);
    return out;
}

// The count is cut to what the list holds, and zero or less does nothing. Undoing 2 from index 3
// sets index 1; asking for 10 there sets index 0. A single setIndex call makes the stack run the
// commands in between in order.
void UndoHistoryButton::apply(int count)
{
    const int n = qMin(count, int(entries().size()));
    const int target = redo_ ? stack_->index() + n : stack_->index() - n;
    if (n > 0) stack_->setIndex(target);
}

// Preselects the first entry, so the footer already reads 1 before the mouse moves; an empty stack
// gives 0.
void UndoHistoryButton::fill()
{
    list_->clear();
    list_->addItems(entries());
    highlight(list_->count() > 0 ? 1 : 0);
}

// Selects the first `count` rows and clears the others, so moving the mouse back up shrinks the
// highlight too.
void UndoHistoryButton::highlight(int count)
{
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setSelected(i < count);
    footer_->setText(
        (redo_ ? QStringLiteral("Redo %1 Actions") : QStringLiteral("Undo %1 Actions")).arg(count));
}

namespace
{
// Format codes, paired by index with the names below: the name is what the combo box shows, the
// code is stored as its item data. An entry must be added to both arrays, and the constructor's
// loop bound of 9 raised with them.
const char* const kFormats[] = {"",   "0",     "0.00",       "#,##0",           "#,##0.00",
                                "0%", "0.00%", "dd.mm.yyyy", "dd.mm.yyyy hh:mm"};
const char* const kFormatNames[] = {
    "Genel",     "Sayı (0)",      "Sayı (0,00)", "Binlik (#.##0)", "Binlik (#.##0,00)",
    "Yüzde (%)", "Yüzde (0,00%)", "Tarih",       "Tarih ve saat"};
// The position of a name is the numeric value of the Line it stands for; the dialog casts between
// the two in both directions.
const char* const kLines[] = {"Yok", "İnce", "Kalın", "Çift"};
} // namespace

// Builds one tab per group of properties and sets each control from the start style. OK and Cancel
// just close the dialog; the caller reads style() or calls applyChanges() afterwards.
FormatCellsDialog::FormatCellsDialog(const CellStyle& start, QWidget* parent) : QDialog(parent), start_(start)
{
    setWindowTitle(QStringLiteral("Hücreleri Formatla"));
    auto* l = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    l->addWidget(tabs_);

    auto* sayi = new QWidget;
    auto* f1 = new QFormLayout(sayi);
    format_ = new QComboBox;
    format_->setEditable(true);
    for (int i = 0; i < 9; ++i)
        format_->addItem(QString::fromUtf8(kFormatNames[i]), QString::fromLatin1(kFormats[i]));
    // A format that is not in the list goes into the edit field as typed text, so opening the
    // dialog on such a cell does not lose its format.
    const int fi = format_->findData(start.numberFormat);
    if (fi >= 0)
        format_->setCurrentIndex(fi);
    else
        format_->setEditText(start.numberFormat);
    f1->addRow(QStringLiteral("Sayı biçimi:"), format_);
    tabs_->addTab(sayi, QStringLiteral("Sayı"));

    auto* hiza = new QWidget;
    auto* f2 = new QFormLayout(hiza);
    hAlign_ = new QComboBox;
    hAlign_->addItems({QStringLiteral("Genel"), QStringLiteral("Sol"), QStringLiteral("Orta"),
                       QStringLiteral("Sağ"), QStringLiteral("Doldur"), QStringLiteral("İki yana yasla")});
    // The entries follow the numeric order of HAlign, since style() casts the chosen index back;
    // the vertical box below works the same way.
    hAlign_->setCurrentIndex(int(start.hAlign));
    vAlign_ = new QComboBox;
    vAlign_->addItems({QStringLiteral("Üst"), QStringLiteral("Orta"), QStringLiteral("Alt")});
    vAlign_->setCurrentIndex(int(start.vAlign));
    wrap_ = new QCheckBox(QStringLiteral("Metni kaydır"));
    wrap_->setChecked(start.wrap);
    f2->addRow(QStringLiteral("Yatay:"), hAlign_);
    f2->addRow(QStringLiteral("Dikey:"), vAlign_);
    f2->addRow(QString(), wrap_);
    tabs_->addTab(hiza, QStringLiteral("Hizalama"));

    auto* yazi = new QWidget;
    auto* f3 = new QFormLayout(yazi);
    font_ = new QFontComboBox;
    font_->setCurrentFont(QFont(start.fontName));
    // The stored name is put back as text after the font is chosen, so a font that is not
    // installed still shows under its own name and does not count as a change.
    font_->setEditText(start.fontName);
    size_ = new QComboBox;
    size_->setEditable(true);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        size_->addItem(QString::number(s));
    // Set as text rather than by index, so a size outside the list, such as 10.5, is shown as it
    // is.
    size_->setEditText(QString::number(start.fontSize));
    bold_ = new QCheckBox(QStringLiteral("Kalın"));
    bold_->setChecked(start.bold);
    italic_ = new QCheckBox(QStringLiteral("İtalik"));
    italic_->setChecked(start.italic);
    underline_ = new QCheckBox(QStringLiteral("Altı çizili"));
    underline_->setChecked(start.underline);
    strike_ = new QCheckBox(QStringLiteral("Üstü çizili"));
    strike_->setChecked(start.strikeOut);
    f3->addRow(QStringLiteral("Yazı tipi:"), font_);
    f3->addRow(QStringLiteral("Boyut:"), size_);
    f3->addRow(QString(), bold_);
    f3->addRow(QString(), italic_);
    f3->addRow(QString(), underline_);
    f3->addRow(QString(), strike_);
    tabs_->addTab(yazi, QStringLiteral("Yazı Tipi"));

    auto* kenar = new QWidget;
    auto* f4 = new QFormLayout(kenar);
    // Left, top, right, bottom: the same order as in style() and as edge() promises its callers.
    const Line lines[4] = {start.left, start.top, start.right, start.bottom};
    const char* const edgeNames[4] = {"Sol:", "Üst:", "Sağ:", "Alt:"};
    for (int i = 0; i < 4; ++i) {
        edges_[i] = new QComboBox;
        for (const char* n : kLines)
            edges_[i]->addItem(QString::fromUtf8(n));
        // A line kind numbered 4 or higher has no entry in the list and is shown as the first one.
        edges_[i]->setCurrentIndex(int(lines[i]) < 4 ? int(lines[i]) : 0);
        f4->addRow(QString::fromUtf8(edgeNames[i]), edges_[i]);
    }
    tabs_->addTab(kenar, QStringLiteral("Kenarlık"));

    auto* koruma = new QWidget;
    auto* f5 = new QFormLayout(koruma);
    locked_ = new QCheckBox(QStringLiteral("Kilitli"));
    locked_->setChecked(start.locked);
    f5->addRow(QString(), locked_);
    tabs_->addTab(koruma, QStringLiteral("Koruma"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(buttons);
    resize(440, 360);
}

// Begins with a copy of the start style, so a property without a control here passes through
// untouched.
CellStyle FormatCellsDialog::style() const
{
    CellStyle s = start_;
    const QVariant data = format_->currentData();
    // The item's code counts only while the text is still that item's name: choosing "Yüzde (%)"
    // gives "0%", while typing "0.000" gives "0.000". An entry the editable box added itself on
    // Enter has no data, so its text is used.
    s.numberFormat = format_->currentText() == format_->itemText(format_->currentIndex()) && data.isValid()
                         ? data.toString()
                         : format_->currentText().trimmed();
    s.hAlign = HAlign(hAlign_->currentIndex());
    s.vAlign = VAlign(vAlign_->currentIndex());
    s.wrap = wrap_->isChecked();
    // A blank font name falls back to the start style's, so a cell cannot end up with none from
    // here.
    s.fontName = font_->currentText().trimmed().isEmpty() ? start_.fontName : font_->currentText().trimmed();
    bool ok = false;
    const double size = size_->currentText().trimmed().toDouble(&ok);
    // Text that is no number, zero, a negative size or one from 410 up is ignored and the start
    // size stays.
    if (ok && size > 0 && size < 410) s.fontSize = size;
    s.bold = bold_->isChecked();
    s.italic = italic_->isChecked();
    s.underline = underline_->isChecked();
    s.strikeOut = strike_->isChecked();
    Line* lines[4] = {&s.left, &s.top, &s.right, &s.bottom};
    for (int i = 0; i < 4; ++i)
        *lines[i] = Line(edges_[i]->currentIndex());
    s.locked = locked_->isChecked();
    return s;
}

// Compares the dialog with its start style and copies just the differing fields, which makes it
// usable on cells that differ from each other. If the start cell has size 10 and the user ticks
// bold, a selected cell of size 14 becomes bold and keeps its 14. A new property in CellStyle that
// gets a control needs a line here as well as in style().
void FormatCellsDialog::applyChanges(CellStyle& s) const
{
    const CellStyle n = style();
    const CellStyle& o = start_;
    if (n.numberFormat != o.numberFormat) s.numberFormat = n.numberFormat;
    if (n.hAlign != o.hAlign) s.hAlign = n.hAlign;
    if (n.vAlign != o.vAlign) s.vAlign = n.vAlign;
    if (n.wrap != o.wrap) s.wrap = n.wrap;
    if (n.fontName != o.fontName) s.fontName = n.fontName;
    if (n.fontSize != o.fontSize) s.fontSize = n.fontSize;
    if (n.bold != o.bold) s.bold = n.bold;
    if (n.italic != o.italic) s.italic = n.italic;
    if (n.underline != o.underline) s.underline = n.underline;
    if (n.strikeOut != o.strikeOut) s.strikeOut = n.strikeOut;
    if (n.left != o.left) s.left = n.left;
    if (n.top != o.top) s.top = n.top;
    if (n.right != o.right) s.right = n.right;
    if (n.bottom != o.bottom) s.bottom = n.bottom;
    if (n.locked != o.locked) s.locked = n.locked;
}

namespace
{
// Sizes are upright, width before height; turning the sheet is left to the orientation box. The
// index in this table is the index in the paper box.
const struct {
    const char* name;
    double w, h;
} kPapers[] = {{"Letter (215,9 × 279,4 mm)", 215.9, 279.4},
               {"A4 (210 × 297 mm)", 210, 297},
               {"A3 (297 × 420 mm)", 297, 420},
               {"A5 (148 × 210 mm)", 148, 210},
               {"Legal (215,9 × 355,6 mm)", 215.9, 355.6}};
} // namespace

SheetPageSetupDialog::SheetPageSetupDialog(const SheetPageSetup& start, QWidget* parent)
    : QDialog(parent), start_(start)
{
    setWindowTitle(QStringLiteral("Sayfa Ayarları"));
    auto* form = new QFormLayout(this);
    paper_ = new QComboBox;
    int chosen = -1;
    for (int i = 0; i < int(std::size(kPapers)); ++i) {
        paper_->addItem(QString::fromUtf8(kPapers[i].name));
        // The tolerance absorbs small rounding differences: 209.95 × 297 is still taken as A4.
        if (qAbs(kPapers[i].w - start.paperWidthMm) < 0.1 && qAbs(kPapers[i].h - start.paperHeightMm) < 0.1)
            chosen = i;
    }
    // An unknown size gets an extra entry behind the table's five, so its index is 5. setup()
    // recognises it by that index and leaves the size alone.
    if (chosen < 0) {
        paper_->addItem(QStringLiteral("Özel (%1 × %2 mm)")
                            .arg(QLocale(QLocale::Turkish).toString(start.paperWidthMm),
                                 QLocale(QLocale::Turkish).toString(start.paperHeightMm)));
        chosen = paper_->count() - 1;
    }
    paper_->setCurrentIndex(chosen);
    orientation_ = new QComboBox;
    orientation_->addItems({QStringLiteral("Dikey"), QStringLiteral("Yatay")});
    orientation_->setCurrentIndex(start.landscape ? 1 : 0);
    form->addRow(QStringLiteral("Kağıt:"), paper_);
    form->addRow(QStringLiteral("Yön:"), orientation_);
    // Left, top, right, bottom, header, footer; setup() writes back in this order.
    const double values[6] = {start.marginLeftMm,   start.marginTopMm, start.marginRightMm,
                              start.marginBottomMm, start.headerMm,    start.footerMm};
    const char* const names[6] = {"Sol kenar (mm):", "Üst kenar (mm):",          "Sağ kenar (mm):",
                                  "Alt kenar (mm):", "Üst bilgi mesafesi (mm):", "Alt bilgi mesafesi (mm):"};
    for (int i = 0; i < 6; ++i) {
        margins_[i] = new QDoubleSpinBox;
        // The spin box limits what it is given, so a stored margin of 120 mm would show as 100.
        // Two decimals match the hundredths of a millimetre of the stored form.
        margins_[i]->setRange(0, 100);
        margins_[i]->setDecimals(2);
        margins_[i]->setValue(values[i]);
        form->addRow(QString::fromUtf8(names[i]), margins_[i]);
    }
    header_ = new QLineEdit(start.headerText);
    footer_ = new QLineEdit(start.footerText);
    header_->setPlaceholderText(QStringLiteral("&P sayfa numarası, &N sayfa sayısı"));
    footer_->setPlaceholderText(header_->placeholderText());
    form->addRow(QStringLiteral("Üst bilgi:"), header_);
    form->addRow(QStringLiteral("Alt bilgi:"), footer_);
    grid_ = new QCheckBox(QStringLiteral("Kılavuz çizgilerini yazdır"));
    grid_->setChecked(start.printGridLines);
    headings_ = new QCheckBox(QStringLiteral("Satır ve sütun başlıklarını yazdır"));
    headings_->setChecked(start.printHeadings);
    form->addRow(QString(), grid_);
    form->addRow(QString(), headings_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Starts from the settings the dialog was opened with and overwrites what the controls show.
SheetPageSetup SheetPageSetupDialog::setup() const
{
    SheetPageSetup s = start_;
    const int p = paper_->currentIndex();
    // Past the end of the table lies the custom entry, for which the paper size of the start
    // settings is kept.
    if (p >= 0 && p < int(std::size(kPapers))) {
        s.paperWidthMm = kPapers[p].w;
        s.paperHeightMm = kPapers[p].h;
    }
    s.landscape = orientation_->currentIndex() == 1;
    double* targets[6] = {&s.marginLeftMm,   &s.marginTopMm, &s.marginRightMm,
                          &s.marginBottomMm, &s.headerMm,    &s.footerMm};
    for (int i = 0; i < 6; ++i)
        *targets[i] = margins_[i]->value();
    s.headerText = header_->text();
    s.footerText = footer_->text();
    s.printGridLines = grid_->isChecked();
    s.printHeadings = headings_->isChecked();
    return s;
}

} // namespace kivra::sheet
