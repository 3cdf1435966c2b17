#pragma once
#include "IcerikEditoru.h"

class QLabel;
class QMenu;
class QMenuBar;
namespace kivra::diagram
{
class DiagramEditor;
class BlockItem;
} // namespace kivra::diagram

// A block-diagram document (format 6): the diagram editor with its palette of block kinds, connectors,
// texts, pictures, colours and gradients; a block may carry a link that a double click in view mode follows.
// The diagram is written to the row when the window closes in an editing mode.
class BlokPenceresi : public IcerikEditoru
{
    Q_OBJECT
public:
    BlokPenceresi(int formKodu, QWidget* parent = nullptr);

    kivra::diagram::DiagramEditor* editor() const { return editor_; }
    QMenuBar* anaMenu() const { return menu_; }
    QMenu* popup() const { return popup_; }
    QLabel* durum() const { return durum_; }
    QAction *yeniDiagram, *diagramAc, *kayit, *yazdir, *onizleme, *yapistir, *dokumanLink;

    // "&Yeni Diagram...", "&Diagram Aç.." with a chosen file, "&Kayıt..." to a chosen file.
    void yeni();
    bool dosyaAc(const QString& yol);
    bool dosyayaKaydet(const QString& yol);
    // "Yapıştır" of the popup: the clipboard's text becomes the current block's text.
    void metniYapistir();
    // "Dokuman/Link" on the current block.
    void baglantiKur();
    bool duzenlenir() const;

protected:
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override;
    void saltOkunurYap(bool salt) override;
    QString bulunamadiMesaji() const override { return QStringLiteral("Kayıt Bulunamadı..."); }
    QString kaydedildiMesaji() const override { return QStringLiteral("Değişiklikler Kayıt Edilmiştir..."); }
    icerik::BaglantiHedefi baglantiHedefiBul(const QString& metin, const QString& format) const override
    {
        return ikinciNesil() ? icerik::baglantiHedefi(metin, format)
                             : icerik::ilkNesilBaglantiHedefi(metin, format, true);
    }

    virtual bool ikinciNesil() const = 0;
    QString yolSutunu() const
    {
        return ikinciNesil() ? QStringLiteral("DOKUMANYOLU") : QStringLiteral("PATH");
    }
    virtual bool baglantiIzlenir() const = 0;

private:
    kivra::diagram::DiagramEditor* editor_;
    QMenuBar* menu_;
    QMenu* popup_;
    QLabel* durum_;
    QString yol_;
    bool yolDegisti_ = false;
};

// "Diagram", second generation: modes 1 to 9 (links followed in mode 3).
class TfrmDiagramI1 : public BlokPenceresi
{
    Q_OBJECT
public:
    explicit TfrmDiagramI1(QWidget* parent = nullptr);

protected:
    bool ikinciNesil() const override { return true; }
    bool baglantiIzlenir() const override { return GirisModu == 3; }
};

// "Diagram", first generation (10021): the register's modes (links followed in mode 22).
class TfrmDiagram : public BlokPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10021;
    explicit TfrmDiagram(QWidget* parent = nullptr);

protected:
    bool ikinciNesil() const override { return false; }
    bool baglantiIzlenir() const override { return GirisModu == 22; }
};
