/*
 * Copies the detail rows of one type-group variation into another, one INSERT ... SELECT per kind
 * that reads the source through a stored list procedure. The entry function picks the statement,
 * counts the target's rows, runs the insert in a unit of work and counts again; the difference is
 * its result. The statement and the counted table come from two separate switches over the kind,
 * so a new kind needs a case in both.
 */
#include "VaryasyonAktarma.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

namespace dokuman
{

namespace
{

// The placeholders run target type, target group, source type, source group; the step statement
// takes the target pair once more. An empty string means the kind has nothing to copy. The casts
// give the selected parameters a type, which a bare ? in a select list lacks.
QString aktarmaSql(VaryasyonDetayi tur)
{
    switch (tur) {
    case VaryasyonDetayi::Surecler:
        // With steps 1 and 2 in the target and 1, 2 and 3 in the source, only step 3 is inserted.
        return QStringLiteral(
            "INSERT INTO DOKUMANSURECLERI (DOKUMANTIPI, DOKUMANGRUP, SURECNO, SUREC, SICILNO, DEPARTMANKODU) "
            "SELECT CAST(? AS VARCHAR(10)), CAST(? AS VARCHAR(10)), P.SURNO, P.S, P.SN, P.DK "
            "FROM SP_D_DOKSURECLISTESI(?, ?) P "
            "WHERE NOT EXISTS (SELECT 1 FROM DOKUMANSURECLERI H WHERE H.DOKUMANTIPI = ? AND H.DOKUMANGRUP = "
            "? "
            "AND H.SURECNO = P.SURNO)");
    case VaryasyonDetayi::Bilgilendirme:
        return QStringLiteral("INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) "
                              "SELECT CAST(? AS VARCHAR(10)), CAST(? AS VARCHAR(10)), P.SN "
                              "FROM SP_D_DOKUMANBILGILENDIRME(?, ?) P");
    case VaryasyonDetayi::GuncelTakip:
        return QStringLiteral(
            "INSERT INTO DOKUMANGUNCELYETKI (DOKUMANTIPI, DOKUMANGRUBU, SICILNO, GUNCELLEMEPERIYODU) "
            "SELECT CAST(? AS VARCHAR(10)), CAST(? AS VARCHAR(10)), P.SN, P.GP "
            "FROM SP_D_DOKUMANGUNCELTAKIP(?, ?) P");
    case VaryasyonDetayi::Yetkiler:
        // A right the procedure returns as null is stored as 0.
        return QStringLiteral(
            "INSERT INTO DOKUMANYETKILERI (DOKUMANTIPI, DOKUMANGRUP, SICILNO, TALEP, OKUMA, YAZDIR) "
            "SELECT CAST(? AS VARCHAR(10)), CAST(? AS VARCHAR(10)), P.SN, COALESCE(P.TAL, 0), "
            "COALESCE(P.OKU, 0), COALESCE(P.YAZ, 0) FROM SP_D_DOKUMANYETKILISTESI(?, ?) P");
    case VaryasyonDetayi::Taslak:
        break;
    }
    return {};
}

// Writes through grupSutunu unchecked, so it must not be null. The column has to come with the
// table because DOKUMANGUNCELYETKI spells it DOKUMANGRUBU.
QString hedefTablo(VaryasyonDetayi tur, QString* grupSutunu)
{
    switch (tur) {
    case VaryasyonDetayi::Surecler:
        *grupSutunu = QStringLiteral("DOKUMANGRUP");
        return QStringLiteral("DOKUMANSURECLERI");
    case VaryasyonDetayi::Bilgilendirme:
        *grupSutunu = QStringLiteral("DOKUMANGRUP");
        return QStringLiteral("DOKUMANBILGILENDIRME");
    case VaryasyonDetayi::GuncelTakip:
        *grupSutunu = QStringLiteral("DOKUMANGRUBU");
        return QStringLiteral("DOKUMANGUNCELYETKI");
    case VaryasyonDetayi::Yetkiler:
        *grupSutunu = QStringLiteral("DOKUMANGRUP");
        return QStringLiteral("DOKUMANYETKILERI");
    case VaryasyonDetayi::Taslak:
        break;
    }
    return {};
}

int satirSayisi(VaryasyonDetayi tur, const Varyasyon& v, const QString& baglanti)
{
    QString grup;
    const QString tablo = hedefTablo(tur, &grup);
    // Table and column names cannot be bound, so they are put into the text from the fixed names
    // above; the variation's values are bound.
    kivra::db::FbStatement st(
        baglanti, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOKUMANTIPI = ? AND %2 = ?").arg(tablo, grup),
        kivra::db::Access::ReadOnly);
    if (!st.execute({v.tip, v.grup}) || !st.hasRow()) return -1;
    return st.value(0).toInt();
}

} // namespace

int varyasyondanAktar(VaryasyonDetayi tur, const Varyasyon& kaynak, const Varyasyon& hedef, QString* hata,
                      const QString& baglanti)
{
    const QString sql = aktarmaSql(tur);
    // Drafts leave here, before the target is checked, with 0 and *hata untouched.
    if (sql.isEmpty()) return 0;
    if (hedef.tip.isEmpty() || hedef.grup.isEmpty()) {
        if (hata) *hata = QStringLiteral("Lütfen Önce Bir Dokuman Tip-Grup Varyasyonu Seçiniz...");
        return -1;
    }
    const int once = satirSayisi(tur, hedef, baglanti);
    QVector<QVariant> p{hedef.tip, hedef.grup, kaynak.tip, kaynak.grup};
    // Fills the two extra placeholders of the NOT EXISTS test, which come last in the statement.
    if (tur == VaryasyonDetayi::Surecler) p << hedef.tip << hedef.grup;
    kivra::db::FbStatement st(baglanti, sql);
    if (!kivra::db::inUnit(baglanti, [&] { return st.execute(p); })) {
        if (hata) *hata = st.lastUserMessage();
        return -1;
    }
    const int sonra = satirSayisi(tur, hedef, baglanti);
    // The insert has succeeded by now, so a failed count gives 0, not the -1 that means a failed
    // copy. With 2 rows before and 5 after, the result is 3.
    return once < 0 || sonra < 0 ? 0 : sonra - once;
}

} // namespace dokuman
