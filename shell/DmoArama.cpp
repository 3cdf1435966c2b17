// The lookups of the data module: each a forward to the lookup service of its area.
#include "AltSistemServisi.h"
#include "Dmo.h"
#include "rules/DokumanAramalari.h"
#include "rules/OrganizasyonAramalari.h"

#include "platform/db/StoredProc.h"

// Sets up the lookup layer of the data module and answers lookup calls through it.
// aramaServisleriniKur makes one component holder over the login state and builds both lookup
// services on it. aramaBilesenleriniOlustur then takes procedure components from that holder and
// creates the datasets windows read directly. The forwards reach a service through
// organizasyonAramalari() or dokumanAramalari(), which dereference their pointer without a null
// test, so set-up must run before the first lookup. Kisisel is no plain forward: it runs a
// procedure itself and copies the user's mail settings into Oturum.
OrganizasyonAramalari& TDmo::organizasyonAramalari()
{
    return *organizasyonAramalari_;
}

DokumanAramalari& TDmo::dokumanAramalari()
{
    return *dokumanAramalari_;
}

// The holder is made on first use. Indexing by type adds an empty pointer for a type not seen
// before, and the returned reference lets the caller put the service into that slot; later calls
// with the same type reach the same slot. A shared_ptr<void> keeps the deleter it was created
// with, so the service is still destroyed as its real type.
std::shared_ptr<void>& TDmo::altSistemServisi(const std::type_info& tur)
{
    if (!altSistemServisleri_) altSistemServisleri_ = std::make_unique<AltSistemServisleri>();
    return altSistemServisleri_->servisler[std::type_index(tur)];
}

void TDmo::aramaServisleriniKur()
{
    // The dataset is passed as a function because dtYAZ is still null at this point:
    // aramaBilesenleriniOlustur creates it later, through this same holder. The function reads the
    // member when it is called, so it then returns the dataset of that moment.
    aramaBilesenleri_ = std::make_unique<AramaBilesenleri>(Oturum, [this] { return dtYAZ; });
    // The holder must exist before this line, since both constructors receive it dereferenced. On
    // destruction the order is reversed: the holder is declared first in the class, so it outlives
    // the services made over it.
    organizasyonAramalari_ = std::make_unique<OrganizasyonAramalari>(*aramaBilesenleri_);
    dokumanAramalari_ = std::make_unique<DokumanAramalari>(*aramaBilesenleri_);
}

// Needs the holder from aramaServisleriniKur. The pr_ members store addresses of components that
// arama returns by reference, so they own nothing and must not be deleted through these pointers.
void TDmo::aramaBilesenleriniOlustur()
{
    // The list names the procedure's input parameters; a caller sets its values under these names
    // before exec, as Kisisel does with SK.
    pr_Departman = &aramaBilesenleri_->arama("SP_DEPARTMANTANIMI", {"DK"});
    pr_DokumanFormati = &aramaBilesenleri_->arama("SP_DOKUMANFORMATI", {"DK"});
    pr_RaporDokumanID = &aramaBilesenleri_->arama("SP_RAPORBUL", {"IDX"});
    pr_CariKartBilgi = &aramaBilesenleri_->arama("SP_CARIKARTBILGI", {"CK"});
    pr_Description = &aramaBilesenleri_->arama("SP_STOKDESCRIPTION", {"SK"});
    pr_StokBilgi = &aramaBilesenleri_->arama("SP_STOKKARTBILGISI", {"SK"});
    pr_StokDokumani = &aramaBilesenleri_->arama("SP_STOKDOKUMANKODU", {"SKODU"});
    pr_Imza = &aramaBilesenleri_->arama("PR_PERSONELIMZA", {"SICILNO"});
    pr_GorevBolumSec = &aramaBilesenleri_->arama("PR_PERSONELBOLUMGOREVSEC", {"SICILNO"});
    pr_EgitimYetki = &aramaBilesenleri_->arama("PR_EGITLOKDEGYETKI", {"DM"});
    pr_AdSoyadi = &aramaBilesenleri_->arama("SP_ADISOYADI", {"SICILNO"});
    pr_DokumanAdi = &aramaBilesenleri_->arama("SP_DOKUMANADI", {"DK"});
    pr_DokumanID = &aramaBilesenleri_->arama("SP_DOKUMANID", {"DK"});
    pr_Lokasyon = &aramaBilesenleri_->arama("SP_LOKASYON", {"LK"});
    pr_SiparisToplamSevk = &aramaBilesenleri_->arama("SP_SIPARISTOPLAMSEVK", {"SIPARISID"});
    pr_StokBakiye = &aramaBilesenleri_->arama("SP_STOKBAKIYE", {"SK"});
    pr_YariMamul = &aramaBilesenleri_->arama("SP_YARIMAMUL", {"SK"});

    // Stores only the select text on a new dataset of the pData connection. There is no open call
    // here, so the rows are read when a user of the dataset opens it.
    auto okunur = [this](const QString& sql) {
        auto* ds = new kivra::db::DataSet(this, QStringLiteral("pData"));
        ds->setSelectSql(sql);
        return ds;
    };
    dtKart = okunur(QStringLiteral("SELECT * FROM STOKKART ORDER BY STOKKODU"));
    // Names STOKKODU as the key column for updates; the other updatable datasets below pass just
    // their table.
    dtKart->setUpdateTable(QStringLiteral("STOKKART"), {QStringLiteral("STOKKODU")});
    dtDepoTanim = okunur(QStringLiteral("SELECT DEPOKODU FROM  DEPOTANIMLARI"));
    // This list gets no update table, so it is marked read-only.
    dtDepoTanim->setReadOnly(true);
    dtGorev = okunur(QStringLiteral("SELECT * FROM BILGILENDIRME"));
    dtGorev->setUpdateTable(QStringLiteral("BILGILENDIRME"));
    dtSon = okunur(QStringLiteral("SELECT * FROM SONKULLANILAN"));
    dtSon->setUpdateTable(QStringLiteral("SONKULLANILAN"));
    // From here on the function handed to the component holder returns a dataset instead of null.
    dtYAZ = okunur(QStringLiteral("SELECT * FROM YAZPARAMETRE"));
    dtYAZ->setUpdateTable(QStringLiteral("YAZPARAMETRE"));
    Otomat = okunur(QStringLiteral("SELECT * FROM OTOMATIKSAYILANDIRMA ORDER BY FILEID"));
    // The database itself advances the series numbers on insert, so the program only reads this
    // table. OtomatikNo refreshes it before each preview.
    Otomat->setReadOnly(true);
}

// Releases through the holder but keeps the holder object itself, so the lookup services are still
// built on a live object.
void TDmo::aramaBilesenleriniBirak()
{
    aramaBilesenleri_->birak();
}

QString TDmo::RemoteBul()
{
    return organizasyonAramalari().RemoteBul();
}

QString TDmo::PersonelLokasyonu(const QString& sicilNo)
{
    return organizasyonAramalari().PersonelLokasyonu(sicilNo);
}

QString TDmo::GorevGrupTanimi(const QString& kod)
{
    return organizasyonAramalari().GorevGrupTanimi(kod);
}

QString TDmo::SurecCikti(const QString& kod)
{
    return organizasyonAramalari().SurecCikti(kod);
}

QString TDmo::SurecFaliyet(const QString& kod)
{
    return organizasyonAramalari().SurecFaliyet(kod);
}

QString TDmo::SurecGirdi(const QString& kod)
{
    return organizasyonAramalari().SurecGirdi(kod);
}

QString TDmo::SurecKaynak(const QString& kod)
{
    return organizasyonAramalari().SurecKaynak(kod);
}

QString TDmo::SurecKontrol(const QString& kod)
{
    return organizasyonAramalari().SurecKontrol(kod);
}

QString TDmo::SurecPerformans(const QString& kod)
{
    return organizasyonAramalari().SurecPerformans(kod);
}

QString TDmo::SurecPeriyod(const QString& kod)
{
    return organizasyonAramalari().SurecPeriyod(kod);
}

QString TDmo::SurecProses(const QString& kod)
{
    return organizasyonAramalari().SurecProses(kod);
}

QString TDmo::SurecKritik(const QString& kod)
{
    return organizasyonAramalari().SurecKritik(kod);
}

QString TDmo::SurecGrupTanimi(const QString& kod)
{
    return organizasyonAramalari().SurecGrupTanimi(kod);
}

QString TDmo::PozisyonTanimi(const QString& kod)
{
    return organizasyonAramalari().PozisyonTanimi(kod);
}

QString TDmo::EgitimTanimi(const QString& kod, int idx)
{
    return organizasyonAramalari().EgitimTanimi(kod, idx);
}

QString TDmo::EgitimAdi(const QString& kod)
{
    return organizasyonAramalari().EgitimAdi(kod);
}

QString TDmo::IKATanimi(const QString& kod)
{
    return organizasyonAramalari().IKATanimi(kod);
}

// Document lookups go to dokumanAramalari(), unlike the neighbouring process and training lookups.
QString TDmo::DokumanIDFormat(int dokumanId)
{
    return dokumanAramalari().DokumanIDFormat(dokumanId);
}

QString TDmo::HedefTanimi(const QString& kod)
{
    return organizasyonAramalari().HedefTanimi(kod);
}

int TDmo::SurecID(const QString& surecKodu)
{
    return organizasyonAramalari().SurecID(surecKodu);
}

int TDmo::DokumanID(const QString& dokumanKodu)
{
    return dokumanAramalari().DokumanID(dokumanKodu);
}

QString TDmo::DokumanAdi(const QString& dokumanKodu)
{
    return dokumanAramalari().DokumanAdi(dokumanKodu);
}

int TDmo::Dinlenme(const QDateTime& baslama, const QDateTime& bitis)
{
    return organizasyonAramalari().Dinlenme(baslama, bitis);
}

AdSoyad TDmo::AdSoyadi(const QString& sicilNo)
{
    return organizasyonAramalari().AdSoyadi(sicilNo);
}

DepartmanBilgisi TDmo::DepartmanSicil(const QString& departmanKodu)
{
    return organizasyonAramalari().DepartmanSicil(departmanKodu);
}

SurecSorumluBilgisi TDmo::SurecSorumlu(const QString& surecKodu)
{
    return organizasyonAramalari().SurecSorumlu(surecKodu);
}

QString TDmo::Lokasyon(const QString& lokasyonKodu)
{
    return organizasyonAramalari().Lokasyon(lokasyonKodu);
}

bool TDmo::LokasyonKontrol(const QString& lokasyonKodu, const QString& sicilNo)
{
    return organizasyonAramalari().LokasyonKontrol(lokasyonKodu, sicilNo);
}

bool TDmo::SerbestDokumanDagitim(const QString& tip, const QString& grup, const QString& dokumanKodu,
                                 int dokumanId, int tur)
{
    return dokumanAramalari().SerbestDokumanDagitim(tip, grup, dokumanKodu, dokumanId, tur);
}

// Uses Oturum.KullaniciSicilNo, so the login must have set it. When the procedure fails, the early
// return leaves all mail fields, the password included, at their earlier values.
void TDmo::Kisisel()
{
    auto& p = aramaBilesenleri_->arama("SP_KISISEL", {"SK"});
    p.setParam(QStringLiteral("SK"), Oturum.KullaniciSicilNo);
    if (!p.exec()) return;
    // Texts are cut to a fixed length without a message: a 45-character address keeps its first
    // 40, a shorter one stays whole.
    Oturum.MailGonderen = p.outText(QStringLiteral("MAIL")).left(40);
    Oturum.MailHost = p.outText(QStringLiteral("HOST")).left(40);
    Oturum.MailKullanici = p.outText(QStringLiteral("GIRIS")).left(40);
    // toInt gives 0 when the port is null or not a number.
    Oturum.MailPort = p.out(QStringLiteral("PORT")).toInt();
    Oturum.MailSirketAdi = p.outText(QStringLiteral("SIRKETTANIMI")).left(50);
    Oturum.MailGonderenAdi = p.outText(QStringLiteral("ADSOYAD")).left(35);
    // The password is not an output of SP_KISISEL. MailParolasi fetches it and may move an old
    // table value to the protected store on the way, so loading the settings can also write to the
    // database.
    Oturum.MailParola = MailParolasi(Oturum.KullaniciSicilNo).left(30);
}
