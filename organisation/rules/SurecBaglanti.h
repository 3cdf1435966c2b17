#pragma once
#include <QString>

// Where a linked shape of a process chart leads, by the format of the linked document.
namespace surec
{

struct BaglantiHedefi {
    enum Tur {
        Hicbiri, // nothing opens
        OrgSema, // the organisation chart, in view mode
        Pencere, // a window by name
        Rapor,   // the window that owns the report (its form code through the dispatcher)
    } tur = Hicbiri;
    QString pencere;
    int girisModu = 0;
    int formKodu = 0;            // the window's entry right (0: none to check)
    bool dokumanKoduIle = false; // DokumanKodu := the link text
    bool kayitDokumanId = false; // KayitID := the document's ID
    bool kayitSurecId = false;   // KayitID := the process's ID
};

// `format` is the FORMAT the register gives the link text (SP_DOKUMANFORMATI), empty when no document has it.
BaglantiHedefi baglantiHedefi(const QString& format);

} // namespace surec
