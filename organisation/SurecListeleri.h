#pragma once
#include "platform/db/DataSet.h"

#include <QList>
#include <QPair>
#include <QString>

// The twelve lists that describe a process: their tables, the names shown with their codes (read in the
// list's own query, never one lookup per row) and their columns as the process windows show them.
struct SurecListesi {
    QString tablo;
    QString baslik;         // the grid's caption in the process editor
    QString haritaBasligi;  // the caption of its report dataset in the process map ("" for the goals)
    QString departmanAlani; // "" when the list has no department
    bool dokumanVar = false;
    bool dokumanSecilir = false; // "Dokuman Kodu" has a picker (otherwise typed)
    QString kodAlani;            // the vocabulary code column
    QString tanimAlani;          // the vocabulary name shown with it
    QString sozlukTablosu;       // the vocabulary's table
    QString sozlukAnahtari;
    QString sozlukTanimi;
    int secimTuru = 0; // the vocabulary picker's kind (TfrmSurecSec)
    QList<QPair<QString, QString>> sutunlar;
};

namespace surec
{
enum Liste {
    Sorumlular,
    GozdenGecirme,
    Girdiler,
    Faaliyetler,
    Ciktilar,
    IlgiliProsesler,
    KontrolKriterleri,
    PerformansKriterleri,
    Dokumanlar,
    Kaynaklar,
    KritikNoktalar,
    Hedefler,
    ListeSayisi
};

const QList<SurecListesi>& listeler();
// The list's query for the process :SURECID (refresh by :ID when `tekSatir`).
QString listeSql(const SurecListesi& l, bool tekSatir = false);
// A dataset over one list, following a master dataset of processes (SURECID := the master's ID);
// editable lists get their table, key and generator.
kivra::db::DataSet* listeVerisi(const SurecListesi& l, kivra::db::DataSet* surecler, bool duzenlenir,
                                QObject* parent);
// The columns of the process row's query (with the group's name).
QString surecSql();
// The process's document columns, last in the process pickers' grids.
const QList<QPair<QString, QString>>& dokumanSutunlari();
} // namespace surec
