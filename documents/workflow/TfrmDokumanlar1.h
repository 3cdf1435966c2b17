#pragma once
#include "shell/KivraListeForm.h"

class QToolBar;

// "Onaylı Dokuman Listesi": the documents in force with the user's read right on each. By entry mode:
// 1 view (form code 25001) opens a document read-only in the viewer of its format, 0 free revision
// (25009) opens the free-revision window, 4 delete and cancel (25023) shows "Dokuman Silme" and
// "Dokuman Iptali". Rights and position follow the mode's code. The grid's layout is kept per user.
class TfrmDokumanlar1 : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int GirisKodu READ girisKodu)
public:
    // The form code the window opens under, chosen by its entry mode (read by the opener).
    int girisKodu() const { return modunFormKodu(GirisModu); }
    explicit TfrmDokumanlar1(QWidget* parent = nullptr);

    static int modunFormKodu(int girisModu);
    QToolBar* silmeCubugu() const { return silme_; }

    // A double click on the current row.
    void dokumanAc();
    // "Dokuman Silme" (iptal false) and "Dokuman Iptali".
    void silIptal(bool iptal);

protected:
    void showEvent(QShowEvent* event) override;
    void gosterilirken() override;
    void kapanirken() override;

private:
    QToolBar* silme_;
};
