/*
 * Edits corrective and preventive actions on one scrolling page: numbered sections, two approvals,
 * four signatures and related persons, with the attachments on a second tab. gosterilirken() reads
 * settings and rights and then loads through yukle(), which can start a new row in yeniSatir().
 * satirDegisti() turns the current row into a role snapshot, the open sections and the location
 * lock, and bolumAcik() answers from that state both for controls and for the write check. Pickers
 * write a code through secimYaz() and then the text shown beside it. On closing, the id and report
 * number are kept before the datasets close.
 */
#include "TfrmDuzelticiFaaliyet.h"
#include "DofPencereParcalari.h"
#include "KaliteSecimleri.h"
#include "KaliteServisleri.h"
#include "rules/DofKaynaklari.h"

#include "commercial/TicariServisleri.h"
#include "organisation/TfrmSurecTanimlari.h"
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
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{
// Builds the SQL for a full name: adSoyad("PO") gives TRIM(PO.ADI) || ' ' || TRIM(PO.SOYADI). The
// argument must be a join alias of the query. Where the join finds nobody, the NULL parts make the
// whole name NULL.
QString adSoyad(const char* tablo)
{
    return QStringLiteral("TRIM(%1.ADI) || ' ' || TRIM(%1.SOYADI)").arg(QLatin1String(tablo));
}

// The action with the names of its persons and the texts of its codes, read in the one query.
const QString kDOF =
    QStringLiteral(
        "SELECT F.*, PS.ADI AS TESPITADI, PS.SOYADI AS TESPITSOYADI, PA.ADI AS ACILANADI, PA.SOYADI AS "
        "ACILANSOYADI, PT.ADI AS TAKIPADI, PT.SOYADI AS TAKIPSOYADI, PK.ADI AS KAPATMAADI, PK.SOYADI AS "
        "KAPATMASOYADI, %1 AS ACMAONAYVERENADI, %2 AS NIHAIKAPATANADI, S.STOKCINSI, M.UNVANI AS MUSTERIADI, "
        "T.UNVANI AS TEDARIKCIADI, U.UYGUNSUZLUKTANIMI, K.KOKTANIMI, R.FALIYETSONUCU AS SONUCTANIMI, "
        "SR.SURECTANIMI, HA.ANAHIZMETTANIMI, HD.DETAYHIZMETTANIMI, D.DEPARTMANTANIMI, G.GRUPTANIMI AS "
        "DOFGRUPTANIMI, IIF(EXISTS (SELECT 1 FROM DOFEKLERI E WHERE E.DOFID = F.ID), 1, 0) AS EKVAR, "
        "L1.LOKASYONTANIMI AS LOKASYONTANIMI, L2.LOKASYONTANIMI AS ACILANLOKASYONTANIMI, L3.LOKASYONTANIMI "
        "AS "
        "TAKIPLOKASYONTANIMI, L4.LOKASYONTANIMI AS KAPATMALOKASYONTANIMI, G1.GOREVGRUPTANIMI AS "
        "ACANGOREVGRUPTANIMI, G2.GOREVGRUPTANIMI AS ACILANGOREVGRUPTANIMI, G3.GOREVGRUPTANIMI AS "
        "TAKIPGOREVGRUPTANIMI, G4.GOREVGRUPTANIMI AS KAPATMAGOREVGRUPTANIMI, "
        "LEFT(CAST(F.DOFACILMAONAYZAMANI AS VARCHAR(24)), 19) AS DOFACILMAONAYZAMANI_M, "
        "LEFT(CAST(F.DOFNIHAIKAPATMAZAMANI AS VARCHAR(24)), 19) AS DOFNIHAIKAPATMAZAMANI_M FROM DOFALIYETLER "
        "F "
        "LEFT JOIN PERSONEL PS ON PS.SICILNO = F.TESPITSICILNO LEFT JOIN PERSONEL PA ON PA.SICILNO = "
        "F.ACILANSICILNO LEFT JOIN PERSONEL PT ON PT.SICILNO = F.TAKIPSICILNO LEFT JOIN PERSONEL PK ON "
        "PK.SICILNO = F.DOFKAPATMASORUMLU LEFT JOIN PERSONEL PO ON PO.SICILNO = F.DOFACILMAONAYIVERENSICILNO "
        "LEFT JOIN PERSONEL PN ON PN.SICILNO = F.DOFNIHAIKAPATANSICILNO LEFT JOIN STOKKART S ON S.STOKKODU = "
        "F.STOKKODU LEFT JOIN CARIKART M ON M.HESAPKODU = F.MUSTERIKODU LEFT JOIN CARIKART T ON T.HESAPKODU "
        "= "
        "F.TEDARIKCIKODU LEFT JOIN DOFUYGUNSUZLUKTANIM U ON U.UYGUNSUZLUKNO = F.UYGUNSUZLUKNO LEFT JOIN "
        "DOFKOKTANIM K ON K.KOKNO = F.KOKMADDENO LEFT JOIN DOFFAALIYETSONUCU R ON R.FALIYETKODU = "
        "F.SONUCKODU "
        "LEFT JOIN SURECTANIMLARI SR ON SR.SURECKODU = F.SURECKODU LEFT JOIN HIZMETANA HA ON "
        "HA.ANAHIZMETKODU = "
        "F.ANAHIZMETKODU LEFT JOIN HIZMETDETAY HD ON HD.ANAHIZMETKODU = F.ANAHIZMETKODU AND "
        "HD.DETAYHIZMETKODU = F.DETAYHIZMETKODU LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = F.DEPARTMANKODU "
        "LEFT JOIN DOFGRUPTANIM G ON G.GRUPKODU = F.GRUPKODU LEFT JOIN LOKASYON L1 ON L1.LOKASYONKODU = "
        "F.LOKASYONKODU LEFT JOIN LOKASYON L2 ON L2.LOKASYONKODU = F.DOFACILANLOKASYONKODU LEFT JOIN "
        "LOKASYON "
        "L3 ON L3.LOKASYONKODU = F.DOFTAKIPEDENLOKASYONKODU LEFT JOIN LOKASYON L4 ON L4.LOKASYONKODU = "
        "F.DOFKAPATMASORUMLULOKASYONKODU LEFT JOIN PERSONELGOREVGRUP G1 ON G1.GOREVGRUPKODU = "
        "F.DOFACANGOREVGRUPKODU LEFT JOIN PERSONELGOREVGRUP G2 ON G2.GOREVGRUPKODU = "
        "F.DOFACILANGOREVGRUPKODU "
        "LEFT JOIN PERSONELGOREVGRUP G3 ON G3.GOREVGRUPKODU = F.DOFTAKIPEDENGOREVGRUPKODU LEFT JOIN "
        "PERSONELGOREVGRUP G4 ON G4.GOREVGRUPKODU = F.DOFKAPATMASORUMLUGOREVGRUPKODU")
        .arg(adSoyad("PO"), adSoyad("PN"));

// Pseudo item numbers of the write check beside the sections' own: the closing date shared by sections 7
// and 8, the result radio, the two approvals and the four signatures.
constexpr int kKapatTarihi = 7080;
constexpr int kSonuc = 9001;
// 100 and 110 also key the approval boxes in bolumler_. They lie past the 20 to 90 loop of
// satirDegisti(), so the role rules do not touch them: their right comes from onayAcma_ and
// onayNihai_.
constexpr int kAcmaOnayi = 100;
constexpr int kNihaiOnay = 110;
constexpr int kImza = 1000; // + 1..4

// Maps a field to the item number whose right its change needs; BolumDenetimi gets the map and
// bolumAcik() answers for the numbers. A field added to a section has to be entered here as well.
// insert() replaces an earlier entry, so a field listed twice would keep just the last number.
// Section 1 is absent except for its signature.
QHash<QString, int> alanBolumleri()
{
    QHash<QString, int> h;
    const auto ekle = [&h](int item, std::initializer_list<const char*> alanlar) {
        for (const char* a : alanlar)
            h.insert(QLatin1String(a), item);
    };
    ekle(20, {"ACILANSICILNO", "DEPARTMANKODU", "TUMDEPARTMANBILGILENDIRME", "DOFACILANGOREVGRUPKODU",
              "DOFACILANLOKASYONKODU"});
    ekle(30, {"UYGUNSUZLUKNO", "UYGUNSUZLUK"});
    ekle(40, {"KOKMADDENO", "KOK"});
    ekle(50, {"TAKIPSICILNO", "TERMIN", "DOFTAKIPEDENGOREVGRUPKODU", "DOFTAKIPEDENLOKASYONKODU"});
    ekle(60, {"HATAKAYNAGI", "MUSTERIKODU", "STOKKODU", "DAHAONCE", "ONCEKIRAPORNO", "ALINACAKACILONLEM",
              "SURECKODU", "OZELKODI", "OZELKODII", "GRUPTANIMI", "DOKUMANDEGISIKLIGI", "DOKUMANKODU",
              "ANAHIZMETKODU", "DETAYHIZMETKODU", "TEDARIKCIKODU", "GRUPKODU", "FALIYETDETAYACIKLAMA"});
    ekle(70, {"DOFKAPATMASORUMLU", "DOFTAMAMLAMAACIKLAMA", "DOFKAPATMASORUMLUGOREVGRUPKODU",
              "DOFKAPATMASORUMLULOKASYONKODU"});
    // DOFKAPAT is shown in sections 7 and 8, so it belongs to neither alone: one open section of
    // the two is enough to change it.
    ekle(kKapatTarihi, {"DOFKAPAT"});
    ekle(80, {"DOFKABULACIK", "DOFDENETLEMEHAZIR"});
    ekle(90, {"SONUCKODU", "SONUCTARIHI", "KAPATACIKLAMA", "DOFTEKRARTARIHI"});
    ekle(kSonuc, {"SONUC", "OK"});
    ekle(kAcmaOnayi,
         {"DOFACILMAONAYI", "DOFACILMAONAYIVERENSICILNO", "DOFACILMAONAYZAMANI", "DOFACILMAONAYACIKLAMA"});
    ekle(kNihaiOnay,
         {"DOFNIHAIKAPATILMA", "DOFNIHAIKAPATANSICILNO", "DOFNIHAIKAPATMAZAMANI", "DOFNIHAIKAPATMAACIKLAMA"});
    ekle(kImza + 1, {"TESPITEDENIMZA"});
    ekle(kImza + 2, {"DOFACILANIMZA"});
    ekle(kImza + 3, {"DOFTAKIPEDENIMZA"});
    ekle(kImza + 4, {"DOFTAMAMLAMAIMZA"});
    // Shown only: written by the workflow, never here.
    ekle(0, {"TEKRAR", "SONRAKIRAPORNO"});
    return h;
}

// The name fields shown beside a person's sicil number.
QPair<QString, QString> adAlanlari(const QString& alan)
{
    static const QHash<QString, QPair<QString, QString>> h{
        {QStringLiteral("TESPITSICILNO"), {QStringLiteral("TESPITADI"), QStringLiteral("TESPITSOYADI")}},
        {QStringLiteral("ACILANSICILNO"), {QStringLiteral("ACILANADI"), QStringLiteral("ACILANSOYADI")}},
        {QStringLiteral("TAKIPSICILNO"), {QStringLiteral("TAKIPADI"), QStringLiteral("TAKIPSOYADI")}},
        {QStringLiteral("DOFKAPATMASORUMLU"),
         {QStringLiteral("KAPATMAADI"), QStringLiteral("KAPATMASOYADI")}},
    };
    return h.value(alan);
}

QString lokasyonMetni(const QString& alan)
{
    // The values are the aliases the main query gives to its LOKASYON joins L1 to L4, so a renamed
    // alias must be changed here too. An unknown field gives an empty name.
    static const QHash<QString, QString> h{
        {QStringLiteral("LOKASYONKODU"), QStringLiteral("LOKASYONTANIMI")},
        {QStringLiteral("DOFACILANLOKASYONKODU"), QStringLiteral("ACILANLOKASYONTANIMI")},
        {QStringLiteral("DOFTAKIPEDENLOKASYONKODU"), QStringLiteral("TAKIPLOKASYONTANIMI")},
        {QStringLiteral("DOFKAPATMASORUMLULOKASYONKODU"), QStringLiteral("KAPATMALOKASYONTANIMI")},
    };
    return h.value(alan);
}

QString gorevGrupMetni(const QString& alan)
{
    static const QHash<QString, QString> h{
        {QStringLiteral("DOFACANGOREVGRUPKODU"), QStringLiteral("ACANGOREVGRUPTANIMI")},
        {QStringLiteral("DOFACILANGOREVGRUPKODU"), QStringLiteral("ACILANGOREVGRUPTANIMI")},
        {QStringLiteral("DOFTAKIPEDENGOREVGRUPKODU"), QStringLiteral("TAKIPGOREVGRUPTANIMI")},
        {QStringLiteral("DOFKAPATMASORUMLUGOREVGRUPKODU"), QStringLiteral("KAPATMAGOREVGRUPTANIMI")},
    };
    return h.value(alan);
}

// Asks a stored procedure a yes/no question with one input. The answer is yes just when the call
// succeeds and the output, VAR unless another name is given, is above 0; a failed call counts as
// no.
bool prosedurVar(const QString& baglanti, const QString& ad, const QString& girdi, const QVariant& deger,
                 const QString& cikti = QStringLiteral("VAR"))
{
    kivra::db::StoredProc p(baglanti, ad, {girdi}, true);
    p.setParam(girdi, deger);
    return p.exec() && p.out(cikti).toInt() > 0;
}

// Swallows clicks and keys on a control while `engel` holds, telling the user why.
class DegisiklikEngeli : public QObject
{
public:
    DegisiklikEngeli(QObject* parent, std::function<bool()> engel, std::function<void()> mesaj)
        : QObject(parent), engel_(std::move(engel)), mesaj_(std::move(mesaj))
    {
    }

protected:
    // Returning true stops the event before the watched control sees it. engel_ is asked at the
    // moment of the event, so the answer follows the row that is current then.
    bool eventFilter(QObject*, QEvent* e) override
    {
        const bool tik = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
                         e->type() == QEvent::KeyPress;
        if (!tik || !engel_()) return false;
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) mesaj_();
        return e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space;
    }

private:
    std::function<bool()> engel_;
    std::function<void()> mesaj_;
};
} // namespace

// Builds the datasets first, as the binding, navigator and lists need them, then the sections, and
// connects the row signals near the end. satirDegisti() uses bolumler_, imzalar_ and raporNo_
// without testing them, so those signals may be connected only once the controls exist.
TfrmDuzelticiFaaliyet::TfrmDuzelticiFaaliyet(QWidget* parent) : DofFormu(parent)
{
    setObjectName(QStringLiteral("frmDuzelticiFaaliyet"));
    setWindowTitle(QStringLiteral("Düzeltici/Önleyici Faaliyet"));

    dtDOF = new DataSet(this);
    // kDOF ends after its joins with no outer WHERE or ORDER BY, so the list and the single-row
    // refresh can each add their own.
    dtDOF->setSelectSql(kDOF + QStringLiteral(" ORDER BY F.ID"));
    dtDOF->setRefreshSql(kDOF + QStringLiteral(" WHERE F.ID = :ID"));
    dtDOF->setUpdateTable(QStringLiteral("DOFALIYETLER"), {QStringLiteral("ID")});
    dtDOF->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOFALIYETLER_ID"));
    dtKisiler = new DataSet(this);
    dtKisiler->setSelectSql(
        QStringLiteral("SELECT K.*, P.ADI, P.SOYADI FROM DOFKISILER K LEFT JOIN PERSONEL P ON P.SICILNO = "
                       "K.SICILNO WHERE K.DOFID = :ID ORDER BY K.ID"));
    dtKisiler->setUpdateTable(QStringLiteral("DOFKISILER"), {QStringLiteral("ID")});
    dtKisiler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOFKISILER_ID"));
    // Ties the persons to the current action through its ID. The link serves the query; a new row
    // still needs its DOFID column filled, which the handler below does.
    dtKisiler->setMaster(dtDOF, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtKisiler, &DataSet::newRecord, this,
            [this] { dtKisiler->setValue(QStringLiteral("DOFID"), dtDOF->value(QStringLiteral("ID"))); });
    dtEkler = new DataSet(this);
    dtEkler->setSelectSql(
        QStringLiteral("SELECT ID, DOFID, EKTANIMI, EK FROM DOFEKLERI WHERE DOFID = :ID ORDER BY ID"));
    dtEkler->setUpdateTable(QStringLiteral("DOFEKLERI"), {QStringLiteral("ID")});
    dtEkler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOFEKLERI_ID"));
    // The attachments have no master link, unlike the persons, so moving between actions does not
    // load them. The parameter starts at 0 until ekleriAc() is asked for.
    dtEkler->setParam(QStringLiteral("ID"), 0);
    connect(dtEkler, &DataSet::newRecord, this,
            [this] { dtEkler->setValue(QStringLiteral("DOFID"), dtDOF->value(QStringLiteral("ID"))); });

    raporMenusu = raporMenusuEkle({dtEkler, dtDOF});
    // Runs at every opening of the menu, so the addresses belong to the row shown at that moment.
    // If the procedure fails the recipient is emptied, and no address of an earlier action stays
    // in the mail settings.
    connect(raporMenusu, &QMenu::aboutToShow, this, [this] {
        // The preview's mail export goes to the persons of the action.
        kivra::db::StoredProc p(dtDOF->connectionName(), QStringLiteral("PR_DOFKISIMAILLERI"),
                                {QStringLiteral("IDX")}, true);
        p.setParam(QStringLiteral("IDX"), dtDOF->value(QStringLiteral("ID")));
        Dmo->MailExport().to = p.exec() ? p.outText(QStringLiteral("MAILS")) : QString();
        Dmo->MailExport().subject = QStringLiteral("Düzeltici Önleyici Faaliyet Hakkında...");
    });

    kart_ = new kivra::widgets::CardBinding(dtDOF, this);
    gezgin_ = kayitGezgini(nullptr, dtDOF);
    gezgin_->action(kivra::widgets::DataNavigator::Refresh)
        ->setToolTip(QStringLiteral("Tablodaki değiştirilen kaydı ekle..."));
    // A row still in edit was not saved, so the window stays open. The close is queued because
    // kapanirken() closes dtDOF, and the handlers of the running signal should finish first.
    connect(gezgin_->action(kivra::widgets::DataNavigator::Refresh), &QAction::triggered, this, [this] {
        // In a source mode the refresh is the save: a saved action goes back to its source.
        if (kaynakModu() && !dtDOF->isEditing() && dtDOF->currentRow() >= 0) {
            KaydedildiOK = 1;
            QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        }
    });
    // Deleting the action also ends a visit from a source: SilindiOK reports it, and the close is
    // queued for the same reason as above. Without a source the window stays open.
    connect(dtDOF, &DataSet::rowRemoved, this, [this] {
        if (!kaynakModu()) return;
        SilindiOK = 1;
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
    });
    connect(dtDOF, &DataSet::posted, this,
            [] { Dmo->Mesaj(QStringLiteral("DÖF Verileri Kayıt Edilmiş/Güncelleştirilmiştir..")); });

    auto* sayfa = new QWidget;
    auto* izgara = new QGridLayout(sayfa);
    izgara->setContentsMargins(4, 4, 4, 4);
    int sira = 0;
    // Adds a section box to the two-column page. sira counts half rows: the row is sira / 2 and
    // the column sira % 2, so the third box (sira 2) lands in row 1, column 0. A box of width 2
    // must start in column 0, so an odd sira is first raised by one. The box is kept in bolumler_
    // under its item number for satirDegisti() to enable or disable.
    auto bolum = [&](int itemNo, const QString& baslik, int genislik = 1) {
        auto* k = new QGroupBox(baslik, sayfa);
        auto* l = new QGridLayout(k);
        l->setContentsMargins(6, 4, 6, 4);
        l->setColumnStretch(1, 1);
        l->setColumnStretch(2, 2);
        if (genislik == 2 && sira % 2) ++sira;
        izgara->addWidget(k, sira / 2, sira % 2, 1, genislik);
        sira += genislik;
        bolumler_.insert(itemNo, k);
        return l;
    };
    // Appends one labelled row. The row number is read once, before anything is added, since
    // rowCount() grows with the label. Without an extra control the field spans columns 1 to 3;
    // one extra gets columns 2 and 3, two extras get one column each.
    auto alan = [&](QGridLayout* l, const QString& etiket, QWidget* w, QWidget* ek = nullptr,
                    QWidget* ek2 = nullptr) {
        const int r = l->rowCount();
        l->addWidget(new QLabel(etiket), r, 0,
                     w->inherits("QPlainTextEdit") ? Qt::AlignTop : Qt::Alignment());
        if (!ek) {
            l->addWidget(w, r, 1, 1, 3);
            return;
        }
        l->addWidget(w, r, 1);
        l->addWidget(ek, r, 2, 1, ek2 ? 1 : 2);
        if (ek2) l->addWidget(ek2, r, 3);
    };
    // Shows a field the user cannot type in. Codes and looked-up names use it, so they change
    // through the pickers or the window's own code.
    auto salt = [&](const QString& f) {
        auto* e = kart_->bind(new QLineEdit, f);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto duz = [&](const QString& f) { return kart_->bind(new QLineEdit, f); };
    auto metin = [&](const QString& f, int yukseklik = 48) {
        auto* e = kart_->bind(new QPlainTextEdit, f);
        e->setMinimumHeight(yukseklik);
        e->setMaximumHeight(yukseklik + 24);
        return e;
    };
    auto tarih = [&](const QString& f) { return kart_->bind(new kivra::widgets::DateBox, f); };
    auto dugme = [&](std::function<void()> f) {
        auto* b = ucNoktaDugmesi(nullptr);
        connect(b, &QToolButton::clicked, this, std::move(f));
        return b;
    };
    // A code with its text and its picker in one cell.
    auto kodKutusu = [&](const QString& kod, const QString& metinAlani, std::function<void()> sec) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto* k = salt(kod);
        k->setMaximumWidth(110);
        h->addWidget(k);
        if (!metinAlani.isEmpty()) h->addWidget(salt(metinAlani), 1);
        h->addWidget(dugme(std::move(sec)));
        return w;
    };
    // A person is a read-only number, the two name fields from adAlanlari() and a picker button.
    // The button captures f by value, as its lambda runs long after this helper has returned.
    auto kisi = [&](const QString& f) {
        const auto ad = adAlanlari(f);
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto* k = salt(f);
        k->setMaximumWidth(90);
        h->addWidget(k);
        h->addWidget(salt(ad.first), 1);
        h->addWidget(salt(ad.second), 1);
        h->addWidget(dugme([this, f] { personelSec(f); }));
        return w;
    };
    auto imza = [&](int n) {
        // The inner lambda is called at once and yields the field of signature n; every number
        // other than 1 to 3 means the fourth.
        auto* c = kart_->bind(new QCheckBox(QStringLiteral("İmza")), [n] {
            switch (n) {
            case 1:
                return QStringLiteral("TESPITEDENIMZA");
            case 2:
                return QStringLiteral("DOFACILANIMZA");
            case 3:
                return QStringLiteral("DOFTAKIPEDENIMZA");
            default:
                return QStringLiteral("DOFTAMAMLAMAIMZA");
            }
        }());
        imzalar_.insert(n, c);
        return c;
    };
    // grup is an output: the new group lands in the caller's pointer, so it can be bound only
    // after this call. Button ids follow the list from 0, which makes the order of the texts
    // matter: with Kapatıldı first and DÖF Tekrarı second, SONUC is 0 or 1.
    auto radyo = [&](const QStringList& secenekler, QButtonGroup*& grup) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        grup = new QButtonGroup(this);
        for (int i = 0; i < secenekler.size(); ++i) {
            auto* r = new QRadioButton(secenekler[i]);
            grup->addButton(r, i);
            l->addWidget(r);
        }
        l->addStretch();
        return w;
    };
    auto lokasyon = [&](const QString& f) {
        return kodKutusu(f, lokasyonMetni(f), [this, f] { lokasyonSec(f); });
    };
    auto gorevGrup = [&](const QString& f) {
        return kodKutusu(f, gorevGrupMetni(f), [this, f] { gorevGrupSec(f); });
    };

    // 1
    auto* l1 = bolum(10, QStringLiteral("1.Düzeltici/Önleyici Faaliyetin"));
    raporNo_ = new QPushButton(QStringLiteral("Yeni DÖF Rapor No Al.."));
    connect(raporNo_, &QPushButton::clicked, this, &TfrmDuzelticiFaaliyet::raporNoAl);
    auto* raporNoKutu = salt(QStringLiteral("RAPORNO"));
    alan(l1, QStringLiteral("DÖF Rapor No"), raporNoKutu, raporNo_);
    alan(l1, QStringLiteral("Tarih"), tarih(QStringLiteral("TARIH")), salt(QStringLiteral("KAYNAK")));
    QButtonGroup* faaliyet = nullptr;
    QButtonGroup* bildirim = nullptr;
    alan(l1, QStringLiteral("Faaliyet Tanımı"),
         radyo({QStringLiteral("Düzeltici"), QStringLiteral("Önleyici")}, faaliyet),
         radyo({QStringLiteral("İşletme"), QStringLiteral("Müşteri")}, bildirim));
    kart_->bindRadio(faaliyet, QStringLiteral("FAALIYETTANIMI"));
    kart_->bindRadio(bildirim, QStringLiteral("HATABILDIRIMI"));
    alan(l1, QStringLiteral("Tespit Eden"), kisi(QStringLiteral("TESPITSICILNO")));
    alan(l1, QStringLiteral("Lokasyon"), lokasyon(QStringLiteral("LOKASYONKODU")));
    alan(l1, QStringLiteral("Görev Grubu"), gorevGrup(QStringLiteral("DOFACANGOREVGRUPKODU")));
    alan(l1, QStringLiteral("Genel Açıklama"), metin(QStringLiteral("GENELACIKLAMA")));
    alan(l1, QString(), imza(1));

    // 2
    auto* l2 = bolum(20, QStringLiteral("2.DÖF Açılan Departman/Personel"));
    alan(l2, QStringLiteral("Departman"),
         kodKutusu(QStringLiteral("DEPARTMANKODU"), QStringLiteral("DEPARTMANTANIMI"),
                   [this] { departmanSec(); }));
    alan(l2, QStringLiteral("Sorumlu"), kisi(QStringLiteral("ACILANSICILNO")));
    alan(l2, QString(),
         kart_->bind(new QCheckBox(QStringLiteral("Tüm Departmanı Bilgilendir")),
                     QStringLiteral("TUMDEPARTMANBILGILENDIRME")));
    alan(l2, QStringLiteral("Görev Grubu"), gorevGrup(QStringLiteral("DOFACILANGOREVGRUPKODU")));
    alan(l2, QStringLiteral("Lokasyon"), lokasyon(QStringLiteral("DOFACILANLOKASYONKODU")));
    alan(l2, QString(), imza(2));

    // 3, 4
    auto* l3 = bolum(30, QStringLiteral("3.Uygunsuzluk Tanımı"));
    alan(l3, QStringLiteral("Kod"),
         kodKutusu(QStringLiteral("UYGUNSUZLUKNO"), QStringLiteral("UYGUNSUZLUKTANIMI"),
                   [this] { kodSec(44, QStringLiteral("UYGUNSUZLUKNO")); }));
    alan(l3, QStringLiteral("Açıklama"), metin(QStringLiteral("UYGUNSUZLUK"), 64));
    auto* l4 = bolum(40, QStringLiteral("4.Kök Nedeni"));
    alan(l4, QStringLiteral("Kod"),
         kodKutusu(QStringLiteral("KOKMADDENO"), QStringLiteral("KOKTANIMI"),
                   [this] { kodSec(55, QStringLiteral("KOKMADDENO")); }));
    alan(l4, QStringLiteral("Açıklama"), metin(QStringLiteral("KOK"), 64));

    // 5
    auto* l5 = bolum(50, QStringLiteral("5.DÖF Takip/Denetim Sorumlusu"));
    alan(l5, QStringLiteral("Takip Eden"), kisi(QStringLiteral("TAKIPSICILNO")));
    alan(l5, QStringLiteral("Termin"), tarih(QStringLiteral("TERMIN")), imza(3));
    alan(l5, QStringLiteral("Görev Grubu"), gorevGrup(QStringLiteral("DOFTAKIPEDENGOREVGRUPKODU")));
    alan(l5, QStringLiteral("Lokasyon"), lokasyon(QStringLiteral("DOFTAKIPEDENLOKASYONKODU")));

    // 7
    auto* l7 = bolum(70, QStringLiteral("7.DÖF Kapatma ve Tamamlama Sorumlusu"));
    alan(l7, QStringLiteral("Sorumlu"), kisi(QStringLiteral("DOFKAPATMASORUMLU")));
    alan(l7, QStringLiteral("Kapatma Tarihi"), tarih(QStringLiteral("DOFKAPAT")), imza(4));
    alan(l7, QStringLiteral("Görev Grubu"), gorevGrup(QStringLiteral("DOFKAPATMASORUMLUGOREVGRUPKODU")));
    alan(l7, QStringLiteral("Lokasyon"), lokasyon(QStringLiteral("DOFKAPATMASORUMLULOKASYONKODU")));
    alan(l7, QStringLiteral("Açıklama"), metin(QStringLiteral("DOFTAMAMLAMAACIKLAMA")));

    // 6, across the page
    auto* l6 = bolum(60, QStringLiteral("6.Düzeltici Faaliyetin Detayları"), 2);
    // Sections 1 to 5 and 7 fill six halves, so this box starts at sira 6: row 3, both columns, no
    // gap. Columns 4 and 5 are the right half that sag() fills.
    l6->setColumnStretch(5, 1);
    // Puts a control in the right half of an existing row. Callers pass rowCount() - 1, the row
    // the preceding alan() has just added, so each sag() must directly follow its alan().
    auto sag = [&](const QString& etiket, QWidget* w, int r) {
        l6->addWidget(new QLabel(etiket), r, 4);
        l6->addWidget(w, r, 5);
    };
    alan(l6, QStringLiteral("Hata Kaynağı"), duz(QStringLiteral("HATAKAYNAGI")));
    sag(QStringLiteral("Acil Önlem"), duz(QStringLiteral("ALINACAKACILONLEM")), l6->rowCount() - 1);
    alan(l6, QStringLiteral("Müşteri"),
         kodKutusu(QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIADI"),
                   [this] { musteriSec(QStringLiteral("MUSTERIKODU")); }));
    sag(QStringLiteral("Tedarikçi"),
        kodKutusu(QStringLiteral("TEDARIKCIKODU"), QStringLiteral("TEDARIKCIADI"),
                  [this] { musteriSec(QStringLiteral("TEDARIKCIKODU")); }),
        l6->rowCount() - 1);
    alan(l6, QStringLiteral("Stok"),
         kodKutusu(QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"), [this] { stokSec(); }));
    sag(QStringLiteral("Süreç"),
        kodKutusu(QStringLiteral("SURECKODU"), QStringLiteral("SURECTANIMI"), [this] { surecSec(); }),
        l6->rowCount() - 1);
    alan(l6, QStringLiteral("Ana Hizmet"),
         kodKutusu(QStringLiteral("ANAHIZMETKODU"), QStringLiteral("ANAHIZMETTANIMI"),
                   [this] { hizmetSec(); }));
    sag(QStringLiteral("Detay Hizmet"),
        kodKutusu(QStringLiteral("DETAYHIZMETKODU"), QStringLiteral("DETAYHIZMETTANIMI"),
                  [this] { hizmetSec(); }),
        l6->rowCount() - 1);
    alan(l6, QStringLiteral("Özel Kod I / II"), duz(QStringLiteral("OZELKODI")),
         duz(QStringLiteral("OZELKODII")));
    sag(QStringLiteral("DÖF Grubu"),
        kodKutusu(QStringLiteral("GRUPKODU"), QStringLiteral("DOFGRUPTANIMI"),
                  [this] { kodSec(5959, QStringLiteral("GRUPKODU")); }),
        l6->rowCount() - 1);
    alan(l6, QStringLiteral("Grup Tanımı"), duz(QStringLiteral("GRUPTANIMI")),
         kart_->bind(new QCheckBox(QStringLiteral("Daha Önce Görüldü")), QStringLiteral("DAHAONCE")));
    sag(QStringLiteral("Önceki Rapor No"), duz(QStringLiteral("ONCEKIRAPORNO")), l6->rowCount() - 1);
    alan(l6, QStringLiteral("Doküman Kodu"), duz(QStringLiteral("DOKUMANKODU")),
         kart_->bind(new QCheckBox(QStringLiteral("Doküman Değişikliği")),
                     QStringLiteral("DOKUMANDEGISIKLIGI")));
    auto* tekrar = new QWidget;
    auto* th = new QHBoxLayout(tekrar);
    th->setContentsMargins(0, 0, 0, 0);
    th->addWidget(new QLabel(QStringLiteral("Tekrar")));
    th->addWidget(salt(QStringLiteral("TEKRAR")));
    th->addWidget(new QLabel(QStringLiteral("Sonraki Rapor No")));
    th->addWidget(salt(QStringLiteral("SONRAKIRAPORNO")));
    sag(QString(), tekrar, l6->rowCount() - 1);
    const int r6 = l6->rowCount();
    l6->addWidget(new QLabel(QStringLiteral("Açıklama")), r6, 0, Qt::AlignTop);
    l6->addWidget(metin(QStringLiteral("FALIYETDETAYACIKLAMA")), r6, 1, 1, 5);

    // 8, 9
    auto* l8 = bolum(80, QStringLiteral("8.DÖF Açılan Departmanın/ Kişinin Düşünceleri"));
    alan(l8, QStringLiteral("Düşünceler"), metin(QStringLiteral("DOFKABULACIK"), 64));
    alan(l8, QStringLiteral("Kapatma Tarihi"), tarih(QStringLiteral("DOFKAPAT")),
         kart_->bind(new QCheckBox(QStringLiteral("DÖF Kapatıldı.Denetleme için Hazır")),
                     QStringLiteral("DOFDENETLEMEHAZIR")));
    auto* l9 = bolum(90, QStringLiteral("9.Faaliyetin Sonucu"));
    alan(l9, QStringLiteral("Sonuç Kodu"),
         kodKutusu(QStringLiteral("SONUCKODU"), QStringLiteral("SONUCTANIMI"),
                   [this] { kodSec(66, QStringLiteral("SONUCKODU")); }));
    auto* sonucKutu = new QGroupBox(QStringLiteral("Sonuç"));
    auto* sonucDuzen = new QHBoxLayout(sonucKutu);
    sonucDuzen->setContentsMargins(4, 0, 4, 0);
    sonucDuzen->addWidget(radyo({QStringLiteral("Kapatıldı"), QStringLiteral("DÖF Tekrarı")}, sonuc_));
    auto* ok = kart_->bind(new QCheckBox(QStringLiteral("OK")), QStringLiteral("OK"));
    // Not for ticking by hand: the edited handler below derives OK from SONUC.
    ok->setEnabled(false);
    sonucDuzen->addWidget(ok);
    kart_->bindRadio(sonuc_, QStringLiteral("SONUC"));
    alan(l9, QStringLiteral("Sonuç Tarihi"), tarih(QStringLiteral("SONUCTARIHI")), sonucKutu);
    alan(l9, QStringLiteral("Tekrar Tarihi"), tarih(QStringLiteral("DOFTEKRARTARIHI")));
    alan(l9, QStringLiteral("Açıklama"), metin(QStringLiteral("KAPATACIKLAMA")));

    // 10, 11
    auto onay = [&](int itemNo, const QString& baslik, const QString& onayAlani, const QString& sicil,
                    const QString& ad, const QString& zaman, const QString& aciklama, QButtonGroup*& grup) {
        auto* l = bolum(itemNo, baslik);
        alan(l, QStringLiteral("Onay"),
             radyo({QStringLiteral("Onay Verildi"), QStringLiteral("Onay Verilmedi")}, grup));
        kart_->bindRadio(grup, onayAlani);
        alan(l, QStringLiteral("Onaylayan"), salt(sicil), salt(ad));
        // The _M field is the text form of the time that the query cuts with LEFT(..., 19):
        // yyyy-MM-dd HH:mm:ss has 10 + 1 + 8 = 19 characters, so fractions of a second drop out.
        alan(l, QStringLiteral("Zaman"), salt(zaman + QStringLiteral("_M")));
        alan(l, QStringLiteral("Açıklama"), metin(aciklama));
    };
    onay(kAcmaOnayi, QStringLiteral("10.DÖF Olarak İşlem Görme Onayı"), QStringLiteral("DOFACILMAONAYI"),
         QStringLiteral("DOFACILMAONAYIVERENSICILNO"), QStringLiteral("ACMAONAYVERENADI"),
         QStringLiteral("DOFACILMAONAYZAMANI"), QStringLiteral("DOFACILMAONAYACIKLAMA"), acmaOnay_);
    onay(kNihaiOnay, QStringLiteral("11.DÖF Nihai Olarak Kapatılma Onayı"),
         QStringLiteral("DOFNIHAIKAPATILMA"), QStringLiteral("DOFNIHAIKAPATANSICILNO"),
         QStringLiteral("NIHAIKAPATANADI"), QStringLiteral("DOFNIHAIKAPATMAZAMANI"),
         QStringLiteral("DOFNIHAIKAPATMAACIKLAMA"), nihaiOnay_);

    // The related persons across the page.
    const auto kisiler = gezginliIzgara(QStringLiteral("DÖF ile İlgili Kişiler"), dtKisiler,
                                        {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                         {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                         {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                         {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                         {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                                         {QStringLiteral("DOFDIREK"), QStringLiteral("DOF Direk İlgi")},
                                         {QStringLiteral("DOFDOLAYLI"), QStringLiteral("DÖF Dolaylı İlgi")}},
                                        sayfa);
    kisiGezgini_ = kisiler.gezgin;
    kisiIzgara_ = kisiler.izgara;
    kisiIzgara_->setCheckFields({QStringLiteral("DOFDIREK"), QStringLiteral("DOFDOLAYLI")});
    kisiIzgara_->setReadOnlyFields(
        {QStringLiteral("SICILNO"), QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    kisiIzgara_->setMinimumHeight(130);
    auto* kisiSec = new QToolButton;
    kisiSec->setText(QStringLiteral("Personel Seç..."));
    connect(kisiSec, &QToolButton::clicked, this, &TfrmDuzelticiFaaliyet::kisiSicilSec);
    kisiGezgini_->addWidget(kisiSec);
    // sira is 12 after the two approval boxes, so the list takes row 6 across both columns; the
    // test keeps it in a row of its own if a section is added.
    if (sira % 2) ++sira;
    izgara->addWidget(kisiler.kutu, sira / 2, 0, 1, 2);
    izgara->setColumnStretch(0, 1);
    izgara->setColumnStretch(1, 1);

    // EKVAR is computed by the query from DOFEKLERI and not stored, so the box only informs.
    auto* ekBilgi = kart_->bind(new QCheckBox(QStringLiteral("Ek Var ?")), QStringLiteral("EKVAR"));
    ekBilgi->setEnabled(false);

    auto* ilk = new QWidget;
    auto* ilkDuzen = new QVBoxLayout(ilk);
    ilkDuzen->setContentsMargins(0, 0, 0, 0);
    auto* ust = new QHBoxLayout;
    ust->addWidget(gezgin_);
    ust->addStretch();
    ust->addWidget(ekBilgi);
    ilkDuzen->addLayout(ust);
    auto* kaydir = new QScrollArea;
    kaydir->setWidget(sayfa);
    kaydir->setWidgetResizable(true);
    ilkDuzen->addWidget(kaydir, 1);

    auto* ikinci = denetim::ekSekmesi(dtEkler, &ekPane_, [this] { ekleriAc(); });

    sekmeler_ = new QTabWidget(this);
    sekmeler_->addTab(ilk, QStringLiteral("Düzeltici Faaliyet"));
    sekmeler_->addTab(ikinci, QStringLiteral("Düzeltici Faaliyet ile İlgili Ekler"));
    govde()->addWidget(sekmeler_, 1);

    // Changing the result of an action that a follow-on action repeats is refused until that one is gone.
    auto* engel = new DegisiklikEngeli(
        this,
        [this] {
            // SONUC 1 is DÖF Tekrarı, and a filled SONRAKIRAPORNO names the follow-on action; both
            // must hold to block a change. Blanks alone do not count as a report number.
            return dtDOF->value(QStringLiteral("SONUC")).toInt() == 1 &&
                   !dtDOF->text(QStringLiteral("SONRAKIRAPORNO")).trimmed().isEmpty();
        },
        [] {
            Dmo->Mesaj(QStringLiteral("Değişiklik Yapamassınızı, Bu DÖF'e bağlantılı başka bir DÖF açıldı."),
                       QStringLiteral("Öncelikle o DÖF'ün silinmesi Gerekmektedir..."));
        });
    // The filter sits on the buttons themselves, because a click has to be stopped before the
    // button changes and the card writes SONUC.
    for (auto* b : sonuc_->buttons())
        b->installEventFilter(engel);
    // Reacts to edits made through the card. SONUC 0 (Kapatıldı) gives OK 1 and any other result
    // gives OK 0; a change of either approval, given or refused, is stamped with user and time.
    connect(kart_, &kivra::widgets::CardBinding::edited, this, [this](const QString& f) {
        if (f == QLatin1String("SONUC"))
            dtDOF->setValue(QStringLiteral("OK"), dtDOF->value(f).toInt() == 0 ? 1 : 0);
        else if (f == QLatin1String("DOFACILMAONAYI") || f == QLatin1String("DOFNIHAIKAPATILMA"))
            onayDamgala(f);
    });

    denetim_ = new bolum::BolumDenetimi(
        dtDOF, alanBolumleri(), [this](int itemNo) { return bolumAcik(itemNo); },
        [](const QString& m) { Dmo->Mesaj(m); });
    connect(dtDOF, &DataSet::currentRowChanged, this, [this](int) { satirDegisti(); });
    connect(dtDOF, &DataSet::rowsReset, this, [this] { satirDegisti(); });
    // The report number button follows the state on its own, as it has to go off when the new row
    // is saved or cancelled, even without a move to another row.
    connect(dtDOF, &DataSet::stateChanged, this,
            [this](DataSet::State) { raporNo_->setEnabled(dtDOF->state() == DataSet::Insert); });
    resize(1320, 740);
}

// Prepares a fresh showing. The last results are cleared, and settings and approval rights are
// read before yukle(), because loading leads to satirDegisti(), which uses d3_, onayAcma_ and
// onayNihai_. Loading earlier would open sections by the rights of the previous showing.
void TfrmDuzelticiFaaliyet::gosterilirken()
{
    KaydedildiOK = 0;
    SilindiOK = 0;
    kapatiliyor_ = false;
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    for (int b = 0; b < kivra::widgets::DataNavigator::ButtonCount; ++b)
        gezgin_->action(kivra::widgets::DataNavigator::Button(b))->setVisible(true);
    const DOFIslemAyari ayar = kaliteAramalari().DOFIslemAyarlari();
    d2_ = ayar.D2;
    d3_ = ayar.D3;
    const QString kullanici = Dmo->Oturum.KullaniciSicilNo;
    const QString baglanti = dtDOF->connectionName();
    // Asked once per showing, since these two rights hang on the user and not on the row.
    onayAcma_ = prosedurVar(baglanti, QStringLiteral("SP_DOFACMAONAYIVAR"), QStringLiteral("SIC"), kullanici);
    onayNihai_ =
        prosedurVar(baglanti, QStringLiteral("SP_DOFNIHAIKAPATONAYIVAR"), QStringLiteral("SIC"), kullanici);
    sekmeler_->setCurrentIndex(0);
    dtEkler->close();
    ekPane_->showCurrent();
    yukle();
}

void TfrmDuzelticiFaaliyet::yukle()
{
    dofpencere::yukle(
        dtDOF, kDOF, GirisModu, KayitID, gezgin_, this, [this] { yeniSatir(); }, [this] { satirDegisti(); });
}

// Starts a new action and fills its defaults. The order matters: source values come after the
// general ones and can replace them, names are looked up after both, and the rights are computed
// last, when the persons they depend on are in the row. If append() is refused, nothing is
// written.
void TfrmDuzelticiFaaliyet::yeniSatir()
{
    if (!dtDOF->append()) return;
    const QString kullanici = Dmo->Oturum.KullaniciSicilNo;
    dtDOF->setValue(QStringLiteral("KAYNAK"), QStringLiteral("DÖF"));
    // The date is the server's.
    dtDOF->setValue(QStringLiteral("TARIH"), Dmo->SunucuZamani().date());
    dtDOF->setValue(QStringLiteral("TESPITSICILNO"), kullanici);
    for (const char* f : {"FAALIYETTANIMI", "HATABILDIRIMI"})
        dtDOF->setValue(QLatin1String(f), 0);
    const DOFIslemAyari ayar = kaliteAramalari().DOFIslemAyarlari();
    d2_ = ayar.D2;
    d3_ = ayar.D3;
    // With D2 at 1 the user also becomes the follower, unless the source values written next name
    // another.
    if (d2_ == 1) dtDOF->setValue(QStringLiteral("TAKIPSICILNO"), kullanici);
    // A mode without a source gives null here, and the general defaults then stand.
    if (const dof::Kaynak* k = dof::kaynak(GirisModu))
        for (const auto& [alan, deger] : dof::kaynakDegerleri(*k, KayitID, girdiler()))
            dtDOF->setValue(alan, deger);
    // The names of the persons the new action names.
    for (const QString& alan :
         {QStringLiteral("TESPITSICILNO"), QStringLiteral("ACILANSICILNO"), QStringLiteral("TAKIPSICILNO")}) {
        // A new row has not been through the query's joins, so its names are fetched here. An
        // empty number is skipped and its name fields are left alone.
        const QString s = dtDOF->text(alan);
        if (s.isEmpty()) continue;
        const AdSoyad ad = Dmo->AdSoyadi(s);
        dtDOF->setValue(adAlanlari(alan).first, ad.Adi);
        dtDOF->setValue(adAlanlari(alan).second, ad.Soyadi);
    }
    // What the window itself filled is no change of the user's.
    denetim_->sifirla();
    kart_->setModified(false);
    satirDegisti();
}

// Recomputes what depends on the current row: the role snapshot, the open sections, the signature
// boxes, the location lock and the number button. bolumAcik() and islemeIzinVar() read the stored
// results, so they answer by the last call made here, not by edits made since.
void TfrmDuzelticiFaaliyet::satirDegisti()
{
    // Closing the datasets in kapanirken() can raise the row signals again; the flag keeps them
    // from running these queries on a half-closed form.
    if (kapatiliyor_) return;
    const QString kullanici = Dmo->Oturum.KullaniciSicilNo;
    // A row being inserted counts even if currentRow() is below 0. With no row the snapshot is
    // empty and sections 2 to 9 close.
    const bool satirVar = dtDOF->isOpen() && (dtDOF->currentRow() >= 0 || dtDOF->state() == DataSet::Insert);
    anlik_ = satirVar ? bolum::rolAnligi(bolum::Kayit::DOF, *dtDOF) : bolum::RolAnligi{};
    const bolum::Aramalar aramalar = bolum::veritabanindan(bolum::Kayit::DOF, dtDOF->connectionName());
    // Steps through 20, 30 and so on to 90, which are sections 2 to 9; each needs its box in
    // bolumler_, as the pointer is used untested. Section 1 (10) is left out and keeps its state.
    for (int item = 20; item <= 90; item += 10) {
        const bool acik =
            satirVar && bolum::sectionEnabled(bolum::Kayit::DOF, item, kullanici, anlik_, aramalar);
        acik_.insert(item, acik);
        bolumler_.value(item)->setEnabled(acik);
    }
    bolumler_.value(kAcmaOnayi)->setEnabled(satirVar && onayAcma_);
    bolumler_.value(kNihaiOnay)->setEnabled(satirVar && onayNihai_);
    // Must follow the loop: bolumAcik() answers signatures 2 to 4 from acik_, just filled, and
    // from the snapshot.
    for (int n = 1; n <= 4; ++n)
        imzalar_.value(n)->setEnabled(bolumAcik(kImza + n));

    // The location lock: a row of another location, for a user without the unconditional right.
    kilit_ = false;
    // Applies only with D3 at 1 and to a row already saved. The procedure is asked only if the
    // location check fails: a user with access to the location is free at once, one without it is
    // free if the procedure says yes, and locked otherwise.
    if (d3_ == 1 && dtDOF->currentRow() >= 0 && dtDOF->state() != DataSet::Insert) {
        kilit_ = !Dmo->LokasyonKontrol(dtDOF->text(QStringLiteral("LOKASYONKODU")).trimmed(), kullanici) &&
                 !prosedurVar(dtDOF->connectionName(), QStringLiteral("PR_DOFSORGUSUZYETKI"),
                              QStringLiteral("SICILNO"), kullanici);
    }
    raporNo_->setEnabled(dtDOF->state() == DataSet::Insert);
    // The attachment list opens only on request and closes with every move.
    if (dtEkler->isOpen()) {
        dtEkler->close();
        ekPane_->showCurrent();
    }
}

// Answers whether the user may change what an item number covers, from the results of
// satirDegisti(). A number that was never stored, such as 0 for the fields that are only shown,
// falls to the default and gives false, so unknown means closed.
bool TfrmDuzelticiFaaliyet::bolumAcik(int itemNo) const
{
    const QString kullanici = Dmo->Oturum.KullaniciSicilNo;
    switch (itemNo) {
    case kKapatTarihi:
        return acik_.value(70) || acik_.value(80);
    case kSonuc:
        return acik_.value(90);
    case kAcmaOnayi:
        return onayAcma_;
    case kNihaiOnay:
        return onayNihai_;
    case kImza + 1:
        // The first signature needs no open section, just that the login is the snapshot's first
        // person. Without the test for an empty login, an empty user would match an empty person
        // number.
        return !kullanici.isEmpty() && kullanici == anlik_.birinci;
    case kImza + 2:
        // From the second signature on, the section must be open as well: being the named person
        // is not enough.
        return acik_.value(20) && !kullanici.isEmpty() && kullanici == anlik_.ikinci;
    case kImza + 3:
        return acik_.value(50) && !kullanici.isEmpty() && kullanici == anlik_.ucuncu;
    case kImza + 4:
        return acik_.value(70) && !kullanici.isEmpty() && kullanici == anlik_.dorduncu;
    default:
        return acik_.value(itemNo);
    }
}

// Decides on a write in three steps: the location lock, the general check of KivraForm, then the
// need for a saved action before persons are added. The first refusal ends it.
bool TfrmDuzelticiFaaliyet::islemeIzinVar(DataSet* ds, DataSet::Operation op)
{
    // The location lock holds on every road that writes the action or its rows, before the rights.
    const bool dofYazimi =
        ds == dtDOF ? op != DataSet::Operation::Insert : (ds == dtKisiler || ds == dtEkler);
    // For dtDOF a new action is exempt, as the lock belongs to the row on screen. For persons and
    // attachments inserting counts too, since it changes the locked action.
    if (dofYazimi && kilit_) {
        Dmo->Mesaj(QStringLiteral("Lokasyon Müdahale Yetkiniz Yoktur.."));
        return false;
    }
    if (!KivraForm::islemeIzinVar(ds, op)) return false;
    if (ds == dtKisiler && op == DataSet::Operation::Insert)
        return ustKayitHazir(dtDOF, QStringLiteral("Önce DÖF Kaydını Kaydediniz..."));
    return true;
}

// Keeps the id and report number and then closes the datasets. The values must be read first,
// while dtDOF still has its row; if it was not open they become 0 and empty. The lists close
// before dtDOF, on which they depend.
void TfrmDuzelticiFaaliyet::kapanirken()
{
    kapatiliyor_ = true;
    DOFID = dtDOF->isOpen() ? dtDOF->value(QStringLiteral("ID")).toInt() : 0;
    DOFRaporNo = dtDOF->isOpen() ? dtDOF->text(QStringLiteral("RAPORNO")).trimmed().left(20) : QString();
    for (DataSet* ds : {dtEkler, dtKisiler, dtDOF})
        ds->close();
    kapatiliyor_ = false;
}

// Fills in a number while a new action is being entered and does nothing otherwise, so the number
// of a saved action is not replaced here.
void TfrmDuzelticiFaaliyet::raporNoAl()
{
    if (dtDOF->state() != DataSet::Insert) return;
    // A preview only: the series gives the number when the action is saved, so a cancel burns none.
    dtDOF->setValue(QStringLiteral("RAPORNO"), Dmo->OtomatikNo(4).left(15));
}

// Opens the attachments of the current action on request; satirDegisti() closes them again at the
// next move.
void TfrmDuzelticiFaaliyet::ekleriAc()
{
    dofpencere::ekleriAc(dtDOF, dtEkler, ekPane_);
}

// Writes a picked value to the action and its card. The dataset may still be out of edit
// afterwards, so the pickers test isEditing() before they set the text that belongs to the code.
void TfrmDuzelticiFaaliyet::secimYaz(const QString& alan, const QVariant& deger)
{
    dofpencere::secimYaz(dtDOF, kart_, alan, deger);
}

// Stamps an approval, whichever answer was chosen. The server time is read once and used for both
// the stored time and its text, so the two cannot differ. The text has the same 19-character form
// as the query's, since it fills that column until the row is read again.
void TfrmDuzelticiFaaliyet::onayDamgala(const QString& onayAlani)
{
    const bool acma = onayAlani == QLatin1String("DOFACILMAONAYI");
    const QString kullanici = Dmo->Oturum.KullaniciSicilNo;
    // Who approved comes from the login, when from the server's clock.
    secimYaz(acma ? QStringLiteral("DOFACILMAONAYIVERENSICILNO") : QStringLiteral("DOFNIHAIKAPATANSICILNO"),
             kullanici);
    const QString zaman =
        acma ? QStringLiteral("DOFACILMAONAYZAMANI") : QStringLiteral("DOFNIHAIKAPATMAZAMANI");
    const QDateTime simdi = Dmo->SunucuZamani();
    secimYaz(zaman, simdi);
    dtDOF->setValue(zaman + QStringLiteral("_M"), simdi.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    const AdSoyad ad = Dmo->AdSoyadi(kullanici);
    // Trimmed in parts and as a whole, so a missing first or last name leaves no stray blank.
    dtDOF->setValue(acma ? QStringLiteral("ACMAONAYVERENADI") : QStringLiteral("NIHAIKAPATANADI"),
                    (ad.Adi.trimmed() + QLatin1Char(' ') + ad.Soyadi.trimmed()).trimmed());
}

// Picks a person for one of the four person fields. The number is cut to 15 characters for the
// field, while the name is looked up with the whole code. A cancelled picker leaves the row as it
// was.
void TfrmDuzelticiFaaliyet::personelSec(const QString& alan)
{
    const auto s = denetim::personel();
    if (!s.secildi) return;
    secimYaz(alan, s.kod.left(15));
    if (!dtDOF->isEditing()) return;
    const AdSoyad ad = Dmo->AdSoyadi(s.kod);
    dtDOF->setValue(adAlanlari(alan).first, ad.Adi);
    dtDOF->setValue(adAlanlari(alan).second, ad.Soyadi);
}

// Picks a department and, when the picker returns a person with it, makes that person the
// responsible one. Otherwise the number and name already in the row stay.
void TfrmDuzelticiFaaliyet::departmanSec()
{
    const auto s = denetim::departman();
    if (!s.secildi) return;
    secimYaz(QStringLiteral("DEPARTMANKODU"), s.kod.left(30));
    if (!dtDOF->isEditing()) return;
    dtDOF->setValue(QStringLiteral("DEPARTMANTANIMI"), Dmo->DepartmanSicil(s.kod).DT);
    if (!s.ikinci.isEmpty()) {
        dtDOF->setValue(QStringLiteral("ACILANSICILNO"), s.ikinci.left(15));
        const AdSoyad ad = Dmo->AdSoyadi(s.ikinci);
        dtDOF->setValue(QStringLiteral("ACILANADI"), ad.Adi);
        dtDOF->setValue(QStringLiteral("ACILANSOYADI"), ad.Soyadi);
    }
}

// alan tells customer from supplier: the query reads both from CARIKART, so one account picker
// serves both fields.
void TfrmDuzelticiFaaliyet::musteriSec(const QString& alan)
{
    dofpencere::hesapSec(dtDOF, kart_, alan);
}

void TfrmDuzelticiFaaliyet::stokSec()
{
    const auto s = denetim::adlaSec(QStringLiteral("TfrmStokListesi"), 0, "StokKodu");
    if (!s.secildi) return;
    secimYaz(QStringLiteral("STOKKODU"), s.kod.left(30));
    if (dtDOF->isEditing()) dtDOF->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(s.kod));
}

// The mode must be set before the window opens, and the result is read after yetkiyleAc() returns.
// SecimOK other than 1 or a blank code means no choice. The stored code is cut to 20 characters,
// while its text is looked up uncut.
void TfrmDuzelticiFaaliyet::surecSec()
{
    auto* w = Dmo->form<TfrmSurecTanimlari>();
    w->GirisModu = TfrmSurecTanimlari::Secici;
    yetkiyleAc(w);
    if (w->SecimOK != 1 || w->SurecKodu.trimmed().isEmpty()) return;
    secimYaz(QStringLiteral("SURECKODU"), w->SurecKodu.trimmed().left(20));
    if (dtDOF->isEditing())
        dtDOF->setValue(QStringLiteral("SURECTANIMI"), Dmo->SurecGrupTanimi(w->SurecKodu.trimmed()));
}

// Fills main and detail service together, whichever button was pressed. The detail code is written
// even when empty, because one left from the former main service would no longer fit: the query
// joins the detail by both codes.
void TfrmDuzelticiFaaliyet::hizmetSec()
{
    const auto s =
        denetim::adlaSec(QStringLiteral("TfrmHizmet_Tanim"), 3, "AnaHizmetKodu", "DetayHizmetKodu");
    if (!s.secildi) return;
    secimYaz(QStringLiteral("ANAHIZMETKODU"), s.kod.left(15));
    if (!dtDOF->isEditing()) return;
    dtDOF->setValue(QStringLiteral("DETAYHIZMETKODU"), s.ikinci.left(15));
    const HizmetBilgisi h = kaliteAramalari().HizmetTanimi(s.kod, s.ikinci);
    dtDOF->setValue(QStringLiteral("ANAHIZMETTANIMI"), h.ANATANIM);
    dtDOF->setValue(QStringLiteral("DETAYHIZMETTANIMI"), h.DETAYTANIM);
}

// List code and field go together: 44 with UYGUNSUZLUKNO, 55 with KOKMADDENO, 66 with SONUCKODU
// and 5959 with GRUPKODU.
void TfrmDuzelticiFaaliyet::kodSec(int listeKodu, const QString& alan)
{
    dofpencere::kodSec(dtDOF, kart_, listeKodu, alan);
}

// Serves the four location fields; lokasyonMetni() finds the text field that goes with alan.
void TfrmDuzelticiFaaliyet::lokasyonSec(const QString& alan)
{
    const auto s = denetim::lokasyon();
    if (!s.secildi) return;
    secimYaz(alan, s.kod.left(10));
    if (dtDOF->isEditing()) dtDOF->setValue(lokasyonMetni(alan), Dmo->Lokasyon(s.kod));
}

// Works like lokasyonSec(), with list 8181 as the source and gorevGrupMetni() naming the text
// field.
void TfrmDuzelticiFaaliyet::gorevGrupSec(const QString& alan)
{
    const auto s = denetim::kodListesi(8181, "SecilenKod");
    if (!s.secildi) return;
    secimYaz(alan, s.kod.left(10));
    if (dtDOF->isEditing()) dtDOF->setValue(gorevGrupMetni(alan), Dmo->GorevGrupTanimi(s.kod));
}

// Works on the persons' list rather than the action itself. Adding a person falls under
// islemeIzinVar(), which wants the action saved and no location lock.
void TfrmDuzelticiFaaliyet::kisiSicilSec()
{
    dofpencere::kisiSicilSec(dtKisiler);
}
