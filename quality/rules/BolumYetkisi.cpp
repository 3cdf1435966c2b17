/*
 * Decides which sections of a DÖF or complaint record a person may fill, and refuses posts that
 * touch a closed one. rolAnligi takes the persons from the current row, veritabanindan supplies
 * the database lookups, and sectionEnabled tries the section's configured roles with rolVar until
 * one matches. BolumDenetimi hangs on the dataset: it collects the names of changed fields during
 * an edit and, as validator, asks the acik callback about each section they belong to.
 */
#include "BolumYetkisi.h"

#include "platform/db/DataSet.h"
#include "platform/db/StoredProc.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

namespace bolum
{

// The position in a list is the role number that rolNo returns and rolVar switches on, so the
// texts cannot be reordered without changing both.
const QStringList& rolMetinleri(Kayit tur)
{
    static const QStringList dof{
        QStringLiteral("1. DÖF Açan/Kayıt Eden"), QStringLiteral("2. DÖF Açılan Departman-Sorumlu"),
        QStringLiteral("3. DÖF Takip Sorumlusu"), QStringLiteral("4. DÖF Kapatma Sorumlusu"),
        QStringLiteral("5. Olayla Bölümünde Tanımlı Sorumlu")};
    static const QStringList sikayet{
        QStringLiteral("1. Müşteri Şikayeti Kayıt Eden"),
        QStringLiteral("2. Mişteri Şikayetini Değerlendiren"), QStringLiteral("3. Müşteri Şikayet Sorumlusu"),
        QStringLiteral("4. Lokasyon Müşteri Sorumlusu"), QStringLiteral("5. Olaylar Listesinde Tanımlı")};
    return tur == Kayit::DOF ? dof : sikayet;
}

// indexOf gives -1 for an unknown text, which becomes 0, a number rolVar answers with false. The
// whole text has to match, including case.
int rolNo(Kayit tur, const QString& metin)
{
    return int(rolMetinleri(tur).indexOf(metin)) + 1;
}

// A field the dataset lacks gives an empty string, which rolVar does not match with anybody. The
// slot a record kind has no use for, lokasyon for DÖF and dorduncu for complaints, stays empty
// too.
RolAnligi rolAnligi(Kayit tur, const kivra::db::DataSet& k)
{
    const auto t = [&k](const char* alan) {
        const QString a = QLatin1String(alan);
        return k.hasField(a) ? k.text(a) : QString();
    };
    if (tur == Kayit::DOF)
        return {t("TESPITSICILNO"), t("ACILANSICILNO"), t("TAKIPSICILNO"), t("DOFKAPATMASORUMLU"), {}};
    return {t("KAYITSICILNO"), t("DEGERLENDIRENSICILNO"), t("YONLENDIRILENSICILNO"), {}, t("LOKASYONKODU")};
}

Aramalar veritabanindan(Kayit tur, const QString& baglanti)
{
    const QString rollerSql = tur == Kayit::DOF ? QStringLiteral("SELECT ITM FROM SP_DOFKAYITYETKI(:I)")
                                                : QStringLiteral("SELECT ITM FROM SP_MUSSIKKAYIT(:I)");
    Aramalar a;
    // Captures by value, since the lookup outlives this function. A failed query gives an empty
    // list, which closes the section.
    a.roller = [baglanti, rollerSql](int itemNo) {
        QList<int> r;
        QSqlQuery q(QSqlDatabase::database(baglanti));
        q.prepare(rollerSql);
        q.bindValue(QStringLiteral(":I"), itemNo);
        if (q.exec())
            while (q.next())
                r << q.value(0).toInt();
        return r;
    };
    // Each answer is one executable procedure, prepared once.
    const auto bir = [baglanti](const char* ad, QStringList girdiler) {
        // Held by a shared pointer so that copies of the lookup use the same prepared procedure.
        auto p = std::make_shared<kivra::db::StoredProc>(baglanti, QLatin1String(ad), girdiler, true);
        return [p, girdiler](const QVariant& x, const QVariant& y) {
            // Bound by position: the names in girdiler must follow the argument order of the
            // lookup, ONO before SIC for events and SIC before LOK for locations.
            p->setParam(girdiler[0], x);
            p->setParam(girdiler[1], y);
            return p->exec() && p->out(QStringLiteral("VAR")).toInt() == 1;
        };
    };
    a.olayAbonesi = [f = bir("SP_DOFOLAYYETKI", {QStringLiteral("ONO"), QStringLiteral("SIC")})](
                        int olayNo, const QString& sicil) { return f(olayNo, sicil); };
    a.lokasyonSorumlusu = [f = bir("SP_MUSLOKYETKI", {QStringLiteral("SIC"), QStringLiteral("LOK")})](
                              const QString& sicil, const QString& lokasyon) { return f(sicil, lokasyon); };
    return a;
}

bool rolVar(Kayit tur, int rol, const QString& kullanici, const RolAnligi& r, const Aramalar& a)
{
    // A person is never matched by an empty field.
    if (kullanici.isEmpty()) return false;
    const auto ayni = [&kullanici](const QString& sicil) { return sicil == kullanici; };
    switch (rol) {
    case 1:
        return ayni(r.birinci);
    case 2:
        return ayni(r.ikinci);
    case 3:
        return ayni(r.ucuncu);
    case 4:
        // Role 4 is a person on the record for DÖF but a lookup by location for complaints;
        // without a location or a lookup the answer is no.
        if (tur == Kayit::DOF) return ayni(r.dorduncu);
        return !r.lokasyon.isEmpty() && a.lokasyonSorumlusu && a.lokasyonSorumlusu(kullanici, r.lokasyon);
    case 5:
        return a.olayAbonesi && a.olayAbonesi(tur == Kayit::DOF ? 220 : 320, kullanici);
    default:
        return false;
    }
}

bool sectionEnabled(Kayit tur, int itemNo, const QString& kullanici, const RolAnligi& r, const Aramalar& a)
{
    // Calling an empty std::function throws, so a lookup that was not set closes the section
    // instead.
    if (!a.roller) return false;
    for (int rol : a.roller(itemNo))
        if (rolVar(tur, rol, kullanici, r, a)) return true;
    return false;
}

BolumDenetimi::BolumDenetimi(kivra::db::DataSet* kayit, QHash<QString, int> alanBolumleri,
                             std::function<bool(int)> acik, std::function<void(const QString&)> mesaj)
    : QObject(kayit), kayit_(kayit), acik_(std::move(acik)), mesaj_(std::move(mesaj))
{
    using kivra::db::DataSet;
    // Keys are stored in upper case to match the names collected below, so the caller's spelling
    // of a field does not matter.
    for (auto i = alanBolumleri.cbegin(); i != alanBolumleri.cend(); ++i)
        alanBolumleri_.insert(i.key().toUpper(), i.value());
    connect(kayit_, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (kayit_->isEditing()) degisenler_.insert(alan.toUpper());
    });
    connect(kayit_, &DataSet::stateChanged, this, [this](DataSet::State s) {
        // The edit is over, posted or cancelled. Names left in the set would count against the
        // next row.
        if (s == DataSet::Browse || s == DataSet::Inactive) degisenler_.clear();
    });
    kayit_->setValidator([this] { return izinli(); });
}

QString BolumDenetimi::retMesaji()
{
    return QStringLiteral("Bu Bölümde Değişiklik Yapma Yetkiniz Bulunmamaktadır...");
}

// Changed fields are first reduced to their sections, so a section is asked about once however
// many of its fields changed; a field without a section is not checked. The first closed section
// ends the test with one message. The collected names are kept on refusal, so a second attempt is
// checked again.
bool BolumDenetimi::izinli()
{
    QSet<int> bolumler;
    for (const QString& alan : std::as_const(degisenler_))
        if (alanBolumleri_.contains(alan)) bolumler.insert(alanBolumleri_.value(alan));
    for (int itemNo : std::as_const(bolumler))
        if (!acik_(itemNo)) {
            if (mesaj_) mesaj_(retMesaji());
            return false;
        }
    return true;
}

} // namespace bolum
