#pragma once
#include <QDialog>
#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window: the first window of the program and its main window until a login succeeds.
// It remembers the last login, picks the company and the user, checks the user name and password
// (or the super-user's) and hands over to the main window.
class TfrmKivraLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKivraLogin(QWidget* parent = nullptr);
    ~TfrmKivraLogin() override;

    // Key of the remembered login password in the protected store.
    static QString ParolaAnahtari();

    QLineEdit* sirket() const { return sirket_; }
    QButtonGroup* baglantiTipi() const { return baglanti_; }
    QLineEdit* sicilNo() const { return sicilNo_; }
    QLineEdit* adi() const { return adi_; }
    QLineEdit* soyadi() const { return soyadi_; }
    QLineEdit* kullaniciAdi() const { return kullaniciAdi_; }
    QLineEdit* parola() const { return parola_; }
    QCheckBox* supervisor() const { return supervisor_; }
    QCheckBox* parolayiSakla() const { return parolayiSakla_; }
    QLabel* durum() const { return durum_; }
    // The window shown after the login, once there is one.
    QWidget* anaPencere() const { return anaPencere_; }

    // "..." beside "Şirket": picks the company whose database "Tamam" opens.
    void sirketSec();
    // "..." beside "Sicil No": the user picker.
    void kullaniciSec();
    // "Tamam": the login. True when it succeeded and the main window was shown.
    bool tamam();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ayarlariOku();
    bool superKullaniciGirisi();
    bool kullaniciGirisi();
    void anaPencereyeGec();

    QLineEdit* sirket_;
    QButtonGroup* baglanti_;
    QLineEdit* sicilNo_;
    QLineEdit* adi_;
    QLineEdit* soyadi_;
    QLineEdit* kullaniciAdi_;
    QLineEdit* parola_;
    QCheckBox* supervisor_;
    QCheckBox* parolayiSakla_;
    QLabel* durum_;
    QPointer<QWidget> anaPencere_;
    QPointer<QWidget> gecici_; // the placeholder main window, owned here
};
