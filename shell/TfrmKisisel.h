#pragma once
#include "KivraForm.h"

class QCheckBox;
class QLineEdit;
namespace kivra::widgets
{
class CardBinding;
}

// "Kişisel Parametreler": the logged-in user's mail account and the assistant's start at logon.
class TfrmKisisel : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1848;
    explicit TfrmKisisel(QWidget* parent = nullptr);

    // Name of the assistant's autostart entry.
    static QString AsistanAdi();

    kivra::db::DataSet* dtParametre() const { return dtParametre_; }
    // The field bound to a column (MAIL, HOST, GIRIS, PORT, ADISOYADI, SIRKETTANIMI).
    QLineEdit* alan(const QString& column) const;
    QLineEdit* sicilNo() const { return sicilNo_; }
    QLineEdit* adi() const { return adi_; }
    QLineEdit* soyadi() const { return soyadi_; }
    QLineEdit* sifre() const { return sifre_; }
    QCheckBox* surecKontrol() const { return surecKontrol_; }
    QCheckBox* trayOtoStart() const { return trayOtoStart_; }
    QLineEdit* traySicilNo() const { return traySicilNo_; }
    QLineEdit* traySure() const { return traySure_; }

    // "Kayıt": saves and closes.
    void kayit();
    // "Sil": deletes the user's row and closes.
    void sil();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool degisiklikleriKaydet() override;

private:
    kivra::db::DataSet* dtParametre_;
    kivra::widgets::CardBinding* kart_;
    QLineEdit* sicilNo_;
    QLineEdit* adi_;
    QLineEdit* soyadi_;
    QLineEdit* sifre_;
    QCheckBox* surecKontrol_;
    QCheckBox* trayOtoStart_;
    QLineEdit* traySicilNo_;
    QLineEdit* traySure_;
};
