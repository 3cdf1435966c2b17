#pragma once
#include "KivraForm.h"

#include <QHash>

class QLineEdit;

// "Setup Bilgileri": shows the paths of Norva.ini; the server roots can be changed. New values take
// effect at the next start.
class TfrmYolTanimlari : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1835;
    explicit TfrmYolTanimlari(QWidget* parent = nullptr);

    // The field that shows a key of Norva.ini.
    QLineEdit* alan(const QString& key) const { return fields_.value(key); }
    void tamam();

protected:
    void gosterilirken() override;

private:
    void klasorSec();
    void temaSec();

    QHash<QString, QLineEdit*> fields_;
    QStringList keys_;
};
