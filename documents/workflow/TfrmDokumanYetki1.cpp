/*
 * Maintains the people and rights behind each type-group variation, together with bulk rights that
 * belong to no variation. Five detail sets follow dtVaryasyon, whose current row is shared by the
 * variation grids on the first two main tabs; dtToplu stands alone. The first detail opens with
 * the window and the others when sayfaAcilirken() sees their tab. New detail rows pass
 * islemeIzinVar(), which saves the variation first, and varyasyondanAktar() uses the same check
 * before it copies rows from another variation.
 */
#include "TfrmDokumanYetki1.h"
#include "DokumanIzgara.h"
#include "KartParcalari.h"
#include "TfrmDokumanTipGrupVaryasyon.h"

#include "organisation/TfrmDepartmanlar.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

using dokuman::VaryasyonDetayi;
using kivra::db::DataSet;
using kivra::widgets::EllipsisDelegate;

namespace
{

// Pasted between the table and the next clause, so the spaces at both ends are needed, and the
// main table must carry the alias X. Being a LEFT JOIN, it keeps rows whose person is not in
// PERSONEL, with empty names.
const QString kKisi = QStringLiteral(" LEFT JOIN PERSONEL P ON P.SICILNO = X.SICILNO ");

// Builds an editable detail set from a table name. For DOKUMANBILGILENDIRME with DOKUMANGRUP the
// query starts with SELECT X.ID, X.DOKUMANTIPI, X.DOKUMANGRUP, X.SICILNO, P.ADI, P.SOYADI FROM
// DOKUMANBILGILENDIRME X, followed by the person join. An extra join must end with a space,
// because WHERE is appended straight after it. The caller still has to tie the set to dtVaryasyon,
// which supplies :DOKUMANTIPI and :DOKUMANGRUBU.
DataSet* detay(QObject* parent, const QString& tablo, const QString& grupSutunu, const QString& sutunlar,
               const QString& ekJoin = {}, const QString& sira = QStringLiteral("X.ID"))
{
    auto* ds = new DataSet(parent);
    const QString select = QStringLiteral("SELECT X.ID, X.DOKUMANTIPI, X.%1, %2 FROM %3 X%4%5")
                               .arg(grupSutunu, sutunlar, tablo, kKisi, ekJoin);
    ds->setSelectSql(select +
                     QStringLiteral("WHERE X.DOKUMANTIPI = :DOKUMANTIPI AND X.%1 = :DOKUMANGRUBU ORDER BY %2")
                         .arg(grupSutunu, sira));
    ds->setRefreshSql(select + QStringLiteral("WHERE X.ID = :ID"));
    ds->setUpdateTable(tablo);
    // The generator's name comes from the table, such as GEN_DOKUMANTASLAKYETKI_ID for
    // DOKUMANTASLAKYETKI, so a table used here needs a generator named that way.
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(tablo));
    return ds;
}

const QPair<QString, QString> kSicil{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")};
const QPair<QString, QString> kAdi{QStringLiteral("ADI"), QStringLiteral("Adı")};
const QPair<QString, QString> kSoyadi{QStringLiteral("SOYADI"), QStringLiteral("Soyadı")};

} // namespace

TfrmDokumanYetki1::TfrmDokumanYetki1(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDokumanYetki1"));
    setWindowTitle(QStringLiteral("Dokuman Yetkilendirme"));

    dtVaryasyon = varyasyonVeriKumesi(this);
    const QString kisiSutunlari = QStringLiteral("X.SICILNO, P.ADI, P.SOYADI");
    // Ordered by SURECNO instead of ID, so the steps appear in their process sequence whatever
    // order they were entered in.
    dtSurec = detay(this, QStringLiteral("DOKUMANSURECLERI"), QStringLiteral("DOKUMANGRUP"),
                    QStringLiteral("X.DEPARTMANKODU, D.DEPARTMANTANIMI, ") + kisiSutunlari +
                        QStringLiteral(", X.SURECNO, X.SUREC"),
                    QStringLiteral("LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = X.DEPARTMANKODU "),
                    QStringLiteral("X.SURECNO"));
    dtBilgi =
        detay(this, QStringLiteral("DOKUMANBILGILENDIRME"), QStringLiteral("DOKUMANGRUP"), kisiSutunlari);
    // Unlike the other four tables this one calls its group column DOKUMANGRUBU, and the
    // varyasyonDetayiYap() call for it has to use the same name. GELECEKTARIH is worked out by the
    // database and not stored: a last update on 1 March with a period of 30 days gives 31 March,
    // and a missing period or date gives no date.
    dtGuncel =
        detay(this, QStringLiteral("DOKUMANGUNCELYETKI"), QStringLiteral("DOKUMANGRUBU"),
              kisiSutunlari + QStringLiteral(", X.GUNCELLEMEPERIYODU, X.SONGUNCELLEMETARIHI, "
                                             "DATEADD(X.GUNCELLEMEPERIYODU DAY TO X.SONGUNCELLEMETARIHI) "
                                             "AS GELECEKTARIH, X.ACIKLAMA"));
    dtTaslak =
        detay(this, QStringLiteral("DOKUMANTASLAKYETKI"), QStringLiteral("DOKUMANGRUP"), kisiSutunlari);
    dtYetki = detay(this, QStringLiteral("DOKUMANYETKILERI"), QStringLiteral("DOKUMANGRUP"),
                    kisiSutunlari + QStringLiteral(", X.TALEP, X.OKUMA, X.YAZDIR"));
    varyasyonDetayiYap(dtSurec, dtVaryasyon, QStringLiteral("DOKUMANGRUP"));
    varyasyonDetayiYap(dtBilgi, dtVaryasyon, QStringLiteral("DOKUMANGRUP"));
    varyasyonDetayiYap(dtGuncel, dtVaryasyon, QStringLiteral("DOKUMANGRUBU"));
    varyasyonDetayiYap(dtTaslak, dtVaryasyon, QStringLiteral("DOKUMANGRUP"));
    varyasyonDetayiYap(dtYetki, dtVaryasyon, QStringLiteral("DOKUMANGRUP"));
    dtToplu = new DataSet(this);
    // No type, group or master here: the bulk rights are one list, independent of the selected
    // variation.
    const QString toplu =
        QStringLiteral("SELECT X.ID, X.SICILNO, P.ADI, P.SOYADI, X.TALEP, X.OKUMA, X.YAZDIR "
                       "FROM DOKUMANTOPLUYETKILERI X") +
        kKisi;
    dtToplu->setSelectSql(toplu + QStringLiteral("ORDER BY X.ID"));
    dtToplu->setRefreshSql(toplu + QStringLiteral("WHERE X.ID = :ID"));
    dtToplu->setUpdateTable(QStringLiteral("DOKUMANTOPLUYETKILERI"));
    dtToplu->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOKUMANTOPLUYETKILERI_ID"));
    dtSurecAdlari = new DataSet(this);
    // The process name is selected twice because the combo is given a key field and a text field;
    // with both the same, SUREC stores the name itself.
    dtSurecAdlari->setSelectSql(QStringLiteral(
        "SELECT SURECTANIMI, SURECTANIMI AS AD FROM DOKUMANSURECTANIMLARI ORDER BY SURECTANIMI"));
    dtSurecAdlari->setReadOnly(true);

    // Toolbar: "Yazıcı" with the report popup, "Ara ve Bul", then "Yardım..." and "Çıkış...".
    raporMenusu = new RaporMenusu(FormKodu, this);
    raporMenusu->setVeriKumeleri({dtVaryasyon, dtSurec, dtBilgi, dtGuncel, dtYetki});
    raporMenusu->baglan(dugmeEkle(QStringLiteral("Yazıcı")));

    const QList<QPair<QString, QString>> varyasyonSutunlari{
        {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
        {QStringLiteral("TIPTANIM"), QStringLiteral("Dokuman Tip Tanımı")},
        {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
        {QStringLiteral("GRUPTANIM"), QStringLiteral("Dokuman Grup Tanımı")}};
    // ds is captured by value because the delegate is called long after the constructor has
    // returned. One list of read-only fields serves the different grids, whichever of them a grid
    // has; these fields are joined or computed, not typed in.
    auto kisiDelegesi = [](kivra::widgets::DataGrid* g, DataSet* ds) {
        g->setFieldDelegate(QStringLiteral("SICILNO"),
                            new EllipsisDelegate([ds](const QModelIndex&) { return personelSec(ds); }, g));
        g->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI"),
                              QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("GELECEKTARIH"),
                              QStringLiteral("TIPTANIM"), QStringLiteral("GRUPTANIM")});
    };
    // Called twice, once for each of the first two main tabs. Both grids sit on dtVaryasyon, so a
    // selection made on one tab holds on the other. The outer lambda may capture by reference as
    // it runs only inside the constructor; the inner ones outlive it and take just this.
    auto varyasyonPaneli = [&](QWidget* ebeveyn) {
        auto p = izgaraPaneli(ebeveyn, dtVaryasyon, varyasyonSutunlari,
                              QStringLiteral("Dokuman Tip-Grup Varyasyonu"));
        p.grid->setReadOnlyFields({QStringLiteral("TIPTANIM"), QStringLiteral("GRUPTANIM")});
        p.grid->setFieldDelegate(
            QStringLiteral("DOKUMANTIPI"),
            new EllipsisDelegate([this](const QModelIndex&) { return tipSec(); }, p.grid));
        p.grid->setFieldDelegate(
            QStringLiteral("DOKUMANGRUBU"),
            new EllipsisDelegate([this](const QModelIndex&) { return grupSec(); }, p.grid));
        return p;
    };
    auto aktarDugmesi = [this](QToolBar* bar, VaryasyonDetayi tur) {
        connect(bar->addAction(QStringLiteral("Diğer Tip-Grup Varyasyonlarından Aktar")), &QAction::triggered,
                this, [this, tur] { varyasyondanAktar(tur); });
    };

    // The order in which tabs are added is relied on by sayfaAcilirken(), which picks the data set
    // by index: main tabs 0 to 2, and detail tabs 0 to 3 for dtSurec, dtBilgi, dtGuncel and
    // dtTaslak.
    anaSayfalar = new QTabWidget(this);
    // "Dokuman Süreci"
    auto* surecSayfasi = new QSplitter(Qt::Vertical, anaSayfalar);
    auto v1 = varyasyonPaneli(surecSayfasi);
    izgaraVaryasyon = v1.grid;
    connect(v1.dugmeler->addAction(QStringLiteral("Dokuman Şablonu Hazırla/Düzenle")), &QAction::triggered,
            this, &TfrmDokumanYetki1::sablonHazirla);
    connect(v1.dugmeler->addAction(QStringLiteral("Tüm Dokuman Tip,Gruplarının Varyasyonlarını Oluştur")),
            &QAction::triggered, this, &TfrmDokumanYetki1::tumVaryasyonlariOlustur);
    auto* kopyala = v1.dugmeler->addAction(QStringLiteral("Şablon Kopyala..."));
    kopyala->setIconText(kopyala->text()); // keeps the dots on the button
    connect(kopyala, &QAction::triggered, this, &TfrmDokumanYetki1::sablonKopyala);
    surecSayfasi->addWidget(v1.panel);
    detaySayfalar = new QTabWidget(surecSayfasi);
    auto s = izgaraPaneli(detaySayfalar, dtSurec,
                          {{QStringLiteral("DEPARTMANKODU"), QStringLiteral("Departman Kodu")},
                           {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman Tanımı")},
                           kSicil,
                           kAdi,
                           kSoyadi,
                           {QStringLiteral("SURECNO"), QStringLiteral("Süreç Sıra No")},
                           {QStringLiteral("SUREC"), QStringLiteral("Süreç")}});
    izgaraSurec = s.grid;
    kisiDelegesi(s.grid, dtSurec);
    s.grid->setFieldDelegate(
        QStringLiteral("DEPARTMANKODU"),
        new EllipsisDelegate([this](const QModelIndex&) { return departmanSec(); }, s.grid));
    s.grid->setFieldDelegate(QStringLiteral("SUREC"),
                             new kivra::widgets::LookupComboDelegate(
                                 dtSurecAdlari, QStringLiteral("SURECTANIMI"), QStringLiteral("AD"), s.grid));
    aktarDugmesi(s.dugmeler, VaryasyonDetayi::Surecler);
    detaySayfalar->addTab(s.panel, QStringLiteral("Yürürlüğe Girme Süreci"));
    auto b = izgaraPaneli(detaySayfalar, dtBilgi, {kSicil, kAdi, kSoyadi},
                          QStringLiteral("Dokuman Bilgilendirilecek Personel"));
    izgaraBilgi = b.grid;
    kisiDelegesi(b.grid, dtBilgi);
    aktarDugmesi(b.dugmeler, VaryasyonDetayi::Bilgilendirme);
    detaySayfalar->addTab(b.panel, QStringLiteral("Bilgilendirme"));
    auto g = izgaraPaneli(detaySayfalar, dtGuncel,
                          {kSicil,
                           kAdi,
                           kSoyadi,
                           {QStringLiteral("GUNCELLEMEPERIYODU"), QStringLiteral("Güncel. Periyodu (Gün)")},
                           {QStringLiteral("SONGUNCELLEMETARIHI"), QStringLiteral("Son Güncel. Tarihi")},
                           {QStringLiteral("GELECEKTARIH"), QStringLiteral("Gelecek Güncel. Tarihi")},
                           {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                          QStringLiteral("Dokuman Güncelleme Yetkilileri"));
    izgaraGuncel = g.grid;
    kisiDelegesi(g.grid, dtGuncel);
    aktarDugmesi(g.dugmeler, VaryasyonDetayi::GuncelTakip);
    detaySayfalar->addTab(g.panel, QStringLiteral("Güncelleme Takip"));
    auto t = izgaraPaneli(detaySayfalar, dtTaslak, {kSicil, kAdi, kSoyadi},
                          QStringLiteral("Taslak Dokumanlara Yorum Yapacaklar"));
    izgaraTaslak = t.grid;
    kisiDelegesi(t.grid, dtTaslak);
    aktarDugmesi(t.dugmeler, VaryasyonDetayi::Taslak);
    detaySayfalar->addTab(t.panel, QStringLiteral("Taslak Dokuman"));
    surecSayfasi->addWidget(detaySayfalar);
    anaSayfalar->addTab(surecSayfasi, QStringLiteral("Dokuman Süreci"));

    // "Dokuman Yetkilendirme"
    auto* yetkiSayfasi = new QSplitter(Qt::Vertical, anaSayfalar);
    auto v2 = varyasyonPaneli(yetkiSayfasi);
    izgaraVaryasyon2 = v2.grid;
    yetkiSayfasi->addWidget(v2.panel);
    auto y = izgaraPaneli(yetkiSayfasi, dtYetki,
                          {kSicil,
                           kAdi,
                           kSoyadi,
                           {QStringLiteral("TALEP"), QStringLiteral("Revizyon Talep")},
                           {QStringLiteral("OKUMA"), QStringLiteral("Okuma")},
                           {QStringLiteral("YAZDIR"), QStringLiteral("Yazıcı")}},
                          QStringLiteral("Dokuman Tipi Bazında Yetkilendirme"));
    izgaraYetki = y.grid;
    kisiDelegesi(y.grid, dtYetki);
    y.grid->setCheckFields({QStringLiteral("TALEP"), QStringLiteral("OKUMA"), QStringLiteral("YAZDIR")});
    aktarDugmesi(y.dugmeler, VaryasyonDetayi::Yetkiler);
    yetkiSayfasi->addWidget(y.panel);
    anaSayfalar->addTab(yetkiSayfasi, QStringLiteral("Dokuman Yetkilendirme"));

    // "Toplu Dokuman Yetkilendirme"
    auto tp = izgaraPaneli(anaSayfalar, dtToplu,
                           {kSicil,
                            kAdi,
                            kSoyadi,
                            {QStringLiteral("TALEP"), QStringLiteral("Talep")},
                            {QStringLiteral("OKUMA"), QStringLiteral("Okuman")},
                            {QStringLiteral("YAZDIR"), QStringLiteral("Yazdır")}},
                           QStringLiteral("Dokuman Toplu Yetkilendirme"));
    izgaraToplu = tp.grid;
    kisiDelegesi(tp.grid, dtToplu);
    tp.grid->setCheckFields({QStringLiteral("TALEP"), QStringLiteral("OKUMA"), QStringLiteral("YAZDIR")});
    anaSayfalar->addTab(tp.panel, QStringLiteral("Toplu Dokuman Yetkilendirme"));

    araVeBulEkle(izgaraVaryasyon);
    govde()->addWidget(anaSayfalar, 1);
    // Connected after the tabs are in place: a tab widget emits currentChanged when it gets its
    // first tab, which would otherwise open data sets while the window is still being built.
    connect(anaSayfalar, &QTabWidget::currentChanged, this, &TfrmDokumanYetki1::sayfaAcilirken);
    connect(detaySayfalar, &QTabWidget::currentChanged, this, &TfrmDokumanYetki1::sayfaAcilirken);
    resize(1100, 700);
}

void TfrmDokumanYetki1::seciliVaryasyon(QString* tip, QString* grup) const
{
    *tip = dtVaryasyon->text(QStringLiteral("DOKUMANTIPI")).trimmed();
    *grup = dtVaryasyon->text(QStringLiteral("DOKUMANGRUBU")).trimmed();
}

void TfrmDokumanYetki1::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    dtVaryasyon->open();
    dtSurecAdlari->open();
    // The first detail tab's set is opened by hand, since the blocked signals below keep
    // sayfaAcilirken() from running when the tabs go back to 0.
    detayiAc(dtSurec);
    const QSignalBlocker b1(anaSayfalar), b2(detaySayfalar);
    anaSayfalar->setCurrentIndex(0);
    detaySayfalar->setCurrentIndex(0);
}

void TfrmDokumanYetki1::kapanirken()
{
    // The details come before dtVaryasyon in the list, so none is left following a closed master.
    for (auto* ds : {dtSurec, dtBilgi, dtGuncel, dtTaslak, dtYetki, dtToplu, dtSurecAdlari, dtVaryasyon})
        ds->close();
}

bool TfrmDokumanYetki1::varyasyonuKaydet()
{
    return !dtVaryasyon->isEditing() || kivra::db::postAlone(dtVaryasyon);
}

void TfrmDokumanYetki1::sayfaAcilirken()
{
    // Leaving the variation tab saves a variation being written; a tab's rows are read when first shown.
    varyasyonuKaydet();
    if (anaSayfalar->currentIndex() == 0) {
        DataSet* detaylar[] = {dtSurec, dtBilgi, dtGuncel, dtTaslak};
        // Same order as the tabs were added: index 2 opens dtGuncel. qBound() turns -1, a tab
        // widget's value for no page, into 0 and keeps the index inside the array.
        detayiAc(detaylar[qBound(0, detaySayfalar->currentIndex(), 3)]);
    } else if (anaSayfalar->currentIndex() == 1) {
        detayiAc(dtYetki);
    } else {
        dtToplu->open();
    }
}

bool TfrmDokumanYetki1::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // Variations and bulk rights are exempt because they hang on no other row; the detail sets
    // need a variation to take their type and group from.
    if (operation == DataSet::Operation::Insert && dataSet != dtVaryasyon && dataSet != dtToplu) {
        // A detail row belongs to a saved variation.
        if (!varyasyonuKaydet()) return false;
        // Checked after the save, as that settles the current row. A row with an empty type counts
        // as no selection.
        if (dtVaryasyon->currentRow() < 0 || dtVaryasyon->text(QStringLiteral("DOKUMANTIPI")).isEmpty()) {
            Dmo->ui().information(QStringLiteral("Lütfen Önce Bir Dokuman Tip-Grup Varyasyonu Seçiniz..."));
            return false;
        }
    }
    return true;
}

void TfrmDokumanYetki1::varyasyondanAktar(VaryasyonDetayi tur)
{
    if (tur == VaryasyonDetayi::Taslak) return;
    // Kinds not named in the chain end at dtYetki, so a new kind needs its own branch.
    DataSet* hedefVeri = tur == VaryasyonDetayi::Surecler        ? dtSurec
                         : tur == VaryasyonDetayi::Bilgilendirme ? dtBilgi
                         : tur == VaryasyonDetayi::GuncelTakip   ? dtGuncel
                                                                 : dtYetki;
    auto* secici = Dmo->form<TfrmDokumanTipGrupVaryasyon>();
    yetkiyleAc(secici);
    if (secici->SecimOK != 1) return;
    // Brings the insert rules to the copy: permission, a saved variation and a current row with a
    // type. The target read below relies on that row.
    if (!islemeIzinVar(hedefVeri, DataSet::Operation::Insert)) return;
    if (!kivra::db::postAlone(hedefVeri)) return;
    dokuman::Varyasyon hedef;
    seciliVaryasyon(&hedef.tip, &hedef.grup);
    QString hata;
    if (dokuman::varyasyondanAktar(tur, {secici->DokumanTipi, secici->DokumanGrubu}, hedef, &hata) < 0)
        Dmo->ui().error(hata);
    detayiAc(hedefVeri);
    // The copy receives no data set, so its rows show only after a fresh read; this runs after an
    // error too.
    hedefVeri->refresh();
}

void TfrmDokumanYetki1::tumVaryasyonlariOlustur()
{
    if (!islemeIzinVar(dtVaryasyon, DataSet::Operation::Insert)) return;
    // Saved explicitly because islemeIzinVar() skips its saving step when the set is dtVaryasyon
    // itself.
    if (!varyasyonuKaydet()) return;
    kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_DOKTIPGRUP"), {});
    if (!kivra::db::inUnit(QStringLiteral("pData"), [&p] { return p.exec(); })) {
        Dmo->ui().error(p.lastError());
        return;
    }
    // The procedure works in the database past dtVaryasyon, so the set has to be read again.
    dtVaryasyon->refresh();
}

void TfrmDokumanYetki1::sablonHazirla()
{
    if (!varyasyonuKaydet()) return;
    QString tip, grup;
    seciliVaryasyon(&tip, &grup);
    // A template needs both codes; they are read after the save, so a variation just typed in
    // counts.
    if (tip.isEmpty() || grup.isEmpty()) {
        Dmo->ui().information(QStringLiteral("Lütfen geçerli bir Dokuman Tipi,Varyasyonu tanımlayınız..."));
        return;
    }
    // The form is looked up by its name, so no header of it is needed here; when the name is not
    // registered the action ends without a message.
    if (!Dmo->formlar().contains(QStringLiteral("TfrmSablonUu"))) return;
    if (auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmSablonUu"))))
        yetkiyleAc(w);
}

void TfrmDokumanYetki1::sablonKopyala()
{
    if (!Dmo->formlar().contains(QStringLiteral("TfrmSablonKopyala"))) return;
    if (auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmSablonKopyala"))))
        yetkiyleAc(w);
}

QString TfrmDokumanYetki1::tipSec()
{
    // The namespace is needed: a plain tipSec() here would call this member again without end.
    const auto tip = dokuman::tipSec();
    if (!tip || !dtVaryasyon->edit()) return {};
    dtVaryasyon->setValue(QStringLiteral("DOKUMANTIPI"), *tip);
    return *tip;
}

QString TfrmDokumanYetki1::grupSec()
{
    const auto grup = dokuman::grupSec();
    if (!grup || !dtVaryasyon->edit()) return {};
    dtVaryasyon->setValue(QStringLiteral("DOKUMANGRUBU"), *grup);
    return *grup;
}

QString TfrmDokumanYetki1::departmanSec()
{
    // A department is written into an existing process step, so the set must be open and on a row
    // before the picker appears.
    if (!dtSurec->isOpen() || dtSurec->currentRow() < 0) return {};
    auto* secici = Dmo->form<TfrmDepartmanlar>();
    secici->GirisModu = TfrmDepartmanlar::Secici;
    yetkiyleAc(secici);
    if (secici->SecimOK != 1 || !dtSurec->edit()) return {};
    // Picking a department replaces the person of the step too, with the one the picker returns.
    // The names are set beside the codes so the row shows them at once, though they come from
    // joined tables.
    dtSurec->setValue(QStringLiteral("DEPARTMANKODU"), secici->DepartmanKodu);
    dtSurec->setValue(QStringLiteral("DEPARTMANTANIMI"), secici->DepartmanTanimi);
    dtSurec->setValue(QStringLiteral("SICILNO"), secici->SicilNo);
    dtSurec->setValue(QStringLiteral("ADI"), secici->Adi);
    dtSurec->setValue(QStringLiteral("SOYADI"), secici->Soyadi);
    return secici->DepartmanKodu;
}
