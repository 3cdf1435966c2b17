#pragma once
#include "shell/KivraForm.h"

#include <QDate>

class QSpinBox;
namespace kivra::widgets
{
class DateBox;
}

// "Revizyon No/Tarih": the revision number and date the document in force gets when a revision
// completes; "Tamam" or Esc keeps what is shown.
class TfrmRevizyonNo : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmRevizyonNo(QWidget* parent = nullptr);

    int RevizyonNo = 0;
    QDate RevizyonTarihi;

    QSpinBox* noKutusu() const { return no_; }
    kivra::widgets::DateBox* tarihKutusu() const { return tarih_; }

public slots:
    void reject() override;
    void accept() override;

protected:
    void gosterilirken() override;

private:
    void oku();
    QSpinBox* no_;
    kivra::widgets::DateBox* tarih_;
};
