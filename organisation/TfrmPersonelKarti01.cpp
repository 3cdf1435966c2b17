/*
 * Builds and runs the personnel card: a header bound to the current PERSONEL row, and tabbed pages
 * fed mostly by datasets that filter on the same SICILNO. The constructor creates the datasets
 * first, then the toolbar, header and pages that bind to them. The detail lists stay closed until
 * btnDetay is pressed; from then on they are re-read when the current person changes. Moving to
 * another person or saving the person first runs detaylariKaydet, which stores pending detail
 * edits and can stop the step. The pickers write a chosen code into the current row together with
 * its description.
 */
#include "TfrmPersonelKarti01.h"
#include "IzgaraSayfasi.h"
#include "KartBaglayici.h"
#include "TfrmDevamsizlikNedenleri.h"
#include "TfrmKodSec.h"
#include "TfrmPersonelListe.h"
#include "TfrmPozisyonTanimlari.h"
#include "platform/widgets/CardBinding.h"
#include "rules/PersonelKurallari.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/FormRegistry.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include "platform/widgets/DateBox.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

using kivra::db::DataSet;

namespace
{
// The limit holds for typed text and for text set from code: QLineEdit cuts a longer value. A box
// made with 15 shows 15 characters of an 18-character value, so the limit should not be below the
// width of the field it is bound to.
QLineEdit* satirKutusu(int uzunluk, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(uzunluk);
    return e;
}

// A radio group whose buttons' ids are the numbers stored.
QButtonGroup* radyoGrubu(QGroupBox* kutu, const QStringList& secenekler, int sutun = 1)
{
    auto* g = new QButtonGroup(kutu);
    auto* l = new QGridLayout(kutu);
    l->setContentsMargins(6, 2, 6, 2);
    l->setVerticalSpacing(0);
    for (int i = 0; i < secenekler.size(); ++i) {
        auto* b = new QRadioButton(secenekler[i], kutu);
        // The id equals the position in secenekler and is the number the bound field holds. With
        // {Aktif, Pasif}, Aktif is 0 and Pasif is 1. Add new options at the end: an option put in
        // between would shift the meaning of the numbers already stored.
        g->addButton(b, i);
        // Fills row by row. With sutun 2, option 3 goes to row 3 / 2 = 1, column 3 % 2 = 1; with
        // the default of 1 the options form one column. sutun must be at least 1, as it is a
        // divisor.
        l->addWidget(b, i / sutun, i % sutun);
    }
    return g;
}

// Gives a fixed list or, with yazilabilir, a list that also accepts other text. The combo's
// lineEdit() exists just for the second kind, so callers may set a length on it only after passing
// true.
QComboBox* acilirListe(const QStringList& secenekler, bool yazilabilir, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(yazilabilir);
    c->addItems(secenekler);
    if (yazilabilir) c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Takes over icerik: the scroll area becomes its parent and deletes it. The scroll area itself has
// no parent yet and gets one when the caller adds it to a tab. Resizable lets the page fill the
// tab, and scroll once the tab is smaller than the page's minimum size.
QWidget* kaydirilabilir(QWidget* icerik)
{
    auto* s = new QScrollArea;
    s->setWidget(icerik);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    return s;
}

// Pairs a field name with its column heading. Both go through UTF-8 because the headings contain
// Turkish letters, which fromLatin1 would garble.
QPair<QString, QString> s(const char* a, const char* b)
{
    return {QString::fromUtf8(a), QString::fromUtf8(b)};
}

// The blood-group texts, one list for the whole card.
const QStringList& kanGruplari()
{
    // The position in this list is also the button id on the health page, where 4 means B Rh+. The
    // field stores the text, not the position, so a text changed here no longer matches rows saved
    // with the old one.
    static const QStringList l = {QStringLiteral("0 Rh+"),  QStringLiteral("0 Rh-"), QStringLiteral("A Rh+"),
                                  QStringLiteral("A Rh-"),  QStringLiteral("B Rh+"), QStringLiteral("B Rh-"),
                                  QStringLiteral("AB Rh+"), QStringLiteral("AB Rh-")};
    return l;
}
} // namespace

TfrmPersonelKarti01::TfrmPersonelKarti01(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPersonelKarti01"));
    setWindowTitle(QStringLiteral("Personel Bilgi Bankası"));

    // --- the person row ---
    const QString kisiSecim = QStringLiteral(
        "SELECT P.SICILNO, P.ADI, P.SOYADI, P.DOGUMTARIHI, P.DOGUMYERI, P.CINSIYET, P.ISCILIKTIPI, P.GOREVI, "
        "P.OZELKODI, P.OZELKODII, P.BASLAMATARIHI, P.AYRILISTARIH, P.EVTEL, P.CEPTEL, P.SSKNO, P.TCKIMLIKNO, "
        "P.NETUCRET, P.BRUTUCRET, P.EKODENTI, P.PARABIRIMI, P.MEZUNIYET, P.OKULDIPLOMASI, "
        "P.MEZUNOLDUGUBOLUM, "
        "P.OKULADI, P.MAIL, P.BILGIMAIL, P.DURUM, P.LOKASYONKODU, P.POZISYONKODU, P.GOREVGRUPKODU, "
        "P.KANGRUBU, "
        "P.EHLIYET, P.EHLIYETNO, P.EHLIYETTARIHI, P.EHLIYETSINIFI, L.LOKASYONTANIMI, Z.POZISYONTANIMI, "
        "G.GOREVGRUPTANIMI FROM PERSONEL P LEFT JOIN LOKASYON L ON L.LOKASYONKODU = P.LOKASYONKODU "
        "LEFT JOIN POZISYONTANIMLARI Z ON Z.POZISYONKODU = P.POZISYONKODU "
        "LEFT JOIN PERSONELGOREVGRUP G ON G.GOREVGRUPKODU = P.GOREVGRUPKODU");
    // List and single-row re-read share kisiSecim, so a re-read row has the same columns as the
    // list, joined descriptions included. The LEFT JOINs keep a person whose location, position or
    // job group code is empty or unknown.
    dtPersonel = new DataSet(this);
    dtPersonel->setSelectSql(kisiSecim + QStringLiteral(" ORDER BY P.SICILNO"));
    dtPersonel->setRefreshSql(kisiSecim + QStringLiteral(" WHERE P.SICILNO = :SICILNO"));
    dtPersonel->setUpdateTable(QStringLiteral("PERSONEL"), {QStringLiteral("SICILNO")});
    // Detail lists holding a change are saved before the card moves, re-reads or saves the person.
    dtPersonel->setBeforeMove([this] { return detaylariKaydet(); });
    // Decides whether the person may be stored. Pending detail rows go first and a failure among
    // them stops the save; then a missing birth date stops it with a message. Returning false
    // leaves the person unsaved.
    dtPersonel->setValidator([this] {
        if (!detaylariKaydet()) return false;
        if (dtPersonel->value(QStringLiteral("DOGUMTARIHI")).isNull()) {
            Dmo->Mesaj(QStringLiteral("Doğum Tarihi için Geçerli Bir Değer Tanımlayınız..."));
            return false;
        }
        return true;
    });
    connect(dtPersonel, &DataSet::posted, this,
            [] { Dmo->Mesaj(QStringLiteral("Personel Verileri Kayıt Edilmiş/Güncelleştirilmiştir..")); });
    connect(dtPersonel, &DataSet::newRecord, this, [this] {
        // These zeros are button ids and tick states: ISCILIKTIPI 0 is Direk, DURUM 0 is Aktif,
        // BILGIMAIL and EHLIYET 0 are unticked. CINSIYET is left without a default.
        dtPersonel->setValue(QStringLiteral("ISCILIKTIPI"), 0);
        dtPersonel->setValue(QStringLiteral("DURUM"), 0);
        dtPersonel->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
        dtPersonel->setValue(QStringLiteral("BILGIMAIL"), 0);
        dtPersonel->setValue(QStringLiteral("EHLIYET"), 0);
    });

    // The signature and the person row's photo: one row, read with the current person only.
    dtImza = new DataSet(this);
    dtImza->setSelectSql(
        QStringLiteral("SELECT SICILNO, IMZA, FOTOGRAF FROM PERSONEL WHERE SICILNO = :SICILNO"));
    // Names IMZA alone, so saving a signature does not touch FOTOGRAF, although the SELECT reads
    // it.
    dtImza->setUpdateSql(QStringLiteral("UPDATE PERSONEL SET IMZA = :IMZA WHERE SICILNO = :OLD_SICILNO"));
    dtImza->setMaster(dtPersonel, {{QStringLiteral("SICILNO"), QStringLiteral("SICILNO")}});

    dtKimlik = detay(QStringLiteral("SELECT * FROM PERSONELKIMLIK WHERE SICILNO = :SICILNO"),
                     QStringLiteral("PERSONELKIMLIK"));
    // This row follows the person through the master link instead of izle, so the identity fields
    // are filled while the detail lists are closed. For that reason it is taken out of detaylar_
    // again on the next line, and detaylariKaydet adds it back by hand.
    dtKimlik->setMaster(dtPersonel, {{QStringLiteral("SICILNO"), QStringLiteral("SICILNO")}});
    detaylar_.removeAll(dtKimlik); // the identity row stays open with the person

    dtAile = detay(QStringLiteral("SELECT * FROM PERSONELAILE WHERE SICILNO = :SICILNO ORDER BY ID"),
                   QStringLiteral("PERSONELAILE"));
    dtIkamet = detay(QStringLiteral("SELECT * FROM PERSONELIKAMETGAH WHERE SICILNO = :SICILNO"),
                     QStringLiteral("PERSONELIKAMETGAH"));
    dtDevam = detay(
        QStringLiteral("SELECT * FROM PERSONELDEVAM WHERE SICILNO = :SICILNO ORDER BY BASLAMASAATI, ID"),
        QStringLiteral("PERSONELDEVAM"));
    // A new attendance row starts at the server's clock.
    connect(dtDevam, &DataSet::newRecord, this, [this] {
        // RDB$DATABASE is Firebird's one-row system table, so the query returns exactly one
        // timestamp. Taking the server's time keeps rows entered on PCs with different clocks
        // comparable. If the query fails, BASLAMASAATI is simply not preset.
        QSqlQuery q(Dmo->pData());
        if (q.exec(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE")) && q.next())
            dtDevam->setValue(QStringLiteral("BASLAMASAATI"), q.value(0));
    });
    dtOgrenim = detay(QStringLiteral("SELECT * FROM PERSONELEGITIM WHERE SICILNO = :SICILNO ORDER BY ID"),
                      QStringLiteral("PERSONELEGITIM"));
    dtEgitim =
        detay(QStringLiteral("SELECT L.*, E.EGITIMTANIMI FROM EGITIMLISTESI L LEFT JOIN EGITIMTANIMLARI E "
                             "ON E.EGITIMKODU = L.EGITIMKODU WHERE L.SICILNO = :SICILNO ORDER BY L.ID"),
              QStringLiteral("EGITIMLISTESI"));
    connect(dtEgitim, &DataSet::fieldChanged, this, &TfrmPersonelKarti01::egitimDegisti);
    // The matrix rows belong to an ORGANIGRAM node, not to a person. The subquery picks the
    // person's node with the lowest ID: for someone on nodes 12 and 40 the rows of node 12 are
    // shown. A person on no node gives NULL, which matches nothing, so the list is empty.
    dtKalifikasyon = detay(
        QStringLiteral(
            "SELECT M.ID, M.ORGID, M.KALIFIKASYONKODU, A.KALIFIKASYONTANIMI, M.KARISLIYOR, M.EGITIMKURUMU, "
            "M.EGITIMTARIHI, M.SURE FROM EGITIMKALIFIKEMATRIS M LEFT JOIN EGITIMKALIFIKASYONALANLARI A ON "
            "A.KALIFIKASYONKODU = M.KALIFIKASYONKODU WHERE M.ORGID = (SELECT FIRST 1 O.ID FROM ORGANIGRAM O "
            "WHERE O.SICILNO = :SICILNO ORDER BY O.ID) ORDER BY M.ID"),
        QString(), true);
    // Writes the four fields that may be changed. KALIFIKASYONKODU and the joined
    // KALIFIKASYONTANIMI are not among them, which is why the grid shows those two as read-only.
    dtKalifikasyon->setUpdateSql(
        QStringLiteral("UPDATE EGITIMKALIFIKEMATRIS SET KARISLIYOR = :KARISLIYOR, EGITIMKURUMU = "
                       ":EGITIMKURUMU, EGITIMTARIHI = :EGITIMTARIHI, SURE = :SURE WHERE ID = :OLD_ID"));
    dtSaglik = detay(QStringLiteral("SELECT * FROM PERSONELSAGLIK WHERE SICILNO = :SICILNO"),
                     QStringLiteral("PERSONELSAGLIK"));
    dtVizite = detay(
        QStringLiteral("SELECT * FROM PERSONELVIZITEVIEW WHERE SICILNO = :SICILNO ORDER BY BASLAMASAATI"),
        QString());
    dtTedavi =
        detay(QStringLiteral("SELECT * FROM PERSONELTEDAVI WHERE SICILNO = :SICILNO ORDER BY TARIH, ID"),
              QStringLiteral("PERSONELTEDAVI"));
    dtKaza = detay(QStringLiteral("SELECT * FROM PERSONELKAZA WHERE SICILNO = :SICILNO ORDER BY TARIH, ID"),
                   QStringLiteral("PERSONELKAZA"));
    dtPeriyodik = detay(
        QStringLiteral("SELECT * FROM PERSONELPERIYODIKKONTROL WHERE SICILNO = :SICILNO ORDER BY TARIH, ID"),
        QStringLiteral("PERSONELPERIYODIKKONTROL"));
    // The choices for the NEDEN column, built by hand because they are the same for each person
    // and the query has no SICILNO parameter. Being in detaylar_, they are opened and closed
    // together with the detail lists.
    dtDevamsizlik = new DataSet(this);
    dtDevamsizlik->setSelectSql(QStringLiteral(
        "SELECT DEVAMSIZLIKKODU, DEVAMSIZLIKTANIMI FROM PERDEVAMSIZLIK ORDER BY DEVAMSIZLIKKODU"));
    dtDevamsizlik->setReadOnly(true);
    detaylar_ << dtDevamsizlik;
    // VERIM is not in this query: the grid computes it from MIKTAR, NETSURE and SAATKAPASITE, so
    // those three must stay in the SELECT.
    dtVerim =
        detay(QStringLiteral(
                  "SELECT U.ID, U.URETIMID, U.SICILNO, U.IKAKODU, I.KAYNAKTANIMI AS IKATANIMI, U.BASLAMA, "
                  "U.BITIS, U.UCRET, U.MIKTAR, U.NETSURE, U.SAATKAPASITE FROM URETIMPERSONEL U LEFT JOIN "
                  "IKATANIMLARI I ON I.KAYNAKKODU = U.IKAKODU WHERE U.SICILNO = :SICILNO ORDER BY U.BASLAMA"),
              QString());
    dtSikayet = detay(
        QStringLiteral("SELECT S.ID, S.SICILNO, S.SIKAYETKODU, T.SIKAYETTANIMI, S.ONLEM, S.KAYITSICILNO, "
                       "S.KAYITZAMANI, S.ACIKLAMA FROM DOFMUSTERSIKSORUMLU S LEFT JOIN "
                       "DOFMUSPERSONELSIKAYETTANIMI T ON T.SIKAYETKODU = S.SIKAYETKODU "
                       "WHERE S.SICILNO = :SICILNO ORDER BY S.ID"),
        QString());
    // The third argument wins over the empty table name, so rows can be edited although no table
    // is given. The UPDATE set below is what stores them.
    dtMemnuniyet =
        detay(QStringLiteral("SELECT M.ID, M.SICILNO, P.ADI, P.SOYADI, M.MEMNUNIYETKODU, T.MEMNUNIYETTANIMI, "
                             "M.ACIKLAMA FROM MUSMEMPERSONEL M LEFT JOIN PERSONEL P ON P.SICILNO = M.SICILNO "
                             "LEFT JOIN MUSTETTESEKKURTANIM T ON T.MEMNUNIYETKODU = M.MEMNUNIYETKODU "
                             "WHERE M.SICILNO = :SICILNO ORDER BY M.ID"),
              QString(), true);
    dtMemnuniyet->setUpdateSql(
        QStringLiteral("UPDATE MUSMEMPERSONEL SET SICILNO = :SICILNO, MEMNUNIYETKODU = "
                       ":MEMNUNIYETKODU, ACIKLAMA = :ACIKLAMA WHERE ID = :OLD_ID"));
    dtIhlal =
        detay(QStringLiteral(
                  "SELECT ID, IHLALID, SICILNO, TARIH, GRUPKODU, CAST(NULL AS VARCHAR(1)) AS GRUPTANIMI, "
                  "DETAYKODU, CAST(NULL AS VARCHAR(1)) AS DETAYTANIMI, ACIKLAMA, YAPILANUYARI, OZELKOD "
                  "FROM IHLALDETAYLARI WHERE SICILNO = :SICILNO ORDER BY TARIH, ID"),
              QString());
    dtResim = detay(QStringLiteral("SELECT * FROM PERSONELRESIMLERI WHERE SICILNO = :SICILNO ORDER BY ID"),
                    QStringLiteral("PERSONELRESIMLERI"));
    dtZimmet = detay(QStringLiteral("SELECT * FROM PERSONELZIMMET WHERE SICILNO = :SICILNO ORDER BY ID"),
                     QStringLiteral("PERSONELZIMMET"));

    // Details follow the current person, and its renamed or newly stored sicil number.
    auto izle = [this] {
        // With the details closed, moving between persons reads no detail list; detayAcKapat loads
        // them for the person who is current when the button is pressed.
        if (!detayAcik()) return;
        // Re-reads a list just when its SICILNO differs from the current person's or it is closed.
        // Saving person 100 under the same number leaves the open lists alone; renaming 100 to 101
        // gives a mismatch and reads them again under 101. Without the test each save would reload
        // them all.
        for (auto* ds : detaylar_)
            if (ds->param(QStringLiteral("SICILNO")) != dtPersonel->value(QStringLiteral("SICILNO")) ||
                !ds->isOpen()) {
                ds->setParam(QStringLiteral("SICILNO"), dtPersonel->value(QStringLiteral("SICILNO")));
                ds->open();
            }
    };
    // All three signals are needed: the first for moving, the second because a save can change
    // SICILNO while the same row stays current, the third for rows loaded anew.
    connect(dtPersonel, &DataSet::currentRowChanged, this, izle);
    connect(dtPersonel, &DataSet::posted, this, izle);
    connect(dtPersonel, &DataSet::rowsReset, this, izle);

    // --- toolbar ---
    raporMenusu = yaziciEkle({dtPersonel, dtKimlik, dtAile, dtIkamet, dtDevam});
    auto* ara =
        dugmeEkle(QStringLiteral("Ara ve Bul"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(ara, &QAction::triggered, this, [this] {
        // This grid is never shown. It lives for this one call, to lend its filter dialog and
        // filter model to the search.
        kivra::widgets::DataGrid izgara;
        izgara.setDataSet(dtPersonel);
        izgara.setColumns(
            {s("SICILNO", "Sicil No"), s("ADI", "Adı"), s("SOYADI", "Soyadı"), s("GOREVI", "Görev")});
        izgara.showFilterDialog();
        // Moves to the first match: row 0 of the filtered grid is translated back to its row in
        // dtPersonel. If row 37 of the list is the first to match, dataSetRow(0) gives 37. With no
        // filter or no match the card stays where it is.
        if (izgara.filterModel()->hasFilters() && izgara.filterModel()->rowCount() > 0)
            dtPersonel->setCurrentRow(izgara.dataSetRow(0));
    });
    connect(
        dugmeEkle(QStringLiteral("Personel Listesi"), style()->standardIcon(QStyle::SP_FileDialogListView)),
        &QAction::triggered, this, &TfrmPersonelKarti01::personelListesi);
    gezgin = KivraForm::kayitGezgini(this, dtPersonel);
    // Puts the record navigator before the first toolbar button. On an empty toolbar value(0)
    // gives a null action and Qt then appends the widget.
    araCubugu()->insertWidget(araCubugu()->actions().value(0), gezgin);

    // --- header "Personel" ---
    bPersonel = new KartBaglayici(dtPersonel, this);
    auto* baslik = new QGroupBox(QStringLiteral("Personel"), this);
    auto* g = new QGridLayout(baslik);
    g->setVerticalSpacing(3);
    auto etiket = [baslik](const char* t) { return new QLabel(QString::fromUtf8(t), baslik); };
    edSicilNo = satirKutusu(15, baslik);
    edAdi = satirKutusu(15, baslik);
    edSoyadi = satirKutusu(20, baslik);
    bPersonel->metin(edSicilNo, QStringLiteral("SICILNO"));
    bPersonel->metin(edAdi, QStringLiteral("ADI"));
    bPersonel->metin(edSoyadi, QStringLiteral("SOYADI"));
    auto* deDogum = new kivra::widgets::DateBox(baslik);
    auto* deBaslama = new kivra::widgets::DateBox(baslik);
    auto* deAyrilis = new kivra::widgets::DateBox(baslik);
    bPersonel->tarih(deDogum, QStringLiteral("DOGUMTARIHI"));
    bPersonel->tarih(deBaslama, QStringLiteral("BASLAMATARIHI"));
    bPersonel->tarih(deAyrilis, QStringLiteral("AYRILISTARIH"));
    const QList<QPair<const char*, QWidget*>> sol = {
        {"Sicil No", edSicilNo},       {"Adı", edAdi},
        {"Soyadı", edSoyadi},          {"Doğum Tarihi", deDogum},
        {"Başlama Tarihi", deBaslama}, {"Ayrılma Tarihi", deAyrilis}};
    for (int i = 0; i < sol.size(); ++i) {
        g->addWidget(etiket(sol[i].first), i, 0);
        g->addWidget(sol[i].second, i, 1);
    }
    QList<QPair<const char*, QPair<const char*, int>>> orta = {{"Ev Tel", {"EVTEL", 13}},
                                                               {"Cep Tel", {"CEPTEL", 13}},
                                                               {"Özel Kod I", {"OZELKODI", 20}},
                                                               {"Özel Kod II", {"OZELKODII", 20}},
                                                               {"Görev", {"GOREVI", 40}}};
    for (int i = 0; i < orta.size(); ++i) {
        auto* e = satirKutusu(orta[i].second.second, baslik);
        bPersonel->metin(e, QString::fromLatin1(orta[i].second.first));
        g->addWidget(etiket(orta[i].first), i, 2);
        g->addWidget(e, i, 3);
    }
    auto* kCinsiyet = new QGroupBox(QStringLiteral("Cinsiyet"), baslik);
    bPersonel->radyo(radyoGrubu(kCinsiyet, {QStringLiteral("Erkek"), QStringLiteral("Kadın")}, 2),
                     QStringLiteral("CINSIYET"));
    auto* kIscilik = new QGroupBox(QStringLiteral("İşçilik"), baslik);
    bPersonel->radyo(radyoGrubu(kIscilik, {QStringLiteral("Direk"), QStringLiteral("Endirek")}, 2),
                     QStringLiteral("ISCILIKTIPI"));
    auto* kDurum = new QGroupBox(QStringLiteral("Durum"), baslik);
    bPersonel->radyo(radyoGrubu(kDurum, {QStringLiteral("Aktif"), QStringLiteral("Pasif")}, 2),
                     QStringLiteral("DURUM"));
    g->addWidget(kCinsiyet, 0, 4, 2, 1);
    g->addWidget(kIscilik, 2, 4, 2, 1);
    g->addWidget(kDurum, 4, 4, 2, 1);
    // Builds one code row: a read-only code box, its picker button and a label with the
    // description. The code cannot be typed, so it enters the row through the picker sec, which
    // also writes the description. ad is the label, alan the code field, tanim the joined
    // description field.
    auto kodSatiri = [&](int satir, const char* ad, const char* alan, const char* tanim,
                         void (TfrmPersonelKarti01::*sec)()) {
        auto* kod = new QLineEdit(baslik);
        kod->setReadOnly(true);
        kod->setMaximumWidth(110);
        auto* btn = new QPushButton(QStringLiteral("..."), baslik);
        btn->setFixedWidth(28);
        auto* ad2 = new QLabel(baslik);
        ad2->setFrameShape(QFrame::StyledPanel);
        ad2->setMinimumWidth(160);
        bPersonel->metin(kod, QString::fromLatin1(alan));
        bPersonel->gosterge(ad2, QString::fromLatin1(tanim));
        connect(btn, &QPushButton::clicked, this, sec);
        g->addWidget(etiket(ad), satir, 5);
        auto* h = new QHBoxLayout;
        h->addWidget(kod);
        h->addWidget(btn);
        g->addLayout(h, satir, 6);
        g->addWidget(ad2, satir, 7);
    };
    kodSatiri(0, "Lokasyon", "LOKASYONKODU", "LOKASYONTANIMI", &TfrmPersonelKarti01::lokasyonSec);
    kodSatiri(1, "Pozisyon", "POZISYONKODU", "POZISYONTANIMI", &TfrmPersonelKarti01::pozisyonSec);
    kodSatiri(2, "Görev Grup", "GOREVGRUPKODU", "GOREVGRUPTANIMI", &TfrmPersonelKarti01::gorevGrupSec);
    // The header photo comes from PERSONELRESIMLERI, not from PERSONEL.FOTOGRAF. dtResim is one of
    // the detail lists, so the photo is read while the details are open.
    bResim = new KartBaglayici(dtResim, this);
    // Gives the binder a way to create the picture row when the person has none yet. append goes
    // through the guard made in detay, so it is refused without a current person and stores a new
    // person first.
    bResim->setSatirOlustur([this] { return dtResim->append(); });
    foto = new ResimAlani(QString(), baslik);
    foto->setFixedWidth(150);
    bResim->resim(foto, QStringLiteral("RESIM"));
    g->addWidget(foto, 0, 8, 6, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(7, 1);
    govde()->addWidget(baslik);

    btnDetay = new QPushButton(QStringLiteral("Detay Personel Bilgilerini Aç/Kapat"), this);
    btnDetay->setCheckable(true);
    // clicked rather than toggled: clicked is emitted for the user's press, not for setChecked.
    // detayAcKapat calls setChecked itself and could be entered again through toggled.
    connect(btnDetay, &QPushButton::clicked, this, &TfrmPersonelKarti01::detayAcKapat);
    govde()->addWidget(btnDetay, 0, Qt::AlignLeft);

    // --- detail pages ---
    sayfalar = new QTabWidget(this);
    sayfalar->setObjectName(QStringLiteral("Personel Detay Bilgileri"));
    auto* sicil = new QTabWidget(sayfalar);
    // Page order is also call order: kimlikSayfasi creates bKimlik, to which aileSayfasi binds the
    // marital status, parents and number of children.
    sicil->addTab(kimlikSayfasi(), QStringLiteral("1.1 Kimlik Bilgileri"));
    sicil->addTab(aileSayfasi(), QStringLiteral("1.2 Aile Bilgileri"));
    sicil->addTab(ikametSayfasi(), QStringLiteral("1.3 İkametgah-Ulaşım Bilgileri"));
    sayfalar->addTab(sicil, QStringLiteral("1.Sicil Bilgiler"));

    auto* egitim = new QTabWidget(sayfalar);
    egitim->addTab(
        new IzgaraSayfasi(dtOgrenim,
                          {s("OGRENIM", "Öğrenim Tanımı"), s("OKULADI", "Okul Adı"), s("BOLUM", "Bölüm"),
                           s("BASLAMA", "Başlama Tarihi"), s("BITIS", "Bitiş Tarihi"),
                           s("DERECE", "Bitiş Derecesi"), s("ACIKLAMA", "Açıklama")},
                          egitim),
        QStringLiteral("2.1 Öğrenim Durumu"));
    egitimSayfasi = new IzgaraSayfasi(
        dtEgitim,
        {s("ICEGITIM", "İç Eğitim"), s("EGITIMKODU", "Eğitim Kodu"), s("EGITIMTANIMI", "Eğitim Tanımı"),
         s("EGTIMKURUMU", "Eğitim Kurumu"), s("EGITIMPUANI", "Eğitim Sonuç Puanı"),
         s("EGITIMSINIFI", "Eğitim Sınıf No"), s("SERTIFIKANO", "Sertifika No"),
         s("EGITIMEKATILDI", "Eğitime Katıldı"), s("BASARILI", "Başarılı"),
         s("EGITIMTARIHI", "Eğitim Tarihi"), s("GELECEKEGITIMTARIHI", "Gelecek Eğitim Tarihi"),
         s("EGITIMSURESI", "Eğitim Süresi"), s("SISTEMONCESI", "Sistem Öncesi"),
         s("PLANLANAEGITIMTARIHI", "Planlanan Eğitim Tarihi"), s("EGITIMOK", "Eğitim OK"),
         s("TEMELEGITIM", "Temel Eğitim")},
        egitim);
    egitimSayfasi->izgara()->setCheckFields({QStringLiteral("ICEGITIM"), QStringLiteral("EGITIMEKATILDI"),
                                             QStringLiteral("BASARILI"), QStringLiteral("SISTEMONCESI"),
                                             QStringLiteral("EGITIMOK"), QStringLiteral("TEMELEGITIM")});
    // EGITIMTANIMI comes from EGITIMTANIMLARI through the join and is filled by egitimDegisti, so
    // it is not typed.
    egitimSayfasi->izgara()->setReadOnlyFields({QStringLiteral("EGITIMTANIMI")});
    // Column 1 is EGITIMKODU in the list above. Its button calls egitimSec, whose return value is
    // the code for the cell; if columns are added before it, this number must change.
    egitimSayfasi->izgara()->setItemDelegateForColumn(
        1, new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return egitimSec(); },
                                                egitimSayfasi->izgara()));
    btnDuzenleme = new QPushButton(QStringLiteral("Düzenleme Modu Aç/Kapat"), egitimSayfasi);
    btnDuzenleme->setCheckable(true);
    auto* sertifika = new QPushButton(QStringLiteral("Sertifika Göster"), egitimSayfasi);
    auto* eh = new QHBoxLayout;
    eh->addWidget(btnDuzenleme);
    eh->addWidget(sertifika);
    eh->addStretch(1);
    egitimSayfasi->duzen()->insertLayout(1, eh);
    // In edit mode single cells can be selected, so that one value can be changed; outside it a
    // click selects the whole training row.
    connect(btnDuzenleme, &QPushButton::toggled, this, [this](bool acik) {
        egitimSayfasi->izgara()->setEditable(acik);
        egitimSayfasi->izgara()->setSelectionBehavior(acik ? QAbstractItemView::SelectItems
                                                           : QAbstractItemView::SelectRows);
    });
    egitim->addTab(egitimSayfasi, QStringLiteral("2.2 Aldığı/Alacağı Eğitimler"));
    auto* kalifikasyon = new IzgaraSayfasi(
        dtKalifikasyon,
        {s("KALIFIKASYONKODU", "Kalifikasyon Kodu"), s("KALIFIKASYONTANIMI", "Kalifikasyon Tanımı"),
         s("KARISLIYOR", "Durum"), s("EGITIMKURUMU", "Eğitim Aldığı Kurum/Kişi"),
         s("EGITIMTARIHI", "Eğtim Alınan Tarih"), s("SURE", "Eğitim Süresi (Saat)")},
        egitim, false);
    kalifikasyon->izgara()->setCheckFields({QStringLiteral("KARISLIYOR")});
    kalifikasyon->izgara()->setReadOnlyFields(
        {QStringLiteral("KALIFIKASYONKODU"), QStringLiteral("KALIFIKASYONTANIMI")});
    auto* kb = new QLabel(QStringLiteral("Personel Eğitim Kalifikasyon Matrisi"), kalifikasyon);
    kalifikasyon->duzen()->insertWidget(0, kb);
    egitim->addTab(kalifikasyon, QStringLiteral("2.3 Eğitim Kalifikasyonu ve Karşılaştırma Durumu"));
    sayfalar->addTab(egitim, QStringLiteral("2. Eğitim Bilgileri"));

    auto* puantaj = new QTabWidget(sayfalar);
    auto* devam = new IzgaraSayfasi(dtDevam,
                                    {s("NEDEN", "Neden"), s("BASLAMASAATI", "Başlama Zamanı"),
                                     s("BITISSAATI", "Bitiş Zamanı"),
                                     s("IZINTALEPZAMANI", "İzin Talep Zamanı"), s("ACIKLAMA", "Açıklama")},
                                    puantaj);
    devam->duzen()->insertWidget(0, new QLabel(QStringLiteral("Devam-Deamsızlık Durumu"), devam));
    auto* nedenler = new QPushButton(QStringLiteral("Devamsızlık Nedenleri..."), devam);
    connect(nedenler, &QPushButton::clicked, this, &TfrmPersonelKarti01::devamsizlikNedenleri);
    devam->duzen()->addWidget(nedenler, 0, Qt::AlignLeft);
    // Column 0 is NEDEN. The drop-down takes its choices from dtDevamsizlik, so that list has to
    // be open whenever dtDevam is; its place in detaylar_ sees to it.
    devam->izgara()->setItemDelegateForColumn(
        0, new kivra::widgets::LookupComboDelegate(dtDevamsizlik, QStringLiteral("DEVAMSIZLIKKODU"),
                                                   QStringLiteral("DEVAMSIZLIKTANIMI"), devam->izgara()));
    puantaj->addTab(devam, QStringLiteral("3.1 Devam-Devamsızlık Çizelgesi"));
    sayfalar->addTab(puantaj, QStringLiteral("3. Puantaj Bilgileri"));

    auto* saglik = new QTabWidget(sayfalar);
    // saglikGenelSayfasi creates bSaglik and saglikYapiSayfasi binds to it, so these two calls
    // cannot change places.
    saglik->addTab(saglikGenelSayfasi(), QStringLiteral("5.1 Genel"));
    saglik->addTab(saglikYapiSayfasi(), QStringLiteral("5.2 Sağlık Yapısı"));
    saglik->addTab(viziteSayfasi(), QStringLiteral("5.3 Vizite-Tedavi"));
    saglik->addTab(
        new IzgaraSayfasi(dtPeriyodik,
                          {s("TARIH", "Tarih"), s("DOKTORKURUM", "Doktor/Kurum"),
                           s("YAPILANISLEM", "Yapılan Periyodik Sağlık Kontrolünün Tanımı"),
                           s("SONUC", "Periyodik Sağlık Kontrol Sonucu"), s("ACIKLAMA", "Açıklama")},
                          saglik),
        QStringLiteral("5.4 Periyodik Sağlık Kontrolleri"));
    auto* kaza = new IzgaraSayfasi(dtKaza,
                                   {s("TARIH", "Kaza Tarihi"), s("ISKAZASI", "Is Kazası"),
                                    s("KAZATANIMI", "Kaza Tanımı"), s("KAZAYERI", "Kaza Yeri"),
                                    s("ACIKLAMA", "Açıklama"), s("KAZANEDENI", "Kaza Nedeni"),
                                    s("ALINANONLEM", "Alınan Önlemler")},
                                   saglik);
    kaza->izgara()->setCheckFields({QStringLiteral("ISKAZASI")});
    kaza->duzen()->insertWidget(0, new QLabel(QStringLiteral("Personel Kazaları"), kaza));
    saglik->addTab(kaza, QStringLiteral("5.5 Kazalar"));
    sayfalar->addTab(saglik, QStringLiteral("5. Sağlık Durumu"));

    verimSayfasi = new IzgaraSayfasi(
        dtVerim,
        {s("SICILNO", "Sicil No"), s("IKAKODU", "IKA Kodu"), s("IKATANIMI", "IKA Tanımı"),
         s("BASLAMA", "Başlama"), s("BITIS", "Bitiş"), s("UCRET", "Saatlik Ücreti"), s("MIKTAR", "Miktar"),
         s("NETSURE", "Net Süre"), s("SAATKAPASITE", "Saatlik Kapasite"), s("VERIM", "Verim (%)")},
        sayfalar, false);
    // Computes the value for the row asked for, not for the current row of dtVerim.
    // personel::verim may give no value, and the cell then stays empty. A result is rounded to two
    // decimals: 87.456 becomes 8745.6, rounds to 8746 and shows as 87.46.
    verimSayfasi->izgara()->dataModel()->setCalculatedField(
        QStringLiteral("VERIM"), [this](int row) -> QVariant {
            const auto v = personel::verim(
                dtVerim->value(row, dtVerim->fieldIndex(QStringLiteral("MIKTAR"))).toDouble(),
                dtVerim->value(row, dtVerim->fieldIndex(QStringLiteral("NETSURE"))).toDouble(),
                dtVerim->value(row, dtVerim->fieldIndex(QStringLiteral("SAATKAPASITE"))).toDouble());
            return v ? QVariant(std::round(*v * 100) / 100) : QVariant();
        });
    // The columns are set a second time because VERIM is known to the model only after
    // setCalculatedField; when the page was constructed the query offered no such field.
    verimSayfasi->izgara()->setColumns(
        {s("SICILNO", "Sicil No"), s("IKAKODU", "IKA Kodu"), s("IKATANIMI", "IKA Tanımı"),
         s("BASLAMA", "Başlama"), s("BITIS", "Bitiş"), s("UCRET", "Saatlik Ücreti"), s("MIKTAR", "Miktar"),
         s("NETSURE", "Net Süre"), s("SAATKAPASITE", "Saatlik Kapasite"), s("VERIM", "Verim (%)")});
    verimSayfasi->saltOkunur(true);
    sayfalar->addTab(verimSayfasi, QStringLiteral("Verimlilik"));

    auto* musteri = new QTabWidget(sayfalar);
    auto* sikayet = new IzgaraSayfasi(dtSikayet,
                                      {s("SICILNO", "Sicil No"), s("SIKAYETKODU", "Şikayet Kodu"),
                                       s("SIKAYETTANIMI", "Şikayet Tanımı"), s("ONLEM", "Önlem"),
                                       s("KAYITSICILNO", "Kayıt Sicil No"), s("KAYITZAMANI", "Kayıt Zamanı"),
                                       s("ACIKLAMA", "Açıklama")},
                                      musteri, false);
    sikayet->saltOkunur(true);
    musteri->addTab(sikayet, QStringLiteral("Müşteri Sikayetleri"));
    auto* memnuniyet =
        new IzgaraSayfasi(dtMemnuniyet,
                          {s("SICILNO", "Sicil No"), s("ADI", "Adı"), s("SOYADI", "Soyadı"),
                           s("MEMNUNIYETKODU", "Memnuniyet Kodu"), s("MEMNUNIYETTANIMI", "Memnuniyet Tanımı"),
                           s("ACIKLAMA", "Açıklama")},
                          musteri, false);
    // SICILNO, MEMNUNIYETKODU and ACIKLAMA stay editable; they are the fields written by the
    // UPDATE of dtMemnuniyet. The other three come from joined tables.
    memnuniyet->izgara()->setReadOnlyFields(
        {QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("MEMNUNIYETTANIMI")});
    musteri->addTab(memnuniyet, QStringLiteral("Müşteri Memnuniyetleri"));
    sayfalar->addTab(musteri, QStringLiteral("Müşteri Şikayet/Memnuniyet"));

    auto* ihlal = new IzgaraSayfasi(dtIhlal,
                                    {s("TARIH", "Tarih"), s("GRUPKODU", "Grup Kodu"),
                                     s("GRUPTANIMI", "Grup Tanımı"), s("DETAYKODU", "Detay Kodu"),
                                     s("DETAYTANIMI", "Detay Tanımı"), s("ACIKLAMA", "Açıklama"),
                                     s("YAPILANUYARI", "Yapılan Uyarı"), s("OZELKOD", "Özel Kod")},
                                    sayfalar, false);
    ihlal->saltOkunur(true);
    sayfalar->addTab(ihlal, QStringLiteral("İhlaller"));
    auto* zimmet =
        new IzgaraSayfasi(dtZimmet,
                          {s("ZIMMETLIEKIPMANTANIMI", "Zimmetli Ekipman Tanımı"), s("ACIKLAMA", "Açıklama"),
                           s("REFERANSNO", "Referans No"), s("GONDERILENADRES", "Teslimat Yeri"),
                           s("CIKISTARIHI", "Çıkış Tarihi"), s("ZIMMETTARIHI", "Zimmet Tarihi"),
                           s("TESLIMTARIHI", "Teslim Tarihi"), s("ZIMMETNEDENI", "Zimmet Nedeni")},
                          sayfalar);
    zimmet->duzen()->insertWidget(0, new QLabel(QStringLiteral("Personel Zimet Ekipman Listesi"), zimmet));
    sayfalar->addTab(zimmet, QStringLiteral("Zimmet"));
    govde()->addWidget(sayfalar, 1);
    resize(1340, 740);
}

// Creates a detail list in one of three kinds. sadeceDuzenleme allows edits but no inserts or
// deletes, with the UPDATE set by the caller; an empty tablo gives a read-only list; otherwise
// rows can be added, edited and deleted in tablo, as far as islemeIzinVar permits. Each list is
// entered in detaylar_, so it takes part in opening, following the person, saving and closing.
DataSet* TfrmPersonelKarti01::detay(const QString& select, const QString& tablo, bool sadeceDuzenleme)
{
    auto* ds = new DataSet(this);
    ds->setSelectSql(select);
    if (sadeceDuzenleme) {
        // Rows recorded elsewhere: edited here, never added or deleted.
        ds->setGuard([this, ds](DataSet::Operation op) {
            return op == DataSet::Operation::Edit && islemeIzinVar(ds, op);
        });
    } else if (tablo.isEmpty()) {
        ds->setReadOnly(true);
    } else {
        // ID is the key, so tablo must have an ID column and the SELECT has to return it, and a
        // generator named after the table must exist: PERSONELAILE needs GEN_PERSONELAILE_ID.
        ds->setUpdateTable(tablo, {QStringLiteral("ID")});
        // The row's id is taken when the row is created, so the row can be edited again at once.
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(tablo));
        // A new row belongs to the current person, who is stored first when still new.
        ds->setGuard([this, ds](DataSet::Operation op) {
            if (op == DataSet::Operation::Insert) {
                if (dtPersonel->currentRow() < 0) return false;
                // A detail row must not be created under a number that is not stored yet; if the
                // person cannot be saved, for example because the birth date is missing, the
                // insert is refused.
                if (!kivra::db::postAlone(dtPersonel)) return false;
            }
            return islemeIzinVar(ds, op);
        });
        connect(ds, &DataSet::newRecord, this, [this, ds] {
            ds->setValue(QStringLiteral("SICILNO"), dtPersonel->value(QStringLiteral("SICILNO")));
        });
    }
    detaylar_ << ds;
    return ds;
}

// Returns a copy of the list, so changing it does not change which lists the card handles.
// dtKimlik and dtImza are not in it.
QList<DataSet*> TfrmPersonelKarti01::detayListeleri() const
{
    return detaylar_;
}

// Stores whatever is being edited on the card, apart from the person row, and tells the caller
// whether to go on. True also means that nothing was pending. It runs before a move, before the
// person is stored and when the details are closed.
bool TfrmPersonelKarti01::detaylariKaydet()
{
    // A local copy, so adding the identity and signature rows does not put them into detaylar_,
    // where they would be closed together with the details.
    QList<DataSet*> hepsi = detaylar_;
    hepsi << dtKimlik << dtImza;
    // Every part of the card in one unit (with the person, when the person is being saved).
    return kivra::db::inUnit(QStringLiteral("pData"), [&hepsi] {
        for (auto* ds : hepsi) {
            if (!ds->isEditing()) continue;
            // A row opened for editing but left unchanged is cancelled, which saves a needless
            // UPDATE. A new row is not in the Edit state, so it goes on to post even when nothing
            // was typed.
            if (ds->state() == DataSet::Edit && !ds->isModified()) {
                ds->cancel();
                continue;
            }
            if (!ds->post()) return false;
        }
        return true;
    });
}

bool TfrmPersonelKarti01::detayAcik() const
{
    return btnDetay->isChecked();
}

// Opens or closes the detail lists together. It is called with the button's new state by a click
// and with false by gosterilirken. Setting the button changes nothing after a click but is needed
// in the second case, so that detayAcik agrees with the lists.
void TfrmPersonelKarti01::detayAcKapat(bool acik)
{
    btnDetay->setChecked(acik);
    if (acik) {
        // Read once, so that the lists all start on the same person; the parameter has to be set
        // before open, as the queries filter on it.
        const QVariant sicil = dtPersonel->value(QStringLiteral("SICILNO"));
        for (auto* ds : detaylar_) {
            ds->setParam(QStringLiteral("SICILNO"), sicil);
            ds->open();
        }
    } else {
        detaylariKaydet();
        for (auto* ds : detaylar_)
            ds->close();
    }
}

// Brings the card to its starting state on each showing. Details left open by an earlier showing
// are dealt with first, then the persons are read and the wanted one is found. dtImza and dtKimlik
// are opened last, when the current person is settled.
void TfrmPersonelKarti01::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    detayAcKapat(false);
    dtPersonel->open();
    // Mode 1 asks for one person: the caller fills SicilNo beforehand. The text is trimmed, so a
    // number typed with spaces around it is still found. In other modes the card stays on the row
    // that open() leaves current.
    if (GirisModu == 1) {
        // The request is good for one showing; without the reset the next one would search for
        // SicilNo again.
        GirisModu = 0;
        // A sicil number that finds nobody is said so; the card stays on the first person.
        if (!dtPersonel->locate(QStringLiteral("SICILNO"), SicilNo.trimmed().left(30))) {
            Dmo->Mesaj(QStringLiteral("%1 Sicil Numaralı Personel Bulunamadı...").arg(SicilNo.trimmed()));
            dtPersonel->first();
        }
    }
    GirisModu = 0;
    dtImza->open();
    dtKimlik->open();
    sayfalar->setCurrentIndex(0);
}

void TfrmPersonelKarti01::kapanirken()
{
    // setChecked emits no clicked signal, so detayAcKapat does not run here; with the button up,
    // izle leaves the detail lists alone.
    btnDetay->setChecked(false);
}

// Fills the dependent fields of a training row after its EGITIMKODU, EGITIMTARIHI or TEMELEGITIM
// changes. personel::egitimBilgisi looks the training up by code and kind; its result supplies the
// duration and is what gelecekEgitimTarihi works from to get the next date.
void TfrmPersonelKarti01::egitimDegisti(const QString& alan)
{
    // The method itself writes EGITIMTANIMI, EGITIMSURESI and GELECEKEGITIMTARIHI. Letting just
    // the three source fields through keeps those writes from starting it again.
    if (alan != QLatin1String("EGITIMKODU") && alan != QLatin1String("EGITIMTARIHI") &&
        alan != QLatin1String("TEMELEGITIM"))
        return;
    const QString kod = dtEgitim->text(QStringLiteral("EGITIMKODU")).trimmed();
    const bool temel = dtEgitim->value(QStringLiteral("TEMELEGITIM")).toInt() == 1;
    const personel::EgitimBilgisi b = personel::egitimBilgisi(kod, temel);
    if (alan != QLatin1String("EGITIMTARIHI"))
        dtEgitim->setValue(QStringLiteral("EGITIMTANIMI"), Dmo->EgitimTanimi(kod, temel ? 1 : 0));
    // For an unknown code the duration and the next date keep their values; the description has
    // already been dealt with.
    if (!b.bulundu) return;
    dtEgitim->setValue(QStringLiteral("EGITIMSURESI"), b.egitimSuresi);
    // A refresher training without a training date keeps its next date as it is.
    const QDate sonraki =
        personel::gelecekEgitimTarihi(dtEgitim->value(QStringLiteral("EGITIMTARIHI")).toDate(), b);
    if (sonraki.isValid()) dtEgitim->setValue(QStringLiteral("GELECEKEGITIMTARIHI"), sonraki);
}

// Writes one picked value into the person row, starting an edit if none is under way. Nothing is
// stored yet: the row stays in edit until it is posted. If no row is current or the edit is
// refused, nothing is written.
void TfrmPersonelKarti01::secimYaz(const QString& alan, const QString& deger)
{
    if (dtPersonel->currentRow() < 0) return;
    if (!dtPersonel->isEditing() && !dtPersonel->edit()) return;
    dtPersonel->setValue(alan, deger);
}

// Writes the code and its description together. The description is a column joined in the SELECT,
// so without this the label would keep the old text until the row is read again. Picking a new
// position code, for example, also looks up POZISYONTANIMI by that code.
void TfrmPersonelKarti01::kodSecildi(const QString& alan, const QString& kod)
{
    secimYaz(alan, kod);
    if (alan == QLatin1String("LOKASYONKODU"))
        dtPersonel->setValue(QStringLiteral("LOKASYONTANIMI"), Dmo->Lokasyon(kod));
    else if (alan == QLatin1String("POZISYONKODU"))
        dtPersonel->setValue(QStringLiteral("POZISYONTANIMI"), Dmo->PozisyonTanimi(kod));
    else if (alan == QLatin1String("GOREVGRUPKODU"))
        dtPersonel->setValue(QStringLiteral("GOREVGRUPTANIMI"), Dmo->GorevGrupTanimi(kod));
}

namespace
{
// The generic code-list window of the quality subsystem when present, otherwise our own list.
QString kodListesindenSec(int listeKodu)
{
    // This window is reached by class name and Qt properties, so its header is not needed here. A
    // null result of the cast leads to TfrmKodSec below. Both windows get the same listeKodu as
    // GirisModu and report through SecimOK and SecilenKod.
    if (auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmServisGirisleri")))) {
        w->setProperty("GirisModu", listeKodu);
        yetkiyleAc(w);
        return w->property("SecimOK").toInt() == 1 ? w->property("SecilenKod").toString() : QString();
    }
    auto* w = Dmo->form<TfrmKodSec>();
    w->GirisModu = listeKodu;
    yetkiyleAc(w);
    return w->SecimOK == 1 ? w->SecilenKod : QString();
}
} // namespace

// Lets the user pick a location code; it is cut to 10 characters before it is written. An empty
// answer means that nothing was chosen and keeps the present code, so a code cannot be cleared
// this way.
void TfrmPersonelKarti01::lokasyonSec()
{
    const QString kod = kodListesindenSec(TfrmKodSec::Lokasyonlar);
    if (!kod.isEmpty()) kodSecildi(QStringLiteral("LOKASYONKODU"), kod.left(10));
}

void TfrmPersonelKarti01::gorevGrupSec()
{
    const QString kod = kodListesindenSec(TfrmKodSec::GorevGruplari);
    if (!kod.isEmpty()) kodSecildi(QStringLiteral("GOREVGRUPKODU"), kod.left(5));
}

// Position codes have a definitions window of their own; the Secici mode makes it return a choice
// in PozisyonKodu.
void TfrmPersonelKarti01::pozisyonSec()
{
    auto* w = Dmo->form<TfrmPozisyonTanimlari>();
    w->GirisModu = TfrmPozisyonTanimlari::Secici;
    yetkiyleAc(w);
    if (w->SecimOK == 1) kodSecildi(QStringLiteral("POZISYONKODU"), w->PozisyonKodu);
}

// Serves the button in the training code column. The code is both written to the row and returned
// to the cell. Writing it brings in egitimDegisti, which fills description, duration and next
// date. An empty return means no picker, no current row, no choice or a row that cannot be edited.
QString TfrmPersonelKarti01::egitimSec()
{
    // The training picker belongs to the training definitions; without it nothing is picked.
    auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmEgitimTanimlari")));
    if (!w || dtEgitim->currentRow() < 0) return {};
    w->setProperty("GirisModu", 2);
    yetkiyleAc(w);
    if (w->property("SecimOK").toInt() != 1) return {};
    if (!dtEgitim->isEditing() && !dtEgitim->edit()) return {};
    const QString kod = w->property("EgitimKodu").toString().left(15);
    dtEgitim->setValue(QStringLiteral("EGITIMKODU"), kod);
    return kod;
}

// Moves the card to the person picked. Like other moves it is preceded by detaylariKaydet, so
// pending detail edits are stored or hold the card where it is.
void TfrmPersonelKarti01::personelListesi()
{
    auto* w = Dmo->form<TfrmPersonelListe>();
    yetkiyleAc(w);
    if (w->SecimOK == 1) dtPersonel->locate(QStringLiteral("SICILNO"), w->SicilNo);
}

// Binds this page to three datasets at once: bKimlik for PERSONELKIMLIK, bPersonel for PERSONEL
// and bImza for signature and photo. A box's place on the page therefore does not tell which table
// it belongs to; TC Kimlik No sits among the identity fields but is stored in the person row.
QWidget* TfrmPersonelKarti01::kimlikSayfasi()
{
    bImza = new KartBaglayici(dtImza, this);
    bKimlik = new KartBaglayici(dtKimlik, this);
    // A person may have no PERSONELKIMLIK row yet; this lets the binder create it, with SICILNO
    // and ID filled in by what detay has set up.
    bKimlik->setSatirOlustur([this] { return dtKimlik->append(); });
    birSatirlar_ << bKimlik;
    auto* sayfa = new QWidget;
    auto* g = new QGridLayout(sayfa);

    imza = new ResimAlani(QStringLiteral("İmza"), sayfa);
    bImza->resim(imza, QStringLiteral("IMZA"));
    g->addWidget(imza, 0, 0, 2, 1);

    // Adds one labelled text box per entry, bound to b, and returns the form layout so that the
    // caller can append rows of other kinds, such as the date box below.
    auto metinler = [](QGroupBox* kutu, KartBaglayici* b,
                       const QList<QPair<const char*, QPair<const char*, int>>>& alanlar) {
        auto* f = new QFormLayout(kutu);
        f->setVerticalSpacing(2);
        for (const auto& a : alanlar) {
            auto* e = satirKutusu(a.second.second, kutu);
            b->metin(e, QString::fromLatin1(a.second.first));
            f->addRow(QString::fromUtf8(a.first), e);
        }
        return f;
    };
    auto* kimlik = new QGroupBox(QStringLiteral("Kimlik Bilgileri"), sayfa);
    metinler(kimlik, bKimlik,
             {{"Uyruğu", {"UYRUK", 5}},
              {"Ülke", {"ULKE", 15}},
              {"İl", {"IL", 15}},
              {"İlçe", {"ILCE", 15}},
              {"Mahalle", {"MAHALLEKOY", 10}},
              {"Cilt", {"CILT", 5}},
              {"Sayfa", {"SAYFA", 5}},
              {"Kütük", {"KUTUK", 5}}});
    g->addWidget(kimlik, 0, 1, 2, 1);

    auto* belge = new QGroupBox(QStringLiteral("Kimlik"), sayfa);
    auto* bf = metinler(belge, bKimlik,
                        {{"Kimlik Türü", {"KIMLIKTURU", 10}},
                         {"Kimlik Belge No", {"BELGENO", 15}},
                         {"Kimliğin Verildiği Yer", {"VERILENYER", 15}}});
    auto* deKimlik = new kivra::widgets::DateBox(belge);
    bKimlik->tarih(deKimlik, QStringLiteral("KIMLIKTARIHI"));
    bf->addRow(QStringLiteral("Kimlik Veriliş Tarihi"), deKimlik);
    auto* neden = satirKutusu(15, belge);
    bKimlik->metin(neden, QStringLiteral("VERILISNEDENI"));
    bf->addRow(QStringLiteral("Kimlik Veriliş Nedeni"), neden);
    auto* tc = satirKutusu(11, belge);
    bPersonel->metin(tc, QStringLiteral("TCKIMLIKNO"));
    bf->addRow(QStringLiteral("TC Kimlik No"), tc);
    g->addWidget(belge, 0, 2);

    auto* odeme = new QGroupBox(QStringLiteral("Ödemeler"), sayfa);
    auto* of = new QFormLayout(odeme);
    of->setVerticalSpacing(2);
    auto para = [&](const char* ad, const char* alan) {
        auto* d = new QDoubleSpinBox(odeme);
        bPersonel->ondalik(d, QString::fromLatin1(alan));
        of->addRow(QString::fromUtf8(ad), d);
    };
    para("Aylık Net Ucret", "NETUCRET");
    auto* ssk = satirKutusu(20, odeme);
    bPersonel->metin(ssk, QStringLiteral("SSKNO"));
    of->addRow(QStringLiteral("SSK No"), ssk);
    para("Aylık Brut Ucret", "BRUTUCRET");
    para("Aylık Diğer Ödentiler", "EKODENTI");
    g->addWidget(odeme, 1, 2);

    auto* mail = new QGroupBox(QStringLiteral("Mail"), sayfa);
    auto* ml = new QVBoxLayout(mail);
    auto* adres = satirKutusu(66, mail);
    bPersonel->metin(adres, QStringLiteral("MAIL"));
    auto* link = new QLabel(mail);
    link->setOpenExternalLinks(true);
    // Shows the address as a mailto link, or nothing when no person is current or the field is
    // blank.
    auto linkYaz = [this, link] {
        const QString m =
            dtPersonel->currentRow() >= 0 ? dtPersonel->text(QStringLiteral("MAIL")).trimmed() : QString();
        // Escaping is needed because the text goes into rich text twice, in the link target and as
        // the visible text; a quote or angle bracket in it would otherwise break the link.
        link->setText(m.isEmpty() ? QString()
                                  : QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(m.toHtmlEscaped()));
    };
    // The first signal covers a change of person, the second an edit of the address. With link as
    // the context object both connections end when the label is deleted, so the captured pointer
    // is not used after that.
    connect(dtPersonel, &DataSet::currentRowChanged, link, linkYaz);
    connect(dtPersonel, &DataSet::rowValuesChanged, link, linkYaz);
    auto* bilgi = new QCheckBox(QStringLiteral("Sistem Bilgilermeleri İçin Mailide Kullan"), mail);
    bPersonel->onay(bilgi, QStringLiteral("BILGIMAIL"));
    ml->addWidget(adres);
    ml->addWidget(link);
    ml->addWidget(bilgi);
    g->addWidget(mail, 2, 2);

    // The person row's own photo is shown, never written.
    auto* fotoKutu = new QWidget(sayfa);
    auto* fl = new QVBoxLayout(fotoKutu);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(new QLabel(QStringLiteral("Fotoğraf"), fotoKutu));
    auto* fotograf = new QLabel(fotoKutu);
    fotograf->setFrameShape(QFrame::StyledPanel);
    fotograf->setAlignment(Qt::AlignCenter);
    fotograf->setFixedSize(140, 140);
    fl->addWidget(fotograf);
    bImza->kart()->bind(fotograf, QStringLiteral("FOTOGRAF"));
    g->addWidget(fotoKutu, 2, 0);

    auto* dogum = new QGroupBox(QStringLiteral("Doğum"), sayfa);
    auto* df = new QFormLayout(dogum);
    df->setVerticalSpacing(2);
    auto* yeri = satirKutusu(20, dogum);
    bPersonel->metin(yeri, QStringLiteral("DOGUMYERI"));
    df->addRow(QStringLiteral("Yeri"), yeri);
    auto* tarihi = new kivra::widgets::DateBox(dogum);
    bPersonel->tarih(tarihi, QStringLiteral("DOGUMTARIHI"));
    df->addRow(QStringLiteral("Tarihi"), tarihi);
    auto* ulke = satirKutusu(15, dogum);
    bKimlik->metin(ulke, QStringLiteral("DOGUMULKE"));
    df->addRow(QStringLiteral("Ulke"), ulke);
    // One list of blood-group texts; the health page shows the same field.
    cbKanGrubu = acilirListe(kanGruplari(), false, dogum);
    // The blank entry gives this non-editable combo something to show for a person without a blood
    // group. It is added here and not to kanGruplari, where it would shift the button ids of the
    // health page by one.
    cbKanGrubu->insertItem(0, QString());
    bPersonel->secim(cbKanGrubu, QStringLiteral("KANGRUBU"));
    df->addRow(QStringLiteral("Kan Grubu"), cbKanGrubu);
    g->addWidget(dogum, 2, 1);

    auto* ehliyet = new QGroupBox(QStringLiteral("Ehliyet"), sayfa);
    auto* ef = new QFormLayout(ehliyet);
    ef->setVerticalSpacing(2);
    auto* var = new QCheckBox(QStringLiteral("Ehliyet"), ehliyet);
    bPersonel->onay(var, QStringLiteral("EHLIYET"));
    ef->addRow(var);
    auto* no = satirKutusu(15, ehliyet);
    bPersonel->metin(no, QStringLiteral("EHLIYETNO"));
    ef->addRow(QStringLiteral("Ehliyet No"), no);
    auto* et = new kivra::widgets::DateBox(ehliyet);
    bPersonel->tarih(et, QStringLiteral("EHLIYETTARIHI"));
    ef->addRow(QStringLiteral("Ehliyet Tarihi"), et);
    auto* sinif =
        acilirListe({QStringLiteral("A1 Sınıfı"), QStringLiteral("A2 Sınıfı"), QStringLiteral("B Sınıfı"),
                     QStringLiteral("C Sınıfı"), QStringLiteral("D Sınıfı"), QStringLiteral("E Sınıfı"),
                     QStringLiteral("F Sınıfı"), QStringLiteral("G Sınıfı")},
                    true, ehliyet);
    sinif->lineEdit()->setMaxLength(10);
    bPersonel->secim(sinif, QStringLiteral("EHLIYETSINIFI"));
    ef->addRow(QStringLiteral("Ehliyet Sınıfı"), sinif);
    g->addWidget(ehliyet, 0, 3);

    auto* okul = new QGroupBox(QStringLiteral("Okul Bilgileri"), sayfa);
    auto* kf = new QFormLayout(okul);
    kf->setVerticalSpacing(2);
    auto* tur = acilirListe(
        {QStringLiteral("Doktora"), QStringLiteral("Yüksek Lisans"), QStringLiteral("Lisans"),
         QStringLiteral("Önlisans"), QStringLiteral("Açık Öğr.Fakültesi"), QStringLiteral("Lise"),
         QStringLiteral("Meslek Lisesi"), QStringLiteral("Anadolu Lisesi"), QStringLiteral("İlköğretim"),
         QStringLiteral("İlkokul"), QStringLiteral("Ticaret Lisesi"), QStringLiteral("Açık Öğr.Lisesi"),
         QStringLiteral("Ortaokul"), QStringLiteral("Kurs"), QStringLiteral("Teknik Lise")},
        true, okul);
    // The longest offered text, Açık Öğr.Fakültesi, has 18 characters and fits the 20 allowed.
    tur->lineEdit()->setMaxLength(20);
    bPersonel->secim(tur, QStringLiteral("MEZUNIYET"));
    kf->addRow(QStringLiteral("Okul Türü"), tur);
    auto* diploma =
        acilirListe({QStringLiteral("Mezun"), QStringLiteral("Devam"), QStringLiteral("Terk")}, true, okul);
    diploma->lineEdit()->setMaxLength(5);
    bPersonel->secim(diploma, QStringLiteral("OKULDIPLOMASI"));
    kf->addRow(QStringLiteral("Okul Diploması"), diploma);
    auto* bolum = satirKutusu(50, okul);
    bPersonel->metin(bolum, QStringLiteral("MEZUNOLDUGUBOLUM"));
    kf->addRow(QStringLiteral("Mezun Olduğu Bölüm"), bolum);
    auto* okulAdi = satirKutusu(60, okul);
    bPersonel->metin(okulAdi, QStringLiteral("OKULADI"));
    kf->addRow(QStringLiteral("Okul Adı"), okulAdi);
    g->addWidget(okul, 1, 3, 2, 1);
    g->setRowStretch(3, 1);
    return kaydirilabilir(sayfa);
}

// Combines two sources: the grid edits the many rows of dtAile, while the boxes on the right
// belong to the single identity row. A change on the right is therefore saved with dtKimlik, not
// with the family list.
QWidget* TfrmPersonelKarti01::aileSayfasi()
{
    auto* sayfa = new QWidget;
    auto* l = new QHBoxLayout(sayfa);
    auto* aile = new IzgaraSayfasi(
        dtAile,
        {s("DERECE", "Yakınlık Derecesi"), s("DOGUMTARIH", "Doğum Tarihi"), s("ADISOYADI", "Adı Soyadı"),
         s("MESLEK", "Mesleği"), s("POZISYON", "Pozisyonu"), s("ISYERI", "Çalıştığı Isyeri"),
         s("OKUL", "Bitirdiği Okul"), s("CEP", "Cep Telefon"), s("TELEFON", "Telefon"), s("MAIL", "E-Mail")},
        sayfa);
    l->addWidget(aile, 1);
    auto* sag = new QVBoxLayout;
    auto* medeni = new QGroupBox(QStringLiteral("Medeni Hali"), sayfa);
    bKimlik->radyo(radyoGrubu(medeni, {QStringLiteral("Bekar"), QStringLiteral("Evli"), QStringLiteral("Dul"),
                                       QStringLiteral("Boşan"), QStringLiteral("Diğer")}),
                   QStringLiteral("MEDENIHALI"));
    auto* anne = new QGroupBox(QStringLiteral("Anne"), sayfa);
    bKimlik->radyo(radyoGrubu(anne, {QStringLiteral("Sağ"), QStringLiteral("Vefat")}, 2),
                   QStringLiteral("ANNESAG"));
    auto* baba = new QGroupBox(QStringLiteral("Baba"), sayfa);
    bKimlik->radyo(radyoGrubu(baba, {QStringLiteral("Sağ"), QStringLiteral("Vefat")}, 2),
                   QStringLiteral("BABASAG"));
    auto* cocuk = new QSpinBox(sayfa);
    bKimlik->sayi(cocuk, QStringLiteral("COCUKSAYISI"));
    sag->addWidget(medeni);
    sag->addWidget(anne);
    sag->addWidget(baba);
    sag->addWidget(new QLabel(QStringLiteral("Çocuk Sayısı"), sayfa));
    sag->addWidget(cocuk);
    sag->addStretch(1);
    l->addLayout(sag);
    return sayfa;
}

// Shows the person's PERSONELIKAMETGAH row, holding the home address, the summer address, phones,
// travel to work and housing costs. The row is made through the binder when the person has none.
QWidget* TfrmPersonelKarti01::ikametSayfasi()
{
    bIkamet = new KartBaglayici(dtIkamet, this);
    bIkamet->setSatirOlustur([this] { return dtIkamet->append(); });
    birSatirlar_ << bIkamet;
    auto* sayfa = new QWidget;
    auto* g = new QGridLayout(sayfa);
    // Builds a group box from label, field and length entries. It returns box and form layout
    // together, because the callers place the box themselves and two of them start with an empty
    // list and add their own rows.
    auto kutu = [&](const char* baslik, const QList<QPair<const char*, QPair<const char*, int>>>& alanlar) {
        auto* k = new QGroupBox(QString::fromUtf8(baslik), sayfa);
        auto* f = new QFormLayout(k);
        f->setVerticalSpacing(2);
        for (const auto& a : alanlar) {
            auto* e = satirKutusu(a.second.second, k);
            bIkamet->metin(e, QString::fromLatin1(a.second.first));
            f->addRow(QString::fromUtf8(a.first), e);
        }
        return std::make_pair(k, f);
    };
    auto ev = kutu("Ev Adresi", {{"Apartman", {"APARTMAN", 15}},
                                 {"Sokak", {"SOKAK", 20}},
                                 {"Cadde", {"CADDE", 20}},
                                 {"Mahalle", {"MAHALLE", 20}},
                                 {"Semt", {"SEMT", 15}},
                                 {"İlçe", {"ILCE", 15}},
                                 {"İl", {"IL", 15}},
                                 {"Posta Kodu", {"POSTAKODU", 7}}});
    g->addWidget(ev.first, 0, 0);
    // The same row holds both addresses: the summer one uses the field names with a leading Y,
    // such as YSOKAK beside SOKAK.
    auto yazlik = kutu("Yazlık Adresi", {{"Apartman", {"YAPARTMAN", 15}},
                                         {"Sokak", {"YSOKAK", 20}},
                                         {"Cadde", {"YCADDE", 20}},
                                         {"Mahalle", {"YMAHALLE", 20}},
                                         {"Semt", {"YSEMT", 15}},
                                         {"İlçe", {"YILCE", 20}},
                                         {"İl", {"YIL", 15}},
                                         {"Posta Kodu", {"YPOSTAKODU", 7}}});
    g->addWidget(yazlik.first, 0, 1);
    auto tel = kutu("Telefonlar", {{"(1)", {"TELEFONI", 13}},
                                   {"(2)", {"TELEFONII", 13}},
                                   {"Fax", {"FAX", 13}},
                                   {"GSM(1)", {"GSMI", 13}},
                                   {"GSM(2)", {"GSMII", 13}}});
    g->addWidget(tel.first, 0, 2);

    auto* ulasim = new QGroupBox(QStringLiteral("İşyerine Ulaşım"), sayfa);
    bIkamet->radyo(radyoGrubu(ulasim, {QStringLiteral("Şirket Aracı"), QStringLiteral("Kendi Aracı"),
                                       QStringLiteral("Kiralık Araç"), QStringLiteral("Servis"),
                                       QStringLiteral("Toplu Ulaşım")}),
                   QStringLiteral("ULASIM"));
    g->addWidget(ulasim, 1, 0);
    auto isyeri = kutu("İşyeri-İkamet", {});
    auto ondalik = [&](QFormLayout* f, QWidget* parent, const char* ad, const char* alan) {
        auto* d = new QDoubleSpinBox(parent);
        bIkamet->ondalik(d, QString::fromLatin1(alan));
        f->addRow(QString::fromUtf8(ad), d);
    };
    ondalik(isyeri.second, isyeri.first, "Mesafe (km)", "EVEUZAKLIK");
    ondalik(isyeri.second, isyeri.first, "Ulaşım Maaliyeti(TL)", "ULASIMMAALIYETI");
    ondalik(isyeri.second, isyeri.first, "Yakıt Tüketimi (litre)", "YAKITMIKTARI");
    // The first entry is written as std::pair so that the element type of the list can be deduced;
    // the bare braces after it are then converted to that type.
    for (auto [ad, alan] : {std::pair{"Açıklama I", "ACIKLAMAI"},
                            {"Açıklama II", "ACIKLAMAII"},
                            {"Açıklama III", "ACIKALAMAIII"},
                            {"Açıklama IV", "ACIKLAMAIV"}}) {
        auto* e = satirKutusu(20, isyeri.first);
        bIkamet->metin(e, QString::fromLatin1(alan));
        isyeri.second->addRow(QString::fromUtf8(ad), e);
    }
    auto* ucret = new QGroupBox(QStringLiteral("Ulaşım Ücreti"), isyeri.first);
    bIkamet->radyo(radyoGrubu(ucret, {QStringLiteral("Şirket"), QStringLiteral("Kendisi")}, 2),
                   QStringLiteral("ULASIMKARSILAMA"));
    isyeri.second->addRow(ucret);
    g->addWidget(isyeri.first, 1, 1);
    auto genel = kutu("Genel", {});
    auto* yuz = new QSpinBox(genel.first);
    bIkamet->sayi(yuz, QStringLiteral("YUZOLCUM"));
    genel.second->addRow(QStringLiteral("Yuz Ölçüm(m2)"), yuz);
    auto* oda = new QSpinBox(genel.first);
    bIkamet->sayi(oda, QStringLiteral("ODASAYISI"));
    genel.second->addRow(QStringLiteral("Oda Sayısı"), oda);
    ondalik(genel.second, genel.first, "Kira", "ODENENKIRA");
    ondalik(genel.second, genel.first, "Şirkete Maaliyeti", "KIRAMALIYETI");
    auto* evKutu = new QGroupBox(QStringLiteral("Ev"), genel.first);
    bIkamet->radyo(radyoGrubu(evKutu,
                              {QStringLiteral("Mülk Sahibi"), QStringLiteral("Kira"), QStringLiteral("Ortak"),
                               QStringLiteral("Lojman")},
                              2),
                   QStringLiteral("EVDURUMU"));
    genel.second->addRow(evKutu);
    g->addWidget(genel.first, 1, 2);
    g->setRowStretch(2, 1);
    return kaydirilabilir(sayfa);
}

// Builds the general health page. Its fields live in one PERSONELSAGLIK row, except the blood
// group, which is a text in the person row and so is wired by hand instead of through a binder's
// radyo, whose groups store button ids.
QWidget* TfrmPersonelKarti01::saglikGenelSayfasi()
{
    bSaglik = new KartBaglayici(dtSaglik, this);
    bSaglik->setSatirOlustur([this] { return dtSaglik->append(); });
    birSatirlar_ << bSaglik;
    auto* sayfa = new QWidget;
    auto* g = new QGridLayout(sayfa);
    // Blood group: the person row's field, with the same texts as on the identity page.
    auto* kan = new QGroupBox(QStringLiteral("Kan Grubu"), sayfa);
    auto* kanGrup = radyoGrubu(kan, kanGruplari(), 2);
    // Shows the person's blood group on the buttons. A Rh+ is found at index 2 and button 2 is
    // checked. Empty or unknown text gives -1, for which there is no button, and the checked one
    // is released.
    auto kanGoster = [this, kanGrup] {
        const int i = kanGruplari().indexOf(dtPersonel->currentRow() >= 0
                                                ? dtPersonel->text(QStringLiteral("KANGRUBU")).trimmed()
                                                : QString());
        if (QAbstractButton* b = kanGrup->button(i)) {
            b->setChecked(true);
        } else if (QAbstractButton* c = kanGrup->checkedButton()) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for this one step. Without it the previous person's blood group would stay on
            // screen.
            kanGrup->setExclusive(false);
            c->setChecked(false);
            kanGrup->setExclusive(true);
        }
    };
    connect(dtPersonel, &DataSet::currentRowChanged, kan, kanGoster);
    connect(dtPersonel, &DataSet::rowValuesChanged, kan, kanGoster);
    // idClicked comes from the user's click and not from setChecked, so kanGoster cannot start a
    // write.
    connect(kanGrup, &QButtonGroup::idClicked, this, [this, kanGoster](int id) {
        // By the time this runs the clicked button is already checked. If there is no person or
        // the row cannot be edited, kanGoster puts the buttons back to the value in the row.
        if (dtPersonel->currentRow() < 0 || (!dtPersonel->isEditing() && !dtPersonel->edit())) {
            kanGoster();
            return;
        }
        // Turns the button id back into text: id 4 stores B Rh+.
        dtPersonel->setValue(QStringLiteral("KANGRUBU"), kanGruplari().value(id));
    });
    g->addWidget(kan, 0, 0);
    auto* fiziki = new QGroupBox(QStringLiteral("Fiziki Görünüm"), sayfa);
    bSaglik->radyo(radyoGrubu(fiziki,
                              {QStringLiteral("Esmer"), QStringLiteral("Sarışın"), QStringLiteral("Kumral"),
                               QStringLiteral("Açık"), QStringLiteral("Siyah"), QStringLiteral("Kızıl")},
                              2),
                   QStringLiteral("FIZIKIOZELLIK"));
    g->addWidget(fiziki, 0, 1);
    auto* asilar = new QGroupBox(QStringLiteral("Aşılar"), sayfa);
    auto* al = new QGridLayout(asilar);
    const QList<QPair<const char*, const char*>> asi = {
        {"Çiçek", "ASICICEK"},           {"BCG", "ASIBCG"},         {"Tetanoz", "ASITETANOZ"},
        {"Tuberkulum", "ASITUBERKULIN"}, {"Diğer I", "ASIDIGE1"},   {"Diğer II", "ASIDIGER2"},
        {"Diğer III", "ASIDIGER3"},      {"Diğer IV", "ASIDIGER4"}, {"Diğer V", "ASIDIGER5"},
        {"Diğer VI", "ASIDIGER6"}};
    for (int i = 0; i < asi.size(); ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(asi[i].first), asilar);
        bSaglik->onay(c, QString::fromLatin1(asi[i].second));
        al->addWidget(c, i / 2, i % 2);
    }
    g->addWidget(asilar, 0, 2);
    auto* sigara = new QGroupBox(QStringLiteral("Sigara"), sayfa);
    bSaglik->radyo(radyoGrubu(sigara,
                              {QStringLiteral("Kullanmıyor"), QStringLiteral("1..5"), QStringLiteral("6..10"),
                               QStringLiteral("1 Paket"), QStringLiteral("1..2 Paket"),
                               QStringLiteral("3 Paket ve üzeri")},
                              2),
                   QStringLiteral("SIGARA"));
    g->addWidget(sigara, 1, 0);
    auto* olcu = new QGroupBox(QStringLiteral("Fiziksel Özellikler"), sayfa);
    auto* of = new QFormLayout(olcu);
    of->setVerticalSpacing(2);
    for (auto [ad, alan] : {std::pair{"Boy(cm)", "BOY"},
                            {"Ağırlık(kg)", "AGIRLIK"},
                            {"Göğü(cm)", "GOGUS"},
                            {"Bel(cm)", "BEL"},
                            {"Basen(cm)", "BASEN"}}) {
        auto* sb = new QSpinBox(olcu);
        bSaglik->sayi(sb, QString::fromLatin1(alan));
        of->addRow(QString::fromUtf8(ad), sb);
    }
    g->addWidget(olcu, 1, 1);
    auto* sigorta = new QGroupBox(QStringLiteral("Özel Sağlık Sigortası"), sayfa);
    auto* sf = new QFormLayout(sigorta);
    auto* sg = new QGroupBox(QStringLiteral("Sağlık Sigortası"), sigorta);
    bSaglik->radyo(radyoGrubu(sg, {QStringLiteral("Yok"), QStringLiteral("Var Şirket Karşılıyor"),
                                   QStringLiteral("Var Kendi Karşılıyor")}),
                   QStringLiteral("SAGLIKSIGORTASI"));
    sf->addRow(sg);
    auto* kurum = satirKutusu(35, sigorta);
    bSaglik->metin(kurum, QStringLiteral("SIGORTAKURUMU"));
    sf->addRow(QStringLiteral("Kurumu"), kurum);
    auto* maliyet = new QDoubleSpinBox(sigorta);
    bSaglik->ondalik(maliyet, QStringLiteral("SIGORTAMAALIYET"));
    sf->addRow(QStringLiteral("Maaliyet"), maliyet);
    g->addWidget(sigorta, 1, 2);
    auto* alkol = new QGroupBox(QStringLiteral("Alkol"), sayfa);
    bSaglik->radyo(radyoGrubu(alkol, {QStringLiteral("Kullanmıyor"), QStringLiteral("Sosyal Kullanıcı"),
                                      QStringLiteral("Kullanıyor")}),
                   QStringLiteral("ALKOL"));
    g->addWidget(alkol, 2, 0);
    auto* gozluk = new QGroupBox(QStringLiteral("Gözlük/Lens"), sayfa);
    // Here 0 means Kullanıyor and 1 Kullanmıyor, the reverse of SIGARA and ALKOL, where 0 is
    // Kullanmıyor. Keep this order, as it gives the stored numbers their meaning.
    bSaglik->radyo(radyoGrubu(gozluk, {QStringLiteral("Kullanıyor"), QStringLiteral("Kullanmıyor")}, 2),
                   QStringLiteral("GOZLUKKULLANMA"));
    g->addWidget(gozluk, 2, 1);
    auto* gozlem = new QGroupBox(QStringLiteral("Genel Gözlemler ve Bilgiler"), sayfa);
    auto* gl = new QVBoxLayout(gozlem);
    auto* not_ = new QPlainTextEdit(gozlem);
    bSaglik->not_(not_, QStringLiteral("GOZLEMLER"));
    gl->addWidget(not_);
    g->addWidget(gozlem, 2, 2);
    return kaydirilabilir(sayfa);
}

// Second page of the same PERSONELSAGLIK row. It creates no binder of its own but adds its fields
// to bSaglik, so both pages are loaded and saved together.
QWidget* TfrmPersonelKarti01::saglikYapiSayfasi()
{
    auto* sayfa = new QWidget;
    auto* g = new QGridLayout(sayfa);
    auto* gorunum = new QGroupBox(QStringLiteral("Fiziki Görünüm"), sayfa);
    // FIZIKIGORUNUM is a different field from FIZIKIOZELLIK, although both group boxes carry the
    // title Fiziki Görünüm.
    bSaglik->radyo(
        radyoGrubu(gorunum,
                   {QStringLiteral("Kuvvetli"), QStringLiteral("Normal"), QStringLiteral("Atletik"),
                    QStringLiteral("Pletonik"), QStringLiteral("Şişman"), QStringLiteral("Zayıf"),
                    QStringLiteral("Çok zayıf"), QStringLiteral("Asterik"), QStringLiteral("Anemik")},
                   3),
        QStringLiteral("FIZIKIGORUNUM"));
    g->addWidget(gorunum, 0, 0, 1, 2);
    auto bulgular = [&](const char* baslik, const QList<QPair<const char*, const char*>>& alanlar, int r,
                        int c) {
        auto* k = new QGroupBox(QString::fromUtf8(baslik), sayfa);
        auto* f = new QFormLayout(k);
        f->setVerticalSpacing(2);
        for (const auto& a : alanlar) {
            auto* e = satirKutusu(40, k);
            bSaglik->metin(e, QString::fromLatin1(a.second));
            f->addRow(QString::fromUtf8(a.first), e);
        }
        g->addWidget(k, r, c);
    };
    bulgular(
        "Fonksiyonel Anotomi",
        {{"Kas", "KAS"}, {"İskelet", "ISKELET"}, {"Kol", "KOL"}, {"Bacak", "BACAK"}, {"Mafsal", "MAFSAL"}}, 1,
        0);
    bulgular("Duyu Uzuvları",
             {{"Göz", "GOZ"}, {"Kulak", "KULAK"}, {"Burun", "BURUN"}, {"Boğaz", "BOGAZ"}, {"Ağız", "AGIZ"}},
             1, 1);
    bulgular("Dahiliye",
             {{"Kalp", "KALP"},
              {"Radyografi", "RADYOGRAFI"},
              {"Karaciğer", "KARACIGER"},
              {"Dalak", "DALAK"},
              {"Mide", "MIDE"}},
             1, 2);
    bulgular("Deri Bulguları", {{"1", "DERI1"}, {"2", "DERI2"}, {"3", "DERI3"}}, 2, 0);
    bulgular("Asabi(Ruhsal) Durumu", {{"1", "ASABI1"}, {"2", "ASABI2"}, {"3", "ASABI3"}}, 2, 1);
    bulgular("İrsi Hastalıklar", {{"1", "IRSI1"}, {"2", "IRSI2"}, {"3", "IRSI3"}}, 2, 2);
    auto* hastalik = new QGroupBox(QStringLiteral("Genel Hastalıklar"), sayfa);
    auto* hl = new QGridLayout(hastalik);
    // HASKALP is a tick for a general illness, while KALP above is a text finding; the two are
    // stored separately.
    const QList<QPair<const char*, const char*>> h = {{"Kalp", "HASKALP"},        {"Şeker", "HASSEKER"},
                                                      {"Diğer I", "HASDIGER1"},   {"Diğer II", "HASDIGER2"},
                                                      {"Diğer III", "HASDIGER3"}, {"Diğer IV", "HASDIGER4"},
                                                      {"Diğer V", "HASDIGER5"},   {"Diğer VI", "HASDIGER6"}};
    for (int i = 0; i < h.size(); ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(h[i].first), hastalik);
        bSaglik->onay(c, QString::fromLatin1(h[i].second));
        hl->addWidget(c, i / 2, i % 2);
    }
    g->addWidget(hastalik, 0, 2);
    auto goz = [&](const char* baslik, const char* alan, int c) {
        auto* k = new QGroupBox(QString::fromUtf8(baslik), sayfa);
        bSaglik->radyo(
            radyoGrubu(
                k, {QStringLiteral("Normal"), QStringLiteral("Asigmat"), QStringLiteral("Hipermetrop")}, 3),
            QString::fromLatin1(alan));
        g->addWidget(k, 3, c);
    };
    goz("Sol Göz", "SOLGOZ", 0);
    goz("Sağ Göz", "SAGGOZ", 1);
    auto* numara = new QGroupBox(QStringLiteral("Göz/Lens Numarası"), sayfa);
    auto* nf = new QFormLayout(numara);
    for (auto [ad, alan] : {std::pair{"Sağ", "SAGNO"}, {"Sol", "SOLNO"}}) {
        auto* d = new QDoubleSpinBox(numara);
        // QDoubleSpinBox has a default minimum of 0; lowering it before the field is bound allows
        // negative lens numbers such as -2.5.
        d->setMinimum(-30);
        bSaglik->ondalik(d, QString::fromLatin1(alan));
        nf->addRow(QString::fromUtf8(ad), d);
    }
    g->addWidget(numara, 3, 2);
    g->setRowStretch(4, 1);
    return kaydirilabilir(sayfa);
}

// Puts visits and treatments side by side. Visits come from PERSONELVIZITEVIEW and are just shown;
// treatments are rows of PERSONELTEDAVI that can be edited here. The stretch of 1 to 2 gives the
// treatments about two thirds of the width.
QWidget* TfrmPersonelKarti01::viziteSayfasi()
{
    auto* sayfa = new QWidget;
    auto* l = new QHBoxLayout(sayfa);
    auto* vk = new QGroupBox(QStringLiteral("Viziteler"), sayfa);
    auto* vl = new QVBoxLayout(vk);
    auto* vizite = new IzgaraSayfasi(
        dtVizite,
        {s("BASLAMASAATI", "Başlama Saati"), s("BITISSAATI", "Bitiş Saati"), s("ACIKLAMA", "Açıklama")}, vk,
        false);
    vizite->saltOkunur(true);
    vl->addWidget(vizite);
    auto* tk = new QGroupBox(QStringLiteral("Tedaviler"), sayfa);
    auto* tl = new QVBoxLayout(tk);
    tl->addWidget(new IzgaraSayfasi(dtTedavi,
                                    {s("TARIH", "Tarih"), s("HASTALIKTANIMI", "Hastalık Tanımı"),
                                     s("DOKTOR", "Doktor"), s("SONUC", "Sonuç")},
                                    tk));
    l->addWidget(vk, 1);
    l->addWidget(tk, 2);
    return sayfa;
}

// Opens the absence reasons for maintenance. An attendance row still being edited is stored first;
// if that fails the window does not open and the user stays on that row.
void TfrmPersonelKarti01::devamsizlikNedenleri()
{
    if (dtDevam->isEditing() && !dtDevam->post()) return;
    yetkiyleAc(Dmo->form<TfrmDevamsizlikNedenleri>());
    // The attendance rows' drop-down offers the reasons as they are now.
    if (dtDevamsizlik->isOpen()) dtDevamsizlik->open();
}
