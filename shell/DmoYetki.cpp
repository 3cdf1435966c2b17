// Rights of the logged-in user per form code.
#include "Dmo.h"

Yetki TDmo::YetkiOku(int)
{
    // Until accounts and rights exist every window is open to the one who started the program.
    Oturum.AktifYetki = Yetki{1, 1, 1, 1, 1, 1, 1, 1};
    return Oturum.AktifYetki;
}
