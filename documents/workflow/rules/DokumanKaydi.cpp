/*
 * Loads one DOKUMANLAR row into a plain record and derives from it where the document stands and
 * who may act on it. The state is not stored as such: it follows from the cancel flag, the
 * in-force flag and the two step numbers, so the reader must keep a NULL step number distinct from
 * zero.
 */
#include "DokumanKaydi.h"

#include "platform/db/FbStatement.h"

namespace dokuman
{

DokumanDurumu DokumanKaydi::durumu() const
{
    // The order matters: a cancelled document counts as cancelled even if its in-force flag is
    // still set.
    if (iptal) return DokumanDurumu::IptalEdildi;
    // An empty optional is not equal to -1, so a document in force without a pending step counts
    // as Serbest.
    if (yururluk) return sonrakiSurecNo == -1 ? DokumanDurumu::Yururlukte : DokumanDurumu::Serbest;
    // This tests whether a value is present, not whether it is zero. SURECNO NULL with
    // SONRAKISURECNO 1 gives Beklemede; 1 and 2 give Bekliyor, and so do two NULLs.
    if (!surecNo && sonrakiSurecNo) return DokumanDurumu::Beklemede;
    return DokumanDurumu::Bekliyor;
}

bool DokumanKaydi::islemYapabilir(const QString& sicilNo) const
{
    const auto d = durumu();
    // Without the empty check, a caller with no number would match a row whose SONRAKISICILNO is
    // empty. The stored number was trimmed on reading but the argument is not, so it must come
    // without padding.
    return (d == DokumanDurumu::Bekliyor || d == DokumanDurumu::Beklemede) && !sicilNo.isEmpty() &&
           sonrakiSicilNo == sicilNo;
}

std::optional<DokumanKaydi> dokumanOku(int id, const QString& baglanti)
{
    kivra::db::FbStatement st(
        baglanti,
        QStringLiteral(
            "SELECT ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, REVIZYONTARIHI, "
            "IPTALTARIHI, REVIZYONNO, FORMAT, DOKUMAN, DIAGRAM, SETUP, IMAGE, RESIM, PATH, DOKUMANYOLU, "
            "FILENAME, "
            "VIDEOACIKLAMA, ACIKLAMA, FOTOID, RAPORID, SURECID, RENK, SURECKODU, OZELKODI, OZELKODII, DURUM, "
            "SUREC, SONRAKISUREC, SECENEK, YURURLUK, IPTAL, ISAGODOKUMANI, ISAGOISAKISI, SURECNO, "
            "SONRAKISURECNO, SURECSICILNO, SURECTANIMI, SONRAKISICILNO, SONRAKISURECTANIMI "
            "FROM DOKUMANLAR WHERE ID = ?"),
        kivra::db::Access::ReadOnly);
    // A failed query and a missing row look the same to the caller.
    if (!st.execute({id}) || !st.hasRow()) return std::nullopt;
    // Trims codes and names. The document text, video text and description are read without it, so
    // their outer spaces survive.
    auto t = [&](const char* n) { return st.value(QLatin1String(n)).toString().trimmed(); };
    auto i = [&](const char* n) { return st.value(QLatin1String(n)).toInt(); };
    auto b = [&](const char* n) { return st.value(QLatin1String(n)).toByteArray(); };
    // toInt turns NULL into 0, which would look like a completed step to durumu(); the optional
    // keeps the two apart.
    auto oi = [&](const char* n) -> std::optional<int> {
        const QVariant v = st.value(QLatin1String(n));
        return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
    };
    DokumanKaydi k;
    k.id = i("ID");
    k.dokumanKodu = t("DOKUMANKODU");
    k.dokumanTipi = t("DOKUMANTIPI");
    k.dokumanGrubu = t("DOKUMANGRUBU");
    k.dokumanAdi = t("DOKUMANADI");
    k.yayinTarihi = st.value(QStringLiteral("YAYINTARIHI")).toDate();
    k.revizyonTarihi = st.value(QStringLiteral("REVIZYONTARIHI")).toDate();
    k.iptalTarihi = st.value(QStringLiteral("IPTALTARIHI")).toDate();
    k.revizyonNo = i("REVIZYONNO");
    k.format = i("FORMAT");
    k.dokuman = st.value(QStringLiteral("DOKUMAN")).toString();
    k.diagram = b("DIAGRAM");
    k.setup = b("SETUP");
    k.image = b("IMAGE");
    k.resim = b("RESIM");
    k.path = t("PATH");
    k.dokumanYolu = t("DOKUMANYOLU");
    k.fileName = t("FILENAME");
    k.videoAciklama = st.value(QStringLiteral("VIDEOACIKLAMA")).toString();
    k.aciklama = st.value(QStringLiteral("ACIKLAMA")).toString();
    k.fotoId = i("FOTOID");
    k.raporId = i("RAPORID");
    k.surecId = i("SURECID");
    k.renk = i("RENK");
    k.surecKodu = t("SURECKODU");
    k.ozelKodI = t("OZELKODI");
    k.ozelKodII = t("OZELKODII");
    k.durum = t("DURUM");
    k.surec = t("SUREC");
    k.sonrakiSurec = t("SONRAKISUREC");
    // Flags are true only for exactly 1; NULL reads as 0 and so as false.
    k.secenek = i("SECENEK") == 1;
    k.yururluk = i("YURURLUK") == 1;
    k.iptal = i("IPTAL") == 1;
    k.isagoDokumani = i("ISAGODOKUMANI") == 1;
    k.isagoIsAkisi = i("ISAGOISAKISI") == 1;
    k.surecNo = oi("SURECNO");
    k.sonrakiSurecNo = oi("SONRAKISURECNO");
    k.surecSicilNo = t("SURECSICILNO");
    k.surecTanimi = t("SURECTANIMI");
    k.sonrakiSicilNo = t("SONRAKISICILNO");
    k.sonrakiSurecTanimi = t("SONRAKISURECTANIMI");
    return k;
}

} // namespace dokuman
