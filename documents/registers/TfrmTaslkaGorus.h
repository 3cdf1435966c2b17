#pragma once
#include "shell/KivraForm.h"

class QButtonGroup;
namespace kivra::widgets
{
class CardBinding;
}

// "Taslak Dokuman Hakkında Yorum": the reviewer's opinion on a draft document (KayitID). Only the login's
// own reviewer row is edited; saving stamps the server's time.
class TfrmTaslkaGorus : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmTaslkaGorus(QWidget* parent = nullptr);

    kivra::db::DataSet* dtTaslak;
    kivra::widgets::CardBinding* kart;
    QButtonGroup* sonuc;

    void tamam();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
