/*
 * Describes the lists that belong to a process as data and turns each description into SQL and a
 * dataset. listeler holds the descriptions: table, titles, columns and the lookups to join.
 * listeSql builds the query from one of them, and listeVerisi wraps that query in a dataset that
 * follows the current process. The column names in a description must be names that its query
 * returns, so descriptions and listeSql have to be changed together.
 */
#include "SurecListeleri.h"

namespace surec
{

namespace
{
using Sutunlar = QList<QPair<QString, QString>>;

// Field names are plain ASCII, so Latin-1 is enough. Titles hold Turkish letters in UTF-8; read as
// Latin-1, the "ı" of "Tanımı" would become two wrong characters.
QPair<QString, QString> s(const char* alan, const char* baslik)
{
    return {QString::fromLatin1(alan), QString::fromUtf8(baslik)};
}

// Only the first column is a field of the list's own table. The other four come from the DEPARTMAN
// and PERSONEL joins, so a list using these columns must also set departmanAlani.
Sutunlar departman(const QString& alan)
{
    return {{alan, QStringLiteral("Departman Kodu")},
            s("DEPARTMANTANIMI", "Departman Tanımı"),
            s("SICILNO", "Sicil No"),
            s("ADI", "Adı"),
            s("SOYADI", "Soyadı")};
}

// DOKUMANTANIMI is an alias made by listeSql, which adds it only when dokumanVar is set.
const Sutunlar kDokuman = {s("DOKUMANKODU", "Dokuman Kodu"), s("DOKUMANTANIMI", "Dokuman Tanımı")};

// Builds the common shape of a list whose rows hold a code explained in a lookup table. kod and
// tanim are the names used by the list, anahtar and sozlukTanimi those of the lookup table; they
// may differ. The result has ten columns: code, title and note, five for the department and two
// for the document.
SurecListesi kodlu(const char* tablo, const char* baslik, const char* harita, const char* kod,
                   const char* kodBaslik, const char* tanim, const char* tanimBaslik, const char* sozluk,
                   const char* anahtar, const char* sozlukTanimi, int tur, bool dokumanSecilir)
{
    SurecListesi l;
    l.tablo = QString::fromLatin1(tablo);
    l.baslik = QString::fromUtf8(baslik);
    l.haritaBasligi = QString::fromUtf8(harita);
    l.departmanAlani = QStringLiteral("DEPARTMANKODU");
    l.dokumanVar = true;
    l.dokumanSecilir = dokumanSecilir;
    l.kodAlani = QString::fromLatin1(kod);
    l.tanimAlani = QString::fromLatin1(tanim);
    l.sozlukTablosu = QString::fromLatin1(sozluk);
    l.sozlukAnahtari = QString::fromLatin1(anahtar);
    l.sozlukTanimi = QString::fromLatin1(sozlukTanimi);
    // The lists that set this number each have their own, from 1 to 9, with none used twice.
    l.secimTuru = tur;
    l.sutunlar = {s(kod, kodBaslik), s(tanim, tanimBaslik), s("ACIKLAMA", "Açıklama")};
    l.sutunlar += departman(l.departmanAlani);
    l.sutunlar += kDokuman;
    return l;
}
} // namespace

// The descriptions are built at the first call and kept for the life of the program, so callers
// may hold references into the list. That first call has to come after start-up initialisation,
// since it copies kDokuman.
const QList<SurecListesi>& listeler()
{
    static const QList<SurecListesi> liste = [] {
        QList<SurecListesi> l;
        SurecListesi sorumlu;
        sorumlu.tablo = QStringLiteral("SURECSORUMLU");
        sorumlu.baslik = QStringLiteral("Süreçin Sorumluları");
        sorumlu.haritaBasligi = sorumlu.baslik;
        sorumlu.departmanAlani = QStringLiteral("DEPARTMANKODU");
        // departmanAlani has to be filled by now, as it becomes the field of the first column.
        sorumlu.sutunlar = departman(sorumlu.departmanAlani);
        sorumlu.sutunlar += {s("ACIKLAMA", "Açıklama"), s("SURECSINIRI", "Süreç Sınırı")};
        l << sorumlu;

        SurecListesi gozden;
        gozden.tablo = QStringLiteral("SURECGOZDENGECIRME");
        gozden.baslik = QStringLiteral("Sürecin Gözden Geçirme Periyotları ve Sorumluları");
        gozden.haritaBasligi = QStringLiteral("Süreçin Gözden Geçirme Periyotları ve Sorumluları");
        gozden.departmanAlani = QStringLiteral("DEPARTMANKODU");
        gozden.kodAlani = QStringLiteral("PERIYODKODU");
        gozden.tanimAlani = QStringLiteral("PERIYODTANIMI");
        gozden.sozlukTablosu = QStringLiteral("SURECPERIYODTANIM");
        gozden.sozlukAnahtari = QStringLiteral("PERIYODKODU");
        gozden.sozlukTanimi = QStringLiteral("PERIYODTANIMI");
        gozden.secimTuru = 8;
        // Set by hand because this list adds PERIYODACIKLAMA and has no document columns, unlike
        // those made by kodlu.
        gozden.sutunlar = {s("PERIYODKODU", "Periyod Kodu"), s("PERIYODTANIMI", "Periyod Tanımı"),
                           s("PERIYODACIKLAMA", "Periyod Açıklama"), s("ACIKLAMA", "Açıklama")};
        gozden.sutunlar += departman(gozden.departmanAlani);
        l << gozden;

        SurecListesi girdi =
            kodlu("SURECGIRDILER", "Sürecin Girdileri", "Süreçin Girdileri", "GIRDIKODU", "Girdi Kodu",
                  "GIRDITANIMI", "Girdi Tanımı", "SURECGIRDITANIM", "GIRDIKODU", "GIRDITANIMI", 3, true);
        // Index 2 places the column after code and title and before ACIKLAMA, giving this list
        // eleven columns.
        girdi.sutunlar.insert(2, s("GIRDIACIKLAMA", "Girdi Açıklama"));
        l << girdi;
        l << kodlu("SURECFAALIYETLER", "Sürecin Faaliyetleri", "Süreçin Faaliyetleri", "FALIYETKODU",
                   "Faliyet Kodu", "FALIYETTANIMI", "Faliyet Tanımı", "SURECFALIYETTANIM", "FALIYETKODU",
                   "FALIYETTANIMI", 2, true);
        l << kodlu("SURECCIKTILAR", "Sürecin Çıktıları", "Süreçin Çıktıları", "CIKTIKODU", "Çıktı Kodu",
                   "CIKTITANIMI", "Çıktı Tanımı", "SURECCIKTITANIM", "CIKTIKODU", "CIKTITANIMI", 1, true);
        // The closing false sets dokumanSecilir; the document columns and their join are still
        // there, since kodlu sets dokumanVar for each list it makes.
        l << kodlu("SURECILGILIPROSES", "Süreç İle İlgili Prosesler", "Süreç ile İlgili Prosesler",
                   "PROSESKODU", "Proses Kodu", "PROSESTANIMI", "Proses Tanımı", "SURECPROSESTANIM",
                   "PROSESKODU", "PROSESTANIMI", 9, false);
        l << kodlu("SURECKONTROLKRITER", "Süreç İle İlgili Kontol Kriterleri", "Kontrol Kriterleri",
                   "KONTROLKODU", "Kontrol Kodu", "KONTROLTANIMI", "Kontrol Kriter Tanımı",
                   "SURECKONTROLTANIM", "KONTROLKODU", "KONTROLTANIMI", 5, false);
        l << kodlu("SURECPERFORMANSKRITER", "Performans Kriterleri", "Süreçin Performans Kriterleri",
                   "PERFORMANSKODU", "Performans Kodu", "PERFORMANSTANIMI", "Performans Kriter Tanımı",
                   "SURECPERFORMANSTANIM", "PERFORMANSKODU", "PERFORMANSTANIMI", 7, true);

        // With neither a department field nor a lookup table, the query for this list joins
        // DOKUMANLAR only.
        SurecListesi dokuman;
        dokuman.tablo = QStringLiteral("SURECDOKUMANLAR");
        dokuman.baslik = QStringLiteral("İlgili Dokumanlar");
        dokuman.haritaBasligi = QStringLiteral("Süreç Dokumanları");
        dokuman.dokumanVar = true;
        dokuman.dokumanSecilir = true;
        dokuman.sutunlar = kDokuman;
        dokuman.sutunlar << s("ACIKLAMA", "Açıklama");
        l << dokuman;

        l << kodlu("SURECKAYNAKLARI", "Sürecin Kaynakları", "Süreçin Kaynakları", "KAYNAKKODU", "Kaynak Kodu",
                   "KAYNAKTANIMI", "Kaynak Tanımı", "SURECKAYNAKTANIM", "KAYNAKKODU", "KAYNAKTANIMI", 4,
                   false);
        // Here the names differ on the two sides. The query joins V.KRITIKKODU to
        // T.KRITIKNOKTAKODU and returns V.KRITIKTANIMI as KRITIKNOKTATANIMI, the name its column
        // expects.
        l << kodlu("SURECKRITIKNOKTALARI", "Sürecin Kritik Noktaları", "Süreçin Kritik Noktaları",
                   "KRITIKNOKTAKODU", "Kritik Nokta Kodu", "KRITIKNOKTATANIMI", "Kritik Nokta Tanımı",
                   "SURECKRITIKTANIM", "KRITIKKODU", "KRITIKTANIMI", 6, true);

        SurecListesi hedef;
        hedef.tablo = QStringLiteral("SURECHEDEFLERI");
        hedef.baslik = QStringLiteral("Süreç Hedefleri");
        hedef.departmanAlani = QStringLiteral("DEPARMANKODU");
        hedef.kodAlani = QStringLiteral("HEDEFKODU");
        hedef.tanimAlani = QStringLiteral("HEDEFTANIMI");
        hedef.sozlukTablosu = QStringLiteral("SURECHEDEFTANIMLARI");
        hedef.sozlukAnahtari = QStringLiteral("HEDEFKODU");
        hedef.sozlukTanimi = QStringLiteral("HEDEFTANIMI");
        // Written out without departman(), because listeSql leaves the person's number and names
        // out of the goals query.
        hedef.sutunlar = {s("HEDEFKODU", "Hedef Kodu"),
                          s("HEDEFTANIMI", "Hedef Tanımı"),
                          s("DEPARMANKODU", "Departman Kodu"),
                          s("DEPARTMANTANIMI", "Departman Tanımı"),
                          s("TAKIPPERIYODU", "Takip Periyodu (Ay)"),
                          s("ACIKLAMA", "Açıklama")};
        l << hedef;
        return l;
    }();
    return liste;
}

// Starts with the list's own fields and adds a join for each part the description fills in. The
// joins are LEFT joins, so a row whose code has no match is still listed, with empty titles. Table
// and field names are put into the text from the description, while the row or process number
// stays a bound parameter.
QString listeSql(const SurecListesi& l, bool tekSatir)
{
    QString secim = QStringLiteral("SELECT T.*");
    QString kaynak = QStringLiteral(" FROM %1 T").arg(l.tablo);
    if (!l.departmanAlani.isEmpty()) {
        // The resources and critical points show the department's name in 50 characters.
        const int en =
            l.tablo == QLatin1String("SURECKAYNAKLARI") || l.tablo == QLatin1String("SURECKRITIKNOKTALARI")
                ? 50
                : 75;
        // One arg call fills both places, giving for example CAST(LEFT(D.DEPARTMANTANIMI, 50) AS
        // VARCHAR(50)).
        secim +=
            QStringLiteral(", CAST(LEFT(D.DEPARTMANTANIMI, %1) AS VARCHAR(%1)) AS DEPARTMANTANIMI").arg(en);
        kaynak += QStringLiteral(" LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = T.%1").arg(l.departmanAlani);
        if (l.tablo != QLatin1String("SURECHEDEFLERI")) {
            secim += QStringLiteral(", D.SICILNO, P.ADI, P.SOYADI");
            // The person is reached through the department's SICILNO, so this join must come after
            // the DEPARTMAN join.
            kaynak += QStringLiteral(" LEFT JOIN PERSONEL P ON P.SICILNO = D.SICILNO");
        }
    }
    if (l.dokumanVar) {
        secim += QStringLiteral(", K.DOKUMANADI AS DOKUMANTANIMI");
        kaynak += QStringLiteral(" LEFT JOIN DOKUMANLAR K ON K.DOKUMANKODU = T.DOKUMANKODU");
    }
    if (!l.sozlukTablosu.isEmpty()) {
        // The lookup's title is returned under the list's own field name, so the grid need not
        // know the lookup table's names.
        secim += QStringLiteral(", V.%1 AS %2").arg(l.sozlukTanimi, l.tanimAlani);
        kaynak += QStringLiteral(" LEFT JOIN %1 V ON V.%2 = T.%3")
                      .arg(l.sozlukTablosu, l.sozlukAnahtari, l.kodAlani);
    }
    // Both forms return the same columns; they differ only in picking one row by its ID or all
    // rows of one process in ID order.
    return secim + kaynak +
           (tekSatir ? QStringLiteral(" WHERE T.ID = :ID")
                     : QStringLiteral(" WHERE T.SURECID = :SURECID ORDER BY T.ID"));
}

// Makes a dataset owned by parent that shows the rows of the current process in surecler. The
// master link feeds that row's ID into :SURECID. The editable form also gets an update table, a
// key generator and a default for new rows; the other form is read-only.
kivra::db::DataSet* listeVerisi(const SurecListesi& l, kivra::db::DataSet* surecler, bool duzenlenir,
                                QObject* parent)
{
    auto* ds = new kivra::db::DataSet(parent);
    ds->setObjectName(QStringLiteral("dt") + l.tablo);
    ds->setSelectSql(listeSql(l));
    ds->setRefreshSql(listeSql(l, true));
    ds->setMaster(surecler, {{QStringLiteral("SURECID"), QStringLiteral("ID")}});
    if (duzenlenir) {
        ds->setUpdateTable(l.tablo, {QStringLiteral("ID")});
        // For SURECGIRDILER the generator is GEN_SURECGIRDILER_ID, so a list table that is to be
        // edited needs a generator named after it.
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(l.tablo));
        // A new row takes the process number at once; without it the row would not match the
        // list's own WHERE. The handler keeps the surecler pointer, which must stay valid while ds
        // can add rows.
        QObject::connect(ds, &kivra::db::DataSet::newRecord, ds, [ds, surecler] {
            ds->setValue(QStringLiteral("SURECID"), surecler->value(QStringLiteral("ID")));
        });
    } else {
        ds->setReadOnly(true);
    }
    return ds;
}

QString surecSql()
{
    // The LEFT JOIN keeps processes whose group code has no match. The text ends without WHERE or
    // ORDER BY, so either can be added after it.
    return QStringLiteral("SELECT S.*, G.SURECTANIMI AS SURECGRUPTANIMI FROM SURECLER S "
                          "LEFT JOIN SURECTANIMLARI G ON G.SURECKODU = S.SURECGRUPKODU");
}

// Here the document's name goes by its table field DOKUMANADI, whereas the process lists show it
// under the alias DOKUMANTANIMI. The list is built once and returned by reference.
const QList<QPair<QString, QString>>& dokumanSutunlari()
{
    static const Sutunlar sutunlar = {
        s("DOKUMANGRUBU", "Dokuman Grubu"),     s("DOKUMANTIPI", "Dokuman Tipi"),
        s("DOKUMANADI", "Dokuman Adı"),         s("YAYINTARIHI", "Yayın Tarihi"),
        s("REVIZYONTARIHI", "Revizyon Tarihi"), s("REVIZYONNO", "Revizyon No")};
    return sutunlar;
}
} // namespace surec
