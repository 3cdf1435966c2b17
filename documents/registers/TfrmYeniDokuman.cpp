/*
 * Card window that registers one row in DOKUMANLAR or edits the row registered before. The
 * constructor sets up the dataset, its defaults for a new row and the bound fields; showing the
 * window loads the row of KayitID, or starts a new one when there is none. The two pickers write
 * into that same row. Only tamam() posts it, and it reports the result through KayitID and OnayOK,
 * which kapanirken() reads to decide what the caller finds.
 */
#include "TfrmYeniDokuman.h"
#include "KartKurucu.h"
#include "KayitYardimcisi.h"
#include "rules/IlkNesilKayit.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QMessageBox>
#include <QSpinBox>

using kivra::db::DataSet;

TfrmYeniDokuman::TfrmYeniDokuman(QWidget* parent) : KivraForm(FormKodu, parent), dtDokuman(new DataSet(this))
{
    setObjectName(QStringLiteral("frmYeniDokuman"));
    setWindowTitle(QStringLiteral("Yeni Dokuman Hazırlama"));
    araCubugu();
    dtDokuman->setSelectSql(QStringLiteral(
        "SELECT ID, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANKODU, DOKUMANADI, YAYINTARIHI, REVIZYONTARIHI, "
        "REVIZYONNO, "
        "OZELKODI, OZELKODII, ACIKLAMA, FORMAT, RENK, DOKUMAN FROM DOKUMANLAR WHERE ID = :ID"));
    dtDokuman->setUpdateTable(QStringLiteral("DOKUMANLAR"), {QStringLiteral("ID")});
    dtDokuman->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOKUMANLAR_ID"));
    // Defaults of a new row only; a row loaded by its ID keeps its stored values. FORMAT -1 marks
    // the row as the chart's own, and tamam() tests for that value before it hands the ID back.
    connect(dtDokuman, &DataSet::newRecord, this, [this] {
        dtDokuman->setValue(QStringLiteral("RENK"), 0xFFFFFF);
        dtDokuman->setValue(QStringLiteral("YAYINTARIHI"), QDate::currentDate());
        dtDokuman->setValue(QStringLiteral("REVIZYONNO"), 0);
        dtDokuman->setValue(QStringLiteral("DOKUMANADI"), QStringLiteral("Organizasyon Şeması"));
        dtDokuman->setValue(QStringLiteral("FORMAT"), -1);
    });
    kart = new kivra::widgets::CardBinding(dtDokuman, this);

    auto* kutu = new QGroupBox(QStringLiteral("Yeni Dokuman Bilgileri"), this);
    KartKurucu k(kutu, kart);
    k.tipGrupKodu([this] { tipSec(); }, [this] { grupSec(); });
    k.yazi(QStringLiteral("Dokuman Adı"), QStringLiteral("DOKUMANADI"));
    k.tarih(QStringLiteral("Yayın Tarihi"), QStringLiteral("YAYINTARIHI"), true);
    k.tarih(QStringLiteral("Revizyon Tarihi"), QStringLiteral("REVIZYONTARIHI"))->setReadOnly(true);
    k.sayi(QStringLiteral("Revizyon No"), QStringLiteral("REVIZYONNO"))->setReadOnly(true);
    k.yazi(QStringLiteral("Ozel Dokuman Kodu I"), QStringLiteral("OZELKODI"));
    k.yazi(QStringLiteral("Ozel Dokuman Kodu II"), QStringLiteral("OZELKODII"));
    k.not_(QStringLiteral("Dokuman İle İlgili Açıklama"), QStringLiteral("ACIKLAMA"));
    QGroupBox* formatKutusu = nullptr;
    k.secenekler(QStringLiteral("Format"), QStringLiteral("FORMAT"), kayitlar::formatSecenekleri(), 4,
                 &formatKutusu);
    // The format is shown but cannot be changed here, so a row keeps the -1 of its insert or the
    // format it was loaded with.
    formatKutusu->setEnabled(false);
    k.zorunluNotu();

    govde()->addWidget(kutu);
    govde()->addWidget(KartKurucu::tamamIptal(
        this, [this] { tamam(); }, [this] { iptal(); }));
    resize(700, 560);
}

void TfrmYeniDokuman::gosterilirken()
{
    // Cleared on each showing, so that a confirmation from an earlier use of the window cannot
    // pass for one of this use.
    OnayOK = 0;
    dtDokuman->close();
    dtDokuman->setParam(QStringLiteral("ID"), KayitID);
    dtDokuman->open();
    // An ID of 0, or one without a document, gives an empty result; the window then works on a new
    // row instead of an existing one.
    if (dtDokuman->isEmpty()) dtDokuman->append();
}

void TfrmYeniDokuman::kapanirken()
{
    // Closed without "Tamam": nothing was registered.
    if (OnayOK != 1) KayitID = 0;
    // Edits still pending are dropped before the dataset closes. After tamam() the row has already
    // been posted.
    if (dtDokuman->isEditing()) dtDokuman->cancel();
    dtDokuman->close();
}

void TfrmYeniDokuman::tipSec()
{
    const QString tip = kayitlar::tipListesindenSec();
    // The state is taken before the pick is written, so the template question depends on what the
    // row was when the user chose the type.
    const bool yeni = dtDokuman->state() == DataSet::Insert;
    // When no pick was written, neither the template lookup nor its question follows.
    if (!kayitlar::secileniYaz(dtDokuman, kart, QStringLiteral("DOKUMANTIPI"), tip)) return;
    // The type's template page becomes the body of a new row only, and only when the user agrees.
    if (!yeni) return;
    const kayitlar::TipSablonu s = kayitlar::tipSablonuOku(tip);
    if (!s.bulundu) {
        Dmo->Mesaj(QStringLiteral("Dokuman Tipi Bulunamıştır..."));
        return;
    }
    // A type without a template page is normal: the type stays chosen and the document body is
    // left as it is.
    if (s.sayfa.isEmpty()) return;
    if (Dmo->ui().question(QStringLiteral("Dokuman Tipinin Şablon Sayfası Dokumana Aktarılsın mı...?")) ==
        QMessageBox::Yes)
        dtDokuman->setValue(QStringLiteral("DOKUMAN"), s.sayfa);
}

void TfrmYeniDokuman::grupSec()
{
    kayitlar::secileniYaz(dtDokuman, kart, QStringLiteral("DOKUMANGRUBU"), kayitlar::grupListesindenSec());
}

void TfrmYeniDokuman::tamam()
{
    if (!dtDokuman->isOpen()) return;
    // Type, group, publication date and code are required. Text is trimmed first, so a code of
    // blanks only counts as missing; the window stays open for the user to complete it.
    if (dtDokuman->text(QStringLiteral("DOKUMANTIPI")).trimmed().isEmpty() ||
        dtDokuman->text(QStringLiteral("DOKUMANGRUBU")).trimmed().isEmpty() ||
        dtDokuman->value(QStringLiteral("YAYINTARIHI")).isNull() ||
        dtDokuman->text(QStringLiteral("DOKUMANKODU")).trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Doldurulmamış Bölümler Mevcut.Eksik Bölümleri Lütfen Doldurunuz."));
        return;
    }
    // If the post fails, the window stays open with OnayOK still 0, so closing it afterwards
    // reports nothing saved.
    if (!kivra::db::postAlone(dtDokuman)) return;
    // Only a chart row is reported back: a row with ID 57 and FORMAT -1 gives 57, while the same
    // row with FORMAT 0 is saved but gives 0.
    KayitID = dtDokuman->value(QStringLiteral("FORMAT")).toInt() == -1
                  ? dtDokuman->value(QStringLiteral("ID")).toInt()
                  : 0;
    OnayOK = 1;
    accept();
}

void TfrmYeniDokuman::iptal()
{
    if (dtDokuman->isEditing()) dtDokuman->cancel();
    KayitID = 0;
    reject();
}
