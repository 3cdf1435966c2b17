/*
 * Lists the training definitions in a grid and serves both as their editor and as a picker that
 * hands back one training code. The definition list is the master: the trainer dataset follows its
 * current row and feeds the reports together with it. Two small read-only lists supply the combo
 * boxes of the criteria columns. The toolbar actions work on the current row: one opens the
 * details window, one designs the certificate stored in the row, one clears the success criterion.
 */
#include "TfrmEgitimTanimlari.h"
#include "EgitimAraclari.h"
#include "EgitimRaporKaynagi.h"
#include "TfrmEgitimTanimDetaylari.h"

#include "platform/db/TransactionScope.h"
#include "platform/report/Report.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QMessageBox>

using egitim::sutun;
using kivra::db::DataSet;

TfrmEgitimTanimlari::TfrmEgitimTanimlari(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimTanimlari"));
    setWindowTitle(QStringLiteral("Eğitim Tanımları"));
    yalnizCikistaSor();
    gezginEkle();
    liste()->setSelectSql(QStringLiteral("SELECT * FROM EGITIMTANIMLARI ORDER BY EGITIMKODU"));
    liste()->setUpdateTable(QStringLiteral("EGITIMTANIMLARI"), {QStringLiteral("ID")});
    liste()->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_EGITIMTANIMLARI_ID"));

    dtEgitmen = new DataSet(this);
    dtEgitmen->setSelectSql(QStringLiteral(
        "SELECT E.ID, E.EGITIMKODU, E.SICILNO, P.ADI, P.SOYADI FROM EGITIMCILER E LEFT JOIN PERSONEL P ON "
        "P.SICILNO = E.SICILNO WHERE E.EGITIMKODU = :EGITIMKODU ORDER BY E.ID"));
    dtEgitmen->setUpdateTable(QStringLiteral("EGITIMCILER"), {QStringLiteral("ID")});
    // Binds :EGITIMKODU of the trainer query to the current definition, so moving in the list
    // changes the trainers too.
    dtEgitmen->setMaster(liste(), {{QStringLiteral("EGITIMKODU"), QStringLiteral("EGITIMKODU")}});
    dtKriter = new DataSet(this);
    dtKriter->setSelectSql(QStringLiteral("SELECT KRITER FROM EGITIMDEGKRITERI ORDER BY KRITER"));
    dtKriter->setReadOnly(true);
    dtBasari = new DataSet(this);
    dtBasari->setSelectSql(
        QStringLiteral("SELECT BASARIKRITER FROM EGITIMBASARIKRITER ORDER BY BASARIKRITER"));
    dtBasari->setReadOnly(true);

    izgara()->setColumns(
        {sutun("EGITIMKODU", "Eğitim Kodu"), sutun("EGITIMTANIMI", "Eğitim Tanımı"),
         sutun("TEMELEGITIMTANIMI", "Temel Eğitim Tanımı"),
         sutun("KATILANDEGERLENDIRME", "Eğitime Katılanları Değerlendirme Kriteri"),
         sutun("EGITIMDEGERLENDIRME", "Eğitimi Değerlendirme Kriteri"),
         sutun("EGITMENDEGERLENDIRME", "Eğitmeni Değerlendirme Kriteri"),
         sutun("BASARIKRITER", "Başarı Kriteri ?"), sutun("MINBASARIKRITERI", "Minumum Başarı Kriteri"),
         sutun("TAZELEMEEGITIMI", "Tazeleme Eğitimi"), sutun("TAZELEMESURESI", "Tazeleme Süresi (gün)"),
         sutun("EGITIMSURESI", "Eğitim Süresi (saat)"), sutun("TEMELEGITIMSURESI", "Temel Eğitim Süresi"),
         sutun("SERTIFIKA", "Sertifika"), sutun("TRAININGNAME", "Trainning Name"),
         sutun("REFRESHTRAININGNAME", "Refresher Training Name"), sutun("OZELSONNO", "Eğitime Özel Son No"),
         sutun("BOYUT", "Boyut")});
    izgara()->setCheckFields(
        {QStringLiteral("BASARIKRITER"), QStringLiteral("TAZELEMEEGITIMI"), QStringLiteral("SERTIFIKA")});
    // Key and display field are both KRITER, so the cell stores the criterion's text itself and
    // not an ID.
    for (const char* f : {"KATILANDEGERLENDIRME", "EGITIMDEGERLENDIRME", "EGITMENDEGERLENDIRME"})
        izgara()->setFieldDelegate(QString::fromLatin1(f), new kivra::widgets::LookupComboDelegate(
                                                               dtKriter, QStringLiteral("KRITER"),
                                                               QStringLiteral("KRITER"), izgara()));
    izgara()->setFieldDelegate(
        QStringLiteral("MINBASARIKRITERI"),
        new kivra::widgets::LookupComboDelegate(dtBasari, QStringLiteral("BASARIKRITER"),
                                                QStringLiteral("BASARIKRITER"), izgara()));

    detayDugmesi = dugmeEkle(QStringLiteral("Eğitim Detayları"));
    connect(detayDugmesi, &QAction::triggered, this, &TfrmEgitimTanimlari::detaylar);
    sertifikaDugmesi = dugmeEkle(QStringLiteral("Başarılı Sertifika Tasarımı"));
    connect(sertifikaDugmesi, &QAction::triggered, this, &TfrmEgitimTanimlari::sertifikaTasarla);
    sifirlaDugmesi = dugmeEkle(QStringLiteral("Başarı Kriterini Sıfırla..."));
    connect(sifirlaDugmesi, &QAction::triggered, this, &TfrmEgitimTanimlari::basariKriteriniSifirla);
    raporMenusu = yaziciEkle({liste(), dtEgitmen}, false);
    araVeBulEkle();
    excelEkle();
    resize(1100, 560);
}

void TfrmEgitimTanimlari::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // The result of an earlier showing is dropped, so a window left without a choice does not
    // carry an old code.
    EgitimKodu.clear();
    const bool secici = GirisModu == Secici;
    seciciModu(secici);
    // A picker must not alter definitions through these two actions; the details button stays
    // enabled in both modes.
    sertifikaDugmesi->setEnabled(!secici);
    sifirlaDugmesi->setEnabled(!secici);
    // The lookup lists open before the grid's rows that use them, and dtEgitmen comes last because
    // its parameter is taken from the current row of liste(). kapanirken closes in the reverse
    // order.
    dtBasari->open();
    dtKriter->open();
    liste()->open();
    dtEgitmen->open();
}

void TfrmEgitimTanimlari::kapanirken()
{
    dtEgitmen->close();
    liste()->close();
    dtKriter->close();
    dtBasari->close();
}

void TfrmEgitimTanimlari::secimiAl()
{
    EgitimKodu = sabit(liste()->value(QStringLiteral("EGITIMKODU")), 20);
}

void TfrmEgitimTanimlari::detaylar()
{
    if (liste()->currentRow() < 0) return;
    // A pending edit is posted first, and a failed post stops here. Otherwise the details could be
    // opened, and questions or trainers added, under a code that is not yet stored.
    if (liste()->isEditing() && !liste()->post()) return;
    auto* w = Dmo->form<TfrmEgitimTanimDetaylari>();
    // The details window takes at most 16 characters, so a code of 18 would arrive as its first
    // 16.
    w->EgitimKodu = liste()->text(QStringLiteral("EGITIMKODU")).left(16);
    yetkiyleAc(w);
}

// Loads the certificate layout from BASARISERTIFIKASI, lets the user design it and writes it back
// only if the design changed and the user agrees.
void TfrmEgitimTanimlari::sertifikaTasarla()
{
    if (liste()->currentRow() < 0) return;
    auto& rapor = Dmo->frxRep();
    // The report object belongs to Dmo and outlives this call. Clearing it means that a definition
    // with no stored layout starts blank instead of showing the layout used before.
    rapor.clear();
    const QByteArray tasarim = liste()->value(QStringLiteral("BASARISERTIFIKASI")).toByteArray();
    if (!tasarim.isEmpty()) rapor.loadFromBytes(tasarim);
    // The designer offers the fields of the definition and of its trainers.
    EgitimRaporKaynagi tanim(liste()), egitmen(dtEgitmen);
    rapor.setSource(0, &tanim, true);
    rapor.setSource(1, &egitmen);
    const bool degisti = rapor.design(this);
    // Both sources are local objects, so they are detached before any return below; the report
    // would otherwise keep pointers to destroyed objects.
    rapor.setSource(0, nullptr);
    rapor.setSource(1, nullptr);
    if (!degisti) return;
    if (Dmo->ui().question(
            QStringLiteral("Rapor Tasarımında Değişiklik Olmuştur...Değişilikler Kayıt Edilsin mi?..."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // Stops when the row cannot be put into edit mode, in which case the new design is not stored.
    // A row already being edited is posted with its other pending changes.
    if (!liste()->isEditing() && !liste()->edit()) return;
    liste()->setValue(QStringLiteral("BASARISERTIFIKASI"), rapor.saveToBytes());
    kivra::db::postAlone(liste());
}

// Sets the minimum to null, not to zero, and unticks the BASARIKRITER flag, then posts the row at
// once without asking.
void TfrmEgitimTanimlari::basariKriteriniSifirla()
{
    if (liste()->currentRow() < 0) return;
    if (!liste()->isEditing() && !liste()->edit()) return;
    liste()->setValue(QStringLiteral("MINBASARIKRITERI"), QVariant());
    liste()->setValue(QStringLiteral("BASARIKRITER"), 0);
    kivra::db::postAlone(liste());
}
