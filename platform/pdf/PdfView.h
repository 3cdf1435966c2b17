#pragma once
#include "PdfDocument.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QDialog;

namespace kivra::pdf
{

// A PDF shown one page at a time as a picture at the zoom list's resolution, with the buttons "PDF Dosya
// Aç", "Önceki Sayfa", "Sonraki Sayfa", "PDF Dosyasını Tabloya Kaydet" and "Yazdır" above it. The view
// pages and zooms by itself; opening, storing and printing are the owner's, who hears the three buttons.
class PdfView : public QWidget
{
    Q_OBJECT
public:
    explicit PdfView(QWidget* parent = nullptr);

    // The zoom list; item i renders at zoomDpi(i).
    void setZoomItems(const QStringList& items);
    QStringList zoomItems() const;
    int zoomIndex() const;
    void setZoomIndex(int index);
    int dpi() const { return zoomDpi(zoomIndex()); }

    // Loads stored bytes as a row becomes current: zoom item 1 ("50%"), a fresh document, page 1; empty
    // bytes clear the preview. False when the bytes are not a readable PDF (the preview is then empty).
    bool loadBytes(const QByteArray& bytes);
    // Loads a file chosen by the user; on failure no document stays open and the preview is empty.
    bool openFile(const QString& path);
    // Frees the document and clears the preview.
    void clear();

    const PdfDocument& document() const { return document_; }
    bool hasDocument() const { return document_.isOpen(); }
    int currentPage() const { return page_; }
    int pageCount() const { return document_.pageCount(); }
    void nextPage();
    void previousPage();
    // The picture on show (null when the preview is empty).
    QImage preview() const { return shown_; }

    // The print dialog with pages 1 to the page count preset; on OK prints the chosen range with `title`.
    // `showDialog` shows it modally (the owner's way of showing windows); printing to a file is offered
    // only when `toFile` is set. False when nothing was printed.
    bool printWithDialog(const QString& title, bool toFile, const std::function<int(QDialog*)>& showDialog);

    QPushButton* openButton() const { return open_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* storeButton() const { return store_; }
    QPushButton* printButton() const { return print_; }
    QComboBox* zoomBox() const { return zoom_; }

signals:
    void openClicked();
    void storeClicked();
    void printClicked();

private:
    void render();

    PdfDocument document_;
    int page_ = 0;
    QImage shown_;
    QPushButton* open_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* store_;
    QPushButton* print_;
    QComboBox* zoom_;
    QScrollArea* scroll_;
    QLabel* picture_;
    QLabel* pageLabel_;
};

} // namespace kivra::pdf
