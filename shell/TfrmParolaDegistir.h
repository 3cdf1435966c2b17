#pragma once
#include "KivraForm.h"

class QLineEdit;
class QTabWidget;

// "Kullanıcı Adı/Parola Değiştirme": the logged-in user changes his own user name and password, or in
// super-user mode the super-user account is changed.
class TfrmParolaDegistir : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 3210;
    enum Sekme { SuperKullaniciSekmesi, KullaniciSekmesi };
    explicit TfrmParolaDegistir(QWidget* parent = nullptr);

    // The fields of a tab: current user name and password, new user name, password and its repeat.
    struct Alanlar {
        QLineEdit* guncelAd;
        QLineEdit* guncelParola;
        QLineEdit* yeniAd;
        QLineEdit* yeniParola;
        QLineEdit* yeniParolaTekrar;
    };
    Alanlar alanlar[2];
    QTabWidget* sekmeler;
    kivra::db::DataSet* dtKullanici;
    kivra::db::DataSet* dtSuper;

    void tamam();
    void iptal();

protected:
    void gosterilirken() override;
};
