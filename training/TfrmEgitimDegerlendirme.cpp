/*
 * Builds a window of nine tabs for maintaining the lists, persons and location assignments used in
 * training. The constructor prepares the DataSets and ties them to grids or, for the parameter
 * row, to a card of line edits; they are opened in gosterilirken and closed in kapanirken. Three
 * location tabs come from one builder, lokasyonSayfasi, and differ by table and heading. The
 * pickers behind the "..." buttons write the chosen person or training into the DataSet of their
 * tab. The parameter row is put in edit on opening and posted in done, which can keep the window
 * open.
 */
#include "TfrmEgitimDegerlendirme.h"
#include "EgitimAraclari.h"
#include "TfrmEgitimListesi.h"

#include "organisation/IzgaraSayfasi.h"
#include "organisation/TfrmPersonelListe.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/YetkiServisi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using egitim::sutun;
using kivra::db::DataSet;

namespace
{
// Gives the DataSet to sahip through Qt parenting, so nothing here deletes it. The key is a single
// column, and select has to return it, since it tells which row of tablo an update belongs to.
DataSet* liste(QObject* sahip, const QString& select, const QString& tablo, const QString& anahtar)
{
    auto* d = new DataSet(sahip);
    d->setSelectSql(select);
    d->setUpdateTable(tablo, {anahtar});
    return d;
}

// The order is shared: index 0, 1 or 2 means the same person in the label and name arrays of the
// constructor and in parametreKisisiSec. Reordering one array alone would put a person under
// another's label or column.
const char* const kParametreSicil[] = {"EGITIMTALEPSICIL", "EGITIMONAYSICIL", "EGITIMSERTIFIKASICI"};
} // namespace

TfrmEgitimDegerlendirme::TfrmEgitimDegerlendirme(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimDegerlendirme"));
    setWindowTitle(QStringLiteral("Eğitmen,Personel Değerlendirme Kriterleri"));
    yalnizCikistaSor();
    araCubugu(); // "Yardım..." and "Çıkış..."

    dtKriter = liste(this, QStringLiteral("SELECT ID, KRITER FROM EGITIMDEGKRITERI ORDER BY KRITER"),
                     QStringLiteral("EGITIMDEGKRITERI"), QStringLiteral("ID"));
    dtSonuc = liste(this, QStringLiteral("SELECT ID, SONUCTANIMI FROM EGITIMSONUCLARI ORDER BY ID"),
                    QStringLiteral("EGITIMSONUCLARI"), QStringLiteral("ID"));
    // BASARIKRITER is both the only column and the key, so editing a value here changes the key of
    // its row.
    dtBasari =
        liste(this, QStringLiteral("SELECT BASARIKRITER FROM EGITIMBASARIKRITER ORDER BY BASARIKRITER"),
              QStringLiteral("EGITIMBASARIKRITER"), QStringLiteral("BASARIKRITER"));
    // Kept without WHERE or ORDER BY so that the list select and the one-row refresh select can
    // both be built from it and return the same columns. PERSONEL is joined once per number, and
    // the LEFT JOINs keep the row when a number is blank or unknown.
    const QString parametreSql = QStringLiteral(
        "SELECT R.*, P1.ADI AS TALEPADI, P1.SOYADI AS TALEPSOYADI, P2.ADI AS ONAYADI, P2.SOYADI AS "
        "ONAYSOYADI, "
        "P3.ADI AS SERTIFIKAADI, P3.SOYADI AS SERTIFIKASOYADI FROM EGITIMPARAMETRE R "
        "LEFT JOIN PERSONEL P1 ON P1.SICILNO = R.EGITIMTALEPSICIL LEFT JOIN PERSONEL P2 ON P2.SICILNO = "
        "R.EGITIMONAYSICIL LEFT JOIN PERSONEL P3 ON P3.SICILNO = R.EGITIMSERTIFIKASICI");
    // ROWS 1 after the ordering limits the result to the row with the lowest ID, which is the one
    // the card edits.
    dtParametre = liste(this, parametreSql + QStringLiteral(" ORDER BY R.ID ROWS 1"),
                        QStringLiteral("EGITIMPARAMETRE"), QStringLiteral("ID"));
    dtParametre->setRefreshSql(parametreSql + QStringLiteral(" WHERE R.ID = :ID"));
    dtAciklama = liste(this, QStringLiteral("SELECT * FROM EGITIMEOZELACIKLAMA ORDER BY OZELACIKLAMAKODU"),
                       QStringLiteral("EGITIMEOZELACIKLAMA"), QStringLiteral("OZELACIKLAMAKODU"));
    // With TEMELEGITIM = 1 the title is TEMELEGITIMTANIMI, or EGITIMTANIMI when that is null. With
    // 0 or null it is EGITIMTANIMI at once. A code without a match in EGITIMTANIMLARI still gives
    // a row, with a null title.
    const QString takipSql = QStringLiteral(
        "SELECT T.EGITIMKODU, T.TEMELEGITIM, IIF(T.TEMELEGITIM = 1, COALESCE(E.TEMELEGITIMTANIMI, "
        "E.EGITIMTANIMI), E.EGITIMTANIMI) AS EGITIMTANIMI FROM EGITIMOZELTAKIP T LEFT JOIN EGITIMTANIMLARI E "
        "ON E.EGITIMKODU = T.EGITIMKODU");
    dtOzelTakip = liste(this, takipSql + QStringLiteral(" ORDER BY T.EGITIMKODU"),
                        QStringLiteral("EGITIMOZELTAKIP"), QStringLiteral("EGITIMKODU"));
    dtOzelTakip->setRefreshSql(takipSql + QStringLiteral(" WHERE T.EGITIMKODU = :EGITIMKODU"));

    sayfalar = new QTabWidget(this);
    kriterSayfasi =
        new IzgaraSayfasi(dtKriter, {sutun("KRITER", "Personel Değerlendirme Kriteri")}, sayfalar);
    sayfalar->addTab(kriterSayfasi, QStringLiteral("1.Eğitim Değerlendirme Kriterleri"));
    sayfalar->addTab(
        new IzgaraSayfasi(dtSonuc, {sutun("SONUCTANIMI", "Eğitim Değerlendirme Sonucu")}, sayfalar),
        QStringLiteral("2.Eğitim Değerlendirme Sonuçları"));
    sayfalar->addTab(
        new IzgaraSayfasi(dtBasari, {sutun("BASARIKRITER", "Eğitim için Minumum Başarı Kriteri")}, sayfalar),
        QStringLiteral("3.Eğitim Başarı Kriteri"));

    // 4: the parameter row.
    auto* kurulum = new QWidget(sayfalar);
    auto* form = new QFormLayout(kurulum);
    parametreKarti = new kivra::widgets::CardBinding(dtParametre, this);
    QLineEdit* sicilKutulari[3];
    const char* const etiketler[] = {"Eğitim Talep Değerlendirme Yetkilisi", "Eğitim Planlama Yetkilisi",
                                     "Eğitim Sertifika İmza Yetkilisi"};
    const char* const adAlanlari[][2] = {
        {"TALEPADI", "TALEPSOYADI"}, {"ONAYADI", "ONAYSOYADI"}, {"SERTIFIKAADI", "SERTIFIKASOYADI"}};
    // Each pass makes one form row: number, button, first name, last name. The three boxes are
    // read-only, so they are filled through the picker, which sets number and names together.
    for (int i = 0; i < 3; ++i) {
        auto* satir = new QHBoxLayout;
        sicilKutulari[i] =
            parametreKarti->bind(new QLineEdit(kurulum), QString::fromLatin1(kParametreSicil[i]));
        sicilKutulari[i]->setReadOnly(true);
        auto* dugme = ucNoktaDugmesi(kurulum);
        // The index is captured by value, so the button keeps its own number after the loop; a
        // reference to i would dangle by the time of the click.
        connect(dugme, &QToolButton::clicked, this, [this, i] { parametreKisisiSec(i); });
        auto* adi = parametreKarti->bind(new QLineEdit(kurulum), QString::fromLatin1(adAlanlari[i][0]));
        auto* soyadi = parametreKarti->bind(new QLineEdit(kurulum), QString::fromLatin1(adAlanlari[i][1]));
        adi->setReadOnly(true);
        soyadi->setReadOnly(true);
        adi->setPlaceholderText(QStringLiteral("Adı"));
        soyadi->setPlaceholderText(QStringLiteral("Soyadı"));
        satir->addWidget(sicilKutulari[i]);
        satir->addWidget(dugme);
        satir->addWidget(adi);
        satir->addWidget(soyadi);
        form->addRow(QString::fromUtf8(etiketler[i]), satir);
    }
    edTalepSicil = sicilKutulari[0];
    edOnaySicil = sicilKutulari[1];
    edSertifikaSicil = sicilKutulari[2];
    edIcFirma = parametreKarti->bind(new QLineEdit(kurulum), QStringLiteral("ICEGITIMFIRMATANIMI"));
    form->addRow(QStringLiteral("İç Eğitim Firma Tanımı"), edIcFirma);
    sayfalar->addTab(kurulum, QStringLiteral("4.Eğitim Setup"));

    // The result has to be stored in this very member, because the picker built inside
    // lokasyonSayfasi already points at the member that belongs to the table name. The same holds
    // for the two tabs that follow.
    onaylayanlar = lokasyonSayfasi(QStringLiteral("EGITIMLOKASYONSORUMLU"),
                                   QStringLiteral("Lokasyon Yetki Sorumluları"));
    sayfalar->addTab(onaylayanlar.sayfa, QStringLiteral("5.Lokasyon Yetki Tanimları"));
    planlayanlar =
        lokasyonSayfasi(QStringLiteral("EGITIMLOKPLANLAM"), QStringLiteral("Lokasyon Planlama Sorumluları"));
    sayfalar->addTab(planlayanlar.sayfa, QStringLiteral("6.Lokasyon Planlama Sorumluları"));
    degerlendirenler = lokasyonSayfasi(QStringLiteral("EGITIMLOKDEGSOR"),
                                       QStringLiteral("Lokasyon Bazında Eğitim Değerlendirme Sorumluları"));
    sayfalar->addTab(degerlendirenler.sayfa,
                     QStringLiteral("7. Lokasyon Bazında Eğitim Değerlendirme Sorumluları"));

    auto* aciklama = new QWidget(sayfalar);
    auto* aciklamaDuzen = new QVBoxLayout(aciklama);
    aciklamaDuzen->addWidget(kalinBaslik(QStringLiteral("Eğitime Özel Açıklama Kodları"), aciklama));
    aciklamaDuzen->addWidget(new IzgaraSayfasi(dtAciklama,
                                               {sutun("OZELACIKLAMAKODU", "Özel Açıklama Kodu"),
                                                sutun("OZELACIKLAMATANIMI", "Özel Açıklama Tanımı")},
                                               aciklama),
                             1);
    sayfalar->addTab(aciklama, QStringLiteral("8. Eğitime Özel Açıklamalar"));

    ozelTakipSayfasi =
        new IzgaraSayfasi(dtOzelTakip,
                          {sutun("TEMELEGITIM", "Tazeleme"), sutun("EGITIMKODU", "Eğitim Kodu"),
                           sutun("EGITIMTANIMI", "Eğitim Tanımı")},
                          sayfalar);
    ozelTakipSayfasi->izgara()->setCheckFields({QStringLiteral("TEMELEGITIM")});
    // The title comes from the join with EGITIMTANIMLARI and is no column of the update table, so
    // it is shown but not typed.
    ozelTakipSayfasi->izgara()->setReadOnlyFields({QStringLiteral("EGITIMTANIMI")});
    // The picker fills the DataSet itself and also returns the code to the delegate; it returns an
    // empty string when no training was taken.
    ozelTakipSayfasi->izgara()->setFieldDelegate(
        QStringLiteral("EGITIMKODU"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return ozelTakipEgitimiSec(); },
                                             ozelTakipSayfasi->izgara()));
    sayfalar->addTab(ozelTakipSayfasi, QStringLiteral("9. Özel Takip Edilecek Eğitimler"));

    govde()->addWidget(sayfalar, 1);
    resize(980, 600);
}

// Builds one location tab: a read-only list of locations as master and, below it, the persons
// stored in tablo for the current location. The DataSets and widgets belong to the form through
// their Qt parents, so the returned struct is only a set of pointers and may be copied freely.
TfrmEgitimDegerlendirme::LokasyonSayfasi TfrmEgitimDegerlendirme::lokasyonSayfasi(const QString& tablo,
                                                                                  const QString& baslik)
{
    LokasyonSayfasi sayfa;
    sayfa.lokasyon = new DataSet(this);
    sayfa.lokasyon->setSelectSql(
        QStringLiteral("SELECT LOKASYONKODU, LOKASYONTANIMI FROM LOKASYON ORDER BY LOKASYONKODU"));
    sayfa.lokasyon->setReadOnly(true);
    // tablo goes into the SQL text itself, as a table name cannot be a parameter. It has to be one
    // of the fixed names the constructor passes, never user input.
    const QString kisiSql = QStringLiteral("SELECT K.ID, K.LOKASYONKODU, K.SICILNO, P.ADI, P.SOYADI FROM ") +
                            tablo + QStringLiteral(" K LEFT JOIN PERSONEL P ON P.SICILNO = K.SICILNO");
    sayfa.kisi = liste(this, kisiSql + QStringLiteral(" WHERE K.LOKASYONKODU = :LOKASYONKODU ORDER BY K.ID"),
                       tablo, QStringLiteral("ID"));
    sayfa.kisi->setRefreshSql(kisiSql + QStringLiteral(" WHERE K.ID = :ID"));
    // The current location supplies :LOKASYONKODU, so the lower grid holds the persons of one
    // location at a time.
    sayfa.kisi->setMaster(sayfa.lokasyon, {{QStringLiteral("LOKASYONKODU"), QStringLiteral("LOKASYONKODU")}});
    DataSet* lok = sayfa.lokasyon;
    DataSet* kisi = sayfa.kisi;
    // A new person row takes the code of the current location; without it the row would not belong
    // to the list it was added in. The two pointers are copied into the lambda because the local
    // struct is gone when the signal fires.
    connect(kisi, &DataSet::newRecord, this, [lok, kisi] {
        kisi->setValue(QStringLiteral("LOKASYONKODU"), lok->value(QStringLiteral("LOKASYONKODU")));
    });

    auto* kutu = new QWidget(sayfalar);
    auto* duzen = new QVBoxLayout(kutu);
    duzen->addWidget(kalinBaslik(baslik, kutu));
    auto* bolucu = new QSplitter(Qt::Vertical, kutu);
    sayfa.lokasyonIzgara = new kivra::widgets::DataGrid(bolucu);
    sayfa.lokasyonIzgara->setDataSet(lok);
    sayfa.lokasyonIzgara->setColumns(
        {sutun("LOKASYONKODU", "Lokasyon Kodu"), sutun("LOKASYONTANIMI", "Lokasyon Tanımı")});
    sayfa.lokasyonIzgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    sayfa.kisiSayfasi = new IzgaraSayfasi(
        kisi, {sutun("SICILNO", "Sicil No"), sutun("ADI", "Adı"), sutun("SOYADI", "Soyadı")}, bolucu);
    sayfa.kisiSayfasi->izgara()->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // The delegate needs an address that outlives this call. The local sayfa is returned by value,
    // so a pointer to it would dangle; hedef points at the member that receives the result.
    // EGITIMLOKPLANLAM gives planlayanlar, EGITIMLOKDEGSOR gives degerlendirenler, and any other
    // name gives onaylayanlar, so a fourth table needs its own branch here.
    LokasyonSayfasi* hedef = &onaylayanlar;
    if (tablo == QLatin1String("EGITIMLOKPLANLAM"))
        hedef = &planlayanlar;
    else if (tablo == QLatin1String("EGITIMLOKDEGSOR"))
        hedef = &degerlendirenler;
    sayfa.kisiSayfasi->izgara()->setFieldDelegate(
        QStringLiteral("SICILNO"),
        new kivra::widgets::EllipsisDelegate(
            [this, hedef](const QModelIndex&) { return lokasyonKisisiSec(*hedef); },
            sayfa.kisiSayfasi->izgara()));
    bolucu->addWidget(sayfa.lokasyonIzgara);
    bolucu->addWidget(sayfa.kisiSayfasi);
    duzen->addWidget(bolucu, 1);
    sayfa.sayfa = kutu;
    return sayfa;
}

// Reads the rights before any DataSet is opened, as islemeIzinVar answers from yetki1040_ and the
// parameter row is appended or edited further down.
void TfrmEgitimDegerlendirme::gosterilirken()
{
    yetki1040_ = Dmo->YetkiOku(YetkiKodu);
    for (DataSet* d : {dtKriter, dtSonuc, dtBasari, dtAciklama, dtOzelTakip})
        d->open();
    // The location list is opened before its persons, because the person query takes its parameter
    // from the current location.
    for (LokasyonSayfasi* p : {&onaylayanlar, &planlayanlar, &degerlendirenler}) {
        p->lokasyon->open();
        p->kisi->open();
    }
    dtParametre->open();
    // The one parameter row stays editable while the window is open.
    if (dtParametre->isEmpty())
        dtParametre->append();
    else
        dtParametre->edit();
    // Appending or editing above only prepares the row; clearing the flag afterwards lets the card
    // start as unchanged.
    parametreKarti->setModified(false);
    sayfalar->setCurrentIndex(0);
}

void TfrmEgitimDegerlendirme::kapanirken()
{
    // The search goes through all descendants, so it also finds the location DataSets, which are
    // created with the form as parent. A DataSet with another parent outside the form would stay
    // open.
    for (DataSet* d : findChildren<DataSet*>())
        d->close();
}

// Posts the parameter row before the base class ends the window. A failed post returns early, so
// the window stays and the input is not lost. A form that is not visible skips the post.
void TfrmEgitimDegerlendirme::done(int result)
{
    // Whichever way the window closes, the parameter row is stored.
    if (isVisible() && !kivra::db::postAlone(dtParametre)) return;
    KivraForm::done(result);
}

// Settles a pending criterion row before closing. Yes posts it, and a failed post stops the exit;
// No cancels it. The parameter row is not handled here but in done.
void TfrmEgitimDegerlendirme::cikis()
{
    // A freshly inserted row counts as pending even if nothing was typed yet, whereas an existing
    // row in edit must have been modified to raise the question.
    if (dtKriter->isEditing() && (dtKriter->isModified() || dtKriter->state() == DataSet::Insert)) {
        if (Dmo->ui().question(QStringLiteral("Kayıtda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes) {
            if (!kivra::db::postAlone(dtKriter)) return;
        } else {
            dtKriter->cancel();
        }
    }
    close();
}

// One set of rights, read under YetkiKodu, decides for whichever DataSet is passed in.
bool TfrmEgitimDegerlendirme::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    return Dmo->yetkiler().izinVar(yetki1040_, dataSet, operation);
}

// Lets the user pick a person for one of the three roles and writes number, first name and last
// name into the parameter row. Nothing is posted here; that happens in done.
void TfrmEgitimDegerlendirme::parametreKisisiSec(int hangisi)
{
    // hangisi indexes arrays of three entries, so anything outside 0 to 2 must stop here.
    if (hangisi < 0 || hangisi > 2) return;
    const TfrmPersonelListe* picker = egitim::personelSec(true);
    if (!picker || picker->SicilNo.isEmpty()) return;
    // Values can only be set on a row in edit or insert. edit() is called only when the row is in
    // neither, and a refusal leaves it untouched.
    if (!dtParametre->isEditing() && !dtParametre->edit()) return;
    const char* const adlar[][2] = {
        {"TALEPADI", "TALEPSOYADI"}, {"ONAYADI", "ONAYSOYADI"}, {"SERTIFIKAADI", "SERTIFIKASOYADI"}};
    dtParametre->setValue(QString::fromLatin1(kParametreSicil[hangisi]), picker->SicilNo);
    // The names are joined columns, set by hand so that the boxes match the new number straight
    // away. For hangisi = 1 the three targets are EGITIMONAYSICIL, ONAYADI and ONAYSOYADI.
    dtParametre->setValue(QString::fromLatin1(adlar[hangisi][0]), picker->Adi);
    dtParametre->setValue(QString::fromLatin1(adlar[hangisi][1]), picker->Soyadi);
    // The values came from code and not from typing in the boxes, so the card is told of the
    // change explicitly.
    parametreKarti->setModified(true);
}

// Writes the picked person into the person list of the given tab and returns the text for the cell
// editor. sayfa is one of the three members, passed by reference from the delegate.
QString TfrmEgitimDegerlendirme::lokasyonKisisiSec(LokasyonSayfasi& sayfa)
{
    // Without a current location a person row would have no LOKASYONKODU to belong to, so the
    // picker is not even shown.
    if (sayfa.lokasyon->currentRow() < 0) return {};
    const TfrmPersonelListe* picker = egitim::personelSec(false);
    return picker ? egitim::kisiyiYaz(sayfa.kisi, *picker) : QString();
}

// Opens the training list and takes its choice into the tracking grid, returning the code for the
// cell editor. SecimOK other than 1 means nothing was chosen, and the DataSet is left alone.
QString TfrmEgitimDegerlendirme::ozelTakipEgitimiSec()
{
    auto* w = Dmo->form<TfrmEgitimListesi>();
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    // With no current row a new one is appended first. That row is then already being edited, so
    // the next line leaves it as it is; an existing row is switched to edit there.
    if (dtOzelTakip->currentRow() < 0 && !dtOzelTakip->append()) return {};
    if (!dtOzelTakip->isEditing() && !dtOzelTakip->edit()) return {};
    dtOzelTakip->setValue(QStringLiteral("EGITIMKODU"), w->EgitimKodu);
    return w->EgitimKodu;
}
