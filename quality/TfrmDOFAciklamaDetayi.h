#pragma once
#include "shell/KivraForm.h"

class QPlainTextEdit;

// A long text of the workflow window's action, read only: AciklamaNo 1 general text ("1.1 Açıklama
// Detayı"), 2 nonconformity, 3 root cause, 4 action detail, 5 opened-to explanation, 6 result text.
class TfrmDOFAciklamaDetayi : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int AciklamaNo MEMBER AciklamaNo)
public:
    explicit TfrmDOFAciklamaDetayi(QWidget* parent = nullptr);

    int AciklamaNo = 1;
    QPlainTextEdit* metin() const { return metin_; }

    // Caption and field of a text number; an empty field for a number outside 1..6.
    static QString baslik(int no);
    static QString alan(int no);

protected:
    void gosterilirken() override;

private:
    QPlainTextEdit* metin_;
};
