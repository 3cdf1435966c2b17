#pragma once
#include "shell/KivraForm.h"

#include <functional>

class QAction;
class QLabel;
namespace kivra::db
{
class DataSet;
}
namespace kivra::pdf
{
class PdfView;
}

// An Office document kept in the database: the file in its stored form in OLEDOKUMAN (a free document)
// or OLEKAYITLAR (a quality record). Nothing is edited in place: the file is stored from a chosen file,
// converted to PDF on a private copy to be shown or printed (the uncontrolled-copy line and the server's
// time drawn on every page), and written out unchanged.
class OlePenceresi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 27888;
    OlePenceresi(int oleTip, QWidget* parent = nullptr);

    int oleTip() const { return oleTip_; }
    QString tablo() const;
    kivra::db::DataSet* dtOle;
    kivra::pdf::PdfView* gorunum() const { return gorunum_; }
    QAction* yaziciDugmesi() const { return yazici_; }
    QAction* ekleDugmesi() const { return ekle_; }
    QAction* kapatDugmesi() const { return kapat_; }
    QAction* kaydetDugmesi() const { return farkli_; }
    QAction* detayDugmesi() const { return detay_; }
    // The stored file of the row shown (empty when there is none).
    QByteArray dosya() const { return dosya_; }

    // "Yeni Ole Dokuman Ekle" with a chosen file: stores it (a new row, or the row shown); false when
    // nothing was chosen, the file cannot be read or the row cannot be written.
    bool dosyaEkle(const QString& yol);
    // "OLE Detay": the PDF of a private copy, with the uncontrolled-copy line, in the view.
    bool detay();
    // "Yazıcı": the same, then the print dialog.
    bool yazdir();
    // "Farklı Kaydet": the stored file, byte for byte.
    bool farkliKaydet(const QString& yol);
    // The uncontrolled-copy line with the database server's time.
    QString kontrolsuzKopyaSatiri() const;
    // Where the PDF comes from; tests may put another converter in.
    std::function<QByteArray(const QByteArray& dosya, const QString& uzanti, QString* hata)> donustur;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    virtual bool sadeceBdoc() const = 0;
    virtual QString dosyaFiltresi() const = 0;
    virtual QString uzanti() const = 0;
    void eylemleriAyarla();
    bool pdfHazirla();

    int oleTip_;
    kivra::pdf::PdfView* gorunum_;
    QLabel* durum_;
    QAction* yazici_;
    QAction* ekle_;
    QAction* kapat_;
    QAction* farkli_;
    QAction* detay_;
    QByteArray dosya_;
    bool satirVar_ = false;
};

// Spreadsheet objects ("OLE Excel", OLETIP 1).
class TfrmOleForm : public OlePenceresi
{
    Q_OBJECT
public:
    explicit TfrmOleForm(QWidget* parent = nullptr);

protected:
    bool sadeceBdoc() const override { return false; }
    QString dosyaFiltresi() const override { return QStringLiteral("Excel Dosyaları (*.xls)"); }
    QString uzanti() const override { return QStringLiteral("xls"); }
};

// Word-processing objects ("Ole Word", OLETIP 2).
class TfrmOleWordForm : public OlePenceresi
{
    Q_OBJECT
public:
    explicit TfrmOleWordForm(QWidget* parent = nullptr);

protected:
    bool sadeceBdoc() const override { return true; }
    QString dosyaFiltresi() const override { return QStringLiteral("Word Dosyaları (*.doc)"); }
    QString uzanti() const override { return QStringLiteral("doc"); }
};
