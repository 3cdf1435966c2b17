#pragma once
#include "shell/KivraListeForm.h"

class QLabel;

// A small code table of the stock records (units, warehouses, inspection criteria): GirisModu 2 is a
// read-only picker whose double click hands back the code; any other mode edits the table under the
// window's form code, and a double click there only sets SecimOK.
class TanimListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    static constexpr int Secici = 2;
    // The picked code (read only when SecimOK is 1 after a pick).
    QString Kod;

protected:
    struct Tanim {
        int formKodu;
        const char* ad;
        const char* baslik;
        const char* tablo;
        const char* anahtar;
        const char* uretec; // nullptr for a code key
        const char* kodAlani;
        int kodGenisligi;
        QList<QPair<QString, QString>> sutunlar;
    };
    TanimListesi(const Tanim& tanim, QWidget* parent);
    kivra::widgets::DataNavigator* gezgin;
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;

private:
    Tanim tanim_;
};
