#pragma once
#include <QList>
#include <QPair>
#include <QString>

namespace cari
{
// The columns of account-ledger rows, shared by the ledger list and the card's ledger tab.
inline QList<QPair<QString, QString>> hareketSutunlari()
{
    return {{QStringLiteral("TARIH"), QStringLiteral("Tarih")},
            {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
            {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")},
            {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
            {QStringLiteral("ALACAK"), QStringLiteral("Alacak")},
            {QStringLiteral("BORC"), QStringLiteral("Borç")},
            {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
            {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")}};
}
} // namespace cari
