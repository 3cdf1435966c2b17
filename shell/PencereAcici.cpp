/*
 * Settles which form code a window is entered under, checks the right for it, and only then shows
 * the window modally.
 */
#include "PencereAcici.h"
#include "Dmo.h"
#include "KivraForm.h"

#include <QDialog>

namespace
{
constexpr char kSerbest[] = "kivraGirisSerbest";
}

bool girisIzni(int kod)
{
    // 0 names no form code; a negative code (a link code) has a right of its own.
    return kod == 0 || Dmo->Oturum.SuperKullanici == 1 || Dmo->YetkiOku(kod).OK == 1;
}

void girisSerbest(QWidget* window)
{
    window->setProperty(kSerbest, true);
}

int yetkiyleAc(QDialog* window, std::optional<int> kod)
{
    if (!window) return PencereReddedildi;
    // A code named by the caller wins, then a GirisKodu property, then the form's own code. A
    // marked form or a plain QDialog leaves the code empty, which skips the check.
    if (!kod)
        if (auto* form = qobject_cast<KivraForm*>(window); form && !form->property(kSerbest).toBool()) {
            const QVariant giris = form->property("GirisKodu");
            kod = giris.isValid() ? giris.toInt() : form->formKodu();
        }
    if (kod && !girisIzni(*kod)) {
        Dmo->Mesaj(QStringLiteral("Bu Pencereye Giriş Yetkiniz Bulunmamaktadır..."));
        return PencereReddedildi;
    }
    return Dmo->ui().showModal(window);
}
