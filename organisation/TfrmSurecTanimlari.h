#pragma once
#include "shell/KivraForm.h"

#include <array>

class QTabWidget;
class IzgaraSayfasi;
class RaporMenusu;

// "Süreç Tanımları": the process groups and the nine process vocabularies on one page control
// (GirisModu 1), and the process-group picker (GirisModu 2).
class TfrmSurecTanimlari : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2900;
    static constexpr int Bakim = 1;
    static constexpr int Secici = 2;
    static constexpr int SayfaSayisi = 10;
    explicit TfrmSurecTanimlari(QWidget* parent = nullptr);

    // Result (read only when SecimOK is 1).
    QString SurecKodu; // 21

    QTabWidget* sayfalar() const { return sayfalar_; }
    IzgaraSayfasi* sayfa(int i) const { return sayfa_[size_t(i)]; }
    kivra::db::DataSet* dtSurecGrup() const;
    RaporMenusu* raporMenusu = nullptr;

protected:
    void gosterilirken() override;
    void cikis() override;

private:
    void satirSecildi(int sayfa);

    QTabWidget* sayfalar_;
    std::array<IzgaraSayfasi*, SayfaSayisi> sayfa_{};
};
