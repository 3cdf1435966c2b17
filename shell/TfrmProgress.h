#pragma once
#include "KivraForm.h"

class QLabel;
class QProgressBar;

// The progress window of a long job. The caller sets the number of steps with Baslat, which shows
// the window beside the others, and calls Ilerle at each step: it keeps the window alive and answers
// false once the user pressed "İptal Et" (or closed the window), so the caller's loop stops there.
class TfrmProgress : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* parent = nullptr);

    void Baslat(int adet);
    bool Ilerle(int adim);
    void Bitir();
    bool IptalEdildi() const { return iptal_; }

    QProgressBar* cubuk() const { return cubuk_; }
    QPushButton* iptalDugmesi() const { return iptalDugmesi_; }

protected:
    void kapanirken() override;

private:
    QProgressBar* cubuk_;
    QPushButton* iptalDugmesi_;
    bool iptal_ = false;
    bool bitiyor_ = false;
};
