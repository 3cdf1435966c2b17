#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// One controlled document: a row of DOKUMANLAR.
namespace dokuman
{

// Where a document stands (second generation).
enum class DokumanDurumu {
    Bekliyor,    // being created or pending: SONRAKISURECNO waits for SONRAKISICILNO
    Beklemede,   // held by its creator: only the pending (first) step is set
    Yururlukte,  // in force after its last step
    Serbest,     // made in force without steps
    IptalEdildi, // cancelled
};

struct DokumanKaydi {
    int id = 0;
    QString dokumanKodu, dokumanTipi, dokumanGrubu, dokumanAdi;
    QDate yayinTarihi, revizyonTarihi, iptalTarihi;
    int revizyonNo = 0;
    int format = 0;
    QString dokuman;                         // rich text
    QByteArray diagram, setup, image, resim; // byte contents
    QString path, dokumanYolu, fileName, videoAciklama, aciklama;
    int fotoId = 0, raporId = 0, surecId = 0, renk = 16777215;
    QString surecKodu, ozelKodI, ozelKodII, durum, surec, sonrakiSurec;
    bool secenek = false, yururluk = false, iptal = false, isagoDokumani = false, isagoIsAkisi = false;
    // Step fields: the last completed step and the pending one (-1 once in force).
    std::optional<int> surecNo, sonrakiSurecNo;
    QString surecSicilNo, surecTanimi, sonrakiSicilNo, sonrakiSurecTanimi;

    DokumanDurumu durumu() const;
    // Only the person of the pending step may act on it.
    bool islemYapabilir(const QString& sicilNo) const;
};

// Reads the row; nothing when there is no document with that ID.
std::optional<DokumanKaydi> dokumanOku(int id, const QString& baglanti = QStringLiteral("pData"));

} // namespace dokuman
