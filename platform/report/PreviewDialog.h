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
    void exportAs(Report::Export kind);
    void sendByMail();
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
    QRectF found_;
    int foundPage_ = -1;
    size_t foundIndex_ = 0;
    bool loaded_ = false;
};

} // namespace kivra::report
