#pragma once
#include "shell/KivraForm.h"

// Stands in for a window of another subsystem that a notification opens: records the entry fields
// it was shown with.
class YerTutucu : public KivraForm
{
    Q_OBJECT
public:
    YerTutucu(const QString& ad, int formKodu) : KivraForm(formKodu) { setObjectName(ad); }
    // "<name> <GirisModu> <KayitID>" of every showing, in order.
    static QStringList& acilanlar()
    {
        static QStringList liste;
        return liste;
    }

protected:
    void gosterilirken() override
    {
        acilanlar() << QStringLiteral("%1 %2 %3").arg(objectName()).arg(GirisModu).arg(KayitID);
    }
};
