/*
 * Shows one corrective or preventive action on a card of three pages and walks it through its
 * steps. Fields are bound to dtDOF, and each editable control is registered with a section and a
 * rule group. Row and state changes lead to EnableDisable, which combines the user's rights with
 * the state of the action. Step boxes and radios are not bound: a click goes through adimAt to the
 * flow service, and the controls are then filled again from the row. Person fields pull names,
 * position and location after them through alanKurali.
 */
#include "TfrmAlternatifDuzelticiFaaliyet.h"
#include "DofPencereParcalari.h"
#include "KaliteSecimleri.h"
#include "KaliteServisleri.h"
#include "TfrmDOFAciklamaDetayi.h"
#include "commercial/TicariServisleri.h"

#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/report/Report.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{
// Builds the two name columns of a joined person: PS with TESPIT gives PS.ADI AS TESPITADI,
// PS.SOYADI AS TESPITSOYADI. The prefix must equal the `ad` that akisKisisi returns for the field,
// because the card and adSoyadYaz put the same column names together from it.
QString akisAdi(const char* tablo, const char* ad)
{
    return QStringLiteral("%1.ADI AS %2ADI, %1.SOYADI AS %2SOYADI")
        .arg(QLatin1String(tablo), QLatin1String(ad));
}

// The action with the names of its persons and the texts of its codes.
const QString kAkisDOF =
    QStringLiteral(
        "SELECT F.*, %1, %2, %3, %4, %5, M.UNVANI AS MUSTERIADI, T.UNVANI AS TEDARIKCIADI, "
        "U.UYGUNSUZLUKTANIMI, K.KOKTANIMI, R.FALIYETSONUCU AS SONUCTANIMI, SR.SURECTANIMI, "
        "HA.ANAHIZMETTANIMI, HD.DETAYHIZMETTANIMI, D.DEPARTMANTANIMI, G.GRUPTANIMI AS DOFGRUPTANIMI, "
        "B.DOFBILDIRIMTANIMI, IIF(EXISTS (SELECT 1 FROM DOFEKLERI E WHERE E.DOFID = F.ID), 1, 0) AS "
        "EKVAR, L1.LOKASYONTANIMI, L2.LOKASYONTANIMI AS ACILANLOKASYONTANIMI, L3.LOKASYONTANIMI AS "
        "TAKIPLOKASYONTANIMI, L4.LOKASYONTANIMI AS KAPATMALOKASYONTANIMI, Z1.POZISYONTANIMI AS "
        "ACANGOREVTANIMI, Z2.POZISYONTANIMI AS ACILANGOREVTANIMI, Z3.POZISYONTANIMI AS "
        "TAKIPGOREVTANIMI, Z4.POZISYONTANIMI AS KAPATMAGOREVTANIMI FROM DOFALIYETLER F "
        "LEFT JOIN PERSONEL PS ON PS.SICILNO = F.TESPITSICILNO "
        "LEFT JOIN PERSONEL PA ON PA.SICILNO = F.ACILANSICILNO "
        "LEFT JOIN PERSONEL PY ON PY.SICILNO = F.LOKASYONYONETICISICILNO "
        "LEFT JOIN PERSONEL PT ON PT.SICILNO = F.TAKIPSICILNO "
        "LEFT JOIN PERSONEL PK ON PK.SICILNO = F.DOFKAPATMASORUMLU "
        "LEFT JOIN CARIKART M ON M.HESAPKODU = F.MUSTERIKODU "
        "LEFT JOIN CARIKART T ON T.HESAPKODU = F.TEDARIKCIKODU "
        "LEFT JOIN DOFUYGUNSUZLUKTANIM U ON U.UYGUNSUZLUKNO = F.UYGUNSUZLUKNO "
        "LEFT JOIN DOFKOKTANIM K ON K.KOKNO = F.KOKMADDENO "
        "LEFT JOIN DOFFAALIYETSONUCU R ON R.FALIYETKODU = F.SONUCKODU "
        "LEFT JOIN SURECTANIMLARI SR ON SR.SURECKODU = F.SURECKODU "
        "LEFT JOIN HIZMETANA HA ON HA.ANAHIZMETKODU = F.ANAHIZMETKODU "
        "LEFT JOIN HIZMETDETAY HD ON HD.ANAHIZMETKODU = F.ANAHIZMETKODU AND HD.DETAYHIZMETKODU = "
        "F.DETAYHIZMETKODU "
        "LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = F.DEPARTMANKODU "
        "LEFT JOIN DOFGRUPTANIM G ON G.GRUPKODU = F.GRUPKODU "
        "LEFT JOIN DOFBILDIRIMTANIMLARI B ON B.DOFBILDIRIMKODU = F.DOFBILDIRIMKODU "
        "LEFT JOIN LOKASYON L1 ON L1.LOKASYONKODU = F.LOKASYONKODU "
        "LEFT JOIN LOKASYON L2 ON L2.LOKASYONKODU = F.DOFACILANLOKASYONKODU "
        "LEFT JOIN LOKASYON L3 ON L3.LOKASYONKODU = F.DOFTAKIPEDENLOKASYONKODU "
        "LEFT JOIN LOKASYON L4 ON L4.LOKASYONKODU = F.DOFKAPATMASORUMLULOKASYONKODU "
        "LEFT JOIN POZISYONTANIMLARI Z1 ON Z1.POZISYONKODU = F.DOFACANGOREVGRUPKODU "
        "LEFT JOIN POZISYONTANIMLARI Z2 ON Z2.POZISYONKODU = F.DOFACILANGOREVGRUPKODU "
        "LEFT JOIN POZISYONTANIMLARI Z3 ON Z3.POZISYONKODU = F.DOFTAKIPEDENGOREVGRUPKODU "
        "LEFT JOIN POZISYONTANIMLARI Z4 ON Z4.POZISYONKODU = F.DOFKAPATMASORUMLUGOREVGRUPKODU")
        .arg(akisAdi("PS", "TESPIT"), akisAdi("PA", "ACILAN"), akisAdi("PY", "YONETICI"),
             akisAdi("PT", "TAKIP"), akisAdi("PK", "KAPATMA"));

// The name fields, position and location of a person field, and what its field rule fills.
struct AkisKisi {
    // Prefix of the two name columns; null means the field is not a person field.
    const char* ad;
    const char* gorev;
    const char* lokasyon;
    // The two text columns come from joins in the query. They are filled by hand after a change so
    // the card shows them before the row is read again.
    const char* gorevMetni;
    const char* lokasyonMetni;
};
// Maps a person field to the fields that depend on it. Callers test `ad` to learn whether the
// field is a person at all and `gorev` to learn whether position and location follow. The location
// manager has a name but no dependent fields, so his four other entries are null.
AkisKisi akisKisisi(const QString& alan)
{
    if (alan == QLatin1String("TESPITSICILNO"))
        return {"TESPIT", "DOFACANGOREVGRUPKODU", "LOKASYONKODU", "ACANGOREVTANIMI", "LOKASYONTANIMI"};
    if (alan == QLatin1String("ACILANSICILNO"))
        return {"ACILAN", "DOFACILANGOREVGRUPKODU", "DOFACILANLOKASYONKODU", "ACILANGOREVTANIMI",
                "ACILANLOKASYONTANIMI"};
    if (alan == QLatin1String("TAKIPSICILNO"))
        return {"TAKIP", "DOFTAKIPEDENGOREVGRUPKODU", "DOFTAKIPEDENLOKASYONKODU", "TAKIPGOREVTANIMI",
                "TAKIPLOKASYONTANIMI"};
    if (alan == QLatin1String("DOFKAPATMASORUMLU"))
        return {"KAPATMA", "DOFKAPATMASORUMLUGOREVGRUPKODU", "DOFKAPATMASORUMLULOKASYONKODU",
                "KAPATMAGOREVTANIMI", "KAPATMALOKASYONTANIMI"};
    if (alan == QLatin1String("LOKASYONYONETICISICILNO"))
        return {"YONETICI", nullptr, nullptr, nullptr, nullptr};
    return {nullptr, nullptr, nullptr, nullptr, nullptr};
}

// Runs a procedure with one input and returns one output as text. A failed call gives an empty
// text, just as a call without a result does, so callers treat both as "nothing found".
QString akisCikti(const QString& baglanti, const char* prosedur, const char* girdi, const QVariant& deger,
                  const char* cikti)
{
    kivra::db::StoredProc p(baglanti, QLatin1String(prosedur), {QLatin1String(girdi)}, true);
    p.setParam(QLatin1String(girdi), deger);
    return p.exec() ? p.outText(QLatin1String(cikti)) : QString();
}

// A radio group without a checked item.
void akisRadyoTemizle(QButtonGroup* g)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while clearing and restored afterwards.
    g->setExclusive(false);
    for (auto* b : g->buttons())
        b->setChecked(false);
    g->setExclusive(true);
}
} // namespace

// Builds datasets, toolbar, card, pages and tabs in that order. The card must exist before the
// helpers bind fields to it, and the signals that lead to EnableDisable are connected at the end,
// when the controls it looks up by name are registered.
TfrmAlternatifDuzelticiFaaliyet::TfrmAlternatifDuzelticiFaaliyet(QWidget* parent)
    : DofFormu(parent), akis_(mail_)
{
    setObjectName(QStringLiteral("frmAlternatifDuzelticiFaaliyet"));
    setWindowTitle(QStringLiteral("Düzeltici/Önleyici Faaliyet"));
    araCubugu();

    dtDOF = new DataSet(this);
    dtDOF->setSelectSql(kAkisDOF + QStringLiteral(" ORDER BY F.ID"));
    // A single row is read again with the same joins by its ID, so names and code texts are
    // refreshed along with the stored fields.
    dtDOF->setRefreshSql(kAkisDOF + QStringLiteral(" WHERE F.ID = :ID"));
    dtDOF->setUpdateTable(QStringLiteral("DOFALIYETLER"), {QStringLiteral("ID")});
    dtDOF->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOFALIYETLER_ID"));
    dtKisiler = new DataSet(this);
    dtKisiler->setSelectSql(
        QStringLiteral("SELECT K.*, P.ADI, P.SOYADI FROM DOFKISILER K LEFT JOIN PERSONEL P ON P.SICILNO = "
                       "K.SICILNO WHERE K.DOFID = :ID ORDER BY K.ID"));
    dtKisiler->setUpdateTable(QStringLiteral("DOFKISILER"), {QStringLiteral("ID")});
    dtKisiler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOFKISILER_ID"));
    dtKisiler->setMaster(dtDOF, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtKisiler, &DataSet::newRecord, this,
            [this] { dtKisiler->setValue(QStringLiteral("DOFID"), dtDOF->value(QStringLiteral("ID"))); });
    // A related person saved on the action is told by mail, after his row was committed.
    connect(dtKisiler, &DataSet::stateChanged, this, [this](DataSet::State s) {
        // The posted signal below carries no state, so whether the row was new is remembered when
        // its editing begins. Changing the remark of an existing person therefore sends no mail.
        if (s == DataSet::Insert) yeniKisi_ = true;
        if (s == DataSet::Edit) yeniKisi_ = false;
    });
    connect(dtKisiler, &DataSet::posted, this, [this] {
        if (!yeniKisi_) return;
        yeniKisi_ = false;
        // Queued, so the call runs from the event loop after the save in progress has returned. By
        // then the row may have changed, which is why kisiKaydedildi checks it again.
        QMetaObject::invokeMethod(this, &TfrmAlternatifDuzelticiFaaliyet::kisiKaydedildi,
                                  Qt::QueuedConnection);
    });
    dtEkler = new DataSet(this);
    dtEkler->setSelectSql(
        QStringLiteral("SELECT ID, DOFID, EKTANIMI, EK FROM DOFEKLERI WHERE DOFID = :ID ORDER BY ID"));
    dtEkler->setUpdateTable(QStringLiteral("DOFEKLERI"), {QStringLiteral("ID")});
    dtEkler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOFEKLERI_ID"));
    dtEkler->setParam(QStringLiteral("ID"), 0);
    // The attachments have no master link, unlike the persons and the web attachments. ekleriAc
    // opens them on request and satirDegisti closes them when the action changes, so the files are
    // not read with each move.
    connect(dtEkler, &DataSet::newRecord, this,
            [this] { dtEkler->setValue(QStringLiteral("DOFID"), dtDOF->value(QStringLiteral("ID"))); });
    dtWebEkleri = new DataSet(this);
    dtWebEkleri->setSelectSql(QStringLiteral(
        "SELECT W.*, TRIM(P.ADI) || ' ' || TRIM(P.SOYADI) AS ADISOYADI FROM DOFWEBEKLERI W LEFT "
        "JOIN PERSONEL P ON P.SICILNO = W.EKLEYENSICILNO WHERE W.DOFID = :ID ORDER BY W.ID"));
    dtWebEkleri->setReadOnly(true);
    dtWebEkleri->setMaster(dtDOF, {{QStringLiteral("ID"), QStringLiteral("ID")}});

    // Toolbar.
    gezgin_ = kayitGezgini(nullptr, dtDOF);
    gezgin_->action(kivra::widgets::DataNavigator::Refresh)
        ->setToolTip(QStringLiteral("Tablodaki değiştirilen kaydı ekle..."));
    connect(gezgin_->action(kivra::widgets::DataNavigator::Refresh), &QAction::triggered, this, [this] {
        // In a source mode the refresh is the save: a saved action goes back to its source.
        if (kaynakModu() && !dtDOF->isEditing() && dtDOF->currentRow() >= 0) {
            // KaydedildiOK tells the opener that the action was saved. A row still being edited
            // does not get here, so pending input cannot be reported as saved.
            KaydedildiOK = 1;
            // Queued, so the window closes after the toolbar action has finished its own signal.
            QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        }
    });
    auto* ust = new QHBoxLayout;
    ust->addWidget(gezgin_);
    const auto dugme = [&](const QString& metin, auto slot) {
        auto* b = new QPushButton(metin);
        connect(b, &QPushButton::clicked, this, slot);
        ust->addWidget(b);
        return b;
    };
    dugme(QStringLiteral("Veri Güncelle"), &TfrmAlternatifDuzelticiFaaliyet::veriGuncelle);
    raporNo_ = dugme(QStringLiteral("Yeni DÖF Rapor No Al.."), &TfrmAlternatifDuzelticiFaaliyet::raporNoAl);
    web_ = dugme(QStringLiteral("WEB üzerindeki kayda git..."), &TfrmAlternatifDuzelticiFaaliyet::webeGit);
    ust->addStretch(1);
    govde()->addLayout(ust);
    raporMenusu = raporMenusuEkle({dtEkler, dtDOF});
    // The recipients are asked for each time the menu opens, so they belong to the action that is
    // current then and not to the one shown when the window was built.
    connect(raporMenusu, &QMenu::aboutToShow, this, [this] {
        // The preview's mail export goes to the persons of the action.
        Dmo->MailExport().to = akisCikti(dtDOF->connectionName(), "PR_DOFKISIMAILLERI", "IDX",
                                         dtDOF->value(QStringLiteral("ID")), "MAILS");
        Dmo->MailExport().subject = QStringLiteral("Düzeltici Önleyici Faaliyet Hakkında...");
    });
    connect(dtDOF, &DataSet::posted, this, [this] {
        // An action saved for a source goes back to it when the window closes.
        if (kaynakModu()) KaydedildiOK = 1;
        // A step says it after its mails.
        if (!adimda_) Dmo->Mesaj(QStringLiteral("DÖF Verileri Kayıt Edilmiş/Güncelleştirilmiştir.."));
    });

    kart_ = new kivra::widgets::CardBinding(dtDOF, this);
    // Registers a control under its field name for EnableDisable. A `grup` of 0 or more is an
    // index into the lock state, -1 follows the section's right alone, -2 stays disabled, and -3
    // opens for a new record only. The name is a key: registering a second control under it would
    // replace the first, which would then no longer follow the rules.
    const auto kayit = [this](const QString& alan, QWidget* w, const QString& bolum, int grup) {
        kontroller_.insert(alan, {w, bolum, grup});
        return w;
    };
    // A bound field for display: the binding keeps its text current, while read-only and no focus
    // keep it out of typing and tabbing.
    const auto salt = [this](const QString& f) {
        auto* e = kart_->bind(new QLineEdit, f);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // Puts widgets side by side without margins. With `ilkGenislik` given, the first one is capped
    // at that width and does not stretch: a code row with 100 keeps the code narrow and leaves the
    // remaining space to its text.
    const auto satirYap = [](std::initializer_list<QWidget*> ws, int ilkGenislik = 0) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        bool ilk = true;
        for (QWidget* x : ws) {
            if (ilk && ilkGenislik > 0) x->setMaximumWidth(ilkGenislik);
            h->addWidget(x, ilk && ilkGenislik > 0 ? 0 : 1);
            ilk = false;
        }
        return w;
    };
    const auto uc = [this](std::function<void()> f) {
        auto* b = ucNoktaDugmesi(nullptr);
        connect(b, &QToolButton::clicked, this, std::move(f));
        return b;
    };
    // A code, its text and its picker; the picker is the control the rules enable.
    const auto kod = [&](const QString& f, const QString& metin, std::function<void()> sec,
                         const QString& bolum, int grup) {
        auto* b = uc(std::move(sec));
        kayit(f, b, bolum, grup);
        return satirYap({salt(f), salt(metin), b}, 100);
    };
    // A person row: number, first name, surname and, if `sec` is given, a picker. Without one, as
    // for TESPITSICILNO and DOFKAPATMASORUMLU, nothing is registered and the section and group
    // passed have no effect.
    const auto kisi = [&](const QString& f, std::function<void()> sec, const QString& bolum, int grup) {
        const QString ad = QLatin1String(akisKisisi(f).ad);
        // The column names come from the prefix: TAKIPSICILNO has TAKIP, so TAKIPADI and
        // TAKIPSOYADI are bound. These are the aliases the query gives.
        QList<QWidget*> ws{salt(f), salt(ad + QStringLiteral("ADI")), salt(ad + QStringLiteral("SOYADI"))};
        if (sec) {
            auto* b = uc(std::move(sec));
            kayit(f, b, bolum, grup);
            ws << b;
        }
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        ws[0]->setMaximumWidth(90);
        for (QWidget* x : ws)
            h->addWidget(x, x == ws[0] || x->inherits("QToolButton") ? 0 : 1);
        return w;
    };
    const auto metin = [&](const QString& f, const QString& bolum, int grup, int yukseklik = 44) {
        auto* e = kart_->bind(new QPlainTextEdit, f);
        e->setMinimumHeight(yukseklik);
        e->setMaximumHeight(yukseklik + 30);
        kayit(f, e, bolum, grup);
        return e;
    };
    const auto tarih = [&](const QString& f, const QString& bolum, int grup) {
        return kayit(f, kart_->bind(new kivra::widgets::DateBox, f), bolum, grup);
    };
    const auto duz = [&](const QString& f, const QString& bolum, int grup) {
        return kayit(f, kart_->bind(new QLineEdit, f), bolum, grup);
    };
    const auto kutu = [&](const QString& f, const QString& baslik, const QString& bolum, int grup) {
        return kayit(f, kart_->bind(new QCheckBox(baslik), f), bolum, grup);
    };
    // Makes a radio group whose ids count up from `ilkId`. The ids carry meaning: they are what a
    // bound field or a step handler receives, so the order of the texts may not be changed on its
    // own.
    const auto radyo = [this](const QStringList& secenekler, int ilkId) {
        auto* g = new QButtonGroup(this);
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < secenekler.size(); ++i) {
            auto* r = new QRadioButton(secenekler[i]);
            g->addButton(r, ilkId + i);
            l->addWidget(r);
        }
        l->addStretch();
        return std::pair{g, w};
    };
    const auto detayDugmesi = [this](int no) {
        auto* b = new QPushButton(TfrmDOFAciklamaDetayi::baslik(no) + QStringLiteral("...."));
        connect(b, &QPushButton::clicked, this, [this, no] { aciklamaDetayi(no); });
        return b;
    };
    const auto bolumKutusu = [this](const QString& no, const QString& baslik) {
        auto* k = new QGroupBox(baslik);
        auto* l = new QGridLayout(k);
        l->setContentsMargins(6, 4, 6, 4);
        l->setVerticalSpacing(3);
        l->setColumnStretch(1, 1);
        l->setColumnStretch(3, 1);
        bolumler_.insert(no, k);
        return std::pair{k, l};
    };
    // A labelled field; `sutun` 0 the left half, 2 the right half, -1 across.
    const auto alan = [](QGridLayout* l, const QString& etiket, QWidget* w, int sutun = -1) {
        // A field in the right half joins the last row there is, so it has to follow its left
        // partner directly; other fields open a new row. Rapor No with 0 takes columns 0 and 1 of
        // a new row, then Referans ID with 2 takes columns 2 and 3 beside it.
        const int r = sutun == 2 ? qMax(0, l->rowCount() - 1) : l->rowCount();
        const int c = sutun < 0 ? 0 : sutun;
        l->addWidget(new QLabel(etiket), r, c,
                     w->inherits("QPlainTextEdit") ? Qt::AlignTop : Qt::Alignment());
        // A field across the box spans columns 1 to 3, a half field just one.
        l->addWidget(w, r, c + 1, 1, sutun < 0 ? 3 : 1);
    };
    // These texts are also the keys of the rights table in EnableDisable. A section written
    // differently there would find no entry and its controls would stay disabled.
    const QString b11 = QStringLiteral("1.1"), b12 = QStringLiteral("1.2"), b13 = QStringLiteral("1.3"),
                  b14 = QStringLiteral("1.4"), b21 = QStringLiteral("2.1"), b22 = QStringLiteral("2.2"),
                  b23 = QStringLiteral("2.3"), b31 = QStringLiteral("3.1"), b32 = QStringLiteral("3.2");

    // Page 1.
    auto* sayfa1 = new QWidget;
    auto* s1 = new QGridLayout(sayfa1);
    s1->setContentsMargins(4, 4, 4, 4);
    {
        auto [k, l] = bolumKutusu(b11, QStringLiteral("1.1 Uygunsuzluğu Raporlayan"));
        alan(l, QStringLiteral("Rapor No"), salt(QStringLiteral("RAPORNO")), 0);
        alan(l, QStringLiteral("Referans ID"), salt(QStringLiteral("ID")), 2);
        alan(l, QStringLiteral("Raporlama Tarihi"), tarih(QStringLiteral("TARIH"), b11, dofakis::Raporlama),
             0);
        alan(l, QStringLiteral("Bildirim Kodu"),
             kod(
                 QStringLiteral("DOFBILDIRIMKODU"), QStringLiteral("DOFBILDIRIMTANIMI"),
                 [this] { kodSec(7070, QStringLiteral("DOFBILDIRIMKODU")); }, b11, dofakis::Raporlama),
             2);
        alan(l, QStringLiteral("Raporlayan"), kisi(QStringLiteral("TESPITSICILNO"), {}, b11, -2));
        alan(l, QStringLiteral("Lokasyon"),
             kod(
                 QStringLiteral("LOKASYONKODU"), QStringLiteral("LOKASYONTANIMI"), [this] { lokasyonSec(); },
                 b11, dofakis::Raporlama),
             0);
        alan(l, QStringLiteral("Görev Grubu"),
             satirYap({salt(QStringLiteral("DOFACANGOREVGRUPKODU")), salt(QStringLiteral("ACANGOREVTANIMI"))},
                      90),
             2);
        alan(l, QStringLiteral("Genel Açıklama"),
             metin(QStringLiteral("GENELACIKLAMA"), b11, dofakis::Raporlama));
        l->addWidget(detayDugmesi(1), l->rowCount(), 3, Qt::AlignRight);
        s1->addWidget(k, 0, 0);
    }
    {
        auto [k, l] = bolumKutusu(b12, QStringLiteral("1.2 Uygunsuzluk Tanımı"));
        alan(l, QStringLiteral("Uygunsuzluk"),
             kod(
                 QStringLiteral("UYGUNSUZLUKNO"), QStringLiteral("UYGUNSUZLUKTANIMI"),
                 [this] { kodSec(44, QStringLiteral("UYGUNSUZLUKNO")); }, b12, dofakis::Uygunsuzluk));
        alan(l, QStringLiteral("Açıklama"), metin(QStringLiteral("UYGUNSUZLUK"), b12, dofakis::Uygunsuzluk));
        // The group -3 lets the customer be picked while the action is new; once it is saved the
        // picker is closed, even for a user who may fill the section.
        alan(l, QStringLiteral("Müşteri"),
             kod(
                 QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIADI"),
                 [this] { hesapSec(QStringLiteral("MUSTERIKODU")); }, b12, -3));
        alan(l, QStringLiteral("Tedarikçi"),
             kod(
                 QStringLiteral("TEDARIKCIKODU"), QStringLiteral("TEDARIKCIADI"),
                 [this] { hesapSec(QStringLiteral("TEDARIKCIKODU")); }, b12, dofakis::Uygunsuzluk));
        alan(l, QStringLiteral("Süreç"),
             satirYap({salt(QStringLiteral("SURECKODU")), salt(QStringLiteral("SURECTANIMI"))}, 100));
        alan(l, QStringLiteral("Özel Kod I"), duz(QStringLiteral("OZELKODI"), b12, -1), 0);
        alan(l, QStringLiteral("Özel Kod II"), duz(QStringLiteral("OZELKODII"), b12, -1), 2);
        alan(l, QStringLiteral("Hata Kaynağı"), duz(QStringLiteral("HATAKAYNAGI"), b12, -1));
        alan(l, QStringLiteral("Ana/Detay Hizmet"),
             satirYap({salt(QStringLiteral("ANAHIZMETKODU")), salt(QStringLiteral("ANAHIZMETTANIMI")),
                       salt(QStringLiteral("DETAYHIZMETKODU")), salt(QStringLiteral("DETAYHIZMETTANIMI"))},
                      80));
        l->addWidget(detayDugmesi(2), l->rowCount(), 3, Qt::AlignRight);
        s1->addWidget(k, 0, 1);
    }
    {
        auto [k, l] = bolumKutusu(b13, QStringLiteral("1.3 DÖF Açılan Departman/Personel"));
        alan(l, QStringLiteral("Açılan Kişi"),
             kisi(
                 QStringLiteral("ACILANSICILNO"), [this] { personelSec(QStringLiteral("ACILANSICILNO")); },
                 b13, dofakis::Acilan));
        alan(l, QStringLiteral("Departman"),
             kod(
                 QStringLiteral("DEPARTMANKODU"), QStringLiteral("DEPARTMANTANIMI"),
                 [this] { departmanSec(); }, b13, dofakis::Acilan));
        auto [faaliyet, faaliyetW] = radyo({QStringLiteral("Düzeltici"), QStringLiteral("Önleyici")}, 0);
        // Stores the button id in the field, 0 for Düzeltici and 1 for Önleyici. yeniSatir writes
        // 0, so a new action begins as Düzeltici.
        kart_->bindRadio(faaliyet, QStringLiteral("FAALIYETTANIMI"));
        // The widget around the two radios is registered, so enabling or disabling it takes both
        // along.
        kayit(QStringLiteral("FAALIYETTANIMI"), faaliyetW, b13, dofakis::Acilan);
        alan(l, QStringLiteral("Faaliyet Tipi"), faaliyetW);
        alan(l, QStringLiteral("Görev Grubu"),
             satirYap(
                 {salt(QStringLiteral("DOFACILANGOREVGRUPKODU")), salt(QStringLiteral("ACILANGOREVTANIMI"))},
                 90),
             0);
        alan(l, QStringLiteral("Lokasyon"),
             satirYap({salt(QStringLiteral("DOFACILANLOKASYONKODU")),
                       salt(QStringLiteral("ACILANLOKASYONTANIMI"))},
                      70),
             2);
        alan(l, QStringLiteral("Lokasyon Yöneticisi"),
             kisi(
                 QStringLiteral("LOKASYONYONETICISICILNO"), [this] { yoneticiSec(); }, b13, dofakis::Acilan));
        s1->addWidget(k, 1, 0);
    }
    {
        auto [k, l] = bolumKutusu(b14, QStringLiteral("1.4 DÖF Takip Sorumlusu"));
        alan(l, QStringLiteral("Takip Eden"),
             kisi(
                 QStringLiteral("TAKIPSICILNO"), [this] { personelSec(QStringLiteral("TAKIPSICILNO")); }, b14,
                 dofakis::Takip));
        alan(l, QStringLiteral("Doğrulama Termini"), tarih(QStringLiteral("TERMIN"), b14, dofakis::Takip), 0);
        alan(l, QStringLiteral("Görev Grubu"),
             satirYap({salt(QStringLiteral("DOFTAKIPEDENGOREVGRUPKODU")),
                       salt(QStringLiteral("TAKIPGOREVTANIMI"))},
                      90),
             2);
        alan(l, QStringLiteral("Lokasyon"),
             satirYap({salt(QStringLiteral("DOFTAKIPEDENLOKASYONKODU")),
                       salt(QStringLiteral("TAKIPLOKASYONTANIMI"))},
                      70),
             0);
        bildir_ = new QCheckBox(QStringLiteral("DÖF Açılan Bilgilendir."));
        // Qt raises clicked for the user's click but not for setChecked. adimKontrolleriniDoldur
        // can therefore set the box from the row without starting the step; toggled would start
        // it.
        connect(bildir_, &QCheckBox::clicked, this, [this] { adimAt(dofakis::Bildir); });
        auto* tum = kutu(QStringLiteral("TUMDEPARTMANBILGILENDIRME"),
                         QStringLiteral("Departmanı Bilgilendir"), b14, -1);
        l->addWidget(satirYap({bildir_, tum}), l->rowCount(), 0, 1, 4);
        auto [dg, dgW] = radyo({QStringLiteral("Evet"), QStringLiteral("Hayır")}, 0);
        dogrulama_ = dg;
        // Evet has id 0 and Hayır id 1, as radyo numbered them. Like clicked, idClicked does not
        // react to buttons checked by code, so filling the group runs no step.
        connect(dogrulama_, &QButtonGroup::idClicked, this,
                [this](int id) { adimAt(id == 0 ? dofakis::DogrulamaEvet : dofakis::DogrulamaHayir); });
        alan(l, QStringLiteral("DÖF Doğrulandı"), dgW, 0);
        alan(l, QStringLiteral("Doğrulama Tarihi"), tarih(QStringLiteral("DOFDOGRULAMATARIHI"), b14, -1), 2);
        alan(l, QStringLiteral("Doğrulanmama Gerekçesi"),
             metin(QStringLiteral("DOFACILMAONAYACIKLAMA"), b14, -1, 30));
        auto [gg, ggW] = radyo({QStringLiteral("Evet"), QStringLiteral("Hayır")}, 0);
        gozden_ = gg;
        connect(gozden_, &QButtonGroup::idClicked, this,
                [this](int id) { adimAt(id == 0 ? dofakis::GozdenEvet : dofakis::GozdenHayir); });
        alan(l, QStringLiteral("Etkinlik Gözden Geçirildi"), ggW, 0);
        alan(l, QStringLiteral("Gözden Geçirme Tarihi"),
             tarih(QStringLiteral("DOFDOGRULAMAGOZDENGECIRMETARIHI"), b14, -1), 2);
        alan(l, QStringLiteral("Gözden Geçirmeme Gerekçesi"),
             metin(QStringLiteral("DOFNIHAIKAPATMAACIKLAMA"), b14, -1, 30));
        s1->addWidget(k, 1, 1);
    }
    s1->setColumnStretch(0, 1);
    s1->setColumnStretch(1, 1);
    s1->setRowStretch(2, 1);

    // Page 2.
    auto* sayfa2 = new QWidget;
    auto* s2 = new QGridLayout(sayfa2);
    s2->setContentsMargins(4, 4, 4, 4);
    {
        auto [k, l] = bolumKutusu(b21, QStringLiteral("2.1 Kök Nedeni"));
        alan(l, QStringLiteral("Kök Neden"),
             kod(
                 QStringLiteral("KOKMADDENO"), QStringLiteral("KOKTANIMI"),
                 [this] { kodSec(55, QStringLiteral("KOKMADDENO")); }, b21, dofakis::KokNeden));
        alan(l, QStringLiteral("Açıklama"), metin(QStringLiteral("KOK"), b21, dofakis::KokNeden, 60));
        l->addWidget(detayDugmesi(3), l->rowCount(), 3, Qt::AlignRight);
        s2->addWidget(k, 0, 0);
    }
    {
        auto [k, l] = bolumKutusu(b23, QStringLiteral("2.3 DÖF Açılan Departmanın Açıklamaları"));
        alan(l, QStringLiteral("Açıklama"),
             metin(QStringLiteral("DOFKABULACIK"), b23, dofakis::Tamamlama, 50));
        alan(l, QStringLiteral("Tamamlanma Tarihi"),
             tarih(QStringLiteral("DOFKAPAT"), b23, dofakis::Tamamlama), 0);
        // EKVAR is computed by the query from the existence of attachments and is not a stored
        // field, so the box is for reading.
        auto* ekVar = kart_->bind(new QCheckBox(QStringLiteral("Ek Var ?")), QStringLiteral("EKVAR"));
        ekVar->setEnabled(false);
        tamamlandi_ = new QCheckBox(QStringLiteral("DÖF Tamamlandı. Kapatılma için Hazır"));
        connect(tamamlandi_, &QCheckBox::clicked, this, [this] { adimAt(dofakis::Tamamlandi); });
        // Takes the right half of the row that the completion date has just opened, hence rowCount
        // less one. Another field placed between the two would move the boxes.
        l->addWidget(satirYap({tamamlandi_, ekVar}), l->rowCount() - 1, 2, 1, 2);
        alan(l, QStringLiteral("Kanıtlar"), metin(QStringLiteral("EKLER"), b23, dofakis::Tamamlama, 40));
        l->addWidget(detayDugmesi(5), l->rowCount(), 3, Qt::AlignRight);
        s2->addWidget(k, 0, 1);
    }
    {
        auto [k, l] = bolumKutusu(b22, QStringLiteral("2.2 Düzeltici Faaliyetin Detayları"));
        // The same dataset feeds the grid of the persons tab, so a person added in one grid
        // appears in the other. Here the two relation marks are left out of the columns.
        const auto izgara = gezginliIzgara(QStringLiteral("Aksiyon Sorumluları ve Terminleri"), dtKisiler,
                                           {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                            {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                            {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                            {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                            {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")}});
        aksiyonIzgara_ = izgara.izgara;
        aksiyonIzgara_->setReadOnlyFields(
            {QStringLiteral("SICILNO"), QStringLiteral("ADI"), QStringLiteral("SOYADI")});
        aksiyonIzgara_->setMinimumHeight(110);
        kayit(QStringLiteral("DOFKISILER"), izgara.kutu, b22, dofakis::Planlama);
        // The grid on the left, the action's fields beside it.
        l->addWidget(izgara.kutu, 0, 0, 6, 2);
        // Counts the rows beside the grid, which spans rows 0 to 5 of the two left columns. The
        // five calls of `sag` fill rows 0 to 4, and row 5 takes the spare height, so the fields
        // stay together at the top.
        int sagSatir = 0;
        const auto sag = [&](const QString& etiket, QWidget* w) {
            l->addWidget(new QLabel(etiket), sagSatir, 2);
            l->addWidget(w, sagSatir++, 3);
        };
        l->setRowStretch(5, 1);
        sag(QStringLiteral("DÖF Termin Tarihi"),
            tarih(QStringLiteral("DOFFALIYETTERMINTARIHI"), b22, dofakis::Planlama));
        sag(QStringLiteral("Önceki Rapor No"), duz(QStringLiteral("ONCEKIRAPORNO"), b22, dofakis::Planlama));
        sag(QStringLiteral("Doküman No"), duz(QStringLiteral("DOKUMANKODU"), b22, dofakis::Planlama));
        sag(QStringLiteral("Sonraki Rapor No"), salt(QStringLiteral("SONRAKIRAPORNO")));
        sag(QStringLiteral("DÖF Grubu"),
            kod(
                QStringLiteral("GRUPKODU"), QStringLiteral("DOFGRUPTANIMI"),
                [this] { kodSec(5959, QStringLiteral("GRUPKODU")); }, b22, dofakis::Planlama));
        hazir_ = new QCheckBox(QStringLiteral("DÖF Doğrulanmaya Hazır"));
        connect(hazir_, &QCheckBox::clicked, this, [this] { adimAt(dofakis::DogrulamayaHazir); });
        gerekliDegil_ = new QCheckBox(QStringLiteral("DÖF Gerekli Değil"));
        connect(gerekliDegil_, &QCheckBox::clicked, this, [this] { adimAt(dofakis::GerekliDegil); });
        // Kept in a variable because adding the first widget makes the grid one row longer; a
        // second call of rowCount would put the right half one row too low.
        const int r = l->rowCount();
        l->addWidget(satirYap({kutu(QStringLiteral("DAHAONCE"), QStringLiteral("Daha Önce Görüldü"), b22,
                                    dofakis::Planlama),
                               kutu(QStringLiteral("DOKUMANDEGISIKLIGI"),
                                    QStringLiteral("Doküman Değişikliği"), b22, dofakis::Planlama)}),
                     r, 0, 1, 2);
        l->addWidget(satirYap({hazir_, gerekliDegil_}), r, 2, 1, 2);
        alan(l, QStringLiteral("Faaliyet Detayı"),
             metin(QStringLiteral("FALIYETDETAYACIKLAMA"), b22, dofakis::Planlama, 50));
        l->addWidget(detayDugmesi(4), l->rowCount(), 3, Qt::AlignRight);
        s2->addWidget(k, 1, 0, 1, 2);
    }
    s2->setColumnStretch(0, 1);
    s2->setColumnStretch(1, 1);
    s2->setRowStretch(1, 1);

    // Page 3.
    auto* sayfa3 = new QWidget;
    auto* s3 = new QGridLayout(sayfa3);
    s3->setContentsMargins(4, 4, 4, 4);
    {
        auto [k, l] = bolumKutusu(b31, QStringLiteral("3.1 DÖF Kapatma Sorumlusu"));
        alan(l, QStringLiteral("Kapatma Sorumlusu"), kisi(QStringLiteral("DOFKAPATMASORUMLU"), {}, b31, -2));
        alan(l, QStringLiteral("Görev Grubu"),
             satirYap({salt(QStringLiteral("DOFKAPATMASORUMLUGOREVGRUPKODU")),
                       salt(QStringLiteral("KAPATMAGOREVTANIMI"))},
                      90));
        alan(l, QStringLiteral("Lokasyon"),
             satirYap({salt(QStringLiteral("DOFKAPATMASORUMLULOKASYONKODU")),
                       salt(QStringLiteral("KAPATMALOKASYONTANIMI"))},
                      70));
        l->addWidget(detayDugmesi(6), l->rowCount(), 3, Qt::AlignRight);
        s3->addWidget(k, 0, 0);
    }
    {
        auto [k, l] = bolumKutusu(b32, QStringLiteral("3.2 Faaliyetin Sonucu"));
        alan(l, QStringLiteral("Sonuç Kodu"),
             kod(
                 QStringLiteral("SONUCKODU"), QStringLiteral("SONUCTANIMI"),
                 [this] { kodSec(66, QStringLiteral("SONUCKODU")); }, b32, dofakis::Kapatma));
        alan(l, QStringLiteral("Kapanma Tarih"), tarih(QStringLiteral("SONUCTARIHI"), b32, dofakis::Kapatma),
             0);
        alan(l, QStringLiteral("Yeni Termin"),
             tarih(QStringLiteral("DOFTEKRARTARIHI"), b32, dofakis::Kapatma), 2);
        auto [sg, sgW] =
            radyo({QStringLiteral("Açık"), QStringLiteral("Kapatıldı"), QStringLiteral("DÖF Tekrarı")}, 0);
        sonuc_ = sg;
        // Translates the button ids 0, 1 and 2 into the steps for open, closed and repeated. The
        // same numbers are read back as `sonuc` when the group is filled from the row.
        connect(sonuc_, &QButtonGroup::idClicked, this, [this](int id) {
            adimAt(id == 0 ? dofakis::SonucAcik : id == 1 ? dofakis::SonucKapatildi : dofakis::SonucTekrar);
        });
        auto* ok = kart_->bind(new QCheckBox(QStringLiteral("OK")), QStringLiteral("OK"));
        ok->setEnabled(false);
        alan(l, QStringLiteral("Sonuç"), satirYap({sgW, ok}));
        alan(l, QStringLiteral("Açıklama"),
             metin(QStringLiteral("KAPATACIKLAMA"), b32, dofakis::Kapatma, 60));
        alan(l, QStringLiteral("Tur No/Son Durum"),
             satirYap({salt(QStringLiteral("TUR")), salt(QStringLiteral("SONDURUM"))}, 60));
        s3->addWidget(k, 0, 1);
    }
    s3->setColumnStretch(0, 1);
    s3->setColumnStretch(1, 1);
    s3->setRowStretch(1, 1);

    // The first tab: the three pages over the history.
    sayfalar_ = new QTabWidget;
    // Lets a page scroll when the window is smaller than its boxes need, while setWidgetResizable
    // lets it grow with the window.
    const auto kaydirilan = [](QWidget* w) {
        auto* a = new QScrollArea;
        a->setWidget(w);
        a->setWidgetResizable(true);
        a->setFrameShape(QFrame::NoFrame);
        return a;
    };
    sayfalar_->addTab(kaydirilan(sayfa1), QStringLiteral("1. Uygunsuzluğun Kayıt Altına Alınması"));
    sayfalar_->addTab(kaydirilan(sayfa2), QStringLiteral("2.Uygunsuzluğun Araştırılması,Planlanması"));
    sayfalar_->addTab(kaydirilan(sayfa3), QStringLiteral("3.Uygunsuzluğun Kapatılması"));
    auto* gecmis = kart_->bind(new QPlainTextEdit, QStringLiteral("DOFGECMISI"));
    gecmis->setReadOnly(true);
    auto* gecmisKutu = denetim::kutu(QStringLiteral("Uygunsuzluk Geçmişii..."), nullptr, gecmis);
    auto* bolucu = new QSplitter(Qt::Vertical);
    bolucu->addWidget(sayfalar_);
    bolucu->addWidget(gecmisKutu);
    bolucu->setStretchFactor(0, 5);
    bolucu->setStretchFactor(1, 1);
    bolucu->setSizes({560, 90});

    // The related persons.
    const auto kisiler = gezginliIzgara(QStringLiteral("Düzeltici Faaliyet İle İlgili Kişiler"), dtKisiler,
                                        {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                         {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                         {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                         {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                         {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                                         {QStringLiteral("DOFDIREK"), QStringLiteral("DOF Direk İlgi")},
                                         {QStringLiteral("DOFDOLAYLI"), QStringLiteral("DÖF Dolaylı İlgi")}});
    kisiGezgini_ = kisiler.gezgin;
    kisiIzgara_ = kisiler.izgara;
    kisiIzgara_->setCheckFields({QStringLiteral("DOFDIREK"), QStringLiteral("DOFDOLAYLI")});
    kisiIzgara_->setReadOnlyFields(
        {QStringLiteral("SICILNO"), QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    auto* kisiSec = new QToolButton;
    kisiSec->setText(QStringLiteral("Personel Seç..."));
    connect(kisiSec, &QToolButton::clicked, this, &TfrmAlternatifDuzelticiFaaliyet::kisiSicilSec);
    kisiGezgini_->addWidget(kisiSec);
    // KISILER is a key for the enabling rules and not a field of the action. It differs from
    // DOFKISILER, the key of the other grid over the same rows, so both grids stay registered.
    kayit(QStringLiteral("KISILER"), kisiler.kutu, b22, dofakis::Planlama);

    // The attachments: view only here, added through the web.
    auto* ekler = denetim::ekSekmesi(dtEkler, &ekPane_, [this] { ekleriAc(); });
    // The pane is handed over by ekSekmesi through its pointer argument, so this can be set only
    // after that call.
    ekPane_->chooseFile = [] {
        Dmo->Mesaj(QStringLiteral("Ekleme İşlemi Ancak Web Üzerinden Yapılabilir.."));
        return QString();
    };
    auto* web = new kivra::widgets::DataGrid;
    web->setDataSet(dtWebEkleri);
    web->setColumns({{QStringLiteral("EKLEMEZAMANI"), QStringLiteral("Ekleme Zamanı")},
                     {QStringLiteral("EKLEYENSICILNO"), QStringLiteral("Ekleyen Sicil No")},
                     {QStringLiteral("ADISOYADI"), QStringLiteral("Ekleyen")},
                     {QStringLiteral("EKACIKLAMASI"), QStringLiteral("Açıklama")},
                     {QStringLiteral("FILENAME"), QStringLiteral("Dosya Adı")},
                     {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")}});
    // Activating a row leads to the page of the whole action, as webeGit takes the action's ID and
    // not the attachment.
    connect(web, &kivra::widgets::DataGrid::rowActivated, this, [this](int) {
        Dmo->Mesaj(QStringLiteral("İlgili Eke WEB Üzerinden ulaşabilirsiniz..."));
        webeGit();
    });

    sekmeler_ = new QTabWidget(this);
    sekmeler_->addTab(bolucu, QStringLiteral("Düzeltici Faaliyet"));
    sekmeler_->addTab(kisiler.kutu, QStringLiteral("Düzeltici Faaliyet İle İlgili Kişiler"));
    sekmeler_->addTab(ekler, QStringLiteral("Düzeltici Faaliyet ile İlgili Ekler"));
    sekmeler_->addTab(web, QStringLiteral("WEB'den Eklenen Ekler"));
    govde()->addWidget(sekmeler_, 1);

    // Covers input made on the card. The person picker and yeniSatir write to the dataset
    // themselves and therefore call alanKurali on their own.
    connect(kart_, &kivra::widgets::CardBinding::edited, this, [this](const QString& f) { alanKurali(f); });
    connect(dtDOF, &DataSet::newRecord, this, [this] { yeniSatir(); });
    connect(dtDOF, &DataSet::currentRowChanged, this, [this](int) { satirDegisti(); });
    connect(dtDOF, &DataSet::rowsReset, this, [this] { satirDegisti(); });
    connect(dtDOF, &DataSet::stateChanged, this, [this](DataSet::State) { EnableDisable(); });
    // A user listed among the persons can have other rights on the action, so the rules are worked
    // out again when that list has been read.
    connect(dtKisiler, &DataSet::rowsReset, this, [this] { EnableDisable(); });
    resize(1340, 740);
}

// Prepares the window for an opening: clears the results of the previous one, then loads mail
// settings, flow and parameters, and loads the action last. Loading sets the current row and so
// runs the enabling rules, which should find the rest ready.
void TfrmAlternatifDuzelticiFaaliyet::gosterilirken()
{
    KaydedildiOK = 0;
    SilindiOK = 0;
    kapatiliyor_ = false;
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    mail_.LoadMailSettings();
    sayfalar_->setCurrentIndex(0);
    // Shows the navigator's buttons again before yukle receives the navigator, so what an earlier
    // opening hid does not carry over.
    for (int b = 0; b < kivra::widgets::DataNavigator::ButtonCount; ++b)
        gezgin_->action(kivra::widgets::DataNavigator::Button(b))->setVisible(true);
    akis_.yukle();
    const DOFIslemAyari ayar = kaliteAramalari().DOFIslemAyarlari();
    kacGun_ = ayar.KACGUN;
    d2_ = ayar.D2;
    sekmeler_->setCurrentIndex(0);
    dtEkler->close();
    ekPane_->showCurrent();
    yukle();
}

void TfrmAlternatifDuzelticiFaaliyet::yukle()
{
    // A new row gets its defaults from the dataset's new-record signal.
    dofpencere::yukle(
        dtDOF, kAkisDOF, GirisModu, KayitID, gezgin_, this, [this] { dtDOF->append(); },
        [this] { satirDegisti(); });
}

// Fills a new action. The order matters: general defaults first, then the values of the source,
// which may replace them, then the history text and the person rules, which read what has been
// set. Finally the card is marked unmodified and the controls are refreshed.
void TfrmAlternatifDuzelticiFaaliyet::yeniSatir()
{
    const QString kullanici = Dmo->Oturum.KullaniciSicilNo;
    dolduruluyor_ = true;
    const QDateTime simdi = Dmo->SunucuZamani();
    // Read again although gosterilirken has done so, so a record added later in the same window
    // uses the current number of days.
    const DOFIslemAyari ayar = kaliteAramalari().DOFIslemAyarlari();
    kacGun_ = ayar.KACGUN;
    d2_ = ayar.D2;
    dtDOF->setValue(QStringLiteral("KAYNAK"), QStringLiteral("DÖF"));
    dtDOF->setValue(QStringLiteral("TARIH"), simdi.date());
    // The due date is the report date plus the configured days: with 30 days, 1 March gives 31
    // March. alanKurali applies the same sum when the report date is changed.
    dtDOF->setValue(QStringLiteral("TERMIN"), simdi.date().addDays(kacGun_));
    // The number shown is a preview: the series gives it when the action is saved.
    dtDOF->setValue(QStringLiteral("RAPORNO"), Dmo->OtomatikNo(4).left(15));
    for (const char* f : {"FAALIYETTANIMI", "HATABILDIRIMI", "TESPITEDENIMZA", "DOFDOGRULAMAYAHAZIR",
                          "DOFGEREKLIDEGIL", "DOFDENETLEMEHAZIR", "TUR"})
        dtDOF->setValue(QLatin1String(f), 0);
    // Here 0 would be an answer, since it is the id of Evet and of Açık. The undecided state is
    // -1, an id without a button, so these radio groups start with nothing checked.
    for (const char* f : {"DOFDOGRULANDI", "DOFGOZDENGECIRILDI", "SONUC"})
        dtDOF->setValue(QLatin1String(f), -1);
    dtDOF->setValue(QStringLiteral("TESPITSICILNO"), kullanici);
    // The user who opens the action becomes its follow-up person only if the parameter D2 is 1;
    // otherwise the field is left for a pick or for the source.
    if (d2_ == 1) dtDOF->setValue(QStringLiteral("TAKIPSICILNO"), kullanici);
    // Outside a source mode `k` is null and the defaults stand. In a source mode these values come
    // after the defaults, so where both name a field the source wins.
    if (const dof::Kaynak* k = dof::kaynak(GirisModu))
        for (const auto& [alan, deger] : dof::kaynakDegerleri(*k, KayitID, girdiler()))
            dtDOF->setValue(alan, deger);
    // Reads the reporting person back from the row instead of using `kullanici`, because the
    // source may just have replaced him.
    dtDOF->setValue(QStringLiteral("DOFGECMISI"),
                    dofakis::acilisGecmisi(dtDOF->text(QStringLiteral("TESPITSICILNO")), simdi));
    // Runs the person rule for the numbers set above, so names, position and location are there
    // from the start. Empty fields are skipped; for them the rule would clear the dependent
    // fields, including any that the source has filled.
    for (const char* f : {"TESPITSICILNO", "ACILANSICILNO", "TAKIPSICILNO"})
        if (!dtDOF->text(QLatin1String(f)).isEmpty()) alanKurali(QLatin1String(f));
    dolduruluyor_ = false;
    // What the window filled is no change of the user's.
    kart_->setModified(false);
    satirDegisti();
}

// Writes first name and surname beside a person field: for TAKIPSICILNO these are TAKIPADI and
// TAKIPSOYADI. An empty number clears both without a lookup, and a field that is no person field
// is ignored.
void TfrmAlternatifDuzelticiFaaliyet::adSoyadYaz(const QString& alan, const QString& sicil)
{
    const char* ad = akisKisisi(alan).ad;
    if (!ad) return;
    const AdSoyad a = sicil.isEmpty() ? AdSoyad{} : Dmo->AdSoyadi(sicil);
    dtDOF->setValue(QLatin1String(ad) + QStringLiteral("ADI"), a.Adi);
    dtDOF->setValue(QLatin1String(ad) + QStringLiteral("SOYADI"), a.Soyadi);
}

// Fills what depends on a changed field. It reads the new value from the dataset, so the value
// must be written before the call, and it does nothing unless the row is being edited. The report
// date moves the due date; a person brings his name, position and location; the person the action
// is opened to also brings department and location manager. Other fields leave without a change.
void TfrmAlternatifDuzelticiFaaliyet::alanKurali(const QString& alan)
{
    if (!dtDOF->isEditing()) return;
    const QString baglanti = dtDOF->connectionName();
    if (alan == QLatin1String("TARIH")) {
        const QDate t = dtDOF->value(alan).toDate();
        // A due date entered by hand is replaced when the report date changes, and a cleared
        // report date clears it as well.
        dtDOF->setValue(QStringLiteral("TERMIN"), t.isValid() ? QVariant(t.addDays(kacGun_)) : QVariant());
        kart_->refresh();
        return;
    }
    const AkisKisi k = akisKisisi(alan);
    if (!k.ad) return;
    const QString sicil = dtDOF->text(alan).trimmed();
    adSoyadYaz(alan, sicil);
    // The location manager stops short of this block: his entry in akisKisisi has no position
    // field.
    if (k.gorev) {
        kivra::db::StoredProc p(baglanti, QStringLiteral("PR_PERSONELBOLUMGOREVSEC"),
                                {QStringLiteral("SICILNO")}, true);
        p.setParam(QStringLiteral("SICILNO"), sicil);
        // An empty number does not reach the procedure. In that case, as after a failed call, both
        // codes stay empty and the four fields below are cleared, so nothing of the previous
        // person remains.
        const bool ok = !sicil.isEmpty() && p.exec();
        const QString gorev = ok ? p.outText(QStringLiteral("GOREVKODU")) : QString();
        const QString lok = ok ? p.outText(QStringLiteral("LOKASYONKODU")) : QString();
        // Empty codes are stored as null and not as an empty text, while the display texts beside
        // them simply become empty.
        dtDOF->setValue(QLatin1String(k.gorev), gorev.isEmpty() ? QVariant() : QVariant(gorev));
        dtDOF->setValue(QLatin1String(k.lokasyon), lok.isEmpty() ? QVariant() : QVariant(lok));
        dtDOF->setValue(QLatin1String(k.gorevMetni),
                        gorev.isEmpty() ? QString() : Dmo->PozisyonTanimi(gorev));
        dtDOF->setValue(QLatin1String(k.lokasyonMetni), lok.isEmpty() ? QString() : Dmo->Lokasyon(lok));
    }
    if (alan == QLatin1String("ACILANSICILNO")) {
        const QString dep = akisCikti(baglanti, "PR_SICILTODEPARTMAN", "SICILNO", sicil, "DEPARTMANKODU");
        // A department that is not found leaves the present one in place. The manager further down
        // is treated differently: no result clears him.
        if (!dep.isEmpty()) {
            dtDOF->setValue(QStringLiteral("DEPARTMANKODU"), dep);
            dtDOF->setValue(QStringLiteral("DEPARTMANTANIMI"), Dmo->DepartmanSicil(dep).DT);
        }
        // The opened-to location's manager follows the location.
        const QString lok = dtDOF->text(QStringLiteral("DOFACILANLOKASYONKODU")).trimmed();
        // Uses the location that the block above has just written for the new person, so this step
        // cannot move before it. Without a location there is no manager to ask for.
        const QString yonetici = lok.isEmpty()
                                     ? QString()
                                     : akisCikti(baglanti, "PR_LOKASYONYONETICISIBUL", "LOK", lok, "SICILNO");
        dtDOF->setValue(QStringLiteral("LOKASYONYONETICISICILNO"),
                        yonetici.isEmpty() ? QVariant() : QVariant(yonetici));
        adSoyadYaz(QStringLiteral("LOKASYONYONETICISICILNO"), yonetici);
    }
    kart_->refresh();
}

// Answers a change of the current action: closes the attachments of the one before and works out
// the enabling again. While the window closes its datasets it does nothing, as their signals then
// concern rows that are going away.
void TfrmAlternatifDuzelticiFaaliyet::satirDegisti()
{
    if (kapatiliyor_) return;
    // The attachment list opens only on request and closes with every move.
    if (dtEkler->isOpen()) {
        dtEkler->close();
        ekPane_->showCurrent();
    }
    EnableDisable();
}

// Tells whether the user is among the persons loaded for the action. Rows are read by index, so
// the current row of the grids does not move. A user without a number is answered at once;
// otherwise a person row with a blank number would match him.
bool TfrmAlternatifDuzelticiFaaliyet::aksiyonKisisi() const
{
    const QString kullanici = Dmo->Oturum.KullaniciSicilNo.trimmed();
    if (kullanici.isEmpty() || !dtKisiler->isOpen()) return false;
    for (int r = 0; r < dtKisiler->rowCount(); ++r)
        if (dtKisiler->value(r, dtKisiler->fieldIndex(QStringLiteral("SICILNO"))).toString().trimmed() ==
            kullanici)
            return true;
    return false;
}

// Reports whether the control of a field can be used at this moment. A name that was not
// registered gives false, and so does a control whose enclosing widget is disabled.
bool TfrmAlternatifDuzelticiFaaliyet::alanKullanilir(const QString& alan) const
{
    const auto it = kontroller_.constFind(alan);
    return it != kontroller_.constEnd() && it->w->isEnabled();
}

// Decides which controls are open by joining two answers: doldurmaYetkisi says which sections this
// user may fill, lockState says what the state of the action still allows. A control needs both.
// The loop applies the general rule, the lines after it refine single fields, and the step
// controls are then filled from the row.
void TfrmAlternatifDuzelticiFaaliyet::EnableDisable()
{
    if (kapatiliyor_) return;
    // A new record counts as a row even if the dataset reports no current row for it.
    const bool satirVar = dtDOF->isOpen() && (dtDOF->currentRow() >= 0 || dtDOF->state() == DataSet::Insert);
    const bool ekleniyor = dtDOF->state() == DataSet::Insert;
    // Lets the rule functions ask for a field by name without knowing the dataset; a field the
    // query does not have is answered with null.
    const dofakis::Satir satir = [this](const QString& a) {
        return dtDOF->hasField(a) ? dtDOF->value(a) : QVariant();
    };
    const dofakis::KilitDurumu k = dofakis::lockState(dofakis::bayraklar(satir), ekleniyor);
    const dofakis::Bolumler b =
        satirVar ? dofakis::doldurmaYetkisi(Dmo->Oturum.KullaniciSicilNo, satir, aksiyonKisisi())
                 : dofakis::Bolumler{};
    // Several sections share one right: 1.1, 1.2 and 1.3 go by `raporlama`, while 2.1, 2.2 and 2.3
    // go by `planlama`. Section 3.1 is closed for everyone because it has nothing but read-only
    // fields and a detail button.
    const QHash<QString, bool> bolumAcik{
        {QStringLiteral("1.1"), b.raporlama}, {QStringLiteral("1.2"), b.raporlama},
        {QStringLiteral("1.3"), b.raporlama}, {QStringLiteral("1.4"), b.takip},
        {QStringLiteral("2.1"), b.planlama},  {QStringLiteral("2.2"), b.planlama},
        {QStringLiteral("2.3"), b.planlama},  {QStringLiteral("3.1"), false},
        {QStringLiteral("3.2"), b.kapatma}};
    // The boxes stay enabled so their read-only texts can be read; their controls follow the rules.
    for (auto it = kontroller_.cbegin(); it != kontroller_.cend(); ++it) {
        const Kontrol& c = it.value();
        bool acik = bolumAcik.value(c.bolum);
        // For example, DOKUMANKODU is registered in section 2.2 with group Planlama, so it opens
        // if the user has the planning right and that group is not locked.
        if (c.grup >= 0)
            acik = acik && k.acik[size_t(c.grup)];
        else if (c.grup == -2)
            acik = false;
        else if (c.grup == -3)
            acik = acik && k.yeniKayit;
        c.w->setEnabled(acik);
    }
    // The returned control is used without a test, so the names below must be ones registered in
    // the constructor.
    const auto kontrol = [this](const char* f) { return kontroller_.value(QLatin1String(f)).w; };
    const bool b14 = b.takip;
    // The loop has opened these fields by the section's right alone, as their group is -1. Here
    // they are narrowed by their own conditions, so the lines must stay after the loop.
    kontrol("DOFDOGRULAMATARIHI")->setEnabled(b14 && k.dogrulamaTarihi);
    kontrol("DOFDOGRULAMAGOZDENGECIRMETARIHI")->setEnabled(b14 && k.gozdenTarihi);
    kontrol("DOFACILMAONAYACIKLAMA")->setEnabled(b14);
    kontrol("DOFNIHAIKAPATMAACIKLAMA")->setEnabled(b14);
    // A reason that may no longer be changed becomes read-only instead of disabled, so a long text
    // can still be scrolled and selected. The cast holds because `metin` created these controls as
    // QPlainTextEdit.
    qobject_cast<QPlainTextEdit*>(kontrol("DOFACILMAONAYACIKLAMA"))->setReadOnly(!k.dogrulamaGerekcesi);
    qobject_cast<QPlainTextEdit*>(kontrol("DOFNIHAIKAPATMAACIKLAMA"))->setReadOnly(!k.gozdenGerekcesi);
    kontrol("TUMDEPARTMANBILGILENDIRME")->setEnabled(b14 && k.acik[dofakis::Takip]);
    bildir_->setEnabled(satirVar && b14 && k.bildirKutusu);
    for (auto* x : dogrulama_->buttons())
        x->setEnabled(satirVar && b14 && k.dogrulamaRadyo);
    for (auto* x : gozden_->buttons())
        x->setEnabled(satirVar && b14 && k.gozdenRadyo);
    hazir_->setEnabled(satirVar && b.planlama && k.acik[dofakis::Planlama]);
    gerekliDegil_->setEnabled(satirVar && b.planlama && k.acik[dofakis::Planlama]);
    tamamlandi_->setEnabled(satirVar && b.planlama && k.tamamlandiKutusu);
    for (auto* x : sonuc_->buttons())
        x->setEnabled(satirVar && b.kapatma && k.sonucRadyo);
    raporNo_->setEnabled(k.raporNoDugmesi);
    // This sets the look of the button; a deletion asked for in this window is turned down by
    // islemeIzinVar in any case.
    gezgin_->action(kivra::widgets::DataNavigator::Delete)->setEnabled(k.silme);
    web_->setEnabled(satirVar && !ekleniyor);
    // Must follow here, because it is what puts the boxes and radios back to the row after a
    // refused step.
    adimKontrolleriniDoldur();
}

// Shows the steps as the row records them. The controls are not bound to fields, so what the user
// clicked stands until this method replaces it. Setting them by code raises no click signal and
// runs no step.
void TfrmAlternatifDuzelticiFaaliyet::adimKontrolleriniDoldur()
{
    const bool satirVar = dtDOF->isOpen() && (dtDOF->currentRow() >= 0 || dtDOF->state() == DataSet::Insert);
    const dofakis::Satir satir = [this](const QString& a) {
        return dtDOF->hasField(a) ? dtDOF->value(a) : QVariant();
    };
    const dofakis::Bayraklar f = satirVar ? dofakis::bayraklar(satir) : dofakis::Bayraklar{};
    bildir_->setChecked(f.bildirildi);
    hazir_->setChecked(f.dogrulamayaHazir);
    gerekliDegil_->setChecked(f.gerekliDegil);
    tamamlandi_->setChecked(f.tamamlandi);
    const auto radyo = [](QButtonGroup* g, int id) {
        // The group is emptied first, since checking a button can replace a choice but not remove
        // one. With -1 no button is found and the group stays empty; with 0 the first one is
        // checked.
        akisRadyoTemizle(g);
        if (auto* b = g->button(id)) b->setChecked(true);
    };
    radyo(dogrulama_, f.dogrulandi);
    radyo(gozden_, f.gozdenGecirildi);
    radyo(sonuc_, f.sonuc);
}

// Runs a step of the flow for a clicked control. While adimda_ is set, a second step is turned
// away and the posted handler keeps back its message, so the user gets a single one after the step
// as a whole. It is shown unless the service refused.
void TfrmAlternatifDuzelticiFaaliyet::adimAt(int adim)
{
    if (adimda_) return;
    adimda_ = true;
    const bool yapildi = akis_.calistir(adim, dtDOF) != DofAkisServisi::Sonuc::Reddedildi;
    adimda_ = false;
    if (yapildi) Dmo->Mesaj(QStringLiteral("DÖF Verileri Kayıt Edilmiş/Güncelleştirilmiştir.."));
    // Done or refused, the controls show the row as it now stands.
    EnableDisable();
}

// Passes a newly saved person to the flow service, called through the event loop after the save.
// In between the window may have closed or the row gone back to editing, so both datasets are
// tested first.
void TfrmAlternatifDuzelticiFaaliyet::kisiKaydedildi()
{
    // A row whose unit was rolled back is pending again: no mail for it.
    if (!dtDOF->isOpen() || dtDOF->currentRow() < 0 || dtKisiler->currentRow() < 0 || dtKisiler->isEditing())
        return;
    // Keeps the saved message back if the service saves the action during this call, just as in a
    // step.
    adimda_ = true;
    akis_.kisiEklendi(dtDOF, dtKisiler->text(QStringLiteral("SICILNO")).trimmed());
    adimda_ = false;
    EnableDisable();
}

// Saves pending input, reads the data again and returns the action to editing. The save comes
// first, because reading again would otherwise discard what was typed.
void TfrmAlternatifDuzelticiFaaliyet::veriGuncelle()
{
    if (!dtDOF->isOpen()) return;
    // If the save fails, the method stops and the row stays in editing with its input; no message
    // of an update appears.
    if (dtDOF->isEditing() && !kivra::db::postAlone(dtDOF)) return;
    if (dtDOF->currentRow() >= 0) {
        // Reading again can leave another row current, so the ID is kept and looked up afterwards.
        const QVariant id = dtDOF->value(QStringLiteral("ID"));
        dtDOF->refresh();
        dtDOF->locate(QStringLiteral("ID"), id);
    }
    EnableDisable();
    if (dtDOF->currentRow() >= 0) denetim::duzenlemeyeAl(dtDOF);
    Dmo->Mesaj(QStringLiteral("Son Verilere Göre Güncellenmiştir..."));
}

// Gives a new report number to an unsaved action whose number was emptied. A number that is
// present is not replaced: the user gets a message instead.
void TfrmAlternatifDuzelticiFaaliyet::raporNoAl()
{
    if (dtDOF->state() != DataSet::Insert) return;
    if (!dtDOF->text(QStringLiteral("RAPORNO")).trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Rapor No Tanımlı Olduğu için Yeni Rapor No Alınamaz"));
        return;
    }
    dtDOF->setValue(QStringLiteral("RAPORNO"), Dmo->OtomatikNo(4).left(15));
    kart_->refresh();
}

void TfrmAlternatifDuzelticiFaaliyet::webeGit()
{
    // A new action that has not been saved is left out, because its page would be looked up by the
    // ID of a stored record.
    if (!dtDOF->isOpen() || dtDOF->currentRow() < 0 || dtDOF->state() == DataSet::Insert) return;
    dofpencere::portalaGit(DofMailServisi::webAdresi(dtDOF->value(QStringLiteral("ID")).toInt()));
}

void TfrmAlternatifDuzelticiFaaliyet::aciklamaDetayi(int hangi)
{
    auto* w = Dmo->form<TfrmDOFAciklamaDetayi>();
    // Set before opening, so the window knows which of the six explanations to show; the number is
    // the one the button was made with.
    w->AciklamaNo = hangi;
    yetkiyleAc(w);
}

// Checks the rules of this window before the general rights, so the user reads the specific reason
// for a refusal. Deleting the action is refused for everyone here; adding a person additionally
// needs a saved action.
bool TfrmAlternatifDuzelticiFaaliyet::islemeIzinVar(DataSet* ds, DataSet::Operation op)
{
    if (ds == dtDOF && op == DataSet::Operation::Delete) {
        Dmo->Mesaj(QStringLiteral("Silme İşlemi Bu Form Üzerinden Yapılamaz..."));
        return false;
    }
    // A value of 0 means the review was answered with Evet, and from then on the attachments are
    // locked. The null test is needed because toInt also turns null into 0, which would lock an
    // action not yet reviewed. With -1 or 1 the check passes.
    if (ds == dtEkler && dtDOF->value(QStringLiteral("DOFGOZDENGECIRILDI")).toInt() == 0 &&
        !dtDOF->value(QStringLiteral("DOFGOZDENGECIRILDI")).isNull()) {
        Dmo->Mesaj(QStringLiteral("Dosya ekleme/Silme İşlemini Yapılamaz. Etkinkik Gözden Geçirilme İşlemi "
                                  "Tamamlandığı İçin"));
        return false;
    }
    if (!KivraForm::islemeIzinVar(ds, op)) return false;
    // A person row stores the ID of the action in DOFID, so the action must be in the database
    // first.
    if (ds == dtKisiler && op == DataSet::Operation::Insert)
        return ustKayitHazir(dtDOF, QStringLiteral("Önce DÖF Kaydını Kaydediniz..."));
    return true;
}

// Leaves ID and report number for the opener, then closes the datasets. Both are read first,
// because a closed dataset has no row to read; without an open action they are 0 and empty. The
// dependent lists close before the action that drives them, and kapatiliyor_ silences the row
// handlers meanwhile.
void TfrmAlternatifDuzelticiFaaliyet::kapanirken()
{
    kapatiliyor_ = true;
    DOFID = dtDOF->isOpen() ? dtDOF->value(QStringLiteral("ID")).toInt() : 0;
    DOFRaporNo = dtDOF->isOpen() ? dtDOF->text(QStringLiteral("RAPORNO")).trimmed().left(20) : QString();
    for (DataSet* ds : {dtEkler, dtWebEkleri, dtKisiler, dtDOF})
        ds->close();
    kapatiliyor_ = false;
}

void TfrmAlternatifDuzelticiFaaliyet::ekleriAc()
{
    dofpencere::ekleriAc(dtDOF, dtEkler, ekPane_);
}

void TfrmAlternatifDuzelticiFaaliyet::secimYaz(const QString& alan, const QVariant& deger)
{
    dofpencere::secimYaz(dtDOF, kart_, alan, deger);
}

// Picks a person into a person field. The rule is called explicitly after writing, as it takes the
// number from the row and fills the dependent fields from it. Closing the picker without a choice
// changes nothing.
void TfrmAlternatifDuzelticiFaaliyet::personelSec(const QString& alan)
{
    const auto s = denetim::personel();
    if (!s.secildi) return;
    secimYaz(alan, s.kod.left(15));
    alanKurali(alan);
}

void TfrmAlternatifDuzelticiFaaliyet::departmanSec()
{
    const auto s = denetim::departman();
    if (!s.secildi) return;
    secimYaz(QStringLiteral("DEPARTMANKODU"), s.kod.left(30));
    // The text is written only while the row is in editing, which is not certain after secimYaz: a
    // row that may not be edited keeps its old department text as well.
    if (dtDOF->isEditing()) dtDOF->setValue(QStringLiteral("DEPARTMANTANIMI"), Dmo->DepartmanSicil(s.kod).DT);
    kart_->refresh();
}

// Picks the location manager through the department picker, whose second result is the responsible
// person. A department without one changes nothing. A manager set this way lasts until the
// opened-to person changes, as alanKurali then looks him up again.
void TfrmAlternatifDuzelticiFaaliyet::yoneticiSec()
{
    const auto s = denetim::departman();
    if (!s.secildi || s.ikinci.isEmpty()) return;
    secimYaz(QStringLiteral("LOKASYONYONETICISICILNO"), s.ikinci.left(15));
    if (dtDOF->isEditing()) adSoyadYaz(QStringLiteral("LOKASYONYONETICISICILNO"), s.ikinci);
    kart_->refresh();
}

void TfrmAlternatifDuzelticiFaaliyet::hesapSec(const QString& alan)
{
    dofpencere::hesapSec(dtDOF, kart_, alan);
}

void TfrmAlternatifDuzelticiFaaliyet::kodSec(int listeKodu, const QString& alan)
{
    dofpencere::kodSec(dtDOF, kart_, listeKodu, alan);
}

void TfrmAlternatifDuzelticiFaaliyet::lokasyonSec()
{
    const auto s = denetim::lokasyon();
    if (!s.secildi) return;
    // The stored code is cut to 10 characters, while the text below is looked up with the code as
    // picked.
    secimYaz(QStringLiteral("LOKASYONKODU"), s.kod.left(10));
    if (dtDOF->isEditing()) dtDOF->setValue(QStringLiteral("LOKASYONTANIMI"), Dmo->Lokasyon(s.kod));
    kart_->refresh();
}

void TfrmAlternatifDuzelticiFaaliyet::kisiSicilSec()
{
    dofpencere::kisiSicilSec(dtKisiler);
}
