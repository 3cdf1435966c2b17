/*
 * Copies a document row into one of four tables with a single INSERT ... SELECT, so unchanged
 * contents, blobs included, stay inside the database. Column lists per table drive everything:
 * they decide what is copied, what a caller may supply and which names may enter the SQL text. For
 * each target column the source is either the document's own column or a typed parameter with the
 * caller's value. The new row's ID comes back from the same statement, and 0 means that nothing
 * was copied.
 */
#include "DokumanKopyalama.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QHash>

namespace dokuman
{

namespace
{

// Columns that all four copies take. A name added here goes into both the INSERT and the SELECT of
// each copy, so it has to exist in DOKUMANLAR and in all four tables.
QStringList ortak()
{
    return {QStringLiteral("DOKUMANKODU"), QStringLiteral("DOKUMANTIPI"),  QStringLiteral("DOKUMANGRUBU"),
            QStringLiteral("DOKUMANADI"),  QStringLiteral("REVIZYONNO"),   QStringLiteral("REVIZYONTARIHI"),
            QStringLiteral("FORMAT"),      QStringLiteral("DOKUMAN"),      QStringLiteral("DIAGRAM"),
            QStringLiteral("OZELKODI"),    QStringLiteral("OZELKODII"),    QStringLiteral("ACIKLAMA"),
            QStringLiteral("RENK"),        QStringLiteral("YURURLUK"),     QStringLiteral("IPTAL"),
            QStringLiteral("IPTALTARIHI"), QStringLiteral("FILENAME"),     QStringLiteral("FOTOID"),
            QStringLiteral("DOKUMANYOLU"), QStringLiteral("VIDEOACIKLAMA")};
}

// The working copy keeps the description in 80 characters.
QString kaynakIfadesi(KopyaTablosu tablo, const QString& sutun)
{
    // A description of 200 characters arrives as its first 80; without the SUBSTRING, Firebird
    // would refuse the longer text instead of cutting it. This applies only to a copied value: one
    // given by the caller goes through parametre() and is not shortened.
    if (tablo == KopyaTablosu::Revizyon && sutun == QLatin1String("ACIKLAMA"))
        return QStringLiteral("CAST(SUBSTRING(D.ACIKLAMA FROM 1 FOR 80) AS VARCHAR(80))");
    // D is the alias that dokumanKopyala gives DOKUMANLAR in its FROM clause.
    return QStringLiteral("D.") + sutun;
}

// Types of the columns a caller may give, for the casts of the statement's parameters.
QString sutunTuru(KopyaTablosu tablo, const QString& sutun)
{
    // Firebird cannot infer the type of a bare ? in a select list, so each parameter is wrapped in
    // a CAST to the type found here. The lengths are limits: a longer value makes the statement
    // fail.
    static const QHash<QString, QString> turler{
        {QStringLiteral("DOKUMANKODU"), QStringLiteral("VARCHAR(20)")},
        {QStringLiteral("DOKUMANTIPI"), QStringLiteral("VARCHAR(10)")},
        {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("VARCHAR(10)")},
        {QStringLiteral("DOKUMANADI"), QStringLiteral("VARCHAR(100)")},
        {QStringLiteral("OZELKODI"), QStringLiteral("VARCHAR(20)")},
        {QStringLiteral("OZELKODII"), QStringLiteral("VARCHAR(20)")},
        {QStringLiteral("FILENAME"), QStringLiteral("VARCHAR(30)")},
        {QStringLiteral("DOKUMANYOLU"), QStringLiteral("VARCHAR(121)")},
        {QStringLiteral("DURUM"), QStringLiteral("VARCHAR(15)")},
        {QStringLiteral("PATH"), QStringLiteral("VARCHAR(255)")},
        {QStringLiteral("SUREC"), QStringLiteral("VARCHAR(10)")},
        {QStringLiteral("SONRAKISUREC"), QStringLiteral("VARCHAR(10)")},
        {QStringLiteral("SURECSICILNO"), QStringLiteral("VARCHAR(15)")},
        {QStringLiteral("SONRAKISICILNO"), QStringLiteral("VARCHAR(15)")},
        {QStringLiteral("SURECTANIMI"), QStringLiteral("VARCHAR(20)")},
        {QStringLiteral("SONRAKISURECTANIMI"), QStringLiteral("VARCHAR(20)")},
        {QStringLiteral("SICILNO"), QStringLiteral("VARCHAR(15)")},
        {QStringLiteral("REVIZYONNEDENI"), QStringLiteral("VARCHAR(80)")},
        {QStringLiteral("REVIZYONTALEBEDEN"), QStringLiteral("VARCHAR(15)")},
        {QStringLiteral("ASAMA"), QStringLiteral("VARCHAR(50)")},
        {QStringLiteral("IPTALACIKLAMA"), QStringLiteral("VARCHAR(50)")},
        {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("DATE")},
        {QStringLiteral("IPTALTARIHI"), QStringLiteral("DATE")},
        {QStringLiteral("YAYINTARIHI"), QStringLiteral("DATE")},
        {QStringLiteral("TARIH"), QStringLiteral("DATE")},
        {QStringLiteral("FORMAT"), QStringLiteral("SMALLINT")},
        {QStringLiteral("YURURLUK"), QStringLiteral("SMALLINT")},
        {QStringLiteral("IPTAL"), QStringLiteral("SMALLINT")},
        {QStringLiteral("SECENEK"), QStringLiteral("SMALLINT")},
        {QStringLiteral("KABUL"), QStringLiteral("SMALLINT")},
        {QStringLiteral("OK"), QStringLiteral("SMALLINT")},
        {QStringLiteral("SILME"), QStringLiteral("SMALLINT")},
        {QStringLiteral("DIAGRAM"), QStringLiteral("BLOB SUB_TYPE 0")},
        {QStringLiteral("SETUP"), QStringLiteral("BLOB SUB_TYPE 0")},
        {QStringLiteral("IMAGE"), QStringLiteral("BLOB SUB_TYPE 0")},
        {QStringLiteral("RESIM"), QStringLiteral("BLOB SUB_TYPE 0")},
        {QStringLiteral("DOKUMAN"), QStringLiteral("BLOB SUB_TYPE 1")},
        {QStringLiteral("VIDEOACIKLAMA"), QStringLiteral("BLOB SUB_TYPE 1")},
        {QStringLiteral("REVIZYONOZETI"), QStringLiteral("BLOB SUB_TYPE 1")},
        {QStringLiteral("REVIZYONACIKLAMA"), QStringLiteral("BLOB SUB_TYPE 1")},
        {QStringLiteral("DOKUMANREVIZEACIKLAMA"), QStringLiteral("BLOB SUB_TYPE 1")},
        {QStringLiteral("NEDENI"), QStringLiteral("BLOB SUB_TYPE 1")},
    };
    // Kept out of the map because its type depends on the table: short text in the working copy, a
    // text blob in the others.
    if (sutun == QLatin1String("ACIKLAMA"))
        return tablo == KopyaTablosu::Revizyon ? QStringLiteral("VARCHAR(80)")
                                               : QStringLiteral("BLOB SUB_TYPE 1");
    // A column missing from the map is taken as INTEGER, which suits REVIZYONNO, RENK or
    // DOKUMANID. A new text, date or blob column has to be added to the map, or its value would be
    // cast to a number.
    return turler.value(sutun, QStringLiteral("INTEGER"));
}

// The one of the four lists that belongs to a copy table.
const QStringList& tabloyaGore(KopyaTablosu tablo, const QStringList& revizyon, const QStringList& arsiv,
                               const QStringList& ilkNesil, const QStringList& iptal)
{
    // Returns a reference to one of the caller's lists, so the lists must outlive the call; both
    // callers pass function statics.
    switch (tablo) {
    case KopyaTablosu::Revizyon:
        return revizyon;
    case KopyaTablosu::Arsiv:
        return arsiv;
    case KopyaTablosu::IlkNesilArsiv:
        return ilkNesil;
    case KopyaTablosu::Iptal:
        break;
    }
    return iptal;
}

QString parametre(KopyaTablosu tablo, const QString& sutun)
{
    // SICILNO, for example, becomes CAST(? AS VARCHAR(15)).
    return QStringLiteral("CAST(? AS %1)").arg(sutunTuru(tablo, sutun));
}

} // namespace

QString kopyaTablosuAdi(KopyaTablosu tablo)
{
    switch (tablo) {
    case KopyaTablosu::Revizyon:
        return QStringLiteral("DOKUMANREVIZYON");
    case KopyaTablosu::Arsiv:
        return QStringLiteral("DOKUMANLREVIZE");
    case KopyaTablosu::IlkNesilArsiv:
        return QStringLiteral("DOKUMANREVIZE");
    case KopyaTablosu::Iptal:
        return QStringLiteral("DOKUMANIPTAL");
    }
    return {};
}

const QStringList& kopyaSutunlari(KopyaTablosu tablo)
{
    // The working copy carries the complete step fields because its own approval runs on them. The
    // later archive drops them and keeps DURUM, while the first-generation archive keeps the two
    // step numbers without the persons.
    static const QStringList revizyon = ortak() + QStringList{QStringLiteral("SETUP"),
                                                              QStringLiteral("SURECNO"),
                                                              QStringLiteral("SONRAKISURECNO"),
                                                              QStringLiteral("SURECSICILNO"),
                                                              QStringLiteral("SURECTANIMI"),
                                                              QStringLiteral("SONRAKISICILNO"),
                                                              QStringLiteral("SONRAKISURECTANIMI")};
    static const QStringList arsiv =
        ortak() + QStringList{QStringLiteral("YAYINTARIHI"), QStringLiteral("SECENEK"),
                              QStringLiteral("RAPORID"), QStringLiteral("SETUP"), QStringLiteral("DURUM")};
    static const QStringList ilkNesil =
        ortak() + QStringList{QStringLiteral("YAYINTARIHI"), QStringLiteral("SECENEK"),
                              QStringLiteral("RAPORID"),     QStringLiteral("IMAGE"),
                              QStringLiteral("RESIM"),       QStringLiteral("PATH"),
                              QStringLiteral("SUREC"),       QStringLiteral("SONRAKISUREC"),
                              QStringLiteral("SURECNO"),     QStringLiteral("SONRAKISURECNO")};
    // The register of deleted and cancelled documents takes the same columns as the archive, so a
    // change to that list reaches both. It must stay below arsiv, from which it is initialised.
    static const QStringList iptal = arsiv;
    return tabloyaGore(tablo, revizyon, arsiv, ilkNesil, iptal);
}

const QStringList& kopyaOzelSutunlari(KopyaTablosu tablo)
{
    // These columns have no source in the copy's SELECT. One that the caller leaves out is not
    // named in the INSERT at all and gets the table's default.
    static const QStringList revizyon{QStringLiteral("DOKUMANID"),      QStringLiteral("DOKUMANINIDSI"),
                                      QStringLiteral("SICILNO"),        QStringLiteral("TARIH"),
                                      QStringLiteral("REVIZYONNEDENI"), QStringLiteral("REVIZYONOZETI"),
                                      QStringLiteral("KABUL"),          QStringLiteral("OK"),
                                      QStringLiteral("DOKUMANSURUM"),   QStringLiteral("SUNULDU")};
    static const QStringList arsiv{QStringLiteral("DOKUMANID"), QStringLiteral("REVIZYONACIKLAMA"),
                                   QStringLiteral("REVIZYONTALEBEDEN"), QStringLiteral("REVIZYONOZETI")};
    static const QStringList ilkNesil{QStringLiteral("REVIZEID"), QStringLiteral("DOKUMANREVIZEACIKLAMA")};
    static const QStringList iptal{QStringLiteral("SILME"), QStringLiteral("SICILNO"),
                                   QStringLiteral("ASAMA"), QStringLiteral("IPTALACIKLAMA"),
                                   QStringLiteral("NEDENI")};
    return tabloyaGore(tablo, revizyon, arsiv, ilkNesil, iptal);
}

QString kopyaBaglantiSutunu(KopyaTablosu tablo)
{
    switch (tablo) {
    case KopyaTablosu::Revizyon:
    case KopyaTablosu::Arsiv:
        return QStringLiteral("DOKUMANID");
    case KopyaTablosu::IlkNesilArsiv:
        return QStringLiteral("REVIZEID");
    case KopyaTablosu::Iptal:
        break;
    }
    // The cancel register has no link column, so dokumanKopyala adds none, and a caller who passes
    // DOKUMANID for it is refused.
    return {};
}

int dokumanKopyala(KopyaTablosu tablo, int dokumanId, const QVariantMap& ekler, QString* hata,
                   const QString& baglanti)
{
    const QStringList& sutunlar = kopyaSutunlari(tablo);
    const QStringList& ozel = kopyaOzelSutunlari(tablo);
    // Works on a copy of the caller's values, because the link columns are added to it.
    QVariantMap degerler = ekler;
    const QString bag = kopyaBaglantiSutunu(tablo);
    // A link value from the caller wins over the default.
    if (!bag.isEmpty() && !degerler.contains(bag)) degerler.insert(bag, dokumanId);
    // The working copy holds the document's ID in two columns, and both default to the same
    // number.
    if (tablo == KopyaTablosu::Revizyon && !degerler.contains(QStringLiteral("DOKUMANINIDSI")))
        degerler.insert(QStringLiteral("DOKUMANINIDSI"), dokumanId);

    // Names become part of the statement: only the copy's own known columns pass.
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        if (!sutunlar.contains(it.key()) && !ozel.contains(it.key())) {
            // The check runs before any SQL is built and compares names exactly, so a column
            // written in lower case is refused too.
            if (hata) *hata = QStringLiteral("Bilinmeyen sütun: ") + it.key();
            return 0;
        }

    // The two name lists must grow together, one source for each target, and the parameters must
    // follow the order of the ? marks in the SELECT list.
    QStringList hedef, kaynak;
    QVector<QVariant> parametreler;
    // With ekler holding only YURURLUK = 0, that column gets CAST(? AS SMALLINT) and the value 0,
    // while DOKUMANKODU gets D.DOKUMANKODU. The key decides, not the value: a null QVariant still
    // replaces the copied content.
    for (const QString& s : sutunlar) {
        hedef << s;
        if (degerler.contains(s)) {
            kaynak << parametre(tablo, s);
            parametreler << degerler.value(s);
        } else {
            kaynak << kaynakIfadesi(tablo, s);
        }
    }
    for (const QString& s : ozel)
        if (degerler.contains(s)) {
            hedef << s;
            kaynak << parametre(tablo, s);
            parametreler << degerler.value(s);
        }
    // Has to come last, since the ? of the WHERE clause stands after those of the SELECT list.
    parametreler << dokumanId;
    // ID is not among the target columns, so the database has to assign it, and RETURNING hands it
    // back without a second query. The three texts go into one arg() call, which replaces the
    // markers in a single pass.
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM DOKUMANLAR D WHERE D.ID = ? RETURNING ID")
            .arg(kopyaTablosuAdi(tablo), hedef.join(QStringLiteral(", ")), kaynak.join(QStringLiteral(", ")));
    // Declared outside the lambda because its error text and returned row are read after the unit
    // has ended.
    kivra::db::FbStatement st(baglanti, sql);
    if (!kivra::db::inUnit(baglanti, [&] { return st.execute(parametreler); })) {
        if (hata) *hata = st.lastUserMessage();
        return 0;
    }
    // When no document has this ID, the SELECT yields nothing and nothing is inserted. The
    // statement still succeeds, so the case shows only as a missing row or a NULL ID.
    if (!st.hasRow() || st.value(0).isNull()) {
        if (hata) *hata = QStringLiteral("İlgili Dokuman Bulunamadı...");
        return 0;
    }
    return st.value(0).toInt();
}

} // namespace dokuman
