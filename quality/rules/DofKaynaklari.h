#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The records that open a corrective action for themselves: each entry mode names the action's column
// that holds the source record's id, the source text written into KAYNAK, whether the window shows the
// reduced navigator and, for some, the procedure that finds the action of a source.
namespace dof
{

struct Kaynak {
    int mod = 0;
    const char* kolon = nullptr;  // the action's column holding the source id
    const char* metin = nullptr;  // KAYNAK of a new action; nullptr: the caller's text
    bool azaltilmis = false;      // reduced navigator
    const char* bulucu = nullptr; // finder procedure (input IDX), or nullptr
    const char* bulucuCikti = nullptr;
};

// The source of an entry mode, or nullptr for modes 1 and 2 and unknown modes.
const Kaynak* kaynak(int girisModu);

// The action already opened for a source record (by the finder procedure or the source column); 0 when
// there is none.
int kaynakDofu(const Kaynak& k, int kayitId, const QString& baglanti);

// What the caller of a source mode hands over for a new action.
struct Girdiler {
    QString sicilNo;   // the detector (modes 4, 17)
    QString acilan;    // the opened-to person (mode 4)
    QString departman; // mode 4
    QString stokKodu;  // mode 4
    QString lokasyon;  // modes 9, 17, 19, 20
    QString musteri;   // modes 9, 17
    QString kok;       // root-cause code (mode 20)
    QString kaynak;    // source text (mode 20)
    QString genel;     // general text
    QString detay;     // detail text
    QString kapat;     // closing text (mode 9)
};
// The values of a new action opened for a source record: its source column and text, and what the
// mode copies from the caller's inputs (empty inputs are left out).
QList<QPair<QString, QVariant>> kaynakDegerleri(const Kaynak& k, int kayitId, const Girdiler& g);

} // namespace dof
