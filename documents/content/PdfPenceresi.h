#pragma once
#include "IcerikEditoru.h"

class QAction;
class QMenuBar;
namespace kivra::pdf
{
class PdfView;
}

// A PDF document window: the file kept in DIAGRAM shown one page at a time at the zoom list's
// resolution, paged, printed by page range.
class PdfPenceresi : public IcerikEditoru
{
    Q_OBJECT
public:
    PdfPenceresi(int formKodu, QWidget* parent = nullptr);
    kivra::pdf::PdfView* gorunum() const { return gorunum_; }
    QAction* yazdirMenusu() const { return yazdirMenu_; }

protected:
    void icerikYukle() override;
    // The file is written to the row only by "PDF Dosyasını Tabloya Kaydet": closing has nothing pending.
    QHash<QString, QVariant> icerik() const override { return {}; }
    void kapanirken() override;

    kivra::pdf::PdfView* gorunum_;
    QMenuBar* menu_;
    QAction* yazdirMenu_;
};

// The PDF document of the workflow (second generation): modes 1 to 9.
class TfrmPDF1 : public PdfPenceresi
{
    Q_OBJECT
public:
    explicit TfrmPDF1(QWidget* parent = nullptr);

    // "PDF Dosya Aç" with a chosen file; the row is not changed. False when the file cannot be read
    // ("PDF Dosyası Açılamadı."), when nothing was chosen, or when the window may not change the row.
    bool dosyaAc(const QString& dosya);
    // "PDF Dosyasını Tabloya Kaydet": the loaded file's bytes into DIAGRAM, posted.
    bool tabloyaKaydet();
    // "Yazdır": the print gate, then the print dialog over the page range.
    bool yazdir();

protected:
    void saltOkunurYap(bool salt) override;
};

// The PDF viewer of the register lists (first generation): modes 11, 21, 41 and 22. It pages and zooms;
// its open, store and print buttons do nothing.
class TfrmPDF : public PdfPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10038;
    explicit TfrmPDF(QWidget* parent = nullptr);
    QAction* acMenusu() const { return acMenu_; }

protected:
    void saltOkunurYap(bool salt) override;
    QString kaydedildiMesaji() const override { return QStringLiteral("Değişiklikler Kayıt Edilmiştir..."); }

private:
    QAction* acMenu_;
};
