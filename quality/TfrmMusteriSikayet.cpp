/*
 * Records customer complaints on a ten-section card, with tabs for responsibles, repeats,
 * attachments and a list of complaints. dtSikayet is the master: card and list share its current
 * row, the code rows and web attachments follow it by master link, and the other details are
 * reloaded by hand with its ID. sikayetDegisti() runs when the row changes and works out acik_,
 * which opens or closes sections 2 to 10 and is also asked by denetim_ and islemeIzinVar().
 * Pickers write through secimYaz(), and dofBaslat() passes the saved complaint to the corrective
 * action window.
 */
#include "TfrmMusteriSikayet.h"
#include "DofAkisServisi.h"
#include "DofPencereParcalari.h"
#include "EkipmanParcalari.h"
#include "KaliteSecimleri.h"
#include "KaliteServisleri.h"
#include "TfrmDuzelticiFaaliyet.h"
#include "rules/DofMail.h"

#include "platform/db/TransactionScope.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <vector>

using kivra::db::DataSet;

namespace
{
// The outer trim removes the joining space when one part is empty: "Ali" with no surname gives
// "Ali", and two empty parts give an empty string.
QString sikayetAdiSoyadi(const AdSoyad& ad)
{
    return QString(ad.Adi.trimmed() + QLatin1Char(' ') + ad.Soyadi.trimmed()).trimmed();
}

// Does in SQL what sikayetAdiSoyadi() does in memory, for the table alias given. COALESCE is
// needed because joining text to a null gives null in SQL, so a missing surname, or a left join
// without a match, would otherwise lose the whole name.
QString sikayetAdSoyad(const char* tablo)
{
    return QStringLiteral("TRIM(COALESCE(TRIM(%1.ADI), '') || ' ' || COALESCE(TRIM(%1.SOYADI), ''))")
        .arg(QLatin1String(tablo));
}

// The complaint with the names and texts it shows, read in the one query.
const QString kSikayet =
    QStringLiteral(
        "SELECT S.*, %1 AS KAYITADISOYADI, %2 AS DEGERLENDIRENADISOYADI, %3 AS YONLENDIRILENADISOYADI, "
        "K.STOKCINSI, C.UNVANI AS MUSTERIADI, L.LOKASYONTANIMI, HA.ANAHIZMETTANIMI, HD.DETAYHIZMETTANIMI, "
        "D.DEPARTMANTANIMI, HK.HATAKAYNAKTANIMI, KT.SIKAYETKONUTANIMI FROM DOFMUSTERISIKAYETI S "
        "LEFT JOIN PERSONEL PK ON PK.SICILNO = S.KAYITSICILNO "
        "LEFT JOIN PERSONEL PD ON PD.SICILNO = S.DEGERLENDIRENSICILNO "
        "LEFT JOIN PERSONEL PY ON PY.SICILNO = S.YONLENDIRILENSICILNO "
        "LEFT JOIN STOKKART K ON K.STOKKODU = S.STOKKODU LEFT JOIN CARIKART C ON C.HESAPKODU = S.MUSTERIKODU "
        "LEFT JOIN LOKASYON L ON L.LOKASYONKODU = S.LOKASYONKODU "
        "LEFT JOIN HIZMETANA HA ON HA.ANAHIZMETKODU = S.ANAHIZMETKODU "
        "LEFT JOIN HIZMETDETAY HD ON HD.ANAHIZMETKODU = S.ANAHIZMETKODU AND HD.DETAYHIZMETKODU = "
        "S.DETAYHIZMETKODU LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = S.DEPARTMANKODU "
        "LEFT JOIN MUSSIKHATAKAYNAKTANIM HK ON HK.HATAKAYNAKKODU = S.HATAKAYNAKKODU "
        "LEFT JOIN MUSTERISIKAYETKONUTANIMLARI KT ON KT.SIKAYETKONUKODU = S.ANASIKAYETKODU")
        .arg(sikayetAdSoyad("PK"), sikayetAdSoyad("PD"), sikayetAdSoyad("PY"));

// The fields of sections 2 to 10: all of them are open or closed together (item 20).
QHash<QString, int> sikayetAlanBolumleri()
{
    // Maps a column name to the item number that sikayetDegisti() passes to sectionEnabled(). The
    // names must match the columns letter for letter, unusual spellings included. Fields of
    // section 1, such as LOKASYONKODU or SIKAYETTURU, are left out and so belong to no closed
    // section.
    QHash<QString, int> h;
    for (const char* a : {"STOKKODU",
                          "PARTINO",
                          "URUNHIZMETTARIHI",
                          "SIKAYETDETAYI",
                          "ANAHIZMETKODU",
                          "DETAYHIZMETKODU",
                          "HIZMETSERINO",
                          "HIZMETZAMANI",
                          "ANASIKAYETKODU",
                          "DEGERLENDIRENSICILNO",
                          "DEGERLENDIRMETARIHI",
                          "DUZELTICIFAALIYETGEREKLI",
                          "YONLENDIRILENSICILNO",
                          "DEGERLENDIRMEACIKLAMA",
                          "DEPARTMANKODU",
                          "MUSTERIKODU",
                          "EVRAKNO",
                          "MUSTERIYETKILIADI",
                          "MUSTERIYESTKILISOYADI",
                          "MUSTERIYETKILIMAIL",
                          "SIKAYETCININADI",
                          "SIKAYETCININSOYADI",
                          "SIKAYETCININMAILI",
                          "SIKAYETCININKIMLIKNO",
                          "SIKAYETCININTELEFONU",
                          "YANITBEKLEMETARIHI",
                          "YANITLAMATARIHI",
                          "SIKAYETYOLU",
                          "MUSTERINOTU",
                          "IDENTIFICATION",
                          "ALFAIDENDIFICATION",
                          "OZELKODI",
                          "OZELKODII",
                          "OZELKODIII",
                          "BILDIRIMKAYNAGI",
                          "HATAKAYNAKKODU",
                          "ACILONCELIKLI",
                          "DUZELTMEISTENIYOR",
                          "TEKRARLAYANSORUN",
                          "ENGELLIYOLCU",
                          "GENELACIKLAMA_1",
                          "GENELACIKLAMA_2",
                          "GENELACIKLAMA_3",
                          "OK",
                          "SONUCTARIHI",
                          "SONUCACIKLAMA",
                          "DAHAONCEVAR",
                          "DAHONCEKISIKAYETNO",
                          "SIKAYETGRUPACIKLAMA",
                          "SIKAYETCOZUMLEMEACIKLAMA",
                          "AKSIYONACIKLAMA"})
        h.insert(QLatin1String(a), 20);
    return h;
}

// A code row of a complaint (group, solution or action) with the text of its code.
DataSet* sikayetKodSatirlari(QObject* parent, const char* tablo, const char* kod, const char* tanimTablo,
                             const char* tanimSutunlari)
{
    // %1 is the row table, %2 the code column that both tables share, %3 the code table and %4 the
    // text columns to show. For the solutions this gives SELECT R.*, T.COZUMTANIMI FROM
    // DOFMUSCOZUM R LEFT JOIN DOFMUSCOZUMTANIM T ON T.COZUMKODU = R.COZUMKODU. The left join keeps
    // a row whose code is not in the code table; its text is then null.
    auto* ds = ekipman::tabloVerisi(
        parent,
        QStringLiteral("SELECT R.*, %4 FROM %1 R LEFT JOIN %3 T ON T.%2 = R.%2 WHERE R.DOFMUSTERIID = :ID "
                       "ORDER BY R.ID")
            .arg(QLatin1String(tablo), QLatin1String(kod), QLatin1String(tanimTablo),
                 QLatin1String(tanimSutunlari)),
        QLatin1String(tablo));
    return ds;
}
} // namespace

// Builds the datasets first, because the card, the navigators and the grids bind to them, then the
// pages and tabs. The handlers for a change of complaint are connected last, since they use the
// section boxes and the other objects made on the way.
TfrmMusteriSikayet::TfrmMusteriSikayet(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMusteriSikayet"));
    setWindowTitle(QStringLiteral("Müşteri Şikayetleri"));

    dtSikayet = new DataSet(this);
    // kSikayet ends after its joins, so each use can append its own WHERE or ORDER BY.
    dtSikayet->setSelectSql(kSikayet + QStringLiteral(" ORDER BY S.ID"));
    // Rereads one complaint with the same joins, so that its names and texts are renewed together
    // with its own columns.
    dtSikayet->setRefreshSql(kSikayet + QStringLiteral(" WHERE S.ID = :ID"));
    // Only the complaint's own table is written; the joined names and texts in the query are for
    // display.
    dtSikayet->setUpdateTable(QStringLiteral("DOFMUSTERISIKAYETI"), {QStringLiteral("ID")});
    dtSikayet->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOFMUSTERISIKAYETI_ID"));

    // The complaint's ID feeds the :ID parameter of the details that are linked to it.
    const QHash<QString, QString> usteBagli{{QStringLiteral("ID"), QStringLiteral("ID")}};
    dtGruplar = sikayetKodSatirlari(this, "DOFMUSSIKGRUP", "SIKAYETKODU", "DOFMUSSIKGRUPTANIM",
                                    "T.SIKAYETTANIMI, T.DOF");
    dtCozumler = sikayetKodSatirlari(this, "DOFMUSCOZUM", "COZUMKODU", "DOFMUSCOZUMTANIM", "T.COZUMTANIMI");
    dtAksiyonlar =
        sikayetKodSatirlari(this, "DOFMUSAKSIYON", "AKSIYONKODU", "DOFMUSAKSIYONTANIM", "T.AKSIYONTANIMI");
    for (DataSet* ds : {dtGruplar, dtCozumler, dtAksiyonlar}) {
        ds->setMaster(dtSikayet, usteBagli);
        // The new row is tied to the complaint here. The ID is there to copy because
        // islemeIzinVar() lets a row be added only once the complaint is saved.
        connect(ds, &DataSet::newRecord, this, [this, ds] {
            ds->setValue(QStringLiteral("DOFMUSTERIID"), dtSikayet->value(QStringLiteral("ID")));
        });
    }
    // A typed or picked code shows its text (and a group its "DÖF?" flag).
    connect(dtGruplar, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // The handler itself writes two other fields, so this check also keeps it from answering
        // its own changes.
        if (alan != QLatin1String("SIKAYETKODU")) return;
        // Starts at 0, so the flag is cleared when the lookup leaves it untouched, instead of
        // keeping the value of the previous code.
        int dof = 0;
        dtGruplar->setValue(QStringLiteral("SIKAYETTANIMI"),
                            kaliteAramalari().SikayetGrupTanimi(dtGruplar->text(alan).trimmed(), &dof));
        dtGruplar->setValue(QStringLiteral("DOF"), dof);
    });
    connect(dtCozumler, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("COZUMKODU"))
            dtCozumler->setValue(QStringLiteral("COZUMTANIMI"),
                                 kaliteAramalari().SikayetCozumTanimi(dtCozumler->text(alan).trimmed()));
    });
    connect(dtAksiyonlar, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("AKSIYONKODU"))
            dtAksiyonlar->setValue(QStringLiteral("AKSIYONTANIMI"), kaliteAramalari().SikayetAksiyonTanimi(
                                                                        dtAksiyonlar->text(alan).trimmed()));
    });
    dtSorumlular = ekipman::tabloVerisi(
        this,
        QStringLiteral("SELECT R.*, P.ADI, P.SOYADI, T.SIKAYETTANIMI FROM DOFMUSTERSIKSORUMLU R LEFT JOIN "
                       "PERSONEL P ON P.SICILNO = R.SICILNO LEFT JOIN DOFMUSPERSONELSIKAYETTANIMI T ON "
                       "T.SIKAYETKODU = R.SIKAYETKODU WHERE R.SIKAYETID = :ID ORDER BY R.ID"),
        QStringLiteral("DOFMUSTERSIKSORUMLU"));
    dtTekrarlar = ekipman::tabloVerisi(
        this, QStringLiteral("SELECT * FROM DOFMUSSIKTEKRARI WHERE SIKAYETID = :ID ORDER BY ID"),
        QStringLiteral("DOFMUSSIKTEKRARI"));
    // Unlike the code rows, these two have no master link. sekmeAcildi() opens them when their tab
    // is first shown, and sikayetDegisti() reloads them while they are open, so a complaint can be
    // browsed without reading them.
    for (DataSet* ds : {dtSorumlular, dtTekrarlar}) {
        // 0 stands for "no complaint" until one of those two methods sets the real ID.
        ds->setParam(QStringLiteral("ID"), 0);
        // Who wrote a row comes from the login, when from the server (the insert trigger).
        connect(ds, &DataSet::newRecord, this, [this, ds] {
            ds->setValue(QStringLiteral("SIKAYETID"), dtSikayet->value(QStringLiteral("ID")));
            ds->setValue(QStringLiteral("KAYITSICILNO"), Dmo->Oturum.KullaniciSicilNo);
        });
    }
    // The name and the complaint text come from joins that run only when the rows are read, so
    // they are filled in here as soon as their code changes. Each code touches only its own texts.
    connect(dtSorumlular, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("SICILNO")) {
            const AdSoyad ad = Dmo->AdSoyadi(dtSorumlular->text(alan).trimmed());
            dtSorumlular->setValue(QStringLiteral("ADI"), ad.Adi);
            dtSorumlular->setValue(QStringLiteral("SOYADI"), ad.Soyadi);
        } else if (alan == QLatin1String("SIKAYETKODU")) {
            dtSorumlular->setValue(QStringLiteral("SIKAYETTANIMI"), kaliteAramalari().PersonelSikayetTanimi(
                                                                        dtSorumlular->text(alan).trimmed()));
        }
    });
    dtEkler = ekipman::tabloVerisi(
        this,
        QStringLiteral("SELECT ID, MUSTERISIKAYETID, EKTANIMI, EK FROM DOFMUSEKLER WHERE "
                       "MUSTERISIKAYETID = :ID ORDER BY ID"),
        QStringLiteral("DOFMUSEKLER"));
    // Also without a master link: the attachments are read only when ekleriAc() asks for them, and
    // sikayetDegisti() closes them again when the complaint changes.
    dtEkler->setParam(QStringLiteral("ID"), 0);
    connect(dtEkler, &DataSet::newRecord, this, [this] {
        dtEkler->setValue(QStringLiteral("MUSTERISIKAYETID"), dtSikayet->value(QStringLiteral("ID")));
    });
    dtWebEkleri = new DataSet(this);
    dtWebEkleri->setSelectSql(
        QStringLiteral(
            "SELECT W.*, %1 AS ADISOYADI FROM MUSTERISIKAYETWEBEKLERI W LEFT JOIN PERSONEL P ON P.SICILNO = "
            "W.EKLEYENSICILNO WHERE W.DOFID = :ID ORDER BY W.ID")
            .arg(sikayetAdSoyad("P")));
    // These rows are only shown here, and double-clicking one merely points the user to the web.
    dtWebEkleri->setReadOnly(true);
    dtWebEkleri->setMaster(dtSikayet, usteBagli);

    // Report datasets two to five: the actions, the solutions, the groups and the complaint.
    raporMenusu = raporMenusuEkle({nullptr, dtAksiyonlar, dtCozumler, dtGruplar, dtSikayet});
    auto* dof = dugmeEkle(QStringLiteral("Düzeltici Faliyeti Başlat"));
    connect(dof, &QAction::triggered, this, &TfrmMusteriSikayet::dofBaslat);
    auto* web = dugmeEkle(QStringLiteral("WEB üzerindeki kayda git..."));
    // The address is worked out at the click, so it belongs to the complaint that is current then.
    connect(web, &QAction::triggered, this, [this] { dofpencere::portalaGit(webAdresi()); });

    // The editors bound to the card work on the current row of dtSikayet, the same dataset the
    // list tab shows. Moving in the list therefore moves the card too.
    kart_ = new kivra::widgets::CardBinding(dtSikayet, this);
    gezgin_ = kayitGezgini(nullptr, dtSikayet);
    connect(dtSikayet, &DataSet::posted, this,
            [] { Dmo->Mesaj(QStringLiteral("Müşteri Şikayet Verileri Kayıt Edilmiştir..")); });

    auto* sayfa = new QWidget;
    auto* duzen = new QGridLayout(sayfa);
    duzen->setContentsMargins(4, 4, 4, 4);
    // Layout helpers needed only while the page is built. Holding them by pointer keeps b1 to b7
    // valid while the vector grows; a vector of the objects themselves could move them. They are
    // destroyed at the end of the constructor, while the widgets live on with their parents.
    std::vector<std::unique_ptr<ekipman::Alanlar>> alanlar;
    // Makes a section box and records it in bolumler_ under its number. sikayetDegisti() finds the
    // boxes there by number, so a section from 2 to 10 must be registered before that method first
    // runs.
    auto bolum = [&](int no, const QString& baslik, int satir, int sutun, int genislik = 1) {
        auto* k = new QGroupBox(baslik, sayfa);
        duzen->addWidget(k, satir, sutun, 1, genislik);
        bolumler_.insert(no, k);
        alanlar.push_back(std::make_unique<ekipman::Alanlar>(k, kart_));
        return alanlar.back().get();
    };
    // A bound box the user can neither type in nor reach with the Tab key; its value changes only
    // through code, such as a picker or the defaults of a new complaint.
    auto salt = [&](const QString& alan) {
        auto* e = kart_->bind(new QLineEdit, alan);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // The box may grow 20 pixels beyond its minimum: the default gives 44 to 64, and the 90 used
    // beside the code rows gives 90 to 110.
    auto metin = [&](const QString& alan, int yukseklik = 44) {
        auto* e = kart_->bind(new QPlainTextEdit, alan);
        e->setMinimumHeight(yukseklik);
        e->setMaximumHeight(yukseklik + 20);
        return e;
    };
    // A code with its text and its picker.
    auto kod = [&](const QString& alan, const QString& metinAlani, std::function<void()> sec) {
        // The code cannot be typed, only picked, so code and text change together. An empty
        // metinAlani leaves out the text box, and an empty sec leaves out the button, which makes
        // the field display-only.
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto* k = salt(alan);
        k->setMaximumWidth(100);
        h->addWidget(k);
        if (!metinAlani.isEmpty()) h->addWidget(salt(metinAlani), 1);
        if (!sec) return w;
        auto* d = ucNoktaDugmesi(w);
        connect(d, &QToolButton::clicked, this, std::move(sec));
        h->addWidget(d);
        return w;
    };
    // A button's id is its place in the list, for example Dış 0 and İç 1, and the id is what links
    // the button to the field. Changing the order of the texts would change the meaning of
    // complaints already stored.
    auto radyo = [&](const QStringList& secenekler, const QString& alan) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto* grup = new QButtonGroup(w);
        for (int i = 0; i < secenekler.size(); ++i) {
            auto* r = new QRadioButton(secenekler[i]);
            grup->addButton(r, i);
            l->addWidget(r);
        }
        l->addStretch();
        kart_->bindRadio(grup, alan);
        return w;
    };
    auto isaret = [&](const QString& baslik, const QString& alan) {
        return kart_->bind(new QCheckBox(baslik), alan);
    };
    // The field name is captured by copy because the click comes long after the constructor's
    // locals are gone. personelSec() uses it to decide which name field goes with the number.
    auto kisi = [&](const QString& alan, const QString& adAlani) {
        return kod(alan, adAlani, [this, alan] { personelSec(alan); });
    };

    // 1
    auto* b1 = bolum(1, QStringLiteral("1.Müşteri Şikayetini"), 0, 0);
    // The recorder is the login's: no picker.
    b1->ekle(QStringLiteral("Kayıt Eden"),
             kod(QStringLiteral("KAYITSICILNO"), QStringLiteral("KAYITADISOYADI"), {}));
    b1->ekle(QStringLiteral("Kayıt Zamanı"), salt(QStringLiteral("KAYITZAMANI")));
    b1->ekle(QStringLiteral("Lokasyon"), kod(QStringLiteral("LOKASYONKODU"), QStringLiteral("LOKASYONTANIMI"),
                                             [this] { lokasyonSec(); }));
    b1->ekle(QStringLiteral("Şikayet Türü"),
             radyo({QStringLiteral("Dış"), QStringLiteral("İç")}, QStringLiteral("SIKAYETTURU")));
    b1->ekle(QStringLiteral("Şikayet Tipi"),
             radyo({QStringLiteral("Doğrudan"), QStringLiteral("Dolaylı")}, QStringLiteral("SIKAYETTIPI")));
    b1->tarih(QStringLiteral("Bildirme Tarihi"), QStringLiteral("BILDIRMETARIHI"));
    // Display-only: the link to the action is written by the action window, and dofBaslat()
    // rereads the complaint afterwards to show it.
    b1->ekle(QStringLiteral("DÖF Rapor No"), salt(QStringLiteral("DOFRAPORNO")));

    // 2
    auto* b2 = bolum(2, QStringLiteral("2.Şikayet ile ilgili Ürün/Hizmet Tanımı"), 0, 1);
    b2->ekle(QStringLiteral("Stok"),
             kod(QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"), [this] { stokSec(); }));
    b2->yazi(QStringLiteral("Parti No"), QStringLiteral("PARTINO"));
    b2->tarih(QStringLiteral("Ürün/Hizmet Tarihi"), QStringLiteral("URUNHIZMETTARIHI"));
    // Main and detail service open the same picker, because a detail code is only meaningful
    // together with its main code: the join to HIZMETDETAY uses both.
    b2->ekle(QStringLiteral("Ana Hizmet"), kod(QStringLiteral("ANAHIZMETKODU"),
                                               QStringLiteral("ANAHIZMETTANIMI"), [this] { hizmetSec(); }));
    b2->ekle(
        QStringLiteral("Detay Hizmet"),
        kod(QStringLiteral("DETAYHIZMETKODU"), QStringLiteral("DETAYHIZMETTANIMI"), [this] { hizmetSec(); }));
    b2->yazi(QStringLiteral("Hizmet Seri No"), QStringLiteral("HIZMETSERINO"));
    b2->tarih(QStringLiteral("Hizmet Zamanı"), QStringLiteral("HIZMETZAMANI"), true);
    b2->ekle(
        QStringLiteral("Şikayet Konusu"),
        kod(QStringLiteral("ANASIKAYETKODU"), QStringLiteral("SIKAYETKONUTANIMI"), [this] { kodSec(3838); }));
    b2->ekle(QStringLiteral("Şikayet Detayı"), metin(QStringLiteral("SIKAYETDETAYI")));

    // 3, 4
    auto* b3 = bolum(3, QStringLiteral("3.Müşteri Şikayet Değerlendirme"), 1, 0);
    b3->ekle(QStringLiteral("Değerlendiren"),
             kisi(QStringLiteral("DEGERLENDIRENSICILNO"), QStringLiteral("DEGERLENDIRENADISOYADI")));
    b3->tarih(QStringLiteral("Değerlendirme Tarihi"), QStringLiteral("DEGERLENDIRMETARIHI"));
    b3->ekle(QString(), isaret(QStringLiteral("Düzeltici Faaliyet Gerekli mi ?"),
                               QStringLiteral("DUZELTICIFAALIYETGEREKLI")));
    auto* b4 = bolum(4, QStringLiteral("4.Sorumlu"), 1, 1);
    // Sections 4 and 5 both show DEPARTMANKODU, so a choice in one appears in the other. They
    // differ in the argument: true, here, also fills in the responsible from the department's
    // manager.
    b4->ekle(QStringLiteral("Departman"),
             kod(QStringLiteral("DEPARTMANKODU"), QStringLiteral("DEPARTMANTANIMI"),
                 [this] { departmanSec(true); }));
    b4->ekle(QStringLiteral("Sorumlu Sicil No"),
             kisi(QStringLiteral("YONLENDIRILENSICILNO"), QStringLiteral("YONLENDIRILENADISOYADI")));
    b4->ekle(QStringLiteral("Açıklama"), metin(QStringLiteral("DEGERLENDIRMEACIKLAMA")));

    // 5, across the page
    auto* b5 = bolum(5, QStringLiteral("5.Müşteri bilgileri"), 2, 0, 2);
    b5->ekle(QStringLiteral("Müşteri"),
             kod(QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIADI"), [this] { musteriSec(); }));
    b5->ekle(QStringLiteral("Şikayet No"), salt(QStringLiteral("MUSTERISIKAYETNO")));
    b5->yazi(QStringLiteral("Evrak No"), QStringLiteral("EVRAKNO"));
    // The same department field as in section 4, but picking it here leaves the responsible as it
    // is.
    b5->ekle(QStringLiteral("Departman"),
             kod(QStringLiteral("DEPARTMANKODU"), QStringLiteral("DEPARTMANTANIMI"),
                 [this] { departmanSec(false); }));
    b5->yazi(QStringLiteral("Yetkili Adı"), QStringLiteral("MUSTERIYETKILIADI"));
    b5->yazi(QStringLiteral("Yetkili Soyadı"), QStringLiteral("MUSTERIYESTKILISOYADI"));
    b5->yazi(QStringLiteral("Yetkili E-Posta"), QStringLiteral("MUSTERIYETKILIMAIL"));
    b5->tarih(QStringLiteral("Yanıt Bekleme Tarihi"), QStringLiteral("YANITBEKLEMETARIHI"));
    b5->tarih(QStringLiteral("Yanıtlama Tarihi"), QStringLiteral("YANITLAMATARIHI"));
    // The number of each pair is the code that belongs to the text. The pairs may be shown in
    // another order, but a number must stay with its text, or complaints already stored would read
    // differently. A new complaint starts at 0, Telefon.
    auto* yol = kart_->bindCodes(new QComboBox, QStringLiteral("SIKAYETYOLU"),
                                 {{0, QStringLiteral("Telefon")},
                                  {1, QStringLiteral("Fax")},
                                  {2, QStringLiteral("İnternet")},
                                  {3, QStringLiteral("Şahsen")},
                                  {4, QStringLiteral("Posta")},
                                  {5, QStringLiteral("E-Posta")},
                                  {6, QStringLiteral("Diğer 1")},
                                  {7, QStringLiteral("Diğer 2")}});
    b5->ekle(QStringLiteral("Şikayet Yolu"), yol);
    b5->sutun(1);
    b5->yazi(QStringLiteral("Şikayetçinin Adı"), QStringLiteral("SIKAYETCININADI"));
    b5->yazi(QStringLiteral("Şikayetçinin Soyadı"), QStringLiteral("SIKAYETCININSOYADI"));
    b5->yazi(QStringLiteral("Şikayetçinin E-Postası"), QStringLiteral("SIKAYETCININMAILI"));
    b5->yazi(QStringLiteral("Kimlik No"), QStringLiteral("SIKAYETCININKIMLIKNO"));
    b5->yazi(QStringLiteral("Telefon"), QStringLiteral("SIKAYETCININTELEFONU"));
    b5->ekle(
        QStringLiteral("Hata Kaynağı"),
        kod(QStringLiteral("HATAKAYNAKKODU"), QStringLiteral("HATAKAYNAKTANIMI"), [this] { kodSec(3338); }));
    b5->yazi(QStringLiteral("Bildirim Kaynağı"), QStringLiteral("BILDIRIMKAYNAGI"));
    b5->yazi(QStringLiteral("Identification"), QStringLiteral("IDENTIFICATION"));
    b5->yazi(QStringLiteral("Alfa Identification"), QStringLiteral("ALFAIDENDIFICATION"));
    b5->sutun(2);
    b5->yazi(QStringLiteral("Özel Kod I"), QStringLiteral("OZELKODI"));
    b5->yazi(QStringLiteral("Özel Kod II"), QStringLiteral("OZELKODII"));
    b5->yazi(QStringLiteral("Özel Kod III"), QStringLiteral("OZELKODIII"));
    b5->ekle(QString(), isaret(QStringLiteral("Acil Öncelikli"), QStringLiteral("ACILONCELIKLI")));
    b5->ekle(QString(), isaret(QStringLiteral("Düzeltme İsteniyor"), QStringLiteral("DUZELTMEISTENIYOR")));
    b5->ekle(QString(), isaret(QStringLiteral("Tekrarlayan Sorun"), QStringLiteral("TEKRARLAYANSORUN")));
    b5->ekle(QString(), isaret(QStringLiteral("Özürlü/Engelli"), QStringLiteral("ENGELLIYOLCU")));
    b5->ekle(QStringLiteral("Müşteri Notu"), metin(QStringLiteral("MUSTERINOTU")));

    // 6, 7
    auto* b6 = bolum(6, QStringLiteral("6.Genel Açıklama ve Değerlendirme"), 3, 0);
    b6->ekle(QStringLiteral("Açıklama 1"), metin(QStringLiteral("GENELACIKLAMA_1")));
    b6->ekle(QStringLiteral("Açıklama 2"), metin(QStringLiteral("GENELACIKLAMA_2")));
    b6->ekle(QStringLiteral("Açıklama 3"), metin(QStringLiteral("GENELACIKLAMA_3")));
    auto* b7 = bolum(7, QStringLiteral("7.Sonuç"), 3, 1);
    b7->ekle(QString(), isaret(QStringLiteral("Kapatıldı"), QStringLiteral("OK")));
    b7->tarih(QStringLiteral("Sonuç Tarihi"), QStringLiteral("SONUCTARIHI"));
    b7->ekle(QStringLiteral("Sonuç Açıklaması"), metin(QStringLiteral("SONUCACIKLAMA")));
    b7->ekle(QString(), isaret(QStringLiteral("Daha Önce Görüldü"), QStringLiteral("DAHAONCEVAR")));
    b7->yazi(QStringLiteral("Önceki Şikayet No"), QStringLiteral("DAHONCEKISIKAYETNO"));

    // 8, 9, 10: code rows with their texts, across the page.
    auto detay = [&](int no, const QString& baslik, DataSet* ds, const QString& kodAlani,
                     const QString& kodBasligi, const QString& tanimAlani, const QString& tanimBasligi,
                     const QString& aciklama, int satir) {
        auto* k = new QGroupBox(baslik, sayfa);
        auto* l = new QHBoxLayout(k);
        QList<QPair<QString, QString>> sutunlar{{kodAlani, kodBasligi}, {tanimAlani, tanimBasligi}};
        // Only the groups query selects DOF, so the solutions and actions keep two columns. Naming
        // DOF in the read-only and check lists below has meaning only for the groups.
        if (ds == dtGruplar) sutunlar.append({QStringLiteral("DOF"), QStringLiteral("DÖF?")});
        const auto g = gezginliIzgara(QString(), ds, sutunlar, k, 1);
        g.kutu->setFlat(true);
        g.izgara->setEditable(true);
        // The text and the flag belong to the code table and are filled from it when the code
        // changes, so the user edits the code alone.
        g.izgara->setReadOnlyFields({tanimAlani, QStringLiteral("DOF")});
        g.izgara->setCheckFields({QStringLiteral("DOF")});
        // The delegate only gets a code back. Its text follows through the fieldChanged handler of
        // the dataset, the same way as for a typed code. ds is copied into the lambda because the
        // call comes after this one has returned.
        g.izgara->setFieldDelegate(
            kodAlani, new kivra::widgets::EllipsisDelegate(
                          [this, ds](const QModelIndex&) { return detayKoduSec(ds); }, g.izgara));
        g.izgara->setMinimumHeight(110);
        silmeSorusu(g.gezgin);
        detayGezginleri_ << g.gezgin;
        l->addWidget(g.kutu, 3);
        l->addWidget(metin(aciklama, 90), 2);
        duzen->addWidget(k, satir, 0, 1, 2);
        // Registered like the other sections, so closing the box also disables the grid and the
        // navigator inside it.
        bolumler_.insert(no, k);
    };
    detay(8, QStringLiteral("8.Şikayet Grubu"), dtGruplar, QStringLiteral("SIKAYETKODU"),
          QStringLiteral("Şikayet Kodu"), QStringLiteral("SIKAYETTANIMI"), QStringLiteral("Şikayet Tanımı"),
          QStringLiteral("SIKAYETGRUPACIKLAMA"), 4);
    detay(9, QStringLiteral("9.Şikayet Çözümlenmesi"), dtCozumler, QStringLiteral("COZUMKODU"),
          QStringLiteral("Çözüm Kodu"), QStringLiteral("COZUMTANIMI"), QStringLiteral("Çözüm Tanımı"),
          QStringLiteral("SIKAYETCOZUMLEMEACIKLAMA"), 5);
    detay(10, QStringLiteral("10.Şikayet Aksiyonu"), dtAksiyonlar, QStringLiteral("AKSIYONKODU"),
          QStringLiteral("Aksiyon Kodu"), QStringLiteral("AKSIYONTANIMI"), QStringLiteral("Aksiyon Tanımı"),
          QStringLiteral("AKSIYONACIKLAMA"), 6);
    // Equal stretch keeps the paired sections, such as 1 and 2, at the same width.
    duzen->setColumnStretch(0, 1);
    duzen->setColumnStretch(1, 1);

    auto* ilk = new QWidget;
    auto* ilkDuzen = new QVBoxLayout(ilk);
    ilkDuzen->setContentsMargins(0, 0, 0, 0);
    // The navigator stays outside the scroll area, so it remains in view wherever the long card is
    // scrolled.
    ilkDuzen->addWidget(gezgin_);
    auto* kaydir = new QScrollArea;
    kaydir->setWidget(sayfa);
    kaydir->setWidgetResizable(true);
    ilkDuzen->addWidget(kaydir, 1);

    const auto sorumlu = gezginliIzgara(QStringLiteral("Şikayet Sorumluları"), dtSorumlular,
                                        {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                         {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                         {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                         {QStringLiteral("SIKAYETKODU"), QStringLiteral("Şikayet Kodu")},
                                         {QStringLiteral("SIKAYETTANIMI"), QStringLiteral("Şikayet Tanımı")},
                                         {QStringLiteral("ONLEM"), QStringLiteral("Önlem")},
                                         {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                         {QStringLiteral("KAYITSICILNO"), QStringLiteral("Kayıt Sicil No")},
                                         {QStringLiteral("KAYITZAMANI"), QStringLiteral("Kayıt Zamanı")}},
                                        nullptr, 1);
    sorumlu.izgara->setEditable(true);
    // The names and the text follow from the codes, and the recorder and time say who wrote the
    // row and when, so none of them is open to typing.
    sorumlu.izgara->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI"),
                                       QStringLiteral("SIKAYETTANIMI"), QStringLiteral("KAYITSICILNO"),
                                       QStringLiteral("KAYITZAMANI")});
    sorumlu.izgara->setFieldDelegate(QStringLiteral("SICILNO"), new kivra::widgets::EllipsisDelegate(
                                                                    [](const QModelIndex&) {
                                                                        // Cancelling gives an empty string. Only the number
                                                                        // is returned; the fieldChanged handler of
                                                                        // dtSorumlular looks up the name.
                                                                        const auto s = denetim::personel();
                                                                        return s.secildi ? s.kod.left(15)
                                                                                         : QString();
                                                                    },
                                                                    sorumlu.izgara));
    // dtSorumlular is none of the three code datasets that detayKoduSec() tests for, so it gets
    // the last list, the one for complaints about personnel.
    sorumlu.izgara->setFieldDelegate(
        QStringLiteral("SIKAYETKODU"),
        new kivra::widgets::EllipsisDelegate(
            [this](const QModelIndex&) { return detayKoduSec(dtSorumlular); }, sorumlu.izgara));
    silmeSorusu(sorumlu.gezgin);
    detayGezginleri_ << sorumlu.gezgin;
    const auto tekrar =
        gezginliIzgara(QStringLiteral("Şikayet Tekrarı"), dtTekrarlar,
                       {{QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                        {QStringLiteral("SIKAYETACIKLAMA"), QStringLiteral("Şikayet Açıklaması")},
                        {QStringLiteral("SONUCACIKLAMA"), QStringLiteral("Sonuç Açıklaması")},
                        {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                        {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                        {QStringLiteral("KAYITSICILNO"), QStringLiteral("Kayıt Sicil No")},
                        {QStringLiteral("KAYITZAMANI"), QStringLiteral("Kayıt Zamanı")}},
                       nullptr, 1);
    tekrar.izgara->setEditable(true);
    tekrar.izgara->setReadOnlyFields({QStringLiteral("KAYITSICILNO"), QStringLiteral("KAYITZAMANI")});
    silmeSorusu(tekrar.gezgin);
    detayGezginleri_ << tekrar.gezgin;

    auto* webIzgara = new kivra::widgets::DataGrid;
    webIzgara->setDataSet(dtWebEkleri);
    webIzgara->setColumns({{QStringLiteral("EKLEYENSICILNO"), QStringLiteral("Ekleyen Sicil No")},
                           {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")},
                           {QStringLiteral("EKLEMEZAMANI"), QStringLiteral("Ekleme Zamanı")},
                           {QStringLiteral("EKACIKLAMASI"), QStringLiteral("Ek Açıklaması")},
                           {QStringLiteral("EKTIPI"), QStringLiteral("Ek Tipi")},
                           {QStringLiteral("FILENAME"), QStringLiteral("Dosya Adı")}});
    connect(webIzgara, &kivra::widgets::DataGrid::rowActivated, this,
            [] { Dmo->Mesaj(QStringLiteral("İlgili Eke WEB Üzerinden ulaşabilirsiniz...")); });

    sekmeler_ = new QTabWidget(this);
    sekmeler_->addTab(ilk, QStringLiteral("Müşteri Şikayeti"));
    // The place of this tab and the next one matters: sekmeAcildi() tests for index 1 and index 2
    // to know which rows to read. A tab put in front of them would make it load the wrong dataset.
    sekmeler_->addTab(sorumlu.kutu, QStringLiteral("Şikayet Sorumluları"));
    sekmeler_->addTab(tekrar.kutu, QStringLiteral("Şikayet Tekrarı"));
    // The helper hands back the attachment pane through ekPane_, which is tested for null wherever
    // it is used.
    sekmeler_->addTab(denetim::ekSekmesi(dtEkler, &ekPane_, [this] { ekleriAc(); }),
                      QStringLiteral("Şikayet ile İlgili Ekler"));
    sekmeler_->addTab(webIzgara, QStringLiteral("WEB'den Eklenen Ekleri"));
    // Every complaint in number order, for finding one ("Ara ve Bul") and moving to it.
    auto* liste = new kivra::widgets::DataGrid;
    liste->setDataSet(dtSikayet);
    liste->setColumns({{QStringLiteral("MUSTERISIKAYETNO"), QStringLiteral("Müşteri Şikayet No")},
                       {QStringLiteral("KAYITZAMANI"), QStringLiteral("Kayıt Zamanı")},
                       {QStringLiteral("BILDIRMETARIHI"), QStringLiteral("Bildirme Tarihi")},
                       {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                       {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı")},
                       {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                       {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                       {QStringLiteral("SIKAYETKONUTANIMI"), QStringLiteral("Şikayet Konusu")},
                       {QStringLiteral("KAYITADISOYADI"), QStringLiteral("Kayıt Eden")},
                       {QStringLiteral("DOFRAPORNO"), QStringLiteral("DÖF Rapor No")}});
    // The list cannot be edited, but it is not a separate copy: selecting a row makes that
    // complaint current for the card and its details.
    liste->setEditable(false);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setLayoutKey(QStringLiteral("MusteriSikayetListesi"));
    sekmeler_->addTab(liste, QStringLiteral("Şikayet Listesi"));
    // Brings the list to the front when the search is started, so that the row found can be seen.
    connect(araVeBulEkle(liste), &QAction::triggered, this,
            [this, liste] { sekmeler_->setCurrentWidget(liste); });
    // Connected after the tabs are in place, because QTabWidget also reports a current tab change
    // when the first one is added.
    connect(sekmeler_, &QTabWidget::currentChanged, this, &TfrmMusteriSikayet::sekmeAcildi);
    govde()->addWidget(sekmeler_, 1);

    // The lambda ignores the item number because the map holds only one, 20, and it reads acik_
    // when asked, so it follows the current complaint. The constructor's own lambda called bolum
    // does not get in the way here: before :: C++ looks only for namespaces and types.
    denetim_ = new bolum::BolumDenetimi(
        dtSikayet, sikayetAlanBolumleri(), [this](int) { return acik_; },
        [](const QString& m) { Dmo->Mesaj(m); });
    connect(dtSikayet, &DataSet::currentRowChanged, this, [this](int) { sikayetDegisti(); });
    // Reloading can put another complaint under the same row number, which a row change alone
    // might not report, so both signals lead to the same method.
    connect(dtSikayet, &DataSet::rowsReset, this, [this] { sikayetDegisti(); });
    resize(1300, 740);
}

// Prepares the window for each showing, as the same object can be shown again. With GirisModu 2 it
// shows just the complaint in KayitID; in other modes it loads the complaints and starts a new
// one.
void TfrmMusteriSikayet::gosterilirken()
{
    kapatiliyor_ = false;
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    sekmeler_->setCurrentIndex(0);
    // Leaves no rows from an earlier showing. sikayetDegisti() reloads only details that are open,
    // so these stay unread until their tab or the attachments are asked for.
    for (DataSet* ds : {dtEkler, dtSorumlular, dtTekrarlar})
        ds->close();
    // Called after the close, so that the pane does not keep showing a document of the previous
    // complaint.
    if (ekPane_) ekPane_->showCurrent();
    dtSikayet->close();
    if (GirisModu == 2) {
        dtSikayet->setSelectSql(kSikayet + QStringLiteral(" WHERE S.ID = :KAYIT"));
        dtSikayet->setParam(QStringLiteral("KAYIT"), KayitID);
        if (!dtSikayet->open() || dtSikayet->rowCount() == 0) {
            // A complaint that is not there is said so, never shown as another one.
            Dmo->Mesaj(QStringLiteral("Dikkat Aradığınız Müşteri Şikayet Kaydı Bulunamamıştır..."));
            // Queued because the window is still being shown at this point; the close runs once
            // control is back in the event loop.
            QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        }
    } else {
        // Set again each time because an earlier showing with GirisModu 2 may have left the query
        // limited to one complaint.
        dtSikayet->setSelectSql(kSikayet + QStringLiteral(" ORDER BY S.ID"));
        if (dtSikayet->open()) yeniSikayet();
    }
    // Called directly as well, so that rights and sections are settled even when opening the
    // dataset raised no signal, for instance after a failed open.
    sikayetDegisti();
}

// Puts an unsaved complaint with its defaults on the card. Nothing reaches the database until the
// user saves, and nothing is filled in when append() is refused.
void TfrmMusteriSikayet::yeniSikayet()
{
    if (!dtSikayet->append()) return;
    const QString kullanici = Dmo->Oturum.KullaniciSicilNo;
    // A preview: the series gives the number when the complaint is saved.
    dtSikayet->setValue(QStringLiteral("MUSTERISIKAYETNO"), Dmo->OtomatikNo(12).left(15));
    dtSikayet->setValue(QStringLiteral("KAYITSICILNO"), kullanici);
    // The recorder's name normally comes from the query's join, which has not run for an unsaved
    // row, so it is looked up and written by hand.
    const AdSoyad ad = Dmo->AdSoyadi(kullanici);
    dtSikayet->setValue(QStringLiteral("KAYITADISOYADI"), sikayetAdiSoyadi(ad));
    dtSikayet->setValue(QStringLiteral("KAYITZAMANI"), Dmo->SunucuZamani());
    // Gives the check boxes and choices a definite value instead of null: the complaint starts
    // open, Dış, Doğrudan and received by Telefon.
    for (const char* f :
         {"OK", "SIKAYETTURU", "SIKAYETTIPI", "SIKAYETYOLU", "DUZELTICIFAALIYETGEREKLI", "ACILONCELIKLI",
          "DUZELTMEISTENIYOR", "TEKRARLAYANSORUN", "ENGELLIYOLCU", "DAHAONCEVAR"})
        dtSikayet->setValue(QLatin1String(f), 0);
    // These two calls must follow the defaults. The values written above are changes too, and
    // without the reset the card would count as edited before the user had typed anything.
    denetim_->sifirla();
    kart_->setModified(false);
}

// Brings everything that depends on the current complaint up to date: the user's right to sections
// 2 to 10, the section boxes and the detail rows. Besides the dataset's signals, gosterilirken()
// and lokasyonSec() call it directly.
void TfrmMusteriSikayet::sikayetDegisti()
{
    // Closing dtSikayet can raise the signals that lead here; the flag keeps the rights from being
    // worked out on a dataset that is going away.
    if (kapatiliyor_) return;
    // A row being inserted counts even when it has no row index yet, otherwise a new complaint
    // would be treated as no complaint.
    const bool satirVar =
        dtSikayet->isOpen() && (dtSikayet->currentRow() >= 0 || dtSikayet->state() == DataSet::Insert);
    const bolum::RolAnligi anlik =
        satirVar ? bolum::rolAnligi(bolum::Kayit::Sikayet, *dtSikayet) : bolum::RolAnligi{};
    // One question, for item 20, decides for all nine sections. Without a row the && stops first,
    // so the rights are not asked for and the sections close.
    acik_ = satirVar &&
            bolum::sectionEnabled(bolum::Kayit::Sikayet, 20, Dmo->Oturum.KullaniciSicilNo, anlik,
                                  bolum::veritabanindan(bolum::Kayit::Sikayet, dtSikayet->connectionName()));
    // Section 1 is left alone. The boxes are used without a null check, so each number from 2 to
    // 10 must be present in bolumler_.
    for (int no = 2; no <= 10; ++no)
        bolumler_.value(no)->setEnabled(acik_);
    // The rows of the other tabs follow the complaint; the attachments open only on request.
    const QVariant id = satirVar ? dtSikayet->value(QStringLiteral("ID")) : QVariant(0);
    // A dataset that is still closed is skipped and left to sekmeAcildi(), so moving through
    // complaints costs no queries for tabs never visited. An open one is closed and opened again
    // because its parameter has changed; an ID that is still null becomes 0.
    for (DataSet* ds : {dtSorumlular, dtTekrarlar}) {
        if (!ds->isOpen()) continue;
        ds->close();
        ds->setParam(QStringLiteral("ID"), id.isNull() ? QVariant(0) : id);
        ds->open();
    }
    // Closed and not opened again: the user asks for the attachments of the new complaint through
    // ekleriAc(). The pane is refreshed so that the old document disappears.
    if (dtEkler->isOpen()) {
        dtEkler->close();
        if (ekPane_) ekPane_->showCurrent();
    }
}

void TfrmMusteriSikayet::sekmeAcildi(int sekme)
{
    // The responsibles and the repeats are read when their tab is first shown for a complaint.
    DataSet* ds = sekme == 1 ? dtSorumlular : sekme == 2 ? dtTekrarlar : nullptr;
    // The other tabs have nothing to load here. A dataset that is already open needs nothing
    // either, since sikayetDegisti() keeps it on the current complaint: going from tab 1 to tab 0
    // and back reads nothing the second time.
    if (!ds || ds->isOpen()) return;
    const QVariant id = dtSikayet->value(QStringLiteral("ID"));
    ds->setParam(QStringLiteral("ID"), id.isNull() ? QVariant(0) : id);
    ds->open();
}

bool TfrmMusteriSikayet::islemeIzinVar(DataSet* ds, DataSet::Operation op)
{
    // The base class decides first and its refusal is final. After that the complaint itself
    // passes, the code rows need acik_, and new detail rows need a saved complaint.
    if (!KivraForm::islemeIzinVar(ds, op)) return false;
    if (ds == dtSikayet || ds == dtWebEkleri) return true;
    // The code rows are sections 8 to 10: open or closed with the others.
    if ((ds == dtGruplar || ds == dtCozumler || ds == dtAksiyonlar) && !acik_) {
        // Disabling the section boxes covers only the mouse and keyboard there; this check covers
        // the datasets themselves, and tells the user why nothing happened.
        Dmo->Mesaj(bolum::BolumDenetimi::retMesaji());
        return false;
    }
    // A row of the complaint needs the complaint saved first.
    if (op == DataSet::Operation::Insert)
        return ustKayitHazir(dtSikayet, QStringLiteral("Önce Müşteri Şikayet Kaydını Kaydediniz..."));
    // Changing or deleting an existing row needs no further test, as such a row already belongs to
    // a saved complaint.
    return true;
}

void TfrmMusteriSikayet::kapanirken()
{
    // Set before the first close so that sikayetDegisti() does nothing meanwhile, and cleared
    // afterwards because the window can be shown again. The details are closed before dtSikayet,
    // which they depend on.
    kapatiliyor_ = true;
    for (DataSet* ds :
         {dtEkler, dtWebEkleri, dtSorumlular, dtTekrarlar, dtAksiyonlar, dtCozumler, dtGruplar, dtSikayet})
        ds->close();
    kapatiliyor_ = false;
}

// Opens the corrective action window for the current complaint. It goes on only with a saved
// complaint that names a responsible, since the action window receives values read from the stored
// row.
void TfrmMusteriSikayet::dofBaslat()
{
    // Pending changes are saved first.
    if (dtSikayet->isEditing() && !kivra::db::postAlone(dtSikayet)) return;
    // Covers an empty list, where there is nothing to save and no row to read.
    if (dtSikayet->currentRow() < 0) return;
    // The responsible is passed on below as GirdiAcilan, so the action cannot start without one.
    if (dtSikayet->text(QStringLiteral("YONLENDIRILENSICILNO")).trimmed().isEmpty()) {
        Dmo->Mesaj(
            QStringLiteral("Dikkat... Müşteri Şikayet Yetkilisi Tanımlanmamıştır. Lütfen Tanımlayınız..."));
        return;
    }
    // The step-driven window when the software parameter says so, else the classic one.
    auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(dofPenceresi()));
    // The cast gives null when there is no such form or when it is not a dialog; both cases fall
    // back to the classic window.
    if (!w) w = Dmo->form<TfrmDuzelticiFaaliyet>();
    // Kept in a local because the current row may be a different one after the refresh at the end.
    const int id = dtSikayet->value(QStringLiteral("ID")).toInt();
    // The complaint mode of either action window takes the same inputs by name.
    w->setProperty("GirisModu", 4);
    // Setting by name lets one piece of code serve two unrelated classes. The price is that Qt
    // accepts an unknown name without an error and stores it as a dynamic property, so a misspelt
    // name would go unnoticed and the window would miss that input.
    w->setProperty("KayitID", id);
    w->setProperty("GirdiStokKodu", dtSikayet->text(QStringLiteral("STOKKODU")).trimmed());
    w->setProperty("GirdiAcilan", dtSikayet->text(QStringLiteral("YONLENDIRILENSICILNO")).trimmed());
    w->setProperty("GirdiSicilNo", dtSikayet->text(QStringLiteral("KAYITSICILNO")).trimmed());
    w->setProperty("GirdiDepartman", dtSikayet->text(QStringLiteral("DEPARTMANKODU")).trimmed());
    yetkiyleAc(w);
    // The action's save or delete wrote the link in its own transaction: read it back.
    dtSikayet->refresh();
    // Goes back to the same complaint by ID, as the refresh may have moved the current row.
    dtSikayet->locate(QStringLiteral("ID"), id);
}

QString TfrmMusteriSikayet::webAdresi() const
{
    // The complaint's ID makes the address. A complaint not yet saved may have none, in which case
    // toInt() gives 0.
    return dofmail::portalAdresi(Dmo->RemoteBul(), QStringLiteral("SIKAYET"),
                                 dtSikayet->value(QStringLiteral("ID")).toInt());
}

void TfrmMusteriSikayet::ekleriAc()
{
    // Attachment rows point to the complaint by ID, so an unsaved complaint cannot have any.
    if (!ustKayitHazir(dtSikayet, QStringLiteral("Önce Müşteri Şikayet Kaydını Kaydediniz..."))) return;
    // Closing first makes the new ID count; the open rows could still be those read earlier.
    dtEkler->close();
    dtEkler->setParam(QStringLiteral("ID"), dtSikayet->value(QStringLiteral("ID")));
    dtEkler->open();
    if (ekPane_) ekPane_->showCurrent();
}

// The common way for pickers to write to the complaint. A code and its text are passed in one
// call, so they are either both written or, when editing is refused, both left as they were.
void TfrmMusteriSikayet::secimYaz(const QList<QPair<QString, QVariant>>& degerler)
{
    if (!denetim::duzenlemeyeAl(dtSikayet)) return;
    for (const auto& [alan, deger] : degerler)
        dtSikayet->setValue(alan, deger);
    // The values go straight to the dataset and not through the editors, so the card has to be
    // told that there is something to save.
    kart_->setModified(true);
}

// Stores the first 10 characters of the code but looks up the text with the whole code. The rights
// are worked out again at the end because changing a field does not raise the row signals that
// normally lead to sikayetDegisti().
void TfrmMusteriSikayet::lokasyonSec()
{
    const auto s = denetim::lokasyon();
    if (s.secildi)
        secimYaz({{QStringLiteral("LOKASYONKODU"), s.kod.left(10)},
                  {QStringLiteral("LOKASYONTANIMI"), Dmo->Lokasyon(s.kod)}});
    // A new location may give the user role 4.
    if (s.secildi) sikayetDegisti();
}

void TfrmMusteriSikayet::musteriSec()
{
    QString unvan;
    const QString kod = ekipman::cariSec(&unvan);
    // An empty code means that nothing was chosen; the complaint then keeps its customer and does
    // not enter edit mode.
    if (!kod.isEmpty())
        secimYaz({{QStringLiteral("MUSTERIKODU"), kod}, {QStringLiteral("MUSTERIADI"), unvan}});
}

void TfrmMusteriSikayet::stokSec()
{
    QString cinsi;
    const QString kod = ekipman::stokSec(dtSikayet->text(QStringLiteral("STOKKODU")).trimmed(), &cinsi);
    if (!kod.isEmpty()) secimYaz({{QStringLiteral("STOKKODU"), kod}, {QStringLiteral("STOKCINSI"), cinsi}});
}

// Main and detail service are chosen as a pair and written together with both texts, so a detail
// code from one service cannot remain beside the main code of another.
void TfrmMusteriSikayet::hizmetSec()
{
    const auto s =
        denetim::adlaSec(QStringLiteral("TfrmHizmet_Tanim"), 3, "AnaHizmetKodu", "DetayHizmetKodu");
    if (!s.secildi) return;
    // Looked up with the full codes; only what is stored is cut to 15 characters.
    const HizmetBilgisi h = kaliteAramalari().HizmetTanimi(s.kod, s.ikinci);
    secimYaz({{QStringLiteral("ANAHIZMETKODU"), s.kod.left(15)},
              {QStringLiteral("DETAYHIZMETKODU"), s.ikinci.left(15)},
              {QStringLiteral("ANAHIZMETTANIMI"), h.ANATANIM},
              {QStringLiteral("DETAYHIZMETTANIMI"), h.DETAYTANIM}});
}

// Serves two fields, told apart by the list number: 3838 fills the complaint subject, and other
// numbers, here 3338, fill the error source. A further list would need its own branch, or its code
// would land in HATAKAYNAKKODU.
void TfrmMusteriSikayet::kodSec(int listeKodu)
{
    const auto s = denetim::kodListesi(listeKodu, "SecilenKod");
    if (!s.secildi) return;
    if (listeKodu == 3838)
        secimYaz({{QStringLiteral("ANASIKAYETKODU"), s.kod.left(15)},
                  {QStringLiteral("SIKAYETKONUTANIMI"), kaliteAramalari().SikayetKonuTanimi(s.kod)}});
    else
        secimYaz({{QStringLiteral("HATAKAYNAKKODU"), s.kod.left(15)},
                  {QStringLiteral("HATAKAYNAKTANIMI"), kaliteAramalari().MusteriHataKaynakTanimi(s.kod)}});
}

void TfrmMusteriSikayet::personelSec(const QString& alan)
{
    const auto s = denetim::personel();
    if (!s.secildi) return;
    // Every field other than DEGERLENDIRENSICILNO is taken to be the responsible's. That fits the
    // two fields built with kisi(); a third would need its own name field here.
    const QString adAlani = alan == QLatin1String("DEGERLENDIRENSICILNO")
                                ? QStringLiteral("DEGERLENDIRENADISOYADI")
                                : QStringLiteral("YONLENDIRILENADISOYADI");
    secimYaz({{alan, s.kod.left(15)}, {adAlani, s.ikinci.trimmed()}});
}

void TfrmMusteriSikayet::departmanSec(bool yoneticiyle)
{
    const auto s = denetim::departman();
    if (!s.secildi) return;
    // The values are collected first and written in one secimYaz() call, so department and
    // responsible change together or not at all.
    QList<QPair<QString, QVariant>> d{{QStringLiteral("DEPARTMANKODU"), s.kod.left(30)},
                                      {QStringLiteral("DEPARTMANTANIMI"), Dmo->DepartmanSicil(s.kod).DT}};
    // Section 4 names the department's manager as the responsible.
    if (yoneticiyle && !s.ikinci.isEmpty()) {
        const AdSoyad ad = Dmo->AdSoyadi(s.ikinci);
        d.append({QStringLiteral("YONLENDIRILENSICILNO"), s.ikinci.left(15)});
        d.append({QStringLiteral("YONLENDIRILENADISOYADI"), sikayetAdiSoyadi(ad)});
    }
    secimYaz(d);
}

// Picks the code list that belongs to the dataset: 1212 for groups, 1313 for solutions, 1414 for
// actions and 1717 for the rest, which is only dtSorumlular here. It returns just the code, at
// most 15 characters, or an empty string on cancel; the fieldChanged handlers add the texts.
QString TfrmMusteriSikayet::detayKoduSec(DataSet* ds)
{
    const int liste = ds == dtGruplar ? 1212 : ds == dtCozumler ? 1313 : ds == dtAksiyonlar ? 1414 : 1717;
    const auto s = denetim::kodListesi(liste, "SecilenKod");
    return s.secildi ? s.kod.left(15) : QString();
}
