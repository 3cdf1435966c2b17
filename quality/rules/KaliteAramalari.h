#pragma once
#include "shell/rules/AramaBilesenleri.h"
#include "shell/rules/AramaSonuclari.h"

#include <QDateTime>

// Lookups of quality (corrective actions, complaints, maintenance, machines, services, audits). Each runs one
// stored procedure, prepared once, and returns the answer: texts are empty, numbers 0 and flags false for a
// key without a row. Lookups with several values also leave them in the login state under the names of the
// procedure outputs, for code that reads them there.
class KaliteAramalari
{
public:
    explicit KaliteAramalari(AramaBilesenleri& b) : b_(b) {}

    QString MusteriHataKaynakTanimi(const QString& kod);
    QString MusteriHataTanimi(const QString& kod);
    QString BakimMaliyetTanimi(const QString& kod);
    QString BakimTanimi(const QString& kod);
    QString DOFUygunsuz(const QString& kod);
    QString DOFKok(const QString& kod);
    QString DOFSonuc(const QString& kod);
    QString GirisKaliteKriteri(const QString& kod);
    QString BolumTetkikSoru(int id, int bolumIx);
    QString MakinaAdi(const QString& makinaKodu);
    QString MakinaParametreTanimi(const QString& kod);
    // The default calibration follower of a device type.
    QString CihazTipSorumlu(const QString& cihazTipi);
    QString CihazTanimi(const QString& cihazKodu);
    // The texts of the complaint codes; a group's "DÖF?" flag goes to *dof.
    QString SikayetGrupTanimi(const QString& kod, int* dof = nullptr);
    QString SikayetCozumTanimi(const QString& kod);
    QString SikayetAksiyonTanimi(const QString& kod);
    QString SikayetKonuTanimi(const QString& kod);
    QString PersonelSikayetTanimi(const QString& kod);
    // Returns the period's name; its number of days goes to *gun and Oturum.Gun.
    QString BakimPeriyodTanimi(const QString& periyodKodu, int* gun = nullptr);
    HizmetBilgisi HizmetTanimi(const QString& anaKod, const QString& detayKod);
    DOFIslemAyari DOFIslemAyarlari();

private:
    AramaBilesenleri& b_;
};
