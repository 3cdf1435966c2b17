#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

// Every list code of the generic code-list windows, in one table. A list names the window that shows
// it, its table, key and order, its captions and columns, the form code whose rights an edit list
// writes under (0: a pick list, read-only) and the fields a pick hands back. Table and column names
// come from here only, never from the caller.
struct KodListesi {
    const char* pencere; // TfrmDuzelticiServis, TfrmServisGirisleri, TfrmKazaParametreListeleri
    int kod;
    const char* tablo;
    const char* anahtar;        // key of the update table
    const char* sira;           // order of the rows
    const char* pencereBasligi; // nullptr: the window keeps the captions it last showed
    const char* kutuBasligi;
    QList<QPair<const char*, const char*>> sutunlar; // field, caption
    int formKodu;                 // edit lists: the code whose rights apply; 0 for pick lists
    const char* degerAlani;       // pick lists: field handed back in SecilenDeger
    const char* kodAlani;         // pick lists: field handed back in SecilenKod
    const char* uretec = nullptr; // generator of an ID key

    bool secici() const { return formKodu == 0; }
};

// The whole table, in the order the windows list them.
const QVector<KodListesi>& kodListeleri();
// The list of a window's code; nullptr for a code that window does not know.
const KodListesi* kodListesi(const QString& pencere, int kod);
