#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// What a content editor hands to the document workflow and what it asks of it. The editors stand on
// the workflow, so the workflow installs its side here when it starts and the editors call through it.
namespace dokuman
{

// A content editor closing in a mode that passes the document on to a step dialog.
struct EditorDevri {
    QString tablo; // DOKUMANLAR (validity steps) or DOKUMANREVIZYON (revision steps)
    int id = 0;
    int girisModu = 0;
    int format = 0;
    // The content the editor holds, by column; the workflow writes it together with the step fields.
    QHash<QString, QVariant> icerik;
    // The row's step fields (adimSutunlari) as the editor read them; the workflow refuses to act when the
    // row no longer holds them. Empty when the editor does not say.
    QHash<QString, QVariant> okunanAdim;
    // Places the signature of the person who completed a step into the content and returns the content to
    // write instead; editors without signatures return it unchanged.
    std::function<QHash<QString, QVariant>(const QHash<QString, QVariant>& icerik, int surecNo,
                                           const QString& sicilNo)>
        imzala;
};

// The columns of a row that say where its workflow stands.
QStringList adimSutunlari();

// The outcome of the step dialog.
struct DevirSonucu {
    bool onaylandi = false; // the dialog was confirmed (OnayOK 1): content and step fields are written
    bool iletildi = false;  // it forwarded the step ("Sonraki Sürece İlet....")
};

// The step dialogs of the workflow: validity for DOKUMANLAR rows, revision for DOKUMANREVIZYON rows.
class AdimDiyaloglari
{
public:
    virtual ~AdimDiyaloglari() = default;
    virtual DevirSonucu devret(const EditorDevri& devri) = 0;
};

// Installed by the workflow (nullptr removes it); without one an editor stores its content and closes.
void adimDiyaloglariniKur(AdimDiyaloglari* diyaloglar);
AdimDiyaloglari* adimDiyaloglari();

// The inputs of the print-log dialog, filled by an editor from the row it shows.
struct YazdirmaBilgisi {
    QString dokumanKodu; // 20
    int revizyonNo = 0;
    QDate revizyonTarihi, yayinTarihi;
    QString sicilNo; // 15
    QDate tarih;
    QString saat;
    QString dokumanTipi, dokumanGrubu; // 10 each
    QString dokumanAdi;                // 100
    QString format;                    // the format code as text, 7
    QString tur;                       // "Metin Tip Dokuman" or "Flow Tip Dokuman"
};

// The print gate: true lets the print go on. Installed by the print log; without one prints go on.
using YazdirmaKapisi = std::function<bool(const YazdirmaBilgisi&)>;
void yazdirmaKapisiniKur(YazdirmaKapisi kapi);
bool yazdirmayaIzinVar(const YazdirmaBilgisi& bilgi);

} // namespace dokuman
