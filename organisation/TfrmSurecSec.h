#pragma once
#include "shell/KivraListeForm.h"

class QLabel;

// The picker of one process vocabulary, chosen by GirisModu 1..9; returns the picked code.
class TfrmSurecSec : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmSurecSec(QWidget* parent = nullptr);

    struct Tur {
        const char* tablo;
        const char* anahtar;
        const char* baslik;
        QList<QPair<QString, QString>> sutunlar;
    };
    // The vocabulary of a kind (1..9); nullptr for any other value.
    static const Tur* tur(int girisModu);

    // Result (read only when SecimOK is 1).
    QString SecilenKod; // 50
    // The list frame's caption, the same as the window's.
    QLabel* cerceve;

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
