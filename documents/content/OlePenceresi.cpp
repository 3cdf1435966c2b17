/*
 * Keeps one Office file per shown row inside a wrapped byte stream in the OLE column, and shows or
 * prints it as PDF. Showing the window picks the table from GirisModu, opens dtOle and unwraps the
 * stored file into dosya_, the buffer that viewing, printing and saving to disk read from. Adding
 * a file goes the other way: it is wrapped, posted to the row and only then kept in dosya_. The
 * PDF is made anew for each view or print and is never stored. Because dosyaEkle needs the open
 * dataset, it works only after gosterilirken has run for a valid mode.
 */
#include "OlePenceresi.h"

#include "documents/content/rules/OleAkisi.h"
#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "platform/pdf/OfficeConverter.h"
#include "platform/pdf/PdfView.h"
#include "shell/Dmo.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QVBoxLayout>

using namespace icerik;

// The subclass's hooks for extension, filter and header kind are pure virtual here, so the
// constructor calls them only inside lambdas, which run once the object is complete.
OlePenceresi::OlePenceresi(int oleTip, QWidget* parent)
    : KivraForm(FormKodu, parent), dtOle(new kivra::db::DataSet(this)), oleTip_(oleTip),
      gorunum_(new kivra::pdf::PdfView(this)), durum_(new QLabel(this))
{
    donustur = [](const QByteArray& d, const QString& u, QString* h) {
        return kivra::pdf::convertOfficeToPdf(d, u, h);
    };
    yazici_ = dugmeEkle(QStringLiteral("Yazıcı"), style()->standardIcon(QStyle::SP_FileDialogListView));
    yazici_->setToolTip(QStringLiteral("Yazıcı işlemleri..."));
    ekle_ = dugmeEkle(QStringLiteral("Yeni Ole Dokuman Ekle"),
                      style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    kapat_ = dugmeEkle(QStringLiteral("OLE Kapat"), style()->standardIcon(QStyle::SP_DialogCloseButton));
    farkli_ = dugmeEkle(QStringLiteral("Farklı Kaydet"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    detay_ = dugmeEkle(QStringLiteral("OLE Detay"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(yazici_, &QAction::triggered, this, &OlePenceresi::yazdir);
    connect(detay_, &QAction::triggered, this, &OlePenceresi::detay);
    // Clears the view but leaves dosya_ alone, so the file can be shown again without reading the
    // row.
    connect(kapat_, &QAction::triggered, this, [this] { gorunum_->clear(); });
    connect(ekle_, &QAction::triggered, this, [this] {
        const QString yol = QFileDialog::getOpenFileName(this, ekle_->text(), QString(), dosyaFiltresi());
        if (!yol.isEmpty()) dosyaEkle(yol);
    });
    connect(farkli_, &QAction::triggered, this, [this] {
        QString yol = QFileDialog::getSaveFileName(this, farkli_->text(), QString(), dosyaFiltresi());
        if (yol.isEmpty()) return;
        // A name typed without a suffix gets the subclass's own: "rapor" becomes "rapor.doc" in
        // the Word window, while "rapor.txt" stays as typed.
        if (QFileInfo(yol).suffix().isEmpty()) yol += u'.' + uzanti();
        farkliKaydet(yol);
    });
    // The converted pages are shown and printed through the toolbar; the view's own file buttons are not
    // used here.
    for (QPushButton* b : {gorunum_->openButton(), gorunum_->storeButton(), gorunum_->printButton()})
        b->hide();
    durum_->setMargin(4);
    govde()->addWidget(durum_);
    govde()->addWidget(gorunum_, 1);
    resize(980, 760);
}

// Modes 0 to 2 work on free documents and 10 on records. The empty name for any other mode is what
// makes gosterilirken stop before building a query and dosyaEkle refuse.
QString OlePenceresi::tablo() const
{
    switch (GirisModu) {
    case 0:
    case 1:
    case 2:
        return QStringLiteral("OLEDOKUMAN");
    case 10:
        return QStringLiteral("OLEKAYITLAR");
    default:
        return {};
    }
}

// State from an earlier showing is dropped first, since every early return below must leave no old
// file behind the buttons. Modes 0 and 10 start a new object, mode 2 shows a row and may replace
// it, and mode 1 only shows it.
void OlePenceresi::gosterilirken()
{
    dosya_.clear();
    satirVar_ = false;
    gorunum_->clear();
    dtOle->close();
    const QString t = tablo();
    const bool yeni = GirisModu == 0 || GirisModu == 10;
    ekle_->setVisible(yeni || GirisModu == 2);
    if (t.isEmpty()) {
        durum_->setText(QStringLiteral("Geçersiz giriş modu."));
        eylemleriAyarla();
        return;
    }
    // A table name cannot be a bound parameter, so it is put into the text, which is fine because
    // tablo() yields fixed names only. Mode 10, for instance, reads OLEKAYITLAR and takes its keys
    // from GEN_OLEKAYITLAR_ID.
    dtOle->setSelectSql(QStringLiteral("SELECT * FROM %1 WHERE DOKUMANID = :ID ORDER BY ID").arg(t));
    dtOle->setUpdateTable(t, {QStringLiteral("ID")});
    // The new row knows its key at once, so that a second add replaces it.
    dtOle->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(t));
    dtOle->setParam(QStringLiteral("ID"), KayitID);
    dtOle->open();
    // The dataset is left open although nothing is shown, because dosyaEkle appends to it.
    // satirVar_ stays false even if the query found rows, so the first add writes a new one.
    if (yeni) {
        // A new object: the row is written only when a file is added.
        durum_->setText(QStringLiteral("Yeni dokuman: \"%1\" ile bir dosya ekleyiniz.").arg(ekle_->text()));
        eylemleriAyarla();
        return;
    }
    if (dtOle->isEmpty()) {
        durum_->setText(QStringLiteral("Kayıtlı dokuman yok."));
        eylemleriAyarla();
        Dmo->ui().error(QStringLiteral("İlgili Dokumana Ait Kayıtlı OLE Dokuman Bulunamadı..."));
        return;
    }
    dtOle->first();
    // Set before the stream is read, so that in mode 2 a row whose content cannot be unwrapped can
    // still be replaced by a new file.
    satirVar_ = true;
    OleAkisi akis;
    QString hata;
    // On failure dosya_ is still empty, so eylemleriAyarla turns off printing, viewing and saving
    // for this row.
    if (!oleAkisiOku(dtOle->value(QStringLiteral("OLE")).toByteArray(), sadeceBdoc(), &akis, &hata)) {
        durum_->setText(QStringLiteral("Kayıtlı dokuman okunamadı."));
        eylemleriAyarla();
        Dmo->ui().error(hata);
        return;
    }
    dosya_ = akis.dosya;
    // Grouped the Turkish way: 12345 bytes read as "12.345 bayt".
    durum_->setText(QStringLiteral("Kayıtlı dokuman: %1 bayt")
                        .arg(QLocale(QLocale::Turkish).toString(qlonglong(dosya_.size()))));
    eylemleriAyarla();
    if (GirisModu == 1) Dmo->Mesaj(QStringLiteral("İlgili Dokumana Yönlendiriliyorsunuz..."));
}

// Must be called after each change of dosya_, as the buttons do not follow it by themselves. The
// add button is not touched here; its visibility depends on the mode.
void OlePenceresi::eylemleriAyarla()
{
    const bool var = !dosya_.isEmpty();
    for (QAction* a : {yazici_, kapat_, farkli_, detay_})
        a->setEnabled(var);
}

void OlePenceresi::kapanirken()
{
    dtOle->close();
    gorunum_->clear();
    dosya_.clear();
}

// Fields describing the shown file change only after the post succeeds, so a failed add leaves the
// previous file in place and usable.
bool OlePenceresi::dosyaEkle(const QString& yol)
{
    // The add button's visibility doubles as the permission, so a direct call in mode 1 is refused
    // just as the toolbar would refuse it.
    if (!ekle_->isVisible() || tablo().isEmpty() || !dtOle->isOpen()) return false;
    QFile f(yol);
    if (yol.isEmpty() || !f.exists() || !f.open(QIODevice::ReadOnly)) {
        Dmo->ui().error(QStringLiteral("Dosya Okunamadı: %1").arg(yol));
        return false;
    }
    const QByteArray veri = f.readAll();
    if (veri.isEmpty()) {
        Dmo->ui().error(QStringLiteral("Dosya Okunamadı: %1").arg(yol));
        return false;
    }
    // The header kind follows sadeceBdoc(), the same switch gosterilirken passes to the reader, so
    // both must stay in step. The Sinir header also records the view's rectangle.
    const QByteArray akis = sadeceBdoc() ? oleAkisiYaz(veri, OleBaslik::Bdoc)
                                         : oleAkisiYaz(veri, OleBaslik::Sinir, gorunum_->geometry());
    // The row shown is replaced; otherwise a new row is written.
    const bool yeniSatir = !satirVar_;
    if (yeniSatir) {
        if (!dtOle->append()) return false;
        dtOle->setValue(QStringLiteral("DOKUMANID"), KayitID);
        dtOle->setValue(QStringLiteral("OLETIP"), oleTip_);
    } else if (!dtOle->edit()) {
        return false;
    }
    dtOle->setValue(QStringLiteral("OLE"), akis);
    // A failed post leaves the row in edit or insert state; cancel drops it so that the next
    // attempt can begin again.
    if (!kivra::db::postAlone(dtOle)) {
        dtOle->cancel();
        return false;
    }
    // From here a second add edits this row instead of appending another.
    satirVar_ = true;
    dosya_ = veri;
    // The view may still hold pages of the file just replaced.
    gorunum_->clear();
    durum_->setText(
        QStringLiteral("Kayıtlı dokuman: %1 (%2 bayt)")
            .arg(QFileInfo(yol).fileName(), QLocale(QLocale::Turkish).toString(qlonglong(veri.size()))));
    eylemleriAyarla();
    return true;
}

// Uses the server's clock, not the workstation's, with date and time written in the program's
// default locale.
QString OlePenceresi::kontrolsuzKopyaSatiri() const
{
    const QDateTime simdi = Dmo->SunucuZamani();
    const QLocale l;
    return QStringLiteral(
               "ORJİNAL Dokuman Norva yazılımı üzerindedir - KONTROLSÜZ KOPYA - Baskı/Görüntüleme Zamanı:") +
           l.toString(simdi.date(), QLocale::ShortFormat) + u' ' +
           l.toString(simdi.time(), QLocale::LongFormat);
}

// Converts, stamps when the object is of type 2, and loads the result into the view. detay and
// yazdir both depend on its true result, and each failure after the empty check has already been
// reported here.
bool OlePenceresi::pdfHazirla()
{
    if (dosya_.isEmpty()) return false;
    QString hata;
    const QByteArray pdf = donustur(dosya_, uzanti(), &hata);
    if (pdf.isEmpty()) {
        Dmo->ui().error(hata.isEmpty() ? QStringLiteral("Dokuman PDF'e dönüştürülemedi.") : hata);
        return false;
    }
    // Only a Word document carries the uncontrolled-copy line; a workbook is shown as it is.
    const QByteArray damgali = oleTip_ == 2 ? kivra::pdf::stampPdfPages(pdf, kontrolsuzKopyaSatiri()) : pdf;
    // An empty result from stamping counts as a failure too, so a Word document is not shown
    // without its line.
    if (damgali.isEmpty() || !gorunum_->loadBytes(damgali)) {
        Dmo->ui().error(QStringLiteral("Dokuman PDF'e dönüştürülemedi."));
        return false;
    }
    return true;
}

bool OlePenceresi::detay()
{
    return pdfHazirla();
}

// Prints what pdfHazirla has just loaded, so the printed line carries the time of this print and
// not of an earlier view.
bool OlePenceresi::yazdir()
{
    if (!pdfHazirla()) return false;
    return gorunum_->printWithDialog(windowTitle(), true, [](QDialog* d) { return Dmo->ui().showModal(d); });
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a short write or full
// disk leaves an existing file at that path intact.
bool OlePenceresi::farkliKaydet(const QString& yol)
{
    if (dosya_.isEmpty() || yol.isEmpty()) return false;
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(dosya_) != dosya_.size() || !f.commit()) {
        Dmo->ui().error(QStringLiteral("Dosya Yazılamadı: %1").arg(yol));
        return false;
    }
    return true;
}

// Type 1 goes into OLETIP of new rows and keeps pdfHazirla from stamping the pages.
TfrmOleForm::TfrmOleForm(QWidget* parent) : OlePenceresi(1, parent)
{
    setObjectName(QStringLiteral("frmOleForm"));
    setWindowTitle(QStringLiteral("OLE Tablo Form"));
}

// Type 2 goes into OLETIP of new rows and is the value pdfHazirla tests before stamping.
TfrmOleWordForm::TfrmOleWordForm(QWidget* parent) : OlePenceresi(2, parent)
{
    setObjectName(QStringLiteral("frmOleWordForm"));
    setWindowTitle(QStringLiteral("OLE Dokuman"));
}
