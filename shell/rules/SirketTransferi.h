#pragma once
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Copying master data from the current company's database into another company's database. Rows are
// matched by their natural key (a detail row by its owner's code and its own key, never by ID); each tab
// is one transaction of the target, rolled back whole when a row is refused.
namespace transfer
{

enum class Sekme { Stok, Personel, Cari, Dokuman, Rapor };

// One table of a tab, in copy order.
struct Tablo {
    QString tablo;
    QStringList anahtar; // natural key: a detail's owner code first
    QString aralik;      // column the range boxes select on; empty: every row
    QString secenek;     // caption of the check box that asks for it; empty: always copied
    QString logSatiri;   // line written into the tab's log when the table is done
    QString kosul;       // fixed condition on the source rows; empty: none
};

const QList<Tablo>& tablolar(Sekme sekme);

struct Secenekler {
    QString baslangic;
    QString bitis;
    bool atla = true;         // "Atla": rows the target has stay as they are; else they are overwritten
    QSet<QString> secilenler; // captions of the ticked optional tables
};

struct Sonuc {
    bool tamam = false;
    QString hata;         // the refusal that rolled the tab back
    QStringList log;      // lines for the tab's log
    QStringList mesajlar; // notes to show the user
    int eklenen = 0;
    int guncellenen = 0;
    int atlanan = 0;
};

// Copies one tab's tables from `kaynak` into `hedef` in one transaction of `hedef`.
Sonuc aktar(QSqlDatabase kaynak, QSqlDatabase hedef, Sekme sekme, const Secenekler& secenekler);

} // namespace transfer
