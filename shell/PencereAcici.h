#pragma once
#include <optional>

class QDialog;
class QWidget;

// The one road from a window to another: the window is shown modally when the user may enter the form
// code it opens under (its own, or the one its entry fields choose through a GirisKodu property); a
// window that reads no rights opens on every road. Otherwise the user is told and nothing is shown.
// A caller that opens the window under another code names it (0: the road needs no entry right, as a
// recipient's own notice). Returns the window's result, or PencereReddedildi.
int yetkiyleAc(QDialog* window, std::optional<int> kod = std::nullopt);
inline constexpr int PencereReddedildi = -1;

// Whether the user may enter the window of a form code (the super-user always; 0, no code, always;
// a negative link code is checked as any other).
bool girisIzni(int kod);

// Marks a window with a form code of its own that reads no rights (a picker, the user's own settings):
// no road asks an entry right for it.
void girisSerbest(QWidget* window);
