#pragma once
#include <QList>
#include <QString>

// Business rules of the internal audits that are more than one statement. Each runs on a connection by
// name and is one unit of work.
namespace denetim
{

// "Bölüm Soruları Aktar": copies the department's question set into the plan's checklist when the
// checklist is empty and the department has a set. False (nothing changed) otherwise.
bool bolumSorulariniAktar(const QString& baglanti, int planId, const QString& bolum);

// "Denetim Tamamlandı": true when every checklist question of the plan has been assessed.
bool tumSorularDegerlendirildi(const QString& baglanti, int planId);

// "Kapsam Tanımlarından Aktar": the clauses of a scope definition into the plan's scope rows.
bool kapsamAktar(const QString& baglanti, const QString& kapsam, int planId);

// "Soru Bankasındaki Tüm Sorulaı Aktar": the whole general bank into a department set.
bool genelBankayiAktar(const QString& baglanti, int setId, const QString& bolum);

// Copies the general-bank rows of the given ids, in the order given, into a department set; all or
// nothing. Returns the number of questions copied, -1 on failure.
int sorulariKopyala(const QString& baglanti, int setId, const QList<int>& genelSoruIdleri);

} // namespace denetim
