/*
 * Takes one training request from entry through approval to its transfer into a plan. Each showing
 * holds a single request in dtTalep and its participants in dtListe; gosterilirken opens the pair
 * and kapanirken closes it. Typed values reach the request through the card, and field changes
 * then fill in names, titles, dates and hours. Saving posts the request before the participant
 * being edited, because participants carry the request's ID. Deciding, cloning, importing and
 * planning start from the state of that request, and closing passes through done, which may save,
 * discard or keep the form open. The flags yeniKayit_, yeniTalepId_ and ayarlaniyor_ link these
 * steps.
 */
#include "TfrmEgitimTalebi.h"
#include "EgitimAraclari.h"
#include "TfrmEgitimKlonlama.h"
#include "TfrmEgitimTanimlari.h"
#include "TfrmEgitmenDegistir.h"
#include "TfrmKatilimciAktar.h"
#include "rules/EgitimKurallari.h"

#include "organisation/TfrmKodSec.h"
#include "organisation/TfrmPersonelListe.h"
#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

namespace
{
const QString kTamamlanmis = QStringLiteral("Tamamlanmış Eğitimlerde Değişiklik Yapamassınız..");
const QString kYetkiYok = QStringLiteral("Dikkat Bu Eğitim için Onaylama veya İptal Etme Yetkiniz Yoktur...");
const QString kPlanli = QStringLiteral("Bu Eğitim Tamamlandığından Dolayı Değişiklik Yapamazsınız...!");

// Hands back the pointer it was given, so a field can be made read-only inside the addWidget call
// that places it. Unlike a disabled field, its text can still be selected and copied.
QLineEdit* saltOkunur(QLineEdit* e)
{
    e->setReadOnly(true);
    return e;
}
} // namespace

// The order of construction matters: the data sets come first because the card, the navigators and
// the grid are built on them, and durumuGoster is connected last because it touches the radio
// buttons. alanDegisti may be connected early, since it works on dtTalep alone.
TfrmEgitimTalebi::TfrmEgitimTalebi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimTalebi"));
    setWindowTitle(QStringLiteral("Eğitim Talebi"));
    yalnizCikistaSor();

    // One text serves both opening and refreshing, since T.ID = :ID yields a single row either
    // way. The left joins keep a request visible while it has no approver, training or location.
    // With TEMELEGITIM = 1 the title is TEMELEGITIMTANIMI, or EGITIMTANIMI if that is null;
    // otherwise it is EGITIMTANIMI.
    const QString talepSql = QStringLiteral(
        "SELECT T.*, R.ADI AS TALEPADI, R.SOYADI AS TALEPSOYADI, O.ADI AS ONAYADI, O.SOYADI AS ONAYSOYADI, "
        "IIF(T.TEMELEGITIM = 1, COALESCE(E.TEMELEGITIMTANIMI, E.EGITIMTANIMI), E.EGITIMTANIMI) AS "
        "EGITIMTANIMI, "
        "L.LOKASYONTANIMI FROM EGITIMTALEBI T LEFT JOIN PERSONEL R ON R.SICILNO = T.SICILNO "
        "LEFT JOIN PERSONEL O ON O.SICILNO = T.ONAYSICILNO LEFT JOIN EGITIMTANIMLARI E ON E.EGITIMKODU = "
        "T.EGITIMKODU LEFT JOIN LOKASYON L ON L.LOKASYONKODU = T.LOKASYONKODU WHERE T.ID = :ID");
    dtTalep = new DataSet(this);
    dtTalep->setSelectSql(talepSql);
    dtTalep->setRefreshSql(talepSql);
    dtTalep->setUpdateTable(QStringLiteral("EGITIMTALEBI"), {QStringLiteral("ID")});
    dtTalep->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_EGITIMTALEBI_ID"));
    // A request needs at least one of the two kinds and a type. Both kinds start at 0 and the type
    // at -1, so a new request is refused until the user has chosen both.
    dtTalep->setValidator([this] {
        if (dtTalep->value(QStringLiteral("TEMELEGITIM")).toInt() != 1 &&
            dtTalep->value(QStringLiteral("TEKRAREGITIM")).toInt() != 1) {
            Dmo->Mesaj(QStringLiteral("Lütfen Eğitimin Temel mi ? Tazelememi Olduğunu Seçiniz.."));
            return false;
        }
        // Null is tested separately because toInt() turns it into 0, which is the value of "İç
        // Eğitim" and would pass as a choice.
        const QVariant tip = dtTalep->value(QStringLiteral("EGITIMTIPI"));
        if (tip.isNull() || tip.toInt() == -1) {
            Dmo->Mesaj(QStringLiteral("Lütfen Eğitim Tipini Tanımlayınız.."));
            return false;
        }
        return true;
    });
    // Remembers that this showing created the request, and under which ID. kapanisKurali uses the
    // flag for its questions, and islemeIzinVar uses both to let the author discard the request.
    connect(dtTalep, &DataSet::newRecord, this, [this] {
        yeniKayit_ = true;
        yeniTalepId_ = dtTalep->value(QStringLiteral("ID")).toInt();
        // While the flag is up, alanDegisti ignores the defaults; without it the write to
        // TEMELEGITIM would already look up a training title.
        ayarlaniyor_ = true;
        dtTalep->setValue(QStringLiteral("TALEPTARIHI"), Dmo->SunucuZamani().date());
        dtTalep->setValue(QStringLiteral("EGITIMTIPI"), -1);
        for (const char* f : {"TEMELEGITIM", "TEKRAREGITIM", "ONAY", "IPTAL", "PLANOK", "EGITIMOK"})
            dtTalep->setValue(QString::fromLatin1(f), 0);
        ayarlaniyor_ = false;
        // Written after the flag is lowered, so that alanDegisti reacts and fills in the
        // requester's name and location.
        dtTalep->setValue(QStringLiteral("SICILNO"), Dmo->Oturum.KullaniciSicilNo);
    });
    connect(dtTalep, &DataSet::fieldChanged, this, &TfrmEgitimTalebi::alanDegisti);

    const QString listeSql = QStringLiteral("SELECT L.ID, L.TALEPID, L.SICILNO, P.ADI, P.SOYADI, L.ACIKLAMA, "
                                            "L.EGITIMID FROM EGITIMTALEPLISTESI L "
                                            "LEFT JOIN PERSONEL P ON P.SICILNO = L.SICILNO");
    // The parameter :ID means two things here: in the select it is the ID of the request, matched
    // with TALEPID, and in the refresh it is the participant row's own ID.
    dtListe = new DataSet(this);
    dtListe->setSelectSql(listeSql + QStringLiteral(" WHERE L.TALEPID = :ID ORDER BY L.ID"));
    dtListe->setRefreshSql(listeSql + QStringLiteral(" WHERE L.ID = :ID"));
    dtListe->setUpdateTable(QStringLiteral("EGITIMTALEPLISTESI"), {QStringLiteral("ID")});
    dtListe->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_EGITIMTALEPLISTESI_ID"));
    dtListe->setMaster(dtTalep, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // The select finds participants by TALEPID, so a row without it would not come back under its
    // request.
    connect(dtListe, &DataSet::newRecord, this,
            [this] { dtListe->setValue(QStringLiteral("TALEPID"), dtTalep->value(QStringLiteral("ID"))); });
    // This only warns, and after the row is already stored: a person from another location stays
    // in the list. Rows without a SICILNO are not checked.
    connect(dtListe, &DataSet::posted, this, [this] {
        const QString lok = dtTalep->text(QStringLiteral("LOKASYONKODU")).trimmed();
        const QString sicil = dtListe->text(QStringLiteral("SICILNO")).trimmed();
        if (!sicil.isEmpty() && !Dmo->LokasyonKontrol(lok, sicil))
            Dmo->Mesaj(QStringLiteral(
                "Uyarı:Eğitim Talep Edilen Lokasyon İle Personelin Lokasyonu Farklılık İçermektedir..."));
    });

    talepGezgini = kayitGezgini(this, dtTalep);
    govde()->addWidget(talepGezgini);
    sayfalar = new QTabWidget(this);
    kart = new kivra::widgets::CardBinding(dtTalep, this);
    // Two roads lead from a change to its consequences. fieldChanged goes to alanDegisti, for
    // values set by code as well, while the card's edited signal goes to alanDuzenlendi, for what
    // was entered in a bound widget.
    connect(kart, &kivra::widgets::CardBinding::edited, this, &TfrmEgitimTalebi::alanDuzenlendi);
    auto tarih = [this](QWidget* p, const char* alan) {
        return kart->bind(new kivra::widgets::DateBox(p), QString::fromLatin1(alan));
    };
    auto metin = [this](QWidget* p, const char* alan) {
        return kart->bind(new QLineEdit(p), QString::fromLatin1(alan));
    };
    auto kutucuk = [this](QWidget* p, const char* baslik, const char* alan) {
        return kart->bind(new QCheckBox(QString::fromUtf8(baslik), p), QString::fromLatin1(alan));
    };

    // Tab "Eğitim Talebi".
    auto* talepSayfasi = new QWidget(sayfalar);
    auto* talepDuzen = new QVBoxLayout(talepSayfasi);
    auto* bulunan = new QGroupBox(QStringLiteral("Eğitim Talebinde Bulunan"), talepSayfasi);
    auto* g = new QGridLayout(bulunan);
    auto etiket = [bulunan](const char* t) { return new QLabel(QString::fromUtf8(t), bulunan); };
    g->addWidget(etiket("Talep ID"), 0, 0);
    g->addWidget(saltOkunur(metin(bulunan, "ID")), 0, 1);
    g->addWidget(etiket("Talep Tarihi"), 0, 2);
    auto* talepTarihi = tarih(bulunan, "TALEPTARIHI");
    talepTarihi->setReadOnly(true);
    g->addWidget(talepTarihi, 0, 3);
    g->addWidget(etiket("Sicil No"), 1, 0);
    g->addWidget(saltOkunur(metin(bulunan, "SICILNO")), 1, 1);
    g->addWidget(saltOkunur(metin(bulunan, "TALEPADI")), 1, 2);
    g->addWidget(saltOkunur(metin(bulunan, "TALEPSOYADI")), 1, 3);
    g->addWidget(etiket("Eğitim Kodu"), 2, 0);
    auto* egitimSatiri = new QHBoxLayout;
    egitimSatiri->addWidget(saltOkunur(metin(bulunan, "EGITIMKODU")));
    btnEgitimSec = ucNoktaDugmesi(bulunan);
    connect(btnEgitimSec, &QToolButton::clicked, this, &TfrmEgitimTalebi::egitimSec);
    egitimSatiri->addWidget(btnEgitimSec);
    g->addLayout(egitimSatiri, 2, 1);
    g->addWidget(saltOkunur(metin(bulunan, "EGITIMTANIMI")), 2, 2, 1, 2);
    g->addWidget(etiket("Lokasyon"), 3, 0);
    auto* lokasyonSatiri = new QHBoxLayout;
    lokasyonSatiri->addWidget(saltOkunur(metin(bulunan, "LOKASYONKODU")));
    btnLokasyonSec = ucNoktaDugmesi(bulunan);
    connect(btnLokasyonSec, &QToolButton::clicked, this, &TfrmEgitimTalebi::lokasyonSec);
    lokasyonSatiri->addWidget(btnLokasyonSec);
    g->addLayout(lokasyonSatiri, 3, 1);
    g->addWidget(saltOkunur(metin(bulunan, "LOKASYONTANIMI")), 3, 2, 1, 2);
    g->addWidget(etiket("Önerilen Başlama Tarihi"), 4, 0);
    g->addWidget(tarih(bulunan, "ONGORUBASLAMATARIHI"), 4, 1);
    g->addWidget(etiket("Önerilen Bitiş Tarihi"), 4, 2);
    g->addWidget(tarih(bulunan, "ONGORUBITISTARIHI"), 4, 3);
    g->addWidget(etiket("Süre (saat)"), 5, 0);
    auto* sure = kart->bind(new QSpinBox(bulunan), QStringLiteral("ONGORUSURE"));
    // A QSpinBox stops at 99 by default, so a training of 120 hours would be cut to 99 without
    // this range. The same holds for the cost boxes, whose default maximum is 99.99. The data sets
    // are not open yet, so no value is lost before the range is set.
    sure->setRange(0, 100000);
    g->addWidget(sure, 5, 1);
    g->addWidget(etiket("Öngörü Eğitim Maaliyeti"), 5, 2);
    auto* maliyet = kart->bind(new QDoubleSpinBox(bulunan), QStringLiteral("ONGORUMAALIYET"));
    maliyet->setRange(0, 1e12);
    g->addWidget(maliyet, 5, 3);
    auto* tipKutusu = new QGroupBox(QStringLiteral("Eğitim Tipi"), bulunan);
    auto* tipDuzen = new QHBoxLayout(tipKutusu);
    rbIcEgitim = new QRadioButton(QStringLiteral("İç Eğitim"), tipKutusu);
    rbDisEgitim = new QRadioButton(QStringLiteral("Dış Eğitim"), tipKutusu);
    // Uses clicked because setChecked does not emit it: durumuGoster can set the buttons without
    // writing the type back. The buttons are not bound to EGITIMTIPI; egitimTipiSec writes 0 or 1,
    // and durumuGoster shows the field.
    connect(rbIcEgitim, &QRadioButton::clicked, this, [this] { egitimTipiSec(0); });
    connect(rbDisEgitim, &QRadioButton::clicked, this, [this] { egitimTipiSec(1); });
    kart->watch(rbIcEgitim);
    kart->watch(rbDisEgitim);
    tipDuzen->addWidget(rbIcEgitim);
    tipDuzen->addWidget(rbDisEgitim);
    g->addWidget(tipKutusu, 6, 0, 1, 2);
    auto* kutular = new QHBoxLayout;
    cbTemel = kutucuk(bulunan, "Temel Eğitim", "TEMELEGITIM");
    cbTazeleme = kutucuk(bulunan, "Tazeleme Eğitimi...", "TEKRAREGITIM");
    kutular->addWidget(cbTemel);
    kutular->addWidget(cbTazeleme);
    for (auto [b, f] : {std::pair{"Planlama OK", "PLANOK"},
                        {"İptal", "IPTAL"},
                        {"Onay", "ONAY"},
                        {"Eğitim TAMAM", "EGITIMOK"}}) {
        auto* c = new QCheckBox(QString::fromUtf8(b), bulunan);
        // These marks show the state and cannot be ticked by hand. onayla and iptalEt set ONAY and
        // IPTAL, and planaAktar sets PLANOK. The approval tab binds a second set of boxes to the
        // same four fields.
        c->setEnabled(false);
        kutular->addWidget(kart->bind(c, QString::fromLatin1(f)));
    }
    g->addLayout(kutular, 6, 2, 1, 2);
    g->addWidget(etiket("Açıklama"), 7, 0);
    auto* aciklama = kart->bind(new QPlainTextEdit(bulunan), QStringLiteral("ACIKLAMA"));
    aciklama->setMaximumHeight(60);
    g->addWidget(aciklama, 7, 1, 1, 3);
    talepDuzen->addWidget(bulunan);

    auto* personel = new QGroupBox(QStringLiteral("Eğitimi Alması Öngörülen Personel"), talepSayfasi);
    auto* personelDuzen = new QVBoxLayout(personel);
    auto* dugmeler = new QHBoxLayout;
    listeGezgini = kayitGezgini(personel, dtListe);
    dugmeler->addWidget(listeGezgini);
    btnTekrarAktar = new QPushButton(QStringLiteral("Tekrar Eğitimindeki Personeli Aktar..."), personel);
    btnExcelVer = new QPushButton(QStringLiteral("Excel'e Veri Aktar..."), personel);
    btnKlonla = new QPushButton(QStringLiteral("Eğitimi Klonla"), personel);
    btnExcelAl = new QPushButton(QStringLiteral("Excel'den Veri Al..."), personel);
    for (QPushButton* b : {btnTekrarAktar, btnExcelVer, btnKlonla, btnExcelAl})
        dugmeler->addWidget(b);
    dugmeler->addStretch();
    listeIzgara = new kivra::widgets::DataGrid(personel);
    listeIzgara->setDataSet(dtListe);
    listeIzgara->setColumns({{QStringLiteral("ID"), QStringLiteral("Egitim Talep Liste ID")},
                             {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                             {QStringLiteral("ADI"), QStringLiteral("Adı")},
                             {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    listeIzgara->setEditable(true);
    // The name columns are joined from PERSONEL and follow SICILNO, so they are not typed here.
    // The person is chosen through the button in the SICILNO cell, which calls katilimciSec.
    listeIzgara->setReadOnlyFields({QStringLiteral("ID"), QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    listeIzgara->setFieldDelegate(QStringLiteral("SICILNO"),
                                  new kivra::widgets::EllipsisDelegate(
                                      [this](const QModelIndex&) { return katilimciSec(); }, listeIzgara));
    personelDuzen->addLayout(dugmeler);
    personelDuzen->addWidget(listeIzgara, 1);
    talepDuzen->addWidget(personel, 1);
    connect(btnTekrarAktar, &QPushButton::clicked, this, &TfrmEgitimTalebi::tekrarPersoneliniAktar);
    connect(btnExcelVer, &QPushButton::clicked, listeIzgara,
            &kivra::widgets::DataGrid::exportExcelWithDialog);
    connect(btnKlonla, &QPushButton::clicked, this, &TfrmEgitimTalebi::klonla);
    connect(btnExcelAl, &QPushButton::clicked, this, &TfrmEgitimTalebi::excelAl);
    sayfalar->addTab(talepSayfasi, QStringLiteral("Eğitim Talebi"));

    // Tab "Eğitim Onayı".
    auto* onaySayfasi = new QWidget(sayfalar);
    auto* onayForm = new QFormLayout(onaySayfasi);
    onayForm->addRow(QStringLiteral("Önerilen Eğitim Başlama Tarihi"),
                     tarih(onaySayfasi, "PLANBASLAMATARIHI"));
    onayForm->addRow(QStringLiteral("Önerilen Eğitim Bitiş Tarihi"), tarih(onaySayfasi, "PLANBITISTARIHI"));
    auto* planMaliyet = kart->bind(new QDoubleSpinBox(onaySayfasi), QStringLiteral("EGITIMMALIYETI"));
    planMaliyet->setRange(0, 1e12);
    onayForm->addRow(QStringLiteral("Eğitim Maaliyeti(TL)"), planMaliyet);
    auto* planSure = kart->bind(new QSpinBox(onaySayfasi), QStringLiteral("PLANSURE"));
    planSure->setRange(0, 100000);
    onayForm->addRow(QStringLiteral("Süre (saat)"), planSure);
    auto* onayKutulari = new QHBoxLayout;
    for (auto [b, f] : {std::pair{"Onay", "ONAY"},
                        {"Planlama OK", "PLANOK"},
                        {"İptal", "IPTAL"},
                        {"Eğitim TAMAM", "EGITIMOK"}}) {
        auto* c = new QCheckBox(QString::fromUtf8(b), onaySayfasi);
        c->setEnabled(false);
        onayKutulari->addWidget(kart->bind(c, QString::fromLatin1(f)));
    }
    onayForm->addRow(QString(), onayKutulari);
    auto* onaylayan = new QHBoxLayout;
    onaylayan->addWidget(saltOkunur(metin(onaySayfasi, "ONAYSICILNO")));
    onaylayan->addWidget(saltOkunur(metin(onaySayfasi, "ONAYADI")));
    onaylayan->addWidget(saltOkunur(metin(onaySayfasi, "ONAYSOYADI")));
    onayForm->addRow(QStringLiteral("Onaylayan"), onaylayan);
    auto* onayTarihi = tarih(onaySayfasi, "ONAYTARIHI");
    onayTarihi->setReadOnly(true);
    onayForm->addRow(QStringLiteral("Onay Tarihi"), onayTarihi);
    onayForm->addRow(QStringLiteral("Onay ile İlgili Açıklama"),
                     kart->bind(new QPlainTextEdit(onaySayfasi), QStringLiteral("ONAYACIKLAMA")));
    auto* onayDugmeleri = new QHBoxLayout;
    btnOnayla = new QPushButton(QStringLiteral("Eğitimi Onayla..."), onaySayfasi);
    btnIptal = new QPushButton(QStringLiteral("Eğitimi İptal Et..."), onaySayfasi);
    btnSil = new QPushButton(QStringLiteral("Eğitim Talebini Sil..."), onaySayfasi);
    btnPlanaAktar = new QPushButton(QStringLiteral("Eğitimi Plana Aktar..."), onaySayfasi);
    for (QPushButton* b : {btnOnayla, btnIptal, btnSil, btnPlanaAktar})
        onayDugmeleri->addWidget(b);
    onayDugmeleri->addStretch();
    onayForm->addRow(onayDugmeleri);
    connect(btnOnayla, &QPushButton::clicked, this, &TfrmEgitimTalebi::onayla);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmEgitimTalebi::iptalEt);
    connect(btnSil, &QPushButton::clicked, this, &TfrmEgitimTalebi::talebiSil);
    connect(btnPlanaAktar, &QPushButton::clicked, this, &TfrmEgitimTalebi::planaAktar);
    sayfalar->addTab(onaySayfasi, QStringLiteral("Eğitim Onayı"));

    // The type's radio buttons have no binding of their own, so they must be redrawn when the row,
    // its values or its editing state change.
    connect(dtTalep, &DataSet::currentRowChanged, this, &TfrmEgitimTalebi::durumuGoster);
    connect(dtTalep, &DataSet::rowValuesChanged, this, &TfrmEgitimTalebi::durumuGoster);
    connect(dtTalep, &DataSet::stateChanged, this, &TfrmEgitimTalebi::durumuGoster);
    raporMenusuEkle({dtTalep, dtListe});
    govde()->addWidget(sayfalar, 1);
    resize(1000, 720);
}

// Starts each showing from a clean state, since the flags and data of an earlier one must not
// carry over. Every mode except Talep creates a new request; Talep loads the one named by KayitID.
void TfrmEgitimTalebi::gosterilirken()
{
    yeniKayit_ = false;
    yeniTalepId_ = 0;
    const bool yeni = GirisModu != Talep;
    // One request per showing: the new one, or the one asked for.
    dtTalep->setParam(QStringLiteral("ID"), yeni ? -1 : KayitID);
    // Only YeniTalep leaves the training and the location open to choice. A TekrarTalebi receives
    // both from its opener, and an existing request keeps its own.
    btnEgitimSec->setEnabled(GirisModu == YeniTalep);
    btnLokasyonSec->setEnabled(GirisModu == YeniTalep);
    // The form shows a single request, so moving between rows has no use. The loop hides every
    // button but Insert, and outside YeniTalep the whole navigator disappears.
    for (int b = DataNavigator::First; b < DataNavigator::ButtonCount; ++b)
        talepGezgini->action(DataNavigator::Button(b))
            ->setVisible(GirisModu == YeniTalep && b == DataNavigator::Insert);
    talepGezgini->setVisible(GirisModu == YeniTalep);
    sayfalar->setCurrentIndex(0);
    // The request must be open before its participants, because their select takes its ID from the
    // request's current row.
    if (!dtTalep->open()) return;
    dtListe->open();
    if (!yeni) {
        if (dtTalep->isEmpty()) {
            Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
            // Queued so that the form closes only after the showing under way has returned to the
            // event loop.
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        }
        return;
    }
    if (!dtTalep->append()) {
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // These writes must follow append. The new record has already put in the requester's own
    // location, and LOKASYONKODU replaces it here; each write also makes alanDegisti look up the
    // matching title. Codes longer than 15 or 10 characters are cut.
    if (GirisModu == TekrarTalebi) {
        dtTalep->setValue(QStringLiteral("EGITIMKODU"), EgitimKodu.left(15));
        dtTalep->setValue(QStringLiteral("LOKASYONKODU"), LokasyonKodu.left(10));
    }
    // The values filled in so far are not the user's changes. Closing a new request still asks,
    // because kapanisKurali looks at yeniKayit_ first.
    kart->setModified(false);
}

// Closes the participants before the request they depend on. The list of refresher persons belongs
// to one showing and is emptied, so that the next one cannot add them by mistake.
void TfrmEgitimTalebi::kapanirken()
{
    dtListe->close();
    dtTalep->close();
    TekrarSiciller.clear();
}

// A null EGITIMOK reads as 0, so such a request counts as not completed.
bool TfrmEgitimTalebi::tamamlanmis() const
{
    return dtTalep->value(QStringLiteral("EGITIMOK")).toInt() == 1;
}

// Shows EGITIMTIPI on the two radio buttons: 0 checks the first, 1 the second, and null or -1
// neither.
void TfrmEgitimTalebi::durumuGoster()
{
    const QVariant tip = dtTalep->value(QStringLiteral("EGITIMTIPI"));
    // The blockers keep these settings from being reported as changes to whoever listens to the
    // buttons, such as the card that watches them.
    const QSignalBlocker b1(rbIcEgitim), b2(rbDisEgitim);
    // An exclusive group does not let its checked button be cleared. Going from type 1 to -1 would
    // leave "Dış Eğitim" checked, so exclusivity is lifted while both are set and then restored.
    rbIcEgitim->setAutoExclusive(false);
    rbDisEgitim->setAutoExclusive(false);
    rbIcEgitim->setChecked(!tip.isNull() && tip.toInt() == 0);
    rbDisEgitim->setChecked(!tip.isNull() && tip.toInt() == 1);
    rbIcEgitim->setAutoExclusive(true);
    rbDisEgitim->setAutoExclusive(true);
}

// The click has already moved the radio button when this runs. If the request cannot be edited,
// durumuGoster puts the button back to what the field says.
void TfrmEgitimTalebi::egitimTipiSec(int tip)
{
    if (dtTalep->currentRow() < 0) return;
    if (!dtTalep->isEditing() && !dtTalep->edit()) {
        durumuGoster();
        return;
    }
    dtTalep->setValue(QStringLiteral("EGITIMTIPI"), tip);
}

// Derives dependent fields from the one that changed. It works only while the row is being edited,
// so loading a request does not overwrite stored values. ayarlaniyor_ stops the writes made here
// from calling it again, which means each branch must write everything that follows from its
// field.
void TfrmEgitimTalebi::alanDegisti(const QString& alan)
{
    if (ayarlaniyor_ || !dtTalep->isEditing()) return;
    ayarlaniyor_ = true;
    if (alan == QLatin1String("ONGORUBASLAMATARIHI")) {
        // The end date is worked out from the new start date and the hours entered so far. If no
        // valid date results, null is stored, so an old end date does not remain beside the new
        // start.
        const QDate bitis = egitim::onerilenBitisTarihi(dtTalep->value(alan).toDate(),
                                                        dtTalep->value(QStringLiteral("ONGORUSURE")).toInt());
        dtTalep->setValue(QStringLiteral("ONGORUBITISTARIHI"),
                          bitis.isValid() ? QVariant(bitis) : QVariant());
    } else if (alan == QLatin1String("SICILNO")) {
        const QString sicil = dtTalep->text(alan);
        const AdSoyad ad = Dmo->AdSoyadi(sicil);
        dtTalep->setValue(QStringLiteral("TALEPADI"), ad.Adi);
        dtTalep->setValue(QStringLiteral("TALEPSOYADI"), ad.Soyadi);
        // Setting LOKASYONKODU here does not start its own branch, as the guard is up, so the
        // location's title is written explicitly as well. A person without a location leaves the
        // code null.
        const QString lok = Dmo->PersonelLokasyonu(sicil);
        dtTalep->setValue(QStringLiteral("LOKASYONKODU"), lok.isEmpty() ? QVariant() : QVariant(lok));
        dtTalep->setValue(QStringLiteral("LOKASYONTANIMI"), Dmo->Lokasyon(lok));
    } else if (alan == QLatin1String("LOKASYONKODU")) {
        dtTalep->setValue(QStringLiteral("LOKASYONTANIMI"), Dmo->Lokasyon(dtTalep->text(alan)));
    } else if (alan == QLatin1String("EGITIMKODU") || alan == QLatin1String("TEMELEGITIM")) {
        const QString kod = dtTalep->text(QStringLiteral("EGITIMKODU"));
        // The procedure runs only when the training code itself changes. Ticking or clearing
        // TEMELEGITIM passes through this branch just to choose the title again.
        if (alan == QLatin1String("EGITIMKODU")) {
            kivra::db::StoredProc tazeleme(dtTalep->connectionName(), QStringLiteral("SP_TAZELEMEEGITIMI"),
                                           {QStringLiteral("EK")}, true);
            tazeleme.setParam(QStringLiteral("EK"), kod);
            tazeleme.exec();
        }
        dtTalep->setValue(QStringLiteral("EGITIMTANIMI"),
                          Dmo->EgitimTanimi(kod, dtTalep->value(QStringLiteral("TEMELEGITIM")).toInt()));
    }
    ayarlaniyor_ = false;
}

// Keeps the two kinds mutually exclusive. Clearing a box changes nothing else, so both may be off
// for a while; the validator catches that when the request is saved.
void TfrmEgitimTalebi::alanDuzenlendi(const QString& alan)
{
    // The box the user ticked stays ticked; the other is cleared and the hours follow the kind.
    const bool tazeleme = alan == QLatin1String("TEKRAREGITIM");
    if ((!tazeleme && alan != QLatin1String("TEMELEGITIM")) || dtTalep->value(alan).toInt() != 1) return;
    // Ticking "Tazeleme Eğitimi..." sets TEMELEGITIM to 0 here, and that write reaches
    // alanDegisti, which replaces the basic title by the ordinary one. The hours are then asked
    // for with TIP = 1; ticking "Temel Eğitim" asks with TIP = 0.
    dtTalep->setValue(tazeleme ? QStringLiteral("TEMELEGITIM") : QStringLiteral("TEKRAREGITIM"), 0);
    kivra::db::StoredProc pr(dtTalep->connectionName(), QStringLiteral("PR_EGITIMSURESIBUL"),
                             {QStringLiteral("EGITIMKODU"), QStringLiteral("TIP")}, true);
    pr.setParam(QStringLiteral("EGITIMKODU"), dtTalep->text(QStringLiteral("EGITIMKODU")));
    pr.setParam(QStringLiteral("TIP"), tazeleme ? 1 : 0);
    // If the procedure fails, null goes into both durations, so the hours of the other kind do not
    // stay behind.
    const QVariant sure = pr.exec() ? pr.out(QStringLiteral("SURE")) : QVariant();
    dtTalep->setValue(QStringLiteral("ONGORUSURE"), sure);
    dtTalep->setValue(QStringLiteral("PLANSURE"), sure);
}

// Reports success only if a request is also current afterwards, because callers go on to use its
// ID. The card's change mark is cleared only once the post has succeeded.
bool TfrmEgitimTalebi::talepKaydet()
{
    if (!kivra::db::postAlone(dtTalep)) return false;
    kart->setModified(false);
    return dtTalep->currentRow() >= 0;
}

// The request goes first because the participant refers to its ID, and if it is refused the
// participant is not posted at all.
bool TfrmEgitimTalebi::talepVeListeKaydet()
{
    // The request and the participant being typed are saved together.
    return kivra::db::inUnit(dtTalep->connectionName(),
                             [this] { return talepKaydet() && kivra::db::postAlone(dtListe); });
}

// Applies the form's general right first and then the rules of the request.
bool TfrmEgitimTalebi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtListe) {
        // A participant needs a stored request to belong to, so adding one first saves the
        // request. If the validator refuses it, for example because no type is chosen, no row is
        // added.
        if (operation == DataSet::Operation::Insert && !talepKaydet()) return false;
        // Persons already taken into a plan, or of a completed request, stay as they are.
        const bool planli =
            dtListe->currentRow() >= 0 && dtListe->value(QStringLiteral("EGITIMID")).toInt() > 0;
        // The row's EGITIMID marks it as planned: 42 locks it, while null reads as 0 and leaves it
        // free. For an insert it is the row the cursor stands on that is examined.
        if (planli || tamamlanmis()) {
            Dmo->Mesaj(kPlanli);
            return false;
        }
    } else if (dataSet == dtTalep && operation == DataSet::Operation::Delete) {
        // Whatever road deletes a request: not a completed one, and only by an approver of its location;
        // the request made in this showing its author may also discard.
        if (tamamlanmis()) {
            Dmo->Mesaj(QStringLiteral("Bu Eğitim Plana Alındığı İçin Silemessiniz...!"));
            return false;
        }
        // This exception lets somebody without approval rights discard a request just created by
        // mistake. It ends with the showing, since gosterilirken resets the flag and the ID.
        if (yeniKayit_ && yeniTalepId_ != 0 && dtTalep->value(QStringLiteral("ID")).toInt() == yeniTalepId_)
            return true;
        return egitim::talepYetkisi(Dmo->Oturum.KullaniciSicilNo,
                                    dtTalep->text(QStringLiteral("LOKASYONKODU")), dtTalep->connectionName());
    }
    return true;
}

// Returns an empty string if nothing was chosen or the request cannot be edited. Writing the code
// makes alanDegisti fetch the title.
QString TfrmEgitimTalebi::egitimSec()
{
    if (dtTalep->currentRow() < 0) return {};
    auto* w = Dmo->form<TfrmEgitimTanimlari>();
    w->GirisModu = TfrmEgitimTanimlari::Secici;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    if (!dtTalep->isEditing() && !dtTalep->edit()) return {};
    dtTalep->setValue(QStringLiteral("EGITIMKODU"), w->EgitimKodu.left(15));
    // The code was written to the data set and not typed into the card, so the change is marked by
    // hand; kapanisKurali relies on that mark.
    kart->setModified(true);
    return w->EgitimKodu.left(15);
}

// Works like egitimSec, with the code cut to 10 characters; alanDegisti then supplies
// LOKASYONTANIMI.
QString TfrmEgitimTalebi::lokasyonSec()
{
    if (dtTalep->currentRow() < 0) return {};
    auto* w = Dmo->form<TfrmKodSec>();
    w->GirisModu = TfrmKodSec::Lokasyonlar;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    if (!dtTalep->isEditing() && !dtTalep->edit()) return {};
    dtTalep->setValue(QStringLiteral("LOKASYONKODU"), w->SecilenKod.left(10));
    kart->setModified(true);
    return w->SecilenKod.left(10);
}

// With CB1 checked, the row being edited is posted first, then the selected persons are added and
// the list is reread; the empty result means there is no single number to hand to the cell.
// Otherwise one person is written into the current row.
QString TfrmEgitimTalebi::katilimciSec()
{
    const TfrmPersonelListe* picker = egitim::personelSec(true);
    if (!picker) return {};
    if (picker->CB1->isChecked()) {
        // One participant per selected person, all or none.
        if (!kivra::db::postAlone(dtListe)) return {};
        egitim::sicilleriEkle(dtListe, egitim::secilenSiciller(*picker));
        dtListe->refresh();
        return {};
    }
    return egitim::kisiyiYaz(dtListe, *picker);
}

// The common start of approving and cancelling. On success it leaves the request in edit mode with
// the date and the deciding person filled in but nothing saved; the caller must set ONAY and IPTAL
// and then save.
bool TfrmEgitimTalebi::karariBaslat()
{
    if (dtTalep->currentRow() < 0) return false;
    switch (
        egitim::talepKarari(tamamlanmis(), egitim::talepYetkisi(Dmo->Oturum.KullaniciSicilNo,
                                                                dtTalep->text(QStringLiteral("LOKASYONKODU")),
                                                                dtTalep->connectionName()))) {
    case egitim::TalepKarari::Tamamlanmis:
        Dmo->Mesaj(kTamamlanmis);
        return false;
    case egitim::TalepKarari::YetkiYok:
        Dmo->Mesaj(kYetkiYok);
        return false;
    case egitim::TalepKarari::Izin:
        break;
    }
    if (!dtTalep->isEditing() && !dtTalep->edit()) return false;
    dtTalep->setValue(QStringLiteral("ONAYTARIHI"), Dmo->SunucuZamani().date());
    dtTalep->setValue(QStringLiteral("ONAYSICILNO"), Dmo->Oturum.KullaniciSicilNo);
    return true;
}

// ONAY and IPTAL are always written as a pair, so approving a cancelled request also lifts the
// cancellation.
void TfrmEgitimTalebi::onayla()
{
    if (!karariBaslat()) return;
    dtTalep->setValue(QStringLiteral("ONAY"), 1);
    dtTalep->setValue(QStringLiteral("IPTAL"), 0);
    // The proposed dates become the plan dates that planaAktar later copies. Approving again
    // overwrites plan dates changed on the approval tab in the meantime.
    dtTalep->setValue(QStringLiteral("PLANBASLAMATARIHI"),
                      dtTalep->value(QStringLiteral("ONGORUBASLAMATARIHI")));
    dtTalep->setValue(QStringLiteral("PLANBITISTARIHI"), dtTalep->value(QStringLiteral("ONGORUBITISTARIHI")));
    // The approver's name comes from a join and not from karariBaslat, so it appears only after
    // the row is reread.
    if (talepKaydet()) dtTalep->refresh();
}

// Leaves the plan dates alone. With ONAY at 0, planaAktar refuses the request until it is approved
// again.
void TfrmEgitimTalebi::iptalEt()
{
    if (!karariBaslat()) return;
    dtTalep->setValue(QStringLiteral("IPTAL"), 1);
    dtTalep->setValue(QStringLiteral("ONAY"), 0);
    if (talepKaydet()) dtTalep->refresh();
}

void TfrmEgitimTalebi::talebiSil()
{
    if (dtTalep->currentRow() < 0) return;
    if (tamamlanmis()) {
        Dmo->Mesaj(kTamamlanmis);
        return;
    }
    if (!egitim::talepYetkisi(Dmo->Oturum.KullaniciSicilNo, dtTalep->text(QStringLiteral("LOKASYONKODU")),
                              dtTalep->connectionName()))
        return;
    if (Dmo->ui().question(
            QStringLiteral("DİKKAT... Bu Eğitim Talebini Silmek İstediğinizden Eminmisiniz ? Geri "
                           "Dönüşü Olmayacaktır.."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // A request still being inserted has no stored row, so it is cancelled. A stored one has its
    // open edits posted and is then removed in the same unit, and any refusal leaves the form
    // open.
    if (dtTalep->state() == DataSet::Insert) {
        if (!kivra::db::postAlone(dtListe)) return;
        dtTalep->cancel();
    } else if (!kivra::db::inUnit(dtTalep->connectionName(), [this] {
                   return talepVeListeKaydet() && kivra::db::removeAlone(dtTalep);
               })) {
        return;
    }
    Dmo->Mesaj(QStringLiteral("Eğitim Talebi ve Eğitim Talep Listesindeki Personeller Silinmiştir...."));
    // Cleared before closing; otherwise kapanisKurali would ask whether to save the request that
    // was just deleted.
    yeniKayit_ = false;
    close();
}

// Adds the persons the opener left in TekrarSiciller. The request is saved first so they have
// something to belong to, and the row being typed is posted before others are added.
void TfrmEgitimTalebi::tekrarPersoneliniAktar()
{
    if (!talepKaydet()) return;
    if (dtTalep->value(QStringLiteral("ONGORUBASLAMATARIHI")).isNull()) {
        Dmo->Mesaj(QStringLiteral("Lütfen Önerilen Başlama Tarihini Tanımlayınız..."));
        return;
    }
    if (!kivra::db::postAlone(dtListe)) return;
    egitim::sicilleriEkle(dtListe, TekrarSiciller);
    dtListe->refresh();
}

// Copies the participants of another request into this one. Both codes are required because the
// selection form receives them, and the request is saved before that form opens.
void TfrmEgitimTalebi::klonla()
{
    if (dtTalep->text(QStringLiteral("EGITIMKODU")).trimmed().isEmpty() ||
        dtTalep->text(QStringLiteral("LOKASYONKODU")).trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Lütfen Öncelikle Eğitim Kodunu/Lokasyon Kodunu Seçiniz.."));
        return;
    }
    if (!talepKaydet()) return;
    auto* w = Dmo->form<TfrmEgitimKlonlama>();
    w->EgitimKodu = dtTalep->text(QStringLiteral("EGITIMKODU")).left(15);
    w->LokasyonKodu = dtTalep->text(QStringLiteral("LOKASYONKODU")).left(10);
    w->HaricTalepID = dtTalep->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
    if (w->SecimOK != 1) return;
    if (Dmo->ui().question(
            QStringLiteral("Seçtiğiniz Eğitim Talebindeki Tanımlı Personel Bu Eğitime Aktarılsın mı ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // The copy writes participants: the insert right and the request's state apply as to a typed row.
    if (!islemeIzinVar(dtListe, DataSet::Operation::Insert)) return;
    kivra::db::FbStatement pr(dtListe->connectionName(),
                              QStringLiteral("EXECUTE PROCEDURE PR_EGITIMTALEPKLONLA(?, ?)"));
    {
        // The inner block ends the transaction before the list is reread. The source request is
        // the first argument and this one the second; swapping them would copy in the wrong
        // direction.
        kivra::db::TransactionScope birim(dtListe->connectionName());
        if (!pr.execute({w->TalepID, dtTalep->value(QStringLiteral("ID"))}) || !birim.commit()) {
            // If the statement itself failed, its message is shown; if it has none, the failure
            // came from the commit and the transaction's message is used.
            Dmo->ui().error(pr.lastUserMessage().isEmpty() ? birim.lastError() : pr.lastUserMessage());
            return;
        }
    }
    dtListe->refresh();
    Dmo->Mesaj(QStringLiteral("Klonlama İşlemi Tamamlanmıştır.."));
}

void TfrmEgitimTalebi::excelAl()
{
    if (dtTalep->text(QStringLiteral("EGITIMKODU")).trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Lütfen Öncelikle Eğitimi Tanımlayınız.."));
        return;
    }
    // Besides checking the right, this saves the request, so the TalepID handed over below belongs
    // to a stored row.
    if (!islemeIzinVar(dtListe, DataSet::Operation::Insert)) return;
    auto* w = Dmo->form<TfrmKatilimciAktar>();
    w->TalepID = dtTalep->value(QStringLiteral("ID")).toInt();
    w->EnFazla = AktarimSiniri;
    yetkiyleAc(w);
    // The list is reread whatever happened in the import form, as no result is asked of it.
    dtListe->refresh();
}

// Creates the plan once and then opens the trainer form. If EGITIMPLANID is already 57, creation
// is skipped and plan 57 is opened, so pressing the button again makes no second plan; null reads
// as 0 and starts the creation.
void TfrmEgitimTalebi::planaAktar()
{
    if (dtTalep->currentRow() < 0) return;
    if (dtTalep->value(QStringLiteral("ONAY")).toInt() != 1) {
        Dmo->Mesaj(QStringLiteral("Plana Aktarmak İçin Önce Eğitim Talebini Onaylayınız..."));
        return;
    }
    // The plan is filled by an INSERT ... SELECT that reads the stored request, so values still
    // being edited must be saved first or they would be missing from the plan.
    if (!talepVeListeKaydet()) return;
    const QVariant talepId = dtTalep->value(QStringLiteral("ID"));
    int planId = dtTalep->value(QStringLiteral("EGITIMPLANID")).toInt();
    if (planId <= 0) {
        // The request becomes a plan of the request workflow with its persons, in one unit; the right
        // to change the request decides.
        if (!KivraForm::islemeIzinVar(dtTalep, DataSet::Operation::Edit)) return;
        const QString con = dtTalep->connectionName();
        // The plan's ID is drawn beforehand because all three statements below need it. Firebird
        // generators do not take part in rollback, so a failed attempt leaves a gap in the
        // numbers.
        kivra::db::FbStatement yeniId(
            con, QStringLiteral("SELECT GEN_ID(GEN_EGITIMPLANII_ID, 1) FROM RDB$DATABASE"));
        // The first parameter is the new plan's ID and the second the request's. The casts turn
        // plan dates into timestamps at midnight.
        kivra::db::FbStatement ekle(
            con, QStringLiteral(
                     "INSERT INTO EGITIMPLANII (ID, TALEPID, EGITIMKODU, LOKASYONKODU, EGITIMTIPI, "
                     "PLANLANANBASLAMATARIH, PLANLANANBITISTARIH, SURE, EGITIMMALIYETI, TALEPSICILNO, "
                     "ONAYSICILNO, "
                     "ONAYTARIHI, ACIKLAMA) SELECT ?, ID, EGITIMKODU, LOKASYONKODU, EGITIMTIPI, "
                     "CAST(PLANBASLAMATARIHI AS TIMESTAMP), CAST(PLANBITISTARIHI AS TIMESTAMP), PLANSURE, "
                     "EGITIMMALIYETI, SICILNO, ONAYSICILNO, ONAYTARIHI, ONAYACIKLAMA FROM EGITIMTALEBI WHERE "
                     "ID = ?"));
        kivra::db::FbStatement talep(
            con, QStringLiteral("UPDATE EGITIMTALEBI SET PLANOK = 1, EGITIMPLANID = ? WHERE ID = ?"));
        // Giving every participant the plan's ID is also what locks them: from then on
        // islemeIzinVar sees EGITIMID above 0 and refuses changes.
        kivra::db::FbStatement kisiler(
            con, QStringLiteral("UPDATE EGITIMTALEPLISTESI SET EGITIMID = ? WHERE TALEPID = ?"));
        kivra::db::TransactionScope birim(con);
        bool tamam = yeniId.execute({});
        if (tamam) planId = yeniId.value(0).toInt();
        // The chain stops at the first failure, and only a complete one is committed. Otherwise a
        // plan could exist that its request does not know, and the next press would create
        // another.
        tamam = tamam && ekle.execute({planId, talepId}) && talep.execute({planId, talepId}) &&
                kisiler.execute({planId, talepId});
        if (!tamam || !birim.commit()) {
            birim.rollback();
            Dmo->ui().error(QStringLiteral("Eğitim Plana Aktarılamadı..."));
            return;
        }
        // Brings PLANOK and EGITIMPLANID into the open row, which is how a further press
        // recognises the existing plan.
        dtTalep->refresh();
        dtListe->refresh();
    }
    auto* w = Dmo->form<TfrmEgitmenDegistir>();
    w->PlanID = planId;
    yetkiyleAc(w);
}

// Posts the participant being typed before leaving; if that fails the form stays open with the
// row. Changes to the request itself are left to the questions asked in done.
void TfrmEgitimTalebi::cikis()
{
    if (!kivra::db::postAlone(dtListe)) return;
    close();
}

// Accepting, rejecting and closing a dialog all arrive here, so the closing rule is applied in one
// place. Returning without calling the base keeps the form open; a form that is not visible is not
// asked about.
void TfrmEgitimTalebi::done(int result)
{
    if (isVisible() && !kapanisKurali()) return;
    KivraForm::done(result);
}

// Returns true if the form may close. Any failed save or delete returns false, so the user keeps
// what was typed.
bool TfrmEgitimTalebi::kapanisKurali()
{
    // The flag stays set for the whole showing, even after the new request has been saved, for
    // instance by adding a participant. Answering No therefore offers to delete a row that may
    // already be stored, and declining that too leads back to the form.
    if (yeniKayit_) {
        if (Dmo->ui().question(
                QStringLiteral(
                    "DİKKAT... Yeni Eğitim Kaydı Açılmıştır. Formu Kayıt İşlemini Yaparak Kapatsın mı.?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
            return talepVeListeKaydet();
        if (Dmo->ui().question(QStringLiteral("Formdaki Kaydı Silerek Çıkmak İstediğinize EMİNMİSİNİZ ?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return false;
        // The participant's edit is dropped before the request it belongs to.
        if (dtListe->isEditing()) dtListe->cancel();
        // A request never stored is only dropped; a stored one is deleted as on every other road.
        if (dtTalep->state() == DataSet::Insert) {
            dtTalep->cancel();
            return true;
        }
        if (dtTalep->isEditing()) dtTalep->cancel();
        // With no current row there is nothing to delete and the form may close. Otherwise pending
        // edits were cancelled just above, and the result of the deletion decides.
        return dtTalep->currentRow() < 0 || kivra::db::removeAlone(dtTalep);
    }
    // A participant row just inserted counts as a change even if nothing was typed in it, whereas
    // an existing row opened for editing counts only once a value differs.
    const bool degisik =
        kart->isModified() || (dtTalep->isEditing() && dtTalep->isModified()) ||
        (dtListe->isEditing() && (dtListe->isModified() || dtListe->state() == DataSet::Insert));
    if (!degisik) return true;
    if (Dmo->ui().question(
            QStringLiteral(
                "DİKKAT... Eğitim Verilerinde Değişiklik Yapılmıştır. Değişiklikler Kayıt Edilsin mi ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
        return talepVeListeKaydet();
    // Reached when the user declines to save: the form closes without posting, and kapanirken then
    // closes both data sets.
    return true;
}
