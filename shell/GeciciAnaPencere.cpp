/*
 * A small placeholder window that shows whether a super user is logged in, and the user's number.
 */
#include "GeciciAnaPencere.h"
#include "Dmo.h"

#include <QLabel>

GeciciAnaPencere::GeciciAnaPencere(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Ana Pencere (geçici)"));
    // The session is read once, here. The window must therefore be built after the login has
    // filled Dmo->Oturum, and it does not follow later changes.
    const QString kim =
        Dmo->Oturum.SuperKullanici == 1 ? QStringLiteral("Süper kullanıcı") : QStringLiteral("Kullanıcı");
    // An empty number is shown as a dash.
    auto* label =
        new QLabel(QStringLiteral("Oturum açıldı.\n%1, Sicil No: %2\n\n"
                                  "Ana pencere hazırlanıyor; bu geçici bir penceredir.")
                       .arg(kim, Dmo->Oturum.KullaniciSicilNo.isEmpty() ? QStringLiteral("-")
                                                                        : Dmo->Oturum.KullaniciSicilNo),
                   this);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(24);
    setCentralWidget(label);
    resize(480, 240);
}
