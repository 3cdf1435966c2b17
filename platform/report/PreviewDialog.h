#pragma once
#include "Report.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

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
    // Searches the pages after the current one (wrapping) for text; true when found.
    bool find(const QString& text);
    void print();
    void exportAs(Report::Export kind);
    void sendByMail();

private:
    void updateStatus();

    Report& report_;
    PreparedReport prepared_;
    int page_ = 0;
    PageView* view_;
    QScrollArea* scroll_;
    QComboBox* zoom_;
    QLabel* status_;
    QLineEdit* findText_;
};

} // namespace kivra::report
