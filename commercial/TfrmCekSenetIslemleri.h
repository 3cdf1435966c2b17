#pragma once
#include "shell/KivraForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
}

// "Çek-Senet Giriş Çıkış İşlemleri": the new cheque or note line of the collections and payments window,
// edited in place. A payment with a customer's cheque or note takes it from the portfolio (the fields are
// then filled from it and locked); otherwise the fields are typed in.
class TfrmCekSenetIslemleri : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10006;
    explicit TfrmCekSenetIslemleri(QWidget* parent = nullptr);

    // Written by the caller before each showing.
    int EvrakTuru = 2;    // 2 cheque, 1 note
    int KaynakSecimi = 1; // 2 a customer's, 1 the firm's own
    int Islem = 0;        // the header's direction: 0 collection, 1 payment
    kivra::db::DataSet* Satir = nullptr;

    QTabWidget* sayfalar() const { return sayfalar_; }
    QPushButton* cekPortfoyu() const { return cekPortfoy_; }
    QPushButton* senetPortfoyu() const { return senetPortfoy_; }
    kivra::widgets::CardBinding* kart() const { return kart_; }
    // The entry control of a field on the page shown.
    QWidget* alan(const QString& ad) const;

    // "Kaydet": saves the line and closes; a refusal keeps the dialog open.
    bool kaydet();
    // "İptal Et": the line being entered goes, and the dialog closes.
    void iptalEt();
    // The portfolio buttons: the chosen cheque or note fills the line.
    void portfoydenSec();

protected:
    void gosterilirken() override;
    void cikis() override;

private:
    struct Alan {
        QString ad;
        QWidget* kontrol;
    };
    QWidget* sayfa(const QList<QPair<const char*, const char*>>& alanlar,
                   QPair<const char*, const char*> musteriAlani, QPushButton* portfoy,
                   QList<Alan>& kontroller);

    QTabWidget* sayfalar_;
    QPushButton* cekPortfoy_;
    QPushButton* senetPortfoy_;
    QList<Alan> cekAlanlari_;
    QList<Alan> senetAlanlari_;
    kivra::widgets::CardBinding* kart_ = nullptr;
};
