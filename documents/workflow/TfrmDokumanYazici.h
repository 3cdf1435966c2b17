#pragma once
#include "shell/KivraForm.h"

#include <QDate>
#include <QDateTime>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace dokuman
{
struct YazdirmaBilgisi;
}

// "Dokuman Yazdırma": the print gate of the content editors. The person printing states why; only a
// confirmed print is logged (one DOKUMANYAZICI row) and goes on. Leaving any other way writes nothing.
class TfrmDokumanYazici : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmDokumanYazici(QWidget* parent = nullptr);

    // Inputs, set by the caller before every showing.
    QString DokumanTanimi; // 100
    QString Format;        // 7
    QString DokumanKodu;   // 20
    int RevNo = 0;
    QDate RevTarihi, YayinTarihi;
    QString SicilNo; // 15
    QDate Tarih;
    QTime Zaman;
    QString DokumanTipi, DokumanGrubu; // 10 each
    QString Kaynak;                    // 20

    // Fills the inputs from an editor's print request.
    void doldur(const dokuman::YazdirmaBilgisi& bilgi);

    QButtonGroup* neden() const { return neden_; }
    QPlainTextEdit* aciklama() const { return aciklama_; }
    QPushButton* tamamDugmesi() const { return tamam_; }
    QPushButton* iptalDugmesi() const { return iptal_; }
    QString gosterilen(const QString& ad) const;

    void tamam();

public slots:
    void reject() override;

protected:
    void gosterilirken() override;

private:
    QButtonGroup* neden_;
    QPlainTextEdit* aciklama_;
    QPushButton* tamam_;
    QPushButton* iptal_;
    QHash<QString, QLabel*> alanlar_;
};

// Installs the print gate of the editors: the print right on the document's variation (or in the bulk
// rights) of the person logged in, then the print log's dialog.
void yazdirmaKapisiniKurulu();
