#pragma once
#include "shell/KivraForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Dokuman Silme/İptal Sebebi": the reason a document in force is deleted (Islem 0) or cancelled (1). After
// two confirmations the copy with the reason is written and the document leaves the register with its
// archived versions, in one unit of work; any refusal leaves everything as it was and the window open.
class TfrmDokumanSilmeIptal1 : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmDokumanSilmeIptal1(QWidget* parent = nullptr);

    int Islem = 0;
    QString Asama;       // up to 50 characters
    QString DokumanKodu; // up to 30 characters

    QLineEdit* aciklama() const { return aciklama_; }
    QPlainTextEdit* neden() const { return neden_; }
    QPushButton* tamamDugmesi() const { return tamam_; }
    QPushButton* iptalDugmesi() const { return iptal_; }

    void tamam();

protected:
    void gosterilirken() override;

private:
    QLineEdit* aciklama_;
    QPlainTextEdit* neden_;
    QPushButton* tamam_;
    QPushButton* iptal_;
};
