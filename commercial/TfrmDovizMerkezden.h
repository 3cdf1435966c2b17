#pragma once
#include "rules/DovizKurlari.h"
#include "shell/KivraForm.h"

#include "platform/net/PageFetch.h"

class QLabel;
class QPushButton;
class QTableWidget;
namespace kivra::widgets
{
class DateBox;
}

// The central bank's rates of a date: the page is fetched once in the background (with a time-out and a
// cancel button), twelve currencies are read out of it and, on "Kayıt", saved for that date.
class TfrmDovizMerkezden : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 4000;
    explicit TfrmDovizMerkezden(QWidget* parent = nullptr);

    // The installation setting with the bank's base address (KivraSetup.ini).
    static QString merkezAdresi();
    static inline const QString kAdresAyari = QStringLiteral("KivraSetup/MerkezBankasiAdresi");

    kivra::widgets::DateBox* tarih() const { return tarih_; }
    QTableWidget* izgara() const { return izgara_; }
    QLabel* durum() const { return durum_; }
    QPushButton* alDugmesi() const { return al_; }
    QPushButton* iptalDugmesi() const { return iptal_; }
    kivra::net::PageFetch* indirici() const { return indirici_; }
    bool indirildi() const { return indirildi_; }
    bool kaydedildi() const { return kaydedildi_; }
    // How long a fetch may take (milliseconds).
    void setZamanAsimi(int ms) { indirici_->setTimeout(ms); }

    // "Merkez Bankasından Kurları Al": starts the fetch; the grid fills when the page arrives.
    void kurlariAl();
    // The cancel button: stops a running fetch.
    void iptal();
    // "Kayıt".
    bool kayit();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void satirlariTemizle();
    void sayfaGeldi(kivra::net::PageFetch::Result sonuc, const QByteArray& govde, const QString& tur);
    void doldur(const QList<doviz::Kur>& kurlar);

    kivra::widgets::DateBox* tarih_;
    QTableWidget* izgara_;
    QLabel* durum_;
    QPushButton* al_;
    QPushButton* iptal_;
    kivra::net::PageFetch* indirici_;
    QList<doviz::Kur> kurlar_;
    QDate alinanGun_;
    bool indirildi_ = false;
    bool kaydedildi_ = false;
};
