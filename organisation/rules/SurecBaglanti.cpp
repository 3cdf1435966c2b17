/*
 * Maps a linked document's format code to what opens it: the organisation chart, a report, a named
 * window with its mode and record source, or nothing.
 */
#include "SurecBaglanti.h"

namespace surec
{

BaglantiHedefi baglantiHedefi(const QString& format)
{
    BaglantiHedefi h;
    bool ok = false;
    const int f = format.trimmed().toInt(&ok);
    // Empty or non-numeric text would read as 0 and open TfrmHyper, so it leaves here as Hicbiri.
    if (!ok) return h;
    auto pencere = [&h](const char* ad, int mod, int kod) {
        h.tur = BaglantiHedefi::Pencere;
        h.pencere = QString::fromLatin1(ad);
        h.girisModu = mod;
        h.formKodu = kod;
    };
    switch (f) {
    case -1:
        h.tur = BaglantiHedefi::OrgSema;
        break;
    case 0:
        pencere("TfrmHyper", 0, 10011);
        h.dokumanKoduIle = true;
        break;
    case 2:
        pencere("TfrmFotoDokuman", 22, 0);
        h.kayitDokumanId = true;
        break;
    case 6:
        pencere("TfrmFlowHyper", 22, 10023);
        h.kayitDokumanId = true;
        break;
    case 7:
        pencere("TfrmPDF", 22, 0);
        h.kayitDokumanId = true;
        break;
    // Shares the window of format 6, but with mode 11 and the process's ID as the record instead
    // of the document's.
    case 8:
        pencere("TfrmFlowHyper", 11, 10023);
        h.kayitSurecId = true;
        h.dokumanKoduIle = true;
        break;
    case 11:
        h.tur = BaglantiHedefi::Rapor;
        break;
    default: // flow chart, CAD drawing, video, spreadsheet: no viewer from here
        break;
    }
    return h;
}

} // namespace surec
