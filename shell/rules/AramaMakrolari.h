/*
 * Generates the bodies of lookup methods that send one key to a stored procedure and return one
 * output. Each macro fetches the shared procedure through the class's b_ member, sets the key,
 * runs it and falls back to an empty value when the run fails.
 */
#pragma once
// Shapes shared by the lookup services' sources: one key in, one value out. Define SINIF as the
// service class before use.
#include "platform/db/DataSet.h"
#include "platform/db/StoredProc.h"

namespace kivra::arama
{

// A database NULL becomes 0, so callers cannot tell it from a stored 0.
inline int tamsayi(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

inline double kesirli(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace kivra::arama

// The procedure, input and output must be string literals, since QStringLiteral is applied to the
// last two. The method must already be declared in the class with a const QString& parameter.
#define KIVRA_METIN_ARAMA(islem, procedure, input, output)                                                   \
    QString SINIF::islem(const QString& kod)                                                                 \
    {                                                                                                        \
        auto& p = b_.arama(procedure, {input});                                                              \
        p.setParam(QStringLiteral(input), kod);                                                              \
        return p.exec() ? p.outText(QStringLiteral(output)) : QString();                                     \
    }

// The cevir argument names the function that turns the output into tur, such as tamsayi for int. A
// failed run gives tur{}, which is 0 for numbers.
#define KIVRA_SAYI_ARAMA(tur, islem, parametre, procedure, input, output, cevir)                             \
    tur SINIF::islem(parametre anahtar)                                                                      \
    {                                                                                                        \
        auto& p = b_.arama(procedure, {input});                                                              \
        p.setParam(QStringLiteral(input), anahtar);                                                          \
        return p.exec() ? cevir(p.out(QStringLiteral(output))) : tur{};                                      \
    }
