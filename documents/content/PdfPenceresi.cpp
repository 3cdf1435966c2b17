/*
 * Shows the PDF bytes of the row's DIAGRAM column in a viewer with a small menu. The base class
 * loads and clears the view, while the two subclasses decide which buttons work. In TfrmPDF1 a
 * chosen file goes into the view first and reaches the row only through tabloyaKaydet, so the view
 * can differ from the stored file in between. The view's buttons and the menu lead to the same
 * methods, which check the row's state again themselves.
 */
#include "PdfPenceresi.h"

#include "platform/pdf/PdfView.h"
#include "shell/Dmo.h"

#include <QFileDialog>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

using kivra::pdf::PdfView;

PdfPenceresi::PdfPenceresi(int formKodu, QWidget* parent)
    : IcerikEditoru(formKodu, 7, parent), gorunum_(new PdfView(this)), menu_(new QMenuBar(this))
{
    setWindowTitle(QStringLiteral("PDF Dokuman"));
    govde()->addWidget(gorunum_, 1);
    layout()->setMenuBar(menu_);
    resize(980, 760);
}

void PdfPenceresi::icerikYukle()
{
    // A fresh document for the row, page 1 at "50%"; an empty column shows nothing.
    gorunum_->loadBytes(dtDokuman->value(QStringLiteral("DIAGRAM")).toByteArray());
}

void PdfPenceresi::kapanirken()
{
    IcerikEditoru::kapanirken();
    gorunum_->clear(); // closing the row clears the preview
}

// Printing is reached from both the menu and the view's button, and both go through yazdir so that
// neither can skip the permission check.
TfrmPDF1::TfrmPDF1(QWidget* parent) : PdfPenceresi(0, parent)
{
    setObjectName(QStringLiteral("frmPDF1"));
    QMenu* dosya = menu_->addMenu(QStringLiteral("Dosya"));
    yazdirMenu_ = dosya->addAction(QStringLiteral("Yazdır"));
    dosya->addAction(QStringLiteral("Çıkış"), this, &QDialog::reject);
    connect(yazdirMenu_, &QAction::triggered, this, &TfrmPDF1::yazdir);
    connect(gorunum_, &PdfView::printClicked, this, &TfrmPDF1::yazdir);
    connect(gorunum_, &PdfView::storeClicked, this, &TfrmPDF1::tabloyaKaydet);
    connect(gorunum_, &PdfView::openClicked, this, [this] {
        // Checked before the file dialog, so that no one picks a file for a row that is not open.
        if (!kayitAcik()) return;
        const QString dosya = QFileDialog::getOpenFileName(this, QStringLiteral("Select a PDF file"),
                                                           QString(), QStringLiteral("PDF files (*.pdf)"));
        dosyaAc(dosya);
    });
}

// The open button's enabled state, set by saltOkunurYap, serves as the permission here, so a
// direct call obeys the read-only state too.
bool TfrmPDF1::dosyaAc(const QString& dosya)
{
    if (!kayitAcik() || !gorunum_->openButton()->isEnabled()) return false;
    if (dosya.isEmpty()) {
        gorunum_->clear(); // cancelled: the preview is cleared, the stored file stays
        return false;
    }
    if (gorunum_->openFile(dosya)) return true;
    Dmo->ui().error(QStringLiteral("PDF Dosyası Açılamadı."));
    return false;
}

bool TfrmPDF1::tabloyaKaydet()
{
    // An empty view is refused, so clearing the preview and then storing cannot overwrite the
    // column with nothing.
    if (!kayitAcik() || !gorunum_->hasDocument() || dtDokuman->isReadOnly()) return false;
    return icerikKaydet({{QStringLiteral("DIAGRAM"), gorunum_->document().bytes()}});
}

// Prints the document in the view, which may be a newly opened file not yet stored in the row.
bool TfrmPDF1::yazdir()
{
    if (!kayitAcik() || !yazdirmaIzni()) return false;
    return gorunum_->printWithDialog(QStringLiteral("PDF Ek Yazdırma"), true,
                                     [](QDialog* d) { return Dmo->ui().showModal(d); });
}

// The print button is left alone: printing a read-only row is decided by yazdirmaIzni.
void TfrmPDF1::saltOkunurYap(bool salt)
{
    gorunum_->openButton()->setEnabled(!salt);
    gorunum_->storeButton()->setEnabled(!salt);
}

TfrmPDF::TfrmPDF(QWidget* parent) : PdfPenceresi(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPDF"));
    QMenu* dosya = menu_->addMenu(QStringLiteral("Dosya"));
    acMenu_ = dosya->addAction(QStringLiteral("Aç"));
    yazdirMenu_ = dosya->addAction(QStringLiteral("Yazdır"));
    dosya->addAction(QStringLiteral("Çıkış"), this, &QDialog::reject);
}

// The menu entry follows the mode alone and ignores salt, unlike the view's buttons.
void TfrmPDF::saltOkunurYap(bool salt)
{
    acMenu_->setEnabled(GirisModu == 11);
    // Shown only: the buttons that would change or print the document are off.
    for (QPushButton* b : {gorunum_->openButton(), gorunum_->storeButton(), gorunum_->printButton()})
        b->setEnabled(!salt);
}
