#pragma once
#include "shell/KivraListeForm.h"

// The machine picker: every machine card, passive ones too; a double click hands back the code, name and ID.
class TfrmMakinaListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString MakinaKodu MEMBER MakinaKodu)
    Q_PROPERTY(QString MakinaTanimi MEMBER MakinaTanimi)
    Q_PROPERTY(int MakinaID MEMBER MakinaID)
public:
    static constexpr int FormKodu = 10031;
    explicit TfrmMakinaListesi(QWidget* parent = nullptr);

    QString MakinaKodu;   // 50
    QString MakinaTanimi; // 50
    int MakinaID = 0;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
