/*
 * One picker serves nine definition tables of the process module, with GirisModu choosing which.
 * tur() turns the mode into a table, key field, title and columns; gosterilirken builds the query
 * and grid from that entry, and secimiAl uses the same key field to return the chosen code.
 * GirisModu must therefore stay the same from showing to picking.
 */
#include "TfrmSurecSec.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QLabel>

namespace
{
// Reads both literals as UTF-8, which the Turkish headings need.
QPair<QString, QString> s(const char* a, const char* b)
{
    return {QString::fromUtf8(a), QString::fromUtf8(b)};
}
} // namespace

// The position in the list is the mode, counted from 1: mode 1 gives SURECCIKTITANIM and mode 9
// SURECPROSESTANIM, while 0 or 10 gives null. New kinds belong at the end, since inserting one
// would shift the modes after it. The list is static, so the returned pointer stays valid.
const TfrmSurecSec::Tur* TfrmSurecSec::tur(int girisModu)
{
    static const QList<Tur> turler = {
        {"SURECCIKTITANIM",
         "CIKTIKODU",
         "Süreç Çıktı Tanımları Listesi...",
         {s("CIKTIKODU", "Çıktı Kodu"), s("CIKTITANIMI", "Çıktı Tanımı")}},
        {"SURECFALIYETTANIM",
         "FALIYETKODU",
         "Süreç Faliyet Tanımları Listesi...",
         {s("FALIYETKODU", "Faliyet Kodu"), s("FALIYETTANIMI", "Faliyet Tanımı")}},
        {"SURECGIRDITANIM",
         "GIRDIKODU",
         "Süreç Girdi Tanımları Listesi...",
         {s("GIRDIKODU", "Girdi Kodu"), s("GIRDITANIMI", "Girdi Tanımı")}},
        {"SURECKAYNAKTANIM",
         "KAYNAKKODU",
         "Süreç Kaynak Tanımları Listesi...",
         {s("KAYNAKKODU", "Kaynak Kodu"), s("KAYNAKTANIMI", "Kaynak Tanımı")}},
        {"SURECKONTROLTANIM",
         "KONTROLKODU",
         "Süreç Kontrol Tanımları Listesi...",
         {s("KONTROLKODU", "Kontrol Kodu"), s("KONTROLTANIMI", "Kontol Tanımı")}},
        {"SURECKRITIKTANIM",
         "KRITIKKODU",
         "Süreç Kriter Tanımları Listesi...",
         {s("KRITIKKODU", "Kritik Kodu"), s("KRITIKTANIMI", "Kritik Tanımı")}},
        {"SURECPERFORMANSTANIM",
         "PERFORMANSKODU",
         "Süreç Performans Tanımları Listesi...",
         {s("PERFORMANSKODU", "Performans Kodu"), s("PERFORMANSTANIMI", "Performans Tanımı")}},
        {"SURECPERIYODTANIM",
         "PERIYODKODU",
         "Süreç Periyod Tanımları Listesi...",
         {s("PERIYODKODU", "Periyod Kodu"), s("PERIYODTANIMI", "Periyod Tanımı"),
          s("PERIYODSURESI", "Periyod Süresi")}},
        {"SURECPROSESTANIM",
         "PROSESKODU",
         "Süreç Proses Tanımları Listesi...",
         {s("PROSESKODU", "Proses Kodu"), s("PROSESTANIMI", "Proses Tanımı")}},
    };
    if (girisModu < 1 || girisModu > turler.size()) return nullptr;
    return &turler[girisModu - 1];
}

TfrmSurecSec::TfrmSurecSec(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmSurecSec"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    gezginEkle();
    cerceve = kalinBaslik({}, this);
    govde()->insertWidget(0, cerceve);
    seciciModu(true);
    resize(560, 460);
}

void TfrmSurecSec::gosterilirken()
{
    // Closed before anything else, so an unknown mode leaves no rows of an earlier kind on screen.
    liste()->close();
    const Tur* t = tur(GirisModu);
    if (!t) {
        setWindowTitle(QString());
        cerceve->clear();
        return;
    }
    // Table and key come from the table of kinds above, never from outside.
    liste()->setSelectSql(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                              .arg(QString::fromLatin1(t->tablo), QString::fromLatin1(t->anahtar)));
    izgara()->setColumns(t->sutunlar);
    seciciModu(true);
    liste()->open();
    setWindowTitle(QString::fromUtf8(t->baslik));
    // The heading repeats the title just set, so this line has to come after it.
    cerceve->setText(windowTitle());
}

void TfrmSurecSec::secimiAl()
{
    const Tur* t = tur(GirisModu);
    // An unknown mode leaves SecilenKod as it was.
    if (t) SecilenKod = sabit(liste()->value(QString::fromLatin1(t->anahtar)), 50);
}
