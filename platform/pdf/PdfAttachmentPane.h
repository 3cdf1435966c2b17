#pragma once
#include <QWidget>
#include <functional>

class QDialog;

namespace kivra::db
{
class DataSet;
}
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

namespace kivra::pdf
{

class PdfView;

// Named PDF attachments of one owner: the list of names with its navigator on the left, the current
// attachment's PDF on the right. Selecting a row shows its file from page 1 at "50%"; "PDF Dosya Aç"
// loads a file (while the list is open), "PDF Dosyasını Tabloya Kaydet" writes the loaded file's bytes
// into the row's column and posts it (the owner's record guards apply), "Yazdır" prints a page range.
class PdfAttachmentPane : public QWidget
{
    Q_OBJECT
public:
    // `attachments` is the owner's dataset of attachment rows; `nameField` is shown in the list under
    // `nameCaption`, `fileField` holds the PDF file.
    PdfAttachmentPane(kivra::db::DataSet* attachments, const QString& nameField, const QString& fileField,
                      const QString& nameCaption = QStringLiteral("Ek Tanımı"), QWidget* parent = nullptr);

    PdfView* view() const { return view_; }
    kivra::widgets::DataGrid* grid() const { return grid_; }
    kivra::widgets::DataNavigator* navigator() const { return navigator_; }

    // How the owner shows messages and modal dialogs (defaults: message boxes and exec()).
    std::function<void(const QString&)> showError;
    std::function<int(QDialog*)> showDialog;
    // Chooses the file for "PDF Dosya Aç"; the default asks with a file dialog. An empty answer cancels.
    std::function<QString()> chooseFile;

    // "PDF Dosya Aç" with a chosen path: false (and "PDF Dosyası Açılamadı.") when it cannot be read.
    bool openFile(const QString& path);
    // "PDF Dosyasını Tabloya Kaydet": false when no list is open, no file is loaded or the post fails.
    bool store();
    // "Yazdır": the print dialog, then the chosen pages with the job title "PDF Ek Yazdırma".
    bool print();
    // Shows the current row's file again.
    void showCurrent();

private:
    kivra::db::DataSet* data_;
    QString fileField_;
    PdfView* view_;
    kivra::widgets::DataGrid* grid_;
    kivra::widgets::DataNavigator* navigator_;
};

} // namespace kivra::pdf
