#pragma once
#include "shell/KivraListeForm.h"

class RaporMenusu;

// A read-only list of a form code whose double click (or Enter) opens the record of the row; "Ara ve Bul",
// "Excel" and the printer with the list, the grid's layout kept under the list's name.
class SatirAcanListe : public KivraListeForm
{
    Q_OBJECT
public:
    // Opens the record of the current row, then reads the list again.
    void satirAc();

protected:
    SatirAcanListe(int formKodu, const QString& baslik, const QString& select,
                   const QList<QPair<QString, QString>>& sutunlar, const QString& duzenAnahtari,
                   QWidget* parent);
    // The window of the current row's record with its entry fields set.
    virtual QDialog* kayitPenceresi() = 0;
    void gosterilirken() override;
    void kapanirken() override;

private:
    RaporMenusu* rapor_;
};
