#pragma once
#include "rules/KelimeArama.h"

#include "shell/KivraListeForm.h"

#include <memory>

class QTabWidget;
class MetinEditoru;
class QLabel;
namespace kivra::diagram
{
class DiagramScene;
class DiagramView;
} // namespace kivra::diagram
namespace kivra::pdf
{
class PdfView;
}
namespace kivra::sheet
{
class SheetView;
}
namespace kivra::imaging
{
class PictureView;
}
namespace kivra::db
{
class FbStatement;
}

// "Dokuman Listesi" of the word search: the documents in force the user may read, of the formats 0 to 7,
// with a preview of the current row, and "Bul", which searches them all for a word.
class TfrmToplamDokumanListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 25033;
    explicit TfrmToplamDokumanListesi(QWidget* parent = nullptr);
    ~TfrmToplamDokumanListesi() override;

    enum Sekme { SekmeDokuman, SekmeFlow, SekmeDiagram, SekmeResim, SekmePdf, SekmeTablo, SekmeCad };

    // "Bul": asks for the word, searches with progress (the user may cancel) and shows the hits.
    void bul();
    // The documents listed, as the search reads them.
    QList<kayitlar::ListeBelgesi> listelenenler() const;

    QTabWidget* sayfalar() const { return sayfalar_; }
    MetinEditoru* metin() const { return metin_; }
    kivra::diagram::DiagramScene* akisSemasi() const { return akis_; }
    kivra::diagram::DiagramScene* blokSemasi() const { return blok_; }
    kivra::imaging::PictureView* resim() const { return resim_; }
    kivra::pdf::PdfView* pdf() const { return pdf_; }
    kivra::sheet::SheetView* tablo() const { return tablo_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void onizle();
    QWidget* detayKutusu(QWidget* icerik);

    QTabWidget* sayfalar_;
    MetinEditoru* metin_;
    kivra::diagram::DiagramScene* akis_;
    kivra::diagram::DiagramScene* blok_;
    kivra::imaging::PictureView* resim_;
    kivra::pdf::PdfView* pdf_;
    kivra::sheet::SheetView* tablo_;
    std::unique_ptr<kivra::db::FbStatement> icerikOku_;
};
