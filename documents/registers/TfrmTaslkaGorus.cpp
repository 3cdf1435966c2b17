/*
 * Lets the logged-in reviewer record an opinion on one draft, by editing the single kind of row
 * that joins the draft to that person. The caller sets KayitID before showing; the showing handler
 * then loads the row for that draft and login and puts it in edit at once. Confirming asks a
 * question that depends on the completion tick, posts the row and accepts. The row's edit state in
 * dtTaslak steers the whole flow: without it tamam does nothing, and closing cancels it if it is
 * still pending.
 */
#include "TfrmTaslkaGorus.h"
#include "KartKurucu.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>

using kivra::db::DataSet;

TfrmTaslkaGorus::TfrmTaslkaGorus(QWidget* parent) : KivraForm(0, parent), dtTaslak(new DataSet(this))
{
    setObjectName(QStringLiteral("frmTaslkaGorus"));
    setWindowTitle(QStringLiteral("Taslak Dokuman Hakkında Yorum"));
    // The reviewer edits only the own row: no rights of a form code, no stored position.
    yetkiDenetimiYok();
    konumSaklanmaz();
    // The left join keeps the reviewer's row even when PERSONEL has no match for the SICILNO; the
    // name fields are then null.
    dtTaslak->setSelectSql(
        QStringLiteral("SELECT T.ID, T.TASLAKDOKUMANID, T.SICILNO, P.ADI, P.SOYADI, T.ZAMAN, T.SONUC, "
                       "T.ACIKLAMA, T.GEREKCE, "
                       "T.TASLAKKONTROLOK FROM TASLAKDOKUMAN T LEFT JOIN PERSONEL P ON P.SICILNO = T.SICILNO "
                       "WHERE T.TASLAKDOKUMANID = :TASLAK AND T.SICILNO = :SICIL ORDER BY T.ID"));
    // The row stays the reviewer's; the time is the server's.
    dtTaslak->setUpdateSql(
        QStringLiteral("UPDATE TASLAKDOKUMAN SET SONUC = :SONUC, ACIKLAMA = :ACIKLAMA, GEREKCE = :GEREKCE, "
                       "TASLAKKONTROLOK = :TASLAKKONTROLOK, ZAMAN = CURRENT_TIMESTAMP WHERE ID = :OLD_ID AND "
                       "SICILNO = :SICIL"));
    // Reads the same columns as the select, but by ID alone. ZAMAN is set by the server during the
    // update, so its new value can only be had by reading the row again.
    dtTaslak->setRefreshSql(QStringLiteral("SELECT T.ID, T.TASLAKDOKUMANID, T.SICILNO, P.ADI, P.SOYADI, "
                                           "T.ZAMAN, T.SONUC, T.ACIKLAMA, T.GEREKCE, "
                                           "T.TASLAKKONTROLOK FROM TASLAKDOKUMAN T LEFT JOIN PERSONEL P ON "
                                           "P.SICILNO = T.SICILNO WHERE T.ID = :ID"));
    // Only editing passes the guard. Inserts and deletes are refused, so this window can neither
    // add a reviewer to a draft nor remove one.
    dtTaslak->setGuard([](DataSet::Operation op) { return op == DataSet::Operation::Edit; });
    kart = new kivra::widgets::CardBinding(dtTaslak, this);

    auto* kutu = new QGroupBox(QStringLiteral("Taslak Dokuman Hakkında Yetkililerin Görüşleri"), this);
    KartKurucu k(kutu, kart);
    // The number, the names and the time are shown for information: the update statement does not
    // set them from the card, so typing here would be lost.
    k.yazi(QStringLiteral("Taslak Dokumana Görüş Bildiren"), QStringLiteral("SICILNO"))->setReadOnly(true);
    k.yazi(QStringLiteral("Adı"), QStringLiteral("ADI"))->setReadOnly(true);
    k.yazi(QStringLiteral("Soyadı"), QStringLiteral("SOYADI"))->setReadOnly(true);
    auto* zaman = kart->bind(new kivra::widgets::DateBox(kutu), QStringLiteral("ZAMAN"));
    zaman->setWithTime(true);
    zaman->setReadOnly(true);
    k.satirEkle(QStringLiteral("Zaman"), zaman);
    // The number in each pair is what SONUC stores: choosing "Taslak Dokuman Geliştirilmelidir."
    // writes 1. Changing these numbers would change the meaning of rows already saved.
    sonuc = k.secenekler(QStringLiteral("Taslak İnceleme Sonucu"), QStringLiteral("SONUC"),
                         {{0, QStringLiteral("Taslak Dokuman Uygundur")},
                          {1, QStringLiteral("Taslak Dokuman Geliştirilmelidir.")},
                          {2, QStringLiteral("Taslak Dokumana Gerek Yoktur.")}},
                         1);
    k.not_(QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"));
    k.not_(QStringLiteral("Gerekçe,Görüş ve Öneriler"), QStringLiteral("GEREKCE"));
    auto* tamamlandi = kart->bind(
        new QCheckBox(QStringLiteral("Taslak Dokuman İle İlgili Görüş Bildirimi Tamamlanmıştır. "), kutu),
        QStringLiteral("TASLAKKONTROLOK"));
    k.izgara()->addWidget(tamamlandi, k.satir(), 0, 1, 4);

    govde()->addWidget(kutu);
    govde()->addWidget(KartKurucu::tamamIptal(
        this, [this] { tamam(); }, [this] { reject(); }));
    resize(720, 620);
}

void TfrmTaslkaGorus::gosterilirken()
{
    dtTaslak->close();
    dtTaslak->setParam(QStringLiteral("TASLAK"), KayitID);
    // The number comes from the login and not from the caller. The update statement names SICIL in
    // its condition as well, beside the row's ID.
    dtTaslak->setParam(QStringLiteral("SICIL"), Dmo->Oturum.KullaniciSicilNo);
    dtTaslak->open();
    // A login with no row for this draft gets a read-only card. Otherwise the edit starts at once,
    // which tamam relies on, since it returns early for a row that is not in edit.
    kart->setReadOnly(dtTaslak->isEmpty());
    if (!dtTaslak->isEmpty()) dtTaslak->edit();
}

void TfrmTaslkaGorus::kapanirken()
{
    if (dtTaslak->isEditing()) dtTaslak->cancel();
    dtTaslak->close();
}

void TfrmTaslkaGorus::tamam()
{
    // With no row of this reviewer for the draft there is nothing to write.
    if (dtTaslak->isEmpty() || !dtTaslak->isEditing()) return;
    // Reads the tick as it stands in the unsaved edit. A null value gives 0 and so counts as not
    // completed.
    const bool tamamlandi = dtTaslak->value(QStringLiteral("TASLAKKONTROLOK")).toInt() == 1;
    const QString soru =
        tamamlandi
            ? QStringLiteral(
                  "Taslak Dokumanı İle İlgili Görüş Bildirimi Tamamlanmamıştır İŞARETLENDİĞİ İçin. Bu "
                  "Taslak Dokuan İle İlgili Görüş Bildiriminde Bulunamassınız..Devem Edilsin mi ?...")
            : QStringLiteral(
                  "Taslak Dokumanı İle İlgili Görüş Bildirimi Tamamlanmamıştır İŞARETLENME DİĞİ İçin. Bu "
                  "Taslak Dokuan İle İlgili Görev Tamamlanmamış Olacaktır..Devem Edilsin mi ?...");
    // Any answer but Yes returns with the row still in edit, so the reviewer can go on changing
    // the opinion.
    if (Dmo->ui().question(soru) != QMessageBox::Yes) return;
    // If the post fails, the window stays open and OnayOK is left alone; the caller sees 1 only
    // after the row was written.
    if (!kivra::db::postAlone(dtTaslak)) return;
    OnayOK = 1;
    accept();
}
