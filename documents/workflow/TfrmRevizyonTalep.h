#pragma once
#include "shell/KivraForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace kivra::widgets
{
class DateBox;
}

// "Dokuman Revizyon Talebi": the requester states why an in-force document must change. Nothing is
// written until "Tamam": then the request and its working copy are opened in one unit of work and the
// content editor of the document's format opens on the working copy. Leaving any other way writes
// nothing.
class TfrmRevizyonTalep : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmRevizyonTalep(QWidget* parent = nullptr);

    kivra::widgets::DateBox* tarih() const { return tarih_; }
    QLineEdit* alan(const QString& sutun) const;
    QPlainTextEdit* ozet() const { return ozet_; }
    QPushButton* tamamDugmesi() const { return tamam_; }
    QPushButton* iptalDugmesi() const { return iptal_; }
    // The request this showing wrote, 0 while none.
    int talepId() const { return talepId_; }

    void tamam();

public slots:
    void reject() override;

protected:
    void gosterilirken() override;
    void cikis() override;

private:
    kivra::widgets::DateBox* tarih_;
    QHash<QString, QLineEdit*> alanlar_;
    QPlainTextEdit* ozet_;
    QPushButton* tamam_;
    QPushButton* iptal_;
    int format_ = -1;
    int talepId_ = 0;
    bool degisti_ = false;
    bool sormadan_ = false;
};
