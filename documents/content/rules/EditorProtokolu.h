#pragma once
#include <QString>

#include "documents/workflow/rules/EditorDevri.h"

// What every content editor shares: where each opening mode reads its row, whether it may edit, what a
// new rich text starts from, what happens on close, and where a link leads.
namespace icerik
{

// Second generation: 1 new controlled document, 2 approval, 3 view, 4 revision request, 6 pending
// revision step, 7 superseded version, 8 free revision, 9 free new document; 111-113 drafts.
// First generation: 11 new, 21 revise, 41 edit in place, 22 view, 23 archived revision.
QString kaynakTablo(int girisModu);
bool saltOkunur(int girisModu);
bool ikinciNesil(int girisModu);

// What a new rich text takes from the template pages when it opens.
enum class BaslangicIcerigi {
    Yok,
    VaryasyonSayfasi,    // the template page of the type and group becomes the content
    VaryasyonAltBilgisi, // the template's footer replaces the footer
    TipSayfasi,          // the template page of the document type becomes the content
};
BaslangicIcerigi baslangicIcerigi(int girisModu);

// What an editor does when the user closes it.
enum class Kapanis {
    Kapat,         // closes, nothing is written
    AdimDiyalogu,  // hands the row to the step dialog of the workflow
    KaydetSerbest, // stores, then asks about the free distribution (8, 9)
    KaydetBildir,  // stores, then asks about informing (11, 21)
    KaydetMesaj,   // stores and says so (41)
    Kaydet,        // stores
    Taslak,        // a draft: stored unless it was sent already, then offered to the reviewers
    TaslakGorus,   // a draft under review: the reviewer's comment dialog
};
Kapanis kapanis(int girisModu);

// After the step dialog: does the editor close, and does it store the content itself?
struct AdimKarari {
    bool kapanir = false;
    bool kendisiKaydeder = false;
};
// The rich-text editor closes in mode 2 even when the dialog was cancelled; every other editor stays
// open until the dialog is confirmed; a picture, a video, a workbook or a block diagram stores its pending
// change all the same. Without a
// workflow the editor stores its content and closes.
AdimKarari adimKarari(int girisModu, int format, const dokuman::DevirSonucu& sonuc);

// The questions of the distribution prompts; empty for modes without one.
QString dagitimSorusu(int girisModu);

// Where a link leads. A link is a document code, a form code, or "?*?" followed by a form code.
struct BaglantiHedefi {
    enum Tur {
        Hicbiri,       // opens nothing
        GecersizSayi,  // neither a document nor a whole number
        FormKodu,      // the window of a form code, through the dispatcher
        Goruntuleyici, // a viewer or editor window by name
        Rapor,         // the window of the report's form code
    } tur = Hicbiri;
    int formKodu = 0;
    QString pencere;
    int girisModu = 0;
    bool kayitIdIle = false;     // KayitID := the ID of the document code
    bool dokumanKoduIle = false; // DokumanKodu := the link text
};
// `dformat` is the target's FORMAT as SP_DOKUMANFORMATI answers it (empty when no document has the code).
BaglantiHedefi baglantiHedefi(const QString& metin, const QString& dformat);
// The first-generation windows (TFlowForm, TfrmDiagram) follow a document link by the target's format word:
// "Diagram" (6) the diagram viewer, "Flow" (1) and "Süreç" (8) the process form, the rest as above; video and
// spreadsheet open nothing. A process link from a block diagram opens the process itself (mode 11).
BaglantiHedefi ilkNesilBaglantiHedefi(const QString& metin, const QString& dformat, bool blokDiyagram);
// The first-generation rich-text window follows document links only, by the format word: "Flow" (1) the
// flow chart, "Diagram" (6) the diagram viewer, "Süreç" (8) the process form in view mode; form codes,
// videos and workbooks open nothing.
BaglantiHedefi metinIlkNesilBaglantiHedefi(const QString& metin, const QString& dformat);

} // namespace icerik
