#pragma once
#include "shell/KivraListeForm.h"

// "Eğitim Tanımları": the training definitions (GirisModu 1 editable, 2 the training picker). Rights,
// position and reports under 200401 whichever code opened it.
class TfrmEgitimTanimlari : public KivraListeForm
{
    Q_OBJECT
    // Read by the windows of the organisation, which reach this picker by name.
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString EgitimKodu MEMBER EgitimKodu)
public:
    static constexpr int FormKodu = 200401;
    static constexpr int Duzenleme = 1;
    static constexpr int Secici = 2;
    explicit TfrmEgitimTanimlari(QWidget* parent = nullptr);

    // Result (read only when SecimOK is 1).
    QString EgitimKodu; // 20

    kivra::db::DataSet* dtEgitmen; // trainers of the current definition (the report's second dataset)
    kivra::db::DataSet* dtKriter;
    kivra::db::DataSet* dtBasari;
    RaporMenusu* raporMenusu;
    QAction* detayDugmesi;
    QAction* sertifikaDugmesi;
    QAction* sifirlaDugmesi;

    // "Eğitim Detayları", "Başarılı Sertifika Tasarımı", "Başarı Kriterini Sıfırla...".
    void detaylar();
    void sertifikaTasarla();
    void basariKriteriniSifirla();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
