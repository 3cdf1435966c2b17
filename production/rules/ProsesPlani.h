#pragma once
#include <QString>

// The process plan of an order line: the template of its product type copied into it, and removed.
namespace kivra::uretim
{

struct ProsesAktarimi {
    enum Durum { Tamam, KayitVar, Hata } durum = Hata;
    int yazilan = 0; // 0 when the line's type has no template
    QString hata;
};
// Copies the process steps of the order line's product type into its plan, in the template's stored
// order, with empty dates, person and note. A line that has plan rows already gets nothing (KayitVar).
ProsesAktarimi prosesListesindenAl(const QString& baglanti, int siparislerId);

// Deletes every plan row of an order line; the number deleted, -1 on a refusal.
int prosesListesiniSil(const QString& baglanti, int siparislerId, QString* hata = nullptr);

} // namespace kivra::uretim
