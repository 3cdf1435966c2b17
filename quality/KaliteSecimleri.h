#pragma once
#include <QString>

#include <functional>

class QGroupBox;
class QWidget;
namespace kivra::db
{
class DataSet;
}
namespace kivra::pdf
{
class PdfAttachmentPane;
}

// The pickers the quality and audit windows open. Windows of later subsystems (the generic code lists, the
// account and stock pickers, the service definitions) are reached by name; a picker that is not in the
// program, or closed without a pick, gives the empty text.
namespace denetim
{
struct Secim {
    bool secildi = false;
    QString kod;
    QString ikinci; // a second result where the picker gives one (detail service, responsible...)
};

// The generic code list `TfrmDuzelticiServis` in a pick code; `alan` is its result field
// ("SecilenDeger" or "SecilenKod").
Secim kodListesi(int listeKodu, const char* alan = "SecilenDeger");
// The location list (generic list 11).
Secim lokasyon();
// The department picker: code and responsible person.
Secim departman();
// The personnel picker: sicil number, and the name in `ikinci`.
Secim personel();
// A picker of a later subsystem by name, with its entry mode and the result fields to read.
Secim adlaSec(const QString& sinif, int girisModu, const char* alan, const char* ikinciAlan = nullptr);

// Puts the current row of a dataset into edit state unless it is being inserted or edited.
bool duzenlemeyeAl(kivra::db::DataSet* ds);

// The attachments tab of a record: "Ekleri Dosyalarını Aç..." (runs `ac`) over the PDF pane of the rows
// of `ekler` (EKTANIMI, EK), whose delete asks first. The pane goes to `pane`.
QWidget* ekSekmesi(kivra::db::DataSet* ekler, kivra::pdf::PdfAttachmentPane** pane, std::function<void()> ac);

// A titled box around a grid or editor, with an optional bar (a navigator) above it.
QGroupBox* kutu(const QString& baslik, QWidget* ust, QWidget* ic);
} // namespace denetim
