#pragma once
#include "Layout.h"

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QPainter;
class QWidget;

namespace kivra::report
{

// Rows a layout prints: one per slot. Moving to a row lets dependent (detail) data follow.
class DataSource
{
public:
    virtual ~DataSource() = default;
    virtual QStringList fields() const = 0;
    virtual int columnOf(const QString& field) const = 0;
    virtual int rowCount() const = 0;
    virtual int currentRow() const = 0;
    virtual QVariant value(int row, int column) const = 0;
    virtual void moveTo(int row) = 0;
};

// Rows held in memory.
class TableSource : public DataSource
{
public:
    explicit TableSource(QStringList fields = {}) : fields_(std::move(fields)) {}
    void addRow(QVector<QVariant> row) { rows_.push_back(std::move(row)); }
    QStringList fields() const override { return fields_; }
    int columnOf(const QString& field) const override;
    int rowCount() const override { return int(rows_.size()); }
    int currentRow() const override { return current_; }
    QVariant value(int row, int column) const override;
    void moveTo(int row) override { current_ = row; }

private:
    QStringList fields_;
    std::vector<QVector<QVariant>> rows_;
    int current_ = 0;
};

// One positioned, resolved item of a prepared page (millimetres from the page's top left corner).
struct DrawnItem {
    const Item* item = nullptr;
    QRectF rect;
    // What the item shows as text (also the plain text of rich text, the data of a bar code, "X" for a
    // ticked check box): what the text exports write and find searches.
    QString text;
    // The value of a field item, for spreadsheet exports; the HTML of rich text; the points of a chart
    // (a list of [series, category, value]); true or false for a check box.
    QVariant raw;
    // A picture taken from a field.
    QImage image;
};

// An entry of the preview's outline: a group header as printed.
struct OutlineEntry {
    int level = 0;
    QString text;
    int page = 0;
    double y = 0; // millimetres from the page's top
};

struct PreparedReport {
    std::shared_ptr<const Layout> layout;
    // Pictures decoded once for all pages.
    std::shared_ptr<QHash<const Item*, QImage>> pictures = std::make_shared<QHash<const Item*, QImage>>();
    // Items made while preparing (the cells of cross-tabs); drawn items point into it.
    std::shared_ptr<std::deque<Item>> madeItems = std::make_shared<std::deque<Item>>();
    std::vector<std::vector<DrawnItem>> pages;
    std::vector<OutlineEntry> outline;
    // Why nothing could be prepared (a layout whose bands do not pair); empty when it was.
    QString error;
    int pageCount() const { return int(pages.size()); }
    // Paints one page; the painter's device decides the resolution.
    void paintPage(QPainter& painter, int page, double pixelsPerMm) const;

    // A prepared report kept in a file and opened again without its data.
    QByteArray save() const;
    static bool load(const QByteArray& data, PreparedReport& prepared, QString* error = nullptr);
};

// The pages as plain text for a text printer: a grid of columns and lines per page (items placed at
// the character cell nearest to them), pages ended by form feeds.
QString dotMatrixText(const PreparedReport& prepared, int columns, int linesPerPage);
// A text printer's page: 136 columns of condensed print, 6 lines an inch down the page.
constexpr int DotMatrixColumns = 136;
int dotMatrixLinesPerPage(const PreparedReport& prepared);

// Told how many pages of an export are written (done of total); false cancels the export, which then
// leaves no file behind.
using ExportProgress = std::function<bool(int done, int total)>;

// Mail parameters of the sender, filled from the user's personal parameters before a preview.
struct MailSettings {
    QString fromAddress;
    QString fromName;
    QString company;
    QString host;
    int port = 25;
    QString login;
    QString password;
    // Set by a window before a report runs: where the mail export sends and its subject.
    QString to;
    QString subject;
};

// The report engine: a layout, sixteen named data slots, the report variables and the handlers that
// supply their values. It prepares pages, previews, prints, exports and opens the designer.
class Report
{
public:
    static constexpr int SlotCount = 16;

    Report();
    ~Report();

    void clear();
    bool loadFromBytes(const QByteArray& data, QString* error = nullptr);
    QByteArray saveToBytes() const { return layout_.toJson(); }
    bool loadFromFile(const QString& path, QString* error = nullptr);
    bool saveToFile(const QString& path, QString* error = nullptr) const;
    QString fileName() const { return fileName_; }
    void setFileName(const QString& path) { fileName_ = path; }
    Layout& layout() { return layout_; }
    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout) { layout_ = layout; }

    // Slots "Data-01" to "Data-16"; a slot holds no data until a source is attached.
    void setSource(int slot, DataSource* source, bool currentRecordOnly = false);
    DataSource* source(int slot) const;
    bool currentRecordOnly(int slot) const;
    void setSlotName(int slot, const QString& name);
    QString slotName(int slot) const;
    void resetSlotNames();
    static QString defaultSlotName(int slot);
    // Index of the slot named so (case-insensitive), -1 when none.
    int slotIndex(const QString& name) const;

    void clearVariables() { variables_.clear(); }
    void addVariable(const QString& name) { variables_ << name; }
    QStringList variables() const { return variables_; }
    // Asked for the value of a variable by name; leaves the value alone for names it does not know.
    std::function<void(const QString& name, QVariant& value)> valueHandler;
    // Runs when a preview opens (fills the mail settings).
    std::function<void(Report&)> previewHandler;
    // Shows modal windows (the program's UI service); QDialog::exec when unset.
    std::function<int(QDialog*)> showModal;
    // Asks a yes/no question (the program's UI service); true for yes. A message box when unset.
    std::function<bool(const QString&)> ask;
    // Shows a message (the program's UI service); a message box when unset.
    std::function<void(const QString&)> message;
    MailSettings mail;

    PreparedReport prepare() const;
    // Preview with printing and exports, modal.
    void showPreview(QWidget* parent = nullptr);
    // Opens the designer modally; true when the layout was changed there. With a file name and
    // askToSaveFile the designer itself offers to save a changed layout into that file on close.
    // `saved` (when given) tells whether the user's last step was "Kaydet", with nothing changed after it.
    bool design(QWidget* parent = nullptr, bool askToSaveFile = false, bool* saved = nullptr);

    // Exports of the prepared pages. False with a reason on failure.
    enum class Export { Pdf, Html, Odt, Text, Csv, Xlsx, Png, Jpeg, Rtf, Xml, Ods, DotMatrix, Xls };
    bool exportTo(Export kind, const QString& path, QString* error = nullptr) const;
    static bool exportPrepared(const PreparedReport& prepared, Export kind, const QString& path,
                               QString* error = nullptr, const ExportProgress& progress = {});

private:
    struct Slot {
        QString name;
        DataSource* source = nullptr;
        bool currentOnly = false;
    };
    Layout layout_;
    QString fileName_;
    Slot slots_[SlotCount];
    QStringList variables_;
};

} // namespace kivra::report
