#pragma once
#include "shell/KivraListeForm.h"

class QCheckBox;

// The account picker: account codes and titles, read-only; a double click hands back the code and title.
class TfrmCariListe : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString HesapKodu MEMBER HesapKodu)
    Q_PROPERTY(QString Unvani MEMBER Unvani)
public:
    static constexpr int FormKodu = 10005;
    explicit TfrmCariListe(QWidget* parent = nullptr);
    QString HesapKodu; // 30
    QString Unvani;    // 60
    // Set by a caller that searches: the search dialog ("Müşteri Arama") opens with the list. One showing
    // only.
    bool AramaIle = false;

    QCheckBox* cokluSecim() const { return cokluSecim_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;

private:
    QCheckBox* cokluSecim_;
};
