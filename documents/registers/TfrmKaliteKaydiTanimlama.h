#pragma once
#include "shell/KivraForm.h"

class QButtonGroup;
class QLabel;
namespace kivra::widgets
{
class CardBinding;
}

// "Kalite Kaydı Tanımlama": defines a quality record of its own. A new record is started on every showing
// with the login as its recorder (the server stamps the time when it is saved); "Tamam" saves it and opens
// the Office window of its kind for its file. Guarded by the rights of the quality records (1190).
class TfrmKaliteKaydiTanimlama : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmKaliteKaydiTanimlama(QWidget* parent = nullptr);

    kivra::db::DataSet* dtKayit;
    kivra::widgets::CardBinding* kart;
    QButtonGroup* kayitTipi;
    QLabel* unvani;

    void tipSec();
    void grupSec();
    void hesapSec();
    void tamam();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void unvanGoster();
};
