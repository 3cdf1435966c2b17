#pragma once
#include "shell/KivraForm.h"

class IzgaraSayfasi;
class RaporMenusu;

// "Personel Gruplama": named groups of persons (GirisModu 1 maintenance) and the group picker of the
// job assignment (GirisModu 11).
class TfrmPersonelGrup : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1066;
    static constexpr int Bakim = 1;
    static constexpr int Secici = 11;
    explicit TfrmPersonelGrup(QWidget* parent = nullptr);

    // Result (read only when SecimOK is 1).
    QString GrupKodu; // 15

    kivra::db::DataSet* dtGrup() const;
    kivra::db::DataSet* dtUyeler() const;
    IzgaraSayfasi* grupSayfasi() const { return grup_; }
    IzgaraSayfasi* uyeSayfasi() const { return uye_; }
    RaporMenusu* raporMenusu;

    // "..." of "Sicil  No": the personnel picker; a pick is written into the member row and saved.
    QString uyeSec();

protected:
    void gosterilirken() override;

private:
    IzgaraSayfasi* grup_;
    IzgaraSayfasi* uye_;
};
