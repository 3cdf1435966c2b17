#pragma once
#include <QDialog>

class QLineEdit;

// Defines the super-user account on an installation that has none: name and password typed twice.
class TfrmSuperKullaniciTanimla : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSuperKullaniciTanimla(QWidget* parent = nullptr);

    QLineEdit* kullaniciAdi() const { return ad_; }
    QLineEdit* parola() const { return parola_; }
    QLineEdit* parolaTekrari() const { return tekrar_; }
    // Checks the fields and closes with Accepted when they are usable.
    void tamam();
    void temizle();

private:
    QLineEdit* ad_;
    QLineEdit* parola_;
    QLineEdit* tekrar_;
};
