#pragma once
#include "IcerikEditoru.h"

#include "platform/diagram/PageSettings.h"

class QMenu;
class QMenuBar;
namespace kivra::diagram
{
class DiagramScene;
class DiagramView;
class BlockItem;
} // namespace kivra::diagram

// A flow-chart document (format 1): the chart on screen, drawn in "İş Akış Editörü", with its background
// colour and page settings. A shape's text is its link. Both generations share it; they differ in the modes
// that design and follow links, in where the page settings are kept and in storing links at once.
class AkisPenceresi : public IcerikEditoru
{
    Q_OBJECT
public:
    AkisPenceresi(int formKodu, QWidget* parent = nullptr);

    kivra::diagram::DiagramScene* sema() const { return sema_; }
    kivra::diagram::DiagramView* gorunum() const { return gorunum_; }
    QMenuBar* anaMenu() const { return menu_; }
    QMenu* popup() const { return popup_; }
    QAction *ac, *farkliKaydet, *sayfaAyarlari, *yazdir, *duzenleme, *buyult, *kucult, *ayarla, *normalBoyut;
    QAction *yaziciDugmesi, *dizaynDugmesi, *baglantiKurA;
    int zoom() const { return zoom_; }
    kivra::diagram::PageSettings sayfaAyari;

    // "Süreç Dizaynı" / "Düzenleme": the editor dialog; what is confirmed is stored.
    void tasarla();
    // "&Aç" with a chosen file; false when the file is no chart.
    bool dosyaAc(const QString& yol);
    bool dosyayaKaydet(const QString& yol);
    // "Bağlantı Kur" on the selected shape.
    void baglantiKur();
    // A double click: design or follow the selected shape's link, as the mode says.
    void ciftTik();
    // Stores the chart into the row (DIAGRAM, RENK and the page settings' column).
    bool semayiKaydet();

protected:
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override;
    void saltOkunurYap(bool salt) override;
    QString bulunamadiMesaji() const override { return QStringLiteral("Kayıt Bulunamadı..."); }
    QString kaydedildiMesaji() const override { return QStringLiteral("Düzenlemeler Kayıt Edilmiştir..."); }
    icerik::BaglantiHedefi baglantiHedefiBul(const QString& metin, const QString& format) const override
    {
        return ikinciNesil() ? icerik::baglantiHedefi(metin, format)
                             : icerik::ilkNesilBaglantiHedefi(metin, format, false);
    }

    virtual bool tasarimModu() const = 0;
    virtual bool baglantiIzlenir() const = 0;
    virtual bool ikinciNesil() const = 0;
    QString sayfaSutunu() const { return ikinciNesil() ? QStringLiteral("SETUP") : QStringLiteral("IMAGE"); }

private:
    void zoomAyarla(int yuzde);

    kivra::diagram::DiagramScene* sema_;
    kivra::diagram::DiagramView* gorunum_;
    QMenuBar* menu_;
    QMenu* popup_;
    QString dosyaFiltresi_;
    int zoom_ = 100;
};

// "Akış Diagramı", second generation: modes 1 to 9.
class TFlowForm1 : public AkisPenceresi
{
    Q_OBJECT
public:
    explicit TFlowForm1(QWidget* parent = nullptr);

protected:
    bool tasarimModu() const override;
    bool baglantiIzlenir() const override { return GirisModu == 3; }
    bool ikinciNesil() const override { return true; }
};

// "Akış Diagramı", first generation (10022): the register's modes.
class TFlowForm : public AkisPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10022;
    explicit TFlowForm(QWidget* parent = nullptr);

protected:
    bool tasarimModu() const override { return GirisModu == 1 || GirisModu == 2 || GirisModu == 11; }
    bool baglantiIzlenir() const override { return true; }
    bool ikinciNesil() const override { return false; }
};
