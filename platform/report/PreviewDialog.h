#pragma once
#include "Report.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTreeWidget;

namespace kivra::report
{

class PageView;

// The preview of a prepared report: page navigation, zoom, find, printing and the exports.
class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    PreviewDialog(Report& report, PreparedReport prepared, QWidget* parent = nullptr);

    int page() const { return page_; }
    void setPage(int page);
    const PreparedReport& prepared() const { return prepared_; }
    // Searches after the last find (wrapping over the pages) for text; true when found. The item found
    // is marked on the page.
    bool find(const QString& text);
    QRectF foundRect() const { return found_; }
    void print();
    // Asks for a file, then exports into it.
    void exportAs(Report::Export kind);
    // Exports with a progress window whose "İptal" stops it; false when it failed or was cancelled. The
    // dot-matrix export also prints its text on the printer chosen.
    bool exportFile(Report::Export kind, const QString& path);
    void sendByMail();
    // Opens the designer on the layout and prepares the report again when it was changed; only while the
    // data is at hand.
    void editLayout();
    // Mouse tools of the page: none, the hand (drag to move the page) and the zoom (click in, right
    // click out).
    enum class Tool { None, Hand, Zoom };
    void setTool(Tool tool);
    Tool tool() const { return tool_; }
    void zoomStep(int steps);
    // A prepared report kept in a file (and shown again without its data).
    bool saveTo(const QString& path, QString* error = nullptr) const;
    bool openFrom(const QString& path, QString* error = nullptr);
    // Page size (millimetres) and margins, then the report prepared again; only while the data is at hand.
    bool canSetUpPage() const { return !loaded_; }
    void setUpPage(double width, double height, const QMarginsF& margins);
    void pageSetupDialog();
    // The outline of group headers: one tree item per entry, a click shows its page.
    QTreeWidget* outline() const { return outline_; }

private:
    bool printDotMatrix();
    void showError(const QString& text);
    void updateStatus();
    void fillOutline();
    void setPrepared(PreparedReport prepared);

    Report& report_;
    PreparedReport prepared_;
    int page_ = 0;
    PageView* view_;
    QScrollArea* scroll_;
    QComboBox* zoom_;
    QLabel* status_;
    QLineEdit* findText_;
    QTreeWidget* outline_;
    QAction* pageSetup_;
    QAction* edit_;
    Tool tool_ = Tool::None;
    QRectF found_;
    int foundPage_ = -1;
    size_t foundIndex_ = 0;
    bool loaded_ = false;
};

} // namespace kivra::report
