#pragma once
#include "shell/KivraListeForm.h"

// "IKA Tanımları": the labour resources with their cost per hour (GirisModu 1 maintenance, 2 picker).
// It has no form code; its changes are guarded by the rights of the window that opened it.
class TfrmIKATanimlari : public KivraListeForm
{
    Q_OBJECT
    // Reached by name from the subsystems built before this one.
    Q_PROPERTY(int CagiranFormKodu MEMBER CagiranFormKodu)
    Q_PROPERTY(QString KaynakKodu MEMBER KaynakKodu)
public:
    static constexpr int Bakim = 1;
    static constexpr int Secici = 2;
    explicit TfrmIKATanimlari(QWidget* parent = nullptr);

    // Input: the form code of the calling window, whose rights guard the changes made here.
    int CagiranFormKodu = 0;
    // Result (read only when SecimOK is 1).
    QString KaynakKodu; // 21

protected:
    void gosterilirken() override;
    void secimiAl() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    Yetki cagiranYetkisi_;
    kivra::widgets::DataNavigator* gezgin_;
};
