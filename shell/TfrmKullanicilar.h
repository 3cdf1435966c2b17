#pragma once
#include "KivraListeForm.h"

#include <memory>

namespace kivra::db
{
class StoredProc;
}
class ParolaBelirle;

// "Kullanıcı Tanımları": user accounts. Passwords are never read back: a new password is typed twice
// in its own dialog and stored as a salted hash.
class TfrmKullanicilar : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 3200;
    explicit TfrmKullanicilar(QWidget* parent = nullptr);
    ~TfrmKullanicilar() override;

    kivra::db::DataSet* dtKullanicilar() const { return liste(); }
    QMenu* raporMenusu;
    ParolaBelirle* parolaPenceresi() const { return parola_; }

    // "..." of "Sicil No".
    QString sicilSec();
    // "Parola" of the current row.
    void parolaBelirle();
    // "Kullanıcı Yetkileri"
    void kullaniciYetkileri();
    // "Yetki Senroknizasyonu" and "Tüm Kullanıcılar içim Yetki Senkronizasyonu".
    void yetkiSenkronizasyonu();
    void tumKullanicilarYetkiSenkronizasyonu();

protected:
    void gosterilirken() override;

private:
    bool yetkiDogrula(const QString& sicilNo);

    ParolaBelirle* parola_;
    std::unique_ptr<kivra::db::StoredProc> prYetkiDogrula_;
};
