#pragma once
#include <QString>
#include <QStringList>

// The content kinds of a document (FORMAT of the document tables) and what the register knows of each.
namespace dokuman
{

enum DokumanFormati {
    Metin = 0,
    AkisDiyagrami = 1,
    Resim = 2,
    Cad = 3,
    Video = 4,
    Tablo = 5,
    BlokDiyagram = 6,
    Pdf = 7,
    SurecHaritasi = 8,
    OleExcel = 9,
    OleWord = 10,
    Rapor = 11,
    OlePowerPoint = 12,
};

struct FormatBilgisi {
    int kod = -1;
    QString listeMetni;          // shown in the lists (FORMATTANIMI); empty for codes without one
    QString secimMetni;          // caption on the new-document choice, where offered
    QString kelime;              // format word of the first-generation windows
    bool kontrollu = false;      // passes through the approval workflow and reaches a step dialog
    bool sadeceSerbest = false;  // made only as a free document
    QStringList icerikSutunlari; // where the content is kept
    QString editor;              // second-generation editor window
    QString editorBaslik;        // its caption
    QString ilkNesilEditor;      // first-generation editor window, where there is one
};

// Every known code, in code order.
const QList<FormatBilgisi>& formatlar();
// The entry of a code; an entry with kod -1 and empty texts for an unknown code.
const FormatBilgisi& formatBilgisi(int kod);
// The list text of a code; empty for a code without one.
QString formatMetni(int kod);
bool kontrolluFormat(int kod);

// Which table an editor mode opens its record from; empty for an unknown mode.
QString editorKaynakTablosu(int girisModu);
// Editor modes that hand over to a step dialog on close.
bool editorSureceDevreder(int girisModu);

} // namespace dokuman
