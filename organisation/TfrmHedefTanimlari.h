#pragma once
#include "shell/KivraListeForm.h"

// "Hedef Tanımları": the goal codes and names (GirisModu 1 maintenance, 2 picker of a goal code).
class TfrmHedefTanimlari : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(QString HedefKodu MEMBER HedefKodu)
public:
    static constexpr int FormKodu = 2820;
    static constexpr int Bakim = 1;
    static constexpr int Secici = 2;
    explicit TfrmHedefTanimlari(QWidget* parent = nullptr);

    // Result (read only when SecimOK is 1).
    QString HedefKodu; // 21
    RaporMenusu* raporMenusu;
    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;

private:
    kivra::widgets::DataNavigator* gezgin_;
};
