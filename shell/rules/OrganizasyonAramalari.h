#pragma once
#include "AramaBilesenleri.h"
#include "AramaSonuclari.h"

#include <QDateTime>

// Lookups of the organisation (personnel, departments, locations, processes, positions, trainings, goals).
// Each runs one stored procedure, prepared once, and returns the answer: texts are empty, numbers 0 and flags
// false for a key without a row. Lookups with several values also leave them in the login state under the
// names of the procedure outputs, for code that reads them there.
class OrganizasyonAramalari
{
public:
    explicit OrganizasyonAramalari(AramaBilesenleri& b) : b_(b) {}

    // --- lookup services ---
    // Each lookup runs one stored procedure, prepared once, with the key given and returns the answer:
    // texts are empty, numbers 0 and flags false for a key without a row. Lookups with several values
    // also leave them in Oturum under the names of the procedure outputs. A database error is shown and
    // leaves Oturum as it was.
    QString RemoteBul();
    QString PersonelLokasyonu(const QString& sicilNo);
    QString GorevGrupTanimi(const QString& kod);
    QString SurecCikti(const QString& kod);
    QString SurecFaliyet(const QString& kod);
    QString SurecGirdi(const QString& kod);
    QString SurecKaynak(const QString& kod);
    QString SurecKontrol(const QString& kod);
    QString SurecPerformans(const QString& kod);
    QString SurecPeriyod(const QString& kod);
    QString SurecProses(const QString& kod);
    QString SurecKritik(const QString& kod);
    QString SurecGrupTanimi(const QString& kod);
    QString PozisyonTanimi(const QString& kod);
    QString EgitimTanimi(const QString& kod, int idx);
    QString EgitimAdi(const QString& kod);
    QString IKATanimi(const QString& kod);
    QString HedefTanimi(const QString& kod);
    int SurecID(const QString& surecKodu);
    int Dinlenme(const QDateTime& baslama, const QDateTime& bitis);
    AdSoyad AdSoyadi(const QString& sicilNo);
    DepartmanBilgisi DepartmanSicil(const QString& departmanKodu);
    SurecSorumluBilgisi SurecSorumlu(const QString& surecKodu);
    QString Lokasyon(const QString& lokasyonKodu);
    // True when the person's location is exactly the location code.
    bool LokasyonKontrol(const QString& lokasyonKodu, const QString& sicilNo);

private:
    AramaBilesenleri& b_;
};
