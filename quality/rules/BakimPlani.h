#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

// Planned maintenance from the periods of the machine cards.

// Due dates of one period: the start, then every `gun` days while the end is later than the date. The
// first date is due even when the start is not before the end; a period of fewer than one day gives the
// first date alone.
QList<QDate> bakimTarihleri(const QDateTime& baslama, const QDateTime& bitis, int gun);

struct BakimPlaniSonucu {
    bool tamam = false;
    int yazilan = 0; // plan rows written
    QString hata;
};

// Writes the plan rows of every period of one machine (makinaId > 0) or of every machine in code order for
// the range, with the plan year `yil`, in one unit of work with prepared inserts. A row that exists (the
// same period on the same date) is not written again, so a run repeated over the same range adds nothing.
BakimPlaniSonucu bakimPlaniOlustur(const QString& baglanti, int makinaId, const QDateTime& baslama,
                                   const QDateTime& bitis, int yil);

// "Planlanmış Periyot Grubunu Sil": the period with its maintenance items and its plan rows not realised
// yet, in one unit of work; realised rows stay. False (with the text for the user) when refused.
bool periyotGrubunuSil(const QString& baglanti, int periyotId, QString* hata = nullptr);

// Copies the periods of one card with their maintenance items under another card, in one unit of work.
// Returns the number of periods copied; -1 when the copy was refused (nothing was written).
int periyotlariKopyala(const QString& baglanti, int kaynakKartId, int hedefKartId, QString* hata = nullptr);
